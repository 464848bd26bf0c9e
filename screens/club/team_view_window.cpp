/*
 * Shows any club's squad and details, and lets the user's club buy, bid for or borrow the selected
 * player. The constructor builds the layout, the club tree in ReportGrid1 through BuildTeamTree,
 * the squad columns from kSquadColumns and the link labels, then ShowTeam fills the window for one
 * club. Selecting a tree row calls ShowTeam with the club index kept in the hidden treeid column;
 * selecting a squad row calls SelectPlayerRow, which reads the hidden id column, sets the three
 * action buttons from TeamViewActionsFor and draws the player panel. That panel shows the stats
 * card or the career history as card_mode_ says, switched by Image13 and Image4. Completed actions
 * redraw this window through ShowTeam and the main window's squad through RefreshMainWindowSquad,
 * which closing the window also calls.
 */
#include "screens/club/team_view_window.h"

#include <algorithm>
#include <cstdio>
#include <functional>
#include <initializer_list>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "core/dates.h"
#include "core/field_readers.h"
#include "core/game_data.h"
#include "core/markup_escape.h"
#include "core/money.h"
#include "core/money_text.h"
#include "core/picture_paths.h"
#include "core/text_tables.h"
#include "platform/gfx/canvas.h"
#include "platform/window/busy_cursor.h"
#include "platform/window/image.h"
#include "platform/window/image_list.h"
#include "platform/window/popup_menu.h"
#include "platform/window/screen.h"
#include "screens/club/club_money_window_parts.h"
#include "screens/club/club_window_parts.h"
#include "screens/club/purchase_windows.h"
#include "screens/club/transfer_list_window.h"
#include "screens/main/main_window.h"
#include "screens/main/main_window_pictures.h"
#include "screens/main/main_window_texts.h"
#include "screens/match/fitted_text.h"
#include "screens/match/match_pictures.h"
#include "screens/start/game_pictures.h"
#include "screens/start/window_background.h"
#include "screens/start/window_keys.h"
#include "screens/start/window_layout.h"
#include "season/career_texts.h"
#include "season/loans.h"
#include "season/player_economy.h"
#include "season/purchase_negotiation.h"
#include "season/squad_bounds.h"
#include "season/transfers.h"
#include "ui/controls/control_classes.h"
#include "ui/controls/glow_button.h"
#include "ui/controls/smooth_progress_bar.h"
#include "ui/grid/column_classes.h"
#include "ui/grid/grid_control_classes.h"
#include "ui/grid/report_grid.h"
#include "ui/markup/markup_control_classes.h"
#include "ui/markup/markup_label.h"

