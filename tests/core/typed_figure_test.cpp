#include "core/typed_figure.h"

#include <gtest/gtest.h>

#include <string>

namespace kv {
namespace {

// Blanks around the digits are left out; blanks between them are taken where they part the
// digits in threes from the right, as the game writes its figures, and refused anywhere else.
TEST(TypedFigure, BlanksAroundAreLeftOutAndBetweenOnlyPartThousands) {
    constexpr FigureFault kNone = FigureFault::kNone, kEmpty = FigureFault::kEmpty,
                          kNotDigits = FigureFault::kNotDigits,
                          kMisgrouped = FigureFault::kMisgrouped,
                          kTooLarge = FigureFault::kTooLarge;
    const struct {
        std::string typed;
        FigureFault fault;
        std::uint64_t value;
    } cases[] = {
        {"1200", kNone, 1200},
        {"  99999999", kNone, 99'999'999},
        {" 1200 ", kNone, 1200},
        {"1200   ", kNone, 1200},
        {"\u00A01200\u00A0", kNone, 1200},  // the no-break space is a blank too
        {"0", kNone, 0},
        {"007", kNone, 7},
        {"1 200", kNone, 1200},
        {"12 500 000", kNone, 12'500'000},
        {"999 999", kNone, 999'999},
        {"1\u00A0200", kNone, 1200},
        {"1  200", kNone, 1200},  // a wider gap still parts the same thousands
        {" 1 200 ", kNone, 1200},
        {"", kEmpty, 0},
        {"   ", kEmpty, 0},
        {"\u00A0 ", kEmpty, 0},
        {"12 00", kMisgrouped, 0},
        {"1 2", kMisgrouped, 0},
        {"1200 000", kMisgrouped, 0},  // a first group of four
        {"1 2000", kMisgrouped, 0},
        {"1 200 00", kMisgrouped, 0},
        {"-5", kNotDigits, 0},
        {"+5", kNotDigits, 0},
        {"1.200", kNotDigits, 0},
        {"1,5", kNotDigits, 0},
        {"12a", kNotDigits, 0},
        {"abc", kNotDigits, 0},
        {"1\t200", kNotDigits, 0},
        {"１２", kNotDigits, 0},   // digits of another width are no figure of the game's
        {"12 0a", kNotDigits, 0},  // a letter is named before the grouping
        {"18446744073709551615", kNone, 18'446'744'073'709'551'615u},
        {"18446744073709551616", kTooLarge, 0},
        {"99999999999999999999999", kTooLarge, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE('"' + c.typed + '"');
        const TypedFigure figure = ReadTypedFigure(c.typed);
        EXPECT_EQ(figure.fault, c.fault);
        EXPECT_EQ(figure.ok(), c.fault == kNone);
        if (figure.ok()) {
            EXPECT_EQ(figure.value, c.value);
        }
    }
}

// A figure box counts every character but the blanks against its length, so that blanks typed
// before, after or between the digits never cost a digit its room.
TEST(TypedFigure, ABoxCountsEverythingButTheBlanks) {
    const struct {
        std::string typed;
        std::size_t length;
    } cases[] = {{"", 0},    {"   ", 0}, {"  9999999", 7}, {"1 200 000", 7}, {"1\u00A0200", 4},
                 {"12a", 3}, {"-5", 2},  {"ção", 3},       {"１２", 2}};
    for (const auto& c : cases) EXPECT_EQ(TypedFigureLength(c.typed), c.length) << c.typed;
}

TEST(TypedFigure, EachRefusalHasItsWordsAndAnEmptyBoxTheWindowsOwn) {
    EXPECT_EQ(TypedFigureProblem(ReadTypedFigure(" 12 "), "Digite o salário"), "");
    EXPECT_EQ(TypedFigureProblem(ReadTypedFigure("  "), "Digite o salário"), "Digite o salário");
    EXPECT_EQ(TypedFigureProblem(ReadTypedFigure("1.2"), ""), kFigureNotDigitsMessage);
    EXPECT_EQ(TypedFigureProblem(ReadTypedFigure("12 00"), ""), kFigureMisgroupedMessage);
    EXPECT_EQ(TypedFigureProblem(ReadTypedFigure(std::string(25, '9')), ""),
              kFigureTooLargeMessage);
    // A figure beyond what the window takes is refused as too large for it.
    EXPECT_EQ(TypedFigureProblem(ReadTypedFigure("1 000"), "", 999), kFigureTooLargeMessage);
    EXPECT_EQ(TypedFigureProblem(ReadTypedFigure("999"), "", 999), "");
}

}  // namespace
}  // namespace kv
