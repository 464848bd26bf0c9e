#pragma once
// The season's matches are kept twice: as fixtures played and as archived matches (line-ups,
// events and ratings hang on the archive). A match day archives every match it plays, so the
// two agree from round to round; a game in which they disagree would close its season with
// matches missing from the histories, so the load refuses it and the whole-game checks report
// it.

#include <string>

namespace kv {

class GameData;

// Empty when, for each kind of competition that keeps fixtures this season, the archive holds
// as many matches of that kind as the fixtures played; else the kind and the two counts.
std::string ArchivedMatchesFault(const GameData& game);

// Empty when each archived event's value is what play writes for its kind: a card 1 to 3, the
// player who came on (an injury's -1 when nobody did), -1 for the rest; and when the
// substitutions among the events are those the substitutes' ratings were written from, one to
// one and in order: the same match, team, player off and player on. The match view names the
// player on by the event and rates him by the rating. Else the first that disagrees, naming its
// field.
std::string MatchEventValuesFault(const GameData& game);

}  // namespace kv
