// A new game built from the sample database with some of its files damaged, replaced or added,
// the way the game builds one: the setup scans the folder and tells what it left out, the
// builder builds. A refused build must say why; an accepted one must keep the new game's
// invariants and play its first match day without breaking one.
//
// The input: a byte of setup choices, then up to eight files, each a kind byte, two bytes of
// length and the file's bytes. The kind's low bit says a national-team file (1) or a club file
// (0); the rest picks the file it replaces, spread over the sample's files of that kind, or
// above them a new file beside them.

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>
#include <vector>

#include "core/game_data.h"
#include "core/types.h"
#include "game/game_checks.h"
#include "game/headless_game.h"
#include "tests/fuzz/fuzz_folder.h"

namespace {

namespace fs = std::filesystem;

struct BaseFile {
    fs::path path;
    std::string bytes;
};

// The sample database's teams files, copied once into the run's own folder; every input puts
// back what it changed.
struct BaseFolder {
    fs::path teams;
    std::vector<BaseFile> clubs, nationals;
};

std::vector<BaseFile> CopyFiles(const fs::path& from, const fs::path& to, const char* extension) {
    std::vector<BaseFile> files;
    fs::create_directories(to);
    for (const auto& entry : fs::directory_iterator(from))
        if (entry.is_regular_file() && entry.path().extension() == extension) {
            std::ifstream in(entry.path(), std::ios::binary);
            BaseFile file{to / entry.path().filename(),
                          std::string((std::istreambuf_iterator<char>(in)), {})};
            kv::fuzz::WriteBytes(file.path, file.bytes);
            files.push_back(std::move(file));
        }
    std::sort(files.begin(), files.end(),
              [](const BaseFile& a, const BaseFile& b) { return a.path < b.path; });
    return files;
}

const BaseFolder& Base() {
    static const BaseFolder base = [] {
        BaseFolder b;
        b.teams = kv::fuzz::ScratchFolder() / "teams";
        const fs::path sample = KORVANEL_FUZZ_SAMPLE_TEAMS;
        b.clubs = CopyFiles(sample, b.teams, ".b14");
        b.nationals = CopyFiles(sample / "selecoes", b.teams / "selecoes", ".s11");
        if (b.clubs.empty() || b.nationals.empty()) {
            std::fprintf(stderr, "no sample database at %s (build the sampledb target)\n",
                         KORVANEL_FUZZ_SAMPLE_TEAMS);
            std::abort();
        }
        return b;
    }();
    return base;
}

[[noreturn]] void Finding(const char* what, const std::string& detail) {
    std::fprintf(stderr, "%s: %s\n", what, detail.c_str());
    std::abort();
}

kv::HeadlessSetup SetupOf(std::uint8_t choices, const fs::path& teams) {
    kv::HeadlessSetup setup;
    setup.teams_folder = teams.string();
    setup.state_championships = choices & 1;
    setup.league_format = (choices & 2) ? kv::kDivisionsOf20 : kv::kDivisionsOf10;
    setup.cups = !(choices & 4);
    setup.tournaments = !(choices & 8);
    setup.humans = (choices & 16) ? 2 : 1;
    setup.national_team_coach = choices & 32;
    return setup;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace kv;
    const BaseFolder& base = Base();
    if (size == 0) return 0;
    std::vector<const BaseFile*> replaced;
    std::vector<fs::path> added;
    std::size_t at = 1;
    for (int file = 0; file < 8 && at + 3 <= size; ++file) {
        const bool national = data[at] & 1;
        const int slot = data[at] >> 1;  // 0..127
        const std::size_t length =
            std::min<std::size_t>(data[at + 1] | (data[at + 2] << 8), size - at - 3);
        const std::string_view bytes(reinterpret_cast<const char*>(data + at + 3), length);
        at += 3 + length;
        const std::vector<BaseFile>& files = national ? base.nationals : base.clubs;
        // The first 96 kinds reach every file of the sample, the rest add new ones.
        if (slot < 96) {
            const BaseFile& target = files[static_cast<std::size_t>(slot) * files.size() / 96];
            replaced.push_back(&target);
            fuzz::WriteBytes(target.path, bytes);
        } else {
            const fs::path path = (national ? base.teams / "selecoes" : base.teams) /
                                  ("zz_" + std::to_string(slot) + (national ? ".s11" : ".b14"));
            added.push_back(path);
            fuzz::WriteBytes(path, bytes);
        }
    }

    HeadlessGame game;
    const std::string refused = game.StartNewGame(SetupOf(data[0], base.teams));
    if (refused.empty()) {
        if (const std::string broken = CheckNewGameInvariants(Game()); !broken.empty())
            Finding("new game broken", broken);
        game.set_checking(true);
        game.PlayRound();
        if (!game.broken_invariant().empty()) Finding("broken", game.broken_invariant());
    }

    for (const BaseFile* file : replaced) fuzz::WriteBytes(file->path, file->bytes);
    for (const fs::path& path : added) fs::remove(path);
    return 0;
}
