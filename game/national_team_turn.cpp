/*
 * Runs the human-led national teams' side of a tournament. Invitations are read from the stored
 * ranking, and an accepted one is appended to tournament_human_teams. Turns walk that list by
 * 1-based slot: OpenNationalTeamTurn starts at slot 1, and NextNationalTeamTurn goes on after the
 * slot it is given. Each turn sets game_state.national_team to the team found, which
 * RefreshNationalTeamTurn and StartNationalTeamLineup then act on. A slot of 0 means no team is
 * left to play.
 */
#include "game/national_team_turn.h"

#include <algorithm>
#include <iterator>

#include "core/game_data.h"
#include "match/lineup_strength.h"
#include "season/fixture_list.h"

namespace kv {

namespace {

// Clamped to the array's length, so a stored count out of range never reads past
// tournament_human_teams.
int HumanTeamCount(const t_game_state& gs) {
    return std::clamp(gs.tournament_human_count, 0,
                      static_cast<int>(std::size(gs.tournament_human_teams)));
}

// The first slot from `from` (1-based) whose national team is still in the tournament.
int FirstTeamInTournament(GameData& data, int from) {
    t_game_state& gs = data.game_state;
    // Teams outside the table or out of the tournament are skipped; when none is found,
    // national_team keeps its earlier value.
    for (int slot = std::max(from, 1); slot <= HumanTeamCount(gs); ++slot) {
        const int team = gs.tournament_human_teams[slot - 1];
        if (!InTable(data.teams, team) || !data.teams[team].in_tournament) continue;
        gs.national_team = team;
        return slot;
    }
    return 0;
}

}  // namespace

std::array<InvitationOffer, kInvitationSlots> InvitationOffers(const GameData& data, int tier) {
    std::array<InvitationOffer, kInvitationSlots> offers{};
    // A tier outside 1..2 gives every entry hidden.
    if (tier < 1 || tier > 2) return offers;
    const auto& row = data.game_state.tournament_ranking[tier - 1];
    for (int n = 0; n < kInvitationSlots; ++n) {
        const int team = row[n];
        if (team <= 0 || !InTable(data.teams, team)) continue;
        offers[n].team = team;
        // A team already led by a human coach is listed but disabled.
        offers[n].enabled = !data.teams[team].human;
    }
    return offers;
}

bool AnyInvitationOpen(const std::array<InvitationOffer, kInvitationSlots>& offers) {
    return std::any_of(offers.begin(), offers.end(),
                       [](const InvitationOffer& o) { return o.enabled; });
}

bool AcceptInvitation(GameData& data, int team, int coach) {
    t_game_state& gs = data.game_state;
    if (team <= 0 || !InTable(data.teams, team) || data.teams[team].human) return false;
    if (!InTable(data.coaches, coach)) return false;
    const int count = HumanTeamCount(gs);
    // Refused when every slot is already in use.
    if (count >= static_cast<int>(std::size(gs.tournament_human_teams))) return false;
    // The team takes the next free slot, which is count + 1 in 1-based terms.
    gs.tournament_human_teams[count] = team;
    gs.tournament_human_count = count + 1;
    data.teams[team].coach = coach;
    data.teams[team].human = 1;
    data.coaches[coach].national_team_job = 1;
    return true;
}

int OpenNationalTeamTurn(GameData& data) {
    // Only the first window after a new game or a load is spared its turn's updates: the turns
    // of the club days after the tournament's are ordinary ones, as in the game never saved.
    data.opening_main_window = 0;
    return FirstTeamInTournament(data, 1);
}

int NextNationalTeamTurn(GameData& data, int slot) {
    return FirstTeamInTournament(data, slot + 1);
}

int RefreshNationalTeamTurn(GameData& data) {
    t_game_state& gs = data.game_state;
    const int team = gs.national_team;
    // Returns -1 without a valid team, and current_coach is left untouched.
    if (!InTable(data.teams, team)) return -1;
    gs.current_coach = data.teams[team].coach;
    CountAvailablePlayers(0, team);
    TodaysOpponent today;
    // -1 when FindTodaysOpponent finds no match for the team today.
    return FindTodaysOpponent(data, team, today) ? today.opponent : -1;
}

int StartNationalTeamLineup(GameData& data) {
    const int team = data.game_state.national_team;
    if (!InTable(data.teams, team)) return -1;
    // user_club now names the national team, so the line-up chosen next belongs to it.
    data.game_state.user_club = team;
    return team;
}

}  // namespace kv
