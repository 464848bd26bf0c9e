// Every report list whose design names its looks or its behaviour, held to them on the window as
// the game opens it: row and header heights, a whole row chosen, the chosen row's colours, the
// grid lines, the columns' widths, scrolling to a row chosen by the program, columns that stay
// in place, and which header clicks sort with the list's own sort and which the window answers
// itself.
#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/screen_size.h"
#include "platform/gfx/colors.h"
#include "platform/window/control.h"
#include "platform/window/list_box.h"
#include "platform/window/list_view.h"
#include "platform/window/screen.h"
#include "screens/career/player_history_window.h"
#include "screens/layouts/window_layouts.h"
#include "tools/gallery/gallery_windows.h"
#include "ui/grid/grid_column.h"
#include "ui/grid/grid_columns.h"
#include "ui/grid/report_grid.h"

namespace kv {
namespace {

// What the design names for one list; an unset field is left to the window.
struct ListDesign {
    std::string_view window;
    std::string_view grid;
    // The button that shows the list, when the window opens on another page.
    std::string_view shown_by = {};
    std::optional<bool> header = {};
    std::optional<bool> whole_row = {};
    std::optional<int> row_height = {};
    std::optional<int> header_height = {};
    std::optional<TColor> selection = {};
    std::optional<TColor> selected_text = {};
    std::optional<TColor> grid_lines = {};
    // Columns whose width the design gives: the width the window sets, at the design's own size,
    // which the grid may widen to fill itself.
    std::vector<std::pair<std::string_view, int>> widths = {};
    bool scrolls_to_chosen_row = false;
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

// Every list whose design names one of the properties above. The designs of the other lists
// name their columns' contents and their rows' colours only: the new game's leagues and the
// custom championship's countries, the saved games, the round results, the shoot-out and penalty
// takers, the injury replacement, the line-up's squad, the team view's tree and squad, the
// national call-up, the head-to-head, the club record, the state champions, the coach ranking,
// the saved tactics, the job offer's squad and the options' leagues shown.
const ListDesign kDesigns[] = {
    // The main window's squad. Its chosen row's white letters are the design's only until the
    // window fills the list in the club's colours, so no colour is held here.
    {.window = "Form13",
     .grid = "gridview1",
     .header = true,
     .whole_row = true,
     .row_height = 20,
     .header_height = 16,
     .widths = {{"status", 22},
                {"posicaojog", 25},
                {"condicao", 18},
                {"nome", 87},
                {"funcaojog", 40},
                {"forca", 30},
                {"energia", 60},
                {"salario", 53},
                {"passe", 53},
                {"gols", 20},
                {"habilidades", 45},
                {"idade", 22},
                {"moral", 30}},
     .sorted_by_list = {"status", "condicao", "nome", "funcaojog", "forca", "energia", "gols",
                        "habilidades", "idade", "moral"},
     .sorted_by_window = {"posicaojog", "salario", "passe"}},
    // The fixtures by round.
    {.window = "Form63",
     .grid = "t1",
     .header = true,
     .whole_row = true,
     .selection = clGreen,
     .columns_stay = true},
    // The player search's results.
    {.window = "Form27",
     .grid = "gfind",
     .sorted_by_list = {"gcpais", "gcimg", "gcnome", "gcclube", "gcposicao", "gclado", "gcforca",
                        "gcidade", "gcsalario", "gchabilidade", "gcavenda", "gcgols"},
     .sorted_by_window = {"gcpasse"}},
    // A club's season matches, oldest first; the clubs' placement ranking, most points first.
    {.window = "Form18",
     .grid = "list1",
     .opens_ordered_by = "gcdata",
     .departure = "the game lists the matches by date, no hidden date column sorted by the "
                  "list: the same order"},
    // The season review's national and international honours.
    {.window = "Form26",
     .grid = "gridc",
     .whole_row = true,
     .row_height = 22,
     .widths = {{"gcinfo1", 275}}},
    {.window = "Form26",
     .grid = "gridi",
     .whole_row = true,
     .row_height = 22,
     .widths = {{"gcinfo1", 275}}},
    // A player's matches of the season with his ratings, newest first.
    {.window = "Form16",
     .grid = "gridview1",
     .widths = {{"gcdata", 70}, {"gcjogo", 190}, {"gcnota", 40}},
     .opens_ordered_by = "gcdata",
     .descending = true,
     .departure = "the game lists the ratings newest first before they are listed, no sort of "
                  "the grid: the same order"},
    {.window = "Form71",
     .grid = "listr1",
     .opens_ordered_by = "gctotal1",
     .descending = true,
     .departure = "the game ranks the clubs before they are listed (ties in the ranking's own "
                  "order, the numbers beside them written in it), not the list's sort: the same "
                  "order, no sort mark on \"Total\""},
    // The inbox.
    {.window = "Form62",
     .grid = "grid1",
     .header = true,
     .whole_row = true,
     .selected_text = clWhite,
     .widths = {{"lido", 25}, {"assunto", 250}, {"from", 200}}},
    // The editor's club list, national-team list and squad.
    {.window = "Form3",
     .grid = "gridtimes",
     .header = true,
     .whole_row = true,
     .row_height = 20,
     .selection = clGreen,
     .selected_text = clWhite,
     .grid_lines = clWhite,
     .widths = {{"clube", 130}, {"paisimg", 25}, {"nivel", 40}, {"erros", 20}},
     .scrolls_to_chosen_row = true,
     .sorted_by_list = {"clube", "paisimg", "nivel"},
     .sorted_by_window = {"paisnome"}},
    {.window = "Form3",
     .grid = "gridselecoes",
     .shown_by = "xbt2",
     .header = true,
     .whole_row = true,
     .row_height = 20,
     .widths = {{"paisimg2", 25}, {"selnome", 130}, {"selnivel", 60}},
     .sorted_by_list = {"paisimg2", "selnome", "selnivel"}},
    {.window = "Form3",
     .grid = "Grid1",
     .widths = {{"nome", 110}, {"posicaojog", 70}, {"habilidadejog", 60}},
     .columns_stay = true},
    // The editor's move window.
    {.window = "Form79",
     .grid = "grid1",
     .header = true,
     .whole_row = true,
     .selection = clGreen,
     .widths = {{"clube", 130}, {"paisimg", 25}},
     .scrolls_to_chosen_row = true},
    // The human coaches (a report list view, its columns named by their places): the row's
    // number, and the coach's index kept out of sight.
    {.window = "Form50",
     .grid = "list1",
     .header = true,
     .whole_row = true,
     .widths = {{"0", 25}, {"3", 0}}},
    // All the transfers; the season's scorers.
    {.window = "Form58",
     .grid = "Gridview1",
     .widths = {{"gcano", 70},
                {"Gcjogador", 120},
                {"gcorigem", 115},
                {"gcdestino", 115},
                {"gcvalor", 100}}},
    {.window = "Form20", .grid = "t1", .widths = {{"gcjogador", 130}, {"gcclube", 100}}},
    // The editor's picture picker: one column of names with no header, in their order.
    {.window = "form43", .grid = "list1", .header = false, .sorted_captions = true},
};

std::string Hex(TColor colour) {
    char text[16];
    std::snprintf(text, sizeof text, "$%06X", ColorToOpaqueARGB(colour) & 0xFFFFFFu);
    return text;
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

// How the list differs from its design, one line each.
std::vector<std::string> Differences(Screen& screen, Form& form, const ListDesign& d) {
    auto named = [&form](std::string_view name) {
        Control* found = nullptr;
        ForEachControl(form, [&](Control& c) {
            if (c.Name() == name && !found) found = &c;
        });
        return found;
    };
    if (Control* button = d.shown_by.empty() ? nullptr : named(d.shown_by))
        ClickIn(screen, *button, {0, 0, button->Width(), button->Height()});
    Control* list = named(d.grid);
    const std::string where = std::string(d.window) + "." + std::string(d.grid) + ": ";
    std::vector<std::string> found;
    auto differ = [&](const std::string& what, const std::string& has, const std::string& named) {
        if (has != named) found.push_back(where + what + " " + has + ", designed " + named);
    };
    auto* grid = dynamic_cast<TReportGrid*>(list);
    if (auto* view = dynamic_cast<ListView*>(list)) {
        if (d.header)
            differ("header", view->show_column_headers ? "shown" : "hidden",
                   *d.header ? "shown" : "hidden");
        if (d.whole_row)
            differ("selection", view->row_select ? "whole row" : "caption",
                   *d.whole_row ? "whole row" : "caption");
        for (const auto& [place, width] : d.widths) {
            const size_t at = std::stoul(std::string(place));
            if (at < view->Columns().size())
                differ("width of column " + std::string(place),
                       std::to_string(view->Columns()[at].width), std::to_string(width));
            else
                found.push_back(where + "no column " + std::string(place));
        }
        return found;
    }
    if (auto* box = dynamic_cast<ListBox*>(list)) {
        // A box of one column: no header, its item chosen whole.
        if (d.header) differ("header", "hidden", *d.header ? "shown" : "hidden");
        if (d.sorted_captions)
            differ("order",
                   std::is_sorted(box->Items().begin(), box->Items().end()) ? "sorted" : "unsorted",
                   "sorted");
        return found;
    }
    if (!grid) return {where + "no such list"};
    // At the design's own size, where nothing is scaled.
    if (d.row_height)
        differ("row height", std::to_string(grid->RowSize()), std::to_string(*d.row_height));
    if (d.header_height)
        differ("header height", std::to_string(grid->HeaderSize), std::to_string(*d.header_height));
    const TGridOptions options = grid->Options();
    if (d.header)
        differ("header", options.Has(goHeader) ? "shown" : "hidden",
               *d.header ? "shown" : "hidden");
    if (d.whole_row)
        differ("selection", options.Has(goSelectFullRow) ? "whole row" : "cell",
               *d.whole_row ? "whole row" : "cell");
    if (d.selection) differ("selection colour", Hex(grid->SelectionColor), Hex(*d.selection));
    if (d.selected_text)
        differ("selected text colour", Hex(grid->HighlightedTextColor), Hex(*d.selected_text));
    if (d.grid_lines) {
        differ("grid lines", options.Has(goGrid) ? "drawn" : "none", "drawn");
        differ("grid lines' colour", Hex(grid->GridLinesColor), Hex(*d.grid_lines));
    }
    for (const auto& [name, width] : d.widths) {
        if (TGrCustomColumn* column = grid->Columns().ColumnByName(name))
            differ("width of " + std::string(name), std::to_string(column->DesignedWidth()),
                   std::to_string(width));
        else
            found.push_back(where + "no column " + std::string(name));
    }
    if (d.scrolls_to_chosen_row)
        differ("scrolling to the chosen row", grid->AutoScroll ? "on" : "off", "on");
    if (d.columns_stay)
        differ("columns", options.Has(goDisableColumnMoving) ? "stay" : "move", "stay");

    if (!d.opens_ordered_by.empty()) {
        int out_of_order = -1;
        for (int row = 1; row < grid->GetRowCount() && out_of_order < 0; ++row) {
            const long long a = OrderKey(grid->GetCellTextByVariant(d.opens_ordered_by, row - 1));
            const long long b = OrderKey(grid->GetCellTextByVariant(d.opens_ordered_by, row));
            if (d.descending ? a < b : a > b) out_of_order = row;
        }
        differ("rows in the order of " + std::string(d.opens_ordered_by),
               out_of_order < 0 ? "yes" : "not from row " + std::to_string(out_of_order), "yes");
        if (grid->GetRowCount() < 2) found.push_back(where + "fewer than two rows to order");
    }
    for (const bool by_list : {true, false})
        for (const std::string_view name : by_list ? d.sorted_by_list : d.sorted_by_window) {
            TGrCustomColumn* column = grid->Columns().ColumnByName(name);
            if (!column || !column->Visible()) {
                found.push_back(where + "no shown column " + std::string(name));
                continue;
            }
            ClickIn(screen, *grid, grid->GetHeaderCellRect(*column));
            differ("a click on the header of " + std::string(name),
                   grid->SortedColumn() == column ? "sorts by it" : "does not sort by it",
                   by_list ? "sorts by it" : "does not sort by it");
        }
    return found;
}

// Opens the window in a process of its own (so that each opens on the game as prepared) and
// returns how its listed grids differ from their design.
std::string DifferencesInChild(const gallery::Entry& e, const gallery::Prepared& p) {
    int ends[2];
    if (pipe(ends) != 0) return "no pipe";
    std::fflush(nullptr);
    const pid_t child = fork();
    if (child == 0) {
        close(ends[0]);
        std::string text;
        try {
            const std::vector<std::string> faults =
                gallery::OpenWindow(e, p, 800, 600, [&](Screen& screen, Form& form) {
                    std::vector<std::string> all;
                    for (const ListDesign& d : kDesigns)
                        if (d.window == e.id)
                            for (std::string& f : Differences(screen, form, d))
                                all.push_back(std::move(f));
                    return all;
                });
            for (const std::string& f : faults) text += f + "\n";
        } catch (const std::exception& ex) {
            text = e.id + " did not open: " + ex.what() + "\n";
        }
        for (size_t at = 0; at < text.size();) {
            const ssize_t n = write(ends[1], text.data() + at, text.size() - at);
            if (n <= 0) break;
            at += static_cast<size_t>(n);
        }
        _exit(0);
    }
    close(ends[1]);
    std::string text;
    char buffer[4096];
    for (ssize_t n; (n = read(ends[0], buffer, sizeof buffer)) > 0;)
        text.append(buffer, static_cast<size_t>(n));
    close(ends[0]);
    int status = 0;
    if (child > 0) waitpid(child, &status, 0);
    if (child < 0 || !WIFEXITED(status) || WEXITSTATUS(status) != 0)
        text += e.id + " fell over while open\n";
    return text;
}

TEST(GridProperties, EveryListHoldsWhatItsDesignNames) {
    for (const WindowLayout* layout : EveryWindowLayout())
        if (layout->register_classes) layout->register_classes();
    gallery::Prepared prepared;
    ASSERT_EQ(gallery::PrepareGame(4, prepared), "");
    std::set<std::string_view> windows;
    for (const ListDesign& d : kDesigns) windows.insert(d.window);
    for (gallery::Entry e : gallery::Windows()) {
        if (!e.variant.empty() || !windows.count(e.id)) continue;
        // The gallery shows the player's history after a season, when his matches of the new
        // one are one at most; the prepared day has several.
        if (e.id == "Form16")
            e.open = [](Screen& s, const gallery::Prepared& p) -> Form& {
                return s.Create<TForm16>(p.player);
            };
        windows.erase(e.id);
        SCOPED_TRACE(e.id);
        const std::string differences = DifferencesInChild(e, prepared);
        EXPECT_EQ(differences, "");
    }
    EXPECT_TRUE(windows.empty()) << "a listed window the gallery does not open: "
                                 << *windows.begin();
}

}  // namespace
}  // namespace kv
