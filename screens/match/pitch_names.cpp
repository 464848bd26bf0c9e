#include "screens/match/pitch_names.h"

#include <string>

#include "platform/window/image.h"
#include "platform/window/layout_builder.h"
#include "screens/match/shirt_labels.h"
#include "ui/markup/markup_label.h"

namespace kv {
namespace {

constexpr int kOneLine = 1 << 16;  // room in which no name wraps

bool Shown(const Control* c) {
    return c && c->Visible();
}

}  // namespace

void PlaceShirtNames(std::span<const ShirtName> names, const Rect& field) {
    std::vector<ShirtLabelPlace> places(names.size());
    std::vector<Rect> inks(names.size());  // each name's letters in its label's own pixels
    std::vector<int> sizes(names.size());
    for (std::size_t i = 0; i < names.size(); ++i) sizes[i] = names[i].font_size;
    std::vector<Rect> placed;
    for (bool shrunk = true; shrunk;) {
        for (std::size_t i = 0; i < names.size(); ++i) {
            const ShirtName& n = names[i];
            places[i] = {};
            if (!Shown(n.shirt)) continue;
            places[i].shirt = n.shirt->PictureInk().offset(n.shirt->Left(), n.shirt->Top());
            TMarkupLabel* label = n.name;
            if (!Shown(label) || label->GetDisplayText().empty()) continue;
            Font font = label->font();
            font.size = sizes[i];
            label->SetFont(font);
            // Just wide enough for each line whole: a narrower label would wrap a name onto the
            // shirt below, a wider one reach past the window's edge beside a side line.
            const int width = label->TextExtentIn({0, 0, kOneLine, kOneLine}).x + 2;
            const Rect shirt = n.shirt->BoundsRect();
            label->SetBounds((shirt.left + shirt.right) / 2 - width / 2, n.top, width,
                             label->Height());
            inks[i] = label->TextInk(true);
            if (!inks[i].empty()) places[i].preferred = inks[i].offset(label->Left(), label->Top());
        }
        placed = PlaceShirtLabels(places, field);
        shrunk = false;
        for (std::size_t i = 0; i < names.size(); ++i) {
            const int smallest = (3 * names[i].font_size + 3) / 4;
            if (places[i].preferred.empty() || sizes[i] <= smallest ||
                ShirtLabelClear(places, placed, field, i))
                continue;
            --sizes[i];
            shrunk = true;
        }
    }
    for (std::size_t i = 0; i < names.size(); ++i) {
        if (places[i].preferred.empty()) continue;
        TMarkupLabel& label = *names[i].name;
        // As high as its letters reach: a taller label would lie over the shirt below it and
        // take the presses meant for that shirt.
        label.SetBounds(placed[i].left - inks[i].left, placed[i].top - inks[i].top, label.Width(),
                        inks[i].bottom);
    }
}

std::vector<ShirtAndName> NumberedShirtNames(Control& window, int count) {
    std::vector<ShirtAndName> all;
    for (int n = 1; n <= count; ++n)
        all.push_back({&ControlNamed<Image>(window, "camisa" + std::to_string(n)),
                       &ControlNamed<TMarkupLabel>(window, "labescal" + std::to_string(n))});
    return all;
}

}  // namespace kv
