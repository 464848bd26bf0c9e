#pragma once
// A clamp for the engine's inner loops, where a value is out of its range only in a damaged record.

namespace kv {

// std::clamp(v, lo, hi) for lo <= hi: one unsigned comparison on the usual path, where the value
// is in range already.
inline int ClampUsuallyInRange(int v, int lo, int hi) {
    if (static_cast<unsigned>(v) - static_cast<unsigned>(lo) <=
        static_cast<unsigned>(hi) - static_cast<unsigned>(lo)) [[likely]]
        return v;
    return v < lo ? lo : hi;
}

}  // namespace kv
