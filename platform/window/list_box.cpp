/*
 * Holds a scrolling list of text rows with one selected item and an optional picture per row.
 * Geometry comes from ItemHeight and the control's height: VisibleRows counts whole rows inside
 * the border, and ItemAtPos, ItemRect, ShownItems and Paint all start at top_index_ and stop at
 * the first row that is not whole. SyncScrollBar places the vertical bar before each press is
 * tested and before each paint, and the bar's on_scroll feeds SetTopIndex. Presses, drags, keys
 * and typed letters all go through SelectByUser, which fires the click only when the selection
 * moves.
 */
#include "platform/window/list_box.h"

#include <algorithm>

#include "platform/base/utf8.h"
#include "platform/gfx/canvas.h"
#include "platform/gfx/text_layout.h"
#include "platform/window/classic_look.h"
#include "platform/window/image_list.h"

namespace kv {
namespace {
// Width in pixels of the sunken border on each side; rows, hit tests and the scroll bar all sit
// inside it.
constexpr int kEdge = 2;
}

ListBox::ListBox() {
    windowed_ = true;
    tab_stop = true;
    SetColor(clWindow);
    SetBounds(0, 0, 121, 97);
    // Scrolling with the bar sets the top row through the same clamp the wheel uses.
    bar_.on_scroll = [this](int top) { SetTopIndex(top); };
}

void ListBox::SetItems(std::vector<std::string> items, std::vector<int> images) {
    items_ = std::move(items);
    item_images_ = std::move(images);
    // Pads missing images with -1 and drops any beyond the item count, so item_images_ has one
    // entry per item.
    item_images_.resize(items_.size(), -1);
    // The old selection and scroll position may not exist among the new items, so both are reset.
    item_index_ = -1;
    top_index_ = 0;
    Invalidate();
}

int ListBox::AddItem(const std::string& item, int image) {
    items_.push_back(item);
    item_images_.push_back(image);
    Invalidate();
    return Count() - 1;
}

int ListBox::ItemImage(int index) const {
    return index >= 0 && index < Count() ? item_images_[index] : -1;
}

void ListBox::SetItemImage(int index, int image) {
    if (index < 0 || index >= Count() || item_images_[index] == image) return;
    item_images_[index] = image;
    Invalidate();
}

void ListBox::Clear() { SetItems({}); }

void ListBox::SetItemIndex(int index) {
    if (index < -1 || index >= Count()) index = -1;
    item_index_ = index;
    if (index >= 0) top_index_ = TopToShow(index, top_index_, VisibleRows());
    Invalidate();
}

// For row 12 with top 3 and a page of 5, rows 3..7 are in sight and the row lies below them, so
// the result is 12 - 5 + 1 = 8, showing rows 8..12. A row already in sight keeps the top
// unchanged.
int ListBox::TopToShow(int row, int top, int page) {
    if (row < top) return row;
    if (row >= top + page) return row - page + 1;
    return top;
}

void ListBox::SetTopIndex(int index) {
    // The top goes no further than the first row of a full last page: with 20 items and 5 visible
    // rows it stays in 0..15.
    top_index_ = std::clamp(index, 0, std::max(0, Count() - VisibleRows()));
    Invalidate();
}

int ListBox::ItemHeight() const {
    // A positive item_height overrides the font; otherwise rows are as tall as the font and, with
    // an image list, at least as tall as its pictures.
    if (item_height > 0) return item_height;
    int h = MeasureFontMetrics(font()).height();
    if (images) h = std::max(h, images->height);
    return h;
}

int ListBox::VisibleRows() const {
    // Only whole rows count: at the default height 97 with 16-pixel rows, (97 - 4) / 16 gives 5.
    // The inner max guards against a zero item height.
    return std::max(1, (Height() - 2 * kEdge) / std::max(1, ItemHeight()));
}

int ListBox::HeightForRows(int rows) const { return rows * ItemHeight() + 2 * kEdge; }

bool ListBox::HasScrollBar() const { return Count() > VisibleRows(); }

void ListBox::SyncScrollBar() {
    const int right = Width() - kEdge;
    // With no bar needed the bar gets an empty rect, and ItemAtPos and ItemRect then reserve none
    // of its width.
    bar_.SetBounds(HasScrollBar() ? Rect{right - kScrollBarWidth, kEdge, right, Height() - kEdge}
                                  : Rect{});
    bar_.SetParams(Count(), VisibleRows(), top_index_);
}

int ListBox::ItemAtPos(Point p) const {
    const int right = Width() - kEdge - (HasScrollBar() ? kScrollBarWidth : 0);
    if (p.x < kEdge || p.y < kEdge || p.x >= right || p.y >= Height() - kEdge) return -1;
    // With 16-pixel rows, y = 40 gives row (40 - 2) / 16 = 2, the item top_index_ + 2.
    const int row = (p.y - kEdge) / std::max(1, ItemHeight());
    if (row >= VisibleRows()) return -1;  // the blank below the last whole row
    const int i = top_index_ + row;
    return i < Count() ? i : -1;
}

Rect ListBox::ItemRect(int index) const {
    const int h = ItemHeight();
    const int right = Width() - kEdge - (HasScrollBar() ? kScrollBarWidth : 0);
    const int top = kEdge + (index - top_index_) * h;
    // Whole rows only, as many as the list pages by: a sliver of the next name below them would
    // be a row the player can neither read nor pick there.
    if (index < top_index_ || index >= Count() || top + h > Height() - kEdge) return {};
    return {kEdge, top, right, top + h};
}

std::vector<ShownItem> ListBox::ShownItems() const {
    std::vector<ShownItem> shown;
    // Stops at the first item ItemRect leaves empty, so only whole rows are reported, as Paint
    // draws them.
    for (int i = top_index_; i < Count(); ++i) {
        const Rect row = ItemRect(i);
        if (row.empty()) break;
        shown.push_back({items_[i], row});
    }
    return shown;
}

void ListBox::SelectByUser(int index) {
    // Key moves are unclamped, so moving past either end lands on the first or last item.
    index = std::clamp(index, 0, Count() - 1);
    if (Count() == 0 || index == item_index_) return;
    SetItemIndex(index);
    // Calls the base class's Click directly, since this class's own Click override does nothing.
    Control::Click();
}

bool ListBox::WantsKey(int key) const { return key >= VK_LEFT && key <= VK_DOWN; }

void ListBox::MouseDown(MouseButton button, ShiftState shift, int x, int y) {
    // Fits the bar to the current size and item count before asking whether the press is its own.
    SyncScrollBar();
    // The scroll bar's presses are the bar's: they never reach the list's own handlers.
    if (button == mbLeft && bar_.MouseDown({x, y})) return;
    Control::MouseDown(button, shift, x, y);
    if (button != mbLeft) return;
    const int i = ItemAtPos({x, y});
    if (i >= 0) SelectByUser(i);
}

void ListBox::MouseMove(ShiftState shift, int x, int y) {
    if (bar_.MouseMove({x, y})) return;
    Control::MouseMove(shift, x, y);
    // With the left button held, dragging across rows moves the selection to the row under the
    // pointer.
    if (!(shift & ssLeft)) return;
    const int i = ItemAtPos({x, y});
    if (i >= 0) SelectByUser(i);
}

void ListBox::MouseUp(MouseButton button, ShiftState shift, int x, int y) {
    if (button == mbLeft && bar_.MouseUp({x, y})) return;
    Control::MouseUp(button, shift, x, y);
}

void ListBox::MouseWheel(ShiftState shift, int delta, int x, int y, bool& handled) {
    // A base handler may take the wheel first; only if it is left unhandled does the list scroll
    // by the bar's line count.
    Control::MouseWheel(shift, delta, x, y, handled);
    if (handled) return;
    SetTopIndex(top_index_ - ScrollBar::WheelLines(delta));
    handled = true;
}

// Page keys move by one screenful of rows; Home and End go to the ends. Callers clamp the result.
int ListBox::RowForKey(int key, int index, int count, int page) {
    switch (key) {
        case VK_UP:
            return index - 1;
        case VK_DOWN:
            return index + 1;
        case VK_PRIOR:
            return index - page;
        case VK_NEXT:
            return index + page;
        case VK_HOME:
            return 0;
        case VK_END:
            return count - 1;
        default:
            return -2;
    }
}

void ListBox::KeyDown(int& key, ShiftState shift) {
    Control::KeyDown(key, shift);
    // Sideways arrows move along a list as the up and down ones do.
    const int along = key == VK_LEFT ? VK_UP : key == VK_RIGHT ? VK_DOWN : key;
    // RowForKey gives -2 for keys it does not move by, which leaves the selection alone.
    const int row = RowForKey(along, item_index_, Count(), VisibleRows());
    if (row != -2) SelectByUser(row);
}

int ListBox::NextStartingWith(const std::vector<std::string>& items, int from, char32_t ch) {
    const int n = static_cast<int>(items.size());
    const char32_t want = LowerChar(ch);
    // Taking n steps from one past `from` checks every item once, the current one last, so
    // pressing one letter again cycles through matching items. From -1 the search starts at item
    // 0.
    for (int step = 1; step <= n; ++step) {
        // The double modulo keeps the index in 0..n-1 even when from + step is negative.
        const int i = ((from + step) % n + n) % n;
        const std::u32string text = ToUtf32(items[i]);
        if (!text.empty() && LowerChar(text[0]) == want) return i;
    }
    return -1;
}

void ListBox::KeyPress(char32_t& key) {
    Control::KeyPress(key);
    // Control characters are not search letters.
    if (key < 32) return;
    const int i = NextStartingWith(items_, item_index_, key);
    if (i >= 0) SelectByUser(i);
}

void ListBox::Paint(Canvas& canvas) {
    Rect r{0, 0, Width(), Height()};
    DrawSunkenWell(canvas, r, Color());
    SyncScrollBar();
    bar_.Paint(canvas);
    // The rows are clipped to the area left of the bar so long text cannot paint over it.
    if (bar_.Shown()) r.right -= kScrollBarWidth;
    canvas.IntersectClipRect(r);
    const int h = ItemHeight();
    canvas.bk_mode = BkMode::Transparent;
    for (int i = top_index_; i < Count(); ++i) {
        const Rect row = ItemRect(i);
        if (row.empty()) break;
        const int y = row.top;
        Font f = font();
        if (i == item_index_) {
            canvas.brush = Brush{clHighlight};
            canvas.FillRect(row);
            f.color = clHighlightText;
        }
        // Applied after the highlight colour, so a disabled list shows even its selected row in
        // gray.
        if (!EnabledInTree()) f.color = clGrayText;
        int x = row.left + 2;
        if (images) {
            images->Draw(canvas, x, y + (h - images->height) / 2, item_images_[i]);
            x += images->width + 4;
        }
        canvas.font = f;
        Rect text{x, row.top, row.right, row.bottom};
        // One vertically centred line, with & drawn literally and an ellipsis where the text is
        // too wide.
        canvas.DrawText(items_[i], text, DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX | DT_END_ELLIPSIS);
        if (i == item_index_ && Focused()) canvas.DrawFocusRect(row);
    }
    Control::Paint(canvas);
}

}  // namespace kv
