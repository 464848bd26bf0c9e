/*
 * Runs the report grid control. It wires its column collection's hooks to itself, fits column
 * widths to the client width, turns column and row names into cell numbers, keeps the row
 * bookkeeping, and sizes the scroll bars and body. Column changes arrive through the hooks, and
 * each hook first marks the column fit stale (ColumnFitChanged) before it repaints, re-lays or
 * sorts. FitColumnsWhenChanged compares a snapshot of the fit's inputs with the last one, and only
 * when they differ does FitColumnsToWidth run and pass its widths back through ApplyFittedWidths.
 * Row state lives in top_row_, first_shown_row_, last_shown_row_ and the selected cell, which the
 * scroll and geometry methods read.
 */
#include "ui/grid/grid_control.h"

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <vector>

#include "platform/base/ascii.h"
#include "platform/gfx/text_layout.h"
#include "platform/window/screen.h"
#include "ui/grid/column_classes.h"
#include "ui/grid/column_drag.h"
#include "ui/grid/column_fit.h"
#include "ui/grid/grid_cells.h"
#include "ui/grid/progress_column.h"

namespace kv {
namespace {

// The grid's own cursors, drawn here so the grid needs no picture files: black strokes with a
// white rim so they show on the white cells and the grey header alike.
class CursorPainter {
  public:
    // Cursors are drawn on a 32 by 32 grid of flags; Dot drops any point outside it, so a shape
    // may run over the edge.
    static constexpr int kSize = 32;
    void Dot(int x, int y) {
        if (x >= 0 && y >= 0 && x < kSize && y < kSize) ink_[y * kSize + x] = true;
    }
    void Bar(int x0, int y0, int x1, int y1) {
        for (int y = y0; y <= y1; ++y)
            for (int x = x0; x <= x1; ++x) Dot(x, y);
    }
    // A solid triangle pointing along (dx, dy) with its tip at (x, y).
    void Arrow(int x, int y, int dx, int dy, int length) {
        // At step i from the tip it draws 2i+1 dots across the direction. Arrow(4, 15, -1, 0, 5)
        // puts the tip at (4, 15) and widens rightwards to x = 8, where it spans y = 11 to 19.
        for (int i = 0; i < length; ++i)
            for (int j = -i; j <= i; ++j) Dot(x - dx * i + dy * j, y - dy * i + dx * j);
    }
    // Keeps the points whose squared distance lies between (r-2)^2 and r^2, a band about two
    // pixels thick.
    void Ring(int cx, int cy, int r) {
        for (int y = -r; y <= r; ++y)
            for (int x = -r; x <= r; ++x) {
                const int d = x * x + y * y;
                if (d <= r * r && d >= (r - 2) * (r - 2)) Dot(cx + x, cy + y);
            }
    }
    // Inked pixels get the stroke value. An uninked pixel that touches ink in any of its eight
    // neighbours gets the rim value, and the rest stay 0. The stride passed is kSize * 4 bytes,
    // one 32-bit value per pixel.
    void Register(int number, Point hot_spot) {
        std::vector<uint32_t> pixels(kSize * kSize, 0);
        for (int y = 0; y < kSize; ++y)
            for (int x = 0; x < kSize; ++x) {
                if (ink_[y * kSize + x]) {
                    pixels[y * kSize + x] = 0xFF000000u;
                    continue;
                }
                bool rim = false;
                for (int dy = -1; dy <= 1 && !rim; ++dy)
                    for (int dx = -1; dx <= 1 && !rim; ++dx) {
                        const int nx = x + dx, ny = y + dy;
                        rim =
                            nx >= 0 && ny >= 0 && nx < kSize && ny < kSize && ink_[ny * kSize + nx];
                    }
                if (rim) pixels[y * kSize + x] = 0xFFFFFFFFu;
            }
        Screen::Get().SetCursorImage(number, PixelView{pixels.data(), kSize, kSize, kSize * 4},
                                     hot_spot);
    }

