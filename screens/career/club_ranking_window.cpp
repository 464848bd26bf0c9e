/*
 * Shows a modal window that ranks clubs in three ways: by placement, by all-time points and by
 * reputation. It ranks either one league or all leagues together. Placement and reputation share
 * listr1, which is cleared and refilled on every switch. The all-time points go to listr2, which
 * sits in the same spot and is rebuilt only when the combo index has changed since its last build.
 * ChosenLeague turns the combo index into a league, and each fill first calls
 * ApplyContinentHeaders to caption and show the competition columns that league plays. Crest
 * pictures are kept in crests_, and grid cells point into it.
 */
#include "screens/career/club_ranking_window.h"

#include <string>

#include "core/game_data.h"
#include "core/lookups.h"
#include "core/screen_size.h"
#include "core/text_tables.h"
#include "platform/window/busy_cursor.h"
#include "platform/window/combo_box.h"
#include "platform/window/label.h"
#include "platform/window/screen.h"
#include "screens/career/career_lists.h"
#include "screens/start/country_columns.h"
#include "screens/start/window_background.h"
#include "screens/start/window_keys.h"
#include "screens/start/window_layout.h"
#include "season/club_rankings.h"
#include "ui/controls/scheme_button.h"
#include "ui/grid/report_grid.h"

