#pragma once
// The sizes a club's squad is kept to, shared by every move that changes one and by the load
// that refuses a game outside them. A squad is counted as CountSquad counts it (the players
// whose club it is, a called-up player at the club he returns to), so `squad_size` is the count
// the load takes again from the records.
//
// A human coach keeps at most kMaxHumanSquad players; a league club plays with at least
// kMinLeagueSquad. A move that would cross either is refused by the function that makes it, and
// the window that offers the move shows why (or offers it not at all).

#include <string>

namespace kv {

class GameData;

inline constexpr int kMaxHumanSquad = 28;
inline constexpr int kMinLeagueSquad = 11;
// A club holds at most this many players on loan from others, and has at most this many of its
// own out on loan or offered for one.
inline constexpr int kMaxLoanedIn = 2;
inline constexpr int kMaxLoanedOutOrOffered = 2;

// The load's two bounds on a squad of `squad` players of the club.
bool SquadAboveCeiling(const GameData& data, int club, int squad);
bool SquadBelowFloor(const GameData& data, int club, int squad);

// Whether the club can take `n` more players and stay within the human coach's limit. Every
// club is held to it, a computer club too: the one limit a club that a coach may yet take over
// can be sure to keep.
bool HasRoomFor(const GameData& data, int club, int n = 1);
// Whether the club can let `n` players go and still field a side: always for a club outside the
// leagues, else a squad of at least kMinLeagueSquad afterwards.
bool CanLose(const GameData& data, int club, int n = 1);

// "<club> não pode ficar com menos de 11 jogadores no elenco.": the refusal every window shows
// for a move CanLose refuses.
std::string SquadFloorMessage(const GameData& data, int club);

}  // namespace kv
