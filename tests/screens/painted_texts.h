#pragma once
// The texts a screen shows, painted afresh, with where their letters fall.

#include <vector>

#include "platform/gfx/drawn_text.h"
#include "platform/window/screen.h"

namespace kv::testing {

// Every run of text painted onto the screen, in screen pixels and in painting order (texts that
// buffered controls drew off screen included, where the copy brought them).
inline std::vector<DrawnText> PaintedScreenTexts(Screen& screen) {
    std::vector<DrawnText> texts = screen.PaintRecordingTexts();
    const void* pixels = screen.BackBuffer().pixels;
    std::erase_if(texts, [pixels](const DrawnText& t) { return t.surface != pixels; });
    return texts;
}

}  // namespace kv::testing
