#pragma once
// The event pictures as a window draws them, for the tests that measure them on screen.

#include "platform/window/control.h"
#include "platform/window/screen.h"

namespace kv::testing {

// How many pixel rows of the control, as the screen shows it, hold the yellow card's fill: the
// height at which the event picture "i_ca" is drawn there (0 when it is not).
inline int YellowCardRows(Screen& screen, const Control& control) {
    // The card's yellow (255, 214, 0), not the yellow of a text (255, 255, 0) nor its edges.
    auto yellow = [](TColor c) {
        const int r = c & 0xFF, g = (c >> 8) & 0xFF, b = (c >> 16) & 0xFF;
        return r >= 235 && g >= 190 && g <= 230 && b <= 40;
    };
    int rows = 0;
    for (int y = 0; y < control.Height(); ++y)
        for (int x = 0; x < control.Width(); ++x) {
            const Point at = control.ClientToScreen({x, y});
            if (yellow(screen.PixelAt(at.x, at.y))) {
                ++rows;
                break;
            }
        }
    return rows;
}

}  // namespace kv::testing
