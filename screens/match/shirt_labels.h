#pragma once
// Where the name labels of shirts standing on a pitch go, as boxes. A label's text stands
// centred under its shirt; where it would cover another shirt or another label's text there, it
// moves by the least it can: up over the lower part of its own shirt, sideways, lower, or above
// its shirt.

#include <span>
#include <vector>

#include "platform/gfx/geometry.h"

namespace kv {

// Texts keep this many pixels clear of other shirts and texts, so that none seems to touch.
inline constexpr int kShirtLabelClearance = 3;

struct ShirtLabelPlace {
    Rect shirt;      // the drawn part of the shirt
    Rect preferred;  // the label's text where it would stand with nothing in the way
};

// The text box of each label, in the order given; a label with an empty text box stays where
// it prefers. No text box covers another label's shirt or text or leaves `area` where a place
// that does neither exists within reach.
std::vector<Rect> PlaceShirtLabels(std::span<const ShirtLabelPlace> places, const Rect& area);

// Whether two boxes, neither empty, come less than kShirtLabelClearance pixels apart.
bool ShirtLabelTouches(const Rect& a, const Rect& b);
// Whether a text box touches a shirt other than its own or another text box; the check the
// placement passes, for tests.
bool ShirtLabelsClash(std::span<const ShirtLabelPlace> places, std::span<const Rect> texts);
// Whether text box i lies inside `area` and touches no shirt but its own and no other text box.
bool ShirtLabelClear(std::span<const ShirtLabelPlace> places, std::span<const Rect> texts,
                     const Rect& area, std::size_t i);

}  // namespace kv
