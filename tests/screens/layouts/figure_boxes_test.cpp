// Every box of the game's windows where a figure is typed, found in the window tables and tried
// as a coach types: blanks before, after and between the thousands of a figure change nothing the
// window does with it; a text that is no figure is refused with a word and changes nothing; and
// no button goes grey without a word beside it.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <ostream>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/field_readers.h"
#include "core/game_data.h"
#include "core/money.h"
#include "core/picture_paths.h"
#include "core/random.h"
#include "editor/edit_club_window.h"
#include "editor/editor_session.h"
#include "editor/new_club_window.h"
#include "platform/base/files.h"
#include "platform/window/combo_box.h"
#include "platform/window/edit.h"
#include "platform/window/keys.h"
#include "platform/window/layout_builder.h"
#include "platform/window/screen.h"
#include "platform/window/test_driver.h"
#include "screens/club/contract_windows.h"
#include "screens/club/expansion_window.h"
#include "screens/club/purchase_windows.h"
#include "screens/club/sale_windows.h"
#include "screens/layouts/window_layouts.h"
#include "screens/match/engine_test_bench_window.h"
#include "season/human_involvement.h"
#include "tests/editor/editor_folder.h"
#include "tests/match/match_world.h"
#include "tests/screens/computer_auction.h"
#include "tests/screens/sample_game_day.h"
#include "ui/markup/markup_label.h"
#include "ui/markup/markup_radio_button.h"

