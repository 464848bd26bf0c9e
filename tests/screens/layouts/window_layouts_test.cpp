/*
 * Checks the windows' layout tables from EveryWindowLayout with CheckWindowLayout and with tests
 * of their own. Each table must be listed once and pass the check. The fixed-design competition
 * windows must keep their sizes. Captions, hints, items and texts, the game's word tables and the
 * option lists must be free of known misspellings and of whatever WordingFaults reports. Every
 * edit box must have the class and MaxLength its record or bound calls for. Small tables, each
 * broken one way, must draw exactly one fault with the expected message. Lines formats fault lists
 * for failure messages.
 */
#include "screens/layouts/window_layouts.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <charconv>
#include <limits>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/club_file.h"
#include "core/game_data.h"
#include "core/money_text.h"
#include "core/national_team_file.h"
#include "core/options.h"
#include "core/saved_game_files.h"
#include "core/text_tables.h"
#include "core/wording_check.h"
#include "platform/window/layout_check.h"
#include "screens/match/engine_test_bench_window.h"
#include "ui/markup/markup_control_classes.h"

namespace kv {
namespace {

// Puts each fault on its own indented line, so a failure message lists one fault per line; an
// empty list gives an empty string.
std::string Lines(const std::vector<std::string>& faults) {
    std::string out;
    for (const std::string& f : faults) out += "\n  " + f;
    return out;
}

// Every table must have a unique name, at least one control row, and no fault from
// CheckWindowLayout.
TEST(WindowLayouts, EveryWindowsTableIsSound) {
    // Without this guard an empty list would run the loop zero times and the test would pass.
    ASSERT_FALSE(EveryWindowLayout().empty());
    std::set<std::string_view> windows;
    for (const WindowLayout* layout : EveryWindowLayout()) {
        SCOPED_TRACE(layout->name);
        // insert's second member is false when the name was already in the set, which marks a
        // window listed twice.
        EXPECT_TRUE(windows.insert(layout->name).second) << "listed twice";
        EXPECT_FALSE(layout->controls.empty());
        const std::vector<std::string> faults = CheckWindowLayout(*layout);
        EXPECT_TRUE(faults.empty()) << Lines(faults);
    }
}

// The competition windows drawn to a fixed design keep it on every screen: the tables, the
// fixtures by round and the best eleven at their own sizes, the two brackets on an 800-pixel
// design that a small screen shows whole.
TEST(WindowLayouts, TheCompetitionWindowsKeepTheirFixedDesign) {
    // Each entry gives a window and the client size its table must state.
    const struct {
        std::string_view name;
        int width, height;
    } fixed[] = {{"Form36", 798, 568},
                 {"Form63", 560, 552},
                 {"Form70", 635, 464},
                 {"Form35", 800, 580},
                 {"Form69", 800, 560}};
    for (const auto& f : fixed) {
        SCOPED_TRACE(f.name);
        // If several layouts share a name, the last one found is checked; if none is found,
        // ASSERT_NE ends the whole test, so later entries go unchecked.
        const WindowLayout* found = nullptr;
        for (const WindowLayout* layout : EveryWindowLayout())
            if (layout->name == f.name) found = layout;
        ASSERT_NE(found, nullptr);
        // The table must not be marked as scaling, so the window is not resized with the screen.
        EXPECT_FALSE(found->scales);
        EXPECT_EQ(found->client_width, f.width);
        EXPECT_EQ(found->client_height, f.height);
    }
}

// Misspellings once shown to the player; none may come back in any window's captions or properties.
TEST(WindowLayouts, NoCaptionCarriesAKnownMisspelling) {
    // Each entry is matched as a substring, so it is also caught inside a longer caption or
    // property value.
    const std::string_view wrong[] = {"contrata-lo", "equivale à 300",   "ténicos",
                                      "milhao",      "demitir,conforme", "Espirito Santo",
                                      "Suica",       "Seleciones",       "Liga Campões"};
    int captions = 0;
    for (const WindowLayout* layout : EveryWindowLayout())
        for (const LayoutControl& control : layout->controls) {
            // The caption and every property value are searched, whatever the property's name.
            std::vector<std::string_view> texts = {control.caption};
            for (const LayoutProperty& p : control.properties) texts.push_back(p.value);
            // Counts only the non-empty captions; property values do not add to the count.
            captions += !control.caption.empty();
            for (const std::string_view text : texts)
                for (const std::string_view w : wrong)
                    EXPECT_EQ(text.find(w), std::string_view::npos)
                        << layout->name << "." << control.name << ": " << text;
        }
    // The floor makes sure the loops really reached the tables, since finding no misspelling in an
    // empty set would prove nothing.
    EXPECT_GT(captions, 500);
}

// Every caption and property of every window, the option lists and the game's tables of words
// and messages are written without slips (WordingFaults). The engine test bench is a developer's
// window and keeps its own shorthand.
TEST(WindowLayouts, EveryCaptionAndMessageIsWrittenWithoutSlips) {
    // Each text is paired with where it came from (window.control, a table's name, or "options"),
    // which the failure message then reports.
    std::vector<std::pair<std::string, std::string_view>> texts;
    for (const WindowLayout* layout : EveryWindowLayout()) {
        // The bench is recognised by its name, kForm89Layout.name, and skipped whole, its own
        // caption included.
        if (layout->name == kForm89Layout.name) continue;
        texts.emplace_back(std::string(layout->name), layout->caption);
        for (const LayoutControl& control : layout->controls) {
            const std::string where = std::string(layout->name) + "." + std::string(control.name);
            texts.emplace_back(where, control.caption);
            // Only these three properties are checked for wording; other property values are
            // skipped.
            for (const LayoutProperty& p : control.properties)
                if (p.name == "Hint" || p.name == "Items" || p.name == "Text")
                    texts.emplace_back(where, p.value);
        }
    }
    // Generic, so any iterable table whose entries convert to string_view can be added.
    auto add_table = [&](const char* name, const auto& table) {
        for (const auto& entry : table) texts.emplace_back(name, entry);
    };
    add_table("country_names", country_names);
    add_table("state_names", state_names);
    add_table("state_adjectives", state_adjectives);
    add_table("position_names", position_names);
    add_table("reputation_names", reputation_names);
    add_table("role_names", role_names);
    add_table("characteristic_names", characteristic_names);
    add_table("continental_cup_names", continental_cup_names);
    add_table("tactic_names", tactic_names);
    add_table("news_bodies", news_bodies);
    add_table("news_title_pieces", news_title_pieces);
    for (const auto* items : {&kMatchSpeedItems, &kNoHumanMatchSpeedItems})
        for (const OptionItem& item : *items) texts.emplace_back("options", item.text);
    // A second pair of option lists, read the same way as the match-speed lists above.
    for (const auto* items : {&kAutosaveItems, &kContractNoticeItems})
        for (const OptionItem& item : *items) texts.emplace_back("options", item.text);
    // The second call to WordingFaults runs only when the expectation fails, because gtest
    // evaluates the streamed message only then.
    for (const auto& [where, text] : texts)
        EXPECT_TRUE(WordingFaults(text).empty()) << where << Lines(WordingFaults(text));
    // A floor on how many texts were gathered, so that a table or window that dropped out of the
    // gathering is noticed.
    EXPECT_GT(texts.size(), 1500u);
}

// Every edit box of every window is placed here: a name box with the characters its record
// keeps, a search, or a figure box. A name box takes no more than its record keeps, so that what
// is typed is never cut without a word; a figure box is one ("TFigureEdit"), so that it counts
// its length and reads what is typed as a figure, never as a name; a box of figures the headless
// coaches type takes the digits of the bound they share with it; a box no row places fails the
// test until it is placed.
TEST(WindowLayouts, EveryNameBoxTakesNoMoreThanItsRecordKeeps) {
    constexpr std::size_t kSearch = 0;
    constexpr std::size_t kFigure = std::numeric_limits<std::size_t>::max();
    // Each limit is the kCapacity of the record field's own type, so a change to the record moves
    // the limit with it.
    constexpr std::size_t kClubName = decltype(t_club_file_record::full_name)::kCapacity;
    constexpr std::size_t kShortName = decltype(t_club_file_record::short_name)::kCapacity;
    constexpr std::size_t kClubCoach = decltype(t_club_file_record::coach_name)::kCapacity;
    constexpr std::size_t kStadium = decltype(t_club_file_record::stadium)::kCapacity;
    constexpr std::size_t kFileName = decltype(t_club_file_record::file_name)::kCapacity;
    // The national coach's name is stored in two records, so its box may take no more than the
    // smaller of the two capacities.
    constexpr std::size_t kNationalCoach =
        std::min(decltype(t_national_team_file_record::coach_name)::kCapacity,
                 decltype(t_national_team_entry::coach_name)::kCapacity);
    // Likewise the human coach's name goes both to t_coach and to GameData's list of names.
    constexpr std::size_t kHumanCoach =
        std::min(decltype(t_coach::name)::kCapacity,
                 decltype(GameData::human_coach_names)::value_type::kCapacity);
    // Checked at compile time: the boxes held to these constants fit the records that store what
    // is typed.
    static_assert(kMaxSaveNameLength <= decltype(t_game_state::save_name)::kCapacity);
    static_assert(kPlayerNameKept <= decltype(t_player::name)::kCapacity);
    const struct {
        std::string_view window, box;
        std::size_t kept;  // or kSearch, kFigure
    } boxes[] = {
        {"Form48", "Edit1", decltype(t_player::name)::kCapacity},  // the retiree's successor
        {"Form90", "Edit1", decltype(t_saved_tactic::name)::kCapacity},
        {"Form51", "Edit1", kHumanCoach},
        {"Form11", "Edit1", kHumanCoach},
        {"Form56", "Edit1", kHumanCoach},
        {"Form40", "Edit1", kMaxSaveNameLength},
        {"Form7", "Edit1", kClubName},
        {"Form7", "Edit2", kShortName},
        {"Form7", "Edit3", kClubCoach},
        {"Form7", "Edit5", kStadium},
        {"Form7", "Edit4", kFileName},
        {"Form7", "Edit6", kFigure},  // capacity
        {"Form4", "Edit1", kClubName},
        {"Form4", "Edit2", kShortName},
        {"Form4", "Edit3", kClubCoach},
        {"Form4", "Edit4", kStadium},
        {"Form4", "Edit6", kFigure},
        {"Form5", "Edit1", kPlayerNameKept},
        {"Form6", "Edit1", kPlayerNameKept},
        {"Form73", "Edit3", kNationalCoach},
        {"Form3", "Edit1", kSearch},  // the editor's searches
        {"Form3", "Edit2", kSearch},
        {"Form79", "Edit1", kSearch},
        {"Form27", "Edit1", kSearch},
        {"Form77", "Edit1", kSearch},
        {"Form24", "Edit1", kFigure},  // money and numbers
        {"Form44", "Edit1", kFigure},
        {"Form44", "Edit2", kFigure},
        {"Form23", "Edit1", kFigure},
        {"Form60", "Edit1", kFigure},
        {"Form10", "Editg", kFigure},
        {"Form10", "Edita", kFigure},
        {"Form10", "Editc", kFigure},
        {"Form10", "Editcm", kFigure},
        {"form89", "Edit1", kFigure},
        {"form89", "Edit2", kFigure},
    };
    // The boxes whose figures the headless coaches type too: as many digits as their bound.
    const struct {
        std::string_view window, box;
        std::int32_t largest;
    } figures[] = {
        {"Form24", "Edit1", kMaxTypedWage},       // the new contract's wage
        {"Form60", "Edit1", kMaxTypedThousands},  // an offer for a player
        {"Form44", "Edit1", kMaxTypedThousands},  // the sale's price
        {"Form44", "Edit2", kMaxTypedThousands},  // the auction's start
    };
    // Collects every edit box found, so that each row of boxes and figures can afterwards be
    // checked against a real box.
    std::set<std::pair<std::string_view, std::string_view>> found;
    for (const WindowLayout* layout : EveryWindowLayout())
        for (const LayoutControl& control : layout->controls) {
            // Only these two classes count as edit boxes here.
            if (control.class_name != "TEdit" && control.class_name != "TFigureEdit") continue;
            const auto key = std::pair(layout->name, control.name);
            found.insert(key);
            SCOPED_TRACE(std::string(layout->name) + "." + std::string(control.name));
            const auto row = std::find_if(std::begin(boxes), std::end(boxes), [&](const auto& b) {
                return std::pair(b.window, b.box) == key;
            });
            // A box with no row fails but does not stop the loop, so every unplaced box is
            // reported in one run.
            if (row == std::end(boxes)) {
                ADD_FAILURE() << "an edit box no row places: a name box or a box of numbers?";
                continue;
            }
            // The class must be TFigureEdit exactly when the row marks the box as a figure box.
            EXPECT_EQ(control.class_name, row->kept == kFigure ? "TFigureEdit" : "TEdit");
            // Stays 0 when there is no MaxLength property or its value does not parse, because
            // from_chars leaves the target unchanged on error.
            int max_length = 0;
            for (const LayoutProperty& p : control.properties)
                if (p.name == "MaxLength")
                    std::from_chars(p.value.data(), p.value.data() + p.value.size(), max_length);
            const auto figure =
                std::find_if(std::begin(figures), std::end(figures),
                             [&](const auto& f) { return std::pair(f.window, f.box) == key; });
            // MaxLength must equal the digit count of the bound: a bound of 99999 gives to_string
            // "99999", 5 characters, so MaxLength must be 5.
            if (figure != std::end(figures)) {
                EXPECT_EQ(static_cast<std::size_t>(max_length),
                          std::to_string(figure->largest).size());
            }
            // Searches and figure boxes feed no fixed-size name field, so no capacity applies to
            // them.
            if (row->kept == kSearch || row->kept == kFigure) continue;
            // A MaxLength of 0 (or none at all) means any length is typed, which the capacity
            // check below cannot catch.
            EXPECT_GT(max_length, 0) << "a name box that takes any length";
            EXPECT_LE(static_cast<std::size_t>(max_length), row->kept);
        }
    // The reverse check: every row must name a box that exists, so a renamed or removed box leaves
    // no stale row behind.
    for (const auto& b : boxes)
        EXPECT_TRUE(found.contains(std::pair(b.window, b.box)))
            << b.window << "." << b.box << " is no edit box of the windows";
    for (const auto& f : figures)
        EXPECT_TRUE(found.contains(std::pair(f.window, f.box)))
            << f.window << "." << f.box << " is no edit box of the windows";
}

// Tables each broken in one way, checked in a 200 x 100 window.
const LayoutControl kNameTwice[] = {
    {.name = "Button1",
     .class_name = "TButton",
     .bounds = {10, 10, 75, 25},
     .caption = "OK",
     .properties = {{"TabOrder", "0"}}},
    {.name = "Button1",
     .class_name = "TButton",
     .bounds = {100, 10, 75, 25},
     .caption = "Sair",
     .properties = {{"TabOrder", "1"}}},
};
// The label runs from x 150 to 230, past the 200-pixel width of the window.
const LayoutControl kOutsideWindow[] = {
    {.name = "Label1",
     .class_name = "TLabel",
     .bounds = {150, 10, 80, 13},
     .caption = "Nome:",
     .properties = {{"AutoSize", "False"}}},
};
// The shape runs from y 40 to 70, below the panel's 60 pixels; the expected message puts the
// client area inside the bevel at 198 x 58.
const LayoutControl kOutsidePanel[] = {
    {.name = "Panel1", .class_name = "TPanel", .bounds = {0, 0, 200, 60}},
    {.name = "Shape1", .class_name = "TShape", .parent = "Panel1", .bounds = {20, 40, 30, 30}},
};
// Runs to y 130, below the scroll box's 60 pixels; this one is expected to pass, at the end of the
// test.
const LayoutControl kBelowScrollBox[] = {
    {.name = "ScrollBox1", .class_name = "TScrollBox", .bounds = {0, 0, 200, 60}},
    {.name = "Shape1", .class_name = "TShape", .parent = "ScrollBox1", .bounds = {20, 40, 30, 90}},
};
// The caption is too long for a 75-pixel button.
const LayoutControl kButtonCaptionTooLong[] = {
    {.name = "Button1",
     .class_name = "TButton",
     .bounds = {10, 10, 75, 25},
     .caption = "Confirmar a transferência",
     .properties = {{"TabOrder", "0"}}},
};
// Wrapped at 120 pixels the caption needs more than one line, and 16 pixels of height do not hold
// them.
const LayoutControl kWrappedLabelTooShort[] = {
    {.name = "Label1",
     .class_name = "TLabel",
     .bounds = {10, 10, 120, 16},
     .caption = "O seu sistema está usando fontes grandes.",
     .properties = {{"AutoSize", "False"}, {"WordWrap", "True"}}},
};
const LayoutControl kCheckBoxCaptionTooLong[] = {
    {.name = "CheckBox1",
     .class_name = "TCheckBox",
     .bounds = {10, 10, 60, 17},
     .caption = "Jogar Estaduais",
     .properties = {{"TabOrder", "0"}}},
};
const LayoutControl kMarkupCaptionTooLong[] = {
    {.name = "MarkupLabel1",
     .class_name = "TMarkupLabel",
     .bounds = {10, 10, 120, 15},
     .caption = "<B>Gol</B> de Fulano aos 43<BR>e de Beltrano aos 44"},
};
// The button takes the focus but carries no TabOrder property.
const LayoutControl kFocusWithoutTabOrder[] = {
    {.name = "Edit1",
     .class_name = "TEdit",
     .bounds = {10, 10, 80, 21},
     .properties = {{"TabOrder", "0"}}},
    {.name = "Button1", .class_name = "TButton", .bounds = {100, 10, 75, 25}, .caption = "OK"},
};
// Both controls claim TabOrder 0.
const LayoutControl kTabOrderTwice[] = {
    {.name = "Edit1",
     .class_name = "TEdit",
     .bounds = {10, 10, 80, 21},
     .properties = {{"TabOrder", "0"}}},
    {.name = "Button1",
     .class_name = "TButton",
     .bounds = {100, 10, 75, 25},
     .caption = "OK",
     .properties = {{"TabOrder", "0"}}},
};
// Orders 0 and 2 leave 1 missing from the run.
const LayoutControl kTabOrderGap[] = {
    {.name = "Edit1",
     .class_name = "TEdit",
     .bounds = {10, 10, 80, 21},
     .properties = {{"TabOrder", "0"}}},
    {.name = "Button1",
     .class_name = "TButton",
     .bounds = {100, 10, 75, 25},
     .caption = "OK",
     .properties = {{"TabOrder", "2"}}},
};
// The child's row comes before its parent's; a parent must be a row above.
const LayoutControl kParentBelow[] = {
    {.name = "Label1", .class_name = "TLabel", .parent = "Panel1", .bounds = {5, 5, 40, 13}},
    {.name = "Panel1", .class_name = "TPanel", .bounds = {0, 0, 100, 50}},
};
// TBotao is not registered as a control class.
const LayoutControl kUnknownClass[] = {
    {.name = "Botao1", .class_name = "TBotao", .bounds = {10, 10, 75, 25}},
};
// Checked is not a property the check knows for TLabel.
const LayoutControl kUnknownProperty[] = {
    {.name = "Label1",
     .class_name = "TLabel",
     .bounds = {10, 10, 40, 13},
     .properties = {{"Checked", "True"}}},
};
// Visible takes only True or False, and "Sim" is neither.
const LayoutControl kBadValue[] = {
    {.name = "Label1",
     .class_name = "TLabel",
     .bounds = {10, 10, 40, 13},
     .properties = {{"Visible", "Sim"}}},
};
// The picture is named, but the window's table names no source of pictures.
const LayoutControl kUnknownPicture[] = {
    {.name = "Image1",
     .class_name = "TImage",
     .bounds = {10, 10, 40, 40},
     .properties = {{"Picture", "escudo"}}},
};

// Registering the markup classes first makes TMarkupLabel a known class, so its case reports the
// caption that does not fit rather than an unknown class.
TEST(WindowLayouts, BrokenTablesAreRefusedWithAClearMessage) {
    RegisterMarkupControlClasses();
    struct Case {
        // Views the constant arrays above, which outlive the loop.
        std::span<const LayoutControl> controls;
        std::string fault;  // the one message the check gives
    };
    const Case cases[] = {
        {kNameTwice, "FormTeste.Button1 (TButton): the name is used twice"},
        {kOutsideWindow,
         "FormTeste.Label1 (TLabel): (150, 10, 80 x 13) lies outside FormTeste's client area "
         "(0, 0, 200 x 100)"},
        {kOutsidePanel,  // the panel's client area lies inside its bevel
         "FormTeste.Shape1 (TShape): (20, 40, 30 x 30) lies outside Panel1's client area "
         "(0, 0, 198 x 58)"},
        {kButtonCaptionTooLong,
         "FormTeste.Button1 (TButton): the caption does not fit: \"Confirmar a transferência\""},
        {kWrappedLabelTooShort, "FormTeste.Label1 (TLabel): the caption does not fit"},
        {kCheckBoxCaptionTooLong, "FormTeste.CheckBox1 (TCheckBox): the caption does not fit"},
        {kMarkupCaptionTooLong, "FormTeste.MarkupLabel1 (TMarkupLabel): the caption does not fit"},
        {kFocusWithoutTabOrder,
         "FormTeste.Button1 (TButton): it takes the focus but has no TabOrder"},
        {kTabOrderTwice, "FormTeste.Button1 (TButton): TabOrder 0 is used twice in FormTeste"},
        {kTabOrderGap, "FormTeste.Button1 (TButton): TabOrder 2 breaks the run 0..1 of FormTeste"},
        {kParentBelow, "FormTeste.Label1 (TLabel): its parent Panel1 is not a row above it"},
        {kUnknownClass, "FormTeste.Botao1 (TBotao): no control class TBotao"},
        {kUnknownProperty, "FormTeste.Label1 (TLabel): TLabel has no property Checked"},
        {kBadValue,
         "FormTeste.Label1 (TLabel): property Visible: \"Sim\" is neither True nor False"},
        {kUnknownPicture,
         "FormTeste.Image1 (TImage): property Picture: the window names no source of pictures"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.fault);
        // Every case is checked in the same 200 x 100 window named FormTeste, the name each
        // expected message begins with.
        const WindowLayout layout{
            .name = "FormTeste", .client_width = 200, .client_height = 100, .controls = c.controls};
        const std::vector<std::string> faults = CheckWindowLayout(layout);
        // Exactly one fault: a table broken one way must not set off other faults as well.
        ASSERT_EQ(faults.size(), 1u) << Lines(faults);
        // Only the start of the message is compared, so whatever the check appends after it is not
        // held to the text.
        EXPECT_EQ(faults[0].substr(0, c.fault.size()), c.fault);
    }

    // A scroll box scrolls what runs below it, but not what runs beyond its sides.
    EXPECT_TRUE(CheckWindowLayout({.name = "FormTeste",
                                   .client_width = 200,
                                   .client_height = 100,
                                   .controls = kBelowScrollBox})
                    .empty());
}

}  // namespace
}  // namespace kv
