// In-place editing and the input line of the grid core: which editor a column's cells get,
// how it is filled, placed over the cell, driven by the keys and the mouse, and how its text
// comes back into the cell.
#include <algorithm>
#include <memory>

#include "platform/base/files.h"
#include "platform/window/screen.h"
#include "ui/grid/column_classes.h"
#include "ui/grid/editors/number_edit.h"
#include "ui/grid/editors/popup_edit.h"
#include "ui/grid/grid_control.h"
#include "ui/grid/grid_locale.h"

namespace kv {

namespace {

// Flags of GetColumnStyle that editing reads.
constexpr int kStyleHasEditor = 2;
// When a column's style has this flag, PlaceEditor repaints the whole grid after moving the
// editor, not just the editor.
constexpr int kStyleRedrawEditor = 16;
// With this flag, EditorKeyDown lets a cell editor keep Enter for itself instead of applying the
// text and closing.
constexpr int kStyleEditorKeepsEnter = 64;

bool HasEditorClass(const TGrCustomColumn& column) {
    return (column.GetColumnStyle() & kStyleHasEditor) != 0;
}

// A cell can be edited only when the column is enabled, has coEditing, and has either an editor
// class (style flag) or an editor supplied in InplaceEdit; CanEditInput is the same test with
// coCanInput for the input line.
bool CanEditCells(const TGrCustomColumn& column) {
    return column.Enabled && column.Options().Has(coEditing) &&
           (HasEditorClass(column) || column.InplaceEdit);
}

bool CanEditInput(const TGrCustomColumn& column) {
    return column.Enabled && column.Options().Has(coCanInput) &&
           (HasEditorClass(column) || column.InplaceEdit);
}

// The editor of a column's class; the plain number column has none of its own. A strings
// column, made directly rather than as the combo box column's base, gets the list of its items
// as well: its settings are the list's.
std::unique_ptr<TGrCustomEdit> CreateBuiltInEditor(const TGrCustomColumn& column) {
    // The checks run in order and the first matching class wins, so a TGrNumberColumn gets a spin
    // edit before the TGrCustomNumberColumn test can return nullptr.
    if (dynamic_cast<const TGrStringsColumn*>(&column)) return std::make_unique<TGrComboBox>();
    if (dynamic_cast<const TGrDateColumn*>(&column)) return std::make_unique<TGrDatePicker>();
    if (dynamic_cast<const TGrNumberColumn*>(&column)) return std::make_unique<TGrSpinEdit>();
    if (dynamic_cast<const TGrCustomNumberColumn*>(&column)) return nullptr;
    // Any other column whose style carries kStyleHasEditor gets a plain TGrEdit; without the flag
    // there is no built-in editor and ColumnEditor returns nullptr.
    if (HasEditorClass(column)) return std::make_unique<TGrEdit>();
    return nullptr;
}

// The column's settings go into its own editor before it opens.
void PrepareColumnEditor(TGrCustomColumn& column, TGrCustomEdit& edit) {
    // HoldText stays true only while the settings go in; AttachEditor sets it back to false right
    // after this call.
    edit.HoldText = true;
    edit.alignment = column.GetAlignment();
    edit.border = false;
    edit.EditMargins.Left = 1;
    if (auto* number = dynamic_cast<TGrNumberColumn*>(&column)) {
        // Only own editors are prepared, and CreateBuiltInEditor always makes a TGrSpinEdit for a
        // TGrNumberColumn, so this reference cast matches; a mismatch would throw std::bad_cast.
        auto& spin = dynamic_cast<TGrSpinEdit&>(edit);
        spin.Options = number->EditOptions;
        spin.Max = number->Max;
        spin.Min = number->Min;
        spin.Increment = number->Increment;
        spin.SetShowButton(number->ShowButton);
        spin.SetButtonCaption(number->ButtonCaption);
        spin.SetSpinButtons(number->SpinButtons);
        // The editor lives no longer than its column (a deleted column's editor is freed).
        spin.OnButtonClick = [number] {
            if (number->OnButtonClick) number->OnButtonClick(*number);
        };
        // Returning here leaves InplaceMode unset for the spin edit and skips the text, pop-up,
        // date and list settings below.
        return;
    }
    // The text-like columns leave the arrows and the wheel to the grid.
    edit.InplaceMode = true;
    if (auto* text = dynamic_cast<const TGrTextColumn*>(&column)) {
        edit.max_length = text->MaxLength();
        // The column's password character is narrowed to a byte before it goes to the editor.
        edit.password_char = static_cast<unsigned char>(text->PasswordChar());
    }
    if (auto* popup_column = dynamic_cast<TGrPopupColumn*>(&column)) {
        if (auto* popup = dynamic_cast<TGrPopupEdit*>(&edit)) {
            // The pop-up's events are forwarded to the column's handlers, and only when those are
            // set.
            popup->OnCloseUp = [popup_column] {
                if (popup_column->OnCloseUp) popup_column->OnCloseUp(*popup_column);
            };
            popup->OnSelect = [popup_column] {
                if (popup_column->OnSelect) popup_column->OnSelect(*popup_column);
            };
        }
    }
    // Each pointer is null unless the editor is of that class, so a settings branch runs only when
    // both the column and its editor match.
    auto* picker = dynamic_cast<TGrDatePicker*>(&edit);
    auto* list = dynamic_cast<TGrComboBox*>(&edit);
    if (auto* date = dynamic_cast<const TGrDateColumn*>(&column); date && picker) {
        picker->ShowNoneButton = date->ShowNoneButton;
        picker->StartDay = date->StartDay;
        picker->NoneCaption = date->NoneCaption;
        picker->TodayCaption = date->TodayCaption;
    } else if (auto* strings = dynamic_cast<const TGrStringsColumn*>(&column); strings && list) {
        TGrComboBox& combo = *list;
        combo.AutoDropDown = strings->AutoDropDown;
        combo.DropDownCount = strings->DropDownCount;
        combo.Images = strings->Images;
        combo.Items = strings->Items;
        combo.ListWidth = strings->ListWidth;
        combo.PreviewBorder = false;
        // Item images are previewed in the box only when the column shows more than text and has
        // an image list.
        combo.ShowPreview = strings->DisplayMode() != dmTextOnly && strings->Images;
        if (auto* combo_column = dynamic_cast<const TGrComboBoxColumn*>(&column)) {
            // Only cbsDropDownList maps to a fixed list; every other column style gives an
            // editable drop-down.
            combo.SetStyle(combo_column->Style == cbsDropDownList ? dsDropDownList : dsDropDown);
            combo.AutoComplete = combo_column->AutoComplete;
            combo.DisplayMode = combo_column->DataMode;
        }
    }
}

// After the cell's text went in: the number's decimals, the combo's item.
void EditorTextSet(const TGrCustomColumn& column, TGrCustomEdit& edit) {
    if (auto* number = dynamic_cast<const TGrNumberColumn*>(&column)) {
        if (auto* spin = dynamic_cast<TGrSpinEdit*>(&edit)) spin->SetPrecision(number->Precision);
    } else if (auto* strings = dynamic_cast<const TGrStringsColumn*>(&column)) {
        if (auto* combo = dynamic_cast<TGrComboBox*>(&edit)) {
            // Example: with the text "green", fixed items {"Red","Green"} and no exact match from
            // ItemIndex, the loop below takes the first case-insensitive match, index 1. If
            // nothing matches, the combo's item index is left unchanged.
            int index = strings->ItemIndex(combo->Text());
            // A list of fixed items finds the cell's text whatever its letter case.
            const auto* fixed = dynamic_cast<const TGrComboBoxColumn*>(strings);
            if (index < 0 && fixed && fixed->Style == cbsDropDownList)
                for (int i = 0; i < static_cast<int>(strings->Items.size()) && index < 0; ++i)
                    if (SameNameIgnoringCase(strings->Items[i], combo->Text())) index = i;
            if (index >= 0) combo->SetItemIndex(index);
        }
    }
}

// A tree cell's content starts right of its indent and expand button.
void AdjustCellRect(const TGrCustomColumn& column, int level, Rect& rect) {
    // The shift is level times kIndent, plus the column's padding, a fixed 16 pixels, and the
    // image width when the tree has images. With a kIndent of 10, padding 2 and 16-pixel images, a
    // level-2 row moves 20+2+16+16 = 54 pixels right.
    if (auto* tree = dynamic_cast<const TGrTreeColumn*>(&column))
        rect.left += level * TGrTreeColumn::kIndent + column.Padding() + 16 +
                     (tree->Images() ? tree->Images()->width : 0);
}

// True when c is root itself or any control below it in the parent chain; a null control gives
// false.
bool Inside(const Control& root, const Control* c) {
    for (; c; c = c->Parent())
        if (c == &root) return true;
    return false;
}

void SendChar(Control& control, char32_t key) {
    ControlEvent e{ControlEvent::KeyPress};
    // The event points at the local copy, so a handler that changes the character does not affect
    // the caller.
    e.ch = &key;
    control.Dispatch(e);
}

}  // namespace

// Decides whether a typed character may start editing a cell of this column; the number test runs
// first, so number columns never reach the later branches.
bool TGrCustomGridControl::ColumnAcceptsKey(const TGrCustomColumn& column, char32_t key) const {
    if (auto* number = dynamic_cast<const TGrCustomNumberColumn*>(&column)) {
        // The locale separator is widened through unsigned char so that a byte above 127 compares
        // as 128–255, not as a negative value.
        const char32_t separator =
            static_cast<unsigned char>(CurrentGridLocale().decimal_separator);
        return (key >= '0' && key <= '9') ||
               ((key == '+' || key == '-') && number->EditOptions.Has(eoAllowSigns)) ||
               (key == separator && number->EditOptions.Has(eoAllowFloat));
    }
    if (auto* date = dynamic_cast<const TGrDateColumn*>(&column))
        return (key >= '0' && key <= '9') ||
               key == static_cast<unsigned char>(date->DateSeparator());
    if (auto* combo = dynamic_cast<const TGrComboBoxColumn*>(&column))
        return combo->AcceptsKey(key);
    // Text and tree cells take any printable character except space and DEL, so a space never
    // opens their editor.
    if (dynamic_cast<const TGrTextColumn*>(&column) || dynamic_cast<const TGrTreeColumn*>(&column))
        return key > ' ' && key != 127;
    return false;
}

// A program-supplied InplaceEdit always wins. Otherwise the editor made earlier for this column is
// reused, or a hidden one is made once, owned by the grid and recorded in own_editors_. When the
// column's class has no editor, nothing is recorded and nullptr is returned each time.
TGrCustomEdit* TGrCustomGridControl::ColumnEditor(TGrCustomColumn& column) {
    if (column.InplaceEdit) return column.InplaceEdit;
    for (const auto& [owner, edit] : own_editors_)
        if (owner == &column) return edit;
    std::unique_ptr<TGrCustomEdit> made = CreateBuiltInEditor(column);
    if (!made) return nullptr;
    made->SetName(Name() + "_editor_" + column.Name());
    made->SetVisible(false);
    auto& edit = static_cast<TGrCustomEdit&>(Adopt(std::move(made)));
    own_editors_.emplace_back(&column, &edit);
    return &edit;
}

// Frees every own editor whose column is no longer in the column list. The current editor is
// detached first so that editor_ never refers to a freed control; erase returns the next position,
// so no element is skipped.
void TGrCustomGridControl::DropStaleEditors() {
    for (auto it = own_editors_.begin(); it != own_editors_.end();) {
        if (columns_->IndexOf(it->first) >= 0) {
            ++it;
            continue;
        }
        if (editor_ == it->second) SetEditor(nullptr);
        it->second->Free();
        it = own_editors_.erase(it);
    }
}

// When the editor changes, the previous one loses its grid callbacks. The new one is reparented
// into the grid and emptied, with on_change cleared first so the emptying reaches no handler.
// Passing nullptr only unhooks the old editor.
void TGrCustomGridControl::SetEditor(TGrCustomEdit* edit) {
    if (editor_ && editor_ != edit) {
        // A detached editor no longer reaches the grid.
        editor_->on_change = nullptr;
        editor_->on_enter = nullptr;
        editor_->on_exit = nullptr;
        editor_->on_key_down = nullptr;
        editor_->KeepsDialogKeys = false;
    }
    editor_ = edit;
    if (!edit) return;
    edit->on_change = nullptr;
    if (edit->Parent() != this) edit->SetParent(*this);
    edit->SetText({});
    edit->WantTabs = WantTabs;
    edit->KeepsDialogKeys = true;
}

// Requires editor_ to be set. on_change reaches on_edit only outside a fill and only while this
// editor is still the grid's current one.
void TGrCustomGridControl::HookEditor() {
    TGrCustomEdit* edit = editor_;
    edit->on_change = [this, edit] {
        if (!filling_ && editor_ == edit && on_edit) on_edit(edit_col_, edit_row_, edit->Text());
    };
    edit->on_enter = [this] {
        if (!Focused()) Invalidate();
    };
    edit->on_exit = [this, edit] { EditorExit(*edit); };
    edit->on_key_down = [this](int& key, ShiftState shift) { EditorKeyDown(key, shift); };
}

void TGrCustomGridControl::AttachEditor(TGrCustomColumn& column, int col, int row, bool input) {
    TGrCustomEdit* edit = ColumnEditor(column);
    // own is false for the program's InplaceEdit: that editor is hooked, unless
    // goInplaceEditEvents keeps its events, but it never receives the column's settings, colors or
    // font.
    const bool own = edit != column.InplaceEdit;
    SetEditor(edit);
    if (!own && options_.Has(goInplaceEditEvents)) return;  // the program's own events stay
    HookEditor();
    if (!own) return;
    PrepareColumnEditor(column, *edit);
    edit->HoldText = false;
    Font font = column.GetFont();
    // The input line uses the column color and keeps the caret where it is; a cell uses the cell's
    // own color and selects its text on focus.
    if (input) {
        edit->SetColor(column.Color());
        edit->auto_select = false;
    } else {
        edit->SetColor(GetCellColor(col, row));
        edit->auto_select = true;
    }
    edit->SetFont(font);
    edit->PrepareEditing();
}

// Only claims the cell: it checks the cell, the grid and the column, lets on_before_edit refuse,
// then applies and closes any open edit. Attaching and placing the editor is left to the caller.
bool TGrCustomGridControl::OpenCellEditor(int col, int row) {
    if (editing_cell_ && col == edit_col_ && row == edit_row_) return false;
    if (!IsValidCell(col, row) || ReadOnly || !CanEdit()) return false;
    TGrCustomColumn& column = columns_->GetItem(col);
    if (!CanEditCells(column) || !ColumnEditor(column)) return false;
    bool accept = true;
    if (on_before_edit) on_before_edit(col, row, accept);
    if (!accept) return false;
    ApplyEditing();
    EndEditing();
    // on_end_editing can refuse to close the editor; the new edit is abandoned, so two edits are
    // never open at once.
    if (IsEditing()) return false;  // the open editor refused to close
    editing_cell_ = true;
    edit_col_ = col;
    edit_row_ = row;
    return true;
}

// col is not range-checked here; callers pass the index of an existing column. editing_input_ is
// set before AttachEditor, and edit_col_ after it.
bool TGrCustomGridControl::OpenInputEditor(int col) {
    TGrCustomColumn& column = columns_->GetItem(col);
    if (IsEditing()) {
        ApplyEditing();
        EndEditing();
    }
    if (IsEditing() || ReadOnly || !CanEditInput(column) || !ColumnEditor(column)) return false;
    editing_input_ = true;
    AttachEditor(column, col, -1, true);
    input_column_ = col;
    column.Editing = true;
    edit_col_ = col;
    edit_row_ = -1;
    return true;
}

void TGrCustomGridControl::SelectEditorText(const TGrCustomColumn& column) {
    if (column.Options().Has(coEditorAutoSelect))
        editor_->SelectAll();
    else
        editor_->PrepareEditing();
}

void TGrCustomGridControl::EditCell(int col, int row, const std::string& text) {
    if (!OpenCellEditor(col, row)) return;
    TGrCustomColumn& column = columns_->GetItem(col);
    // An empty text means start from the cell's own text. Only in that case is filling_ set, so a
    // caller-supplied text is reported through on_edit like typing.
    std::string value = text.empty() ? GetCellText(col, row) : text;
    AttachEditor(column, col, row, false);
    filling_ = text.empty();
    if (on_apply_edit_text) on_apply_edit_text(col, row, value);
    editor_->SetText(value);
    EditorTextSet(column, *editor_);
    filling_ = false;
    PlaceEditor();
    // editor_ is checked again after PlaceEditor, which shows and focuses the editor, and the edit
    // may have been closed meanwhile.
    if (!editor_) return;
    SelectEditorText(column);
    if (on_edit_enter) on_edit_enter();
}

void TGrCustomGridControl::EditCellWithKey(int col, int row, char32_t key) {
    if (!OpenCellEditor(col, row)) return;
    AttachEditor(columns_->GetItem(col), col, row, false);
    PlaceEditor();
    if (!editor_) return;
    // The first typed character replaces the cell's text.
    editor_->auto_select = false;
    editor_->SelectAll();
    SendChar(*editor_, key);
    if (!editor_) return;
    editor_->auto_select = true;
    filling_ = false;
    editor_->PrepareEditing();
    if (on_edit_enter) on_edit_enter();
}

void TGrCustomGridControl::BeginInputEdit(TGrCustomColumn& column, const std::string& text) {
    const int col = column.GetIndex();
    // Turning the input line on deselects the selected row before the column is selected and the
    // editor is opened.
    SetInputActive(true);
    SelectColumn(col);
    if (!OpenInputEditor(col)) return;
    // The stored input value, or the given text, goes in as a fill, so on_edit does not fire for
    // it.
    filling_ = true;
    editor_->SetText(text.empty() ? column.InputValue() : text);
    EditorTextSet(column, *editor_);
    filling_ = false;
    PlaceEditor();
    if (!editor_) return;
    SelectEditorText(column);
    if (on_input_select_cell) on_input_select_cell(col);
}

void TGrCustomGridControl::InputEditWithKey(int col, char32_t key) {
    if (!columns_->IsValidIndex(col)) return;
    SetInputActive(true);
    if (!OpenInputEditor(col)) return;
    PlaceEditor();
    if (!editor_) return;
    // Unlike a cell, the first typed character here is sent as a fill, so on_edit does not see it.
    filling_ = true;
    SendChar(*editor_, key);
    filling_ = false;
    if (!editor_) return;
    SelectEditorText(columns_->GetItem(col));
    if (on_input_select_cell) on_input_select_cell(col);
}

// Writes the editor's text back but does not close the editor; callers follow it with EndEditing.
// Returns true only when the value was stored.
bool TGrCustomGridControl::ApplyEditing() {
    if (!editor_) return false;
    if (editing_cell_) {
        bool accept = true;
        editor_->CommitText();
        std::string value = editor_->Text();
        // on_edit_accept may rewrite the value or veto it. Its handler may also remove rows, which
        // is why the cell is checked again afterwards.
        if (on_edit_accept) on_edit_accept(edit_col_, edit_row_, value, accept);
        if (GetRowCount() == 0 || !IsValidCell(edit_col_, edit_row_)) return false;
        if (!accept) return false;
        if (on_edit_text) on_edit_text(edit_col_, edit_row_, value);
        // A text the cell cannot read (a date that does not exist) leaves the cell as it was:
        // a date cell would store none, a number cell refuses it.
        double date = 0;
        // Example: "31.02" in a date column fails TryGridTextToDateTime, so the cell keeps its old
        // date; an empty text is still passed through.
        if (columns_->GetItem(edit_col_).ColumnKind() == ckDate && !value.empty() &&
            !TryGridTextToDateTime(value, date))
            return false;
        try {
            SetEditingText(value);
        } catch (const GridConvertError&) {
            return false;
        }
        if (on_after_edit) on_after_edit(edit_col_, edit_row_, value);
        return true;
    }
    // The input line's text is only kept in the column's input value; AddInputRow turns these
    // values into a row.
    if (editing_input_ && columns_->IsValidIndex(input_column_)) {
        editor_->CommitText();
        TGrCustomColumn& column = columns_->GetItem(input_column_);
        column.SetInputValue(editor_->Text());
        column.Editing = false;
        return true;
    }
    return false;
}

// Closes the editor without storing its text. on_end_editing may rewrite the text or veto the
// close, leaving the editor open and IsEditing() true.
void TGrCustomGridControl::EndEditing() {
    if (!IsEditing() && !editor_) return;
    if (ending_edit_) return;
    bool accept = true;
    if (editing_cell_ && editor_ && on_end_editing) {
        std::string value = editor_->GetAsWideText();
        on_end_editing(edit_col_, edit_row_, value, accept);
        editor_->SetAsWideText(value);
    }
    if (!accept) return;
    // ending_edit_ stops reentry: EditorExit and nested EndEditing calls return while focus moves
    // and the editor hides.
    ending_edit_ = true;
    if (editor_) {
        // The keyboard comes back to the grid rather than to nothing.
        Screen* screen = Screen::Current();
        // Focus goes back to the grid only when it was inside the editor, so focus that the user
        // already moved elsewhere stays where it is.
        if (screen && Inside(*editor_, screen->Focused()) && CanFocus()) SetFocus();
        editor_->Hide();
        if (editing_cell_)
            RefreshCell(edit_col_, edit_row_);
        else
            Invalidate();
    }
    const bool was_cell = editing_cell_;
    editing_cell_ = editing_input_ = false;
    edit_col_ = edit_row_ = -1;
    if (columns_->IsValidIndex(input_column_)) columns_->GetItem(input_column_).Editing = false;
    input_column_ = -1;
    // Unhooking the editor comes after the state is cleared, and on_edit_exit fires last and only
    // for a cell edit.
    SetEditor(nullptr);
    ending_edit_ = false;
    if (was_cell && on_edit_exit) on_edit_exit();
}

void TGrCustomGridControl::PlaceEditor() {
    if (!editor_) return;
    const Rect body = BodyRect();
    Rect r;
    if (editing_cell_ && IsValidCell(edit_col_, edit_row_)) {
        TGrCustomColumn& column = columns_->GetItem(edit_col_);
        r = GetCellRect(edit_col_, edit_row_);
        // The cell rect loses the tree indent and the grid line width, plus one more pixel when
        // grid lines are off. A cell scrolled above the body hides the editor, and a cell partly
        // left of the body is clipped to it.
        AdjustCellRect(column, GetRowLevel(edit_row_), r);
        r.right -= LineRight();
        if (!options_.Has(goGrid)) r.right -= 1;
        if (r.top < body.top) {
            editor_->Hide();
            return;
        }
        if (r.left < body.left) r.left = body.left;
    } else if (editing_input_ && columns_->IsValidIndex(input_column_)) {
        TGrCustomColumn& column = columns_->GetItem(input_column_);
        const int left = ColumnClientLeft(column);
        // The input line sits 3 pixels below the header, or below the top when there is no header,
        // over the column's width and InputSize pixels tall.
        const int top = (options_.Has(goHeader) ? HeaderSize : 0) + 3;
        r = {left, top, left + column.Width(), top + InputSize};
    } else {
        return;
    }
    // The editor sits one pixel inside the cell on each side: (10,20,110,40) becomes
    // (11,21,109,39). The left edge is then kept at 0 or more and not left of the body.
    r = {r.left + 1, r.top + 1, r.right - 1, r.bottom - 1};
    r.left = std::max({r.left, 0, body.left});
    editor_->Hide();
    editor_->SetBounds(r.left, r.top, r.width(), r.height());
    editor_->Show();
    if (editor_->CanFocus()) editor_->SetFocus();
    // For the input line edit_col_ is the input column, so its style flag applies there too.
    const int style =
        columns_->IsValidIndex(edit_col_) ? columns_->GetItem(edit_col_).GetColumnStyle() : 0;
    if (style & kStyleRedrawEditor) Invalidate();
    editor_->Invalidate();
}

void TGrCustomGridControl::EditorKeyDown(int& key, ShiftState shift) {
    // An open pop-up has Enter and Escape for itself: they choose or close it.
    if (auto* popup = dynamic_cast<TGrPopupEdit*>(editor_); popup && popup->Dropped()) return;
    // Setting key to 0 marks a key as handled by the grid. Unhandled keys stay with the editor.
    switch (key) {
        case VK_TAB: {
            // Tab closes the edit even when ApplyEditing refuses the value, so a rejected text is
            // dropped before moving on.
            ApplyEditing();
            EndEditing();
            key = 0;
            if (shift & ssShift)
                TabPrevious(true);
            else
                TabNext(true);
            break;
        }
        case VK_RETURN: {
            if (shift & ssCtrl) break;
            if (editing_input_) {
                const int col = input_column_;
                ApplyEditing();
                // AddInputRow clears the input values, so the editor is refilled with an empty
                // text. If on_input_accept refused the row, the typed value comes back instead.
                // Editing is set again because ApplyEditing cleared it.
                AddInputRow();
                if (editor_ && columns_->IsValidIndex(col)) {
                    filling_ = true;
                    editor_->SetText(columns_->GetItem(col).InputValue());
                    filling_ = false;
                    columns_->GetItem(col).Editing = true;
                }
                key = 0;
                break;
            }
            if (columns_->IsValidIndex(edit_col_) &&
                (columns_->GetItem(edit_col_).GetColumnStyle() & kStyleEditorKeepsEnter))
                break;
            // A plain Enter on a cell stores the text and closes; Ctrl+Enter was left to the
            // editor above.
            ApplyEditing();
            EndEditing();
            key = 0;
            break;
        }
        case VK_ESCAPE:
            // With goEscClearEdit, Escape only empties the editor and it stays open. Otherwise the
            // edit closes without storing its text.
            if (options_.Has(goEscClearEdit)) {
                editor_->SetText({});
            } else {
                EndEditing();
            }
            key = 0;
            break;
        default:
            break;
    }
}

// Applies and closes when the editor loses focus. It ignores stale editors, the time while
// EndEditing runs, a focus move into the editor's own children, and activation of a pop-up.
void TGrCustomGridControl::EditorExit(TGrCustomEdit& edit) {
    if (ending_edit_ || editor_ != &edit) return;
    Screen* screen = Screen::Current();
    if (!screen) return;
    // A press on the editor's own pop-up passes the activation to it for a moment.
    if (dynamic_cast<TGrPopupControl*>(screen->ActiveForm())) return;
    if (Inside(edit, screen->Focused())) return;
    ApplyEditing();
    EndEditing();
}

void TGrCustomGridControl::SetInputActive(bool value) {
    if (input_active_ == value) return;
    input_active_ = value;
    if (value) {
        // Turning the input line on deselects the row. Turning it off closes any open edit without
        // storing its text.
        if (IsValidRow(selected_row_)) SetSelected(selected_row_, false);
    } else {
        EndEditing();
    }
    Invalidate();
}

// on_input_accept may refuse the row, and then the input values stay. Otherwise one row is
// appended and each column contributes its input value, or its DefaultValue when that is empty: an
// empty input with DefaultValue "0" gives "0".
void TGrCustomGridControl::AddInputRow() {
    bool accept = true;
    if (on_input_accept) on_input_accept(accept);
    if (!accept) return;
    AddRow(1);
    const int row = GetRowCount() - 1;
    for (int c = 0; c < columns_->Count(); ++c) {
        TGrCustomColumn& column = columns_->GetItem(c);
        const std::string value =
            column.InputValue().empty() ? column.DefaultValue : column.InputValue();
        // A value the column's cells cannot read stays out of the row.
        if (!value.empty()) {
            try {
                SetCellText(c, row, value);
            } catch (const GridConvertError&) {
            }
        }
        // Each column's input value is cleared even when its text could not be stored.
        column.SetInputValue({});
    }
    if (on_input_added) on_input_added();
}

void TGrCustomGridControl::EditingMouseDown(MouseButton, int x, int y) {
    // Any press closes an open edit after storing its text. clicked_selected_cell_ records whether
    // the pressed cell was already the selected one, which goSecondClickEdit needs.
    if (IsEditing()) {
        ApplyEditing();
        EndEditing();
    }
    mouse_down_cell_ = {ColumnAtX(x), RowAtY(y)};
    clicked_selected_cell_ = mouse_down_cell_.x == selected_column_ &&
                             mouse_down_cell_.y == selected_row_ && selected_row_ >= 0;
}

void TGrCustomGridControl::EditingMouseUp(MouseButton button, int x, int y) {
    const Point down = mouse_down_cell_;
    mouse_down_cell_ = {-1, -1};
    // Any button other than the left one closes the edit without storing its text.
    if (button != mbLeft) {
        EndEditing();
        return;
    }
    const int col = ColumnAtX(x);
    // In report style with the input line on, a release between the header and the body opens that
    // column's input line.
    if (options_.Has(goInput) && GridStyle == gsReport && col >= 0) {
        const int top = options_.Has(goHeader) ? HeaderSize : 0;
        if (y >= top && y < BodyRect().top) {
            BeginInputEdit(columns_->GetItem(col));
            return;
        }
    }
    const int row = RowAtY(y);
    // A cell edit needs the release on the same cell as the press and inside its content, so a
    // click on a tree indent or its button does not edit.
    if (col != down.x || row != down.y || !IsValidCell(col, row)) return;
    Rect r = GetCellRect(col, row);
    AdjustCellRect(columns_->GetItem(col), GetRowLevel(row), r);
    if (!r.contains({x, y})) return;
    // With goSecondClickEdit, the first click only selects the cell and a second click on it opens
    // the editor.
    if (!options_.Has(goSecondClickEdit) || clicked_selected_cell_) EditCell(col, row);
}

bool TGrCustomGridControl::EditingKeyPress(char32_t& key) {
    // Escape, Enter and Tab never start an edit, and neither does any key while an edit is open or
    // keys are disabled.
    if (IsEditing() || options_.Has(goDisableKeys) || key == 27 || key == 13 || key == 9)
        return false;
    if (!columns_->IsValidIndex(selected_column_)) return false;
    if (!input_active_ && !IsValidRow(selected_row_)) return false;
    const TGrCustomColumn& column = columns_->GetItem(selected_column_);
    if (!ColumnAcceptsKey(column, key)) return false;
    if (input_active_)
        InputEditWithKey(selected_column_, key);
    else
        EditCellWithKey(selected_column_, selected_row_, key);
    // The key is consumed only when an edit actually opened; a refused edit leaves it for the
    // grid.
    if (!IsEditing()) return false;
    key = 0;
    return true;
}

}  // namespace kv
