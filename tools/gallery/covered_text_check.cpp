#include "tools/gallery/covered_text_check.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "platform/gfx/drawn_text.h"
#include "platform/window/control.h"
#include "platform/window/form.h"
#include "platform/window/screen.h"
#include "tools/gallery/control_at.h"
#include "tools/gallery/recorded_texts.h"
#include "ui/controls/smooth_panel.h"

namespace kv {
namespace {

// Whether a pixel of the letters now shows something else than the letters left there: a
// picture's see-through edge laid over them barely tints them.
bool Unlike(std::uint32_t a, std::uint32_t b) {
    for (int shift = 0; shift < 24; shift += 8)
        if (std::abs(static_cast<int>((a >> shift) & 0xFF) -
                     static_cast<int>((b >> shift) & 0xFF)) > 48)
            return true;
    return false;
}

// Whether `over` drew the same text as `t` a few pixels away: its shadow's label on top.
bool ShadowOf(const DrawnText& t, const Control* over, const std::vector<DrawnText>& texts) {
    for (const DrawnText& other : texts)
        if (other.painter == over && other.text == t.text &&
            std::abs(other.left - t.left) <= kShadowReach &&
            std::abs(other.top - t.top) <= kShadowReach)
            return true;
    return false;
}

}  // namespace

std::vector<std::string> CoveredTexts(Screen& screen, Form& form) {
    std::set<const void*> controls;
    ForEachControl(form, [&](Control& c) {
        controls.insert(&c);
        // Panels paint their texts into a picture of their own once: drawn anew while recorded.
        if (auto* panel = dynamic_cast<TUiSmoothPanel*>(&c)) panel->Changed();
    });
    const std::vector<DrawnText> texts = screen.PaintRecordingTexts();
    const PixelView view = screen.BackBuffer();
    // The last text drawn on each pixel of the screen: letters written over by a later text
    // (a label's own letters over its shadow, their soft edges too) are the overlap check's, not a
    // control's cover.
    std::vector<int> last_text(static_cast<std::size_t>(view.width) * view.height, -1);
    for (std::size_t i = 0; i < texts.size(); ++i) {
        const DrawnText& t = texts[i];
        if (t.surface != view.pixels) continue;
        for (int y = std::max(0, -t.top); y < t.height && t.top + y < view.height; ++y)
            for (int x = std::max(0, -t.left); x < t.width && t.left + x < view.width; ++x)
                if (t.coverage[static_cast<std::size_t>(y) * t.width + x] > 0)
                    last_text[static_cast<std::size_t>(t.top + y) * view.width + t.left + x] =
                        static_cast<int>(i);
    }
    std::vector<std::string> faults;
    std::set<std::pair<const Control*, const Control*>> named;
    for (std::size_t index = 0; index < texts.size(); ++index) {
        const DrawnText& t = texts[index];
        if (t.surface != view.pixels || !controls.count(t.painter) ||
            t.text.find_first_not_of(' ') == std::string::npos)
            continue;
        const auto* by = static_cast<const Control*>(t.painter);
        // The letters' pixels the text changed, and those of them another control painted over.
        std::map<const Control*, int> covered;
        for (int y = 0; y < t.height; ++y)
            for (int x = 0; x < t.width; ++x) {
                const std::size_t i = static_cast<std::size_t>(y) * t.width + x;
                if (t.coverage[i] < 128 || t.drawn[i] == t.under[i]) continue;
                if (t.left + x < 0 || t.top + y < 0 || t.left + x >= view.width ||
                    t.top + y >= view.height ||
                    last_text[static_cast<std::size_t>(t.top + y) * view.width + t.left + x] >
                        static_cast<int>(index))
                    continue;
                const std::uint32_t now = view.pixels[(t.top + y) * view.stride / 4 + t.left + x];
                // Screen pixels are 0x00RRGGBB, the recorder's 0x00BBGGRR.
                const std::uint32_t game =
                    ((now & 0xFF) << 16) | (now & 0xFF00) | ((now >> 16) & 0xFF);
                if (!Unlike(game, t.drawn[i])) continue;
                const Control* over = ControlAt(form, {t.left + x, t.top + y});
                if (over && !Inside(over, *by)) ++covered[over];
            }
        for (const auto& [over, pixels] : covered) {
            // A letter's edge or two under a neighbour's border is not a hidden text.
            if (pixels < 3 || ShadowOf(t, over, texts) || !named.insert({by, over}).second)
                continue;
            faults.push_back("\"" + Words(t.text) + "\" (" + by->Name() + ") coberto por " +
                             over->Name());
        }
    }
    return faults;
}

}  // namespace kv
