#pragma once
// What a player sees of the texts on a window's light panels: each text's letters against the
// panel's own pixels under them, and whether it was drawn with a copy of itself a pixel or two
// off (a shadow or a ring), or over one of another colour, which on small dark-on-light letters
// smears them.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "platform/gfx/colour_contrast.h"
#include "platform/gfx/drawn_text.h"
#include "platform/window/control.h"
#include "platform/window/screen.h"
#include "ui/controls/smooth_panel.h"

namespace kv::testing {

// The faults of the texts drawn inside `panel` (one line each): a text whose letters read below
// 3 to 1 on the panel's pixels under them, before any copy of the text was drawn, a text drawn
// more than once within three pixels, and a text drawn over a copy of another colour. The whole
// screen is painted anew to see them. `judged`, when given, counts the texts looked at.
inline std::vector<std::string> SmearedOrFaintPanelTexts(Screen& screen, Control& panel,
                                                         int* judged = nullptr) {
    if (auto* smooth = dynamic_cast<TUiSmoothPanel*>(&panel)) smooth->Changed();
    const std::vector<DrawnText> texts = screen.PaintRecordingTexts();
    const void* pixels = screen.BackBuffer().pixels;
    const Point at = panel.ClientToScreen({0, 0});
    const Rect box{at.x, at.y, at.x + panel.Width(), at.y + panel.Height()};
    std::vector<std::string> faults;
    for (std::size_t i = 0; i < texts.size(); ++i) {
        const DrawnText& t = texts[i];
        if (t.surface != pixels || t.text.find_first_not_of(' ') == std::string::npos ||
            !box.contains({t.left + t.width / 2, t.top + t.height / 2}))
            continue;
        // Judge each text once, at its last copy.
        bool later = false;
        for (std::size_t j = i + 1; j < texts.size(); ++j)
            if (texts[j].surface == t.surface && texts[j].text == t.text &&
                std::abs(texts[j].left - t.left) <= 3 && std::abs(texts[j].top - t.top) <= 3)
                later = true;
        if (later) continue;
        // The first copy of the text at that place lies on the panel's own pixels. A copy at its
        // very place in the letters' own colour is no shadow anyone sees; in another colour it
        // tints the letters' blended edges, and a text drawn in colour over a black copy reads
        // as a faint one, which the readability ring then smears round.
        const DrawnText* first = &t;
        int copies = 1;
        bool other_colour_under = false;
        for (std::size_t j = 0; j < i; ++j) {
            const DrawnText& o = texts[j];
            if (o.surface != t.surface || o.text != t.text || std::abs(o.left - t.left) > 3 ||
                std::abs(o.top - t.top) > 3)
                continue;
            if (first == &t) first = &o;
            if (o.left != t.left || o.top != t.top)
                ++copies;
            else if (o.colour != t.colour)
                other_colour_under = true;
        }
        std::vector<double> ratios;
        for (std::size_t p = 0; p < first->under.size(); ++p)
            if (first->coverage[p] >= 128)
                ratios.push_back(ContrastRatio(t.colour, first->under[p]));
        if (ratios.empty()) continue;
        if (judged) ++*judged;
        std::sort(ratios.begin(), ratios.end());
        const double typical = ratios[ratios.size() / 5];
        char line[200];
        if (typical < kReadableContrast)
            std::snprintf(line, sizeof line, "\"%s\": %06X sobre o painel, %.1f:1", t.text.c_str(),
                          t.colour, typical);
        else if (copies > 1)
            std::snprintf(line, sizeof line, "\"%s\": desenhado %d vezes (sombra)", t.text.c_str(),
                          copies);
        else if (other_colour_under)
            std::snprintf(line, sizeof line, "\"%s\": desenhado sobre uma cópia de outra cor",
                          t.text.c_str());
        else
            continue;
        faults.push_back(line);
    }
    return faults;
}

}  // namespace kv::testing
