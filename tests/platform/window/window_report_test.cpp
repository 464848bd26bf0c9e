// The report of what the screen shows, which a script driving the real game reads to find where
// to click: every line must lead a click to the control or row it names.
#include "platform/window/window_report.h"

#include <gtest/gtest.h>

#include "platform/window/button.h"
#include "platform/window/label.h"
#include "platform/window/list_box.h"
#include "platform/window/list_view.h"
#include "platform/window/panel.h"
#include "tests/platform/window/report_lines.h"
#include "tests/platform/window/window_fixture.h"

namespace kv {
namespace {

using testing::Middle;
using testing::ReadReport;

bool Within(const Control* c, const Control& outer) {
    for (; c; c = c->Parent())
        if (c == &outer) return true;
    return false;
}

// A button half hidden by its panel's edge, a hidden label, a list scrolled down and a report
// list under its header, in a form with a caption bar, and a second form behind it.
struct ReportFixture : FormFixture {
    Form& behind = d.screen().Create<Form>("behind");
    Panel& panel = form.Add<Panel>("Panel1");
    Button& cut = panel.Add<Button>("Button1");
    Label& hidden = form.Add<Label>("Label1");
    ListBox& list = form.Add<ListBox>("ListBox1");
    ListView& view = form.Add<ListView>("ListView1");
    ReportFixture() {
        behind.SetBounds(0, 0, 600, 500);
        behind.Add<Button>("Behind1").SetBounds(10, 10, 80, 24);
        panel.SetBounds(10, 10, 200, 100);
        cut.SetBounds(150, 40, 100, 30);
        cut.SetCaption("Ofertar\tjá");
        hidden.SetCaption("escondido");
        hidden.SetVisible(false);
        list.SetBounds(220, 10, 150, 90);
        list.SetItems({"um", "dois", "três", "quatro", "cinco", "seis", "sete", "oito", "nove"});
        list.SetTopIndex(2);
        view.SetBounds(10, 120, 300, 120);
        view.AddColumn("Nome", 200);
        for (const char* name : {"Ailton", "Bruno", "Caio", "Dida", "Edu", "Fábio", "Gil", "Hugo",
                                 "Ivo", "Jair", "Kaká", "Lúcio"})
            view.AddItem(name);
        behind.Show();
        form.Show();
        d.Pump();
    }
};

TEST(WindowReport, NamesWhereEachShownControlAndRowOfTheTopWindowLies) {
    ReportFixture f;
    const auto lines = ReadReport(ShownControlsReport(f.d.screen()));
    for (const char* absent : {"form", "Label1", "Behind1", "ListBox1:7", "ListView1:12"})
        EXPECT_FALSE(lines.contains(absent)) << absent;
    ASSERT_TRUE(lines.contains("Button1"));
    // Only the part inside the panel shows, and the caption stays on its line.
    const Point panel_client = f.panel.ClientToScreen({0, 0});
    EXPECT_EQ(lines.at("Button1").place,
              (Rect{panel_client.x + 150, panel_client.y + 40,
                    panel_client.x + f.panel.ClientWidth(), panel_client.y + 70}));
    EXPECT_EQ(lines.at("Button1").caption, "Ofertar já");
    // The rows in sight from the top one: the list's whole rows, the view's cut one too.
    const int list_rows = f.list.VisibleRows();
    ASSERT_GE(list_rows, 2);
    EXPECT_EQ(lines.at("ListBox1:0").caption, "três");
    EXPECT_EQ(lines.at("ListBox1:" + std::to_string(list_rows - 1)).caption,
              f.list.Items()[static_cast<std::size_t>(1 + list_rows)]);
    EXPECT_FALSE(lines.contains("ListBox1:" + std::to_string(list_rows)));
    EXPECT_EQ(lines.at("ListView1:0").caption, "Ailton");
    int view_rows = 0;
    while (lines.contains("ListView1:" + std::to_string(view_rows))) ++view_rows;
    EXPECT_GE(view_rows, f.view.VisibleRows());
    EXPECT_LE(view_rows, f.view.VisibleRows() + 1);

    // A click in the middle of each line lands on what it names: the control, or the row.
    for (const auto& [name, line] : lines) {
        SCOPED_TRACE(name);
        const std::size_t colon = name.find(':');
        Control& control = f.d.Get(name.substr(0, colon));
        const Point middle = Middle(line.place);
        EXPECT_TRUE(Within(f.d.screen().ControlAt(middle), control));
        if (colon == std::string::npos) continue;
        f.d.MouseMove(middle);
        f.d.MouseDown(middle);
        f.d.MouseUp(middle);
        if (&control == &f.list) {
            ASSERT_GE(f.list.ItemIndex(), 0);
            EXPECT_EQ(f.list.Items()[static_cast<std::size_t>(f.list.ItemIndex())], line.caption);
        } else {
            ASSERT_GE(f.view.ItemIndex(), 0);
            EXPECT_EQ(f.view.Item(f.view.ItemIndex()).caption, line.caption);
        }
    }
}

TEST(WindowReport, TheWindowLineNamesTheTopWindowItsFocusAndEveryWindowShown) {
    ReportFixture f;
    EXPECT_EQ(ShownWindowsLine(f.d.screen()), "form/Button1: behind form");
    f.list.SetFocus();
    EXPECT_EQ(ShownWindowsLine(f.d.screen()), "form/ListBox1: behind form");
    f.form.Hide();
    f.d.Pump();
    EXPECT_EQ(ShownWindowsLine(f.d.screen()), "behind/Behind1: behind");
    EXPECT_EQ(ReadReport(ShownControlsReport(f.d.screen())).count("Behind1"), 1u);
}

}  // namespace
}  // namespace kv
