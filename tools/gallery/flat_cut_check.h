#pragma once
// Whether a window draws a text cut flat: its last (or first) letters clipped away at the edge of
// what draws it, with no "…" to say so. A long name loses its end and reads as another.

#include <string>
#include <vector>

namespace kv {

class Form;
class Screen;

// One line for each text of the window on show whose letters the clip of the control drawing it
// (or the edge of the picture it is drawn into) cuts by two pixels or more across: the text as
// it was drawn and the control showing it. Not counted: a copy of a text drawn a few pixels
// away (a shadow) whose text shows whole, and texts with nothing of them left on the screen.
std::vector<std::string> FlatCutTexts(Screen& screen, Form& form);

}  // namespace kv
