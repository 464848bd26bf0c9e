#pragma once
// Whether the pointer shows each control's cursor as a player moves it: the hand over every link
// of a mark-up text, the hand only over what answers a click, the cursor the design gives a
// control, and the same cursor each time the pointer comes back, before and after the control is
// clicked (a link just clicked that turned into plain text must not take the hand back as soon
// as the pointer moves). A control that takes a click only by a handler of its own and whose
// design gives it no cursor is held by what the click does: the hand where the click answers (a
// club's name that switches the side shown), none where it does nothing (the side already shown).

#include <string>
#include <vector>

namespace kv {

class Form;
class Screen;

// The faults of the window on show, one line each: the window and control (and the link's
// target, for a link inside a mark-up text), when the pointer was where, what it showed and what
// it should have. Every control a click does something with, and every link of every mark-up
// label, is entered, left and entered again, then clicked (in a copy of the process, so nothing
// is kept; a window the click opens is closed) and entered, left and entered again; one held by
// what its click does is clicked once more. Every other control the pointer reaches is entered
// once. A control or link a click does something with that the pointer cannot reach (covered,
// outside the screen) is a fault too.
std::vector<std::string> PointerFaults(Screen& screen, Form& form);

}  // namespace kv
