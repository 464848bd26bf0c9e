// Two seasons of match days of a new game built from the sample teams database, one after the
// other with the round close and the season change between them, as the headless game runs them.

#include <gtest/gtest.h>
#include <stdlib.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <string>
#include <map>
#include <vector>

#include "core/game_data.h"
#include "core/picture_paths.h"
#include "core/random.h"
#include "game/round_close.h"
#include "match/automatic_decisions.h"
#include "game/season_rollover.h"
#include "match/computer_lineups.h"
#include "match/match_day.h"
#include "match/new_game_builder.h"
#include "season/competition_progress.h"
#include "season/new_game_setup.h"
#include "tests/game/game_world.h"
#include "tests/match/new_game_world.h"
#include "tools/sampledb/sample_database.h"

namespace kv {
namespace {

class SampleMatchDays : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        std::string pattern = (std::filesystem::temp_directory_path() / "kv_days_XXXXXX").string();
        ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
        std::string error;
        ASSERT_TRUE(sampledb::WriteSampleDatabase(sampledb::BuildSampleDatabase(), pattern, {false, false}, &error))
            << error;
        folder_ = pattern;
    }
    static void TearDownTestSuite() { std::filesystem::remove_all(folder_); }
    void SetUp() override { SetGameFolder(folder_); }
    void TearDown() override {
        SetGameFolder("");
        Game().Reset();
    }
    static std::string folder_;
};
std::string SampleMatchDays::folder_;

double Today() {
    const GameData& gd = Game();
    return gd.calendar[gd.game_state.calendar_day - 1].date;
}

// Today's fixtures of the day's kind that have both teams.
std::vector<int> FixturesOfToday() {
    const GameData& gd = Game();
    std::vector<int> today;
    for (int f = 0; f < static_cast<int>(gd.fixtures.size()); ++f) {
        const t_fixture& fx = gd.fixtures[f];
        if (fx.kind == gd.game_state.match_kind && fx.date == Today() && fx.home >= 0 && fx.away >= 0)
            today.push_back(f);
    }
    return today;
}

void ExpectLeagueTablesAddUp() {
    const GameData& gd = Game();
    for (const t_league_config& config : gd.league_configs) {
        int goals_for = 0, goals_against = 0;
        for (const auto& division : config.division_clubs)
            for (int team : division) {
                if (!InTable(gd.teams, team)) continue;
                const t_team& t = gd.teams[team];
                const int k = ckNationalLeague;
                EXPECT_EQ(t.points[k], 3 * t.wins[k] + (t.played[k] - t.wins[k] - t.losses[k])) << t.name.str();
                goals_for += t.goals_for[k];
                goals_against += t.goals_against[k];
            }
        EXPECT_EQ(goals_for, goals_against) << config.country;
    }
}

// Closes the day's round as the headless game does, going on into the next season while the
// seasons played (counted in `seasons`) stay within two; false where the game stops.
bool CloseRoundAndGoOn(GameData& gd, test::NoWindows& windows, int& seasons) {
    OpenRoundResults(gd);
    NextScreen next = CloseRound(gd, windows).next;
    if (next == NextScreen::kSeasonReview) {
        if (++seasons > 2) return false;
        EndSeason(gd);
        next = StartNewSeason(gd, windows);
        if (next == NextScreen::kSeasonReview) return false;
    }
    if (next != NextScreen::kMatchDay) PrepareNextMatchDay(gd);
    return true;
}

