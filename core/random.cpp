/*
 * Holds the state of three SplitMix64 streams: the game's source, shared with the header's inline
 * draws, and the wording and aside streams, whose draws never move the game's sequence. SeedRandom
 * sets all three from one seed, and RandomizeFromClock prefers a seed given to SetStartSeed over
 * the clock.
 */
#include "core/random.h"

#include <chrono>
#include <optional>

namespace kv {

namespace {

using random_detail::Below;
using random_detail::NextOf;

// A reference, so these draws and the header's inline ones advance one state.
std::uint64_t& g_state = random_detail::game_state;
std::uint64_t g_wording_state = 0x2545F4914F6CDD1DULL;
std::uint64_t g_aside_state = 0x9FB21C651E98DF25ULL;
std::optional<std::uint64_t> g_start_seed;

std::uint64_t Next() {
    return NextOf(g_state);
}

}  // namespace

double RandomUnit() {
    // The top 53 bits times 2^-53: the largest result is 1 - 2^-53, never 1.
    return static_cast<double>(Next() >> 11) * 0x1.0p-53;
}

int RandomWording(int n) {
    if (n <= 0) return 0;
    return Below(NextOf(g_wording_state), n);
}

int RandomAside(int n) {
    if (n <= 0) return 0;
    return Below(NextOf(g_aside_state), n);
}

void SeedRandom(std::uint64_t seed) {
    g_state = seed;
    // Each stream starts from a different state derived from the same seed.
    g_wording_state = ~seed;
    g_aside_state = seed ^ 0x9FB21C651E98DF25ULL;
}

void RandomizeFromClock() {
    SeedRandom(g_start_seed
                   ? *g_start_seed
                   : static_cast<std::uint64_t>(
                         std::chrono::high_resolution_clock::now().time_since_epoch().count()));
}

void SetStartSeed(std::uint64_t seed) {
    g_start_seed = seed;
}

std::uint64_t RandomState() {
    return g_state;
}
void SetRandomState(std::uint64_t state) {
    // Only the game's source is put back; the wording and aside streams keep their state.
    g_state = state;
}

}  // namespace kv
