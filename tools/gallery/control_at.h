#pragma once
// Which control shows at a point of the screen, for the checks that judge what was drawn there.

#include "platform/gfx/geometry.h"
#include "platform/window/control.h"

namespace kv {

// A control's rectangle in screen pixels.
inline Rect ScreenRect(const Control& c) {
    const Point at = c.ClientToScreen({0, 0});
    return {at.x, at.y, at.x + c.Width(), at.y + c.Height()};
}

// The innermost control showing at a point of the screen, the last drawn where they overlap.
inline const Control* ControlAt(const Control& holder, Point p) {
    for (auto child = holder.Children().rbegin(); child != holder.Children().rend(); ++child) {
        if (!(*child)->Showing() || !ScreenRect(**child).contains(p)) continue;
        const Control* inner = ControlAt(**child, p);
        return inner ? inner : child->get();
    }
    return nullptr;
}

// Whether `c` is `holder` or lies inside it.
inline bool Inside(const Control* c, const Control& holder) {
    for (; c; c = c->Parent())
        if (c == &holder) return true;
    return false;
}

// A copy of a text this many pixels or fewer from another is its shadow, outline or repaint.
inline constexpr int kShadowReach = 3;

}  // namespace kv
