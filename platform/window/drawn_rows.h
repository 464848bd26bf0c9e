#pragma once
// A control that paints a table of its own, row by row, rather than holding a grid: where its
// rows lie, so that the checks of a window's layout can hold other controls' texts off them as
// they do off a grid's rows.

#include <vector>

#include "platform/gfx/geometry.h"

namespace kv {

class DrawnRows {
  public:
    virtual ~DrawnRows() = default;
    // The rows as they are drawn now (the header's cells too), in the control's own pixels.
    virtual std::vector<Rect> RowRects() const = 0;
};

}  // namespace kv
