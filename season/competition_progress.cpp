#include "season/competition_progress.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <set>

#include "core/game_data.h"
#include "core/types.h"
#include "season/fault_text.h"

namespace kv {
namespace {

// The day of the season's calendar a fixture is dated on, 0 when the date is not in it.
int CalendarDayOf(const GameData& g, double date) {
    const double first = std::floor(g.calendar[0].date);
    const double day = std::floor(date) - first + 1;
    return day >= 1 && day <= kCalendarDays ? static_cast<int>(day) : 0;
}

// The days on which fixtures of `kind` were played.
int DaysPlayed(const GameData& g, int kind) {
    std::set<int> days;
    for (const t_fixture& f : g.fixtures) {
        if (f.kind == kind && f.played) days.insert(CalendarDayOf(g, f.date));
    }
    return static_cast<int>(days.size());
}

bool HasFixtures(const GameData& g, int kind) {
    for (const t_fixture& f : g.fixtures)
        if (f.kind == kind) return true;
    return false;
}

std::string CheckFixtureDays(const GameData& g) {
    const t_game_state& s = g.game_state;
    for (const t_fixture& f : g.fixtures) {
        if (f.kind == ckFriendly) continue;
        const int day = CalendarDayOf(g, f.date);
        if (day == 0 || g.calendar[day - 1].day_type != f.kind)
            return Says("season ", s.season, ": um jogo do tipo ", f.kind, " (rodada ", f.round,
                        ") tem data fora dos dias desse tipo no calendário da temporada");
        if (f.played && day > s.calendar_day)
            return Says("calendar_day ", s.calendar_day, " é anterior ao dia ", day,
                        ", que já tem jogos do tipo ", f.kind, " jogados");
        if (!f.played && f.home >= 0 && f.away >= 0 && day < s.calendar_day)
            return Says("calendar_day ", s.calendar_day, " passou do dia ", day,
                        ", que tem jogos do tipo ", f.kind, " por jogar");
    }
    // The national-team tournaments keep no fixtures: their matches played are in the archive.
    for (const t_archived_match& m : g.match_archive)
        if (const int day = CalendarDayOf(g, m.date); day > s.calendar_day)
            return Says("calendar_day ", s.calendar_day, " é anterior ao dia ", day,
                        ", que já tem jogos do tipo ", m.kind, " arquivados");
    return {};
}

// The league: league_round counts the rounds of the half league_turn, each half one round
// short of the clubs in a division.
std::string CheckLeague(const GameData& g) {
    const t_game_state& s = g.game_state;
    const int last = s.league_format == kDivisionsOf10 ? 10 : 20;
    const bool in_range = s.league_turn == 1 ? s.league_round < last : s.league_round <= last;
    const int counted = (s.league_turn - 1) * (last - 1) + s.league_round - 1;
    const int played = DaysPlayed(g, ckNationalLeague);
    if (!in_range || counted != played)
        return Says("league_round ", s.league_round, " e league_turn ", s.league_turn,
                    " não batem com as ", played, " rodadas de liga jogadas");
    return {};
}

// The first continental cups: three group days in each of two phases, then knock-out rounds
// 4 to 7 of two legs.
std::string CheckContinentalCup(const GameData& g) {
    const t_game_state& s = g.game_state;
    if (!HasFixtures(g, ckContinentalCup)) return {};
    const int phase = s.continental_cup_phase, round = s.continental_cup_round,
              leg = s.continental_cup_leg;
    const bool groups = round >= 1 && round <= 3 && leg == 1 && (phase == 1 || phase == 2);
    const bool knock_out = round >= 4 && round <= 8 && phase == 2 && (leg == 1 || round < 8);
    const int counted = round < 4 ? (phase - 1) * 3 + round - 1 : 6 + (round - 4) * 2 + leg - 1;
    const int played = DaysPlayed(g, ckContinentalCup);
    if ((!groups && !knock_out) || counted != played)
        return Says("continental_cup_round ", round, " (continental_cup_phase ", phase,
                    ", continental_cup_leg ", leg, ") não bate com os ", played,
                    " dias de copa continental jogados");
    return {};
}

// The state championships: five group days, then the final phase's rounds.
std::string CheckStateChampionships(const GameData& g) {
    const t_game_state& s = g.game_state;
    if (!HasFixtures(g, ckStateChampionship)) return {};
    const int phase = s.state_league_phase, round = s.state_league_round;
    const bool in_range = (phase == 1 && round >= 1 && round <= 5) || (phase == 2 && round >= 1);
    const int counted = (phase == 2 ? 5 : 0) + round - 1;
    const int played = DaysPlayed(g, ckStateChampionship);
    if (!in_range || counted != played)
        return Says("state_league_round ", round, " (state_league_phase ", phase,
                    ") não bate com os ", played, " dias de estadual jogados");
    return {};
}

// The national-team tournament keeps no fixtures: its days played are those of the matches it
// archived this season. A season without a tournament leaves the counter of the last one.
std::string CheckTournament(const GameData& g) {
    const t_game_state& s = g.game_state;
    const bool tournament_season =
        std::any_of(std::begin(g.calendar), std::end(g.calendar),
                    [](const t_calendar_day& d) { return IsNationalTeamTournament(d.day_type); });
    if (!tournament_season) return {};
    std::set<int> days;
    for (const t_archived_match& m : g.match_archive)
        if (IsNationalTeamTournament(m.kind))
            if (const int day = CalendarDayOf(g, m.date); day > 0) days.insert(day);
    const int played = static_cast<int>(days.size());
    if (s.tournament_round - 1 != played)
        return Says("tournament_round ", s.tournament_round, " não bate com os ", played,
                    " dias do torneio de seleções jogados");
    return {};
}

}  // namespace

std::string CompetitionProgressFault(const GameData& game) {
    for (auto check : {CheckFixtureDays, CheckLeague, CheckContinentalCup, CheckStateChampionships,
                       CheckTournament})
        if (std::string fault = check(game); !fault.empty()) return fault;
    return {};
}

}  // namespace kv
