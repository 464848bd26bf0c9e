#include "platform/gfx/drawn_text.h"

#include <algorithm>
#include <cmath>
#include <map>

#include "platform/gfx/colour_contrast.h"

namespace kv {
namespace {

TextRecorder* g_recorder = nullptr;
const void* g_painter = nullptr;

// An ARGB32 pixel (premultiplied) as the game's 0x00BBGGRR colour.
std::uint32_t GameColour(std::uint32_t p) {
    const std::uint32_t a = p >> 24;
    if (a == 0xFF) return ((p >> 16) & 0xFF) | (p & 0xFF00) | ((p & 0xFF) << 16);
    auto channel = [&](int shift) {
        const std::uint32_t c = (p >> shift) & 0xFF;
        return a == 0 ? 0u : std::min(255u, (c * 255 + a / 2) / a);
    };
    return channel(16) | (channel(8) << 8) | (channel(0) << 16);
}

// The box's pixels of an image surface, as game colours.
std::vector<std::uint32_t> Pixels(cairo_surface_t* s, const DrawnText& t, bool* opaque = nullptr) {
    cairo_surface_flush(s);
    const auto* data = cairo_image_surface_get_data(s);
    const int stride = cairo_image_surface_get_stride(s);
    std::vector<std::uint32_t> out;
    out.reserve(static_cast<std::size_t>(t.width) * t.height);
    for (int y = t.top; y < t.top + t.height; ++y) {
        const auto* row = reinterpret_cast<const std::uint32_t*>(data + y * stride);
        for (int x = t.left; x < t.left + t.width; ++x) {
            if (opaque && (row[x] >> 24) != 0xFF) *opaque = false;
            out.push_back(GameColour(row[x]));
        }
    }
    return out;
}

// The letters of a layout drawn at (x, y) of `cr`'s user space, each cluster's ink in device
// pixels.
std::vector<DrawnLetter> LettersOf(cairo_t* cr, PangoLayout* layout, double x, double y) {
    std::vector<DrawnLetter> letters;
    const char* text = pango_layout_get_text(layout);
    PangoLayoutIter* it = pango_layout_get_iter(layout);
    do {
        PangoRectangle ink;
        pango_layout_iter_get_cluster_extents(it, &ink, nullptr);
        if (ink.width <= 0 || ink.height <= 0) continue;
        double left = 1e9, top = 1e9, right = -1e9, bottom = -1e9;
        for (const double cx : {ink.x, ink.x + ink.width})
            for (const double cy : {ink.y, ink.y + ink.height}) {
                double dx = x + cx / PANGO_SCALE, dy = y + cy / PANGO_SCALE;
                cairo_user_to_device(cr, &dx, &dy);
                left = std::min(left, dx);
                top = std::min(top, dy);
                right = std::max(right, dx);
                bottom = std::max(bottom, dy);
            }
        DrawnLetter l;
        const char* at = text + pango_layout_iter_get_index(it);
        l.letter.assign(at, static_cast<std::size_t>(g_utf8_next_char(at) - at));
        l.left = static_cast<int>(std::floor(left));
        l.top = static_cast<int>(std::floor(top));
        l.right = static_cast<int>(std::ceil(right));
        l.bottom = static_cast<int>(std::ceil(bottom));
        letters.push_back(std::move(l));
    } while (pango_layout_iter_next_cluster(it));
    pango_layout_iter_free(it);
    return letters;
}

}  // namespace

TextRecorder::TextRecorder() {
    g_recorder = this;
}

TextRecorder::~TextRecorder() {
    if (g_recorder == this) g_recorder = nullptr;
}

bool TextRecorder::On() {
    return g_recorder != nullptr;
}

const void* TextRecorder::SetPainter(const void* painter) {
    const void* before = g_painter;
    g_painter = painter;
    return before;
}

void TextRecorder::NoteLine(cairo_t* cr, double x0, double y0, double x1, double y1,
                            int width) {
    if (!g_recorder) return;
    cairo_surface_t* target = cairo_get_target(cr);
    if (cairo_surface_get_type(target) != CAIRO_SURFACE_TYPE_IMAGE) return;
    cairo_user_to_device(cr, &x0, &y0);
    cairo_user_to_device(cr, &x1, &y1);
    g_recorder->lines_.push_back(
        {cairo_image_surface_get_data(target), x0, y0, x1, y1, width, g_painter});
}

void TextRecorder::NoteCopy(const void* from, cairo_t* onto, double x, double y) {
    if (!g_recorder || !from) return;
    cairo_surface_t* target = cairo_get_target(onto);
    if (cairo_surface_get_type(target) != CAIRO_SURFACE_TYPE_IMAGE) return;
    cairo_user_to_device(onto, &x, &y);
    const int dx = static_cast<int>(std::lround(x)), dy = static_cast<int>(std::lround(y));
    const int w = cairo_image_surface_get_width(target), h = cairo_image_surface_get_height(target);
    std::vector<DrawnText> copies;
    for (const DrawnText& t : g_recorder->texts_) {
        if (t.surface != from) continue;
        DrawnText c = t;
        c.surface = cairo_image_surface_get_data(target);
        c.left += dx;
        c.top += dy;
        for (DrawnLetter& l : c.letters) {
            l.left += dx;
            l.right += dx;
            l.top += dy;
            l.bottom += dy;
        }
        // Only what lands on the target is kept: the parts off it are cut away row by row.
        const int l = std::max(0, c.left), tp = std::max(0, c.top);
        const int r = std::min(w, c.left + c.width), b = std::min(h, c.top + c.height);
        if (r <= l || b <= tp) continue;
        if (l != c.left || tp != c.top || r != c.left + c.width || b != c.top + c.height) {
            DrawnText cut = c;
            cut.left = l;
            cut.top = tp;
            cut.width = r - l;
            cut.height = b - tp;
            cut.coverage.clear();
            cut.under.clear();
            cut.drawn.clear();
            for (int yy = tp; yy < b; ++yy)
                for (int xx = l; xx < r; ++xx) {
                    const std::size_t i =
                        static_cast<std::size_t>(yy - c.top) * c.width + (xx - c.left);
                    cut.coverage.push_back(c.coverage[i]);
                    cut.under.push_back(c.under[i]);
                    cut.drawn.push_back(c.drawn[i]);
                }
            c = std::move(cut);
        }
        copies.push_back(std::move(c));
    }
    for (DrawnText& c : copies) g_recorder->texts_.push_back(std::move(c));
}

namespace {

// The run of text about to be drawn at `cr`'s current point: its box, the letters' coverage, the
// pixels under it and its colour when the source is one colour. False when it cannot be measured
// (nothing to draw, not an image surface, entirely clipped). `opaque`: every pixel under the box
// is opaque, so what lies under the text is known. With `only_if_doubtful`, false too when the
// run surely reads: under an opaque box, in one colour that reads on every pixel of the box.
bool MeasureRun(cairo_t* cr, PangoLayout* layout, std::string_view text, std::int64_t colour,
                DrawnText& run, bool& colour_known, bool& opaque, bool only_if_doubtful = false) {
    if (!cairo_has_current_point(cr)) return false;
    cairo_surface_t* target = cairo_get_target(cr);
    if (cairo_surface_get_type(target) != CAIRO_SURFACE_TYPE_IMAGE ||
        cairo_image_surface_get_format(target) != CAIRO_FORMAT_ARGB32)
        return false;
    double x = 0, y = 0;
    cairo_get_current_point(cr, &x, &y);
    PangoRectangle ink;
    pango_layout_get_pixel_extents(layout, &ink, nullptr);
    if (ink.width <= 0 || ink.height <= 0) return false;
    // The letters' box on the surface: their ink, two pixels of room round it, within the clip
    // and the surface.
    double left = 1e9, top = 1e9, right = -1e9, bottom = -1e9;
    for (const auto& [cx, cy] : {std::pair{ink.x - 2.0, ink.y - 2.0},
                                 {ink.x + ink.width + 2.0, ink.y - 2.0},
                                 {ink.x - 2.0, ink.y + ink.height + 2.0},
                                 {ink.x + ink.width + 2.0, ink.y + ink.height + 2.0}}) {
        double dx = x + cx, dy = y + cy;
        cairo_user_to_device(cr, &dx, &dy);
        left = std::min(left, dx);
        top = std::min(top, dy);
        right = std::max(right, dx);
        bottom = std::max(bottom, dy);
    }
    double cl = 0, ct = 0, cright = 0, cb = 0;
    cairo_clip_extents(cr, &cl, &ct, &cright, &cb);
    double clip_left = 1e9, clip_top = 1e9, clip_right = -1e9, clip_bottom = -1e9;
    for (const auto& [cx, cy] : {std::pair{cl, ct}, {cright, ct}, {cl, cb}, {cright, cb}}) {
        double dx = cx, dy = cy;
        cairo_user_to_device(cr, &dx, &dy);
        clip_left = std::min(clip_left, dx);
        clip_top = std::min(clip_top, dy);
        clip_right = std::max(clip_right, dx);
        clip_bottom = std::max(clip_bottom, dy);
    }
    const int l =
        std::max({0, static_cast<int>(std::floor(left)), static_cast<int>(std::floor(clip_left))});
    const int t =
        std::max({0, static_cast<int>(std::floor(top)), static_cast<int>(std::floor(clip_top))});
    const int r =
        std::min({cairo_image_surface_get_width(target), static_cast<int>(std::ceil(right)),
                  static_cast<int>(std::ceil(clip_right))});
    const int b =
        std::min({cairo_image_surface_get_height(target), static_cast<int>(std::ceil(bottom)),
                  static_cast<int>(std::ceil(clip_bottom))});
    if (r <= l || b <= t) return false;
    // The letters' own ink across, against what of the surface the clip leaves to draw on: only
    // for a run recorded, as a ring does not ask how much of the letters is cut.
    if (!only_if_doubtful) {
        double ink_left = 1e9, ink_right = -1e9;
        for (const double cx : {static_cast<double>(ink.x), static_cast<double>(ink.x + ink.width)})
            for (const double cy :
                 {static_cast<double>(ink.y), static_cast<double>(ink.y + ink.height)}) {
                double dx = x + cx, dy = y + cy;
                cairo_user_to_device(cr, &dx, &dy);
                ink_left = std::min(ink_left, dx);
                ink_right = std::max(ink_right, dx);
            }
        const double shown_left = std::max(0.0, clip_left);
        const double shown_right =
            std::min(static_cast<double>(cairo_image_surface_get_width(target)), clip_right);
        run.cut_left = std::max(0, static_cast<int>(std::floor(shown_left - ink_left)));
        run.cut_right = std::max(0, static_cast<int>(std::floor(ink_right - shown_right)));
    }
    run.text = std::string(text);
    run.surface = cairo_image_surface_get_data(target);
    run.left = l;
    run.top = t;
    run.width = r - l;
    run.height = b - t;

    run.under = Pixels(target, run, &opaque);
    colour_known = false;
    if (colour >= 0) {
        run.colour = static_cast<std::uint32_t>(colour);
        colour_known = true;
    } else if (cairo_pattern_t* source = cairo_get_source(cr);
               cairo_pattern_get_type(source) == CAIRO_PATTERN_TYPE_SOLID) {
        double red = 0, green = 0, blue = 0, alpha = 0;
        cairo_pattern_get_rgba(source, &red, &green, &blue, &alpha);
        if (alpha >= 0.99) {
            auto byte = [](double v) { return static_cast<std::uint32_t>(std::lround(v * 255)); };
            run.colour = byte(red) | (byte(green) << 8) | (byte(blue) << 16);
            colour_known = true;
        }
    }
    // Nothing under the box that the colour would not read on: the letters read wherever they
    // fall, and drawing them to find out is spared.
    if (only_if_doubtful) {
        if (!opaque || !colour_known) return false;
        // The pixels round the letters lie within a pixel of their ink; the box has two, but
        // where the clip cuts it, the letters may stand a pixel from its edge.
        const int from_x = std::max(0, static_cast<int>(std::floor(left)) + 1 - l);
        const int to_x = std::min(run.width, static_cast<int>(std::ceil(right)) - 1 - l);
        const int from_y = std::max(0, static_cast<int>(std::floor(top)) + 1 - t);
        const int to_y = std::min(run.height, static_cast<int>(std::ceil(bottom)) - 1 - t);
        std::uint32_t last = ~0u;
        bool reads = true;
        for (int yy = from_y; reads && yy < to_y; ++yy)
            for (int xx = from_x; xx < to_x; ++xx) {
                const std::uint32_t u = run.under[static_cast<std::size_t>(yy) * run.width + xx];
                if (u == last) continue;
                last = u;
                if (ContrastRatio(run.colour, u) < kReadableContrast) {
                    reads = false;
                    break;
                }
            }
        if (reads) return false;
    }

    // The letters alone, drawn opaque into a mask of the box in the same place, font and clip.
    cairo_surface_t* mask = cairo_image_surface_create(CAIRO_FORMAT_A8, run.width, run.height);
    cairo_t* m = cairo_create(mask);
    cairo_translate(m, -l, -t);
    cairo_matrix_t matrix;
    cairo_get_matrix(cr, &matrix);
    cairo_transform(m, &matrix);
    if (cairo_rectangle_list_t* clips = cairo_copy_clip_rectangle_list(cr)) {
        if (clips->status == CAIRO_STATUS_SUCCESS) {
            for (int i = 0; i < clips->num_rectangles; ++i) {
                const cairo_rectangle_t& c = clips->rectangles[i];
                cairo_rectangle(m, c.x, c.y, c.width, c.height);
            }
            cairo_clip(m);
        }
        cairo_rectangle_list_destroy(clips);
    }
    cairo_set_antialias(m, cairo_get_antialias(cr));
    cairo_set_source_rgba(m, 0, 0, 0, 1);
    cairo_move_to(m, x, y);
    pango_cairo_show_layout(m, layout);
    cairo_destroy(m);
    cairo_surface_flush(mask);
    const auto* data = cairo_image_surface_get_data(mask);
    const int stride = cairo_image_surface_get_stride(mask);
    run.coverage.reserve(static_cast<std::size_t>(run.width) * run.height);
    for (int yy = 0; yy < run.height; ++yy)
        for (int xx = 0; xx < run.width; ++xx) run.coverage.push_back(data[yy * stride + xx]);
    cairo_surface_destroy(mask);
    run.letters = LettersOf(cr, layout, x, y);

    return true;
}

// Calls `edge` with what lay under each pixel just outside the letters' pixels that lie in
// [left, right) x [top, bottom) of the surface (within a pixel of that area, inside the run's
// box); returns how many there were.
template <class F>
std::size_t ForEachEdge(const DrawnText& t, int left, int top, int right, int bottom, F edge) {
    const std::size_t n = static_cast<std::size_t>(t.width) * t.height;
    if (t.width <= 0 || t.height <= 0 || t.coverage.size() != n || t.under.size() != n) return 0;
    // In the box's own pixels.
    left = std::max(left - t.left, 0);
    top = std::max(top - t.top, 0);
    right = std::min(right - t.left, t.width);
    bottom = std::min(bottom - t.top, t.height);
    auto letter = [&](int x, int y) {
        return x >= left && y >= top && x < right && y < bottom &&
               t.coverage[static_cast<std::size_t>(y) * t.width + x] >= 128;
    };
    std::size_t count = 0;
    for (int y = std::max(0, top - 1); y < std::min(t.height, bottom + 1); ++y)
        for (int x = std::max(0, left - 1); x < std::min(t.width, right + 1); ++x) {
            if (t.coverage[static_cast<std::size_t>(y) * t.width + x] >= 128) continue;
            if (!letter(x - 1, y) && !letter(x + 1, y) && !letter(x, y - 1) && !letter(x, y + 1))
                continue;
            edge(t.under[static_cast<std::size_t>(y) * t.width + x]);
            ++count;
        }
    return count;
}

// The contrast of a text's colour with a colour under it, the last answer kept: a box mostly
// holds a few colours, row after row.
class RatioTo {
  public:
    explicit RatioTo(std::uint32_t colour) : colour_(colour) {}
    double operator()(std::uint32_t under) {
        if (under != last_) last_ = under, ratio_ = ContrastRatio(colour_, under);
        return ratio_;
    }

