/*
 * Turns cell values into text and paint for the grid's column kinds: numbers through a mask with
 * positive, negative and zero sections, dates through a field mask, and texts with a prefix, a
 * suffix and password masking. The remaining code builds the displays that paint image indices,
 * pictures, strings with matching images, and tree rows with lines and expand buttons. Each
 * column's CreateDisplay returns a display bound to that column, and the display finds the column
 * again with dynamic_cast, doing nothing when it is not the expected kind. Assign calls its base
 * first, then copies the kind's own fields only when the source is the same kind; most also skip a
 * source that is the column itself.
 */
#include "ui/grid/column_classes.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <vector>

#include "platform/base/utf8.h"
#include "platform/gfx/canvas.h"
#include "ui/grid/draw_helpers.h"
#include "ui/grid/editors/popup_control.h"
#include "ui/grid/grid_locale.h"

namespace kv {

namespace {

// The mask's sections; a quoted ';' does not split.
std::vector<std::string_view> SplitSections(std::string_view mask) {
    // The sections are views into `mask`, so the mask must outlive them; "0.00;(0.00);'none'"
    // gives three sections, and an unclosed quote keeps the rest of the mask in one section.
    std::vector<std::string_view> sections;
    char quote = 0;
    size_t start = 0;
    for (size_t i = 0; i < mask.size(); ++i) {
        const char c = mask[i];
        if (quote) {
            if (c == quote) quote = 0;
        } else if (c == '"' || c == '\'') {
            quote = c;
        } else if (c == ';') {
            sections.push_back(mask.substr(start, i - start));
            start = i + 1;
        }
    }
    // The last piece is pushed even when empty, so a trailing ';' yields an empty section, which
    // FormatNumberMask passes over.
    sections.push_back(mask.substr(start));
    return sections;
}

std::string FormatSection(double value, std::string_view mask) {
    // Count the digit places on each side of the point, and whether grouping is asked for.
    int int_zeros = 0, frac_zeros = 0, frac_places = 0;
    bool point = false, grouping = false;
    char quote = 0;
    for (const char c : mask) {
        if (quote) {
            if (c == quote) quote = 0;
            continue;
        }
        if (c == '"' || c == '\'') {
            quote = c;
        } else if (c == '.') {
            point = true;
        } else if (c == ',') {
            // Each comma sets grouping from its side of the point, so a comma after the point
            // switches off grouping that an earlier comma asked for.
            grouping = !point;
        } else if (c == '0' || c == '#') {
            if (point) {
                ++frac_places;
                // frac_zeros ends as the position of the last '0' after the point: "0.0##" gives
                // three places with one held, "0.#0" gives two places with two held.
                if (c == '0') frac_zeros = frac_places;
            } else if (c == '0') {
                // Only a '0' before the point forces a digit; '#' there adds no minimum.
                ++int_zeros;
            }
        }
    }
    char buffer[400];
    // The magnitude is rounded by snprintf to the mask's places; the sign is left to
    // FormatNumberMask, and with no places after the point the text has no point to split.
    std::snprintf(buffer, sizeof buffer, "%.*f", frac_places, std::fabs(value));
    std::string digits = buffer;
    std::string frac;
    if (const size_t dot = digits.find('.'); dot != std::string::npos) {
        frac = digits.substr(dot + 1);
        digits.resize(dot);
    }
    // '#' places drop the trailing zeros the '0' places do not hold.
    while (static_cast<int>(frac.size()) > frac_zeros && !frac.empty() && frac.back() == '0')
        frac.pop_back();
    // A bare zero before the point is dropped when the mask holds no integer '0', so 0.5 with
    // "#.00" becomes the separator followed by "50", and 0 with "#" becomes an empty number.
    if (digits == "0" && int_zeros == 0) digits.clear();
    while (static_cast<int>(digits.size()) < int_zeros) digits.insert(0, "0");
    const GridLocale& locale = CurrentGridLocale();
    if (grouping && locale.thousand_separator) {
        // Separators go in from the right every three digits: "1234567" takes one at 4, then at 1,
        // giving "1,234,567"; no grouping happens when the locale has no thousand separator.
        for (int i = static_cast<int>(digits.size()) - 3; i > 0; i -= 3)
            digits.insert(static_cast<size_t>(i), 1, locale.thousand_separator);
    }
    std::string number = digits;
    if (!frac.empty()) number += locale.decimal_separator + frac;

    // The literals before the first digit place, the number, then the literals after the last.
    std::string before, after;
    bool placed = false;
    quote = 0;
    // Once the first digit place, point or comma has been met, every later literal goes to
    // `after`, so literals between digit places also follow the number.
    for (const char c : mask) {
        std::string& out = placed ? after : before;
        if (quote) {
            if (c == quote)
                quote = 0;
            else
                out += c;
            continue;
        }
        if (c == '"' || c == '\'') {
            quote = c;
        } else if (c == '0' || c == '#' || c == '.' || c == ',') {
            placed = true;
        } else {
            out += c;
        }
    }
    return before + number + after;
}

}  // namespace

std::string FormatNumberMask(double value, std::string_view mask) {
    // An empty mask falls back to the grid's plain float text.
    if (mask.empty()) return GridFloatToText(value);
    const std::vector<std::string_view> sections = SplitSections(mask);
    // The negative section formats the magnitude, so the section's own literals, such as
    // parentheses, stand for the sign.
    if (value < 0 && sections.size() > 1 && !sections[1].empty())
        return FormatSection(value, sections[1]);
    if (value == 0 && sections.size() > 2 && !sections[2].empty())
        return FormatSection(value, sections[2]);
    // Reached for negatives without a usable second section, zero without a usable third, and
    // every positive value.
    std::string text = FormatSection(value, sections[0]);
    // A negative value in the positive section keeps its sign unless it rounds to nothing.
    if (value < 0 && text.find_first_of("123456789") != std::string::npos) text.insert(0, "-");
    return text;
}

std::string FormatDateMask(double date_time, std::string_view mask, char separator) {
    // An empty mask falls back to the grid's plain date-time text.
    if (mask.empty()) return GridDateTimeToText(date_time);
    int year = 0, month = 0, day = 0;
    GridDecodeDate(date_time, year, month, day);
    // The integer part is the day and the fraction the time of day; floor keeps the fraction
    // non-negative for negative values.
    const double fraction = date_time - std::floor(date_time);
    // Seconds are rounded and wrapped into one day: a fraction of 0.75 gives 64800 seconds,
    // 18:00:00, and a time that rounds up to 86400 becomes 0 without advancing the date.
    const int seconds = static_cast<int>(std::lround(fraction * 86400)) % 86400;
    const int hour = seconds / 3600, minute = seconds / 60 % 60, second = seconds % 60;
    std::string out;
    char buffer[16];
    for (size_t i = 0; i < mask.size();) {
        const char c = mask[i];
        // Quoted text is copied without its quotes; an unclosed quote copies the rest of the mask.
        if (c == '"' || c == '\'') {
            const size_t end = mask.find(c, i + 1);
            out += mask.substr(i + 1, end == std::string_view::npos ? end : end - i - 1);
            i = end == std::string_view::npos ? mask.size() : end + 1;
            continue;
        }
        // Setting bit 0x20 lowercases ASCII letters, so a run like "DD" or "dd" is one field; a
        // run of other characters is still copied one at a time below.
        const char lower = static_cast<char>(c | 0x20);
        size_t run = 1;
        while (i + run < mask.size() && (mask[i + run] | 0x20) == lower) ++run;
        int field = -1;
        // Two or more letters pad to two digits ("d" gives 5, "dd" and "ddd" give 05); 'm' is
        // always the month and 'n' the minute.
        bool two = run >= 2;
        switch (lower) {
            case 'd':
                field = day;
                break;
            case 'm':
                field = month;
                break;
            case 'h':
                field = hour;
                break;
            case 'n':
                field = minute;
                break;
            case 's':
                field = second;
                break;
            case 'y':
                // Three or more y's give the four-digit year, one or two give its last two digits:
                // 2024 gives "2024" or "24".
                if (run >= 3) {
                    std::snprintf(buffer, sizeof buffer, "%04d", year);
                    out += buffer;
                } else {
                    std::snprintf(buffer, sizeof buffer, "%02d", year % 100);
                    out += buffer;
                }
                i += run;
                continue;
            default:
                break;
        }
        if (field >= 0) {
            std::snprintf(buffer, sizeof buffer, two ? "%02d" : "%d", field);
            out += buffer;
            i += run;
            continue;
        }
        // Each '/' becomes the caller's separator; any other character, letters outside the table
        // included, is copied as is.
        out += c == '/' ? separator : c;
        ++i;
    }
    return out;
}

TGrCustomNumberColumn::TGrCustomNumberColumn(std::string name) : TGrCustomColumn(std::move(name)) {
    SetColumnKind(ckFloat);
    SetSortType(stNumeric);
    DefaultValue = "0";
}

void TGrCustomNumberColumn::FormatText(const TCellInfo& info, std::string& text) const {
    // Only an exact zero counts as empty and shows the empty caption instead of the formatted
    // value.
    if (hide_when_empty_ && info.AsFloat == 0) {
        text = empty_caption_;
        return;
    }
    // The prefix and suffix are added around the masked number and are not themselves formatted.
    text = text_before_ + FormatNumberMask(info.AsFloat, format_mask_) + text_after_;
}

void TGrCustomNumberColumn::Assign(const TGrCustomColumn& source) {
    TGrCustomColumn::Assign(source);
    const auto* number = dynamic_cast<const TGrCustomNumberColumn*>(&source);
    if (!number || number == this) return;
    SetEmptyCaption(number->empty_caption_);
    SetFormatMask(number->format_mask_);
    SetHideWhenEmpty(number->hide_when_empty_);
    Max = number->Max;
    Min = number->Min;
    SetTextAfter(number->text_after_);
    SetTextBefore(number->text_before_);
}

std::unique_ptr<TColumnDisplay> TGrCustomNumberColumn::CreateDisplay() {
    return std::make_unique<TNumberColumnDisplay>(*this);
}

TGrNumberColumn::TGrNumberColumn(std::string name) : TGrCustomNumberColumn(std::move(name)) {
    SetAlignment(taRightJustify);
}

void TGrNumberColumn::Assign(const TGrCustomColumn& source) {
    TGrCustomNumberColumn::Assign(source);
    const auto* number = dynamic_cast<const TGrNumberColumn*>(&source);
    if (!number || number == this) return;
    Increment = number->Increment;
    SpinButtons = number->SpinButtons;
}

TGrDateColumn::TGrDateColumn(std::string name) : TGrPopupColumn(std::move(name)) {
    SetColumnKind(ckDate);
    SetSortType(stDate);
    // The day the column was made: a new row's date, and the input line's when none is typed.
    DefaultValue = GridDateTimeToText(EditorToday());
}

void TGrDateColumn::FormatText(const TCellInfo& info, std::string& text) const {
    // An exact zero date counts as empty and shows the column's empty caption.
    if (hide_when_empty_ && info.AsDateTime == 0) {
        text = EmptyCaption;
        return;
    }
    text =
        TextBefore() + FormatDateMask(info.AsDateTime, format_mask_, date_separator_) + TextAfter();
}

std::unique_ptr<TColumnDisplay> TGrDateColumn::CreateDisplay() {
    return std::make_unique<TDateColumnDisplay>(*this);
}

TGrIncrementColumn::TGrIncrementColumn(std::string name) : TGrCustomColumn(std::move(name)) {
    SetColumnKind(ckIncrement);
}

void TGrIncrementColumn::FormatText(const TCellInfo& info, std::string& text) const {
    // The stored integer is shown one higher, so a value of 0 reads "1".
    text = GridIntToText(info.AsInteger + 1);
}

std::unique_ptr<TColumnDisplay> TGrIncrementColumn::CreateDisplay() {
    return std::make_unique<TIncrementColumnDisplay>(*this);
}

TGrTextColumn::TGrTextColumn(std::string name) : TGrCustomColumn(std::move(name)) {
    SetColumnKind(ckString);
    SetOptions(TColumnOptions::FromBits(9230));
}

void TGrTextColumn::SetMultiLine(bool value) {
    multi_line_ = value;
    // Turning multi-line off also switches the column to ellipsis wrapping, on gives word
    // wrapping.
    SetWrapKind(value ? wkWordWrap : wkEllipsis);
}

void TGrTextColumn::FormatText(const TCellInfo& info, std::string& text) const {
    // The prefix and suffix are joined before masking, so they are masked too.
    text = text_before_ + info.AsString + text_after_;
    if (!password_char_) return;
    // One mask character a character, not a byte, so accented names keep their length.
    size_t count = 0;
    // Counts the bytes that are not UTF-8 continuation bytes (10xxxxxx): "café" is five bytes and
    // gives four marks.
    for (const char c : text) count += (static_cast<unsigned char>(c) & 0xC0) != 0x80;
    text.assign(count, password_char_);
}

void TGrTextColumn::Assign(const TGrCustomColumn& source) {
    TGrCustomColumn::Assign(source);
    const auto* text = dynamic_cast<const TGrTextColumn*>(&source);
    if (!text || text == this) return;
    SetMaxLength(text->max_length_);
    // Going through the setter also sets the wrap kind to match.
    SetMultiLine(text->multi_line_);
    SetPasswordChar(text->password_char_);
    SetTextAfter(text->text_after_);
    SetTextBefore(text->text_before_);
}

std::unique_ptr<TColumnDisplay> TGrTextColumn::CreateDisplay() {
    return std::make_unique<TTextColumnDisplay>(*this);
}

TGrImageColumn::TGrImageColumn(std::string name) : TGrCustomColumn(std::move(name)) {
    SetColumnKind(ckInteger);
    SetSortType(stNumeric);
    DefaultValue = "0";
}

void TGrImageColumn::Assign(const TGrCustomColumn& source) {
    TGrCustomColumn::Assign(source);
    if (const auto* image = dynamic_cast<const TGrImageColumn*>(&source)) Images = image->Images;
}

std::unique_ptr<TColumnDisplay> TGrImageColumn::CreateDisplay() {
    return std::make_unique<TImageColumnDisplay>(*this);
}

void TImageColumnDisplay::Paint() {
    const auto* column = dynamic_cast<const TGrImageColumn*>(&Column());
    if (!column || !canvas || !column->Images) return;
    const ImageList& images = *column->Images;
    const int index = AsInteger;
    // An index outside the list draws nothing.
    if (index < 0 || index >= images.Count()) return;
    const Rect& r = ClientRect;
    // Centred by default: a cell 40 wide at left 0 with 16-wide images gives x = 20 - 8 = 12; left
    // and right alignment inset by 2 instead.
    int x = r.left + (r.width() / 2 - images.width / 2);
    if (column->GetAlignment() == taLeftJustify) x = r.left + 2;
    if (column->GetAlignment() == taRightJustify) x = r.right - images.width - 2;
    int y = r.top + (r.height() / 2 - images.height / 2);
    if (column->VerticalAlignment() == taAlignTop) y = r.top + 2;
    if (column->VerticalAlignment() == taAlignBottom) y = r.bottom - images.height - 2;
    images.Draw(*canvas, x, y, index);
}

int TImageColumnDisplay::GetContentWidth() {
    const auto* column = dynamic_cast<const TGrImageColumn*>(&Column());
    return column && column->Images ? column->Images->width : 0;
}

int TImageColumnDisplay::GetContentHeight() {
    const auto* column = dynamic_cast<const TGrImageColumn*>(&Column());
    // The image height plus 2 for the inset; 0 when the column has no list.
    return column && column->Images ? column->Images->height + 2 : 0;
}

TGrGraphicColumn::TGrGraphicColumn(std::string name) : TGrCustomColumn(std::move(name)) {
    SetColumnKind(ckGraphic);
    SetSortType(stAlphabetic);
}

std::unique_ptr<TColumnDisplay> TGrGraphicColumn::CreateDisplay() {
    return std::make_unique<TGraphicColumnDisplay>(*this);
}

void TGraphicColumnDisplay::Paint() {
    const auto* column = dynamic_cast<const TGrGraphicColumn*>(&Column());
    if (!column || !canvas) return;
    const int m = column->Margin();
    // The margin insets all four sides, then each border pass frames one pixel and shrinks the
    // rectangle by one more.
    Rect r = TCalcProvider::AdjustRectEdges(ClientRect, m, m, -m, -m);
    // FrameRect draws with the brush, so this colour sets the border: highlight text on a selected
    // cell, button face otherwise.
    canvas->brush.color = IsSelectedCell ? clHighlightText : clBtnFace;
    for (int i = 0; i < column->BorderWidth(); ++i) {
        canvas->FrameRect(r);
        r = TCalcProvider::AdjustRectEdges(r, 1, 1, -1, -1);
    }
    // ObjectReference must be null or point to a Picture.
    const auto* picture = static_cast<const Picture*>(ObjectReference);
    if (!picture || picture->empty() || picture->width() <= 0 || picture->height() <= 0) return;
    // Margins and borders can use up the whole cell, leaving nothing to draw into.
    if (r.empty()) return;
    if (!column->Stretch()) {
        // Keep the picture's proportions: it grows or shrinks to the nearer side, centred.
        const double wr = static_cast<double>(r.width()) / picture->width();
        const double hr = static_cast<double>(r.height()) / picture->height();
        // A 100x50 rectangle and a 40x40 picture give wr 2.5 and hr 1.25, so the picture is scaled
        // by 1.25 to 50x50 and moved 25 right to centre it.
        if (wr >= hr) {
            const int w = static_cast<int>(std::lround(picture->width() * hr));
            r.left += r.width() / 2 - w / 2;
            r.right = r.left + w;
        } else {
            const int h = static_cast<int>(std::lround(picture->height() * wr));
            r.top += r.height() / 2 - h / 2;
            r.bottom = r.top + h;
        }
    }
    canvas->StretchDraw(r, *picture);
}

TGrComboBoxColumn::TGrComboBoxColumn(std::string name) : TGrStringsColumn(std::move(name)) {}

int TGrStringsColumn::ItemIndex(const std::string& text) const {
    // Exact, case-sensitive match on the first equal item; -1 when none matches.
    const auto found = std::find(Items.begin(), Items.end(), text);
    return found == Items.end() ? -1 : static_cast<int>(found - Items.begin());
}

void TGrStringsColumn::Assign(const TGrCustomColumn& source) {
    TGrTextColumn::Assign(source);
    const auto* strings = dynamic_cast<const TGrStringsColumn*>(&source);
    if (!strings || strings == this) return;
    DropDownCount = strings->DropDownCount;
    Items = strings->Items;
}

void TGrComboBoxColumn::Assign(const TGrCustomColumn& source) {
    TGrStringsColumn::Assign(source);
    const auto* combo = dynamic_cast<const TGrComboBoxColumn*>(&source);
    if (!combo || combo == this) return;
    DataMode = combo->DataMode;
    Style = combo->Style;
}

bool TGrComboBoxColumn::AcceptsKey(char32_t key) const {
    // Space, control characters and DEL are never accepted.
    if (key <= ' ' || key == 127) return false;
    // Only a drop-down list without auto drop-down limits keys to the first letters of its items,
    // compared through LowerChar; empty items and items whose first character fails to decode
    // never match.
    if (Style != cbsDropDownList || AutoDropDown) return true;
    for (const std::string& item : Items) {
        std::size_t at = 0;
        char32_t first = 0;
        if (!item.empty() && DecodeUtf8(item, at, first) && LowerChar(first) == LowerChar(key))
            return true;
    }
    return false;
}

std::unique_ptr<TColumnDisplay> TGrStringsColumn::CreateDisplay() {
    return std::make_unique<TStringsColumnDisplay>(*this);
}

void TStringsColumnDisplay::GetContentRect(Rect& rect) const {
    TColumnDisplay::GetContentRect(rect);
    const auto* column = dynamic_cast<const TGrStringsColumn*>(&Column());
    // The text starts past the image width plus 4 whenever images are shown.
    if (column && column->Images && column->DisplayMode() != dmTextOnly)
        rect.left += column->Images->width + 4;
}

void TStringsColumnDisplay::Paint() {
    const auto* column = dynamic_cast<const TGrStringsColumn*>(&Column());
    if (!column || !canvas) return;
    if (column->DisplayMode() != dmImageOnly) {
        Rect content;
        GetContentRect(content);
        DrawCellText(AsString, content);
    }
    if (column->DisplayMode() == dmTextOnly || !column->Images) return;
    // The image is the one at the position of the cell's text in Items, so text not among the
    // items shows no image.
    const int index = column->ItemIndex(AsString);
    const ImageList& images = *column->Images;
    if (index < 0 || index >= images.Count()) return;
    images.Draw(*canvas, ClientRect.left + 2,
                ClientRect.top + ClientRect.height() / 2 - images.height / 2, index);
}

TGrTreeColumn::TGrTreeColumn(std::string name) : TGrCustomColumn(std::move(name)) {
    SetColumnKind(ckString);
}

std::unique_ptr<TColumnDisplay> TGrTreeColumn::CreateDisplay() {
    return std::make_unique<TTreeColumnDisplay>(*this);
}

std::unique_ptr<TColumnPlay> TGrTreeColumn::CreatePlay() {
    return std::make_unique<TTreeColumnPlay>(*this);
}

void TTreeColumnDisplay::GetContentRect(Rect& rect) const {
    TColumnDisplay::GetContentRect(rect);
    const auto* column = dynamic_cast<const TGrTreeColumn*>(&Column());
    // Each level indents by kIndent, and 16 more is kept for the button before the text; a
    // negative Level counts as 0. Level 2 gives 2 * kIndent + 16, plus the image width.
    rect.left += std::max(0, Level) * TGrTreeColumn::kIndent + 16;
    if (column && column->Images()) rect.left += column->Images()->width;
}

int TTreeColumnDisplay::GetContentWidth() {
    return TColumnDisplay::GetContentWidth() + std::max(0, Level) * TGrTreeColumn::kIndent + 16;
}

void TTreeColumnDisplay::Paint() {
    const auto* column = dynamic_cast<const TGrTreeColumn*>(&Column());
    if (!column || !canvas) return;
    const Rect& cell = ClientRect;
    const int indent = std::max(0, Level) * TGrTreeColumn::kIndent;
    const ImageList* images = column->Images();
    // Order matters: lines first, then image, button and text over them.
    if (column->ShowLines()) DrawTreeLines();
    if (images && ImageIndex >= 0)
        images->Draw(*canvas, cell.left + indent + 16,
                     cell.top + cell.height() / 2 - images->height / 2, ImageIndex);
    if (ChildCount > 0 && column->ShowButtons()) {
        const int left = cell.left + indent + 2;
        // A 9x9 box, its top 5 above the cell's middle, starting 2 into the row's indent.
        const int top = cell.top + cell.height() / 2 - 5;
        const Rect button{left, top, left + 9, top + 9};
        const bool lit = IsSelectedCell && column->HighlightButton();
        canvas->brush.color = lit ? clHighlightText : clGrayText;
        canvas->pen.color = lit ? clHighlightText : clBlack;
        canvas->FrameRect(button);
        canvas->MoveTo(button.left + 2, button.top + 4);
        canvas->LineTo(button.right - 2, button.top + 4);
        // The horizontal stroke always shows; the vertical one is added only when collapsed,
        // turning the minus into a plus.
        if (!Expanded) {
            canvas->MoveTo(button.left + 4, button.top + 2);
            canvas->LineTo(button.left + 4, button.bottom - 2);
        }
    }
    Rect content;
    GetContentRect(content);
    DrawCellText(AsString, content);
}

void TTreeColumnDisplay::DrawTreeLines() {
    Canvas& c = *canvas;
    const Rect& cell = ClientRect;
    const int level = std::max(0, Level);
    // The middle is rounded from the exact half height so odd heights land on one row.
    const int mid = static_cast<int>(std::nearbyint(cell.top + cell.height() / 2.0));
    const bool children = ChildCount > 0;
    // The x of level i's vertical line, 6 into its indent column, near the button's centre.
    auto x_of = [&](int i) { return cell.left + i * TGrTreeColumn::kIndent + 6; };
    auto vline = [&](int x, int from, int to) {
        c.MoveTo(x, from);
        c.LineTo(x, to);
    };
    c.pen.color = clGrayText;
    c.pen.mode = pmCopy;
    // A last child gets only the stretch from its top down to its connector, stopping 4 short of
    // the middle when it has a button.
    if (IsLastChild && !IsFirstShownRow) vline(x_of(level), cell.top, children ? mid - 4 : mid);
    // One step up the ancestors a level: a line at each level whose row goes on below.
    int index = Row;
    for (int i = level; i >= 0; --i) {
        int next_sibling = -1;
        if (tree_links && index >= 0) tree_links(index, next_sibling);
        // A level whose next sibling comes back negative draws nothing; without tree_links no
        // level draws.
        if (next_sibling < 0) continue;
        // At the row's own level with a button, the line breaks at 4 above and 4 below the middle;
        // a last child draws nothing below.
        if (i == level && children) {
            if (!IsFirstShownRow) vline(x_of(i), cell.top, mid - 4);
            if (!IsLastChild) vline(x_of(i), mid + 4, cell.bottom);
        } else if (IsFirstShownRow) {
            // On the first shown row the line runs from the middle down to the bottom of the clip
            // area.
            vline(x_of(i), mid, c.ClipRect().bottom);
        } else {
            vline(x_of(i), cell.top, cell.bottom);
        }
    }
    // The connector starts at the button's right edge when there is a button, otherwise at the
    // vertical line, and ends 9 right of the line.
    c.MoveTo(x_of(level) + (children ? 4 : 0), mid - 1);
    c.LineTo(x_of(level) + 9, mid - 1);
}

void TTreeColumnPlay::KeyPress(char32_t& key) {
    const auto* column = dynamic_cast<const TGrTreeColumn*>(&Column());
    if (!column || column->ExpandLock) return;
    // Either key toggles; neither forces a state, and the key is left unchanged.
    if (key == U'+' || key == U'-') DoToggle();
}

void TTreeColumnPlay::MouseUp(MouseButton, ShiftState, int x, int y) {
    const auto* column = dynamic_cast<const TGrTreeColumn*>(&Column());
    if (!column || column->ExpandLock) return;
    // The hit box is in cell coordinates and also shifted by the column's padding; a release of
    // any mouse button inside it toggles.
    const int left = std::max(0, Level) * TGrTreeColumn::kIndent + column->Padding() + 2;
    const int top = CellHeight / 2 - 5;
    if (x >= left && x < left + 9 && y >= top && y < top + 9) DoToggle();
}

}  // namespace kv
