#include "season/saved_game_consistency.h"

#include <algorithm>
#include <climits>
#include <cstdint>
#include <iterator>
#include <map>
#include <vector>

#include "core/field_readers.h"
#include "core/game_data.h"
#include "core/lookups.h"
#include "core/money.h"
#include "core/money_text.h"
#include "core/record_domains.h"
#include "core/records_team.h"
#include "core/saved_field_domains.h"
#include "core/saved_game.h"
#include "core/types.h"
#include "season/archived_matches.h"
#include "season/career_records.h"
#include "season/club_finances.h"
#include "season/competition_progress.h"
#include "season/competition_registry.h"
#include "season/contract_dates.h"
#include "season/fault_text.h"
#include "season/group_tables.h"
#include "season/history_consistency.h"
#include "season/player_economy.h"
#include "season/player_records_consistency.h"
#include "season/rating_totals.h"
#include "season/squad_bounds.h"
#include "season/stadium_works.h"
#include "season/table_positions.h"

namespace kv {
namespace {

template <class T, std::size_t N>
bool Holds(const T (&slots)[N], std::int32_t v) {
    return std::find(std::begin(slots), std::end(slots), v) != std::end(slots);
}

// A slot list names each entry once; -1 is a free slot.
template <std::size_t N>
bool Repeats(const std::int32_t (&slots)[N]) {
    for (std::size_t i = 0; i < N; ++i)
        for (std::size_t j = i + 1; j < N; ++j)
            if (slots[i] >= 0 && slots[i] == slots[j]) return true;
    return false;
}

// Whether a team's table of one kind adds up, as TallyFault judges it, without the words: every
// load asks it of every team and kind.
bool TallyAddsUp(const t_team& team, int k) {
    const long long draws = static_cast<long long>(team.played[k]) - team.wins[k] - team.losses[k];
    if (team.wins[k] < 0 || team.losses[k] < 0 || draws < 0) return false;
    const long long taken = 3LL * team.wins[k] + draws - team.points[k];
    return taken == 0 || (k == ckNationalLeague && taken > 0 && taken % kPointsTakenForADeath == 0);
}

// The human coaches' national teams: the end of a tournament takes the coach off each of them,
// so an entry naming a club would leave that club without one. Until then each entry is the
// team a human coach was given, and no other national team is a human's.
std::string CheckTournamentTeams(const GameData& g) {
    const t_game_state& s = g.game_state;
    for (const std::int32_t team : s.tournament_human_teams)
        if (team > 0 && !IsNationalTeam(g, team))
            return Says("tournament_human_teams nomeia ", team, ", que não é uma seleção");
    const int count = std::clamp(s.tournament_human_count, 0, kHumanSlots);
    const auto listed = [&](int team) {
        return std::find(s.tournament_human_teams, s.tournament_human_teams + count, team) !=
               s.tournament_human_teams + count;
    };
    // An entry of 0 or below is empty (a game that never drew a tournament leaves zeros). The
    // invitations fill the list from its start and count each team they add.
    const auto filled =
        std::count_if(s.tournament_human_teams, s.tournament_human_teams + kHumanSlots,
                      [](std::int32_t team) { return team > 0; });
    for (int slot = 0; slot < count; ++slot)
        if (s.tournament_human_teams[slot] <= 0)
            return Says("tournament_human_count diz ", s.tournament_human_count,
                        " seleções de técnicos humanos e tournament_human_teams tem ", filled);
    for (int slot = count; slot < kHumanSlots; ++slot)
        if (s.tournament_human_teams[slot] > 0)
            return Says("tournament_human_teams tem a seleção ", s.tournament_human_teams[slot],
                        " além das ", count, " de tournament_human_count");
    for (int team = ClubLimit(g); team < static_cast<int>(g.teams.size()); ++team)
        if (g.teams[team].human && !listed(team))
            return Says("a seleção ", g.teams[team].name.str(),
                        " é de técnico humano e falta em tournament_human_teams");
    // The human coaches lead their national teams while the season's tournament is under way
    // (the progress checks hold tournament_over to the tournament's days); after it, and in a
    // season without one, the list names the last tournament's teams, whose coaches its end
    // took away.
    if (SeasonTournament(g) < 0 || s.tournament_over) return {};
    for (int slot = 0; slot < count; ++slot) {
        const int team = s.tournament_human_teams[slot];
        if (team <= 0) continue;
        const t_team& t = g.teams[team];
        if (!t.human || !InTable(g.coaches, t.coach) || !g.coaches[t.coach].human)
            return Says("tournament_human_teams nomeia a seleção ", t.name.str(),
                        ", que não foi dada a um técnico humano");
    }
    return {};
}

// The national-team tournament's teams by level, from which the human coaches are invited to
// lead one: a club there would be offered, and taken, as a national team.
std::string CheckTournamentRanking(const GameData& g) {
    const auto& ranking = g.game_state.tournament_ranking;
    for (std::size_t level = 0; level < std::size(ranking); ++level)
        for (std::size_t slot = 0; slot < std::size(ranking[level]); ++slot) {
            const std::int32_t team = ranking[level][slot];
            // Empty places hold -1, or 0 in a game that never drew a tournament.
            if (team > 0 && !IsNationalTeam(g, team))
                return Says("tournament_ranking[", level, "][", slot, "] nomeia o ",
                            TeamName(g, team), ", que não é uma seleção");
        }
    return {};
}

// The clubs (league clubs, then background clubs) come before the national teams, and the
// national teams are the list's: the counts say where one kind ends and the other begins.
std::string CheckTeamSplit(const GameData& g) {
    std::vector<bool> national(g.teams.size(), false);
    for (const t_national_team_entry& n : g.national_team_list)
        if (InTable(g.teams, n.team)) national[n.team] = true;
    const int clubs = ClubLimit(g);
    for (int team = 0; team < static_cast<int>(g.teams.size()); ++team)
        if (national[team] != (team >= clubs))
            return Says("background_club_count ", g.game_state.background_club_count,
                        " põe o fim dos clubes no time ", clubs, " e o ", g.teams[team].name.str(),
                        national[team] ? " é uma seleção" : " não é uma seleção");
    return {};
}

// The regional fourth division of the home country is chosen at the setup of a game of
// twenty-club divisions with the state championships, and registered as a competition then,
// while it is still empty: the state finals give it its clubs and its fixtures, and the season's
// end takes them away again.
std::string CheckRegionalDivision(const GameData& g) {
    const t_game_state& s = g.game_state;
    const int home = FindLeagueConfig(g, kHomeCountry);
    const bool registered =
        std::any_of(g.competitions.begin(), g.competitions.end(), [](const t_competition& c) {
            return c.kind == ckNationalLeague && c.area == kHomeCountry && c.division == 4;
        });
    if (s.home_regional_division) {
        if (s.league_format != kDivisionsOf20 || !s.state_leagues_on || home < 0 || !registered)
            return "home_regional_division: o jogo não foi montado com a divisão regional";
        return {};
    }
    if (home < 0 || !registered) return {};
    // A game without it registers the divisions its league has, and draws all of a season's
    // league fixtures before the state championships'.
    if (g.league_configs[home].division_count < 4)
        return "home_regional_division 0, e a 4ª divisão registrada do país não está na liga: é a "
               "divisão regional";
    if (!s.state_leagues_on) return {};
    bool after_state = false;
    for (const t_fixture& f : g.fixtures) {
        after_state = after_state || f.kind == ckStateChampionship;
        if (after_state && f.kind == ckNationalLeague && f.owner == home)
            return "home_regional_division 0, e a liga do país tem jogos sorteados depois dos do "
                   "estadual: os da divisão regional";
    }
    return {};
}

// The fields of the records a teams file also gives hold what the teams-file readers let in.
std::string CheckRecords(const GameData& g) {
    const TDateTime first_end = EarliestContractEnd();
    const TDateTime last_end = LatestContractEnd(TodayDate(g));
    std::vector<int> on_loan;  // held to the loans register after the pass
    for (std::size_t p = 1; p < g.players.size(); ++p) {
        const t_player& pl = g.players[p];
        if (pl.loan_status == 2 && pl.team >= 0) on_loan.push_back(static_cast<int>(p));
        if (!(pl.contract_end >= first_end && pl.contract_end <= last_end))
            return Says("o jogador ", p, " tem fim de contrato (contract_end) em ",
                        FormatDate(pl.contract_end), ", fora de ", FormatDate(first_end), " a ",
                        FormatDate(last_end));
        if (!IsDrawableName(pl.name.raw()))
            return Says("o jogador ", p, " tem nome (name) vazio ou com caracteres de controle");
        if (!IsStarFlag(pl.star)) return Says("o jogador ", p, " tem star ", int{pl.star});
        if (!IsSquadRole(pl.squad_role))
            return Says("o jogador ", p, " tem squad_role ", pl.squad_role);
        if (!IsPlayerAgeOfSeason(pl.age, g.game_state.season))
            return Says("o jogador ", p, " tem idade (age) ", pl.age, " na temporada ",
                        g.game_state.season);
    }
    if (std::string fault = LoansFault(g, on_loan); !fault.empty()) return fault;
    for (std::size_t t = 0; t < g.teams.size(); ++t) {
        const t_team& team = g.teams[t];
        if (!IsDrawableName(team.name.raw()))
            return Says("o time ", t, " tem nome (name) vazio ou com caracteres de controle");
        if (HasControlCharacters(team.stadium.raw()))
            return Says("o time ", t, " tem estádio (stadium) com caracteres de controle");
        if (!IsPictureName(team.picture_name.raw()))
            return Says("o time ", t,
                        " tem imagem (picture_name) que não é um nome de arquivo da sua pasta");
    }
    for (std::size_t n = 0; n < g.national_team_list.size(); ++n)
        if (!IsDrawableName(g.national_team_list[n].coach_name.raw()))
            return Says("a seleção ", n,
                        " da lista tem técnico (coach_name) vazio ou com caracteres de controle");
    // A coach's slot may be empty; a name it holds is drawn.
    for (std::size_t c = 0; c < g.coaches.size(); ++c) {
        const std::string_view name = g.coaches[c].name.raw();
        if (!name.empty() && !IsDrawableName(name))
            return Says("o técnico ", c,
                        " tem nome (name) com caracteres de controle ou em branco");
    }
    return {};
}

// The texts the game writes itself hold what it writes: a name, or at least no control byte.
std::string CheckGameTexts(const GameData& g) {
    const t_game_state& s = g.game_state;
    if (!IsDrawableName(s.national_cup_name.raw()))
        return "national_cup_name vazio ou com caracteres de controle";
    if (HasControlCharacters(s.preview_coach_name.raw()))
        return "preview_coach_name com caracteres de controle";
    if (HasControlCharacters(s.preview_club_name.raw()))
        return "preview_club_name com caracteres de controle";
    for (std::size_t t = 0; t < g.saved_tactics.size(); ++t) {
        const t_saved_tactic& tactic = g.saved_tactics[t];
        if (HasControlCharacters(tactic.name.raw()))
            return Says("a tática salva ", t, " tem nome (name) com caracteres de controle");
        if (HasControlCharacters(tactic.formation.raw()))
            return Says("a tática salva ", t,
                        " tem formação (formation) com caracteres de controle");
    }
    const auto scores_drawable = [](const auto& bracket) {
        return std::none_of(bracket.begin(), bracket.end(), [](const t_bracket_tie& tie) {
            return HasControlCharacters(tie.score_text.raw());
        });
    };
    if (!scores_drawable(g.national_tournament_bracket) ||
        !scores_drawable(g.club_world_cup_bracket))
        return "um placar de chave (score_text) tem caracteres de controle";
    return {};
}

// The human coaches and their clubs: the game state's slots, the teams' and the coaches' flags
// and the count must all say the same.
std::string CheckHumans(const GameData& g) {
    const t_game_state& s = g.game_state;
    if (Repeats(s.human_clubs)) return "um clube aparece duas vezes em human_clubs";
    if (Repeats(s.human_coaches)) return "um técnico aparece duas vezes em human_coaches";
    int clubs = 0;
    for (const std::int32_t club : s.human_clubs) {
        if (club < 0) continue;
        ++clubs;
        const t_team& team = g.teams[club];
        if (club >= ClubLimit(g) || !team.human)
            return Says("human_clubs nomeia o ", team.name.str(), ", que não é de técnico humano");
        if (!InTable(g.coaches, team.coach) || !g.coaches[team.coach].human ||
            g.coaches[team.coach].club != club || !Holds(s.human_coaches, team.coach))
            return Says("human_clubs nomeia o ", team.name.str(),
                        ", cujo técnico não está em human_coaches");
    }
    if (s.human_count != clubs)
        return Says("human_count diz ", s.human_count, " clubes humanos e human_clubs tem ", clubs);
    for (std::size_t t = 0; t < g.teams.size(); ++t)
        if (g.teams[t].human && static_cast<int>(t) < ClubLimit(g) &&
            !Holds(s.human_clubs, static_cast<std::int32_t>(t)))
            return Says("o ", g.teams[t].name.str(), " é de técnico humano e falta em human_clubs");
    for (const std::int32_t coach : s.human_coaches) {
        if (coach < 0) continue;
        const t_coach& c = g.coaches[coach];
        if (!c.human) return Says("human_coaches nomeia o técnico ", coach, ", que não é humano");
        if (c.club >= 0 && !Holds(s.human_clubs, c.club))
            return Says("o técnico humano ", coach, " dirige um clube que falta em human_clubs");
    }
    // A coach who left the game stays human in the histories but holds no slot: only a human
    // coach with a club must hold one.
    for (std::size_t k = 0; k < g.coaches.size(); ++k)
        if (g.coaches[k].human && g.coaches[k].club >= 0 &&
            !Holds(s.human_coaches, static_cast<std::int32_t>(k)))
            return Says("o técnico ", k, " dirige um clube como humano e falta em human_coaches");
    // user_club is not held to the human clubs: while a human coach is between clubs it still
    // names the club he left, and the game writes such saves itself.
    if (s.current_coach >= 0 && !Holds(s.human_coaches, s.current_coach))
        return "current_coach não é um dos técnicos humanos";
    return {};
}

// The league clubs: the game state's count is the sum of the leagues' counts (a league may hold
// more clubs than its national divisions, in its regional ones).
std::string CheckLeagueCounts(const GameData& g) {
    const t_game_state& s = g.game_state;
    if (g.league_configs.empty() || s.league_club_count < 1)
        return "league_club_count: o jogo não tem clubes nas ligas";
    long long sum = 0;
    for (const t_league_config& l : g.league_configs) sum += l.club_count;
    if (sum != s.league_club_count)
        return Says("league_club_count diz ", s.league_club_count,
                    " e as ligas somam (club_count) ", sum, " clubes");
    return {};
}

// The setup a new game gives its main country: the state championships only in the home
// country's game; the custom championship one league of its own clubs, with no background clubs
// and no continental cup; a real country's game no custom league.
std::string CheckMainCountry(const GameData& g) {
    const t_game_state& s = g.game_state;
    if (s.state_leagues_on && s.main_country != kHomeCountry)
        return Says("state_leagues_on: campeonatos estaduais num jogo de main_country ",
                    s.main_country, ", só os há com ", kHomeCountry);
    const bool custom = s.main_country == kCustomChampionship;
    if (custom && s.background_club_count != 0)
        return Says("background_club_count vale ", s.background_club_count,
                    " no campeonato personalizado (main_country ", kCustomChampionship,
                    "), que não tem clubes de fundo");
    if (custom && (s.continental_cup_on || s.second_continental_cup_on))
        return Says(
            "continental_cup_on: copas continentais no campeonato personalizado "
            "(main_country ",
            kCustomChampionship, ")");
    for (std::size_t i = 0; i < g.league_configs.size(); ++i) {
        const int country = g.league_configs[i].country;
        if ((country == kCustomChampionship) != custom || (custom && i > 0))
            return Says("league_configs[", i, "].country vale ", country,
                        " num jogo de main_country ", s.main_country);
    }
    return {};
}

// A club has one stadium work in progress at most (ordering refuses another while one is under
// way), and a work takes no sector past the ceiling of the season it was ordered in:
// the highest any season so far gave, since a work may last into a season whose ceiling is lower.
std::string CheckStadiumWorks(const GameData& g) {
    std::vector<bool> building(g.teams.size(), false);
    for (std::size_t i = 0; i < g.stadium_works.size(); ++i) {
        const t_stadium_work& w = g.stadium_works[i];
        if (!w.in_progress || !InTable(g.teams, w.team)) continue;
        if (building[w.team])
            return Says("stadium_works[", i, "].added_seats: uma segunda obra em andamento no ",
                        TeamName(g, w.team));
        building[w.team] = true;
        const SectorSeats ceilings = HighestCeilingsSoFar(g.game_state.season);
        for (int sector = 0; sector < kSectorCount; ++sector) {
            const std::int64_t seats = g.teams[w.team].sector_capacity[sector];
            if (seats + w.added_seats[sector] > std::max<std::int64_t>(ceilings[sector], seats))
                return Says("stadium_works[", i, "].added_seats[", sector, "] vale ",
                            w.added_seats[sector], " e leva o setor do ", TeamName(g, w.team),
                            " de ", seats, " lugares além do teto de ", ceilings[sector]);
        }
    }
    return {};
}

// The format's version, which the reader checks before anything else.
std::string VersionFault(const GameData& g) {
    if (g.game_state.version == kSavedGameVersion) return {};
    return Says("version vale ", g.game_state.version, ", não ", kSavedGameVersion);
}

// The standings count the league matches played, and the goals scored in them.
std::string CheckStandings(const GameData& g) {
    for (std::size_t t = 0; t < g.teams.size(); ++t)
        for (int k = 1; k < kTableKindCount; ++k)
            if (!TallyAddsUp(g.teams[t], k)) return TallyFault(g.teams[t], k);
    struct Counted {
        int played = 0;
        long long goals_for = 0, goals_against = 0;
    };
    std::vector<Counted> counted(g.teams.size());
    for (const t_fixture& f : g.fixtures) {
        if (f.kind != ckNationalLeague || !f.played || f.home < 0 || f.away < 0) continue;
        Counted& home = counted[f.home];
        Counted& away = counted[f.away];
        ++home.played, ++away.played;
        home.goals_for += f.home_goals, home.goals_against += f.away_goals;
        away.goals_for += f.away_goals, away.goals_against += f.home_goals;
    }
    for (std::size_t t = 0; t < g.teams.size(); ++t) {
        const t_team& team = g.teams[t];
        const Counted& c = counted[t];
        if (team.played[ckNationalLeague] != c.played)
            return Says("a classificação dá ", team.played[ckNationalLeague],
                        " jogos de liga (played) ao ", team.name.str(), " e a tabela de jogos ",
                        c.played);
        if (team.goals_for[ckNationalLeague] != c.goals_for)
            return Says("a classificação dá ", team.goals_for[ckNationalLeague],
                        " gols pró na liga (goals_for) ao ", team.name.str(),
                        " e a tabela de jogos ", c.goals_for);
        if (team.goals_against[ckNationalLeague] != c.goals_against)
            return Says("a classificação dá ", team.goals_against[ckNationalLeague],
                        " gols contra na liga (goals_against) ao ", team.name.str(),
                        " e a tabela de jogos ", c.goals_against);
    }
    return {};
}

// The day the game stands on is a day of the competition its counters say comes next.
std::string CheckCalendarDay(const GameData& g) {
    const t_game_state& s = g.game_state;
    const int type = g.calendar[s.calendar_day - 1].day_type;
    // A game whose season is over is kept on the last day as a friendly day.
    const bool season_over = s.calendar_day == kCalendarDays && s.match_kind == ckFriendly;
    if (type != s.match_kind && type != dtRestDay && !season_over)
        return Says("calendar_day ", s.calendar_day, " não é um dia do tipo de jogo ", s.match_kind,
                    " (match_kind)");
    return {};
}

// Wages are never negative; a club's wage bill, computed again from them, must fit the record
// that holds it (the game would otherwise pay from a bill that is not the wages' sum); and the
// squads hold what the game keeps them to after every round.
std::string CheckSquads(const GameData& g, const ClubPayrolls& payrolls) {
    for (std::size_t p = 1; p < g.players.size(); ++p)
        if (g.players[p].wage < 0) return Says("o jogador ", p, " tem salário (wage) negativo");
    for (std::size_t club = 0; club < payrolls.wages.size(); ++club) {
        const t_team& team = g.teams[club];
        if (WageBillAboveCeiling(payrolls.wages[club]))
            return Says("os salários (wage) do ", team.name.str(),
                        " somam mais do que a folha salarial (wage_bill) comporta");
        if (std::string fault = SquadSizeFault(g, static_cast<int>(club), payrolls.squad[club]);
            !fault.empty())
            return fault;
    }
    return {};
}

// A wage in whole units, as MoneyToWholeUnits gives it; wages are nearly always whole units, which
// need no rounding (every load sums the wages of tens of thousands of players).
std::int64_t WageUnits(std::int64_t wage) {
    const std::int64_t units = wage / kMoneyScale;  // one division serves both tests
    if (units * kMoneyScale == wage && units >= -INT32_MAX && units <= INT32_MAX) return units;
    return MoneyToWholeUnits(wage);
}

}  // namespace

ClubPayrolls CountClubPayrolls(const GameData& game) {
    const int clubs = std::max(ClubLimit(game), 0);
    ClubPayrolls out;
    out.wages.assign(static_cast<std::size_t>(clubs), 0);
    out.squad.assign(static_cast<std::size_t>(clubs), 0);
    const auto count = [&](std::size_t p, int team) {
        if (team < 0 || team >= clubs) return;
        out.wages[team] += WageUnits(game.players[p].wage);
        ++out.squad[team];
    };
    // Outside a tournament nobody is called up, and the players' own teams tell.
    if (game.callups.empty()) {
        for (std::size_t p = 1; p < game.players.size(); ++p) count(p, game.players[p].team);
        return out;
    }
    const std::map<int, int> called_up_from = CalledUpFromClubs(game);
    for (std::size_t p = 1; p < game.players.size(); ++p) {
        int team = game.players[p].team;
        if (auto it = called_up_from.find(static_cast<int>(p)); it != called_up_from.end())
            team = it->second;
        count(p, team);
    }
    return out;
}

std::string SquadSizeFault(const GameData& game, int club, int squad) {
    const t_team& team = game.teams[club];
    if (SquadAboveCeiling(game, club, squad))
        return Says(team.name.str(), ": elenco (squad) humano de ", squad, " jogadores");
    if (SquadBelowFloor(game, club, squad))
        return Says(team.name.str(), ": elenco (squad) de só ", squad, " jogadores");
    return {};
}

std::string TallyFault(const t_team& team, int kind) {
    if (TallyAddsUp(team, kind)) return {};
    const int k = kind;
    const long long draws = static_cast<long long>(team.played[k]) - team.wins[k] - team.losses[k];
    if (team.wins[k] < 0 || team.losses[k] < 0 || draws < 0)
        return Says(team.name.str(), ": ", team.played[k], " jogos (played) e ", team.wins[k],
                    " vitórias e ", team.losses[k], " derrotas (tipo ", k, ")");
    // The league may take points away from a club (5 for each player who died in its care);
    // nothing ever gives points a result did not.
    const long long earned = 3LL * team.wins[k] + draws;
    const long long taken = earned - team.points[k];
    if (taken != 0 && (k != ckNationalLeague || taken < 0 || taken % kPointsTakenForADeath != 0))
        return Says(team.name.str(), ": pontos (points) ", team.points[k], " não batem com ",
                    team.wins[k], " vitórias e ", draws, " empates em ", team.played[k],
                    " jogos (played) (tipo ", k, ")");
    return {};
}

std::string CoachFault(const GameData& game) {
    const int clubs = ClubLimit(game);
    for (int club = 0; club < clubs; ++club) {
        const t_team& team = game.teams[club];
        const bool known = InTable(game.coaches, team.coach);
        if (club < game.game_state.league_club_count && !known)
            return Says(team.name.str(), ": sem técnico (coach)");
        if (team.coach >= 0 && (!known || game.coaches[team.coach].club != club))
            return Says(team.name.str(), ": o técnico (coach) ", team.coach, " é de outro clube");
        // A coach not marked employed counts as free: the next vacancy elsewhere would take him
        // and leave this club without one.
        if (known && !game.coaches[team.coach].employed)
            return Says(team.name.str(), ": o técnico (coach) ", team.coach,
                        " não está empregado (employed)");
    }
    for (std::size_t c = 0; c < game.coaches.size(); ++c) {
        const int club = game.coaches[c].club;
        if (!game.coaches[c].employed || club < 0 || club >= clubs) continue;
        if (game.teams[club].coach != static_cast<int>(c))
            return Says("técnico ", c, " empregado no ", game.teams[club].name.str(),
                        " (club), cujo técnico (coach) é ", game.teams[club].coach);
    }
    return {};
}

LoadCheckFault LoadCheckFunction(LoadCheck check) {
    switch (check) {
        case LoadCheck::kVersion:
            return VersionFault;
        case LoadCheck::kRecords:
            return CheckRecords;
        case LoadCheck::kLeagueCounts:
            return CheckLeagueCounts;
        case LoadCheck::kMainCountry:
            return CheckMainCountry;
        case LoadCheck::kStadiumWorks:
            return CheckStadiumWorks;
        case LoadCheck::kStandings:
            return CheckStandings;
        case LoadCheck::kCompetitionProgress:
            return CompetitionProgressFault;
        case LoadCheck::kHistories:
            return HistoriesFault;
        case LoadCheck::kCompetitionKeys:
            return CompetitionKeysFault;
        case LoadCheck::kFixtureOwners:
            return FixtureOwnersFault;
        case LoadCheck::kArchivedMatches:
            return ArchivedMatchesFault;
        case LoadCheck::kMatchEventValues:
            return MatchEventValuesFault;
        case LoadCheck::kRatingTotals:
            return RatingTotalsFault;
        case LoadCheck::kPlayerRecords:
            return PlayerRecordsFault;
        case LoadCheck::kTablePositions:
            return TablePositionsFault;
        case LoadCheck::kBankLoan:
            return BankLoanFault;
        case LoadCheck::kCareerRecords:
            return CareerRecordsFault;
    }
    return nullptr;
}

namespace {
LoadCheckFault narrower_load_for_test = nullptr;
}  // namespace

NarrowerLoadForTest::NarrowerLoadForTest(LoadCheckFault check) : before_(narrower_load_for_test) {
    narrower_load_for_test = check;
}

NarrowerLoadForTest::~NarrowerLoadForTest() {
    narrower_load_for_test = before_;
}

std::string SavedGameInconsistency(const GameData& game, ClubPayrolls& payrolls) {
    for (auto check : {CheckHumans, CheckLeagueCounts, CheckMainCountry, CompetitionKeysFault,
                       CheckTeamSplit, CheckRegionalDivision, CheckStandings, CheckCalendarDay,
                       CompetitionProgressFault, CheckRecords, CheckGameTexts})
        if (std::string broken = check(game); !broken.empty()) return broken;
    // Counted once the checks before the squads' have passed, and kept for the recount of the
    // derived values: the game does not change until then.
    payrolls = CountClubPayrolls(game);
    if (std::string broken = CheckSquads(game, payrolls); !broken.empty()) return broken;
    for (auto check :
         {CoachFault, CheckTournamentTeams, CheckTournamentRanking, CheckStadiumWorks,
          ArchivedMatchesFault, MatchEventValuesFault, RatingTotalsFault, HistoriesFault,
          CareerRecordsFault, PlayerRecordsFault, TablePositionsFault, BankLoanFault})
        if (std::string broken = check(game); !broken.empty()) return broken;
    if (narrower_load_for_test) return narrower_load_for_test(game);
    return {};
}

std::string SavedGameInconsistency(const GameData& game) {
    ClubPayrolls payrolls;
    return SavedGameInconsistency(game, payrolls);
}

void RecomputeDerivedValues(GameData& game) {
    RecomputeDerivedValues(game, CountClubPayrolls(game));
}

void RecomputeDerivedValues(GameData& game, const ClubPayrolls& payrolls) {
    const std::vector<long long>& wages = payrolls.wages;
    for (int club = 0; club < static_cast<int>(wages.size()) && InTable(game.finances, club);
         ++club)
        game.finances[club].wage_bill =
            static_cast<std::int32_t>(std::clamp<long long>(wages[club], INT32_MIN, INT32_MAX));
    // The squad sizes too: play recounts a club only when it buys, sells or changes season, so
    // a saved size may lag behind a move, and a damaged one would be taken as it stands.
    for (std::size_t club = 0; club < payrolls.squad.size(); ++club)
        game.teams[club].squad_size = payrolls.squad[club];
}

}  // namespace kv
