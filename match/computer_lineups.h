#pragma once
// The line-ups and tactics of the teams without a human coach, and the per-round player upkeep.

namespace kv {

struct LineupWant {
    int group;
    int side;  // -1 any
    int role;  // -1 any
};

// Every computer team playing today gets its line-up (and most competitions their tactics),
// and every squad the clean-up of ClampAndServe: on a league, cup or group day each squad's
// right after its line-up, which ends the day as the clean-up after all the line-ups would.
void PrepareComputerLineups();

// Appends and fills the team's t_match_strength.
void ChooseComputerLineup(int team);
void ChooseComputerTactics(int team);

// The rating a computer club ranks an available player by: half his strength (0..10000) plus
// that times his energy (0..1000) in hundredths, each rounded half to even. Worked out in whole
// numbers; equal to rounding the quotients as doubles.
int LineupRating(int strength, int energy);

// Formation 1..10 for a draw x of 1..100.
int FormationForDraw(int x);
// Position code of entry 0..10 of a formation row (entry 0 is slot 11's).
int FormationCode(int formation, int entry);

// The best unused candidate of the team being lined up for a slot of `code` (-1 for a bench
// place); flags him used. -1 when nobody fits.
int FindLineupCandidate(LineupWant wanted, int code);

// Every player at a team: strength clamped to 1..100, age to 16..70, the round's move mark
// cleared, and a day of suspension served and three yellow cards wiped in today's competition.
void ClampAndServe();

}  // namespace kv
