#include "tools/gallery/text_over_lines_check.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "platform/gfx/drawn_text.h"
#include "platform/window/control.h"
#include "platform/window/form.h"
#include "platform/window/panel.h"
#include "platform/window/screen.h"
#include "platform/window/shape.h"
#include "screens/match/pitch_names.h"
#include "tools/gallery/control_at.h"
#include "tools/gallery/recorded_texts.h"
#include "platform/window/gauge.h"
#include "ui/controls/progress_cyl.h"
#include "ui/controls/smooth_panel.h"
#include "ui/controls/smooth_progress_bar.h"

namespace kv {
namespace {

// How far outside a pitch's grass its side and end lines lie.
constexpr int kPitchLineReach = 4;

// A line or frame a control of the window draws: the pixels within `width` of the edges of
// `box` it draws (an ellipse's ring for a round shape), where they show.
struct Frame {
    const Control* control = nullptr;
    Rect box;
    Rect shown;
    int width = 1;
    bool top = true, bottom = true, left = true, right = true;
    bool round = false;
    // A progress bar: its whole body is its drawing, not its edges alone.
    bool body = false;
    // A line the window paints by hand, from the middle of its first pixel to the middle of its
    // last (`box` holds its pixels). Its own painter's texts must keep off it too: a bracket's
    // scores beside its connectors.
    bool drawn = false;
    double x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    // Drawn across or down: its pixels are `box`, a line as a frame's edge is.
    bool straight = false;

    // The straight lines it draws, each a band of pixels, and whether the band runs down.
    std::vector<std::pair<Rect, bool>> Lines() const {
        std::vector<std::pair<Rect, bool>> lines;
        const int w = std::min({width, box.width(), box.height()});
        if (left) lines.push_back({{box.left, box.top, box.left + w, box.bottom}, true});
        if (right) lines.push_back({{box.right - w, box.top, box.right, box.bottom}, true});
        if (top) lines.push_back({{box.left, box.top, box.right, box.top + w}, false});
        if (bottom) lines.push_back({{box.left, box.bottom - w, box.right, box.bottom}, false});
        for (auto& [band, down] : lines) band = band.intersect(shown);
        return lines;
    }

    // Whether a pixel is one the frame draws: on its ring, its lines, its body or its line drawn
    // by hand.
    bool Draws(Point p) const {
        if (!shown.contains(p) || !box.contains(p)) return false;
        if (round) return OnRing(p);
        if (body) return true;
        if (drawn && !straight) {
            // Within half the pen's width of the segment.
            const double px = p.x + 0.5 - x0, py = p.y + 0.5 - y0;
            const double dx = x1 - x0, dy = y1 - y0, length = dx * dx + dy * dy;
            const double t = length > 0 ? std::clamp((px * dx + py * dy) / length, 0.0, 1.0) : 0;
            const double ex = px - t * dx, ey = py - t * dy;
            const double reach = std::max(0.5, width / 2.0);
            return ex * ex + ey * ey <= reach * reach;
        }
        for (const auto& [band, down] : Lines())
            if (band.contains(p)) return true;
        return false;
    }

    // What a fault calls the frame's drawing.
    std::string What() const { return body ? "a barra" : "a linha"; }

