#include "match/computer_lineups.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <initializer_list>
#include <set>
#include <vector>

#include "core/random.h"
#include "match/human_lineup.h"
#include "match/position_codes.h"
#include "match/round_even.h"
#include "match_world.h"

namespace kv {
namespace {

using testing::AddPlayer;
using testing::AddSquad;
using testing::AddTeam;

TEST(ComputerLineups, FormationDrawBoundaries) {
    const int cases[][2] = {{1, 1},  {2, 1},  {3, 2},  {4, 2},  {5, 4},  {6, 3},   {7, 3},
                            {8, 4},  {38, 4}, {39, 5}, {49, 5}, {50, 6}, {60, 6},  {61, 7},
                            {65, 7}, {66, 8}, {72, 8}, {73, 9}, {98, 9}, {99, 10}, {100, 10}};
    for (const auto& c : cases) EXPECT_EQ(FormationForDraw(c[0]), c[1]) << c[0];
    EXPECT_EQ(FormationCode(9, 0), 1);
    EXPECT_EQ(FormationCode(9, 10), 17);
    EXPECT_EQ(FormationCode(11, 0), 0);
}

// The rating in whole numbers equals rounding the quotients as doubles, over every strength
// and energy it is given.
TEST(ComputerLineups, LineupRatingRoundsHalvesToEvenAsDoublesDo) {
    for (int strength = 0; strength <= 10000; ++strength) {
        const int s = RoundEven(strength / 2.0);
        for (int energy = 0; energy <= 1000; ++energy) {
            const int expected = s + RoundEven(s * energy / 100.0);
            if (LineupRating(strength, energy) != expected)
                FAIL() << strength << " " << energy << ": " << expected;
        }
    }
    EXPECT_EQ(LineupRating(5, 100), 4);  // 2.5 -> 2, then 2 + 2
    EXPECT_EQ(LineupRating(7, 50), 6);   // 3.5 -> 4, then 2 -> 4 + 2
    EXPECT_EQ(LineupRating(10, 10), 5);  // 5 + 0.5 -> 5 + 0
    EXPECT_EQ(LineupRating(6, 50), 5);   // 3 + 1.5 -> 3 + 2
}

TEST(ComputerLineups, FullSquadFillsEveryFormationWithFittingPlayers) {
    std::set<std::string> shapes;
    for (int seed = 0; seed < 60; ++seed) {
        testing::StartMatchDay();
        const int team = AddTeam();
        AddSquad(team, 70);
        SeedRandom(seed);
        ChooseComputerLineup(team);
        const t_match_strength& r =
            Game().match_strengths.at(Game().teams[team].match_strength_index);
        std::set<int> used;
        for (int slot = 0; slot < 11; ++slot) {
            const int p = r.players[slot];
            ASSERT_GT(p, 0) << "slot " << slot + 1;
            ASSERT_TRUE(used.insert(p).second);
            const t_player& pl = Game().players[p];
            EXPECT_EQ(pl.position, position_codes(r.slot_positions[slot]).group) << seed;
            EXPECT_TRUE(pl.on_pitch && pl.played_match);
        }
        EXPECT_EQ(r.slot_positions[10], 1);
        for (int place = 0; place < 7; ++place) {
            ASSERT_GT(r.bench[place], 0);
            ASSERT_TRUE(used.insert(r.bench[place]).second);
            EXPECT_FALSE(Game().players[r.bench[place]].on_pitch);
        }
        EXPECT_EQ(Game().players[r.bench[0]].position, 0);
        EXPECT_GT(r.attack_total, 0);
        EXPECT_FALSE(r.irregular_lineup);
        shapes.insert(std::to_string(r.slot_positions[0]) + "," +
                      std::to_string(r.slot_positions[9]));
    }
    EXPECT_GE(shapes.size(), 5u);  // several formations were drawn
}

TEST(ComputerLineups, ThinSquadsPlayShortAndImproviseInGoal) {
    testing::StartMatchDay();
    const int team = AddTeam();
    const int tired = AddPlayer(team, {1, 60, 0, 0, 15});
    const int best_back = AddPlayer(team, {1, 90});
    for (int i = 0; i < 5; ++i) AddPlayer(team, {3, 50});
    SeedRandom(2);
    ChooseComputerLineup(team);
    const t_match_strength& r = Game().match_strengths.at(0);
    // No goalkeeper: the goal takes the best full-back.
    EXPECT_EQ(r.players[10], best_back);
    int filled = 0;
    for (int p : r.players) filled += p > 0;
    EXPECT_EQ(filled, 7);
    EXPECT_EQ(r.bench[0], 0);
    EXPECT_GE(Game().players[tired].energy, 30);
    EXPECT_LE(Game().players[tired].energy, 39);
    EXPECT_TRUE(r.irregular_lineup);  // an outfield player in goal
}

TEST(ComputerLineups, LeagueDayLinesUpComputerClubsAndServesSuspensions) {
    testing::StartMatchDay();
    Game().game_state.league_club_count = 3;
    const int human = AddTeam(true);
    const int club = AddTeam();
    const int idle = AddTeam();
    Game().teams[idle].division = 0;
    for (int t : {human, club, idle}) AddSquad(t, 60);
    const int banned = AddPlayer(club, {4, 99});
    Game().players[banned].suspension[1] = 2;
    const int booked = AddPlayer(idle, {3, 50});
    Game().players[booked].yellow_cards[1] = 3;
    Game().players[booked].strength = 140;

    SeedRandom(4);
    PrepareComputerLineups();
    ASSERT_EQ(Game().match_strengths.size(), 1u);
    EXPECT_EQ(Game().teams[club].match_strength_index, 0);
    EXPECT_EQ(Game().teams[human].match_strength_index, -1);
    EXPECT_FALSE(Game().players[banned].on_pitch);
    EXPECT_EQ(Game().players[banned].suspension[1], 1);
    EXPECT_EQ(Game().players[booked].yellow_cards[1], 0);
    EXPECT_EQ(Game().players[booked].strength, 100);
    const t_team& t = Game().teams[club];
    EXPECT_TRUE(t.playing_style >= 0 && t.playing_style <= 2);
    EXPECT_TRUE(t.marking >= 0 && t.marking <= 2);
    EXPECT_TRUE(t.attack_route == 0 || t.attack_route == 1);
}

TEST(ComputerLineups, FriendliesClubWorldCupAndSuperCupPickTheirTeams) {
    testing::StartMatchDay();
    Game().calendar[0].date = 300;
    for (int t = 0; t < 12; ++t) {
        AddTeam();
        AddSquad(t, 60);
        Game().teams[t].playing_style = 1;
    }
    auto friendly = [](int home, int away, double date, bool taken) {
        t_friendly& f = AppendRecord(Game().friendlies);
        f.home = home;
        f.away = away;
        f.date = date;
        f.taken = taken;
    };
    friendly(0, 1, 300.25, false);
    friendly(2, 3, 300, true);
    friendly(4, 5, 301, false);
    Game().game_state.match_kind = 0;
    PrepareComputerLineups();
    auto lined_up = [] {
        std::set<int> teams;
        for (int t = 0; t < static_cast<int>(Game().teams.size()); ++t)
            if (Game().teams[t].match_strength_index >= 0) teams.insert(t);
        return teams;
    };
    EXPECT_EQ(lined_up(), (std::set<int>{0, 1}));

    for (auto& t : Game().teams) t.match_strength_index = -1;
    Game().match_strengths.clear();
    for (int tie = 0; tie < 6; ++tie) {
        Game().club_world_cup_bracket[tie].team_a = 2 * tie;
        Game().club_world_cup_bracket[tie].team_b = 2 * tie + 1;
    }
    Game().game_state.match_kind = 5;
    Game().game_state.club_world_cup_stage = 2;
    PrepareComputerLineups();
    EXPECT_EQ(lined_up(), (std::set<int>{4, 5, 6, 7}));
    for (const t_team& t : Game().teams) EXPECT_EQ(t.playing_style, 1);

    // The super cup plays the first round not played yet.
    for (auto& t : Game().teams) t.match_strength_index = -1;
    Game().match_strengths.clear();
    testing::AddFixture(ckSuperCup, 1, 8, 9).played = 1;
    testing::AddFixture(ckSuperCup, 2, 10, 11);
    testing::AddFixture(ckSuperCup, 2, 2, 3);
    Game().game_state.match_kind = ckSuperCup;
    PrepareComputerLineups();
    EXPECT_EQ(lined_up(), (std::set<int>{2, 3, 10, 11}));
}

// The squad's availability is read once per line-up, in the pass that makes the candidates: the
// count and the choice must follow each change to the squad between two line-ups.
TEST(ComputerLineups, EachLineupCountsAndLeavesOutWhoCannotPlayToday) {
    testing::StartMatchDay();
    Game().calendar[0].date = 500;
    const int team = AddTeam();
    const int other = AddTeam();
    Game().game_state.league_club_count = 2;  // clubs, not national sides
    AddSquad(team, 70);
    const int squad = static_cast<int>(Game().PlayersOf(team).size());
    // The two goalkeepers come first, the better one at the front.
    const int keeper = Game().PlayersOf(team)[0];
    auto line_up = [&] {
        SeedRandom(9);
        ChooseComputerLineup(team);
        const t_match_strength& r = Game().match_strengths.back();
        std::set<int> picked(std::begin(r.players), std::end(r.players));
        picked.insert(std::begin(r.bench), std::end(r.bench));
        return picked;
    };
    ASSERT_TRUE(line_up().contains(keeper));
    EXPECT_EQ(Game().teams[team].available_players, squad);

    struct Change {
        const char* what;
        void (*apply)(int player, int other_team);
        int available;  // the squad's available players, counted from the squad's size
    };
    const Change changes[] = {
        {"injured", [](int p, int) { Game().players[p].injured_until = 501; }, -1},
        {"suspended today", [](int p, int) { Game().players[p].suspension[ckNationalLeague] = 1; },
         -1},
        {"three yellow cards",
         [](int p, int) { Game().players[p].yellow_cards[ckNationalLeague] = 3; }, -1},
        {"moved away", [](int p, int to) { Game().SetPlayerTeam(p, to); }, -1},
        // Fit, and counted so, but he plays from the next match day on.
        {"moved between two coaches' clubs today",
         [](int p, int) { Game().players[p].moved_this_round = 1; }, 0},
    };
    for (const Change& c : changes) {
        const int player = Game().PlayersOf(team)[0];
        c.apply(player, other);
        const std::set<int> picked = line_up();
        EXPECT_FALSE(picked.contains(player)) << c.what;
        EXPECT_EQ(Game().teams[team].available_players, squad + c.available) << c.what;
        EXPECT_EQ(Game().teams[team].match_strength_index,
                  static_cast<int>(Game().match_strengths.size()) - 1);
        // Back to fitness (or back home) before the next change.
        Game().players[player].injured_until = 0;
        Game().players[player].suspension[ckNationalLeague] = 0;
        Game().players[player].yellow_cards[ckNationalLeague] = 0;
        Game().players[player].moved_this_round = 0;
        Game().SetPlayerTeam(player, team);
        EXPECT_TRUE(line_up().contains(player)) << c.what;
    }
    // A suspension in another competition does not count today.
    Game().players[keeper].suspension[ckNationalCup] = 2;
    EXPECT_TRUE(line_up().contains(keeper));
    EXPECT_EQ(Game().teams[team].available_players, squad);

    // A national side calls a player up whichever club he moved to today, as its coach's list
    // lets him choose him.
    Game().game_state.league_club_count = 0;
    Game().players[keeper].moved_this_round = 1;
    EXPECT_TRUE(line_up().contains(keeper));
    EXPECT_NE(HumanLineup(Game(), team, true).StateOf(keeper), LineupRowState::kNotSelectable);
}

// Puts the groups, each a list of teams, into a state league of the day.
void SetStateGroups(GameData& g, std::initializer_list<std::initializer_list<int>> groups) {
    t_state_league& league = g.state_leagues[5];
    league.active = 1;
    league.group_count = static_cast<int>(groups.size());
    for (auto& row : league.groups) std::fill(std::begin(row), std::end(row), -1);
    int at = 0;
    for (const auto& group : groups) std::copy(group.begin(), group.end(), league.groups[at++]);
}

// On a league, cup or group day each squad is cleaned up just after its line-up. The day must
// end as if every line-up came first and every squad was cleaned up after them all: a player
// banned for today's last day still stays out, a damaged strength still rates and plays as it
// stands, and the clubs that do not play and the human club are cleaned up too. A team that
// stands twice in the day's groups is lined up twice from a squad not yet served.
TEST(ComputerLineups, SquadsCleanedUpAsTheyAreLinedUpEndAsIfCleanedUpAfterAllLineups) {
    struct Day {
        const char* name;
        int kind;
        void (*plays)(GameData&);  // team 1 does not play, team 3 is the human's
        std::vector<int> lined_up;  // the computer teams, in the order they line up
    };
    const Day days[] = {
        {"league", ckNationalLeague,
         [](GameData& g) { for (int t = 0; t < 5; ++t) g.teams[t].division = t == 1 ? 0 : 1; },
         {0, 2, 4}},
        {"cup", ckNationalCup,
         [](GameData& g) { for (int t = 0; t < 5; ++t) g.teams[t].in_national_cup = t != 1; },
         {0, 2, 4}},
        {"state", ckStateChampionship, [](GameData& g) { SetStateGroups(g, {{4, 3, 0}, {2}}); }, {4, 0, 2}},
        {"state, a team twice", ckStateChampionship,
         [](GameData& g) { SetStateGroups(g, {{4, 2}, {0, 2}}); }, {4, 2, 0, 2}},
        {"continental", ckContinentalCup,
         [](GameData& g) {
             t_game_state& gs = g.game_state;
             for (auto* groups : {&gs.continental_groups_south_america, &gs.continental_groups_europe})
                 for (auto& row : *groups) std::fill(std::begin(row), std::end(row), -1);
             gs.continental_groups_south_america[0][0] = 2;
             gs.continental_groups_south_america[0][1] = 0;
             gs.continental_groups_europe[1][2] = 4;
             gs.continental_groups_europe[1][3] = 3;
         },
         {2, 0, 4}},
    };
    for (const Day& day : days) {
        testing::StartMatchDay();
        Game().game_state.match_kind = day.kind;
        Game().game_state.league_club_count = 5;
        for (int t = 0; t < 5; ++t) {
            ASSERT_EQ(AddTeam(t == 3), t);
            AddSquad(t, 60 + 5 * t);
            Game().players[AddPlayer(t, {3, 140})].energy = 10;  // damaged, tired: a draw
            Game().players[AddPlayer(t, {4, 95})].suspension[day.kind] = 1;
            Game().players[AddPlayer(t, {2, 90})].yellow_cards[day.kind] = 3;
            const int old = AddPlayer(t, {1, 0, 0, 0, 100, 80});
            Game().players[old].moved_this_round = 1;
        }
        day.plays(Game());
        const GameData before = Game();
        SeedRandom(5);
        for (int t : day.lined_up) {
            ChooseComputerLineup(t);
            ChooseComputerTactics(t);
        }
        ClampAndServe();
        const GameData expected = Game();
        const int next_draw = Random(1000);

        Game() = before;
        SeedRandom(5);
        PrepareComputerLineups();
        EXPECT_EQ(Random(1000), next_draw) << day.name;
        ASSERT_EQ(Game().players.size(), expected.players.size());
        for (std::size_t i = 0; i < expected.players.size(); ++i)
            EXPECT_EQ(std::memcmp(&Game().players[i], &expected.players[i], sizeof(t_player)), 0)
                << day.name << " player " << i;
        const std::size_t lineups = day.lined_up.size();
        ASSERT_EQ(Game().match_strengths.size(), lineups) << day.name;
        EXPECT_EQ(std::memcmp(Game().match_strengths.data(), expected.match_strengths.data(),
                              lineups * sizeof(t_match_strength)),
                  0)
            << day.name;
        EXPECT_EQ(std::memcmp(Game().teams.data(), expected.teams.data(), 5 * sizeof(t_team)), 0)
            << day.name;
    }
}

// A position group of up to 64 candidates is searched through bit masks, a larger one scanned:
// both must pick alike, at each step of a search. Every candidate's rating differs, so the
// sorted order is one. No back plays the attacking role and no midfielder on the left attacks,
// so a wing-back's search falls to anyone and a left attacking midfielder's to any attacking
// one. The six extra midfielders rate below everybody and share their side and role with
// sixteen better ones each, so no search reaches them and adding them (65 and more: a scanned
// group) must change no choice, in any formation.
TEST(ComputerLineups, AGroupTooLargeForMasksPicksAsAMaskedOne) {
    auto line_up = [](int extras, int seed) {
        testing::StartMatchDay();
        const int team = AddTeam();
        int strength = 500;
        auto add = [&](int position, int side, int characteristic) {
            const int p = AddPlayer(team, {position, strength, side});
            Game().players[p].characteristic1 = characteristic;
            strength -= 2;  // an even strength halves exactly: every rating differs
        };
        // Roles from the first characteristic: 4 attacking, 7 marking (defensive, holding, deep).
        for (int k = 0; k < 3; ++k) add(0, k % 2, 0);
        auto midfielder = [&](int k) {
            const bool attacking = (k / 2) % 2 == 1;
            add(3, attacking ? 0 : k % 2, attacking ? 4 : 7);
        };
        for (int k = 0; k < 8; ++k) add(1, k % 2, 7);
        for (int k = 0; k < 8; ++k) add(2, k % 2, 0);
        for (int k = 0; k < 64; ++k) midfielder(k);
        for (int k = 0; k < 8; ++k) add(4, k % 3, k % 2 ? 6 : 7);
        for (int k = 0; k < extras; ++k) midfielder(k);
        SeedRandom(seed);
        ChooseComputerLineup(team);
        const t_match_strength& r = Game().match_strengths.back();
        std::vector<int> picked(std::begin(r.players), std::end(r.players));
        picked.insert(picked.end(), std::begin(r.bench), std::end(r.bench));
        return picked;
    };
    for (int seed = 0; seed < 40; ++seed) {
        const std::vector<int> masked = line_up(0, seed);
        EXPECT_EQ(std::count(masked.begin(), masked.end(), 0), 0) << seed;
        EXPECT_EQ(line_up(6, seed), masked) << seed;
    }
}

}  // namespace
}  // namespace kv
