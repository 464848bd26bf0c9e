#pragma once
// A headless human coach's decisions on the transfer market: purchases, sales and the sale
// list, loans taken and given, contracts renewed, players released and retired, each drawn
// from the decisions' source and taken through the rule its window calls.

#include <cstdint>
#include <string>

#include "game/game_windows.h"

namespace kv {

class GameData;
class DecisionSource;

// The market decisions of the coach whose turn it is (`game_state.user_club`), in the main
// window before he presses "Jogar".
void TakeMarketDecisions(GameData& data, DecisionSource& source);

// The answer of a deciding coach to a market window the rules open (an offer for one of his
// players, a loan request, ...). `answered` false leaves the window to the automatic answer.
bool AnswerMarketWindow(GameData& data, const WindowRequest& request, DecisionSource& source,
                        bool& answered);

// The decisions whose windows ask more than one thing, each taken as its windows take it and
// naming what came of it: the kind the decisions' source counts ("contract renewed",
// "purchase", "bid accepted", ...), its tally shared with the club's decisions.

// The contract window: `offer` for `months` (6, 12 or 24); a counter-demand is accepted or
// refused as `accept_counter` says.
std::string RenewContract(GameData& data, int player, int months, std::int32_t offer,
                          bool accept_counter);

// The team view's "Fazer uma oferta" with `thousands` typed: a human seller's coach answers
// `seller_accepts`; a salary demand of the player is accepted as `accept_demand` says.
std::string ProposePurchase(GameData& data, int player, std::int32_t thousands, bool seller_accepts,
                            bool accept_demand);

// The team view's "Comprar" of a listed player at his asking price.
std::string BuyListedPlayer(GameData& data, int player, bool accept_demand);

// The team view's "Pegar por empréstimo" on a player another club offers for loan.
std::string BorrowOfferedPlayer(GameData& data, int player);

// The answers to a computer club's bid for one of the coach's players and to its request to
// borrow one: the bid's window names its price as it opens, whatever the answer.
std::string AnswerBid(GameData& data, int player, int bidder, bool accept);
std::string AnswerLoanRequest(GameData& data, int player, int borrower, bool accept);

// The sale window on a player of the coach's club: listed at a fixed price, or sold in an
// auction starting at that price, the other human coaches bidding by `bids` (a pass without).
std::string SellFromSquad(GameData& data, int player, bool auction, std::int32_t thousands,
                          DecisionSource* bids);

}  // namespace kv
