#include "core/field_range_check.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <functional>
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

// A record of six words, laid out as lanes: a ranged word, a flag byte beside bytes kept as
// read, a mark, a code of a set with gaps and a pair.
struct LaneRecord {
    std::int32_t value = 0;
    std::uint8_t flag = 0;
    std::uint8_t reserved[3] = {};
    float mark = 0;
    std::int32_t code = 2;
    std::int32_t pair[2] = {};
};
static_assert(sizeof(LaneRecord) == 24);

constexpr std::uint32_t kCodes = 1u << 2 | 1u << 3 | 1u << 7 | 1u << 20;

template <class C>
void LaneDomains(const LaneRecord& r, C& c, std::int64_t lo, std::int64_t hi) {
    c.Between("value", r.value, lo, hi);
    c.Bit("flag", r.flag);
    c.Harmless("reserved", r.reserved, "");
    c.Between("mark", r.mark, 0, 10);
    c.OneOf("code", r.code, kCodes);
    c.Counted("pair", r.pair);
}

// The lanes and the compare of each field agree on every table of one to nine records with
// one value put into any record (whole blocks of two records for the vectors of four words, of
// four for those of eight, and the records left over): around the ends of the ranged word's
// range, a flag, a mark, a code in and out of its set.
TEST(FieldRangeCheckTest, TheLanesAgreeWithTheCompareOfEachField) {
    constexpr std::int64_t kMin = std::numeric_limits<std::int64_t>::min();
    constexpr std::int64_t kMax = std::numeric_limits<std::int64_t>::max();
    const struct {
        std::int64_t lo, hi;
    } ranges[] = {{-1, 27}, {0, 0}, {kMin, kMax}, {1, kMax}, {kMin, -1}, {50'000, 50'003}};
    std::vector<std::function<void(LaneRecord&)>> puts = {
        [](LaneRecord& r) { r.flag = 1; },
        [](LaneRecord& r) { r.flag = 2; },
        [](LaneRecord& r) { r.flag = 255; },
        [](LaneRecord& r) { r.reserved[0] = 255; },
        [](LaneRecord& r) { r.mark = 10; },
        [](LaneRecord& r) { r.mark = std::nextafter(10.0f, 11.0f); },
        [](LaneRecord& r) { r.mark = -0.0f; },
        [](LaneRecord& r) { r.code = 20; },
        [](LaneRecord& r) { r.code = 4; },
        [](LaneRecord& r) { r.code = 21; },
        [](LaneRecord& r) { r.code = 1; },
        [](LaneRecord& r) { r.code = -30; },
        [](LaneRecord& r) { r.pair[1] = static_cast<std::int32_t>(field_range::kLastCount); },
        [](LaneRecord& r) { r.pair[1] = static_cast<std::int32_t>(field_range::kLastCount + 1); },
        [](LaneRecord& r) { r.pair[0] = -1; },
    };
    for (const std::int32_t v : {INT32_MIN, -2, -1, 0, 1, 27, 28, 50'003, 50'004, INT32_MAX})
        puts.push_back([v](LaneRecord& r) { r.value = v; });
    for (const auto& range : ranges)
        for (std::size_t p = 0; p < puts.size(); ++p)
            for (const std::size_t count : {1, 2, 3, 4, 5, 8, 9})
                for (std::size_t at = 0; at < count; ++at) {
                    // The ranged word's value in range everywhere, but where it is put.
                    std::vector<LaneRecord> table(count);
                    for (LaneRecord& r : table)
                        r.value = static_cast<std::int32_t>(std::max<std::int64_t>(
                            range.lo, std::numeric_limits<std::int32_t>::min()));
                    puts[p](table[at]);
                    FieldRangeTest each;
                    for (const LaneRecord& r : table) LaneDomains(r, each, range.lo, range.hi);
                    FieldLanes<6> lanes;
                    lanes.Over(&table[0]);
                    LaneDomains(table[0], lanes, range.lo, range.hi);
                    ASSERT_TRUE(lanes.flat());
                    EXPECT_EQ(lanes.AllIn(table.data(), table.size()), each.ok())
                        << "put " << p << " in record " << at << " of " << count << ", range "
                        << range.lo << ".." << range.hi;
                }
}