namespace kv {
namespace {

// Reached through kForm14Layout's register_classes, so the class names used in kControls can be
// created when BuildWindowLayout builds the table.
void RegisterTeamViewClasses() {
    RegisterSmoothControlClasses();
    RegisterMarkupControlClasses();
    RegisterGridControlClasses();
}

constexpr LayoutFont kText = {"Arial", 8, fsBold, clWhite};
constexpr LayoutFont kPanelFont = {"Arial", 8, fsBold, kPanelTextColour};
const std::initializer_list<LayoutProperty> kMarkup = {{"Transparent", "True"}};

// Every control here is found later by name. Image13 and Image4 share one spot and SetCardMode
// shows one at a time; the space between joglist's bottom and Label27's top becomes message_gap_.
const LayoutControl kControls[] = {
    {.name = "ReportGrid1",
     .class_name = "TReportGrid",
     .bounds = {8, 8, 190, 584},
     .properties = {{"Options", "goSelectFullRow"}, {"RowSize", "18"}, {"TabOrder", "0"}}},
    {.name = "mainpanel", .class_name = "TUiSmoothPanel", .bounds = {206, 8, 586, 130}},
    {.name = "escudo",
     .class_name = "TImage",
     .parent = "mainpanel",
     .bounds = {10, 10, 88, 88},
     .properties = {{"Stretch", "True"}, {"Proportional", "True"}, {"Center", "True"}}},
    {.name = "Image7", .class_name = "TImage", .parent = "mainpanel", .bounds = {108, 12, 24, 16}},
    {.name = "Label4",
     .class_name = "TMarkupLabel",
     .parent = "mainpanel",
     .bounds = {140, 10, 300, 20},
     .font = {"Arial", 12, fsBold, kPanelHeadingColour},
     .properties = kPanelText},
    {.name = "Label3",
     .class_name = "TMarkupLabel",
     .parent = "mainpanel",
     .bounds = {108, 36, 300, 16},
     .font = kPanelFont,
     .properties = kPanelText},
    {.name = "Label5",
     .class_name = "TMarkupLabel",
     .parent = "mainpanel",
     .bounds = {108, 56, 300, 16},
     .font = kPanelFont,
     .properties = kPanelText},
    {.name = "Label1",
     .class_name = "TMarkupLabel",
     .parent = "mainpanel",
     .bounds = {108, 76, 300, 16},
     .font = kPanelFont,
     .properties = kPanelText},
    {.name = "Label9",
     .class_name = "TMarkupLabel",
     .parent = "mainpanel",
     .bounds = {420, 14, 150, 16},
     .caption = "<SHAD>Confiança diretoria:</SHAD>",
     .font = kPanelFont,
     .properties = kPanelText},
    {.name = "gp1",
     .class_name = "TUiSmoothProgressBar",
     .parent = "mainpanel",
     .bounds = {420, 32, 150, 16},
     .properties = {{"TabStop", "False"}}},
    {.name = "Label10",
     .class_name = "TMarkupLabel",
     .parent = "mainpanel",
     .bounds = {420, 56, 150, 16},
     .caption = "<SHAD>Confiança torcida:</SHAD>",
     .font = kPanelFont,
     .properties = kPanelText},
    {.name = "gp2",
     .class_name = "TUiSmoothProgressBar",
     .parent = "mainpanel",
     .bounds = {420, 74, 150, 16},
     .properties = {{"TabStop", "False"}}},
    {.name = "Image2",
     .class_name = "TImage",
     .parent = "mainpanel",
     .bounds = {108, 104, 18, 18},
     .properties = {{"Stretch", "True"}, {"Proportional", "True"}}},
    {.name = "Label11",
     .class_name = "TMarkupLabel",
     .parent = "mainpanel",
     .bounds = {130, 105, 90, 16},
     .caption = "<SHAD><U>Retrospecto</U></SHAD>",
     .font = kPanelFont,
     .properties = kPanelText},
    {.name = "Image3",
     .class_name = "TImage",
     .parent = "mainpanel",
     .bounds = {224, 104, 18, 18},
     .properties = {{"Stretch", "True"}, {"Proportional", "True"}}},
    {.name = "Label12",
     .class_name = "TMarkupLabel",
     .parent = "mainpanel",
     .bounds = {246, 105, 80, 16},
     .caption = "<SHAD><U>Calendário</U></SHAD>",
     .font = kPanelFont,
     .properties = kPanelText},
    {.name = "Image5",
     .class_name = "TImage",
     .parent = "mainpanel",
     .bounds = {330, 104, 18, 18},
     .properties = {{"Stretch", "True"}, {"Proportional", "True"}}},
    {.name = "Label26",
     .class_name = "TMarkupLabel",
     .parent = "mainpanel",
     .bounds = {352, 105, 80, 16},
     .caption = "<SHAD><U>Transferências</U></SHAD>",
     .font = kPanelFont,
     .properties = kPanelText},
    {.name = "Image6",
     .class_name = "TImage",
     .parent = "mainpanel",
     .bounds = {436, 104, 18, 18},
     .properties = {{"Stretch", "True"}, {"Proportional", "True"}}},
    {.name = "Label28",
     .class_name = "TMarkupLabel",
     .parent = "mainpanel",
     .bounds = {458, 105, 80, 16},
     .caption = "<SHAD><U>Troféus</U></SHAD>",
     .font = kPanelFont,
     .properties = kPanelText},
    {.name = "joglist",
     .class_name = "TReportGrid",
     .bounds = {206, 146, 586, 246},
     .properties = {{"Options", "goHeader, goSelectFullRow"},
                    {"RowSize", "18"},
                    {"TabOrder", "1"}}},
    {.name = "Label27",
     .class_name = "TMarkupLabel",
     .bounds = {206, 398, 586, 18},
     .font = {"Arial", 9, fsBold, clYellow},
     .properties = {{"Transparent", "True"}, {"Visible", "False"}}},
    {.name = "infojt", .class_name = "TUiSmoothPanel", .bounds = {206, 420, 400, 172}},
    {.name = "Image1", .class_name = "TImage", .parent = "infojt", .bounds = {366, 10, 24, 16}},
    {.name = "cardtext",
     .class_name = "TMarkupLabel",
     .parent = "infojt",
     .bounds = {10, 8, 352, 158},
     .font = kPanelFont,
     .properties = kPanelText},
    {.name = "Image13",
     .class_name = "TImage",
     .parent = "infojt",
     .bounds = {368, 34, 20, 20},
     .properties = {{"Center", "True"}, {"ShowHint", "True"}, {"Hint", "Histórico confrontos"}}},
    {.name = "Image4",
     .class_name = "TImage",
     .parent = "infojt",
     .bounds = {368, 34, 20, 20},
     .properties = {{"Center", "True"},
                    {"ShowHint", "True"},
                    {"Hint", "Histórico confrontos"},
                    {"Visible", "False"}}},
    {.name = "SchemeButton2",
     .class_name = "TUiGlowButton",
     .parent = "infojt",
     .bounds = {246, 140, 144, 24},
     .caption = "Histórico Completo",
     .properties = {{"TabOrder", "0"}, {"Visible", "False"}}},
    {.name = "bt1",
     .class_name = "TUiGlowButton",
     .bounds = {616, 420, 176, 28},
     .caption = "Comprar",
     .properties = {{"TabOrder", "2"}}},
    {.name = "bt2",
     .class_name = "TUiGlowButton",
     .bounds = {616, 454, 176, 28},
     .caption = "Fazer uma oferta",
     .properties = {{"TabOrder", "3"}}},
    {.name = "bt4",
     .class_name = "TUiGlowButton",
     .bounds = {616, 488, 176, 28},
     .caption = "Pegar por empréstimo",
     .properties = {{"TabOrder", "4"}}},
    {.name = "Label21",
     .class_name = "TMarkupLabel",
     .bounds = {616, 524, 176, 16},
     .caption = "<SHAD>Dinheiro em caixa do seu time</SHAD>",
     .font = kText,
     .properties = kMarkup},
    {.name = "Label22",
     .class_name = "TMarkupLabel",
     .bounds = {616, 542, 176, 16},
     .font = {"Arial", 9, fsBold, clYellow},
     .properties = kMarkup},
    {.name = "bt3",
     .class_name = "TUiGlowButton",
     .bounds = {616, 564, 176, 28},
     .caption = "Fechar",
     .properties = {{"TabOrder", "5"}}},
};

// kText cells hold plain text, kStatus and kMark cells hold picture indices as text, and kFlag
// cells carry a picture reference set per cell in ShowTeam.
enum class ColumnKind { kText, kStatus, kFlag, kMark };
struct Column {
    const char* name;
    const char* header;
    int width;
    ColumnKind kind = ColumnKind::kText;
};
// The order here is the grid's column order. A width of 0 hides a column, so "id" is a hidden key
// that SelectedPlayer, SelectPlayerRow, SelectPlayer and the row colouring read back.
constexpr Column kSquadColumns[] = {
    {"id", "", 0},
    {"status", "", 22, ColumnKind::kStatus},
    {"posicaojog", "P", 22},
    {"gclado", "L", 20},
    {"paisjog", "", 28, ColumnKind::kFlag},
    {"nomejog", "Nome", 112},
    {"forca", "F", 28},
    {"energia", "E", 40},
    {"passe", "Passe", 64},
    {"salario", "salário", 60},
    {"idade", "I", 24},
    {"gols", "G", 28},
    {"habilidadejog", "Habil.", 60},
    {"avenda", "Vda", 30, ColumnKind::kMark},
    {"gcemp", "Emp", 30, ColumnKind::kMark},
};

// The marks of the sale and loan columns, by the cells' numbers: 0 on sale, 1 nothing,
// 2 offered for loan.
ImageList& SquadMarks() {
    // Built once on the first call by the lambda that runs at once; every later call returns the
    // same list, and the mark columns keep a pointer to it. The blank picture at index 1 makes a
    // "1" cell draw nothing.
    static ImageList marks = [] {
        constexpr int kSide = 14;
        ImageList list(kSide, kSide);
        auto mark = [](TColor colour) {
            Picture picture(kSide, kSide);
            Canvas canvas(picture);
            canvas.pen.color = static_cast<TColor>(0x404040);
            canvas.brush.color = colour;
            // An 8-pixel circle centred in the 14-pixel square, leaving a 3-pixel margin on each
            // side.
            canvas.Ellipse({3, 3, 11, 11});
            return picture;
        };
        list.Add(mark(static_cast<TColor>(0x00B000)));
        list.Add(Picture(kSide, kSide));
        list.Add(mark(static_cast<TColor>(0xE08000)));
        return list;
    }();
    return marks;
}

// Built once like SquadMarks; status cells hold the first value of AvailabilityPicture as their
// index into this list.
ImageList& StatusPictures() {
    static ImageList pictures = [] {
        ImageList list;
        FillAvailabilityPictures(list);
        return list;
    }();
    return pictures;
}

// Makes the column type the kind asks for, hands ownership to the grid and returns the grid's own
// column. Image columns point at the static lists above, which live as long as the program.
TGrCustomColumn& AddSquadColumn(TReportGrid& grid, const Column& c) {
    std::unique_ptr<TGrCustomColumn> made;
    switch (c.kind) {
        case ColumnKind::kText:
            made = std::make_unique<TGrTextColumn>(c.name);
            break;
        case ColumnKind::kStatus:
        case ColumnKind::kMark: {
            auto image = std::make_unique<TGrImageColumn>(c.name);
            image->Images = c.kind == ColumnKind::kStatus ? &StatusPictures() : &SquadMarks();
            made = std::move(image);
            break;
        }
        case ColumnKind::kFlag: {
            auto flag = std::make_unique<TGrGraphicColumn>(c.name);
            flag->SetBorderWidth(0);
            flag->SetMargin(2);
            made = std::move(flag);
            break;
        }
    }
    TGrCustomColumn& column = grid.Columns().Add(std::move(made));
    // Status and mark cells hold picture indices as text, such as "0" or "2", and their columns
    // are typed integer for that.
    if (c.kind == ColumnKind::kStatus || c.kind == ColumnKind::kMark)
        column.SetColumnKind(ckInteger);
    column.Header().SetCaption(c.header);
    column.SetWidth(c.width);
    // A zero width hides the column, which is how "id" stays out of sight.
    column.SetVisible(c.width > 0);
    return column;
}

// Each icon is loaded once; any name other than the first three, "elenco" included, gets the squad
// icon.
const Picture& LinkIcon(std::string_view name) {
    static const Picture history = MainWindowIcon("historico");
    static const Picture fixtures = MainWindowIcon("confrontos");
    static const Picture money = MainWindowIcon("dinheiro");
    static const Picture squad = MainWindowIcon("elenco");
    if (name == "historico") return history;
    if (name == "confrontos") return fixtures;
    if (name == "dinheiro") return money;
    return squad;
}

std::string Shad(const std::string& text) {
    return "<SHAD>" + text + "</SHAD>";
}

// The position is clamped to 0..4 before it indexes position_names, so a value of 7 shows the
// letter of position 4; only the name's first character is kept.
std::string PositionLetter(int position) {
    const auto name = position_names[static_cast<std::size_t>(std::clamp(position, 0, 4))];
    return std::string(name.substr(0, 1));
}

// A colour as mark-up writes it: "#RRGGBB".
std::string MarkupColour(TColor c) {
    // Seven characters of "#RRGGBB" plus the terminating null fill the eight bytes exactly.
    char text[8];
    std::snprintf(text, sizeof text, "#%02X%02X%02X", GetRValue(c), GetGValue(c), GetBValue(c));
    return text;
}

// The player's name heads the card and the history in the blue of the panels' captions: both
// stand on the light fill of the game's panels, where a yellow name would not read.
std::string CardHeading(const t_player& p) {
    return "<FONT size=\"10\" face=\"Arial\" color=\"" + MarkupColour(kPanelHeadingColour) +
           "\"><SHAD>" + PositionLetter(p.position) + " - " + p.name.str() +
           "</SHAD></FONT><br><br>";
}

}  // namespace

// The match kind is clamped to 0..10 and picks which competition's card and suspension counts are
// shown; both characteristics are clamped to 0..13 before indexing characteristic_names.
std::string TeamViewPlayerCard(const GameData& data, int player) {
    const t_player& p = data.players[player];
    const int kind = std::clamp(data.game_state.match_kind, 0, 10);
    const auto c1 = static_cast<std::size_t>(std::clamp(p.characteristic1, 0, 13));
    const auto c2 = static_cast<std::size_t>(std::clamp(p.characteristic2, 0, 13));
    std::string traits(characteristic_names[c1]);
    // Two equal characteristics show once, e.g. "X" rather than "X/X".
    if (c1 != c2) traits += "/" + std::string(characteristic_names[c2]);
    std::string sale = p.on_sale ? "Disponível para venda" : "Não disponível para venda";
    // A player out on loan (loan_status 2) shows the loan's end in place of his sale state.
    if (p.loan_status == 2) sale = "Emprestado até " + FormatDate(p.contract_end);
    std::string status;
    // Three or more yellow cards read as a one-game ban ahead of any recorded suspension, then an
    // injury ending after today; with none of these the status line is empty.
    if (p.yellow_cards[kind] >= 3)
        status = "Suspenso por 1 jogo";
    else if (p.suspension[kind] > 0)
        status = "Suspenso por " + std::to_string(p.suspension[kind]) + " jogo(s)";
    else if (p.injured_until > TodayDate(data))
        status = "Jogador contundido até " + FormatDate(p.injured_until);
    // The indent moves the following text to x 200 on the same line, giving the card two columns;
    // ShowPlayerCard scales these design pixels to the window.
    const std::string ind = "<IND x=\"200\">";
    return CardHeading(p) + "<SHAD><B>Força:</B> " + std::to_string(p.strength) + ind +
           "<B>Idade</B>: " + std::to_string(p.age) + "<BR><br>" + "<B>Valor Passe:</B> $" +
           FormatDigitGroups(MoneyToWholeUnits(p.value)) + ind + "<B>Salário</B>: $" +
           FormatDigitGroups(MoneyToWholeUnits(p.wage)) + "<BR><br>" + "<B>Jogos:</B> " +
           std::to_string(p.games) + " <B>Gols:</B> " + std::to_string(p.goals) +
           " <B>Cartões:</B> " + std::to_string(p.yellow_cards[kind]) + "<BR><br>" +
           "<B>Características:</B> " + traits + "<BR><br>" + "<B></B>" + sale + "<BR><br>" +
           "</shad><shad><B>" + status + "</B></SHAD>";
}

// The career page gets the same heading as the card, so switching between the two keeps the name
// in place.
std::string TeamViewPlayerHistory(GameData& data, int player) {
    const t_player& p = data.players[player];
    return CardHeading(p) + PlayerCareerPage(data, player, -1).text;
}

// An 800 by 600 borderless window centred on the screen, with RegisterTeamViewClasses run before
// its controls are made.
const WindowLayout kForm14Layout = {
    .name = "Form14",
    .class_name = "TForm14",
    .client_width = 800,
    .client_height = 600,
    .font = {"Arial", 8, 0, clWindowText},
    .color = static_cast<TColor>(0x3A5A2A),
    .properties = {{"BorderStyle", "bsNone"}, {"Position", "poScreenCenter"}},
    .controls = kControls,
    .register_classes = RegisterTeamViewClasses,
};

TForm14::TForm14(int team) : Form("Form14") {
    BuildWindowLayout(*this, kForm14Layout);
    TileGameBackground(*this);
    AnswerWindowKeys(*this, {.escape = [this] { Close(); },
                             .enter = [this] { Close(); },
                             .before_controls = true,
                             .pass_keys_on = true});
    auto& tree = ControlNamed<TReportGrid>(*this, "ReportGrid1");
    // The hidden treeid column holds each club row's index as text; country and division rows
    // leave it empty, and the select handler ignores them.
    tree.Columns().Add("treeid", ckString).SetVisible(false);
    TGrCustomColumn& names = tree.Columns().Add(std::make_unique<TGrTreeColumn>("treetree"));
    names.SetWidth(170);
    tree.on_select_cell = [this, &tree](int, int row) {
        if (row < 0 || row >= tree.GetRowCount()) return;
        const std::string id = tree.GetCellTextByVariant("treeid", row);
        if (!id.empty()) ShowTeam(std::stoi(id));
    };

    auto& squad = ControlNamed<TReportGrid>(*this, "joglist");
    // Measured from the layout before any resizing, so SetMessageLineShown can keep the designed
    // gap between the list and whatever lies below it.
    message_gap_ = ControlNamed<Control>(*this, "Label27").Top() - (squad.Top() + squad.Height());
    for (const Column& c : kSquadColumns) AddSquadColumn(squad, c);
    BandReportRows(squad);
    FitListsToWholeRows(*this);
    squad.on_select_cell = [this](int, int row) { SelectPlayerRow(row); };
    squad.on_dbl_click = [this] { OpenPlayerHistory(); };
    PopupMenu& menu = AddComponent<PopupMenu>("PopupMenu1");
    menu.Add("Histricodejogos1", "Histórico de jogos", [this] { OpenPlayerHistory(); });
    squad.popup_menu = &menu;
    // Rows of players with loan_status 2 are drawn green; a row with an empty id keeps its colour.
    squad.on_cell_formating = [this, &squad](int, int row, TColor& color, FontStyles&, TCellState) {
        const std::string id = squad.GetCellTextByVariant("id", row);
        if (!id.empty() && Game().players[std::stoi(id)].loan_status == 2)
            color = static_cast<TColor>(0x008000);
    };

    ControlNamed<TUiGlowButton>(*this, "bt1").on_click = [this] { Bt1Click(); };
    ControlNamed<TUiGlowButton>(*this, "bt2").on_click = [this] { Bt2Click(); };
    ControlNamed<TUiGlowButton>(*this, "bt4").on_click = [this] { Bt4Click(); };
    ControlNamed<TUiGlowButton>(*this, "bt3").on_click = [this] { Close(); };
    LinkHistories();
    // The user's squad may have changed through a purchase or loan here, so the main window's list
    // is redrawn on close.
    on_close = [](CloseAction&) { RefreshMainWindowSquad(); };
    BuildTeamTree();
    ShowTeam(team);
    DoCreate();
}

void TForm14::BuildTeamTree() {
    const GameData& data = Game();
    auto& tree = ControlNamed<TReportGrid>(*this, "ReportGrid1");
    // A main country above 201 labels the tree "Personalizado" and "Outros" and leaves out the
    // final "Outros" root.
    const bool custom = data.game_state.main_country > 201;
    const int per_division = ClubsPerDivision(data);
    auto add_children = [&](int parent, std::vector<int> clubs, bool sorted) {
        if (sorted)
            std::stable_sort(clubs.begin(), clubs.end(), [&data](int a, int b) {
                return data.teams[a].name.raw() < data.teams[b].name.raw();
            });
        for (const int club : clubs) {
            const int row = tree.AddChildRow(parent);
            tree.SetCellTextByVariant("treetree", row, data.teams[club].name.str());
            tree.SetCellTextByVariant("treeid", row, std::to_string(club));
        }
        // Every parent row starts collapsed, so the tree opens showing only the country roots.
        tree.SetRowExpanded(parent, false);
    };
    const int clubs = ClubCount(data);
    for (const t_league_config& config : data.league_configs) {
        const int root = tree.AddRow();
        tree.SetCellTextByVariant(
            "treetree", root, custom ? "Personalizado" : std::string(CountryName(config.country)));
        // At most four divisions are listed, even when division_count is larger.
        for (int d = 0; d < std::min(config.division_count, 4); ++d) {
            // A division whose first slot is negative is treated as empty and gets no row.
            if (config.division_clubs[d][0] < 0) continue;
            const int row = tree.AddChildRow(root);
            tree.SetCellTextByVariant("treetree", row, std::to_string(d + 1) + "ª divisão");
            std::vector<int> members;
            // Only slots that IsClub accepts become rows, so empty or unused slots in the division
            // table are skipped.
            for (int k = 0; k < per_division; ++k)
                if (IsClub(data, config.division_clubs[d][k]))
                    members.push_back(config.division_clubs[d][k]);
            add_children(row, members, true);
        }
        const int regional = tree.AddChildRow(root);
        tree.SetCellTextByVariant("treetree", regional, custom ? "Outros" : "Regional");
        std::vector<int> members;
        // The regional list is every club of this country with division 0, kept in index order.
        for (int c = 0; c < clubs; ++c)
            if (data.teams[c].country == config.country && data.teams[c].division == 0)
                members.push_back(c);
        add_children(regional, members, false);
        tree.SetRowExpanded(root, false);
    }
    if (!custom) {
        const int others = tree.AddRow();
        tree.SetCellTextByVariant("treetree", others, "Outros");
        std::vector<int> members;
        // Clubs from league_club_count up to the club count go under "Outros", sorted by name.
        for (int c = data.game_state.league_club_count; c < clubs; ++c) members.push_back(c);
        add_children(others, members, true);
    }
}

void TForm14::LinkHistories() {
    auto open = [](const char* window) {
        // An opener that tests false, such as one never registered for that window, makes the
        // click do nothing.
        if (auto& opener = MainWindowOpener(window)) opener();
    };
    // Every named control gets the hand cursor and a copy of the same click, so a label and its
    // icon act alike.
    auto link = [this](std::initializer_list<const char*> names, std::function<void()> click) {
        for (const char* name : names) {
            Control& c = ControlNamed<Control>(*this, name);
            c.cursor = crHandPoint;
            c.on_click = click;
        }
    };
    link({"Label11", "Image2"}, [this, open] {
        // viewed_team_ is read when clicked, so each link follows the club shown at that moment.
        MainWindowSelections().history_club = viewed_team_;
        open("TForm55");
    });
    link({"Label12", "Image3"}, [this, open] {
        MainWindowSelections().fixtures_team = viewed_team_;
        open("TForm18");
    });
    link({"Label26", "Image5"},
         [this] { ShowTransferListWindow(TransferListMode::kClubTransfers, viewed_team_); });
    link({"Label28", "Image6"}, [this, open] {
        MainWindowSelections().trophy_club = viewed_team_;
        open("TForm74");
    });
    // A club without a coach has no coach page to open.
    link({"Label3"}, [this, open] {
        const GameData& data = Game();
        const int coach = InTable(data.teams, viewed_team_) ? data.teams[viewed_team_].coach : -1;
        if (!InTable(data.coaches, coach)) return;
        MainWindowSelection& s = MainWindowSelections();
        // Kind 2 marks a coach here, where OpenPlayerHistory uses kind 1 for a player.
        s.career_subject_kind = 2;
        s.career_subject = coach;
        open("TForm47");
    });
    // Image13 carries the history icon and switches to the history page, Image4 the squad icon and
    // switches back to the card; only one is visible, so the icon names the page a click leads to.
    const std::pair<const char*, const char*> icons[] = {
        {"Image2", "historico"}, {"Image3", "confrontos"}, {"Image5", "dinheiro"},
        {"Image6", "elenco"},    {"Image13", "historico"}, {"Image4", "elenco"}};
    for (const auto& [image, icon] : icons)
        ControlNamed<Image>(*this, image).SetPicture(LinkIcon(icon));
    link({"Image13"}, [this] { SetCardMode(false); });
    link({"Image4"}, [this] { SetCardMode(true); });
    ControlNamed<TUiGlowButton>(*this, "SchemeButton2").on_click = [this] { OpenPlayerHistory(); };
    // icons_ becomes the card text's picture container, so markup in either page can draw the
    // event icons added to it.
    AddEventIcons(icons_);
    ControlNamed<TMarkupLabel>(*this, "cardtext").SetPictureContainer(&icons_);
}

void TForm14::SetCardMode(bool card) {
    card_mode_ = card;
    ControlNamed<Control>(*this, "Image13").SetVisible(card);
    ControlNamed<Control>(*this, "Image4").SetVisible(!card);
    const int player = SelectedPlayer();
    // With no selected player only the icons switch; the panel keeps whatever it showed.
    if (player < 0) return;
    ShowPlayerCard(player);
    // After a change of card mode the card's own rule decides "Comprar".
    const GameData& data = Game();
    ControlNamed<Control>(*this, "bt1")
        .SetEnabled(TeamViewCardAllowsPurchase(data, player, data.game_state.user_club));
}

void TForm14::OpenPlayerHistory() {
    const int player = SelectedPlayer();
    if (player < 0) return;
    MainWindowSelection& s = MainWindowSelections();
    // Kind 1 marks a player as the career subject for the window opened next.
    s.career_subject_kind = 1;
    s.career_subject = player;
    if (auto& opener = MainWindowOpener("TForm16")) opener();
}

// Showing a message always shows the line, which shortens the list through SetMessageLineShown.
void TForm14::ShowMessageLine(const std::string& text) {
    auto& line = ControlNamed<TMarkupLabel>(*this, "Label27");
    line.SetHTMLText(Shad(text));
    SetMessageLineShown(true);
}

// The only standing message is the user club's full squad; with room, or with no valid user club,
// the line is hidden.
void TForm14::ShowStandingMessage() {
    const GameData& data = Game();
    const int user = data.game_state.user_club;
    if (InTable(data.teams, user) && !HasRoomFor(data, user))
        ShowMessageLine("Você não pode adquirir mais jogadores pois já têm o limite de " +
                        std::to_string(kMaxHumanSquad) + " no seu elenco");
    else
        SetMessageLineShown(false);
}

void TForm14::SetMessageLineShown(bool shown) {
    auto& line = ControlNamed<Control>(*this, "Label27");
    auto& squad = ControlNamed<TReportGrid>(*this, "joglist");
    line.SetVisible(shown);
    // Down to the line when it has something to say, else down to the player panel: on a
    // larger screen the line's empty place would be a band with no rows in it.
    const int bottom = shown ? line.Top() : ControlNamed<Control>(*this, "infojt").Top();
    // The list ends after a whole row, over the line or over the panel: the line is there to be
    // read beside the rows, and neither is to cut the last of them in half.
    squad.SetHeight(squad.HeightForWholeRows(bottom - message_gap_ - squad.Top()));
    // A shorter list could push the selected row out of view, so it is scrolled back in.
    if (shown && squad.SelectedRow() >= 0) squad.ScrollToRow(squad.SelectedRow());
}

void TForm14::RefreshMoney() {
    const GameData& data = Game();
    const int user = data.game_state.user_club;
    // With no valid user club the cash label keeps its last text.
    if (!InTable(data.teams, user)) return;
    ControlNamed<TMarkupLabel>(*this, "Label22")
        .SetHTMLText(Shad(FormatMoneyInWords(MoneyToWholeUnits(data.teams[user].cash))));
}

void TForm14::ShowTeam(int team) {
    GameData& data = Game();
    // An invalid index leaves the window on the club it already showed.
    if (!InTable(data.teams, team)) return;
    viewed_team_ = team;
    // CountSquad runs on the club before its rows are listed.
    CountSquad(data, team);
    const t_team& t = data.teams[team];
    auto& squad = ControlNamed<TReportGrid>(*this, "joglist");
    // Inside an update the new rows come in the order the list's header marks.
    squad.BeginUpdate();
    squad.ClearRows();
    const int kind = std::clamp(data.game_state.match_kind, 0, 10);
    const auto& flags = flag_pictures();
    // Rows go in by position 0 to 4, then by player index within each; a player whose position
    // lies outside 0..4 is never listed, and index 0 is never read.
    for (int position = 0; position < 5; ++position)
        for (std::size_t i = 1; i < data.players.size(); ++i) {
            const t_player& p = data.players[i];
            if (p.team != team || p.position != position) continue;
            const int player = static_cast<int>(i);
            const int row = squad.AddRow();
            auto set = [&squad, row](const char* column, const std::string& text) {
                squad.SetCellTextByVariant(column, row, text);
            };
            auto hint = [&squad, row](const char* column, std::string text) {
                squad.GetCellByVariant(column, row).SetHint(std::move(text));
            };
            set("id", std::to_string(player));
            // The same picture coding as the main window's squad list.
            set("status", std::to_string(AvailabilityPicture(data, player, kind).first));
            set("posicaojog", PositionLetter(p.position));
            // The cell keeps a pointer into the list flag_pictures returns; a nationality outside
            // that list leaves the flag cell empty while its hint still names the country.
            if (p.nationality >= 0 && p.nationality < static_cast<int>(flags.size()))
                squad.GetCellByVariant("paisjog", row).ObjectReference =
                    &flags[static_cast<std::size_t>(p.nationality)];
            hint("paisjog", std::string(CountryName(p.nationality)));
            set("nomejog", p.name.str());
            set("forca", std::to_string(p.strength));
            set("energia", std::to_string(p.energy) + "%");
            set("gclado", p.side == 1 ? "E" : "D");
            // Players a human club has put on sale show their asking price; every other player
            // shows his value.
            const Money price = t.human && p.on_sale ? p.asking_price : p.value;
            set("passe", FormatMoneyShort(MoneyToWholeUnits(price)));
            hint("passe", FormatMoneyInWords(MoneyToWholeUnits(price)));
            set("salario", FormatDigitGroups(MoneyToWholeUnits(p.wage)));
            set("idade", std::to_string(p.age));
            set("gols", std::to_string(p.goals));
            // One characteristic twice: its full name, and twice in the hint.
            const auto [abilities, abilities_hint] = CharacteristicsCell(data, player);
            set("habilidadejog", abilities);
            hint("habilidadejog",
                 abilities_hint.empty() ? abilities + "/" + abilities : abilities_hint);
            set("avenda", p.on_sale ? "0" : "1");
            if (p.on_sale) hint("avenda", "À venda");
            set("gcemp", p.loan_status == 1 ? "2" : "1");
            if (p.loan_status == 1) hint("gcemp", "Disponível para empréstimo");
        }
    squad.EndUpdate();
    RefreshMoney();
    auto markup = [this](const char* name, const std::string& text) {
        ControlNamed<TMarkupLabel>(*this, name).SetHTMLText(text);
    };
    const std::string coach =
        InTable(data.coaches, t.coach) ? data.coaches[t.coach].name.str() : "(técnico interino)";
    ShowFitting(ControlNamed<TMarkupLabel>(*this, "Label3"), coach, 0, [](const std::string& name) {
        // The coach's name is escaped, so markup characters in it are shown as text and not read
        // as tags.
        return Shad("<B>Técnico:</B> " + EscapeMarkupText(name));
    });
    markup("Label4", Shad(t.name.str()));
    markup("Label1",
           Shad(std::string(
               reputation_names[static_cast<std::size_t>(std::clamp(t.reputation, 0, 5))])));
    std::string division;
    // Divisions 1 to 4 read as ordinal divisions, with the place added only when the league
    // position is 1 or more; division 0 reads as regional, and anything else, or a non-club,
    // leaves the line empty.
    if (IsClub(data, team) && t.division >= 1 && t.division <= 4) {
        division = std::to_string(t.division) + "ª divisão";
        const int place = t.table_position[ckNationalLeague];
        if (place >= 1) division += " - " + std::to_string(place) + "º colocado";
    } else if (IsClub(data, team) && t.division == 0) {
        division = "Divisão regional";
    }
    markup("Label5", Shad(division));
    Picture crest;
    const std::string path = BuildCrestPath(data, team);
    auto& escudo = ControlNamed<Image>(*this, "escudo");
    // An empty path or a failed load shows a blank crest instead of the previous club's.
    escudo.SetPicture(!path.empty() && crest.LoadFromFile(path) ? crest : Picture());
    auto& flag = ControlNamed<Image>(*this, "Image7");
    flag.SetPicture(t.country >= 0 && t.country < static_cast<int>(flags.size())
                        ? flags[static_cast<std::size_t>(t.country)]
                        : Picture());
    // The flag is hidden only when the main country is exactly 202.
    flag.SetVisible(data.game_state.main_country != 202);
    flag.hint = std::string(CountryName(t.country));
    flag.show_hint = true;
    // The confidences are shown as they stand when the window opens, not glided to from empty.
    const std::pair<const char*, int> confidences[] = {
        {"gp1", t.board_confidence}, {"gp2", std::max(t.supporter_confidence, 0)}};
    for (const auto& [name, value] : confidences) {
        auto& bar = ControlNamed<TUiSmoothProgressBar>(*this, name);
        bar.SetProgressAnimation(false);
        // A dark green fill on a white track, the figure white on the fill and black on the
        // track, so that all read: every shade of the fill, its gloss too, stands out at 3 to 1
        // from every shade of the track.
        const ProgressPresetColors colours{clWhite,
                                           static_cast<TColor>(0xE0E0E0),
                                           static_cast<TColor>(0x808080),
                                           static_cast<TColor>(0x208020),
                                           static_cast<TColor>(0x106010),
                                           static_cast<TColor>(0x309030),
                                           static_cast<TColor>(0x207020),
                                           static_cast<TColor>(0x104010)};
        ApplyProgressPreset(bar.Appearance(), colours, true);
        bar.Appearance().SetValueVisible(true);
        bar.Appearance().SetValueType(vtAbsolute);
        // The format prints the value without decimals followed by a percent sign, e.g. 73 becomes
        // "73%".
        bar.Appearance().SetValueFormat("%.0f%%");
        Font font = bar.Appearance().ProgressFont();
        font.color = clWhite;
        bar.Appearance().SetProgressFont(font);
        bar.SetPosition(value);
    }
    // All three buttons start off; only SelectPlayerRow turns them on, so an empty squad leaves
    // them off with a cleared card.
    for (const char* b : {"bt1", "bt2", "bt4"}) ControlNamed<Control>(*this, b).SetEnabled(false);
    // Shown before a row is selected, so SelectPlayerRow can still replace it with the squad-floor
    // message.
    ShowStandingMessage();
    if (squad.GetRowCount() > 0) {
        squad.SelectFirstRow();
        SelectPlayerRow(squad.SelectedRow());
    } else {
        ControlNamed<TMarkupLabel>(*this, "cardtext").SetHTMLText("");
    }
}

int TForm14::SelectedPlayer() {
    auto& squad = ControlNamed<TReportGrid>(*this, "joglist");
    const int row = squad.SelectedRow();
    // -1 stands for no player, for a missing row or an empty id, and every caller stops on a
    // negative value.
    if (row < 0 || row >= squad.GetRowCount()) return -1;
    const std::string id = squad.GetCellTextByVariant("id", row);
    return id.empty() ? -1 : std::stoi(id);
}

void TForm14::SelectPlayerRow(int row) {
    auto& squad = ControlNamed<TReportGrid>(*this, "joglist");
    if (row < 0 || row >= squad.GetRowCount()) return;
    const int player = std::stoi(squad.GetCellTextByVariant("id", row));
    const GameData& data = Game();
    // Each button follows its own flag, so buying, bidding and borrowing can be offered separately
    // for one player.
    const TeamViewActions actions = TeamViewActionsFor(data, player, data.game_state.user_club);
    ControlNamed<Control>(*this, "bt1").SetEnabled(actions.buy);
    ControlNamed<Control>(*this, "bt2").SetEnabled(actions.offer);
    ControlNamed<Control>(*this, "bt4").SetEnabled(actions.loan);
    ShowPlayerCard(player);
    // A club down to the fewest players a league club plays with lets none of them go: the
    // line says why its buttons are off.
    const int club = data.players[player].team;
    if (club != data.game_state.user_club && !CanLose(data, club))
        ShowMessageLine(SquadFloorMessage(data, club));
    else
        ShowStandingMessage();
}

void TForm14::ShowPlayerCard(int player) {
    GameData& data = Game();
    // The full-history button shows only with the history page.
    ControlNamed<Control>(*this, "SchemeButton2").SetVisible(!card_mode_);
    // Both texts set their columns in design pixels; the card's font grows with the window.
    ControlNamed<TMarkupLabel>(*this, "cardtext")
        .SetHTMLText(ScaledIndents(card_mode_ ? TeamViewPlayerCard(data, player)
                                              : TeamViewPlayerHistory(data, player)));
    const auto& flags = flag_pictures();
    const int country = data.players[player].nationality;
    // A nationality outside the flag list shows a blank flag.
    ControlNamed<Image>(*this, "Image1")
        .SetPicture(country >= 0 && country < static_cast<int>(flags.size())
                        ? flags[static_cast<std::size_t>(country)]
                        : Picture());
}

void TForm14::Bt1Click() {
    GameData& data = Game();
    const int user = data.game_state.user_club;
    const int player = SelectedPlayer();
    // Without room in the user's squad the click does nothing; ShowStandingMessage has already
    // said why.
    if (player < 0 || !InTable(data.teams, user) || !HasRoomFor(data, user)) return;
    const Willingness w = CheckPlayerWillingness(data, player);
    // Both purchase paths below use the player's asking price in whole units.
    const std::int32_t price = MoneyToWholeUnits(data.players[player].asking_price);
    if (w.refuses) {
        ShowMessageLine(data.players[player].name.str() +
                        " se recusou a transferir para o seu time.");
    } else if (w.salary_demand) {
        // A salary demand goes through ShowPurchaseOutcome with the demand and its factor marked,
        // and the window is redrawn only when that returns true.
        OfferDecision deal;
        deal.salary_demand = true;
        deal.salary_demand_factor = w.salary_demand_factor;
        if (ShowPurchaseOutcome(player, price, deal)) {
            ShowTeam(viewed_team_);
            ShowMessageLine("Jogador comprado com sucesso.");
        }
    } else if (CompletePurchase(data, player, user, price, -1, false, 0)) {
        // ShowTeam reselects the first row and resets the buttons through SelectPlayerRow, so bt1
        // and bt4 are turned off again afterwards and the success message replaces any standing
        // one.
        ShowTeam(viewed_team_);
        ControlNamed<Control>(*this, "bt1").SetEnabled(false);
        ControlNamed<Control>(*this, "bt4").SetEnabled(false);
        ShowMessageLine("Jogador comprado com sucesso.");
    }
    // Cash and the main window's squad are refreshed on every path, refusals included.
    RefreshMoney();
    RefreshMainWindowSquad();
}

void TForm14::Bt2Click() {
    const GameData& data = Game();
    const int user = data.game_state.user_club;
    const int player = SelectedPlayer();
    // Turning bt2 off here keeps a click that cannot lead anywhere from being offered again.
    if (player < 0 || !InTable(data.teams, user) || !HasRoomFor(data, user)) {
        ControlNamed<Control>(*this, "bt2").SetEnabled(false);
        return;
    }
    const std::string message = ShowPurchaseProposal(player);
    // An empty message means nothing to report, and the squad is then left as it was.
    if (!message.empty()) {
        ShowTeam(viewed_team_);
        ShowMessageLine(message);
    }
    RefreshMoney();
    // A bid that filled the squad turns the button off until a new selection sets it again.
    if (!HasRoomFor(Game(), user)) ControlNamed<Control>(*this, "bt2").SetEnabled(false);
    RefreshMainWindowSquad();
}

void TForm14::Bt4Click() {
    GameData& data = Game();
    const int user = data.game_state.user_club;
    const int player = SelectedPlayer();
    if (player < 0 || !InTable(data.teams, user)) return;
    // The three answers other than kBorrowed return without redrawing the squad or the main
    // window.
    switch (BorrowPlayer(data, player, user)) {
        case BorrowAnswer::kNotOffered:  // the button is off for him
            return;
        case BorrowAnswer::kTooManyOnLoan:
            ShowMessageLine("Você pode ter no máximo " + std::to_string(kMaxLoanedIn) +
                            " jogadores emprestados no seu time.");
            return;
        case BorrowAnswer::kRefused:
            ShowMessageLine(
                data.players[player].name.str() +
                " não demonstrou interesse em jogar, por empréstimo, no seu modesto time.");
            return;
        case BorrowAnswer::kBorrowed:
            break;
    }
    ShowTeam(viewed_team_);
    RefreshMainWindowSquad();
}

void TForm14::SelectPlayer(int player) {
    auto& squad = ControlNamed<TReportGrid>(*this, "joglist");
    // A linear search by the id text; a player not in the current squad leaves the selection
    // unchanged.
    for (int row = 0; row < squad.GetRowCount(); ++row)
        if (squad.GetCellTextByVariant("id", row) == std::to_string(player)) {
            // Column 1 is the first visible column, since the id column is hidden.
            squad.SelectCell(1, row);
            squad.ScrollToRow(row);
            SelectPlayerRow(row);
            return;
        }
}

void ShowTeamView(int team, int player) {
    TForm14& form = CreateWhileBusy<TForm14>(team);
    // Only a positive index is looked up, since player index 0 is never listed.
    if (player > 0) form.SelectPlayer(player);
    form.ShowModal();
    // Released once ShowModal returns, after the close handler has refreshed the main window's
    // squad.
    form.Release();
}

}  // namespace kv
