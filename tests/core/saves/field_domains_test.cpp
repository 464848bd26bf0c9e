// Every field of every record a saved game holds has its domain, or a reason why any value does
// no harm: the records' field lists are walked field by field against the table of domains, and
// each field with a domain is set just outside it in a saved game, which the load must refuse
// naming that field.

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <functional>
#include <limits>
#include <map>
#include <string>
#include <tuple>
#include <type_traits>
#include <vector>

#include "core/game_data.h"
#include "core/record_fields.h"
#include "core/record_io.h"
#include "core/saved_field_domains.h"
#include "core/saved_game.h"
#include "season/load_game.h"
#include "tests/core/saves/saves_world.h"

namespace kv::test {
namespace {

// One entry of the table of domains, as a walk of a game's records met it.
struct Entry {
    enum class Kind { kRange, kText, kHeld, kHarmless };
    Kind kind = Kind::kRange;
    std::string table;  // empty for the game state
    std::size_t index = 0;
    std::string part;   // "alltime_record[2]" for a record kept inside the record
    std::string field;
    const char* at = nullptr;  // the value's bytes, every element of an array
    std::size_t size = 0;
    std::int64_t lo = 0, hi = 0;
    // Sets the value (its first element) to `v`; false where its type cannot hold `v`.
    std::function<bool(std::int64_t)> set;
    std::string reason;

