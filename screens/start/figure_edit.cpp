/*
 * Gives the figure box TypedFigureLength as its length rule, and registers it as a TEdit-based
 * class.
 */
#include "screens/start/figure_edit.h"

#include <memory>

#include "platform/window/control_factory.h"

namespace kv {

TFigureEdit::TFigureEdit() {
    length_of = TypedFigureLength;
}

void RegisterFigureEditClass() {
    RegisterControlClass({
        .name = "TFigureEdit",
        .base = "TEdit",
        .create = [] { return std::make_unique<TFigureEdit>(); },
    });
}

}  // namespace kv
