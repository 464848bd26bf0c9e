#include "platform/gfx/drawn_text.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <utility>
#include <vector>

#include "platform/gfx/canvas.h"
#include "platform/gfx/colour_contrast.h"

namespace kv {
namespace {

constexpr TColor kBlack = 0x000000, kWhite = 0xFFFFFF, kYellow = 0x00FFFF, kGrey = 0x808080,
                 kLighterGrey = 0x909090;

// A 160 x 40 canvas filled with `background`, set to draw text of `size` points in `colour`.
void Prepare(Canvas& canvas, TColor background, TColor colour, int size) {
    canvas.brush = Brush{background};
    canvas.FillRect({0, 0, 160, 40});
    canvas.bk_mode = BkMode::Transparent;
    canvas.font.size = size;
    canvas.font.color = colour;
}

// The contrast measured of "Palmeiras 2 x 1" drawn in `colour` on `background`, after copies of
// it in `shadow` at each of `offsets`.
double Measured(TColor colour, TColor background, TColor shadow,
                const std::vector<std::pair<int, int>>& offsets, int size = 10,
                FontStyles style = 0) {
    Canvas canvas(160, 40);
    Prepare(canvas, background, colour, size);
    canvas.font.style = style;
    TextRecorder recorder;
    canvas.font.color = shadow;
    for (const auto& [dx, dy] : offsets) canvas.TextOut(8 + dx, 10 + dy, "Palmeiras 2 x 1");
    canvas.font.color = colour;
    canvas.TextOut(8, 10, "Palmeiras 2 x 1");
    EXPECT_EQ(recorder.Texts().size(), offsets.size() + 1);
    return recorder.Texts().empty() ? 0 : DrawnTextContrast(recorder.Texts().back());
}

const std::vector<std::pair<int, int>> kNone,
    kDropShadow = {{1, 1}},
    kRing = {{-1, -1}, {0, -1}, {1, -1}, {-1, 0}, {1, 0}, {-1, 1}, {0, 1}, {1, 1}};

TEST(DrawnTextContrast, MeasuresTheLettersColourAgainstWhatLayAroundThem) {
    struct Case {
        const char* what;
        TColor colour, background, shadow;
        const std::vector<std::pair<int, int>>& offsets;
        bool reads;
    };
    const Case cases[] = {
        {"black on white", kBlack, kWhite, kBlack, kNone, true},
        {"grey on grey", kGrey, kLighterGrey, kBlack, kNone, false},
        {"white on yellow", kWhite, kYellow, kBlack, kNone, false},
        {"white on yellow, drop shadow on one side", kWhite, kYellow, kBlack, kDropShadow, false},
        {"white on yellow, shadow ringed round", kWhite, kYellow, kBlack, kRing, true},
        {"white on yellow, ring as pale as the yellow", kWhite, kYellow, 0x80FFFF, kRing, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(Measured(c.colour, c.background, c.shadow, c.offsets) >= kReadableContrast,
                  c.reads);
    }
}

TEST(DrawnTextContrast, BlendedEdgesOfTheLettersDoNotCount) {
    // Small, large and slanted letters have many half-covered pixels; none of them is taken as
    // the text's colour or as what lies under it, so black on white measures the full 21.
    for (const auto& [size, style] : {std::pair{7, FontStyles{0}},
                                      {18, FontStyles{0}},
                                      {9, FontStyles{fsItalic}},
                                      {9, FontStyles{fsBold}}}) {
        SCOPED_TRACE(size);
        EXPECT_NEAR(Measured(kBlack, kWhite, kBlack, kNone, size, style), 21.0, 0.01);
    }
}

TEST(DrawnTextContrast, RecordsWhereTheLettersFallAndNothingWhileOff) {
    Canvas canvas(100, 30);
    canvas.bk_mode = BkMode::Transparent;
    canvas.TextOut(60, 5, "antes");
    TextRecorder recorder;
    canvas.SetOrigin(20, 4);
    canvas.font.color = 0x0000FF;
    canvas.TextOut(0, 0, "gol");
    ASSERT_EQ(recorder.Texts().size(), 1u);
    const DrawnText& t = recorder.Texts()[0];
    EXPECT_EQ(t.text, "gol");
    EXPECT_EQ(t.colour, 0x0000FFu);
    EXPECT_GE(t.left, 17);
    EXPECT_LE(t.left, 22);
    EXPECT_GE(t.top, 4);
    EXPECT_LE(t.top + t.height, 30);
    for (std::uint32_t under : t.under) EXPECT_EQ(under, 0xFFFFFFu);
}

TEST(TextRings, RingOnlyTheTextsThatWouldNotRead) {
    // How dark a black ring is where it is darkest: as dark as the letters need, no darker (white
    // on yellow needs more of it than white on light grey).
    enum Darkness { kAny, kSoft, kStrong };
    struct Case {
        const char* what;
        TColor colour, background;
        bool ringed;
        Darkness darkness;
    };
    const Case cases[] = {
        {"white on yellow: a dark ring", kWhite, kYellow, true, kStrong},
        {"white on light grey: a grey ring", kWhite, 0xB0B0B0, true, kSoft},
        {"black on dark blue: a white ring", kBlack, 0x400000, true, kAny},
        {"white on navy reads as it is", kWhite, 0x800000, false, kAny},
        {"black on white reads as it is", kBlack, kWhite, false, kAny},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Canvas canvas(160, 40);
        Prepare(canvas, c.background, c.colour, 10);
        TextRecorder recorder;
        {
            const TextRings rings(true);
            canvas.TextOut(8, 10, "Palmeiras 2 x 1");
        }
        ASSERT_EQ(recorder.Texts().size(), 1u);
        const DrawnText& t = recorder.Texts()[0];
        EXPECT_GE(DrawnTextContrast(t), kReadableContrast);
        EXPECT_EQ(t.colour, static_cast<std::uint32_t>(c.colour));
        // The ring lies only beside the letters, never on a pixel that touches them at a corner
        // alone: a ring on every side, corners too, makes small letters heavy.
        auto letter = [&](int x, int y) {
            return x >= 0 && y >= 0 && x < t.width && y < t.height &&
                   t.coverage[static_cast<std::size_t>(y) * t.width + x] > 0;
        };
        bool changed = false;
        std::uint32_t darkest = 0xFF;
        for (int y = 0; y < t.height; ++y)
            for (int x = 0; x < t.width; ++x) {
                const std::uint32_t under = t.under[static_cast<std::size_t>(y) * t.width + x];
                if (under == static_cast<std::uint32_t>(c.background)) continue;
                changed = true;
                darkest = std::min(darkest, under & 0xFF);
                EXPECT_TRUE(letter(x, y) || letter(x - 1, y) || letter(x + 1, y) ||
                            letter(x, y - 1) || letter(x, y + 1))
                    << "ringed at " << x << "," << y;
            }
        EXPECT_EQ(changed, c.ringed);
        if (c.darkness == kSoft) {
            EXPECT_GT(darkest, 0x50u);
        } else if (c.darkness == kStrong) {
            EXPECT_LT(darkest, 0x60u);
        }
        // Rings off: the same text is drawn as it stands.
        canvas.FillRect({0, 0, 160, 40});
        const TextRings off(false);
        canvas.TextOut(8, 10, "Palmeiras 2 x 1");
        ASSERT_EQ(recorder.Texts().size(), 2u);
        for (std::uint32_t under : recorder.Texts()[1].under)
            EXPECT_EQ(under, static_cast<std::uint32_t>(c.background));
    }
}

// A text whose first letter stands on a dark block and the rest on white: read as a whole it
// passes (four of every five pixels round its letters are white), but its first letter alone does
// not, and is named. With the rings on, that letter is ringed until it reads too.
TEST(DrawnLetterContrast, ALetterOnAnotherColourIsJudgedAndRingedOnItsOwn) {
    for (const bool rings : {false, true}) {
        SCOPED_TRACE(rings ? "com anéis" : "sem anéis");
        Canvas canvas(160, 40);
        Prepare(canvas, kWhite, kBlack, 10);
        TextRecorder recorder;
        canvas.TextOut(8, 10, "Palmeiras 2 x 1");
        ASSERT_EQ(recorder.Texts().size(), 1u);
        const std::vector<DrawnLetter> letters = recorder.Texts()[0].letters;
        ASSERT_EQ(letters.size(), 12u) << "the blanks have no letter";
        EXPECT_EQ(letters.front().letter, "P");
        EXPECT_EQ(letters.back().letter, "1");
        // The dark block covers the "P" and a pixel round it, nothing of the "a" after it.
        const DrawnLetter& p = letters.front();
        canvas.FillRect({0, 0, 160, 40});
        canvas.brush = Brush{0x202020};
        canvas.FillRect({p.left - 1, 0, p.right + 1, 40});
        {
            const TextRings ringed(rings);
            canvas.TextOut(8, 10, "Palmeiras 2 x 1");
        }
        ASSERT_EQ(recorder.Texts().size(), 2u);
        const DrawnText& t = recorder.Texts()[1];
        EXPECT_GE(DrawnTextContrast(t), kReadableContrast);
        const DrawnLetter* worst = nullptr;
        const double lowest = WorstLetterContrast(t, &worst);
        ASSERT_NE(worst, nullptr);
        if (rings) {
            EXPECT_GE(lowest, kReadableContrast);
        } else {
            EXPECT_LT(lowest, kReadableContrast);
            EXPECT_EQ(worst->letter, "P");
            for (std::size_t i = 1; i < t.letters.size(); ++i)
                EXPECT_GE(DrawnLetterContrast(t, t.letters[i]), kReadableContrast)
                    << t.letters[i].letter;
        }
    }
}

}  // namespace
}  // namespace kv
