// The coach ranking opened from the main window's coach label on a new game: the club's new
// coach, with no points yet, stands far down the list among the coaches of no points, and the
// list opens scrolled to him, his row drawn chosen inside the list.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "core/game_data.h"
#include "core/picture_paths.h"
#include "core/screen_size.h"
#include "game/coach_turn.h"
#include "game/headless_game.h"
#include "platform/gfx/colors.h"
#include "platform/window/screen.h"
#include "platform/window/test_driver.h"
#include "screens/career/coach_ranking_window.h"
#include "screens/main/main_window.h"
#include "screens/routes/window_routes.h"
#include "screens/start/game_pictures.h"
#include "tests/screens/list_rows.h"
#include "ui/grid/report_grid.h"

namespace kv {
namespace {

// A new game of the sample database on its first day the human club plays.
void StartOnTheFirstHumanDay() {
    static const GameData* started = [] {
        HeadlessSetup setup;
        setup.teams_folder = KORVANEL_SAMPLE_TEAMS;
        setup.seed = 7;
        HeadlessGame game;
        EXPECT_EQ(game.StartNewGame(setup), "");
        auto human_day = [] {
            const GameData& data = Game();
            return HumanClubPlaysToday(data, data.game_state.match_kind,
                                       data.game_state.human_clubs[0]);
        };
        for (int round = 0; round < 20 && !human_day(); ++round) game.PlayRound();
        EXPECT_TRUE(human_day());
        return new GameData(Game());
    }();
    GameData copy = *started;
    SwapInGame(copy);
}

TEST(CoachRankingScroll, OpenedOnANewCoachFarDownTheListItShowsHimChosen) {
    const std::string previous_folder = GameFolder();
    SetGameFolder(std::filesystem::path(KORVANEL_SAMPLE_TEAMS).parent_path().string());
    LoadBackgroundBitmap();
    for (const ScreenSize size : {ScreenSize{800, 600}, ScreenSize{1920, 1080}}) {
        SCOPED_TRACE(std::to_string(size.width) + "x" + std::to_string(size.height));
        StartOnTheFirstHumanDay();
        SetScreenSize(size);
        TestDriver d(size.width, size.height);
        ConnectGameWindows();
        TForm13* main = ShowMainWindow();
        ASSERT_NE(main, nullptr);
        d.Pump();
        const int coach = Game().teams[Game().game_state.user_club].coach;
        ASSERT_EQ(Game().coaches[coach].ranking_points, 0);
        bool seen = false;
        d.Then([&] {
            auto* ranking = dynamic_cast<TForm47*>(Screen::Get().TopForm());
            if (!ranking) return;
            seen = true;
            TReportGrid& grid = ranking->Grid();
            const int row = grid.SelectedRow();
            EXPECT_EQ(ranking->SelectedCoach(), coach);
            // Far enough down that the list, opened at its first row, would not show him.
            EXPECT_GT(row, grid.LastFullRow() - grid.TopRow());
            Screen& screen = d.screen();
            screen.Invalidate({0, 0, screen.Width(), screen.Height()});
            screen.Paint();
            const TColor band =
                ColorToRGB(grid.Focused() ? grid.SelectionColor : grid.InactiveSelectionColor);
            const std::vector<int> lines = testing::BandLines(screen, grid, band);
            EXPECT_FALSE(lines.empty())
                << "row " << row << " is chosen but not drawn in the list "
                << "(rows " << grid.TopRow() << "-" << grid.LastFullRow() << " shown)";
            if (!lines.empty()) {
                EXPECT_EQ(lines.back() - lines.front() + 1, static_cast<int>(lines.size()))
                    << "more than one band";
                // The focus frame takes the band's first and last lines.
                EXPECT_NEAR(lines.front(), grid.GetRowRect(row).top, 1);
                EXPECT_NEAR(static_cast<int>(lines.size()), grid.RowSize(), 2);
                EXPECT_LE(lines.back(), grid.GetBodyRect().bottom - 1);
            }
            d.SavePng("coach_ranking_new_coach_" + std::to_string(size.width) + ".png");
            ranking->Close();
        });
        d.Click(d.Get(*main, "lb_tec"));
        d.Pump();
        EXPECT_TRUE(seen);
        main->Release();
        d.Pump();
    }
    SetScreenSize({800, 600});
    background_bitmap().Clear();
    SetGameFolder(previous_folder);
    Game().Reset();
}

}  // namespace
}  // namespace kv
