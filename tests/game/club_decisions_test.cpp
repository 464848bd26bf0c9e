// The headless human coaches taking their own decisions on their clubs and national teams
// (game/club_decisions.h): over two seeded seasons each decision the windows offer is taken and
// the game's invariants hold round after round.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "core/game_data.h"
#include "core/options.h"
#include "core/picture_paths.h"
#include "core/saved_game.h"
#include "game/club_decisions.h"
#include "game/decision_source.h"
#include "game/headless_game.h"

namespace kv {
namespace {

class ClubDecisionsGame : public ::testing::Test {
  protected:
    void SetUp() override {
        // The kits a coach may choose are the ones whose pictures lie beside the teams.
        SetGameFolder(std::filesystem::path(KORVANEL_SAMPLE_TEAMS).parent_path().string());
    }
    void TearDown() override {
        SetGameFolder("");
        Game().Reset();
    }

    // Plays `seasons` seasons of the set-up with the coaches deciding, under the invariants'
    // checks.
    void Play(const HeadlessSetup& setup, int seasons) {
        ASSERT_EQ(game_.StartNewGame(setup), "");
        game_.set_checking(true);
        game_.set_human_decisions(true, setup.seed);
        for (int finished = 0, round = 0; finished < seasons && round < 400; ++round) {
            game_.PlayRound();
            ASSERT_EQ(game_.broken_invariant(), "");
            if (game_.season_finished()) ++finished;
        }
        ASSERT_GE(Game().game_state.season, seasons);
    }

    HeadlessGame game_;
};

HeadlessSetup SampleSetup(std::uint64_t seed, int humans) {
    HeadlessSetup setup;
    setup.teams_folder = KORVANEL_SAMPLE_TEAMS;
    setup.seed = seed;
    setup.humans = humans;
    return setup;
}

// Two coaches, the state championships and the national-team tournaments: the main window's
// decisions, the line-ups, the windows of the season's change and the national teams'.
TEST_F(ClubDecisionsGame, TwoSeasonsOfTwoCoachesTakeEveryClubDecision) {
    // The rarest decisions (a resignation, the club's colours, a list colour, a bank loan paid
    // back) come up in some games and not in others: seeded games are played until each kind
    // has come up, a few at most.
    const std::vector<std::string> kinds = {"friendly booked",
                                            "pre-season friendly booked",
                                            "stadium work",
                                            "ticket price",
                                            "bank loan taken",
                                            "bank loan repaid",
                                            "shirt number",
                                            "club colours",
                                            "option",
                                            "list colour",
                                            "tactics",
                                            "captain",
                                            "set-piece taker",
                                            "kit",
                                            "saved tactic stored",
                                            "saved tactic used",
                                            "saved tactic deleted",
                                            "player out of position",
                                            "line-up by hand",
                                            "invitation taken",
                                            "invitation refused",
                                            "call-up by hand",
                                            "national line-up by hand",
                                            "job taken",
                                            "job refused",
                                            "resignation"};
    std::map<std::string, int, std::less<>> tally;
    int by_the_computer = 0, games = 0;
    const auto missing = [&] {
        return std::count_if(kinds.begin(), kinds.end(),
                             [&](const std::string& kind) { return tally[kind] == 0; });
    };
    for (const std::uint64_t seed : {25, 34, 19, 29, 30, 38, 47, 21}) {
        if (missing() == 0) break;
        HeadlessSetup setup = SampleSetup(seed, 2);
        setup.state_championships = true;
        game_ = HeadlessGame{};
        Game().Reset();
        Play(setup, 2);
        ++games;
        const DecisionSource& taken = game_.decisions();
        for (const auto& [kind, count] : taken.tally()) tally[kind] += count;
        by_the_computer += taken.taken("line-up by the computer");
    }
    for (const std::string& kind : kinds)
        EXPECT_GE(tally[kind], 1) << kind << " (" << games << " jogos)";
    EXPECT_EQ(by_the_computer, 0);
}

// A resignation hands the turn on: the coach who resigned has no club, the one after him still
// plays his turn, and the game goes on.
TEST_F(ClubDecisionsGame, ACoachWhoResignsLeavesTheTurnToTheNext) {
    HeadlessSetup setup = SampleSetup(4, 3);
    setup.state_championships = true;
    ASSERT_EQ(game_.StartNewGame(setup), "");
    game_.set_checking(true);
    game_.set_human_decisions(true, setup.seed);
    for (int round = 0; round < 200 && game_.decisions().taken("resignation") == 0; ++round) {
        game_.PlayRound();
        ASSERT_EQ(game_.broken_invariant(), "");
    }
    ASSERT_GE(game_.decisions().taken("resignation"), 1);
    // He keeps his place among the human coaches without a club, until a job offer he takes.
    int unemployed = 0;
    for (const t_coach& coach : Game().coaches)
        if (coach.human && coach.club < 0) ++unemployed;
    EXPECT_GE(unemployed + game_.decisions().taken("job taken"), 1);
    for (int round = 0; round < 5; ++round) {
        game_.PlayRound();
        ASSERT_EQ(game_.broken_invariant(), "");
    }
}

// An option's item out of its list, and a list colour out of the colours, change nothing; the
// last item of each list is taken.
TEST_F(ClubDecisionsGame, AnOptionOutOfItsListChangesNothing) {
    ASSERT_EQ(game_.StartNewGame(SampleSetup(3, 1)), "");
    GameData& data = Game();
    const struct {
        SavedOption option;
        int items;
    } lists[] = {
        {SavedOption::kMatchSpeed, static_cast<int>(kMatchSpeedItems.size())},
        {SavedOption::kNoHumanMatchSpeed, static_cast<int>(kNoHumanMatchSpeedItems.size())},
        {SavedOption::kAutosave, static_cast<int>(kAutosaveItems.size())},
        {SavedOption::kContractNotices, static_cast<int>(kContractNoticeItems.size())},
        {SavedOption::kContinentalMatches, 8},
        {SavedOption::kSound, 2},
        {SavedOption::kLeagueMatchesShown, static_cast<int>(data.league_configs.size())},
        {SavedOption::kKeepLineup, 2}};
    for (const auto& list : lists) {
        SCOPED_TRACE(static_cast<int>(list.option));
        const std::string before = WriteSavedGame(data);
        EXPECT_FALSE(TakeOption(data, list.option, -1));
        EXPECT_FALSE(TakeOption(data, list.option, list.items));
        EXPECT_TRUE(WriteSavedGame(data) == before);
        EXPECT_TRUE(TakeOption(data, list.option, list.items - 1));
    }
    EXPECT_EQ(data.game_state.match_delay, kMatchSpeedItems.back().value);
    EXPECT_EQ(data.game_state.autosave_mode, LastItem(kAutosaveItems));
    EXPECT_EQ(data.game_state.show_continental_matches[3], 0)
        << "the last list's \"Só resultados\"";

    const std::string before = WriteSavedGame(data);
    EXPECT_FALSE(TakeListColour(data, 5, 0));
    EXPECT_FALSE(TakeListColour(data, 0, 0x1000000));
    EXPECT_FALSE(TakeListColour(data, 0, -1));
    EXPECT_TRUE(WriteSavedGame(data) == before);
    EXPECT_TRUE(TakeListColour(data, 4, 0xFFFFFF));
    EXPECT_EQ(data.game_state.list_colours[4], 0xFFFFFF);
}

}  // namespace
}  // namespace kv
