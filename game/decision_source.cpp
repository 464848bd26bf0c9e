/*
 * Below moves the source's running state on with each draw, while Fixed starts a fresh state from
 * seed and key, so it leaves that sequence untouched.
 */
#include "game/decision_source.h"

#include "core/random.h"

namespace kv {

int DecisionSource::Below(int n) {
    if (n <= 0) return 0;
    return random_detail::Below(random_detail::NextOf(state_), n);
}

int DecisionSource::Fixed(std::uint64_t key, int n) const {
    if (n <= 0) return 0;
    std::uint64_t state = seed_ ^ (key * 0xBB67AE8584CAA73BULL);
    return random_detail::Below(random_detail::NextOf(state), n);
}

}  // namespace kv
