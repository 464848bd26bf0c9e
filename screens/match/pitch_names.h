#pragma once
// Players' names written under their shirts on a pitch picture, kept off the other players'
// shirts, off each other and inside the side and end lines. Both are measured by what is drawn:
// a name by the letters of its label with their shadow, a shirt by the drawn pixels of its
// picture where its control puts them.

#include <span>
#include <vector>

#include "platform/gfx/geometry.h"

namespace kv {

class Control;
class Image;
class TMarkupLabel;

struct ShirtName {
    const Image* shirt;
    TMarkupLabel* name;  // in the shirt's parent
    int top;             // the name label's top with nothing in its way, in the parent's pixels
    int font_size;       // the name's size in points where it has room
};

// Moves every shown name where nothing of it comes near another shown shirt or name and it stays
// on `field` (the grass, in the parent's pixels), by the least it can: centred under its shirt at
// its own top where that is clear. A name that finds no such place anywhere within reach is
// written smaller, a point at a time, down to three quarters of its size. A label is made just
// wide enough for its lines and as high as its letters reach. Hidden shirts and names are left
// alone.
void PlaceShirtNames(std::span<const ShirtName> names, const Rect& field);

// Shirts standing on a pitch picture (or on its bench) with the names under them, and the grass
// inside the side and end lines (or the bench) on the screen: what a window shows, for the
// checks that measure it.
struct PitchNamesShown {
    struct Shown {
        const Image* shirt;
        const TMarkupLabel* name;
    };
    std::vector<Shown> shown;
    Rect field;
};

// A pitch window's shirts "camisa1".."camisa<count>" and the name labels "labescal1".. under
// them, shirt 1 first: what it places and what its check sees.
struct ShirtAndName {
    Image* shirt;
    TMarkupLabel* name;
};
std::vector<ShirtAndName> NumberedShirtNames(Control& window, int count);

// A window that writes players' names under their shirts on a pitch picture.
class PitchNamesWindow {
  public:
    virtual std::vector<PitchNamesShown> PitchNames() = 0;

  protected:
    ~PitchNamesWindow() = default;
};

}  // namespace kv
