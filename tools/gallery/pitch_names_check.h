#pragma once
// Whether the players' names on a window's pitch picture stay clear of the other players'
// shirts, of each other and of the side and end lines. What is measured is what is drawn: a
// name by the letters its label draws, shadow included, inside the label; a shirt by the drawn
// pixels of its picture where its control puts them.

#include <string>
#include <vector>

#include "screens/match/pitch_names.h"

namespace kv {

class Control;

// One line for each shown name that touches (ShirtLabelTouches, the placer's own test) a shirt
// other than its own or another name, or whose letters leave the grass.
std::vector<std::string> PitchNameFaults(const PitchNamesShown& pitch);
// The same for every pitch (and bench) of a window that writes names on one (PitchNamesWindow);
// none for another window.
std::vector<std::string> PitchNameFaults(Control& window);

}  // namespace kv
