/*
 * Shows a cup's knock-out bracket: either the national cup of a chosen league or the second
 * continental cup. The constructor builds the layout and wires the league selector, the phase link
 * and the close button. It then calls FillBracket, which reads the season's fixtures into 32 tie
 * slots, phase-1 ties and entrants, and invalidates the board. PaintBoard turns these into
 * BracketBox values, paints them with the shared bracket helpers and stores them in boxes_, which
 * the board's hint handler reads. The flag preliminary_ switches both methods between the
 * preliminary view of two facing halves and the main five-column view.
 */
#include "screens/main/cup_bracket_window.h"

#include "core/game_data.h"
#include "core/lookups.h"
#include "core/screen_size.h"
#include "core/table_index.h"
#include "platform/gfx/canvas.h"
#include "platform/window/busy_cursor.h"
#include "platform/window/combo_box.h"
#include "platform/window/label.h"
#include "platform/window/screen.h"
#include "screens/main/competition_window_parts.h"
#include "screens/start/window_background.h"
#include "screens/start/window_keys.h"
#include "screens/start/window_layout.h"
#include "season/calendar.h"
#include "season/fixture_list.h"
#include "season/histories.h"

namespace kv {
namespace {

// Label3 is the link between the preliminary and main views; it starts hidden and FillBracket
// shows it. chave is the board that PaintBoard draws on.
const LayoutControl kControls[] = {
    {.name = "Label1",
     .class_name = "TLabel",
     .bounds = {20, 8, 300, 24},
     .caption = "Tabela Copa",
     .font = {"Arial", 13, fsBold, clYellow},
     .properties = {{"AutoSize", "False"}, {"Transparent", "True"}}},
    {.name = "Label3",
     .class_name = "TLabel",
     .bounds = {330, 12, 140, 16},
     .caption = "<< Fase Preliminar",
     .font = {"Arial", 8, fsBold | fsUnderline, clYellow},
     .properties = {{"AutoSize", "False"},
                    {"Transparent", "True"},
                    {"Visible", "False"},
                    {"Cursor", "crHandPoint"}}},
    {.name = "combopais",
     .class_name = "TComboBox",
     .bounds = {480, 10, 180, 21},
     .properties = {{"TabOrder", "0"}}},
    {.name = "SchemeButton1",
     .class_name = "TSchemeButton",
     .bounds = {766, 6, 25, 22},
     .caption = "X",
     .font = {"Arial", 8, fsBold, clWhite},
     .properties = {{"TabOrder", "1"}}},
    {.name = "chave",
     .class_name = "TPanel",
     .bounds = {0, 36, 800, 544},
     .color = 0x1F5A02,
     .properties = {{"BevelOuter", "bvNone"}}},
    // The preliminary view's title, between its two halves.
    {.name = "Label2",
     .class_name = "TLabel",
     .parent = "chave",
     .bounds = {314, 244, 140, 44},
     .caption = "Copa do Brasil Fase Preliminar",
     .font = {"Arial", 13, fsBold, clYellow},
     .properties = {{"AutoSize", "False"},
                    {"Transparent", "True"},
                    {"WordWrap", "True"},
                    {"Alignment", "taCenter"},
                    {"Visible", "False"}}},
};

// The vertical distance between first-column ties; kWidth is every tie box's width.
constexpr int kPitch = 33;
constexpr int kWidth = 96;
// The preliminary view: the left half's ties and the phase-1 ties they feed, and the right
// half's, which run from the window's edge towards its middle.
constexpr int kLeftTies = 27, kLeftPhase1 = 173, kLeftCrests = 10;
// The right half's ties sit at 647, with their phase-1 ties at 499 to their left. Its crests sit
// at 756, past the ties' right edge at 743.
constexpr int kRightTies = 647, kRightPhase1 = 499, kRightCrests = 756;

}  // namespace

// The layout is not scaled, so the pixel constants above stay in the 800x580 client area's own
// coordinates.
const WindowLayout kForm35Layout = {
    .name = "Form35",
    .class_name = "TForm35",
    .client_width = 800,
    .client_height = 580,
    .font = {"Arial", 8, 0, clWindowText},
    .color = 0x1F5A02,
    .properties = {{"BorderStyle", "bsNone"}, {"Position", "poScreenCenter"}},
    .controls = kControls,
    .scales = false,
    .register_classes = RegisterCompetitionScreenClasses,
};

TForm35::TForm35(int cup_bracket_kind) : Form("Form35") {
    BuildWindowLayout(*this, kForm35Layout);
    TileGameBackground(*this);
    // A list this large takes the whole of a screen of 800x600 or less.
    if (ScreenSizeClass() < 2) FillScreen(*this);
    CloseOnEscape(*this);
    // Any kind other than the second continental cup is shown as the national cup.
    kind_ = cup_bracket_kind == ckSecondContinentalCup ? ckSecondContinentalCup : ckNationalCup;
    const GameData& data = Game();
    auto& leagues = ControlNamed<ComboBox>(*this, "combopais");
    leagues.images = &FlagImages(*this);
    // An empty selector returns -1, which falls back to league 0.
    league_ = std::max(0, FillLeagueSelector(leagues, kHomeCountry));
    // Choosing a league always opens its main view.
    leagues.on_change = [this, &leagues] {
        preliminary_ = false;
        FillBracket(std::max(0, leagues.ItemIndex()));
    };
    // The continental cup's fixtures belong to South America whatever league is chosen, so the
    // selector is hidden.
    if (kind_ == ckSecondContinentalCup) leagues.SetVisible(false);
    const bool home = InTable(data.league_configs, league_) &&
                      data.league_configs[league_].country == kHomeCountry;
    // The preliminary view opens first only for the home country's national cup with an extra
    // round, while national_cup_round is still 0.
    preliminary_ = kind_ == ckNationalCup && home && NationalCupHasExtraRound(data) &&
                   data.game_state.national_cup_round == 0;
    ControlNamed<Control>(*this, "Label3").on_click = [this] { TogglePhase(); };
    ControlNamed<Control>(*this, "SchemeButton1").on_click = [this] {
        SetModalResult(mrCancel);
        Close();
    };
    // The 14-pixel crests fit twice beside a 28-pixel tie: one at its top and one below its
    // middle.
    crests_ = std::make_unique<CrestImages>(AddComponent<ImageList>("ImageListCrests"));
    crests_->list().width = 14;
    crests_->list().height = 14;
    auto& board = ControlNamed<Control>(*this, "chave");
    board.on_paint = [this](Canvas& canvas) { PaintBoard(canvas); };
    // boxes_ is a member, so it lives as long as the board whose hint handler reads it.
    HintBracketTeams(board, boxes_);
    FillBracket(league_);
    DoCreate();
}

TForm35::~TForm35() = default;

// Slots are numbered 1..32; any other number gives an empty tie.
BracketTie TForm35::Slot(int slot) const {
    return slot >= 1 && slot <= static_cast<int>(slots_.size()) ? slots_[slot - 1] : BracketTie{};
}

void TForm35::TogglePhase() {
    preliminary_ = !preliminary_;
    FillBracket(league_);
}

void TForm35::FillBracket(int league) {
    const GameData& data = Game();
    const t_game_state& gs = data.game_state;
    league_ = league;
    // Every fill starts from 32 empty slots, with no phase-1 ties, entrants or champion, so
    // nothing from the previous league or view remains.
    slots_.assign(32, BracketTie{});
    phase1_.clear();
    entrants_.clear();
    champion_ = -1;
    const bool home =
        InTable(data.league_configs, league) && data.league_configs[league].country == kHomeCountry;
    const bool extra = kind_ == ckNationalCup && home && NationalCupHasExtraRound(data);
    Label& link = ControlNamed<Label>(*this, "Label3");
    // The link shows only once the preliminary round is past (national_cup_round > 0), when both
    // views have ties to show.
    link.SetVisible(extra && gs.national_cup_round > 0);
    link.SetCaption(preliminary_ ? "Próxima fase >>" : "<< Fase Preliminar");
    ControlNamed<Label>(*this, "Label1")
        .SetCaption(kind_ == ckSecondContinentalCup ? "Tabela Copa Sul-Americana" : "Tabela Copa");
    ControlNamed<Label>(*this, "Label2").SetVisible(preliminary_);
    // Continental-cup fixtures are owned by crSouthAmerica; national-cup fixtures are owned by the
    // league index.
    const int owner = kind_ == ckSecondContinentalCup ? crSouthAmerica : league;
    if (preliminary_) {
        const std::vector<BracketTie> ties =
            WalkBracket(data, FindFixture(data, owner, kind_, 0), 32);
        std::copy(ties.begin(), ties.end(), slots_.begin());
        if (gs.national_cup_round > 0)
            phase1_ = WalkBracket(data, FindFixture(data, owner, kind_, 1), 16);
        ControlNamed<Control>(*this, "chave").Invalidate();
        return;
    }
    int first = FindFixture(data, owner, kind_, 1);
    int start_slot = 1;
    // Without round-1 fixtures, the bracket starts at round 2 and is placed from slot 17, the
    // first tie of the second column.
    if (first < 0) {
        first = FindFixture(data, owner, kind_, 2);
        start_slot = 17;
    }
    if (first >= 0) {
        // That is 31 ties from slot 1, or 15 from slot 17 (slots 17..31).
        const std::vector<BracketTie> ties = WalkBracket(data, first, 31 - start_slot + 1);
        std::copy(ties.begin(), ties.end(), slots_.begin() + (start_slot - 1));
        // Starting at round 2 leaves the first column without ties. The teams of the first 8 ties,
        // two each, become 16 entrants, and PaintBoard shows one per first-column box, so boxes 2j
        // and 2j + 1 lead into tie j.
        if (start_slot == 17)
            for (const BracketTie& tie : std::vector<BracketTie>(
                     ties.begin(), ties.begin() + std::min<std::size_t>(8, ties.size()))) {
                entrants_.push_back(tie.team1);
                entrants_.push_back(tie.team2);
            }
        if (kind_ == ckSecondContinentalCup) {
            champion_ = FindChampion(data, ckSecondContinentalCup, kSouthAmericaCountry, gs.season);
        } else if (gs.national_cup_round > 5 && InTable(data.league_configs, league)) {
            const int competition = FindCompetitionId(
                data, ckNationalCup, data.league_configs[league].country, 1, -1, -1);
            for (auto it = data.honours.rbegin(); it != data.honours.rend(); ++it)
                if (it->season == gs.season && it->competition == competition && it->placing == 1) {
                    champion_ = it->team;
                    break;
                }
        }
    }
    ControlNamed<Control>(*this, "chave").Invalidate();
}

void TForm35::PaintBoard(Canvas& canvas) {
    std::vector<BracketBox> boxes;
    if (preliminary_) {
        // Two halves of sixteen ties facing each other, each with the eight phase-1 ties they
        // feed beside them: the left half's slots 1-16 and phase-1 ties 1-8, the right half's
        // slots 17-32 and ties 9-16.
        for (const int half : {0, 1}) {
            const bool right = half == 1;
            // Each half gets 24 places: its 16 ties at the first left and the 8 phase-1 ties they
            // feed at the second.
            const std::vector<Rect> places = BracketPlaces(
                16, {right ? kRightTies : kLeftTies, right ? kRightPhase1 : kLeftPhase1}, 8, kPitch,
                kWidth);
            const std::size_t first = boxes.size();
            for (std::size_t k = 0; k < places.size(); ++k) {
                // This index is read only for k >= 16, where it gives phase-1 tie half * 8 + k -
                // 16; a missing one shows as an empty tie.
                const std::size_t phase1 = static_cast<std::size_t>(half) * 8 + k - 16;
                const BracketTie tie = k < 16 ? slots_[static_cast<std::size_t>(half) * 16 + k]
                                       : phase1 < phase1_.size() ? phase1_[phase1]
                                                                 : BracketTie{};
                // The phase-1 ties show their names only.
                boxes.push_back(
                    {places[k], tie.team1, tie.team2, k < 16 ? tie.score : "", false, right});
            }
            const std::span<const BracketBox> ties = std::span(boxes).subspan(first, 16);
            // Links and crests are drawn per half, each at its own crest column, so PaintBracket
            // below is called unlinked; its boxes then cover the lines' ends.
            PaintTieLinks(canvas, ties, std::span(boxes).subspan(first + 16, 8));
            PaintTieCrests(canvas, *crests_, ties, right ? kRightCrests : kLeftCrests);
        }
        // An empty Rect means the preliminary view has no champion box.
        PaintBracket(canvas, boxes, false, {}, -1);
        boxes_ = std::move(boxes);
        return;
    }
    // Five columns of 16, 8, 4, 2 and 1 ties give 31 places for slots 1..31; slot 32 is used only
    // by the preliminary view.
    const std::vector<Rect> places = BracketPlaces(16, {27, 173, 316, 460, 606}, 8, kPitch, kWidth);
    for (int s = 0; s < 31; ++s) {
        const BracketTie& tie = slots_[s];
        // A tie without a second team shows only its first name.
        boxes.push_back({places[s], tie.team1, tie.team2, tie.score, tie.team2 < 0});
    }
    // Entrants exist only when the bracket starts at round 2; they replace the empty first
    // column's names.
    if (!entrants_.empty())
        for (std::size_t k = 0; k < entrants_.size() && k < 16; ++k) {
            boxes[k].team1 = entrants_[k];
            boxes[k].hide_second = true;
        }
    // The crests of the first column beside its ties.
    PaintTieCrests(canvas, *crests_, std::span(boxes).first(16), kLeftCrests);
    // The champion box is 116 by 20 pixels, 40 below the final. Its width is never zero here, so
    // with champion_ at -1 a grey, empty box and its caption still show.
    const Rect& final_place = places[30];
    PaintBracket(canvas, boxes, true,
                 {final_place.left + 64, final_place.bottom + 40, final_place.left + 180,
                  final_place.bottom + 60},
                 champion_);
    boxes_ = std::move(boxes);
}

// The window is built under a busy cursor, shown modally and released once closed.
void ShowCupBracketWindow(int cup_bracket_kind) {
    auto& form = CreateWhileBusy<TForm35>(cup_bracket_kind);
    form.ShowModal();
    form.Release();
}

}  // namespace kv
