// The gallery's check that every drop-down list of a window opens where the platform places it
// (inside its window, else inside the screen, on whole rows) with its chosen row in sight, and
// drops the rows its design gives it, on a form of its own.
#include "tools/gallery/drop_down_check.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/window/combo_box.h"
#include "platform/window/form.h"
#include "platform/window/label.h"
#include "platform/window/layout_builder.h"
#include "platform/window/list_box.h"
#include "platform/window/panel.h"
#include "platform/window/test_driver.h"

namespace kv {
namespace {

// A list dropped one row longer than the room the platform found for it on its side of the field.
class TallerCombo : public ComboBox {
  protected:
    Rect DropDownBounds(int row_height, int edges) override {
        Rect r = ComboBox::DropDownBounds(row_height, edges);
        if (r.top >= ClientToScreen({0, Height()}).y)
            r.bottom += row_height;
        else
            r.top -= row_height;
        return r;
    }
};

// A list dropped a few pixels taller than its rows: a slice of a row at its foot.
class SlicedCombo : public ComboBox {
  protected:
    Rect DropDownBounds(int row_height, int edges) override {
        Rect r = ComboBox::DropDownBounds(row_height, edges);
        r.bottom += row_height / 2;
        return r;
    }
};

template <class Combo>
Combo& AddCombo(Control& parent, const std::string& name, Rect at, int items, int chosen) {
    auto& combo = parent.Add<Combo>(name);
    combo.SetBounds(at.left, at.top, at.width(), at.height());
    std::vector<std::string> texts;
    for (int i = 0; i < items; ++i) texts.push_back(name + " " + std::to_string(i + 1));
    combo.SetItems(texts);
    combo.SetItemIndex(chosen);
    return combo;
}

// A window filling the screen with lists at its top, its foot and on a panel, their choices
// early and late: nothing reported. Planted: a list one row taller than the screen allows under
// its field and one a half row taller than its rows, each reported by name and nothing else;
// a hidden, a disabled and an empty list are not opened. The focus ends where it was.
TEST(DropDownCheck, ReportsEachListThatOpensPastTheScreenOrOnASliceOfARow) {
    TestDriver d(800, 600);
    Form& form = d.screen().Create<Form>("form");
    form.SetBorderStyle(bsNone);
    form.SetBounds(0, 0, 800, 600);
    AddCombo<ComboBox>(form, "topo", {10, 10, 160, 31}, 30, 25);
    AddCombo<ComboBox>(form, "pe", {10, 570, 160, 591}, 12, 11);
    auto& panel = form.Add<Panel>("painel");
    panel.SetBounds(300, 200, 300, 200);
    AddCombo<ComboBox>(panel, "no_painel", {10, 170, 160, 191}, 5, 0);
    AddCombo<ComboBox>(form, "oculta", {200, 10, 360, 31}, 5, 0).SetVisible(false);
    AddCombo<ComboBox>(form, "desativada", {200, 40, 360, 61}, 5, 0).SetEnabled(false);
    AddCombo<ComboBox>(form, "vazia", {200, 70, 360, 91}, 0, -1);
    form.Show();
    d.Pump();
    Control* focused = d.screen().Focused();
    EXPECT_TRUE(DropDownFaults(d.screen(), form, {}).empty());
    EXPECT_EQ(d.screen().Focused(), focused);

    // Planted: the same lists as before, opened wrong.
    // As many rows as the screen holds under the field, and one more: the design's length.
    const DesignedControl designed[] = {{.window = "form", .control = "alta", .drop_down = 100}};
    AddCombo<TallerCombo>(form, "alta", {400, 10, 560, 31}, 100, 3).drop_down_count = 100;
    AddCombo<SlicedCombo>(panel, "fatiada", {10, 10, 160, 31}, 12, 0);
    const std::vector<std::string> faults = DropDownFaults(d.screen(), form, designed);
    ASSERT_EQ(faults.size(), 2u) << ::testing::PrintToString(faults);
    EXPECT_EQ(faults[0],
              "fatiada: a lista aberta termina em meia linha (6 px abaixo da última "
              "linha inteira)");
    EXPECT_EQ(faults[1], "alta: a lista aberta sai da tela (400,31 160x576 numa tela de 800x600)");
}

// A list placed by `place` from the platform's place for it, the field and the room of its
// window (all on the screen), its rows' height and its frame.
class PlacedCombo : public ComboBox {
  public:
    std::function<Rect(const Rect& platform, const Rect& field, const Rect& window, int row_height,
                       int edges)>
        place;

