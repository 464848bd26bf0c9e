// The direct handling of the mouse and the keyboard: pressing and clicking header cells, hot
// header cells, resizing a column on its header divider, double clicks, the cells' play
// elements, and the search by typing.
#include <algorithm>

#include "platform/base/utf8.h"
#include "platform/gfx/canvas.h"
#include "platform/window/keys.h"
#include "platform/window/screen.h"
#include "ui/grid/column_drag.h"
#include "ui/grid/draw_helpers.h"
#include "ui/grid/grid_control.h"

namespace kv {

namespace {

// The beginning of a text, `count` characters long, letters folded to lower case.
std::u32string FoldedPrefix(std::string_view utf8, size_t count) {
    // Stops once `count` characters are collected, so a shorter text comes back whole, and npos as
    // `count` folds all of it.
    std::u32string out;
    for (char32_t c : ToUtf32(utf8)) {
        if (out.size() == count) break;
        out += LowerChar(c);
    }
    return out;
}

}  // namespace

// --- header

int TGrCustomGridControl::ResizeGripColumnAt(int x) const {
    // Scrolled columns show only to the right of this x: the 12-pixel indicator when it is on,
    // plus the width of the fixed columns. A scrolled column whose divider lies under that area
    // cannot be gripped.
    const int scroll_left = (options_.Has(goIndicator) ? 12 : 0) + columns_->FixedWidth();
    // Columns are walked in display order, so where two grip zones overlap, the earlier column
    // wins.
    for (int position = 0; position < columns_->Count(); ++position) {
        const TGrCustomColumn& column = columns_->GetPositionItem(position);
        if (!column.Visible() || column.Options().Has(coFixedSize)) continue;
        if (!ColumnFixed(column) && x < scroll_left) continue;
        const int edge = ColumnClientLeft(column) + column.Width();
        // The grip runs from 3 pixels left of the divider to 2 pixels right of it. A column with
        // left 100 and width 80 has its divider at 180 and takes x from 177 to 182.
        if (edge - 3 <= x && x <= edge + 2) return column.GetIndex();
    }
    return -1;
}

void TGrCustomGridControl::PressHeader(int x) {
    if (const int grip = ResizeGripColumnAt(x); grip >= 0) {
        // The divider takes the press: the column is resized, not clicked.
        resizing_column_ = &columns_->GetItem(grip);
        // resize_delta_ holds how far the divider has moved. MouseMove updates it and ReleaseMouse
        // adds it to the width.
        resize_delta_ = 0;
        const int left = ColumnClientLeft(*resizing_column_);
        // Two inverted lines mark the resize: one at the column's left edge (one pixel further
        // left unless it is column index 0) and one at its right edge. PaintResizeLines draws
        // both, and MouseMove moves only the second.
        resize_start_line_x_ = grip == 0 ? left : left - 1;
        resize_line_x_ = left + resizing_column_->Width() - 1;
        Invalidate();
        return;
    }
    const int col = ColumnAtX(x);
    if (col < 0) return;
    TGrCustomColumn& column = columns_->GetItem(col);
    // Only a clickable column becomes the pressed one. ReleaseMouse later reports the click and
    // may sort.
    if (!column.Options().Has(coCanClick)) return;
    pressed_header_column_ = &column;
    RefreshHeaderCell(column);
}

void TGrCustomGridControl::RefreshHeaderCell(const TGrCustomColumn& column) {
    // Without a header there is nothing to repaint, and while IsUpdating() is true nothing is
    // invalidated here.
    if (!options_.Has(goHeader) || IsUpdating()) return;
    InvalidateClientRect(GetHeaderCellRect(column));
}

void TGrCustomGridControl::SetHotHeaderColumn(TGrCustomColumn* column) {
    // Setting the same column again does nothing, so MouseMove can call this on every move.
    if (column == hot_header_column_) return;
    // The old column is kept so its cell can repaint unlit.
    TGrCustomColumn* old = hot_header_column_;
    hot_header_column_ = column;
    // Only a look that lights the cell under the mouse repaints for it.
    if (!(CurrentDisplay().GetStyleFlags() & TStyleDisplay::kHotTracking)) return;
    if (old) RefreshHeaderCell(*old);
    if (column) RefreshHeaderCell(*column);
}

void TGrCustomGridControl::ClickHeader(TGrCustomColumn& column, bool released_on_it) {
    // A sort needs the release over the same column and a column that sorts rows. The handler
    // hears of every click, along with whether it sorts.
    bool sort = released_on_it && column.SortsRows();
    if (on_header_click) on_header_click(column.GetIndex(), sort);
    if (!sort) return;
    // The first click sorts the column in the order it is set to and takes the mark from any
    // other column; each further click turns the order round. Both setters re-sort the rows.
    if (column.Sorted())
        column.SetSortKind(column.SortKind() == skAscending ? skDescending : skAscending);
    else
        column.SetSorted(true);
    Invalidate();
}

void TGrCustomGridControl::PaintResizeLines(Canvas& canvas) const {
    // Both markers are inverted pixels: a full-width line at row_resize_y_ while a row resizes,
    // and two full-height lines while a column resizes.
    if (resizing_row_ >= 0)
        InvertPixels(canvas, {0, row_resize_y_, ClientWidth(), row_resize_y_ + 1});
    if (!resizing_column_) return;
    for (int x : {resize_start_line_x_, resize_line_x_})
        InvertPixels(canvas, {x, 0, x + 1, ClientHeight()});
}

// --- rows: resizing in the indicator, moving by dragging

int TGrCustomGridControl::RowBorderAt(int x, int y) const {
    const Rect body = BodyRect();
    // Only the indicator strip, x up to 12, grips a row border, and only from the body's top down.
    if (x > 12 || y < body.top) return -1;
    int bottom = body.top;
    // Row bottoms add up each shown row's band plus spacing from the top row. The loop runs on 3
    // pixels past the body so a border at the very bottom can still be gripped.
    for (int i = top_row_; i < GetRowCount() && bottom < body.bottom + 3; ++i) {
        if (!IsRowShown(i)) continue;
        bottom += BandHeight(i) + row_spacing_;
        // A border takes y from 2 above the bottom to the bottom itself: a bottom of 60 matches y
        // 58, 59 and 60.
        if (bottom - 3 < y && y < bottom + 1) return i;
    }
    return -1;
}

int TGrCustomGridControl::RowDropIndexAt(int y) const {
    const Rect body = BodyRect();
    if (y < body.top) return -1;
    int top = body.top;
    for (int i = top_row_; i < GetRowCount() && top < body.bottom; ++i) {
        if (!IsRowShown(i)) continue;
        const int height = BandHeight(i);
        // The upper half of a row drops before it; the lower half and the spacing drop after it. A
        // row at top 20 with height 18 gives i for y 20 to 28 and i + 1 from 29. -1 means y is
        // above the body or below the last shown row.
        if (y < top + height + row_spacing_) return y < top + height / 2 ? i : i + 1;
        top += height + row_spacing_;
    }
    return -1;
}

Rect TGrCustomGridControl::RowDropMarkerRect(int index) const {
    // The marker's line sits one pixel above the row's top, except at the top row. The rect spans
    // 5 pixels above and below it, enough to cover the arrow heads PaintRowDropMarker draws.
    const int y = GetRowTop(index) - (index == top_row_ ? 0 : 1);
    return {0, y - 5, BodyRect().right + 1, y + 6};
}

void TGrCustomGridControl::PaintRowDropMarker(Canvas& canvas) const {
    // Draws only during a drag that has a drop place.
    if (!row_moving_ || row_drop_index_ < 0) return;
    const int y = GetRowTop(row_drop_index_) - (row_drop_index_ == top_row_ ? 0 : 1);
    const int r = BodyRect().right - 1;
    canvas.pen.color = clRed;
    canvas.pen.mode = pmCopy;
    canvas.brush.color = clRed;
    canvas.brush.style = bsSolid;
    // A red arrow at the left edge points right at the line, its tip 7 pixels in. The second
    // polygon mirrors it at the right edge, and the line joins the two tips.
    canvas.Polygon(
        {{0, y - 2}, {2, y - 2}, {2, y - 5}, {7, y}, {2, y + 5}, {2, y + 2}, {0, y + 2}});
    canvas.Polygon({{r, y - 2},
                    {r - 2, y - 2},
                    {r - 2, y - 5},
                    {r - 7, y},
                    {r - 2, y + 5},
                    {r - 2, y + 2},
                    {r, y + 2}});
    canvas.MoveTo(8, y);
    canvas.LineTo(r - 6, y);
}

void TGrCustomGridControl::EndRowMove(int y) {
    // The old marker's area is repainted before the state clears, since the marker paints only
    // while row_moving_ is set.
    if (row_drop_index_ >= 0) InvalidateClientRect(RowDropMarkerRect(row_drop_index_));
    int to = RowDropIndexAt(y);
    const int from = moving_row_;
    row_moving_ = false;
    moving_row_ = -1;
    row_drop_index_ = -1;
    cursor = crDefault;
    if (to < 0 || !IsValidRow(from)) return;
    // The drop index names a gap before that row. Once the moved row is taken out, later gaps
    // shift up by one: moving row 2 to the gap before row 5 lands it at 4.
    if (from < to) --to;
    // A drop after the last row clamps to the last index.
    if (to >= GetRowCount()) to = GetRowCount() - 1;
    // DoRowMove can refuse; then no row moves and no event fires.
    if (!DoRowMove(from, to)) return;
    MoveRow(from, to);
    if (on_after_row_move) on_after_row_move(from, to);
    SetSelectedRow(to);
    Invalidate();
}

// --- double clicks

void TGrCustomGridControl::DoubleClickAt(int x, int y, bool in_header) {
    if (in_header) {
        const int grip = ResizeGripColumnAt(x);
        // A double click on a divider fits the column to its shown cells (mode 1) when its column
        // style has the 8 flag. Otherwise the header's double-click event fires for the column
        // under the mouse.
        if (grip >= 0 && (columns_->GetItem(grip).GetColumnStyle() & 8)) {
            BestFitColumn(grip, 1, true);
            return;
        }
        if (const int col = ColumnAtX(x); col >= 0 && on_header_dbl_click) on_header_dbl_click(col);
        return;
    }
    if (options_.Has(goIndicator) && x < 12 && GridStyle == gsReport) {
        // A double click on a row's border in the indicator fits the row to its content.
        if (const int border = options_.Has(goRowResizing) ? RowBorderAt(x, y) : -1; border >= 0)
            BestFitRow(border);
        // Any other double click in the indicator does nothing more.
        return;
    }
    const int row = RowAtY(y);
    const int col = ColumnAtX(x);
    // The cell event fires only over a real cell.
    if (IsValidCell(col, row) && on_cell_dbl_click) on_cell_dbl_click(col, row);
}

void TGrCustomGridControl::BestFitRow(int row) {
    if (!IsValidRow(row)) return;
    // A 1-by-1 canvas serves only for measuring. Each visible column's display points at it for
    // the measure and is released afterwards.
    Canvas canvas(1, 1);
    // The row never fits below the grid's row size.
    int height = RowSize();
    for (int col = 0; col < columns_->Count(); ++col) {
        TGrCustomColumn& column = columns_->GetItem(col);
        if (!column.Visible()) continue;
        TColumnDisplay& display = column.Display();
        display.canvas = &canvas;
        display.ClientRect = {0, 0, column.Width(), GetRowHeight(row)};
        display.Row = row;
        // Only a column whose ApplyCellFont returns true is measured. The on_apply_cell handler
        // may change the text before its height is taken.
        if (ApplyCellFont(col, row, CellState(col, row), canvas, display)) {
            if (on_apply_cell) on_apply_cell(col, row, display.AsString);
            height = std::max(height, display.GetContentHeight());
        }
        display.canvas = nullptr;
    }
    SetRowHeight(row, height);
}

// Mode 1 measures cells only, mode 2 the header only, and any other value measures both. When the
// header is not measured, the width starts at 8.
void TGrCustomGridControl::BestFitColumn(int col, int mode, bool shown_only) {
    TGrCustomColumn& column = columns_->GetItem(col);
    Canvas canvas(1, 1);
    int width = 8;
    if (mode != 1) {
        TStyleDisplay& display = PrepareDisplay(canvas);
        width = HeaderContentWidth(display, column);
    }
    if (mode != 2) {
        TColumnDisplay& display = column.Display();
        for (int row = 0; row < GetRowCount(); ++row) {
            // With shown_only, hidden rows are left out of the measure.
            if (shown_only && !IsRowShown(row)) continue;
            display.canvas = &canvas;
            display.ClientRect = {0, 0, column.Width(), GetRowHeight(row)};
            display.Row = row;
            if (!ApplyCellFont(col, row, CellState(col, row), canvas, display)) continue;
            if (on_apply_cell) on_apply_cell(col, row, display.AsString);
            width = std::max(width, display.GetContentWidth());
        }
        display.canvas = nullptr;
    }
    // Padding is added on both sides, plus 5 more: a content width of 60 with padding 3 gives 71.
    column.SetWidth(width + 2 * column.Padding() + 5);
}

// --- play elements

bool TGrCustomGridControl::ReactsToClicks(int col) const {
    // A read-only grid sends no clicks or keys to play elements. A column reacts when it allows
    // editing or its column style has the 1 flag.
    if (ReadOnly || !columns_->IsValidIndex(col)) return false;
    const TGrCustomColumn& column = columns_->GetItem(col);
    return column.Options().Has(coEditing) || (column.GetColumnStyle() & 1);
}

// The column's single play element is bound to one cell before each use. Its column, row and rect
// are overwritten on every call, so it always refers to the cell given last.
TColumnPlay* TGrCustomGridControl::AttachPlay(int col, int row, const Rect& cell) {
    if (!IsValidCell(col, row)) return nullptr;
    TColumnPlay* play = columns_->GetItem(col).Play();
    if (!play) return nullptr;
    play->Col = col;
    play->Row = row;
    play->ClientRect = cell;
    PreparePlay(*play);
    return play;
}

// --- mouse moves and releases

void TGrCustomGridControl::MouseMove(ShiftState shift, int x, int y) {
    TGrScrollControl::MouseMove(shift, x, y);
    // With no columns, or while Rolling() is true, nothing is tracked.
    if (columns_->Count() == 0 || Rolling()) return;
    // An active column drag takes every move.
    if (ColumnDragMouseMove(shift, x, y)) return;
    if (resizing_column_) {
        const int left = ColumnClientLeft(*resizing_column_);
        const int width = resizing_column_->Width();
        // The delta runs from the divider's current place to the mouse, clamped so the width never
        // drops under MinWidth. Left 100, width 80, MinWidth 20 and x 110 give -70, clamped to
        // -60, which puts the line at 119.
        resize_delta_ = x - (left + width);
        if (width + resize_delta_ < resizing_column_->MinWidth)
            resize_delta_ = resizing_column_->MinWidth - width;
        const int old_x = resize_line_x_;
        resize_line_x_ = left + width + resize_delta_ - 1;
        // Only the old and the new line columns repaint.
        if (old_x != resize_line_x_) {
            InvalidateClientRect({old_x, 0, old_x + 1, ClientHeight()});
            InvalidateClientRect({resize_line_x_, 0, resize_line_x_ + 1, ClientHeight()});
        }
        return;
    }
    if (resizing_row_ >= 0) {
        // The row keeps at least 8 pixels: the line never rises above 8 below the row's top.
        const int new_y = std::max(y, GetRowTop(resizing_row_) + 8);
        InvalidateClientRect({0, row_resize_y_, ClientWidth(), row_resize_y_ + 1});
        row_resize_y_ = new_y;
        InvalidateClientRect({0, row_resize_y_, ClientWidth(), row_resize_y_ + 1});
        return;
    }
    // A row drag starts only after a left press on a row armed moving_row_ in MouseDown, and once
    // MovedBeyond reports the mouse past 5 pixels from the press point.
    if (moving_row_ >= 0 && options_.Has(goRowMoving) && (shift & ssLeft) && !row_moving_ &&
        MovedBeyond({x, y}, mouse_down_point_, 5)) {
        row_moving_ = true;
        cursor = crDrag;
    }
    if (row_moving_) {
        const int index = RowDropIndexAt(y);
        if (index != row_drop_index_) {
            if (row_drop_index_ >= 0) InvalidateClientRect(RowDropMarkerRect(row_drop_index_));
            // At the edges of the page the rows scroll towards the mouse.
            if (index >= 0 && index == top_row_ && top_row_ > 0) VertScrollBar().LineUp();
            if (index >= 0 && index == LastFullRow() + 1) VertScrollBar().LineDown();
            // The index is read again because the scroll above moves rows under the mouse.
            row_drop_index_ = RowDropIndexAt(y);
            if (row_drop_index_ >= 0) InvalidateClientRect(RowDropMarkerRect(row_drop_index_));
        }
        return;
    }
    const bool in_header = options_.Has(goHeader) && y >= 0 && y < HeaderSize;
    if (in_header) {
        // Over a divider the cursor shows a horizontal split.
        cursor = ResizeGripColumnAt(x) >= 0 ? int{crHorzSplit} : int{crDefault};
        const int col = ColumnAtX(x);
        SetHotHeaderColumn(col >= 0 ? &columns_->GetItem(col) : nullptr);
    } else {
        SetHotHeaderColumn(nullptr);
        cursor = crDefault;
        // In the indicator, a row border shows a vertical split and any other row shows the
        // row-select cursor.
        if (options_.Has(goIndicator) && x < 12 && GridStyle == gsReport) {
            if (options_.Has(goRowResizing) && RowBorderAt(x, y) >= 0)
                cursor = crVertSplit;
            else if (RowAtY(y) >= 0)
                cursor = crIndicatorSelect;
        }
    }
    // Another cell, header or footer cell under the mouse: its own hint is due.
    const Point cell{ColumnAtX(x), in_header ? -2 : RowAtY(y)};
    // Header cells use row -2, so they never match a body cell or the -1 of no row.
    if (cell.x != hover_cell_.x || cell.y != hover_cell_.y) {
        // The play element of the cell left behind hears the mouse leave. The hint is cancelled
        // only when the screen's hovered control is this grid.
        if (hover_cell_.x >= 0 && hover_cell_.y >= 0 && IsValidCell(hover_cell_.x, hover_cell_.y))
            if (TColumnPlay* play = columns_->GetItem(hover_cell_.x).Play()) play->MouseLeave();
        hover_cell_ = cell;
        if (Screen* screen = Screen::Current(); screen && screen->Hovered() == this)
            screen->CancelHint();
    }
    // Over a cell of an editable grid, the cell's play element gets the move in cell coordinates.
    if (IsValidCell(cell.x, cell.y) && !ReadOnly)
        if (TColumnPlay* play = columns_->GetItem(cell.x).Play()) {
            const Rect r = GetCellRect(cell.x, cell.y);
            if (AttachPlay(cell.x, cell.y, r)) play->MouseMove(shift, x - r.left, y - r.top);
        }
}

void TGrCustomGridControl::MouseUp(MouseButton button, ShiftState shift, int x, int y) {
    TGrScrollControl::MouseUp(button, shift, x, y);
    // The armed drag column is cleared on every release.
    dragged_column_ = nullptr;
    // A column drag ends in its drag box; the release that started it clicks nothing.
    if (column_dragging_) return;
    // The grid's release handling runs before the editor's.
    ReleaseMouse(button, shift, x, y);
    EditingMouseUp(button, x, y);
}

void TGrCustomGridControl::ReleaseMouse(MouseButton button, ShiftState shift, int x, int y) {
    // The press point is read and then cleared; down.x < 0 below means no press began in this
    // grid.
    const Point down = mouse_down_point_;
    mouse_down_point_ = {-1, -1};
    if (row_moving_) {
        EndRowMove(y);
        return;
    }
    // Any release that is not a row drag disarms it.
    moving_row_ = -1;
    if (resizing_row_ >= 0) {
        const int row = resizing_row_;
        resizing_row_ = -1;
        Invalidate();
        // The new height is the line's distance from the row's top.
        if (IsValidRow(row)) SetRowHeight(row, row_resize_y_ - GetRowTop(row));
        return;
    }
    if (resizing_column_) {
        TGrCustomColumn& column = *resizing_column_;
        resizing_column_ = nullptr;
        Invalidate();        // the lines go
        FitColumns = false;  // the user's widths stand from now on
        column.SetWidth(column.Width() + resize_delta_);
        return;
    }
    const bool in_header =
        options_.Has(goHeader) && y >= 0 && y < HeaderSize && ClientArea().contains({x, y});
    if (TGrCustomColumn* pressed = pressed_header_column_) {
        pressed_header_column_ = nullptr;
        RefreshHeaderCell(*pressed);
        // The click counts wherever the button goes up; the sort only over the same column.
        const int col = in_header ? ColumnAtX(x) : -1;
        ClickHeader(*pressed, button == mbLeft && col == pressed->GetIndex());
        return;
    }
    // Footer and cell clicks need a left button whose press this grid saw.
    if (button != mbLeft || down.x < 0) return;
    const Rect footer = GetFooterRect();
    if (footer.contains({x, y})) {
        if (const int col = ColumnAtX(x); col >= 0 && on_footer_click) on_footer_click(col);
        return;
    }
    if (in_header) return;
    const int col = ColumnAtX(x);
    const int row = RowAtY(y);
    if (!IsValidCell(col, row)) return;
    // The release must be over the same cell as the press; a drag across cells is no click.
    if (col != mouse_down_cell_.x || row != mouse_down_cell_.y) return;
    if (on_cell_click) on_cell_click(col, row);
    // After the click event, a reacting column's play element gets the release in cell
    // coordinates.
    if (ReactsToClicks(col)) {
        const Rect cell = GetCellRect(col, row);
        if (TColumnPlay* play = AttachPlay(col, row, cell))
            play->MouseUp(button, shift, x - cell.left, y - cell.top);
    }
}

void TGrCustomGridControl::MouseLeave() {
    TGrScrollControl::MouseLeave();
    SetHotHeaderColumn(nullptr);
    // Setting -1,-1 makes the next move count as a new cell.
    hover_cell_ = {-1, -1};
}

void TGrCustomGridControl::DoExit() {
    TGrScrollControl::DoExit();
    // Losing the focus ends every press, resize and column drag without applying it.
    // The box and the arrows take the activation for a moment when they show; that is no loss.
    const Screen* screen = Screen::Current();
    const Form* active = screen ? screen->ActiveForm() : nullptr;
    const bool drag_window = active && (active == drag_box_.get() || active == top_arrow_.get() ||
                                        active == bottom_arrow_.get());
    // The drag is cancelled only when some other window took the activation.
    if (column_dragging_ && drag_box_ && !drag_window) drag_box_->Cancel();
    // The grid is invalidated while resizing_column_ is still set, so the resize lines disappear.
    if (resizing_column_) Invalidate();
    resizing_column_ = nullptr;
    if (pressed_header_column_) RefreshHeaderCell(*pressed_header_column_);
    pressed_header_column_ = nullptr;
    SetHotHeaderColumn(nullptr);
    if (resizing_row_ >= 0 || row_moving_) Invalidate();
    resizing_row_ = -1;
    row_moving_ = false;
    moving_row_ = -1;
    row_drop_index_ = -1;
}

// --- typed keys

void TGrCustomGridControl::KeyPress(char32_t& key) {
    TGrScrollControl::KeyPress(key);
    // A key the selected column takes opens its editor, before any typed search.
    if (key != 0) EditingKeyPress(key);
    // A key of 0 has been consumed, and 27 is Escape; neither goes further.
    if (key == 0 || key == 27 || options_.Has(goDisableKeys)) return;
    if (key == 13) {
        // Enter moves the selection only when WantReturns is set and the input line is not active.
        if (!WantReturns || input_active_) return;
        switch (SelectionMoveDirection) {
            case mdUp:
                MoveUp();
                break;
            case mdDown:
                MoveDown();
                break;
            case mdLeft:
                MoveLeft(mkEnter);
                break;
            case mdRight:
                MoveRight(mkEnter);
                break;
            case mdNone:
                break;
        }
        return;
    }
    if (!columns_->IsValidIndex(selected_column_) || !IsValidRow(selected_row_)) return;
    // The selected cell's play element sees the key first; setting the key to 0 consumes it.
    if (ReactsToClicks(selected_column_) && !input_active_) {
        const Rect cell = GetCellRect(selected_column_, selected_row_);
        if (TColumnPlay* play = AttachPlay(selected_column_, selected_row_, cell)) {
            play->KeyPress(key);
            if (key == 0) return;
        }
    }
    // Tab and other control characters never search.
    if (key == 9 || key < 32) return;
    // A column that allows editing takes typed characters itself.
    if (columns_->GetItem(selected_column_).Options().Has(coEditing)) return;
    int search_col = -1;
    // The first column marked as a search column is used.
    for (int i = 0; i < columns_->Count() && search_col < 0; ++i)
        if (columns_->GetItem(i).Options().Has(coSearchColumn)) search_col = i;
    if (search_col < 0 || GetRowCount() == 0) return;
    // Turning the search timer off and on again restarts it with each typed character.
    search_timer_.SetEnabled(false);
    search_timer_.SetEnabled(true);
    // A longer text keeps the row it found while that row still matches.
    const bool continued = !search_text_.empty();
    AppendUtf8(search_text_, key);
    // Typing "a" then "b": "a" searches from the row after the selection, while "ab" first tries
    // from the selected row itself, so a row that still matches stays selected.
    if (!(continued && IsValidRow(selected_row_) &&
          IncrementalSearchFrom(search_col, search_text_, selected_row_)))
        IncrementalSearch(search_col, search_text_, false);
}

bool TGrCustomGridControl::IncrementalSearch(int col, std::string_view text, bool from_start) {
    // from_start passes -1. Otherwise the search starts at the row after the selection, so
    // repeating it finds the next match.
    return IncrementalSearchFrom(col, text, from_start ? -1 : selected_row_ + 1);
}

bool TGrCustomGridControl::IncrementalSearchFrom(int col, std::string_view text, int first) {
    if (GetRowCount() == 0 || !columns_->IsValidIndex(col)) return false;
    // npos folds the whole text.
    const std::u32string wanted = FoldedPrefix(text, std::u32string::npos);
    auto matches = [&](int row) {
        if (!IsRowShown(row)) return false;
        const std::string cell = GetCellText(col, row);
        // The folded start of the cell is compared with the folded text, so "Ab" matches "abc" but
        // not "xab". An empty text matches any shown row.
        return FoldedPrefix(cell, wanted.size()) == wanted;
    };
    // From `first` to the end, then from the top (-1: from the top only).
    int found = -1;
    for (int r = std::max(first, 0); r < GetRowCount() && found < 0; ++r)
        if (matches(r)) found = r;
    // The search wraps round: with first 5 of 10 rows it tries rows 5 to 9, then 0 to 4. With
    // first 0 or -1 the second pass is empty.
    for (int r = 0; first > 0 && r < first && r < GetRowCount() && found < 0; ++r)
        if (matches(r)) found = r;
    if (found < 0) return false;
    SetSelectedRow(found);
    // The selection moves in any case, but the view scrolls to it only outside an update.
    if (!IsUpdating()) ScrollToRow(found);
    return true;
}

void TGrCustomGridControl::ClearSearchText() {
    // With the text empty, the next typed key starts a new search from the row after the
    // selection.
    search_text_.clear();
    search_timer_.SetEnabled(false);
}

}  // namespace kv
