/*
 * Tests the club record views: title counts per competition kind and the line built from them, the
 * continental cup names of a country, the placing text of one club in one kind and season, and the
 * season-by-season record lines. RecordWorld resets the object Game() returns and rebuilds it, so
 * each test starts from the same two clubs, competition registry and season 3.
 */
#include "season/club_record.h"

#include <gtest/gtest.h>

#include "core/game_data.h"

namespace kv {
namespace {

constexpr int kBrazil = 29;

// Two Brazilian clubs and a registry: 1 league div 1, 2 div 2, 3 cup, 4 Libertadores, 5 super
// cup, 6 a national-team tournament, 7 a regional league division.
GameData& RecordWorld() {
    // Reset comes before anything is sized or filled, so honours and histories set by an earlier
    // test are not carried into this one.
    GameData& data = Game();
    data.Reset();
    data.teams.resize(2);
    for (t_team& t : data.teams) t.country = kBrazil;
    data.teams[0].name.set("Clube A");
    data.teams[0].state = 25;
    data.teams[0].division = 1;
    data.competitions = {{0, -1, -1}, {1, kBrazil, 1}, {1, kBrazil, 2}, {2, kBrazil, -1},
                         {4, -1, 1},  {10, -1, 1},     {7, -1, -1},     {1, kBrazil, 5}};
    data.game_state.season = 3;
    // The continental cup is switched on here, and the expected title line below includes a
    // Libertadores entry.
    data.game_state.continental_cup_on = 1;
    return data;
}

TEST(CountTitles, EachKindOnItsOwnCounterAndOnlyTitles) {
    GameData& data = RecordWorld();
    // The two identical season-2 kind-5 entries both count, giving Recopa: 2, while only one entry
    // reaches club 0's Nacional count although kind 1 appears three times.
    data.honours = {{1, 1, 0, 1, 0},
                    {2, 2, 0, 1, 0},
                    {2, 3, 0, 1, 0},
                    {2, 4, 0, 1, 0},
                    {2, 5, 0, 1, 0},
                    {2, 5, 0, 1, 0},
                    {3, 1, 0, 2, 0},
                    {3, 1, 1, 1, 0},
                    // A national-team kind and a regional division count nowhere.
                    {3, 6, 0, 1, 0},
                    {3, 7, 0, 1, 0}};
    const TitleCounters t = CountTitles(data, 0);
    // The counters are compared as a whole, so a title landing on the wrong slot fails even when
    // the total is right.
    EXPECT_EQ(t, (TitleCounters{1, 1, 0, 1, 0, 0, 1, 0, 0, 2}));
    // Estadual is not taken from honours: the line reads this field directly, as the expected 5
    // shows.
    data.teams[0].state_titles = 5;
    // Only kinds with a title appear, each as 'name: n; ' with a trailing separator, in a fixed
    // order.
    EXPECT_EQ(ClubTitlesLine(data, 0),
              "Nacional: 1; 2ª divisão: 1; Copa: 1; Libertadores: 1; Recopa: 2; Estadual: 5; ");
    // Club 1 also gets a line, from the kind-1 entry that club 0's count leaves out.
    EXPECT_EQ(ClubTitlesLine(data, 1), "Nacional: 1; ");
}

// Names depend only on the country passed in and need no game data; country 1 has an empty second
// name.
TEST(ContinentalCupNamesOf, FollowTheContinent) {
    EXPECT_EQ(ContinentalCupNamesOf(kBrazil).first, "Libertadores");
    EXPECT_EQ(ContinentalCupNamesOf(kBrazil).second, "Sul-Americana");
    EXPECT_EQ(ContinentalCupNamesOf(3).second, "Liga Europa");
    EXPECT_EQ(ContinentalCupNamesOf(1).first, "Liga Africana");
    EXPECT_EQ(ContinentalCupNamesOf(1).second, "");
}

// Running-season texts are worded as still going ('Na', 'Joga') and earlier seasons as finished
// ('Elim. na'); kind 0, or a season with no history row, gives an empty string.
TEST(ClubPlacingText, RunningAndEarlierSeasons) {
    GameData& data = RecordWorld();
    data.game_state.national_cup_round = 3;
    data.club_competition_history = {
        {0, 2, 1, 3, 1}, {0, 2, 2, 3, -1}, {0, 2, 4, 1, -1}, {0, 3, 4, 1, -1}, {0, 2, 5, 20, -1}};
    struct Case {
        int kind, season;
        bool in_cup;
        const char* text;
    };
    const Case cases[] = {
        {1, 3, false, "Na 1ª divisão"},
        {1, 2, false, "3º - 1ª divisão"},
        {2, 3, true, "Joga Quartas"},
        {2, 2, false, "Elim. na Quartas"},
        {4, 3, false, "Elim. 1ª fase"},
        {4, 2, false, "Elim. na 1ª fase"},
        {5, 3, false, ""},
        {5, 2, false, "Elim. semi-final"},
        {0, 2, false, ""},
        {1, 1, false, ""},
    };
    for (const Case& c : cases) {
        // The cup flag is set for every case, so each case sees its own value rather than the
        // previous case's.
        data.teams[0].in_national_cup = c.in_cup;
        EXPECT_EQ(ClubPlacingText(data, 0, c.kind, c.season), c.text)
            << "kind " << c.kind << " season " << c.season;
    }
}

// The five results fall in seasons 1 to 3 and give seven lines, newest season first: each season
// has one line with its season number, coaches and totals, followed by one line per competition
// played, where friendlies come first and carry an empty placing.
TEST(ClubRecord, NewestSeasonFirstWithItsCompetitionsAndCoaches) {
    GameData& data = RecordWorld();
    data.coaches.resize(3);
    data.coaches[0].name.set("Ana");
    data.coaches[1].name.set("Beto");
    // Rows 0 to 2 are the season-2 results, which add up to the expected three games with one win,
    // one draw and one loss.
    data.result_history = {{0, 1, 2, 0, 2, 1},
                           {1, 0, 1, 1, 2, 1},
                           {1, 0, 3, 0, 2, 0},
                           {0, 1, 1, 0, 3, 0},
                           {1, 0, 0, 0, 1, 2}};
    data.coach_seasons = {{0, 1, 0, 0, 0, 0, 0, 2},
                          {2, 1, 0, 0, 0, 0, 1, 2},
                          {1, 1, 0, 0, 0, 0, 0, 2},
                          {0, 1, 0, 0, 0, 0, 0, 2}};
    const auto lines = ClubRecord(data, 0);
    ASSERT_EQ(lines.size(), 7u);
    EXPECT_EQ(lines[0].season, 3);
    EXPECT_EQ(lines[1].competition, "Amistosos");
    EXPECT_EQ(lines[1].placing, "") << "friendlies only: a season line and an empty placing";
    EXPECT_EQ(lines[2].season, 2);
    EXPECT_EQ(lines[2].coaches, "Ana,Beto");
    EXPECT_EQ(lines[2].games, 3);
    EXPECT_EQ(lines[2].wins, 1);
    EXPECT_EQ(lines[2].draws, 1);
    EXPECT_EQ(lines[2].losses, 1);
    EXPECT_EQ(lines[2].goals_for, 3);
    EXPECT_EQ(lines[2].goals_against, 4);
    EXPECT_EQ(lines[3].competition, "Amistosos");
    EXPECT_EQ(lines[4].competition, "Camp.Brasileiro");
    EXPECT_EQ(lines[4].games, 2);
    EXPECT_EQ(lines[5].season, 1);
    EXPECT_EQ(lines[6].competition, "Copa");
}

// At season 25, with one result in every season, the record stops at season 5: 21 seasons of two
// lines each make 42 lines.
TEST(ClubRecord, ShowsTheLastTwentyOneSeasons) {
    GameData& data = RecordWorld();
    data.game_state.season = 25;
    for (int s = 1; s <= 25; ++s) data.result_history.push_back({0, 1, 1, 0, s, 1});
    const auto lines = ClubRecord(data, 0);
    ASSERT_EQ(lines.size(), 42u);
    EXPECT_EQ(lines.front().season, 25);
    EXPECT_EQ(lines.back().season, 5);
}

}  // namespace
}  // namespace kv
