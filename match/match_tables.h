#pragma once
// Checked access to the game tables the engine works on: an index out of its table gives
// nullptr, so a damaged line-up or a stale index never reads past a table during a tick.

#include <cstddef>

#include "core/field_readers.h"
#include "core/game_data.h"

namespace kv {

// Whether `index` names an entry of `table`. The check is made on byte offsets: an entry's offset
// is needed for its address anyway, and a count of entries costs a division by the record's size
// on every look-up. A negative index, taken unsigned, lies beyond any table.
template <class Table>
bool HoldsEntry(const Table& table, int index) {
    const auto* first = reinterpret_cast<const char*>(table.data());
    const auto* end = reinterpret_cast<const char*>(table.data() + table.size());
    return static_cast<std::size_t>(static_cast<unsigned>(index)) * sizeof(*table.data()) <
           static_cast<std::size_t>(end - first);
}

template <class Table>
auto* TableEntry(Table& table, int index) {
    return HoldsEntry(table, index) ? table.data() + static_cast<unsigned>(index) : nullptr;
}

// Entry 0 of players holds no player, so it is never returned.
inline t_player* PlayerAt(int p) { return p > 0 ? TableEntry(Game().players, p) : nullptr; }
inline t_team* TeamAt(int t) { return TableEntry(Game().teams, t); }
inline t_match_strength* StrengthAt(int s) { return TableEntry(Game().match_strengths, s); }
// Day match 0 is never a match.
inline jogos* DayMatchAt(int m) { return m > 0 ? TableEntry(Game().day_matches, m) : nullptr; }

// The date of the current calendar day (0 outside the calendar) and the kind being played.
inline double TodaysDate() { return TodayDate(Game()); }
inline int CurrentMatchKind() {
    const int k = Game().game_state.match_kind;
    return k >= 0 && k < kCompetitionKindCount ? k : 0;
}

inline bool IsHumanTeam(int t) { return IsHumanTeam(Game(), t); }
// -1 for a team without a coach or outside the table.
inline int CoachOfTeam(int t) {
    const t_team* team = TeamAt(t);
    return team ? team->coach : -1;
}

inline bool IsOnPitch(int p) {
    const t_player* pl = PlayerAt(p);
    return pl && pl->on_pitch;
}

}  // namespace kv
