// The trophy gallery of the coach whose turn it is, reached from the main window's tool bar: the
// coaches' icon, then "Galeria de Troféus" in its menu, with two human coaches taking turns.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "core/game_data.h"
#include "core/picture_paths.h"
#include "platform/gfx/drawn_text.h"
#include "platform/window/form.h"
#include "platform/window/test_driver.h"
#include "screens/main/main_window.h"
#include "screens/routes/window_routes.h"
#include "tests/screens/drawn_letters.h"
#include "tests/screens/sample_game_day.h"
#include "ui/controls/ui_combo_box.h"

namespace kv {
namespace {

TEST(CoachGalleryRoute, TheToolBarOpensTheGalleryOfTheCoachWhoseTurnItIs) {
    SetGameFolder(std::filesystem::path(KORVANEL_SAMPLE_TEAMS).parent_path().string());
    testing::StartSampleGameOnAHumanDay(2, 2014);
    ConnectGameWindows();
    TestDriver driver(1024, 768);
    TForm13* window = ShowMainWindow();
    ASSERT_NE(window, nullptr);
    driver.Pump();
    const GameData& data = Game();
    for (const int turn : {0, 1}) {
        SCOPED_TRACE(turn);
        ASSERT_EQ(MainWindow(), window);
        ASSERT_EQ(data.game_state.user_club, data.game_state.human_clubs[turn]);
        const int coach = data.teams[data.game_state.user_club].coach;
        ASSERT_TRUE(data.coaches[coach].human);
        std::string shown;
        // In the menu: the entry; in the gallery it opens: whose it is, then "X".
        driver.Then([&] {
            Control& entry = driver.Get("GaleriadeTrofus1");
            const Rect box = testing::ScreenRect(entry);
            const std::vector<DrawnText> texts = testing::TextsOnScreen(driver.screen());
            const DrawnText* caption = testing::TextDrawnIn(texts, "Galeria de Troféus", box);
            const bool captioned = caption && box.encloses(testing::LettersBox(*caption));
            EXPECT_TRUE(captioned) << "the entry's caption is not drawn on it";
            if (turn == 0) driver.SavePng("coach_gallery_menu_entry.png");
            driver.Click(entry);
        });
        driver.Then([&] {
            Form* gallery = driver.screen().TopForm();
            ASSERT_NE(gallery, nullptr);
            ASSERT_EQ(gallery->Name(), "Form19");
            shown = driver.Text("Label1");
            if (turn == 1) driver.SavePng("coach_gallery_from_tool_bar.png");
            driver.Click("SchemeButton1");
        });
        Control& bar = driver.Get("nova_barra");
        driver.ClickAt(bar, {505 * bar.Width() / 1129, 20 * bar.Height() / 65});
        driver.Pump();
        EXPECT_EQ(shown, data.coaches[coach].name.str());
        EXPECT_EQ(driver.screen().FindForm("Form19"), nullptr);
        EXPECT_EQ(MainWindowSelections().career_subject, -1);
        if (turn == 1) break;
        // "Escalar Time", an automatic tactic and "Jogar >>" in the line-up: the second
        // coach's turn.
        driver.Then([&] {
            auto& tactic = driver.Get<TUiComboBox>("combtat");
            tactic.SetItemIndex(3);
            tactic.on_change();
            driver.Click("bt_irprojogo");
        });
        driver.Click("btjogar");
        driver.Pump();
    }
    window->Release();
    driver.Pump();
    Game().Reset();
    SetGameFolder("");
}

}  // namespace
}  // namespace kv
