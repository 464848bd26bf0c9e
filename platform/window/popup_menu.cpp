/*
 * Builds popup menus and runs them modally. PopupMenu::Popup calls RunMenu, which creates a
 * MenuWindow on the current Screen, keeps it inside the screen, and runs ShowModal until a row or
 * key sets a modal result. Each visible MenuItem becomes a MenuRow child that paints itself. A
 * clicked row either opens a nested level through OpenSubMenu, which is another RunMenu inside the
 * running modal loop, or records its item as chosen. A choice made in a nested level is copied
 * into each enclosing window's chosen before it closes, so only the outermost Popup runs the
 * item's on_click.
 */
#include "platform/window/popup_menu.h"

#include <algorithm>

#include "platform/gfx/canvas.h"
#include "platform/gfx/drawn_text.h"
#include "platform/gfx/text_layout.h"
#include "platform/window/classic_look.h"
#include "platform/window/screen.h"

namespace kv {
namespace {

// Pixel heights that MenuWindow uses to stack its rows top to bottom.
constexpr int kRowHeight = 20;
constexpr int kSeparatorHeight = 8;
// Room left of the caption (check mark), right of the short cut, and between the two.
constexpr int kCaptionLeft = 22;
// kShortCutRight is both the right margin of the short-cut text in MenuRow::Paint and a term of
// the window width sum in the MenuWindow constructor, so the two must stay in step.
constexpr int kShortCutRight = 10;
constexpr int kShortCutGap = 24;

// Shows one MenuItem, held by reference into the menu tree, so the item must outlive the row. hot
// marks the highlighted row: mouse enter and leave set it, and so does MenuWindow::KeyDown.
class MenuRow : public Control {
public:
    explicit MenuRow(MenuItem& item) : item_(item) {}
    MenuItem& item() { return item_; }
    bool hot = false;
    // The rows the arrow keys may land on.
    bool Selectable() const { return !item_.IsSeparator() && item_.enabled; }
    // Sends the same Click event the screen sends after a mouse press and release, so a keyboard
    // choice ends in Click below.
    void Choose() {
        ControlEvent e{ControlEvent::Click};
        Dispatch(e);
    }

