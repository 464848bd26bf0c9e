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
// teams of one group, and each state final between the finalists its state names, with the
// scores it keeps. Else what disagrees, naming the field. Needs the season's calendar built.
std::string GroupTablesFault(const GameData& game);

}  // namespace kv
