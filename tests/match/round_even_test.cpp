#include "match/round_even.h"

#include <gtest/gtest.h>

#include <cmath>

namespace kv {
namespace {

// Halves go to the even neighbour, either sign; values past an int stop at its ends.
TEST(RoundEven, HalvesGoToTheEvenNeighbourAndIntsEndsHold) {
    struct Case {
        double x;
        int rounded;
    };
    const Case cases[] = {
        {0.5, 0},
        {1.5, 2},
        {2.5, 2},
        {-0.5, 0},
        {-1.5, -2},
        {-2.5, -2},
        {2.4999999, 2},
        {2.5000001, 3},
        {-7.5000001, -8},
        {0.0, 0},
        {-0.0, 0},
        {1e9 + 0.5, 1000000000},
        {2147483646.5, 2147483646},
        {2147483647.0, 2147483647},
        {3e9, 2147483647},
        {-3e9, -2147483647},
        {-2147483647.0, -2147483647},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(RoundEven(c.x), c.rounded) << c.x;
        if (std::fabs(c.x) < 2147483647.0) {
            EXPECT_EQ(RoundEvenInRange(c.x), c.rounded) << c.x;
        }
    }
}

// The products the line-up work-out rounds (energy share times a value, a strength times 0.7),
// many of them exact halves after the share's own rounding: every one as the library rounds it
// under the default rounding mode.
TEST(RoundEven, AgreesWithTheLibraryOnTheWorkOutsProducts) {
    int mismatches = 0;
    for (int e = 0; e <= 1000; ++e) {
        const double share = e / 100.0;
        for (int v = 0; v <= 10000; v += (v < 200 ? 1 : 37)) {
            const double x = share * v;
            mismatches += RoundEvenInRange(x) != static_cast<int>(std::nearbyint(x));
        }
    }
    for (int s = 0; s <= 10000; ++s) {
        const double x = s * 0.7;
        mismatches += RoundEvenInRange(x) != static_cast<int>(std::nearbyint(x));
        mismatches += RoundEvenInRange(-x) != static_cast<int>(std::nearbyint(-x));
    }
    EXPECT_EQ(mismatches, 0);
}

}  // namespace
}  // namespace kv
