// The table of domains (core/saved_field_domains.h) held to play rather than to itself. A seeded
// game of every competition is played, saved and loaded as it goes, and the values each field
// takes are noted: every range is no wider than play reaches, unless the table says what gives
// its ends; every count play adds to, put one step from its bound in every record of a save,
// plays rounds of every competition kind under the game's checks into a save the load takes, and
// play reaches the bound from there; every field called harmless, put at the extremes of its
// type, changes nothing play makes of the game.

#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <limits>
#include <map>
#include <set>
#include <string>
#include <tuple>
#include <type_traits>
#include <vector>

#include "core/game_data.h"
#include "core/random.h"
#include "core/saved_field_domains.h"
#include "core/saved_game.h"
#include "game/headless_game.h"
#include "season/load_game.h"
#include "tests/core/saves/domain_entries.h"
#include "tests/core/saves/saves_world.h"

namespace kv::test {
namespace {

constexpr std::uint64_t kSeed = 3;

// A field of the table of domains, whatever its record, in one of its domains (a field whose
// domain depends on its record, as a player's morale, is one per domain).
struct Slot {
    std::string key;  // "players.morale", "teams.alltime_record.points"
    Entry::Kind kind = Entry::Kind::kRange;
    std::int64_t lo = 0, hi = 0;  // the domain, its widest as the game grew
    std::string reason;           // what gives ends play need not reach
    bool spent = false;           // a count play spends again
    double min = std::numeric_limits<double>::infinity();
    double max = -std::numeric_limits<double>::infinity();
};

// A checker of the field domains that hands each value to `On` with its field's slot. The
// records of a table meet the entries in the same order, so a slot is found by its place in the
// record (checked against the field's name) and only looked for by name when the place has
// another.
template <class On>
class SlotWalk : public RangesAsBetween<SlotWalk<On>> {
  public:
    SlotWalk(std::vector<Slot>& slots, On on) : slots_(slots), on_(on) {}

    void At(const char* table, std::size_t) {
        table_ = table;
        part_ = nullptr;
        place_ = 0;
    }
    void AtState() { At("game_state", 0); }
    void AtPart(const char* part, std::size_t) { part_ = part; }
    void Rarely(const char*, const char* why) { why_ = why; }
    void Spent(const char*, const char* why) {
        why_ = why;
        spent_ = true;
    }

    template <class T>
    void Between(const char* field, const T& value, std::int64_t lo, std::int64_t hi) {
        Note(Entry::Kind::kRange, field, value, lo, hi);
    }
    template <class T>
    void OneOf(const char* field, const T& value, std::uint32_t mask) {
        Note(Entry::Kind::kSet, field, value, std::countr_zero(mask), 31 - std::countl_zero(mask));
    }
    template <class T>
    void Counted(const char* field, const T& value) {
        Note(Entry::Kind::kCount, field, value, 0, field_range::kLastCount);
    }
    template <class T>
    void Tallied(const char* field, const T& value) {
        Note(Entry::Kind::kTally, field, value, -field_range::kLastTally, field_range::kLastTally);
    }
    bool ok() const { return true; }

  private:
    struct Known {
        const char* table;
        const char* part;
        const char* field;
        std::int64_t lo;
        const char* why;
        std::size_t slot;
    };
    template <class T>
    void Note(Entry::Kind kind, const char* field, const T& value, std::int64_t lo,
              std::int64_t hi) {
        std::vector<std::vector<std::size_t>>& places = places_[table_];
        if (place_ >= places.size()) places.resize(place_ + 1);
        std::size_t at = known_.size();
        for (const std::size_t k : places[place_])
            if (known_[k].field == field && known_[k].part == part_ && known_[k].lo == lo &&
                known_[k].why == why_)
                at = k;
        if (at == known_.size()) {
            Slot s;
            s.key = std::string(table_) + (part_ ? "." + std::string(part_) : "") + "." + field;
            s.kind = kind;
            s.lo = lo;
            s.hi = hi;
            s.reason = why_;
            s.spent = spent_;
            std::size_t slot = slots_.size();
            for (std::size_t i = 0; i < slots_.size(); ++i)
                if (slots_[i].key == s.key && slots_[i].lo == lo && slots_[i].reason == s.reason)
                    slot = i;
            if (slot == slots_.size()) slots_.push_back(s);
            known_.push_back({table_, part_, field, lo, why_, slot});
            places[place_].push_back(at);
        }
        ++place_;
        why_ = "";
        spent_ = false;
        Slot& s = slots_[known_[at].slot];
        s.hi = std::max(s.hi, hi);
        on_(s, const_cast<T&>(value));
    }

