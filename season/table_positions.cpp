#include "season/table_positions.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <iterator>
#include <string>
#include <vector>

#include "core/game_data.h"
#include "core/types.h"
#include "season/fault_text.h"

namespace kv {
namespace {

// The rows of the widest table of each kind but the league: a state championship's group of
// six, a group of four of the continental cups and the national-team tournaments; no table for
// the friendlies, the national cup and the club world cup.
constexpr std::array<std::int32_t, kTableKindCount> kTableRows = {0, 0, 0, 6, 4, 0, 4, 4, 4, 4};

}  // namespace

std::string TablePositionsFault(const GameData& game) {
    // The clubs of each league division, by club.
    std::vector<std::int32_t> division_size(game.teams.size(), 0);
    for (const t_league_config& league : game.league_configs)
        for (int d = 0; d < std::clamp(league.division_count, 0, 4); ++d) {
            const auto& clubs = league.division_clubs[d];
            const auto size = static_cast<std::int32_t>(std::count_if(
                std::begin(clubs), std::end(clubs), [](std::int32_t t) { return t >= 0; }));
            for (const std::int32_t team : clubs)
                if (InTable(game.teams, team)) division_size[team] = size;
        }
    for (std::size_t t = 0; t < game.teams.size(); ++t) {
        const t_team& team = game.teams[t];
        for (int k = 0; k < kTableKindCount; ++k) {
            const std::int32_t rows = k == ckNationalLeague ? division_size[t] : kTableRows[k];
            if (team.table_position[k] >= 0 && team.table_position[k] <= rows) continue;
            const std::string where =
                Says("teams[", t, "].table_position[", k, "] vale ", team.table_position[k], ": ");
            if (rows > 0)
                return Says(where, "o ", team.name.str(), " está numa tabela de ", rows, " times");
            if (k == ckNationalLeague)
                return Says(where, "o ", team.name.str(), " não está em divisão nenhuma da liga");
            return Says(where, "as competições do tipo ", k, " não têm tabela");
        }
    }
    // Each division's table as it was closed last is kept in its standings: a club's place is
    // its row there. A season's places are all 0 until its first close.
    for (const t_league_config& league : game.league_configs)
        for (int d = 0; d < std::clamp(league.division_count, 0, 4); ++d) {
            const auto& rows = league.standings[d];
            const auto place = [&game](std::int32_t team) {
                return InTable(game.teams, team) ? game.teams[static_cast<std::size_t>(team)]
                                                       .table_position[ckNationalLeague]
                                                 : 0;
            };
            if (std::all_of(std::begin(rows), std::end(rows),
                            [&](std::int32_t team) { return place(team) == 0; }))
                continue;
            for (std::size_t r = 0; r < std::size(rows); ++r) {
                if (!InTable(game.teams, rows[r]) || place(rows[r]) == static_cast<int>(r) + 1)
                    continue;
                return Says("teams[", rows[r], "].table_position[", int{ckNationalLeague},
                            "] vale ", place(rows[r]), ": a classificação da ", d + 1,
                            "ª divisão (standings) põe o ", TeamName(game, rows[r]), " em ", r + 1,
                            "º");
            }
        }
    return {};
}

}  // namespace kv
