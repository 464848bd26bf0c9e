/*
 * Builds the "Transferir Jogador" dialog, which lists the given clubs with their flags and country
 * names so the player in `slot` of the current club can be moved to one of them. The user picks a
 * destination by selecting a grid row, or by typing the start of a club name and pressing
 * "Procurar". Each selection goes through grid1SelectCell, which stores the club index in
 * destination_ and enables "Transferir" only when a slot was given and the database accepts that
 * club. SchemeButton1Click then reads destination_ and asks the database to move the player. On
 * success the dialog closes with mrOk; on failure it shows the error and stays open.
 */
#include "editor/move_player_window.h"

#include "editor/editor_search.h"
#include "editor/editor_session.h"
#include "platform/window/edit.h"
#include "platform/window/label.h"
#include "platform/window/message_box.h"
#include "screens/start/country_columns.h"
#include "screens/start/window_layout.h"
#include "ui/controls/control_classes.h"
#include "ui/grid/grid_control_classes.h"
#include "ui/grid/report_grid.h"

namespace kv {
namespace {

// Shared by the labels: they keep the bounds given in the table and let the form colour show
// through.
const std::initializer_list<LayoutProperty> kPlain = {{"AutoSize", "False"},
                                                      {"Transparent", "True"}};
constexpr LayoutFont kButtonFont = {"Tahoma", 8, fsBold, clBlack};

// The control names here are the ones ControlNamed looks up below, so a name changed here must
// also be changed there.
const LayoutControl kForm79Controls[] = {
    {.name = "Label1",
     .class_name = "TLabel",
     .bounds = {12, 8, 300, 20},
     .caption = "Transferir Jogador",
     .font = {"Tahoma", 11, fsBold, clWhite},
     .properties = kPlain},
    {.name = "Label2",
     .class_name = "TLabel",
     .bounds = {12, 34, 490, 16},
     .caption = "Nome para",
     .font = {"Tahoma", 8, fsBold, clWhite},
     .properties = kPlain},
    {.name = "grid1",
     .class_name = "TReportGrid",
     .bounds = {12, 56, 300, 293},
     .properties = {{"TabOrder", "0"},
                    {"Options", "goHeader,goSelectFullRow"},
                    {"SelectionColor", "clGreen"},
                    {"AutoScroll", "True"}}},
    {.name = "Label4",
     .class_name = "TLabel",
     .bounds = {324, 56, 180, 16},
     .caption = "Procurar time na lista",
     .font = {"Tahoma", 8, fsBold, clWhite},
     .properties = kPlain},
    {.name = "Edit1",
     .class_name = "TEdit",
     .bounds = {324, 76, 100, 21},
     .properties = {{"TabOrder", "1"}}},
    {.name = "SchemeButton3",
     .class_name = "TSchemeButton",
     .bounds = {430, 75, 74, 23},
     .caption = "Procurar",
     .font = kButtonFont,
     .properties = {{"TabOrder", "2"}, {"ColorScheme", "csNeoGrass"}, {"Gradient", "True"}}},
    {.name = "Label5",
     .class_name = "TLabel",
     .bounds = {324, 104, 180, 44},
     .caption = "(dica: digite as primeiras letras do nome do time que quer encontrar)",
     .font = {"Tahoma", 8, 0, clWhite},
     .properties = {{"AutoSize", "False"}, {"Transparent", "True"}, {"WordWrap", "True"}}},
    {.name = "Label3",
     .class_name = "TLabel",
     .bounds = {324, 160, 180, 20},
     .font = {"Tahoma", 10, fsBold, clYellow},
     .properties = kPlain},
    {.name = "SchemeButton1",
     .class_name = "TSchemeButton",
     .bounds = {324, 324, 88, 25},
     .caption = "Transferir",
     .font = kButtonFont,
     .properties = {{"TabOrder", "3"},
                    {"Enabled", "False"},
                    {"ColorScheme", "csNeoGrass"},
                    {"Gradient", "True"}}},
    {.name = "SchemeButton2",
     .class_name = "TSchemeButton",
     .bounds = {416, 324, 88, 25},
     .caption = "Cancelar",
     .font = kButtonFont,
     .properties = {{"TabOrder", "4"},
                    {"Cancel", "True"},
                    {"ColorScheme", "csNeoGrass"},
                    {"Gradient", "True"}}},
};

}  // namespace

// The dialog is borderless and centred on the screen. Its hook registers the grid and smooth
// control classes that the table's TReportGrid and TSchemeButton entries rely on.
const WindowLayout kForm79Layout = {
    .name = "Form79",
    .class_name = "TForm79",
    .client_width = 515,
    .client_height = 361,
    .caption = "Transferir Jogador",
    .font = {"Tahoma", 8, 0, clWindowText},
    .color = 0x006600,
    .properties = {{"BorderStyle", "bsNone"}, {"Position", "poScreenCenter"}},
    .controls = kForm79Controls,
    .register_classes =
        [] {
            RegisterGridControlClasses();
            RegisterSmoothControlClasses();
        },
};

// `slot` is the player's place in Editor().current_club. When it is 0 or less, Label2 keeps "Nome
// para" and "Transferir" can never be enabled.
TForm79::TForm79(const std::vector<int>& clubs, int slot) : Form("Form79"), slot_(slot) {
    BuildWindowLayout(*this, kForm79Layout);
    grid1_ = &ControlNamed<TReportGrid>(*this, "grid1");
    // The hidden "idtr" column keeps each row's club index as text. Rows cannot be mapped back by
    // position, because clubs without a record are skipped below.
    grid1_->Columns().Add("idtr").SetVisible(false);
    TGrCustomColumn& club = grid1_->Columns().Add("clube");
    club.SetWidth(130);
    club.Header().SetCaption("Clube");
    // The flag cell gets the country number as its text, and SetFlagCell then gives it that
    // country's picture.
    AddFlagColumn(*grid1_, "paisimg").SetWidth(25);
    TGrCustomColumn& country = grid1_->Columns().Add("paisnome");
    country.SetWidth(150);
    country.Header().SetCaption("País");
    grid1_->FitHeightToWholeRows();
    const EditorDatabase& db = Editor().db;
    // The fill is bracketed by BeginUpdate and EndUpdate, so the grid is updated once rather than
    // once for each row.
    grid1_->BeginUpdate();
    for (int c : clubs) {
        // A club the tables do not hold (no database loaded) is not offered.
        const t_club_file_record* club_record = db.ClubRecord(c);
        if (!club_record) continue;
        const int row = grid1_->AddRow();
        grid1_->SetCellTextByVariant("idtr", row, std::to_string(c));
        grid1_->SetCellTextByVariant("clube", row, club_record->short_name.str());
        grid1_->SetCellTextByVariant("paisimg", row, std::to_string(club_record->country));
        SetFlagCell(*grid1_, "paisimg", row, club_record->country);
        grid1_->SetCellTextByVariant("paisnome", row, CountryText(club_record->country));
    }
    grid1_->EndUpdate();
    // When a slot is given, the heading names the player being moved, for example "Transferir
    // Fulano para:".
    if (slot_ > 0)
        ControlNamed<Label>(*this, "Label2")
            .SetCaption("Transferir " + db.ClubPlayer(Editor().current_club, slot_).name +
                        " para:");
    // Only the row matters; the column of the click is ignored.
    grid1_->on_select_cell = [this](int, int row) { grid1SelectCell(row); };
    ControlNamed<Control>(*this, "SchemeButton3").on_click = [this] { SchemeButton3Click(); };
    ControlNamed<Control>(*this, "SchemeButton1").on_click = [this] { SchemeButton1Click(); };
    // Cancelling closes the dialog without touching the database.
    ControlNamed<Control>(*this, "SchemeButton2").on_click = [this] { SetModalResult(mrCancel); };
    DoCreate();
}

// Rows outside the grid are ignored. For a valid row, the club index is parsed from the hidden
// column, and Label3 shows that club's short name whether or not the move is allowed.
void TForm79::grid1SelectCell(int row) {
    if (row < 0 || row >= grid1_->GetRowCount()) return;
    destination_ = std::stoi(grid1_->GetCellTextByVariant("idtr", row));
    const EditorDatabase& db = Editor().db;
    ControlNamed<Control>(*this, "SchemeButton1")
        .SetEnabled(slot_ > 0 && db.CanMovePlayerTo(destination_));
    ControlNamed<Label>(*this, "Label3").SetCaption(db.clubs()[destination_].club.short_name.str());
}

// Each press scans from the first row, so pressing again with the same text selects the same club
// again. Empty text does nothing, and a name that matches no row leaves the current selection as
// it was.
void TForm79::SchemeButton3Click() {
    const std::string& typed = ControlNamed<Edit>(*this, "Edit1").Text();
    if (typed.empty()) return;
    for (int row = 0; row < grid1_->GetRowCount(); ++row) {
        // Unlike the main window's searches, this one takes the name as typed: an accent left
        // out does not find the club that has it.
        if (NameStartsWithAsWritten(grid1_->GetCellTextByVariant("clube", row), typed)) {
            // The handler is called directly after the row is selected, so destination_, the
            // button's state and Label3 all follow the row the search found.
            grid1_->SetSelectedRow(row);
            grid1SelectCell(row);
            grid1_->SetFocus();
            return;
        }
    }
}

// This does nothing until a slot was given and a row was selected. MovePlayer returns an empty
// string on success and a message otherwise.
void TForm79::SchemeButton1Click() {
    EditorSession& editor = Editor();
    if (slot_ <= 0 || destination_ < 0) return;
    if (std::string error = editor.db.MovePlayer(slot_, editor.current_club, destination_);
        !error.empty()) {
        MessageDlg(error, mtError, mbOK);
        return;
    }
    SetModalResult(mrOk);
}

}  // namespace kv
