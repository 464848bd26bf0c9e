#pragma once
// The season's matches are kept several times: as fixtures played, as archived matches (line-ups,
// events and ratings hang on the archive), as rows of the result history and, for a national-team
// tournament, in its group tables. A match day writes them all for every match it plays, so they
// agree from round to round; a game in which they disagree would show one score in the round's
// results and another in the tables, or close its season with matches missing from the
// histories, so the load refuses it and the whole-game checks report it.

#include <string>

namespace kv {

class GameData;

// Empty when every archived match of a kind with fixtures is a played fixture's (the same day,
// teams, kind and score) and every such fixture is archived once; when the result history's rows
// of the current season are, in order, the archived matches of the kinds it keeps; and when the
// group tables of the national-team tournaments count their group matches archived. Else what
// disagrees, naming the field. Needs the season's calendar built.
std::string ArchivedMatchesFault(const GameData& game);

// Empty when each archived event's value is what play writes for its kind: a card 1 to 3, the
// player who came on (an injury's -1 when nobody did), -1 for the rest; and when the
// substitutions among the events are those the substitutes' ratings were written from, one to
// one and in order: the same match, team, player off and player on. The match view names the
// player on by the event and rates him by the rating. Else the first that disagrees, naming its
// field.
std::string MatchEventValuesFault(const GameData& game);

}  // namespace kv
