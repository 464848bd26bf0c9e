#pragma once
// The looks of the combo boxes, read from the pixels they paint. The game's flat combo boxes: a
// dark green field instead of the classic white sunken box, a yellow underline along the bottom
// and yellow text. The plain and extended ones: the desktop's classic box, a white field inside
// a sunken edge with the raised drop-down button at its right.

#include <gtest/gtest.h>

#include <cstdint>

#include "platform/gfx/canvas.h"
#include "platform/gfx/colors.h"
#include "platform/gfx/picture.h"
#include "platform/window/combo_box.h"
#include "platform/window/control.h"
#include "platform/window/image_list.h"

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
    // A list of flags shows the chosen item's flag at the field's left, white in places.
    const auto* list = dynamic_cast<const ComboBox*>(&combo);
    const int picture_right = list && list->images ? 4 + list->images->width + 4 : 0;
    int green = 0, white = 0, yellow_text = 0;
    for (int y = 0; y < h - 1; ++y)
        for (int x = 0; x < w; ++x) {
            const std::uint32_t p = shot.PixelARGB(x, y);
            green += p == kGreen || p == kFocusGreen ? 1 : 0;
            // The drop-down button's edge is the platform's, white while hot or focused.
            white += p == kWhite && x >= picture_right && x < w - 24 ? 1 : 0;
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

inline void ExpectClassicCombo(Control& combo) {
    SCOPED_TRACE(combo.Name());
    Picture shot(combo.Width(), combo.Height());
    {
        Canvas canvas(shot);
        combo.PaintTree(canvas, {0, 0, combo.Width(), combo.Height()});
    }
    const int w = shot.width(), h = shot.height();
    auto at = [&shot](int x, int y) { return shot.PixelARGB(x, y) | 0xFF000000u; };
    // The sunken edge: shadow outside and dark shadow inside along the top and left,
    // highlight along the bottom and right.
    EXPECT_EQ(at(w / 2, 0), ColorToOpaqueARGB(clBtnShadow));
    EXPECT_EQ(at(0, h / 2), ColorToOpaqueARGB(clBtnShadow));
    EXPECT_EQ(at(w / 2, 1), ColorToOpaqueARGB(cl3DDkShadow));
    EXPECT_EQ(at(w / 2, h - 1), ColorToOpaqueARGB(clBtnHighlight));
    EXPECT_EQ(at(w - 1, h / 2), ColorToOpaqueARGB(clBtnHighlight));
    // A white field (or the selection's colour while it has the focus) and a button face.
    const std::uint32_t field = at(4, h / 2);
    EXPECT_TRUE(field == ColorToOpaqueARGB(clWindow) || field == ColorToOpaqueARGB(clHighlight))
        << std::hex << field;
    int face = 0;
    for (int y = 2; y < h - 2; ++y)
        for (int x = w - 16; x < w - 2; ++x) face += at(x, y) == ColorToOpaqueARGB(clBtnFace);
    EXPECT_GT(face, (h - 4) * 14 / 3) << "the drop-down button";
}

}  // namespace kv::testing
