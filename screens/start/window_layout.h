#pragma once
// How every window of the game makes its controls: from its layout table, scaled for the
// screen by the game's rule when the table says the window scales itself. A window that shows
// the shared background picture calls TileGameBackground (window_background.h) right after.

#include <string>
#include <string_view>

#include "platform/window/form.h"
#include "platform/window/layout_builder.h"
#include "platform/window/layout_table.h"

namespace kv {

void BuildWindowLayout(Form& form, const WindowLayout& layout);

// A length of the 800x600 design as a window that scales itself has it on this screen: for
// what a window places or draws in code after its table.
int ScaledToScreen(int design_pixels);

// A mark-up text whose <IND x="..."> stops were written for the 800x600 design, with each stop
// moved to its place on this screen: the text's font grows with the window, and stops left
// where they were would let a long name run into the column after it.
std::string ScaledIndents(std::string_view markup);

// Scales a control a window of the game made in code, placed in 800x600 design pixels, as its
// table's controls were scaled: bounds and font.
void ScaleToScreen(Control& control);

// Shortens every grid and list view inside `holder` so that its rows area holds whole
// rows: a list that ends on a slice of a row shows the player a row he can neither read nor pick
// there. For a window whose lists have their rows' size and place; a window that moves or
// resizes a list later calls it again.
void FitListsToWholeRows(Control& holder);

// Makes the window cover the whole screen, its controls moved together so that they keep the
// middle of it: for a window that fills the screen rather than float at its designed size.
void FillScreen(Form& form);

}  // namespace kv
