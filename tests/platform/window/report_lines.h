#pragma once
// The lines of ShownControlsReport by name, read back as a script driving the game reads them.

#include <gtest/gtest.h>

#include <map>
#include <sstream>
#include <string>

#include "platform/gfx/geometry.h"

namespace kv::testing {

struct ReportLine {
    Rect place;
    std::string caption;
};

inline std::map<std::string, ReportLine> ReadReport(const std::string& report) {
    std::map<std::string, ReportLine> lines;
    std::istringstream in(report);
    std::string line;
    while (std::getline(in, line)) {
        std::istringstream fields(line);
        std::string name, caption;
        int left = 0, top = 0, width = 0, height = 0;
        std::getline(fields, name, '\t');
        fields >> left >> top >> width >> height;
        fields.ignore(1);
        std::getline(fields, caption);
        EXPECT_FALSE(lines.contains(name)) << "twice: " << name;
        lines[name] = {RectOfSize(left, top, width, height), caption};
    }
    return lines;
}

// Where a script clicks a line's control.
inline Point Middle(const Rect& r) {
    return {r.left + r.width() / 2, r.top + r.height() / 2};
}

}  // namespace kv::testing
