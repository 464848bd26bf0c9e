// The state lists of the competition windows give each state its flag: dropped down, every row
// shows the flag of the state its caption names, just left of the caption.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "core/game_data.h"
#include "core/picture_paths.h"
#include "core/text_tables.h"
#include "game/headless_game.h"
#include "platform/gfx/canvas.h"
#include "platform/window/combo_box.h"
#include "platform/window/image_list.h"
#include "platform/window/keys.h"
#include "platform/window/list_box.h"
#include "platform/window/test_driver.h"
#include "screens/career/roll_of_honour_window.h"
#include "screens/career/top_scorers_window.h"
#include "screens/main/fixtures_window.h"
#include "screens/main/tables_window.h"
#include "screens/start/country_columns.h"
#include "screens/start/game_pictures.h"
#include "tests/screens/drawn_letters.h"
#include "tests/screens/painted_texts.h"

namespace kv {
namespace {

// A new game of the sample with the state championships, a few league rounds played.
void LoadStatesGame() {
    static const GameData* played = [] {
        HeadlessSetup setup;
        setup.teams_folder = KORVANEL_SAMPLE_TEAMS;
        setup.seed = 2014;
        setup.state_championships = true;
        HeadlessGame game;
        EXPECT_EQ(game.StartNewGame(setup), "");
        for (int round = 0; round < 120 && Game().game_state.league_round < 4; ++round)
            game.PlayRound();
        game.PlayToResults();
        return new GameData(Game());
    }();
    GameData copy = *played;
    SwapInGame(copy);
}

// The state a caption names: "SP - Paulista", "São Paulo" or "Paulista"; -1 for none.
int StateNamed(const std::string& caption) {
    for (int s = 0; s < kStateCount; ++s)
        if (caption == std::string(state_codes[s]) + " - " + std::string(state_adjectives[s]) ||
            caption == state_names[s] || caption == state_adjectives[s])
            return s;
    return -1;
}

// The state's flag as the state lists draw it.
Picture DrawnStateFlag(int state) {
    const ImageList& flags = StateFlagImages();
    Picture flag(flags.width, flags.height);
    Canvas canvas(flag);
    flags.Draw(canvas, 0, 0, state);
    return flag;
}

// How many pixels of `flag` the screen shows with its top left at (left, top).
int FlagPixelsAt(Screen& screen, const Picture& flag, int left, int top) {
    int same = 0;
    for (int y = 0; y < flag.height(); ++y)
        for (int x = 0; x < flag.width(); ++x)
            same += screen.PixelAt(left + x, top + y) == ARGBToColor(flag.PixelARGB(x, y));
    return same;
}

// Whether the letters of `text` are still on the screen, not painted over by what came after.
bool StillShown(Screen& screen, const DrawnText& text) {
    int letters = 0, shown = 0;
    for (int y = 0; y < text.height; ++y)
        for (int x = 0; x < text.width; ++x) {
            const std::size_t i = static_cast<std::size_t>(y * text.width + x);
            if (text.coverage[i] < 128) continue;
            ++letters;
            shown +=
                screen.PixelAt(text.left + x, text.top + y) == static_cast<TColor>(text.drawn[i]);
        }
    return letters > 0 && shown * 10 >= letters * 9;
}

// The dropped list scrolled through: each row's caption names a state, and that state's flag
// stands just left of the caption, on the caption's line.
void ExpectEachRowsFlagBesideItsCaption(TestDriver& d, ComboBox& combo) {
    ListBox* list = combo.DropDownList();
    ASSERT_NE(list, nullptr) << "the list did not drop down";
    std::set<std::string> seen;
    for (int top = 0; top < list->Count(); ++top) {
        list->SetTopIndex(top);
        const Rect shown = testing::ScreenRect(*list);
        for (const DrawnText& text : testing::PaintedScreenTexts(d.screen())) {
            const Rect box = RectOfSize(text.left, text.top, text.width, text.height);
            if (!shown.encloses(box) || !StillShown(d.screen(), text) ||
                !seen.insert(text.text).second)
                continue;
            const int state = StateNamed(text.text);
            ASSERT_GE(state, 0) << "\"" << text.text << "\" names no state";
            const Picture flag = DrawnStateFlag(state);
            const int middle = (box.top + box.bottom) / 2;
            int best = 0;
            for (int dy = -3; dy <= 3; ++dy)
                for (int gap = 1; gap <= 8; ++gap)
                    best =
                        std::max(best, FlagPixelsAt(d.screen(), flag, box.left - gap - flag.width(),
                                                    middle - flag.height() / 2 + dy));
            EXPECT_GT(best, flag.width() * flag.height() * 3 / 4)
                << "no flag of " << state_names[state] << " beside \"" << text.text << "\"";
        }
    }
    EXPECT_EQ(static_cast<int>(seen.size()), list->Count()) << "rows whose caption was not seen";
}

// Chooses the competition list's "Estadual", as the player does.
void ChooseStateCompetition(ComboBox& competitions) {
    const auto& items = competitions.Items();
    const auto at = std::find(items.begin(), items.end(), "Estadual");
    ASSERT_NE(at, items.end());
    competitions.SetItemIndex(static_cast<int>(at - items.begin()));
    competitions.on_change();
}

TEST(StateSelectors, EachStateListShowsEveryStatesFlagBesideItsCaption) {
    SetGameFolder(std::filesystem::path(KORVANEL_SAMPLE_TEAMS).parent_path().string());
    const struct {
        const char* window;
        const char* list;
        std::function<Form&(Screen&)> open;
        // What the player does to bring the state list up.
        std::function<void(TestDriver&, Form&)> show;
    } windows[] = {
        {"TForm36", "combobox1", [](Screen& s) -> Form& { return s.Create<TForm36>(); },
         [](TestDriver& d, Form&) { d.Click("btestadual"); }},
        {"TForm63", "combo1", [](Screen& s) -> Form& { return s.Create<TForm63>(); },
         [](TestDriver& d, Form&) { d.Click("btestadual"); }},
        {"TForm20", "combo2", [](Screen& s) -> Form& { return s.Create<TForm20>(); },
         [](TestDriver&, Form& f) {
             ChooseStateCompetition(dynamic_cast<TForm20&>(f).Competitions());
         }},
        {"TForm29", "combo2", [](Screen& s) -> Form& { return s.Create<TForm29>(); },
         [](TestDriver&, Form& f) {
             ChooseStateCompetition(dynamic_cast<TForm29&>(f).Competitions());
         }},
    };
    for (const auto& w : windows) {
        SCOPED_TRACE(w.window);
        LoadStatesGame();
        TestDriver d(800, 600);
        Form& form = w.open(d.screen());
        form.Show();
        d.Pump();
        w.show(d, form);
        auto& states = d.Get<ComboBox>(w.list);
        ASSERT_TRUE(states.Showing());
        ASSERT_GE(states.Count(), 2);
        d.Then([&] {
            ExpectEachRowsFlagBesideItsCaption(d, states);
            d.SavePng(std::string("state_list_") + w.window + ".png");
            d.Press(VK_ESCAPE);
        });
        states.DropDown();
    }
    Game().Reset();
    SetGameFolder("");
}

}  // namespace
}  // namespace kv
