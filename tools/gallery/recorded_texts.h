#pragma once
// The texts a window on show draws, recorded as they are painted, for the checks that judge
// what a reader sees of them.

#include <cstddef>
#include <cstdint>
#include <vector>

#include "platform/gfx/drawn_text.h"
#include "platform/window/form.h"
#include "platform/window/screen.h"
#include "ui/controls/smooth_panel.h"

namespace kv {

// Every run of text painted onto the screen, the window's panels (which paint their texts into
// a picture of their own once) drawn anew while recorded.
inline std::vector<DrawnText> RecordWindowTexts(Screen& screen, Form& form) {
    ForEachControl(form, [](Control& c) {
        if (auto* panel = dynamic_cast<TUiSmoothPanel*>(&c)) panel->Changed();
    });
    return screen.PaintRecordingTexts();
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

}  // namespace kv
