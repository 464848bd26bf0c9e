#pragma once
// Whether a window paints a control over another control's text: a title placed under a list's
// first rows, a label behind a panel. The letters are drawn and then painted over, so nothing
// of them shows and no check of what is on the screen sees them.

#include <string>
#include <vector>

namespace kv {

class Form;
class Screen;

// One line for each text of the window on show whose letters another control paints over
// after they are drawn: the text, the control that drew it and the control over it. The window
// is painted once with every run of text recorded with the control drawing it. Not counted: a
// control painting over its own texts, and a copy of the same text a few pixels away drawn by
// the control on top (a shadow under its label).
std::vector<std::string> CoveredTexts(Screen& screen, Form& form);

}  // namespace kv
