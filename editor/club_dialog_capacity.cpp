/*
 * Binds a club dialog's capacity box to its note and button. Each edit writes the problem text
 * into Label16, the gate guards BitBtn1 while it watches the box, and one call up front fills the
 * note.
 */
#include "editor/club_dialog_capacity.h"

#include <utility>

#include "platform/window/edit.h"
#include "platform/window/form.h"
#include "platform/window/label.h"
#include "platform/window/layout_builder.h"
#include "screens/start/figure_gate.h"

namespace kv {

void GuardClubCapacity(Form& dialog, FigureGate& gate, std::function<std::string()> problem) {
    auto& box = ControlNamed<Edit>(dialog, "Edit6");
    box.on_change = [&dialog, problem] {
        ControlNamed<Label>(dialog, "Label16").SetCaption(problem());
    };
    gate.Guard(ControlNamed<Control>(dialog, "BitBtn1"), std::move(problem));
    gate.Watch(box);
    box.on_change();
}

}  // namespace kv
