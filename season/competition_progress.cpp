#include "season/competition_progress.h"

#include <algorithm>
#include <array>
#include <bitset>
#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "core/dates.h"
#include "core/field_readers.h"
#include "core/game_data.h"
#include "core/types.h"
#include "season/bracket_layout.h"
#include "season/calendar.h"
#include "season/draw_helpers.h"
#include "season/fault_text.h"
#include "season/fixture_list.h"
#include "season/group_tables.h"
#include "season/national_tournaments.h"
#include "season/pairing_tables.h"

namespace kv {
namespace {

// The day of the season's calendar a fixture is dated on, 0 when the date is not in it. The
// calendar's days are whole days from its first, so the whole days past it give the day, with no
// rounding call: every load takes the day of every fixture and archived match.
int CalendarDayOf(const GameData& g, double date) {
    // The whole days of the dates, as std::floor gives them, without its call for every fixture
    // of the season (the dates are read finite and within the game's days).
    const auto whole = [](double d) {
        const auto t = static_cast<std::int64_t>(d);
        return static_cast<double>(t) > d ? t - 1 : t;
    };
    const std::int64_t day = whole(date) - whole(g.calendar[0].date) + 1;
    return day >= 1 && day <= kCalendarDays ? static_cast<int>(day) : 0;
}

// What the calendar and the match archive say of the season so far, read once for all checks.
// Play stops on every day of a competition, so the days of a kind before the one the game
// stands on are the days of it played.
class SeasonSoFar {
  public:
    explicit SeasonSoFar(const GameData& g) : tournament_(SeasonTournament(g)) {
        const int today = g.game_state.calendar_day;
        for (int day = 1; day <= kCalendarDays; ++day) {
            const int type = g.calendar[day - 1].day_type;
            if (type < 0 || type >= kCompetitionKindCount) continue;
            days_[type].push_back(day);
            if (day < today) ++passed_[type];
        }
        for (const t_archived_match& m : g.match_archive) {
            if (m.kind < 0 || m.kind >= kCompetitionKindCount) continue;
            const int day = CalendarDayOf(g, m.date);
            if (day == 0) continue;
            archived_[m.kind].set(day);
            if (m.kind == tournament_ || m.kind == ckClubWorldCup)
                kept_without_fixtures_[m.kind].push_back({day, &m});
        }
    }

    int scheduled(int kind) const { return static_cast<int>(days_[kind].size()); }
    int passed(int kind) const { return passed_[kind]; }
    // The days of `kind` in the calendar, in order.
    const std::vector<int>& days(int kind) const { return days_[kind]; }
    // The days with matches of `kind` in the archive.
    int archived_days(int kind) const { return static_cast<int>(archived_[kind].count()); }
    int tournament() const { return tournament_; }
    struct ArchivedOn {
        int day;
        const t_archived_match* match;
    };
    // The archived matches of the season's national-team tournament or of the club world cup,
    // which keep no fixtures.
    const std::vector<ArchivedOn>& archived_matches(int kind) const {
        return kept_without_fixtures_[kind];
    }

