// The careers and logs the windows show, held to what they must agree with, on saves of one
// seeded game (seed 77 of the sample database: two coaches, the state championships, a national
// team each, bids at the auctions; korvanel-sim --seed 77 --state-championships --humans 2
// --national-team --auction-bids) after 40 rounds (the world cup under way, its call-ups kept)
// and 105 (the second season, the first one's histories written). Each field, moved one record
// at a time to a neighbouring value that is valid on its own (a club one off, a count above the
// season's games, the leader's place 2), is refused naming it.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

#include "core/field_readers.h"
#include "core/game_data.h"
#include "core/saved_game.h"
#include "game/headless_game.h"
#include "season/fault_text.h"
#include "season/load_game.h"
#include "tests/game/refused_saves.h"

namespace kv {
namespace {

// The seeded game of the command above, saved after `rounds` rounds.
std::string SeededGame(int rounds, std::string_view name) {
    HeadlessGame game;
    if (const std::string refused = game.StartNewGame(test::TwoCoachesSetup()); !refused.empty()) {
        ADD_FAILURE() << refused;
        return {};
    }
    game.set_auction_bids(true);
    while (game.rounds_played() < rounds) game.PlayRound();
    Game().game_state.save_name.set(name);
    return WriteSavedGame(Game());
}

struct Change {
    std::string field;  // as the refusal names it
    std::function<void(GameData&)> change;
};

// Up to `most` indexes of `rows` that pass `take`, spread over the table: its first, its last and
// the ones between.
template <class Row, class Take>
std::vector<int> Spread(const std::vector<Row>& rows, int most, Take take) {
    std::vector<int> all;
    for (std::size_t i = 0; i < rows.size(); ++i)
        if (take(rows[i], static_cast<int>(i))) all.push_back(static_cast<int>(i));
    if (static_cast<int>(all.size()) <= most) return all;
    std::vector<int> some;
    for (int k = 0; k < most; ++k)
        some.push_back(all[static_cast<std::size_t>(k) * (all.size() - 1) / (most - 1)]);
    return some;
}

// The clubs one off a club, each a club itself.
std::vector<int> ClubsBeside(const GameData& g, int club) {
    std::vector<int> beside;
    for (const int t : {club - 1, club + 1})
        if (IsClub(g, t)) beside.push_back(t);
    return beside;
}

// Each of a few records of a table (spread over it) that pass `take`, its club field moved to a
// club one off: `table` the table's name and place in the game, `field` the field's.
template <class Row, class Take>
void MoveClubsOneOff(std::vector<Change>& out, const GameData& g, const char* name,
                     std::vector<Row> GameData::*table, const char* field, std::int32_t Row::*club,
                     Take take) {
    const std::vector<Row>& rows = g.*table;
    for (const int i : Spread(rows, 6, take))
        for (const int t : ClubsBeside(g, rows[static_cast<std::size_t>(i)].*club))
            out.push_back({Says(name, "[", i, "].", field), [=](GameData& d) {
                               (d.*table)[static_cast<std::size_t>(i)].*club = t;
                           }});
}

// Whether the save names the player's club beside his call-up: a season at a club, or a
// transfer. A player of a club abroad (whose clubs play no match) never transferred has no
// other record of his club than the call-up.
bool ClubOfPlayerIsKnown(const GameData& g, int player) {
    return std::any_of(
               g.player_seasons.begin(), g.player_seasons.end(),
               [&](const t_player_season& l) { return l.player == player && IsClub(g, l.club); }) ||
           std::any_of(g.transfer_log.begin(), g.transfer_log.end(),
                       [&](const t_transfer& t) { return t.player == player; });
}

// The player's newest line of a season before the current one; -1 for none.
int NewestPastLine(const GameData& g, int player) {
    int newest = -1;
    for (std::size_t i = 0; i < g.player_seasons.size(); ++i)
        if (g.player_seasons[i].player == player &&
            g.player_seasons[i].season < g.game_state.season)
            newest = static_cast<int>(i);
    return newest;
}

// Every change of the fields the careers and logs hold, that the saved game has records of.
std::vector<Change> NeighbourChanges(const GameData& g) {
    std::vector<Change> out;
    const int season = g.game_state.season;
    // A call-up sends the player back to the club he came from.
    MoveClubsOneOff(out, g, "callups", &GameData::callups, "return_team", &t_callup::return_team,
                    [&](const t_callup& c, int) {
                        return IsClub(g, c.return_team) && ClubOfPlayerIsKnown(g, c.player);
                    });
    // A season line is of a club the player was at; a past one adds to his career's goals.
    MoveClubsOneOff(out, g, "player_seasons", &GameData::player_seasons, "club",
                    &t_player_season::club,
                    [&](const t_player_season& l, int) { return IsClub(g, l.club); });
    const auto newest_past = [&](const t_player_season& l, int i) {
        return l.season < season && NewestPastLine(g, l.player) == i;
    };
    for (const int i : Spread(g.player_seasons, 4, newest_past)) {
        out.push_back({Says("player_seasons[", i, "].goals"),
                       [i](GameData& d) { d.player_seasons[i].goals += 1; }});
        if (g.player_seasons[i].goals > 0)
            out.push_back({Says("player_seasons[", i, "].goals"),
                           [i](GameData& d) { d.player_seasons[i].goals -= 1; }});
    }
    // This season's games of a competition: no more than the club's, and its line's.
    for (const int i :
         Spread(g.season_appearances, 4, [](const t_competition_tally&, int) { return true; })) {
        const t_competition_tally& a = g.season_appearances[i];
        const int kind = g.competitions[a.competition].kind;
        if (kind > ckFriendly && kind < kTableKindCount)
            out.push_back({Says("season_appearances[", i, "].count"), [i, kind](GameData& d) {
                               t_competition_tally& e = d.season_appearances[i];
                               e.count = d.teams[e.club].played[kind] + 1;
                           }});
        out.push_back({Says("season_appearances[", i, "].count"),
                       [i](GameData& d) { d.season_appearances[i].count += 1; }});
    }
    // A coach's line is of a club he was appointed to; an appointment names the club he went to.
    MoveClubsOneOff(
        out, g, "coach_seasons", &GameData::coach_seasons, "team", &t_coach_season::team,
        [&](const t_coach_season& l, int) { return l.season < season && IsClub(g, l.team); });
    MoveClubsOneOff(out, g, "coach_appointment_log", &GameData::coach_appointment_log, "team",
                    &t_coach_appointment::team,
                    [&](const t_coach_appointment& a, int) { return IsClub(g, a.team); });
    // A club record's row is of a club that left the competition that season, once.
    MoveClubsOneOff(out, g, "club_competition_history", &GameData::club_competition_history, "team",
                    &t_club_result::team,
                    [&](const t_club_result& r, int) { return IsLeagueClub(g, r.team); });
    // A transfer's buyer is the seller of the player's next transfer, or his club.
    // (Not to the seller himself: a move nowhere is the histories' check's.)
    MoveClubsOneOff(out, g, "transfer_log", &GameData::transfer_log, "to_team",
                    &t_transfer::to_team, [&](const t_transfer& t, int) {
                        return IsClub(g, t.to_team) && g.players[t.player].team >= 0 &&
                               std::abs(t.to_team - t.from_team) > 1;
                    });
    // The leader of each division's table is first.
    for (const t_league_config& league : g.league_configs)
        for (int d = 0; d < league.division_count; ++d) {
            const int leader = league.standings[d][0];
            if (leader < 0 || g.teams[leader].table_position[ckNationalLeague] != 1) continue;
            out.push_back({Says("teams[", leader, "].table_position[1]"), [leader](GameData& d) {
                               d.teams[leader].table_position[ckNationalLeague] = 2;
                           }});
        }
    // The season's best player heads the team of the season in his group; a teammate does not.
    for (std::size_t i = 0; i < g.season_best_elevens.size(); ++i) {
        const t_season_best_eleven& b = g.season_best_elevens[i];
        if (b.best_player <= 0) continue;
        for (std::size_t p = 1; p < g.players.size(); ++p)
            if (static_cast<int>(p) != b.best_player && g.players[p].team == b.best_player_team) {
                out.push_back(
                    {Says("season_best_elevens[", i, "].best_player"), [i, p](GameData& d) {
                         d.season_best_elevens[i].best_player = static_cast<int>(p);
                     }});
                break;
            }
    }
    // A league match has no shoot-out.
    const auto league_match =
        std::find_if(g.match_archive.begin(), g.match_archive.end(),
                     [](const t_archived_match& m) { return m.kind == ckNationalLeague; });
    if (league_match != g.match_archive.end()) {
        const auto a = static_cast<int>(league_match - g.match_archive.begin());
        out.push_back({Says("match_archive[", a, "].shootout_goals[0]"),
                       [a](GameData& d) { d.match_archive[a].shootout_goals[0] = 1; }});
        out.push_back({Says("match_archive[", a, "].on_penalties"),
                       [a](GameData& d) { d.match_archive[a].on_penalties = 1; }});
    }
    const auto league_fixture =
        std::find_if(g.fixtures.begin(), g.fixtures.end(),
                     [](const t_fixture& f) { return f.kind == ckNationalLeague && f.played; });
    if (league_fixture != g.fixtures.end()) {
        const auto f = static_cast<int>(league_fixture - g.fixtures.begin());
        out.push_back({Says("fixtures[", f, "].home_penalties"),
                       [f](GameData& d) { d.fixtures[f].home_penalties = 1; }});
    }
    return out;
}

class SavedCareersAt40 : public test::GoodGameTest<SavedCareersAt40> {
  public:
    static constexpr const char* kName = "carreiras40.s14";
    static std::string Play() { return SeededGame(40, kName); }
};

class SavedCareersAt105 : public test::GoodGameTest<SavedCareersAt105> {
  public:
    static constexpr const char* kName = "carreiras105.s14";
    static std::string Play() { return SeededGame(105, kName); }
};

// The fields each save can move: which records it holds.
std::vector<std::string> FieldsOf(const std::vector<Change>& changes) {
    std::vector<std::string> fields;
    for (const Change& c : changes) {
        std::string field = c.field.substr(0, c.field.find('['));
        field += c.field.substr(c.field.rfind('.'));
        if (std::find(fields.begin(), fields.end(), field) == fields.end()) fields.push_back(field);
    }
    return fields;
}

TEST_F(SavedCareersAt40, EachCareerFieldMovedOneOffIsRefusedNamingIt) {
    const std::vector<Change> changes = NeighbourChanges(Game());
    // The world cup's call-ups, this season's lines, games and transfers, the tables' leaders.
    const std::vector<std::string> fields = FieldsOf(changes);
    for (const char* field :
         {"callups.return_team", "player_seasons.club", "season_appearances.count",
          "transfer_log.to_team", "teams.table_position[1]", "match_archive.on_penalties",
          "fixtures.home_penalties", "coach_appointment_log.team"})
        EXPECT_NE(std::find(fields.begin(), fields.end(), field), fields.end()) << field;
    for (const Change& c : changes) ExpectRefused({c.field, c.change});
}

TEST_F(SavedCareersAt105, EachCareerFieldMovedOneOffIsRefusedNamingIt) {
    const std::vector<Change> changes = NeighbourChanges(Game());
    // The first season's lines, records and team of the season.
    const std::vector<std::string> fields = FieldsOf(changes);
    for (const char* field : {"player_seasons.club", "player_seasons.goals", "coach_seasons.team",
                              "club_competition_history.team", "season_best_elevens.best_player",
                              "transfer_log.to_team", "teams.table_position[1]"})
        EXPECT_NE(std::find(fields.begin(), fields.end(), field), fields.end()) << field;
    for (const Change& c : changes) ExpectRefused({c.field, c.change});
}

}  // namespace
}  // namespace kv
