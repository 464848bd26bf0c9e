/*
 * Runs the modal line-up window for the user's club or national side. A HumanLineup owns the
 * shirts and the squad rows. The window mirrors the rows in a report grid and the shirts as images
 * over a pitch panel scaled from the 465-pixel design. Each drag (list to shirt, shirt to shirt,
 * or starter shirt onto the drop surface) calls one lineup_ method and then redraws through
 * RefreshLineup or RefreshShirt, which also place the captions. The combos and kit radios write
 * tactics, captain, set-piece taker and kit into the game data at once. "Jogar" commits the
 * line-up only when it is ready to play, and ShowLineupWindow reports whether it did.
 */
#include "screens/club/lineup_window.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "core/field_readers.h"
#include "core/game_data.h"
#include "core/money.h"
#include "core/money_text.h"
#include "core/options.h"
#include "core/picture_paths.h"
#include "core/text_tables.h"
#include "game/club_decisions.h"
#include "platform/base/files.h"
#include "platform/gfx/canvas.h"
#include "platform/window/button.h"
#include "platform/window/check_box.h"
#include "platform/window/image.h"
#include "platform/window/image_list.h"
#include "platform/window/keys.h"
#include "platform/window/screen.h"
#include "screens/club/club_window_parts.h"
#include "screens/club/lineup_pictures.h"
#include "screens/club/saved_tactics_window.h"
#include "screens/main/main_window_pictures.h"
#include "screens/main/main_window_texts.h"
#include "screens/match/engine_test_bench_window.h"
#include "screens/match/pitch_names.h"
#include "screens/start/window_keys.h"
#include "screens/start/window_layout.h"
#include "ui/controls/control_classes.h"
#include "ui/controls/glow_button.h"
#include "ui/controls/gradient.h"
#include "ui/controls/smooth_message_dialog.h"
#include "ui/controls/ui_combo_box.h"
#include "ui/grid/column_classes.h"
#include "ui/grid/grid_control_classes.h"
#include "ui/grid/progress_column.h"
#include "ui/grid/report_grid.h"
#include "ui/markup/markup_control_classes.h"
#include "ui/markup/markup_label.h"
#include "ui/markup/markup_radio_button.h"

