#include "core/sound_effects.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/game_data.h"
#include "core/picture_paths.h"
#include "platform/sound/sound_clip.h"
#include "platform/sound/sound_effects.h"
#include "platform/sound/sound_output.h"
#include "tests/fixtures/tiny_wav.h"

namespace kv {
namespace {

class SoundEffectsTest : public ::testing::Test {
  protected:
    void SetUp() override {
        char tmpl[] = "/tmp/kv_sounds_XXXXXX";
        ASSERT_NE(mkdtemp(tmpl), nullptr);
        dir_ = tmpl;
        std::filesystem::create_directories(dir_ / "sons");
        SetGameFolder(dir_.string());
        auto output = std::make_unique<RecordingSoundOutput>();
        recorder_ = output.get();
        effects_ = std::make_unique<SoundEffects>(std::move(output));
        SetSoundEffects(effects_.get());
        Game().Reset();
    }
    void TearDown() override {
        SetSoundEffects(nullptr);
        SetGameFolder("");
        Game().Reset();
        std::filesystem::remove_all(dir_);
    }
    void WriteSound(const char* name) {
        std::ofstream(dir_ / "sons" / name, std::ios::binary) << TinyWav();
    }

    std::filesystem::path dir_;
    std::unique_ptr<SoundEffects> effects_;
    RecordingSoundOutput* recorder_ = nullptr;
};

TEST_F(SoundEffectsTest, OnlyEffectsWhoseFilesExistAreOpened) {
    WriteSound("gol1.wav");
    WriteSound("EXPULSAO.WAV");  // the database may come from a case-insensitive file system
    WriteSound("penalti.wav");   // not the name the game looks for
    OpenSoundAliases();
    for (const SoundEffectFile& e : kSoundEffectFiles) {
        EXPECT_EQ(effects_->Has(std::string(e.alias)), e.alias == "gol" || e.alias == "expulsao")
            << e.alias;
    }

    Game().game_state.sound_on = 1;
    for (const char* alias : {"gol", "penalty", "expulsao", "gol"}) PlaySoundAlias(alias);
    EXPECT_EQ(recorder_->played, (std::vector<std::string>{"gol", "expulsao", "gol"}));
}

TEST_F(SoundEffectsTest, SoundsAreReadOnFirstUseAndAFailingFileStaysSilent) {
    WriteSound("gol1.wav");
    std::ofstream(dir_ / "sons" / "penalty.wav", std::ios::binary) << TinyWav();
    OpenSoundAliases();
    for (const SoundEffectFile& e : kSoundEffectFiles)
        EXPECT_FALSE(effects_->Loaded(std::string(e.alias))) << e.alias;

    // What is read is the file as it stands at first use: nothing was decoded at start-up.
    std::ofstream(dir_ / "sons" / "penalty.wav", std::ios::binary | std::ios::trunc) << "not a sound";
    Game().game_state.sound_on = 1;
    for (const char* alias : {"gol", "penalty", "gol", "penalty", "fimjogo"}) PlaySoundAlias(alias);
    EXPECT_EQ(recorder_->played, (std::vector<std::string>{"gol", "gol"}));
    EXPECT_TRUE(effects_->Loaded("gol"));
    EXPECT_FALSE(effects_->Has("penalty"));  // failed to load, as an eager open would say
    EXPECT_FALSE(effects_->Has("fimjogo"));

    // Asking about a waiting sound loads it.
    std::filesystem::remove(dir_ / "sons" / "gol1.wav");
    WriteSound("intervalo.wav");
    OpenSoundAliases();
    EXPECT_FALSE(effects_->Loaded("intervalo"));
    EXPECT_TRUE(effects_->Has("intervalo"));
    EXPECT_TRUE(effects_->Loaded("intervalo"));
    EXPECT_TRUE(effects_->Has("gol"));  // the sound already read stays
}

TEST_F(SoundEffectsTest, NothingPlaysWithSoundOff) {
    WriteSound("gol1.wav");
    OpenSoundAliases();
    Game().game_state.sound_on = 0;
    PlaySoundAlias("gol");
    EXPECT_TRUE(recorder_->played.empty());
}

// A sound file is read only when it is a regular file no larger than any sound: a pipe put in
// its place, a link to an endless device or a huge file is refused at once, unread, and that
// effect stays silent while the others play. Each file is swapped in after start-up, when the
// game has already seen a sound file there.
TEST_F(SoundEffectsTest, OnlyRegularFilesOfASoundsSizeAreRead) {
    namespace fs = std::filesystem;
    // A header of 16-bit stereo at 44.1 kHz whose sound runs to the end of the file, however
    // long the file is made: within the decoder's limit up to the size bound.
    const auto long_sound = [](const fs::path& path, std::uintmax_t size) {
        std::string w = TinyWav();
        w[22] = 2;                        // channels
        w[24] = 0x44;                     // 44100 frames per second
        w[25] = static_cast<char>(0xAC);
        w[28] = static_cast<char>(0x10);  // bytes per second 176400 = 0x2B110
        w[29] = static_cast<char>(0xB1);
        w[30] = 0x02;
        w[32] = 4;                                                     // bytes per frame
        for (int i = 40; i < 44; ++i) w[i] = static_cast<char>(0xFF);  // data to the end
        std::ofstream(path, std::ios::binary) << w;
        fs::resize_file(path, size);
    };
    struct Row {
        const char* what;
        std::function<void(const fs::path&)> make;
        bool plays;
    };
    const std::vector<Row> rows = {
        {"as large as a sound may be", [&](const fs::path& p) { long_sound(p, kMaxSoundFileSize); },
         true},
        {"one byte larger", [&](const fs::path& p) { long_sound(p, kMaxSoundFileSize + 1); },
         false},
        {"a gigabyte", [&](const fs::path& p) { long_sound(p, std::uintmax_t{1} << 30); }, false},
        {"a pipe", [](const fs::path& p) { ASSERT_EQ(::mkfifo(p.c_str(), 0600), 0); }, false},
        {"a link to /dev/zero", [](const fs::path& p) { fs::create_symlink("/dev/zero", p); },
         false},
    };
    Game().game_state.sound_on = 1;
    for (const Row& row : rows) {
        auto output = std::make_unique<RecordingSoundOutput>();
        RecordingSoundOutput& played = *output;
        SoundEffects effects(std::move(output));
        SetSoundEffects(&effects);
        WriteSound("gol1.wav");
        WriteSound("penalty.wav");
        OpenSoundAliases();
        const fs::path gol = dir_ / "sons" / "gol1.wav";
        fs::remove(gol);
        row.make(gol);
        for (const char* alias : {"gol", "penalty"}) PlaySoundAlias(alias);
        const std::vector<std::string> expected =
            row.plays ? std::vector<std::string>{"gol", "penalty"}
                      : std::vector<std::string>{"penalty"};
        EXPECT_EQ(played.played, expected) << row.what;
        EXPECT_EQ(effects.Loaded("gol"), row.plays) << row.what;
        SetSoundEffects(effects_.get());
        fs::remove(gol);
    }
}

}  // namespace
}  // namespace kv
