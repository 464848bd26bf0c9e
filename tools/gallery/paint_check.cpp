#include "tools/gallery/paint_check.h"

#include <algorithm>
#include <cstddef>
#include <utility>

#include "core/game_data.h"
#include "core/saved_game.h"

namespace kv::gallery {
namespace {

// What the watch of the window's first paint found: the field it changed.
struct FirstPaint {
    bool watching = false;
    bool seen = false;
    std::string before;
    std::string changed;
};

FirstPaint& Watch() {
    static FirstPaint watch;
    return watch;
}

// The first field of the game that differs between two of its saves; empty when none does.
std::string FieldChanged(const std::string& before, const std::string& after) {
    if (after == before) return {};
    const auto [at, _] = std::mismatch(before.begin(), before.end(), after.begin(), after.end());
    return "a pintura mudou o jogo: " +
           SavedGameFieldAt(Game(), static_cast<std::size_t>(at - before.begin()));
}

// From now on, the first paint while the window `id` is on show is compared with the game
// before it.
void WatchPaintOf(Screen& screen, const std::string& id) {
    Watch() = FirstPaint();
    Watch().watching = true;
    screen.before_paint = [&screen, id] {
        FirstPaint& w = Watch();
        const Form* form = screen.FindForm(id);
        if (!w.watching || w.seen || !form || !form->Visible()) return;
        w.seen = true;
        w.before = WriteSavedGame(Game());
    };
    screen.after_paint = [] {
        FirstPaint& w = Watch();
        if (!w.watching || !w.seen) return;
        w.watching = false;
        w.changed = FieldChanged(w.before, WriteSavedGame(Game()));
    };
}

}  // namespace

Entry WatchFirstPaint(Entry e) {
    if (e.open)
        e.open = [open = std::move(e.open), id = e.id](Screen& screen, const Prepared& p) -> Form& {
            WatchPaintOf(screen, id);
            return open(screen, p);
        };
    if (e.ask)
        e.ask = [ask = std::move(e.ask), id = e.id](const Prepared& p) {
            WatchPaintOf(Screen::Get(), id);
            ask(p);
        };
    return e;
}

std::string FieldThePaintChanged(Screen& screen) {
    FirstPaint& w = Watch();
    w.watching = false;
    screen.before_paint = nullptr;
    screen.after_paint = nullptr;
    if (!w.changed.empty()) return w.changed;
    // The watch saw the first paint of what showed as the window opened; a paint that writes a
    // new value each time shows on any later one too (a control shown since, say).
    const std::string before = WriteSavedGame(Game());
    screen.SetPainting(true);
    screen.Invalidate({0, 0, screen.Width(), screen.Height()});
    screen.Paint();
    return FieldChanged(before, WriteSavedGame(Game()));
}

}  // namespace kv::gallery
