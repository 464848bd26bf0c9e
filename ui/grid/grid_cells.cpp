/*
 * Stores the grid's cells column by column beside one TRow per row and keeps the two in step:
 * every row operation edits each column's list at the same index, and every column operation
 * builds or drops one cell per row. CreateCell makes each cell from the column collection,
 * choosing its class from the column's kind and copying the column's look. The row and column
 * operations keep a visible-row count, a change counter and a sorted flag up to date. Sort relies
 * on that flag to turn a repeat sort of the same column into a plain reversal; otherwise it reads
 * keys and runs an in-place quicksort that moves whole rows through ExchangeRows.
 */
#include "ui/grid/grid_cells.h"

#include <algorithm>
#include <cstring>
#include <limits>
#include <unordered_map>

#include "platform/base/ascii.h"
#include "ui/grid/grid_column.h"
#include "ui/grid/grid_columns.h"

namespace kv {

// Rows go first, so the cell lists are already empty when the column lists are dropped.
TCells::~TCells() {
    ClearRows();
    ClearColumns();
}

// The message names the caller; for example, row 7 in a store of 5 gives "GetRow: row 7 out of
// bounds (rows: 5)".
void TCells::CheckRow(int index, const char* what) const {
    if (index < 0 || index >= RowCount())
        throw GridError(std::string(what) + ": row " + std::to_string(index) +
                        " out of bounds (rows: " + std::to_string(RowCount()) + ")");
}

void TCells::CheckColumn(int index, const char* what) const {
    if (index < 0 || index >= ColumnCount())
        throw GridError(std::string(what) + ": column " + std::to_string(index) +
                        " out of bounds (columns: " + std::to_string(ColumnCount()) + ")");
}

// The position is stored before returning, so DoCellChange later reports this column and row even
// if the change comes from a different cell.
TCell& TCells::GetCell(int col, int row) {
    CheckColumn(col, "GetCell");
    CheckRow(row, "GetCell");
    current_column_ = col;
    current_row_ = row;
    return *columns_cells_[col][row];
}

TRow& TCells::GetRow(int index) {
    CheckRow(index, "GetRow");
    return *rows_[index];
}

const TRow& TCells::GetRow(int index) const {
    CheckRow(index, "GetRow");
    return *rows_[index];
}

// This is a linear scan comparing addresses, so it costs one step per row.
int TCells::IndexOfRow(const TRow* row) const {
    for (int i = 0; i < RowCount(); ++i)
        if (rows_[i].get() == row) return i;
    return -1;
}

// A subtree is the unbroken run of rows after this one with a deeper Level. For example, with
// levels 0,1,2,1,0 row 0 has 3 descendants and row 2 has none.
int TCells::GetDescendantCount(int index) const {
    const int level = GetRow(index).Level;
    int n = 0;
    for (int i = index + 1; i < RowCount() && rows_[i]->Level > level; ++i) ++n;
    return n;
}

// This uses the same run as GetDescendantCount but counts only Level + 1; with levels 0,1,2,1,0,
// row 0 has 2 children.
int TCells::GetChildCount(int index) const {
    const int level = GetRow(index).Level;
    int n = 0;
    for (int i = index + 1; i < RowCount() && rows_[i]->Level > level; ++i)
        if (rows_[i]->Level == level + 1) ++n;
    return n;
}

// The cell class follows the column's kind, and any kind not listed becomes a string cell. For an
// increment column, a cell made by an insert is a TIntegerCell, while an appended one is a
// TIncrementCell.
std::unique_ptr<TCell> TCells::CreateCell(int col, bool inserted) {
    TGrCustomColumn& column = columns_->GetItem(col);
    std::unique_ptr<TCell> cell;
    switch (column.ColumnKind()) {
        case ckIncrement:
            if (inserted)
                cell = std::make_unique<TIntegerCell>(*this);
            else
                cell = std::make_unique<TIncrementCell>(*this);
            break;
        case ckBoolean:
            cell = std::make_unique<TBooleanCell>(*this);
            break;
        case ckDate:
            cell = std::make_unique<TDateTimeCell>(*this);
            break;
        case ckFloat:
            cell = std::make_unique<TFloatCell>(*this);
            break;
        case ckGuid:
            cell = std::make_unique<TGuidCell>(*this);
            break;
        case ckInteger:
            cell = std::make_unique<TIntegerCell>(*this);
            break;
        case ckVirtual:
            cell = std::make_unique<TVirtualCell>(*this, column);
            break;
        default:
            cell = std::make_unique<TStringCell>(*this);
            break;
    }
    // The cell starts with the column's font style, fill and text colour. SetSettingUp(false) runs
    // only after these are copied.
    cell->FontStyle = column.GetFont().style;
    cell->SetColor(column.Color());
    cell->TextColor = column.GetFont().color;
    cell->SetSettingUp(false);
    return cell;
}

// Each new row takes the store's current row height. SetRowHeight does not change rows that
// already exist.
std::unique_ptr<TRow> TCells::NewRow() const {
    auto row = std::make_unique<TRow>();
    row->Height = row_height_;
    return row;
}

// A row may equal the row count to append. Each column's cell is made with that column's own kind.
void TCells::InsertCells(int row, bool inserted) {
    for (int c = 0; c < ColumnCount(); ++c)
        columns_cells_[c].insert(columns_cells_[c].begin() + row, CreateCell(c, inserted));
}

// A new row is Shown and Visible, so each one adds 1 to the visible count. A count of 0 or less
// adds no rows, but it still counts as a change and clears the sorted flag.
void TCells::AddRows(int count) {
    ++changes_;
    for (int n = 0; n < count; ++n) {
        for (int c = 0; c < ColumnCount(); ++c) columns_cells_[c].push_back(CreateCell(c, false));
        rows_.push_back(NewRow());
        ++visible_row_count_;
    }
    sorted_ = false;
}

// The parent is checked first through GetRow. The insert position may equal the row count, which
// appends. The sorted flag is left as it was.
void TCells::AddChildRow(int parent_index, int index) {
    TRow& parent = GetRow(parent_index);
    if (index < 0 || index > RowCount())
        throw GridError("AddChildRow: row " + std::to_string(index) + " out of bounds");
    ++changes_;
    auto row = NewRow();
    row->ParentRow = &parent;
    row->Level = parent.Level + 1;
    // The child is on screen only if the parent is expanded and also shown itself, so a collapsed
    // ancestor anywhere above hides it.
    row->Shown = parent.Expanded && parent.Shown;
    parent.IncChildCount();
    if (row->Displayed()) ++visible_row_count_;
    InsertCells(index, false);
    rows_.insert(rows_.begin() + index, std::move(row));
}

// Cells made here use inserted = true, which for increment columns gives integer cells.
void TCells::InsertRow(int index) {
    if (index < 0 || index > RowCount())
        throw GridError("InsertRow: row " + std::to_string(index) + " out of bounds");
    ++changes_;
    InsertCells(index, true);
    rows_.insert(rows_.begin() + index, NewRow());
    ++visible_row_count_;
    sorted_ = false;
}

// The visible count drops only if the row was on screen. The sorted flag stays set, because
// removing a row keeps the others in order.
void TCells::DeleteRow(int index) {
    CheckRow(index, "DeleteRow");
    ++changes_;
    if (rows_[index]->Displayed()) --visible_row_count_;
    for (auto& column : columns_cells_) column.erase(column.begin() + index);
    rows_.erase(rows_.begin() + index);
}

// The column lists remain but become empty, so ColumnCount is unchanged.
void TCells::ClearRows() {
    ++changes_;
    for (auto& column : columns_cells_) column.clear();
    rows_.clear();
    visible_row_count_ = 0;
    sorted_ = false;
}

// This shifts one item and keeps the others in order. On a,b,c,d,e, moving 1 to 3 gives a,c,d,b,e
// and moving 3 to 1 gives a,d,b,c,e.
template <class V>
static void MoveItem(V& v, int from, int to) {
    if (from < to)
        std::rotate(v.begin() + from, v.begin() + from + 1, v.begin() + to + 1);
    else
        std::rotate(v.begin() + to, v.begin() + from, v.begin() + from + 1);
}

void TCells::MoveRow(int from, int to) {
    CheckRow(from, "MoveRow");
    CheckRow(to, "MoveRow");
    ++changes_;
    for (auto& column : columns_cells_) MoveItem(column, from, to);
    MoveItem(rows_, from, to);
    sorted_ = false;
}

// The sorted flag is deliberately left alone. QuickSort and the reversal in Sort both reorder rows
// through this call.
void TCells::ExchangeRows(int a, int b) {
    CheckRow(a, "ExchangeRows");
    CheckRow(b, "ExchangeRows");
    ++changes_;
    for (auto& column : columns_cells_) std::swap(column[a], column[b]);
    std::swap(rows_[a], rows_[b]);
}

// The visible count changes by the difference in Displayed. For example, while Visible is false,
// toggling Shown changes the count by 0.
void TCells::SetRowShown(int index, bool value) {
    TRow& row = GetRow(index);
    if (row.Shown == value) return;
    const bool was = row.Displayed();
    row.Shown = value;
    visible_row_count_ += int(row.Displayed()) - int(was);
}

void TCells::SetRowVisible(int index, bool value) {
    TRow& row = GetRow(index);
    if (row.Visible == value) return;
    const bool was = row.Displayed();
    row.Visible = value;
    visible_row_count_ += int(row.Displayed()) - int(was);
}

void TCells::ColumnsChanged(int kind, int param1, int param2) {
    ++changes_;
    // Only the low seven bits choose the action. Any other value only counts as a change.
    switch (kind & 0x7F) {
        case 0:
            AddColumn();
            break;
        case 1:
            DeleteColumn(param1);
            break;
        case 2:
            ClearColumns();
            break;
        case 3:
            InsertColumn(param1);
            break;
        case 4:
            MoveColumn(param1, param2);
            break;
        default:
            break;
    }
}

// The collection already holds the new column as its last item, and one cell is made for it per
// existing row. With 1025 columns stored, the call throws before anything changes.
void TCells::AddColumn() {
    if (ColumnCount() >= kMaxGridColumns)
        throw GridError("AddColumn: no room for column " + std::to_string(ColumnCount() + 1));
    const int col = columns_->Count() - 1;
    Column cells;
    cells.reserve(rows_.size());
    for (int r = 0; r < RowCount(); ++r) cells.push_back(CreateCell(col, false));
    columns_cells_.push_back(std::move(cells));
}

void TCells::DeleteColumn(int index) {
    CheckColumn(index, "DeleteColumn");
    columns_cells_.erase(columns_cells_.begin() + index);
    // When no columns are left, the rows are dropped as well, because a row has no cells to keep.
    if (columns_cells_.empty()) ClearRows();
}

// The change counter and sorted flag are left to the caller; ColumnsChanged bumps the counter.
void TCells::ClearColumns() {
    columns_cells_.clear();
    rows_.clear();
    visible_row_count_ = 0;
}

// An index equal to the column count appends the column. Cells made here use inserted = true.
void TCells::InsertColumn(int index) {
    if (ColumnCount() >= kMaxGridColumns)
        throw GridError("InsertColumn: no room for column " + std::to_string(ColumnCount() + 1));
    if (index < 0 || index > ColumnCount())
        throw GridError("InsertColumn: column " + std::to_string(index) + " out of bounds");
    Column cells;
    cells.reserve(rows_.size());
    for (int r = 0; r < RowCount(); ++r) cells.push_back(CreateCell(index, true));
    columns_cells_.insert(columns_cells_.begin() + index, std::move(cells));
    sorted_ = false;
}

// Only the cell lists move. The rows and the recorded sort column stay as they are.
void TCells::MoveColumn(int from, int to) {
    CheckColumn(from, "MoveColumn");
    CheckColumn(to, "MoveColumn");
    MoveItem(columns_cells_, from, to);
}

// The handler receives the position of the last GetCell call. The sorted flag is cleared because a
// value may have changed.
void TCells::DoCellChange() {
    ++changes_;
    if (on_cell_change) on_cell_change(current_column_, current_row_);
    sorted_ = false;
}

// A handler, when set, fully replaces the cell's own colour. The fallback goes through GetCell, so
// it checks bounds and moves the current position.
TColor TCells::DisplayColor(int col, int row) {
    if (display_color) return display_color(col, row);
    return GetCell(col, row).Color();
}

TColor TCells::DisplayTextColor(int col, int row) {
    if (display_text_color) return display_text_color(col, row);
    return GetCell(col, row).TextColor;
}

// --- sorting

IPAddress ParseIPAddress(std::string_view text) {
    IPAddress ip;
    int part = 0;
    long long value = 0;
    bool any = false;
    for (size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c >= '0' && c <= '9') {
            // Characters that are neither digits nor dots are skipped. The value is capped at
            // 2147483647, so a long run of digits cannot overflow int.
            value = std::min(value * 10 + (c - '0'), 2147483647LL);
            any = true;
        }
        if (c == '.' || i + 1 == text.size()) {
            if (!any)
                throw GridConvertError("'" + std::string(text) + "' is not a valid integer value");
            if (part < 4) ip.part[part] = static_cast<int>(value);
            ++part;
            value = 0;
            any = false;
        }
    }
    return ip;
}

