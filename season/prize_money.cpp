/*
 * Pays a club a prize in whole money units into its cash and, when it has a finance record, its
 * prize books.
 */
#include "season/prize_money.h"

#include "core/game_data.h"
#include "core/money.h"

namespace kv {

void PayPrize(GameData& data, int team, int units) {
    if (!InTable(data.teams, team)) return;
    data.teams[team].cash = AddToCash(data.teams[team].cash, MoneyFromUnits(units));
    if (InTable(data.finances, team)) AddToBooks(data.finances[team].prizes, units);
}

}  // namespace kv
