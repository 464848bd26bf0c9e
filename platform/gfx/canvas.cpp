/*
 * Draws desktop-style shapes, text and pictures through one Cairo context on an ARGB32 surface.
 * Every constructor ends in Init, which turns antialiasing off and sets the clip to the whole
 * surface. Filled shapes first fill with SetBrushSource, then outline the path with SetPenSource
 * and StrokeOutline; one-pixel lines are stepped out by hand to hit exact pixels. The clip is kept
 * in surface coordinates in clip_, while origin_ sets the context's translation; Save and Restore
 * stack both. Text goes through DrawTextLine, which enables antialiasing only while glyphs are
 * drawn.
 */
#include "platform/gfx/canvas.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>

#include "platform/gfx/drawn_text.h"
#include "platform/gfx/picture.h"
#include "platform/gfx/text_layout.h"

namespace kv {
namespace {

// On/off runs of the one-pixel pen styles, in pixels.
struct DashPattern {
    // Alternating run lengths starting with an "on" run; only the first `count` entries are used.
    int runs[6];
    int count;
};
// A dash is 18 pixels on and 6 off, a period of 24 pixels.
constexpr DashPattern kDash = {{18, 6}, 2};
constexpr DashPattern kDot = {{3, 3}, 2};
constexpr DashPattern kDashDot = {{9, 6, 3, 6}, 4};
constexpr DashPattern kDashDotDot = {{9, 3, 3, 3, 3, 3}, 6};

// Solid, clear and inside-frame styles get no pattern, which callers treat as a continuous line.
const DashPattern* PatternOf(PenStyle style) {
    switch (style) {
        case psDash:
            return &kDash;
        case psDot:
            return &kDot;
        case psDashDot:
            return &kDashDot;
        case psDashDotDot:
            return &kDashDotDot;
        default:
            return nullptr;
    }
}

// Reduces step modulo the pattern's period, then walks the runs; even-numbered runs are on. For
// kDashDot (period 24), step 12 leaves 3 after the 9-pixel run, which falls in the off run.
bool DashOn(const DashPattern* pattern, int step) {
    if (!pattern) return true;
    int period = 0;
    for (int i = 0; i < pattern->count; ++i) period += pattern->runs[i];
    int at = step % period;
    for (int i = 0; i < pattern->count; ++i) {
        if (at < pattern->runs[i]) return i % 2 == 0;
        at -= pattern->runs[i];
    }
    return true;
}

void SetRgb(cairo_t* cr, TColor color) {
    const TColor c = ColorToRGB(color);
    // Each channel of the resolved colour is scaled from 0..255 to Cairo's 0..1.
    cairo_set_source_rgb(cr, GetRValue(c) / 255.0, GetGValue(c) / 255.0, GetBValue(c) / 255.0);
}

// The path of an ellipse inscribed in the box, in user space.
void EllipsePath(cairo_t* cr, double x, double y, double w, double h) {
    // A box with no area adds no path, so the fill or stroke that follows draws nothing.
    if (w <= 0 || h <= 0) return;
    // The scale is undone before anything is stroked, because Cairo keeps path points in device
    // space; a later stroke's line width is therefore not stretched.
    cairo_save(cr);
    cairo_translate(cr, x + w / 2, y + h / 2);
    cairo_scale(cr, w / 2, h / 2);
    cairo_new_sub_path(cr);
    cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
    cairo_close_path(cr);
    cairo_restore(cr);
}

void RoundRectPath(cairo_t* cr, double x, double y, double w, double h, double rx, double ry) {
    // Radii are clamped to half the box so that opposite corners meet without overlapping; a zero
    // radius falls back to a plain rectangle.
    rx = std::min(rx, w / 2);
    ry = std::min(ry, h / 2);
    if (rx <= 0 || ry <= 0) {
        cairo_rectangle(cr, x, y, w, h);
        return;
    }
    // Draws a quarter of an ellipse with radii rx and ry around (cx, cy). Cairo joins each quarter
    // to the previous one with a straight line, which forms the edges. The quarters run from
    // top-right to top-left.
    auto corner = [&](double cx, double cy, double a0) {
        cairo_save(cr);
        cairo_translate(cr, cx, cy);
        cairo_scale(cr, rx, ry);
        cairo_arc(cr, 0, 0, 1, a0, a0 + M_PI / 2);
        cairo_restore(cr);
    };
    cairo_new_sub_path(cr);
    corner(x + w - rx, y + ry, -M_PI / 2);
    corner(x + w - rx, y + h - ry, 0);
    corner(x + rx, y + h - ry, M_PI / 2);
    corner(x + rx, y + ry, M_PI);
    cairo_close_path(cr);
}

}  // namespace

// The unpainted constructor builds the surface, which is then painted white.
Canvas::Canvas(int width, int height) : Canvas(width, height, Unpainted{}) {
    cairo_set_source_rgb(cr_, 1, 1, 1);
    cairo_paint(cr_);
}

Canvas::Canvas(int width, int height, Unpainted) {
    cairo_surface_t* s =
        cairo_image_surface_create(CAIRO_FORMAT_ARGB32, std::max(width, 1), std::max(height, 1));
    Init(s, true);
}

Canvas::Canvas(cairo_surface_t* surface) {
    Init(surface, false);
}

Canvas::Canvas(Picture& picture) {
    // An empty picture gets a 1×1 surface so there is something to draw on. The destructor pairs
    // OpenForDrawing with CloseForDrawing.
    if (picture.empty()) picture.SetSize(1, 1);
    picture.OpenForDrawing();
    picture_ = &picture;
    Init(picture.surface(), false);
}

Canvas::~Canvas() {
    // The context goes first because it references the surface; the picture is closed only after
    // drawing into it has ended.
    cairo_destroy(cr_);
    if (owned_) cairo_surface_destroy(surface_);
    if (picture_) picture_->CloseForDrawing();
}

void Canvas::Init(cairo_surface_t* surface, bool owned) {
    surface_ = surface;
    owned_ = owned;
    cr_ = cairo_create(surface_);
    // These reads require an image surface, including for a borrowed one.
    width_ = cairo_image_surface_get_width(surface_);
    height_ = cairo_image_surface_get_height(surface_);
    // These are the defaults that drawing methods change and then restore: no antialiasing, square
    // caps and miter joins.
    cairo_set_antialias(cr_, CAIRO_ANTIALIAS_NONE);
    cairo_set_line_cap(cr_, CAIRO_LINE_CAP_SQUARE);
    cairo_set_line_join(cr_, CAIRO_LINE_JOIN_MITER);
    clip_ = {0, 0, width_, height_};
}

void Canvas::SetSourceColor(TColor color) {
    SetRgb(cr_, color);
}

bool Canvas::SetBrushSource() {
    // Returning false tells callers to skip the fill and build no path.
    if (brush.style == bsClear || brush.color == clNone) return false;
    if (brush.style == bsSolid) {
        SetSourceColor(brush.color);
        return true;
    }
    // Hatches: one-pixel lines every 8 pixels, aligned to the surface.
    cairo_surface_t* tile = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 8, 8);
    cairo_t* t = cairo_create(tile);
    cairo_set_antialias(t, CAIRO_ANTIALIAS_NONE);
    SetRgb(t, brush.color);
    // Each i adds one pixel per line: row 0 for horizontal, column 0 for vertical, (i, i) and
    // (7-i, i) for the diagonals. Repeating the tile gives lines every 8 pixels.
    for (int i = 0; i < 8; ++i) {
        const bool h = brush.style == bsHorizontal || brush.style == bsCross;
        const bool v = brush.style == bsVertical || brush.style == bsCross;
        const bool f = brush.style == bsFDiagonal || brush.style == bsDiagCross;
        const bool b = brush.style == bsBDiagonal || brush.style == bsDiagCross;
        if (h) cairo_rectangle(t, i, 0, 1, 1);
        if (v) cairo_rectangle(t, 0, i, 1, 1);
        if (f) cairo_rectangle(t, i, i, 1, 1);
        if (b) cairo_rectangle(t, 7 - i, i, 1, 1);
    }
    cairo_fill(t);
    cairo_destroy(t);
    cairo_pattern_t* p = cairo_pattern_create_for_surface(tile);
    cairo_pattern_set_extend(p, CAIRO_EXTEND_REPEAT);
    cairo_matrix_t m;
    // The pattern space is user space shifted by origin_, which is device space, so the hatch
    // stays aligned to the surface whatever the origin.
    cairo_matrix_init_translate(&m, origin_.x, origin_.y);
    cairo_pattern_set_matrix(p, &m);
    cairo_set_source(cr_, p);
    // The source holds its own reference, so both the pattern and the tile can be released here.
    cairo_pattern_destroy(p);
    cairo_surface_destroy(tile);
    return true;
}

