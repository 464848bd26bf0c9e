/*
 * Chooses a team's set-piece taker in one pass over its players, noting for each rule the first
 * regular starter (squad_role 1) that meets it, then taking the first rule that found anyone.
 */
#include "season/kick_taker.h"

#include "core/field_readers.h"
#include "core/game_data.h"

namespace kv {
namespace {

// The starter a computer club prefers for its free kicks and penalties above all others.
constexpr const char* kPreferredSetPieceTaker = "Ziquinho";

constexpr int kFinishing = 9;
constexpr int kPlaymaking = 4;
constexpr int kPassing = 11;

}  // namespace

void ChooseSetPieceTaker(GameData& data, int team) {
    if (!InTable(data.teams, team)) return;
    int by_name = -1, finisher = -1, playmaker = -1, passer = -1, first = -1;
    for (const int i : data.PlayersOf(team)) {
        const t_player& p = data.players[static_cast<std::size_t>(i)];
        if (p.squad_role != 1) continue;
        if (first == -1) first = i;
        if (by_name == -1 && p.name.str() == kPreferredSetPieceTaker) by_name = i;
        if (finisher == -1 && p.characteristic1 == kFinishing) finisher = i;
        if (playmaker == -1 && p.characteristic1 == kPlaymaking) playmaker = i;
        if (passer == -1 && p.characteristic1 == kPassing) passer = i;
    }
    // The order of this list is the priority, not squad order. For example, with no starter of the
    // preferred name, a playmaker listed after a passer still wins over him.
    for (const int choice : {by_name, finisher, playmaker, passer, first}) {
        if (choice != -1) {
            data.teams[static_cast<std::size_t>(team)].set_piece_taker = choice;
            return;
        }
    }
}

}  // namespace kv
