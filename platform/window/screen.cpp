/*
 * Runs the window system over a Backend through one current Screen, reached through a static
 * pointer that the constructor sets. The Screen waits for input and routes mouse, key and text
 * events to forms and controls. It also fires timers from an ordered schedule, shows hover hints,
 * runs drag and drop, and paints dirty rectangles through a ScreenPainter before presenting them.
 * forms_ is the z-order, with the topmost form last. Controls are never freed under a running
 * handler: DeferDelete queues them, InUse pushes holds on a stack, and DeletePending frees only
 * controls nobody holds. RunHandler catches and reports handler exceptions, except those raised by
 * the backend, which propagate.
 */
#include "platform/window/screen.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <stdexcept>

#include "platform/base/utf8.h"
#include "platform/gfx/drawn_text.h"
#include "platform/gfx/picture.h"
#include "platform/window/message_box.h"
#include "platform/window/screen_painter.h"
#include "platform/window/timer.h"

namespace kv {
namespace {

// Two presses count as a double click when they fall within 500 ms and 4 pixels on each axis. A
// shown hint stays up for 2500 ms.
constexpr int kDoubleClickMs = 500;
constexpr int kDoubleClickSlop = 4;
constexpr int kHintHideMs = 2500;

// True when c is the ancestor itself or lies below it. A null c gives false.
bool IsInside(const Control& ancestor, const Control* c) {
    for (; c; c = c->Parent())
        if (c == &ancestor) return true;
    return false;
}

// c must not be null.
const Control* RootOf(const Control* c) {
    while (c->Parent()) c = c->Parent();
    return c;
}

// The hint's short text: what comes before a '|'.
std::string ShortHint(const std::string& hint) { return hint.substr(0, hint.find('|')); }

}  // namespace

Screen* Screen::current_ = nullptr;

// Marks the whole screen dirty so that the first Paint fills it. Invalidate keeps this only while
// painting is on.
Screen::Screen(Backend& backend) : backend_(backend), size_(backend.ScreenSize()) {
    current_ = this;
    painter_ = std::make_unique<ScreenPainter>(size_.cx, size_.cy);
    Invalidate({0, 0, size_.cx, size_.cy});
}

// Queued deletions are dropped without being freed. Owned forms are freed newest first, each moved
// out of the vector before its destructor runs, because destruction unregisters the form from the
// Screen.
Screen::~Screen() {
    terminated_ = true;
    pending_delete_.clear();
    // Forms unregister themselves as they go.
    while (!owned_forms_.empty()) {
        std::unique_ptr<Form> form = std::move(owned_forms_.back());
        owned_forms_.pop_back();
        form.reset();
    }
    current_ = nullptr;
}

Screen& Screen::Get() {
    if (!current_) throw std::logic_error("no Screen exists");
    return *current_;
}

// forms_ runs bottom to top, so the scan starts at the end.
Form* Screen::TopForm() const {
    for (auto it = forms_.rbegin(); it != forms_.rend(); ++it)
        if (TakesInput(**it)) return *it;
    return nullptr;
}

// A form that is freed and only waiting for deletion is never found.
Form* Screen::FindForm(std::string_view name) const {
    for (Form* f : forms_)
        if (f->Name() == name && !f->Freed()) return f;
    return nullptr;
}

// A form with a nonzero input_blocked_ count gets no input, and neither does a hidden or freed
// one.
bool Screen::TakesInput(const Form& form) const {
    return form.Visible() && !form.Freed() && form.input_blocked_ == 0;
}

Form* Screen::InputForm() const {
    if (active_form_ && TakesInput(*active_form_)) return active_form_;
    return TopForm();
}

// --- event loop

void Screen::Run(Form& main_form) {
    // Events are handled until Terminate sets terminated_, and then whatever is still queued for
    // deletion is freed.
    main_form_ = &main_form;
    terminated_ = false;
    main_form.Show();
    while (!terminated_) HandleMessage(true);
    DeletePending();
}

// Handles what is already queued without waiting, using a timeout of 0, and paints once at the
// end.
void Screen::ProcessMessages() {
    // Bounded so that input a handler keeps generating cannot hang the caller.
    for (int turn = 0; turn < 100000; ++turn) {
        DeletePending();
        FireDueTimers();
        CheckHint();
        InputEvent event;
        if (!WaitEvent(event, 0)) break;
        HandleInput(event);
    }
    FireDueTimers();
    DeletePending();
    Paint();
}

// backend_failed_ marks an exception as the backend's own, so RunHandler rethrows it instead of
// reporting it as a handler error.
bool Screen::WaitEvent(InputEvent& event, int timeout_ms) {
    backend_failed_ = false;
    try {
        return backend_.WaitEvent(event, timeout_ms);
    } catch (...) {
        backend_failed_ = true;
        throw;
    }
}

// The wait lasts until the next timer or hint deadline. For example, a deadline 30 ms away waits
// 30 ms, a past deadline waits 0, and no deadline gives -1, which waits for input alone. on_idle
// runs only when the loop is about to block.
void Screen::HandleMessage(bool wait) {
    DeletePending();
    // A timer that fired may have ended the caller's loop: let it look before waiting.
    if (FireDueTimers() > 0) wait = false;
    CheckHint();
    Paint();
    int timeout = 0;
    if (wait) {
        const int64_t due = NextDue();
        timeout = due < 0 ? -1 : static_cast<int>(std::clamp<int64_t>(due - Now(), 0, 1 << 30));
        if (on_idle) on_idle();
    }
    InputEvent event;
    if (WaitEvent(event, timeout)) HandleInput(event);
}

// Due entries are copied out first, because the handlers reschedule timers and so change
// schedule_. Each timer is then found again by serial.
int Screen::FireDueTimers() {
    const int64_t now = Now();
    // Only the front of the schedule can be due. Those not armed just now (no handler yet,
    // running, their window being freed) wait for the next step, as a handler that arms one
    // must not have it fire in the same step.
    std::vector<std::pair<int64_t, uint64_t>> due;
    for (auto at = schedule_.begin(); at != schedule_.end() && at->first <= now; ++at)
        if (auto it = timers_.find(at->second); it != timers_.end() && it->second->Armed())
            due.push_back(*at);
    int fired = 0;
    for (auto& [when, serial] : due) {
        auto it = timers_.find(serial);
        if (it == timers_.end()) continue;  // destroyed by an earlier handler
        Timer* timer = it->second;
        // Skips a timer that an earlier handler disarmed or moved later.
        if (!timer->Armed() || timer->Due() > now) continue;
        // A timer with an owner holds its owner's window; one without may live inside anything,
        // so nothing at all is destroyed while it runs.
        std::optional<std::string> failure;
        {
            InUse use(timer->Owner());
            std::optional<Busy> unowned;
            if (!timer->Owner()) unowned.emplace(*this);
            ++fired;
            failure = RunHandler([&] { timer->Fire(now); });
        }
        // The error is reported outside the block, after the holds have been released.
        if (failure) ReportHandlerError(*failure);
    }
    return fired;
}

// Only the first armed entry of the ordered schedule matters. A shown hint is due to hide at
// hover_since_ + hint_pause_ms + 2500, and a pending hint is due to appear at hover_since_ +
// hint_pause_ms. The result is -1 when nothing is due.
int64_t Screen::NextDue() const {
    int64_t next = -1;
    auto consider = [&](int64_t t) {
        if (next < 0 || t < next) next = t;
    };
    for (const auto& [when, serial] : schedule_) {
        auto it = timers_.find(serial);
        if (it != timers_.end() && it->second->Armed()) {
            consider(when);
            break;
        }
    }
    if (hint_showing_) consider(hover_since_ + hint_pause_ms + kHintHideMs);
    else if (hovered_ && !hint_done_) consider(hover_since_ + hint_pause_ms);
    return next;
}

// Returns the exception's message, or "?" when the exception is not a std::exception, and nullopt
// when the handler succeeds. An error that came through WaitEvent is rethrown, so a failing
// backend stops the loop.
std::optional<std::string> Screen::RunHandler(const std::function<void()>& handler) {
    try {
        backend_failed_ = false;
        handler();
    } catch (const std::exception& e) {
        if (backend_failed_) throw;
        return std::string(e.what());
    } catch (...) {
        if (backend_failed_) throw;
        return std::string("?");
    }
    return std::nullopt;
}

void Screen::HandleInput(const InputEvent& event) {
    if (const std::optional<std::string> failure = RunHandler([&] { RouteInput(event); })) {
        // The press that failed must not leave the mouse captured by a control.
        ReleaseMouse();
        UpdateCursor();
        ReportHandlerError(*failure);
    }
}

// Every error is written to stderr with the screen title. The flag is cleared by Done's destructor
// even if MessageDlg throws.
void Screen::ReportHandlerError(const std::string& what) {
    std::fprintf(stderr, "%s: erro numa ação da janela: %s\n", title.c_str(), what.c_str());
    std::fflush(stderr);
    // A timer that keeps failing while the message is up is only logged, not stacked.
    if (reporting_error_) return;
    reporting_error_ = true;
    struct Done {
        bool& flag;
        ~Done() { flag = false; }
    } done{reporting_error_};
    MessageDlg(kHandlerErrorMessage, mtError, mbOK);
}

// Text is dropped while swallow_text_ is set, which happens after a short cut or an Alt key.
// Otherwise each UTF-32 character becomes a KeyPress. The cursor is refreshed after every event.
void Screen::RouteInput(const InputEvent& event) {
    switch (event.kind) {
        case InputEvent::MouseDown:
        case InputEvent::MouseUp:
        case InputEvent::MouseMove:
        case InputEvent::MouseWheel:
            MouseInput(event);
            break;
        case InputEvent::KeyDown:
        case InputEvent::KeyUp:
            KeyInput(event);
            break;
        case InputEvent::Text:
            if (swallow_text_) break;
            for (char32_t ch : ToUtf32(event.text)) CharInput(ch);
            break;
        case InputEvent::Quit:
            Terminate();
            break;
        case InputEvent::Deactivate:
            ApplicationDeactivated();
            break;
    }
    UpdateCursor();
}

void Screen::ApplicationDeactivated() {
    HideHint();
    // A copy: a window may hide or free others while it answers.
    const std::vector<Form*> forms = forms_;
    for (Form* form : forms) {
        // Skips forms that earlier handlers removed or freed.
        if (std::find(forms_.begin(), forms_.end(), form) == forms_.end() || form->Freed()) continue;
        InUse hold(form);
        form->ApplicationDeactivated();
    }
}

// --- mouse

Control* Screen::ControlAt(Point p) const {
    // Forms are tested top first, and children last to first, which is topmost first. local is
    // always relative to c's own rectangle. For example, a form at (100, 50) sees point (130, 90)
    // as (30, 40), and with a client area starting at (4, 24) and no scroll a child is looked up
    // at (26, 16). A point outside the client area, such as a border or caption, hits c itself.
    for (auto it = forms_.rbegin(); it != forms_.rend(); ++it) {
        Form* form = *it;
        if (!form->Visible() || form->Freed() || !form->BoundsRect().contains(p)) continue;
        Control* c = form;
        Point local{p.x - form->Left(), p.y - form->Top()};  // in c's own rectangle
        for (;;) {
            const Rect client = c->ClientArea();
            if (!client.contains(local)) return c;
            const Point scroll = c->ScrollOffset();
            const Point in_client{local.x - client.left + scroll.x, local.y - client.top + scroll.y};
            Control* hit = nullptr;
            const auto& kids = c->Children();
            for (auto k = kids.rbegin(); k != kids.rend(); ++k) {
                Control& kid = **k;
                if (kid.Visible() && !kid.Freed() && kid.BoundsRect().contains(in_client)) {
                    hit = &kid;
                    break;
                }
            }
            if (!hit) return c;
            local = {in_client.x - hit->Left(), in_client.y - hit->Top()};
            c = hit;
        }
    }
    return nullptr;
}

void Screen::DispatchMouse(Control& target, ControlEvent::Kind kind, const InputEvent& event,
                           ShiftState shift) {
    // Coordinates come from mouse_, converted into the target's client space.
    const Point p = target.ScreenToClient(mouse_);
    ControlEvent e{kind};
    e.button = event.button;
    e.shift = shift;
    e.x = p.x;
    e.y = p.y;
    e.wheel = event.wheel;
    target.Dispatch(e);
}

// The order is: a pending or active drag, then a window being moved, then a caption grab, and only
// then normal dispatch.
void Screen::MouseInput(const InputEvent& event) {
    mouse_ = {event.x, event.y};
    // Any button other than left or right counts as middle.
    const ShiftState button_bit =
        event.button == mbLeft ? ssLeft : event.button == mbRight ? ssRight : ssMiddle;
    // A press ends the hint for this hover until the hover changes.
    if (event.kind == InputEvent::MouseDown) {
        HideHint();
        hint_done_ = true;
    }

    Control* under = ControlAt(mouse_);
    // A control on a form that takes no input, for example one behind a blocking form, is treated
    // as empty space.
    if (under && !TakesInput(*under->ParentForm())) under = nullptr;
    // A handler may open a modal window in which other windows are freed: the one under the
    // mouse is still looked at afterwards.
    InUse hold_under(under);

    // A drag set up without immediate starts once the pointer moves the threshold on either axis.
    // A release before it starts clears drag_ and falls through to a normal release and click.
    if (drag_.source) {
        if (event.kind == InputEvent::MouseMove) {
            if (!drag_.active && (std::abs(mouse_.x - drag_.start.x) >= drag_.threshold ||
                                  std::abs(mouse_.y - drag_.start.y) >= drag_.threshold)) {
                BeginDrag(*drag_.source, true, 0);
            }
            if (drag_.active) {
                DragMove(mouse_);
                return;
            }
        } else if (event.kind == InputEvent::MouseUp) {
            buttons_ &= ~button_bit;
            if (drag_.active) {
                EndDrag(mouse_, true);
                UpdateHover(under);
                return;
            }
            drag_ = {};
        }
    }

    // The form follows the pointer at the offset it was grabbed at. The release clears every
    // button bit.
    if (moving_form_) {
        if (event.kind == InputEvent::MouseMove) {
            moving_form_->SetBounds(mouse_.x - move_grab_.x, mouse_.y - move_grab_.y,
                                    moving_form_->Width(), moving_form_->Height());
        } else if (event.kind == InputEvent::MouseUp) {
            moving_form_ = nullptr;
            buttons_ = 0;
        }
        return;
    }
    if (event.kind == InputEvent::MouseDown && event.button == mbLeft && !capture_) {
        auto* form = dynamic_cast<Form*>(under);
        if (form && form->HitCaption(form->ScreenToClient(mouse_))) {
            if (form != active_form_) Activate(form);
            // Dragging the caption moves the window, as the desktop does.
            moving_form_ = form;
            move_grab_ = {mouse_.x - form->Left(), mouse_.y - form->Top()};
            return;
        }
    }

    // While a control holds the capture, it receives every mouse event until all buttons are up.
    Control* target = capture_ ? capture_ : under;
    InUse hold_target(target);
    // Modifier keys come from the event, and button bits from the buttons held now.
    ShiftState shift = (event.shift & (ssShift | ssAlt | ssCtrl)) | buttons_;
    switch (event.kind) {
        case InputEvent::MouseMove:
            if (!capture_) UpdateHover(under);
            if (target) DispatchMouse(*target, ControlEvent::MouseMove, event, shift);
            // The control may have changed its hint for the new place under the pointer: the
            // old text goes and the new one comes after its own pause.
            if (!capture_ && hovered_ && HoveredHintText() != hover_hint_text_) CancelHint();
            break;
        case InputEvent::MouseWheel: {
            // The wheel scrolls what lies under the pointer (up its parents); when nothing there
            // takes it, the focused control and its parents have it.
            auto wheel = [&](Control* from) {
                for (Control* c = from; c; c = c->Parent()) {
                    ControlEvent e{ControlEvent::MouseWheel};
                    const Point p = c->ScreenToClient(mouse_);
                    e.shift = shift;
                    e.wheel = event.wheel;
                    e.x = p.x;
                    e.y = p.y;
                    c->Dispatch(e);
                    if (e.handled) return true;
                }
                return false;
            };
            // The focused chain is tried only when the pointer's chain took no wheel event and
            // differs from it.
            if (!wheel(under) && focused_ && focused_ != under) wheel(focused_);
            break;
        }
        case InputEvent::MouseDown: {
            // A press that hits no input-taking control cancels a modal top form set to close on
            // outside clicks, which is how a MenuWindow closes.
            if (!target) {
                Form* top = TopForm();
                if (top && top->Modal() && top->close_on_outside_click)
                    top->SetModalResult(mrCancel);
                break;
            }
            Form* form = target->ParentForm();
            if (form && form != active_form_) Activate(form);
            // Focus goes to the nearest windowed ancestor, and only if it is a tab stop that can
            // take focus.
            Control* windowed = target;
            while (windowed && !windowed->Windowed()) windowed = windowed->Parent();
            if (windowed && windowed->tab_stop && windowed->CanFocus()) SetFocus(windowed);
            const int64_t now = Now();
            const bool twice = target == last_press_target_ && event.button == last_press_button_ &&
                               now - last_press_time_ <= kDoubleClickMs &&
                               std::abs(mouse_.x - last_press_point_.x) <= kDoubleClickSlop &&
                               std::abs(mouse_.y - last_press_point_.y) <= kDoubleClickSlop &&
                               target->double_clicks_;
            // After a double click the remembered press is cleared, so a third press starts a new
            // pair.
            if (twice) {
                shift |= ssDouble;
                last_press_target_ = nullptr;
            } else {
                last_press_target_ = target;
                last_press_time_ = now;
                last_press_point_ = mouse_;
                last_press_button_ = event.button;
            }
            buttons_ |= button_bit;
            shift |= button_bit;
            capture_ = target;
            // Only a single left press can become a click.
            pressed_ = event.button == mbLeft && !twice ? target : nullptr;
            DispatchMouse(*target, ControlEvent::MouseDown, event, shift);
            if (twice && event.button == mbLeft) {
                ControlEvent e{ControlEvent::DblClick};
                target->Dispatch(e);
            }
            break;
        }
        case InputEvent::MouseUp: {
            buttons_ &= ~button_bit;
            // The capture lasts until every button is released.
            if (buttons_ == 0) capture_ = nullptr;
            if (!target) break;
            const bool click = event.button == mbLeft && pressed_ == target;
            pressed_ = nullptr;
            DispatchMouse(*target, ControlEvent::MouseUp, event, shift);
            // A click needs the release over the control that was pressed.
            if (click && target->Showing() && under && IsInside(*target, under)) {
                ControlEvent e{ControlEvent::Click};
                target->Dispatch(e);
            }
            // Moves made during the capture did not update the hover, so it is taken again from
            // where the pointer is now.
            if (!capture_) UpdateHover(ControlAt(mouse_));
            break;
        }
        default:
            break;
    }
}

// A new hover restarts the hint pause. MouseLeave goes out before MouseEnter, and Enter is skipped
// if a Leave handler changed hovered_.
void Screen::UpdateHover(Control* under) {
    if (under && !TakesInput(*under->ParentForm())) under = nullptr;
    if (under == hovered_) return;
    Control* old = hovered_;
    hovered_ = under;
    hover_since_ = Now();
    HideHint();
    hint_done_ = false;
    hover_hint_text_ = HoveredHintText();
    if (old) {
        ControlEvent e{ControlEvent::MouseLeave};
        old->Dispatch(e);
    }
    if (under && hovered_ == under) {
        ControlEvent e{ControlEvent::MouseEnter};
        under->Dispatch(e);
    }
}

// --- keyboard

void Screen::KeyInput(const InputEvent& event) {
    // Any key hides the hint. swallow_text_ is reset for each key, so it covers only the text that
    // follows this key.
    HideHint();
    hint_done_ = true;
    swallow_text_ = false;
    if (drag_.active && event.kind == InputEvent::KeyDown && event.key == VK_ESCAPE) {
        EndDrag(mouse_, false);
        return;
    }
    Form* form = InputForm();
    if (!form) return;
    // The focused control receives the key only if it belongs to the form taking input. Otherwise
    // the form receives it.
    Control* target = focused_ && focused_->ParentForm() == form ? focused_ : form;
    int key = event.key;
    const ShiftState shift = event.shift;
    const auto kind = event.kind == InputEvent::KeyDown ? ControlEvent::KeyDown : ControlEvent::KeyUp;

    // Short cuts come before every control, as the desktop's menu keys do.
    if (kind == ControlEvent::KeyDown && form->FireShortCut(key, shift)) {
        swallow_text_ = true;
        return;
    }
    if (kind == ControlEvent::KeyDown) {
        // VK_LEFT through VK_DOWN is the contiguous range of the four arrow keys. The form handles
        // these keys first when the target does not want them.
        const bool dialog_key = key == VK_TAB || key == VK_RETURN || key == VK_ESCAPE ||
                                (key >= VK_LEFT && key <= VK_DOWN);
        if (dialog_key && (target == form || !target->WantsKey(key)) && form->DialogKey(key, shift))
            return;
    }
    // With key_preview on, the form sees the key first through the same variable. Setting the key
    // to 0 stops it before it reaches the target and cancels the steps below.
    if (form->key_preview && target != form) {
        ControlEvent e{kind};
        e.key = &key;
        e.shift = shift;
        form->Dispatch(e);
    }
    if (key != 0) {
        ControlEvent e{kind};
        e.key = &key;
        e.shift = shift;
        target->Dispatch(e);
    }
    if (kind != ControlEvent::KeyDown) return;
    // The check reads event.key, the key as it arrived. The close happens only if no handler
    // zeroed key.
    if (event.key == VK_F4 && (shift & ssAlt)) {
        // The desktop turns Alt+F4 into a close request, unless a handler swallowed the key.
        if (key != 0) form->Close();
        return;
    }
    // Alt with a letter or digit goes to DialogChar in lower case.
    if (key != 0 && (shift & ssAlt) && !(shift & ssCtrl) &&
        ((key >= 'A' && key <= 'Z') || (key >= '0' && key <= '9'))) {
        form->DialogChar(LowerChar(static_cast<char32_t>(key)));
        // Some keyboards also type the letter: it belongs to this key, not to a text box.
        swallow_text_ = true;
        return;
    }
    // Ctrl or Alt combinations type no control character.
    if (shift & (ssAlt | ssCtrl)) return;
    // Keys that type a control character, as the desktop translates them.
    if (event.key == VK_RETURN) CharInput(13);
    if (event.key == VK_ESCAPE) CharInput(27);
    if (event.key == VK_BACK) CharInput(8);
    if (event.key == VK_TAB) CharInput(9);
}

// A preview handler may set ch to 0 to drop it. A printable character the target does not take
// goes to DialogChar.
void Screen::CharInput(char32_t ch) {
    Form* form = InputForm();
    if (!form) return;
    Control* target = focused_ && focused_->ParentForm() == form ? focused_ : form;
    if (form->key_preview && target != form) {
        ControlEvent e{ControlEvent::KeyPress};
        e.ch = &ch;
        form->Dispatch(e);
        if (ch == 0) return;
    }
    ControlEvent e{ControlEvent::KeyPress};
    e.ch = &ch;
    target->Dispatch(e);
    if (ch != 0 && ch >= 32 && !target->WantsChars()) form->DialogChar(ch);
}

// The new control is stored as its form's active_control_ so Activate can bring the focus back.
// Exit goes out before Enter, and Enter is skipped if an Exit handler moved the focus. Ancestors
// hear DescendantFocused from the nearest outward.
void Screen::SetFocus(Control* control) {
    if (control == focused_) return;
    Control* old = focused_;
    focused_ = control;
    if (control)
        if (Form* form = control->ParentForm()) form->active_control_ = control;
    if (old) {
        ControlEvent e{ControlEvent::Exit};
        old->Dispatch(e);
    }
    if (control && focused_ == control) {
        for (Control* p = control->Parent(); p; p = p->Parent()) p->DescendantFocused(*control);
        ControlEvent e{ControlEvent::Enter};
        control->Dispatch(e);
    }
}

// --- forms

void Screen::Register(Form& form) { forms_.push_back(&form); }

// The form is also removed from every list recorded in modal_blocked_.
void Screen::Unregister(Form& form) {
    Forget(form);
    std::erase(forms_, &form);
    for (std::vector<Form*>* blocked : modal_blocked_) std::erase(*blocked, &form);
    if (main_form_ == &form) main_form_ = nullptr;
    if (active_form_ == &form) active_form_ = nullptr;
}

// Serials only increase within a screen, so no two of this screen's timers share one.
void Screen::Register(Timer& timer) {
    timer.serial_ = next_timer_serial_++;
    timers_[timer.serial_] = &timer;
}

bool Screen::Holds(const Timer& timer) const {
    auto it = timers_.find(timer.serial_);
    return it != timers_.end() && it->second == &timer;
}

void Screen::Unregister(Timer& timer) {
    // A timer that outlived the screen it was made under may share its serial with one of this
    // screen's: that one stays.
    if (!Holds(timer)) return;
    if (timer.scheduled_) schedule_.erase({timer.scheduled_due_, timer.serial_});
    timer.scheduled_ = false;
    timers_.erase(timer.serial_);
}

// The old entry is removed by its stored key scheduled_due_, because due_ may already hold the new
// time. Only an enabled timer with a positive interval goes back on the schedule.
void Screen::Reschedule(Timer& timer) {
    if (!Holds(timer)) return;
    if (timer.scheduled_) schedule_.erase({timer.scheduled_due_, timer.serial_});
    timer.scheduled_ = timer.enabled_ && timer.interval_ > 0;
    if (!timer.scheduled_) return;
    timer.scheduled_due_ = timer.due_;
    schedule_.emplace(timer.due_, timer.serial_);
}

// A normal form goes just below the first stay-on-top form, and a stay-on-top form goes to the
// very top. For example, [A, B, S] with S stay-on-top gives [B, A, S] when A is brought up.
void Screen::BringToFront(Form& form) {
    std::erase(forms_, &form);
    auto at = forms_.end();
    if (form.form_style != fsStayOnTop) {
        // Stay-on-top forms remain above every normal one.
        at = std::find_if(forms_.begin(), forms_.end(),
                          [](Form* f) { return f->form_style == fsStayOnTop; });
    }
    forms_.insert(at, &form);
    form.Invalidate();
}

// Both forms are held across the handlers. If on_deactivate activates another form, this call
// stops there. Otherwise the focus goes back to the form's remembered control, or SelectNext picks
// the first focusable one.
void Screen::Activate(Form* form) {
    if (form == active_form_) return;
    Form* old = active_form_;
    active_form_ = form;
    InUse hold_old(old), hold_new(form);
    if (old) old->Invalidate();  // the caption bar changes colour
    if (form) form->Invalidate();
    if (old && old->on_deactivate) old->on_deactivate();
    if (!form || active_form_ != form) return;
    Control* want = form->active_control_;
    if (want && want->CanFocus()) {
        SetFocus(want);
    } else {
        SetFocus(nullptr);
        form->SelectNext(true);
    }
    if (form->on_activate) form->on_activate();
}

// Focus, capture and hover that lie inside the form are dropped, and the topmost form that takes
// input becomes active.
void Screen::FormHidden(Form& form) {
    form.Invalidate();
    Invalidate(form.BoundsRect());
    if (focused_ && IsInside(form, focused_)) SetFocus(nullptr);
    if (capture_ && IsInside(form, capture_)) capture_ = nullptr;
    if (hovered_ && IsInside(form, hovered_)) UpdateHover(nullptr);
    if (active_form_ == &form) {
        active_form_ = nullptr;
        Activate(TopForm());
    }
}

// A form leaves the Screen's state at once, while the control itself is freed later, in
// DeletePending.
void Screen::DeferDelete(Control& control) {
    if (auto* form = dynamic_cast<Form*>(&control)) {
        Invalidate(form->BoundsRect());
        FormHidden(*form);
    }
    pending_delete_.push_back(&control);
}

// Clears every pointer the Screen keeps into c or below it, including other forms' active_control_
// and owner_form, and takes c off the deletion queue.
void Screen::Forget(Control& c) {
    if (IsInside(c, focused_)) focused_ = nullptr;
    if (IsInside(c, capture_)) capture_ = nullptr;
    if (IsInside(c, hovered_)) {
        hovered_ = nullptr;
        HideHint();
    }
    if (IsInside(c, pressed_)) pressed_ = nullptr;
    if (IsInside(c, moving_form_)) moving_form_ = nullptr;
    if (IsInside(c, last_press_target_)) last_press_target_ = nullptr;
    if (IsInside(c, drag_.source)) drag_ = {};
    if (IsInside(c, drag_.target)) drag_.target = nullptr, drag_.accepted = false;
    if (active_form_ == &c) active_form_ = nullptr;
    for (Form* f : forms_) {
        if (IsInside(c, f->active_control_) && f != &c) f->active_control_ = nullptr;
        if (f->owner_form == &c) f->owner_form = nullptr;
    }
    std::erase(pending_delete_, &c);
}

// Matching holds are nulled rather than removed, so HeldInUse skips them and each ~InUse still
// pops its own entry.
void Screen::Destroyed(Control& c) {
    Forget(c);
    for (Hold& hold : in_use_)
        if (hold.control == &c) hold.control = nullptr;
}

// A null control pushes nothing. The destructor pops only while the same Screen is current, which
// relies on holds ending in reverse order.
Screen::InUse::InUse(Control* control, bool whole_window) : screen_(Screen::Current()) {
    if (!control) screen_ = nullptr;
    if (screen_) screen_->in_use_.push_back({control, whole_window});
}

Screen::InUse::~InUse() {
    if (screen_ && screen_ == Screen::Current()) screen_->in_use_.pop_back();
}

// A whole-window hold protects every control in the held control's top window. Any other hold
// protects the held control and each of its ancestors, so a parent is not freed under a held
// child.
bool Screen::HeldInUse(const Control& c) const {
    const Control* root = RootOf(&c);
    for (const Hold& hold : in_use_) {
        if (!hold.control) continue;
        if (hold.whole_window ? RootOf(hold.control) == root : IsInside(c, hold.control))
            return true;
    }
    return false;
}

// Each pass frees the newest unheld entry and then searches again, because freeing can change the
// queue. A child is detached from its parent and freed. A root form is freed only if the Screen
// owns it.
void Screen::DeletePending() {
    // A destructor's handler may free more, or even run a loop: one pass at a time.
    if (deleting_ || busy_ > 0) return;
    struct Deleting {
        bool& flag;
        explicit Deleting(bool& f) : flag(f) { flag = true; }
        ~Deleting() { flag = false; }
    } deleting(deleting_);
    for (;;) {
        auto free = std::find_if(pending_delete_.rbegin(), pending_delete_.rend(),
                                 [&](Control* c) { return !HeldInUse(*c); });
        if (free == pending_delete_.rend()) break;
        Control* c = *free;
        pending_delete_.erase(std::next(free).base());
        if (Control* parent = c->Parent()) {
            parent->Detach(*c).reset();
            continue;
        }
        auto it = std::find_if(owned_forms_.begin(), owned_forms_.end(),
                               [&](const auto& f) { return f.get() == c; });
        if (it != owned_forms_.end()) {
            std::unique_ptr<Form> form = std::move(*it);
            owned_forms_.erase(it);
            form.reset();
        }
        // A form the game keeps on the stack stays hidden until it goes out of scope.
    }
}

// --- cursors, hints, drag and drop

void Screen::SetScreenCursor(int cursor) {
    // A value other than crDefault overrides every other cursor.
    screen_cursor_ = cursor;
    UpdateCursor();
}

// Rows are copied at the view's stride into a packed buffer of width pixels per row, which
// UpdateCursor reads with a stride of width * 4.
void Screen::SetCursorImage(int number, const PixelView& view, Point hot_spot) {
    CursorImage image;
    image.width = view.width;
    image.height = view.height;
    image.hot_spot = hot_spot;
    image.pixels.resize(static_cast<size_t>(view.width) * view.height);
    for (int y = 0; y < view.height; ++y) {
        const auto* row = reinterpret_cast<const uint32_t*>(
            reinterpret_cast<const unsigned char*>(view.pixels) + static_cast<size_t>(y) * view.stride);
        std::copy(row, row + view.width, image.pixels.begin() + static_cast<size_t>(y) * view.width);
    }
    cursors_[number] = std::move(image);
}

void Screen::SetCursorImage(int number, const Picture& picture, Point hot_spot) {
    cairo_surface_t* s = picture.surface();
    if (!s) return;
    // The surface is flushed before its pixel data is read directly.
    cairo_surface_flush(s);
    SetCursorImage(number,
                   PixelView{reinterpret_cast<const uint32_t*>(cairo_image_surface_get_data(s)),
                             picture.width(), picture.height(), cairo_image_surface_get_stride(s)},
                   hot_spot);
}

// The priority order is: the screen cursor, then the drag cursor, then the first set cursor up the
// hovered chain, then the arrow. The backend is called only when the result changes, with a
// registered image when there is one.
void Screen::UpdateCursor() {
    int cursor = screen_cursor_;
    if (cursor == crDefault && drag_.active)
        cursor = drag_.accepted ? drag_.source->drag_cursor : crNoDrop;
    for (Control* c = hovered_; cursor == crDefault && c; c = c->Parent()) cursor = c->cursor;
    if (cursor == crDefault) cursor = crArrow;
    if (cursor == shown_cursor_) return;
    shown_cursor_ = cursor;
    auto it = cursors_.find(cursor);
    if (it != cursors_.end()) {
        const CursorImage& image = it->second;
        PixelView view{image.pixels.data(), image.width, image.height, image.width * 4};
        backend_.SetCursor(cursor, &view, image.hot_spot);
    } else {
        backend_.SetCursor(cursor, nullptr, {});
    }
}

void Screen::HideHint() {
    if (!hint_showing_) return;
    hint_showing_ = false;
    Invalidate(HintRect());
}

// The hint hides and its pause starts again for the new text.
void Screen::CancelHint() {
    HideHint();
    hint_done_ = false;
    hover_since_ = Now();
    hover_hint_text_ = HoveredHintText();
}

std::string Screen::HoveredHintText() const {
    for (const Control* c = hovered_; c; c = c->Parent())
        if (!c->hint.empty()) return c->hint;
    return {};
}

// For example, with a pause of 500 ms a hint appears 500 ms after the hover starts and hides at
// 3000 ms. After it hides it stays done until the hover changes or CancelHint runs.
void Screen::CheckHint() {
    const int64_t now = Now();
    if (hint_showing_) {
        if (now >= hover_since_ + hint_pause_ms + kHintHideMs) {
            HideHint();
            hint_done_ = true;
        }
        return;
    }
    if (!hovered_ || hint_done_ || now < hover_since_ + hint_pause_ms) return;
    hint_done_ = true;
    // The hint of the control under the mouse, or of the nearest parent that has one.
    Control* owner = hovered_;
    while (owner && owner->hint.empty()) owner = owner->Parent();
    if (!owner || !owner->show_hint) return;
    HintInfo info;
    info.text = ShortHint(owner->hint);
    info.pos = {mouse_.x, mouse_.y + 20};
    // The owner may refuse the hint or change its text, size and painting.
    if (!owner->PrepareHint(owner->ScreenToClient(mouse_), info)) return;
    if (info.text.empty() && !info.paint) return;
    if (info.size.cx <= 0 || info.size.cy <= 0) info.size = painter_->HintSize(info.text);
    // Kept on the screen: left of the right edge, above the mouse when there is no room below.
    info.pos.x = std::clamp(info.pos.x, 0, std::max(0, size_.cx - info.size.cx));
    // For example, on a screen 600 high with the mouse at y 590 and a hint 20 high, y 610 does not
    // fit, so the hint moves to 590 - 20 - 4 = 566.
    if (info.pos.y + info.size.cy > size_.cy) info.pos.y = mouse_.y - info.size.cy - 4;
    hint_ = std::move(info);
    hint_showing_ = true;
    Invalidate(HintRect());
}

// Without immediate, this only records the source and start point, and MouseInput starts the drag
// after the threshold, which is at least 1. Starting the drag captures the mouse for the source.
void Screen::BeginDrag(Control& source, bool immediate, int threshold) {
    if (drag_.active) return;
    if (drag_.source != &source) {
        drag_ = {};
        drag_.source = &source;
        drag_.start = mouse_;
        drag_.threshold = std::max(threshold, 1);
    }
    if (!immediate) return;
    InUse hold(&source);
    drag_.active = true;
    capture_ = &source;
    last_press_target_ = nullptr;  // the press became a drag, not the first half of a double-click
    if (source.on_start_drag) source.on_start_drag();
    DragMove(mouse_);
}

// The target is recomputed on each move, and accepted stays false unless DragOver agrees.
void Screen::DragMove(Point p) {
    Control* under = ControlAt(p);
    if (under && !TakesInput(*under->ParentForm())) under = nullptr;
    InUse hold(under);
    drag_.target = under;
    drag_.accepted = false;
    if (under && under->EnabledInTree() && drag_.source) {
        const Point local = under->ScreenToClient(p);
        drag_.accepted = under->DragOver(*drag_.source, local.x, local.y);
    }
    UpdateCursor();
}

// Drag state is cleared before any handler runs. The target receives the drop only if it accepted
// the last DragOver.
void Screen::EndDrag(Point p, bool drop) {
    if (drop) DragMove(p);
    Control* source = drag_.source;
    Control* target = drop && drag_.accepted ? drag_.target : nullptr;
    drag_ = {};
    capture_ = nullptr;
    pressed_ = nullptr;
    UpdateCursor();
    if (!source) return;
    InUse hold_source(source), hold_target(target);
    const Point local = target ? target->ScreenToClient(p) : Point{};
    if (target) target->DragDrop(*source, local.x, local.y);
    if (source->on_end_drag) source->on_end_drag(target, local.x, local.y);
}

// --- painting

namespace {

constexpr size_t kMaxDirtyRects = 16;

// What painting the bounding box of two rectangles costs beyond painting both.
int64_t MergeWaste(const Rect& a, const Rect& b) {
    // For example, two 10x10 squares touching side by side give 200 - 100 - 100 + 0 = 0, so they
    // merge. An overlap is added back because it was subtracted twice.
    return a.unite(b).area() - a.area() - b.area() + a.intersect(b).area();
}

}  // namespace

// After a merge the scan restarts, because the grown rectangle may now merge with ones already
// passed. Above 16 rectangles, the cheapest pair is merged and inserted again through this same
// function, which may merge further.
void Screen::Invalidate(const Rect& r) {
    if (!painting_) return;
    Rect add = r.intersect({0, 0, size_.cx, size_.cy});
    if (add.empty()) return;
    // Rectangles merge while their bounding box costs no more than painting them apart, so two
    // controls far apart stay two small rectangles instead of one spanning the window.
    for (size_t i = 0; i < dirty_.size();) {
        if (MergeWaste(dirty_[i], add) <= 0) {
            add = add.unite(dirty_[i]);
            dirty_.erase(dirty_.begin() + static_cast<std::ptrdiff_t>(i));
            i = 0;
        } else {
            ++i;
        }
    }
    dirty_.push_back(add);
    if (dirty_.size() <= kMaxDirtyRects) return;
    // Too many: the two whose merge wastes least become one.
    size_t best_i = 0, best_j = 1;
    int64_t best = INT64_MAX;
    for (size_t i = 0; i < dirty_.size(); ++i)
        for (size_t j = i + 1; j < dirty_.size(); ++j)
            if (const int64_t w = MergeWaste(dirty_[i], dirty_[j]); w < best)
                best = w, best_i = i, best_j = j;
    const Rect merged = dirty_[best_i].unite(dirty_[best_j]);
    dirty_.erase(dirty_.begin() + static_cast<std::ptrdiff_t>(best_j));
    dirty_.erase(dirty_.begin() + static_cast<std::ptrdiff_t>(best_i));
    Invalidate(merged);
}

// dirty_ is swapped out first, so any invalidation made while painting goes into the next frame.
void Screen::Paint() {
    if (dirty_.empty()) return;
    Busy busy(*this);
    if (before_paint) before_paint();
    std::vector<Rect> dirty;
    dirty.swap(dirty_);
    for (const Rect& d : dirty) painter_->Paint(*this, d);
    backend_.Present(painter_->Pixels(), dirty);
    if (after_paint) after_paint();
}

PixelView Screen::BackBuffer() const { return painter_->Pixels(); }

TColor Screen::PixelAt(int x, int y) const { return painter_->canvas().Pixel(x, y); }

// Painting is forced on for a full repaint before saving, and then restored.
bool Screen::SavePng(const std::string& path) {
    const bool was_painting = painting_;
    SetPainting(true);
    Paint();
    const bool saved = painter_->canvas().SaveToPng(path);
    SetPainting(was_painting);
    return saved;
}

// Either switch drops the pending rectangles. Switching on marks the whole screen dirty.
void Screen::SetPainting(bool on) {
    if (on == painting_) return;
    painting_ = on;
    dirty_.clear();
    if (on) Invalidate({0, 0, size_.cx, size_.cy});
}

// Switching painting off and on again makes the whole screen dirty, so every text on screen is
// drawn, and recorded, while the TextRecorder exists.
std::vector<DrawnText> Screen::PaintRecordingTexts() {
    const bool was_painting = painting_;
    SetPainting(false);
    std::vector<DrawnText> texts;
    {
        TextRecorder recorder;
        SetPainting(true);
        Paint();
        texts = recorder.Texts();
    }
    SetPainting(was_painting);
    return texts;
}

}  // namespace kv
