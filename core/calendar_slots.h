#pragma once
// The season's calendar is laid out from a fixed sequence of weekday slots, one sequence per
// league format; each slot's day goes to a competition kind, or stands skipped when that
// competition is not played that season (season/calendar.h lays them out). The sequences also
// bound what a season can hold: no competition plays more days in a season than the slots that
// may carry its kind.

#include <array>
#include <cstddef>
#include <cstdint>
#include <iterator>

#include "core/types.h"

namespace kv {
namespace calendar_slots {

enum SlotWeekday { Su = 1, Tu = 3, We = 4, Th = 5 };

enum SlotKind {
    F,       // friendlies
    L,       // league
    N,       // national cup
    S,       // state championship
    C1,      // first continental cup
    W,       // club world cup
    C2,      // second continental cup
    P,       // super cup
    T,       // national-team tournament
    NorF,    // national cup with the extra round, else friendlies
    NExtra,  // only with the national cup's extra round
    RExtra,  // rest day, only before a national-team tournament
    T7orF,   // the world cup's seventh day, else friendlies
};

struct Slot {
    SlotWeekday weekday;
    SlotKind kind;
};

// One line per ten slots.
// clang-format off
constexpr Slot kSlots20[] = {
    {Su, F}, {Su, F}, {Su, S}, {We, S}, {Su, S}, {We, S}, {Su, S}, {We, S}, {Su, S}, {We, C1},
    {Su, S}, {We, C1}, {Su, S}, {We, C1}, {Su, S}, {We, C1}, {Su, S}, {Su, S}, {We, C1}, {Su, L},
    {We, NorF}, {Su, L}, {We, C1}, {Th, NExtra}, {Su, L}, {We, N}, {Su, L}, {We, C1}, {Su, L}, {We, N},
    {Th, F}, {Su, L}, {We, C1}, {Su, L}, {We, N}, {Su, L}, {We, C1}, {Th, C2}, {Su, L}, {We, C1},
    {Th, C2}, {Su, L}, {We, N}, {Su, L}, {We, C1}, {Th, C2}, {Su, L}, {We, N}, {Su, L}, {We, C1},
    {Th, C2}, {Su, L}, {We, N}, {Th, RExtra}, {Su, T}, {We, T}, {Su, T}, {We, T}, {Su, T}, {We, T},
    {Su, T7orF}, {Su, L}, {We, C1}, {Th, C2}, {Su, L}, {We, N}, {Su, L}, {We, C1}, {Th, C2}, {Su, L},
    {We, N}, {Su, L}, {We, C2}, {Th, F}, {Su, L}, {We, N}, {Su, L}, {We, C2}, {Th, F}, {Su, L},
    {We, N}, {Su, L}, {We, C2}, {Th, F}, {Su, L}, {We, C2}, {Th, F}, {Su, L}, {Tu, P}, {Th, L},
    {Su, L}, {We, C2}, {Th, F}, {Su, L}, {We, C2}, {Su, L}, {We, L}, {Th, C2}, {Su, L}, {Tu, P},
    {Th, L}, {Su, L}, {We, L}, {Th, C2}, {Su, L}, {We, L}, {Su, L}, {We, F}, {Su, L}, {We, W},
    {Th, W}, {Su, W},
};

constexpr Slot kSlots10[] = {
    {Su, F}, {Su, F}, {Su, F}, {Su, S}, {We, S}, {Su, S}, {We, S}, {Su, S}, {We, S}, {Su, S},
    {We, C1}, {Su, S}, {We, C1}, {Su, S}, {We, C1}, {Su, S}, {We, C1}, {Su, S}, {Su, S}, {We, C1},
    {Su, F}, {We, F}, {Su, F}, {We, C1}, {Su, F}, {We, N}, {Su, L}, {We, C1}, {Su, L}, {We, N},
    {Su, F}, {We, C1}, {Su, L}, {We, N}, {Su, F}, {We, C1}, {Th, C2}, {Su, F}, {We, C1}, {Th, C2},
    {Su, L}, {We, N}, {Su, F}, {We, C1}, {Th, C2}, {Su, F}, {We, N}, {Su, L}, {We, C1}, {Th, C2},
    {Su, F}, {We, N}, {Th, RExtra}, {Su, T}, {We, T}, {Su, T}, {We, T}, {Su, T}, {We, T}, {Su, T7orF},
    {Su, F}, {We, C1}, {Th, C2}, {Su, L}, {We, N}, {Su, F}, {We, C1}, {Th, C2}, {Su, F}, {We, N},
    {Su, L}, {We, C2}, {Th, F}, {Su, L}, {We, N}, {Su, F}, {We, C2}, {Th, F}, {Su, L}, {We, N},
    {Su, F}, {We, C2}, {Th, F}, {Su, L}, {We, C2}, {Th, F}, {Su, L}, {Su, L}, {We, C2}, {Th, F},
    {Su, L}, {We, C2}, {Su, L}, {Th, C2}, {Su, F}, {We, P}, {Su, L}, {Th, C2}, {Su, L}, {We, P},
    {Su, L}, {We, F}, {Su, L}, {We, W}, {Th, W}, {Su, W},
};
// clang-format on

static_assert(std::size(kSlots20) == 112);
static_assert(std::size(kSlots10) == 106);

// Whether a slot's day may be of the competition kind in some season of some game: its own
// kind's, or the kind it stands for when another is switched off or out of its year.
constexpr bool SlotMayBeOfKind(SlotKind slot, int kind) {
    switch (slot) {
        case F:
            return kind == ckFriendly;
        case L:
            return kind == ckNationalLeague;
        case N:
        case NExtra:
            return kind == ckNationalCup;
        case S:
            return kind == ckStateChampionship;
        case C1:
            return kind == ckContinentalCup;
        case W:
            return kind == ckClubWorldCup;
        case C2:
            return kind == ckSecondContinentalCup;
        case P:
            return kind == ckSuperCup;
        case T:
            return IsNationalTeamTournament(kind);
        case NorF:
            return kind == ckNationalCup || kind == ckFriendly;
        case T7orF:
            return kind == ckWorldCup || kind == ckFriendly;
        case RExtra:
            return false;
    }
    return false;
}

// The slots of the sequence that may carry each competition kind.
template <std::size_t Length>
constexpr std::array<std::int32_t, kCompetitionKindCount> SlotsByKind(const Slot (&slots)[Length]) {
    std::array<std::int32_t, kCompetitionKindCount> days{};
    for (int kind = 0; kind < kCompetitionKindCount; ++kind)
        for (const Slot& slot : slots) days[kind] += SlotMayBeOfKind(slot.kind, kind) ? 1 : 0;
    return days;
}

inline constexpr auto kMostDays20 = SlotsByKind(kSlots20);
inline constexpr auto kMostDays10 = SlotsByKind(kSlots10);

}  // namespace calendar_slots

// The most days a season's calendar gives a competition kind under the league format (0 for a
// code that is no kind): a club plays at most one match of the kind a day.
constexpr std::int32_t MostSeasonDaysOf(int league_format, int kind) {
    if (kind < 0 || kind >= kCompetitionKindCount) return 0;
    return (league_format == kDivisionsOf20 ? calendar_slots::kMostDays20
                                            : calendar_slots::kMostDays10)[kind];
}

}  // namespace kv
