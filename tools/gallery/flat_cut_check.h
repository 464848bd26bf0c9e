#pragma once
// Whether a window draws a text cut flat: its last (or first) letters clipped away at the edge of
// what draws it, with no "…" to say so. A long name loses its end and reads as another. And
// whether it cuts one short where it has the room to show it whole.

#include <string>
#include <vector>

#include "platform/gfx/drawn_text.h"

namespace kv {

class Form;
class Screen;

// One line for each text of the window on show whose letters the clip of the control drawing it
// (or the edge of the picture it is drawn into) cuts by two pixels or more across: the text as
// it was drawn and the control showing it. Not counted: a copy of a text drawn a few pixels
// away (a shadow) whose text shows whole, and texts with nothing of them left on the screen.
std::vector<std::string> FlatCutTexts(Screen& screen, Form& form);
// The same on the texts the screen as it is was recorded drawing (RecordWindowTexts).
std::vector<std::string> FlatCutTexts(const std::vector<DrawnText>& texts, Screen& screen,
                                      Form& form);

// One line for each text of the window on show drawn cut short with "…" (or "...") by a control
// whose hint holds the whole text, where the control's parent leaves it the room for the whole
// text: free of the parent's other controls, right of it on its lines, up to the parent's edge.
// A name cut with a thousand pixels beside it is a name a player cannot read for no reason.
std::vector<std::string> CutTextsWithRoom(Screen& screen, Form& form);
std::vector<std::string> CutTextsWithRoom(const std::vector<DrawnText>& texts, Screen& screen,
                                          Form& form);

}  // namespace kv
