#include "core/field_range_check.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <string>
#include <type_traits>
#include <vector>

namespace kv {
namespace {

// The pass that only compares and the walk that names both find `v` in lo..hi, or both not.
template <class T>
void ExpectBothPasses(T v, std::int64_t lo, std::int64_t hi, bool in) {
    FieldRangeTest test;
    test.Between("v", v, lo, hi);
    FieldRangeCheck name;
    name.Between("v", v, lo, hi);
    EXPECT_EQ(test.ok(), in) << v << " in " << lo << ".." << hi;
    EXPECT_EQ(name.ok(), in) << v << " in " << lo << ".." << hi;
}

// The pass that only compares and the walk that names must agree on every value, or a game
// would load with a value out of range (or be refused with no name for it): at the ends of the
// types, around the range's ends, for a range of one value, of none (hi below lo) and of every
// int64.
TEST(FieldRangeCheckTest, TheComparePassAgreesWithTheNamingWalk) {
    constexpr std::int64_t kMin = std::numeric_limits<std::int64_t>::min();
    constexpr std::int64_t kMax = std::numeric_limits<std::int64_t>::max();
    const std::int64_t values[] = {kMin,   kMin + 1, -1'000'000'001, -2,       -1,  0, 1, 27, 28,
                                   50'003, 50'004,   1'000'000'001,  kMax - 1, kMax};
    const struct {
        std::int64_t lo, hi;
    } ranges[] = {
        {-1, 27},        {0, 0},       {5, 4},       {0, -1},   {-1'000'000'000, 1'000'000'000},
        {kMin, kMax},    {kMin, kMin}, {kMax, kMax}, {1, kMax}, {kMin, -1},
        {50'000, 50'003}};
    for (const auto& r : ranges)
        for (const std::int64_t v : values) {
            ExpectBothPasses(v, r.lo, r.hi, v >= r.lo && v <= r.hi);
            // Narrower fields convert as the walk converts them.
            const auto v32 = static_cast<std::int32_t>(v);
            const std::int32_t row[3] = {0, v32, 0};
            FieldRangeTest test32;
            test32.Between("row", row, r.lo, r.hi);
            FieldRangeCheck name32;
            name32.Between("row", row, r.lo, r.hi);
            EXPECT_EQ(test32.ok(), name32.ok()) << v32 << " in " << r.lo << ".." << r.hi;
            const auto v8 = static_cast<std::uint8_t>(v);
            FieldRangeTest test8;
            test8.Between("byte", v8, r.lo, r.hi);
            FieldRangeCheck name8;
            name8.Between("byte", v8, r.lo, r.hi);
            EXPECT_EQ(test8.ok(), name8.ok()) << int{v8} << " in " << r.lo << ".." << r.hi;
        }
}

// Marks and dates are floating: a range from 0 up is read by the bits of the number, which order
// as the numbers do from +0 up and put every negative one (-0 too, which play never writes)
// above them; any other range by the numbers. Both passes agree, at the ends and around them.
template <class F>
void ExpectFloatRangesAgree() {
    constexpr F kMax = std::numeric_limits<F>::max();
    constexpr F kTiny = std::numeric_limits<F>::denorm_min();
    const F values[] = {-kMax,
                        F(-11),
                        F(-1),
                        -kTiny,
                        F(-0.0),
                        F(0),
                        kTiny,
                        F(1),
                        std::nextafter(F(10), F(0)),
                        F(10),
                        std::nextafter(F(10), F(11)),
                        F(11),
                        kMax};
    const struct {
        std::int64_t lo, hi;
    } ranges[] = {{0, 10}, {0, 0}, {-10, 10}, {-693593, 2958465}};
    for (const auto& r : ranges)
        for (const F v : values) {
            ExpectBothPasses(v, r.lo, r.hi,
                             v >= static_cast<F>(r.lo) && v <= static_cast<F>(r.hi) &&
                                 !(r.lo == 0 && std::signbit(v)));
        }
}

TEST(FieldRangeCheckTest, FloatingRangesAgreeInBothPasses) {
    ExpectFloatRangesAgree<float>();
    ExpectFloatRangesAgree<double>();
}

struct Record {
    std::int32_t team;
    std::int32_t grid[2][3];
};

// A game with every value in range is never walked for names; one with a value outside is, and
// gets the walk's words for the first value outside in table order.
TEST(FieldRangeCheckTest, OnlyAGameWithAFaultIsWalkedForNames) {
    const struct {
        std::int32_t team, grid_value;
        int record;
        const char* fault;
    } cases[] = {
        {3, 5, 0, ""},
        {3, 6, 2, "records[2].grid[1][2] vale 6, fora de 0 a 5"},
        {-2, 6, 1, "records[1].team vale -2, fora de -1 a 3"},
    };
    for (const auto& c : cases) {
        std::vector<Record> records(3, Record{0, {{0, 1, 2}, {3, 4, 5}}});
        records[c.record].team = c.team;
        records.back().grid[1][2] = c.grid_value;
        int walks = 0;
        const std::string fault = FirstOutOfRange([&](auto& check) {
            if constexpr (std::is_same_v<std::decay_t<decltype(check)>, FieldRangeCheck>) ++walks;
            EachRecord(check, "records", records, [&](const Record& r) {
                check.Between("team", r.team, -1, 3);
                check.Between("grid", r.grid, 0, 5);
            });
        });
        EXPECT_EQ(fault, c.fault);
        EXPECT_EQ(walks, fault.empty() ? 0 : 1) << c.fault;
    }
}

}  // namespace
}  // namespace kv
