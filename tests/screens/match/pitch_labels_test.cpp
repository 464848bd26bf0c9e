// The names under the shirts of an eleven on the in-match line-up and the match view: with the
// widest names of the sample database and two-digit shirt numbers, in every formation the
// chooser offers and at every screen size, no name's letters come near another player's shirt
// or name or cross the side and end lines, measured where they are drawn. Then the placement
// of name boxes itself.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/game_data.h"
#include "core/screen_size.h"
#include "match/human_lineup.h"
#include "platform/window/test_driver.h"
#include "screens/match/match_lineup_window.h"
#include "screens/match/match_view_window.h"
#include "screens/match/pitch_lineup.h"
#include "screens/match/shirt_labels.h"
#include "tests/screens/match/match_windows_world.h"
#include "tests/screens/widest_sample_names.h"
#include "tools/gallery/pitch_names_check.h"

namespace kv {
namespace {

std::string Joined(const std::vector<std::string>& lines) {
    std::string all;
    for (const std::string& line : lines) all += line + "\n";
    return all;
}

TEST(PitchLabels, WidestNamesStayOffOtherShirtsNamesAndLinesInEveryFormationAtEverySize) {
    const testing::HumanAgainstComputer world =
        testing::BuildHumanAgainstComputerMatch("Desportivo Covilhã", "Desportivo Famalicão");
    GameData& gd = Game();
    t_match_strength& eleven = gd.match_strengths[gd.teams[world.home].match_strength_index];
    const std::vector<std::string> names =
        test::WidestSampleNames(11, Font{"Arial", 8, fsBold, clWhite},
                                [](const std::string& name) { return ShortShirtName(name, 55); });
    ASSERT_EQ(names.size(), 11u);
    t_archived_match& archived = AppendRecord(gd.match_archive);
    archived.team[0] = world.home;
    archived.team[1] = world.away;
    for (int slot = 0; slot < 11; ++slot) {
        t_player& p = gd.players[eleven.players[slot]];
        p.name.set(names[slot]);
        p.shirt_number = 28 - slot;
        p.energy = 100;
        archived.lineup[0][slot] = eleven.players[slot];
    }
    for (const auto& [w, h] : test::kPitchScreenSizes) {
        SetScreenSize({w, h});
        TestDriver d(w, h);
        for (int formation = 1; formation <= kFormationCount; ++formation) {
            // The goalkeeper's shirt fills the last slot, the outfield shirts the first ten.
            for (int shirt = 1; shirt <= 11; ++shirt) {
                const int slot = shirt == 1 ? 10 : shirt - 2;
                eleven.slot_positions[slot] = FormationPosition(formation, shirt);
                archived.positions[0][slot] = eleven.slot_positions[slot];
            }
            for (const bool live : {true, false}) {
                Form& form = live ? static_cast<Form&>(d.screen().Create<TForm88>(world.match, 1))
                                  : static_cast<Form&>(d.screen().Create<TForm52>(0, 1));
                form.Show();
                d.Pump();
                SCOPED_TRACE(::testing::Message() << form.Name() << " " << w << "x" << h << " "
                                                  << FormationName(formation));
                const std::vector<std::string> faults = PitchNameFaults(form);
                EXPECT_TRUE(faults.empty()) << Joined(faults);
                if (formation == 8)  // three forwards abreast
                    d.SavePng("pitch_names_" + form.Name() + "_" + std::to_string(w) + "x" +
                              std::to_string(h) + ".png");
                form.Release();
                d.Pump();
            }
        }
    }
    SetScreenSize({800, 600});
    Game().Reset();
}

// A shirt of the design pitch at (left, top), drawn at x 5..50 and y 6..49 of its square, with a
// name box of `width` x `height` centred 42 pixels below its top; no name box for width 0.
ShirtLabelPlace At(int left, int top, int width = 60, int height = 26) {
    ShirtLabelPlace place{{left + 5, top + 6, left + 50, top + 49}, {}};
    const int centre = left + 55 / 2;
    if (width > 0)
        place.preferred = {centre - width / 2, top + 42, centre - width / 2 + width,
                           top + 42 + height};
    return place;
}

TEST(PitchLabels, ALabelInNobodysWayStaysUnderItsShirtAndABlockedOneMovesLeast) {
    // A centre-back right above the goalkeeper: his name would reach into the keeper's shirt.
    const std::vector<ShirtLabelPlace> places = {At(165, 470), At(165, 528)};
    ASSERT_TRUE(ShirtLabelsClash(places, std::vector<Rect>{places[0].preferred,
                                                           places[1].preferred}));
    const std::vector<Rect> placed = PlaceShirtLabels(places, {0, 0, 380, 600});
    EXPECT_EQ(placed[1], places[1].preferred);
    EXPECT_FALSE(ShirtLabelsClash(places, placed));
    EXPECT_EQ(placed[0].left, places[0].preferred.left);
    EXPECT_LT(placed[0].top, places[0].preferred.top);
    EXPECT_GT(placed[0].top, places[0].shirt.top);  // still on its own shirt, not above it
}

// Three names wider than the room between their shirts in one row: the middle one goes lower,
// or, with a shirt right below it, above its own shirt; the outer ones keep their row.
TEST(PitchLabels, WideNamesInARowTakeTurns) {
    for (const bool shirt_below : {false, true}) {
        SCOPED_TRACE(shirt_below);
        std::vector<ShirtLabelPlace> places = {At(98, 300, 97, 24), At(165, 300, 97, 24),
                                               At(237, 300, 97, 24)};
        if (shirt_below) places.push_back(At(165, 380, 0));
        const std::vector<Rect> placed = PlaceShirtLabels(places, {0, 0, 380, 600});
        EXPECT_FALSE(ShirtLabelsClash(places, placed));
        EXPECT_EQ(placed[0].top, places[0].preferred.top);
        EXPECT_EQ(placed[2].top, places[2].preferred.top);
        if (shirt_below) {
            EXPECT_LT(placed[1].bottom, places[1].shirt.top);
        } else {
            EXPECT_GT(placed[1].top, places[1].preferred.top);
        }
    }
}

TEST(PitchLabels, EmptyPlacesAndEmptyLabelsAreLeftAlone) {
    const std::vector<ShirtLabelPlace> places = {{}, At(165, 470, 0), At(165, 528)};
    const std::vector<Rect> placed = PlaceShirtLabels(places, {0, 0, 380, 600});
    EXPECT_TRUE(placed[0].empty());
    EXPECT_TRUE(placed[1].empty());
    EXPECT_EQ(placed[2], places[2].preferred);
}

}  // namespace
}  // namespace kv
