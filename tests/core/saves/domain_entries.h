#pragma once
// The table of domains (core/saved_field_domains.h) as a walk of a game's records meets it: each
// entry with the place of its value, and each record's fields as its field list gives them, with
// their names. The tests hold the one against the other, set values at and past the domains'
// ends, and note the values a played game gives each field.

#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <cstring>
#include <functional>
#include <limits>
#include <optional>
#include <set>
#include <string>
#include <type_traits>
#include <vector>

#include "core/game_data.h"
#include "core/record_io.h"
#include "core/saved_field_domains.h"
#include "core/saved_game.h"
#include "season/load_game.h"
#include "season/saved_game_consistency.h"

namespace kv::test {

struct Entry {
    enum class Kind {
        kRange,  // Between (and the named domains built on it)
        kSet,    // OneOf: codes with gaps between them
        kCount,  // a count play adds to, 0..kLastCount
        kTally,  // a tally play moves both ways, -kLastTally..kLastTally
        kText,
        kHeld,      // held by a check of the whole game
        kHarmless,  // any value does no harm
    };
    Kind kind = Kind::kRange;
    std::string table;  // empty for the game state
    std::size_t index = 0;
    std::string part;  // "alltime_record[2]" for a record kept inside the record
    std::string field;
    const char* at = nullptr;  // the value's bytes, every element of an array
    std::size_t size = 0;
    std::size_t element_size = 0;
    bool floating = false;
    std::int64_t lo = 0, hi = 0;
    std::uint32_t mask = 0;
    // Why play gives ends a season of play need not reach (a range's); why any value is
    // harmless; the words of a Held entry that names no check.
    std::string reason;
    std::optional<LoadCheck> check;  // the check a Held entry names
    // Sets the value's first element to `v`; false where its type cannot hold `v`.
    std::function<bool(std::int64_t)> set;
    // Sets every element to `v` (a float to the nearest value of its type).
    std::function<bool(std::int64_t)> set_all;
    // Every element's value, as a number.
    std::function<std::vector<double>()> values;

    bool ranged() const {
        return kind == Kind::kRange || kind == Kind::kSet || kind == Kind::kCount ||
               kind == Kind::kTally;
    }
    // The words a refusal names the field with.
    std::string Where() const {
        std::string where = table.empty() ? "" : table + "[" + std::to_string(index) + "].";
        if (!part.empty()) where += part + ".";
        return where + field;
    }
    // The field, whatever its record: "players.morale", "teams.alltime_record.points".
    std::string Key() const {
        std::string key = table.empty() ? "game_state" : table;
        if (!part.empty()) key += "." + part.substr(0, part.find('['));
        return key + "." + field;
    }
};

// The first element of a value, nested arrays taken apart.
template <class T>
auto& FirstElement(T& v) {
    if constexpr (field_range::IsArray<std::remove_cv_t<T>>::value)
        return FirstElement(*std::begin(v));
    else
        return v;
}

// Calls `f` on every element of a value, nested arrays taken apart.
template <class T, class F>
void EachElement(T& v, F&& f) {
    if constexpr (field_range::IsArray<std::remove_cv_t<T>>::value) {
        for (auto& e : v) EachElement(e, f);
    } else {
        f(v);
    }
}

// Stores `v` in a number of type E: false where E cannot hold it; a float takes the nearest
// value its type has.
template <class E>
bool StoreNumber(E& into, std::int64_t v) {
    if constexpr (std::is_floating_point_v<E>) {
        into = static_cast<E>(v);
        return true;
    } else {
        if (v < std::int64_t{std::numeric_limits<E>::min()} ||
            (v > 0 && static_cast<std::uint64_t>(v) > std::numeric_limits<E>::max()))
            return false;
        into = static_cast<E>(v);
        return true;
    }
}

// A checker of the field domains that notes each entry, and each record's fields as its field
// list gives them, named.
class DomainRecorder : public RangesAsBetween<DomainRecorder> {
  public:
    struct Span {
        const char* at;
        std::size_t size;
        std::string name;
    };
    struct Record {
        std::string table;
        std::size_t index = 0;
        const char* at = nullptr;
        std::size_t size = 0;
        std::vector<Span> fields;    // from the record's field list
        std::vector<Entry> entries;  // from the table of domains
    };

