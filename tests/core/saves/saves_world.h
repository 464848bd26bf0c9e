#pragma once
// Games populated in code for the saved-game tests: every saved table holds several records
// whose bytes are all in use (names with tails, reserved bytes, dates, money), with every
// index pointing at a real entry, so a block lost or cut short shows in the bytes. What a load
// cross-checks agrees: one human coach at club 3, clubs and coaches that name each other,
// leagues that hold the clubs they count, standings that add up and count the league matches
// played, a league day to stand on.

#include <signal.h>
#include <sys/resource.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <random>
#include <string>
#include <type_traits>
#include <vector>

#include "core/game_data.h"
#include "core/lookups.h"
#include "core/picture_paths.h"
#include "core/record_io.h"
#include "core/saved_field_domains.h"
#include "season/calendar.h"
#include "season/competition_progress.h"
#include "season/contract_dates.h"
#include "season/pairing_tables.h"
#include "season/saved_game_consistency.h"

namespace kv::test {

// Fills every field of a record: whole numbers 0 or 1 (valid for every index and code the
// loader checks), bytes and money at random, dates within the game's years, names of random
// length with a tail of leftover bytes.
struct FieldFiller {
    std::mt19937& rng;

    template <class T>
    requires std::is_arithmetic_v<T>
    void operator()(T& v) {
        if constexpr (std::is_same_v<T, std::uint8_t>)
            v = static_cast<std::uint8_t>(rng());
        else if constexpr (std::is_same_v<T, std::int64_t>)
            v = static_cast<std::int64_t>(rng()) * 10000;
        else if constexpr (std::is_same_v<T, double>)
            v = 41000 + static_cast<double>(rng() % 4000) / 4;
        else if constexpr (std::is_same_v<T, float>)
            v = static_cast<float>(rng() % 100) / 8;
        else
            v = static_cast<T>(rng() % 2);
    }
    template <std::size_t N>
    void operator()(PString<N>& s) {
        for (char& c : s.bytes) c = static_cast<char>('a' + rng() % 26);
        s.length = static_cast<std::uint8_t>(rng() % (N + 1));
    }
};

// A checker of the field domains that moves each value outside its domain to the domain's
// nearest end, so that a world filled at random holds only values play can give.
struct IntoDomains : RangesAsBetween<IntoDomains> {
    void At(const char*, std::size_t) {}
    void AtState() {}
    void AtPart(const char*, std::size_t) {}
    template <class T>
    void Between(const char*, const T& value, std::int64_t lo, std::int64_t hi) {
        if constexpr (std::is_array_v<T> || requires { std::tuple_size<T>::value; }) {
            for (const auto& e : value) Between(nullptr, e, lo, hi);
        } else if (!field_range::InRange(value, lo, hi)) {
            const_cast<T&>(value) = static_cast<T>(value < static_cast<T>(lo) ? lo : hi);
        }
    }
    bool ok() const { return true; }
};

inline void PutIntoDomains(GameData& g) {
    RangeCheck<IntoDomains> into(g);
    EverySavedField(g, into);
}

template <class T>
void FillTable(std::vector<T>& table, int count, std::mt19937& rng) {
    table.assign(static_cast<std::size_t>(count), T{});
    FieldFiller filler{rng};
    FieldVisitor<FieldFiller> v{filler};
    for (T& r : table) RecordFields(r, v);
}

template <class T, std::size_t N>
void FillFixed(std::array<T, N>& table, std::mt19937& rng) {
    FieldFiller filler{rng};
    FieldVisitor<FieldFiller> v{filler};
    for (T& r : table) RecordFields(r, v);
}

// The counters of the cups, the club world cup and the national-team tournament as the days of
// theirs the calendar has passed leave them (a world stands on its tournament's first day at the
// latest, and before the club world cup's last).
inline void CountTheDaysPassed(GameData& g) {
    t_game_state& s = g.game_state;
    BuildSeasonCalendar(g);
    const auto passed = [&g, &s](int kind) {
        int days = 0;
        for (int day = 1; day < s.calendar_day; ++day) days += g.calendar[day - 1].day_type == kind;
        return days;
    };
    s.national_cup_round = NationalCupHasExtraRound(g) ? 0 : 1;
    s.national_cup_leg = 1;
    for (int d = passed(ckNationalCup); d > 0; --d)
        AdvanceNationalCupCounters(s.national_cup_round, s.national_cup_leg);
    s.continental_cup_phase = s.continental_cup_round = s.continental_cup_leg = 1;
    for (int d = passed(ckContinentalCup); d > 0; --d)
        AdvanceContinentalCupCounters(false, s.continental_cup_phase, s.continental_cup_round,
                                      s.continental_cup_leg);
    s.second_cup_phase = s.second_cup_round = s.second_cup_leg = 1;
    for (int d = passed(ckSecondContinentalCup); d > 0; --d)
        AdvanceContinentalCupCounters(true, s.second_cup_phase, s.second_cup_round,
                                      s.second_cup_leg);
    s.club_world_cup_stage = 1 + passed(ckClubWorldCup);
    s.tournament_round = 1;
    s.tournament_leg = 1;
    s.tournament_over = 0;
}

// A world whose league fixtures are all played has closed its leagues: the roll of honour holds
// each division's champion and runner-up of the current season, by the standings, as play
// writes them; in any other the current season has crowned no one yet.
inline void CrownTheDecidedLeagues(GameData& g) {
    std::erase_if(g.honours, [&g](const t_honour& h) { return h.season == g.game_state.season; });
    bool any = false;
    for (const t_fixture& f : g.fixtures) {
        if (f.kind != ckNationalLeague) continue;
        if (!f.played) return;
        any = true;
    }
    if (!any) return;
    for (const t_league_config& config : g.league_configs)
        for (int d = 1; d <= std::min(config.division_count, 4); ++d)
            for (int placing = 1; placing <= 2; ++placing) {
                const int team = config.standings[d - 1][placing - 1];
                if (team < 0 || team >= static_cast<int>(g.teams.size())) continue;
                g.honours.push_back(
                    {g.game_state.season,
                     FindCompetitionId(g, ckNationalLeague, g.teams[team].country, d, -1, -1), team,
                     placing, -1});
            }
}

// The game's day agrees with its fixtures: each a league match dated on a league day of the
// season's calendar, those played before the day the game stands on and the others from it on,
// the league's counters counting the days played, and the tables as the matches played give
// them (every other table empty).
// A player of the world's league clubs (the first eleven of each, never called up), for a
// record that names `player`.
inline int WorldClubPlayer(const GameData& g, int player) {
    const int club_players =
        std::min(11 * g.game_state.league_club_count, static_cast<int>(g.players.size()) - 1);
    return player >= 1 && player <= club_players ? player : 1 + std::abs(player) % club_players;
}

inline void AgreeWithTheDay(GameData& g) {
    t_game_state& s = g.game_state;
    BuildSeasonCalendar(g);
    std::vector<int> before, after;
    for (int day = 1; day <= kCalendarDays; ++day)
        if (g.calendar[day - 1].day_type == ckNationalLeague)
            (day < s.calendar_day ? before : after).push_back(day);
    std::size_t next_before = 0, next_after = 0;
    for (t_fixture& f : g.fixtures) {
        f.kind = ckNationalLeague;
        f.owner = 0;                              // the first league
        f.home_penalties = f.away_penalties = 0;  // no shoot-out after a league match
        if (f.played && before.empty()) f.played = 0;
        if (!f.played && after.empty()) f.played = 1;
        const std::vector<int>& days = f.played ? before : after;
        std::size_t& next = f.played ? next_before : next_after;
        f.date = g.calendar[days[next++ % days.size()] - 1].date;
    }
    // The archive holds a match for each league fixture played, its own records first, with
    // the fixture's score and crowd (all in one sector) and no starter named; the records left
    // over are friendlies of the season's first day. The result history's rows of the season
    // are the archived matches, in order, after the rows of the seasons before.
    std::size_t archived = 0;
    for (t_fixture& f : g.fixtures) {
        if (!f.played || f.home < 0 || f.away < 0) continue;
        if (archived == g.match_archive.size()) g.match_archive.emplace_back();
        t_archived_match& m = g.match_archive[archived++];
        m.kind = ckNationalLeague;
        m.leg = 1;
        m.team[0] = f.home;
        m.team[1] = f.away;
        m.date = f.date;
        m.goals[0] = f.home_goals;
        m.goals[1] = f.away_goals;
        m.gate_income = f.gate_income;
        f.attendance = std::min<std::int32_t>(f.attendance, field_domain::kLastSectorSeats);
        m.attendance = f.attendance;
    }
    for (std::size_t m = archived; m < g.match_archive.size(); ++m) {
        g.match_archive[m].kind = ckFriendly;
        g.match_archive[m].date = g.calendar[0].date;
    }
    std::erase_if(g.result_history, [&s](const t_result_entry& r) { return r.season >= s.season; });
    for (t_archived_match& m : g.match_archive) {
        m.on_penalties = 0;
        std::fill(std::begin(m.shootout_goals), std::end(m.shootout_goals), 0);
        for (auto& side : m.lineup) std::fill(std::begin(side), std::end(side), 0);
        std::fill(std::begin(m.sector_attendance), std::end(m.sector_attendance), 0);
        m.sector_attendance[0] = m.attendance;
        g.result_history.push_back(
            {m.team[0], m.team[1], m.goals[0], m.goals[1], s.season, m.kind});
    }
    const int per_half = s.league_format == kDivisionsOf10 ? 9 : 19;
    const int played = static_cast<int>(std::min(next_before, before.size()));
    s.league_turn = played < per_half ? 1 : 2;
    s.league_round = played - (s.league_turn - 1) * per_half + 1;

    // The tables as the league matches played give them; every other table empty.
    for (t_team& t : g.teams)
        for (auto tally : {&t_team::points, &t_team::played, &t_team::wins, &t_team::losses,
                           &t_team::goals_for, &t_team::goals_against})
            std::fill(std::begin(t.*tally), std::end(t.*tally), 0);
    for (const t_fixture& f : g.fixtures)
        if (f.kind == ckNationalLeague && f.played && f.home >= 0 && f.away >= 0) {
            constexpr int k = ckNationalLeague;
            t_team& home = g.teams[f.home];
            t_team& away = g.teams[f.away];
            ++home.played[k], ++away.played[k];
            home.goals_for[k] += f.home_goals, home.goals_against[k] += f.away_goals;
            away.goals_for[k] += f.away_goals, away.goals_against[k] += f.home_goals;
            if (f.home_goals == f.away_goals) {
                ++home.points[k], ++away.points[k];
            } else {
                t_team& winner = f.home_goals > f.away_goals ? home : away;
                t_team& loser = f.home_goals > f.away_goals ? away : home;
                winner.points[k] += 3, ++winner.wins[k], ++loser.losses[k];
            }
        }

    // The season's goals each by a player with a line of the season at the club it counts,
    // after the lines of the seasons before.
    for (std::size_t k = 0; k < g.season_goals.size(); ++k) {
        t_competition_tally& e = g.season_goals[k];
        e.player = WorldClubPlayer(g, e.player);
        e.club = g.players[e.player].team;
        g.player_seasons[g.player_seasons.size() - g.season_goals.size() + k] = {
            e.player, e.count, 0, 0, 1, 0, s.season, e.club};
    }
    // The season's games by competition, one entry for each line of the season; each player's
    // career figures the sums of his lines.
    std::size_t current = g.player_seasons.size();
    while (current > 0 && g.player_seasons[current - 1].season == s.season) --current;
    g.season_appearances.resize(g.player_seasons.size() - current);
    for (std::size_t k = 0; k < g.season_appearances.size(); ++k) {
        const t_player_season& line = g.player_seasons[current + k];
        t_competition_tally& a = g.season_appearances[k];
        a.player = line.player, a.club = line.club, a.count = line.games;
    }
    for (std::size_t p = 1; p < g.players.size(); ++p)
        g.players[p].goals = g.players[p].games = g.players[p].cards = 0;
    for (const t_player_season& l : g.player_seasons) {
        t_player& p = g.players[static_cast<std::size_t>(l.player)];
        p.goals += l.goals, p.games += l.games, p.cards += l.yellow_cards + l.red_cards;
    }

    CountTheDaysPassed(g);
    CrownTheDecidedLeagues(g);
    RecomputeDerivedValues(g);
    const ClubPayrolls payrolls = CountClubPayrolls(g);
    for (std::size_t club = 0; club < payrolls.squad.size(); ++club)
        g.teams[club].squad_size = payrolls.squad[club];
}

// A world player's contract, given on a day of the game.
inline TDateTime WorldContractEnd(int player) {
    return EarliestContractEnd() + static_cast<double>(player % 400);
}

// The cross-checks of a whole game made true of a randomly filled one.
inline void MakeConsistent(GameData& g, int clubs) {
    t_game_state& s = g.game_state;
    constexpr int kHumanClub = 3;
    for (t_team& t : g.teams) t.human = 0;
    for (t_coach& c : g.coaches) c.human = 0;
    g.teams[kHumanClub].human = 1;
    g.coaches[g.teams[kHumanClub].coach].human = 1;
    std::fill(std::begin(s.human_clubs), std::end(s.human_clubs), -1);
    std::fill(std::begin(s.human_coaches), std::end(s.human_coaches), -1);
    s.human_clubs[0] = kHumanClub;
    s.human_coaches[0] = g.teams[kHumanClub].coach;
    s.human_count = 1;
    s.user_club = kHumanClub;
    s.current_coach = g.teams[kHumanClub].coach;
    std::fill(std::begin(s.tournament_human_teams), std::end(s.tournament_human_teams), -1);
    s.tournament_human_count = 0;
    for (auto& level : s.tournament_ranking) std::fill(std::begin(level), std::end(level), -1);

    // A club and its coach name each other: a coach the clubs do not name is at none.
    for (std::size_t k = 0; k < g.coaches.size(); ++k) {
        const int club = g.coaches[k].club;
        if (club >= 0 && (club >= static_cast<int>(g.teams.size()) ||
                          g.teams[club].coach != static_cast<int>(k)))
            g.coaches[k].club = -1;
        g.coaches[k].employed = g.coaches[k].club >= 0 ? 1 : 0;
    }

    // Every league club in the first league, the divisions as the teams say.
    for (t_league_config& l : g.league_configs) {
        for (auto& division : l.division_clubs)
            std::fill(std::begin(division), std::end(division), -1);
        l.club_count = 0;
    }
    t_league_config& league = g.league_configs[0];
    int filled[4] = {};
    for (int i = 0; i < clubs; ++i) {
        const int d = (g.teams[i].division - 1) % league.division_count;
        const int slot = filled[d]++;
        if (slot < 20) league.division_clubs[d][slot] = i, g.teams[i].country = league.country;
    }
    // The registry a new game builds for the world's leagues: the friendlies' entry first, then
    // keys of every other kind, none twice.
    std::vector<t_competition> keys{{ckFriendly, -1, -1}};
    for (std::size_t l = 0; l < g.league_configs.size(); ++l) {
        // Each league of a country of its own.
        if (l > 0) g.league_configs[l].country = g.league_configs[0].country + static_cast<int>(l);
        for (int d = 1; d <= std::clamp(g.league_configs[l].division_count, 0, 4); ++d)
            keys.push_back({ckNationalLeague, g.league_configs[l].country, d});
        keys.push_back({ckNationalCup, g.league_configs[l].country, -1});
    }
    for (int continent = ctEurope; continent <= ctAsia; ++continent)
        keys.push_back({ckContinentalCup, -1, continent});
    for (const int kind : {ckClubWorldCup, ckWorldCup, ckAmericasNationsCup, ckEuropeanNationsCup})
        keys.push_back({kind, -1, -1});
    for (std::size_t k = 0; k < g.competitions.size(); ++k)
        g.competitions[k] = keys[k % keys.size()];
    for (int d = 0; d < league.division_count; ++d) league.club_count += std::min(filled[d], 20);
    // Each league match one the season's schedule makes of a division's slots, the divisions
    // taking turns, each from the first of its double round robin on: no club meets another
    // twice in a leg or plays twice in a round.
    std::vector<std::vector<t_fixture>> scheduled(league.division_count);
    for (int d = 0; d < league.division_count; ++d)
        for (int leg = 1; leg <= 2; ++leg)
            for (int round = 1; round <= 19; ++round)
                for (int match = 1; match <= 10; ++match) {
                    const SlotPairing p = Pairing20Teams(round, leg, match);
                    const int home = league.division_clubs[d][p.home - 1];
                    const int away = league.division_clubs[d][p.away - 1];
                    if (home >= 0 && away >= 0) {
                        t_fixture& f = scheduled[d].emplace_back();
                        f.home = home, f.away = away, f.round = round, f.leg = leg;
                    }
                }
    std::vector<std::size_t> next(scheduled.size(), 0);
    for (std::size_t k = 0; k < g.fixtures.size(); ++k) {
        t_fixture& f = g.fixtures[k];
        const std::size_t d = k % scheduled.size();
        if (f.home < 0 || f.away < 0) continue;
        if (next[d] == scheduled[d].size()) {  // past the schedule: a tie with no clubs
            f.home = f.away = -1;
            continue;
        }
        const t_fixture& made = scheduled[d][next[d]++];
        f.home = made.home, f.away = made.away, f.round = made.round, f.leg = made.leg;
    }
    // The clubs the league has no slot for (a world of more than forty) play in none.
    s.background_club_count += clubs - league.club_count;
    s.league_club_count = league.club_count;

    // The records hold what the teams files allow: drawable names, flags, roles and ages.
    for (std::size_t i = 1; i < g.players.size(); ++i) {
        t_player& p = g.players[i];
        if (p.name.raw().find_first_not_of(' ') == std::string_view::npos) p.name.set("Jogador");
        p.star %= 2;
        p.age = 16 + static_cast<int>(i % 27);
        p.contract_end = WorldContractEnd(static_cast<int>(i));
    }
    // One stadium work under way at a club at most, as the stadium window orders them.
    std::vector<bool> building(g.teams.size(), false);
    for (t_stadium_work& w : g.stadium_works) {
        if (!w.in_progress || w.team < 0) continue;
        if (building[w.team]) w.in_progress = 0;
        building[w.team] = true;
    }
    // Each news item one of the message texts.
    for (std::size_t k = 0; k < g.inbox.size(); ++k)
        g.inbox[k].body = 1 + static_cast<int>(k * 13 % 74);
    for (t_coach& c : g.coaches)
        if (!c.name.empty() && c.name.raw().find_first_not_of(' ') == std::string_view::npos)
            c.name.set("Técnico");
    s.home_regional_division = 0;
    // The game of the home country, whose league the world plays.
    s.main_country = kHomeCountry;
    // Names the game gives and the files' readers keep: something to draw.
    s.national_cup_name.set("Copa do Brasil");
    for (t_national_team_entry& n : g.national_team_list)
        if (n.coach_name.empty()) n.coach_name.set("Técnico");
    // The world plays league matches only: its state championships and continental cups have
    // drawn no group yet.
    for (t_state_league& state : g.state_leagues)
        for (auto& group : state.groups) std::fill(std::begin(group), std::end(group), -1);
    for (auto* cup : {&s.continental_groups_south_america, &s.continental_groups_europe,
                      &s.second_cup_groups_south_america, &s.second_cup_groups_europe,
                      &s.continental_groups_africa, &s.continental_groups_asia})
        for (auto& group : *cup) std::fill(std::begin(group), std::end(group), -1);
    // No national-team tournament but the one a world stands on (StandOnDayOf), and no team in
    // its groups yet.
    s.world_cup_on = s.copa_america_on = s.euro_on = 0;
    for (auto& group : s.tournament_groups) std::fill(std::begin(group), std::end(group), -1);
    for (t_team& t : g.teams) t.tournament_group = t.group_slot = t.in_tournament = 0;

    // The histories as play appends them, all of seasons already over: roll-of-honour rows of
    // a competition never registered (which no title counter counts beyond them), placings of
    // the league to clubs, transfers between two clubs in the order of their days.
    const int past = std::max(s.season - 1, 1);
    for (t_honour& h : g.honours) h.season = past, h.competition = 0;
    for (t_coach& c : g.coaches) {
        std::fill(std::begin(c.titles), std::end(c.titles), 0);
        std::fill(std::begin(c.division_titles), std::end(c.division_titles), 0);
    }
    // Each placing record with its row of the roll of honour.
    for (std::size_t k = 0; k < g.placing_records.size(); ++k) {
        t_placing_record& r = g.placing_records[k];
        r.season = past, r.kind = ckNationalLeague, r.placing = 1 + static_cast<int>(k % 2);
        r.team = static_cast<int>(k) % clubs;
        r.area = g.teams[r.team].country;
        t_honour& h = g.honours[k];
        h.team = r.team, h.placing = r.placing, r.coach = h.coach;
    }
    // The top scorers each with his season's line at his club, scoring his goals there, and
    // counted in his career's; the players' other lines of the season before too.
    for (t_player_season& line : g.player_seasons) line.season = past;
    for (std::size_t k = 0; k < g.top_scorers.size(); ++k) {
        t_top_scorer& t = g.top_scorers[k];
        t.season = past, t.player = 1 + static_cast<int>(k), t.team = g.players[t.player].team;
        t.goals = 1;
        g.players[t.player].goals = std::max(g.players[t.player].goals, t.goals);
        g.player_seasons[k] = {t.player, t.goals, 0, 0, 1, 0, past, t.team};
    }
    // Each club leaves the league once a season.
    for (std::size_t k = 0; k < g.club_competition_history.size(); ++k) {
        t_club_result& r = g.club_competition_history[k];
        r.season = past, r.kind = ckNationalLeague;
        r.team = static_cast<int>(k) % s.league_club_count;
    }
    // A coach's lines at his own club, which a new game gave him (coach j coaches club j) and
    // his appointments keep him at; his ranking points those of his lines.
    for (t_coach& c : g.coaches) c.ranking_points = c.world_ranking_points = 0;
    for (std::size_t k = 0; k < g.coach_seasons.size(); ++k) {
        t_coach_season& c = g.coach_seasons[k];
        c.season = past;
        c.coach = c.team = static_cast<int>(k) % clubs;
        g.coaches[c.coach].ranking_points += c.points;
    }
    for (std::size_t k = 0; k < g.coach_appointment_log.size(); ++k) {
        t_coach_appointment& a = g.coach_appointment_log[k];
        a.coach = a.team = static_cast<int>(k) % clubs;
        a.season = past;
    }
    for (t_coach& c : g.coaches) c.world_ranking_points = c.ranking_points;
    // The teams of the round of a season before (only the current one's are held to the
    // players' lines), the teams of the season naming nobody: no total of ratings picked them.
    for (t_round_best_eleven& b : g.round_best_elevens) b.season = past;
    for (t_season_best_eleven& b : g.season_best_elevens) {
        std::fill(std::begin(b.players), std::end(b.players), 0);
        b.best_player = -1;
    }
    // No state title, table closed, nor bank loan.
    for (t_team& t : g.teams) {
        t.state_titles = 0;
        std::fill(std::begin(t.table_position), std::end(t.table_position), 0);
    }
    for (t_finance& f : g.finances) f.loan = 0;
    // The coach's club offers none of its players for loan: a coach lends or offers two at most.
    for (t_player& p : g.players)
        if (p.team == kHumanClub && p.loan_status == 1) p.loan_status = 0;
    // Rating totals of a few matches, rated 6.5 on average.
    for (std::size_t k = 0; k < g.rating_totals.size(); ++k) {
        t_rating_total& t = g.rating_totals[k];
        t.competition = 1;
        t.rating_count = static_cast<float>(1 + k % 4);
        t.rating_sum = 6.5f * t.rating_count;
    }
    // The archived events as play writes them: first the substitutions the substitutes' ratings
    // were written from, in order, each bringing on a real player; then goals and cards.
    for (std::size_t k = 0; k < g.match_event_archive.size(); ++k) {
        t_match_event& e = g.match_event_archive[k];
        if (k < g.substitute_ratings.size()) {
            t_substitute_rating& r = g.substitute_ratings[k];
            r.player = 1 + static_cast<int>(k);
            e.kind = meSubstitution;
            e.match = r.archived_match;
            e.team = r.team;
            e.player = r.replaced;
            e.value = r.player;
        } else {
            e.kind = k % 2 == 0 ? meGoal : meCard;
            e.value = e.kind == meCard ? 1 + static_cast<int>(k % 3) : -1;
        }
    }
    // Transfers to the players' clubs, before the first season.
    for (std::size_t k = 0; k < g.transfer_log.size(); ++k) {
        t_transfer& t = g.transfer_log[k];
        t.player = 1 + static_cast<int>(k);
        t.to_team = g.players[t.player].team;
        t.from_team = (t.to_team + 1) % clubs;
        t.date = 41000 + static_cast<double>(k);
    }
    // The called up: every other one from a club outside the leagues (to the last national
    // team), the others put aside from their national team's squad.
    const int club_limit = s.league_club_count + s.background_club_count;
    const int nationals = static_cast<int>(g.teams.size()) - club_limit;
    for (std::size_t k = 0; k < g.callups.size(); ++k) {
        t_callup& c = g.callups[k];
        const int n = static_cast<int>(k);
        c.return_team = k % 2 == 0 ? s.league_club_count + n % std::max(s.background_club_count, 1)
                                   : club_limit + n % nationals;
        g.players[c.player].team =
            c.return_team < club_limit ? static_cast<int>(g.teams.size()) - 1 : -1;
    }
    // The lines of league clubs' players at their clubs, of a few matches each.
    for (std::size_t k = 0; k < g.player_seasons.size(); ++k) {
        t_player_season& l = g.player_seasons[k];
        l.player = WorldClubPlayer(g, l.player);
        l.club = g.players[l.player].team;
        l.games = 1 + static_cast<int>(k % 30);
        l.goals = std::min(l.goals, 1 + static_cast<int>(k % 7));
        l.yellow_cards = static_cast<int>(k % 3);
        l.red_cards = static_cast<int>(k % 2);
    }
    // The first league day on or after the day asked for.
    BuildSeasonCalendar(g);
    for (int day = s.calendar_day; day <= kCalendarDays; ++day)
        if (g.calendar[day - 1].day_type == s.match_kind) {
            s.calendar_day = day;
            break;
        }
    AgreeWithTheDay(g);
}

// Moves the game to the first day of `kind` of the first season from its own that has one, as
// a game saved on that kind's day stands; of the national-team tournaments only the one stood on
// is played.
inline void StandOnDayOf(GameData& g, int kind) {
    t_game_state& s = g.game_state;
    for (int season = s.season; season < s.season + 8; ++season) {
        t_game_state moved = s;
        moved.season = season;
        moved.world_cup_on = kind == ckWorldCup;
        moved.copa_america_on = kind == ckAmericasNationsCup;
        moved.euro_on = kind == ckEuropeanNationsCup;
        std::swap(s, moved);
        BuildSeasonCalendar(g);
        for (int day = 1; day <= kCalendarDays; ++day)
            if (g.calendar[day - 1].day_type == kind) {
                s.match_kind = kind;
                s.calendar_day = day;
                AgreeWithTheDay(g);
                return;
            }
        std::swap(s, moved);
    }
}

inline constexpr int kWorldClubs = 20;
inline constexpr int kWorldBackground = 4;
inline constexpr int kWorldTeams = kWorldClubs + kWorldBackground + 4;
inline constexpr int kWorldPlayers = 240;

// A game in its first days (season 1, nothing archived yet) or in its second season (every
// history and archive table filled); `scale` multiplies every table, for the benchmarks.
inline void FillWorld(GameData& g, bool second_season, unsigned seed = 7, int scale = 1) {
    std::mt19937 rng(seed);
    const int clubs = kWorldClubs * scale;
    const int background = kWorldBackground * scale;
    const int teams = clubs + background + 4;
    const int players = kWorldPlayers * scale;
    g.Reset();
    std::vector<t_game_state> state(1);
    FillTable(state, 1, rng);
    g.game_state = state[0];
    t_game_state& s = g.game_state;
    s.version = 14;
    s.season = second_season ? 2 : 1;
    s.calendar_day = second_season ? 140 : 12;
    s.match_kind = 1;
    s.league_round = 7;
    s.league_turn = 1;
    s.league_format = 2;
    s.league_club_count = clubs;
    s.background_club_count = background;
    s.user_club = 3;
    s.national_team = teams - 2;
    s.save_name.set("jogo.s14");

    FillTable(g.players, players, rng);
    g.players[0].team = -1;
    for (int i = 1; i < players; ++i) {
        // Eleven to a league club, as the game keeps them; the rest to the other teams.
        g.players[i].team = i <= 11 * clubs ? (i - 1) % clubs : clubs + i % (teams - clubs);
        g.players[i].position = i % 5;
        g.players[i].wage = static_cast<Money>(1000 + i * 37 % 40000) * 10000;  // as paid in play
    }
    FillTable(g.teams, teams, rng);
    for (int i = 0; i < teams; ++i) {
        g.teams[i].coach = i;
        g.teams[i].captain = (i * 7) % players;
        g.teams[i].division = i < clubs ? 1 + i % 2 : 0;
        g.teams[i].name.set("Clube " + std::to_string(i));
    }
    FillTable(g.coaches, teams + 6, rng);
    for (int i = 0; i < teams; ++i) g.coaches[i].club = i;
    FillTable(g.finances, clubs + background, rng);
    FillTable(g.national_team_list, 4, rng);
    for (int i = 0; i < 4; ++i) g.national_team_list[i].team = clubs + background + i;
    for (int d = 0; d < kTicketPriceRows; ++d)
        for (int k = 0; k < kStadiumSectors; ++k) g.ticket_prices[d][k] = 10 * d + k + 5;
    FillFixed(g.national_tournament_bracket, rng);
    FillFixed(g.club_world_cup_bracket, rng);
    FillFixed(g.state_leagues, rng);
    FillTable(g.competitions, 8 * scale, rng);
    FillTable(g.league_configs, scale, rng);
    g.league_configs[0].division_count = 2;
    g.league_configs[0].country = 29;
    FillTable(g.fixtures, 60 * scale, rng);
    for (t_fixture& f : g.fixtures) f.owner = 0;  // the first league
    FillTable(g.friendlies, 3, rng);
    FillTable(g.inbox, 5 * scale, rng);
    FillTable(g.default_lineups, 2, rng);
    FillTable(g.saved_tactics, 2, rng);
    FillTable(g.coach_appointment_log, 3, rng);

    const int n = second_season ? 6 * scale : 0;
    FillTable(g.result_history, 4 * n, rng);
    FillTable(g.match_archive, 2 * n, rng);
    FillTable(g.callups, n, rng);
    // Called up from the other teams' players: each league club keeps its eleven.
    for (std::size_t k = 0; k < g.callups.size(); ++k)
        g.callups[k].player = 11 * clubs + 1 + static_cast<int>(k);
    FillTable(g.match_event_archive, 5 * n, rng);
    FillTable(g.honours, n, rng);
    FillTable(g.placing_records, n, rng);
    FillTable(g.top_scorers, n, rng);
    FillTable(g.club_competition_history, n, rng);
    FillTable(g.transfer_log, n, rng);
    FillTable(g.stadium_works, n, rng);
    FillTable(g.loans, n, rng);
    FillTable(g.regional_division_candidates, n, rng);
    FillTable(g.player_ratings, 3 * n, rng);
    FillTable(g.substitute_ratings, n, rng);
    FillTable(g.player_seasons, 2 * n, rng);
    FillTable(g.season_goals, n, rng);
    FillTable(g.season_appearances, n, rng);
    FillTable(g.coach_seasons, n, rng);
    FillTable(g.state_dismissals, n, rng);
    FillTable(g.round_best_elevens, n, rng);
    FillTable(g.rating_totals, n, rng);
    FillTable(g.season_best_elevens, n, rng);
    PutIntoDomains(g);
    MakeConsistent(g, clubs);
}

// Writing fails once a file grows past this size, as on a full disk.
class FileSizeLimit {
  public:
    explicit FileSizeLimit(rlim_t bytes) {
        old_handler_ = ::signal(SIGXFSZ, SIG_IGN);
        ::getrlimit(RLIMIT_FSIZE, &old_);
        rlimit lower = old_;
        lower.rlim_cur = bytes;
        ::setrlimit(RLIMIT_FSIZE, &lower);
    }
    ~FileSizeLimit() {
        ::setrlimit(RLIMIT_FSIZE, &old_);
        ::signal(SIGXFSZ, old_handler_);
    }

