#pragma once
// The histories of a loaded game held to the play that wrote them. The reader holds each field
// of a row to its range; these checks hold the rows to each other and to the season's records:
// the roll of honour of the current season is exactly what the competitions decided so far gave
// (their champions and placings, each once), a past season's rows name placings their
// competitions give to teams that could play in them, each once; each placing record is a row
// of the roll of honour (the same season, team, placing, coach and competition); the coaches'
// title counters count their titles in the roll of honour, their ranking points the points of
// their season lines; a club's state titles are its state titles in the roll, and its reputation
// is at least the level its reputation points give; every history is written in the order of
// the seasons, none after the current one; a transfer moves a player between two clubs on a day
// already played; and a player on loan is on a loan the register holds (LoansFault).
//
// A game that broke one of these would crown a competition twice or not at all at the season's
// end, or show a history play could not have written; the load refuses it, naming the field.

#include <string>
#include <vector>

namespace kv {

class GameData;

// Empty when the histories agree with play; else what disagrees, in words for the player, with
// the name of the field. Needs the season's calendar built.
std::string HistoriesFault(const GameData& game);

// Empty when each player of `on_loan` (loan_status 2, at a club) is on a loan the register holds
// open, lent by another club, and each human coach's club keeps within the loans a coach keeps
// (kMaxLoanedIn borrowed, kMaxLoanedOutOrOffered lent or offered); else what disagrees, naming
// the field. The load finds those players on its one pass over the players.
std::string LoansFault(const GameData& game, const std::vector<int>& on_loan);

}  // namespace kv
