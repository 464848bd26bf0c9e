/*
 * Builds a modal test bench for the match engine: two combo boxes pick entries of
 * Game().match_strengths, two edits give a match count and a seed, and each button runs
 * RunBenchBatch in one BenchMode or opens a related window. Results land in labels and markup
 * labels: the last match's figures, a listing, a summary and a table of estimates with intervals.
 * Two gates grey the buttons while the count or seed cannot be parsed, and Label8 states the
 * reason. Before a batch, SaveChosen copies the two chosen strength entries so that Button5 can
 * write them back. OpenEngineTestBench sets the lineup and penalty-order callbacks before showing
 * the form.
 */
#include "screens/match/engine_test_bench_window.h"

#include <string>

#include "core/game_data.h"
#include "match/lineup_strength.h"
#include "match/match_day_helpers.h"
#include "match/match_tables.h"
#include "match/result_model.h"
#include "platform/window/button.h"
#include "platform/window/check_box.h"
#include "platform/window/combo_box.h"
#include "platform/window/edit.h"
#include "platform/window/label.h"
#include "platform/window/message_box.h"
#include "platform/window/screen.h"
#include "screens/match/match_decision_windows.h"
#include "screens/match/shootout_order_window.h"
#include "screens/start/figure_edit.h"
#include "screens/start/window_layout.h"
#include "ui/markup/markup_control_classes.h"
#include "ui/markup/markup_label.h"

