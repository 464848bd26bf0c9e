#pragma once
// The clubs' names of the sample database, for the tests that make sure the longest of them read
// whole wherever a window shows a club's name. KORVANEL_SAMPLE_TEAMS names the database's folder.

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "core/field_readers.h"
#include "core/game_data.h"
#include "game/headless_game.h"
#include "platform/gfx/text_layout.h"

namespace kv::testing {

// Every club's name of the sample database (its league and background clubs), each once, widest
// first in `font`. Leaves no game behind.
inline std::vector<std::string> SampleClubNamesWidestFirst(const Font& font) {
    HeadlessSetup setup;
    setup.teams_folder = KORVANEL_SAMPLE_TEAMS;
    setup.seed = 1;
    HeadlessGame game;
    std::vector<std::pair<int, std::string>> widest;
    if (game.StartNewGame(setup).empty()) {
        const GameData& data = Game();
        for (int t = 0; t < std::min<int>(ClubLimit(data), data.teams.size()); ++t)
            widest.emplace_back(MeasureTextWidth(font, data.teams[t].name.str()),
                                data.teams[t].name.str());
    }
    Game().Reset();
    std::sort(widest.rbegin(), widest.rend());
    widest.erase(std::unique(widest.begin(), widest.end()), widest.end());
    std::vector<std::string> names;
    for (auto& [width, name] : widest) names.push_back(std::move(name));
    return names;
}

}  // namespace kv::testing