namespace {

// Numeric, date and boolean keys are all stored as double and compared here.
bool AtLeast(double x, double y) {
    return x >= y;
}

// The test x >= y of two addresses: the last number weighs most.
bool AtLeast(const IPAddress& x, const IPAddress& y) {
    for (int i = 3; i >= 0; --i)
        if (x.part[i] != y.part[i]) return x.part[i] > y.part[i];
    return true;
}

std::string LowerAscii(std::string s) {
    for (char& c : s) c = AsciiLower(c);
    return s;
}

// Each cell's value read once before a sort. A text that is no number sorts as 0, one that is
// no date before every date, one that is no boolean as false and one that is no address as the
// empty address: a click on a header must never fail half way through the rows.
template <class Key, class Read>
Key ReadOr(const Read& read, const TCell& cell, const Key& unreadable) {
    try {
        return read(cell);
    } catch (const GridConvertError&) {
        return unreadable;
    }
}

// Every cell of the column is read once, keyed by its address. Row exchanges move the owning
// pointers but never the cells themselves, so the addresses stay valid throughout the sort.
template <class Key, class Read>
std::unordered_map<const TCell*, Key> ReadSortKeys(const std::vector<std::unique_ptr<TCell>>& cells,
                                                   Read read, Key unreadable) {
    std::unordered_map<const TCell*, Key> keys;
    keys.reserve(cells.size());
    for (const auto& cell : cells) keys.emplace(cell.get(), ReadOr(read, *cell, unreadable));
    return keys;
}

template <class Key>
std::function<bool(const TCell&, const TCell&)> AtLeastByKey(
    std::unordered_map<const TCell*, Key> keys) {
    // The map is moved into the comparison. at() would throw for a cell that was not read
    // beforehand.
    return [keys = std::move(keys)](const TCell& a, const TCell& b) {
        return AtLeast(keys.at(&a), keys.at(&b));
    };
}

}  // namespace

