/*
 * Draws a numeric cell as a bar filled in proportion to its value against the column's Max, with
 * an optional percentage figure. TGrProgressColumn holds the settings and turns a value into a
 * percentage. CreateDisplay gives each cell a TProgressColumnDisplay, whose Paint reads the column
 * back through Column() and then draws in order: the frame, the fill in one of four styles, and
 * the text. When the figure sits inside the bar, it is split where the fill ends, and each part is
 * drawn in a colour meant to read on what lies beneath it.
 */
#include "ui/grid/progress_column.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "platform/gfx/canvas.h"
#include "platform/gfx/colour_contrast.h"
#include "platform/gfx/text_layout.h"
#include "ui/grid/draw_helpers.h"

namespace kv {

// Cells that receive the column's default value read as 0 and sort as numbers.
TGrProgressColumn::TGrProgressColumn(std::string name) : TGrCustomColumn(std::move(name)) {
    SetColumnKind(ckFloat);
    SetSortType(stNumeric);
    DefaultValue = "0";
}

// Percent never calls GetPercent with a Max of 0 or less, so a Max of 0 gives 0 for every value.
double TGrProgressColumn::Percent(double value) const {
    if (max_ <= 0) return 0;
    return TCalcProvider::GetPercent(value, max_);
}

// The base settings are copied first. The bar's own settings are copied only when the source is
// also a progress column other than this one. BorderColor is a plain field, so copying it triggers
// no refresh; each setter call does.
void TGrProgressColumn::Assign(const TGrCustomColumn& source) {
    TGrCustomColumn::Assign(source);
    const auto* bar = dynamic_cast<const TGrProgressColumn*>(&source);
    if (!bar || bar == this) return;
    BorderColor = bar->BorderColor;
    SetMargin(bar->margin_);
    SetMax(bar->max_);
    SetProgressColor(bar->progress_color_);
    SetProgressStyle(bar->progress_style_);
    SetTextPosition(bar->text_position_);
    SetShowText(bar->show_text_);
}

std::unique_ptr<TColumnDisplay> TGrProgressColumn::CreateDisplay() {
    return std::make_unique<TProgressColumnDisplay>(*this);
}

// Nothing is drawn when the column is not a progress column or there is no canvas. A zero value
// with HideWhenEmpty set leaves even the frame undrawn.
void TProgressColumnDisplay::Paint() {
    auto* column = dynamic_cast<TGrProgressColumn*>(&Column());
    if (!column || !canvas) return;
    const double value = AsFloat;
    if (value == 0 && column->HideWhenEmpty()) return;
    const double percent = column->Percent(value);
    // The margin shrinks the cell on all four sides, so a margin of 2 on a 100-pixel-wide cell
    // leaves 96.
    Rect r = TCalcProvider::AdjustRectEdges(ClientRect, column->Margin(), column->Margin(),
                                            -column->Margin(), -column->Margin());
    // A positive ProgressHeight fixes the strip's height within the frame. The strip sits at the
    // top unless aligned otherwise. For example, a frame with top 0 and height 20 and a centred
    // height of 8 gives top 0 + 10 - 4 = 6 and bottom 14.
    if (column->ProgressHeight() > 0) {
        int top = r.top;
        if (column->VerticalAlignment() == taAlignBottom) top = r.bottom - column->ProgressHeight();
        if (column->VerticalAlignment() == taVerticalCenter)
            top = r.top + r.height() / 2 - column->ProgressHeight() / 2;
        r.top = top;
        r.bottom = top + column->ProgressHeight();
    }
    // A figure shown beside the bar moves the frame's left edge 30 pixels to the right.
    if (column->ShowText() && column->TextPosition() == tpBeside) r.left += 30;
    if (!r.empty()) {
        canvas->pen.color = column->BorderColor;
        canvas->brush.color = column->Color();
        // Transparent leaves the frame's inside unpainted. The brush is set back to solid
        // afterwards because the fills below rely on a solid brush.
        canvas->brush.style = column->Transparent() ? bsClear : bsSolid;
        if (column->RoundCorners())
            canvas->RoundRect(r, 4, 4);
        else
            canvas->Rectangle(r);
        canvas->brush.style = bsSolid;
    }
    // The fill sits 2 pixels inside the frame on every side.
    Rect bar = TCalcProvider::AdjustRectEdges(r, 2, 2, -2, -2);
    // Below 0 the bar stays empty: it never grows leftwards.
    const double fraction = std::max(0.0, percent) / 100;
    // The fill's width is rounded from the fraction and capped at the frame's inner right edge. An
    // inner width of 90 at 50% gives 45 pixels, and 150% stops at the edge instead of spilling
    // over.
    bar.right =
        std::min(bar.left + static_cast<int>(std::lround(bar.width() * fraction)), r.right - 2);
    // The colour depends on the raw value, not the percentage. With bounds 20 and 80, a value of
    // 80 takes the high colour, 50 the progress colour, and 20 the low colour. With both bounds at
    // their default of 0, every value of 0 or more takes the high colour.
    TColor color = column->LowValueColor();
    if (value >= column->HighValueBound())
        color = column->HighValueColor();
    else if (value > column->LowValueBound())
        color = column->ProgressColor();
    if (!bar.empty()) {
        canvas->brush.color = color;
        switch (column->ProgressStyle()) {
            case TProgressStyle::psSolid:
                canvas->FillRect(bar);
                break;
            case TProgressStyle::psBoxes: {
                // Blocks at least a pixel wide, so a thin bar still ends.
                const int block = std::max(1, static_cast<int>(std::nearbyint(bar.height() / 1.5)));
                for (int x = bar.left; x + block <= bar.right; x += block + 2)
                    canvas->FillRect({x, bar.top, x + block, bar.bottom});
                break;
            }
            case TProgressStyle::psGradient:
                // The gradient runs left to right from the column colour to the chosen colour; the
                // cylinder's runs top to bottom.
                TGraphicsProvider::DrawHorizontalGradient(*canvas, bar, column->Color(), color);
                break;
            case TProgressStyle::psCylinder:
                TGraphicsProvider::DrawVerticalGradient(*canvas, bar, column->Color(), color);
                break;
        }
    }
    if (!column->ShowText()) return;
    char text[48];
    // Precision is clamped to 0 through 10 decimals, so precision 1 and 42.34 give "42.3%".
    std::snprintf(text, sizeof text, "%.*f%%", std::clamp(column->Precision(), 0, 10), percent);
    Rect content;
    GetContentRect(content);
    // Any position other than inside is drawn by the grid's own cell text routine.
    if (column->TextPosition() != tpInside) {
        DrawCellText(text, content);
        return;
    }
    canvas->font.color = column->GetFont().color;
    // The colours the filled part shows under the figure: a gradient's from where the figure
    // starts on it to where the fill ends, a cylinder's whole run, boxes with the cell between.
    unsigned flags = 0;
    GetTextFlags(text, content, true, flags);
    const int width = MeasureTextWidth(canvas->font, text);
    // The figure's left edge follows the alignment flags, so it can be compared with where the
    // fill ends.
    int text_left = content.left;
    if (flags & DT_CENTER)
        text_left += (content.width() - width) / 2;
    else if (flags & DT_RIGHT)
        text_left += content.width() - width;
    const int text_right = text_left + width;
    const TColor beside = canvas->font.color;
    TColor on_fill = beside;
    if (!bar.empty()) {
        // gradient_at gives the gradient's colour at x, with x clamped into the fill. The divisor
        // is at least 1, so a fill of zero width cannot divide by zero.
        const auto gradient_at = [&](int x) {
            return TGraphicsProvider::MixColors(
                column->Color(), color,
                double(std::clamp(x, bar.left, bar.right) - bar.left) / std::max(1, bar.width()));
        };
        switch (column->ProgressStyle()) {
            case TProgressStyle::psSolid:
                // ReadableTextColour receives the font colour and the colours lying under the
                // figure, and gives back the ink for the part over the fill.
                on_fill = ReadableTextColour(beside, {color});
                break;
            case TProgressStyle::psBoxes:
                on_fill = ReadableTextColour(beside, {color, column->Color()});
                break;
            case TProgressStyle::psGradient:
                on_fill = ReadableTextColour(beside, {gradient_at(text_left), color});
                break;
            case TProgressStyle::psCylinder:
                on_fill = ReadableTextColour(beside, {column->Color(), color});
                break;
        }
    }
    // A figure across the fill's end is drawn in two parts, each in the colour that reads on
    // its side; drawn directly rather than from the grid's pictures of texts, so that a letter
    // that still does not read on a gradient gets its ring.
    const auto draw = [&](const Rect& side, TColor ink) {
        if (side.empty()) return;
        canvas->Save();
        canvas->IntersectClipRect(side);
        canvas->font.color = ink;
        canvas->brush.style = bsClear;
        Rect r = content;
        canvas->DrawText(text, r, flags);
        canvas->brush.style = bsSolid;
        canvas->Restore();
    };
    // With no fill, fill_end is the content's left edge, so the whole figure counts as lying
    // beside the bar. A fill ending at 50 under a figure spanning 40 to 60 splits it at 50.
    const int fill_end = bar.empty() ? content.left : bar.right;
    const Rect cell = ClientRect;
    if (fill_end <= text_left) {
        draw(cell, beside);
    } else if (fill_end >= text_right) {
        draw(cell, on_fill);
    } else {
        draw({cell.left, cell.top, fill_end, cell.bottom}, on_fill);
        draw({fill_end, cell.top, cell.right, cell.bottom}, beside);
    }
    // The font colour set before the split is put back on the canvas.
    canvas->font.color = beside;
}

}  // namespace kv
