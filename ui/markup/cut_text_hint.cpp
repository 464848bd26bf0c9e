/*
 * Swaps a control's hint for the whole cut text while the mouse is over it, and restores the
 * control's own hint and flag when it leaves.
 */
#include "ui/markup/cut_text_hint.h"

#include "platform/window/control.h"

namespace kv {

void CutTextHint::Over(Control& control, const std::string& whole) {
    if (whole.empty()) {
        Leave(control);
        return;
    }
    // Saved only on the first Over, so moving from one cut text to another never saves a cut text
    // as the control's own hint.
    if (!showing_) {
        own_hint_ = control.hint;
        own_show_hint_ = control.show_hint;
        showing_ = true;
    }
    control.hint = whole;
    control.show_hint = true;
}

void CutTextHint::Leave(Control& control) {
    if (!showing_) return;
    control.hint = own_hint_;
    control.show_hint = own_show_hint_;
    showing_ = false;
}

}  // namespace kv
