#include "tools/gallery/whole_rows_check.h"

#include "platform/window/list_view.h"
#include "ui/grid/grid_control.h"

namespace kv {
namespace {

void Collect(const Control& holder, std::vector<std::string>& faults) {
    for (const auto& child : holder.Children()) {
        if (!child->Visible()) continue;
        Collect(*child, faults);
        int height = 0, whole = 0;
        if (const auto* grid = dynamic_cast<const TGrCustomGridControl*>(child.get())) {
            height = grid->Height();
            whole = grid->HeightForWholeRows(height);
        } else if (const auto* list = dynamic_cast<const ListView*>(child.get())) {
            height = list->Height();
            whole = list->HeightForWholeRows(height);
        }
        if (whole != height)
            faults.push_back(child->Name() + ": a lista termina em meia linha (" +
                             std::to_string(height - whole) +
                             " px abaixo da última linha inteira)");
    }
}

}  // namespace

std::vector<std::string> HalfRowLists(const Control& holder) {
    std::vector<std::string> faults;
    Collect(holder, faults);
    return faults;
}

}  // namespace kv
