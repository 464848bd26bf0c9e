#pragma once
// What a search window puts on the screen before its search runs.

#include <cstddef>
#include <optional>
#include <string_view>

#include "platform/gfx/drawn_text.h"
#include "platform/window/screen.h"
#include "platform/window/test_driver.h"
#include "ui/grid/report_grid.h"

namespace kv::testing {

// Presses the search button and gives the number of rows the result list held at the first
// paint that drew "Procurando ..." on the screen inside the result line; nothing when no paint
// drew it there before the results took its place.
inline std::optional<int> RowsWhenSearchingShows(TestDriver& d, std::string_view button,
                                                 TReportGrid& grid, const Control& result_line) {
    Screen& screen = d.screen();
    const Point at = result_line.ClientToScreen({0, 0});
    const Rect line{at.x, at.y, at.x + result_line.Width(), at.y + result_line.Height()};
    TextRecorder recorder;
    std::size_t read = 0;
    std::optional<int> rows;
    screen.after_paint = [&] {
        const auto& texts = recorder.Texts();
        for (; read < texts.size(); ++read) {
            const DrawnText& t = texts[read];
            if (!rows && t.text == "Procurando ..." && t.surface == screen.BackBuffer().pixels &&
                line.contains({t.left, t.top}))
                rows = grid.GetRowCount();
        }
    };
    d.Click(button);
    screen.after_paint = nullptr;
    return rows;
}

}  // namespace kv::testing
