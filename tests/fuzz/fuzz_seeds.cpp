// Writes the seeds the fuzz targets start from, so that a fresh clone needs nothing else built:
//   korvanel-fuzz-seeds <out folder> <teams folder of the sample database>
// saved_games/: saves of a game of a small folder of the sample database (WriteSavedGames);
//   fields_base.s14: the save fuzz_saved_game_fields changes, of the whole sample database;
// pictures/: one small picture of every format the game reads, GIF both plain and interlaced
//   with a transparent colour;
// options/: the options file the game writes, and one of the same keys padded to just under
//   the size the reader takes;
// clubs/, national_teams/, editor_folders/, new_game_folders/: teams files of the sample
//   database (WriteTeamsFiles).

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/club_file.h"
#include "core/game_data.h"
#include "core/options.h"
#include "core/picture_paths.h"
#include "core/saved_game.h"
#include "core/types.h"
#include "game/headless_game.h"
#include "season/new_game_setup.h"
#include "tests/fuzz/fuzz_folder.h"
#include "tests/platform/gfx/picture_fixtures.h"

namespace {

namespace fs = std::filesystem;
using kv::fixtures::Bytes;

bool Write(const fs::path& path, const std::string& bytes) {
    fs::create_directories(path.parent_path());
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    return static_cast<bool>(out);
}

bool Write(const fs::path& path, const Bytes& bytes) {
    return Write(path, std::string(bytes.begin(), bytes.end()));
}

bool WritePictures(const fs::path& out) {
    const kv::fixtures::Pixels palette = {0xFF000000, 0xFFFFFFFF, 0xFFCC2020, 0xFF20A040};
    std::vector<uint8_t> indices;
    kv::fixtures::Pixels pixels;
    for (int y = 0; y < 9; ++y)
        for (int x = 0; x < 12; ++x) {
            indices.push_back(static_cast<uint8_t>((x / 3 + y / 3) % 4));
            pixels.push_back(palette[indices.back()] ^ static_cast<uint32_t>(x * 0x100 + y));
        }
    bool ok = Write(out / "plain.gif", kv::fixtures::EncodeGif(12, 9, indices, palette, -1));
    ok &= Write(out / "interlaced.gif",
                kv::fixtures::EncodeGif(12, 9, indices, palette, 0, /*interlaced=*/true));
    ok &= Write(out / "small.png", kv::fixtures::EncodePng(12, 9, pixels));
    ok &= Write(out / "palette.png", kv::fixtures::EncodePalettePng(12, 9, indices, palette, 1));
    ok &= Write(out / "small.jpg", kv::fixtures::EncodeJpeg(12, 9, pixels));
    ok &= Write(out / "small24.bmp", kv::fixtures::EncodeBmp(24, 12, 9, pixels));
    ok &= Write(out / "small8.bmp",
                kv::fixtures::EncodeBmp(8, 12, -9, {indices.begin(), indices.end()}, palette));
    return ok;
}

bool WriteOptionsFiles(const fs::path& out) {
    const fs::path folder = kv::fuzz::ScratchFolder() / "options";
    fs::create_directories(folder);
    kv::SetGameFolder(folder.string());
    const char* keys[][2] = {
        {"opvelocidade", "3"},  {"opnhvelocidade", "5"},     {"opintervalo", "1"},
        {"op_verpenalty", "0"}, {"opvertrocatecnicos", "1"}, {"opsom", "1"},
        {"opcontrato", "0"},    {"opcornalista", "1"},       {"opnegrito", "0"},
        {"opescalacao", "1"},   {"opsalvar", "2"},           {"opemails", "1"},
        {"cor0", "clRed"},      {"cor1", "$00C0DCC0"},       {"cor2", "clSkyBlue"},
        {"cor3", "16777215"},   {"cor4", "clNavy"},
    };
    for (const auto& [key, value] : keys) kv::WriteOption(kv::kOptionsSection, key, value);
    std::ifstream in(kv::OptionsFilePath(), std::ios::binary);
    const std::string written((std::istreambuf_iterator<char>(in)), {});
    kv::SetGameFolder("");
    if (written.empty()) return false;
    // The same keys behind a section of long lines, to just under the reader's size bound.
    std::string padded = "[outros]\r\n";
    const std::string line = "comentario=" + std::string(400, 'x') + "\r\n";
    while (padded.size() + line.size() + written.size() < kv::kMaxOptionsFileSize) padded += line;
    return Write(out / "korvanel.ini", written) && Write(out / "long.ini", padded + written);
}

// Plays a new game of the sample database through its first season, saving it after every
// round into `scratch`; returns the rounds played, 0 when the game could not start.
int PlaySeason(const kv::HeadlessSetup& setup, const fs::path& scratch) {
    kv::HeadlessGame game;
    if (const std::string refused = game.StartNewGame(setup); !refused.empty()) {
        std::fprintf(stderr, "korvanel-fuzz-seeds: %s\n", refused.c_str());
        return 0;
    }
    fs::create_directories(scratch);
    const auto save = [&] {
        const fs::path path = scratch / (std::to_string(game.rounds_played()) + ".s14");
        if (const std::string error = game.SaveGame(path.string()); !error.empty())
            std::fprintf(stderr, "korvanel-fuzz-seeds: %s\n", error.c_str());
    };
    save();
    while (!game.season_finished() && game.rounds_played() < kv::kCalendarDays) {
        game.PlayRound();
        save();
    }
    return game.rounds_played();
}

bool Keep(const fs::path& scratch, int round, const fs::path& to) {
    std::error_code error;
    fs::copy_file(scratch / (std::to_string(round) + ".s14"), to,
                  fs::copy_options::overwrite_existing, error);
    return !error;
}

std::string ReadWhole(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), {});
}