    std::vector<Slot>& slots_;
    On on_;
    const char* table_ = "";
    const char* part_ = nullptr;
    const char* why_ = "";
    bool spent_ = false;
    std::size_t place_ = 0;
    std::vector<Known> known_;
    std::map<const char*, std::vector<std::vector<std::size_t>>> places_;
};

template <class On>
void WalkSlots(GameData& g, std::vector<Slot>& slots, On on) {
    RangeCheck<SlotWalk<On>> walk(g, slots, on);
    EverySavedField(g, walk);
}

// The keys of the fields a Held entry names: they answer to a check of the whole game.
const std::set<std::string>& HeldKeys() {
    static const std::set<std::string> held = [] {
        GameData world;
        FillWorld(world, true);
        std::set<std::string> keys;
        for (const auto& rec : DomainEntries(world, false))
            for (const Entry& e : rec.entries)
                if (e.kind == Entry::Kind::kHeld) keys.insert(e.Key());
        return keys;
    }();
    return held;
}

// A saved game to play on from: on the first day and on the last of a competition kind, or near a
// season's end.
struct StartPoint {
    std::string name;
    std::string bytes;
};

struct PlayedGames {
    std::vector<Slot> slots;  // with the values play gave each
    std::vector<StartPoint> starts;
    int saves_loaded = 0;
    std::vector<std::string> refused;  // saves of ordinary play the load refused
    std::string broken;                // the first invariant play broke
};

// Two coaches in three leagues of twenty-club divisions, one leading a national team, over three
// seasons; three coaches in two leagues of ten-club divisions over one: every competition of
// the game is played.
PlayedGames Play() {
    PlayedGames out;
    struct Setup {
        HeadlessSetup setup;
        int seasons;
        bool starts;
    };
    const Setup setups[] = {
        {{.teams_folder = KORVANEL_SAMPLE_TEAMS,
          .seed = kSeed,
          .countries = {kHomeCountry, 3, 11},
          .league_format = kDivisionsOf20,
          .state_championships = true,
          .humans = 2,
          .coach_countries = {kHomeCountry, 3},
          .national_team_coach = true},
         3,
         true},
        {{.teams_folder = KORVANEL_SAMPLE_TEAMS,
          .seed = kSeed + 1,
          .countries = {kHomeCountry, 104},
          .humans = 3,
          .coach_countries = {}},
         1,
         false},
    };
    const auto note = [](Slot& s, const auto& value) {
        EachElement(value, [&s](const auto& v) {
            s.min = std::min(s.min, static_cast<double>(v));
            s.max = std::max(s.max, static_cast<double>(v));
        });
    };
    for (const Setup& setup : setups) {
        HeadlessGame game;
        if (std::string error = game.StartNewGame(setup.setup); !error.empty()) {
            out.broken = error;
            return out;
        }
        game.set_auction_bids(true);
        game.set_checking(true);
        std::set<int> kinds_started;
        std::map<int, std::string> last_of_kind;  // in the first season
        std::vector<std::string> recent;          // the last rounds' saves, for a season's end
        int round = 0;
        while (Game().game_state.season <= setup.seasons) {
            game.PlayRound();
            if (!game.broken_invariant().empty()) {
                out.broken = game.broken_invariant();
                return out;
            }
            if (game.season_finished()) {
                if (setup.starts && recent.size() == 3)
                    out.starts.push_back(
                        {"fim da temporada " + std::to_string(Game().game_state.season),
                         recent.front()});
                for (auto& [kind, bytes] : last_of_kind)
                    out.starts.push_back(
                        {"último dia do tipo " + std::to_string(kind), std::move(bytes)});
                last_of_kind.clear();
                recent.clear();
                continue;
            }
            const int kind = Game().game_state.match_kind;
            const bool start = setup.starts && kinds_started.insert(kind).second;
            ++round;
            if (start || round % 3 == 0) WalkSlots(Game(), out.slots, note);
            if (!start && !setup.starts && round % 10 != 0) continue;
            std::string bytes = WriteSavedGame(Game());
            if (setup.starts) {
                recent.push_back(bytes);
                if (recent.size() > 3) recent.erase(recent.begin());
            }
            if (start) out.starts.push_back({"dia do tipo " + std::to_string(kind), bytes});
            if (setup.starts && Game().game_state.season == 1) last_of_kind[kind] = bytes;
            if (!start && round % 10 != 0) continue;
            // The game goes on from its save.
            const LoadOutcome loaded = LoadGameFromBytes(bytes, "jogo.s14");
            if (!loaded.loaded) out.refused.push_back(loaded.message);
            ++out.saves_loaded;
        }
    }
    return out;
}

const PlayedGames& Played() {
    static const PlayedGames played = Play();
    return played;
}

// Plays `rounds` rounds on from `bytes` under the game's checks, from the seed, and saves the
// game played into `saved`: empty, else the broken invariant or the load's message.
std::string PlayOn(const std::string& bytes, int rounds, std::string& saved) {
    // A folder of the test's own: the tests of this file may run at once, each in its process.
    const std::string dir = std::string(KORVANEL_TEST_OUTPUT_DIR) + "/domains_play/" +
                            ::testing::UnitTest::GetInstance()->current_test_info()->name();
    std::filesystem::create_directories(dir);
    const std::string path = dir + "/jogo.s14";
    {
        std::FILE* f = std::fopen(path.c_str(), "wb");
        if (!f) return "não gravou " + path;
        std::fwrite(bytes.data(), 1, bytes.size(), f);
        std::fclose(f);
    }
    HeadlessGame game;
    if (std::string error = game.LoadGame(path); !error.empty()) return "carga: " + error;
    SeedRandom(kSeed);
    game.set_national_team_coach(true);
    game.set_checking(true);
    for (int r = 0; r < rounds; ++r) {
        game.PlayRound();
        if (!game.broken_invariant().empty()) return "jogo: " + game.broken_invariant();
    }
    if (std::string error = game.SaveGame(path); !error.empty()) return error;
    const LoadOutcome again = LoadGameFromFile(path);
    std::filesystem::remove(path);
    if (!again.loaded) return "carga do jogo jogado: " + again.message;
    saved = WriteSavedGame(Game());
    return {};
}

TEST(SavedDomainsInPlay, OrdinaryPlayIsNeverRefusedAndPlaysEveryCompetition) {
    const PlayedGames& played = Played();
    ASSERT_EQ(played.broken, "");
    EXPECT_TRUE(played.refused.empty()) << played.refused.front();
    EXPECT_GT(played.saves_loaded, 20);
    std::set<std::string> kinds;
    for (const StartPoint& s : played.starts) kinds.insert(s.name);
    for (int kind = ckNationalLeague; kind < kCompetitionKindCount; ++kind)
        EXPECT_TRUE(kinds.contains("dia do tipo " + std::to_string(kind))) << kind;
}

// Each end of a range is a value play gives: a seeded game of three seasons reaches it, or the
// table names what gives it (an entry of a table, a window's choice, an event rarer than that).
// A range made wider than its writer gives fails here with the values play gave.
TEST(SavedDomainsInPlay, EveryRangeIsNoWiderThanPlayUnlessTheTableSaysWhatGivesItsEnds) {
    const PlayedGames& played = Played();
    ASSERT_EQ(played.broken, "");
    for (const Slot& o : played.slots) {
        SCOPED_TRACE(o.key + " [" + std::to_string(o.lo) + ".." + std::to_string(o.hi) + "]");
        // Ordinary play stays inside (or the load would refuse its saves).
        EXPECT_GE(o.min, static_cast<double>(o.lo));
        EXPECT_LE(o.max, static_cast<double>(o.hi));
        const std::string gave =
            "play gave " + std::to_string(o.min) + ".." + std::to_string(o.max);
        if (!o.reason.empty()) continue;
        switch (o.kind) {
            case Entry::Kind::kRange:
            case Entry::Kind::kSet:
                EXPECT_TRUE(o.min == static_cast<double>(o.lo) &&
                            o.max == static_cast<double>(o.hi))
                    << gave << ": narrow it to what play gives, or say what gives its ends";
                break;
            case Entry::Kind::kCount:
                // Its top is held by AddToCount, which the test below plays.
                EXPECT_EQ(o.min, 0.0) << gave << ": a count play never leaves at 0";
                break;
            case Entry::Kind::kTally:
                EXPECT_LT(o.min, 0.0) << gave << ": a tally play never takes below 0 is a count";
                break;
            default:
                break;
        }
    }
}

// Each field held by a check of the whole game is contradicted in a played game until its check
// refuses it, naming the field, and the load refuses it with the check's words: a game on a day
// of each competition kind reaches the checks of every competition.
TEST(SavedDomainsInPlay, EveryFieldHeldByACheckIsRefusedByItInAPlayedGame) {
    const PlayedGames& played = Played();
    ASSERT_EQ(played.broken, "");
    std::set<std::string> held, refused;
    for (const StartPoint& start : played.starts) {
        SCOPED_TRACE(start.name);
        ASSERT_TRUE(LoadGameFromBytes(start.bytes, "jogo.s14").loaded);
        GameData world = Game();
        const HeldContradicted here = ContradictHeldFields(world);
        held.insert(here.held.begin(), here.held.end());
        refused.insert(here.refused.begin(), here.refused.end());
        if (!held.empty() && refused == held) break;
    }
    EXPECT_EQ(refused, held) << "a field its check never refused, contradicted in every record";
}

// Puts the counts and tallies of `g` one step below their top in every record: those play
// spends again (`spent`) or the others, but none held by a check of the whole game. The keys
// moved.
std::set<std::string> OneStepFromTheTop(GameData& g, bool spent) {
    std::vector<Slot> slots;
    std::set<std::string> moved;
    WalkSlots(g, slots, [&](const Slot& s, auto& value) {
        if ((s.kind != Entry::Kind::kCount && s.kind != Entry::Kind::kTally) || s.spent != spent ||
            HeldKeys().contains(s.key))
            return;
        EachElement(value,
                    [&s](auto& v) { v = static_cast<std::remove_cvref_t<decltype(v)>>(s.hi - 1); });
        moved.insert(s.key);
    });
    return moved;
}

// The counts and tallies of `g` that hold their top in some record.
std::set<std::string> AtTheTop(GameData& g) {
    std::vector<Slot> slots;
    std::set<std::string> top;
    WalkSlots(g, slots, [&](const Slot& s, const auto& value) {
        if (s.kind != Entry::Kind::kCount && s.kind != Entry::Kind::kTally) return;
        EachElement(value, [&](const auto& v) {
            if (static_cast<std::int64_t>(v) == s.hi) top.insert(s.key);
        });
    });
    return top;
}

// Every count and tally play adds to, one step below its top in every record of a save of each
// competition kind's first day and of each season's end: the load takes it, play holds it at the
// top through four rounds under the game's checks and saves a game the load takes, and reaches
// the top of each from there (a count play does not add to is no count). Those play spends again
// (cards, bans) are played the same way on their own, so that they do not keep every player out.
TEST(SavedDomainsInPlay, ACountAtItsBoundPlaysOnIntoASaveTheLoadTakes) {
    const PlayedGames& played = Played();
    ASSERT_EQ(played.broken, "");
    std::set<std::string> counts, reached;
    for (const bool spent : {false, true}) {
        for (const StartPoint& start : played.starts) {
            SCOPED_TRACE(start.name + (spent ? ", as gastas" : ""));
            GameData g;
            std::string message;
            ASSERT_TRUE(ReadSavedGame(start.bytes, g, message)) << message;
            const std::set<std::string> moved = OneStepFromTheTop(g, spent);
            if (!spent) counts.insert(moved.begin(), moved.end());
            std::string saved;
            EXPECT_EQ(PlayOn(WriteSavedGame(g), 4, saved), "");
            if (saved.empty() || spent) continue;
            GameData after;
            ASSERT_TRUE(ReadSavedGame(saved, after, message)) << message;
            const std::set<std::string> top = AtTheTop(after);
            reached.insert(top.begin(), top.end());
        }
    }
    for (const std::string& key : counts)
        EXPECT_TRUE(reached.contains(key)) << key << ": play never added to it from below its top";
}

// Sets every field called harmless, in every record of `g`, to `pick(its type)`: a whole number
// of its type, or a float.
template <class Pick>
class HarmlessSetter : public RangesAsBetween<HarmlessSetter<Pick>> {
  public:
    explicit HarmlessSetter(Pick pick) : pick_(pick) {}
    void At(const char*, std::size_t) {}
    void AtState() {}
    void AtPart(const char*, std::size_t) {}
    template <class T>
    void Between(const char*, const T&, std::int64_t, std::int64_t) {}
    template <class T>
    void Harmless(const char*, const T& value, const char*) {
        if constexpr (std::is_arithmetic_v<std::remove_all_extents_t<T>>)
            EachElement(const_cast<T&>(value), [this](auto& v) { v = pick_(v); });
    }
    bool ok() const { return true; }

