#include "tools/gallery/flat_cut_check.h"

#include <cstdlib>
#include <string>
#include <vector>

#include "platform/gfx/drawn_text.h"
#include "platform/window/form.h"
#include "platform/window/screen.h"
#include "tools/gallery/control_at.h"
#include "tools/gallery/recorded_texts.h"

namespace kv {
namespace {

// Letters cut by less than this are a blended edge, not a letter lost.
constexpr int kCutPixels = 2;

bool Cut(const DrawnText& t) {
    return t.cut_left >= kCutPixels || t.cut_right >= kCutPixels;
}

}  // namespace

std::vector<std::string> FlatCutTexts(Screen& screen, Form& form) {
    const std::vector<DrawnText> texts = RecordWindowTexts(screen, form);
    const PixelView view = screen.BackBuffer();
    const Rect window = form.BoundsRect();
    std::vector<std::string> faults;
    std::vector<const DrawnText*> reported;
    for (const DrawnText& t : texts) {
        if (t.surface != view.pixels || !Cut(t) ||
            t.text.find_first_not_of(' ') == std::string::npos)
            continue;
        const Point centre{t.left + t.width / 2, t.top + t.height / 2};
        if (!window.contains(centre) || !AnyLetterLeft(t, view)) continue;
        bool shadow_of_whole = false;
        for (const DrawnText& other : texts)
            shadow_of_whole = shadow_of_whole ||
                              (&other != &t && other.surface == t.surface && other.text == t.text &&
                               !Cut(other) && std::abs(other.left - t.left) <= kShadowReach &&
                               std::abs(other.top - t.top) <= kShadowReach);
        // A text and its shadow cut alike are one text cut.
        for (const DrawnText* r : reported)
            shadow_of_whole = shadow_of_whole ||
                              (r->text == t.text && std::abs(r->left - t.left) <= kShadowReach &&
                               std::abs(r->top - t.top) <= kShadowReach);
        if (shadow_of_whole) continue;
        reported.push_back(&t);
        const Control* by = ControlAt(form, centre);
        faults.push_back("\"" + t.text + "\" (" + (by ? by->Name() : form.Name()) +
                         ") cortado sem \"…\" (" +
                         std::to_string(std::max(t.cut_left, t.cut_right)) + " px)");
    }
    return faults;
}

}  // namespace kv
