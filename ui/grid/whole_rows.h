#pragma once
// How tall a list is to end on a whole row: a grid or list view whose rows area is not a whole
// number of its rows high shows a slice of a row at its foot, a row the player can neither read
// nor pick there. The windows shorten their lists to this height and the gallery checks that
// they did.

namespace kv {

class Control;

// The largest height up to the control's own at which a grid or list view ends on a whole row;
// its own height while not even one row fits, and for any other control.
int WholeRowsHeight(const Control& c);

}  // namespace kv
