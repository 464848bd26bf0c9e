#pragma once
// A check box; setting Checked, by a click or in code, fires on_click as the desktop does.

#include "platform/gfx/geometry.h"
#include "platform/window/control.h"

namespace kv {

class CheckBox : public Control {
public:
    CheckBox();
    bool Checked() const { return checked_; }
    virtual void SetChecked(bool checked);
    void Paint(Canvas& canvas) override;
    bool Accelerator(char32_t ch) override;
    // The box grows with its window, as the caption's font does.
    void ScaleBy(int m, int d) override;
    // The side of the box (or the radio circle) in pixels; a window that places and sizes a
    // box by its own scale in code gives it its side too.
    int BoxSide() const { return box_side_; }
    void SetBoxSide(int side);
    // Where the caption goes: beside the box, less the two pixels the focus rectangle takes
    // past the text.
    Rect CaptionRoom() const;

protected:
    void Click() override;
    void KeyUp(int& key, ShiftState shift) override;
    // The box and caption, shared with the radio button.
    void PaintMark(Canvas& canvas, bool round);

    bool checked_ = false;

private:
    int box_side_;
};

}  // namespace kv
