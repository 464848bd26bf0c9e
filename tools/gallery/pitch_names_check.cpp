/*
 * Finds where the players' names on a window's pitch pictures collide with other shirts, with each
 * other or with the field's edge. The window form asks the window for each pitch it shows. The
 * per-pitch form takes the screen boxes of the drawn shirt pixels and name letters, then tests
 * every pair with the placer's own touch test.
 */
#include "tools/gallery/pitch_names_check.h"

#include "platform/window/image.h"
#include "screens/match/shirt_labels.h"
#include "ui/markup/markup_label.h"

namespace kv {
namespace {

// Visible with every control it stands in: drawn whenever its window is.
bool Shown(const Control* c) {
    // The loop stops below the control without a parent, so the window's own visibility is never
    // tested.
    for (; c && c->Parent(); c = c->Parent())
        if (!c->Visible()) return false;
    return true;
}

Rect OnScreen(const Control& c, const Rect& client) {
    const Point origin = c.ClientToScreen({0, 0});
    return client.offset(origin.x, origin.y);
}

std::string Where(const Rect& r) {
    return std::to_string(r.left) + "," + std::to_string(r.top) + " " + std::to_string(r.width()) +
           "x" + std::to_string(r.height());
}

}  // namespace

std::vector<std::string> PitchNameFaults(const PitchNamesShown& pitch) {
    const std::size_t n = pitch.shown.size();
    std::vector<Rect> shirts(n), names(n);
    for (std::size_t i = 0; i < n; ++i) {
        const auto& [shirt, name] = pitch.shown[i];
        if (shirt && Shown(shirt)) shirts[i] = OnScreen(*shirt, shirt->PictureInk());
        // Letters spilling past the label's own box are cut off, since they are never drawn.
        if (name && Shown(name))
            names[i] = OnScreen(
                *name, name->TextInk(true).intersect({0, 0, name->Width(), name->Height()}));
    }
    std::vector<std::string> faults;
    for (std::size_t i = 0; i < n; ++i) {
        // A missing or hidden name keeps an empty box and is skipped here.
        if (names[i].empty()) continue;
        const std::string who = pitch.shown[i].name->Name() + " (" + Where(names[i]) + ")";
        const Rect& f = pitch.field;
        if (!f.encloses(names[i]))
            faults.push_back(who + ": nome fora do campo (" + Where(f) + ")");
        for (std::size_t j = 0; j < n; ++j) {
            if (j == i) continue;
            if (ShirtLabelTouches(names[i], shirts[j]))
                faults.push_back(who + ": nome sobre " + pitch.shown[j].shirt->Name() + " (" +
                                 Where(shirts[j]) + ")");
            // Only j above i, so each pair of names gives one line, under the earlier name.
            if (j > i && ShirtLabelTouches(names[i], names[j]))
                faults.push_back(who + ": nome junto de " + pitch.shown[j].name->Name() + " (" +
                                 Where(names[j]) + ")");
        }
    }
    return faults;
}

std::vector<std::string> PitchNameFaults(Control& window) {
    std::vector<std::string> faults;
    // Any other window gives no lines.
    if (auto* pitch = dynamic_cast<PitchNamesWindow*>(&window))
        for (const PitchNamesShown& shown : pitch->PitchNames())
            for (std::string& fault : PitchNameFaults(shown)) faults.push_back(std::move(fault));
    return faults;
}

}  // namespace kv
