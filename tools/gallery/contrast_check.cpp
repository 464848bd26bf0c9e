/*
 * Finds what on a form reads poorly and returns one message per finding: recorded texts, grid
 * cells and progress bars whose contrast ratio falls below a given minimum. LowContrastTexts
 * repaints the screen while a TextRecorder is alive. It then measures the texts still visible in
 * the back buffer and groups them by the control under each text's centre. LowContrastCells and
 * LowContrastBars draw nothing: they walk the form with ForEachControl, ask grids and bar controls
 * for the colours they would use, and compare those pairs directly.
 */
#include "tools/gallery/contrast_check.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "platform/gfx/colour_contrast.h"
#include "platform/gfx/drawn_text.h"
#include "platform/window/control.h"
#include "platform/window/form.h"
#include "platform/window/gauge.h"
#include "platform/window/screen.h"
#include "tools/gallery/control_at.h"
#include "tools/gallery/recorded_texts.h"
#include "ui/controls/progress_cyl.h"
#include "ui/controls/smooth_message_dialog_form.h"
#include "ui/controls/smooth_panel.h"
#include "ui/controls/smooth_progress_bar.h"
#include "ui/grid/column_classes.h"
#include "ui/grid/grid_control.h"
#include "ui/grid/progress_column.h"

namespace kv {
namespace {

// The same pixel drawn again differs from itself by no more than this in any channel.
constexpr int kSamePixel = 8;

// Compares only the three low bytes, channel by channel, so the top byte never matters. 0x102030
// and 0x182030 differ by 8 in one channel and count as the same, while 0x192030 does not.
bool Same(std::uint32_t a, std::uint32_t b) {
    for (int shift = 0; shift <= 16; shift += 8)
        if (std::abs(static_cast<int>((a >> shift) & 0xFF) -
                     static_cast<int>((b >> shift) & 0xFF)) > kSamePixel)
            return false;
    return true;
}

// Screen pixels are 0x00RRGGBB; the recorder's colours 0x00BBGGRR.
std::uint32_t GameColour(std::uint32_t p) {
    // Swaps the lowest and third bytes and drops the top one: 0x00112233 becomes 0x00332211.
    return ((p & 0xFF) << 16) | (p & 0xFF00) | ((p >> 16) & 0xFF);
}

// Whether most of the text's letters are still on the screen as it drew them.
bool StillShown(const DrawnText& t, const PixelView& view) {
    // Letter pixels are those with coverage of 128 or more. Half of them unchanged is enough: 10
    // letter pixels with 5 kept returns true. A text with no letter pixel returns false.
    int letters = 0, kept = 0;
    for (int y = 0; y < t.height; ++y)
        for (int x = 0; x < t.width; ++x) {
            const std::size_t i = static_cast<std::size_t>(y) * t.width + x;
            if (t.coverage[i] < 128) continue;
            ++letters;
            // stride is in bytes and the buffer holds four-byte pixels, so stride / 4 is the
            // number of pixels per row. The top byte is masked and the screen's byte order is
            // turned into the recorder's before comparing.
            const std::uint32_t now = view.pixels[(t.top + y) * view.stride / 4 + t.left + x];
            kept += Same(GameColour(now & 0xFFFFFFu), t.drawn[i]);
        }
    return letters > 0 && kept * 2 >= letters;
}

// A colour as the game writes it, a system colour as the colour it stands for.
std::string Hex(TColor c) {
    char shown[16];
    // ColorToRGB resolves a system colour, so the message shows the colour actually meant, written
    // as "$" and eight hex digits.
    std::snprintf(shown, sizeof shown, "$%08X", static_cast<unsigned>(ColorToRGB(c)));
    return shown;
}

}  // namespace

// Returns one message per control whose recorded texts fall short, in the order the controls were
// first met. When letters is true, one message follows for each control whose only fault is a weak
// letter. The screen's painting flag is put back to the state it had on entry.
std::vector<std::string> LowContrastTexts(Screen& screen, Form& form, double minimum,
                                          bool letters) {
    std::vector<DrawnText> texts;
    const bool was_painting = screen.Painting();
    screen.SetPainting(false);
    // Panels and dialogs paint their texts into a picture of their own once and copy it after:
    // their pictures are drawn anew while the texts are recorded.
    ForEachControl(form, [](Control& c) {
        if (auto* panel = dynamic_cast<TUiSmoothPanel*>(&c)) panel->Changed();
    });
    {
        TextRecorder recorder;
        if (auto* dialog = dynamic_cast<TUiSmoothMessageDialogForm*>(&form))
            dialog->RefreshWindow();
        // Painting is switched on only once the recorder exists, just before Paint, so the whole
        // repaint falls inside the recording.
        screen.SetPainting(true);
        screen.Paint();
        // The texts are copied out inside this block, before the recorder ends and before the
        // painting flag is restored.
        texts = recorder.Texts();
    }
    screen.SetPainting(was_painting);
    const PixelView view = screen.BackBuffer();
    const Rect window = form.BoundsRect();

    // One fault per control: its worst contrast and the words that fall short (a mark-up text
    // is drawn word by word, a grid cell by cell).
    struct Fault {
        // Starts at 21, the top of the ratio scale, so the first measured ratio lowers it.
        double worst = 21;
        std::string text;
    };
    // order and letter_order keep controls in the order first met, since the maps themselves sort
    // by name.
    std::vector<std::string> order;
    std::map<std::string, Fault> by_control;
    // A text that reads as a whole may still hold a letter that does not (the first figure of a
    // percentage on a bar's fill, the rest beside it): the worst such letter of each control.
    struct LetterFault {
        double worst = 21;
        std::string letter, text;
    };
    std::vector<std::string> letter_order;
    std::map<std::string, LetterFault> by_letter;
    for (std::size_t i = 0; i < texts.size(); ++i) {
        const DrawnText& t = texts[i];
        // Texts drawn into any surface other than the back buffer, such as a panel's own picture,
        // are skipped.
        if (t.surface != view.pixels) continue;
        const Point centre{t.left + t.width / 2, t.top + t.height / 2};
        // A text is also skipped when its centre lies outside the form, when DrawnAgainNear
        // reports it, or when fewer than half of its letter pixels remain as drawn.
        if (!window.contains(centre) || DrawnAgainNear(texts, i) || !StillShown(t, view)) continue;
        const Control* at = ControlAt(form, centre);
        // The control under the centre names the fault, or the form when there is none. Texts on
        // disabled controls are not judged.
        if (at && !at->EnabledInTree()) continue;
        const double ratio = DrawnTextContrast(t);
        const std::string name = at ? at->Name() : form.Name();
        // A text that passes as a whole is still checked letter by letter when letters is set. Per
        // control, only the lowest such letter is kept, together with its text.
        if (ratio >= minimum) {
            if (!letters) continue;
            const DrawnLetter* letter = nullptr;
            const double worst = WorstLetterContrast(t, &letter);
            if (worst >= minimum || !letter) continue;
            auto [fault, added] = by_letter.try_emplace(name);
            if (added) letter_order.push_back(name);
            if (worst < fault->second.worst) fault->second = {worst, letter->letter, t.text};
            continue;
        }
        // Short-falling texts are joined per control under its lowest ratio. After a text ending
        // in a space, as mark-up words do, the next is appended without the " | " separator.
        auto [fault, added] = by_control.try_emplace(name);
        if (added) order.push_back(name);
        fault->second.worst = std::min(fault->second.worst, ratio);
        if (!fault->second.text.empty() && fault->second.text.back() != ' ')
            fault->second.text += " | ";
        fault->second.text += t.text;
    }
    std::vector<std::string> faults;
    for (const std::string& name : order) {
        const Fault& f = by_control[name];
        char shown[32];
        std::snprintf(shown, sizeof shown, "%.1f:1", f.worst);
        // Trailing spaces are cut, and a text over 60 bytes becomes its first 57 bytes plus "...",
        // 60 in all.
        std::string text = f.text;
        while (!text.empty() && text.back() == ' ') text.pop_back();
        if (text.size() > 60) text = text.substr(0, 57) + "...";
        faults.push_back(name + " com contraste " + shown + " \"" + text + "\"");
    }
    for (const std::string& name : letter_order) {
        // A control already reported for a whole text gets no letter message.
        if (by_control.count(name)) continue;
        const LetterFault& f = by_letter[name];
        char shown[32];
        std::snprintf(shown, sizeof shown, "%.1f:1", f.worst);
        std::string text = f.text;
        while (!text.empty() && text.back() == ' ') text.pop_back();
        if (text.size() > 60) text = text.substr(0, 57) + "...";
        faults.push_back(name + " com contraste " + shown + " na letra \"" + f.letter + "\" de \"" +
                         text + "\"");
    }
    return faults;
}

// Judges each shown row of every showing grid from the colours the grid reports for each cell
// state, without painting.
std::vector<std::string> LowContrastCells(Form& form, double minimum) {
    std::vector<std::string> faults;
    ForEachControl(form, [&](Control& c) {
        auto* grid = dynamic_cast<TGrCustomGridControl*>(&c);
        if (!grid || !grid->Showing()) return;
        // The states a cell can be seen in; a grid that hides its focus never shows the
        // focused selection.
        struct Seen {
            TCellState state;
            const char* what;
        };
        std::vector<Seen> seen = {{TCellState{}, "não selecionada"},
                                  {TCellState{}.With(csSelected), "selecionada sem foco"}};
        if (!grid->AppearanceOptions.Has(aoHideFocus))
            seen.push_back({TCellState{}.With(csSelected).With(csFocused), "selecionada"});
        std::set<std::string> reported;
        TGrColumns& columns = grid->Columns();
        for (int col = 0; col < columns.Count(); ++col) {
            TGrCustomColumn& column = columns.GetItem(col);
            // Image, graphic and progress columns are skipped here; LowContrastBars judges
            // progress columns.
            if (!column.Visible() || dynamic_cast<TGrImageColumn*>(&column) ||
                dynamic_cast<TGrGraphicColumn*>(&column) ||
                dynamic_cast<TGrProgressColumn*>(&column))
                continue;
            for (int row = 0; row < grid->GetRowCount(); ++row) {
                if (!grid->IsRowShown(row) || grid->IsCellHidden(col, row)) continue;
                std::string text;
                grid->GetDrawText(col, row, text);
                if (text.find_first_not_of(' ') == std::string::npos) continue;
                for (const Seen& s : seen) {
                    const TColor back = grid->CellBackColor(col, row, s.state);
                    const TColor ink = grid->CellTextColor(col, row, s.state);
                    // A pair with clNone on either side is not judged.
                    if (back == clNone || ink == clNone) continue;
                    const double ratio =
                        ContrastRatio(static_cast<std::uint32_t>(ColorToRGB(ink)),
                                      static_cast<std::uint32_t>(ColorToRGB(back)));
                    if (ratio >= minimum) continue;
                    // The key of column index, state and both colours limits reports to one per
                    // colour pair per column and state. A column of 200 rows in the same colours
                    // gives one message, quoting the first failing row's text.
                    const std::string key = std::to_string(col) + s.what + Hex(ink) + Hex(back);
                    if (!reported.insert(key).second) continue;
                    char shown[32];
                    std::snprintf(shown, sizeof shown, "%.1f:1", ratio);
                    faults.push_back(grid->Name() + ": \"" + text + "\" (coluna " + column.Name() +
                                     ", " + s.what + ") com contraste " + shown + ", " + Hex(ink) +
                                     " sobre " + Hex(back));
                }
            }
        }
    });
    return faults;
}

namespace {

// The colours a fill paints: its start, its end where it runs to another, and its mirror half's.
std::vector<TColor> FillColours(const TGDIPFill& fill) {
    std::vector<TColor> colours = {fill.Color()};
    // A gtSolid fill contributes only its start colour, even when ColorTo is set.
    if (fill.GradientType() != gtSolid && fill.ColorTo() != clNone)
        colours.push_back(fill.ColorTo());
    if (fill.ColorMirror() != clNone) {
        colours.push_back(fill.ColorMirror());
        if (fill.GradientMirrorType() != gtSolid && fill.ColorMirrorTo() != clNone)
            colours.push_back(fill.ColorMirrorTo());
    }
    return colours;
}

// The colours a bar column's bars take for the values 1 to Max.
std::vector<TColor> BarColours(const TGrProgressColumn& column) {
    std::vector<TColor> colours;
    // A colour is listed only when some value from 1 to Max falls in its band. With Max 100, low
    // 20 and high 80: 80 ≤ 100 adds the high colour, 21 < 80 adds the progress colour, and low ≥ 1
    // adds the low colour. With high 150 the high colour is left out.
    const int low = column.LowValueBound(), high = column.HighValueBound();
    if (high <= column.Max()) colours.push_back(column.HighValueColor());
    if (std::max(low, 0) + 1 < std::min(high, column.Max() + 1))
        colours.push_back(column.ProgressColor());
    if (low >= 1 && high > 1) colours.push_back(column.LowValueColor());
    return colours;
}

}  // namespace

// Compares every colour a bar may paint with every colour of its empty part, and reports only the
// lowest pair, once per bar or per bar column.
std::vector<std::string> LowContrastBars(Form& form, double minimum) {
    std::vector<std::string> faults;
    // The worst pair of a bar's colours against its empty part's, when it falls short.
    auto judge = [&](const std::string& what, const std::vector<TColor>& bar,
                     const std::vector<TColor>& empty) {
        double worst = 21;
        TColor ink = clNone, under = clNone;
        for (const TColor b : bar)
            for (const TColor e : empty) {
                if (b == clNone || e == clNone) continue;
                const double ratio = ContrastRatio(static_cast<std::uint32_t>(ColorToRGB(b)),
                                                   static_cast<std::uint32_t>(ColorToRGB(e)));
                // Keeps the lowest ratio with the pair that gave it. When every pair holds clNone,
                // worst stays at 21 and no message results unless the minimum is above 21.
                if (ratio < worst) worst = ratio, ink = b, under = e;
            }
        if (worst >= minimum) return;
        char shown[32];
        std::snprintf(shown, sizeof shown, "%.1f:1", worst);
        faults.push_back(what + " com contraste " + shown + ", " + Hex(ink) + " sobre " +
                         Hex(under));
    };
    ForEachControl(form, [&](Control& c) {
        if (!c.Showing()) return;
        if (auto* bar = dynamic_cast<TUiSmoothProgressBar*>(&c)) {
            const TGDIPProgress& look = bar->Appearance();
            // Marquee and transparent bars are not judged.
            if (bar->Style() == pbstMarquee || look.Transparent()) return;
            judge(c.Name() + ": barra", FillColours(look.ProgressFill()),
                  FillColours(look.BackGroundFill()));
        } else if (auto* cylinder = dynamic_cast<TProgressCyl*>(&c)) {
            // Cylinders and gauges each give one fore colour and one back colour.
            judge(c.Name() + ": barra", {cylinder->ForeColor()}, {cylinder->BackColor()});
        } else if (auto* gauge = dynamic_cast<Gauge*>(&c)) {
            judge(c.Name() + ": barra", {gauge->fore_color}, {gauge->Color()});
        } else if (auto* grid = dynamic_cast<TGrCustomGridControl*>(&c)) {
            TGrColumns& columns = grid->Columns();
            for (int col = 0; col < columns.Count(); ++col) {
                auto* column = dynamic_cast<TGrProgressColumn*>(&columns.GetItem(col));
                // Each visible, non-transparent progress column is judged against the column's own
                // Color as the empty part.
                if (!column || !column->Visible() || column->Transparent()) continue;
                judge(c.Name() + ": barras da coluna " + column->Name(), BarColours(*column),
                      {column->Color()});
            }
        }
    });
    return faults;
}

}  // namespace kv
