#pragma once
// One match of the day between a human club (home) and a computer club, both line-ups chosen
// and their players on the pitch: where the small match windows open.

#include <stdlib.h>

#include <filesystem>
#include <string>
#include <system_error>

#include "core/game_data.h"
#include "core/random.h"
#include "match/computer_lineups.h"
#include "tests/match/match_world.h"

namespace kv::testing {

// A folder for a test's pictures that no other test shares: suites run side by side (ctest -j,
// or two builds on one machine) would otherwise rewrite a picture while another test reads it.
class OwnTempFolder {
  public:
    OwnTempFolder() {
        std::string pattern =
            (std::filesystem::temp_directory_path() / "kv_match_windows_XXXXXX").string();
        if (::mkdtemp(pattern.data()) != nullptr) path_ = pattern;
    }
    ~OwnTempFolder() {
        std::error_code ignored;
        if (!path_.empty()) std::filesystem::remove_all(path_, ignored);
    }
    OwnTempFolder(const OwnTempFolder&) = delete;
    OwnTempFolder& operator=(const OwnTempFolder&) = delete;

    const std::filesystem::path& path() const { return path_; }

  private:
    std::filesystem::path path_;
};

struct HumanAgainstComputer {
    int home = -1;
    int away = -1;
    int match = -1;
};

inline HumanAgainstComputer BuildHumanAgainstComputerMatch(const std::string& home_name,
                                                           const std::string& away_name) {
    StartMatchDay();
    GameData& gd = Game();
    HumanAgainstComputer w;
    w.home = AddTeam(true);
    w.away = AddTeam(false);
    gd.teams[w.home].name.set(home_name);
    gd.teams[w.away].name.set(away_name);
    for (int t : {w.home, w.away}) {
        AddSquad(t, 70);
        ChooseComputerLineup(t);
    }
    for (std::size_t p = 1; p < gd.players.size(); ++p) {
        gd.players[p].name.set("Jogador " + std::to_string(p));
        gd.players[p].on_pitch = 0;
    }
    for (int t : {w.home, w.away})
        for (int p : gd.match_strengths[gd.teams[t].match_strength_index].players)
            if (p > 0) gd.players[p].on_pitch = 1;
    w.match = AddDayMatch(w.home, w.away);
    gd.day_match_count = 1;
    gd.game_state.league_club_count = static_cast<int>(gd.teams.size());
    SeedRandom(3);
    return w;
}

}  // namespace kv::testing
