/*
 * Lists one round of fixtures of a chosen competition in a report grid. Buttons pick the national
 * league, the state championship or a continental cup; combos pick the league's country, the state
 * and the round, and two arrows step through the rounds. Choose sets the competition kind, its
 * owner and the rounds per half, refills the round combo and opens at the game's current round.
 * ListEntry maps a combo index to a round and half, and ListRoundFixtures rebuilds the grid from
 * RoundFixtureRows. The hidden jogo column marks each row: "-2" for a section title, "-1" for an
 * unplayed fixture, otherwise the index of a played fixture, which a double click opens.
 */
#include "screens/main/fixtures_window.h"

#include <algorithm>
#include <cstdlib>

#include "core/game_data.h"
#include "core/lookups.h"
#include "core/money_text.h"
#include "core/table_index.h"
#include "core/text_tables.h"
#include "platform/window/busy_cursor.h"
#include "platform/window/combo_box.h"
#include "platform/window/label.h"
#include "platform/window/screen.h"
#include "screens/main/competition_window_parts.h"
#include "screens/main/second_phase_window.h"
#include "screens/start/window_background.h"
#include "screens/start/window_keys.h"
#include "screens/start/window_layout.h"
#include "season/fixture_list.h"
#include "ui/controls/scheme_button.h"
#include "ui/grid/column_classes.h"
#include "ui/grid/report_grid.h"

