#include "game/decision_source.h"

#include "core/random.h"

namespace kv {

int DecisionSource::Below(int n) {
    if (n <= 0) return 0;
    return random_detail::Below(random_detail::NextOf(state_), n);
}

}  // namespace kv
