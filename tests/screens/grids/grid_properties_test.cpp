// Every list of every window, in each view the gallery opens and at each class of screen size,
// held to what its design names, as the list draws it: row and header heights, the columns'
// widths after the grid fitted them and where each column's texts land in their cells (read
// from the grid's paint and the screen's pixels), and the list's height, a whole row chosen, the
// chosen row's colours, the grid lines, shown and hidden columns, the list shown or greyed, the
// row chosen on opening and kept in sight, columns that stay in place, and which header clicks
// sort with the list's own sort and which the window answers itself. What a list's design
// leaves to the grid is held to the grid's defaults.
//
// The lists are found on the windows, not listed by hand: a list no row of the table places
// fails the test, as does a row that no view of the gallery shows.
#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdint>
#include <cstdlib>
#include <functional>
#include <map>
#include <optional>
#include <ostream>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/game_data.h"
#include "core/screen_size.h"
#include "core/types.h"
#include "platform/gfx/colors.h"
#include "platform/window/combo_box.h"
#include "platform/window/control.h"
#include "platform/window/edit.h"
#include "platform/window/list_box.h"
#include "platform/window/list_view.h"
#include "platform/window/screen.h"
#include "screens/career/club_ranking_window.h"
#include "screens/club/transfer_list_window.h"
#include "screens/layouts/window_layouts.h"
#include "screens/start/window_layout.h"
#include "tools/gallery/gallery_windows.h"
#include "ui/grid/column_classes.h"
#include "ui/grid/grid_column.h"
#include "ui/grid/grid_columns.h"
#include "ui/grid/progress_column.h"
#include "ui/grid/report_grid.h"
#include "ui/markup/markup_radio_button.h"

