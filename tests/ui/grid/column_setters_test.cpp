// The column classes' settings of how cells look, changed on a grid already shown: each
// setter repaints at once, without waiting for some other change to paint the grid again.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "grid_test_helpers.h"
#include "platform/gfx/picture.h"
#include "platform/window/form.h"
#include "platform/window/image_list.h"
#include "platform/window/screen.h"
#include "platform/window/test_driver.h"
#include "ui/grid/column_classes.h"
#include "ui/grid/progress_column.h"
#include "ui/grid/report_grid.h"

namespace kv {
namespace {

// Checks that each setter of how a column's cells look repaints a grid already on screen at once.
// Each case makes a fresh column of its class, puts one text in a parent row and its child row,
// runs `prepare` before the form is shown and `set` after. The test reads the first cell's pixels
// once the grid has painted, calls `set`, pumps once and expects those pixels to differ. The `Of`
// overloads turn lambdas typed for one column class into this untyped case by casting the column
// back to that class.
struct SetterCase {
    std::string what;
    std::function<std::unique_ptr<TGrCustomColumn>()> make;
    std::string cell;  // the text of the parent row and of its child
    std::function<void(TGrCustomColumn&)> prepare;
    std::function<void(TGrCustomColumn&)> set;
};

// A case for a column of class C: `prepare` before the grid is shown, `set` once it is.
template <class C>
SetterCase Of(std::string what, std::string cell, std::function<void(C&)> prepare,
              std::function<void(C&)> set) {
    // `make` builds a new column named "coluna" on each call, so no case sees settings left by
    // another; `prepare` and `set` are captured by value, so the case stays valid after `Of`
    // returns.
    return {std::move(what), [] { return std::make_unique<C>("coluna"); }, std::move(cell),
            [prepare](TGrCustomColumn& c) {
                // `prepare` may be empty, as the three-argument overload passes nullptr, so it is
                // checked; `set` is called unchecked and must be given. The cast always matches
                // because `make` created a `C`.
                if (prepare) prepare(dynamic_cast<C&>(c));
            },
            [set](TGrCustomColumn& c) { set(dynamic_cast<C&>(c)); }};
}

// For cases whose setter shows a change without any earlier setting.
template <class C>
SetterCase Of(std::string what, std::string cell, std::function<void(C&)> set) {
    return Of<C>(std::move(what), std::move(cell), nullptr, std::move(set));
}

TEST(ColumnSetters, EachRepaintsTheShownGridAtOnce) {
    // Every cell's ObjectReference points at this 16 by 8 picture; the graphic cases give their
    // cells no text, so the picture is what those cells hold.
    const Picture wide = FilledPicture(16, 8, 0xFFC81E1Eu);
    // Holds one 12 by 12 image for the tree Images and strings DisplayMode cases, which capture it
    // by reference; it outlives them as a local of the test.
    ImageList images(12, 12);
    images.Add(FilledPicture(12, 12, 0xFF1E8C32u));
    using Bar = TGrProgressColumn;
    using Text = TGrTextColumn;
    using Number = TGrNumberColumn;
    using Date = TGrDateColumn;
    using Tree = TGrTreeColumn;
    using Graphic = TGrGraphicColumn;
    using Strings = TGrStringsColumn;
    // A case has a `prepare` step when its setter would show nothing alone: EmptyCaption follows
    // HideWhenEmpty, and Precision and TextPosition follow ShowText.
    const SetterCase cases[] = {
        Of<Text>("text TextBefore", "Zico", [](Text& c) { c.SetTextBefore("Sr. "); }),
        Of<Text>("text TextAfter", "Zico", [](Text& c) { c.SetTextAfter(" (c)"); }),
        Of<Text>("text PasswordChar", "Zico", [](Text& c) { c.SetPasswordChar('*'); }),
        Of<Number>("number FormatMask", "1234", [](Number& c) { c.SetFormatMask("0.00"); }),
        Of<Number>("number TextBefore", "1234", [](Number& c) { c.SetTextBefore("R$ "); }),
        Of<Number>("number TextAfter", "1234", [](Number& c) { c.SetTextAfter(" mil"); }),
        Of<Number>("number HideWhenEmpty", "0", [](Number& c) { c.SetHideWhenEmpty(true); }),
        Of<Number>(
            "number EmptyCaption", "0", [](Number& c) { c.SetHideWhenEmpty(true); },
            [](Number& c) { c.SetEmptyCaption("nenhum"); }),
        Of<Date>(
            "date DateSeparator", "12/03/2014", [](Date& c) { c.SetFormatMask("dd/mm/yyyy"); },
            [](Date& c) { c.SetDateSeparator('-'); }),
        Of<Date>("date FormatMask", "12/03/2014", [](Date& c) { c.SetFormatMask("yyyy"); }),
        Of<Date>("date HideWhenEmpty", "", [](Date& c) { c.SetHideWhenEmpty(true); }),
        Of<Bar>(
            "bar ProgressColor", "50", [](Bar& c) { c.SetHighValueBound(101); },
            [](Bar& c) { c.SetProgressColor(clRed); }),
        Of<Bar>("bar ProgressStyle", "50",
                [](Bar& c) { c.SetProgressStyle(TProgressStyle::psBoxes); }),
        Of<Bar>("bar ProgressHeight", "50", [](Bar& c) { c.SetProgressHeight(4); }),
        Of<Bar>("bar HideWhenEmpty", "0", [](Bar& c) { c.SetHideWhenEmpty(true); }),
        Of<Bar>(
            "bar HighValueBound", "50", [](Bar& c) { c.SetHighValueColor(clRed); },
            [](Bar& c) { c.SetHighValueBound(60); }),
        Of<Bar>("bar HighValueColor", "50", [](Bar& c) { c.SetHighValueColor(clRed); }),
        Of<Bar>(
            "bar LowValueBound", "50",
            [](Bar& c) {
                // The cell's value 50 lies below this bound of 101 and below the low bound of 60
                // that `set` gives afterwards.
                c.SetHighValueBound(101);
                c.SetLowValueColor(clRed);
            },
            [](Bar& c) { c.SetLowValueBound(60); }),
        Of<Bar>(
            "bar LowValueColor", "50",
            [](Bar& c) {
                // Same bounds as the case above, this time set before showing, so only the colour
                // changes once shown.
                c.SetHighValueBound(101);
                c.SetLowValueBound(60);
            },
            [](Bar& c) { c.SetLowValueColor(clRed); }),
        Of<Bar>("bar Margin", "50", [](Bar& c) { c.SetMargin(6); }),
        Of<Bar>("bar Max", "50", [](Bar& c) { c.SetMax(200); }),
        Of<Bar>(
            "bar Precision", "50", [](Bar& c) { c.SetShowText(true); },
            [](Bar& c) { c.SetPrecision(1); }),
        Of<Bar>("bar RoundCorners", "50", [](Bar& c) { c.SetRoundCorners(true); }),
        Of<Bar>("bar ShowText", "50", [](Bar& c) { c.SetShowText(true); }),
        Of<Bar>(
            "bar TextPosition", "50", [](Bar& c) { c.SetShowText(true); },
            [](Bar& c) { c.SetTextPosition(tpInside); }),
        Of<Bar>(
            "bar Transparent", "50", [](Bar& c) { c.SetColor(clYellow); },
            [](Bar& c) { c.SetTransparent(true); }),
        Of<Tree>("tree ShowButtons", "Clube", [](Tree& c) { c.SetShowButtons(false); }),
        Of<Tree>("tree ShowLines", "Clube", [](Tree& c) { c.SetShowLines(true); }),
        Of<Tree>("tree HighlightButton", "Clube", [](Tree& c) { c.SetHighlightButton(true); }),
        Of<Tree>("tree Images", "Clube", [&](Tree& c) { c.SetImages(&images); }),
        Of<Graphic>("graphic BorderWidth", "", [](Graphic& c) { c.SetBorderWidth(3); }),
        Of<Graphic>("graphic Margin", "", [](Graphic& c) { c.SetMargin(8); }),
        Of<Graphic>("graphic Stretch", "", [](Graphic& c) { c.SetStretch(true); }),
        Of<Strings>(
            "strings DisplayMode", "Goleiro",
            [&](Strings& c) {
                c.Items = {"Goleiro"};
                c.Images = &images;
            },
            [](Strings& c) { c.SetDisplayMode(dmTextAndImage); }),
    };
    for (const SetterCase& c : cases) {
        // Declared inside the loop, so each case makes its own locale object and destroys it
        // before the next case begins.
        ScopedGridLocale locale{BrazilianGridLocale()};
        TestDriver d;
        Form& form = d.screen().Create<Form>("form");
        form.SetBounds(0, 0, 300, 120);
        TReportGrid& grid = form.Add<TReportGrid>("grade");
        grid.SetBounds(10, 10, 260, 80);
        grid.SetOptions(TGridOptions{goGrid});
        grid.SetRowSize(24);
        TGrCustomColumn& column = grid.Columns().Add(c.make());
        column.SetWidth(150);
        // Row 0 is the parent and row 1 its child, so the tree cases have a node with a child
        // under it; only row 0's cell is compared.
        const int parent = grid.AddRow();
        grid.AddChildRow(parent);
        for (int row : {0, 1}) {
            grid.SetCellText(0, row, c.cell);
            grid.GetCell(0, row).ObjectReference = &wide;
        }
        // Selecting and focusing the compared cell before the first pump makes the first picture
        // already include the selection, so only the setter can change it.
        grid.SelectCell(0, 0);
        c.prepare(column);
        form.Show();
        grid.SetFocus();
        d.Pump();
        // Taken after the pump, once the grid has laid out its rows of 24 and the column width of
        // 150.
        const Rect cell = grid.GetCellRect(0, 0);
        auto pixels = [&] {
            std::vector<TColor> out;
            for (int y = cell.top; y < cell.bottom; ++y)
                for (int x = cell.left; x < cell.right; ++x) {
                    // Cell coordinates are client ones; the screen is read in screen coordinates.
                    const Point p = grid.ClientToScreen({x, y});
                    out.push_back(d.screen().PixelAt(p.x, p.y));
                }
            return out;
        };
        const std::vector<TColor> before = pixels();
        // A single pump follows the setter, so a setter that waits for some other change to
        // repaint leaves the pixels as they were and the case fails.
        c.set(column);
        d.Pump();
        EXPECT_NE(pixels(), before) << c.what;
    }
}

}  // namespace
}  // namespace kv
