// The lists a player opens from the main window, and the squad of a job offer the game shows
// him, end on a whole row at the smallest screen and the widest: a slice of a row at a list's
// foot is a row he can neither read nor pick there.

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "core/game_data.h"
#include "core/picture_paths.h"
#include "core/screen_size.h"
#include "game/coach_turn.h"
#include "game/headless_game.h"
#include "platform/window/keys.h"
#include "platform/window/screen.h"
#include "platform/window/test_driver.h"
#include "screens/main/main_window.h"
#include "screens/main/main_window_pictures.h"
#include "screens/routes/game_event_windows.h"
#include "screens/routes/window_routes.h"
#include "screens/start/game_pictures.h"
#include "tests/screens/list_rows.h"

namespace kv {
namespace {

// The middle of a zone of the main window's tool bar, in the bar's own pixels.
Point ToolZone(const Control& bar, int x0, int x1, int y0, int y1) {
    return {(x0 + x1) / 2 * bar.Width() / kToolBarPictureWidth,
            (y0 + y1) / 2 * bar.Height() / kToolBarPictureHeight};
}

// A game of the sample database some twenty rounds on, on a day its coach's club plays: lists
// full enough to hold more rows than they show. Built once, put back before each screen size.
void LoadPlayedGameOnAHumanDay() {
    static const GameData* played = [] {
        HeadlessSetup setup;
        setup.teams_folder = KORVANEL_SAMPLE_TEAMS;
        setup.seed = 41;
        HeadlessGame game;
        EXPECT_EQ(game.StartNewGame(setup), "");
        auto human_day = [] {
            const GameData& data = Game();
            return HumanClubPlaysToday(data, data.game_state.match_kind,
                                       data.game_state.human_clubs[0]);
        };
        for (int round = 0; round < 100 && (round < 20 || !human_day()); ++round) game.PlayRound();
        EXPECT_TRUE(human_day());
        return new GameData(Game());
    }();
    GameData copy = *played;
    SwapInGame(copy);
}

struct Opening {
    const char* window;
    // What the player does on the main window; the window opens modally, and `inside` runs
    // while it is up.
    std::function<void(TestDriver&, const std::function<void()>& inside)> open;
};

TEST(ListRows, TheListsAPlayerOpensEndOnAWholeRowAtTheSmallestAndTheWidestScreen) {
    const std::string previous_folder = GameFolder();
    SetGameFolder(std::filesystem::path(KORVANEL_SAMPLE_TEAMS).parent_path().string());
    LoadBackgroundBitmap();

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

    for (const ScreenSize size : {ScreenSize{800, 600}, ScreenSize{1920, 1080}}) {
        SCOPED_TRACE(std::to_string(size.width) + "x" + std::to_string(size.height));
        LoadPlayedGameOnAHumanDay();
        SetScreenSize(size);
        TestDriver d(size.width, size.height);
        ConnectGameWindows();
        TForm13* main = ShowMainWindow();
        ASSERT_NE(main, nullptr);
        d.Pump();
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
