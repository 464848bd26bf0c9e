/*
 * Checks the whole game state against its invariants and returns the first one broken as a message
 * in Portuguese, or an empty string when all hold. Small helpers each cover one area (tables,
 * people, fixtures, champions, national teams), and the public entry points run them in a fixed
 * order, stopping at the first non-empty result. The kick-off checks rely on state gathered across
 * the day: NoteTurnTaken fills the committed sides and the moved-today set after each coach's
 * turn, and CheckKickOffSides and CountShortSides read both at the kick-off. The rollover check
 * compares a snapshot taken before the season change with the state after it.
 */
#include "game/game_checks.h"

#include <algorithm>
#include <map>
#include <set>
#include <span>
#include <sstream>

#include "core/display_names.h"
#include "core/field_readers.h"
#include "core/game_data.h"
#include "core/lookups.h"
#include "core/money_text.h"
#include "match/human_lineup.h"
#include "season/archived_matches.h"
#include "season/competition_progress.h"
#include "season/competition_registry.h"
#include "season/draw_helpers.h"
#include "season/national_tournaments.h"
#include "season/rating_totals.h"
#include "season/saved_game_consistency.h"

namespace kv {
namespace {

// Builds the message of a broken invariant from its parts.
template <class... Parts>
std::string Broken(const Parts&... parts) {
    std::ostringstream text;
    (text << ... << parts);
    return text.str();
}

std::string TeamName(const GameData& data, int team) {
    // An index outside the table still gives a readable name, e.g. team 999 becomes "time 999", so
    // a message can report a bad reference without reading past the table.
    return InTable(data.teams, team) ? data.teams[team].name.str() : "time " + std::to_string(team);
}

std::string CheckTables(const GameData& data) {
    // Each team's tally is checked by TallyFault for every table kind from 1 up; kind 0 is not
    // checked.
    for (const t_team& t : data.teams)
        for (int k = 1; k < kTableKindCount; ++k)
            if (std::string fault = TallyFault(t, k); !fault.empty()) return fault;
    // In a national league every goal one club scores is conceded by another, so the sums over all
    // divisions must match: a 3-1 adds 4 to both. Clubs outside the team table are skipped, and
    // the sums are long long.
    for (const t_league_config& config : data.league_configs) {
        long long goals_for = 0, goals_against = 0;
        for (int d = 0; d < config.division_count; ++d)
            for (const int club : config.division_clubs[d])
                if (InTable(data.teams, club)) {
                    goals_for += data.teams[club].goals_for[ckNationalLeague];
                    goals_against += data.teams[club].goals_against[ckNationalLeague];
                }
        if (goals_for != goals_against)
            return Broken("liga do país ", config.country, ": ", goals_for, " gols pró e ",
                          goals_against, " contra");
    }
    return {};
}

std::string CheckPeople(const GameData& data) {
    const int clubs = ClubLimit(data);
    // Index 0 is skipped; a team of -1 marks a player without a club, and any other value must be
    // in the team table.
    for (std::size_t p = 1; p < data.players.size(); ++p) {
        const int team = data.players[p].team;
        if (team != -1 && !InTable(data.teams, team))
            return Broken("jogador ", p, " num time que não existe (", team, ")");
    }
    // Wages and squads are counted once for all clubs and then compared club by club against the
    // stored finances.
    const ClubPayrolls payrolls = CountClubPayrolls(data);
    const std::vector<long long>& wages = payrolls.wages;
    // The loop ends at ClubLimit or at the first club without a finances entry, whichever comes
    // first.
    for (int club = 0; club < clubs && InTable(data.finances, club); ++club) {
        const t_team& team = data.teams[club];
        if (data.finances[club].wage_bill != wages[club])
            return Broken(team.name.str(), ": folha salarial ", data.finances[club].wage_bill,
                          " e salários somados ", wages[club]);
        if (std::string fault = SquadSizeFault(data, club, payrolls.squad[club]); !fault.empty())
            return fault;
    }
    // The coaches are checked only after every club has passed the wage and squad checks.
    return CoachFault(data);
}

std::string CheckFixtures(const GameData& data) {
    // Fixtures played hold two teams; league and state fixtures never hold an empty slot.
    for (const t_fixture& f : data.fixtures) {
        const bool table_kind = f.kind == ckNationalLeague || f.kind == ckStateChampionship;
        // Only fixtures not yet played in cups may hold a negative slot; a played fixture, or any
        // league or state fixture, needs both teams.
        if ((f.played || table_kind) && (f.home < 0 || f.away < 0))
            return Broken("jogo do tipo ", f.kind, ", rodada ", f.round, " sem um dos times");
    }
    const t_game_state& gs = data.game_state;
    // A competition is played with every place of its groups filled; a club cup that could not
    // be drawn this season has them all empty and plays nothing.
    auto empty_slot = [](const GroupTable& groups, int count, const char* what,
                         bool may_be_undrawn) -> std::string {
        // A cup that may be undrawn passes when GroupsDrawn is false; once drawn, every group must
        // be full.
        if (may_be_undrawn && !GroupsDrawn(groups)) return {};
        for (int g = 0; g < count; ++g)
            for (const int team : groups[g])
                if (team < 0) return Broken(what, ": grupo ", g + 1, " com vaga vazia");
        return {};
    };
    struct Cup {
        const GroupTable& groups;
        const char* what;
        bool on;
    };
    // The first continental cup runs from season 2 on, and in season 1 only when
    // continental_cup_first_season is set; the second cup never runs in season 1.
    const bool first = gs.continental_cup_on && (gs.season > 1 || gs.continental_cup_first_season);
    const bool second = gs.second_continental_cup_on && gs.season > 1;
    const Cup cups[] = {{gs.continental_groups_south_america, "Libertadores", first},
                        {gs.continental_groups_europe, "Liga dos Campeões", first},
                        {gs.continental_groups_africa, "Liga Africana", first},
                        {gs.continental_groups_asia, "Liga Asiática", first},
                        {gs.second_cup_groups_south_america, "Sul-Americana", second},
                        {gs.second_cup_groups_europe, "Liga Europa da UEFA", second}};
    for (const Cup& cup : cups)
        if (cup.on)
            if (std::string broken = empty_slot(cup.groups, 8, cup.what, true); !broken.empty())
                return broken;
    // National-team tournament groups may never be undrawn, and their count depends on the
    // tournament kind.
    if (IsNationalTeamTournament(gs.match_kind)) {
        if (std::string broken =
                empty_slot(gs.tournament_groups, TournamentGroupCount(gs.match_kind),
                           "torneio de seleções", false);
            !broken.empty())
            return broken;
    }
    return {};
}

// The competition a fixture played counts for, as the honours name it (a state's title is its
// first group's); 0 when none is registered.
int FixtureCompetition(const GameData& data, const t_fixture& f) {
    // For league and national cup fixtures, owner indexes the league configs; a null config gives
    // 0.
    const t_league_config* league =
        InTable(data.league_configs, f.owner) ? &data.league_configs[f.owner] : nullptr;
    switch (f.kind) {
        case ckNationalLeague:
            // The home team's current division picks which division's competition the fixture
            // counts for.
            return league && InTable(data.teams, f.home)
                       ? FindCompetitionId(data, f.kind, league->country,
                                           data.teams[f.home].division, -1, -1)
                       : 0;
        case ckNationalCup:
            return league ? FindCompetitionId(data, f.kind, league->country, -1, -1, -1) : 0;
        case ckStateChampionship:
            // A state championship is found by its owner and group 1, since the state's title is
            // that group's.
            return FindCompetitionId(data, f.kind, -1, -1, f.owner, 1);
        case ckContinentalCup:
        case ckSecondContinentalCup:
            // Continental cups store a region in owner, which CupRegionCountry turns into the
            // country key of the lookup.
            return FindCompetitionId(data, f.kind, CupRegionCountry(f.owner), -1, -1, -1);
        case ckSuperCup:
            return FindCompetitionId(data, f.kind, f.owner, -1, -1, -1);
        default:
            return 0;
    }
}

// Every competition played this season has crowned exactly one champion in the honours, and
// no other has one.
std::string CheckChampions(const GameData& data) {
    // Collects the competition ids of every played non-friendly fixture; an id of 0 means the
    // lookup found none.
    std::set<int> played;
    for (const t_fixture& f : data.fixtures)
        if (f.played && f.kind != ckFriendly) played.insert(FixtureCompetition(data, f));
    // The club world cup and the national-team tournaments keep no fixtures.
    for (const t_archived_match& m : data.match_archive)
        if (m.kind == ckClubWorldCup || IsNationalTeamTournament(m.kind))
            played.insert(FindCompetitionId(data, m.kind, -1, -1, -1, -1));
    // A single unregistered competition fails the whole check before any champion is counted.
    if (played.contains(0))
        return "fim da temporada: um jogo de uma competição que não está registrada";
    // Counts first-place honours of the current season, per competition.
    std::map<int, int> champions;
    for (const t_honour& h : data.honours)
        if (h.season == data.game_state.season && h.placing == 1) ++champions[h.competition];
    for (const int competition : played)
        if (champions[competition] != 1)
            return Broken("fim da temporada: ", CompetitionName(data, competition), " com ",
                          champions[competition], " campeões nos títulos (honours)");
    // The count > 0 test is needed because the loop above inserted zero entries for played
    // competitions.
    for (const auto& [competition, count] : champions)
        if (count > 0 && !played.contains(competition))
            return Broken("fim da temporada: ", CompetitionName(data, competition),
                          " tem campeão nos títulos (honours) sem ter sido jogada");
    return {};
}

std::string CheckNationalTeams(const GameData& data) {
    std::map<int, std::size_t> listed;  // by country, its list entry
    for (std::size_t i = 0; i < data.national_team_list.size(); ++i) {
        const t_national_team_entry& entry = data.national_team_list[i];
        // A list entry's team must be past the club range, of the entry's country, and hold the
        // entry's list position in its state field.
        if (!InTable(data.teams, entry.team) || entry.team < ClubLimit(data) ||
            data.teams[entry.team].country != entry.country ||
            data.teams[entry.team].state != static_cast<int>(i))
            return Broken("seleção ", i, " da lista: o time ", entry.team,
                          " não é a seleção do país ", entry.country);
        // emplace fails on a second entry for the same country; first->second is the earlier
        // index, e.g. entries 3 and 7 give "(3 e 7 da lista)".
        if (const auto [first, fresh] = listed.emplace(entry.country, i); !fresh)
            return Broken(TeamName(data, entry.team), ": duas seleções do país ", entry.country,
                          " (", first->second, " e ", i, " da lista)");
    }
    return {};
}

}  // namespace

std::string CheckNewGameInvariants(const GameData& data) {
    // The round invariants come first, then the competition keys, then the national-team list; the
    // first failure is returned.
    if (std::string broken = CheckRoundInvariants(data); !broken.empty()) return broken;
    if (std::string broken = CompetitionKeysFault(data); !broken.empty()) return broken;
    return CheckNationalTeams(data);
}

std::string CheckRoundInvariants(const GameData& data) {
    // The checks run in this order, and the first non-empty message is returned without running
    // the rest.
    for (auto check : {CheckTables, CheckPeople, CheckFixtures, CompetitionProgressFault,
                       ArchivedMatchesFault, MatchEventValuesFault, RatingTotalsFault})
        if (std::string broken = check(data); !broken.empty()) return broken;
    if (!data.PlayerListsMatchTable())
        return "as listas de jogadores dos times não conferem com a tabela de jogadores";
    if (!data.LoosePlayersMatchTable())
        return "um jogador sem time tem marcas da partida fora das listas a zerar";
    // A team that points at a line-up index while the line-up table is empty is reported by name.
    for (const t_team& team : data.teams)
        if (team.match_strength_index != -1 && data.match_strengths.empty())
            return Broken(team.name.str(), ": escalação do dia ", team.match_strength_index,
                          " numa tabela vazia");
    return {};
}

std::string CheckArchivedStarters(const GameData& data, std::size_t first_archived) {
    // Only matches archived from first_archived onwards are checked, so earlier days are not read
    // again.
    for (std::size_t a = first_archived; a < data.match_archive.size(); ++a) {
        const t_archived_match& m = data.match_archive[a];
        for (int side = 0; side < 2; ++side)
            for (const int player : m.lineup[side]) {
                // Slots of zero or below are empty and are not checked.
                if (player <= 0) continue;
                // A player outside the table gets team -1, which never equals a real side, so he
                // is reported as "time -1".
                const int team = InTable(data.players, player) ? data.players[player].team : -1;
                if (team != m.team[side])
                    return Broken(TeamName(data, m.team[0]), " x ", TeamName(data, m.team[1]),
                                  ": o titular ", player, " é do ", TeamName(data, team));
            }
    }
    return {};
}

namespace {

// How many of the team's players a coach could put on a shirt today.
int CouldField(const GameData& data, int team) {
    // A team outside the table can field nobody.
    if (!InTable(data.teams, team)) return 0;
    const int kind = data.game_state.match_kind;
    const TDateTime today = TodayDate(data);
    const bool national = IsNationalTeam(data, team);
    const std::span<const std::int32_t> squad = data.PlayersOf(team);
    // Counts the team's players that SelectableToday allows for today's match kind and date, with
    // the national-team flag.
    return static_cast<int>(std::count_if(squad.begin(), squad.end(), [&](int p) {
        return SelectableToday(data.players[static_cast<std::size_t>(p)], kind, today, national);
    }));
}

}  // namespace

void NoteTurnTaken(const GameData& data, std::vector<CommittedSide>& committed,
                   std::set<int>& moved_today) {
    // Player 0 is skipped; the set keeps each moved player once across repeated calls.
    for (std::size_t p = 1; p < data.players.size(); ++p)
        if (MovedToday(data.players[p])) moved_today.insert(static_cast<int>(p));
    // Each call overwrites could_field on every committed side, so the values from the last call
    // of the day stand.
    for (CommittedSide& side : committed) side.could_field = CouldField(data, side.team);
}

std::string CheckKickOffSides(const GameData& data, const std::vector<CommittedSide>& committed,
                              const std::set<int>& moved_today) {
    std::set<int> fielded;
    // Day matches run from index 1 to day_match_count, and are also bounded by the vector's size.
    for (int i = 1; i <= data.day_match_count && i < static_cast<int>(data.day_matches.size());
         ++i) {
        const jogos& m = data.day_matches[static_cast<std::size_t>(i)];
        const std::string match = TeamName(data, m.team[0]) + " x " + TeamName(data, m.team[1]);
        for (int side = 0; side < 2; ++side) {
            const int team = m.team[side];
            const bool national = IsNationalTeam(data, team);
            auto held_out = [&](int p) {
                return HeldOutByTodaysMove(moved_today.count(p) != 0, national);
            };
            std::vector<int> players;
            for (const int p : m.lineup[side])
                if (p > 0) players.push_back(p);
            // The starter count is taken before the bench of the side's strength slot is appended.
            const std::size_t starters = players.size();
            if (InTable(data.match_strengths, m.strength_slot[side]))
                for (const int p : data.match_strengths[m.strength_slot[side]].bench)
                    if (p > 0) players.push_back(p);
            for (const int p : players) {
                const int at = InTable(data.players, p) ? data.players[p].team : -1;
                if (at != team)
                    return Broken(match, ": o jogador ", p, " entrou pelo ", TeamName(data, team),
                                  " sendo do ", TeamName(data, at));
                if (held_out(p))
                    return Broken(match, ": o jogador ", p, " entrou em campo no dia em que ",
                                  "mudou de clube");
                // fielded is shared by all sides of all the day's matches, so a player on two
                // sides fails even across matches.
                if (!fielded.insert(p).second)
                    return Broken(match, ": o jogador ", p, " está em dois times do dia");
            }
            // A human-led side plays the eleven its coach's turn sent out; one that kicks off
            // without a turn would be the computer's choice, or nobody.
            const bool sent_out =
                std::any_of(committed.begin(), committed.end(),
                            [&](const CommittedSide& s) { return s.team == team; });
            // A team outside the table is never taken as human-led, so only known human clubs need
            // a committed line-up.
            if (InTable(data.teams, team) && data.teams[team].human && !sent_out)
                return Broken(match, ": o ", TeamName(data, team),
                              " entrou em campo sem a escalação de seu técnico");
            for (const CommittedSide& sent : committed) {
                if (sent.team != team) continue;
                // Counts the players of the coach's record still at the club and not held out by a
                // move today.
                const auto still_had = std::count_if(
                    std::begin(sent.record.players), std::end(sent.record.players), [&](int p) {
                        return p > 0 && InTable(data.players, p) && data.players[p].team == team &&
                               !held_out(p);
                    });
                // A side may lose only players who left: if the coach sent 11 and one was sold, 10
                // remain, so 10 starters pass and 9 fail.
                if (static_cast<std::size_t>(still_had) > starters)
                    return Broken(match, ": o ", TeamName(data, team), " começou com ", starters,
                                  " titulares, tendo escalado ", still_had,
                                  " que ainda são do clube");
                // Whatever the record held: a place its players left is filled while the club
                // has a player to put there.
                const int could = std::min(sent.could_field, kStarterShirts);
                if (static_cast<int>(starters) < could)
                    return Broken(match, ": o ", TeamName(data, team), " começou com ", starters,
                                  " titulares, podendo escalar ", could);
            }
        }
    }
    return {};
}

namespace {

// What kept a club's player out of a short side, read at the kick-off, after the day's clean-up:
// the bans it served are in `served_bans`, the day's moves in `moved_today`. A human-led club
// fields whom its coach's list lets him choose; the computer's line-up does not ask for a
// contract.
enum class OutCause { kInjured, kSuspended, kMovedToday, kContractOver, kLeftOut };

// The order of the tests gives each player one cause: an injury outranks a suspension, which
// outranks a move, then an expired contract; anyone else was left out.
OutCause WhyOut(const GameData& data, int player, bool human_led, bool national,
                const std::set<int>& moved_today, const std::set<int>& served) {
    const t_player& p = data.players[static_cast<std::size_t>(player)];
    if (p.injured_until > TodayDate(data)) return OutCause::kInjured;
    // A ban served today is counted as a suspension even when IsPlayerAvailable would now let the
    // player play.
    if (served.count(player) || !IsPlayerAvailable(p, data.game_state.match_kind, TodayDate(data)))
        return OutCause::kSuspended;
    if (HeldOutByTodaysMove(moved_today.count(player) != 0, national)) return OutCause::kMovedToday;
    if (human_led && !national && p.contract_end < TodayDate(data)) return OutCause::kContractOver;
    return OutCause::kLeftOut;
}

}  // namespace

void CountShortSides(const GameData& data, const std::set<int>& moved_today, ShortSides& tally) {
    // The served bans are copied into a set once, for lookup per player.
    const std::set<int> served(data.served_bans.begin(), data.served_bans.end());
    for (int i = 1; i <= data.day_match_count && i < static_cast<int>(data.day_matches.size());
         ++i) {
        const jogos& m = data.day_matches[static_cast<std::size_t>(i)];
        for (int side = 0; side < 2; ++side) {
            const auto starters = std::count_if(
                std::begin(m.lineup[side]), std::end(m.lineup[side]), [](int p) { return p > 0; });
            // Full sides and teams outside the table add nothing to the tally.
            if (starters >= kStarterShirts || !InTable(data.teams, m.team[side])) continue;
            const int team = m.team[side];
            ++tally.sides;
            if (starters == 0) ++tally.nobody;
            const std::span<const std::int32_t> squad = data.PlayersOf(team);
            if (squad.size() < static_cast<std::size_t>(kStarterShirts)) ++tally.too_few_players;
            const bool human_led = data.teams[static_cast<std::size_t>(team)].human != 0;
            const bool national = IsNationalTeam(data, team);
            // A set is used, so a side adds at most one to each cause however many of its players
            // met it.
            std::set<OutCause> causes;
            // Only squad players absent from the starting eleven are given a cause.
            for (const int p : squad)
                if (std::find(std::begin(m.lineup[side]), std::end(m.lineup[side]), p) ==
                    std::end(m.lineup[side]))
                    causes.insert(WhyOut(data, p, human_led, national, moved_today, served));
            tally.injured += causes.count(OutCause::kInjured);
            tally.suspended += causes.count(OutCause::kSuspended);
            tally.moved_today += causes.count(OutCause::kMovedToday);
            tally.contract_over += causes.count(OutCause::kContractOver);
            tally.left_out += causes.count(OutCause::kLeftOut);
        }
    }
}

std::string ShortSides::Line() const {
    // The whole tally is given as a single line, one count per cause.
    return Broken("lados incompletos: ", sides, " (sem ninguém ", nobody,
                  "; elenco com menos de onze ", too_few_players, "; lesão ", injured,
                  "; suspensão ", suspended, "; contrato encerrado ", contract_over,
                  "; mudança no dia ", moved_today, "; fora podendo jogar ", left_out, ")");
}

std::string CheckSeasonEndInvariants(const GameData& data) {
    // Friendlies and fixtures with an empty slot are excluded; every other fixture must have been
    // played.
    for (const t_fixture& f : data.fixtures)
        if (f.kind != ckFriendly && f.home >= 0 && f.away >= 0 && !f.played)
            return Broken("fim da temporada: jogo do tipo ", f.kind, ", rodada ", f.round,
                          " não jogado");
    return CheckChampions(data);
}

RolloverSnapshot TakeRolloverSnapshot(const GameData& data) {
    RolloverSnapshot before;
    // Players without a team are stored as -1, so the rollover check skips them.
    for (const t_player& p : data.players) before.ages.push_back(p.team >= 0 ? p.age : -1);
    for (const t_team& t : data.teams) before.divisions.push_back(t.division);
    return before;
}

std::string CheckRolloverInvariants(const GameData& data, const RolloverSnapshot& before) {
    // Each player who had a team must be exactly one year older; the loop is bounded by both sizes
    // in case the player table changed length.
    for (std::size_t p = 1; p < before.ages.size() && p < data.players.size(); ++p)
        if (before.ages[p] >= 0 && data.players[p].age != before.ages[p] + 1)
            return Broken("virada de temporada: o jogador ", p, " tinha ", before.ages[p],
                          " anos e tem ", data.players[p].age);
    // Divisions of 20 clubs send 4 down and 4 up; other formats use divisions of 10 with 2 each
    // way.
    const int size = data.game_state.league_format == kDivisionsOf20 ? 20 : 10;
    const int moving = data.game_state.league_format == kDivisionsOf20 ? 4 : 2;
    const std::size_t teams = std::min(before.divisions.size(), data.teams.size());
    for (const t_league_config& config : data.league_configs)
        for (int d = 1; d < std::min(config.division_count, 3); ++d) {
            int down = 0, up = 0;
            for (std::size_t t = 0; t < teams; ++t) {
                if (data.teams[t].country != config.country) continue;
                // Booleans add 0 or 1; only teams of this config's country are counted.
                down += before.divisions[t] == d && data.teams[t].division == d + 1;
                up += before.divisions[t] == d + 1 && data.teams[t].division == d;
            }
            if (down != moving || up != moving)
                return Broken("virada de temporada: país ", config.country, ", divisão ", d, ": ",
                              down, " rebaixados e ", up, " promovidos");
            int in_division = 0;
            // division_clubs[d - 1] lists division d and negative entries are empty places, so the
            // upper division of each boundary must hold exactly size clubs.
            for (const int club : config.division_clubs[d - 1]) in_division += club >= 0;
            if (in_division != size)
                return Broken("virada de temporada: país ", config.country, ", divisão ", d,
                              " com ", in_division, " clubes");
        }
    return {};
}

}  // namespace kv
