#include "tools/gallery/drop_down_check.h"

#include <algorithm>

#include "platform/window/combo_box.h"
#include "platform/window/form.h"
#include "platform/window/headless_backend.h"
#include "platform/window/list_box.h"
#include "platform/window/screen.h"

namespace kv {
namespace {

std::string Box(const Rect& b) {
    return std::to_string(b.left) + "," + std::to_string(b.top) + " " + std::to_string(b.width()) +
           "x" + std::to_string(b.height());
}

void Collect(Control& holder, std::vector<ComboBox*>& combos) {
    for (const auto& child : holder.Children()) {
        if (!child->Visible()) continue;
        if (auto* combo = dynamic_cast<ComboBox*>(child.get())) {
            if (combo->EnabledInTree() && combo->Count() > 0) combos.push_back(combo);
            continue;
        }
        Collect(*child, combos);
    }
}

// What is wrong with a list as it dropped from its combo, on a screen of that size.
std::vector<std::string> Judge(ComboBox& combo, ListBox& list, int w, int h) {
    std::vector<std::string> faults;
    const std::string name = combo.Name() + ": a lista aberta ";
    Form* window = list.ParentForm();
    const Rect on = window ? window->BoundsRect() : Rect{};
    if (on.left < 0 || on.top < 0 || on.right > w || on.bottom > h)
        faults.push_back(name + "sai da tela (" + Box(on) + " numa tela de " + std::to_string(w) +
                         "x" + std::to_string(h) + ")");
    // A list that leaves the window its field is on, where the window had the room for it on
    // one side of the field, hangs over whatever lies beyond for nothing.
    if (const Form* owner = combo.ParentForm()) {
        const Point corner = owner->ClientToScreen({0, 0});
        const Rect room{corner.x, corner.y, corner.x + owner->ClientWidth(),
                        corner.y + owner->ClientHeight()};
        const Point field = combo.ClientToScreen({0, 0});
        const int below = room.bottom - (field.y + combo.Height()), above = field.y - room.top;
        if (!room.encloses(on) && std::max(below, above) >= on.height())
            faults.push_back(name + "sai da janela (" + Box(on) + "), que tem lugar para ela " +
                             (below >= on.height() ? "abaixo" : "acima") + " do campo");
    }
    const Point at = list.ClientToScreen({0, 0});
    const Rect shown{at.x, at.y, at.x + list.Width(), at.y + list.Height()};
    if (!on.encloses(shown))
        faults.push_back(name + "passa da sua janela (" + Box(shown) + " em " + Box(on) + ")");
    const int rows = list.VisibleRows();
    const int slice = list.Height() - list.HeightForRows(rows);
    if (slice != 0)
        faults.push_back(name + "termina em meia linha (" + std::to_string(slice) +
                         " px abaixo da última linha inteira)");
    const int chosen = combo.ItemIndex();
    if (chosen >= 0 && (list.ItemIndex() != chosen || chosen < list.TopIndex() ||
                        chosen >= list.TopIndex() + rows))
        faults.push_back(name + "deixa a linha escolhida (" + std::to_string(chosen + 1) +
                         "ª) fora de vista");
    return faults;
}

}  // namespace

std::vector<std::string> DropDownFaults(Screen& screen, Form& form) {
    auto* backend = dynamic_cast<HeadlessBackend*>(&screen.backend());
    if (!backend) return {};
    std::vector<ComboBox*> combos;
    Collect(form, combos);
    std::vector<std::string> faults;
    Control* focused = screen.Focused();
    for (ComboBox* combo : combos) {
        bool opened = false;
        backend->Then([&] {
            ListBox* list = combo->DropDownList();
            if (!list) return;
            opened = true;
            for (std::string& f : Judge(*combo, *list, screen.Width(), screen.Height()))
                faults.push_back(std::move(f));
            if (Form* window = list->ParentForm()) window->SetModalResult(mrCancel);
        });
        combo->DropDown();
        if (!opened) faults.push_back(combo->Name() + ": a lista não abriu");
    }
    screen.SetFocus(focused);
    return faults;
}

}  // namespace kv
