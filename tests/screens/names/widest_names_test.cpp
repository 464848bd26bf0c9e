// The gallery's windows drawn with the widest names of the sample database: the name checks
// report nothing on the team view and the editor's duplicates as they are, and report each fault
// planted in them by the control that shows it; the editor's searches find a club and a player
// holding the widest names at the end of their lists.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include "core/club_file.h"
#include "core/field_readers.h"
#include "core/game_data.h"
#include "core/money.h"
#include "core/money_text.h"
#include "editor/editor_main_window.h"
#include "editor/editor_session.h"
#include "platform/base/utf8.h"
#include "platform/gfx/canvas.h"
#include "platform/gfx/colors.h"
#include "platform/gfx/drawn_text.h"
#include "platform/window/combo_box.h"
#include "platform/window/edit.h"
#include "platform/window/label.h"
#include "platform/window/layout_builder.h"
#include "platform/window/screen.h"
#include "platform/window/test_driver.h"
#include "screens/club/sale_windows.h"
#include "screens/layouts/window_layouts.h"
#include "screens/start/window_layout.h"
#include "tests/screens/drawn_letters.h"
#include "tools/gallery/cut_cells_check.h"
#include "tools/gallery/flat_cut_check.h"
#include "tools/gallery/gallery_windows.h"
#include "tools/gallery/in_child.h"
#include "tools/gallery/name_slots_check.h"
#include "tools/gallery/recorded_texts.h"
#include "tools/gallery/text_fit_check.h"
#include "tools/gallery/widest_names.h"
#include "ui/controls/smooth_panel.h"
#include "ui/grid/grid_control.h"
#include "ui/grid/report_grid.h"
#include "ui/markup/markup_label.h"

namespace kv {
namespace {

class WidestNames : public ::testing::Test {
  protected:
    static void SetUpTestSuite() {
        for (const WindowLayout* layout : EveryWindowLayout())
            if (layout->register_classes) layout->register_classes();
        gallery::UseWidestNames(true);
        prepared_ = new gallery::Prepared;
        error_ = new std::string(gallery::PrepareGame(4, *prepared_));
    }
    void SetUp() override { ASSERT_EQ(*error_, ""); }

    static const gallery::Entry& View(const std::string& id, const std::string& variant) {
        static const std::vector<gallery::Entry> views = gallery::Windows();
        for (const gallery::Entry& e : views)
            if (e.id == id && e.variant == variant) return e;
        throw std::logic_error(id + variant + " fora da galeria");
    }

    // What the gallery's name checks report on `e` at a size, with `plant` done to the window
    // on show first; in a process of its own, the prepared game left as it is.
    static std::vector<std::string> Faults(const gallery::Entry& e, std::pair<int, int> size,
                                           const std::function<void(Form&)>& plant = {}) {
        const std::string text = gallery::InChild(
            [&] {
                std::string out;
                const std::vector<std::string> found = gallery::OpenWindow(
                    e, *prepared_, size.first, size.second, [&](Screen& screen, Form& form) {
                        if (plant) {
                            plant(form);
                            screen.Invalidate({0, 0, screen.Width(), screen.Height()});
                            screen.Paint();
                        }
                        std::vector<std::string> all = OverflowingTexts(form);
                        const std::vector<DrawnText> texts = RecordWindowTexts(screen, form);
                        using Check = std::vector<std::string> (*)(const std::vector<DrawnText>&,
                                                                   Screen&, Form&);
                        for (const Check check :
                             std::initializer_list<Check>{&FlatCutTexts, &CutTextsWithRoom,
                                                          &NarrowNameSlots, &CutCoachNames})
                            for (std::string& f : check(texts, screen, form))
                                all.push_back(std::move(f));
                        for (std::string& f : CutCellsWithRoom(form)) all.push_back(std::move(f));
                        return all;
                    });
                for (const std::string& f : found) out += f + "\n";
                return out;
            },
            {"no pipe\n", "did not open: ", "fell over\n"});
        std::vector<std::string> faults;
        for (std::size_t at = 0; at < text.size();) {
            const std::size_t end = text.find('\n', at);
            faults.push_back(text.substr(at, end - at));
            at = end == std::string::npos ? text.size() : end + 1;
        }
        return faults;
    }

