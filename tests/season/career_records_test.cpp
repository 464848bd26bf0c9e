// The careers of players never transferred nor called up, held to one club: a player at a club to
// his club, a player at none (retired) to the one club of his lines. A handful of records shows
// each refusal and the line it names.

#include "season/career_records.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/game_data.h"

namespace kv {
namespace {

constexpr int kCountry = 7;
constexpr int kNationalTeam = 3;  // after the three clubs, of kCountry

struct Line {
    int player, season, club;
};

// Three league clubs and a national team, no coaches; player 1 at `team` (-1: retired) of
// kCountry, his career figures the sums of `lines` (a game each), in the third season.
GameData CareerOf(int team, const std::vector<Line>& lines) {
    GameData g;
    g.game_state.season = 3;
    g.game_state.league_club_count = 3;
    g.teams.resize(4);
    for (std::size_t t = 0; t < g.teams.size(); ++t) {
        g.teams[t].coach = -1;
        g.teams[t].name.set("Time " + std::to_string(t));
    }
    g.teams[kNationalTeam].country = kCountry;
    g.players.resize(2);
    g.players[0].team = -1;
    t_player& p = g.players[1];
    p.name.set("Jogador");
    p.team = team;
    p.nationality = kCountry;
    for (const Line& l : lines) {
        t_player_season& s = g.player_seasons.emplace_back();
        s.player = l.player;
        s.season = l.season;
        s.club = l.club;
        s.games = 1;
        ++p.games;
    }
    return g;
}

TEST(CareerRecords, APlayerNeverTransferredIsHeldToOneClub) {
    const struct {
        const char* what;
        int team;
        std::vector<Line> lines;
        std::string named;  // the start of the refusal, empty: none
        int nationality = kCountry;
    } cases[] = {
        {"at his club", 0, {{1, 1, 0}, {1, 2, 0}, {1, 2, kNationalTeam}}, ""},
        {"at a club, a line at another", 0, {{1, 1, 0}, {1, 2, 1}}, "player_seasons[1].club"},
        {"retired, one club", -1, {{1, 1, 2}, {1, 2, kNationalTeam}, {1, 2, 2}}, ""},
        // His newest line gives his club: the older one at another is named.
        {"retired, two clubs",
         -1,
         {{1, 1, 0}, {1, 2, kNationalTeam}, {1, 2, 1}},
         "player_seasons[0].club"},
        {"retired, another country's team",
         -1,
         {{1, 1, 0}, {1, 2, kNationalTeam}},
         "player_seasons[1].club",
         kCountry + 1},
        {"at a club, another country's team",
         0,
         {{1, 1, kNationalTeam}, {1, 2, 0}},
         "player_seasons[0].club",
         kCountry + 1},
    };
    for (const auto& c : cases) {
        GameData g = CareerOf(c.team, c.lines);
        g.players[1].nationality = c.nationality;
        const std::string fault = CareerRecordsFault(g);
        if (c.named.empty())
            EXPECT_EQ(fault, "") << c.what;
        else
            EXPECT_EQ(fault.rfind(c.named, 0), 0u) << c.what << ": " << fault;
    }
}

}  // namespace
}  // namespace kv