namespace kv {
namespace {

const LayoutFont kButtonFont = {"Arial", 8, fsBold, clWhite};

// Each competition button sits at the same height with a width of 78; the constructor repositions
// the visible ones, so the left given here is only a starting place.
#define KV_COMPETITION(id, text, left, order)                                                     \
    {                                                                                             \
        .name = id, .class_name = "TSchemeButton", .bounds = {left, 34, 78, 24}, .caption = text, \
        .font = kButtonFont, .properties = {                                                      \
            {"TabOrder", order}                                                                   \
        }                                                                                         \
    }

// The selectors are the game's flat combos: dark green, yellow text and underline.
#define KV_FLAT_COMBO(id, left, ...)                                                               \
    {                                                                                              \
        .name = id, .class_name = "TUiComboBox", .bounds = {left, 64, 160, 21},                    \
        .font = {"Arial", 8, 0, clYellow}, .color = static_cast<TColor>(0x004000), .properties = { \
            __VA_ARGS__,                                                                           \
            {"Flat", "True"},                                                                      \
            {"FlatParentColor", "False"},                                                          \
            {"FlatLineColor", "clYellow"},                                                         \
            {"FocusColor", "$00006000"},                                                           \
            {"FocusFontColor", "clYellow"}                                                         \
        }                                                                                          \
    }

const LayoutControl kControls[] = {
    {.name = "Label1",
     .class_name = "TLabel",
     .bounds = {10, 6, 300, 22},
     .caption = "Tabela de jogos",
     .font = {"Arial", 13, fsBold, clYellow},
     .properties = {{"AutoSize", "False"}, {"Transparent", "True"}}},
    {.name = "SchemeButton1",
     .class_name = "TSchemeButton",
     .bounds = {530, 4, 25, 22},
     .caption = "X",
     .font = kButtonFont,
     .properties = {{"TabOrder", "0"}}},
    KV_COMPETITION("btnac", "Nacional", 10, "1"),
    KV_COMPETITION("btestadual", "Estadual", 86, "2"),
    KV_COMPETITION("btlib", "Libertadores", 162, "3"),
    KV_COMPETITION("bteuro", "L.Campeões", 238, "4"),
    KV_COMPETITION("btafr", "L. Africana", 314, "5"),
    KV_COMPETITION("btasi", "L. Asiática", 390, "6"),
    KV_COMPETITION("btuefa", "Copa UEFA", 466, "7"),
    KV_FLAT_COMBO("combopais", 10, {"TabOrder", "8"}),
    KV_FLAT_COMBO("combo1", 10, {"TabOrder", "9"}, {"Visible", "False"}),
    KV_FLAT_COMBO("c1", 176, {"TabOrder", "10"}),
    {.name = "bt3",
     .class_name = "TSchemeButton",
     .bounds = {340, 64, 24, 21},
     .caption = "<",
     .font = kButtonFont,
     .properties = {{"TabOrder", "11"}}},
    {.name = "SchemeButton3",
     .class_name = "TSchemeButton",
     .bounds = {366, 64, 24, 21},
     .caption = ">",
     .font = kButtonFont,
     .properties = {{"TabOrder", "12"}}},
    {.name = "bt1",
     .class_name = "TSchemeButton",
     .bounds = {420, 64, 130, 21},
     .caption = "Tabela 2ª fase",
     .font = kButtonFont,
     .properties = {{"TabOrder", "13"}, {"Visible", "False"}}},
    {.name = "t1",
     .class_name = "TReportGrid",
     .bounds = {10, 92, 540, 430},
     .properties = {{"TabOrder", "14"},
                    {"Options", "goHeader, goSelectFullRow, goDisableColumnMoving"},
                    {"SelectionColor", "clGreen"}}},
    {.name = "lbrodada",
     .class_name = "TLabel",
     .bounds = {10, 528, 400, 18},
     .font = {"Arial", 9, fsBold, clWhite},
     .properties = {{"AutoSize", "False"}, {"Transparent", "True"}}},
};

#undef KV_COMPETITION
#undef KV_FLAT_COMBO

// The order matches shown[] in the constructor, and both run left to right along the button row,
// so index b means the same competition in each.
const char* const kButtons[] = {"btnac", "btestadual", "btlib", "bteuro",
                                "btafr", "btasi",      "btuefa"};

}  // namespace

const WindowLayout kForm63Layout = {
    .name = "Form63",
    .class_name = "TForm63",
    .client_width = 560,
    .client_height = 552,
    .font = {"Arial", 8, 0, clWindowText},
    .color = 0x1F5A02,
    .properties = {{"BorderStyle", "bsNone"}, {"Position", "poScreenCenter"}},
    .controls = kControls,
    .scales = false,
    .register_classes = RegisterCompetitionScreenClasses,
};

TForm63::TForm63() : Form("Form63") {
    BuildWindowLayout(*this, kForm63Layout);
    TileGameBackground(*this);
    CloseOnEscape(*this);
    const GameData& data = Game();
    const t_game_state& gs = data.game_state;
    // The crests are 20 by 20 so they fit the grid's 22-pixel rows; crest cells hold an index into
    // this list.
    crests_ = std::make_unique<CrestImages>(AddComponent<ImageList>("ImageListCrests"));
    crests_->list().width = 20;
    crests_->list().height = 20;
    grid_ = &ControlNamed<TReportGrid>(*this, "t1");
    grid_->SetRowSize(22);
    // The hidden id column holds the home club's index.
    grid_->Columns().Add("id").SetVisible(false);
    // Adds a 30-pixel column that draws the image whose list index is written as the cell's text.
    auto crest_column = [this](const char* name) {
        auto column = std::make_unique<TGrImageColumn>(name);
        column->Images = &crests_->list();
        grid_->Columns().Add(std::move(column)).SetWidth(30);
    };
    crest_column("gcescudo1");
    grid_->Columns().Add("casa").SetWidth(90);
    grid_->Columns().Add("placar").SetWidth(40);
    grid_->Columns().Add("fora").SetWidth(90);
    crest_column("gcescudo2");
    grid_->Columns().Add("publico").Header().SetCaption("Público");
    grid_->GetColumnByName("publico")->SetWidth(100);
    grid_->Columns().Add("renda").Header().SetCaption("Renda");
    grid_->GetColumnByName("renda")->SetWidth(100);
    // An empty spacer column closes the row.
    grid_->Columns().Add("vazio").SetWidth(20);
    // The hidden jogo column is what the colouring and the double click read to tell a row's kind.
    grid_->Columns().Add("jogo").SetVisible(false);
    // The clubs' names take what the list has beyond its columns, and what the attendance and
    // the gate leave unused, so that a long name is not cut while there is room for it.
    grid_->FitSpareTo = {"casa", "fora"};
    grid_->on_dbl_click = [this] { OpenSelectedMatch(); };
    // A row tells what it is from its own cells: a player who sorts the list by a column takes
    // the section rows with their titles wherever the sort puts them.
    grid_->on_cell_coloring = [this](int, int row, TColor& color, TColor&, TCellState state) {
        // Title rows are tinted unless selected, so the selection colour still shows on them.
        if (grid_->IsValidRow(row) && grid_->GetCellTextByVariant("jogo", row) == "-2" &&
            !state.Has(csSelected))
            color = 0xAED7FF;
    };

    // The competitions of this game, edge to edge.
    const bool first_cup =
        gs.continental_cup_on && (gs.season > 1 || gs.continental_cup_first_season);
    const bool shown[] = {true,
                          gs.state_leagues_on != 0,
                          first_cup,
                          first_cup,
                          first_cup,
                          first_cup,
                          first_cup && gs.second_continental_cup_on && gs.season > 1};
    // Visible buttons are packed edge to edge, each starting 2 pixels inside the previous one's
    // right edge. With state leagues off, Nacional is at 10 and Libertadores at 10 + 78 - 2 = 86.
    int left = 10;
    for (int b = 0; b < 7; ++b) {
        Control& button = ControlNamed<Control>(*this, kButtons[b]);
        button.SetVisible(shown[b]);
        if (!shown[b]) continue;
        button.SetBounds(left, button.Top(), button.Width(), button.Height());
        left += button.Width() - 2;
        const std::string name = kButtons[b];
        button.on_click = [this, name] { Choose(name); };
    }
    auto& leagues = ControlNamed<ComboBox>(*this, "combopais");
    leagues.images = &FlagImages(*this);
    // FillLeagueSelector may return a negative index; clamping to 0 falls back to the first
    // league.
    owner_ = std::max(0, FillLeagueSelector(leagues, kHomeCountry));
    // Picking another country always switches the view back to that country's national league.
    leagues.on_change = [this, &leagues] {
        owner_ = std::max(0, leagues.ItemIndex());
        Choose("btnac");
    };
    auto& states = ControlNamed<ComboBox>(*this, "combo1");
    // state_ is the value from states_ at the chosen index; a change starts the list at round 1 of
    // the first half.
    state_ = FillStateSelector(states, states_);
    states.on_change = [this, &states] {
        if (states.ItemIndex() < 0) return;
        state_ = states_[states.ItemIndex()];
        ControlNamed<ComboBox>(*this, "c1").SetItemIndex(0);
        ListRoundFixtures(ckStateChampionship, 1, 1);
    };
    auto& rounds = ControlNamed<ComboBox>(*this, "c1");
    rounds.on_change = [this, &rounds] { ListEntry(rounds.ItemIndex()); };
    // The arrows move one round entry at a time and stop at either end of the round combo.
    ControlNamed<Control>(*this, "bt3").on_click = [this] {
        if (entry() > 0) ListEntry(entry() - 1);
    };
    ControlNamed<Control>(*this, "SchemeButton3").on_click = [this] {
        if (entry() + 1 < ControlNamed<ComboBox>(*this, "c1").Count()) ListEntry(entry() + 1);
    };
    // bt1 is visible only for a cup past round 3; it opens the second phase of the current kind.
    ControlNamed<Control>(*this, "bt1").on_click = [this] { ShowSecondPhaseWindow(kind_); };
    ControlNamed<Control>(*this, "SchemeButton1").on_click = [this] {
        SetModalResult(mrCancel);
        Close();
    };
    // The window opens on the state championship only when the game's current match belongs to one
    // and state leagues are on.
    Choose(gs.match_kind == ckStateChampionship && gs.state_leagues_on ? "btestadual" : "btnac");
    FitListsToWholeRows(*this);
    DoCreate();
}

TForm63::~TForm63() = default;

// The selected index of the round combo, -1 when nothing is chosen.
int TForm63::entry() {
    return ControlNamed<ComboBox>(*this, "c1").ItemIndex();
}

void TForm63::Choose(const std::string& button) {
    const t_game_state& gs = Game().game_state;
    // The chosen button is highlighted green, in the second scheme for any competition other than
    // the first three; every other button turns silver.
    for (const char* name : kButtons) {
        const bool grass = name == button;
        const bool neo = button != "btnac" && button != "btestadual" && button != "btlib";
        ControlNamed<TSchemeButton>(*this, name)
            .SetColorScheme(grass ? (neo ? csNeoGrass : csGrass) : csNeoSilver);
    }
    // The country combo appears only for the national league and only when at least two leagues
    // are configured.
    ControlNamed<Control>(*this, "combopais")
        .SetVisible(button == "btnac" && Game().league_configs.size() >= 2);
    ControlNamed<Control>(*this, "combo1").SetVisible(button == "btestadual");
    // bt1 is hidden here and shown again only in the cup branch below.
    ControlNamed<Control>(*this, "bt1").SetVisible(false);
    int first = 0;
    if (button == "btnac") {
        kind_ = ckNationalLeague;
        // A half has 9 rounds when divisions are of 10 clubs, otherwise 19.
        per_half_ = gs.league_format == kDivisionsOf10 ? 9 : 19;
        first = RoundEntryIndex(per_half_, gs.league_round, gs.league_turn);
    } else if (button == "btestadual") {
        kind_ = ckStateChampionship;
        per_half_ = 5;
        // Once the state round passes 5, the list opens at fixed entry 9; until then it opens at
        // the entry of the current round and phase.
        first = gs.state_league_round > 5
                    ? 9
                    : RoundEntryIndex(5, gs.state_league_round, gs.state_league_phase);
    } else {
        // For a cup, owner_ becomes the continent: Libertadores, African and Asian each map to
        // their own, and any other button falls through to Europe.
        kind_ = button == "btuefa" ? ckSecondContinentalCup : ckContinentalCup;
        owner_ = button == "btlib"   ? crSouthAmerica
                 : button == "btafr" ? crAfrica
                 : button == "btasi" ? crAsia
                                     : crEurope;
        per_half_ = 3;
        const int round =
            kind_ == ckContinentalCup ? gs.continental_cup_round : gs.second_cup_round;
        const int phase =
            kind_ == ckContinentalCup ? gs.continental_cup_phase : gs.second_cup_phase;
        // A cup past its 3 group rounds opens at entry 5 instead of computing the round.
        first = round > 3 ? 5 : RoundEntryIndex(3, round, phase);
        ControlNamed<Control>(*this, "bt1").SetVisible(round > 3);
    }
    // The national league reads its owner back from the country combo, because choosing a cup
    // earlier overwrote owner_ with a continent.
    if (kind_ == ckNationalLeague)
        owner_ = std::max(0, ControlNamed<ComboBox>(*this, "combopais").ItemIndex());
    std::vector<std::string> items;
    // The round combo is rebuilt on each choice, since the number of rounds per half differs
    // between competitions.
    for (const RoundEntry& e : RoundEntries(per_half_)) items.push_back(RoundEntryText(e));
    ControlNamed<ComboBox>(*this, "c1").SetItems(items);
    ListEntry(first);
}

// Indexes outside the entries are ignored, so a -1 from an empty combo does nothing.
void TForm63::ListEntry(int entry) {
    const std::vector<RoundEntry> entries = RoundEntries(per_half_);
    if (entry < 0 || entry >= static_cast<int>(entries.size())) return;
    ControlNamed<ComboBox>(*this, "c1").SetItemIndex(entry);
    ListRoundFixtures(kind_, entries[entry].round, entries[entry].half);
}

void TForm63::ListRoundFixtures(int kind, int round, int half) {
    const GameData& data = Game();
    ControlNamed<Label>(*this, "lbrodada")
        .SetCaption(std::to_string(round) + "ª rodada - " + std::to_string(half) + "º turno");
    // A state championship is keyed by the state; every other kind uses owner_, which is a league
    // or a continent.
    const int owner = kind == ckStateChampionship ? state_ : owner_;
    rows_ = RoundFixtureRows(data, owner, kind, round, half);
    // The rows are added between BeginUpdate and EndUpdate, so the grid redraws once at the end.
    grid_->BeginUpdate();
    grid_->ClearRows();
    auto name_of = [&data](int team) {
        return InTable(data.teams, team) ? data.teams[team].name.str() : std::string();
    };
    for (const FixtureRow& row : rows_) {
        const int r = grid_->AddRow();
        // A negative fixture marks a section title: its text goes in the away column, and "-1" in
        // both crest cells leaves them empty.
        if (row.fixture < 0) {
            grid_->SetCellTextByVariant("fora", r, row.title);
            grid_->SetCellTextByVariant("jogo", r, "-2");
            grid_->SetCellTextByVariant("gcescudo1", r, "-1");
            grid_->SetCellTextByVariant("gcescudo2", r, "-1");
            continue;
        }
        const t_fixture& f = data.fixtures[row.fixture];
        grid_->SetCellTextByVariant("id", r, std::to_string(f.home));
        grid_->SetCellTextByVariant("gcescudo1", r, std::to_string(crests_->Of(f.home)));
        grid_->SetCellTextByVariant("casa", r, name_of(f.home));
        // A played fixture shows its score, e.g. "2 x 1"; an unplayed one shows just "x".
        grid_->SetCellTextByVariant(
            "placar", r,
            f.played ? std::to_string(f.home_goals) + " x " + std::to_string(f.away_goals)
                     : std::string("x"));
        grid_->SetCellTextByVariant("fora", r, name_of(f.away));
        grid_->SetCellTextByVariant("gcescudo2", r, std::to_string(crests_->Of(f.away)));
        // Attendance and gate income exist only for played matches, so unplayed rows leave those
        // cells blank.
        if (f.played) {
            grid_->SetCellTextByVariant("publico", r, FormatDigitGroups(f.attendance));
            grid_->SetCellTextByVariant("renda", r, FormatMoneyInWords(f.gate_income));
        }
        // Unplayed fixtures get "-1", so the double click ignores them.
        grid_->SetCellTextByVariant("jogo", r, f.played ? std::to_string(row.fixture) : "-1");
    }
    grid_->EndUpdate();
}

// Reads the fixture index back from the jogo cell. Title rows ("-2") and unplayed rows ("-1") fail
// the table check, and nothing opens when no match is archived or no opener is set.
void TForm63::OpenSelectedMatch() {
    const int row = grid_->SelectedRow();
    if (!grid_->IsValidRow(row)) return;
    const int fixture = std::atoi(grid_->GetCellTextByVariant("jogo", row).c_str());
    const GameData& data = Game();
    if (!InTable(data.fixtures, fixture) || !data.fixtures[fixture].played) return;
    const int match = ArchivedMatchOfFixture(data, fixture);
    if (match >= 0 && MatchViewOpener()) MatchViewOpener()(match, 1);
}

// The constructor builds the whole window and lists the first round before ShowModal.
void ShowFixturesWindow() {
    auto& form = CreateWhileBusy<TForm63>();
    form.ShowModal();
    form.Release();
}

}  // namespace kv