namespace kv {
namespace {

// The club windows' game: a sample game on a day the one human club plays, with the money to
// pay for what its boxes take, a player of its own out of contract (no release penalty, and a
// demand that is the computed wage), and one computer club holding an auction of a listed
// player, which the human coach is asked to bid for.
struct ClubDay {
    GameData game;
    int own_player = -1;    // of the human club
    int other_player = -1;  // of a computer club
};

const ClubDay& TheClubDay() {
    static const ClubDay* made = [] {
        auto* day = new ClubDay;
        testing::StartSampleGameOnAHumanDay(1, 33);
        GameData& data = Game();
        const int user = data.game_state.user_club = data.game_state.human_clubs[0];
        data.teams[user].cash = MoneyFromUnits(90'000'000);
        data.teams[user].division = 1;
        data.teams[user].sector_capacity[0] = 12'000;
        data.stadium_works.clear();
        const int seller = testing::OneComputerSeller();
        for (std::size_t i = 1; i < data.players.size(); ++i) {
            const int team = data.players[i].team;
            if (team == user && data.players[i].loan_status == 0)
                day->own_player = static_cast<int>(i);
            if (team >= 0 && team < ClubCount(data) && team != seller &&
                !IsHumanManaged(data, team))
                day->other_player = static_cast<int>(i);
        }
        data.players[day->own_player].contract_end = TodayDate(data) - 1;
        day->game = data;
        Game().Reset();
        return day;
    }();
    return *made;
}

void StartTheClubDay() {
    GameData fresh = TheClubDay().game;
    SwapInGame(fresh);
}

// The engine test bench's game: two matches of today between computer clubs.
void StartTheBenchDay() {
    Game().Reset();
    testing::SetUpMatchDay(2);
    GameData& data = Game();
    data.game_state.league_club_count = static_cast<int>(data.teams.size());
    for (std::size_t p = 1; p < data.players.size(); ++p)
        data.players[p].name.set("Jogador " + std::to_string(p));
}

// The editor's teams folder with one club, loaded and chosen; a new one for every try, since
// the dialogs write their clubs' files.
std::unique_ptr<test::EditorFolder> editor_folder;

void StartTheEditor() {
    Game().Reset();
    editor_folder = std::make_unique<test::EditorFolder>();
    editor_folder->WriteClub("alfa.b14", "Alfa");
    SetGameFolder(editor_folder->root());
    Editor() = EditorSession{};
    Editor().db.Load(editor_folder->teams());
    Editor().current_club = 0;
}

std::string ShownText(Control& c) {
    if (auto* markup = dynamic_cast<TMarkupLabel*>(&c)) {
        std::string s;
        for (const std::string& line : markup->HTMLLines()) s += line;
        return s;
    }
    return c.Caption();
}

std::string Html(Form& form, std::string_view name) {
    return ShownText(ControlNamed<Control>(form, name));
}

// A window with a figure box, as this test opens and drives it.
struct FigureBox {
    std::string_view window, box;
    std::function<void()> start;  // the game (or the editor's folder) the window opens on
    std::function<Form&(TestDriver&)> open;
    std::function<void(Form&)> ready = {};     // what the coach does before he types
    std::string_view button;                   // acts on the figure, or greys while there is none
    std::vector<std::string_view> notes = {};  // where the window says what it made of it
    // What the button changes: the game, the editor's files, what the window shows of a result.
    std::function<std::string(Form&)> state;
    // Pressing the proposal hands it to the selling club's and the player's answers, windows of
    // their own: the words beside the box tell what it took.
    bool pressed = true;
};

template <class Window, class... Args>
std::function<Form&(TestDriver&)> Opens(Args... args) {
    return [=](TestDriver& d) -> Form& { return d.screen().Create<Window>(args...); };
}

std::string PlayerDeal(int player) {
    const t_player& p = Game().players[player];
    const t_team& user = Game().teams[Game().game_state.user_club];
    return "team " + std::to_string(p.team) + " wage " + std::to_string(p.wage) + " ends " +
           std::to_string(p.contract_end) + " on sale " + std::to_string(p.on_sale) + " at " +
           std::to_string(p.asking_price) + " cash " + std::to_string(user.cash) + " morale " +
           std::to_string(p.morale);
}

std::string Expansion(Form& form) {
    return std::to_string(Game().stadium_works.size()) + " works, budget " + Html(form, "Label2") +
           (ControlNamed<Control>(form, "btconstruir").Visible() ? " +" : "");
}

std::string EditorClubs(Form& form) {
    std::string s = "result " + std::to_string(form.ModalResult());
    for (const EditorClub& c : Editor().db.clubs())
        s += ", " + c.club.short_name.str() + " " + std::to_string(c.club.capacity);
    return s;
}

std::vector<FigureBox> EveryFigureBoxTried() {
    const auto own = [] { return TheClubDay().own_player; };
    // The sale's starting price, with the auction chosen, or its fixed price.
    const auto sale = [own](std::string_view box, std::function<void(Form&)> ready) {
        return FigureBox{
            .window = "Form44",
            .box = box,
            .start = StartTheClubDay,
            .open = [own](TestDriver& d) -> Form& { return d.screen().Create<TForm44>(own()); },
            .ready = std::move(ready),
            .button = "bt1",
            .notes = {"Label6", "Label10"},
            .state =
                [own](Form& form) {
                    const auto& sale = dynamic_cast<TForm44&>(form);
                    return PlayerDeal(own()) + " auction " + std::to_string(sale.auction_chosen()) +
                           " from " + std::to_string(sale.start_price());
                }};
    };
    const auto seats = [](std::string_view box) {
        return FigureBox{.window = "Form10",
                         .box = box,
                         .start = StartTheClubDay,
                         .open = Opens<TForm10>(),
                         .button = "SchemeButton1",
                         .notes = {"Label1"},
                         .state = Expansion};
    };
    const auto bench = [](std::string_view box, std::string_view button, std::string_view result) {
        return FigureBox{.window = "form89",
                         .box = box,
                         .start = StartTheBenchDay,
                         .open = Opens<Tform89>(),
                         .ready =
                             [](Form& form) {
                                 ControlNamed<ComboBox>(form, "combo1").SetItemIndex(0);
                                 ControlNamed<ComboBox>(form, "combo2").SetItemIndex(1);
                             },
                         .button = button,
                         .notes = {"Label8"},
                         .state = [result](Form& form) { return Html(form, result); }};
    };
    return {
        {.window = "Form24",
         .box = "Edit1",
         .start = StartTheClubDay,
         .open = [own](TestDriver& d) -> Form& { return d.screen().Create<TForm24>(own()); },
         .button = "CHButton1",
         .notes = {"Label6"},
         .state = [own](Form&) { return PlayerDeal(own()); }},
        // The option is chosen as a click chooses it: the radio button's own handler runs.
        sale("Edit1",
             [](Form& form) { ControlNamed<TMarkupRadioButton>(form, "ck1").SetChecked(true); }),
        sale("Edit2",
             [](Form& form) { ControlNamed<TMarkupRadioButton>(form, "ck2").SetChecked(true); }),
        {.window = "Form23",
         .box = "Edit1",
         .start = StartTheClubDay,
         .open = Opens<TForm23>(AuctionStart{.count = 1}),
         .button = "CHButton1",
         .notes = {"Label18", "Label7", "Label17"},
         .state =
             [](Form& form) {
                 Auction& auction = dynamic_cast<TForm23&>(form).auction();
                 return "asked " + std::to_string(auction.bidding_club()) + " bought by " +
                        std::to_string(auction.buyer()) + " for " +
                        std::to_string(auction.price()) + " " + PlayerDeal(auction.player());
             }},
        {.window = "Form60",
         .box = "Edit1",
         .start = StartTheClubDay,
         .open = [](TestDriver& d) -> Form& {
             return d.screen().Create<TForm60>(TheClubDay().other_player);
         },
         .button = "bt1",
         .notes = {"Label6"},
         .state = [](Form&) { return PlayerDeal(TheClubDay().other_player); },
         .pressed = false},
        seats("Editg"),
        seats("Edita"),
        seats("Editc"),
        seats("Editcm"),
        {.window = "Form4",
         .box = "Edit6",
         .start = StartTheEditor,
         .open = Opens<TForm4>(),
         .button = "BitBtn1",
         .notes = {"Label16"},
         .state = EditorClubs},
        {.window = "Form7",
         .box = "Edit6",
         .start = StartTheEditor,
         .open = Opens<TForm7>(),
         .ready =
             [](Form& form) {
                 for (const char* name : {"Edit1", "Edit2", "Edit3", "Edit5"})
                     ControlNamed<Edit>(form, name).SetText("Jacarandá");
                 ControlNamed<Edit>(form, "Edit4").SetText("jacaranda");
                 ControlNamed<ComboBox>(form, "estadocombo").SetItemIndex(24);
             },
         .button = "BitBtn1",
         .notes = {"Label16"},
         .state = EditorClubs},
        bench("Edit1", "Button3", "MarkupLabel9"),
        bench("Edit2", "Button2", "MarkupLabel8"),
    };
}

// What the window made of one text typed into its box.
struct Outcome {
    bool enabled = false;  // the button, once the text is typed
    std::string said;      // the words beside the box, once the text is typed
    std::string told;      // the messages and the words beside the box once the button is pressed
    std::string before;    // the state the button changes, before it is pressed
    std::string after;     // and after
    std::string cut;       // the words beside the box whose letters reach past their label
    bool operator==(const Outcome&) const = default;
};

std::ostream& operator<<(std::ostream& out, const Outcome& o) {
    return out << (o.enabled ? "enabled" : "grey") << " | said: " << o.said << " | told: " << o.told
               << " | before: " << o.before << " | after: " << o.after << " | cut: " << o.cut;
}

class FigureBoxes : public ::testing::Test {
  protected:
    void TearDown() override {
        Editor() = EditorSession{};
        SetGameFolder("");
        editor_folder.reset();
        Game().Reset();
    }

