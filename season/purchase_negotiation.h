#pragma once
// The user club's side of the market: what a computer club answers to an offer for one of its
// players, what the player then asks, the purchase that completes a deal, the loan a player
// accepts, and the limits of buying and listing. Fees and wages are whole money units.

#include <cstdint>
#include <string>

namespace kv {

class GameData;

// The answer to an offer for a player of a computer club.
struct OfferDecision {
    bool accepted = false;
    bool salary_demand = false;  // the player joins only with a rise
    float salary_demand_factor = 1.0f;
    bool replacement_needed = false;  // the club sells its last player of the position
    int replacement_position = 0;
    std::string message = "Sua proposta não foi aceita";
};
OfferDecision DecideOfferForComputerPlayer(const GameData& data, int player, int buyer,
                                           std::int32_t offer);

// What an offer for a player of another club comes to once the selling side has answered (a
// computer club by DecideOfferForComputerPlayer, a human seller's coach by `seller_accepts`) and
// then the player himself: the deal accepted (the purchase goes through), carrying his salary
// demand, or refused with its message; `player_refuses` when he turned the buyer down.
struct ProposalAnswer {
    OfferDecision deal;
    bool player_refuses = false;
};
ProposalAnswer AnswerProposal(const GameData& data, int player, int buyer, std::int32_t offer,
                              bool seller_accepts);

// The multiple of his value a computer club wants for a player of the position when it has
// `count` of them.
double OfferMultiple(int position, int count);

// The wage after a rise of the factor: the wage plus the rise, each rounded.
std::int32_t RaisedWage(std::int32_t wage, float factor);

// "Para jogar no seu clube ... Deseja aceitar?"
std::string SalaryDemandText(const std::string& name, float factor, std::int32_t new_wage);

// Whether the club may take the player from his club at all, by purchase or on loan: a player
// of another club, not one on loan there, a squad with room for him, and a selling club that
// keeps a league club's 11 players without him.
bool CanTakePlayer(const GameData& data, int player, int buyer);

// The buyer takes the player for the fee at the given wage (a negative wage keeps his own, a
// wage of 0 is refused);
// a computer seller that gave up its last player of the position buys a replacement. Both
// clubs' wage bills follow. Returns false, and nothing changes, when CanTakePlayer refuses, the
// buyer cannot pay the fee or its wage bill cannot carry the wage (WageBillHasRoomFor).
bool CompletePurchase(GameData& data, int player, int buyer, std::int32_t fee, std::int32_t wage,
                      bool replacement_needed, int replacement_position);

// Whether the player agrees to go on loan to the borrowing club.
bool AcceptsLoan(const GameData& data, int player, int borrower);

// What the user club may do with a player of another club in the team view.
struct TeamViewActions {
    bool buy = false;    // a listed player it can pay
    bool offer = false;  // an offer for any player of another club
    bool loan = false;   // a player offered for loan
};
TeamViewActions TeamViewActionsFor(const GameData& data, int player, int user_club);
// "Comprar" as the player card decides it when the card is turned: stricter than the row
// selection (the value against the cash, a squad below 25) and never taking a selling club
// below 11 available players or its only goalkeeper.
bool TeamViewCardAllowsPurchase(const GameData& data, int player, int user_club);

// A fixed-price listing keeps at least as many unlisted players as a sale would leave (the
// squad floor of the sell command), and lists no player on loan to his club: he is the
// lender's to sell.
bool CanListForSale(const GameData& data, int player);
// The sale window's fixed price: the player goes on the sale list asking that much. False, and
// nothing changes, when CanListForSale refuses or the price is not above 0.
bool ListForSale(GameData& data, int player, std::int32_t asking);
// "Retirar da lista de venda": off the list, with no asking price.
void TakeOffSaleList(GameData& data, int player);

// The main window's commands on one of the club's own players. A sale needs a squad of 12 with
// 11 available and a player of the club's own (not one on loan to it); the panel's "vender"
// button also lets a goalkeeper whose contract has run out go when the club has another and
// keeps 11 players without him.
bool SaleCommandAllowed(const GameData& data, int player);
bool SaleButtonAllowed(const GameData& data, int player);
// A player of 32 or more may retire, unless he is on loan to the club.
bool RetireCommandAllowed(const GameData& data, int player);
// A new contract is offered to a player of the club's own, not to one on loan to it: his
// contract runs to the loan's end.
bool ContractCommandAllowed(const GameData& data, int player);

}  // namespace kv
