/*
 * Shows the results of the day's matches for the current competition kind and the full detail of
 * one chosen match. The constructor builds the window from `kForm67Layout` and sets up the grid,
 * the detail panels and whichever selector the kind needs (region, league or state). It then calls
 * `FillResultsGrid`, which rebuilds `rows_` and the grid for `group_` and selects the first match
 * row. `SelectRow` and `ShowMatch` fill the right-hand side: crests, names, score, attendance,
 * statistics, tactics, line-ups, goals and cards. `Continue` closes the round and passes the
 * resulting screen to the callback held by `RoundResultsNextScreen`.
 */
#include "screens/main/round_results_window.h"

#include <algorithm>

#include "core/display_names.h"
#include "core/game_data.h"
#include "core/money_text.h"
#include "core/picture_paths.h"
#include "core/table_index.h"
#include "core/text_tables.h"
#include "game/headless_game.h"
#include "game/round_close.h"
#include "match/match_view_texts.h"
#include "platform/window/busy_cursor.h"
#include "platform/window/combo_box.h"
#include "platform/window/image.h"
#include "platform/window/label.h"
#include "platform/window/screen.h"
#include "platform/window/scroll_box.h"
#include "screens/main/best_eleven_window.h"
#include "screens/main/competition_window_parts.h"
#include "screens/main/main_window.h"
#include "screens/main/national_board_window.h"
#include "screens/main/tables_window.h"
#include "screens/match/match_pictures.h"
#include "screens/start/country_columns.h"
#include "screens/start/window_background.h"
#include "screens/start/window_keys.h"
#include "screens/start/window_layout.h"
#include "season/fixture_list.h"
#include "ui/controls/smooth_panel.h"
#include "ui/grid/column_classes.h"
#include "ui/grid/report_grid.h"