  private:
    std::array<std::vector<int>, kCompetitionKindCount> days_;
    std::array<int, kCompetitionKindCount> passed_{};
    std::array<std::bitset<kCalendarDays + 1>, kCompetitionKindCount> archived_{};
    int tournament_;
    std::array<std::vector<ArchivedOn>, kCompetitionKindCount> kept_without_fixtures_;
};

// The days on which fixtures of `kind` were played.
int DaysPlayed(const GameData& g, int kind) {
    std::bitset<kCalendarDays + 1> days;  // 0: a date outside the season
    for (const t_fixture& f : g.fixtures)
        if (f.kind == kind && f.played)
            days.set(static_cast<std::size_t>(CalendarDayOf(g, f.date)));
    return static_cast<int>(days.count());
}

bool HasFixtures(const GameData& g, int kind) {
    for (const t_fixture& f : g.fixtures)
        if (f.kind == kind) return true;
    return false;
}

// The game stands on a day it has still to play: everything before it is played, nothing from
// it on.
// A friendly's fixture is what booking writes: two clubs, on a day the calendar keeps for
// friendlies, in no competition's rounds or legs. Whether it is played says nothing of its day:
// a friendly called off when its coach loses his club keeps its fixture unplayed.
std::string FriendlyFixtureFault(const GameData& g, std::size_t i) {
    const t_fixture& f = g.fixtures[i];
    const auto fault = [i](const char* field, auto value, const char* why) {
        return Says("fixtures[", i, "].", field, " vale ", value, ", e um amistoso ", why);
    };
    if (f.round != -1) return fault("round", f.round, "não tem rodada (-1)");
    if (f.leg != -1) return fault("leg", f.leg, "não tem jogo de ida ou volta (-1)");
    if (!InTable(g.teams, f.home)) return fault("home", f.home, "é entre dois times da tabela");
    if (!InTable(g.teams, f.away) || f.away == f.home)
        return fault("away", f.away, "é entre dois times diferentes da tabela");
    const int day = CalendarDayOf(g, f.date);
    if (day == 0 || g.calendar[day - 1].day_type != ckFriendly)
        return fault("date", FormatDate(f.date), "é marcado num dia de amistosos do calendário");
    return {};
}

std::string CheckFixtureDays(const GameData& g) {
    const t_game_state& s = g.game_state;
    for (std::size_t i = 0; i < g.fixtures.size(); ++i) {
        const t_fixture& f = g.fixtures[i];
        if (f.kind == ckFriendly) {
            if (std::string fault = FriendlyFixtureFault(g, i); !fault.empty()) return fault;
            continue;
        }
        const int day = CalendarDayOf(g, f.date);
        if (day == 0 || g.calendar[day - 1].day_type != f.kind)
            return Says("season ", s.season, ": um jogo do tipo ", f.kind, " (rodada ", f.round,
                        ") tem data fora dos dias desse tipo no calendário da temporada");
        if (f.played && day >= s.calendar_day)
            return Says("calendar_day ", s.calendar_day, " não vem depois do dia ", day,
                        ", que já tem jogos do tipo ", f.kind, " jogados");
        if (!f.played && f.home >= 0 && f.away >= 0 && day < s.calendar_day)
            return Says("calendar_day ", s.calendar_day, " passou do dia ", day,
                        ", que tem jogos do tipo ", f.kind, " por jogar");
    }
    // The club world cup and the national-team tournaments keep no fixtures: their matches
    // played are in the archive.
    for (const t_archived_match& m : g.match_archive)
        if (const int day = CalendarDayOf(g, m.date); day >= s.calendar_day)
            return Says("calendar_day ", s.calendar_day, " não vem depois do dia ", day,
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

// The national cup starts a season at its extra round when it has one, else at round 1, and
// moves on a leg a day.
std::string CheckNationalCup(const GameData& g, const SeasonSoFar& so_far) {
    if (so_far.scheduled(ckNationalCup) == 0) return {};
    const t_game_state& s = g.game_state;
    std::int32_t round = NationalCupHasExtraRound(g) ? 0 : 1, leg = 1;
    const int days = so_far.passed(ckNationalCup);
    for (int d = 0; d < days; ++d) AdvanceNationalCupCounters(round, leg);
    if (s.national_cup_round != round || s.national_cup_leg != leg)
        return Says("national_cup_round ", s.national_cup_round, " e national_cup_leg ",
                    s.national_cup_leg, " não batem com os ", days,
                    " dias de copa nacional jogados, que a deixam na fase ", round, ", jogo ", leg);
    return {};
}

// The continental cups are drawn at the start of the season with every counter at 1.
std::string CheckContinentalCup(const GameData& g, const SeasonSoFar& so_far, bool second) {
    const int kind = second ? ckSecondContinentalCup : ckContinentalCup;
    if (so_far.scheduled(kind) == 0) return {};
    const t_game_state& s = g.game_state;
    std::int32_t phase = 1, round = 1, leg = 1;
    const int days = so_far.passed(kind);
    for (int d = 0; d < days; ++d) AdvanceContinentalCupCounters(second, phase, round, leg);
    const std::int32_t saved[] = {second ? s.second_cup_phase : s.continental_cup_phase,
                                  second ? s.second_cup_round : s.continental_cup_round,
                                  second ? s.second_cup_leg : s.continental_cup_leg};
    if (saved[0] == phase && saved[1] == round && saved[2] == leg) return {};
    const char* cup = second ? "second_cup_" : "continental_cup_";
    return Says(cup, "round ", saved[1], " (", cup, "phase ", saved[0], ", ", cup, "leg ", saved[2],
                ") não bate com os ", days, " dias de ",
                second ? "segunda copa continental" : "copa continental", " jogados");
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

// Competitions that keep no fixtures: each day of theirs the calendar has passed left its
// matches in the archive.
std::string CheckArchivedDays(const GameData& g, const SeasonSoFar& so_far, int kind,
                              const char* what) {
    const int passed = so_far.passed(kind), archived = so_far.archived_days(kind);
    if (passed == archived) return {};
    return Says("calendar_day ", g.game_state.calendar_day, " vem depois de ", passed, " dias ",
                what, " e o arquivo tem jogos de ", archived);
}

// The club world cup is drawn with the continental cups at stage 1 and plays a stage a day.
std::string CheckClubWorldCup(const GameData& g, const SeasonSoFar& so_far) {
    if (so_far.scheduled(ckClubWorldCup) == 0) return {};
    if (std::string fault = CheckArchivedDays(g, so_far, ckClubWorldCup, "do Mundial de Clubes");
        !fault.empty())
        return fault;
    const t_game_state& s = g.game_state;
    const int played = so_far.passed(ckClubWorldCup);
    if (s.club_world_cup_stage != played + 1)
        return Says("club_world_cup_stage ", s.club_world_cup_stage, " não bate com os ", played,
                    " dias de Mundial de Clubes jogados");
    return {};
}

// The national-team tournament's days played are those of the matches it archived this
// season; tournament_over is set on its last day and cleared when the season ends. A season
// without a tournament leaves the round counter of the last one.
std::string CheckTournament(const GameData& g, const SeasonSoFar& so_far) {
    const t_game_state& s = g.game_state;
    const int kind = so_far.tournament();
    if (kind < 0) {
        if (s.tournament_over != 0)
            return Says("tournament_over ", int{s.tournament_over},
                        " numa temporada sem torneio de seleções");
        return {};
    }
    if (std::string fault = CheckArchivedDays(g, so_far, kind, "do torneio de seleções");
        !fault.empty())
        return fault;
    // The groups play one round of matches: the draw sets the leg their pairings are read with to
    // 1 and nothing moves it (another leg turns home and away round in what a coach is shown).
    if (s.tournament_leg != 1)
        return Says("tournament_leg ", s.tournament_leg,
                    " num torneio de seleções, cujos grupos jogam um só turno");
    const int played = so_far.passed(kind), days = so_far.scheduled(kind);
    if (s.tournament_round - 1 != played)
        return Says("tournament_round ", s.tournament_round, " não bate com os ", played,
                    " dias do torneio de seleções jogados");
    const bool over = played == days;
    if (s.tournament_over != (over ? 1 : 0))
        return Says("tournament_over ", int{s.tournament_over}, " com ", played, " dos ", days,
                    " dias do torneio de seleções jogados");
    return {};
}

// The tournament's groups hold national teams, each once, in the groups its kind plays; the
// matches of its group days played are the pairings of those groups, every one of them.
std::string CheckTournamentGroups(const GameData& g, const SeasonSoFar& so_far) {
    const int kind = so_far.tournament();
    if (kind < 0) return {};
    const auto& groups = g.game_state.tournament_groups;
    const int used = TournamentGroupCount(kind);
    std::vector<bool> seen(g.teams.size(), false);
    for (int group = 0; group < 8; ++group)
        for (const std::int32_t team : groups[group]) {
            if (team < 0) continue;
            if (group >= used)
                return Says("tournament_groups: o grupo ", group + 1, " tem o ", TeamName(g, team),
                            " e o torneio só tem ", used, " grupos");
            if (!IsNationalTeam(g, team))
                return Says("tournament_groups: o grupo ", group + 1, " tem o ", TeamName(g, team),
                            ", que não é uma seleção");
            if (seen[team])
                return Says("tournament_groups tem a seleção ", TeamName(g, team), " duas vezes");
            seen[team] = true;
        }
    // The draw writes each team's group and slot into its record (and clears those of the teams
    // it leaves out): the two must name the same places.
    for (const t_national_team_entry& entry : g.national_team_list) {
        if (!InTable(g.teams, entry.team)) continue;
        const t_team& t = g.teams[entry.team];
        int group = 0, slot = 0;
        for (int gr = 0; gr < 8 && group == 0; ++gr)
            for (int sl = 0; sl < 4; ++sl)
                if (groups[gr][sl] == entry.team) group = gr + 1, slot = sl + 1;
        if (t.tournament_group != group || t.group_slot != slot)
            return Says("tournament_groups põe ", TeamName(g, entry.team), " no grupo ", group,
                        ", vaga ", slot, ", e o seu registro no grupo ", t.tournament_group,
                        ", vaga ", t.group_slot, " (tournament_group, group_slot)");
    }
    constexpr int kGroupDays = 3;
    const std::vector<int>& days = so_far.days(kind);
    for (int r = 1; r <= kGroupDays && r <= static_cast<int>(days.size()); ++r) {
        const int day = days[r - 1];
        if (day >= g.game_state.calendar_day) break;
        // The match day plays the pairings of the first leg; a slot left empty plays none.
        std::vector<std::pair<int, int>> pairings;
        for (int group = 0; group < used; ++group)
            for (int m = 1; m <= 2; ++m) {
                const SlotPairing p = Pairing4Teams(r, 1, m);
                const int home = groups[group][p.home - 1], away = groups[group][p.away - 1];
                if (home >= 0 && away >= 0) pairings.emplace_back(home, away);
            }
        for (const SeasonSoFar::ArchivedOn& a : so_far.archived_matches(kind)) {
            if (a.day != day) continue;
            const auto played = std::make_pair(a.match->team[0], a.match->team[1]);
            const auto it = std::find(pairings.begin(), pairings.end(), played);
            if (it == pairings.end())
                return Says("tournament_groups não tem o jogo ", TeamName(g, played.first), " x ",
                            TeamName(g, played.second), ", arquivado no ", r,
                            "º dia do torneio de seleções");
            pairings.erase(it);
        }
        if (!pairings.empty())
            return Says("tournament_groups tem o jogo ", TeamName(g, pairings[0].first), " x ",
                        TeamName(g, pairings[0].second), " no ", r,
                        "º dia do torneio de seleções, e o arquivo não");
    }
    return {};
}

// A single-match knock-out bracket, which the competition keeps instead of fixtures.
struct KeptBracket {
    int kind;
    const char* field;
    std::span<const t_bracket_tie> ties;
    int stage_now;                     // the stage its next day plays
    std::function<bool(int)> entrant;  // a team that may stand in the bracket
};

int WinnerOf(const t_archived_match& m) {
    if (m.goals[0] != m.goals[1]) return m.team[m.goals[0] > m.goals[1] ? 0 : 1];
    const ShootoutCounts shootout = ArchivedShootoutCounts(m);
    return m.team[shootout.home > shootout.away ? 0 : 1];
}

// The ties of every stage played are that day's archived matches, with their scores and
// winners; the ties of the stage to play next hold the teams of the competition, each once, and
// those the ties before them give it by the layout. The next stage's ties are known only once
// the competition's first day has passed (its draw comes before it, at no fixed day).
std::string CheckBracket(const GameData& g, const SeasonSoFar& so_far, const KeptBracket& b) {
    const BracketLayout& layout = BracketLayoutOf(b.kind);
    const std::vector<int>& days = so_far.days(b.kind);
    const auto tie = [&b](int number) -> const t_bracket_tie& { return b.ties[number - 1]; };
    for (const BracketStage& stage : layout.stages) {
        if (stage.stage > b.stage_now || stage.stage > static_cast<int>(days.size())) break;
        const int last = stage.first_tie + stage.ties - 1;
        if (stage.stage == b.stage_now) {
            if (b.stage_now == 1) break;
            std::vector<int> seen;
            for (int n = stage.first_tie; n <= last; ++n)
                for (const int team : {tie(n).team_a, tie(n).team_b}) {
                    if (!b.entrant(team))
                        return Says(b.field, ": o jogo ", n, " tem ", TeamName(g, team),
                                    ", que não disputa a competição");
                    if (std::find(seen.begin(), seen.end(), team) != seen.end())
                        return Says(b.field, ": ", TeamName(g, team), " está duas vezes nos jogos ",
                                    stage.first_tie, " a ", last);
                    seen.push_back(team);
                }
            for (const BracketFeed& feed : layout.feeds) {
                if (feed.stage != stage.stage) continue;
                const t_bracket_tie& t = tie(feed.tie);
                const bool a_fed =
                    feed.from_a == 0 || t.team_a == FedTeam(tie(feed.from_a), feed.losers);
                if (a_fed && t.team_b == FedTeam(tie(feed.from_b), feed.losers)) continue;
                const std::string teams = TeamName(g, t.team_a) + " x " + TeamName(g, t.team_b);
                if (feed.from_a == 0)
                    return Says(b.field, ": o jogo ", feed.tie, " tem ", teams,
                                ", e o segundo não é o vencedor do jogo ", feed.from_b);
                return Says(b.field, ": o jogo ", feed.tie, " tem ", teams, ", e não os ",
                            feed.losers ? "perdedores" : "vencedores", " dos jogos ", feed.from_a,
                            " e ", feed.from_b);
            }
            break;
        }
        const int day = days[stage.stage - 1];
        int archived = 0;
        for (const SeasonSoFar::ArchivedOn& a : so_far.archived_matches(b.kind))
            archived += a.day == day;
        if (archived != stage.ties)
            return Says(b.field, ": os jogos ", stage.first_tie, " a ", last, " e os ", archived,
                        " jogos arquivados do seu dia");
        for (int n = stage.first_tie; n <= last; ++n) {
            const t_bracket_tie& t = tie(n);
            const t_archived_match* played = nullptr;
            for (const SeasonSoFar::ArchivedOn& a : so_far.archived_matches(b.kind))
                if (a.day == day && a.match->team[0] == t.team_a && a.match->team[1] == t.team_b)
                    played = a.match;
            if (!played)
                return Says(b.field, ": o jogo ", n, " (", TeamName(g, t.team_a), " x ",
                            TeamName(g, t.team_b),
                            ") não está entre os jogos arquivados do seu dia");
            if (t.goals_a != played->goals[0] || t.goals_b != played->goals[1])
                return Says(b.field, ": o placar do jogo ", n, " não é o do jogo arquivado");
            if (t.winner != WinnerOf(*played))
                return Says(b.field, ": o vencedor do jogo ", n, " não é o do jogo arquivado");
        }
    }
    return {};
}

std::string CheckBrackets(const GameData& g, const SeasonSoFar& so_far) {
    const t_game_state& s = g.game_state;
    if (const int kind = so_far.tournament(); kind >= 0) {
        const auto drawn = [&s](int team) { return InGroups(s.tournament_groups, team); };
        const KeptBracket national{kind, "national_tournament_bracket",
                                   g.national_tournament_bracket, s.tournament_round, drawn};
        if (std::string fault = CheckBracket(g, so_far, national); !fault.empty()) return fault;
    }
    if (so_far.scheduled(ckClubWorldCup) == 0) return {};
    const int clubs = ClubLimit(g);
    const KeptBracket club_world_cup{ckClubWorldCup, "club_world_cup_bracket",
                                     g.club_world_cup_bracket, s.club_world_cup_stage,
                                     [clubs](int team) { return team >= 0 && team < clubs; }};
    return CheckBracket(g, so_far, club_world_cup);
}

}  // namespace

void AdvanceNationalCupCounters(std::int32_t& round, std::int32_t& leg) {
    if (leg == 1) {
        leg = 2;
    } else {
        CountUpTo(round, kLastRound);
        leg = 1;
    }
}

void AdvanceContinentalCupCounters(bool second_cup, std::int32_t& phase, std::int32_t& round,
                                   std::int32_t& leg) {
    if (second_cup || round >= 4) {
        if (leg == 1) {
            leg = 2;
        } else {
            if (round >= 4) CountUpTo(round, kLastRound);
            leg = 1;
        }
    }
    if (round < 4) {
        CountUpTo(round, kLastRound);
        if (round == 4 && phase == 1) {
            round = 1;
            phase = 2;
        }
    }
}

int SeasonTournament(const GameData& game) {
    for (const t_calendar_day& d : game.calendar)
        if (IsNationalTeamTournament(d.day_type)) return d.day_type;
    return -1;
}

std::string CompetitionProgressFault(const GameData& game) {
    for (auto check : {CheckFixtureDays, FixtureOwnersFault, CheckLeague, CheckStateChampionships})
        if (std::string fault = check(game); !fault.empty()) return fault;
    const SeasonSoFar so_far(game);
    for (auto check : {CheckNationalCup, CheckClubWorldCup, CheckTournament, CheckTournamentGroups,
                       CheckBrackets})
        if (std::string fault = check(game, so_far); !fault.empty()) return fault;
    for (const bool second : {false, true})
        if (std::string fault = CheckContinentalCup(game, so_far, second); !fault.empty())
            return fault;
    return GroupTablesFault(game);
}

}  // namespace kv
