#pragma once
// The club dialogs' capacity: their button is lit only while the capacity box holds one the
// dialog takes, with the reason in the note under the fields ("Label16") while it does not.

#include <functional>
#include <string>

namespace kv {

class FigureGate;
class Form;

// `problem`: what stands against the capacity typed, empty when nothing does. The dialog's
// button ("BitBtn1") starts its click with `gate.Ask()`.
void GuardClubCapacity(Form& dialog, FigureGate& gate, std::function<std::string()> problem);

}  // namespace kv
