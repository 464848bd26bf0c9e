#pragma once
// Whether a window's drop-down lists open as a player can use them: each list opened in turn,
// as a click on its field opens it, shows whole rows, all of it on the screen, with the chosen
// row among the rows in sight.

#include <span>
#include <string>
#include <vector>

#include "tools/gallery/control_look_check.h"

namespace kv {

class Form;
class Screen;

// Drop-down lists the design names no length for show this many rows before they scroll.
inline constexpr int kPlatformDropDownRows = 8;

// One line for each drop-down list of the window on show (every combo box a player can reach:
// shown, enabled, with items) that, opened, reaches outside the screen, ends on a slice of a
// row, or keeps its chosen row out of sight: the combo's name and what is wrong. The lists are
// found by walking the window's controls, opened through the headless screen's event loop and
// dismissed unchosen; the focus goes back where it was. Nothing is reported on a screen that
// is not headless. Besides, every combo box of the window, shown or not, is held to the length
// the design gives its list (a row of the design's table, else the platform's), and a row that
// gives a length to a control that drops no list is a fault.
std::vector<std::string> DropDownFaults(Screen& screen, Form& form);
std::vector<std::string> DropDownFaults(Screen& screen, Form& form,
                                        std::span<const DesignedControl> designed);

}  // namespace kv
