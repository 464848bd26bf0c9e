/*
 * Checks a form's drop-down lists in two passes. JudgeLengths walks every control, shown or not,
 * holding each combo box's drop_down_count to the design table's length (DesignedRows) and
 * flagging a row that gives a length to a control that is no combo; DropDownFaults adds table rows
 * naming controls missing from the window. Then Collect gathers the combos a player can reach, and
 * each one is dropped in turn: a step queued on the headless backend runs while the list is open,
 * Judge compares the list with the placement PlaceFor expects, and the list's window is cancelled.
 * Nothing at all is checked unless the screen's backend is headless.
 */
#include "tools/gallery/drop_down_check.h"

#include <algorithm>
#include <string_view>

#include "platform/window/combo_box.h"
#include "platform/window/form.h"
#include "platform/window/headless_backend.h"
#include "platform/window/list_box.h"
#include "platform/window/screen.h"

namespace kv {
namespace {

// Formats a rectangle as "left,top WxH", for example "10,20 150x96".
std::string Box(const Rect& b) {
    return std::to_string(b.left) + "," + std::to_string(b.top) + " " + std::to_string(b.width()) +
           "x" + std::to_string(b.height());
}

// The rows the design gives the list of `control` of `window`: its row's (the last that names
// it with a length), else the platform's; `row` is the row that gives it, or null.
int DesignedRows(std::span<const DesignedControl> designed, std::string_view window,
                 std::string_view control, const DesignedControl*& row) {
    // `row` is reset first so the caller sees null when no row matches; the loop keeps the last
    // matching row, and rows with a negative drop_down are ignored.
    row = nullptr;
    for (const DesignedControl& d : designed)
        if (d.window == window && d.drop_down >= 0 && RowNamesControl(d, control)) row = &d;
    return row ? row->drop_down : kPlatformDropDownRows;
}

// Every combo box's length against the design's; a row giving a length to another control.
void JudgeLengths(Control& holder, std::span<const DesignedControl> designed,
                  std::string_view window, std::vector<std::string>& faults) {
    for (const auto& child : holder.Children()) {
        // Unlike Collect, this walk also enters hidden controls, so a hidden combo is still held
        // to its designed length.
        JudgeLengths(*child, designed, window, faults);
        const DesignedControl* row = nullptr;
        const int rows = DesignedRows(designed, window, child->Name(), row);
        auto* combo = dynamic_cast<ComboBox*>(child.get());
        if (!combo) {
            if (row)
                faults.push_back(child->Name() + ": tem na tabela do projeto uma lista de " +
                                 std::to_string(rows) + " linhas, e não é uma lista");
            continue;
        }
        if (combo->drop_down_count != rows)
            faults.push_back(child->Name() + ": a lista desce " +
                             std::to_string(combo->drop_down_count) + " linhas, projetada com " +
                             std::to_string(rows));
    }
}

void Collect(Control& holder, std::vector<ComboBox*>& combos) {
    for (const auto& child : holder.Children()) {
        if (!child->Visible()) continue;
        // The walk stops at a combo and does not look inside it; a disabled combo or one with no
        // items is left out.
        if (auto* combo = dynamic_cast<ComboBox*>(child.get())) {
            if (combo->EnabledInTree() && combo->Count() > 0) combos.push_back(combo);
            continue;
        }
        Collect(*child, combos);
    }
}

// Where a list drops from its field: below it where it stays inside the room of the field's
// window, else above it there; failing both, below where the screen holds it, else above; where
// neither side of the screen holds every row, on the roomier side with as many whole rows as fit.
struct Place {
    bool below = true;
    int rows = 0;            // the rows the list shows there
    const char* room = "";   // "a janela" or "a tela": what holds the whole list; "" for neither
};

Place PlaceFor(const Rect& field, const Rect& list, int rows, int row_height, int edges,
               const Rect& window, const Rect& screen) {
    // The height of the whole list, where `edges` is the list's height for zero rows: 8 rows of 16
    // px with 4 px of edges give 132.
    const int height = rows * row_height + edges;
    const auto holds = [&](const Rect& within, bool below) {
        const int top = below ? field.bottom : field.top - height;
        return list.left >= within.left && list.right <= within.right && top >= within.top &&
               top + height <= within.bottom;
    };
    // Tried in order: below and then above within the window clipped to the screen, then below and
    // then above within the screen; the first side that holds the whole list wins.
    for (const auto& [within, room] : {std::pair{window.intersect(screen), "a janela"},
                                       std::pair{screen, "a tela"}})
        for (const bool below : {true, false})
            if (holds(within, below)) return {below, rows, room};
    const int under = screen.bottom - field.bottom, over = field.top - screen.top;
    // Example: screen 0..768, field 680..700, rows of 16 px, 4 px of edges: under 68, over 680,
    // fit = (680 - 4) / 16 = 42, so the list goes above with min(rows, 42) rows. A tie goes below;
    // fit is at least 1, and a row height of 0 is divided as 1.
    const int fit = std::max(1, (std::max(under, over) - edges) / std::max(1, row_height));
    return {under >= over, std::min(rows, fit), ""};
}

const char* Side(bool below) {
    return below ? "abaixo" : "acima";
}

// What is wrong with a list as it dropped from its combo, on a screen whose work area is `screen`.
std::vector<std::string> Judge(ComboBox& combo, ListBox& list, const Rect& screen) {
    std::vector<std::string> faults;
    const std::string name = combo.Name() + ": a lista aberta ";
    Form* window = list.ParentForm();
    // The rectangle of the window that holds the list; an empty Rect when the list has no parent
    // form.
    const Rect on = window ? window->BoundsRect() : Rect{};
    if (!screen.encloses(on))
        faults.push_back(name + "sai da tela (" + Box(on) + " numa tela de " +
                         std::to_string(screen.width()) + "x" + std::to_string(screen.height()) +
                         ")");
    const Point at = combo.ClientToScreen({0, 0});
    const Rect field{at.x, at.y, at.x + combo.Width(), at.y + combo.Height()};
    // The room defaults to the field itself when the combo has no parent form; otherwise it is the
    // owner's client area in screen coordinates.
    Rect room = field;
    if (const Form* owner = combo.ParentForm()) {
        const Point corner = owner->ClientToScreen({0, 0});
        room = {corner.x, corner.y, corner.x + owner->ClientWidth(),
                corner.y + owner->ClientHeight()};
    }
    const int rows = list.VisibleRows();
    // The rows the list should show: the item count kept between 1 and drop_down_count (at least
    // 1). With 3 items and a count of 8 this is 3; with 20 items it is 8.
    const int wanted = std::clamp(combo.Count(), 1, std::max(1, combo.drop_down_count));
    const Place place = PlaceFor(field, on, wanted, list.ItemHeight(), list.HeightForRows(0),
                                 room, screen);
    // Touching needs exact equality: the list's top on the field's bottom, or its bottom on the
    // field's top.
    const bool below = on.top == field.bottom, above = on.bottom == field.top;
    // At most one placement fault is reported, the first that applies: not touching the field,
    // opening on the other side, leaving the window that had room, or showing fewer rows than fit.
    if (!below && !above) {
        faults.push_back(name + "não encosta no campo (" + Box(on) + ", campo em " +
                         Box(field) + ")");
    } else if (below != place.below) {
        faults.push_back(name + "abre " + Side(below) + " do campo, " +
                         (*place.room ? std::string("e ") + place.room + " tem lugar para ela " +
                                            Side(place.below)
                                      : std::string("onde há menos lugar que ") + Side(place.below)));
    } else if (*place.room && std::string(place.room) == "a janela" &&
               !room.intersect(screen).encloses(on)) {
        faults.push_back(name + "sai da janela (" + Box(on) + "), que tem lugar para ela " +
                         Side(place.below) + " do campo");
    } else if (rows < place.rows) {
        faults.push_back(name + "mostra " + std::to_string(rows) + " de " +
                         std::to_string(wanted) + " linhas, e cabem " +
                         std::to_string(place.rows) + " " + Side(place.below) + " do campo" +
                         (*place.room ? std::string(" dentro d") + place.room : std::string()));
    }
    const Point inside = list.ClientToScreen({0, 0});
    const Rect shown{inside.x, inside.y, inside.x + list.Width(), inside.y + list.Height()};
    if (!on.encloses(shown))
        faults.push_back(name + "passa da sua janela (" + Box(shown) + " em " + Box(on) + ")");
    // Any height beyond the shown rows' exact height is a partial row; a list shorter than its
    // rows gives a negative slice and is also reported.
    const int slice = list.Height() - list.HeightForRows(rows);
    if (slice != 0)
        faults.push_back(name + "termina em meia linha (" + std::to_string(slice) +
                         " px abaixo da última linha inteira)");
    const int chosen = combo.ItemIndex();
    // The chosen row must be the list's selected row and must lie within [TopIndex, TopIndex +
    // rows); the message gives it counted from 1.
    if (chosen >= 0 && (list.ItemIndex() != chosen || chosen < list.TopIndex() ||
                        chosen >= list.TopIndex() + rows))
        faults.push_back(name + "deixa a linha escolhida (" + std::to_string(chosen + 1) +
                         "ª) fora de vista");
    return faults;
}

}  // namespace

std::vector<std::string> DropDownFaults(Screen& screen, Form& form) {
    return DropDownFaults(screen, form, DesignedControls());
}

std::vector<std::string> DropDownFaults(Screen& screen, Form& form,
                                        std::span<const DesignedControl> designed) {
    // On any other backend an empty list is returned, so the length checks are skipped as well.
    auto* backend = dynamic_cast<HeadlessBackend*>(&screen.backend());
    if (!backend) return {};
    std::vector<std::string> faults;
    JudgeLengths(form, designed, form.Name(), faults);
    // A table row whose control name ends in '*' is not looked up in the window.
    for (const DesignedControl& d : designed)
        if (d.window == form.Name() && d.drop_down >= 0 && !d.control.ends_with('*') &&
            !form.Find(d.control))
            faults.push_back(std::string(d.control) + ": lista de " +
                             std::to_string(d.drop_down) +
                             " linhas na tabela do projeto, não está na janela");
    std::vector<ComboBox*> combos;
    Collect(form, combos);
    Control* focused = screen.Focused();
    for (ComboBox* combo : combos) {
        bool opened = false;
        // The check is queued before DropDown so that it runs on the backend's next step while the
        // list is open; cancelling the list's window dismisses it without a choice, and `opened`
        // stays false when no list appeared.
        backend->Then([&] {
            ListBox* list = combo->DropDownList();
            if (!list) return;
            opened = true;
            for (std::string& f : Judge(*combo, *list, screen.WorkArea()))
                faults.push_back(std::move(f));
            if (Form* window = list->ParentForm()) window->SetModalResult(mrCancel);
        });
        combo->DropDown();
        if (!opened) faults.push_back(combo->Name() + ": a lista não abriu");
    }
    // Dropping the lists moves the focus, so the control that held it before the loop gets it
    // back.
    screen.SetFocus(focused);
    return faults;
}

}  // namespace kv
