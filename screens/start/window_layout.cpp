/*
 * Builds windows from their layout tables at the factor WindowScaleForScreen gives, as a numerator
 * over a denominator. The other helpers apply that same factor to lengths, mark-up indent stops
 * and controls made in code. After a layout is built, each plain edit with a maximum length counts
 * its length by TypedNameLength. The file also trims lists to whole rows and spreads a window over
 * the whole screen with its controls kept centred.
 */
#include "screens/start/window_layout.h"

#include <algorithm>

#include "core/record_domains.h"
#include "core/screen_size.h"
#include "platform/gfx/geometry.h"
#include "platform/window/edit.h"
#include "platform/window/screen.h"
#include "screens/start/figure_edit.h"
#include "ui/grid/whole_rows.h"

namespace kv {

namespace {

// A plain box of the game's windows with a length holds a name, kept as its record keeps it:
// the box counts what is kept, so that blanks typed before a name leave its letters their room.
// A figure box counts its figure's own way.
void CountTypedNamesAsKept(Control& holder) {
    for (const auto& child : holder.Children()) {
        CountTypedNamesAsKept(*child);
        auto* edit = dynamic_cast<Edit*>(child.get());
        // Children are visited first, so boxes nested in panels are reached too. Figure boxes and
        // boxes with no maximum length keep their own length rule.
        if (edit && edit->max_length > 0 && !dynamic_cast<TFigureEdit*>(edit))
            edit->length_of = TypedNameLength;
    }
}

}  // namespace

void BuildWindowLayout(Form& form, const WindowLayout& layout) {
    const WindowScale scale = WindowScaleForScreen();
    BuildLayout(form, layout, {scale.numerator, scale.denominator});
    CountTypedNamesAsKept(form);
}

int ScaledToScreen(int design_pixels) {
    const WindowScale scale = WindowScaleForScreen();
    // For a factor of 5/4, a design length of 80 becomes 100.
    return MulDiv(design_pixels, scale.numerator, scale.denominator);
}

std::string ScaledIndents(std::string_view markup) {
    const WindowScale scale = WindowScaleForScreen();
    // At a factor of 1, the text is returned unchanged.
    if (scale.numerator == scale.denominator) return std::string(markup);
    constexpr std::string_view kStop = "<IND x=\"";
    std::string out;
    out.reserve(markup.size());
    std::size_t from = 0;
    for (std::size_t at; (at = markup.find(kStop, from)) != std::string_view::npos;) {
        const std::size_t digits = at + kStop.size();
        std::size_t end = digits;
        while (end < markup.size() && markup[end] >= '0' && markup[end] <= '9') ++end;
        out.append(markup, from, digits - from);
        // Only a run of one to five digits followed by a closing quote is rescaled; for example,
        // x="120" at 5/4 becomes x="150". An empty value, six or more digits, or text ending
        // before the quote is copied as written.
        if (end > digits && end - digits < 6 && end < markup.size() && markup[end] == '"') {
            int x = 0;
            for (std::size_t i = digits; i < end; ++i) x = x * 10 + (markup[i] - '0');
            out += std::to_string(MulDiv(x, scale.numerator, scale.denominator));
        } else {
            out.append(markup, digits, end - digits);  // not a plain stop: left as written
        }
        // Scanning resumes after the digits, so the closing quote and the rest are copied with the
        // next piece.
        from = end;
    }
    // Whatever follows the last stop is copied as is.
    out.append(markup, from);
    return out;
}

void ScaleToScreen(Control& control) {
    const WindowScale scale = WindowScaleForScreen();
    // At a factor of 1 the control is not touched.
    if (scale.numerator != scale.denominator) control.ScaleBy(scale.numerator, scale.denominator);
}

void FitListsToWholeRows(Control& holder) {
    for (const auto& child : holder.Children()) {
        FitListsToWholeRows(*child);
        // Nested lists are fitted first, and a height is set only when it differs from the current
        // one.
        if (const int height = WholeRowsHeight(*child); height != child->Height())
            child->SetHeight(height);
    }
}

void FillScreen(Form& form) {
    const Screen& screen = Screen::Get();
    // The offset is clamped at zero when the window is larger than the screen. A 1024-wide screen
    // and an 800-wide client give dx = 112.
    const int dx = std::max(0, (screen.Width() - form.ClientWidth()) / 2);
    const int dy = std::max(0, (screen.Height() - form.ClientHeight()) / 2);
    for (const auto& child : form.Children())
        child->SetBounds(child->Left() + dx, child->Top() + dy, child->Width(), child->Height());
    form.position = poDesigned;
    form.SetBounds(0, 0, screen.Width(), screen.Height());
}

}  // namespace kv
