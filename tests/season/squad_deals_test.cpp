// Contracts, youth promotion and the purchase negotiation of a human club.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>

#include "core/field_readers.h"
#include "core/money_text.h"
#include "core/random.h"
#include "economy_world.h"
#include "season/contracts.h"
#include "season/player_economy.h"
#include "season/purchase_negotiation.h"
#include "season/retirement.h"
#include "season/squad_bounds.h"

namespace kv {
namespace {

using test::EconomyWorld;

struct Squad : EconomyWorld {
    int club, player;
    explicit Squad(int place = 3) {
        club = AddClub({.human = true, .cash_units = 3'000'000});
        AddSquad(club, {2, 2, 2, 3, 2});
        player = AddPlayer(club, {.position = posForward, .strength = 60});
        data().teams[club].table_position[ckNationalLeague] = place;
        Refresh(club);
    }
    t_player& p() { return data().players[player]; }
    std::int32_t wage() { return MoneyToWholeUnits(p().wage); }
};

// Each case pairs a league place and a contract length with the percentage the demand adds to the
// computed wage. For example, place 7 at 6 months expects the base less a tenth, so a base of
// 1,000 asks 900.
TEST(Contract, DemandByLeaguePlaceAndLength) {
    struct Case {
        int place, months, percent;
    };
    const Case cases[] = {{0, 6, 10},  {6, 12, 20}, {1, 24, 30},
                          {7, 6, -10}, {8, 12, -5}, {20, 24, 10}};
    for (const Case& c : cases) {
        Squad s(c.place);
        // Putting contract_end at today makes the contract expired, so the demand comes from
        // CalcPlayerWage alone and not from the 500 set on the next line.
        s.p().contract_end = s.today();  // expired: the current wage does not count
        s.p().wage = MoneyFromUnits(500);
        const std::int32_t base = CalcPlayerWage(s.data(), s.player);
        const std::int32_t demand = ContractDemand(s.data(), s.player, c.months);
        EXPECT_EQ(demand, base + std::lround(base * c.percent / 100.0))
            << c.place << " " << c.months;
        // Offering exactly the demand is enough; one less brings the counter-demand.
        EXPECT_EQ(AnswerContractOffer(demand, demand), ContractAnswer::kAccepted);
        EXPECT_EQ(AnswerContractOffer(demand - 1, demand), ContractAnswer::kCounterDemand);
    }
}

// With more than 30 days left and a wage above the computed demand, the ask becomes that wage plus
// a tenth of the computed demand. A computed 10,000 with a wage of 11,000 asks 12,000.
TEST(Contract, WellPaidPlayerWithTimeLeftAsksHisWagePlusATenth) {
    Squad s(8);
    // The first expiry gives the computed demand free of the wage, which is then set 1,000 above
    // it.
    s.p().contract_end = s.today();
    const std::int32_t computed = ContractDemand(s.data(), s.player, 12);
    s.p().wage = MoneyFromUnits(computed + 1'000);
    s.p().contract_end = s.today() + 31;
    EXPECT_EQ(ContractDemand(s.data(), s.player, 12),
              computed + 1'000 + std::lround(computed * 0.1));
    // The days-left test is strict: 31 days raises the ask and 30 days does not.
    s.p().contract_end = s.today() + 30;  // 30 days left: the computed demand stands
    EXPECT_EQ(ContractDemand(s.data(), s.player, 12), computed);
}

// The ceiling only bites for offers above 100,000. ContractCeiling(20,000) is 100,000, five times
// the demand, so 100,001 against a demand of 1,000 is refused. Against a demand of 20,001 the
// ceiling is 100,005, so the same offer is accepted.
TEST(Contract, CeilingAppliesOnlyAboveAHundredThousand) {
    EXPECT_EQ(AnswerContractOffer(100'000, 1'000), ContractAnswer::kAccepted);
    EXPECT_EQ(AnswerContractOffer(100'001, 1'000), ContractAnswer::kAboveCeiling);
    EXPECT_EQ(AnswerContractOffer(100'001, 20'001), ContractAnswer::kAccepted);
    EXPECT_EQ(ContractCeiling(20'000), 100'000);
}

// Raises of 30 and 31 percent from 10,000 (to 13,000 and 13,100) bracket the morale rule. Only the
// strictly larger rise adds a morale point and an inbox message. Either signing unlists the
// player, resets his asking price to his value, and sets a 24-month end about 731 days out.
TEST(Contract, SigningRaisesMoraleOnlyAboveThirtyPercentAndRecomputesTheWageBill) {
    for (auto [rise_percent, morale_up] : {std::pair{30, false}, std::pair{31, true}}) {
        Squad s;
        s.p().wage = MoneyFromUnits(10'000);
        s.p().morale = 2;
        s.p().on_sale = 1;
        s.p().asking_price = MoneyFromUnits(1);
        s.Refresh(s.club);
        const std::size_t news = s.data().inbox.size();
        SignNewContract(s.data(), s.player, 10'000 + rise_percent * 100, 24);
        EXPECT_EQ(s.p().morale, morale_up ? 3 : 2) << rise_percent;
        EXPECT_EQ(s.data().inbox.size(), news + (morale_up ? 1 : 0));
        EXPECT_EQ(s.wage(), 10'000 + rise_percent * 100);
        EXPECT_EQ(s.p().on_sale, 0);
        EXPECT_EQ(s.p().asking_price, s.p().value);
        EXPECT_NEAR(s.p().contract_end - s.today(), 731, 2);
        EXPECT_TRUE(test::WageBillsTrue(s.data()));
    }
    // Starting at morale 3, even tripling the wage leaves it at 3, so 3 is the top the signing
    // reaches.
    Squad s;
    s.p().morale = 3;
    SignNewContract(s.data(), s.player, s.wage() * 3, 6);
    EXPECT_EQ(s.p().morale, 3);  // capped
}

// The contract window is offered for the club's own players only, at a length of its list and a
// wage above 0: anything else signs nothing. A player on loan to the club keeps the loan's end
// as his contract's, which the load holds him to.
TEST(Contract, SigningWhatTheWindowNeverOffersChangesNothing) {
    // loan_status 2 is the on-loan-to-the-club state that the window refuses. Every other case
    // uses 0, the club's own player, so each refusal comes from the wage or the length alone.
    struct Case {
        const char* what;
        std::int32_t wage;
        int months;
        int loan_status;
    };
    const Case cases[] = {{"on loan to the club", 20'000, 12, 2},
                          {"a wage of 0", 0, 12, 0},
                          {"a wage below 0", -5, 12, 0},
                          {"a length not offered", 20'000, 18, 0},
                          {"no length", 20'000, 0, 0}};
    for (const Case& c : cases) {
        Squad s;
        s.p().loan_status = c.loan_status;
        // The whole player is copied so that contract_end and wage can be compared after each
        // refused call.
        const t_player before = s.p();
        EXPECT_EQ(ContractCommandAllowed(s.data(), s.player), c.loan_status != 2) << c.what;
        EXPECT_FALSE(SignNewContract(s.data(), s.player, c.wage, c.months)) << c.what;
        EXPECT_EQ(s.p().contract_end, before.contract_end) << c.what;
        EXPECT_EQ(s.p().wage, before.wage) << c.what;
    }
    // A fresh squad signing 20,000 for 12 months succeeds, so the refusals above came from the
    // case values and not the fixture.
    Squad s;
    EXPECT_TRUE(SignNewContract(s.data(), s.player, 20'000, 12));
}

// The window never offers past the player's ceiling (five times his demand, above 100 mil);
// the signing refuses it too, however the wage reached it, so no wage bill is carried past
// what the load takes.
TEST(Contract, SigningKeepsTheWindowsCeiling) {
    // This builds the same two-part bound that the ceiling test shows: the larger of 100,000 and
    // five times the 12-month demand.
    Squad s;
    const std::int32_t demand = ContractDemand(s.data(), s.player, 12);
    const std::int32_t ceiling = std::max<std::int32_t>(100'000, ContractCeiling(demand));
    const t_player before = s.p();
    // The largest int32_t is tried beside ceiling + 1, and both must leave the wage and the
    // contract end untouched.
    for (const std::int32_t wage : {ceiling + 1, std::numeric_limits<std::int32_t>::max()}) {
        EXPECT_FALSE(SignNewContract(s.data(), s.player, wage, 12)) << wage;
        EXPECT_EQ(s.p().wage, before.wage) << wage;
        EXPECT_EQ(s.p().contract_end, before.contract_end) << wage;
    }
    // The ceiling itself signs, so the bound is inclusive.
    EXPECT_TRUE(SignNewContract(s.data(), s.player, ceiling, 12));
    EXPECT_EQ(s.wage(), ceiling);
}

// A club's wages add up to a bill the load holds to kMaxWageBill: the signing and the purchase
// that would carry it past refuse, and at the bound itself they sign.
TEST(WageBill, TheSigningAndThePurchaseStopAtTheBillsCeiling) {
    // One bound is tested two ways: re-signing the squad's forward, and buying a forward from a
    // division-1 seller.
    for (const bool purchase : {false, true}) {
        SCOPED_TRACE(purchase ? "purchase" : "signing");
        Squad s;
        // The seller also gets kMinLeagueSquad midfielders, so losing the forward leaves it at its
        // floor, and that floor never causes the refusal.
        const int seller = s.AddClub({.division = 1});
        const int bought = s.AddPlayer(seller, {.position = posForward});
        for (int k = 0; k < kMinLeagueSquad; ++k) s.AddPlayer(seller, {.position = posMidfielder});
        s.Refresh(seller);
        const std::int32_t wage = 50'000;
        // raise is how much the bill grows: the whole 50,000 for a bought player, or only the gap
        // over the forward's current wage for a re-signing.
        const std::int32_t raise = purchase ? wage : wage - s.wage();
        // The bill full but for `room` units, carried by one well-paid teammate.
        const auto fill = [&](std::int64_t room) {
            const int rich = s.data().PlayersOf(s.club).front();
            const std::int64_t others = s.data().finances[s.club].wage_bill -
                                        MoneyToWholeUnits(s.data().players[rich].wage);
            s.data().players[rich].wage = MoneyFromUnits(kMaxWageBill - room - others);
            CalcWageBill(s.data(), s.club);
            ASSERT_EQ(s.data().finances[s.club].wage_bill, kMaxWageBill - room);
        };
        const auto take = [&] {
            return purchase ? CompletePurchase(s.data(), bought, s.club, 1, wage, false, 0)
                            : SignNewContract(s.data(), s.player, wage, 12);
        };
        // With room one short of raise, the deal would end one unit past kMaxWageBill. It must be
        // refused, leaving team, wage and bill as they were, with the bill still at kMaxWageBill -
        // raise + 1.
        fill(raise - 1);
        const t_player before = s.data().players[purchase ? bought : s.player];
        EXPECT_FALSE(take());
        EXPECT_EQ(s.data().players[purchase ? bought : s.player].team, before.team);
        EXPECT_EQ(s.data().players[purchase ? bought : s.player].wage, before.wage);
        EXPECT_EQ(s.data().finances[s.club].wage_bill, kMaxWageBill - raise + 1);
        // With room equal to raise the deal fits, and the bill lands on kMaxWageBill itself.
        fill(raise);
        EXPECT_TRUE(take());
        EXPECT_EQ(s.data().finances[s.club].wage_bill, kMaxWageBill);
    }
}

// A player of 33 retires. His successor gets an index above his, keeps both characteristics, takes
// the given position, and joins the same club aged 17 to 20. The squad size does not change.
TEST(YouthPromotion, SuccessorFillsTheRetiredPlayersPlace) {
    Squad s;
    s.p().age = 33;
    const int size = s.data().teams[s.club].squad_size;
    const int retired = s.player;
    const std::int32_t c1 = s.p().characteristic1, c2 = s.p().characteristic2;
    const int youth = PromoteYouth(s.data(), retired, s.p().name.str(), posForward);
    ASSERT_GT(youth, retired);
    const t_player& y = s.data().players[youth];
    EXPECT_EQ(y.team, s.club);
    EXPECT_EQ(s.data().players[retired].team, -1);
    EXPECT_EQ(s.data().teams[s.club].squad_size, size);
    EXPECT_EQ(y.position, posForward);
    EXPECT_EQ(y.characteristic1, c1);
    EXPECT_EQ(y.characteristic2, c2);
    EXPECT_GE(y.age, 17);
    EXPECT_LE(y.age, 20);
    EXPECT_TRUE(test::WageBillsTrue(s.data()));

    // Setting the youth to 32 lets him retire in turn, chaining a second promotion.
    s.data().players[youth].age = 32;
    // The test expects the long name passed in to be cut to its first 20 characters.
    const int keeper = PromoteYouth(s.data(), youth, "Um nome bem comprido demais", posGoalkeeper);
    EXPECT_EQ(s.data().players[keeper].position, posGoalkeeper);
    EXPECT_EQ(s.data().players[keeper].name.str(), "Um nome bem comprido");
    EXPECT_EQ(s.data().teams[s.club].squad_size, size);

    s.data().players[keeper].age = 32;
    // An empty name makes the promotion return -1, and the player stays with the club.
    EXPECT_EQ(PromoteYouth(s.data(), keeper, "", posGoalkeeper), -1);
    EXPECT_EQ(s.data().players[keeper].team, s.club);
}

// The retirement command is offered for a player of 32 or more of the club's own; the promotion
// itself refuses the others, leaving the squad as it was.
TEST(YouthPromotion, OnlyAPlayerTheCommandOffersRetires) {
    // Ages 31 and 32 bracket the age rule. loan_status 1 (offered for loan) still retires, while 2
    // (on loan to the club) does not, even at 35.
    struct Case {
        const char* what;
        int age, loan_status;
        bool retires;
    };
    const Case cases[] = {{"31", 31, 0, false},
                          {"32", 32, 0, true},
                          {"32, offered for loan", 32, 1, true},
                          {"35, on loan to the club", 35, 2, false}};
    for (const Case& c : cases) {
        Squad s;
        s.p().age = c.age;
        s.p().loan_status = c.loan_status;
        // The player count grows by one only when a youth is created, so a refused promotion adds
        // no record.
        const std::size_t players = s.data().players.size();
        EXPECT_EQ(RetireCommandAllowed(s.data(), s.player), c.retires) << c.what;
        EXPECT_EQ(PromoteYouth(s.data(), s.player, "Caio", posForward) >= 0, c.retires) << c.what;
        EXPECT_EQ(s.data().players.size(), players + (c.retires ? 1 : 0)) << c.what;
        EXPECT_EQ(s.p().team, c.retires ? -1 : s.club) << c.what;
    }
}

// A human user club in one division buying from computer clubs.
struct Market : EconomyWorld {
    // The user club is human, holds 20,000,000 and has an eleven-player side. The seller is a
    // level-15 first-division club that starts with no players. format sets the league format,
    // kDivisionsOf20 unless given.
    int user, seller;
    explicit Market(int user_division = 1, int format = kDivisionsOf20) {
        data().game_state.league_format = format;
        user = AddClub({.division = user_division, .human = true, .cash_units = 20'000'000});
        seller = AddClub({.level = 15, .division = 1});
        AddSquad(user, {2, 2, 2, 3, 2});
    }
    // Adds count players of one position and strength to the seller and returns the first index,
    // or -1 when count is 0. Refresh runs once after all of them are added.
    int Add(int position, int count, int strength = 50) {
        int first = -1;
        for (int k = 0; k < count; ++k) {
            const int p = AddPlayer(seller, {.position = position, .strength = strength});
            if (first < 0) first = p;
        }
        Refresh(seller);
        return first;
    }
    // A league club sells nobody below its 11 players: a seller of a full side, of a position
    // other than the one the test buys, beside the players it looks at.
    void Stock(int bought_position) {
        // Filler players take a position other than the bought one (full back if a midfielder is
        // bought, midfielder otherwise), so the count of the bought position never changes.
        const int position = bought_position == posMidfielder ? posFullBack : posMidfielder;
        for (int k = 0; k < kMinLeagueSquad; ++k) AddPlayer(seller, {.position = position});
        Refresh(seller);
    }
    std::int32_t value(int p) { return MoneyToWholeUnits(data().players[p].value); }
    // The offer is the value times multiple, rounded up with ceil, so a fractional product still
    // reaches the amount the rule asks.
    OfferDecision Offer(int p, double multiple) {
        return DecideOfferForComputerPlayer(
            data(), p, user, static_cast<std::int32_t>(std::ceil(value(p) * multiple)));
    }
};

TEST(Negotiation, ComputerClubWantsAMultipleByHowManyOfThePositionItKeeps) {
    struct Case {
        int position, count;
        double multiple;
    };
    const Case cases[] = {{posGoalkeeper, 1, 2.5}, {posGoalkeeper, 2, 2.0}, {posMidfielder, 3, 1.2},
                          {posMidfielder, 4, 2.0}, {posForward, 5, 1.3},    {posFullBack, 7, 1.2}};
    for (const Case& c : cases) {
        Market m;
        const int p = m.Add(c.position, c.count);
        EXPECT_TRUE(m.Offer(p, c.multiple).accepted) << c.position << " x" << c.count;
        const OfferDecision low = m.Offer(p, c.multiple - 0.05);
        EXPECT_FALSE(low.accepted);
        EXPECT_EQ(low.message, "Sua proposta não foi aceita");
    }
}

// A listed player is accepted at exactly his value, with no replacement flagged.
TEST(Negotiation, ListedPlayerGoesForHisValue) {
    Market m;
    const int p = m.Add(posForward, 1);
    m.data().players[p].on_sale = 1;
    const OfferDecision d = m.Offer(p, 1.0);
    EXPECT_TRUE(d.accepted);
    EXPECT_FALSE(d.replacement_needed);
}

// Selling the seller's only keeper flags a goalkeeper replacement. A second club with three
// keepers gives the replacement purchase someone to buy. The buyer pays exactly the rounded-up
// fee, and the seller ends with one keeper again.
TEST(Negotiation, LastGoalkeeperIsSoldWithAReplacementBought) {
    Market m;
    const int keeper = m.Add(posGoalkeeper, 1, 40);
    m.Stock(posGoalkeeper);
    const int other = m.AddClub({.level = 15});
    m.AddSquad(other, {3, 2, 2, 3, 2}, 40);
    const OfferDecision d = m.Offer(keeper, 2.5);
    ASSERT_TRUE(d.accepted);
    EXPECT_TRUE(d.replacement_needed);
    EXPECT_EQ(d.replacement_position, posGoalkeeper);
    const std::int32_t fee = static_cast<std::int32_t>(std::ceil(m.value(keeper) * 2.5));
    const Money cash = m.data().teams[m.user].cash;
    ASSERT_TRUE(CompletePurchase(m.data(), keeper, m.user, fee, -1, d.replacement_needed,
                                 d.replacement_position));
    EXPECT_EQ(m.data().players[keeper].team, m.user);
    EXPECT_EQ(cash - m.data().teams[m.user].cash, MoneyFromUnits(fee));
    m.Refresh(m.seller);
    EXPECT_EQ(m.data().teams[m.seller].position_counts[posGoalkeeper], 1);  // the replacement
    EXPECT_TRUE(test::WageBillsTrue(m.data()));
}

TEST(Negotiation, PlayerOfAHigherDivisionRefusesOrAsksARise) {
    {  // divisions of 20: a first-division player of a level-22 club refuses
        Market m(2);
        m.data().teams[m.seller].level = 22;
        const int p = m.Add(posForward, 5);
        const OfferDecision d = m.Offer(p, 1.3);
        EXPECT_FALSE(d.accepted);
        EXPECT_FALSE(d.salary_demand);
        EXPECT_EQ(d.message, m.data().players[p].name.str() +
                                 " não demonstrou interesse em jogar no seu modesto time.");
    }
    {  // divisions of 10: a strong first-division player asks +400 % from a second-division club
        // Format 1 replaces kDivisionsOf20. A strength-60 first-division forward then asks for a
        // salary rise by a factor of 4.0 instead of refusing, and the offer is not yet accepted.
        Market m(2, 1);
        const int p = m.Add(posForward, 5, 60);
        const OfferDecision d = m.Offer(p, 1.3);
        EXPECT_FALSE(d.accepted);
        EXPECT_TRUE(d.salary_demand);
        EXPECT_FLOAT_EQ(d.salary_demand_factor, 4.0f);
    }
}

TEST(Negotiation, SalaryDemandAcceptedMovesThePlayerAtTheNewWage) {
    // The factor is the fraction added to the wage: 10,000 at 0.5 becomes 15,000, shown in the
    // text as 50% with the new wage digit-grouped.
    EXPECT_EQ(RaisedWage(10'000, 0.5f), 15'000);
    EXPECT_EQ(SalaryDemandText("Zé", 0.5f, 15'000),
              "Para jogar no seu clube Zé quer um aumento de salário de 50%, passando seu "
              "salário para $" +
                  FormatDigitGroups(15'000) + ". Deseja aceitar?");
    Market m;
    const int p = m.Add(posForward, 5);
    m.Stock(posForward);
    const std::int32_t wage = RaisedWage(MoneyToWholeUnits(m.data().players[p].wage), 3.0f);
    // The raised wage is passed to CompletePurchase in place of -1, so the player moves at the new
    // wage, and the bills must still add up.
    ASSERT_TRUE(CompletePurchase(m.data(), p, m.user, 100'000, wage, false, 0));
    EXPECT_EQ(MoneyToWholeUnits(m.data().players[p].wage), wage);
    EXPECT_TRUE(test::WageBillsTrue(m.data()));
}

// The team view offers no purchase of a player of the buyer's own, of one on loan to his club,
// or to a squad of 28; the purchase itself refuses them, however the deal was reached. The
// seller has a full side besides, so each case is refused for its own reason, not the seller's
// floor.
TEST(Negotiation, PurchaseTheTeamViewWouldNotOfferChangesNothing) {
    struct Case {
        const char* what;
        // set_up returns the player to buy, since one case swaps in the buyer's own player instead
        // of the one added.
        std::function<int(Market&, int)> set_up;  // the player bought
    };
    const Case cases[] = {
        {"a squad of 28",
         [](Market& m, int p) {
             // This tops the user club up to kMaxHumanSquad, the size at which the purchase must
             // refuse.
             for (int k = m.data().teams[m.user].squad_size; k < kMaxHumanSquad; ++k)
                 m.AddPlayer(m.user);
             m.Refresh(m.user);
             return p;
         }},
        {"on loan to the seller",
         [](Market& m, int p) {
             m.data().players[p].loan_status = 2;
             return p;
         }},
        {"the buyer's own player", [](Market&, int) { return 1; }},
        {"a player of no club",
         [](Market& m, int p) {
             m.data().SetPlayerTeam(p, -1);
             return p;
         }},
    };
    for (const Case& c : cases) {
        Market m;
        const int bought = m.Add(posForward, 5);
        m.Stock(posForward);
        const int p = c.set_up(m, bought);
        // The team and the cash are recorded so each refusal can be shown to move neither the
        // player nor the money.
        const int team = m.data().players[p].team;
        const Money cash = m.data().teams[m.user].cash;
        EXPECT_FALSE(CanTakePlayer(m.data(), p, m.user)) << c.what;
        EXPECT_FALSE(TeamViewActionsFor(m.data(), p, m.user).offer) << c.what;
        EXPECT_FALSE(CompletePurchase(m.data(), p, m.user, 1'000, -1, false, 0)) << c.what;
        EXPECT_EQ(m.data().players[p].team, team) << c.what;
        EXPECT_EQ(m.data().teams[m.user].cash, cash) << c.what;
    }
    // One seat short of 28 still buys.
    Market m;
    const int p = m.Add(posForward, 5);
    m.Stock(posForward);
    for (int k = m.data().teams[m.user].squad_size; k < kMaxHumanSquad - 1; ++k)
        m.AddPlayer(m.user);
    m.Refresh(m.user);
    EXPECT_TRUE(CompletePurchase(m.data(), p, m.user, 1'000, -1, false, 0));
    EXPECT_EQ(m.data().teams[m.user].squad_size, kMaxHumanSquad);
}

// A purchase always carries a contract: a wage of 0 is refused (a negative one keeps his own).
TEST(Negotiation, PurchaseAtAWageOfNothingChangesNothing) {
    Market m;
    // Twelve forwards keep the seller above its floor without calling Stock.
    const int p = m.Add(posForward, 12);
    const Money cash = m.data().teams[m.user].cash;
    EXPECT_FALSE(CompletePurchase(m.data(), p, m.user, 1'000, 0, false, 0));
    EXPECT_EQ(m.data().players[p].team, m.seller);
    EXPECT_EQ(m.data().teams[m.user].cash, cash);
    // A wage of 1 is enough, and it is stored as given.
    EXPECT_TRUE(CompletePurchase(m.data(), p, m.user, 1'000, 1, false, 0));
    EXPECT_EQ(MoneyToWholeUnits(m.data().players[p].wage), 1);
}

// Cash of 1,000 against a fee of 1,001 is one unit short. The refusal leaves both the player and
// the cash untouched.
TEST(Negotiation, PurchaseTheBuyerCannotPayChangesNothing) {
    Market m;
    const int p = m.Add(posForward, 5);
    m.data().teams[m.user].cash = MoneyFromUnits(1'000);
    EXPECT_FALSE(CompletePurchase(m.data(), p, m.user, 1'001, -1, false, 0));
    EXPECT_EQ(m.data().players[p].team, m.seller);
    EXPECT_EQ(m.data().teams[m.user].cash, MoneyFromUnits(1'000));
}

TEST(TeamView, LoanAcceptedByDivisionsAndLevel) {
    struct Case {
        int format, seller_division, seller_level, user_division;
        bool accepts;
    };
    // With divisions of 20, a first-division seller of level 21 refuses a second-division user,
    // and level 20 lends. Under format 1 the same pair's cut is at level 19. A third-division user
    // may borrow from level 20, but a fourth-division one not even from level 10.
    const Case cases[] = {
        {kDivisionsOf20, 1, 21, 2, false},
        {kDivisionsOf20, 1, 20, 2, true},
        {1, 1, 20, 2, false},
        {1, 1, 19, 2, true},
        {1, 1, 20, 3, true},
        {1, 1, 10, 4, false},
        {1, 2, 18, 4, true},
        {1, 2, 19, 4, false},
        {1, 2, 25, 1, true},
    };
    for (const Case& c : cases) {
        Market m(c.user_division, c.format);
        m.data().teams[m.seller].division = c.seller_division;
        m.data().teams[m.seller].level = c.seller_level;
        const int p = m.Add(posForward, 1);
        EXPECT_EQ(AcceptsLoan(m.data(), p, m.user), c.accepts)
            << c.format << " " << c.seller_division << " " << c.seller_level << " "
            << c.user_division;
    }
}

TEST(TeamView, ActionsFollowTheSquadLimitCashAndLoans) {
    Market m;
    const int p = m.Add(posForward, 3);
    m.Stock(posForward);
    t_player& player = m.data().players[p];
    player.on_sale = 1;
    // An asking price one unit over the cash blocks buy but not offer. Equal to the cash, with
    // loan_status 1, allows buy, offer and loan.
    player.asking_price = m.data().teams[m.user].cash + 1;
    TeamViewActions a = TeamViewActionsFor(m.data(), p, m.user);
    EXPECT_FALSE(a.buy);  // more than the cash
    EXPECT_TRUE(a.offer);
    player.asking_price = m.data().teams[m.user].cash;
    player.loan_status = 1;
    a = TeamViewActionsFor(m.data(), p, m.user);
    EXPECT_TRUE(a.buy && a.offer && a.loan);

    player.loan_status = 2;  // on loan here: nothing
    a = TeamViewActionsFor(m.data(), p, m.user);
    EXPECT_FALSE(a.buy || a.offer || a.loan);
    player.loan_status = 1;
    // A full human squad turns off every action, as does looking at the user's own player.
    m.data().teams[m.user].squad_size = kMaxHumanSquad;
    a = TeamViewActionsFor(m.data(), p, m.user);
    EXPECT_FALSE(a.buy || a.offer || a.loan);
    const int own = 1;  // the user club's first player
    a = TeamViewActionsFor(m.data(), own, m.user);
    EXPECT_FALSE(a.buy || a.offer || a.loan);
    // A seller down to a league club's 11 lets nobody go, by purchase, offer or loan.
    m.data().teams[m.user].squad_size = kMaxHumanSquad - 1;
    EXPECT_TRUE(TeamViewActionsFor(m.data(), p, m.user).offer);
    m.data().teams[m.seller].squad_size = kMinLeagueSquad;
    a = TeamViewActionsFor(m.data(), p, m.user);
    EXPECT_FALSE(a.buy || a.offer || a.loan);
    EXPECT_FALSE(TeamViewCardAllowsPurchase(m.data(), p, m.user));
}

// The card's rule is stricter than the actions. It refuses the seller's only keeper, an unlisted
// player, a value above the cash, a buyer squad of 25 and a seller with 10 available.
TEST(TeamView, TurningTheCardAppliesTheStricterPurchaseRule) {
    Market m;
    const int keeper = m.Add(posGoalkeeper, 1);
    const int p = m.Add(posForward, 12);
    GameData& d = m.data();
    d.players[keeper].on_sale = d.players[p].on_sale = 1;
    // This holds that the seller starts with 11 or more available, so setting 10 is a real drop to
    // below the card's bound.
    ASSERT_GE(d.teams[m.seller].available_players, 11);
    EXPECT_TRUE(TeamViewCardAllowsPurchase(d, p, m.user));
    EXPECT_FALSE(TeamViewCardAllowsPurchase(d, keeper, m.user)) << "the seller's only keeper";
    EXPECT_FALSE(TeamViewCardAllowsPurchase(d, 1, m.user)) << "the user's own player";
    struct Case {
        const char* what;
        std::function<void(GameData&)> change;
    };
    const Case cases[] = {
        {"value above the cash",
         [&](GameData& g) { g.players[p].value = g.teams[m.user].cash + 1; }},
        {"a squad of 25", [&](GameData& g) { g.teams[m.user].squad_size = 25; }},
        {"10 available at the seller",
         [&](GameData& g) { g.teams[m.seller].available_players = 10; }},
        {"not listed", [&](GameData& g) { g.players[p].on_sale = 0; }},
    };
    for (const Case& c : cases) {
        // The whole GameData is copied and restored around each change, so every case starts from
        // the state the card accepts.
        const GameData before = d;
        c.change(d);
        EXPECT_FALSE(TeamViewCardAllowsPurchase(d, p, m.user)) << c.what;
        d = before;
    }
}

// Listing is refused if it would leave fewer than 11 unlisted. With 12 players one listing leaves
// 11 and a second would leave 10. Re-pricing the listed player keeps the unlisted count, so it
// passes.
TEST(Sale, ListingNeverLeavesFewerUnlistedPlayersThanASale) {
    Market m;  // the user club holds 11 players
    const int extra = m.AddPlayer(m.user);
    m.Refresh(m.user);
    EXPECT_TRUE(CanListForSale(m.data(), extra));  // 12: 11 stay unlisted
    m.data().players[extra].on_sale = 1;
    EXPECT_FALSE(CanListForSale(m.data(), 1));     // a second listing would leave 10
    EXPECT_TRUE(CanListForSale(m.data(), extra));  // re-pricing the listed one is fine
}

// The sale window asks a price above 0 and is not offered for a player on loan to the club.
TEST(Sale, ListingRefusesAPlayerOnLoanHereAndAPriceOfNothing) {
    // Two extra players make 13, so the unlisted floor plays no part here. Prices of 0 and -1,000
    // are refused, as is a player on loan to the club. A price of 50,000 is then stored as given.
    Market m;
    const int extra = m.AddPlayer(m.user);
    m.AddPlayer(m.user);
    m.Refresh(m.user);
    EXPECT_FALSE(ListForSale(m.data(), extra, 0));
    EXPECT_FALSE(ListForSale(m.data(), extra, -1'000));
    m.data().players[extra].loan_status = 2;
    EXPECT_FALSE(CanListForSale(m.data(), extra));
    EXPECT_FALSE(ListForSale(m.data(), extra, 50'000));
    EXPECT_EQ(m.data().players[extra].on_sale, 0);
    m.data().players[extra].loan_status = 0;
    EXPECT_TRUE(ListForSale(m.data(), extra, 50'000));
    EXPECT_EQ(MoneyToWholeUnits(m.data().players[extra].asking_price), 50'000);
}

}  // namespace
}  // namespace kv
