#include "core/random.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

namespace kv {
namespace {

TEST(Random, DrawsStayInRangeAndCoverIt) {
    SeedRandom(12345);
    std::vector<int> seen(7, 0);
    for (int i = 0; i < 7000; ++i) {
        const int r = Random(7);
        ASSERT_GE(r, 0);
        ASSERT_LT(r, 7);
        ++seen[r];
    }
    for (int n : seen) EXPECT_GT(n, 800);
    for (int i = 0; i < 100; ++i) {
        const double u = RandomUnit();
        ASSERT_GE(u, 0.0);
        ASSERT_LT(u, 1.0);
    }
}

TEST(Random, EmptyOrNegativeRangeGivesZeroWithoutDrawing) {
    SeedRandom(5);
    const int expected = Random(1000);
    SeedRandom(5);
    EXPECT_EQ(Random(0), 0);
    EXPECT_EQ(Random(-4), 0);
    EXPECT_EQ(Random(1000), expected);  // the empty draws used up nothing
}

TEST(Random, SameSeedSameSequenceAndMidPlayReseedChangesNothing) {
    SeedRandom(2014);
    std::vector<int> first;
    for (int i = 0; i < 20; ++i) first.push_back(Random(100));

    SeedRandom(2014);
    std::vector<int> second;
    for (int i = 0; i < 20; ++i) {
        ReseedFromClockMidPlay();
        second.push_back(Random(100));
    }
    EXPECT_EQ(first, second);
}

// The wording's draws come from a stream of their own: told or not, the game draws the same.
TEST(Random, WordingDrawsLeaveTheGamesSourceAloneAndRepeatWithTheSeed) {
    SeedRandom(2014);
    std::vector<int> words;
    for (int i = 0; i < 20; ++i) words.push_back(RandomWording(11));
    const std::uint64_t untouched = RandomState();
    const int game_draw = Random(1000);
    EXPECT_EQ(untouched, 2014u);

    SeedRandom(2014);
    EXPECT_EQ(Random(1000), game_draw);
    std::vector<int> again;
    for (int i = 0; i < 20; ++i) again.push_back(RandomWording(11));
    EXPECT_EQ(again, words);
    for (int w : words) {
        EXPECT_GE(w, 0);
        EXPECT_LT(w, 11);
    }
    EXPECT_EQ(RandomWording(0), 0);
}

// A chance of fixed odds compared on the raw draw: its bound lies exactly where the scaled draw
// crosses the odds, and it spends the one draw the scaled comparison would.
TEST(Random, ChanceOnTheRawDrawAgreesWithTheScaledDraw) {
    struct Case {
        int below, n;
    };
    std::vector<Case> cases = {{0, 2},   {1, 2},     {1, 7},   {3, 7},   {6, 7},    {1, 400},
                               {1, 700}, {699, 700}, {0, 108}, {97, 98}, {104, 105}};
    for (int below = 0; below < 100; ++below) cases.push_back({below, 100});
    // Random(n) as it scales the top 32 bits of a draw.
    auto scaled = [](std::uint64_t top, int n) {
        return static_cast<int>((top * static_cast<std::uint64_t>(n)) >> 32);
    };
    for (const Case& c : cases) {
        const std::uint64_t bound = DrawBound(c.below, c.n);
        ASSERT_EQ(bound & 0xFFFFFFFFu, 0u) << c.below << "/" << c.n;
        const std::uint64_t top = bound >> 32;
        if (top > 0) {
            EXPECT_LT(scaled(top - 1, c.n), c.below) << c.below << "/" << c.n;
        }
        EXPECT_GE(scaled(top, c.n), c.below) << c.below << "/" << c.n;

        SeedRandom(77 + static_cast<std::uint64_t>(c.n));
        for (int i = 0; i < 500; ++i) {
            const std::uint64_t state = RandomState();
            const bool expected = Random(c.n) < c.below;
            const std::uint64_t after = RandomState();
            SetRandomState(state);
            ASSERT_EQ(RandomBelow(bound), expected) << c.below << "/" << c.n << " draw " << i;
            ASSERT_EQ(RandomState(), after);
        }
    }
}

}  // namespace
}  // namespace kv
