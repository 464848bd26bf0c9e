// The name labels under the shirts of an eleven: in every formation the chooser offers, at the
// scales of the small, standard and wide screens, no label covers another shirt or another
// label or leaves the grass inside the lines, and the shirts stay where their position codes
// put them.
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "core/screen_size.h"
#include "match/human_lineup.h"
#include "platform/gfx/text_layout.h"
#include "screens/match/match_pictures.h"
#include "screens/match/pitch_lineup.h"
#include "screens/match/shirt_labels.h"
#include "ui/markup/markup_label.h"

namespace kv {
namespace {

// The widest label the match windows write: a short name at its longest, and the position
// letter with a full energy.
Point WidestLabelText(int numerator, int denominator) {
    TMarkupLabel label;
    label.SetBounds(0, 0, MulDiv(80, numerator, denominator), MulDiv(28, numerator, denominator));
    Font font;
    font.name = "Arial";
    font.size = std::max(1, MulDiv(8, numerator, denominator));
    font.style = fsBold;
    label.SetFont(font);
    label.SetShadowOffset(1);
    label.SetHTMLText("<P align=\"center\"><shad><B>Wanderley M.</shad></B><BR><shad>M (100%)"
                      "</shad></P>");
    return label.TextExtent();
}

TEST(PitchLabels, NoLabelCoversAShirtOrALabelInAnyFormationAtAnyScreenSize) {
    for (const ScreenSize size : {ScreenSize{800, 600}, ScreenSize{1024, 768},
                                  ScreenSize{1280, 800}}) {
        const WindowScale scale = WindowScaleFor(size);
        const Point text = WidestLabelText(scale.numerator, scale.denominator);
        ASSERT_GT(text.x, 0);
        std::array<Point, 11> texts;
        texts.fill(text);
        for (int formation = 1; formation <= kFormationCount; ++formation) {
            SCOPED_TRACE(std::to_string(size.width) + "x" + std::to_string(size.height) + " " +
                         std::string(FormationName(formation)));
            std::array<int, 11> codes{};
            for (int shirt = 1; shirt <= 11; ++shirt)
                codes[shirt - 1] = FormationPosition(formation, shirt);
            const std::vector<ShirtLabelPlace> places =
                PitchLabelPlaces(codes, texts, scale.numerator, scale.denominator);
            const Rect field = PitchField(scale.numerator, scale.denominator);
            const std::vector<Rect> placed = PlaceShirtLabels(places, field);
            EXPECT_FALSE(ShirtLabelsClash(places, placed));
            for (std::size_t i = 0; i < placed.size(); ++i) {
                SCOPED_TRACE("camisa " + std::to_string(i + 1));
                EXPECT_EQ(placed[i].width(), text.x);
                // On the grass: no label reaches over a side or end line.
                EXPECT_GE(placed[i].left, field.left);
                EXPECT_GE(placed[i].top, field.top);
                EXPECT_LE(placed[i].right, field.right);
                EXPECT_LE(placed[i].bottom, field.bottom);
            }
        }
    }
}

TEST(PitchLabels, ALabelInNobodysWayStaysUnderItsShirtAndABlockedOneMovesLeast) {
    const std::array<int, 2> codes{4, 1};  // a centre-back right above the goalkeeper
    const std::array<Point, 2> texts{Point{60, 26}, Point{60, 26}};
    const std::vector<ShirtLabelPlace> places = PitchLabelPlaces(codes, texts, 1, 1);
    // The centre-back's label would reach into the goalkeeper's shirt where it prefers to be.
    ASSERT_TRUE(ShirtLabelsClash(places, std::vector<Rect>{places[0].preferred,
                                                           places[1].preferred}));
    const std::vector<Rect> placed = PlaceShirtLabels(places, {0, 0, 380, 600});
    EXPECT_EQ(placed[1], places[1].preferred);
    EXPECT_FALSE(ShirtLabelsClash(places, placed));
    EXPECT_EQ(placed[0].left, places[0].preferred.left);
    EXPECT_LT(placed[0].top, places[0].preferred.top);
    EXPECT_GT(placed[0].top, places[0].shirt.top);  // still on its own shirt, not above it
}

TEST(PitchLabels, EmptyPlacesAndEmptyLabelsAreLeftAlone) {
    const std::array<int, 3> codes{0, 4, 1};
    const std::array<Point, 3> texts{Point{60, 26}, Point{}, Point{60, 26}};
    const std::vector<ShirtLabelPlace> places = PitchLabelPlaces(codes, texts, 1, 1);
    EXPECT_TRUE(places[0].shirt.empty());
    EXPECT_TRUE(places[1].preferred.empty());
    const std::vector<Rect> placed = PlaceShirtLabels(places, {0, 0, 380, 600});
    EXPECT_TRUE(placed[0].empty());
    EXPECT_TRUE(placed[1].empty());
    EXPECT_EQ(placed[2], places[2].preferred);
}

}  // namespace
}  // namespace kv