// A teams folder of the sample database's first kClubsToListCountry clubs of the home country
// and nothing else: the smallest folder a game is set up from.
fs::path WriteSmallTeamsFolder(const fs::path& teams, const fs::path& to) {
    fs::create_directories(to / "selecoes");
    std::vector<fs::path> clubs;
    for (const auto& entry : fs::directory_iterator(teams))
        if (entry.path().extension() == ".b14") clubs.push_back(entry.path());
    std::sort(clubs.begin(), clubs.end());
    int kept = 0;
    for (const fs::path& club : clubs) {
        const std::optional<kv::ClubFile> file =
            kv::ReadClubFile(teams.string(), club.filename().string());
        if (!file || file->club.country != kv::kHomeCountry || !kv::ClubFileProblem(*file).empty())
            continue;
        Write(to / club.filename(), ReadWhole(club));
        if (++kept == kv::kClubsToListCountry) break;
    }
    return to;
}

// The saved games. The loader's target takes whole files and keeps on disk every one that
// reaches new code: its seeds are games of the small folder above, the league and the state
// championships of two coaches (a fifth of a megabyte to half of one, where a game of the
// whole sample database takes five), new, in mid-season and with the season over. The field
// fuzzer's base is a game of the whole sample database with every competition on, three rounds
// before its season ends: each input changes a few bytes of it and plays the season out in a
// few rounds. Each is a game the game itself wrote: one the loader takes must play.
bool WriteSavedGames(const fs::path& out, const fs::path& base, const std::string& teams) {
    bool ok = true;
    fs::create_directories(out);
    fs::create_directories(base.parent_path());
    const fs::path scratch = kv::fuzz::ScratchFolder();
    kv::HeadlessSetup setup;
    setup.teams_folder = WriteSmallTeamsFolder(teams, scratch / "small_teams").string();
    setup.cups = false;
    setup.tournaments = false;
    setup.state_championships = true;
    setup.humans = 2;
    const int small = PlaySeason(setup, scratch / "small");
    ok &= small > 3 && Keep(scratch / "small", 0, out / "small_game_new.s14") &&
          Keep(scratch / "small", small / 2, out / "small_game_mid_season.s14") &&
          Keep(scratch / "small", small, out / "small_game_season_over.s14");
    kv::HeadlessSetup whole;
    whole.teams_folder = teams;
    const int rounds = PlaySeason(whole, scratch / "full");
    ok &= rounds > 3 && Keep(scratch / "full", rounds - 3, base);
    fs::remove_all(scratch / "full");
    fs::remove_all(scratch / "small");
    fs::remove_all(scratch / "small_teams");
    return ok;
}

