/*
 * Sets a player's contract end relative to the game's current day, either a number of weeks or a
 * number of calendar months ahead, and gives the earliest and latest end any contract can have.
 * Both setters do nothing for a player index outside the table, and both clear the player's
 * contract notice. AddMonths does the calendar arithmetic for the month-based setter and for the
 * latest bound.
 */
#include "season/contract_dates.h"

#include <algorithm>
#include <cmath>
#include <iterator>

#include "core/dates.h"
#include "core/field_readers.h"
#include "core/game_data.h"
#include "season/contracts.h"

namespace kv {
namespace {

// Same day of the month, or the month's last day when the target month is shorter.
TDateTime AddMonths(TDateTime date, int months) {
    const DateParts d = DecodeDate(date);
    // Counts months as one running number, e.g. 31 January of year Y plus one month gives total
    // Y*12+1, hence February of Y, with the day cut to 28 or 29.
    const int total = d.year * 12 + (d.month - 1) + months;
    const int year = total / 12;
    const int month = total % 12 + 1;
    const TDateTime whole = EncodeDate(year, month, std::min(d.day, DaysInMonth(year, month)));
    // Adds back the fraction of the input date, so any time of day it carried survives the move.
    return whole + (date - std::floor(date));
}

}  // namespace

void SetContractEndWeeks(GameData& data, int weeks, int player) {
    if (!InTable(data.players, player)) return;
    t_player& p = data.players[player];
    p.contract_end = TodayDate(data) + 7.0 * weeks;
    p.contract_notice = 0;
}

void SetContractEndMonths(GameData& data, int months, int player) {
    if (!InTable(data.players, player)) return;
    t_player& p = data.players[player];
    p.contract_end = AddMonths(TodayDate(data), months);
    p.contract_notice = 0;
}

TDateTime LatestContractEnd(TDateTime today) {
    // The longest entry of kContractLengths, 24 months.
    return AddMonths(today, *std::max_element(std::begin(kContractLengths),
                                              std::end(kContractLengths)));
}

TDateTime EarliestContractEnd() {
    return EncodeDate(SeasonYear(1), 1, 1);
}

}  // namespace kv
