/*
 * Gives the mark-up check box its three-state value, its toggling and its box in each look. The
 * shared button code calls Activate on an activation, which toggles the state and then fires the
 * click, and calls PaintBox and CaptionOffset while painting. The Borland look is drawn by hand;
 * the bitmap looks and the classic and flat looks use the shared helpers.
 */
#include "ui/markup/markup_check_box.h"

#include "platform/window/classic_look.h"

namespace kv {

void TCustomMarkupCheckBox::SetState(TCheckBoxState state) {
    if (state_ == state) return;
    state_ = state;
    // The whole control repaints, not only the box: where the box stands depends on the look and
    // the control's size.
    Invalidate();
}

void TCustomMarkupCheckBox::Toggle() {
    // A read-only box keeps its state, yet Activate still fires the click.
    if (!read_only) SetCheckedState(!CheckedState());
}

void TCustomMarkupCheckBox::Activate() {
    Toggle();
    FireClick();
}

int TCustomMarkupCheckBox::CaptionOffset(TButtonType look) const {
    // The bitmap looks keep a fixed 22-pixel gap. Classic and flat use 17 plus the box's growth
    // (for example, 3 pixels of growth gives 20). Borland stays at 17 because its box is a fixed
    // 12 pixels.
    if (look == btOrvik || look == btWinXP) return 22;
    return 17 + (look == btBorland ? 0 : BoxGrowth());
}

void TCustomMarkupCheckBox::PaintBox(Canvas& canvas, TButtonType look) {
    const int w = Width(), h = Height();
    const bool enabled = EnabledInTree();
    const bool checked = state_ == cbChecked;
    switch (look) {
        case btBorland: {
            // The Borland box is 12 pixels: x is 1 or w - 13, and y is 4, h/2 - 6 or h - 16 as
            // aligned.
            const int x = BoxX(1, w - 13), y = BoxY(4, h / 2 - 6, h - 16);
            // Pressed, the box shows a 2-pixel black frame in place of the raised edge.
            if (Down()) {
                canvas.pen = Pen{clBlack, 2};
                canvas.brush = Brush{clBtnFace};
                canvas.Rectangle(x + 1, y + 1, x + 13, y + 13);
            } else {
                canvas.pen = Pen{clBtnFace};
                canvas.brush = Brush{clBtnFace};
                canvas.Rectangle(x, y, x + 12, y + 12);
                // Raised edge: highlight on the left and top, shadow on the right and bottom.
                canvas.pen = Pen{clBtnHighlight};
                canvas.MoveTo(x, y + 11);
                canvas.LineTo(x, y);
                canvas.LineTo(x + 11, y);
                canvas.pen = Pen{clBtnShadow};
                canvas.LineTo(x + 11, y + 11);
                canvas.LineTo(x, y + 11);
            }
            if (checked) {
                canvas.pen = Pen{enabled ? CheckColor() : clGray};
                // The tick is four 1-pixel lines offset from the box's corner: two short uprights
                // and two diagonals. It is drawn in the check colour, or in grey when disabled.
                const int lines[4][4] = {
                    {2, 6, 2, 10}, {3, 5, 3, 9}, {2, 10, 10, 2}, {3, 10, 11, 2}};
                for (const auto& l : lines) {
                    canvas.MoveTo(x + l[0], y + l[1]);
                    canvas.LineTo(x + l[2], y + l[3]);
                }
            } else if (state_ == cbGrayed) {
                if (Down()) {
                    canvas.brush = Brush{clBtnFace};
                    canvas.FillRect({x + 2, y + 2, x + 11, y + 11});
                }
                // The grayed state fills the box's inside, 2 pixels in from each edge, with the
                // shadow colour.
                canvas.brush = Brush{clBtnShadow};
                canvas.FillRect({x + 2, y + 2, x + 11, y + 11});
            }
            break;
        }
        case btOrvik:
        case btWinXP:
            // Without visual styles the themed look is drawn from the game's own pictures.
            DrawBoxPicture(canvas, "HTMBCHK", look, checked, look == btOrvik ? 0 : 2, 0);
            break;
        default:
            // Classic and flat draw the grayed state the same as a disabled box.
            DrawClassicBox(canvas, look, false, checked, state_ == cbGrayed || !enabled);
            break;
    }
}

}  // namespace kv
