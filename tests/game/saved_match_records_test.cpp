// A saved game whose fixtures, archived events and rating totals are not what play writes is
// refused naming the field: a fixture outside the competition its owner names (which no match day
// plays, or plays for nobody's title), an event whose value is no value of its kind, a rating
// total that counts more matches than the seasons held. And the day's line-ups, which are not
// saved, are pointed at by no team after a load.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <fstream>
#include <functional>
#include <string>

#include "core/game_data.h"
#include "core/record_io.h"
#include "core/saved_game.h"
#include "game/game_checks.h"
#include "game/headless_game.h"
#include "match/match_day_helpers.h"
#include "season/histories.h"
#include "season/load_game.h"
#include "tests/core/saves/saves_world.h"
#include "tests/game/refused_saves.h"

namespace kv {
namespace {

// Two coaches with the state championships and a national team, in their third season until
// South America's first cup has its final drawn: the state matches played, the continental groups
// over, the super cups of the season drawn from the second season's champions.
class SavedMatchRecordsTest : public test::GoodGameTest<SavedMatchRecordsTest> {
  public:
    static constexpr const char* kName = "registros.s14";
    static std::string Play() {
        return test::TwoCoachesGame(
            [](const GameData& g) { return g.game_state.season == 3 && LibertadoresFinal(g) >= 0; },
            3, kName);
    }

  protected:
    // The first leg of South America's first-cup final, drawn and still to be played; -1 when
    // there is none.
    static int LibertadoresFinal(const GameData& g) {
        for (std::size_t i = 0; i < g.fixtures.size(); ++i) {
            const t_fixture& f = g.fixtures[i];
            if (f.kind == ckContinentalCup && f.owner == crSouthAmerica && f.round == 7 &&
                f.home >= 0 && !f.played)
                return static_cast<int>(i);
        }
        return -1;
    }
    static int FirstFixture(const GameData& g, const std::function<bool(const t_fixture&)>& is) {
        for (std::size_t i = 0; i < g.fixtures.size(); ++i)
            if (is(g.fixtures[i])) return static_cast<int>(i);
        return -1;
    }
    template <class Record>
    static int First(const std::vector<Record>& table,
                     const std::function<bool(const Record&)>& is) {
        for (std::size_t i = 0; i < table.size(); ++i)
            if (is(table[i])) return static_cast<int>(i);
        return -1;
    }

