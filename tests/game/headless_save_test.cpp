// The headless runner's save, read back through the load as the save window's is.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "core/game_data.h"
#include "core/save_game.h"
#include "game/headless_game.h"
#include "platform/base/files.h"
#include "tests/core/saves/saves_world.h"

namespace kv {
namespace {

TEST(HeadlessSave, ASaveTheLoadWouldRefuseIsAnErrorTheLastSaveStaysAndPlayGoesOn) {
    HeadlessSetup setup;
    setup.teams_folder = KORVANEL_SAMPLE_TEAMS;
    setup.seed = 5;
    HeadlessGame game;
    ASSERT_EQ(game.StartNewGame(setup), "");
    game.PlayRound();
    test::SavesFolder folder;
    const std::string path = folder.sav("jogo.s14");
    ASSERT_EQ(game.SaveGame(path), "");
    // The bytes of the first accepted save, kept so the refused save below can be shown to leave
    // the file on disk as it was.
    const std::string good = ReadFile(path).value_or("");

    game.PlayRound();
    {
        // While this object is in scope the load refuses what the save writes, so the error begins
        // with the refusal message and ends with the load's own fault.
        const test::DayNarrowedLoad narrowed(Game());
        const std::string error = game.SaveGame(path);
        EXPECT_TRUE(error.starts_with("Erro ao salvar: " + std::string(kSaveRefusedMessage)))
            << error;
        EXPECT_TRUE(error.ends_with(test::DayNarrowedLoad::Fault(Game()))) << error;
    }
    EXPECT_TRUE(ReadFile(path).value_or("") == good);
    // The refused save is still written, beside the good one, under the same path plus the refused
    // suffix.
    EXPECT_TRUE(std::filesystem::exists(path + std::string(kRefusedSaveSuffix)));

    // Play goes on after the refusal: the next round counts, and once the narrowed load is gone
    // the save succeeds and loads back.
    const int rounds = game.rounds_played();
    game.PlayRound();
    EXPECT_EQ(game.rounds_played(), rounds + 1);
    ASSERT_EQ(game.SaveGame(path), "");
    HeadlessGame loaded;
    EXPECT_EQ(loaded.LoadGame(path), "");
}

}  // namespace
}  // namespace kv
