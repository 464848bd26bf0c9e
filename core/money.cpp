/*
 * Converts stored ten-thousandth amounts to whole or floating-point units and back, rounding
 * halves to even, and adds to a club's cash or to an int32 account head by holding the sum at
 * their bounds rather than wrapping.
 */
#include "core/money.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace kv {

std::int64_t MoneyToUnits(Money amount) {
    std::int64_t whole = amount / kMoneyScale;
    std::int64_t rest = amount % kMoneyScale;  // same sign as amount
    const std::int64_t half = kMoneyScale / 2;
    // Division truncates toward zero, so rest carries the half with the amount's sign: 35000 gives
    // 3 rest 5000, and 3 is odd, so 4; 25000 stays 2; -35000 gives -4.
    if (rest > half || (rest == half && (whole % 2 != 0))) return whole + 1;
    if (rest < -half || (rest == -half && (whole % 2 != 0))) return whole - 1;
    return whole;
}

Money AddToCash(Money cash, Money amount) {
    Money sum = 0;
    if (__builtin_add_overflow(cash, amount, &sum)) sum = amount < 0 ? -kCashLimit : kCashLimit;
    return std::clamp(sum, -kCashLimit, kCashLimit);
}

void AddToBooks(std::int32_t& head, std::int64_t units) {
    std::int64_t sum = 0;
    if (__builtin_add_overflow(std::int64_t{head}, units, &sum))
        sum = units < 0 ? INT64_MIN : INT64_MAX;
    head = static_cast<std::int32_t>(std::clamp<std::int64_t>(sum, INT32_MIN, INT32_MAX));
}

Money MoneyFromDouble(double units) {
    return static_cast<Money>(std::nearbyint(units * static_cast<double>(kMoneyScale)));
}

}  // namespace kv
