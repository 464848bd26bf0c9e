#pragma once
// Checks the fields of a loaded game against the values play can give them and keeps the first
// one outside, in words that name it: the table and the record's index (none for the game
// state), the field and, in an array, the element. A refused save then tells the player which
// value is wrong instead of only that one is.
//
// Naming costs a walk that builds words, and a load checks millions of values: the checks are
// written once for any checker with At, AtState, AtPart, Between (and Counted and Bit, the ranges
// 0..kLastCount and 0..1) and ok, run first with a FieldRangeTest, which only compares, and again
// with a FieldRangeCheck only when that finds a value outside (FirstOutOfRange).

#include <algorithm>
#include <array>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <string>
#include <type_traits>

#include "core/tallies.h"

namespace kv {

namespace field_range {

// The arrays a field may be: C arrays and std::array, nested.
template <class T>
struct IsArray : std::is_array<T> {};
template <class E, std::size_t N>
struct IsArray<std::array<E, N>> : std::true_type {};

// The bounds of the counts and tallies (core/tallies.h), as the checks compare them.
inline constexpr std::int64_t kLastCount = kv::kLastCount;
inline constexpr std::int64_t kLastTally = kv::kLastTally;

// Whether `value` (a number, or an array of them) lies in lo..hi, each number taken as the
// int64 it converts to, as FieldRangeCheck names it. No word is built: the loops unroll into
// plain compares.
template <class T>
bool InRange(const T& value, std::int64_t lo, std::int64_t hi) {
    if constexpr (IsArray<T>::value) {
#pragma GCC unroll 32
        for (const auto& e : value)
            if (!InRange(e, lo, hi)) return false;
        return true;
    } else if constexpr (std::is_floating_point_v<T>) {
        // Dates and ratings, compared as the numbers they are (the reader lets in finite ones
        // only). A range from 0 up takes one compare: the bits of the floats from +0 up order as
        // the numbers do, and those of the negative ones (-0 too) above them all.
        if (lo == 0 && hi >= 0) {
            using Bits = std::conditional_t<sizeof(T) == 4, std::uint32_t, std::uint64_t>;
            return std::bit_cast<Bits>(value) <= std::bit_cast<Bits>(static_cast<T>(hi));
        }
        return value >= static_cast<double>(lo) && value <= static_cast<double>(hi);
    } else {
        static_assert(std::is_arithmetic_v<T>);
        // Counted from lo, a value below it wraps past the span: one unsigned compare. (Where
        // hi < lo cannot be, as for an index into a table, the compiler drops that test.)
        const std::uint64_t from_lo = static_cast<std::uint64_t>(static_cast<std::int64_t>(value)) -
                                      static_cast<std::uint64_t>(lo);
        return hi >= lo &&
               from_lo <= static_cast<std::uint64_t>(hi) - static_cast<std::uint64_t>(lo);
    }
}

// Whether `value` (a number, or an array of them) is one of the values 0..31 whose bits `mask`
// sets: a code whose values have gaps between them.
template <class T>
bool InSet(const T& value, std::uint32_t mask) {
    if constexpr (IsArray<T>::value) {
        for (const auto& e : value)
            if (!InSet(e, mask)) return false;
        return true;
    } else {
        static_assert(std::is_integral_v<T>);
        const auto v = static_cast<std::uint64_t>(static_cast<std::int64_t>(value));
        return v < 32 && ((mask >> v) & 1u) != 0;
    }
}

}  // namespace field_range

// The entries of a table of domains that take no compare (core/saved_field_domains.h): a text,
// a value held by a check of the whole game, a value any of which is harmless.
struct DomainNotesIgnored {
    template <class T>
    void Text(const char*, const T&) {}
    template <class T, class Check>
    void Held(const char*, const T&, Check) {}
    template <class T>
    void Harmless(const char*, const T&, const char*) {}
};

// For a checker `Derived` that takes every range through its Between: the ranges of a count and
// of a flag as any other, a set of codes as the range from its first to its last.
template <class Derived>
struct RangesAsBetween : DomainNotesIgnored {
    template <class T>
    void Tallied(const char* field, const T& value) {
        static_cast<Derived&>(*this).Between(field, value, -field_range::kLastTally,
                                             field_range::kLastTally);
    }
    template <class T>
    void OneOf(const char* field, const T& value, std::uint32_t mask) {
        static_cast<Derived&>(*this).Between(field, value, std::countr_zero(mask),
                                             31 - std::countl_zero(mask));
    }
    template <class T>
    void Counted(const char* field, const T& value) {
        static_cast<Derived&>(*this).Between(field, value, 0, field_range::kLastCount);
    }
    template <class T>
    void Bit(const char* field, const T& value) {
        static_cast<Derived&>(*this).Between(field, value, 0, 1);
    }
};

// The checker that only compares: ok() tells whether every value checked lay in its range.
class FieldRangeTest : public DomainNotesIgnored {
  public:
    void At(const char*, std::size_t) {}
    void AtState() {}
    void AtPart(const char*, std::size_t) {}
    template <class T>
    void Between(const char*, const T& value, std::int64_t lo, std::int64_t hi) {
        if (!field_range::InRange(value, lo, hi)) ok_ = false;
    }
    template <class T>
    void OneOf(const char*, const T& value, std::uint32_t mask) {
        if (!field_range::InSet(value, mask)) ok_ = false;
    }
    template <class T>
    void Tallied(const char* field, const T& value) {
        Between(field, value, -field_range::kLastTally, field_range::kLastTally);
    }
    // A count of 0..kLastCount (an int32, or an array of them) and a one-byte flag of 0..1:
    // their bits are gathered, one OR each, and looked at once at the end (millions of them in a
    // game's histories).
    template <class T>
    void Counted(const char*, const T& value) {
        Gather<std::int32_t>(count_bits_, value);
    }
    template <class T>
    void Bit(const char*, const T& value) {
        Gather<std::uint8_t>(flag_bits_, value);
    }
    bool ok() const {
        return ok_ && (count_bits_ & ~std::uint32_t{field_range::kLastCount}) == 0 &&
               (flag_bits_ & ~1u) == 0;
    }

