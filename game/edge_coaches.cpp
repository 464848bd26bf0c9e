/*
 * Works out the current coach's temperament from the game state and the seed, and adds the edge
 * tallies to the source's counts under names built from the edge.
 */
#include "game/edge_coaches.h"

#include <algorithm>
#include <iterator>
#include <string>

#include "core/game_data.h"
#include "game/decision_source.h"

namespace kv {

EdgeTemperament EdgeTemperamentOf(const GameData& data, const DecisionSource& source) {
    const t_game_state& gs = data.game_state;
    // The clamp stops a stored count above the slot array's size from reading past it.
    const int humans = std::min<int>(gs.human_count, static_cast<int>(std::size(gs.human_clubs)));
    for (int slot = 0; slot < humans; ++slot) {
        if (gs.human_clubs[slot] != gs.user_club) continue;
        // The season in the sum turns the temperament yearly: slot 0, Fixed 1, season 5 gives 6 %
        // 3 = 0, ordinary; season 6 gives kFills.
        switch ((gs.season + slot + source.Fixed(0, 3)) % 3) {
            case 1:
                return EdgeTemperament::kFills;
            case 2:
                return EdgeTemperament::kThins;
            default:
                return EdgeTemperament::kOrdinary;
        }
    }
    // A user club in no human slot stays ordinary.
    return EdgeTemperament::kOrdinary;
}

void CountEdgeMove(DecisionSource& source, std::string_view edge, bool done) {
    source.Count(std::string(edge) + " tried");
    if (!done) source.Count(std::string(edge) + " refused");
}

void CountEdgeReached(DecisionSource& source, std::string_view edge) {
    source.Count(std::string(edge) + " reached");
}

void CountOneMoveEdge(DecisionSource& source, std::string_view edge, bool done) {
    CountEdgeMove(source, edge, done);
    if (done) CountEdgeReached(source, edge);
}

}  // namespace kv
