#pragma once
// The mark-up controls as the layout tables name them: TMarkupLabel (its caption is its
// mark-up text), TMarkupCheckBox and TMarkupRadioButton.

#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "platform/gfx/fonts.h"
#include "platform/gfx/geometry.h"
#include "platform/window/layout_table.h"

namespace kv {

// Texts on the light fill of the game's panels are dark: black, and the headings in the blue of
// the panels' own captions. Their shadowed runs (in SHAD) cast no shadow there: a shadow or a
// ring round small letters on the light fill only smears them. The layout properties of such a
// transparent mark-up label, check box or radio button:
inline constexpr TColor kPanelTextColour = clBlack;
inline constexpr TColor kPanelHeadingColour = 0xB0721C;
const std::initializer_list<LayoutProperty> kPanelText = {
    {"Transparent", "True"}, {"ShadowColor", "clNone"}, {"ShadowOffset", "0"}};

// What a caption check says of texts that run past the tab after them (DrawMarkup's
// tab_overruns); empty for none.
std::string TabOverrunText(const std::vector<std::string>& overruns);

// Registers them with the control factory; may be called any number of times.
void RegisterMarkupControlClasses();

// How far mark-up text reaches in `font`, wrapped at the width of `room` as the mark-up controls
// wrap it and never cut below, with the sizes its <FONT> tags set grown by `font_scale` as a
// scaled control grows them.
Point MarkupExtent(std::string_view markup, const Font& font, const Rect& room, int shadow_offset,
                   double font_scale = 1.0);

// Whether mark-up text fits `room` in `font`, wrapped as the mark-up controls wrap it, with the
// sizes its <FONT> tags set grown by `font_scale` as a scaled control grows them; empty when it
// does, otherwise what it needs.
std::string CheckMarkupFits(std::string_view markup, const Font& font, const Rect& room,
                            int shadow_offset, double font_scale = 1.0);

}  // namespace kv
