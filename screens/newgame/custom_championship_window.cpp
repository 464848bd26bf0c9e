/*
 * Lets the player pick the countries whose clubs make up a custom championship, choose the league
 * format and decide whether the national cup is played, then starts that championship. The
 * constructor builds the window from kControls, fills the country grid with unticked rows from the
 * scan of the new game in progress, and wires the grid and buttons to the methods below. Each
 * effective tick runs Recount. Recount reads the controls back through Choices and updates the
 * counts, the Continue button and the club-limit notice. Continue passes those choices to
 * StartCustomChampionship and then opens TForm11. Back discards the whole setup and shows Form1.
 */
#include "screens/newgame/custom_championship_window.h"

#include <string>

#include "core/display_names.h"
#include "core/text_tables.h"
#include "platform/window/combo_box.h"
#include "platform/window/message_box.h"
#include "platform/window/screen.h"
#include "screens/newgame/club_choice_window.h"
#include "screens/newgame/country_grid.h"
#include "screens/newgame/new_game_flow.h"
#include "screens/start/title_window.h"
#include "screens/start/window_background.h"
#include "screens/start/window_layout.h"
#include "ui/grid/report_grid.h"
#include "ui/markup/markup_check_box.h"
#include "ui/markup/markup_label.h"

namespace kv {
namespace {

// Font for the panel's small texts. The heading and the yellow limit notice set their own fonts.
constexpr LayoutFont kText = {"Tahoma", 8, 0, kPanelTextColour};
// Used by the heading alone. The other labels take kPanelText instead.
const std::initializer_list<LayoutProperty> kLabel = {{"Transparent", "True"}};
// The methods below look controls up by these names through ControlNamed, so renaming one here
// means renaming it there too. The captions of Label4, Label5 and Label7 are placeholders that are
// rewritten at run time. bt1 starts disabled and Label9 starts hidden until Recount decides
// otherwise.
const LayoutControl kControls[] = {
    {.name = "Panel1",
     .class_name = "TUiSmoothPanel",
     .bounds = {110, 20, 580, 560},
     .color = 0x3A2A10},
    {.name = "Label1",
     .class_name = "TMarkupLabel",
     .parent = "Panel1",
     .bounds = {16, 10, 548, 22},
     .caption = "Campeonato personalizado",
     .font = {"Tahoma", 12, fsBold, kPanelHeadingColour},
     .properties = kLabel},
    {.name = "Label2",
     .class_name = "TMarkupLabel",
     .parent = "Panel1",
     .bounds = {16, 36, 548, 18},
     .caption = "<SHAD>(neste tipo de camp. só é disputado a liga e a copa nacional)</SHAD>",
     .font = kText,
     .properties = kPanelText},
    {.name = "Label3",
     .class_name = "TMarkupLabel",
     .parent = "Panel1",
     .bounds = {16, 62, 548, 18},
     .caption = "<SHAD>Selecione os países que vão participar do campeonato:</SHAD>",
     .font = kText,
     .properties = kPanelText},
    {.name = "list1",
     .class_name = "TReportGrid",
     .parent = "Panel1",
     .bounds = {16, 84, 360, 330},
     .properties = {{"TabOrder", "0"}}},
    {.name = "Label4",
     .class_name = "TMarkupLabel",
     .parent = "Panel1",
     .bounds = {390, 84, 174, 18},
     .caption = "<SHAD>Países: 0</SHAD>",
     .font = kText,
     .properties = kPanelText},
    {.name = "Label5",
     .class_name = "TMarkupLabel",
     .parent = "Panel1",
     .bounds = {390, 106, 174, 18},
     .caption = "<SHAD>Selecionados: 0</SHAD>",
     .font = kText,
     .properties = kPanelText},
    {.name = "Label7",
     .class_name = "TMarkupLabel",
     .parent = "Panel1",
     .bounds = {390, 128, 174, 18},
     .caption = "<SHAD>Times: 0</SHAD>",
     .font = kText,
     .properties = kPanelText},
    {.name = "Label8",
     .class_name = "TMarkupLabel",
     .parent = "Panel1",
     .bounds = {16, 424, 120, 18},
     .caption = "<SHAD>Sistema de disputa:</SHAD>",
     .font = kText,
     .properties = kPanelText},
    {.name = "formulaper",
     .class_name = "TComboBox",
     .parent = "Panel1",
     .bounds = {140, 420, 236, 21},
     .properties = {{"TabOrder", "1"}}},
    {.name = "ckcopaper",
     .class_name = "TMarkupCheckBox",
     .parent = "Panel1",
     .bounds = {16, 450, 360, 20},
     .caption = "<SHAD>Jogar Copa de clubes</SHAD>",
     .font = kText,
     // Black like the panel's other texts, to read on its light fill; its black shadow lies
     // right under its letters, so none shows.
     .properties = {{"Checked", "True"},
                    {"Transparent", "True"},
                    {"ShadowColor", "clBlack"},
                    {"ShadowOffset", "0"},
                    {"TabOrder", "2"}}},
    {.name = "Label9",
     .class_name = "TMarkupLabel",
     .parent = "Panel1",
     .bounds = {16, 474, 548, 34},
     .caption = "(o limite para este campeonato é de 1000 clubes, alguns clubes selecionados não "
                "serão incluídos)",
     .font = {"Tahoma", 8, 0, clYellow},
     .properties = {{"Transparent", "True"}, {"Visible", "False"}}},
    {.name = "SchemeButton1",
     .class_name = "TSchemeButton",
     .parent = "Panel1",
     .bounds = {16, 516, 120, 28},
     .caption = "<< Voltar",
     .properties = {{"TabOrder", "3"}}},
    {.name = "bt1",
     .class_name = "TSchemeButton",
     .parent = "Panel1",
     .bounds = {444, 516, 120, 28},
     .caption = "Continuar >>",
     .properties = {{"Enabled", "False"}, {"TabOrder", "4"}}},
};

}  // namespace

// BuildWindowLayout reads this table. register_classes registers the smooth, markup and grid
// control classes before the class names in kControls are built.
const WindowLayout kForm39Layout = {
    .name = "Form39",
    .class_name = "TForm39",
    .client_width = 800,
    .client_height = 600,
    .font = {"Tahoma", 8, 0, clWindowText},
    .color = clBlack,
    .properties = {{"BorderStyle", "bsNone"}, {"Position", "poScreenCenter"}},
    .controls = kControls,
    .register_classes = RegisterNewGameControlClasses,
};

// human_count is only stored here, for bt1Click to pass to StartCustomChampionship. This window
// has no control that changes it.
TForm39::TForm39(int human_count) : Form("Form39"), human_count_(human_count) {
    BuildWindowLayout(*this, kForm39Layout);
    TileGameBackground(*this);
    // Cached because the cell-click handler and Choices use the grid on every tick.
    list1_ = &ControlNamed<TReportGrid>(*this, "list1");
    ComboBox& format = ControlNamed<ComboBox>(*this, "formulaper");
    // Item order is significant: Choices maps index 1 to kDivisionsOf20 and any other index to
    // kDivisionsOf10.
    format.SetItems({"4 divisões com 10 times cada", "2 divisões com 20 times cada"});
    format.SetItemIndex(0);
    SetUpCountryGrid(*list1_);
    list1_->on_cell_click = [this](int col, int row) { list1CellClick(col, row); };
    // With no setup in progress the grid stays empty. Label4 then reads 0, and bt1 keeps its
    // disabled state from the layout.
    if (const NewGameSetup* setup = NewGameInProgress())
        for (const CountryClubs& c : CustomChampionshipCountries(setup->scan))
            AddCountryRow(*list1_, c, false);
    // The total of countries is set once here. Only the selected and club counts follow the ticks.
    ControlNamed<TMarkupLabel>(*this, "Label4")
        .SetHTMLText("Países: " + std::to_string(list1_->GetRowCount()));
    ControlNamed<Control>(*this, "SchemeButton1").on_click = [this] { SchemeButton1Click(); };
    ControlNamed<Control>(*this, "bt1").on_click = [this] { bt1Click(); };
    // Its buttons close the setup window it hid before it goes; closed any other way (Alt+F4,
    // the desktop) the setup window comes back as the player left it.
    on_close = [](CloseAction& action) {
        // caFree frees the window on close, so no pointer to it should be used after Close.
        action = caFree;
        // This skips a Form9 that is already freed. That is what keeps a button's earlier
        // CloseSetupWindow from being undone here.
        ShowSetupWindowAgain();
    };
    FitListsToWholeRows(*this);
    DoCreate();
}

// Reads the live control state on every call and caches nothing. The const_cast is needed because
// ControlNamed takes a non-const form.
CustomChoices TForm39::Choices() const {
    CustomChoices choices;
    choices.countries = TickedCountries(*list1_);
    // Index 1 gives 20-team divisions. Index 0, or no selection at all, gives 10-team divisions.
    choices.league_format =
        ControlNamed<ComboBox>(const_cast<TForm39&>(*this), "formulaper").ItemIndex() == 1
            ? kDivisionsOf20
            : kDivisionsOf10;
    choices.national_cup =
        ControlNamed<TMarkupCheckBox>(const_cast<TForm39&>(*this), "ckcopaper").Checked();
    return choices;
}

// Rebuilds all three counts from scratch. bt1 is enabled only once the club count reaches
// kClubsForCustomGame, and Label9 appears only once the count passes kCustomClubNotice. With no
// setup in progress the count is 0, so the button goes off and the notice is hidden.
void TForm39::Recount() {
    const CustomChoices choices = Choices();
    const NewGameSetup* setup = NewGameInProgress();
    const int clubs = setup ? SelectedCustomClubs(setup->scan, choices.countries) : 0;
    ControlNamed<TMarkupLabel>(*this, "Label5")
        .SetHTMLText("Selecionados: " + std::to_string(choices.countries.size()));
    ControlNamed<TMarkupLabel>(*this, "Label7").SetHTMLText("Times: " + std::to_string(clubs));
    ControlNamed<Control>(*this, "bt1").SetEnabled(clubs >= kClubsForCustomGame);
    ControlNamed<Control>(*this, "Label9").SetVisible(clubs > kCustomClubNotice);
}

void TForm39::list1CellClick(int col, int row) {
    // Recount runs only when ToggleCountryTick reports a change, so clicks that change no tick
    // leave the labels as they are.
    if (ToggleCountryTick(*list1_, col, row)) Recount();
}

// The setup is discarded and the hidden setup window is closed for good before this window closes.
// As a result, the on_close handler finds no Form9 left to show again.
void TForm39::SchemeButton1Click() {
    DiscardNewGameSetup();
    CloseSetupWindow();
    if (Form1()) Form1()->Show();
    Close();
}

// Returns without doing anything if no setup is in progress. A non-empty message from
// StartCustomChampionship means the championship was not started: the message is shown and this
// window stays open so the player can choose again.
void TForm39::bt1Click() {
    NewGameSetup* setup = NewGameInProgress();
    if (!setup) return;
    if (std::string message = StartCustomChampionship(*setup, Choices(), human_count_);
        !message.empty()) {
        ShowMessage(message);
        return;
    }
    // The setup window must go before Close, because Close runs on_close, which would otherwise
    // show that window again.
    CloseSetupWindow();
    // TForm11 is created while this window still exists and is shown only after this window has
    // closed.
    TForm11& choice = Screen::Get().Create<TForm11>();
    Close();
    choice.Show();
}

}  // namespace kv
