#include "season/history_consistency.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <iterator>
#include <map>
#include <set>
#include <tuple>
#include <vector>

#include "core/dates.h"
#include "core/display_names.h"
#include "core/field_readers.h"
#include "core/game_data.h"
#include "core/lookups.h"
#include "core/types.h"
#include "season/bracket_layout.h"
#include "season/competition_progress.h"
#include "season/fault_text.h"
#include "season/fixture_list.h"
#include "season/state_championships.h"

namespace kv {
namespace {

// The rounds whose fixtures are a cup's final, and the state championships' round counter once
// their finals are closed.
constexpr int kNationalCupFinalRound = 5;
constexpr int kContinentalCupFinalRound = 7;
constexpr int kStateTitlesRound = 8;

// A row's placing that either finalist of a two-legged final may hold: the check does not work
// out the winner of a tie, only that its two teams hold first and second place.
constexpr int kEitherFinalist = 0;

template <class Table>
auto EntryAt(const Table& table, int index) -> decltype(&table[0]) {
    return InTable(table, index) ? &table[static_cast<std::size_t>(index)] : nullptr;
}

const t_competition* CompetitionOf(const GameData& g, int competition) {
    return competition > 0 && InTable(g.competitions, competition)
               ? &g.competitions[static_cast<std::size_t>(competition)]
               : nullptr;
}

std::string CompetitionText(const GameData& g, int competition) {
    std::string name = CompetitionName(g, competition);
    return name.empty() ? Says("competição ", competition) : name;
}

// The placings a competition of the kind gives: champion and runner-up, and third and fourth in
// the single-match brackets; none for a friendly.
int PlacingsOf(int kind) {
    if (kind <= ckFriendly || kind > ckSuperCup) return 0;
    return kind == ckClubWorldCup || IsNationalTeamTournament(kind) ? 4 : 2;
}

// Whether a team of that index could play a competition of the kind: the national-team
// tournaments are the national teams', everything else is the clubs'.
bool PlaysKind(const GameData& g, int kind, int team) {
    return IsNationalTeamTournament(kind) ? IsNationalTeam(g, team) : IsClub(g, team);
}

// Whether the competition is the one of its kind play names for the team: a league or national
// cup of the club's country, a state's championship of the club's state, a continental cup or
// super cup of the club's continent.
bool CompetitionFitsTeam(const GameData& g, const t_competition& c, int team) {
    const t_team& t = g.teams[static_cast<std::size_t>(team)];
    switch (c.kind) {
        case ckNationalLeague:
        case ckNationalCup:
            return c.area == t.country;
        case ckStateChampionship:
            return c.area == t.state;
        case ckContinentalCup:
        case ckSecondContinentalCup:
        case ckSuperCup:
            return c.division == ContinentOfCountry(t.country);
        default:
            return true;
    }
}

bool Scheduled(const GameData& g, int kind) {
    return std::any_of(g.calendar.begin(), g.calendar.end(),
                       [kind](const t_calendar_day& d) { return d.day_type == kind; });
}

// The rows of the current season's roll of honour the competitions decided so far wrote, as play
// writes them (the competition named by the team's country, division or state).
class DecidedPlacings {
  public:
    struct Row {
        std::int32_t competition;
        std::int32_t team;
        std::int32_t placing;  // kEitherFinalist: first or second, the other finalist the other
        int final_pair = -1;   // the other finalist's row
        int matched = -1;      // the honours row found for it
    };

    explicit DecidedPlacings(const GameData& g) : g_(g) {
        AddLeagues();
        AddStateTitles();
        AddCupFinals();
        AddSuperCups();
        AddBracket(ckClubWorldCup, Scheduled(g, ckClubWorldCup) &&
                                       g.game_state.club_world_cup_stage >= 4);
        const int tournament = SeasonTournament(g);
        if (tournament >= 0) AddBracket(tournament, g.game_state.tournament_over != 0);
    }

    std::vector<Row>& rows() { return rows_; }

  private:
    int Add(int kind, int team, int country, int division, int state, int state_group,
            int placing) {
        if (!InTable(g_.teams, team)) return -1;
        rows_.push_back(
            {FindCompetitionId(g_, kind, country, division, state, state_group), team, placing});
        return static_cast<int>(rows_.size()) - 1;
    }

