#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <span>
#include <string>
#include <vector>

#include "core/game_data.h"
#include "core/saved_game.h"
#include "game/headless_game.h"
#include "season/calendar.h"
#include "season/human_coaches.h"
#include "season/load_game.h"
#include "tests/game/same_game_after_load.h"

namespace kv {
namespace {

using test::ExpectSameGameAfterLoad;

TEST(SavedSampleGame, ANewGameAndEveryRoundOfItsFirstSeasonLoadBackUnchanged) {
    HeadlessSetup setup;
    setup.teams_folder = KORVANEL_SAMPLE_TEAMS;
    setup.seed = 15;
    setup.league_format = kDivisionsOf20;
    setup.state_championships = true;
    setup.humans = 2;
    HeadlessGame game;
    ASSERT_EQ(game.StartNewGame(setup), "");

    // A game just built has played nothing: its match archive and results are empty.
    EXPECT_TRUE(Game().match_archive.empty());
    EXPECT_TRUE(Game().result_history.empty());
    ExpectSameGameAfterLoad("new game");

    while (true) {
        game.PlayRound();
        // Once the last day is over the season review opens, where no game is saved.
        if (game.season_finished()) break;
        ExpectSameGameAfterLoad("round " + std::to_string(game.rounds_played()));
        if (HasFatalFailure()) return;
    }
    game.PlayRound();  // the season change and the first day of the second season
    EXPECT_EQ(Game().game_state.season, 2);
    EXPECT_FALSE(Game().honours.empty());
    ExpectSameGameAfterLoad("second season");
}

// Other shapes of game saved at every point of two seasons: several leagues and coaches, a coach
// who leads a national team, a coach without a club, divisions of 10 without cups.
TEST(SavedSampleGame, EverySetupLoadsBackAtEveryRoundOfTwoSeasons) {
    struct Case {
        const char* name;
        HeadlessSetup setup;
        bool coach_without_club;
    };
    const Case cases[] = {
        {"five coaches in three leagues, national teams and a coach without a club",
         {.teams_folder = KORVANEL_SAMPLE_TEAMS,
          .seed = 3,
          .countries = {kHomeCountry, 3, 11},
          .league_format = kDivisionsOf20,
          .state_championships = true,
          .humans = 5,
          .coach_countries = {kHomeCountry, kHomeCountry, 3, 11, 11},
          .national_team_coach = true},
         true},
        {"the default game: one coach, divisions of 10, cups and tournaments",
         {.teams_folder = KORVANEL_SAMPLE_TEAMS,
          .seed = 21,
          .countries = {},
          .coach_countries = {}},
         false},
        {"one coach, divisions of 10, no cups",
         {.teams_folder = KORVANEL_SAMPLE_TEAMS,
          .seed = 8,
          .countries = {kHomeCountry},
          .league_format = kDivisionsOf10,
          .cups = false,
          .tournaments = false,
          .coach_countries = {}},
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        HeadlessGame game;
        ASSERT_EQ(game.StartNewGame(c.setup), "");
        if (c.coach_without_club) {
            ASSERT_GE(AddHumanCoach(Game(), "Sem Clube"), 0);
        }
        ExpectSameGameAfterLoad("new game");
        while (Game().game_state.season < 3) {
            game.PlayRound();
            if (game.season_finished()) continue;
            ExpectSameGameAfterLoad("season " + std::to_string(Game().game_state.season) +
                                    ", round " + std::to_string(game.rounds_played()));
            if (HasFatalFailure()) return;
        }
    }
}

// Two coaches in three leagues of twenty-club divisions, one leading a national team: every
// competition of the game is played, the regional division too.
HeadlessSetup EveryCompetitionSetup() {
    return {.teams_folder = KORVANEL_SAMPLE_TEAMS,
            .seed = 3,
            .countries = {kHomeCountry, 3, 11},
            .league_format = kDivisionsOf20,
            .state_championships = true,
            .humans = 2,
            .coach_countries = {kHomeCountry, 3},
            .national_team_coach = true};
}

// A game saved in the middle of the 2018 world cup, its state championships over and both
// continental cups under way (the first in its knock-out rounds), altered one field at a time:
// every counter that no longer agrees with the matches played, the day, the season's calendar,
// the tournament's groups and human teams, and the regional division is refused naming the
// field, and the running game stays.
TEST(SavedSampleGame, CountersThatDisagreeWithTheMatchesPlayedAreRefused) {
    HeadlessGame game;
    ASSERT_EQ(game.StartNewGame(EveryCompetitionSetup()), "");
    // The second continental cups play from the second season: the world cup of 2018 is the
    // first with both.
    constexpr int kSeason2018 = 5;
    const t_game_state& now = Game().game_state;
    while (
        !(now.season == kSeason2018 && now.match_kind == ckWorldCup && now.tournament_round >= 3)) {
        ASSERT_LE(now.season, kSeason2018) << "no world cup in 2018";
        game.PlayRound();
    }
    ASSERT_EQ(now.state_league_phase, 2);
    ASSERT_GE(now.continental_cup_round, 4);
    ASSERT_TRUE(now.second_cup_phase == 2 || now.second_cup_round > 1);
    ASSERT_EQ(now.home_regional_division, 1);
    Game().game_state.save_name.set("copa.s14");
    const std::string good = WriteSavedGame(Game());

    // The world cup's days: the first, the last played and the next after today's.
    std::vector<int> cup_days;
    for (int day = 1; day <= kCalendarDays; ++day)
        if (Game().calendar[day - 1].day_type == ckWorldCup) cup_days.push_back(day);
    const auto today = std::find(cup_days.begin(), cup_days.end(), now.calendar_day);
    ASSERT_TRUE(today > cup_days.begin() + 1 && today + 1 < cup_days.end());
    const int first_cup_day = cup_days.front(), last_played = today[-1], next_day = today[1];
    // A year whose calendar also has a world cup day on today's day.
    int other_season = 0;
    {
        GameData other;
        other.game_state = now;
        for (int s = 1; s <= kLastSeason && other_season == 0; ++s) {
            if (s == now.season) continue;
            other.game_state.season = s;
            BuildSeasonCalendar(other);
            if (other.calendar[now.calendar_day - 1].day_type == ckWorldCup) other_season = s;
        }
    }
    ASSERT_GT(other_season, 0);
    int foreign_team = -1;
    for (const t_national_team_entry& n : Game().national_team_list)
        if (!Game().teams[n.team].human) foreign_team = n.team;

    struct Case {
        const char* field;
        std::function<void(t_game_state&)> change;
    };
    const Case cases[] = {
        {"league_round", [](t_game_state& s) { s.league_round += 1; }},
        {"league_round", [](t_game_state& s) { s.league_round -= 1; }},
        {"league_turn", [](t_game_state& s) { s.league_turn = 2; }},
        {"continental_cup_round", [](t_game_state& s) { s.continental_cup_round += 1; }},
        {"continental_cup_round", [](t_game_state& s) { s.continental_cup_round = 2; }},
        {"continental_cup_phase", [](t_game_state& s) { s.continental_cup_phase = 1; }},
        {"continental_cup_leg", [](t_game_state& s) { s.continental_cup_leg = 2; }},
        {"second_cup_round", [](t_game_state& s) { s.second_cup_round += 1; }},
        {"second_cup_phase", [](t_game_state& s) { s.second_cup_phase = 3 - s.second_cup_phase; }},
        {"second_cup_leg", [](t_game_state& s) { s.second_cup_leg = 3 - s.second_cup_leg; }},
        {"national_cup_round", [](t_game_state& s) { s.national_cup_round += 1; }},
        {"national_cup_leg", [](t_game_state& s) { s.national_cup_leg = 3 - s.national_cup_leg; }},
        {"club_world_cup_stage", [](t_game_state& s) { s.club_world_cup_stage = 3; }},
        {"state_league_round", [](t_game_state& s) { s.state_league_round -= 1; }},
        {"state_league_phase", [](t_game_state& s) { s.state_league_phase = 1; }},
        {"tournament_round", [](t_game_state& s) { s.tournament_round += 1; }},
        {"tournament_round", [](t_game_state& s) { s.tournament_round = 1; }},
        {"tournament_over", [](t_game_state& s) { s.tournament_over = 1; }},
        {"tournament_leg", [](t_game_state& s) { s.tournament_leg = 2; }},
        {"calendar_day", [&](t_game_state& s) { s.calendar_day = first_cup_day; }},
        {"calendar_day", [&](t_game_state& s) { s.calendar_day = last_played; }},
        {"calendar_day", [&](t_game_state& s) { s.calendar_day = next_day; }},
        {"season", [&](t_game_state& s) { s.season = other_season; }},
        {"tournament_groups", [](t_game_state& s) { s.tournament_groups[0][0] = 0; }},  // a club
        {"tournament_groups",
         [](t_game_state& s) { s.tournament_groups[0][0] = s.tournament_groups[2][1]; }},
        // Each team once still, but not the groups whose matches were played.
        {"tournament_groups",
         [](t_game_state& s) { std::swap(s.tournament_groups[0][0], s.tournament_groups[1][0]); }},
        // A national team named as a human coach's while the tournament runs, and not given to one.
        {"tournament_human_teams",
         [&](t_game_state& s) {
             s.tournament_human_teams[s.tournament_human_count] = foreign_team;
             ++s.tournament_human_count;
         }},
        {"background_club_count", [](t_game_state& s) { s.background_club_count -= 1; }},
        {"home_regional_division", [](t_game_state& s) { s.home_regional_division = 0; }},
        {"national_cup_name",
         [](t_game_state& s) { s.national_cup_name.set_raw("Copa do\nBrasil"); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.field);
        ASSERT_TRUE(LoadGameFromBytes(good, "copa.s14").loaded);
        c.change(Game().game_state);
        const LoadOutcome out = LoadGameFromBytes(WriteSavedGame(Game()), "copa.s14");
        EXPECT_FALSE(out.loaded);
        EXPECT_TRUE(out.message.starts_with(kInvalidSaveMessage)) << out.message;
        EXPECT_NE(out.message.find(c.field), std::string::npos) << out.message;
    }
}

// The tables a competition's standings are sorted over and the brackets of the competitions that
// keep no fixtures, altered one at a time in a game saved at three points: the 2014 world cup's
// semi-finals next, the club world cup's final next, and the second season's state finals
// between their legs with the continental groups under way. A table that no longer holds the
// teams of its fixtures, or a bracket that no longer holds the matches archived and the winners
// they gave, would crown another champion: each is refused naming its field, and the running
// game stays.
TEST(SavedSampleGame, TablesAndBracketsThatDisagreeWithTheMatchesPlayedAreRefused) {
    HeadlessGame game;
    ASSERT_EQ(game.StartNewGame(EveryCompetitionSetup()), "");
    const t_game_state& now = Game().game_state;
    const auto play_until = [&](const std::function<bool()>& reached) {
        while (!reached()) {
            if (now.season > 2) return false;
            game.PlayRound();
        }
        return true;
    };
    struct Case {
        const char* field;
        std::function<void(GameData&)> change;
    };
    const auto expect_refused = [](std::span<const Case> cases) {
        Game().game_state.save_name.set("tabelas.s14");
        const std::string good = WriteSavedGame(Game());
        ASSERT_TRUE(LoadGameFromBytes(good, "tabelas.s14").loaded);
        for (const Case& c : cases) {
            SCOPED_TRACE(c.field);
            c.change(Game());
            const LoadOutcome out = LoadGameFromBytes(WriteSavedGame(Game()), "tabelas.s14");
            EXPECT_FALSE(out.loaded);
            EXPECT_TRUE(out.message.starts_with(kInvalidSaveMessage)) << out.message;
            EXPECT_NE(out.message.find(c.field), std::string::npos) << out.message;
            EXPECT_TRUE(WriteSavedGame(Game()) != good) << "the running game is the altered one";
            ASSERT_TRUE(LoadGameFromBytes(good, "tabelas.s14").loaded);
        }
    };
    const auto loser = [](const t_bracket_tie& t) {
        return t.winner == t.team_a ? t.team_b : t.team_a;
    };

    // The world cup's last 16 and quarter-finals played (ties 1 to 12), the semi-finals (13, 14)
    // filled with the quarter-finals' winners.
    ASSERT_TRUE(
        play_until([&] { return now.match_kind == ckWorldCup && now.tournament_round == 6; }));
    constexpr const char* kNational = "national_tournament_bracket";
    const Case world_cup[] = {
        {kNational,  // a team the quarter-finals put out
         [&](GameData& g) {
             g.national_tournament_bracket[12].team_a = loser(g.national_tournament_bracket[8]);
         }},
        {kNational, [](GameData& g) { g.national_tournament_bracket[12].team_b = 0; }},  // a club
        {kNational,  // a quarter-final won by the side that lost it
         [&](GameData& g) {
             t_bracket_tie& t = g.national_tournament_bracket[8];
             t.winner = loser(t);
         }},
        {kNational, [](GameData& g) { g.national_tournament_bracket[2].goals_a += 1; }},
        {kNational,  // a last-16 tie no one played
         [](GameData& g) {
             std::swap(g.national_tournament_bracket[0].team_a,
                       g.national_tournament_bracket[1].team_a);
         }},
    };
    expect_refused(world_cup);

    // The club world cup's first round and semi-finals played (ties 1 to 4), the final (5) and
    // the third place (6) filled.
    ASSERT_TRUE(play_until([&] { return now.club_world_cup_stage == 3; }));
    constexpr const char* kClubs = "club_world_cup_bracket";
    const Case club_world_cup[] = {
        {kClubs,  // a semi-final's loser in the final
         [&](GameData& g) {
             g.club_world_cup_bracket[4].team_a = loser(g.club_world_cup_bracket[2]);
         }},
        {kClubs,  // a first-round loser in the semi-final he never played
         [&](GameData& g) {
             g.club_world_cup_bracket[2].team_b = loser(g.club_world_cup_bracket[0]);
         }},
        {kClubs, [](GameData& g) { g.club_world_cup_bracket[3].winner = -1; }},
    };
    expect_refused(club_world_cup);

    // The second season between the legs of the state finals: the league's divisions, the state
    // groups and both continental cups' groups drawn, the first cup's group days under way.
    ASSERT_TRUE(play_until([&] {
        return now.season == 2 && now.state_league_phase == 2 && now.state_league_round == 7;
    }));
    // A state whose final's first leg is played.
    int state = -1;
    for (const t_fixture& f : Game().fixtures)
        if (f.kind == ckStateChampionship && f.round == 8 && f.leg == 1 && f.played)
            state = f.owner;
    ASSERT_GE(state, 0);
    int other_state = 0;
    while (other_state < kStateCount &&
           (other_state == state || !Game().state_leagues[other_state].active))
        ++other_state;
    ASSERT_LT(other_state, kStateCount);
    const Case tables[] = {
        {"division_clubs",  // a first-division club and a second-division one change places
         [](GameData& g) {
             std::swap(g.league_configs[0].division_clubs[0][0],
                       g.league_configs[0].division_clubs[1][0]);
         }},
        {"state_leagues",
         [&](GameData& g) {
             std::swap(g.state_leagues[state].groups[0][0],
                       g.state_leagues[other_state].groups[0][0]);
         }},
        {"finalist_a",
         [&](GameData& g) {
             t_state_league& s = g.state_leagues[state];
             s.finalist_a = s.groups[0][0] == s.finalist_a ? s.groups[0][1] : s.groups[0][0];
         }},
        {"final_goals", [&](GameData& g) { g.state_leagues[state].final_goals_a1 += 1; }},
        {"continental_groups_europe",
         [](GameData& g) {
             auto& groups = g.game_state.continental_groups_europe;
             std::swap(groups[0][0], groups[1][0]);
         }},
        {"continental_groups_south_america",  // a club of the second division, in no cup
         [](GameData& g) {
             g.game_state.continental_groups_south_america[3][2] =
                 g.league_configs[0].division_clubs[1][5];
         }},
        {"second_cup_groups_europe",
         [](GameData& g) {
             auto& groups = g.game_state.second_cup_groups_europe;
             groups[0][0] = groups[1][0];
         }},
    };
    expect_refused(tables);
}

// The human coaches' national teams stay named in the game state until the next tournament is
// drawn: a season without one (2017, after a coach led Germany at the 2016 European cup) is
// saved with the team named and its coach gone, and loads.
TEST(SavedSampleGame, ASeasonWithoutATournamentLoadsAfterOneACoachLed) {
    HeadlessSetup setup{.teams_folder = KORVANEL_SAMPLE_TEAMS,
                        .seed = 3,
                        .countries = {kHomeCountry, 3},
                        .humans = 2,
                        .coach_countries = {3, kHomeCountry},
                        .national_team_coach = true};
    HeadlessGame game;
    ASSERT_EQ(game.StartNewGame(setup), "");
    constexpr int kSeason2017 = 4;
    while (Game().game_state.season < kSeason2017 || game.rounds_played() == 0 ||
           game.season_finished())
        game.PlayRound();
    const t_game_state& now = Game().game_state;
    ASSERT_EQ(now.season, kSeason2017);
    ASSERT_GE(now.tournament_human_count, 1);
    ASSERT_FALSE(Game().teams[now.tournament_human_teams[0]].human);
    ExpectSameGameAfterLoad("2017");
}

}  // namespace
}  // namespace kv
