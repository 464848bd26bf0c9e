// The gallery's check that no text of a window lies across a line or a frame the window draws,
// on a form of its own centred on each screen size the gallery draws.
#include "tools/gallery/text_over_lines_check.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/window/form.h"
#include "platform/window/gauge.h"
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
// caption beside a bevel's line, a name running out of its white box, a figure beside its bar, a
// score above a line a board paints by hand, an opaque box clear of them: nothing lies on a line.
// Then planted, one at a time: the name run past its frame's right edge, the title moved onto the
// line, a label laid across the panel's edge and one across the bevel, the figure onto its bar,
// the score onto the board's line and across the line going down, the box onto the board's line
// and onto the bar: each reported by its text and label, or the box, and the line or bar, and
// nothing else.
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
        // A bar with its figure beside it; a board that paints a connector line by hand, its
        // score above the line; an opaque box clear of both.
        auto& bar = form.Add<Gauge>("barra");
        bar.show_text = false;
        bar.SetProgress(60);
        bar.SetBounds(330, 300, 160, 20);
        Label& figure = Text(form, "figura", "75", {500, 302, 530, 318});
        auto& board = form.Add<Control>("quadro");
        board.SetBounds(330, 380, 300, 100);
        board.on_paint = [](Canvas& canvas) {
            canvas.pen = Pen{clBlack, 1};
            canvas.MoveTo(10, 50);
            canvas.LineTo(200, 50);
            canvas.LineTo(200, 90);
        };
        Label& score = Text(board, "placar", "2 x 1", {20, 30, 80, 46});
        auto& cover = form.Add<Label>("tampa");
        cover.SetCaption("");
        cover.SetColor(0x00FFFF);
        cover.SetBounds(20, 440, 40, 20);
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
            {"figura sobre a barra", [&] { figure.SetLeft(440); }, [&] { figure.SetLeft(500); },
             "\"75\" (figura) sobre a barra de barra"},
            {"placar sobre a linha desenhada", [&] { score.SetTop(42); },
             [&] { score.SetTop(30); }, "\"2 x 1\" (placar) sobre a linha de quadro"},
            {"placar através da linha que desce", [&] { score.SetBounds(180, 60, 60, 16); },
             [&] { score.SetBounds(20, 30, 60, 16); },
             "\"2 x 1\" (placar) sobre a linha de quadro"},
            {"caixa sobre a linha desenhada", [&] { cover.SetBounds(400, 420, 40, 20); },
             [&] { cover.SetBounds(20, 440, 40, 20); }, "tampa cobre parte da linha de quadro"},
            {"caixa sobre a barra", [&] { cover.SetBounds(350, 305, 40, 20); },
             [&] { cover.SetBounds(20, 440, 40, 20); }, "tampa cobre parte da barra de barra"},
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