namespace kv {

// A screen size in the test's messages.
void PrintTo(const ScreenSize& s, std::ostream* os) {
    *os << s.width << "x" << s.height;
}

namespace {

// The screen sizes the windows are opened at: one of each class the windows' rules tell apart
// (the design's own size, standard screens up to 1024 and above it, wide screens, and a large
// screen that keeps the design size).
const ScreenSize kSizes[] = {{800, 600},   {1024, 768}, {1280, 800},
                             {1280, 1024}, {1366, 768}, {1920, 1080}};

// The sizes at which the main window keeps its squad list's designed widths.
bool KeepsDesignWidths(ScreenSize s) {
    return !(s.width > 800 && IsStandardScreen(s)) && !IsWideScreen(s);
}

bool Shown(Form& form, std::string_view name) {
    bool shown = false;
    ForEachControl(form, [&](Control& c) { shown = shown || (c.Name() == name && c.Visible()); });
    return shown;
}

// What the design names for one list; an unset field is left to the window.
struct ListDesign {
    std::string_view window;
    std::string_view list;
    // The view the row holds in, for its messages, and how it is told from the others; with
    // none, every view.
    std::string_view view = {};
    bool (*in_view)(Form&) = nullptr;
    // The screen sizes the row holds at; with none, every size.
    bool (*at_size)(ScreenSize) = nullptr;
    std::optional<bool> visible = {};
    std::optional<bool> enabled = {};
    std::optional<bool> header = {};
    std::optional<bool> whole_row = {};
    // Heights of the design's 800x600, which grow with a window that scales itself; the list's
    // own height is held to a whole row under it.
    std::optional<int> row_height = {};
    std::optional<int> header_height = {};
    std::optional<int> height = {};
    std::optional<TColor> selection = {};
    std::optional<TColor> selected_text = {};
    std::optional<TColor> grid_lines = {};
    // Its chosen row in the user club's colours: with white letters the club's back colour
    // behind them, otherwise its text colour behind letters of its back colour.
    bool club_colours = false;
    // Columns whose width the design gives. A grid draws it grown with its scale and fitted to
    // the list's room and texts (README); a list view's and a list box's are held as their
    // window scaled them. A list view's columns are named by their places; a list box has one
    // column, as wide as the box.
    std::vector<std::pair<std::string_view, int>> widths = {};
    std::vector<std::string_view> hidden = {};
    std::vector<std::string_view> shown = {};
    std::vector<std::pair<std::string_view, Alignment>> aligned = {};
    // The list scrolls itself to a row chosen by the program.
    bool auto_scroll = false;
    // The row chosen on opening, and that row in sight.
    int (*opens_on)(TReportGrid&) = nullptr;
    bool chosen_in_sight = false;
    bool columns_stay = false;
    // Rows kept in the order of their captions.
    bool sorted_captions = false;
    // The column whose order the list's rows open in (a date, a number), and which way.
    std::string_view opens_ordered_by = {};
    bool descending = false;
    // Header clicks sorted by the list's own sort, and those the window answers itself (a sort
    // of its own: by a hidden column, a refill in a standard order).
    std::vector<std::string_view> sorted_by_list = {};
    std::vector<std::string_view> sorted_by_window = {};
    // Where the window reaches the design another way, how and why.
    std::string_view departure = {};
};

// What the lists below set where their design leaves it to the grid (README).
constexpr std::string_view kOwnLook =
    "its design leaves its rows, header and selection to the grid's own; the list's are "
    "written in the README";

const ListDesign kDesigns[] = {
    // The new game's leagues and the custom championship's countries: the country's index kept
    // out of sight; the custom mode greys the leagues.
    {.window = "Form9", .list = "list1", .hidden = {"indice"}},
    {.window = "Form9",
     .list = "list1",
     .view = "in the custom mode",
     .in_view = [](Form& f) { return ControlNamed<TMarkupRadioButton>(f, "rd2").Checked(); },
     .enabled = false},
    {.window = "Form39", .list = "list1", .hidden = {"indice"}},
    // The saved games: the file's status kept out of sight.
    {.window = "Form21", .list = "grid1", .hidden = {"gcstatus"}, .shown = {"gcarquivo"}},
    // The main window's squad; its chosen row in the club's colours.
    {.window = "Form13",
     .list = "gridview1",
     .header = true,
     .whole_row = true,
     .row_height = 20,
     .header_height = 16,
     .club_colours = true,
     .widths = {{"status", 22},
                {"posicaojog", 25},
                {"condicao", 18},
                {"funcaojog", 40},
                {"forca", 30},
                {"salario", 53},
                {"passe", 53},
                {"idade", 22},
                {"moral", 30}},
     .hidden = {"id", "passet", "salariot", "gcstatus"},
     .aligned = {{"status", taCenter},
                 {"posicaojog", taCenter},
                 {"funcaojog", taCenter},
                 {"forca", taCenter},
                 {"gols", taLeftJustify},
                 {"idade", taLeftJustify}},
     .opens_on = [](TReportGrid&) { return 0; },
     .sorted_by_list = {"status", "condicao", "nome", "funcaojog", "forca", "energia", "gols",
                        "habilidades", "idade", "moral"},
     .sorted_by_window = {"posicaojog", "salario", "passe"}},
    // Its name, goals, energy and characteristics by the screen's size.
    {.window = "Form13",
     .list = "gridview1",
     .view = "on a screen that keeps the design",
     .at_size = KeepsDesignWidths,
     .widths = {{"nome", 87}, {"gols", 20}, {"energia", 60}, {"habilidades", 45}}},
    {.window = "Form13",
     .list = "gridview1",
     .view = "on a standard screen up to 1024 wide",
     .at_size =
         [](ScreenSize s) { return IsStandardScreen(s) && s.width > 800 && s.width <= 1024; },
     .widths = {{"nome", 100}, {"gols", 30}, {"energia", 80}, {"habilidades", 55}}},
    {.window = "Form13",
     .list = "gridview1",
     .view = "on a standard screen wider than 1024",
     .at_size = [](ScreenSize s) { return IsStandardScreen(s) && s.width > 1024; },
     .widths = {{"nome", 120}, {"gols", 30}, {"energia", 110}, {"habilidades", 60}}},
    {.window = "Form13",
     .list = "gridview1",
     .view = "on a wide screen",
     .at_size = [](ScreenSize s) { return IsWideScreen(s); },
     .widths = {{"nome", 100}, {"gols", 30}, {"energia", 80}, {"habilidades", 55}}},
    // The national team's squad in its hub, wider on every screen above the design's.
    {.window = "Form75",
     .list = "gridview1",
     .whole_row = true,
     .row_height = 20,
     .hidden = {"id", "status", "funcaojog", "gols", "moral"},
     .shown = {"posicaojog", "condicao", "nome", "forca", "energia", "habilidades", "idade"}},
    {.window = "Form75",
     .list = "gridview1",
     .view = "above the design's screen class",
     .at_size = [](ScreenSize s) { return ScreenSizeClass(s) > 1; },
     .widths =
         {{"nome", 100}, {"energia", 80}, {"habilidades", 55}, {"gols", 30}, {"funcaojog", 70}}},
    // The fixtures by round.
    {.window = "Form63",
     .list = "t1",
     .header = true,
     .whole_row = true,
     .row_height = 22,
     .selection = clGreen,
     .widths = {{"gcescudo1", 30},
                {"casa", 90},
                {"placar", 40},
                {"fora", 90},
                {"gcescudo2", 30},
                {"publico", 100},
                {"renda", 100},
                {"vazio", 20}},
     .hidden = {"id", "jogo"},
     .columns_stay = true,
     .departure = "the names drawn as wide as the round's longest need, from the width the "
                  "figures beside them leave unused, and its rows 22 high for the crests "
                  "(README)"},
    // The round results: a shorter list on a state championship's day, under its selector; the
    // first match of the day chosen.
    {.window = "Form67",
     .list = "grid1",
     .header = false,
     .whole_row = true,
     .row_height = 22,
     .hidden = {"id"},
     .opens_on = [](TReportGrid& g) { return g.GetCellTextByVariant("id", 0) == "-1" ? 1 : 0; },
     .departure = kOwnLook},
    {.window = "Form67",
     .list = "grid1",
     .view = "on a state championship's day",
     .in_view = [](Form&) { return Game().game_state.match_kind == ckStateChampionship; },
     .height = 480},
    // The season review's national and international honours, side by side.
    {.window = "Form26",
     .list = "gridc",
     .view = "beside the international honours",
     .in_view = [](Form& f) { return Shown(f, "gridi"); },
     .header = false,
     .whole_row = true,
     .row_height = 22,
     .widths = {{"gcinfo1", 275}},
     .departure = kOwnLook},
    {.window = "Form26",
     .list = "gridi",
     .header = false,
     .whole_row = true,
     .row_height = 22,
     .widths = {{"gcinfo1", 275}},
     .departure = kOwnLook},
    // The line-up's squad, the saved tactics.
    {.window = "Form87",
     .list = "gridview1",
     .whole_row = true,
     .row_height = 18,
     .hidden = {"id", "funcaojog", "passe", "moral", "passet", "salariot", "gcstatus"},
     .shown = {"status", "posicaojog", "condicao", "nome", "forca", "energia", "lado", "gols",
               "habilidades", "idade"},
     .departure = kOwnLook},
    {.window = "Form90",
     .list = "grid1",
     .whole_row = true,
     .row_height = 18,
     .hidden = {"tid"},
     .shown = {"tnome", "tformacao"},
     .departure = kOwnLook},
    // The team view's tree of clubs and squad.
    {.window = "Form14",
     .list = "ReportGrid1",
     .header = false,
     .whole_row = true,
     .row_height = 18,
     .hidden = {"treeid"},
     .shown = {"treetree"},
     .departure = kOwnLook},
    {.window = "Form14",
     .list = "joglist",
     .whole_row = true,
     .row_height = 18,
     .hidden = {"id"},
     .opens_on = [](TReportGrid&) { return 0; },
     .departure = kOwnLook},
    // The national team's call-up: the search's players and those called up.
    {.window = "Form77",
     .list = "gfind",
     .whole_row = true,
     .row_height = 18,
     .hidden = {"gcid"},
     .departure = kOwnLook},
    {.window = "Form77",
     .list = "gsel",
     .whole_row = true,
     .row_height = 18,
     .hidden = {"gcid2"},
     .departure = kOwnLook},
    // The player search's results.
    {.window = "Form27",
     .list = "gfind",
     .whole_row = true,
     .row_height = 18,
     .hidden = {"gcid", "gcvalortmp"},
     .sorted_by_list = {"gcpais", "gcimg", "gcnome", "gcclube", "gcposicao", "gclado", "gcforca",
                        "gcidade", "gcsalario", "gchabilidade", "gcavenda", "gcgols"},
     .sorted_by_window = {"gcpasse"},
     .departure = kOwnLook},
    // A club's season matches, oldest first.
    {.window = "Form18",
     .list = "list1",
     .hidden = {"gcid"},
     .aligned = {{"gcdata", taRightJustify},
                 {"gcforacasa", taCenter},
                 {"gctime1", taRightJustify},
                 {"gcx", taCenter}},
     .opens_ordered_by = "gcdata",
     .departure = "the game lists the matches by date, no hidden date column sorted by the "
                  "list: the same order"},
    // A player's matches of the season with his ratings, newest first.
    {.window = "Form16",
     .list = "gridview1",
     .widths = {{"gcdata", 70}, {"gcjogo", 190}, {"gcnota", 40}},
     .hidden = {"gcid"}},
    {.window = "Form16",
     .list = "gridview1",
     .view = "with several matches",
     .in_view = [](Form& f) { return ControlNamed<TReportGrid>(f, "gridview1").GetRowCount() > 1; },
     .opens_ordered_by = "gcdata",
     .descending = true,
     .departure = "the game lists the ratings newest first before they are listed, no sort of "
                  "the grid: the same order"},
    // The coach ranking: the title counts kept out of sight, the coach the window opens on
    // chosen, his row scrolled into sight.
    {.window = "Form47",
     .list = "gridview1",
     .whole_row = true,
     .hidden = {"id", "Mundial", "lib", "sul", "nacional", "copa", "estadual"},
     .shown = {"colocacao", "gctecnico", "timeatual", "pontos"},
     .chosen_in_sight = true,
     .opens_ordered_by = "pontos",
     .descending = true},
    // The season's scorers; the best of all time with their career totals.
    {.window = "Form20",
     .list = "t1",
     .widths = {{"gcjogador", 130}, {"gcclube", 100}},
     .hidden = {"gcid", "gcjogid"}},
    {.window = "Form20",
     .list = "t1",
     .view = "of all time",
     .in_view =
         [](Form& f) { return ControlNamed<ComboBox>(f, "combo1").Text() == "Melhores de Sempre"; },
     .hidden = {"gcgols", "gcjogos"},
     .shown = {"gcgolst", "gcjogost"},
     .opens_ordered_by = "gcgolst",
     .descending = true},
    {.window = "Form20",
     .list = "t1",
     .view = "of a season",
     .in_view =
         [](Form& f) { return ControlNamed<ComboBox>(f, "combo1").Text() != "Melhores de Sempre"; },
     .hidden = {"gcgolst", "gcjogost"},
     .shown = {"gcgols", "gcjogos"},
     .opens_ordered_by = "gcgols",
     .descending = true},
    // The transfers, and the coaches' appointments in the same list.
    {.window = "Form58", .list = "Gridview1", .whole_row = true, .row_height = 18,
     .departure = kOwnLook},
    {.window = "Form58",
     .list = "Gridview1",
     .view = "of players",
     .in_view =
         [](Form& f) {
             return static_cast<TForm58&>(f).mode() != TransferListMode::kCoachAppointments;
         },
     .widths = {{"gcano", 70},
                {"Gcjogador", 120},
                {"gcorigem", 115},
                {"gcdestino", 115},
                {"gcvalor", 100}},
     .hidden = {"id"},
     .opens_ordered_by = "gcano",
     .descending = true},
    {.window = "Form58",
     .list = "Gridview1",
     .view = "of coaches",
     .in_view =
         [](Form& f) {
             return static_cast<TForm58&>(f).mode() == TransferListMode::kCoachAppointments;
         },
     .widths = {{"gcano", 70}, {"Gcjogador", 160}, {"gcdestino", 200}},
     .hidden = {"id", "gcorigem", "gcvalor"},
     .opens_ordered_by = "gcano",
     .descending = true},
    // The club rankings: one list shown at a time; no column of a competition the game does not
    // play.
    {.window = "Form71",
     .list = "listr1",
     .view = "by placing",
     .in_view = [](Form& f) { return static_cast<TForm71&>(f).Ranking() == 1; },
     .visible = true,
     .opens_ordered_by = "gctotal1",
     .descending = true,
     .departure = "the game ranks the clubs itself, a rule that runs without a window, ties in "
                  "the clubs' order, and writes the ranks in that order, where the list's own "
                  "sort would leave ties in an order of its own before the ranks are written: "
                  "the same order but for ties, no sort mark on \"Total\""},
    {.window = "Form71",
     .list = "listr1",
     .view = "by reputation",
     .in_view = [](Form& f) { return static_cast<TForm71&>(f).Ranking() == 3; },
     .visible = true,
     .hidden = {"gcestadual1", "gccopa1", "gclibertadores1", "gcsulamericana1", "gcmundial1",
                "gctotal1"}},
    {.window = "Form71",
     .list = "listr1",
     .view = "by points",
     .in_view = [](Form& f) { return static_cast<TForm71&>(f).Ranking() == 2; },
     .visible = false},
    {.window = "Form71",
     .list = "listr2",
     .view = "by points",
     .in_view = [](Form& f) { return static_cast<TForm71&>(f).Ranking() == 2; },
     .visible = true,
     .opens_ordered_by = "gctotal2",
     .descending = true},
    {.window = "Form71",
     .list = "listr2",
     .view = "by placing or reputation",
     .in_view = [](Form& f) { return static_cast<TForm71&>(f).Ranking() != 2; },
     .visible = false},
    {.window = "Form71",
     .list = "listr1",
     .view = "without state championships",
     .in_view = [](Form&) { return !Game().game_state.state_leagues_on; },
     .hidden = {"gcid1", "gcestadual1"}},
    {.window = "Form71",
     .list = "listr2",
     .view = "without state championships",
     .in_view = [](Form&) { return !Game().game_state.state_leagues_on; },
     .hidden = {"gcid2", "gcestadual2"}},
    // The head-to-head: the meetings in the order they were played.
    {.window = "Form15", .list = "Gridview1", .opens_ordered_by = "gcano"},
    // The state champions: flag, state, champion, runner-up, scorer.
    {.window = "Form66", .list = "gcamp", .whole_row = true, .departure = kOwnLook},
    // The club record.
    {.window = "Form55", .list = "Grid", .hidden = {"anoid"}},
    // The inbox, newest first.
    {.window = "Form62",
     .list = "grid1",
     .header = true,
     .whole_row = true,
     .selected_text = clWhite,
     .widths = {{"lido", 25}, {"assunto", 250}, {"from", 200}},
     .hidden = {"id"},
     .opens_ordered_by = "gcdata",
     .descending = true},
    // The editor's club list, national-team list and squad: one team list shown at a time.
    {.window = "Form3",
     .list = "gridtimes",
     .header = true,
     .whole_row = true,
     .row_height = 20,
     .selection = clGreen,
     .selected_text = clWhite,
     .grid_lines = clWhite,
     .widths = {{"clube", 130}, {"paisimg", 25}, {"nivel", 40}, {"erros", 20}},
     .hidden = {"id"},
     .aligned = {{"erros", taCenter}},
     .auto_scroll = true},
    {.window = "Form3",
     .list = "gridtimes",
     .view = "on the clubs' page, as it opens",
     // A club searched for is chosen instead of the first.
     .in_view =
         [](Form& f) {
             return !Shown(f, "gridselecoes") && ControlNamed<Edit>(f, "Edit1").Text().empty();
         },
     .visible = true,
     .opens_on = [](TReportGrid&) { return 0; },
     .sorted_by_list = {"clube", "paisimg", "nivel"},
     .sorted_by_window = {"paisnome"}},
    {.window = "Form3",
     .list = "gridselecoes",
     .header = true,
     .whole_row = true,
     .row_height = 20,
     .widths = {{"paisimg2", 25}, {"selnome", 130}, {"selnivel", 60}},
     .hidden = {"idsel"}},
    {.window = "Form3",
     .list = "gridselecoes",
     .view = "on the clubs' page",
     .in_view = [](Form& f) { return Shown(f, "gridtimes"); },
     .visible = false},
    {.window = "Form3",
     .list = "gridselecoes",
     .view = "on the national teams' page",
     .in_view = [](Form& f) { return !Shown(f, "gridtimes"); },
     .visible = true,
     .sorted_by_list = {"paisimg2", "selnome", "selnivel"}},
    {.window = "Form3",
     .list = "Grid1",
     .whole_row = true,
     .widths = {{"nome", 110}, {"posicaojog", 70}, {"habilidadejog", 60}},
     .hidden = {"idjog"},
     .aligned = {{"idade", taCenter}},
     .columns_stay = true,
     .departure = kOwnLook},
    // The editor's move window.
    {.window = "Form79",
     .list = "grid1",
     .header = true,
     .whole_row = true,
     .selection = clGreen,
     .widths = {{"clube", 130}, {"paisimg", 25}},
     .hidden = {"idtr"},
     .auto_scroll = true},
    // The human coaches (a report list view, its columns named by their places): the row's
    // number, and the coach's index kept out of sight.
    {.window = "Form50",
     .list = "list1",
     .header = true,
     .whole_row = true,
     .widths = {{"0", 25}, {"3", 0}}},
    // The shoot-out's takers to choose from: the player's index kept out of sight.
    {.window = "Form37", .list = "ListView1", .hidden = {"4"}},
    // The editor's picture picker: one column of names with no header, in their order.
    {.window = "form43",
     .list = "list1",
     .header = false,
     .widths = {{"0", 200}},
     .sorted_captions = true},
};

// The lists whose design names their columns' contents and their rows' colours only, nothing
// the table above holds.
struct ContentsOnly {
    std::string_view window;
    std::string_view list;
    std::string_view what;
};
const ContentsOnly kNothingNamed[] = {
    {"Form32", "list1", "the options' leagues shown: flag, tick and country, a click flips it"},
    {"Form30", "ljog", "the job offer's squad: its columns' captions"},
    {"Form53", "ListView1", "the injury's replacements: its columns' captions"},
    {"Form34", "ListView1", "the penalty's takers: its columns' captions"},
    {"Form37", "ListView2", "the shoot-out's order: the takers moved into it"},
    {"Form38", "lista1", "the shoot-out's kicks of one side"},
    {"Form38", "lista2", "the shoot-out's kicks of the other side"},
    {"Form19", "grid1", "the coach's trophies: its columns' contents and headings' colours"},
};

std::string Hex(TColor colour) {
    char text[16];
    std::snprintf(text, sizeof text, "$%06X", ColorToOpaqueARGB(colour) & 0xFFFFFFu);
    return text;
}

std::string AlignmentName(Alignment a) {
    return a == taCenter ? "centred" : a == taRightJustify ? "right" : "left";
}

// What a cell's text orders by: a date "dd/mm/yyyy" as yyyymmdd, else its number.
long long OrderKey(const std::string& text) {
    int day = 0, month = 0, year = 0;
    if (const size_t slash = text.find('/');
        slash != std::string::npos && slash >= 2 &&
        std::sscanf(text.c_str() + slash - 2, "%d/%d/%d", &day, &month, &year) == 3)
        return year * 10000LL + month * 100 + day;
    return std::atoll(text.c_str());
}

// Clicks the middle of `area` of `control` (its client pixels) the way the mouse does.
void ClickIn(Screen& screen, Control& control, const Rect& area) {
    const Point at =
        control.ClientToScreen({(area.left + area.right) / 2, (area.top + area.bottom) / 2});
    for (const InputEvent::Kind kind :
         {InputEvent::MouseMove, InputEvent::MouseDown, InputEvent::MouseUp}) {
        InputEvent e{kind};
        e.x = at.x;
        e.y = at.y;
        e.button = mbLeft;
        screen.HandleInput(e);
    }
}

// What a grid drew in one paint of the whole of it: the header cell and the body cells of each
// column as the paint placed them (the grid's client pixels, with each cell's row) and the
// screen's pixels after it.
struct DrawnGrid {
    std::map<int, Rect> header;
    std::map<int, std::vector<std::pair<int, Rect>>> cells;
    PixelView pixels;
};

DrawnGrid PaintGrid(Screen& screen, TGrCustomGridControl& grid) {
    DrawnGrid drawn;
    const auto header_drawn = grid.on_custom_draw_header;
    const auto cell_drawn = grid.on_draw_cell_background;
    grid.on_custom_draw_header = [&](int col, const Rect& r) {
        drawn.header[col] = r;
        if (header_drawn) header_drawn(col, r);
    };
    grid.on_draw_cell_background = [&](int col, int row, const Rect& r, TCellState state,
                                       bool& fill) {
        drawn.cells[col].emplace_back(row, r);
        if (cell_drawn) cell_drawn(col, row, r, state, fill);
    };
    grid.Invalidate();
    screen.Paint();
    grid.on_custom_draw_header = header_drawn;
    grid.on_draw_cell_background = cell_drawn;
    drawn.pixels = screen.BackBuffer();
    return drawn;
}

// The width a column was drawn at: its header cell's, or without a header its cells' and the
// grid line right of them; -1 when the paint drew none of it.
int DrawnWidth(const TGrCustomGridControl& grid, const DrawnGrid& drawn, int col) {
    if (const auto h = drawn.header.find(col); h != drawn.header.end()) return h->second.width();
    const auto c = drawn.cells.find(col);
    if (c == drawn.cells.end() || c->second.empty()) return -1;
    const bool line = grid.Options().Has(goGrid) && grid.GridLinesStyle != lsHorizontalOnly &&
                      grid.GridLinesStyle != lsActiveHorzOnly;
    return c->second.front().second.width() + (line ? 1 : 0);
}

// The widths the grid's fit makes of the design's: the columns the row names at their designed
// widths, the others at the window's, fitted to the list's room and texts as the grid fits them
// (the README's departure: the spare width to the names, and a name too narrow for its texts
// taking what the other columns leave unused beside theirs). By collection index; empty for a
// grid that does not fit its columns.
std::map<int, int> FittedDesign(const TGrCustomGridControl& grid, const ListDesign& d) {
    TGrCustomGridControl::ColumnFitRecord from = grid.LastColumnFit();
    if (!grid.FitColumns || from.columns.empty()) return {};
    // No design names a column's least width: each has the grid's, 8 pixels.
    for (FitColumn& c : from.fit) c.min_width = 8;
    for (const auto& [name, width] : d.widths)
        if (const TGrCustomColumn* c = grid.GetColumnByName(name))
            for (std::size_t i = 0; i < from.columns.size(); ++i)
                if (from.columns[i] == c->GetIndex()) from.fit[i].designed = width;
    const std::vector<int> widths =
        FitColumnWidths(from.fit, from.room, from.numerator, from.denominator);
    std::map<int, int> fitted;
    for (std::size_t i = 0; i < from.columns.size(); ++i) fitted[from.columns[i]] = widths[i];
    return fitted;
}

// Where the texts of a column land in their cells, from the pixels: "left", "right" or
// "centred" as most of its cells draw theirs. A text's letters are found against the cell's own
// colour and measured from the room the cell gives its text (the cell less its padding and 2
// pixels either side); a text within 2 pixels of one side of it, or as far from both within 2,
// tells, one with little room to spare does not. The chosen row, whose focus frame runs along
// its cells' edges, and the tree's column, which draws its lines before its texts, are left
// out. Empty when no cell tells.
std::string DrawnAlignment(TGrCustomGridControl& grid, const DrawnGrid& drawn, int col) {
    const auto cells = drawn.cells.find(col);
    const TGrCustomColumn& column = grid.Columns().GetItem(col);
    if (cells == drawn.cells.end() || dynamic_cast<const TGrImageColumn*>(&column) ||
        dynamic_cast<const TGrGraphicColumn*>(&column) ||
        dynamic_cast<const TGrProgressColumn*>(&column) ||
        dynamic_cast<const TGrTreeColumn*>(&column))
        return {};
    const PixelView& view = drawn.pixels;
    auto pixel = [&](int x, int y) { return view.pixels[y * (view.stride / 4) + x] & 0xFFFFFFu; };
    auto far = [](std::uint32_t a, std::uint32_t b) {
        int d = 0;
        for (int shift = 0; shift < 24; shift += 8)
            d += std::abs(int((a >> shift) & 0xFF) - int((b >> shift) & 0xFF));
        return d > 96;
    };
    const int inset = column.Padding() + 2;
    int left = 0, right = 0, centred = 0;
    for (const auto& [row, cell] : cells->second) {
        if (row == grid.SelectedRow()) continue;
        const Point at = grid.ClientToScreen({cell.left, cell.top});
        const Rect on{at.x, at.y, at.x + cell.width(), at.y + cell.height()};
        if (!Rect{0, 0, view.width, view.height}.encloses(on) || on.width() <= 2 * inset) continue;
        // The cell's own colour: what most of its pixels show.
        std::map<std::uint32_t, int> colours;
        for (int y = on.top; y < on.bottom; ++y)
            for (int x = on.left; x < on.right; ++x) ++colours[pixel(x, y)];
        const std::uint32_t ground =
            std::max_element(colours.begin(), colours.end(), [](const auto& a, const auto& b) {
                return a.second < b.second;
            })->first;
        int first = -1, last = -1;
        for (int x = on.left + inset; x < on.right - inset; ++x)
            for (int y = on.top; y < on.bottom; ++y)
                if (far(pixel(x, y), ground)) {
                    if (first < 0) first = x;
                    last = x;
                    break;
                }
        if (first < 0) continue;
        const int before = first - (on.left + inset), after = on.right - inset - 1 - last;
        if (std::getenv("KV_DEBUG_ALIGN") && column.Name() == std::getenv("KV_DEBUG_ALIGN"))
            std::fprintf(stderr, "%s row %d: %d wide, before %d after %d\n",
                         column.Name().c_str(), row, cell.width(), before, after);
        if (before <= 2 && after > 2)
            ++left;
        else if (after <= 2 && before > 2)
            ++right;
        else if (before > 2 && std::abs(before - after) <= 2)
            ++centred;
    }
    if (left + right + centred == 0) return {};
    if (centred >= left && centred >= right) return "centred";
    return left >= right ? "left" : "right";
}

// A length of the design as the window has it on this screen.
int Scaled(const Form& form, int design) {
    for (const WindowLayout* layout : EveryWindowLayout())
        if (layout->name == form.Name()) return layout->scales ? ScaledToScreen(design) : design;
    return design;
}

// The lists of a window: report grids, list views and list boxes, by name.
std::map<std::string, Control*> ListsOf(Form& form) {
    std::map<std::string, Control*> lists;
    ForEachControl(form, [&](Control& c) {
        if (dynamic_cast<TGrCustomGridControl*>(&c) || dynamic_cast<ListView*>(&c) ||
            dynamic_cast<ListBox*>(&c))
            lists.emplace(c.Name(), &c);
    });
    return lists;
}

// How the list differs from its design, one line each.
// `as_it_opens`: the window as it opened, before a player chose anything on it (the row it
// opens on is seen only then).
std::vector<std::string> Differences(Screen& screen, Form& form, Control& list,
                                     const ListDesign& d, bool as_it_opens) {
    std::string where = std::string(d.window) + "." + std::string(d.list);
    if (!d.view.empty()) where += " (" + std::string(d.view) + ")";
    where += ": ";
    std::vector<std::string> found;
    auto differ = [&](const std::string& what, const std::string& has, const std::string& named) {
        if (has != named) found.push_back(where + what + " " + has + ", designed " + named);
    };
    auto on_off = [](bool value, const char* on, const char* off) { return value ? on : off; };
    if (d.visible)
        differ("list", on_off(list.Visible(), "shown", "hidden"),
               on_off(*d.visible, "shown", "hidden"));
    if (d.enabled)
        differ("list", on_off(list.Enabled(), "enabled", "greyed"),
               on_off(*d.enabled, "enabled", "greyed"));
    auto* grid = dynamic_cast<TReportGrid*>(&list);
    if (d.height && grid) {
        // Shortened to end on a whole row, by less than a row.
        const int designed = grid->ScaledFromDesign(*d.height);
        if (list.Height() > designed || list.Height() <= designed - grid->RowSize())
            found.push_back(where + "height " + std::to_string(list.Height()) + ", designed " +
                            std::to_string(designed) + " to a whole row");
    }
    if (auto* view = dynamic_cast<ListView*>(&list)) {
        if (d.header)
            differ("header", on_off(view->show_column_headers, "shown", "hidden"),
                   on_off(*d.header, "shown", "hidden"));
        if (d.whole_row)
            differ("selection", on_off(view->row_select, "whole row", "caption"),
                   on_off(*d.whole_row, "whole row", "caption"));
        auto column = [&](std::string_view place) -> const ListColumn* {
            const size_t at = std::stoul(std::string(place));
            if (at < view->Columns().size()) return &view->Columns()[at];
            found.push_back(where + "no column " + std::string(place));
            return nullptr;
        };
        for (const auto& [place, width] : d.widths)
            if (const ListColumn* c = column(place))
                differ("width of column " + std::string(place), std::to_string(c->width),
                       std::to_string(Scaled(form, width)));
        for (const bool hidden : {true, false})
            for (const std::string_view place : hidden ? d.hidden : d.shown)
                if (const ListColumn* c = column(place))
                    differ("column " + std::string(place), on_off(c->width > 0, "shown", "hidden"),
                           on_off(!hidden, "shown", "hidden"));
        return found;
    }
    if (auto* box = dynamic_cast<ListBox*>(&list)) {
        // A box of one column as wide as itself: no header, its item chosen whole.
        if (d.header) differ("header", "hidden", on_off(*d.header, "shown", "hidden"));
        for (const auto& [place, width] : d.widths)
            differ("width of column " + std::string(place), std::to_string(box->Width()),
                   std::to_string(Scaled(form, width)));
        if (d.sorted_captions)
            differ("order",
                   on_off(std::is_sorted(box->Items().begin(), box->Items().end()), "sorted",
                          "unsorted"),
                   "sorted");
        return found;
    }
    if (!grid) return {where + "a list of a kind the table cannot read"};
    // What the grid draws: its rows' and header's heights, which grow with the list's scale,
    // each column's width after the grid fitted it and where each column's texts land. A list
    // out of sight draws none of it.
    const bool showing = grid->Showing();
    const DrawnGrid drawn = showing ? PaintGrid(screen, *grid) : DrawnGrid{};
    if (d.row_height && showing) {
        const auto painted = std::find_if(drawn.cells.begin(), drawn.cells.end(),
                                          [](const auto& c) { return !c.second.empty(); });
        if (painted != drawn.cells.end())
            differ("row height", std::to_string(painted->second.front().second.height()),
                   std::to_string(grid->ScaledFromDesign(*d.row_height)));
    }
    if (d.header_height && showing && !drawn.header.empty())
        differ("header height", std::to_string(drawn.header.begin()->second.height()),
               std::to_string(grid->ScaledFromDesign(*d.header_height)));
    const TGridOptions options = grid->Options();
    if (d.header && showing)
        differ("header", on_off(!drawn.header.empty(), "shown", "hidden"),
               on_off(*d.header, "shown", "hidden"));
    if (d.whole_row)
        differ("selection", on_off(options.Has(goSelectFullRow), "whole row", "cell"),
               on_off(*d.whole_row, "whole row", "cell"));
    if (d.selection) differ("selection colour", Hex(grid->SelectionColor), Hex(*d.selection));
    if (d.selected_text)
        differ("selected text colour", Hex(grid->HighlightedTextColor), Hex(*d.selected_text));
    if (d.grid_lines) {
        differ("grid lines", on_off(options.Has(goGrid), "drawn", "none"), "drawn");
        differ("grid lines' colour", Hex(grid->GridLinesColor), Hex(*d.grid_lines));
    }
    if (d.club_colours && Game().game_state.user_club >= 0) {
        const t_team& club = Game().teams[Game().game_state.user_club];
        const bool white_letters = (club.text_colour & 0xFFFFFF) == 0xFFFFFF;
        differ("selection colour", Hex(grid->SelectionColor),
               Hex(white_letters ? club.back_colour : club.text_colour));
        differ("selected text colour", Hex(grid->HighlightedTextColor),
               Hex(white_letters ? club.text_colour : club.back_colour));
    }
    auto column = [&](std::string_view name) {
        TGrCustomColumn* c = grid->Columns().ColumnByName(name);
        if (!c) found.push_back(where + "no column " + std::string(name));
        return c;
    };
    const std::map<int, int> fitted = FittedDesign(*grid, d);
    for (const auto& [name, width] : d.widths)
        if (TGrCustomColumn* c = column(name); c && c->Visible() && showing) {
            const int drawn_width = DrawnWidth(*grid, drawn, c->GetIndex());
            const int scaled = grid->ScaledFromDesign(width);
            const auto f = fitted.find(c->GetIndex());
            const int wanted = f == fitted.end() ? scaled : f->second;
            const std::string here = wanted != scaled ? " (" + std::to_string(wanted) + " fitted)"
                                     : wanted != width ? " (" + std::to_string(wanted) + " here)"
                                                       : "";
            if (drawn_width != wanted)
                found.push_back(where + "width of " + std::string(name) + " " +
                                std::to_string(drawn_width) + ", designed " +
                                std::to_string(width) + here);
        }
    for (const bool hidden : {true, false})
        for (const std::string_view name : hidden ? d.hidden : d.shown)
            if (TGrCustomColumn* c = column(name))
                differ("column " + std::string(name), on_off(c->Visible(), "shown", "hidden"),
                       on_off(!hidden, "shown", "hidden"));
    for (const auto& [name, alignment] : d.aligned)
        if (TGrCustomColumn* c = column(name); c && showing) {
            const std::string seen = DrawnAlignment(*grid, drawn, c->GetIndex());
            if (!seen.empty()) differ("alignment of " + std::string(name), seen,
                                      AlignmentName(alignment));
        }
    if (d.auto_scroll)
        differ("scrolling to the chosen row", on_off(grid->AutoScroll, "on", "off"), "on");
    if (d.opens_on && as_it_opens && grid->GetRowCount() > 0)
        differ("row chosen on opening", std::to_string(grid->SelectedRow()),
               std::to_string(d.opens_on(*grid)));
    if (d.chosen_in_sight && grid->SelectedRow() >= 0) {
        const int row = grid->SelectedRow();
        const int top = grid->TopRow(), last = grid->LastFullRow();
        if (row < top || row > last)
            found.push_back(where + "chosen row " + std::to_string(row) + " out of sight (rows " +
                            std::to_string(top) + "-" + std::to_string(last) + " shown)");
    }
    if (d.columns_stay)
        differ("columns", on_off(options.Has(goDisableColumnMoving), "stay", "move"), "stay");

    if (!d.opens_ordered_by.empty()) {
        // Rows with nothing in the column (headings) stand outside the order.
        int out_of_order = -1;
        std::optional<long long> before;
        for (int row = 0; row < grid->GetRowCount() && out_of_order < 0; ++row) {
            const std::string text = grid->GetCellTextByVariant(d.opens_ordered_by, row);
            if (text.empty()) continue;
            const long long key = OrderKey(text);
            if (before && (d.descending ? *before < key : *before > key)) out_of_order = row;
            before = key;
        }
        differ("rows in the order of " + std::string(d.opens_ordered_by),
               out_of_order < 0 ? "yes" : "not from row " + std::to_string(out_of_order), "yes");
    }
    for (const bool by_list : {true, false})
        for (const std::string_view name : by_list ? d.sorted_by_list : d.sorted_by_window) {
            TGrCustomColumn* c = grid->Columns().ColumnByName(name);
            if (!c || !c->Visible()) {
                found.push_back(where + "no shown column " + std::string(name));
                continue;
            }
            ClickIn(screen, *grid, grid->GetHeaderCellRect(*c));
            differ("a click on the header of " + std::string(name),
                   grid->SortedColumn() == c ? "sorts by it" : "does not sort by it",
                   by_list ? "sorts by it" : "does not sort by it");
        }
    return found;
}

// What a list's design leaves to the grid is drawn as the grid draws it by default: a header
// 18 pixels high over rows of 16 (both grown with the list's scale), a cell chosen rather than a
// whole row in the desktop's selection colours, no grid lines, and every column's texts where
// its class places them (numbers on the right, the rest on the left).
std::vector<std::string> DefaultDifferences(Screen& screen, const std::string& list,
                                            TReportGrid& grid,
                                            const std::vector<const ListDesign*>& rows) {
    std::vector<std::string> found;
    if (!grid.Showing()) return found;
    auto named = [&](auto field) {
        return std::any_of(rows.begin(), rows.end(),
                           [&](const ListDesign* d) { return bool(d->*field); });
    };
    auto differ = [&](const std::string& what, const std::string& has,
                      const std::string& by_default) {
        if (has != by_default)
            found.push_back(list + ": " + what + " " + has + ", by default " + by_default);
    };
    const DrawnGrid drawn = PaintGrid(screen, grid);
    const TGridOptions options = grid.Options();
    if (!named(&ListDesign::header)) differ("header", drawn.header.empty() ? "hidden" : "shown", "shown");
    if (!named(&ListDesign::header_height) && !drawn.header.empty())
        differ("header height", std::to_string(drawn.header.begin()->second.height()),
               std::to_string(grid.ScaledFromDesign(18)));
    if (!named(&ListDesign::row_height)) {
        const auto painted = std::find_if(drawn.cells.begin(), drawn.cells.end(),
                                          [](const auto& c) { return !c.second.empty(); });
        if (painted != drawn.cells.end())
            differ("row height", std::to_string(painted->second.front().second.height()),
                   std::to_string(grid.ScaledFromDesign(16)));
    }
    if (!named(&ListDesign::whole_row))
        differ("selection", options.Has(goSelectFullRow) ? "whole row" : "cell", "cell");
    const bool club_colours = named(&ListDesign::club_colours);
    if (!named(&ListDesign::selection) && !club_colours)
        differ("selection colour", Hex(grid.SelectionColor), Hex(clHighlight));
    if (!named(&ListDesign::selected_text) && !club_colours)
        differ("selected text colour", Hex(grid.HighlightedTextColor), Hex(clHighlightText));
    if (!named(&ListDesign::grid_lines))
        differ("grid lines", options.Has(goGrid) ? "drawn" : "none", "none");
    for (int col = 0; col < grid.Columns().Count(); ++col) {
        const TGrCustomColumn& c = grid.Columns().GetItem(col);
        if (!c.Visible()) continue;
        const bool aligned = std::any_of(rows.begin(), rows.end(), [&](const ListDesign* d) {
            return std::any_of(d->aligned.begin(), d->aligned.end(),
                               [&](const auto& a) { return a.first == c.Name(); });
        });
        if (aligned) continue;
        const std::string seen = DrawnAlignment(grid, drawn, col);
        if (!seen.empty())
            differ("alignment of " + c.Name(), seen,
                   dynamic_cast<const TGrNumberColumn*>(&c) ? "right" : "left");
    }
    return found;
}

// What one window shows in one view at one size: the rows of the table that held there, the
// lists no row places, and how the lists differ from their rows.
struct Seen {
    std::set<int> rows;
    std::set<int> nothing_named;
    std::set<std::string> unplaced;
    std::vector<std::string> faults;
};

// Something done to the window before it is checked: a fault planted to see it reported.
using Plant = std::function<void(Form&)>;

Seen Check(Screen& screen, Form& form, ScreenSize size, bool as_it_opens) {
    Seen seen;
    const std::map<std::string, Control*> lists = ListsOf(form);
    for (const auto& [name, list] : lists) {
        bool placed = false;
        for (size_t n = 0; n < std::size(kNothingNamed); ++n)
            if (kNothingNamed[n].window == form.Name() && kNothingNamed[n].list == name) {
                placed = true;
                seen.nothing_named.insert(static_cast<int>(n));
            }
        std::vector<const ListDesign*> held;
        for (size_t r = 0; r < std::size(kDesigns); ++r) {
            const ListDesign& d = kDesigns[r];
            if (d.window != form.Name() || d.list != name) continue;
            if ((d.at_size && !d.at_size(size)) || (d.in_view && !d.in_view(form))) continue;
            placed = true;
            held.push_back(&d);
            seen.rows.insert(static_cast<int>(r));
            for (std::string& f : Differences(screen, form, *list, d, as_it_opens))
                seen.faults.push_back(std::move(f));
        }
        if (!placed) seen.unplaced.insert(name);
        else if (auto* grid = dynamic_cast<TReportGrid*>(list))
            for (std::string& f : DefaultDifferences(screen, form.Name() + "." + name, *grid, held))
                seen.faults.push_back(std::move(f));
    }
    return seen;
}

std::string Text(const Seen& s) {
    std::string text;
    for (int r : s.rows) text += "R " + std::to_string(r) + "\n";
    for (int n : s.nothing_named) text += "N " + std::to_string(n) + "\n";
    for (const std::string& u : s.unplaced) text += "U " + u + "\n";
    for (const std::string& f : s.faults) text += "F " + f + "\n";
    return text;
}

Seen Parse(const std::string& text) {
    Seen s;
    size_t at = 0;
    while (at < text.size()) {
        size_t end = text.find('\n', at);
        if (end == std::string::npos) end = text.size();
        const std::string line = text.substr(at, end - at);
        at = end + 1;
        if (line.size() < 2) continue;
        const std::string rest = line.substr(2);
        if (line[0] == 'R') s.rows.insert(std::stoi(rest));
        if (line[0] == 'N') s.nothing_named.insert(std::stoi(rest));
        if (line[0] == 'U') s.unplaced.insert(rest);
        if (line[0] == 'F') s.faults.push_back(rest);
    }
    return s;
}

// One window to open at one size, in a process of its own (each opens on the game as
// prepared), and what it saw.
struct Job {
    const gallery::Entry* entry;
    ScreenSize size;
    Plant plant;
    std::FILE* out = nullptr;
    pid_t child = -1;
    Seen seen;
};

void Start(Job& job, const gallery::Prepared& p) {
    job.out = std::tmpfile();
    std::fflush(nullptr);
    job.child = fork();
    if (job.child != 0) return;
    std::string text;
    try {
        gallery::OpenWindow(*job.entry, p, job.size.width, job.size.height,
                            [&](Screen& screen, Form& form) {
                                if (job.plant) job.plant(form);
                                text = Text(Check(screen, form, job.size, !job.entry->turn));
                                return std::vector<std::string>{};
                            });
    } catch (const std::exception& ex) {
        text = "F " + job.entry->id + job.entry->variant + " did not open: " + ex.what() + "\n";
    }
    std::fwrite(text.data(), 1, text.size(), job.out);
    std::fflush(job.out);
    _exit(0);
}

void Finish(Job& job) {
    int status = 0;
    if (job.child > 0) waitpid(job.child, &status, 0);
    std::string text;
    std::rewind(job.out);
    char buffer[4096];
    for (size_t n; (n = std::fread(buffer, 1, sizeof buffer, job.out)) > 0;) text.append(buffer, n);
    std::fclose(job.out);
    job.seen = Parse(text);
    if (job.child < 0 || !WIFEXITED(status) || WEXITSTATUS(status) != 0)
        job.seen.faults.push_back(job.entry->id + job.entry->variant + " fell over while open");
}

// Runs the jobs, a few at a time.
void RunJobs(std::vector<Job>& jobs, const gallery::Prepared& p) {
    constexpr size_t kAtOnce = 3;
    for (size_t next = 0, done = 0; done < jobs.size();) {
        while (next < jobs.size() && next - done < kAtOnce) Start(jobs[next++], p);
        Finish(jobs[done++]);
    }
}

const gallery::Prepared& PreparedGame() {
    static const gallery::Prepared prepared = [] {
        for (const WindowLayout* layout : EveryWindowLayout())
            if (layout->register_classes) layout->register_classes();
        gallery::Prepared p;
        EXPECT_EQ(gallery::PrepareGame(4, p), "");
        return p;
    }();
    return prepared;
}

std::string SizeName(ScreenSize s) {
    return std::to_string(s.width) + "x" + std::to_string(s.height);
}

class GridProperties : public ::testing::TestWithParam<ScreenSize> {};

// Every list of every window the gallery opens, in each of its views, is placed by the table
// and holds what its rows name at this size; every row holds in some view.
TEST_P(GridProperties, EveryListHoldsWhatItsDesignNamesInEveryView) {
    const ScreenSize size = GetParam();
    const gallery::Prepared& prepared = PreparedGame();
    const std::vector<gallery::Entry> windows = gallery::Windows();
    std::vector<Job> jobs;
    for (const gallery::Entry& e : windows)
        jobs.push_back({.entry = &e, .size = size, .plant = {}, .seen = {}});
    RunJobs(jobs, prepared);

    // Each fault once, with the views it was seen in.
    std::map<std::string, std::vector<std::string>> faults;
    std::set<int> rows_held, nothing_named_seen;
    for (const Job& job : jobs) {
        const gallery::Entry& e = *job.entry;
        const std::string view = e.id + e.variant;
        for (const std::string& f : job.seen.faults) faults[f].push_back(view);
        for (const std::string& u : job.seen.unplaced)
            faults[e.id + "." + u + ": a list no row of the table places"].push_back(view);
        rows_held.insert(job.seen.rows.begin(), job.seen.rows.end());
        nothing_named_seen.insert(job.seen.nothing_named.begin(), job.seen.nothing_named.end());
    }
    for (const auto& [fault, views] : faults) {
        std::string in;
        for (const std::string& v : views) in += (in.empty() ? "" : ", ") + v;
        ADD_FAILURE() << fault << " [" << in << "]";
    }
    for (size_t n = 0; n < std::size(kNothingNamed); ++n)
        EXPECT_TRUE(nothing_named_seen.count(static_cast<int>(n)))
            << kNothingNamed[n].window << "." << kNothingNamed[n].list
            << ": no view of the gallery shows it";
    for (size_t r = 0; r < std::size(kDesigns); ++r) {
        const ListDesign& d = kDesigns[r];
        if (d.at_size && !d.at_size(size)) continue;
        EXPECT_TRUE(rows_held.count(static_cast<int>(r)))
            << d.window << "." << d.list << (d.view.empty() ? "" : " (") << d.view
            << (d.view.empty() ? "" : ")") << ": no view of the gallery shows it";
    }
}

// A fault planted on a window as the gallery opens it is reported by the name of its list and
// what it broke, and nothing else is.
TEST(GridPropertiesCheck, APlantedFaultIsReportedByNameAndNothingElse) {
    const gallery::Prepared& prepared = PreparedGame();
    const std::vector<gallery::Entry> windows = gallery::Windows();
    auto entry = [&](const std::string& id) -> const gallery::Entry* {
        for (const gallery::Entry& e : windows)
            if (e.id + e.variant == id) return &e;
        return nullptr;
    };
    auto column = [](Form& f, const char* list, const char* name) -> TGrCustomColumn& {
        return *ControlNamed<TReportGrid>(f, list).Columns().ColumnByName(name);
    };
    const struct {
        const char* view;
        ScreenSize size;
        const char* what;
        Plant plant;
        // The faults reported, each to the end of its list's name and what it names: a width
        // changed in a list that fills its room shows in the column that makes up for it too.
        std::vector<std::string> faults;
        std::string unplaced = {};
    } plants[] = {
        {"Form63",
         {800, 600},
         "a width of the fixtures",
         [&](Form& f) { column(f, "t1", "placar").SetWidth(41); },
         {"Form63.t1: width of placar 41, designed 40",
          "Form63.t1: width of publico 79, designed 100 (80 fitted)"}},
        {"Form58_tecnicos",
         {800, 600},
         "a width of the coaches' appointments drawn wider with the width set kept",
         [&](Form& f) { column(f, "Gridview1", "gcano").MinWidth = 90; },
         {"Form58.Gridview1 (of coaches): width of gcano 90, designed 70",
          "Form58.Gridview1 (of coaches): width of gcdestino 304, designed 200 (324 fitted)"}},
        {"Form13",
         {800, 600},
         "the squad's header drawn taller",
         [](Form& f) { ControlNamed<TReportGrid>(f, "gridview1").HeaderSize = 20; },
         {"Form13.gridview1: header height 20, designed 16"}},
        {"Form18",
         {1366, 768},
         "a date drawn on the left",
         [&](Form& f) { column(f, "list1", "gcdata").SetAlignment(taLeftJustify); },
         {"Form18.list1: alignment of gcdata left, designed right"}},
        // What a design leaves to the grid is held to the grid's defaults.
        {"Form58",
         {800, 600},
         "the players' names of the transfers drawn centred",
         [&](Form& f) { column(f, "Gridview1", "Gcjogador").SetAlignment(taCenter); },
         {"Form58.Gridview1: alignment of Gcjogador centred, by default left"}},
        {"Form62",
         {1280, 800},
         "the inbox's header drawn taller",
         [](Form& f) { ControlNamed<TReportGrid>(f, "grid1").HeaderSize = 30; },
         {"Form62.grid1: header height 30, by default 24"}},
        {"Form19",
         {800, 600},
         "the trophies chosen by the whole row",
         [](Form& f) {
             auto& grid = ControlNamed<TReportGrid>(f, "grid1");
             TGridOptions options = grid.Options();
             options.Include(goSelectFullRow);
             grid.SetOptions(options);
         },
         {"Form19.grid1: selection whole row, by default cell"}},
        {"Form47_ultimo",
         {800, 600},
         "the chosen coach left out of sight",
         [](Form& f) { ControlNamed<TReportGrid>(f, "gridview1").ScrollToRow(0); },
         {"Form47.gridview1: chosen row"}},
        {"Form67",
         {1366, 768},
         "the round results as tall on a state day as on others",
         [](Form& f) { ControlNamed<Control>(f, "grid1").SetHeight(ScaledToScreen(494)); },
         {"Form67.grid1 (on a state championship's day): height"}},
        {"Form58_tecnicos",
         {800, 600},
         "a column of the players' transfers among the coaches",
         [&](Form& f) { column(f, "Gridview1", "gcvalor").SetVisible(true); },
         {"Form58.Gridview1 (of coaches): column gcvalor shown, designed hidden"}},
        {"Form63",
         {800, 600},
         "a list no row places",
         [](Form& f) { f.Add<TReportGrid>("t2"); },
         {},
         "t2"},
    };
    std::vector<Job> jobs;
    for (const auto& p : plants) {
        const gallery::Entry* e = entry(p.view);
        ASSERT_NE(e, nullptr) << p.view;
        jobs.push_back({.entry = e, .size = p.size, .plant = p.plant, .seen = {}});
    }
    RunJobs(jobs, prepared);
    for (size_t i = 0; i < std::size(plants); ++i) {
        const auto& p = plants[i];
        const Seen& seen = jobs[i].seen;
        SCOPED_TRACE(std::string(p.what) + " at " + SizeName(p.size));
        std::vector<std::string> reported;
        for (size_t f = 0; f < seen.faults.size(); ++f)
            reported.push_back(f < p.faults.size()
                                   ? seen.faults[f].substr(0, p.faults[f].size())
                                   : seen.faults[f]);
        EXPECT_EQ(reported, p.faults);
        EXPECT_EQ(seen.unplaced,
                  p.unplaced.empty() ? std::set<std::string>{} : std::set<std::string>{p.unplaced});
    }
}

INSTANTIATE_TEST_SUITE_P(AtEverySizeClass, GridProperties, ::testing::ValuesIn(kSizes),
                         [](const ::testing::TestParamInfo<ScreenSize>& info) {
                             return SizeName(info.param);
                         });

}  // namespace
}  // namespace kv
