/*
 * Covers TReportGrid apart from sorting. Cells are addressed through CellKey by name, keyword or
 * number, and an index that does not exist raises GridError. Other tests cover the text export,
 * adding, inserting, deleting and moving rows together with where the selection and its events go,
 * and tree rows built with AddChildRow (levels, links, expand and collapse, row visibility,
 * deletion). The footer aggregates and a play element that toggles its row are tested last. Most
 * tests use GridFixture; TreeFixture adds a fixed six-row tree to it, and Recorder turns selection
 * events into strings so their order can be compared.
 */
#include "ui/grid/report_grid.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "grid_test_helpers.h"
#include "ui/grid/column_classes.h"

namespace kv {
namespace {

using Texts = std::vector<std::string>;

// Every event of the selection, in order.
struct Recorder {
    // Each entry is "select c,r" or "deselect c,r", in the order the grid fired them.
    std::vector<std::string> events;
    // Replaces both selection handlers with lambdas that hold this Recorder's pointer.
    void Attach(TReportGrid& grid) {
        grid.on_select_cell = [this](int c, int r) { Add("select", c, r); };
        grid.on_deselect_cell = [this](int c, int r) { Add("deselect", c, r); };
    }
    void Add(const char* what, int c, int r) {
        events.push_back(std::string(what) + " " + std::to_string(c) + "," + std::to_string(r));
    }
};

// Column names and row keywords match regardless of case; numbers may be ints or numeric text with
// spaces. "First" and "Selected" also work as column keys. Rows or columns that do not exist,
// including row -1, read as "".
TEST(ReportGridAddress, NamesKeywordsAndNumbers) {
    GridFixture f;
    f.AddNames({"Ana", "Bia", "Caio"});
    // Makes the selected row 1 ("Bia") and the selected column 0, which the "Selected" keys below
    // resolve to.
    f.grid.SelectCell(0, 1);
    struct Case {
        CellKey column, row;
        std::string expected;
    } cases[] = {
        {"NOME", "Selected", "Bia"},
        {"nome", "First", "Ana"},
        {"Nome", "last", "Caio"},
        {0, 2, "Caio"},
        {"0", " 1 ", "Bia"},
        {"First", "Selected", "Bia"},
        {"Selected", 0, "Ana"},
        {"nome", 3, ""},
        {7, 0, ""},
        {"nome", -1, ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(f.grid.GetCellTextByVariant(c.column, c.row), c.expected)
            << c.column.Text() << " " << c.row.Text();
}

// An unknown column, an unknown row keyword and a non-integer row such as "1.5" each raise
// GridError. The message names the grid's class and its name "gcelenco".
TEST(ReportGridAddress, BadNamesRaiseTheGridError) {
    GridFixture f;
    f.AddNames({"Ana"});
    struct Case {
        CellKey column, row;
        std::string message;
    } cases[] = {
        {"idade", 0, "Invalid Columnname 'idade' for 'TReportGrid:gcelenco'."},
        {"idade", "Segundo", "Invalid Rowname 'Segundo' for 'TReportGrid:gcelenco'."},
        {"nome", "1.5", "Invalid Rowname '1.5' for 'TReportGrid:gcelenco'."},
    };
    for (const Case& c : cases) {
        try {
            f.grid.GetCellTextByVariant(c.column, c.row);
            // Reached only when no exception was thrown; the case then fails and shows the message
            // it expected.
            ADD_FAILURE() << c.message;
        } catch (const GridError& e) {
            EXPECT_EQ(e.what(), c.message);
        }
    }
}

// Reading or writing text out of range is silent; everything else that is handed a row or
// column that does not exist raises GridError, never reads outside the store.
TEST(ReportGridAddress, EveryOtherIndexIsChecked) {
    ScopedGridLocale locale(NeutralGridLocale());
    // A grid with no columns and no rows.
    TReportGrid empty;
    // With no rows "Last" resolves to -1, so the write is dropped without an error.
    empty.SetCellTextByVariant("First", "Last", "x");  // row -1: nothing written
    EXPECT_EQ(empty.GetCellText(5, 0), "");
    // Resolving "Last" without columns throws, even though text access out of range would be
    // silent.
    EXPECT_THROW(empty.GetCellByVariant("Last", 0), GridError);  // "Last" with no columns
    empty.Columns().Add("a");
    // Adds two rows; none of the refused calls below may change that count, as the final check
    // shows.
    empty.AddRow(2);
    EXPECT_THROW(empty.GetCellByVariant(1, 0), GridError);  // a column past the last
    EXPECT_THROW(empty.GetCell(0, 2), GridError);
    EXPECT_THROW(empty.GetCell(0, -1), GridError);
    EXPECT_THROW(empty.DeleteRow(2), GridError);
    EXPECT_THROW(empty.MoveRow(0, 5), GridError);
    EXPECT_THROW(empty.SwapRows(-1, 0), GridError);
    EXPECT_THROW(empty.AddChildRow(9), GridError);
    EXPECT_THROW(empty.InsertRow(3), GridError);
    EXPECT_THROW(empty.SetRowExpanded(2, false), GridError);
    EXPECT_THROW(empty.SetRowVisible(-1, false), GridError);
    EXPECT_THROW(empty.Columns().GetItem(1), GridError);
    EXPECT_EQ(empty.GetRowCount(), 2);
}

// Filling the grid to kMaxGridColumns and adding one more throws, leaves the count unchanged, and
// the last allowed column still stores and returns its text.
TEST(ReportGridAddress, TheColumnPastTheStoresRoomIsRefused) {
    TReportGrid grid;
    for (int i = 0; i < kMaxGridColumns; ++i) grid.Columns().Add("c" + std::to_string(i));
    grid.AddRow();
    EXPECT_THROW(grid.Columns().Add("one too many"), GridError);
    EXPECT_EQ(grid.Columns().Count(), kMaxGridColumns);
    grid.SetCellText(kMaxGridColumns - 1, 0, "last");
    EXPECT_EQ(grid.GetCellText(kMaxGridColumns - 1, 0), "last");
}

// Every cell in one text, hidden rows and columns too; a line break inside a cell is written so
// that it cannot be taken for the end of a row.
TEST(ReportGridText, TheTextBufferHoldsEveryCellBetweenSeparators) {
    GridFixture f;
    // Drops "data", leaving three columns; gols and valor are then made string columns so the
    // texts are stored as given.
    f.grid.Columns().Delete(3);
    for (int col : {1, 2}) f.grid.Columns().GetItem(col).SetColumnKind(ckString);
    // Column 2 is hidden but must still appear in the export.
    f.grid.Columns().GetItem(2).SetVisible(false);
    struct Case {
        std::vector<Texts> rows;
        std::string expected;
    } cases[] = {
        {{}, ";"},
        {{{"a", "b", "c"}, {"d", "", "f"}}, ";a;b;c;\r\nd;;f"},
        {{{"Zé\r\nCarlos", "x", "\r\n"}}, ";Zé%\\r\\nCarlos;x;%\\r\\n"},
    };
    for (const Case& c : cases) {
        f.grid.ClearRows();
        for (const Texts& texts : c.rows) {
            const int row = f.grid.AddRow();
            for (int col = 0; col < 3; ++col) f.grid.SetCellText(col, row, texts[col]);
        }
        // Hides row 0 to show that hidden rows are exported too.
        if (!c.rows.empty()) f.grid.SetRowVisible(0, false);
        // A non-empty buffer shows that GetTextBuffer replaces its contents rather than appending.
        // With no rows the result is a single separator; rows are joined by CRLF, and a CRLF
        // inside a cell becomes the text %\r\n with literal backslashes.
        std::string buffer = "old";
        f.grid.GetTextBuffer(';', buffer);
        EXPECT_EQ(buffer, c.expected);
    }
}

TEST(ReportGridText, MovingAColumnsSlideFieldIsTold) {
    GridFixture f;
    std::vector<int> changed;
    f.grid.on_slide_change = [&](int col) { changed.push_back(col); };
    // The handler gets the column index 2, and the fourth value becomes SlideBounds.Width.
    f.grid.Columns().GetItem(2).SetSlideBounds({10, 4, 20, 120});
    EXPECT_EQ(changed, std::vector<int>{2});
    EXPECT_EQ(f.grid.Columns().GetItem(2).SlideBounds.Width, 120);
}

TEST(ReportGridRows, AddRowAndTheUpdateCounter) {
    GridFixture f;
    std::vector<std::pair<TDataChange, int>> changes;
    f.grid.on_data_change = [&](TDataChange c, int i) { changes.emplace_back(c, i); };
    // Adding zero rows returns 0 and reports no data change.
    EXPECT_EQ(f.grid.AddRow(0), 0);
    EXPECT_TRUE(changes.empty());
    f.grid.BeginUpdate();
    int cell_changes = 0;
    f.grid.on_change = [&](int, int) { ++cell_changes; };
    // Three rows are added to an empty grid and the call returns 2, the index of the last; only
    // one dcAddRow with index 2 is reported.
    EXPECT_EQ(f.grid.AddRow(3), 2);
    f.grid.SetCellText(0, 1, "x");
    // Inside the update the cell edit fires no on_change; after the update ends the next edit
    // fires it once.
    EXPECT_EQ(cell_changes, 0);
    f.grid.EndUpdate();
    f.grid.EndUpdate();  // unmatched: stays at 0
    EXPECT_FALSE(f.grid.IsUpdating());
    f.grid.SetCellText(0, 1, "y");
    EXPECT_EQ(cell_changes, 1);
    EXPECT_EQ(changes, (std::vector<std::pair<TDataChange, int>>{{dcAddRow, 2}}));
    // A row size of 0 is not kept: RowSize reads 16 afterwards.
    f.grid.SetRowSize(0);
    EXPECT_EQ(f.grid.RowSize(), 16);
}

TEST(ReportGridRows, DefaultValuesFillNewRows) {
    GridFixture f;
    // With goUseDefaultValues each new row takes every column's DefaultValue.
    f.grid.SetOptions(f.grid.Options().With(goUseDefaultValues));
    f.grid.GetColumnByName("gols")->DefaultValue = "0";
    f.grid.GetColumnByName("nome")->DefaultValue = "?";
    f.grid.AddRow(2);
    EXPECT_EQ(f.Column(0), (Texts{"?", "?"}));
}

// Insert, delete and move rows and where the selection goes.
TEST(ReportGridRows, InsertDeleteMoveWithTheSelection) {
    // Each case selects a row (or none when selected is -1), applies one row operation, and checks
    // the rows, the selected index and the text at the "Selected" row.
    struct Case {
        const char* name;
        int selected;
        std::function<void(TReportGrid&)> act;
        Texts rows;
        int selected_after;
        std::string selected_name;
    } cases[] = {
        {"insert above moves the selection down by one",
         0,
         [](TReportGrid& g) { g.InsertRow(3); },
         {"a", "b", "c", "", "d"},
         1,
         "b"},
        {"insert with no selection selects row 0",
         -1,
         [](TReportGrid& g) { g.InsertRow(0); },
         {"", "a", "b", "c", "d"},
         0,
         ""},
        {"delete above: the selection moves with its row",
         2,
         [](TReportGrid& g) { g.DeleteRow(0); },
         {"b", "c", "d"},
         1,
         "c"},
        {"delete below keeps the selection",
         1,
         [](TReportGrid& g) { g.DeleteRow(3); },
         {"a", "b", "c"},
         1,
         "b"},
        {"delete the selected last row: the new last row",
         3,
         [](TReportGrid& g) { g.DeleteRow(3); },
         {"a", "b", "c"},
         2,
         "c"},
        {"move a row", 0, [](TReportGrid& g) { g.MoveRow(0, 2); }, {"b", "c", "a", "d"}, 0, "b"},
        {"swap rows", 1, [](TReportGrid& g) { g.SwapRows(1, 3); }, {"a", "d", "c", "b"}, 1, "d"},
    };
    // In the first case the selection goes from 0 to 1 after the insert at 3, so it now reads "b".
    // Moves and swaps keep the selected index rather than following the row.
    for (const Case& c : cases) {
        GridFixture f;
        f.AddNames({"a", "b", "c", "d"});
        if (c.selected >= 0) f.grid.SelectCell(0, c.selected);
        c.act(f.grid);
        EXPECT_EQ(f.Column(0), c.rows) << c.name;
        EXPECT_EQ(f.grid.SelectedRow(), c.selected_after) << c.name;
        EXPECT_EQ(f.grid.GetCellTextByVariant("nome", "Selected"), c.selected_name) << c.name;
    }
}

TEST(ReportGridRows, DeselectFiresOnlyForACellThatExisted) {
    GridFixture f;
    f.AddNames({"a", "b", "c"});
    Recorder r;
    r.Attach(f.grid);
    // Row 3 does not exist: the select event still fires and the position is stored, but no
    // deselect is fired for it later.
    f.grid.SelectCell(0, 3);  // past the end: stored, but no cell
    f.grid.SelectCell(0, 1);
    // Selecting the same cell again fires a second select event and no deselect.
    f.grid.SelectCell(0, 1);
    // Rows are now b, c with the selection at 0; the next call deletes "c" below it and the
    // selection stays.
    f.grid.DeleteRow(0);  // above: moves with it, no event
    f.grid.DeleteRow(1);
    f.grid.DeleteRow(0);  // the selected, now last, row
    EXPECT_EQ(r.events,
              (std::vector<std::string>{"select 0,3", "select 0,1", "select 0,1", "deselect 0,0"}));
    EXPECT_EQ(f.grid.SelectedRow(), -1);
    EXPECT_EQ(f.grid.GetRowCount(), 0);
}

TEST(ReportGridRows, ClearRowsAndStartRowCount) {
    GridFixture f;
    f.AddNames({"a", "b", "c", "d", "e"});
    // The test expects ten rows after this call on a grid that already holds five.
    f.grid.SetStartRowCount(5);  // the rows are there already: adds 0
    EXPECT_EQ(f.grid.GetRowCount(), 10);
    f.grid.ClearRows();
    f.AddNames({"a", "b", "c", "d", "e"});
    TReportGrid& g = f.grid;
    // From five rows this leaves two: a, b and c go from the top, leaving d and e.
    g.SetStartRowCount(2);  // deletes min(5, 5) - 2 rows from the top
    EXPECT_EQ(f.Column(0), (Texts{"d", "e"}));
    g.SelectCell(0, 1);
    // Clearing drops the selected row to -1 but keeps the selected column at 0.
    g.ClearRows();
    EXPECT_EQ(g.SelectedRow(), -1);
    EXPECT_EQ(g.SelectedColumn(), 0);
    EXPECT_EQ(g.GetRowCount(), 0);
}

// A tree: P0 (C1 (G2, G3), C4), P5.
struct TreeFixture : GridFixture {
    // AddChildRow with no second argument places the child after the parent's existing children,
    // so C4 lands at index 4 after G3. It returns the new row's index.
    TreeFixture() {
        const int p0 = grid.AddRow();
        grid.SetCellText(0, p0, "P0");
        const int c1 = grid.AddChildRow(p0);
        grid.SetCellText(0, c1, "C1");
        grid.SetCellText(0, grid.AddChildRow(c1), "G2");
        grid.SetCellText(0, grid.AddChildRow(c1), "G3");
        grid.SetCellText(0, grid.AddChildRow(p0), "C4");
        grid.SetCellText(0, grid.AddRow(), "P5");
    }
    // The names of the rows IsRowShown reports, in row order.
    Texts Shown() {
        Texts out;
        for (int r = 0; r < grid.GetRowCount(); ++r)
            if (grid.IsRowShown(r)) out.push_back(grid.GetCellText(0, r));
        return out;
    }
};

TEST(ReportGridTree, BuiltInOrderWithLevelsAndLinks) {
    TreeFixture t;
    EXPECT_EQ(t.Column(0), (Texts{"P0", "C1", "G2", "G3", "C4", "P5"}));
    const int levels[] = {0, 1, 2, 2, 1, 0};
    for (int r = 0; r < 6; ++r) EXPECT_EQ(t.grid.GetRowLevel(r), levels[r]) << r;
    EXPECT_EQ(t.grid.GetParentRow(3), 1);
    EXPECT_EQ(t.grid.GetParentRow(0), -1);
    EXPECT_EQ(t.grid.GetNextSibling(1), 4);
    EXPECT_EQ(t.grid.GetNextSibling(4), -1);
    // False counts direct children (C1, C4); true counts every descendant (C1, G2, G3, C4).
    EXPECT_EQ(t.grid.GetChildCount(0, false), 2);
    EXPECT_EQ(t.grid.GetChildCount(0, true), 4);
    int index = 3, next = 0;
    // index is both input and output: for G3 (row 3) it comes back as its parent C1 (1), and next
    // as -1 because G3 has no later sibling.
    t.grid.GetTreeLinks(index, next);
    EXPECT_EQ(index, 1);
    EXPECT_EQ(next, -1);
    // Right under the parent instead of after its children.
    t.grid.SetCellText(0, t.grid.AddChildRow(0, false), "C0");
    EXPECT_EQ(t.grid.GetCellText(0, 1), "C0");
}

TEST(ReportGridTree, ExpandAndCollapse) {
    TreeFixture t;
    int expanded = -1;
    t.grid.on_expand = [&](int row) { expanded = row; };
    // on_expand also fires when a row is collapsed, with that row's index.
    t.grid.SetRowExpanded(1, false);
    EXPECT_EQ(expanded, 1);
    EXPECT_EQ(t.Shown(), (Texts{"P0", "C1", "C4", "P5"}));
    t.grid.SetRowExpanded(0, false);
    EXPECT_EQ(t.Shown(), (Texts{"P0", "P5"}));
    EXPECT_EQ(t.grid.GetShownRowCount(), 2);
    // P0 expanded again, but C1 is still collapsed, so G2 and G3 stay hidden.
    t.grid.SetRowExpanded(0, true);  // the collapsed child keeps its own children hidden
    EXPECT_EQ(t.Shown(), (Texts{"P0", "C1", "C4", "P5"}));
    t.grid.SetRowExpanded(1, true);
    EXPECT_EQ(t.Shown(), (Texts{"P0", "C1", "G2", "G3", "C4", "P5"}));
    // A child added under a collapsed parent starts hidden.
    t.grid.SetRowExpanded(0, false);
    // A child added under a collapsed P0 must not change the shown count.
    const int shown = t.grid.GetShownRowCount();
    const int row = t.grid.AddChildRow(0);
    EXPECT_FALSE(t.grid.IsRowShown(row));
    EXPECT_EQ(t.grid.GetShownRowCount(), shown);
}

TEST(ReportGridTree, LastShownRowIsLookedUpAgainAfterACollapse) {
    TreeFixture t;
    t.grid.DeleteRow(5);  // P0's subtree is now the end
    // Without P5 the last shown row is C4 at 4; once P0 collapses it is P0 itself.
    EXPECT_EQ(t.grid.GetLastShownRow(), 4);
    t.grid.SetRowExpanded(0, false);
    EXPECT_EQ(t.grid.GetLastShownRow(), 0);
    t.grid.SelectCell(0, 0);
    // With P0 the only shown row, wrapping down from it comes back to row 0.
    t.grid.MoveDown(0, false, true);  // wraps from the last shown row to the first
    EXPECT_EQ(t.grid.SelectedRow(), 0);
}

TEST(ReportGridTree, SetRowVisibleActsOnTheRowsOwnFlag) {
    TreeFixture t;
    t.grid.SetRowExpanded(1, false);
    const int shown = t.grid.GetShownRowCount();
    // G2 is already hidden by its collapsed parent; its own flag being off changes the shown count
    // by nothing, but it keeps G2 hidden after C1 expands.
    t.grid.SetRowVisible(2, false);  // hidden by its parent, and now by itself too
    EXPECT_EQ(t.grid.GetShownRowCount(), shown);
    t.grid.SetRowExpanded(1, true);
    EXPECT_EQ(t.Shown(), (Texts{"P0", "C1", "G3", "C4", "P5"}));
    t.grid.SetRowVisible(2, true);
    EXPECT_EQ(t.Shown(), (Texts{"P0", "C1", "G2", "G3", "C4", "P5"}));
    // Showing a row its collapsed parent hides changes nothing.
    t.grid.SetRowExpanded(1, false);
    // Setting G3's own flag on does not show it while C1 is collapsed.
    t.grid.SetRowVisible(3, true);
    EXPECT_EQ(t.Shown(), (Texts{"P0", "C1", "C4", "P5"}));
    // Hiding P5 makes C4 (row 4) the last shown row.
    t.grid.SetRowVisible(5, false);
    EXPECT_EQ(t.grid.GetLastShownRow(), 4);
}

TEST(ReportGridTree, DeletingAParentTakesItsDescendants) {
    TreeFixture t;
    t.grid.SelectCell(0, 5);
    // Deleting C1 also removes G2 and G3. P0's child count drops to 1 both through GetChildCount
    // and the row's ChildCount field, and the selection follows P5 from index 5 to 2.
    t.grid.DeleteRow(1);
    EXPECT_EQ(t.Column(0), (Texts{"P0", "C4", "P5"}));
    EXPECT_EQ(t.grid.GetChildCount(0, false), 1);
    EXPECT_EQ(t.grid.GetRow(0).ChildCount, 1);
    EXPECT_EQ(t.grid.GetCellTextByVariant("nome", "Selected"), "P5");
}

// A tree column keeps children under their parents: sorting by it, however asked for, leaves
// the rows where they are, as a click on its header does.
TEST(ReportGridTree, SortingByTheTreeColumnLeavesTheRowsInPlace) {
    TreeFixture t;
    TGrCustomColumn& tree = t.grid.Columns().Add(std::make_unique<TGrTreeColumn>("arvore"));
    // Sorting is switched on explicitly, so the refusal below comes from the tree column itself
    // and not from a missing coCanSort.
    tree.SetOptions(tree.Options().With(coCanSort));
    const char* names[] = {"P0", "C1", "G2", "G3", "C4", "P5"};
    // The names are written in reverse order, so a real sort would have moved rows.
    for (int r = 0; r < 6; ++r) t.grid.SetCellText(tree.GetIndex(), r, names[5 - r]);
    int sorts = 0;
    t.grid.on_sort_column = [&](int, bool) { ++sorts; };
    t.grid.SortColumn(tree, true);
    EXPECT_EQ(t.Column(0), (Texts{"P0", "C1", "G2", "G3", "C4", "P5"}));
    // No column is marked as sorted and no on_sort_column event fires.
    EXPECT_EQ(t.grid.SortedColumn(), nullptr);
    EXPECT_EQ(sorts, 0);
}

TEST(ReportGridFooter, AggregatesOverTheRowsCounted) {
    struct Case {
        TFormulaKind kind;
        bool shown_only;
        std::string caption;
    } cases[] = {
        {fkSum, false, "19"},   {fkAverage, false, "4.75"}, {fkAverage, true, "3"},
        {fkCount, true, "3"},   {fkDistinct, false, "3"},   {fkMaximum, false, "10"},
        {fkMinimum, true, "1"}, {fkCount, false, "4"},
    };
    for (const Case& c : cases) {
        GridFixture f;
        // The valor values are 1, 2, 6 and 10, with row 3 (10) hidden. Over all rows: sum 19,
        // average 19 / 4 = 4.75, count 4, maximum 10. Over shown rows only: average 9 / 3 = 3,
        // count 3, minimum 1.
        for (const char* v : {"1", "2", "6", "10"}) f.grid.SetCellText(2, f.grid.AddRow(), v);
        f.grid.SetCellText(0, 0, "x");
        f.grid.SetCellText(0, 1, "X");
        f.grid.SetCellText(0, 2, "y");
        f.grid.SetRowVisible(3, false);
        f.grid.Columns().GetItem(2).Footer().FormulaKind = c.kind;
        // Column 0 gets a formula only in the distinct case, which reads its caption from the
        // names x, X, y and "".
        f.grid.Columns().GetItem(0).Footer().FormulaKind =
            c.kind == fkDistinct ? fkDistinct : fkNone;
        f.grid.CalculateFooter(c.shown_only);
        const int col = c.kind == fkDistinct ? 0 : 2;
        EXPECT_EQ(f.grid.Columns().GetItem(col).Footer().Caption(), c.caption) << c.kind;
    }
}

TEST(ReportGridFooter, DividesByTheRowsTheHandlerAccepts) {
    GridFixture f;
    for (const char* v : {"1", "2", "6", "100"}) f.grid.SetCellText(2, f.grid.AddRow(), v);
    TColumnFooter& footer = f.grid.Columns().GetItem(2).Footer();
    // Row 3 (100) is rejected, so both average (1 + 2 + 6) / 3 and count give 3.
    f.grid.on_calculate_row = [](int row, bool& accept) { accept = row != 3; };
    for (TFormulaKind kind : {fkAverage, fkCount}) {
        footer.FormulaKind = kind;
        f.grid.CalculateFooter(false);
        EXPECT_EQ(footer.FormulaValue, 3) << kind;
    }
    // The handler doubles the result of the last kind set, fkCount: 3 becomes 6.
    f.grid.on_footer_calculate = [](int, double& v) { v *= 2; };
    f.grid.CalculateFooter(false);
    EXPECT_EQ(footer.Caption(), "6");
}

TEST(ReportGridFooter, NoRowsGiveZero) {
    GridFixture f;
    TColumnFooter& footer = f.grid.Columns().GetItem(2).Footer();
    for (TFormulaKind kind : {fkAverage, fkCount, fkSum, fkMinimum}) {
        footer.FormulaKind = kind;
        // A stale 99 must be replaced: with no rows every kind, average included, gives 0 and
        // caption "0".
        footer.FormulaValue = 99;
        f.grid.CalculateFooter(true);
        EXPECT_EQ(footer.Caption(), "0") << kind;
        EXPECT_EQ(footer.FormulaValue, 0) << kind;
    }
}

}  // namespace
}  // namespace kv

namespace kv {
namespace {

// A column whose cells have a play element, as the tree column's expand button.
class PlayColumn : public TGrCustomColumn {
  protected:
    // Gives this column a TColumnPlay bound to it, so Play() returns an element for the test
    // below.
    std::unique_ptr<TColumnPlay> CreatePlay() override {
        return std::make_unique<TColumnPlay>(*this);
    }
};

TEST(ReportGridTree, ThePlayElementTogglesItsRow) {
    TreeFixture t;
    TGrCustomColumn& column = t.grid.Columns().Add(std::make_unique<PlayColumn>());
    TColumnPlay& play = *column.Play();
    play.Col = column.GetIndex();
    play.Row = 1;
    // PreparePlay fills in the row's data; C1 sits at level 1 in the tree.
    t.grid.PreparePlay(play);
    EXPECT_EQ(play.Level, 1);
    // Toggling the play on C1 collapses it, hiding G2 and G3.
    play.DoToggle();
    EXPECT_FALSE(t.grid.GetRowExpanded(1));
    EXPECT_EQ(t.Shown(), (Texts{"P0", "C1", "C4", "P5"}));
}

}  // namespace
}  // namespace kv
