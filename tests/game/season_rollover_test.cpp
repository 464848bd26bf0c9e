/*
 * Tests the season's change step by step: promotion and relegation between a league's divisions
 * and the same country's outside clubs, the regional cup places, the season's best elevens, the
 * new season's count of available players, player values, coach hire locks, season money, state
 * championships and the state final's winner. Each test builds a fresh world through the test
 * helpers, sets only the fields its case needs, calls one rollover step or the whole EndSeason,
 * then reads the changed fields back. Lists of cases are run in a loop, and each failure names its
 * case through a streamed index or a trace.
 */
#include "game/season_rollover.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <vector>

#include "core/money.h"
#include "game/state_finals.h"
#include "match/match_day_helpers.h"
#include "season/player_economy.h"
#include "tests/game/game_world.h"

namespace kv {
namespace {

// Outside clubs of the country, weaker than `level` only where asked.
std::vector<int> AddOutsideClubs(GameData& data, int country, int count, int level) {
    std::vector<int> clubs;
    for (int i = 0; i < count; ++i) {
        const int club = test::AddClub(data, country, level);
        // Division 0 puts the club outside the league's divisions, which is the pool the tests
        // below expect promotion into the lowest division to draw from.
        data.teams[club].division = 0;
        clubs.push_back(club);
    }
    return clubs;
}

TEST(PromoteAndRelegate, TwentyClubDivisionsSwapFourAndTheLowestTradesTwoWithOutside) {
    GameData& data = test::FreshGame(kDivisionsOf20);
    const int league = test::AddLeague(data, 3, 3, 20);
    // A copy of the old tables, taken before PromoteAndRelegate rewrites them in place.
    const auto before = data.league_configs[league];
    const std::vector<int> outside = AddOutsideClubs(data, 3, 2, 20);
    AddOutsideClubs(data, 5, 3, 25);  // another country's clubs never come in
    PromoteAndRelegate(data, league);
    const t_league_config& after = data.league_configs[league];
    // at(d, p) is the club that stood p-th in division d before the change; for example, at(2, 1)
    // is the old second division's winner.
    auto at = [&before](int d, int p) { return before.standings[d - 1][p - 1]; };
    for (int p = 1; p <= 16; ++p) EXPECT_EQ(data.teams[at(1, p)].division, 1) << p;
    // Four clubs change places between each pair of divisions. Places 17 to 20 go down, and places
    // 1 to 4 of the division below come up, so p = 17 checks at(2, 1) going up.
    for (int p = 17; p <= 20; ++p) {
        EXPECT_EQ(data.teams[at(1, p)].division, 2) << p;
        EXPECT_EQ(data.teams[at(2, p - 16)].division, 1) << p;
        EXPECT_EQ(data.teams[at(2, p)].division, 3) << p;
        EXPECT_EQ(data.teams[at(3, p - 16)].division, 2) << p;
    }
    // In the lowest division only the last two make way for the two outside clubs. The 17th stays,
    // and the other country's three clubs are not drawn.
    EXPECT_EQ(data.teams[at(3, 17)].division, 3);
    EXPECT_EQ(data.teams[at(3, 19)].division, 0);
    EXPECT_EQ(data.teams[at(3, 20)].division, 0);
    for (const int club : outside) {
        EXPECT_EQ(data.teams[club].division, 3);
        // A club coming in from outside starts with board confidence at 100.
        EXPECT_EQ(data.teams[club].board_confidence, 100);
    }
    // The freed slots are refilled in their old order: the first division's slot 16 goes to the
    // second division's winner, and the new second division's first standing is the first
    // relegated club.
    EXPECT_EQ(after.division_clubs[0][16], at(2, 1));  // the new tables start in slot order
    EXPECT_EQ(after.standings[1][0], at(1, 17));
    // The new season's round and turn both restart at 1.
    EXPECT_EQ(data.game_state.league_round, 1);
    EXPECT_EQ(data.game_state.league_turn, 1);
}

TEST(PromoteAndRelegate, TenClubDivisionsSwapTwoAndAShortOutsideLeavesTheSlotEmpty) {
    GameData& data = test::FreshGame(kDivisionsOf10);
    const int league = test::AddLeague(data, 3, 2, 10);
    const auto before = data.league_configs[league];
    const std::vector<int> outside = AddOutsideClubs(data, 3, 1, 10);
    PromoteAndRelegate(data, league);
    auto at = [&before](int d, int p) { return before.standings[d - 1][p - 1]; };
    EXPECT_EQ(data.teams[at(1, 9)].division, 2);
    EXPECT_EQ(data.teams[at(1, 10)].division, 2);
    EXPECT_EQ(data.teams[at(2, 1)].division, 1);
    EXPECT_EQ(data.teams[at(2, 2)].division, 1);
    EXPECT_EQ(data.teams[at(2, 9)].division, 0);
    EXPECT_EQ(data.teams[at(2, 10)].division, 0);
    // There is one outside club for two freed places, so it takes the first one and the last slot
    // of the lower division stays at -1.
    EXPECT_EQ(data.teams[outside[0]].division, 2);
    EXPECT_EQ(data.league_configs[league].division_clubs[1][9], -1);
}

TEST(PromoteAndRelegate, AnIncomingClubWithoutCoachTakesAnOutsideClubsCoach) {
    GameData& data = test::FreshGame(kDivisionsOf20);
    const int league = test::AddLeague(data, 3, 1, 20);
    const std::vector<int> outside = AddOutsideClubs(data, 3, 3, 20);
    data.teams[outside[2]].level = 1;  // stays outside, keeps a coach to lend
    // These two clubs are left without a coach, and their coaches no longer point at them, so they
    // come in coachless.
    for (const int club : {outside[0], outside[1]}) {
        data.coaches[data.teams[club].coach].club = -1;
        data.teams[club].coach = -1;
    }
    PromoteAndRelegate(data, league);
    for (const int club : {outside[0], outside[1]}) EXPECT_GE(data.teams[club].coach, 0);
    // A coach still pointing at a club that has another coach is freed.
    for (const t_coach& coach : data.coaches) {
        if (coach.club < 0) continue;
        // Each coach who still has a club must be that club's coach. The coach's index is found
        // from his address in the table.
        EXPECT_EQ(data.teams[coach.club].coach, &coach - data.coaches.data());
    }
}

TEST(RunSeasonRollover, TheHomeRegionalDivisionsFifthToEighthKeepTheirCupPlacesWithOtherLeagues) {
    GameData& data = test::FreshGame(kDivisionsOf20);
    data.game_state.home_regional_division = 1;
    const int home = test::AddLeague(data, kHomeCountry, 4, 20);
    test::AddLeague(data, 3, 1, 20);
    test::AddLeague(data, 65, 1, 20);
    const std::vector<int> regional(std::begin(data.league_configs[home].standings[3]),
                                    std::end(data.league_configs[home].standings[3]));
    data.game_state.match_kind = -1;
    EndSeason(data);
    const t_league_config& after = data.league_configs[home];
    // The regional fourth division leaves the league, so the league keeps three divisions.
    EXPECT_EQ(after.division_count, 3);
    for (int i = 0; i < 4; ++i) {
        // Places 5 to 8 of the regional division become the regional cup's entrants, in order, and
        // are left outside the league.
        EXPECT_EQ(data.regional_cup_entrants[i], regional[4 + i]) << i;
        EXPECT_EQ(data.teams[regional[4 + i]].division, 0) << i;
        EXPECT_EQ(data.teams[regional[i]].division, 3) << i;  // the top four went up
    }
}

// The season's best player and eleven as read off the whole sorted ranking: the best row, then
// the first row not yet taken of the goalkeepers, right backs, two centre backs, left backs,
// two holding and two attacking midfielders and two forwards.
std::vector<int> ElevenOfWholeRanking(int competition) {
    // The best player is the ranking's first row, or -1 when the ranking is empty. A group with no
    // row adds nothing, so the eleven can be shorter than twelve entries.
    RankPlayerRatings(competition, 19);
    const std::vector<t_ranked_rating>& list = ranked_ratings();
    std::vector<int> eleven{list.empty() ? -1 : list[0].player};
    // Groups 2, 7, 3 and 4 are asked for twice. Marking a row as taken makes the second ask find
    // the next row of that group.
    std::vector<bool> taken(list.size(), false);
    for (const int group : {0, 1, 2, 2, 5, 7, 7, 3, 3, 4, 4})
        for (std::size_t i = 0; i < list.size(); ++i)
            if (!taken[i] && list[i].group == group) {
                taken[i] = true;
                eleven.push_back(list[i].player);
                break;
            }
    return eleven;
}

// Only the best few of each group make the eleven; where rows tie for a place the ranking's
// unstable sort decides, so the eleven must be what the whole ranking gives in every case:
// averages apart, a few equal ones, and most of them equal.
TEST(RecordSeasonBestElevens, TheElevenIsTheWholeRankingsBestOfEachGroupTiesIncluded) {
    GameData& data = test::FreshGame(kDivisionsOf20);
    data.game_state.league_turn = 2;
    const int league = test::AddLeague(data, 3, 1, 20);
    data.competitions = {t_competition{}, {ckNationalLeague, 3, 2}, {ckNationalLeague, 3, 1}};
    const int competition = 2;
    data.players.resize(200);
    std::mt19937 rng(11);
    constexpr int kGroups[] = {-1, 0, 1, 2, 3, 4, 5, 6, 7};
    for (const int distinct_averages : {1000, 12, 3})
        for (int round = 0; round < 30; ++round) {
            SCOPED_TRACE(testing::Message() << distinct_averages << " averages, round " << round);
            data.rating_totals.clear();
            data.season_best_elevens.clear();
            // Each round draws between 1 and 150 rows. Players are numbered 1 to 199, so player 0
            // never appears.
            const int rows = 1 + static_cast<int>(rng() % 150);
            for (int i = 0; i < rows; ++i) {
                t_rating_total t{};
                t.player = 1 + static_cast<int>(rng() % 199);
                t.team = data.league_configs[league].division_clubs[0][rng() % 20];
                t.competition = rng() % 8 == 0 ? 1 : competition;  // another division's row
                t.rating_count = static_cast<float>(10 + rng() % 25);  // fewer than 16 left out
                // The average is 5 plus k divided by distinct_averages. With 3, the only averages
                // are 5, 5.33 and 5.67, so most rows tie.
                t.rating_sum =
                    t.rating_count * (5.0f + static_cast<float>(rng() % distinct_averages) /
                                                 static_cast<float>(distinct_averages));
                // Groups -1 and 6 are in the draw but on no place of the eleven, so their rows
                // must never be picked.
                t.group = kGroups[rng() % std::size(kGroups)];
                data.rating_totals.push_back(t);
            }
            const std::vector<int> expected = ElevenOfWholeRanking(competition);
            RecordSeasonBestElevens(data);
            ASSERT_EQ(data.season_best_elevens.size(), 1u);
            const t_season_best_eleven& eleven = data.season_best_elevens[0];
            EXPECT_EQ(eleven.competition, competition);
            std::vector<int> got{eleven.best_player};
            // Only as many players are compared as the whole ranking filled, plus the best player.
            got.insert(got.end(), eleven.players, eleven.players + (expected.size() - 1));
            EXPECT_EQ(got, expected);
            // An empty ranking gives -1, and then no player is checked for the star.
            if (expected[0] > 0) {
                EXPECT_EQ(data.players[expected[0]].star, 1);
            }
        }
}

TEST(StartNewSeason, EveryClubCountsItsAvailablePlayersForTheFirstDaysKind) {
    GameData& data = test::FreshGame(kDivisionsOf10);
    test::AddLeague(data, 3, 1, 10);
    const std::vector<int> outside = AddOutsideClubs(data, 5, 1, 10);  // plays on no day
    for (int club = 0; club < static_cast<int>(data.teams.size()); ++club)
        for (int k = 0; k < 14; ++k) {
            // Each club gets 14 players, cycling through the positions.
            t_player& p = data.players.emplace_back();
            p.team = club;
            p.position = k % kPositionCount;
            p.age = 25;
        }
    data.players.back().injured_until = 1e6;  // the outside club's last player
    data.game_state.match_kind = -1;
    EndSeason(data);
    test::NoWindows windows;
    StartNewSeason(data, windows);
    ASSERT_EQ(data.game_state.match_kind, ckNationalLeague);
    // The outside club plays on no day, yet its squad is still counted: 14 players, 13 of them
    // available because one is injured.
    EXPECT_EQ(data.teams[outside[0]].squad_size, 14);
    EXPECT_EQ(data.teams[outside[0]].available_players, 13);
}

// The season change values every player on a team as his team's list finds him: one who moved
// to a bigger club just before is valued there, and one who left every team keeps his figures.
TEST(RunSeasonRollover, AMovedPlayerIsValuedAtHisNewClubAndOneOffEveryTeamIsLeftAsHeWas) {
    GameData& data = test::FreshGame(kDivisionsOf20);
    test::AddLeague(data, 3, 1, 20);
    // A club of level 22 outside the league, where the same player is worth another amount.
    const int bigger = AddOutsideClubs(data, 3, 1, 22)[0];
    for (int club = 0; club < 20; ++club) {
        t_player& p = data.players.emplace_back();
        p.team = club;
        p.age = 25;
        p.strength = 50;
        p.position = 3;
    }
    // Each of the 20 league clubs holds exactly one player.
    ASSERT_EQ(data.PlayersOf(0).size(), 1u);
    const int moved = data.PlayersOf(0)[0];
    const int left = data.PlayersOf(1)[0];
    const std::int32_t value_before = CalcPlayerValue(data, moved);
    data.SetPlayerTeam(moved, bigger);
    const std::int32_t value_at_bigger = CalcPlayerValue(data, moved);
    ASSERT_NE(value_at_bigger, value_before);
    data.players[moved].yellow_cards[ckNationalLeague] = 2;
    data.SetPlayerTeam(left, -1);
    data.players[left].yellow_cards[ckNationalLeague] = 2;
    data.players[left].value = MoneyFromUnits(123);
    data.game_state.match_kind = -1;
    EndSeason(data);
    ASSERT_EQ(data.players[moved].team, bigger);
    // CalcPlayerValue gives whole units, so the stored value is the value at the new club turned
    // into Money. The moved player's league yellow cards are reset too.
    EXPECT_EQ(data.players[moved].value, MoneyFromUnits(value_at_bigger));
    EXPECT_EQ(data.players[moved].yellow_cards[ckNationalLeague], 0);
    // The player who left every team is skipped: his value and cards stay as set.
    EXPECT_EQ(data.players[left].value, MoneyFromUnits(123));
    EXPECT_EQ(data.players[left].yellow_cards[ckNationalLeague], 2);
}

TEST(RunSeasonRollover, AHiringLocksTheCoachForFiveSeasons) {
    GameData& data = test::FreshGame(kDivisionsOf20);
    const int club = test::AddClub(data, 3);
    const int coach = data.teams[club].coach;
    data.coaches[coach].hire_lock = 5;
    // The lock drops by one for each EndSeason, from 5 down to 0, and then stays at 0.
    for (const int lock : {4, 3, 2, 1, 0, 0}) {
        data.game_state.match_kind = -1;
        EndSeason(data);
        EXPECT_EQ(data.coaches[coach].hire_lock, lock);
    }
}

TEST(PaySeasonMoney, HumanClubsAreSponsoredAndComputerClubsStartAfresh) {
    GameData& data = test::FreshGame(kDivisionsOf20);
    data.game_state.state_leagues_on = 1;
    struct Case {
        bool human;
        int division;
        Money cash;
        Money low;
        Money high;
    };
    // Human clubs keep their cash plus 3,000,000 of sponsorship, but only in a league division. A
    // computer club's old cash, even -50, is replaced by an amount within a range set by its
    // division.
    const std::vector<Case> cases{
        {true, 1, MoneyFromUnits(100), MoneyFromUnits(3'000'100), MoneyFromUnits(3'000'100)},
        {true, 0, MoneyFromUnits(100), MoneyFromUnits(100), MoneyFromUnits(100)},
        {false, 2, MoneyFromUnits(-50), MoneyFromUnits(9'000'000), MoneyFromUnits(9'999'999)},
        {false, 4, 0, MoneyFromUnits(1'000'000), MoneyFromUnits(1'499'999)},
        {false, 0, 0, MoneyFromUnits(200'000), MoneyFromUnits(399'999)},
    };
    for (const Case& c : cases) {
        const int club = test::AddClub(data, 3);
        data.teams[club].human = c.human;
        data.teams[club].division = c.division;
        data.teams[club].cash = c.cash;
    }
    PaySeasonMoney(data);
    for (std::size_t i = 0; i < cases.size(); ++i) {
        // FreshGame holds no clubs here, so the clubs added for the cases take indexes 0 up.
        EXPECT_GE(data.teams[i].cash, cases[i].low) << i;
        EXPECT_LE(data.teams[i].cash, cases[i].high) << i;
    }
    EXPECT_EQ(data.finances[0].sponsorship, 3'000'000);
}

TEST(RolloverStateChampionships, EachGroupTradesItsLastForTheWinnerBelow) {
    GameData& data = test::FreshGame(kDivisionsOf20);
    t_state_league& league = data.state_leagues[25];
    league.active = 1;
    league.group_count = 2;
    // Every slot is set to -1 first, so slots that are not filled count as empty in the count
    // below.
    for (auto& group : league.groups) std::fill(std::begin(group), std::end(group), -1);
    for (int g = 0; g < 3; ++g)
        for (int s = 0; s < 6; ++s) {
            const int club = test::AddClub(data, kHomeCountry);
            league.groups[g][s] = club;
            // The third group gets no table positions; it holds the clubs below the two playing
            // groups.
            if (g < 2) data.teams[club].table_position[ckStateChampionship] = s + 1;
        }
    const int last_of_1 = league.groups[0][5];
    const int winner_of_2 = league.groups[1][0];
    const int last_of_2 = league.groups[1][5];
    const int first_outside = league.groups[2][0];
    RolloverStateChampionships(data);
    // Group 2's winner goes up to division 1 and group 1's last goes down. Group 2's last goes
    // down to 3, and the first club below comes up to 2.
    EXPECT_EQ(data.teams[winner_of_2].state_division, 1);
    EXPECT_EQ(data.teams[last_of_1].state_division, 2);
    EXPECT_EQ(data.teams[first_outside].state_division, 2);
    EXPECT_EQ(data.teams[last_of_2].state_division, 3);
    EXPECT_EQ(data.teams[league.groups[0][0]].in_state_league, 1);
    for (int g = 0; g < 3; ++g)  // a shuffle within the groups loses nobody
        EXPECT_EQ(std::count_if(std::begin(league.groups[g]), std::end(league.groups[g]),
                                [](int club) { return club >= 0; }),
                  6);
}

TEST(StateFinals, TheChampionIsDecidedByWinsThenAggregateThenFinalistA) {
    struct Case {
        int a1, b1, a2, b2;
        int champion;  // 1 finalist A, 2 finalist B
    };
    const std::vector<Case> cases{
        {2, 0, 0, 1, 1},  // a win each, aggregate 2-1
        {1, 1, 2, 2, 1},  // no wins, level aggregate
        {0, 1, 3, 1, 1},  // a win each, aggregate 3-2
        {0, 1, 1, 1, 2},  // one win for B
        {1, 0, 0, 3, 2},  // a win each, aggregate 1-3
    };
    for (const Case& c : cases)
        EXPECT_EQ(StateFinalWinner(1, 2, c.a1, c.b1, c.a2, c.b2), c.champion)
            << c.a1 << "-" << c.b1 << " " << c.a2 << "-" << c.b2;
}

}  // namespace
}  // namespace kv
