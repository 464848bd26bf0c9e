/*
 * Checks what closing a round does to the game and how national teams call up and release players.
 * `LeagueDayGame` builds a small world on a league match day, and each round test runs
 * `CloseRound` with `test::NoWindows`. It then reads the returned next screen and the changed
 * game: reset match marks, the season turnover, auctions, revaluation, a coach's sacking, ranking
 * points and stadium works. The call-up tests compare `CallUpNationalSquad` and `ReleaseCallUps`
 * with hand-built squads and loans. The last test checks that one pass for all computer teams
 * gives the same result as one call per team.
 */
#include "game/round_close.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "core/dates.h"
#include "core/field_readers.h"
#include "core/money.h"
#include "core/random.h"
#include "game/national_callups.h"
#include "game/season_rollover.h"
#include "match/match_day_helpers.h"
#include "season/loans.h"
#include "season/squad_bounds.h"
#include "season/news.h"
#include "season/player_economy.h"
#include "season/transfers.h"
#include "tests/game/game_world.h"

namespace kv {
namespace {

// A league day on day 5 of a calendar whose other days are given.
GameData& LeagueDayGame(std::vector<std::pair<int, int>> days) {
    // Every calendar day starts free, so only day 5 and the days passed in are match or rest days.
    // That decides where `CloseRound` moves to next.
    GameData& data = test::FreshGame(kDivisionsOf20);
    for (int d = 1; d <= kCalendarDays; ++d) {
        data.calendar[d - 1].day = d;
        // Consecutive dates, so day d's date is 41640 + d: day 6 is 41646. Tests use these entries
        // as due dates for loans and stadium works.
        data.calendar[d - 1].date = 41640 + d;
        data.calendar[d - 1].day_type = dtFree;
    }
    data.calendar[4].day_type = ckNationalLeague;
    // Applied after day 5 is set, so a pair for day 5 replaces the league day; the state
    // championship test relies on this.
    for (const auto& [day, type] : days) data.calendar[day - 1].day_type = type;
    data.game_state.calendar_day = 5;
    data.game_state.match_kind = ckNationalLeague;
    data.game_state.league_round = 3;
    data.game_state.league_turn = 1;
    // The three players carry a match day's marks: energy 40, on the pitch, two goals. Tests read
    // them as players 1 to 3 and expect the close to reset the marks.
    const int club = test::AddClub(data, 3);
    for (int i = 0; i < 3; ++i) {
        t_player& p = data.players.emplace_back();
        p.team = club;
        p.energy = 40;
        p.on_pitch = 1;
        p.match_goals = 2;
    }
    // Two entries, so the close has a table to empty; the first test points team 0 at entry 1.
    data.match_strengths.resize(2);
    return data;
}

// No later day is a match day, so day 5 is the season's last and the close leads to the review.
TEST(RoundClose, TheLastPlayingDayLeadsToTheSeasonReview) {
    GameData& data = LeagueDayGame({});
    data.teams[0].match_strength_index = 1;
    test::NoWindows windows;
    EXPECT_EQ(CloseRound(data, windows).next, NextScreen::kSeasonReview);
    EXPECT_EQ(data.game_state.match_kind, -1);
    EXPECT_TRUE(data.match_strengths.empty());
    EXPECT_EQ(data.teams[0].match_strength_index, -1) << "an index into the emptied table";
    // Set again so the check after `EndSeason` shows that the turnover resets it too.
    data.teams[0].match_strength_index = 0;
    EXPECT_EQ(data.players[1].on_pitch, 0);
    EXPECT_EQ(data.players[1].match_goals, 0);
    EXPECT_EQ(EndSeason(data), 1);
    // Season 2, not 3, and ages raised once show that the second call changes nothing.
    EXPECT_EQ(EndSeason(data), 1);  // the review asks again: the season turns over once
    EXPECT_EQ(data.game_state.season, 2);
    EXPECT_EQ(data.players[1].age, 1);
    EXPECT_EQ(data.teams[0].match_strength_index, -1);
    // What the change dates, up to the new season's first turn, is dated on the new season's
    // first day: the calendar's last entry lies a year ahead.
    EXPECT_EQ(TodayDate(data), EncodeDate(SeasonYear(2), 1, 1));
    const int news = AddNewsItem(data, 0, neWelcome, 0, 0, 0, 0);
    ASSERT_GE(news, 0);
    EXPECT_EQ(data.inbox[static_cast<std::size_t>(news)].date, EncodeDate(SeasonYear(2), 1, 1));
}

TEST(RoundClose, TheAuctionsAskedForStayWithTheGameForTheWindows) {
    // A human club short of players before a league day: zero to two auctions, by chance.
    bool seen[3] = {};
    // Fifty-nine seeds must between them produce 0, 1 and 2 auctions.
    for (std::uint64_t seed = 1; seed < 60; ++seed) {
        GameData& data = LeagueDayGame({{8, ckNationalLeague}});
        data.teams[0].human = 1;
        data.teams[0].squad_size = 20;
        data.game_state.human_count = 1;
        data.game_state.human_clubs[0] = 0;
        // The close must overwrite this stale count with the number it asked for.
        data.auction_count = 7;  // a count left from an earlier round
        SeedRandom(seed);
        test::NoWindows windows;
        const RoundCloseResult result = CloseRound(data, windows);
        ASSERT_GE(result.auctions, 0);
        ASSERT_LE(result.auctions, 2);
        EXPECT_EQ(result.next,
                  result.auctions > 0 ? NextScreen::kAuction : NextScreen::kMainWindow);
        EXPECT_EQ(data.auction_count, result.auctions);
        // Safe as an index only because the asserts above keep the count in 0 to 2.
        seen[result.auctions] = true;
    }
    EXPECT_TRUE(seen[0] && seen[1] && seen[2]);
}

TEST(RoundClose, ARestDayIsPassedOverWithFullEnergyForEveryone) {
    // Day 9 is a rest day and day 12 a World Cup day, so the close passes days 6 to 11. It refills
    // energy on the way and calls up the national squads for the tournament.
    GameData& data = LeagueDayGame({{9, dtRestDay}, {12, ckWorldCup}});
    test::NoWindows windows;
    const RoundCloseResult result = CloseRound(data, windows);
    EXPECT_EQ(data.game_state.calendar_day, 12);
    EXPECT_EQ(data.game_state.match_kind, ckWorldCup);
    EXPECT_EQ(result.next, NextScreen::kMatchDay);
    EXPECT_EQ(data.players[1].energy, 100);
    EXPECT_EQ(data.game_state.tournament_callups_done, 1);
}

TEST(RoundClose, TheMidSeasonRevaluationValuesThePlayersOnTeamsAtTheirClubsOfToday) {
    GameData& data = LeagueDayGame({{8, ckFriendly}});
    // Values are recomputed at this close, which sets `midseason_revaluation_done`.
    data.game_state.league_round = 1;
    data.game_state.league_turn = 2;
    data.game_state.midseason_revaluation_done = 0;
    const int rich_club = test::AddClub(data, 3, 22);
    for (int p = 1; p <= 3; ++p) {
        data.players[p].strength = 40 + 10 * p;
        data.players[p].age = 24;
        // A value of 1 marks each player as not yet revalued.
        data.players[p].value = 1;
    }
    t_player& retired = data.players.emplace_back();
    retired.team = -1;
    retired.strength = 70;
    retired.value = 123;
    const int retired_index = static_cast<int>(data.players.size()) - 1;
    // Listed before the move: the revaluation must find him on his new club's list.
    ASSERT_EQ(data.PlayersOf(0).size(), 3u);
    // The move comes after the club's list was read, so the revaluation must use the updated
    // lists.
    data.SetPlayerTeam(2, rich_club);
    test::NoWindows windows;
    CloseRound(data, windows);
    EXPECT_EQ(data.game_state.midseason_revaluation_done, 1);
    for (int p = 1; p <= 3; ++p) {
        EXPECT_EQ(data.players[p].value, MoneyFromUnits(CalcPlayerValue(data, p))) << p;
        EXPECT_NE(data.players[p].value, 1) << p;
    }
    // Player 2 has strength 60 against player 3's 70 and still ends up worth more, because he is
    // now at the richer club.
    EXPECT_GT(data.players[2].value, data.players[3].value) << "valued at the richer club";
    // A player with no team is skipped and keeps his value.
    EXPECT_EQ(data.players[retired_index].value, 123);
}

TEST(RoundClose, ABoardThatGaveUpSacksItsCoachAfterALeagueDayFollowedByACupDay) {
    GameData& data = LeagueDayGame({{8, ckNationalCup}});
    t_team& club = data.teams[0];
    club.division = 1;
    // Confidence 5 and twelfth place in division 1: the board sacks the coach after the league
    // day, before day 8's cup match.
    club.board_confidence = 5;
    club.table_position[ckNationalLeague] = 12;
    const int sacked = club.coach;
    // The index the free coach gets once appended, the only coach without a club.
    const int free_coach = static_cast<int>(data.coaches.size());
    t_coach& c = data.coaches.emplace_back();
    c.name.set("Sem Clube");
    c.country = club.country;
    c.division = 1;
    c.club = -1;
    test::NoWindows windows;
    CloseRound(data, windows);
    EXPECT_EQ(data.game_state.match_kind, ckNationalCup);
    EXPECT_EQ(data.teams[0].coach, free_coach);
    EXPECT_EQ(data.coaches[sacked].club, -1);
}

TEST(RoundClose, StateChampionsCoachesEarnRankingButNoWorldRankingPoints) {
    // The pair for day 5 makes the current day the state championship final, then day 8 a league
    // day.
    GameData& data = LeagueDayGame({{5, ckStateChampionship}, {8, ckNationalLeague}});
    data.game_state.match_kind = ckStateChampionship;
    data.game_state.state_league_round = 8;
    t_state_league& state = data.state_leagues[25];
    state.active = 1;
    state.finalist_a = 0;
    state.finalist_b = test::AddClub(data, kHomeCountry);
    // Team 0 wins the final on aggregate, 2-0 then 1-1, so 3-1.
    state.final_goals_a1 = 2;
    state.final_goals_b1 = 0;
    state.final_goals_a2 = 1;
    state.final_goals_b2 = 1;
    const int coach = data.teams[0].coach;
    test::NoWindows windows;
    CloseRound(data, windows);
    EXPECT_EQ(data.game_state.match_kind, ckNationalLeague);
    EXPECT_EQ(data.coaches[coach].ranking_points, 15);
    EXPECT_EQ(data.coaches[coach].world_ranking_points, 0);
}

TEST(RoundClose, StadiumWorksDueByTheNextDayAreDeliveredWithNoHumanTurn) {
    GameData& data = LeagueDayGame({{8, ckNationalLeague}});
    data.teams[0].sector_capacity[1] = 1000;
    // Both works add to sector 1. The first is due on day 8's date, the next match day. The second
    // is due a day later.
    data.stadium_works.push_back({0, {}, data.calendar[7].date, {0, 500, 0, 0}, 1, {}});
    data.stadium_works.push_back({0, {}, data.calendar[8].date, {0, 700, 0, 0}, 1, {}});
    test::NoWindows windows;
    CloseRound(data, windows);
    // 1000 + 500: only the work due by the next match day is delivered.
    EXPECT_EQ(data.teams[0].sector_capacity[1], 1500);
    EXPECT_EQ(data.stadium_works[0].in_progress, 0);
    EXPECT_EQ(data.stadium_works[1].in_progress, 1);  // due a day later
}

TEST(NationalCallUps, TheBestPlayersWithAClubGoAndComeBack) {
    GameData& data = test::FreshGame(kDivisionsOf20);
    const int club = test::AddClub(data, 29);
    const int national = static_cast<int>(data.teams.size());
    data.teams.emplace_back().country = 29;
    // Four goalkeepers (the quota is three), a retired star and the file squad's own player.
    for (const int strength : {70, 90, 80, 60}) {
        t_player& p = data.players.emplace_back();
        p.team = club;
        p.nationality = 29;
        p.position = posGoalkeeper;
        p.strength = strength;
    }
    t_player& retired = data.players.emplace_back();
    retired.team = -1;
    retired.nationality = 29;
    retired.position = posForward;
    retired.strength = 99;
    // Player 6 is already on the national team. The call-up sets him aside and the release puts
    // him back.
    data.players.emplace_back().team = national;
    CallUpNationalSquad(data, 29, national);
    EXPECT_EQ(data.players[1].team, national);
    EXPECT_EQ(data.players[2].team, national);
    EXPECT_EQ(data.players[3].team, national);
    EXPECT_EQ(data.players[4].team, club);  // the weakest goalkeeper stays
    EXPECT_EQ(data.players[5].team, -1);    // never a retired player
    EXPECT_EQ(data.players[6].team, -1);    // the file squad is set aside
    // The release runs with this flag set and clears it afterwards.
    data.tournament_just_ended = 1;
    ReleaseCallUps(data);
    for (int p = 1; p <= 4; ++p) EXPECT_EQ(data.players[p].team, club);
    EXPECT_EQ(data.players[6].team, national);
    EXPECT_TRUE(data.callups.empty());
    EXPECT_EQ(data.tournament_just_ended, 0);
}

TEST(NationalCallUps, ALoanThatEndsDuringTheTournamentEndsWhenThePlayerComesBack) {
    GameData& data = LeagueDayGame({{8, ckNationalLeague}});
    const int owner = test::AddClub(data, 29);
    const int borrower = test::AddClub(data, 29);
    const int national = static_cast<int>(data.teams.size());
    data.teams.emplace_back().country = 29;
    // The borrower keeps a league club's 11 without him (of another country: none called up).
    for (int k = 0; k < kMinLeagueSquad; ++k) {
        const int own = static_cast<int>(data.players.size());
        data.players.emplace_back().team = -1;
        data.SetPlayerTeam(own, borrower);
    }
    const int player = static_cast<int>(data.players.size());
    t_player& p = data.players.emplace_back();
    p.team = owner;
    p.nationality = 29;
    p.position = posForward;
    p.strength = 90;
    MovePlayerOnLoan(data, player, borrower, data.calendar[5].date);
    // The loan ends on day 6's date, while the player is with the national team.
    AddLoan(data, player, owner, data.calendar[5].date);  // ends on day 6, before the next day
    CallUpNationalSquad(data, 29, national);
    ASSERT_EQ(data.players[player].team, national);
    data.tournament_just_ended = 1;  // the tournament's last match was today
    test::NoWindows windows;
    // The close moves to day 8 and, because the tournament has just ended, returns the player. His
    // loan has ended, so he goes back to the owner, not the borrower.
    CloseRound(data, windows);
    EXPECT_EQ(data.game_state.calendar_day, 8);
    EXPECT_EQ(data.players[player].team, owner);
    EXPECT_EQ(data.players[player].loan_status, 0);
    EXPECT_EQ(FindOpenLoan(data, player), -1);
}

// The computer national teams read their countries' club players from one pass over the clubs'
// lists: each team must call up exactly the squad its own call-up gives it, in a
// world where countries' players are spread over clubs out of index order, ties of strength
// and goals abound, players are injured or retired, and a team already has players listed.
TEST(NationalCallUps, TheComputerTeamsCallUpWhatOneCallUpPerTeamGivesEach) {
    GameData& data = test::FreshGame(kDivisionsOf20);
    data.game_state.match_kind = ckWorldCup;
    data.calendar[0].date = 41700;
    data.game_state.calendar_day = 1;
    std::vector<int> clubs;
    for (int c = 0; c < 5; ++c) clubs.push_back(test::AddClub(data, 10 + c % 2));
    std::vector<int> national;
    for (const int country : {10, 11, 12, 13}) {
        national.push_back(static_cast<int>(data.teams.size()));
        data.teams.emplace_back().country = country;
    }
    // The human team in group 1 must get nobody from either way of calling up.
    data.teams[national[3]].human = 1;  // a human team calls up its own squad
    for (auto& group : data.game_state.tournament_groups) std::fill(std::begin(group), std::end(group), -1);
    // Group i % 2, slot i / 2: teams 0 and 2 go in group 0, teams 1 and 3 in group 1.
    for (int i = 0; i < 4; ++i) data.game_state.tournament_groups[i % 2][i / 2] = national[i];
    data.PlayerTeamsChanged();
    for (int i = 0; i < 140; ++i) {
        t_player& p = data.players.emplace_back();
        // Clubs 0, 2, 4, 1, 3 in turn, so players of one club are not adjacent by index.
        p.team = clubs[static_cast<std::size_t>((i * 7) % 5)];
        p.nationality = 10 + (i * 3) % 4;
        p.position = i % 5;
        // Only four strengths, 50 to 53, so many players tie.
        p.strength = 50 + (i * 11) % 4;  // many ties
        p.goals = i % 3;
        if (i % 13 == 0) p.injured_until = 41710;
        if (i % 17 == 0) p.team = -1;  // retired
        // Player 0 meets all three conditions; the last assignment wins, so he starts on national
        // team 1.
        if (i % 19 == 0) p.team = national[1];  // left from an earlier call-up
    }
    // A snapshot to replay the same world through one call per team.
    const GameData before = data;

    CallUpComputerNationalTeams(data);
    const GameData together = data;

    // Restores the snapshot and calls each computer team in group order, skipping empty slots,
    // human teams and countries without a squad.
    Game() = before;
    for (const auto& group : Game().game_state.tournament_groups)
        for (const int team : group) {
            if (team < 0 || Game().teams[team].human || !HasNationalSquad(Game().teams[team].country)) continue;
            CallUpNationalSquad(Game(), Game().teams[team].country, team);
        }
    int called = 0;
    for (std::size_t p = 0; p < Game().players.size(); ++p) {
        EXPECT_EQ(together.players[p].team, Game().players[p].team) << p;
        // National teams were appended after every club, so any team index from `national[0]` up
        // is a national team.
        called += Game().players[p].team >= national[0] ? 1 : 0;
    }
    EXPECT_GT(called, 40);
    ASSERT_EQ(together.callups.size(), Game().callups.size());
    for (std::size_t k = 0; k < Game().callups.size(); ++k) {
        EXPECT_EQ(together.callups[k].player, Game().callups[k].player) << k;
        EXPECT_EQ(together.callups[k].return_team, Game().callups[k].return_team) << k;
    }
    EXPECT_EQ(together.game_state.tournament_callups_done, 1);
}

}  // namespace
}  // namespace kv
