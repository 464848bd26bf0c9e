#pragma once
// Whether a window's grids cut a cell's text short ("...") while they have the width to show it
// whole: a name cut in a list half of which is empty.

#include <string>
#include <vector>

namespace kv {

class Control;

// One line for each visible grid inside `holder` with a cell in view whose text, measured in the
// font its row draws it in (the bold of a row its formatting makes bold), its column cuts while
// the grid has the width to show it: empty width right of its columns, or width its other
// columns do not use. Fits the grids' columns to their width first, as painting does.
std::vector<std::string> CutCellsWithRoom(const Control& holder);

}  // namespace kv
