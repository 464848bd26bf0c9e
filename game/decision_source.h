#pragma once
// The draws behind a headless coach's own decisions. They come from a source apart from the
// game's, so that a decision taken through its window, on the same game, reaches the same game
// the headless one does: the game's own draws stay where the windows leave them.

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <string_view>

namespace kv {

class DecisionSource {
  public:
    explicit DecisionSource(std::uint64_t seed = 1)
        : seed_(seed), state_(seed ^ 0x6A09E667F3BCC909ULL) {}
    // 0..n-1, uniformly; 0 when n <= 0.
    int Below(int n);
    // 0..n-1 fixed by the seed and `key` rather than drawn in turn: the same whenever it is
    // asked, and in a game loaded and played on from a source of the same seed.
    int Fixed(std::uint64_t key, int n) const;
    // True on `percent` draws in a hundred.
    bool Chance(int percent) { return Below(100) < percent; }

    // The decisions taken, by kind ("friendly booked", "bid accepted", ...): what a run shows it
    // played, and what a test asks of it. An empty kind is no decision and is not counted.
    void Count(std::string_view kind) {
        if (!kind.empty()) ++tally_[std::string(kind)];
    }
    int taken(std::string_view kind) const {
        const auto found = tally_.find(kind);
        return found == tally_.end() ? 0 : found->second;
    }
    const std::map<std::string, int, std::less<>>& tally() const { return tally_; }

  private:
    std::uint64_t seed_;
    std::uint64_t state_;
    std::map<std::string, int, std::less<>> tally_;
};

}  // namespace kv
