#pragma once
// The two columns every country list of the game shares: the country's flag, from the flags
// read at start-up, and the tick box whose cell text is "0" (unticked) or "1" (ticked); and
// the state flags' picture list.

#include <string>
#include <string_view>

namespace kv {

class ImageList;
class TGrCustomColumn;
class TReportGrid;

// The countries' flags at 18 x 18, image n the flag of country n: the title window's list, or
// while there is none (a window opened on its own) the same list made from the flags read.
ImageList& CountryFlagImages();

// The 27 state flags at their own size, image n the flag of state n: the picture list of every
// state chooser.
ImageList& StateFlagImages();

// A column whose cells show the flag SetFlagCell gives them, fitted to the row.
TGrCustomColumn& AddFlagColumn(TReportGrid& grid, std::string name);
// The cell shows the flag of `country` (0..201); no picture for any other value or before the
// flags are read.
void SetFlagCell(TReportGrid& grid, std::string_view column, int row, int country);
// The same for the flag of a state (0..26) in a column made by AddFlagColumn.
void SetStateFlagCell(TReportGrid& grid, std::string_view column, int row, int state);

// A column that draws an empty box for "0" and a ticked box for "1"; the text stays the value
// the windows read and write.
TGrCustomColumn& AddTickColumn(TReportGrid& grid, std::string name);

}  // namespace kv
