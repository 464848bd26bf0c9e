// The gallery's contrast check judging each letter of a text against the pixels under it, on a
// form of its own: a text that reads as a whole may hold a letter that does not.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/gfx/text_layout.h"
#include "platform/window/form.h"
#include "platform/window/label.h"
#include "platform/window/shape.h"
#include "platform/window/test_driver.h"
#include "tools/gallery/contrast_check.h"

namespace kv {
namespace {

// A black text on white, its rings off: nothing is reported. Planted: a dark block under its
// first letter alone, as a bar's fill under the first figure of a percentage. The text still
// reads as a whole (four of every five pixels round its letters are white), and is reported by
// its label and the letter on the block, and nothing else; the block under the whole text is
// reported as the text's.
TEST(ContrastLettersCheck, ReportsALetterThatDoesNotReadOnWhatLiesUnderIt) {
    TestDriver d(800, 600);
    Form& form = d.screen().Create<Form>("form");
    form.SetBounds(50, 50, 500, 300);
    form.SetColor(clWhite);
    auto& block = form.Add<Shape>("bloco");
    block.pen.style = psClear;
    block.brush.color = 0x202020;
    block.SetVisible(false);
    auto& label = form.Add<Label>("placar");
    label.transparent = true;
    label.SetCaption("Palmeiras 2 x 1");
    label.SetBounds(100, 100, 200, 20);
    label.SetRingsUnreadableText(false);
    form.Show();
    d.Pump();
    EXPECT_EQ(LowContrastTexts(d.screen(), form), std::vector<std::string>{});

    const int first = MeasureTextWidth(label.font(), "P");
    block.SetBounds(label.Left() - 3, label.Top(), first + 4, label.Height());
    block.SetVisible(true);
    d.Pump();
    const std::vector<std::string> faults = LowContrastTexts(d.screen(), form);
    ASSERT_EQ(faults.size(), 1u) << ::testing::PrintToString(faults);
    EXPECT_TRUE(faults[0].starts_with("placar com contraste ")) << faults[0];
    EXPECT_TRUE(faults[0].ends_with(" na letra \"P\" de \"Palmeiras 2 x 1\"")) << faults[0];

    block.SetBounds(label.Left() - 3, label.Top(), label.Width(), label.Height());
    d.Pump();
    EXPECT_EQ(LowContrastTexts(d.screen(), form),
              std::vector<std::string>{"placar com contraste 1.3:1 \"Palmeiras 2 x 1\""});
}

}  // namespace
}  // namespace kv
