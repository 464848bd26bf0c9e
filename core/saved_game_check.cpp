#include <string>

#include "core/field_range_check.h"
#include "core/game_data.h"
#include "core/saved_field_domains.h"
#include "core/saved_game.h"

namespace kv {

std::string SavedGameIndexFault(const GameData& g) {
    // Player 0 is the dummy every line-up slot may point at: a game without it is broken.
    if (g.players.empty()) return "players: falta o jogador 0";
    return FirstOutOfRange<RangeCheck>([&g](auto& c) { EverySavedField(g, c); }, g);
}

}  // namespace kv
