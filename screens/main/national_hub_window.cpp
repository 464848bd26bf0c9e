/*
 * Runs a national-team tournament day. A full-screen window shows the current human coach's squad,
 * the tournament, the host and the next match, and each coach in turn sets his line-up before the
 * match day starts. ShowNationalHub creates the window and StartTurns looks for the first turn
 * with an opponent; with none, the window is freed and the match day comes at once. Each Escalar
 * Time click runs the line-up, through NationalHubLineup when it is set or with the computer's
 * line-up otherwise, and NextHumanTurnOrPlay moves slot_ on to the next turn or, after the last,
 * prepares the computer line-ups, frees the window and goes to the match day. g_hub holds the live
 * window for NationalHub.
 */
#include "screens/main/national_hub_window.h"

#include <algorithm>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "core/game_data.h"
#include "core/picture_paths.h"
#include "core/screen_size.h"
#include "core/text_tables.h"
#include "game/national_board.h"
#include "game/national_team_turn.h"
#include "match/computer_lineups.h"
#include "match/human_lineup.h"
#include "platform/gfx/canvas.h"
#include "platform/gfx/colour_contrast.h"
#include "platform/window/busy_cursor.h"
#include "platform/window/image.h"
#include "platform/window/image_list.h"
#include "platform/window/keys.h"
#include "platform/window/label.h"
#include "platform/window/panel.h"
#include "platform/window/popup_menu.h"
#include "platform/window/screen.h"
#include "platform/window/short_cut.h"
#include "screens/main/main_window.h"
#include "screens/main/main_window_pictures.h"
#include "screens/main/main_window_texts.h"
#include "screens/main/national_board_window.h"
#include "screens/main/squad_grid_columns.h"
#include "screens/match/fitted_text.h"
#include "screens/start/game_pictures.h"
#include "screens/start/window_background.h"
#include "screens/start/window_layout.h"
#include "ui/controls/control_classes.h"
#include "ui/controls/glow_button.h"
#include "ui/controls/progress_bar_classes.h"
#include "ui/controls/smooth_label.h"
#include "ui/grid/column_classes.h"
#include "ui/grid/grid_control_classes.h"
#include "ui/grid/progress_column.h"
#include "ui/grid/report_grid.h"

