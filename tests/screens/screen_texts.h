#pragma once
// The texts a screen shows, as a reader sees them: painted afresh with a recorder on, each run
// with where its letters fall on the screen.

#include <vector>

#include "platform/gfx/drawn_text.h"
#include "platform/window/screen.h"

namespace kv::testing {

// The runs of text drawn on the screen's own pixels (not those buffered controls draw off
// screen first), in the order drawn, in screen pixels.
inline std::vector<DrawnText> PaintedScreenTexts(Screen& screen) {
    const bool was_painting = screen.Painting();
    screen.SetPainting(false);
    std::vector<DrawnText> texts;
    {
        TextRecorder recorder;
        screen.SetPainting(true);
        screen.Paint();
        for (const DrawnText& t : recorder.Texts())
            if (t.surface == screen.BackBuffer().pixels) texts.push_back(t);
    }
    screen.SetPainting(was_painting);
    return texts;
}

}  // namespace kv::testing
