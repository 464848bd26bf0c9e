/*
 * Draws the knock-out bracket of one continental cup at a time on the "chave" panel. The combo
 * selects an entry of kChoices. FillBracket reads up to 15 ties from the fixture list, looks up
 * the champion and invalidates the panel. The paint handler lays out the boxes, paints the crests
 * and the bracket, and keeps the boxes in boxes_ for the board's hint. Slot maps the 1-based
 * bracket slots onto ties_.
 */
#include "screens/main/second_phase_window.h"

#include "core/game_data.h"
#include "core/screen_size.h"
#include "core/table_index.h"
#include "core/types.h"
#include "platform/window/combo_box.h"
#include "platform/window/image_list.h"
#include "platform/window/label.h"
#include "platform/window/screen.h"
#include "screens/main/competition_window_parts.h"
#include "screens/start/window_background.h"
#include "screens/start/window_keys.h"
#include "screens/start/window_layout.h"
#include "season/fixture_list.h"
#include "season/histories.h"

namespace kv {
namespace {

const LayoutControl kControls[] = {
    {.name = "Label1",
     .class_name = "TLabel",
     .bounds = {20, 8, 440, 24},
     .font = {"Arial", 13, fsBold, clYellow},
     .properties = {{"AutoSize", "False"}, {"Transparent", "True"}}},
    {.name = "combo1",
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
     .bounds = {0, 40, 800, 500},
     .color = 0x1F5A02,
     .properties = {{"BevelOuter", "bvNone"}}},
};

// A combo entry's title, cup kind and cup region.
struct Choice {
    const char* title;
    int kind, region;
};
// The order matches the combo's items: the four first cups are always listed, and the two second
// cups only from season 2 with the second cup on.
constexpr Choice kChoices[] = {
    {"Libertadores - 2ª Fase", ckContinentalCup, crSouthAmerica},
    {"Liga dos Campeões - 2ª Fase", ckContinentalCup, crEurope},
    {"Liga Africana - 2ª Fase", ckContinentalCup, crAfrica},
    {"Liga Asiática - 2ª Fase", ckContinentalCup, crAsia},
    {"Copa Sul-Americana - 2ª Fase", ckSecondContinentalCup, crSouthAmerica},
    {"Liga Europa da UEFA - 2ª Fase", ckSecondContinentalCup, crEurope},
};

// The x of the four columns of bracket boxes.
const std::vector<int> kLefts = {27, 173, 316, 460};

}  // namespace

const WindowLayout kForm69Layout = {
    .name = "Form69",
    .class_name = "TForm69",
    .client_width = 800,
    .client_height = 560,
    .font = {"Arial", 8, 0, clWindowText},
    .color = 0x1F5A02,
    .properties = {{"BorderStyle", "bsNone"}, {"Position", "poScreenCenter"}},
    .controls = kControls,
    .scales = false,
    .register_classes = RegisterCompetitionScreenClasses,
};

TForm69::TForm69(int second_phase_kind) : Form("Form69") {
    BuildWindowLayout(*this, kForm69Layout);
    TileGameBackground(*this);
    // A list this large takes the whole of a screen of 800x600 or less.
    if (ScreenSizeClass() < 2) FillScreen(*this);
    CloseOnEscape(*this);
    const t_game_state& gs = Game().game_state;
    auto& combo = ControlNamed<ComboBox>(*this, "combo1");
    std::vector<std::string> items = {"Libertadores", "Liga dos Campeões", "Liga Africana",
                                      "Liga Asiática"};
    // With this condition false the combo has four items, so indices 4 and 5 cannot be chosen.
    if (gs.second_continental_cup_on && gs.season > 1) {
        items.push_back("Sul-Americana");
        items.push_back("Liga Europa");
    }
    combo.SetItems(items);
    combo.on_change = [this, &combo] {
        const int i = combo.ItemIndex();
        // Ignores a cleared selection and any index past kChoices.
        if (i < 0 || i >= 6) return;
        ControlNamed<Label>(*this, "Label1").SetCaption(kChoices[i].title);
        FillBracket(kChoices[i].kind, kChoices[i].region);
    };
    // ckContinentalCup opens on entry 0 (Libertadores), and any other kind opens on entry 4
    // (Sul-Americana). If the combo holds only four items, 4 is not below Count(), so the combo is
    // left with no selection while the title and the bracket still come from entry 4.
    const int first = second_phase_kind == ckContinentalCup ? 0 : 4;
    combo.SetItemIndex(first < combo.Count() ? first : -1);
    ControlNamed<Label>(*this, "Label1").SetCaption(kChoices[first].title);
    // "X" ends the window with mrCancel.
    ControlNamed<Control>(*this, "SchemeButton1").on_click = [this] {
        SetModalResult(mrCancel);
        Close();
    };
    crests_ = std::make_unique<CrestImages>(AddComponent<ImageList>("ImageListCrests"));
    crests_->list().width = 14;
    crests_->list().height = 14;
    Control& board = ControlNamed<Control>(*this, "chave");
    board.on_paint = [this](Canvas& canvas) {
        // The places are recomputed on every paint, one per slot in slot order, and place s shows
        // Slot(s + 1).
        const std::vector<Rect> places = BracketPlaces(8, kLefts, 10, 60, 100);
        std::vector<BracketBox> boxes;
        for (std::size_t s = 0; s < places.size(); ++s) {
            const BracketTie tie = Slot(static_cast<int>(s) + 1);
            boxes.push_back({places[s], tie.team1, tie.team2, tie.score});
        }
        // The crests of the round of 16 beside its clubs.
        PaintTieCrests(canvas, *crests_, std::span(boxes).first(8), 10);
        // champion_ is drawn in the fixed rectangle to the right of the final.
        PaintBracket(canvas, boxes, true, {606, 220, 736, 244}, champion_);
        // Stored after painting, so the hint reads the boxes as last drawn.
        boxes_ = std::move(boxes);
    };
    HintBracketTeams(board, boxes_);
    FillBracket(kChoices[first].kind, kChoices[first].region);
    DoCreate();
}

BracketTie TForm69::Slot(int slot) const {
    // Slot(1) gives ties_[0]. Slot(0), or Slot(16) with 15 ties, gives a default BracketTie.
    return slot >= 1 && slot <= static_cast<int>(ties_.size()) ? ties_[slot - 1] : BracketTie{};
}

void TForm69::FillBracket(int kind, int region) {
    const GameData& data = Game();
    // 15 slots cover 8 + 4 + 2 + 1 ties, from the round of 16 to the final.
    ties_ = WalkBracket(data, FindFixture(data, region, kind, 4), 15);
    // A region outside South America to Asia takes South America's country for the champion
    // lookup.
    const int country =
        CupRegionCountry(region >= crSouthAmerica && region <= crAsia ? region : crSouthAmerica);
    champion_ = FindChampion(data, kind, country, data.game_state.season);
    // The repaint rebuilds boxes_ from the new ties.
    ControlNamed<Control>(*this, "chave").Invalidate();
}

TForm69::~TForm69() = default;

void ShowSecondPhaseWindow(int second_phase_kind) {
    // Runs modally and is released when its loop ends.
    auto& form = Screen::Get().Create<TForm69>(second_phase_kind);
    form.ShowModal();
    form.Release();
}

}  // namespace kv