  private:
    // ORs the bits of `value` (an E, or an array of them) into `bits`.
    template <class E, class T>
    static void Gather(std::uint32_t& bits, const T& value) {
        if constexpr (field_range::IsArray<T>::value) {
#pragma GCC unroll 32
            for (const auto& e : value) Gather<E>(bits, e);
        } else {
            static_assert(std::is_same_v<T, E>);
            bits |= static_cast<std::uint32_t>(value);
        }
    }

    bool ok_ = true;
    std::uint32_t count_bits_ = 0;
    std::uint32_t flag_bits_ = 0;
};

class FieldRangeCheck : public RangesAsBetween<FieldRangeCheck> {
  public:
    // The fields checked next are those of `table`'s record `index`.
    void At(const char* table, std::size_t index) {
        table_ = table;
        index_ = index;
        part_ = nullptr;
    }
    // The fields checked next are the game state's.
    void AtState() { At(nullptr, 0); }
    // The fields checked next are those of the record's part `part`[index] (a record kept
    // inside the record), until the next At.
    void AtPart(const char* part, std::size_t index) {
        part_ = part;
        part_index_ = index;
    }

    // `value` (a number, or an array of them, every element) lies in lo..hi.
    template <class T>
    void Between(const char* field, const T& value, std::int64_t lo, std::int64_t hi) {
        if (!fault_.empty()) return;
        std::string element;
        std::int64_t found = 0;
        if (!Find(value, lo, hi, element, found)) Fail(field, element, found, lo, hi);
    }

    // `value` (a number, or an array of them) is one of the codes 0..31 whose bits `mask` sets.
    template <class T>
    void OneOf(const char* field, const T& value, std::uint32_t mask) {
        if (!fault_.empty() || field_range::InSet(value, mask)) return;
        if constexpr (IsArray<T>::value) {
            std::size_t i = 0;
            for (const auto& e : value) {
                if (!field_range::InSet(e, mask)) {
                    OneOf((std::string(field) + "[" + std::to_string(i) + "]").c_str(), e, mask);
                    return;
                }
                ++i;
            }
        } else {
            std::string codes;
            for (int code = 0; code < 32; ++code)
                if ((mask >> code) & 1u)
                    codes += (codes.empty() ? "" : ", ") + std::to_string(code);
            Place();
            fault_ += std::string(field) + " vale " +
                      std::to_string(static_cast<std::int64_t>(value)) + ", que não é um de " +
                      codes;
        }
    }

