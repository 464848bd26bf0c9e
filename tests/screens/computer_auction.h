#pragma once
// A game whose next auction of a computer player has one seller: only one computer club has the
// squad of a seller, and every computer player is listed.

#include <algorithm>

#include "core/field_readers.h"
#include "core/game_data.h"
#include "season/human_involvement.h"

namespace kv::testing {

// The seller, or -1 when no computer club has eleven players.
inline int OneComputerSeller() {
    GameData& data = Game();
    int seller = -1;
    for (int c = 0; c < ClubCount(data) && seller < 0; ++c)
        if (!IsHumanManaged(data, c) && data.teams[c].squad_size >= 11) seller = c;
    for (int c = 0; c < ClubCount(data); ++c)
        if (!IsHumanManaged(data, c))
            data.teams[c].squad_size = std::min(data.teams[c].squad_size, 25);
    if (seller < 0) return -1;
    t_team& s = data.teams[seller];
    s.squad_size = 26;
    s.available_players = 20;
    for (int& count : s.position_counts) count = 3;
    for (std::size_t i = 1; i < data.players.size(); ++i) {
        const int team = data.players[i].team;
        if (team >= 0 && !IsHumanManaged(data, team)) data.players[i].on_sale = 1;
    }
    return seller;
}

}  // namespace kv::testing
