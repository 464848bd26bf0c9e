#include "season/squad_bounds.h"

#include "core/field_readers.h"
#include "core/game_data.h"

namespace kv {

bool SquadAboveCeiling(const GameData& data, int club, int squad) {
    return InTable(data.teams, club) && data.teams[club].human && squad > kMaxHumanSquad;
}

bool SquadBelowFloor(const GameData& data, int club, int squad) {
    return club >= 0 && club < data.game_state.league_club_count && squad < kMinLeagueSquad;
}

bool HasRoomFor(const GameData& data, int club, int n) {
    return InTable(data.teams, club) && data.teams[club].squad_size + n <= kMaxHumanSquad;
}

bool CanLose(const GameData& data, int club, int n) {
    return !InTable(data.teams, club) || !SquadBelowFloor(data, club, data.teams[club].squad_size - n);
}

bool WageBillAboveCeiling(std::int64_t wages) {
    return wages > kMaxWageBill;
}

bool WageBillHasRoomFor(const GameData& data, int club, std::int64_t more) {
    return more <= 0 || (InTable(data.finances, club) &&
                         !WageBillAboveCeiling(data.finances[club].wage_bill + more));
}

std::string SquadFloorMessage(const GameData& data, int club) {
    const std::string name = InTable(data.teams, club) ? data.teams[club].name.str() : "O clube";
    return name + " não pode ficar com menos de " + std::to_string(kMinLeagueSquad) +
           " jogadores no elenco.";
}

}  // namespace kv
