#pragma once
// The zone engine's move, inline: the engine's tick plays one every tick, and a call that hands
// a three-int result back costs about as much as the move's own arithmetic. The zone engine's
// public functions (zone_engine.h) are these, out of line.

#include <array>
#include <climits>
#include <cstddef>
#include <cstdint>

#include "core/random.h"
#include "match/position_codes.h"
#include "match/round_even.h"
#include "match/zone_engine.h"

namespace kv::zone_detail {

inline constexpr ZoneRow kZoneRows[kZoneCount] = {
    {0, 5, 5, 5, 5, {4, 5, 3, 2}},         {0, 3, 3, 3, 3, {5, 4, 6, 8}},
    {0, 5, 5, 5, 5, {6, 5, 1, 2}},         {1, 30, 20, 10, 20, {7, 8, 9, 5}},
    {1, 30, 20, 10, 20, {8, 7, 9, 11}},    {1, 30, 20, 10, 20, {9, 8, 12, 5}},
    {10, 50, 40, 10, 40, {10, 11, 12, 8}}, {20, 45, 40, 10, 40, {11, 12, 10, 5}},
    {10, 50, 40, 10, 40, {12, 11, 10, 8}}, {60, 40, 30, 10, 30, {11, 12, 8, 7}},
    {85, 40, 30, 2, 2, {12, 10, 8, 9}},    {60, 40, 30, 10, 30, {11, 10, 8, 9}},
};

inline constexpr ZoneRow kNoRow{0, 0, 0, 0, 0, {1, 1, 1, 1}};

// A row's fixed odds out of 100 as bounds of a raw draw (RandomBelow): entry 0 stands for kNoRow,
// entry w for zone w.
struct ZoneRowBounds {
    std::uint64_t shot;
    std::uint64_t foul;
    std::uint64_t foul_in_tackle;
};

inline constexpr auto kZoneRowBounds = [] {
    std::array<ZoneRowBounds, kZoneCount + 1> bounds{};
    auto of = [](const ZoneRow& row) {
        return ZoneRowBounds{DrawBound(row.shot, 100), DrawBound(row.foul, 100),
                             DrawBound(row.foul_in_tackle, 100)};
    };
    bounds[0] = of(kNoRow);
    for (int w = 1; w <= kZoneCount; ++w)
        bounds[static_cast<std::size_t>(w)] = of(kZoneRows[w - 1]);
    return bounds;
}();

// The moves' toss: Random(100) > 50 is a draw not below this bound.
inline constexpr std::uint64_t kOverFifty = DrawBound(51, 100);

inline bool IsZone(int z) {
    return z >= 1 && z <= kZoneCount;
}

inline int ZoneValue(const std::int32_t (&values)[kZoneCount], int z) {
    return IsZone(z) ? values[z - 1] : 0;
}

inline const ZoneRow& Row(int w) {
    return IsZone(w) ? kZoneRows[w - 1] : kNoRow;
}

inline const ZoneRowBounds& RowBounds(int w) {
    return kZoneRowBounds[IsZone(w) ? static_cast<std::size_t>(w) : 0];
}

// A value of 1..n succeeds that often in n.
inline bool ChanceHit(int value, int n) {
    return value >= Random(n) + 1;
}

// The bound of a raw draw (RandomBelow) for each chance 0..99 in a hundred.
inline constexpr auto kHundredthBounds = [] {
    std::array<std::uint64_t, 100> bounds{};
    for (int value = 0; value < 100; ++value)
        bounds[static_cast<std::size_t>(value)] = DrawBound(value, 100);
    return bounds;
}();

// ChanceHit(value, 100), its odds read from a table: the moves ask it every tick.
inline bool ChanceInHundredHit(int value) {
    if (static_cast<unsigned>(value) < 100u) [[likely]]
        return RandomBelow(kHundredthBounds[static_cast<std::size_t>(value)]);
    // Nothing or everything, but drawn all the same.
    Random(100);
    return value > 0;
}

inline int ShiftByDifference(int base, int a, int b, double factor) {
    const double x = base + factor * (b - a);
#if defined(__SSE2__)
    // One conversion: it gives INT_MIN for anything it cannot hold, and only then (damaged zone
    // values, or exactly INT_MIN) are the ends of an int worked out.
    const int r = RoundEvenInRange(x);
    return r != INT_MIN ? r : RoundEven(x);
#else
    return RoundEven(x);
#endif
}

// ChanceInHundredHit(ShiftByDifference(base, a, b, factor)). Where the conversion gives INT_MIN for
// what an int cannot hold, the chance needs no int's ends: a value beyond 0..99 is nothing or
// everything by its sign, so the usual value takes one test.
inline bool ShiftedChanceInHundredHit(int base, int a, int b, double factor) {
#if defined(__SSE2__)
    const double x = base + factor * (b - a);
    const int r = RoundEvenInRange(x);
    if (static_cast<unsigned>(r) < 100u) [[likely]]
        return RandomBelow(kHundredthBounds[static_cast<std::size_t>(r)]);
    Random(100);
    return r != INT_MIN ? r > 0 : x > 0;
#else
    return ChanceInHundredHit(ShiftByDifference(base, a, b, factor));
#endif
}

inline bool TackleWins(int w, int attack, int defence) {
    if (attack > 0 && defence == 0) return false;
    return ShiftedChanceInHundredHit(Row(w).tackle, attack, defence, 0.3);
}

inline bool ShotMisses(int attack, int keeper) {
    const int n = keeper <= 5 ? 108 : keeper <= 9 ? 105 : 98;
    return ChanceHit(ShiftByDifference(92, attack, keeper, 0.2), n);
}

inline bool PassGoesAstray(int w, int attack, int defence) {
    return ShiftedChanceInHundredHit(Row(w).wrong_pass, attack, defence, 0.5);
}

inline int ChoosePassTarget(int z, int s, const t_match_strength& defending) {
    const int w = SideZone(z, s);
    const int(&targets)[4] = Row(w).pass_targets;
    int t = targets[3];
    if (!RandomBelow(kOverFifty))
        t = targets[0];
    else if (!RandomBelow(kOverFifty))
        t = targets[1];
    else if (!RandomBelow(kOverFifty))
        t = targets[2];
    // A long ball goes into any empty part of the defenders' penalty area.
    const bool midfield = w >= 4 && w <= 6;
    if (defending.zone_defence[1] == 0 && (w == 2 || midfield))
        t = 11;
    else if (defending.zone_defence[0] == 0 && midfield)
        t = 12;
    else if (defending.zone_defence[2] == 0 && midfield)
        t = 10;
    return SideZone(t, s);
}

// A move's caller that wants nothing of an outcome as the move reaches it.
struct NoBooking {
    void operator()(int /*outcome*/, int /*next_side*/) const {}
};

// `reached(outcome, side)` is called at each outcome as the move reaches it, with the side in
// possession next: the engine's tick counts the outcome there, where it is known without a
// second dispatch on it.
template <class Reached = NoBooking>
[[gnu::always_inline]] inline ZoneMove ZoneMoveOf(int z, int s, int k, const t_match_strength& home,
                                                  const t_match_strength& away,
                                                  const Reached& reached = {}) {
    const int other = OtherSide(s);
    const t_match_strength& attacking = s == 1 ? home : away;
    const t_match_strength& defending = s == 1 ? away : home;
    const int w = SideZone(z, s);
    const ZoneRowBounds& odds = RowBounds(w);
    const int a = ZoneValue(attacking.zone_attack, w);
    const int b = ZoneValue(defending.zone_defence, 13 - w);
    const int g = defending.goalkeeper_value;
    auto end = [&](int zone, int side, int outcome) {
        reached(outcome, side);
        return ZoneMove{zone, side, outcome};
    };

    if (k == zoShotWide) return end(GoalKickTarget(s), s, zoPass);
    if (k == zoPass && a == 0) return end(z, other, zoPassIntoEmptyZone);
    if (RandomBelow(odds.foul) && b > 0) return end(z, s, zoFouled);
    // 8 is the follow-up the engine test bench passes after its own goal kicks.
    if (TackleWins(w, a, b) && k != 8) {
        if (RandomBelow(odds.foul_in_tackle)) return end(z, s, zoFouled);
        return end(z, other, zoTackled);
    }
    if (RandomBelow(odds.shot)) {
        if (!ShotMisses(a, g)) return end(z, other, zoGoal);
        Random(100);  // a missed shot spends a draw of its own: seeded games count on it
        if (!RandomBelow(kOverFifty)) return end(GoalKickZone(other), other, zoShotWide);
        return end(CornerZone(s), s, zoCorner);
    }
    if (PassGoesAstray(w, a, b)) return end(z, other, zoWrongPass);
    return end(zone_detail::ChoosePassTarget(z, s, defending), s, zoPass);
}

}  // namespace kv::zone_detail
