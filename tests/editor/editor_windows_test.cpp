#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "core/picture_paths.h"
#include "core/record_domains.h"
#include "core/screen_size.h"
#include "editor/add_player_window.h"
#include "editor/edit_club_window.h"
#include "editor/editor_main_window.h"
#include "editor/editor_search.h"
#include "editor/editor_session.h"
#include "editor/loading_window.h"
#include "editor/move_player_window.h"
#include "editor/national_team_window.h"
#include "editor/new_club_window.h"
#include "editor/picture_picker_window.h"
#include "game/headless_game.h"
#include "platform/base/files.h"
#include "platform/gfx/drawn_text.h"
#include "platform/gfx/picture.h"
#include "platform/gfx/text_layout.h"
#include "platform/window/color_dialog.h"
#include "platform/window/combo_box.h"
#include "platform/window/edit.h"
#include "platform/window/image.h"
#include "platform/window/keys.h"
#include "platform/window/label.h"
#include "platform/window/list_box.h"
#include "platform/window/message_box.h"
#include "platform/window/popup_menu.h"
#include "platform/window/test_driver.h"
#include "screens/start/country_columns.h"
#include "screens/start/game_pictures.h"
#include "screens/start/program_pictures.h"
#include "screens/start/title_menu.h"
#include "screens/start/title_window.h"
#include "screens/start/window_layout.h"
#include "season/new_game_setup.h"
#include "tests/editor/editor_folder.h"
#include "tests/screens/drawn_letters.h"
#include "tests/screens/list_rows.h"
#include "screens/start/country_columns.h"
#include "screens/start/game_pictures.h"
#include "screens/start/program_pictures.h"
#include "tests/screens/main/team_colours.h"
#include "ui/controls/scheme_button.h"
#include "ui/grid/grid_cell.h"
#include "ui/grid/grid_columns.h"
#include "ui/grid/report_grid.h"

namespace kv {
namespace {

using test::EditorFolder;

void WriteCrest(const std::string& path, ARGB colour) {
    Picture p(60, 60);
    for (int y = 0; y < 60; ++y)
        for (int x = 0; x < 60; ++x)
            p.SetPixelARGB(x, y, (x - 30) * (x - 30) + (y - 30) * (y - 30) < 800 ? colour : 0);
    ASSERT_TRUE(p.SaveToPng(path));
}

class EditorWindowsTest : public ::testing::Test {
  protected:
    void SetUp() override {
        folder_.WriteClub("alfa.b14", "Alfa");
        folder_.WriteClub("beta.b14", "Beta", 1, 8);  // a short squad: listed in red
        folder_.WriteClub("gama.b14", "Gama");
        folder_.WriteNationalTeam("29.s11", EditorFolder::MakeNationalTeam(29, 18));
        WriteCrest(folder_.Path("escudos/Alfa.png"), 0xFF2050C0);
        WriteCrest(folder_.Path("escudos/jacaranda.png"), 0xFF8040A0);
        SetGameFolder(folder_.root());
        TitleMenu() = {};
        RegisterEditorWindows();
    }
    void TearDown() override {
        TitleMenu() = {};
        SetGameFolder("");
        Editor() = EditorSession{};
    }

    // The title window as the program opens it, then its "Editor de times"; with
    // `files_named`, the message naming the files the loading left alone is answered.
    TForm3& OpenEditor(bool files_named = false) {
        TForm1& title = d_.screen().Create<TForm1>();
        title.Show();
        d_.Pump();
        d_.Then([this, files_named] {
            d_.SavePng("editor_loading_window.png");
            if (files_named) d_.AnswerModal(mrOk);
            d_.Advance(150);
        });
        d_.Click("botoes3");
        d_.Pump();
        TForm3* main = nullptr;
        for (Form* f : d_.screen().Forms())
            if (auto* m = dynamic_cast<TForm3*>(f)) main = m;
        EXPECT_NE(main, nullptr);
        EXPECT_FALSE(title.Visible());
        return *main;
    }

    void Fill(const char* edit, const std::string& text) {
        d_.Click(edit);
        d_.Type(text);
    }

    void AddPlayer(TForm3& main, const std::string& name, int position, bool snapshot = false) {
        d_.Then([this, name, position, snapshot] {
            Fill("Edit1", name);
            d_.Get<ComboBox>("ComboBox1").SetItemIndex(position);
            dynamic_cast<TForm5&>(*d_.screen().TopForm()).ComboBox1Change();
            if (snapshot) d_.SavePng("editor_add_player_window.png");
            d_.Click("BitBtn1");
        });
        d_.Click(d_.Get(main, "UiGlowButton3"));
    }

