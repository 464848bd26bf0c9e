/*
 * Keeps a scroll offset and derives from the visible children's extents whether each bar is
 * needed, which shrinks the client area the children are laid out in. The bars are resynced from
 * that state before each mouse press and each paint, and again when the children's extent changes.
 * Mouse events reach the bars first, in the box's own coordinates, and only what the bars don't
 * take goes on to Control. Every scroll, whether from the bars, the wheel or focus, passes through
 * SetScrollPos or SetHorzScrollPos, which clamp it.
 */
#include "platform/window/scroll_box.h"

#include <algorithm>

#include "platform/gfx/canvas.h"
#include "platform/window/classic_look.h"

namespace kv {

ScrollBox::ScrollBox() {
    windowed_ = true;
    SetBounds(0, 0, 185, 41);
    // Bar moves go through the setters, so clamping and whole_steps apply to them too.
    vbar_.on_scroll = [this](int y) { SetScrollPos(y); };
    hbar_.on_scroll = [this](int x) { SetHorzScrollPos(x); };
}

int ScrollBox::ContentHeight() const {
    int bottom = 0;
    for (auto& c : Children())
        if (c->Visible()) bottom = std::max(bottom, c->Top() + c->Height());
    return bottom;
}

int ScrollBox::ContentWidth() const {
    int right = 0;
    for (auto& c : Children())
        if (c->Visible()) right = std::max(right, c->Left() + c->Width());
    return right;
}

// Vertical is decided first; horizontal is then judged against the narrower width; vertical is
// rechecked only if it was false, so two passes settle both.
ScrollBox::Needed ScrollBox::Bars() const {
    const Rect inside = Inside();
    const int height = ContentHeight(), width = ContentWidth();
    Needed n;
    n.vertical = height > inside.height();
    // Each bar takes room from the other direction and may make that one needed too.
    n.horizontal = width > inside.width() - (n.vertical ? kScrollBarWidth : 0);
    // With a bar width of 16 and an inside of 100×100, content 90 high and 110 wide: vertical is
    // false (90 ≤ 100), horizontal is true (110 > 100), then vertical becomes true (90 > 84).
    if (n.horizontal && !n.vertical) n.vertical = height > inside.height() - kScrollBarWidth;
    return n;
}

Rect ScrollBox::ClientArea() const {
    Rect r = Inside();
    const Needed bars = Bars();
    if (bars.vertical) r.right -= kScrollBarWidth;
    if (bars.horizontal) r.bottom -= kScrollBarWidth;
    return r;
}

void ScrollBox::SyncScrollBars() {
    const Rect client = ClientArea();
    const Needed bars = Bars();
    // A bar that isn't needed gets an empty rectangle, which is how it is hidden.
    vbar_.SetBounds(bars.vertical ? Rect{client.right, client.top, client.right + kScrollBarWidth,
                                         client.bottom}
                                  : Rect{});
    hbar_.SetBounds(bars.horizontal ? Rect{client.left, client.bottom, client.right,
                                           client.bottom + kScrollBarWidth}
                                    : Rect{});
    vbar_.SetParams(ContentHeight(), client.height(), scroll_y_);
    hbar_.SetParams(ContentWidth(), client.width(), scroll_x_);
    vbar_.line_step = hbar_.line_step = line_step;
}

void ScrollBox::ChildrenExtentChanged() {
    // The bars come and go, and their thumbs change, with what the children cover, and the
    // bars lie outside every child's rectangle: the whole box is painted again. A box left
    // scrolled past its shorter content comes back to its end.
    Invalidate();
    SetScrollPos(scroll_y_);
    SetHorzScrollPos(scroll_x_);
    SyncScrollBars();
}

void ScrollBox::SetScrollPos(int y) {
    // Rounds to the nearest step: with line_step 20, 29 becomes 20 and 30 becomes 40; then it is
    // clamped to at most ContentHeight minus the client height, never below 0.
    if (whole_steps && line_step > 0) y = (y + line_step / 2) / line_step * line_step;
    Change(scroll_y_, std::clamp(y, 0, std::max(0, ContentHeight() - ClientArea().height())));
}

void ScrollBox::SetHorzScrollPos(int x) {
    Change(scroll_x_, std::clamp(x, 0, std::max(0, ContentWidth() - ClientArea().width())));
}

void ScrollBox::ScrollInView(Control& control) {
    // Its edges in the box's scrolled area.
    const Point at = control.ClientToScreen({0, 0});
    const Point origin = ClientToScreen({0, 0});
    const Rect inner = control.ClientArea();
    // The control's client origin, relative to the box's, gives its visible position; removing its
    // own client inset gives its outer top, and adding the scroll gives its place in the content.
    const int top = at.y - origin.y - inner.top + scroll_y_;
    const int left = at.x - origin.x - inner.left + scroll_x_;
    const Rect page = ClientArea();
    if (top < scroll_y_) SetScrollPos(top);
    else if (top + control.Height() > scroll_y_ + page.height())
        SetScrollPos(top + control.Height() - page.height());
    if (left < scroll_x_)
        SetHorzScrollPos(left);
    else if (left + control.Width() > scroll_x_ + page.width())
        SetHorzScrollPos(left + control.Width() - page.width());
}

// Mouse handlers get points relative to the client area; the bars lie outside it, so their points
// are shifted back by its offset.
Point ScrollBox::OwnPoint(int x, int y) const {
    const Rect client = ClientArea();
    return {x + client.left, y + client.top};
}

void ScrollBox::MouseDown(MouseButton button, ShiftState shift, int x, int y) {
    SyncScrollBars();
    // Only the left button works the bars; a bar that takes the press swallows it.
    if (button == mbLeft && (vbar_.MouseDown(OwnPoint(x, y)) || hbar_.MouseDown(OwnPoint(x, y))))
        return;
    Control::MouseDown(button, shift, x, y);
}

void ScrollBox::MouseMove(ShiftState shift, int x, int y) {
    if (vbar_.MouseMove(OwnPoint(x, y)) || hbar_.MouseMove(OwnPoint(x, y))) return;
    Control::MouseMove(shift, x, y);
}

void ScrollBox::MouseUp(MouseButton button, ShiftState shift, int x, int y) {
    if (button == mbLeft && (vbar_.MouseUp(OwnPoint(x, y)) || hbar_.MouseUp(OwnPoint(x, y))))
        return;
    Control::MouseUp(button, shift, x, y);
}

void ScrollBox::MouseWheel(ShiftState shift, int delta, int x, int y, bool& handled) {
    // Controls get the wheel first; the box scrolls only if nothing handled it and a bar is shown.
    // A positive line count moves toward the top.
    Control::MouseWheel(shift, delta, x, y, handled);
    const Needed bars = Bars();
    if (handled || !(bars.vertical || bars.horizontal)) return;
    const int step = ScrollBar::WheelLines(delta) * line_step;
    // A box that only scrolls sideways turns the wheel sideways.
    if (bars.vertical)
        SetScrollPos(scroll_y_ - step);
    else
        SetHorzScrollPos(scroll_x_ - step);
    handled = true;
}

void ScrollBox::Paint(Canvas& canvas) {
    Rect r{0, 0, Width(), Height()};
    if (border) DrawSunkenEdge(canvas, r);
    // A transparent box lets what lies beneath it (a window's background picture) show.
    if (!transparent) {
        canvas.brush = Brush{Color()};
        canvas.FillRect(r);
    }
    // Synced here so the bars drawn match children moved since the last sync.
    SyncScrollBars();
    vbar_.Paint(canvas);
    hbar_.Paint(canvas);
    if (vbar_.Shown() && hbar_.Shown()) {
        // The square where the two bars meet.
        canvas.brush = Brush{clBtnFace};
        canvas.FillRect({vbar_.BoundsRect().left, hbar_.BoundsRect().top, vbar_.BoundsRect().right,
                         hbar_.BoundsRect().bottom});
    }
    Control::Paint(canvas);
}

}  // namespace kv
