#pragma once
// A box where a figure is typed (a wage, an offer, a bid, a price, seats, a capacity, a count).
// Its length counts the figure's characters and not the blanks typed around or between the
// digits, and it reads what was typed by the game's one rule for a typed figure
// (core/typed_figure.h). The window tables place it as "TFigureEdit"; every plain "TEdit" of
// the game's windows holds a name, and counts its length as its record keeps the name.

#include "core/typed_figure.h"
#include "platform/window/edit.h"

namespace kv {

class TFigureEdit : public Edit {
  public:
    TFigureEdit();

    TypedFigure Figure() const { return ReadTypedFigure(Text()); }
};

// Registers "TFigureEdit" with the control factory, with the plain edit's properties; may be
// called any number of times.
void RegisterFigureEditClass();

}  // namespace kv