    // The words a refusal names the field with.
    std::string Where() const {
        std::string where = table.empty() ? "" : table + "[" + std::to_string(index) + "].";
        if (!part.empty()) where += part + ".";
        return where + field;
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

// A checker of the field domains that notes each entry, and each record's fields as its field
// list gives them, for the test to hold one against the other.
class DomainRecorder : public RangesAsBetween<DomainRecorder> {
  public:
    struct Span {
        const char* at;
        std::size_t size;
    };
    struct Record {
        std::string table;
        std::size_t index = 0;
        const char* at = nullptr;
        std::size_t size = 0;
        std::vector<Span> fields;   // from the record's field list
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
        FieldSpans spans{rec.fields};
        FieldVisitor<FieldSpans> v{spans};
        RecordFields(r, v);
    }

    template <class T>
    void Between(const char* field, const T& value, std::int64_t lo, std::int64_t hi) {
        Entry e = Make(Entry::Kind::kRange, field, value);
        e.lo = lo;
        e.hi = hi;
        using E = std::remove_cvref_t<decltype(FirstElement(value))>;
        E* first = const_cast<E*>(&FirstElement(value));
        e.set = [first, lo, hi](std::int64_t v) {
            if constexpr (std::is_floating_point_v<E>) {
                // The nearest value of the type past the end (a float rounds 10^9 + 1 back in).
                constexpr E kInf = std::numeric_limits<E>::infinity();
                *first = v > hi ? std::nextafter(static_cast<E>(hi), kInf)
                                : std::nextafter(static_cast<E>(lo), -kInf);
                return true;
            } else {
                if (v < std::int64_t{std::numeric_limits<E>::min()} ||
                    (v > 0 && static_cast<std::uint64_t>(v) > std::numeric_limits<E>::max()))
                    return false;
                *first = static_cast<E>(v);
                return true;
            }
        };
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
    template <class T>
    void Held(const char* field, const T& value, const char* reason) {
        Entry e = Make(Entry::Kind::kHeld, field, value);
        e.reason = reason;
        Add(std::move(e));
    }
    template <class T>
    void Harmless(const char* field, const T& value, const char* reason) {
        Entry e = Make(Entry::Kind::kHarmless, field, value);
        e.reason = reason;
        Add(std::move(e));
    }
    bool ok() const { return true; }

    std::vector<Record> records;

  private:
    struct FieldSpans {
        std::vector<Span>& out;
        template <class T>
        void operator()(const T& v) {
            out.push_back({reinterpret_cast<const char*>(&v), sizeof v});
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
        return e;
    }
    // An entry of a value the record does not hold (a sum of two fields, a table of the game
    // outside the records) belongs to no record.
    void Add(Entry e) {
        if (records.empty()) return;
        Record& rec = records.back();
        if (e.at >= rec.at && e.at + e.size <= rec.at + rec.size) rec.entries.push_back(std::move(e));
    }

    std::string table_;
    std::size_t index_ = 0;
    std::string part_;
};

TEST(FieldDomains, EveryFieldOfEverySavedRecordHasItsDomainOrAReason) {
    GameData world;
    FillWorld(world, true);
    RangeCheck<DomainRecorder> recorder(world);
    EverySavedField(world, recorder);
    // Every table of the world holds records, so that every record's fields are walked: the game
    // state and the 38 tables of records (the ticket prices are a table of numbers).
    std::map<std::string, int> tables;
    for (const auto& rec : recorder.records) ++tables[rec.table];
    EXPECT_EQ(tables.size(), 39u);
    for (const auto& rec : recorder.records) {
        // Each record of a table is laid out alike: its first one tells (each of a few more
        // would only repeat the words).
        if (rec.index > 0) continue;
        for (const auto& field : rec.fields) {
            const bool covered = std::any_of(
                rec.entries.begin(), rec.entries.end(), [&field](const Entry& e) {
                    return field.at >= e.at && field.at + field.size <= e.at + e.size;
                });
            EXPECT_TRUE(covered) << (rec.table.empty() ? "game_state" : rec.table) << "["
                                 << rec.index << "]: the field at byte "
                                 << field.at - rec.at << " has no domain and no reason";
        }
        for (const auto& e : rec.entries) {
            if (e.kind == Entry::Kind::kHarmless || e.kind == Entry::Kind::kHeld) {
                EXPECT_FALSE(e.reason.empty()) << e.Where();
            }
        }
    }
}

// Each field with a domain set just outside it, in the second record of its table where there
// is one (player 0 is the dummy, whose name is not drawn): the load refuses the game, naming the
// field.
TEST(FieldDomains, AValueOutsideItsDomainIsRefusedNamingItsField) {
    GameData world;
    FillWorld(world, true);
    const std::string valid = WriteSavedGame(world);
    {
        const LoadOutcome out = LoadGameFromBytes(valid, "x.s14");
        ASSERT_TRUE(out.loaded) << out.message;
    }
    RangeCheck<DomainRecorder> recorder(world);
    EverySavedField(world, recorder);
    // The entry each field is tried at: its table's second record where it has one.
    std::map<std::tuple<std::string, std::string, std::string>, const Entry*> tried;
    for (const auto& rec : recorder.records)
        for (const auto& e : rec.entries) {
            if (e.kind != Entry::Kind::kRange && e.kind != Entry::Kind::kText) continue;
            const Entry*& at = tried[{e.table, e.part.substr(0, e.part.find('[')), e.field}];
            if (!at || (at->index == 0 && e.index == 1)) at = &e;
        }
    int checked = 0;
    for (const auto& [key, e] : tried) {
        std::string before(e->size, '\0');
        std::memcpy(before.data(), e->at, e->size);
        std::string saved;
        if (e->kind == Entry::Kind::kText) {
            e->set(0);
        } else if (!e->set(e->hi + 1) && !e->set(e->lo - 1)) {
            ADD_FAILURE() << e->Where() << ": every value of its type is in " << e->lo << ".."
                          << e->hi << "; give a reason why any value does no harm instead";
            continue;
        }
        saved = WriteSavedGame(world);
        std::memcpy(const_cast<char*>(e->at), before.data(), e->size);
        const LoadOutcome out = LoadGameFromBytes(saved, "x.s14");
        ++checked;
        EXPECT_FALSE(out.loaded) << e->Where() << " outside " << e->lo << ".." << e->hi;
        if (e->kind == Entry::Kind::kText)
            EXPECT_NE(out.message.find(e->field), std::string::npos)
                << e->Where() << ": " << out.message;
        else
            EXPECT_EQ(out.message.rfind(std::string(kInvalidSaveMessage) + ": " + e->Where(), 0),
                      0u)
                << e->Where() << ": " << out.message;
    }
    ASSERT_EQ(WriteSavedGame(world), valid);
    EXPECT_GT(checked, 300);
}

}  // namespace
}  // namespace kv::test
