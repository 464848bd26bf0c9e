/*
 * Computes how well one 0x00BBGGRR colour reads on another from their relative luminance, each
 * channel linearised through a table built on first use. ReadableTextColour keeps the preferred
 * colour when its lowest contrast over all the given backgrounds reaches kReadableContrast;
 * otherwise it falls back to black or white, whichever has the higher lowest contrast.
 */
#include "platform/gfx/colour_contrast.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace kv {
namespace {

// Texts are measured pixel by pixel while they are painted: the 256 channel values are worked
// out once.
double Linear(std::uint32_t channel) {
    static const std::array<double, 256> table = [] {
        std::array<double, 256> t{};
        for (int i = 0; i < 256; ++i) {
            const double c = i / 255.0;
            t[i] = c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
        }
        return t;
    }();
    // The mask lets Luminance pass the colour merely shifted, each call taking the low byte as its
    // channel.
    return table[channel & 0xFF];
}

double Luminance(std::uint32_t bgr) {
    // Red sits in the low byte, blue in the third.
    return 0.2126 * Linear(bgr) + 0.7152 * Linear(bgr >> 8) + 0.0722 * Linear(bgr >> 16);
}

template <class Colour>
double WorstContrast(std::uint32_t colour, std::initializer_list<Colour> under) {
    // 21 is the highest ratio there can be, so an empty `under` returns 21 and Readable keeps
    // `preferred`.
    double worst = 21.0;
    for (Colour u : under)
        worst = std::min(worst, ContrastRatio(colour, static_cast<std::uint32_t>(u)));
    return worst;
}

template <class Colour>
Colour Readable(Colour preferred, std::initializer_list<Colour> under) {
    if (WorstContrast(static_cast<std::uint32_t>(preferred), under) >= kReadableContrast)
        return preferred;
    constexpr std::uint32_t kBlack = 0x000000, kWhite = 0xFFFFFF;
    // On a tie black wins.
    return static_cast<Colour>(
        WorstContrast(kBlack, under) >= WorstContrast(kWhite, under) ? kBlack : kWhite);
}

}  // namespace

double ContrastRatio(std::uint32_t colour, std::uint32_t other) {
    const double a = Luminance(colour), b = Luminance(other);
    // Black on white: (1 + 0.05) / (0 + 0.05) = 21.
    return (std::max(a, b) + 0.05) / (std::min(a, b) + 0.05);
}

std::uint32_t ReadableTextColour(std::uint32_t preferred,
                                 std::initializer_list<std::uint32_t> under) {
    return Readable(preferred, under);
}

TColor ReadableTextColour(TColor preferred, std::initializer_list<TColor> under) {
    return Readable(preferred, under);
}

}  // namespace kv
