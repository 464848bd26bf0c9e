#pragma once
// The records that name a player for a club, held to what says he played for it. A player's
// lines in player_seasons (one for each club he played for in a season, written as he plays)
// are the game's account of where he played: an archived starter is of the side's club (now, or
// by a line of this season), this season's team of the round names players who played for the
// clubs it gives them, and the season's goals are counted for such clubs. This season's top
// scorers are exactly the top of the season's goals (season_goals), a past season's a player of
// the game within his career's goals, and a team of the season names the totals of ratings it
// was picked from (rating_totals).
//
// A game that broke one of these would show a player's name under a club he never played for;
// the load refuses it, naming the field.

#include <string>

namespace kv {

class GameData;

// Empty when the records agree with the players' season lines; else what disagrees, in words for
// the player, with the name of the field.
std::string PlayerRecordsFault(const GameData& game);

}  // namespace kv
