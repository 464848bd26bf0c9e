/*
 * Builds the first new-game window. Here the player chooses real-country mode with its leagues and
 * competitions, or the custom championship, plus the number of human players. The constructor lays
 * out kControls, wires the check boxes so the two continental cups stay consistent, and calls
 * ScanClubFiles. ScanClubFiles starts the shared setup, fills the league grid and the main-country
 * combo from the teams folder, and shows any folder problems in Memo1. The radio buttons enable or
 * disable the real-mode controls. Start either hides this window and opens TForm39, or passes
 * Choices to StartRealCountriesGame and opens TForm56 or TForm11 depending on the league format.
 */
#include "screens/newgame/new_game_setup_window.h"

#include <string>

#include "core/display_names.h"
#include "core/text_tables.h"
#include "platform/window/busy_cursor.h"
#include "platform/window/combo_box.h"
#include "platform/window/memo.h"
#include "platform/window/message_box.h"
#include "platform/window/screen.h"
#include "screens/newgame/club_choice_window.h"
#include "screens/newgame/country_grid.h"
#include "screens/newgame/custom_championship_window.h"
#include "screens/newgame/new_game_flow.h"
#include "screens/start/country_columns.h"
#include "screens/start/game_pictures.h"
#include "screens/start/title_window.h"
#include "screens/start/window_background.h"
#include "screens/start/window_layout.h"
#include "ui/grid/report_grid.h"
#include "ui/markup/markup_check_box.h"
#include "ui/markup/markup_control_classes.h"
#include "ui/markup/markup_radio_button.h"

