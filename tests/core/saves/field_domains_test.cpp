// Every field of every record a saved game holds has its domain, or a reason why any value does
// no harm: the records' field lists are walked field by field against the table of domains, each
// field with a domain is set just outside it in a saved game, which the load must refuse naming
// that field, and each field held by a check of the whole game is contradicted, which the check
// it names must refuse.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <functional>
#include <limits>
#include <map>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "core/game_data.h"
#include "core/saved_field_domains.h"
#include "core/saved_game.h"
#include "season/load_game.h"
#include "season/saved_game_consistency.h"
#include "season/stadium_works.h"
#include "tests/core/saves/domain_entries.h"
#include "tests/core/saves/saves_world.h"

namespace kv::test {
namespace {

TEST(FieldDomains, EveryFieldOfEverySavedRecordHasItsDomainOrAReason) {
    GameData world;
    FillWorld(world, true);
    const std::vector<DomainRecorder::Record> records = DomainEntries(world, true);
    // Every table of the world holds records, so that every record's fields are walked: the game
    // state and the 38 tables of records (the ticket prices are a table of numbers).
    std::set<std::string> tables;
    for (const auto& rec : records) tables.insert(rec.table);
    EXPECT_EQ(tables.size(), 39u);
    for (const auto& rec : records) {
        // Each record of a table is laid out alike: its first one tells (each of a few more
        // would only repeat the words).
        if (rec.index > 0) continue;
        const std::string record = rec.table.empty() ? "game_state" : rec.table;
        for (const auto& field : rec.fields) {
            const bool covered =
                std::any_of(rec.entries.begin(), rec.entries.end(), [&field](const Entry& e) {
                    return field.at >= e.at && field.at + field.size <= e.at + e.size;
                });
            EXPECT_TRUE(covered) << record << "." << field.name << " has no domain and no reason";
        }
        for (const Entry& e : rec.entries) {
            if (e.kind == Entry::Kind::kHarmless) {
                EXPECT_FALSE(e.reason.empty()) << e.Where();
            }
            // A field held by a check of the whole game names the check, which the test below
            // calls: words would hold it to nothing.
            if (e.kind == Entry::Kind::kHeld) {
                EXPECT_TRUE(e.check.has_value())
                    << e.Where() << " is held by \"" << e.reason << "\": name its LoadCheck";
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
    const std::vector<DomainRecorder::Record> records = DomainEntries(world, false);
    // The entry each field is tried at: its table's second record where it has one.
    std::map<std::tuple<std::string, std::string, std::string>, const Entry*> tried;
    for (const auto& rec : records)
        for (const Entry& e : rec.entries) {
            if (!e.ranged() && e.kind != Entry::Kind::kText) continue;
            const Entry*& at = tried[{e.table, e.part.substr(0, e.part.find('[')), e.field}];
            if (!at || (at->index == 0 && e.index == 1)) at = &e;
        }
    int checked = 0;
    for (const auto& [key, e] : tried) {
        // Past each end, and a code in a gap of a set.
        std::vector<std::int64_t> outside = {e->hi + 1, e->lo - 1};
        if (e->kind == Entry::Kind::kSet)
            for (std::int64_t v = e->lo; v < e->hi; ++v)
                if (!((e->mask >> v) & 1u)) outside.push_back(v);
        bool any = e->kind == Entry::Kind::kText;
        for (const std::int64_t v : outside) {
            std::string before(e->size, '\0');
            std::memcpy(before.data(), e->at, e->size);
            if (e->kind == Entry::Kind::kText) {
                e->set(0);
            } else if (e->floating) {
                // The nearest value of the type past the end (a float rounds 10^9 + 1 back in).
                if (!e->set(v)) continue;
                double d = 0;
                if (e->element_size == sizeof(float)) {
                    float f = 0;
                    std::memcpy(&f, e->at, sizeof f);
                    f = std::nextafter(static_cast<float>(v > e->hi ? e->hi : e->lo),
                                       v > e->hi ? INFINITY : -INFINITY);
                    std::memcpy(const_cast<char*>(e->at), &f, sizeof f);
                } else {
                    d = std::nextafter(static_cast<double>(v > e->hi ? e->hi : e->lo),
                                       v > e->hi ? INFINITY : -INFINITY);
                    std::memcpy(const_cast<char*>(e->at), &d, sizeof d);
                }
            } else if (!e->set(v)) {
                continue;
            }
            any = true;
            const std::string saved = WriteSavedGame(world);
            std::memcpy(const_cast<char*>(e->at), before.data(), e->size);
            const LoadOutcome out = LoadGameFromBytes(saved, "x.s14");
            ++checked;
            EXPECT_FALSE(out.loaded)
                << e->Where() << " = " << v << " outside " << e->lo << ".." << e->hi;
            if (e->kind == Entry::Kind::kText)
                EXPECT_NE(out.message.find(e->field), std::string::npos)
                    << e->Where() << ": " << out.message;
            else
                EXPECT_EQ(
                    out.message.rfind(std::string(kInvalidSaveMessage) + ": " + e->Where(), 0), 0u)
                    << e->Where() << " = " << v << ": " << out.message;
            if (e->kind == Entry::Kind::kText) break;
        }
        if (!any)
            ADD_FAILURE() << e->Where() << ": every value of its type is in " << e->lo << ".."
                          << e->hi << "; give a reason why any value does no harm instead";
    }
    ASSERT_EQ(WriteSavedGame(world), valid);
    EXPECT_GT(checked, 300);
}

// Each field held by a check of the whole game, contradicted in a record of its table: the check
// its entry names refuses the game with words that name the field, and so does the load. The
// checks of competitions this world does not play (a state championship's, a tournament's) are
// contradicted in a played game of every competition (SavedDomainsInPlay).
TEST(FieldDomains, AFieldHeldByACheckIsRefusedByTheCheckItNames) {
    GameData world;
    FillWorld(world, true);
    ASSERT_TRUE(LoadGameFromBytes(WriteSavedGame(world), "x.s14").loaded);
    const HeldContradicted held = ContradictHeldFields(world);
    EXPECT_TRUE(std::includes(held.held.begin(), held.held.end(), held.refused.begin(),
                              held.refused.end()));
    EXPECT_GE(held.refused.size(), 10u);
}

// A byte of a saved game is named by the field it lies in, as a refusal names it.
TEST(FieldDomains, EachByteOfASavedGameIsNamedByItsField) {
    GameData world;
    FillWorld(world, true);
    const std::string before = WriteSavedGame(world);
    struct Case {
        std::function<void(GameData&)> change;
        const char* named;
    };
    const Case cases[] = {
        {[](GameData& g) { ++g.game_state.season; }, "game_state.season"},
        {[](GameData& g) { ++g.players[5].morale; }, "players[5].morale"},
        {[](GameData& g) { ++g.teams[2].alltime_record[1].goals_for; },
         "teams[2].alltime_record[1].goals_for"},
        {[](GameData& g) { ++g.match_archive[0].lineup[1][3]; }, "match_archive[0].lineup[14]"},
        {[](GameData& g) { ++g.ticket_prices[2][3]; }, "ticket_prices[2][3]"},
        {[](GameData& g) { g.teams[1].stadium.set("Outro"); }, "teams[1].stadium"},
        {[](GameData& g) { ++g.saved_tactics[1].players[2]; }, "saved_tactics[1].players[2]"},
    };
    for (const Case& c : cases) {
        GameData changed = world;
        c.change(changed);
        const std::string after = WriteSavedGame(changed);
        ASSERT_EQ(after.size(), before.size()) << c.named;
        const auto at = std::mismatch(before.begin(), before.end(), after.begin()).first;
        ASSERT_NE(at, before.end()) << c.named;
        EXPECT_EQ(SavedGameFieldAt(changed, static_cast<std::size_t>(at - before.begin())),
                  c.named);
    }
    EXPECT_EQ(SavedGameFieldAt(world, 4 + 5616 + 2), "players (contagem)");
    EXPECT_EQ(SavedGameFieldAt(world, before.size()), "");
}

// The setups a new game gives its main country, and the works the stadium window orders: a save
// that holds another is refused, naming the field.
TEST(FieldDomains, SetupsAndWorksNoNewGameOrWindowGivesAreRefused) {
    GameData world;
    FillWorld(world, true);
    ASSERT_TRUE(LoadGameFromBytes(WriteSavedGame(world), "x.s14").loaded);
    struct Case {
        const char* what;
        std::function<void(GameData&)> change;
        const char* named;
    };
    const auto work = [](GameData& g, int sector, std::int32_t capacity, std::int32_t added) {
        t_stadium_work& w = g.stadium_works[0];
        w.team = 2;
        w.in_progress = 1;
        std::fill(std::begin(w.added_seats), std::end(w.added_seats), 0);
        w.added_seats[sector] = added;
        g.teams[2].sector_capacity[sector] = capacity;
        for (std::size_t i = 1; i < g.stadium_works.size(); ++i) g.stadium_works[i].in_progress = 0;
    };
    const Case cases[] = {
        {"no main country", [](GameData& g) { g.game_state.main_country = -1; },
         "main_country vale -1"},
        {"state championships abroad",
         [](GameData& g) {
             g.game_state.state_leagues_on = 1;
             g.game_state.main_country = 3;
         },
         "state_leagues_on"},
        {"a custom championship with background clubs",
         [](GameData& g) {
             g.game_state.main_country = kCustomChampionship;
             g.game_state.state_leagues_on = 0;
             g.league_configs[0].country = kCustomChampionship;
         },
         "background_club_count"},
        {"a custom league in a real country's game",
         [](GameData& g) { g.league_configs[0].country = kCustomChampionship; },
         "league_configs[0].country"},
        {"a work of 125,000 seats on a stand of 125,000",
         [&](GameData& g) { work(g, 1, 125'000, 125'000); }, "stadium_works[0].added_seats[1]"},
        {"a work past this season's ceiling of the geral",
         [&](GameData& g) { work(g, 0, 10'000, SectorCeilings(g.game_state.season)[0] - 9'999); },
         "stadium_works[0].added_seats[0]"},
        {"two works at once",
         [&](GameData& g) {
             work(g, 3, 100, 50);
             g.stadium_works[1] = g.stadium_works[0];
         },
         "stadium_works[1].added_seats"},
    };
    for (const Case& c : cases) {
        GameData changed = world;
        c.change(changed);
        const LoadOutcome out = LoadGameFromBytes(WriteSavedGame(changed), "x.s14");
        EXPECT_FALSE(out.loaded) << c.what;
        EXPECT_NE(out.message.find(c.named), std::string::npos) << c.what << ": " << out.message;
    }
    // What the window does order loads: a work up to the ceiling.
    GameData up_to = world;
    work(up_to, 0, 10'000, SectorCeilings(up_to.game_state.season)[0] - 10'000);
    const LoadOutcome out = LoadGameFromBytes(WriteSavedGame(up_to), "x.s14");
    EXPECT_TRUE(out.loaded) << out.message;
    // A work ordered up to a ceiling a later season lowers (the camarotes' 900 seats of the
    // tenth to nineteenth seasons, 800 from the twentieth) is one play gives in the twentieth:
    // the check holds it to the highest ceiling so far.
    const LoadCheckFault works = LoadCheckFunction(LoadCheck::kStadiumWorks);
    GameData twentieth = world;
    twentieth.game_state.season = 20;
    ASSERT_EQ(SectorCeilings(19)[3], 900);
    ASSERT_EQ(SectorCeilings(20)[3], 800);
    work(twentieth, 3, 100, 800);
    EXPECT_EQ(works(twentieth), "");
    work(twentieth, 3, 100, 801);
    EXPECT_NE(works(twentieth).find("stadium_works[0].added_seats[3]"), std::string::npos);
}

}  // namespace
}  // namespace kv::test
