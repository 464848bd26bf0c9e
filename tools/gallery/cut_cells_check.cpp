/*
 * Walks a control tree depth-first and, for every visible grid in it, compares each shown column's
 * room for text with the widest text the column shows in the rows now in view. A column that cuts
 * a text is reported only when the grid has at least the missing width to spare: the empty width
 * right of its columns plus whatever every other column leaves unused. CutCellsWithRoom starts the
 * walk, CutCells recurses into each visible child before treating the child itself as a grid, and
 * TextWidthIn measures every text.
 */
#include "tools/gallery/cut_cells_check.h"

#include <algorithm>
#include <string>
#include <vector>

#include "platform/gfx/canvas.h"
#include "platform/window/control.h"
#include "ui/grid/column_classes.h"
#include "ui/grid/grid_column.h"
#include "ui/grid/grid_columns.h"
#include "ui/grid/grid_control.h"
#include "ui/grid/progress_column.h"

namespace kv {
namespace {

// Measures on a fresh 1x1 canvas, so the width comes from the given font alone and no control's
// own canvas is touched.
int TextWidthIn(const Font& font, const std::string& text) {
    Canvas measure(1, 1);
    measure.font = font;
    return measure.TextWidth(text);
}

void CutCells(const Control& holder, std::vector<std::string>& faults) {
    for (const auto& child : holder.Children()) {
        // A hidden child is skipped together with everything under it.
        if (!child->Visible()) continue;
        CutCells(*child, faults);
        auto* grid = dynamic_cast<TGrCustomGridControl*>(child.get());
        if (!grid) continue;
        // Fitting comes before any width is read, so the widths measured here are the ones
        // painting uses.
        grid->FitColumnsToWidth();
        TGrColumns& columns = grid->Columns();
        std::vector<int> rows;
        for (int row = std::max(0, grid->TopRow()); row < grid->GetRowCount(); ++row) {
            if (!grid->IsRowShown(row)) continue;
            // Rows are taken from the top row (clamped to 0) until the first shown row whose top
            // lies at or below the client height; hidden rows are skipped without ending the scan.
            if (grid->GetCellRect(0, row).top >= grid->ClientHeight()) break;
            rows.push_back(row);
        }
        // Each shown column: the room it gives its text and the widest text it shows.
        struct Shown {
            // `widest` starts at the header caption's width; `cut` holds the first cell text found
            // wider than `room`.
            int col, room, widest;
            std::string cut;
        };
        std::vector<Shown> shown;
        int used = 0;
        for (int col = 0; col < columns.Count(); ++col) {
            TGrCustomColumn& column = columns.GetItem(col);
            if (!column.Visible()) continue;
            used += column.Width();
            // The room is the column width less 1, 4 and the padding on both sides: a width of 100
            // with padding 3 leaves 100 - 1 - 4 - 6 = 89.
            Shown s{col,
                    column.Width() - 1 - 4 - 2 * column.Padding(),
                    TextWidthIn(column.GetFont(), column.Header().Caption()),
                    {}};
            // Pictures and bars draw their values rather than show them as text: nothing of
            // theirs is cut, and they have no width to spare.
            if (dynamic_cast<TGrImageColumn*>(&column) ||
                dynamic_cast<TGrGraphicColumn*>(&column) ||
                dynamic_cast<TGrProgressColumn*>(&column)) {
                // Setting widest to room leaves such a column nothing to spare, and its `cut`
                // stays empty, so it is never reported.
                s.widest = s.room;
                shown.push_back(std::move(s));
                continue;
            }
            for (int row : rows) {
                std::string text;
                grid->GetDrawText(col, row, text);
                // In the font the row draws it in: a bold row's text is wider.
                const int width = TextWidthIn(grid->CellFont(col, row), text);
                s.widest = std::max(s.widest, width);
                // Only the first cut text of a column is kept, and columns whose wrap kind is word
                // wrap or none are never marked cut.
                if (width > s.room && s.cut.empty() && column.WrapKind() != wkWordWrap &&
                    column.WrapKind() != wkNone)
                    s.cut = text;
            }
            shown.push_back(std::move(s));
        }
        // The empty width is what available_width reports less the summed widths of the visible
        // columns, 0 when available_width is unset, never below 0.
        const int empty =
            std::max(0, columns.available_width ? columns.available_width() - used : 0);
        for (const Shown& s : shown) {
            if (s.cut.empty()) continue;
            int spare = empty;
            for (const Shown& other : shown)
                if (other.col != s.col) spare += std::max(0, other.room - other.widest);
            // Example: empty 20 and one other column of room 89 with widest 60 give spare 20 + 29
            // = 49; a text of 120 in a room of 89 lacks 31, which is at most 49, so it is
            // reported.
            if (spare >= s.widest - s.room)
                faults.push_back(child->Name() + ": \"" + s.cut + "\" cortado em " +
                                 std::to_string(s.room) + " px, com " + std::to_string(spare) +
                                 " px de sobra na grade");
        }
    }
}

}  // namespace

std::vector<std::string> CutCellsWithRoom(const Control& holder) {
    std::vector<std::string> faults;
    CutCells(holder, faults);
    return faults;
}

}  // namespace kv