  private:
    std::vector<bool> ink_ = std::vector<bool>(kSize * kSize, false);
};

// Every grid's constructor calls this, and it registers the same cursor numbers each time; with no
// current screen it registers nothing.
void RegisterGridCursors() {
    if (!Screen::Current()) return;
    {  // a column's right edge: a split with arrows left and right
        CursorPainter p;
        p.Bar(15, 6, 16, 25);
        // Each stroke is drawn twice, one row or column apart, so it is two pixels thick around
        // the hot spot at (15, 15).
        p.Bar(8, 15, 23, 16);
        p.Arrow(4, 15, -1, 0, 5);
        p.Arrow(4, 16, -1, 0, 5);
        p.Arrow(27, 15, 1, 0, 5);
        p.Arrow(27, 16, 1, 0, 5);
        p.Register(TGrCustomGridControl::crHorzSplit, {15, 15});
    }
    {  // a row's border: the same split turned upright
        CursorPainter p;
        p.Bar(6, 15, 25, 16);
        p.Bar(15, 8, 16, 23);
        p.Arrow(15, 4, 0, -1, 5);
        p.Arrow(16, 4, 0, -1, 5);
        p.Arrow(15, 27, 0, 1, 5);
        p.Arrow(16, 27, 0, 1, 5);
        p.Register(TGrCustomGridControl::crVertSplit, {15, 15});
    }
    {  // a column that cannot land here: a struck-out ring
        CursorPainter p;
        p.Ring(15, 15, 10);
        // The strike is a two-pixel-wide diagonal from (8, 8) to (22, 22) across the ring.
        for (int i = -7; i <= 7; ++i) p.Bar(15 + i, 15 + i, 16 + i, 15 + i);
        p.Register(TGrCustomGridControl::crColumnNoDrag, {15, 15});
    }
    {  // the indicator column: an arrow pointing right at the row
        CursorPainter p;
        p.Arrow(24, 15, 1, 0, 8);
        p.Arrow(24, 16, 1, 0, 8);
        p.Bar(6, 14, 17, 17);
        p.Register(TGrCustomGridControl::crIndicatorSelect, {24, 15});
    }
}

}  // namespace

TGrCustomGridControl::TGrCustomGridControl(std::string name)
    : TGrScrollControl(std::move(name)), columns_(std::make_unique<TGrColumns>()) {
    windowed_ = true;
    tab_stop = true;
    // The grid's hints come from the cell under the mouse (PrepareHint); a bar alone lets the
    // screen ask for them.
    show_hint = true;
    hint = "|";
    SetColor(clWindow);
    SetBounds(0, 0, 250, 150);
    // Every change of a column may change what the column fit finds.
    columns_->on_column_change = [this](TGrCustomColumn& c, int kind, int param) {
        ColumnFitChanged();
        ColumnChanged(c, kind, param);
    };
    columns_->on_structure_change = [this](int kind, int p1, int p2) {
        ColumnFitChanged();
        ColumnListChanged(kind, p1, p2);
    };
    columns_->on_after_structure_change = [this](int kind, int, int) {
        ColumnFitChanged();
        ColumnsNotify(kind);
    };
    columns_->on_refresh_column = [this](TGrCustomColumn&, TColumnArea) {
        ColumnFitChanged();
        if (!IsUpdating()) Invalidate();
    };
    // body_left counts the 12-pixel indicator in every style, but available_width subtracts it
    // only in the report style.
    columns_->body_left = [this] { return options_.Has(goIndicator) ? 12 : 0; };
    columns_->available_width = [this] {
        return ClientWidth() - (GridStyle == gsReport && options_.Has(goIndicator) ? 12 : 0);
    };
    columns_->grid_font = [this] { return font(); };
    // Typed search text is cleared each time the search timer fires, with an interval of 700.
    search_timer_.SetInterval(700);
    search_timer_.on_timer = [this] { ClearSearchText(); };
    // One display per header style from hsAuto to hsVista; CurrentDisplay indexes this array and
    // uses hsAuto for any other value.
    for (int style = hsAuto; style <= hsVista; ++style)
        displays_[style] = CreateStyleDisplay(static_cast<THeaderStyle>(style), this);
    RegisterGridCursors();
}

// Factors of zero or less stop after the base class has scaled. scaled_font_size_ records the font
// size after scaling, and FitColumnsToWidth applies the column scale only while the font still has
// that size. For example, m = 3 and d = 2 turn a column's own font of 8 into 12 and a header of 20
// into 30; no size drops below 1.
void TGrCustomGridControl::ScaleBy(int m, int d) {
    TGrScrollControl::ScaleBy(m, d);
    if (m <= 0 || d <= 0) return;
    scaled_font_size_ = font().size;
    // The header's captions and the rows' text grow together: the columns hold copies of the
    // grid's font, which may have grown with the window rather than with the grid, and a font
    // of a column's own grows as the window's does; the header and the rows grow to hold them.
    FontChanged();
    for (int i = 0; i < columns_->Count(); ++i) {
        TGrCustomColumn& column = columns_->GetItem(i);
        if (column.ParentFont()) continue;
        Font own = column.GetFont();
        own.size = std::max(1, MulDiv(own.size, m, d));
        column.SetFont(own);
    }
    HeaderSize = std::max(1, MulDiv(HeaderSize, m, d));
    SetRowSize(std::max(1, MulDiv(RowSize(), m, d)));
    // Kept as one fraction: a window scales once, at its creation.
    column_scale_m_ *= m;
    column_scale_d_ *= d;
    ColumnFitChanged();
    Invalidate();
}

// With an accumulated scale of 3/2, a designed width of 80 becomes 120.
int TGrCustomGridControl::ScaledFromDesign(int design_pixels) const {
    return MulDiv(design_pixels, column_scale_m_, column_scale_d_);
}

// Runs only in the report style with FitColumns set. fitting_columns_ blocks a nested fit while
// this fit's widths are being notified. Columns are walked in collection order, and any visible
// auto-size column stops the fit, because ApplyAutoSize sizes those.
void TGrCustomGridControl::FitColumnsToWidth() {
    if (!FitColumns || GridStyle != gsReport || fitting_columns_) return;
    std::vector<TGrCustomColumn*> shown;
    std::vector<FitColumn> fit;
    for (int p = 0; p < columns_->Count(); ++p) {
        TGrCustomColumn& c = columns_->GetItem(p);
        if (!c.Visible()) continue;
        if (c.Options().Has(coAutoSize)) return;  // the grid's own sizing fills it
        // Pictures, bars and numbers keep their widths; names and clubs take the spare.
        const bool text = c.ColumnKind() == ckString && !dynamic_cast<TGrImageColumn*>(&c) &&
                          !dynamic_cast<TGrGraphicColumn*>(&c);
        const bool named =
            std::find(FitSpareTo.begin(), FitSpareTo.end(), c.Name()) != FitSpareTo.end();
        shown.push_back(&c);
        // The fit starts from the width the column was set to, not its current width, so repeated
        // fits do not drift.
        fit.push_back({c.DesignedWidth(), c.MinWidth, text, named});
        const bool drawn = dynamic_cast<TGrImageColumn*>(&c) ||
                           dynamic_cast<TGrGraphicColumn*>(&c) ||
                           dynamic_cast<TGrProgressColumn*>(&c);
        // Picture, graphic and progress columns are not measured, so no need is set for them here.
        if (FitToContents && !drawn) {
            // As wide as the cell's text rectangle must be for its widest text to show whole.
            int widest = MeasureTextWidth(c.GetFont(), c.Header().Caption());
            const int rows = std::min(GetRowCount(), kFitMeasuredRows);
            std::string shown_text;
            for (int row = 0; row < rows; ++row) {
                GetDrawText(p, row, shown_text);
                // In the font the row draws it in: a bold row's text is wider.
                widest = std::max(widest, MeasureTextWidth(CellFont(p, row), shown_text));
            }
            // For example, a widest text of 60 with a padding of 2 needs 60 + 4 + 4 + 1 = 69.
            fit.back().need = widest + 4 + 2 * c.Padding() + 1;  // and the grid line
        }
    }
    if (shown.empty()) return;
    // The columns grow as the texts they show grow: a window that gives its grid back the
    // designed font keeps its designed widths. The client width is less the vertical bar
    // while it shows.
    const bool grown = font().size == scaled_font_size_;
    // last_fit_ keeps the column numbers, entries, room and scale that this fit used.
    last_fit_.columns.clear();
    for (const TGrCustomColumn* c : shown) last_fit_.columns.push_back(c->GetIndex());
    last_fit_.fit = fit;
    last_fit_.room = columns_->available_width();
    // Once the font has changed since scaling, the fit gets 1/1 and uses the designed widths
    // unscaled.
    last_fit_.numerator = grown ? column_scale_m_ : 1;
    last_fit_.denominator = grown ? column_scale_d_ : 1;
    const std::vector<int> widths = FitColumnWidths(fit, last_fit_.room, last_fit_.numerator,
                                                    last_fit_.denominator);
    std::vector<std::pair<TGrCustomColumn*, int>> applied;
    // Only widths that change are passed on; when none change, nothing is applied and the scroll
    // bar is left alone.
    for (std::size_t i = 0; i < shown.size(); ++i)
        if (shown[i]->Width() != widths[i]) applied.emplace_back(shown[i], widths[i]);
    if (applied.empty()) return;
    fitting_columns_ = true;
    columns_->ApplyFittedWidths(applied);
    UpdateHorzScrollBar();
    fitting_columns_ = false;
}

// FitColumnsWhenChanged compares the whole snapshot, so any field that differs, including the data
// changes and the selected cell, brings a new fit.
TGrCustomGridControl::ColumnFitInputs TGrCustomGridControl::CurrentColumnFitInputs() const {
    ColumnFitInputs in;
    in.fit = FitColumns;
    in.to_contents = FitToContents;
    in.style = GridStyle;
    in.room = columns_->available_width();
    in.font_size = font().size;
    in.rows = GetRowCount();
    // The selection and the focus give a cell its state, which its formatting may make bold.
    in.selected = {selected_column_, selected_row_};
    in.focused = Focused();
    in.input_active = input_active_;
    in.appearance = AppearanceOptions;
    in.changes = column_fit_changes_;
    in.data_changes = DataChanges();
    // What each column gives the fit, some of it in plain fields a caller may set at any time
    // (a column's least width): folded into one number, so a paint measures no text for it.
    std::uint64_t columns = 1469598103934665603ull;
    // Each value is XORed into the running number, which is then multiplied by a constant, in
    // collection order, so the same values in another order give another result.
    const auto fold = [&columns](std::int64_t value) {
        columns = (columns ^ static_cast<std::uint64_t>(value)) * 1099511628211ull;
    };
    for (int p = 0; p < columns_->Count(); ++p) {
        const TGrCustomColumn& c = columns_->GetItem(p);
        fold(c.Visible());
        fold(c.Options().Has(coAutoSize));
        fold(c.DesignedWidth());
        fold(c.MinWidth);
    }
    in.columns = columns;
    return in;
}

// FitSpareTo is compared on its own, because it is not part of the snapshot.
void TGrCustomGridControl::FitColumnsWhenChanged() {
    const ColumnFitInputs now = CurrentColumnFitInputs();
    if (fitted_for_ == now && fitted_spare_to_ == FitSpareTo) return;
    fitted_for_ = now;
    fitted_spare_to_ = FitSpareTo;
    FitColumnsToWidth();
}

TStyleDisplay& TGrCustomGridControl::CurrentDisplay() const {
    const int style = HeaderStyle >= hsAuto && HeaderStyle <= hsVista ? HeaderStyle : hsAuto;
    return *displays_[style];
}

TGrCustomGridControl::~TGrCustomGridControl() {
    // The collection's hooks call into this object; the store of a descendant is gone already.
    columns_->on_column_change = nullptr;
    columns_->on_structure_change = nullptr;
    columns_->on_after_structure_change = nullptr;
    columns_->on_refresh_column = nullptr;
}

TGrCustomColumn* TGrCustomGridControl::GetColumnByName(std::string_view name) const {
    return columns_->ColumnByName(name);
}

namespace {

// Accepts spaces around the number and one leading '+'; the rest must be a whole decimal int. '
// +12 ' gives 12, while '12a', an empty text and a value out of int's range fail.
bool ParseIndex(const std::string& text, int& out) {
    std::string_view s = text;
    while (!s.empty() && s.front() == ' ') s.remove_prefix(1);
    while (!s.empty() && s.back() == ' ') s.remove_suffix(1);
    if (!s.empty() && s.front() == '+') s.remove_prefix(1);
    const auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
    return !s.empty() && ec == std::errc() && end == s.data() + s.size();
}

}  // namespace

// Keywords are matched without regard to case and come first, so a column named 'last' is never
// found by its name. A name is tried before a number, so a column named '3' resolves to its own
// index, not to column 3. Nothing is range-checked here, and 'Last' on a grid with no rows gives
// -1.
void TGrCustomGridControl::ResolveCellAddress(const CellKey& column, const CellKey& row, int& col,
                                              int& row_index) const {
    const std::string& r = row.Text();
    if (EqualsIgnoreAsciiCase(r, "First"))
        row_index = 0;
    else if (EqualsIgnoreAsciiCase(r, "Last"))
        row_index = GetRowCount() - 1;
    else if (EqualsIgnoreAsciiCase(r, "Selected"))
        row_index = GetSelectedRow();
    else if (!ParseIndex(r, row_index))
        throw GridError("Invalid Rowname '" + r + "' for '" + ClassName() + ":" + Name() + "'.");

    const std::string& c = column.Text();
    if (EqualsIgnoreAsciiCase(c, "First"))
        col = 0;
    else if (EqualsIgnoreAsciiCase(c, "Last"))
        col = columns_->Count() - 1;
    else if (EqualsIgnoreAsciiCase(c, "Selected"))
        col = selected_column_;
    else if (const TGrCustomColumn* named = columns_->ColumnByName(c))
        col = named->GetIndex();
    else if (!ParseIndex(c, col))
        throw GridError("Invalid Columnname '" + c + "' for '" + ClassName() + ":" + Name() + "'.");
}

// The buffer opens with one separator, and cells in a row are separated by it. Every row but the
// last ends with a separator and CRLF, so with ';' and rows (a, b) and (c, d) the result is
// ';a;b;' CRLF 'c;d'. A CRLF inside a cell is written as the five characters %\r\n, so a cell
// cannot break a row; a lone LF passes through.
void TGrCustomGridControl::GetTextBuffer(char separator, std::string& buffer) {
    buffer.assign(1, separator);
    const int rows = GetRowCount(), cols = columns_->Count();
    for (int row = 0; row < rows; ++row) {
        for (int col = 0; col < cols; ++col) {
            const std::string text = GetCellText(col, row);
            for (size_t at = 0;;) {
                const size_t crlf = text.find("\r\n", at);
                buffer.append(text, at, crlf == std::string::npos ? std::string::npos : crlf - at);
                if (crlf == std::string::npos) break;
                buffer += "%\\r\\n";
                at = crlf + 2;
            }
            if (col + 1 < cols) buffer += separator;
        }
        if (row + 1 < rows) {
            buffer += separator;
            buffer += "\r\n";
        }
    }
}

std::string TGrCustomGridControl::GetCellTextByVariant(const CellKey& column, const CellKey& row) {
    int c = 0, r = 0;
    ResolveCellAddress(column, row, c, r);
    return GetCellText(c, r);
}

void TGrCustomGridControl::SetCellTextByVariant(const CellKey& column, const CellKey& row,
                                                std::string_view value) {
    int c = 0, r = 0;
    ResolveCellAddress(column, row, c, r);
    SetCellText(c, r, value);
}

// Both colours come from the column alone and ignore the row, so every cell of a column shares
// them.
TColor TGrCustomGridControl::GetCellColor(int col, int) {
    return columns_->GetItem(col).Color();
}

TColor TGrCustomGridControl::GetCellTextColor(int col, int) {
    return columns_->GetItem(col).GetFont().color;
}

void TGrCustomGridControl::GetCellHint(int col, int row, std::string& hint) {
    if (on_cell_hint) on_cell_hint(col, row, hint);
}

// With no handler, every cell shows.
bool TGrCustomGridControl::IsCellHidden(int col, int row) {
    bool showing = true;
    if (on_cell_showing) on_cell_showing(col, row, showing);
    return !showing;
}

// Calls GetSelected once for each row.
int TGrCustomGridControl::GetSelectedCount() const {
    int n = 0;
    for (int i = 0; i < GetRowCount(); ++i)
        if (GetSelected(i)) ++n;
    return n;
}

int TGrCustomGridControl::GetShownCount() const {
    return GetRowCount() > 0 && columns_->Count() > 0 ? GetShownRowCount() : 0;
}

void TGrCustomGridControl::ClearSelection() {
    for (int i = 0; i < GetRowCount(); ++i)
        if (GetSelected(i)) SetSelected(i, false);
}

// --- row bookkeeping shared by the row operations

void TGrCustomGridControl::ClearRows() {
    // selected_row_ -1 means no row is selected; the open editor closes because its cell is gone.
    top_row_ = 0;
    selected_column_ = 0;
    selected_row_ = -1;
    EndEditing();
}

void TGrCustomGridControl::InsertRow(int index) {
    EndEditing();
    // A row inserted above the first shown one becomes the first; while the bar is at the top,
    // top_row_ follows it so the new row is in view.
    if (index < first_shown_row_) first_shown_row_ = index;
    if (VertScrollBar().Position() == 0) top_row_ = first_shown_row_;
}

void TGrCustomGridControl::DeleteRow(int) {
    EndEditing();
}

void TGrCustomGridControl::MoveRow(int, int) {
    if (!IsUpdating()) Invalidate();
    EndEditing();
}

// Showing a row widens the shown range to include it. Hiding the first shown row moves the first
// to the next shown row from there, and the last is searched for again from the old last.
void TGrCustomGridControl::SetRowVisible(int index, bool visible) {
    if (visible) {
        first_shown_row_ = std::min(first_shown_row_, index);
        last_shown_row_ = std::max(last_shown_row_, index);
    } else {
        if (index == first_shown_row_) first_shown_row_ = FirstShownFrom(index);
        last_shown_row_ = LastShownFrom(last_shown_row_);
    }
}

void TGrCustomGridControl::SetRowHeight(int index, int height) {
    if (on_change_row_height) on_change_row_height(index, height);
}

void TGrCustomGridControl::SetRowSize(int value) {
    // A size of zero or less is ignored.
    if (value <= 0) return;
    row_size_ = value;
    if (!IsUpdating()) Invalidate();
    UpdateVertScrollBar();
}

void TGrCustomGridControl::EndUpdate() {
    // Extra calls never take the count below zero; only the outermost EndUpdate repaints and
    // updates the scroll bar.
    if (update_count_ > 0) --update_count_;
    if (update_count_ > 0) return;
    UpdateEnded();
    Invalidate();
    UpdateVertScrollBar();
}

bool TGrCustomGridControl::IsRowCalculated(int index) {
    // With no handler, every row is calculated and every move is accepted.
    bool accept = true;
    if (on_calculate_row) on_calculate_row(index, accept);
    return accept;
}

bool TGrCustomGridControl::DoRowMove(int from, int to) {
    bool accept = true;
    if (on_row_move) on_row_move(from, to, accept);
    return accept;
}

// --- row searches

int TGrCustomGridControl::FirstShownFrom(int index) const {
    // When no row from index on is shown, index itself comes back: with five rows and only row 1
    // shown, FirstShownFrom(2) returns 2.
    for (int i = std::max(index, 0); i < GetRowCount(); ++i)
        if (IsRowShown(i)) return i;
    return index;
}

int TGrCustomGridControl::LastShownFrom(int index) const {
    for (int i = std::min(index, GetRowCount() - 1); i >= 0; --i)
        if (IsRowShown(i)) return i;
    return index;
}

// Counts the shown rows in the half-open range between a and b, given in either order and clamped
// to the rows there are: CountShownBetween(5, 2) looks at rows 2, 3 and 4.
int TGrCustomGridControl::CountShownBetween(int a, int b) const {
    int n = 0;
    for (int i = std::max(std::min(a, b), 0); i < std::min(std::max(a, b), GetRowCount()); ++i)
        if (IsRowShown(i)) ++n;
    return n;
}

// The shown rows above the top row, which is the vertical bar's position.
int TGrCustomGridControl::ShownRowsAbove() const {
    return CountShownBetween(0, top_row_);
}

// top_row_ counts as the first of `count` shown rows. With top row 3, row 4 hidden and rows 5 and
// 6 shown, a count of 3 gives 6. It returns top_row_ for a count of 1 or less, and can return
// GetRowCount() when the rows run out.
int TGrCustomGridControl::RowAfterShown(int count) const {
    int row = top_row_;
    for (int passed = 1; passed < count && row < GetRowCount();) {
        ++row;
        if (row < GetRowCount() && IsRowShown(row)) ++passed;
    }
    return row;
}

// The last row whose band and spacing end within the body; this is top_row_ even when that row
// itself does not fit.
int TGrCustomGridControl::LastFullRow() const {
    const Rect body = BodyRect();
    int y = body.top;
    int last = top_row_;
    for (int i = top_row_; i < GetRowCount(); ++i) {
        if (!IsRowShown(i)) continue;
        y += BandHeight(i) + row_spacing_;
        if (y > body.bottom) break;
        last = i;
    }
    return last;
}

// Works out the body height the control would have at `height` and trims it to whole row pitches.
// Rows of 16 with spacing 1 give a pitch of 17; a body of 100 leaves 15 over, so 15 comes off the
// height. It uses row_size_, not each row's band height.
int TGrCustomGridControl::HeightForWholeRows(int height) const {
    const int pitch = row_size_ + row_spacing_;
    const int body = BodyRect().height() + height - Height();
    if (pitch <= 0 || body <= 0) return height;
    return height - body % pitch;
}

int TGrCustomGridControl::WholeRowsHeight() const {
    // A body shorter than one row keeps the current height rather than trimming to none.
    if (BodyRect().height() < row_size_ + row_spacing_) return Height();
    return HeightForWholeRows(Height());
}

void TGrCustomGridControl::FitHeightToWholeRows() {
    SetBounds(Left(), Top(), Width(), WholeRowsHeight());
}

// Counts the rows from top_row_ that fit whole and stops at the first that does not. Only when
// every row below fits does include_above spend the room left on rows above the top.
int TGrCustomGridControl::RowsPerPage(bool include_above) const {
    const Rect body = BodyRect();
    int room = body.height();
    int n = 0;
    for (int i = top_row_; i < GetRowCount(); ++i) {
        if (!IsRowShown(i)) continue;
        const int h = BandHeight(i) + row_spacing_;
        if (h > room) return n;
        room -= h;
        ++n;
    }
    if (include_above) {
        for (int i = top_row_ - 1; i >= 0; --i) {
            if (!IsRowShown(i)) continue;
            const int h = BandHeight(i) + row_spacing_;
            if (h > room) break;
            room -= h;
            ++n;
        }
    }
    return n;
}

// --- geometry and scrolling

Rect TGrCustomGridControl::BodyRect() const {
    // l3 is the extra pixel of a horizontal grid line, added below the input strip and above the
    // footer.
    const int l3 = options_.Has(goGrid) && GridLinesStyle != lsVerticalOnly ? 1 : 0;
    Rect r{options_.Has(goIndicator) ? 12 : 0, 0, ClientWidth(), ClientHeight()};
    // Slides use the full width from 0 and give up only the header's height.
    if (GridStyle == gsSlides) {
        r.left = 0;
        if (options_.Has(goHeader)) r.top += HeaderSize;
        return r;
    }
    if (options_.Has(goHeader)) r.top += HeaderSize;
    if (options_.Has(goInput)) r.top += InputSize + 6 + l3;
    if (options_.Has(goFooter)) r.bottom -= FooterSize + 4 + l3;
    // The body ends where the columns end: with the indicator, columns 300 wide, a scroll of 50
    // and a client 400 wide, the right edge is min(12 + 300 - 50, 400) = 262.
    r.right =
        std::min(r.left + columns_->GetTotalWidth() - HorzScrollBar().Position(), ClientWidth());
    return r;
}

void TGrCustomGridControl::SetOptions(TGridOptions value) {
    if (value == options_) return;
    options_ = value;
    ColumnFitChanged();
    // The spacing between rows is the bottom grid line (and the top one of 3D lines).
    const bool horizontal_lines = options_.Has(goGrid) && GridLinesStyle != lsVerticalOnly;
    // 0 without horizontal lines, 1 with them, and 2 with 3D lines.
    row_spacing_ = horizontal_lines ? 1 + (AppearanceOptions.Has(ao3DGridLines) ? 1 : 0) : 0;
    columns_->RecalcPositions(false);
    UpdateVertScrollBar();
    Invalidate();
}

// Does nothing until data is bound, and a grid of one row gets no range. When the shown rows do
// not fit, the range is the shown count and the page is one more than the rows that fit. When all
// but at most one fit, the position is set back to the rows above the top.
void TGrCustomGridControl::UpdateVertScrollBar() {
    if (!data_bound_) return;
    TGrScrollBar& bar = VertScrollBar();
    bar.LockScrolling();
    const int shown = GetRowCount() == 1 ? 0 : GetShownRowCount();
    const int fit = RowsPerPage(false);
    if (fit < shown) {
        bar.SetMax(shown);
        bar.SetPageSize(fit + 1);
        bar.LargeChange = bar.PageSize();
    } else {
        bar.SetMax(0);
    }
    if (fit + 1 >= shown) bar.SetPosition(ShownRowsAbove());
    bar.UnlockScrolling();
    LayoutWindowBars();
}

void TGrCustomGridControl::UpdateHorzScrollBar() {
    TGrScrollBar& bar = HorzScrollBar();
    bar.LockScrolling();
    const int indicator = options_.Has(goIndicator) ? 12 : 0;
    // The range covers the columns and the indicator only in the report style, so slides never
    // scroll sideways; the large change is the page less 10, at least 1.
    bar.SetMax(GridStyle == gsReport ? columns_->GetTotalWidth() + indicator : 0);
    bar.SetPageSize(ClientWidth() + 1);
    bar.LargeChange = std::max(bar.PageSize() - 10, 1);
    bar.SetPosition(bar.Position());
    bar.UnlockScrolling();
    LayoutWindowBars();
}

// Moves top_row_ by one shown row per step and returns how far the body moves in pixels. The
// result is negative when scrolling down, by the bands passed, and positive when scrolling up.
// Going down it stops at the last row, and going up it stops when no row above the top is shown,
// so it can cover fewer steps than asked.
int TGrCustomGridControl::VertScrollDelta(int old_position, int new_position) {
    int pixels = 0;
    for (int n = old_position; n < new_position && top_row_ < GetRowCount() - 1; ++n) {
        pixels -= BandHeight(top_row_) + row_spacing_;
        do ++top_row_;
        while (top_row_ < GetRowCount() - 1 && !IsRowShown(top_row_));
    }
    for (int n = new_position; n < old_position && top_row_ > 0; ++n) {
        int row = top_row_ - 1;
        while (row > 0 && !IsRowShown(row)) --row;
        if (!IsRowShown(row)) break;
        top_row_ = row;
        pixels += BandHeight(top_row_) + row_spacing_;
    }
    return pixels;
}

void TGrCustomGridControl::WheelScroll(ShiftState shift, int delta) {
    // The open editor stays over its cell: the rows do not move under it.
    if (IsEditing()) return;
    // A delta of 120 is one notch, and a smaller delta still scrolls once; Ctrl scrolls by pages,
    // and a negative delta moves down.
    const int notches = std::max(1, std::abs(delta) / 120);
    // With nothing to scroll up or down, the wheel scrolls a wide report sideways.
    TGrScrollBar& vert = VertScrollBar();
    TGrScrollBar& horz = HorzScrollBar();
    const bool sideways = vert.Max() == 0 && GridStyle == gsReport && horz.Max() > 0;
    TGrScrollBar& bar = sideways ? horz : vert;
    for (int i = 0; i < notches; ++i) {
        if (shift & ssCtrl)
            delta < 0 ? bar.PageDown() : bar.PageUp();
        else
            delta < 0 ? bar.LineDown() : bar.LineUp();
    }
}

void TGrCustomGridControl::SetBorderStyle(BorderStyle value) {
    if (value == border_style_) return;
    border_style_ = value;
    LayoutWindowBars();
    Invalidate();
    // Resized lays the columns and scroll bars out again for the client area the new border
    // leaves.
    Resized();
}

void TGrCustomGridControl::InvalidateClientRect(const Rect& r) {
    // Turns a client rectangle into window coordinates by the client area's offset.
    const Rect client = ClientArea();
    InvalidateRect(r.offset(client.left, client.top));
}

void TGrCustomGridControl::RefreshRow(int index) {
    // Nothing is repainted while updating, for an invalid row, or for a row above the top row.
    if (IsUpdating() || !IsValidRow(index) || index < top_row_) return;
    const Rect band = GetRowRect(index);
    if (!band.empty()) InvalidateClientRect(band);
}

void TGrCustomGridControl::RefreshCell(int col, int row) {
    if (IsUpdating() || !IsValidCell(col, row) || row < top_row_) return;
    Rect r = GetCellRect(col, row);
    // Widened by the grid line to the right of and below the cell, so that line repaints too.
    r.right += LineBottom();
    r.bottom += LineBottom();
    if (!r.empty()) InvalidateClientRect(r);
}

void TGrCustomGridControl::Resized() {
    TGrScrollControl::Resized();
    if (!data_bound_) return;
    // Lefts and auto-size shares follow the new width before the rows fill the room.
    columns_->RecalcPositions(false);
    columns_->ApplyAutoSize(nullptr, false);
    // Grown taller while scrolled down: earlier rows come into the room below the last one
    // instead of leaving it empty.
    if (top_row_ > 0 && GridStyle == gsReport) {
        const Rect body = BodyRect();
        int used = 0;
        for (int i = top_row_; i < GetRowCount(); ++i)
            if (IsRowShown(i)) used += BandHeight(i) + row_spacing_;
        for (int i = top_row_ - 1; i >= 0; --i) {
            if (!IsRowShown(i)) continue;
            const int h = BandHeight(i) + row_spacing_;
            if (used + h > body.height()) break;
            used += h;
            top_row_ = i;
        }
        VertScrollBar().LockScrolling();
        // Set while scrolling is locked, so the bar matches the top row this resize chose.
        VertScrollBar().SetPosition(ShownRowsAbove());
        VertScrollBar().UnlockScrolling();
    }
    UpdateVertScrollBar();
    UpdateHorzScrollBar();
}

void TGrCustomGridControl::FontChanged() {
    ColumnFitChanged();
    // Every column is handed the grid's current font; ParentFontChanged decides what a column does
    // with it.
    for (int i = 0; i < columns_->Count(); ++i) columns_->GetItem(i).ParentFontChanged(font());
}

// --- column notifications

void TGrCustomGridControl::ColumnsChanged(int kind, int, int) {
    // Kinds 1 (delete) and 2 (clear) close the editor and drop editors whose column may be gone;
    // every kind updates the horizontal range.
    if (kind == 1 || kind == 2) {
        EndEditing();
        DropStaleEditors();
    }
    UpdateHorzScrollBar();
}

void TGrCustomGridControl::ColumnListChanged(int kind, int param1, int param2) {
    ColumnsChanged(kind, param1, param2);
    // Append and Clear pass -1 as param1, so they raise no data change here; Insert and Delete
    // pass their index.
    if (param1 != -1)
        DoDataChange(kind == 1 ? dcDeleteColumn : kind == 3 ? dcInsertColumn : dcAddColumn, param1);
}

void TGrCustomGridControl::ColumnsNotify(int) {
    if (!IsUpdating()) Invalidate();
}

void TGrCustomGridControl::ColumnChanged(TGrCustomColumn& column, int kind, int param) {
    // ccPosition carries the old display position and ccWidth the change in pixels. ccSorted sorts
    // ascending when SortKind is skAscending and descending otherwise, and ccSortSettings sorts
    // again only a column that is sorted. Every kind repaints unless updating.
    switch (kind) {
        case ccPosition:
            if (on_column_move && param != -1) on_column_move(column, param);
            break;
        case ccSorted:
            SortColumn(column, column.SortKind() == skAscending);
            break;
        case ccUnsorted:
            if (sorted_column_ == &column) sorted_column_ = nullptr;
            break;
        case ccSortSettings:
            if (column.Sorted()) SortColumn(column, column.SortKind() == skAscending);
            break;
        case ccSlide:
            if (on_slide_change) on_slide_change(column.GetIndex());
            break;
        case ccVisible:
        case ccWidth:
            columns_->RecalcPositions(false);
            UpdateHorzScrollBar();
            if (kind == ccWidth && on_column_resize) on_column_resize(column, param);
            break;
        default:
            break;
    }
    if (!IsUpdating()) Invalidate();
}

// --- sorting

void TGrCustomGridControl::SortColumn(TGrCustomColumn& column, bool ascending) {
    // A tree column keeps its children under their parents, so it never sorts.
    if (!column.SortsRows()) return;
    // Editing ends before the rows are reordered under the editor; the handler gets the column's
    // collection index.
    EndEditing();
    sorted_column_ = &column;
    if (on_sort_column) on_sort_column(column.GetIndex(), ascending);
}

}  // namespace kv