  private:
    rlimit old_{};
    sighandler_t old_handler_{};
};

// The load narrowed by one step while it lives: it takes only the days before the one the game
// stands on as it is made. A stand-in for a check grown narrower than what play writes.
class DayNarrowedLoad {
  public:
    explicit DayNarrowedLoad(const GameData& g) : narrower_(Fault) {
        last_day_ = g.game_state.calendar_day - 1;
    }
    // The narrowed check's words for the game.
    static std::string Fault(const GameData& g) {
        if (g.game_state.calendar_day <= last_day_) return {};
        return "calendar_day vale " + std::to_string(g.game_state.calendar_day) + ", fora de 1 a " +
               std::to_string(last_day_);
    }

  private:
    static inline std::int32_t last_day_ = 0;
    NarrowerLoadForTest narrower_;
};

// A game folder of its own with an empty sav/, removed afterwards.
class SavesFolder {
  public:
    SavesFolder() {
        std::string tmpl = (std::filesystem::temp_directory_path() / "kvsavesXXXXXX").string();
        root_ = ::mkdtemp(tmpl.data()) ? tmpl : std::string();
        std::filesystem::create_directory(root_ + "/sav");
        previous_ = GameFolder();
        SetGameFolder(root_);
    }
    ~SavesFolder() {
        SetGameFolder(previous_);
        std::error_code ec;
        std::filesystem::remove_all(root_, ec);
    }
    const std::string& root() const { return root_; }
    std::string sav(const std::string& name) const { return root_ + "/sav/" + name; }

  private:
    std::string root_;
    std::string previous_;
};

}  // namespace kv::test
