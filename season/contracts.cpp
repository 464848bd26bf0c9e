/*
 * Works out the wage a player asks for when his contract is renewed, and signs the new contract.
 * ContractDemand starts from CalcPlayerWage and adjusts it by a percentage that depends on the
 * club's league place and the length. AnswerContractOffer compares an offer with that demand.
 * SignNewContract repeats every check before it changes anything, then rewrites the contract end,
 * the wage and the club's wage bill.
 */
#include "season/contracts.h"

#include <algorithm>
#include <cmath>
#include <iterator>

#include "core/field_readers.h"
#include "core/game_data.h"
#include "core/money.h"
#include "core/money_text.h"
#include "season/contract_dates.h"
#include "season/news.h"
#include "season/player_economy.h"
#include "season/purchase_negotiation.h"
#include "season/squad_bounds.h"

namespace kv {
namespace {

std::int32_t RoundUnits(double x) {
    return static_cast<std::int32_t>(std::lround(x));
}

// Clubs near the top of the table pay more for every length; the others get a discount on
// short contracts.
int LengthAdjustmentPercent(int table_position, int months) {
    // The first six league places count as top. A player without a valid team is given place 0, so
    // he counts as top too.
    const bool top = table_position <= 6;
    if (months <= 6) return top ? 10 : -10;
    if (months <= 12) return top ? 20 : -5;
    return top ? 30 : 10;
}

}  // namespace

std::int32_t ContractDemand(const GameData& data, int player, int months) {
    if (!InTable(data.players, player)) return 0;
    const t_player& p = data.players[player];
    const std::int32_t base = CalcPlayerWage(data, player);
    const int place =
        InTable(data.teams, p.team) ? data.teams[p.team].table_position[ckNationalLeague] : 0;
    // Worked example with base 1000: place 3 and 12 months gives +20 %, so 1200; place 10 and 6
    // months gives -10 %, so 900.
    std::int32_t demand = base + RoundUnits(base * LengthAdjustmentPercent(place, months) / 100.0);
    const std::int32_t wage = MoneyToWholeUnits(p.wage);
    // A player who already earns at least the demand, and has more than 30 days left, asks his
    // current wage plus 10 % of the demand. For example, wage 1500 against demand 1200 asks 1620.
    if (wage >= demand && p.contract_end > TodayDate(data) + 30)
        demand = wage + RoundUnits(demand * 0.1);
    return demand;
}

std::int32_t ContractCeiling(std::int32_t demand) {
    return 5 * demand;
}

ContractAnswer AnswerContractOffer(std::int32_t offer, std::int32_t demand) {
    // Offers of 100000 or less are never above the ceiling, however small the demand is.
    if (offer > 100'000 && offer > ContractCeiling(demand)) return ContractAnswer::kAboveCeiling;
    return offer >= demand ? ContractAnswer::kAccepted : ContractAnswer::kCounterDemand;
}

bool SignNewContract(GameData& data, int player, std::int32_t wage, int months) {
    if (!ContractCommandAllowed(data, player) || wage <= 0 ||
        std::find(std::begin(kContractLengths), std::end(kContractLengths), months) ==
            std::end(kContractLengths))
        return false;
    // The player signs for no more than the window lets him be offered: a wage past his
    // ceiling would be one no club's wage bill is meant to carry.
    if (AnswerContractOffer(wage, ContractDemand(data, player, months)) ==
        ContractAnswer::kAboveCeiling)
        return false;
    t_player& p = data.players[player];
    // Only the change in wage is checked against the bill, so a lower wage passes a negative
    // amount.
    if (!WageBillHasRoomFor(data, p.team, std::int64_t{wage} - MoneyToWholeUnits(p.wage)))
        return false;
    if (p.on_sale) {
        p.on_sale = 0;
        p.asking_price = p.value;
    }
    SetContractEndMonths(data, months, player);
    const std::int32_t current = MoneyToWholeUnits(p.wage);
    // The raise must be more than 30 %, rounded. With a current wage of 1000, 1300 leaves morale
    // alone and 1301 lifts it.
    if (wage > current + RoundUnits(0.3 * current)) {
        p.morale += 1;
        AddNewsItem(data, p.team, nePlayerMessage, 1, player, 0, 0);
    }
    // Caps morale at 3 whether or not it was just raised.
    if (p.morale > 3) p.morale = 3;
    p.wage = MoneyFromUnits(wage);
    // Runs after the new wage is stored, so the bill includes it.
    CalcWageBill(data, p.team);
    return true;
}

}  // namespace kv