// The lanes test as many words at once as asked: four with KORVANEL_LANES=4 on any machine
// (CTest runs these tests and the load's again so, named ".../four_lanes", since a machine with
// the vectors of eight never takes the four by itself), else eight where the machine has AVX2.
TEST(FieldRangeCheckTest, TheLanesAreAsWideAsAskedAndTheMachineAllows) {
    const char* asked = std::getenv("KORVANEL_LANES");
    const bool wide = __builtin_cpu_supports("avx2");
    EXPECT_EQ(field_range::LaneWidth(),
              asked != nullptr && std::string(asked) == "4" ? 4u : (wide ? 8u : 4u));
}

// A range that hangs on a value of its record lays out other lanes over another record: the load
// compares them before it tests a table as lanes, so such a kind falls back to each field.
TEST(FieldRangeCheckTest, LanesOverRecordsOfOtherRangesDiffer) {
    const auto laid_out = [](const LaneRecord& r) {
        FieldLanes<6> lanes;
        lanes.Over(&r);
        // The value's range hangs on the flag, as a field of a kind chosen by another would.
        LaneDomains(r, lanes, -1, r.flag ? 27 : 5);
        return lanes;
    };
    LaneRecord plain, flagged;
    flagged.flag = 1;
    plain.value = 3;
    EXPECT_TRUE(laid_out(plain).SameLanesAs(laid_out(LaneRecord{})));
    EXPECT_FALSE(laid_out(plain).SameLanesAs(laid_out(flagged)));
}

// What no lane can hold leaves the record to the compare of each field.
TEST(FieldRangeCheckTest, WhatNoLaneHoldsIsLeftToTheCompare) {
    const LaneRecord r;
    const auto flat = [&r](auto domains) {
        FieldLanes<6> lanes;
        lanes.Over(&r);
        domains(lanes);
        return lanes.flat();
    };
    EXPECT_TRUE(flat([&r](auto& c) { c.Between("value", r.value, -1, 27); }));
    // A range no int32 lies in, a float's from below 0, two ranges of one word, two sets.
    EXPECT_FALSE(flat([&r](auto& c) { c.Between("value", r.value, 5, 4); }));
    EXPECT_FALSE(flat([&r](auto& c) { c.Between("mark", r.mark, -1, 10); }));
    EXPECT_FALSE(flat([&r](auto& c) {
        c.Between("value", r.value, -1, 27);
        c.Between("value", r.value, 0, 5);
    }));
    EXPECT_FALSE(flat([&r](auto& c) {
        c.OneOf("code", r.code, kCodes);
        c.OneOf("pair", r.pair[0], kCodes);
    }));
}

// A record of eight words: a date, an amount, two flags beside bytes kept as read, and a level
// whose low end hangs on the side (0 on side 0, else 1).
struct CaseRecord {
    double date = 0;
    std::int64_t amount = 0;
    std::uint8_t on = 0;
    std::uint8_t off = 0;
    std::uint8_t reserved[2] = {};
    std::int32_t side = 0;
    std::int32_t level = 1;
    std::int32_t none = 0;
};
static_assert(sizeof(CaseRecord) == 32);

constexpr std::int64_t kBigAmount = 1'000'000'000'000;

template <class C>
void CaseDomains(const CaseRecord& r, C& c) {
    c.Between("date", r.date, -700, 50);
    c.Between("amount", r.amount, -kBigAmount, kBigAmount);
    c.Bit("on", r.on);
    c.Bit("off", r.off);
    c.Harmless("reserved", r.reserved, "");
    c.Between("side", r.side, 0, 1);
    c.Between("level", r.level, r.side == 0 ? 0 : 1, 3);
    c.Between("none", r.none, 0, 0);
}

