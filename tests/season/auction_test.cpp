/*
 * Drives Auction through its phases against a small EconomyWorld. Begin either ends at once in
 * kFinished, goes straight to kResult when nobody is asked, or asks human clubs in turn in
 * kHumanBids. Each Bid is answered, and the last answer settles the buyer and price and moves the
 * player. Tick, fed a growing `now`, leaves kResult for the next auction or kFinished once 2,500
 * has passed. Most tests loop over seeds so that a claim about the random draws holds for each of
 * them. The result text, the status text and the raise bands are checked on their own.
 */
#include "season/auction.h"

#include <gtest/gtest.h>

#include "core/money_text.h"
#include "core/random.h"
#include "season/squad_bounds.h"
#include "economy_world.h"

namespace kv {
namespace {

using test::EconomyWorld;

// A computer club (level 15) with a listed forward, up to two human clubs and, when asked,
// one computer club that would buy him. Other clubs sit far above the seller's level.
struct AuctionWorld : EconomyWorld {
    // Club and player indices that the constructor fills in; buyer stays -1 unless a computer
    // buyer was asked for.
    int seller, player, buyer = -1;
    std::vector<int> humans;
    // Clubs are added in a fixed order: the computer buyer first, then the humans, then the
    // seller, then the trailing level-25 club. Each human has 100,000,000 in cash, so only a bid
    // above that, as in the two-humans test, gets kAboveCash.
    AuctionWorld(int human_count, bool computer_buyer, bool human_seller = false) {
        if (computer_buyer) {
            buyer = AddClub({.level = 15});
            AddSquad(buyer, {2, 2, 2, 3, 2});
        }
        for (int h = 0; h < human_count; ++h) {
            humans.push_back(AddClub({.level = 25, .human = true, .cash_units = 100'000'000}));
            AddSquad(humans.back(), {2, 2, 2, 3, 2});
        }
        seller = AddClub({.level = 15, .human = human_seller});
        AddSquad(seller, {3, 5, 6, 6, 6});
        player = AddPlayer(seller, {.position = posForward, .strength = 60});
        // on_sale = 1 is what makes him the listed player; the test that sets it back to 0 sees
        // the auction finish at once.
        data().players[player].on_sale = 1;
        // Refresh follows squad changes before squad data is read, the same way the squad-size
        // test calls it after each AddPlayer.
        Refresh(seller);
        AddClub({.level = 25});  // the last club is never drawn as a buyer
    }
    // The player's value in whole money units, compared directly with current_price() and used to
    // set start_price in the tests below.
    std::int32_t value() { return MoneyToWholeUnits(data().players[player].value); }
};

// Ticks in 2,500 steps while the phase is still kResult, at most ten times, so that an auction
// that never finishes cannot hang the test; `now` is advanced in place for the caller.
void RunOut(Auction& a, std::int64_t& now) {
    for (int i = 0; i < 10 && a.phase() == AuctionPhase::kResult; ++i) a.Tick(now += 2'500);
}

// With no human and no computer buyer, Begin goes straight to kResult with buyer -1, and the
// player stays with the seller.
TEST(Auction, WithoutBiddersThePlayerStays) {
    for (std::uint64_t seed = 1; seed <= 20; ++seed) {
        SeedRandom(seed);
        AuctionWorld w(0, false);
        Auction a(w.data(), {.count = 1});
        a.Begin(0);
        ASSERT_EQ(a.phase(), AuctionPhase::kResult);
        EXPECT_EQ(a.player(), w.player);
        EXPECT_EQ(a.buyer(), -1);
        EXPECT_EQ(w.data().players[w.player].team, w.seller);
        EXPECT_EQ(AuctionResultText(w.data(), a.buyer(), a.price()), "Não houve compradores");
    }
}

TEST(Auction, NoBidIsNeverASaleToTeamZero) {
    // The user's own auction at a starting price of 0 and nobody bidding: nothing is sold,
    // whoever team 0 is.
    for (std::uint64_t seed = 1; seed <= 20; ++seed) {
        SeedRandom(seed);
        AuctionWorld w(0, false, true);
        Auction a(w.data(), {.player = w.player, .start_price = 0, .from_sell_window = true});
        a.Begin(0);
        EXPECT_EQ(a.buyer(), -1);
        EXPECT_EQ(w.data().players[w.player].team, w.seller);
        // finances[0] is checked so that buyer -1 is never taken as a purchase by club index 0.
        EXPECT_EQ(w.data().finances[0].player_purchases, 0);
    }
}

// The sell window's auction of a player on loan to the coach's club ends before anyone bids:
// he is the lender's, and no sale of him may be put up from the borrower's window.
TEST(Auction, APlayerOnLoanToTheSellerIsNeverPutUp) {
    AuctionWorld w(2, true, true);
    w.data().players[w.player].loan_status = 2;
    Auction a(w.data(), {.player = w.player, .start_price = 1'000, .from_sell_window = true});
    a.Begin(0);
    // Ending in kFinished right from Begin, with no kResult, means no auction was held at all.
    EXPECT_EQ(a.phase(), AuctionPhase::kFinished);
    EXPECT_EQ(w.data().players[w.player].team, w.seller);
}

TEST(Auction, SingleHumanIsAskedOnceAndABidBelowThePriceNeverWins) {
    for (std::uint64_t seed = 1; seed <= 20; ++seed) {
        SeedRandom(seed);
        AuctionWorld w(1, false);
        Auction a(w.data(), {.count = 1});
        a.Begin(0);
        ASSERT_EQ(a.phase(), AuctionPhase::kHumanBids);
        EXPECT_EQ(a.bidding_club(), w.humans[0]);
        // A bid one below the current price is still answered with kTaken, but it ends the auction
        // with no buyer.
        EXPECT_EQ(a.Bid(a.current_price() - 1, 0), BidAnswer::kTaken);
        EXPECT_EQ(a.phase(), AuctionPhase::kResult);
        EXPECT_EQ(a.buyer(), -1);
        EXPECT_EQ(w.data().players[w.player].team, w.seller);
    }
}

// A coach whose squad holds 28 is not asked for a bid, one of 27 is, and wins the player.
TEST(Auction, ACoachAtTwentyEightIsNotAskedAtTwentySevenHeIs) {
    // Two cases: one below kMaxHumanSquad and exactly at it. The squad is topped up one midfielder
    // at a time, with Refresh after each, until squad_size reaches the case.
    for (const int squad : {kMaxHumanSquad - 1, kMaxHumanSquad}) {
        SCOPED_TRACE(squad);
        AuctionWorld w(2, false);
        const int full = w.humans[0];
        while (w.data().teams[full].squad_size < squad) {
            w.AddPlayer(full, {.position = posMidfielder});
            w.Refresh(full);
        }
        Auction a(w.data(), {.count = 1});
        a.Begin(0);
        ASSERT_EQ(a.phase(), AuctionPhase::kHumanBids);
        // When the full club is passed over, the first club asked is the other human.
        const bool asked = a.bidding_club() == full;
        EXPECT_EQ(asked, squad < kMaxHumanSquad);
        if (!asked) continue;
        // The first coach bids the price and the second bids under it. That leaves the first as
        // buyer and lifts his squad from one below the maximum to exactly kMaxHumanSquad.
        a.Bid(a.current_price(), 0);
        a.Bid(a.current_price() - 1, 0);  // the other coach lets him go
        EXPECT_EQ(w.data().players[w.player].team, full);
        EXPECT_EQ(w.data().teams[full].squad_size, kMaxHumanSquad);
    }
}

TEST(Auction, TwoHumansBidInTurnAndTheHigherBidWins) {
    for (std::uint64_t seed = 1; seed <= 20; ++seed) {
        SeedRandom(seed);
        AuctionWorld w(2, false);
        Auction a(w.data(), {.count = 1});
        a.Begin(0);
        const std::int32_t price = a.current_price();
        ASSERT_EQ(a.bidding_club(), w.humans[0]);
        // A bid above the coach's cash keeps the turn with him, so he is asked again rather than
        // passing to the next human.
        EXPECT_EQ(a.Bid(100'000'001, 0), BidAnswer::kAboveCash);  // the same coach again
        EXPECT_EQ(a.bidding_club(), w.humans[0]);
        a.Bid(price, 0);
        ASSERT_EQ(a.bidding_club(), w.humans[1]);
        a.Bid(price + 1'000, 0);
        ASSERT_EQ(a.phase(), AuctionPhase::kResult);
        EXPECT_EQ(a.buyer(), w.humans[1]);
        EXPECT_EQ(a.price(), price + 1'000);
        EXPECT_EQ(w.data().players[w.player].team, w.humans[1]);
        EXPECT_TRUE(test::WageBillsTrue(w.data()));
    }
}

// Over 80 seeds, a human bid at exactly the price, which is below the value, either wins at that
// price or is topped by the computer buyer by at least 1,000. The bounds 5 and 40 leave room for
// the random draws.
TEST(Auction, ComputerBuyerOutbidsUnlessTheHumanWinsOutright) {
    int human_wins = 0;
    for (std::uint64_t seed = 1; seed <= 80; ++seed) {
        SeedRandom(seed);
        AuctionWorld w(1, true);
        Auction a(w.data(), {.count = 1});
        a.Begin(0);
        const std::int32_t bid = a.current_price();  // at the price, below the value
        a.Bid(bid, 0);
        ASSERT_EQ(a.phase(), AuctionPhase::kResult);
        if (a.buyer() == w.humans[0]) {
            ++human_wins;
            EXPECT_EQ(a.price(), bid);
        } else {
            ASSERT_EQ(a.buyer(), w.buyer);
            EXPECT_GE(a.price(), bid + 1'000);
        }
        EXPECT_EQ(w.data().players[w.player].team, a.buyer());
    }
    EXPECT_GT(human_wins, 5);  // about one in four
    EXPECT_LT(human_wins, 40);
}

TEST(Auction, BidAboveValueAndThreeTimesThePriceAlwaysWins) {
    for (std::uint64_t seed = 1; seed <= 30; ++seed) {
        SeedRandom(seed);
        AuctionWorld w(1, true);
        Auction a(w.data(), {.count = 1});
        a.Begin(0);
        // The +1 puts the bid strictly above both the value and three times the price, which wins
        // against the computer buyer for each of the 30 seeds.
        const std::int32_t bid = std::max(w.value(), 3 * a.current_price()) + 1;
        a.Bid(bid, 0);
        EXPECT_EQ(a.buyer(), w.humans[0]);
    }
}

TEST(Auction, OwnAuctionAboveValuePlusMarginFindsNoBuyer) {
    SeedRandom(3);
    AuctionWorld w(0, true, true);
    // Begin turns the factor 0 into 0.12, as the check after it shows.
    w.data().auction_price_factor = 0;  // read as 12 %
    // A start 13 % above the value is one point past the 12 % margin, so the computer buyer
    // declines.
    const auto start = static_cast<std::int32_t>(w.value() * 1.13);
    Auction a(w.data(), {.player = w.player, .start_price = start, .from_sell_window = true});
    a.Begin(0);
    EXPECT_EQ(a.buyer(), -1);
    EXPECT_DOUBLE_EQ(w.data().auction_price_factor, 0.12);
    std::int64_t now = 0;
    // At 2,499 the pause after the result is not over yet; RunOut then carries on from now = 0.
    a.Tick(2'499);
    EXPECT_EQ(a.phase(), AuctionPhase::kResult);
    RunOut(a, now);
    EXPECT_EQ(a.phase(), AuctionPhase::kFinished);  // from the sale window: one auction only
}

// With count 2, the first auction ends at time 0. Tick(2'499) is still inside the pause,
// Tick(2'500) holds the second auction, and Tick(5'000), one more pause later, finishes.
TEST(Auction, CountOfTwoHoldsASecondAuctionAfterThePause) {
    SeedRandom(5);
    AuctionWorld w(0, false);
    Auction a(w.data(), {.count = 2});
    a.Begin(0);
    ASSERT_EQ(a.phase(), AuctionPhase::kResult);
    a.Tick(2'499);
    EXPECT_EQ(a.auctions_held(), 1);
    a.Tick(2'500);
    EXPECT_EQ(a.auctions_held(), 2);
    ASSERT_EQ(a.phase(), AuctionPhase::kResult);
    a.Tick(5'000);
    EXPECT_EQ(a.phase(), AuctionPhase::kFinished);
}

// With nothing on sale, Begin finishes even though a human and a computer buyer are present.
TEST(Auction, NothingListedEndsAtOnce) {
    AuctionWorld w(1, true);
    w.data().players[w.player].on_sale = 0;
    Auction a(w.data(), {.count = 1});
    a.Begin(0);
    EXPECT_EQ(a.phase(), AuctionPhase::kFinished);
}

// Two yellow cards give an empty status. Three give a one-match line even with no suspension count
// set. A suspension of 2 then sets the number shown.
TEST(Auction, StatusShowsSuspensionOnlyFromThreeYellowCards) {
    AuctionWorld w(0, false);
    t_player& p = w.data().players[w.player];
    p.yellow_cards[ckNationalLeague] = 2;
    EXPECT_EQ(AuctionStatusText(w.data(), w.player), "");
    p.yellow_cards[ckNationalLeague] = 3;
    EXPECT_EQ(AuctionStatusText(w.data(), w.player), "Suspenso por 1 jogo");
    p.suspension[ckNationalLeague] = 2;
    EXPECT_EQ(AuctionStatusText(w.data(), w.player), "Suspenso por 2 jogo(s)");
}

TEST(Auction, RaiseByPriceBand) {
    struct Case {
        std::int32_t price, low, high;
    };
    // Each row gives a price and the inclusive range a random raise must fall in, sampled 50
    // times. 100,000 and 100,001 sit on the two sides of a band edge, as do 2,000,000 and
    // 2,000,001.
    const Case cases[] = {{100'000, 1'000, 10'999},
                          {100'001, 10'000, 59'999},
                          {1'000'000, 30'000, 129'999},
                          {2'000'000, 50'000, 249'999},
                          {2'000'001, 50'000, 349'999}};
    for (const Case& c : cases)
        for (int k = 0; k < 50; ++k) {
            const std::int32_t r = AuctionRaise(c.price);
            EXPECT_GE(r, c.low);
            EXPECT_LE(r, c.high);
        }
}

}  // namespace
}  // namespace kv