bool CompareIPAddress(std::string_view a, std::string_view b) {
    return AtLeast(ParseIPAddress(a), ParseIPAddress(b));
}

void TCells::Sort(int col, TSortType type, bool descending, bool full_resort) {
    CheckColumn(col, "Sort");
    ++changes_;
    // For example, a second click on the same column, with nothing changed in between, swaps rows
    // (0,n-1), (1,n-2) and so on. With 5 rows it swaps (0,4) and (1,3), and the middle row stays
    // put.
    if (sorted_ && sorted_column_ == col && sort_descending_ != descending && !full_resort) {
        sort_descending_ = descending;
        for (int i = 0; i < RowCount() / 2; ++i) ExchangeRows(i, RowCount() - 1 - i);
        return;
    }
    // The test a >= b of each kind of value.
    const Column& cells = columns_cells_[col];
    std::function<bool(const TCell&, const TCell&)> at_least;
    switch (type) {
        case stBoolean:
            at_least = AtLeastByKey(ReadSortKeys<double>(
                cells, [](const TCell& c) { return c.GetAsBoolean() ? 1.0 : 0.0; }, 0.0));
            break;
        case stCaseInsensitive:
            at_least = [](const TCell& a, const TCell& b) {
                return LowerAscii(a.GetAsString()) >= LowerAscii(b.GetAsString());
            };
            break;
        case stCustom:
            // Without a handler, compare stays 0, so every pair counts as equal.
            at_least = [this](const TCell& a, const TCell& b) {
                int compare = 0;
                if (on_compare) on_compare(a, b, compare);
                return compare >= 0;
            };
            break;
        case stNumeric:
            at_least = AtLeastByKey(ReadSortKeys<double>(
                cells, [](const TCell& c) { return c.GetAsFloat(); }, 0.0));
            break;
        case stDate:
            at_least = AtLeastByKey(ReadSortKeys<double>(
                cells, [](const TCell& c) { return c.GetAsDateTime(); },
                std::numeric_limits<double>::lowest()));
            break;
        case stIP:
            at_least = AtLeastByKey(ReadSortKeys<IPAddress>(
                cells, [](const TCell& c) { return ParseIPAddress(c.GetAsString()); },
                IPAddress{}));
            break;
        default:
            // Plain byte order of the texts, so case matters here.
            at_least = [](const TCell& a, const TCell& b) {
                return a.GetAsString() >= b.GetAsString();
            };
            break;
    }
    sort_descending_ = descending;
    // With no rows, hi is -1 and the loop does not run.
    QuickSort(col, 0, RowCount() - 1, descending, at_least);
    sorted_column_ = col;
    sorted_ = true;
}

