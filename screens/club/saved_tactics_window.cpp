/*
 * Shows the saved tactics of the lineup's team in a grid, where the current lineup can be saved
 * under a name, a saved tactic loaded, or one deleted. A hidden "tid" column holds each row's
 * index into the game's saved tactics; SelectedTactic reads it back for loading and deleting.
 * Loading closes the window and keeps the result in loaded_, which ShowSavedTacticsWindow returns
 * after the modal loop. The form keeps a reference to the HumanLineup, which must outlive it.
 */
#include "screens/club/saved_tactics_window.h"

#include <string>

#include "core/game_data.h"
#include "match/human_lineup.h"
#include "platform/window/edit.h"
#include "platform/window/message_box.h"
#include "platform/window/screen.h"
#include "screens/start/window_keys.h"
#include "screens/start/window_background.h"
#include "screens/start/window_layout.h"
#include "ui/controls/control_classes.h"
#include "ui/controls/glow_button.h"
#include "ui/grid/grid_control_classes.h"
#include "ui/grid/report_grid.h"
#include "ui/markup/markup_control_classes.h"

namespace kv {
namespace {

// The layout uses smooth buttons, markup labels and a report grid, so all three class groups are
// registered before it is built.
void RegisterSavedTacticsClasses() {
    RegisterSmoothControlClasses();
    RegisterMarkupControlClasses();
    RegisterGridControlClasses();
}

constexpr LayoutFont kCaptionFont = {"Arial", 8, fsBold, clWhite};
const std::initializer_list<LayoutProperty> kCaption = {{"Transparent", "True"}};

// Label3 starts hidden and is shown only when saving is refused for too few starters. The name box
// allows 19 characters.
const LayoutControl kControls[] = {
    {.name = "grid1",
     .class_name = "TReportGrid",
     .bounds = {8, 8, 360, 293},
     .properties = {{"Options", "goHeader, goSelectFullRow"},
                    {"RowSize", "18"},
                    {"TabOrder", "0"}}},
    {.name = "Label1",
     .class_name = "TMarkupLabel",
     .bounds = {380, 12, 250, 16},
     .caption = "<SHAD><B>Salvar tática atual</B></SHAD>",
     .font = kCaptionFont,
     .properties = kCaption},
    {.name = "Label4",
     .class_name = "TMarkupLabel",
     .bounds = {380, 42, 40, 16},
     .caption = "<SHAD>Nome:</SHAD>",
     .font = kCaptionFont,
     .properties = kCaption},
    {.name = "Edit1",
     .class_name = "TEdit",
     .bounds = {424, 38, 206, 21},
     .properties = {{"MaxLength", "19"}, {"TabOrder", "1"}}},
    {.name = "UiGlowButton3",
     .class_name = "TUiGlowButton",
     .bounds = {530, 66, 100, 24},
     .caption = "Salvar",
     .properties = {{"TabOrder", "2"}}},
    {.name = "Label3",
     .class_name = "TMarkupLabel",
     .bounds = {380, 98, 250, 16},
     .caption = "<SHAD><FONT color=\"#FFFF80\">Selecione pelo menos 11 titulares</FONT></SHAD>",
     .font = kCaptionFont,
     .properties = {{"Transparent", "True"}, {"Visible", "False"}}},
    {.name = "UiGlowButton1",
     .class_name = "TUiGlowButton",
     .bounds = {380, 200, 120, 26},
     .caption = "Carregar",
     .properties = {{"TabOrder", "3"}}},
    {.name = "UiGlowButton2",
     .class_name = "TUiGlowButton",
     .bounds = {510, 200, 120, 26},
     .caption = "Excluir",
     .properties = {{"TabOrder", "4"}}},
    {.name = "UiGlowButton4",
     .class_name = "TUiGlowButton",
     .bounds = {510, 273, 120, 26},
     .caption = "<< Voltar",
     .properties = {{"TabOrder", "5"}}},
};

}  // namespace

const WindowLayout kForm90Layout = {
    .name = "Form90",
    .class_name = "TForm90",
    .client_width = 638,
    .client_height = 309,
    .font = {"Arial", 8, 0, clWindowText},
    .color = static_cast<TColor>(0x3A5A2A),
    .properties = {{"BorderStyle", "bsNone"}, {"Position", "poScreenCenter"}},
    .controls = kControls,
    .register_classes = RegisterSavedTacticsClasses,
};

TForm90::TForm90(HumanLineup& lineup) : Form("Form90"), lineup_(lineup) {
    BuildWindowLayout(*this, kForm90Layout);
    TileGameBackground(*this);
    AnswerWindowKeys(
        *this, {.escape = [this] { Close(); }, .before_controls = true, .pass_keys_on = true});
    auto& grid = ControlNamed<TReportGrid>(*this, "grid1");
    // A width of 0 both sizes and hides a column, so "tid" is carried in each row without being
    // seen.
    const struct {
        const char* name;
        const char* header;
        int width;
    } columns[] = {{"tid", "", 0}, {"tnome", "Nome", 240}, {"tformacao", "Formação", 100}};
    for (const auto& c : columns) {
        TGrCustomColumn& column = grid.Columns().Add(c.name, ckString);
        column.Header().SetCaption(c.header);
        column.SetWidth(c.width);
        column.SetVisible(c.width > 0);
    }
    // The grid starts with the team's saved tactics. FitListsToWholeRows then runs after the rows
    // are added.
    for (const int index : SavedTacticsOf(Game(), lineup_.team())) AddRow(index);
    ControlNamed<TUiGlowButton>(*this, "UiGlowButton3").on_click = [this] { UiGlowButton3Click(); };
    ControlNamed<TUiGlowButton>(*this, "UiGlowButton1").on_click = [this] { UiGlowButton1Click(); };
    ControlNamed<TUiGlowButton>(*this, "UiGlowButton2").on_click = [this] { UiGlowButton2Click(); };
    ControlNamed<TUiGlowButton>(*this, "UiGlowButton4").on_click = [this] { Close(); };
    FitListsToWholeRows(*this);
    DoCreate();
}

// The row stores the index as text in "tid", which SelectedTactic parses back. The new row goes at
// the end of the grid.
void TForm90::AddRow(int index) {
    const t_saved_tactic& t = Game().saved_tactics[index];
    auto& grid = ControlNamed<TReportGrid>(*this, "grid1");
    const int row = grid.AddRow();
    grid.SetCellTextByVariant("tid", row, std::to_string(index));
    grid.SetCellTextByVariant("tnome", row, t.name.str());
    grid.SetCellTextByVariant("tformacao", row, t.formation.str());
}

// Returns -1 when no row is selected, when the selection lies outside the rows, or when its "tid"
// is empty, so both buttons do nothing in those cases.
int TForm90::SelectedTactic() {
    auto& grid = ControlNamed<TReportGrid>(*this, "grid1");
    const int row = grid.SelectedRow();
    if (row < 0 || row >= grid.GetRowCount()) return -1;
    const std::string id = grid.GetCellTextByVariant("tid", row);
    return id.empty() ? -1 : std::stoi(id);
}

void TForm90::UiGlowButton3Click() {
    auto& warning = ControlNamed<Control>(*this, "Label3");
    warning.SetVisible(false);
    // The warning is hidden first, so it stays visible only while the latest save attempt lacks
    // the starters.
    if (lineup_.StarterCount() < kStarterShirts) {
        warning.SetVisible(true);
        return;
    }
    // An empty box saves nothing without a word; a name typed but refused says why.
    const std::string& name = ControlNamed<Edit>(*this, "Edit1").Caption();
    if (name.empty()) return;
    if (const std::string problem = SavedTacticNameProblem(name); !problem.empty()) {
        ShowMessage(problem);
        return;
    }
    // A negative index from SaveTactic adds no row, so the grid shows only tactics that were
    // actually saved.
    const int index = lineup_.SaveTactic(name);
    if (index >= 0) AddRow(index);
}

void TForm90::UiGlowButton1Click() {
    const int index = SelectedTactic();
    if (index < 0) return;
    // The window closes after any load attempt; loaded_ records whether the lineup took the
    // tactic.
    loaded_ = lineup_.LoadSavedTactic(index);
    Close();
}

void TForm90::UiGlowButton2Click() {
    const int index = SelectedTactic();
    if (index < 0) return;
    // The grid row is removed only when the delete in the game data succeeds, so the grid keeps
    // matching the stored tactics.
    if (!DeleteSavedTactic(Game(), lineup_.team(), index)) return;
    auto& grid = ControlNamed<TReportGrid>(*this, "grid1");
    grid.DeleteRow(grid.SelectedRow());
}

bool ShowSavedTacticsWindow(HumanLineup& lineup) {
    TForm90& form = Screen::Get().Create<TForm90>(lineup);
    form.ShowModal();
    const bool loaded = form.loaded();
    form.Release();
    return loaded;
}

}  // namespace kv
