#pragma once
// The club's free-kick and penalty taker: chosen among its regular starters.

namespace kv {

class GameData;

// Sets t_team::set_piece_taker of the team: the starter the clubs prefer by name, else the first
// finisher, playmaker or passer among the regular starters, else the first regular starter. A team
// without one keeps its taker.
void ChooseSetPieceTaker(GameData& data, int team);

}  // namespace kv
