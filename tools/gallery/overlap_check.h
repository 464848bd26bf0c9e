#pragma once
// Whether a window draws one text over another or over the rows of a list: a caption laid over
// a table's last row, a label over a neighbour's words, a hint of a panel over a grid. The
// player reads neither.

#include <string>
#include <vector>

namespace kv {

class Form;
class Screen;

// One line for each text of the window on show whose letters fall on the letters of a text
// drawn before it, or on a row in view of a grid, a list view or a table painted by hand (a
// DrawnRows) that did not draw it: the two
// texts (or the text and the list's row) and the controls showing them.
//
// The window is painted once with every run of text recorded. The letters' box of a text is the
// box of the pixels its letters cover at least half of. Not counted: a copy of a text drawn
// again a few pixels away (a shadow or an outline), the same text drawn again in its place (a
// repaint), texts outside the window, and texts with nothing of them left on the screen.
std::vector<std::string> OverlappingTexts(Screen& screen, Form& form);

}  // namespace kv