  private:
    std::uint32_t colour_;
    std::uint32_t last_ = ~0u;
    double ratio_ = 21;
};

// Fewer edge pixels than this are a dot or a dash, not letters to read.
constexpr std::size_t kLeastEdge = 8;

// What four of every five of the pixels round the letters in that area reach; 21 for fewer than
// a letter's worth of them.
double EdgeContrast(const DrawnText& t, int left, int top, int right, int bottom) {
    std::vector<double> around;
    RatioTo ratio(t.colour);
    ForEachEdge(t, left, top, right, bottom,
                [&](std::uint32_t under) { around.push_back(ratio(under)); });
    if (around.size() < kLeastEdge) return 21;
    const auto fifth = around.begin() + static_cast<std::ptrdiff_t>(around.size() / 5);
    std::nth_element(around.begin(), fifth, around.end());
    return *fifth;
}

// Whether EdgeContrast reaches `minimum`, counted rather than sorted.
bool EdgeReads(const DrawnText& t, int left, int top, int right, int bottom, double minimum) {
    std::size_t below = 0;
    RatioTo ratio(t.colour);
    const std::size_t count = ForEachEdge(
        t, left, top, right, bottom, [&](std::uint32_t under) { below += ratio(under) < minimum; });
    return count < kLeastEdge || below <= count / 5;
}

// Whether every letter of the run reads on its own.
bool LettersRead(const DrawnText& t) {
    for (const DrawnLetter& l : t.letters)
        if (!EdgeReads(t, l.left, l.top, l.right, l.bottom, kReadableContrast)) return false;
    return true;
}

bool g_rings = false;

}  // namespace

TextRunCapture::TextRunCapture(cairo_t* cr, PangoLayout* layout, std::string_view text,
                               std::int64_t colour) {
    if (!g_recorder) return;
    bool opaque = true;
    if (MeasureRun(cr, layout, text, colour, text_, colour_known_, opaque)) cr_ = cr;
    text_.painter = g_painter;
}

TextRings::TextRings(bool on) : was_(g_rings) {
    g_rings = on;
}

TextRings::~TextRings() {
    g_rings = was_;
}

bool TextRings::On() {
    return g_rings;
}

namespace {

// The contrast a ring aims for between the letters and the pixels round them: more than the
// readable minimum, so that the ring's own blended edges still read.
constexpr double kRingContrast = 4.5;

// `under` with `ring` (0 black, 255 white) laid over it at `alpha`.
std::uint32_t Blend(std::uint32_t under, std::uint32_t ring, double alpha) {
    std::uint32_t out = 0;
    for (int shift = 0; shift <= 16; shift += 8) {
        const double c = (under >> shift) & 0xFF;
        out |= static_cast<std::uint32_t>(std::lround(c + (ring - c) * alpha)) << shift;
    }
    return out;
}

// The opacity of a ring in `ring` that sets the pixels round the letters of `run` off from them:
// enough for nine of every ten of them, a pixel getting as much of the ring as the letter beside
// it covers (the faint edges of a few letters would otherwise darken the whole ring), and enough
// for each letter that would not read on its own (a figure's last letters on the dark end of a
// bar's gradient). 1 where even a solid ring falls short.
double RingOpacity(const DrawnText& run, std::uint32_t ring) {
    auto cover = [&](int x, int y) -> int {
        if (x < 0 || y < 0 || x >= run.width || y >= run.height) return 0;
        return run.coverage[static_cast<std::size_t>(y) * run.width + x];
    };
    // The share of a solid ring a pixel of one colour needs (a box mostly holds a few colours,
    // row after row).
    std::uint32_t last_under = ~0u;
    double last_share = 0;
    auto share_for = [&](std::uint32_t under) {
        if (under == last_under) return last_share;
        last_under = under;
        if (ContrastRatio(run.colour, under) >= kRingContrast) return last_share = 0;
        if (ContrastRatio(run.colour, Blend(under, ring, 1)) < kRingContrast) return last_share = 1;
        double low = 0, high = 1;
        for (int step = 0; step < 7; ++step) {
            const double mid = (low + high) / 2;
            (ContrastRatio(run.colour, Blend(under, ring, mid)) >= kRingContrast ? high : low) =
                mid;
        }
        return last_share = high;
    };
    struct Need {
        int x, y;
        double share;
        int beside;
    };
    std::vector<Need> needed;
    for (int y = 0; y < run.height; ++y)
        for (int x = 0; x < run.width; ++x) {
            if (cover(x, y) >= 128) continue;
            const int beside =
                std::max({cover(x - 1, y), cover(x + 1, y), cover(x, y - 1), cover(x, y + 1)});
            if (beside < 128) continue;
            const double share = share_for(run.under[static_cast<std::size_t>(y) * run.width + x]);
            needed.push_back({x, y, share >= 1 ? 1 : std::min(1.0, share * 255 / beside), beside});
        }
    // What the given share (in tenths) of the pixels need at most.
    auto share_of = [](std::vector<double> shares, int tenths) {
        if (shares.empty()) return 0.0;
        const auto at = shares.begin() + static_cast<std::ptrdiff_t>(shares.size() * tenths / 10);
        std::nth_element(shares.begin(), at, shares.end());
        return *at;
    };
    std::vector<double> all;
    for (const Need& n : needed) all.push_back(n.share);
    double opacity = share_of(std::move(all), 9);
    // A letter that would still not read with that ring, as much as four of every five pixels
    // round it need (what makes a letter read).
    for (const DrawnLetter& l : run.letters) {
        if (EdgeReads(run, l.left, l.top, l.right, l.bottom, kReadableContrast)) continue;
        std::vector<double> round_letter, reads;
        for (const Need& n : needed) {
            if (n.x + run.left < l.left - 1 || n.x + run.left > l.right ||
                n.y + run.top < l.top - 1 || n.y + run.top > l.bottom)
                continue;
            round_letter.push_back(n.share);
            const std::uint32_t under = run.under[static_cast<std::size_t>(n.y) * run.width + n.x];
            reads.push_back(ContrastRatio(
                run.colour, Blend(under, ring, std::min(1.0, opacity * n.beside / 255))));
        }
        // Four of every five reading at the minimum: the worst fifth is left out.
        if (share_of(reads, 2) >= kReadableContrast) continue;
        opacity = std::max(opacity, share_of(std::move(round_letter), 8));
    }
    return opacity;
}

}  // namespace

void RingIfUnreadable(cairo_t* cr, PangoLayout* layout, std::int64_t colour) {
    if (!g_rings) return;
    DrawnText run;
    bool colour_known = false, opaque = true;
    if (!MeasureRun(cr, layout, {}, colour, run, colour_known, opaque, true) || !opaque ||
        !colour_known)
        return;
    if (EdgeReads(run, run.left, run.top, run.left + run.width, run.top + run.height,
                  kReadableContrast) &&
        LettersRead(run))
        return;
    // Black or white, whichever stands out more from the letters, only as strong as the pixels
    // round the letters need, and only beside them: a full ring on every side, corners too, makes
    // small letters heavy and fills their openings.
    const std::uint32_t ring =
        ContrastRatio(run.colour, 0x000000) >= ContrastRatio(run.colour, 0xFFFFFF) ? 0x000000
                                                                                   : 0xFFFFFF;
    const double opacity = RingOpacity(run, ring & 0xFF);
    if (opacity <= 0) return;
    double x = 0, y = 0;
    cairo_get_current_point(cr, &x, &y);
    cairo_save(cr);
    // The four copies go down opaque in a group the size of the letters' box and the group at
    // the ring's opacity, so that where copies overlap the ring is no darker than elsewhere.
    cairo_matrix_t matrix;
    cairo_get_matrix(cr, &matrix);
    cairo_identity_matrix(cr);
    cairo_rectangle(cr, run.left, run.top, run.width, run.height);
    cairo_clip(cr);
    cairo_set_matrix(cr, &matrix);
    cairo_push_group(cr);
    const double level = (ring & 0xFF) / 255.0;
    cairo_set_source_rgb(cr, level, level, level);
    for (const auto& [dx, dy] : {std::pair{0, -1}, {-1, 0}, {1, 0}, {0, 1}}) {
        cairo_move_to(cr, x + dx, y + dy);
        pango_cairo_show_layout(cr, layout);
    }
    cairo_pop_group_to_source(cr);
    cairo_paint_with_alpha(cr, opacity);
    cairo_restore(cr);
    cairo_new_path(cr);
    cairo_move_to(cr, x, y);
}

TextRunCapture::~TextRunCapture() {
    if (!cr_ || !g_recorder) return;
    text_.drawn = Pixels(cairo_get_target(cr_), text_);
    if (!colour_known_) {
        // A gradient or see-through source: the colour most of the fully covered pixels show.
        std::map<std::uint32_t, int> counts;
        for (std::size_t i = 0; i < text_.drawn.size(); ++i)
            if (text_.coverage[i] == 255) ++counts[text_.drawn[i]];
        if (counts.empty()) return;
        text_.colour = std::max_element(counts.begin(), counts.end(), [](auto& a, auto& b) {
                           return a.second < b.second;
                       })->first;
    }
    g_recorder->texts_.push_back(std::move(text_));
}

double DrawnTextContrast(const DrawnText& t) {
    return EdgeContrast(t, t.left, t.top, t.left + t.width, t.top + t.height);
}

double DrawnLetterContrast(const DrawnText& t, const DrawnLetter& l) {
    return EdgeContrast(t, l.left, l.top, l.right, l.bottom);
}

double WorstLetterContrast(const DrawnText& t, const DrawnLetter** worst) {
    double lowest = 21;
    if (worst) *worst = nullptr;
    for (const DrawnLetter& l : t.letters) {
        const double ratio = DrawnLetterContrast(t, l);
        if (ratio >= lowest) continue;
        lowest = ratio;
        if (worst) *worst = &l;
    }
    return lowest;
}

}  // namespace kv
