#pragma once
// Whether a window's lists end on a whole row. A grid or list view whose rows area is not a
// whole number of its rows high shows a slice of a row at its foot once it holds more rows than
// it shows: a row the player can neither read nor pick there.

#include <string>
#include <vector>

namespace kv {

class Control;

// One line for each visible grid or list view inside `holder` whose rows area is not a whole
// number of its rows high.
std::vector<std::string> HalfRowLists(const Control& holder);

}  // namespace kv
