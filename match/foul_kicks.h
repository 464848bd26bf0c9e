#pragma once
// Free kicks and penalties awarded after a booked foul.

namespace kv {

struct PenaltyKick;

// The team of a line-up: that of the player in the highest slot whose player has a team; -1 none.
int LineupTeam(int strength);

// The team's set-piece taker while he is on the pitch and still plays for it, else -1: a taker
// who has left the club may be on the pitch for his new one the same day.
int SetPieceTakerOnPitch(int team);

// The free kick of line-up `strength` against a goalkeeper value: the scorer, or -1 (no goal, or
// nobody on the pitch to take it).
int TakeFreeKick(int strength, int keeper);

// The engine's own penalty: {taker, 1 scored or 2 missed}, {-1, -1} without a taker.
PenaltyKick TakePenalty(int strength, int keeper, int forced_taker);

}  // namespace kv