bool Canvas::SetPenSource() {
    // pmNot uses white with the difference operator, which inverts the colour underneath. pmXor
    // differences the pen colour. Callers reset the operator to OVER afterwards.
    if (pen.style == psClear || pen.color == clNone) return false;
    if (pen.mode == pmCopy) {
        cairo_set_operator(cr_, CAIRO_OPERATOR_OVER);
        SetSourceColor(pen.color);
    } else {
        cairo_set_operator(cr_, CAIRO_OPERATOR_DIFFERENCE);
        SetSourceColor(pen.mode == pmNot ? clWhite : pen.color);
    }
    return true;
}

void Canvas::StrokeOutline() {
    // With no pen the pending path is discarded, so it does not join the next fill.
    if (!SetPenSource()) {
        cairo_new_path(cr_);
        return;
    }
    cairo_set_line_width(cr_, std::max(1, pen.width));
    const DashPattern* pattern = PatternOf(pen.style);
    // Dashes apply only to one-pixel pens; the dash and the operator are reset after the stroke.
    if (pattern && pen.width <= 1) {
        double dashes[6];
        for (int i = 0; i < pattern->count; ++i) dashes[i] = pattern->runs[i];
        cairo_set_dash(cr_, dashes, pattern->count, 0);
    }
    cairo_stroke(cr_);
    cairo_set_dash(cr_, nullptr, 0, 0);
    cairo_set_operator(cr_, CAIRO_OPERATOR_OVER);
}

