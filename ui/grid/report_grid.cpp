/*
 * Keeps cell values, row flags and tree structure in a TCells store. The constructor builds the
 * store and wires it back to the grid for cell changes, comparisons and colours. Cell accessors
 * and the painting hooks read from the store and hand typed values to each column's display. Row
 * methods edit the store first, then bring top_row_, the first and last shown rows, the selection
 * and the scroll bar back into step. Any edit that can disturb the order goes through
 * OrderChanged, which clears the sorted column's state or, during an update, leaves a resort for
 * UpdateEnded.
 */
#include "ui/grid/report_grid.h"

#include <algorithm>
#include <set>
#include <utility>

#include "platform/base/ascii.h"
#include "ui/grid/column_classes.h"
#include "ui/grid/grid_locale.h"

namespace kv {

TReportGrid::TReportGrid(std::string name) : TGrCustomGridControl(std::move(name)) {
    // The store is built on the grid's columns and takes the grid's row size as its default
    // height. Its callbacks capture this grid, which is why the destructor releases the store.
    cells_ = std::make_unique<TCells>(Columns());
    cells_->SetRowHeight(RowSize());
    cells_->on_cell_change = [this](int col, int row) { CellChanged(col, row); };
    // Without an on_compare handler, compare is passed back untouched.
    cells_->on_compare = [this](const TCell& a, const TCell& b, int& compare) {
        if (on_compare) on_compare(a, b, compare);
    };
    cells_->display_color = [this](int col, int row) { return GetCellPaintColor(col, row); };
    cells_->display_text_color = [this](int col, int row) { return GetCellTextColor(col, row); };
    data_bound_ = true;
}

TReportGrid::~TReportGrid() {
    // The columns outlive the store; they must not reach it while the grid goes.
    Columns().on_structure_change = nullptr;
    // The store is released only after the column hook is cut and data_bound_ is cleared.
    data_bound_ = false;
    cells_.reset();
}

// --- cells

TCell& TReportGrid::GetCell(int col, int row) {
    return cells_->GetCell(col, row);
}

TCell& TReportGrid::GetCellByVariant(const CellKey& column, const CellKey& row) {
    int c = 0, r = 0;
    // ResolveCellAddress turns the two keys into indices before the plain index lookup.
    ResolveCellAddress(column, row, c, r);
    return GetCell(c, r);
}

std::string TReportGrid::GetCellText(int col, int row) {
    // A cell outside the grid reads as an empty string; writing to one does nothing.
    if (!IsValidCell(col, row)) return {};
    return cells_->GetCell(col, row).GetAsString();
}

void TReportGrid::SetCellText(int col, int row, std::string_view value) {
    if (!IsValidCell(col, row)) return;
    cells_->GetCell(col, row).SetAsString(value);
}

void TReportGrid::GetCellInfo(int col, int row, TCellInfo& info) {
    const TGrCustomColumn& column = Columns().GetItem(col);
    TCell& cell = cells_->GetCell(col, row);
    // Only the field for the column's kind is filled. An increment column shows the row index
    // rather than anything stored in the cell.
    switch (column.ColumnKind()) {
        case ckIncrement:
            info.AsInteger = row;
            break;
        case ckBoolean:
            info.AsBoolean = cell.GetAsBoolean();
            break;
        case ckDate:
            info.AsDateTime = cell.GetAsDateTime();
            break;
        case ckFloat:
            info.AsFloat = cell.GetAsFloat();
            break;
        case ckGraphic:
            info.ObjectReference = cell.ObjectReference;
            break;
        case ckGuid:
        case ckString:
        case ckVirtual:
            info.AsString = cell.GetAsString();
            break;
        case ckInteger:
            info.AsInteger = cell.GetAsInteger();
            break;
    }
}

void TReportGrid::GetDrawText(int col, int row, std::string& text) {
    TCellInfo info;
    GetCellInfo(col, row, info);
    // A column with no format of its own shows a typed cell as the cell's own text.
    if (info.AsString.empty()) info.AsString = cells_->GetCell(col, row).GetAsString();
    Columns().GetItem(col).FormatText(info, text);
}

void TReportGrid::GetFitHintText(int col, int row, std::string& text) {
    TCellInfo info;
    GetCellInfo(col, row, info);
    // The typed value goes to the column, which produces the hint text.
    Columns().GetItem(col).GetHintText(info, text);
}

void TReportGrid::GetCellHint(int col, int row, std::string& hint) {
    // The cell's own hint is filled in before the base version is called.
    hint = cells_->GetCell(col, row).Hint();
    TGrCustomGridControl::GetCellHint(col, row, hint);
}

TColor TReportGrid::GetCellColor(int col, int row) {
    // ParentCellColor makes the cell take the grid's colour instead of its own.
    if (Columns().GetItem(col).ParentCellColor())
        return TGrCustomGridControl::GetCellColor(col, row);
    return cells_->GetCell(col, row).Color();
}

bool TReportGrid::IsCellHidden(int col, int row) {
    // An empty cell counts as hidden whatever the base says.
    return cells_->GetCell(col, row).Empty || TGrCustomGridControl::IsCellHidden(col, row);
}

void TReportGrid::FormatCell(int col, int row, TCellState state, TColor& text_color,
                             FontStyles& style) {
    const TCell& cell = cells_->GetCell(col, row);
    style = cell.FontStyle;
    // A selected cell keeps the text colour passed in. on_cell_formating runs last, so it sees and
    // can change everything set before it.
    if (!state.Has(csSelected)) text_color = cell.TextColor;
    if (state.Has(csBoldTextSelection)) style |= fsBold;
    if (on_cell_formating) on_cell_formating(col, row, text_color, style, state);
}

TColor TReportGrid::FormattedTextColor(int col, int row, TCellState state, FontStyles& style) {
    // The order matters: base colour, then cell formatting, then the focused-selection colour,
    // which overrides any handler. A disabled grid always uses clGrayText.
    TColor text_color = TGrCustomGridControl::CellTextColor(col, row, state);
    FormatCell(col, row, state, text_color, style);
    if (state.Has(csSelected) && state.Has(csFocused)) text_color = HighlightedTextColor;
    return EnabledInTree() ? text_color : clGrayText;
}

Font TReportGrid::CellFont(int col, int row) {
    // Only the style is taken from FormatCell; the colour it works out is thrown away.
    Font font = Columns().GetItem(col).GetFont();
    TColor unused = font.color;
    FontStyles style = font.style;
    FormatCell(col, row, CellState(col, row), unused, style);
    font.style = style;
    return font;
}

TColor TReportGrid::CellTextColor(int col, int row, TCellState state) {
    FontStyles style = 0;
    return FormattedTextColor(col, row, state, style);
}

bool TReportGrid::ApplyCellFont(int col, int row, TCellState state, Canvas& canvas,
                                TColumnDisplay& display) {
    TGrCustomGridControl::ApplyCellFont(col, row, state, canvas, display);
    FontStyles style = canvas.font.style;
    canvas.font.color = FormattedTextColor(col, row, state, style);
    canvas.font.style = style | (state.Has(csBoldTextSelection) ? fsBold : 0);
    const TCell& cell = Cells().GetCell(col, row);
    display.AsString.clear();
    GetDrawText(col, row, display.AsString);
    // Values for the painters that draw them; a text cell has none to give, and a text that
    // is not a number counts as 0.
    display.AsFloat = 0;
    display.AsInteger = 0;
    display.AsBoolean = false;
    const TColumnKind kind = Columns().GetItem(col).ColumnKind();
    // Text kinds are not converted. If any conversion throws, all three values are reset, so no
    // partial result is left behind (a float cell holding "abc", for example).
    if (kind != ckString && kind != ckGuid && kind != ckVirtual) {
        try {
            display.AsFloat = cell.GetAsFloat();
            display.AsInteger = cell.GetAsInteger();
            display.AsBoolean = cell.GetAsBoolean();
        } catch (const std::exception&) {
            display.AsFloat = 0;
            display.AsInteger = 0;
            display.AsBoolean = false;
        }
    }
    display.Level = GetRowLevel(row);
    // What the tree column's button shows.
    const TRow& tree_row = cells_->GetRow(row);
    display.ChildCount = tree_row.ChildCount;
    display.Expanded = tree_row.Expanded;
    if (dynamic_cast<const TGrTreeColumn*>(&Columns().GetItem(col))) {
        // The painter walks up the ancestors for the connecting lines.
        display.IsLastChild = GetNextSibling(row) < 0;
        // Each call moves index up to its parent and sets next_sibling to that row's next sibling.
        // A top-level row ends the walk with index -1.
        display.tree_links = [this](int& index, int& next_sibling) {
            GetTreeLinks(index, next_sibling);
        };
    }
    display.IsSelectedCell = state.Has(csSelected) && state.Has(csFocused);
    display.ObjectReference = cell.ObjectReference;
    return true;
}

void TReportGrid::CellChanged(int col, int row) {
    // The sort state is updated even during an update; the repaint and on_change wait until the
    // update is over.
    OrderChanged(col);
    if (IsUpdating()) return;
    RefreshCell(col, row);
    if (on_change) on_change(col, row);
}

// --- rows

bool TReportGrid::GetSelected(int index) const {
    return IsValidRow(index) && cells_->GetRow(index).Selected;
}

void TReportGrid::SetSelected(int index, bool value) {
    // An invalid index or an unchanged value does nothing. A real change refits the columns and
    // repaints the row.
    if (!IsValidRow(index)) return;
    TRow& row = cells_->GetRow(index);
    if (row.Selected == value) return;
    row.Selected = value;
    ColumnFitChanged();
    RefreshRow(index);
}

int TReportGrid::GetRowHeight(int index) const {
    int height = cells_->GetRow(index).Height;
    // The handler may adjust the height on every call, and the stored height stays as it was.
    if (on_measuring_row_height) on_measuring_row_height(index, height);
    return height;
}

int TReportGrid::GetRowImageIndex(int index) const {
    return cells_->GetRow(index).ImageIndex;
}

int TReportGrid::GetRowLevel(int index) const {
    return cells_->GetRow(index).Level;
}

bool TReportGrid::IsRowShown(int index) const {
    return cells_->GetRow(index).Displayed();
}

int TReportGrid::GetParentRow(int index) const {
    const TRow& row = cells_->GetRow(index);
    // A top-level row, or one without a parent link, has no parent (-1).
    if (row.Level <= 0 || !row.ParentRow) return -1;
    return cells_->IndexOfRow(row.ParentRow);
}

int TReportGrid::GetNextSibling(int index) const {
    // GetNextSibling scans forward past deeper rows, and a shallower row ends the subtree. With
    // levels 0, 1, 2, 1, row 1 skips row 2 and returns 3.
    const int level = cells_->GetRow(index).Level;
    for (int i = index + 1; i < GetRowCount(); ++i) {
        const int l = cells_->GetRow(i).Level;
        if (l < level) return -1;
        if (l == level) return i;
    }
    return -1;
}

int TReportGrid::GetChildCount(int index, bool all_descendants) const {
    return all_descendants ? cells_->GetDescendantCount(index) : cells_->GetChildCount(index);
}

void TReportGrid::GetTreeLinks(int& index, int& next_sibling) const {
    next_sibling = GetNextSibling(index);
    index = GetParentRow(index);
}

void TReportGrid::ApplyDefaultValues(int from, int to) {
    // The range is inclusive. Columns whose default is empty are skipped.
    if (!Options().Has(goUseDefaultValues)) return;
    for (int r = from; r <= to; ++r)
        for (int c = 0; c < Columns().Count(); ++c)
            if (const std::string& value = Columns().GetItem(c).DefaultValue; !value.empty())
                SetCellText(c, r, value);
}

int TReportGrid::AddRow(int count) {
    // A count below 1 changes nothing and returns the previously added row. Adding 3 rows to 5
    // fills defaults into rows 5 to 7 and returns 7.
    if (count < 1) return last_added_row_;
    const int old_count = GetRowCount();
    cells_->AddRows(count);
    OrderChanged();
    ApplyDefaultValues(old_count, GetRowCount() - 1);
    if (!IsUpdating()) Invalidate();
    last_added_row_ = GetRowCount() - 1;
    last_shown_row_ = GetRowCount() - 1;
    if (!IsUpdating()) UpdateVertScrollBar();
    DoDataChange(dcAddRow, last_added_row_);
    return last_added_row_;
}

int TReportGrid::AddChildRow(int parent_index, bool after_children) {
    cells_->GetRow(parent_index);  // a bad parent is refused before anything changes
    // The child goes right after the parent, or after the parent's whole subtree. A parent at 2
    // with 3 descendants gives 6 in the second case and 3 in the first.
    const int position =
        parent_index + 1 + (after_children ? cells_->GetDescendantCount(parent_index) : 0);
    cells_->AddChildRow(parent_index, position);
    OrderChanged();
    ApplyDefaultValues(position, position);
    const bool shown = IsRowShown(position);
    // A row inserted at or above the top row moves top_row_ down, so the view keeps the same first
    // row.
    if (position <= top_row_ && GetRowCount() > 1) ++top_row_;
    const TRow& parent = cells_->GetRow(parent_index);
    // A first child makes the parent's row repaint while the parent is shown.
    if (!IsUpdating() && parent.Shown && parent.ChildCount == 1) RefreshRow(parent_index);
    if (shown && !IsUpdating()) Invalidate();
    last_added_row_ = position;
    if (shown) {
        if (last_shown_row_ < position) last_shown_row_ = position;
    } else if (position <= last_shown_row_) {
        ++last_shown_row_;
    }
    UpdateVertScrollBar();
    DoDataChange(dcAddChildRow, position);
    return position;
}

void TReportGrid::AppendRows(int count) {
    // Unlike AddRow, this applies no defaults, updates no scroll bar and reports no data change.
    if (count < 1) return;
    cells_->AddRows(count);
    OrderChanged();
    last_added_row_ = GetRowCount() - 1;
    last_shown_row_ = GetRowCount() - 1;
    Invalidate();
}

void TReportGrid::RowAppeared(int index) {
    // A row appearing above the top row shifts top_row_ down by one, so the view stays on the same
    // row.
    if (index < top_row_) ++top_row_;
    if (!IsUpdating()) Invalidate();
}

void TReportGrid::RowDisappeared(int index) {
    // A row vanishing above the top row shifts top_row_ up by one, but never below 0.
    if (index < top_row_ && top_row_ > 0) --top_row_;
    if (!IsUpdating()) Invalidate();
}

void TReportGrid::InsertRow(int index) {
    // The index may equal the row count, which appends.
    if (index < 0 || index > GetRowCount())
        throw GridError("InsertRow: row " + std::to_string(index) +
                        " out of bounds (rows: " + std::to_string(GetRowCount()) + ")");
    TGrCustomGridControl::InsertRow(index);
    last_added_row_ = index;
    cells_->InsertRow(index);
    OrderChanged();
    if (index < top_row_) ++top_row_;
    if (!IsUpdating()) Invalidate();
    SetSelectedRow(selected_row_ + 1);
    // last_shown_row_ either becomes the new row or moves down one with the rows it now follows.
    if (last_shown_row_ < index)
        last_shown_row_ = index;
    else
        ++last_shown_row_;
    UpdateVertScrollBar();
    DoDataChange(dcInsertRow, index);
}

void TReportGrid::DeleteRow(int index) {
    cells_->GetRow(index);  // refused before anything changes
    TGrCustomGridControl::DeleteRow(index);
    const int old_count = GetRowCount();
    const int old_selected = selected_row_;
    // Descendants first, the last one first.
    if (cells_->GetRow(index).HasChildren()) {
        // Deleting from the deepest index backwards keeps the indices still to be deleted in
        // place.
        for (int i = index + cells_->GetDescendantCount(index); i > index; --i) {
            if (IsRowShown(i)) RowDisappeared(i);
            cells_->DeleteRow(i);
        }
        cells_->GetRow(index).ClearChildCount();
        Invalidate();
    }
    // The number of removed descendants is read from the drop in row count.
    const int removed_descendants = old_count - GetRowCount();
    if (TRow* parent = cells_->GetRow(index).ParentRow) parent->DecChildCount();
    const bool was_shown = IsRowShown(index);
    cells_->DeleteRow(index);
    const int removed = removed_descendants + 1;

    // The selection stays on its row: a selection below the deleted rows moves up with it.
    if (selected_row_ > index + removed_descendants)
        selected_row_ -= removed;
    else if (selected_row_ > index)
        selected_row_ = index;  // it was a descendant: it falls to the row after the subtree
    if (anchor_row_ > index) anchor_row_ = std::max(index, anchor_row_ - removed);

    if (was_shown || removed_descendants > 0) {
        // The shown range is recomputed from scratch rather than adjusted by hand.
        first_shown_row_ = FirstShownFrom(0);
        last_shown_row_ = GetRowCount() > 0 ? LastShownFrom(GetRowCount() - 1) : -1;
        // -1 marks that no row is shown at all.
        if (last_shown_row_ >= 0 && !IsRowShown(last_shown_row_)) last_shown_row_ = -1;
        if (was_shown) RowDisappeared(index);
    }
    // The top row is clamped into the rows that remain, and becomes 0 when none remain.
    if (top_row_ >= GetRowCount()) top_row_ = std::max(GetRowCount() - 1, 0);

    // A selection past the end or past the last shown row falls onto the last shown row.
    if (selected_row_ >= 0 && (selected_row_ >= GetRowCount() || selected_row_ > last_shown_row_)) {
        // Only a cell that existed is deselected.
        if (Columns().IsValidIndex(selected_column_) && old_selected >= 0 &&
            old_selected < old_count && on_deselect_cell)
            on_deselect_cell(selected_column_, old_selected);
        selected_row_ = last_shown_row_;
    }
    if (!IsUpdating()) Invalidate();
    UpdateVertScrollBar();
    DoDataChange(dcDeleteRow, index);
    // last_added_row_ is clamped to the new last row, or -1 when none remain.
    if (last_added_row_ > GetRowCount() - 1) last_added_row_ = GetRowCount() - 1;
}

void TReportGrid::ClearRows() {
    TGrCustomGridControl::ClearRows();
    cells_->ClearRows();
    // All row positions go back to 0 and the anchor to -1 once the store is empty.
    top_row_ = first_shown_row_ = last_shown_row_ = 0;
    anchor_row_ = -1;
    range_selected_ = false;
    Invalidate();
    UpdateHorzScrollBar();
    UpdateVertScrollBar();
    DoDataChange(dcClearRows, -1);
}

void TReportGrid::MoveRow(int from, int to) {
    // Both indices are checked before the base is told of the move.
    cells_->GetRow(from);
    cells_->GetRow(to);
    TGrCustomGridControl::MoveRow(from, to);
    if (from == to) return;
    const bool from_shown = IsRowShown(from);
    const bool to_shown = IsRowShown(to);
    cells_->MoveRow(from, to);
    OrderChanged();
    // Only a shown row moving past an end of the shown range changes that end.
    if (from_shown) {
        if (to < from) {
            if (to < first_shown_row_) first_shown_row_ = to;
            if (from == last_shown_row_) last_shown_row_ = LastShownFrom(from);
        } else {
            if (from == first_shown_row_) first_shown_row_ = FirstShownFrom(from);
            if (to > last_shown_row_) last_shown_row_ = to;
        }
    }
    // A target that was not shown is treated as a row that appeared.
    if (!to_shown) RowAppeared(to);
}

void TReportGrid::SwapRows(int a, int b) {
    cells_->ExchangeRows(a, b);
    OrderChanged();
    // Both exchanged rows are repainted in place.
    RefreshRow(a);
    RefreshRow(b);
}

void TReportGrid::SetRowExpanded(int index, bool expanded) {
    TRow& row = cells_->GetRow(index);
    if (row.Expanded == expanded) return;
    row.Expanded = expanded;
    RefreshRow(index);
    // A row a collapsed ancestor hides shows none of its children whatever its own flag.
    if (row.HasChildren() && (row.Shown || !expanded)) {
        const int level = row.Level;
        int i = index + 1;
        // The walk covers every deeper row after index, which together make up its subtree.
        while (i < GetRowCount() && cells_->GetRow(i).Level > level) {
            const TRow& child = cells_->GetRow(i);
            if (expanded) {
                if (!child.Shown) {
                    cells_->SetRowShown(i, true);
                    if (IsRowShown(i)) {
                        if (last_shown_row_ < i) last_shown_row_ = i;
                        RowAppeared(i);
                    }
                }
                // A collapsed child keeps its own subtree hidden.
                if (!child.Expanded) {
                    i += 1 + cells_->GetDescendantCount(i);
                    continue;
                }
            } else if (child.Shown) {
                const bool was_displayed = IsRowShown(i);
                cells_->SetRowShown(i, false);
                if (was_displayed) RowDisappeared(i);
            }
            ++i;
        }
        if (!expanded) {
            // The rows just hidden may have held the last shown row.
            last_shown_row_ = LastShownFrom(last_shown_row_);
            if (selected_row_ > index &&
                selected_row_ <= index + cells_->GetDescendantCount(index) &&
                IsValidRow(selected_row_) && !IsRowShown(selected_row_)) {
                // A hidden row cannot stay selected: its parent takes the selection.
                SetSelectedRow(index);
            }
        }
        UpdateVertScrollBar();
    }
    if (on_expand) on_expand(index);
}

void TReportGrid::SetRowVisible(int index, bool visible) {
    TRow& row = cells_->GetRow(index);
    if (row.Visible == visible) return;
    // Displayed combines the row's own visibility with its ancestors' expansion, so only a change
    // in what is actually displayed moves the view.
    const bool was_displayed = row.Displayed();
    cells_->SetRowVisible(index, visible);
    if (was_displayed == row.Displayed()) return;  // a collapsed parent hides it either way
    if (!IsUpdating()) {
        if (visible)
            RowAppeared(index);
        else
            RowDisappeared(index);
    }
    TGrCustomGridControl::SetRowVisible(index, visible);
    UpdateVertScrollBar();
}

void TReportGrid::SetRowHeight(int index, int height) {
    TRow& row = cells_->GetRow(index);
    // The comparison is against GetRowHeight, which includes any handler adjustment.
    if (height == GetRowHeight(index)) return;
    row.Height = height;
    TGrCustomGridControl::SetRowHeight(index, height);
    if (IsRowShown(index)) {
        if (!IsUpdating()) Invalidate();
        UpdateVertScrollBar();
    }
}

void TReportGrid::SetRowSize(int value) {
    // A height of 0 or less is ignored. Otherwise the store's default height changes together with
    // the base's.
    if (value <= 0) return;
    cells_->SetRowHeight(value);
    TGrCustomGridControl::SetRowSize(value);
}

void TReportGrid::SelectRange(int from, int to, bool value) {
    cells_->GetRow(from);
    cells_->GetRow(to);
    // The range is inclusive and can be given in either order.
    for (int i = std::min(from, to); i <= std::max(from, to); ++i)
        cells_->GetRow(i).Selected = value;
    ColumnFitChanged();
    if (!IsUpdating()) Invalidate();
}

void TReportGrid::SetStartRowCount(int value) {
    if (value == start_row_count_ || value < 0) return;
    if (value > start_row_count_) {
        AddRow(value - start_row_count_);
    } else {
        // Shrinking deletes from the top. Going from 5 to 2 deletes 3 rows, and never more than
        // the grid holds.
        const int deletions = std::min(start_row_count_, GetRowCount()) - value;
        for (int i = 0; i < deletions && GetRowCount() > 0; ++i) DeleteRow(0);
    }
    start_row_count_ = value;
    Invalidate();
}

// --- sorting

void TReportGrid::OrderChanged(int col) {
    TGrCustomColumn* sorted = SortedColumn();
    // A negative col means any column. Otherwise only a change in the sorted column counts.
    if (!sorted || !sorted->Sorted() || (col >= 0 && col != sorted->GetIndex())) return;
    if (IsUpdating())
        resort_pending_ = true;
    else
        sorted->SetSorted(false);
}

void TReportGrid::UpdateEnded() {
    // std::exchange clears the pending flag even when the column turns out to be no longer sorted.
    if (!std::exchange(resort_pending_, false)) return;
    if (TGrCustomColumn* sorted = SortedColumn(); sorted && sorted->Sorted())
        SortColumn(*sorted, sorted->SortKind() == skAscending);
}

void TReportGrid::SortColumn(TGrCustomColumn& column, bool ascending) {
    const int col = column.GetIndex();
    if (col < 0) throw GridError("SortColumn: the column is not one of this grid's");
    if (!column.SortsRows()) return;
    resort_pending_ = false;
    TGrCustomGridControl::SortColumn(column, ascending);
    // The selected row is looked up again by its address after sorting, so the selection follows
    // the row to its new index.
    const TRow* selected = IsValidRow(selected_row_) ? &cells_->GetRow(selected_row_) : nullptr;
    cells_->Sort(col, column.SortType(), !ascending, column.Options().Has(coFullResort));
    if (selected) SetSelectedRow(cells_->IndexOfRow(selected));
    if (selected_row_ >= 0) ScrollToRow(selected_row_);
    const int above = VertScrollBar().Position();
    top_row_ = 0;
    // top_row_ becomes the first row after as many shown rows as the scroll position. Position 3
    // with row 1 hidden passes rows 0, 2 and 3, giving 4.
    for (int passed = 0; top_row_ < GetRowCount() - 1 && passed < above; ++top_row_)
        if (IsRowShown(top_row_)) ++passed;
    first_shown_row_ = FirstShownFrom(0);
    last_shown_row_ = LastShownFrom(GetRowCount() - 1);
    Invalidate();
    if (on_after_sort) on_after_sort(col);
}

// --- footers

void TReportGrid::CalculateFooter(bool shown_only) {
    // Each column with a formula gets its own row set, filtered by IsRowCalculated.
    for (int c = 0; c < Columns().Count(); ++c) {
        TColumnFooter& footer = Columns().GetItem(c).Footer();
        if (footer.FormulaKind == fkNone) continue;
        // The counted rows: every row, or the shown ones, that OnCalculateRow accepts.
        std::vector<int> rows;
        for (int r = 0; r < GetRowCount(); ++r)
            if ((!shown_only || IsRowShown(r)) && IsRowCalculated(r)) rows.push_back(r);
        double value = 0;
        // With no counted rows, every kind gives 0, and the custom handler is not called.
        if (!rows.empty()) {
            switch (footer.FormulaKind) {
                case fkSum:
                case fkAverage:
                    for (int r : rows) value += cells_->GetCell(c, r).GetAsFloat();
                    if (footer.FormulaKind == fkAverage) value /= static_cast<double>(rows.size());
                    break;
                case fkCount:
                    value = static_cast<double>(rows.size());
                    break;
                case fkDistinct: {
                    std::set<std::string> texts;
                    for (int r : rows) {
                        std::string t = cells_->GetCell(c, r).GetAsString();
                        // Distinct texts are compared after ASCII lower-casing, so "Ab" and "aB"
                        // count as one.
                        for (char& ch : t) ch = AsciiLower(ch);
                        texts.insert(std::move(t));
                    }
                    value = static_cast<double>(texts.size());
                    break;
                }
                case fkMaximum:
                case fkMinimum: {
                    // The running value starts from the first counted row, so all-negative data
                    // still gives the right extreme.
                    value = cells_->GetCell(c, rows.front()).GetAsFloat();
                    for (int r : rows) {
                        const double v = cells_->GetCell(c, r).GetAsFloat();
                        if (footer.FormulaKind == fkMaximum ? v > value : v < value) value = v;
                    }
                    break;
                }
                case fkCustom:
                    if (on_column_footer_value) on_column_footer_value(c, value);
                    break;
                case fkNone:
                    break;
            }
        }
        if (on_footer_calculate) on_footer_calculate(c, value);
        // The caption and the stored value both come from the final value.
        footer.SetCaption(GridFloatToText(value));
        footer.FormulaValue = value;
    }
}

// --- play elements

void TReportGrid::TogglePlayRow(TColumnPlay& play) {
    // A play element's toggle flips the expansion of its row.
    SetRowExpanded(play.Row, !GetRowExpanded(play.Row));
}

void TReportGrid::PreparePlay(TColumnPlay& play) {
    play.Level = GetRowLevel(play.Row);
    // Tree plays also get the row's height; other plays get only the value their column kind
    // needs.
    if (auto* tree = dynamic_cast<TTreeColumnPlay*>(&play))
        tree->CellHeight = GetRowHeight(play.Row);
    TCell& cell = cells_->GetCell(play.Col, play.Row);
    switch (Columns().GetItem(play.Col).ColumnKind()) {
        case ckBoolean:
            play.AsBoolean = cell.GetAsBoolean();
            break;
        case ckInteger:
            play.AsInteger = cell.GetAsInteger();
            break;
        case ckString:
            GetDrawText(play.Col, play.Row, play.AsString);
            break;
        default:
            break;
    }
}

// --- columns

void TReportGrid::ColumnsChanged(int kind, int param1, int param2) {
    TGrCustomGridControl::ColumnsChanged(kind, param1, param2);
    // The store is told of the change after the base.
    cells_->ColumnsChanged(kind, param1, param2);
    // For kind 0 the last column, and for kind 3 the column at param1, gets its play element's
    // toggle wired to this grid.
    if (kind == 0 || kind == 3) {
        TGrCustomColumn& column = Columns().GetItem(kind == 0 ? Columns().Count() - 1 : param1);
        if (TColumnPlay* play = column.Play())
            play->on_toggle = [this](TColumnPlay& p) { TogglePlayRow(p); };
    }
    // An empty store resets the row positions and drops the row selection.
    if (cells_->RowCount() == 0) {
        top_row_ = first_shown_row_ = last_shown_row_ = 0;
        if (selected_row_ >= 0) selected_row_ = -1;
    }
    // The selected column is clamped to the last column, or to 0 when there are none.
    if (selected_column_ >= Columns().Count())
        selected_column_ = std::max(Columns().Count() - 1, 0);
}

}  // namespace kv
