// The state champions window.

#include <gtest/gtest.h>

#include "core/game_data.h"
#include "core/screen_size.h"
#include "game/state_finals.h"
#include "platform/gfx/text_layout.h"
#include "screens/career/state_champions_window.h"
#include "screens/routes/game_event_windows.h"
#include "screens/start/program_pictures.h"
#include "screens/start/window_layout.h"
#include "tests/screens/sample_game_world.h"
#include "ui/grid/report_grid.h"

namespace kv {
namespace {

using StateChampionsWindowTest = test::SampleGameTest;

// The table is built by hand with two rows and shown through the game's event route. The grid must
// end up with one row, so the window itself drops the row whose champion and runner-up are -1.
TEST_F(StateChampionsWindowTest, ListsEveryStateWithKnownFinalistsAndSkipsTheOthers) {
    GameData& data = Game();
    const int a = ComputerClub(0), b = ComputerClub(1);
    StateChampionsTable table;
    table.title = "Campeões Estaduais 2014";
    table.rows.push_back({.state = 25,
                          .code = "SP",
                          .champion = a,
                          .runner_up = b,
                          .top_scorer = "Leandro Almeida (AA Araraquara) - 12 gols"});
    // The final of this state never had its finalists.
    table.rows.push_back(
        {.state = 18, .code = "RJ", .champion = -1, .runner_up = -1, .top_scorer = ""});
    // Queued to run while the modal window is up. ShowGameEventWindow below returns only after
    // SchemeButton2 closes the window.
    driver_->Then([&] {
        EXPECT_EQ(driver_->Text("Label1"), "Campeões Estaduais 2014");
        auto& grid = driver_->Get<TReportGrid>("gcamp");
        ASSERT_EQ(grid.GetRowCount(), 1);
        EXPECT_EQ(grid.GetCellTextByVariant("estado", 0), "SP");
        // The state's own flag, drawn by the game, heads the row.
        EXPECT_EQ(grid.GetCellByVariant("bandeira", 0).ObjectReference, &StateFlagPicture(25));
        EXPECT_FALSE(StateFlagPicture(25).empty());
        // One pixel, at (12, 8), differs between the flags of states 25 and 18. A set that gave
        // every state the same picture fails here.
        EXPECT_NE(StateFlagPicture(25).PixelARGB(12, 8), StateFlagPicture(18).PixelARGB(12, 8))
            << "two states, two flags";
        EXPECT_EQ(grid.GetCellTextByVariant("campeao", 0), data.teams[a].name.str());
        EXPECT_EQ(grid.GetCellTextByVariant("vice", 0), data.teams[b].name.str());
        driver_->SavePng("state_champions_window.png");
        // The top scorer's line fits its column whole.
        TGrCustomColumn* scorer = grid.GetColumnByName("artilheiro");
        ASSERT_NE(scorer, nullptr);
        const int shown = scorer->Width();
        // The column is best-fitted to its content. A width no larger than the one shown means the
        // scorer's line already fitted whole.
        grid.BestFitColumn(grid.Columns().IndexOf(scorer), 1, false);
        EXPECT_LE(scorer->Width(), shown);
        driver_->Click("SchemeButton2");
    });
    // The request holds the table by pointer. The local table outlives the call, which returns
    // false when the window is closed by SchemeButton2.
    WindowRequest request(GameWindow::kStateChampions);
    request.champions = &table;
    EXPECT_FALSE(ShowGameEventWindow(request));
}

// On every screen the clubs' columns show the longest club name of the game whole, with room
// to spare before the next column, and the top scorer's column is not squeezed below its own.
TEST_F(StateChampionsWindowTest, TheClubColumnsGiveTheLongestNameRoomOnEveryScreen) {
    const GameData& data = Game();
    // Longest by byte count of the stored name; a tie keeps the earlier club. On screen the width
    // is measured separately, with the grid's font.
    int longest = ComputerClub(0);
    for (int t = 0; t < static_cast<int>(data.teams.size()); ++t)
        if (data.teams[t].name.str().size() > data.teams[longest].name.str().size()) longest = t;
    StateChampionsTable table;
    table.title = "Campeões Estaduais 2014";
    // 27 rows, states 0 to 26. Odd states put `longest` as champion and even ones as runner-up, so
    // both club columns must hold it.
    for (int state = 0; state < 27; ++state)
        table.rows.push_back({.state = state,
                              .code = "",
                              .champion = state % 2 ? longest : ComputerClub(1),
                              .runner_up = state % 2 ? ComputerClub(1) : longest,
                              .top_scorer = "Leandro Almeida (AA Araraquara) - 12 gols"});
    struct Size {
        int width, height;
    };
    for (const Size size : {Size{800, 600}, Size{1024, 768}, Size{1280, 800}}) {
        SCOPED_TRACE(std::to_string(size.width) + "x" + std::to_string(size.height));
        // Set before the form is created, so the form lays out for this size.
        SetScreenSize({size.width, size.height});
        TForm66& form = driver_->screen().Create<TForm66>(table);
        form.Show();
        driver_->Pump();
        auto& grid = driver_->Get<TReportGrid>("gcamp");
        const int name = MeasureTextWidth(grid.font(), data.teams[longest].name.str());
        for (const char* club : {"campeao", "vice"}) {
            const TGrCustomColumn* column = grid.GetColumnByName(club);
            ASSERT_NE(column, nullptr);
            // Each club column must exceed the measured name by at least ScaledToScreen(8) pixels.
            EXPECT_GE(column->Width() - name, ScaledToScreen(8)) << club;
        }
        const TGrCustomColumn* scorer = grid.GetColumnByName("artilheiro");
        ASSERT_NE(scorer, nullptr);
        // The scorer's column must hold its text plus ScaledToScreen(4) pixels.
        EXPECT_GE(scorer->Width(),
                  MeasureTextWidth(grid.font(), table.rows[0].top_scorer) + ScaledToScreen(4));
        if (size.width == 1024) driver_->SavePng("state_champions_1024.png");
        // Released and pumped before the next size creates a new form on the same driver.
        form.Release();
        driver_->Pump();
    }
    // Later tests expect the 800x600 default.
    SetScreenSize({800, 600});
}

// The closing itself leaves out a state whose finalists are not known.
TEST_F(StateChampionsWindowTest, ClosingSkipsAStateWithoutFinalists) {
    GameData& data = Game();
    // Every league is switched off first, so only the two set below can reach the table.
    for (t_state_league& league : data.state_leagues) league.active = 0;
    t_state_league& known = data.state_leagues[25];
    known.active = 1;
    known.finalist_a = ComputerClub(0);
    known.finalist_b = ComputerClub(1);
    // Only finalist_a's first-leg goals are set, to 2, and the test expects finalist_a as
    // champion.
    known.final_goals_a1 = 2;
    t_state_league& unknown = data.state_leagues[18];
    unknown.active = 1;
    unknown.finalist_a = -1;
    unknown.finalist_b = -1;
    // State 18 is active but has -1 for both finalists, so the closing must leave it out and
    // return state 25 alone.
    const StateChampionsTable table = CloseStateChampionships(data);
    ASSERT_EQ(table.rows.size(), 1u);
    EXPECT_EQ(table.rows[0].state, 25);
    EXPECT_EQ(table.rows[0].champion, ComputerClub(0));
}

}  // namespace
}  // namespace kv
