// The gallery's check of the cursors the pointer shows as it comes and goes over a window's links
// and clickable controls, before and after each is clicked, on a form of its own.
#include "tools/gallery/pointer_check.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/window/button.h"
#include "platform/window/form.h"
#include "platform/window/image.h"
#include "platform/window/keys.h"
#include "platform/window/label.h"
#include "platform/window/panel.h"
#include "platform/window/shape.h"
#include "platform/window/test_driver.h"
#include "ui/markup/markup_label.h"

namespace kv {
namespace {

// A division link as the match day has them: a link with the hand until it is clicked, then
// plain text with the normal cursor that answers no click.
void MakeLink(TMarkupLabel& link) {
    link.cursor = crHandPoint;
    link.SetHTMLText("<a href=\"3\">[ver 3ª divisão]</a>");
    link.on_click = [&link] {
        link.cursor = crDefault;
        link.on_click = nullptr;
        link.SetHTMLText("<FONT color=\"clyellow\">[ver 3ª divisão]</FONT>");
    };
}

// A link that turns plain, a button, a crest that switches a side (showing its frame), a link
// that answers every click and a background: every cursor is right. Planted, one at a time: the
// link takes the hand back as soon as the pointer moves over it once plain (the fault of a label
// that restores the cursor it noted), the crest keeps the hand after its click has made it answer
// no more, a second button lies under a panel where the pointer cannot reach it, the background
// shows the hand, the name of the side not shown has no hand though its click shows that side, and
// the name of the side shown keeps the hand though its click does nothing. Each is reported by the
// control's name, and nothing else.
TEST(PointerCheck, ReportsTheCursorsThePointerShowsWrongBeforeAndAfterAClick) {
    TestDriver d(800, 600);
    Form& form = d.screen().Create<Form>("Form46");
    form.SetBounds(50, 50, 700, 500);
    auto& link = form.Add<TMarkupLabel>("labvn3");
    link.SetBounds(10, 10, 200, 18);
    MakeLink(link);
    auto& button = form.Add<Button>("botao");
    button.SetBounds(10, 50, 100, 24);
    button.SetCaption("Continuar >>");
    button.on_click = [] {};
    auto& background = form.Add<Shape>("fundo");
    background.SetBounds(400, 300, 200, 100);
    auto& frame = form.Add<Shape>("sh1");
    frame.SetBounds(5, 85, 50, 50);
    frame.brush.color = clYellow;
    frame.SetVisible(false);
    auto& crest = form.Add<Image>("esc1");
    crest.SetBounds(10, 90, 40, 40);
    crest.cursor = crHandPoint;
    const auto show_side = [&crest, &frame] {
        frame.Show();
        crest.cursor = crDefault;
    };
    crest.on_click = show_side;
    // The two clubs' names: the second's side is shown, and its click does nothing more; the
    // first's shows its side.
    auto& shown = form.Add<Label>("nometime2");
    shown.SetBounds(520, 10, 100, 16);
    shown.SetCaption("Visitante");
    shown.on_click = [] {};
    auto& hidden_side = form.Add<Label>("nometime1");
    hidden_side.SetBounds(520, 40, 100, 16);
    hidden_side.SetCaption("Mandante");
    hidden_side.cursor = crHandPoint;
    hidden_side.on_click = [&hidden_side] {
        hidden_side.SetCaption("Mandante (visto)");
        hidden_side.cursor = crDefault;
    };
    // A link that answers every click (a second click is not taken for the end of a double
    // click).
    auto& toggle = form.Add<Label>("labvisto");
    toggle.SetBounds(520, 70, 100, 16);
    toggle.SetCaption("Ver mais");
    toggle.cursor = crHandPoint;
    toggle.on_click = [&toggle] {
        toggle.SetCaption(toggle.Caption() == "Ver mais" ? "Ver menos" : "Ver mais");
    };
    form.Show();
    d.Pump();
    EXPECT_EQ(PointerFaults(d.screen(), form), std::vector<std::string>{});

    const struct {
        const char* what;
        std::function<void()> plant, undo;
        std::vector<std::string> faults;
    } cases[] = {
        {"a mão de volta no link clicado",
         [&] {
             link.on_mouse_move = [&link](ShiftState, int x, int y) {
                 Rect r;
                 if (link.AnchorAt(x, y, r).empty()) link.cursor = crHandPoint;
             };
         },
         [&] { link.on_mouse_move = nullptr; },
         {"Form46.labvn3 (link \"3\"): depois do clique, ao mover, a mão sobre o que não "
          "responde ao clique",
          "Form46.labvn3 (link \"3\"): depois do clique, ao entrar, a mão sobre o que não "
          "responde ao clique",
          "Form46.labvn3 (link \"3\"): depois do clique, ao entrar de novo, a mão sobre o que "
          "não responde ao clique"}},
        {"a mão no escudo que não responde mais",
         [&] {
             crest.on_click = [&crest, &frame] {
                 frame.Show();
                 crest.on_click = nullptr;
             };
         },
         [&] { crest.on_click = show_side; },
         {"Form46.esc1: depois do clique, ao mover, a mão sobre o que não responde ao clique",
          "Form46.esc1: depois do clique, ao entrar, a mão sobre o que não responde ao clique",
          "Form46.esc1: depois do clique, ao entrar de novo, a mão sobre o que não responde ao "
          "clique"}},
        {"um botão sob um painel",
         [&] {
             auto& hidden = form.Add<Button>("coberto");
             hidden.SetBounds(300, 50, 100, 24);
             hidden.on_click = [] {};
             auto& panel = form.Add<Panel>("painel");
             panel.SetBounds(280, 40, 200, 60);
         },
         [&] {
             form.Detach(*form.Find("painel"));
             form.Detach(*form.Find("coberto"));
         },
         {"Form46.coberto: o ponteiro não chega até ele"}},
        {"a mão no fundo",
         [&] { background.cursor = crHandPoint; },
         [&] { background.cursor = crDefault; },
         {"Form46.fundo: ao entrar, a mão sobre o que não responde ao clique"}},
        {"o nome do lado oculto sem a mão",
         [&] { hidden_side.cursor = crDefault; },
         [&] { hidden_side.cursor = crHandPoint; },
         {"Form46.nometime1: ao entrar, cursor seta, e o clique responde: esperada a mão"}},
        {"a mão no nome do lado mostrado",
         [&] { shown.cursor = crHandPoint; },
         [&] { shown.cursor = crDefault; },
         {"Form46.nometime2: ao entrar, a mão, e o clique não faz nada",
          "Form46.nometime2: depois do clique, a mão, e o clique não faz nada"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        c.plant();
        d.Pump();
        EXPECT_EQ(PointerFaults(d.screen(), form), c.faults);
        c.undo();
        d.Pump();
        EXPECT_EQ(PointerFaults(d.screen(), form), std::vector<std::string>{});
    }
}

}  // namespace
}  // namespace kv
