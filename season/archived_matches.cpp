#include "season/archived_matches.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/game_data.h"
#include "core/types.h"
#include "season/fault_text.h"

namespace kv {
namespace {

// The kinds whose matches are drawn as fixtures. A friendly has a fixture too, but a match day
// ties it to a fixture of its day only by its place among them, so its result is not its own.
constexpr unsigned kFixtureKinds = 1u << ckNationalLeague | 1u << ckNationalCup |
                                   1u << ckStateChampionship | 1u << ckContinentalCup |
                                   1u << ckSecondContinentalCup | 1u << ckSuperCup;
// The kinds whose results the booking of a match day writes to the result history.
constexpr unsigned kResultKinds = kFixtureKinds | 1u << ckFriendly | 1u << ckClubWorldCup;

bool KeepsFixtures(int kind) {
    return static_cast<unsigned>(kind) < 32 && ((kFixtureKinds >> kind) & 1u);
}
bool KeepsResults(int kind) {
    return static_cast<unsigned>(kind) < 32 && ((kResultKinds >> kind) & 1u);
}

// The rounds of a national-team tournament whose matches count in its group tables.
constexpr int kTournamentGroupRounds = 3;

std::string MatchText(const GameData& g, const t_archived_match& m) {
    return Says(TeamName(g, m.team[0]), " ", m.goals[0], " x ", m.goals[1], " ",
                TeamName(g, m.team[1]));
}

// The whole days of a date (the dates are read finite and within the game's days).
std::int64_t WholeDays(double date) {
    const auto t = static_cast<std::int64_t>(date);
    return static_cast<double>(t) > date ? t - 1 : t;
}

// The season's played fixtures of the kinds the archive is held to, listed by kind and home
// team in the order of the table: a competition draws its fixtures round after round, so each
// list runs in the order of the days, as the archive does. A match is found at the head of its
// list, or, should a list not run so, further down it; a team plays at most one match a day.
class PlayedFixtures {
  public:
    explicit PlayedFixtures(const GameData& g)
        : g_(g),
          teams_(g.teams.size()),
          next_(new std::int32_t[g.fixtures.size()]),
          taken_(g.fixtures.size(), 0),
          head_(kCompetitionKindCount * teams_, 0) {
        for (std::size_t i = g.fixtures.size(); i > 0; --i) {
            const t_fixture& f = g.fixtures[i - 1];
            if (!Played(f)) continue;
            std::int32_t& head =
                head_[static_cast<std::size_t>(f.kind) * teams_ + static_cast<std::size_t>(f.home)];
            next_[i - 1] = head;
            head = static_cast<std::int32_t>(i);
            ++count_;
        }
    }

    bool Played(const t_fixture& f) const {
        return f.played && KeepsFixtures(f.kind) && IsTeam(f.home) && f.away >= 0;
    }
    std::size_t count() const { return count_; }
    std::size_t taken() const { return taken_count_; }

    // The played fixture of the match's kind, home team and day not taken before, taken now; -1
    // for none.
    std::int32_t Take(const t_archived_match& m) {
        if (!IsTeam(m.team[0])) return -1;
        std::int32_t& head =
            head_[static_cast<std::size_t>(m.kind) * teams_ + static_cast<std::size_t>(m.team[0])];
        const std::int64_t day = WholeDays(m.date);
        for (std::int32_t n = head; n > 0; n = next_[n - 1]) {
            const auto i = static_cast<std::size_t>(n - 1);
            if (taken_[i] || WholeDays(g_.fixtures[i].date) != day) continue;
            taken_[i] = 1;
            ++taken_count_;
            // The list's head moves past what is taken.
            while (head > 0 && taken_[static_cast<std::size_t>(head - 1)]) head = next_[head - 1];
            return static_cast<std::int32_t>(i);
        }
        return -1;
    }
    // The first played fixture not taken, -1 when all were.
    std::int32_t Left() const {
        for (std::size_t i = 0; i < g_.fixtures.size(); ++i)
            if (Played(g_.fixtures[i]) && !taken_[i]) return static_cast<std::int32_t>(i);
        return -1;
    }

  private:
    // The table's size kept rather than read again for each of the season's fixtures.
    bool IsTeam(std::int32_t team) const { return static_cast<std::uint32_t>(team) < teams_; }

