#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "core/game_data.h"
#include "core/saved_game.h"
#include "game/headless_game.h"
#include "season/calendar.h"
#include "season/human_coaches.h"
#include "season/load_game.h"

namespace kv {
namespace {

// Saves the running game, loads the file in its place and saves again: the two files must be
// the same bytes, and the game must go on from the loaded copy. The load runs every cross-check
// of a whole game, so a save the game itself writes at any point must pass them all.
void ExpectSameGameAfterLoad(const std::string& when) {
    SCOPED_TRACE(when);
    std::string saved_name = Game().game_state.save_name.str();
    if (saved_name.empty()) saved_name = "amostra.s14";
    Game().game_state.save_name.set(saved_name);
    const std::string saved = WriteSavedGame(Game());
    const LoadOutcome out = LoadGameFromBytes(saved, saved_name);
    ASSERT_TRUE(out.loaded) << out.message;
    ASSERT_TRUE(WriteSavedGame(Game()) == saved);
}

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

// A game saved in the middle of the world cup, its state championships over and its continental
// cups in their knock-out rounds, altered one field at a time: every counter that no longer
// agrees with the matches played, the day, the season's calendar and the tournament's human
// teams is refused naming the field, and the running game stays.
TEST(SavedSampleGame, CountersThatDisagreeWithTheMatchesPlayedAreRefused) {
    HeadlessSetup setup{.teams_folder = KORVANEL_SAMPLE_TEAMS,
                        .seed = 3,
                        .countries = {kHomeCountry, 3, 11},
                        .league_format = kDivisionsOf20,
                        .state_championships = true,
                        .humans = 2,
                        .coach_countries = {kHomeCountry, 3},
                        .national_team_coach = true};
    HeadlessGame game;
    ASSERT_EQ(game.StartNewGame(setup), "");
    while (
        !(Game().game_state.match_kind == ckWorldCup && Game().game_state.tournament_round >= 3)) {
        ASSERT_LT(Game().game_state.season, 2) << "no world cup in the first season";
        game.PlayRound();
    }
    const t_game_state& now = Game().game_state;
    ASSERT_GE(now.tournament_human_count, 1);
    ASSERT_EQ(now.state_league_phase, 2);
    ASSERT_GE(now.continental_cup_round, 4);
    Game().game_state.save_name.set("copa.s14");
    const std::string good = WriteSavedGame(Game());

    // The first world cup day, already played, and a year whose calendar also has a world cup
    // day on today's day.
    int first_cup_day = 0;
    while (Game().calendar[first_cup_day].day_type != ckWorldCup) ++first_cup_day;
    ++first_cup_day;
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
        {"state_league_round", [](t_game_state& s) { s.state_league_round -= 1; }},
        {"state_league_phase", [](t_game_state& s) { s.state_league_phase = 1; }},
        {"tournament_round", [](t_game_state& s) { s.tournament_round += 1; }},
        {"tournament_round", [](t_game_state& s) { s.tournament_round = 1; }},
        {"calendar_day", [&](t_game_state& s) { s.calendar_day = first_cup_day; }},
        {"season", [&](t_game_state& s) { s.season = other_season; }},
        {"tournament_human_teams",
         [&](t_game_state& s) { s.tournament_human_teams[0] = foreign_team; }},
        {"background_club_count", [](t_game_state& s) { s.background_club_count -= 1; }},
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

}  // namespace
}  // namespace kv
