/*
 * Reads a figure typed into a box in one pass, skipping spaces and UTF-8 no-break spaces, checking
 * that blanks between digits part them in threes, and noting overflow. It returns either a fault
 * or the value. TypedFigureLength counts the non-blank characters, taking each UTF-8 lead byte and
 * its continuation bytes as one. TypedFigureProblem turns a read result into the window's message.
 */
#include "core/typed_figure.h"

#include <limits>

namespace kv {
namespace {

// The bytes of the blank that starts at `at`, or 0 when none does.
std::size_t BlankAt(std::string_view text, std::size_t at) {
    if (text[at] == ' ') return 1;
    return text.substr(at, 2) == "\xC2\xA0" ? 2 : 0;
}

bool IsContinuationByte(char c) {
    return (static_cast<unsigned char>(c) & 0xC0) == 0x80;
}

}  // namespace

TypedFigure ReadTypedFigure(std::string_view typed) {
    constexpr std::uint64_t kMost = std::numeric_limits<std::uint64_t>::max();
    std::uint64_t value = 0;
    bool too_large = false, misgrouped = false;
    int groups = 0;       // groups of digits ended by blanks
    int digits = 0;       // digits of the group being read
    bool parted = false;  // blanks after the group being read
    for (std::size_t at = 0; at < typed.size();) {
        if (const std::size_t blank = BlankAt(typed, at)) {
            // Blanks before any digit start no group, so leading blanks are ignored; blanks after
            // the last group are checked only by the end test.
            parted = digits > 0;
            at += blank;
            continue;
        }
        const char c = typed[at++];
        if (c < '0' || c > '9') return {FigureFault::kNotDigits};
        if (parted) {
            // The first group holds one to three digits, every later one three.
            misgrouped |= groups == 0 ? digits > 3 : digits != 3;
            ++groups;
            digits = 0;
            parted = false;
        }
        ++digits;
        const auto digit = static_cast<std::uint64_t>(c - '0');
        // Tests value*10+digit > max without overflowing. Reading goes on, so a later non-digit
        // still reports kNotDigits.
        if (value > (kMost - digit) / 10) too_large = true;
        value = value * 10 + digit;
    }
    if (digits == 0) return {FigureFault::kEmpty};
    // A grouping fault is reported before an overflow.
    if (misgrouped || (groups > 0 && digits != 3)) return {FigureFault::kMisgrouped};
    if (too_large) return {FigureFault::kTooLarge};
    return {FigureFault::kNone, value};
}

std::size_t TypedFigureLength(std::string_view typed) {
    std::size_t length = 0;
    for (std::size_t at = 0; at < typed.size();) {
        if (const std::size_t blank = BlankAt(typed, at)) {
            at += blank;
            continue;
        }
        // Each lead byte counts once.
        ++length;
        ++at;
        while (at < typed.size() && IsContinuationByte(typed[at])) ++at;
    }
    return length;
}

std::string TypedFigureProblem(const TypedFigure& figure, std::string_view missing,
                               std::uint64_t most) {
    switch (figure.fault) {
        case FigureFault::kNone:
            // A valid value above `most` falls through to the too-large message.
            if (figure.value <= most) return {};
            break;
        case FigureFault::kEmpty:
            return std::string(missing);
        case FigureFault::kNotDigits:
            return std::string(kFigureNotDigitsMessage);
        case FigureFault::kMisgrouped:
            return std::string(kFigureMisgroupedMessage);
        case FigureFault::kTooLarge:
            break;
    }
    return std::string(kFigureTooLargeMessage);
}

}  // namespace kv