    // With `png`, the window as it answered is written there for a person to look at.
    // `then`: what the coach does after he typed, before the window is read and the button
    // pressed; with `handler_too` the button's handler is also called as a grey button never
    // calls it, to show that it reads the boxes again.
    static Outcome Type(const FigureBox& box, std::string_view typed, const std::string& png = {},
                        std::pair<int, int> screen = {1024, 768},
                        const std::function<void(Form&, TestDriver&)>& then = {},
                        bool handler_too = false) {
        box.start();
        SeedRandom(7);
        TestDriver d(screen.first, screen.second);
        Form& form = box.open(d);
        form.Show();
        d.Pump();
        if (box.ready) box.ready(form);
        auto& edit = ControlNamed<Edit>(form, box.box);
        edit.SetText("");
        d.Click(edit);
        d.Type(typed);
        if (then) then(form, d);
        Control& button = ControlNamed<Control>(form, box.button);
        Outcome o;
        o.enabled = button.Enabled();
        o.said = Notes(form, box);
        o.cut = CutNotes(form, box);
        o.before = box.state(form);
        if (box.pressed) {
            // Message boxes are read and closed; the contract's counter-demand is refused.
            d.backend().on_idle = [&d, &o] {
                Form* top = d.screen().TopForm();
                if (!top || !top->Modal()) return false;
                if (top->Name() == "Form25") {
                    o.told += "counter-demand " + Html(*top, "Label2") + "; ";
                    d.Then([&d, top] { d.Click(ControlNamed<Control>(*top, "button2")); });
                } else {
                    d.AnswerModal(mrOk);
                }
                return true;
            };
            d.Click(button);  // a grey button takes no click
            if (handler_too && !o.enabled && button.on_click) button.on_click();
            d.backend().on_idle = nullptr;
            for (const std::string& m : d.Messages()) o.told += "message: " + m + "; ";
            o.told += Notes(form, box);
            o.cut += CutNotes(form, box);
        }
        o.after = box.state(form);
        if (!png.empty()) d.SavePng(png);
        form.Release();
        d.Pump();
        return o;
    }

