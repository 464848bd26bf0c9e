#pragma once
// The words of a check that found something wrong, put together from their parts.

#include <sstream>
#include <string>

#include "core/game_data.h"

namespace kv {

template <class... Parts>
std::string Says(const Parts&... parts) {
    std::ostringstream text;
    (text << ... << parts);
    return text.str();
}

// A team's name as a fault names it: its number when the table has no such team.
inline std::string TeamName(const GameData& g, int team) {
    return InTable(g.teams, team) ? g.teams[team].name.str() : Says("time ", team);
}

}  // namespace kv
