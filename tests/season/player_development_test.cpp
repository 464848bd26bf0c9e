#include "season/player_development.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <vector>

#include "tests/season/economy_world.h"

namespace kv {
namespace {

using test::ClubSpec;
using test::EconomyWorld;

struct LeagueRules {
    int league_format = kDivisionsOf20;
    bool state_leagues = false;
};

struct World {
    EconomyWorld world;
    int club = -1;
    int player = -1;

    World(const LeagueRules& rules, const ClubSpec& club_spec, int age, int strength) {
        GameData& g = world.data();
        g.game_state.league_format = rules.league_format;
        g.game_state.state_leagues_on = rules.state_leagues ? 1 : 0;
        club = world.AddClub(club_spec);
        player = world.AddPlayer(club, {.strength = strength, .age = age});
        g.players[player].morale = 2;
    }
    GameData& data() { return world.data(); }
    t_player& p() { return world.data().players[player]; }
};

TEST(PlayerDevelopment, GrowthByLevelAgeAndStrength) {
    constexpr LeagueRules k20{kDivisionsOf20, false};
    constexpr LeagueRules k10{kDivisionsOf10, false};
    constexpr LeagueRules k20States{kDivisionsOf20, true};
    constexpr LeagueRules k10States{kDivisionsOf10, true};
    struct Case {
        LeagueRules rules;
        int level;
        bool human;
        int age, strength;
        bool played;
        int morale;
        double gain;
    };
    const Case cases[] = {
        // The divisor: a big club (21+), a middle one (19-20), the rest and every human club.
        {k20, 21, false, 17, 20, false, 2, 11.0 / 28},
        {k10, 21, false, 17, 20, false, 2, 11.0 / 15},
        {k20States, 21, false, 17, 20, false, 2, 11.0 / 35},
        {k10States, 21, false, 17, 20, false, 2, 11.0 / 22},
        {k20, 21, true, 17, 20, false, 2, 11.0 / 35},
        {k20, 20, false, 17, 20, false, 2, 11.0 / 30},
        {k10States, 19, false, 17, 20, false, 2, 11.0 / 24},
        {k20, 18, false, 17, 20, false, 2, 11.0 / 35},
        {k10States, 18, false, 17, 20, false, 2, 11.0 / 25},
        // The numerator by level band and age.
        {k20, 18, false, 22, 20, false, 2, 6.0 / 35},
        {k20, 18, false, 23, 20, false, 2, 5.0 / 35},
        {k20, 18, false, 28, 20, false, 2, 5.0 / 35},
        {k20, 18, false, 29, 20, false, 2, 4.0 / 35},
        {k20, 18, false, 31, 20, false, 2, 4.0 / 35},
        {k20, 17, false, 17, 20, false, 2, 10.0 / 35},
        {k20, 15, false, 19, 20, false, 2, 7.0 / 35},
        {k20, 15, false, 20, 20, false, 2, 6.0 / 35},
        {k20, 15, false, 24, 20, false, 2, 6.0 / 35},
        {k20, 15, false, 25, 20, false, 2, 5.0 / 35},
        {k20, 14, false, 17, 20, false, 2, 9.0 / 35},
        {k20, 11, false, 25, 20, false, 2, 6.0 / 35},
        {k20, 11, false, 26, 20, false, 2, 5.0 / 35},
        {k20, 10, false, 17, 20, false, 2, 4.0 / 35},
        {k20, 10, false, 19, 20, false, 2, 2.0 / 35},
        {k20, 10, false, 20, 20, false, 2, 1.0 / 35},
        {k20, 10, false, 31, 20, false, 2, 1.0 / 35},
        // Outside 17..31 only the bonuses count, and never less than 0.01.
        {k20, 25, false, 16, 20, false, 2, 0.01},
        {k20, 25, false, 16, 20, true, 3, 0.06},
        {k20, 25, false, 16, 20, true, 2, 0.05},
        {k20, 25, false, 16, 35, true, 3, 0.04},
        {k20, 25, false, 16, 90, true, 2, 0.01},
        // The brake of strong players at its boundaries.
        {k20, 10, false, 20, 29, false, 2, 1.0 / 35},
        {k20, 10, false, 20, 30, false, 2, 1.0 / 35 - 0.02},
        {k20, 10, false, 20, 40, true, 2, 1.0 / 35 + 0.05 - 0.02},
        {k20, 10, false, 20, 41, true, 2, 1.0 / 35 + 0.05 - 0.03},
        {k20, 10, false, 20, 50, true, 2, 1.0 / 35 + 0.05 - 0.03},
        {k20, 10, false, 20, 51, true, 2, 1.0 / 35 + 0.05 - 0.04},
        {k20, 10, false, 20, 70, true, 2, 1.0 / 35 + 0.05 - 0.04},
        {k20, 17, false, 17, 71, true, 2, 10.0 / 35 + 0.05 - 0.05},
    };
    for (const Case& c : cases) {
        World w(c.rules, {.level = c.level, .human = c.human}, c.age, c.strength);
        w.p().played_match = c.played ? 1 : 0;
        w.p().morale = c.morale;
        EXPECT_NEAR(DevelopmentGain(w.data(), w.player), c.gain, 1e-9)
            << "level " << c.level << " age " << c.age << " strength " << c.strength;
    }
}

TEST(PlayerDevelopment, DeclineByAgeStrengthDivisionAndFormat) {
    struct Case {
        LeagueRules rules;
        int division, age, strength;
        double loss;
    };
    const Case cases[] = {
        {{kDivisionsOf20, false}, 2, 32, 50, 0},  // 0.8 is below a whole point
        {{kDivisionsOf20, false}, 2, 32, 51, 1.2 / 60},
        {{kDivisionsOf20, false}, 2, 32, 60, 1.2 / 60},
        {{kDivisionsOf20, false}, 2, 32, 70, 1.2 / 60},
        {{kDivisionsOf20, false}, 2, 32, 71, 1.5 / 60},
        {{kDivisionsOf20, false}, 2, 33, 50, 1.6 / 60},
        {{kDivisionsOf20, true}, 2, 33, 50, 1.6 / 70},
        {{kDivisionsOf10, false}, 2, 33, 50, 1.6 / 30},
        {{kDivisionsOf10, true}, 2, 33, 50, 1.6 / 50},
        {{3, false}, 2, 33, 50, 0},
        {{kDivisionsOf20, false}, 2, 33, 101, 0},
        // Each division keeps its weakest veterans as they are.
        {{kDivisionsOf20, false}, 1, 40, 30, 0},
        {{kDivisionsOf20, false}, 1, 40, 31, 9 * 0.8 / 60},
        {{kDivisionsOf20, false}, 2, 40, 20, 0},
        {{kDivisionsOf20, false}, 2, 40, 21, 9 * 0.8 / 60},
        {{kDivisionsOf20, false}, 3, 40, 10, 0},
        {{kDivisionsOf20, false}, 3, 40, 11, 9 * 0.8 / 60},
        {{kDivisionsOf20, false}, 4, 40, 5, 9 * 0.8 / 60},
    };
    for (const Case& c : cases) {
        World w(c.rules, {.division = c.division}, c.age, c.strength);
        EXPECT_NEAR(DeclineLoss(w.data(), w.player), c.loss, 1e-9)
            << "division " << c.division << " age " << c.age << " strength " << c.strength;
    }
}

TEST(PlayerDevelopment, CeilingOfTheLowerDivisions) {
    struct Case {
        int division, strength;
        bool can_improve;
    };
    const Case cases[] = {
        {1, 99, true}, {2, 80, true},  {2, 81, false}, {3, 60, true},  {3, 61, false},
        {4, 40, true}, {4, 41, false}, {5, 30, true},  {5, 31, false}, {0, 99, true},
    };
    for (const Case& c : cases) {
        World w({}, {.division = c.division}, 20, c.strength);
        EXPECT_EQ(CanImprove(w.data(), w.player), c.can_improve)
            << "division " << c.division << " strength " << c.strength;
    }
}

// The day's quotient is looked up rather than divided; it must be the division's own bits, and
// the squads' pass must grow each player by exactly what the one-player rule gives.
TEST(PlayerDevelopment, GrowthQuotientIsTheDivisionBitForBit) {
    struct Band {
        int level;
        bool human;
        int divisor[4];  // divisions of 20, of 10, each without and with state championships
    };
    const Band bands[] = {
        {21, false, {28, 15, 35, 22}}, {19, false, {30, 18, 37, 24}}, {15, false, {35, 20, 43, 25}},
        {25, true, {35, 20, 43, 25}},  {11, false, {35, 20, 43, 25}}, {5, false, {35, 20, 43, 25}},
    };
    for (const Band& b : bands)
        for (int rules = 0; rules < 4; ++rules)
            for (int age = 17; age <= 31; ++age) {
                const LeagueRules r{rules % 2 == 0 ? kDivisionsOf20 : kDivisionsOf10, rules >= 2};
                World w(r, {.level = b.level, .division = 1, .human = b.human}, age, 20);
                const double gain = DevelopmentGain(w.data(), w.player);
                volatile double divisor = b.divisor[rules];  // divided at run time
                const double numerator = std::round(gain * divisor);
                EXPECT_EQ(gain, numerator / divisor) << b.level << " " << rules << " " << age;
                DevelopPlayers(w.data());
                EXPECT_EQ(w.p().decline, static_cast<float>(gain)) << b.level << " " << age;
            }
}

// The squads' pass reads each age's numerator from a table by band of club level and takes the
// club's figures once: every level at a band's edge and every age, damaged ones included, must
// come out as the one-player rules leave the player.
TEST(PlayerDevelopment, TheSquadsPassIsTheOnePlayerRuleAtEveryLevelAndAge) {
    for (const int level : {-1, 10, 11, 14, 15, 17, 18, 20, 21, 30})
        for (const int age : {-3, 0, 16, 17, 19, 20, 22, 23, 25, 26, 28, 29, 31, 32, 40, 71, 500})
            for (const int strength : {1, 30, 45, 60, 80, 100}) {
                World one({}, {.level = level, .division = 2}, age, strength);
                one.p().decline = 0.97f;
                one.p().played_match = age % 2;
                if (age < 32)
                    DevelopYoungPlayer(one.data(), one.player);
                else
                    DeclineAgeingPlayer(one.data(), one.player);
                const t_player expected = one.p();
                World squad({}, {.level = level, .division = 2}, age, strength);
                squad.p().decline = 0.97f;
                squad.p().played_match = age % 2;
                DevelopPlayers(squad.data());
                EXPECT_EQ(squad.p().decline, expected.decline)
                    << level << " " << age << " " << strength;
                EXPECT_EQ(squad.p().strength, expected.strength)
                    << level << " " << age << " " << strength;
            }
}

TEST(PlayerDevelopment, WholePointsOfStrength) {
    struct Case {
        const char* what;
        int division, age, strength;
        float decline_before;
        int strength_after;
        bool decline_kept;  // the accumulator unchanged
    };
    const Case cases[] = {
        {"grows a point", 1, 20, 60, 0.99f, 61, false},
        {"short of a point", 1, 20, 60, 0.5f, 60, false},
        {"at the top", 1, 20, 100, 0.99f, 100, false},
        {"held by the division", 2, 20, 81, 0.99f, 81, false},
        {"loses a point", 2, 40, 60, 0.99f, 59, false},
        {"never below 1", 4, 40, 1, 0.99f, 1, false},
        {"held veteran keeps what he had", 1, 40, 30, 1.5f, 30, true},
    };
    for (const Case& c : cases) {
        World w({}, {.division = c.division}, c.age, c.strength);
        w.p().decline = c.decline_before;
        const bool young = c.age < 32;
        const double step =
            young ? DevelopmentGain(w.data(), w.player) : DeclineLoss(w.data(), w.player);
        if (young)
            DevelopYoungPlayer(w.data(), w.player);
        else
            DeclineAgeingPlayer(w.data(), w.player);
        EXPECT_EQ(w.p().strength, c.strength_after) << c.what;
        const double whole_point = c.strength_after != c.strength ? 1 : 0;
        const double decline_after =
            c.decline_kept ? c.decline_before : c.decline_before + step - whole_point;
        EXPECT_NEAR(w.p().decline, decline_after, 1e-6) << c.what;
    }
}

// On a day of `kind`: players of a club in a division, of a club in none, on no team and on a
// national team.
struct RoundWorld {
    EconomyWorld world;
    int league_club, outside_club, young, old, outside, free_agent, national;

