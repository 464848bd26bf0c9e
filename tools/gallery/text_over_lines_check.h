#pragma once
// Whether a window draws a text across a line or a frame it draws: a name running over the
// edge of the box that frames it, a label laid across a dividing line, a panel's border, a
// progress bar or a bracket's connector; or hides part of such a line or bar under a control.

#include <string>
#include <vector>

namespace kv {

class Form;
class Screen;

// One line for each text of the window on show whose letters lie on a line or frame of the
// window: the text, the control that drew it and the line or frame ("\"Nome\" (rotulo) sobre a
// linha de moldura", "... sobre a barra de gp1"). The lines and frames are the window's own
// controls that draw them, found in its control tree: shapes (their outline), bevels (their
// lines), panels with a raised or lowered edge or a border (their edge) and progress bars (their
// whole body); and the lines a control or the window paints by hand in its paint handler (a cup
// bracket's connectors), recorded as the window is painted. Then one line for each control whose
// own painting hides part of such a line or bar ("tampa cobre parte da linha de quadro"): a
// control painted after it, its box over it, that is neither what holds it nor, but for a line
// painted by hand, what it holds. The window is painted once with every run of text and every
// line recorded, and once more without each control whose box meets a line or a bar. Not
// counted: a text the frame draws itself (not so for a line painted by hand: a bracket's scores
// are its painter's, and must keep off its connectors), a shadow copy of a text drawn again a few
// pixels away (the text on top is), and a letter's edge or two on a line.
std::vector<std::string> TextsOverLines(Screen& screen, Form& form);

}  // namespace kv
