#include "tools/gallery/pointer_check.h"

#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstddef>
#include <cstdint>
#include <cstdio>

#include <algorithm>
#include <cstdlib>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "platform/window/control.h"
#include "platform/window/form.h"
#include "platform/window/headless_backend.h"
#include "platform/window/input_event.h"
#include "platform/window/keys.h"
#include "platform/window/screen.h"
#include "platform/window/shell.h"
#include "tools/gallery/control_at.h"
#include "tools/gallery/control_look_check.h"
#include "tools/gallery/recorded_texts.h"
#include "ui/markup/markup_label.h"

namespace kv {
namespace {

// A click that has not returned after this long waits for something the check never gives.
constexpr unsigned kClickSeconds = 20;

// Where the pointer goes to leave a control: off every window.
constexpr Point kAway{-1000, -1000};

// A second press this near the first, as quick as the check gives it, is a double click.
constexpr int kDoubleClickReach = 4;

// A place the pointer goes to: a control, or a link inside a mark-up label.
struct Target {
    Control* control = nullptr;
    Point at;            // on the screen
    std::string link;    // the link's target, for a link of a mark-up text
    std::string name;    // as the faults name it
    bool clicks = true;  // false: nothing takes its click; the pointer only comes over it
};

HeadlessBackend& Backend(Screen& screen) {
    return dynamic_cast<HeadlessBackend&>(screen.backend());
}

void Send(Screen& screen, InputEvent::Kind kind, Point p) {
    InputEvent e(kind);
    e.x = p.x;
    e.y = p.y;
    Backend(screen).Push(e);
    screen.ProcessMessages();
}

void MoveTo(Screen& screen, Point p) {
    Send(screen, InputEvent::MouseMove, p);
}

// The part of a control a player can see: inside each control holding it and the screen.
Rect Visible(const Screen& screen, const Control& c) {
    Rect r = ScreenRect(c).intersect({0, 0, screen.Width(), screen.Height()});
    for (const Control* p = c.Parent(); p && !r.empty(); p = p->Parent()) {
        const Point client = p->ClientToScreen({0, 0});
        r = r.intersect(RectOfSize(client.x, client.y, p->ClientWidth(), p->ClientHeight()));
    }
    return r;
}

// Whether the pointer at `p` rests on `c`: the control the screen finds there is `c`, or lies
// inside it without answering a click of its own.
bool Reaches(const Screen& screen, const std::string& window, const Control& c, Point p) {
    for (const Control* at = screen.ControlAt(p); at; at = at->Parent()) {
        if (at == &c) return true;
        if (AnswersClick(window, *at)) return false;
    }
    return false;
}

// The points of the control's visible part the pointer is tried at: its centre, then a grid.
std::vector<Point> Spots(const Screen& screen, const Control& c) {
    const Rect r = Visible(screen, c);
    if (r.empty()) return {};
    std::vector<Point> points = {{(r.left + r.right) / 2, (r.top + r.bottom) / 2}};
    for (int row = 0; row < 3; ++row)
        for (int col = 0; col < 5; ++col)
            points.push_back(
                {r.left + (2 * col + 1) * r.width() / 10, r.top + (2 * row + 1) * r.height() / 6});
    return points;
}

// A point of the control the pointer reaches (farther than `apart` from `from`, when given).
bool PlaceOn(const Screen& screen, const std::string& window, const Control& c, Point& at,
             const Point* from = nullptr, int apart = 0) {
    for (const Point p : Spots(screen, c))
        if ((!from || std::abs(p.x - from->x) > apart || std::abs(p.y - from->y) > apart) &&
            Reaches(screen, window, c, p)) {
            at = p;
            return true;
        }
    return false;
}

// Whether the pointer finds, wherever the control shows, other controls that answer a click
// in its place (a row's box under its texts, each taking the row's click).
bool UnderOtherClicks(const Screen& screen, const std::string& window, const Control& c) {
    const std::vector<Point> spots = Spots(screen, c);
    for (const Point p : spots) {
        bool answers = false;
        for (const Control* at = screen.ControlAt(p); at && !answers; at = at->Parent())
            answers = AnswersClick(window, *at);
        if (!answers) return false;
    }
    return !spots.empty();
}

// The link of a mark-up label under a point of the screen, or empty.
std::string LinkAt(TMarkupLabel& label, Point p) {
    const Point origin = label.ClientToScreen({0, 0});
    Rect ignored;
    return label.AnchorAt(p.x - origin.x, p.y - origin.y, ignored);
}

bool WritesLinks(const TMarkupLabel& label) {
    std::string text = label.GetDisplayText();
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char ch) { return static_cast<char>(std::tolower(ch)); });
    return text.find("<a ") != std::string::npos;
}

