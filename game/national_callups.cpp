#include "game/national_callups.h"

#include <algorithm>
#include <array>
#include <map>
#include <vector>

#include "core/field_readers.h"
#include "core/game_data.h"
#include "core/record_sort.h"
#include "game/callup_selection.h"
#include "game/table_order.h"
#include "match/match_day_helpers.h"
#include "season/draw_helpers.h"
#include "season/loans.h"
#include "season/national_tournaments.h"

namespace kv {

namespace {

constexpr std::array<int, kPositionCount> kSquadQuota{3, 4, 4, 8, 6};

// Calls up the best of `players` (ascending indexes, the eligible ones among them taken) by
// the table order with strength for points and career goals for wins, within each position's
// quota.
template <class Players>
void CallUpFrom(GameData& data, int country, int national_team, const Players& players) {
    std::vector<TableRow> candidates;
    candidates.reserve(players.size());
    for (const int p : players) {
        const t_player& player = data.players[static_cast<std::size_t>(p)];
        if (!CallUpEligible(data, country, p)) continue;
        TableRow row{};
        row.team = p;
        row.points = player.strength;
        row.wins = player.goals;
        candidates.push_back(row);
    }
    QuickSortRecords(candidates, TableOrder);
    std::array<int, kPositionCount> room = kSquadQuota;
    std::vector<int> taken;
    for (const TableRow& row : candidates) {
        const int position = data.players[row.team].position;
        if (position < 0 || position >= kPositionCount || room[position] == 0) continue;
        --room[position];
        taken.push_back(row.team);
    }
    ConfirmCallUp(data, national_team, taken);
}

}  // namespace

void CallUpNationalSquad(GameData& data, int country, int national_team) {
    if (!InTable(data.teams, national_team)) return;
    // The country's players are read from the clubs' own lists, not from the players table and
    // its retirees, and put back in the table's order, which the sort's ties follow.
    const int clubs = ClubLimit(data);
    std::vector<int> players;
    for (int club = 0; club < clubs; ++club)
        for (const std::int32_t p : data.PlayersOf(club))
            if (data.players[static_cast<std::size_t>(p)].nationality == country) players.push_back(p);
    std::sort(players.begin(), players.end());
    CallUpFrom(data, country, national_team, players);
}

void CallUpComputerNationalTeams(GameData& data) {
    t_game_state& gs = data.game_state;
    const int groups = TournamentGroupCount(gs.match_kind);
    // The club players of every country taking part, from the clubs' lists in one pass, each
    // country's in ascending index order as a scan of the players table finds them. A call-up
    // only takes players away from the clubs, so each team reads its country's list and checks
    // each player again.
    std::map<int, std::vector<int>> by_country;
    for (int g = 0; g < groups; ++g)
        for (const int team : gs.tournament_groups[g])
            if (InTable(data.teams, team) && !data.teams[team].human) by_country[data.teams[team].country];
    const int clubs = ClubLimit(data);
    for (int club = 0; club < clubs; ++club)
        for (const int p : data.PlayersOf(club)) {
            const auto list = by_country.find(data.players[static_cast<std::size_t>(p)].nationality);
            if (list != by_country.end()) list->second.push_back(p);
        }
    for (auto& [country, players] : by_country) std::sort(players.begin(), players.end());

    for (int g = 0; g < groups; ++g)
        for (const int team : gs.tournament_groups[g]) {
            if (!InTable(data.teams, team) || data.teams[team].human) continue;
            const int country = data.teams[team].country;
            const std::vector<int>& players = by_country[country];
            if (HasNationalSquad(country, players)) CallUpFrom(data, country, team, players);
        }
    gs.tournament_callups_done = 1;
}

void ReleaseCallUps(GameData& data) {
    const std::vector<t_callup> released = std::move(data.callups);
    data.callups.clear();
    for (const t_callup& entry : released)
        if (InTable(data.players, entry.player))
            data.SetPlayerTeam(entry.player, entry.return_team);
    // A loan that ran out during the tournament ends now that its player is back.
    for (const t_callup& entry : released) ReturnLoanedPlayer(data, entry.player, TodayDate(data));
    for (const int team : data.game_state.tournament_human_teams)
        if (team > 0 && InTable(data.teams, team)) {
            data.teams[team].coach = -1;
            data.teams[team].human = 0;
        }
    data.tournament_just_ended = 0;
}

}  // namespace kv