TEST_F(SampleMatchDays, EveryDayBooksItsFixturesOnceAndKeepsTheTablesSound) {
    SeedRandom(2014);
    NewGameSetup setup;
    const std::string teams = folder_ + "/teams";
    AutomaticSetup automatic;
    automatic.league_format = kDivisionsOf20;
    ASSERT_EQ(RunAutomaticSetup(setup, teams, automatic), "");
    const NewGameOutcome outcome = BuildNewGame(setup, teams);
    ASSERT_TRUE(outcome.ok()) << outcome.message;
    GameData& gd = Game();
    test::NoWindows windows;
    if (outcome.first_window == FirstWindow::kMainWindow) PrepareNextMatchDay(gd);

    std::map<int, int> days_by_kind;
    int seasons = 1;
    for (int day = 0; day < 800; ++day) {
        const int kind = gd.game_state.match_kind;
        SCOPED_TRACE("calendar day " + std::to_string(gd.game_state.calendar_day) + ", kind " +
                     std::to_string(kind));
        // The human coach's line-up as the headless game picks it.
        for (int h = 0; h < gd.game_state.human_count; ++h) ChooseComputerLineup(gd.game_state.human_clubs[h]);
        const std::vector<int> today = FixturesOfToday();
        const std::size_t archived = gd.match_archive.size();

        PlayWholeMatchDay();
        ++days_by_kind[kind];

        if (kind != ckFriendly) {
            for (int f : today) EXPECT_TRUE(gd.fixtures[f].played) << "fixture " << f;
            if (!IsNationalTeamTournament(kind) && kind != ckClubWorldCup) {
                EXPECT_EQ(gd.match_archive.size() - archived, today.size());
            }
        }
        for (std::size_t a = archived; a < gd.match_archive.size(); ++a) {
            const t_archived_match& m = gd.match_archive[a];
            EXPECT_EQ(m.kind, kind);
            EXPECT_NE(m.team[0], m.team[1]);
        }
        for (const t_player& p : gd.players) {
            EXPECT_EQ(p.played_match, 0);
            EXPECT_GE(p.energy, 0);
            EXPECT_LE(p.energy, 100);
        }
        if (kind == ckNationalLeague) ExpectLeagueTablesAddUp();
        if (::testing::Test::HasFailure()) break;

        if (!CloseRoundAndGoOn(gd, windows, seasons)) break;
    }
    // Two seasons: both league seasons whole, and days of the cups, the state championships, the
    // continental cups, the club world cup, the world cup and the Americas' nations cup.
    EXPECT_EQ(days_by_kind[ckNationalLeague], 2 * 38);
    for (int kind : {ckNationalCup, ckStateChampionship, ckContinentalCup, ckClubWorldCup,
                     ckSecondContinentalCup, ckWorldCup, ckAmericasNationsCup})
        EXPECT_GT(days_by_kind[kind], 0) << kind;
}

// The groups a day booked, shown on the clock or computed at once, and the headings of the
// groups it showed, with the region each belonged to.
class GroupRecorder : public MatchDayView {
  public:
    void GroupStarted(const std::string& heading, bool) override {
        headings.emplace_back(Game().match_day_group, heading);
    }
    void GroupBooked(bool) override { groups.push_back(Game().match_day_group); }
    std::vector<std::pair<int, std::string>> headings;
    std::vector<int> groups;
};

// Plays a new game of the sample database from its first day, the days of `kind` by `play` (which
// plays the day) and every other day as the headless game does, until `wanted` days of that kind
// have been played or the second season ends (the second cups start in the second); gives how
// many were.
int PlayDaysOfKind(const std::string& teams, int kind, int wanted,
                   const std::function<void()>& play) {
    SeedRandom(2015);
    NewGameSetup setup;
    AutomaticSetup automatic;
    EXPECT_EQ(RunAutomaticSetup(setup, teams, automatic), "");
    const NewGameOutcome outcome = BuildNewGame(setup, teams);
    EXPECT_TRUE(outcome.ok()) << outcome.message;
    if (!outcome.ok()) return 0;
    GameData& gd = Game();
    test::NoWindows windows;
    if (outcome.first_window == FirstWindow::kMainWindow) PrepareNextMatchDay(gd);
    int played = 0;
    int seasons = 1;
    for (int day = 0; day < 800 && played < wanted; ++day) {
        for (int h = 0; h < gd.game_state.human_count; ++h)
            ChooseComputerLineup(gd.game_state.human_clubs[h]);
        if (gd.game_state.match_kind == kind) {
            SCOPED_TRACE("calendar day " + std::to_string(gd.game_state.calendar_day));
            ++played;
            play();
        } else {
            PlayWholeMatchDay();
        }
        if (::testing::Test::HasFailure()) break;
        if (!CloseRoundAndGoOn(gd, windows, seasons)) break;
    }
    return played;
}

// The cup regions (fixture owners) that have matches today, in order.
std::vector<int> RegionsOfToday() {
    std::vector<int> regions;
    for (int f : FixturesOfToday()) regions.push_back(Game().fixtures[f].owner);
    std::sort(regions.begin(), regions.end());
    regions.erase(std::unique(regions.begin(), regions.end()), regions.end());
    return regions;
}

