#pragma once
// Whether the lists of a window on show end on a whole row, for the window tests.

#include <gtest/gtest.h>

#include <string>

#include "platform/window/form.h"
#include "platform/window/list_view.h"
#include "tools/gallery/whole_rows_check.h"
#include "ui/grid/grid_control.h"

namespace kv::testing {

// Every list of the window ends on a whole row, measured two ways: the gallery's check of each
// list's rows area, and, where a grid holds more rows than it shows, where its first hidden row
// would be drawn: at the very foot of the body, so that nothing of it shows.
inline void ExpectWholeRows(Form& form) {
    for (const std::string& fault : HalfRowLists(form)) ADD_FAILURE() << fault;
    int lists = 0;
    ForEachControl(form, [&lists](Control& c) {
        if (!c.Showing()) return;
        if (dynamic_cast<ListView*>(&c)) ++lists;
        auto* grid = dynamic_cast<TGrCustomGridControl*>(&c);
        if (!grid) return;
        ++lists;
        const int next = grid->FirstShownFrom(grid->LastFullRow() + 1);
        if (next >= grid->GetRowCount() || !grid->IsRowShown(next)) return;
        EXPECT_EQ(grid->GetRowTop(next), grid->GetBodyRect().bottom)
            << c.Name() << ": the row under the last whole one shows a slice";
    });
    EXPECT_GT(lists, 0) << "no list on " << form.Name();
}

}  // namespace kv::testing
