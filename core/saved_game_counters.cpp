#include <string>

#include "core/game_data.h"
#include "core/saved_game.h"
#include "core/types.h"

namespace kv {

std::string SavedGameCounterFault(const GameData& game) {
    // The ranges of the counters are the field domains' (SavedGameIndexFault); between its two
    // formats the league's takes no other value.
    const t_game_state& s = game.game_state;
    if (s.league_format != kDivisionsOf10 && s.league_format != kDivisionsOf20)
        return "league_format vale " + std::to_string(s.league_format) + ", nem " +
               std::to_string(kDivisionsOf10) + " nem " + std::to_string(kDivisionsOf20);
    return {};
}

}  // namespace kv
