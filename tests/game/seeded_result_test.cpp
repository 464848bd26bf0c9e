// The same seed must give the same game, byte for byte, whatever is done to make the game
// faster. The expected digests were taken from the saved game of a run before any of that work;
// a change that moves one random draw, one rounding or one table order breaks them. They were
// retaken when the real 2014 groups got their host slot, which the saved game holds, and once
// the game without windows drew a declined bid's price and marked a turn's old news read, as
// the game played through its windows does, and once it played a human club's shoot-out kick by
// kick and replaced its injured players from what the injury window offers, as the windows do,
// and once the country names got their accents (a national team's name is saved) and a state
// day came to begin at the state of the coach whose turn it is, and once a team's index into the
// day's line-ups, which are not saved, came to be saved as none, and once a club came to choose
// another set-piece taker when its own left it and the season's change came to stand on the new
// season's first day.

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "core/game_data.h"
#include "core/saved_game.h"
#include "game/headless_game.h"
#include "game/largest_setup.h"

namespace kv {
namespace {

// 64-bit FNV-1a over the saved game's bytes.
std::uint64_t SavedGameDigest() {
    const std::string bytes = WriteSavedGame(Game());
    std::uint64_t digest = 14695981039346656037ull;
    for (const char c : bytes) {
        digest ^= static_cast<unsigned char>(c);
        digest *= 1099511628211ull;
    }
    return digest;
}

TEST(SeededResult, TwoSeasonsOfTheLargestSetupSaveTheSameBytes) {
    const HeadlessSetup setup = LargestSetup(KORVANEL_SAMPLE_TEAMS, 2);
    HeadlessGame game;
    ASSERT_EQ(game.StartNewGame(setup), "");
    EXPECT_EQ(SavedGameDigest(), 931103796808413738ull) << "the new game";
    while (!game.season_finished()) game.PlayRound();
    EXPECT_EQ(SavedGameDigest(), 10576708633863808539ull) << "the end of the first season";
    game.PlayRound();  // the season change, then the second season's first day
    while (!game.season_finished()) game.PlayRound();
    EXPECT_EQ(SavedGameDigest(), 16778669527945558572ull) << "the end of the second season";
    game.PlayRound();
    ASSERT_EQ(Game().game_state.season, 3);
    EXPECT_EQ(SavedGameDigest(), 10721803830079623819ull) << "the third season's first day";
}

}  // namespace
}  // namespace kv
