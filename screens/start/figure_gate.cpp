/*
 * Lights or greys a set of buttons from one problem function. It asks that function again whenever
 * a watched box changes or a watched option is clicked, by wrapping the handler that control
 * already has.
 */
#include "screens/start/figure_gate.h"

#include <utility>

#include "platform/window/control.h"
#include "platform/window/edit.h"
#include "ui/markup/markup_radio_button.h"

namespace kv {
namespace {

void AskAfter(std::function<void()>& handler, FigureGate& gate) {
    // The handler already set runs first, then the gate asks. The gate is held by reference, so it
    // must outlive the box, and a handler assigned to the box later replaces this wrapper.
    handler = [own = std::move(handler), &gate] {
        if (own) own();
        gate.Ask();
    };
}

}  // namespace

void FigureGate::Guard(Control& button, std::function<std::string()> problem) {
    Guard(std::vector<Control*>{&button}, std::move(problem));
}

void FigureGate::Guard(std::vector<Control*> buttons, std::function<std::string()> problem) {
    // A later Guard call replaces the buttons and the question, and the buttons are set at once.
    buttons_ = std::move(buttons);
    problem_ = std::move(problem);
    Ask();
}

void FigureGate::Watch(Edit& box) {
    AskAfter(box.on_change, *this);
}

void FigureGate::Watch(TMarkupRadioButton& option) {
    AskAfter(option.on_click, *this);
}

bool FigureGate::Ask() {
    // With no problem function set, the buttons are greyed and Ask returns false.
    const bool may_act = problem_ && problem_().empty();
    for (Control* button : buttons_) button->SetEnabled(may_act);
    return may_act;
}

}  // namespace kv