// Every control of the window and every link of its mark-up labels, each at a point the pointer
// reaches; a control a click does something with, or a link, that cannot be placed goes to
// `faults`. A control that takes no click and that the pointer cannot reach is left out: nothing
// of it shows a cursor.
std::vector<Target> Targets(Screen& screen, Form& form, std::vector<std::string>& faults) {
    const std::string window = form.Name();
    // The links are found where their words are drawn.
    const std::vector<DrawnText> texts = RecordWindowTexts(screen, form);
    std::vector<Target> targets;
    ForEachControl(form, [&](Control& c) {
        if (&c == &form || !c.Showing() || !c.EnabledInTree()) return;
        const std::string name = window + "." + c.Name();
        auto* label = dynamic_cast<TMarkupLabel*>(&c);
        // A label with links is clicked on its links.
        if (!label || !WritesLinks(*label)) {
            Target t{&c, {}, {}, name, AnswersClick(window, c)};
            if (PlaceOn(screen, window, c, t.at))
                targets.push_back(t);
            else if (t.clicks && !Visible(screen, c).empty() &&
                     !UnderOtherClicks(screen, window, c))
                faults.push_back(name + ": o ponteiro não chega até ele");
            return;
        }
        std::set<std::string> found;
        for (const DrawnText& run : texts) {
            if (run.painter != label) continue;
            const Point centre{run.left + run.width / 2, run.top + run.height / 2};
            if (!Reaches(screen, window, c, centre)) continue;
            const std::string link = LinkAt(*label, centre);
            if (link.empty() || !found.insert(link).second) continue;
            targets.push_back({&c, centre, link, name + " (link \"" + link + "\")"});
        }
        if (found.empty()) faults.push_back(name + ": nenhum link onde o ponteiro chegue");
    });
    return targets;
}

// What the pointer shows at the target's point, judged: the hand over a link, the design's
// cursor, the hand only where a click answers, and (with `first`) the cursor shown there the
// first time. Returns the cursor shown.
int Judge(Screen& screen, const Form& form, const Target& t, const std::string& when,
          const int* first, std::vector<std::string>& faults) {
    const std::string window = form.Name();
    const int shown = screen.ShownCursor();
    const auto fault = [&](const std::string& what) {
        faults.push_back(t.name + ": " + when + ", " + what);
    };
    std::string link;
    if (auto* label = dynamic_cast<TMarkupLabel*>(t.control)) link = LinkAt(*label, t.at);
    const DesignedControl* row = DesignedRowOf(window, t.control->Name());
    const int designed = row ? row->cursor : DesignedControl::kAnyCursor;
    if (!link.empty()) {
        if (shown != crHandPoint)
            fault("cursor " + CursorNameOf(shown) + " sobre o link, esperada a mão");
    } else if (designed == DesignedControl::kHandWhenUnderlined) {
        const bool underlined = (t.control->font().style & fsUnderline) != 0;
        if (underlined != (shown == crHandPoint))
            fault(underlined ? "sublinhado, sem a mão" : "a mão sobre um texto sem sublinhado");
    } else if (designed != DesignedControl::kAnyCursor && shown != designed) {
        fault("cursor " + CursorNameOf(shown) + ", projetado " + CursorNameOf(designed));
    } else if (shown == crHandPoint) {
        bool answers = false;
        for (const Control* c = screen.Hovered(); c && !answers; c = c->Parent())
            answers = AnswersClick(window, *c);
        if (!answers) fault("a mão sobre o que não responde ao clique");
    }
    if (first && shown != *first)
        fault("cursor " + CursorNameOf(shown) + ", da primeira vez " + CursorNameOf(*first));
    return shown;
}

// Enters the target from away, leaves it and enters it again, judging each entry. Returns the
// cursor shown the first time.
int EnterTwice(Screen& screen, const Form& form, const Target& t, const std::string& when,
               std::vector<std::string>& faults) {
    MoveTo(screen, kAway);
    MoveTo(screen, t.at);
    const int first = Judge(screen, form, t, when + "ao entrar", nullptr, faults);
    MoveTo(screen, kAway);
    MoveTo(screen, t.at);
    Judge(screen, form, t, when + "ao entrar de novo", &first, faults);
    return first;
}

// Whether the click itself tells where the hand belongs: a control that takes a click only by
// its own handler (not a push button, a list or a field), whose design gives it no cursor of its
// own, and which answers nothing but the click. Such a control (a club's name that switches the
// side shown) may answer one click and not the next; the hand shows exactly while it answers.
bool JudgedByItsClick(const Form& form, const Target& t) {
    const Control& c = *t.control;
    if (!t.link.empty() || !c.on_click || c.on_mouse_down || c.on_mouse_up ||
        c.drag_mode == dmAutomatic || !TakesClicksByHandlerOnly(form.Name(), c))
        return false;
    const DesignedControl* row = DesignedRowOf(form.Name(), c.Name());
    return !row || row->cursor == DesignedControl::kAnyCursor;
}

