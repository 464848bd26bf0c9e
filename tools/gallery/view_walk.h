#pragma once
// What a player can press on a window to change what it shows. Each control that answers a
// click (a button, a link, a picture, a radio button), each entry of each list that answers a
// choice and each entry of the window's menus is pressed on a copy of the process (fork), as a
// player presses it, or by its handler where it is hidden or disabled on the game at hand, and
// judged by what followed: the same window showing something else is a view of it; another
// window opening is an opening of that window, with the kind it shows.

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
        kSkipped,  // not pressed: `skip` named it
    };
    // The window, the control and, for a list's entry, the entry: "Form36.btestadual",
    // "Form20.combo1=Copa", "Form13.TabelaSulAmericana1".
    std::string row;
    What what = kNothing;
    // kOpens: the window opened and its kind ("Form35: Sul-Americana", "Form16"); kFailed: why.
    std::string opened;
    // Pressed by its handler: the control is hidden or disabled on the game at hand.
    bool forced = false;
    // kView: the press brought back the window as it opened (a first page again).
    bool back = false;
    // kView: the window's picture after the press; presses of one view with the same picture
    // show the same thing (a crest beside its name).
    std::size_t shows = 0;
};

// The window's picture as painted now, the mouse away from it.
std::vector<std::uint32_t> WindowPicture(Screen& screen, const Form& form);

// Presses every control, entry and menu entry of a window on show, each in a process of its
// own, and says what each did. `opening` is the window's picture as it opened, before the
// presses that turned it to the view on show; `skip` names rows not to press (a list of clubs,
// where each entry shows what the others show); `fingerprint` tells the game's (and the
// editor's) state, which a view does not change.
std::vector<PressResult> PressEveryControl(Screen& screen, Form& form,
                                           const std::vector<std::uint32_t>& opening,
                                           const std::function<bool(const std::string&)>& skip,
                                           const std::function<std::size_t()>& fingerprint);

// The kind a window shows, for a row: "Form35: Sul-Americana"; the window's name alone when it
// has no kinds.
std::string KindRow(const Form& form);

}  // namespace kv
