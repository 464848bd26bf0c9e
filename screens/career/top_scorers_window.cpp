/*
 * Lists top scorers in a grid, either for one competition's season or of all time, and lets the
 * user pick the competition, the country's league and the state. The combo handlers combo1Select,
 * combopaisChange and combo2Change end in ShowSeasonScorers or ShowAllTimeScorers. Those two set
 * shown_competition_ and hand a scorer list to Fill, which is the only code that writes the grid's
 * rows. choices_ runs item for item with the competition combo, and states_ with the state combo,
 * so each handler maps an item index back through them and ignores any index outside them.
 * Double-clicking a row passes its player to the window opened as TForm16.
 */
#include "screens/career/top_scorers_window.h"

#include <algorithm>
#include <string>

#include "core/game_data.h"
#include "core/lookups.h"
#include "core/screen_size.h"
#include "core/text_tables.h"
#include "platform/gfx/text_layout.h"
#include "platform/window/busy_cursor.h"
#include "platform/window/classic_look.h"
#include "platform/window/combo_box.h"
#include "platform/window/label.h"
#include "platform/window/screen.h"
#include "screens/career/career_lists.h"
#include "screens/main/main_window.h"
#include "screens/start/country_columns.h"
#include "screens/start/window_background.h"
#include "screens/start/window_keys.h"
#include "screens/start/window_layout.h"
#include "ui/grid/report_grid.h"