    // The words beside the box as drawn: the letters of each shown note inside its label.
    static std::string CutNotes(Form& form, const FigureBox& box) {
        std::string s;
        for (std::string_view name : box.notes) {
            auto* note = dynamic_cast<TMarkupLabel*>(&ControlNamed<Control>(form, name));
            if (!note || !note->Showing() || ShownText(*note).empty()) continue;
            const Rect ink = note->TextInk();
            if (ink.left < 0 || ink.top < 0 || ink.right > note->Width() ||
                ink.bottom > note->Height())
                s += std::string(name) + ": " + ShownText(*note) + "; ";
        }
        return s;
    }

    static std::string Notes(Form& form, const FigureBox& box) {
        std::string s;
        for (std::string_view name : box.notes) {
            Control& note = ControlNamed<Control>(form, name);
            if (note.Showing() && !ShownText(note).empty())
                s += std::string(name) + ": " + ShownText(note) + "; ";
        }
        return s;
    }
};

// The boxes come from the window tables: a figure box this test does not try fails it, as does a
// box it tries that no table places as a figure box.
TEST_F(FigureBoxes, EveryFigureBoxOfTheWindowsIsTriedHere) {
    const std::vector<FigureBox> tried = EveryFigureBoxTried();
    std::set<std::pair<std::string_view, std::string_view>> found;
    for (const WindowLayout* layout : EveryWindowLayout())
        for (const LayoutControl& control : layout->controls) {
            if (control.class_name != "TFigureEdit") continue;
            found.emplace(layout->name, control.name);
            EXPECT_TRUE(std::any_of(tried.begin(), tried.end(),
                                    [&](const FigureBox& b) {
                                        return b.window == layout->name && b.box == control.name;
                                    }))
                << layout->name << "." << control.name << ": a figure box nobody tries here";
        }
    for (const FigureBox& b : tried)
        EXPECT_TRUE(found.contains({b.window, b.box}))
            << b.window << "." << b.box << " is no figure box of the window tables";
    EXPECT_GE(found.size(), 13u);
}

// "  99999999" keeps as many digits as "99999999" does, and the window does with " 1200 " and
// "1 200" what it does with "1200", and with a box of blanks what it does with an empty one.
TEST_F(FigureBoxes, BlanksAroundAFigureAndBetweenItsThousandsChangeNothing) {
    const std::pair<std::string_view, std::string_view> same[] = {
        {"  99999999", "99999999"}, {" 1200 ", "1200"}, {"1 200", "1200"},
        {"\u00A01200", "1200"},     {"   ", ""},
    };
    for (const FigureBox& box : EveryFigureBoxTried())
        for (const auto& [typed, plain] : same) {
            SCOPED_TRACE(std::string(box.window) + "." + std::string(box.box) + " \"" +
                         std::string(typed) + "\"");
            EXPECT_EQ(Type(box, typed), Type(box, plain));
        }
}

// A text that is no figure is refused in words, beside the box or in a message once the button
// is pressed, drawn whole at every screen size, and changes nothing; whatever is typed, a grey
// button has its reason beside it.
TEST_F(FigureBoxes, WhatIsNoFigureIsRefusedInWordsAndNoButtonGreysSilently) {
    const std::string_view refused[] = {"12 00", "1.200", "abc", "-5"};
    const std::string_view others[] = {"", "   ", "0", "1 200"};
    const std::pair<int, int> screens[] = {
        {800, 600}, {1024, 768}, {1280, 800}, {1366, 768}, {1920, 1080}};
    for (const FigureBox& box : EveryFigureBoxTried()) {
        for (std::string_view typed : refused)
            for (const auto& screen : screens) {
                SCOPED_TRACE(std::string(box.window) + "." + std::string(box.box) + " \"" +
                             std::string(typed) + "\" at " + std::to_string(screen.first) + "x" +
                             std::to_string(screen.second));
                const std::string png = "figure_refused_" + std::string(box.window) + "_" +
                                        std::string(box.box) + "_" + std::to_string(screen.first) +
                                        ".png";
                const Outcome o = Type(box, typed, typed == refused[0] ? png : "", screen);
                EXPECT_TRUE(!o.said.empty() || !o.told.empty()) << "refused without a word: " << o;
                EXPECT_EQ(o.after, o.before) << o;
                EXPECT_TRUE(o.enabled || !o.said.empty()) << "grey without a word: " << o;
                EXPECT_EQ(o.cut, "") << o;
            }
        for (std::string_view typed : others) {
            SCOPED_TRACE(std::string(box.window) + "." + std::string(box.box) + " \"" +
                         std::string(typed) + "\"");
            const Outcome o = Type(box, typed);
            EXPECT_TRUE(o.enabled || !o.said.empty()) << "grey without a word: " << o;
            EXPECT_EQ(o.cut, "") << o;
        }
    }
}

// A button acts on the boxes its window's options choose, and is lit only while each holds a
// figure it takes: whatever the coach does after typing a refused text (gives another box of the
// window a good figure, under that box's option, then chooses this box's option again), the
// button stays grey with the reason beside the boxes, and a click changes nothing.
TEST_F(FigureBoxes, AButtonStaysGreyWhileABoxItReadsHoldsARefusedTextWhateverChangesAfter) {
    const std::vector<FigureBox> boxes = EveryFigureBoxTried();
    for (const FigureBox& box : boxes) {
        std::vector<const FigureBox*> afterwards = {nullptr};
        for (const FigureBox& other : boxes)
            if (other.window == box.window && other.box != box.box) afterwards.push_back(&other);
        for (const FigureBox* other : afterwards)
            for (std::string_view typed : {"12 00", "abc"}) {
                SCOPED_TRACE(std::string(box.window) + "." + std::string(box.box) + " \"" +
                             std::string(typed) + "\", then " +
                             (other ? std::string(other->box) + " \"500\"" : "nothing"));
                const Outcome o = Type(
                    box, typed, {}, {1024, 768},
                    [&](Form& form, TestDriver& d) {
                        if (!other) return;
                        if (other->ready) other->ready(form);
                        auto& edit = ControlNamed<Edit>(form, other->box);
                        edit.SetText("");
                        d.Click(edit);
                        d.Type("500");
                        if (box.ready) box.ready(form);
                    },
                    true);
                EXPECT_FALSE(o.enabled) << o;
                EXPECT_FALSE(o.said.empty()) << o;
                EXPECT_EQ(o.after, o.before) << o;
            }
    }
}

}  // namespace
}  // namespace kv
