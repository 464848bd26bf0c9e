// Seeded games of each shape a player may set up, the human coaches taking the decisions the
// windows give them, saved after every round where a player saves (the main window, the
// national-team hub, the season's change) and each save loaded by the load window's own load:
// none is refused, the loaded game saves the bytes it was loaded from, and a loaded game plays
// on as the game that was never saved does.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <ostream>
#include <string>
#include <vector>

#include "core/game_data.h"
#include "core/random.h"
#include "core/saved_game.h"
#include "core/types.h"
#include "game/headless_game.h"
#include "season/auction.h"
#include "season/load_game.h"

namespace kv {
namespace {

namespace fs = std::filesystem;

struct Shape {
    const char* name;  // the test's own, for its folder and its entry
    HeadlessSetup setup;
    bool auction_bids = false;
    bool tournament_days = false;  // national-team tournaments are played and saved on
};

// The rounds a loaded game is played on before it is compared with the unbroken one.
constexpr int kRoundsOn = 3;
constexpr int kSeasons = 2;

// The running game saved by the game's own save, as the file holds it.
std::string SavedBytes(HeadlessGame& game, const fs::path& file) {
    if (!game.SaveGame(file.string()).empty()) return {};
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

// Where `theirs` parts from `ours`, a save of `game`: the field at the first byte they differ in.
std::string WhereTheyPart(const GameData& game, const std::string& ours,
                          const std::string& theirs) {
    const auto at = std::mismatch(ours.begin(), ours.end(), theirs.begin(), theirs.end()).first;
    return SavedGameFieldAt(game, static_cast<std::size_t>(at - ours.begin())) + " (" +
           std::to_string(ours.size()) + " e " + std::to_string(theirs.size()) + " bytes)";
}

void DecideAsPlayers(HeadlessGame& game, const Shape& s, std::uint64_t seed) {
    game.set_checking(true);
    game.set_auction_bids(s.auction_bids);
    game.set_national_team_coach(s.setup.national_team_coach);
    game.set_human_decisions(true, seed);
}

// Loads `file` by the load window's load, the running game set aside and put back after:
// empty when the load took it and the loaded game saves the very bytes, else what went wrong.
std::string LoadedAsSaved(const fs::path& file, const std::string& saved) {
    GameData running;
    SwapInGame(running);
    const LoadOutcome loaded = LoadGameFromFile(file.string());
    std::string fault;
    if (!loaded.loaded)
        fault = "recusado: " + loaded.message;
    else if (const std::string again = WriteSavedGame(Game()); again != saved)
        fault = "salvo de novo difere em " + WhereTheyPart(Game(), again, saved);
    SwapInGame(running);
    return fault;
}

// The game loaded from `file` and played on kRoundsOn rounds from `seed`, saved where the next
// player would save it; the running game set aside and put back after. What went wrong, in
// place of the bytes, starts with "!".
std::string LoadedAndPlayedOn(const fs::path& file, const Shape& s, std::uint64_t seed) {
    GameData running;
    SwapInGame(running);
    std::string out;
    HeadlessGame loaded;
    SeedRandom(seed);
    if (const std::string error = loaded.LoadGame(file.string()); !error.empty()) {
        out = "!carga: " + error;
    } else {
        DecideAsPlayers(loaded, s, seed);
        for (int r = 0; r < kRoundsOn && loaded.broken_invariant().empty(); ++r) loaded.PlayRound();
        loaded.OpenTurn();
        out = loaded.broken_invariant().empty()
                  ? SavedBytes(loaded, file.parent_path() / "continuacao.s14")
                  : "!jogo carregado: " + loaded.broken_invariant();
    }
    SwapInGame(running);
    return out;
}

void PrintTo(const Shape& s, std::ostream* out) {
    *out << s.name;
}

class EverySaveLoads : public ::testing::TestWithParam<Shape> {};

TEST_P(EverySaveLoads, AfterEveryRoundAndPlaysOnAsTheUnbrokenGame) {
    const Shape& s = GetParam();
    const fs::path folder = fs::path(KORVANEL_TEST_OUTPUT_DIR) / "every_save" / s.name;
    fs::create_directories(folder);
    const fs::path file = folder / "jogo.s14";

    HeadlessGame game;
    ASSERT_EQ(game.StartNewGame(s.setup), "");
    DecideAsPlayers(game, s, s.setup.seed);
    // The name a loaded game takes from its file, so that it saves the same bytes.
    Game().game_state.save_name.set(file.filename().string());

    int saves = 0, compared = 0, season_changes = 0, tournament_days = 0;
    std::vector<std::string> refused;
    // The continuation under way: the loaded game's, to meet the unbroken one's after
    // kRoundsOn rounds.
    std::string expected, expected_from;
    int rounds_to_compare = 0;
    bool compare_due = false;
    while (true) {
        game.PlayRound();
        ASSERT_EQ(game.broken_invariant(), "");
        const int season = Game().game_state.season;
        const bool season_change = game.season_finished();
        // Where a player can save: a coach's turn in the main window, the hub of a tournament
        // day, the season's change. On a day no human club plays the match day follows the
        // round's close at once, with the line-ups it drew, which a loaded game draws anew.
        const bool turn = game.OpenTurn();
        const bool hub = turn && IsNationalTeamTournament(Game().game_state.match_kind);
        const std::string where = "temporada " + std::to_string(season) + ", rodada " +
                                  std::to_string(game.rounds_played());
        const std::string saved = SavedBytes(game, file);
        ASSERT_FALSE(saved.empty()) << where;
        ++saves;
        season_changes += season_change;
        tournament_days += IsNationalTeamTournament(Game().game_state.match_kind);
        if (const std::string fault = LoadedAsSaved(file, saved); !fault.empty())
            refused.push_back(where + ": " + fault);

        if (rounds_to_compare > 0 && --rounds_to_compare == 0) {
            ++compared;
            if (saved != expected) {
                const std::string fault =
                    expected.starts_with("!") ? expected : WhereTheyPart(Game(), saved, expected);
                ADD_FAILURE() << "o jogo carregado " << expected_from << " joga outro jogo até a "
                              << where << ": " << fault;
            }
        }
        if (season_change && season == kSeasons) break;
        // A continuation from the first place a player saves at after every tenth round, from
        // the season's change and from the hub.
        compare_due = compare_due || game.rounds_played() % 10 == 0;
        if (rounds_to_compare == 0 && (season_change || (turn && (compare_due || hub)))) {
            compare_due = false;
            const std::uint64_t seed = s.setup.seed * 1000 + game.rounds_played();
            expected = LoadedAndPlayedOn(file, s, seed);
            expected_from = std::string(season_change ? "na virada"
                                        : hub         ? "na central"
                                                      : "no turno") +
                            " da " + where;
            // The unbroken game plays on from the same seed. A loaded game opens the day's
            // main window again, whose opening draws the auctions' reserve margin anew (it is
            // not saved); this one opened it before the save.
            SeedRandom(seed);
            game.set_human_decisions(true, seed);
            if (game.main_window_opened()) DrawAuctionReserveMargin(Game());
            rounds_to_compare = kRoundsOn;
        }
    }
    for (const std::string& r : refused) ADD_FAILURE() << r;
    EXPECT_EQ(saves, game.rounds_played());
    EXPECT_EQ(season_changes, kSeasons);
    EXPECT_GE(compared, 2 * kSeasons);
    if (s.tournament_days) {
        EXPECT_GT(tournament_days, 0);
    }
    std::printf("  %d salvamentos carregados, %d continuações comparadas, %d em dias de torneio\n",
                saves, compared, tournament_days);
}

const Shape kShapes[] = {
    {"OneCoachDivisionsOf10",
     {.teams_folder = KORVANEL_SAMPLE_TEAMS, .seed = 41, .countries = {}, .coach_countries = {}},
     false,
     true},
    {"TwoCoachesStateChampionshipsNationalTeam",
     {.teams_folder = KORVANEL_SAMPLE_TEAMS,
      .seed = 77,
      .countries = {},
      .state_championships = true,
      .humans = 2,
      .coach_countries = {},
      .national_team_coach = true},
     true,
     true},
    {"SixCoachesInThreeCountriesDivisionsOf20",
     {.teams_folder = KORVANEL_SAMPLE_TEAMS,
      .seed = 5,
      .countries = {kHomeCountry, 3, 11},
      .league_format = kDivisionsOf20,
      .state_championships = true,
      .humans = 6,
      .coach_countries = {kHomeCountry, kHomeCountry, 3, 3, 11, 11},
      .national_team_coach = true},
     true,
     true},
    {"CustomChampionship",
     {.teams_folder = KORVANEL_SAMPLE_TEAMS,
      .seed = 9,
      .countries = {},
      .humans = 2,
      .coach_countries = {},
      .custom_championship = true},
     true,
     false},
};

INSTANTIATE_TEST_SUITE_P(SetUps, EverySaveLoads, ::testing::ValuesIn(kShapes),
                         [](const ::testing::TestParamInfo<Shape>& info) {
                             return std::string(info.param.name);
                         });

}  // namespace
}  // namespace kv
