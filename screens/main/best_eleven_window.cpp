/*
 * Shows the best eleven of a national league division, either for one round or, when built with a
 * positive mode, for a past season. The constructor builds the layout, draws the pitch and ball in
 * code, fills the league, division and round or year combos, and wires each combo to
 * ShowBestEleven. ShowBestEleven finds the competition and its stored eleven, then sets each
 * slot's shirt and markup label. It calls PlaceLabels so labels move off one another, and in
 * season mode it sets the ball over the best player. PitchNames reports the same shirts and names
 * with the field rectangle in screen coordinates.
 */
#include "screens/main/best_eleven_window.h"

#include <algorithm>

#include "core/game_data.h"
#include "core/lookups.h"
#include "core/picture_paths.h"
#include "core/table_index.h"
#include "game/competition_screens.h"
#include "platform/gfx/canvas.h"
#include "platform/window/combo_box.h"
#include "platform/window/image.h"
#include "platform/window/label.h"
#include "platform/window/screen.h"
#include "screens/main/competition_window_parts.h"
#include "screens/start/window_background.h"
#include "screens/start/window_keys.h"
#include "screens/start/window_layout.h"
#include "ui/markup/markup_label.h"

namespace kv {
namespace {

// The top-left corner of a slot's 55-pixel shirt image in the window.
struct Slot {
    int left, top;
};
// PlaceLabels scales this offset by the shirt's current height over 55.
constexpr int kLabelBelow = 50;  // a label's top below its shirt's top
// Entry k is slot k + 1, the controls camisa and labescal numbered k + 1, and players[k] in
// ShowBestEleven.
constexpr Slot kSlots[11] = {{23, 216},  {147, 342}, {92, 192},  {92, 272},  {147, 104}, {243, 184},
                             {243, 280}, {331, 136}, {331, 328}, {475, 172}, {475, 300}};

// Expands to two controls per slot: a 55x55 shirt at the slot, and a 120x28 label starting 30
// pixels to its left (never below 0) and 50 below its top. For example, slot 2 at (147, 342) gives
// a label at (117, 392), whose centre is 3 pixels right of the shirt's centre. Slot 1 at (23, 216)
// gives a label clamped to left 0, top 266.
#define KV_SLOT(n)                                                                             \
    {.name = "camisa" #n,                                                                      \
     .class_name = "TImage",                                                                   \
     .bounds = {kSlots[n - 1].left, kSlots[n - 1].top, 55, 55}},                               \
    {                                                                                          \
        .name = "labescal" #n, .class_name = "TMarkupLabel",                                   \
        .bounds = {std::max(0, kSlots[n - 1].left - 30), kSlots[n - 1].top + kLabelBelow, 120, \
                   28},                                                                        \
        .font = {"Arial", 7, fsBold, clWhite}, .properties = {                                 \
            {"Transparent", "True"},                                                           \
            {"ShowHint",                                                                       \
             "True"}, /* a pixel between the name and the club: an accent under a descender */ \
            {"LineSpacing", "1"}, /* ringed in black: a name across the pitch's markings */    \
            {"ShadowRing", "True"},                                                            \
            {"ShadowColor", "clBlack"},                                                        \
            {"ShadowOffset", "1"}                                                              \
        }                                                                                      \
    }

// The names matter: the constructor and ShowBestEleven look controls up by them. comboano shares
// ComboBox1's bounds and starts hidden; the constructor shows exactly one of the two.
const LayoutControl kControls[] = {
    {.name = "Image1", .class_name = "TImage", .bounds = {0, 34, 635, 430}},
    {.name = "lbtitulo",
     .class_name = "TLabel",
     .bounds = {400, 8, 190, 20},
     .caption = "Time da Rodada",
     .font = {"Arial", 12, fsBold, clYellow},
     .properties = {{"AutoSize", "False"}, {"Transparent", "True"}}},
    {.name = "combopais",
     .class_name = "TComboBox",
     .bounds = {8, 8, 150, 21},
     .properties = {{"TabOrder", "0"}}},
    {.name = "combo1",
     .class_name = "TComboBox",
     .bounds = {164, 8, 100, 21},
     .properties = {{"TabOrder", "1"}}},
    {.name = "ComboBox1",
     .class_name = "TComboBox",
     .bounds = {270, 8, 120, 21},
     .properties = {{"TabOrder", "2"}}},
    {.name = "comboano",
     .class_name = "TComboBox",
     .bounds = {270, 8, 120, 21},
     .properties = {{"TabOrder", "3"}, {"Visible", "False"}}},
    {.name = "bt3",
     .class_name = "TSchemeButton",
     .bounds = {604, 6, 25, 22},
     .caption = "X",
     .font = {"Arial", 8, fsBold, clWhite},
     .properties = {{"TabOrder", "4"}}},
    KV_SLOT(1),
    KV_SLOT(2),
    KV_SLOT(3),
    KV_SLOT(4),
    KV_SLOT(5),
    KV_SLOT(6),
    KV_SLOT(7),
    KV_SLOT(8),
    KV_SLOT(9),
    KV_SLOT(10),
    KV_SLOT(11),
    {.name = "bolaimg",
     .class_name = "TImage",
     .bounds = {0, 0, 20, 20},
     .properties = {{"Visible", "False"}}},
};

#undef KV_SLOT

// The pitch's side and end lines stand this far in from the picture's edges, two pixels wide.
constexpr int kLineInset = 8;

// Our own pitch: stripes of two greens and the white lines, the goals left and right.
void PaintPitch(Canvas& canvas, int width, int height) {
    // Vertical stripes 45 pixels wide, starting with 0x339933 at stripe 0, and the last one
    // clipped to the width. A width of 635 gives 14 full stripes and one of 5 pixels.
    for (int x = 0, stripe = 0; x < width; x += 45, ++stripe) {
        canvas.brush.color = stripe % 2 ? 0x2E8B2E : 0x339933;
        canvas.FillRect({x, 0, std::min(width, x + 45), height});
    }
    canvas.pen.color = clWhite;
    canvas.pen.width = 2;
    // With a clear brush, the rectangles and the circle below draw only their outlines over the
    // stripes.
    canvas.brush.style = bsClear;
    const Rect field = {kLineInset, kLineInset, width - kLineInset, height - kLineInset};
    canvas.Rectangle(field);
    const int mid = width / 2, centre = height / 2;
    canvas.MoveTo(mid, field.top);
    canvas.LineTo(mid, field.bottom);
    // Centre circle of radius 50. The boxes then span 180 and 80 pixels about the middle height,
    // 80 and 28 pixels in from each end line.
    canvas.Ellipse({mid - 50, centre - 50, mid + 50, centre + 50});
    canvas.Rectangle({field.left, centre - 90, field.left + 80, centre + 90});
    canvas.Rectangle({field.right - 80, centre - 90, field.right, centre + 90});
    canvas.Rectangle({field.left, centre - 40, field.left + 28, centre + 40});
    canvas.Rectangle({field.right - 28, centre - 40, field.right, centre + 40});
    // Restores a solid brush so later fills on this canvas are not hollow.
    canvas.brush.style = bsSolid;
}

// The shirt of a slot whose team has no kit picture.
Picture DefaultShirt() {
    // The same 55-pixel square as the shirt images in the layout. Its thirteen points trace a
    // grey-outlined light shirt.
    Picture shirt(55, 55);
    Canvas canvas(shirt);
    canvas.pen.color = 0x404040;
    canvas.brush.color = 0xE0E0E0;
    canvas.Polygon({{14, 6},
                    {22, 4},
                    {27, 9},
                    {32, 4},
                    {40, 6},
                    {52, 18},
                    {45, 25},
                    {41, 21},
                    {41, 50},
                    {14, 50},
                    {14, 21},
                    {10, 25},
                    {3, 18}});
    return shirt;
}

}  // namespace

const WindowLayout kForm70Layout = {
    .name = "Form70",
    .class_name = "TForm70",
    .client_width = 635,
    .client_height = 464,
    .font = {"Arial", 8, 0, clWindowText},
    .color = 0x1F5A02,
    .properties = {{"BorderStyle", "bsNone"}, {"Position", "poScreenCenter"}},
    .controls = kControls,
    .scales = false,
    .register_classes = RegisterCompetitionScreenClasses,
};

TForm70::TForm70(int mode) : Form("Form70") {
    BuildWindowLayout(*this, kForm70Layout);
    // Read from the layout's label font before anything changes it. PlaceLabels hands it on with
    // every name.
    label_points_ = ControlNamed<TMarkupLabel>(*this, "labescal1").font().size;
    TileGameBackground(*this);
    CloseOnEscape(*this);
    const GameData& data = Game();
    const t_game_state& gs = data.game_state;
    season_mode_ = mode > 0;
    Control& pitch = ControlNamed<Control>(*this, "Image1");
    // Paints at the control's current width and height each time, not at the layout's 635x430.
    pitch.on_paint = [&pitch](Canvas& canvas) {
        PaintPitch(canvas, pitch.Width(), pitch.Height());
    };
    // A 20-pixel white disc with a black centre, matching bolaimg's 20x20 bounds.
    ControlNamed<Control>(*this, "bolaimg").on_paint = [](Canvas& canvas) {
        canvas.pen.color = clBlack;
        canvas.brush.color = clWhite;
        canvas.Ellipse({1, 1, 19, 19});
        canvas.brush.color = clBlack;
        canvas.Ellipse({7, 7, 13, 13});
    };
    ControlNamed<Control>(*this, "bt3").on_click = [this] {
        SetModalResult(mrCancel);
        Close();
    };
    auto& rounds = ControlNamed<ComboBox>(*this, "ComboBox1");
    auto& seasons = ControlNamed<ComboBox>(*this, "comboano");
    if (season_mode_) {
        ControlNamed<Label>(*this, "lbtitulo").SetCaption("Time do Ano");
        rounds.SetVisible(false);
        seasons.SetVisible(true);
        std::vector<std::string> years;
        // Lists only the seasons before the current one, and ShowBestEleven asks for item i as
        // season i + 1. In season 4 the items are seasons 1 to 3, and the last is chosen. In
        // season 1 the list is empty, the index is -1, and every slot stays empty.
        for (int s = 1; s < gs.season; ++s) years.push_back(std::to_string(SeasonYear(s)));
        seasons.SetItems(years);
        seasons.SetItemIndex(static_cast<int>(years.size()) - 1);
    } else {
        rounds.SetItems(BestElevenRoundEntries(data));
        // Preselects the last entry; ShowBestEleven asks for item i as round i + 1.
        rounds.SetItemIndex(rounds.Count() - 1);
    }
    auto& leagues = ControlNamed<ComboBox>(*this, "combopais");
    leagues.images = &FlagImages(*this);
    // A negative selector result falls back to league 0.
    league_ = std::max(0, FillLeagueSelector(leagues, kHomeCountry));
    // Only this first fill may add the home country's regional division. A later change of league
    // refills with false.
    FillDivisions(true);
    leagues.on_change = [this, &leagues] {
        league_ = std::max(0, leagues.ItemIndex());
        FillDivisions(false);
        ShowBestEleven();
    };
    auto& divisions = ControlNamed<ComboBox>(*this, "combo1");
    divisions.on_change = [this] { ShowBestEleven(); };
    rounds.on_change = [this] { ShowBestEleven(); };
    seasons.on_change = [this] { ShowBestEleven(); };
    // Called only after every handler is wired and every combo is filled.
    ShowBestEleven();
    DoCreate();
}

void TForm70::FillDivisions(bool regional_extra) {
    const GameData& data = Game();
    auto& divisions = ControlNamed<ComboBox>(*this, "combo1");
    int count = 1;
    if (InTable(data.league_configs, league_)) {
        const t_league_config& config = data.league_configs[league_];
        // Between 1 and 4 divisions. kDivisionsOf10 forces 4. For example, the home country with 3
        // divisions and a regional division gives 4 items on the first fill, and 3 afterwards. A
        // league index outside the table gives one item.
        count = std::clamp(config.division_count, 1, 4);
        if (data.game_state.league_format == kDivisionsOf10) count = 4;
        if (regional_extra && config.country == kHomeCountry && count == 3 &&
            data.game_state.home_regional_division)
            count = 4;
    }
    std::vector<std::string> items;
    for (int d = 1; d <= count; ++d) items.push_back(std::to_string(d) + "ª divisão");
    divisions.SetItems(items);
    // Each refill goes back to the first division.
    divisions.SetItemIndex(0);
}

void TForm70::ShowBestEleven() {
    const GameData& data = Game();
    const int country =
        InTable(data.league_configs, league_) ? data.league_configs[league_].country : -1;
    // An empty selection (-1) counts as division 1.
    const int division = std::max(0, ControlNamed<ComboBox>(*this, "combo1").ItemIndex()) + 1;
    competition_ = FindCompetitionId(data, ckNationalLeague, country, division, -1, -1);
    // Drawn once, on the first call, and shared by every window of this kind.
    static const Picture kDefaultShirt = DefaultShirt();
    // A 0 marks an empty slot and a ball_slot_ of 0 means no ball. Both are reset so a previous
    // choice leaves nothing behind.
    std::fill(std::begin(slot_players_), std::end(slot_players_), 0);
    ball_slot_ = 0;
    const std::int32_t* players = nullptr;
    const std::int32_t* teams = nullptr;
    int best = -1;
    if (season_mode_) {
        const int entry = ControlNamed<ComboBox>(*this, "comboano").ItemIndex();
        // A lookup for entry 0 may still succeed, but the entry >= 0 test drops it when the combo
        // is empty. Then players stays null and every slot is cleared.
        if (const auto* eleven = FindSeasonBestEleven(data, competition_, entry + 1);
            eleven && entry >= 0) {
            players = eleven->players;
            teams = eleven->teams;
            // Only the season eleven names a best player. In round mode best stays -1 and no ball
            // is shown.
            best = eleven->best_player;
        }
    } else {
        const int entry = ControlNamed<ComboBox>(*this, "ComboBox1").ItemIndex();
        if (const auto* eleven =
                FindRoundBestEleven(data, competition_, data.game_state.season, entry + 1);
            eleven && entry >= 0) {
            players = eleven->players;
            teams = eleven->teams;
        }
    }
    Control& ball = ControlNamed<Control>(*this, "bolaimg");
    ball.SetVisible(false);
    for (int k = 0; k < 11; ++k) {
        auto& label = ControlNamed<TMarkupLabel>(*this, "labescal" + std::to_string(k + 1));
        auto& shirt = ControlNamed<Image>(*this, "camisa" + std::to_string(k + 1));
        label.SetHTMLText("");
        shirt.center = true;
        shirt.SetPicture(kDefaultShirt);
        // A null list or a player number of 0 or less leaves the slot with the default shirt and
        // no label.
        if (!players || players[k] <= 0) continue;
        slot_players_[k] = players[k];
        label.SetHTMLText(BestElevenSlotMarkup(data, players[k], teams[k]));
        const std::string path = BuildShirtPath(teams[k]);
        // An empty path keeps the default shirt set above.
        if (!path.empty()) shirt.LoadFromFile(path);
        // ball_slot_ is one-based, so 0 keeps meaning no ball.
        if (best > 0 && players[k] == best) ball_slot_ = k + 1;
    }
    // Comes after every text is set, since placement depends on the texts.
    PlaceLabels();
    if (ball_slot_ > 0) {
        const auto& label =
            ControlNamed<TMarkupLabel>(*this, "labescal" + std::to_string(ball_slot_));
        // Set after PlaceLabels, so the ball sits 8 pixels in from the left and 25 pixels above
        // wherever the label ended up.
        ball.SetBounds(label.Left() + 8, label.Top() - 25, 20, 20);
        ball.SetVisible(true);
    }
}

void TForm70::PlaceLabels() {
    // Each label's text stands centred under its shirt where nothing is in its way, and moves
    // off any other shirt or label.
    std::vector<ShirtName> names;
    // The label's home top is the shirt's top plus 50, scaled by its height over 55. A 55-pixel
    // shirt gives exactly 50; a 110-pixel one gives MulDiv(50, 110, 55) = 100.
    for (const ShirtAndName& at : NumberedShirtNames(*this, 11))
        names.push_back({at.shirt, at.name,
                         at.shirt->Top() + MulDiv(kLabelBelow, at.shirt->Height(), 55),
                         label_points_});
    const Control& pitch = ControlNamed<Control>(*this, "Image1");
    // The field is moved into window coordinates by the pitch's position, so labels are kept
    // inside the lines.
    PlaceShirtNames(
        names, BestElevenField(pitch.Width(), pitch.Height()).offset(pitch.Left(), pitch.Top()));
}

std::vector<PitchNamesShown> TForm70::PitchNames() {
    PitchNamesShown pitch;
    for (const ShirtAndName& at : NumberedShirtNames(*this, 11))
        pitch.shown.push_back({at.shirt, at.name});
    const Control& image = ControlNamed<Control>(*this, "Image1");
    // Unlike PlaceLabels, this field is in screen coordinates.
    const Point origin = image.ClientToScreen({0, 0});
    pitch.field = BestElevenField(image.Width(), image.Height()).offset(origin.x, origin.y);
    // The window has one pitch, so the list holds one entry.
    return {pitch};
}

Rect BestElevenField(int width, int height) {
    // One pixel inside the lines' inset. For example, 635x430 gives {9, 9, 626, 421}.
    const int edge = kLineInset + 1;
    return {edge, edge, width - edge, height - edge};
}

void ShowBestElevenWindow(int mode) {
    // The form is released once ShowModal returns, so nothing may hold it after this call.
    auto& form = Screen::Get().Create<TForm70>(mode);
    form.ShowModal();
    form.Release();
}

}  // namespace kv
