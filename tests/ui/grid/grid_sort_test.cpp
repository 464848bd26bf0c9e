/*
 * Checks TReportGrid::SortColumn by filling rows, sorting by one column and reading every column
 * back through GridFixture::Column. The cases cover text, numeric, date, IP, boolean and
 * handler-based ordering, and texts that cannot be read as the sort type. They also cover the
 * reverse shortcut on rows that are already sorted, comparison handlers that contradict
 * themselves, the selection and the sort events, and columns that refuse to sort. The last test
 * checks that a column's Sorted mark agrees with the row order after updates, edits, inserts and
 * deletes. Each case builds its own GridFixture, so no rows, handlers or marks carry over between
 * cases.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "grid_test_helpers.h"

namespace kv {
namespace {

using Texts = std::vector<std::string>;

// Sorting by text, number and date in both directions, with ties; the name column shows that
// whole rows move together.
TEST(GridSort, ByEachKindInBothDirections) {
    // One sort per case: the values go into the named column and also into column 0, and the same
    // expected list is checked against both. A row that did not move as a whole would show up as a
    // mismatch between the two columns.
    struct Case {
        const char* column;
        Texts values;
        bool ascending;
        Texts expected;
    } cases[] = {
        {"nome", {"b", "a", "B", "", "a"}, true, {"", "B", "a", "a", "b"}},
        {"nome", {"b", "a", "B", "", "a"}, false, {"b", "a", "a", "B", ""}},
        {"gols", {"10", "9", "10", "-3", "0"}, true, {"-3", "0", "9", "10", "10"}},
        {"gols", {"10", "9", "10", "-3", "0"}, false, {"10", "10", "9", "0", "-3"}},
        {"valor",
         {"2.5", "2.25", "100", "2.5", "-0.5"},
         true,
         {"-0.5", "2.25", "2.5", "2.5", "100"}},
        {"valor",
         {"2.5", "2.25", "100", "2.5", "-0.5"},
         false,
         {"100", "2.5", "2.5", "2.25", "-0.5"}},
        {"data",
         {"2014-05-01", "2013-12-31", "2014-05-01", "1999-01-01"},
         true,
         {"1999-01-01", "2013-12-31", "2014-05-01", "2014-05-01"}},
        {"data",
         {"2014-05-01", "2013-12-31", "2014-05-01", "1999-01-01"},
         false,
         {"2014-05-01", "2014-05-01", "2013-12-31", "1999-01-01"}},
    };
    // The text cases expect plain character order: "" first, then "B" before "a". The number cases
    // expect "9" before "10", which a text comparison would reverse.
    for (const Case& c : cases) {
        GridFixture f;
        TGrCustomColumn& column = *f.grid.GetColumnByName(c.column);
        for (size_t i = 0; i < c.values.size(); ++i) {
            const int row = f.grid.AddRow();
            // For the "nome" cases this write and the next one hit the same cell with the same
            // text, so the check on column 0 there repeats the first check.
            f.grid.SetCellTextByVariant(c.column, row, c.values[i]);
            f.grid.SetCellText(0, row, c.values[i]);  // the name follows its row
        }
        f.grid.SortColumn(column, c.ascending);
        // GetIndex gives the column's position, so f.Column reads the cells that were just sorted.
        EXPECT_EQ(f.Column(column.GetIndex()), c.expected) << c.column << " " << c.ascending;
        EXPECT_EQ(f.Column(0), c.expected) << "rows stay whole";
    }
}

// The three strengths are 10, 9 and 10, and only one of the tens carries a name. The tie is
// therefore visible in column 0, and a plain reversal can be told apart by comparing the names
// with the ascending order turned around.
TEST(GridSort, ReverseShortcutThenFullResortAfterAChange) {
    GridFixture f;
    TGrCustomColumn& gols = *f.grid.GetColumnByName("gols");
    for (const char* text : {"10", "9", "10"}) f.grid.SetCellText(1, f.grid.AddRow(), text);
    f.grid.SetCellText(0, 0, "first ten");
    f.grid.SortColumn(gols, true);
    EXPECT_EQ(f.Column(1), (Texts{"9", "10", "10"}));
    const Texts names_up = f.Column(0);
    // Descending right after ascending, with no edit in between, must give exactly the reverse of
    // the ascending names, tied tens included.
    f.grid.SortColumn(gols, false);  // nothing changed: the rows are only reversed
    Texts reversed = names_up;
    std::reverse(reversed.begin(), reversed.end());
    EXPECT_EQ(f.Column(0), reversed);
    // The cells still count as sorted after the reversal, while the edit below clears that state.
    EXPECT_TRUE(f.grid.Cells().Sorted());
    // Row 0 holds a ten after the reversal; changing it to "1" leaves the strengths as 1, 10 and 9
    // in some order, which must be sorted in full: 10, 9, 1.
    f.grid.SetCellText(1, 0, "1");
    EXPECT_FALSE(f.grid.Cells().Sorted());
    f.grid.SortColumn(gols, false);
    EXPECT_EQ(f.Column(1), (Texts{"10", "9", "1"}));
}

TEST(GridSort, DottedAddressesWeighTheLastNumberFirst) {
    GridFixture f;
    TGrCustomColumn& nome = *f.grid.GetColumnByName("nome");
    nome.SetSortType(stIP);
    f.AddNames({"10.0.0.2", "192.168.0.1", ""});
    f.grid.SortColumn(nome, true);
    EXPECT_EQ(f.Column(0), (Texts{"", "192.168.0.1", "10.0.0.2"}));
    // An address that cannot be read sorts as the empty one rather than failing the sort.
    EXPECT_THROW(ParseIPAddress("1..2"), GridConvertError);
    // "1..2" replaces the empty name in row 0; sorted descending, it lands where the empty address
    // would, after every readable address.
    f.grid.SetCellText(0, 0, "1..2");
    f.grid.SortColumn(nome, false);
    EXPECT_EQ(f.Column(0), (Texts{"10.0.0.2", "192.168.0.1", "1..2"}));
}

// Text cells sorted as numbers, dates or booleans: what is no number counts as 0, what is no
// date comes before every date, what is no boolean counts as false, in both directions.
TEST(GridSort, TextsThatAreNoNumberOrDateNeverFailTheSort) {
    // Each case sorts column 0 under the given sort type and compares the result after putting the
    // tied slice into text order.
    struct Case {
        TSortType type;
        Texts values;
        bool ascending;
        Texts expected;
        // A half-open range of result positions whose keys are equal; the defaults make it empty.
        // In the first case "" and "abc" both count as 0, so positions 1 to 3 may hold them in
        // either order.
        int tied_from = 0, tied_to = 0;  // rows of equal keys, in any order
    } cases[] = {
        {stNumeric, {"5", "", "-2", "abc"}, true, {"-2", "", "abc", "5"}, 1, 3},
        {stNumeric, {"5", "abc", "-2"}, false, {"5", "abc", "-2"}},
        {stDate,
         {"2014-05-01", "ontem", "1899-01-01"},
         true,
         {"ontem", "1899-01-01", "2014-05-01"}},
        {stDate, {"", "2014-05-01"}, false, {"2014-05-01", ""}},
        {stBoolean, {"true", ""}, true, {"", "true"}},
        {stBoolean, {"", "1", "talvez"}, false, {"1", "", "talvez"}, 1, 3},
        {stBoolean, {"sim", "false", "true", "0"}, true, {"0", "false", "sim", "true"}, 0, 3},
    };
    for (const Case& c : cases) {
        GridFixture f;
        TGrCustomColumn& nome = *f.grid.GetColumnByName("nome");
        // "nome" is a string column; setting the sort type makes its texts compare as numbers,
        // dates or booleans.
        nome.SetSortType(c.type);
        f.AddNames(c.values);
        f.grid.SortColumn(nome, c.ascending);
        Texts got = f.Column(0);
        // Sorting the tied slice by text makes the check independent of how the grid orders equal
        // keys. In the last case "0", "false" and "sim" all count as false, so positions 0 to 3
        // are compared as text and "true" must come last.
        std::sort(got.begin() + c.tied_from, got.begin() + c.tied_to);
        EXPECT_EQ(got, c.expected) << c.type << " " << c.ascending;
    }
}

// Sorting a grid with no rows, and then one with a single row in both directions, must neither
// fail nor add or drop a row.
TEST(GridSort, EmptyAndSingleRowSortToThemselves) {
    GridFixture f;
    TGrCustomColumn& gols = *f.grid.GetColumnByName("gols");
    f.grid.SortColumn(gols, true);
    f.grid.AddRow();
    f.grid.SortColumn(gols, true);
    f.grid.SortColumn(gols, false);
    EXPECT_EQ(f.grid.GetRowCount(), 1);
}

// A handler that contradicts itself must not make the sort read outside the rows or loop.
TEST(GridSort, NeverScansPastItsRangeWhateverTheComparisonAnswers) {
    // Each handler writes its answer into the int: negative, zero or positive, as in the
    // length-based handler further down.
    struct Case {
        const char* name;
        std::function<void(const TCell&, const TCell&, int&)> compare;
    } cases[] = {
        {"always less", [](const TCell&, const TCell&, int& c) { c = -1; }},
        {"always greater", [](const TCell&, const TCell&, int& c) { c = 1; }},
        {"alternating", [n = 0](const TCell&, const TCell&, int& c) mutable { c = (n++ % 3) - 1; }},
        {"no handler", nullptr},
    };
    for (const Case& c : cases) {
        GridFixture f;
        TGrCustomColumn& nome = *f.grid.GetColumnByName("nome");
        nome.SetSortType(stCustom);
        // The names "0" to "199" make every row identifiable, so a lost or doubled row shows up in
        // the final comparison.
        for (int i = 0; i < 200; ++i) f.grid.SetCellText(0, f.grid.AddRow(), std::to_string(i));
        // A null handler leaves stCustom with nothing to ask; the sort must still finish with
        // every row present.
        f.grid.on_compare = c.compare;
        f.grid.SortColumn(nome, true);
        f.grid.SortColumn(nome, false);
        Texts names = f.Column(0);
        // The order is left free here: both lists are put into text order, so the check is only
        // that each of the 200 rows is still there exactly once.
        std::sort(names.begin(), names.end());
        Texts expected;
        for (int i = 0; i < 200; ++i) expected.push_back(std::to_string(i));
        std::sort(expected.begin(), expected.end());
        EXPECT_EQ(names, expected) << c.name << ": every row is still there once";
    }
}

TEST(GridSort, CustomComparisonSortsByTheHandler) {
    GridFixture f;
    TGrCustomColumn& nome = *f.grid.GetColumnByName("nome");
    nome.SetSortType(stCustom);
    f.AddNames({"ccc", "a", "bb"});
    f.grid.on_compare = [](const TCell& a, const TCell& b, int& c) {
        // The answer is the difference in length: "ccc" against "a" gives 3 - 1 = 2, so "ccc"
        // sorts after "a".
        c = int(a.GetAsString().size()) - int(b.GetAsString().size());
    };
    f.grid.SortColumn(nome, true);
    EXPECT_EQ(f.Column(0), (Texts{"a", "bb", "ccc"}));
}

TEST(GridSort, SelectionFollowsItsRowAndEventsReportTheDirectionSorted) {
    GridFixture f;
    TGrCustomColumn& gols = *f.grid.GetColumnByName("gols");
    // The column's SortKind says ascending, but the event must report the direction passed to
    // SortColumn.
    gols.SetSortKind(skAscending);
    for (const char* text : {"3", "1", "2"}) f.grid.SetCellText(1, f.grid.AddRow(), text);
    // Selects the row holding 3.
    f.grid.SelectCell(0, 0);  // the row of 3
    std::vector<std::pair<int, bool>> sorted;
    int after = -1;
    f.grid.on_sort_column = [&](int col, bool ascending) { sorted.emplace_back(col, ascending); };
    f.grid.on_after_sort = [&](int col) { after = col; };
    // Descending gives 3, 2, 1, so the selected row holding 3 is still row 0.
    f.grid.SortColumn(gols, false);
    ASSERT_EQ(sorted.size(), 1u);
    EXPECT_EQ(sorted[0], std::make_pair(1, false));  // not the column's SortKind
    EXPECT_EQ(after, 1);
    // Reads through the "Selected" row keyword, showing that the selection holds the same cell
    // after the sort.
    EXPECT_EQ(f.grid.GetCellTextByVariant("gols", "Selected"), "3");
    EXPECT_EQ(f.grid.SelectedRow(), 0);
    // Ascending gives 1, 2, 3; the selection follows its row to index 2.
    f.grid.SortColumn(gols, true);
    EXPECT_EQ(f.grid.SelectedRow(), 2);
    EXPECT_EQ(sorted.back(), std::make_pair(1, true));
}

TEST(GridSort, ColumnsThatCannotSortAndSortedFlag) {
    GridFixture f;
    TGrCustomColumn& nome = *f.grid.GetColumnByName("nome");
    TGrCustomColumn& gols = *f.grid.GetColumnByName("gols");
    f.AddNames({"b", "a"});
    // Without coCanSort, SortColumn leaves the rows unchanged and fires no on_sort_column event.
    nome.SetOptions(nome.Options().Without(coCanSort));
    int events = 0;
    f.grid.on_sort_column = [&](int, bool) { ++events; };
    f.grid.SortColumn(nome, true);
    EXPECT_EQ(events, 0);
    EXPECT_EQ(f.Column(0), (Texts{"b", "a"}));
    // At most one column is Sorted; becoming so sorts by it.
    nome.SetOptions(nome.Options().With(coCanSort));
    // Setting Sorted sorts at once, so "b", "a" becomes "a", "b".
    nome.SetSorted(true);
    EXPECT_EQ(f.Column(0), (Texts{"a", "b"}));
    // Marking gols takes the mark off nome.
    gols.SetSorted(true);
    EXPECT_FALSE(nome.Sorted());
    EXPECT_TRUE(gols.Sorted());
}

// A column whose header marks the rows as sorted by it keeps the mark only over rows in that
// order: a list refilled or added to inside an update is sorted again when the update ends; rows
// changed outside one take the mark away. Marked descending by strength, as two header clicks
// leave a strength column.
TEST(GridSort, TheSortMarkAndTheRowOrderAgreeWhateverChangesTheRows) {
    // Each case applies a change to a grid whose gols column is marked as sorted descending. It
    // then checks whether the mark survived and what order the strengths are in.
    struct Case {
        const char* what;
        std::function<void(TReportGrid&)> change;
        bool marked;     // the header still marks the column
        Texts strength;  // the rows' strengths after the change
    } cases[] = {
        {"refilled inside an update",
         [](TReportGrid& g) {
             g.BeginUpdate();
             g.ClearRows();
             for (const char* s : {"40", "90", "10", "70"})
                 g.SetCellTextByVariant("gols", g.AddRow(), s);
             g.EndUpdate();
         },
         true,
         {"90", "70", "40", "10"}},
        {"emptied, then refilled inside an update",
         [](TReportGrid& g) {
             g.ClearRows();
             g.BeginUpdate();
             for (const char* s : {"40", "90"}) g.SetCellTextByVariant("gols", g.AddRow(), s);
             g.EndUpdate();
         },
         true,
         {"90", "40"}},
        {"a row added in nested updates: sorted when the outer one ends",
         [](TReportGrid& g) {
             g.BeginUpdate();
             g.BeginUpdate();
             g.SetCellTextByVariant("gols", g.AddRow(), "99");
             g.EndUpdate();
             // Ending the inner update does not sort yet: row 0 still holds the old top strength.
             EXPECT_EQ(g.GetCellTextByVariant("gols", 0), "60") << "still the old order";
             g.EndUpdate();
         },
         true,
         {"99", "60", "50", "20"}},
        {"a row added outside an update",
         [](TReportGrid& g) { g.SetCellTextByVariant("gols", g.AddRow(), "99"); },
         false,
         {"60", "50", "20", "99"}},
        {"a sorted cell changed outside an update",
         [](TReportGrid& g) { g.SetCellTextByVariant("gols", 2, "80"); },
         false,
         {"60", "50", "80"}},
        {"another column's cell changed outside an update",
         [](TReportGrid& g) { g.SetCellTextByVariant("nome", 2, "Zé"); },
         true,
         {"60", "50", "20"}},
        {"a row inserted", [](TReportGrid& g) { g.InsertRow(0); }, false, {"0", "60", "50", "20"}},
        {"two rows swapped", [](TReportGrid& g) { g.SwapRows(0, 2); }, false, {"20", "50", "60"}},
        {"a row deleted", [](TReportGrid& g) { g.DeleteRow(1); }, true, {"60", "20"}},
    };
    // The starting rows are 50, 20 and 60. SortKind is set first so that SetSorted, which sorts
    // immediately, sorts them descending to 60, 50, 20.
    for (const Case& c : cases) {
        GridFixture f;
        // "gols" is held under the name strength here; the descending mark is what two header
        // clicks leave.
        TGrCustomColumn& strength = *f.grid.GetColumnByName("gols");
        for (const char* s : {"50", "20", "60"})
            f.grid.SetCellTextByVariant("gols", f.grid.AddRow(), s);
        strength.SetSortKind(skDescending);
        strength.SetSorted(true);
        ASSERT_EQ(f.Column(1), (Texts{"60", "50", "20"}));
        // Without an update, an added, inserted or swapped row, or an edit in the sorted column,
        // keeps its place and removes the mark. An edit in another column keeps the mark, and so
        // does a deletion, because the remaining rows keep their order.
        c.change(f.grid);
        EXPECT_EQ(strength.Sorted(), c.marked) << c.what;
        EXPECT_EQ(f.Column(1), c.strength) << c.what;
    }
}

}  // namespace
}  // namespace kv
