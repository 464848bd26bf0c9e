#include <gtest/gtest.h>

#include <set>
#include <string>

#include "core/game_data.h"
#include "game/headless_game.h"
#include "season/coach_dismissals.h"

namespace kv {
namespace {

// One coach on the sample database who takes the national team that invites him, the game's
// invariants checked as it plays.
std::string StartWithANationalTeamCoach(HeadlessGame& game) {
    HeadlessSetup setup;
    setup.teams_folder = KORVANEL_SAMPLE_TEAMS;
    setup.seed = 2014;
    setup.national_team_coach = true;
    const std::string refused = game.StartNewGame(setup);
    game.set_checking(true);
    return refused;
}

// A human coach who takes the national team that invites him leads it through the
// tournament and is back with his club alone afterwards; the whole game keeps its invariants.
TEST(NationalTeamGame, TheHumanLeadsHisNationalTeamThroughTheTournamentAndGoesBack) {
    HeadlessGame game;
    ASSERT_EQ(StartWithANationalTeamCoach(game), "");
    std::set<int> led;
    int matches_led = 0;
    int seasons = 0;
    while (seasons < 2) {
        game.PlayRound();
        ASSERT_EQ(game.broken_invariant(), "");
        const t_game_state& gs = Game().game_state;
        for (int k = 0; k < gs.tournament_human_count && k < 6; ++k) {
            const int team = gs.tournament_human_teams[k];
            if (team < 0) continue;
            led.insert(team);
            const t_team& t = Game().teams[team];
            if (t.human) {
                EXPECT_EQ(t.coach, gs.human_coaches[0]);
                matches_led = std::max(matches_led, static_cast<int>(t.played[ckWorldCup]));
            }
        }
        if (game.season_finished()) ++seasons;
    }
    ASSERT_FALSE(led.empty()) << "no invitation accepted";
    EXPECT_GE(matches_led, 3);  // the whole group stage at least
    for (const int team : led) {
        EXPECT_FALSE(Game().teams[team].human);
        EXPECT_EQ(Game().teams[team].coach, -1);
    }
    EXPECT_FALSE(Game().coaches[Game().game_state.human_coaches[0]].national_team_job);
    EXPECT_TRUE(Game().callups.empty());
}

// The board dismisses the only coach between his national team's invitation and its first
// match: no human club is left, yet he still leads the team, so every match it plays is
// the eleven his turn sends out, not a side of nobody.
TEST(NationalTeamGame, ACoachDismissedByHisBoardStillSendsOutHisNationalTeam) {
    HeadlessGame game;
    ASSERT_EQ(StartWithANationalTeamCoach(game), "");
    int team = -1;
    for (int round = 0; round < 400 && team < 0; ++round) {
        game.PlayRound();
        ASSERT_EQ(game.broken_invariant(), "");
        const t_game_state& gs = Game().game_state;
        if (gs.tournament_human_count < 1 || gs.tournament_human_teams[0] < 0) continue;
        team = gs.tournament_human_teams[0];
        ASSERT_EQ(Game().teams[team].played[ckWorldCup], 0) << "the invitation came too late";
        ASSERT_EQ(gs.human_count, 1);
        DismissHumanCoach(Game(), gs.human_clubs[0]);
        ASSERT_EQ(gs.human_count, 0);
    }
    ASSERT_GE(team, 0) << "no invitation accepted";
    while (Game().teams[team].in_tournament && !game.season_finished()) {
        game.PlayRound();
        ASSERT_EQ(game.broken_invariant(), "");
    }
    EXPECT_GE(Game().teams[team].played[ckWorldCup], 3);  // the whole group stage at least
    EXPECT_EQ(game.short_sides().nobody, 0) << game.short_sides().Line();
}

}  // namespace
}  // namespace kv
