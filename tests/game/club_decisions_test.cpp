// The headless human coaches taking their own decisions on their clubs and national teams
// (game/club_decisions.h): over two seeded seasons each decision the windows offer is taken and
// the game's invariants hold round after round.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <string>
#include <tuple>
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

// The colours window's dialog gives colours of 0..0xFFFFFF: a club's colour beyond them is
// refused with nothing written, and a colour the club keeps may stay the teams file's "none".
TEST_F(ClubDecisionsGame, AClubColourTheDialogCannotGiveChangesNothing) {
    ASSERT_EQ(game_.StartNewGame(SampleSetup(3, 1)), "");
    GameData& data = Game();
    const int club = data.game_state.user_club;
    t_team& team = data.teams[club];
    team.back_colour = 0x102030;
    team.text_colour = 0x405060;
    for (const auto& [back, text] : {std::pair{0x1000000, 0x405060}, std::pair{0x102030, -1},
                                     std::pair{-2, 0}, std::pair{0x102030, 0x7FFFFFFF}}) {
        EXPECT_FALSE(TakeClubColours(data, club, back, text)) << back << " " << text;
        EXPECT_EQ(team.back_colour, 0x102030);
        EXPECT_EQ(team.text_colour, 0x405060);
    }
    team.back_colour = -1;
    EXPECT_TRUE(TakeClubColours(data, club, -1, 0xFFFFFF));
    EXPECT_EQ(team.back_colour, -1);
    EXPECT_EQ(team.text_colour, 0xFFFFFF);
}

// The line-up window's lists offer the tactics' items, the team's own players as captain and
// set-piece taker, and the kits whose pictures exist: anything else is refused unwritten.
TEST_F(ClubDecisionsGame, ALineupChoiceTheListsNeverOfferChangesNothing) {
    ASSERT_EQ(game_.StartNewGame(SampleSetup(3, 1)), "");
    GameData& data = Game();
    const int club = data.game_state.user_club;
    ASSERT_TRUE(TakeTactics(data, club, 1, 2, 1));
    for (const auto& [style, marking, route] :
         {std::tuple{3, 0, 0}, std::tuple{-1, 0, 0}, std::tuple{0, 3, 0}, std::tuple{0, 0, 2},
          std::tuple{0, 0, -1}}) {
        EXPECT_FALSE(TakeTactics(data, club, style, marking, route))
            << style << " " << marking << " " << route;
        EXPECT_EQ(data.teams[club].playing_style, 1);
        EXPECT_EQ(data.teams[club].marking, 2);
        EXPECT_EQ(data.teams[club].attack_route, 1);
    }

    const int own = data.PlayersOf(club).front();
    int other = -1;
    for (int t = 0; t < static_cast<int>(data.teams.size()) && other < 0; ++t)
        if (t != club && !data.PlayersOf(t).empty()) other = data.PlayersOf(t).front();
    ASSERT_GT(other, 0);
    for (const bool set_piece : {false, true}) {
        ASSERT_TRUE(TakeCaptain(data, club, own, set_piece));
        for (const int player : {other, 0, -1, static_cast<int>(data.players.size())})
            EXPECT_FALSE(TakeCaptain(data, club, player, set_piece)) << player;
        EXPECT_EQ(set_piece ? data.teams[club].set_piece_taker : data.teams[club].captain, own);
    }

    for (const int k : {0, 4, -1}) EXPECT_FALSE(TakeKit(data, club, k)) << k;
    for (int k = 1; k <= 3; ++k)
        EXPECT_EQ(TakeKit(data, club, k), ShirtPictureExists(club, k)) << k;
    SetGameFolder("/nonexistent");  // no kit's picture at all
    const int now = data.teams[club].kit;
    for (int k = 1; k <= 3; ++k) EXPECT_FALSE(TakeKit(data, club, k)) << k;
    EXPECT_EQ(data.teams[club].kit, now);
}

}  // namespace
}  // namespace kv
