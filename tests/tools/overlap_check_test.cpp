// The gallery's check that no text is drawn over another text or over a list's rows, on a form
// of its own centred on each screen size the gallery draws.
#include "tools/gallery/overlap_check.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/gfx/canvas.h"
#include "platform/window/drawn_rows.h"
#include "platform/window/form.h"
#include "platform/window/label.h"
#include "platform/window/list_view.h"
#include "platform/window/test_driver.h"
#include "ui/grid/report_grid.h"

namespace kv {
namespace {

constexpr std::pair<int, int> kSizes[] = {
    {800, 600}, {1024, 768}, {1280, 800}, {1366, 768}, {1920, 1080}};

// A table painted by hand: three rows of 18 at a pitch of 19, each filled white.
class PaintedTable : public Control, public DrawnRows {
  public:
    std::vector<Rect> RowRects() const override {
        return {{0, 0, Width(), 18}, {0, 19, Width(), 37}, {0, 38, Width(), 56}};
    }
    void Paint(Canvas& canvas) override {
        canvas.brush.color = clWhite;
        canvas.brush.style = bsSolid;
        for (const Rect& r : RowRects()) canvas.FillRect(r);
    }
};

Label& Text(Form& form, const std::string& name, const std::string& caption, int left, int top) {
    auto& label = form.Add<Label>(name);
    label.SetCaption(caption);
    label.SetBounds(left, top, 120, 16);
    return label;
}

// Side by side, one under the other, a grid, a list view and a table painted by hand with their
// rows: nothing drawn over anything. Then planted: a caption over the last row of a table laid
// out by hand (a label over the label of that row), a label over a grid's third row, one over a
// list's second row and one over the painted table's last row. Each is reported with the two
// texts or the row, and nothing else.
TEST(OverlapCheck, ReportsATextOverAnotherTextOrAListsRowsAtEverySize) {
    for (const auto& [w, h] : kSizes) {
        SCOPED_TRACE(std::to_string(w));
        TestDriver d(w, h);
        Form& form = d.screen().Create<Form>("form");
        form.SetBounds((w - 700) / 2, (h - 500) / 2, 700, 500);
        Text(form, "linha10", "Real Porto Alegre", 10, 10);
        Text(form, "vizinho", "Atlético", 140, 10);
        Text(form, "abaixo", "3ª divisão", 10, 30);
        auto& grid = form.Add<TReportGrid>("grade");
        grid.SetBounds(10, 60, 300, 200);
        grid.SetRowSize(20);
        grid.Columns().Add("nome").SetWidth(200);
        for (const char* name : {"Um", "Dois", "Três", "Quatro"})
            grid.SetCellTextByVariant("nome", grid.AddRow(), name);
        auto& list = form.Add<ListView>("lista");
        list.SetBounds(330, 60, 300, 200);
        list.AddColumn("Nome", 200);
        for (const char* name : {"Um", "Dois", "Três"}) list.AddItem(name);
        form.Add<PaintedTable>("tabela").SetBounds(10, 300, 300, 56);
        form.Show();
        d.Pump();
        EXPECT_EQ(OverlappingTexts(d.screen(), form), std::vector<std::string>{});

        Text(form, "titulo", "3ª divisão", 12, 18);
        const int third_row = grid.GetRowRect(2).top;
        Text(form, "sobre_grade", "Aviso", 150, 60 + third_row + 2);
        Text(form, "sobre_lista", "Aviso", 400, 60 + list.HeaderHeight() + list.RowHeight() + 2);
        Text(form, "legenda", "Grupo 2", 10, 300 + 38 + 6);
        d.Pump();
        const std::vector<std::string> faults = OverlappingTexts(d.screen(), form);
        ASSERT_EQ(faults.size(), 4u) << ::testing::PrintToString(faults);
        EXPECT_EQ(faults[0],
                  "\"3ª divisão\" (titulo) escrito sobre \"Real Porto Alegre\" (linha10)");
        EXPECT_EQ(faults[1], "\"Aviso\" (sobre_grade) escrito sobre a linha 3 de grade");
        EXPECT_EQ(faults[2], "\"Aviso\" (sobre_lista) escrito sobre a linha 2 de lista");
        EXPECT_EQ(faults[3], "\"Grupo 2\" (legenda) escrito sobre a linha 3 de tabela");
    }
}

// A text drawn again a pixel away (a shadow, an outline) or in its own place is not an overlap.
TEST(OverlapCheck, PassesAShadowAndARepaint) {
    TestDriver d(800, 600);
    Form& form = d.screen().Create<Form>("form");
    form.SetBounds(50, 50, 700, 500);
    Text(form, "sombra", "Campeonato", 11, 11);
    Text(form, "texto", "Campeonato", 10, 10);
    form.Show();
    d.Pump();
    EXPECT_EQ(OverlappingTexts(d.screen(), form), std::vector<std::string>{});
}

}  // namespace
}  // namespace kv
