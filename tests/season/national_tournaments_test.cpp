/*
 * Checks the draws of the national-team tournaments, the world cup hosts and the generated player
 * strength. Each test builds a world of national teams with NationsWorld or AddCountries and seeds
 * the random generator where the draw is random. It then calls a Start function and checks the
 * drawn groups with ExpectFlagsAndRanking: every drawn team must carry its group and slot flags,
 * and the ranking must hold as many teams, by falling level. A cancelled draw must set the cup's
 * switch to 0 and leave no team flagged.
 */
#include "season/national_tournaments.h"

#include <gtest/gtest.h>

#include <map>
#include <set>

#include "core/lookups.h"
#include "core/random.h"
#include "season/calendar.h"
#include "tests/season/draw_world.h"

namespace kv {
namespace {

using test::AddNationalTeam;
using test::NewSeason;

// Country 131 is given North America whatever ContinentOfCountry says. NationsWorld therefore
// skips it while walking its listed continent, and AddCountries files it under North America.
int TeamContinent(int country) {
    return country == 131 ? ctNorthAmerica : ContinentOfCountry(country);
}

// National teams for the first `per_continent[c]` countries of each continent, levels
// falling from 25 in country order.
std::unique_ptr<GameData> NationsWorld(std::array<int, 6> per_continent,
                                       std::set<int> without = {}) {
    // world_cup_on starts at 1, so the tests that expect a cancelled draw can see it drop to 0.
    auto data = NewSeason(2);
    data->game_state.world_cup_on = 1;
    for (int continent = 0; continent < 6; ++continent) {
        int added = 0;
        for (const int country : CountriesOfContinent(static_cast<TContinent>(continent))) {
            // A zero count adds no team for that continent; otherwise the walk stops once the
            // quota is reached.
            if (added == per_continent[continent]) break;
            // Skipped countries are not counted, so the next country takes the level. The level is
            // 25 - added, floored at 1: the first team gets 25, the third 23, and any team from
            // the 25th on gets 1.
            if (without.count(country) || TeamContinent(country) != continent) continue;
            AddNationalTeam(*data, country, continent, std::max(1, 25 - added));
            ++added;
        }
    }
    return data;
}

// Every national team of the countries named, at level 10, on top of a plain world.
void AddCountries(GameData& data, std::initializer_list<int> countries) {
    // A country that already has a national team keeps it and its level, so overlapping with
    // NationsWorld adds no duplicate.
    for (const int country : countries)
        if (FindNationalTeam(data, country) < 0)
            AddNationalTeam(data, country, TeamContinent(country), 10);
}

// group and slot are 1-based here, while tournament_groups is 0-based; a negative team index, an
// empty slot, reads as -1.
int CountryAt(const GameData& data, int group, int slot) {
    const int team = data.game_state.tournament_groups[group - 1][slot - 1];
    return team >= 0 ? data.teams[team].country : -1;
}

// Demands that the first `groups` groups hold four distinct teams each, with matching flags. The
// ranking, without its negative entries, must have the same count and non-increasing levels. Round
// and leg must be reset to 1, the notice and callup marks cleared, and no human team recorded.
void ExpectFlagsAndRanking(const GameData& data, int groups) {
    const t_game_state& gs = data.game_state;
    std::set<int> drawn;
    for (int g = 1; g <= groups; ++g)
        for (int s = 1; s <= 4; ++s) {
            const int team = gs.tournament_groups[g - 1][s - 1];
            // An ASSERT ends the helper at the first empty slot, so data.teams is never indexed
            // with -1.
            ASSERT_GE(team, 0) << "group " << g << " slot " << s;
            EXPECT_TRUE(drawn.insert(team).second) << "team drawn twice";
            EXPECT_EQ(data.teams[team].tournament_group, g);
            EXPECT_EQ(data.teams[team].group_slot, s);
            EXPECT_TRUE(data.teams[team].in_tournament);
        }
    std::vector<int> ranking;
    for (const auto& row : gs.tournament_ranking)
        for (const int team : row)
            if (team >= 0) ranking.push_back(team);
    // Only the counts are compared; which teams the ranking holds is not checked against the drawn
    // set.
    EXPECT_EQ(ranking.size(), drawn.size());
    for (std::size_t i = 1; i < ranking.size(); ++i)
        EXPECT_GE(data.teams[ranking[i - 1]].level, data.teams[ranking[i]].level);
    EXPECT_EQ(gs.tournament_round, 1);
    EXPECT_EQ(gs.tournament_leg, 1);
    EXPECT_EQ(gs.tournament_notice_done, 0);
    EXPECT_EQ(gs.tournament_callups_done, 0);
    for (const int team : gs.tournament_human_teams) EXPECT_EQ(team, -1);
}

// Eight groups of four country numbers in slot order. With the real groups switched on, the draw
// must place these countries exactly here.
constexpr int kRealGroups[8][4] = {
    {29, 52, 131, 36}, {65, 85, 42, 14},  {46, 78, 50, 107}, {195, 51, 97, 104},
    {180, 60, 72, 86}, {11, 27, 98, 141}, {3, 154, 75, 68},  {21, 10, 162, 49},
};

TEST(NationalTournaments, RealWorldCupGroupsAreUsedOnce) {
    // Teams outside kRealGroups exist as well; the check below proves none of them is drawn.
    auto data = NationsWorld({20, 10, 10, 10, 6, 2});
    for (const auto& group : kRealGroups)
        AddCountries(*data, {group[0], group[1], group[2], group[3]});
    // The draw consumes this switch and resets it to 0, so only one edition uses the fixed groups.
    data->game_state.real_world_cup_groups = 1;
    StartWorldCup(*data);

    for (int g = 1; g <= 8; ++g)
        for (int s = 1; s <= 4; ++s) EXPECT_EQ(CountryAt(*data, g, s), kRealGroups[g - 1][s - 1]);
    ExpectFlagsAndRanking(*data, 8);
    EXPECT_EQ(data->game_state.real_world_cup_groups, 0);
    EXPECT_EQ(data->game_state.world_cup_on, 1);
}

TEST(NationalTournaments, MissingRealGroupCountryGivesItsPlaceToItsContinent) {
    // An empty world, so only the group countries and the extras added below can be drawn.
    auto data = NationsWorld({0, 0, 0, 0, 0, 0});
    for (const auto& group : kRealGroups)
        for (const int country : group)
            if (country != 86) AddCountries(*data, {country});  // no Honduras
    // Panama at level 12 beats country 106 at level 8 for the open place. The European team at
    // level 20 is stronger, yet it is not chosen while a North American team is free.
    // tournament_groups[4][3] is group 5, slot 4.
    const int panama = AddNationalTeam(*data, 147, ctNorthAmerica, 12);
    AddNationalTeam(*data, 106, ctNorthAmerica, 8);
    AddNationalTeam(*data, 2, ctEurope, 20);
    data->game_state.real_world_cup_groups = 1;
    StartWorldCup(*data);
    EXPECT_EQ(data->game_state.tournament_groups[4][3], panama) << "the best free North American";
    ExpectFlagsAndRanking(*data, 8);

    // A continent with nobody left gives the place to the best team of any other.
    auto no_north = NationsWorld({0, 0, 0, 0, 0, 0});
    for (const auto& group : kRealGroups)
        for (const int country : group)
            if (country != 86) AddCountries(*no_north, {country});
    AddNationalTeam(*no_north, 2, ctEurope, 20);
    // No North American team is free, so China at level 22 beats the European at level 20.
    const int china = AddNationalTeam(*no_north, 43, ctAsia, 22);
    no_north->game_state.real_world_cup_groups = 1;
    StartWorldCup(*no_north);
    EXPECT_EQ(no_north->game_state.tournament_groups[4][3], china);
    ExpectFlagsAndRanking(*no_north, 8);

    // With nobody left to take the place, the world cup is not played.
    auto bare = NationsWorld({0, 0, 0, 0, 0, 0});
    for (const auto& group : kRealGroups)
        for (const int country : group)
            if (country != 86) AddCountries(*bare, {country});
    // Only the 31 remaining group countries exist, so nobody can take the open place and the whole
    // cup is cancelled.
    bare->game_state.real_world_cup_groups = 1;
    StartWorldCup(*bare);
    EXPECT_EQ(bare->game_state.world_cup_on, 0);
    for (const t_team& team : bare->teams) EXPECT_FALSE(team.in_tournament);
}

TEST(NationalTournaments, DrawnWorldCupFillsTheContinentalQuotasAroundTheHost) {
    bool oceania_played = false, oceania_moved = false;
    // Every seed must meet the quotas, and across the 30 draws both Oceania outcomes must occur.
    for (int seed = 0; seed < 30; ++seed) {
        SeedRandom(seed);
        // 20 + 9 + 9 + 9 + 6 + 3 = 56 teams compete for the 32 places.
        auto data = NationsWorld({20, 9, 9, 9, 6, 3});  // host Brasil (edition 0) is South American
        StartWorldCup(*data);
        ASSERT_EQ(data->game_state.world_cup_on, 1);
        ExpectFlagsAndRanking(*data, 8);
        // The world cup draw sets host number 1; the Americas and European cups below expect 3 and
        // 2.
        EXPECT_EQ(data->game_state.tournament_host_number, 1);

        std::map<int, int> by_continent;
        std::set<int> seeds;
        for (int g = 0; g < 8; ++g) {
            for (const int team : data->game_state.tournament_groups[g])
                ++by_continent[data->national_team_list[data->teams[team].state].continent];
            seeds.insert(data->game_state.tournament_groups[g][0]);
        }
        // 13 + 5 + 5 + 3 + 6 = 32 places. The last 6 are shared between South America and Oceania,
        // and Oceania gets at most one.
        EXPECT_EQ(by_continent[ctEurope], 13);
        EXPECT_EQ(by_continent[ctAfrica], 5);
        EXPECT_EQ(by_continent[ctAsia], 5);
        EXPECT_EQ(by_continent[ctNorthAmerica], 3);
        EXPECT_EQ(by_continent[ctSouthAmerica] + by_continent[ctOceania], 6);
        EXPECT_LE(by_continent[ctOceania], 1);
        (by_continent[ctOceania] ? oceania_played : oceania_moved) = true;
        const int brasil = FindNationalTeam(*data, 29);
        EXPECT_TRUE(seeds.count(brasil)) << "the host heads a group";
        // The eight group heads are the host and seven others; exactly five of those seven must be
        // European, with country 29 left out of the count.
        int european_seeds = 0;
        for (const int team : seeds)
            european_seeds += data->teams[team].country != 29 &&
                              ContinentOfCountry(data->teams[team].country) == ctEurope;
        EXPECT_EQ(european_seeds, 5);
    }
    EXPECT_TRUE(oceania_played);
    EXPECT_TRUE(oceania_moved) << "half the draws give Oceania's place to South America";
}

TEST(NationalTournaments, HostWithoutATeamGivesEuropeAFourteenthPlace) {
    SeedRandom(7);
    // Country 29 is held out of the world, so the host has no team and its place goes to Europe.
    auto data = NationsWorld({20, 9, 9, 9, 6, 3}, {29});
    StartWorldCup(*data);
    ASSERT_EQ(data->game_state.world_cup_on, 1);
    int european = 0;
    for (const auto& group : data->game_state.tournament_groups)
        for (const int team : group)
            european += data->national_team_list[data->teams[team].state].continent == ctEurope;
    EXPECT_EQ(european, 14);
}

TEST(NationalTournaments, ShortContinentsLendTheirPlacesAndTooFewTeamsCancel) {
    SeedRandom(8);
    // The continent with only two teams cannot fill its quota, yet the draw still fills all eight
    // groups from the 49 teams.
    auto short_africa = NationsWorld({20, 9, 2, 9, 6, 3});
    StartWorldCup(*short_africa);
    ASSERT_EQ(short_africa->game_state.world_cup_on, 1);
    ExpectFlagsAndRanking(*short_africa, 8);

    // 29 teams cannot fill 32 places.
    auto tiny = NationsWorld({10, 5, 5, 5, 3, 1});  // 29 teams
    // A flag set before the draw must be cleared by the cancelling draw.
    tiny->teams[0].in_tournament = 1;
    StartWorldCup(*tiny);
    EXPECT_EQ(tiny->game_state.world_cup_on, 0);
    for (const t_team& team : tiny->teams) EXPECT_FALSE(team.in_tournament);
}

TEST(NationalTournaments, WorldCupCancelledByItsDrawGetsNoCalendarDays) {
    // The calendar must hold world cup days only when the draw went ahead.
    for (const bool enough : {true, false}) {
        SeedRandom(10);
        auto data = enough ? NationsWorld({20, 9, 9, 9, 6, 3}) : NationsWorld({10, 5, 5, 5, 3, 1});
        // The season from NewSeason(2) must be a world cup year; otherwise the empty calendar
        // would prove nothing.
        ASSERT_TRUE(IsWorldCupYear(*data));
        StartWorldCup(*data);
        BuildSeasonCalendar(*data);
        EXPECT_EQ(test::DatesOfType(*data, ckWorldCup).empty(), !enough);
    }
}

TEST(NationalTournaments, WorldCupHostsRotate) {
    // Each pair maps an edition to its expected host country. Several editions map to one host: 0,
    // 11 and 21 give 29, and 20 and 50 both give 107.
    const std::pair<int, int> cases[] = {{0, 29},  {1, 162},  {6, 131}, {10, 3},
                                         {11, 29}, {20, 107}, {21, 29}, {50, 107}};
    for (const auto& [edition, host] : cases) {
        auto data = NewSeason(2);
        data->game_state.world_cup_edition = edition;
        EXPECT_EQ(WorldCupHost(*data), host) << edition;
    }
}

TEST(NationalTournaments, AmericasCupUsesOneOfTheFixedLayouts) {
    // 13 countries plus the three teams from NationsWorld exist, but only three groups of four,
    // twelve teams, are drawn.
    const std::set<int> americas = {11, 26, 29, 42, 46, 51, 60, 68, 131, 150, 151, 195, 198};
    for (int seed = 0; seed < 10; ++seed) {
        SeedRandom(seed);
        auto data = NationsWorld({3, 0, 0, 0, 0, 0});
        for (const int country : americas) AddCountries(*data, {country});
        // The edition is fixed, so only the seed changes which layout is used.
        data->game_state.americas_cup_edition = 9;
        StartAmericasNationsCup(*data);
        ExpectFlagsAndRanking(*data, 3);
        // Groups 4 to 8 must stay empty in this three-group cup.
        for (int g = 4; g <= 8; ++g) EXPECT_EQ(CountryAt(*data, g, 1), -1);
        // The group heads must include country 11 or country 29.
        const std::set<int> layout_of_one = {CountryAt(*data, 1, 1), CountryAt(*data, 2, 1),
                                             CountryAt(*data, 3, 1)};
        EXPECT_TRUE(layout_of_one.count(11) || layout_of_one.count(29))
            << "a big country heads a group";
        EXPECT_EQ(data->game_state.tournament_host_number, 3);
    }
}

TEST(NationalTournaments, EuropeanCupGroupsComeFromThreePots) {
    // Three pots of eight. Slots 1 and 2 take pot 1, slot 3 takes pot 2, and slot 4 takes pot 2 in
    // groups 1 and 2 but pot 3 in groups 3 and 4. That draws 8, 6 and 2 teams from the three pots.
    const std::set<int> pot1 = {3, 97, 65, 104, 72, 85, 154, 159};
    const std::set<int> pot2 = {78, 162, 179, 192, 152, 193, 54, 52};
    const std::set<int> pot3 = {160, 142, 171, 31, 63, 180, 21, 100};
    SeedRandom(9);
    auto data = NationsWorld({0, 0, 0, 0, 0, 0});
    for (const auto* pot : {&pot1, &pot2, &pot3})
        for (const int country : *pot) AddCountries(*data, {country});
    data->game_state.european_cup_edition = 8;
    StartEuropeanNationsCup(*data);
    ExpectFlagsAndRanking(*data, 4);
    for (int g = 1; g <= 4; ++g) {
        EXPECT_TRUE(pot1.count(CountryAt(*data, g, 1)));
        EXPECT_TRUE(pot1.count(CountryAt(*data, g, 2)));
        EXPECT_TRUE(pot2.count(CountryAt(*data, g, 3)));
        EXPECT_TRUE((g <= 2 ? pot2 : pot3).count(CountryAt(*data, g, 4)));
    }
    EXPECT_EQ(data->game_state.tournament_host_number, 2);
}

// A nations cup whose continent cannot fill its places is switched off, as the world cup is:
// nothing drawn, no team flagged, and the calendar laid out after it skips its days.
TEST(NationalTournaments, NationsCupsShortOfTeamsAreSwitchedOff) {
    // Holds each cup's start function, a member pointer to its on switch, its calendar kind and
    // the season to run it in.
    struct Case {
        const char* what;
        void (*start)(GameData&);
        std::uint8_t t_game_state::*on;
        int kind, season;
    };
    const Case cases[] = {
        {"Americas", StartAmericasNationsCup, &t_game_state::copa_america_on, ckAmericasNationsCup,
         2},
        {"Europe", StartEuropeanNationsCup, &t_game_state::euro_on, ckEuropeanNationsCup, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SeedRandom(11);
        auto data = NationsWorld({10, 5, 5, 5, 3, 1});  // 10 in Europe, 8 in the Americas
        data->game_state.season = c.season;
        // The switch is set to 1 first, so the expectation below proves that the start function
        // turned it off.
        data->game_state.*c.on = 1;
        // A stale tournament flag that the cancelled draw must clear.
        data->teams[0].in_tournament = 1;
        c.start(*data);
        EXPECT_EQ(data->game_state.*c.on, 0);
        // 8 groups of 4 slots: all 32 must be empty after the cancelled draw.
        EXPECT_EQ(test::EmptySlots(data->game_state.tournament_groups), 32);
        for (const t_team& team : data->teams) EXPECT_FALSE(team.in_tournament);
        BuildSeasonCalendar(*data);
        EXPECT_TRUE(test::DatesOfType(*data, c.kind).empty());
    }
}

TEST(NationalTournaments, GeneratedStrengthByLevelSeasonRoleAndStar) {
    struct Case {
        int season, level, role, star, base;
    };
    // Each case gives season, level, squad role, star and the expected base. For example, season
    // 1, level 12, role 1 with star gives 17 + 3 + 5 = 25; level 0 gives 0. The result minus the
    // base must take every value from 0 to 5 over 60 seeds, and no other value.
    const Case cases[] = {
        {1, 12, 1, 1, 17 + 3 + 5}, {2, 3, 0, 0, 7}, {3, 3, 0, 0, 12}, {3, 25, 0, 1, 95},
        {1, 21, 2, 0, 50},         {1, 0, 0, 0, 0}, {5, 26, 1, 0, 3},
    };
    for (const Case& c : cases) {
        auto data = NewSeason(2, c.season);
        // The player is value-initialised, so only squad_role and star differ between cases.
        t_player player{};
        player.squad_role = c.role;
        player.star = static_cast<std::uint8_t>(c.star);
        std::set<int> seen;
        for (int seed = 0; seed < 60; ++seed) {
            SeedRandom(seed);
            seen.insert(GeneratedPlayerStrength(*data, player, c.level) - c.base);
        }
        EXPECT_EQ(seen, (std::set<int>{0, 1, 2, 3, 4, 5}))
            << "season " << c.season << " level " << c.level;
    }
}

}  // namespace
}  // namespace kv
