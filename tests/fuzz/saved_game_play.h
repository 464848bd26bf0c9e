#pragma once
// What the saved-game targets do with a file the loader accepted: save it back (the same bytes
// must load again unchanged), then play it to the end of its season with every whole-game check
// on, the season-end ones included. A file the loader takes must be a game that plays: much of
// what a damaged counter breaks (a round never played, a cup without a champion, a title won
// twice) shows only when the season closes. A save made with the season over plays the turn of
// the season and the first round of the next.

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>

#include "core/game_data.h"
#include "core/random.h"
#include "core/saved_game.h"
#include "game/headless_game.h"
#include "tests/fuzz/fuzz_folder.h"

namespace kv::fuzz {

[[noreturn]] inline void Finding(const char* what, const std::string& detail) {
    std::fprintf(stderr, "%s: %s\n", what, detail.c_str());
    std::abort();
}

inline void SaveAgainAndPlay() {
    const std::string saved = WriteSavedGame(Game());
    auto again = std::make_unique<GameData>();
    std::string message;
    if (!ReadSavedGame(saved, *again, message) || WriteSavedGame(*again) != saved)
        Finding("saved back and read differently", message);

    const std::string path = (ScratchFolder() / "jogo.s14").string();
    WriteBytes(path, saved);
    // The same input must play the same way whatever ran before it.
    SeedRandom(1);
    HeadlessGame game;
    if (const std::string refused = game.LoadGame(path); !refused.empty())
        Finding("saved back and refused", refused);
    game.set_checking(true);
    // A season has fewer rounds than days; one that runs past them never ends.
    const bool over_at_load = game.season_finished();
    for (int round = 0;; ++round) {
        if (round > kCalendarDays) Finding("the season never ends", std::to_string(round));
        game.PlayRound();
        if (!game.broken_invariant().empty()) Finding("broken", game.broken_invariant());
        if (game.season_finished() || (over_at_load && round == 0)) break;
    }
}

}  // namespace kv::fuzz
