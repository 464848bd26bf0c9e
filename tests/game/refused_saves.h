#pragma once
// A good saved game changed one field at a time: each change must be refused naming its field.
// The good game is one play wrote.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <string_view>

#include "core/game_data.h"
#include "core/saved_game.h"
#include "game/headless_game.h"
#include "season/load_game.h"

namespace kv::test {

// A game of two coaches, the state championships and a national team led each (seed 77 of the
// sample database).
inline HeadlessSetup TwoCoachesSetup() {
    HeadlessSetup setup;
    setup.teams_folder = KORVANEL_SAMPLE_TEAMS;
    setup.seed = 77;
    setup.state_championships = true;
    setup.humans = 2;
    setup.national_team_coach = true;
    return setup;
}

// The saved bytes of that game, played until `reached` holds, within `last_season`, and saved
// under `name`; empty, with a failure, where it was not reached.
inline std::string TwoCoachesGame(const std::function<bool(const GameData&)>& reached,
                                  int last_season, std::string_view name) {
    HeadlessGame game;
    if (const std::string refused = game.StartNewGame(TwoCoachesSetup()); !refused.empty()) {
        ADD_FAILURE() << refused;
        return {};
    }
    while (!reached(Game())) {
        if (Game().game_state.season > last_season) {
            ADD_FAILURE() << "not reached by the end of season " << last_season;
            return {};
        }
        game.PlayRound();
    }
    Game().game_state.save_name.set(name);
    return WriteSavedGame(Game());
}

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

// A suite over one good game, played once for the suite: each test starts from it loaded.
// `Suite` gives the game's saved bytes (`static std::string Play()`) and its save name (`kName`).
template <class Suite>
class GoodGameTest : public ::testing::Test {
  protected:
    static void SetUpTestSuite() { good_ = new std::string(Suite::Play()); }
    static void TearDownTestSuite() {
        delete good_;
        good_ = nullptr;
    }
    void SetUp() override {
        ASSERT_NE(good_, nullptr);
        ASSERT_FALSE(good_->empty());
        ASSERT_TRUE(LoadGameFromBytes(*good_, Suite::kName).loaded);
    }

    struct Case {
        std::string field;  // as the refusal names it: "fixtures[12].owner"
        std::function<void(GameData&)> change;
    };
    // Each change of the good game is refused naming its field, and the running game stays.
    static void ExpectRefused(const Case& c) {
        ExpectChangeRefused(*good_, Suite::kName, c.field, c.change);
    }

    static inline std::string* good_ = nullptr;
};

}  // namespace kv::test
