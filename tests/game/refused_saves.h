#pragma once
// A good saved game changed one field at a time: each change must be refused naming its field.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <string_view>

#include "core/game_data.h"
#include "core/saved_game.h"
#include "season/load_game.h"

namespace kv::test {

// Loads `good` under `name`, applies `change` to the running game and loads the game saved
// from it: the load must refuse it as invalid, naming `field`, and leave the running game the
// changed one it was.
inline void ExpectChangeRefused(const std::string& good, std::string_view name,
                                const std::string& field,
                                const std::function<void(GameData&)>& change) {
    SCOPED_TRACE(field);
    ASSERT_TRUE(LoadGameFromBytes(good, name).loaded);
    change(Game());
    const std::string altered = WriteSavedGame(Game());
    const LoadOutcome out = LoadGameFromBytes(altered, name);
    EXPECT_FALSE(out.loaded);
    EXPECT_TRUE(out.message.starts_with(kInvalidSaveMessage)) << out.message;
    EXPECT_NE(out.message.find(field), std::string::npos) << out.message;
    EXPECT_TRUE(WriteSavedGame(Game()) == altered) << "the running game is not the one it was";
}

}  // namespace kv::test
