#pragma once
// Whether the pointer shows each link's and clickable control's cursor as a player moves it: the
// hand over every link of a mark-up text, the hand only over what answers a click, the cursor
// the design gives a control, and the same cursor each time the pointer comes back, before and
// after the control is clicked (a link just clicked that turned into plain text must not take
// the hand back as soon as the pointer moves).

#include <string>
#include <vector>

namespace kv {

class Form;
class Screen;

// The faults of the window on show, one line each: the window and control (and the link's
// target, for a link inside a mark-up text), when the pointer was where, what it showed and what
// it should have. Every control a click does something with, and every link of every mark-up
// label, is entered, left and entered again, then clicked (in a copy of the process, so nothing
// is kept; a window the click opens is closed) and entered, left and entered again. A control
// or link the pointer cannot reach (covered, outside the screen) is a fault too.
std::vector<std::string> PointerFaults(Screen& screen, Form& form);

}  // namespace kv