void Canvas::MoveTo(int x, int y) {
    pen_pos_ = {x, y};
}

void Canvas::LineTo(int x, int y) {
    const Point from = pen_pos_;
    // The pen position moves even when no pen is set and nothing is drawn.
    pen_pos_ = {x, y};
    if (!SetPenSource()) return;
    if (TextRecorder::On())
        TextRecorder::NoteLine(cr_, from.x + 0.5, from.y + 0.5, x + 0.5, y + 0.5, pen.width);
    // Lines far longer than any surface (coordinates gone astray) are stroked
    // whole rather than stepped out pixel by pixel.
    constexpr int64_t kLongest = 1 << 16;
    // The span is computed in 64 bits so that differences of extreme coordinates cannot overflow.
    const int64_t span = std::max(std::abs(int64_t{x} - from.x), std::abs(int64_t{y} - from.y));
    // Wide pens are stroked by Cairo through pixel centres with butt caps, and so are stray lines.
    // The square cap and the OVER operator are restored afterwards.
    if (pen.width > 1 || span > kLongest) {
        cairo_set_line_width(cr_, pen.width);
        cairo_set_line_cap(cr_, CAIRO_LINE_CAP_BUTT);
        cairo_move_to(cr_, from.x + 0.5, from.y + 0.5);
        cairo_line_to(cr_, x + 0.5, y + 0.5);
        cairo_stroke(cr_);
        cairo_set_line_cap(cr_, CAIRO_LINE_CAP_SQUARE);
        cairo_set_operator(cr_, CAIRO_OPERATOR_OVER);
        return;
    }
    // One-pixel lines are stepped out pixel by pixel so the end pixel is left out
    // exactly where the desktop leaves it out.
    const DashPattern* pattern = PatternOf(pen.style);
    const int dx = std::abs(x - from.x), dy = std::abs(y - from.y);
    const int sx = from.x < x ? 1 : -1, sy = from.y < y ? 1 : -1;
    // A solid horizontal or vertical line becomes one rectangle. From (10,5) to (3,5), dx is 7 and
    // x0 is 3+1 = 4, so pixels 4..10 are covered and the end pixel 3 is left out.
    if (!pattern && (dx == 0 || dy == 0)) {
        // A line of zero length draws nothing.
        if (dx == 0 && dy == 0) return;
        const int x0 = dx == 0 ? from.x : (sx > 0 ? from.x : x + 1);
        const int y0 = dy == 0 ? from.y : (sy > 0 ? from.y : y + 1);
        cairo_rectangle(cr_, x0, y0, std::max(dx, 1), std::max(dy, 1));
    } else {
        // This is Bresenham's stepping. The loop stops on reaching (x, y), so the end pixel is
        // never drawn. The step count includes skipped pixels, so dashes run continuously from the
        // line's start.
        int err = dx - dy;
        int px = from.x, py = from.y;
        for (int step = 0; px != x || py != y; ++step) {
            if (DashOn(pattern, step)) cairo_rectangle(cr_, px, py, 1, 1);
            const int e2 = 2 * err;
            if (e2 > -dy) {
                err -= dy;
                px += sx;
            }
            if (e2 < dx) {
                err += dx;
                py += sy;
            }
        }
    }
    // All the pixel rectangles are filled in a single call.
    cairo_fill(cr_);
    cairo_set_operator(cr_, CAIRO_OPERATOR_OVER);
}

