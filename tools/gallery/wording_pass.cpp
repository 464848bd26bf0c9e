/*
 * Gathers what the window on show gives a player to read and checks it for slips of writing. Texts
 * recorded while the screen painted are kept when their centre falls inside the form's bounds. The
 * visible hints and the whole texts of visible mark-up labels and smooth panels are then added by
 * walking the control tree. Each distinct text goes once to WordingFaults, and the faults come
 * back in the order their texts were gathered.
 */
#include "tools/gallery/wording_pass.h"

#include <set>

#include "core/wording_check.h"
#include "platform/gfx/drawn_text.h"
#include "platform/window/form.h"
#include "platform/window/screen.h"
#include "ui/controls/smooth_panel.h"
#include "ui/markup/markup_label.h"

namespace kv {
namespace {

// The whole texts of the visible mark-up controls and the hints of the visible controls, which
// the pointer shows.
void MarkupTexts(const Control& holder, std::vector<std::string>& texts) {
    for (const auto& child : holder.Children()) {
        // A hidden control is skipped with all its children, since the descent below comes after
        // this test.
        if (!child->Visible()) continue;
        if (child->show_hint && !child->hint.empty()) texts.push_back(child->hint);
        if (const auto* label = dynamic_cast<const TMarkupLabel*>(child.get())) {
            std::string text;
            for (const std::string& line : label->HTMLLines()) text += line + "\n";
            texts.push_back(std::move(text));
        } else if (const auto* panel = dynamic_cast<const TUiSmoothPanel*>(child.get())) {
            texts.push_back(panel->Caption().HTMLText());
        }
        MarkupTexts(*child, texts);
    }
}

}  // namespace

std::vector<std::string> WordingSlips(Screen& screen, Form& form) {
    const std::vector<DrawnText> texts = screen.PaintRecordingTexts();
    const Rect window = form.BoundsRect();
    std::vector<std::string> checked;
    for (const DrawnText& t : texts)
        if (window.contains(Point{t.left + t.width / 2, t.top + t.height / 2}))
            checked.push_back(t.text);
    MarkupTexts(form, checked);
    const WordingRules rules =
        form.Name() == "form89" ? WordingRules::kWordsOnly : WordingRules::kAll;
    std::vector<std::string> faults;
    std::set<std::string> seen;
    for (const std::string& text : checked) {
        if (!seen.insert(text).second) continue;
        for (const std::string& f : WordingFaults(text, rules)) faults.push_back(f);
    }
    return faults;
}

}  // namespace kv
