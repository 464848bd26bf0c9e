#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>

#include "core/field_readers.h"
#include "core/game_data.h"
#include "core/lookups.h"
#include "core/saved_game.h"
#include "game/headless_game.h"
#include "season/load_game.h"
#include "tests/game/refused_saves.h"

namespace kv {
namespace {

// A game of two coaches with the state championships, played into its second season until the
// state titles are decided: the roll of honour holds the first season's every placing and the
// second's state titles, the histories two seasons of rows, the transfer log a season of moves.
class SavedHistoriesTest : public test::GoodGameTest<SavedHistoriesTest> {
  public:
    static constexpr const char* kName = "historias.s14";
    static std::string Play() {
        return test::TwoCoachesGame(
            [](const GameData& g) {
                const t_game_state& now = g.game_state;
                return now.season == 2 && now.state_league_phase == 2 &&
                       now.state_league_round >= 8;
            },
            2, kName);
    }

  protected:
    // The first row of the current season: a state's champion.
    static int CurrentChampionRow(const GameData& g) {
        for (std::size_t i = 0; i < g.honours.size(); ++i)
            if (g.honours[i].season == g.game_state.season && g.honours[i].placing == 1)
                return static_cast<int>(i);
        return -1;
    }
    // The first season's champion of the home country's first division.
    static int PastLeagueChampionRow(const GameData& g) {
        const int league = FindCompetitionId(g, ckNationalLeague, kHomeCountry, 1, -1, -1);
        for (std::size_t i = 0; i < g.honours.size(); ++i)
            if (g.honours[i].season == 1 && g.honours[i].competition == league &&
                g.honours[i].placing == 1)
                return static_cast<int>(i);
        return -1;
    }
    // Another club of the same state as the team's, not placed in its state's final.
    static int OtherClubOfState(const GameData& g, int team) {
        for (int t = 0; t < ClubLimit(g); ++t)
            if (t != team && g.teams[t].state == g.teams[team].state && g.teams[t].country == kHomeCountry &&
                !std::any_of(g.honours.begin(), g.honours.end(), [&](const t_honour& h) {
                    return h.season == g.game_state.season && h.team == t;
                }))
                return t;
        return -1;
    }
};

TEST_F(SavedHistoriesTest, TheGoodGameLoadsWithItsHistories) {
    const GameData& g = Game();
    ASSERT_GE(CurrentChampionRow(g), 0);
    ASSERT_GE(PastLeagueChampionRow(g), 0);
    EXPECT_FALSE(g.transfer_log.empty());
    EXPECT_FALSE(g.placing_records.empty());
    EXPECT_FALSE(g.top_scorers.empty());
    EXPECT_FALSE(g.club_competition_history.empty());
}

// The current season's roll of honour is exactly what the competitions decided so far gave: a
// state title moved to another season, another placing, another competition or another club, a
// placing of a competition still being played, or a title given twice would crown a competition
// 0 or 2 times at the season's end.
TEST_F(SavedHistoriesTest, CurrentSeasonHonoursHoldToTheCompetitionsDecided) {
    const GameData& g = Game();
    const int row = CurrentChampionRow(g);
    ASSERT_GE(row, 0);
    const t_honour champion = g.honours[row];
    const int other_club = OtherClubOfState(g, champion.team);
    ASSERT_GE(other_club, 0);
    const int league = FindCompetitionId(g, ckNationalLeague, kHomeCountry, 1, -1, -1);
    ASSERT_GT(league, 0);
    // Another state's title, still of the home country.
    int other_state_title = -1;
    for (std::size_t c = 1; c < g.competitions.size() && other_state_title < 0; ++c)
        if (g.competitions[c].kind == ckStateChampionship &&
            static_cast<int>(c) != champion.competition)
            other_state_title = static_cast<int>(c);
    ASSERT_GT(other_state_title, 0);
    const Case cases[] = {
        {"season", [&](GameData& d) { d.honours[row].season = 1; }},
        {"season", [&](GameData& d) { d.honours[row].season = 3; }},
        {"placing", [&](GameData& d) { d.honours[row].placing = 2; }},
        {"placing", [&](GameData& d) { d.honours[row].placing = 3; }},
        {"competition", [&](GameData& d) { d.honours[row].competition = other_state_title; }},
        {"team", [&](GameData& d) { d.honours[row].team = other_club; }},
        {"team", [&](GameData& d) { d.honours[row].team = d.national_team_list[0].team; }},
        // The league's title of a season whose league is still being played.
        {"competition",
         [&](GameData& d) {
             t_honour& h = d.honours[row];
             h.competition = league;
             h.team = d.league_configs[0].division_clubs[0][0];
         }},
        // The same title given again.
        {"placing", [&](GameData& d) { d.honours.push_back(champion); }},
        // A title taken away: the state championship decided without its champion.
        {"placing", [&](GameData& d) { d.honours.erase(d.honours.begin() + row); }},
    };
    for (const Case& c : cases) ExpectRefused(c);
}

// A past season's rows: a placing its competition gives, to a team that plays it, once a season,
// in the order of the seasons; and the coaches' title counters count the titles of the roll.
TEST_F(SavedHistoriesTest, PastHonoursAndCoachTitlesHoldToEachOther) {
    const GameData& g = Game();
    const int row = PastLeagueChampionRow(g);
    ASSERT_GE(row, 0);
    const t_honour champion = g.honours[row];
    ASSERT_GE(champion.coach, 0);
    ASSERT_GE(g.coaches[champion.coach].titles[ckNationalLeague], 1);
    const Case cases[] = {
        {"placing", [&](GameData& d) { d.honours[row].placing = 3; }},
        {"team", [&](GameData& d) { d.honours[row].team = d.national_team_list[0].team; }},
        {"placing", [&](GameData& d) { d.honours.insert(d.honours.begin() + row, champion); }},
        {"season",
         [&](GameData& d) {
             t_honour later = d.honours[static_cast<std::size_t>(row) + 1];
             later.season = 2;
             d.honours.insert(d.honours.begin(), later);
         }},
        {"titles[1]", [&](GameData& d) { d.coaches[champion.coach].titles[ckNationalLeague] -= 1; }},
        {"titles[1]", [&](GameData& d) { d.coaches[champion.coach].titles[ckNationalLeague] += 5; }},
        {"titles[3]", [&](GameData& d) { d.coaches[champion.coach].titles[ckStateChampionship] = 1; }},
    };
    for (const Case& c : cases) ExpectRefused(c);
}

// The other histories and the transfers, as play appends them: in the order of the seasons and
// of the days, none after today; a transfer between two teams, to a real buyer; a history row of a
// team that plays what it names; a player on loan on an open loan.
TEST_F(SavedHistoriesTest, HistoriesTransfersAndLoansHoldToPlay) {
    const GameData& g = Game();
    const int season = g.game_state.season;
    const int national_team = g.national_team_list[0].team;
    int listed = -1;
    for (std::size_t p = 1; p < g.players.size() && listed < 0; ++p)
        if (g.players[p].team >= 0 && g.players[p].team < ClubLimit(g) && g.players[p].loan_status == 0)
            listed = static_cast<int>(p);
    ASSERT_GT(listed, 0);
    const Case cases[] = {
        {"placing_records", [&](GameData& d) { d.placing_records.back().season = season + 1; }},
        {"placing_records", [&](GameData& d) { d.placing_records.back().season = 0; }},
        {"placing", [&](GameData& d) { d.placing_records.front().placing = 7; }},
        {"team", [&](GameData& d) { d.placing_records.front().team = national_team; }},
        {"top_scorers", [&](GameData& d) { d.top_scorers.back().season = season + 1; }},
        {"team", [&](GameData& d) { d.top_scorers.front().team = national_team; }},
        {"club_competition_history",
         [&](GameData& d) { d.club_competition_history.front().season = season + 1; }},
        {"kind", [&](GameData& d) { d.club_competition_history.front().kind = ckFriendly; }},
        {"team", [&](GameData& d) { d.club_competition_history.front().team = national_team; }},
        {"coach_seasons", [&](GameData& d) { d.coach_seasons.front().season = season + 1; }},
        {"to_team",
         [&](GameData& d) { d.transfer_log.back().to_team = d.transfer_log.back().from_team; }},
        {"to_team", [&](GameData& d) { d.transfer_log.back().to_team = -1; }},
        {"player", [&](GameData& d) { d.transfer_log.back().player = 0; }},
        {"date", [&](GameData& d) { d.transfer_log.back().date = TodayDate(d) + 1; }},
        {"date", [&](GameData& d) { d.transfer_log.front().date = TodayDate(d); }},
        {"loan_status", [&](GameData& d) { d.players[listed].loan_status = 2; }},
        // On loan at the club that lent him.
        {"owner",
         [&](GameData& d) {
             d.players[listed].loan_status = 2;
             d.loans.push_back({listed, {}, TodayDate(d) + 30, d.players[listed].team, {}});
         }},
    };
    for (const Case& c : cases) ExpectRefused(c);
}

}  // namespace
}  // namespace kv