// The lanes laid out once a case (the side's) agree with the compare of each field on tables
// long enough for whole blocks of the widest vectors and their leftover records, one value put
// into the first, a middle or the last record: a date and an amount (eight bytes, tested whole)
// around their ends, -0, a NaN and the infinities, two flags sharing a word, and the level at
// the low end of each case.
TEST(FieldRangeCheckTest, TheLanesOfEachCaseAgreeWithTheCompareOfEachField) {
    constexpr double kInf = std::numeric_limits<double>::infinity();
    constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
    std::vector<std::function<void(CaseRecord&)>> puts;
    for (const double d : {-700.0, std::nextafter(-700.0, -kInf), 50.0, std::nextafter(50.0, kInf),
                           -0.0, kNaN, -kNaN, kInf, -kInf})
        puts.push_back([d](CaseRecord& r) { r.date = d; });
    for (const std::int64_t a :
         {-kBigAmount, kBigAmount, -kBigAmount - 1, kBigAmount + 1,
          std::numeric_limits<std::int64_t>::min(), std::numeric_limits<std::int64_t>::max()})
        puts.push_back([a](CaseRecord& r) { r.amount = a; });
    for (const std::uint8_t b : {1, 2, 128, 255}) {
        puts.push_back([b](CaseRecord& r) { r.on = b; });
        puts.push_back([b](CaseRecord& r) { r.off = b; });
        puts.push_back([b](CaseRecord& r) { r.reserved[1] = b; });
    }
    for (const std::int32_t side : {0, 1, 2, -1})
        for (const std::int32_t level : {-1, 0, 1, 3, 4})
            puts.push_back([side, level](CaseRecord& r) {
                r.side = side;
                r.level = level;
            });
    puts.push_back([](CaseRecord& r) { r.none = 1; });
    std::array<FieldLanes<8>, 2> cases;
    for (std::int32_t side = 0; side < 2; ++side) {
        CaseRecord r;
        r.side = side;
        cases[side].Over(&r);
        CaseDomains(r, cases[side]);
        ASSERT_TRUE(cases[side].flat());
    }
    const CaseLanes<8, 2> lanes(cases);
    ASSERT_TRUE(lanes.ok());
    for (std::size_t p = 0; p < puts.size(); ++p)
        for (const std::size_t count : {1, 2, 3, 8, 9, 17})
            for (const std::size_t at : {std::size_t{0}, count / 2, count - 1}) {
                std::vector<CaseRecord> table(count);
                for (std::size_t i = 0; i < count; ++i) table[i].side = static_cast<int>(i % 2);
                puts[p](table[at]);
                FieldRangeTest each;
                for (const CaseRecord& r : table) CaseDomains(r, each);
                EXPECT_EQ(lanes.AllIn(table.data(), table.size(),
                                      [](const CaseRecord& r) { return r.side == 0 ? 0 : 1; }),
                          each.ok())
                    << "put " << p << " in record " << at << " of " << count;
            }
}

// An amount or a date of a narrow range, or of one reaching past a whole 2^32 of its bits,
// is held to it as the compare of the field holds it, on tables long enough for whole blocks.
TEST(FieldRangeCheckTest, AWideFieldIsHeldToItsRangeAsTheCompareHoldsIt) {
    constexpr std::int64_t kWhole = std::int64_t{1} << 32;
    const struct {
        std::int64_t lo, hi;
    } ranges[] = {{0, 100}, {5, 5}, {-3, -1}, {-1, 0}, {kWhole - 1, 2 * kWhole}, {0, kWhole}};
    for (const auto& range : ranges) {
        std::vector<std::int64_t> values = {0, -1, 1, INT64_MIN, INT64_MAX, kWhole, -kWhole};
        for (const std::int64_t end : {range.lo, range.hi})
            for (const std::int64_t d : {-1, 0, 1}) values.push_back(end + d);
        for (const std::int64_t v : values)
            for (const bool as_date : {false, true}) {
                std::vector<std::int64_t> amounts(9, range.lo);
                std::vector<double> dates(9, static_cast<double>(range.lo));
                amounts[4] = v;
                dates[4] = static_cast<double>(v);
                FieldRangeTest each;
                FieldLanes<2> lanes;
                if (as_date) {
                    for (const double& d : dates) each.Between("d", d, range.lo, range.hi);
                    lanes.Over(&dates[0]);
                    lanes.Between("d", dates[0], range.lo, range.hi);
                } else {
                    for (const std::int64_t& a : amounts) each.Between("a", a, range.lo, range.hi);
                    lanes.Over(&amounts[0]);
                    lanes.Between("a", amounts[0], range.lo, range.hi);
                }
                ASSERT_TRUE(lanes.flat());
                EXPECT_EQ(as_date ? lanes.AllIn(dates.data(), dates.size())
                                  : lanes.AllIn(amounts.data(), amounts.size()),
                          each.ok())
                    << v << " in " << range.lo << ".." << range.hi << (as_date ? " (date)" : "");
            }
    }
}

}  // namespace
}  // namespace kv
