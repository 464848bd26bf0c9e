// New games built from small teams folders: every competition the game starts is played to one
// champion, and one the folder cannot fill is not started at all.

#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "core/club_file.h"
#include "core/national_team_file.h"
#include "game/headless_game.h"

namespace kv {
namespace {

namespace fs = std::filesystem;

// A teams folder of some of the sample database's files: the first clubs of each country in
// listing order, and the national teams of the countries asked for (every one when none is).
class SmallFolder {
  public:
    SmallFolder(const std::map<int, int>& clubs_by_country, const std::set<int>& national_teams) {
        std::string pattern = (fs::temp_directory_path() / "kv_small_XXXXXX").string();
        EXPECT_NE(::mkdtemp(pattern.data()), nullptr);
        root_ = pattern;
        const fs::path sample = KORVANEL_SAMPLE_TEAMS;
        fs::create_directories(root_ / "selecoes");
        std::map<int, int> taken;
        for (const std::string& name : ListClubFiles(sample.string())) {
            const std::optional<ClubFile> file = ReadClubFile(sample.string(), name);
            if (!file) continue;
            const auto wanted = clubs_by_country.find(file->club.country);
            if (wanted == clubs_by_country.end() || taken[wanted->first] == wanted->second)
                continue;
            ++taken[wanted->first];
            fs::copy_file(sample / name, root_ / name);
        }
        const fs::path national = sample / "selecoes";
        for (const std::string& name : ListNationalTeamFiles(national.string())) {
            const std::optional<NationalTeamFile> file =
                ReadNationalTeamFile(national.string(), name);
            if (file && (national_teams.empty() || national_teams.count(file->record.country)))
                fs::copy_file(national / name, root_ / "selecoes" / name);
        }
    }
    ~SmallFolder() {
        std::error_code ignored;
        fs::remove_all(root_, ignored);
    }
    SmallFolder(const SmallFolder&) = delete;
    SmallFolder& operator=(const SmallFolder&) = delete;

    std::string path() const { return root_.string(); }

  private:
    fs::path root_;
};

// The countries of the real 2014 world cup groups but Honduras, and South Africa: 32 national
// teams, too few for either nations cup.
const std::set<int> kWorldCupTeamsButHonduras = {29,  52,  131, 36, 65,  85,  42, 14,  46, 78, 50,
                                                 107, 195, 51,  97, 104, 180, 60, 72,  11, 27, 98,
                                                 141, 3,   154, 75, 68,  21,  10, 162, 49, 1};

// Builds a new game from the folder and plays `seasons` seasons under the game's checks (the
// end of each checks that every competition played has exactly one champion); the names of the
// competitions crowned.
std::set<std::string> PlayCheckedSeasons(const SmallFolder& folder, bool club_cups, int seasons) {
    HeadlessSetup setup;
    setup.teams_folder = folder.path();
    setup.cups = club_cups;
    setup.seed = 2014;
    HeadlessGame game;
    std::set<std::string> crowned;
    const std::string refused = game.StartNewGame(setup);
    EXPECT_EQ(refused, "");
    if (!refused.empty()) return crowned;
    game.set_checking(true);
    for (int season = 1; season <= seasons; ++season) {
        while (!game.season_finished()) {
            game.PlayRound();
            if (!game.broken_invariant().empty()) {
                ADD_FAILURE() << "season " << season << ": " << game.broken_invariant();
                return crowned;
            }
        }
        for (const std::string& champion : game.last_season().champions)
            crowned.insert(champion.substr(0, champion.find(':')));
        if (season < seasons) game.PlayRound();  // the season change
    }
    return crowned;
}

TEST(SmallTeamsFolder, EveryCompetitionStartedCrownsOneChampion) {
    struct Case {
        const char* what;
        std::map<int, int> clubs;      // country: clubs taken from the sample
        std::set<int> national_teams;  // countries; empty: every national team
        bool club_cups;
        int seasons;
        std::vector<std::string> crowned;  // in some season
        std::vector<std::string> not_started;
    };
    const Case cases[] = {
        {"the home country's clubs only",
         {{29, 22}},
         {},
         true,
         1,
         {"Camp. Brasileiro", "Copa do Brasil", "Copa do Mundo"},
         {"Libertadores", "Liga dos Campeões", "Liga Africana", "Liga Asiática",
          "Mundial de Clubes"}},
        {"South American clubs for one cup",
         {{29, 22}, {11, 12}, {195, 12}, {150, 6}},
         {},
         true,
         2,
         {"Libertadores", "Copa do Brasil"},
         {"Sul-Americana", "Liga dos Campeões"}},
        {"too few African clubs for their cup",
         {{29, 22}, {11, 12}, {195, 12}, {150, 6}, {57, 4}, {129, 4}, {190, 4}, {1, 4}, {10, 4}},
         {},
         true,
         1,
         {"Libertadores"},
         {"Liga Africana"}},
        // A world cup place no team of its continent can take goes to another continent's best.
        {"national teams for the world cup only",
         {{29, 22}},
         kWorldCupTeamsButHonduras,
         false,
         3,
         {"Copa do Mundo"},
         {"Copa América", "Eurocopa"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::set<std::string> crowned =
            PlayCheckedSeasons(SmallFolder(c.clubs, c.national_teams), c.club_cups, c.seasons);
        for (const std::string& competition : c.crowned)
            EXPECT_TRUE(crowned.count(competition)) << competition;
        for (const std::string& competition : c.not_started)
            EXPECT_FALSE(crowned.count(competition)) << competition;
    }
}

}  // namespace
}  // namespace kv
