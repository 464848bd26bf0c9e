/*
 * Answers the user club's market moves on players of other clubs and its commands on its own
 * players. An offer passes first through the seller: a computer club by the value multiples, a
 * human one by its coach's answer. It then passes the player's judgement of a move to a lower
 * division and his willingness; each stage can only withdraw an acceptance. The remaining checks
 * gate loans, listing, sale, retirement and contracts. Most of them refuse player 0, indexes
 * outside the tables and a player with loan_status 2.
 */
#include "season/purchase_negotiation.h"

#include <algorithm>
#include <cmath>

#include "core/field_readers.h"
#include "core/game_data.h"
#include "core/money.h"
#include "core/money_text.h"
#include "season/human_involvement.h"
#include "season/squad_bounds.h"
#include "season/transfers.h"

namespace kv {
namespace {

// A player of a higher division judges a move down: he refuses, or asks a rise, or (when
// the move costs him nothing) says nothing.
struct DivisionVerdict {
    bool refuses = false;
    float rise = 0;  // 0: no rise asked
};

// The verdict stays empty unless the buyer's division number is larger. A move down is taken with
// a rise when the selling club's level is under the bound or he is listed, else refused. Example:
// sd 1, ud 2, level 20, strength 60, unlisted gives a refusal; listed, a rise of 4.0.
DivisionVerdict JudgeMoveDown(const GameData& data, const t_player& p, int buyer) {
    DivisionVerdict v;
    const t_team& club = data.teams[p.team];
    const int sd = club.division;
    const int ud = data.teams[buyer].division;
    const int lv = club.level;
    if (ud <= sd) return v;
    auto rise_if = [&v](bool willing, float factor) {
        if (willing)
            v.rise = factor;
        else
            v.refuses = true;
    };
    const bool listed = p.on_sale != 0;
    // With divisions of 20 only a first-division player reacts, always with a rise of 3.0.
    if (data.game_state.league_format == kDivisionsOf20) {
        if (sd == 1) rise_if(lv < 20 || listed, 3.0f);
        return v;
    }
    // Pairs not named here, such as division 3 to 4, leave the verdict empty.
    if (sd == 1 && ud == 2)
        rise_if(lv < 20 || listed, p.strength > 50 ? 4.0f : 3.0f);
    else if (sd == 1 && ud == 3)
        rise_if(lv < 20 || listed, p.strength > 40 ? 5.0f : 3.0f);
    else if (sd == 1 && ud == 4)
        v.refuses = true;
    else if (sd == 2 && ud == 3)
        rise_if(lv < 20 || listed, 2.0f);
    else if (sd == 2 && ud == 4)
        rise_if(lv < 18 || listed, 3.0f);
    return v;
}

}  // namespace

double OfferMultiple(int position, int count) {
    // Rows by position, columns by the count of players of the position (1..5 or more).
    static constexpr double kMultiples[5][5] = {
        {2.5, 2.0, 1.5, 1.5, 1.5},  // goalkeeper
        {2.2, 2.0, 2.0, 1.2, 1.2},  // full-back
        {2.2, 2.0, 2.0, 1.2, 1.2},  // centre-back
        {2.2, 2.2, 1.2, 2.0, 1.2},  // midfielder
        {2.2, 2.0, 1.3, 1.3, 1.3},  // forward
    };
    // Clamping sends counts of 0 or less to the first column and counts above 5 to the last.
    // Example: a midfielder with 4 of his position reads row 3, column 3, giving 2.0.
    const int row = std::clamp(position, 0, 4);
    const int column = std::clamp(count, 1, 5) - 1;
    return kMultiples[row][column];
}

OfferDecision DecideOfferForComputerPlayer(const GameData& data, int player, int buyer,
                                           std::int32_t offer) {
    OfferDecision d;
    // These cases return the default refusal with its message.
    if (!InTable(data.players, player) || player == 0 || !InTable(data.teams, buyer)) return d;
    const t_player& p = data.players[player];
    if (!InTable(data.teams, p.team) || p.team == buyer) return d;
    const double value = static_cast<double>(MoneyToUnits(p.value));
    // A listed player goes for his value in units, compared as a double.
    if (p.on_sale && offer >= value) {
        d.accepted = true;
    } else {
        // Unlisted, the club wants value times the multiple for its count at the position.
        // Example: value 1000 and its only goalkeeper gives 2.5, so the offer needs at least 2500.
        const int position = std::clamp(p.position, 0, 4);
        const int count = data.teams[p.team].position_counts[position];
        d.accepted = offer >= value * OfferMultiple(position, count);
        // Selling its last player of the position asks the purchase to buy the seller a
        // replacement.
        if (d.accepted && count == 1) {
            d.replacement_needed = true;
            d.replacement_position = position;
        }
    }
    // The division verdict is judged only after the price is accepted. A refusal sets the message;
    // a rise turns the acceptance into a salary demand.
    if (!d.accepted) return d;
    const DivisionVerdict verdict = JudgeMoveDown(data, p, buyer);
    if (verdict.refuses) {
        d.accepted = false;
        d.message = p.name.str() + " não demonstrou interesse em jogar no seu modesto time.";
    } else if (verdict.rise > 0) {
        d.accepted = false;
        d.salary_demand = true;
        d.salary_demand_factor = verdict.rise;
    }
    return d;
}

ProposalAnswer AnswerProposal(const GameData& data, int player, int buyer, std::int32_t offer,
                              bool seller_accepts) {
    ProposalAnswer answer;
    OfferDecision& deal = answer.deal;
    if (!InTable(data.players, player) || player == 0) return answer;
    // A human seller's answer stands for the club's decision, so that path keeps the default
    // message and asks no replacement.
    if (IsHumanManaged(data, data.players[player].team))
        deal.accepted = seller_accepts;
    else
        deal = DecideOfferForComputerPlayer(data, player, buyer, offer);
    if (!deal.accepted) return answer;
    // His willingness is asked only once the seller has accepted. A refusal or a demand withdraws
    // the acceptance.
    const Willingness w = CheckPlayerWillingness(data, player);
    if (w.refuses) {
        deal.accepted = false;
        answer.player_refuses = true;
    } else if (w.salary_demand) {
        deal.accepted = false;
        deal.salary_demand = true;
        deal.salary_demand_factor = w.salary_demand_factor;
    }
    return answer;
}

std::int32_t RaisedWage(std::int32_t wage, float factor) {
    // The rise is rounded before it is added. Example: wage 1000 and factor 3.0 gives 1000 + 3000
    // = 4000.
    return wage + static_cast<std::int32_t>(std::lround(wage * static_cast<double>(factor)));
}

std::string SalaryDemandText(const std::string& name, float factor, std::int32_t new_wage) {
    // Example: factor 3.0 prints as 300%.
    const long percent = std::lround(static_cast<double>(factor) * 100);
    return "Para jogar no seu clube " + name + " quer um aumento de salário de " +
           std::to_string(percent) + "%, passando seu salário para $" +
           FormatDigitGroups(new_wage) + ". Deseja aceitar?";
}

bool CanTakePlayer(const GameData& data, int player, int buyer) {
    if (!InTable(data.players, player) || player == 0 || !InTable(data.teams, buyer)) return false;
    const t_player& p = data.players[player];
    // HasRoomFor judges the buyer's squad and CanLose the seller's floor.
    return InTable(data.teams, p.team) && p.team != buyer && p.loan_status != 2 &&
           HasRoomFor(data, buyer) && CanLose(data, p.team);
}

bool CompletePurchase(GameData& data, int player, int buyer, std::int32_t fee, std::int32_t wage,
                      bool replacement_needed, int replacement_position) {
    // A wage of 0 would be a contract of nothing; a negative one keeps his own.
    if (wage == 0 || !CanTakePlayer(data, player, buyer)) return false;
    // The fee in units is converted before it is compared with cash.
    if (data.teams[buyer].cash < MoneyFromUnits(fee)) return false;
    t_player& p = data.players[player];
    // A negative wage is checked at his current wage in whole units.
    if (!WageBillHasRoomFor(data, buyer, wage >= 0 ? wage : MoneyToWholeUnits(p.wage)))
        return false;
    // The seller is read before TransferPlayer changes p.team.
    const int seller = p.team;
    // The wage is set before the move so that both clubs' wage bills, recomputed by the move,
    // count it once and at the new amount.
    if (wage >= 0) p.wage = MoneyFromUnits(wage);
    // His strength is kept to size the replacement, which only a computer seller buys.
    const int strength = p.strength;
    TransferPlayer(data, player, buyer, fee);
    if (replacement_needed && !IsHumanManaged(data, seller))
        BuyReplacementPlayer(data, seller, replacement_position, strength, fee);
    return true;
}

bool AcceptsLoan(const GameData& data, int player, int borrower) {
    if (!InTable(data.players, player) || !InTable(data.teams, borrower)) return false;
    const t_player& p = data.players[player];
    if (!InTable(data.teams, p.team)) return false;
    const int sd = data.teams[p.team].division;
    const int ud = data.teams[borrower].division;
    const int lv = data.teams[p.team].level;
    // The bounds differ from a purchase: being listed does not count. Level 20 is accepted from
    // division 1 to 3 and 2 to 3, but refused from 1 to 2.
    if (ud <= sd) return true;
    // With divisions of 20, only a first-division player of a club above level 20 refuses.
    if (data.game_state.league_format == kDivisionsOf20) return !(sd == 1 && lv > 20);
    if (sd == 1 && ud == 2) return lv < 20;
    if (sd == 1 && ud == 3) return lv <= 20;
    if (sd == 1 && ud == 4) return false;
    if (sd == 2 && ud == 3) return lv <= 20;
    if (sd == 2 && ud == 4) return lv <= 18;
    return true;
}

TeamViewActions TeamViewActionsFor(const GameData& data, int player, int user_club) {
    TeamViewActions a;
    // All three actions stay false when the player cannot be taken.
    if (!CanTakePlayer(data, player, user_club)) return a;
    const t_player& p = data.players[player];
    a.offer = true;
    // Buy compares the asking price with cash; loan needs loan_status 1.
    a.buy = p.on_sale != 0 && p.asking_price <= data.teams[user_club].cash;
    a.loan = p.loan_status == 1;
    return a;
}

bool TeamViewCardAllowsPurchase(const GameData& data, int player, int user_club) {
    if (!InTable(data.players, player) || player == 0 || !InTable(data.teams, user_club))
        return false;
    const t_player& p = data.players[player];
    if (p.team == user_club || !InTable(data.teams, p.team) || !p.on_sale) return false;
    // Unlike the row actions, the value rather than the asking price is compared with cash.
    if (p.value > data.teams[user_club].cash || data.teams[user_club].squad_size >= 25)
        return false;
    const t_team& seller = data.teams[p.team];
    if (seller.available_players < kMinLeagueSquad || !CanLose(data, p.team)) return false;
    // The seller's only goalkeeper is never bought.
    return !(p.position == 0 && seller.position_counts[0] == 1);
}

bool CanListForSale(const GameData& data, int player) {
    if (!InTable(data.players, player) || player == 0) return false;
    const int club = data.players[player].team;
    if (!InTable(data.teams, club) || data.players[player].loan_status == 2) return false;
    int unlisted = 0;
    // Counts the club's unlisted players other than this one. Example: 15 players with 4 listed
    // and this one unlisted leaves 10, below a floor of 11, so listing is refused.
    for (const int i : data.PlayersOf(club))
        if (!data.players[i].on_sale && i != player) ++unlisted;
    // Selling leaves at least 11 players; listing must leave as many not listed.
    return unlisted >= kMinLeagueSquad;
}

bool ListForSale(GameData& data, int player, std::int32_t asking) {
    // A price of 0 or less is refused before the listing checks.
    if (asking <= 0 || !CanListForSale(data, player)) return false;
    t_player& p = data.players[player];
    p.on_sale = 1;
    p.asking_price = MoneyFromUnits(asking);
    return true;
}

void TakeOffSaleList(GameData& data, int player) {
    // The club is not checked; both the flag and the price are cleared.
    if (!InTable(data.players, player) || player == 0) return;
    t_player& p = data.players[player];
    p.on_sale = 0;
    p.asking_price = 0;
}

bool SaleCommandAllowed(const GameData& data, int player) {
    if (!InTable(data.players, player) || player == 0) return false;
    const t_player& p = data.players[player];
    if (!InTable(data.teams, p.team)) return false;
    const t_team& team = data.teams[p.team];
    // Squad_size above kMinLeagueSquad means at least one more than the floor.
    return CanLose(data, p.team) && team.squad_size > kMinLeagueSquad &&
           team.available_players >= kMinLeagueSquad && p.loan_status != 2;
}

bool SaleButtonAllowed(const GameData& data, int player) {
    if (!InTable(data.players, player) || player == 0) return false;
    const t_player& p = data.players[player];
    // The keeper whose contract has run out may go with fewer than 12 fit, but never below the
    // 11 players a league club plays with.
    if (p.position == 0 && p.contract_end <= TodayDate(data) && InTable(data.teams, p.team))
        return data.teams[p.team].position_counts[0] >= 2 && CanLose(data, p.team);
    return SaleCommandAllowed(data, player);
}

bool RetireCommandAllowed(const GameData& data, int player) {
    // Only the age of 32 and the loan status count; the club is not checked.
    return InTable(data.players, player) && player != 0 && data.players[player].age >= 32 &&
           data.players[player].loan_status != 2;
}

bool ContractCommandAllowed(const GameData& data, int player) {
    return InTable(data.players, player) && player != 0 &&
           InTable(data.teams, data.players[player].team) && data.players[player].loan_status != 2;
}

}  // namespace kv
