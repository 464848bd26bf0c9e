// The gallery's check that no control paints over another control's text, on a form of its own
// centred on each screen size the gallery draws.
#include "tools/gallery/covered_text_check.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/window/form.h"
#include "platform/window/label.h"
#include "platform/window/panel.h"
#include "platform/window/test_driver.h"
#include "ui/grid/report_grid.h"

namespace kv {
namespace {

constexpr std::pair<int, int> kSizes[] = {
    {800, 600}, {1024, 768}, {1280, 800}, {1366, 768}, {1920, 1080}};

Label& Text(Control& holder, const std::string& name, const std::string& caption, int left,
            int top) {
    auto& label = holder.Add<Label>(name);
    label.SetCaption(caption);
    label.SetBounds(left, top, 120, 16);
    return label;
}

// A title above a list and a note inside a panel beside it: nothing covered. Then planted: the
// title moved under the list's first rows (the list, made after it, paints over it) and a label
// made before the panel moved behind it. Both are reported, naming the text, its label and
// what covers it, and nothing else.
TEST(CoveredTextCheck, ReportsATextUnderAListOrAPanelAtEverySize) {
    for (const auto& [w, h] : kSizes) {
        SCOPED_TRACE(std::to_string(w));
        TestDriver d(w, h);
        Form& form = d.screen().Create<Form>("form");
        form.SetBounds((w - 700) / 2, (h - 500) / 2, 700, 500);
        Label& title = Text(form, "titulo", "Classificação", 10, 10);
        Label& behind = Text(form, "aviso", "Atenção", 340, 10);
        auto& grid = form.Add<TReportGrid>("grade");
        grid.SetBounds(10, 40, 300, 200);
        grid.SetRowSize(20);
        grid.Columns().Add("nome").SetWidth(200);
        for (const char* name : {"Um", "Dois", "Três", "Quatro"})
            grid.SetCellTextByVariant("nome", grid.AddRow(), name);
        auto& panel = form.Add<Panel>("painel");
        panel.SetBounds(330, 40, 300, 200);
        Text(panel, "nota", "Nota", 10, 10);
        form.Show();
        d.Pump();
        EXPECT_EQ(CoveredTexts(d.screen(), form), std::vector<std::string>{});

        title.SetTop(grid.Top() + 22);
        behind.SetTop(panel.Top() + 60);
        d.Pump();
        EXPECT_EQ(CoveredTexts(d.screen(), form),
                  (std::vector<std::string>{"\"Classificação\" (titulo) coberto por grade",
                                            "\"Atenção\" (aviso) coberto por painel"}));
    }
}

// A label's shadow under it, drawn by a label of its own a pixel away, is not a hidden text.
TEST(CoveredTextCheck, PassesALabelsShadow) {
    TestDriver d(800, 600);
    Form& form = d.screen().Create<Form>("form");
    form.SetBounds(50, 50, 700, 500);
    Text(form, "sombra", "Campeonato", 11, 11);
    Text(form, "texto", "Campeonato", 10, 10).transparent = true;
    form.Show();
    d.Pump();
    EXPECT_EQ(CoveredTexts(d.screen(), form), std::vector<std::string>{});
}

}  // namespace
}  // namespace kv