void Canvas::Polyline(const std::vector<Point>& points) {
    if (points.empty()) return;
    // Polyline leaves the pen position where it was before the call.
    const Point saved = pen_pos_;
    MoveTo(points[0].x, points[0].y);
    for (size_t i = 1; i < points.size(); ++i) LineTo(points[i].x, points[i].y);
    pen_pos_ = saved;
}

void Canvas::Rectangle(const Rect& r) {
    if (r.empty()) return;
    // A pen with psInsideFrame still counts as an outline here.
    const bool outline = pen.style != psClear && pen.color != clNone;
    if (SetBrushSource()) {
        // Without a pen the desktop leaves the right column and bottom row unpainted.
        if (outline)
            cairo_rectangle(cr_, r.left, r.top, r.width(), r.height());
        else
            cairo_rectangle(cr_, r.left, r.top, r.width() - 1, r.height() - 1);
        cairo_fill(cr_);
    }
    if (!outline) return;
    // With psInsideFrame a pen of width 4 is inset by 2, so its centred stroke covers the outer 4
    // pixels of r. Other pens stroke through the centres of the edge pixels.
    const double inset = pen.style == psInsideFrame ? pen.width / 2.0 : 0.5;
    cairo_rectangle(cr_, r.left + inset, r.top + inset, r.width() - 2 * inset,
                    r.height() - 2 * inset);
    StrokeOutline();
}

void Canvas::RoundRect(const Rect& r, int corner_width, int corner_height) {
    if (r.empty()) return;
    if (SetBrushSource()) {
        // Corner sizes are full diameters, so they are halved into radii. The fill covers the
        // whole box, while the outline runs half a pixel inside it.
        RoundRectPath(cr_, r.left, r.top, r.width(), r.height(), corner_width / 2.0,
                      corner_height / 2.0);
        cairo_fill(cr_);
    }
    RoundRectPath(cr_, r.left + 0.5, r.top + 0.5, r.width() - 1, r.height() - 1,
                  (corner_width - 1) / 2.0, (corner_height - 1) / 2.0);
    StrokeOutline();
}