    const GameData& g_;
    std::size_t teams_;
    std::unique_ptr<std::int32_t[]> next_;  // by fixture listed: 1 + the next of its list, 0: none
    std::vector<std::uint8_t> taken_;
    std::vector<std::int32_t> head_;  // by kind and home team: 1 + the first not taken, 0: none
    std::size_t count_ = 0, taken_count_ = 0;
};

// The words for an archived match of a kind with fixtures that is not the fixture found for it
// (of its kind, day and home team; -1 for none left): the first field that differs.
[[gnu::cold]] std::string FixtureFault(const GameData& g, std::size_t a, std::int32_t i) {
    const t_archived_match& m = g.match_archive[a];
    const std::string where = Says("match_archive[", a, "]");
    if (i < 0)
        return Says(where, ".team[0]: o jogo arquivado ", MatchText(g, m), " (tipo ", m.kind,
                    ") não é um jogo jogado da tabela de jogos (fixtures) no seu dia, ou já está "
                    "arquivado");
    const t_fixture& f = g.fixtures[static_cast<std::size_t>(i)];
    const std::string fixture = Says(" e o jogo da tabela (fixtures[", i, "]) ");
    if (m.team[1] != f.away)
        return Says(where, ".team[1] é o ", TeamName(g, m.team[1]), fixture, "é contra o ",
                    TeamName(g, f.away));
    if (m.goals[0] != f.home_goals || m.goals[1] != f.away_goals)
        return Says(where, ".goals[", m.goals[0] != f.home_goals ? 0 : 1, "]: o placar ",
                    m.goals[0], " x ", m.goals[1], fixture, "terminou ", f.home_goals, " x ",
                    f.away_goals);
    if (m.attendance != f.attendance)
        return Says(where, ".attendance vale ", m.attendance, fixture, "teve ", f.attendance,
                    " pagantes");
    return Says(where, ".gate_income vale ", m.gate_income, fixture, "rendeu ", f.gate_income);
}

[[gnu::cold]] std::string ResultFault(const GameData& g, std::size_t a, std::size_t r) {
    const t_archived_match& m = g.match_archive[a];
    if (r == g.result_history.size())
        return Says("result_history: falta o resultado de ", MatchText(g, m),
                    ", arquivado em match_archive[", a, "]");
    const t_result_entry& e = g.result_history[r];
    // The first pair of fields that differ, named on both sides: a match of a kind with no
    // fixtures has its result row as the only record its score is held against.
    const char* result_field = "kind";
    const char* archive_field = "kind";
    if (e.home != m.team[0]) {
        result_field = "home";
        archive_field = "team[0]";
    } else if (e.away != m.team[1]) {
        result_field = "away";
        archive_field = "team[1]";
    } else if (e.home_goals != m.goals[0]) {
        result_field = "home_goals";
        archive_field = "goals[0]";
    } else if (e.away_goals != m.goals[1]) {
        result_field = "away_goals";
        archive_field = "goals[1]";
    }
    return Says("result_history[", r, "].", result_field, " e match_archive[", a, "].",
                archive_field, ": ", TeamName(g, e.home), " ", e.home_goals, " x ", e.away_goals,
                " ", TeamName(g, e.away), " (tipo ", e.kind, ") não é o jogo arquivado, ",
                MatchText(g, m), " (tipo ", m.kind, ")");
}

// Each archived match of a kind with fixtures is a played fixture's, with its teams, score and
// crowd, and each played fixture is archived once; the result history's rows of the season are,
// in order, the archived matches of the kinds it keeps (both are written as each match day is
// booked).
std::string CheckArchive(const GameData& g) {
    // A league match is a league's: a draw stands, and no shoot-out follows it.
    for (std::size_t i = 0; i < g.fixtures.size(); ++i) {
        const t_fixture& f = g.fixtures[i];
        if (f.kind == ckNationalLeague && (f.home_penalties | f.away_penalties) != 0)
            return Says("fixtures[", i, "].", f.home_penalties != 0 ? "home" : "away",
                        "_penalties: o jogo de liga ", TeamName(g, f.home), " x ",
                        TeamName(g, f.away), " tem pênaltis (", f.home_penalties, " x ",
                        f.away_penalties, ")");
    }
    PlayedFixtures fixtures(g);
    const auto& results = g.result_history;
    std::size_t result = results.size();
    while (result > 0 && results[result - 1].season == g.game_state.season) --result;
    for (std::size_t a = 0; a < g.match_archive.size(); ++a) {
        const t_archived_match& m = g.match_archive[a];
        const std::int64_t crowd = std::int64_t{m.sector_attendance[0]} + m.sector_attendance[1] +
                                   m.sector_attendance[2] + m.sector_attendance[3];
        if (m.attendance != crowd)
            return Says("match_archive[", a, "].attendance vale ", m.attendance,
                        " e os setores (sector_attendance) somam ", crowd);
        if (m.kind == ckNationalLeague &&
            (m.on_penalties | m.shootout_goals[0] | m.shootout_goals[1]) != 0)
            return Says("match_archive[", a, "].",
                        m.on_penalties ? std::string("on_penalties")
                                       : Says("shootout_goals[", m.shootout_goals[0] ? 0 : 1, "]"),
                        ": o jogo de liga ", MatchText(g, m), " tem disputa de pênaltis (",
                        m.shootout_goals[0], " x ", m.shootout_goals[1], ")");
        if (KeepsFixtures(m.kind)) {
            const std::int32_t i = fixtures.Take(m);
            if (i < 0) return FixtureFault(g, a, i);
            const t_fixture& f = g.fixtures[static_cast<std::size_t>(i)];
            if (((m.team[1] ^ f.away) | (m.goals[0] ^ f.home_goals) | (m.goals[1] ^ f.away_goals) |
                 (m.attendance ^ f.attendance) | (m.gate_income ^ f.gate_income)) != 0)
                return FixtureFault(g, a, i);
        }
        if (!KeepsResults(m.kind)) continue;
        if (result == results.size()) return ResultFault(g, a, result);
        const t_result_entry& e = results[result];
        if (((e.home ^ m.team[0]) | (e.away ^ m.team[1]) | (e.home_goals ^ m.goals[0]) |
             (e.away_goals ^ m.goals[1]) | (e.kind ^ m.kind)) != 0)
            return ResultFault(g, a, result);
        ++result;
    }
    if (result != results.size())
        return Says("result_history[", result, "]: um resultado da temporada ", g.game_state.season,
                    " sem jogo no arquivo de partidas (match_archive)");
    if (fixtures.taken() == fixtures.count()) return {};
    if (const std::int32_t i = fixtures.Left(); i >= 0) {
        const t_fixture& f = g.fixtures[static_cast<std::size_t>(i)];
        return Says("fixtures[", i, "]: o jogo ", TeamName(g, f.home), " x ", TeamName(g, f.away),
                    ", jogado, falta no arquivo de partidas (match_archive)");
    }
    return {};
}

// A national-team tournament keeps no fixtures: the matches of its group days archived are what
// its group tables count, match by match (its knock-out matches are the bracket's ties).
std::string CheckTournamentTables(const GameData& g) {
    struct Counted {
        std::int32_t played = 0, wins = 0, losses = 0;
        std::int64_t goals_for = 0, goals_against = 0;
    };
    std::array<std::vector<Counted>, kTableKindCount> counted;
    for (const t_archived_match& m : g.match_archive) {
        if (!IsNationalTeamTournament(m.kind) || m.round > kTournamentGroupRounds) continue;
        std::vector<Counted>& kind = counted[static_cast<std::size_t>(m.kind)];
        if (kind.empty()) kind.resize(g.teams.size());
        for (int s = 0; s < 2; ++s) {
            if (!InTable(g.teams, m.team[s])) continue;
            Counted& c = kind[static_cast<std::size_t>(m.team[s])];
            ++c.played;
            c.goals_for += m.goals[s];
            c.goals_against += m.goals[1 - s];
            c.wins += m.goals[s] > m.goals[1 - s];
            c.losses += m.goals[s] < m.goals[1 - s];
        }
    }
    for (const int k : {ckWorldCup, ckAmericasNationsCup, ckEuropeanNationsCup}) {
        const std::vector<Counted>& kind = counted[static_cast<std::size_t>(k)];
        for (std::size_t t = 0; t < g.teams.size(); ++t) {
            const t_team& team = g.teams[t];
            const Counted c = kind.empty() ? Counted{} : kind[t];
            const char* field = team.played[k] != c.played                 ? "played"
                                : team.wins[k] != c.wins                   ? "wins"
                                : team.losses[k] != c.losses               ? "losses"
                                : team.goals_for[k] != c.goals_for         ? "goals_for"
                                : team.goals_against[k] != c.goals_against ? "goals_against"
                                                                           : nullptr;
            if (field)
                return Says("teams[", t, "].", field, "[", k, "]: a tabela do grupo do ",
                            team.name.str(), " (", team.played[k], " jogos, ", team.goals_for[k],
                            " gols pró, ", team.goals_against[k],
                            " contra) não é a dos jogos de grupo arquivados (", c.played,
                            " jogos, ", c.goals_for, " gols pró, ", c.goals_against, " contra)");
        }
    }
    return {};
}

}  // namespace

std::string ArchivedMatchesFault(const GameData& game) {
    for (auto check : {CheckArchive, CheckTournamentTables})
        if (std::string fault = check(game); !fault.empty()) return fault;
    return {};
}

namespace {

// The values play writes for each kind of event, kinds beyond the last standing for none.
constexpr int kLastEventKind = meInjurySubstitution + 1;
struct ValueDomain {
    std::int32_t lo;
    std::uint32_t span;  // the values lo..lo + span
};
std::array<ValueDomain, kLastEventKind + 1> EventValueDomains(const GameData& game) {
    const auto players = static_cast<std::uint32_t>(game.players.size());
    std::array<ValueDomain, kLastEventKind + 1> domains;
    domains.fill({-1, 0});
    domains[meCard] = {1, 2};
    domains[meInjury] = {-1, players};  // nobody, or a player (not the dummy 0 in play)
    // A real player comes on: the rating of the substitute holds which.
    domains[meSubstitution] = domains[meInjurySubstitution] = {1, players >= 2 ? players - 2 : 0};
    if (players < 2) domains[meSubstitution].lo = domains[meInjurySubstitution].lo = 0;
    return domains;
}

}  // namespace

std::string MatchEventValuesFault(const GameData& game) {
    const std::vector<t_match_event>& events = game.match_event_archive;
    const std::vector<t_substitute_rating>& rated = game.substitute_ratings;
    const auto domains = EventValueDomains(game);
    const t_substitute_rating* next = rated.data();
    const t_substitute_rating* const last = next + rated.size();
    for (const t_match_event& e : events) {
        // Counted from the domain's first value in unsigned arithmetic, a value below it wraps
        // past the span (and no value of the file overflows).
        const auto kind = static_cast<std::uint32_t>(e.kind);
        const ValueDomain d = domains[std::min<std::uint32_t>(kind, kLastEventKind)];
        const bool in_domain =
            static_cast<std::uint32_t>(e.value) - static_cast<std::uint32_t>(d.lo) <= d.span;
        static_assert(meInjurySubstitution == meSubstitution + 1);
        if (kind - meSubstitution > 1u) {
            if (in_domain) continue;
        } else if (in_domain && next != last && next->archived_match == e.match &&
                   next->team == e.team && next->replaced == e.player && next->player == e.value) {
            ++next;
            continue;
        }
        const auto i = static_cast<std::size_t>(&e - events.data());
        if (!in_domain)
            return Says("match_event_archive[", i, "].value vale ", e.value,
                        ", que não é um valor de um evento do tipo ", e.kind);
        const char* field = next == last || next->archived_match != e.match ? "match"
                            : next->team != e.team                          ? "team"
                            : next->replaced != e.player                    ? "player"
                                                                            : "value";
        return Says("match_event_archive[", i, "].", field, ": a substituição do jogador ",
                    e.player, " pelo ", e.value, " (", TeamName(game, e.team), ", partida ",
                    e.match, ") não é a da nota de reserva seguinte (substitute_ratings[",
                    next - rated.data(), "])");
    }
    if (next != last)
        return Says("substitute_ratings[", next - rated.data(), "]: nota de reserva do jogador ",
                    next->player,
                    " sem a substituição nos eventos da partida (match_event_archive)");
    return {};
}

}  // namespace kv
