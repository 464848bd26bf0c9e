#pragma once
// Whether a window is drawn with the widest names: every name it draws of a club, stadium, coach,
// player or national team is one of the widest of its kind. The names are found in what the
// window draws, not in a list of its controls, so a name in a new place is judged too.

#include <string>
#include <vector>

#include "platform/gfx/drawn_text.h"

namespace kv {

class Form;
class Screen;

// One line for each place of the window on show (a control, a list's column) whose widest name
// drawn is not among the widest of its kind (as the gallery deals them: at least kWidestShare as
// wide as the widest the game, the editor or the sample database holds), and for each name drawn
// that no control drew. A name is any name of those kinds the game, the editor or the sample
// database holds, drawn whole between word boundaries.
std::vector<std::string> NarrowNameSlots(Screen& screen, Form& form);
// The same on the texts the screen as it is was recorded drawing (RecordWindowTexts).
std::vector<std::string> NarrowNameSlots(const std::vector<DrawnText>& texts, Screen& screen,
                                         Form& form);

// One line for each place of the window on show that shows a human coach's name (or the widest
// name a coach can type, whoever bears it) neither whole nor as its start cut short with "…",
// judged on what is drawn: a name cut flat, letters of it drawn past the edge of the control
// showing it (or of what holds that), and a control given the name to show that draws none of
// it (a line of mark-up wrapped out of sight). The boxes a player types into are not judged.
std::vector<std::string> CutCoachNames(Screen& screen, Form& form);
std::vector<std::string> CutCoachNames(const std::vector<DrawnText>& texts, Screen& screen,
                                       Form& form);

// Reads the sample database's names, which the check's first use does otherwise: done once
// before the windows are opened each in a process of its own, it is done for them all.
void ReadSampleNames();

}  // namespace kv
