#include "tools/gallery/text_over_lines_check.h"

#include <algorithm>
#include <cstddef>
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
#include "tools/gallery/control_at.h"
#include "tools/gallery/recorded_texts.h"
#include "ui/controls/smooth_panel.h"

namespace kv {
namespace {

// A line or frame a control of the window draws: the pixels within `width` of the edges of
// `box` it draws (an ellipse's ring for a round shape), where they show.
struct Frame {
    const Control* control = nullptr;
    Rect box;
    Rect shown;
    int width = 1;
    bool top = true, bottom = true, left = true, right = true;
    bool round = false;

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
        } else if (auto* smooth = dynamic_cast<TUiSmoothPanel*>(&c)) {
            const TGDIPFill& fill = smooth->Fill();
            if (fill.BorderColor() == clNone || fill.BorderWidth() <= 0) return;
            f.width = fill.BorderWidth();
            frames.push_back(f);
        }
    });
    return frames;
}

}  // namespace

std::vector<std::string> TextsOverLines(Screen& screen, Form& form) {
    const std::vector<Frame> frames = Frames(form);
    if (frames.empty()) return {};
    std::set<const void*> controls;
    ForEachControl(form, [&](Control& c) { controls.insert(&c); });
    const std::vector<DrawnText> texts = RecordWindowTexts(screen, form);
    const PixelView view = screen.BackBuffer();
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
        for (const Frame& f : frames) {
            if (f.control == t.painter || ink.intersect(f.box).empty()) continue;
            // Across a line: letters on both sides of it, or on it (a letter's edge or two on a
            // line is not a text across it).
            bool across = false;
            if (f.round) {
                across = letters_on([&](Point p) { return f.OnRing(p); }) >= 3;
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
            faults.push_back("\"" + Words(t.text) + "\" (" +
                             static_cast<const Control*>(t.painter)->Name() +
                             ") sobre a linha de " + f.control->Name());
        }
    }
    return faults;
}

}  // namespace kv