    void At(const char* table, std::size_t index) {
        table_ = table;
        index_ = index;
        part_.clear();
    }
    void AtState() { At("", 0); }
    void AtPart(const char* part, std::size_t index) {
        part_ = std::string(part) + "[" + std::to_string(index) + "]";
    }
    template <class R>
    void AtRecord(const R& r) {
        Record& rec = records.emplace_back();
        rec.table = table_;
        rec.index = index_;
        rec.at = reinterpret_cast<const char*>(&r);
        rec.size = sizeof r;
        if (!with_fields_) return;
        FieldSpans spans{rec.fields};
        FieldVisitor<FieldSpans> v{spans};
        RecordFields(r, v);
        for (Span& span : rec.fields) span.name = FieldNameAtAddress(r, span.at);
    }

    template <class T>
    void Between(const char* field, const T& value, std::int64_t lo, std::int64_t hi) {
        Entry e = Make(Entry::Kind::kRange, field, value);
        e.lo = lo;
        e.hi = hi;
        e.reason = std::move(rarely_);
        rarely_.clear();
        Add(std::move(e));
    }
    void Rarely(const char*, const char* why) { rarely_ = why; }
    template <class T>
    void OneOf(const char* field, const T& value, std::uint32_t mask) {
        Entry e = Make(Entry::Kind::kSet, field, value);
        e.mask = mask;
        e.lo = std::countr_zero(mask);
        e.hi = 31 - std::countl_zero(mask);
        Add(std::move(e));
    }
    template <class T>
    void Counted(const char* field, const T& value) {
        Entry e = Make(Entry::Kind::kCount, field, value);
        e.lo = 0;
        e.hi = field_range::kLastCount;
        Add(std::move(e));
    }
    template <class T>
    void Tallied(const char* field, const T& value) {
        Entry e = Make(Entry::Kind::kTally, field, value);
        e.lo = -field_range::kLastTally;
        e.hi = field_range::kLastTally;
        Add(std::move(e));
    }
    template <class T>
    void Text(const char* field, const T& value) {
        Entry e = Make(Entry::Kind::kText, field, value);
        auto* text = const_cast<T*>(&value);
        e.set = [text](std::int64_t) {
            text->set("a\nb");
            return true;
        };
        Add(std::move(e));
    }
    template <class T, class Check>
    void Held(const char* field, const T& value, Check check) {
        Entry e = Make(Entry::Kind::kHeld, field, value);
        if constexpr (std::is_same_v<Check, LoadCheck>)
            e.check = check;
        else
            e.reason = check;
        Add(std::move(e));
    }
    template <class T>
    void Harmless(const char* field, const T& value, const char* reason) {
        Entry e = Make(Entry::Kind::kHarmless, field, value);
        e.reason = reason;
        Add(std::move(e));
    }
    bool ok() const { return true; }

    // Whether each record's fields are noted too (slower: the test of the table's coverage).
    void set_with_fields(bool on) { with_fields_ = on; }

    std::vector<Record> records;

  private:
    struct FieldSpans {
        std::vector<Span>& out;
        template <class T>
        void operator()(const T& v) {
            out.push_back({reinterpret_cast<const char*>(&v), sizeof v, {}});
        }
    };

