#pragma once
// Where a window's texts are drawn, for the tests that judge what a player sees of them: the
// texts of the whole screen painted afresh, one of them found by its letters, the pixels its
// letters cover, and a control's place on the screen to hold them against.

#include <algorithm>
#include <cstddef>
#include <string_view>
#include <vector>

#include "platform/gfx/drawn_text.h"
#include "platform/gfx/geometry.h"
#include "platform/window/control.h"
#include "platform/window/screen.h"

namespace kv::testing {

// Every text drawn when the whole screen is painted anew.
inline std::vector<DrawnText> TextsOnScreen(Screen& screen) {
    TextRecorder recorder;
    screen.Invalidate({0, 0, screen.Width(), screen.Height()});
    screen.Paint();
    return recorder.Texts();
}

// The last text of those letters drawn with its box's top left inside `area`; null when none.
inline const DrawnText* TextDrawnIn(const std::vector<DrawnText>& texts, std::string_view text,
                                    const Rect& area) {
    const DrawnText* found = nullptr;
    for (const DrawnText& t : texts)
        if (t.text == text && area.contains({t.left, t.top})) found = &t;
    return found;
}

// The pixels a text's letters cover (their blended edges too), on the surface drawn into.
inline Rect LettersBox(const DrawnText& t) {
    Rect ink{t.left + t.width, t.top + t.height, t.left, t.top};
    for (int y = 0; y < t.height; ++y)
        for (int x = 0; x < t.width; ++x)
            if (t.coverage[static_cast<std::size_t>(y) * t.width + x] > 0)
                ink = {std::min(ink.left, t.left + x), std::min(ink.top, t.top + y),
                       std::max(ink.right, t.left + x + 1), std::max(ink.bottom, t.top + y + 1)};
    return ink;
}

// The control's rectangle in screen pixels.
inline Rect ScreenRect(const Control& c) {
    const Point at = c.ClientToScreen({0, 0});
    return {at.x, at.y, at.x + c.Width(), at.y + c.Height()};
}

}  // namespace kv::testing
