#include <algorithm>
#include <cstdint>

#include "core/field_range_check.h"
#include "core/game_data.h"
#include "core/saved_game.h"
#include "core/text_tables.h"
#include "core/types.h"

namespace kv {
namespace {

inline constexpr int kLastPitchCode = 25;
// Honours and placings of a national team without a coach name the team's list entry so.
inline constexpr std::int32_t kNationalCoachBase = 50000;

// A table's size in 32 bits, which any table a saved game can hold fits: the compiler then knows
// that no range -1..size - 1 is empty, and tests each index with one compare.
template <class T>
std::uint32_t TableSize(const std::vector<T>& t) {
    return static_cast<std::uint32_t>(std::min<std::size_t>(t.size(), UINT32_MAX));
}

// Every index field may also be -1, "none"; entry 0 of every table is a real index (the
// dummy player 0 stands for "no player" in line-ups).
template <class Base>
class RangeCheck : public Base {
  public:
    explicit RangeCheck(const GameData& g)
        : teams_(TableSize(g.teams)),
          players_(TableSize(g.players)),
          coaches_(TableSize(g.coaches)),
          competitions_(TableSize(g.competitions)),
          national_teams_(TableSize(g.national_team_list)) {}

    template <class A>
    void Team(const char* field, const A& v) {
        this->Between(field, v, -1, std::int64_t{teams_} - 1);
    }
    template <class A>
    void Player(const char* field, const A& v) {
        this->Between(field, v, -1, std::int64_t{players_} - 1);
    }
    template <class A>
    void Coach(const char* field, const A& v) {
        this->Between(field, v, -1, std::int64_t{coaches_} - 1);
    }
    void CoachOrNationalTeam(const char* field, std::int32_t v) {
        if (v >= kNationalCoachBase)
            this->Between(field, v, kNationalCoachBase,
                          kNationalCoachBase + std::int64_t{national_teams_} - 1);
        else
            Coach(field, v);
    }
    void Competition(const char* field, std::int32_t v) {
        this->Between(field, v, -1, std::int64_t{competitions_} - 1);
    }
    void Kind(const char* field, std::int32_t v) {
        this->Between(field, v, 0, kCompetitionKindCount - 1);
    }
    void Country(const char* field, std::int32_t v) {
        this->Between(field, v, -1, kCountryCount - 1);
    }
    // Codes below 1 are empty slots.
    template <class A>
    void PitchCode(const char* field, const A& v) {
        this->Between(field, v, -1, kLastPitchCode);
    }
    // An index into a table of `size` entries, or -1.
    void Index(const char* field, std::int32_t v, std::uint32_t size) {
        this->Between(field, v, -1, std::int64_t{size} - 1);
    }

