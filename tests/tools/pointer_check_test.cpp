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
#include "platform/window/panel.h"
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

// A link that turns plain, a button and a crest that switches a side: every cursor is right.
// Planted, one at a time: the link takes the hand back as soon as the pointer moves over it once
// plain (the fault of a label that restores the cursor it noted), the crest keeps the hand after
// its click has made it answer no more, and a second button lies under a panel where the pointer
// cannot reach it. Each is reported by the control's name, and nothing else.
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
    auto& crest = form.Add<Image>("esc1");
    crest.SetBounds(10, 90, 40, 40);
    crest.cursor = crHandPoint;
    crest.on_click = [&crest] { crest.cursor = crDefault; };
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
         [&] { crest.on_click = [&crest] { crest.on_click = nullptr; }; },
         [&] { crest.on_click = [&crest] { crest.cursor = crDefault; }; },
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
