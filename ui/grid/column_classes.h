#pragma once
// Column classes the windows place: text, number, date, running-number, image,
// graphic, tree and
// combo box columns, each with
// its painter. The painters draw what the column's FormatText
// made of the cell; the formatting itself lives on the column so hints and best-fit widths
// agree with what is painted.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/gfx/picture.h"
#include "platform/window/image_list.h"
#include "ui/grid/column_display.h"
#include "ui/grid/editors/number_edit.h"
#include "ui/grid/grid_column.h"

namespace kv {

// A number through a mask: '0' a digit always shown, '#' a digit shown when significant, ','
// grouping by the locale's thousands separator, '.' the locale's decimal point, quoted text
// copied as it is, and up to three sections split by ';' for positive, negative and zero values.
// An empty mask gives the general number text.
std::string FormatNumberMask(double value, std::string_view mask);

// A date through a mask of d, dd, m, mm, yy, yyyy, h/hh, n/nn, s/ss; '/' stands for
// `separator`, quoted text is copied. An empty mask gives the general date-time text.
std::string FormatDateMask(double date_time, std::string_view mask, char separator = '/');

class TGrCustomNumberColumn : public TGrCustomColumn {
  public:
    explicit TGrCustomNumberColumn(std::string name = {});

    // What the editor takes, and which keys open it: digits always, the decimal separator
    // with eoAllowFloat, '+' and '-' only with eoAllowSigns.
    TGrNumberEditOptions EditOptions{eoAllowFloat};
    double Max = 0;
    double Min = 0;

    // What the cells show; each setter repaints the cells.
    const std::string& EmptyCaption() const { return empty_caption_; }
    void SetEmptyCaption(std::string value) {
        StoreAndRefresh(empty_caption_, std::move(value), caBody);
    }
    const std::string& FormatMask() const { return format_mask_; }
    void SetFormatMask(std::string value) {
        StoreAndRefresh(format_mask_, std::move(value), caBody);
    }
    bool HideWhenEmpty() const { return hide_when_empty_; }
    void SetHideWhenEmpty(bool value) { StoreAndRefresh(hide_when_empty_, value, caBody); }
    const std::string& TextAfter() const { return text_after_; }
    void SetTextAfter(std::string value) { StoreAndRefresh(text_after_, std::move(value), caBody); }
    const std::string& TextBefore() const { return text_before_; }
    void SetTextBefore(std::string value) {
        StoreAndRefresh(text_before_, std::move(value), caBody);
    }

    int GetColumnStyle() const override { return 42; }
    void FormatText(const TCellInfo& info, std::string& text) const override;
    void Assign(const TGrCustomColumn& source) override;

  protected:
    std::unique_ptr<TColumnDisplay> CreateDisplay() override;

  private:
    std::string empty_caption_;
    std::string format_mask_;
    bool hide_when_empty_ = false;
    std::string text_after_;
    std::string text_before_;
};

class TGrNumberColumn : public TGrCustomNumberColumn {
  public:
    explicit TGrNumberColumn(std::string name = {});

    std::string ButtonCaption;
    double Increment = 1.0;
    int Precision = 0;
    bool ShowButton = false;
    bool SpinButtons = true;
    // The editor's push button (ShowButton) was clicked.
    std::function<void(TGrNumberColumn& sender)> OnButtonClick;

    void Assign(const TGrCustomColumn& source) override;
};

// The row's number, counting from 1, whatever its cell holds.
class TGrIncrementColumn : public TGrCustomColumn {
  public:
    explicit TGrIncrementColumn(std::string name = {});

    int GetColumnStyle() const override { return 40; }
    void FormatText(const TCellInfo& info, std::string& text) const override;

  protected:
    std::unique_ptr<TColumnDisplay> CreateDisplay() override;
};

// Text with optional texts around it, or masked by a password character. MultiLine cells wrap
// at words; the others end in an ellipsis when cut.
class TGrTextColumn : public TGrCustomColumn {
  public:
    explicit TGrTextColumn(std::string name = {});

    // The editor's limit; 0 for none.
    int MaxLength() const { return max_length_; }
    void SetMaxLength(int value) { StoreAndRefresh(max_length_, value, caBody); }
    char PasswordChar() const { return password_char_; }
    void SetPasswordChar(char value) { StoreAndRefresh(password_char_, value, caBody); }
    const std::string& TextAfter() const { return text_after_; }
    void SetTextAfter(std::string value) { StoreAndRefresh(text_after_, std::move(value), caBody); }
    const std::string& TextBefore() const { return text_before_; }
    void SetTextBefore(std::string value) {
        StoreAndRefresh(text_before_, std::move(value), caBody);
    }
    bool MultiLine() const { return multi_line_; }
    void SetMultiLine(bool value);

