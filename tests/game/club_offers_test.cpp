#include "game/club_offers.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>

#include "core/field_readers.h"
#include "core/game_data.h"
#include "core/money.h"
#include "season/loans.h"
#include "tests/game/game_world.h"
#include "tests/season/economy_world.h"

namespace kv {
namespace {

TEST(OfferPrice, PremiumByDrawAndListedPlayersAtTheirAskingPriceLessAFifth) {
    struct Case {
        std::int64_t value;
        bool on_sale;
        std::int64_t asking;
        int r;
        std::int64_t price;
    };
    const Case cases[] = {
        {1'000'000, false, 0, 0, 1'250'000},
        {1'000'000, false, 0, 40, 1'250'000},
        {1'000'000, false, 0, 41, 1'350'000},
        {1'000'000, false, 0, 85, 1'450'000},
        {1'000'000, false, 0, 95, 1'500'000},
        {1'000'000, false, 0, 99, 1'600'000},
        // Every premium price reaches a listed player's asking price of his value.
        {1'000'000, true, 1'000'000, 0, 800'000},
        {1'000'000, true, 1'000'000, 99, 800'000},
        // An asking price above the bid is not met: the premium price stands.
        {1'000'000, true, 2'000'000, 0, 1'250'000},
        // A listed player asked nothing is bid his value, not nothing.
        {1'000'000, true, 0, 50, 1'000'000},
        // At the bounds of a stored amount the bid is far beyond an int32, and whole.
        {1'000'000'000'000, false, 0, 99, 1'600'000'000'000},
        {1'000'000'000'000, true, 1'000'000'000'000, 0, 800'000'000'000},
        {3'000'000'000, false, 0, 0, 3'750'000'000},
        {2'000'000'000, true, 2'000'000'000, 99, 1'600'000'000},
    };
    for (const Case& c : cases)
        EXPECT_EQ(OfferPriceFor(c.value, c.on_sale, c.asking, c.r), c.price)
            << c.value << " " << c.on_sale << " " << c.asking << " r=" << c.r;
}

// A bid taken is paid whole to the seller, however far beyond an int32 it is; the player's value
// follows the price up to the bound of a stored amount.
TEST(OfferPrice, ABidTakenIsPaidWholeAtTheBoundsOfAStoredAmount) {
    test::EconomyWorld w;
    GameData& data = w.data();
    const int league = w.AddLeague(3, 1, 20);
    const int club = data.league_configs[league].standings[0][0];
    const int bidder = data.league_configs[league].standings[0][1];
    w.MakeHumanClub(club);
    data.game_state.user_club = club;
    w.AddSquad(club, {2, 4, 4, 2, 3});
    const int player = data.PlayersOf(club).front();
    data.players[player].value = kCashLimit;
    const std::int64_t price = OfferPriceFor(MoneyToUnits(kCashLimit), false, 0, 99);
    data.teams[club].cash = -kCashLimit;
    const Money bidder_cash = data.teams[bidder].cash;
    AcceptPlayerOffer(data, player, bidder, price);
    EXPECT_EQ(data.players[player].team, bidder);
    EXPECT_EQ(data.teams[club].cash, -kCashLimit + MoneyFromUnits(price) + 4100);
    EXPECT_EQ(data.teams[bidder].cash, bidder_cash + 3200);
    EXPECT_EQ(data.players[player].value, kCashLimit);
}

// The offer and loan-request windows are put only while the deal stands: the user club's own
// player, wanted by another club, for a loan one it offers. Taken otherwise, nothing changes.
TEST(ClubOffers, ADealNoLongerStandingIsNotTaken) {
    struct Case {
        const char* what;
        bool loan;  // a loan request, else a bid
        std::function<void(GameData&, int player, int& club)> change;
    };
    const Case cases[] = {
        {"bid: he left the club", false, [](GameData& d, int p, int&) { d.SetPlayerTeam(p, -1); }},
        {"bid: on loan to the club", false,
         [](GameData& d, int p, int&) { d.players[p].loan_status = 2; }},
        {"bid: from the club itself", false,
         [](GameData& d, int, int& club) { club = d.game_state.user_club; }},
        {"loan: not offered for loan", true,
         [](GameData& d, int p, int&) { d.players[p].loan_status = 0; }},
        {"loan: on loan to the club", true,
         [](GameData& d, int p, int&) { d.players[p].loan_status = 2; }},
        {"loan: by no club", true, [](GameData&, int, int& club) { club = -1; }},
    };
    for (const Case& c : cases) {
        test::EconomyWorld w;
        GameData& data = w.data();
        const int league = w.AddLeague(3, 1, 20);
        const int user = data.league_configs[league].standings[0][0];
        int club = data.league_configs[league].standings[0][1];
        w.MakeHumanClub(user);
        data.game_state.user_club = user;
        w.AddSquad(user, {2, 4, 4, 2, 3});
        const int player = data.PlayersOf(user).front();
        data.players[player].loan_status = c.loan ? 1 : 0;
        c.change(data, player, club);
        const t_player before = data.players[player];
        const std::size_t loans = data.loans.size();
        EXPECT_FALSE(c.loan ? AcceptLoanRequest(data, player, club)
                            : AcceptPlayerOffer(data, player, club, 1'000))
            << c.what;
        EXPECT_EQ(data.players[player].team, before.team) << c.what;
        EXPECT_EQ(data.players[player].loan_status, before.loan_status) << c.what;
        EXPECT_EQ(data.loans.size(), loans) << c.what;
    }
}

}  // namespace
}  // namespace kv
