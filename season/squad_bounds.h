#pragma once
// The sizes a club's squad is kept to, shared by every move that changes one and by the load
// that refuses a game outside them. A squad is counted as CountSquad counts it (the players
// whose club it is, a called-up player at the club he returns to), so `squad_size` is the count
// the load takes again from the records.
//
// A human coach keeps at most kMaxHumanSquad players; a league club plays with at least
// kMinLeagueSquad. A move that would cross either is refused by the function that makes it, and
// the window that offers the move shows why (or offers it not at all).
//
// The same holds for what a club pays: its players' wages, in whole units, add up to a wage
// bill that a 32-bit record keeps.

#include <climits>
#include <cstdint>
#include <string>

namespace kv {

class GameData;

inline constexpr int kMaxHumanSquad = 28;
inline constexpr int kMinLeagueSquad = 11;
// A human coach's club holds at most this many players on loan from others, and has at most
// this many of its own out on loan or offered for one. A computer club lends and borrows past
// them (it lists its surplus for loan, and several coaches may borrow from it or lend to it), so
// the load bounds a club only while a coach holds it, and no coach is given a club outside them.
inline constexpr int kMaxLoanedIn = 2;
inline constexpr int kMaxLoanedOutOrOffered = 2;

// The load's two bounds on a squad of `squad` players of the club.
bool SquadAboveCeiling(const GameData& data, int club, int squad);
bool SquadBelowFloor(const GameData& data, int club, int squad);

// Whether the club can take `n` more players and stay within the human coach's limit. Every
// move a coach makes asks it of the club the player joins, a computer club's too (an auction
// bid, a lent player's return). The computer's own market keeps rules of its own and may take a
// computer club past it, so no coach is given a club above it (the job offers ask it too).
bool HasRoomFor(const GameData& data, int club, int n = 1);
// Whether the club can let `n` players go and still field a side: a squad of at least
// kMinLeagueSquad afterwards for a league club, and for a club outside the leagues while it has a
// match to play (a continental cup, the club world cup, a fixture or friendly not yet played); a
// club outside the leagues with none may let any number go.
bool CanLose(const GameData& data, int club, int n = 1);

// The load's bounds on a club's loans: `loaned_in` players held on loan from others, and
// `lent_or_offered` of its own out on loan or offered for one, as CountLoanedIn and
// CountLoanedOut plus CountOfferedForLoan count them.
bool LoanedInAboveCeiling(const GameData& data, int club, int loaned_in);
bool LentOrOfferedAboveCeiling(const GameData& data, int club, int lent_or_offered);
// Whether a coach taking the club over keeps within both: its offers for loan are withdrawn when
// he arrives, its loans run on.
bool LoansFitHumanCoach(const GameData& data, int club);

inline constexpr std::int64_t kMaxWageBill = INT32_MAX;

// The load's bound on the sum of a club's wages, in whole units.
bool WageBillAboveCeiling(std::int64_t wages);
// Whether the club's wage bill can grow by `more` whole units (a new contract's raise, a bought
// player's wage) and stay within kMaxWageBill; always for a fall.
bool WageBillHasRoomFor(const GameData& data, int club, std::int64_t more);

// "<club> não pode ficar com menos de 11 jogadores no elenco.": the refusal every window shows
// for a move CanLose refuses.
std::string SquadFloorMessage(const GameData& data, int club);

}  // namespace kv
