#include "tools/gallery/view_walk.h"

#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <csignal>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <sstream>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "platform/window/check_box.h"
#include "platform/window/combo_box.h"
#include "platform/window/control.h"
#include "platform/window/edit.h"
#include "platform/window/form.h"
#include "platform/window/headless_backend.h"
#include "platform/window/input_event.h"
#include "platform/window/keys.h"
#include "platform/window/list_box.h"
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
// A group's members pressed in turn get this long together; those left are pressed alone.
constexpr unsigned kSweepSeconds = 60;
// A list's rows pressed in turn: at most this many, spread over the list.
constexpr int kMostRows = 100;
// The zones of a control that answers the mouse's press are looked for at about this many
// points of it.
constexpr int kZonePoints = 4000;

struct Candidate {
    // How the members of a group are pressed in turn before any is judged alone.
    enum Sweep {
        kAlone,    // not in a group
        kAlike,    // judged alone: the first, and each showing a layout no earlier one showed
        kAnswers,  // judged alone: each that does anything (a key the window answers)
    };
    std::string row;
    Control* own = nullptr;  // what the press changes in itself (a list's field) is no view
    bool forced = false;
    std::function<void()> press;
    std::string group = {};
    Sweep sweep = kAlone;
    bool by_layout = false;
    // Pressed with no control of the window holding the focus (a key), and judged against the
    // window so: a field that loses the focus shows its text otherwise.
    bool unfocused = false;
    // Pressed with the focus on this control (a key to it), then given back to what held it;
    // judged against the window as the focus's coming and going leaves it, so that what only
    // taking the focus does (a list choosing its first row) is not the key's.
    Control* focus = nullptr;
    // With `focus`: the same key given to the window with no control focused, and its row.
    std::function<void()> window_press = {};
    std::string window_row = {};
};

void Push(InputEvent e) {
    dynamic_cast<HeadlessBackend&>(Screen::Get().backend()).Push(e);
}

void MoveMouse(Point p) {
    InputEvent e(InputEvent::MouseMove);
    e.x = p.x;
    e.y = p.y;
    Push(e);
}

// A click (or two, a double click) as a player gives it, with the mouse at a point of the screen.
void ClickAt(Point at, int clicks = 1) {
    MoveMouse(at);
    for (int click = 0; click < clicks; ++click)
        for (const auto kind : {InputEvent::MouseDown, InputEvent::MouseUp}) {
            InputEvent e(kind);
            e.x = at.x;
            e.y = at.y;
            Push(e);
        }
}

// Whether a player can click the control at a point of it: shown, enabled and on top there.
bool ClickableAt(Form& form, Control& c, Point client) {
    if (!c.Showing() || !c.EnabledInTree()) return false;
    const Control* at = ControlAt(form, c.ClientToScreen(client));
    while (at && at != &c) at = at->Parent();
    return at == &c;
}

Point Centre(const Control& c) {
    return {c.ClientWidth() / 2, c.ClientHeight() / 2};
}

// Where a player can click the control: its centre, else the first point of it no other
// control covers (a frame round other controls answers on its edges).
std::optional<Point> ClickPoint(Form& form, Control& c) {
    if (ClickableAt(form, c, Centre(c))) return Centre(c);
    const int width = c.ClientWidth(), height = c.ClientHeight();
    const int step = std::max(1, std::min(width, height) / 8);
    for (int y = 0; y < height; y += step)
        for (int x = 0; x < width; x += step)
            if (ClickableAt(form, c, {x, y})) return Point{x, y};
    return std::nullopt;
}

bool Clickable(Form& form, Control& c) {
    return ClickPoint(form, c).has_value();
}

