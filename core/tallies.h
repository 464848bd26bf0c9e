#pragma once
// The tallies a saved game holds and play adds to: counts that grow from 0 by a few a match
// (goals, games, cards, titles) and tallies that move both ways (ranking points, confidences).
// The load accepts each within its bound, and play adds to it through AddToCount or AddToTally,
// which hold it at that bound as AddToCash holds cash: a game at the bound plays on and saves a
// game the load takes.

#include <algorithm>
#include <cstdint>

namespace kv {

// The most a count holds: about a billion, beyond any game, and one bit short of the int32's
// sign, so that a count is tested by its bits alone.
inline constexpr std::int32_t kLastCount = (std::int32_t{1} << 30) - 1;
// A tally that may fall below nothing lies within -kLastTally..kLastTally: a season's play on top
// of it stays far from the type's limit, so no sum the game makes of it can overflow.
inline constexpr std::int32_t kLastTally = 1'000'000'000;

// `count` + `step`, held within 0..kLastCount.
inline void AddToCount(std::int32_t& count, std::int64_t step) {
    count = static_cast<std::int32_t>(std::clamp<std::int64_t>(count + step, 0, kLastCount));
}

// `tally` + `step`, held within -kLastTally..kLastTally.
inline void AddToTally(std::int32_t& tally, std::int64_t step) {
    tally =
        static_cast<std::int32_t>(std::clamp<std::int64_t>(tally + step, -kLastTally, kLastTally));
}

}  // namespace kv