namespace kv {
namespace {

// Country whose league the combo preselects. It is also the country assumed when ChosenLeague
// gives a league that has no config.
constexpr int kBrazil = 29;

// Both grids share one spot; listr2 starts hidden and ShowRanking swaps which one shows. bt1, bt2
// and bt4 pick rankings 1, 2 and 3, and Label2 explains the cells of ranking 2 only.
const LayoutControl kControls[] = {
    {.name = "Label1",
     .class_name = "TLabel",
     .bounds = {12, 8, 300, 18},
     .caption = "Ranking de clubes",
     .font = kCareerTitleFont,
     .properties = {{"AutoSize", "False"}, {"Transparent", "True"}}},
    {.name = "bt1",
     .class_name = "TSchemeButton",
     .bounds = {12, 34, 170, 24},
     .caption = "Ranking por Colocação",
     .properties = {{"TabOrder", "0"}}},
    {.name = "bt2",
     .class_name = "TSchemeButton",
     .bounds = {188, 34, 190, 24},
     .caption = "Ranking por pontos corridos",
     .properties = {{"TabOrder", "1"}}},
    {.name = "bt4",
     .class_name = "TSchemeButton",
     .bounds = {384, 34, 170, 24},
     .caption = "Ranking por reputação",
     .properties = {{"TabOrder", "2"}}},
    {.name = "combopais",
     .class_name = "TComboBoxEx",
     .bounds = {566, 36, 190, 21},
     .properties = {{"TabOrder", "3"}}},
    {.name = "listr1",
     .class_name = "TReportGrid",
     .bounds = {12, 66, 744, 390},
     .properties = {{"TabOrder", "4"}}},
    {.name = "listr2",
     .class_name = "TReportGrid",
     .bounds = {12, 66, 744, 390},
     .properties = {{"TabOrder", "5"}, {"Visible", "False"}}},
    {.name = "Label2",
     .class_name = "TLabel",
     .bounds = {12, 462, 200, 14},
     .caption = "Legenda: (PG/GP/GC)",
     .font = kCareerTextFont,
     .properties = {{"AutoSize", "False"}, {"Visible", "False"}, {"Transparent", "True"}}},
    {.name = "bt3",
     .class_name = "TSchemeButton",
     .bounds = {732, 6, 24, 22},
     .caption = "X",
     .properties = {{"TabOrder", "6"}}},
};

// The columns of both grids, by their name without the grid's digit.
struct Column {
    const char* name;
    const char* caption;
    // A width of 0 makes the constructor hide the column and leave its caption unset; only gcid
    // uses it, so each row carries its club index unseen.
    int width;
};
constexpr Column kColumns[] = {{"gccolocacao", "", 30},
                               {"gcid", "", 0},
                               {"gcescudo", "", 28},
                               {"gcclube", "Clube", 150},
                               {"gcnacional", "Nacional", 75},
                               {"gcestadual", "Estadual", 70},
                               {"gccopa", "Copa", 70},
                               {"gclibertadores", "Libertadores", 90},
                               {"gcsulamericana", "Sul-Americana", 90},
                               {"gcmundial", "Mundial", 60},
                               {"gctotal", "Total", 60}};

// Names a column of one grid, e.g. Col("gctotal", 2) gives "gctotal2". Every cell lookup builds
// names this way, so the suffix must match the grid being written.
std::string Col(const char* name, int suffix) {
    return std::string(name) + std::to_string(suffix);
}

// The columns of competition kinds 1..6 in kind order.
constexpr const char* kKindColumns[] = {"gcnacional",     "gccopa",    "gcestadual",
                                        "gclibertadores", "gcmundial", "gcsulamericana"};

}  // namespace

const WindowLayout kForm71Layout = {
    .name = "Form71",
    .class_name = "TForm71",
    .client_width = 768,
    .client_height = 484,
    .caption = "Ranking de clubes",
    .font = {"Tahoma", 8, 0, clWindowText},
    .color = kCareerBackground,
    .properties = {{"Position", "poScreenCenter"}, {"BorderStyle", "bsNone"}},
    .controls = kControls,
    .register_classes = RegisterCareerWindowClasses,
};

// Builds both grids' columns before FitListsToWholeRows sizes the lists. It then fills the points
// grid and shows ranking 1, so both grids hold data and points_built_for_ matches the combo from
// the start.
TForm71::TForm71() : Form("Form71") {
    BuildWindowLayout(*this, kForm71Layout);
    TileGameBackground(*this);
    // A list this large takes the whole of a screen of 800x600 or less.
    if (ScreenSizeClass() < 2) FillScreen(*this);
    CloseOnEscape(*this);
    ControlNamed<Control>(*this, "bt3").on_click = [this] { Close(); };
    // The button of the ranking shown does nothing.
    const std::pair<const char*, int> buttons[] = {{"bt1", 1}, {"bt2", 2}, {"bt4", 3}};
    for (const auto& [name, ranking] : buttons)
        ControlNamed<Control>(*this, name).on_click = [this, ranking] {
            if (ranking != ranking_) ShowRanking(ranking);
        };
    // A new country reruns whichever ranking is shown; ranking 2 then rebuilds because
    // points_built_for_ no longer matches the combo.
    Countries().on_change = [this] { combopaisChange(); };
    listr1_ = &ControlNamed<TReportGrid>(*this, "listr1");
    listr2_ = &ControlNamed<TReportGrid>(*this, "listr2");
    for (int suffix : {1, 2}) {
        TReportGrid& grid = suffix == 1 ? *listr1_ : *listr2_;
        for (const Column& c : kColumns) {
            const std::string name = Col(c.name, suffix);
            // The crest column comes from AddFlagColumn rather than a plain Add; the fills hang
            // pictures on its cells through ObjectReference.
            auto& column = std::string_view(c.name) == "gcescudo" ? AddFlagColumn(grid, name)
                                                                  : grid.Columns().Add(name);
            if (c.width == 0) {
                column.SetVisible(false);
                continue;
            }
            column.SetWidth(c.width);
            column.Header().SetCaption(c.caption);
        }
        BandRows(grid);
    }
    // Only the points grid gets its own total caption; the shared table gives both grids the plain
    // one.
    listr2_->Columns().ColumnByName("gctotal2")->Header().SetCaption("Total pts");
    FitListsToWholeRows(*this);

    // ChosenLeague maps any index at or past the league count to -1, the combined ranking, and
    // that is where the Internacional item is meant to land. The item is added only when the combo
    // has more than one entry.
    FillLeagueCombo(Countries(), kBrazil);
    if (Countries().Count() > 1) Countries().AddItem("Internacional");
    // Runs before ShowRanking(1), so the hidden points grid is ready and a later switch to ranking
    // 2 needs no rebuild unless the country changes.
    FillPoints();
    ShowRanking(1);
}

ComboBox& TForm71::Countries() {
    return ControlNamed<ComboBox>(*this, "combopais");
}

// Gives 0 whenever fewer than two leagues exist, since the combo is then hidden. Otherwise it
// gives the index itself inside the league range and -1 outside it. E.g. with 3 leagues, index 1
// gives 1, while index 3 (Internacional) and an empty selection (-1) both give -1.
int TForm71::ChosenLeague() {
    const int item = Countries().ItemIndex();
    const int leagues = static_cast<int>(Game().league_configs.size());
    if (leagues < 2) return 0;
    return item >= 0 && item < leagues ? item : -1;
}

// Stores the club's crest thumbnail of size 22 in crests_ and returns its index. When the
// thumbnail is empty it returns -1 and stores nothing, so that row's crest cell stays bare.
int TForm71::CrestOf(int team) {
    Picture crest = CrestThumbnail(team, 22);
    if (crest.empty()) return -1;
    crests_.push_back(std::move(crest));
    return static_cast<int>(crests_.size()) - 1;
}

// Every fill calls this on each rebuild, so column captions and visibility always follow the
// league now chosen. It also restores what a reputation ranking hid.
void TForm71::ApplyContinentHeaders(TReportGrid& grid, int suffix) {
    const GameData& data = Game();
    const t_game_state& gs = data.game_state;
    auto column = [&](const char* name) { return grid.Columns().ColumnByName(Col(name, suffix)); };
    const int league = ChosenLeague();
    // A column shows only for a competition the game plays: a column of "0 pts" (or "(0/0/0)")
    // for every club would read as a competition no club has won anything in.
    column("gccopa")->SetVisible(gs.national_cup_on);
    // The combined ranking mixes continents, so the captions name two continents' cups at once.
    // The state column is hidden here.
    if (league < 0) {
        column("gclibertadores")->Header().SetCaption("Libert./Liga C.");
        column("gcsulamericana")->Header().SetCaption("Sul-Amer./UEFA");
        column("gclibertadores")->SetVisible(gs.continental_cup_on);
        column("gcmundial")->SetVisible(gs.continental_cup_on);
        column("gcsulamericana")->SetVisible(gs.continental_cup_on && gs.second_continental_cup_on);
        column("gcestadual")->SetVisible(false);
        return;
    }
    // The index can fall outside only when there are no league configs at all and ChosenLeague
    // gave 0; the country is then kBrazil.
    const int country = league < static_cast<int>(data.league_configs.size())
                            ? data.league_configs[league].country
                            : kBrazil;
    const TContinent continent = ContinentOfCountry(country);
    switch (continent) {
        case ctEurope:
            column("gclibertadores")->Header().SetCaption("Liga Campeões");
            column("gcsulamericana")->Header().SetCaption("Copa UEFA");
            break;
        case ctSouthAmerica:
            column("gclibertadores")->Header().SetCaption("Libertadores");
            column("gcsulamericana")->Header().SetCaption("Sul-Americana");
            break;
        case ctAfrica:
            column("gclibertadores")->Header().SetCaption("Liga Africana");
            break;
        case ctAsia:
            column("gclibertadores")->Header().SetCaption("Liga Asiática");
            break;
        default:
            break;
    }
    // Relies on TContinent's order: continents up to ctAsia get the cup and world columns, later
    // ones get none of the three. The second cup shows only for Europe and South America.
    const bool cups = gs.continental_cup_on && continent <= ctAsia;
    column("gclibertadores")->SetVisible(cups);
    column("gcmundial")->SetVisible(cups);
    column("gcsulamericana")
        ->SetVisible(cups && gs.second_continental_cup_on &&
                     (continent == ctEurope || continent == ctSouthAmerica));
    column("gcestadual")->SetVisible(country == kBrazil && gs.state_leagues_on);
}

// Fills listr1 for ranking 1 (reputation false) or ranking 3 (true). Clubs come from RankedClubs
// for the league and are ordered by PlacementRanking or ReputationRanking. The position shown is
// the row order plus one, so the first club shows 1.
void TForm71::FillPlacements(bool reputation) {
    const GameData& data = Game();
    const int league = ChosenLeague();
    const bool international = league < 0;
    TReportGrid& grid = *listr1_;
    auto column = [&](const char* name) { return grid.Columns().ColumnByName(Col(name, 1)); };
    grid.BeginUpdate();
    grid.ClearRows();
    ApplyContinentHeaders(grid, 1);
    // In reputation mode the Nacional column is reused for the reputation name, and the total and
    // other competition columns are hidden. These hides run after ApplyContinentHeaders, so they
    // win.
    column("gcnacional")->Header().SetCaption(reputation ? "Reputação" : "Nacional");
    column("gctotal")->SetVisible(!reputation);
    if (reputation)
        for (const char* name :
             {"gcestadual", "gccopa", "gclibertadores", "gcsulamericana", "gcmundial"})
            column(name)->SetVisible(false);
    const std::vector<int> clubs = RankedClubs(data, league);
    const auto ranking =
        reputation ? ReputationRanking(data, clubs) : PlacementRanking(data, clubs, international);
    for (int i = 0; i < static_cast<int>(ranking.size()); ++i) {
        const int team = ranking[i].team;
        const t_team& t = data.teams[team];
        const int row = grid.AddRow();
        grid.SetCellTextByVariant("gccolocacao1", row, std::to_string(i + 1));
        grid.SetCellTextByVariant("gcid1", row, std::to_string(team));
        grid.SetCellTextByVariant("gcclube1", row, t.name.str());
        // Kind k reads ranking_points[k-1] into kKindColumns[k-1], whose order differs from the
        // grid's column order. In ranking 3 the Nacional cell is then overwritten with the
        // reputation name.
        for (int kind = 1; kind <= 6; ++kind)
            grid.SetCellTextByVariant(Col(kKindColumns[kind - 1], 1), row,
                                      std::to_string(t.ranking_points[kind - 1]) + " pts");
        if (reputation) {
            grid.SetCellTextByVariant(
                "gcnacional1", row,
                std::string(t.reputation >= 0 && t.reputation < 6 ? reputation_names[t.reputation]
                                                                  : ""));
            grid.SetCellTextByVariant("gctotal1", row, std::to_string(t.reputation));
        } else {
            grid.SetCellTextByVariant("gctotal1", row, std::to_string(ranking[i].value));
        }
        // Rows whose club has no crest keep an empty crest cell.
        if (const int crest = CrestOf(team); crest >= 0)
            grid.GetCellByVariant("gcescudo1", row).ObjectReference = &crests_[crest];
    }
    grid.EndUpdate();
}

// Fills listr2 with the all-time points ranking. Each competition cell reads (points/goals
// for/goals against), as Label2's legend says: e.g. 40 points, 30 scored and 12 conceded gives
// "(40/30/12)". At the end it records the combo index it was built for, which ShowRanking checks
// to skip rebuilds.
void TForm71::FillPoints() {
    const GameData& data = Game();
    const int league = ChosenLeague();
    TReportGrid& grid = *listr2_;
    grid.BeginUpdate();
    ApplyContinentHeaders(grid, 2);
    grid.ClearRows();
    const auto ranking = PointsRanking(data, RankedClubs(data, league), league < 0);
    for (int i = 0; i < static_cast<int>(ranking.size()); ++i) {
        const int team = ranking[i].team;
        const t_team& t = data.teams[team];
        const int row = grid.AddRow();
        grid.SetCellTextByVariant("gccolocacao2", row, std::to_string(i + 1));
        grid.SetCellTextByVariant("gcid2", row, std::to_string(team));
        grid.SetCellTextByVariant("gcclube2", row, t.name.str());
        for (int kind = 1; kind <= 6; ++kind) {
            const t_alltime_tally& r = t.alltime_record[kind - 1];
            grid.SetCellTextByVariant(Col(kKindColumns[kind - 1], 2), row,
                                      "(" + std::to_string(r.points) + "/" +
                                          std::to_string(r.goals_for) + "/" +
                                          std::to_string(r.goals_against) + ")");
        }
        grid.SetCellTextByVariant("gctotal2", row, std::to_string(ranking[i].value));
        if (const int crest = CrestOf(team); crest >= 0)
            grid.GetCellByVariant("gcescudo2", row).ObjectReference = &crests_[crest];
    }
    grid.EndUpdate();
    points_built_for_ = Countries().ItemIndex();
}

// Shows ranking 1 (placements), 2 (all-time points) or 3 (reputation). Rankings 1 and 3 share
// listr1, so they rebuild every time. Ranking 2 rebuilds only when points_built_for_ differs from
// the combo index.
void TForm71::ShowRanking(int ranking) {
    BusyCursor busy;
    if (ranking != 2)
        FillPlacements(ranking == 3);
    else if (points_built_for_ != Countries().ItemIndex())
        FillPoints();
    ranking_ = ranking;
    listr1_->SetVisible(ranking != 2);
    listr2_->SetVisible(ranking == 2);
    ControlNamed<Label>(*this, "Label2").SetVisible(ranking == 2);
    // The combo appears only with more than one league config; with one or none, ChosenLeague
    // always gives 0.
    Countries().SetVisible(Game().league_configs.size() > 1);
    const std::pair<const char*, int> buttons[] = {{"bt1", 1}, {"bt2", 2}, {"bt4", 3}};
    // The active ranking's button is drawn in csGrass, the others in csNeoSilver.
    for (const auto& [name, which] : buttons)
        ControlNamed<TSchemeButton>(*this, name)
            .SetColorScheme(which == ranking ? csGrass : csNeoSilver);
}

void TForm71::combopaisChange() {
    ShowRanking(ranking_);
}

void ShowClubRankingWindow() {
    auto& form = CreateWhileBusy<TForm71>();
    form.ShowModal();
    form.Release();
}

}  // namespace kv