// What a click on the target did, judged against the cursor the pointer showed over it
// (`shown`): the hand where something answered, none where nothing did.
void JudgeAnswer(const Target& t, const std::string& when, int shown, bool answered,
                 std::vector<std::string>& faults) {
    if (answered && shown != crHandPoint)
        faults.push_back(t.name + ": " + when + ", cursor " + CursorNameOf(shown) +
                         ", e o clique responde: esperada a mão");
    else if (!answered && shown == crHandPoint)
        faults.push_back(t.name + ": " + when + ", a mão, e o clique não faz nada");
}

// The screen as last painted.
std::vector<uint32_t> Shot(const Screen& screen) {
    const PixelView view = screen.BackBuffer();
    std::vector<uint32_t> pixels;
    pixels.reserve(static_cast<std::size_t>(view.width) * static_cast<std::size_t>(view.height));
    for (int y = 0; y < view.height; ++y) {
        const uint32_t* row = view.pixels + static_cast<std::ptrdiff_t>(y) * (view.stride / 4);
        pixels.insert(pixels.end(), row, row + view.width);
    }
    return pixels;
}

void WriteAll(int fd, const std::string& text) {
    for (std::size_t at = 0; at < text.size();) {
        const ssize_t n = write(fd, text.data() + at, text.size() - at);
        if (n <= 0) return;
        at += static_cast<std::size_t>(n);
    }
}

// In a process of its own, from the target `first` on, as long as each is still where it was
// planned: enters each twice, clicks it, and judges the pointer after the click (moved a pixel,
// then leaving and entering twice); one held by what its click does is clicked once more, and
// each of its clicks judged against the cursor shown before it. Each target's faults are written
// as they are found, then "#feito N"; the target where it stopped, "#seguir N". The windows the
// clicks open are closed as soon as they wait.
void ClickFrom(Screen& screen, Form& form, const std::vector<Target>& targets, std::size_t first,
               int out) {
    // What a click answered with beside what it painted: a program started, a window opened.
    int started = 0, opened = 0;
    g_spawn_for_tests = [&started](const std::vector<std::string>&) {
        ++started;
        return true;
    };
    auto& backend = Backend(screen);
    // A window that does not close before its timers ran (the editor loading its teams) is
    // given the time it waits for when asked a second time.
    const int64_t patience = backend.max_idle_ms;
    backend.max_idle_ms = 0;
    const Form* asked = nullptr;
    backend.on_idle = [&] {
        Form* top = screen.TopForm();
        if (!top || top == &form || !top->Modal()) return false;
        if (top == asked) backend.max_idle_ms = patience;
        asked = top;
        ++opened;
        top->SetModalResult(mrCancel);
        return true;
    };
    const Screen::InUse hold(&form);
    const std::string window = form.Name();
    // Clicks where the pointer rests on the target: whether the window went (closed, or another
    // came over it), and whether anything answered (that, a window opened and closed, a program
    // started, or the screen painted otherwise).
    const auto click = [&](const Target& t, bool& gone) {
        const std::vector<uint32_t> before = Shot(screen);
        const int were_started = started, were_opened = opened;
        // A window this click opens is a new one, wherever the last one stood in memory.
        asked = nullptr;
        backend.max_idle_ms = 0;
        alarm(kClickSeconds);
        Send(screen, InputEvent::MouseDown, t.at);
        Send(screen, InputEvent::MouseUp, t.at);
        screen.ProcessMessages();
        alarm(0);
        gone = form.Freed() || !form.Visible() || screen.TopForm() != &form;
        return gone || started != were_started || opened != were_opened || Shot(screen) != before;
    };
    for (std::size_t i = first; i < targets.size(); ++i) {
        Target t = targets[i];
        // A click before it hid or moved it: a process of its own takes it from here.
        if (t.control->Freed() || !t.control->Showing() ||
            !Reaches(screen, window, *t.control, t.at) ||
            (!t.link.empty() && LinkAt(static_cast<TMarkupLabel&>(*t.control), t.at) != t.link)) {
            WriteAll(out, "#seguir " + std::to_string(i) + "\n");
            return;
        }
        std::vector<std::string> faults;
        const bool by_click = JudgedByItsClick(form, t);
        const int shown = EnterTwice(screen, form, t, "", faults);
        bool gone = false;
        const bool answered = click(t, gone);
        if (by_click) JudgeAnswer(t, "ao entrar", shown, answered, faults);
        // A window that closed, or one left open over it: nothing of it to point at, nor to
        // click further.
        if (!gone && !t.control->Freed() && t.control->Showing() &&
            (Reaches(screen, window, *t.control, t.at) ||
             (t.link.empty() && PlaceOn(screen, window, *t.control, t.at)))) {
            for (const Point step : {Point{1, 0}, Point{-1, 0}, Point{0, 1}}) {
                const Point near{t.at.x + step.x, t.at.y + step.y};
                if (!Reaches(screen, window, *t.control, near)) continue;
                MoveTo(screen, near);
                Target moved = t;
                moved.at = near;
                Judge(screen, form, moved, "depois do clique, ao mover", nullptr, faults);
                break;
            }
            EnterTwice(screen, form, t, "depois do clique, ", faults);
            // The same control clicked again, while still held by its click: the hand still
            // only where it answers. The press lands beyond a double click's reach of the first,
            // so that it is a click of its own.
            Target elsewhere = t;
            if (JudgedByItsClick(form, t) && !t.control->Freed() && t.control->Showing() &&
                PlaceOn(screen, window, *t.control, elsewhere.at, &t.at, kDoubleClickReach)) {
                MoveTo(screen, elsewhere.at);
                const int again = screen.ShownCursor();
                JudgeAnswer(t, "depois do clique", again, click(elsewhere, gone), faults);
            }
        }
        std::string text;
        for (const std::string& f : faults) text += f + "\n";
        WriteAll(out, text + "#feito " + std::to_string(i) + "\n");
        if (gone) {
            WriteAll(out, "#seguir " + std::to_string(i + 1) + "\n");
            return;
        }
    }
    WriteAll(out, "#seguir " + std::to_string(targets.size()) + "\n");
}

