#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "core/game_data.h"
#include "core/lookups.h"
#include "core/random.h"
#include "game/game_checks.h"
#include "game/headless_game.h"

namespace kv {
namespace {

TEST(WholeGame, TwoSeasonsAndTheStartOfAThirdKeepEveryInvariant) {
    HeadlessSetup setup;
    setup.teams_folder = KORVANEL_SAMPLE_TEAMS;
    setup.seed = 2014;
    setup.league_format = kDivisionsOf20;
    setup.state_championships = true;
    setup.humans = 2;
    HeadlessGame game;
    ASSERT_EQ(game.StartNewGame(setup), "");
    game.set_checking(true);
    int seasons = 0;
    int rounds_into_third = 0;
    while (rounds_into_third < 5) {
        game.PlayRound();
        ASSERT_EQ(game.broken_invariant(), "");
        if (seasons == 2) ++rounds_into_third;
        if (!game.season_finished()) continue;
        EXPECT_GT(game.last_season().matches, 0);
        EXPECT_FALSE(game.last_season().champions.empty());
        ++seasons;
        if (seasons == 1) {
            // The game goes on from its saved file as it would have without it.
            const std::string path = std::string(KORVANEL_TEST_OUTPUT_DIR) + "/whole_game.s14";
            std::filesystem::create_directories(KORVANEL_TEST_OUTPUT_DIR);
            ASSERT_EQ(game.SaveGame(path), "");
            HeadlessGame loaded;
            ASSERT_EQ(loaded.LoadGame(path), "");
            ASSERT_TRUE(loaded.season_finished());
            game = loaded;
            game.set_checking(true);
        }
        game.PlayRound();  // turns the season over, then plays the new season's first day
        ASSERT_EQ(game.broken_invariant(), "");
        if (seasons == 2) ++rounds_into_third;
    }
    EXPECT_EQ(Game().game_state.season, 3);
}

// Without club cups the last league day before the World Cup closes after the call-ups, and its
// transfers recount clubs whose players are away with their national teams.
TEST(WholeGame, ALeagueWithoutCupsKeepsEveryInvariantThroughTheWorldCup) {
    HeadlessSetup setup;
    setup.teams_folder = KORVANEL_SAMPLE_TEAMS;
    setup.cups = false;
    HeadlessGame game;
    ASSERT_EQ(game.StartNewGame(setup), "");
    game.set_checking(true);
    bool called_up = false;
    while (!game.season_finished()) {
        game.PlayRound();
        ASSERT_EQ(game.broken_invariant(), "");
        called_up = called_up || !Game().callups.empty();
    }
    EXPECT_TRUE(called_up);
}

TEST(WholeGame, ACheckedGameNamesTheRoundAndTheInvariantItBreaks) {
    HeadlessSetup setup;
    setup.teams_folder = KORVANEL_SAMPLE_TEAMS;
    HeadlessGame game;
    ASSERT_EQ(game.StartNewGame(setup), "");
    game.set_checking(true);
    game.PlayRound();
    ASSERT_EQ(game.broken_invariant(), "");
    t_team& team = Game().teams[Game().league_configs[0].division_clubs[0][0]];
    team.points[ckNationalLeague] += 1;
    game.PlayRound();
    EXPECT_EQ(game.broken_invariant().rfind("rodada 2: " + team.name.str() + ": pontos", 0), 0u)
        << game.broken_invariant();
    team.points[ckNationalLeague] -= 1;
    game.PlayRound();
    EXPECT_NE(game.broken_invariant(), "") << "the first broken invariant is kept";
}

// Every competition played in a season crowns one champion in the honours, and only those: a
// cup without its champion, a title won twice or a title of a competition not played breaks
// the season's end.
TEST(WholeGame, ASeasonEndsWithOneChampionOfEachCompetitionPlayed) {
    HeadlessSetup setup;
    setup.teams_folder = KORVANEL_SAMPLE_TEAMS;
    setup.seed = 4;
    setup.state_championships = true;
    HeadlessGame game;
    ASSERT_EQ(game.StartNewGame(setup), "");
    game.set_checking(true);
    while (!game.season_finished()) game.PlayRound();
    ASSERT_EQ(game.broken_invariant(), "");
    GameData& data = Game();
    const std::vector<t_honour> honours = data.honours;
    const auto champion_of = [&](int kind) {
        const int competition = FindCompetitionId(data, kind, kHomeCountry, -1, -1, -1);
        const auto it = std::find_if(honours.begin(), honours.end(), [&](const t_honour& h) {
            return h.competition == competition && h.placing == 1;
        });
        EXPECT_NE(it, honours.end()) << kind;
        return it == honours.end() ? 0 : static_cast<std::size_t>(it - honours.begin());
    };
    const std::size_t cup = champion_of(ckNationalCup), world_cup = champion_of(ckWorldCup);
    const int not_played = FindCompetitionId(data, ckSuperCup, kHomeCountry, -1, -1, -1);
    ASSERT_GT(not_played, 0);
    struct Case {
        const char* what;
        std::function<void(std::vector<t_honour>&)> change;
        const char* broken;
    };
    const Case cases[] = {
        {"the national cup without a champion",
         [&](std::vector<t_honour>& h) { h.erase(h.begin() + cup); }, "0 campeões"},
        {"the world cup won twice", [&](std::vector<t_honour>& h) { h.push_back(h[world_cup]); },
         "2 campeões"},
        {"a title of the super cup, which starts in the third season",
         [&](std::vector<t_honour>& h) {
             h.push_back(h[cup]);
             h.back().competition = not_played;
         },
         "sem ter sido jogada"},
    };
    for (const Case& c : cases) {
        data.honours = honours;
        c.change(data.honours);
        const std::string broken = CheckSeasonEndInvariants(data);
        EXPECT_NE(broken.find(c.broken), std::string::npos) << c.what << ": " << broken;
    }
    data.honours = honours;
}

// A new game keeps the round's invariants before its first day, and one national team for
// each country; a second of a country, or an entry that names a club, is named.
TEST(WholeGame, ANewGameHasOneNationalTeamForEachCountry) {
    HeadlessSetup setup;
    setup.teams_folder = KORVANEL_SAMPLE_TEAMS;
    HeadlessGame game;
    ASSERT_EQ(game.StartNewGame(setup), "");
    const GameData built = Game();
    ASSERT_GE(built.national_team_list.size(), 2u);
    EXPECT_EQ(CheckNewGameInvariants(Game()), "");
    const struct {
        const char* said;
        void (*change)(GameData&);
    } cases[] = {
        {"duas seleções do país",
         [](GameData& g) {
             t_national_team_entry& second = g.national_team_list[1];
             second.country = g.national_team_list[0].country;
             g.teams[second.team].country = second.country;
         }},
        {"seleção 1 da lista: o time 0 não é a seleção",
         [](GameData& g) { g.national_team_list[1].team = 0; }},
    };
    for (const auto& c : cases) {
        Game() = built;
        c.change(Game());
        EXPECT_NE(CheckNewGameInvariants(Game()).find(c.said), std::string::npos)
            << c.said << ": " << CheckNewGameInvariants(Game());
    }
}

// A club cup's groups are drawn whole or, when the teams folder could not fill them, not at
// all: a cup with some of its places empty is named.
TEST(WholeGame, AContinentalCupWithAnEmptyPlaceIsNamed) {
    HeadlessSetup setup;
    setup.teams_folder = KORVANEL_SAMPLE_TEAMS;
    HeadlessGame game;
    ASSERT_EQ(game.StartNewGame(setup), "");
    ASSERT_EQ(CheckRoundInvariants(Game()), "");
    Game().game_state.continental_groups_africa[5][2] = -1;
    EXPECT_EQ(CheckRoundInvariants(Game()), "Liga Africana: grupo 6 com vaga vazia");
}

TEST(WholeGame, ADayReplayedFromItsSaveGivesTheSameRatings) {
    HeadlessSetup setup;
    setup.teams_folder = KORVANEL_SAMPLE_TEAMS;
    setup.seed = 3;
    HeadlessGame game;
    ASSERT_EQ(game.StartNewGame(setup), "");
    while (game.rounds_played() < 4) game.PlayRound();
    const std::string path = std::string(KORVANEL_TEST_OUTPUT_DIR) + "/replayed_day.s14";
    std::filesystem::create_directories(KORVANEL_TEST_OUTPUT_DIR);
    ASSERT_EQ(game.SaveGame(path), "");
    std::vector<std::vector<float>> ratings;
    std::vector<std::size_t> appearances;
    for (int play = 0; play < 2; ++play) {
        HeadlessGame loaded;
        ASSERT_EQ(loaded.LoadGame(path), "");
        SeedRandom(99);
        loaded.PlayRound();
        std::vector<float>& day = ratings.emplace_back();
        for (const t_player_rating& line : Game().player_ratings) day.push_back(line.rating);
        appearances.push_back(Game().season_appearances.size());
    }
    EXPECT_GT(ratings[0].size(), 100u);
    EXPECT_EQ(ratings[0], ratings[1]);
    EXPECT_EQ(appearances[0], appearances[1]);
}

// Human clubs and computer clubs of the same levels, over a game: their starters' average
// strength and how often their coach changed.
struct SideTally {
    double strength = 0;
    int lineups = 0;
    int coach_changes = 0;
    int club_rounds = 0;
};

TEST(WholeGame, HumanClubsFieldTheComputersLineupOfTheirOwnPlayers) {
    HeadlessSetup setup;
    setup.teams_folder = KORVANEL_SAMPLE_TEAMS;
    setup.seed = 1;
    setup.humans = 3;
    HeadlessGame game;
    ASSERT_EQ(game.StartNewGame(setup), "");
    game.set_checking(true);  // among the checks: every archived starter played for his side
    std::map<int, SideTally> computer;  // by level
    SideTally human;
    std::vector<int> human_levels;
    std::size_t seen = 0;
    while (Game().game_state.season < 2 || !game.season_finished()) {
        std::vector<int> coaches;
        for (const t_team& t : Game().teams) coaches.push_back(t.coach);
        game.PlayRound();
        ASSERT_EQ(game.broken_invariant(), "");
        const GameData& data = Game();
        if (data.match_archive.size() < seen) seen = 0;
        for (; seen < data.match_archive.size(); ++seen) {
            const t_archived_match& m = data.match_archive[seen];
            for (int side = 0; side < 2; ++side) {
                if (m.team[side] < 0 || m.team[side] >= data.game_state.league_club_count) continue;
                const t_team& team = data.teams[m.team[side]];
                double sum = 0;
                int starters = 0;
                for (const int p : m.lineup[side]) {
                    if (p <= 0) continue;
                    sum += data.players[p].strength;
                    ++starters;
                }
                if (team.human) {
                    EXPECT_GE(starters, 10) << team.name.str();
                }
                if (starters == 0) continue;
                SideTally& tally = team.human ? human : computer[team.level];
                tally.strength += sum / starters;
                ++tally.lineups;
                if (team.human) human_levels.push_back(team.level);
            }
        }
        for (int c = 0; c < data.game_state.league_club_count; ++c) {
            const t_team& team = data.teams[c];
            if (team.division <= 0) continue;
            SideTally& tally = team.human ? human : computer[team.level];
            tally.coach_changes += team.coach != coaches[c];
            ++tally.club_rounds;
        }
    }
    // The computer's average at the levels the human clubs played at, one line-up for one.
    ASSERT_GT(human.lineups, 50);
    double computer_strength = 0;
    for (const int level : human_levels) {
        const SideTally& same = computer[level];
        ASSERT_GT(same.lineups, 0) << "level " << level;
        computer_strength += same.strength / same.lineups;
    }
    computer_strength /= human_levels.size();
    // Human clubs buy nobody and so run a little weaker: over seeds 1 to 8 the gap lies between
    // 0 and -4.3 points; a side fielding its reserves would be ten points or more below.
    EXPECT_NEAR(human.strength / human.lineups, computer_strength, 5.0);
    // No more sackings than the computer clubs of the human clubs' levels, give or take one.
    int changes = 0, club_rounds = 0;
    for (const auto& [level, tally] : computer)
        if (std::find(human_levels.begin(), human_levels.end(), level) != human_levels.end())
            changes += tally.coach_changes, club_rounds += tally.club_rounds;
    ASSERT_GT(club_rounds, 0);
    EXPECT_LE(human.coach_changes, double(changes) / club_rounds * human.club_rounds + 1.0);
}

// What a game has come to, in a few numbers: a replay of the same seed must reach them all.
std::vector<long long> Fingerprint(const HeadlessGame& game) {
    const GameData& data = Game();
    std::vector<long long> print{game.rounds_played(), game.matches_played(),
                                 static_cast<long long>(data.transfer_log.size()),
                                 static_cast<long long>(data.inbox.size())};
    for (const t_team& team : data.teams) print.push_back(team.cash + team.points[ckNationalLeague]);
    return print;
}

TEST(WholeGame, TheSameSeedPlaysTheSameGameWithSixCoaches) {
    HeadlessSetup setup;
    setup.teams_folder = KORVANEL_SAMPLE_TEAMS;
    setup.seed = 6;
    setup.humans = 6;
    std::vector<long long> prints[2];
    for (auto& print : prints) {
        HeadlessGame game;
        ASSERT_EQ(game.StartNewGame(setup), "");
        while (game.rounds_played() < 30) game.PlayRound();
        print = Fingerprint(game);
    }
    EXPECT_EQ(prints[0], prints[1]);
}

}  // namespace
}  // namespace kv

namespace kv {
namespace {

// The round close's auctions are held whether the human coaches bid or pass, as the auction
// window holds them for a coach who only presses "Ofertar".
TEST(WholeGame, AuctionBiddingOverTwoSeasonsKeepsEveryInvariant) {
    for (const bool bids : {true, false}) {
        HeadlessSetup setup;
        setup.teams_folder = KORVANEL_SAMPLE_TEAMS;
        setup.seed = 7;
        setup.humans = 2;
        HeadlessGame game;
        ASSERT_EQ(game.StartNewGame(setup), "");
        game.set_checking(true);
        game.set_auction_bids(bids);
        int seasons = 0;
        while (seasons < 2) {
            game.PlayRound();
            ASSERT_EQ(game.broken_invariant(), "") << bids;
            if (game.season_finished()) ++seasons;
        }
        EXPECT_GT(game.auctions_held(), 0) << bids;
    }
}

}  // namespace
}  // namespace kv