    static gallery::Prepared* prepared_;
    static std::string* error_;
};

gallery::Prepared* WidestNames::prepared_ = nullptr;
std::string* WidestNames::error_ = nullptr;

// The narrowest club name of the sample database, which the gallery deals no club.
std::string NarrowestSampleClubName() {
    std::string narrowest;
    for (const std::string& file : ListClubFiles(KORVANEL_SAMPLE_TEAMS))
        if (const auto club = ReadClubFile(KORVANEL_SAMPLE_TEAMS, file)) {
            const std::string name = club->club.short_name.str();
            if (!name.empty() &&
                (narrowest.empty() || gallery::NameWidth(name) < gallery::NameWidth(narrowest)))
                narrowest = name;
        }
    return narrowest;
}

// Sets `control`'s width, where it stands.
void Narrow(Form& form, const char* control, int width) {
    Control& c = ControlNamed<Control>(form, control);
    c.SetBounds(c.Left(), c.Top(), width, c.Height());
}

// What `c` is given to show, as it holds it: a label's caption or mark-up, a panel's mark-up, the
// chosen entry of a list, the cells of a grid as it draws them.
std::string TextsOf(Control& c) {
    if (auto* markup = dynamic_cast<TMarkupLabel*>(&c)) return markup->GetDisplayText();
    if (auto* panel = dynamic_cast<TUiSmoothPanel*>(&c)) return panel->Caption().HTMLText();
    if (auto* list = dynamic_cast<ComboBox*>(&c))
        return list->ItemIndex() >= 0
                   ? list->Items().at(static_cast<std::size_t>(list->ItemIndex()))
                   : std::string();
    if (auto* grid = dynamic_cast<TGrCustomGridControl*>(&c)) {
        std::string texts;
        for (int row = 0; row < grid->GetRowCount(); ++row)
            for (int col = 0; col < grid->Columns().Count(); ++col) {
                std::string text;
                grid->GetDrawText(col, row, text);
                texts += text + "\n";
            }
        return texts;
    }
    return c.Caption();
}

bool Names(const std::vector<std::string>& faults, const std::string& what) {
    return std::any_of(faults.begin(), faults.end(),
                       [&](const std::string& f) { return f.find(what) != std::string::npos; });
}

// The team view, opened on another club, and the editor's duplicates draw every name whole and
// every name among the widest; planted, the team view's club name narrowed to 150 pixels, the
// duplicates' label back to 170 pixels (cut with "…", or cut flat as it was) and the other club
// given a name the gallery deals no club, each is reported by the control that shows it.
TEST_F(WidestNames, EachPlantedNameFaultIsReportedByItsControl) {
    const gallery::Entry& team_view = View("Form14", "");
    const gallery::Entry& duplicates = View("Form3", "_btdup");
    gallery::Entry narrow_club = team_view;
    narrow_club.open = [open = team_view.open](Screen& s, const gallery::Prepared& p) -> Form& {
        Game().teams[static_cast<std::size_t>(p.other_club)].name.set(NarrowestSampleClubName());
        return open(s, p);
    };
    const struct {
        const char* what;
        const gallery::Entry& view;
        std::function<void(Form&)> plant;
        const char* control;
    } cases[] = {
        {"team view", team_view, {}, nullptr},
        {"duplicates", duplicates, {}, nullptr},
        {"team view's club name narrowed", team_view,
         [](Form& form) { Narrow(form, "Label4", 150); }, "Label4"},
        {"duplicates' label at 170 pixels", duplicates,
         [](Form& form) {
             Narrow(form, "Label18", 170);
             ControlNamed<Control>(form, "btdup").on_click();
         },
         "Label18"},
        {"duplicates' label at 170 pixels, cut flat", duplicates,
         [](Form& form) {
             Narrow(form, "Label18", 170);
             auto& label = ControlNamed<Label>(form, "Label18");
             if (label.show_hint) label.SetCaption(label.hint);
         },
         "Label18"},
        {"another club of a narrow name", narrow_club, {}, "Label4"},
    };
    for (const auto& c : cases)
        for (const std::pair<int, int>& size : {std::pair{800, 600}, std::pair{1920, 1080}}) {
            SCOPED_TRACE(std::string(c.what) + " at " + std::to_string(size.first));
            const std::vector<std::string> faults = Faults(c.view, size, c.plant);
            // At the smallest screen the duplicates' label is as wide as its room: cut with "…"
            // there, as it must be.
            if (!c.control || (size.first == 800 && c.plant &&
                               c.what == std::string("duplicates' label at 170 pixels"))) {
                EXPECT_EQ(faults, std::vector<std::string>{});
                continue;
            }
            EXPECT_TRUE(Names(faults, c.control)) << ::testing::PrintToString(faults);
            const std::string planted = c.view.id == "Form14" && !c.plant
                                            ? NarrowestSampleClubName()
                                            : std::string(c.control);
            for (const std::string& f : faults) EXPECT_NE(f.find(planted), std::string::npos) << f;
        }
}

// The auction's bids are drawn with the coach asked at his widest: a name of all the characters
// a coach's name holds, the widest club name and the most cash a club holds, written out in
// words. So drawn, the bidder's line holds them whole at every size, and the checks report
// nothing; the line planted back at one line's height, they report it by name.
TEST_F(WidestNames, TheAuctionsBidderLineIsDrawnAtItsWidest) {
    const gallery::Entry& bids = View("Form23", "_lances");
    const std::string cash = "$" + FormatMoneyInWords(MoneyToWholeUnits(kCashLimit));
    const auto one_line = [](Form& form) {
        Control& line = ControlNamed<Control>(form, "Label15");
        line.SetBounds(line.Left(), line.Top(), line.Width(), ScaledToScreen(18));
    };
    for (const std::pair<int, int>& size :
         {std::pair{800, 600}, std::pair{1024, 768}, std::pair{1280, 800}, std::pair{1366, 768},
          std::pair{1920, 1080}}) {
        SCOPED_TRACE(size.first);
        const std::string drawn = gallery::InChild(
            [&] {
                std::string out;
                gallery::OpenWindow(
                    bids, *prepared_, size.first, size.second, [&](Screen&, Form& form) {
                        const GameData& data = Game();
                        const auto& auction = static_cast<TForm23&>(form).auction();
                        const int club = auction.bidding_club();
                        if (!InTable(data.teams, club)) {
                            out += "nobody asked to bid\n";
                            return std::vector<std::string>{};
                        }
                        const t_team& bidder = data.teams[static_cast<std::size_t>(club)];
                        const auto& coach =
                            data.coaches[static_cast<std::size_t>(bidder.coach)].name;
                        if (coach.raw().size() != coach.kCapacity)
                            out += "coach \"" + coach.str() + "\" short of the name's characters\n";
                        std::vector<std::string> clubs;
                        for (int t = 0; t < ClubLimit(data); ++t)
                            clubs.push_back(data.teams[static_cast<std::size_t>(t)].name.str());
                        if (gallery::NameWidth(bidder.name.str()) !=
                            gallery::NameWidth(gallery::WidestOf(clubs).front()))
                            out += "club \"" + bidder.name.str() + "\" not the widest\n";
                        std::string line =
                            ControlNamed<TMarkupLabel>(form, "Label15").GetDisplayText();
                        for (std::size_t at; (at = line.find("&nbsp;")) != std::string::npos;)
                            line.replace(at, 6, " ");
                        for (const std::string& part :
                             {coach.str() + " (" + bidder.name.str() + ")", cash})
                            if (line.find(part) == std::string::npos)
                                out += "\"" + part + "\" not on \"" + line + "\"\n";
                        return std::vector<std::string>{};
                    });
                return out;
            },
            {"no pipe\n", "did not open: ", "fell over\n"});
        EXPECT_EQ(drawn, "");
        EXPECT_EQ(Faults(bids, size), std::vector<std::string>{});
        const std::vector<std::string> cut = Faults(bids, size, one_line);
        EXPECT_TRUE(Names(cut, "Label15")) << ::testing::PrintToString(cut);
    }
}

// The human coach bears the widest name a coach can type, and so do the other coaches the windows
// show beside him (his successor, the seller who answers, the season's champions' coaches). The
// main window, the load list's preview, the team view of his own club, the dismissal, the
// seller's answer, the coach changes of a round, the coaches' appointments, the season review
// and the club choice of a new game (his club's entry, "[his name]") show it whole or cut short
// with "…" at every size, and the checks report nothing. Each put back as it was drawn before
// (the whole name set in the label at its designed width: cut flat, or wrapped to a line out of
// sight), or, where the name fits whole as it stands, in a label narrowed or a row given the
// name cut flat, the checks name the place.
TEST_F(WidestNames, TheWidestNameACoachCanTypeIsShownWholeOrCutWithAnEllipsis) {
    const std::string longest = gallery::LongestCoachName();
    // Its start with no "…" after it: the name cut flat.
    const std::string flat(Utf8Prefix(longest, 12));
    const struct {
        const char* id;
        const char* variant;
        const char* control;
        int width;  // the control narrowed to, before (0: as it stands)
        std::function<void(Form&)> as_before;
    } cases[] = {
        {"Form13", "", "lb_tec", 250,
         [&](Form& form) {
             ControlNamed<TMarkupLabel>(form, "lb_tec")
                 .SetHTMLText("<shad><b>Téc.:</b> <u>" + longest + "</u></shad>");
         }},
        {"Form21", "_previa", "Label2", 200,
         [&](Form& form) { ControlNamed<Label>(form, "Label2").SetCaption(longest); }},
        {"Form14", "_proprio", "Label3", 300,
         [&](Form& form) {
             ControlNamed<TMarkupLabel>(form, "Label3")
                 .SetHTMLText("<SHAD><B>Técnico:</B> " + longest + "</SHAD>");
         }},
        {"Form31", "", "Label3", 200,
         [&](Form& form) { ControlNamed<Label>(form, "Label3").SetCaption(longest); }},
        {"Form31", "", "Label4", 200, {}},
        {"Form31", "", "Label5", 0,
         [&](Form& form) {
             ControlNamed<Label>(form, "Label5")
                 .SetCaption("Para seu lugar foi contratado " + longest);
         }},
        {"Form49", "", "Label2", 0,
         [&](Form& form) {
             ControlNamed<TMarkupLabel>(form, "Label2").SetHTMLText("<SHAD>" + longest + "</SHAD>");
         }},
        {"Form57", "", "p_camp", 0,
         [&](Form& form) {
             ControlNamed<TUiSmoothPanel>(form, "p_camp").Caption().SetHTMLText(flat);
         }},
        {"Form58", "_tecnicos", "Gridview1", 0,
         [&](Form& form) {
             ControlNamed<TReportGrid>(form, "Gridview1")
                 .SetCellTextByVariant("Gcjogador", 0, flat);
         }},
        {"Form26", "", "gridc", 0,
         [&](Form& form) {
             ControlNamed<TReportGrid>(form, "gridc").SetCellTextByVariant("gcinfo1", 1, flat);
         }},
        {"Form56", "_tomado", "ComboDivisao1", 0,
         [&](Form& form) {
             auto& list = ControlNamed<ComboBox>(form, "ComboDivisao1");
             std::vector<std::string> items = list.Items();
             std::vector<int> images;
             for (int i = 0; i < list.Count(); ++i) images.push_back(list.ItemImage(i));
             items.at(1) = "[" + flat + "]";
             list.SetItems(std::move(items), std::move(images));
             list.SetItemIndex(1);
         }},
    };
    for (const auto& c : cases)
        for (const std::pair<int, int>& size :
             {std::pair{800, 600}, std::pair{1024, 768}, std::pair{1280, 800}, std::pair{1366, 768},
              std::pair{1920, 1080}}) {
            SCOPED_TRACE(std::string(c.id) + c.variant + " at " + std::to_string(size.first));
            const gallery::Entry& view = View(c.id, c.variant);
            // Shown so: his name on the label, whole or its start with "…" after it.
            const std::vector<std::string> shown = Faults(view, size, [&](Form& form) {
                const GameData& data = Game();
                // The human coach, whose club may have sacked him by the season's end.
                const int coach = data.game_state.human_coaches[0];
                if (!InTable(data.coaches, coach) ||
                    data.coaches[static_cast<std::size_t>(coach)].name.str() != longest)
                    throw std::runtime_error("o técnico humano não tem o nome mais largo");
                // A place that shows no coach of that name has nothing for the checks to judge.
                if (TextsOf(ControlNamed<Control>(form, c.control)).find(Utf8Prefix(longest, 3)) ==
                    std::string::npos)
                    throw std::runtime_error(std::string(c.control) + " não mostra o nome");
            });
            EXPECT_EQ(shown, std::vector<std::string>{});
            // The team view's label held the whole line at some sizes between: judged at the
            // smallest and the largest, where each label cut or hid the name.
            if (size.first != 800 && size.first != 1920) continue;
            const std::vector<std::string> before = Faults(view, size, [&](Form& form) {
                if (c.width) Narrow(form, c.control, ScaledToScreen(c.width));
                if (c.as_before) c.as_before(form);
            });
            EXPECT_TRUE(Names(before, std::string(c.control) + ": técnico \"" + longest + "\""))
                << ::testing::PrintToString(before);
        }
}

// A control that draws a text of its own with no control noted as drawing it.
class Unclaimed : public Control {
  public:
    std::string text;
    void Paint(Canvas& canvas) override {
        const void* was = TextRecorder::SetPainter(nullptr);
        canvas.TextOut(2, 2, text);
        TextRecorder::SetPainter(was);
    }
};

// Each name is judged in the place that draws it: the widest club name in a label passes, a
// club name the gallery deals no club is reported by its label, and so is it drawn inside a
// sentence; a name no control claims is reported as such.
TEST_F(WidestNames, ANameIsJudgedInThePlaceThatDrawsIt) {
    const std::string narrow = NarrowestSampleClubName();
    std::vector<std::string> clubs;
    for (const t_team& team : Game().teams) clubs.push_back(team.name.str());
    const std::string wide = gallery::WidestOf(clubs).front();
    TestDriver d(800, 600);
    Form& form = d.screen().Create<Form>("form");
    form.SetBounds(0, 0, 800, 600);
    auto label = [&](const char* name, const std::string& text, int top) {
        auto& l = form.Add<Label>(name);
        l.SetBounds(10, top, 400, 20);
        l.SetCaption(text);
    };
    label("largo", wide, 10);
    label("estreito", narrow, 40);
    label("frase", "Transferir para " + narrow + " agora", 70);
    form.Show();
    d.Pump();
    const std::vector<std::string> faults = NarrowNameSlots(d.screen(), form);
    ASSERT_EQ(faults.size(), 2u) << ::testing::PrintToString(faults);
    EXPECT_TRUE(faults[0].starts_with("estreito: clube \"" + narrow + "\"")) << faults[0];
    EXPECT_TRUE(faults[1].starts_with("frase: clube \"" + narrow + "\"")) << faults[1];

    auto& unclaimed = form.Add<Unclaimed>("sem_dono");
    unclaimed.SetBounds(10, 100, 400, 20);
    unclaimed.text = wide;
    d.Pump();
    EXPECT_TRUE(
        Names(NarrowNameSlots(d.screen(), form), "\"" + wide + "\" desenhado por nenhum controle"));
}

// A text cut short with "…" is reported where its control could take the room for it whole,
// not where that room is only the gap kept before the text beside it.
TEST_F(WidestNames, ATextCutWithRoomIsReportedButNotForTheGapBeforeItsNeighbour) {
    const std::string whole = "Estádio Municipal Campo Maior";
    const int needs = gallery::NameWidth(whole);
    const struct {
        int neighbour_gap;  // from the cut label's right edge; 0: no neighbour
        bool reported;
    } cases[] = {{3, false}, {4, false}, {40, true}, {0, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.neighbour_gap);
        TestDriver d(800, 600);
        Form& form = d.screen().Create<Form>("form");
        form.SetBounds(0, 0, 800, 600);
        auto& cut = form.Add<Label>("cortado");
        cut.SetAutoSize(false);
        cut.SetFont(Font{"Tahoma", 8, fsBold, clBlack});
        cut.SetBounds(10, 10, needs - 1, 16);
        cut.SetCaption("Estádio Municipal…");
        cut.hint = whole;
        if (c.neighbour_gap > 0) {
            auto& next = form.Add<Label>("vizinho");
            next.SetBounds(cut.Left() + cut.Width() + c.neighbour_gap, 10, 60, 16);
            next.SetCaption("12.000");
        }
        form.Show();
        d.Pump();
        const std::vector<std::string> faults = CutTextsWithRoom(d.screen(), form);
        if (c.reported) {
            ASSERT_EQ(faults.size(), 1u) << ::testing::PrintToString(faults);
            EXPECT_NE(faults[0].find("(cortado)"), std::string::npos) << faults[0];
        } else {
            EXPECT_EQ(faults, std::vector<std::string>{});
        }
    }
}

// "Procurar jogador" in the gallery finds the last player of the last full squad of the list,
// given the widest player name alone: his club chosen, his row chosen and drawn in the squad
// list's sight, his name typed whole.
TEST_F(WidestNames, TheEditorsPlayerSearchFindsTheLastPlayerOfAFullSquad) {
    const gallery::Entry& search = View("Form3", "_procurar_jogador");
    for (const std::pair<int, int>& size : {std::pair{800, 600}, std::pair{1920, 1080}}) {
        SCOPED_TRACE(size.first);
        const std::string text = gallery::InChild(
            [&] {
                std::string out;
                gallery::OpenWindow(
                    search, *prepared_, size.first, size.second, [&](Screen& screen, Form& form) {
                        auto& editor = static_cast<TForm3&>(form);
                        TReportGrid& squad = editor.SquadList();
                        const std::string typed = ControlNamed<Edit>(form, "Edit2").Text();
                        const int row = squad.SelectedRow();
                        if (squad.GetRowCount() != kClubSquadSlots)
                            out += "a squad of " + std::to_string(squad.GetRowCount()) + "\n";
                        if (row != squad.GetRowCount() - 1)
                            out += "row " + std::to_string(row) + " chosen\n";
                        if (row < 0) return std::vector<std::string>{};
                        if (squad.GetCellTextByVariant("nome", row) != typed)
                            out += "\"" + squad.GetCellTextByVariant("nome", row) + "\" found\n";
                        const Rect body = squad.GetBodyRect(), shown = squad.GetRowRect(row);
                        if (shown.top < body.top || shown.bottom > body.bottom)
                            out += "row out of sight\n";
                        // Drawn chosen: most of the row's band in the list's selection colour.
                        const Rect band = shown.offset(testing::ScreenRect(squad).left,
                                                       testing::ScreenRect(squad).top);
                        int chosen = 0;
                        for (int y = band.top; y < band.bottom; ++y)
                            for (int x = band.left; x < band.right; ++x)
                                chosen += screen.PixelAt(x, y) == ColorToRGB(squad.SelectionColor);
                        if (chosen < band.width() * band.height() / 2)
                            out += "the row not drawn chosen\n";
                        std::vector<std::string> players;
                        for (const EditorClub& club : Editor().db.clubs())
                            for (const auto& name : club.squad.player_names)
                                if (IsNamedSlot(name)) players.push_back(name.str());
                        if (typed != gallery::WidestOf(players).front())
                            out += "\"" + typed + "\" not the widest name\n";
                        return std::vector<std::string>{};
                    });
                return out;
            },
            {"no pipe\n", "did not open: ", "fell over\n"});
        EXPECT_EQ(text, "");
    }
}

// The editor's views that rename a club for what they show list every club by the name it
// holds: the club list is not left showing a name the club no longer has.
TEST_F(WidestNames, TheEditorsViewsListTheClubsByTheNamesTheyHold) {
    for (const char* variant : {"_btdup", "_procurar_time"}) {
        SCOPED_TRACE(variant);
        const std::string text = gallery::InChild(
            [&] {
                std::string out;
                gallery::OpenWindow(
                    View("Form3", variant), *prepared_, 800, 600, [&](Screen&, Form& form) {
                        TReportGrid& list = static_cast<TForm3&>(form).ClubList();
                        const EditorDatabase& db = Editor().db;
                        for (int row = 0; row < list.GetRowCount(); ++row) {
                            const int club = std::stoi(list.GetCellTextByVariant("id", row));
                            const std::string held =
                                db.clubs()[static_cast<std::size_t>(club)].club.short_name.str();
                            const std::string shown = list.GetCellTextByVariant("clube", row);
                            if (shown != held) out += "\"" + shown + "\" for \"" + held + "\"\n";
                        }
                        return std::vector<std::string>{};
                    });
                return out;
            },
            {"no pipe\n", "did not open: ", "fell over\n"});
        EXPECT_EQ(text, "");
    }
}

}  // namespace
}  // namespace kv