    void Paint(Canvas& canvas) override {
        const Rect r{0, 0, Width(), Height()};
        // An etched groove made of a shadow line over a highlight line at mid height. For example,
        // a separator of height 8 draws its lines at y 3 and y 4.
        if (item_.IsSeparator()) {
            canvas.pen = Pen{clBtnShadow};
            canvas.MoveTo(2, Height() / 2 - 1);
            canvas.LineTo(Width() - 2, Height() / 2 - 1);
            canvas.pen = Pen{clBtnHighlight};
            canvas.MoveTo(2, Height() / 2);
            canvas.LineTo(Width() - 2, Height() / 2);
            return;
        }
        Font f = font();
        // A hot row that is disabled keeps the menu colour, so it never looks choosable.
        if (hot && item_.enabled) {
            canvas.brush = Brush{clHighlight};
            canvas.FillRect(r);
            f.color = clHighlightText;
        }
        // A disabled item is greyed on purpose, as a disabled control's caption is: no ring.
        const TextRings rings(TextRings::On() && item_.enabled);
        if (!item_.enabled) f.color = clGrayText;
        // The mark is centred as 13 pixels high: in a 20-pixel row it starts at y 3, from (20 -
        // 13) / 2 in integer division.
        if (item_.checked) DrawCheckMark(canvas, 4, (Height() - 13) / 2, f.color);
        canvas.font = f;
        canvas.bk_mode = BkMode::Transparent;
        // The caption stops 16 pixels short of the right edge, leaving room for the submenu arrow.
        Rect text{kCaptionLeft, 0, Width() - 16, Height()};
        canvas.DrawText(item_.caption, text, DT_SINGLELINE | DT_VCENTER);
        // Only leaf items show a short cut, matching the width rule in the MenuWindow constructor.
        // DT_NOPREFIX keeps an '&' in the key text as written.
        if (item_.short_cut && item_.items.empty()) {
            Rect keys{kCaptionLeft, 0, Width() - kShortCutRight, Height()};
            canvas.DrawText(ShortCutToText(item_.short_cut), keys,
                            DT_SINGLELINE | DT_VCENTER | DT_RIGHT | DT_NOPREFIX);
        }
        if (!item_.items.empty())
            DrawArrow(canvas, {Width() - 14, 0, Width() - 4, Height()}, Arrow::Right, f.color);
    }

protected:
    // Repaints so the highlight follows the pointer.
    void MouseEnter() override {
        hot = true;
        Invalidate();
    }
    void MouseLeave() override {
        hot = false;
        Invalidate();
    }
    // Separators and disabled items ignore the click. An item with children opens its sub level,
    // and a leaf stores itself and ends the modal loop with mrOk. The static_cast relies on every
    // MenuRow sitting directly on a MenuWindow.
    void Click() override {
        if (item_.IsSeparator() || !item_.enabled) return;
        auto* window = static_cast<MenuWindow*>(ParentForm());
        if (!item_.items.empty()) {
            window->OpenSubMenu(item_, *this);
            return;
        }
        window->chosen = &item_;
        window->SetModalResult(mrOk);
    }

private:
    MenuItem& item_;
};

// Runs one menu level modally at a screen point, kept inside the screen.
MenuItem* RunMenu(MenuItem& menu, Point at) {
    Screen& screen = Screen::Get();
    Font font;
    MenuWindow& window = screen.Create<MenuWindow>(menu, font);
    // The window is clamped so it stays fully on screen. For example, on a screen 800 wide with a
    // window 150 wide, x 700 becomes 650. The max with 0 keeps the upper bound valid when the
    // window is wider than the screen, so it then sits at 0.
    const int x = std::clamp(at.x, 0, std::max(0, screen.Width() - window.Width()));
    const int y = std::clamp(at.y, 0, std::max(0, screen.Height() - window.Height()));
    window.SetBounds(x, y, window.Width(), window.Height());
    window.ShowModal();
    // chosen is read before Release, because the window cannot be used after it.
    MenuItem* chosen = window.chosen;
    window.Release();
    return chosen;
}

}  // namespace

// The new item is owned through a unique_ptr in items. The returned reference stays valid while
// the item stays in the list, because push_back moves the pointer and not the item.
MenuItem& MenuItem::Add(std::string item_name, std::string item_caption,
                        std::function<void()> click) {
    auto item = std::make_unique<MenuItem>();
    item->name = std::move(item_name);
    item->caption = std::move(item_caption);
    item->on_click = std::move(click);
    items.push_back(std::move(item));
    return *items.back();
}

MenuItem& MenuItem::AddSeparator() { return Add({}, "-"); }

// The search is depth-first: each item is tested before its children, and an earlier sibling's
// whole subtree is searched before a later sibling. Among duplicate names, the first found wins.
MenuItem* MenuItem::Find(std::string_view item_name) {
    for (auto& i : items) {
        if (i->name == item_name) return i.get();
        if (MenuItem* found = i->Find(item_name)) return found;
    }
    return nullptr;
}

// A zero short cut matches nothing. A disabled or hidden item is skipped along with its whole
// subtree, and only leaf items can match.
MenuItem* MenuItem::FindShortCut(ShortCut short_cut) {
    if (!short_cut) return nullptr;
    for (auto& i : items) {
        if (!i->enabled || !i->visible || i->IsSeparator()) continue;
        if (i->items.empty() && i->short_cut == short_cut) return i.get();
        if (MenuItem* found = i->FindShortCut(short_cut)) return found;
    }
    return nullptr;
}

// Returns true whenever a matching item is found, even one with no handler, so the key is
// consumed. The handler runs from a copy, so it keeps running if it reassigns on_click or removes
// the item.
bool PopupMenu::FireShortCut(int key, ShiftState shift) {
    MenuItem* item = items.FindShortCut(MakeShortCut(key, shift));
    if (!item) return false;
    if (item->on_click) {
        auto click = item->on_click;
        click();
    }
    return true;
}

// on_popup runs before the window is built, so it can still change the items shown. The chosen
// item's on_click runs only after every menu level has closed.
MenuItem* PopupMenu::Popup(int x, int y) {
    if (on_popup) on_popup();
    MenuItem* chosen = RunMenu(items, {x, y});
    if (chosen && chosen->on_click) {
        auto click = chosen->on_click;
        click();
    }
    return chosen;
}

// The width fits the widest caption plus the widest short cut. For example, captions 60 and keys
// 40 give 22 + 60 + 24 + 40 + 10 = 156, and with no keys 22 + 60 + 26 = 108. Either result is
// raised to at least 100. Rows start at (2, 2), and the extra 4 in width and 2 in height leave a
// 2-pixel border on every side.
MenuWindow::MenuWindow(MenuItem& menu, Font font) : Form("menu"), menu_(menu) {
    SetBorderStyle(bsNone);
    form_style = fsStayOnTop;
    close_on_outside_click = true;
    SetColor(clMenu);
    SetFont(font);
    // Captions and short cuts each line up in their own column.
    int captions = 0, keys = 0;
    for (auto& item : menu.items) {
        if (!item->visible) continue;
        captions = std::max(captions, MeasureTextWidth(font, item->caption));
        if (item->short_cut && item->items.empty())
            keys = std::max(keys, MeasureTextWidth(font, ShortCutToText(item->short_cut)));
    }
    int y = 2;
    const int width =
        std::max(100, kCaptionLeft + captions + (keys ? kShortCutGap + keys + kShortCutRight : 26));
    for (auto& item : menu.items) {
        if (!item->visible) continue;
        auto& row = Add<MenuRow>(item->name, *item);
        const int h = item->IsSeparator() ? kSeparatorHeight : kRowHeight;
        row.SetBounds(2, y, width, h);
        y += h;
    }
    SetBounds(0, 0, width + 4, y + 2);
    on_paint = [this](Canvas& canvas) {
        Rect r{0, 0, Width(), Height()};
        Frame3D(canvas, r, cl3DLight, cl3DDkShadow);
        Frame3D(canvas, r, clBtnHighlight, clBtnShadow);
    };
}

// Opens the sub level at the row's right edge, 2 pixels higher, so that its first row, at y 2
// inside it, lines up with this row. If the sub level is cancelled, RunMenu returns null and this
// level stays open.
void MenuWindow::OpenSubMenu(MenuItem& item, Control& row) {
    const Point at = row.ClientToScreen({row.Width(), -2});
    if (MenuItem* sub = RunMenu(item, at)) {
        chosen = sub;
        SetModalResult(mrOk);
    }
}

// Every child is treated as a MenuRow. hot ends as the index of the last hot row, or -1 when there
// is none.
void MenuWindow::KeyDown(int& key, ShiftState shift) {
    Form::KeyDown(key, shift);
    std::vector<MenuRow*> rows;
    for (auto& c : Children()) rows.push_back(static_cast<MenuRow*>(c.get()));
    const int n = static_cast<int>(rows.size());
    int hot = -1;
    for (int i = 0; i < n; ++i)
        if (rows[i]->hot) hot = i;
    switch (key) {
        case VK_ESCAPE:
        // Left closes only this level. The parent's OpenSubMenu then gets null and keeps its own
        // menu running.
        case VK_LEFT:
            SetModalResult(mrCancel);
            break;
        case VK_UP:
        case VK_DOWN: {
            // The next selectable row that way, wrapping round.
            for (int step = 1; step <= n; ++step) {
                // For example, with n = 4: Down with no hot row gives (-1 + 1 + 8) % 4 = 0, the
                // first row, and Up with no hot row starts from n and gives (4 - 1 + 8) % 4 = 3,
                // the last row. Adding 2n keeps the value non-negative. If no row is selectable,
                // nothing becomes hot after n steps.
                const int i = ((hot < 0 && key == VK_UP ? n : hot) + (key == VK_DOWN ? step : -step) +
                               2 * n) % n;
                if (!rows[i]->Selectable()) continue;
                for (MenuRow* r : rows) r->hot = false;
                rows[i]->hot = true;
                Invalidate();
                break;
            }
            break;
        }
        case VK_RETURN:
        case VK_RIGHT:
            // Right acts only on a row that opens a sub level, while Return chooses any hot row.
            if (hot >= 0 && (key == VK_RETURN || !rows[hot]->item().items.empty())) rows[hot]->Choose();
            break;
        default:
            break;
    }
}

}  // namespace kv
