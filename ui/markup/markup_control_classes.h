#pragma once
// The mark-up controls as the layout tables name them: TMarkupLabel (its caption is its
// mark-up text), TMarkupCheckBox and TMarkupRadioButton.

#include <initializer_list>
#include <string>
#include <string_view>

#include "platform/gfx/fonts.h"
#include "platform/gfx/geometry.h"
#include "platform/window/layout_table.h"

namespace kv {

// White or yellow texts on the light fill of the game's panels read only when ringed in black:
// the layout properties of such a transparent mark-up label (its text's shadowed runs, those
// in SHAD, get the ring).
const std::initializer_list<LayoutProperty> kRingedPanelText = {
    {"Transparent", "True"}, {"ShadowRing", "True"}, {"ShadowColor", "clBlack"}, {"ShadowOffset", "1"}};

// Registers them with the control factory; may be called any number of times.
void RegisterMarkupControlClasses();

// Whether mark-up text fits `room` in `font`, wrapped as the mark-up controls wrap it, with the
// sizes its <FONT> tags set grown by `font_scale` as a scaled control grows them; empty when it
// does, otherwise what it needs.
std::string CheckMarkupFits(std::string_view markup, const Font& font, const Rect& room,
                            int shadow_offset, double font_scale = 1.0);

}  // namespace kv
