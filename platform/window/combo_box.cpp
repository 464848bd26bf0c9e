/*
 * Implements a drop-down list. The field is painted in place, and the list is a temporary
 * stay-on-top form holding a ListBox. Item texts and image indexes live in two parallel vectors
 * that stay the same length, and item_index_ is either -1 or a valid index. ChooseByUser is the
 * one path that fires on_change and on_select; SetItemIndex changes the choice silently. Mouse,
 * arrow keys and typing all end in DropDown or ChooseByUser. DropDown runs the list modally and
 * applies the choice only after it closes. PlaceDropDown is static and decides the list's screen
 * rectangle from plain rectangles.
 */
#include "platform/window/combo_box.h"

#include <algorithm>

#include "platform/base/utf8.h"
#include "platform/gfx/canvas.h"
#include "platform/window/classic_look.h"
#include "platform/window/image_list.h"
#include "platform/window/list_box.h"
#include "platform/window/screen.h"

namespace kv {

ComboBox::ComboBox() {
    windowed_ = true;
    tab_stop = true;
    double_clicks_ = false;
    SetColor(clWindow);
    // Default size is 145 by 21 pixels.
    SetBounds(0, 0, 145, 21);
}

void ComboBox::SetItems(std::vector<std::string> items, std::vector<int> images) {
    items_ = std::move(items);
    item_images_ = std::move(images);
    // The images are padded with -1 or cut to the item count, so 3 items with images {4} become
    // {4, -1, -1}. Replacing the items also clears the choice.
    item_images_.resize(items_.size(), -1);
    item_index_ = -1;
    Invalidate();
}

int ComboBox::AddItem(const std::string& item, int image) {
    items_.push_back(item);
    item_images_.push_back(image);
    // Returns the new item's index.
    return Count() - 1;
}

void ComboBox::Clear() { SetItems({}); }

int ComboBox::ItemImage(int index) const {
    return index >= 0 && index < Count() ? item_images_[index] : -1;
}

void ComboBox::SetItemImage(int index, int image) {
    if (index < 0 || index >= Count() || item_images_[index] == image) return;
    item_images_[index] = image;
    Invalidate();
}

void ComboBox::SetItemIndex(int index) {
    // Any index outside the items, Count() included, leaves nothing chosen. The caption is kept
    // equal to the chosen item's text.
    item_index_ = index >= 0 && index < Count() ? index : -1;
    SetCaption(Text());
    Invalidate();
}

std::string ComboBox::Text() const { return item_index_ >= 0 ? items_[item_index_] : std::string(); }

void ComboBox::ChooseByUser(int index) {
    // Out-of-range choices, and choosing the item already chosen, fire nothing.
    if (index < 0 || index >= Count() || index == item_index_) return;
    SetItemIndex(index);
    if (on_change) on_change();
    if (on_select) on_select();
}

void ComboBox::DroppingDown() {
    if (on_drop_down) on_drop_down();
}

void ComboBox::ClosedUp() {
    if (on_close_up) on_close_up();
}

void ComboBox::DropDown() {
    // list_ is non-null while a list is open, so a second call during the modal loop returns at
    // once. An empty combo never opens.
    if (list_ || Count() == 0) return;
    DroppingDown();
    Screen& screen = Screen::Get();
    Form& window = screen.Create<Form>(Name() + "_dropdown");
    window.SetBorderStyle(bsNone);
    window.form_style = fsStayOnTop;
    window.close_on_outside_click = true;
    ListBox& list = window.Add<ListBox>(Name() + "_list");
    // The list shows in the field's colours.
    list.SetFont(font());
    list.SetColor(Color());
    list.images = images;
    list.SetItems(items_, item_images_);
    // The rows as the list draws them, whatever its font and pictures make them.
    const Rect place = DropDownBounds(list.ItemHeight(), list.HeightForRows(0));
    window.SetBounds(place.left, place.top, place.width(), place.height());
    list.SetBounds(0, 0, place.width(), place.height());
    list.SetItemIndex(item_index_);
    // A choice below the first page opens at the top of the page, with what follows it in sight.
    if (item_index_ >= list.VisibleRows()) list.SetTopIndex(item_index_);
    // The handlers capture locals by reference, so they are only valid while ShowModal below runs.
    // A press in the list that hits no row chooses nothing.
    int chosen = -1;
    list.on_mouse_up = [&](MouseButton button, ShiftState, int x, int y) {
        const int i = list.ItemAtPos({x, y});
        if (button == mbLeft && i >= 0) {
            chosen = i;
            window.SetModalResult(mrOk);
        }
    };
    list.on_key_down = [&](int& key, ShiftState) {
        if (key == VK_RETURN) {
            // Enter takes the list's highlighted row, which may be -1. ChooseByUser ignores that.
            chosen = list.ItemIndex();
            window.SetModalResult(mrOk);
        }
        if (key == VK_ESCAPE) window.SetModalResult(mrCancel);
    };
    // Setting list_ before the modal loop makes Paint draw the button pressed and drop the focus
    // highlight, and makes DroppedDown true, for as long as the list is open.
    list_ = &list;
    Invalidate();
    window.ShowModal();
    list_ = nullptr;
    window.Release();
    Invalidate();
    // on_close_up fires before the choice is applied, so it still sees the old ItemIndex.
    ClosedUp();
    if (chosen >= 0) ChooseByUser(chosen);
    SetFocus();
}

Rect ComboBox::PlaceDropDown(const Rect& field, int width, int rows, int row_height, int edges,
                             const Rect& window, const Rect& screen) {
    // Rows and row height are forced to at least 1, which also keeps the division below from being
    // by zero.
    row_height = std::max(1, row_height);
    rows = std::max(1, rows);
    const int height = rows * row_height + edges;
    // The list is first pulled left so that its right edge stays on the screen, then kept off the
    // left edge. With a screen from 0 to 1024, a field at 1000 and a width of 145, left is 879.
    const int left = std::max(screen.left, std::min(field.left, screen.right - width));
    const Rect below{left, field.bottom, left + width, field.bottom + height};
    const Rect above{left, field.top - height, left + width, field.top};
    const Rect room = window.intersect(screen);
    // Order of preference: below inside the window, above inside the window, below on the screen,
    // above on the screen.
    for (const Rect& within : {room, screen})
        for (const Rect& place : {below, above})
            if (within.encloses(place)) return place;
    // Neither side holds every row: the roomier one, cut to the whole rows it holds.
    const int under = screen.bottom - field.bottom, over = field.top - screen.top;
    // Example: 8 rows of 16 plus 4 of frame is 132 high. With 100 pixels under and 60 over, fit is
    // (100-4)/16 = 6, so the list is 100 high, below. At least one row is kept even when it
    // overflows.
    const int fit = std::max(1, (std::max(under, over) - edges) / row_height);
    const int cut = std::min(rows, fit) * row_height + edges;
    // On a tie it goes below.
    if (under >= over) return {left, field.bottom, left + width, field.bottom + cut};
    return {left, field.top - cut, left + width, field.top};
}

Rect ComboBox::DropDownBounds(int row_height, int edges) {
    const Point at = ClientToScreen({0, 0});
    const Rect field{at.x, at.y, at.x + Width(), at.y + Height()};
    // Without a form the window is the field itself, which cannot hold a list below or above it.
    // The placement then falls to the screen tests.
    Rect window = field;
    if (const Form* form = ParentForm()) {
        const Point corner = form->ClientToScreen({0, 0});
        window = {corner.x, corner.y, corner.x + form->ClientWidth(),
                  corner.y + form->ClientHeight()};
    }
    // Shows 1 to drop_down_count rows: 3 items give 3 rows, 20 items give 8, and a drop_down_count
    // of 0 or less still gives 1.
    const int rows = std::clamp(Count(), 1, std::max(1, drop_down_count));
    return PlaceDropDown(field, std::max(Width(), drop_width), rows, row_height, edges, window,
                         Screen::Get().WorkArea());
}

// The four arrow keys, whose virtual-key codes run consecutively from left to down.
bool ComboBox::WantsKey(int key) const { return key >= VK_LEFT && key <= VK_DOWN; }

void ComboBox::MouseDown(MouseButton button, ShiftState shift, int x, int y) {
    Control::MouseDown(button, shift, x, y);
    // A left press opens the list straight away, after the inherited handler has run.
    if (button == mbLeft) DropDown();
}

void ComboBox::KeyDown(int& key, ShiftState shift) {
    Control::KeyDown(key, shift);
    if ((key == VK_F4 && !(shift & ssAlt)) ||
        ((key == VK_DOWN || key == VK_UP) && (shift & ssAlt))) {
        DropDown();
        return;
    }
    // With nothing chosen, Up gives max(0, -2) = 0 and Down gives 0, so both pick the first item.
    // Up on the first item and Down on the last are dropped by ChooseByUser. End on an empty list
    // passes -1, which is ignored.
    if (key == VK_UP || key == VK_LEFT) ChooseByUser(std::max(0, item_index_ - 1));
    if (key == VK_DOWN || key == VK_RIGHT) ChooseByUser(item_index_ + 1);
    if (key == VK_HOME) ChooseByUser(0);
    if (key == VK_END) ChooseByUser(Count() - 1);
}

int ComboBox::AutoCompleteIndex(char32_t ch) {
    // Without a current screen the time stays 0 and the prefix never expires by time. A pause of
    // more than 750 ms starts a new prefix.
    const int64_t now = Screen::Current() ? Screen::Current()->Now() : 0;
    if (now - typed_at_ > kAutoCompleteDelayMs) typed_.clear();
    typed_at_ = now;
    typed_ += LowerChar(ch);
    auto starts_with = [&](int i) {
        const std::u32string text = ToUtf32(items_[i]);
        if (text.size() < typed_.size()) return false;
        for (size_t k = 0; k < typed_.size(); ++k)
            if (LowerChar(text[k]) != typed_[k]) return false;
        return true;
    };
    // The same letter again steps on to the next item with it, as a list does.
    if (typed_.size() > 1 &&
        std::all_of(typed_.begin(), typed_.end(), [&](char32_t c) { return c == typed_[0]; })) {
        return ListBox::NextStartingWith(items_, item_index_, ch);
    }
    // A first letter that the chosen item already starts with moves on from it rather than staying
    // put.
    if (typed_.size() == 1 && item_index_ >= 0 && starts_with(item_index_))
        return ListBox::NextStartingWith(items_, item_index_, ch);
    for (int i = 0; i < Count(); ++i)
        if (starts_with(i)) return i;
    // Nothing starts with the whole prefix: the typed letter begins a new one.
    typed_.assign(1, LowerChar(ch));
    return ListBox::NextStartingWith(items_, item_index_, ch);
}

void ComboBox::KeyPress(char32_t& key) {
    Control::KeyPress(key);
    // Characters below 32 are left to other handling. These are control characters such as Enter,
    // Escape, Tab and Backspace.
    if (key < 32) return;
    ChooseByUser(auto_complete ? AutoCompleteIndex(key)
                               : ListBox::NextStartingWith(items_, item_index_, key));
}

void ComboBox::DrawItem(Canvas& canvas, const Rect& r, int index, const Font& font) const {
    // The text starts 2 pixels in, or 4 pixels past a vertically centred image. An index outside
    // the items draws an empty text. DT_NOPREFIX shows an ampersand as it is.
    int x = r.left + 2;
    if (images) {
        images->Draw(canvas, x, r.top + (r.height() - images->height) / 2, ItemImage(index));
        x += images->width + 4;
    }
    canvas.font = font;
    canvas.bk_mode = BkMode::Transparent;
    Rect text{x, r.top, r.right, r.bottom};
    const std::string shown = index >= 0 && index < Count() ? items_[index] : std::string();
    canvas.DrawText(shown, text, DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX | DT_END_ELLIPSIS);
}

void ComboBox::Paint(Canvas& canvas) {
    Rect r{0, 0, Width(), Height()};
    // The well takes 2 pixels off each side of r. Its fill is the control's colour, or the button
    // face when disabled.
    DrawSunkenWell(canvas, r, EnabledInTree() ? Color() : clBtnFace);
    Rect button{r.right - kScrollBarWidth, r.top, r.right, r.bottom};
    canvas.brush = Brush{clBtnFace};
    canvas.FillRect(button);
    Rect edge = button;
    // The button stays pressed while the list is open.
    DrawButtonEdge(canvas, edge, list_ != nullptr);
    DrawArrow(canvas, button, Arrow::Down, EnabledInTree() ? clBtnText : clGrayText);
    // The text area keeps a pixel clear of the well's edge and of the button.
    Rect field{r.left + 1, r.top + 1, button.left - 1, r.bottom - 1};
    Font f = font();
    if (Focused() && !list_) {
        canvas.brush = Brush{clHighlight};
        canvas.FillRect(field);
        f.color = clHighlightText;
    }
    // The grey text of a disabled combo replaces any highlight text colour.
    if (!EnabledInTree()) f.color = clGrayText;
    if (item_index_ >= 0) DrawItem(canvas, field, item_index_, f);
    if (Focused() && !list_) canvas.DrawFocusRect(field);
    // The inherited Paint runs last, so on_paint draws over the field.
    Control::Paint(canvas);
}

}  // namespace kv