    static std::string Field(const char* table, int index, const char* field) {
        return std::string(table) + "[" + std::to_string(index) + "]." + field;
    }
};

// Every fixture is taken by the owner its kind names: the match days set up a state's, a cup
// region's or a super cup's matches by it, the group tables and brackets gather their matches
// by it, and the season's end crowns the competition it names.
TEST_F(SavedMatchRecordsTest, AFixtureOutsideTheCompetitionItsOwnerNamesIsRefused) {
    const GameData& g = Game();
    const int final_leg = LibertadoresFinal(g);
    const int group_match = FirstFixture(g, [](const t_fixture& f) {
        return f.kind == ckContinentalCup && f.owner == crSouthAmerica && f.round == 1;
    });
    const int state_match = FirstFixture(
        g, [](const t_fixture& f) { return f.kind == ckStateChampionship && f.played; });
    const int super_cup = FirstFixture(g, [](const t_fixture& f) {
        return f.kind == ckSuperCup && f.owner == kSouthAmericaCountry;
    });
    ASSERT_GE(group_match, 0);
    ASSERT_GE(state_match, 0);
    ASSERT_GE(super_cup, 0) << "the third season plays its super cups";
    int no_championship = -1, other_state = -1;
    for (int s = 0; s < kStateCount; ++s) {
        if (!g.state_leagues[s].active && no_championship < 0) no_championship = s;
        if (g.state_leagues[s].active && s != g.fixtures[state_match].owner && other_state < 0)
            other_state = s;
    }
    ASSERT_GE(no_championship, 0);
    ASSERT_GE(other_state, 0);
    int club_world_cup_day = 0;
    for (int day = 1; day <= kCalendarDays && club_world_cup_day == 0; ++day)
        if (g.calendar[day - 1].day_type == ckClubWorldCup) club_world_cup_day = day;
    ASSERT_GT(club_world_cup_day, g.game_state.calendar_day);

    const auto owner = [&](int fixture, int value) {
        return Case{Field("fixtures", fixture, "owner"),
                    [=](GameData& d) { d.fixtures[fixture].owner = value; }};
    };
    const Case cases[] = {
        owner(final_leg, 0),         // the case: no cup region
        owner(final_leg, crEurope),  // Europe's cup, whose bracket the clubs do not play
        owner(group_match, crEurope),
        owner(state_match, no_championship),  // a state registered with no championship
        owner(state_match, other_state),      // a state whose clubs these are not
        owner(super_cup, kEuropeCountry),     // Europe's super cup, not between its champions
        owner(super_cup, 11),                 // a country that stands for no region
        {Field("fixtures", state_match, "round"),
         [&](GameData& d) { d.fixtures[state_match].round = 6; }},  // neither groups nor final
        {Field("fixtures", final_leg, "kind"),
         [&](GameData& d) {  // the club world cup keeps its matches in its bracket
             t_fixture& f = d.fixtures[final_leg];
             f.kind = ckClubWorldCup;
             f.owner = -1;
             f.date = d.calendar[club_world_cup_day - 1].date;
         }},
    };
    for (const Case& c : cases) ExpectRefused(c);
}

// With two leagues, a league's or a national cup's match filed under the other league's entry
// names that league's cup or divisions with clubs of another country: its own cup would miss the
// tie, the other's would play it.
TEST(SavedMatchRecords, ALeagueOrCupMatchOfAnotherLeaguesClubsIsRefused) {
    HeadlessSetup setup;
    setup.teams_folder = KORVANEL_SAMPLE_TEAMS;
    setup.seed = 5;
    setup.countries = {kHomeCountry, 11};
    HeadlessGame game;
    ASSERT_EQ(game.StartNewGame(setup), "");
    const auto first_of = [](int kind, bool played) {
        const auto& fixtures = Game().fixtures;
        for (std::size_t i = 0; i < fixtures.size(); ++i) {
            const t_fixture& f = fixtures[i];
            if (f.kind == kind && f.owner == 0 && f.home >= 0 && f.played == played)
                return static_cast<int>(i);
        }
        return -1;
    };
    // Until the first league and its cup each have a match played and one drawn to be played.
    const auto reached = [&first_of] {
        for (const int kind : {ckNationalLeague, ckNationalCup})
            for (const bool played : {false, true})
                if (first_of(kind, played) < 0) return false;
        return true;
    };
    while (!reached()) {
        ASSERT_EQ(Game().game_state.season, 1);
        game.PlayRound();
    }
    ASSERT_EQ(Game().league_configs.size(), 2u);
    Game().game_state.save_name.set("duas_ligas.s14");
    const std::string good = WriteSavedGame(Game());
    for (const int kind : {ckNationalLeague, ckNationalCup})
        for (const bool played : {false, true}) {
            ASSERT_TRUE(LoadGameFromBytes(good, "duas_ligas.s14").loaded);
            const int fixture = first_of(kind, played);
            ASSERT_GE(fixture, 0) << kind;
            test::ExpectChangeRefused(good, "duas_ligas.s14",
                                      "fixtures[" + std::to_string(fixture) + "].owner",
                                      [fixture](GameData& d) { d.fixtures[fixture].owner = 1; });
        }
}

// A league's, a state group's or a continental group's match is the one the season's schedule
// pairs the slots of its division or group in on its round and leg, and there once: a club moved
// into another's place in a match plays one match more than the season gives it (the save whose
// league match had its home club moved to another of the division played the division's 19th
// match of an 18-match season) and is refused, naming the field moved.
TEST_F(SavedMatchRecordsTest, ALeagueOrGroupMatchOffItsScheduleIsRefused) {
    const GameData& g = Game();
    const t_game_state& gs = g.game_state;
    // A league match still to play (one played and moved is refused by the standings).
    const int unplayed = FirstFixture(g, [](const t_fixture& f) {
        return f.kind == ckNationalLeague && f.owner == 0 && f.home >= 0 && f.round < 9 &&
               !f.played;
    });
    const int state_match = FirstFixture(g, [](const t_fixture& f) {
        return f.kind == ckStateChampionship && f.round <= 5 && f.played;
    });
    const int group_match = FirstFixture(g, [](const t_fixture& f) {
        return f.kind == ckContinentalCup && f.owner == crSouthAmerica && f.round <= 3;
    });
    ASSERT_GE(unplayed, 0);
    ASSERT_GE(state_match, 0);
    ASSERT_GE(group_match, 0);
    // Another league match still to play, of the same division.
    const auto same_division = [&](int team) { return g.teams[team].division; };
    const int other_unplayed = FirstFixture(g, [&](const t_fixture& f) {
        return &f - g.fixtures.data() > unplayed && f.kind == ckNationalLeague && f.owner == 0 &&
               !f.played && same_division(f.home) == same_division(g.fixtures[unplayed].home);
    });
    ASSERT_GT(other_unplayed, unplayed);

    // Another club of the row (of `size` slots) that holds the match's clubs.
    const auto another_of_row = [](const std::int32_t* rows, int count, int size,
                                   const t_fixture& f) {
        for (int row = 0; row < count; ++row) {
            const std::int32_t* slots = rows + row * size;
            if (std::find(slots, slots + size, f.home) == slots + size) continue;
            for (int slot = 0; slot < size; ++slot)
                if (slots[slot] >= 0 && slots[slot] != f.home && slots[slot] != f.away)
                    return slots[slot];
        }
        return -1;
    };
    const t_league_config& league = g.league_configs[0];
    const auto in_division = [&](int fixture) {
        return another_of_row(&league.division_clubs[0][0], league.division_count, 20,
                              g.fixtures[fixture]);
    };
    const t_state_league& state = g.state_leagues[g.fixtures[state_match].owner];
    const int state_mate =
        another_of_row(&state.groups[0][0], state.group_count, 6, g.fixtures[state_match]);
    const int group_mate =
        another_of_row(&gs.continental_groups_south_america[0][0], 8, 4, g.fixtures[group_match]);
    ASSERT_GE(in_division(unplayed), 0);
    ASSERT_GE(state_mate, 0);
    ASSERT_GE(group_mate, 0);

    const auto moved = [](int fixture, const char* field, int team) {
        return Case{Field("fixtures", fixture, field), [=](GameData& d) {
                        t_fixture& f = d.fixtures[fixture];
                        (field[0] == 'h' ? f.home : f.away) = team;
                    }};
    };
    const Case cases[] = {
        moved(unplayed, "home", in_division(unplayed)),  // the fuzzed save's case
        moved(unplayed, "away", in_division(unplayed)),
        moved(state_match, "home", state_mate),
        moved(group_match, "away", group_mate),
        // The match moved to the next round, and to the other leg, on the same day.
        {Field("fixtures", unplayed, "round"), [&](GameData& d) { ++d.fixtures[unplayed].round; }},
        {Field("fixtures", unplayed, "leg"),
         [&](GameData& d) { d.fixtures[unplayed].leg = 3 - d.fixtures[unplayed].leg; }},
        {Field("fixtures", unplayed, "leg"), [&](GameData& d) { d.fixtures[unplayed].leg = 0; }},
        // A match of the division written over another's: the same match twice.
        {"fixtures[" + std::to_string(other_unplayed) + "] repete",
         [&](GameData& d) { d.fixtures[other_unplayed] = d.fixtures[unplayed]; }},
    };
    for (const Case& c : cases) ExpectRefused(c);
}

// The keys competitions are found by: the registry's entries, of their kind and each once, and
// the leagues' countries, their clubs'. Another key files a competition's matches, titles and
// statistics under another competition, or under none.
TEST_F(SavedMatchRecordsTest, ACompetitionKeyANewGameCannotGiveIsRefused) {
    const GameData& g = Game();
    const int libertadores =
        FindCompetitionId(g, ckContinentalCup, kSouthAmericaCountry, -1, -1, -1);
    const int league = FindCompetitionId(g, ckNationalLeague, kHomeCountry, 1, -1, -1);
    int state_title = 0;
    while (state_title < static_cast<int>(g.competitions.size()) &&
           g.competitions[state_title].kind != ckStateChampionship)
        ++state_title;
    ASSERT_GT(libertadores, 0);
    ASSERT_GT(league, 0);
    ASSERT_LT(state_title, static_cast<int>(g.competitions.size()));
    int no_championship = 0;
    while (g.state_leagues[no_championship].active) ++no_championship;
    ASSERT_EQ(g.league_configs[0].country, kHomeCountry);
    const Case cases[] = {
        {Field("competitions", libertadores, "division"),
         [&](GameData& d) { d.competitions[libertadores].division = ctOceania; }},
        {Field("competitions", state_title, "area"),
         [&](GameData& d) { d.competitions[state_title].area = no_championship; }},
        {Field("competitions", league, "division"),
         [&](GameData& d) { d.competitions[league].division = 0; }},
        {Field("competitions", 0, "kind"),
         [&](GameData& d) { d.competitions[0] = d.competitions[league]; }},
        {"competitions[" + std::to_string(libertadores) + "] repete",
         [&](GameData& d) { d.competitions[libertadores] = d.competitions[league]; }},
        {Field("league_configs", 0, "country"),
         [](GameData& d) { d.league_configs[0].country = kEuropeCountry; }},
    };
    for (const Case& c : cases) ExpectRefused(c);
}

// The two saves, played on: a Libertadores final leg with no cup region ends the season
// with no Libertadores champion, and a state match of a state that plays no championship with
// a match of a competition never registered. Each is refused, and the game running goes on from
// what it was to a season's end that crowns every competition it played.
TEST_F(SavedMatchRecordsTest, AFixtureMovedOutOfItsCompetitionCannotBePlayedOn) {
    test::SavesFolder folder;
    const std::string good = folder.sav("registros.s14"), altered = folder.sav("alterado.s14");
    std::ofstream(good, std::ios::binary) << *good_;
    const int final_leg = LibertadoresFinal(Game());
    int no_championship = 0;
    while (Game().state_leagues[no_championship].active) ++no_championship;
    const int state_match = FirstFixture(
        Game(), [](const t_fixture& f) { return f.kind == ckStateChampionship && f.played; });
    const Case cases[] = {
        {Field("fixtures", final_leg, "owner"),
         [&](GameData& d) { d.fixtures[final_leg].owner = 0; }},
        {Field("fixtures", state_match, "owner"),
         [&](GameData& d) { d.fixtures[state_match].owner = no_championship; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.field);
        ASSERT_TRUE(LoadGameFromBytes(*good_, "registros.s14").loaded);
        c.change(Game());
        std::ofstream(altered, std::ios::binary) << WriteSavedGame(Game());
        HeadlessGame game;
        game.set_national_team_coach(true);
        ASSERT_EQ(game.LoadGame(good), "");
        const std::string refused = game.LoadGame(altered);
        EXPECT_NE(refused.find(c.field), std::string::npos) << refused;
        game.set_checking(true);
        const int season = Game().game_state.season;
        while (!game.season_finished()) game.PlayRound();
        EXPECT_EQ(game.broken_invariant(), "");
        EXPECT_GE(FindChampion(Game(), ckContinentalCup, kSouthAmericaCountry, season), 0)
            << "no Libertadores champion";
    }
}

// An archived event's value is the card, the player who came on, or -1, as its kind has it; a
// substitution's player on is the one the substitutes' ratings name for the event's team.
TEST_F(SavedMatchRecordsTest, AnEventValuePlayCannotWriteIsRefused) {
    const GameData& g = Game();
    const auto first_of = [&g](int kind) {
        return First<t_match_event>(g.match_event_archive,
                                    [kind](const t_match_event& e) { return e.kind == kind; });
    };
    const int substitution = first_of(meSubstitution), card = first_of(meCard),
              goal = first_of(meGoal), injury = first_of(meInjury);
    ASSERT_GE(substitution, 0);
    ASSERT_GE(card, 0);
    ASSERT_GE(goal, 0);
    ASSERT_GE(injury, 0);
    const t_match_event sub = g.match_event_archive[substitution];
    // A player of another club, who did not come on.
    const int stranger = First<t_player>(
        g.players, [&sub](const t_player& p) { return p.team >= 0 && p.team != sub.team; });
    ASSERT_GT(stranger, 0);
    const int rated =
        First<t_substitute_rating>(g.substitute_ratings, [&sub](const t_substitute_rating& r) {
            return r.archived_match == sub.match && r.player == sub.value;
        });
    ASSERT_GE(rated, 0);
    const auto value = [](int event, int v) {
        return Case{Field("match_event_archive", event, "value"),
                    [=](GameData& d) { d.match_event_archive[event].value = v; }};
    };
    const Case cases[] = {
        value(substitution, 1'000'000),
        value(substitution, stranger),
        value(substitution, 0),  // the dummy player
        value(card, -5),
        value(card, 4),
        value(card, INT32_MIN),  // no value, however far out, wraps into a domain
        value(goal, 7),
        value(injury, 1'000'000),
        // The substitution without its substitute's rating, and the rating without it.
        {"substitute_ratings[",
         [&](GameData& d) { d.substitute_ratings.erase(d.substitute_ratings.begin() + rated); }},
        {"substitute_ratings[",
         [&](GameData& d) {
             d.match_event_archive.erase(d.match_event_archive.begin() + substitution);
         }},
    };
    for (const Case& c : cases) ExpectRefused(c);
}

// A rating total counts the matches its player was rated in, in a competition whose kind a
// season's calendar gives so many days, in the seasons played so far; each is rated 10 at most.
TEST_F(SavedMatchRecordsTest, ARatingTotalThatCountsMoreThanTheSeasonsHoldIsRefused) {
    const GameData& g = Game();
    const int league = FindCompetitionId(g, ckNationalLeague, kHomeCountry, 1, -1, -1);
    const int total = First<t_rating_total>(
        g.rating_totals, [league](const t_rating_total& t) { return t.competition == league; });
    ASSERT_GE(total, 0);
    int league_days = 0;
    for (const t_calendar_day& day : g.calendar) league_days += day.day_type == ckNationalLeague;
    const float most = static_cast<float>(g.game_state.season * league_days);
    const auto set = [total](float count, float sum) {
        return [=](GameData& d) {
            d.rating_totals[total].rating_count = count;
            d.rating_totals[total].rating_sum = sum;
        };
    };
    const std::string count = Field("rating_totals", total, "rating_count");
    const std::string sum = Field("rating_totals", total, "rating_sum");
    const Case cases[] = {
        {count, set(1e6f, 1e7f)},  // the case: ranked first with a 10 of a million matches
        {count, set(most + 1, 10 * (most + 1))},
        {count, set(-1, 0)},
        {count,
         [total](GameData& d) {  // a competition outside the registry counts none
             d.rating_totals[total].competition = -1;
         }},
        {sum, set(4, 40.5f)},
        {sum, set(4, -0.5f)},
    };
    for (const Case& c : cases) ExpectRefused(c);

    // The total refused, the running game ranks the league's best by what play rated:
    // no player is first on a 10 in a million matches.
    ASSERT_TRUE(LoadGameFromBytes(*good_, "registros.s14").loaded);
    set(1e6f, 1e7f)(Game());
    const std::string inflated = WriteSavedGame(Game());
    ASSERT_TRUE(LoadGameFromBytes(*good_, "registros.s14").loaded);
    EXPECT_FALSE(LoadGameFromBytes(inflated, "registros.s14").loaded);
    RankPlayerRatings(league, 1);
    ASSERT_FALSE(ranked_ratings().empty());
    EXPECT_LE(ranked_ratings().front().matches, most);

    // Every league match of every season so far, each rated 10, is a total play can reach.
    ASSERT_TRUE(LoadGameFromBytes(*good_, "registros.s14").loaded);
    set(most, 10 * most)(Game());
    const LoadOutcome out = LoadGameFromBytes(WriteSavedGame(Game()), "registros.s14");
    EXPECT_TRUE(out.loaded) << out.message;
}

// The day's line-ups are not saved: a team's index into them is written as none, and a file
// that holds another (an older save, a damaged one) is loaded with none, as the game's own
// checks require of a game with no line-ups.
TEST_F(SavedMatchRecordsTest, NoTeamPointsAtADayLineUpAfterALoad) {
    for (t_team& t : Game().teams) t.match_strength_index = 5;
    std::string bytes = WriteSavedGame(Game());
    // Where the teams' indexes lie in the file: after the lead word, the game state and the
    // players, each table behind its count.
    const std::size_t first_team = 4 + FileRecordSize<t_game_state>() + 4 +
                                   Game().players.size() * FileRecordSize<t_player>() + 4;
    const std::size_t index = offsetof(t_team, match_strength_index);
    std::size_t written_as_none = 0;
    for (std::size_t t = 0; t < Game().teams.size(); ++t) {
        char* at = bytes.data() + first_team + t * FileRecordSize<t_team>() + index;
        std::int32_t written = 0;
        std::memcpy(&written, at, sizeof written);
        written_as_none += written == -1;
        const std::int32_t stale = 5;
        std::memcpy(at, &stale, sizeof stale);
    }
    EXPECT_EQ(written_as_none, Game().teams.size());
    const LoadOutcome out = LoadGameFromBytes(bytes, "registros.s14");
    ASSERT_TRUE(out.loaded) << out.message;
    EXPECT_TRUE(std::all_of(Game().teams.begin(), Game().teams.end(),
                            [](const t_team& t) { return t.match_strength_index == -1; }));
    EXPECT_EQ(CheckRoundInvariants(Game()), "");
}

}  // namespace
}  // namespace kv
