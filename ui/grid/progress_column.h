#pragma once
// The progress column: a number shown as a bar against Max, with the percentage as text.
// A Max of 0 or less has no percentage: the bar stays empty and the text reads "0%". A
// negative value never fills leftwards.

#include <memory>
#include <string>

#include "ui/grid/column_display.h"
#include "ui/grid/grid_column.h"

namespace kv {

// Scoped: the pen styles already take the short names.
enum class TProgressStyle { psSolid, psBoxes, psGradient, psCylinder };
enum TProgressTextPosition { tpInside, tpBeside };

class TGrProgressColumn : public TGrCustomColumn {
  public:
    explicit TGrProgressColumn(std::string name = {});

    TColor BorderColor = clGray;

    // How the bars look; each setter repaints the column (the bar's own settings its cells).
    bool HideWhenEmpty() const { return hide_when_empty_; }
    void SetHideWhenEmpty(bool value) { StoreAndRefresh(hide_when_empty_, value, caBody); }
    TColor ProgressColor() const { return progress_color_; }
    void SetProgressColor(TColor value) { StoreAndRefresh(progress_color_, value, caBody); }
    int ProgressHeight() const { return progress_height_; }
    void SetProgressHeight(int value) { StoreAndRefresh(progress_height_, value, caBody); }
    TProgressStyle ProgressStyle() const { return progress_style_; }
    void SetProgressStyle(TProgressStyle value) { StoreAndRefresh(progress_style_, value, caBody); }
    // At and above the high bound a bar takes HighValueColor; at and below the low bound
    // LowValueColor; between them ProgressColor.
    int HighValueBound() const { return high_value_bound_; }
    void SetHighValueBound(int value) { StoreAndRefresh(high_value_bound_, value, caWhole); }
    TColor HighValueColor() const { return high_value_color_; }
    void SetHighValueColor(TColor value) { StoreAndRefresh(high_value_color_, value, caWhole); }
    int LowValueBound() const { return low_value_bound_; }
    void SetLowValueBound(int value) { StoreAndRefresh(low_value_bound_, value, caWhole); }
    TColor LowValueColor() const { return low_value_color_; }
    void SetLowValueColor(TColor value) { StoreAndRefresh(low_value_color_, value, caWhole); }
    int Margin() const { return margin_; }
    void SetMargin(int value) { StoreAndRefresh(margin_, value, caWhole); }
    int Max() const { return max_; }
    void SetMax(int value) { StoreAndRefresh(max_, value, caWhole); }
    // Decimals of the percentage shown.
    int Precision() const { return precision_; }
    void SetPrecision(int value) { StoreAndRefresh(precision_, value, caWhole); }
    bool RoundCorners() const { return round_corners_; }
    void SetRoundCorners(bool value) { StoreAndRefresh(round_corners_, value, caWhole); }
    bool ShowText() const { return show_text_; }
    void SetShowText(bool value) { StoreAndRefresh(show_text_, value, caWhole); }
    TProgressTextPosition TextPosition() const { return text_position_; }
    void SetTextPosition(TProgressTextPosition value) {
        StoreAndRefresh(text_position_, value, caWhole);
    }
    bool Transparent() const { return transparent_; }
    void SetTransparent(bool value) { StoreAndRefresh(transparent_, value, caWhole); }

    // The percentage of a value; 0 when Max is 0 or less.
    double Percent(double value) const;
    void Assign(const TGrCustomColumn& source) override;

  protected:
    std::unique_ptr<TColumnDisplay> CreateDisplay() override;

  private:
    bool hide_when_empty_ = false;
    TColor progress_color_ = clHighlight;
    int progress_height_ = 0;
    TProgressStyle progress_style_ = TProgressStyle::psSolid;
    int high_value_bound_ = 0;
    TColor high_value_color_ = clHighlight;
    int low_value_bound_ = 0;
    TColor low_value_color_ = clHighlight;
    int margin_ = 2;
    int max_ = 100;
    int precision_ = 0;
    bool round_corners_ = false;
    bool show_text_ = false;
    TProgressTextPosition text_position_ = tpBeside;
    bool transparent_ = false;
};

class TProgressColumnDisplay : public TColumnDisplay {
  public:
    using TColumnDisplay::TColumnDisplay;
    void Paint() override;
};

}  // namespace kv
