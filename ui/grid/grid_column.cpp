/*
 * Holds one grid column's settings together with its header and footer parts, and forwards every
 * change to the owning collection when there is one. Each setter stores its value and then either
 * sends a change kind through NotifyChange or asks for a repaint of an area through RefreshColumn.
 * A column that is not in a collection still stores its values but reaches no one. The display and
 * play elements are created together, lazily, on first use. Assign copies another column through
 * these setters in a fixed order, so the matching notifications fire for each copied setting.
 */
#include "ui/grid/grid_column.h"

#include "ui/grid/column_display.h"
#include "ui/grid/grid_columns.h"

namespace kv {

// Caption and colour changes repaint the whole column, header included.
void TColumnPart::SetCaption(std::string caption) {
    caption_ = std::move(caption);
    column_->RefreshColumn(caWhole);
}

void TColumnPart::SetColor(TColor color) {
    color_ = color;
    column_->RefreshColumn(caWhole);
}

void TColumnFooter::Assign(const TColumnFooter& source) {
    alignment = source.alignment;
    DrawingOptions = source.DrawingOptions;
    FormulaKind = source.FormulaKind;
    FormatMask = source.FormatMask;
    TextAfter = source.TextAfter;
    TextBefore = source.TextBefore;
    Column().NotifyChange(ccLook);
}

// SetCaption and SetColor each repaint the column before the final ccLook notification.
void TColumnHeader::Assign(const TColumnHeader& source) {
    alignment = source.alignment;
    DisplayMode = source.DisplayMode;
    Glyph = source.Glyph;
    Hint = source.Hint;
    MultiLine = source.MultiLine;
    Orientation = source.Orientation;
    SetCaption(source.Caption());
    SetColor(source.Color());
    Column().NotifyChange(ccLook);
}

TGrCustomColumn::TGrCustomColumn(std::string name) : name_(std::move(name)) {}

void TGrCustomColumn::Assign(const TGrCustomColumn& source) {
    // A self-assignment returns at once; otherwise the setters below would notify for each
    // unchanged value.
    if (&source == this) return;
    const int position = source.position_;
    if (columns_ && position >= 0) columns_->GetPositionItem(position);
    AutoEdit = source.AutoEdit;
    Cursor = source.Cursor;
    DefaultValue = source.DefaultValue;
    InputCaption = source.InputCaption;
    SetAlignment(source.alignment_);
    SetColor(source.color_);
    SetDrawingOptions(source.drawing_options_);
    // SetFont clears the parent-font flag, so SetParentFont must come after it to restore the
    // source's flag. When that flag is true, SetParentFont takes the grid's font in place of the
    // copied one.
    SetFont(source.font_);
    SetParentFont(source.parent_font_);
    footer_.Assign(source.footer_);
    header_.Assign(source.header_);
    SetInputValue(source.input_value_);
    SetOptions(source.options_);
    SetSlideBounds(source.SlideBounds);
    SetVerticalAlignment(source.vertical_alignment_);
    SetWrapKind(source.wrap_kind_);
    SetVisible(source.visible_);
    SetWidth(source.width_);
    if (position >= 0) SetPosition(position);
    SetSortKind(source.sort_kind_);
    // Last: the rows are sorted once the settings that order them are copied.
    SetSorted(source.sorted_);
}

TGrCustomColumn::~TGrCustomColumn() = default;

std::unique_ptr<TColumnDisplay> TGrCustomColumn::CreateDisplay() {
    return std::make_unique<TColumnDisplay>(*this);
}

// Only display_ is checked, so play is made at the same moment as display and never on its own.
void TGrCustomColumn::EnsureElements() {
    if (display_) return;
    display_ = CreateDisplay();
    play_ = CreatePlay();
}

TColumnDisplay& TGrCustomColumn::Display() {
    EnsureElements();
    return *display_;
}

TColumnPlay* TGrCustomColumn::Play() {
    EnsureElements();
    return play_.get();
}

void TGrCustomColumn::NotifyChange(TColumnChange kind, int param) {
    if (columns_) columns_->DoColumnChange(*this, kind, param);
}

void TGrCustomColumn::RefreshColumn(TColumnArea area) {
    if (columns_) columns_->RefreshColumn(*this, area);
}

void TGrCustomColumn::SetSlideBounds(const TGrSlideBounds& bounds) {
    SlideBounds = bounds;
    NotifyChange(ccSlide);
}

void TGrCustomColumn::SetAlignment(Alignment value) {
    alignment_ = value;
    NotifyChange(ccLook);
}

void TGrCustomColumn::SetVerticalAlignment(TVerticalAlignment value) {
    vertical_alignment_ = value;
    NotifyChange(ccLook);
}

void TGrCustomColumn::SetColor(TColor value) {
    color_ = value;
    NotifyChange(ccLook);
}

void TGrCustomColumn::SetFont(const Font& font) {
    font_ = font;
    parent_font_ = false;
    NotifyChange(ccLook);
}

void TGrCustomColumn::SetParentFont(bool value) {
    parent_font_ = value;
    // No notification is sent here. The grid's font is read only when the collection supplies
    // grid_font.
    if (value && columns_ && columns_->grid_font) font_ = columns_->grid_font();
}

void TGrCustomColumn::ParentFontChanged(const Font& grid_font) {
    // A column with its own font ignores changes to the grid's font.
    if (!parent_font_) return;
    font_ = grid_font;
    NotifyChange(ccLook);
}

void TGrCustomColumn::SetWrapKind(TWrapKind value) {
    wrap_kind_ = value;
    RefreshColumn(caBody);
}

void TGrCustomColumn::SetPadding(int value) {
    padding_ = value;
    RefreshColumn(caBody);
}

void TGrCustomColumn::SetParentCellColor(bool value) {
    parent_cell_color_ = value;
    RefreshColumn(caBody);
}

void TGrCustomColumn::SetDrawingOptions(TDrawingOptions value) {
    drawing_options_ = value;
    NotifyChange(ccLook);
}

void TGrCustomColumn::SetOptions(TColumnOptions value) {
    // Search column is exclusive: it is cleared directly on every other column, without notifying
    // those columns.
    if (value.Has(coSearchColumn) && columns_) {
        for (int i = 0; i < columns_->Count(); ++i) {
            TGrCustomColumn& other = columns_->GetItem(i);
            if (&other != this) other.options_.Exclude(coSearchColumn);
        }
    }
    // Auto size is reapplied unless coAutoSize was on both before and after the change; turning it
    // on or off both trigger it.
    const bool auto_size_kept = options_.Has(coAutoSize) && value.Has(coAutoSize);
    options_ = value;
    if (!columns_) return;
    if (!auto_size_kept) columns_->ApplyAutoSize(this, true);
    NotifyChange(ccLook);
}

void TGrCustomColumn::SetInputValue(std::string value) {
    input_value_ = std::move(value);
    NotifyChange(ccInputValue);
}

void TGrCustomColumn::SetWidth(int value) {
    // Values below MinWidth are raised to it. The ccWidth parameter is the applied width minus the
    // old one, which may be 0 or negative.
    const int applied = std::max(value, MinWidth);
    const int old = width_;
    width_ = applied;
    designed_width_ = applied;
    // Positions are recalculated before the ccWidth notification, and auto size runs last.
    if (columns_) columns_->RecalcPositions(false);
    NotifyChange(ccWidth, applied - old);
    if (columns_) columns_->ApplyAutoSize(this, false);
}

void TGrCustomColumn::SetVisible(bool value) {
    if (visible_ == value) return;
    visible_ = value;
    NotifyChange(ccVisible);
    if (columns_) {
        columns_->RecalcPositions(false);
        // A null column applies auto size to the whole collection, not to this column alone.
        columns_->ApplyAutoSize(nullptr, false);
    }
}

void TGrCustomColumn::SetPosition(int value) {
    if (columns_) {
        // The move goes from the old position_, so position_ is updated only afterwards. A
        // detached column only stores the value.
        columns_->MoveColumn(position_, value);
        NotifyChange(ccPosition, -1);
    }
    position_ = value;
}

int TGrCustomColumn::GetIndex() const {
    return columns_ ? columns_->IndexOf(this) : -1;
}

bool TGrCustomColumn::IsFirstVisible() const {
    return columns_ && columns_->FirstVisibleColumn() == this;
}

bool TGrCustomColumn::IsLastVisible() const {
    return columns_ && columns_->LastVisibleColumn() == this;
}

void TGrCustomColumn::SetSorted(bool value) {
    // When the column cannot be sorted, neither sorting nor unsorting has any effect.
    if (!CanBeSorted()) return;
    if (value) {
        // Every sorted column, this one included, is first unsorted, sending ccUnsorted. Then
        // ccSorted is sent for this column, so at most one column in the collection stays sorted.
        if (columns_) {
            for (int i = 0; i < columns_->Count(); ++i) {
                TGrCustomColumn& c = columns_->GetItem(i);
                if (c.sorted_) c.SetSorted(false);
            }
        } else if (sorted_) {
            SetSorted(false);
        }
        sorted_ = true;
        NotifyChange(ccSorted);
    } else {
        sorted_ = false;
        NotifyChange(ccUnsorted);
    }
}

void TGrCustomColumn::SetSortKind(TSortKind value) {
    sort_kind_ = value;
    NotifyChange(ccSortSettings);
}

void TGrCustomColumn::SetSortType(TSortType value) {
    sort_type_ = value;
    NotifyChange(ccSortSettings);
}

}  // namespace kv
