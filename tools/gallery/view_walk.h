#pragma once
// Presses everything a player can press on a window on show, each press in a process of its own,
// and says what each did: a button, a list's entry or a menu entry; a list's rows (chosen by a
// click, and double-clicked where the list answers that); each zone of a control that answers
// the mouse's press rather than a click (a tool bar: its zones are found by the hint and cursor
// the mouse shows over them); every key the window answers (the F-keys, Ctrl with a letter, Esc,
// Enter), given to the window with no control holding the focus and to each control that takes
// the focus with the focus on it.
//
// Members of a group (a list's rows, an entry family the caller names, the keys) are first
// pressed in turn in one process of their own; only those that show something an earlier one did
// not (a list's rows: another layout of the window, not other data) or, for the keys, that do
// anything, are then judged one by one.

#include <cstddef>
#include <cstdint>
#include <functional>
#include <set>
#include <string>
#include <vector>

namespace kv {

class Form;
class Screen;

struct PressResult {
    enum What {
        kView,     // the window stays and shows something else
        kOpens,    // another window opens (`opened` names it and its kind)
        kCloses,   // the window closes
        kNothing,  // nothing shown changes but the control itself (a list's field)
        kAction,   // the game changes (a sale, a call-up): an act, not a view
        kFailed,   // the press threw, fell over or never returned (`opened` says which)
        kSkipped,  // not pressed: the caller knew it already
        kAlike,    // not judged alone: an earlier member of its group (`opened`) showed the same
    };
    // The window, the control and, for a list's entry, the entry: "Form36.btestadual",
    // "Form20.combo1=Copa", "Form13.TabelaSulAmericana1", "Form55.gridview1, linha 3",
    // "Form13, tecla F5", "Form13.nova_barra \"Estádio\"".
    std::string row;
    What what = kNothing;
    // kOpens: the window opened and its kind ("Form35: Sul-Americana", "Form16"); kFailed: why.
    std::string opened;
    // Pressed by its handler: the control is hidden or disabled on the game at hand.
    bool forced = false;
    // kView: the press brought back the window as it opened (a first page again).
    bool back = false;
    // kView: the window's picture after the press; presses of one view with the same picture
    // show the same thing (a crest beside its name). With `by_layout`, its layout's instead.
    std::size_t shows = 0;
    // Judged by the window's layout (ShownLayout), not its picture: a list's row or an entry of
    // a family, whose data differ from row to row. kNothing when only the data changed.
    bool by_layout = false;
    // With `by_layout`: the layout the press left.
    std::string layout = {};
};

// The window's picture as painted now, the mouse away from it.
std::vector<std::uint32_t> WindowPicture(Screen& screen, const Form& form);

// The window's layout: its kind and each named control that shows, with a list's shown columns,
// a line each (not which take input: a button greyed or freed shows what it showed). A press
// that changes what is drawn but not this changed the data the window shows, not its view; one
// that shows what a view shows, or only part of it, shows nothing that view does not.
std::string ShownLayout(Form& form);

// What the walk is told about the rows it finds.
struct WalkRules {
    // Rows not to press (judged on an earlier view of the window).
    std::function<bool(const std::string& row)> known;
    // The family a row belongs to, "" for none: the members of a family are pressed as a group
    // and judged by the layout they show.
    std::function<std::string(const std::string& row)> family;
    // The game's (and the editor's) state, which a view does not change.
    std::function<std::size_t()> fingerprint;
};

// Presses every control, entry, menu entry, list row, press zone and key of a window on show
// and says what each did. `opening` is the window's picture as it opened, before the presses
// that turned it to the view on show.
std::vector<PressResult> PressEveryControl(Screen& screen, Form& form,
                                           const std::vector<std::uint32_t>& opening,
                                           const WalkRules& rules);

// The kind a window shows, for a row: "Form35: Sul-Americana"; the window's name alone when it
// has no kinds.
std::string KindRow(const Form& form);

}  // namespace kv