  private:
    std::uint32_t teams_, players_, coaches_, competitions_, national_teams_;
};

template <class C>
void CheckState(const t_game_state& s, std::int64_t team_count, C& c) {
    c.AtState();
    c.Between("match_kind", s.match_kind, 0, kCompetitionKindCount - 1);
    c.Between("calendar_day", s.calendar_day, 1, kCalendarDays);
    c.Between("season", s.season, 1, kLastSeason);
    c.Between("human_count", s.human_count, 0, kHumanSlots);
    c.Between("tournament_human_count", s.tournament_human_count, 0, kHumanSlots);
    c.Between("league_club_count", s.league_club_count, 0, team_count);
    c.Between("background_club_count", s.background_club_count, 0, team_count);
    c.Between("league_club_count + background_club_count",
              std::int64_t{s.league_club_count} + s.background_club_count, 0, team_count);
    c.Country("main_country", s.main_country);
    c.Between("round_referees", s.round_referees, -1, kRefereeCount);
    c.Team("user_club", s.user_club);
    c.Team("human_clubs", s.human_clubs);
    c.Team("national_team", s.national_team);
    c.Team("tournament_human_teams", s.tournament_human_teams);
    c.Team("continental_groups_south_america", s.continental_groups_south_america);
    c.Team("continental_groups_europe", s.continental_groups_europe);
    c.Team("second_cup_groups_south_america", s.second_cup_groups_south_america);
    c.Team("second_cup_groups_europe", s.second_cup_groups_europe);
    c.Team("continental_groups_africa", s.continental_groups_africa);
    c.Team("continental_groups_asia", s.continental_groups_asia);
    c.Team("tournament_groups", s.tournament_groups);
    c.Team("tournament_ranking", s.tournament_ranking);
    c.Coach("current_coach", s.current_coach);
    c.Coach("human_coaches", s.human_coaches);
}

template <class C>
void CheckPeople(const GameData& g, C& c) {
    EachRecord(c, "players", g.players, [&](const t_player& p) {
        c.Team("team", p.team);
        c.Between("position", p.position, 0, kPositionCount - 1);
        c.Between("side", p.side, 0, 1);
        c.Country("nationality", p.nationality);
    });
    EachRecord(c, "teams", g.teams, [&](const t_team& t) {
        c.Coach("coach", t.coach);
        c.Player("captain", t.captain);
        c.Player("set_piece_taker", t.set_piece_taker);
        c.Country("country", t.country);
        c.Between("division", t.division, 0, kTicketPriceRows - 1);
    });
    EachRecord(c, "coaches", g.coaches, [&](const t_coach& k) {
        c.Team("club", k.club);
        c.Team("last_club", k.last_club);
        c.Country("country", k.country);
    });
    EachRecord(c, "national_team_list", g.national_team_list, [&](const t_national_team_entry& n) {
        c.Team("team", n.team);
        c.Country("country", n.country);
    });
}

template <class C>
void CheckSeason(const GameData& g, C& c) {
    EachRecord(c, "competitions", g.competitions,
               [&](const t_competition& k) { c.Kind("kind", k.kind); });
    EachRecord(c, "league_configs", g.league_configs, [&](const t_league_config& l) {
        c.Team("division_clubs", l.division_clubs);
        c.Team("standings", l.standings);
        c.Country("country", l.country);
        c.Between("division_count", l.division_count, 0, 4);
    });
    EachRecord(c, "state_leagues", g.state_leagues, [&](const t_state_league& s) {
        c.Team("groups", s.groups);
        c.Team("finalist_a", s.finalist_a);
        c.Team("finalist_b", s.finalist_b);
        c.Between("group_count", s.group_count, 0, 4);  // group group_count + 1 must still exist
    });
    const std::int64_t leagues = static_cast<std::int64_t>(g.league_configs.size());
    EachRecord(c, "fixtures", g.fixtures, [&](const t_fixture& f) {
        c.Team("home", f.home);
        c.Team("away", f.away);
        c.Kind("kind", f.kind);
        // A league or national-cup fixture belongs to one league; one of no league is never
        // played.
        if (f.kind == ckNationalLeague || f.kind == ckNationalCup)
            c.Between("owner", f.owner, 0, leagues - 1);
    });
    EachRecord(c, "friendlies", g.friendlies, [&](const t_friendly& f) {
        c.Team("home", f.home);
        c.Team("away", f.away);
    });
    EachRecord(c, "result_history", g.result_history, [&](const t_result_entry& r) {
        c.Team("home", r.home);
        c.Team("away", r.away);
        c.Kind("kind", r.kind);
    });
    const auto check_tie = [&c](const t_bracket_tie& t) {
        c.Team("team_a", t.team_a);
        c.Team("team_b", t.team_b);
        c.Team("winner", t.winner);
    };
    EachRecord(c, "national_tournament_bracket", g.national_tournament_bracket, check_tie);
    EachRecord(c, "club_world_cup_bracket", g.club_world_cup_bracket, check_tie);
}

template <class C>
void CheckMatches(const GameData& g, C& c) {
    const std::uint32_t archived = TableSize(g.match_archive);
    EachRecord(c, "match_archive", g.match_archive, [&](const t_archived_match& m) {
        c.Team("team", m.team);
        c.Player("lineup", m.lineup);
        c.PitchCode("positions", m.positions);
        c.Kind("kind", m.kind);
    });
    EachRecord(c, "match_event_archive", g.match_event_archive, [&](const t_match_event& e) {
        c.Team("team", e.team);
        c.Player("player", e.player);
        c.Index("match", e.match, archived);
    });
    EachRecord(c, "player_ratings", g.player_ratings, [&](const t_player_rating& r) {
        c.Index("archived_match", r.archived_match, archived);
        c.Player("player", r.player);
        c.PitchCode("position", r.position);
        c.Team("team", r.team);
    });
    EachRecord(c, "substitute_ratings", g.substitute_ratings, [&](const t_substitute_rating& r) {
        c.Index("archived_match", r.archived_match, archived);
        c.Player("player", r.player);
        c.Player("replaced", r.replaced);
        c.Team("team", r.team);
    });
    EachRecord(c, "rating_totals", g.rating_totals, [&](const t_rating_total& r) {
        c.Player("player", r.player);
        c.Team("team", r.team);
        c.Competition("competition", r.competition);
    });
    EachRecord(c, "round_best_elevens", g.round_best_elevens, [&](const t_round_best_eleven& b) {
        c.Competition("competition", b.competition);
        c.Player("players", b.players);
        c.Team("teams", b.teams);
    });
    EachRecord(c, "season_best_elevens", g.season_best_elevens, [&](const t_season_best_eleven& b) {
        c.Competition("competition", b.competition);
        c.Player("players", b.players);
        c.Team("teams", b.teams);
        c.Player("best_player", b.best_player);
        c.Team("best_player_team", b.best_player_team);
    });
}

template <class C>
void CheckHistories(const GameData& g, C& c) {
    EachRecord(c, "honours", g.honours, [&](const t_honour& h) {
        c.Competition("competition", h.competition);
        c.Team("team", h.team);
        c.CoachOrNationalTeam("coach", h.coach);
    });
    EachRecord(c, "placing_records", g.placing_records, [&](const t_placing_record& p) {
        c.Kind("kind", p.kind);
        c.Team("team", p.team);
        c.CoachOrNationalTeam("coach", p.coach);
    });
    EachRecord(c, "top_scorers", g.top_scorers, [&](const t_top_scorer& t) {
        c.Competition("competition", t.competition);
        c.Team("team", t.team);
        c.Player("player", t.player);
    });
    EachRecord(c, "coach_seasons", g.coach_seasons, [&](const t_coach_season& s) {
        c.Coach("coach", s.coach);
        c.Team("team", s.team);
    });
    EachRecord(c, "player_seasons", g.player_seasons, [&](const t_player_season& s) {
        c.Player("player", s.player);
        c.Team("club", s.club);
    });
    const auto check_tallies = [&](const t_competition_tally& t) {
        c.Player("player", t.player);
        c.Competition("competition", t.competition);
        c.Team("club", t.club);
    };
    EachRecord(c, "season_goals", g.season_goals, check_tallies);
    EachRecord(c, "season_appearances", g.season_appearances, check_tallies);
    EachRecord(c, "club_competition_history", g.club_competition_history,
               [&](const t_club_result& r) {
                   c.Team("team", r.team);
                   c.Kind("kind", r.kind);
               });
}

template <class C>
void CheckClubs(const GameData& g, C& c) {
    // A news item's text is the body'th of the table of message texts.
    const auto news_body_count = static_cast<std::int64_t>(news_bodies.size());
    EachRecord(c, "inbox", g.inbox, [&](const t_news_item& n) {
        c.Team("club", n.club);
        c.Player("player", n.player);
        c.Between("body", n.body, 1, news_body_count);
    });
    EachRecord(c, "transfer_log", g.transfer_log, [&](const t_transfer& t) {
        c.Player("player", t.player);
        c.Team("from_team", t.from_team);
        c.Team("to_team", t.to_team);
    });
    EachRecord(c, "loans", g.loans, [&](const t_loan& l) {
        c.Player("player", l.player);
        c.Team("owner", l.owner);
    });
    EachRecord(c, "stadium_works", g.stadium_works,
               [&](const t_stadium_work& w) { c.Team("team", w.team); });
    EachRecord(c, "coach_appointment_log", g.coach_appointment_log,
               [&](const t_coach_appointment& a) {
                   c.Coach("coach", a.coach);
                   c.Team("team", a.team);
               });
    EachRecord(c, "default_lineups", g.default_lineups, [&](const t_default_lineup& l) {
        c.Team("team", l.team);
        c.PitchCode("positions", l.positions);
        c.Player("players", l.players);
    });
    EachRecord(c, "saved_tactics", g.saved_tactics, [&](const t_saved_tactic& t) {
        c.Team("team", t.team);
        c.Coach("coach", t.coach);
        c.PitchCode("positions", t.positions);
        c.Player("players", t.players);
    });
    EachRecord(c, "callups", g.callups, [&](const t_callup& k) {
        c.Player("player", k.player);
        c.Team("return_team", k.return_team);
    });
    EachRecord(c, "state_dismissals", g.state_dismissals, [&](const t_state_dismissal& d) {
        c.Coach("coach", d.coach);
        c.Team("club", d.club);
    });
    EachRecord(c, "regional_division_candidates", g.regional_division_candidates,
               [&](const t_regional_candidate& r) {
                   c.Team("team", r.team);
                   c.Between("state", r.state, 0, kStateCount - 1);
               });
}

}  // namespace

std::string SavedGameIndexFault(const GameData& g) {
    // Player 0 is the dummy every line-up slot may point at: a game without it is broken.
    if (g.players.empty()) return "players: falta o jogador 0";
    return FirstOutOfRange<RangeCheck>(
        [&g](auto& c) {
            CheckState(g.game_state, static_cast<std::int64_t>(g.teams.size()), c);
            // Finances are kept per club and reached by team index.
            c.Between(
                "league_club_count + background_club_count (finances)",
                std::int64_t{g.game_state.league_club_count} + g.game_state.background_club_count,
                0, static_cast<std::int64_t>(g.finances.size()));
            CheckPeople(g, c);
            CheckSeason(g, c);
            CheckMatches(g, c);
            CheckHistories(g, c);
            CheckClubs(g, c);
        },
        g);
}

}  // namespace kv
