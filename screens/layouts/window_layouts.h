#pragma once
// Every window's layout table in one list, so that one test checks them all with no display.

#include <span>
#include <string_view>

#include "platform/window/layout_table.h"

namespace kv {

std::span<const WindowLayout* const> EveryWindowLayout();

// The row of `control` in the table of `window`, or null.
const LayoutControl* FindLayoutRow(std::string_view window, std::string_view control);

}  // namespace kv
