#include "game/coach_turn.h"

#include <gtest/gtest.h>

#include <climits>
#include <cstdint>
#include <set>
#include <utility>
#include <vector>

#include "core/field_readers.h"
#include "core/money.h"
#include "core/random.h"
#include "game/round_close.h"
#include "season/auction.h"
#include "season/fixture_list.h"
#include "tests/game/game_world.h"
#include "tests/season/economy_world.h"

namespace kv {
namespace {

TEST(CoachTurn, ListedPlayersSellByTheirPremiumOverValue) {
    struct Case {
        long long asking;
        long long value;
        int sells_above;  // the draw must be above this; 100 never
    };
    const std::vector<Case> cases{
        {10'000'000, 10'000'000, -1},   // asked at his value
        {10'000'500, 10'000'000, 10},   // under 1,000 above
        {10'001'000, 10'000'000, 30},   // within 5 %
        {10'800'000, 10'000'000, 70},   // within 10 %
        {11'500'000, 10'000'000, 60},   // below 20 %
        {12'500'000, 10'000'000, 85},   // 25 %
        {13'500'000, 10'000'000, 90},
        {15'000'000, 10'000'000, 95},
        {16'000'000, 10'000'000, 100},  // 60 % above: never
    };
    for (const Case& c : cases)
        for (const int r : {0, 10, 11, 30, 31, 60, 61, 70, 71, 85, 86, 90, 91, 95, 96, 99})
            EXPECT_EQ(ListedPlayerSells(c.asking, c.value, r), r > c.sells_above)
                << c.asking << " draw " << r;
}

// Sales between turns keep the floor the sale command keeps: a listed player goes only while the
// squad has 12 players, 11 of them available, and never one on loan at the club; a coach who
// listed many is never left with fewer than eleven to field.
TEST(CoachTurn, ListedPlayersSellOnlyAboveTheSquadsFloorAndNeverALoanee) {
    test::EconomyWorld w;
    GameData& data = w.data();
    const int league = w.AddLeague(3, 1, 20);  // computer clubs with room: buyers
    const int club = data.league_configs[league].standings[0][0];
    w.MakeHumanClub(club);
    data.game_state.user_club = club;
    const int loanee = w.AddPlayer(club);
    data.players[loanee].loan_status = 2;
    w.AddSquad(club, {2, 3, 3, 2, 3});  // 14 with the loanee
    std::vector<int> listed{loanee};
    for (int p = loanee + 1; listed.size() < 6; ++p) listed.push_back(p);
    for (const int p : listed) {
        data.players[p].on_sale = 1;
        data.players[p].asking_price = data.players[p].value;  // sold whenever a buyer is found
    }
    for (int turn = 0; turn < 3; ++turn) SellListedPlayers(data);
    EXPECT_EQ(data.teams[club].squad_size, 11);
    EXPECT_EQ(data.players[loanee].team, club);
    EXPECT_EQ(data.players[listed.back()].team, club);
}

// A listed player is sold at his asking price whatever it is within the bound of a stored amount:
// the seller is paid that price to the unit, the buyer pays nothing, and the records that keep
// the fee in 32 bits (the transfer log, the sale message) hold it at their limits, never with its
// sign turned.
TEST(CoachTurn, ListedPlayersSellAtAnyAskingPriceTheGameAcceptsToTheUnit) {
    for (const Money asking : {kCashLimit, -kCashLimit, MoneyFromUnits(3'000'000'000)}) {
        test::EconomyWorld w;
        GameData& data = w.data();
        const int league = w.AddLeague(3, 1, 20);
        const int club = data.league_configs[league].standings[0][0];
        w.MakeHumanClub(club);
        data.game_state.user_club = club;
        w.AddSquad(club, {2, 4, 4, 2, 3});
        const int listed = data.PlayersOf(club).front();
        t_player& p = data.players[listed];
        p.on_sale = 1;
        p.value = p.asking_price = asking;   // asked at his value: sold whenever a buyer is found
        p.contract_end = TodayDate(data);    // no release penalty: the price is the whole sum
        // Cash away from the bound, so that the sale's sum shows whole.
        const Money start = asking > 0 ? -MoneyFromUnits(1000) : MoneyFromUnits(1000);
        data.teams[club].cash = start;
        std::vector<Money> before;
        for (const t_team& t : data.teams) before.push_back(t.cash);
        for (int turn = 0; turn < 20 && data.players[listed].team == club; ++turn)
            SellListedPlayers(data);
        const int buyer = data.players[listed].team;
        ASSERT_NE(buyer, club) << MoneyToUnits(asking);
        EXPECT_EQ(data.teams[club].cash, start + asking + 4100) << MoneyToUnits(asking);
        EXPECT_EQ(data.teams[buyer].cash, before[buyer] + 3200) << MoneyToUnits(asking);
        EXPECT_EQ(data.players[listed].value, asking);
        const std::int64_t units = MoneyToUnits(asking);
        const std::int32_t logged = units > 0 ? INT32_MAX : INT32_MIN;
        ASSERT_FALSE(data.transfer_log.empty());
        EXPECT_EQ(data.transfer_log.back().fee, logged);
        ASSERT_FALSE(data.inbox.empty());
        EXPECT_EQ(data.inbox.back().amount, logged);
    }
}

TEST(CoachTurn, TeamMoraleFollowsTheSquadsMoraleCounts) {
    struct Case {
        std::array<int, 3> counts;
        int morale;
    };
    const std::vector<Case> cases{
        {{2, 3, 6}, 3}, {{5, 0, 10}, 2}, {{0, 8, 9}, 2}, {{1, 9, 2}, 2}, {{6, 2, 3}, 1}, {{3, 3, 3}, 2},
    };
    for (const Case& c : cases) EXPECT_EQ(TeamMoraleOf(c.counts), c.morale);
}

TEST(CoachTurn, TwoPlayersNeverFight) {
    GameData& data = test::FreshGame(kDivisionsOf20);
    const int club = test::AddClub(data, 3);
    data.teams[club].supporter_confidence = 50;  // no fans' attack
    data.game_state.user_club = club;
    for (int i = 0; i < 2; ++i) {
        t_player& p = data.players.emplace_back();
        p.team = club;
        p.morale = 2;
    }
    for (int turn = 0; turn < 1000; ++turn) UpdatePlayerMorale(data);
    EXPECT_TRUE(data.inbox.empty());
}

TEST(CoachTurn, ARoundWithoutAFixtureGivesTheClubNoTurn) {
    GameData& data = test::FreshGame(kDivisionsOf20);
    const int resting = test::AddClub(data, 3);
    const int playing = test::AddClub(data, 3);
    const int opponent = test::AddClub(data, 3);
    data.game_state.calendar_day = 10;
    data.calendar[9].date = 41700;
    AppendFixture(data, playing, opponent, 1, ckNationalLeague, 0, 1, -1, 41700);
    EXPECT_FALSE(HumanClubPlaysToday(data, ckNationalLeague, resting));
    EXPECT_TRUE(HumanClubPlaysToday(data, ckNationalLeague, playing));
    EXPECT_FALSE(HumanClubPlaysToday(data, ckWorldCup, playing));
}

// The main window's unread count marks news older than two weeks read; the turn does it too, so
// the game without windows saves the same inbox.
TEST(CoachTurn, ATurnMarksTheClubsNewsOfMoreThanTwoWeeksRead) {
    GameData& data = test::FreshGame(kDivisionsOf20);
    const int club = test::AddClub(data, 3);
    const int other = test::AddClub(data, 3);
    data.game_state.user_club = club;
    data.game_state.calendar_day = 10;
    data.calendar[9].date = 41700;
    for (const auto& [owner, age] : {std::pair{club, 15}, {club, 14}, {other, 30}}) {
        t_news_item& item = data.inbox.emplace_back();
        item.club = owner;
        item.date = 41700 - age;
    }
    RefreshTurn(data, true);
    EXPECT_EQ(data.inbox[0].read, 1);
    EXPECT_EQ(data.inbox[1].read, 0);
    EXPECT_EQ(data.inbox[2].read, 0);  // another club's turn marks it
}

TEST(CoachTurn, LoanRequestsComeFromTheDivisionTheRulesName) {
    struct Case {
        int division, division_count, state_division, strength, expected;
    };
    const std::vector<Case> cases{
        {0, 4, 2, 50, 3}, {0, 4, 0, 50, -1}, {4, 4, 0, 50, 4}, {1, 4, 0, 14, 4}, {1, 3, 0, 18, 3},
    };
    for (const Case& c : cases)
        EXPECT_EQ(LoanRequestDivision(c.division, c.division_count, c.state_division, c.strength),
                  c.expected);
}

TEST(RoundClose, ComputerTransfersFollowTheFormatTheDayAndTheSeason) {
    struct Case {
        int format, day, season, low, high;
    };
    const std::vector<Case> cases{
        {kDivisionsOf20, 50, 2, 3, 3},   {kDivisionsOf20, 130, 7, 3, 4}, {kDivisionsOf20, 100, 1, 1, 1},
        {kDivisionsOf20, 140, 1, 2, 3},  {kDivisionsOf10, 59, 1, 3, 3},  {kDivisionsOf10, 95, 1, 1, 3},
        {kDivisionsOf10, 120, 6, 6, 8},
    };
    for (const Case& c : cases)
        for (int i = 0; i < 20; ++i) {
            const int n = RandomTransfersAfterLeagueDay(c.format, c.day, c.season);
            EXPECT_GE(n, c.low) << c.day;
            EXPECT_LE(n, c.high) << c.day;
        }
}

TEST(CoachTurn, TheAutosaveComesEveryThirdWindowOrEveryWindow) {
    GameData& data = test::FreshGame(kDivisionsOf20);
    data.game_state.autosave_mode = 1;
    EXPECT_FALSE(AutosaveDue(data));
    EXPECT_FALSE(AutosaveDue(data));
    EXPECT_TRUE(AutosaveDue(data));
    EXPECT_FALSE(AutosaveDue(data));
    data.game_state.autosave_mode = 2;
    EXPECT_TRUE(AutosaveDue(data));
    data.game_state.autosave_mode = 0;
    for (int i = 0; i < 5; ++i) EXPECT_FALSE(AutosaveDue(data));
}

// The coach's own auction reads a margin the opening of every main window draws anew: the 12 %
// an auction puts in place of a drawn 0 lasts only until the next turn, and the game's own
// draws are untouched by it.
TEST(CoachTurn, EveryOpeningDrawsTheAuctionReserveMarginAnew) {
    struct Case {
        int draw;
        double margin;
    } cases[] = {{0, 0}, {3, 0}, {4, 0.1}, {7, 0.1}, {8, -0.1}, {9, -0.1}};
    for (const Case& c : cases) EXPECT_DOUBLE_EQ(AuctionReserveMarginFor(c.draw), c.margin) << c.draw;

    GameData& data = test::FreshGame(kDivisionsOf20);
    SeedRandom(11);
    std::set<double> drawn;
    for (int i = 0; i < 40; ++i) {
        data.auction_price_factor = 0.12;
        const std::uint64_t game_draws = RandomState();
        DrawAuctionReserveMargin(data);
        EXPECT_EQ(RandomState(), game_draws);
        drawn.insert(data.auction_price_factor);
    }
    EXPECT_EQ(drawn, (std::set<double>{-0.1, 0, 0.1}));

    data.auction_price_factor = 0.12;
    CoachTurn turn;
    OpenMainWindowTurn(data, turn, true);
    EXPECT_NE(data.auction_price_factor, 0.12);
}

// A state day starts at the state of the first human club that plays it, wherever the last
// state day stopped.
TEST(CoachTurn, AStateDayStartsAtTheStateOfTheCoachWhoseTurnItIs) {
    GameData& data = test::FreshGame(kDivisionsOf20);
    const int outside = test::AddClub(data, kHomeCountry);
    const int playing = test::AddClub(data, kHomeCountry);
    data.teams[outside].state = 3;
    data.teams[playing].state = 18;
    data.teams[playing].in_state_league = 1;
    for (const int club : {outside, playing}) data.teams[club].human = 1;
    data.game_state.human_clubs[0] = outside;
    data.game_state.human_clubs[1] = playing;
    data.game_state.human_count = 2;
    data.game_state.match_kind = ckStateChampionship;
    data.state_position = 26;  // where the last state day stopped
    CoachTurn turn;
    ASSERT_TRUE(OpenMainWindowTurn(data, turn, true));
    EXPECT_EQ(data.game_state.user_club, playing);
    EXPECT_EQ(data.state_position, 18);
}

}  // namespace
}  // namespace kv
