#pragma once
// How far the season has got, said twice: by the game state's counters and day, and by the
// fixtures played and still to play. Play keeps the two in step from round to round; a game in
// which they disagree would play a round again, skip one or date the rest of the season by
// another year's calendar, so the load refuses it and the whole-game checks report it.

#include <string>

namespace kv {

class GameData;

// Empty when the fixtures of the season fall on days of their own kind in the calendar of
// `season`, none is played (or archived) after `calendar_day` nor left unplayed before it, and
// the round, phase and leg counters of the league, the continental cups, the state
// championships and the national-team tournament count the days their matches were played on;
// else what disagrees, naming the field. Needs the season's calendar built.
std::string CompetitionProgressFault(const GameData& game);

}  // namespace kv
