#include "core/money.h"

#include <gtest/gtest.h>

#include <cstdint>

namespace kv {
namespace {

TEST(Money, StoredAmountsRoundToWholeUnitsHalvesToEven) {
    struct Case {
        Money stored;
        std::int64_t units;
    };
    const Case cases[] = {
        {0, 0},
        {10000, 1},
        {14999, 1},
        {15000, 2},
        {25000, 2},
        {25001, 3},
        {-15000, -2},
        {-25000, -2},
        {-14999, -1},
        {5000, 0},
        {-5000, 0},
        {123456789, 12346},
        {INT64_MAX, INT64_MAX / 10000 + 1},
    };
    for (const Case& c : cases) EXPECT_EQ(MoneyToUnits(c.stored), c.units) << c.stored;
}

TEST(Money, UnitsScaleByTenThousand) {
    EXPECT_EQ(MoneyFromUnits(1500000), 15000000000);
    EXPECT_EQ(MoneyFromUnits(-3), -30000);
    EXPECT_DOUBLE_EQ(MoneyToDouble(12345), 1.2345);
    EXPECT_EQ(MoneyFromDouble(1.23455), 12346);  // nearest ten-thousandth
    EXPECT_EQ(MoneyFromDouble(-2.5), -25000);
}

// Cash stays within the bound a saved game may hold, whatever is added to whatever it holds,
// and the season's heads of the accounts within their int32: no sum runs over its type.
TEST(Money, CashAndTheBooksStopAtTheirLimits) {
    constexpr Money kGate = MoneyFromUnits(INT32_MAX);  // the largest gate an int32 books
    struct Case {
        Money cash, amount, after;
    };
    const Case cases[] = {
        {0, kGate, kGate},
        {kCashLimit - MoneyFromUnits(1), kGate, kCashLimit},
        {kCashLimit, kGate, kCashLimit},
        {-kCashLimit, -kGate, -kCashLimit},
        {kCashLimit, -kGate, kCashLimit - kGate},
        {INT64_MAX, INT64_MAX, kCashLimit},
        {INT64_MIN, INT64_MIN, -kCashLimit},
        {INT64_MAX - 999, MoneyFromUnits(5'000'000), kCashLimit},
        {INT64_MIN, INT64_MAX, -1},
    };
    for (const Case& c : cases)
        EXPECT_EQ(AddToCash(c.cash, c.amount), c.after) << c.cash << " + " << c.amount;

    struct Head {
        std::int32_t head;
        std::int64_t units, after;
    };
    const Head heads[] = {
        {100, 1001, 1101},
        {INT32_MAX - 500, 1001, INT32_MAX},
        {INT32_MIN + 5, -100, INT32_MIN},
        {INT32_MAX, INT64_MAX, INT32_MAX},
        {INT32_MIN, INT64_MIN, INT32_MIN},
        {INT32_MAX, -INT64_C(1), INT32_MAX - 1},
    };
    for (Head h : heads) {
        std::int32_t head = h.head;
        AddToBooks(head, h.units);
        EXPECT_EQ(head, h.after) << h.head << " + " << h.units;
    }
}

}  // namespace
}  // namespace kv