  protected:
    Rect DropDownBounds(int row_height, int edges) override {
        const Rect platform = ComboBox::DropDownBounds(row_height, edges);
        const Point at = ClientToScreen({0, 0});
        const Point corner = ParentForm()->ClientToScreen({0, 0});
        return place({platform}, {at.x, at.y, at.x + Width(), at.y + Height()},
                     {corner.x, corner.y, corner.x + ParentForm()->ClientWidth(),
                      corner.y + ParentForm()->ClientHeight()},
                     row_height, edges);
    }
};

// A small window in the middle of the screen, with a list of 30 rows (taller than the screen's
// room on either side of its field) and one of 15 (taller than the window's room, not the
// screen's), each beside a list placed as the platform places it: nothing is reported for those.
// Planted: each list held inside the small window, dropped on the side with less room, or away
// from its field; each reported by its name, saying how, and nothing else.
TEST(DropDownCheck, AListTallerThanItsWindowsRoomIsHeldToThePlatformsPlace) {
    using Place = std::function<Rect(const Rect&, const Rect&, const Rect&, int, int)>;
    // As many whole rows as the window holds under the field.
    const Place held = [](const Rect& platform, const Rect& field, const Rect& window, int row,
                          int edges) {
        const int rows = (window.bottom - field.bottom - edges) / row;
        return Rect{platform.left, field.bottom, platform.right, field.bottom + rows * row + edges};
    };
    // As many whole rows as the screen holds above the field.
    const Place above = [](const Rect& platform, const Rect& field, const Rect&, int row,
                           int edges) {
        const int rows = std::min((field.top - edges) / row, 30);
        return Rect{platform.left, field.top - rows * row - edges, platform.right, field.top};
    };
    // The platform's size, at the screen's corner.
    const Place away = [](const Rect& platform, const Rect&, const Rect&, int, int) {
        return Rect{0, 0, platform.width(), platform.height()};
    };
    const struct {
        const char* plant;
        int rows;
        Place place;
        const char* fault;
    } cases[] = {
        {"presa", 30, held,
         "presa: a lista aberta mostra [0-9]+ de 30 linhas, e cabem [0-9]+ abaixo do campo"},
        {"presa", 15, held,
         "presa: a lista aberta mostra [0-9]+ de 15 linhas, e cabem 15 abaixo do campo dentro "
         "da tela"},
        {"acima", 30, above,
         "acima: a lista aberta abre acima do campo, onde há menos lugar que abaixo"},
        {"acima", 15, above,
         "acima: a lista aberta abre acima do campo, e a tela tem lugar para ela abaixo"},
        {"solta", 30, away,
         "solta: a lista aberta não encosta no campo \\(0,0 150x[0-9]+, campo em 290,240 "
         "150x21\\)"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.plant) + ", " + std::to_string(c.rows) + " linhas");
        TestDriver d(800, 600);
        Form& form = d.screen().Create<Form>("pequena");
        form.SetBorderStyle(bsNone);
        form.SetBounds(280, 220, 240, 160);
        AddCombo<ComboBox>(form, "certa", {10, 90, 160, 111}, c.rows, 0).drop_down_count = 30;
        form.Show();
        d.Pump();
        // Every list of this window is designed 30 rows long.
        const DesignedControl designed[] = {{.window = "pequena", .control = "*", .drop_down = 30}};
        EXPECT_EQ(DropDownFaults(d.screen(), form, designed), std::vector<std::string>{});
        auto& planted = AddCombo<PlacedCombo>(form, c.plant, {10, 20, 160, 41}, c.rows, 0);
        planted.drop_down_count = 30;
        planted.place = c.place;
        const std::vector<std::string> faults = DropDownFaults(d.screen(), form, designed);
        ASSERT_EQ(faults.size(), 1u) << ::testing::PrintToString(faults);
        EXPECT_THAT(faults[0], ::testing::MatchesRegex(c.fault));
    }
}

// Every combo box of a window, shown or not, with items or none, drops the rows the design
// gives it, or the platform's 8 where its design gives none: a list at its own length is reported
// by name with both lengths, and so is a design's length given to a control that drops no list
// or to none of the window.
TEST(DropDownCheck, HoldsEachListToTheLengthItsDesignGives) {
    TestDriver d(800, 600);
    Form& form = d.screen().Create<Form>("janela");
    form.SetBorderStyle(bsNone);
    form.SetBounds(0, 0, 800, 600);
    AddCombo<ComboBox>(form, "comum", {10, 10, 160, 31}, 30, 0);
    AddCombo<ComboBox>(form, "longa", {200, 10, 360, 31}, 30, 0).drop_down_count = 20;
    AddCombo<ComboBox>(form, "oculta", {400, 10, 560, 31}, 5, 0).SetVisible(false);
    AddCombo<ComboBox>(form, "vazia", {600, 10, 760, 31}, 0, -1);
    form.Add<Label>("titulo").SetBounds(10, 300, 100, 16);
    form.Show();
    d.Pump();
    const DesignedControl longa{.window = "janela", .control = "longa", .drop_down = 20};
    EXPECT_EQ(DropDownFaults(d.screen(), form, {&longa, 1}), std::vector<std::string>{});

    const struct {
        const char* plant;
        std::function<void()> change;
        std::vector<DesignedControl> rows;
        std::vector<std::string> faults;
    } cases[] = {
        {"a lista comum com 30 linhas",
         [&] { ControlNamed<ComboBox>(form, "comum").drop_down_count = 30; },
         {longa},
         {"comum: a lista desce 30 linhas, projetada com 8"}},
        {"a lista longa com as 8 da plataforma",
         [&] { ControlNamed<ComboBox>(form, "longa").drop_down_count = 8; },
         {longa},
         {"longa: a lista desce 8 linhas, projetada com 20"}},
        {"a lista longa sem a linha do projeto",
         [] {},
         {},
         {"longa: a lista desce 20 linhas, projetada com 8"}},
        {"uma lista oculta e uma vazia com 12 linhas",
         [&] {
             ControlNamed<ComboBox>(form, "oculta").drop_down_count = 12;
             ControlNamed<ComboBox>(form, "vazia").drop_down_count = 12;
         },
         {longa},
         {"oculta: a lista desce 12 linhas, projetada com 8",
          "vazia: a lista desce 12 linhas, projetada com 8"}},
        {"um comprimento dado a um texto e a um controle que não há",
         [] {},
         {longa,
          {.window = "janela", .control = "titulo", .drop_down = 10},
          {.window = "janela", .control = "sumida", .drop_down = 10}},
         {"titulo: tem na tabela do projeto uma lista de 10 linhas, e não é uma lista",
          "sumida: lista de 10 linhas na tabela do projeto, não está na janela"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.plant);
        for (const char* name : {"comum", "oculta", "vazia"})
            ControlNamed<ComboBox>(form, name).drop_down_count = 8;
        ControlNamed<ComboBox>(form, "longa").drop_down_count = 20;
        c.change();
        EXPECT_EQ(DropDownFaults(d.screen(), form, c.rows), c.faults);
    }
}

}  // namespace
}  // namespace kv
