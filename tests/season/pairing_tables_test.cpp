/*
 * Checks the fixed round-robin pairing tables for 20, 10, 6 and 4 positions. Each PairingNTeams
 * function maps a round, a leg and a match number to a home slot and an away slot. PairingOfSlot
 * answers the same question from one slot's side for a given table size. The tests pin printed
 * entries, demand a complete single round-robin whose second leg mirrors the first, require
 * balanced home games in the rotation tables, and expect an invalid pairing for any out-of-range
 * question.
 */
#include "season/pairing_tables.h"

#include <gtest/gtest.h>

#include <set>
#include <utility>

namespace kv {
namespace {

using PairingFn = SlotPairing (*)(int, int, int);

// Size of one table: positions teams play positions - 1 rounds of positions / 2 matches, so 20
// teams give 19 rounds of 10 matches.
struct TableShape {
    const char* name;
    PairingFn fn;
    int positions;
    int rounds;
    int matches;
};

const TableShape kShapes[] = {
    {"20", Pairing20Teams, 20, 19, 10},
    {"10", Pairing10Teams, 10, 9, 5},
    {"6", Pairing6Teams, 6, 5, 3},
    {"4", Pairing4Teams, 4, 3, 2},
};

// Spot checks of entries; leg 2 reverses leg 1, so round 1 match 1 of the 20 table reads 1 v 20
// and then 20 v 1.
TEST(PairingTables, KnownPairingsReadAsPrinted) {
    struct Case {
        PairingFn fn;
        int round, leg, match, home, away;
    };
    const Case cases[] = {
        {Pairing20Teams, 1, 1, 1, 1, 20},   {Pairing20Teams, 1, 2, 1, 20, 1},
        {Pairing20Teams, 1, 1, 10, 10, 11}, {Pairing20Teams, 2, 1, 1, 20, 11},
        {Pairing20Teams, 2, 1, 10, 1, 2},   {Pairing20Teams, 19, 1, 1, 10, 20},
        {Pairing20Teams, 19, 1, 10, 19, 1}, {Pairing10Teams, 2, 1, 1, 10, 6},
        {Pairing10Teams, 2, 1, 5, 1, 2},    {Pairing10Teams, 9, 1, 1, 5, 10},
        {Pairing10Teams, 9, 1, 5, 9, 1},    {Pairing6Teams, 1, 1, 3, 3, 4},
        {Pairing6Teams, 2, 1, 1, 6, 4},     {Pairing6Teams, 3, 1, 2, 3, 1},
        {Pairing6Teams, 4, 1, 1, 6, 5},     {Pairing6Teams, 5, 1, 3, 5, 1},
        {Pairing4Teams, 1, 1, 2, 3, 4},     {Pairing4Teams, 2, 1, 2, 4, 2},
        {Pairing4Teams, 3, 1, 1, 4, 1},     {Pairing4Teams, 3, 2, 1, 1, 4},
    };
    for (const Case& c : cases) {
        const SlotPairing p = c.fn(c.round, c.leg, c.match);
        EXPECT_EQ(p.home, c.home) << c.round << "/" << c.leg << "/" << c.match;
        EXPECT_EQ(p.away, c.away) << c.round << "/" << c.leg << "/" << c.match;
    }
}

TEST(PairingTables, EveryPairMeetsOnceAndEveryPositionPlaysEachRound) {
    for (const TableShape& t : kShapes) {
        std::set<std::pair<int, int>> met;
        for (int round = 1; round <= t.rounds; ++round) {
            std::set<int> seen;
            for (int match = 1; match <= t.matches; ++match) {
                const SlotPairing p = t.fn(round, 1, match);
                ASSERT_TRUE(p.valid()) << t.name;
                EXPECT_TRUE(seen.insert(p.home).second) << t.name << " round " << round;
                EXPECT_TRUE(seen.insert(p.away).second) << t.name << " round " << round;
                // Pairs are stored smaller slot first, so 3-7 and 7-3 count as the same meeting.
                EXPECT_TRUE(met.insert(std::minmax(p.home, p.away)).second)
                    << t.name << " " << p.home << "-" << p.away << " met twice";
                // The second leg must be the first with home and away swapped.
                const SlotPairing back = t.fn(round, 2, match);
                EXPECT_EQ(back.home, p.away);
                EXPECT_EQ(back.away, p.home);
                // Each slot's pairing is the match it plays, from either side.
                for (const int slot : {p.home, p.away})
                    for (const int leg : {1, 2}) {
                        const SlotPairing& in_leg = leg == 1 ? p : back;
                        const SlotPairing found = PairingOfSlot(t.positions, round, leg, slot);
                        EXPECT_EQ(found.home, in_leg.home) << t.name << " slot " << slot;
                        EXPECT_EQ(found.away, in_leg.away) << t.name << " slot " << slot;
                    }
            }
            EXPECT_EQ(static_cast<int>(seen.size()), t.positions) << t.name;
        }
        // A single round-robin meets every pair exactly once: 20 positions give 20 * 19 / 2 = 190
        // pairs, 4 give 6.
        EXPECT_EQ(static_cast<int>(met.size()), t.positions * (t.positions - 1) / 2) << t.name;
    }
}

TEST(PairingTables, HomeGamesOfTheFirstHalfAreBalanced) {
    for (const TableShape& t : kShapes) {
        if (t.positions == 4) continue;  // not a rotation table
        // Indexed by slot from 1, so 21 entries cover the 20-team table.
        int home[21] = {};
        for (int round = 1; round <= t.rounds; ++round)
            for (int match = 1; match <= t.matches; ++match) ++home[t.fn(round, 1, match).home];
        // Each position must host rounds / 2 or one more games in the first leg: with 19 rounds, 9
        // or 10.
        const int half = t.rounds / 2;
        for (int pos = 1; pos <= t.positions; ++pos) {
            EXPECT_GE(home[pos], half) << t.name << " position " << pos;
            EXPECT_LE(home[pos], half + 1) << t.name << " position " << pos;
        }
    }
}

TEST(PairingTables, OutOfRangeQuestionsGiveNoSlot) {
    // Rows are round, leg, match for the 20-team table; rounds run 1..19 and matches 1..10, so
    // round 0, 20 or -3 and match 0 or 11 are rejected.
    const int bad[][3] = {{0, 1, 1}, {20, 1, 1}, {1, 1, 0}, {1, 1, 11}, {-3, 2, 1}};
    for (const auto& b : bad) EXPECT_FALSE(Pairing20Teams(b[0], b[1], b[2]).valid());
    EXPECT_FALSE(Pairing4Teams(4, 1, 1).valid());
    EXPECT_FALSE(Pairing4Teams(1, 1, 3).valid());
    EXPECT_FALSE(Pairing6Teams(6, 1, 1).valid());
    EXPECT_FALSE(Pairing10Teams(1, 1, 6).valid());
    // Rows are positions, round, leg, slot; 12 positions has no table, and a slot outside
    // 1..positions or a round past the last is rejected.
    const int bad_slots[][4] = {{20, 0, 1, 1},  {20, 20, 1, 1}, {20, 1, 1, 0}, {20, 1, 1, 21},
                                {10, 1, 1, 11}, {6, 6, 2, 1},   {4, 1, 1, 5},  {12, 1, 1, 1}};
    for (const auto& b : bad_slots)
        EXPECT_FALSE(PairingOfSlot(b[0], b[1], b[2], b[3]).valid()) << b[0] << " " << b[3];
}

}  // namespace
}  // namespace kv
