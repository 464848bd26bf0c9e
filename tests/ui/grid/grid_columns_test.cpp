/*
 * Unit tests for the grid's column collection and the columns in it, most of them run on a
 * GridFixture grid and some on a bare TGrColumns. They pin down the defaults, how auto-size shares
 * out the width, how width is held to a minimum, lookup by name, moving, hiding and search-column
 * rules. They also check that cell data follows column inserts and deletes, that Assign goes
 * through each setter, and how AddToDisplayOrder places or merges columns that are read in. Each
 * test builds its own grid or collection, so no state passes from one test to the next.
 */
#include "ui/grid/grid_columns.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "grid_test_helpers.h"
#include "platform/gfx/picture.h"

namespace kv {
namespace {

TEST(GridColumns, NewColumnDefaults) {
    TGrCustomColumn column("x");
    EXPECT_EQ(column.Width(), 80);
    EXPECT_EQ(column.MinWidth, 8);
    EXPECT_EQ(column.Options().Bits(), 1038u);
    EXPECT_TRUE(column.Visible());
    EXPECT_EQ(column.Position(), -1);
}

// Each case lists the starting widths, which columns auto-size, the width the grid reports and the
// widths expected after one ApplyAutoSize.
TEST(GridColumns, AutoSizeSharesTheFreeWidth) {
    struct Case {
        std::vector<int> widths;
        std::vector<bool> auto_size;
        int available;
        std::vector<int> expected;
    } cases[] = {
        {{80, 80, 80}, {false, true, true}, 400, {80, 160, 160}},
        {{100, 100, 200}, {true, true, true}, 101, {25, 25, 51}},
        {{10, 30}, {true, true}, 100, {25, 75}},
    };
    // In the first case the fixed 80 leaves 320 of the 400, split evenly over two auto columns of
    // equal width. In the second, 101 is shared in the ratio 1:1:2, giving 25, 25 and 51, so the
    // last column takes what the rounding leaves. In the third, 100 is shared 10:30, giving 25 and
    // 75.
    for (const Case& c : cases) {
        TGrColumns columns;
        for (size_t i = 0; i < c.widths.size(); ++i) {
            auto column = std::make_unique<TGrCustomColumn>();
            column->SetWidth(c.widths[i]);
            if (c.auto_size[i]) column->SetOptions(column->Options().With(coAutoSize));
            columns.Add(std::move(column));
        }
        // This width source stands in for a grid, so ApplyAutoSize can run on a collection with no
        // control behind it.
        columns.available_width = [&] { return c.available; };
        columns.ApplyAutoSize(nullptr, false);
        std::vector<int> widths;
        for (int i = 0; i < columns.Count(); ++i) widths.push_back(columns.GetItem(i).Width());
        EXPECT_EQ(widths, c.expected);
    }
}

// The single auto-size column fills the whole 412-pixel client at first. Once the indicator is on,
// it gives up 12 pixels and starts at x 12.
TEST(GridColumns, IndicatorLeavesTwelvePixelsLessToShare) {
    GridFixture f;
    SetClientBounds(f.grid, 412, 100);
    f.grid.Columns().Clear();
    TGrCustomColumn& c = f.grid.Columns().Add("a");
    c.SetOptions(c.Options().With(coAutoSize));
    EXPECT_EQ(c.Width(), 412);
    f.grid.SetOptions(f.grid.Options().With(goIndicator));
    f.grid.Columns().ApplyAutoSize(nullptr, false);
    EXPECT_EQ(c.Width(), 400);
    EXPECT_EQ(c.Left(), 12);
}

// A width below MinWidth is raised to 8, and the resize event reports the width actually applied.
TEST(GridColumns, WidthIsHeldToMinWidthAndReportsTheChange) {
    GridFixture f;
    std::vector<int> deltas;
    f.grid.on_column_resize = [&](TGrCustomColumn&, int delta) { deltas.push_back(delta); };
    f.grid.Columns().GetItem(0).SetWidth(3);
    EXPECT_EQ(f.grid.Columns().GetItem(0).Width(), 8);
    // The delta is the new width less the old one, 8 - 80 = -72. The next column's Left follows
    // straight away.
    EXPECT_EQ(deltas, std::vector<int>{-72});
    EXPECT_EQ(f.grid.Columns().GetItem(1).Left(), 8);
}

TEST(GridColumns, ByNameMovingAndHiding) {
    GridFixture f;
    TGrColumns& columns = f.grid.Columns();
    columns.Add("NOME");  // a second column of the same name: the first attached wins
    // The lookup by name ignores letter case, and a name that is not there gives null rather than
    // an error.
    EXPECT_EQ(columns.ColumnByName("Nome")->GetIndex(), 0);
    EXPECT_EQ(columns.ColumnByName("idade"), nullptr);
    // Moving changes only Position, the display order. The column at place 0 goes to place 2, the
    // two after it move up one place, and GetIndex, the storage order, is unchanged.
    columns.MoveColumn(0, 2);
    std::vector<int> positions, indexes;
    for (int i = 0; i < columns.Count(); ++i) {
        positions.push_back(columns.GetItem(i).Position());
        indexes.push_back(columns.GetItem(i).GetIndex());
    }
    EXPECT_EQ(positions, (std::vector<int>{2, 0, 1, 3, 4}));
    EXPECT_EQ(indexes, (std::vector<int>{0, 1, 2, 3, 4}));
    // A target place past the last column throws GridError.
    EXPECT_THROW(columns.MoveColumn(0, 9), GridError);
    TGrCustomColumn& valor = columns.GetItem(2);
    const int left = valor.Left();
    valor.SetVisible(false);
    // A hidden column has no visible index but keeps its Left. GetTotalWidth counts only the four
    // visible columns at 80 each.
    EXPECT_EQ(valor.VisibleIndex(), -1);
    EXPECT_EQ(valor.Left(), left);
    EXPECT_EQ(columns.GetTotalWidth(), 4 * 80);
}

// Only one column may hold coSearchColumn, and setting it on a second column clears it from the
// first.
TEST(GridColumns, SearchColumnIsExclusive) {
    GridFixture f;
    TGrCustomColumn& a = f.grid.Columns().GetItem(0);
    TGrCustomColumn& b = f.grid.Columns().GetItem(1);
    a.SetOptions(a.Options().With(coSearchColumn));
    b.SetOptions(b.Options().With(coSearchColumn));
    EXPECT_FALSE(a.Options().Has(coSearchColumn));
    EXPECT_TRUE(b.Options().Has(coSearchColumn));
}

// Cells stay tied to their column, not to its index. Inserting at 0 moves "gols" along, yet its
// text is still found by name, and the new column starts empty.
TEST(GridColumns, CellsFollowColumnInsertsAndDeletes) {
    GridFixture f;
    f.AddNames({"a", "b"});
    f.grid.SetCellText(1, 1, "7");
    std::vector<std::pair<TDataChange, int>> changes;
    f.grid.on_data_change = [&](TDataChange c, int i) { changes.emplace_back(c, i); };
    f.grid.Columns().Insert(0, std::make_unique<TGrCustomColumn>("novo"));
    EXPECT_EQ(f.grid.GetCellTextByVariant("gols", 1), "7");
    EXPECT_EQ(f.grid.GetCellTextByVariant("novo", 1), "");
    f.grid.Columns().Delete(0);
    EXPECT_EQ(f.grid.GetCellTextByVariant("gols", 1), "7");
    // Each collection change is reported once, with its kind and the index it touched.
    EXPECT_EQ(changes,
              (std::vector<std::pair<TDataChange, int>>{{dcInsertColumn, 0}, {dcDeleteColumn, 0}}));
    // The last column going empties the store; rows added later start from 0.
    while (f.grid.Columns().Count() > 0) f.grid.Columns().Delete(0);
    // Deleting every column also drops the rows, so a later AddRow numbers from 0 again.
    EXPECT_EQ(f.grid.GetRowCount(), 0);
    f.grid.Columns().Add("x");
    EXPECT_EQ(f.grid.AddRow(), 0);
}

// Guards against the two footer texts being crossed or dropped by Assign.
TEST(GridColumns, FooterAssignCopiesEachTextToItsOwnField) {
    TGrCustomColumn a, b;
    a.Footer().TextBefore = "antes";
    a.Footer().TextAfter = "depois";
    a.Footer().FormulaKind = fkSum;
    b.Footer().Assign(a.Footer());
    EXPECT_EQ(b.Footer().TextBefore, "antes");
    EXPECT_EQ(b.Footer().TextAfter, "depois");
    EXPECT_EQ(b.Footer().FormulaKind, fkSum);
}

// Every setting Assign copies, set on a column of no grid and copied onto a column of a grid
// with rows: the copy moves the column, marks it sorted and sorts the rows as its own setters
// would; its name and place in the collection stay.
TEST(GridColumns, AssignCopiesEveryListedSettingThroughItsSetter) {
    GridFixture f;
    // Three rows with goal counts in column 1, added unsorted so that the copied sort has
    // something visible to do.
    for (const char* goals : {"3", "10", "7"}) f.grid.SetCellText(1, f.grid.AddRow(), goals);
    TGrCustomColumn source("fonte");
    source.SetAlignment(taCenter);
    source.AutoEdit = true;
    source.SetColor(clYellow);
    source.Cursor = 5;
    source.DefaultValue = "7";
    source.SetDrawingOptions(doCustom);
    source.SetFont(Font{"Arial", 10, fsBold, clRed});
    TColumnFooter& footer = source.Footer();
    footer.alignment = taRightJustify;
    footer.DrawingOptions = doBackgroundOnly;
    footer.FormulaKind = fkSum;
    footer.FormatMask = "0";
    footer.TextAfter = " gols";
    footer.TextBefore = "Total: ";
    TColumnHeader& header = source.Header();
    header.alignment = taCenter;
    header.SetCaption("Gols");
    header.SetColor(clRed);
    header.DisplayMode = dmTextAndImage;
    header.Glyph = std::make_shared<Picture>(4, 4);
    header.Hint = "gols na temporada";
    header.MultiLine = true;
    header.Orientation = hoVertical;
    source.InputCaption = "Gols:";
    source.SetInputValue("3");
    source.SetOptions(kDefaultColumnOptions.With(coFullResort).With(coEditing));
    source.SetSlideBounds({1, 2, 3, 4});
    source.SetVerticalAlignment(taAlignTop);
    source.SetVisible(false);
    source.SetWidth(120);
    source.SetWrapKind(wkWordWrap);
    source.SetPosition(2);
    source.SetSortKind(skDescending);
    source.SetSorted(true);

    // The target lives in a grid and the source does not, so each setting has to go through the
    // target's own setters to take effect there.
    TGrCustomColumn& target = *f.grid.GetColumnByName("gols");
    target.Assign(source);
    EXPECT_EQ(target.Name(), "gols");
    EXPECT_EQ(target.GetIndex(), 1);
    EXPECT_EQ(target.GetAlignment(), taCenter);
    EXPECT_TRUE(target.AutoEdit);
    EXPECT_EQ(target.Color(), clYellow);
    EXPECT_EQ(target.Cursor, 5);
    EXPECT_EQ(target.DefaultValue, "7");
    EXPECT_EQ(target.DrawingOptions(), doCustom);
    EXPECT_EQ(target.GetFont(), (Font{"Arial", 10, fsBold, clRed}));
    EXPECT_FALSE(target.ParentFont());
    const TColumnFooter& f2 = target.Footer();
    EXPECT_EQ(f2.alignment, taRightJustify);
    EXPECT_EQ(f2.DrawingOptions, doBackgroundOnly);
    EXPECT_EQ(f2.FormulaKind, fkSum);
    EXPECT_EQ(f2.FormatMask, "0");
    EXPECT_EQ(f2.TextAfter, " gols");
    EXPECT_EQ(f2.TextBefore, "Total: ");
    const TColumnHeader& h2 = target.Header();
    EXPECT_EQ(h2.alignment, taCenter);
    EXPECT_EQ(h2.Caption(), "Gols");
    EXPECT_EQ(h2.Color(), clRed);
    EXPECT_EQ(h2.DisplayMode, dmTextAndImage);
    EXPECT_EQ(h2.Glyph, header.Glyph);
    EXPECT_EQ(h2.Hint, "gols na temporada");
    EXPECT_TRUE(h2.MultiLine);
    EXPECT_EQ(h2.Orientation, hoVertical);
    EXPECT_EQ(target.InputCaption, "Gols:");
    EXPECT_EQ(target.InputValue(), "3");
    EXPECT_EQ(target.Options(), source.Options());
    EXPECT_EQ(target.SlideBounds.Left, 1);
    EXPECT_EQ(target.SlideBounds.Width, 4);
    EXPECT_EQ(target.VerticalAlignment(), taAlignTop);
    EXPECT_FALSE(target.Visible());
    EXPECT_EQ(target.Width(), 120);
    EXPECT_EQ(target.WrapKind(), wkWordWrap);
    EXPECT_EQ(target.Position(), 2);
    // The copied Position really moves the column in the display order, not just the field.
    EXPECT_EQ(&f.grid.Columns().GetPositionItem(2), &target);
    EXPECT_EQ(target.SortKind(), skDescending);
    EXPECT_TRUE(target.Sorted());
    EXPECT_EQ(f.grid.SortedColumn(), &target);
    // The descending sort copied from the source reorders the rows: 3, 10 and 7 become 10, 7 and
    // 3.
    EXPECT_EQ(f.Column(1), (std::vector<std::string>{"10", "7", "3"}));

    // A place the grid does not have is refused before anything is copied.
    TGrCustomColumn far("longe");
    far.SetPosition(9);
    far.SetColor(clLime);
    // The place is checked before any field is copied, so the colour and place copied earlier stay
    // as they were.
    EXPECT_THROW(target.Assign(far), GridError);
    EXPECT_EQ(target.Color(), clYellow);
    EXPECT_EQ(target.Position(), 2);
}

// A column read after the grid's own takes its place by Position; one named exactly as a
// column already there is not added, the listed column takes its settings instead.
TEST(GridColumns, AddToDisplayOrderPlacesByPositionAndMergesByName) {
    // Bare collection of three named columns; order() reads names by display position, not by
    // index.
    TGrColumns columns;
    for (const char* name : {"a", "b", "c"}) columns.Add(name);
    auto read = [](const char* name, int position, int width) {
        auto column = std::make_unique<TGrCustomColumn>(name);
        column->SetPosition(position);
        column->SetWidth(width);
        return column;
    };
    auto order = [&] {
        std::string names;
        for (int p = 0; p < columns.Count(); ++p) names += columns.GetPositionItem(p).Name();
        return names;
    };
    // The read column "d" asks for Position 1 but ends at display place 2, after a and b. It is
    // appended at index 3.
    TGrCustomColumn& d = columns.AddToDisplayOrder(read("d", 1, 60));
    EXPECT_EQ(order(), "abdc");
    EXPECT_EQ(d.GetIndex(), 3);
    EXPECT_EQ(d.Position(), 2);
    // A Position past the end puts the column last, here at place 4.
    EXPECT_EQ(columns.AddToDisplayOrder(read("e", 7, 60)).Position(), 4);
    EXPECT_EQ(order(), "abdce");

    // "b" already exists, so nothing is added. The existing column at index 1 takes the width 150
    // and Position 0, which moves it to the front.
    TGrCustomColumn& b = columns.AddToDisplayOrder(read("b", 0, 150));
    EXPECT_EQ(&b, &columns.GetItem(1));
    EXPECT_EQ(columns.Count(), 5);
    EXPECT_EQ(b.Width(), 150);
    EXPECT_EQ(order(), "badce");  // placed by the copied Position

    // Names are compared exactly, and a column with no name is never merged.
    columns.AddToDisplayOrder(read("B", 9, 60));
    // "B" differs from "b" only in case and is still added. Two unnamed columns are both added, so
    // the count goes from 5 to 8.
    columns.AddToDisplayOrder(read("", 9, 60));
    columns.AddToDisplayOrder(read("", 9, 60));
    EXPECT_EQ(columns.Count(), 8);
}

}  // namespace
}  // namespace kv