    int GetColumnStyle() const override { return 42; }
    void FormatText(const TCellInfo& info, std::string& text) const override;
    void Assign(const TGrCustomColumn& source) override;

  protected:
    std::unique_ptr<TColumnDisplay> CreateDisplay() override;

  private:
    int max_length_ = 0;
    char password_char_ = 0;
    std::string text_after_;
    std::string text_before_;
    bool multi_line_ = false;
};

class TTextColumnDisplay : public TColumnDisplay {
  public:
    using TColumnDisplay::TColumnDisplay;
};

// A picture of an image list, chosen by the cell's number; an index outside the list draws
// nothing.
class TGrImageColumn : public TGrCustomColumn {
  public:
    explicit TGrImageColumn(std::string name = {});

    ImageList* Images = nullptr;
    bool Transparent = true;

    int GetColumnStyle() const override { return 8; }
    void Assign(const TGrCustomColumn& source) override;

  protected:
    std::unique_ptr<TColumnDisplay> CreateDisplay() override;
};

class TImageColumnDisplay : public TColumnDisplay {
  public:
    using TColumnDisplay::TColumnDisplay;
    void Paint() override;
    int GetContentWidth() override;
    int GetContentHeight() override;
};

// Text indented by the row's level, with a 9-pixel expand button before rows that have
// children; the button and the keys + and - open and close the row unless ExpandLock is set.
// A tree column is never sorted.
class TGrTreeColumn : public TGrCustomColumn {
  public:
    static constexpr int kIndent = 19;

    explicit TGrTreeColumn(std::string name = {});

    bool ExpandLock = false;
    // How the cells look; each setter repaints the column.
    bool HighlightButton() const { return highlight_button_; }
    void SetHighlightButton(bool value) { StoreAndRefresh(highlight_button_, value, caWhole); }
    ImageList* Images() const { return images_; }
    void SetImages(ImageList* value) { StoreAndRefresh(images_, value, caWhole); }
    bool ShowButtons() const { return show_buttons_; }
    void SetShowButtons(bool value) { StoreAndRefresh(show_buttons_, value, caWhole); }
    bool ShowLines() const { return show_lines_; }
    void SetShowLines(bool value) { StoreAndRefresh(show_lines_, value, caWhole); }

    int GetColumnStyle() const override { return 15; }

  protected:
    std::unique_ptr<TColumnDisplay> CreateDisplay() override;
    std::unique_ptr<TColumnPlay> CreatePlay() override;

  private:
    bool highlight_button_ = false;
    ImageList* images_ = nullptr;
    bool show_buttons_ = true;
    bool show_lines_ = false;
};

class TTreeColumnDisplay : public TColumnDisplay {
  public:
    using TColumnDisplay::TColumnDisplay;
    void GetContentRect(Rect& rect) const override;
    int GetContentWidth() override;
    void Paint() override;

  private:
    // Grey lines joining each row to its parent and to the siblings below it.
    void DrawTreeLines();
};

class TTreeColumnPlay : public TColumnPlay {
  public:
    using TColumnPlay::TColumnPlay;
    // The cell's height, for finding the button under the mouse.
    int CellHeight = 0;
    void KeyPress(char32_t& key) override;
    void MouseUp(MouseButton button, ShiftState shift, int x, int y) override;
};

// A picture the cell refers to (a Picture held by the window), fitted into the cell inside a
// margin and a frame.
class TGrGraphicColumn : public TGrCustomColumn {
  public:
    explicit TGrGraphicColumn(std::string name = {});

    // How the pictures are framed; each setter repaints the column.
    int BorderWidth() const { return border_width_; }
    void SetBorderWidth(int value) { StoreAndRefresh(border_width_, value, caWhole); }
    int Margin() const { return margin_; }
    void SetMargin(int value) { StoreAndRefresh(margin_, value, caWhole); }
    bool Stretch() const { return stretch_; }
    void SetStretch(bool value) { StoreAndRefresh(stretch_, value, caWhole); }

  protected:
    std::unique_ptr<TColumnDisplay> CreateDisplay() override;