namespace kv {
namespace {

// Cap on all-time rows, kept until the "clique aqui" label asks for all of them.
constexpr int kAllTimeShown = 100;
// Area selectors passed as FindCompetitionId's second argument for the continental cups; kBrazil
// is also the fallback country when there is no user club.
constexpr int kBrazil = 29;
constexpr int kEurope = 3;
constexpr int kAfrica = 1;
constexpr int kAsia = 9;
constexpr int kAllTime = 0;  // the kind of "Melhores de Sempre" in the choices

const LayoutControl kControls[] = {
    {.name = "Label3",
     .class_name = "TLabel",
     .bounds = {12, 10, 300, 18},
     .caption = "Artilheiros",
     .font = kCareerTitleFont,
     .properties = {{"AutoSize", "False"}, {"Transparent", "True"}}},
    {.name = "Label2",
     .class_name = "TLabel",
     .bounds = {12, 40, 28, 14},
     .caption = "Ver:",
     .font = kCareerTextFont,
     .properties = {{"AutoSize", "False"}, {"Transparent", "True"}}},
    {.name = "combo1",
     .class_name = "TComboBox",
     .bounds = {42, 36, 170, 21},
     .properties = {{"TabOrder", "0"}}},
    {.name = "combopais",
     .class_name = "TComboBox",
     .bounds = {220, 36, 150, 21},
     .properties = {{"TabOrder", "1"}}},
    {.name = "combo2",
     .class_name = "TComboBox",
     .bounds = {378, 36, 150, 21},
     .properties = {{"TabOrder", "2"}, {"Visible", "False"}}},
    {.name = "t1",
     .class_name = "TReportGrid",
     .bounds = {12, 64, 516, 330},
     .properties = {{"TabOrder", "3"}}},
    {.name = "Label4",
     .class_name = "TLabel",
     .bounds = {12, 402, 290, 14},
     .caption = "mostrando apenas os 100 primeiros, para mostrar todos",
     .font = kCareerTextFont,
     .properties = {{"AutoSize", "False"}, {"Visible", "False"}, {"Transparent", "True"}}},
    {.name = "Label1",
     .class_name = "TLabel",
     .bounds = {304, 402, 70, 14},
     .caption = "clique aqui",
     .font = {"Tahoma", 8, fsUnderline, 0x00FFCC66},
     .properties = {{"AutoSize", "False"},
                    {"Visible", "False"},
                    {"Cursor", "crHandPoint"},
                    {"Transparent", "True"}}},
    {.name = "SchemeButton1",
     .class_name = "TSchemeButton",
     .bounds = {512, 6, 24, 22},
     .caption = "X",
     .properties = {{"TabOrder", "4"}}},
};

}  // namespace

const WindowLayout kForm20Layout = {
    .name = "Form20",
    .class_name = "TForm20",
    .client_width = 540,
    .client_height = 424,
    .caption = "Artilheiros",
    .font = {"Tahoma", 8, 0, clWindowText},
    .color = kCareerBackground,
    .properties = {{"Position", "poScreenCenter"}, {"BorderStyle", "bsNone"}},
    .controls = kControls,
    .register_classes = RegisterCareerWindowClasses,
};

TForm20::TForm20() : Form("Form20") {
    BuildWindowLayout(*this, kForm20Layout);
    TileGameBackground(*this);
    // A list this large takes the whole of a screen of 800x600 or less.
    if (ScreenSizeClass() < 2) FillScreen(*this);
    CloseOnEscape(*this);
    // Cached once here; every later method writes to the grid through it.
    grid_ = &ControlNamed<TReportGrid>(*this, "t1");
    auto& columns = grid_->Columns();
    columns.Add("ncpos").SetWidth(30);
    columns.Add("gcjogador").SetWidth(130);
    columns.Add("gcclube").SetWidth(100);
    columns.Add("gcgols").SetWidth(50);
    columns.Add("gcjogos").SetWidth(50);
    columns.Add("gcgolst").SetWidth(70);
    columns.Add("gcjogost").SetWidth(70);
    // Two hidden columns carry the player's id, and t1DblClick reads it back from gcjogid.
    columns.Add("gcid").SetVisible(false);
    columns.Add("gcjogid").SetVisible(false);
    const char* captions[][2] = {{"ncpos", ""},
                                 {"gcjogador", "Jogador"},
                                 {"gcclube", "Clube"},
                                 {"gcgols", "Gols"},
                                 {"gcjogos", "Jogos"},
                                 {"gcgolst", "Total Gols "},
                                 {"gcjogost", "Total Jogos"}};
    for (const auto& [name, caption] : captions)
        columns.ColumnByName(name)->Header().SetCaption(caption);
    // Starts in the season layout: per-competition goals and games shown, the career totals and
    // the 100-row notice hidden.
    ShowAllTimeColumns(false);
    BandRows(*grid_);
    FitListsToWholeRows(*this);
    grid_->on_dbl_click = [this] { t1DblClick(); };
    Competitions().on_change = [this] { combo1Select(); };
    States().on_change = [this] { combo2Change(); };
    Countries().on_change = [this] { combopaisChange(); };
    ControlNamed<Label>(*this, "Label1").on_click = [this] { Label1Click(); };
    ControlNamed<Control>(*this, "SchemeButton1").on_click = [this] { Close(); };

    const GameData& data = Game();
    const int user = data.game_state.user_club;
    const bool has_user = user >= 0 && user < static_cast<int>(data.teams.size());
    // The returned index becomes league_, clamped to 0 when negative; FillCompetitionList and
    // ShowSeasonScorers both read it.
    league_ = FillLeagueCombo(Countries(), has_user ? data.teams[user].country : kBrazil);
    if (league_ < 0) league_ = 0;
    FillCompetitionList();
    // The state combo is filled only when state leagues are on. Otherwise the combo and states_
    // stay empty, and combo2Change passes state -1.
    if (data.game_state.state_leagues_on) {
        int chosen = -1;
        States().images = &StateFlagImages();
        // Only active state leagues are listed, and states_[i] records the state id of combo item
        // i.
        for (int s = 0; s < kStateCount; ++s) {
            if (!data.state_leagues[s].active) continue;
            States().AddItem(std::string(state_names[s]), s);
            states_.push_back(s);
        }
        // Preselects the user's state if it is listed, else the first of three fixed state ids
        // that is listed, else item 0; the result is -1 when no state is active.
        const int wanted[] = {has_user ? data.teams[user].state : -1, 25, 18, 10};
        for (int state : wanted) {
            // The inner loop stops once chosen is set, and the break ends the search at the first
            // wanted state found.
            for (int i = 0; i < static_cast<int>(states_.size()) && chosen < 0; ++i)
                if (states_[i] == state) chosen = i;
            if (chosen >= 0) break;
        }
        States().SetItemIndex(chosen >= 0 ? chosen : (states_.empty() ? -1 : 0));
        // The list drops as wide as its longest name needs beside its flag and the list's bar:
        // the field is narrower than "Rio Grande do Norte" with a flag.
        States().on_drop_down = [this] {
            ComboBox& states = States();
            int widest = 0;
            for (const std::string& item : states.Items())
                widest = std::max(widest, MeasureTextWidth(states.font(), item));
            // Example: a 16-pixel flag, a widest name of 120 and a 17-pixel bar give 2 + 16 + 4 +
            // 120 + 6 + 17 + 4 = 169 pixels.
            states.drop_width = 2 + states.images->width + 4 + widest + 6 + kScrollBarWidth + 4;
        };
    }
    // Shows first-division national scorers, which matches item 0 that FillCompetitionList
    // selected, as long as the league offers at least one division.
    ShowSeasonScorers(ckNationalLeague, -1, 1);
}

ComboBox& TForm20::Competitions() {
    return ControlNamed<ComboBox>(*this, "combo1");
}
ComboBox& TForm20::States() {
    return ControlNamed<ComboBox>(*this, "combo2");
}
ComboBox& TForm20::Countries() {
    return ControlNamed<ComboBox>(*this, "combopais");
}

// Rebuilds the competition combo and choices_ together, item for item, so an index into one is an
// index into the other; it then reselects item 0.
void TForm20::FillCompetitionList() {
    const t_game_state& gs = Game().game_state;
    choices_.clear();
    Competitions().Clear();
    auto add = [this](const std::string& text, Choice choice) {
        Competitions().AddItem(text);
        choices_.push_back(choice);
    };
    // Only the divisions the chosen league really has: a division it lacks has no competition
    // id, and an unknown id would list the friendlies' goals.
    const int divisions = OfferedDivisions(Game(), league_);
    for (int d = 1; d <= divisions; ++d)
        add("Nacional - " + std::to_string(d) + "ª divisão", {ckNationalLeague, -1, d});
    if (gs.national_cup_on) add("Copa", {ckNationalCup, -1, -1});
    if (gs.state_leagues_on) add("Estadual", {ckStateChampionship, -1, 1});
    // Continental cups appear from season 2, or in season 1 only when continental_cup_first_season
    // is set; the second continental cup waits for season 2 in any case.
    if (gs.continental_cup_on && (gs.season >= 2 || gs.continental_cup_first_season)) {
        add("Libertadores", {ckContinentalCup, kBrazil, -1});
        add("Liga Campeões", {ckContinentalCup, kEurope, -1});
        add(std::string(continental_cup_names[2]), {ckContinentalCup, kAfrica, -1});
        add(std::string(continental_cup_names[3]), {ckContinentalCup, kAsia, -1});
    }
    if (gs.second_continental_cup_on && gs.season >= 2) {
        add("Sul-Americana", {ckSecondContinentalCup, kBrazil, -1});
        add("Liga Europa", {ckSecondContinentalCup, kEurope, -1});
    }
    // The all-time entry is always added last, so the list is never empty.
    add("Melhores de Sempre", {kAllTime, -1, -1});
    Competitions().SetItemIndex(0);
}

// Swaps the per-season columns for the career-total ones and shows the 100-row notice along with
// the all-time layout; ShowAllTimeScorers hides the notice again when every row is shown.
void TForm20::ShowAllTimeColumns(bool all_time) {
    auto& columns = grid_->Columns();
    columns.ColumnByName("gcgolst")->SetVisible(all_time);
    columns.ColumnByName("gcjogost")->SetVisible(all_time);
    columns.ColumnByName("gcgols")->SetVisible(!all_time);
    columns.ColumnByName("gcjogos")->SetVisible(!all_time);
    ControlNamed<Label>(*this, "Label4").SetVisible(all_time);
    ControlNamed<Label>(*this, "Label1").SetVisible(all_time);
}

// An index outside choices_, such as -1 with nothing selected, changes nothing. The state combo is
// visible only for the state championship, whose scorers go through combo2Change so that the
// selected state is used.
void TForm20::combo1Select() {
    const int index = Competitions().ItemIndex();
    if (index < 0 || index >= static_cast<int>(choices_.size())) return;
    const Choice choice = choices_[index];
    States().SetVisible(choice.kind == ckStateChampionship);
    ShowAllTimeColumns(choice.kind == kAllTime);
    if (choice.kind == kAllTime) {
        // The all-time list has no country, so the country combo hides; ShowSeasonScorers shows it
        // again when a national choice applies.
        Countries().Hide();
        // Opens capped at kAllTimeShown rows.
        ShowAllTimeScorers(false);
    } else if (choice.kind == ckStateChampionship) {
        combo2Change();
    } else {
        ShowSeasonScorers(choice.kind, choice.selector, choice.division);
    }
}

void TForm20::combo2Change() {
    const int index = States().ItemIndex();
    // With no state selected this gives -1, which ShowSeasonScorers turns into competition 0.
    const int state = index >= 0 && index < static_cast<int>(states_.size()) ? states_[index] : -1;
    ShowSeasonScorers(ckStateChampionship, state, 1);
}

void TForm20::combopaisChange() {
    // A combo with nothing selected (-1) falls back to league 0.
    league_ = std::max(0, Countries().ItemIndex());
    const int index = Competitions().ItemIndex();
    const bool national =
        index >= 0 && index < static_cast<int>(choices_.size()) &&
        (choices_[index].kind == ckNationalLeague || choices_[index].kind == ckNationalCup);
    // Only national choices depend on the league, so only they are redrawn; any other competition
    // keeps the rows on show.
    if (national) {
        // A division the new league lacks falls back to its first.
        const Choice c = choices_[index];
        // The division is clamped to the new league's count: a third division chosen for a league
        // offering two shows the second division's scorers.
        const int division = c.kind == ckNationalLeague
                                 ? std::min(c.division, OfferedDivisions(Game(), league_))
                                 : c.division;
        ShowSeasonScorers(c.kind, -1, division);
    }
    // The list is rebuilt afterwards so its division entries match the new league, and this
    // reselects item 0.
    FillCompetitionList();
}

// Turns the kind, selector and division into a competition id and fills the grid with that
// competition's season scorers. The id stays 0 when no state is given, or when league_ lies past
// league_configs or the league's country is negative.
void TForm20::ShowSeasonScorers(int kind, int selector, int division) {
    const GameData& data = Game();
    int competition = 0;
    if (kind == ckStateChampionship) {
        // State championships are looked up by state (the selector) and division, with no country.
        competition = selector >= 0 ? FindCompetitionId(data, kind, 0, 0, selector, division) : 0;
    } else if (kind == ckNationalLeague || kind == ckNationalCup) {
        const int country = league_ < static_cast<int>(data.league_configs.size())
                                ? data.league_configs[league_].country
                                : -1;
        competition = country >= 0 ? FindCompetitionId(data, kind, country, division, -1, -1) : 0;
    } else {
        // Continental cups are looked up by the area selector alone.
        competition = FindCompetitionId(data, kind, selector, -1, -1, -1);
    }
    BusyCursor busy;
    // The country combo shows only for national competitions, and only when more than one league
    // is configured.
    Countries().SetVisible((kind == ckNationalLeague || kind == ckNationalCup) &&
                           data.league_configs.size() > 1);
    shown_competition_ = competition;
    // Season lists are shown whole (all = true), in the per-season columns.
    Fill(SeasonScorers(data, competition), false, true);
}

// With all false it shows the first kAllTimeShown rows plus the notice offering the rest;
// Label1Click calls this with true.
void TForm20::ShowAllTimeScorers(bool all) {
    BusyCursor busy;
    ShowAllTimeColumns(true);
    shown_competition_ = 0;
    Fill(AllTimeScorers(Game()), true, all);
    ControlNamed<Label>(*this, "Label4").SetVisible(!all);
    ControlNamed<Label>(*this, "Label1").SetVisible(!all);
}

// Rebuilds every row from entries in the order given, so the position column is just the 1-based
// index and entries must arrive ranked. all_time selects the total columns and shows "Aposentado"
// for a club outside data.teams. all lifts the cap: 250 entries show 100 rows unless all is set.
void TForm20::Fill(const std::vector<t_scorer_entry>& entries, bool all_time, bool all) {
    const GameData& data = Game();
    grid_->BeginUpdate();
    grid_->ClearRows();
    const int shown = all ? static_cast<int>(entries.size())
                          : std::min(kAllTimeShown, static_cast<int>(entries.size()));
    for (int i = 0; i < shown; ++i) {
        const t_scorer_entry& e = entries[i];
        const int row = grid_->AddRow();
        const bool has_club = e.club >= 0 && e.club < static_cast<int>(data.teams.size());
        grid_->SetCellTextByVariant("ncpos", row, std::to_string(i + 1));
        grid_->SetCellTextByVariant("gcjogador", row, data.players[e.player].name.str());
        grid_->SetCellTextByVariant(
            "gcclube", row,
            has_club ? data.teams[e.club].name.str() : std::string(all_time ? "Aposentado" : ""));
        grid_->SetCellTextByVariant(all_time ? "gcgolst" : "gcgols", row, std::to_string(e.goals));
        grid_->SetCellTextByVariant(all_time ? "gcjogost" : "gcjogos", row,
                                    std::to_string(e.games));
        grid_->SetCellTextByVariant("gcid", row, std::to_string(e.player));
        grid_->SetCellTextByVariant("gcjogid", row, std::to_string(e.player));
    }
    grid_->EndUpdate();
}

void TForm20::Label1Click() {
    ShowAllTimeScorers(true);
}

// Does nothing on an empty grid or without a selection. It stores kind 1 and the row's player id
// in the main window's selections, then calls the opener registered for TForm16 if there is one;
// with none, the selections change but no window opens.
void TForm20::t1DblClick() {
    if (grid_->GetRowCount() == 0 || grid_->SelectedRow() < 0) return;
    const int player = std::stoi(grid_->GetCellTextByVariant("gcjogid", grid_->SelectedRow()));
    MainWindowSelections().career_subject_kind = 1;
    MainWindowSelections().career_subject = player;
    if (const auto& open = MainWindowOpener("TForm16")) open();
}

// The form is released as soon as the modal loop returns.
void ShowTopScorersWindow() {
    auto& form = CreateWhileBusy<TForm20>();
    form.ShowModal();
    form.Release();
}

}  // namespace kv
