#pragma once
// What the history and ranking windows share: their classes, the banded rows of their lists,
// the country box over the league configurations and closing on Escape.

#include <string>

#include "platform/window/layout_table.h"
#include "screens/main/competition_window_parts.h"

namespace kv {

class ComboBox;
class Picture;
class Form;
class ScrollBox;
class TReportGrid;
class TUiSmoothPanel;

// Light text straight on the tiled background.
inline constexpr TColor kCareerBackground = 0x00203A0E;
inline constexpr LayoutFont kCareerTitleFont = {"Tahoma", 10, fsBold, clYellow};
inline constexpr LayoutFont kCareerTextFont = {"Tahoma", 8, 0, clWhite};

void RegisterCareerWindowClasses();

// Rows not selected alternate white and light yellow.
void BandRows(TReportGrid& grid);

// One item per league configuration, in their order, each with its country's flag; selects the
// league of `country` (the first when it has none) and hides the box when there is only one
// league. Returns the league chosen.
int FillLeagueCombo(ComboBox& combo, int country);

// The team's crest (or any picture file) drawn stretched into a square of `size`; an empty
// picture when the team has no crest file.
Picture CrestThumbnail(int team, int size);
Picture StretchedPicture(const Picture& source, int size);
// The country's flag in a square of `size`, as large as it goes without losing its shape and
// centred, a pixel clear of the square's edges (so that a text after it does not touch it), the
// rest of the square transparent; an empty picture when there is no flag.
Picture FlagThumbnail(int country, int size);

// A list drawn as the mark-up caption of a panel inside a scroll box: its rows start at the
// panel's top left, under the header's columns, and the panel is `height` tall (at least the
// box's height) and as wide as the box, so that no bare strip of the box shows beside it.
void FitRowsPanel(TUiSmoothPanel& rows, ScrollBox& box, int height);

// The mark-up that moves on to column `design_x` of the 800x600 design, at this screen's scale:
// a window that scales itself scales its fonts, and its columns must widen with them.
std::string IndentTo(int design_x);

}  // namespace kv
