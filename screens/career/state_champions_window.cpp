/*
 * Shows a modal table of each state's champion, runner-up and top scorer, taken from a
 * StateChampionsTable the caller passes in. The constructor builds the window from kForm66Layout
 * and takes the title from the table. It adds the grid's columns, with widths worked out against
 * the designed grid width, then copies each usable row into the grid between BeginUpdate and
 * EndUpdate. Enter and the Continuar button both end the modal loop with mrOk.
 * ShowStateChampionsWindow covers the form's whole life: it creates the form, shows it modally and
 * releases it.
 */
#include "screens/career/state_champions_window.h"

#include <string>

#include "core/game_data.h"
#include "core/text_tables.h"
#include "game/state_finals.h"
#include "platform/window/classic_look.h"
#include "platform/window/label.h"
#include "platform/window/screen.h"
#include "screens/start/country_columns.h"
#include "screens/start/window_background.h"
#include "screens/start/window_keys.h"
#include "screens/start/window_layout.h"
#include "ui/controls/control_classes.h"
#include "ui/grid/grid_control_classes.h"
#include "ui/grid/report_grid.h"

namespace kv {
namespace {

// Hooked into kForm66Layout as register_classes; it registers the grid and smooth control classes,
// which the layout's controls name by class.
void RegisterStateChampionsClasses() {
    RegisterGridControlClasses();
    RegisterSmoothControlClasses();
}

// Shared by the prize label, the grid's bounds and the scorer column's width sum, so changing it
// moves all three together.
constexpr int kGridWidth = 716;

const LayoutControl kControls[] = {
    {.name = "Label1",
     .class_name = "TLabel",
     .bounds = {12, 10, 400, 24},
     .font = {"Arial", 14, fsBold, clYellow},
     .properties = {{"AutoSize", "False"}, {"Transparent", "True"}}},
    {.name = "Label3",
     .class_name = "TLabel",
     .bounds = {12, 40, kGridWidth, 16},
     .caption = "Prêmios: Campeão 1 milhão; Vice-campeão: 500 mil; Time do artilheiro: 500 mil.",
     .font = {"Arial", 9, fsBold, clWhite},
     .properties = {{"AutoSize", "False"}, {"Transparent", "True"}}},
    {.name = "gcamp",
     .class_name = "TReportGrid",
     .bounds = {12, 62, kGridWidth, 300},
     .properties = {{"TabOrder", "0"}}},
    {.name = "SchemeButton2",
     .class_name = "TUiGlowButton",
     .bounds = {608, 372, 120, 28},
     .caption = "Continuar >>",
     .properties = {{"TabOrder", "1"}}},
};

}  // namespace

const WindowLayout kForm66Layout = {
    .name = "Form66",
    .class_name = "TForm66",
    .client_width = 740,
    .client_height = 412,
    .font = {"Arial", 8, 0, clWindowText},
    .color = TColor(0x00602010),
    .properties = {{"BorderStyle", "bsNone"}, {"Position", "poScreenCenter"}},
    .controls = kControls,
    .register_classes = RegisterStateChampionsClasses,
};

TForm66::TForm66(const StateChampionsTable& champions) : Form("Form66") {
    BuildWindowLayout(*this, kForm66Layout);
    TileGameBackground(*this);
    // Enter ends the modal loop with mrOk, the same result the Continuar button gives.
    AnswerWindowKeys(*this, {.enter = EndWith(*this, mrOk), .before_controls = true});
    ControlNamed<Label>(*this, "Label1").SetCaption(champions.title);
    auto& grid = ControlNamed<TReportGrid>(*this, "gcamp");
    grid.SetOptions({goHeader, goSelectFullRow});
    AddFlagColumn(grid, "bandeira");
    struct Column {
        const char* name;
        const char* header;
        int width;
    };
    // The state goes by its two-letter code, which leaves the top scorer's column room for
    // "Nome (Clube) - N gols"; the clubs' columns hold the longest club names with a gap
    // before the next column. The widths are the 800x600 design's: the grid grows them with
    // the window, so the scorer's share must come from the designed width, not the grown one,
    // or on a larger screen it takes the clubs' room.
    constexpr int kFlagColumn = 28, kStateColumn = 48, kClubColumn = 142;
    // Width minus ClientWidth is the grid's frame, so this is the client width the grid has at its
    // designed 716 pixels, whatever size it has grown to.
    const int designed_client = kGridWidth - (grid.Width() - grid.ClientWidth());
    // The scorer column gets whatever the fixed columns, the scroll bar and a 2-pixel gap leave.
    // With a 4-pixel frame and a 17-pixel bar: 712 - 28 - 48 - 284 - 17 - 2 = 333.
    const int scorer_width =
        designed_client - kFlagColumn - kStateColumn - 2 * kClubColumn - kScrollBarWidth - 2;
    for (const Column c :
         {Column{"estado", "Estado", kStateColumn}, Column{"campeao", "Campeão", kClubColumn},
          Column{"vice", "Vice-Campeão", kClubColumn},
          Column{"artilheiro", "Artilheiro", scorer_width}}) {
        TGrCustomColumn& column = grid.Columns().Add(c.name);
        column.Header().SetCaption(c.header);
        column.SetWidth(c.width);
    }
    grid.FitHeightToWholeRows();
    const GameData& data = Game();
    // Yields an empty name for any id outside data.teams, negative ones included, so the row
    // filter below treats it as an unknown finalist.
    auto team_name = [&data](int team) {
        return team >= 0 && team < static_cast<int>(data.teams.size()) ? data.teams[team].name.str()
                                                                       : std::string();
    };
    grid.BeginUpdate();
    for (const StateChampionRow& row : champions.rows) {
        // A state whose final has no known finalists has nothing to show.
        if (row.state < 0 || row.state >= static_cast<int>(state_names.size()) ||
            team_name(row.champion).empty() || team_name(row.runner_up).empty())
            continue;
        const int r = grid.AddRow();
        SetStateFlagCell(grid, "bandeira", r, row.state);
        // The column shows state_codes rather than state_names, which is what lets it stay 48
        // pixels wide.
        grid.SetCellTextByVariant("estado", r, std::string(state_codes[row.state]));
        grid.SetCellTextByVariant("campeao", r, team_name(row.champion));
        grid.SetCellTextByVariant("vice", r, team_name(row.runner_up));
        // The top scorer's text is placed as the table built it; only the column width above is
        // sized for it.
        grid.SetCellTextByVariant("artilheiro", r, row.top_scorer);
    }
    grid.EndUpdate();
    ControlNamed<Control>(*this, "SchemeButton2").on_click = [this] { SetModalResult(mrOk); };
    DoCreate();
}

// The form is released as soon as ShowModal returns, so no reference to it may outlive this call.
void ShowStateChampionsWindow(const StateChampionsTable& champions) {
    TForm66& form = Screen::Get().Create<TForm66>(champions);
    form.ShowModal();
    form.Release();
}

}  // namespace kv
