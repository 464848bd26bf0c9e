/*
 * Keeps the two orders of a grid's columns in step: items_ owns the columns in collection order,
 * and position_items_ points at the same columns in display order. Each add, insert, delete and
 * clear attaches or detaches a column, sets positions and lefts through RecalcPositions, and then
 * calls the structure hooks. Add, insert and delete also share out free width again through
 * ApplyAutoSize. Width changes call RecalcPositions before on_column_change, so the grid sees the
 * new lefts. The hooks and the width and font callbacks stay empty until a grid sets them, and
 * each is checked before use, so the collection also works with no grid.
 */
#include "ui/grid/grid_columns.h"

#include <algorithm>
#include <cmath>

#include "platform/base/ascii.h"
#include "ui/grid/grid_cells.h"

namespace kv {

TGrColumns::~TGrColumns() {
    // Unhooked first: the grid that set the hooks is going away with us.
    on_column_change = nullptr;
    on_structure_change = nullptr;
    on_after_structure_change = nullptr;
    on_refresh_column = nullptr;
    // Cleared so that the columns, destroyed with items_ after this body, find no collection to
    // notify as they go.
    for (auto& c : items_) c->columns_ = nullptr;
}

TGrCustomColumn& TGrColumns::GetItem(int index) const {
    if (!IsValidIndex(index))
        throw GridError("Column " + std::to_string(index) +
                        " out of bounds (columns: " + std::to_string(Count()) + ")");
    return *items_[index];
}

TGrCustomColumn& TGrColumns::GetPositionItem(int position) const {
    if (position < 0 || position >= Count())
        throw GridError("Column position " + std::to_string(position) + " out of bounds");
    return *position_items_[position];
}

// Compares addresses in collection order; a column of another collection, or null, gives -1.
int TGrColumns::IndexOf(const TGrCustomColumn* column) const {
    for (int i = 0; i < Count(); ++i)
        if (items_[i].get() == column) return i;
    return -1;
}

// Runs before the column enters either vector. A column that follows the grid's font takes a copy
// of it here, so it draws right before any font change reaches it. Without a grid_font callback it
// keeps the font it has.
void TGrColumns::Attach(TGrCustomColumn& column) {
    column.columns_ = this;
    column.EnsureElements();
    if (column.parent_font_ && grid_font) column.font_ = grid_font();
}

void TGrColumns::CheckRoom() const {
    if (Count() >= kMaxGridColumns)
        throw GridError("Column " + std::to_string(Count() + 1) +
                        " refused: a grid holds at most " + std::to_string(kMaxGridColumns) +
                        " columns");
}

// Add passes the old Count() and AddToDisplayOrder passes an index found in position_items_, so
// `position` lies within 0 and the display order's size. Both hooks get -1 as param1.
TGrCustomColumn& TGrColumns::Append(std::unique_ptr<TGrCustomColumn> column, int position) {
    CheckRoom();
    TGrCustomColumn& c = *column;
    Attach(c);
    items_.push_back(std::move(column));
    position_items_.insert(position_items_.begin() + position, &c);
    // Renumbering here gives the new column, and every column after its display place, their
    // Position.
    RecalcPositions(true);
    ApplyAutoSize(nullptr, false);
    if (on_structure_change) on_structure_change(0, -1, -1);
    if (on_after_structure_change) on_after_structure_change(0, -1, -1);
    return c;
}

TGrCustomColumn& TGrColumns::Add(std::unique_ptr<TGrCustomColumn> column) {
    return Append(std::move(column), Count());
}

// Here a duplicate name is matched with case counted, in display order, unlike ColumnByName. On a
// match the incoming column is destroyed when this returns. A column with no name is always
// appended.
TGrCustomColumn& TGrColumns::AddToDisplayOrder(std::unique_ptr<TGrCustomColumn> column) {
    const std::string& name = column->Name();
    if (!name.empty()) {
        for (TGrCustomColumn* listed : position_items_) {
            if (listed->Name() != name) continue;
            listed->Assign(*column);
            return *listed;
        }
    }
    // A new column still at Position -1 lands at display position 0, because every listed column
    // has a Position of 0 or more. With listed Positions 0, 1 and 2 and a new Position of 1, it
    // goes in before the column at 2.
    const auto after = std::find_if(
        position_items_.begin(), position_items_.end(),
        [&](const TGrCustomColumn* listed) { return listed->Position() > column->Position(); });
    return Append(std::move(column), static_cast<int>(after - position_items_.begin()));
}

TGrCustomColumn& TGrColumns::Add(std::string name, TColumnKind kind) {
    auto column = std::make_unique<TGrCustomColumn>(std::move(name));
    column->SetColumnKind(kind);
    // A column of text made by name is what the windows use for their lists' names and texts:
    // a text it cuts shows whole in a hint, as the text column class does.
    if (kind == ckString) column->SetOptions(column->Options().With(coShowTextFitHint));
    return Add(std::move(column));
}

// CheckRoom and the range check both throw before Attach, so a refused insert changes nothing; an
// index equal to Count() appends.
TGrCustomColumn& TGrColumns::Insert(int index, std::unique_ptr<TGrCustomColumn> column) {
    CheckRoom();
    if (index < 0 || index > Count())
        throw GridError("Column " + std::to_string(index) + " out of bounds for an insert");
    TGrCustomColumn& c = *column;
    Attach(c);
    items_.insert(items_.begin() + index, std::move(column));
    position_items_.insert(position_items_.begin() + index, &c);
    RecalcPositions(true);
    ApplyAutoSize(nullptr, false);
    if (on_structure_change) on_structure_change(3, index, -1);
    if (on_after_structure_change) on_after_structure_change(3, index, -1);
    return c;
}

// GetItem throws before anything moves. on_structure_change runs while the column is out of items_
// but still in position_items_ and attached. The column itself is destroyed only when `owned` goes
// out of scope, after on_after_structure_change.
void TGrColumns::Delete(int index) {
    TGrCustomColumn* column = &GetItem(index);
    std::unique_ptr<TGrCustomColumn> owned = std::move(items_[index]);
    items_.erase(items_.begin() + index);
    if (on_structure_change) on_structure_change(1, index, -1);
    position_items_.erase(std::find(position_items_.begin(), position_items_.end(), column));
    owned->columns_ = nullptr;
    RecalcPositions(true);
    ApplyAutoSize(nullptr, false);
    if (on_after_structure_change) on_after_structure_change(1, index, -1);
}

// No ApplyAutoSize here, since no column remains; both hooks get -1 for both parameters.
void TGrColumns::Clear() {
    for (auto& c : items_) c->columns_ = nullptr;
    items_.clear();
    position_items_.clear();
    if (on_structure_change) on_structure_change(2, -1, -1);
    RecalcPositions(true);
    if (on_after_structure_change) on_after_structure_change(2, -1, -1);
}

// Both positions are checked before the vector changes, and a bad one throws GridError. The moved
// column is reported with ccPosition and its old position: moving 0 to 2 in A B C gives B C A, and
// A is reported with 0.
void TGrColumns::MoveColumn(int from_position, int to_position) {
    if (from_position == to_position) return;
    GetPositionItem(from_position);
    GetPositionItem(to_position);
    TGrCustomColumn* column = position_items_[from_position];
    position_items_.erase(position_items_.begin() + from_position);
    position_items_.insert(position_items_.begin() + to_position, column);
    RecalcPositions(true);
    DoColumnChange(*position_items_[to_position], ccPosition, from_position);
}

TGrCustomColumn* TGrColumns::ColumnByName(std::string_view name) const {
    for (const auto& c : items_)
        if (EqualsIgnoreAsciiCase(c->Name(), name)) return c.get();
    return nullptr;
}

// Sums the visible widths in any order, fixed columns included.
int TGrColumns::GetTotalWidth() const {
    int total = 0;
    for (const auto& c : items_)
        if (c->Visible()) total += c->Width();
    return total;
}

int TGrColumns::VisibleCount() const {
    return static_cast<int>(
        std::count_if(items_.begin(), items_.end(), [](const auto& c) { return c->Visible(); }));
}

// Needs Enabled as well, so the First, Last, Next and Prev searches also skip disabled columns.
static bool Selectable(const TGrCustomColumn* c) {
    return c->Visible() && c->Enabled;
}

TGrCustomColumn* TGrColumns::FirstVisibleColumn() const {
    for (auto* c : position_items_)
        if (Selectable(c)) return c;
    return nullptr;
}

TGrCustomColumn* TGrColumns::LastVisibleColumn() const {
    for (auto it = position_items_.rbegin(); it != position_items_.rend(); ++it)
        if (Selectable(*it)) return *it;
    return nullptr;
}

// A column not in this collection, or one with no selectable column after it, comes back
// unchanged, so a caller compares the result with the argument to see whether it moved.
TGrCustomColumn* TGrColumns::NextVisibleColumn(TGrCustomColumn& column) const {
    auto it = std::find(position_items_.begin(), position_items_.end(), &column);
    if (it == position_items_.end()) return &column;
    for (++it; it != position_items_.end(); ++it)
        if (Selectable(*it)) return *it;
    return &column;
}

TGrCustomColumn* TGrColumns::PrevVisibleColumn(TGrCustomColumn& column) const {
    auto it = std::find(position_items_.begin(), position_items_.end(), &column);
    while (it != position_items_.begin() && it != position_items_.end()) {
        --it;
        if (Selectable(*it)) return *it;
    }
    return &column;
}

// Not range-checked: RecalcPositions counts at most Count() leading columns, and none when the
// value is zero or less.
void TGrColumns::SetFixedCols(int value) {
    fixed_cols_ = value;
    RecalcPositions(false);
}

// Invisible columns keep their old left_ and get visible_index_ -1. Positions are renumbered only
// with update_positions, which structure changes pass; width and option changes pass false.
void TGrColumns::RecalcPositions(bool update_positions) {
    fixed_width_ = 0;
    for (int p = 0; p < std::min(fixed_cols_, Count()); ++p)
        if (position_items_[p]->Visible()) fixed_width_ += position_items_[p]->Width();
    int x = body_left ? body_left() : 0;
    int v = 0;
    for (int p = 0; p < Count(); ++p) {
        TGrCustomColumn& c = *position_items_[p];
        if (c.Visible()) {
            c.left_ = x;
            c.visible_index_ = v++;
            x += c.Width();
        } else {
            c.visible_index_ = -1;
        }
        if (update_positions) c.position_ = p;
    }
}

// Each share is free * width / auto_sum, truncated, with the fractions carried. For 301 free
// pixels over two auto-size columns of 100: each exact share is 150.5. The first gets 150 and
// carries 0.5; the second gets 150 plus the carried whole pixel, 151, so the sum is 301. A
// remainder the carry never lifts to a whole pixel goes to the last column that got no extra
// pixel. MinWidth is applied afterwards, so the sum can exceed the room.
void TGrColumns::ApplyAutoSize(TGrCustomColumn* column, bool inclusive) {
    if (!available_width) return;  // no grid to fit yet
    const int left0 = body_left ? body_left() : 0;
    int start = 0, used = 0;
    if (column) {
        start = inclusive ? column->Position() : column->Position() + 1;
        // Pixels taken before the shared range. With inclusive this is the space left of the
        // column; otherwise it also counts the column's own width while it is visible.
        used = column->Left() - left0 + (inclusive || !column->Visible() ? 0 : column->Width());
    }
    double free = available_width() - used;
    int fixed_sum = 0, auto_sum = 0;
    for (int p = std::max(start, 0); p < Count(); ++p) {
        const TGrCustomColumn& c = *position_items_[p];
        if (!c.Visible()) continue;
        (c.Options().Has(coAutoSize) ? auto_sum : fixed_sum) += c.Width();
    }
    // With no visible auto-size column in range, every width stays as it is.
    if (auto_sum == 0) return;
    free -= fixed_sum;
    double carry = 0;
    TGrCustomColumn* last_plain = nullptr;
    std::vector<std::pair<TGrCustomColumn*, int>> widths;
    for (int p = std::max(start, 0); p < Count(); ++p) {
        TGrCustomColumn& c = *position_items_[p];
        if (!c.Visible() || !c.Options().Has(coAutoSize)) continue;
        const double exact = free * c.Width() / auto_sum;
        int w = static_cast<int>(std::trunc(exact));
        carry += exact - w;
        if (carry >= 1) {
            ++w;
            carry -= 1;
        } else {
            last_plain = &c;
        }
        widths.emplace_back(&c, w);
    }
    if (carry > 0.001 && last_plain)
        for (auto& [c, w] : widths)
            if (c == last_plain) ++w;
    // Applied once every share is known, so each share is of the widths as they were.
    for (auto& [c, w] : widths) {
        const int applied = std::max(w, c->MinWidth);
        const int old = c->width_;
        c->width_ = applied;
        // Lefts are recomputed before each notification, so the grid's handler sees the layout
        // with this width; the parameter is the change in pixels.
        RecalcPositions(false);
        DoColumnChange(*c, ccWidth, applied - old);
    }
}

// Writes width_ directly rather than calling SetWidth, so DesignedWidth keeps the width the column
// was set to and later fits start from it. A width that does not change raises no notification.
void TGrColumns::ApplyFittedWidths(std::span<const std::pair<TGrCustomColumn*, int>> widths) {
    for (const auto& [c, w] : widths) {
        const int applied = std::max(w, c->MinWidth);
        if (applied == c->width_) continue;
        const int old = c->width_;
        c->width_ = applied;
        RecalcPositions(false);
        DoColumnChange(*c, ccWidth, applied - old);
    }
}

void TGrColumns::DoColumnChange(TGrCustomColumn& column, int kind, int param) {
    if (on_column_change) on_column_change(column, kind, param);
}

void TGrColumns::RefreshColumn(TGrCustomColumn& column, TColumnArea area) {
    if (on_refresh_column) on_refresh_column(column, area);
}

}  // namespace kv