    void AddFinal(int kind, int team_a, int team_b) {
        if (!InTable(g_.teams, team_a) || !InTable(g_.teams, team_b)) return;
        const int a = Add(kind, team_a, g_.teams[team_a].country, -1, -1, -1, kEitherFinalist);
        const int b = Add(kind, team_b, g_.teams[team_b].country, -1, -1, -1, kEitherFinalist);
        rows_[a].final_pair = b;
        rows_[b].final_pair = a;
    }

    // Every league closes its divisions on the day the last league round is played, with the
    // champion and the runner-up of the final tables.
    void AddLeagues() {
        bool any = false;
        for (const t_fixture& f : g_.fixtures) {
            if (f.kind != ckNationalLeague) continue;
            if (!f.played) return;
            any = true;
        }
        if (!any) return;
        for (const t_league_config& config : g_.league_configs)
            for (int d = 1; d <= std::min(config.division_count, 4); ++d)
                for (int placing = 1; placing <= 2; ++placing) {
                    const int team = config.standings[d - 1][placing - 1];
                    if (InTable(g_.teams, team))
                        Add(ckNationalLeague, team, g_.teams[team].country, d, -1, -1, placing);
                }
    }

    // The state titles are closed together once every final has been played.
    void AddStateTitles() {
        const t_game_state& s = g_.game_state;
        if (!s.state_leagues_on || s.state_league_phase != 2 || s.state_league_round < kStateTitlesRound)
            return;
        for (int state = 0; state < kStateCount; ++state) {
            const t_state_league& l = g_.state_leagues[state];
            if (!l.active || !InTable(g_.teams, l.finalist_a) || !InTable(g_.teams, l.finalist_b))
                continue;
            const int champion =
                StateFinalWinner(l.finalist_a, l.finalist_b, l.final_goals_a1, l.final_goals_b1,
                                 l.final_goals_a2, l.final_goals_b2);
            const int runner_up = champion == l.finalist_a ? l.finalist_b : l.finalist_a;
            Add(ckStateChampionship, champion, -1, -1, state, 1, 1);
            Add(ckStateChampionship, runner_up, -1, -1, state, 1, 2);
        }
    }

    // A cup is decided when both legs of its final are played; its first leg names the finalists.
    void AddCupFinals() {
        struct Final {
            int first = -1;
            bool played = true;
        };
        for (const int kind : {ckNationalCup, ckContinentalCup, ckSecondContinentalCup}) {
            const int round = kind == ckNationalCup ? kNationalCupFinalRound
                                                    : kContinentalCupFinalRound;
            std::map<int, Final> finals;  // by owner
            for (std::size_t i = 0; i < g_.fixtures.size(); ++i) {
                const t_fixture& f = g_.fixtures[i];
                if (f.kind != kind || f.round != round) continue;
                Final& final_legs = finals[f.owner];
                if (final_legs.first < 0) final_legs.first = static_cast<int>(i);
                final_legs.played = final_legs.played && f.played;
            }
            for (const auto& [owner, final_legs] : finals) {
                if (!final_legs.played) continue;
                const t_fixture& f = g_.fixtures[static_cast<std::size_t>(final_legs.first)];
                AddFinal(kind, f.home, f.away);
            }
        }
    }

    // The super cups are closed together once all their matches are played.
    void AddSuperCups() {
        bool any = false;
        for (const t_fixture& f : g_.fixtures) {
            if (f.kind != ckSuperCup) continue;
            if (!f.played) return;
            any = true;
        }
        if (!any) return;
        std::set<int> owners;
        for (const t_fixture& f : g_.fixtures)
            if (f.kind == ckSuperCup) owners.insert(f.owner);
        for (const int owner : owners) {
            const int first = FindFixture(g_, owner, ckSuperCup, 1);
            const t_fixture* leg1 = EntryAt(g_.fixtures, first);
            const t_fixture* leg2 = EntryAt(g_.fixtures, first + 1);
            if (!leg1 || !leg2 || leg2->kind != ckSuperCup || leg2->owner != owner) continue;
            AddFinal(ckSuperCup, leg1->home, leg1->away);
        }
    }