void Canvas::Ellipse(const Rect& r) {
    if (r.empty()) return;
    if (SetBrushSource()) {
        EllipsePath(cr_, r.left, r.top, r.width(), r.height());
        cairo_fill(cr_);
    }
    // The outline box is one pixel smaller and offset by half a pixel, so the stroke lands on
    // pixel centres inside r.
    EllipsePath(cr_, r.left + 0.5, r.top + 0.5, r.width() - 1, r.height() - 1);
    StrokeOutline();
}

void Canvas::Polygon(const std::vector<Point>& points) {
    // With fewer than two points nothing is drawn.
    if (points.size() < 2) return;
    auto path = [&] {
        cairo_move_to(cr_, points[0].x + 0.5, points[0].y + 0.5);
        for (size_t i = 1; i < points.size(); ++i)
            cairo_line_to(cr_, points[i].x + 0.5, points[i].y + 0.5);
        cairo_close_path(cr_);
    };
    if (SetBrushSource()) {
        // Under the even-odd rule, regions enclosed by a self-crossing outline alternate between
        // filled and unfilled.
        cairo_set_fill_rule(cr_, CAIRO_FILL_RULE_EVEN_ODD);
        path();
        cairo_fill(cr_);
    }
    // The fill consumed the path, so it is built again for the outline.
    path();
    StrokeOutline();
}

void Canvas::FillRect(const Rect& r) {
    if (r.empty() || !SetBrushSource()) return;
    cairo_rectangle(cr_, r.left, r.top, r.width(), r.height());
    cairo_fill(cr_);
}

void Canvas::FrameRect(const Rect& r) {
    if (r.empty() || !SetBrushSource()) return;
    // The four one-pixel strips overlap at the corners and are filled together.
    cairo_rectangle(cr_, r.left, r.top, r.width(), 1);
    cairo_rectangle(cr_, r.left, r.bottom - 1, r.width(), 1);
    cairo_rectangle(cr_, r.left, r.top, 1, r.height());
    cairo_rectangle(cr_, r.right - 1, r.top, 1, r.height());
    cairo_fill(cr_);
}

void Canvas::DrawFocusRect(const Rect& r) {
    if (r.empty()) return;
    // Every other pixel of the frame's four lines, counted from the surface's corner, inverted
    // where it lies in the surface, as a path would fill them in white with the difference
    // operator: a focused list repaints its frame often, and a path of a rectangle a dot costs
    // more to fill than the rest of the list. Only what the clip shows is touched.
    cairo_surface_flush(surface_);
    unsigned char* data = cairo_image_surface_get_data(surface_);
    const int stride = cairo_image_surface_get_stride(surface_);
    const Rect seen = ClipRect();
    auto line = [&](int left, int top, int right, int bottom) {
        // Each line is clipped in canvas coordinates, then shifted to surface pixels.
        const Rect on = Rect{left, top, right, bottom}.intersect(seen).offset(origin_.x, origin_.y);
        if (on.empty()) return;
        for (int y = on.top; y < on.bottom; ++y) {
            auto* row = reinterpret_cast<std::uint32_t*>(data + y * stride);
            // The parity of x+y in surface coordinates sets the dots. In row 3 from x=4 the first
            // dot is x=5. OR-ing in 0xFF000000 keeps the alpha opaque while RGB is inverted.
            for (int x = on.left + ((on.left + y) & 1); x < on.right; x += 2)
                row[x] = ~row[x] | 0xFF000000u;
        }
        cairo_surface_mark_dirty_rectangle(surface_, on.left, on.top, on.width(), on.height());
    };
    line(r.left, r.top, r.right, r.top + 1);
    // A frame one row tall would invert its only row twice, which would cancel, so the bottom line
    // is skipped.
    if (r.bottom - 1 != r.top) line(r.left, r.bottom - 1, r.right, r.bottom);
    // The side lines leave out the top and bottom rows that are already inverted.
    line(r.left, r.top + 1, r.left + 1, r.bottom - 1);
    if (r.right - 1 != r.left) line(r.right - 1, r.top + 1, r.right, r.bottom - 1);
}

