#pragma once
// The careers the windows show, held to the moves that made them.
//
// A player changes club only by a transfer (the transfer log), by going back to the club that
// lent him when a loan ends (the loan was a move of the log, for no fee) and by a call-up, which
// keeps the club he goes back to. So his story is one: his clubs are those his transfers take him
// to, from the club the first one took him from, or, never transferred, the one club he has
// played for; each season line of the career page is of a club he was at that season, each
// transfer takes him from the club the one before took him to, the last to the club he is at (or
// that his call-up sends him back to). His season lines add up to the career figures shown beside
// them, and this season's games, competition by competition (the squad list's), to each season
// line of this season.
//
// A coach changes club only by an appointment (the appointments log), from the club a new game
// gave him (coach j coaches club j): each season line is of a club he was appointed to (or of a
// national team a human coach led), and the club he coaches now, and each club's coach, is that
// of the last appointment.
//
// A game that broke one of these would show a player's or coach's season at a club he never
// was at, or send a player back from his national team to a club he never played for; the load
// refuses it, naming the field.

#include <string>

namespace kv {

class GameData;

// Empty when the careers agree with the moves; else what disagrees, in words for the player,
// with the name of the field.
std::string CareerRecordsFault(const GameData& game);

}  // namespace kv
