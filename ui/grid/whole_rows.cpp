/*
 * Finds the height at which a control ends on a whole row, asking a grid or list view and leaving
 * any other control's height as it is.
 */
#include "ui/grid/whole_rows.h"

#include "platform/window/list_view.h"
#include "ui/grid/grid_control.h"

namespace kv {

int WholeRowsHeight(const Control& c) {
    if (const auto* grid = dynamic_cast<const TGrCustomGridControl*>(&c))
        return grid->WholeRowsHeight();
    if (const auto* list = dynamic_cast<const ListView*>(&c))
        return list->HeightForWholeRows(list->Height());
    return c.Height();
}

}  // namespace kv
