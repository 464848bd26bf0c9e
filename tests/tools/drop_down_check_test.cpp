// The gallery's check that every drop-down list of a window opens on whole rows inside the
// screen with its chosen row in sight, on a form of its own.
#include "tools/gallery/drop_down_check.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/window/combo_box.h"
#include "platform/window/form.h"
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
    EXPECT_TRUE(DropDownFaults(d.screen(), form).empty());
    EXPECT_EQ(d.screen().Focused(), focused);

    // Planted: the same lists as before, opened wrong.
    // As many rows as the screen holds under the field, and one more.
    AddCombo<TallerCombo>(form, "alta", {400, 10, 560, 31}, 100, 3).drop_down_count = 100;
    AddCombo<SlicedCombo>(panel, "fatiada", {10, 10, 160, 31}, 12, 0);
    const std::vector<std::string> faults = DropDownFaults(d.screen(), form);
    ASSERT_EQ(faults.size(), 2u) << ::testing::PrintToString(faults);
    EXPECT_EQ(faults[0],
              "fatiada: a lista aberta termina em meia linha (6 px abaixo da última "
              "linha inteira)");
    EXPECT_EQ(faults[1], "alta: a lista aberta sai da tela (400,31 160x576 numa tela de 800x600)");
}

}  // namespace
}  // namespace kv
