#pragma once
// The look of the game's flat combo boxes, read from the pixels they paint: a dark green field
// instead of the classic white sunken box, a yellow underline along the bottom and yellow text.

#include <gtest/gtest.h>

#include <cstdint>

#include "platform/gfx/canvas.h"
#include "platform/gfx/picture.h"
#include "platform/window/control.h"

namespace kv::testing {

inline void ExpectFlatGameCombo(Control& combo) {
    SCOPED_TRACE(combo.Name());
    constexpr std::uint32_t kGreen = 0xFF004000u, kFocusGreen = 0xFF006000u;
    constexpr std::uint32_t kYellow = 0xFFFFFF00u, kWhite = 0xFFFFFFFFu;
    Picture shot(combo.Width(), combo.Height());
    {
        Canvas canvas(shot);
        combo.PaintTree(canvas, {0, 0, combo.Width(), combo.Height()});
    }
    const int w = shot.width(), h = shot.height();
    int green = 0, white = 0, yellow_text = 0;
    for (int y = 0; y < h - 1; ++y)
        for (int x = 0; x < w; ++x) {
            const std::uint32_t p = shot.PixelARGB(x, y);
            green += p == kGreen || p == kFocusGreen ? 1 : 0;
            // The drop-down button's edge is the platform's, white while hot or focused.
            white += p == kWhite && x < w - 24 ? 1 : 0;
            const std::uint32_t r = (p >> 16) & 0xFF, g = (p >> 8) & 0xFF, b = p & 0xFF;
            yellow_text += r > 160 && g > 160 && b < 80 ? 1 : 0;
        }
    EXPECT_GT(green, w * h / 3) << "the field is dark green";
    EXPECT_EQ(white, 0) << "no white sunken field";
    EXPECT_GT(yellow_text, 10) << "the chosen item in yellow";
    int underline = 0;
    for (int x = 0; x < w; ++x) underline += shot.PixelARGB(x, h - 1) == kYellow ? 1 : 0;
    EXPECT_GT(underline, w / 2) << "the yellow underline";
}

}  // namespace kv::testing
