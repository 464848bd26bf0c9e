#include "tools/gallery/view_walk.h"

#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <csignal>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <functional>
#include <set>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "platform/window/check_box.h"
#include "platform/window/combo_box.h"
#include "platform/window/control.h"
#include "platform/window/form.h"
#include "platform/window/headless_backend.h"
#include "platform/window/input_event.h"
#include "platform/window/list_view.h"
#include "platform/window/popup_menu.h"
#include "platform/window/screen.h"
#include "tools/gallery/control_at.h"
#include "ui/grid/grid_control.h"
#include "ui/markup/markup_radio_button.h"

namespace kv {
namespace {

// A press that has not returned after this long is a window waiting for something the walk
// never gives.
constexpr unsigned kPressSeconds = 20;

struct Candidate {
    std::string row;
    Control* own = nullptr;  // what the press changes in itself (a list's field) is no view
    bool forced = false;
    std::function<void()> press;
};

void MoveMouse(Point p) {
    InputEvent e(InputEvent::MouseMove);
    e.x = p.x;
    e.y = p.y;
    dynamic_cast<HeadlessBackend&>(Screen::Get().backend()).Push(e);
}

// Whether a player can click the control where it is: shown, enabled and on top at its centre.
bool Clickable(Form& form, Control& c) {
    if (!c.Showing() || !c.EnabledInTree()) return false;
    const Control* at =
        ControlAt(form, c.ClientToScreen({c.ClientWidth() / 2, c.ClientHeight() / 2}));
    while (at && at != &c) at = at->Parent();
    return at == &c;
}

// A click as a player gives it, with the mouse; where the game at hand hides, disables or
// covers the control, what the click does in a game that shows it.
void Press(Form& form, Control& c) {
    if (Clickable(form, c)) {
        const Point centre = c.ClientToScreen({c.ClientWidth() / 2, c.ClientHeight() / 2});
        auto& backend = dynamic_cast<HeadlessBackend&>(Screen::Get().backend());
        MoveMouse(centre);
        for (const auto kind : {InputEvent::MouseDown, InputEvent::MouseUp}) {
            InputEvent e(kind);
            e.x = centre.x;
            e.y = centre.y;
            backend.Push(e);
        }
        return;
    }
    if (auto* radio = dynamic_cast<TMarkupRadioButton*>(&c))
        radio->SetChecked(true);
    else if (auto* box = dynamic_cast<CheckBox*>(&c))
        box->SetChecked(!box->Checked());
    else
        c.on_click();
}

void MenuCandidates(const std::string& form, MenuItem& menu, std::vector<Candidate>& out) {
    for (auto& item : menu.items) {
        if (!item->items.empty()) {
            MenuCandidates(form, *item, out);
            continue;
        }
        if (item->IsSeparator() || !item->on_click) continue;
        MenuItem* it = item.get();
        out.push_back({form + "." + it->name, nullptr, !it->enabled || !it->visible,
                       [it] { it->on_click(); }});
    }
}

std::vector<Candidate> Candidates(Form& form) {
    std::vector<Candidate> out;
    ForEachControl(form, [&](Control& c) {
        if (&c == &form) return;
        // A list's rows are the game's data, not views of the window.
        if (dynamic_cast<TGrCustomGridControl*>(&c) || dynamic_cast<ListView*>(&c)) return;
        const std::string name = form.Name() + "." + c.Name();
        if (auto* combo = dynamic_cast<ComboBox*>(&c)) {
            if (!combo->on_change && !combo->on_select) return;
            const bool forced = !combo->Showing() || !combo->EnabledInTree();
            for (int i = 0; i < combo->Count(); ++i) {
                if (i == combo->ItemIndex()) continue;
                out.push_back({name + "=" + combo->Items()[static_cast<std::size_t>(i)], combo,
                               forced, [combo, i] {
                                   combo->SetItemIndex(i);
                                   if (combo->on_change)
                                       combo->on_change();
                                   else
                                       combo->on_select();
                               }});
            }
            return;
        }
        if (!c.on_click) return;
        out.push_back({name, &c, !Clickable(form, c), [&c, &form] { Press(form, c); }});
    });
    for (const auto& component : form.Components())
        if (auto* menu = dynamic_cast<PopupMenu*>(component.get())) {
            // Its entries as a player finds them when it pops up.
            if (menu->on_popup) menu->on_popup();
            MenuCandidates(form.Name(), menu->items, out);
        }
    return out;
}

std::vector<std::uint32_t> Masked(std::vector<std::uint32_t> pixels, const Form& form,
                                  const Control* own) {
    if (!own) return pixels;
    const Rect area = form.BoundsRect();
    const Rect skip = OnScreen(*own);
    const int width = area.width();
    for (int y = std::max(area.top, skip.top); y < std::min(area.bottom, skip.bottom); ++y)
        for (int x = std::max(area.left, skip.left); x < std::min(area.right, skip.right); ++x) {
            const std::size_t i = static_cast<std::size_t>(y - area.top) * width + (x - area.left);
            if (i < pixels.size()) pixels[i] = 0;
        }
    return pixels;
}

std::size_t Hash(const std::vector<std::uint32_t>& pixels) {
    return std::hash<std::string_view>{}(
        {reinterpret_cast<const char*>(pixels.data()), pixels.size() * sizeof(std::uint32_t)});
}

PressResult Judge(Screen& screen, Form& form, const Candidate& c,
                  const std::vector<std::uint32_t>& before,
                  const std::vector<std::uint32_t>& opening,
                  const std::function<std::size_t()>& fingerprint, std::size_t state) {
    PressResult r{c.row, PressResult::kNothing, {}, c.forced};
    // A press may close the window and free it, with the control it pressed: they stay until
    // the press is judged.
    const Screen::InUse hold(&form);
    std::set<const Form*> shown;
    for (const Form* f : screen.Forms())
        if (f->Visible()) shown.insert(f);
    // A window the press opens modally is named and closed as soon as its loop waits, before
    // its timers (or those of the windows under it) run on.
    auto& backend = dynamic_cast<HeadlessBackend&>(screen.backend());
    // One that will not close before its timers ran (a loading window) gets its time.
    const int64_t patience = backend.max_idle_ms;
    backend.max_idle_ms = 0;
    const Form* refused = nullptr;
    backend.on_idle = [&] {
        Form* top = screen.TopForm();
        if (!top || top == &form || !top->Modal()) return false;
        if (r.opened.empty()) r.opened = KindRow(*top);
        if (top == refused) backend.max_idle_ms = patience;
        refused = top;
        top->SetModalResult(mrCancel);
        return true;
    };
    Control* focused = form.ActiveControl();
    try {
        c.press();
        screen.ProcessMessages();
        // The focus a click moves (a row's colour in a list that lost it) is no view.
        // Nor is the window's losing the activation to one that came and went.
        if (screen.ActiveForm() != &form && form.Visible()) screen.Activate(&form);
        if (form.ActiveControl() != focused) {
            if (!focused)
                form.SetActiveControl(nullptr);
            else if (!focused->Freed() && focused->CanFocus())
                focused->SetFocus();
            screen.ProcessMessages();
        }
    } catch (const std::exception& e) {
        r.what = PressResult::kFailed;
        r.opened = e.what();
        return r;
    }
    if (!r.opened.empty()) {
        r.what = PressResult::kOpens;
        return r;
    }
    for (const Form* f : screen.Forms())
        if (f->Visible() && !f->Freed() && !shown.count(f)) {
            r.what = PressResult::kOpens;
            r.opened = KindRow(*f);
            return r;
        }
    if (!form.Visible() || form.Freed()) {
        r.what = PressResult::kCloses;
        return r;
    }
    const std::vector<std::uint32_t> after = WindowPicture(screen, form);
    if (Masked(after, form, c.own) == Masked(before, form, c.own)) return r;
    r.what = fingerprint() != state ? PressResult::kAction : PressResult::kView;
    r.back = Masked(after, form, c.own) == Masked(opening, form, c.own);
    r.shows = Hash(after);
    return r;
}

void WriteAll(int fd, const std::string& text) {
    for (std::size_t at = 0; at < text.size();) {
        const ssize_t n = write(fd, text.data() + at, text.size() - at);
        if (n <= 0) return;
        at += static_cast<std::size_t>(n);
    }
}

// Judges one press in a process of its own, so that whatever it does is undone.
PressResult JudgeInChild(Screen& screen, Form& form, const Candidate& c,
                         const std::vector<std::uint32_t>& before,
                         const std::vector<std::uint32_t>& opening,
                         const std::function<std::size_t()>& fingerprint, std::size_t state) {
    int ends[2];
    if (pipe(ends) != 0) return {c.row, PressResult::kFailed, "sem pipe", c.forced};
    std::fflush(nullptr);
    const pid_t child = fork();
    if (child == 0) {
        close(ends[0]);
        alarm(kPressSeconds);
        const PressResult r = Judge(screen, form, c, before, opening, fingerprint, state);
        std::ostringstream out;
        out << r.what << " " << r.back << " " << r.shows << "\n" << r.opened;
        WriteAll(ends[1], out.str());
        _exit(0);
    }
    close(ends[1]);
    std::string text;
    char buffer[512];
    for (ssize_t n; (n = read(ends[0], buffer, sizeof buffer)) > 0;)
        text.append(buffer, static_cast<std::size_t>(n));
    close(ends[0]);
    int status = 0;
    if (child > 0) waitpid(child, &status, 0);
    PressResult r{c.row, PressResult::kFailed, {}, c.forced};
    if (child < 0 || !WIFEXITED(status) || WEXITSTATUS(status) != 0 || text.empty()) {
        r.opened = WIFSIGNALED(status) && WTERMSIG(status) == SIGALRM ? "não voltou" : "caiu";
        return r;
    }
    std::istringstream in(text);
    int what = 0;
    in >> what >> r.back >> r.shows;
    r.what = static_cast<PressResult::What>(what);
    in.ignore(1);
    std::getline(in, r.opened, '\0');
    return r;
}

}  // namespace

std::vector<std::uint32_t> WindowPicture(Screen& screen, const Form& form) {
    MoveMouse({-1000, -1000});
    screen.ProcessMessages();
    screen.Paint();
    const PixelView view = screen.BackBuffer();
    const Rect area = form.BoundsRect();
    std::vector<std::uint32_t> pixels(static_cast<std::size_t>(area.width()) * area.height(), 0);
    for (int y = std::max(0, area.top); y < std::min(view.height, area.bottom); ++y)
        for (int x = std::max(0, area.left); x < std::min(view.width, area.right); ++x)
            pixels[static_cast<std::size_t>(y - area.top) * area.width() + (x - area.left)] =
                view.pixels[y * view.stride / 4 + x];
    return pixels;
}

std::string KindRow(const Form& form) {
    const std::string kind = form.ShownKind();
    return kind.empty() ? form.Name() : form.Name() + ": " + kind;
}

std::vector<PressResult> PressEveryControl(Screen& screen, Form& form,
                                           const std::vector<std::uint32_t>& opening,
                                           const std::function<bool(const std::string&)>& skip,
                                           const std::function<std::size_t()>& fingerprint) {
    std::vector<PressResult> results;
    // What the window's opening left queued for the next wait (closing a window it opened)
    // would answer the windows the presses open before they are seen.
    auto& backend = dynamic_cast<HeadlessBackend&>(screen.backend());
    for (InputEvent ignored; backend.HasSteps();) backend.WaitEvent(ignored, 1);
    const std::vector<std::uint32_t> before = WindowPicture(screen, form);
    std::size_t state = 0;
    bool fingerprinted = false;
    for (const Candidate& c : Candidates(form)) {
        if (skip(c.row)) {
            results.push_back({c.row, PressResult::kSkipped, {}, c.forced});
            continue;
        }
        if (!fingerprinted) {
            state = fingerprint();
            fingerprinted = true;
        }
        results.push_back(JudgeInChild(screen, form, c, before, opening, fingerprint, state));
    }
    return results;
}

}  // namespace kv
