#pragma once
// A human coach's line-up sent out for the day stays his through the later coaches' turns: a
// player who leaves the club before the kick-off (bought, borrowed, brought home, called up,
// gone), or comes back to it from another coach's club the same day, leaves only his own
// place, and the rest of the side plays.

namespace kv {

class GameData;

// Takes out of the team's line-up record every player its coach's list would not take now
// (HumanLineup::TakeFrom: no longer at the team, or moved between two coaches' clubs today),
// starters and substitutes, and fills each starter slot one of them left as the automatic
// line-up fills its position from the players not in the eleven, substitutes included, who can
// play today (SelectableToday); its strength is worked out again. Returns how many starter
// slots lost their player. A record all of whose players left is mended the same way: only a
// club with nobody left to play kicks off short.
int MendCommittedLineup(GameData& data, int team);

// MendCommittedLineup for every team holding a line-up record: before the computer's line-ups
// of the day are chosen, while today's suspensions still count.
void MendCommittedLineups(GameData& data);

}  // namespace kv