namespace kv {
namespace {

// Font for the panel's small texts and check boxes.
constexpr LayoutFont kText = {"Tahoma", 8, 0, kPanelTextColour};
// Font for the two section headings.
constexpr LayoutFont kHeading = {"Tahoma", 10, fsBold, kPanelHeadingColour};

// Order is significant: entry i pairs with show_continental_matches[i], both when ScanClubFiles
// sets the defaults and when Choices reads the boxes back.
constexpr const char* kShowMatchBoxes[] = {"ck_verjlib", "ck_verjlig", "ck_verjafr", "ck_verjasi"};
// Caption of LabelNota, pointing the player to the teams folder for further leagues.
constexpr const char* kFurtherLeaguesNote =
    "<SHAD>Outras ligas podem ser jogadas: copie os arquivos de times (.b14) de cada país para a "
    "pasta teams e elas aparecem nesta lista.</SHAD>";

// The methods below look controls up by these names, and kRealModeControls and kShowMatchBoxes
// list some of them as well, so a rename must follow in all three places. rd1 starts checked, so
// the real-mode controls start enabled. Memo1 starts hidden until ScanClubFiles finds a notice.
const LayoutControl kControls[] = {
    {.name = "Panel1",
     .class_name = "TUiSmoothPanel",
     .bounds = {10, 10, 780, 580},
     .color = 0x3A2A10},
    {.name = "rd1",
     .class_name = "TMarkupRadioButton",
     .parent = "Panel1",
     .bounds = {20, 12, 360, 20},
     .caption = "<SHAD>Jogar campeonatos por países (modo real)</SHAD>",
     .font = kText,
     .properties = {{"Checked", "True"},
                    {"Transparent", "True"},
                    {"ShadowColor", "clBlack"},
                    {"ShadowOffset", "0"},
                    {"TabOrder", "0"}}},
    {.name = "rd2",
     .class_name = "TMarkupRadioButton",
     .parent = "Panel1",
     .bounds = {390, 12, 370, 20},
     .caption = "<SHAD>Jogar campeonato personalizado (modo fantasia)</SHAD>",
     .font = kText,
     .properties = {{"Transparent", "True"},
                    {"ShadowColor", "clBlack"},
                    {"ShadowOffset", "0"},
                    {"TabOrder", "1"}}},
    {.name = "LabelClubes",
     .class_name = "TMarkupLabel",
     .parent = "Panel1",
     .bounds = {20, 44, 340, 20},
     .caption = "Campeonatos de Clubes",
     .font = kHeading,
     .properties = kPanelText},
    {.name = "LabelSistema",
     .class_name = "TMarkupLabel",
     .parent = "Panel1",
     .bounds = {20, 72, 110, 18},
     .caption = "<SHAD>Sistema de disputa:</SHAD>",
     .font = kText,
     .properties = kPanelText},
    {.name = "ComboBox1",
     .class_name = "TComboBox",
     .parent = "Panel1",
     .bounds = {135, 68, 220, 21},
     .properties = {{"TabOrder", "2"}}},
    {.name = "ckestadual",
     .class_name = "TMarkupCheckBox",
     .parent = "Panel1",
     .bounds = {20, 96, 360, 20},
     .caption = "<SHAD>Jogar Estaduais</SHAD>",
     .font = kText,
     .properties = {{"Transparent", "True"},
                    {"ShadowColor", "clBlack"},
                    {"ShadowOffset", "0"},
                    {"TabOrder", "3"}}},
    {.name = "ckcopa",
     .class_name = "TMarkupCheckBox",
     .parent = "Panel1",
     .bounds = {20, 118, 360, 20},
     .caption = "<SHAD>Jogar Copa</SHAD>",
     .font = kText,
     .properties = {{"Checked", "True"},
                    {"Transparent", "True"},
                    {"ShadowColor", "clBlack"},
                    {"ShadowOffset", "0"},
                    {"TabOrder", "4"}}},
    {.name = "ckinter1",
     .class_name = "TMarkupCheckBox",
     .parent = "Panel1",
     .bounds = {20, 140, 360, 20},
     .caption = "<SHAD>Jogar Libertadores/Liga dos Campeões/Liga Africana/Liga Asiática</SHAD>",
     .font = kText,
     .properties = {{"Checked", "True"},
                    {"Transparent", "True"},
                    {"ShadowColor", "clBlack"},
                    {"ShadowOffset", "0"},
                    {"TabOrder", "5"}}},
    {.name = "ck_verjlib",
     .class_name = "TMarkupCheckBox",
     .parent = "Panel1",
     .bounds = {36, 162, 80, 20},
     .caption = "<SHAD>Ver jogos</SHAD>",
     .font = kText,
     .properties = {{"Checked", "True"},
                    {"Transparent", "True"},
                    {"ShadowColor", "clBlack"},
                    {"ShadowOffset", "0"},
                    {"TabOrder", "6"}}},
    {.name = "ck_verjlig",
     .class_name = "TMarkupCheckBox",
     .parent = "Panel1",
     .bounds = {122, 162, 80, 20},
     .caption = "<SHAD>Ver jogos</SHAD>",
     .font = kText,
     .properties = {{"Checked", "True"},
                    {"Transparent", "True"},
                    {"ShadowColor", "clBlack"},
                    {"ShadowOffset", "0"},
                    {"TabOrder", "7"}}},
    {.name = "ck_verjafr",
     .class_name = "TMarkupCheckBox",
     .parent = "Panel1",
     .bounds = {208, 162, 80, 20},
     .caption = "<SHAD>Ver jogos</SHAD>",
     .font = kText,
     .properties = {{"Transparent", "True"},
                    {"ShadowColor", "clBlack"},
                    {"ShadowOffset", "0"},
                    {"TabOrder", "8"}}},
    {.name = "ck_verjasi",
     .class_name = "TMarkupCheckBox",
     .parent = "Panel1",
     .bounds = {294, 162, 80, 20},
     .caption = "<SHAD>Ver jogos</SHAD>",
     .font = kText,
     .properties = {{"Transparent", "True"},
                    {"ShadowColor", "clBlack"},
                    {"ShadowOffset", "0"},
                    {"TabOrder", "9"}}},
    {.name = "ckinter1_grupos",
     .class_name = "TMarkupCheckBox",
     .parent = "Panel1",
     .bounds = {36, 184, 300, 20},
     .caption = "<SHAD>Jogar na 1ª temporada</SHAD>",
     .font = kText,
     .properties = {{"Checked", "True"},
                    {"Transparent", "True"},
                    {"ShadowColor", "clBlack"},
                    {"ShadowOffset", "0"},
                    {"TabOrder", "10"}}},
    {.name = "ckinter2",
     .class_name = "TMarkupCheckBox",
     .parent = "Panel1",
     .bounds = {20, 206, 360, 20},
     .caption = "<SHAD>Jogar Copa Sul-Americana/Liga Uefa</SHAD>",
     .font = kText,
     .properties = {{"Checked", "True"},
                    {"Transparent", "True"},
                    {"ShadowColor", "clBlack"},
                    {"ShadowOffset", "0"},
                    {"TabOrder", "11"}}},
    {.name = "LabelSelecoes",
     .class_name = "TMarkupLabel",
     .parent = "Panel1",
     .bounds = {20, 238, 340, 20},
     .caption = "Campeonatos de Seleções",
     .font = kHeading,
     .properties = kPanelText},
    {.name = "ckcopamundo",
     .class_name = "TMarkupCheckBox",
     .parent = "Panel1",
     .bounds = {20, 264, 360, 20},
     .caption = "<SHAD>Jogar Copa do Mundo</SHAD>",
     .font = kText,
     .properties = {{"Checked", "True"},
                    {"Transparent", "True"},
                    {"ShadowColor", "clBlack"},
                    {"ShadowOffset", "0"},
                    {"TabOrder", "12"}}},
    {.name = "ckgruposcopamundo",
     .class_name = "TMarkupCheckBox",
     .parent = "Panel1",
     .bounds = {36, 286, 300, 20},
     .caption = "<SHAD>Grupos reais em 2014</SHAD>",
     .font = kText,
     .properties = {{"Checked", "True"},
                    {"Transparent", "True"},
                    {"ShadowColor", "clBlack"},
                    {"ShadowOffset", "0"},
                    {"TabOrder", "13"}}},
    {.name = "ckeurocopa",
     .class_name = "TMarkupCheckBox",
     .parent = "Panel1",
     .bounds = {20, 308, 360, 20},
     .caption = "<SHAD>Jogar Eurocopa</SHAD>",
     .font = kText,
     .properties = {{"Checked", "True"},
                    {"Transparent", "True"},
                    {"ShadowColor", "clBlack"},
                    {"ShadowOffset", "0"},
                    {"TabOrder", "14"}}},
    {.name = "ckcopaamerica",
     .class_name = "TMarkupCheckBox",
     .parent = "Panel1",
     .bounds = {20, 330, 360, 20},
     .caption = "<SHAD>Jogar Copa América</SHAD>",
     .font = kText,
     .properties = {{"Checked", "True"},
                    {"Transparent", "True"},
                    {"ShadowColor", "clBlack"},
                    {"ShadowOffset", "0"},
                    {"TabOrder", "15"}}},
    {.name = "LabelHumanos",
     .class_name = "TMarkupLabel",
     .parent = "Panel1",
     .bounds = {20, 364, 240, 34},
     .caption = "<SHAD>Número de times controlados por<BR>jogadores humanos:</SHAD>",
     .font = kText,
     .properties = kPanelText},
    {.name = "ComboBox2",
     .class_name = "TComboBox",
     .parent = "Panel1",
     .bounds = {270, 370, 60, 21},
     .properties = {{"TabOrder", "16"}}},
    {.name = "Memo1",
     .class_name = "TMemo",
     .parent = "Panel1",
     .bounds = {20, 408, 350, 110},
     .properties = {{"Visible", "False"}, {"TabOrder", "17"}}},
    {.name = "LabelLigas",
     .class_name = "TMarkupLabel",
     .parent = "Panel1",
     .bounds = {390, 44, 370, 20},
     .caption = "<SHAD>Selecione as ligas que vão ser jogadas:</SHAD>",
     .font = kText,
     .properties = kPanelText},
    {.name = "list1",
     .class_name = "TReportGrid",
     .parent = "Panel1",
     .bounds = {390, 68, 370, 380},
     .properties = {{"TabOrder", "18"}}},
    {.name = "SchemeButton3",
     .class_name = "TUiGlowButton",
     .parent = "Panel1",
     .bounds = {390, 454, 100, 25},
     .caption = "Sel. todas",
     .properties = {{"TabOrder", "19"}}},
    {.name = "LabelNota",
     .class_name = "TMarkupLabel",
     .parent = "Panel1",
     .bounds = {390, 484, 370, 40},
     .caption = kFurtherLeaguesNote,
     .font = kText,
     .properties = kPanelText},
    {.name = "combo1",
     .class_name = "TComboBox",
     .parent = "Panel1",
     .bounds = {500, 456, 150, 21},
     .properties = {{"Visible", "False"}, {"Enabled", "False"}, {"TabOrder", "20"}}},
    {.name = "SchemeButton1",
     .class_name = "TUiGlowButton",
     .parent = "Panel1",
     .bounds = {20, 532, 170, 32},
     .caption = "<< Voltar ao início",
     .properties = {{"TabOrder", "21"}}},
    {.name = "SchemeButton2",
     .class_name = "TUiGlowButton",
     .parent = "Panel1",
     .bounds = {590, 532, 170, 32},
     .caption = "Iniciar Jogo >>",
     .properties = {{"TabOrder", "22"}}},
};

// The boxes the custom mode switches off along with the league grid.
constexpr const char* kRealModeControls[] = {
    "combo1",     "ComboBox1",     "ckestadual",  "ckcopa",
    "ckinter1",   "ckinter2",      "ckcopamundo", "ckgruposcopamundo",
    "ckeurocopa", "ckcopaamerica", "list1",       "ckinter1_grupos",
    "ck_verjlib", "ck_verjlig",    "ck_verjafr",  "ck_verjasi",
};

}  // namespace

// KeyPreview lets the form see keys before its focused control does.
const WindowLayout kForm9Layout = {
    .name = "Form9",
    .class_name = "TForm9",
    .client_width = 800,
    .client_height = 600,
    .font = {"Tahoma", 8, 0, clWindowText},
    .color = clBlack,
    .properties = {{"BorderStyle", "bsNone"}, {"KeyPreview", "True"}},
    .controls = kControls,
    .register_classes = RegisterNewGameControlClasses,
};

// Only one window of this kind is meant to be open at a time. Its constructor starts a new shared
// setup through ScanClubFiles and so replaces any earlier one.
TForm9::TForm9() : Form("Form9") {
    BuildWindowLayout(*this, kForm9Layout);
    FillScreen(*this);
    TileGameBackground(*this);
    list1_ = &ControlNamed<TReportGrid>(*this, "list1");
    combo1_ = &ControlNamed<ComboBox>(*this, "combo1");
    combo_box1_ = &ControlNamed<ComboBox>(*this, "ComboBox1");
    combo_box2_ = &ControlNamed<ComboBox>(*this, "ComboBox2");
    rd1_ = &ControlNamed<TMarkupRadioButton>(*this, "rd1");
    rd2_ = &ControlNamed<TMarkupRadioButton>(*this, "rd2");

    // Choices maps index 1 to kDivisionsOf20 and any other index to kDivisionsOf10, so the item
    // order must stay as it is.
    combo_box1_->SetItems({"Divisões com 10 times cada", "Divisões com 20 times cada"});
    combo_box1_->SetItemIndex(0);
    // Choices and SchemeButton2Click both use ItemIndex + 1, so item "1" at index 0 means one
    // human player.
    combo_box2_->SetItems({"1", "2", "3", "4", "5", "6"});
    combo_box2_->SetItemIndex(0);
    // Each item stores a country in its image slot. The flag list draws that image, and Choices
    // reads the country back through ItemImage.
    combo1_->images = &CountryFlagImages();

    SetUpCountryGrid(*list1_);
    list1_->on_cell_click = [this](int col, int row) { list1CellClick(col, row); };

    rd1_->on_click = [this] { rd1Click(); };
    rd2_->on_click = [this] { rd2Click(); };
    // ckcopa and ckestadual share ckinter1's handler. That handler only looks at ckinter1, so
    // clicking either of them changes nothing.
    Check("ckinter1").on_click = [this] { ckinter1Click(); };
    Check("ckcopa").on_click = [this] { ckinter1Click(); };
    Check("ckestadual").on_click = [this] { ckinter1Click(); };
    // All of these run ckinter2Click. It only compares ckinter2 with ckinter1, so a click on any
    // of the others acts only when ckinter2 is ticked and ckinter1 is not.
    for (const char* name : {"ckinter2", "ckcopamundo", "ckgruposcopamundo", "ckeurocopa",
                             "ckcopaamerica", "ckinter1_grupos"})
        Check(name).on_click = [this] { ckinter2Click(); };
    for (const char* name : kShowMatchBoxes) Check(name).on_click = [this] { ckinter2Click(); };
    ControlNamed<Control>(*this, "SchemeButton1").on_click = [this] { SchemeButton1Click(); };
    ControlNamed<Control>(*this, "SchemeButton2").on_click = [this] { SchemeButton2Click(); };
    ControlNamed<Control>(*this, "SchemeButton3").on_click = [this] { SchemeButton3Click(); };
    // Alt+F4 is swallowed: the window is left only by its two buttons.
    on_close_query = [](bool& can_close) { can_close = false; };
    // Runs after the handlers are wired. Setting the show-match defaults therefore goes through
    // controls that are already in place.
    ScanClubFiles();
    FitListsToWholeRows(*this);
    DoCreate();
}

// The const_cast lets const methods such as Choices reach controls through ControlNamed, which
// takes a non-const form.
TMarkupCheckBox& TForm9::Check(std::string_view name) const {
    return ControlNamed<TMarkupCheckBox>(const_cast<TForm9&>(*this), name);
}

// Starts a new shared setup, which replaces any earlier one, then rescans the teams folder and
// refills both lists.
void TForm9::ScanClubFiles() {
    NewGameSetup& setup = StartNewGameSetup();
    const std::string folder = NewGameTeamsFolder();
    // The kv:: qualifier is needed because this member's own name hides the free function inside
    // the class.
    setup.scan = kv::ScanClubFiles(folder);
    listed_ = ListedCountries(setup.scan);

    // Cleared first so that a second call does not add duplicate rows or items.
    list1_->ClearRows();
    combo1_->Clear();
    for (const CountryClubs& c : listed_) {
        // Enabled only inside the loop, so when no country is listed combo1 keeps the disabled
        // state from the layout.
        combo1_->SetEnabled(true);
        const std::string adjective = NationalityAdjective(c.country);
        // Uses the nationality adjective when there is one, and falls back to the country name
        // when the adjective is empty.
        combo1_->AddItem(adjective.empty() ? std::string(CountryName(c.country)) : adjective,
                         c.country);
        // Only the home country's row starts ticked.
        AddCountryRow(*list1_, c, c.country == kHomeCountry);
    }
    const int main_country = DefaultMainCountry(listed_);
    // If several items match, the last one wins. If none match, the selection is left as it is.
    for (int i = 0; i < combo1_->Count(); ++i)
        if (combo1_->ItemImage(i) == main_country) combo1_->SetItemIndex(i);

    const NewGameChoices defaults = DefaultChoices(listed_);
    // Four boxes, one per entry of kShowMatchBoxes.
    for (int i = 0; i < 4; ++i)
        Check(kShowMatchBoxes[i]).SetChecked(defaults.show_continental_matches[i]);

    std::string notice = TeamsFolderProblem(setup.scan, folder);
    const std::string skipped = SkippedFilesNotice(setup.scan);
    // A newline joins the two parts only when both are present. For example, problem "A" and
    // skipped "B" give "A\nB".
    if (!skipped.empty()) notice += (notice.empty() ? "" : "\n") + skipped;
    Memo& memo = ControlNamed<Memo>(*this, "Memo1");
    std::vector<std::string> lines;
    // Splits the notice on newlines. "A\nB" gives {"A","B"}. "A\n" gives {"A"}, because the loop
    // ends when from reaches the size. An empty notice gives no lines. When find returns npos,
    // substr takes the rest of the string.
    for (std::size_t from = 0; from < notice.size();) {
        const std::size_t end = notice.find('\n', from);
        lines.push_back(notice.substr(from, end - from));
        if (end == std::string::npos) break;
        from = end + 1;
    }
    memo.SetLines(std::move(lines));
    // The memo appears only when there is something to report.
    memo.SetVisible(!notice.empty());
}

void TForm9::list1CellClick(int col, int row) {
    // No counts are shown here, so the result of the toggle is ignored.
    ToggleCountryTick(*list1_, col, row);
}

void TForm9::SchemeButton3Click() {
    // Ticks every row by writing "1" into the kCountryTick column. Nothing here unticks rows.
    for (int row = 0; row < list1_->GetRowCount(); ++row)
        list1_->SetCellTextByVariant(kCountryTick, row, "1");
}

void TForm9::ckinter1Click() {
    // Unticking the first continental cup also unticks the second.
    if (!Check("ckinter1").Checked()) Check("ckinter2").SetChecked(false);
}

void TForm9::ckinter2Click() {
    // Ticking the second cup forces the first on. Together with ckinter1Click this keeps ckinter2
    // ticked only while ckinter1 is.
    if (Check("ckinter2").Checked() && !Check("ckinter1").Checked())
        Check("ckinter1").SetChecked(true);
}

// SchemeButton3, ComboBox2 and the navigation buttons are not in kRealModeControls, so they stay
// usable in custom mode.
void TForm9::EnableRealModeControls(bool enabled) {
    for (const char* name : kRealModeControls)
        ControlNamed<Control>(*this, name).SetEnabled(enabled);
}

void TForm9::rd1Click() {
    // The radio buttons clear each other by hand, so only one stays checked.
    rd2_->SetChecked(false);
    EnableRealModeControls(true);
}

void TForm9::rd2Click() {
    rd1_->SetChecked(false);
    EnableRealModeControls(false);
}

// Reads the live state of every control each time it is called.
NewGameChoices TForm9::Choices() const {
    NewGameChoices choices;
    choices.leagues = TickedCountries(*list1_);
    // With no item selected, falls back to the same default country that ScanClubFiles chose.
    choices.main_country = combo1_->ItemIndex() >= 0 ? combo1_->ItemImage(combo1_->ItemIndex())
                                                     : DefaultMainCountry(listed_);
    choices.league_format = combo_box1_->ItemIndex() == 1 ? kDivisionsOf20 : kDivisionsOf10;
    choices.state_leagues = Check("ckestadual").Checked();
    choices.national_cup = Check("ckcopa").Checked();
    choices.continental_cup = Check("ckinter1").Checked();
    choices.continental_cup_first_season = Check("ckinter1_grupos").Checked();
    // The second cup is reported only together with the first, even if the boxes were changed
    // without going through the click handlers.
    choices.second_continental_cup = Check("ckinter2").Checked() && choices.continental_cup;
    for (int i = 0; i < 4; ++i)
        choices.show_continental_matches[i] = Check(kShowMatchBoxes[i]).Checked();
    choices.world_cup = Check("ckcopamundo").Checked();
    choices.real_world_cup_groups = Check("ckgruposcopamundo").Checked();
    choices.euro = Check("ckeurocopa").Checked();
    choices.copa_america = Check("ckcopaamerica").Checked();
    // Index 0 to 5 gives 1 to 6 human players.
    choices.human_count = combo_box2_->ItemIndex() + 1;
    return choices;
}

void TForm9::SchemeButton1Click() {
    // The setup is discarded before Form1 is shown, so nothing from this setup carries over.
    DiscardNewGameSetup();
    if (Form1()) Form1()->Show();
    CloseForGood(*this);
}

void TForm9::SchemeButton2Click() {
    NewGameSetup* setup = NewGameInProgress();
    if (!setup) return;
    // In custom mode the setup window is hidden, not closed. TForm39 later closes it with
    // CloseSetupWindow or shows it again with ShowSetupWindowAgain. The inner scope ends the busy
    // cursor before the custom window is shown.
    if (rd2_->Checked()) {
        Form* custom = nullptr;
        {
            BusyCursor busy;
            // The human count is taken from ComboBox2 here, because the custom window has no
            // control of its own for it.
            custom = &Screen::Get().Create<TForm39>(combo_box2_->ItemIndex() + 1);
            Hide();
        }
        custom->Show();
        return;
    }
    const NewGameChoices choices = Choices();
    // Checked before any building, so an empty league list never reaches StartRealCountriesGame.
    if (choices.leagues.empty()) {
        ShowMessage(std::string(kNoLeagueChosen));
        return;
    }
    // Dealing the clubs into divisions and reading the crests for the club choice take a
    // moment; the hourglass is gone again before any message or the next window.
    Form* next = nullptr;
    std::string message;
    {
        BusyCursor busy;
        // An empty message means success. A non-empty one is shown and this window stays open.
        message = StartRealCountriesGame(*setup, choices);
        // 20-team divisions lead to TForm56, and any other format leads to TForm11.
        if (message.empty())
            next = choices.league_format == kDivisionsOf20
                       ? static_cast<Form*>(&Screen::Get().Create<TForm56>())
                       : static_cast<Form*>(&Screen::Get().Create<TForm11>());
    }
    // next stays null only when StartRealCountriesGame returned a message.
    if (!next) {
        ShowMessage(message);
        return;
    }
    // This window closes for good before the next one appears. The shared setup stays in progress
    // for that next window.
    CloseForGood(*this);
    next->Show();
}

}  // namespace kv
