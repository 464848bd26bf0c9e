/*
 * Two checks run over texts recorded while the window was drawn, counting only those drawn into
 * the screen's back buffer. FlatCutTexts reports texts clipped by at least kCutPixels on either
 * side. It skips blank texts, texts whose centre lies outside the window or of which no letter is
 * left on screen, copies near an uncut copy of the same text, and texts near one already reported.
 * CutTextsWithRoom reports texts shortened with an ellipsis by a control whose hint holds the
 * whole text, where the room right of the control could show it. Each has an overload that records
 * the window's texts itself.
 */
#include "tools/gallery/flat_cut_check.h"

#include <algorithm>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "platform/gfx/drawn_text.h"
#include "platform/gfx/text_layout.h"
#include "platform/window/form.h"
#include "platform/window/room_beside.h"
#include "platform/window/screen.h"
#include "tools/gallery/control_at.h"
#include "tools/gallery/recorded_texts.h"

namespace kv {
namespace {

// Letters cut by less than this are a blended edge, not a letter lost.
constexpr int kCutPixels = 2;

// A text is cut when either side loses at least kCutPixels columns.
bool Cut(const DrawnText& t) {
    return t.cut_left >= kCutPixels || t.cut_right >= kCutPixels;
}

// The part of `drawn` before its "…" or "...", or empty when it ends in neither.
std::string BeforeEllipsis(const std::string& drawn) {
    // The text must be longer than its dots, so "Ab..." gives "Ab" while "..." alone gives an
    // empty string and is skipped.
    for (const std::string_view dots : {"…", "..."})
        if (drawn.size() > dots.size() && drawn.ends_with(dots))
            return drawn.substr(0, drawn.size() - dots.size());
    return {};
}

}  // namespace

std::vector<std::string> CutTextsWithRoom(Screen& screen, Form& form) {
    return CutTextsWithRoom(RecordWindowTexts(screen, form), screen, form);
}

std::vector<std::string> CutTextsWithRoom(const std::vector<DrawnText>& texts, Screen& screen,
                                          Form& form) {
    const PixelView view = screen.BackBuffer();
    std::vector<std::string> faults;
    std::vector<const Control*> reported;
    for (const DrawnText& t : texts) {
        const auto* by = static_cast<const Control*>(t.painter);
        if (t.surface != view.pixels || !by || !Inside(by, form) || by == &form) continue;
        const std::string start = BeforeEllipsis(t.text);
        // The hint must start with the shown part and be longer than it, so it holds the text that
        // was cut away.
        if (start.empty() || !by->hint.starts_with(start) || by->hint.size() <= start.size())
            continue;
        // Each control is reported once, however many of its texts are cut.
        if (std::find(reported.begin(), reported.end(), by) != reported.end()) continue;
        // The whole text where the cut one starts, in the control's font.
        const int needs = t.left - ScreenRect(*by).left + MeasureTextWidth(by->font(), by->hint);
        // A control as wide as its room already; how it fits its text there is its own.
        const int room = RoomRightOf(*by);
        // Example: a text 4 px into its control with a hint 180 px wide needs 184; with the
        // control 120 wide and 300 of room it is reported with 180 px free, while a room of 150 is
        // too small and the text is skipped.
        if (room <= by->Width() || needs > room) continue;
        reported.push_back(by);
        faults.push_back("\"" + t.text + "\" (" + by->Name() + ") cortado com \"…\" com " +
                         std::to_string(room - by->Width()) + " px livres ao lado (o texto " +
                         "inteiro pede " + std::to_string(needs) + " px)");
    }
    return faults;
}

std::vector<std::string> FlatCutTexts(Screen& screen, Form& form) {
    return FlatCutTexts(RecordWindowTexts(screen, form), screen, form);
}

std::vector<std::string> FlatCutTexts(const std::vector<DrawnText>& texts, Screen& screen,
                                      Form& form) {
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
        // An uncut copy of the same text on the same surface within kShadowReach makes this cut
        // text a shadow of a whole one; the same holds for a reported text nearby.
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
        // The fault names the control under the text's centre, or the form when no control is
        // there.
        const Control* by = ControlAt(form, centre);
        faults.push_back("\"" + t.text + "\" (" + (by ? by->Name() : form.Name()) +
                         ") cortado sem \"…\" (" +
                         std::to_string(std::max(t.cut_left, t.cut_right)) + " px)");
    }
    return faults;
}

}  // namespace kv