namespace kv {
namespace {

constexpr TColor kOddRowColour = static_cast<TColor>(0x00ECFFFF);

// Set by the constructor and cleared on destroy only when it still points at the window being
// destroyed, so an older hub going away cannot clear a newer one.
TForm75* g_hub = nullptr;

// The control classes that kForm75Layout names are registered through register_classes before the
// layout is built.
void RegisterHubClasses() {
    RegisterSmoothControlClasses();
    RegisterProgressBarClasses();
    RegisterGridControlClasses();
}

const std::initializer_list<LayoutProperty> kText = {{"AutoSize", "False"},
                                                     {"Transparent", "True"}};
const std::initializer_list<LayoutProperty> kLink = {
    {"AutoSize", "False"}, {"Transparent", "True"}, {"Cursor", "crHandPoint"}};
const std::initializer_list<LayoutProperty> kPicture = {
    {"Stretch", "True"}, {"Proportional", "True"}, {"Center", "True"}};
constexpr LayoutFont kPanelFont = {"Arial", 9, fsBold, clWhite};
constexpr LayoutFont kLinkFont = {"Arial", 10, fsBold | fsUnderline, clWhite};

// Image1 and Image9 share their bounds and only one of them is shown. nometime_shad sits two
// pixels right and down from nometime, and FillHeader passes it to ShowGradientText as the name's
// shadow.
const LayoutControl kControls[] = {
    {.name = "Image1", .class_name = "TImage", .bounds = {14, 6, 56, 56}, .properties = kPicture},
    {.name = "Image9",
     .class_name = "TImage",
     .bounds = {14, 6, 56, 56},
     .properties = {{"Stretch", "True"}, {"Center", "True"}, {"Visible", "False"}}},
    {.name = "Label6",
     .class_name = "TLabel",
     .bounds = {80, 8, 300, 28},
     .caption = "Copa do Mundo",
     .font = {"Arial", 16, fsBold, clYellow},
     .properties = kText},
    {.name = "Image2", .class_name = "TImage", .bounds = {80, 40, 24, 18}, .properties = kPicture},
    {.name = "Label5",
     .class_name = "TLabel",
     .bounds = {110, 41, 260, 18},
     .font = {"Arial", 10, fsBold, clWhite},
     .properties = kText},
    {.name = "thumb1", .class_name = "TImage", .bounds = {548, 18, 24, 24}, .properties = kPicture},
    {.name = "Label4",
     .class_name = "TLabel",
     .bounds = {576, 22, 100, 18},
     .caption = "Tabela jogos",
     .font = kLinkFont,
     .properties = kLink},
    {.name = "thumb2", .class_name = "TImage", .bounds = {690, 18, 24, 24}, .properties = kPicture},
    {.name = "Label13",
     .class_name = "TLabel",
     .bounds = {718, 22, 70, 18},
     .caption = "Opções",
     .font = kLinkFont,
     .properties = kLink},
    {.name = "Panel1",
     .class_name = "TPanel",
     .bounds = {8, 68, 784, 524},
     .color = static_cast<TColor>(0x00205020),
     .properties = {{"BevelOuter", "bvNone"}}},
    {.name = "escudo",
     .class_name = "TImage",
     .parent = "Panel1",
     .bounds = {10, 8, 64, 64},
     .properties = kPicture},
    {.name = "nometime_shad",
     .class_name = "TUiSmoothLabel",
     .parent = "Panel1",
     .bounds = {88, 12, 320, 32},
     .font = {"Tahoma", 18, fsBold, clBlack},
     .properties = {{"Caption.Location", "plCenterLeft"}}},
    {.name = "nometime",
     .class_name = "TUiSmoothLabel",
     .parent = "Panel1",
     .bounds = {86, 10, 320, 32},
     .font = {"Tahoma", 18, fsBold, clWhite},
     .properties = {{"Caption.Location", "plCenterLeft"}}},
    {.name = "Label12",
     .class_name = "TLabel",
     .parent = "Panel1",
     .bounds = {88, 50, 60, 16},
     .caption = "Técnico:",
     .font = kPanelFont,
     .properties = kText},
    {.name = "Label3",
     .class_name = "TLabel",
     .parent = "Panel1",
     .bounds = {150, 50, 260, 16},
     .font = kPanelFont,
     .properties = kText},
    {.name = "Label1",
     .class_name = "TLabel",
     .parent = "Panel1",
     .bounds = {430, 10, 120, 16},
     .caption = "Próximo jogo:",
     .font = kPanelFont,
     .properties = kText},
    {.name = "Label21",
     .class_name = "TLabel",
     .parent = "Panel1",
     .bounds = {430, 28, 340, 22},
     .font = {"Arial", 13, fsBold, clWhite},
     .properties = kText},
    {.name = "Label22",
     .class_name = "TLabel",
     .parent = "Panel1",
     .bounds = {430, 52, 340, 16},
     .font = kPanelFont,
     .properties = kText},
    {.name = "gridview1",
     .class_name = "TReportGrid",
     .parent = "Panel1",
     .bounds = {10, 80, 764, 396},
     .properties = {{"Options", "goHeader, goSelectFullRow"},
                    {"RowSize", "20"},
                    {"TabOrder", "0"}}},
    {.name = "btjogar",
     .class_name = "TUiGlowButton",
     .parent = "Panel1",
     .bounds = {604, 484, 170, 32},
     .caption = "Escalar Time",
     .font = {"Arial", 10, fsBold, clWindowText},
     .properties = {{"TabOrder", "1"}}},
};

constexpr SquadColumn kColumns[] = {
    {"id", "", 20, ColumnClass::kNumber, false},
    {"status", "", 20, ColumnClass::kNumber, false},
    {"posicaojog", "P", 30, ColumnClass::kText, true},
    {"condicao", "", 22, ColumnClass::kImage, true},
    {"nome", "Nome", 240, ColumnClass::kText, true},
    {"funcaojog", "Função", 50, ColumnClass::kText, false},
    {"forca", "F", 40, ColumnClass::kNumber, true},
    {"energia", "Energia", 200, ColumnClass::kProgress, true},
    {"gols", "G", 20, ColumnClass::kNumber, false},
    {"habilidades", "Car.", 150, ColumnClass::kText, true},
    {"idade", "I", 40, ColumnClass::kNumber, true},
    {"moral", "M", 30, ColumnClass::kNumber, false},
};

// Built on the first call and then shared by the grid's image column; the condicao cells hold an
// index into it.
ImageList& AvailabilityImages() {
    static ImageList list = [] {
        ImageList made(20, 16);
        FillAvailabilityPictures(made);
        return made;
    }();
    return list;
}

// The tournament's emblem: a disc in the cup's metal with a ball in its middle.
Picture TournamentEmblem(int kind) {
    // Three rings on a 56-pixel square: the metal disc from 1 to 55, a white disc from 16 to 40
    // and a black one from 24 to 32. Any kind other than the World Cup and the Copa América takes
    // the third metal.
    constexpr int kSide = 56;
    Picture emblem(kSide, kSide);
    Canvas canvas(emblem);
    const TColor metal = kind == ckWorldCup             ? static_cast<TColor>(0x0037AFD4)
                         : kind == ckAmericasNationsCup ? static_cast<TColor>(0x00C0C0C0)
                                                        : static_cast<TColor>(0x00A05020);
    canvas.pen.color = clBlack;
    canvas.brush.color = metal;
    canvas.Ellipse({1, 1, kSide - 1, kSide - 1});
    canvas.brush.color = clWhite;
    canvas.Ellipse({16, 16, kSide - 16, kSide - 16});
    canvas.brush.color = clBlack;
    canvas.Ellipse({24, 24, kSide - 24, kSide - 24});
    return emblem;
}

// Copies the font and changes only its colour, so its size and style stay as they are.
void SetFontColour(Control& control, TColor colour) {
    Font font = control.font();
    font.color = colour;
    control.SetFont(font);
}

}  // namespace

// Empty unless it has been set from outside. When it is set, BtjogarClick calls it with the
// opponent, and a true result moves on to the next turn.
std::function<bool(int opponent)>& NationalHubLineup() {
    static std::function<bool(int)> open;
    return open;
}

const WindowLayout kForm75Layout = {
    .name = "Form75",
    .class_name = "TForm75",
    .client_width = 800,
    .client_height = 600,
    .font = {"Arial", 8, fsBold, clWindowText},
    .color = static_cast<TColor>(0x00203A0E),
    .properties = {{"BorderStyle", "bsNone"}},
    .controls = kControls,
    // It fills the screen and scales itself by the main window's rule, once.
    .scales = false,
    .register_classes = RegisterHubClasses,
};

std::vector<std::string> TForm75::ShownKinds() const {
    return {"Copa do Mundo", "Copa América", "Eurocopa"};
}

// Any kind other than the two nations cups shows as the World Cup.
std::string TForm75::ShownKind() const {
    const int kind = Game().game_state.match_kind;
    return kind == ckAmericasNationsCup   ? "Copa América"
           : kind == ckEuropeanNationsCup ? "Eurocopa"
                                          : "Copa do Mundo";
}

TForm75::TForm75() : Form("Form75") {
    BuildWindowLayout(*this, kForm75Layout);
    TileGameBackground(*this);
    // The form's key handler (KeyPressed) gets the keys before the focused control.
    key_preview = true;
    g_hub = this;
    on_destroy = [this] {
        if (g_hub == this) g_hub = nullptr;
    };
    const int kind = Game().game_state.match_kind;
    // The nations cups show their emblem in Image9 and hide Image1; the World Cup keeps Image1.
    if (kind == ckAmericasNationsCup || kind == ckEuropeanNationsCup) {
        ControlNamed<Control>(*this, "Image1").Hide();
        auto& emblem = ControlNamed<Image>(*this, "Image9");
        emblem.SetLeft(14);
        emblem.Show();
        emblem.SetPicture(TournamentEmblem(kind));
    } else {
        ControlNamed<Image>(*this, "Image1").SetPicture(TournamentEmblem(kind));
    }
    ControlNamed<Image>(*this, "thumb1").SetPicture(MainWindowIcon("historico"));
    ControlNamed<Image>(*this, "thumb2").SetPicture(MainWindowIcon("cores"));

    auto& grid = ControlNamed<TReportGrid>(*this, "gridview1");
    for (const SquadColumn& c : kColumns) AddSquadColumn(grid, c, &AvailabilityImages());
    // Clicks on the list change nothing; its rows alternate a pale yellow and white.
    grid.on_cell_coloring = [](int, int row, TColor& colour, TColor&, TCellState state) {
        // A selected row keeps the colour the grid gives it; rows 1, 3, 5 and so on are pale, the
        // others white.
        if (!state.Has(csSelected)) colour = row % 2 == 1 ? kOddRowColour : clWhite;
    };

    PopupMenu& options = AddComponent<PopupMenu>("PopupMenu2");
    // The busy cursor is shown only while an opener that has been set runs; without one the item
    // does nothing.
    auto open = [](const char* window) {
        if (auto& opener = MainWindowOpener(window)) {
            const BusyCursor busy;
            opener();
        }
    };
    options.Add("Salvar", "Salvar jogo", [open] { open("SaveGame"); }).short_cut =
        MakeShortCut(VK_F2);
    options.Add("opcoes", "Opções", [open] { open("TForm32"); }).short_cut = MakeShortCut(VK_F3);
    options.Add("Sairdojogo1", "Sair do jogo", [] { Screen::Get().Terminate(); });
    auto popup = [this, &options] {
        Control& thumb = ControlNamed<Control>(*this, "thumb2");
        // The menu drops from the bottom-left corner of thumb2, turned into screen coordinates.
        const Point at = thumb.ClientToScreen({0, thumb.Height()});
        options.Popup(at.x, at.y);
    };
    ControlNamed<Control>(*this, "Label13").on_click = popup;
    ControlNamed<Control>(*this, "thumb2").on_click = popup;
    ControlNamed<Control>(*this, "Label4").on_click = [this] { OpenBoard(); };
    ControlNamed<Control>(*this, "thumb1").on_click = [this] { OpenBoard(); };
    // The pictures beside the two links open what their links open.
    for (const char* name : {"thumb1", "thumb2"})
        ControlNamed<Control>(*this, name).cursor = crHandPoint;
    ControlNamed<Control>(*this, "btjogar").on_click = [this] { BtjogarClick(); };
    on_key_down = [this](int& key, ShiftState shift) { KeyPressed(key, shift); };

    // Scaled to the screen from its 800-pixel design, as the main window is.
    Screen& screen = Screen::Get();
    const ScreenSize size{screen.Width(), screen.Height()};
    const WindowScale scale = WindowScaleFor(size);
    if (scale.scaled) ScaleBy(scale.numerator, scale.denominator);
    SetBounds(0, 0, screen.Width(), screen.Height());
    // The spare width is the client width less the scaled design width, e.g. a design of 800
    // scaled by 5/4 is 1000 wide, and a 1280-pixel screen leaves 280 spare; that width is then
    // spread out.
    SpreadOverWideScreen(ClientWidth() - MulDiv(design_width, scale.numerator, scale.denominator));
    // Above 800x600 the name, energy and characteristics columns take the narrower widths of
    // the larger screens; then they alone widen until the list is filled. Positions and numbers
    // keep their scaled widths, so that each value stays under its heading.
    if (ScreenSizeClass(size) > 1) {
        for (const auto& [name, width] :
             {std::pair{"nome", 100}, std::pair{"energia", 80}, std::pair{"habilidades", 55},
              std::pair{"gols", 30}, std::pair{"funcaojog", 70}})
            grid.Columns().ColumnByName(name)->SetWidth(width);
    }
    // The predicate tells apart the name, energy and characteristics columns from all the others.
    FitSquadColumns(grid, kColumns, [](std::string_view name) {
        return name != "nome" && name != "energia" && name != "habilidades";
    });
    // The grid's rows keep the designed font at every scale.
    Font grid_font = grid.font();
    grid_font.size = kForm75Layout.font.size;
    grid.SetFont(grid_font);
    FitListsToWholeRows(*this);
    DoCreate();
}

// Widens the panel and the grid by `spare` and moves right by the same amount each control whose
// left edge is at or past the middle of the form or of the panel. At design size the panel middle
// is 8 + 392 = 400, so thumb1 (548) moves and Image2 (80) stays; inside the panel Label1 (430) and
// btjogar (604) move. The grid is only widened. Nothing changes for a spare of 0 or less.
void TForm75::SpreadOverWideScreen(int spare) {
    if (spare <= 0) return;
    // The panel and its list take the extra width; what stands on the right half (the links,
    // the next match and the button) moves over to the screen's edge.
    auto& panel = ControlNamed<Control>(*this, "Panel1");
    auto& grid = ControlNamed<Control>(*this, "gridview1");
    const int middle = panel.Left() + panel.Width() / 2;
    const int panel_middle = panel.Width() / 2;
    for (const auto& child : Children())
        if (child.get() != &panel && child->Left() >= middle) child->SetLeft(child->Left() + spare);
    for (const auto& child : panel.Children())
        if (child.get() != &grid && child->Left() >= panel_middle)
            child->SetLeft(child->Left() + spare);
    panel.SetBounds(panel.Left(), panel.Top(), panel.Width() + spare, panel.Height());
    grid.SetBounds(grid.Left(), grid.Top(), grid.Width() + spare, grid.Height());
}

// Walks the turn slots from `slot` until RefreshNationalTeamTurn reports an opponent of 0 or more,
// returning that slot with opponent_ already set. It returns 0, meaning no turn, once
// NextNationalTeamTurn gives 0 or less; `slot` itself starting at 0 or below returns 0 at once.
int TForm75::TakeTurnFrom(int slot) {
    GameData& data = Game();
    for (; slot > 0; slot = NextNationalTeamTurn(data, slot)) {
        opponent_ = RefreshNationalTeamTurn(data);
        if (opponent_ >= 0) return slot;
    }
    return 0;
}

// The window is filled only when a turn with an opponent was found; on false the caller frees it
// unfilled.
bool TForm75::StartTurns() {
    slot_ = TakeTurnFrom(OpenNationalTeamTurn(Game()));
    if (slot_ == 0) return false;
    Refresh();
    return true;
}

// Does nothing when the national team index is outside the table, leaving the window as it was.
void TForm75::Refresh() {
    GameData& data = Game();
    const int team = data.game_state.national_team;
    if (!InTable(data.teams, team)) return;
    // The coach whose turn it is: saved tactics and the line-up are his.
    opponent_ = RefreshNationalTeamTurn(data);
    FillSquadGrid(team);
    FillHeader(team);
}

// Rebuilds the list inside BeginUpdate and EndUpdate, with one row per player in SquadInListOrder.
// The position is clamped to 0..4, so an out-of-range position shows the first or the last letter.
void TForm75::FillSquadGrid(int team) {
    GameData& data = Game();
    const int kind = data.game_state.match_kind;
    auto& grid = ControlNamed<TReportGrid>(*this, "gridview1");
    grid.BeginUpdate();
    grid.ClearRows();
    for (const int player : SquadInListOrder(data, team)) {
        const t_player& p = data.players[player];
        const int row = grid.AddRow();
        auto set = [&grid, row](const char* column, const std::string& text) {
            grid.SetCellTextByVariant(column, row, text);
        };
        set("id", std::to_string(player));
        set("posicaojog",
            std::string(position_letters[static_cast<std::size_t>(std::clamp(p.position, 0, 4))]));
        set("nome", p.name.str());
        set("forca", std::to_string(p.strength));
        set("energia", std::to_string(p.energy));
        const auto [abilities, hint] = CharacteristicsCell(data, player);
        set("habilidades", abilities);
        grid.GetCellByVariant("habilidades", row).SetHint(hint);
        set("idade", std::to_string(p.age));
        set("condicao", std::to_string(AvailabilityPicture(data, player, kind).first));
    }
    grid.EndUpdate();
    // The first row is selected only when the list has rows.
    if (grid.GetRowCount() > 0) grid.SelectCell(1, 0);
}

void TForm75::FillHeader(int team) {
    const GameData& data = Game();
    const t_game_state& gs = data.game_state;
    const t_team& t = data.teams[team];
    const int host = TournamentHost(data);
    auto& flag = ControlNamed<Image>(*this, "Image2");
    // The host's flag is set only when its index has a picture; the host name is empty when the
    // index is outside the country table.
    if (host >= 0 && host < static_cast<int>(flag_pictures().size()))
        flag.SetPicture(flag_pictures()[host]);
    const std::string host_name =
        host >= 0 && host < kCountryCount ? std::string(country_names[host]) : std::string();
    ControlNamed<Label>(*this, "Label5")
        .SetCaption(host_name + " " + std::to_string(2013 + gs.season));
    // Label6 keeps its layout caption for the World Cup and is changed only for the two nations
    // cups.
    if (gs.match_kind == ckAmericasNationsCup)
        ControlNamed<Label>(*this, "Label6").SetCaption("Copa América");
    if (gs.match_kind == ckEuropeanNationsCup)
        ControlNamed<Label>(*this, "Label6").SetCaption("Eurocopa");
    ControlNamed<Label>(*this, "Label21")
        .SetCaption(InTable(data.teams, opponent_) ? data.teams[opponent_].name.str() : "");
    ControlNamed<Label>(*this, "Label22").SetCaption(NationalMatchLine(data, team));
    ShowFitting(ControlNamed<Label>(*this, "Label3"),
                InTable(data.coaches, t.coach) ? data.coaches[t.coach].name.str() : "", 0);
    auto& symbol = ControlNamed<Image>(*this, "escudo");
    const std::string path = BuildNationalSymbolPath(team);
    // An empty path or a failed load leaves the crest empty.
    if (path.empty() || !symbol.LoadFromFile(path)) symbol.SetPicture(Picture());
    const auto back = static_cast<TColor>(t.back_colour);
    const auto text = static_cast<TColor>(t.text_colour);
    ControlNamed<Control>(*this, "Panel1").SetColor(back);
    ShowGradientText(ControlNamed<TUiSmoothLabel>(*this, "nometime"),
                     &ControlNamed<TUiSmoothLabel>(*this, "nometime_shad"), t.name.str(), back,
                     text, back);
    // The panel's texts in the team's text colour, black or white where it does not read on
    // the team's back colour.
    const TColor on_panel = ReadableTextColour(text, {back});
    // The team's colours also colour the panel and the name; the five panel labels take a colour
    // that ReadableTextColour picks against the back colour.
    for (const char* name : {"Label12", "Label3", "Label1", "Label21", "Label22"})
        SetFontColour(ControlNamed<Control>(*this, name), on_panel);
}

void TForm75::BtjogarClick() {
    GameData& data = Game();
    // A negative team means no line-up can be set now, so the turn stays as it is.
    const int team = StartNationalTeamLineup(data);
    if (team < 0) return;
    if (auto& lineup = NationalHubLineup()) {
        // When the hook returns false the same coach keeps the turn.
        if (lineup(opponent_)) NextHumanTurnOrPlay();
        return;
    }
    // Without the hook, the computer's line-up is committed for the coach's team.
    CommitComputerLineup(data, team, true);
    NextHumanTurnOrPlay();
}

void TForm75::NextHumanTurnOrPlay() {
    slot_ = TakeTurnFrom(NextNationalTeamTurn(Game(), slot_));
    if (slot_ > 0) {
        Refresh();
        return;
    }
    // Every turn taken: the window goes (freed once its handler is over) and the match day
    // comes.
    {
        const BusyCursor busy;
        // The busy cursor covers only the preparation of the computer line-ups.
        PrepareComputerLineups();
    }
    Release();
    // The window is already released, and the match day screen is asked for only when a handler
    // for it has been set.
    if (auto& next = MainWindowNextScreen()) next(NextScreen::kMatchDay);
}

// Opens the tournament board modally; the hub is waiting until it closes.
void TForm75::OpenBoard() {
    ShowNationalBoard();
}

void TForm75::KeyPressed(int& key, ShiftState shift) {
    if (key == VK_F4 && shift == ssAlt) {
        key = 0;  // the window does not close on Alt+F4
        return;
    }
    // F2 and F3 do what the menu's shortcuts do, but without the busy cursor. The key is cleared
    // even when no opener has been set, so the key goes no further.
    const char* window = key == VK_F2 ? "SaveGame" : key == VK_F3 ? "TForm32" : nullptr;
    if (!window) return;
    key = 0;
    if (auto& opener = MainWindowOpener(window)) opener();
}

// Returns the shown hub, or nullptr when no turn had an opponent; in that case the window is freed
// and the computer line-ups and match day follow at once, with no automatic save.
TForm75* ShowNationalHub() {
    GameData& data = Game();
    TForm75& form = Screen::Get().Create<TForm75>();
    // The automatic save counts the hub's openings with the main window's, except on the day a
    // game is built or loaded (the turn's opening marks the next turn an ordinary one).
    const bool built_or_loaded = data.opening_main_window != 0;
    if (!form.StartTurns()) {
        form.Release();
        PrepareComputerLineups();
        if (auto& next = MainWindowNextScreen()) next(NextScreen::kMatchDay);
        return nullptr;
    }
    if (!built_or_loaded && AutosaveDue(data))
        if (auto& save = MainWindowOpener("SaveGame")) save();
    form.Show();
    return &form;
}

// The hub that is open, or nullptr once it is destroyed or before any has been made.
TForm75* NationalHub() {
    return g_hub;
}

}  // namespace kv
