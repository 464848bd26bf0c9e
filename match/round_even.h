#pragma once
// The game rounds to the nearest whole number with halves going to the even neighbour.

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace kv {

// For |x| below 2^31 only. The processor's default rounding sends halves to the even neighbour:
// one conversion where the target has it, else adding and taking away 1.5 x 2^52, which leaves
// the double rounded the same way (exact far beyond any int). Either is much cheaper than a
// library call in the engine's inner loops.
inline int RoundEvenInRange(double x) {
#if defined(__SSE2__)
    return _mm_cvtsd_si32(_mm_set_sd(x));
#else
    constexpr double kShift = 6755399441055744.0;
    return static_cast<int>((x + kShift) - kShift);
#endif
}

// Values beyond an int (only from damaged records) stop at its ends rather than overflow.
inline int RoundEven(double x) {
    constexpr double kLimit = 2147483647.0;
    if (x > kLimit) return 2147483647;
    if (x < -kLimit) return -2147483647;
    return RoundEvenInRange(x);
}

}  // namespace kv