namespace kv {
namespace {

// The cursors the drags show, by the numbers they are registered under.
constexpr int kKitCursor = 1, kKeeperCursor = 2, kBenchCursor = 3, kPlainCursor = 4;

// Where a shirt stands on the design pitch (its picture's top-left), and its caption's top below
// that where nothing is in the caption's way.
struct ShirtSpot {
    // x and y are in design-pitch pixels; RefreshShirt and PlaceCaptions multiply them by Scale().
    int x, y, caption_below;
};
// Shirts above kStarterShirts stand on the bench column at BenchY's height. Starters stand at the
// point of their current pitch position. Captions drop 42 pixels for the bench and the goalkeeper,
// and 48 for the other starters.
ShirtSpot SpotOf(const HumanLineup& lineup, int shirt) {
    if (shirt > kStarterShirts) return {kBenchX, BenchY(shirt), 42};
    const PitchPosition& p = PitchPositionInfo(lineup.shirt(shirt).position);
    return {p.x, p.y, shirt == 1 ? 42 : 48};
}

// Markup for the info1 dialog, shown when "Jogar" is pressed before the line-up is ready.
const char kElevenMessage[] =
    "<BR><FONT size=\"10\"><FONT face=\"Arial Black\"><FONT color=\"#FFFFFF\"><SHAD><P "
    "align=\"center\">Selecione 11 jogadores, arrastando-os da lista sobre as camisas.<BR> Ou "
    "selecionando uma tática automática.</p></SHAD></FONT></FONT></FONT>";

// Registers every control class the layout names: the glow buttons and gradient, the markup labels
// and radios, and the report grid.
void RegisterLineupClasses() {
    RegisterSmoothControlClasses();
    RegisterMarkupControlClasses();
    RegisterGridControlClasses();
}

// White captions on a gradient that runs to yellow: ringed in black to read on its light end.
const std::initializer_list<LayoutProperty> kCaption = {{"Transparent", "True"},
                                                       {"ShadowRing", "True"},
                                                       {"ShadowColor", "clBlack"},
                                                       {"ShadowOffset", "1"}};

constexpr LayoutFont kCaptionFont = {"Arial", 8, fsBold, clWhite};
// The check box and the kit buttons draw their captions without a ring: white would not read on
// the yellow they stand on. The lightest grey that does.
constexpr LayoutFont kUnringedCaptionFont = {"Arial", 8, fsBold, static_cast<TColor>(0x656565)};

// Panel1 holds two stacked pictures the size of the pitch: the pitch itself, and the drop surface
// that starts hidden and is shown only while a starter shirt is dragged. The shirt images added
// later in CreateShirts sit on the same panel.
const LayoutControl kControls[] = {
    {.name = "Gradient1",
     .class_name = "TGradient",
     .bounds = {0, 0, 800, 600},
     .properties = {{"ColorBegin", "$0000E6FF"},
                    {"ColorEnd", "$00707070"},
                    {"Style", "gsRadialBR"}}},
    {.name = "Panel1",
     .class_name = "TPanel",
     .bounds = {0, 0, 465, 600},
     .color = static_cast<TColor>(0x225E1D),
     .properties = {{"BevelOuter", "bvNone"}}},
    {.name = "Image1", .class_name = "TImage", .parent = "Panel1", .bounds = {0, 0, 465, 600}},
    {.name = "Image3",
     .class_name = "TImage",
     .parent = "Panel1",
     .bounds = {0, 0, 465, 600},
     .properties = {{"Visible", "False"}}},
    {.name = "gridview1",
     .class_name = "TReportGrid",
     .bounds = {467, 8, 329, 250},
     .properties = {{"Options", "goHeader, goSelectFullRow"},
                    {"RowSize", "18"},
                    {"TabOrder", "0"}}},
    {.name = "Label2",
     .class_name = "TMarkupLabel",
     .bounds = {470, 262, 322, 16},
     .font = kCaptionFont,
     .properties = kCaption},
    {.name = "lb_tat",
     .class_name = "TMarkupLabel",
     .bounds = {470, 287, 156, 16},
     .caption = "<SHAD>Seleção tática automática:</SHAD>",
     .font = kCaptionFont,
     .properties = kCaption},
    {.name = "combtat",
     .class_name = "TUiComboBox",
     .bounds = {628, 284, 164, 21},
     .font = {"Arial", 8, 0, clYellow},
     .color = static_cast<TColor>(0x004000),
     .properties = {{"TabOrder", "1"},
                    {"Flat", "True"},
                    {"FlatParentColor", "False"},
                    {"FlatLineColor", "clYellow"},
                    {"FocusColor", "$00006000"},
                    {"FocusFontColor", "clYellow"}}},
    {.name = "lb_ej",
     .class_name = "TMarkupLabel",
     .bounds = {470, 311, 156, 16},
     .caption = "<SHAD>Estilo de jogo:</SHAD>",
     .font = kCaptionFont,
     .properties = kCaption},
    {.name = "comboej",
     .class_name = "TUiComboBox",
     .bounds = {628, 308, 164, 21},
     .font = {"Arial", 8, 0, clYellow},
     .color = static_cast<TColor>(0x004000),
     .properties = {{"TabOrder", "2"},
                    {"Flat", "True"},
                    {"FlatParentColor", "False"},
                    {"FlatLineColor", "clYellow"},
                    {"FocusColor", "$00006000"},
                    {"FocusFontColor", "clYellow"}}},
    {.name = "lb_marc",
     .class_name = "TMarkupLabel",
     .bounds = {470, 335, 156, 16},
     .caption = "<SHAD>Tipo da marcação:</SHAD>",
     .font = kCaptionFont,
     .properties = kCaption},
    {.name = "combomarc",
     .class_name = "TUiComboBox",
     .bounds = {628, 332, 164, 21},
     .font = {"Arial", 8, 0, clYellow},
     .color = static_cast<TColor>(0x004000),
     .properties = {{"TabOrder", "3"},
                    {"Flat", "True"},
                    {"FlatParentColor", "False"},
                    {"FlatLineColor", "clYellow"},
                    {"FocusColor", "$00006000"},
                    {"FocusFontColor", "clYellow"}}},
    {.name = "lb_cataq",
     .class_name = "TMarkupLabel",
     .bounds = {470, 359, 156, 16},
     .caption = "<SHAD>Concentrar ataques:</SHAD>",
     .font = kCaptionFont,
     .properties = kCaption},
    {.name = "combo_cataq",
     .class_name = "TUiComboBox",
     .bounds = {628, 356, 164, 21},
     .font = {"Arial", 8, 0, clYellow},
     .color = static_cast<TColor>(0x004000),
     .properties = {{"TabOrder", "4"},
                    {"Flat", "True"},
                    {"FlatParentColor", "False"},
                    {"FlatLineColor", "clYellow"},
                    {"FocusColor", "$00006000"},
                    {"FocusFontColor", "clYellow"}}},
    {.name = "lb_faltas",
     .class_name = "TMarkupLabel",
     .bounds = {470, 383, 156, 16},
     .caption = "<SHAD>Cobrança faltas:</SHAD>",
     .font = kCaptionFont,
     .properties = kCaption},
    {.name = "combo2",
     .class_name = "TUiComboBox",
     .bounds = {628, 380, 164, 21},
     .font = {"Arial", 8, 0, clYellow},
     .color = static_cast<TColor>(0x004000),
     .properties = {{"TabOrder", "5"},
                    {"Flat", "True"},
                    {"FlatParentColor", "False"},
                    {"FlatLineColor", "clYellow"},
                    {"FocusColor", "$00006000"},
                    {"FocusFontColor", "clYellow"}}},
    {.name = "lb_capitao",
     .class_name = "TMarkupLabel",
     .bounds = {470, 407, 156, 16},
     .caption = "<SHAD>Capitão:</SHAD>",
     .font = kCaptionFont,
     .properties = kCaption},
    {.name = "combo1",
     .class_name = "TUiComboBox",
     .bounds = {628, 404, 164, 21},
     .font = {"Arial", 8, 0, clYellow},
     .color = static_cast<TColor>(0x004000),
     .properties = {{"TabOrder", "6"},
                    {"Flat", "True"},
                    {"FlatParentColor", "False"},
                    {"FlatLineColor", "clYellow"},
                    {"FocusColor", "$00006000"},
                    {"FocusFontColor", "clYellow"}}},
    {.name = "ckescalacao",
     .class_name = "TCheckBox",
     .bounds = {470, 432, 150, 17},
     .caption = "Escalação padrão",
     .font = kUnringedCaptionFont,
     .properties = {{"TabOrder", "7"}, {"Transparent", "True"}}},
    {.name = "UiGlowButton1",
     .class_name = "TUiGlowButton",
     .bounds = {672, 430, 120, 22},
     .caption = "Táticas salvas",
     .properties = {{"TabOrder", "8"}}},
    {.name = "lb_uniforme",
     .class_name = "TMarkupLabel",
     .bounds = {470, 456, 140, 16},
     .caption = "<SHAD>Uniforme:</SHAD>",
     .font = kCaptionFont,
     .properties = kCaption},
    {.name = "Image2",
     .class_name = "TImage",
     .bounds = {470, 474, 40, 40},
     .properties = {{"Proportional", "True"}, {"Center", "True"}}},
    {.name = "Image4",
     .class_name = "TImage",
     .bounds = {518, 474, 40, 40},
     .properties = {{"Proportional", "True"}, {"Center", "True"}}},
    {.name = "Image5",
     .class_name = "TImage",
     .bounds = {566, 474, 40, 40},
     .properties = {{"Proportional", "True"}, {"Center", "True"}}},
    {.name = "rd1",
     .class_name = "TMarkupRadioButton",
     .bounds = {476, 516, 34, 17},
     .caption = "1",
     .font = kUnringedCaptionFont,
     .properties = {{"TabOrder", "9"}, {"Transparent", "True"}}},
    {.name = "rd2",
     .class_name = "TMarkupRadioButton",
     .bounds = {524, 516, 34, 17},
     .caption = "2",
     .font = kUnringedCaptionFont,
     .properties = {{"TabOrder", "10"}, {"Transparent", "True"}}},
    {.name = "rd3",
     .class_name = "TMarkupRadioButton",
     .bounds = {572, 516, 34, 17},
     .caption = "3",
     .font = kUnringedCaptionFont,
     .properties = {{"TabOrder", "11"}, {"Transparent", "True"}}},
    {.name = "lb_adv",
     .class_name = "TMarkupLabel",
     .bounds = {620, 456, 172, 16},
     .caption = "<SHAD>Adversário:</SHAD>",
     .font = kCaptionFont,
     .properties = kCaption},
    // A long club name breaks into a second line beside the opponent's kit.
    {.name = "Label3",
     .class_name = "TMarkupLabel",
     .bounds = {664, 474, 128, 40},
     .font = kCaptionFont,
     .properties = {{"Transparent", "True"},
                    {"ShadowRing", "True"},
                    {"ShadowColor", "clBlack"},
                    {"ShadowOffset", "1"},
                    {"VAlignment", "tvaCenter"}}},
    {.name = "Image13",
     .class_name = "TImage",
     .bounds = {620, 474, 40, 40},
     .properties = {{"Proportional", "True"}, {"Center", "True"}}},
    {.name = "bt_voltar",
     .class_name = "TUiGlowButton",
     .bounds = {470, 562, 160, 28},
     .caption = "<< Administrar Time ",
     .properties = {{"TabOrder", "12"}}},
    {.name = "bt_irprojogo",
     .class_name = "TUiGlowButton",
     .bounds = {652, 562, 140, 28},
     .caption = "Jogar >>",
     .properties = {{"TabOrder", "13"}}},
    // The developer's way into the engine test bench: never shown.
    {.name = "Button1",
     .class_name = "TButton",
     .bounds = {0, 0, 8, 8},
     .caption = "",
     .properties = {{"Visible", "False"}, {"TabOrder", "14"}}},
    {.name = "Button2",
     .class_name = "TButton",
     .bounds = {8, 0, 8, 8},
     .caption = "",
     .properties = {{"Visible", "False"}, {"TabOrder", "15"}}},
};

// name is the key every SetCellTextByVariant and GetCellTextByVariant call uses. Zero-width hidden
// columns keep values read back later, such as the player id and the row state.
struct Column {
    const char* name;
    const char* header;
    int width;
    bool visible;
};

// The energy bar reads as well narrower: the names and the characteristics take the width.
constexpr Column kColumns[] = {
    {"status", "", 25, true},   {"posicaojog", "P", 16, true}, {"condicao", "", 20, true},
    {"nome", "Nome", 84, true}, {"forca", "F", 18, true},      {"energia", "Energia", 42, true},
    {"lado", "Lado", 27, true}, {"gols", "G", 16, true},       {"habilidades", "Car.", 48, true},
    {"idade", "I", 18, true},   {"id", "", 0, false},          {"funcaojog", "Função", 0, false},
    {"passe", "", 0, false},    {"moral", "", 0, false},       {"passet", "", 0, false},
    {"salariot", "", 0, false}, {"gcstatus", "", 0, false},
};

// The number is clamped to 0..28 and then offset by the state's series: starters from 0,
// substitutes from 29, free players from 58. A substitute wearing 7 gets icon 36, and any number
// above 28 shows as 28.
int StatusIcon(const t_player& p, LineupRowState state) {
    const int number = std::clamp(p.shirt_number, 0, 28);
    switch (state) {
        case LineupRowState::kFree:
            return 58 + number;
        case LineupRowState::kStarter:
            return number;
        case LineupRowState::kSubstitute:
            return 29 + number;
        case LineupRowState::kUnavailable:
            return kUnavailableIcon;
        case LineupRowState::kNotSelectable:
            return kNotSelectableIcon;
    }
    return 0;
}

// Adds the player's tallies across every competition entry in season_goals; a player with no entry
// scores 0.
int SeasonGoals(const GameData& data, int player) {
    int goals = 0;
    for (const t_competition_tally& t : data.season_goals)
        if (t.player == player) goals += t.count;
    return goals;
}

// This text is both the combo item and the key FillCombos searches by. The position index is
// clamped so an odd value still gives a letter.
std::string ComboText(const t_player& p) {
    return p.name.str() + " - " +
           std::string(position_letters[static_cast<std::size_t>(std::clamp(p.position, 0, 4))]);
}

// An empty path skips loading and yields an empty picture, which callers test with empty().
Picture KitPicture(const std::string& path) {
    Picture p;
    if (!path.empty()) p.LoadFromFile(ResolvePath(path));
    return p;
}

}  // namespace

const WindowLayout kForm87Layout = {
    .name = "Form87",
    .class_name = "TForm87",
    .client_width = 800,
    .client_height = 600,
    .font = {"Arial", 8, 0, clWindowText},
    .color = clBtnFace,
    .properties = {{"BorderStyle", "bsNone"}, {"Position", "poScreenCenter"}},
    .controls = kControls,
    .register_classes = RegisterLineupClasses,
};

// The order of steps matters. lineup_ must exist before the rows and shirts are drawn. The two
// image lists must be filled before FillSquadList points its image columns at them. CreateShirts
// must add the shirt controls that RefreshLineup later finds by name.
TForm87::TForm87(bool national, int opponent) : Form("Form87"), national_(national) {
    BuildWindowLayout(*this, kForm87Layout);
    AnswerWindowKeys(*this, {.before_controls = true});
    GameData& data = Game();
    const int club = data.game_state.user_club;
    lineup_ = std::make_unique<HumanLineup>(data, club, national);

    plain_ = LineupPicture("camisa0");
    keeper_ = LineupPicture("camisa2");
    bench_ = LineupPicture("camisa3");
    kit_ = KitPicture(BuildShirtPath(club));
    // kit_file_ remembers whether the club has a kit picture on disk. Without one, the drawn kit
    // stands in, and dragging an outfield starter then shows the plain cursor.
    kit_file_ = !kit_.empty();
    if (!kit_file_) kit_ = LineupPicture("camisa1");
    auto& pitch = ControlNamed<Image>(*this, "Image1");
    pitch.SetPicture(LineupPicture("campogrande"));
    pitch.stretch = true;
    auto& drop = ControlNamed<Image>(*this, "Image3");
    drop.SetPicture(LineupPicture("campoalpha"));
    drop.stretch = true;
    Screen& screen = Screen::Get();
    // The hot spot is the arrow tip drawn at (1, 1) in each cursor picture.
    const Point hot{1, 1};
    screen.SetCursorImage(kPlainCursor, LineupPicture("cursor0"), hot);
    screen.SetCursorImage(kKitCursor, LineupPicture("cursor1"), hot);
    screen.SetCursorImage(kKeeperCursor, LineupPicture("cursor2"), hot);
    screen.SetCursorImage(kBenchCursor, LineupPicture("cursor3"), hot);

    icons_ = &AddComponent<ImageList>("ImageList1");
    icons_->width = kStatusIconWidth;
    icons_->height = kStatusIconHeight;
    // Icon i is added at list index i, so the number written in a row's "status" cell is both the
    // icon's index and its meaning.
    for (int i = 0; i < kStatusIconCount; ++i) icons_->Add(LineupStatusIcon(i));
    // The availability marks the main window's squad list shows: cards, suspension, injury, star.
    availability_ = &AddComponent<ImageList>("ImageList2");
    FillAvailabilityPictures(*availability_);
    FillSquadList();
    CreateShirts();
    FillCombos();

    auto& keep = ControlNamed<CheckBox>(*this, "ckescalacao");
    // The check box shows the saved choice. Ticking it updates the game state and writes the
    // option, so the choice also holds beyond this window.
    keep.SetChecked(data.game_state.keep_lineup != 0);
    keep.on_click = [&keep] {
        Game().game_state.keep_lineup = keep.Checked() ? 1 : 0;
        WriteOption("opcoes", "opescalacao", keep.Checked() ? "1" : "0");
    };
    // With the option on, the stored default line-up replaces the one HumanLineup built, before
    // the first redraw.
    if (data.game_state.keep_lineup) lineup_->LoadDefault();
    ShowOpponentAndKits(opponent);
    RefreshLineup();

    AddClubMessageDialog(*this);

    ControlNamed<TUiGlowButton>(*this, "bt_irprojogo").on_click = [this] { BtIrprojogoClick(); };
    ControlNamed<TUiGlowButton>(*this, "bt_voltar").on_click = [this] { BtVoltarClick(); };
    ControlNamed<TUiGlowButton>(*this, "UiGlowButton1").on_click = [this] { UiGlowButton1Click(); };
    ControlNamed<Button>(*this, "Button1").on_click = [] { OpenEngineTestBench(false); };
    ControlNamed<Button>(*this, "Button2").on_click = [] { OpenEngineTestBench(true); };
    FitListsToWholeRows(*this);
    DoCreate();
}

// Ratio of the panel's actual width to the 465-pixel design. All shirt, caption and drop
// coordinates pass through it; with a 558-pixel panel it is 1.2.
double TForm87::Scale() {
    return ControlNamed<Control>(*this, "Panel1").Width() / static_cast<double>(kPitchWidth);
}

void TForm87::FillSquadList() {
    GameData& data = Game();
    auto& grid = ControlNamed<TReportGrid>(*this, "gridview1");
    // A "status" or "condicao" column gets an image column whose cell text is an index into icons_
    // or availability_. "energia" gets a coloured bar, and every other column holds plain text.
    for (const Column& c : kColumns) {
        std::unique_ptr<TGrCustomColumn> column;
        const std::string_view name = c.name;
        if (name == "status" || name == "condicao") {
            auto image = std::make_unique<TGrImageColumn>(c.name);
            image->Images = name == "status" ? icons_ : availability_;
            column = std::move(image);
        } else if (name == "energia") {
            auto bar = std::make_unique<TGrProgressColumn>(c.name);
            // Green while fit, red once a starter would play exhausted.
            bar->SetProgressColor(static_cast<TColor>(0x32A050));
            // Bars at or below the low bound take the low-value colour. A high bound of 101 keeps
            // any value up to 100 in the normal colour.
            bar->SetLowValueBound(14);
            bar->SetLowValueColor(static_cast<TColor>(0x2828C8));
            bar->SetHighValueBound(101);
            column = std::move(bar);
        }
        TGrCustomColumn& added =
            column ? grid.Columns().Add(std::move(column)) : grid.Columns().Add(c.name, ckString);
        added.Header().SetCaption(c.header);
        added.SetWidth(c.width);
        added.SetVisible(c.visible);
    }
    // The list keeps the window's own order.
    grid.on_header_click = [](int, bool& sort) { sort = false; };
    const TDateTime today = TodayDate(data);
    for (const LineupRow& r : lineup_->rows()) {
        t_player& p = data.players[r.player];
        const int row = grid.AddRow();
        auto set = [&grid, row](const char* column, const std::string& text) {
            grid.SetCellTextByVariant(column, row, text);
        };
        const int position = std::clamp(p.position, 0, 4);
        set("id", std::to_string(r.player));
        set("posicaojog",
            std::string(position_names[static_cast<std::size_t>(position)].substr(0, 1)));
        set("nome", p.name.str());
        // Role names are stored five per position, so position 2 with role 3 reads role_names[13].
        // Both indices are clamped so the lookup stays inside the table.
        const int role = std::clamp(p.role, 0, 4);
        set("funcaojog", std::string(role_names[static_cast<std::size_t>(position * 5 + role)]));
        set("forca", std::to_string(p.strength));
        set("energia", std::to_string(p.energy));
        set("idade", std::to_string(p.age));
        set("lado", p.side != 0 ? "E" : "D");
        set("moral", std::to_string(p.morale + 7));
        // A player on sale is priced at his asking price, otherwise at his value. The short figure
        // is shown, with the full amount in words as its hint.
        const std::int32_t price = MoneyToWholeUnits(p.on_sale ? p.asking_price : p.value);
        set("passe", FormatMoneyShort(price));
        grid.GetCellByVariant("passe", row).SetHint(FormatMoneyInWords(price));
        set("passet", std::to_string(price));
        // National sides show no goal tally, so their "gols" cells stay empty.
        if (!national_) set("gols", std::to_string(SeasonGoals(data, r.player)));
        const auto [abilities, abilities_hint] = CharacteristicsCell(data, r.player);
        set("habilidades", abilities);
        grid.GetCellByVariant("habilidades", row).SetHint(abilities_hint);
        set("condicao", std::to_string(r.condition));
        // The match kind indexes the per-competition card and suspension arrays; anything outside
        // 0..10 falls back to 0.
        const int kind = data.game_state.match_kind >= 0 && data.game_state.match_kind < 11
                             ? data.game_state.match_kind
                             : 0;
        std::string status_hint;
        // Only the first reason that applies becomes the hint, in this order: expired contract
        // (club line-ups only), injury, suspension, then a move made today.
        if (!national_ && p.contract_end < today)
            status_hint = "Contrato expirado";
        else if (p.injured_until > today)
            status_hint = "Jogador contundido";
        else if (p.yellow_cards[kind] >= 3 || p.suspension[kind] >= 1)
            status_hint = "Suspenso para este jogo";
        else if (HeldOutByTodaysMove(p, national_))
            status_hint = "Disponível só no próximo jogo";
        grid.GetCellByVariant("status", row).SetHint(status_hint);
        set("gcstatus", std::string(1, static_cast<char>(r.state)));
        // Until a national team's rows are put on shirts they show no shirt number.
        const bool unavailable = r.state == LineupRowState::kUnavailable;
        set("status", std::to_string(national_ ? (unavailable ? kUnavailableIcon : 58)
                                               : StatusIcon(p, r.state)));
    }
    // Selecting a row shows its status hint in Label2, or an empty line when the player has no
    // restriction.
    grid.on_select_cell = [this, &grid](int, int row) {
        ControlNamed<TMarkupLabel>(*this, "Label2")
            .SetHTMLText("<SHAD>" + grid.GetCellByVariant("status", row).Hint() + "</SHAD>");
    };
    // A press on a chosen row starts a drag once the mouse moves.
    grid.drag_cursor = kKitCursor;
    grid.on_mouse_down = [&grid](MouseButton button, ShiftState, int, int) {
        if (button == mbLeft && grid.SelectedRow() >= 0) grid.BeginDrag(false);
    };
    // Selects the first row so that SelectedPlayer has an answer before any click.
    if (grid.GetRowCount() > 0) grid.SelectCell(0, 0);
}

// Returns the player index kept in the hidden "id" column, or -1 when no valid row is selected or
// the cell is empty.
int TForm87::SelectedPlayer() {
    auto& grid = ControlNamed<TReportGrid>(*this, "gridview1");
    const int row = grid.SelectedRow();
    if (row < 0 || row >= grid.GetRowCount()) return -1;
    const std::string id = grid.GetCellTextByVariant("id", row);
    return id.empty() ? -1 : std::stoi(id);
}

// Recomputes each row's state and status icon from lineup_, finding players through the hidden id
// column rather than the row position.
void TForm87::RefreshRows() {
    const GameData& data = Game();
    auto& grid = ControlNamed<TReportGrid>(*this, "gridview1");
    for (int row = 0; row < grid.GetRowCount(); ++row) {
        const int p = std::stoi(grid.GetCellTextByVariant("id", row));
        const LineupRowState state = lineup_->StateOf(p);
        grid.SetCellTextByVariant("gcstatus", row, std::string(1, static_cast<char>(state)));
        grid.SetCellTextByVariant("status", row,
                                  std::to_string(StatusIcon(data.players[p], state)));
    }
}

// Adds kShirtCount image and caption pairs named "camisa"+N and "labescal"+N, with tag N.
// RefreshShirt finds them by these names, and the drop handlers use the tag. Sizes scale with the
// panel: at Scale() 1.2 each shirt is 66 pixels square.
void TForm87::CreateShirts() {
    Control& panel = ControlNamed<Control>(*this, "Panel1");
    const double s = Scale();
    Font font;
    font.name = "Arial";
    font.size = CaptionPoints();
    font.style = fsBold;
    font.color = clWhite;
    for (int shirt = 1; shirt <= kShirtCount; ++shirt) {
        auto& image = panel.Add<Image>("camisa" + std::to_string(shirt));
        image.tag = shirt;
        image.center = true;
        image.SetBounds(0, 0, static_cast<int>(std::lround(kShirtSide * s)),
                        static_cast<int>(std::lround(kShirtSide * s)));
        image.SetPicture(plain_);
        auto& caption = panel.Add<TMarkupLabel>("labescal" + std::to_string(shirt));
        caption.SetTransparent(true);
        caption.SetShadowColor(clBlack);
        caption.SetShadowOffset(1);
        caption.SetFont(font);
        caption.show_hint = true;
        caption.SetBounds(0, 0, static_cast<int>(std::lround(90 * s)),
                          static_cast<int>(std::lround(30 * s)));
        caption.SetHTMLText("--");
        // The drag cursor is chosen by shirt: the goalkeeper's for shirt 1, the kit's or the plain
        // one for the other starters, the bench's for substitutes. Only outfield starters reveal
        // the drop surface, matching what it accepts below.
        image.on_mouse_down = [this, &image, shirt](MouseButton button, ShiftState, int, int) {
            if (button != mbLeft) return;
            int cursor = kBenchCursor;
            if (shirt == 1) cursor = kKeeperCursor;
            if (shirt >= 2 && shirt <= kStarterShirts) {
                cursor = kit_file_ ? kKitCursor : kPlainCursor;
                ControlNamed<Control>(*this, "Image3").SetVisible(true);
            }
            image.drag_cursor = cursor;
            image.BeginDrag(true);
        };
        // The drop surface is hidden when any shirt drag ends, whether or not it landed.
        image.on_end_drag = [this](Control*, int, int) {
            ControlNamed<Control>(*this, "Image3").SetVisible(false);
        };
        // Shirts accept any drop; on_drag_drop then acts only on the grid or on another "camisa"
        // shirt with a valid tag.
        image.on_drag_over = [](Control&, int, int, bool& accept) { accept = true; };
        image.on_drag_drop = [this, shirt](Control& source, int, int) {
            if (source.Name() == "gridview1")
                GridDropOnShirt(shirt);
            else if (source.tag >= 1 && source.tag <= kShirtCount &&
                     source.Name().starts_with("camisa"))
                ShirtDropOnShirt(source.tag, shirt);
        };
    }
    auto& drop = ControlNamed<Control>(*this, "Image3");
    // Only starter shirts 2..kStarterShirts may be dropped on the pitch, so the goalkeeper and the
    // bench cannot be moved to a position this way.
    drop.on_drag_over = [](Control& source, int, int, bool& accept) {
        accept =
            source.Name().starts_with("camisa") && source.tag >= 2 && source.tag <= kStarterShirts;
    };
    // Drop coordinates are divided back to design pixels for PitchPositionAt; at Scale() 1.2, a
    // drop at x 240 reads as 200.
    drop.on_drag_drop = [this](Control& source, int x, int y) {
        const double s = Scale();
        ShirtDropOnPitch(source.tag, static_cast<int>(x / s), static_cast<int>(y / s));
    };
}

void TForm87::RefreshShirt(int shirt) {
    const LineupShirt& at = lineup_->shirt(shirt);
    auto& image = ControlNamed<Image>(*this, "camisa" + std::to_string(shirt));
    auto& caption = ControlNamed<TMarkupLabel>(*this, "labescal" + std::to_string(shirt));
    // An empty shirt looks plain; otherwise shirt 1 wears the goalkeeper's picture, the other
    // starters the kit, and substitutes the bench shirt.
    const Picture& worn = at.empty()                ? plain_
                          : shirt == 1              ? keeper_
                          : shirt <= kStarterShirts ? kit_
                                                    : bench_;
    image.SetPicture(worn);
    // The caption measures names in its own font, as it shows them.
    const Font font = caption.font();
    // Names are measured at size 8 on a throwaway one-pixel canvas, using the caption's face and
    // style.
    auto width = [&font](std::string_view text) {
        Canvas canvas(1, 1);
        canvas.font = font;
        canvas.font.size = 8;
        return canvas.TextWidth(text);
    };
    const ShirtCaption text = BuildShirtCaption(Game(), shirt, at.position, at.player, width);
    // An empty shirt says so rather than standing bare.
    caption.SetHTMLText(at.empty() ? std::string("--") : text.markup);
    caption.hint = text.hint;
    // Where the shirt stands on the pitch picture, scaled with the window; the captions then go
    // where they are clear of each other and of the other shirts.
    const double s = Scale();
    const ShirtSpot spot = SpotOf(*lineup_, shirt);
    auto px = [s](int v) { return static_cast<int>(std::lround(v * s)); };
    // Only the position changes; the sizes set in CreateShirts stay.
    image.SetBounds(px(spot.x), px(spot.y), image.Width(), image.Height());
    // The caption is 90 pixels wide against a 55-pixel shirt, so placing it 18 to the left centres
    // it under the shirt, (90 - 55) / 2 being about 18.
    caption.SetBounds(px(spot.x - 18), px(spot.y + spot.caption_below), caption.Width(),
                      caption.Height());
}

// Caption size in points follows the window scale: 8 points at the design size, 10 at Scale()
// 1.25.
int TForm87::CaptionPoints() {
    return static_cast<int>(std::lround(8 * Scale()));
}

// Splits the shirt names into pitch and bench groups. Each entry gets its top y, as placed by
// RefreshShirt, and the scaled point size. PlaceShirtNames then keeps each group inside its drawn
// field rectangle at the panel's current width.
void TForm87::PlaceCaptions() {
    const double s = Scale();
    const std::vector<ShirtAndName> shirts = NumberedShirtNames(*this, kShirtCount);
    std::vector<ShirtName> pitch, bench;
    for (int shirt = 1; shirt <= kShirtCount; ++shirt) {
        const ShirtSpot spot = SpotOf(*lineup_, shirt);
        const ShirtAndName& at = shirts[static_cast<std::size_t>(shirt - 1)];
        (shirt <= kStarterShirts ? pitch : bench)
            .push_back({at.shirt, at.name,
                        static_cast<int>(std::lround((spot.y + spot.caption_below) * s)),
                        CaptionPoints()});
    }
    const int panel = ControlNamed<Control>(*this, "Panel1").Width();
    PlaceShirtNames(pitch, LineupPitchField(panel, kPitchWidth));
    PlaceShirtNames(bench, LineupBenchField(panel, kPitchWidth));
}

// The same pitch and bench grouping as PlaceCaptions, but with each field rectangle moved into
// screen coordinates by the panel's origin.
std::vector<PitchNamesShown> TForm87::PitchNames() {
    const Control& panel = ControlNamed<Control>(*this, "Panel1");
    const Point origin = panel.ClientToScreen({0, 0});
    PitchNamesShown pitch, bench;
    pitch.field = LineupPitchField(panel.Width(), kPitchWidth).offset(origin.x, origin.y);
    bench.field = LineupBenchField(panel.Width(), kPitchWidth).offset(origin.x, origin.y);
    const std::vector<ShirtAndName> shirts = NumberedShirtNames(*this, kShirtCount);
    for (int shirt = 1; shirt <= kShirtCount; ++shirt) {
        const ShirtAndName& at = shirts[static_cast<std::size_t>(shirt - 1)];
        (shirt <= kStarterShirts ? pitch : bench).shown.push_back({at.shirt, at.name});
    }
    return {pitch, bench};
}

// Shirts are placed first, because PlaceCaptions starts from the caption positions RefreshShirt
// sets; the grid icons follow so they agree with the new shirts.
void TForm87::RefreshLineup() {
    for (int shirt = 1; shirt <= kShirtCount; ++shirt) RefreshShirt(shirt);
    PlaceCaptions();
    RefreshRows();
}

void TForm87::GridDropOnShirt(int shirt) {
    // SelectedPlayer may be -1; nothing is redrawn unless DropPlayer reports a change.
    if (lineup_->DropPlayer(SelectedPlayer(), shirt)) RefreshLineup();
}

void TForm87::ShirtDropOnShirt(int from, int to) {
    if (from == to) return;
    lineup_->SwapShirts(from, to);
    RefreshLineup();
}

// Position 0 means the point is on no position. A move changes only this shirt's place, so the
// grid rows are left as they are.
void TForm87::ShirtDropOnPitch(int shirt, int x, int y) {
    const int position = PitchPositionAt(x, y);
    if (position == 0 || !lineup_->MoveShirt(shirt, position)) return;
    RefreshShirt(shirt);
    PlaceCaptions();
}

void TForm87::FillCombos() {
    const GameData& data = Game();
    const t_team& team = data.teams[lineup_->team()];
    auto combo = [this](const char* name) -> TUiComboBox& {
        return ControlNamed<TUiComboBox>(*this, name);
    };
    std::vector<std::string> formations;
    // Formations are numbered from 1, so combo item i is formation i + 1, as CombtatClick assumes.
    for (int f = 1; f <= kFormationCount; ++f) formations.emplace_back(FormationName(f));
    combo("combtat").SetItems(formations);
    combo("combtat").on_change = [this] { CombtatClick(); };
    struct Tactic {
        const char* name;
        std::vector<std::string> items;
        int value;
        // field points at the team member each combo edits, so one handler serves all three
        // combos.
        std::int32_t t_team::*field;
    };
    const Tactic tactics[] = {
        {"comboej",
         {"Jogo equilibrado", "Ataque total", "Contra-ataque (retranca)"},
         team.playing_style,
         &t_team::playing_style},
        {"combomarc", {"Leve", "Pesada", "Muito pesada"}, team.marking, &t_team::marking},
        {"combo_cataq", {"Pelo meio", "Pelas laterais"}, team.attack_route, &t_team::attack_route},
    };
    for (const Tactic& t : tactics) {
        TUiComboBox& box = combo(t.name);
        box.SetItems(t.items);
        // A stored value outside the list leaves the combo unselected rather than failing.
        if (t.value >= 0 && t.value < box.Count()) box.SetItemIndex(t.value);
        box.on_change = [this, &box, field = t.field] {
            // A copy of the team gets the one changed field, and all three values go to
            // TakeTactics, so the other two settings are passed on unchanged. Choosing "Pesada"
            // sends marking 1 with the current style and route.
            t_team chosen = Game().teams[lineup_->team()];
            chosen.*field = box.ItemIndex();
            TakeTactics(Game(), lineup_->team(), chosen.playing_style, chosen.marking,
                        chosen.attack_route);
        };
    }
    // names and combo_players_ are filled together in row order, so a combo index maps straight to
    // a player index.
    std::vector<std::string> names;
    combo_players_.clear();
    for (const LineupRow& r : lineup_->rows()) {
        names.push_back(ComboText(data.players[r.player]));
        combo_players_.push_back(r.player);
    }
    auto choose = [&](TUiComboBox& box, int player) {
        // A player index of 0 or below, or past the end of the players, leaves the combo
        // unselected. Otherwise the first item with the same name and position letter is chosen.
        if (player <= 0 || player >= static_cast<int>(data.players.size())) return;
        const auto it = std::find(names.begin(), names.end(), ComboText(data.players[player]));
        if (it != names.end()) box.SetItemIndex(static_cast<int>(it - names.begin()));
    };
    for (const char* name : {"combo1", "combo2"}) {
        TUiComboBox& box = combo(name);
        box.SetItems(names);
        // captain is true only for combo1; TakeCaptain receives its negation as its last argument.
        box.on_change = [this, &box, captain = std::string_view(name) == "combo1"] {
            const int i = box.ItemIndex();
            if (i < 0 || i >= static_cast<int>(combo_players_.size())) return;
            TakeCaptain(Game(), lineup_->team(), combo_players_[i], !captain);
        };
    }
    choose(combo("combo1"), team.captain);
    choose(combo("combo2"), team.set_piece_taker);
}

void TForm87::ShowOpponentAndKits(int opponent) {
    const GameData& data = Game();
    // An opponent index outside the teams leaves the opponent's name and kit blank.
    if (opponent >= 0 && opponent < static_cast<int>(data.teams.size())) {
        ControlNamed<TMarkupLabel>(*this, "Label3")
            .SetHTMLText("<SHAD>" + data.teams[opponent].name.str() + "</SHAD>");
        ControlNamed<Image>(*this, "Image13").SetPicture(KitPicture(BuildShirtPath(opponent)));
    }
    const int club = lineup_->team();
    ControlNamed<Image>(*this, "Image2").SetPicture(kit_);
    const std::string second = BuildShirt2Path(club), third = BuildShirt3Path(club);
    const Picture kits[2] = {KitPicture(second), KitPicture(third)};
    const char* images[2] = {"Image4", "Image5"};
    const char* radios[2] = {"rd2", "rd3"};
    // The second and third kits, with their radio buttons, are shown only when their pictures
    // load.
    for (int i = 0; i < 2; ++i) {
        ControlNamed<Image>(*this, images[i]).SetPicture(kits[i]);
        ControlNamed<Control>(*this, images[i]).SetVisible(!kits[i].empty());
        ControlNamed<Control>(*this, radios[i]).SetVisible(!kits[i].empty());
    }
    auto& rd1 = ControlNamed<TMarkupRadioButton>(*this, "rd1");
    rd1.SetChecked(true);
    const char* all[3] = {"rd1", "rd2", "rd3"};
    for (int k = 1; k <= 3; ++k)
        ControlNamed<TMarkupRadioButton>(*this, all[k - 1]).on_click = [this, k] { ChooseKit(k); };
    // rd1 is checked by default. The club's stored kit 2 or 3 replaces that only when its picture
    // exists.
    const int kit = data.teams[club].kit;
    if (kit == 2 && !kits[0].empty())
        ControlNamed<TMarkupRadioButton>(*this, "rd2").SetChecked(true);
    if (kit == 3 && !kits[1].empty())
        ControlNamed<TMarkupRadioButton>(*this, "rd3").SetChecked(true);
}

// Kit k reads the club's first, second or third shirt path. A missing picture, or a refusal from
// TakeKit, leaves the current kit unchanged.
void TForm87::ChooseKit(int kit) {
    const int club = lineup_->team();
    const std::string path = kit == 1   ? BuildShirtPath(club)
                             : kit == 2 ? BuildShirt2Path(club)
                                        : BuildShirt3Path(club);
    Picture picture = KitPicture(path);
    if (picture.empty() || !TakeKit(Game(), club, kit)) return;
    kit_ = std::move(picture);
    // Only outfield starters wear the kit, so only shirts 2..kStarterShirts are redrawn before the
    // captions are placed again.
    for (int shirt = 2; shirt <= kStarterShirts; ++shirt) RefreshShirt(shirt);
    PlaceCaptions();
}

void TForm87::CombtatClick() {
    const int item = ControlNamed<TUiComboBox>(*this, "combtat").ItemIndex();
    // With nothing chosen the line-up is left unchanged; otherwise item i selects formation i + 1.
    if (item < 0) return;
    lineup_->AutoSelect(item + 1);
    RefreshLineup();
}

void TForm87::BtIrprojogoClick() {
    // Both exit buttons call KeepIfAsked first, so the line-up is stored even if the window stays
    // open below.
    lineup_->KeepIfAsked();
    // A squad with fewer than eleven who can play still plays with all it has.
    if (!lineup_->ReadyToPlay()) {
        auto& dialog = *static_cast<TUiSmoothMessageDialog*>(FindComponent("info1"));
        dialog.HTMLText().SetText(kElevenMessage);
        dialog.ShowDialog();
        return;
    }
    // Only a ready line-up is committed and marks the window as played; ShowLineupWindow returns
    // that flag.
    lineup_->Commit();
    played_ = true;
    Close();
}

// Leaves without committing, so played_ stays false.
void TForm87::BtVoltarClick() {
    lineup_->KeepIfAsked();
    Close();
}

void TForm87::UiGlowButton1Click() {
    // The line-up is redrawn only when the saved-tactics window reports a change.
    if (ShowSavedTacticsWindow(*lineup_)) RefreshLineup();
}

bool ShowLineupWindow(bool national, int opponent) {
    TForm87& form = Screen::Get().Create<TForm87>(national, opponent);
    form.ShowModal();
    // played() is read before Release, which is the last use of the form.
    const bool played = form.played();
    form.Release();
    return played;
}

}  // namespace kv