    template <class T>
    Entry Make(Entry::Kind kind, const char* field, const T& value) {
        Entry e;
        e.kind = kind;
        e.table = table_;
        e.index = index_;
        e.part = part_;
        e.field = field;
        e.at = reinterpret_cast<const char*>(&value);
        e.size = sizeof value;
        if constexpr (std::is_arithmetic_v<std::remove_all_extents_t<T>>) {
            using E = std::remove_cvref_t<decltype(FirstElement(value))>;
            e.element_size = sizeof(E);
            e.floating = std::is_floating_point_v<E>;
            T* v = const_cast<T*>(&value);
            e.set = [v](std::int64_t x) { return StoreNumber(FirstElement(*v), x); };
            e.set_all = [v](std::int64_t x) {
                bool stored = true;
                EachElement(*v, [&](auto& n) { stored = StoreNumber(n, x) && stored; });
                return stored;
            };
            e.values = [v] {
                std::vector<double> out;
                EachElement(*v, [&](const auto& n) { out.push_back(static_cast<double>(n)); });
                return out;
            };
        }
        return e;
    }
    // An entry of a value the record does not hold (a sum of two fields, a table of the game
    // outside the records) belongs to no record.
    void Add(Entry e) {
        if (records.empty()) return;
        Record& rec = records.back();
        if (e.at >= rec.at && e.at + e.size <= rec.at + rec.size)
            rec.entries.push_back(std::move(e));
    }

    std::string table_;
    std::size_t index_ = 0;
    std::string part_;
    std::string rarely_;
    bool with_fields_ = true;
};

// Every entry of the table of domains over the records of `g`.
inline std::vector<DomainRecorder::Record> DomainEntries(const GameData& g, bool with_fields) {
    RangeCheck<DomainRecorder> recorder(g);
    recorder.set_with_fields(with_fields);
    EverySavedField(g, recorder);
    return std::move(recorder.records);
}

struct HeldContradicted {
    std::set<std::string> held;     // the keys of the fields a Held entry names
    std::set<std::string> refused;  // those its check refused, contradicted in some record
};

// Contradicts each field of `world` held by a check of the whole game, record by record, until
// its check refuses it: the value at the ends of the field's range where it has one (inside it,
// so that the check and not the range refuses it), moved a step, or far. Each refusal must name
// the field, and the load must refuse the game saved so with the check's words. `world` is left
// as it was.
inline HeldContradicted ContradictHeldFields(GameData& world) {
    HeldContradicted out;
    std::set<std::string>& held = out.held;
    std::set<std::string>& refused = out.refused;
    const std::vector<DomainRecorder::Record> records = DomainEntries(world, false);
    for (const auto& rec : records)
        for (const Entry& e : rec.entries) {
            if (e.kind != Entry::Kind::kHeld || !e.check || refused.contains(e.Key())) continue;
            held.insert(e.Key());
            const LoadCheckFault check = LoadCheckFunction(*e.check);
            if (check == nullptr || !check(world).empty()) {
                ADD_FAILURE() << e.Where() << ": no check, or one the game does not pass";
                continue;
            }
            // The value at the ends of the field's range where it has one (inside it, so that
            // the check and not the range refuses it), moved a step, or far.
            const double now = e.values().front();
            std::vector<std::int64_t> tries;
            for (const Entry& r : rec.entries)
                if (r.at == e.at && r.ranged()) tries.insert(tries.end(), {r.lo, r.hi});
            tries.insert(tries.end(),
                         {static_cast<std::int64_t>(now) + 1, static_cast<std::int64_t>(now) - 1,
                          static_cast<std::int64_t>(now) + 100000});
            for (const std::int64_t v : tries) {
                std::string before(e.size, '\0');
                std::memcpy(before.data(), e.at, e.size);
                // Every element, as a table of one tally a kind is checked kind by kind.
                if (!e.set_all(v)) continue;
                const std::string fault = check(world);
                // Only a refused value is saved: a whole game written for each value the check
                // takes was most of this walk's time.
                const std::string saved = fault.empty() ? std::string() : WriteSavedGame(world);
                std::memcpy(const_cast<char*>(e.at), before.data(), e.size);
                if (fault.empty()) continue;
                EXPECT_NE(fault.find(e.field), std::string::npos) << e.Where() << ": " << fault;
                const LoadOutcome loaded = LoadGameFromBytes(saved, "x.s14");
                EXPECT_FALSE(loaded.loaded) << e.Where() << " = " << v;
                // The version is refused first, with the message of a file of another kind.
                if (*e.check != LoadCheck::kVersion) {
                    EXPECT_NE(loaded.message.find(fault), std::string::npos) << loaded.message;
                }
                refused.insert(e.Key());
                break;
            }
        }
    return out;
}

}  // namespace kv::test
