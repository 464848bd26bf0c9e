#pragma once
// Whether a window and its controls are as their design names them: each window at its designed
// size, each control of the class, colour scheme, cursor and pictures its design gives it. The
// check walks every control of the window as it is shown and places each one: by the design's
// row for it, or by what the control itself shows (a button named after its class, a link that
// is clicked, a hand over a control, a list of states or countries, combo or grid). A control it
// cannot place, and a window without a row, are faults too: a row is then missing or the control
// is wrong. A row places a control's class and looks; it does not excuse a hand over a control
// that takes no click, nor a row of a list of states or countries without its flag.

#include <initializer_list>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "ui/controls/scheme_button.h"

namespace kv {

class Control;
class Form;

// How a window meets a screen other than the design's 800x600.
enum class OnScreen {
    kScales,  // grows by the game's screen-scaling rule
    kKeeps,   // keeps its design size on every screen
    kFills,   // fills the screen
};

// A window as designed: its client size at the design screen (800x600) and how it meets other
// screens. `buttons`: the class of its push buttons, where one class serves them all (a control
// row names the others). `why`: where the window is built otherwise than its design (written in
// the README) or where its design gives no size or class and the row holds the window's own.
struct DesignedWindow {
    std::string_view window;
    int width = 0;
    int height = 0;
    OnScreen on_screen = OnScreen::kScales;
    // Its opener aligns it to the whole screen on screens of the design's class (800x600).
    bool fills_small = false;
    // A second height it takes in another state its design names (0: none).
    int other_height = 0;
    std::string_view buttons = {};
    std::string_view why = {};
};

// What a control must look like where its design names it (empty or -1: not named). `control`
// ending in "*" stands for every control whose name begins so. `cursor`: the cursor it shows
// (crHandPoint, or a number of the game's own cursors), or one of the kinds below. `why`: what
// the row says beyond its design, or why it is built otherwise.
struct DesignedControl {
    static constexpr int kAnyCursor = 1000;           // its design gives it none, or it changes
    static constexpr int kHandWhenUnderlined = 1001;  // a link while underlined: then the hand

    std::string_view window;
    std::string_view control;
    std::string_view class_name = {};  // "TSchemeButton", or "TLabel|TMarkupLabel" for either
    std::initializer_list<TColorScheme> schemes = {};  // one of these at any time
    int gradient = -1;
    int cursor = kAnyCursor;
    int images = -1;  // 1: its items show their pictures (flags); 0: plain texts
    // For a drop-down list: the rows it shows dropped before it scrolls (-1: the platform's).
    int drop_down = -1;
    std::string_view why = {};
};

// Whether the row names that control (by its name, or by the beginning a "*" row gives).
bool RowNamesControl(const DesignedControl& row, std::string_view control);

std::span<const DesignedWindow> DesignedWindows();
std::span<const DesignedControl> DesignedControls();

// The faults of `form`, shown on the screen the game was told of (CurrentScreenSize), against
// the tables above (or the ones given).
std::vector<std::string> ControlLookFaults(const Form& form);
std::vector<std::string> ControlLookFaults(const Form& form,
                                           std::span<const DesignedWindow> windows,
                                           std::span<const DesignedControl> controls);

// Every control of `form` as the check sees it, a line each: for reading the tables against the
// windows.
std::vector<std::string> ControlLooks(const Form& form);

// For the checks that move the pointer over the controls: the design's row for a control of a
// window (the last that names it; null when none), whether a click does something with the
// control (it has a handler, or is of a class that takes clicks by its nature), and a cursor's
// name in the faults.
const DesignedControl* DesignedRowOf(std::string_view window, std::string_view control);
bool AnswersClick(std::string_view window, const Control& c);
// A click does something with it only through a handler of its own: it is not of a class that
// takes clicks by its nature (a push button, a list, a field), so it is a link.
bool TakesClicksByHandlerOnly(std::string_view window, const Control& c);
std::string CursorNameOf(int cursor);

}  // namespace kv
