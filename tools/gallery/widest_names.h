#pragma once
// The gallery's games with the widest names of the sample database where the windows show them:
// the names a game holds are dealt out again, the widest to the clubs, coaches, players and
// stadiums a player sees most (his own club, then its division, its league, the other leagues'
// first divisions), so that every window is drawn with the longest names it can meet.

namespace kv {

struct GameData;

namespace gallery {

// Deals the game's club, stadium, coach and player names out again, widest first, in the order
// of how much each is seen. Every name stays one the game held: no name is added or lost.
void GiveWidestNames(GameData& data);

}  // namespace gallery
}  // namespace kv
