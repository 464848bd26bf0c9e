/*
 * Turns whole-unit amounts into the screens' text forms by cutting slices out of the decimal
 * string of the number. Each function picks a band of magnitude and joins fixed digit ranges with
 * words, blanks or a suffix, falling back to plain digits outside its bands. Negative bands shift
 * every slice one place right, because the minus sign takes the first character. FormatDigitGroups
 * instead lays the digits into a fixed pattern, and TickToMinute maps a match tick to a minute
 * within its half.
 */
#include "core/money_text.h"

#include <cmath>
#include <limits>
#include <string_view>

#include "core/money.h"

namespace kv {

namespace {

// s[from..to] of the decimal text, 1-based and inclusive.
std::string Digits(const std::string& s, std::size_t from, std::size_t to) {
    // from is 1-based, so a slice from 1 starts at index 0; each caller picks bands whose digit
    // count keeps every slice inside the string.
    return s.substr(from - 1, to - from + 1);
}

}  // namespace

std::int32_t MoneyToWholeUnits(std::int64_t ten_thousandths) {
    // The amount is rounded half to even before clamping, so 15,000 ten-thousandths gives 2 and
    // 25,000 also gives 2; only then is the result held to the int32 limits.
    const std::int64_t units = MoneyToUnits(ten_thousandths);
    constexpr std::int64_t lo = std::numeric_limits<std::int32_t>::min();
    constexpr std::int64_t hi = std::numeric_limits<std::int32_t>::max();
    return static_cast<std::int32_t>(units < lo ? lo : (units > hi ? hi : units));
}

std::string FormatMoneyInWords(std::int32_t n) {
    const std::string s = std::to_string(n);
    std::string text;
    if (n == 0) {
        text = "0 mil";
    } else if (n >= 1 && n <= 999) {
        text = s;
    } else if (n >= 1000 && n <= 9999) {
        text = Digits(s, 1, 1) + " mil";
    } else if (n >= 10000 && n <= 99999) {
        text = Digits(s, 1, 2) + " mil";
    } else if (n >= 100000 && n <= 999999) {
        text = Digits(s, 1, 3) + " mil";
    } else if (n >= 1000000 && n <= 1999999) {
        // 1,234,567 gives "1 milhão 234 mil": digit 1 is the millions, digits 2 to 4 are the
        // thousands, and the last three digits are dropped.
        text = Digits(s, 1, 1) + " milhão " + Digits(s, 2, 4) + " mil";
    } else if (n >= 2000000 && n <= 9999999) {
        text = Digits(s, 1, 1) + " milhões " + Digits(s, 2, 4) + " mil";
    } else if (n >= 10000000 && n <= 99999999) {
        text = Digits(s, 1, 2) + " milhões " + Digits(s, 3, 5) + " mil";
    } else if (n >= 100000000 && n <= 999999999) {
        text = Digits(s, 1, 3) + " milhões " + Digits(s, 4, 6) + " mil";
    } else if (n >= 1000000000 && n <= 1999999999) {
        text =
            Digits(s, 1, 1) + " bilhão " + Digits(s, 2, 4) + " milhões " + Digits(s, 5, 7) + " mil";
    } else if (n >= 2000000000) {
        text = Digits(s, 1, 1) + " bilhões " + Digits(s, 2, 4) + " milhões " + Digits(s, 5, 7) +
               " mil";
    } else if (n >= -999 && n <= -1) {
        text = s;
    } else if (n >= -9999 && n <= -1000) {
        // The sign is the first character, so -1,234 gives "-1 mil"; each negative band therefore
        // takes one more leading character than its positive counterpart.
        text = Digits(s, 1, 2) + " mil";
    } else if (n >= -99999 && n <= -10000) {
        text = Digits(s, 1, 3) + " mil";
    } else if (n >= -999999 && n <= -100000) {
        text = Digits(s, 1, 4) + " mil";
    } else if (n >= -1999999 && n <= -1000000) {
        text = Digits(s, 1, 2) + " milhão " + Digits(s, 3, 5) + " mil";
    } else if (n >= -9999999 && n <= -2000000) {
        text = Digits(s, 1, 2) + " milhões " + Digits(s, 3, 5) + " mil";
    } else if (n >= -99999999 && n <= -10000000) {
        text = Digits(s, 1, 3) + " milhões " + Digits(s, 4, 6) + " mil";
    } else {
        text = s;
    }
    // A round amount says "2 milhões", not "2 milhões 000 mil"; the blank before it stays.
    constexpr std::string_view kZeroThousands = "000 mil";
    // Only the final "000 mil" is cut, so 1,000,000 gives "1 milhão ". The "0 mil" for zero is
    // kept, because it has a single zero.
    if (text.ends_with(kZeroThousands)) text.resize(text.size() - kZeroThousands.size());
    return text;
}

std::string FormatMoneyShort(std::int32_t n) {
    const std::string s = std::to_string(n);
    // 12,345 gives "12 k" and 1,234,567 gives "1 234 k". Amounts below 10,000, negatives, and a
    // billion or more print as plain digits.
    if (n >= 10000 && n <= 99999) return Digits(s, 1, 2) + " k";
    if (n >= 100000 && n <= 999999) return Digits(s, 1, 3) + " k";
    if (n >= 1000000 && n <= 9999999) return Digits(s, 1, 1) + " " + Digits(s, 2, 4) + " k";
    if (n >= 10000000 && n <= 99999999) return Digits(s, 1, 2) + " " + Digits(s, 3, 5) + " k";
    if (n >= 100000000 && n <= 999999999) return Digits(s, 1, 3) + " " + Digits(s, 4, 6) + " k";
    return s;
}

std::string FormatThousands(std::int32_t n) {
    const std::string s = std::to_string(n);
    if (n >= 1000 && n <= 9999) return Digits(s, 1, 1) + " " + Digits(s, 2, 4);
    if (n >= 10000 && n <= 99999) return Digits(s, 1, 2) + " " + Digits(s, 3, 5);
    if (n >= 100000 && n <= 999999) return Digits(s, 1, 3) + " " + Digits(s, 4, 6);
    if (n >= 1000000 && n <= 9999999)
        return Digits(s, 1, 1) + " " + Digits(s, 2, 4) + " " + Digits(s, 5, 7);
    if (n >= 10000000 && n <= 99999999)
        return Digits(s, 1, 2) + " " + Digits(s, 3, 5) + " " + Digits(s, 6, 8);
    // Negative bands keep the sign with the leading group: -1,234 gives "-1 234". Below -9,999,999
    // the digits print plain.
    if (n >= -9999 && n <= -1000) return Digits(s, 1, 2) + " " + Digits(s, 3, 5);
    if (n >= -99999 && n <= -10000) return Digits(s, 1, 3) + " " + Digits(s, 4, 6);
    if (n >= -999999 && n <= -100000) return Digits(s, 1, 4) + " " + Digits(s, 5, 7);
    if (n >= -9999999 && n <= -1000000)
        return Digits(s, 1, 2) + " " + Digits(s, 3, 5) + " " + Digits(s, 6, 8);
    return s;
}

std::string FormatDigitGroups(std::int32_t number) {
    // Ten digit places in groups of 1, 3, 3 and 3; the blanks between groups always print,
    // a place left of the leading digit prints nothing, and the last place prints "0".
    constexpr std::string_view kPattern = "# ### ### ##0";
    // The number is widened before negating, so the magnitude of INT32_MIN fits; the sign is put
    // back in front at the end.
    std::int64_t rest = number < 0 ? -static_cast<std::int64_t>(number) : number;
    std::string reversed;
    bool digits_left = true;
    // Walks the pattern right to left, building the text backwards: 1,234 lays down 4, 3, 2, a
    // blank and 1, then only the remaining blanks, giving "  1 234".
    for (auto it = kPattern.rbegin(); it != kPattern.rend(); ++it) {
        if (*it == ' ') {
            reversed += ' ';
        } else if (digits_left || *it == '0') {
            reversed += static_cast<char>('0' + rest % 10);
            rest /= 10;
            digits_left = rest != 0;
        }
    }
    std::string text = number < 0 ? "-" : "";
    text.append(reversed.rbegin(), reversed.rend());
    return text;
}

std::string CountText(int count, std::string_view singular, std::string_view plural) {
    // Only a count of exactly one takes the singular; zero and negative counts take the plural.
    return std::to_string(count) + " " + std::string(count == 1 ? singular : plural);
}

int TickToMinute(int tick) {
    // The second half restarts from tick 93: tick 100 gives half_ticks 8 and minute 4, while tick
    // 93 gives half_ticks 1, which is raised to minute 1 below.
    const int half_ticks = tick <= 92 ? tick : tick - 92;
    // Half a tick-pair rounds to the even minute (3 -> 2, 5 -> 2); the first tick is minute 1.
    int minute = half_ticks / 2;
    if (half_ticks % 2 != 0 && minute % 2 != 0) ++minute;
    return minute < 1 ? 1 : minute;
}

std::int32_t PlayerStatCount(int, int) {
    return 0;
}

}  // namespace kv
