// The gallery's check that a grid's texts read on the colours the grid fills their cells with.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/gfx/text_layout.h"
#include "platform/window/form.h"
#include "platform/window/panel.h"
#include "platform/window/test_driver.h"
#include "tools/gallery/contrast_check.h"
#include "tools/gallery/covered_text_check.h"
#include "tools/gallery/flat_cut_check.h"
#include "tools/gallery/wording_pass.h"
#include "ui/grid/column_classes.h"
#include "ui/grid/report_grid.h"

namespace kv {
namespace {

constexpr TColor kBand = static_cast<TColor>(0x00ECFFFF);
constexpr TColor kPaleYellow = static_cast<TColor>(0x00D2D2);

// A grid of four rows banded as the squad grid is (odd rows light yellow, even rows white), with
// a column of pictures beside the names; the formatting `ink` gives the text of a row.
struct BandedGrid {
    TestDriver d{800, 600};
    Form& form = d.screen().Create<Form>("form");
    TReportGrid& grid = form.Add<TReportGrid>("grid");

    explicit BandedGrid(std::function<TColor(int row, TCellState state)> ink) {
        form.SetBounds(0, 0, 700, 500);
        grid.SetBounds(10, 10, 300, 300);
        grid.Columns().Add(std::make_unique<TGrImageColumn>("foto")).SetWidth(30);
        grid.Columns().Add("nome").SetWidth(150);
        for (const char* name : {"Abel", "Bruno", "Caio", "Davi"})
            grid.SetCellTextByVariant("nome", grid.AddRow(), name);
        // Every picture cell a text in the planted colour: pictures are not judged.
        for (int row = 0; row < 4; ++row) grid.SetCellTextByVariant("foto", row, "3");
        grid.on_cell_coloring = [](int, int row, TColor& colour, TColor&, TCellState state) {
            if (!state.Has(csSelected)) colour = row % 2 == 1 ? kBand : clWhite;
        };
        grid.on_cell_formating = [ink](int, int row, TColor& text, FontStyles&, TCellState state) {
            if (const TColor c = ink(row, state); c != clNone) text = c;
        };
        form.Show();
        d.Pump();
    }
};

// The planted pale yellow is found on both bands, in the state it is given in and on the colour
// the grid fills that row with. A grid out of sight is not judged.
TEST(ContrastCellsCheck, FindsAPlantedTextThatDoesNotReadOnItsCell) {
    BandedGrid f([](int row, TCellState state) {
        return row >= 2 && !state.Has(csSelected) ? kPaleYellow : clNone;
    });
    const std::vector<std::string> faults = LowContrastCells(f.form);
    ASSERT_EQ(faults.size(), 2u) << ::testing::PrintToString(faults);
    EXPECT_EQ(faults[0],
              "grid: \"Caio\" (coluna nome, não selecionada) com contraste 1.6:1, $0000D2D2 sobre "
              "$00FFFFFF");
    EXPECT_EQ(faults[1],
              "grid: \"Davi\" (coluna nome, não selecionada) com contraste 1.6:1, $0000D2D2 sobre "
              "$00ECFFFF");
    f.grid.SetVisible(false);
    EXPECT_TRUE(LowContrastCells(f.form).empty());
}

// The chosen row is judged on the selection's colours: a text the formatting makes white on a
// row chosen in a grid without the focus (which leaves the selection unpainted, on the grid's
// white) is a fault in that state only; the focused selection's text is judged on its colour.
// Black on the bands reads.
TEST(ContrastCellsCheck, JudgesTheChosenRowOnTheSelectionsColours) {
    BandedGrid f([](int, TCellState state) { return state.Has(csSelected) ? clWhite : clNone; });
    std::vector<std::string> faults = LowContrastCells(f.form);
    ASSERT_EQ(faults.size(), 1u) << ::testing::PrintToString(faults);
    EXPECT_EQ(faults[0],
              "grid: \"Abel\" (coluna nome, selecionada sem foco) com contraste 1.0:1, $00FFFFFF "
              "sobre $00FFFFFF");
    f.grid.HighlightedTextColor = f.grid.SelectionColor;
    faults = LowContrastCells(f.form);
    ASSERT_EQ(faults.size(), 2u) << ::testing::PrintToString(faults);
    EXPECT_NE(faults[1].find("(coluna nome, selecionada) com contraste 1.0:1"), std::string::npos)
        << faults[1];

    f.grid.on_cell_formating = nullptr;
    f.grid.HighlightedTextColor = clHighlightText;
    EXPECT_TRUE(LowContrastCells(f.form).empty())
        << ::testing::PrintToString(LowContrastCells(f.form));
}

// The texts of a grid's cells, which a normal paint copies from pictures of them, are drawn where
// a recording paint sees their letters, and as the player sees them: the recording paint leaves
// the same pixels as the normal one (no ring round a text that would not read). Planted: a name
// coloured like its row's band is reported by the grid's name and its letters' contrast; a name
// that fits its column but runs out of the grid's edge is reported cut flat, a slip in a cell's
// text is found, and a panel over the rows is reported covering their names.
TEST(GridCellTexts, AreSeenByTheChecksOfDrawnTexts) {
    BandedGrid f([](int row, TCellState state) {
        return row == 1 && !state.Has(csSelected) ? kBand : clNone;
    });
    const PixelView view = f.d.screen().BackBuffer();
    const std::vector<std::uint32_t> painted(view.pixels,
                                             view.pixels + view.stride / 4 * view.height);
    EXPECT_EQ(LowContrastTexts(f.d.screen(), f.form),
              std::vector<std::string>{"grid com contraste 1.0:1 \"Bruno\""});
    int worst = 0;
    for (std::size_t i = 0; i < painted.size(); ++i)
        for (int shift = 0; shift < 24; shift += 8)
            worst = std::max(worst, std::abs(int((painted[i] >> shift) & 0xFF) -
                                             int((view.pixels[i] >> shift) & 0xFF)));
    // Compositing the same coverage can round one step apart, never more.
    EXPECT_LE(worst, 1);
    EXPECT_EQ(FlatCutTexts(f.d.screen(), f.form), std::vector<std::string>{});

    f.grid.on_cell_formating = nullptr;
    f.grid.SetCellTextByVariant("nome", 0, "Esportivo Poços");
    f.grid.SetWidth(30 + MeasureTextWidth(f.grid.font(), "Esportivo"));
    f.d.Pump();
    const std::vector<std::string> cut = FlatCutTexts(f.d.screen(), f.form);
    ASSERT_EQ(cut.size(), 1u) << ::testing::PrintToString(cut);
    EXPECT_TRUE(cut[0].starts_with("\"Esportivo Poços\" (grid) cortado sem")) << cut[0];
    EXPECT_EQ(LowContrastTexts(f.d.screen(), f.form), std::vector<std::string>{});
    EXPECT_EQ(CoveredTexts(f.d.screen(), f.form), std::vector<std::string>{});
    EXPECT_EQ(WordingSlips(f.d.screen(), f.form), std::vector<std::string>{});

    // A slip in a cell's text, and a panel made after the grid over its rows.
    f.grid.SetCellTextByVariant("nome", 3, "salario");
    auto& panel = f.form.Add<Panel>("painel");
    panel.SetBounds(f.grid.Left(), f.grid.Top() + f.grid.Height() / 2, f.grid.Width(), 100);
    panel.SetVisible(false);
    f.d.Pump();
    const std::vector<std::string> slips = WordingSlips(f.d.screen(), f.form);
    ASSERT_EQ(slips.size(), 1u) << ::testing::PrintToString(slips);
    EXPECT_NE(slips[0].find("salario"), std::string::npos) << slips[0];
    panel.SetVisible(true);
    panel.SetTop(f.grid.Top() + 30);
    f.d.Pump();
    const std::vector<std::string> covered = CoveredTexts(f.d.screen(), f.form);
    EXPECT_NE(std::find(covered.begin(), covered.end(), "\"Bruno\" (grid) coberto por painel"),
              covered.end())
        << ::testing::PrintToString(covered);
}

}  // namespace
}  // namespace kv
