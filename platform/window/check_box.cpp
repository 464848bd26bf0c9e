/*
 * Implements a check box control. The checked state toggles on a mouse click, on Space released,
 * or on the caption's accelerator. PaintMark draws either the classic square box or, when asked,
 * the round mark, with the caption to its right and a focus rectangle around the measured caption.
 * The box side follows ScaleBy and SetBoxSide, and the caption's left edge follows the box.
 */
#include "platform/window/check_box.h"

#include <algorithm>

#include "platform/gfx/canvas.h"
#include "platform/window/classic_look.h"

namespace kv {

CheckBox::CheckBox() : box_side_(kClassicBoxSide) {
    windowed_ = true;
    tab_stop = true;
    double_clicks_ = false;
    UseParentColor();
    SetBounds(0, 0, 97, 17);
}

// This calls the base Click, since this class's Click calls SetChecked and would recurse. Setting
// the same value fires nothing.
void CheckBox::SetChecked(bool checked) {
    if (checked_ == checked) return;
    checked_ = checked;
    Invalidate();
    Control::Click();
}

void CheckBox::ScaleBy(int m, int d) {
    Control::ScaleBy(m, d);
    // Non-positive factors leave the side unchanged, and the floor of 1 keeps the box drawable.
    if (m > 0 && d > 0) box_side_ = std::max(1, MulDiv(box_side_, m, d));
}

void CheckBox::SetBoxSide(int side) {
    box_side_ = std::max(1, side);
    Invalidate();
}

// The caption keeps the 4-pixel gap the 13-pixel box has, whatever the box's size.
Rect CheckBox::CaptionRoom() const { return {box_side_ + 4, 0, Width() - 2, Height()}; }

void CheckBox::Click() { SetChecked(!checked_); }

// The accelerator is compared lowercased. Dispatching a Click event runs the same path as a mouse
// click.
bool CheckBox::Accelerator(char32_t ch) {
    if (ch == 0 || AcceleratorOf(Caption()) != LowerChar(ch)) return false;
    SetFocus();
    ControlEvent e{ControlEvent::Click};
    Dispatch(e);
    return true;
}

// Space acts on release, after the base handling.
void CheckBox::KeyUp(int& key, ShiftState shift) {
    Control::KeyUp(key, shift);
    if (key == VK_SPACE) {
        ControlEvent e{ControlEvent::Click};
        Dispatch(e);
    }
}

void CheckBox::PaintMark(Canvas& canvas, bool round) {
    if (!transparent) {
        canvas.brush = Brush{Color()};
        canvas.FillRect({0, 0, Width(), Height()});
    }
    const int side = box_side_;
    // The box is centred vertically: with a height of 17 and a side of 13, top is 2.
    const int top = (Height() - side) / 2;
    if (round) {
        // Disabled, the dot stays black and only the face greys (the shared box greys both).
        DrawRadioCircle(canvas, 0, top, side, clBtnShadow, EnabledInTree() ? clWindow : clBtnFace,
                        clWindowText, checked_);
    } else {
        DrawClassicButtonBox(canvas, 0, top, false, checked_, !EnabledInTree(), false, side);
    }
    const int text_left = CaptionRoom().left;
    Rect text{text_left, 0, Width(), Height()};
    DrawControlText(canvas, *this, text, DT_LEFT | DT_VCENTER | DT_SINGLELINE);
    if (Focused()) {
        Rect measure = text;
        // DT_CALCRECT only measures the caption. The focus rectangle extends 2 pixels past the
        // text on each side and 1 pixel above and below, centred like the DT_VCENTER text.
        canvas.DrawText(Caption(), measure, DT_CALCRECT | DT_SINGLELINE);
        const int h = measure.height();
        canvas.DrawFocusRect({text_left - 2, (Height() - h) / 2 - 1,
                              text_left + measure.width() + 2, (Height() + h) / 2 + 1});
    }
}

void CheckBox::Paint(Canvas& canvas) {
    PaintMark(canvas, false);
    Control::Paint(canvas);
}

}  // namespace kv
