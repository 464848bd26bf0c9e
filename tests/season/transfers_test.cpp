/*
 * Tests the player market against an EconomyWorld. TransferPlayer moves a player and books the
 * fee, a human seller's release penalty, wages, news and squad morale. SellPlayer sells at a set
 * price with optional penalty and mail, and BuyReplacementPlayer picks a player of a position from
 * other clubs within a price limit. CheckPlayerWillingness weighs the reputations of the player's
 * club and the user's club, and the Deal and ReplacementWorld fixtures set up the clubs most tests
 * share.
 */
#include "season/squad_bounds.h"
#include "season/transfers.h"

#include <gtest/gtest.h>

#include "core/money_text.h"
#include "core/random.h"
#include "economy_world.h"
#include "season/loans.h"
#include "season/saved_game_consistency.h"

namespace kv {
namespace {

using test::EconomyWorld;

// A seller with 1,000,000 and a buyer with 2,000,000, each given an eleven-player squad by
// AddSquad (2 + 2 + 2 + 3 + 2), plus the strength-60 forward who is traded; Refresh(seller)
// follows his addition.
struct Deal : EconomyWorld {
    int seller, buyer, player;
    Deal(bool human_seller = true, bool human_buyer = false) {
        seller = AddClub({.human = human_seller, .cash_units = 1'000'000});
        buyer = AddClub({.human = human_buyer, .cash_units = 2'000'000});
        AddSquad(seller, {2, 2, 2, 3, 2});
        AddSquad(buyer, {2, 2, 2, 3, 2});
        player = AddPlayer(seller, {.position = posForward, .strength = 60});
        Refresh(seller);
    }
    t_player& p() { return data().players[player]; }
    Money cash(int team) { return data().teams[team].cash; }
    t_finance& books(int team) { return data().finances[team]; }
};

// The penalty on a 100,000 fee grows with the contract days left: none at 0 or fewer, 12,000 from
// under a day to 30 days, then 15,000, 20,000, 22,000, 25,000 and 30,000 at 45, 61, 180, 181 and
// 361 days, and none again a million days away or when apply is false.
TEST(Transfer, HumanSellerKeepsBackAReleasePenaltyByDaysLeft) {
    struct Case {
        double days_left;
        bool apply;
        int penalty;  // on a fee of 100,000
    };
    const Case cases[] = {
        {-3, true, 0},       {0, true, 0},         {0.6, true, 12'000}, {30, true, 12'000},
        {45, true, 15'000},  {61, true, 20'000},   {180, true, 22'000}, {181, true, 25'000},
        {361, true, 30'000}, {1'000'001, true, 0}, {45, false, 0},
    };
    for (const Case& c : cases) {
        Deal d;
        d.p().contract_end = d.today() + c.days_left;
        const Money before = d.cash(d.seller);
        TransferPlayer(d.data(), d.player, d.buyer, 100'000, c.apply);
        // The seller gains the fee less the penalty plus the same raw 4100 in every row, while its
        // books show the full fee as a sale and the penalty on its own line.
        EXPECT_EQ(d.cash(d.seller) - before, MoneyFromUnits(100'000 - c.penalty) + 4100)
            << c.days_left;
        EXPECT_EQ(d.books(d.seller).player_sales, 100'000);
        EXPECT_EQ(d.books(d.seller).release_penalties, c.penalty) << c.days_left;
    }
}

// A club never keeps a taker who has left it, sold or lent: on a day both his clubs play he
// would take the old club's kicks too.
TEST(Transfer, TheClubLeftChoosesAnotherSetPieceTaker) {
    for (const bool loan : {false, true}) {
        Deal d(false);
        // The seller's first listed player is made a starter beside the taker, so after either a
        // sale or a loan he becomes the seller's taker, while the buyer's -1 is left as it was.
        const int starter = d.data().PlayersOf(d.seller).front();
        d.data().players[starter].squad_role = 1;
        d.p().squad_role = 1;
        d.data().teams[d.seller].set_piece_taker = d.player;
        d.data().teams[d.buyer].set_piece_taker = -1;
        if (loan)
            MovePlayerOnLoan(d.data(), d.player, d.buyer, d.today() + 100);
        else
            TransferPlayer(d.data(), d.player, d.buyer, 80'000);
        EXPECT_EQ(d.data().teams[d.seller].set_piece_taker, starter) << loan;
        EXPECT_EQ(d.data().teams[d.buyer].set_piece_taker, -1) << loan;
    }
}

TEST(Transfer, ComputerSellerAndZeroFeeKeepNothingBack) {
    // A computer seller with a 50,000 fee and a human seller with a zero fee both keep back
    // nothing.
    for (auto [human, fee] : {std::pair{false, 50'000}, std::pair{true, 0}}) {
        Deal d(human);
        const Money before = d.cash(d.seller);
        TransferPlayer(d.data(), d.player, d.buyer, fee);
        EXPECT_EQ(d.cash(d.seller) - before, MoneyFromUnits(fee) + 4100);
        EXPECT_EQ(d.books(d.seller).release_penalties, 0);
    }
}

// The values set here all differ from what a move leaves, so each check below shows a reset: shirt
// 0, no loan, off sale, morale 3, mood 0, asking price equal to value, and a contract of 24 weeks
// (168 days) from today.
TEST(Transfer, MovesThePlayerAndBooksEveryConsequence) {
    Deal d;
    d.p().on_sale = 1;
    d.p().shirt_number = 9;
    d.p().morale = 1;
    d.p().mood_counter = 5;
    d.p().loan_status = 1;
    const Money buyer_before = d.cash(d.buyer);
    TransferPlayer(d.data(), d.player, d.buyer, 80'000);

    EXPECT_EQ(d.p().team, d.buyer);
    EXPECT_EQ(d.p().shirt_number, 0);
    EXPECT_EQ(d.p().loan_status, 0);
    EXPECT_EQ(d.p().on_sale, 0);
    EXPECT_EQ(d.p().morale, 3);
    EXPECT_EQ(d.p().mood_counter, 0);
    EXPECT_EQ(d.p().asking_price, d.p().value);
    EXPECT_EQ(d.p().contract_end, d.today() + 24 * 7);
    EXPECT_EQ(d.cash(d.buyer), buyer_before - MoneyFromUnits(80'000));
    EXPECT_EQ(d.books(d.buyer).player_purchases, 80'000);
    ASSERT_EQ(d.data().transfer_log.size(), 1u);
    const t_transfer& t = d.data().transfer_log[0];
    EXPECT_EQ(std::tuple(t.player, t.from_team, t.to_team, t.fee, t.date),
              std::tuple(d.player, d.seller, d.buyer, 80'000, d.today()));
    // The seller falls from 12 to 11 and the buyer rises from 11 to 12; moved_this_round stays 0
    // because the buyer is a computer club.
    EXPECT_EQ(d.data().teams[d.seller].squad_size, 11);
    EXPECT_EQ(d.data().teams[d.buyer].squad_size, 12);
    EXPECT_TRUE(test::WageBillsTrue(d.data()));
    EXPECT_EQ(d.p().moved_this_round, 0);
}

// A move between two human clubs sets moved_this_round, and with kDivisionsOf10 the new contract
// runs 70 days instead of 168.
TEST(Transfer, BetweenHumanClubsMarksTheMoveAndDivisionsOfTenGiveTenWeeks) {
    Deal d(true, true);
    d.data().game_state.league_format = kDivisionsOf10;
    TransferPlayer(d.data(), d.player, d.buyer, 1);
    EXPECT_EQ(d.p().moved_this_round, 1);
    EXPECT_EQ(d.p().contract_end, d.today() + 70);
}

// During a tournament the called-up players are listed with their national team; a club that
// buys or sells meanwhile still pays them, as the recount of a loaded game has it.
TEST(Transfer, BothClubsKeepPayingTheirPlayersAwayWithANationalTeam) {
    for (const bool away_from_seller : {true, false}) {
        SCOPED_TRACE(away_from_seller ? "the seller's player away" : "the buyer's player away");
        Deal d(false, false);
        const int club = away_from_seller ? d.seller : d.buyer;
        const int away = d.AddPlayer(club, {.position = posMidfielder, .strength = 70});
        d.Refresh(club);
        // A new team record stands as the national team: the player is listed under it and the
        // callup keeps his club, whose booked wage bill must still match CountClubPayrolls'
        // recount after the sale.
        AppendRecord(d.data().teams);
        const int national = static_cast<int>(d.data().teams.size()) - 1;
        d.data().callups.push_back({away, club});
        d.data().SetPlayerTeam(away, national);

        TransferPlayer(d.data(), d.player, d.buyer, 50'000);
        const ClubPayrolls payrolls = CountClubPayrolls(d.data());
        for (const int team : {d.seller, d.buyer})
            EXPECT_EQ(d.books(team).wage_bill, payrolls.wages[team]) << team;
    }
}

TEST(Transfer, IndexOutsideTheTableDoesNothing) {
    Deal d;
    // Index 0 counts as outside the table, as the first player added gets index 1; none of the
    // three indexes logs a transfer or changes the players table.
    const auto players = d.data().players;
    for (int player : {0, -1, static_cast<int>(players.size())})
        TransferPlayer(d.data(), player, d.buyer, 10);
    EXPECT_TRUE(d.data().transfer_log.empty());
    EXPECT_EQ(d.data().players.size(), players.size());
}

// Mail goes out only for a star joining a computer club of level 23: level 22 gives none, and
// neither does a move to the user's club; the mail goes to the user's club with the buyer as
// second party.
TEST(Transfer, StarJoiningABigClubElsewhereMakesThePressWrite) {
    struct Case {
        int level;
        bool to_user;
        bool news;
    };
    for (const Case c : {Case{23, false, true}, Case{22, false, false}, Case{23, true, false}}) {
        EconomyWorld w;
        const int user = w.AddClub({.human = true});
        const int seller = w.AddClub();
        const int buyer = c.to_user ? user : w.AddClub({.level = c.level});
        const int star = w.AddPlayer(seller, {.star = true});
        TransferPlayer(w.data(), star, buyer, 10);
        const bool rumour =
            !w.data().inbox.empty() && w.data().inbox[0].subject == sjTransferRumour;
        EXPECT_EQ(rumour, c.news) << c.level << c.to_user;
        if (rumour) {
            EXPECT_EQ(w.data().inbox[0].club, user);
            EXPECT_EQ(w.data().inbox[0].second_party, buyer);
        }
    }
}

// Over 200 seeds a fourth star joining a human club that has three sets the team's morale to 2
// more than 140 and fewer than 180 times; a split always comes with an sjSquadSplit mail last in
// the inbox, and no split with none.
TEST(Transfer, FourthStarSplitsAHumanSquadMostOfTheTime) {
    int splits = 0;
    for (std::uint64_t seed = 1; seed <= 200; ++seed) {
        EconomyWorld w;
        const int buyer = w.AddClub({.human = true});
        const int seller = w.AddClub();
        for (int k = 0; k < 3; ++k) w.AddPlayer(buyer, {.star = true});
        const int star = w.AddPlayer(seller, {.star = true});
        // Seeding just before the transfer makes each seed's outcome repeatable.
        SeedRandom(seed);
        TransferPlayer(w.data(), star, buyer, 10);
        const bool split = w.data().teams[buyer].morale == 2;
        splits += split;
        EXPECT_EQ(split, !w.data().inbox.empty() && w.data().inbox.back().subject == sjSquadSplit);
    }
    EXPECT_GT(splits, 140);
    EXPECT_LT(splits, 180);
}

// Both flags of SellPlayer get the same value: on, the 45-day contract costs the seller 45,000,
// 15% of 300,000 as on the 45-day penalty row, and one mail reports the 300,000; off, neither
// happens. The player's value becomes the price and the buyer ends 3200 raw above its start.
TEST(Sale, BuyerEndsRicherByTheRoundingAndNewsOnlyWhenAsked) {
    for (bool news : {false, true}) {
        Deal d;
        d.data().game_state.user_club = d.seller;
        d.p().contract_end = d.today() + 45;
        const Money buyer_before = d.cash(d.buyer);
        SellPlayer(d.data(), d.player, d.buyer, 300'000, news, news);
        EXPECT_EQ(d.p().team, d.buyer);
        EXPECT_EQ(d.p().value, MoneyFromUnits(300'000));
        EXPECT_EQ(d.cash(d.buyer), buyer_before + 3200);
        EXPECT_EQ(d.books(d.seller).release_penalties, news ? 45'000 : 0);
        EXPECT_EQ(d.data().inbox.size(), news ? 1u : 0u);
        if (news) {
            EXPECT_EQ(d.data().inbox[0].amount, 300'000);
        }
    }
}

TEST(Sale, TheFirstPlayerOfTheTableCanBeSold) {
    EconomyWorld w;
    const int seller = w.AddClub({.human = true});
    const int buyer = w.AddClub();
    const int first = w.AddPlayer(seller);
    ASSERT_EQ(first, 1);
    SellPlayer(w.data(), first, buyer, 1000, false, false);
    EXPECT_EQ(w.data().players[first].team, buyer);
}

// A computer buyer, plus two clubs the replacement searches in these tests never buy from: a human
// club of fifteen players at strength 60, and a club of one forward and one goalkeeper.
struct ReplacementWorld : EconomyWorld {
    int buyer;
    ReplacementWorld() {
        buyer = AddClub();
        const int human = AddClub({.human = true});
        const int one_keeper = AddClub();
        AddSquad(human, {3, 3, 3, 3, 3}, 60);
        AddPlayer(one_keeper, {.position = posForward});
        AddPlayer(one_keeper, {.position = posGoalkeeper, .strength = 60});
        Refresh(one_keeper);
    }
    // A league club sells nobody below its 11 players: each seller holds a side of
    // midfielders, which no replacement here looks for, beside its forwards.
    int AddSeller(int forwards, int strength) {
        const int club = AddClub();
        for (int k = 0; k < kMinLeagueSquad; ++k)
            AddPlayer(club, {.position = posMidfielder, .strength = 1});
        for (int k = 0; k < forwards; ++k)
            AddPlayer(club, {.position = posForward, .strength = strength});
        Refresh(club);
        return club;
    }
};

// First block: for a target of 60 the forward of 55 is bought over those of 80, and his seller
// books his value as the sale. Second: with only forwards of 90 on offer, a target of 30 still
// buys one. Third: a single forward and the lone goalkeeper are not sold, so both searches return
// -1 and nothing is logged.
TEST(Replacement, BuysInTheBandThenWidensThenGivesUp) {
    {
        ReplacementWorld w;
        const int near = w.AddSeller(2, 55);
        w.AddSeller(2, 80);
        const int bought = BuyReplacementPlayer(w.data(), w.buyer, posForward, 60, 100'000'000);
        ASSERT_GT(bought, 0);
        EXPECT_EQ(w.data().players[bought].team, w.buyer);
        EXPECT_EQ(w.data().finances[near].player_sales,
                  MoneyToWholeUnits(w.data().players[bought].value));
    }
    {
        ReplacementWorld w;
        w.AddSeller(2, 90);
        const int far = w.AddPlayer(w.AddSeller(0, 0), {.position = posForward, .strength = 90});
        (void)far;
        const int bought = BuyReplacementPlayer(w.data(), w.buyer, posForward, 30, 100'000'000);
        ASSERT_GT(bought, 0);
        EXPECT_EQ(w.data().players[bought].strength, 90);
    }
    {
        ReplacementWorld w;
        w.AddSeller(1, 60);  // a club with a single forward keeps him
        EXPECT_EQ(BuyReplacementPlayer(w.data(), w.buyer, posForward, 60, 100'000'000), -1);
        EXPECT_EQ(BuyReplacementPlayer(w.data(), w.buyer, posGoalkeeper, 60, 100'000'000), -1);
        EXPECT_TRUE(w.data().transfer_log.empty());
    }
}

// However many of the position a seller has to spare, it keeps a league club's 11: from 12 one
// replacement is bought and a second finds nobody, from 11 none.
TEST(Replacement, LeavesEverySellerALeagueClubsEleven) {
    for (const int squad : {kMinLeagueSquad, kMinLeagueSquad + 1}) {
        SCOPED_TRACE(squad);
        ReplacementWorld w;
        const int seller = w.AddClub();
        // squad - 3 midfielders and 3 forwards make a squad of exactly squad players.
        for (int k = 0; k < squad - 3; ++k)
            w.AddPlayer(seller, {.position = posMidfielder, .strength = 1});
        for (int k = 0; k < 3; ++k) w.AddPlayer(seller, {.position = posForward, .strength = 60});
        w.Refresh(seller);
        const int first = BuyReplacementPlayer(w.data(), w.buyer, posForward, 60, 100'000'000);
        EXPECT_EQ(first > 0, squad > kMinLeagueSquad);
        EXPECT_EQ(BuyReplacementPlayer(w.data(), w.buyer, posForward, 60, 100'000'000), -1);
        EXPECT_EQ(w.data().teams[seller].squad_size, kMinLeagueSquad);
    }
}

// Three forwards on loan at the cheap club are never taken, and its squad stays at 3.
TEST(Replacement, NeverBuysALoaneeOrBeyondThreeTimesTheLimit) {
    ReplacementWorld w;
    const int lender = w.AddClub();
    const int cheap = w.AddClub();
    for (int k = 0; k < 3; ++k) {
        const int loanee = w.AddPlayer(cheap, {.position = posForward, .strength = 30, .age = 33});
        w.data().players[loanee].loan_status = 2;
        AddLoan(w.data(), loanee, lender, w.today() + 50);
    }
    w.Refresh(cheap);
    const int dear = w.AddSeller(2, 60);
    // The limit is a quarter of the value of dear's last forward, so his price is four times the
    // limit, past the three times the test name allows; with a 2,000,000,000 limit one is bought
    // from dear.
    const int limit = MoneyToWholeUnits(w.data().players.back().value) / 4;
    EXPECT_EQ(BuyReplacementPlayer(w.data(), w.buyer, posForward, 60, limit), -1);
    const int bought = BuyReplacementPlayer(w.data(), w.buyer, posForward, 60, 2'000'000'000);
    ASSERT_GT(bought, 0);
    EXPECT_EQ(w.data().finances[dear].player_sales,
              MoneyToWholeUnits(w.data().players[bought].value));
    EXPECT_EQ(w.data().teams[cheap].squad_size, 3);
}

// Rows pair the seller's and user's reputations: 5 against 2 and 4 against 0 refuse, France's 3
// against 0 does not, but England's 3 against a Brazilian 0 does. salary_demand is expected
// exactly when the player does not accept, and some factors turn on age: 5 against 3 asks 2.0 at
// 29 but 1.0 at 30.
TEST(Willingness, ByTheReputationsOfBothClubs) {
    struct Case {
        int seller_rep, seller_country, user_rep, user_country, age;
        bool refuses, accepts;
        float factor;
    };
    const int brasil = 29, england = 97, france = 70;  // 70: a European league of no weight
    const Case cases[] = {
        {5, france, 2, france, 25, true, true, 1.0f},
        {5, france, 3, france, 29, false, false, 2.0f},
        {5, france, 3, france, 30, false, false, 1.0f},
        {5, france, 4, france, 24, false, false, 0.9f},
        {5, france, 4, france, 27, false, false, 0.7f},
        {5, france, 5, france, 27, false, true, 1.0f},
        {4, france, 0, france, 27, true, true, 1.0f},
        {4, france, 2, france, 27, false, false, 0.5f},
        {4, france, 3, france, 27, false, true, 1.0f},
        {3, england, 0, brasil, 27, true, true, 1.0f},  // a major league abroad counts one more
        {3, england, 0, france, 27, false, false, 0.2f},
        {3, france, 1, brasil, 27, false, false, 0.2f},
        {2, england, 0, brasil, 27, false, false, 0.2f},
        {2, france, 0, france, 27, false, true, 1.0f},
        {1, france, 0, france, 27, false, true, 1.0f},
    };
    for (const Case& c : cases) {
        EconomyWorld w;
        // The user's club is set as the game's user club before the check, the only way the test
        // gives the user's side of the comparison.
        const int user = w.AddClub({.country = c.user_country, .reputation = c.user_rep});
        w.data().game_state.user_club = user;
        const int club = w.AddClub({.country = c.seller_country, .reputation = c.seller_rep});
        const int player = w.AddPlayer(club, {.age = c.age});
        const Willingness r = CheckPlayerWillingness(w.data(), player);
        EXPECT_EQ(r.refuses, c.refuses) << c.seller_rep << "/" << c.user_rep;
        EXPECT_EQ(r.accepts, c.accepts) << c.seller_rep << "/" << c.user_rep;
        EXPECT_EQ(r.salary_demand, !c.accepts) << c.seller_rep << "/" << c.user_rep;
        EXPECT_FLOAT_EQ(r.salary_demand_factor, c.factor) << c.seller_rep << "/" << c.user_rep;
    }
}

// Five country codes count as major European leagues; 29, 63 and 0 do not.
TEST(Willingness, MajorEuropeanLeagues) {
    for (int country : {3, 65, 97, 104, 154}) EXPECT_TRUE(IsMajorEuropeanLeague(country));
    for (int country : {29, 63, 0}) EXPECT_FALSE(IsMajorEuropeanLeague(country));
}

}  // namespace
}  // namespace kv
