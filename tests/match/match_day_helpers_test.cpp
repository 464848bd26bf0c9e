/*
 * Tests the helpers used around a match day: the formation text of a record, per-player rating
 * totals, and their ranking against a minimum number of rated matches. It also covers the referee
 * draw, the national squad check and the score lookup of a fixture. Most tests start a fresh match
 * day, build teams and players through the match_world helpers and compare against fixed
 * expectations. Two tests compare a reading from a gathered list of indices with a reading of the
 * whole table; the two must agree even when the list holds entries of other competitions or
 * indices past the table.
 */
#include "match/match_day_helpers.h"

#include <gtest/gtest.h>

#include <set>
#include <vector>

#include "core/random.h"
#include "match_world.h"

namespace kv {
namespace {

using testing::AddPlayer;
using testing::AddTeam;

TEST(MatchDayHelpers, FormationTextCountsCodesOfSlotsOneToTen) {
    testing::StartMatchDay();
    t_match_strength& s = AppendRecord(Game().match_strengths);
    // Slots 1 to 10 hold four codes counted first (2, 6, 8, 9), four counted second (11, 13, 14,
    // 16) and two counted third (22, 24); slot 11's code 1 is not counted.
    const int codes[] = {2, 6, 8, 9, 11, 13, 14, 16, 22, 24, 1};
    for (int slot = 0; slot < 11; ++slot) s.slot_positions[slot] = codes[slot];
    EXPECT_EQ(FormationText(0), "4-4-2");
    s.slot_positions[8] = 1;  // a goalkeeper substitution left its code on an empty slot
    s.slot_positions[9] = 0;
    // Code 1 in slot 9 counts in the first number, and code 0 in slot 10 counts in none.
    EXPECT_EQ(FormationText(0), "5-4-0");
    // An index past the single record gives 0-0-0.
    EXPECT_EQ(FormationText(9), "0-0-0");
}

TEST(MatchDayHelpers, RatingsAreKeptByFittingPositionAndRanked) {
    testing::StartMatchDay();
    const int team = AddTeam();
    const int right_back = AddPlayer(team, {1, 60, 0});
    const int left_back = AddPlayer(team, {1, 60, 1});
    const int holder = AddPlayer(team, {3, 60, 0, 0});
    const int creator = AddPlayer(team, {3, 60, 0, 1});
    const int wing = AddPlayer(team, {3, 60, 0, 1});
    // A left back at code 9, the right-back code, gets no total: the rating is dropped.
    AddPlayerRating(left_back, 7, 9, 6.0f);
    EXPECT_TRUE(Game().rating_totals.empty());
    struct Case {
        int player;
        int code;
        int group;
    };
    // Each fitting rating starts a total whose group follows the code and the fourth trait. The
    // holder and the creator, both at code 14, land in groups 7 and 3.
    for (const Case c : {Case{right_back, 9, 1}, Case{holder, 14, 7}, Case{creator, 14, 3},
                         Case{wing, 10, 3}}) {
        AddPlayerRating(c.player, 7, c.code, 6.0f);
        EXPECT_EQ(Game().rating_totals.back().group, c.group) << c.player;
    }
    // A second rating of the holder adds to his existing total, totals[1]: a sum of 6 + 8 = 14
    // over 2 matches.
    AddPlayerRating(holder, 7, 14, 8.0f);
    ASSERT_EQ(Game().rating_totals.size(), 4u);
    EXPECT_FLOAT_EQ(Game().rating_totals[1].rating_sum, 14.0f);
    EXPECT_FLOAT_EQ(Game().rating_totals[1].rating_count, 2.0f);

    struct Minimum {
        int format, turn, round, minimum;
    };
    // Each row is league format, turn, round and the minimum. The minimum grows with round and
    // turn, and format 4 reaches a minimum from round 5 instead of round 10.
    for (const Minimum c : {Minimum{2, 1, 9, 0}, Minimum{2, 1, 10, 5}, Minimum{2, 2, 9, 10},
                            Minimum{2, 2, 10, 16}, Minimum{4, 1, 4, 0}, Minimum{4, 1, 5, 3},
                            Minimum{4, 2, 4, 5}, Minimum{4, 2, 5, 9}})
        EXPECT_EQ(MinimumRatedMatches(c.format, c.turn, c.round), c.minimum);

    Game().game_state.league_format = 2;
    Game().game_state.league_turn = 1;
    // Format 2, turn 1, round 9 needs 0 matches, so all four totals rank; the holder's average of
    // (6 + 8) / 2 = 7 beats the others' 6.
    RankPlayerRatings(7, 9);
    ASSERT_EQ(ranked_ratings().size(), 4u);
    EXPECT_EQ(ranked_ratings()[0].player, holder);  // average 7
    // Round 10 needs 5 matches and no player has more than 2.
    RankPlayerRatings(7, 10);
    EXPECT_TRUE(ranked_ratings().empty());
}

TEST(MatchDayHelpers, RefereesAreTheBestOfEachOrigin) {
    testing::StartMatchDay();
    for (int i = 0; i < 42; ++i) {
        // Referees 0 to 24 share origin 29 and the rest origin 1; technique falls from 5 to 2 over
        // bands of index.
        Game().referees[i].origin = i < 25 ? 29 : 1;
        Game().referees[i].technique = i < 10 ? 5 : (i < 25 ? 4 : (i < 32 ? 3 : 2));
    }
    std::set<int> home_seen;
    for (int seed = 0; seed < 50; ++seed) {
        SeedRandom(seed);
        DrawRoundReferees();
        const auto& r = Game().game_state.round_referees;
        // The twelve drawn must all differ. Referee numbers are the index plus 1, so 1 to 10 is
        // the technique-5 band of origin 29 and 26 to 32 the technique-3 band of origin 1.
        std::set<int> drawn(r, r + 12);
        ASSERT_EQ(drawn.size(), 12u);
        for (int i = 0; i < 6; ++i) {
            ASSERT_GE(r[i], 1);
            ASSERT_LE(r[i], 10);  // technique 5 of the home country only
            home_seen.insert(r[i]);
            ASSERT_GE(r[6 + i], 26);
            ASSERT_LE(r[6 + i], 32);
        }
    }
    EXPECT_EQ(home_seen.size(), 10u);  // ties of technique are broken at random
}

TEST(MatchDayHelpers, NationalSquadNeedsTwoKeepersAndEighteenOthers) {
    struct Case {
        int keepers;
        int others;
        int injured_others;
        bool squad;
    };
    // The cases are exactly two keepers and eighteen others; one keeper only; one other short; and
    // nineteen others with two injured past the date 50, leaving seventeen.
    for (const Case c : {Case{2, 18, 0, true}, Case{1, 30, 0, false}, Case{2, 17, 0, false},
                         Case{2, 19, 2, false}}) {
        testing::StartMatchDay();
        Game().calendar[0].date = 50;
        // The second team is left out of the league clubs, so its thirty players must never make
        // up a squad.
        Game().game_state.league_club_count = 1;
        const int club = AddTeam();
        const int national_team = AddTeam();
        for (int i = 0; i < c.keepers; ++i) AddPlayer(club, {0, 50});
        for (int i = 0; i < c.others; ++i) {
            const int p = AddPlayer(club, {3, 50});
            if (i < c.injured_others) Game().players[p].injured_until = 51;
        }
        for (int i = 0; i < 30; ++i) AddPlayer(national_team, {3, 50});  // not at a club
        for (auto& p : Game().players) p.nationality = 12;
        EXPECT_EQ(HasNationalSquad(12), c.squad) << c.keepers << " " << c.others;
        EXPECT_FALSE(HasNationalSquad(13));
        // Read from a gathered list holding the national team's players too, an index off the
        // table and player 0: only the club players count.
        std::vector<int> listed{0, 999};
        for (int p = 1; p < static_cast<int>(Game().players.size()); ++p) listed.push_back(p);
        // Reading the gathered list must skip player 0, an index past the table and the second
        // team's players, and agree with the full read.
        EXPECT_EQ(HasNationalSquad(12, listed), c.squad) << c.keepers << " " << c.others;
        EXPECT_FALSE(HasNationalSquad(13, listed));
        if (!c.squad) continue;
        // A keeper called up after the list was gathered no longer counts from it either.
        Game().SetPlayerTeam(1, national_team);
        EXPECT_FALSE(HasNationalSquad(12));
        EXPECT_FALSE(HasNationalSquad(12, listed));
    }
}

TEST(MatchDayHelpers, RankingFromGatheredTotalsIsTheRankingOfTheWholeTable) {
    testing::StartMatchDay();
    Game().game_state.league_format = 2;
    Game().game_state.league_turn = 1;
    // Three competitions interleaved, with ties of average and matches whose order the
    // unstable sort decides, and totals under the minimum.
    auto& totals = Game().rating_totals;
    std::vector<int> of_seven;
    for (int i = 0; i < 60; ++i) {
        t_rating_total t{};
        t.player = 100 + i;
        t.team = i % 4;
        t.competition = 5 + i % 3;
        t.rating_count = 3 + i % 5;
        // Averages are 5, 6 or 7 whatever the count, so many totals tie. Counts run from 3 to 7,
        // so round 10's minimum of 5 drops some of them.
        t.rating_sum = static_cast<float>(t.rating_count * (5 + (i * 7) % 3));
        t.group = i % 8;
        if (t.competition == 7) of_seven.push_back(static_cast<int>(totals.size()));
        totals.push_back(t);
    }
    // Round 9 keeps every total of competition 7; round 10 keeps only those with at least 5
    // matches.
    for (const int round : {9, 10}) {
        RankPlayerRatings(7, round);
        const std::vector<t_ranked_rating> whole = ranked_ratings();
        ASSERT_FALSE(whole.empty());
        std::vector<int> gathered = of_seven;
        // Total 1 belongs to competition 6 and index 500 is past the table; both must be skipped.
        gathered.insert(gathered.begin() + 3, 1);  // a total of another competition
        gathered.push_back(500);                    // off the table
        RankPlayerRatings(7, round, gathered);
        ASSERT_EQ(ranked_ratings().size(), whole.size()) << round;
        for (std::size_t i = 0; i < whole.size(); ++i) {
            EXPECT_EQ(ranked_ratings()[i].player, whole[i].player) << round << " " << i;
            EXPECT_EQ(ranked_ratings()[i].team, whole[i].team) << round << " " << i;
        }
    }
}

TEST(MatchDayHelpers, FixtureScoreOfTheCurrentKindAndRound) {
    testing::StartMatchDay();
    Game().game_state.match_kind = 2;
    auto add = [](int kind, int round, int home, int away, int hg, int ag) {
        t_fixture& f = testing::AddFixture(kind, round, home, away);
        f.home_goals = hg;
        f.away_goals = ag;
    };
    // The kind-1 fixture is ignored because the current match kind is 2. Of the two kind-2
    // fixtures with the same round and teams, the one added first is returned.
    add(1, 3, 4, 5, 9, 9);
    add(2, 3, 4, 5, 2, 1);
    add(2, 3, 4, 5, 7, 7);
    const FixtureScore found = FixtureScoreOfRound(3, 4, 5);
    EXPECT_EQ(found.home_goals, 2);
    EXPECT_EQ(found.away_goals, 1);
    // Swapping home and away finds no fixture and gives -1 for both scores.
    const FixtureScore none = FixtureScoreOfRound(3, 5, 4);
    EXPECT_EQ(none.home_goals, -1);
    EXPECT_EQ(none.away_goals, -1);
}

}  // namespace
}  // namespace kv