// The teams files alone (the teams folder also holds thousands of pictures, which the fuzzer
// would read as seeds too): clubs/ and national_teams/ hold a share of the sample database's
// files; editor_folders/ folders of a few of them each, in the editor target's input format
// (a kind byte, even for a club, odd for a national team, two bytes of length, the bytes);
// new_game_folders/ the new-game target's inputs (a byte of setup choices, then files in the
// same format, each replacing a file of the sample database or added beside them).
bool WriteTeamsFiles(const fs::path& out, const fs::path& teams) {
    std::vector<fs::path> clubs;
    std::vector<fs::path> nationals;
    for (const auto& entry : fs::directory_iterator(teams))
        if (entry.path().extension() == ".b14") clubs.push_back(entry.path());
    for (const auto& entry : fs::directory_iterator(teams / "selecoes"))
        if (entry.path().extension() == ".s11") nationals.push_back(entry.path());
    std::sort(clubs.begin(), clubs.end());
    std::sort(nationals.begin(), nationals.end());
    if (clubs.empty() || nationals.empty()) return false;
    bool ok = true;
    for (std::size_t i = 0; i < clubs.size(); i += 10)
        ok &= Write(out / "clubs" / clubs[i].filename(), ReadWhole(clubs[i]));
    for (std::size_t i = 0; i < nationals.size(); i += 2)
        ok &= Write(out / "national_teams" / nationals[i].filename(), ReadWhole(nationals[i]));
    const auto add = [](std::string& input, const fs::path& path, int kind) {
        const std::string bytes = ReadWhole(path);
        input += static_cast<char>(kind);
        input += static_cast<char>(bytes.size() & 0xFF);
        input += static_cast<char>(bytes.size() >> 8);
        input += bytes;
    };
    for (std::size_t f = 0; f < 6; ++f) {
        std::string folder;
        add(folder, clubs[(f * 37) % clubs.size()], 0);
        add(folder, clubs[(f * 37 + 11) % clubs.size()], 0);
        add(folder, nationals[f % nationals.size()], 1);
        ok &= Write(out / "editor_folders" / ("folder" + std::to_string(f)), folder);
    }
    // The setup choices' bits: state championships, divisions of 20, no cups, no tournaments,
    // two coaches, coaches who take national teams. A kind of 96 or above (shifted left one)
    // adds a file; below, it replaces one.
    const struct {
        const char* name;
        int choices;
        std::vector<std::pair<const fs::path*, int>> files;
    } games[] = {
        {"sample", 0, {}},
        {"national_team_twice", 0, {{&nationals[0], 100 << 1 | 1}}},
        {"club_twice_state_20", 1 | 2, {{&clubs[0], 100 << 1}}},
        {"two_coaches_national_teams", 16 | 32, {{&nationals[1], 0 << 1 | 1}, {&clubs[5], 3 << 1}}},
        {"no_cups_no_tournaments", 4 | 8, {{&clubs[1], 40 << 1}}},
    };
    for (const auto& game : games) {
        std::string input(1, static_cast<char>(game.choices));
        for (const auto& [path, kind] : game.files) add(input, *path, kind);
        ok &= Write(out / "new_game_folders" / game.name, input);
    }
    return ok;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: korvanel-fuzz-seeds <out folder> <teams folder>\n");
        return 2;
    }
    const fs::path out = argv[1];
    bool ok = WritePictures(out / "pictures");
    ok &= WriteOptionsFiles(out / "options");
    ok &= WriteTeamsFiles(out, argv[2]);
    ok &= WriteSavedGames(out / "saved_games", out / "fields_base.s14", argv[2]);
    if (!ok) std::fprintf(stderr, "korvanel-fuzz-seeds: some seeds could not be written\n");
    return ok ? 0 : 1;
}
