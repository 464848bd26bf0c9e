/*
 * Builds the head-to-head window from a layout table. It fills both combo boxes with every team in
 * TeamsByName order, then lists each recorded meeting of the two chosen teams in a report grid,
 * with each side's totals under its name. order_ maps a list position back to a team index, so the
 * constructor, ChooseTeam and bt3Click all translate through it. The constructor shows meetings at
 * once when both opening teams are valid team indices. Otherwise the grid stays empty until bt3 or
 * Enter runs bt3Click, which reads both selections and calls ShowMeetings, the call that sets
 * shown_ and so switches ShownKind.
 */
#include "screens/career/head_to_head_window.h"

#include <algorithm>
#include <string>

#include "core/game_data.h"
#include "core/money_text.h"
#include "platform/window/combo_box.h"
#include "platform/window/label.h"
#include "platform/window/screen.h"
#include "screens/career/career_lists.h"
#include "screens/main/main_window.h"
#include "screens/start/window_background.h"
#include "screens/start/window_keys.h"
#include "screens/start/window_layout.h"
#include "season/head_to_head_list.h"
#include "season/player_stats.h"
#include "ui/grid/report_grid.h"

namespace kv {
namespace {

// Shared properties for labels that keep their laid-out size and let the tiled background show
// through.
const std::initializer_list<LayoutProperty> kPlainLabel = {{"AutoSize", "False"},
                                                           {"Transparent", "True"}};

// Control table handed to BuildWindowLayout; ControlNamed looks controls up by these names below,
// so a rename must change both ends. Label1 and Label5 hold the first team's name and totals,
// Label2 and Label6 hold the second's, right-justified, and Label4 holds the game count between
// them.
const LayoutControl kControls[] = {
    {.name = "Label7",
     .class_name = "TLabel",
     .bounds = {12, 8, 400, 18},
     .caption = "Histórico de confrontos",
     .font = kCareerTitleFont,
     .properties = kPlainLabel},
    {.name = "c1",
     .class_name = "TComboBox",
     .bounds = {12, 36, 220, 21},
     .properties = {{"TabOrder", "0"}}},
    {.name = "Label3",
     .class_name = "TLabel",
     .bounds = {236, 39, 16, 14},
     .caption = "x",
     .font = {"Tahoma", 9, fsBold, clWhite},
     .properties = {{"AutoSize", "False"}, {"Alignment", "taCenter"}, {"Transparent", "True"}}},
    {.name = "c2",
     .class_name = "TComboBox",
     .bounds = {256, 36, 220, 21},
     .properties = {{"TabOrder", "1"}}},
    {.name = "bt3",
     .class_name = "TSchemeButton",
     .bounds = {488, 35, 140, 24},
     .caption = "Mostrar confrontos",
     .properties = {{"TabOrder", "2"}}},
    {.name = "Label1",
     .class_name = "TLabel",
     .bounds = {12, 68, 240, 16},
     .font = {"Tahoma", 9, fsBold, clYellow},
     .properties = kPlainLabel},
    {.name = "Label5",
     .class_name = "TLabel",
     .bounds = {12, 86, 240, 14},
     .font = kCareerTextFont,
     .properties = kPlainLabel},
    {.name = "Label4",
     .class_name = "TLabel",
     .bounds = {256, 76, 128, 16},
     .font = {"Tahoma", 9, fsBold, clWhite},
     .properties = {{"AutoSize", "False"}, {"Alignment", "taCenter"}, {"Transparent", "True"}}},
    {.name = "Label2",
     .class_name = "TLabel",
     .bounds = {388, 68, 240, 16},
     .font = {"Tahoma", 9, fsBold, clYellow},
     .properties = {{"AutoSize", "False"},
                    {"Alignment", "taRightJustify"},
                    {"Transparent", "True"}}},
    {.name = "Label6",
     .class_name = "TLabel",
     .bounds = {388, 86, 240, 14},
     .font = kCareerTextFont,
     .properties = {{"AutoSize", "False"},
                    {"Alignment", "taRightJustify"},
                    {"Transparent", "True"}}},
    {.name = "Gridview1",
     .class_name = "TReportGrid",
     .bounds = {12, 106, 616, 300},
     .properties = {{"TabOrder", "3"}}},
    {.name = "SchemeButton1",
     .class_name = "TSchemeButton",
     .bounds = {604, 6, 24, 22},
     .caption = "X",
     .properties = {{"TabOrder", "4"}}},
};

}  // namespace

const WindowLayout kForm15Layout = {
    .name = "Form15",
    .class_name = "TForm15",
    .client_width = 640,
    .client_height = 418,
    .caption = "Histórico de confrontos",
    .font = {"Tahoma", 8, 0, clWindowText},
    .color = kCareerBackground,
    .properties = {{"Position", "poScreenCenter"}, {"BorderStyle", "bsNone"}},
    .controls = kControls,
    .register_classes = RegisterCareerWindowClasses,
};

// team_a and team_b are team indices or -1; a value that is negative or beyond teams leaves its
// list unselected and no meetings are shown.
TForm15::TForm15(int team_a, int team_b) : Form("Form15") {
    BuildWindowLayout(*this, kForm15Layout);
    TileGameBackground(*this);
    // Escape closes and Enter acts like the show button; Alt+F4 is not swallowed.
    AnswerWindowKeys(*this, {.escape = [this] { Close(); },
                             .enter = [this] { bt3Click(); },
                             .swallow_alt_f4 = false,
                             .before_controls = true});
    ControlNamed<Control>(*this, "SchemeButton1").on_click = [this] { Close(); };
    ControlNamed<Control>(*this, "bt3").on_click = [this] { bt3Click(); };
    grid_ = &ControlNamed<TReportGrid>(*this, "Gridview1");
    // Column name, header caption, width. The two team columns and the score column have empty
    // headers; ShowMeetings fills cells by these names, so they must match its
    // SetCellTextByVariant calls.
    const std::tuple<const char*, const char*, int> columns[] = {
        {"gcano", "Ano", 40}, {"gcestadio", "Local", 140}, {"gct1", "", 130},
        {"gcp", "", 40},      {"gct2", "", 130},           {"gccamp", "Competição", 120}};
    for (const auto& [name, caption, width] : columns) {
        auto& column = grid_->Columns().Add(name);
        column.SetWidth(width);
        column.Header().SetCaption(caption);
    }
    BandRows(*grid_);
    FitListsToWholeRows(*this);

    const GameData& data = Game();
    // Position i in either combo box is team order_[i]; both lists share this one mapping.
    order_ = TeamsByName(data);
    std::vector<std::string> names;
    for (int team : order_) names.push_back(data.teams[team].name.str());
    for (int side : {0, 1}) {
        List(side).SetItems(names);
        List(side).drop_down_count = 20;
    }
    const int teams[] = {team_a, team_b};
    for (int side : {0, 1}) {
        // A team not found in order_, such as -1, leaves that list without a selection.
        const auto at = std::find(order_.begin(), order_.end(), teams[side]);
        if (teams[side] >= 0 && at != order_.end())
            List(side).SetItemIndex(static_cast<int>(at - order_.begin()));
    }
    // Names and meetings appear only when both opening teams are real indices; with either at -1
    // the window opens empty and ShownKind stays the first kind.
    if (team_a >= 0 && team_b >= 0 && team_a < static_cast<int>(data.teams.size()) &&
        team_b < static_cast<int>(data.teams.size())) {
        ControlNamed<Label>(*this, "Label1").SetCaption(data.teams[team_a].name.str());
        ControlNamed<Label>(*this, "Label2").SetCaption(data.teams[team_b].name.str());
        ShowMeetings(team_a, team_b);
    }
}

// Side 0 is c1; any other value gives c2.
ComboBox& TForm15::List(int side) {
    return ControlNamed<ComboBox>(*this, side == 0 ? "c1" : "c2");
}

// Does nothing when team is not in order_; it only moves the selection and leaves showing meetings
// to bt3Click.
void TForm15::ChooseTeam(int side, int team) {
    const auto at = std::find(order_.begin(), order_.end(), team);
    if (at != order_.end()) List(side).SetItemIndex(static_cast<int>(at - order_.begin()));
}

void TForm15::bt3Click() {
    const int first = List(0).ItemIndex(), second = List(1).ItemIndex();
    // Nothing happens until both lists have a selection, and the same team on both sides is
    // refused, so the grid keeps the previous pair.
    if (first < 0 || second < 0 || first == second) return;
    const GameData& data = Game();
    // List positions are turned back into team indices through order_.
    const int a = order_[first], b = order_[second];
    ControlNamed<Label>(*this, "Label1").SetCaption(data.teams[a].name.str());
    ControlNamed<Label>(*this, "Label2").SetCaption(data.teams[b].name.str());
    ControlNamed<Label>(*this, "Label5").SetCaption("");
    ControlNamed<Label>(*this, "Label6").SetCaption("");
    ShowMeetings(a, b);
}

void TForm15::ShowMeetings(int a, int b) {
    const GameData& data = Game();
    // Gives an empty string for an index outside teams, so a history entry with an unknown side
    // still gets a row.
    auto name = [&](int team) {
        return team >= 0 && team < static_cast<int>(data.teams.size()) ? data.teams[team].name.str()
                                                                       : std::string();
    };
    // Indices into data.result_history, one per meeting; the grid keeps the order they are
    // returned in.
    const std::vector<int> meetings = HeadToHeadMeetings(data, a, b);
    shown_ = true;
    // ClearRows drops the previous pair's meetings; the rows are rebuilt between BeginUpdate and
    // EndUpdate.
    grid_->BeginUpdate();
    grid_->ClearRows();
    for (int index : meetings) {
        const t_result_entry& r = data.result_history[index];
        const int row = grid_->AddRow();
        // season is stored as an offset from 2013: season 0 shows as 2013 and season 3 as 2016.
        grid_->SetCellTextByVariant("gcano", row, std::to_string(2013 + r.season));
        // The venue is the home side's stadium, left blank when home is not a valid team.
        grid_->SetCellTextByVariant("gcestadio", row,
                                    r.home >= 0 && r.home < static_cast<int>(data.teams.size())
                                        ? data.teams[r.home].stadium.str()
                                        : std::string());
        grid_->SetCellTextByVariant("gct1", row, name(r.home));
        grid_->SetCellTextByVariant(
            "gcp", row, std::to_string(r.home_goals) + "x" + std::to_string(r.away_goals));
        grid_->SetCellTextByVariant("gct2", row, name(r.away));
        // Competition names are resolved against the first team's country for every row.
        grid_->SetCellTextByVariant("gccamp", row,
                                    MeetingCompetitionName(r.kind, data.teams[a].country));
    }
    grid_->EndUpdate();
    const int count = static_cast<int>(meetings.size());
    // CountText is given the singular and plural word along with the count.
    ControlNamed<Label>(*this, "Label4").SetCaption(CountText(count, "jogo", "jogos"));
    // With no meetings the totals lines are blanked and HeadToHead is not asked.
    if (count == 0) {
        ControlNamed<Label>(*this, "Label5").SetCaption("");
        ControlNamed<Label>(*this, "Label6").SetCaption("");
        return;
    }
    // Totals are counted from a's side. Label6 swaps wins with losses and goals for with goals
    // against, so b reads its own record: 3 wins and 1 loss for a shows as 1 win and 3 losses for
    // b.
    const t_head_to_head h = HeadToHead(data, a, b);
    ControlNamed<Label>(*this, "Label5")
        .SetCaption(HeadToHeadSideLine(h.wins, h.losses, h.goals_for, h.goals_against));
    ControlNamed<Label>(*this, "Label6")
        .SetCaption(HeadToHeadSideLine(h.losses, h.wins, h.goals_against, h.goals_for));
}

// Reads the two clubs from the main window's selection, which may be -1 when nothing was chosen;
// the form is released once its modal loop ends.
void ShowHeadToHeadWindow() {
    const auto& clubs = MainWindowSelections().head_to_head_clubs;
    auto& form = Screen::Get().Create<TForm15>(clubs[0], clubs[1]);
    form.ShowModal();
    form.Release();
}

}  // namespace kv
