#pragma once
// The texts a screen shows, painted afresh, with where their letters fall.

#include <vector>

#include "platform/gfx/drawn_text.h"
#include "platform/window/screen.h"

namespace kv::testing {

// Every run of text painted onto the screen, in screen pixels and in painting order (texts that
// buffered controls drew off screen included, where the copy brought them).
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