    EditorFolder folder_;
    TestDriver d_{1024, 768};
};

// The editor as the program opens it from the title window, on `driver`'s screen.
TForm3* OpenEditorOn(TestDriver& driver) {
    TForm1& title = driver.screen().Create<TForm1>();
    title.Show();
    driver.Pump();
    driver.Then([&driver] { driver.Advance(150); });
    driver.Click("botoes3");
    for (int i = 0; i < 200 && !driver.screen().TopForm()->Name().starts_with("Form3"); ++i)
        driver.Advance(50);
    for (Form* f : driver.screen().Forms())
        if (auto* m = dynamic_cast<TForm3*>(f)) return m;
    return nullptr;
}

// The sample database with its flags, as a player's copy of the game holds it.
void CopySampleWithFlags(EditorFolder& folder) {
    folder.CopySample();
    namespace fs = std::filesystem;
    const fs::path app = fs::path(KORVANEL_SAMPLE_TEAMS).parent_path();
    fs::create_directories(fs::path(folder.root()) / "img");
    fs::copy(app / "img" / "flags", fs::path(folder.root()) / "img" / "flags",
             fs::copy_options::recursive);
}

// Every text drawn when the whole screen is painted anew.
std::vector<DrawnText> TextsDrawnAnew(TestDriver& d) {
    TextRecorder recorder;
    d.screen().SetPainting(false);
    d.screen().SetPainting(true);
    d.screen().Paint();
    return recorder.Texts();
}

// The editor opened from the title window on the sample database with its flags, at each size
// (the smallest screen and a wide one unless told); `check` looks at it there and closes it.
void OnTheEditorAtSizes(const std::function<void(TestDriver&, TForm3&, int width)>& check,
                        const std::vector<std::pair<int, int>>& sizes = {{800, 600}, {1280, 800}}) {
    EditorFolder folder;
    CopySampleWithFlags(folder);
    SetGameFolder(folder.root());
    for (const auto& [width, height] : sizes) {
        SCOPED_TRACE(std::to_string(width) + "x" + std::to_string(height));
        TitleMenu() = {};
        RegisterEditorWindows();
        Editor() = EditorSession{};
        TestDriver d(width, height);
        TForm3* opened = OpenEditorOn(d);
        ASSERT_NE(opened, nullptr);
        check(d, *opened, width);
    }
    TitleMenu() = {};
    SetGameFolder("");
    Editor() = EditorSession{};
}

// The editor's lists end on a whole row on the smallest screen and the widest, the national
// teams' page included: no slice of a club, a team or a player at a list's foot.
TEST(EditorMainWindow, ListsEndOnAWholeRow) {
    OnTheEditorAtSizes(
        [](TestDriver& d, TForm3& main, int width) {
            testing::ExpectWholeRows(main);
            d.SavePng("editor_whole_rows_" + std::to_string(width) + ".png");
            d.Click("xbt2");  // "Seleções"
            ASSERT_TRUE(main.NationalTeamList().Showing());
            testing::ExpectWholeRows(main);
        },
        {{800, 600}, {1920, 1080}});
}

// "Início" and "Sair" stand at the top, level with the page buttons and ending where the details
// panel ends, clear of every other control, with their captions drawn inside them, at every size.
TEST(EditorMainWindow, HomeAndExitStandAtTheTopRight) {
    OnTheEditorAtSizes(
        [](TestDriver& d, TForm3& main, int) {
            auto bounds = [&](const char* name) { return d.Get(main, name).BoundsRect(); };
            const Rect home = bounds("UiGlowButton7");
            const Rect exit = bounds("UiGlowButton6");
            const Rect details = bounds("Panel1");
            EXPECT_EQ(home.top, bounds("xbt1").top);
            EXPECT_EQ(exit.top, home.top);
            EXPECT_LT(home.right, exit.left);
            EXPECT_NEAR(exit.right, details.right, 2);  // each scaled on its own
            EXPECT_LE(exit.bottom, details.top);
            for (const auto& child : main.Children()) {
                const Control& c = *child;
                if (!c.Visible() || c.Name() == "UiGlowButton7" || c.Name() == "UiGlowButton6")
                    continue;
                EXPECT_TRUE(c.BoundsRect().intersect(home).empty()) << c.Name();
                EXPECT_TRUE(c.BoundsRect().intersect(exit).empty()) << c.Name();
            }
            const Point client = main.ClientToScreen({0, 0});
            const std::vector<DrawnText> texts = TextsDrawnAnew(d);
            for (const auto& [caption, button] : {std::pair{"Início", home}, {"Sair", exit}}) {
                int drawn = 0;
                for (const DrawnText& t : texts)
                    if (t.text == caption) {
                        ++drawn;
                        EXPECT_TRUE(button.offset(client.x, client.y)
                                        .encloses(RectOfSize(t.left, t.top, t.width, t.height)))
                            << caption;
                    }
                EXPECT_EQ(drawn, 1) << caption;
            }
            d.Click(d.Get(main, "UiGlowButton7"));
            d.Pump();
        },
        {std::begin(testing::kScreenSizes), std::end(testing::kScreenSizes)});
}

// Every column of the three lists shows its pictures on the sample database: the flags of the
// club and national-team lists, the starter, star and nationality marks of the squad, the
// details' flag and state; the page buttons show which page is open; and the window fills the
// screen's work area at the smallest and a wide size.
TEST(EditorMainWindow, ShowsEachColumnsPicturesAndFillsTheScreen) {
    OnTheEditorAtSizes([](TestDriver& d, TForm3& main, int width) {
    const Rect work = d.screen().WorkArea();
    EXPECT_EQ(main.Left(), work.left);
    EXPECT_EQ(main.Top(), work.top);
    EXPECT_EQ(main.Width(), work.right - work.left);
    EXPECT_EQ(main.Height(), work.bottom - work.top);
    for (const auto& child : main.Children()) {
        EXPECT_LE(child->Left() + child->Width(), main.ClientWidth()) << child->Name();
        EXPECT_LE(child->Top() + child->Height(), main.ClientHeight()) << child->Name();
    }
    const EditorDatabase& db = Editor().db;
    const std::vector<Picture>& flags = flag_pictures();
    TReportGrid& clubs = main.ClubList();
    ASSERT_GT(clubs.GetRowCount(), 100);
    for (int row = 0; row < clubs.GetRowCount(); ++row) {
        const int club = std::stoi(clubs.GetCellTextByVariant("id", row));
        const int country = db.clubs()[club].club.country;
        EXPECT_EQ(clubs.GetCellTextByVariant("paisimg", row), std::to_string(country));
        EXPECT_EQ(clubs.GetCellByVariant("paisimg", row).ObjectReference, &flags[country]);
    }

    // A club of Brasil: its flag and its state's picture; a club abroad: no state.
    int home = -1, abroad = -1;
    for (int row = 0; row < clubs.GetRowCount(); ++row) {
        const int country = db.clubs()[std::stoi(clubs.GetCellTextByVariant("id", row))]
                                .club.country;
        if (country == kHomeCountry && home < 0) home = row;
        if (country != kHomeCountry && abroad < 0) abroad = row;
    }
    ASSERT_GE(home, 0);
    ASSERT_GE(abroad, 0);
    d.ClickAt(clubs, {40, clubs.GetRowTop(home) + 5});
    const t_club_file_record& c = db.clubs()[Editor().current_club].club;
    EXPECT_FALSE(d.Get<Image>("Image2").GetPicture().empty());
    EXPECT_TRUE(d.Get("Image3").Visible());
    const Picture& state = d.Get<Image>("Image3").GetPicture();
    const Picture& expected = StateFlagPicture(c.state);
    ASSERT_EQ(state.width(), expected.width());
    for (int i = 0; i < state.height(); ++i)
        EXPECT_EQ(state.PixelARGB(i, i), expected.PixelARGB(i, i));
    EXPECT_EQ(d.Text("Label12"), StateText(c.state));

    TReportGrid& squad = main.SquadList();
    ASSERT_GT(squad.GetRowCount(), 10);
    std::set<std::string> starters, stars;
    for (int row = 0; row < squad.GetRowCount(); ++row) {
        const int slot = std::stoi(squad.GetCellTextByVariant("idjog", row));
        const PlayerFields p = db.ClubPlayer(Editor().current_club, slot);
        const bool starter = db.clubs()[Editor().current_club].squad.starter[slot - 1] != 0;
        starters.insert(squad.GetCellTextByVariant("status", row));
        stars.insert(squad.GetCellTextByVariant("estrela", row));
        EXPECT_EQ(squad.GetCellTextByVariant("status", row), starter ? "1" : "0");
        EXPECT_EQ(squad.GetCellTextByVariant("estrela", row), p.star ? "3" : "4");
        EXPECT_EQ(squad.GetCellTextByVariant("paisjog", row), std::to_string(p.nationality));
        EXPECT_EQ(squad.GetCellByVariant("paisjog", row).Hint(), CountryText(p.nationality));
        EXPECT_EQ(squad.GetCellByVariant("paisjog", row).ObjectReference,
                  &flags[p.nationality]);
    }
    EXPECT_EQ(starters, (std::set<std::string>{"0", "1"}));
    EXPECT_EQ(squad.Columns().ColumnByName("status")->GetColumnStyle(), 8);  // images
    EXPECT_EQ(squad.Columns().ColumnByName("estrela")->GetColumnStyle(), 8);
    // The starter's mark is drawn: a green tick disc where a starter's status cell is.
    for (int row = 0; row < squad.GetRowCount(); ++row) {
        if (squad.GetCellTextByVariant("status", row) != "1") continue;
        const Rect cell =
            squad.GetCellRect(squad.Columns().ColumnByName("status")->GetIndex(), row);
        const Point top_left = squad.ClientToScreen({cell.left, cell.top});
        d.screen().Paint();
        int green = 0;
        for (int y = 0; y < cell.bottom - cell.top; ++y)
            for (int x = 0; x < cell.right - cell.left; ++x)
                green += d.screen().PixelAt(top_left.x + x, top_left.y + y) ==
                         static_cast<TColor>(0x00B000);
        EXPECT_GT(green, 20);
        break;
    }
    d.SavePng("editor_main_window_" + std::to_string(width) + ".png");

    d.ClickAt(clubs, {40, clubs.GetRowTop(abroad) + 5});
    EXPECT_FALSE(d.Get("Image3").Visible());
    EXPECT_FALSE(d.Get("Label12").Visible());

    auto scheme = [&d](const char* name) {
        return d.Get<TSchemeButton>(name).ColorScheme();
    };
    EXPECT_EQ(scheme("xbt1"), csGrass);
    EXPECT_EQ(scheme("xbt2"), csNeoSilver);
    d.Click(d.Get(main, "xbt2"));
    EXPECT_EQ(scheme("xbt1"), csNeoSilver);
    EXPECT_EQ(scheme("xbt2"), csGrass);
    TReportGrid& nationals = main.NationalTeamList();
    ASSERT_GT(nationals.GetRowCount(), 10);
    for (int row = 0; row < nationals.GetRowCount(); ++row) {
        const int country = std::stoi(nationals.GetCellTextByVariant("idsel", row));
        EXPECT_EQ(nationals.GetCellByVariant("paisimg2", row).ObjectReference,
                  &flags[country]);
    }
    EXPECT_FALSE(d.Get("Image2").Visible());
    d.SavePng("editor_main_window_national_" + std::to_string(width) + ".png");
    d.Click(d.Get(main, "xbt1"));
    EXPECT_EQ(scheme("xbt1"), csGrass);
    EXPECT_TRUE(d.Get("Image2").Visible());
    d.Click(d.Get(main, "UiGlowButton7"));  // "Início"
    d.Pump();
    });
}

// The clubs page's checks stand under their caption "Mostrar times:", drawn whole inside its
// label, clear of every control of the search panel, on the smallest screen and the widest.
TEST(EditorMainWindow, TheClubChecksStandUnderTheirCaption) {
    OnTheEditorAtSizes(
        [](TestDriver& d, TForm3& main, int width) {
            Control& panel = d.Get(main, "Panel2");
            const std::vector<DrawnText> texts = testing::TextsOnScreen(d.screen());
            d.SavePng("editor_club_checks_" + std::to_string(width) + ".png");
            const DrawnText* caption =
                testing::TextDrawnIn(texts, "Mostrar times:", testing::ScreenRect(panel));
            ASSERT_NE(caption, nullptr) << "no caption drawn on the search panel";
            const Rect ink = testing::LettersBox(*caption);
            // Whole: no edge of its label cuts the letters (they start at its left edge).
            const Control* label = nullptr;
            for (const auto& child : panel.Children())
                if (child->Caption() == "Mostrar times:") label = child.get();
            ASSERT_NE(label, nullptr);
            const Rect room = testing::ScreenRect(*label);
            EXPECT_GE(ink.left, room.left);
            EXPECT_GT(ink.top, room.top);
            EXPECT_LT(ink.right, room.right);
            EXPECT_LT(ink.bottom, room.bottom);
            // Before each check (above it, or left of it), and over no other control.
            for (const char* check : {"Button2", "Button3", "btdup"}) {
                const Rect button = testing::ScreenRect(d.Get(main, check));
                EXPECT_TRUE(ink.bottom <= button.top || ink.right <= button.left) << check;
            }
            for (const auto& child : panel.Children()) {
                if (child.get() == label || !child->Showing()) continue;
                EXPECT_TRUE(ink.intersect(testing::ScreenRect(*child)).empty()) << child->Name();
            }
            d.Click(d.Get(main, "UiGlowButton7"));
            d.Pump();
        },
        {{800, 600}, {1920, 1080}});
}

// A duplicate of the widest player name in the club of the widest short name: "Jogadores
// duplicados" names it in the room its panel has, whole on the widest screen, its start and "…"
// on the smallest, with the whole text as the label's hint; never its letters cut at the
// label's edge.
TEST(EditorMainWindow, ALongDuplicateIsNamedInThePanelsRoom) {
    OnTheEditorAtSizes(
        [](TestDriver& d, TForm3& main, int width) {
            EditorDatabase& db = Editor().db;
            const std::vector<int> rows = main.ClubRows();
            const Font& font = d.Get(main, "Label18").font();
            auto widest = [&](auto name_of) {
                std::string best;
                for (const int club : rows)
                    for (const std::string& name : name_of(club))
                        if (MeasureTextWidth(font, name) > MeasureTextWidth(font, best))
                            best = name;
                return best;
            };
            const std::string player = widest([&](int club) {
                std::vector<std::string> names;
                for (int slot = 1; slot <= kClubSquadSlots; ++slot)
                    names.push_back(db.ClubPlayer(club, slot).name);
                return names;
            });
            int row = 0;
            for (int r = 0; r < static_cast<int>(rows.size()); ++r)
                if (MeasureTextWidth(font, db.clubs()[rows[r]].club.short_name.str()) >
                    MeasureTextWidth(font, db.clubs()[rows[row]].club.short_name.str()))
                    row = r;
            auto& names = db.clubs()[rows[row]].squad.player_names;
            names[0].set(player);
            names[1].set(player);
            const std::string whole = db.clubs()[rows[row]].club.short_name.str() + "-" + player;
            d.Click(d.Get(main, "btdup"));
            d.Pump();
            d.SavePng("editor_long_duplicate_" + std::to_string(width) + ".png");

            auto& label = dynamic_cast<Label&>(d.Get(main, "Label18"));
            const Rect panel = testing::ScreenRect(d.Get(main, "Panel2"));
            const std::vector<DrawnText> texts = testing::TextsOnScreen(d.screen());
            const DrawnText* drawn = nullptr;
            for (const DrawnText& t : texts)
                if (t.painter == &label) drawn = &t;
            ASSERT_NE(drawn, nullptr) << "no duplicate named";
            EXPECT_LT(std::max(drawn->cut_left, drawn->cut_right), 2)
                << "\"" << drawn->text << "\" cut at the label's edge";
            EXPECT_LE(testing::LettersBox(*drawn).right, panel.right);
            if (width == 1920) {
                EXPECT_EQ(drawn->text, whole);
                EXPECT_FALSE(label.show_hint);
            } else {
                ASSERT_TRUE(drawn->text.ends_with("…")) << drawn->text;
                EXPECT_TRUE(whole.starts_with(drawn->text.substr(0, drawn->text.size() - 3)));
                EXPECT_EQ(label.hint, whole);
                EXPECT_TRUE(label.show_hint);
            }
            d.Click(d.Get(main, "UiGlowButton7"));
            d.Pump();
        },
        {{800, 600}, {1920, 1080}});
}

// The editor's lists and dialogs at the smallest and a wide screen: every list draws its rows
// in its header's font, the rows as much taller than their design as the header; the move
// window lists each club with its flag and shows whole rows; the club dialogs' state lists give
// each state code its flag.
TEST(EditorMainWindow, RowsGrowWithTheirHeadersAndTheDialogsShowFlags) {
    OnTheEditorAtSizes([](TestDriver& d, TForm3& main, int width) {
    for (TReportGrid* grid : {&main.ClubList(), &main.NationalTeamList(), &main.SquadList()}) {
        SCOPED_TRACE(grid->Name());
        for (int c = 0; c < grid->Columns().Count(); ++c) {
            const TGrCustomColumn& column = grid->Columns().GetItem(c);
            if (column.Visible()) {
                EXPECT_EQ(column.GetFont().size, grid->font().size) << column.Name();
            }
        }
        // The team lists are designed 20 pixels to a row, the squad 16, under an 18-pixel
        // header.
        const double design = grid == &main.SquadList() ? 16.0 : 20.0;
        EXPECT_NEAR(grid->RowSize(), grid->HeaderSize * design / 18.0, 1.0);
    }

    const EditorDatabase& db = Editor().db;
    const std::vector<Picture>& flags = flag_pictures();
    main.SquadList().SetSelectedRow(0);
    d.Then([&] {
        TReportGrid& clubs = d.Get<TReportGrid>("grid1");
        ASSERT_GT(clubs.GetRowCount(), 20);
        for (int row = 0; row < clubs.GetRowCount(); ++row) {
            const int country =
                db.clubs()[std::stoi(clubs.GetCellTextByVariant("idtr", row))].club.country;
            EXPECT_EQ(clubs.GetCellByVariant("paisimg", row).ObjectReference, &flags[country]);
        }
        // The body ends on a row's edge, the last whole row at its bottom.
        const Rect body = clubs.GetBodyRect();
        EXPECT_EQ(body.height() % clubs.RowSize(), 0);
        EXPECT_EQ(clubs.GetRowTop(clubs.LastFullRow()) + clubs.RowSize(), body.bottom);
        d.SavePng("editor_move_player_" + std::to_string(width) + ".png");
        d.Click("SchemeButton2");
    });
    d.Click(d.Get(main, "UiGlowButton8"));

    // The add and the edit dialog: a state chosen shows its flag beside its code.
    for (const char* opener : {"bt1", "UiGlowButton1"}) {
        SCOPED_TRACE(opener);
        d.Then([&] {
            ComboBox& states = d.Get<ComboBox>("estadocombo");
            ASSERT_EQ(states.Count(), 27);
            ASSERT_EQ(states.images, &StateFlagImages());
            for (int state = 0; state < states.Count(); ++state)
                EXPECT_EQ(states.ItemImage(state), state);
            d.Get<ComboBox>("combo1").SetItemIndex(kHomeCountry);
            states.SetItemIndex(25);
            states.Show();
            d.screen().Paint();
            const Picture& flag = StateFlagPicture(25);
            // The flag stands at the field's left, centred in its height (give or take a
            // pixel of the field's frame).
            int best = 0;
            for (int dy = 0; dy <= 4; ++dy)
                for (int dx = 0; dx <= 4; ++dx) {
                    const Point origin = states.ClientToScreen(
                        {dx, dy + (states.Height() - 4 - flag.height()) / 2});
                    int same = 0;
                    for (int y = 0; y < flag.height(); ++y)
                        for (int x = 0; x < flag.width(); ++x)
                            same += d.screen().PixelAt(origin.x + x, origin.y + y) ==
                                    ARGBToColor(flag.PixelARGB(x, y));
                    best = std::max(best, same);
                }
            EXPECT_GT(best, flag.width() * flag.height() * 3 / 4);
            d.SavePng(std::string("editor_state_list_") + opener + "_" +
                      std::to_string(width) + ".png");
            d.Click("BitBtn2");
        });
        d.Click(d.Get(main, opener));
    }
    d.Click(d.Get(main, "UiGlowButton7"));
    d.Pump();
    });
}

// The chosen row of `grid` as the screen paints it while the list has the focus: the one band
// of the list's rows filled in its selection colour, a row high, where the list places the row,
// with letters in its highlighted text colour in its `column`'s cell.
void ExpectChosenRowDrawnInSight(TestDriver& d, TReportGrid& grid, std::string_view column) {
    const int row = grid.SelectedRow();
    ASSERT_GE(row, 0);
    ASSERT_TRUE(grid.Focused());
    Screen& screen = d.screen();
    screen.Invalidate({0, 0, screen.Width(), screen.Height()});
    screen.Paint();
    const TColor fill = ColorToRGB(grid.SelectionColor);
    const TColor ink = ColorToRGB(grid.HighlightedTextColor);
    const Point origin = grid.ClientToScreen({0, 0});
    const std::vector<int> filled_lines = testing::BandLines(screen, grid, fill);
    ASSERT_FALSE(filled_lines.empty()) << "row " << row << " is chosen but not drawn in the list";
    EXPECT_EQ(filled_lines.back() - filled_lines.front() + 1, static_cast<int>(filled_lines.size()))
        << "more than one chosen band";
    const Rect cell = grid.GetCellRect(grid.Columns().ColumnByName(column)->GetIndex(), row);
    EXPECT_NEAR(filled_lines.front(), cell.top, 1);
    EXPECT_NEAR(static_cast<int>(filled_lines.size()), grid.RowSize(), 2);
    // Letters of the highlighted colour on the selection: each pixel a blend of the two, the
    // letters' cores near the letters' colour; letters of another colour leave pixels off the
    // line between the two.
    auto channel = [](TColor c, int i) { return static_cast<int>((c >> (8 * i)) & 0xFF); };
    int widest = 0;
    for (int i = 1; i < 3; ++i)
        if (std::abs(channel(ink, i) - channel(fill, i)) >
            std::abs(channel(ink, widest) - channel(fill, widest)))
            widest = i;
    int inked = 0, other = 0;
    for (int y = cell.top + 2; y < cell.bottom - 2; ++y)
        for (int x = cell.left + 2; x < cell.right - 2; ++x) {
            const TColor c = screen.PixelAt(origin.x + x, origin.y + y);
            const double t = double(channel(c, widest) - channel(fill, widest)) /
                             (channel(ink, widest) - channel(fill, widest));
            bool off = false;
            for (int i = 0; i < 3; ++i)
                off = off ||
                      std::abs(channel(c, i) -
                               (channel(fill, i) + t * (channel(ink, i) - channel(fill, i)))) > 24;
            inked += t > 0.8;
            other += off;
        }
    EXPECT_GT(inked, 15) << "no letters of the highlighted colour in the chosen row";
    EXPECT_EQ(other, 0) << "letters of another colour in the chosen row";
}

// `row` of `grid` lies wholly inside the list's body.
void ExpectRowInSight(TReportGrid& grid, int row) {
    const Rect body = grid.GetBodyRect();
    const Rect shown = grid.GetRowRect(row);
    EXPECT_GE(shown.top, body.top) << "row " << row << " above the list's sight";
    EXPECT_LE(shown.bottom, body.bottom) << "row " << row << " below the list's sight";
}

// The last player the squad list shows of a full squad far down the club list, whose name no
// earlier squad's player begins with: {club row, squad slot}, or {-1, 0}.
PlayerHit LastPlayerOfAFullSquad(TForm3& main) {
    const EditorDatabase& db = Editor().db;
    const std::vector<int> rows = main.ClubRows();
    for (int row = static_cast<int>(rows.size()) - 1; row > 40; --row) {
        const EditorClub& club = db.clubs()[rows[row]];
        if (db.ClubPlayerCount(rows[row]) != kClubSquadSlots) continue;
        // The squad list lists the players by position, each position in slot order.
        int last = 0;
        for (int position = 0; position <= 4; ++position)
            for (int slot = 1; slot <= kClubSquadSlots; ++slot)
                if (club.squad.position[slot - 1] == position) last = slot;
        PlayerSearch search;
        const PlayerHit hit = search.Find(db, rows, club.squad.player_names[last - 1].str());
        if (hit.row == row && hit.slot == last) return hit;
    }
    return {};
}

// A club found by "Procurar time", by the move window's "Procurar" and by "Jogadores
// duplicados" far down the sample database's list is scrolled into the list's sight, drawn
// chosen; so is the player "Procurar jogador" finds last in a full squad, in the squad list,
// with his club's row in the club list's sight; and so is a national team just added, wherever
// its country puts it in its list.
TEST(EditorMainWindow, AFoundClubIsScrolledIntoSightAndDrawnChosen) {
    OnTheEditorAtSizes(
        [](TestDriver& d, TForm3& main, int width) {
            TReportGrid& clubs = main.ClubList();
            ASSERT_GT(clubs.GetRowCount(), 700);
            const int last = clubs.GetRowCount() - 1;
            const std::string last_name = clubs.GetCellTextByVariant("clube", last);
            // Two clubs each list a player twice, the later one far down the list.
            const std::vector<int> rows = main.ClubRows();
            for (const int row : {120, last - 60}) {
                auto& names = Editor().db.clubs()[rows[row]].squad.player_names;
                names[1] = names[0];
            }
            const std::vector<DuplicatePlayer> duplicates = DuplicatePlayers(Editor().db, rows);
            ASSERT_FALSE(duplicates.empty());
            ASSERT_EQ(duplicates.back().row, last - 60);
            const struct {
                const char* what;
                std::function<void()> find;
                int row;
            } cases[] = {
                {"Procurar time",
                 [&] {
                     d.Click(d.Get(main, "Edit1"));
                     d.Type(last_name);
                     d.Click(d.Get(main, "btpt"));
                 },
                 last},
                {"Jogadores duplicados", [&] { d.Click(d.Get(main, "btdup")); },
                 duplicates.back().row},
            };
            for (const auto& c : cases) {
                SCOPED_TRACE(c.what);
                ASSERT_GT(c.row, 40);
                clubs.SetSelectedRow(0);
                c.find();
                d.Pump();
                EXPECT_EQ(clubs.SelectedRow(), c.row);
                ExpectChosenRowDrawnInSight(d, clubs, "clube");
                d.SavePng("editor_found_club_" + std::to_string(width) + "_" +
                          std::to_string(&c - cases) + ".png");
            }
            d.Then([&] {
                SCOPED_TRACE("Procurar (mover jogador)");
                TReportGrid& destinations = d.Get<TReportGrid>("grid1");
                d.Click("Edit1");
                d.Type(last_name);
                d.Click("SchemeButton3");
                d.Pump();
                EXPECT_EQ(destinations.SelectedRow(), destinations.GetRowCount() - 1);
                ExpectChosenRowDrawnInSight(d, destinations, "clube");
                d.SavePng("editor_found_club_move_" + std::to_string(width) + ".png");
                d.Click("SchemeButton2");
            });
            d.Click(d.Get(main, "UiGlowButton8"));

            {
                SCOPED_TRACE("Procurar jogador");
                const PlayerHit last_player = LastPlayerOfAFullSquad(main);
                ASSERT_GE(last_player.row, 0) << "no full squad far down the list";
                const int club = main.ClubRows()[last_player.row];
                const std::string name = Editor().db.ClubPlayer(club, last_player.slot).name;
                clubs.SetSelectedRow(0);
                ASSERT_GT(main.SquadList().LastFullRow(), 0);
                d.Get<Edit>("Edit2").SetText(name);
                d.Click(d.Get(main, "btpj"));
                d.Pump();
                EXPECT_EQ(clubs.SelectedRow(), last_player.row);
                ExpectRowInSight(clubs, last_player.row);
                TReportGrid& squad = main.SquadList();
                ASSERT_EQ(main.SelectedSlot(), last_player.slot);
                EXPECT_EQ(squad.SelectedRow(), squad.GetRowCount() - 1);
                ExpectChosenRowDrawnInSight(d, squad, "nome");
                d.SavePng("editor_found_player_" + std::to_string(width) + ".png");
            }

            {
                SCOPED_TRACE("Adicionar (seleções)");
                d.Click(d.Get(main, "xbt2"));
                TReportGrid& teams = main.NationalTeamList();
                int country = kFlagCountries - 1;
                while (country > 0 && Editor().db.IsListedNationalTeam(country)) --country;
                int row = 0;  // where its country puts it
                while (row < teams.GetRowCount() &&
                       std::stoi(teams.GetCellTextByVariant("idsel", row)) < country)
                    ++row;
                ASSERT_GT(row, teams.LastFullRow()) << "the team would be in sight anyway";
                d.Then([&] {
                    d.Get<ComboBox>("combo1").SetItemIndex(country);
                    d.Get<Edit>("Edit3").SetText("Técnico Novo");
                    d.Then([&] {
                        d.Get<ListBox>("list1").SetItemIndex(0);
                        dynamic_cast<Tform43&>(*d.screen().TopForm()).list1SelectItem();
                        d.Click("BitBtn1");
                    });
                    d.Click("image1");
                    d.Click("BitBtn1");
                });
                d.Click(d.Get(main, "bt1"));
                ASSERT_EQ(teams.GetCellTextByVariant("idsel", teams.SelectedRow()),
                          std::to_string(country));
                ExpectChosenRowDrawnInSight(d, teams, "selnome");
                d.SavePng("editor_added_national_team_" + std::to_string(width) + ".png");
            }
            d.Click(d.Get(main, "UiGlowButton7"));
            d.Pump();
        },
        {{800, 600}, {1366, 768}, {1920, 1080}});
}

// However the editor's main window closes, the player is back at the title window; a process
// left running with no window shown would be a program he can only kill.
TEST_F(EditorWindowsTest, ClosingTheEditorAnyWayLeadsBackToTheTitle) {
    const struct {
        const char* how;
        std::function<void(TestDriver&, TForm3&)> close;
    } cases[] = {
        {"Alt+F4", [](TestDriver& d, TForm3&) { d.Press(VK_F4, ssAlt); }},
        {"home button", [](TestDriver& d, TForm3& main) { d.Click(d.Get(main, "UiGlowButton7")); }},
        {"closed by the program", [](TestDriver&, TForm3& main) { main.Close(); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.how);
        TForm3& main = OpenEditor();
        c.close(d_, main);
        d_.Pump();
        bool editor_left = false;
        for (Form* f : d_.screen().Forms())
            editor_left = editor_left || (dynamic_cast<TForm3*>(f) && f->Visible());
        EXPECT_FALSE(editor_left);
        ASSERT_NE(Form1(), nullptr);
        EXPECT_TRUE(Form1()->Visible());
        EXPECT_FALSE(d_.screen().Terminated());
        Form1()->Close();
        d_.Pump();
    }
}

// An editor opened with no title window behind it ends the program when it closes.
TEST_F(EditorWindowsTest, ClosingAnEditorWithNoTitleEndsTheProgram) {
    TForm3& main = d_.screen().Create<TForm3>();
    main.Show();
    d_.Pump();
    d_.Press(VK_F4, ssAlt);
    d_.Pump();
    EXPECT_TRUE(d_.screen().Terminated());
}

// The squad list's pop-up menu holds the list's commands.
TEST_F(EditorWindowsTest, TheSquadListsMenuReachesItsCommands) {
    TForm3& main = OpenEditor();
    ASSERT_NE(main.SquadList().popup_menu, nullptr);
    std::vector<std::string> captions;
    for (const auto& item : main.SquadList().popup_menu->items.items)
        captions.push_back(item->caption);
    EXPECT_EQ(captions, (std::vector<std::string>{"Adicionar jogador", "Deletar Jogador", "-",
                                                  "Editar Jogador", "-",
                                                  "Transferir jogador"}));
    main.SquadList().SetSelectedRow(0);
    const int slot = main.SelectedSlot();
    main.SquadList().popup_menu->items.Find("DeletarJogador1")->on_click();
    EXPECT_EQ(d_.Text("Label13"), "15 jogadores");
    EXPECT_FALSE(IsNamedSlot(Editor().db.clubs()[0].squad.player_names[slot - 1]));
}

// A national team's players are no club's slots: on its page the move to another club is
// neither drawn nor in the squad list's menu; back on the clubs page it is both again.
TEST_F(EditorWindowsTest, TheMoveToAnotherClubIsTheClubsPagesOnly) {
    TForm3& main = OpenEditor();
    MenuItem& item = *main.SquadList().popup_menu->items.Find("Transferirjogador1");
    auto drawn = [this] {
        for (const DrawnText& t : testing::TextsOnScreen(d_.screen()))
            if (t.text == "Transferir") return true;
        return false;
    };
    for (const bool national : {true, false}) {
        SCOPED_TRACE(national ? "Seleções" : "Clubes");
        d_.Click(d_.Get(main, national ? "xbt2" : "xbt1"));
        d_.Pump();
        EXPECT_EQ(d_.Get(main, "UiGlowButton8").Showing(), !national);
        EXPECT_EQ(drawn(), !national);
        EXPECT_EQ(item.visible, !national);
        // The menu does not end on the separator before it.
        const auto& items = main.SquadList().popup_menu->items.items;
        const auto last = std::find_if(items.rbegin(), items.rend(),
                                       [](const auto& i) { return i->visible; });
        EXPECT_FALSE((*last)->IsSeparator());
    }
}

// A club file the system refuses to write: the starter click and the keys say why, and the
// list and the file keep what the file holds.
TEST_F(EditorWindowsTest, ARefusedWriteIsSaidAndUndoneOnScreen) {
    TForm3& main = OpenEditor();
    namespace fs = std::filesystem;
    const std::string path = folder_.Path("alfa.b14");
    const std::string before = ReadRegularFile(path, 1 << 20).bytes;
    fs::permissions(path, fs::perms::owner_read);
    TReportGrid& squad = main.SquadList();
    const int status_x = squad.Columns().ColumnByName("status")->Left() + 8;
    const std::string status = squad.GetCellTextByVariant("status", 2);
    const std::string starters = d_.Text("Label14");
    d_.AnswerModal(mrOk);
    d_.ClickAt(squad, {status_x, squad.GetRowTop(2) + 5});
    ASSERT_FALSE(d_.Messages().empty());
    EXPECT_NE(d_.Messages().back().find("somente leitura"), std::string::npos);
    EXPECT_EQ(squad.GetCellTextByVariant("status", 2), status);
    EXPECT_EQ(d_.Text("Label14"), starters);

    squad.SetFocus();
    squad.SetSelectedRow(2);
    const std::string age = squad.GetCellTextByVariant("idade", 2);
    const size_t said = d_.Messages().size();
    for (int key : {VK_F5, VK_F8}) {
        d_.AnswerModal(mrOk);
        d_.Press(key);
    }
    EXPECT_EQ(d_.Messages().size(), said + 2);
    EXPECT_EQ(squad.GetCellTextByVariant("idade", 2), age);
    EXPECT_EQ(squad.GetCellTextByVariant("gclado", 2), "D");
    main.ClubList().SetFocus();
    d_.AnswerModal(mrOk);
    d_.Press(VK_F7);  // a kit colour: refused too
    EXPECT_EQ(d_.Messages().size(), said + 3);
    EXPECT_EQ(Editor().db.clubs()[0].club.kit_colour, 0);
    EXPECT_EQ(ReadRegularFile(path, 1 << 20).bytes, before);
}

// The club list's keys: F5 .. F11 give the chosen club a kit colour, and every key writes the
// club chosen before the key moves the choice; F2 writes the last chosen club from either page.
TEST_F(EditorWindowsTest, EveryKeyOfTheClubListWritesTheClubChosenBeforeIt) {
    TForm3& main = OpenEditor();
    TReportGrid& clubs = main.ClubList();
    clubs.SetFocus();
    clubs.SetSelectedRow(0);
    const int first = Editor().current_club;
    const auto on_disk = [this](int club) {
        EditorDatabase reloaded;
        reloaded.Load(folder_.teams());
        return reloaded.clubs()[club].club;
    };
    for (int key = VK_F5; key <= VK_F11; ++key) {
        d_.Press(key);
        EXPECT_EQ(on_disk(first).kit_colour, key - VK_F5);
        EXPECT_EQ(Editor().current_club, first);
    }

    // A change held in memory only reaches the file with the next key, even one that moves on.
    Editor().db.clubs()[first].club.coach_name.set("Escrito");
    d_.Press(VK_DOWN);
    EXPECT_EQ(clubs.SelectedRow(), 1);
    const int second = Editor().current_club;
    EXPECT_NE(second, first);
    EXPECT_EQ(on_disk(first).coach_name.str(), "Escrito");

    Editor().db.clubs()[second].club.coach_name.set("Pelo F2");
    d_.Click(d_.Get(main, "xbt2"));
    d_.Press(VK_F2);
    EXPECT_EQ(on_disk(second).coach_name.str(), "Pelo F2");
}

TEST_F(EditorWindowsTest, AClubAddedWithACrestAndPlayersReachesTheNewGameSetup) {
    TForm3& main = OpenEditor();
    ASSERT_EQ(main.ClubList().GetRowCount(), 3);
    EXPECT_EQ(d_.Text("Label4"), "Alfa");
    EXPECT_EQ(d_.Text("Label13"), "16 jogadores");
    d_.SavePng("editor_main_window.png");

    d_.Then([this] {
        Fill("Edit1", "Sociedade Esportiva Jacarandá");
        Fill("Edit2", "Jacarandá");
        Fill("Edit3", "Dona Flor");
        Fill("Edit5", "Arena Jacarandá");
        Fill("Edit6", "12000");
        Fill("Edit4", "jacaranda");
        d_.Get<ComboBox>("estadocombo").SetItemIndex(24);
        d_.Then([this] {
            d_.Click("cor8");
            d_.Click("ok");
        });
        d_.Click("Shape1");
        d_.Then([this] {
            ListBox& list = d_.Get<ListBox>("list1");
            const auto& items = list.Items();
            const auto at = std::find(items.begin(), items.end(), "jacaranda.png");
            ASSERT_NE(at, items.end());
            list.SetItemIndex(static_cast<int>(at - items.begin()));
            dynamic_cast<Tform43&>(*d_.screen().TopForm()).list1SelectItem();
            d_.SavePng("editor_picture_picker.png");
            d_.Click("BitBtn1");
        });
        d_.Click("Image1");
        EXPECT_FALSE(d_.Get(*d_.screen().TopForm(), "Label11").Visible())
            << "the chosen crest takes the box";
        d_.SavePng("editor_new_club_window.png");
        d_.Click("BitBtn1");
    });
    d_.Click(d_.Get(main, "bt1"));
    ASSERT_EQ(main.ClubList().GetRowCount(), 4);
    EXPECT_EQ(main.ClubList().GetCellTextByVariant("clube", 0), "Jacarandá");
    EXPECT_EQ(d_.Text("Label4"), "Jacarandá");
    EXPECT_EQ(d_.Text("Label13"), "0 jogadores");

    AddPlayer(main, "Goleirão", 0, true);
    EXPECT_EQ(d_.Text("Label13"), "1 jogador");
    for (int i = 1; i <= 11; ++i) AddPlayer(main, "Jogador " + std::to_string(i), 1 + i % 4);
    EXPECT_EQ(d_.Text("Label13"), "12 jogadores");
    d_.SavePng("editor_main_window_new_club.png");

    const ClubFileScan scan = ScanClubFiles(folder_.teams());
    const auto club = std::find_if(scan.files.begin(), scan.files.end(), [](const ClubFile& f) {
        return f.real_name == "jacaranda.b14";
    });
    ASSERT_NE(club, scan.files.end()) << SkippedFilesNotice(scan);
    EXPECT_EQ(club->club.short_name.str(), "Jacarandá");
    EXPECT_EQ(club->club.picture_name.str(), "jacaranda");
    EXPECT_EQ(club->club.state, 24);
    EXPECT_EQ(club->club.back_colour, static_cast<std::int32_t>(ColorDialog::kBasicColors[8]));
    EXPECT_EQ(club->club.text_colour, static_cast<std::int32_t>(clBlack));
    EXPECT_EQ(CountPlayableSlots(club->squad).others, 11);
}

TEST_F(EditorWindowsTest, TheAddDialogRefusesAFaultAndAFullSquadIsSaidSo) {
    TForm3& main = OpenEditor();
    d_.Then([this] {
        Fill("Edit1", "Clube");
        Fill("Edit2", "Clube");
        Fill("Edit3", "Técnico");
        Fill("Edit5", "Estádio");
        Fill("Edit6", "500");
        Fill("Edit4", "clube");
        // A capacity out of range greys the button, with the reason under the fields.
        EXPECT_FALSE(d_.Get("BitBtn1").Enabled());
        EXPECT_EQ(d_.Text("Label16"), "Capacidade mínima: 1000, máxima: 119999;");
        d_.Click("BitBtn1");
        d_.Click("BitBtn2");
    });
    d_.Click(d_.Get(main, "bt1"));
    EXPECT_TRUE(d_.Messages().empty());
    EXPECT_EQ(main.ClubList().GetRowCount(), 3);

    for (int i = 0; i < 9; ++i) AddPlayer(main, "Reforço " + std::to_string(i), 2);
    EXPECT_EQ(d_.Text("Label13"), "25 jogadores");
    d_.AnswerModal(mrOk);
    d_.Click(d_.Get(main, "UiGlowButton3"));
    EXPECT_EQ(d_.Messages().back(), "Você já tem 25 jogadores no time");
}

// On the national-team page "Adicionar [F1]" stops at 25 players listed, with the club page's
// message, though the team's file has 28 slots: a drag from a club still calls up a 26th.
TEST_F(EditorWindowsTest, ANationalTeamOfTwentyFivePlayersTakesNoMoreFromTheAddDialog) {
    folder_.WriteNationalTeam("29.s11", EditorFolder::MakeNationalTeam(29, 24));
    TForm3& main = OpenEditor();
    d_.Click(d_.Get(main, "xbt2"));
    ASSERT_TRUE(main.national_mode());
    AddPlayer(main, "Vigésimo quinto", 3);
    EXPECT_EQ(d_.Text("Label13"), "25 jogadores");
    EXPECT_EQ(Editor().db.NationalPlayerCount(29), 25);
    d_.AnswerModal(mrOk);
    d_.Click(d_.Get(main, "UiGlowButton3"));
    ASSERT_FALSE(d_.Messages().empty());
    EXPECT_EQ(d_.Messages().back(), "Você já tem 25 jogadores no time");
    EXPECT_EQ(Editor().db.NationalPlayerCount(29), 25);

    d_.Click(d_.Get(main, "xbt1"));
    main.SquadList().SetSelectedRow(0);
    d_.DragTo(main.SquadList(), d_.Get(main, "xbt2"));
    EXPECT_EQ(Editor().db.NationalPlayerCount(29), 26);
}

// With no database loaded (no club chosen, no clubs at all) the club's windows open empty and
// change nothing; before, they read past the empty tables and crashed.
TEST_F(EditorWindowsTest, TheClubWindowsOpenEmptyWithNoDatabase) {
    Editor() = EditorSession{};
    auto& club = d_.screen().Create<TForm4>();
    EXPECT_EQ(dynamic_cast<Edit&>(d_.Get(club, "Edit1")).Text(), "");
    d_.Then([this] { d_.Click("BitBtn1"); });
    EXPECT_EQ(club.ShowModal(), mrCancel);

    auto& move = d_.screen().Create<TForm79>(std::vector<int>{0, 3}, 1);
    EXPECT_EQ(dynamic_cast<TReportGrid&>(d_.Get(move, "grid1")).GetRowCount(), 0);
    d_.Then([this] { d_.Click("SchemeButton2"); });
    EXPECT_EQ(move.ShowModal(), mrCancel);
    EXPECT_TRUE(Editor().db.clubs().empty());
}

// A stored level above 25 shows, and stays on an "Ok" that changes nothing, as the level the
// writer stores for it (10), not as 25.
TEST_F(EditorWindowsTest, TheEditDialogShowsALevelAbove25AsTheWriterStoresIt) {
    t_club_file_record club;
    t_squad_file_record squad;
    EditorFolder::MakeClub(club, squad, "Alto");
    club.level = 30;
    folder_.WriteClub("alfa.b14", club, squad);
    Editor().db.Load(folder_.teams());
    Editor().current_club = 0;
    auto& dialog = d_.screen().Create<TForm4>();
    EXPECT_EQ(dynamic_cast<ComboBox&>(d_.Get(dialog, "ComboBox1")).ItemIndex(), 10);
    d_.Then([this] { d_.Click("BitBtn1"); });
    EXPECT_EQ(dialog.ShowModal(), mrOk);
    dialog.Release();
    EditorDatabase reloaded;
    reloaded.Load(folder_.teams());
    EXPECT_EQ(reloaded.clubs()[0].club.level, 10);
}

TEST_F(EditorWindowsTest, EditingAClubAndAPlayerRewritesTheirFile) {
    TForm3& main = OpenEditor();
    d_.Then([this] {
        d_.Get<Edit>("Edit3").SetText("");  // an emptied box keeps the coach
        d_.Get<Edit>("Edit4").SetText("Novo Estádio");
        d_.Get<Edit>("Edit6").SetText("999");
        d_.SavePng("editor_edit_club_window.png");
        EXPECT_FALSE(d_.Get("BitBtn1").Enabled());
        EXPECT_EQ(d_.Text("Label16"), "Capacidade mínima: 1000, máxima: 119999;");
        d_.Click("BitBtn1");
        d_.Get<Edit>("Edit6").SetText("45000");
        EXPECT_EQ(d_.Text("Label16"), "");
        d_.Click("BitBtn1");
    });
    d_.Click(d_.Get(main, "UiGlowButton1"));
    EXPECT_TRUE(d_.Messages().empty());
    EXPECT_EQ(d_.Text("Label11"), "Novo Estádio");
    EXPECT_EQ(d_.Text("Label20"), "45000 lugares");
    EXPECT_EQ(d_.Text("Label6"), "Técnico Alfa");

    main.SquadList().SetSelectedRow(0);
    const int slot = main.SelectedSlot();
    d_.Then([this] {
        EXPECT_EQ(d_.Get<Edit>("Edit1").Text(), "Alfa 1");
        d_.Get<Edit>("Edit1").SetText("Paredão");
        d_.SavePng("editor_edit_player_window.png");
        d_.Click("BitBtn1");
    });
    d_.Click(d_.Get(main, "UiGlowButton4"));
    EXPECT_EQ(main.SquadList().GetCellTextByVariant("nome", 0), "Paredão");

    main.SquadList().SetFocus();
    main.SquadList().SetSelectedRow(0);
    d_.Press(VK_F5);
    d_.Press(VK_F8);
    EditorDatabase reloaded;
    reloaded.Load(folder_.teams());
    EXPECT_EQ(reloaded.clubs()[0].club.stadium.str(), "Novo Estádio");
    EXPECT_EQ(reloaded.clubs()[0].club.capacity, 45000);
    EXPECT_EQ(reloaded.ClubPlayer(0, slot).name, "Paredão");
    EXPECT_EQ(reloaded.ClubPlayer(0, slot).age, 26);
    EXPECT_EQ(reloaded.ClubPlayer(0, slot).side, 1);
}

// Typed by hand into the player's box, blanks before the name and a soft hyphen inside it take
// none of its 20 characters: the name keeps the 20 letters the file keeps of it.
TEST_F(EditorWindowsTest, BlanksBeforeAPlayersNameTakeNoneOfItsLetters) {
    TForm3& main = OpenEditor();
    main.SquadList().SetSelectedRow(0);
    const int slot = main.SelectedSlot();
    d_.Then([this] {
        d_.Get<Edit>("Edit1").SetText("");
        Fill("Edit1", "  Đorđe Čo\u00ADlić Conceição");
        d_.Click("BitBtn1");
    });
    d_.Click(d_.Get(main, "UiGlowButton4"));
    EXPECT_EQ(main.SquadList().GetCellTextByVariant("nome", 0), "Dorde Colic Conceiçã");
    EXPECT_EQ(Editor().db.ClubPlayer(0, slot).name, "Dorde Colic Conceiçã");
}

// Every file of the teams folder, by path, with its bytes.
std::map<std::string, std::string> FolderBytes(const std::string& teams) {
    std::map<std::string, std::string> files;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(teams))
        if (entry.is_regular_file())
            files[entry.path().string()] = ReadFile(entry.path().string()).value_or("");
    return files;
}

// Each name field of the editor's dialogs refuses a name the game's load would refuse once a
// new game takes it (blanks typed, or a control character that reached the field, which drops
// one typed or pasted) with the dialog's message for a name left out, and writes nothing.
TEST_F(EditorWindowsTest, EveryNameFieldRefusesANameTheGamesLoadRefusesAndWritesNothing) {
    TForm3& main = OpenEditor();
    const std::function<void()> new_club = [this] {
        Fill("Edit1", "Clube Novo");
        Fill("Edit2", "Novo");
        Fill("Edit3", "Técnico");
        Fill("Edit5", "Estádio");
        Fill("Edit6", "12000");
        Fill("Edit4", "novo");
    };
    const std::function<void()> new_national_team = [this] {
        d_.Get<ComboBox>("combo1").SetItemIndex(8);
    };
    const std::function<void()> nothing = [] {};
    const struct {
        const char* window;
        const char* opener;  // the main window's button
        bool national;       // on the national teams' page
        std::function<void()> fill;
        const char* edit;
        std::string missing;
        bool blanks_keep_the_name = false;  // a player's edit takes plain blanks as left alone
    } fields[] = {
        {"new club", "bt1", false, new_club, "Edit1", "Nome completo não informado"},
        {"new club", "bt1", false, new_club, "Edit2", "Nome abreviado não informado"},
        {"new club", "bt1", false, new_club, "Edit3", "Técnico não informado"},
        {"new club", "bt1", false, new_club, "Edit5", "Estádio não informado"},
        {"club", "UiGlowButton1", false, nothing, "Edit1", "Nome completo não informado"},
        {"club", "UiGlowButton1", false, nothing, "Edit2", "Nome abreviado não informado"},
        {"club", "UiGlowButton1", false, nothing, "Edit3", "Técnico não informado"},
        {"club", "UiGlowButton1", false, nothing, "Edit4", "Estádio não informado"},
        {"new player", "UiGlowButton3", false, nothing, "Edit1", "Nome do jogador em Branco"},
        {"player", "UiGlowButton4", false, nothing, "Edit1", "Nome do jogador em Branco", true},
        {"new national team", "bt1", true, new_national_team, "Edit3",
         "Nome do técnico não inserido"},
        {"national team", "UiGlowButton1", true, nothing, "Edit3", "Nome do técnico não inserido"},
        {"new national player", "UiGlowButton3", true, nothing, "Edit1",
         "Nome do jogador em Branco"},
        {"national player", "UiGlowButton4", true, nothing, "Edit1", "Nome do jogador em Branco",
         true},
    };
    const struct {
        bool typed;
        std::string text;
        std::string_view message;  // empty: the field's own words for a missing name
    } names[] = {
        {true, "   ", {}},
        {true, "\u00A0\u00A0", {}},
        {true, "\u00AD\u00AD", {}},
        {false, "Ana\tSilva", kNameControlCharactersMessage},
        {false, "\x01", kNameControlCharactersMessage},
        {false, "Ana\u0081", kNameControlCharactersMessage},
        {true, "Жора", kNameOutsideCodePageMessage},
    };
    const std::map<std::string, std::string> before = FolderBytes(folder_.teams());
    for (const auto& f : fields) {
        for (const auto& n : names) {
            if (f.blanks_keep_the_name && n.text == "   ") continue;
            SCOPED_TRACE(std::string(f.window) + " " + f.edit + " '" + n.text + "'");
            d_.Click(d_.Get(main, f.national ? "xbt2" : "xbt1"));
            if (std::string_view(f.opener) == "UiGlowButton4") main.SquadList().SetSelectedRow(0);
            d_.Then([&] {
                f.fill();
                Edit& edit = d_.Get<Edit>(f.edit);
                edit.SetText("");
                if (n.typed)
                    Fill(f.edit, n.text);
                else
                    edit.SetText(n.text);
                ASSERT_EQ(edit.Text(), n.text);
                d_.AnswerModal(mrOk);
                d_.Click("BitBtn1");
                ASSERT_FALSE(d_.Messages().empty());
                EXPECT_EQ(d_.Messages().back(),
                          n.message.empty() ? f.missing : std::string(n.message));
                edit.ParentForm()->SetModalResult(mrCancel);
            });
            d_.Click(d_.Get(main, f.opener));
        }
    }
    EXPECT_TRUE(FolderBytes(folder_.teams()) == before) << "a refused name wrote a file";
}

TEST_F(EditorWindowsTest, APlayerMovesToAnotherClubAndADragCallsHimUp) {
    TForm3& main = OpenEditor();
    main.SquadList().SetSelectedRow(0);
    const int slot = main.SelectedSlot();
    const std::string name = Editor().db.ClubPlayer(0, slot).name;
    d_.Then([this, name] {
        EXPECT_EQ(d_.Text("Label2"), "Transferir " + name + " para:");
        EXPECT_FALSE(d_.Get("SchemeButton1").Enabled());
        d_.Click("Edit1");
        d_.Type("gam");
        d_.Click("SchemeButton3");
        EXPECT_EQ(d_.Text("Label3"), "Gama");
        d_.SavePng("editor_move_player_window.png");
        d_.Click("SchemeButton1");
    });
    d_.Click(d_.Get(main, "UiGlowButton8"));
    EXPECT_EQ(d_.Text("Label13"), "15 jogadores");
    EditorDatabase reloaded;
    reloaded.Load(folder_.teams());
    EXPECT_EQ(reloaded.ClubPlayerCount(2), 17);
    EXPECT_EQ(reloaded.ClubPlayer(2, 17).name, name);

    // A drag of a squad row onto "Seleções" calls up the player pressed on, for Brasil.
    d_.DragTo(main.SquadList(), d_.Get(main, "xbt2"));
    const std::string called = Editor().db.ClubPlayer(0, main.SelectedSlot()).name;
    EXPECT_EQ(Editor().db.NationalPlayerCount(29), 19);
    EXPECT_EQ(Editor().db.NationalPlayer(29, 19).name, called);
    EXPECT_EQ(Editor().db.national_team(29).starter[18], 0);
}

// The move window as designed: 515 x 361 at the design size, its three buttons scheme buttons in
// green drawn with a gradient; its search takes a name as typed, case aside, so a name typed
// without its accent finds no club.
TEST_F(EditorWindowsTest, TheMoveWindowHasItsDesignAndSearchesNamesAsWritten) {
    folder_.WriteClub("vitoria.b14", "Vitória da Conquista");
    TForm3& main = OpenEditor();
    main.SquadList().SetSelectedRow(0);
    d_.Then([this] {
        Form& window = *d_.screen().TopForm();
        EXPECT_EQ(window.ClientWidth(), ScaledToScreen(515));
        EXPECT_EQ(window.ClientHeight(), ScaledToScreen(361));
        for (const char* name : {"SchemeButton1", "SchemeButton2", "SchemeButton3"}) {
            SCOPED_TRACE(name);
            auto* button = dynamic_cast<TSchemeButton*>(&d_.Get(name));
            ASSERT_NE(button, nullptr) << "a plain button";
            EXPECT_EQ(button->ColorScheme(), csNeoGrass);
            EXPECT_TRUE(button->Gradient());
            EXPECT_TRUE(testing::ScreenRect(*button).bottom <= testing::ScreenRect(window).bottom);
            if (!button->Enabled()) continue;
            // The face runs from one colour at its top to another at its foot.
            d_.screen().Paint();
            const Rect face = testing::ScreenRect(*button);
            const int x = face.left + 4;
            EXPECT_NE(d_.screen().PixelAt(x, face.top + 3),
                      d_.screen().PixelAt(x, face.bottom - 4));
        }
        TReportGrid& clubs = d_.Get<TReportGrid>("grid1");
        const int vitoria = clubs.GetRowCount() - 1;
        ASSERT_EQ(clubs.GetCellTextByVariant("clube", vitoria), "Vitória da Conquista");
        const struct {
            const char* typed;
            bool found;
        } cases[] = {{"Vitoria da", false}, {"vitória da", true}, {"VITÓRIA", true}, {"vit", true}};
        for (const auto& c : cases) {
            SCOPED_TRACE(c.typed);
            clubs.SetSelectedRow(0);
            d_.Get<Edit>("Edit1").SetText(c.typed);
            d_.Click("SchemeButton3");
            EXPECT_EQ(clubs.SelectedRow(), c.found ? vitoria : 0);
        }
        d_.SavePng("editor_move_player_design.png");
        d_.Click("SchemeButton2");
    });
    d_.Click(d_.Get(main, "UiGlowButton8"));
}

TEST_F(EditorWindowsTest, ANationalTeamIsAddedWithItsSymbolAndEdited) {
    Picture symbol(40, 40);
    for (int y = 0; y < 40; ++y)
        for (int x = 0; x < 40; ++x) symbol.SetPixelARGB(x, y, y < 20 ? 0xFF00A000 : 0xFFFFD000);
    ASSERT_TRUE(symbol.SaveToPng(folder_.Path("selecoes/simbolo.png")));
    TForm3& main = OpenEditor();
    d_.Click(d_.Get(main, "xbt2"));
    d_.Then([this] {
        d_.Get<ComboBox>("combo1").SetItemIndex(29);
        d_.Get<Edit>("Edit3").SetText("Outro");
        d_.AnswerModal(mrOk);
        d_.Click("BitBtn1");
        d_.Get<ComboBox>("combo1").SetItemIndex(30);
        d_.Then([this] {
            d_.Get<ListBox>("list1").SetItemIndex(0);
            dynamic_cast<Tform43&>(*d_.screen().TopForm()).list1SelectItem();
            d_.Click("BitBtn1");
        });
        d_.Click("image1");
        d_.SavePng("editor_national_team_window.png");
        d_.Click("BitBtn1");
    });
    d_.Click(d_.Get(main, "bt1"));
    EXPECT_EQ(d_.Messages().back(),
              "Esta seleção já existe, você pode edita-la clicando em editar");
    ASSERT_EQ(main.NationalTeamList().GetRowCount(), 2);
    EXPECT_EQ(d_.Text("Label4"), CountryText(30));
    EXPECT_EQ(Editor().db.national_team(30).picture_name.str(), "simbolo");

    d_.Then([this] {
        EXPECT_FALSE(d_.Get("combo1").Enabled());
        d_.Get<ComboBox>("ComboBox1").SetItemIndex(21);
        d_.Click("BitBtn1");
    });
    d_.Click(d_.Get(main, "UiGlowButton1"));
    EditorDatabase reloaded;
    reloaded.Load(folder_.teams());
    EXPECT_EQ(reloaded.national_team(30).level, 22);
    EXPECT_EQ(reloaded.national_team(30).coach_name.str(), "Outro");
}

// Two files of Brazil's national team (a copy under a later name): the editor opens the one the
// game plays, names the copy as the game's setup does, and a new game plays the edit.
TEST_F(EditorWindowsTest, ANationalTeamIsEditedInTheFileTheGamePlaysAndTheCopyIsNamed) {
    for (int i = 1; i <= 20; ++i) folder_.WriteClub("clube" + std::to_string(i) + ".b14", "Clube");
    std::filesystem::copy_file(folder_.Path("selecoes/29.s11"),
                               folder_.Path("selecoes/zz_copia.s11"));
    TForm3& main = OpenEditor(true);
    ASSERT_FALSE(d_.Messages().empty());
    EXPECT_EQ(d_.Messages().back(),
              "Arquivos com problemas:\nteams\\selecoes\\zz_copia.s11: seleção repetida: Brasil "
              "já vem de 29.s11");
    d_.Click(d_.Get(main, "xbt2"));
    ASSERT_EQ(main.NationalTeamList().GetRowCount(), 1);
    d_.Then([this] {
        d_.Get<Edit>("Edit3").SetText("Técnico Editado");
        d_.Get<ComboBox>("ComboBox1").SetItemIndex(21);
        d_.Click("BitBtn1");
    });
    d_.Click(d_.Get(main, "UiGlowButton1"));
    const auto copy = ReadNationalTeamFile(folder_.Path("selecoes"), "zz_copia.s11");
    ASSERT_TRUE(copy);
    EXPECT_EQ(copy->record.coach_name.str(), "Técnico 29") << "the copy is left as it was";

    HeadlessSetup setup;
    setup.teams_folder = folder_.teams();
    HeadlessGame game;
    ASSERT_EQ(game.StartNewGame(setup), "");
    const auto& list = Game().national_team_list;
    const auto brazil = std::find_if(
        list.begin(), list.end(), [](const auto& entry) { return entry.country == kHomeCountry; });
    ASSERT_NE(brazil, list.end());
    EXPECT_EQ(brazil->coach_name.str(), "Técnico Editado");
    EXPECT_EQ(brazil->level, 22);
}

TEST_F(EditorWindowsTest, TheCountryHeaderSortsByCountryAndLevelAndLeavesNoClubChosen) {
    TForm3& main = OpenEditor();
    ClubChanges lower;
    lower.level = 5;
    ASSERT_EQ(Editor().db.EditClub(0, lower), "");
    // Sorted by name first: the country order then takes the name column's arrow away.
    TGrCustomColumn& names = *main.ClubList().Columns().ColumnByName("clube");
    d_.ClickAt(main.ClubList(), {names.Left() + 10, 8});
    ASSERT_TRUE(names.Sorted());
    const int x = main.ClubList().Columns().ColumnByName("paisnome")->Left() + 10;
    d_.ClickAt(main.ClubList(), {x, 8});
    EXPECT_EQ(main.ClubList().SortedColumn(), nullptr);
    EXPECT_FALSE(names.Sorted());
    ASSERT_EQ(main.ClubList().GetRowCount(), 3);
    EXPECT_EQ(main.ClubList().GetCellTextByVariant("clube", 0), "Beta");
    EXPECT_EQ(main.ClubList().GetCellTextByVariant("clube", 2), "Alfa");
    EXPECT_LT(main.ClubList().SelectedRow(), 0);
    const size_t forms = d_.screen().Forms().size();
    d_.Click(d_.Get(main, "UiGlowButton1"));  // no club chosen: nothing opens
    EXPECT_EQ(d_.screen().Forms().size(), forms);
    EXPECT_EQ(d_.Text("Label4"), "Alfa");
}

TEST_F(EditorWindowsTest, ACrestThatCannotBeLoadedKeepsThePickerOpenAndTheOldName) {
    folder_.WriteBytes("escudos/quebrado.png", "not a picture");
    TForm3& main = OpenEditor();
    d_.Then([this] {
        ListBox& list = d_.Get<ListBox>("list1");
        const auto& items = list.Items();
        list.SetItemIndex(static_cast<int>(std::find(items.begin(), items.end(), "quebrado.png") -
                                           items.begin()));
        auto& picker = dynamic_cast<Tform43&>(*d_.screen().TopForm());
        picker.list1SelectItem();
        d_.AnswerModal(mrOk);
        d_.Click("BitBtn1");
        EXPECT_EQ(d_.screen().TopForm(), &picker) << "the picker stays open for another choice";
        EXPECT_EQ(picker.List().Count(), 3) << "filled once, when it opened";
        d_.Click("BitBtn2");
    });
    d_.Click(d_.Get(main, "Image1"));
    EXPECT_EQ(d_.Messages().back(), "Não foi possível carregar o escudo quebrado.png");
    EditorDatabase reloaded;
    reloaded.Load(folder_.teams());
    EXPECT_EQ(reloaded.clubs()[0].club.picture_name.str(), "Alfa");
}

TEST_F(EditorWindowsTest, TheNationalTeamPageListsTheTeamsAndTheirSquads) {
    TForm3& main = OpenEditor();
    d_.Click(d_.Get(main, "xbt2"));
    EXPECT_TRUE(main.national_mode());
    ASSERT_EQ(main.NationalTeamList().GetRowCount(), 1);
    EXPECT_EQ(d_.Text("Label4"), "Brasil");
    EXPECT_EQ(d_.Text("Label13"), "18 jogadores");
    d_.SavePng("editor_main_window_national_teams.png");
    d_.Click(d_.Get(main, "xbt1"));
    EXPECT_EQ(d_.Text("Label4"), "Alfa");
}

// Under the squad list the count of starters follows the squad list's own starter mark: the mark
// drawn whole, the count's letters on its line and to its right, at every size.
TEST(EditorMainWindow, TheStartersCountFollowsTheStarterMark) {
    OnTheEditorAtSizes(
        [](TestDriver& d, TForm3& main, int) {
            const auto& image = dynamic_cast<Image&>(d.Get(main, "Image4"));
            ASSERT_TRUE(image.Showing());
            EXPECT_EQ(image.hint, "Titulares");
            const Picture& mark = TForm3::ImageList1().Get(1);
            const Rect at = image.DestRect();
            const Point origin = image.ClientToScreen({at.left, at.top});
            int opaque = 0, same = 0;
            for (int y = 0; y < mark.height(); ++y)
                for (int x = 0; x < mark.width(); ++x) {
                    if (ARGBAlpha(mark.PixelARGB(x, y)) != 255) continue;
                    ++opaque;
                    same += d.screen().PixelAt(origin.x + x, origin.y + y) ==
                            ARGBToColor(mark.PixelARGB(x, y));
                }
            ASSERT_GT(opaque, 0);
            EXPECT_EQ(same, opaque);

            const std::string count = d.Text("Label14");
            ASSERT_FALSE(count.empty());
            const Point label = d.Get(main, "Label14").ClientToScreen({0, 0});
            int found = 0;
            for (const DrawnText& t : TextsDrawnAnew(d)) {
                if (t.text != count || t.top < label.y - 2 ||
                    t.top > label.y + d.Get(main, "Label14").Height())
                    continue;
                ++found;
                EXPECT_GE(t.left, origin.x + mark.width());
                const int middle = t.top + t.height / 2;
                EXPECT_GE(middle, origin.y);
                EXPECT_LE(middle, origin.y + mark.height());
            }
            EXPECT_EQ(found, 1);
        },
        {std::begin(testing::kScreenSizes), std::end(testing::kScreenSizes)});
}

// The header of a club or a national team is painted in its colours: its texts read at 3 to 1
// on it in the colours of every team of the sample game, by the header's own choice of colours
// (black on the dark blue of "África do Sul" did not).
TEST_F(EditorWindowsTest, TheHeaderReadsInTheColoursOfEveryTeam) {
    const auto& pairs = testing::SampleTeamColourPairs(KORVANEL_SAMPLE_TEAMS);
    ASSERT_GT(pairs.size(), 10u);
    SetGameFolder(folder_.root());
    TForm3& main = OpenEditor();
    for (const bool national : {false, true}) {
        SCOPED_TRACE(national ? "seleção" : "clube");
        if (national) d_.Click(d_.Get(main, "xbt2"));
        std::vector<std::string> faults;
        for (const auto& [back, text] : pairs) {
            if (national) {
                t_national_team_file_record& n = Editor().db.national_team(29);
                n.back_colour = static_cast<std::int32_t>(back);
                n.text_colour = static_cast<std::int32_t>(text);
                main.ListNationalTeam(29);
            } else {
                t_club_file_record& c = Editor().db.clubs()[0].club;
                c.back_colour = static_cast<std::int32_t>(back);
                c.text_colour = static_cast<std::int32_t>(text);
                main.ListClub(0);
            }
            Control& header = d_.Get(main, "Panel1");
            ForEachControl(header, [](Control& c) { c.SetRingsUnreadableText(false); });
            for (const std::string& f : LowContrastTexts(d_.screen(), main))
                if (f.rfind("Label", 0) == 0 || f.rfind("Panel1", 0) == 0) faults.push_back(f);
        }
        EXPECT_TRUE(faults.empty()) << faults.size() << "\n" << ::testing::PrintToString(faults);
    }
}

// The new club's crest place is framed, with its invitation written inside the frame on two
// lines at every size (on one line it ran into the window's edge at 1024x768 and 1366x768).
TEST(EditorNewClubWindow, TheCrestPlaceIsFramedWithItsTextInside) {
    for (const auto& [width, height] : testing::kScreenSizes) {
        SCOPED_TRACE(std::to_string(width) + "x" + std::to_string(height));
        SetScreenSize({width, height});
        TestDriver d(width, height);
        TForm7& form = d.screen().Create<TForm7>();
        form.Show();
        d.Pump();
        const Control& frame = d.Get(form, "Shape3");
        const Control& crest = d.Get(form, "Image1");
        ASSERT_TRUE(frame.Visible());
        const Point f = frame.ClientToScreen({0, 0});
        const Rect framed{f.x, f.y, f.x + frame.Width(), f.y + frame.Height()};
        const Point c = crest.ClientToScreen({0, 0});
        EXPECT_TRUE(framed.contains({c.x, c.y}) &&
                    framed.contains({c.x + crest.Width() - 1, c.y + crest.Height() - 1}));
        const std::vector<DrawnText> texts = TextsDrawnAnew(d);
        std::set<int> lines;
        for (const DrawnText& t : texts) {
            if (t.text.find("Clique") == std::string::npos &&
                t.text.find("selecionar") == std::string::npos)
                continue;
            lines.insert(t.top);
            EXPECT_GE(t.left, framed.left) << t.text;
            EXPECT_LE(t.left + t.width, framed.right) << t.text;
            EXPECT_GE(t.top, framed.top) << t.text;
            EXPECT_LE(t.top + t.height, framed.bottom) << t.text;
        }
        EXPECT_EQ(lines.size(), 2u);
        form.Release();
        d.Pump();
    }
    SetScreenSize({800, 600});
}

}  // namespace
}  // namespace kv