    // The single-match brackets place four teams by their final and their match for third place.
    void AddBracket(int kind, bool closed) {
        if (!closed) return;
        const auto& stages = BracketLayoutOf(kind).stages;
        if (stages.empty()) return;
        const int final_tie = stages.back().first_tie;
        const bool national = kind != ckClubWorldCup;
        const t_bracket_tie* final_match =
            national ? EntryAt(g_.national_tournament_bracket, final_tie - 1)
                     : EntryAt(g_.club_world_cup_bracket, final_tie - 1);
        const t_bracket_tie* third = national
                                         ? EntryAt(g_.national_tournament_bracket, final_tie)
                                         : EntryAt(g_.club_world_cup_bracket, final_tie);
        if (!final_match || !third) return;
        const int placed[] = {final_match->winner, LoserOf(*final_match), third->winner,
                              LoserOf(*third)};
        for (int i = 0; i < 4; ++i) Add(kind, placed[i], -1, -1, -1, -1, i + 1);
    }

    const GameData& g_;
    std::vector<Row> rows_;
};

std::string PlacingText(int placing) {
    return placing == kEitherFinalist ? std::string("um lugar da final") : Says(placing, "º lugar");
}

// The current season's rows are exactly those the decided competitions wrote.
std::string CheckCurrentHonours(const GameData& g) {
    DecidedPlacings decided(g);
    std::vector<DecidedPlacings::Row>& wanted = decided.rows();
    const int season = g.game_state.season;
    for (std::size_t i = 0; i < g.honours.size(); ++i) {
        const t_honour& h = g.honours[i];
        if (h.season != season) continue;
        const auto fits = [&](const DecidedPlacings::Row& w) {
            return w.matched < 0 && w.competition == h.competition && w.team == h.team &&
                   (w.placing == h.placing ||
                    (w.placing == kEitherFinalist && (h.placing == 1 || h.placing == 2)));
        };
        const auto found = std::find_if(wanted.begin(), wanted.end(), fits);
        if (found != wanted.end()) {
            found->matched = static_cast<int>(i);
            continue;
        }
        const std::string where = Says("honours: a linha ", i, " (temporada ", season, ") dá ");
        const std::string what = CompetitionText(g, h.competition);
        const bool decided_here = std::any_of(wanted.begin(), wanted.end(), [&](const auto& w) {
            return w.competition == h.competition;
        });
        if (!decided_here)
            return Says(where, "o ", h.placing, "º lugar de ", what,
                        " (competition), que esta temporada (season) ainda não decidiu");
        const auto holder = std::find_if(wanted.begin(), wanted.end(), [&](const auto& w) {
            return w.competition == h.competition && w.placing == h.placing;
        });
        if (holder != wanted.end() && holder->team != h.team)
            return Says(where, "o ", h.placing, "º lugar de ", what, " ao ", TeamName(g, h.team),
                        " (team), e ele é do ", TeamName(g, holder->team));
        return Says(where, "ao ", TeamName(g, h.team), " o ", h.placing, "º lugar (placing) de ",
                    what, ", que não é o lugar dele ou já foi dado");
    }
    for (const DecidedPlacings::Row& w : wanted) {
        if (w.matched < 0)
            return Says("honours: ", CompetitionText(g, w.competition),
                        " foi decidida nesta temporada e falta nos títulos ", PlacingText(w.placing),
                        " do ", TeamName(g, w.team), " (season, competition, placing)");
        if (w.final_pair >= 0) {
            const DecidedPlacings::Row& other = wanted[static_cast<std::size_t>(w.final_pair)];
            if (other.matched >= 0 && g.honours[w.matched].placing == g.honours[other.matched].placing)
                return Says("honours: ", CompetitionText(g, w.competition), " dá o ",
                            g.honours[w.matched].placing, "º lugar (placing) aos dois finalistas, ",
                            TeamName(g, w.team), " e ", TeamName(g, other.team));
        }
    }
    return {};
}

// Every row, of any season: a season already begun, in the order play appends them; a placing
// its competition gives, to a team that plays it, once a season.
std::string CheckHonourRows(const GameData& g) {
    const int season = g.game_state.season;
    int last_season = 1;
    std::set<std::tuple<int, int, int>> placings;  // season, competition, placing
    std::set<std::tuple<int, int, int>> placed;    // season, competition, team
    for (std::size_t i = 0; i < g.honours.size(); ++i) {
        const t_honour& h = g.honours[i];
        const std::string where = Says("honours: a linha ", i, " ");
        if (h.season > season)
            return Says(where, "é da temporada (season) ", h.season, ", depois da atual, ", season);
        if (h.season < last_season)
            return Says(where, "é da temporada (season) ", h.season, ", antes da temporada ",
                        last_season, " das linhas anteriores");
        last_season = h.season;
        const t_competition* c = CompetitionOf(g, h.competition);
        if (!c) continue;  // a competition never registered: play names it 0, and no look-up finds it
        const std::string what = CompetitionText(g, h.competition);
        if (h.placing < 1 || h.placing > PlacingsOf(c->kind))
            return Says(where, "dá o ", h.placing, "º lugar (placing) de ", what, ", que dá ",
                        PlacingsOf(c->kind), " lugares");
        if (!PlaysKind(g, c->kind, h.team) || !CompetitionFitsTeam(g, *c, h.team))
            return Says(where, "dá um lugar de ", what, " (competition) ao ", TeamName(g, h.team),
                        " (team), que não a joga");
        if (!placings.emplace(h.season, h.competition, h.placing).second)
            return Says(where, "dá de novo o ", h.placing, "º lugar (placing) de ", what,
                        " na temporada (season) ", h.season);
        if (!placed.emplace(h.season, h.competition, h.team).second)
            return Says(where, "dá ao ", TeamName(g, h.team), " (team) um segundo lugar de ", what,
                        " na temporada (season) ", h.season);
    }
    return {};
}

// A coach's title counters count his titles in the roll of honour: a league title in the first
// division, the national cup, the continental cups and the club world cup by kind, the lower
// divisions' in division_titles. Play counts no other title there. A champion of a competition
// never registered (named 0) may have been counted under any of them.
std::string CheckCoachTitles(const GameData& g) {
    constexpr int kCounters = 14;  // titles[0..9], then division_titles[0..3]
    std::vector<std::array<int, kCounters>> won(g.coaches.size(), std::array<int, kCounters>{});
    std::vector<int> unnamed(g.coaches.size(), 0);
    for (const t_honour& h : g.honours) {
        if (h.placing != 1 || !InTable(g.coaches, h.coach)) continue;
        const auto coach = static_cast<std::size_t>(h.coach);
        const t_competition* c = CompetitionOf(g, h.competition);
        if (!c) {
            if (h.competition == 0) ++unnamed[coach];
            continue;
        }
        if (c->kind == ckNationalLeague && c->division >= 2 && c->division <= 4)
            ++won[coach][kTableKindCount + c->division - 1];
        else if (c->kind == ckNationalLeague || c->kind == ckNationalCup ||
                 c->kind == ckContinentalCup || c->kind == ckSecondContinentalCup ||
                 c->kind == ckClubWorldCup)
            ++won[coach][static_cast<std::size_t>(c->kind)];
    }
    const auto counted = [](int counter) {
        return counter == ckNationalLeague || counter == ckNationalCup ||
               counter == ckContinentalCup || counter == ckSecondContinentalCup ||
               counter == ckClubWorldCup || counter > kTableKindCount;
    };
    for (std::size_t k = 0; k < g.coaches.size(); ++k) {
        const t_coach& coach = g.coaches[k];
        for (int counter = 0; counter < kCounters; ++counter) {
            const std::int32_t value = counter < kTableKindCount
                                           ? coach.titles[counter]
                                           : coach.division_titles[counter - kTableKindCount];
            const int low = won[k][static_cast<std::size_t>(counter)];
            const int high = low + (counted(counter) ? unnamed[k] : 0);
            if (value >= low && value <= high) continue;
            const std::string field =
                counter < kTableKindCount ? Says("titles[", counter, "]")
                                          : Says("division_titles[", counter - kTableKindCount, "]");
            return Says("o técnico ", k, " tem ", value, " títulos em ", field, " e ", low,
                        " nos títulos (honours)");
        }
    }
    return {};
}

// A history row's season: begun already, and not before the row written before it.
template <class Row>
std::string CheckSeasons(const GameData& g, const char* table, const std::vector<Row>& rows,
                         std::int32_t Row::*season_field) {
    const int season = g.game_state.season;
    int last = 1;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const int s = rows[i].*season_field;
        if (s > season)
            return Says(table, ": a linha ", i, " é da temporada (season) ", s,
                        ", depois da atual, ", season);
        if (s < last)
            return Says(table, ": a linha ", i, " é da temporada (season) ", s,
                        ", antes da temporada ", last, " das linhas anteriores");
        last = s;
    }
    return {};
}

// The placing records, the top scorers and the clubs' competition history: each in the order of
// the seasons, for a team that plays what the row names.
std::string CheckOtherHistories(const GameData& g) {
    if (std::string fault =
            CheckSeasons(g, "placing_records", g.placing_records, &t_placing_record::season);
        !fault.empty())
        return fault;
    if (std::string fault = CheckSeasons(g, "top_scorers", g.top_scorers, &t_top_scorer::season);
        !fault.empty())
        return fault;
    if (std::string fault = CheckSeasons(g, "club_competition_history",
                                         g.club_competition_history, &t_club_result::season);
        !fault.empty())
        return fault;
    if (std::string fault = CheckSeasons(g, "coach_seasons", g.coach_seasons, &t_coach_season::season);
        !fault.empty())
        return fault;
    for (std::size_t i = 0; i < g.placing_records.size(); ++i) {
        const t_placing_record& r = g.placing_records[i];
        if (r.placing < 1 || r.placing > PlacingsOf(r.kind))
            return Says("placing_records: a linha ", i, " dá o ", r.placing,
                        "º lugar (placing) numa competição do tipo (kind) ", r.kind);
        if (!PlaysKind(g, r.kind, r.team))
            return Says("placing_records: a linha ", i, " põe o ", TeamName(g, r.team),
                        " (team) numa competição do tipo (kind) ", r.kind, " que ele não joga");
    }
    for (std::size_t i = 0; i < g.top_scorers.size(); ++i) {
        const t_top_scorer& t = g.top_scorers[i];
        const t_competition* c = CompetitionOf(g, t.competition);
        if (c && !PlaysKind(g, c->kind, t.team))
            return Says("top_scorers: a linha ", i, " dá a artilharia de ",
                        CompetitionText(g, t.competition), " a um jogador do ", TeamName(g, t.team),
                        " (team), que não a joga");
    }
    for (std::size_t i = 0; i < g.club_competition_history.size(); ++i) {
        const t_club_result& r = g.club_competition_history[i];
        if (r.kind == ckFriendly || !PlaysKind(g, r.kind, r.team))
            return Says("club_competition_history: a linha ", i, " põe o ", TeamName(g, r.team),
                        " (team) numa competição do tipo (kind) ", r.kind, " que ele não joga");
    }
    return {};
}

// A transfer moves a player from one team to another, on a day already played, after the
// transfers logged before it.
std::string CheckTransferLog(const GameData& g) {
    const TDateTime today = TodayDate(g);
    TDateTime last = -1e300;
    for (std::size_t i = 0; i < g.transfer_log.size(); ++i) {
        const t_transfer& t = g.transfer_log[i];
        const std::string where = Says("transfer_log: a linha ", i, " ");
        if (t.player < 1) return Says(where, "não tem jogador (player)");
        if (t.to_team < 0) return Says(where, "não tem comprador (to_team)");
        if (t.to_team == t.from_team)
            return Says(where, "vende o jogador ", t.player, " ao próprio vendedor (to_team = from_team)");
        if (!(t.date <= today))
            return Says(where, "tem data (date) ", FormatDate(t.date), ", depois de hoje, ",
                        FormatDate(today));
        if (t.date < last)
            return Says(where, "tem data (date) ", FormatDate(t.date),
                        ", antes da transferência anterior, ", FormatDate(last));
        last = t.date;
    }
    return {};
}

// A player out on loan (loan_status 2) at a club is on a loan the register holds open, lent by
// another club.
std::string CheckLoans(const GameData& g) {
    std::map<int, int> open;  // player -> lender
    for (const t_loan& l : g.loans)
        if (l.player >= 0) open[l.player] = l.owner;
    for (std::size_t p = 1; p < g.players.size(); ++p) {
        const t_player& pl = g.players[p];
        if (pl.loan_status != 2 || pl.team < 0) continue;
        const auto it = open.find(static_cast<int>(p));
        if (it == open.end())
            return Says("o jogador ", p, " está emprestado (loan_status 2) sem empréstimo aberto em loans");
        if (it->second == pl.team)
            return Says("o jogador ", p, " está emprestado (loan_status 2) ao clube que o emprestou (owner)");
    }
    return {};
}

}  // namespace

std::string HistoriesFault(const GameData& game) {
    for (auto check : {CheckHonourRows, CheckCurrentHonours, CheckCoachTitles, CheckOtherHistories,
                       CheckTransferLog, CheckLoans})
        if (std::string fault = check(game); !fault.empty()) return fault;
    return {};
}

}  // namespace kv
