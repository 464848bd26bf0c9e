/*
 * A one-line text box that keeps its text only as the control's UTF-8 Caption and does every edit
 * on a UTF-32 copy, so that positions and lengths count characters, not bytes. Keys and the mouse
 * end in MoveCaret, which moves the selection, or in ReplaceSelection, which cuts the insert to
 * the length limit and passes the new text to SetChars to store it. The selection is sel_start_
 * and sel_length_ plus anchor_, its fixed end, and Caret is whichever end moves. Painting and
 * hit-testing share TextX, which measures prefixes in the current font and subtracts scroll_.
 */
#include "platform/window/edit.h"

#include <algorithm>

#include "platform/gfx/canvas.h"
#include "platform/gfx/text_layout.h"
#include "platform/window/classic_look.h"
#include "platform/window/screen.h"
#include "platform/base/utf8.h"

namespace kv {
namespace {
constexpr int kMargin = 3;  // sunken edge plus a pixel
}

Edit::Edit() {
    windowed_ = true;
    tab_stop = true;
    cursor = crIBeam;
    SetColor(clWindow);
    SetBounds(0, 0, 121, 21);
}

std::u32string Edit::Chars() const { return ToUtf32(Caption()); }

std::u32string Edit::Shown() const {
    std::u32string s = Chars();
    if (password_char) std::fill(s.begin(), s.end(), password_char);
    return s;
}

// With max_length 10 the box holds at most 10 characters, or 20 when length_of is set, whatever
// length_of counts.
std::size_t Edit::MostChars() const {
    // A box that counts otherwise still holds no more than twice its length in characters: room
    // for blanks before a name and marks on its letters, and a paste of a page stops soon.
    return static_cast<std::size_t>(max_length) * (length_of ? 2 : 1);
}

// Both limits apply together: the character cap from MostChars and, when set, length_of's count of
// the UTF-8 text.
bool Edit::Fits(const std::u32string& text) const {
    if (max_length <= 0) return true;
    return text.size() <= MostChars() &&
           (!length_of || length_of(ToUtf8(text)) <= static_cast<std::size_t>(max_length));
}

// The cheap resize to MostChars comes first, so that the pop_back loop only trims what length_of
// still counts too long.
void Edit::SetChars(const std::u32string& text) {
    std::u32string t = text;
    if (max_length > 0) t.resize(std::min(t.size(), MostChars()));
    while (!Fits(t)) t.pop_back();
    const std::string utf8 = ToUtf8(t);
    // An unchanged text returns here, before the selection is clamped and before on_change fires.
    if (utf8 == Caption()) return;
    SetCaption(utf8);
    const int n = static_cast<int>(t.size());
    // sel_start_ is clamped first so that n - sel_start_ cannot go negative; with 5 characters, a
    // start of 7 becomes 5 and the length becomes 0.
    sel_start_ = std::min(sel_start_, n);
    sel_length_ = std::min(sel_length_, n - sel_start_);
    if (on_change) on_change();
}

void Edit::SetText(const std::string& text) {
    // The selection and scroll are reset first, so a new text never keeps a selection past its
    // end.
    sel_start_ = sel_length_ = anchor_ = 0;
    scroll_ = 0;
    SetChars(ToUtf32(text));
}

void Edit::SetSelStart(int pos) {
    // Placing the caret collapses the selection and moves the anchor with it.
    sel_start_ = std::clamp(pos, 0, static_cast<int>(Chars().size()));
    sel_length_ = 0;
    anchor_ = sel_start_;
    Invalidate();
}

void Edit::SetSelLength(int length) {
    const int n = static_cast<int>(Chars().size());
    sel_length_ = std::clamp(length, 0, n - sel_start_);
    Invalidate();
}

std::string Edit::SelText() const { return ToUtf8(Chars().substr(sel_start_, sel_length_)); }

void Edit::SelectAll() {
    anchor_ = sel_start_ = 0;
    sel_length_ = static_cast<int>(Chars().size());
    Invalidate();
}

// With max_length 5, text "abc" and the caret at 3, typing "xyz" inserts x (4) and y (5) but stops
// at z (6), so only "xy" goes in.
void Edit::ReplaceSelection(const std::u32string& typed) {
    std::u32string text = Chars();
    text.erase(sel_start_, sel_length_);
    // What was typed or pasted is cut where the text would outgrow the box. A character never
    // shortens what the text counts, so the first that does not fit ends it.
    std::size_t fit = max_length > 0 ? 0 : typed.size();
    for (std::u32string t = text; fit < typed.size(); ++fit) {
        t.insert(t.begin() + sel_start_ + static_cast<std::ptrdiff_t>(fit), typed[fit]);
        if (!Fits(t)) break;
    }
    const std::u32string insert = typed.substr(0, fit);
    text.insert(sel_start_, insert);
    // The caret is worked out before SetChars, and on_change, fired inside it, still sees the old
    // selection start; the caret is placed after.
    const int caret = sel_start_ + static_cast<int>(insert.size());
    sel_length_ = 0;
    SetChars(text);
    sel_start_ = anchor_ = caret;
    ScrollToCaret();
    Invalidate();
}

void Edit::MoveCaret(int pos, bool extend) {
    pos = std::clamp(pos, 0, static_cast<int>(Chars().size()));
    if (!extend) anchor_ = pos;
    // The selection spans the anchor and pos in either order: anchor 2 and pos 5 give start 2,
    // length 3; pos 0 gives start 0, length 2.
    sel_start_ = std::min(anchor_, pos);
    sel_length_ = std::abs(pos - anchor_);
    ScrollToCaret();
    Invalidate();
}

// When the selection grew rightwards from the anchor, the caret is its right end; otherwise its
// left end.
int Edit::Caret() const { return sel_start_ == anchor_ ? sel_start_ + sel_length_ : sel_start_; }

void Edit::ScrollToCaret() {
    // Keep the caret in view by scrolling the text sideways.
    int left_margin = 0, right_margin = 0;
    TextMargins(left_margin, right_margin);
    const int left = Inset() + left_margin;
    const int right = Width() - Inset() - right_margin;
    const int x = TextX(Caret());
    // Scrolls right by exactly how far the caret overshoots the right edge, and left by its
    // shortfall, never below 0.
    if (x > right) scroll_ += x - right;
    if (x < left) scroll_ = std::max(0, scroll_ - (left - x));
}

void Edit::Delete(bool forward) {
    if (read_only) return;
    // With no selection, the character before or after the caret becomes the selection, so the
    // deletion goes through ReplaceSelection and on_change like typing.
    if (sel_length_ == 0) {
        const int n = static_cast<int>(Chars().size());
        if (forward && sel_start_ >= n) return;
        if (!forward && sel_start_ == 0) return;
        if (!forward) --sel_start_;
        sel_length_ = 1;
    }
    ReplaceSelection({});
}

// Claims the key codes from VK_LEFT through VK_DOWN.
bool Edit::WantsKey(int key) const { return key >= VK_LEFT && key <= VK_DOWN; }

void Edit::KeyDown(int& key, ShiftState shift) {
    Control::KeyDown(key, shift);
    const bool extend = shift & ssShift;
    const int caret = Caret();
    const int n = static_cast<int>(Chars().size());
    switch (key) {
        case VK_LEFT:
            // Without Shift, Left and Right collapse a selection to its near edge rather than
            // moving one character past it.
            MoveCaret(!extend && sel_length_ ? sel_start_ : caret - 1, extend);
            break;
        case VK_RIGHT:
            MoveCaret(!extend && sel_length_ ? sel_start_ + sel_length_ : caret + 1, extend);
            break;
        case VK_HOME: MoveCaret(0, extend); break;
        case VK_END: MoveCaret(n, extend); break;
        case VK_DELETE: Delete(true); break;
        default:
            if (!(shift & ssCtrl)) break;
            if (key == 'A') SelectAll();
            // Copy and cut are refused while password_char hides the text.
            if ((key == 'C' || key == 'X') && sel_length_ && !password_char)
                if (Screen* s = Screen::Current()) s->SetClipboardText(SelText());
            if (key == 'X' && sel_length_ && !read_only && !password_char) ReplaceSelection({});
            if (key == 'V' && !read_only)
                if (Screen* s = Screen::Current()) {
                    std::u32string paste = ToUtf32(s->ClipboardText());
                    // Characters below 32 and 127 are dropped from a paste, so line breaks and
                    // tabs cannot enter the single line.
                    std::erase_if(paste, [](char32_t c) { return c < 32 || c == 127; });
                    ReplaceSelection(paste);
                }
            break;
    }
}

void Edit::KeyPress(char32_t& key) {
    Control::KeyPress(key);
    // A key the base handler zeroed has been consumed.
    if (key == 0) return;
    // Character 8 is Backspace.
    if (key == 8) {
        Delete(false);
        return;
    }
    if (key < 32 || key == 127 || read_only) return;
    ReplaceSelection(std::u32string(1, key));
}

int Edit::Inset() const { return border ? kMargin : 1; }

int Edit::TextLeft() const {
    int left_margin = 0, right_margin = 0;
    TextMargins(left_margin, right_margin);
    const int left = Inset() + left_margin;
    const Alignment alignment = TextAlignment();
    if (alignment == taLeftJustify) return left;
    // A text that does not fit starts at the left, so that typing scrolls it as usual.
    const int room = Width() - Inset() - right_margin - left;
    // With 100 pixels of room and a 60-pixel text, free is 40: right alignment starts at left+40,
    // centring at left+20.
    const int free = room - MeasureTextWidth(font(), ToUtf8(Shown()));
    if (free <= 0) return left;
    return left + (alignment == taRightJustify ? free : free / 2);
}

int Edit::TextX(int pos) const {
    const std::string prefix = ToUtf8(Shown().substr(0, pos));
    // Measures the shown text, so with a password character the boundaries follow the mask
    // characters.
    return TextLeft() + MeasureTextWidth(font(), prefix) - scroll_;
}

int Edit::CaretAt(int x) const {
    const int n = static_cast<int>(Chars().size());
    // Returns the first boundary whose gap midpoint lies right of x, which rounds a click to the
    // nearer edge of a character.
    for (int i = 0; i < n; ++i) {
        const int mid = (TextX(i) + TextX(i + 1)) / 2;
        if (x < mid) return i;
    }
    return n;
}

void Edit::MouseDown(MouseButton button, ShiftState shift, int x, int y) {
    Control::MouseDown(button, shift, x, y);
    // The second press of a double click is skipped, so it does not undo DblClick's SelectAll.
    if (button == mbLeft && !(shift & ssDouble)) MoveCaret(CaretAt(x), shift & ssShift);
}

void Edit::MouseMove(ShiftState shift, int x, int y) {
    Control::MouseMove(shift, x, y);
    if (shift & ssLeft) MoveCaret(CaretAt(x), true);
}

void Edit::DblClick() {
    Control::DblClick();
    SelectAll();
}

void Edit::DoEnter() {
    if (auto_select) SelectAll();
    Control::DoEnter();
}

void Edit::Paint(Canvas& canvas) {
    Rect r{0, 0, Width(), Height()};
    if (border) {
        DrawSunkenWell(canvas, r, EnabledInTree() ? Color() : clBtnFace);
    } else {
        canvas.brush = Brush{EnabledInTree() ? Color() : clBtnFace};
        canvas.FillRect(r);
    }
    // The clip to the control stays for Control::Paint; only the margin clip below is undone by
    // Restore.
    canvas.IntersectClipRect(r);
    // The text keeps out of the margins; what lies in them (buttons) is drawn by others.
    int left_margin = 0, right_margin = 0;
    TextMargins(left_margin, right_margin);
    canvas.Save();
    canvas.IntersectClipRect({r.left + left_margin, r.top, r.right - right_margin, r.bottom});

    const int caret = Caret();
    const std::u32string shown = Shown();
    Font f = font();
    if (!EnabledInTree()) f.color = clGrayText;
    canvas.font = f;
    canvas.bk_mode = BkMode::Transparent;
    const int line = MeasureFontMetrics(f).height();
    // Centres one line of the font vertically.
    const int top = (Height() - line) / 2;
    canvas.TextOut(TextX(0), top, ToUtf8(shown));
    // The selection is drawn over the full text in highlight colours, only while focused, so an
    // unfocused box shows no selection.
    if (sel_length_ > 0 && Focused()) {
        const Rect sel{TextX(sel_start_), top, TextX(sel_start_ + sel_length_), top + line};
        canvas.brush = Brush{clHighlight};
        canvas.FillRect(sel);
        f.color = clHighlightText;
        canvas.font = f;
        canvas.TextOut(sel.left, top, ToUtf8(shown.substr(sel_start_, sel_length_)));
    }
    if (Focused()) {
        canvas.pen = Pen{clWindowText};
        canvas.MoveTo(TextX(caret), top);
        canvas.LineTo(TextX(caret), top + line);
    }
    canvas.Restore();
    Control::Paint(canvas);
}

}  // namespace kv
