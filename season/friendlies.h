#pragma once
// Friendlies a human club books on the free days of the calendar: the days offered, what a
// computer-run opponent asks, who refuses, and the booking itself.

#include <string>
#include <vector>

namespace kv {

class GameData;

// The fee the opponent asks of the club, in whole units: by its division when it plays in the
// club's country, else by its level; the club travelling ("Fora") pays less than the
// opponent travelling ("Em casa").
int FriendlyFee(const GameData& data, int club, int opponent, bool at_home);
// The strongest clubs refuse clubs of low reputation.
bool FriendlyRefusedByReputation(const GameData& data, int club, int opponent);

// The clubs the booking window offers as opponents: every club of the leagues and of the
// background but the club itself, in plain byte order of their names.
std::vector<int> FriendlyOpponents(const GameData& data, int club);
// Whether the opponent is one of FriendlyOpponents.
bool FriendlyOpponentOffered(const GameData& data, int club, int opponent);

struct FriendlyDays {
    std::vector<int> days;   // 1-based calendar days, in calendar order
    std::string start_text;  // in pre-season: when the championship starts; else empty
};
// The days after today on which the club can still play a friendly; in pre-season only those
// up to the first league or state-championship day.
FriendlyDays FreeFriendlyDays(const GameData& data, int club, bool preseason);
// Whether the day (1-based) is a friendly day after today on which the club has no friendly:
// one of FreeFriendlyDays' days, leaving the pre-season's limit aside.
bool FriendlyDayFree(const GameData& data, int club, int day);
// Whether a friendly on the date (cancelled or not) involves the team.
bool HasFriendlyOn(const GameData& data, int team, double date);

enum class FriendlyAnswer {
    kAsk,         // the coach is to confirm the fee
    kRefused,     // the opponent refuses by reputation
    kCashShort,   // the club's cash does not reach the fee
    kEngaged,     // the opponent already has a friendly that day
    kNotOffered,  // not a free day of the club's, or not an opponent the window offers
};
FriendlyAnswer RequestFriendly(const GameData& data, int club, int opponent, bool at_home, int day);

// The friendly is booked on the day: the fee leaves the club's cash (a human opponent asks
// nothing), and it joins `friendlies` and the fixtures, to be played on that day. False, and
// nothing booked, unless RequestFriendly asks for the fee.
bool BookFriendly(GameData& data, int club, int opponent, bool at_home, int day);

}  // namespace kv
