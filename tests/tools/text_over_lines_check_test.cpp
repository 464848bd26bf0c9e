// The gallery's check that no text of a window lies across a line or a frame the window draws,
// on a form of its own centred on each screen size the gallery draws.
#include "tools/gallery/text_over_lines_check.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/window/form.h"
#include "platform/window/label.h"
#include "platform/window/panel.h"
#include "platform/window/shape.h"
#include "platform/window/test_driver.h"

namespace kv {
namespace {

constexpr std::pair<int, int> kSizes[] = {
    {800, 600}, {1024, 768}, {1280, 800}, {1366, 768}, {1920, 1080}};

Label& Text(Control& holder, const std::string& name, const std::string& caption, Rect r) {
    auto& label = holder.Add<Label>(name);
    label.SetCaption(caption);
    label.transparent = true;
    label.SetBounds(r.left, r.top, r.width(), r.height());
    return label;
}

// A name inside its frame, a title above a dividing line, a note inside a raised panel, a
// caption beside a bevel's line, a name running out of its white box: nothing lies on a line. Then
// planted, one at a time: the name run past its frame's right edge, the title moved onto the line,
// a label laid across the panel's edge and one across the bevel: each reported by its text, its
// label and the line, and nothing else.
TEST(TextOverLinesCheck, ReportsATextAcrossAFrameOrALineAtEverySize) {
    for (const auto& [w, h] : kSizes) {
        SCOPED_TRACE(std::to_string(w));
        TestDriver d(w, h);
        Form& form = d.screen().Create<Form>("form");
        form.SetBounds((w - 700) / 2, (h - 500) / 2, 700, 500);
        auto& frame = form.Add<Shape>("moldura");
        frame.SetBounds(10, 10, 200, 40);
        frame.brush.style = bsClear;
        frame.pen.color = 0x40A040;
        Label& name = Text(form, "nome", "São José dos Campos FC", {20, 20, 200, 40});
        auto& line = form.Add<Shape>("linha");
        line.SetBounds(10, 100, 300, 1);
        Label& title = Text(form, "titulo", "Classificação", {20, 80, 200, 96});
        auto& panel = form.Add<Panel>("painel");
        panel.SetBounds(330, 40, 300, 200);
        Text(panel, "nota", "Nota", {10, 10, 100, 26});
        Label& across = Text(form, "aviso", "Atenção", {250, 100, 320, 116});
        auto& bevel = form.Add<Bevel>("divisoria");
        bevel.shape = bsTopLine;
        bevel.SetBounds(10, 300, 300, 2);
        Label& caption = Text(form, "legenda", "Legenda", {20, 280, 120, 296});
        // A name's white box, outlined in its own white: no line for the name to cross.
        auto& box = form.Add<Shape>("caixa");
        box.SetBounds(20, 350, 60, 16);
        box.brush.color = box.pen.color = clWhite;
        Text(form, "clube", "Nacional Friburgo", {22, 350, 160, 366});
        form.Show();
        d.Pump();
        EXPECT_EQ(TextsOverLines(d.screen(), form), std::vector<std::string>{});

        const struct {
            const char* what;
            std::function<void()> plant, undo;
            std::string fault;
        } cases[] = {
            {"nome além da moldura", [&] { name.SetLeft(120); }, [&] { name.SetLeft(20); },
             "\"São José dos Campos FC\" (nome) sobre a linha de moldura"},
            {"título sobre a linha", [&] { title.SetTop(93); }, [&] { title.SetTop(80); },
             "\"Classificação\" (titulo) sobre a linha de linha"},
            {"aviso sobre a borda do painel", [&] { across.SetLeft(305); },
             [&] { across.SetLeft(250); }, "\"Atenção\" (aviso) sobre a linha de painel"},
            {"legenda sobre o chanfro", [&] { caption.SetTop(294); }, [&] { caption.SetTop(280); },
             "\"Legenda\" (legenda) sobre a linha de divisoria"},
        };
        for (const auto& c : cases) {
            SCOPED_TRACE(c.what);
            c.plant();
            d.Pump();
            EXPECT_EQ(TextsOverLines(d.screen(), form), std::vector<std::string>{c.fault});
            c.undo();
            d.Pump();
        }
    }
}

}  // namespace
}  // namespace kv