    bool ok() const { return fault_.empty(); }
    // The first value found outside its range; empty while there is none.
    const std::string& fault() const { return fault_; }

  private:
    template <class T>
    using IsArray = field_range::IsArray<T>;

    // Walks the elements in memory order; false at the first outside, with its value and, as
    // the walk unwinds, its "[i][j]" (empty for a number).
    template <class T>
    static bool Find(const T& v, std::int64_t lo, std::int64_t hi, std::string& element,
                     std::int64_t& found) {
        if constexpr (IsArray<T>::value) {
            std::size_t i = 0;
            for (const auto& e : v) {
                if (!Find(e, lo, hi, element, found)) {
                    element = "[" + std::to_string(i) + "]" + element;
                    return false;
                }
                ++i;
            }
            return true;
        } else if constexpr (std::is_floating_point_v<T>) {
            if (field_range::InRange(v, lo, hi)) return true;
            // Named by its whole part, held to what the words can show.
            constexpr double kEdge = 9.2e18;
            found = static_cast<std::int64_t>(std::clamp<double>(v, -kEdge, kEdge));
            return false;
        } else {
            static_assert(std::is_arithmetic_v<T>);
            const std::int64_t x = static_cast<std::int64_t>(v);
            if (x < lo || x > hi) {
                found = x;
                return false;
            }
            return true;
        }
    }
    // Where the fault lies: the table's record and the part, before the field's name.
    void Place() {
        if (table_) fault_ = std::string(table_) + "[" + std::to_string(index_) + "].";
        if (part_) fault_ += std::string(part_) + "[" + std::to_string(part_index_) + "].";
    }
    void Fail(const char* field, const std::string& element, std::int64_t found, std::int64_t lo,
              std::int64_t hi) {
        Place();
        fault_ += std::string(field) + element + " vale " + std::to_string(found) + ", fora de " +
                  std::to_string(lo) + " a " + std::to_string(hi);
    }

    const char* table_ = nullptr;
    std::size_t index_ = 0;
    const char* part_ = nullptr;
    std::size_t part_index_ = 0;
    std::string fault_;
};

// Shows a checker that looks at whole records (a test's, walking the records' field lists) the
// record whose fields come next.
template <class Checker, class Record>
void NoteRecord(Checker& c, const Record& r) {
    if constexpr (requires { c.AtRecord(r); }) c.AtRecord(r);
}

// Hands each record of `table` to `check`, with `c` placed at it, up to the first fault. The
// checker that only compares goes through every record, with nothing to place and no flag to
// look at on the way.
template <class Checker, class Table, class F>
void EachRecord(Checker& c, const char* name, const Table& table, F&& check) {
    if constexpr (std::is_base_of_v<FieldRangeTest, Checker>) {
        for (const auto& record : table) check(record);
    } else {
        for (std::size_t i = 0; i < table.size() && c.ok(); ++i) {
            c.At(name, i);
            NoteRecord(c, table[i]);
            check(table[i]);
        }
    }
}

// Whether every value `checks` (called with a checker) checks lies in its range, with
// `Checker<FieldRangeTest>` built from `args`. Every call inlined into one body, the checker's
// flag and bounds stay in registers through the loops over the records.
template <template <class> class Checker, class Checks, class... Args>
[[gnu::flatten]] bool AllInRange(Checks& checks, const Args&... args) {
    Checker<FieldRangeTest> test(args...);
    checks(test);
    return test.ok();
}

// The first value out of its range that `checks` (called with a checker) finds, in words; empty
// when every value lies in its range. `Checker<Base>` is the checker the checks take, built from
// `args`, over the base that compares or names (by default the base itself).
template <template <class> class Checker = std::type_identity_t, class Checks, class... Args>
std::string FirstOutOfRange(Checks&& checks, const Args&... args) {
    if (AllInRange<Checker>(checks, args...)) return {};
    Checker<FieldRangeCheck> name(args...);
    checks(name);
    return name.fault();
}

}  // namespace kv
