#include "season/loans.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "core/saved_field_domains.h"
#include "economy_world.h"
#include "season/news.h"
#include "season/purchase_negotiation.h"
#include "season/squad_bounds.h"
#include "season/transfers.h"

namespace kv {
namespace {

struct LoanWorld : test::EconomyWorld {
    int owner, borrower, player;
    LoanWorld() {
        owner = AddClub({.human = true});
        borrower = AddClub({.cash_units = 9'000'000});
        AddSquad(owner, {2, 2, 2, 3, 2});
        AddSquad(borrower, {2, 2, 2, 3, 2});
        player = AddPlayer(owner, {.position = posMidfielder, .strength = 45});
        Refresh(owner);
        data().players[player].loan_status = 1;  // offered for loan
    }
    // The loan-request window's acceptance: 180 days away.
    void Lend() {
        const TDateTime end = today() + 180;
        MovePlayerOnLoan(data(), player, borrower, end);
        AddLoan(data(), player, owner, end);
    }
    t_player& p() { return data().players[player]; }
    int squad(int team) { return data().teams[team].squad_size; }
};

// The first inbox field a load would refuse, "" when a save holding the inbox loads.
std::string InboxOutOfRange(const GameData& g) {
    return FirstOutOfRange<RangeCheck>(
        [&g](auto& c) {
            EachRecord(c, "inbox", g.inbox, [&c](const t_news_item& n) { FieldDomains(n, c); });
        },
        g);
}

TEST(Loans, TakenThenReturnedAtTheEndDate) {
    LoanWorld w;
    EXPECT_EQ(CountOfferedForLoan(w.data(), w.owner), 1);
    w.Lend();
    EXPECT_EQ(w.p().team, w.borrower);
    EXPECT_EQ(w.p().loan_status, 2);
    EXPECT_EQ(w.p().contract_end, w.today() + 180);
    EXPECT_EQ(w.data().transfer_log.back().fee, 0);
    EXPECT_EQ(CountLoanedOut(w.data(), w.owner), 1);
    EXPECT_EQ(CountLoanedIn(w.data(), w.borrower), 1);
    EXPECT_EQ(CountOfferedForLoan(w.data(), w.owner), 0);
    EXPECT_EQ(w.squad(w.owner), 11);
    EXPECT_TRUE(test::WageBillsTrue(w.data()));

    ReturnLoanedPlayers(w.data(), w.today() + 179);
    EXPECT_EQ(w.p().team, w.borrower);
    ReturnLoanedPlayers(w.data(), w.today() + 180);
    EXPECT_EQ(w.p().team, w.owner);
    EXPECT_EQ(w.p().loan_status, 0);
    EXPECT_EQ(w.p().contract_end, w.today() + 120);
    EXPECT_EQ(w.data().loans[0].player, -1);
    EXPECT_EQ(CountLoanedOut(w.data(), w.owner), 0);
    EXPECT_EQ(w.squad(w.owner), 12);
    EXPECT_TRUE(test::WageBillsTrue(w.data()));
}

// A club has at most two players out on loan or offered for it, and holds at most two on loan;
// a refused offer or loan changes nothing.
TEST(Loans, AtMostTwoOutOrOfferedAndTwoHeld) {
    LoanWorld w;
    auto forward = [&w] { return w.AddPlayer(w.owner, {.position = posForward, .strength = 40}); };
    const int second = forward(), third = forward(), fourth = forward();
    w.Lend();
    EXPECT_TRUE(OfferForLoan(w.data(), second));
    EXPECT_FALSE(OfferForLoan(w.data(), third));
    EXPECT_EQ(w.data().players[third].loan_status, 0);
    WithdrawLoanOffer(w.data(), second);
    EXPECT_EQ(w.data().players[second].loan_status, 0);
    EXPECT_TRUE(OfferForLoan(w.data(), third));

    EXPECT_EQ(BorrowPlayer(w.data(), third, w.borrower), BorrowAnswer::kBorrowed);
    EXPECT_EQ(w.data().players[third].team, w.borrower);
    EXPECT_EQ(w.data().players[third].loan_status, 2);
    EXPECT_EQ(w.data().loans.back().owner, w.owner);
    EXPECT_EQ(w.data().loans.back().end_date, w.today() + 180);
    w.data().players[fourth].loan_status = 1;
    const std::size_t loans = w.data().loans.size();
    EXPECT_EQ(BorrowPlayer(w.data(), fourth, w.borrower), BorrowAnswer::kTooManyOnLoan);
    EXPECT_EQ(w.data().players[fourth].team, w.owner);
    EXPECT_EQ(w.data().loans.size(), loans);
}

// The main window offers "Pôr para empréstimo" for a player neither offered nor on loan to the
// club, and "Não pôr para empréstimo" for one offered; the functions refuse the others and leave
// the player's loan state as it was.
TEST(Loans, OfferAndWithdrawOnlyWhatTheMenuOffers) {
    LoanWorld w;
    const int own = w.AddPlayer(w.owner);
    EXPECT_FALSE(OfferForLoan(w.data(), w.player)) << "already offered";
    EXPECT_EQ(w.p().loan_status, 1);
    EXPECT_FALSE(WithdrawLoanOffer(w.data(), own)) << "not offered";
    EXPECT_EQ(w.data().players[own].loan_status, 0);
    w.Lend();  // now on loan to the borrower, whose coach neither offers nor withdraws him
    EXPECT_FALSE(OfferForLoan(w.data(), w.player));
    EXPECT_FALSE(WithdrawLoanOffer(w.data(), w.player));
    EXPECT_EQ(w.p().loan_status, 2);
    EXPECT_EQ(FindOpenLoan(w.data(), w.player), 0);
    EXPECT_TRUE(OfferForLoan(w.data(), own));
    EXPECT_TRUE(WithdrawLoanOffer(w.data(), own));
    EXPECT_EQ(w.data().players[own].loan_status, 0);
}

// The team view's "Pegar por empréstimo" is on only for a player offered for loan by another
// club, to a squad below 28; the borrowing refuses the rest and moves nobody.
TEST(Loans, BorrowingOnlyWhatTheTeamViewOffers) {
    struct Case {
        const char* what;
        void (*change)(LoanWorld&);
    };
    const Case cases[] = {
        {"not offered", [](LoanWorld& w) { w.p().loan_status = 0; }},
        {"on loan already, asked by a third club",
         [](LoanWorld& w) {
             w.Lend();
             w.borrower = w.AddClub({.cash_units = 9'000'000});
         }},
        {"a squad of 28",
         [](LoanWorld& w) {
             for (int k = w.squad(w.borrower); k < kMaxHumanSquad; ++k) w.AddPlayer(w.borrower);
             w.Refresh(w.borrower);
         }},
        {"his own club", [](LoanWorld& w) { w.borrower = w.owner; }},
    };
    for (const Case& c : cases) {
        LoanWorld w;
        c.change(w);
        const int team = w.p().team;
        const std::size_t loans = w.data().loans.size();
        EXPECT_EQ(BorrowPlayer(w.data(), w.player, w.borrower), BorrowAnswer::kNotOffered)
            << c.what;
        EXPECT_EQ(w.p().team, team) << c.what;
        EXPECT_EQ(w.data().loans.size(), loans) << c.what;
    }
}

TEST(Loans, OwnerWithAFullSquadIsToldAtEveryCallUntilThereIsRoom) {
    LoanWorld w;
    w.Lend();
    for (int k = 0; k < 17; ++k) w.AddPlayer(w.owner);
    w.Refresh(w.owner);
    ASSERT_EQ(w.squad(w.owner), 28);
    for (int round = 1; round <= 2; ++round) {
        ReturnLoanedPlayers(w.data(), w.today() + 200);
        EXPECT_EQ(w.p().team, w.borrower);
        ASSERT_EQ(w.data().inbox.size(), static_cast<std::size_t>(round));
        const t_news_item& item = w.data().inbox.back();
        EXPECT_EQ(item.club, w.owner);
        EXPECT_EQ(item.subject, sjLoanCannotReturn);
        EXPECT_EQ(item.player, w.player);
        // A message the load takes: a save holding it is not refused.
        EXPECT_EQ(InboxOutOfRange(w.data()), "");
    }
    // A turn spared its updates (a loaded game's first) keeps the loan open and tells no one:
    // the owner was told before the save.
    ReturnLoanedPlayers(w.data(), w.today() + 200, false);
    EXPECT_EQ(w.p().team, w.borrower);
    EXPECT_EQ(w.data().inbox.size(), 2u);
    w.data().teams[w.owner].squad_size = 27;
    ReturnLoanedPlayers(w.data(), w.today() + 200);
    EXPECT_EQ(w.p().team, w.owner);
}

TEST(Loans, CancelledBringsHimHomeWithSixMonths) {
    LoanWorld w;
    w.Lend();
    CancelLoan(w.data(), w.player);
    EXPECT_EQ(w.p().team, w.owner);
    EXPECT_EQ(w.p().loan_status, 0);
    EXPECT_EQ(w.p().contract_end, w.today() + 180);
    EXPECT_EQ(FindOpenLoan(w.data(), w.player), -1);
    EXPECT_TRUE(test::WageBillsTrue(w.data()));
    EXPECT_FALSE(CancelLoan(w.data(), w.player));  // no loan: nothing happens
    EXPECT_EQ(w.data().transfer_log.size(), 2u);
}

// Cancelled while the owner has 28 players, the loan stays, as at its end: he would be the
// owner's 29th, which no human club may hold (and no save of one loads).
TEST(Loans, NotCancelledIntoAFullSquad) {
    LoanWorld w;
    w.Lend();
    for (int k = w.squad(w.owner); k < 28; ++k) w.AddPlayer(w.owner);
    w.Refresh(w.owner);
    ASSERT_EQ(w.squad(w.owner), 28);
    EXPECT_FALSE(CancelLoan(w.data(), w.player));
    EXPECT_EQ(w.p().team, w.borrower);
    EXPECT_EQ(w.p().loan_status, 2);
    EXPECT_EQ(FindOpenLoan(w.data(), w.player), 0);
    w.data().teams[w.owner].squad_size = 27;
    EXPECT_TRUE(CancelLoan(w.data(), w.player));
    EXPECT_EQ(w.p().team, w.owner);
}

// A loan ends neither by "Cancelar Empréstimo" nor by running out while the borrower would be
// left below a league club's 11 players; the loan stays open until the borrower has another,
// and the refusal says which club stops it: the owner's full squad only when it is full.
TEST(Loans, NeverEndedIntoABorrowerOfTenAndTheRefusalNamesItsReason) {
    LoanWorld w;
    w.Lend();
    w.data().SetPlayerTeam(w.data().PlayersOf(w.borrower)[0], -1);
    w.Refresh(w.borrower);
    ASSERT_EQ(w.squad(w.borrower), kMinLeagueSquad);
    EXPECT_EQ(CheckCancelLoan(w.data(), w.player), CancelLoanCheck::kBorrowerShort);
    EXPECT_EQ(CancelLoanRefusal(w.data(), w.player), SquadFloorMessage(w.data(), w.borrower));
    EXPECT_EQ(CancelLoanRefusal(w.data(), w.player).find("28"), std::string::npos);
    EXPECT_FALSE(CancelLoan(w.data(), w.player));
    ReturnLoanedPlayers(w.data(), w.today() + 200);
    EXPECT_EQ(w.p().team, w.borrower);
    EXPECT_EQ(FindOpenLoan(w.data(), w.player), 0);
    // One more player at the borrower: the loan that ran out ends on the next day's return.
    w.AddPlayer(w.borrower);
    w.Refresh(w.borrower);
    EXPECT_EQ(CancelLoanRefusal(w.data(), w.player), "");
    ReturnLoanedPlayers(w.data(), w.today() + 201);
    EXPECT_EQ(w.p().team, w.owner);
    EXPECT_EQ(w.squad(w.borrower), kMinLeagueSquad);
}

// A loan held open by a borrower at its floor is told, once for the loan, to each human club of
// it: the owner waiting for his player, and the borrower who can end it by signing another.
TEST(Loans, HeldOpenByABorrowerAtItsFloorTellsEachHumanClubOnce) {
    struct Case {
        const char* what;
        bool owner_human, borrower_human;
    };
    const Case cases[] = {
        {"human owner", true, false},
        {"human borrower", false, true},
        {"both human", true, true},
        {"neither human", false, false},
    };
    for (const Case& c : cases) {
        LoanWorld w;
        w.data().teams[w.owner].human = c.owner_human;
        w.data().teams[w.borrower].human = c.borrower_human;
        w.Lend();
        w.data().SetPlayerTeam(w.data().PlayersOf(w.borrower)[0], -1);
        w.Refresh(w.borrower);
        ASSERT_EQ(w.squad(w.borrower), kMinLeagueSquad) << c.what;
        // The turns after the loan ran out: a loaded game's first, spared its updates, then two
        // more.
        w.data().game_state.calendar_day += 180;
        ReturnLoanedPlayers(w.data(), w.today(), false);
        EXPECT_TRUE(w.data().inbox.empty()) << c.what;
        for (int turn = 0; turn < 3; ++turn) {
            ReturnLoanedPlayers(w.data(), w.today());
            ++w.data().game_state.calendar_day;
        }
        EXPECT_EQ(w.p().team, w.borrower) << c.what;
        std::multiset<int> told;
        for (const t_news_item& item : w.data().inbox) {
            told.insert(item.club);
            EXPECT_EQ(item.player, w.player) << c.what;
            EXPECT_EQ(item.subject, sjLoanCannotReturn) << c.what;
            EXPECT_NE(NewsText(item).find("menos de 11 jogadores"), std::string::npos) << c.what;
            EXPECT_EQ(item.body == 76, item.club == w.borrower) << c.what;
        }
        std::multiset<int> expected;
        if (c.owner_human) expected.insert(w.owner);
        if (c.borrower_human) expected.insert(w.borrower);
        EXPECT_EQ(told, expected) << c.what;
        EXPECT_EQ(InboxOutOfRange(w.data()), "") << c.what;
    }
}

TEST(Loans, TheFullOwnersRefusalIsShownOnlyForAFullOwner) {
    LoanWorld w;
    w.Lend();
    EXPECT_EQ(CheckCancelLoan(w.data(), w.player), CancelLoanCheck::kAllowed);
    for (int k = w.squad(w.owner); k < kMaxHumanSquad; ++k) w.AddPlayer(w.owner);
    w.Refresh(w.owner);
    EXPECT_EQ(CheckCancelLoan(w.data(), w.player), CancelLoanCheck::kOwnerFull);
    EXPECT_NE(CancelLoanRefusal(w.data(), w.player).find("limite de 28"), std::string::npos);
    EXPECT_EQ(CheckCancelLoan(w.data(), w.data().PlayersOf(w.owner)[0]),
              CancelLoanCheck::kNotOnLoan);
    EXPECT_EQ(CancelLoanRefusal(w.data(), w.data().PlayersOf(w.owner)[0]).find("limite"),
              std::string::npos);
}

TEST(Loans, BoughtByTheBorrowerForTheAmountChecked) {
    LoanWorld w;
    w.Lend();
    const int price = LoanedPlayerPrice(w.data(), w.player);
    ASSERT_GT(price, 0);
    EXPECT_TRUE(CanBuyLoanedPlayer(w.data(), w.player));
    const Money before = w.data().teams[w.borrower].cash;
    BuyLoanedPlayer(w.data(), w.player);
    EXPECT_EQ(w.p().team, w.borrower);
    EXPECT_EQ(w.p().loan_status, 0);
    EXPECT_EQ(FindOpenLoan(w.data(), w.player), -1);
    EXPECT_EQ(before - w.data().teams[w.borrower].cash, MoneyFromUnits(price));
    EXPECT_EQ(w.data().finances[w.owner].player_sales, price);
    EXPECT_EQ(w.data().transfer_log.back().from_team, w.owner);
    EXPECT_EQ(w.squad(w.owner), 11);
    EXPECT_EQ(w.squad(w.borrower), 12);
    EXPECT_TRUE(test::WageBillsTrue(w.data()));
}

TEST(Loans, BorrowerShortOfTheAmountCannotBuy) {
    LoanWorld w;
    w.Lend();
    w.data().teams[w.borrower].cash = MoneyFromUnits(LoanedPlayerPrice(w.data(), w.player) - 1);
    EXPECT_FALSE(CanBuyLoanedPlayer(w.data(), w.player));
    EXPECT_FALSE(BuyLoanedPlayer(w.data(), w.player));
    EXPECT_EQ(w.p().team, w.borrower);
    EXPECT_EQ(w.p().loan_status, 2);
    EXPECT_EQ(FindOpenLoan(w.data(), w.player), 0);
    EXPECT_EQ(w.data().teams[w.borrower].cash,
              MoneyFromUnits(LoanedPlayerPrice(w.data(), w.player) - 1));
    w.data().teams[w.borrower].cash += MoneyFromUnits(1);
    EXPECT_TRUE(CanBuyLoanedPlayer(w.data(), w.player));
    EXPECT_TRUE(BuyLoanedPlayer(w.data(), w.player));
}

TEST(Loans, ClosedWithoutMovingAnyoneOnceThePlayerIsNoLongerOnLoan) {
    struct Case {
        const char* what;
        void (*happen)(LoanWorld&);
    };
    const Case cases[] = {
        {"died",
         [](LoanWorld& w) {
             w.p().team = -1;
             CloseLoansOf(w.data(), w.player);
         }},
        {"left the game without the register knowing", [](LoanWorld& w) { w.p().team = -1; }},
        {"was sold on", [](LoanWorld& w) { TransferPlayer(w.data(), w.player, w.AddClub(), 10); }},
        {"lost his loan status", [](LoanWorld& w) { w.p().loan_status = 0; }},
    };
    for (const Case& c : cases) {
        LoanWorld w;
        w.Lend();
        c.happen(w);
        const int team = w.p().team;
        ReturnLoanedPlayers(w.data(), w.today() + 365);
        CancelLoan(w.data(), w.player);
        BuyLoanedPlayer(w.data(), w.player);
        EXPECT_EQ(w.p().team, team) << c.what;
        EXPECT_EQ(FindOpenLoan(w.data(), w.player), -1) << c.what;
        EXPECT_EQ(CountLoanedOut(w.data(), w.owner), 0) << c.what;
        EXPECT_TRUE(w.data().inbox.empty()) << c.what;
    }
}

}  // namespace
}  // namespace kv
