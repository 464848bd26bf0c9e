#include "platform/gfx/geometry.h"

#include <gtest/gtest.h>

namespace kv {
namespace {

TEST(Geometry, ARectangleEnclosesThoseWithinItsEdges) {
    const Rect area{10, 20, 110, 70};
    struct Case {
        Rect r;
        bool inside;
    };
    const Case cases[] = {
        {area, true},                // the same rectangle
        {{10, 20, 11, 21}, true},    // a pixel in its top left corner
        {{109, 69, 110, 70}, true},  // a pixel in its bottom right corner
        {{9, 20, 50, 40}, false},    // one column left of it
        {{10, 19, 50, 40}, false},   // one row above it
        {{50, 40, 111, 60}, false},  // one column past its right
        {{50, 40, 60, 71}, false},   // one row past its bottom
        {{0, 0, 200, 200}, false},   // around it
    };
    for (const Case& c : cases)
        EXPECT_EQ(area.encloses(c.r), c.inside)
            << c.r.left << "," << c.r.top << ".." << c.r.right << "," << c.r.bottom;
}

}  // namespace
}  // namespace kv
