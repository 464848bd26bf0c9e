#include "game/market_decisions.h"

#include <algorithm>
#include <array>
#include <string_view>
#include <vector>

#include "core/field_readers.h"
#include "core/game_data.h"
#include "core/money.h"
#include "core/money_text.h"
#include "game/club_offers.h"
#include "game/decision_source.h"
#include "game/edge_coaches.h"
#include "match/lineup_strength.h"
#include "season/auction.h"
#include "season/contracts.h"
#include "season/human_involvement.h"
#include "season/loans.h"
#include "season/player_economy.h"
#include "season/player_search.h"
#include "season/purchase_negotiation.h"
#include "season/retirement.h"
#include "season/transfers.h"

namespace kv {
namespace {

// The ordinary coach keeps his squad well inside the limits the windows hold him to (11 to
// sell, 28 to buy); the coaches at the edges (game/edge_coaches.h) go to them.
constexpr int kSellAbove = 20;
constexpr int kBuyBelow = 25;
// One player costs at most this part of the club's cash (a third): the wages are paid from it
// too.
constexpr int kCashShareSpent = 3;

std::vector<int> SquadList(const GameData& data, int club) {
    const auto squad = data.PlayersOf(club);
    return {squad.begin(), squad.end()};
}

template <typename Keep>
std::vector<int> Chosen(const std::vector<int>& players, Keep keep) {
    std::vector<int> kept;
    for (const int p : players)
        if (keep(p)) kept.push_back(p);
    return kept;
}

int Pick(const std::vector<int>& players, DecisionSource& source) {
    return players.empty()
               ? -1
               : players[static_cast<std::size_t>(source.Below(static_cast<int>(players.size())))];
}

std::int64_t CashUnits(const GameData& data, int club) {
    return MoneyToUnits(data.teams[club].cash);
}

std::int32_t ThousandsOf(std::int64_t units) {
    return static_cast<std::int32_t>(
        std::clamp<std::int64_t>((units + 999) / 1000, 1, kMaxTypedThousands));
}

// The purchase once the selling side has agreed or its player asked a rise: the outcome
// window's "Aceitar" with the raised wage, or the purchase at once.
std::string CompleteDeal(GameData& data, int player, std::int32_t fee, const OfferDecision& deal,
                         bool accept_demand) {
    const int user = data.game_state.user_club;
    if (deal.salary_demand) {
        if (!accept_demand) return "salary demand refused";
        const std::int32_t wage =
            RaisedWage(MoneyToWholeUnits(data.players[player].wage), deal.salary_demand_factor);
        return CompletePurchase(data, player, user, fee, wage, deal.replacement_needed,
                                deal.replacement_position)
                   ? "purchase with a raise"
                   : "purchase not paid";
    }
    return CompletePurchase(data, player, user, fee, -1, deal.replacement_needed,
                            deal.replacement_position)
               ? "purchase"
               : "purchase not paid";
}

// The players of the clubs of the coach's own country (or of every country) the player search
// finds, as the search window shows them before a double click opens the team view of one's
// club.
std::vector<int> Found(const GameData& data, PlayerSearchCriteria criteria, bool every_country) {
    const int user = data.game_state.user_club;
    criteria.strength = kAnyChoice;
    criteria.league_country = every_country ? kAnyChoice : data.teams[user].country;
    std::vector<int> found = SearchPlayers(data, criteria);
    std::erase_if(found, [&](int p) { return data.players[p].team == user; });
    return found;
}

// `keepers` false leaves the goalkeepers' contracts to run out.
void DecideContract(GameData& data, int user, DecisionSource& source, bool keepers) {
    const TDateTime today = TodayDate(data);
    const std::vector<int> squad = Chosen(SquadList(data, user), [&](int p) {
        return data.players[p].loan_status != 2 && (keepers || data.players[p].position != 0);
    });
    // A contract running out is the one a coach looks at first.
    std::vector<int> ending =
        Chosen(squad, [&](int p) { return data.players[p].contract_end < today + 60; });
    const int player = Pick(ending.empty() || source.Chance(20) ? squad : ending, source);
    if (player < 0) return;
    const int months = kContractLengths[source.Below(3)];
    const std::int32_t demand = ContractDemand(data, player, months);
    std::int64_t offer = demand;
    const int kind = source.Below(100);
    if (kind < 30)
        offer = demand - 1 - source.Below(std::max(demand / 4, 1));
    else if (kind < 40)
        offer = demand + source.Below(std::max(demand * 2 / 5, 1)) + 1;
    else if (kind < 45)
        offer = std::max<std::int64_t>(ContractCeiling(demand), 100'000) + 1;
    offer = std::clamp<std::int64_t>(offer, 1, kMaxTypedWage);
    source.Count(
        RenewContract(data, player, months, static_cast<std::int32_t>(offer), source.Chance(60)));
}

void DecideSaleList(GameData& data, int user, DecisionSource& source) {
    const std::vector<int> squad = SquadList(data, user);
    // Off the list: the panel's "Retirar da lista de venda", for a player listed earlier.
    for (const int p : squad)
        if (data.players[p].on_sale && source.Chance(40)) {
            TakeOffSaleList(data, p);
            source.Count("taken off the sale list");
        }
    if (data.teams[user].squad_size <= kSellAbove || !source.Chance(12)) return;
    const int player =
        Pick(Chosen(squad, [&](int p) { return SaleButtonAllowed(data, p); }), source);
    if (player < 0) return;
    // Asking from a little under his value to half as much again; now and then at auction.
    const std::int64_t value = MoneyToWholeUnits(data.players[player].value);
    const std::int64_t asking = value * (90 + source.Below(61)) / 100;
    const bool auction = source.Chance(35);
    source.Count(
        SellFromSquad(data, player, auction, ThousandsOf(auction ? value / 2 : asking), &source));
}

void DecideLoansOut(GameData& data, int user, DecisionSource& source) {
    const std::vector<int> squad = SquadList(data, user);
    for (const int p : squad)
        if (data.players[p].loan_status == 1 && source.Chance(25) && WithdrawLoanOffer(data, p))
            source.Count("loan offer withdrawn");
    if (data.teams[user].squad_size <= kSellAbove || !source.Chance(10)) return;
    const int player =
        Pick(Chosen(squad, [&](int p) { return data.players[p].loan_status == 0; }), source);
    if (player >= 0 && OfferForLoan(data, player)) source.Count("offered for loan");
}

void DecideLoansIn(GameData& data, int user, DecisionSource& source) {
    const std::vector<int> borrowed =
        Chosen(SquadList(data, user), [&](int p) { return data.players[p].loan_status == 2; });
    for (const int p : borrowed) {
        const int kind = source.Below(100);
        if (kind < 6) {
            source.Count(CancelLoan(data, p) ? "loan cancelled" : "loan not cancelled");
        } else if (kind < 14 && CanBuyLoanedPlayer(data, p) &&
                   LoanedPlayerPrice(data, p) * kCashShareSpent <= CashUnits(data, user) &&
                   BuyLoanedPlayer(data, p)) {
            source.Count("loaned player bought");
        }
    }
}

void DecideRetirement(GameData& data, int user, DecisionSource& source) {
    if (!source.Chance(12)) return;
    const int player =
        Pick(Chosen(SquadList(data, user), [&](int p) { return RetireCommandAllowed(data, p); }),
             source);
    if (player < 0) return;
    // What a coach types for the youth he promotes: the retiree's own name (the window's
    // default), an ordinary name, or the edge cases of a typed one: accents, the 30 letters the
    // box takes (the record keeps 20), blanks around the name. Blanks alone are no name and are
    // not drawn.
    static constexpr std::array<std::string_view, 13> kNames = {
        "Carlos Henrique",      "Rafael Souza",       "Diego Lima", "João Conceição",
        "Sérgio Araújo",        "Ênio Gonçalves Jr.", "Zé Müller",  "Francisco Sebastião Magalhães",
        "Abcdefghij Klmnopqrs", "  Caio Júnior ",     " Léo",       "Ítalo Ñañez ",
        "Đorđe Čolić",  // letters the game's names cannot hold
    };
    std::string name = data.players[player].name.str();
    if (!source.Chance(30)) name = kNames[static_cast<std::size_t>(source.Below(kNames.size()))];
    const int own = std::clamp(data.players[player].position, 0, 4);
    const int position = source.Chance(70) ? own : source.Below(5);
    if (PromoteYouth(data, player, name, position) >= 0) source.Count("retired");
}

void DecidePurchases(GameData& data, int user, DecisionSource& source) {
    if (data.teams[user].squad_size >= kBuyBelow) return;
    const std::int64_t budget = CashUnits(data, user) / kCashShareSpent;
    if (budget <= 0) return;
    const int kind = source.Below(100);
    if (kind < 12) {
        PlayerSearchCriteria listed;
        listed.on_sale = true;
        const int player =
            Pick(Chosen(Found(data, listed, source.Chance(40)),
                        [&](int p) {
                            return TeamViewActionsFor(data, p, user).buy &&
                                   MoneyToUnits(data.players[p].asking_price) <= budget;
                        }),
                 source);
        if (player >= 0) source.Count(BuyListedPlayer(data, player, source.Chance(50)));
    } else if (kind < 40) {
        // The offer as a share of the player's value, from below it to past what a club asks
        // for its last player of a position.
        static constexpr std::array<int, 7> kPercent = {60, 80, 100, 125, 160, 210, 260};
        const int percent = kPercent[static_cast<std::size_t>(source.Below(kPercent.size()))];
        PlayerSearchCriteria wanted;
        wanted.position = source.Below(5);
        // Now and then a star, whose club may think the coach's too modest for him.
        wanted.star = source.Chance(30);
        const int player =
            Pick(Chosen(Found(data, wanted, source.Chance(30)),
                        [&](int p) {
                            return TeamViewActionsFor(data, p, user).offer &&
                                   MoneyToUnits(data.players[p].value) * percent / 100 <= budget;
                        }),
                 source);
        if (player < 0) return;
        const std::int64_t offer = MoneyToUnits(data.players[player].value) * percent / 100;
        source.Count(ProposePurchase(data, player, ThousandsOf(offer), source.Chance(50),
                                     source.Chance(40)));
    } else if (kind < 50) {
        PlayerSearchCriteria offered;
        offered.offered_for_loan = true;
        const int player =
            Pick(Chosen(Found(data, offered, false),
                        [&](int p) { return TeamViewActionsFor(data, p, user).loan; }),
                 source);
        if (player >= 0) source.Count(BorrowOfferedPlayer(data, player));
    }
}


// ---- the edges of what the windows allow (game/edge_coaches.h) ----

constexpr std::string_view kSquadFilled = "edge: squad filled to 28";
constexpr std::string_view kRivalBoughtFrom = "edge: rival club bought from";
constexpr std::string_view kTwoBorrowed = "edge: two borrowed";
constexpr std::string_view kTwoLent = "edge: two lent";
constexpr std::string_view kVeteransLent = "edge: veterans lent";
constexpr std::string_view kSoldDown = "edge: squad sold and lent down";
constexpr std::string_view kKeeperSold = "edge: out-of-contract keeper sold";
constexpr std::string_view kWidestWage = "edge: widest wage";

// A veteran, for the coach who lends his oldest players first.
constexpr int kVeteranAge = 34;
// The moves of one edge in a turn at most: enough to reach the edge from anywhere in a few
// turns, few enough that a run of refusals ends.
constexpr int kEdgeMovesPerTurn = 12;

bool Bought(const std::string& outcome) {
    return outcome == "purchase" || outcome == "purchase with a raise";
}

// The offer the coach types for a player he means to have: past what a club asks for its last
// player of a position, or all the cash when that is less. 0 when he cannot pay his value.
std::int32_t EdgeOffer(const GameData& data, int player, int user) {
    const std::int64_t value = MoneyToUnits(data.players[player].value);
    const std::int64_t cash = CashUnits(data, user);
    if (value > cash) return 0;
    return static_cast<std::int32_t>(
        std::clamp<std::int64_t>(std::min(value * 26 / 10, cash) / 1000, 1, kMaxTypedThousands));
}

// The computer club of the coach's division he buys from for a season, fixed like his
// temperament.
int EdgeRival(const GameData& data, int user, const DecisionSource& source) {
    std::vector<int> rivals;
    const int clubs = std::min<int>(data.game_state.league_club_count, data.teams.size());
    for (int c = 0; c < clubs; ++c)
        if (c != user && !IsHumanManaged(data, c) &&
            data.teams[c].division == data.teams[user].division)
            rivals.push_back(c);
    if (rivals.empty()) return -1;
    const auto key = static_cast<std::uint64_t>(data.game_state.season) * 1000 +
                     static_cast<std::uint64_t>(user) + 1;
    return rivals[static_cast<std::size_t>(source.Fixed(key, static_cast<int>(rivals.size())))];
}

// Offers for the players `among` whose team view offers "Fazer uma oferta", the cheapest first,
// until the negotiation turns one down or the window offers no more.
void BuyUntilRefused(GameData& data, int user, const std::vector<int>& among,
                     std::string_view edge, DecisionSource& source) {
    for (int move = 0; move < kEdgeMovesPerTurn; ++move) {
        std::vector<int> open =
            Chosen(among, [&](int p) { return TeamViewActionsFor(data, p, user).offer; });
        if (open.empty()) {
            CountEdgeReached(source, edge);
            return;
        }
        std::erase_if(open, [&](int p) { return EdgeOffer(data, p, user) == 0; });
        if (open.empty()) return;
        const int player = *std::min_element(open.begin(), open.end(), [&](int a, int b) {
            return data.players[a].value < data.players[b].value;
        });
        const std::string outcome =
            ProposePurchase(data, player, EdgeOffer(data, player, user), true, true);
        source.Count(outcome);
        CountEdgeMove(source, edge, Bought(outcome));
        if (!Bought(outcome)) return;
    }
}

// The main window's "Pôr para empréstimo" on the players `among`, first to last, while its
// menu offers it.
void LendWhileOffered(GameData& data, int user, const std::vector<int>& among,
                      std::string_view edge, DecisionSource& source) {
    for (const int p : among) {
        if (data.players[p].loan_status != 0 || data.players[p].team != user) continue;
        if (CountLoanedOut(data, user) + CountOfferedForLoan(data, user) >= 2) {
            CountEdgeReached(source, edge);
            return;
        }
        CountEdgeMove(source, edge, OfferForLoan(data, p));
    }
}

// The squad filled to the most the windows let a club hold: a rival's players first, then
// anyone's; two players borrowed and two offered for loan.
void FillSquad(GameData& data, int user, DecisionSource& source) {
    if (const int rival = EdgeRival(data, user, source); rival >= 0)
        BuyUntilRefused(data, user, SquadList(data, rival), kRivalBoughtFrom, source);
    BuyUntilRefused(data, user, Found(data, PlayerSearchCriteria{}, false), kSquadFilled, source);

    PlayerSearchCriteria offered;
    offered.offered_for_loan = true;
    for (const int p : Found(data, offered, false)) {
        if (!TeamViewActionsFor(data, p, user).loan) continue;
        const std::string outcome = BorrowOfferedPlayer(data, p);
        source.Count(outcome);
        CountEdgeMove(source, kTwoBorrowed, outcome == "loan taken");
        if (outcome == "loan over the limit") {
            CountEdgeReached(source, kTwoBorrowed);
            break;
        }
    }
    const std::vector<int> squad = SquadList(data, user);
    std::vector<int> lent;
    for (int pick = 0; pick < 3; ++pick) lent.push_back(Pick(squad, source));
    std::erase(lent, -1);
    LendWhileOffered(data, user, lent, kTwoLent, source);
}

// The squad sold and lent down to the least the windows allow: its veterans offered for loan,
// every outfield player the sale button lets go put up for sale until the sale is refused, and
// a keeper whose contract has run out sold last (the button lets him go below the squad's
// floor).
void ThinSquad(GameData& data, int user, DecisionSource& source) {
    std::vector<int> veterans = Chosen(
        SquadList(data, user), [&](int p) { return data.players[p].age >= kVeteranAge; });
    LendWhileOffered(data, user, veterans, kVeteransLent, source);

    for (int move = 0; move < kEdgeMovesPerTurn; ++move) {
        const int player = Pick(Chosen(SquadList(data, user),
                                       [&](int p) {
                                           return !data.players[p].on_sale &&
                                                  data.players[p].position != 0 &&
                                                  SaleButtonAllowed(data, p);
                                       }),
                                source);
        if (player < 0) {
            CountEdgeReached(source, kSoldDown);
            break;
        }
        const std::int64_t value = MoneyToWholeUnits(data.players[player].value);
        const bool auction = source.Chance(50);
        const std::string outcome = SellFromSquad(
            data, player, auction, ThousandsOf(auction ? value / 2 : value * 9 / 10), &source);
        source.Count(outcome);
        const bool done = outcome == "listed for sale" || outcome == "sold at auction";
        CountEdgeMove(source, kSoldDown, done);
        if (!done) break;
    }
    const int keeper = Pick(Chosen(SquadList(data, user),
                                   [&](int p) {
                                       return data.players[p].position == 0 &&
                                              data.players[p].contract_end <= TodayDate(data) &&
                                              SaleButtonAllowed(data, p);
                                   }),
                            source);
    if (keeper < 0) return;
    const std::string outcome = SellFromSquad(
        data, keeper, true, ThousandsOf(MoneyToWholeUnits(data.players[keeper].value) / 2),
        &source);
    source.Count(outcome);
    CountOneMoveEdge(source, kKeeperSold, outcome == "sold at auction");
}

// The contract window's offer at the highest wage it takes for an outfield player (the keepers'
// contracts are left to run out): his ceiling, or the most its box holds.
void OfferWidestWage(GameData& data, int user, DecisionSource& source) {
    const int player = Pick(Chosen(SquadList(data, user),
                                   [&](int p) {
                                       return ContractCommandAllowed(data, p) &&
                                              data.players[p].position != 0;
                                   }),
                            source);
    if (player < 0) return;
    const int months = kContractLengths[source.Below(3)];
    const std::int32_t ceiling = ContractCeiling(ContractDemand(data, player, months));
    const std::string outcome =
        RenewContract(data, player, months, std::clamp(ceiling, 1, kMaxTypedWage), true);
    source.Count(outcome);
    CountOneMoveEdge(source, kWidestWage, outcome == "contract renewed");
}

}  // namespace

std::string RenewContract(GameData& data, int player, int months, std::int32_t offer,
                          bool accept_counter) {
    if (!ContractCommandAllowed(data, player)) return "contract not offered";
    const std::int32_t demand = ContractDemand(data, player, months);
    switch (AnswerContractOffer(offer, demand)) {
        case ContractAnswer::kAboveCeiling:
            return "contract above the ceiling";
        case ContractAnswer::kAccepted:
            return SignNewContract(data, player, offer, months) ? "contract renewed"
                                                                : "contract not signed";
        case ContractAnswer::kCounterDemand:
            if (!accept_counter) return "counter-demand refused";
            return SignNewContract(data, player, demand, months) ? "counter-demand accepted"
                                                                 : "contract not signed";
    }
    return {};
}

std::string ProposePurchase(GameData& data, int player, std::int32_t thousands, bool seller_accepts,
                            bool accept_demand) {
    const int user = data.game_state.user_club;
    const int seller = data.players[player].team;
    // The team view opened on the player's club counts its squad.
    CountSquad(data, seller);
    const std::int32_t offer = thousands * 1000;
    if (IsHumanManaged(data, seller) && !seller_accepts)
        return "offer refused by the seller's coach";
    const ProposalAnswer answer = AnswerProposal(data, player, user, offer, seller_accepts);
    if (answer.player_refuses) return "player refused to join";
    if (!answer.deal.accepted && !answer.deal.salary_demand) return "offer refused";
    return CompleteDeal(data, player, offer, answer.deal, accept_demand);
}

std::string BuyListedPlayer(GameData& data, int player, bool accept_demand) {
    CountSquad(data, data.players[player].team);
    const Willingness w = CheckPlayerWillingness(data, player);
    if (w.refuses) return "player refused to join";
    OfferDecision deal;
    deal.salary_demand = w.salary_demand;
    deal.salary_demand_factor = w.salary_demand_factor;
    return CompleteDeal(data, player, MoneyToWholeUnits(data.players[player].asking_price), deal,
                        accept_demand);
}

std::string BorrowOfferedPlayer(GameData& data, int player) {
    CountSquad(data, data.players[player].team);
    switch (BorrowPlayer(data, player, data.game_state.user_club)) {
        case BorrowAnswer::kBorrowed:
            return "loan taken";
        case BorrowAnswer::kTooManyOnLoan:
            return "loan over the limit";
        case BorrowAnswer::kNotOffered:
            return "loan not offered";
        case BorrowAnswer::kRefused:
            break;
    }
    return "loan refused by the player";
}

std::string AnswerBid(GameData& data, int player, int bidder, bool accept) {
    const std::int64_t price = OfferPrice(data, player);
    if (!accept) return "bid refused";
    return AcceptPlayerOffer(data, player, bidder, price) ? "bid accepted" : "bid not standing";
}

std::string AnswerLoanRequest(GameData& data, int player, int borrower, bool accept) {
    if (!accept) return "loan request refused";
    return AcceptLoanRequest(data, player, borrower) ? "loan request accepted"
                                                     : "loan request not standing";
}

std::string SellFromSquad(GameData& data, int player, bool auction, std::int32_t thousands,
                          DecisionSource* bids) {
    const int user = data.game_state.user_club;
    std::string what;
    if (!auction) {
        what = ListForSale(data, player, thousands * 1000) ? "listed for sale" : "listing refused";
    } else {
        Auction sale(data,
                     {.player = player, .start_price = thousands * 1000, .from_sell_window = true});
        std::int64_t now = 0;
        sale.Begin(now);
        for (int step = 0; step < 1000 && sale.phase() != AuctionPhase::kFinished; ++step) {
            if (sale.phase() == AuctionPhase::kHumanBids) {
                sale.Bid(bids && bids->Chance(50) ? RuleBid(data, sale) : 0, now);
            } else {
                now += kAuctionResultPauseMs;
                sale.Tick(now);
            }
        }
        what = data.players[player].team == user ? "auction without a buyer" : "sold at auction";
    }
    // The sell command counts the squad's available players once its window closes.
    CountAvailablePlayers(0, user);
    return what;
}

void TakeMarketDecisions(GameData& data, DecisionSource& source) {
    const int user = data.game_state.user_club;
    if (!InTable(data.teams, user) || !IsHumanManaged(data, user)) return;
    const EdgeTemperament edge = EdgeTemperamentOf(data, source);
    const bool thins = edge == EdgeTemperament::kThins;
    DecideSaleList(data, user, source);
    // A coach at the edges leaves his keepers' contracts to run out: one may be sold so.
    if (source.Chance(35)) DecideContract(data, user, source, edge == EdgeTemperament::kOrdinary);
    DecideLoansOut(data, user, source);
    DecideLoansIn(data, user, source);
    DecideRetirement(data, user, source);
    if (!thins) DecidePurchases(data, user, source);
    if (edge == EdgeTemperament::kOrdinary) return;
    if (thins)
        ThinSquad(data, user, source);
    else
        FillSquad(data, user, source);
    if (source.Chance(15)) OfferWidestWage(data, user, source);
}

bool AnswerMarketWindow(GameData& data, const WindowRequest& request, DecisionSource& source,
                        bool& answered) {
    answered = false;
    if (request.window != GameWindow::kPlayerOffer && request.window != GameWindow::kLoanRequest)
        return false;
    answered = true;
    const int user = data.game_state.user_club;
    // The windows show a deal only while the player is still the club's.
    if (!DealPlayerAtClub(data, request.player, user)) return false;
    // A coach at the edges takes every request for a player he lends, and the one who thins
    // his squad every bid too.
    const EdgeTemperament edge = EdgeTemperamentOf(data, source);
    const bool room = data.teams[user].squad_size > kSellAbove - 2;
    if (request.window == GameWindow::kPlayerOffer) {
        const bool thins = edge == EdgeTemperament::kThins;
        const std::string answer = AnswerBid(data, request.player, request.club,
                                             thins || (room && source.Chance(60)));
        source.Count(answer);
        if (thins) CountEdgeMove(source, kSoldDown, answer == "bid accepted");
        return answer == "bid accepted";
    }
    const bool lends = edge != EdgeTemperament::kOrdinary;
    const std::string answer = AnswerLoanRequest(data, request.player, request.club,
                                                 lends || (room && source.Chance(50)));
    source.Count(answer);
    if (lends)
        CountEdgeMove(source, edge == EdgeTemperament::kThins ? kSoldDown : kTwoLent,
                      answer == "loan request accepted");
    return answer == "loan request accepted";
}

}  // namespace kv