TColor Canvas::Pixel(int x, int y) const {
    x += origin_.x;
    y += origin_.y;
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return clNone;
    cairo_surface_flush(surface_);
    const unsigned char* data = cairo_image_surface_get_data(surface_);
    const int stride = cairo_image_surface_get_stride(surface_);
    const uint32_t p = *reinterpret_cast<const uint32_t*>(data + y * stride + x * 4);
    // Fully transparent pixels read as black. Otherwise premultiplication is undone with rounding:
    // a=128 and a stored 64 give (64·255+64)/128 = 128.
    const int a = p >> 24;
    if (a == 0) return clBlack;
    auto un = [a](uint32_t v) { return static_cast<int>((v * 255 + a / 2) / a); };
    return RGBColor(un((p >> 16) & 0xFF), un((p >> 8) & 0xFF), un(p & 0xFF));
}

void Canvas::SetPixel(int x, int y, TColor color) {
    // The clip is tested in surface coordinates; pixels outside it or with clNone are ignored.
    if (color == clNone || !clip_.contains({x + origin_.x, y + origin_.y})) return;
    SetSourceColor(color);
    cairo_rectangle(cr_, x, y, 1, 1);
    cairo_fill(cr_);
}

void Canvas::DrawTextLine(int x, int y, std::string_view utf8, int accel_byte, const Rect* clip) {
    if (clip) {
        // Save and restore confine this extra clip to the one line, keeping the canvas clip
        // underneath.
        cairo_save(cr_);
        cairo_rectangle(cr_, clip->left, clip->top, clip->width(), clip->height());
        cairo_clip(cr_);
    }
    // Only glyphs are antialiased; the canvas default is switched back on return.
    cairo_set_antialias(cr_, CAIRO_ANTIALIAS_DEFAULT);
    DrawTextRun(cr_, font, x, y, utf8, accel_byte);
    cairo_set_antialias(cr_, CAIRO_ANTIALIAS_NONE);
    if (clip) cairo_restore(cr_);
}

void Canvas::TextOut(int x, int y, std::string_view utf8) {
    const Size extent = TextExtent(utf8);
    // The background covers only the text's extent, not the cell beyond it.
    if (bk_mode == BkMode::Opaque && brush.style == bsSolid && brush.color != clNone) {
        SetSourceColor(brush.color);
        cairo_rectangle(cr_, x, y, extent.cx, extent.cy);
        cairo_fill(cr_);
    }
    DrawTextLine(x, y, utf8, -1, nullptr);
    pen_pos_ = {x + extent.cx, y};
}

void Canvas::TextRect(const Rect& r, int x, int y, std::string_view utf8) {
    // The whole of r is filled, not just the text's extent.
    if (bk_mode == BkMode::Opaque && brush.style == bsSolid && brush.color != clNone) FillRect(r);
    DrawTextLine(x, y, utf8, -1, &r);
}

int Canvas::TextWidth(std::string_view utf8) const {
    return MeasureTextWidth(font, utf8);
}

int Canvas::TextHeight(std::string_view) const {
    // The height comes from the font metrics alone; the text is ignored.
    return MeasureFontMetrics(font).height();
}

Size Canvas::TextExtent(std::string_view utf8) const {
    return {TextWidth(utf8), TextHeight(utf8)};
}

