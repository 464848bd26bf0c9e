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
#include <cstdlib>
#include <cstring>
#include <limits>
#include <numeric>
#include <string>
#include <string_view>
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

// A double's bits as an int64 that orders as the doubles do (-0 just below +0, a NaN beyond
// the infinities): the magnitude's bits turned over where the sign is set.
inline std::int64_t OrderedBits(double v) {
    const auto bits = std::bit_cast<std::int64_t>(v);
    return bits ^ ((bits >> 63) & INT64_MAX);
}

// A vector of kLanes Es.
template <class E, std::size_t kLanes>
struct Vector {
    typedef E Type __attribute__((vector_size(sizeof(E) * kLanes)));
};

// The words the lanes test at once: eight where the machine has the vectors of eight (AVX2),
// else four. KORVANEL_LANES=4 in the environment takes the four on any machine, so that one
// program proves both ways on a machine with AVX2; any other value leaves the machine's choice.
// Asked once.
inline std::size_t LaneWidth() {
    static const std::size_t width = [] {
        const char* asked = std::getenv("KORVANEL_LANES");
        if (asked != nullptr && std::string_view(asked) == "4") return std::size_t{4};
        return __builtin_cpu_supports("avx2") ? std::size_t{8} : std::size_t{4};
    }();
    return width;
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
    // A value found outside its range by a test of the checker's own (FieldLanes).
    void Refuse() { ok_ = false; }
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

// The domains of one kind of record laid out over its 32-bit words, for a table whose every
// record takes the same ranges (none hangs on another field's value): each word is then tested
// as a lane, four at a time (eight where the machine has the wider vectors), with no compare of
// its own. A field of eight bytes (an amount of money, a date) is first tested by its high word,
// held to a range inside the field's, and compared whole only where that fails.
// A word whose check no lane can hold (a set of codes with gaps, a range of a float from below
// 0, two ranges in one word, a field of another width) leaves the kind to the compare of each
// field (flat() false).
template <std::size_t kWords>
class FieldLanes : public RangesAsBetween<FieldLanes<kWords>> {
  public:
    FieldLanes() {
        for (std::size_t w = 0; w < kWords; ++w) Free(w);
        taken_.fill(0);
        word_.fill(kFree);
    }
    void At(const char*, std::size_t) {}
    void AtState() {}
    void AtPart(const char*, std::size_t) {}
    // The fields checked next are those of `record`.
    void Over(const void* record) { record_ = static_cast<const unsigned char*>(record); }

    template <class T>
    void Between(const char* field, const T& value, std::int64_t lo, std::int64_t hi) {
        if constexpr (field_range::IsArray<T>::value) {
            for (const auto& e : value) Between(field, e, lo, hi);
        } else if constexpr (std::is_floating_point_v<T>) {
            if constexpr (sizeof(T) == 4) {
                // The test of the bits InRange makes of a range from 0 up, as unsigned words.
                if (lo == 0 && hi >= 0)
                    return Lane(&value, 0xFFFFFFFFu, 0,
                                std::bit_cast<std::uint32_t>(static_cast<T>(hi)), 0);
            } else if constexpr (sizeof(T) == 8) {
                return Wide(&value, true, field_range::OrderedBits(static_cast<double>(lo)),
                            field_range::OrderedBits(static_cast<double>(hi)));
            }
            flat_ = false;
        } else if constexpr (std::is_integral_v<T> && sizeof(T) == 8) {
            Wide(&value, false, lo, hi);
        } else if constexpr (std::is_integral_v<T> &&
                             (sizeof(T) == 4 || (sizeof(T) == 1 && std::is_unsigned_v<T>))) {
            constexpr std::int64_t kMin = std::numeric_limits<T>::min();
            constexpr std::int64_t kMax = std::numeric_limits<T>::max();
            const std::int64_t from = std::max(lo, kMin), to = std::min(hi, kMax);
            if (from > to) {
                flat_ = false;
                return;
            }
            // A byte's lane is its word with the other bytes masked off, its range moved to its
            // place in the word.
            const auto offset =
                static_cast<std::size_t>(reinterpret_cast<const unsigned char*>(&value) - record_);
            const unsigned shift = sizeof(T) == 1 ? 8 * static_cast<unsigned>(offset % 4) : 0;
            const std::uint32_t mask = sizeof(T) == 1 ? 0xFFu << shift : 0xFFFFFFFFu;
            Lane(&value, mask, static_cast<std::uint32_t>(from) << shift,
                 static_cast<std::uint32_t>(to) << shift, shift);
        } else {
            flat_ = false;
        }
    }
    // The bits `mask` keeps of the word at `at` lie in lo..hi (a float is finite: its exponent's
    // bits not all set).
    void Masked(const void* at, std::uint32_t mask, std::uint32_t lo, std::uint32_t hi) {
        Lane(at, mask, lo, hi, static_cast<unsigned>(std::countr_zero(mask)));
    }
    // A set is the range from its first code to its last, and for one word of the record with
    // gaps in its set, the codes found held to the set after the lanes.
    template <class T>
    void OneOf(const char* field, const T& value, std::uint32_t mask) {
        if (mask == 0) {
            flat_ = false;
            return;
        }
        const int first = std::countr_zero(mask), last = 31 - std::countl_zero(mask);
        Between(field, value, first, last);
        if (std::popcount(mask) == last - first + 1) return;
        if constexpr (std::is_same_v<T, std::int32_t>) {
            if (set_word_ == kWords) {
                set_word_ = static_cast<std::size_t>(
                                reinterpret_cast<const unsigned char*>(&value) - record_) /
                            4;
                set_mask_ = mask;
                return;
            }
        }
        flat_ = false;
    }
    bool ok() const { return true; }
    bool flat() const { return flat_; }
    // Whether `other`, laid out over another record, holds each word to the same range.
    bool SameLanesAs(const FieldLanes& other) const {
        return SameButWordsAs(other) && exact_.mask == other.exact_.mask &&
               exact_.add == other.exact_.add && exact_.limit == other.exact_.limit;
    }
    // Whether `other` tests the same wide fields and set as these lanes, whatever its words.
    bool SameButWordsAs(const FieldLanes& other) const {
        if (flat_ != other.flat_ || set_word_ != other.set_word_ || set_mask_ != other.set_mask_ ||
            wides_ != other.wides_)
            return false;
        for (std::size_t k = 0; k < wides_; ++k)
            if (wide_[k].offset != other.wide_[k].offset ||
                wide_[k].ordered != other.wide_[k].ordered || wide_[k].lo != other.wide_[k].lo ||
                wide_[k].hi != other.wide_[k].hi)
                return false;
        return true;
    }
    // Whether word `w`'s lane is the same in `other`.
    bool SameWordAs(const FieldLanes& other, std::size_t w) const {
        return exact_.mask[w] == other.exact_.mask[w] && exact_.add[w] == other.exact_.add[w] &&
               exact_.limit[w] == other.exact_.limit[w];
    }
    // Whether `x` lies in word `w`'s lane.
    bool WordIn(std::size_t w, std::uint32_t x) const {
        return static_cast<std::int32_t>((x & exact_.mask[w]) + exact_.add[w]) <= exact_.limit[w];
    }
    // Lets word `w` take any value: another test holds it.
    void Free(std::size_t w) {
        for (Layout* layout : {&exact_, &quick_}) layout->Set(w, 0, kSignBit, INT32_MAX);
    }

    // Whether every word of the `count` records at `data` lies in its lane's range.
    bool AllIn(const void* data, std::size_t count) const {
        const auto* bytes = static_cast<const unsigned char*>(data);
        // Where the lanes that stand for the wide fields pass every record, those pass too, and
        // the compare of each wide field is spared.
        if (wides_ != 0 && quick_whole_ && LanesIn(quick_, bytes, count) && SetIn(bytes, count))
            return true;
        return LanesIn(exact_, bytes, count) && WidesIn(bytes, count) && SetIn(bytes, count);
    }

  private:
    // Each word's lane: the bits kept (mask), the low end moved to bit 31 (add), the span so
    // moved (limit). A word passes where int32((x & mask) + add) <= limit.
    struct Layout {
        std::array<std::uint32_t, kWords> mask, add;
        std::array<std::int32_t, kWords> limit;
        void Set(std::size_t w, std::uint32_t m, std::uint32_t a, std::int32_t l) {
            mask[w] = m;
            add[w] = a;
            limit[w] = l;
        }
    };

    // Whether every word of the `count` records at `bytes` lies in its lane of `layout`.
    bool LanesIn(const Layout& layout, const unsigned char* bytes, std::size_t count) const {
        std::size_t tested = 0;
        if (!(field_range::LaneWidth() == 8 ? BlocksIn8(layout, bytes, count, tested)
                                            : BlocksIn4(layout, bytes, count, tested)))
            return false;
        bool in = true;
        for (std::size_t i = tested; i < count * kWords; ++i) {
            std::uint32_t x;
            std::memcpy(&x, bytes + i * sizeof x, sizeof x);
            const std::size_t w = i % kWords;
            in = in &&
                 static_cast<std::int32_t>((x & layout.mask[w]) + layout.add[w]) <= layout.limit[w];
        }
        return in;
    }
    // Whether the set's word of every record holds one of its codes.
    bool SetIn(const unsigned char* bytes, std::size_t count) const {
        if (set_word_ == kWords) return true;
        // The codes the set's word takes, each a bit (the lanes held it to 0..31).
        std::uint32_t seen = 0;
        for (std::size_t r = 0; r < count; ++r) {
            std::uint32_t x;
            std::memcpy(&x, bytes + (r * kWords + set_word_) * sizeof x, sizeof x);
            seen |= 1u << (x & 31u);
        }
        return (seen & ~set_mask_) == 0;
    }

    // Bit 31 set: a word counted from its lane's low end, so moved, orders as the unsigned
    // distance from that end, and a signed compare against the span so moved tests it.
    static constexpr std::uint32_t kSignBit = 0x80000000u;
    // What a word holds: nothing yet, a range, bits that must be clear (flags and codes of
    // 0..2^k-1, several to a word), or half a wide field.
    enum Word : std::uint8_t { kFree, kRange, kBits, kWide };
    static constexpr std::size_t kMostWides = 4;

    void Lane(const void* at, std::uint32_t mask, std::uint32_t lo, std::uint32_t hi,
              unsigned shift) {
        const auto offset =
            static_cast<std::size_t>(static_cast<const unsigned char*>(at) - record_);
        const std::size_t w = offset / 4;
        if (offset % 4 != 0 && mask == 0xFFFFFFFFu) flat_ = false;
        if (w >= kWords || !flat_) {
            flat_ = false;
            return;
        }
        // 0..2^k-1: the value's other bits clear, a test that shares its word with others.
        const std::uint32_t top = hi >> shift;
        if (lo == 0 && top != 0xFFFFFFFFu && std::has_single_bit(top + 1) &&
            (word_[w] == kFree || (word_[w] == kBits && (taken_[w] & mask) == 0))) {
            word_[w] = kBits;
            taken_[w] |= mask;
            for (Layout* layout : {&exact_, &quick_})
                layout->Set(w, layout->mask[w] | (mask & ~hi), kSignBit, INT32_MIN);
            return;
        }
        if (word_[w] != kFree) {
            flat_ = false;
            return;
        }
        word_[w] = kRange;
        taken_[w] = mask;
        for (Layout* layout : {&exact_, &quick_})
            layout->Set(w, mask, kSignBit - lo, static_cast<std::int32_t>((hi - lo) ^ kSignBit));
    }
    // A field of eight bytes held to lo..hi (its OrderedBits for a double).
    void Wide(const void* at, bool ordered, std::int64_t lo, std::int64_t hi) {
        const auto offset =
            static_cast<std::size_t>(static_cast<const unsigned char*>(at) - record_);
        const std::size_t w = offset / 4;
        if (offset % 4 != 0 || w + 1 >= kWords || word_[w] != kFree || word_[w + 1] != kFree ||
            wides_ == kMostWides || lo > hi) {
            flat_ = false;
            return;
        }
        word_[w] = word_[w + 1] = kWide;
        wide_[wides_++] = {offset, ordered, lo, hi};
        // The quick lanes hold the field's high word to a range whose every value lies in lo..hi
        // whatever the low word: from the first whole 2^32 at lo or above to the last whose
        // whole stretch ends at hi or below. A double's from 0 up only, where its bits are
        // its OrderedBits. Where none is, the quick lanes are never used.
        constexpr std::int64_t kLow = 0xFFFFFFFF;
        if (lo > INT64_MAX - kLow || hi < INT64_MIN + kLow) {
            quick_whole_ = false;
            return;
        }
        std::int64_t first = (lo + kLow) >> 32;
        const std::int64_t last = (hi - kLow) >> 32;
        if (ordered) first = std::max<std::int64_t>(first, 0);
        if (first > last) {
            quick_whole_ = false;
            return;
        }
        const auto from = static_cast<std::uint32_t>(first), to = static_cast<std::uint32_t>(last);
        quick_.Set(w + 1, 0xFFFFFFFFu, kSignBit - from,
                   static_cast<std::int32_t>((to - from) ^ kSignBit));
    }

    // Whether the wide fields of the `count` records at `bytes` lie in their ranges.
    bool WidesIn(const unsigned char* bytes, std::size_t count) const {
        for (std::size_t k = 0; k < wides_; ++k) {
            const WideField& f = wide_[k];
            const auto span = static_cast<std::uint64_t>(f.hi) - static_cast<std::uint64_t>(f.lo);
            std::uint64_t out = 0;
            const unsigned char* at = bytes + f.offset;
            if (f.ordered) {
                for (std::size_t r = 0; r < count; ++r, at += kWords * 4) {
                    double v;
                    std::memcpy(&v, at, sizeof v);
                    out |= static_cast<std::uint64_t>(field_range::OrderedBits(v)) -
                               static_cast<std::uint64_t>(f.lo) >
                           span;
                }
            } else {
                for (std::size_t r = 0; r < count; ++r, at += kWords * 4) {
                    std::uint64_t v;
                    std::memcpy(&v, at, sizeof v);
                    out |= v - static_cast<std::uint64_t>(f.lo) > span;
                }
            }
            if (out != 0) return false;
        }
        return true;
    }

    // The whole blocks of records that fill whole vectors of kLanes words, `tested` the words
    // they hold.
    template <std::size_t kLanes>
    [[gnu::always_inline]] inline bool BlocksIn(const Layout& layout, const unsigned char* bytes,
                                                std::size_t count, std::size_t& tested) const {
        using Words = typename field_range::Vector<std::int32_t, kLanes>::Type;
        using UWords = typename field_range::Vector<std::uint32_t, kLanes>::Type;
        constexpr std::size_t kBlock = std::lcm(kWords, kLanes);
        constexpr std::size_t kVectors = kBlock / kLanes;
        constexpr std::size_t kRecords = kBlock / kWords;
        UWords mask[kVectors], add[kVectors];
        Words limit[kVectors];
        for (std::size_t v = 0; v < kVectors; ++v)
            for (std::size_t k = 0; k < kLanes; ++k) {
                const std::size_t w = (kLanes * v + k) % kWords;
                mask[v][k] = layout.mask[w];
                add[v][k] = layout.add[w];
                limit[v][k] = layout.limit[w];
            }
        const std::size_t blocks = count / kRecords;
        tested = blocks * kBlock;
        // With the unsigned maximum of the vectors of eight, each lane keeps the greatest
        // distance of its words from its low end, held to the span once at the end; with those
        // of four, the lanes outside their spans.
        UWords kept[kVectors] = {};
#pragma GCC unroll 2
        for (std::size_t b = 0; b < blocks; ++b) {
#pragma GCC unroll 32
            for (std::size_t v = 0; v < kVectors; ++v) {
                UWords x;
                std::memcpy(&x, bytes + (b * kVectors + v) * sizeof x, sizeof x);
                if constexpr (kLanes == 8) {
                    const UWords from = (x & mask[v]) + add[v] - kSignBit;
                    kept[v] = kept[v] > from ? kept[v] : from;
                } else {
                    kept[v] |= reinterpret_cast<UWords>(
                        reinterpret_cast<Words>((x & mask[v]) + add[v]) > limit[v]);
                }
            }
        }
        Words any{};
        for (std::size_t v = 0; v < kVectors; ++v) {
            if constexpr (kLanes == 8)
                any |= reinterpret_cast<Words>(kept[v] ^ kSignBit) > limit[v];
            else
                any |= reinterpret_cast<Words>(kept[v]);
        }
        bool in = true;
        for (std::size_t k = 0; k < kLanes; ++k) in = in && any[k] == 0;
        return in;
    }
    bool BlocksIn4(const Layout& layout, const unsigned char* bytes, std::size_t count,
                   std::size_t& tested) const {
        return BlocksIn<4>(layout, bytes, count, tested);
    }
    [[gnu::target("avx2")]] bool BlocksIn8(const Layout& layout, const unsigned char* bytes,
                                           std::size_t count, std::size_t& tested) const {
        return BlocksIn<8>(layout, bytes, count, tested);
    }

    struct WideField {
        std::size_t offset;
        bool ordered;
        std::int64_t lo, hi;
    };

    const unsigned char* record_ = nullptr;
    // The lanes as the checks lay them out, the wide fields' words free; and the quick lanes,
    // the same with each wide field's high word held to a range inside the field's.
    Layout exact_, quick_;
    bool quick_whole_ = true;
    // The bytes of each word a lane has taken, and what the word holds.
    std::array<std::uint32_t, kWords> taken_;
    std::array<Word, kWords> word_;
    std::array<WideField, kMostWides> wide_{};
    std::size_t wides_ = 0;
    // The word held to a set with gaps (kWords: none), and the set.
    std::size_t set_word_ = kWords;
    std::uint32_t set_mask_ = 0;
    bool flat_ = true;
};

// The lanes of a kind of record whose ranges hang on one value of the record: one layout for
// each case that value puts a record in. The words every case holds alike are tested as lanes
// over the whole table, the few that differ record by record against its own case's.
template <std::size_t kWords, std::size_t kCases>
class CaseLanes {
  public:
    explicit CaseLanes(const std::array<FieldLanes<kWords>, kCases>& cases)
        : cases_(cases), common_(cases[0]) {
        for (const auto& lanes : cases)
            if (!lanes.flat() || !lanes.SameButWordsAs(cases[0])) ok_ = false;
        for (std::size_t w = 0; w < kWords && ok_; ++w) {
            bool alike = true;
            for (const auto& lanes : cases) alike = alike && lanes.SameWordAs(cases[0], w);
            if (alike) continue;
            if (differing_ == kMostDiffering)
                ok_ = false;
            else
                words_[differing_++] = w;
            common_.Free(w);
        }
    }
    // Whether the cases differ in a few words only, each of them a lane.
    bool ok() const { return ok_; }

    // Whether every record of `records` lies in its case's lanes, `case_of` giving the case.
    template <class Record, class CaseOf>
    bool AllIn(const Record* records, std::size_t count, CaseOf case_of) const {
        static_assert(sizeof(Record) == 4 * kWords);
        if (!common_.AllIn(records, count)) return false;
        bool in = true;
        const auto* bytes = reinterpret_cast<const unsigned char*>(records);
        for (std::size_t r = 0; r < count; ++r) {
            const auto& lanes = cases_[std::min<std::size_t>(case_of(records[r]), kCases - 1)];
            for (std::size_t d = 0; d < differing_; ++d) {
                std::uint32_t x;
                std::memcpy(&x, bytes + r * sizeof(Record) + 4 * words_[d], sizeof x);
                in &= lanes.WordIn(words_[d], x);
            }
        }
        return in;
    }

  private:
    static constexpr std::size_t kMostDiffering = 4;

    std::array<FieldLanes<kWords>, kCases> cases_;
    FieldLanes<kWords> common_;
    std::array<std::size_t, kMostDiffering> words_{};
    std::size_t differing_ = 0;
    bool ok_ = true;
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
