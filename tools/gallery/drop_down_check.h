#pragma once
// Whether a window's drop-down lists open as a player can use them: each list opened in turn,
// as a click on its field opens it, shows whole rows, all of it on the screen, with the chosen
// row among the rows in sight.

#include <string>
#include <vector>

namespace kv {

class Form;
class Screen;

// One line for each drop-down list of the window on show (every combo box a player can reach:
// shown, enabled, with items) that, opened, reaches outside the screen, ends on a slice of a
// row, or keeps its chosen row out of sight: the combo's name and what is wrong. The lists are
// found by walking the window's controls, opened through the headless screen's event loop and
// dismissed unchosen; the focus goes back where it was. Nothing is reported on a screen that
// is not headless.
std::vector<std::string> DropDownFaults(Screen& screen, Form& form);

}  // namespace kv
