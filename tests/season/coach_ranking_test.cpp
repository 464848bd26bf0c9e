/*
 * Tests the coach ranking of one country or of the world, the coach title summary text, and the
 * trophy rows grouped by competition. CoachWorld resets the object Game() returns and sets up
 * three clubs, five coaches on 10 points each (one without a name), and a small competition
 * registry.
 */
#include "season/coach_ranking.h"

#include <gtest/gtest.h>

#include "core/field_readers.h"
#include "core/game_data.h"

namespace kv {
namespace {

GameData& CoachWorld() {
    GameData& data = Game();
    data.Reset();
    data.teams.resize(3);
    data.teams[0].country = 29;
    data.teams[1].country = 29;
    data.teams[2].country = 97;
    data.coaches.resize(5);
    const int clubs[] = {1, 0, -1, 2, -1};
    for (int c = 0; c < 5; ++c) {
        data.coaches[c].name.set("T" + std::to_string(c));
        data.coaches[c].club = clubs[c];
        data.coaches[c].country = 29;
        data.coaches[c].ranking_points = 10;
    }
    data.coaches[4].name.set("");  // an empty slot is never ranked
    data.competitions = {{0, -1, -1}, {1, 29, 1}, {5, -1, -1}, {7, -1, -1},
                         {1, 97, 1},  {4, -1, 1}, {3, 25, 1}};
    return data;
}

std::vector<int> Coaches(const std::vector<t_coach_rank>& ranking) {
    std::vector<int> out;
    for (const auto& r : ranking) out.push_back(r.coach);
    return out;
}

// With points equal, a title puts coach 0 first, coach 2 with no club comes before coach 1 of club
// 0, and coach 3 of club 2 (country 97) is not in the country-29 list.
TEST(CoachRanking, PointsThenTitlesThenClubIndexNoClubFirst) {
    GameData& data = CoachWorld();
    AddCoachTitle(data.coaches[0], 5);  // a club world cup breaks the tie on points
    EXPECT_EQ(Coaches(CoachRanking(data, 29)), (std::vector<int>{0, 2, 1}));
    // Worldwide (-1), the ranking reads world_ranking_points and reports them in points, so 50
    // puts coach 3 at the top.
    data.coaches[3].world_ranking_points = 50;
    EXPECT_EQ(Coaches(CoachRanking(data, -1)).front(), 3) << "world points worldwide";
    EXPECT_EQ(CoachRanking(data, -1).front().points, 50);
    // State titles count only for a Brazilian coach.
    AddCoachTitle(data.coaches[3], 3);
    EXPECT_EQ(CoachRanking(data, 97).front().state, 0);
}

TEST(CoachTitlesText, LinesInTheirOrderWithTheLeagueTitlesByCountry) {
    GameData& data = CoachWorld();
    data.game_state.continental_cup_on = 1;
    data.honours = {{1, 1, 0, 1, 2}, {2, 1, 1, 1, 2}, {2, 4, 2, 1, 2}, {3, 2, 0, 1, 2},
                    {3, 3, 0, 1, 2}, {3, 5, 0, 1, 2}, {3, 1, 0, 2, 2}};
    // Lines come in a fixed order, each ending in CRLF, and the first-division line adds up the
    // league titles of each country and names them by country.
    EXPECT_EQ(CoachTitlesText(data, 2),
              "Copa do Mundo: 1\r\nMundial: 1\r\nLibertadores: 1\r\n"
              "Nacional 1ª divisão: 3 (Brasileiro: 2, Inglês: 1)\r\n");
    // With the continental cup off, the Libertadores line is dropped, and a coach with no honours
    // gets an empty text.
    data.game_state.continental_cup_on = 0;
    EXPECT_EQ(CoachTitlesText(data, 2).find("Libertadores"), std::string::npos);
    EXPECT_EQ(CoachTitlesText(data, 0), "");
}

// Rows of a competition stay together in registry order, not in the order the honours were added:
// four honours give five rows, and the first row is for competition 1 with season 0.
TEST(CoachTrophyRows, GroupedByCompetitionInRegistryOrder) {
    GameData& data = CoachWorld();
    data.honours = {{2, 5, 0, 1, 1}, {1, 1, 0, 1, 1}, {3, 1, 1, 1, 1}, {3, 1, 1, 2, 1}};
    const auto rows = CoachTrophyRows(data, 1);
    ASSERT_EQ(rows.size(), 5u);
    EXPECT_EQ(rows[0].competition, 1);
    EXPECT_EQ(rows[0].season, 0);
    EXPECT_EQ(rows[1].season, 1);
    EXPECT_EQ(rows[2].season, 3);
    EXPECT_EQ(rows[3].competition, 5);
    EXPECT_EQ(rows[4].team, 0);
}

}  // namespace
}  // namespace kv
