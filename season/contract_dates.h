#pragma once
// Contracts dated from the current day of the calendar.

#include "core/dates.h"

namespace kv {

struct GameData;

// The contract ends 7 x weeks days after today; a notice already sent is forgotten.
void SetContractEndWeeks(GameData& data, int weeks, int player);

// The contract ends the given number of calendar months after today, on the same day
// of the month or the month's last day when it is shorter.
void SetContractEndMonths(GameData& data, int months, int player);

// The latest a contract given on `today` can end: the longest length a human coach offers (the
// computer's contracts, the loans and the returns from them are shorter). No contract of a game
// standing on `today` ends later, since every one was given on or before it.
TDateTime LatestContractEnd(TDateTime today);

// The earliest a contract play gives can end: the first day of the first season. Every contract
// is dated from a day of the game, the first ones by the new game, which gives every player one.
TDateTime EarliestContractEnd();

}  // namespace kv