    // Whether a pixel lies on a round shape's ring.
    bool OnRing(Point p) const {
        if (!shown.contains(p) || !box.contains(p)) return false;
        const double cx = (box.left + box.right) / 2.0, cy = (box.top + box.bottom) / 2.0;
        const double rx = box.width() / 2.0, ry = box.height() / 2.0;
        const double x = p.x + 0.5 - cx, y = p.y + 0.5 - cy;
        const auto inside = [&](double a, double b) {
            return a > 0 && b > 0 && (x * x) / (a * a) + (y * y) / (b * b) <= 1;
        };
        return inside(rx, ry) && !inside(rx - width, ry - width);
    }
};

// The part of a control that shows: inside each control holding it.
Rect Shown(const Control& c) {
    Rect r = ScreenRect(c);
    for (const Control* p = c.Parent(); p && !r.empty(); p = p->Parent()) {
        const Point client = p->ClientToScreen({0, 0});
        r = r.intersect(RectOfSize(client.x, client.y, p->ClientWidth(), p->ClientHeight()));
    }
    return r;
}

// The lines and frames the window's controls draw.
std::vector<Frame> Frames(Form& form) {
    std::vector<Frame> frames;
    ForEachControl(form, [&](Control& c) {
        if (&c == &form || !c.Showing()) return;
        Frame f{&c, ScreenRect(c), Shown(c)};
        if (f.shown.empty()) return;
        if (auto* shape = dynamic_cast<Shape*>(&c)) {
            if (shape->pen.style == psClear) return;
            f.width = std::max(1, shape->pen.width);
            // A box outlined in its own fill's colour draws no line (a name's white box), unless
            // it is no wider or taller than a line.
            const bool thin = std::min(f.box.width(), f.box.height()) <= 2 * f.width;
            if (!thin && shape->brush.style != bsClear &&
                ColorToRGB(shape->pen.color) == ColorToRGB(shape->brush.color))
                return;
            f.round = shape->shape == stEllipse || shape->shape == stCircle;
            frames.push_back(f);
        } else if (auto* bevel = dynamic_cast<Bevel*>(&c)) {
            f.width = 2;
            switch (bevel->shape) {
                case bsBox:
                case bsFrame:
                    break;
                case bsTopLine:
                    f.bottom = f.left = f.right = false;
                    break;
                case bsBottomLine:
                    f.top = f.left = f.right = false;
                    break;
                case bsLeftLine:
                    f.top = f.bottom = f.right = false;
                    break;
                case bsRightLine:
                    f.top = f.bottom = f.left = false;
                    break;
                case bsSpacer:
                    return;
            }
            frames.push_back(f);
        } else if (auto* panel = dynamic_cast<Panel*>(&c)) {
            if (panel->bevel_outer != bvNone && panel->bevel_outer != bvSpace) {
                f.width = panel->bevel_width;
                frames.push_back(f);
            }
            if (panel->bevel_inner != bvNone && panel->bevel_inner != bvSpace) {
                Frame inner = f;
                const int inset =
                    panel->border_width + (panel->bevel_outer != bvNone ? panel->bevel_width : 0);
                inner.box = f.box.inflate(-inset, -inset);
                inner.width = panel->bevel_width;
                frames.push_back(inner);
            }
        } else if (dynamic_cast<TProgressCyl*>(&c) || dynamic_cast<TUiSmoothProgressBar*>(&c) ||
                   dynamic_cast<Gauge*>(&c)) {
            f.body = true;
            frames.push_back(f);
        } else if (auto* smooth = dynamic_cast<TUiSmoothPanel*>(&c)) {
            const TGDIPFill& fill = smooth->Fill();
            if (fill.BorderColor() == clNone || fill.BorderWidth() <= 0) return;
            f.width = fill.BorderWidth();
            frames.push_back(f);
        }
    });
    return frames;
}

// The lines the window's controls paint by hand (in their own paint handler, the window's
// included), as frames of their pixels.
std::vector<Frame> DrawnLines(const std::vector<DrawnLine>& lines, const void* surface,
                              const std::set<const void*>& controls) {
    std::vector<Frame> frames;
    for (const DrawnLine& l : lines) {
        if (l.surface != surface || !controls.count(l.painter)) continue;
        const auto* painter = static_cast<const Control*>(l.painter);
        if (!painter->on_paint) continue;
        Frame f;
        f.control = painter;
        f.drawn = true;
        f.width = std::max(1, l.width);
        f.x0 = l.x0, f.y0 = l.y0, f.x1 = l.x1, f.y1 = l.y1;
        const double reach = std::max(0.5, f.width / 2.0);
        f.box = {static_cast<int>(std::floor(std::min(l.x0, l.x1) - reach)),
                 static_cast<int>(std::floor(std::min(l.y0, l.y1) - reach)),
                 static_cast<int>(std::ceil(std::max(l.x0, l.x1) + reach)),
                 static_cast<int>(std::ceil(std::max(l.y0, l.y1) + reach))};
        f.shown = Shown(*painter);
        // Across: its top edge as thick as the box; down: its left edge.
        f.straight = l.x0 == l.x1 || l.y0 == l.y1;
        f.top = l.y0 == l.y1;
        f.left = !f.top;
        f.right = f.bottom = false;
        f.width = f.top ? f.box.height() : f.box.width();
        if (!f.box.intersect(f.shown).empty()) frames.push_back(f);
    }
    return frames;
}

// The order controls paint in: a parent before its children, the children in their order.
std::map<const Control*, int> PaintOrder(Form& form) {
    std::map<const Control*, int> order;
    ForEachControl(form, [&](Control& c) { order.emplace(&c, static_cast<int>(order.size())); });
    return order;
}

void PaintAfresh(Screen& screen) {
    screen.SetPainting(false);
    screen.SetPainting(true);
    screen.Paint();
}

// The screen's pixels in a box, the whole screen painted afresh.
std::vector<std::uint32_t> PixelsIn(Screen& screen, const Rect& box) {
    PaintAfresh(screen);
    const PixelView view = screen.BackBuffer();
    std::vector<std::uint32_t> pixels;
    for (int y = std::max(0, box.top); y < std::min(view.height, box.bottom); ++y)
        for (int x = std::max(0, box.left); x < std::min(view.width, box.right); ++x)
            pixels.push_back(view.pixels[y * view.stride / 4 + x]);
    return pixels;
}

// The controls painted after a frame's drawing whose own painting hides part of it: a box (a
// label's ground, a panel) laid over a line or a bar. Only controls that paint a ground and whose
// box reaches a few of the drawing's pixels are looked at; each is hidden once to see which of
// those pixels it changed (its own texts' letters aside, which the texts' faults speak for).
void CoveredDrawings(Screen& screen, Form& form, const std::vector<Frame>& frames,
                     const std::vector<DrawnText>& texts, std::vector<std::string>& faults) {
    const std::map<const Control*, int> order = PaintOrder(form);
    std::set<std::pair<const Control*, const Control*>> named;
    for (const Frame& f : frames) {
        ForEachControl(form, [&](Control& c) {
            if (&c == &form || &c == f.control || !c.Showing() || c.transparent ||
                dynamic_cast<Shape*>(&c) || dynamic_cast<Bevel*>(&c) ||
                order.at(&c) < order.at(f.control) || named.count({&c, f.control}))
                return;
            // What holds the frame is its ground; what the frame holds lies inside its edges,
            // save for a line drawn by hand, which its painter's children may hide.
            if (Inside(f.control, c) || (!f.drawn && Inside(&c, *f.control))) return;
            const Rect over = Shown(c).intersect(f.box).intersect(f.shown);
            if (over.empty()) return;
            std::vector<Point> drawing;
            for (int y = over.top; y < over.bottom; ++y)
                for (int x = over.left; x < over.right; ++x)
                    if (f.Draws({x, y})) drawing.push_back({x, y});
            if (drawing.size() < 3) return;
            const std::vector<std::uint32_t> shown = PixelsIn(screen, over);
            c.SetVisible(false);
            const std::vector<std::uint32_t> hidden = PixelsIn(screen, over);
            c.SetVisible(true);
            const auto letter_at = [&](Point p) {
                for (const DrawnText& t : texts) {
                    if (!t.painter || !Inside(static_cast<const Control*>(t.painter), c) ||
                        !RectOfSize(t.left, t.top, t.width, t.height).contains(p))
                        continue;
                    if (t.coverage[static_cast<std::size_t>(p.y - t.top) * t.width + p.x -
                                   t.left] > 0)
                        return true;
                }
                return false;
            };
            int changed = 0;
            for (const Point& p : drawing) {
                const std::size_t i =
                    static_cast<std::size_t>(p.y - over.top) * over.width() + p.x - over.left;
                changed += i < shown.size() && i < hidden.size() && shown[i] != hidden[i] &&
                           !letter_at(p);
            }
            if (changed < 3) return;
            named.insert({&c, f.control});
            faults.push_back(c.Name() + " cobre parte d" + f.What() + " de " +
                             f.control->Name());
        });
    }
    PaintAfresh(screen);
}

}  // namespace

std::vector<std::string> TextsOverLines(Screen& screen, Form& form) {
    std::set<const void*> controls;
    ForEachControl(form, [&](Control& c) { controls.insert(&c); });
    std::vector<DrawnLine> lines;
    const std::vector<DrawnText> texts = RecordWindowTexts(screen, form, &lines);
    const PixelView view = screen.BackBuffer();
    std::vector<Frame> frames = Frames(form);
    // A pitch's markings are the pitch names' check's: its players' names and shirts, and the
    // ball, stand on them by design.
    std::vector<Rect> pitches;
    if (auto* pitch = dynamic_cast<PitchNamesWindow*>(&form))
        for (const PitchNamesShown& shown : pitch->PitchNames())
            pitches.push_back(shown.field.inflate(kPitchLineReach, kPitchLineReach));
    for (Frame& f : DrawnLines(lines, view.pixels, controls))
        if (std::none_of(pitches.begin(), pitches.end(),
                         [&](const Rect& p) { return !p.intersect(f.box).empty(); }))
            frames.push_back(f);
    if (frames.empty()) return {};
    std::vector<std::string> faults;
    std::set<std::pair<const void*, const Control*>> named;
    for (std::size_t i = 0; i < texts.size(); ++i) {
        const DrawnText& t = texts[i];
        if (t.surface != view.pixels || !controls.count(t.painter) ||
            t.text.find_first_not_of(' ') == std::string::npos || DrawnAgainNear(texts, i))
            continue;
        // The letters' own pixels, and the box they fill.
        Rect ink{t.left + t.width, t.top + t.height, t.left, t.top};
        for (int y = 0; y < t.height; ++y)
            for (int x = 0; x < t.width; ++x)
                if (t.coverage[static_cast<std::size_t>(y) * t.width + x] >= 128)
                    ink = {std::min(ink.left, t.left + x), std::min(ink.top, t.top + y),
                           std::max(ink.right, t.left + x + 1),
                           std::max(ink.bottom, t.top + y + 1)};
        if (ink.empty()) continue;
        const auto letters_on = [&](const auto& holds) {
            int on = 0;
            for (int y = ink.top; y < ink.bottom; ++y)
                for (int x = ink.left; x < ink.right; ++x)
                    on += t.coverage[static_cast<std::size_t>(y - t.top) * t.width + x - t.left] >=
                              128 &&
                          holds(Point{x, y});
            return on;
        };
        const auto* painter = static_cast<const Control*>(t.painter);
        for (const Frame& f : frames) {
            if (ink.intersect(f.box).empty()) continue;
            // A frame's own text (a group's caption on its edge, a bar's figure on its body) is
            // its design.
            if (!f.drawn && painter == f.control) continue;
            // Across a line: letters on both sides of it, or on it (a letter's edge or two on a
            // line is not a text across it).
            bool across = false;
            if (f.round || f.body || (f.drawn && !f.straight)) {
                across = letters_on([&](Point p) { return f.Draws(p); }) >= 3;
            } else {
                for (const auto& [band, down] : f.Lines()) {
                    if (band.empty() || ink.intersect(band).empty()) continue;
                    across = across ||
                             (down ? ink.left < band.left && ink.right > band.right
                                   : ink.top < band.top && ink.bottom > band.bottom) ||
                             letters_on([&](Point p) { return band.contains(p); }) >= 3;
                }
            }
            if (!across || !named.insert({t.painter, f.control}).second) continue;
            faults.push_back("\"" + Words(t.text) + "\" (" + painter->Name() + ") sobre " +
                             f.What() + " de " + f.control->Name());
        }
    }
    CoveredDrawings(screen, form, frames, texts, faults);
    return faults;
}

}  // namespace kv