int Canvas::DrawText(std::string_view utf8, Rect& r, unsigned flags) {
    const TextBlock block = LayoutText(utf8, font, r.width(), flags);
    // Empty text still counts as one line in height.
    const int lines_height = std::max(block.height, block.line_height);
    if (flags & DT_CALCRECT) {
        // For example, with r.left 10 and a block width of 50, r.right becomes 60.
        r.right = r.left + block.width;
        r.bottom = r.top + lines_height;
        return lines_height;
    }
    int top = r.top;
    const bool single = flags & DT_SINGLELINE;
    if (single && (flags & DT_VCENTER))
        top = r.top + (r.height() - block.line_height) / 2;
    else if (single && (flags & DT_BOTTOM))
        top = r.bottom - block.line_height;
    const bool opaque =
        bk_mode == BkMode::Opaque && brush.style == bsSolid && brush.color != clNone;
    const Rect* clip = (flags & DT_NOCLIP) ? nullptr : &r;
    int y = top;
    for (const TextLine& line : block.lines) {
        const int x = r.left + line.x;
        // The background is painted behind each line's own width only, trimmed to r unless
        // DT_NOCLIP is set.
        if (opaque && !line.text.empty()) {
            SetSourceColor(brush.color);
            Rect cell{x, y, x + line.width, y + block.line_height};
            if (clip) cell = cell.intersect(*clip);
            if (!cell.empty()) {
                cairo_rectangle(cr_, cell.left, cell.top, cell.width(), cell.height());
                cairo_fill(cr_);
            }
        }
        DrawTextLine(x, y, line.text, line.accel_byte, clip);
        y += block.line_height;
    }
    // The height is counted from r.top to the bottom of the line, so centring adds the offset.
    if (single && (flags & (DT_VCENTER | DT_BOTTOM))) return top - r.top + block.line_height;
    return block.height;
}

void Canvas::Draw(int x, int y, const Picture& picture) {
    if (picture.empty()) return;
    // The rectangle limits the fill to the picture's own size.
    cairo_set_source_surface(cr_, picture.DrawSurface(), x, y);
    cairo_rectangle(cr_, x, y, picture.width(), picture.height());
    cairo_fill(cr_);
    if (TextRecorder::On())
        TextRecorder::NoteCopy(cairo_image_surface_get_data(picture.surface()), cr_, x, y);
}

void Canvas::StretchDraw(const Rect& r, const Picture& picture) {
    if (picture.empty() || r.empty()) return;
    // Scaling with the smoothing filter costs far more than a copy: the picture keeps its
    // scaled form, and a repaint at the same size copies that.
    if (cairo_surface_t* scaled = picture.ScaledSurface(r.width(), r.height())) {
        cairo_save(cr_);
        cairo_rectangle(cr_, r.left, r.top, r.width(), r.height());
        cairo_clip(cr_);
        cairo_set_source_surface(cr_, scaled, r.left, r.top);
        cairo_paint(cr_);
        cairo_restore(cr_);
        return;
    }
    cairo_save(cr_);
    cairo_rectangle(cr_, r.left, r.top, r.width(), r.height());
    cairo_clip(cr_);
    cairo_translate(cr_, r.left, r.top);
    cairo_scale(cr_, double(r.width()) / picture.width(), double(r.height()) / picture.height());
    cairo_set_source_surface(cr_, picture.DrawSurface(), 0, 0);
    cairo_pattern_set_filter(cairo_get_source(cr_), CAIRO_FILTER_GOOD);
    // PAD repeats the edge pixels past the picture, so scaled borders do not blend into
    // transparency.
    cairo_pattern_set_extend(cairo_get_source(cr_), CAIRO_EXTEND_PAD);
    cairo_paint(cr_);
    cairo_restore(cr_);
}

