#pragma once
// Whether the texts a window shows fit the controls that show them.

#include <string>
#include <vector>

namespace kv {

class Control;

// The visible controls inside `holder` whose text, as the window shows it now, does not fit them,
// one line each: the control's name and what its text needs. Each is measured by the caption
// check of the registered class that makes its type, so by what it draws: a label or a button by
// its caption in its font, a mark-up label by its lines where and as it lays them out at its own
// font scale (cut where its letters reach past it), a mark-up check box or radio button by its
// caption beside its box, and a smooth panel by its mark-up caption as the panel last drew it.
// A control whose class is not registered is not measured: register the window's classes first.
std::vector<std::string> OverflowingTexts(const Control& holder);

}  // namespace kv
