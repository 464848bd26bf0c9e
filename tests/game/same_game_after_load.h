#pragma once
// Saves the running game, loads the file in its place and saves again: the two files must be
// the same bytes, and the game must go on from the loaded copy. The load runs every cross-check
// of a whole game, so a save the game itself writes at any point must pass them all.

#include <gtest/gtest.h>

#include <string>

#include "core/game_data.h"
#include "core/saved_game.h"
#include "season/load_game.h"

namespace kv::test {

inline void ExpectSameGameAfterLoad(const std::string& when) {
    SCOPED_TRACE(when);
    std::string saved_name = Game().game_state.save_name.str();
    if (saved_name.empty()) saved_name = "amostra.s14";
    Game().game_state.save_name.set(saved_name);
    const std::string saved = WriteSavedGame(Game());
    const LoadOutcome out = LoadGameFromBytes(saved, saved_name);
    ASSERT_TRUE(out.loaded) << out.message;
    ASSERT_TRUE(WriteSavedGame(Game()) == saved);
}

}  // namespace kv::test
