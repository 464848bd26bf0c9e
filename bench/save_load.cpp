// Saving and loading the games a player saves and loads: what he waits for on "Salvar" and
// "Carregar". Both are the largest real game (every sample league in 20-club divisions, state
// championships, cups and tournaments), saved by the game itself: after its first whole season,
// with a full season of archives (about 22 MB), and in the TenSeasons cases after ten (about
// 31 MB). The load includes the checks, the calendar and the swap.

#include <benchmark/benchmark.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <string_view>

#include "core/game_data.h"
#include "core/save_game.h"
#include "core/saved_game.h"
#include "game/headless_game.h"
#include "game/largest_setup.h"
#include "season/load_game.h"
#include "season/new_game_setup.h"
#include "season/saved_game_consistency.h"
#include "tests/core/saves/saves_world.h"

namespace {

// The saved game of the largest setup after `seasons` whole seasons, as the runner saves it at
// the season review; empty when the sample database did not build.
std::string LargestGameBytes(int seasons) {
    kv::HeadlessGame game;
    if (!game.StartNewGame(kv::LargestSetup(KORVANEL_SAMPLE_TEAMS)).empty()) return {};
    kv::PlaySeasons(game, seasons);
    kv::test::SavesFolder folder;
    const std::string path = folder.sav("grande.s14");
    if (!game.SaveGame(path).empty()) return {};
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Each played once.
const std::string& OneSeasonBytes() {
    static const std::string bytes = LargestGameBytes(1);
    return bytes;
}
const std::string& TenSeasonsBytes() {
    static const std::string bytes = LargestGameBytes(10);
    return bytes;
}

// The game of `bytes` made the running game; false (the benchmark skipped) when it does not load.
bool LoadUntimed(benchmark::State& state, const std::string& bytes) {
    const kv::LoadOutcome out = kv::LoadGameFromBytes(bytes, "grande.s14");
    if (!out.loaded) state.SkipWithError(("the game did not load: " + out.message).c_str());
    return out.loaded;
}

void SetBytes(benchmark::State& state, std::size_t bytes) {
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * bytes));
}

void BM_WriteSavedGame(benchmark::State& state) {
    if (!LoadUntimed(state, OneSeasonBytes())) return;
    std::size_t size = 0;
    for (auto _ : state) {
        const std::string bytes = kv::WriteSavedGame(kv::Game());
        size = bytes.size();
        benchmark::DoNotOptimize(bytes.data());
    }
    SetBytes(state, size);
}

void BM_LoadGameFromBytes(benchmark::State& state) {
    const std::string& bytes = OneSeasonBytes();
    for (auto _ : state) {
        const kv::LoadOutcome out = kv::LoadGameFromBytes(bytes, "grande.s14");
        if (!out.loaded) state.SkipWithError(out.message.c_str());
    }
    SetBytes(state, bytes.size());
}

// The file written beside the old one, flushed, renamed: the save without its read-back.
void BM_SaveGameToDisk(benchmark::State& state) {
    kv::test::SavesFolder folder;
    if (!LoadUntimed(state, OneSeasonBytes())) return;
    const std::string path = folder.sav("grande.s14");
    for (auto _ : state)
        if (!kv::SaveGameToFile(path)) state.SkipWithError("save failed");
    SetBytes(state, std::filesystem::file_size(path));
}

// The whole save as the player sees it: the same, with the file read back through the load
// before it replaces the old one.
void SaveWithReadBack(benchmark::State& state, const std::string& bytes) {
    kv::test::SavesFolder folder;
    if (!LoadUntimed(state, bytes)) return;
    const std::string path = folder.sav("grande.s14");
    kv::LoadReadBack read_back;
    std::string error;
    for (auto _ : state)
        if (!kv::SaveGameToFile(path, &error, &read_back)) state.SkipWithError(error.c_str());
    SetBytes(state, std::filesystem::file_size(path));
}
void BM_SaveGameReadBack(benchmark::State& state) {
    SaveWithReadBack(state, OneSeasonBytes());
}
void BM_SaveTenSeasonsReadBack(benchmark::State& state) {
    SaveWithReadBack(state, TenSeasonsBytes());
}

