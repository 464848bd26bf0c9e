#pragma once
// The tables the season's round-robin fixtures were drawn from: the leagues' divisions, the
// state championships' groups and the continental cups' groups. The standings are sorted over
// these tables, so a table that no longer holds the teams of its fixtures ranks clubs that did
// not play there, or leaves out those that did, and the competition crowns another champion.

#include <string>

namespace kv {

class GameData;

// Empty when every table of the season agrees with its fixtures: each team once in a table, in
// the group or division whose fixtures it plays, every fixture of the table's rounds between two
// teams of one group and, once drawn, the match the schedule pairs their slots in on its round
// and leg, and only once (so no club plays more matches than the schedule gives it), and each
// state final between the finalists its state names, with the scores it keeps. Else what
// disagrees, naming the field. Needs the season's calendar built.
std::string GroupTablesFault(const GameData& game);

// Empty when each fixture belongs to a competition the game plays: its owner is the key of a
// registered competition of its kind (a state championship's also of a state that plays one),
// its clubs play that competition's table (the league's country for a league or national cup,
// its state, the cup's entrants of its region, the super cup's the two champions it pairs) and its
// round is one that competition plays; else the first fixture that does not, naming its field. The
// group tables are looked up by these keys, so a fixture outside them would never be played, or
// played for nobody's title.
std::string FixtureOwnersFault(const GameData& game);

}  // namespace kv
