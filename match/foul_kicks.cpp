/*
 * Decides free kicks and penalties after a booked foul. Both take the team's set-piece taker while
 * he is on the pitch, else an outfield line-up player on the pitch. His strength is compared with
 * the goalkeeper value to choose a higher or lower chance against one Random(100) draw.
 */
#include "match/foul_kicks.h"

#include "core/random.h"
#include "match/match_decisions.h"
#include "match/match_tables.h"

namespace kv {

int SetPieceTakerOnPitch(int team_index) {
    const t_team* team = TeamAt(team_index);
    if (!team || team->set_piece_taker <= 0) return -1;
    const t_player* p = PlayerAt(team->set_piece_taker);
    return p && p->on_pitch && p->team == team_index ? team->set_piece_taker : -1;
}

int LineupTeam(int strength) {
    const t_match_strength* s = StrengthAt(strength);
    if (!s) return -1;
    for (int slot = 10; slot >= 0; --slot)
        if (const t_player* p = PlayerAt(s->players[slot]); p && p->team >= 0) return p->team;
    return -1;
}

int TakeFreeKick(int strength, int keeper) {
    const t_match_strength* s = StrengthAt(strength);
    if (!s) return -1;
    const int team_index = LineupTeam(strength);
    int taker = SetPieceTakerOnPitch(team_index);
    if (taker == -1) {
        // Slots 0..9 are tried in order, the last slot left out. The player found is kept as the
        // team's taker for later kicks.
        for (int slot = 0; slot < 10 && taker == -1; ++slot)
            if (IsOnPitch(s->players[slot])) taker = s->players[slot];
        if (taker == -1) return -1;
        if (t_team* team = TeamAt(team_index)) team->set_piece_taker = taker;
    }
    const int chance = PlayerAt(taker)->strength > keeper ? 12 : 2;
    return Random(100) <= chance ? taker : -1;
}

PenaltyKick TakePenalty(int strength, int keeper, int forced_taker) {
    const t_match_strength* s = StrengthAt(strength);
    if (!s) return {-1, -1};
    int taker = SetPieceTakerOnPitch(LineupTeam(strength));
    if (taker == -1) {
        // Searched from slot 9 downward, and not stored as the team's taker.
        for (int slot = 9; slot >= 0 && taker == -1; --slot)
            if (IsOnPitch(s->players[slot])) taker = s->players[slot];
    }
    // A forced taker wins even when he is not on the pitch.
    if (forced_taker > 0 && PlayerAt(forced_taker)) taker = forced_taker;
    if (taker == -1) return {-1, -1};
    const int chance = PlayerAt(taker)->strength > keeper ? 85 : 75;
    return {taker, Random(100) <= chance ? 1 : 2};
}

}  // namespace kv
