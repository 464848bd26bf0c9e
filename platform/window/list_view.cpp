/*
 * Shows items as rows of cells under a header of columns, scrolling vertically by rows and
 * sideways by pixels. Layout is derived on demand: Bars decides which scroll bars are needed,
 * RowsArea takes them and the header off the inner rect, and VisibleRows, ItemAtPos, ItemRect and
 * the clamps in SetTopIndex and SetHorzScrollPos all follow from that area. SyncScrollBars places
 * both bars by the same calculation before mouse presses and paints. Clicks, keys and typed
 * letters go through SelectByUser, which fires on_select_item; SetItemIndex and the editing calls
 * fire nothing.
 */
#include "platform/window/list_view.h"

#include <algorithm>

#include "platform/gfx/canvas.h"
#include "platform/gfx/text_layout.h"
#include "platform/window/classic_look.h"
#include "platform/window/image_list.h"
#include "platform/window/list_box.h"

namespace kv {
namespace {
constexpr int kEdge = 2;
constexpr int kCellPadding = 6;  // each side of a cell's text
constexpr int kSideStep = 16;    // pixels a side arrow scrolls
// Each cell's text is one vertically centred line, with & drawn literally and an ellipsis where it
// is cut.
constexpr unsigned kCellFlags = DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX | DT_END_ELLIPSIS;

unsigned AlignFlag(Alignment alignment) {
    return alignment == taRightJustify ? DT_RIGHT : alignment == taCenter ? DT_CENTER : DT_LEFT;
}
}  // namespace

ListView::ListView() {
    windowed_ = true;
    tab_stop = true;
    SetColor(clWindow);
    SetBounds(0, 0, 250, 150);
    bar_.on_scroll = [this](int top) { SetTopIndex(top); };
    hbar_.on_scroll = [this](int x) { SetHorzScrollPos(x); };
    // The bar's arrows scroll sideways by the same step as the Left and Right keys.
    hbar_.line_step = kSideStep;
}

int ListView::AddColumn(std::string caption, int width, Alignment alignment) {
    // Negative widths become 0, which hides the column.
    columns_.push_back({std::move(caption), std::max(0, width), alignment});
    Invalidate();
    return static_cast<int>(columns_.size()) - 1;
}

void ListView::SetColumnWidth(int column, int width) {
    if (column < 0 || column >= static_cast<int>(columns_.size())) return;
    Change(columns_[column].width, std::max(0, width));
    // Narrowing a column can shrink the total width below the current offset, so the offset is
    // clamped again.
    SetHorzScrollPos(scroll_x_);  // kept inside the columns that are left
}

int ListView::AddItem(std::string caption, std::vector<std::string> sub_items, int image_index) {
    items_.push_back({std::move(caption), std::move(sub_items), image_index});
    Invalidate();
    return Count() - 1;
}

void ListView::DeleteItem(int index) {
    if (index < 0 || index >= Count()) return;
    items_.erase(items_.begin() + index);
    // A selection on the deleted row is dropped; one below it shifts up to stay on the same item.
    if (item_index_ == index)
        item_index_ = -1;
    else if (item_index_ > index)
        --item_index_;
    // Fewer items may now leave a partial last page, so the top is clamped again.
    SetTopIndex(top_index_);
    Invalidate();
}

void ListView::Clear() {
    items_.clear();
    item_index_ = -1;
    top_index_ = 0;
    Invalidate();
}

std::string ListView::CellText(int row, int column) const {
    if (row < 0 || row >= Count() || column < 0) return {};
    const ListItem& item = items_[row];
    if (column == 0) return item.caption;
    // Column 1 reads sub_items[0]; a column past the item's sub-items gives empty text.
    const size_t sub = static_cast<size_t>(column) - 1;
    return sub < item.sub_items.size() ? item.sub_items[sub] : std::string();
}

void ListView::SetCellText(int row, int column, std::string text) {
    if (row < 0 || row >= Count() || column < 0) return;
    ListItem& item = items_[row];
    // A cell of a column of the view, or the one just after the item's last; no further, so a
    // wild column number never grows a row without bound.
    const size_t most = std::max(columns_.size(), item.sub_items.size() + 2);
    // With 3 columns and an item holding 1 sub-item the limit is max(3, 1 + 2) = 3, so only
    // columns 0..2 are set.
    if (static_cast<size_t>(column) >= most) return;
    if (column == 0) {
        item.caption = std::move(text);
    } else {
        // Gaps before the target fill with empty strings: column 3 on an item with no sub-items
        // gives sub_items {"", "", text}.
        if (item.sub_items.size() < static_cast<size_t>(column)) item.sub_items.resize(column);
        item.sub_items[column - 1] = std::move(text);
    }
    Invalidate();
}

Rect ListView::Inside() const {
    return Rect{0, 0, Width(), Height()}.inflate(-kEdge, -kEdge);
}

int ListView::RowHeight() const {
    // Font height plus 3, or an image's height plus 1 when that is taller.
    int h = MeasureFontMetrics(font()).height() + 3;
    if (small_images) h = std::max(h, small_images->height + 1);
    return h;
}

int ListView::HeaderHeight() const {
    // Zero when headers are hidden, so the rows then start right under the border.
    return show_column_headers ? MeasureFontMetrics(font()).height() + 6 : 0;
}

int ListView::ColumnsWidth() const {
    int width = 0;
    for (const auto& column : columns_) width += column.width;
    return width;
}

std::vector<int> ListView::CutCaptions() const {
    std::vector<int> cut;
    for (int c = 0; c < static_cast<int>(columns_.size()); ++c) {
        const ListColumn& column = columns_[c];
        // The room PaintHeader gives a caption.
        const int room = column.width - 2 * (kCellPadding - 2);
        if (column.width > 0 && MeasureTextWidth(font(), column.caption) > room) cut.push_back(c);
    }
    return cut;
}

int ListView::SpareWidth() const {
    return std::max(0, RowsArea().width() - ColumnsWidth());
}

ListView::Needed ListView::Bars() const {
    const Rect inside = Inside();
    const int rows_height = inside.height() - HeaderHeight();
    auto rows_in = [&](int height) { return std::max(1, height / RowHeight()); };
    Needed n;
    n.vertical = Count() > rows_in(rows_height);
    // Each bar takes room from the other direction and may make that one needed too.
    n.horizontal = ColumnsWidth() > inside.width() - (n.vertical ? kScrollBarWidth : 0);
    // One recheck is enough: if the vertical bar appears here the horizontal one is already shown,
    // so neither answer changes again. Ten rows that fit exactly need no vertical bar until a
    // horizontal bar takes kScrollBarWidth from their height.
    if (n.horizontal && !n.vertical) n.vertical = Count() > rows_in(rows_height - kScrollBarWidth);
    return n;
}

Rect ListView::RowsArea() const {
    Rect r = Inside();
    r.top += HeaderHeight();
    const Needed bars = Bars();
    if (bars.vertical) r.right -= kScrollBarWidth;
    if (bars.horizontal) r.bottom -= kScrollBarWidth;
    return r;
}

int ListView::HeightForWholeRows(int height) const {
    // The rows area's height at the new control height, taking header and bars as unchanged: with
    // 17-pixel rows and a 100-pixel area at height 150, a height of 160 gives 110, and 110 % 17 =
    // 8 pixels are trimmed, returning 152.
    const int rows = RowsArea().height() + height - Height();
    if (rows < RowHeight()) return height;  // not even one row: nothing to cut
    return height - rows % RowHeight();
}

int ListView::VisibleRows() const {
    // A partly visible last row is drawn but not counted for paging.
    return std::max(1, RowsArea().height() / RowHeight());
}

void ListView::SetItemIndex(int index) {
    if (index < -1 || index >= Count()) index = -1;
    item_index_ = index;
    if (index >= 0) top_index_ = ListBox::TopToShow(index, top_index_, VisibleRows());
    Invalidate();
}

void ListView::SetTopIndex(int index) {
    // The upper limit keeps the last page full, so scrolling never goes past the final row.
    Change(top_index_, std::clamp(index, 0, std::max(0, Count() - VisibleRows())));
}

void ListView::SetHorzScrollPos(int x) {
    // The offset runs from 0 to the columns' overhang past the rows area; columns narrower than
    // the area keep it at 0.
    Change(scroll_x_, std::clamp(x, 0, std::max(0, ColumnsWidth() - RowsArea().width())));
}

int ListView::ItemAtPos(Point p) const {
    const Rect rows = RowsArea();
    // Header, bars and border lie outside the rows area, so presses there select nothing.
    if (!rows.contains(p)) return -1;
    const int i = top_index_ + (p.y - rows.top) / RowHeight();
    return i < Count() ? i : -1;
}

Rect ListView::ItemRect(int index) const {
    const Rect rows = RowsArea();
    const int top = rows.top + (index - top_index_) * RowHeight();
    // Unlike the list box, a row partly below the area still counts and is cut at the area's
    // bottom.
    if (index < top_index_ || index >= Count() || top >= rows.bottom) return {};
    return {rows.left, top, rows.right, std::min(rows.bottom, top + RowHeight())};
}

// Includes the partly visible last row ItemRect returns.
std::vector<ShownItem> ListView::ShownItems() const {
    std::vector<ShownItem> shown;
    for (int i = top_index_; i < Count(); ++i) {
        const Rect row = ItemRect(i);
        if (row.empty()) break;
        shown.push_back({items_[i].caption, row});
    }
    return shown;
}

void ListView::SyncScrollBars() {
    const Rect inside = Inside(), rows = RowsArea();
    const Needed bars = Bars();
    // The vertical bar spans the header's height too and ends where the rows end; the horizontal
    // bar ends at the rows' right, leaving the corner square Paint fills.
    bar_.SetBounds(bars.vertical ? Rect{rows.right, inside.top, inside.right, rows.bottom}
                                 : Rect{});
    hbar_.SetBounds(bars.horizontal ? Rect{inside.left, rows.bottom, rows.right, inside.bottom}
                                    : Rect{});
    bar_.SetParams(Count(), VisibleRows(), top_index_);
    // Sideways the bar's range is the columns' total width and its page the rows area's width,
    // both in pixels.
    hbar_.SetParams(ColumnsWidth(), rows.width(), scroll_x_);
}

void ListView::SelectByUser(int index) {
    if (Count() == 0) return;
    index = std::clamp(index, 0, Count() - 1);
    if (index == item_index_) return;
    const int old = item_index_;
    SetItemIndex(index);
    if (!on_select_item) return;
    // The row left is reported first, as deselected.
    if (old >= 0) on_select_item(old, false);
    // The handler of the row left may have changed the list.
    if (index < Count() && item_index_ == index) on_select_item(index, true);
}

void ListView::MouseDown(MouseButton button, ShiftState shift, int x, int y) {
    SyncScrollBars();
    if (button == mbLeft && (bar_.MouseDown({x, y}) || hbar_.MouseDown({x, y}))) return;
    Control::MouseDown(button, shift, x, y);
    // A press on the empty part keeps the selection, as a player expects of a list.
    const int i = ItemAtPos({x, y});
    // Right presses select as well as left ones; a press below the last row keeps the selection.
    if (i >= 0 && (button == mbLeft || button == mbRight)) SelectByUser(i);
}

void ListView::MouseMove(ShiftState shift, int x, int y) {
    // Unlike the list box, dragging with a button held does not move the selection.
    if (!bar_.MouseMove({x, y}) && !hbar_.MouseMove({x, y})) Control::MouseMove(shift, x, y);
}

void ListView::MouseUp(MouseButton button, ShiftState shift, int x, int y) {
    if (button == mbLeft && (bar_.MouseUp({x, y}) || hbar_.MouseUp({x, y}))) return;
    Control::MouseUp(button, shift, x, y);
}

void ListView::MouseWheel(ShiftState shift, int delta, int x, int y, bool& handled) {
    Control::MouseWheel(shift, delta, x, y, handled);
    if (handled) return;
    SetTopIndex(top_index_ - ScrollBar::WheelLines(delta));
    handled = true;
}

void ListView::KeyDown(int& key, ShiftState shift) {
    Control::KeyDown(key, shift);
    // Left and Right scroll the columns by kSideStep pixels; RowForKey gives -2 for them, so they
    // leave the selection alone.
    if (key == VK_LEFT || key == VK_RIGHT)
        SetHorzScrollPos(scroll_x_ + (key == VK_LEFT ? -kSideStep : kSideStep));
    const int row = ListBox::RowForKey(key, item_index_, Count(), VisibleRows());
    if (row != -2) SelectByUser(row);
}

void ListView::KeyPress(char32_t& key) {
    Control::KeyPress(key);
    if (key < 32) return;
    // Captions are copied on each key press so the list box's search can run over them; sub-items
    // are not searched.
    std::vector<std::string> captions;
    captions.reserve(items_.size());
    for (const auto& item : items_) captions.push_back(item.caption);
    const int i = ListBox::NextStartingWith(captions, item_index_, key);
    if (i >= 0) SelectByUser(i);
}

void ListView::PaintHeader(Canvas& canvas, const Rect& inside) {
    // The strip from the passed rect's top down by HeaderHeight, starting at its left, which Paint
    // shifts by the scroll offset.
    const Rect header{inside.left, inside.top, inside.right, inside.top + HeaderHeight()};
    canvas.font = font();
    canvas.bk_mode = BkMode::Transparent;
    int x = header.left;
    auto section = [&](Rect cell, const ListColumn* column) {
        canvas.brush = Brush{clBtnFace};
        canvas.FillRect(cell);
        // Two nested frames give the raised look: the outer in highlight and dark shadow, the
        // inner in face and shadow.
        Frame3D(canvas, cell, clBtnHighlight, cl3DDkShadow);
        Frame3D(canvas, cell, clBtnFace, clBtnShadow);
        if (!column) return;
        Rect text{cell.left + kCellPadding - 2, cell.top, cell.right - kCellPadding + 2,
                  cell.bottom};
        canvas.DrawText(column->caption, text, kCellFlags | AlignFlag(column->alignment));
    };
    for (const auto& column : columns_) {
        // Hidden columns take no space, so the next column starts where this one would have.
        if (column.width == 0) continue;
        section({x, header.top, x + column.width, header.bottom}, &column);
        x += column.width;
    }
    // Past the last column the header runs on, empty.
    if (x < header.right) section({x, header.top, header.right + 2, header.bottom}, nullptr);
}

void ListView::PaintRow(Canvas& canvas, int row, const Rect& r) {
    const ListItem& item = items_[row];
    const bool selected = row == item_index_;
    // A focused view marks the selection in highlight colours; without focus it uses button face
    // behind window text.
    const TColor back = Focused() ? clHighlight : clBtnFace;
    const TColor fore = Focused() ? clHighlightText : clWindowText;
    int x = r.left;
    // x advances only past shown columns, so cells line up with the header sections.
    for (size_t c = 0; c < columns_.size(); ++c) {
        const ListColumn& column = columns_[c];
        if (column.width == 0) continue;
        Rect cell{x, r.top, x + column.width, r.bottom};
        x += column.width;
        Rect text{cell.left + kCellPadding, cell.top, cell.right - kCellPadding, cell.bottom};
        if (c == 0 && small_images) {
            small_images->Draw(canvas, cell.left + 2,
                               cell.top + (r.height() - small_images->height) / 2,
                               item.image_index);
            // The caption's text starts 2 pixels past the picture instead of at the usual padding.
            text.left = cell.left + 2 + small_images->width + 2;
        }
        const std::string value = CellText(row, static_cast<int>(c));
        Font f = font();
        if (!EnabledInTree()) f.color = clGrayText;
        if (selected && (row_select || c == 0)) {
            Rect mark = row_select ? cell : Rect{text.left - 2, cell.top, cell.right, cell.bottom};
            if (!row_select) {
                // Only the caption's own text is marked.
                const int width = MeasureTextWidth(f, value) + 4;
                // A caption measuring 30 pixels gets a 34-pixel mark from 2 pixels before its
                // text, never past the cell's right.
                mark.right = std::min(mark.right, mark.left + width);
            }
            canvas.brush = Brush{back};
            canvas.FillRect(mark);
            // Set after a disabled view's gray, so the marked cell keeps its selection colour.
            f.color = fore;
        }
        canvas.font = f;
        canvas.DrawText(value, text, kCellFlags | AlignFlag(column.alignment));
        if (grid_lines) {
            canvas.pen = Pen{clBtnFace};
            canvas.MoveTo(cell.right - 1, cell.top);
            canvas.LineTo(cell.right - 1, cell.bottom);
        }
    }
    if (grid_lines) {
        canvas.pen = Pen{clBtnFace};
        canvas.MoveTo(r.left, r.bottom - 1);
        // The row's bottom line ends at the last column, not at the view's right edge.
        canvas.LineTo(x, r.bottom - 1);
    }
    // The focus rectangle is drawn only when the whole row is marked.
    if (selected && Focused() && row_select) canvas.DrawFocusRect({r.left, r.top, x, r.bottom});
}

void ListView::Paint(Canvas& canvas) {
    Rect r{0, 0, Width(), Height()};
    DrawSunkenWell(canvas, r, Color());
    SyncScrollBars();
    bar_.Paint(canvas);
    hbar_.Paint(canvas);
    const Rect rows = RowsArea();
    if (bar_.Shown() && hbar_.Shown()) {
        // The square where the two bars meet.
        canvas.brush = Brush{clBtnFace};
        canvas.FillRect({rows.right, rows.bottom, r.right, r.bottom});
    }
    canvas.Save();
    // One clip from the control's top to the rows' right and bottom keeps both header and rows out
    // of the bars.
    canvas.IntersectClipRect({r.left, r.top, rows.right, rows.bottom});
    canvas.bk_mode = BkMode::Transparent;
    // Header and rows start scroll_x_ pixels left of the edge, so they scroll sideways together.
    const int left = r.left - scroll_x_;
    if (show_column_headers) PaintHeader(canvas, {left, r.top, rows.right, rows.top});
    const int h = RowHeight();
    for (int i = top_index_; i < Count(); ++i) {
        const Rect row = ItemRect(i);
        if (row.empty()) break;
        // Each row is painted at full height; the clip cuts a partly visible last row.
        PaintRow(canvas, i, {left, row.top, rows.right, row.top + h});
    }
    // The clip is restored before the base class paints.
    canvas.Restore();
    Control::Paint(canvas);
}

}  // namespace kv
