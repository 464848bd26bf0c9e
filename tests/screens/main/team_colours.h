#pragma once
// The colour pairs of every club and national team of a game, for the checks that a window in
// a team's colours reads whatever the team.

#include <gtest/gtest.h>

#include <cstdio>
#include <functional>
#include <set>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "core/game_data.h"
#include "game/headless_game.h"
#include "platform/gfx/colour_contrast.h"
#include "platform/window/control.h"
#include "platform/window/form.h"
#include "platform/window/screen.h"
#include "tools/gallery/contrast_check.h"
#include "ui/controls/smooth_panel.h"

namespace kv::testing {

// The screens the game is drawn on: the small one, the standard ones and the two wide ones.
inline constexpr std::pair<int, int> kScreenSizes[] = {
    {800, 600}, {1024, 768}, {1280, 800}, {1366, 768}, {1920, 1080}};

// Back and text colour of each team, each pair once (many teams share their colours).
inline std::vector<std::pair<std::uint32_t, std::uint32_t>> TeamColourPairs(const GameData& data) {
    std::set<std::pair<std::uint32_t, std::uint32_t>> pairs;
    for (const t_team& t : data.teams)
        pairs.emplace(static_cast<std::uint32_t>(t.back_colour),
                      static_cast<std::uint32_t>(t.text_colour));
    return {pairs.begin(), pairs.end()};
}

// The colour pairs of a new game built from the teams folder given (clubs and national teams
// alike), for a window test whose own small world has few colours; worked out once.
inline const std::vector<std::pair<std::uint32_t, std::uint32_t>>& SampleTeamColourPairs(
    const std::string& teams_folder) {
    static const auto pairs = [&] {
        HeadlessGame game;
        HeadlessSetup setup;
        setup.teams_folder = teams_folder;
        setup.seed = 2014;
        const std::string error = game.StartNewGame(setup);
        EXPECT_EQ(error, "");
        auto found = TeamColourPairs(Game());
        Game().Reset();
        return found;
    }();
    return pairs;
}

// Whether the rings that rescue a text drawn in colours that do not read are drawn while the
// texts are measured; off, the window's own choice of colours is what is judged.
enum class Rings { kOn, kOff };

// Gives `teams` each pair of colours in turn, lets `show` draw the window in them, and expects
// every text of `form` to read at 3 to 1, and every progress bar's filled part to stand out as
// much from its empty part; the faults name the colours they came with.
inline void ExpectReadableInEveryTeamsColours(
    Screen& screen, Form& form, const std::vector<t_team*>& teams,
    const std::function<void()>& show, Rings rings = Rings::kOn,
    const std::vector<std::pair<std::uint32_t, std::uint32_t>>& pairs = TeamColourPairs(Game())) {
    ASSERT_GT(pairs.size(), 10u);
    std::vector<std::pair<std::int32_t, std::int32_t>> kept;
    for (const t_team* team : teams) kept.emplace_back(team->back_colour, team->text_colour);
    std::vector<std::string> faults;
    for (const auto& [b, t] : pairs) {
        for (t_team* team : teams) {
            team->back_colour = static_cast<std::int32_t>(b);
            team->text_colour = static_cast<std::int32_t>(t);
        }
        show();
        std::vector<Control*> ringed;
        ForEachControl(form, [&](Control& c) {
            if (rings == Rings::kOff && c.RingsUnreadableText()) {
                ringed.push_back(&c);
                c.SetRingsUnreadableText(false);
            }
            // A panel's picture is drawn again without rings.
            if (auto* panel = dynamic_cast<TUiSmoothPanel*>(&c)) panel->Changed();
        });
        char colours[48];
        std::snprintf(colours, sizeof colours, "fundo %06X, texto %06X: ", b, t);
        for (const std::string& f :
             LowContrastTexts(screen, form, kReadableContrast, rings == Rings::kOn))
            faults.push_back(colours + f);
        for (const std::string& f : LowContrastBars(form)) faults.push_back(colours + f);
        for (Control* c : ringed) c->SetRingsUnreadableText(true);
    }
    for (std::size_t i = 0; i < teams.size(); ++i)
        std::tie(teams[i]->back_colour, teams[i]->text_colour) = kept[i];
    std::string shown;
    for (std::size_t i = 0; i < faults.size() && i < 40; ++i) shown += faults[i] + "\n";
    EXPECT_TRUE(faults.empty()) << faults.size() << " textos ou barras ilegíveis em "
                                << pairs.size() << " pares de cores:\n"
                                << shown;
}

inline void ExpectReadableInEveryTeamsColours(Screen& screen, Form& form, t_team& team,
                                              const std::function<void()>& show,
                                              Rings rings = Rings::kOn) {
    ExpectReadableInEveryTeamsColours(screen, form, std::vector<t_team*>{&team}, show, rings);
}

}  // namespace kv::testing
