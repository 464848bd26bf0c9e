#include "match/zone_engine.h"

#include <array>
#include <cstddef>
#include <cstdint>

#include "match/zone_move.h"

#include "core/random.h"
#include "match/match_tables.h"
#include "match/position_codes.h"

namespace kv {
namespace {

// For each zone row in a team's own view, the position codes searched for a scorer.
constexpr int kScorerPositions[kZoneCount][8] = {
    {9, 17, 9, 17, 9, 17, 9, 17},     {4, 7, 6, 8, 3, 5, 9, 2},
    {2, 10, 2, 10, 2, 10, 2, 10},     {17, 16, 13, 25, 9, 17, 9, 17},
    {12, 15, 11, 13, 14, 16, 17, 10}, {10, 14, 11, 2, 18, 10, 2, 18},
    {16, 25, 15, 21, 18, 14, 10, 18}, {15, 14, 16, 19, 20, 21, 18, 25},
    {14, 15, 16, 19, 20, 21, 18, 25}, {25, 21, 24, 20, 23, 19, 22, 18},
    {23, 20, 24, 22, 21, 19, 18, 25}, {22, 19, 18, 20, 23, 24, 21, 25},
};

using zone_detail::IsZone;

// A line-up's slots as a search for a scorer or an involved player reads them: it asks for up to
// eight position codes of a row, and more rows when that row is empty, and most codes asked for
// stand in no slot. The codes the slots hold are noted once, so a code in no slot costs one test
// and only a code some slot holds is looked for in the slots.
class LineupSearch {
  public:
    explicit LineupSearch(const t_match_strength& s) : s_(s) {
        for (const int code : s.slot_positions)
            if (IsPositionCode(code)) held_ |= 1u << code;
    }
    // PlayerAtPosition for `code` in 1..25.
    int operator[](int code) const {
        return (held_ >> code) & 1u ? PlayerAtPosition(s_, code) : -1;
    }

  private:
    const t_match_strength& s_;
    std::uint32_t held_ = 0;
};

// Columns from..8 of a row, 1-based.
int SearchRow(const LineupSearch& lineup, int row, int from) {
    if (!IsZone(row)) return -1;
    for (int c = from; c <= 8; ++c) {
        const int p = lineup[kScorerPositions[row - 1][c - 1]];
        if (p != -1) return p;
    }
    return -1;
}

int SearchFromColumn(const LineupSearch& lineup, int row) {
    const int p = SearchRow(lineup, row, Random(5) + 1);
    return p != -1 ? p : SearchRow(lineup, row, 1);
}

int SearchAllRows(const LineupSearch& lineup) {
    for (int row = kZoneCount; row >= 1; --row) {
        const int p = SearchRow(lineup, row, 1);
        if (p != -1) return p;
    }
    return -1;
}

// The draws below only pick a value, never how many draws follow, so each is read from a table
// of its 100 outcomes: a chain of comparisons on a random draw is a guess at every turn.
template <int (*Pick)(int)>
constexpr auto TableOfDraws() {
    std::array<std::int8_t, 100> table{};
    for (int r = 0; r < 100; ++r)
        table[static_cast<std::size_t>(r)] = static_cast<std::int8_t>(Pick(r));
    return table;
}

constexpr int ScorerRowOf(int r) {
    if (r <= 20) return 11;
    if (r <= 37) return 12;
    if (r <= 54) return 10;
    if (r <= 65) return 8;
    if (r <= 72) return 9;
    if (r <= 79) return 7;
    if (r <= 84) return 5;
    if (r <= 88) return 4;
    if (r <= 90) return 6;
    if (r <= 94) return 2;
    if (r <= 98) return 3;
    return 1;
}
constexpr auto kScorerRows = TableOfDraws<ScorerRowOf>();

// The row of an involved player's search, before the draw of 0..2 added to it.
constexpr int InvolvedRowBaseOf(int r) {
    if (r <= 35) return 4;
    if (r <= 56) return 7;
    if (r <= 70) return 10;
    return 1;
}
constexpr auto kInvolvedRowBases = TableOfDraws<InvolvedRowBaseOf>();

// A goal kick's zone in the kicking side's view, for draws 1..99.
constexpr int GoalKickZoneOf(int r) {
    if (r <= 33) return 5;
    if (r <= 66) return 6;
    if (r <= 80) return 4;
    if (r <= 85) return 8;
    if (r <= 91) return 9;
    return 7;
}
constexpr auto kGoalKickZones = TableOfDraws<GoalKickZoneOf>();

}  // namespace

const ZoneRow& engine_zone_tables(int w) {
    return zone_detail::Row(w);
}

bool ChanceHit(int value, int n) {
    return zone_detail::ChanceHit(value, n);
}

int ShiftByDifference(int base, int a, int b, double factor) {
    return zone_detail::ShiftByDifference(base, a, b, factor);
}

bool TackleWins(int w, int attack, int defence) {
    return zone_detail::TackleWins(w, attack, defence);
}

bool ShotMisses(int attack, int keeper) {
    return zone_detail::ShotMisses(attack, keeper);
}

bool PassGoesAstray(int w, int attack, int defence) {
    return zone_detail::PassGoesAstray(w, attack, defence);
}

int ChoosePassTarget(int z, int s, const t_match_strength& defending) {
    return zone_detail::ChoosePassTarget(z, s, defending);
}

int GoalKickTarget(int s) {
    const int r = Random(100);
    if (r == 0) return 1;  // zone 1 of the home view, whoever kicks
    return SideZone(kGoalKickZones[static_cast<std::size_t>(r)], s);
}

int CornerZone(int side) {
    // The far corner is the near one's zone less two, chosen by arithmetic rather than a guess.
    const int far = RandomBelow(zone_detail::kOverFifty) ? 0 : 1;
    return (side == 1 ? 12 : 3) - 2 * far;
}

ZoneMove PlayZoneMove(int z, int s, int k, const t_match_strength& home,
                      const t_match_strength& away) {
    return zone_detail::ZoneMoveOf(z, s, k, home, away);
}

int PlayerAtPosition(const t_match_strength& s, int code) {
    for (int slot = 0; slot < 11; ++slot) {
        const int p = s.players[slot];
        if (p > 0 && s.slot_positions[slot] == code && IsOnPitch(p)) return p;
    }
    return -1;
}

int ChooseScorer(const t_match_strength& s, int /*unused*/, int mode) {
    int row = kScorerRows[static_cast<std::size_t>(Random(100))];
    if (mode == -2) row = Random(100) < 91 ? 2 : 5;
    const LineupSearch lineup(s);
    const int p = SearchFromColumn(lineup, row);
    return p != -1 ? p : SearchAllRows(lineup);
}

int ChooseInvolvedPlayer(const t_match_strength& s, int row) {
    if (row == -1) {
        const int base = kInvolvedRowBases[static_cast<std::size_t>(Random(100))];
        row = base + Random(3);
    }
    const LineupSearch lineup(s);
    int p = SearchFromColumn(lineup, row);
    if (Random(20) == 1) p = lineup[1];
    return p != -1 ? p : SearchAllRows(lineup);
}

}  // namespace kv
