#include "screens/club/transfer_list_window.h"

#include <string>
#include <vector>

#include "core/game_data.h"
#include "platform/window/combo_box.h"
#include "platform/window/label.h"
#include "platform/window/layout_builder.h"
#include "platform/window/screen.h"
#include "screens/club/club_money_window_parts.h"
#include "screens/start/window_layout.h"
#include "ui/grid/report_grid.h"

namespace kv {
namespace {

const LayoutControl kControls[] = {
    ClubLabel("Label5", 16, 12, 330, "Jogadores - todos", kClubHeadingFont),
    {.name = "combopais",
     .class_name = "TComboBoxEx",
     .bounds = {350, 8, 180, 21},
     .properties = {{"TabOrder", "0"}}},
    {.name = "Gridview1",
     .class_name = "TReportGrid",
     .bounds = {8, 38, 556, 412},
     .properties = {{"Options", "goHeader, goSelectFullRow"},
                    {"RowSize", "18"},
                    {"TabOrder", "1"}}},
    {.name = "bt3",
     .class_name = "TSchemeButton",
     .bounds = {540, 8, 24, 22},
     .caption = "X",
     .properties = {{"TabOrder", "2"}}},
};

struct Column {
    const char* name;
    const char* header;
    int width;
};
// Fill writes cells by these names. The "id" column has width 0, so the constructor hides it, and
// Fill never writes it.
constexpr Column kColumns[] = {{"id", "", 0},
                               {"gcano", "Data", 70},
                               {"Gcjogador", "Jogador", 120},
                               {"gcorigem", "Clube de Origem", 115},
                               {"gcdestino", "Clube de Destino", 115},
                               {"gcvalor", "Valor", 100}};

}  // namespace

const WindowLayout kForm58Layout =
    ClubWindowLayout("Form58", "TForm58", 572, 458, "Transferências", kControls);

TForm58::TForm58(TransferListMode mode, int club) : Form("Form58"), mode_(mode), club_(club) {
    BuildClubWindow(*this, kForm58Layout, "bt3");
    auto& grid = ControlNamed<TReportGrid>(*this, "Gridview1");
    for (const Column& c : kColumns) {
        TGrCustomColumn& column = grid.Columns().Add(c.name, ckString);
        column.Header().SetCaption(c.header);
        column.SetWidth(c.width);
        // A zero width is what hides a column; any column given a width here is shown.
        column.SetVisible(c.width > 0);
    }
    BandReportRows(grid);
    FitListsToWholeRows(*this);
    const GameData& data = Game();
    std::vector<std::string> clubs{"Todos"};
    // Stops at the league's club count or at the end of the teams table, whichever comes first.
    for (int t = 0; t < data.game_state.league_club_count && InTable(data.teams, t); ++t)
        clubs.push_back(data.teams[static_cast<std::size_t>(t)].name.str());
    auto& filter = ControlNamed<ComboBox>(*this, "combopais");
    filter.SetItems(std::move(clubs));
    filter.on_change = [this] { combopaisChange(); };
    Fill();
    DoCreate();
}

void TForm58::combopaisChange() {
    const int item = ControlNamed<ComboBox>(*this, "combopais").ItemIndex();
    if (item <= 0) {
        mode_ = TransferListMode::kAllTransfers;
    } else {
        mode_ = TransferListMode::kClubTransfers;
        club_ = item - 1;
    }
    Fill();
}

void TForm58::Fill() {
    const GameData& data = Game();
    auto& grid = ControlNamed<TReportGrid>(*this, "Gridview1");
    // Inside an update the new rows come in the order the list's header marks.
    grid.BeginUpdate();
    grid.ClearRows();
    const bool coaches = mode_ == TransferListMode::kCoachAppointments;
    auto& filter = ControlNamed<ComboBox>(*this, "combopais");
    // The coach list has no club filter, so the combo is hidden in that mode.
    filter.SetVisible(!coaches);
    // A club outside the league (shown from its team view) has no item: nothing is selected.
    const bool listed = club_ >= 0 && club_ < data.game_state.league_club_count;
    if (mode_ == TransferListMode::kClubTransfers)
        filter.SetItemIndex(listed ? club_ + 1 : -1);
    else
        filter.SetItemIndex(0);
    // Both captions and both widths are set on every fill. Leaving the coach list therefore
    // restores the 120 and 115 widths from kColumns.
    auto column = [&grid](const char* name) { return grid.Columns().ColumnByName(name); };
    column("Gcjogador")->Header().SetCaption(coaches ? "Técnico" : "Jogador");
    column("Gcjogador")->SetWidth(coaches ? 160 : 120);
    column("gcdestino")
        ->Header()
        .SetCaption(coaches ? "Clube em que foi admitido" : "Clube de Destino");
    column("gcdestino")->SetWidth(coaches ? 200 : 115);
    column("gcorigem")->SetVisible(!coaches);
    column("gcvalor")->SetVisible(!coaches);
    ControlNamed<Label>(*this, "Label5").SetCaption(TransferListTitle(data, mode_, club_));
    // The rows come in the order TransferListRows returns them.
    for (const TransferListRow& r : TransferListRows(data, mode_, club_)) {
        const int row = grid.AddRow();
        grid.SetCellTextByVariant("gcano", row, r.date);
        grid.SetCellTextByVariant("Gcjogador", row, r.name);
        grid.SetCellTextByVariant("gcorigem", row, r.from);
        grid.SetCellTextByVariant("gcdestino", row, r.to);
        grid.SetCellTextByVariant("gcvalor", row, r.fee);
    }
    grid.EndUpdate();
}

void ShowTransferListWindow(TransferListMode mode, int club) {
    ShowClubWindow<TForm58>(mode, club);
}

}  // namespace kv
