/*
 * Reports texts of a window that are drawn over one another, and texts of other controls that are
 * drawn over a list's rows. It records what the window draws and keeps only texts painted to the
 * screen's back buffer whose letters' centre lies inside the window. Each kept text is tied to the
 * control under that centre. In draw order, each later text whose letters still show is compared
 * with every earlier one. A later pass checks the rows in view of each showing control against
 * texts painted by other controls.
 */
#include "tools/gallery/overlap_check.h"

#include <algorithm>
#include <cstddef>
#include <cstdlib>
#include <string>
#include <vector>

#include "platform/gfx/drawn_text.h"
#include "platform/window/control.h"
#include "platform/window/drawn_rows.h"
#include "platform/window/form.h"
#include "platform/window/list_view.h"
#include "platform/window/screen.h"
#include "tools/gallery/control_at.h"
#include "tools/gallery/recorded_texts.h"
#include "ui/grid/grid_control.h"

namespace kv {
namespace {

// The box of the pixels a text's letters cover at least half of; empty when none.
Rect Letters(const DrawnText& t) {
    // The box starts inside out, with left past right, so the first covered pixel opens it; e.g.
    // left 5 and width 10 start at left 15 and right 5. With no covered pixel, left stays at or
    // past right, so the box is empty.
    Rect box{t.left + t.width, t.top + t.height, t.left, t.top};
    for (int y = 0; y < t.height; ++y)
        for (int x = 0; x < t.width; ++x)
            if (t.coverage[static_cast<std::size_t>(y) * t.width + x] >= 128)
                box = {std::min(box.left, t.left + x), std::min(box.top, t.top + y),
                       std::max(box.right, t.left + x + 1), std::max(box.bottom, t.top + y + 1)};
    return box;
}

// The comparisons are strict, so boxes that only share an edge, such as a right of 20 and a left
// of 20, do not meet.
bool Meet(const Rect& a, const Rect& b) {
    return std::max(a.left, b.left) < std::min(a.right, b.right) &&
           std::max(a.top, b.top) < std::min(a.bottom, b.bottom);
}

// A text that shows, with its letters' box and the control found at their centre; that control is
// null when none is there.
struct Shown {
    const DrawnText* text;
    Rect letters;
    const Control* by;
};

std::string Named(const Shown& s, const Form& form) {
    std::string words = s.text->text;
    while (!words.empty() && words.front() == ' ') words.erase(words.begin());
    while (!words.empty() && words.back() == ' ') words.pop_back();
    // The text is cut to 37 bytes plus "...", 40 in all, so a report line stays short.
    if (words.size() > 40) words = words.substr(0, 37) + "...";
    return "\"" + words + "\" (" + (s.by ? s.by->Name() : form.Name()) + ")";
}

// The rows in view of a grid, a list view or a table painted by hand, on the screen; none for
// other controls.
std::vector<Rect> RowsInView(const Control& c) {
    std::vector<Rect> rows;
    const Rect client = ScreenRect(c);
    if (auto* grid = dynamic_cast<const TGrCustomGridControl*>(&c)) {
        for (int row = std::max(0, grid->TopRow()); row < grid->GetRowCount(); ++row) {
            if (!grid->IsRowShown(row)) continue;
            const Rect r = grid->GetRowRect(row);
            // Once a row's top is at or below the client height, it and every later row are out of
            // view, so the loop stops.
            if (r.top >= grid->ClientHeight()) break;
            const Point at = grid->ClientToScreen({r.left, r.top});
            Rect on{at.x, at.y, at.x + r.width(), at.y + r.height()};
            // The row is clipped to the control's screen rectangle, and a row wholly outside it is
            // dropped.
            on = {std::max(on.left, client.left), std::max(on.top, client.top),
                  std::min(on.right, client.right), std::min(on.bottom, client.bottom)};
            if (on.left < on.right && on.top < on.bottom) rows.push_back(on);
        }
    } else if (auto* table = dynamic_cast<const DrawnRows*>(&c)) {
        for (const Rect& r : table->RowRects()) {
            const Point at = c.ClientToScreen({r.left, r.top});
            rows.push_back({at.x, at.y, at.x + r.width(), at.y + r.height()});
        }
    } else if (auto* list = dynamic_cast<const ListView*>(&c)) {
        const int top = list->show_column_headers ? list->HeaderHeight() : 0;
        // Only the rows from TopIndex to the end that fit are counted; e.g. 10 visible rows with 4
        // items left give 4.
        const int shown = std::min(list->VisibleRows(), list->Count() - list->TopIndex());
        for (int row = 0; row < shown; ++row) {
            const int y = client.top + top + row * list->RowHeight();
            rows.push_back(
                {client.left, y, client.right, std::min(client.bottom, y + list->RowHeight())});
        }
    }
    return rows;
}

}  // namespace

std::vector<std::string> OverlappingTexts(Screen& screen, Form& form) {
    const std::vector<DrawnText> texts = RecordWindowTexts(screen, form);
    const PixelView view = screen.BackBuffer();
    const Rect window = form.BoundsRect();
    std::vector<Shown> shown;
    for (const DrawnText& t : texts) {
        // Texts drawn on other surfaces, and texts made only of spaces, are not judged.
        if (t.surface != view.pixels || t.text.find_first_not_of(' ') == std::string::npos)
            continue;
        const Rect letters = Letters(t);
        const Point centre{(letters.left + letters.right) / 2, (letters.top + letters.bottom) / 2};
        // The centre decides both whether the text counts as in the window and which control it is
        // tied to.
        if (letters.left >= letters.right || !window.contains(centre)) continue;
        shown.push_back({&t, letters, ControlAt(form, centre)});
    }
    std::vector<std::string> faults;
    for (std::size_t j = 0; j < shown.size(); ++j) {
        const Shown& over = shown[j];
        // Only a text with a letter left in the back buffer is judged as the one on top. Every
        // earlier text it meets was drawn before it, so it was drawn over them.
        if (!AnyLetterLeft(*over.text, view)) continue;
        for (std::size_t i = 0; i < j; ++i) {
            const Shown& under = shown[i];
            if (!Meet(over.letters, under.letters)) continue;
            // The same words offset by at most kShadowReach pixels both ways are taken for a
            // shadow and its text, not an overlap.
            if (under.text->text == over.text->text &&
                std::abs(under.text->left - over.text->left) <= kShadowReach &&
                std::abs(under.text->top - over.text->top) <= kShadowReach)
                continue;
            faults.push_back(Named(over, form) + " escrito sobre " + Named(under, form));
            // Only one fault is reported per text on top, naming the first earlier text it meets.
            break;
        }
    }
    // Texts of other controls over a list's rows.
    ForEachControl(form, [&](Control& c) {
        if (!c.Showing()) return;
        const std::vector<Rect> rows = RowsInView(c);
        for (const Shown& s : shown) {
            // A list's own texts belong in its rows.
            if (Inside(s.by, c)) continue;
            for (std::size_t r = 0; r < rows.size(); ++r)
                if (Meet(s.letters, rows[r])) {
                    // Rows are numbered from 1 in the report, and each text gives at most one
                    // fault per list.
                    faults.push_back(Named(s, form) + " escrito sobre a linha " +
                                     std::to_string(r + 1) + " de " + c.Name());
                    break;
                }
        }
    });
    return faults;
}

}  // namespace kv
