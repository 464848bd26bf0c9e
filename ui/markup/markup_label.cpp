/*
 * Draws and measures a mark-up label and handles the mouse over its anchors. Paint fills the
 * background, draws the frames, asks PlaceText where the text goes and how large an auto-sizing
 * label should be, then draws the text through DrawMarkupText. TextRoomIn, TextExtentIn and
 * TextInk redo the same layout on scratch canvases. MouseMove, MouseDown and MouseLeave go through
 * AnchorAt, which also stores anchor_number_; Paint reads that number to highlight the hovered
 * anchor. MouseEnter saves the program's hint, and MouseLeave restores it.
 */
#include "ui/markup/markup_label.h"

#include <cmath>

#include "platform/window/classic_look.h"
#include "platform/window/screen.h"
#include "ui/markup/canvas_markup_surface.h"
#include "ui/markup/encoded_picture.h"
#include "ui/markup/markup_links.h"
#include "ui/markup/markup_text.h"

namespace kv {
namespace {

constexpr std::uint32_t kLabelVersion = 0x01090002;
// Added to the right or bottom of the room in a dimension that grows, so measuring in that
// dimension sees the text's natural size.
constexpr int kGrow = 65535;  // room that never wraps or cuts text in a dimension being sized
const Rect kNoRect{-1, -1, -1, -1};

// Rounds to the nearest integer under the current rounding mode, where halves go to the even
// neighbour by default: 1.5 gives 2 and 2.5 gives 2.
int RoundEven(double v) {
    return static_cast<int>(std::nearbyint(v));
}

// Linear blend per channel, k of n steps from `from` towards `to`. With a=255, b=0, k=1 and n=2:
// 255 + (-255)/2 = 255 - 127 = 128, because integer division truncates towards zero.
TColor Mix(TColor from, TColor to, int k, int n) {
    const auto channel = [&](int shift) {
        const int a = (from >> shift) & 0xFF, b = (to >> shift) & 0xFF;
        return (a + (b - a) * k / n) << shift;
    };
    return channel(0) | channel(8) | channel(16);
}

// Bevels draw nothing when cut is bvNone. A lowered bevel swaps the highlight and shadow colours
// of a raised one.
void DrawBevel(Canvas& canvas, Rect& r, TBevelCut cut, int width) {
    if (cut == bvNone) return;
    const bool lowered = cut == bvLowered;
    Frame3D(canvas, r, lowered ? clBtnShadow : clBtnHighlight,
            lowered ? clBtnHighlight : clBtnShadow, width);
}

}  // namespace

// The span is split into bands of nearly equal size, span*k/steps. With a span of 10 and 4 steps
// the bands are 0-2, 2-5, 5-7 and 7-10. Band k is mixed k/(steps-1) of the way, so the first band
// is exactly `from` and the last is exactly `to`.
void DrawColorGradient(Canvas& canvas, const Rect& r, TColor from, TColor to, int steps,
                       bool horizontal) {
    if (r.empty()) return;
    // System colour constants become plain RGB first, because Mix picks bytes out of the value.
    from = ColorToRGB(from);
    to = ColorToRGB(to);
    const int span = horizontal ? r.width() : r.height();
    // At least one band, and no more bands than pixels, so that no band is empty.
    steps = std::clamp(steps, 1, std::max(1, span));
    const Brush keep = canvas.brush;
    for (int k = 0; k < steps; ++k) {
        const int a = span * k / steps, b = span * (k + 1) / steps;
        canvas.brush = Brush{Mix(from, to, k, std::max(1, steps - 1))};
        canvas.FillRect(horizontal ? Rect{r.left + a, r.top, r.left + b, r.bottom}
                                   : Rect{r.left, r.top + a, r.right, r.top + b});
    }
    // The caller's brush is put back.
    canvas.brush = keep;
}

TMarkupLabel::TMarkupLabel() {
    UseParentColor();
    // Default size 120 by 17, until auto-sizing or the program changes it.
    SetBounds(0, 0, 120, 17);
}

void TMarkupLabel::SetHTMLText(std::string_view text) {
    // The whole text becomes a single line, so GetDisplayText adds no blanks.
    lines_ = {JoinMarkupLines(text, false)};
    TextChanged();
}

void TMarkupLabel::SetHTMLText(const std::vector<std::string>& lines) {
    std::string all;
    // Lines are joined with CR LF, which the other overload drops, so lines given this way run
    // together unless they hold their own <BR>.
    for (const auto& line : lines) all += line + "\r\n";
    SetHTMLText(all);
}

void TMarkupLabel::SetHTMLLines(std::vector<std::string> lines) {
    lines_ = std::move(lines);
    TextChanged();
}

std::string TMarkupLabel::GetDisplayText() const {
    std::string out;
    for (std::size_t i = 0; i < lines_.size(); ++i) {
        // Lines stored apart are joined with one blank each.
        if (i > 0) out += ' ';
        out += lines_[i];
    }
    return out;
}

void TMarkupLabel::TextChanged() {
    // Pictures decoded for the old text are dropped so the new text loads its own.
    cache_.ClearPictures();
    Invalidate();
}

void TMarkupLabel::SetAutoSizing(bool on) {
    auto_sizing_ = on;
    if (on) {
        const Align a = AlignMode();
        // A side-aligned label shrinks to the 6-pixel margin PlaceText adds around the text; the
        // next Paint grows it to fit the text.
        if (a == alLeft || a == alRight) SetWidth(6);
        if (a == alTop || a == alBottom) SetHeight(6);
    }
    Invalidate();
}

void TMarkupLabel::SetAutoSizeType(TAutoSizeType type) {
    auto_size_type_ = type;
    // Re-applies auto-sizing so the shrink for the new type's alignment takes effect.
    SetAutoSizing(auto_sizing_);
}

std::string TMarkupLabel::Version() const {
    return FormatVersion(kLabelVersion);
}

MarkupResult TMarkupLabel::DrawMarkupText(Canvas& canvas, std::string_view text,
                                          MarkupOptions options) const {
    // Ellipsis and word wrap exclude each other: with ellipsis a line is cut short instead of
    // wrapped.
    options.word_wrap = !ellipsis_;
    options.focus_index = -1;
    options.picture_cache = &cache_;
    options.picture_container = container_;
    options.images = images_;
    options.line_spacing = line_spacing_;
    options.font_scale = font_scale_;
    return DrawMarkup(canvas, text, options);
}

void TMarkupLabel::ScaleBy(int m, int d) {
    Control::ScaleBy(m, d);
    // The scale builds up over repeated scalings: 1.0 scaled by 3/2 gives 1.5. A zero or negative
    // factor leaves it unchanged.
    if (m > 0 && d > 0) font_scale_ = font_scale_ * m / d;
}

void TMarkupLabel::Paint(Canvas& canvas) {
    const Rect client{0, 0, Width(), Height()};
    if (client.empty()) return;
    // One band per 4 pixels of width: a 120-pixel label gets 30 bands.
    const int steps = client.width() / 4;
    if (!transparent_) {
        if (color_to_ != clNone &&
            (gradient_type_ == gtFullHorizontal || gradient_type_ == gtFullVertical)) {
            DrawColorGradient(canvas, client, Color(), color_to_, steps,
                              gradient_type_ == gtFullHorizontal);
        } else {
            canvas.brush = Brush{Color()};
            canvas.pen = Pen{Color()};
            canvas.Rectangle(client);
        }
    }
    // A line gradient is drawn even on a transparent label. gtTopLine keeps top at the client's
    // top. For gtCenterLine with a height of 17 and a line of 2, top = (17-2)/2 = 7.
    if (color_to_ != clNone && gradient_type_ != gtFullHorizontal &&
        gradient_type_ != gtFullVertical) {
        int top = client.top;
        if (gradient_type_ == gtBottomLine) top = client.bottom - line_width_;
        if (gradient_type_ == gtCenterLine) top = client.top + (client.height() - line_width_) / 2;
        DrawColorGradient(canvas, {client.left, top, client.right, top + line_width_}, Color(),
                          color_to_, steps, true);
    }

    // Frames from the outside in: outer bevel, a band in the label's colour, inner bevel.
    Rect r = client;
    DrawBevel(canvas, r, bevel_outer_, bevel_width_);
    if (border_width_ > 0) Frame3D(canvas, r, Color(), Color(), border_width_);
    DrawBevel(canvas, r, bevel_inner_, bevel_width_);
    if (SingleBorder()) {
        // The outline lies on the label's own edge: a label paints nothing outside itself,
        // so an outline around the outside would never show.
        Rect outline = client;
        Frame3D(canvas, outline, border_color_, border_color_, border_width_);
    }

    const std::string text = GetDisplayText();
    canvas.font = font();
    canvas.brush = Brush{Color()};

    // When the label is not showing, the point lies outside it, so no anchor counts as under the
    // mouse.
    Point mouse{-1, -1};
    if (Screen* screen = Screen::Current(); screen && Showing()) {
        mouse = ScreenToClient(screen->MousePos());
    }
    MarkupOptions o;
    o.bounds = TextRoom();
    o.point_x = mouse.x;
    o.point_y = mouse.y;
    o.shadow_offset = shadow_offset_;
    o.shadow_ring = shadow_ring_;
    o.shadow_color = shadow_color_;
    o.url_color = url_color_;
    o.hover_color = hover_color;
    o.hover_font_color = hover_font_color;

    // This may change the label's size during Paint. on_new_size is called only after the text has
    // been drawn at the new size.
    const TextPlace place = PlaceText(canvas, o);
    bool resized = false;
    if (Height() != place.size.cy) {
        SetHeight(place.size.cy);
        resized = true;
    }
    if (Width() != place.size.cx) {
        SetWidth(place.size.cx);
        resized = true;
    }

    // The second pass draws at the placed bounds and highlights the anchor that AnchorAt last
    // found.
    o.bounds = place.bounds;
    o.hover_index = anchor_number_;
    o.blink_on = false;
    o.hover_enabled = hover;
    DrawMarkupText(canvas, text, o);

    if (resized && on_new_size) on_new_size(Width(), Height());
}

TMarkupLabel::TextPlace TMarkupLabel::PlaceText(Canvas& canvas, const MarkupOptions& o) const {
    TextPlace place{o.bounds, {Width(), Height()}};
    // A fixed-size, top-aligned label skips measuring entirely.
    if (!auto_sizing_ && valignment_ == tvaTop) return place;
    MarkupOptions measure = o;
    measure.hit_test_only = true;
    const MarkupResult m = DrawMarkupText(canvas, GetDisplayText(), measure);
    int text_w = m.extent_x, text_h = m.extent_y;
    if (auto_sizing_) {
        // Auto-sized text shifts down by half (centre) or all (bottom) of the 6-pixel margin.
        // Centring then adds its own offset: with text_h 20, cy = 26, so top moves by 3 + 3 = 6.
        if (valignment_ == tvaCenter) place.bounds.top += 3;
        if (valignment_ == tvaBottom) place.bounds.top += 6;
        // With a single border, text_h includes both border widths, so the border counts in both
        // the size and the centring.
        if (border_style_ == bsSingle) {
            text_w += 2 * border_width_;
            text_h += 2 * border_width_;
        }
        if (GrowsY()) place.size.cy = text_h + 6;
        if (GrowsX()) place.size.cx = text_w + 6;
    }
    if (valignment_ == tvaCenter) place.bounds.top += (place.size.cy - text_h) / 2;
    // Bottom alignment sets top from the label's top edge, replacing any offset added above: with
    // cy 26 and text_h 20, top is 6.
    if (valignment_ == tvaBottom) place.bounds.top = place.size.cy - text_h;
    return place;
}

int TMarkupLabel::FittingHeight() const {
    // Follows PlaceText's vertical auto-size: the text measured at the current width in a room
    // open downwards, plus the border and the 6-pixel margin.
    int text_h = TextExtentIn(TextRoomIn({0, 0, Width(), kGrow})).y;
    if (border_style_ == bsSingle) text_h += 2 * border_width_;
    return text_h + 6;
}

Point TMarkupLabel::TextExtent() const {
    return TextExtentIn({0, 0, Width(), kGrow});
}

bool TMarkupLabel::SingleBorder() const {
    return border_style_ == bsSingle && border_width_ > 0 && border_color_ != clNone;
}

bool TMarkupLabel::GrowsX() const {
    // Labels aligned to the top, bottom or client area have their width set by their parent, so
    // they never grow across.
    const Align a = AlignMode();
    return auto_sizing_ && (a == alNone || a == alLeft || a == alRight) &&
           (auto_size_type_ == asHorizontal || auto_size_type_ == asBoth);
}

bool TMarkupLabel::GrowsY() const {
    const Align a = AlignMode();
    return auto_sizing_ && (a == alNone || a == alTop || a == alBottom) &&
           (auto_size_type_ == asVertical || auto_size_type_ == asBoth);
}

Rect TMarkupLabel::TextRoom() const {
    // A dimension that grows is opened by kGrow, so measuring sees the unwrapped width or the full
    // height.
    Rect r = TextRoomIn({0, 0, Width(), Height()});
    if (GrowsX()) r.right += kGrow;
    if (GrowsY()) r.bottom += kGrow;
    return r;
}

Rect TMarkupLabel::TextRoomIn(Rect r) const {
    // The frames Paint draws, from the outside in, each pixel of them taking one off every side
    // until nothing is left.
    const bool bevel = bevel_outer_ != bvNone || bevel_inner_ != bvNone;
    const int frames = (bevel_outer_ != bvNone ? bevel_width_ : 0) + border_width_ +
                       (bevel_inner_ != bvNone ? bevel_width_ : 0);
    // Shrinks by one pixel for each pixel of frame and stops once the rect is empty.
    for (int i = 0; i < frames && !r.empty(); ++i) r = r.inflate(-1, -1);
    // A bevel takes bevel_width_ off every side once more. A raised outer bevel of width 1 with no
    // border therefore leaves 2 pixels on each side.
    if (bevel) r = r.inflate(-bevel_width_, -bevel_width_);
    if (SingleBorder()) {
        // Half the border width, rounded: width 1 gives 1, 2 gives 2 (1.5 to even), 3 gives 2 and
        // 4 gives 2 (2.5 to even).
        const int b = RoundEven((border_width_ + 1) / 2.0);
        r = r.inflate(-b, -b);
    }
    return r;
}

Rect TMarkupLabel::TextInk(bool with_shadows) const {
    const std::string text = GetDisplayText();
    // An empty text returns an empty box without drawing.
    if (text.empty()) return {};
    // Shadows are drawn right under their letters: a shadow cut at the label's edge leaves every
    // letter whole.
    MarkupOptions o;
    o.bounds = TextRoom();
    o.shadow_offset = with_shadows ? shadow_offset_ : 0;
    o.shadow_ring = with_shadows && shadow_ring_;
    o.shadow_color = shadow_color_;
    o.url_color = url_color_;
    o.blink_on = false;
    // A 1 by 1 canvas is enough here, because PlaceText only measures.
    Canvas measure(1, 1);
    measure.font = font();
    const TextPlace place = PlaceText(measure, o);
    // Placed where Paint places it, every line is drawn however far below the label it reaches:
    // what the label would show had it the room.
    o.bounds = place.bounds;
    o.bounds.bottom = o.bounds.top + kGrow;
    const Point need = TextExtentIn(o.bounds);
    // A margin round the label (and above a text aligned to start above it) catches letters that
    // reach past any of its sides. A text running further than the largest picture reaches past
    // the label all the same.
    constexpr int kMargin = 8, kLargest = 4096;
    // A text placed above the label (negative top) gets that much extra room above. With a width
    // of 120, left 2 and need.x 100, width = max(120, 102) + 16 = 136.
    const int above = kMargin + std::max(0, -o.bounds.top);
    const int width = std::max(Width(), o.bounds.left + need.x) + 2 * kMargin;
    const int height = above + std::max(Height(), o.bounds.top + need.y) + kMargin;
    // Each side is capped at 4096 pixels. Unpainted, with a clear brush and transparent
    // background, so only the text's own pixels mark the canvas.
    Canvas ink(std::min(width, kLargest), std::min(height, kLargest), Canvas::Unpainted{});
    ink.SetOrigin(kMargin, above);
    ink.font = font();
    ink.brush = Brush{clNone, bsClear};
    ink.bk_mode = BkMode::Transparent;
    DrawMarkupText(ink, text, o);
    const Rect drawn = InkBox(ink);
    // Translated back from ink-canvas coordinates to client coordinates.
    return drawn.empty() ? Rect{} : drawn.offset(-kMargin, -above);
}

std::vector<std::string> TMarkupLabel::TabOverruns() const {
    Canvas canvas(1, 1);
    canvas.font = font();
    MarkupOptions o;
    o.bounds = TextRoom();
    o.shadow_offset = shadow_offset_;
    o.shadow_ring = shadow_ring_;
    // Only measured: no hover, URL or shadow colours are set, and tab_overruns is all that is
    // read.
    o.measure_only = true;
    return DrawMarkupText(canvas, GetDisplayText(), o).tab_overruns;
}

Point TMarkupLabel::TextExtentIn(const Rect& room) const {
    Canvas canvas(1, 1);
    canvas.font = font();
    MarkupOptions o;
    o.bounds = room;
    o.shadow_offset = shadow_offset_;
    o.shadow_ring = shadow_ring_;
    // hit_test_only yields the extents without drawing onto the scratch canvas.
    o.hit_test_only = true;
    const MarkupResult m = DrawMarkupText(canvas, GetDisplayText(), o);
    return {m.extent_x, m.extent_y};
}

std::string TMarkupLabel::AnchorAt(int x, int y, Rect& anchor_rect, std::string* cut_text) {
    anchor_rect = kNoRect;
    // Insets by the bevel width once and by the border width, not by TextRoomIn's per-pixel
    // frames.
    Rect r{0, 0, Width(), Height()};
    if (bevel_outer_ != bvNone || bevel_inner_ != bvNone)
        r = r.inflate(-bevel_width_, -bevel_width_);
    r = r.inflate(-border_width_, -border_width_);
    Canvas canvas(1, 1);
    canvas.font = font();
    canvas.brush = Brush{Color()};
    const std::string text = GetDisplayText();
    MarkupOptions o;
    o.bounds = r;
    o.shadow_offset = shadow_offset_;
    o.shadow_ring = shadow_ring_;
    o.shadow_color = shadow_color_;
    if (valignment_ != tvaTop) {
        MarkupOptions measure = o;
        measure.hit_test_only = true;
        const int text_h = DrawMarkupText(canvas, text, measure).extent_y;
        // Vertical alignment applies only when the text is shorter than the label; a taller text
        // is hit-tested from the top.
        if (text_h < Height()) {
            if (valignment_ == tvaCenter) r.top += (r.height() - text_h) / 2;
            if (valignment_ == tvaBottom) r.top = r.bottom - text_h;
        }
    }
    o.bounds = r;
    o.point_x = x;
    o.point_y = y;
    o.hit_test_only = true;
    o.url_color = clWhite;
    // For hit testing, links get a fixed colour and hover and shadow colours are turned off; only
    // the layout and the anchor under the point are read.
    o.hover_color = o.hover_font_color = o.shadow_color = clNone;
    const MarkupResult result = DrawMarkupText(canvas, text, o);
    if (cut_text) *cut_text = result.cut_text_under_point;
    // A side effect: Paint and MouseLeave read the anchor number stored here.
    anchor_number_ = result.point_anchor;
    if (result.point_anchor >= 0) anchor_rect = result.point_anchor_rect;
    // A miss resets the number to none and returns no target, even when anchor_rect was set above.
    if (!result.hit) {
        anchor_number_ = -1;
        return {};
    }
    return result.anchor_under_point;
}

std::string TMarkupLabel::HintFor(const std::string& anchor) {
    if (anchor_hint && !anchor.empty()) {
        std::string text = anchor;
        // on_anchor_hint may rewrite the target shown as the hint.
        if (on_anchor_hint) on_anchor_hint(text);
        return text;
    }
    if (hint_show_full) return html_hint ? GetDisplayText() : StripMarkup(GetDisplayText());
    // Otherwise the hint the program set, saved by MouseEnter.
    return own_hint_;
}

void TMarkupLabel::MouseMove(ShiftState shift, int x, int y) {
    Control::MouseMove(shift, x, y);
    Rect r;
    std::string cut;
    const std::string anchor = AnchorAt(x, y, r, &cut);
    if (!anchor.empty()) {
        // Enter fires when the mouse reaches an anchor, moves to a different target, or moves to
        // another anchor with the same target.
        if (!on_anchor_ || anchor != previous_anchor_ || anchor_number_ != previous_number_) {
            // The hand over an anchor, and back to the pointer the label was given off it: a
            // label given the hand as a whole (a link) keeps it. A cursor the program gave the
            // label while the hand was up is the one to go back to.
            if (!on_anchor_ || cursor != crHandPoint) cursor_off_anchor_ = cursor;
            on_anchor_ = true;
            cursor = crHandPoint;
            if (on_anchor_enter) on_anchor_enter(anchor);
        }
        // The hovered anchor is drawn underlined and coloured: the old and new ones repaint.
        if (hover && (anchor != previous_anchor_ || r != previous_rect_)) Invalidate();
        previous_anchor_ = anchor;
        previous_number_ = anchor_number_;
        previous_rect_ = r;
    } else if (on_anchor_) {
        // Leaving the last anchor restores the cursor and fires on_anchor_exit once.
        LeaveAnchor();
    }
    // Over a text drawn cut short the hint is the whole text.
    cut_hint_.Over(*this, cut);
    // The cut-text hint takes precedence. Otherwise the hint follows the anchor or the whole text.
    if (!cut_hint_.Showing() && (anchor_hint || hint_show_full)) hint = HintFor(anchor);
}

bool TMarkupLabel::PrepareHint(Point mouse, HintInfo& info) {
    // Always returns true. Only an anchor hint over an anchor moves the hint's position.
    if (!anchor_hint) return true;
    Rect r;
    if (AnchorAt(mouse.x, mouse.y, r).empty()) return true;
    const Point at = ClientToScreen(mouse);
    info.pos = {at.x + 10, at.y - 10};
    return true;
}

void TMarkupLabel::MouseDown(MouseButton button, ShiftState shift, int x, int y) {
    Control::MouseDown(button, shift, x, y);
    Rect r;
    const std::string anchor = AnchorAt(x, y, r);
    // Only the left button acts on an anchor. on_anchor_click fires before the address is opened.
    if (anchor.empty() || button != mbLeft) return;
    if (on_anchor_click) on_anchor_click(anchor);
    // Only addresses reach the desktop's opener: a target may hold whatever a database typed.
    OpenMarkupAnchor(anchor);
}

void TMarkupLabel::MouseEnter() {
    // Saved before MouseMove replaces hint with anchor or full-text hints; MouseLeave restores it.
    own_hint_ = hint;
    Control::MouseEnter();
}

void TMarkupLabel::LeaveAnchor() {
    on_anchor_ = false;
    // Only the hand the label put up goes: a cursor the program set since (a link just clicked
    // that is plain text now, with the normal cursor) stays.
    if (cursor == crHandPoint) cursor = cursor_off_anchor_;
    if (on_anchor_exit) on_anchor_exit({});
    if (hover) Invalidate();
    // Reset so that the next anchor compares unequal and repaints. previous_anchor_ stays, but
    // on_anchor_ being false already makes re-entering fire on_anchor_enter.
    previous_rect_ = kNoRect;
}

void TMarkupLabel::MouseLeave() {
    if (on_anchor_) LeaveAnchor();
    // Repaints so that the last hovered anchor loses its highlight.
    if (hover && anchor_number_ != -1) Invalidate();
    anchor_number_ = -1;
    cut_hint_.Leave(*this);
    if (anchor_hint || hint_show_full) hint = own_hint_;
    Control::MouseLeave();
}

bool TMarkupLabel::Accelerator(char32_t ch) {
    if (!focus_control || ch == 0 || !EnabledInTree()) return false;
    // The accelerator is taken from the text without its tags and compared with the key in lower
    // case.
    if (AcceleratorOf(StripMarkup(GetDisplayText())) != LowerChar(ch)) return false;
    // The key counts as handled even when the focus control cannot take focus.
    if (focus_control->CanFocus()) focus_control->SetFocus();
    return true;
}

}  // namespace kv