// Hoare's partition around a pivot cell, which travels with its row. The pivot is the middle
// row of lo+1..hi rather than a random one: the grid library sits below the game and has no
// share of the game's random source. Both scans stop at the ends of the range whatever the
// comparison answers, and the split is kept inside lo+1..hi, so a comparison that contradicts
// itself (a custom handler) gives some order but never reads outside the rows or loops.
void TCells::QuickSort(int col, int lo, int hi, bool descending,
                       const std::function<bool(const TCell&, const TCell&)>& at_least) {
    Column& cells = columns_cells_[col];
    while (lo < hi) {
        // For example, lo=0 and hi=9 pick index 5; lo=0 and hi=1 pick index 1. The pivot is held
        // by address, because exchanges move it to other indices.
        const TCell* pivot = cells[lo + 1 + (hi - lo - 1) / 2].get();
        auto left_stops = [&](int i) {
            return descending ? at_least(*pivot, *cells[i]) : at_least(*cells[i], *pivot);
        };
        auto right_stops = [&](int j) {
            return descending ? at_least(*cells[j], *pivot) : at_least(*pivot, *cells[j]);
        };
        // Ascending, the left scan stops at a cell at least the pivot, and the right scan stops at
        // a cell the pivot is at least. Descending swaps the two tests.
        int i = lo - 1, j = hi + 1;
        for (;;) {
            do ++i;
            while (i < hi && !left_stops(i));
            do --j;
            while (j > lo && !right_stops(j));
            if (i >= j) break;
            ExchangeRows(i, j);
        }
        // Because split lies in lo+1..hi, both parts are non-empty and each is smaller than the
        // range, so every pass makes progress.
        const int split = std::clamp(i, lo + 1, hi);
        // The smaller side by recursion, the larger by the loop: the stack stays shallow.
        if (split - lo < hi - split + 1) {
            QuickSort(col, lo, split - 1, descending, at_least);
            lo = split;
        } else {
            QuickSort(col, split, hi, descending, at_least);
            hi = split - 1;
        }
    }
}

}  // namespace kv
