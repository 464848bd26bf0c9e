#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "core/field_readers.h"
#include "core/game_data.h"
#include "core/lookups.h"
#include "core/saved_game.h"
#include "game/headless_game.h"
#include "season/fault_text.h"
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
            if (t != team && g.teams[t].state == g.teams[team].state &&
                g.teams[t].country == kHomeCountry &&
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
        {"titles[1]",
         [&](GameData& d) { d.coaches[champion.coach].titles[ckNationalLeague] -= 1; }},
        {"titles[1]",
         [&](GameData& d) { d.coaches[champion.coach].titles[ckNationalLeague] += 5; }},
        {"titles[3]",
         [&](GameData& d) { d.coaches[champion.coach].titles[ckStateChampionship] = 1; }},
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
        if (g.players[p].team >= 0 && g.players[p].team < ClubLimit(g) &&
            g.players[p].loan_status == 0)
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

// Whether the player has a line of the season for the club: played for it.
bool PlayedFor(const GameData& g, int player, int season, int club) {
    return std::any_of(g.player_seasons.begin(), g.player_seasons.end(), [&](const auto& l) {
        return l.player == player && l.season == season && l.club == club;
    });
}

// A player at another club than `club`, who never played for it in the season.
int StrangerTo(const GameData& g, int club, int season) {
    for (int p = 1; p < static_cast<int>(g.players.size()); ++p) {
        const int team = g.players[p].team;
        if (team >= 0 && team < ClubLimit(g) && team != club && !PlayedFor(g, p, season, club))
            return p;
    }
    return -1;
}

// A club the player never played for in the season.
int StrangerClub(const GameData& g, int player, int season) {
    for (int t = 0; t < ClubLimit(g); ++t)
        if (!PlayedFor(g, player, season, t)) return t;
    return -1;
}

// A club with no row of the roll of honour in the season.
int ClubWithoutHonours(const GameData& g, int season) {
    for (int t = 0; t < ClubLimit(g); ++t)
        if (std::none_of(g.honours.begin(), g.honours.end(),
                         [&](const t_honour& h) { return h.season == season && h.team == t; }))
            return t;
    return -1;
}

// The first row of a table whose season is `season` and that passes `also`.
template <class Row, class Also>
int FirstRowOf(const std::vector<Row>& rows, int season, Also also) {
    for (std::size_t i = 0; i < rows.size(); ++i)
        if (rows[i].season == season && also(rows[i])) return static_cast<int>(i);
    return -1;
}

// A past season's placing records, top scorers and teams of the season, and the tallies kept of
// the roll of honour and the coaches' lines: each held to what it names.
TEST_F(SavedHistoriesTest, PastRecordsHoldToTheRowsAndPlayersTheyName) {
    const GameData& g = Game();
    const int placing = FirstRowOf(g.placing_records, 1, [](const auto&) { return true; });
    const int scorer = FirstRowOf(g.top_scorers, 1, [](const auto& t) { return t.goals > 0; });
    ASSERT_GE(placing, 0);
    ASSERT_GE(scorer, 0);
    ASSERT_FALSE(g.season_best_elevens.empty());
    const t_season_best_eleven& eleven = g.season_best_elevens[0];
    ASSERT_GT(eleven.best_player, 0);
    ASSERT_GT(eleven.players[0], 0);
    const int outsider = ClubWithoutHonours(g, 1);
    // A player with no ratings for the team of the season's best player: one of a club abroad.
    int unrated = -1;
    for (int p = 1; p < static_cast<int>(g.players.size()) && unrated < 0; ++p)
        if (g.players[p].team >= 0 && g.players[p].team < ClubLimit(g) &&
            std::none_of(g.rating_totals.begin(), g.rating_totals.end(),
                         [&](const t_rating_total& t) { return t.player == p; }))
            unrated = p;
    ASSERT_GE(outsider, 0);
    ASSERT_GT(unrated, 0);
    // A coach with ranking points, and a state champion of this season, below the top level.
    int ranked = -1;
    for (std::size_t k = 0; k < g.coaches.size() && ranked < 0; ++k)
        if (g.coaches[k].ranking_points > 0) ranked = static_cast<int>(k);
    const int champion = g.honours[CurrentChampionRow(g)].team;
    ASSERT_GE(ranked, 0);
    ASSERT_LT(g.teams[champion].reputation, 5);
    const Case cases[] = {
        {Says("placing_records[", placing, "].team"),
         [&](GameData& d) { d.placing_records[placing].team = outsider; }},
        {Says("placing_records[", placing, "].coach"),
         [&](GameData& d) { d.placing_records[placing].coach += 1; }},
        {Says("top_scorers[", scorer, "].player"),
         [&](GameData& d) { d.top_scorers[scorer].player = 0; }},
        {Says("top_scorers[", scorer, "].goals"),
         [&](GameData& d) {
             d.top_scorers[scorer].goals = d.players[d.top_scorers[scorer].player].goals + 1;
         }},
        {"season_best_elevens[0].best_player",
         [&](GameData& d) { d.season_best_elevens[0].best_player = unrated; }},
        {"season_best_elevens[0].players[0]",
         [&](GameData& d) { d.season_best_elevens[0].players[0] = unrated; }},
        {Says("coaches[", ranked, "].ranking_points"),
         [&](GameData& d) { d.coaches[ranked].ranking_points += 3; }},
        {Says("coaches[", ranked, "].world_ranking_points"),
         [&](GameData& d) {
             d.coaches[ranked].world_ranking_points = d.coaches[ranked].ranking_points + 1;
         }},
        {Says("teams[", champion, "].state_titles"),
         [&](GameData& d) { d.teams[champion].state_titles += 1; }},
        {Says("teams[", champion, "].state_titles"),
         [&](GameData& d) { d.teams[champion].state_titles = 0; }},
        {Says("teams[", champion, "].reputation_points"),
         [&](GameData& d) { d.teams[champion].reputation_points = 200'000; }},
    };
    for (const Case& c : cases) ExpectRefused(c);
}

// Forty rounds into its first season, as the saves: the state titles decided, the
// world cup in its knock-out stage, the league and the cups under way.
// Played forty rounds into its first season.
class SavedRecordsTest : public test::GoodGameTest<SavedRecordsTest> {
  public:
    static constexpr const char* kName = "registros.s14";
    static std::string Play() {
        return test::TwoCoachesGame(
            [rounds = 0](const GameData&) mutable { return rounds++ >= 40; }, 2, kName);
    }
};

// The season's records held to what they name: a placing record to the roll of honour, a top
// scorer to the season's goals, an archived match to its fixture and its row of the result
// history, a tournament's group tables to its group matches, its starters and the team of the
// round to their clubs, a team's place to its table.
TEST_F(SavedRecordsTest, TheSeasonsRecordsHoldToWhatTheyName) {
    const GameData& g = Game();
    const int season = g.game_state.season;
    const int placing = FirstRowOf(g.placing_records, season, [](const auto&) { return true; });
    const int scorer = FirstRowOf(g.top_scorers, season, [](const auto& t) { return t.goals > 1; });
    const int eleven = FirstRowOf(g.round_best_elevens, season,
                                  [](const t_round_best_eleven& b) { return b.players[0] > 0; });
    ASSERT_GE(placing, 0);
    ASSERT_GE(scorer, 0);
    ASSERT_GE(eleven, 0);
    int league_match = -1, group_match = -1;
    for (std::size_t a = 0; a < g.match_archive.size(); ++a) {
        const t_archived_match& m = g.match_archive[a];
        if (league_match < 0 && m.kind == ckNationalLeague) league_match = static_cast<int>(a);
        if (group_match < 0 && m.kind == ckWorldCup && m.round <= 3 && m.goals[0] > m.goals[1])
            group_match = static_cast<int>(a);
    }
    ASSERT_GE(league_match, 0);
    ASSERT_GE(group_match, 0);
    const t_archived_match& played = g.match_archive[league_match];
    const int home = played.team[0];
    const int winner = g.match_archive[group_match].team[0];
    const int outsider = ClubWithoutHonours(g, season);
    const int scorers_stranger = StrangerTo(g, g.top_scorers[scorer].team, season);
    const int starters_stranger = StrangerTo(g, home, season);
    const int elevens_stranger = StrangerTo(g, g.round_best_elevens[eleven].teams[0], season);
    ASSERT_GE(outsider, 0);
    ASSERT_GT(scorers_stranger, 0);
    ASSERT_GT(starters_stranger, 0);
    ASSERT_GT(elevens_stranger, 0);
    // A club of the first division of ten, and a club of no league (a background club).
    const int listed = g.league_configs[0].division_clubs[0][0];
    const int unlisted = ClubLimit(g) - 1;
    ASSERT_GE(unlisted, g.game_state.league_club_count);
    const Case cases[] = {
        {Says("placing_records[", placing, "].team"),
         [&](GameData& d) { d.placing_records[placing].team = outsider; }},
        {Says("placing_records[", placing, "].area"),
         [&](GameData& d) { d.placing_records[placing].area = 3; }},
        {Says("top_scorers[", scorer, "].player"),
         [&](GameData& d) { d.top_scorers[scorer].player = scorers_stranger; }},
        {"season_goals[0].club",
         [&](GameData& d) {
             d.season_goals[0].club = StrangerClub(d, d.season_goals[0].player, season);
         }},
        {Says("top_scorers[", scorer, "].goals"),
         [&](GameData& d) { d.top_scorers[scorer].goals = 200; }},
        {Says("top_scorers[", scorer, "].team"),
         [&](GameData& d) { d.top_scorers[scorer].team = outsider; }},
        {Says("match_archive[", league_match, "].goals[0]"),
         [&](GameData& d) { d.match_archive[league_match].goals[0] = 200; }},
        {Says("match_archive[", league_match, "].team[1]"),
         [&](GameData& d) { d.match_archive[league_match].team[1] = outsider; }},
        {Says("match_archive[", league_match, "].attendance"),
         [&](GameData& d) { d.match_archive[league_match].attendance += 1; }},
        {Says("match_archive[", league_match, "].attendance"),
         [&](GameData& d) {
             d.match_archive[league_match].attendance += 1;
             d.match_archive[league_match].sector_attendance[0] += 1;
         }},
        {"result_history[", [&](GameData& d) { d.result_history.back().home_goals += 1; }},
        {Says("teams[", winner, "].goals_for[7]"),
         [&](GameData& d) { d.match_archive[group_match].goals[0] += 1; }},
        {Says("match_archive[", league_match, "].lineup[0][0]"),
         [&](GameData& d) { d.match_archive[league_match].lineup[0][0] = starters_stranger; }},
        {Says("round_best_elevens[", eleven, "].players[0]"),
         [&](GameData& d) { d.round_best_elevens[eleven].players[0] = elevens_stranger; }},
        {Says("teams[", listed, "].table_position[1]"),
         [&](GameData& d) { d.teams[listed].table_position[ckNationalLeague] = 200; }},
        {Says("teams[", listed, "].table_position[1]"),
         [&](GameData& d) { d.teams[listed].table_position[ckNationalLeague] = 11; }},
        {Says("teams[", unlisted, "].table_position[1]"),
         [&](GameData& d) { d.teams[unlisted].table_position[ckNationalLeague] = 3; }},
        {Says("teams[", listed, "].table_position[2]"),
         [&](GameData& d) { d.teams[listed].table_position[ckNationalCup] = 1; }},
    };
    for (const Case& c : cases) ExpectRefused(c);
}

// Values the game shows as they stand, at what play cannot give them: a mark beyond 10 or below
// 0, ranking, reputation and all-time tallies below 0, a book of the season below 0, a loan that
// is not the bank's steps, a crowd beyond the seats, a sale's fee below 0 and a buyer outside the
// teams in the news.
TEST_F(SavedRecordsTest, ValuesPlayCannotGiveAreRefused) {
    const GameData& g = Game();
    ASSERT_FALSE(g.substitute_ratings.empty());
    ASSERT_FALSE(g.inbox.empty());
    ASSERT_FALSE(g.coach_seasons.empty());
    constexpr int kLow = -16'777'216;
    const Case cases[] = {
        {"player_ratings[0].rating",
         [](GameData& d) { d.player_ratings[0].rating = std::numeric_limits<float>::max(); }},
        {"player_ratings[0].rating", [](GameData& d) { d.player_ratings[0].rating = 10.5f; }},
        {"substitute_ratings[0].rating", [](GameData& d) { d.substitute_ratings[0].rating = -1; }},
        {"teams[0].ranking_points[0]", [](GameData& d) { d.teams[0].ranking_points[0] = kLow; }},
        {"teams[0].reputation_points", [](GameData& d) { d.teams[0].reputation_points = kLow; }},
        {"teams[0].alltime_record[0].points",
         [](GameData& d) { d.teams[0].alltime_record[0].points = kLow; }},
        {"teams[0].goals_for[3]", [](GameData& d) { d.teams[0].goals_for[3] = kLow; }},
        {"coaches[0].world_ranking_points",
         [](GameData& d) { d.coaches[0].world_ranking_points = -1; }},
        {"coach_seasons[0].points", [](GameData& d) { d.coach_seasons[0].points = kLow; }},
        {"finances[0].gate_receipts", [](GameData& d) { d.finances[0].gate_receipts = -1; }},
        {"finances[0].player_sales", [](GameData& d) { d.finances[0].player_sales = -1; }},
        {"finances[0].loan", [](GameData& d) { d.finances[0].loan = 250'000; }},
        {"finances[0].loan", [](GameData& d) { d.finances[0].loan = 5'500'000; }},
        {"finances[0].loan_interest", [](GameData& d) { d.finances[0].loan_interest = -1; }},
        {"finances[0].other_expenses", [](GameData& d) { d.finances[0].other_expenses = 1; }},
        {"fixtures[0].attendance", [](GameData& d) { d.fixtures[0].attendance = 500'001; }},
        {"match_archive[0].sector_attendance[0]",
         [](GameData& d) { d.match_archive[0].sector_attendance[0] = 125'001; }},
        {"inbox[0].amount",
         [](GameData& d) {
             d.inbox[0].body = 69;  // the sale, whose text writes its fee out
             d.inbox[0].amount = -5;
         }},
        {"inbox[0].second_party",
         [](GameData& d) {
             d.inbox[0].subject = sjPlayerSold;
             d.inbox[0].second_party = 100'000;
         }},
        // A message of a subject that keeps no second party, naming a team.
        {"inbox[0].second_party",
         [](GameData& d) {
             d.inbox[0].subject = sjInjured;
             d.inbox[0].second_party = 1;
         }},
    };
    for (const Case& c : cases) ExpectRefused(c);
    // A national team's state is its entry in the national-team list, none past the last (a
    // club's may be kNoState, past every entry).
    const int national = ClubCount(g);
    ASSERT_LT(national, static_cast<int>(g.teams.size()));
    const auto last = static_cast<std::int32_t>(g.national_team_list.size()) - 1;
    ExpectRefused({"teams[" + std::to_string(national) + "].state",
                   [national, last](GameData& d) { d.teams[national].state = last + 1; }});
}

}  // namespace
}  // namespace kv
