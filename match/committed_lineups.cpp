#include "match/committed_lineups.h"

#include <algorithm>

#include "core/field_readers.h"
#include "core/game_data.h"
#include "match/human_lineup.h"
#include "match/lineup_strength.h"
#include "match/match_tables.h"

namespace kv {
namespace {

// Whether `keeps` holds of every player of the record, starters and substitutes (empty places
// aside).
template <class Keeps>
bool KeepsEveryPlayer(const t_match_strength& record, Keeps keeps) {
    auto kept = [&](int p) { return p <= 0 || keeps(p); };
    return std::all_of(std::begin(record.players), std::end(record.players), kept) &&
           std::all_of(std::begin(record.bench), std::end(record.bench), kept);
}

bool Holds(const t_match_strength& record, int player) {
    return std::find(std::begin(record.players), std::end(record.players), player) !=
               std::end(record.players) ||
           std::find(std::begin(record.bench), std::end(record.bench), player) !=
               std::end(record.bench);
}

// A player who left after the line-up was sent out takes no part in its match; his new club,
// whose line-up was chosen without him, keeps him where it put him.
void Release(int player) {
    t_player* p = PlayerAt(player);
    if (!p) return;
    const t_team* now = TeamAt(p->team);
    const t_match_strength* record = now ? StrengthAt(now->match_strength_index) : nullptr;
    if (record && Holds(*record, player)) return;
    p->on_pitch = 0;
    p->played_match = 0;
    p->squad_role = 0;
}

}  // namespace

int MendCommittedLineup(GameData& data, int team) {
    const t_team* t = TeamAt(team);
    const int index = t ? t->match_strength_index : -1;
    t_match_strength* record = StrengthAt(index);
    if (!record) return 0;
    const t_match_strength committed = *record;
    // Most sides sent out lose nobody: every player still at the club and not moved today is
    // one the list takes back as he stands.
    const bool national = IsNationalTeam(data, team);
    if (KeepsEveryPlayer(committed, [&](int p) {
            const t_player* player = PlayerAt(p);
            return player && player->team == team && !HeldOutByTodaysMove(*player, national);
        }))
        return 0;
    // The side as the coach's list would take it now: whoever left the club, and whoever came
    // back to it from another coach's club today, loses his shirt; the rest keep theirs.
    HumanLineup lineup(data, team, IsNationalTeam(data, team));
    lineup.TakeFrom(committed);
    auto stays = [&](int p) { return p <= 0 || lineup.FindShirtOfPlayer(p) > 0; };
    if (KeepsEveryPlayer(committed, stays)) return 0;

    for (int& p : record->bench)
        if (!stays(p)) {
            const int gone = p;
            p = 0;
            Release(gone);
        }
    int lost = 0;
    for (int slot = 1; slot <= kStarterShirts; ++slot) {
        const int player = committed.players[slot - 1];
        if (stays(player)) continue;
        ++lost;
        record->players[slot - 1] = 0;
        Release(player);
        // Slot 11 is the goalkeeper's, worn as shirt 1.
        const int replacement = lineup.FillStarterShirt(slot == 11 ? 1 : slot + 1);
        if (replacement <= 0) continue;
        PutPlayerInSlot(team, replacement, slot);
        data.players[static_cast<std::size_t>(replacement)].squad_role = 0;
    }
    ComputeLineupStrength(index);
    return lost;
}

void MendCommittedLineups(GameData& data) {
    // A day no coach sent out a line-up has nothing to mend.
    if (data.match_strengths.empty()) return;
    for (std::size_t t = 0; t < data.teams.size(); ++t)
        if (data.teams[t].match_strength_index >= 0) MendCommittedLineup(data, static_cast<int>(t));
}

}  // namespace kv
