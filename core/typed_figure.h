#pragma once
// The one rule for a figure typed into a box of the game's windows (a wage, an offer, a bid, a
// price, the seats of a stadium's sector, a capacity, a count): the digits, without the blanks
// typed before and after them. Blanks between digits are taken where they part the digits in
// threes from the right, the way the game writes its own figures ("1 200" for 1200,
// "12 500 000"), so that a coach who types a figure as the screen shows it gets that figure.
// Anywhere else ("12 00", "1 2") they are refused with a word: the coach may have meant another
// figure, and a guess could pay a wage or an offer a hundred times what he meant.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace kv {

enum class FigureFault {
    kNone,
    kEmpty,       // nothing but blanks, or nothing at all
    kNotDigits,   // a sign, a point, a comma, a letter: anything but digits and blanks
    kMisgrouped,  // blanks between digits that do not part them in threes
    kTooLarge,    // beyond any figure a box could mean (more than an unsigned 64-bit count)
};

struct TypedFigure {
    FigureFault fault = FigureFault::kEmpty;
    std::uint64_t value = 0;  // the figure, when there is no fault
    bool ok() const { return fault == FigureFault::kNone; }
};

// The blanks are the ones a name leaves out around it: the space and the no-break space.
TypedFigure ReadTypedFigure(std::string_view typed);

// How much of a figure box's length a text takes: its characters but the blanks, so that blanks
// typed before, after or between the digits leave the digits their room.
std::size_t TypedFigureLength(std::string_view typed);

inline constexpr std::string_view kFigureNotDigitsMessage = "Digite apenas algarismos";
inline constexpr std::string_view kFigureMisgroupedMessage = "Espaço só entre os milhares: 1 200";
inline constexpr std::string_view kFigureTooLargeMessage = "Número grande demais";

// The window's words for a typed figure: empty when it is one of at most `most`, `missing` (the
// window's own words for an empty box) when nothing but blanks was typed.
std::string TypedFigureProblem(const TypedFigure& figure, std::string_view missing,
                               std::uint64_t most = UINT64_MAX);

}  // namespace kv
