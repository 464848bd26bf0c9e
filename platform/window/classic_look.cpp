/*
 * Draws the pieces of the classic 3-D look using only pen, brush and text calls on a Canvas.
 * Frame3D is the base for the edges: each edge helper stacks two one-pixel frames, and each frame
 * shrinks the caller's Rect, so after the call the Rect holds the interior. The check mark, radio
 * dot and box are designed for a 13-pixel box and scaled to the requested side with MulDiv. Each
 * helper sets the pen, brush or font it needs and leaves them set on the canvas.
 */
#include "platform/window/classic_look.h"

namespace kv {

void Frame3D(Canvas& canvas, Rect& r, TColor top_left, TColor bottom_right, int width) {
    // Each pass draws one ring and moves r in by a pixel on every side, so width 2 on a 20x20 rect
    // leaves it 16x16. The loop stops once r is empty, so a width larger than half the rect draws
    // no inverted rings.
    for (int i = 0; i < width && !r.empty(); ++i) {
        canvas.pen = Pen{top_left};
        canvas.MoveTo(r.left, r.bottom - 1);
        canvas.LineTo(r.left, r.top);
        canvas.LineTo(r.right - 1, r.top);
        canvas.pen = Pen{bottom_right};
        canvas.LineTo(r.right - 1, r.bottom - 1);
        canvas.LineTo(r.left - 1, r.bottom - 1);
        r = r.inflate(-1, -1);
    }
}

void DrawButtonEdge(Canvas& canvas, Rect& r, bool pressed) {
    // Pressed swaps the colours so the dark lines sit top-left and the face reads as sunk. Either
    // way there are two frames, so r shrinks by 2 pixels on each side.
    if (pressed) {
        Frame3D(canvas, r, cl3DDkShadow, clBtnHighlight);
        Frame3D(canvas, r, clBtnShadow, cl3DLight);
    } else {
        Frame3D(canvas, r, clBtnHighlight, cl3DDkShadow);
        Frame3D(canvas, r, cl3DLight, clBtnShadow);
    }
}

void DrawSunkenEdge(Canvas& canvas, Rect& r) {
    // Outer ring shadow over highlight, inner ring dark shadow over light.
    Frame3D(canvas, r, clBtnShadow, clBtnHighlight);
    Frame3D(canvas, r, cl3DDkShadow, cl3DLight);
}

void DrawSunkenWell(Canvas& canvas, Rect& r, TColor face) {
    DrawSunkenEdge(canvas, r);
    canvas.brush = Brush{face};
    canvas.FillRect(r);
}

void DrawCheckMark(Canvas& canvas, int x, int y, TColor color, int side) {
    // The 13-pixel mark's points and its three-line stroke, grown with the box.
    auto at = [side](int design) { return MulDiv(design, side, kClassicBoxSide); };
    canvas.pen = Pen{color};
    // The stroke is at(3) rows thick, each row one pixel lower. At side 13 that is 3 rows; at side
    // 26, at(3)=6 rows through (6,10), (10,14), (20,4) from (x, y).
    for (int i = 0; i < at(3); ++i) {
        canvas.MoveTo(x + at(3), y + at(5) + i);
        canvas.LineTo(x + at(5), y + at(7) + i);
        canvas.LineTo(x + at(10), y + at(2) + i);
    }
}

void DrawRadioCircle(Canvas& canvas, int x, int y, int side, TColor frame, TColor face,
                     TColor dot, bool checked) {
    const Rect box{x, y, x + side, y + side};
    canvas.pen = Pen{frame};
    canvas.brush = Brush{face};
    canvas.Ellipse(box);
    if (!checked) return;
    // The dot is inset by 4 design pixels: side 13 gives a dot 5 pixels across, side 26 an inset
    // of 8 and a dot of 10.
    const int inset = MulDiv(4, side, kClassicBoxSide);
    canvas.pen = Pen{dot};
    canvas.brush = Brush{dot};
    canvas.Ellipse(box.inflate(-inset, -inset));
}

void DrawClassicButtonBox(Canvas& canvas, int x, int y, bool radio, bool checked, bool inactive,
                          bool flat, int side) {
    Rect box{x, y, x + side, y + side};
    // A disabled box keeps the button face with a grey mark.
    const TColor face = inactive ? clBtnFace : clWindow;
    const TColor mark = inactive ? clGrayText : clWindowText;
    if (radio) {
        DrawRadioCircle(canvas, x, y, side, flat ? clWindowFrame : clBtnShadow, face, mark,
                        checked);
        return;
    }
    // The flat box has a single-pixel frame, shrunk by one. The sunken one has the 2-pixel edge,
    // which shrinks box itself.
    if (flat) {
        canvas.brush = Brush{clWindowFrame};
        canvas.FrameRect(box);
        box = box.inflate(-1, -1);
    } else {
        DrawSunkenEdge(canvas, box);
    }
    canvas.brush = Brush{face};
    canvas.FillRect(box);
    // The mark is placed from the outer corner (x, y), not the shrunk box, because its design
    // points are measured from the full square.
    if (checked) DrawCheckMark(canvas, x, y, mark, side);
}

void DrawArrow(Canvas& canvas, const Rect& r, Arrow direction, TColor color) {
    const int cx = (r.left + r.right) / 2, cy = (r.top + r.bottom) / 2;
    canvas.pen = Pen{color};
    canvas.brush = Brush{color};
    switch (direction) {
        // The triangles have a fixed size (7 pixels across, 4 deep) that does not grow with r.
        // Integer halves put the centre up and left by a pixel on odd sizes.
        case Arrow::Down: canvas.Polygon({{cx - 3, cy - 1}, {cx + 3, cy - 1}, {cx, cy + 2}}); break;
        case Arrow::Up: canvas.Polygon({{cx - 3, cy + 1}, {cx + 3, cy + 1}, {cx, cy - 2}}); break;
        case Arrow::Left:
            canvas.Polygon({{cx + 1, cy - 3}, {cx + 1, cy + 3}, {cx - 2, cy}});
            break;
        case Arrow::Right: canvas.Polygon({{cx - 1, cy - 3}, {cx - 1, cy + 3}, {cx + 2, cy}}); break;
    }
}

void DrawControlText(Canvas& canvas, const Control& control, Rect r, unsigned flags) {
    canvas.bk_mode = BkMode::Transparent;
    Font f = control.font();
    // Disabled text is drawn twice: first in highlight one pixel down and right, then in shadow at
    // r, which gives the etched look.
    if (!control.EnabledInTree()) {
        f.color = clBtnHighlight;
        canvas.font = f;
        Rect shadow = r.offset(1, 1);
        canvas.DrawText(control.Caption(), shadow, flags);
        f.color = clBtnShadow;
    }
    canvas.font = f;
    canvas.DrawText(control.Caption(), r, flags);
}

}  // namespace kv
