#include "screens/match/shirt_labels.h"

#include <algorithm>
#include <climits>
#include <cstdlib>
#include <numeric>

namespace kv {
namespace {

struct Move {
    int dx, dy;
};

// The moves a label may make, cheapest first: up over its own shirt's lower half, sideways by
// up to half a shirt, or both; then further down by up to a line of names and the clearance
// under it, sideways too; then above its shirt.
std::vector<Move> MovesFor(const ShirtLabelPlace& p) {
    const int up = std::max(0, p.preferred.top - (p.shirt.top + p.shirt.height() / 2));
    const int side = p.shirt.width() / 2;
    const auto cheaper = [](const Move& a, const Move& b) {
        return std::abs(a.dx) + 2 * std::abs(a.dy) < std::abs(b.dx) + 2 * std::abs(b.dy);
    };
    std::vector<Move> moves;
    const auto add_rows = [&](int from_dy, int to_dy) {
        const std::size_t first = moves.size();
        for (int dy = from_dy; dy <= to_dy; ++dy)
            for (int dx = -side; dx <= side; ++dx) moves.push_back({dx, dy});
        std::stable_sort(moves.begin() + static_cast<std::ptrdiff_t>(first), moves.end(), cheaper);
    };
    add_rows(-up, 0);
    add_rows(1, p.preferred.height() + kShirtLabelClearance);
    const int above = p.shirt.top - kShirtLabelClearance - p.preferred.bottom;
    for (int dx = 0; dx <= side; ++dx) {
        moves.push_back({dx, above});
        if (dx) moves.push_back({-dx, above});
    }
    return moves;
}

}  // namespace

bool ShirtLabelTouches(const Rect& a, const Rect& b) {
    if (a.empty() || b.empty()) return false;
    return !a.inflate(kShirtLabelClearance, kShirtLabelClearance).intersect(b).empty();
}

std::vector<Rect> PlaceShirtLabels(std::span<const ShirtLabelPlace> places, const Rect& area) {
    std::vector<Rect> texts(places.size());
    std::vector<bool> placed(places.size(), false);
    // The lowest shirts first: a label hangs below its shirt, so the rows below are the ones in
    // its way and they are settled before it.
    std::vector<std::size_t> order(places.size());
    std::iota(order.begin(), order.end(), std::size_t{0});
    std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) {
        return places[a].shirt.top > places[b].shirt.top;
    });
    for (std::size_t i : order) {
        const ShirtLabelPlace& p = places[i];
        texts[i] = p.preferred;
        placed[i] = true;
        if (p.preferred.empty()) continue;
        for (const Move& m : MovesFor(p)) {
            const Rect r = p.preferred.offset(m.dx, m.dy);
            if (!area.encloses(r)) continue;
            bool clear = true;
            for (std::size_t j = 0; j < places.size() && clear; ++j) {
                if (j == i) continue;
                if (ShirtLabelTouches(r, places[j].shirt) ||
                    (placed[j] && j != i && ShirtLabelTouches(r, texts[j])))
                    clear = false;
            }
            if (clear) {
                texts[i] = r;
                break;
            }
        }
    }
    return texts;
}

bool ShirtLabelClear(std::span<const ShirtLabelPlace> places, std::span<const Rect> texts,
                     const Rect& area, std::size_t i) {
    if (!texts[i].empty() && !area.encloses(texts[i])) return false;
    for (std::size_t j = 0; j < places.size(); ++j) {
        if (i == j) continue;
        if (ShirtLabelTouches(texts[i], places[j].shirt)) return false;
        if (j < texts.size() && ShirtLabelTouches(texts[i], texts[j])) return false;
    }
    return true;
}

bool ShirtLabelsClash(std::span<const ShirtLabelPlace> places, std::span<const Rect> texts) {
    const Rect anywhere{INT_MIN / 2, INT_MIN / 2, INT_MAX / 2, INT_MAX / 2};
    for (std::size_t i = 0; i < texts.size(); ++i)
        if (!ShirtLabelClear(places, texts, anywhere, i)) return true;
    return false;
}

}  // namespace kv
