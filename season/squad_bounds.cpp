#include "season/squad_bounds.h"

#include <algorithm>

#include "core/field_readers.h"
#include "core/game_data.h"
#include "season/loans.h"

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

namespace {

// A club outside the leagues plays only the continental cups, the club world cup and the odd
// friendly: between them it may run short, before one of them it must field a side. A cup flag
// stays set from the draw until the club goes out, over the days its next tie is still to be
// drawn.
bool HasMatchToPlay(const GameData& data, int club) {
    const t_team& t = data.teams[club];
    if (t.in_continental_cup || t.in_second_continental_cup || t.in_club_world_cup) return true;
    const auto plays = [&](const auto& m) { return m.home == club || m.away == club; };
    return std::any_of(data.fixtures.begin(), data.fixtures.end(),
                       [&](const t_fixture& f) { return !f.played && plays(f); }) ||
           std::any_of(data.friendlies.begin(), data.friendlies.end(),
                       [&](const t_friendly& f) { return !f.taken && plays(f); });
}

}  // namespace

bool CanLose(const GameData& data, int club, int n) {
    if (!InTable(data.teams, club)) return true;
    const int left = data.teams[club].squad_size - n;
    if (club < data.game_state.league_club_count) return !SquadBelowFloor(data, club, left);
    return left >= kMinLeagueSquad || !HasMatchToPlay(data, club);
}

bool LoanedInAboveCeiling(const GameData& data, int club, int loaned_in) {
    return InTable(data.teams, club) && data.teams[club].human && loaned_in > kMaxLoanedIn;
}

bool LentOrOfferedAboveCeiling(const GameData& data, int club, int lent_or_offered) {
    return InTable(data.teams, club) && data.teams[club].human &&
           lent_or_offered > kMaxLoanedOutOrOffered;
}

bool LoansFitHumanCoach(const GameData& data, int club) {
    return CountLoanedIn(data, club) <= kMaxLoanedIn &&
           CountLoanedOut(data, club) <= kMaxLoanedOutOrOffered;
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
