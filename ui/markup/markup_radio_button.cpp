/*
 * Keeps one radio button of a group checked and paints its box in each button look. SetChecked is
 * the single path by which checking happens, whether from Activate, DoEnter or code. When
 * checking, it unchecks same-group siblings first and then fires the click. PaintBox picks a
 * drawing per look, and CaptionOffset gives the matching room before the caption.
 */
#include "ui/markup/markup_radio_button.h"

#include "platform/window/classic_look.h"
#include "ui/markup/markup_check_box.h"

namespace kv {

void TMarkupRadioButton::SetChecked(bool checked) {
    // Returning when nothing changes stops a click on an already checked button from firing again.
    // It also ends the recursion: a sibling that is already unchecked does nothing.
    if (checked_ == checked) return;
    checked_ = checked;
    // Only the checked button of a group takes the tab stop, so tabbing reaches the group once, at
    // its current choice.
    tab_stop = checked;
    if (checked) {
        if (Control* parent = Parent()) {
            for (const auto& child : parent->Children()) {
                auto* other = dynamic_cast<TMarkupRadioButton*>(child.get());
                // Siblings are matched by parent and group_index together. Buttons under another
                // parent never affect each other, even with equal indexes.
                if (other && other != this && other->group_index == group_index) {
                    // Unchecking takes the false branch, so a sibling fires no click.
                    other->SetChecked(false);
                }
            }
        }
        // The click fires after the siblings are unchecked, so a handler sees the group already
        // settled.
        DoClick();
    }
    Invalidate();
}

void TMarkupRadioButton::DoEnter() {
    TCustomMarkupButton::DoEnter();
    SetChecked(true);
}

int TMarkupRadioButton::CaptionOffset(TButtonType look) const {
    // The Borland diamond is 13 pixels wide, so its caption starts at 17 whatever BoxGrowth gives.
    if (look == btBorland) return 17;
    return 18 + (look == btOrvik || look == btWinXP ? 0 : BoxGrowth());
}

void TMarkupRadioButton::PaintBox(Canvas& canvas, TButtonType look) {
    const int w = Width(), h = Height();
    const bool enabled = EnabledInTree();
    switch (look) {
        case btBorland: {
            // The diamond spans x to x + 12 and y to y + 12, with its corners at the middle of
            // each side.
            const int x = BoxX(1, w - 13), y = BoxY(4, h / 2 - 6, h - 16);
            const auto diamond = [&](int d) {
                return std::vector<Point>{
                    {x + 6, y + d}, {x + d, y + 6}, {x + 6, y + 12 - d}, {x + 12 - d, y + 6}};
            };
            canvas.brush = Brush{clBtnFace, bsClear};
            // A pressed button draws two black outlines, the second inset by one pixel, in place
            // of the lit and shaded edges.
            if (Down()) {
                canvas.pen = Pen{clBlack};
                canvas.Polygon(diamond(0));
                canvas.Polygon(diamond(1));
            } else {
                // The lit half and the shaded half swap when checked, so it looks pressed in.
                const TColor left = checked_ ? clGray : clSilver;
                const TColor right = checked_ ? clSilver : clGray;
                canvas.pen = Pen{left};
                canvas.MoveTo(x + 6, y);
                canvas.LineTo(x, y + 6);
                canvas.LineTo(x + 6, y + 12);
                canvas.pen = Pen{right};
                canvas.LineTo(x + 12, y + 6);
                canvas.LineTo(x + 6, y);
            }
            if (checked_) {
                canvas.pen = Pen{enabled ? CheckColor() : clGray};
                // The four short strokes build a small filled dot at the diamond's centre, around
                // (x + 6, y + 6).
                const int lines[4][4] = {{5, 5, 8, 5}, {4, 6, 9, 6}, {5, 7, 8, 7}, {6, 4, 6, 9}};
                for (const auto& l : lines) {
                    canvas.MoveTo(x + l[0], y + l[1]);
                    canvas.LineTo(x + l[2], y + l[3]);
                }
            }
            break;
        }
        case btOrvik:
        case btWinXP:
            DrawBoxPicture(canvas, "HTMBRAD", look, checked_, 2, 2);
            break;
        default:
            DrawClassicBox(canvas, look, true, checked_, !enabled);
            break;
    }
}

}  // namespace kv