namespace kv {
namespace {

// Labels with AutoSize off keep the bounds given in the table instead of shrinking to their
// caption, so the result labels hold their place when empty.
const std::initializer_list<LayoutProperty> kFixedLabel = {{"AutoSize", "False"}};
// The markup labels that sit inside scroll boxes are set to size themselves to their text, so long
// listings extend past the box and can be scrolled.
const std::initializer_list<LayoutProperty> kGrowingMarkup = {{"AutoSizing", "True"}};

// The constructor and handlers find these controls by name through ControlNamed. A renamed control
// must be renamed there too. Both combo boxes get their items in the constructor, not here.
const LayoutControl kControls[] = {
    {.name = "combo1",
     .class_name = "TComboBox",
     .bounds = {8, 8, 190, 21},
     .properties = {{"TabOrder", "0"}}},
    {.name = "combo2",
     .class_name = "TComboBox",
     .bounds = {206, 8, 190, 21},
     .properties = {{"TabOrder", "1"}}},
    {.name = "Label6",
     .class_name = "TLabel",
     .bounds = {406, 12, 36, 13},
     .caption = "Jogos:",
     .properties = kFixedLabel},
    {.name = "Edit1",
     .class_name = "TFigureEdit",
     .bounds = {444, 8, 60, 21},
     .caption = "1",
     .properties = {{"TabOrder", "2"}}},
    {.name = "Label7",
     .class_name = "TLabel",
     .bounds = {512, 12, 50, 13},
     .caption = "Semente:",
     .properties = kFixedLabel},
    {.name = "Edit2",
     .class_name = "TFigureEdit",
     .bounds = {564, 8, 70, 21},
     .caption = "1",
     .properties = {{"TabOrder", "3"}}},
    {.name = "CheckBox1",
     .class_name = "TCheckBox",
     .bounds = {644, 10, 140, 17},
     .caption = "sem eventos hum.",
     .properties = {{"TabOrder", "4"}, {"Checked", "True"}}},
    {.name = "Button3",
     .class_name = "TButton",
     .bounds = {8, 36, 75, 25},
     .caption = "run",
     .properties = {{"TabOrder", "5"}}},
    {.name = "Button6",
     .class_name = "TButton",
     .bounds = {88, 36, 75, 25},
     .caption = "nsr",
     .properties = {{"TabOrder", "6"}}},
    {.name = "Button1",
     .class_name = "TButton",
     .bounds = {168, 36, 75, 25},
     .caption = "Button1",
     .properties = {{"TabOrder", "7"}}},
    {.name = "Button2",
     .class_name = "TButton",
     .bounds = {248, 36, 75, 25},
     .caption = "Button2",
     .properties = {{"TabOrder", "8"}}},
    {.name = "Button8",
     .class_name = "TButton",
     .bounds = {328, 36, 80, 25},
     .caption = "show rating",
     .properties = {{"TabOrder", "9"}}},
    {.name = "Button5",
     .class_name = "TButton",
     .bounds = {413, 36, 75, 25},
     .caption = "res",
     .properties = {{"TabOrder", "10"}}},
    {.name = "Button4",
     .class_name = "TButton",
     .bounds = {493, 36, 75, 25},
     .caption = "escalação",
     .properties = {{"TabOrder", "11"}}},
    {.name = "Button7",
     .class_name = "TButton",
     .bounds = {573, 36, 75, 25},
     .caption = "pênaltis",
     .properties = {{"TabOrder", "12"}}},
    {.name = "Button9",
     .class_name = "TButton",
     .bounds = {8, 66, 75, 25},
     .caption = "tabela",
     .properties = {{"TabOrder", "13"}}},
    {.name = "Button10",
     .class_name = "TButton",
     .bounds = {88, 66, 100, 25},
     .caption = "tabela neutro",
     .properties = {{"TabOrder", "14"}}},
    {.name = "Button11",
     .class_name = "TButton",
     .bounds = {193, 66, 160, 25},
     .caption = "tabela peso maior campo",
     .properties = {{"TabOrder", "15"}}},
    {.name = "Button12",
     .class_name = "TButton",
     .bounds = {358, 66, 90, 25},
     .caption = "jogo completo",
     .properties = {{"TabOrder", "16"}}},
    {.name = "Label1",
     .class_name = "TLabel",
     .bounds = {8, 100, 40, 13},
     .properties = kFixedLabel},
    {.name = "Label2",
     .class_name = "TLabel",
     .bounds = {52, 100, 40, 13},
     .properties = kFixedLabel},
    {.name = "Label3",
     .class_name = "TLabel",
     .bounds = {96, 100, 50, 13},
     .properties = kFixedLabel},
    {.name = "Label4",
     .class_name = "TLabel",
     .bounds = {150, 100, 50, 13},
     .properties = kFixedLabel},
    {.name = "Label5",
     .class_name = "TLabel",
     .bounds = {206, 100, 400, 13},
     .properties = kFixedLabel},
    // Why the runs that read the count or the seed are grey.
    {.name = "Label8",
     .class_name = "TLabel",
     .bounds = {454, 66, 206, 30},
     .font = {"Tahoma", 8, fsBold, clMaroon},
     .properties = {{"AutoSize", "False"}, {"WordWrap", "True"}}},
    {.name = "placar",
     .class_name = "TLabel",
     .bounds = {664, 68, 120, 24},
     .font = {"Tahoma", 14, fsBold, clWindowText},
     .properties = {{"AutoSize", "False"}, {"Alignment", "taCenter"}}},
    {.name = "ScrollBox1", .class_name = "TScrollBox", .bounds = {8, 120, 200, 442}},
    {.name = "MarkupLabel1",
     .class_name = "TMarkupLabel",
     .parent = "ScrollBox1",
     .bounds = {2, 2, 176, 14},
     .properties = kGrowingMarkup},
    {.name = "MarkupLabel2", .class_name = "TMarkupLabel", .bounds = {216, 120, 240, 16}},
    {.name = "MarkupLabel3", .class_name = "TMarkupLabel", .bounds = {216, 138, 240, 16}},
    {.name = "MarkupLabel4", .class_name = "TMarkupLabel", .bounds = {216, 156, 240, 16}},
    {.name = "MarkupLabel5", .class_name = "TMarkupLabel", .bounds = {216, 174, 240, 16}},
    {.name = "MarkupLabel6", .class_name = "TMarkupLabel", .bounds = {216, 192, 240, 16}},
    {.name = "MarkupLabel7", .class_name = "TMarkupLabel", .bounds = {216, 210, 240, 16}},
    {.name = "MarkupLabel10", .class_name = "TMarkupLabel", .bounds = {216, 228, 240, 16}},
    {.name = "MarkupLabel8", .class_name = "TMarkupLabel", .bounds = {216, 246, 240, 16}},
    {.name = "MarkupLabel11", .class_name = "TMarkupLabel", .bounds = {216, 264, 240, 44}},
    {.name = "MarkupLabel9",
     .class_name = "TMarkupLabel",
     .bounds = {216, 312, 240, 250},
     .properties = {{"BevelOuter", "bvLowered"}}},
    {.name = "MarkupLabel12",
     .class_name = "TMarkupLabel",
     .bounds = {464, 120, 320, 250},
     .properties = {{"BevelOuter", "bvLowered"}}},
    {.name = "ScrollBox2", .class_name = "TScrollBox", .bounds = {464, 376, 320, 90}},
    {.name = "MarkupLabel14",
     .class_name = "TMarkupLabel",
     .parent = "ScrollBox2",
     .bounds = {2, 2, 296, 14},
     .properties = kGrowingMarkup},
    {.name = "ScrollBox3", .class_name = "TScrollBox", .bounds = {464, 472, 320, 90}},
    {.name = "MarkupLabel15",
     .class_name = "TMarkupLabel",
     .parent = "ScrollBox3",
     .bounds = {2, 2, 296, 14},
     .properties = kGrowingMarkup},
};

// Writes a two-sided figure as first, "x", second; for example {2, 1} becomes "2x1".
std::string Joined(const std::int32_t (&values)[2]) {
    return std::to_string(values[0]) + "x" + std::to_string(values[1]);
}

// The bench's table as mark-up: each quantity, what the batch gave with its interval, and what
// the result model implies where it says.
std::string TableMarkup(const std::vector<BenchTableRow>& rows) {
    // Each row adds one line to this header. An empty rows vector still yields the header alone.
    std::string s = "<b>intervalos de 95 %</b><br>";
    for (const BenchTableRow& r : rows) {
        // A row with no observed value is dropped whole, even when it has a model value.
        if (!r.observed) continue;
        s += r.name + ": " + FormatEstimate(r.observed, r.share);
        // The model figure is added in grey only when the row carries one.
        if (r.expected)
            s += " <font color=\"clGray\">(modelo " + FormatExpected(r.expected, r.share) +
                 ")</font>";
        s += "<br>";
    }
    return s;
}

}  // namespace

// register_classes registers the TMarkupLabel and TFigureEdit classes, which kControls names by
// class name.
const WindowLayout kForm89Layout = {
    .name = "form89",
    .class_name = "Tform89",
    .client_width = 792,
    .client_height = 570,
    .caption = "Banco de testes do motor",
    .font = {"Tahoma", 8, 0, clWindowText},
    .color = clBtnFace,
    .properties = {{"Position", "poScreenCenter"}},
    .controls = kControls,
    .register_classes =
        [] {
            RegisterMarkupControlClasses();
            RegisterFigureEditClass();
        },
};

Tform89::Tform89() : Form("form89") {
    BuildWindowLayout(*this, kForm89Layout);
    // One item per match strength, in order, so a combo's ItemIndex is directly an index into
    // Game().match_strengths, which SaveChosen and Button5 use unchecked.
    std::vector<std::string> rows;
    for (int s = 0; s < static_cast<int>(Game().match_strengths.size()); ++s)
        rows.push_back(BenchStrengthLabel(s));
    ControlNamed<ComboBox>(*this, "combo1").SetItems(rows);
    ControlNamed<ComboBox>(*this, "combo2").SetItems(rows);
    // Binds a button's on_click by control name. A name missing from kControls would fail in
    // ControlNamed, not here.
    auto wire = [this](std::string_view name, std::function<void()> handler) {
        ControlNamed<Button>(*this, name).on_click = std::move(handler);
    };
    wire("Button1", [this] { Button1Click(); });
    wire("Button2", [this] { Button2Click(); });
    wire("Button3", [this] { Button3Click(); });
    wire("Button4", [this] { Button4Click(); });
    wire("Button5", [this] { Button5Click(); });
    wire("Button6", [this] { Button6Click(); });
    wire("Button7", [this] { Button7Click(); });
    wire("Button8", [this] { Button8Click(); });
    // The three table buttons share one handler and differ only in the kind, 0 to 2, passed to
    // ResultTableMarkup.
    wire("Button9", [this] { ResultTableClick(0); });
    wire("Button10", [this] { ResultTableClick(1); });
    wire("Button11", [this] { ResultTableClick(2); });
    wire("Button12", [this] { Button12Click(); });
    auto& count = ControlNamed<Edit>(*this, "Edit1");
    auto& seed = ControlNamed<Edit>(*this, "Edit2");
    // Any edit to either box refreshes Label8, independent of the gates below.
    for (Edit* box : {&count, &seed}) box->on_change = [this] { ShowBoxesProblem(); };
    auto button = [this](const char* name) { return &ControlNamed<Control>(*this, name); };
    // Button1 and Button2 read only the seed, so they are guarded by the seed check alone and
    // watch only Edit2.
    seed_gate_.Guard({button("Button1"), button("Button2")}, [this] { return SeedProblem(); });
    seed_gate_.Watch(seed);
    // The batch runs read both the count and the seed, so they are greyed while either is bad, and
    // both edits are watched.
    batch_gate_.Guard({button("Button3"), button("Button6"), button("Button12")},
                      [this] { return BatchProblem(); });
    for (Edit* box : {&count, &seed}) batch_gate_.Watch(*box);
    DoCreate();
}

// The combo indices go to CheckBenchPair, which returns an empty string when the pair is
// acceptable. An index of -1 is one case it must reject, for example when nothing is chosen.
// Otherwise the reason is shown and callers stop on nullopt.
std::optional<BenchPair> Tform89::ChosenPair() {
    const BenchPair pair{ControlNamed<ComboBox>(*this, "combo1").ItemIndex(),
                         ControlNamed<ComboBox>(*this, "combo2").ItemIndex()};
    if (const std::string why = CheckBenchPair(pair); !why.empty()) {
        ShowMessage(why);
        return std::nullopt;
    }
    return pair;
}

// An empty string means the count text parses. The message text itself comes from
// ParseBenchMatchCount.
std::string Tform89::CountProblem() {
    return ParseBenchMatchCount(ControlNamed<TFigureEdit>(*this, "Edit1").Text()).error;
}

std::string Tform89::SeedProblem() {
    return ControlNamed<TFigureEdit>(*this, "Edit2").Figure().ok()
               ? std::string()
               : "A semente deve ser um número inteiro não negativo.";
}

// The count is checked before the seed, so Label8 shows one problem at a time, and the seed's
// problem shows only once the count is valid.
std::string Tform89::BatchProblem() {
    const std::string problem = CountProblem();
    return problem.empty() ? SeedProblem() : problem;
}

void Tform89::ShowBoxesProblem() {
    ControlNamed<Label>(*this, "Label8").SetCaption(BatchProblem());
}

// Returns the parsed value with no check of its own. It is only read after batch_gate_.Ask() has
// passed.
int Tform89::MatchCount() {
    return ParseBenchMatchCount(ControlNamed<TFigureEdit>(*this, "Edit1").Text()).value;
}

// Like MatchCount, reads Figure().value without checking ok(). Callers pass a gate first.
std::uint64_t Tform89::Seed() {
    return ControlNamed<TFigureEdit>(*this, "Edit2").Figure().value;
}

void Tform89::SetMarkup(std::string_view name, const std::string& text) {
    ControlNamed<TMarkupLabel>(*this, name).SetHTMLText(text);
}

// Copies both strength entries and the pair they came from. Button5 writes them back only for the
// same pair.
void Tform89::SaveChosen(BenchPair pair) {
    saved_pair_ = pair;
    saved_[0] = Game().match_strengths[pair.first];
    saved_[1] = Game().match_strengths[pair.second];
}

void Tform89::ShowRatings(BenchPair pair) {
    ControlNamed<Label>(*this, "Label1").SetCaption(std::to_string(pair.first));
    ControlNamed<Label>(*this, "Label2").SetCaption(std::to_string(pair.second));
    ControlNamed<Label>(*this, "Label3").SetCaption(FormationText(pair.first));
    ControlNamed<Label>(*this, "Label4").SetCaption(FormationText(pair.second));
}

void Tform89::ShowMatchValues(const jogos& m) {
    ControlNamed<Label>(*this, "placar").SetCaption(Joined(m.goals));
    SetMarkup("MarkupLabel2", "chutes " + Joined(m.shots));
    SetMarkup("MarkupLabel3", "roubadas " + Joined(m.tackles));
    SetMarkup("MarkupLabel4", "faltas cometidas " + Joined(m.fouls));
    SetMarkup("MarkupLabel5", "passes errados " + Joined(m.wrong_passes));
    SetMarkup("MarkupLabel6", "passes certos " + Joined(m.passes));
    SetMarkup("MarkupLabel7", "pênaltis " + Joined(m.penalties_taken));
}

void Tform89::ShowStatistics(BenchMode mode, const BenchResult& result) {
    SetMarkup("MarkupLabel1", result.listing);
    SetMarkup("MarkupLabel9", BenchSummaryMarkup(mode, result.tally));
    SetMarkup("MarkupLabel12", TableMarkup(BenchTable(mode, result.tally, result.expected)));
}

// Runs the zone engine a fixed kZoneBenchMatches times, so Edit1 is ignored here and only the seed
// gate applies.
void Tform89::Button1Click() {
    if (!seed_gate_.Ask()) return;
    const auto pair = ChosenPair();
    if (!pair) return;
    const BenchResult r = RunBenchBatch(BenchMode::kZoneEngine, *pair, kZoneBenchMatches, Seed());
    ShowMatchValues(r.last_match);
    const jogos& m = r.last_match;
    // Converts ticks to a rounded percent of kZoneBenchMoves. For a move count of 90, 46 ticks
    // give (4600 + 45) / 90 = 51.
    auto percent = [](int ticks) {
        return std::to_string((ticks * 100 + kZoneBenchMoves / 2) / kZoneBenchMoves);
    };
    SetMarkup("MarkupLabel10",
              "posse bola:" + percent(m.possession[0]) + "% -" + percent(m.possession[1]) + "%");
    std::string zones;
    // Lists goals for each of the 12 zones as q1 to q12.
    for (int k = 0; k < 12; ++k)
        zones +=
            " q" + std::to_string(k + 1) + "=" + std::to_string(r.tally.goals_by_zone[k]) + " ";
    SetMarkup("MarkupLabel11", zones);
    // The zone engine gives no event list, so the events box is cleared rather than left showing
    // an earlier run.
    SetMarkup("MarkupLabel14", "");
    ShowStatistics(BenchMode::kZoneEngine, r);
}

void Tform89::Button2Click() {
    if (!seed_gate_.Ask()) return;
    // Needs no team pair, only the seed.
    SetMarkup("MarkupLabel8", std::to_string(BenchLowDrawCount(Seed())));
}

void Tform89::Button3Click() {
    if (!batch_gate_.Ask()) return;
    const auto pair = ChosenPair();
    if (!pair) return;
    // The snapshot is taken before the run so the values before the batch can be restored through
    // Button5.
    SaveChosen(*pair);
    const BenchResult r = RunBenchBatch(BenchMode::kResultModel, *pair, MatchCount(), Seed());
    const std::string names =
        BenchStrengthLabel(pair->first) + " " + BenchStrengthLabel(pair->second);
    // Shows both strength labels and the batch's rating difference.
    ControlNamed<Label>(*this, "Label5")
        .SetCaption(names + " " + std::to_string(r.rating_difference));
    ShowRatings(*pair);
    ShowStatistics(BenchMode::kResultModel, r);
}

void Tform89::Button4Click() {
    // The callback is set only by OpenEngineTestBench. A form created any other way reports that
    // the window is unavailable.
    if (!open_match_lineup) {
        ShowMessage("A janela de escalação durante o jogo ainda não está disponível.");
        return;
    }
    // The opener reads these two fields from Game(), so they must be set before the call.
    Game().lineup_side = 1;
    Game().current_match = 1;
    open_match_lineup();
}

void Tform89::Button5Click() {
    const auto pair = ChosenPair();
    if (!pair) return;
    // Restores only when the current combo pair equals the saved one. Otherwise, or before any
    // batch, it does nothing and shows no message.
    if (!saved_pair_ || saved_pair_->first != pair->first || saved_pair_->second != pair->second)
        return;
    GameData& gd = Game();
    gd.match_strengths[pair->first] = saved_[0];
    gd.match_strengths[pair->second] = saved_[1];
    // Every player listed in either saved entry is marked on the pitch again. Indices for which
    // PlayerAt gives null are skipped.
    for (const t_match_strength& s : saved_)
        for (int p : s.players)
            if (t_player* player = PlayerAt(p)) player->on_pitch = 1;
}

void Tform89::Button6Click() {
    PlayEngineBatch(BenchMode::kEngineAlone);
}

void Tform89::Button12Click() {
    PlayEngineBatch(BenchMode::kWholeMatch);
}

// Shared by Button6 and Button12. Both pass the batch gate, a valid pair and the snapshot, as
// Button3 does.
void Tform89::PlayEngineBatch(BenchMode mode) {
    if (!batch_gate_.Ask()) return;
    const auto pair = ChosenPair();
    if (!pair) return;
    SaveChosen(*pair);
    // The box is checked by default in kControls and is passed to the run as quick.
    const bool quick = ControlNamed<CheckBox>(*this, "CheckBox1").Checked();
    // Clears the listing and events first so no earlier output stays during a run that updates the
    // screen per tick.
    SetMarkup("MarkupLabel1", "");
    SetMarkup("MarkupLabel14", "");
    // The engine alone shows its running score and counts after every tick.
    BenchTickObserver running;
    // Only the engine-alone mode gets an observer. The whole-match mode passes an empty one and
    // shows values only at the end.
    if (mode == BenchMode::kEngineAlone) running = [this](const jogos& m) { ShowMatchValues(m); };
    const BenchResult r = RunBenchBatch(mode, *pair, MatchCount(), Seed(), quick, running);
    ShowMatchValues(r.last_match);
    // These two lines belong to the zone engine run, so they are blanked to avoid mixing outputs.
    SetMarkup("MarkupLabel10", "");
    SetMarkup("MarkupLabel11", "");
    SetMarkup("MarkupLabel14", BenchEventsMarkup(r.last_events));
    ShowStatistics(mode, r);
}

// Needs only a valid pair, not the gates, since it reads neither count nor seed.
void Tform89::Button7Click() {
    if (!open_penalty_order) {
        ShowMessage("A janela da ordem dos cobradores de pênaltis ainda não está disponível.");
        return;
    }
    const auto pair = ChosenPair();
    if (!pair) return;
    // The taker order window works on day match 1 between the two teams as a shoot-out tie.
    GameData& gd = Game();
    // Two default matches so that index 1 exists. Entry 0 stays default and unused.
    gd.day_matches.assign(2, jogos{});
    gd.current_match = 1;
    gd.shootout_tie = 1;
    gd.shootout_order_turn = 1;
    // Each chained assignment puts the same team in the shoot-out side and in the day match's
    // side.
    gd.shootout_team_a = gd.day_matches[1].team[0] = BenchTeamOfStrength(pair->first);
    gd.shootout_team_b = gd.day_matches[1].team[1] = BenchTeamOfStrength(pair->second);
    open_penalty_order();
}

// Shows the two attack totals and RatingDifference for the pair without running anything and
// without a snapshot.
void Tform89::Button8Click() {
    const auto pair = ChosenPair();
    if (!pair) return;
    const GameData& gd = Game();
    ControlNamed<Label>(*this, "Label5")
        .SetCaption(std::to_string(gd.match_strengths[pair->first].attack_total) + " " +
                    std::to_string(gd.match_strengths[pair->second].attack_total) + " " +
                    std::to_string(RatingDifference(pair->first, pair->second)));
    ShowRatings(*pair);
}

void Tform89::ResultTableClick(int kind) {
    // Fills the lower scroll box with the result model table of the given kind.
    SetMarkup("MarkupLabel15", ResultTableMarkup(kind));
}

void OpenEngineTestBench(bool give_every_team_a_lineup) {
    // When asked, every team is given a computer lineup before the form is built.
    if (give_every_team_a_lineup) GiveComputerLineupsForBench();
    // Both callbacks are assigned after construction, so the constructor must not use them. Each
    // reads Game() when it runs, picking up the fields Button4 and Button7 set.
    Tform89& form = Screen::Get().Create<Tform89>();
    form.open_match_lineup = [] {
        OpenMatchLineupWindow(Game().current_match, Game().lineup_side);
    };
    form.open_penalty_order = [] {
        const GameData& gd = Game();
        Screen::Get().Create<TForm37>(gd.shootout_team_a, gd.shootout_team_b).ShowModal();
    };
    form.ShowModal();
    // Release follows ShowModal, so the form is kept alive until its modal loop has ended.
    form.Release();
}

}  // namespace kv
