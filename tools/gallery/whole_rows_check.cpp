#include "tools/gallery/whole_rows_check.h"

#include "platform/window/control.h"
#include "ui/grid/whole_rows.h"

namespace kv {
namespace {

void Collect(const Control& holder, std::vector<std::string>& faults) {
    for (const auto& child : holder.Children()) {
        if (!child->Visible()) continue;
        Collect(*child, faults);
        const int height = child->Height(), whole = WholeRowsHeight(*child);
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
