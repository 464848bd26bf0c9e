#pragma once
// Whether a mark-up control's columns, placed by tabs (<IND x>), hold their texts: as drawn, no
// run of text of a line comes within a blank of the tab of the next column on that line, so each
// column's text starts at its tab and reads apart from the one before it ("Esportivo Poços de
// Caldas30" runs the club into the games: a pixel between them reads as one word).

#include <algorithm>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/gfx/drawn_text.h"
#include "platform/window/control.h"
#include "tests/screens/drawn_letters.h"
#include "ui/controls/smooth_panel.h"
#include "ui/markup/markup_label.h"
#include "ui/markup/markup_text.h"

namespace kv::testing {

// The tabs of each line of mark-up that shows text, in the order of those lines.
inline std::vector<std::vector<int>> TabsOfTextLines(std::string_view markup) {
    std::vector<std::vector<int>> lines;
    std::string rest(markup);
    while (true) {
        const std::size_t br = std::min(rest.find("<br>"), rest.find("<BR>"));
        const std::string line = rest.substr(0, br);
        std::vector<int> tabs;
        for (std::size_t at = line.find("<IND x=\""); at != std::string::npos;
             at = line.find("<IND x=\"", at + 1))
            tabs.push_back(std::atoi(line.c_str() + at + 8));
        if (StripMarkup(line).find_first_not_of(" \r\n") != std::string::npos)
            lines.push_back(std::move(tabs));
        if (br == std::string::npos) break;
        rest = rest.substr(br + 4);
    }
    return lines;
}

// The least room between a column's letters and the next tab: a blank's width in the small fonts
// the columns are written in, less the blank edge letters leave themselves.
inline constexpr int kColumnGap = 2;

// The faults of a control's text columns as drawn: each run of text, starting left of a tab of
// its line, whose letters end less than kColumnGap before that tab (or past it). `texts` are the
// screen's texts, `markup` the control's text and `origin` the screen x its tabs count from.
inline std::vector<std::string> RunsPastTheirTabs(const std::vector<DrawnText>& texts,
                                                  const Rect& on_screen, std::string_view markup,
                                                  int origin) {
    // The control's runs, a shadow drawn a few pixels from its text left out, by line.
    std::vector<const DrawnText*> runs;
    for (const DrawnText& t : texts) {
        if (t.text.find_first_not_of(' ') == std::string::npos) continue;
        if (!on_screen.contains({t.left + t.width / 2, t.top + t.height / 2})) continue;
        std::erase_if(runs, [&](const DrawnText* r) {
            return r->text == t.text && std::abs(r->left - t.left) <= 3 &&
                   std::abs(r->top - t.top) <= 3;
        });
        runs.push_back(&t);
    }
    std::sort(runs.begin(), runs.end(),
              [](const DrawnText* a, const DrawnText* b) { return a->top < b->top; });
    std::vector<std::vector<const DrawnText*>> lines;
    for (const DrawnText* r : runs) {
        if (lines.empty() || r->top - lines.back().front()->top > 3) lines.emplace_back();
        lines.back().push_back(r);
    }
    const std::vector<std::vector<int>> tabs = TabsOfTextLines(markup);
    std::vector<std::string> faults;
    for (std::size_t l = 0; l < lines.size() && l < tabs.size(); ++l)
        for (const int tab : tabs[l])
            for (const DrawnText* r : lines[l]) {
                const Rect letters = LettersBox(*r);
                const int x = origin + tab;
                if (letters.left < x && letters.right > x - kColumnGap)
                    faults.push_back("line " + std::to_string(l + 1) + ": \"" + r->text +
                                     "\" runs into the tab at " + std::to_string(tab));
            }
    return faults;
}

// RunsPastTheirTabs of every shown mark-up label and smooth panel inside `holder` whose text
// places columns by tabs, each named.
inline std::vector<std::string> EveryRunPastItsTab(const std::vector<DrawnText>& texts,
                                                   Control& holder) {
    std::vector<std::string> faults;
    ForEachControl(holder, [&](Control& c) {
        if (!c.Showing()) return;
        std::string markup;
        int origin = ScreenRect(c).left;
        if (auto* label = dynamic_cast<TMarkupLabel*>(&c)) {
            markup = label->GetDisplayText();
            origin += label->TextRoom().left;
        } else if (auto* panel = dynamic_cast<TUiSmoothPanel*>(&c)) {
            markup = panel->Caption().HTMLText();
            origin += panel->MarkupRect().left + 1;  // the antialiased lines start a pixel in
        }
        if (markup.find("<IND") == std::string::npos) return;
        for (std::string& f : RunsPastTheirTabs(texts, ScreenRect(c), markup, origin))
            faults.push_back(c.Name() + ": " + std::move(f));
    });
    return faults;
}

}  // namespace kv::testing