// The continental days need no flag of their own set before the match day (the main window's
// "continental day" mark): the match day takes everything from the day's kind. It plays one
// group per cup region that has matches today, in region order from the first, each under its
// cup's heading, books every fixture of the day and moves the cup's counters once.
TEST_F(SampleMatchDays, AContinentalDayTakesItsGroupsFromTheDaysKindAlone) {
    GameData& gd = Game();
    const int continental_days = PlayDaysOfKind(folder_ + "/teams", ckContinentalCup, 2, [&gd] {
        const std::vector<int> regions = RegionsOfToday();
        const std::vector<int> today = FixturesOfToday();
        const t_game_state before = gd.game_state;
        AutomaticDecisions decisions;
        GroupRecorder recorder;
        PlayWholeMatchDay(decisions, &recorder);
        EXPECT_EQ(recorder.groups, regions);
        static const char* const kCups[] = {"Taça Libertadores", "Liga dos Campeões",
                                            "Liga Africana", "Liga Asiática"};
        for (const auto& [group, heading] : recorder.headings) {
            ASSERT_TRUE(group >= 1 && group <= 4) << group;
            EXPECT_EQ(heading.rfind(kCups[group - 1], 0), 0u) << heading;
        }
        for (int f : today) EXPECT_TRUE(gd.fixtures[f].played) << "fixture " << f;
        // The group rounds move the round once a day; the knock-out rounds the leg.
        const t_game_state& after = gd.game_state;
        if (before.continental_cup_round < 4) {
            EXPECT_TRUE(after.continental_cup_round == before.continental_cup_round + 1 ||
                        (after.continental_cup_round == 1 &&
                         after.continental_cup_phase == before.continental_cup_phase + 1));
        } else {
            EXPECT_NE(after.continental_cup_leg, before.continental_cup_leg);
        }
    });
    EXPECT_GE(continental_days, 1);
}

// The second continental cups' days likewise, every one of the second season: South America's cup
// (group 1) where it has matches today, else it is skipped and the day says it was not played
// (its final comes before Europe's), then Europe's (group 2), each under its cup's heading; every
// fixture of the day is booked, the second cups' counters move once and the first cups' stay.
TEST_F(SampleMatchDays, ASecondContinentalCupDayTakesItsGroupsFromTheDaysKindAlone) {
    GameData& gd = Game();
    int with_south = 0, without_south = 0;
    const int days = PlayDaysOfKind(folder_ + "/teams", ckSecondContinentalCup, 1000, [&] {
        const std::vector<int> regions = RegionsOfToday();
        const std::vector<int> today = FixturesOfToday();
        ASSERT_FALSE(today.empty());
        const t_game_state before = gd.game_state;
        AutomaticDecisions decisions;
        GroupRecorder recorder;
        PlayWholeMatchDay(decisions, &recorder);
        const bool south = std::count(regions.begin(), regions.end(), crSouthAmerica) > 0;
        ++(south ? with_south : without_south);
        const std::vector<int> groups =
            south ? std::vector<int>{crSouthAmerica, crEurope} : std::vector<int>{crEurope};
        EXPECT_EQ(recorder.groups, groups);
        EXPECT_EQ(gd.south_second_cup_played, south ? 1 : 0);
        EXPECT_FALSE(recorder.headings.empty());
        for (const auto& [group, heading] : recorder.headings) {
            ASSERT_TRUE(group == crSouthAmerica || group == crEurope) << group;
            const char* cup =
                group == crSouthAmerica ? "Copa Sul-Americana" : "Liga Europa da UEFA";
            EXPECT_EQ(heading.rfind(cup, 0), 0u) << heading;
        }
        for (int f : today) EXPECT_TRUE(gd.fixtures[f].played) << "fixture " << f;
        t_game_state expected = before;
        AdvanceContinentalCupCounters(true, expected.second_cup_phase, expected.second_cup_round,
                                      expected.second_cup_leg);
        const t_game_state& after = gd.game_state;
        EXPECT_EQ(after.second_cup_phase, expected.second_cup_phase);
        EXPECT_EQ(after.second_cup_round, expected.second_cup_round);
        EXPECT_EQ(after.second_cup_leg, expected.second_cup_leg);
        EXPECT_EQ(after.continental_cup_phase, before.continental_cup_phase);
        EXPECT_EQ(after.continental_cup_round, before.continental_cup_round);
        EXPECT_EQ(after.continental_cup_leg, before.continental_cup_leg);
    });
    EXPECT_GE(days, 1);
    EXPECT_GT(with_south, 0);
    EXPECT_GT(without_south, 0);
}

}  // namespace
}  // namespace kv
