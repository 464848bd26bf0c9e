#pragma once
// The hint a mark-up control gives over a text it draws cut short: the whole text, while the
// mouse is over it; the control's own hint again once it leaves it.

#include <string>

namespace kv {

class Control;

class CutTextHint {
  public:
    // The mouse moved over `control`, onto the cut text `whole` (empty: onto none).
    void Over(Control& control, const std::string& whole);
    // The mouse left the control.
    void Leave(Control& control);
    bool Showing() const { return showing_; }

  private:
    bool showing_ = false;
    std::string own_hint_;
    bool own_show_hint_ = false;
};

}  // namespace kv
