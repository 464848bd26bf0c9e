// The lists a player opens from the main window, and the squad of a job offer the game shows
// him, end on a whole row at the smallest screen and the widest: a slice of a row at a list's
// foot is a row he can neither read nor pick there. A list opened on a row far down shows that
// row, chosen.

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "core/game_data.h"
#include "core/picture_paths.h"
#include "core/screen_size.h"
#include "game/coach_turn.h"
#include "game/headless_game.h"
#include "platform/gfx/colors.h"
#include "platform/window/keys.h"
#include "platform/window/screen.h"
#include "platform/window/test_driver.h"
#include "screens/career/coach_ranking_window.h"
#include "screens/main/main_window.h"
#include "screens/main/main_window_pictures.h"
#include "screens/routes/game_event_windows.h"
#include "screens/routes/window_routes.h"
#include "screens/start/game_pictures.h"
#include "tests/screens/list_rows.h"
#include "ui/grid/report_grid.h"

namespace kv {
namespace {

// The middle of a zone of the main window's tool bar, in the bar's own pixels.
Point ToolZone(const Control& bar, int x0, int x1, int y0, int y1) {
    return {(x0 + x1) / 2 * bar.Width() / kToolBarPictureWidth,
            (y0 + y1) / 2 * bar.Height() / kToolBarPictureHeight};
}

// A game of the sample database `rounds` rounds on or more, on the next day its coach's club
// plays. Built once for each, put back before each screen size.
void LoadGameOnAHumanDay(int seed, int rounds) {
    // Owned: the games go with the map when the program ends, rather than lie lost in memory
    // the leak check reports.
    static std::map<std::pair<int, int>, std::unique_ptr<const GameData>> built;
    std::unique_ptr<const GameData>& game_data = built[{seed, rounds}];
    if (!game_data) {
        HeadlessSetup setup;
        setup.teams_folder = KORVANEL_SAMPLE_TEAMS;
        setup.seed = seed;
        HeadlessGame game;
        EXPECT_EQ(game.StartNewGame(setup), "");
        auto human_day = [] {
            const GameData& data = Game();
            return HumanClubPlaysToday(data, data.game_state.match_kind,
                                       data.game_state.human_clubs[0]);
        };
        for (int round = 0; round < 100 && (round < rounds || !human_day()); ++round)
            game.PlayRound();
        EXPECT_TRUE(human_day());
        game_data = std::make_unique<const GameData>(Game());
    }
    GameData copy = *game_data;
    SwapInGame(copy);
}

// The main window of the game `load` puts in place, shown at the smallest screen and the
// widest, and `on_main` run on it; the game's folder, background and screen size put back.
void OnTheMainWindowAtBothEnds(
    const std::function<void()>& load,
    const std::function<void(TestDriver&, TForm13&, ScreenSize)>& on_main) {
    const std::string previous_folder = GameFolder();
    SetGameFolder(std::filesystem::path(KORVANEL_SAMPLE_TEAMS).parent_path().string());
    LoadBackgroundBitmap();
    for (const ScreenSize size : {ScreenSize{800, 600}, ScreenSize{1920, 1080}}) {
        SCOPED_TRACE(std::to_string(size.width) + "x" + std::to_string(size.height));
        load();
        SetScreenSize(size);
        TestDriver d(size.width, size.height);
        ConnectGameWindows();
        if (TForm13* main = ShowMainWindow()) {
            d.Pump();
            on_main(d, *main, size);
            main->Release();
            d.Pump();
        } else {
            ADD_FAILURE() << "no main window";
        }
    }
    SetScreenSize({800, 600});
    background_bitmap().Clear();
    SetGameFolder(previous_folder);
    Game().Reset();
}

struct Opening {
    const char* window;
    // What the player does on the main window; the window opens modally, and `inside` runs
    // while it is up.
    std::function<void(TestDriver&, const std::function<void()>& inside)> open;
};

TEST(ListRows, TheListsAPlayerOpensEndOnAWholeRowAtTheSmallestAndTheWidestScreen) {
    auto bar_zone = [](int x0, int x1, int y0, int y1) {
        return [=](TestDriver& d, const std::function<void()>& inside) {
            Control& bar = d.Get("nova_barra");
            d.Then(inside);
            d.ClickAt(bar, ToolZone(bar, x0, x1, y0, y1));
        };
    };
    // The zone pops a menu up; `entry` is the name of the menu's entry clicked.
    auto menu_entry = [](int x0, int x1, int y0, int y1, const char* entry) {
        return [=](TestDriver& d, const std::function<void()>& inside) {
            Control& bar = d.Get("nova_barra");
            d.Then([&d, entry] { d.Click(entry); });
            d.Then(inside);
            d.ClickAt(bar, ToolZone(bar, x0, x1, y0, y1));
        };
    };
    auto key = [](int k, ShiftState shift) {
        return [=](TestDriver& d, const std::function<void()>& inside) {
            d.Then(inside);
            d.Press(k, shift);
        };
    };
    const Opening openings[] = {
        {"Form20", bar_zone(581, 607, 2, 37)},  // "Artilheiros"
        {"Form14", bar_zone(366, 415, 4, 35)},  // "Ver todos os times"
        {"Form27",
         [&](TestDriver& d, const std::function<void()>& inside) {
             bar_zone(436, 471, 6, 35)(d, [&d, inside] {
                 d.Click("button2");  // "Procurar" with every criterion open
                 inside();
             });
         }},
        {"Form47", menu_entry(493, 516, 4, 36, "RankingdeTcnicos1")},  // "Ranking de Técnicos"
        {"Form71", menu_entry(625, 655, 4, 36, "Rankingdeclubes1")},   // "Ranking de clubes"
        {"Form58", menu_entry(625, 655, 4, 36, "Transferncias1")},     // "Transferências ..."
        {"Form63", key('T', ssCtrl)},
        {"Form18", key(VK_F4, 0)},
        {"Form62", key(VK_F7, 0)},
        // The round close offers a job: two clubs invite the coach.
        {"Form30",
         [](TestDriver& d, const std::function<void()>& inside) {
             GameData& data = Game();
             data.game_state.current_coach = data.game_state.human_coaches[0];
             int offered = 0;
             for (int t = 0; t < data.game_state.league_club_count && offered < 2; ++t)
                 if (!data.teams[t].human) data.job_offers[offered++] = t;
             d.Then(inside);
             ShowGameEventWindow(WindowRequest(GameWindow::kJobOffer));
         }},
    };

    // Lists full enough to hold more rows than they show.
    const auto played = [] { LoadGameOnAHumanDay(41, 20); };
    OnTheMainWindowAtBothEnds(played, [&](TestDriver& d, TForm13&, ScreenSize size) {
        for (const Opening& o : openings) {
            SCOPED_TRACE(o.window);
            bool seen = false;
            o.open(d, [&] {
                Form* form = Screen::Get().TopForm();
                ASSERT_NE(form, nullptr);
                ASSERT_EQ(form->Name(), o.window);
                seen = true;
                d.screen().Paint();
                testing::ExpectWholeRows(*form);
                d.SavePng(std::string("list_rows_") + o.window + "_" + std::to_string(size.width) +
                          ".png");
                form->Close();
            });
            d.Pump();
            EXPECT_TRUE(seen);
        }
    });
}

// The coach ranking opened from the coach label on a new game: the club's new coach, with no
// points yet, stands far down the list among the coaches of no points, and the list opens
// scrolled to him, his row drawn chosen inside the list.
TEST(ListRows, TheCoachRankingOpensOnANewCoachFarDownTheListChosenInSight) {
    const auto new_game = [] { LoadGameOnAHumanDay(7, 0); };
    OnTheMainWindowAtBothEnds(new_game, [](TestDriver& d, TForm13& main, ScreenSize size) {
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
        d.Click(d.Get(main, "lb_tec"));
        d.Pump();
        EXPECT_TRUE(seen);
    });
}

}  // namespace
}  // namespace kv
