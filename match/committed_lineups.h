#pragma once
// A human coach's line-up sent out for the day stays his through the later coaches' turns: a
// player who leaves the club before the kick-off (bought, borrowed, brought home, called up,
// gone) leaves only his own place, and the rest of the side plays.

namespace kv {

class GameData;

// Takes out of the team's line-up record every player no longer at the team, starters and
// substitutes, and fills each starter slot one of them left as the automatic line-up fills its
// position from the players not in the eleven, substitutes included (nobody who joined the club
// today); its strength is worked out again. Returns how many starter slots lost their player.
// A record holding none of the team's players is somebody else's and is left alone.
int MendCommittedLineup(GameData& data, int team);

// MendCommittedLineup for every team holding a line-up record: before the computer's line-ups
// of the day are chosen, while today's suspensions still count.
void MendCommittedLineups(GameData& data);

}  // namespace kv
