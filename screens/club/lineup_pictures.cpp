/*
 * Draws the line-up window's fixed pictures with cairo onto Canvas-backed Pictures and caches
 * them. LineupPicture maps a name to one drawing routine and keeps each result in a static map.
 * LineupStatusIcon keeps each in-range icon in a static array. The pitch, the drop surface and the
 * two rectangle functions share the field and bench constants, so the scaled rectangles line up
 * with what was drawn. Shirts and cursors both go through DrawShirt, which fills ShirtPath with a
 * diagonal shade derived from one body colour and strokes the trim on top.
 */
#include "screens/club/lineup_pictures.h"

#include <cairo.h>

#include <array>
#include <cmath>
#include <functional>
#include <map>
#include <optional>
#include <string>

#include "match/human_lineup.h"
#include "platform/gfx/canvas.h"
#include "screens/start/picture_drawing.h"

namespace kv {
namespace {

using drawing::kPi;
using drawing::Rgb;
using drawing::RoundedRect;

// Bold white Arial for the texts drawn on the pictures.
void UseCaptionFont(Canvas& canvas, int size, TColor color = clWhite) {
    // A transparent background mode lets text drawn over the grass or the bench show what is under
    // it instead of a filled box.
    canvas.bk_mode = BkMode::Transparent;
    canvas.font.name = "Arial";
    canvas.font.size = size;
    canvas.font.style = fsBold;
    canvas.font.color = color;
}

// The field's playing area: our goal at the bottom, where the goalkeeper's shirt stands.
constexpr double kFieldLeft = 10, kFieldTop = 14, kFieldRight = 370, kFieldBottom = 592;
// The bench beside it, a rounded panel.
constexpr int kBenchLeft = 378, kBenchTop = 30, kBenchWidth = 82, kBenchHeight = 490;

// Paints the background, then the mown stripes, the markings at both ends, and finally the bench
// panel with its title, each layer over the last.
Picture Pitch() {
    Picture picture(kPitchWidth, kPitchHeight);
    Canvas canvas(picture);
    cairo_t* cr = canvas.cairo();
    Rgb(cr, 0x1d5e22);
    cairo_paint(cr);
    // Mown stripes across the field.
    const double stripe = (kFieldBottom - kFieldTop) / 12;
    for (int i = 0; i < 12; ++i) {
        Rgb(cr, i % 2 ? 0x2f8a34 : 0x287a2d);
        cairo_rectangle(cr, 0, kFieldTop + i * stripe, kFieldRight + 4, stripe);
        cairo_fill(cr);
    }
    const double w = kFieldRight - kFieldLeft, mid_x = (kFieldLeft + kFieldRight) / 2;
    const double mid_y = (kFieldTop + kFieldBottom) / 2;
    // Every line uses this translucent white and two-pixel width; LineupPitchField insets by one
    // pixel to stay inside them.
    Rgb(cr, 0xf2f2f2, 0.85);
    cairo_set_line_width(cr, 2);
    cairo_rectangle(cr, kFieldLeft, kFieldTop, w, kFieldBottom - kFieldTop);
    cairo_move_to(cr, kFieldLeft, mid_y);
    cairo_line_to(cr, kFieldRight, mid_y);
    cairo_stroke(cr);
    cairo_arc(cr, mid_x, mid_y, 46, 0, 2 * kPi);
    cairo_stroke(cr);
    cairo_arc(cr, mid_x, mid_y, 3, 0, 2 * kPi);
    cairo_fill(cr);
    // end 0 is the top goal line and end 1 the bottom one. dir flips the rectangle heights so the
    // boxes grow into the field: at the top the big box spans 14 to 94, at the bottom 512 to 592.
    for (const int end : {0, 1}) {
        const double line = end ? kFieldBottom : kFieldTop;
        const double dir = end ? -1 : 1;
        cairo_rectangle(cr, mid_x - 100, line, 200, dir * 80);
        cairo_rectangle(cr, mid_x - 46, line, 92, dir * 28);
        cairo_stroke(cr);
        // The penalty spot is 56 pixels from its goal line, and the arc below is centred on it.
        cairo_arc(cr, mid_x, line + dir * 56, 2.5, 0, 2 * kPi);
        cairo_fill(cr);
        // The arc outside the penalty box.
        if (end)
            cairo_arc(cr, mid_x, line - 56, 44, kPi + 0.93, 2 * kPi - 0.93);
        else
            cairo_arc(cr, mid_x, line + 56, 44, 0.93, kPi - 0.93);
        cairo_stroke(cr);
        // The goal sits just outside the field. At the top its rectangle spans y 6 to 14, and at
        // the bottom 592 to 600, because its offset and height both take dir's sign.
        cairo_rectangle(cr, mid_x - 24, line - dir * 8, 48, dir * 8);
        cairo_stroke(cr);
    }
    // The bench beside the field.
    cairo_pattern_t* bench =
        cairo_pattern_create_linear(kBenchLeft, 0, kBenchLeft + kBenchWidth, 0);
    cairo_pattern_add_color_stop_rgba(bench, 0, 0.12, 0.16, 0.2, 0.92);
    cairo_pattern_add_color_stop_rgba(bench, 1, 0.05, 0.07, 0.09, 0.92);
    RoundedRect(cr, kBenchLeft, kBenchTop, kBenchWidth, kBenchHeight, 8);
    cairo_set_source(cr, bench);
    // fill_preserve keeps the rounded path, so the border stroke that follows traces the same
    // outline. The pattern can be destroyed once set, because cairo holds its own reference.
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(bench);
    Rgb(cr, 0xd0d0d0, 0.7);
    cairo_set_line_width(cr, 1);
    cairo_stroke(cr);
    UseCaptionFont(canvas, 8);
    // The title band runs 16 pixels high, 6 below the panel's top edge.
    Rect title{kBenchLeft, kBenchTop + 6, kBenchLeft + kBenchWidth, kBenchTop + 22};
    canvas.DrawText("Reservas", title, DT_CENTER | DT_SINGLELINE | DT_NOPREFIX);
    return picture;
}

// Translucent squares on the pitch positions a starter shirt may be dropped on.
Picture DropSurface() {
    // The whole field is first darkened slightly, then each of positions 1 to 25 gets a 40-pixel
    // rounded square inset one pixel inside its 42-pixel cell, with the position's label centred
    // in that cell.
    Picture picture(kPitchWidth, kPitchHeight);
    Canvas canvas(picture);
    cairo_t* cr = canvas.cairo();
    Rgb(cr, 0x000000, 0.18);
    cairo_rectangle(cr, kFieldLeft, kFieldTop, kFieldRight - kFieldLeft, kFieldBottom - kFieldTop);
    cairo_fill(cr);
    UseCaptionFont(canvas, 8, static_cast<TColor>(0xE0FFFF));
    for (int p = 1; p <= 25; ++p) {
        const PitchPosition& at = PitchPositionInfo(p);
        RoundedRect(cr, at.x + 1, at.y + 1, 40, 40, 6);
        Rgb(cr, 0xffffff, 0.22);
        cairo_fill_preserve(cr);
        Rgb(cr, 0xffffcc, 0.8);
        cairo_set_line_width(cr, 1);
        cairo_stroke(cr);
        Rect r{at.x, at.y, at.x + 42, at.y + 42};
        canvas.DrawText(at.label, r, DT_CENTER | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX);
    }
    return picture;
}

// A football shirt filling a square of side s at (x, y).
void ShirtPath(cairo_t* cr, double x, double y, double s) {
    // Coordinates are fractions of the square, so (0.5, 0.5) is its centre whatever s is. The
    // first line_to after new_path only sets the starting point, as cairo does when there is no
    // current point.
    auto at = [&](double u, double v) { return std::pair{x + u * s, y + v * s}; };
    const double pts[][2] = {{0.33, 0.1},  {0.12, 0.19}, {0.01, 0.43}, {0.16, 0.5},
                             {0.22, 0.39}, {0.22, 0.93}, {0.78, 0.93}, {0.78, 0.39},
                             {0.84, 0.5},  {0.99, 0.43}, {0.88, 0.19}, {0.67, 0.1}};
    cairo_new_path(cr);
    for (const auto& p : pts) {
        const auto [px, py] = at(p[0], p[1]);
        cairo_line_to(cr, px, py);
    }
    // The neckline dips between the collar points.
    cairo_curve_to(cr, x + 0.6 * s, y + 0.22 * s, x + 0.4 * s, y + 0.22 * s, x + 0.33 * s,
                   y + 0.1 * s);
    cairo_close_path(cr);
}

// The shade runs from the top-left corner, 0.18 lighter in each channel and capped at 1, to the
// bottom-right at 70 %. For body 0xc8202a the red channel is 200 / 255 ≈ 0.78, so it goes from
// about 0.96 to about 0.55. Line widths grow with s, but never below 1 for the outline or 1.5 for
// the trim.
void DrawShirt(cairo_t* cr, double x, double y, double s, int body, int trim, double alpha) {
    ShirtPath(cr, x, y, s);
    cairo_pattern_t* shade = cairo_pattern_create_linear(x, y, x + s, y + s);
    const double r = ((body >> 16) & 0xFF) / 255.0, g = ((body >> 8) & 0xFF) / 255.0,
                 b = (body & 0xFF) / 255.0;
    cairo_pattern_add_color_stop_rgba(shade, 0, std::min(1.0, r + 0.18), std::min(1.0, g + 0.18),
                                      std::min(1.0, b + 0.18), alpha);
    cairo_pattern_add_color_stop_rgba(shade, 1, r * 0.7, g * 0.7, b * 0.7, alpha);
    cairo_set_source(cr, shade);
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(shade);
    Rgb(cr, 0x101010, alpha * 0.8);
    cairo_set_line_width(cr, std::max(1.0, s / 40));
    cairo_stroke(cr);
    // Collar and cuffs in the trim colour.
    Rgb(cr, trim, alpha);
    cairo_set_line_width(cr, std::max(1.5, s / 22));
    cairo_move_to(cr, x + 0.36 * s, y + 0.12 * s);
    cairo_curve_to(cr, x + 0.42 * s, y + 0.2 * s, x + 0.58 * s, y + 0.2 * s, x + 0.64 * s,
                   y + 0.12 * s);
    cairo_stroke(cr);
    cairo_move_to(cr, x + 0.03 * s, y + 0.44 * s);
    cairo_line_to(cr, x + 0.15 * s, y + 0.49 * s);
    cairo_move_to(cr, x + 0.97 * s, y + 0.44 * s);
    cairo_line_to(cr, x + 0.85 * s, y + 0.49 * s);
    cairo_stroke(cr);
}

Picture Shirt(int body, int trim, double alpha) {
    Picture picture(kShirtSide, kShirtSide);
    Canvas canvas(picture);
    // The shirt keeps to the top of its square: the caption goes 42 pixels below its top.
    DrawShirt(canvas.cairo(), 7, 1, kShirtSide - 14, body, trim, alpha);
    return picture;
}

// A small shirt under the arrow of a pointer.
Picture Cursor(int body, int trim) {
    // A 23-pixel shirt at (8, 8) fills the rest of the 32-pixel square. The arrow is drawn after
    // it, so the arrow stays on top. Its tip at (1, 1) matches the hot spot the line-up window
    // registers.
    Picture picture(kLineupCursorSide, kLineupCursorSide);
    Canvas canvas(picture);
    cairo_t* cr = canvas.cairo();
    DrawShirt(cr, 8, 8, 23, body, trim, 1.0);
    cairo_move_to(cr, 1, 1);
    cairo_line_to(cr, 1, 15);
    cairo_line_to(cr, 5, 11);
    cairo_line_to(cr, 8, 17);
    cairo_line_to(cr, 10, 16);
    cairo_line_to(cr, 7, 10);
    cairo_line_to(cr, 12, 10);
    cairo_close_path(cr);
    Rgb(cr, 0xffffff);
    cairo_fill_preserve(cr);
    Rgb(cr, 0x000000);
    cairo_set_line_width(cr, 1);
    cairo_stroke(cr);
    return picture;
}

// The drawn shirt colours as 0xRRGGBB, unpacked by DrawShirt: outfield kit, goalkeeper, bench, and
// the plain empty shirt.
constexpr int kKitBody = 0xc8202a, kKitTrim = 0xffffff;
constexpr int kKeeperBody = 0xf2c12e, kKeeperTrim = 0x1a1a1a;
constexpr int kBenchBody = 0x3d6fb5, kBenchTrim = 0xe8e8e8;
constexpr int kPlainBody = 0xdcdcdc, kPlainTrim = 0x9a9a9a;

}  // namespace

namespace {

// Turns each name documented in the header into its drawing. Any other name yields a default
// Picture, which LineupPicture caches like any other.
Picture DrawLineupPicture(std::string_view name) {
    if (name == "campogrande") return Pitch();
    if (name == "campoalpha") return DropSurface();
    // The empty shirt is drawn at 0.55 alpha so an unfilled position looks faded against the
    // filled ones.
    if (name == "camisa0") return Shirt(kPlainBody, kPlainTrim, 0.55);
    if (name == "camisa1") return Shirt(kKitBody, kKitTrim, 1.0);
    if (name == "camisa2") return Shirt(kKeeperBody, kKeeperTrim, 1.0);
    if (name == "camisa3") return Shirt(kBenchBody, kBenchTrim, 1.0);
    if (name == "cursor0") return Cursor(kPlainBody, kPlainTrim);
    if (name == "cursor1") return Cursor(kKitBody, kKitTrim);
    if (name == "cursor2") return Cursor(kKeeperBody, kKeeperTrim);
    if (name == "cursor3") return Cursor(kBenchBody, kBenchTrim);
    return {};
}

// An out-of-range icon returns a blank picture of the icon size. Icon 87 is a red disc with a
// cross and icon 88 a grey disc with a dash.
Picture DrawStatusIcon(int icon) {
    Picture picture(kStatusIconWidth, kStatusIconHeight);
    if (icon < 0 || icon >= kStatusIconCount) return picture;
    Canvas canvas(picture);
    cairo_t* cr = canvas.cairo();
    if (icon >= kUnavailableIcon) {
        const double cx = kStatusIconWidth / 2.0, cy = kStatusIconHeight / 2.0;
        cairo_arc(cr, cx, cy, 7, 0, 2 * kPi);
        Rgb(cr, icon == kUnavailableIcon ? 0xc62828 : 0x757575);
        cairo_fill(cr);
        Rgb(cr, 0xffffff);
        cairo_set_line_width(cr, 2);
        if (icon == kUnavailableIcon) {
            cairo_move_to(cr, cx - 3.5, cy - 3.5);
            cairo_line_to(cr, cx + 3.5, cy + 3.5);
            cairo_move_to(cr, cx + 3.5, cy - 3.5);
            cairo_line_to(cr, cx - 3.5, cy + 3.5);
        } else {
            cairo_move_to(cr, cx - 4, cy);
            cairo_line_to(cr, cx + 4, cy);
        }
        cairo_stroke(cr);
        return picture;
    }
    // Three series of the same numbers: on a starter shirt, on the bench, not chosen.
    const int series = icon / 29;
    const int number = icon % 29;
    const int colours[3] = {0x2e8b3a, 0x2f62b8, 0x8d8d8d};
    RoundedRect(cr, 1.5, 1.5, kStatusIconWidth - 3, kStatusIconHeight - 3, 4);
    Rgb(cr, colours[series]);
    cairo_fill_preserve(cr);
    Rgb(cr, 0x000000, 0.5);
    cairo_set_line_width(cr, 1);
    cairo_stroke(cr);
    UseCaptionFont(canvas, 7);
    Rect r{0, 0, kStatusIconWidth, kStatusIconHeight};
    canvas.DrawText(number > 0 ? std::to_string(number) : "-", r,
                    DT_CENTER | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX);
    return picture;
}

}  // namespace

// The pictures never change: each is drawn once and the window, made anew every round, takes a
// copy that shares its pixels.
Rect LineupPitchField(int numerator, int denominator) {
    // The lines are two pixels wide, centred on the field's edges.
    const auto scaled = [&](double v) {
        // The value is cut to an int before scaling. For a panel 600 pixels wide against the
        // 465-pixel design, the left edge 11 scales to about 14.
        return MulDiv(static_cast<int>(v), numerator, denominator);
    };
    return {scaled(kFieldLeft + 1), scaled(kFieldTop + 1), scaled(kFieldRight - 1),
            scaled(kFieldBottom - 1)};
}

// Unlike the pitch, the bench rectangle is not inset: its outline is one pixel wide.
Rect LineupBenchField(int numerator, int denominator) {
    const auto scaled = [&](int v) { return MulDiv(v, numerator, denominator); };
    return {scaled(kBenchLeft), scaled(kBenchTop), scaled(kBenchLeft + kBenchWidth),
            scaled(kBenchTop + kBenchHeight)};
}

// std::less<> lets find take the string_view without building a std::string. A picture is drawn
// only the first time its name is asked for, and the cache lives for the whole program.
Picture LineupPicture(std::string_view name) {
    static std::map<std::string, Picture, std::less<>> drawn;
    auto it = drawn.find(name);
    if (it == drawn.end()) it = drawn.emplace(std::string(name), DrawLineupPicture(name)).first;
    return it->second;
}

Picture LineupStatusIcon(int icon) {
    // Out-of-range icons bypass the array, so an invalid index never indexes it; they get a fresh
    // blank picture each time.
    if (icon < 0 || icon >= kStatusIconCount) return DrawStatusIcon(icon);
    static std::array<std::optional<Picture>, kStatusIconCount> drawn;
    auto& kept = drawn[static_cast<std::size_t>(icon)];
    if (!kept) kept = DrawStatusIcon(icon);
    return *kept;
}

}  // namespace kv