namespace kv {
namespace {

// Label fonts shared by the caption, value and detail controls below.
const LayoutFont kWhite = {"Arial", 8, fsBold, clWhite};
const LayoutFont kYellow = {"Arial", 8, fsBold, clYellow};
const LayoutFont kPanelText = {"Arial", 8, 0, clWhite};
// Fixed-size transparent labels: the tiled background shows behind them and the text never resizes
// them.
const std::initializer_list<LayoutProperty> kFixed = {{"AutoSize", "False"},
                                                      {"Transparent", "True"}};
const std::initializer_list<LayoutProperty> kCentred = {
    {"AutoSize", "False"}, {"Transparent", "True"}, {"Alignment", "taCenter"}};
const std::initializer_list<LayoutProperty> kRight = {
    {"AutoSize", "False"}, {"Transparent", "True"}, {"Alignment", "taRightJustify"}};

// Expands to three labels on one row at `top`: the home value at 400–460, the centred yellow
// caption at 460–730 and the right-aligned away value at 730–790.
#define KV_STAT_ROW(home, cap_id, cap_text, away, top)                                      \
    {.name = home,                                                                          \
     .class_name = "TLabel",                                                                \
     .bounds = {400, top, 60, 14},                                                          \
     .font = kWhite,                                                                        \
     .properties = kFixed},                                                                 \
        {.name = cap_id,                                                                    \
         .class_name = "TLabel",                                                            \
         .bounds = {460, top, 270, 14},                                                     \
         .caption = cap_text,                                                               \
         .font = kYellow,                                                                   \
         .properties = kCentred},                                                           \
    {                                                                                       \
        .name = away, .class_name = "TLabel", .bounds = {730, top, 60, 14}, .font = kWhite, \
        .properties = kRight                                                                \
    }

// Expands to two 190-wide labels at `top`: the home text at 400 and the right-aligned away text at
// 600, so the away text ends at 790.
#define KV_TACTIC_ROW(home, away, top)                                                       \
    {.name = home,                                                                           \
     .class_name = "TLabel",                                                                 \
     .bounds = {400, top, 190, 14},                                                          \
     .font = kWhite,                                                                         \
     .properties = kFixed},                                                                  \
    {                                                                                        \
        .name = away, .class_name = "TLabel", .bounds = {600, top, 190, 14}, .font = kWhite, \
        .properties = kRight                                                                 \
    }

// Bounds are in design pixels for the 800×600 client. The three combo boxes share one spot at (10,
// 30) and start hidden; the constructor shows at most the one that suits the match kind. The grid
// fills the left column from 10 to 390 and the match detail fills 400 to 792.
const LayoutControl kControls[] = {
    {.name = "lcamp",
     .class_name = "TLabel",
     .bounds = {10, 6, 780, 20},
     .font = {"Arial", 11, fsBold, clYellow},
     .properties = kFixed},
    {.name = "combopais",
     .class_name = "TComboBox",
     .bounds = {10, 30, 200, 21},
     .properties = {{"TabOrder", "1"}, {"Visible", "False"}}},
    {.name = "Combolib",
     .class_name = "TComboBox",
     .bounds = {10, 30, 200, 21},
     .properties = {{"TabOrder", "2"}, {"Visible", "False"}}},
    {.name = "combo1",
     .class_name = "TComboBox",
     .bounds = {10, 30, 200, 21},
     .properties = {{"TabOrder", "3"}, {"Visible", "False"}}},
    {.name = "grid1",
     .class_name = "TReportGrid",
     .bounds = {10, 56, 380, 494},
     .properties = {{"TabOrder", "0"}, {"Options", "goSelectFullRow"}}},
    {.name = "escudo", .class_name = "TImage", .bounds = {400, 32, 40, 40}},
    {.name = "escudo2", .class_name = "TImage", .bounds = {750, 32, 40, 40}},
    // A club's name that is longer than its side of the score breaks into a second line.
    {.name = "Label30",
     .class_name = "TLabel",
     .bounds = {444, 30, 120, 32},
     .font = kWhite,
     .properties = {{"AutoSize", "False"},
                    {"Transparent", "True"},
                    {"WordWrap", "True"},
                    {"Layout", "tlCenter"}}},
    {.name = "Label31",
     .class_name = "TLabel",
     .bounds = {628, 30, 120, 32},
     .font = kWhite,
     .properties = {{"AutoSize", "False"},
                    {"Transparent", "True"},
                    {"WordWrap", "True"},
                    {"Layout", "tlCenter"},
                    {"Alignment", "taRightJustify"}}},
    // The score opens the match it sums up.
    {.name = "Label5",
     .class_name = "TLabel",
     .bounds = {566, 30, 60, 24},
     .font = {"Arial", 14, fsBold, clYellow},
     .properties = {{"AutoSize", "False"},
                    {"Transparent", "True"},
                    {"Alignment", "taCenter"},
                    {"Cursor", "crHandPoint"}}},
    {.name = "Label1",
     .class_name = "TLabel",
     .bounds = {566, 56, 60, 14},
     .font = kWhite,
     .properties = kCentred},
    {.name = "Label70",
     .class_name = "TLabel",
     .bounds = {400, 78, 390, 14},
     .font = kYellow,
     .properties = kCentred},
    {.name = "Label8",
     .class_name = "TLabel",
     .bounds = {400, 94, 190, 14},
     .font = kWhite,
     .properties = {{"AutoSize", "False"}, {"Transparent", "True"}, {"ShowHint", "True"}}},
    {.name = "Label26",
     .class_name = "TLabel",
     .bounds = {600, 94, 190, 14},
     .font = kWhite,
     .properties = kRight},
    KV_STAT_ROW("Label3", "Label40", "Posse de bola", "Label4", 112),
    KV_STAT_ROW("Label10", "Label41", "Roubadas bola", "Label11", 127),
    KV_STAT_ROW("Label16", "Label42", "Finalizações", "Label17", 142),
    KV_STAT_ROW("Label22", "Label43", "Passes errados", "Label23", 157),
    KV_STAT_ROW("Label24", "Label44", "Faltas cometidas", "Label25", 172),
    KV_TACTIC_ROW("Label12", "Label33", 190),
    KV_TACTIC_ROW("Label13", "Label34", 205),
    KV_TACTIC_ROW("Label32", "Label35", 220),
    {.name = "escalacao1",
     .class_name = "TUiSmoothPanel",
     .bounds = {400, 238, 194, 204},
     .font = kPanelText},
    {.name = "escalacao2",
     .class_name = "TUiSmoothPanel",
     .bounds = {598, 238, 194, 204},
     .font = kPanelText},
    // The goals take the whole lines the space above the buttons holds and scroll beyond them;
    // their width leaves room for the scroll bar. Each side's cards stand under its line-up.
    {.name = "sbgols",
     .class_name = "TScrollBox",
     .bounds = {400, 444, 392, 112},
     .properties = {{"BorderStyle", "bsNone"}, {"Transparent", "True"}, {"TabOrder", "8"}}},
    {.name = "l_gols",
     .class_name = "TUiSmoothPanel",
     .parent = "sbgols",
     .bounds = {0, 0, 374, 62},
     .font = kPanelText},
    {.name = "card1",
     .class_name = "TUiSmoothPanel",
     .bounds = {400, 506, 194, 48},
     .font = kPanelText},
    {.name = "card2",
     .class_name = "TUiSmoothPanel",
     .bounds = {598, 506, 194, 48},
     .font = kPanelText},
    {.name = "bt2",
     .class_name = "TUiGlowButton",
     .bounds = {10, 562, 110, 28},
     .caption = "Classificação",
     .properties = {{"TabOrder", "4"}}},
    {.name = "Button2",
     .class_name = "TUiGlowButton",
     .bounds = {126, 562, 120, 28},
     .caption = "Time da rodada",
     .properties = {{"TabOrder", "5"}}},
    {.name = "Image4",
     .class_name = "TUiGlowButton",
     .bounds = {252, 562, 80, 28},
     .caption = "Opções",
     .properties = {{"TabOrder", "6"}}},
    {.name = "bt3",
     .class_name = "TUiGlowButton",
     .bounds = {670, 562, 120, 28},
     .caption = "Continuar >>",
     .properties = {{"TabOrder", "7"}}},
};

#undef KV_STAT_ROW
#undef KV_TACTIC_ROW

// `ShowMatch` sets the goals back to this top before measuring them, because its scrolling layout
// moves them to 0.
constexpr int kPanelTextTop = 2;  // design pixels above a panel's first line

// The line-ups, goals and cards are mark-up on dark, rounded panels that let the window's
// background show through, their event pictures from the window's container.
void SetUpDetailPanel(TUiSmoothPanel& panel, const TGDIPPictureContainer& icons) {
    // The fill is the same for all five detail panels. Equal opacity at both ends keeps the
    // gradient evenly translucent.
    TGDIPFill& fill = panel.Fill();
    fill.SetColor(0x0B3300);
    fill.SetColorTo(0x062200);
    fill.SetColorMirror(clNone);
    fill.SetColorMirrorTo(clNone);
    fill.SetOpacity(150);
    fill.SetOpacityTo(150);
    fill.SetBorderColor(0x2E7A10);
    fill.SetRounding(6);
    fill.SetShadowColor(clNone);
    fill.SetGlow(gmNone);
    // Placed at a corner, the text has the panel's whole width: the goals of the away side
    // align on its right edge.
    panel.Caption().SetHTMLLocation(plCustom);
    panel.Caption().SetHTMLLeft(ScaledToScreen(3));
    panel.Caption().SetHTMLTop(ScaledToScreen(kPanelTextTop));
    panel.Caption().SetHTMLShadowOffset(1);
    panel.SetPictureContainer(&icons);
}

// Where a mark-up panel at its width ends under each of its lines, a line ending at each `end`
// tag (a goal's paragraph, a card's line break) and at the end of the text: the height the text
// up to there takes. The panel keeps its text.
std::vector<int> LineEnds(TUiSmoothPanel& panel, std::string_view end) {
    const std::string markup = panel.Caption().HTMLText();
    std::vector<int> ends;
    for (std::size_t at = markup.find(end); at != std::string::npos;
         at = markup.find(end, at + end.size())) {
        // The cut leaves out the tag itself, so each end measures only the lines before that tag.
        panel.Caption().SetHTMLText(markup.substr(0, at));
        ends.push_back(panel.FittingHeight());
    }
    // The full text must be restored: callers read the panel's caption and size it after
    // measuring.
    panel.Caption().SetHTMLText(markup);
    if (const int all = panel.FittingHeight(); all > (ends.empty() ? 0 : ends.back()))
        ends.push_back(all);
    return ends;
}

// `day` counts from 1, so day 1 reads `calendar[0]`. A day of 0, or one past `kCalendarDays`,
// gives 0.0 instead of reading outside the calendar.
double DateOfDay(const GameData& data, int day) {
    return day >= 1 && day <= kCalendarDays ? data.calendar[day - 1].date : 0.0;
}

}  // namespace

// A borderless 800×600 window centred on the screen, whose controls come from `kControls`.
const WindowLayout kForm67Layout = {
    .name = "Form67",
    .class_name = "TForm67",
    .client_width = 800,
    .client_height = 600,
    .font = {"Arial", 8, 0, clWindowText},
    .color = 0x1F5A02,
    .properties = {{"BorderStyle", "bsNone"}, {"Position", "poScreenCenter"}},
    .controls = kControls,
    .register_classes = RegisterCompetitionScreenClasses,
};

// One callback for the whole program, empty until another screen assigns it. `GoOn` checks it
// before calling, so an unset callback simply drops the next screen.
std::function<void(NextScreen)>& RoundResultsNextScreen() {
    static std::function<void(NextScreen)> next;
    return next;
}

TForm67::TForm67() : Form("Form67") {
    // The layout must exist before any `ControlNamed` lookup below.
    BuildWindowLayout(*this, kForm67Layout);
    TileGameBackground(*this);
    const GameData& data = Game();
    const t_game_state& gs = data.game_state;
    // The match kind is read once here; the selectors, the headings and the buttons all depend on
    // it.
    kind_ = gs.match_kind;
    // The 20×20 crest list feeds both crest columns of the grid through the indices `crests_->Of`
    // returns.
    crests_ = std::make_unique<CrestImages>(AddComponent<ImageList>("ImageListCrests"));
    crests_->list().width = 20;
    crests_->list().height = 20;
    // The pictures grow with the panels' texts.
    AddEventIcons(icons_);
    for (const char* name : {"escalacao1", "escalacao2", "l_gols", "card1", "card2"})
        SetUpDetailPanel(ControlNamed<TUiSmoothPanel>(*this, name), icons_);
    // The goals panel's design width, which is narrower than its box by the room for the scroll
    // bar. It is saved before `ShowMatch` resizes the panel and is used whenever the goals scroll.
    goals_width_ = ControlNamed<Control>(*this, "l_gols").Width();
    auto& details = ControlNamed<ScrollBox>(*this, "sbgols");
    // The lower edge that line-ups, goals and cards must stay above; `ShowMatch` measures its
    // `room` against it.
    details_bottom_ = details.Top() + details.Height();
    // Works with the `line_step` that `ShowMatch` sets from the pitch of the goal lines.
    details.whole_steps = true;

    // Columns end up as: hidden id, home crest, home, score, away, away crest. The loop adds the
    // three middle columns right after the first crest. The visible widths sum to 356 design
    // pixels.
    grid_ = &ControlNamed<TReportGrid>(*this, "grid1");
    grid_->SetRowSize(ScaledToScreen(22));
    grid_->Columns().Add("id").SetVisible(false);
    for (const char* crest : {"gcescudo1", "gcescudo2"}) {
        auto column = std::make_unique<TGrImageColumn>(crest);
        column->Images = &crests_->list();
        if (std::string_view(crest) == "gcescudo1") {
            grid_->Columns().Add(std::move(column)).SetWidth(26);
            grid_->Columns().Add("casa").SetWidth(130);
            grid_->Columns().Add("placar").SetWidth(44);
            grid_->Columns().Add("fora").SetWidth(130);
        } else {
            grid_->Columns().Add(std::move(column)).SetWidth(26);
        }
    }
    // The home and away clubs share the width the window has over its design.
    grid_->FitSpareTo = {"casa", "fora"};
    // Selecting a row shows its match on the right; double-clicking opens the match view.
    grid_->on_select_cell = [this](int, int row) { SelectRow(row); };
    grid_->on_dbl_click = [this] { OpenSelectedMatch(); };
    // A chosen row shows the selection's colours, a heading row too: its own light orange would
    // not hold the selection's white text.
    grid_->on_cell_coloring = [this](int, int row, TColor& color, TColor&, TCellState state) {
        // Cells outside `rows_`, and selected cells, keep the grid's own colour.
        if (row < 0 || row >= static_cast<int>(rows_.size()) || state.Has(csSelected)) return;
        // Heading rows get a fixed colour. Match rows alternate by row index, with odd rows tinted
        // and even rows white.
        if (rows_[row].match < 0)
            color = 11458559;
        else
            color = row % 2 ? 0xECFFFF : 0xFFFFFF;
    };
    // All text is black, and heading rows are bold.
    grid_->on_cell_formating = [this](int, int row, TColor& text, FontStyles& style, TCellState) {
        text = clBlack;
        if (row >= 0 && row < static_cast<int>(rows_.size()) && rows_[row].match < 0)
            style = fsBold;
    };
    // Clicking the score opens the match shown on the right, but only once a match is shown and an
    // opener has been registered.
    ControlNamed<Control>(*this, "Label5").on_click = [this] {
        if (shown_match_ >= 0 && MatchViewOpener()) MatchViewOpener()(shown_match_, 1);
    };

    // The selectors of the day's competition.
    auto& regions = ControlNamed<ComboBox>(*this, "Combolib");
    // Only the two continental kinds use the region list. The second cup lists the South American
    // competition only when it was played; otherwise the single European item starts as
    // `crEurope`.
    if (kind_ == ckContinentalCup || kind_ == ckSecondContinentalCup) {
        group_ = crSouthAmerica;
        std::vector<std::string> items;
        if (kind_ == ckContinentalCup) {
            items = {"Taça Libertadores", "Liga dos Campeões", "Liga Africana", "Liga Asiática"};
        } else if (data.south_second_cup_played) {
            items = {"Sul-Americana", "Liga Europa da UEFA"};
        } else {
            items = {"Liga Europa da UEFA"};
            group_ = crEurope;
        }
        regions.SetItems(items);
        regions.SetItemIndex(0);
        regions.SetVisible(items.size() > 1);
        regions.on_change = [this, &regions] {
            // A one-item list can only hold the European cup. Otherwise the item index plus one is
            // the group, matching the `kCups` index that `FillResultsGrid` uses for the first cup.
            group_ = regions.Count() == 1 ? crEurope : regions.ItemIndex() + 1;
            FillResultsGrid();
        };
    }
    auto& leagues = ControlNamed<ComboBox>(*this, "combopais");
    // `leagues_` holds the league configs that have results on this day, in the same order as the
    // combo items, so an item index maps straight to a config index.
    if (kind_ == ckNationalLeague || kind_ == ckNationalCup) {
        leagues.images = &FlagImages(*this);
        std::vector<std::string> items;
        std::vector<int> images;
        const double today = DateOfDay(data, gs.calendar_day);
        for (int c = 0; c < static_cast<int>(data.league_configs.size()); ++c) {
            if (DayResults(data, kind_, c, today).empty()) continue;
            const int country = data.league_configs[c].country;
            leagues_.push_back(c);
            // A country outside the known range gets an empty name. Its flag is -1 whenever the
            // country is not an index into the flag list.
            items.emplace_back(country >= 0 && country < kCountryCount ? country_names[country]
                                                                       : std::string_view());
            images.push_back(country >= 0 && country < leagues.images->Count() ? country : -1);
        }
        leagues.SetItems(items, images);
        // Starts on the first listed league. The loop moves to the first league that has a human
        // club or shows its matches, and that is either in the national league, shows matches, or
        // is in a cup round below 3 with fixture 2, 1 found. For example, a cup league with a
        // human club in round 3 that hides its matches is passed over.
        int first = leagues_.empty() ? -1 : 0;
        for (std::size_t i = 0; i < leagues_.size(); ++i) {
            const t_league_config& config = data.league_configs[leagues_[i]];
            if (!config.has_human_club && !config.show_matches) continue;
            if (kind_ == ckNationalLeague || config.show_matches ||
                (gs.national_cup_round < 3 && FindFixture(data, leagues_[i], 2, 1) > 0)) {
                first = static_cast<int>(i);
                break;
            }
        }
        // With no league listed, the group is 0, the combo has no item and it stays hidden.
        group_ = first >= 0 ? leagues_[first] : 0;
        leagues.SetItemIndex(first);
        // The selector shows only when there is more than one league config and at least one of
        // them played.
        leagues.SetVisible(data.league_configs.size() > 1 && !leagues_.empty());
        leagues.on_change = [this, &leagues] {
            // Guards against index -1, which `leagues_` cannot take.
            if (leagues.ItemIndex() < 0) return;
            group_ = leagues_[leagues.ItemIndex()];
            FillResultsGrid();
        };
    }
    auto& states = ControlNamed<ComboBox>(*this, "combo1");
    // A state championship lists the states through `FillStateSelector`, which fills `states_` in
    // item order and returns the starting group.
    if (kind_ == ckStateChampionship) {
        // A shorter list on these days, under the state selector.
        grid_->SetHeight(ScaledToScreen(480));
        group_ = FillStateSelector(states, states_, state_names);
        states.SetVisible(!states_.empty());
        states.on_change = [this, &states] {
            if (states.ItemIndex() < 0) return;
            group_ = states_[states.ItemIndex()];
            FillResultsGrid();
        };
    }

    // These kinds have no standings, so the standings button is hidden. The best-eleven button
    // shows only for the national league.
    const bool no_tables = kind_ == ckFriendly || kind_ == ckNationalCup ||
                           kind_ == ckClubWorldCup || kind_ == ckSuperCup;
    ControlNamed<Control>(*this, "bt2").SetVisible(!no_tables);
    ControlNamed<Control>(*this, "Button2").SetVisible(kind_ == ckNationalLeague);
    ControlNamed<Control>(*this, "bt2").on_click = [this] {
        // Kinds ordered before `ckWorldCup` open the club tables; the later ones open the national
        // board.
        if (kind_ < ckWorldCup) {
            ShowTablesWindow();
        } else {
            ShowNationalBoard();
        }
    };
    ControlNamed<Control>(*this, "Button2").on_click = [] { ShowBestElevenWindow(0); };
    ControlNamed<Control>(*this, "Image4").on_click = [] {
        if (const auto& options = MainWindowOpener("TForm32")) options();
    };
    ControlNamed<Control>(*this, "bt3").on_click = [this] { Continue(); };
    // Enter does the same as the continue button.
    AnswerWindowKeys(*this, {.enter = [this] { Continue(); }, .before_controls = true});
    // The grid is filled before `FitListsToWholeRows`, after the state kind may have shortened it,
    // so the fit sees the final height.
    FillResultsGrid();
    FitListsToWholeRows(*this);
    DoCreate();
}

TForm67::~TForm67() = default;

void TForm67::FillResultsGrid() {
    const GameData& data = Game();
    const t_game_state& gs = data.game_state;
    // Kinds without a selector list group 0; the five selector kinds list the group chosen in
    // their combo.
    int group = 0;
    if (kind_ == ckStateChampionship) group = group_;
    if (kind_ == ckNationalLeague || kind_ == ckNationalCup || kind_ == ckContinentalCup ||
        kind_ == ckSecondContinentalCup)
        group = group_;
    const std::vector<int> matches =
        DayResults(data, kind_, group, DateOfDay(data, gs.calendar_day));
    // `rows_` matches the grid row for row: heading rows have `match < 0`. Colouring, selecting
    // and opening all index it by grid row.
    rows_ = ResultsRows(data, kind_, group, matches);

    std::string heading = data.results_heading;
    // The country is taken only when `group_` indexes a league config. The national league and the
    // national cup use it, and an unknown country leaves the league heading empty.
    const int country =
        InTable(data.league_configs, group_) ? data.league_configs[group_].country : -1;
    if (kind_ == ckNationalLeague)
        heading = country >= 0
                      ? "Campeonato " + NationalityAdjective(country) + data.results_round_text
                      : std::string();
    // The match day's heading names the state it played last; the list may show another.
    if (kind_ == ckStateChampionship && group_ >= 0 && group_ < kStateCount)
        heading = "Campeonato " + std::string(state_names[group_]) + data.results_round_text;
    if (kind_ == ckNationalCup && country >= 0)
        heading = "Copa " + CountryWithArticle(country) + data.results_round_text;
    if (kind_ == ckContinentalCup) {
        static const char* const kCups[] = {"", "Taça Libertadores", "Liga dos Campeões",
                                            "Liga Africana", "Liga Asiática"};
        // The round's text begins with its own " - ", as the match day's heading joins them.
        heading = std::string(kCups[std::clamp(group_, 1, 4)]) + data.results_round_text;
    }
    if (kind_ == ckSecondContinentalCup)
        heading = (group_ == crSouthAmerica ? "Copa Sul-Americana" : "Liga Europa da UEFA") +
                  data.results_round_text;
    ControlNamed<Label>(*this, "lcamp").SetCaption(heading);

    grid_->BeginUpdate();
    grid_->ClearRows();
    // Heading rows put -1 in the id and crest cells and their text in the home column; match rows
    // carry the archive index as id.
    for (const ResultsRow& row : rows_) {
        const int r = grid_->AddRow();
        if (row.match < 0) {
            grid_->SetCellTextByVariant("id", r, "-1");
            grid_->SetCellTextByVariant("gcescudo1", r, "-1");
            grid_->SetCellTextByVariant("gcescudo2", r, "-1");
            grid_->SetCellTextByVariant("casa", r, row.heading);
            continue;
        }
        const t_archived_match& m = data.match_archive[row.match];
        grid_->SetCellTextByVariant("id", r, std::to_string(row.match));
        grid_->SetCellTextByVariant("gcescudo1", r, std::to_string(crests_->Of(m.team[0])));
        grid_->SetCellTextByVariant(
            "casa", r,
            InTable(data.teams, m.team[0]) ? data.teams[m.team[0]].name.str() : std::string());
        grid_->SetCellTextByVariant("placar", r,
                                    std::to_string(m.goals[0]) + "x" + std::to_string(m.goals[1]));
        grid_->SetCellTextByVariant(
            "fora", r,
            InTable(data.teams, m.team[1]) ? data.teams[m.team[1]].name.str() : std::string());
        grid_->SetCellTextByVariant("gcescudo2", r, std::to_string(crests_->Of(m.team[1])));
    }
    grid_->EndUpdate();
    // The first match row is selected and shown.
    const int first = !rows_.empty() && rows_[0].match < 0 ? 1 : 0;
    if (first < static_cast<int>(rows_.size())) {
        grid_->SetSelectedRow(first);
        SelectRow(first);
    } else {
        shown_match_ = -1;
    }
}

// Heading rows do nothing, so the detail keeps the last match shown.
void TForm67::SelectRow(int row) {
    if (row >= 0 && row < static_cast<int>(rows_.size()) && rows_[row].match >= 0)
        ShowMatch(rows_[row].match);
}

void TForm67::OpenSelectedMatch() {
    const int row = grid_->SelectedRow();
    // Only match rows open; heading rows and an empty selection are ignored.
    if (row < 0 || row >= static_cast<int>(rows_.size()) || rows_[row].match < 0) return;
    if (const auto& open = MatchViewOpener()) open(rows_[row].match, 1);
}

void TForm67::ShowMatch(int match) {
    const GameData& data = Game();
    // An index outside the archive leaves the detail and `shown_match_` as they were.
    if (!InTable(data.match_archive, match)) return;
    shown_match_ = match;
    const t_archived_match& m = data.match_archive[match];
    auto label = [this](std::string_view name) -> Label& {
        return ControlNamed<Label>(*this, name);
    };
    auto name_of = [&data](int team) {
        return InTable(data.teams, team) ? data.teams[team].name.str() : std::string();
    };
    const char* crests[] = {"escudo", "escudo2"};
    for (int s = 0; s < 2; ++s) {
        Image& image = ControlNamed<Image>(*this, crests[s]);
        // Each crest is cleared first, so a side with no picture file shows nothing instead of the
        // previous match's crest.
        image.SetPicture(Picture());
        image.stretch = true;
        image.proportional = true;
        std::string path = BuildCrestPath(m.team[s]);
        // In the national-team kinds from `ckWorldCup` to `ckEuropeanNationsCup`, a non-empty
        // national symbol path replaces the crest path.
        if (m.kind >= ckWorldCup && m.kind <= ckEuropeanNationsCup) {
            const std::string symbol = BuildNationalSymbolPath(m.team[s]);
            if (!symbol.empty()) path = symbol;
        }
        if (!path.empty()) image.LoadFromFile(path);
    }
    label("Label30").SetCaption(name_of(m.team[0]));
    label("Label31").SetCaption(name_of(m.team[1]));
    // The venue is the home club's stadium, except for the club world cup, which always shows its
    // fixed venue name.
    label("Label70").SetCaption(m.kind == ckClubWorldCup
                                    ? std::string("Japão")
                                    : (InTable(data.teams, m.team[0])
                                           ? data.teams[m.team[0]].stadium.str()
                                           : std::string()));
    // Attendance and gate income show for kinds before `ckClubWorldCup` and for the second
    // continental cup. The captions are still set when hidden.
    const bool money = m.kind < ckClubWorldCup || m.kind == ckSecondContinentalCup;
    label("Label8").SetVisible(money);
    label("Label26").SetVisible(money);
    label("Label8").SetCaption(FormatDigitGroups(m.attendance) + " pagantes");
    label("Label8").hint = AttendanceHint(m.sector_attendance);
    label("Label26").SetCaption("$" + FormatThousands(m.gate_income));
    // Possession comes from each side's statistic 0, and the away share is the rest of 100: 58
    // gives "58%" and "42%".
    const int p = HomePossessionPercent(m.stats[0][0], m.stats[1][0]);
    label("Label3").SetCaption(std::to_string(p) + "%");
    label("Label4").SetCaption(std::to_string(100 - p) + "%");
    label("Label5").SetCaption(std::to_string(m.goals[0]) + " x " + std::to_string(m.goals[1]));
    const ShootoutCounts shootout = ArchivedShootoutCounts(m);
    // A shoot-out adds a line like "(P:4x3)"; other matches clear it.
    label("Label1").SetCaption(m.on_penalties ? "(P:" + std::to_string(shootout.home) + "x" +
                                                    std::to_string(shootout.away) + ")"
                                              : std::string());
    // Row k shows statistic k + 1 for both sides, because statistic 0 is the possession above. For
    // example, Label10 and Label11 show `stats[0][1]` and `stats[1][1]`.
    const char* stats[][2] = {{"Label10", "Label11"},
                              {"Label16", "Label17"},
                              {"Label22", "Label23"},
                              {"Label24", "Label25"}};
    for (int k = 0; k < 4; ++k)
        for (int s = 0; s < 2; ++s)
            label(stats[k][s]).SetCaption(std::to_string(m.stats[s][k + 1]));
    // An empty text leaves the label's current caption, whether that is its design caption or the
    // previous match's.
    auto keep_or_set = [&](const char* name, const std::string& text) {
        if (!text.empty()) label(name).SetCaption(text);
    };
    keep_or_set("Label12", PlayingStyleText(m.style[0]));
    keep_or_set("Label33", PlayingStyleText(m.style[1]));
    keep_or_set("Label13", AttackRouteText(m.route[0]));
    keep_or_set("Label34", AttackRouteText(m.route[1]));
    keep_or_set("Label32", MarkingText(m.marking[0]));
    keep_or_set("Label35", MarkingText(m.marking[1]));
    auto panel = [this](std::string_view name) -> TUiSmoothPanel& {
        return ControlNamed<TUiSmoothPanel>(*this, name);
    };
    // The line-ups' columns were set for the design's width; they move with the panels.
    auto& home = panel("escalacao1");
    auto& away = panel("escalacao2");
    home.Caption().SetHTMLText(ScaledIndents(LineupMarkup(data, match, m.team[0])));
    away.Caption().SetHTMLText(ScaledIndents(LineupMarkup(data, match, m.team[1])));
    // The line-ups take the height their lines need (more with substitutions) and leave the
    // rest to the goals and cards below, which scroll only when they outgrow it.
    const int lineups = std::max(home.FittingHeight(), away.FittingHeight());
    home.SetHeight(lineups);
    away.SetHeight(lineups);
    // Under the line-ups, down to the foot of the detail: each side's cards under its own
    // line-up and the goals across both columns (the home side's aligned left, the away side's
    // right). A match without goals, or a side without cards, shows no empty box. The goals' box
    // ends on a whole line, and scrolls, its bar beside the goals, only when they do not all fit:
    // - where all fit, the goals stand first, edge for edge under the line-ups, the cards below;
    // - else the cards stand first, in sight, and under them the goals in as many whole lines as
    //   the room holds, narrower by the bar;
    // - where the cards leave no room for a goal line, they scroll in the box above the goals.
    auto& box = ControlNamed<ScrollBox>(*this, "sbgols");
    auto& goals = panel("l_gols");
    auto& card1 = panel("card1");
    auto& card2 = panel("card2");
    // The closing tag of the last goal would leave an empty line under the goals.
    std::string goals_markup = GoalsMarkup(data, match);
    if (const std::size_t last = goals_markup.rfind("</p>"); last != std::string::npos)
        goals_markup.erase(last, 4);
    goals.Caption().SetHTMLText(goals_markup);
    card1.Caption().SetHTMLText(CardsMarkup(data, match, m.team[0]));
    card2.Caption().SetHTMLText(CardsMarkup(data, match, m.team[1]));
    // A panel with no text is hidden and counts as zero height in the layout below.
    for (TUiSmoothPanel* text : {&goals, &card1, &card2})
        text->SetVisible(!text->Caption().HTMLText().empty());
    // In design terms the away column starts 198 after the home one (598 − 400), so `across` is
    // 198 + 194 = 392, the full width of both columns.
    const int gap = ScaledToScreen(2);
    const int top = home.Top() + lineups + gap;
    const int room = details_bottom_ - top;
    const int away_column = away.Left() - home.Left();
    const int across = away_column + away.Width();
    // The goals across `width`, as tall as all their lines: where each line ends.
    auto goal_lines = [&](int width) {
        goals.SetBounds(0, 0, width, goals.Height());
        const std::vector<int> ends = LineEnds(goals, "</p>");
        goals.SetHeight(ends.empty() ? 0 : ends.back());
        return ends;
    };
    // The cards laid into `parent` at (left, y), the away side's `away_width` wide: their height.
    auto place_cards = [&](Control& parent, int left, int y, int away_width) {
        card1.SetParent(parent);
        card2.SetParent(parent);
        card1.SetBounds(left, y, home.Width(), card1.Height());
        card2.SetBounds(left + away_column, y, away_width, card2.Height());
        int height = 0;
        for (TUiSmoothPanel* card : {&card1, &card2}) {
            card->SetHeight(card->Visible() ? card->FittingHeight() : 0);
            height = std::max(height, card->Height());
        }
        return height;
    };
    // The height of the box that ends under the last whole line of `ends` it has room for.
    auto whole_lines = [](const std::vector<int>& ends, int height) {
        int shown = 0;
        for (const int end : ends)
            if (end <= height) shown = end;
        return shown;
    };
    // Restores the normal text top, because an earlier scrolling layout may have left it at 0.
    goals.Caption().SetHTMLTop(ScaledToScreen(kPanelTextTop));
    goal_lines(across);
    // The cards are first placed under the line-ups only to learn their height.
    int cards = place_cards(*this, home.Left(), top, away.Width());
    // With no visible cards, no gap is reserved for them.
    const int cards_room = cards > 0 ? cards + gap : 0;
    // Everything fits: the box is exactly as tall as the goals and does not scroll, and the cards
    // move below the goals, or up to the top when there are no goals.
    if (cards_room + goals.Height() <= room) {
        box.SetBounds(home.Left(), top, across, goals.Height());
        place_cards(*this, home.Left(), top + (goals.Visible() ? goals.Height() + gap : 0),
                    away.Width());
    } else {
        // The lines start at the panel's top and the panel ends under the last, so that the
        // box's edges fall between two lines wherever its bar leaves the goals.
        goals.Caption().SetHTMLTop(0);
        // The goals are measured again at the narrower width that leaves room for the scroll bar.
        std::vector<int> lines = goal_lines(goals_width_);
        const int count = static_cast<int>(lines.size());
        if (count > 1) {
            // The average line step, used as the pitch. For ends {16, 30, 44, 58}, pitch = 42 / 3
            // = 14 and under = 2, so all ends but the last become {14, 28, 42}, while the last
            // stays 58.
            const int pitch = (lines.back() - lines.front()) / (count - 1);
            const int under = lines.front() - pitch;
            // Only under the last line does the panel's foot show.
            for (int i = 0; i + 1 < count; ++i) lines[i] -= under;
            box.line_step = pitch;
        }
        // If at least the first goal line fits below the cards, the cards stay above the box and
        // the box shows as many whole goal lines as fit in the remaining room.
        if (count > 0 && cards_room + lines.front() <= room) {
            box.SetBounds(home.Left(), top + cards_room, across,
                          whole_lines(lines, room - cards_room));
        } else {
            // Otherwise the cards move inside the box, the away card made narrower by the bar, and
            // the goals follow under them. The box then ends on a whole line of the taller card's
            // lines followed by the goal lines, or takes the whole room if even the first line
            // does not fit.
            cards = place_cards(box, 0, 0, goals_width_ - away_column);
            goals.SetTop(cards > 0 ? cards + gap : 0);
            std::vector<int> ends =
                LineEnds(card1.Height() >= card2.Height() ? card1 : card2, "<br>");
            for (const int end : lines) ends.push_back(goals.Top() + end);
            const int shown = whole_lines(ends, room);
            box.SetBounds(home.Left(), top, across, shown > 0 ? shown : room);
        }
    }
    // Each newly shown match starts scrolled to the top.
    box.SetScrollPos(0);
}

namespace {

// The round close, its questions asked through the game's windows.
NextScreen CloseTheRound() {
    // The hook windows exist only for the length of the round close.
    EventHookWindows windows;
    return CloseRound(Game(), windows).next;
}

// Passes `next` to the registered callback, or does nothing if none is set.
void GoOn(NextScreen next) {
    if (const auto& go_on = RoundResultsNextScreen()) go_on(next);
}

}  // namespace

void TForm67::Continue() {
    grid_->ClearRows();
    // The next screen is decided before this window closes and handed on only after it has closed.
    const NextScreen next = CloseTheRound();
    SetModalResult(mrOk);
    Close();
    GoOn(next);
}

// Opens the day's results before checking them. The result is `nullptr` when the day had nothing
// to list, because the round has then already closed and moved on.
TForm67* ShowRoundResultsWindow() {
    OpenRoundResults(Game());
    // A day that played nothing has no results to list: the round closes at once.
    if (!MatchDayHasResults(Game())) {
        GoOn(CloseTheRound());
        return nullptr;
    }
    // Shown without blocking; `Continue` closes the window later.
    auto& form = Screen::Get().Create<TForm67>();
    form.Show();
    return &form;
}

}  // namespace kv
