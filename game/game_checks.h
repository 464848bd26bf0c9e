#pragma once
// The invariants a whole game keeps from round to round: tables that add up, squads, wages and
// coaches in step, fixtures played once, promotion and relegation, ages, and line-ups made of
// the side's own players. Each check returns the first broken invariant in words, or an empty
// string. The whole-game test and `korvanel-sim --check` run the same checks.

#include <cstddef>
#include <set>
#include <string>
#include <vector>

#include "core/records_match.h"

namespace kv {

class GameData;

// After a round has been closed.
std::string CheckRoundInvariants(const GameData& data);

// Right after a new game is built, before its first match day: the round's invariants, and
// the national teams: one at most for each country, each the team its list entry names.
std::string CheckNewGameInvariants(const GameData& data);

// Right after a match day, before its round closes: every starter archived from `first_archived`
// on played for his own side.
std::string CheckArchivedStarters(const GameData& data, std::size_t first_archived);

// A human side's line-up as its coach sent it out, before the later coaches' turns, and how
// many of its club's players a coach could put on a shirt (SelectableToday) when the day's
// turns ended.
struct CommittedSide {
    int team = -1;
    t_match_strength record{};
    int could_field = -1;  // -1 while unknown
};

// Taken after each coach's line-up of the day, while the day's suspensions and move marks still
// stand (the clean-up before the kick-off clears them): the players marked as moved today
// (MovedToday) are added to `moved_today`, and each side of `committed` gets what its club could
// field now. The call after the day's last line-up leaves the day's figures.
void NoteTurnTaken(const GameData& data, std::vector<CommittedSide>& committed,
                   std::set<int>& moved_today);

// Right after a group's kick-off: every player on a side's pitch or bench is of the side's
// team, on one side only, and none of `moved_today`; every human-led side is in `committed`,
// and kicks off with no fewer starters than its coach sent out and the club still has (moved
// today aside), nor than its club could field, up to eleven.
std::string CheckKickOffSides(const GameData& data, const std::vector<CommittedSide>& committed,
                              const std::set<int>& moved_today);

// The sides that kicked off with fewer than eleven starters, and what kept their clubs' other
// players out (a side counts under each cause it met). Every player of the club left out of
// the eleven has a cause: a player who could have played is counted as such, never under
// another.
struct ShortSides {
    long long sides = 0;
    long long nobody = 0;           // not one starter
    long long too_few_players = 0;  // the club had fewer than eleven
    long long injured = 0;          // injured beyond today
    long long suspended = 0;        // serving today's suspension or ban for three cards
    long long contract_over = 0;    // a human-led club's player whose contract has run out
    long long moved_today = 0;      // moved between two human clubs today
    long long left_out = 0;         // could have played, and did not
    std::string Line() const;
};
// Adds the group that has just kicked off to the tally; `moved_today` as NoteTurnTaken left it.
void CountShortSides(const GameData& data, const std::set<int>& moved_today, ShortSides& tally);

// After the last round of a season, before its change, and after CheckRoundInvariants on the same
// state (which holds the archive to the fixtures played): every fixture played, and every
// competition played crowned by exactly one champion in the honours, none other.
std::string CheckSeasonEndInvariants(const GameData& data);

// What the season change must leave behind, taken just before it.
struct RolloverSnapshot {
    std::vector<int> ages;       // by player, -1 for a player without a team
    std::vector<int> divisions;  // by team
};
RolloverSnapshot TakeRolloverSnapshot(const GameData& data);
// After the season change.
std::string CheckRolloverInvariants(const GameData& data, const RolloverSnapshot& before);

}  // namespace kv
