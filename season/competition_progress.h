#pragma once
// How far the season has got, said twice: by the game state's counters and day, and by the
// fixtures and archived matches played. Play keeps the two in step from round to round; a game
// in which they disagree would play a round again, skip one, crown a cup twice or none, or date
// the rest of the season by another year's calendar, so the load refuses it and the whole-game
// checks report it.

#include <cstdint>
#include <string>

namespace kv {

class GameData;

// One day of the national cup played: the first leg of a round is followed by its second, the
// second by the first leg of the next round.
void AdvanceNationalCupCounters(std::int32_t& round, std::int32_t& leg);

// One day of a continental cup played. The first cup plays its group days (rounds 1 to 3 of
// phase 1, then of phase 2) in one leg each and its knock-out rounds, from 4 on, in two legs.
// The second cup changes leg every day, while its round moves through the group days as the
// first cup's does and, from round 4 on, with every second leg.
void AdvanceContinentalCupCounters(bool second_cup, std::int32_t& phase, std::int32_t& round,
                                   std::int32_t& leg);

// The national-team tournament the season's calendar holds (ckWorldCup, ckAmericasNationsCup or
// ckEuropeanNationsCup), -1 when it holds none. Needs the season's calendar built.
int SeasonTournament(const GameData& game);

// Empty when the game stands on a day it has still to play and its season has got as far as
// everything says: the fixtures fall on days of their own kind in the calendar of `season`, none
// is played (or archived) on or after `calendar_day` nor left unplayed before it; the round,
// phase, leg and stage counters of every competition count the days of it the calendar has
// passed (play stops on every one of them), and those of the club world cup and the national-team
// tournament, which keep no fixtures, have their matches in the archive; the tournament's groups
// hold national teams, each once, that played the group matches archived; `tournament_over`
// says whether the tournament's last day is behind; the knock-out brackets of the tournament and
// the club world cup hold the matches archived and the winners they gave; and the tables the
// round-robin fixtures were drawn from still hold their teams (GroupTablesFault). Else what
// disagrees, naming the field. Needs the season's calendar built.
std::string CompetitionProgressFault(const GameData& game);

}  // namespace kv
