#pragma once
// Money held in records (cash, wages, values, prices) is a signed count of
// ten-thousandths of a unit; rules, finances, ticket prices and prizes work in
// whole units and are scaled when they touch a stored amount.

#include <cstdint>

namespace kv {

using Money = std::int64_t;

inline constexpr Money kMoneyScale = 10000;

// Whole units as a stored amount.
inline constexpr Money MoneyFromUnits(std::int64_t units) {
    return units * kMoneyScale;
}

// The most a club holds or owes: a trillion units. The richest club takes in a few billion a
// season (a full stadium of 500,000 seats at the top prices, every home match, and the prizes), so
// only centuries of hoarding come near it; play keeps cash within it (AddToCash), and the loader
// refuses a saved game beyond it. Between the bound and the type's edge lie nine hundred times
// as much again: no sum the game makes of a cash it holds, with any amount of an int32 of whole
// units (a gate, a wage bill, a prize, a fee), can overflow.
inline constexpr Money kCashLimit = MoneyFromUnits(1'000'000'000'000);

// `cash` + `amount`, held within -kCashLimit..kCashLimit: a club at the bound stays there. For
// any cash and amount of the type, without overflow.
Money AddToCash(Money cash, Money amount);

// A head of a club's season accounts (whole units, an int32 in the saved game) + `units`, held at
// the type's limits: a club that pays or takes in more than the head holds keeps it there.
void AddToBooks(std::int32_t& head, std::int64_t units);

// A stored amount in whole units, rounded to the nearest unit, halves to even.
std::int64_t MoneyToUnits(Money amount);

// A stored amount as a floating-point number of units, for formulas.
inline constexpr double MoneyToDouble(Money amount) {
    return static_cast<double>(amount) / static_cast<double>(kMoneyScale);
}

// A floating-point number of units as a stored amount, rounded to the nearest
// ten-thousandth, halves to even.
Money MoneyFromDouble(double units);

}  // namespace kv
