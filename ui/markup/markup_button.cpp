/*
 * Implements the box, caption and input behaviour shared by the mark-up check box and radio
 * button. Paint fills the background unless transparent, has the subclass draw its box through
 * PaintBox, then lays out the caption with DrawMarkup in CaptionRect, shifted past the box by the
 * subclass's CaptionOffset. AnchorAt reruns the same layout in hit-test mode on a scratch canvas,
 * so the mouse handlers find the links where Paint drew them. The mouse and key handlers share
 * down_, pressed_here_ and entered_by_press_. A left press either follows an anchor or presses the
 * box, and only a release inside after a press here calls the subclass's Activate.
 */
#include "ui/markup/markup_button.h"

#include <algorithm>

#include "platform/gfx/visual_styles.h"
#include "platform/window/form.h"
#include "ui/markup/canvas_markup_surface.h"
#include "ui/markup/encoded_picture.h"
#include "ui/markup/markup_box_pictures.h"
#include "ui/markup/markup_links.h"
#include "ui/markup/markup_text.h"

namespace kv {
namespace {

constexpr std::uint32_t kButtonVersion = 0x01060000;

}  // namespace

// Defaults: a windowed tab stop that takes no double clicks, coloured like its parent, 98 by 20
// pixels.
TCustomMarkupButton::TCustomMarkupButton() {
    windowed_ = true;
    tab_stop = true;
    double_clicks_ = false;
    UseParentColor();
    SetBounds(0, 0, 98, 20);
}

std::string TCustomMarkupButton::Version() const {
    return FormatVersion(kButtonVersion);
}

TButtonType TCustomMarkupButton::Look() const {
    // Only btTheme is resolved, and at each call. It becomes btWinXP when button visual styles are
    // active and the common controls major version is above 5, and btClassic otherwise.
    if (button_type_ != btTheme) return button_type_;
    const bool themed =
        VisualStylesActive(ButtonVisualStyles()) && CommonControlsMajorVersion() > 5;
    return themed ? btWinXP : btClassic;
}

int TCustomMarkupButton::BoxX(int left_x, int right_x) const {
    return alignment_ == taRightJustify ? right_x : left_x;
}

int TCustomMarkupButton::BoxY(int top, int center, int bottom) const {
    switch (button_vert_align_) {
        case tlCenter:
            return center;
        case tlBottom:
            return bottom;
        default:
            return top;
    }
}

void TCustomMarkupButton::DrawBoxPicture(Canvas& canvas, std::string_view family, TButtonType look,
                                         bool checked, int top, int bottom_margin) {
    // The picture number starts at 1 for Orvik and 5 otherwise, adds 1 when unchecked and adds 2
    // when disabled. For example, a disabled, unchecked WinXP box gives 5+1+2 = 8, so the picture
    // is family + "08"; a checked, enabled Orvik box gives family + "01".
    const int n = (look == btOrvik ? 1 : 5) + (checked ? 0 : 1) + (EnabledInTree() ? 0 : 2);
    const Picture& p = MarkupBoxPicture(std::string(family) + "0" + std::to_string(n));
    // Right-aligned, the picture's right edge stays one pixel inside the control.
    const int x = BoxX(0, Width() - p.width() - 1);
    const int y = BoxY(top, Height() / 2 - p.height() / 2, Height() - p.height() - bottom_margin);
    canvas.Draw(x, y, p);
}

void TCustomMarkupButton::DrawClassicBox(Canvas& canvas, TButtonType look, bool radio,
                                         bool checked, bool inactive) {
    const int side = box_side_, w = Width(), h = Height();
    // The classic box keeps 4 pixels from the top or bottom. Centred, it sits at h/2 - side/2; for
    // example, h 20 and side 12 give y 4.
    DrawClassicButtonBox(canvas, BoxX(0, w - side), BoxY(4, h / 2 - side / 2, h - side - 4), radio,
                         checked, inactive, look == btFlat, side);
}

void TCustomMarkupButton::ScaleBy(int m, int d) {
    Control::ScaleBy(m, d);
    // A zero or negative factor scales only the base control. The box side never drops below 1,
    // and the font scale multiplies by m/d, so 1.0 at 144/96 becomes 1.5.
    if (m > 0 && d > 0) {
        box_side_ = std::max(1, MulDiv(box_side_, m, d));
        font_scale_ = font_scale_ * m / d;
    }
}

MarkupOptions TCustomMarkupButton::CaptionOptions(const Rect& bounds) {
    MarkupOptions o;
    o.bounds = bounds;
    o.font_scale = font_scale_;
    // With ellipsis on, the caption is not wrapped. The picture cache is the button's own, so
    // every layout of the caption shares it.
    o.word_wrap = !ellipsis_;
    o.url_color = url_color_;
    o.shadow_color = shadow_color_;
    o.shadow_offset = shadow_offset_;
    o.shadow_ring = shadow_ring_;
    o.images = images_;
    o.picture_container = container_;
    o.picture_cache = &cache_;
    return o;
}

std::string TCustomMarkupButton::AnchorAt(int x, int y) {
    // The 1x1 canvas carries the control's font and colour so that the hit-test layout measures as
    // Paint's does. Nothing is drawn on it, because hit_test_only is set.
    Canvas canvas(1, 1);
    canvas.font = font();
    canvas.brush = Brush{Color()};
    // The caption where Paint draws it, beside the box of the look drawn.
    MarkupOptions o = CaptionOptions(CaptionRect(Look()));
    o.point_x = x;
    o.point_y = y;
    o.hit_test_only = true;
    o.print_scale = 1.0;
    const MarkupResult result = DrawMarkup(canvas, Caption(), o);
    return result.hit ? result.anchor_under_point : std::string();
}

Rect TCustomMarkupButton::CaptionRect(TButtonType look) const {
    Rect r{0, 0, Width(), Height()};
    // The caption starts 4 pixels down. CaptionOffset moves its left edge right or, when
    // right-justified, its right edge left.
    r.top += 4;
    const int offset = CaptionOffset(look);
    if (alignment_ == taRightJustify) {
        r.right -= offset;
    } else {
        r.left += offset;
    }
    return r;
}

void TCustomMarkupButton::PaintCaption(Canvas& canvas, const Rect& r) {
    MarkupOptions o = CaptionOptions(r);
    if (EnabledInTree()) {
        DrawMarkup(canvas, Caption(), o);
        return;
    }
    // The disabled paths change the canvas font colour, so the font is saved here and restored
    // after the last draw.
    const Font own = canvas.font;
    if (disabled_shadow_) {
        // An embossed look: the caption in white one pixel down and right, then greyed on top.
        canvas.font.color = clWhite;
        MarkupOptions shade = o;
        shade.bounds = r.offset(1, 1);
        // The URL colour is also whitened, so links in the shadow copy match the rest of it.
        shade.url_color = clWhite;
        DrawMarkup(canvas, Caption(), shade);
    }
    canvas.font.color = disabled_color_;
    // In the greyed copy, links are drawn in grey as well.
    o.url_color = clGray;
    DrawMarkup(canvas, Caption(), o);
    canvas.font = own;
}

void TCustomMarkupButton::Paint(Canvas& canvas) {
    canvas.font = font();
    // A transparent button leaves whatever is behind it showing.
    if (!transparent) {
        canvas.brush = Brush{Color()};
        canvas.FillRect({0, 0, Width(), Height()});
    }
    const TButtonType look = Look();
    PaintBox(canvas, look);
    const Rect r = CaptionRect(look);
    // PaintBox may change the pen and brush, so font and brush are reset before the caption. The
    // brush is clear when transparent, so the caption paints no background.
    canvas.font = font();
    canvas.brush = Brush{Color(), transparent ? bsClear : bsSolid};
    PaintCaption(canvas, r);
    if (Focused()) {
        MarkupOptions measure = CaptionOptions(r);
        measure.hit_test_only = true;
        const MarkupResult m = DrawMarkup(canvas, Caption(), measure);
        // The focus rectangle hugs the laid-out caption, starting at its top-left and sized to its
        // extent plus 3 pixels wide and 1 pixel high.
        canvas.DrawFocusRect({r.left, r.top, r.left + m.extent_x + 3, r.top + m.extent_y + 1});
    }
    Control::Paint(canvas);
}

void TCustomMarkupButton::SetPressed(bool down) {
    // Repaints only on a real change; the mouse and key handlers call this freely.
    if (down_ == down) return;
    down_ = down;
    Invalidate();
}

void TCustomMarkupButton::FollowAnchor(const std::string& anchor) {
    // What looks like an address goes to the desktop's opener, which takes only real addresses
    // (never a path or a command). Anything else is the game's to handle.
    if (anchor.find("://") != std::string::npos || anchor.find("mailto:") != std::string::npos) {
        OpenMarkupAnchor(anchor);
    } else if (on_anchor_click) {
        on_anchor_click(anchor);
    }
}

void TCustomMarkupButton::MouseDown(MouseButton button, ShiftState shift, int x, int y) {
    // Only the left button drives pressing and anchors; others go straight to the base control.
    if (button != mbLeft) {
        Control::MouseDown(button, shift, x, y);
        return;
    }
    if (FocusesBeforePress() && !Focused()) SetFocus();
    // Anchors are tested only when the control is focused, and only when the subclass focuses
    // before a press or the focus did not just arrive. The flag is cleared at once, because this
    // press is the next input.
    const bool focused = Focused() && (FocusesBeforePress() || !entered_by_press_);
    entered_by_press_ = false;
    pressed_here_ = true;
    std::string anchor;
    if (focused) {
        anchor = AnchorAt(x, y);
        if (!anchor.empty()) FollowAnchor(anchor);
    } else {
        SetFocus();
    }
    // A followed anchor skips the base press and the pressed look, so a click on a link does not
    // activate the button.
    if (anchor.empty()) {
        Control::MouseDown(button, shift, x, y);
        SetPressed(true);
    }
    Invalidate();
}

void TCustomMarkupButton::MouseMove(ShiftState shift, int x, int y) {
    entered_by_press_ = false;
    // While a press that began here is held, the box shows pressed only while the pointer is
    // inside the control, edges included.
    if (pressed_here_) SetPressed(x >= 0 && x <= Width() && y >= 0 && y <= Height());
    const std::string anchor = AnchorAt(x, y);
    if (!anchor.empty()) {
        // The hand cursor and the enter event fire on reaching an anchor, on moving to a different
        // anchor, or while the cursor is the default. The cursor to restore is saved only when it
        // is not already the hand.
        if (cursor == crDefault || anchor != last_anchor_) {
            last_anchor_ = anchor;
            if (cursor != crHandPoint) saved_cursor_ = cursor;
            cursor = crHandPoint;
            if (on_anchor_enter) on_anchor_enter(anchor);
        }
    } else if (cursor == crHandPoint) {
        cursor = saved_cursor_;
        if (on_anchor_exit) on_anchor_exit({});
    }
    Control::MouseMove(shift, x, y);
}

void TCustomMarkupButton::MouseUp(MouseButton button, ShiftState shift, int x, int y) {
    entered_by_press_ = false;
    if (button == mbLeft) {
        SetPressed(false);
        const bool inside = x >= 0 && x <= Width() && y >= 0 && y <= Height();
        // Activation needs all three: a release inside (edges included), the focus, and a press
        // that began here.
        if (inside && Focused() && pressed_here_) Activate();
        pressed_here_ = false;
    }
    Control::MouseUp(button, shift, x, y);
    Invalidate();
}

void TCustomMarkupButton::MouseEnter() {
    hot_ = true;
    Invalidate();
    Control::MouseEnter();
}

void TCustomMarkupButton::MouseLeave() {
    hot_ = false;
    Invalidate();
    Control::MouseLeave();
}

void TCustomMarkupButton::KeyDown(int& key, ShiftState shift) {
    entered_by_press_ = false;
    // Return is consumed (key set to 0) and the form moves on as if Tab were pressed; WantsKey
    // lets Return reach this handler only in this mode.
    if (key == VK_RETURN && return_is_tab) {
        key = 0;
        if (Form* form = ParentForm()) form->DialogKey(VK_TAB, 0);
        return;
    }
    if (key == VK_SPACE) SetPressed(true);
    Control::KeyDown(key, shift);
}

void TCustomMarkupButton::KeyUp(int& key, ShiftState shift) {
    entered_by_press_ = false;
    if (key == VK_SPACE) {
        SetPressed(false);
        // Releasing the space bar both lifts the pressed look and activates.
        Activate();
    }
    Control::KeyUp(key, shift);
}

bool TCustomMarkupButton::Accelerator(char32_t ch) {
    // The accelerator comes from the caption with its mark-up stripped, compared with the
    // lower-cased character. A zero character, or a control that cannot take the focus, is
    // refused.
    if (ch == 0 || AcceleratorOf(StripMarkup(Caption())) != LowerChar(ch) || !CanFocus()) {
        return false;
    }
    Activate();
    if (tab_stop) SetFocus();
    return true;
}

void TCustomMarkupButton::DoEnter() {
    // Set on every focus arrival; the next mouse press, key or move clears it.
    entered_by_press_ = true;
    Invalidate();
    Control::DoEnter();
}

void TCustomMarkupButton::DoExit() {
    entered_by_press_ = false;
    Invalidate();
    Control::DoExit();
}

}  // namespace kv