// The faults of the targets from `first` on, clicked one after another in a process of its own;
// where that process stopped (a target moved, or a window closed) goes to `next`.
void ClickInChild(Screen& screen, Form& form, const std::vector<Target>& targets, std::size_t first,
                  std::size_t& next, std::vector<std::string>& faults) {
    int ends[2];
    next = first + 1;
    if (pipe(ends) != 0) {
        faults.push_back(targets[first].name + ": sem processo para o clique");
        return;
    }
    std::fflush(nullptr);
    const pid_t child = fork();
    if (child == 0) {
        close(ends[0]);
        ClickFrom(screen, form, targets, first, ends[1]);
        _exit(0);
    }
    close(ends[1]);
    std::string text;
    char buffer[4096];
    for (ssize_t n; (n = read(ends[0], buffer, sizeof buffer)) > 0;)
        text.append(buffer, static_cast<std::size_t>(n));
    close(ends[0]);
    int status = 0;
    if (child > 0) waitpid(child, &status, 0);
    std::size_t done = first;
    bool stopped = false;
    std::istringstream lines(text);
    for (std::string line; std::getline(lines, line);) {
        if (line.starts_with("#feito ")) {
            done = std::stoul(line.substr(7)) + 1;
        } else if (line.starts_with("#seguir ")) {
            next = std::max(first + 1, static_cast<std::size_t>(std::stoul(line.substr(8))));
            stopped = true;
        } else if (!line.empty()) {
            faults.push_back(line);
        }
    }
    if (stopped) return;
    // It fell over, or never came back, at the target after the last one done.
    if (done < targets.size())
        faults.push_back(targets[done].name + (WIFSIGNALED(status) && WTERMSIG(status) == SIGALRM
                                                   ? ": o clique não voltou"
                                                   : ": o clique derrubou a janela"));
    next = done + 1;
}

}  // namespace

std::vector<std::string> PointerFaults(Screen& screen, Form& form) {
    MoveTo(screen, kAway);
    std::vector<std::string> faults;
    std::vector<Target> targets = Targets(screen, form, faults);
    // What takes no click is only come over, here: nothing of it is clicked.
    for (const Target& t : targets)
        if (!t.clicks) {
            MoveTo(screen, kAway);
            MoveTo(screen, t.at);
            Judge(screen, form, t, "ao entrar", nullptr, faults);
        }
    std::erase_if(targets, [](const Target& t) { return !t.clicks; });
    for (std::size_t next = 0; next < targets.size();)
        ClickInChild(screen, form, targets, next, next, faults);
    MoveTo(screen, kAway);
    // One line for each fault, in the order found.
    std::vector<std::string> unique;
    std::set<std::string> seen;
    for (std::string& f : faults)
        if (seen.insert(f).second) unique.push_back(std::move(f));
    return unique;
}

}  // namespace kv
