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

}  // namespace kv