  private:
    int border_width_ = 1;
    int margin_ = 4;
    bool stretch_ = false;
};

class TGraphicColumnDisplay : public TColumnDisplay {
  public:
    using TColumnDisplay::TColumnDisplay;
    void Paint() override;
};

// A text column whose editor opens a pop-up; its events come from that editor.
class TGrPopupColumn : public TGrTextColumn {
  public:
    using TGrTextColumn::TGrTextColumn;

    // The pop-up closed, and a value was chosen in it.
    std::function<void(TGrPopupColumn& sender)> OnCloseUp;
    std::function<void(TGrPopupColumn& sender)> OnSelect;
};

// A pop-up column whose pop-up is a list of texts.
class TGrStringsColumn : public TGrPopupColumn {
  public:
    using TGrPopupColumn::TGrPopupColumn;

    // Typing in the editor opens the list.
    bool AutoDropDown = false;
    // Rows the open list shows before it scrolls.
    int DropDownCount = 8;
    ImageList* Images = nullptr;
    std::vector<std::string> Items;
    // The open list's width; 0 or less: the editor's width.
    int ListWidth = 0;
    // Text, picture or both in the cells; the setter repaints the column.
    TDisplayMode DisplayMode() const { return display_mode_; }
    void SetDisplayMode(TDisplayMode value) { StoreAndRefresh(display_mode_, value, caWhole); }

    // The place of a text among Items, -1 when absent.
    int ItemIndex(const std::string& text) const;
    void Assign(const TGrCustomColumn& source) override;

  protected:
    std::unique_ptr<TColumnDisplay> CreateDisplay() override;

  private:
    TDisplayMode display_mode_ = dmTextOnly;
};

enum TCompoBoxStyle { cbsDropDown, cbsDropDownList };

// A text chosen from a list; with Images, the picture at the text's place in Items goes
// before it. In the drop-down-list style the cell takes only the list's items: typing starts
// an edit only with a key some item begins with (or with AutoDropDown, which opens the list).
class TGrComboBoxColumn : public TGrStringsColumn {
  public:
    explicit TGrComboBoxColumn(std::string name = {});

    TCompoBoxStyle Style = cbsDropDown;
    // The editor completes typed text with the first item it begins.
    bool AutoComplete = false;
    TItemsDisplayMode DataMode = dmDefault;

    // Whether a typed key may start editing a cell: any printable key, but in the
    // drop-down-list style only the first letter of some item (letter case ignored).
    bool AcceptsKey(char32_t key) const;
    void Assign(const TGrCustomColumn& source) override;
};

// A date picked from a calendar; the text column's texts around it and its editor settings
// apply as to any text.
class TGrDateColumn : public TGrPopupColumn {
  public:
    explicit TGrDateColumn(std::string name = {});

    // What the cells show; each setter repaints them.
    char DateSeparator() const { return date_separator_; }
    void SetDateSeparator(char value) { StoreAndRefresh(date_separator_, value, caWhole); }
    const std::string& FormatMask() const { return format_mask_; }
    void SetFormatMask(std::string value) {
        StoreAndRefresh(format_mask_, std::move(value), caBody);
    }
    bool HideWhenEmpty() const { return hide_when_empty_; }
    void SetHideWhenEmpty(bool value) { StoreAndRefresh(hide_when_empty_, value, caBody); }
    // Shown for an empty date with HideWhenEmpty.
    std::string EmptyCaption;
    std::string NoneCaption = "None";
    bool ShowNoneButton = true;
    // The first day of the calendar's weeks.
    TStartDayOfWeek StartDay = dwSunday;
    std::string TodayCaption = "Today";

    void FormatText(const TCellInfo& info, std::string& text) const override;

  protected:
    std::unique_ptr<TColumnDisplay> CreateDisplay() override;

  private:
    char date_separator_ = '/';
    std::string format_mask_;
    bool hide_when_empty_ = false;
};

class TStringsColumnDisplay : public TColumnDisplay {
  public:
    using TColumnDisplay::TColumnDisplay;
    void GetContentRect(Rect& rect) const override;
    void Paint() override;
};

// The four painters only draw the display text the grid put in AsString.
class TNumberColumnDisplay : public TColumnDisplay {
  public:
    using TColumnDisplay::TColumnDisplay;
};
class TDateColumnDisplay : public TColumnDisplay {
  public:
    using TColumnDisplay::TColumnDisplay;
};
class TIncrementColumnDisplay : public TColumnDisplay {
  public:
    using TColumnDisplay::TColumnDisplay;
};

}  // namespace kv
