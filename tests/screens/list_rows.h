#pragma once
// Whether the lists of a window on show end on a whole row, and where a list's chosen row is
// drawn, for the window tests.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/window/form.h"
#include "platform/window/list_view.h"
#include "platform/window/screen.h"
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

// The lines of a grid's body the screen paints in `colour` across more than half its width:
// where a chosen row's band is drawn, in the grid's own pixels.
inline std::vector<int> BandLines(Screen& screen, TGrCustomGridControl& grid, TColor colour) {
    const Point origin = grid.ClientToScreen({0, 0});
    const Rect body = grid.GetBodyRect();
    std::vector<int> lines;
    for (int y = body.top; y < body.bottom; ++y) {
        int same = 0;
        for (int x = body.left; x < body.right; ++x)
            same += screen.PixelAt(origin.x + x, origin.y + y) == colour;
        if (same > body.width() / 2) lines.push_back(y);
    }
    return lines;
}

}  // namespace kv::testing
