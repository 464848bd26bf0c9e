// The gallery's check that a list ends on a whole row, on a form of its own.
#include <gtest/gtest.h>

#include "platform/window/form.h"
#include "platform/window/list_view.h"
#include "platform/window/test_driver.h"
#include "tools/gallery/whole_rows_check.h"
#include "ui/grid/report_grid.h"

namespace kv {
namespace {

// A form of its own with a grid on it, 300 pixels high.
struct GridOnForm {
    TestDriver d{800, 600};
    Form& form = d.screen().Create<Form>("form");
    TReportGrid& grid = form.Add<TReportGrid>("grid");

    explicit GridOnForm(int row_size) {
        form.SetBounds(0, 0, 700, 500);
        grid.SetBounds(10, 10, 300, 300);
        grid.SetRowSize(row_size);
        grid.Columns().Add("nome").SetWidth(200);
    }
};

// A grid and a list view cut to whole rows pass; the same lists a few pixels taller each give
// one fault; a hidden list is not looked at.
TEST(WholeRowsCheck, FindsEachShownListThatEndsOnASliceOfARow) {
    GridOnForm f(20);
    auto& [d, form, grid] = f;
    auto& list = form.Add<ListView>("list");
    list.SetBounds(320, 10, 300, 300);
    list.AddColumn("Nome", 200);
    auto& hidden = form.Add<TReportGrid>("hidden");
    hidden.SetBounds(10, 320, 300, 105);
    hidden.SetRowSize(20);
    hidden.SetVisible(false);
    form.Show();
    d.Pump();

    grid.FitHeightToWholeRows();
    list.SetHeight(list.HeightForWholeRows(list.Height()));
    EXPECT_TRUE(HalfRowLists(form).empty());

    grid.SetHeight(grid.Height() + 7);
    list.SetHeight(list.Height() + 5);
    const std::vector<std::string> faults = HalfRowLists(form);
    ASSERT_EQ(faults.size(), 2u);
    EXPECT_EQ(faults[0],
              "grid: a lista termina em meia linha (7 px abaixo da última linha inteira)");
    EXPECT_EQ(faults[1],
              "list: a lista termina em meia linha (5 px abaixo da última linha inteira)");
    hidden.SetVisible(true);  // shown, it ends on a slice too
    EXPECT_EQ(HalfRowLists(form).size(), 3u);
}

// A grid too short to hold one row is left as it is by the windows' fitter, laid out before its
// rows have their height; the check judges it as the fitter does.
TEST(WholeRowsCheck, PassesAGridTooShortForOneRowAsTheFitterLeavesIt) {
    GridOnForm f(400);
    auto& [d, form, grid] = f;
    form.Show();
    d.Pump();

    grid.FitHeightToWholeRows();
    EXPECT_EQ(grid.Height(), 300);
    EXPECT_TRUE(HalfRowLists(form).empty());
}

}  // namespace
}  // namespace kv
