#include "match/zone_engine.h"

#include <gtest/gtest.h>

#include <climits>
#include <cstdint>
#include <vector>

#include "core/random.h"
#include "match/position_codes.h"
#include "match/round_even.h"
#include "match/zone_move.h"
#include "match_world.h"

namespace kv {
namespace {

t_match_strength Flat(int attack, int defence, int keeper) {
    t_match_strength s{};
    for (int z = 0; z < kZoneCount; ++z) {
        s.zone_attack[z] = attack;
        s.zone_defence[z] = defence;
    }
    s.goalkeeper_value = keeper;
    return s;
}

TEST(ZoneEngine, ChanceHitAndShiftAtTheirEnds) {
    SeedRandom(1);
    for (int i = 0; i < 2000; ++i) {
        ASSERT_TRUE(ChanceHit(100, 100));
        ASSERT_TRUE(ChanceHit(150, 100));
        ASSERT_FALSE(ChanceHit(0, 100));
        ASSERT_FALSE(ChanceHit(-5, 100));
    }
    EXPECT_EQ(ShiftByDifference(92, 50, 0, 0.2), 82);
    EXPECT_EQ(ShiftByDifference(30, 0, 5, 0.5), 32);  // 32.5 to even
    EXPECT_EQ(ShiftByDifference(30, 0, 7, 0.5), 34);  // 33.5 to even
}

// Whether `actual` hits as `expected` does from the same state of the game's source, and leaves it
// where `expected` does.
template <class Expected, class Actual>
::testing::AssertionResult SameChanceFromSameState(Expected expected, Actual actual) {
    const std::uint64_t state = RandomState();
    const bool wanted = expected();
    const std::uint64_t after = RandomState();
    SetRandomState(state);
    const bool hit = actual();
    if (hit != wanted)
        return ::testing::AssertionFailure() << "hit " << hit << ", wanted " << wanted;
    if (RandomState() != after) return ::testing::AssertionFailure() << "drew differently";
    return ::testing::AssertionSuccess();
}

// The moves' chance in a hundred reads its odds from a table: every value, in range or not, hits
// as ChanceHit does and spends the same one draw.
TEST(ZoneEngine, ChanceInHundredHitsAsChanceHitDoes) {
    std::vector<int> values = {INT_MIN, -100, -1, 100, 101, 150, INT_MAX};
    for (int v = 0; v < 100; ++v) values.push_back(v);
    SeedRandom(3);
    for (const int value : values) {
        for (int i = 0; i < 200; ++i) {
            ASSERT_TRUE(
                SameChanceFromSameState([&] { return ChanceHit(value, 100); },
                                        [&] { return zone_detail::ChanceInHundredHit(value); }))
                << value << " draw " << i;
        }
    }
}

// The shifted chance skips the int's ends: at and beyond them, on halves and at INT_MIN itself it
// hits as the shift and ChanceHit do, with the same one draw.
TEST(ZoneEngine, ShiftedChanceHitsAsTheShiftThenChanceHitDo) {
    struct Case {
        int base, a, b;
        double factor;
    };
    const Case cases[] = {
        {10, 40, 40, 0.3},     {10, 0, 300, 0.3},     {10, 300, 0, 0.3},    {45, 10, 20, 0.5},
        {5, 0, 3, 0.5},        {5, 0, 5, 0.3},        {0, 0, 1, 0.5},       {99, 0, 1, 0.5},
        {100, 1, 0, 0.5},      {-1, 0, 1, 0.5},       {0, 0, INT_MAX, 1.0}, {0, INT_MAX, 0, 1.0},
        {-1, INT_MAX, 0, 1.0}, {-2, INT_MAX, 0, 1.0}, {INT_MIN, 0, 0, 0.0}, {INT_MIN, 1, 0, 0.5},
        {INT_MAX, 0, 1, 0.5},  {0, 0, INT_MAX, 2.0},
    };
    SeedRandom(11);
    for (const Case& c : cases) {
        for (int i = 0; i < 200; ++i) {
            ASSERT_TRUE(SameChanceFromSameState(
                [&] { return ChanceHit(ShiftByDifference(c.base, c.a, c.b, c.factor), 100); },
                [&] { return zone_detail::ShiftedChanceInHundredHit(c.base, c.a, c.b, c.factor); }))
                << c.base << " " << c.a << " " << c.b << " " << c.factor << " draw " << i;
        }
    }
}

// The shift converts once and works the ends of an int out only when the conversion fails: at
// and beyond those ends, on halves and at INT_MIN itself it gives what the full rounding gives.
TEST(ZoneEngine, ShiftByDifferenceRoundsLikeRoundEvenUpToTheEndsOfAnInt) {
    struct Case {
        int base, a, b;
        double factor;
    };
    const Case cases[] = {
        {92, 50, 0, 0.2},          {30, 0, 7, 0.5},           {0, 0, 3, -0.5},
        {0, 0, INT_MAX, 1.0},      {1, 0, INT_MAX, 1.0},      {0, 0, INT_MAX, 2.0},
        {0, INT_MAX, 0, 1.0},      {-1, INT_MAX, 0, 1.0},     {-2, INT_MAX, 0, 1.0},
        {INT_MIN, 0, 0, 0.0},      {INT_MIN, 0, 1, 1.0},      {INT_MIN, 1, 0, 0.5},
        {INT_MIN, 1, 0, 1.5},      {INT_MAX, 0, 1, 0.5},      {INT_MAX, 1, 0, 0.5},
        {INT_MAX, 0, 1, 0.4},      {0, 0, INT_MAX, 0.5},      {0, INT_MAX, 0, 0.5},
    };
    for (const Case& c : cases) {
        const double x = c.base + c.factor * (c.b - c.a);
        EXPECT_EQ(ShiftByDifference(c.base, c.a, c.b, c.factor), RoundEven(x))
            << c.base << " " << c.a << " " << c.b << " " << c.factor;
    }
}

TEST(ZoneEngine, ZoneRowsSeenFromEachSide) {
    // The home side in zone 11 shoots often; the away side there is in its own box.
    EXPECT_EQ(engine_zone_tables(SideZone(11, 1)).shot, 85);
    EXPECT_EQ(engine_zone_tables(SideZone(11, 1)).foul, 2);
    EXPECT_EQ(engine_zone_tables(SideZone(11, 2)).shot, 0);
    EXPECT_EQ(engine_zone_tables(SideZone(11, 2)).foul, 3);
    EXPECT_EQ(engine_zone_tables(0).shot, 0);
    EXPECT_EQ(engine_zone_tables(13).shot, 0);
}

TEST(ZoneEngine, MovesThatNeedNoDraw) {
    const t_match_strength home = Flat(50, 50, 50);
    t_match_strength away = Flat(50, 50, 50);
    away.zone_attack[SideZone(7, 2) - 1] = 0;
    SeedRandom(5);
    const std::uint64_t before = RandomState();
    // The last pass went where the side has nobody: the ball changes hands on the spot.
    const ZoneMove m = PlayZoneMove(7, 2, zoPass, home, away);
    EXPECT_EQ(m.zone, 7);
    EXPECT_EQ(m.side, 1);
    EXPECT_EQ(m.outcome, zoPassIntoEmptyZone);
    EXPECT_EQ(RandomState(), before);
}

TEST(ZoneEngine, NoTackleAgainstAnEmptyDefence) {
    SeedRandom(7);
    for (int i = 0; i < 5000; ++i) ASSERT_FALSE(TackleWins(5, 40, 0));
    const t_match_strength home = Flat(60, 60, 50);
    const t_match_strength away = Flat(60, 0, 50);
    for (int i = 0; i < 5000; ++i) {
        const ZoneMove m = PlayZoneMove(5, 1, -1, home, away);
        ASSERT_NE(m.outcome, zoTackled);
        ASSERT_NE(m.outcome, zoFouled);  // nobody there to foul either
    }
}

TEST(ZoneEngine, LongBallIntoAnEmptyBox) {
    SeedRandom(11);
    t_match_strength defending = Flat(50, 50, 50);
    defending.zone_defence[1] = 0;  // nobody in the centre of its box
    for (int i = 0; i < 500; ++i) {
        ASSERT_EQ(ChoosePassTarget(5, 1, defending), 11);
        ASSERT_EQ(ChoosePassTarget(SideZone(5, 2), 2, defending), SideZone(11, 2));
    }
    defending.zone_defence[1] = 10;
    defending.zone_defence[0] = 0;
    for (int i = 0; i < 500; ++i) ASSERT_EQ(ChoosePassTarget(4, 1, defending), 12);
}

TEST(ZoneEngine, GoalKicksLandOnTheirZones) {
    SeedRandom(13);
    int landed[13] = {};
    for (int i = 0; i < 100000; ++i) {
        const int z = GoalKickTarget(2);
        ASSERT_GE(z, 1);
        ASSERT_LE(z, 12);
        ++landed[z];
    }
    // Zone 1 of the home view only from a draw of 0, for either side.
    EXPECT_NEAR(landed[1] / 100000.0, 0.01, 0.004);
    EXPECT_NEAR(landed[SideZone(5, 2)] / 100000.0, 0.33, 0.01);
    EXPECT_NEAR(landed[SideZone(7, 2)] / 100000.0, 0.08, 0.006);
    EXPECT_EQ(landed[SideZone(10, 2)], 0);
}

TEST(ZoneEngine, ShotOnTargetOdds) {
    // Keeper 0 against attack 50: 26 goals in 108 shots on target.
    SeedRandom(17);
    constexpr int kShots = 400000;
    int goals = 0;
    for (int i = 0; i < kShots; ++i) goals += !ShotMisses(50, 0);
    EXPECT_NEAR(goals / double(kShots), 26.0 / 108, 0.004);
}

TEST(ZoneEngine, PickersFindNobodyOnAnEmptyPitch) {
    testing::StartMatchDay();
    const int team = testing::AddTeam();
    t_match_strength s{};
    for (int slot = 0; slot < 11; ++slot) {
        s.players[slot] = testing::AddPlayer(team, {3, 50});
        s.slot_positions[slot] = slot + 10;
        Game().players[s.players[slot]].on_pitch = 1;
    }
    SeedRandom(19);
    for (int i = 0; i < 200; ++i) {
        ASSERT_GT(ChooseScorer(s, -1, -1), 0);
        ASSERT_GT(ChooseInvolvedPlayer(s, -1), 0);
    }
    for (int slot = 0; slot < 11; ++slot) Game().players[s.players[slot]].on_pitch = 0;
    EXPECT_EQ(ChooseScorer(s, -1, -1), -1);
    EXPECT_EQ(ChooseScorer(s, -1, -2), -1);
    EXPECT_EQ(ChooseInvolvedPlayer(s, 7), -1);
    EXPECT_EQ(PlayerAtPosition(s, 12), -1);
}

// A picker looks only at the codes some slot holds: damaged codes in other slots are never
// matched nor overflow the search, and of two slots with one code the one still on the pitch is
// found.
TEST(ZoneEngine, PickersSeeOnlyCodesThatStandOnThePitch) {
    testing::StartMatchDay();
    const int team = testing::AddTeam();
    t_match_strength s{};
    const int codes[11] = {0, 26, -5, 40, 1000, 12, 12, -1000, 31, 32, 0};
    for (int slot = 0; slot < 11; ++slot) {
        s.players[slot] = testing::AddPlayer(team, {3, 50});
        s.slot_positions[slot] = codes[slot];
        Game().players[s.players[slot]].on_pitch = 1;
    }
    Game().players[s.players[5]].on_pitch = 0;  // the first slot of code 12 is empty
    SeedRandom(23);
    for (int i = 0; i < 100; ++i) {
        ASSERT_EQ(ChooseScorer(s, -1, -1), s.players[6]);
        ASSERT_EQ(ChooseScorer(s, -1, -2), s.players[6]);
        ASSERT_EQ(ChooseInvolvedPlayer(s, -1), s.players[6]);
    }
    Game().players[s.players[5]].on_pitch = 1;
    EXPECT_EQ(ChooseInvolvedPlayer(s, 4), s.players[5]);
}

}  // namespace
}  // namespace kv
