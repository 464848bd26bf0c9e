// The gallery's checks of long names: a text cut flat at its control's edge, a grid cell cut in
// the bold its row is drawn in while the grid has room, and a text between tabs that runs past
// the next tab, each planted on a form of its own beside what the checks must leave alone.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/gfx/canvas.h"
#include "platform/gfx/text_layout.h"
#include "platform/window/form.h"
#include "platform/window/test_driver.h"
#include "tools/gallery/cut_cells_check.h"
#include "tools/gallery/flat_cut_check.h"
#include "tools/gallery/text_fit_check.h"
#include "ui/controls/control_classes.h"
#include "ui/controls/smooth_label.h"
#include "ui/controls/smooth_panel.h"
#include "ui/grid/report_grid.h"
#include "ui/markup/markup_control_classes.h"
#include "ui/markup/markup_label.h"

namespace kv {
namespace {

constexpr std::pair<int, int> kSizes[] = {
    {800, 600}, {1024, 768}, {1280, 800}, {1366, 768}, {1920, 1080}};

const char* const kWidest = "Esportivo Poços de Caldas";

bool Names(const std::string& fault, const std::string& name) {
    return fault.find(name) != std::string::npos;
}

TUiSmoothLabel& Header(Form& form, const std::string& name, int top, int width) {
    auto& label = form.Add<TUiSmoothLabel>(name);
    label.SetBounds(10, top, width, 30);
    label.SetFont({"Tahoma", 18, fsBold, clWhite});
    label.Caption().SetLocation(plCenterLeft);
    ShowGradientText(label, nullptr, kWidest, clNavy, clWhite);
    return label;
}

// A club's name in the header's font: whole in a label that holds it; planted, in a label
// 40 pixels too narrow, it loses its last letters with no "…" and is reported by the label's
// name, at every screen size. A name the grid cuts with "..." and a wrapped mark-up text are
// not cut flat.
TEST(FlatCutCheck, ReportsAHeaderCutFlatByName) {
    for (const auto& [w, h] : kSizes) {
        SCOPED_TRACE(w);
        TestDriver d(w, h);
        Form& form = d.screen().Create<Form>("form");
        form.SetBounds((w - 700) / 2, (h - 500) / 2, 700, 500);
        Header(form, "inteiro", 10, 400);
        auto& grid = form.Add<TReportGrid>("grade");
        grid.SetBounds(10, 100, 300, 100);
        grid.Columns().Add("nome").SetWidth(80);
        grid.SetCellTextByVariant("nome", grid.AddRow(), kWidest);
        auto& lines = form.Add<TMarkupLabel>("linhas");
        lines.SetBounds(10, 220, 120, 60);
        lines.SetHTMLText(std::string(kWidest) + " contra " + kWidest);
        form.Show();
        d.Pump();
        EXPECT_EQ(FlatCutTexts(d.screen(), form), std::vector<std::string>{});

        auto& cut = Header(form, "cabecalho", 50, 400);
        cut.SetBounds(10, 50, static_cast<int>(cut.CaptionBox().width) - 40, 30);
        d.Pump();
        const std::vector<std::string> faults = FlatCutTexts(d.screen(), form);
        ASSERT_EQ(faults.size(), 1u) << ::testing::PrintToString(faults);
        EXPECT_TRUE(Names(faults[0], "(cabecalho)")) << faults[0];
    }
}

// A grid with room right of its columns, its chosen club's row bold: the name fits its column
// in the grid's font but not in bold. Fitted to its contents the grid gives the bold row the
// width it needs and nothing is reported; with its widths fixed the bold cell is cut with room
// to spare, and reported by the grid's name.
TEST(CutCellsCheck, MeasuresABoldRowInTheBoldItIsDrawnIn) {
    for (const bool fitted : {true, false}) {
        SCOPED_TRACE(fitted);
        Form form{"form"};
        form.SetBounds(0, 0, 640, 480);
        auto& grid = form.Add<TReportGrid>("ranking");
        grid.SetBounds(10, 10, 600, 200);
        grid.Columns().Add("tecnico").SetWidth(120);
        grid.Columns().Add("time").SetWidth(0);
        grid.Columns().Add("pontos").SetWidth(60);
        const Font font = grid.Columns().GetItem(1).GetFont();
        Font bold = font;
        bold.style = fsBold;
        // The widest that fits the column in the plain font.
        std::string name = kWidest;
        const int room = 120 - 5 - 2 * grid.Columns().GetItem(1).Padding();
        while (MeasureTextWidth(font, name) > room) name.pop_back();
        ASSERT_GT(MeasureTextWidth(bold, name), room);
        grid.Columns().GetItem(1).SetWidth(120);
        for (int r = 0; r < 3; ++r) {
            const int row = grid.AddRow();
            grid.SetCellTextByVariant("tecnico", row, "Técnico " + std::to_string(r));
            grid.SetCellTextByVariant("time", row, name);
            grid.SetCellTextByVariant("pontos", row, "10");
        }
        grid.on_cell_formating = [](int, int row, TColor&, FontStyles& style, TCellState) {
            if (row == 1) style = fsBold;
        };
        grid.FitColumns = grid.FitToContents = fitted;
        const std::vector<std::string> faults = CutCellsWithRoom(form);
        if (fitted) {
            EXPECT_EQ(faults, std::vector<std::string>{});
            grid.FitColumnsToWidth();
            EXPECT_GE(
                grid.Columns().GetItem(1).Width() - 5 - 2 * grid.Columns().GetItem(1).Padding(),
                MeasureTextWidth(bold, name));
        } else {
            ASSERT_EQ(faults.size(), 1u) << ::testing::PrintToString(faults);
            EXPECT_TRUE(Names(faults[0], "ranking: \"" + name + "\"")) << faults[0];
        }
    }
}

// A career line's club between its tabs is written to end before the figures' tab, and a
// mark-up label or panel holding it is not reported. Planted: a letter between two tabs too
// close for it even cut to "…" runs past the next one by that letter, and the caption check
// reports the label and the panel showing it by their names.
TEST(TabOverrunCheck, ReportsALetterPastTheNextTabByName) {
    RegisterMarkupControlClasses();
    RegisterSmoothControlClasses();
    Form form{"form"};
    form.SetBounds(0, 0, 640, 480);
    const std::string fitted = "2014<IND x=\"40\">" + std::string(kWidest) + "<IND x=\"120\">30";
    const std::string overrun = "2014<IND x=\"40\">W<IND x=\"44\">30";
    auto label = [&](const std::string& name, const std::string& text, int top) {
        auto& l = form.Add<TMarkupLabel>(name);
        l.SetBounds(10, top, 300, 20);
        l.SetHTMLText(text);
    };
    auto panel = [&](const std::string& name, const std::string& text, int top) {
        auto& p = form.Add<TUiSmoothPanel>(name);
        p.SetBounds(320, top, 300, 60);
        p.Caption().SetHTMLText(text);
        Picture picture(300, 60);
        Canvas canvas(picture);
        p.Paint(canvas);
    };
    label("carreira", fitted, 10);
    panel("pagina", fitted, 10);
    EXPECT_EQ(OverflowingTexts(form), std::vector<std::string>{});
    label("apertada", overrun, 40);
    panel("pagina_apertada", overrun, 100);
    const std::vector<std::string> faults = OverflowingTexts(form);
    ASSERT_EQ(faults.size(), 2u) << ::testing::PrintToString(faults);
    EXPECT_TRUE(Names(faults[0], "apertada: \"W\" runs past the tab after it")) << faults[0];
    EXPECT_TRUE(Names(faults[1], "pagina_apertada: \"W\" runs past the tab after it")) << faults[1];
}

}  // namespace
}  // namespace kv
