#pragma once
// The boxes a button reads decide whether it is lit. A window names its one question (what stands
// against the button acting on the boxes it would read now: a text that is no figure, a figure
// it refuses), and the gate asks it again whenever any box or option it watches changes, and
// once more when the button is pressed: the button is lit exactly while nothing stands against
// it, and a press that finds something acts on no figure at all, never on an older one or a
// default. The words against it are the window's to show beside its boxes.

#include <functional>
#include <string>
#include <vector>

namespace kv {

class Control;
class Edit;
class TMarkupRadioButton;

class FigureGate {
  public:
    // `problem`: the words against the button acting on what its boxes hold now; empty when it
    // may act. Buttons that read the same boxes share one gate.
    void Guard(Control& button, std::function<std::string()> problem);
    void Guard(std::vector<Control*> buttons, std::function<std::string()> problem);
    // A box or option whose change asks again, after the handler it has when watched.
    void Watch(Edit& box);
    void Watch(TMarkupRadioButton& option);
    // Asks again, and lights or greys the buttons: true when they may act. A click handler
    // starts with it.
    bool Ask();

  private:
    std::vector<Control*> buttons_;
    std::function<std::string()> problem_;
};

}  // namespace kv
