// One look per kind of list, on every window that shows lists and at the smallest and the
// commonest wide screen: the game's flat combo boxes (the line-up's tactics and the fixtures'
// selectors) draw dark green with a yellow underline, every other list the desktop's classic
// box, whichever window it stands on.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "core/game_data.h"
#include "core/picture_paths.h"
#include "game/headless_game.h"
#include "platform/window/combo_box.h"
#include "platform/window/layout_builder.h"
#include "platform/window/screen.h"
#include "platform/window/test_driver.h"
#include "screens/career/best_ratings_window.h"
#include "screens/career/club_fixtures_window.h"
#include "screens/career/club_ranking_window.h"
#include "screens/career/coach_ranking_window.h"
#include "screens/career/head_to_head_window.h"
#include "screens/career/roll_of_honour_window.h"
#include "screens/career/top_scorers_window.h"
#include "screens/club/lineup_window.h"
#include "screens/club/player_search_window.h"
#include "screens/club/transfer_list_window.h"
#include "screens/main/fixtures_window.h"
#include "screens/newgame/new_game_setup_window.h"
#include "screens/start/game_pictures.h"
#include "screens/start/program_pictures.h"
#include "tests/screens/flat_combo_look.h"
#include "ui/controls/ui_combo_box.h"

namespace kv {
namespace {

// Every combo box shown in the control's tree.
void ShownCombos(Control& holder, std::vector<ComboBox*>& out) {
    // Walks the tree depth first. A hidden child is skipped before the recursive call, so its
    // whole subtree is skipped with it and a combo inside a hidden panel is never collected. A
    // shown combo is pushed before its own children are searched.
    for (const auto& child : holder.Children()) {
        if (!child->Visible()) continue;
        if (auto* combo = dynamic_cast<ComboBox*>(child.get())) out.push_back(combo);
        ShownCombos(*child, out);
    }
}

// Each shown combo is sorted by its dynamic type: a TUiComboBox must pass the flat game check, and
// any other ComboBox the classic one. Both counts must be above zero at each screen size, so the
// test also fails if either look is never checked.
TEST(ListLooks, EachKindOfListLooksTheSameOnEveryWindowAndScreen) {
    HeadlessSetup setup;
    setup.teams_folder = KORVANEL_SAMPLE_TEAMS;
    setup.seed = 35;
    setup.countries = {29, 3};
    setup.state_championships = true;
    setup.league_format = kDivisionsOf20;
    HeadlessGame game;
    // One game, started once, serves every window at both sizes. StartNewGame returns an empty
    // string when it succeeds, so any error text stops the test here.
    ASSERT_EQ(game.StartNewGame(setup), "");
    // The folder is set before the flag and background pictures are loaded. It is cleared again,
    // with the game, at the end of the test.
    SetGameFolder(std::filesystem::path(KORVANEL_SAMPLE_TEAMS).parent_path().string());
    LoadFlagPictures(ProgramPicture("bandeira"));
    LoadBackgroundBitmap();
    const GameData& data = Game();
    const int club = data.game_state.user_club;
    // Any club but the user's: club 1 when the user's club is 0, otherwise club 0. It is the
    // second club for Form15 and the club Form87 is built on.
    const int other = club == 0 ? 1 : 0;

    using Make = std::function<Form&(Screen&)>;
    // Each entry pairs a trace name with a factory. Some factories capture `club` and `other` by
    // reference; both outlive every call because the array and the loop share this function's
    // scope.
    const std::pair<const char*, Make> windows[] = {
        {"Form9", [](Screen& s) -> Form& { return s.Create<TForm9>(); }},
        {"Form15", [&](Screen& s) -> Form& { return s.Create<TForm15>(club, other); }},
        {"Form18", [&](Screen& s) -> Form& { return s.Create<TForm18>(club); }},
        {"Form20", [](Screen& s) -> Form& { return s.Create<TForm20>(); }},
        {"Form27", [](Screen& s) -> Form& { return s.Create<TForm27>(); }},
        {"Form29", [](Screen& s) -> Form& { return s.Create<TForm29>(); }},
        {"Form47", [](Screen& s) -> Form& { return s.Create<TForm47>(-1); }},
        {"Form58",
         [](Screen& s) -> Form& { return s.Create<TForm58>(TransferListMode::kAllTransfers, -1); }},
        {"Form63", [](Screen& s) -> Form& { return s.Create<TForm63>(); }},
        {"Form71", [](Screen& s) -> Form& { return s.Create<TForm71>(); }},
        {"Form83", [](Screen& s) -> Form& { return s.Create<TForm83>(); }},
        // The line-up with a formation chosen: its tactics list shows an item.
        {"Form87",
         [&](Screen& s) -> Form& {
             // The item is chosen before make returns, so it is already in place when the loop
             // shows the form and pumps.
             auto& form = s.Create<TForm87>(false, other);
             ControlNamed<ComboBox>(form, "combtat").SetItemIndex(0);
             return form;
         }},
    };
    for (const auto& [width, height] : {std::pair{800, 600}, std::pair{1920, 1080}}) {
        SCOPED_TRACE(std::to_string(width) + "x" + std::to_string(height));
        // Reset for each screen size, so each size on its own must show both kinds.
        int flat = 0, classic = 0;
        for (const auto& [name, make] : windows) {
            SCOPED_TRACE(name);
            // A fresh driver and screen for each window, so no window's drawing is left under the
            // next.
            TestDriver driver(width, height);
            Form& form = make(driver.screen());
            form.Show();
            driver.Pump();
            std::vector<ComboBox*> combos;
            ShownCombos(form, combos);
            // Every listed window must show at least one combo; a window whose combos are all
            // hidden fails here.
            EXPECT_FALSE(combos.empty());
            for (ComboBox* combo : combos) {
                if (dynamic_cast<TUiComboBox*>(combo)) {
                    testing::ExpectFlatGameCombo(*combo);
                    ++flat;
                } else {
                    testing::ExpectClassicCombo(*combo);
                    ++classic;
                }
            }
            // The picture is named after the window and the width, for example
            // "list_looks_Form9_800.png".
            driver.SavePng("list_looks_" + std::string(name) + "_" + std::to_string(width) +
                           ".png");
            // Released and pumped while the driver that owns its screen is still alive.
            form.Release();
            driver.Pump();
        }
        EXPECT_GT(flat, 0);
        EXPECT_GT(classic, 0);
    }
    // Global folder and game put back, so later tests do not start on this game.
    SetGameFolder("");
    Game().Reset();
}

}  // namespace
}  // namespace kv
