#pragma once
// What the screen shows, written out for a script that drives the real game with synthetic input:
// nothing inside the game's one window is visible to the desktop, so the game says which windows
// are up and where the top window's controls lie. A debugging and test aid, on only when the
// environment asks for it.

#include <string>

namespace kv {

class Screen;

// The window that takes the input (with the control that has the focus, after a '/'), then every
// window shown, bottom first: "Form23/Edit1: Form13 Form23".
std::string ShownWindowsLine(Screen& screen);

// The top window's controls that show on the screen, one a line, parents first: name, then the
// screen rectangle of the part that shows (left, top, width, height), then caption, separated by
// tabs. The parts a click picks out inside a control follow it, named "control:n" (n from 0)
// with their text as caption: a list's rows in sight, a picture's zones.
std::string ShownControlsReport(Screen& screen);

// With KORVANEL_WINDOW_LOG=FILE, ShownWindowsLine is added to FILE whenever it changes, once the
// game has handled its input and painted. With KORVANEL_CONTROLS_REPORT=FILE, FILE holds the
// window line and, below it, ShownControlsReport, replaced whole (never read half written)
// whenever either changes, before the window log's line: a reader that has seen a window in the
// log finds that window's controls, or newer ones, in the report.
void ReportScreenFromEnvironment(Screen& screen);

}  // namespace kv