// A click as a player gives it, with the mouse; where the game at hand hides, disables or
// covers the control, what the click does in a game that shows it.
void Press(Form& form, Control& c) {
    if (const std::optional<Point> at = ClickPoint(form, c)) {
        ClickAt(c.ClientToScreen(*at));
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

// --- a list's rows

bool IsList(const Control& c) {
    return dynamic_cast<const TGrCustomGridControl*>(&c) || dynamic_cast<const ListView*>(&c) ||
           dynamic_cast<const ListBox*>(&c);
}

// Whether anything of the window answers a press on the list's rows.
bool AnswersRows(Control& c) {
    if (c.on_click || c.on_dbl_click || c.on_mouse_down || c.on_mouse_up) return true;
    if (auto* grid = dynamic_cast<TGrCustomGridControl*>(&c))
        return grid->on_select_cell || grid->on_before_select || grid->on_deselect_cell;
    if (auto* list = dynamic_cast<ListView*>(&c)) return static_cast<bool>(list->on_select_item);
    return false;
}

int RowCount(Control& c) {
    if (auto* grid = dynamic_cast<TGrCustomGridControl*>(&c)) return grid->GetRowCount();
    if (auto* list = dynamic_cast<ListView*>(&c)) return list->Count();
    return dynamic_cast<ListBox&>(c).Count();
}

int ChosenRow(Control& c) {
    if (auto* grid = dynamic_cast<TGrCustomGridControl*>(&c)) return grid->SelectedRow();
    if (auto* list = dynamic_cast<ListView*>(&c)) return list->ItemIndex();
    return dynamic_cast<ListBox&>(c).ItemIndex();
}

// A point of the list (client pixels) over the row, brought into view; none when it cannot be
// (a row the list hides).
std::optional<Point> RowPoint(Control& c, int row) {
    if (auto* grid = dynamic_cast<TGrCustomGridControl*>(&c)) {
        const TGrCustomColumn* column = grid->Columns().FirstVisibleColumn();
        if (!column || !grid->IsRowShown(row)) return std::nullopt;
        grid->ScrollToRow(row);
        const Rect cell = grid->GetCellRect(column->GetIndex(), row);
        const Point at{(cell.left + cell.right) / 2, (cell.top + cell.bottom) / 2};
        if (cell.empty() || !Rect{0, 0, grid->ClientWidth(), grid->ClientHeight()}.contains(at))
            return std::nullopt;
        return at;
    }
    const auto find = [&c, row](auto& list, int rows_high) -> std::optional<Point> {
        list.SetTopIndex(row);
        for (int y = 0; y < c.ClientHeight(); y += std::max(1, rows_high / 2))
            if (list.ItemAtPos({c.ClientWidth() / 3, y}) == row)
                return Point{c.ClientWidth() / 3, y + rows_high / 4};
        return std::nullopt;
    };
    if (auto* list = dynamic_cast<ListView*>(&c)) return find(*list, list->RowHeight());
    auto& list = dynamic_cast<ListBox&>(c);
    return find(list, list.ItemHeight());
}

// Each row of a list that answers its rows (but the chosen one), clicked as a player clicks it,
// in a group of the list's own; and a double click on a row where the list answers that.
void RowCandidates(Form& form, Control& c, std::vector<Candidate>& out) {
    if (!c.Showing() || !c.EnabledInTree() || !AnswersRows(c)) return;
    const std::string name = form.Name() + "." + c.Name();
    const int rows = RowCount(c), chosen = ChosenRow(c);
    const int step = std::max(1, (rows + kMostRows - 1) / kMostRows);
    for (int row = 0; row < rows; row += step) {
        if (row == chosen) continue;
        out.push_back({name + ", linha " + std::to_string(row + 1), &c, false,
                       [&c, row] {
                           // Rows clicked in turn where the list put one before (its last
                           // page) are clicked apart, not taken for a double click.
                           if (const auto at = RowPoint(c, row))
                               ClickAt(c.ClientToScreen({at->x + (row % 2 ? 6 : -6), at->y}));
                       },
                       name, Candidate::kAlike, true});
    }
    if (c.on_dbl_click && rows > 0)
        out.push_back({name + ", duplo clique", nullptr, false, [&c, row = std::max(0, chosen)] {
                           if (const auto at = RowPoint(c, row))
                               ClickAt(c.ClientToScreen(*at), 2);
                       }});
}

// --- a control that answers the mouse's press rather than a click

struct Zone {
    std::string name;  // the hint the mouse shows over it; its point where it has none
    Point at;          // client pixels
};

// The zones of the control: the places where the mouse, moved over it, shows a hint or a cursor
// of their own, each at the point nearest its middle; the control's middle when it shows none.
std::vector<Zone> PressZones(Control& c) {
    const int w = c.ClientWidth(), h = c.ClientHeight();
    if (!c.on_mouse_move || w <= 0 || h <= 0) return {{"", Centre(c)}};
    const std::string hint = c.hint;
    const int cursor = c.cursor;
    const int step = std::max(1, static_cast<int>(std::sqrt(double(w) * h / kZonePoints)));
    std::vector<std::pair<std::string, int>> order;
    std::map<std::pair<std::string, int>, std::vector<Point>> zones;
    for (int y = step / 2; y < h; y += step)
        for (int x = step / 2; x < w; x += step) {
            c.on_mouse_move(0, x, y);
            std::pair<std::string, int> key{c.hint, c.cursor};
            if (key.first.empty() && key.second == crDefault) continue;
            if (!zones.count(key)) order.push_back(key);
            zones[key].push_back({x, y});
        }
    c.hint = hint;
    c.cursor = cursor;
    if (order.empty()) return {{"", Centre(c)}};
    std::vector<Zone> out;
    for (const auto& key : order) {
        const std::vector<Point>& points = zones[key];
        Rect box{points[0].x, points[0].y, points[0].x, points[0].y};
        for (const Point& p : points)
            box = {std::min(box.left, p.x), std::min(box.top, p.y), std::max(box.right, p.x),
                   std::max(box.bottom, p.y)};
        const Point middle{(box.left + box.right) / 2, (box.top + box.bottom) / 2};
        const Point at = *std::min_element(points.begin(), points.end(), [&](Point a, Point b) {
            return std::abs(a.x - middle.x) + std::abs(a.y - middle.y) <
                   std::abs(b.x - middle.x) + std::abs(b.y - middle.y);
        });
        out.push_back({key.first.empty() ? "(" + std::to_string(at.x) + "," +
                                               std::to_string(at.y) + ")"
                                         : "\"" + key.first + "\"",
                       at});
    }
    return out;
}

void ZoneCandidates(Form& form, Control& c, std::vector<Candidate>& out) {
    if (!c.Showing()) return;
    const std::string name = form.Name() + "." + c.Name();
    for (const Zone& z : PressZones(c)) {
        const bool forced = !ClickableAt(form, c, z.at);
        out.push_back({z.name.empty() ? name : name + " " + z.name, &c, forced,
                       [&c, &form, at = z.at] {
                           if (ClickableAt(form, c, at)) {
                               ClickAt(c.ClientToScreen(at));
                               return;
                           }
                           if (c.on_mouse_down) c.on_mouse_down(mbLeft, 0, at.x, at.y);
                           if (c.on_mouse_up) c.on_mouse_up(mbLeft, 0, at.x, at.y);
                       }});
    }
}

// --- the keys

struct Key {
    int code;
    ShiftState shift;
    std::string name;
};

// The keys a window may answer: the F-keys, Ctrl with a letter, space and Delete; Enter and Esc,
// which often close it, last.
const std::vector<Key>& WindowKeys() {
    static const std::vector<Key> keys = [] {
        std::vector<Key> k;
        for (int f = 0; f < 12; ++f) k.push_back({VK_F1 + f, 0, "F" + std::to_string(f + 1)});
        for (char letter = 'A'; letter <= 'Z'; ++letter)
            k.push_back({letter, ssCtrl, std::string("Ctrl+") + letter});
        k.push_back({VK_SPACE, 0, "Espaço"});
        k.push_back({VK_DELETE, 0, "Delete"});
        k.push_back({VK_RETURN, 0, "Enter"});
        k.push_back({VK_ESCAPE, 0, "Esc"});
        return k;
    }();
    return keys;
}

void PushKey(const Key& key) {
    for (const auto kind : {InputEvent::KeyDown, InputEvent::KeyUp}) {
        InputEvent e(kind);
        e.key = key.code;
        e.shift = key.shift;
        Push(e);
    }
}

// Whether a player can put the focus on the control: by a click or Tab.
bool TakesFocus(const Control& c) {
    return c.Windowed() && c.tab_stop && c.CanFocus();
}

// Each key given to the window itself, with no control of it holding the focus; then each key
// given to each control that takes the focus, with the focus on it (a list that answers F5, a
// field that answers Enter). What the control does inside itself (a field typing, a list moving
// its choice) is no view.
void KeyCandidates(Form& form, std::vector<Candidate>& out) {
    for (const Key& key : WindowKeys())
        out.push_back({form.Name() + ", tecla " + key.name, nullptr, false,
                       [key] { PushKey(key); }, "teclas", Candidate::kAnswers, false, true});
    ForEachControl(form, [&](Control& c) {
        if (&c == &form || !TakesFocus(c)) return;
        const std::string name = form.Name() + "." + c.Name();
        for (const Key& key : WindowKeys())
            out.push_back({name + ", tecla " + key.name, &c, false,
                           [&c, key] {
                               c.SetFocus();
                               Screen::Get().ProcessMessages();
                               // A key the control never holds would be judged as its.
                               if (Screen::Get().Focused() != &c)
                                   throw std::runtime_error("o foco não fica em " + c.Name());
                               PushKey(key);
                           },
                           "teclas com foco", Candidate::kAnswers, false, false, &c,
                           [key] { PushKey(key); }, form.Name() + ", tecla " + key.name});
    });
}

std::vector<Candidate> Candidates(Form& form, const WalkRules& rules) {
    std::vector<Candidate> out;
    ForEachControl(form, [&](Control& c) {
        if (&c == &form) return;
        if (IsList(c)) {
            RowCandidates(form, c, out);
            return;
        }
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
        if (c.on_click) {
            out.push_back({name, &c, !Clickable(form, c), [&c, &form] { Press(form, c); }});
            return;
        }
        if (c.on_mouse_down || c.on_mouse_up) ZoneCandidates(form, c, out);
    });
    for (const auto& component : form.Components())
        if (auto* menu = dynamic_cast<PopupMenu*>(component.get())) {
            // Its entries as a player finds them when it pops up.
            if (menu->on_popup) menu->on_popup();
            MenuCandidates(form.Name(), menu->items, out);
        }
    // The families the caller names are pressed as groups, judged by their layout.
    for (Candidate& c : out) {
        if (!c.group.empty()) continue;
        c.group = rules.family(c.row);
        if (!c.group.empty()) c.sweep = Candidate::kAlike, c.by_layout = true;
    }
    KeyCandidates(form, out);
    return out;
}

std::vector<std::uint32_t> Masked(std::vector<std::uint32_t> pixels, const Form& form,
                                  const Control* own) {
    if (!own) return pixels;
    const Rect area = form.BoundsRect();
    const Rect skip = ScreenRect(*own);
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

// Names and closes each window a press opens modally, as soon as its loop waits, before its
// timers (or those of the windows under it) run on. One that will not close before its timers
// ran (a loading window) gets its time.
class ModalsClosed {
  public:
    ModalsClosed(Screen& screen, Form& form)
        : backend_(dynamic_cast<HeadlessBackend&>(screen.backend())),
          patience_(backend_.max_idle_ms) {
        backend_.max_idle_ms = 0;
        backend_.on_idle = [this, &screen, &form] {
            Form* top = screen.TopForm();
            if (!top || top == &form || !top->Modal()) return false;
            if (opened.empty()) opened = KindRow(*top);
            if (top == refused_) backend_.max_idle_ms = patience_;
            refused_ = top;
            top->SetModalResult(mrCancel);
            return true;
        };
    }
    ~ModalsClosed() {
        backend_.on_idle = nullptr;
        backend_.max_idle_ms = patience_;
    }
    ModalsClosed(const ModalsClosed&) = delete;
    ModalsClosed& operator=(const ModalsClosed&) = delete;

    // Before the next press: nothing opened, and no window given its time.
    void Next() {
        opened.clear();
        refused_ = nullptr;
        backend_.max_idle_ms = 0;
    }

    // The first window opened since the last press.
    std::string opened;

  private:
    HeadlessBackend& backend_;
    const int64_t patience_;
    const Form* refused_ = nullptr;
};

// Takes the focus from every control of the window.
void Unfocus(Screen& screen, Form& form) {
    screen.SetFocus(nullptr);
    form.SetActiveControl(nullptr);
    screen.ProcessMessages();
}

// Gives the focus back to `focused` (none: to no control), where something moved it.
void FocusBack(Screen& screen, Form& form, Control* focused) {
    if (form.ActiveControl() == focused) return;
    if (!focused)
        form.SetActiveControl(nullptr);
    else if (!focused->Freed() && focused->CanFocus())
        focused->SetFocus();
    screen.ProcessMessages();
}

// Whether the last key given to a focused field changed its text (Delete, Ctrl+X, Ctrl+V): typing,
// whose effects (a list filtered, a sum worked out) are the field's input, not a view.
bool g_typed = false;

// Presses `c` on the window as a player does and waits for what follows; the focus a press
// moved (a row's colour in a list that lost it) and the window's activation are given back.
void PressAndSettle(Screen& screen, Form& form, const Candidate& c) {
    if (c.unfocused) Unfocus(screen, form);
    Control* focused = form.ActiveControl();
    auto* field = dynamic_cast<Edit*>(c.focus);
    const std::string text = field ? field->Text() : std::string();
    g_typed = false;
    c.press();
    screen.ProcessMessages();
    if (screen.ActiveForm() != &form && form.Visible()) screen.Activate(&form);
    g_typed = field && !field->Freed() && field->Text() != text;
    FocusBack(screen, form, focused);
}

// Whether a key given to a control clicked a control of the window since it was last cleared:
// Space or Enter on a button, Enter in a field clicking the window's default button. That key
// shows what the click shows, which is judged as the click (and a mouse's click leaves a button
// lit where a key does not, so their pictures differ).
bool g_clicked = false;

// From now on, in the process at hand, every click of a control of the window is noted.
void NoteClicks(Form& form) {
    ForEachControl(form, [](Control& c) {
        if (c.on_click)
            c.on_click = [click = c.on_click] {
                g_clicked = true;
                click();
            };
    });
}

// Puts the focus on the control a key is given to and gives it back, so that the window is
// judged as the focus's coming and going leaves it.
void FocusComeAndGo(Screen& screen, Form& form, const Candidate& c) {
    if (!c.focus || !c.focus->CanFocus()) return;
    Control* focused = form.ActiveControl();
    c.focus->SetFocus();
    screen.ProcessMessages();
    FocusBack(screen, form, focused);
}

// A window the press showed that was not on show before it.
const Form* NewWindow(Screen& screen, const std::set<const Form*>& shown) {
    for (const Form* f : screen.Forms())
        if (f->Visible() && !f->Freed() && !shown.count(f)) return f;
    return nullptr;
}

std::set<const Form*> ShownWindows(Screen& screen) {
    std::set<const Form*> shown;
    for (const Form* f : screen.Forms())
        if (f->Visible()) shown.insert(f);
    return shown;
}

// What the window showed before the presses.
struct Before {
    std::vector<std::uint32_t> picture;
    std::vector<std::uint32_t> unfocused;  // with no control holding the focus
    std::string layout;
    std::size_t state = 0;
};

std::pair<std::string, bool> Forked(unsigned seconds, const std::function<void(int fd)>& work,
                                    bool* timed_out = nullptr);
void WriteAll(int fd, const std::string& text);

// The layout the window shows after the key of a focused-key candidate is given to it with no
// control focused (in a process of its own); empty where the window closed or the press failed.
std::string LayoutOfWindowKey(Screen& screen, Form& form, const Candidate& c) {
    if (!c.window_press) return {};
    return Forked(kPressSeconds, [&](int fd) {
               Unfocus(screen, form);
               ModalsClosed modals(screen, form);
               c.window_press();
               screen.ProcessMessages();
               if (form.Visible() && !form.Freed()) WriteAll(fd, ShownLayout(form));
           }).first;
}

PressResult Judge(Screen& screen, Form& form, const Candidate& c, const Before& before,
                  const std::vector<std::uint32_t>& opening,
                  const std::function<std::size_t()>& fingerprint) {
    PressResult r{c.row, PressResult::kNothing, {}, c.forced};
    r.by_layout = c.by_layout;
    // A press may close the window and free it, with the control it pressed: they stay until
    // the press is judged.
    const Screen::InUse hold(&form);
    std::vector<std::uint32_t> focus_left;
    // A key the window hears whichever control holds the focus shows, given to a control, what
    // it shows given to the window: the window's row stands for both.
    const std::string window_key = c.focus ? LayoutOfWindowKey(screen, form, c) : std::string();
    if (c.focus) {
        FocusComeAndGo(screen, form, c);
        focus_left = WindowPicture(screen, form);
        NoteClicks(form);
        g_clicked = false;
    }
    const std::set<const Form*> shown = ShownWindows(screen);
    ModalsClosed modals(screen, form);
    try {
        PressAndSettle(screen, form, c);
    } catch (const std::exception& e) {
        r.what = PressResult::kFailed;
        r.opened = e.what();
        return r;
    }
    if (!modals.opened.empty()) {
        r.what = PressResult::kOpens;
        r.opened = modals.opened;
        return r;
    }
    if (const Form* f = NewWindow(screen, shown)) {
        r.what = PressResult::kOpens;
        r.opened = KindRow(*f);
        return r;
    }
    if (!form.Visible() || form.Freed()) {
        r.what = PressResult::kCloses;
        return r;
    }
    if (c.by_layout) {
        r.layout = ShownLayout(form);
        if (r.layout == before.layout) return r;
        r.what = fingerprint() != before.state ? PressResult::kAction : PressResult::kView;
        r.shows = std::hash<std::string>{}(r.layout);
        return r;
    }
    const std::vector<std::uint32_t> after = WindowPicture(screen, form);
    const std::vector<std::uint32_t>& was =
        c.focus ? focus_left : c.unfocused ? before.unfocused : before.picture;
    if (Masked(after, form, c.own) == Masked(was, form, c.own) ||
        (c.focus && (g_clicked || g_typed)))
        return r;
    r.what = fingerprint() != before.state ? PressResult::kAction : PressResult::kView;
    if (!window_key.empty() && window_key != before.layout && window_key == ShownLayout(form)) {
        r.what = PressResult::kAlike;
        r.opened = c.window_row;
        return r;
    }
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

// Runs `work` in a process of its own, `seconds` at most, handing it the write end of a pipe;
// returns what it wrote and whether it ended by itself with 0.
std::pair<std::string, bool> Forked(unsigned seconds, const std::function<void(int fd)>& work,
                                    bool* timed_out) {
    int ends[2];
    if (pipe(ends) != 0) return {"", false};
    std::fflush(nullptr);
    const pid_t child = fork();
    if (child == 0) {
        close(ends[0]);
        alarm(seconds);
        work(ends[1]);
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
    if (timed_out) *timed_out = WIFSIGNALED(status) && WTERMSIG(status) == SIGALRM;
    return {text, child > 0 && WIFEXITED(status) && WEXITSTATUS(status) == 0};
}

// Judges one press in a process of its own, so that whatever it does is undone.
PressResult JudgeInChild(Screen& screen, Form& form, const Candidate& c, const Before& before,
                         const std::vector<std::uint32_t>& opening,
                         const std::function<std::size_t()>& fingerprint) {
    bool timed_out = false;
    const auto [text, ended] = Forked(
        kPressSeconds,
        [&](int fd) {
            PressResult r = Judge(screen, form, c, before, opening, fingerprint);
            std::replace(r.layout.begin(), r.layout.end(), '\n', '\t');
            std::ostringstream out;
            out << r.what << " " << r.back << " " << r.shows << "\n" << r.layout << "\n" << r.opened;
            WriteAll(fd, out.str());
        },
        &timed_out);
    PressResult r{c.row, PressResult::kFailed, {}, c.forced};
    r.by_layout = c.by_layout;
    if (!ended || text.empty()) {
        r.opened = timed_out ? "não voltou" : "caiu";
        return r;
    }
    std::istringstream in(text);
    int what = 0;
    in >> what >> r.back >> r.shows;
    r.what = static_cast<PressResult::What>(what);
    in.ignore(1);
    std::getline(in, r.layout);
    std::replace(r.layout.begin(), r.layout.end(), '\t', '\n');
    std::getline(in, r.opened, '\0');
    return r;
}

// What the members of a group pressed in turn showed, by member.
struct Swept {
    std::map<std::size_t, std::string> shows;
    // The turns ended by themselves: the members after the last pressed are left because it
    // closed the window, fell over or left another window open; not, one of them fell over.
    bool ended = false;
};

// Presses the members of a group from `from` on in turn, in a process of its own, and says for
// each pressed what it showed: "abre KIND", "fecha" (after which the others are not pressed),
// "falhou", and else the window's layout (kAlike) or whether its picture changed ("muda" or "",
// kAnswers). Members left unpressed (after a close, or past the time) have no entry.
Swept Sweep(Screen& screen, Form& form, const std::vector<const Candidate*>& members,
            std::size_t from) {
    const bool by_picture = members[from]->sweep == Candidate::kAnswers;
    const auto [text, ended] = Forked(kSweepSeconds, [&](int fd) {
        const Screen::InUse hold(&form);
        if (!by_picture) screen.SetPainting(false);
        ModalsClosed modals(screen, form);
        if (members[from]->unfocused) Unfocus(screen, form);
        std::size_t picture = 0;
        const Control* focus = nullptr;
        if (std::any_of(members.begin() + static_cast<std::ptrdiff_t>(from), members.end(),
                        [](const Candidate* m) { return m->focus; }))
            NoteClicks(form);
        if (by_picture) {
            FocusComeAndGo(screen, form, *members[from]);
            focus = members[from]->focus;
            picture = Hash(WindowPicture(screen, form));
        }
        for (std::size_t i = from; i < members.size(); ++i) {
            // Keys to another control: judged from the window as its focus's coming and going
            // leaves it.
            if (by_picture && members[i]->focus != focus) {
                FocusComeAndGo(screen, form, *members[i]);
                focus = members[i]->focus;
                picture = Hash(WindowPicture(screen, form));
            }
            const std::set<const Form*> shown = ShownWindows(screen);
            modals.Next();
            std::string shows;
            bool stop = false;
            g_clicked = false;
            try {
                PressAndSettle(screen, form, *members[i]);
                const Form* opened = NewWindow(screen, shown);
                if (!modals.opened.empty() || opened)
                    shows = "abre " + (opened ? KindRow(*opened) : modals.opened);
                else if ((stop = !form.Visible() || form.Freed()))
                    shows = "fecha";
                else if (!by_picture)
                    shows = std::to_string(std::hash<std::string>{}(ShownLayout(form)));
                else if (const std::size_t now = Hash(WindowPicture(screen, form));
                         now != picture)
                    shows = members[i]->focus && (g_clicked || g_typed) ? "" : "muda",
                    picture = now;
            } catch (const std::exception&) {
                shows = "falhou";
                stop = true;
            }
            WriteAll(fd, std::to_string(i) + "\t" + shows + "\n");
            // A window that opened and stays shown would take the next presses.
            if (stop || NewWindow(screen, shown)) break;
        }
    });
    Swept swept;
    swept.ended = ended;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) {
        const std::size_t tab = line.find('\t');
        if (tab != std::string::npos)
            swept.shows[std::stoul(line.substr(0, tab))] = line.substr(tab + 1);
    }
    return swept;
}

// Which members of a group are judged alone, and for the others the member they are alike to.
// Members are pressed in turn (Sweep); a member the turns did not reach is judged alone. A key
// whose turn opened or closed a window is judged by its turn, as alone it does the same
// (`decided`: "abre KIND" or "fecha", empty for the others).
std::vector<std::optional<std::size_t>> Representatives(
    Screen& screen, Form& form, const std::vector<const Candidate*>& members,
    std::vector<std::string>& decided) {
    decided.assign(members.size(), {});
    std::vector<std::optional<std::size_t>> like(members.size());
    std::vector<bool> alone(members.size(), false);
    std::map<std::string, std::size_t> first;  // a layout and the first member showing it
    const bool answers = members[0]->sweep == Candidate::kAnswers;
    for (std::size_t from = 0; from < members.size();) {
        const Swept swept = Sweep(screen, form, members, from);
        const std::map<std::size_t, std::string>& shows = swept.shows;
        std::size_t next = from;
        for (; next < members.size() && shows.count(next); ++next) {
            const std::string& s = shows.at(next);
            if (answers) {
                if (s.starts_with("abre ") || s == "fecha")
                    decided[next] = s;
                else
                    alone[next] = !s.empty();
            } else if (const auto [it, fresh] = first.emplace(s, next); fresh) {
                alone[next] = true;
            } else {
                like[next] = it->second;
            }
        }
        // The member the turns fell over or hung on (or never reached) is judged alone.
        if (next < members.size() && (!swept.ended || next == from)) alone[next++] = true;
        from = next;
    }
    for (std::size_t i = 0; i < members.size(); ++i)
        if (alone[i] || !decided[i].empty()) like[i] = std::nullopt;
        else if (answers) like[i] = members.size();  // did nothing
    return like;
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

std::string ShownLayout(Form& form) {
    std::string layout = "tipo " + form.ShownKind() + "\n";
    ForEachControl(form, [&layout](Control& c) {
        if (c.Name().empty() || !c.Showing()) return;
        layout += c.Name();
        if (auto* grid = dynamic_cast<TGrCustomGridControl*>(&c)) {
            for (int i = 0; i < grid->Columns().Count(); ++i)
                if (const TGrCustomColumn& column = grid->Columns().GetItem(i); column.Visible())
                    layout += "|" + column.Name();
        } else if (auto* list = dynamic_cast<ListView*>(&c)) {
            for (const ListColumn& column : list->Columns())
                if (column.width > 0) layout += "|" + column.caption;
        }
        layout += "\n";
    });
    return layout;
}

std::string KindRow(const Form& form) {
    const std::string kind = form.ShownKind();
    return kind.empty() ? form.Name() : form.Name() + ": " + kind;
}

std::vector<PressResult> PressEveryControl(Screen& screen, Form& form,
                                           const std::vector<std::uint32_t>& opening,
                                           const WalkRules& rules) {
    std::vector<PressResult> results;
    // What the window's opening left queued for the next wait (closing a window it opened)
    // would answer the windows the presses open before they are seen.
    auto& backend = dynamic_cast<HeadlessBackend&>(screen.backend());
    for (InputEvent ignored; backend.HasSteps();) backend.WaitEvent(ignored, 1);
    // The zones are found by moving the mouse over their controls: before the picture.
    const std::vector<Candidate> candidates = Candidates(form, rules);
    Before before;
    if (std::any_of(candidates.begin(), candidates.end(),
                    [](const Candidate& c) { return c.unfocused; })) {
        Control* focused = screen.Focused();
        Unfocus(screen, form);
        before.unfocused = WindowPicture(screen, form);
        screen.SetFocus(focused);
        screen.ProcessMessages();
    }
    before.picture = WindowPicture(screen, form);
    before.layout = ShownLayout(form);
    bool fingerprinted = false;
    const auto judge = [&](const Candidate& c) {
        if (!fingerprinted) {
            before.state = rules.fingerprint();
            fingerprinted = true;
        }
        return JudgeInChild(screen, form, c, before, opening, rules.fingerprint);
    };
    std::map<std::string, std::vector<const Candidate*>> groups;
    std::vector<std::string> group_order;
    for (const Candidate& c : candidates) {
        if (rules.known(c.row)) continue;
        if (c.group.empty()) continue;
        if (!groups.count(c.group)) group_order.push_back(c.group);
        groups[c.group].push_back(&c);
    }
    // Each group's members pressed in turn, to find those that show something of their own.
    std::map<const Candidate*, std::optional<std::size_t>> like;
    std::map<const Candidate*, std::string> decided;
    for (const std::string& group : group_order) {
        const std::vector<const Candidate*>& members = groups[group];
        std::vector<std::string> by_turn;
        const std::vector<std::optional<std::size_t>> alike =
            Representatives(screen, form, members, by_turn);
        for (std::size_t i = 0; i < members.size(); ++i) {
            like[members[i]] = alike[i];
            if (!by_turn[i].empty()) decided[members[i]] = by_turn[i];
        }
    }
    for (const Candidate& c : candidates) {
        if (rules.known(c.row)) {
            results.push_back({c.row, PressResult::kSkipped, {}, c.forced});
            continue;
        }
        if (const auto it = like.find(&c); it != like.end() && it->second) {
            const std::vector<const Candidate*>& members = groups[c.group];
            PressResult r{c.row, PressResult::kNothing, {}, c.forced};
            r.by_layout = c.by_layout;
            if (*it->second < members.size()) {
                r.what = PressResult::kAlike;
                r.opened = members[*it->second]->row;
            }
            results.push_back(r);
            continue;
        }
        if (const auto it = decided.find(&c); it != decided.end()) {
            PressResult r{c.row, PressResult::kCloses, {}, c.forced};
            if (it->second != "fecha") r.what = PressResult::kOpens, r.opened = it->second.substr(5);
            results.push_back(r);
            continue;
        }
        results.push_back(judge(c));
    }
    return results;
}

}  // namespace kv
