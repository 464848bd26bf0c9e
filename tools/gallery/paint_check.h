#pragma once
// Whether a window changes the game by drawing it: a window shows the game and changes nothing in
// it by painting. Watched: the window's first paint as it opens, then every paint while what the
// gallery does on it once it opened runs (the view's turn: a button pressed, an entry chosen),
// each compared with the game just before it (the game as a save writes it, and the editor's
// database); when it is on show, the whole screen is marked for drawing, painted, and compared
// with the game before that paint.

#include <string>

#include "platform/window/screen.h"
#include "tools/gallery/gallery_windows.h"

namespace kv::gallery {

// `e` opened with the first paint that draws its window watched, and every paint while its
// `after` and `turn` run.
Entry WatchFirstPaint(Entry e);

// The first field of the game or of the editor's database a watched paint changed or, failing
// that, a paint of the whole screen changes: "a pintura mudou o jogo: game_state.season", "a
// pintura mudou o banco do editor: clubs[3].club.capacity". Empty when no paint changed either.
// Ends the watch.
std::string FieldThePaintChanged(Screen& screen);

}  // namespace kv::gallery
