// The grid's geometry, painting in report style, and its mouse, keyboard and hint handling.
#include <algorithm>
#include <exception>
#include <vector>

#include "platform/gfx/canvas.h"
#include "platform/window/keys.h"
#include "ui/grid/draw_helpers.h"
#include "ui/grid/grid_control.h"

namespace kv {

namespace {

// The width of the row indicator strip at the client area's left edge. The corners over it in the
// header, input line and footer are drawn in PaintFixedParts.
constexpr int kIndicatorWidth = 12;

}  // namespace

// --- geometry

Rect TGrCustomGridControl::GetHeaderRect() const {
    // An empty rect stands for a part that is switched off; callers test it with empty() or
    // contains().
    if (!options_.Has(goHeader)) return {};
    const Rect body = BodyRect();
    return {body.left, 0, body.right, HeaderSize};
}

Rect TGrCustomGridControl::GetInputRect() const {
    // The input line sits under the header, or at the top without one, and slides style has none.
    // Its height is InputSize for the cells, plus 6 and the bottom line for the separator under
    // them.
    if (!options_.Has(goInput) || GridStyle == gsSlides) return {};
    const Rect body = BodyRect();
    const int top = options_.Has(goHeader) ? HeaderSize : 0;
    return {body.left, top, body.right, top + InputSize + 6 + LineBottom()};
}

Rect TGrCustomGridControl::GetFooterRect() const {
    // The footer takes FooterSize plus a 4-pixel separator and the bottom line, ending at the
    // client area's bottom. GetFooterCellRect skips the separator.
    if (!options_.Has(goFooter) || GridStyle == gsSlides) return {};
    const Rect body = BodyRect();
    return {body.left, ClientHeight() - FooterSize - 4 - LineBottom(), body.right, ClientHeight()};
}

Rect TGrCustomGridControl::GetIndicatorRect() const {
    if (!options_.Has(goIndicator)) return {};
    return {0, 0, kIndicatorWidth, ClientHeight()};
}

Rect TGrCustomGridControl::GetHeaderCellRect(const TGrCustomColumn& column) const {
    // In slides style the header cell uses the column's own left inside the body, shifted by the
    // scroll. In report style it shares its cells' left.
    const int left = GridStyle == gsSlides
                         ? BodyRect().left + column.Left() - HorzScrollBar().Position()
                         : ColumnClientLeft(column);
    return {left, 0, left + column.Width(), HeaderSize};
}

Rect TGrCustomGridControl::GetInputCellRect(const TGrCustomColumn& column) const {
    const Rect input = GetInputRect();
    const int left = ColumnClientLeft(column);
    return {left, input.top, left + column.Width(), input.top + InputSize};
}

Rect TGrCustomGridControl::GetFooterCellRect(const TGrCustomColumn& column) const {
    const Rect footer = GetFooterRect();
    const int left = ColumnClientLeft(column);
    return {left, footer.top + 4 + LineBottom(), left + column.Width(), footer.bottom};
}

int TGrCustomGridControl::GetSlideTop(int index) const {
    // Each slide takes SlideSize plus row spacing. Indexes past the row count still add a slide,
    // and hidden rows add nothing. With top row 3, SlideSize 60 and spacing 2, index 5 starts at
    // the body's top plus 124, clamped to the client height.
    const Rect body = BodyRect();
    int y = body.top;
    for (int i = top_row_; i < index && y < ClientHeight(); ++i)
        if (i >= GetRowCount() || IsRowShown(i)) y += SlideSize + row_spacing_;
    return std::min(y, ClientHeight());
}

Rect TGrCustomGridControl::GetSlideRect(int index) const {
    const int top = GetSlideTop(index);
    return {0, top, ClientWidth(), top + SlideSize + LineBottom()};
}

int TGrCustomGridControl::ColumnClientLeft(const TGrCustomColumn& column) const {
    // The collection's lefts start after the indicator already.
    const int scroll = ColumnFixed(column) ? 0 : HorzScrollBar().Position();
    return column.Left() - scroll;
}

int TGrCustomGridControl::GetRowTop(int index) const {
    const Rect body = BodyRect();
    // l1 is the part of the row spacing above the row's line, so the first row starts that far
    // below the body's top. Rows past the row count take row_size_, which gives places below the
    // data too.
    const int l1 = row_spacing_ - LineBottom();
    int y = body.top + l1;
    for (int i = top_row_; i < index && y < body.bottom; ++i) {
        if (i >= GetRowCount())
            y += row_size_ + row_spacing_;
        else if (IsRowShown(i))
            y += GetRowHeight(i) + row_spacing_;
    }
    // The result is clamped: a row below the page reports the body's bottom.
    return std::min(y, body.bottom);
}

Rect TGrCustomGridControl::GetRowRect(int index) const {
    const Rect body = BodyRect();
    const int top = GetRowTop(index);
    const int height = index < GetRowCount() ? GetRowHeight(index) : row_size_;
    // The rect includes the bottom grid line but never goes past the body.
    return {0, top, body.right, std::min(top + height + LineBottom(), body.bottom)};
}

Rect TGrCustomGridControl::GetCellRect(int col, int row) const {
    // An unknown column gives an empty rect.
    if (col < 0 || col >= columns_->Count()) return {};
    const TGrCustomColumn& column = columns_->GetItem(col);
    if (GridStyle == gsSlides) {
        const TGrSlideBounds& b = column.SlideBounds;
        const int top = GetSlideTop(row);
        // In slides style a cell sits at its column's slide bounds, offset by the top of its
        // slide.
        return {b.Left, top + b.Top, b.Right(), top + b.Bottom()};
    }
    const int left = ColumnClientLeft(column);
    const int top = GetRowTop(row);
    // Rows past the count take the default height.
    const int height = row < GetRowCount() ? GetRowHeight(row) : row_size_;
    return {left, top, left + column.Width(), top + height};
}

int TGrCustomGridControl::ColumnAtX(int x) const {
    const int fixed_width = columns_->FixedWidth();
    for (int i = 0; i < columns_->Count(); ++i) {
        const TGrCustomColumn& column = columns_->GetItem(i);
        if (!column.Visible()) continue;
        const int left = ColumnClientLeft(column);
        // A scrolled column's part under the fixed columns does not take clicks.
        if (!ColumnFixed(column) && x < fixed_width + (options_.Has(goIndicator) ? 12 : 0))
            continue;
        // A hit needs x within the column's own width; the right edge belongs to the next column.
        if (x >= left && x < left + column.Width()) return i;
    }
    return -1;
}

int TGrCustomGridControl::RowAtY(int y) const {
    const Rect body = BodyRect();
    // Bands are measured with BandHeight plus spacing from the top row. The result is -1 above or
    // below the body, or past the last shown row.
    if (y < body.top || y >= body.bottom) return -1;
    int top = body.top;
    for (int i = top_row_; i < GetRowCount() && top < body.bottom; ++i) {
        if (!IsRowShown(i)) continue;
        const int bottom = top + BandHeight(i) + row_spacing_;
        if (y < bottom) return i;
        top = bottom;
    }
    return -1;
}

// --- painting

TCellState TGrCustomGridControl::CellState(int col, int row) const {
    TCellState state;
    // csBoldTextSelection is set only together with csSelected. csFocused follows the grid's
    // focus, not the cell's.
    if (IsCellSelected(col, row)) {
        state = state.With(csSelected);
        if (AppearanceOptions.Has(aoBoldTextSelection)) state = state.With(csBoldTextSelection);
    }
    if (Focused() && !AppearanceOptions.Has(aoHideFocus)) state = state.With(csFocused);
    return state;
}

// The steps run in this order: the cell's paint colour, then the selection colour, then the
// on_cell_coloring handler, which may change both the colour and the lines, then the sorted-column
// tint. The tint comes after the handler and skips selected cells.
TColor TGrCustomGridControl::CellBackColor(int col, int row, TCellState state, TColor* grid_color) {
    TColor lines = GridLinesColor;
    TColor color = GetCellPaintColor(col, row);
    if (state.Has(csSelected)) {
        // An unfocused selection uses InactiveSelectionColor, or keeps the cell's own colour with
        // aoHideSelection. A focused one mixes in clHighlight at 0.25 with alpha blending, and
        // otherwise uses SelectionColor.
        if (!state.Has(csFocused))
            color = AppearanceOptions.Has(aoHideSelection) ? color : InactiveSelectionColor;
        else if (AppearanceOptions.Has(aoAlphaBlendedSelection))
            color = TGraphicsProvider::MixColors(color, clHighlight, 0.25);
        else
            color = SelectionColor;
    }
    if (on_cell_coloring) on_cell_coloring(col, row, color, lines, state);
    // grid_color may be null when the caller wants only the background.
    if (grid_color) *grid_color = lines;
    if (columns_->GetItem(col).Sorted() && !state.Has(csSelected)) {
        if (SortedStyle == soDarker) color = TGraphicsProvider::BlendColors(clBlack, color, 10);
        if (SortedStyle == soWhite) color = clWhite;
    }
    return color;
}

TColor TGrCustomGridControl::CellTextColor(int col, int row, TCellState state) {
    // A disabled grid greys all text. Only a selected cell in a focused grid uses the highlighted
    // text colour.
    if (!EnabledInTree()) return clGrayText;
    return state.Has(csSelected) && state.Has(csFocused) ? HighlightedTextColor
                                                         : GetCellTextColor(col, row);
}

bool TGrCustomGridControl::ApplyCellFont(int col, int row, TCellState state, Canvas& canvas,
                                         TColumnDisplay&) {
    canvas.font = columns_->GetItem(col).GetFont();
    // The call is qualified, so this class's colour rule is the one used here.
    canvas.font.color = TGrCustomGridControl::CellTextColor(col, row, state);
    if (state.Has(csBoldTextSelection)) canvas.font.style |= fsBold;
    // This returns false, and DrawCell, BestFitRow, BestFitColumn and CellTextFits paint or
    // measure content only when the result is true.
    return false;
}

Font TGrCustomGridControl::CellFont(int col, int row) {
    // Gives the same font as ApplyCellFont, minus the colour, without touching a canvas.
    Font font = columns_->GetItem(col).GetFont();
    if (CellState(col, row).Has(csBoldTextSelection)) font.style |= fsBold;
    return font;
}

TStyleDisplay& TGrCustomGridControl::PrepareDisplay(Canvas& canvas) const {
    // Fills the style display with the canvas, the theme flag, the pressed and hot header columns,
    // and hooks to the draw handlers, then returns it. Its canvas pointer stays set after the
    // call.
    TStyleDisplay& display = CurrentDisplay();
    display.canvas = &canvas;
    display.Themed = EnableVisualStyles && GridVisualStylesActive();
    display.PressedColumn = pressed_header_column_;
    display.HotColumn = hot_header_column_;
    // The hooks check for a handler each time they draw, not when they are set.
    display.HeaderDrawn = [this](int index, const Rect& r) {
        if (on_custom_draw_header) on_custom_draw_header(index, r);
    };
    display.FooterDrawn = [this](int index, const Rect& r) {
        if (on_custom_draw_footer) on_custom_draw_footer(index, r);
    };
    canvas.font = font();
    if (!EnabledInTree()) canvas.font.color = clGrayText;
    return display;
}

void TGrCustomGridControl::Paint(Canvas& canvas) {
    // The edge around the client area; everything else paints in client co-ordinates.
    if (const int frame = FrameWidth(); frame > 0) {
        const int right = Width() - 1, bottom = Height() - 1;
        // Shadow goes on the top and left edges, highlight on the bottom and right.
        canvas.brush = Brush{clBtnShadow};
        canvas.FillRect({0, 0, right, 1});
        canvas.FillRect({0, 0, 1, bottom});
        canvas.brush = Brush{clBtnHighlight};
        canvas.FillRect({0, bottom, Width(), Height()});
        canvas.FillRect({right, 0, Width(), Height()});
        const Point origin = canvas.Origin();
        canvas.Save();
        // The origin moves inside the frame and painting clips to the inner size, so PaintClient
        // works in client coordinates.
        canvas.SetOrigin(origin.x + frame, origin.y + frame);
        canvas.IntersectClipRect({0, 0, Width() - 2 * frame, Height() - 2 * frame});
        PaintClient(canvas);
        canvas.Restore();
        return;
    }
    PaintClient(canvas);
}

void TGrCustomGridControl::PaintClient(Canvas& canvas) {
    // A fault in one paint must not take the window down: what was drawn stays.
    try {
        // FitColumnsWhenChanged runs before BodyRect and the column lefts are read.
        FitColumnsWhenChanged();
        TGrScrollControl::Paint(canvas);
        const Rect body = BodyRect();
        if (GridStyle == gsSlides) {
            // The scroll rects tell which area scrolls with each bar. In slides style all of it
            // scrolls sideways. In report style the indicator and fixed columns stay out of the
            // horizontal rect, and the vertical rect ends at the body's bottom.
            HorzScrollRect = {0, 0, ClientWidth(), ClientHeight()};
            VertScrollRect = {0, body.top, ClientWidth(), ClientHeight()};
            PaintSlides(canvas);
        } else {
            HorzScrollRect = {body.left + columns_->FixedWidth(), 0, ClientWidth(), ClientHeight()};
            VertScrollRect = {0, body.top, ClientWidth(), body.bottom};
            PaintReport(canvas);
            // When the columns end before the right edge, the rest is filled: a themed hsAuto
            // header draws its remainder, and the grid's colour fills below it.
            if (body.right < ClientWidth()) {
                TStyleDisplay& display = PrepareDisplay(canvas);
                int top = 0;
                if (options_.Has(goHeader) && display.Themed && HeaderStyle == hsAuto) {
                    display.DrawHeaderRemainder({body.right, 0, ClientWidth(), HeaderSize});
                    top = HeaderSize;
                }
                canvas.brush.color = Color();
                canvas.brush.style = bsSolid;
                canvas.FillRect({body.right, top, ClientWidth(), ClientHeight()});
                // The input line and the footer run on to the right edge.
                if (const Rect input = GetInputRect(); !input.empty())
                    display.DrawEmptyArea({body.right, input.top, ClientWidth(), input.bottom});
                if (const Rect footer = GetFooterRect(); !footer.empty())
                    display.DrawEmptyArea({body.right, footer.top, ClientWidth(), footer.bottom});
            }
            // The space below the body is filled with the grid's colour only when no footer takes
            // it.
            if (body.bottom < ClientHeight() && !options_.Has(goFooter)) {
                canvas.brush.color = Color();
                canvas.brush.style = bsSolid;
                canvas.FillRect({0, body.bottom, body.right, ClientHeight()});
            }
        }
        // With no shown rows, GridCaption is centred just under the body's top and moves sideways
        // with the columns.
        if (GetShownRowCount() == 0 && !GridCaption.empty()) {
            canvas.font = font();
            if (!EnabledInTree()) canvas.font.color = clGrayText;
            const int h = canvas.TextHeight(GridCaption);
            const Rect r{body.left - HorzScrollBar().Position(), body.top + 4,
                         ClientWidth() - HorzScrollBar().Position(), body.top + 4 + h};
            TGraphicsProvider::DrawTextAligned(canvas, r, taCenter, GridCaption, false);
        }
        // Resize lines and the drop marker are drawn after the rows and fixed parts so they sit on
        // top; the window bars come last.
        PaintResizeLines(canvas);
        PaintRowDropMarker(canvas);
        if (on_post_draw) on_post_draw();
        PaintWindowBars(canvas);
    } catch (const std::exception&) {
    } catch (...) {
    }
}

void TGrCustomGridControl::DrawIndicatorCell(Canvas& canvas, int row, const Rect& rect,
                                             bool selected, bool highlighted) {
    TStyleDisplay& display = PrepareDisplay(canvas);
    const TDrawingOptions options = IndicatorDrawingOptions;
    // doNormal draws both the background and the glyph, doBackgroundOnly the background only, and
    // doCustom the glyph only. Any choice but doNormal also calls the custom hook.
    if (options == doNormal || options == doBackgroundOnly)
        display.DrawIndicator(rect, row, highlighted, selected);
    // The current row shows the arrow; the other rows of a multiple selection show inverted.
    if (options == doNormal || options == doCustom)
        display.DrawIndicatorGlyph(rect, selected, highlighted && !selected);
    if (options != doNormal && on_custom_draw_indicator)
        on_custom_draw_indicator(row, rect, selected, highlighted);
}

void TGrCustomGridControl::PaintReport(Canvas& canvas) {
    const Rect body = BodyRect();
    const Rect clip = canvas.ClipRect();
    const int indicator = options_.Has(goIndicator) ? kIndicatorWidth : 0;
    const int scroll_left = indicator + columns_->FixedWidth();
    // l1 is the part of the spacing above each row's line.
    const int l1 = row_spacing_ - LineBottom();
    // The columns that show, in display order, found once for every row.
    std::vector<TGrCustomColumn*> shown;
    for (int position = 0; position < columns_->Count(); ++position) {
        TGrCustomColumn* column = &columns_->GetPositionItem(position);
        if (!column->Visible()) continue;
        const int left = ColumnClientLeft(*column);
        const int right = left + column->Width();
        // Scrolled columns wholly under the fixed area, and columns off either side, are left out.
        if (!ColumnFixed(*column) && right < scroll_left) continue;
        if (left > ClientWidth() || right < 0) continue;
        shown.push_back(column);
    }
    canvas.Save();
    // Rows clip to the body so they never draw over the header, input line or footer.
    canvas.IntersectClipRect({0, body.top, ClientWidth(), body.bottom});
    int y = body.top + l1;
    // The loop runs until the body is full. Rows past the row count paint as empty cells so the
    // grid lines go on to the bottom, and hidden rows take no space.
    for (int row = top_row_; y < body.bottom; ++row) {
        const bool real = row < GetRowCount();
        if (real && !IsRowShown(row)) continue;
        const int height = real ? GetRowHeight(row) : row_size_;
        const Rect band{0, y - l1, body.right, y + height + LineBottom()};
        // Bands outside the paint clip are skipped, but y still advances past them.
        if (band.bottom > clip.top && band.top < clip.bottom) {
            for (TGrCustomColumn* column : shown) {
                const int left = ColumnClientLeft(*column);
                const Rect cell{left, y, left + column->Width(), y + height};
                if (real)
                    DrawCell(canvas, column->GetIndex(), row, cell);
                else
                    DrawEmptyCell(canvas, column->GetIndex(), cell);
            }
            if (indicator) {
                const Rect r{0, y - l1, kIndicatorWidth, y + height + LineBottom()};
                // The current row is marked selected, and every selected row, the current one
                // included, is highlighted; while the input line is active, neither mark shows.
                const bool selected = real && row == selected_row_ && !input_active_;
                const bool highlighted =
                    real && !input_active_ && (GetSelected(row) || row == selected_row_);
                DrawIndicatorCell(canvas, row, r, selected, highlighted);
            }
        }
        y += height + row_spacing_;
    }
    canvas.Restore();
    // In full-row mode the focus outline spans the whole row, its left held at the body's left,
    // and is clipped to the body.
    if (options_.Has(goSelectFullRow) && IsValidRow(selected_row_) && selected_row_ >= top_row_ &&
        Focused() && !AppearanceOptions.Has(aoHideFocus) && !input_active_) {
        Rect frame = GetRowRect(selected_row_);
        frame.left = std::max(body.left, body.left - HorzScrollBar().Position());
        frame.bottom -= LineBottom();
        frame.right -= LineRight();
        if (frame.top < body.bottom) {
            canvas.Save();
            canvas.IntersectClipRect(body);
            TGraphicsProvider::DrawFocusOutline(canvas, frame,
                                                AppearanceOptions.Has(aoAlphaBlendedSelection));
            canvas.Restore();
        }
    }
    // Header, input line, footer and indicator corners paint after the rows, over them.
    PaintFixedParts(canvas);
}

void TGrCustomGridControl::PaintFixedParts(Canvas& canvas) {
    const bool header = options_.Has(goHeader);
    const bool input = options_.Has(goInput);
    const bool footer = options_.Has(goFooter);
    const bool lines = options_.Has(goGrid);
    // Nothing is drawn when no fixed part is on.
    if (!header && !input && !footer && !options_.Has(goIndicator)) return;
    TStyleDisplay& display = PrepareDisplay(canvas);
    // The font is kept so each header starts from it, whatever the previous DrawHeader left on the
    // canvas.
    const Font grid_font = canvas.font;
    const int indicator = options_.Has(goIndicator) ? kIndicatorWidth : 0;
    const int scroll_left = indicator + columns_->FixedWidth();
    const Rect clip = canvas.ClipRect();
    for (int position = 0; position < columns_->Count(); ++position) {
        TGrCustomColumn* column = &columns_->GetPositionItem(position);
        if (!column->Visible()) continue;
        const int left = ColumnClientLeft(*column);
        if (left > ClientWidth()) break;
        const int right = left + column->Width();
        if (!ColumnFixed(*column) && right < scroll_left) continue;
        if (right < 0 || right <= clip.left || left >= clip.right) continue;
        canvas.Save();
        // A scrolled column is clipped to the right of the fixed area, so it slides under the
        // fixed columns instead of over them.
        if (!ColumnFixed(*column))
            canvas.IntersectClipRect({scroll_left, 0, ClientWidth(), ClientHeight()});
        if (header) {
            const Rect r = GetHeaderCellRect(*column);
            if (r.bottom > clip.top) {
                canvas.Save();
                canvas.IntersectClipRect(r);
                canvas.font = grid_font;
                display.DrawHeader(*column, r);
                canvas.Restore();
            }
        }
        if (input)
            display.DrawInputCell(*column, GetInputCellRect(*column), Focused(), input_active_,
                                  lines);
        if (footer) display.DrawFooter(*column, GetFooterCellRect(*column), lines);
        canvas.Restore();
    }
    const Rect input_rect = GetInputRect();
    const Rect footer_rect = GetFooterRect();
    // Separators span the width once, after the cells: under the input cells, and in the footer's
    // top 4 pixels plus the line.
    if (input)
        display.DrawSeparator(
            {input_rect.left, input_rect.top + InputSize, input_rect.right, input_rect.bottom});
    if (footer)
        display.DrawSeparator({footer_rect.left, footer_rect.top, footer_rect.right,
                               footer_rect.top + 4 + LineBottom()});
    // Corner pieces close off the fixed rows above the indicator; the footer's is drawn with 1,
    // the others with 0.
    if (indicator) {
        if (input)
            display.DrawIndicatorCorner({0, input_rect.top, indicator, input_rect.bottom}, 0);
        if (footer)
            display.DrawIndicatorCorner({0, footer_rect.top, indicator, footer_rect.bottom}, 1);
        if (header) display.DrawIndicatorCorner({0, 0, indicator, HeaderSize}, 0);
    }
}

void TGrCustomGridControl::PaintSlides(Canvas& canvas) {
    const Rect body = BodyRect();
    const Rect clip = canvas.ClipRect();
    canvas.brush.style = bsSolid;
    if (options_.Has(goHeader)) {
        TStyleDisplay& display = PrepareDisplay(canvas);
        const Font grid_font = canvas.font;
        // right tracks the right end of the header cells so the rest of the header can be filled.
        int right = options_.Has(goIndicator) ? kIndicatorWidth : 0;
        for (int position = 0; position < columns_->Count(); ++position) {
            TGrCustomColumn* column = &columns_->GetPositionItem(position);
            if (!column->Visible()) continue;
            const Rect r = GetHeaderCellRect(*column);
            if (r.left > ClientWidth()) break;
            canvas.Save();
            canvas.IntersectClipRect(r);
            canvas.font = grid_font;
            display.DrawHeader(*column, r);
            canvas.Restore();
            right = std::max(right, r.right);
        }
        if (right < ClientWidth()) {
            if (display.Themed && HeaderStyle == hsAuto) {
                display.DrawHeaderRemainder({right, 0, ClientWidth(), HeaderSize});
            } else {
                canvas.brush.color = Color();
                canvas.brush.style = bsSolid;
                canvas.FillRect({right, 0, ClientWidth(), HeaderSize});
            }
        }
        if (options_.Has(goIndicator))
            display.DrawIndicatorCorner({0, 0, kIndicatorWidth, HeaderSize}, 0);
    }
    int y = body.top;
    // Only real rows are drawn as slides; the space left below them gets the grid's colour at the
    // end.
    for (int row = top_row_; row < GetRowCount() && y < ClientHeight(); ++row) {
        if (!IsRowShown(row)) continue;
        const Rect slide{0, y, ClientWidth(), y + SlideSize + LineBottom()};
        // With HidePartialRows, a slide that would be cut at the bottom stops the loop and leaves
        // its space to the final fill.
        if (HidePartialRows() && slide.bottom > ClientHeight()) break;
        // y advances before the clip test, so skipped slides still take their space.
        y += SlideSize + row_spacing_;
        if (slide.bottom <= clip.top || slide.top >= clip.bottom) continue;
        TColor color = Color();
        // A selected slide is coloured unless soHideSelection is set; in an unfocused grid it
        // turns clBtnFace.
        if (GetSelected(row) && !SlidesOptions.Has(soHideSelection))
            color = Focused() ? SlideSelectionColor : clBtnFace;
        TSlideState state;
        if (row == selected_row_) {
            state = state.With(stSelected);
            // Only the current row gets the frame, and only with soFrame.
            if (SlidesOptions.Has(soFrame)) state = state.With(stFocused);
        }
        TColor grid_color = GridLinesColor;
        if (on_slide_coloring) on_slide_coloring(row, color, grid_color, state);
        canvas.Save();
        canvas.IntersectClipRect(slide);
        canvas.brush.color = color;
        canvas.brush.style = bsSolid;
        canvas.FillRect(slide);
        for (int position = 0; position < columns_->Count(); ++position) {
            TGrCustomColumn& column = columns_->GetPositionItem(position);
            if (!column.Visible()) continue;
            const int col = column.GetIndex();
            DrawCell(canvas, col, row, GetCellRect(col, row));
            DrawSlideCaption(canvas, col, row);
        }
        if (state.Has(stFocused)) {
            canvas.brush.color = Focused() ? SelectionColor : InactiveSelectionColor;
            // Two nested one-pixel frames sit just inside the slide, above its bottom line.
            canvas.FrameRect(
                {slide.left + 1, slide.top + 1, slide.right - 1, slide.top + SlideSize - 2});
            canvas.FrameRect(
                {slide.left + 2, slide.top + 2, slide.right - 2, slide.top + SlideSize - 3});
        }
        // One line goes under each slide; 3D lines add a highlight one pixel above its top.
        if (options_.Has(goGrid)) {
            canvas.pen.color = grid_color;
            canvas.MoveTo(0, slide.top + SlideSize);
            canvas.LineTo(ClientWidth(), slide.top + SlideSize);
            if (AppearanceOptions.Has(ao3DGridLines)) {
                canvas.pen.color = clBtnHighlight;
                canvas.MoveTo(0, slide.top - 1);
                canvas.LineTo(ClientWidth(), slide.top - 1);
            }
        }
        canvas.Restore();
    }
    if (y < ClientHeight()) {
        canvas.brush.color = Color();
        canvas.brush.style = bsSolid;
        canvas.FillRect({0, y, ClientWidth(), ClientHeight()});
    }
}

void TGrCustomGridControl::DrawSlideCaption(Canvas& canvas, int col, int row) {
    const TGrCustomColumn& column = columns_->GetItem(col);
    if (column.SlideCaption.empty()) return;
    const Rect cell = GetCellRect(col, row);
    canvas.font = column.GetFont();
    // The caption is plain grey text in the column's font.
    canvas.font.style = 0;
    canvas.font.color = clGrayText;
    const int width = canvas.TextWidth(column.SlideCaption);
    const int height = canvas.TextHeight(column.SlideCaption);
    Rect r;
    // Location 0 puts the caption left of the cell, ending 2 pixels before it. Any other value
    // puts it above, starting 2 pixels in and ending 2 pixels above the cell.
    if (column.SlideCaptionLocation == 0)
        r = {cell.left - 2 - width, cell.top, cell.left - 2, cell.bottom};
    else
        r = {cell.left + 2, cell.top - 2 - height, cell.left + 2 + width, cell.top - 2};
    TGraphicsProvider::DrawTextAligned(canvas, r, taLeftJustify, column.SlideCaption, false);
}

void TGrCustomGridControl::DrawCellGridLines(Canvas& canvas, int col, int row, TColor grid_color,
                                             const Rect& r) {
    // The bottom line lies on r.bottom, the 3D highlight one pixel above r.top, and the right line
    // on r.right - 1. lsFramed draws black for the last row's bottom and the last visible column's
    // right edge. DrawEmptyCell passes the row count as the row, so neither black case applies to
    // it.
    const bool framed = GridLinesStyle == lsFramed;
    if (LineBottom() > 0) {
        canvas.pen.color = framed && row == GetRowCount() - 1 ? clBlack : grid_color;
        canvas.MoveTo(r.left, r.bottom);
        canvas.LineTo(r.right + 1, r.bottom);
    }
    if (row_spacing_ - LineBottom() > 0) {
        canvas.pen.color = clBtnHighlight;
        canvas.MoveTo(r.left, r.top - 1);
        canvas.LineTo(r.right + 1, r.top - 1);
    }
    if (LineRight() > 0) {
        const bool last = columns_->LastVisibleColumn() == &columns_->GetItem(col);
        canvas.pen.color = framed && last && row < GetRowCount() ? clBlack : grid_color;
        canvas.MoveTo(r.right - 1, r.top - 1);
        canvas.LineTo(r.right - 1, r.bottom + 1);
    }
}

void TGrCustomGridControl::DrawCell(Canvas& canvas, int col, int row, Rect cell) {
    TGrCustomColumn& column = columns_->GetItem(col);
    if (!column.Visible()) return;
    const Rect clip = canvas.ClipRect();
    // Cells wholly outside the paint clip are skipped; the bottom line counts as part of the cell.
    if (cell.right <= clip.left || cell.left >= clip.right ||
        cell.bottom + LineBottom() <= clip.top || cell.top >= clip.bottom)
        return;
    const TCellState state = CellState(col, row);
    TColor grid_color = GridLinesColor;
    const TColor color = CellBackColor(col, row, state, &grid_color);
    const Rect body = BodyRect();
    canvas.Save();
    // The clip covers the spacing above and the bottom line, never below the body. A scrolled
    // column never paints into the fixed area.
    Rect clip_rect{cell.left, cell.top - (row_spacing_ - LineBottom()), cell.right,
                   std::min(cell.bottom + LineBottom(), body.bottom)};
    if (!ColumnFixed(column))
        clip_rect.left = std::max(clip_rect.left, body.left + columns_->FixedWidth());
    canvas.IntersectClipRect(clip_rect);
    if (options_.Has(goGrid) && GridStyle == gsReport)
        DrawCellGridLines(canvas, col, row, grid_color, cell);
    // Grid lines go first; the cell then pulls its right edge in by LineRight so the fill leaves
    // the right line.
    cell.right -= LineRight();
    // The column's display serves all its cells, so each field is set again for this cell before
    // painting.
    TColumnDisplay& display = column.Display();
    display.canvas = &canvas;
    display.ClientRect = cell;
    display.Selected = state.Has(csSelected);
    display.HighlightedTextColor = HighlightedTextColor;
    display.ImageIndex = GetRowImageIndex(row);
    display.Row = row;
    display.IsSelectedCell = col == selected_column_ && row == selected_row_;
    display.IsFirstShownRow = row == first_shown_row_;
    // The fill is on unless the grid or the column turns it off; the background handler may switch
    // it either way.
    bool fill = !AppearanceOptions.Has(aoDontFillCells) && column.DrawingOptions() != doCustomOnly;
    if (on_draw_cell_background) on_draw_cell_background(col, row, cell, state, fill);
    if (fill) display.FillCellRect(color, true);
    // Content is inset by the column's padding, while the fill above used the full cell.
    display.ClientRect.left += column.Padding();
    display.ClientRect.right -= column.Padding();
    // A cell whose content cannot be drawn stays blank; the rest of the grid still paints.
    try {
        // Content paints for doNormal and doCustom columns and for cells that are not hidden, and
        // only when ApplyCellFont returns true.
        if ((column.DrawingOptions() == doNormal || column.DrawingOptions() == doCustom) &&
            !IsCellHidden(col, row) && ApplyCellFont(col, row, state, canvas, display))
            display.Paint();
        if (AppearanceOptions.Has(aoHintMarks)) {
            std::string hint;
            GetCellHint(col, row, hint);
            if (!hint.empty()) display.DrawHintCorner();
        }
        // Any drawing option but doNormal also calls the custom-draw hook.
        if (column.DrawingOptions() != doNormal && on_custom_draw_cell)
            on_custom_draw_cell(col, row, cell, state);
    } catch (const std::exception&) {
    }
    // A per-cell focus outline is drawn only when rows are not selected whole, and only in report
    // style.
    if (!options_.Has(goSelectFullRow) && col == selected_column_ && row == selected_row_ &&
        GridStyle == gsReport && Focused() && !AppearanceOptions.Has(aoHideFocus) && !input_active_)
        TGraphicsProvider::DrawFocusOutline(canvas, cell,
                                            AppearanceOptions.Has(aoAlphaBlendedSelection));
    canvas.Restore();
}

void TGrCustomGridControl::DrawEmptyCell(Canvas& canvas, int col, Rect cell) {
    TGrCustomColumn& column = columns_->GetItem(col);
    TColor color = Color();
    // Empty cells below the data use the grid's colour, darkened in a sorted column when
    // aoIndicateSortedColumn is set.
    if (AppearanceOptions.Has(aoIndicateSortedColumn) && column.Sorted())
        color = TGraphicsProvider::BlendColors(clBlack, color, 10);
    // With lsActiveRows or lsActiveHorzOnly the lines take the fill colour, so they do not show
    // below the data.
    TColor grid_color = GridLinesStyle == lsActiveRows || GridLinesStyle == lsActiveHorzOnly
                            ? color
                            : GridLinesColor;
    // The handler sees row -1 and csEmpty.
    if (on_cell_coloring) on_cell_coloring(col, -1, color, grid_color, TCellState{}.With(csEmpty));
    canvas.Save();
    Rect clip_rect{cell.left, cell.top - (row_spacing_ - LineBottom()), cell.right,
                   std::min(cell.bottom + LineBottom(), BodyRect().bottom)};
    if (!ColumnFixed(column))
        clip_rect.left = std::max(clip_rect.left, BodyRect().left + columns_->FixedWidth());
    canvas.IntersectClipRect(clip_rect);
    if (options_.Has(goGrid)) DrawCellGridLines(canvas, col, GetRowCount(), grid_color, cell);
    cell.right -= LineRight();
    canvas.brush.color = color;
    canvas.brush.style = bsSolid;
    canvas.FillRect(cell);
    canvas.Restore();
}

// --- mouse, keys and hints

void TGrCustomGridControl::MouseDown(MouseButton button, ShiftState shift, int x, int y) {
    // The grid takes the focus, and the editor sees the press before the grid handles it.
    if (CanFocus() && !Focused()) SetFocus();
    EditingMouseDown(button, x, y);
    // The press point is kept for ReleaseMouse and for the row-drag distance in MouseMove.
    mouse_down_point_ = {x, y};
    const bool in_client = ClientArea().contains({x, y});
    const bool in_header = options_.Has(goHeader) && y >= 0 && y < HeaderSize && in_client;
    // A double click is handled in place of the single-press logic below.
    if ((shift & ssDouble) && in_client && columns_->Count() > 0) {
        DoubleClickAt(x, y, in_header);
        // Two quick clicks on a header cell are still two clicks: the order turns round again.
        if (in_header && button == mbLeft && ResizeGripColumnAt(x) < 0) PressHeader(x);
    } else if ((button == mbLeft || button == mbRight) && in_client && columns_->Count() > 0) {
        const int col = ColumnAtX(x);
        if (in_header) {
            if (button == mbLeft) {
                PressHeader(x);
                // A press that is not on a divider may also become a column drag.
                if (!resizing_column_ && col >= 0) ArmColumnDrag(col);
            }
        } else if (options_.Has(goIndicator) && x < kIndicatorWidth && GridStyle == gsReport) {
            // A left press on a row border in the indicator starts a row resize and shows its
            // line; any other press on a row there selects it.
            if (const int border =
                    options_.Has(goRowResizing) && button == mbLeft ? RowBorderAt(x, y) : -1;
                border >= 0) {
                resizing_row_ = border;
                row_resize_y_ = y;
                InvalidateClientRect({0, y, ClientWidth(), y + 1});
            } else if (const int row = RowAtY(y); row >= 0) {
                SetSelectedRow(row);
            }
        } else {
            const int row = RowAtY(y);
            mouse_down_cell_ = {col, row};
            if (row >= 0) {
                // A right click on a row of a multiple selection keeps the selection.
                const bool keep = button == mbRight && GetSelected(row);
                // Off a column, the press goes to the selected column, or to column 0 when none is
                // selected.
                const int target = col >= 0 ? col : std::max(selected_column_, 0);
                // The play element sees the press before the selection changes.
                if (ReactsToClicks(target)) {
                    const Rect cell = GetCellRect(target, row);
                    if (TColumnPlay* play = AttachPlay(target, row, cell))
                        play->MouseDown(button, shift, x - cell.left, y - cell.top);
                }
                if (!keep) SelectCell(target, row, shift);
                // This arms a row drag; MouseMove starts it once the mouse has moved far enough.
                if (button == mbLeft && options_.Has(goRowMoving)) moving_row_ = row;
            }
        }
    }
    // The base class gets the press last.
    TGrScrollControl::MouseDown(button, shift, x, y);
}

void TGrCustomGridControl::KeyDown(int& key, ShiftState shift) {
    TGrScrollControl::KeyDown(key, shift);
    if (key == 0 || options_.Has(goDisableKeys)) return;
    // A page moves one row less than fits, and at least 1: 10 rows per page move 9.
    const int page = std::max(1, RowsPerPage(false) - 1);
    switch (key) {
        case VK_UP:
            MoveUp(shift);
            break;
        case VK_DOWN:
            // With no selection, Down and Page Down select the first row instead of moving.
            if (selected_row_ < 0 && GetRowCount() > 0)
                SelectFirstRow(shift);
            else
                MoveDown(shift);
            break;
        case VK_PRIOR:
            if (selected_row_ >= 0) {
                MoveSelectionBy(-page);
            }
            break;
        case VK_NEXT:
            if (selected_row_ < 0 && GetRowCount() > 0)
                SelectFirstRow(shift);
            else
                MoveSelectionBy(page);
            break;
        case VK_HOME:
            if (HomeEndBehaviour == hebLeftRight)
                SelectFirstColumn();
            else
                SelectFirstRow(shift);
            break;
        case VK_END:
            if (HomeEndBehaviour == hebLeftRight)
                SelectLastColumn();
            else
                SelectLastRow(shift);
            break;
        case VK_TAB:
            // A Tab the grid does not want returns with the key left as it is, so it is not
            // consumed here.
            if (!WantsKey(VK_TAB)) return;
            (shift & ssShift) ? TabPrevious(true) : TabNext(true);
            break;
        case VK_LEFT:
        case VK_RIGHT:
            // A whole-row selection has no column to move to: the view scrolls sideways.
            if (input_active_ || !options_.Has(goSelectFullRow) ||
                AppearanceOptions.Has(aoIndicateSelectedCell)) {
                key == VK_LEFT ? MoveLeft(mkArrows) : MoveRight(mkArrows);
            } else {
                key == VK_LEFT ? HorzScrollBar().LineUp() : HorzScrollBar().LineDown();
            }
            break;
        default:
            return;
    }
    // Handled keys are consumed; the default case returns with the key untouched.
    key = 0;
}

bool TGrCustomGridControl::WantsKey(int key) const {
    switch (key) {
        case VK_UP:
        case VK_DOWN:
        case VK_LEFT:
        case VK_RIGHT:
        case VK_PRIOR:
        case VK_NEXT:
        case VK_HOME:
        case VK_END:
            return true;
        case VK_TAB:
            // Tab stays in the grid only when there is a cell to move to.
            return WantTabs && columns_->VisibleCount() > 0 && (GetRowCount() > 0 || input_active_);
        default:
            return TGrScrollControl::WantsKey(key);
    }
}

bool TGrCustomGridControl::PrepareHint(Point mouse, HintInfo& info) {
    // The text is cleared first, so a false result leaves no text from an earlier hint.
    info.text.clear();
    const int col = ColumnAtX(mouse.x);
    if (col < 0) return false;
    const TGrCustomColumn& hinted = columns_->GetItem(col);
    // The header's and the footer's hints show just below the cell and just below the grid.
    if (options_.Has(goHeader) && mouse.y >= 0 && mouse.y < HeaderSize) {
        info.text = hinted.Header().Hint;
        info.pos = ClientToScreen({ColumnClientLeft(hinted), HeaderSize + 2});
        return !info.text.empty();
    }
    if (GetFooterRect().contains(mouse)) {
        info.text = hinted.Footer().Hint;
        info.pos = ClientToScreen({ColumnClientLeft(hinted), ClientHeight() + 2});
        return !info.text.empty();
    }
    const int row = RowAtY(mouse.y);
    if (row < 0) return false;
    const Rect cell = GetCellRect(col, row);
    // A column that asks for it shows a text it cuts whole, laid over the cell it completes;
    // that comes before the cell's own hint.
    if (hinted.Options().Has(coShowTextFitHint) && !CellTextFits(col, row)) {
        GetFitHintText(col, row, info.text);
        if (on_apply_cell) on_apply_cell(col, row, info.text);
        info.pos = ClientToScreen({cell.left, cell.top});
        return !info.text.empty();
    }
    GetCellHint(col, row, info.text);
    // A cell's own hint shows at the cell's right edge, held within the client area, 20 pixels
    // above its top.
    info.pos = ClientToScreen({std::min(cell.left + hinted.Width(), ClientWidth()), cell.top - 20});
    return !info.text.empty();
}

bool TGrCustomGridControl::CellTextFits(int col, int row) {
    TGrCustomColumn& column = columns_->GetItem(col);
    // Slides use the column's slide width; report style uses the column width.
    const int width = GridStyle == gsSlides ? column.SlideBounds.Width : column.Width();
    Canvas canvas(1, 1);
    TColumnDisplay& display = column.Display();
    display.canvas = &canvas;
    display.ClientRect = {0, 0, width, GetRowHeight(row)};
    display.Row = row;
    bool fits = true;
    if (ApplyCellFont(col, row, CellState(col, row), canvas, display)) {
        if (on_apply_cell) on_apply_cell(col, row, display.AsString);
        // Content fits with at least 5 pixels to spare: a width of 100 holds content up to 95. A
        // cell that is not measured counts as fitting.
        fits = width >= display.GetContentWidth() + 5;
    }
    display.canvas = nullptr;
    return fits;
}

}  // namespace kv
