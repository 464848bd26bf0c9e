/*
 * Tests the queries that say whether a human-coached club or national team takes part in each
 * competition, and which league's matches the league and national cup views show. The fixture
 * builds a two-league season with national cups switched on and its calendar built, then picks the
 * first club of each league's first division. Each test makes a coach human with MakeHuman, sets a
 * team's flags or the game state's round or stage, and checks the answers. Cup answers depend on
 * BuildCompetitionFixtures having run for the right league, so tests build fixtures before they
 * ask about rounds.
 */
#include "season/human_involvement.h"

#include <gtest/gtest.h>

#include "season/calendar.h"
#include "season/fixture_list.h"
#include "season/schedule_generator.h"
#include "tests/season/season_setup.h"

namespace kv {
namespace {

using test::AddLeague;
using test::AddTeam;
using test::MakeHuman;
using test::NewSeason;

// A home league of 84 clubs (its cup opens with the extra round) and a one-division
// Argentine league, both cups generated; the human coach takes `human` of the home league.
class HumanInvolvementTest : public testing::Test {
  protected:
    // NewSeason comes first because every later call writes into the data it returns;
    // BuildSeasonCalendar runs only after the home club count is set to 84, and club_ and rival_
    // are read from division_clubs only after the calendar is built.
    void SetUp() override {
        data_ = NewSeason(2);
        data_->game_state.national_cup_on = 1;
        home_ = AddLeague(*data_, 29, 4, 20);
        data_->league_configs[home_].club_count = 84;
        other_ = AddLeague(*data_, 11, 1, 20);
        BuildSeasonCalendar(*data_);
        club_ = data_->league_configs[home_].division_clubs[0][0];
        rival_ = data_->league_configs[other_].division_clubs[0][0];
    }

    // Returns a reference into data_->teams, so tests change the fixture club's flags in place.
    t_team& Club() { return data_->teams[club_]; }

