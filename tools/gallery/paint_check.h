#pragma once
// Whether a window changes the game by drawing it: a window shows the game and changes nothing in
// it by painting. The window's first paint is watched as it opens (the game as a save writes it,
// just before and just after); when it is on show, the whole screen is marked for drawing,
// painted, and compared with the game before that paint.

#include <string>

#include "platform/window/screen.h"
#include "tools/gallery/gallery_windows.h"

namespace kv::gallery {

// `e` opened with the first paint that draws its window watched.
Entry WatchFirstPaint(Entry e);

// The first field of the game the window's watched first paint changed or, failing that, a
// paint of the whole screen changes: "a pintura mudou o jogo: game_state.season". Empty when
// no paint changed the game. Ends the watch.
std::string FieldThePaintChanged(Screen& screen);

}  // namespace kv::gallery