void BM_LoadGameFromDisk(benchmark::State& state) {
    kv::test::SavesFolder folder;
    const std::string path = folder.sav("grande.s14");
    std::ofstream(path, std::ios::binary) << OneSeasonBytes();
    for (auto _ : state) {
        const kv::LoadOutcome out = kv::LoadGameFromFile(path);
        if (!out.loaded) state.SkipWithError(out.message.c_str());
    }
    SetBytes(state, std::filesystem::file_size(path));
}

void BM_SaveTenSeasonsToDisk(benchmark::State& state) {
    kv::test::SavesFolder folder;
    if (!LoadUntimed(state, TenSeasonsBytes())) return;
    const std::string path = folder.sav("dez.s14");
    for (auto _ : state)
        if (!kv::SaveGameToFile(path)) state.SkipWithError("save failed");
    SetBytes(state, std::filesystem::file_size(path));
}

// The save's own work without the disk: the same pieces the file gets, handed to a sink that
// drops them. What BM_SaveTenSeasonsToDisk takes beyond this is the file system's.
void BM_StreamTenSeasons(benchmark::State& state) {
    if (!LoadUntimed(state, TenSeasonsBytes())) return;
    std::size_t size = 0;
    for (auto _ : state) {
        size = 0;
        const bool ok = kv::StreamSavedGame(kv::Game(), [&size](std::string_view piece) {
            benchmark::DoNotOptimize(piece.data());
            size += piece.size();
            return true;
        });
        if (!ok) state.SkipWithError("stream failed");
    }
    SetBytes(state, size);
}

// The file written and renamed as the save does, but without the flush that makes it durable:
// how long the bytes take to reach the page cache.
void BM_WriteTenSeasonsUnflushed(benchmark::State& state) {
    kv::test::SavesFolder folder;
    if (!LoadUntimed(state, TenSeasonsBytes())) return;
    const std::string path = folder.sav("dez.s14");
    for (auto _ : state) {
        std::FILE* f = std::fopen(path.c_str(), "wb");
        if (!f) {
            state.SkipWithError("cannot open the file");
            return;
        }
        const bool ok = kv::StreamSavedGame(kv::Game(), [f](std::string_view piece) {
            return std::fwrite(piece.data(), 1, piece.size(), f) == piece.size();
        });
        std::fclose(f);
        if (!ok) state.SkipWithError("write failed");
    }
    SetBytes(state, std::filesystem::file_size(path));
}

void BM_LoadTenSeasonsFromDisk(benchmark::State& state) {
    kv::test::SavesFolder folder;
    const std::string path = folder.sav("dez.s14");
    std::ofstream(path, std::ios::binary) << TenSeasonsBytes();
    for (auto _ : state) {
        const kv::LoadOutcome out = kv::LoadGameFromFile(path);
        if (!out.loaded) state.SkipWithError(out.message.c_str());
    }
    SetBytes(state, TenSeasonsBytes().size());
}

// The load's checks of the ten-season game alone, as BM_LoadTenSeasonsFromDisk runs them: every
// index, counter and tally against the range play gives it (millions of values, each compared
// and none named in a game that has no fault), and the tables against each other.
void BM_RangeChecksTenSeasons(benchmark::State& state) {
    if (!LoadUntimed(state, TenSeasonsBytes())) return;
    for (auto _ : state) {
        std::string fault = kv::SavedGameIndexFault(kv::Game());
        if (fault.empty()) fault = kv::SavedGameCounterFault(kv::Game());
        if (!fault.empty()) state.SkipWithError(fault.c_str());
    }
}

void BM_CrossChecksTenSeasons(benchmark::State& state) {
    if (!LoadUntimed(state, TenSeasonsBytes())) return;
    for (auto _ : state)
        if (const std::string fault = kv::SavedGameInconsistency(kv::Game()); !fault.empty())
            state.SkipWithError(fault.c_str());
}

}  // namespace

BENCHMARK(BM_SaveTenSeasonsToDisk)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SaveTenSeasonsReadBack)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LoadTenSeasonsFromDisk)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RangeChecksTenSeasons)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CrossChecksTenSeasons)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_StreamTenSeasons)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_WriteTenSeasonsUnflushed)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_WriteSavedGame)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LoadGameFromBytes)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SaveGameToDisk)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SaveGameReadBack)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LoadGameFromDisk)->Unit(benchmark::kMillisecond);
