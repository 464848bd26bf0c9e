// The career windows drawn with the widest names of the sample database: each column of a
// mark-up line placed by a tab starts at its tab (no club runs into the games after it, no top
// scorer into the coach), and the bold row of a list keeps its name whole where the list has
// the room for it.
#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <functional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "platform/window/control.h"
#include "platform/window/screen.h"
#include "screens/layouts/window_layouts.h"
#include "tests/screens/drawn_letters.h"
#include "tests/screens/indented_runs.h"
#include "tools/gallery/cut_cells_check.h"
#include "tools/gallery/gallery_windows.h"
#include "tools/gallery/in_child.h"
#include "ui/grid/report_grid.h"

namespace kv {
namespace {

// Runs `work` in a process of its own (a window may play the prepared game on before it
// opens) and returns what it wrote, or why it gave nothing.
std::string InChild(const std::function<std::string()>& work) {
    return gallery::InChild(work, {"no pipe", "did not open: ", "fell over\n"});
}

// Every view of the player's history, the coach ranking, the roll of honour and the club
// record, at the smallest and the widest screen: no mark-up run reaches the tab after it, no
// bold cell is cut while its list has room. Each view must show at least one tabbed line or
// list, so a window that stopped showing them is not passed by having nothing to check.
TEST(LongNames, IndentedColumnsAndBoldRowsHoldTheWidestNames) {
    for (const WindowLayout* layout : EveryWindowLayout())
        if (layout->register_classes) layout->register_classes();
    gallery::UseWidestNames(true);
    gallery::Prepared prepared;
    ASSERT_EQ(gallery::PrepareGame(4, prepared), "");
    const std::set<std::string> windows = {"Form16", "Form47", "Form29", "Form55"};
    std::set<std::string> seen;
    for (const gallery::Entry& e : gallery::Windows()) {
        if (!windows.count(e.id)) continue;
        seen.insert(e.id);
        for (const auto& [w, h] : {std::pair{800, 600}, std::pair{1920, 1080}}) {
            SCOPED_TRACE(e.id + e.variant + " at " + std::to_string(w) + "x" + std::to_string(h));
            const std::string faults = InChild([&, w = w, h = h] {
                std::string text;
                const std::vector<std::string> found =
                    gallery::OpenWindow(e, prepared, w, h, [](Screen& screen, Form& form) {
                        std::vector<std::string> all =
                            testing::EveryRunPastItsTab(testing::TextsOnScreen(screen), form);
                        for (std::string& f : CutCellsWithRoom(form)) all.push_back(std::move(f));
                        bool columns = false;
                        ForEachControl(form, [&](Control& c) {
                            if (!c.Showing()) return;
                            if (auto* label = dynamic_cast<TMarkupLabel*>(&c))
                                columns |=
                                    label->GetDisplayText().find("<IND") != std::string::npos;
                            if (auto* panel = dynamic_cast<TUiSmoothPanel*>(&c))
                                columns |=
                                    panel->Caption().HTMLText().find("<IND") != std::string::npos;
                            columns |= dynamic_cast<TReportGrid*>(&c) != nullptr;
                        });
                        if (!columns) all.push_back("no tabbed line or list on show");
                        return all;
                    });
                for (const std::string& f : found) text += f + "\n";
                return text;
            });
            EXPECT_EQ(faults, "");
        }
    }
    EXPECT_EQ(seen, windows) << "a window the gallery no longer opens";
}

}  // namespace
}  // namespace kv
