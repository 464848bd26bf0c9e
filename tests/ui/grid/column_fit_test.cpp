// How a grid's columns fill its width at every scale.
#include "ui/grid/column_fit.h"

#include <gtest/gtest.h>

#include <functional>
#include <numeric>
#include <vector>

#include "platform/window/form.h"
#include "platform/window/test_driver.h"
#include "ui/grid/report_grid.h"

namespace kv {
namespace {

constexpr FitColumn Number(int w, int min = 8) {
    return {w, min, false, false};
}
constexpr FitColumn Text(int w) {
    return {w, 8, true, false};
}
constexpr FitColumn Named(int w, bool text = true) {
    return {w, 8, text, true};
}

TEST(ColumnFit, ScaledWidthsFillTheRoomFromTheirTextColumns) {
    const struct {
        const char* what;
        std::vector<FitColumn> columns;
        int room, m, d;
        std::vector<int> widths;
    } cases[] = {
        {"spare to the widest text column",
         {Number(50), Text(100), Text(80)},
         300,
         1,
         1,
         {50, 170, 80}},
        {"scaled, then the spare", {Number(30), Text(90)}, 200, 4, 3, {40, 160}},
        {"named columns share in proportion",
         {Named(100), Named(50, false), Text(50)},
         300,
         1,
         1,
         {166, 84, 50}},
        {"exactly fitting", {Number(50), Text(150)}, 200, 1, 1, {50, 150}},
        {"no text column keeps its widths", {Number(50)}, 100, 1, 1, {50}},
        {"no room known", {Number(30), Text(60)}, 0, 2, 1, {60, 120}},
        {"too wide: the text gives first", {Number(60), Text(200)}, 200, 1, 1, {60, 140}},
        {"then every column, to its minimum", {Number(100), Text(100)}, 120, 1, 1, {80, 40}},
        {"never below a minimum", {Number(100, 90), Number(100, 90)}, 100, 1, 1, {90, 90}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(FitColumnWidths(c.columns, c.room, c.m, c.d), c.widths);
    }
}

constexpr FitColumn Measured(FitColumn c, int need) {
    c.need = need;
    return c;
}

// A text column whose texts would be cut takes the width measured columns leave unused: the
// most cut first, from the columns with most to spare, never more than it needs, never from a
// column below its own need or minimum, and never from a column not measured.
TEST(ColumnFit, CutTextTakesTheWidthOtherColumnsLeaveUnused) {
    const struct {
        const char* what;
        std::vector<FitColumn> columns;
        int room;
        std::vector<int> widths;
    } cases[] = {
        {"up to its need", {Measured(Text(80), 100), Measured(Number(60), 20)}, 140, {100, 40}},
        {"from the most unused first",
         {Measured(Text(80), 110), Measured(Number(40), 30), Measured(Number(60), 30)},
         180,
         {110, 40, 30}},
        {"two cut columns: the most cut first",
         {Measured(Text(80), 90), Measured(Text(50), 80), Measured(Number(60), 30)},
         190,
         {80, 80, 30}},
        {"nothing from a column not measured", {Measured(Text(80), 100), Number(60)}, 140, {80, 60}},
        {"nothing below a minimum", {Measured(Text(80), 100), Measured(Number(60, 55), 10)},
         140, {85, 55}},
        {"a column that fits gives nothing",
         {Measured(Text(80), 60), Measured(Number(60), 20)}, 140, {80, 60}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(FitColumnWidths(c.columns, c.room, 1, 1), c.widths);
    }
}

TEST(ColumnFit, AScaledWindowsGridFillsItsWidthUntilTheUserSizesAColumn) {
    TestDriver d(800, 600);
    Form& form = d.screen().Create<Form>("form");
    form.SetBounds(0, 0, 400, 300);
    TReportGrid& grid = form.Add<TReportGrid>("grade");
    grid.SetBounds(0, 0, 300, 200);
    grid.SetOptions(TGridOptions{goHeader, goGrid});
    grid.FitColumns = true;
    grid.Columns().Add("gols", ckInteger).SetWidth(30);
    const int header = grid.HeaderSize;
    form.ScaleBy(4, 3);
    // The header grows with the font of its captions.
    EXPECT_EQ(grid.HeaderSize, header * 4 / 3);
    // A column added after the window scaled is given its designed width too.
    grid.Columns().Add("nome", ckString).SetWidth(90);
    grid.Columns().Add("idade", ckInteger).SetWidth(30);
    form.Show();
    d.Pump();
    EXPECT_EQ(grid.Columns().GetItem(0).Width(), 40);
    EXPECT_EQ(grid.Columns().GetItem(2).Width(), 40);
    EXPECT_EQ(grid.Columns().GetTotalWidth(), grid.ClientWidth());
    EXPECT_LT(grid.HorzScrollBar().Max(), grid.HorzScrollBar().PageSize());

    grid.FitColumns = false;
    grid.Columns().GetItem(1).SetWidth(500);
    d.Pump();
    EXPECT_EQ(grid.Columns().GetItem(1).Width(), 500);
}

// A grid that counts the rows its column fit measures: the fit asks for each measured row's font.
class MeasuredRowsGrid : public TReportGrid {
  public:
    using TReportGrid::TReportGrid;
    Font CellFont(int col, int row) override {
        ++measured;
        return TReportGrid::CellFont(col, row);
    }
    int measured = 0;
};

// Fitting measures the text of every row, so a repaint fits the columns only when something it
// fits them to changed; the widths it draws are always those a fit of the grid as it stands
// gives.
TEST(ColumnFit, ARepaintFitsTheColumnsAgainOnlyWhenTheirRowsFontsOrRoomChanged) {
    TestDriver d(800, 600);
    Form& form = d.screen().Create<Form>("form");
    form.SetBounds(0, 0, 500, 300);
    MeasuredRowsGrid& grid = form.Add<MeasuredRowsGrid>("grade");
    grid.SetBounds(0, 0, 300, 200);
    grid.SetOptions(TGridOptions{goHeader, goGrid, goSelectFullRow});
    grid.AppearanceOptions = {aoBoldTextSelection};
    grid.FitColumns = true;
    grid.FitToContents = true;
    grid.Columns().Add("nome", ckString).SetWidth(90);
    grid.Columns().Add("clube", ckString).SetWidth(90);
    grid.Columns().Add("gols", ckInteger).SetWidth(30);
    for (const char* name : {"Ari", "Bené", "Caio", "Dedé"}) {
        const int row = grid.AddRow();
        grid.SetCellText(0, row, name);
        grid.SetCellText(1, row, "Esportivo");
        grid.SetCellText(2, row, "3");
    }
    form.Show();
    d.Pump();
    auto widths = [&] {
        std::vector<int> w;
        for (int c = 0; c < grid.Columns().Count(); ++c)
            w.push_back(grid.Columns().GetItem(c).Width());
        return w;
    };
    // The rows a full repaint measures.
    auto repaint = [&] {
        grid.measured = 0;
        form.Invalidate();
        d.screen().Paint();
        return grid.measured;
    };
    EXPECT_EQ(repaint(), 0) << "nothing changed";

    const struct {
        const char* what;
        std::function<void()> change;
    } cases[] = {
        {"a longer text", [&] { grid.SetCellText(1, 2, "Esportivo Campina Grande"); }},
        {"a row added", [&] { grid.SetCellText(0, grid.AddRow(), "Wellington Almeida"); }},
        {"a row deleted", [&] { grid.DeleteRow(4); }},
        {"the rows sorted", [&] { grid.SortColumn(grid.Columns().GetItem(0), false); }},
        {"the grid wider", [&] { grid.SetBounds(0, 0, 420, 200); }},
        {"a column's font",
         [&] {
             Font bigger = grid.Columns().GetItem(0).GetFont();
             bigger.size += 4;
             grid.Columns().GetItem(0).SetFont(bigger);
         }},
        {"a column shown no more", [&] { grid.Columns().GetItem(2).SetVisible(false); }},
        {"another row selected, in bold", [&] { grid.SetSelectedRow(1); }},
        {"a column's least width, a plain field",
         [&] { grid.Columns().GetItem(1).MinWidth = 150; }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        c.change();
        EXPECT_GT(repaint(), 0) << "fitted again";
        const std::vector<int> drawn = widths();
        grid.FitColumnsToWidth();
        EXPECT_EQ(widths(), drawn) << "as a fit of the grid as it stands";
        EXPECT_EQ(repaint(), 0) << "and not on the repaint after";
    }
}

}  // namespace
}  // namespace kv
