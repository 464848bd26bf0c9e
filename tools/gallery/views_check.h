#pragma once
// Whether the gallery draws every view a player can reach. The rows come from the windows
// themselves: each view the gallery opens has every control, list entry, menu entry, list row,
// press zone and key pressed (view_walk.h), and what changes what the window shows is a view;
// each window opened by a press, and each kind a window says it has (Form::ShownKinds: a cup's
// bracket or the second cup's, a kind of match day), is a kind. A row is drawn when a view of
// the gallery presses it, shows it chosen (a list's entry, a radio button) or shows that kind;
// a list's row, whose data differ from row to row, when a view of the gallery shows its layout
// or more. A row the gallery leaves out must be listed with its reason, in views_check.cpp.

#include <set>
#include <string>
#include <vector>

#include "tools/gallery/gallery_windows.h"

namespace kv::gallery {

// The rows no view of `views` draws, each named with the view it was found on; the presses that
// fell over; a view that did not open; and, when every window is looked at (`only` empty),
// each listed exception that matches no row. With `only`, the rows of those windows alone. Each
// view is opened in a process of its own.
std::vector<std::string> UndrawnViews(const std::vector<Entry>& views, const Prepared& p,
                                      const std::set<std::string>& only);

// The name of a view in the gallery: its window and variant ("Form36_btlib").
std::string ViewName(const Entry& e);

}  // namespace kv::gallery