    explicit RoundWorld(int kind) {
        GameData& g = world.data();
        g.game_state.match_kind = kind;
        league_club = world.AddClub({.division = 1});
        outside_club = world.AddClub({.division = 0});
        young = world.AddPlayer(league_club, {.strength = 20, .age = 31});
        old = world.AddPlayer(league_club, {.strength = 60, .age = 32});
        outside = world.AddPlayer(outside_club, {.strength = 20, .age = 20});
        free_agent = world.AddPlayer(-1, {.strength = 20, .age = 20});
        national = world.AddPlayer(league_club, {.strength = 20, .age = 20});
        g.players[national].team = static_cast<int>(g.teams.size());
        AppendRecord(g.teams);
        g.PlayerTeamsChanged();
    }
};

TEST(PlayerDevelopment, EveryClubPlayerOncePerRound) {
    for (const int kind : {ckNationalLeague, ckStateChampionship}) {
        RoundWorld w(kind);
        GameData& g = w.world.data();
        DevelopPlayers(g);
        EXPECT_GT(g.players[w.young].decline, 0) << kind;
        EXPECT_NEAR(g.players[w.old].decline, 1.2 / 60, 1e-6) << kind;
        // A club in no division develops only on state championship days.
        EXPECT_EQ(g.players[w.outside].decline > 0, kind == ckStateChampionship) << kind;
        EXPECT_EQ(g.players[w.free_agent].decline, 0) << kind;
        EXPECT_EQ(g.players[w.national].decline, 0) << kind;
    }
}

// The day's development clears the "took part" marks of the squads it visits, and the day's end
// clears the rest: together they must leave every player as the development followed by a reset
// of everybody's mark does, with marked players in a developed club, in a club that does not
// develop today, on a national team and on no team.
TEST(PlayerDevelopment, ClearingTheMarksWhileDevelopingEndsTheDayAsAResetAfterIt) {
    for (const int kind : {ckNationalLeague, ckStateChampionship}) {
        RoundWorld w(kind);
        GameData& g = w.world.data();
        const int benched = w.world.AddPlayer(w.league_club, {.strength = 20, .age = 31});
        for (const int p : {w.young, w.old, w.outside, w.free_agent, w.national})
            g.players[p].played_match = 1;
        const GameData before = g;

        DevelopPlayers(g);
        g.ResetMatchMarks([](t_player& p) { p.played_match = 0; });
        const GameData expected = g;

        g = before;
        std::vector<std::uint8_t> visited;
        DevelopPlayersClearingMarks(g, visited);
        std::vector<std::uint8_t> developed(g.teams.size(), 0);
        developed[w.league_club] = 1;
        developed[w.outside_club] = kind == ckStateChampionship;
        EXPECT_EQ(visited, developed) << kind;
        g.ResetMatchMarksBut([](t_player& p) { p.played_match = 0; }, visited);
        ASSERT_EQ(g.players.size(), expected.players.size());
        for (std::size_t i = 0; i < g.players.size(); ++i) {
            EXPECT_EQ(g.players[i].played_match, 0) << kind << " " << i;
            EXPECT_EQ(g.players[i].decline, expected.players[i].decline) << kind << " " << i;
            EXPECT_EQ(g.players[i].strength, expected.players[i].strength) << kind << " " << i;
        }
        // The mark was still there for the gain: a developed player who played grew more.
        EXPECT_GT(g.players[w.young].decline, g.players[benched].decline) << kind;
    }
}

// A group's squads developed as soon as it is booked are left out of the pass over every club
// that follows: each squad develops once, and the day ends as after the pass alone. The group's
// list may name a team twice, a club that does not develop today, a national team or no team.
TEST(PlayerDevelopment, SquadsDevelopedEarlyAreLeftOutOfThePassOverEveryClub) {
    for (const int kind : {ckNationalLeague, ckStateChampionship}) {
        RoundWorld w(kind);
        GameData& g = w.world.data();
        for (const int p : {w.young, w.old, w.outside, w.free_agent, w.national})
            g.players[p].played_match = 1;
        const int national_team = static_cast<int>(g.teams.size()) - 1;
        const GameData before = g;

        std::vector<std::uint8_t> expected_visited;
        DevelopPlayersClearingMarks(g, expected_visited);
        const GameData expected = g;

        g = before;
        std::vector<std::uint8_t> visited;
        const std::vector<int> group = {w.league_club, w.outside_club, w.league_club, national_team,
                                        -1};
        DevelopSquadsClearingMarks(g, group, visited);
        EXPECT_EQ(g.players[w.young].decline, expected.players[w.young].decline) << kind;
        DevelopPlayersClearingMarks(g, visited);
        EXPECT_EQ(visited, expected_visited) << kind;
        ASSERT_EQ(g.players.size(), expected.players.size());
        for (std::size_t i = 0; i < g.players.size(); ++i) {
            EXPECT_EQ(g.players[i].played_match, expected.players[i].played_match)
                << kind << " " << i;
            EXPECT_EQ(g.players[i].decline, expected.players[i].decline) << kind << " " << i;
            EXPECT_EQ(g.players[i].strength, expected.players[i].strength) << kind << " " << i;
        }
    }
}

}  // namespace
}  // namespace kv
