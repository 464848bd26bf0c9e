#pragma once
// The colour pairs of every club and national team of a game, for the checks that a window in
// a team's colours reads whatever the team.

#include <gtest/gtest.h>

#include <cstdio>
#include <functional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "core/game_data.h"
#include "platform/window/form.h"
#include "platform/window/screen.h"
#include "tools/gallery/contrast_check.h"

namespace kv::testing {

// Back and text colour of each team, each pair once (many teams share their colours).
inline std::vector<std::pair<std::uint32_t, std::uint32_t>> TeamColourPairs(const GameData& data) {
    std::set<std::pair<std::uint32_t, std::uint32_t>> pairs;
    for (const t_team& t : data.teams)
        pairs.emplace(static_cast<std::uint32_t>(t.back_colour),
                      static_cast<std::uint32_t>(t.text_colour));
    return {pairs.begin(), pairs.end()};
}

// Gives `team` each pair of colours in turn, lets `show` draw the window in them, and expects
// every text of `form` to read at 3 to 1; the faults name the colours they came with.
inline void ExpectReadableInEveryTeamsColours(Screen& screen, Form& form, t_team& team,
                                              const std::function<void()>& show) {
    const auto pairs = TeamColourPairs(Game());
    ASSERT_GT(pairs.size(), 10u);
    const auto back = team.back_colour;
    const auto text = team.text_colour;
    std::vector<std::string> faults;
    for (const auto& [b, t] : pairs) {
        team.back_colour = static_cast<decltype(team.back_colour)>(b);
        team.text_colour = static_cast<decltype(team.text_colour)>(t);
        show();
        char colours[48];
        std::snprintf(colours, sizeof colours, "fundo %06X, texto %06X: ", b, t);
        for (const std::string& f : LowContrastTexts(screen, form)) faults.push_back(colours + f);
    }
    team.back_colour = back;
    team.text_colour = text;
    std::string shown;
    for (std::size_t i = 0; i < faults.size() && i < 40; ++i) shown += faults[i] + "\n";
    EXPECT_TRUE(faults.empty()) << faults.size() << " textos ilegíveis em " << pairs.size()
                                << " pares de cores:\n"
                                << shown;
}

}  // namespace kv::testing