  private:
    Pick pick_;
};

// Every field called harmless, set to the extremes of its type (and -1, and 0) in every record of
// a save of a league day and of a national-team tournament's day: the load takes the game, four
// rounds play on under the game's checks, and the game they make is the one they make from the
// save as it was, but for the harmless fields themselves. A field play reads (a strength called
// harmless, say) changes the matches and fails here.
TEST(SavedDomainsInPlay, HarmlessFieldsAtTheirTypesExtremesChangeNothingPlayMakes) {
    const PlayedGames& played = Played();
    ASSERT_EQ(played.broken, "");
    const auto max = [](auto v) {
        using T = decltype(v);
        return std::is_floating_point_v<T> ? static_cast<T>(std::numeric_limits<float>::max())
                                           : std::numeric_limits<T>::max();
    };
    const auto min = [](auto v) {
        using T = decltype(v);
        return std::is_floating_point_v<T> ? static_cast<T>(-std::numeric_limits<float>::max())
                                           : std::numeric_limits<T>::lowest();
    };
    const auto minus_one = [](auto v) { return static_cast<decltype(v)>(-1); };
    const auto zero = [](auto v) { return static_cast<decltype(v)>(0); };
    int compared = 0;
    for (const StartPoint& start : played.starts) {
        if (start.name != "dia do tipo 1" && start.name != "dia do tipo 7") continue;
        SCOPED_TRACE(start.name);
        std::string before;
        ASSERT_EQ(PlayOn(start.bytes, 4, before), "");
        const auto plant = [&](const char* what, auto pick) {
            SCOPED_TRACE(what);
            GameData g;
            std::string message;
            ASSERT_TRUE(ReadSavedGame(start.bytes, g, message)) << message;
            RangeCheck<HarmlessSetter<decltype(pick)>> setter(g, pick);
            EverySavedField(g, setter);
            std::string after;
            ASSERT_EQ(PlayOn(WriteSavedGame(g), 4, after), "");
            // The two games played on, their harmless fields put to 0 alike: the same bytes, or
            // the first field play made otherwise.
            GameData ours, theirs;
            ASSERT_TRUE(ReadSavedGame(before, ours, message)) << message;
            ASSERT_TRUE(ReadSavedGame(after, theirs, message)) << message;
            for (GameData* game : {&ours, &theirs}) {
                RangeCheck<HarmlessSetter<decltype(zero)>> clear(*game, zero);
                EverySavedField(*game, clear);
            }
            const std::string a = WriteSavedGame(ours), b = WriteSavedGame(theirs);
            const auto at = std::mismatch(a.begin(), a.end(), b.begin(), b.end()).first;
            EXPECT_EQ(at == a.end() && a.size() == b.size()
                          ? ""
                          : SavedGameFieldAt(theirs, static_cast<std::size_t>(at - a.begin())),
                      "")
                << "play made another game";
            ++compared;
        };
        plant("o máximo do tipo", max);
        plant("o mínimo do tipo", min);
        plant("-1", minus_one);
        plant("0", zero);
    }
    EXPECT_EQ(compared, 8);
}

}  // namespace
}  // namespace kv::test