    std::unique_ptr<GameData> data_;
    // home_ and other_ index league_configs; club_ and rival_ index teams; all stay -1 until SetUp
    // fills them.
    int home_ = -1, other_ = -1, club_ = -1, rival_ = -1;
};

// Every participation flag, the human flag and an active state championship are set and the cup
// fixtures exist, yet each human query must answer false while no coach is human.
TEST_F(HumanInvolvementTest, NoHumanCoachNeverStopsTheSeason) {
    Club().in_national_cup = 1;
    Club().in_state_league = 1;
    Club().in_continental_cup = 1;
    Club().in_second_continental_cup = 1;
    Club().human = 1;  // flagged, but no coach holds it
    data_->state_leagues[Club().state].active = 1;
    BuildCompetitionFixtures(*data_, ckNationalCup, home_);
    EXPECT_FALSE(HumanClubInLeague(*data_));
    EXPECT_FALSE(HumanClubInNationalCup(*data_));
    EXPECT_FALSE(HumanClubInCupFirstRound(*data_));
    EXPECT_FALSE(HumanClubInStateLeague(*data_));
    EXPECT_FALSE(HumanClubInContinentalCup(*data_));
    EXPECT_FALSE(HumanClubInSecondCup(*data_));
    EXPECT_FALSE(HumanClubInClubWorldCup(*data_));
    EXPECT_FALSE(HumanTeamInNationalTournament(*data_));
    EXPECT_TRUE(NationalCupDrawn(*data_));  // asks about the cup, not about humans
}

// The cup counts as drawn only once the home league's fixtures exist; building the other league's
// cup alone, which lacks the early phases, leaves it undrawn.
TEST_F(HumanInvolvementTest, NationalCupByItsRound) {
    MakeHuman(*data_, club_);
    data_->league_configs[home_].has_human_club = 1;
    EXPECT_FALSE(NationalCupDrawn(*data_));
    EXPECT_FALSE(HumanClubInCupFirstRound(*data_));
    BuildCompetitionFixtures(*data_, ckNationalCup, other_);  // phases 2 to 5 only
    EXPECT_FALSE(NationalCupDrawn(*data_));
    BuildCompetitionFixtures(*data_, ckNationalCup, home_);  // phases 0 to 5
    EXPECT_TRUE(NationalCupDrawn(*data_));
    EXPECT_TRUE(HumanClubInCupFirstRound(*data_));

    struct Case {
        int round;
        bool in_cup;
        bool plays;
    };
    // Rounds 0, 1, 2 and 5 count while the club is still in the cup; without the flag no round
    // counts, and a negative round counts as none even with the flag set.
    const Case cases[] = {{0, true, true},   {1, true, true},   {2, true, true},  {5, true, true},
                          {1, false, false}, {3, false, false}, {-1, true, false}};
    for (const Case& c : cases) {
        data_->game_state.national_cup_round = c.round;
        Club().in_national_cup = c.in_cup;
        EXPECT_EQ(HumanClubInNationalCup(*data_), c.plays) << c.round << "/" << c.in_cup;
    }
}

// The human club is in the other league, whose cup starts at phase 2, so rounds 0 and 1 find none
// of its fixtures even though the home cup has them; only round 2 counts.
TEST_F(HumanInvolvementTest, CupRoundsNeedTheHumanCountrysFixtures) {
    MakeHuman(*data_, rival_);  // the Argentine cup has no phase 0 or 1
    data_->teams[rival_].in_national_cup = 1;
    BuildCompetitionFixtures(*data_, ckNationalCup, home_);
    BuildCompetitionFixtures(*data_, ckNationalCup, other_);
    const bool expected[] = {false, false, true};  // rounds 0, 1, 2
    for (int round = 0; round <= 2; ++round) {
        data_->game_state.national_cup_round = round;
        EXPECT_EQ(HumanClubInNationalCup(*data_), expected[round]) << round;
    }
}

// A state championship counts only when the club's state index names an active entry of
// state_leagues; the continental queries pick the region from the club's country.
TEST_F(HumanInvolvementTest, StateAndContinentalFlags) {
    MakeHuman(*data_, club_);
    Club().state = 25;
    Club().in_state_league = 1;
    EXPECT_FALSE(HumanClubInStateLeague(*data_));  // its championship is not played
    data_->state_leagues[25].active = 1;
    EXPECT_TRUE(HumanClubInStateLeague(*data_));
    Club().state = 99;  // a damaged state index is no championship
    EXPECT_FALSE(HumanClubInStateLeague(*data_));

    EXPECT_FALSE(HumanClubInContinentalCup(*data_));
    Club().in_continental_cup = 1;
    EXPECT_TRUE(HumanClubInContinentalCup(*data_));
    // The club's country places it in the South American region, so only that continent's query
    // answers true.
    EXPECT_TRUE(HumanClubInContinentalCupOf(*data_, ctSouthAmerica));
    EXPECT_FALSE(HumanClubInContinentalCupOf(*data_, ctEurope));
    EXPECT_FALSE(HumanClubInSecondCup(*data_));
    Club().in_second_continental_cup = 1;
    EXPECT_TRUE(HumanClubInSecondCup(*data_));
    EXPECT_TRUE(HumanClubInSecondCupOf(*data_, ctSouthAmerica));
    EXPECT_FALSE(HumanClubInSecondCupOf(*data_, ctAfrica));
    Club().country = 68;  // a North American club belongs to no cup region
    // Loops over every continent from ctEurope to ctAsia, which relies on those constants being
    // consecutive.
    for (int continent = ctEurope; continent <= ctAsia; ++continent) {
        EXPECT_FALSE(HumanClubInContinentalCupOf(*data_, continent)) << continent;
        EXPECT_FALSE(HumanClubInSecondCupOf(*data_, continent)) << continent;
    }
}

// Unlike the cups, the league query needs no participation flag, only a human coach.
TEST_F(HumanInvolvementTest, LeagueNeedsOnlyAHumanCoach) {
    EXPECT_FALSE(HumanClubInLeague(*data_));
    MakeHuman(*data_, club_);
    EXPECT_TRUE(HumanClubInLeague(*data_));
}

// Every tie is cleared to -1 first so that only bracket[3].team_b holds the club; the expected
// answers show that stage 2 is the only stage whose ties include that slot.
TEST_F(HumanInvolvementTest, ClubWorldCupByStage) {
    MakeHuman(*data_, club_);
    auto& bracket = data_->club_world_cup_bracket;
    for (auto& tie : bracket) tie.team_a = tie.team_b = -1;
    bracket[3].team_b = club_;                                   // semi-final tie 4
    const bool expected[] = {false, false, true, false, false};  // stages 0..4
    for (int stage = 0; stage <= 4; ++stage) {
        data_->game_state.club_world_cup_stage = stage;
        EXPECT_EQ(HumanClubInClubWorldCup(*data_), expected[stage]) << stage;
    }
}

// Only the first tournament_human_count entries of tournament_human_teams are read, and a team
// counts only while its in_tournament flag is set.
TEST_F(HumanInvolvementTest, NationalTournamentWhileTheTeamIsIn) {
    MakeHuman(*data_, club_);
    const int brasil = AddTeam(*data_, 29);
    t_game_state& gs = data_->game_state;
    gs.tournament_human_teams[0] = -1;
    gs.tournament_human_teams[1] = brasil;
    gs.tournament_human_count = 1;
    data_->teams[brasil].in_tournament = 1;
    EXPECT_FALSE(HumanTeamInNationalTournament(*data_));  // only the first count entries
    gs.tournament_human_count = 2;
    EXPECT_TRUE(HumanTeamInNationalTournament(*data_));
    data_->teams[brasil].in_tournament = 0;
    EXPECT_FALSE(HumanTeamInNationalTournament(*data_));
    // Its coach lost his club, and no human club is left: he still leads the team.
    data_->teams[brasil].in_tournament = 1;
    gs.human_count = 0;
    EXPECT_TRUE(HumanTeamInNationalTournament(*data_));
}

// Unlike the other queries, the super cup answer reads the human flag on the fixture's clubs,
// counts no human coach, and ignores whether the fixture has been played.
TEST_F(HumanInvolvementTest, SuperCupLooksAtTheHumanFlagEvenAfterPlaying) {
    AppendFixture(*data_, rival_, club_, 1, ckSuperCup, 29, -1, -1, 10.0);
    EXPECT_FALSE(HumanClubInSuperCup(*data_));
    Club().human = 1;  // no human coach counted, as the super cup test never asks
    EXPECT_TRUE(HumanClubInSuperCup(*data_));
    data_->fixtures[0].played = 1;
    EXPECT_TRUE(HumanClubInSuperCup(*data_));
}

TEST_F(HumanInvolvementTest, LeagueToShowFallsBackToTheLastLeftLeague) {
    struct Case {
        bool human_league, shown_league;
        int fallback;
        int league;
    };
    // Any league with a human club, or the other league set to show its matches, gives -1;
    // otherwise fallback_league is used when it names one of the two leagues (1 gives 1), and 0 is
    // used when it does not (7 and -1 both give 0).
    const Case cases[] = {{true, false, -1, -1},
                          {false, true, 0, -1},
                          {false, false, 1, 1},
                          {false, false, 7, 0},
                          {false, false, -1, 0}};
    for (const Case& c : cases) {
        data_->league_configs[home_].has_human_club = c.human_league;
        data_->league_configs[other_].show_matches = c.shown_league;
        data_->fallback_league = c.fallback;
        EXPECT_EQ(LeagueToShow(*data_), c.league) << c.fallback;
        // In round 3 the cup's answer must match the league answer for every case.
        data_->game_state.national_cup_round = 3;
        EXPECT_EQ(NationalCupLeagueToShow(*data_), c.league) << c.fallback;
    }
    data_->league_configs.clear();
    EXPECT_EQ(LeagueToShow(*data_), -1);  // no league at all: nothing to show
}

// In rounds 0 and 1 the cup view also needs the chosen league's cup to hold that round's fixtures;
// the other league's cup lacks phase 1, so a human or fallback there gives way to the home league.
TEST_F(HumanInvolvementTest, NationalCupLeagueToShowInTheFirstRounds) {
    BuildCompetitionFixtures(*data_, ckNationalCup, other_);  // no phase 1
    BuildCompetitionFixtures(*data_, ckNationalCup, home_);   // phases 0 and 1
    t_game_state& gs = data_->game_state;
    struct Case {
        int round;
        bool human_home, human_other;
        int fallback;
        int league;
    };
    const Case cases[] = {
        {0, false, false, -1, -1},  // round 0 is never shown on another's behalf
        {1, true, false, -1, -1},   // the human's cup is shown itself
        {1, false, true, 1, 0},     // the human's cup has no phase 1: the first that has
        {1, false, false, 0, 0},   {1, false, false, 1, 0},  // the fallback has no phase 1
    };
    for (const Case& c : cases) {
        gs.national_cup_round = c.round;
        data_->league_configs[home_].has_human_club = c.human_home;
        data_->league_configs[other_].has_human_club = c.human_other;
        data_->fallback_league = c.fallback;
        EXPECT_EQ(NationalCupLeagueToShow(*data_), c.league) << c.round << "/" << c.fallback;
    }
    // With no fixtures left, no league has a phase 1, so round 1 shows nothing even though
    // fallback_league still holds 1 from the last case.
    data_->fixtures.clear();
    gs.national_cup_round = 1;
    data_->league_configs[other_].has_human_club = 0;
    EXPECT_EQ(NationalCupLeagueToShow(*data_), -1);
}

}  // namespace
}  // namespace kv
