// The gallery's check that a progress bar's filled part stands out from its empty part, judged
// from the bar's own colours, on a form of its own.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/window/form.h"
#include "platform/window/gauge.h"
#include "platform/window/test_driver.h"
#include "tools/gallery/contrast_check.h"
#include "ui/controls/progress_cyl.h"
#include "ui/controls/smooth_progress_bar.h"
#include "ui/grid/progress_column.h"
#include "ui/grid/report_grid.h"

namespace kv {
namespace {

// One bar of each kind the windows show, each readable: a smooth bar with a dark glossy fill on
// a white-to-grey track, a cylinder and a gauge in navy, and a grid's bar column in navy on its
// white cells. Nothing is reported. Planted, one at a time: the smooth bar's gloss in white (a
// full bar would look empty), the cylinder's default white on its grey, a gauge in light green,
// the column's bars yellow: each reported by name with its worst pair of colours, and nothing
// else. A hidden bar and a transparent one are not judged.
TEST(ContrastBarsCheck, FindsEachBarWhoseFillDoesNotStandOutFromItsTrack) {
    TestDriver d(800, 600);
    Form& form = d.screen().Create<Form>("form");
    form.SetBounds(0, 0, 700, 500);
    auto& smooth = form.Add<TUiSmoothProgressBar>("barra");
    smooth.SetBounds(10, 10, 150, 16);
    ApplyProgressPreset(smooth.Appearance(),
                        {clWhite, static_cast<TColor>(0xE0E0E0), clGray,
                         static_cast<TColor>(0x602000), static_cast<TColor>(0x401000),
                         static_cast<TColor>(0x803010), static_cast<TColor>(0x602000), clBlack},
                        true);
    auto& cylinder = form.Add<TProgressCyl>("cilindro");
    cylinder.SetBounds(10, 40, 150, 16);
    cylinder.SetForeColor(clNavy);
    auto& gauge = form.Add<Gauge>("medidor");
    gauge.SetBounds(10, 70, 150, 10);
    gauge.SetColor(clWhite);
    auto& grid = form.Add<TReportGrid>("grade");
    grid.SetBounds(200, 10, 300, 200);
    auto column = std::make_unique<TGrProgressColumn>("energia");
    column->SetColor(clWhite);
    column->SetProgressColor(clNavy);
    column->SetHighValueColor(clNavy);
    TGrProgressColumn& energy = *column;
    grid.Columns().Add(std::move(column)).SetWidth(80);
    grid.SetCellTextByVariant("energia", grid.AddRow(), "70");
    auto& hidden = form.Add<Gauge>("oculto");
    hidden.SetBounds(10, 100, 150, 10);
    hidden.fore_color = clWhite;
    hidden.SetColor(clWhite);
    hidden.SetVisible(false);
    auto& clear = form.Add<TUiSmoothProgressBar>("transparente");
    clear.SetBounds(10, 120, 150, 16);
    clear.Appearance().SetTransparent(true);
    form.Show();
    d.Pump();
    EXPECT_TRUE(LowContrastBars(form).empty()) << ::testing::PrintToString(LowContrastBars(form));

    const struct {
        const char* what;
        std::function<void()> plant, undo;
        std::string fault;
    } cases[] = {
        {"brilho branco", [&] { smooth.Appearance().ProgressFill().SetColorMirror(clWhite); },
         [&] { smooth.Appearance().ProgressFill().SetColorMirror(0x803010); },
         "barra: barra com contraste 1.0:1, $00FFFFFF sobre $00FFFFFF"},
        {"cilindro branco", [&] { cylinder.SetForeColor(clWhite); },
         [&] { cylinder.SetForeColor(clNavy); },
         "cilindro: barra com contraste 1.5:1, $00FFFFFF sobre $00C8D0D4"},
        {"verde claro", [&] { gauge.fore_color = 0x00C000; }, [&] { gauge.fore_color = clNavy; },
         "medidor: barra com contraste 2.5:1, $0000C000 sobre $00FFFFFF"},
        {"amarelo", [&] { energy.SetHighValueColor(0x00CCFF); },
         [&] { energy.SetHighValueColor(clNavy); },
         "grade: barras da coluna energia com contraste 1.5:1, $0000CCFF sobre $00FFFFFF"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        c.plant();
        const std::vector<std::string> faults = LowContrastBars(form);
        ASSERT_EQ(faults.size(), 1u) << ::testing::PrintToString(faults);
        EXPECT_EQ(faults[0], c.fault);
        c.undo();
    }
}

}  // namespace
}  // namespace kv
