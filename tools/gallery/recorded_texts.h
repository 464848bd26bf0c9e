#pragma once
// The texts a window on show draws, recorded as they are painted, for the checks that judge
// what a reader sees of them.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <utility>
#include <vector>

#include "platform/gfx/drawn_text.h"
#include "platform/window/form.h"
#include "platform/window/screen.h"
#include "tools/gallery/control_at.h"
#include "ui/controls/smooth_panel.h"

namespace kv {

// A text as a fault names it: without its blanks at either end, and its first words only when
// it is long.
inline std::string Words(const std::string& text) {
    std::string words = text;
    while (!words.empty() && words.front() == ' ') words.erase(words.begin());
    while (!words.empty() && words.back() == ' ') words.pop_back();
    if (words.size() > 40) {
        // Cut on a whole character.
        std::size_t end = 37;
        while (end > 0 && (static_cast<unsigned char>(words[end]) & 0xC0) == 0x80) --end;
        words = words.substr(0, end) + "...";
    }
    return words;
}

// Every run of text painted onto the screen, the window's panels (which paint their texts into
// a picture of their own once) drawn anew while recorded; with `lines`, the lines drawn through
// the canvas's line calls too.
inline std::vector<DrawnText> RecordWindowTexts(Screen& screen, Form& form,
                                                std::vector<DrawnLine>* lines = nullptr) {
    ForEachControl(form, [](Control& c) {
        if (auto* panel = dynamic_cast<TUiSmoothPanel*>(&c)) panel->Changed();
    });
    if (!lines) return screen.PaintRecordingTexts();
    // As PaintRecordingTexts, keeping the lines: painting turned on again paints afresh.
    const bool was_painting = screen.Painting();
    screen.SetPainting(false);
    std::vector<DrawnText> texts;
    {
        TextRecorder recorder;
        screen.SetPainting(true);
        screen.Paint();
        texts = recorder.Texts();
        *lines = recorder.Lines();
    }
    screen.SetPainting(was_painting);
    return texts;
}

// Whether any of the text's letters is still on the screen as it drew them.
inline bool AnyLetterLeft(const DrawnText& t, const PixelView& view) {
    for (int y = 0; y < t.height; ++y)
        for (int x = 0; x < t.width; ++x) {
            const std::size_t i = static_cast<std::size_t>(y) * t.width + x;
            if (t.coverage[i] < 128) continue;
            const std::uint32_t now = view.pixels[(t.top + y) * view.stride / 4 + t.left + x];
            // Screen pixels are 0x00RRGGBB, the recorder's 0x00BBGGRR.
            const std::uint32_t game = ((now & 0xFF) << 16) | (now & 0xFF00) | ((now >> 16) & 0xFF);
            if (game == (t.drawn[i] & 0xFFFFFFu)) return true;
        }
    return false;
}

// Whether a text drawn later shows the same words within a few pixels of this one, over its box:
// this one is the shadow or outline of the one on top. A text drawn in two parts side by side
// (each in the colour that reads on its side of a bar's fill, their boxes meeting at the fill's
// end) is not drawn again.
inline bool DrawnAgainNear(const std::vector<DrawnText>& texts, std::size_t at) {
    const DrawnText& t = texts[at];
    for (std::size_t j = at + 1; j < texts.size(); ++j) {
        const DrawnText& o = texts[j];
        if (o.surface != t.surface || o.text != t.text ||
            std::abs(o.left - t.left) > kShadowReach || std::abs(o.top - t.top) > kShadowReach)
            continue;
        const int across = std::min(o.left + o.width, t.left + t.width) - std::max(o.left, t.left);
        const int down = std::min(o.top + o.height, t.top + t.height) - std::max(o.top, t.top);
        if (across > 0 && down > 0) return true;
    }
    return false;
}

// A line of text one control drew: a mark-up text draws each word as a run of its own, and the
// runs one control draws one after the other on a line are read as one text. `runs` holds each
// run drawn onto the screen with where its letters start in `text`; a list's cell read as its
// list draws it has none.
struct JoinedLine {
    const void* painter = nullptr;
    int left = 0, top = 0, right = 0;
    std::string text;
    std::vector<std::pair<std::size_t, const DrawnText*>> runs;
};

// The lines of the texts drawn onto the screen inside `form` whose letters are still there to
// be read, in the order they were drawn.
inline std::vector<JoinedLine> JoinedLines(const std::vector<DrawnText>& texts, Screen& screen,
                                           Form& form) {
    const PixelView view = screen.BackBuffer();
    const Rect window = form.BoundsRect();
    std::vector<JoinedLine> lines;
    for (const DrawnText& t : texts) {
        if (t.surface != view.pixels) continue;
        if (!window.contains({t.left + t.width / 2, t.top + t.height / 2})) continue;
        if (!AnyLetterLeft(t, view)) continue;
        if (!lines.empty()) {
            JoinedLine& last = lines.back();
            if (last.painter == t.painter && std::abs(last.top - t.top) <= 2 &&
                t.left >= last.right - 3 && t.left <= last.right + 8) {
                last.runs.emplace_back(last.text.size(), &t);
                last.text += t.text;
                last.right = t.left + t.width;
                continue;
            }
        }
        lines.push_back({t.painter, t.left, t.top, t.left + t.width, t.text, {{0, &t}}});
    }
    return lines;
}

}  // namespace kv
