#pragma once
// The windows of the game as the gallery opens them: a prepared game (a new game from the sample
// database with a few rounds played, so that tables and lists are full), the list of every window
// with how each is opened on it, and the opening of one window on a headless screen of a size.
// The gallery draws and checks what this opens; the window benchmarks time its repaints.

#include <cstddef>
#include <functional>
#include <string>
#include <vector>

#include "platform/window/form.h"
#include "platform/window/screen.h"

namespace kv::gallery {

// What the windows are opened on: the player's club, one of its players, another club.
struct Prepared {
    int club = -1;
    int player = -1;
    int other_club = -1;
    int other_player = -1;
};

struct Entry {
    using Open = std::function<Form&(Screen&, const Prepared&)>;
    using Ask = std::function<void(const Prepared&)>;
    Entry(std::string i, std::string w, Open o, int t = 1500, Ask a = {})
        : id(std::move(i)), what(std::move(w)), open(std::move(o)), ticks(t), ask(std::move(a)) {}

    std::string id;       // the window's class, without its leading T
    std::string variant;  // for a window drawn twice: what its pictures' names add to the id
    std::string what;
    std::function<Form&(Screen&, const Prepared&)> open;
    // How long its timers run before the picture: a window that goes on by itself on a timer
    // (the editor's loading, the new game's building) is drawn before it does.
    int ticks = 1500;
    // A window only a call opens, modally (a question): the call, drawn while it asks.
    std::function<void(const Prepared&)> ask;
    // What happens on the window once its timers ran, before the picture (the match day's
    // events of long names, so that the fit checks see the event column filled).
    std::function<void(Form&)> after;
    // Then what a player presses on the window to turn it to this view (a competition's
    // button, a list's entry).
    std::function<void(Form&)> turn;
    // The view of the gallery that shows the window as this one opens it, before `turn` (its
    // window and variant); empty when none does.
    std::string opened_as;
};

// The presses and choices the gallery made so far, as a player makes them, in the process at
// hand: "Form36.btlib", "Form20.combo1=Copa".
std::vector<std::string>& Presses();

// Every window of the game, in the gallery's order.
std::vector<Entry> Windows();

// From now on the games the windows open on hold the widest names of the sample database where the
// windows show them (GiveWidestNames): the gallery draws every window so. Off by default.
void UseWidestNames(bool on);

// Starts the new game the windows open on, plays `rounds` rounds and the day's results, loads
// the pictures the title window loads for the windows after it and the editor's database.
// With a `scratch` folder, the sample's teams, pictures and sounds are copied there first and
// everything the windows write (saved games, options, the editor's files) goes there. Returns
// an error text when the game cannot be made.
std::string PrepareGame(int rounds, Prepared& prepared, const std::string& scratch = {});

// The game's and the editor's state, as a number that any change of them changes.
std::size_t StateFingerprint();

// What is done with a window once it is on show: its faults.
using OnShow = std::function<std::vector<std::string>(Screen&, Form&)>;

// Opens one window on a headless screen of that size, lets its timers run, and calls `shown` on
// it. Some windows play the prepared game on before they open (to a season's end, say): open
// each in a process of its own when the next must see the game as prepared.
std::vector<std::string> OpenWindow(const Entry& e, const Prepared& p, int w, int h,
                                    const OnShow& shown);

}  // namespace kv::gallery
