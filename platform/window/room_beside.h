#pragma once
// The room a control's text could take beside it in its parent: where a window widens a label for
// a long name, and where the window gallery judges a name cut short that had the room to show
// whole.

#include <algorithm>

#include "platform/window/control.h"
#include "platform/window/shape.h"

namespace kv {

// The gap a window keeps between two texts side by side: no room a text could take.
inline constexpr int kGapBetweenTexts = 4;

// How far right of its left edge `c` could reach in its parent: to the gap before the nearest
// other control that stands right of it on its lines, before the line of a frame drawn around
// it, or to the parent's edge.
inline int RoomRightOf(const Control& c) {
    const Control* parent = c.Parent();
    if (!parent) return c.Width();
    int right = parent->ClientWidth();
    for (const auto& other : parent->Children()) {
        if (other.get() == &c || !other->Visible()) continue;
        const bool level =
            other->Top() < c.Top() + c.Height() && c.Top() < other->Top() + other->Height();
        if (level && other->Left() >= c.Left() + 1)
            right = std::min(right, other->Left() - kGapBetweenTexts);
        const auto* frame = dynamic_cast<const Shape*>(other.get());
        const bool around = frame && frame->Left() <= c.Left() && frame->Top() <= c.Top() &&
                            frame->Left() + frame->Width() > c.Left() + c.Width() &&
                            frame->Top() + frame->Height() >= c.Top() + c.Height();
        if (around)
            right = std::min(right,
                             frame->Left() + frame->Width() - frame->pen.width - kGapBetweenTexts);
    }
    return right - c.Left();
}

}  // namespace kv