void Canvas::CopyRect(const Rect& dest, const Canvas& source, const Rect& src) {
    if (dest.empty() || src.empty()) return;
    // Direct reads need the source flushed first.
    cairo_surface_flush(source.surface_);
    cairo_surface_t* from = source.surface_;
    cairo_surface_t* copy = nullptr;
    // The context cannot read and write the same pixels in one paint, so a copy of the whole
    // surface serves as the source.
    if (from == surface_) {
        // Copying within one surface reads from a snapshot of it.
        copy = cairo_surface_create_similar_image(surface_, CAIRO_FORMAT_ARGB32, width_, height_);
        cairo_t* c = cairo_create(copy);
        cairo_set_source_surface(c, surface_, 0, 0);
        cairo_set_operator(c, CAIRO_OPERATOR_SOURCE);
        cairo_paint(c);
        cairo_destroy(c);
        from = copy;
    }
    cairo_save(cr_);
    cairo_rectangle(cr_, dest.left, dest.top, dest.width(), dest.height());
    cairo_clip(cr_);
    cairo_translate(cr_, dest.left, dest.top);
    cairo_scale(cr_, double(dest.width()) / src.width(), double(dest.height()) / src.height());
    // Offsetting by the source's origin_ puts src in that canvas's coordinates. The scale maps the
    // size of src onto dest. NEAREST keeps pixels sharp, and SOURCE replaces the destination
    // pixels, alpha included, instead of blending.
    cairo_set_source_surface(cr_, from, -(src.left + source.origin_.x),
                             -(src.top + source.origin_.y));
    cairo_pattern_set_filter(cairo_get_source(cr_), CAIRO_FILTER_NEAREST);
    cairo_set_operator(cr_, CAIRO_OPERATOR_SOURCE);
    cairo_paint(cr_);
    cairo_restore(cr_);
    if (copy) cairo_surface_destroy(copy);
}

void Canvas::Save() {
    // Only the clip and origin are saved; pen, brush and font are not.
    saved_.push_back({clip_, origin_});
}

void Canvas::Restore() {
    if (saved_.empty()) return;
    clip_ = saved_.back().clip;
    origin_ = saved_.back().origin;
    saved_.pop_back();
    // The Cairo clip is rebuilt in device space under an identity matrix, and only then is the
    // origin applied again.
    cairo_reset_clip(cr_);
    cairo_identity_matrix(cr_);
    cairo_rectangle(cr_, clip_.left, clip_.top, clip_.width(), clip_.height());
    cairo_clip(cr_);
    cairo_translate(cr_, origin_.x, origin_.y);
}

void Canvas::IntersectClipRect(const Rect& r) {
    // r is moved to surface coordinates to meet the current clip, then moved back, because
    // SetClipRect adds the origin itself.
    SetClipRect(r.offset(origin_.x, origin_.y).intersect(clip_).offset(-origin_.x, -origin_.y));
}

void Canvas::SetClipRect(const Rect& r) {
    // The enclosing Save level's clip bounds the new clip, so it cannot grow past what was in
    // force when Save was called.
    const Rect bounds = saved_.empty() ? Rect{0, 0, width_, height_} : saved_.back().clip;
    clip_ = r.offset(origin_.x, origin_.y).intersect(bounds);
    cairo_reset_clip(cr_);
    cairo_identity_matrix(cr_);
    cairo_rectangle(cr_, clip_.left, clip_.top, clip_.width(), clip_.height());
    cairo_clip(cr_);
    cairo_translate(cr_, origin_.x, origin_.y);
}

void Canvas::ResetClip() {
    // The whole surface is given in canvas coordinates, and it is still bounded by the current
    // Save level.
    SetClipRect(Rect{0, 0, width_, height_}.offset(-origin_.x, -origin_.y));
}

Rect Canvas::ClipRect() const {
    return clip_.offset(-origin_.x, -origin_.y);
}

void Canvas::SetOrigin(int x, int y) {
    // clip_ is stored in surface coordinates, so it keeps to the same pixels when the origin
    // moves.
    origin_ = {x, y};
    cairo_identity_matrix(cr_);
    cairo_translate(cr_, x, y);
}

Rect InkBox(const Canvas& canvas) {
    // OpaqueBox reads the canvas's surface directly.
    return OpaqueBox(canvas.surface());
}

bool Canvas::SaveToPng(const std::string& path) const {
    // Pending drawing is flushed so the PNG holds every pixel drawn so far.
    cairo_surface_flush(surface_);
    return cairo_surface_write_to_png(surface_, path.c_str()) == CAIRO_STATUS_SUCCESS;
}

}  // namespace kv
