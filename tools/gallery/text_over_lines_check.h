#pragma once
// Whether a window draws a text across a line or a frame it draws: a name running over the
// edge of the box that frames it, a label laid across a dividing line or a panel's border.

#include <string>
#include <vector>

namespace kv {

class Form;
class Screen;

// One line for each text of the window on show whose letters lie on a line or frame of the
// window: the text, the control that drew it and the line or frame. The lines and frames are
// the window's own controls that draw them, found in its control tree: shapes (their outline),
// bevels (their lines) and panels with a raised or lowered edge or a border (their edge). The
// window is painted once with every run of text recorded. Not counted: a text the frame draws
// itself, a shadow copy of a text drawn again a few pixels away (the text on top is), and a
// letter's edge or two on a line.
std::vector<std::string> TextsOverLines(Screen& screen, Form& form);

}  // namespace kv
