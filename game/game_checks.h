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

// A human side's line-up as its coach sent it out, before the later coaches' turns.
struct CommittedSide {
    int team = -1;
    t_match_strength record{};
};

// Right after a group's kick-off: every player on a side's pitch or bench is of the side's
// team, on one side only, and none of `moved_today` (the players the day's turns marked as
// moved between two human clubs); every human-led side is in `committed`, and kicks off with
// no fewer starters than its coach sent out and the club still has.
std::string CheckKickOffSides(const GameData& data, const std::vector<CommittedSide>& committed,
                              const std::set<int>& moved_today);

// The sides that kicked off with fewer than eleven starters, and what kept their clubs' other
// players out (a side counts under each cause it met).
struct ShortSides {
    long long sides = 0;
    long long nobody = 0;                 // not one starter
    long long too_few_players = 0;        // the club had fewer than eleven
    long long injured_or_suspended = 0;   // injured, or serving today's suspension or cards
    long long contract_over = 0;          // a club's player whose contract has run out
    long long moved_today = 0;            // joined the club today
    std::string Line() const;
};
// Adds the group that has just kicked off to the tally.
void CountShortSides(const GameData& data, ShortSides& tally);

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
