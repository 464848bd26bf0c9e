// The table of domains (core/saved_field_domains.h) held to play rather than to itself. A seeded
// game of every competition is played, saved and loaded as it goes, and the values each field
// takes are noted: every range is no wider than play reaches, unless the table says what gives
// its ends; every count play adds to, put one step from its bound in every record of a save,
// plays rounds of every competition kind under the game's checks into a save the load takes, and
// play reaches the bound from there; every field called harmless, put at the extremes of its
// type, changes nothing play makes of the game.

#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <limits>
#include <map>
#include <optional>
#include <set>
#include <span>
#include <string>
#include <tuple>
#include <type_traits>
#include <utility>
#include <vector>

#include "core/club_file.h"
#include "core/dates.h"
#include "core/field_readers.h"
#include "core/game_data.h"
#include "core/money.h"
#include "core/options.h"
#include "core/picture_paths.h"
#include "core/random.h"
#include "core/records_player.h"
#include "core/saved_field_domains.h"
#include "core/saved_game.h"
#include "core/tallies.h"
#include "core/text_tables.h"
#include "game/headless_game.h"
#include "match/booking.h"
#include "match/knockout.h"
#include "match/match_engine.h"
#include "match/position_codes.h"
#include "season/club_finances.h"
#include "season/histories.h"
#include "season/load_game.h"
#include "season/national_tournaments.h"
#include "season/player_stats.h"
#include "season/shirt_numbers.h"
#include "season/stadium_works.h"
#include "tests/core/saves/domain_entries.h"
#include "tests/core/saves/harmless_setter.h"
#include "tests/core/saves/saves_world.h"

namespace kv::test {
namespace {

constexpr std::uint64_t kSeed = 3;

// How the test derives a range's ends from the code that writes its field: the bounds its
// writers hold it to (AddToCash, CountUpTo, a window's list, a file reader's clamp), the game's
// tables and day. Chosen by the reason the table of domains gives, or by the field. Each gives
// the field its own writer's ends, never any end of a set: a range moved from its writer's end
// to another field's is a range wider than its writer gives. Where the table sets a range by the
// kind of its record (KeyedByKind), each kind's ends are its own writer's.
enum class Derivation {
    kNone,
    kTeam,             // an index of the teams' table, -1 for none
    kSomeTeam,         // an index of the teams' table
    kPlayer,           // an index of the players' table, -1 for none
    kCoach,            // an index of the coaches' table, -1 for none
    kStateOrNational,  // a club's state (kNoState the last), a national team's list entry
    kNationalCoach,    // the coach of an entry of the national-team list
    kCompetition,      // an index of the competitions' table, -1 for none
    kCountry,          // a country of the countries' list, -1 for none
    kPitch,            // a position of the pitch, 0 an empty slot
    kArchive,          // an index of the match archive, -1 for none
    kLeague,           // an index of the league configurations, -1 for none
    kLeagueOfAMatch,   // a league configuration a match was played in
    kStateOfAMatch,    // a state a match was played in
    kNoParty,          // no second party: 0 as a message is made, -1 where none is given
    kYesOrNo,          // a flag: 0, 1
    kOfAMatch,         // a count of one match: 0 up to twice the engine's ticks
    kRound,            // a round counter: from the first its writer sets up to CountUpTo's bound
    kBooks,            // a line of the books: 0 up to AddToBooks' bound
    kMatchesSoFar,     // the season's matches: 0 up to the days played
    kPointsSoFar,      // their points: three a day
    kGoalsSoFar,       // their goals: a match's most a day
    kDate,             // a day: the first a saved date counts, up to today
    kSeasonDate,       // a day of the season the game stands on, or before
    kInjury,           // the day an injury ends: the longest the injury rules give
    kAgreement,        // the day a loan or a stadium work ends: the longest agreement ahead
    kCash,             // money: within AddToCash's bound, both ways
    kWorth,            // a price or worth: up to AddToCash's bound
    kAttendance,       // a crowd: every sector full at its highest ceiling
    kGate,             // a gate: that crowd at the top price
    kSector,           // a sector: full at its highest ceiling
    kTeamCount,        // a count of the teams' table
    kFinanceCount,     // a count of the finances' table
    kEdition,          // a tournament's edition: 0 before the first, up to CountUpTo's kLastSeason
    kYear,             // the game's season: 1 up to CountUpTo's kLastSeason
    kSeason,           // a season of the game up to the one it stands on
    kSeasonOrNone,     // the same, or 0 before the first
    kState,            // a state of the states' table
    kKind,             // a competition kind, a friendly's 0 among them
    kNeverPlayed,      // a competition's counter: 0 before it is played
    kMainCountry,      // a country of the new game's list, or the custom championship
    kOption,           // an option: the options window's and file's lists
    kStateGroup,       // a state championship's group: the groups a state league holds
    kDivisions,        // a league's divisions: those a league holds
    kFixtureOwner,     // a fixture's competition key
    kNewsBody,         // a message text: the table of texts
    kNewsSubject,      // a message subject: the subjects' list
    kNewsSender,       // a message's sender: the senders' list
    kLowMorale,        // the turns a low morale lasts: what a fight or the fans' anger sets
    kUnits,            // whole units in an int32: its top
    kHumans,           // human coaches or their national teams: the slots
    kReferee,          // a referee of the round: the referees' table
    kHost,             // a world cup's host: the hosts' list
    kCalendarDay,      // a day of the calendar
    kTick,             // a tick of a match: the engine's
    kTally,            // a tally AddToTally holds
    kCount,            // a count AddToCount holds
    kShirt,            // a shirt number: the line-up window's numbers
    kLoanInterest,     // the bank's weekly interest on its largest loan
    kClubLevel,        // a club's level: the club files' reader keeps 0
    kNationalLevel,    // a national team's level: the national-team files' reader's clamp
    kTicketPrice,      // a ticket price: the stadium window's steps
    kColour,           // a colour: the system's (-1) and every colour of 24 bits
    kStrength,         // a player's strength: where its writers hold it
    kLoanStatus,       // a player's loan status: on loan from another club the last
    kBoard,            // a board's confidence: a knock-out win's cost below nothing
    kHeavyDefeat,      // a heavy defeat's grade: from the first margin to the heaviest
    kKit,              // a team's kit: the kits a team has
};

Derivation DerivationOf(const std::string& key, const std::string& reason) {
    struct ByReason {
        const char* reason;
        Derivation derivation;
    };
    static const ByReason kByReason[] = {
        {"um time da tabela de times, -1 nenhum", Derivation::kTeam},
        {"um time da tabela de times", Derivation::kSomeTeam},
        {"um jogador da tabela de jogadores, -1 nenhum", Derivation::kPlayer},
        {"um técnico da tabela de técnicos, -1 nenhum", Derivation::kCoach},
        {"um estado, ou uma seleção da lista de seleções", Derivation::kStateOrNational},
        {"o técnico de uma seleção da lista", Derivation::kNationalCoach},
        {"uma competição da tabela de competições, -1 nenhuma", Derivation::kCompetition},
        {"um país da lista de países, -1 nenhum", Derivation::kCountry},
        {"uma posição do campo, 0 vaga", Derivation::kPitch},
        {"uma partida do arquivo, -1 nenhuma", Derivation::kArchive},
        {"uma liga da tabela de ligas, -1 nenhuma", Derivation::kLeague},
        {"a liga da partida", Derivation::kLeagueOfAMatch},
        {"o estado da partida", Derivation::kStateOfAMatch},
        {"nenhum: 0 como nasce, -1 sem quem dar", Derivation::kNoParty},
        {"sim ou não", Derivation::kYesOrNo},
        {"de uma partida: kMostInAMatch", Derivation::kOfAMatch},
        {"uma rodada do calendário, no máximo uma por dia", Derivation::kRound},
        {"somado com limite (AddToBooks), nunca abaixo de 0", Derivation::kBooks},
        {"um jogo por dia no máximo", Derivation::kMatchesSoFar},
        {"um jogo por dia no máximo, três pontos cada", Derivation::kPointsSoFar},
        {"um jogo por dia no máximo, kMostInAMatch gols cada", Derivation::kGoalsSoFar},
        {"um dia do jogo", Derivation::kDate},
        {"um dia da temporada do jogo", Derivation::kSeasonDate},
        {"dinheiro, mantido no limite por AddToCash", Derivation::kCash},
        {"um preço, nunca abaixo de nada, mantido no limite por AddToCash", Derivation::kWorth},
        {"um estádio cheio, aos preços mais altos", Derivation::kAttendance},
        {"a renda de um estádio cheio, aos preços mais altos", Derivation::kGate},
        {"um setor cheio: kLastSectorSeats", Derivation::kSector},
        {"a lotação do arquivo e as obras até o teto (SectorCeilings)", Derivation::kSector},
        {"uma contagem da tabela de times", Derivation::kTeamCount},
        {"uma contagem da tabela de finanças", Derivation::kFinanceCount},
        {"uma a mais a cada torneio, mantida em kLastSeason (CountUpTo)", Derivation::kEdition},
        {"uma a mais a cada ano, mantida em kLastSeason (CountUpTo)", Derivation::kYear},
        {"uma temporada do jogo até a atual", Derivation::kSeason},
        {"uma temporada do jogo até a atual, 0 antes da primeira", Derivation::kSeasonOrNone},
        {"um estado da tabela de estados", Derivation::kState},
        {"amistosos: os da janela", Derivation::kKind},
        {"0 no último dia da temporada, guardado como dia de amistosos até a virada",
         Derivation::kKind},
        {"0 onde a competição nunca foi jogada", Derivation::kNeverPlayed},
        {"a escolha do novo jogo: um país listado, ou 202", Derivation::kMainCountry},
        {"a janela de opções e o arquivo de opções (LoadOptions)", Derivation::kOption},
        {"um grupo do estadual: cinco no máximo (BuildStateLeagues)", Derivation::kStateGroup},
        {"um grupo do estadual: cinco no máximo", Derivation::kStateGroup},
        {"os grupos que os clubes do estado enchem", Derivation::kStateGroup},
        {"uma divisão 1..4, um grupo do estadual (até cinco) ou um continente até a Ásia",
         Derivation::kStateGroup},
        {"as divisões que os clubes do país enchem", Derivation::kDivisions},
        {"a chave da competição do tipo", Derivation::kFixtureOwner},
        {"uma entrada da tabela de mensagens", Derivation::kNewsBody},
        {"o assunto de cada mensagem; o último, o do amistoso cancelado", Derivation::kNewsSubject},
        {"o remetente de cada mensagem: da diretoria ao departamento médico",
         Derivation::kNewsSender},
        {"os turnos de moral baixo que uma briga ou a ira da torcida deixam",
         Derivation::kLowMorale},
        {"um valor em unidades inteiras, só escrito por extenso", Derivation::kUnits},
        {"um preço que o mercado ou uma janela acerta", Derivation::kUnits},
        {"os técnicos humanos do novo jogo, 1 a 6; 0 quando todos deixaram seus clubes",
         Derivation::kHumans},
        {"as seleções que os técnicos humanos aceitam, uma cada no máximo", Derivation::kHumans},
        {"um dos 42 árbitros (DrawRoundReferees), 0 antes do primeiro sorteio",
         Derivation::kReferee},
        {"a sede da edição (WorldCupHost: 1 a 11), 0 antes do primeiro torneio", Derivation::kHost},
        {"um dia do calendário", Derivation::kCalendarDay},
        {"o tique da substituição", Derivation::kTick},
        {"um tique da partida", Derivation::kTick},
        {"acumula onde a força está presa, mantida em kLastTally (DeclineBy, GrowYoungPlayer)",
         Derivation::kTally},
        {"cada craque comprado tira um (AddToTally), sem piso até a próxima vez do técnico",
         Derivation::kTally},
        {"contados do elenco (CountSquad)", Derivation::kCount},
        {"contados do elenco (CountSquad, as escalações)", Derivation::kCount},
        {"a numeração da janela de escalação (SetShirtNumber)", Derivation::kShirt},
        {"três centésimos do maior empréstimo, cobrados por semana", Derivation::kLoanInterest},
        {"o nível do arquivo do clube", Derivation::kClubLevel},
        {"o nível do arquivo da seleção", Derivation::kNationalLevel},
        {"os passos da janela do estádio (StepTicketPrice)", Derivation::kTicketPrice},
        {"os preços de cada divisão (ResetTicketPrices), nos passos da janela do estádio",
         Derivation::kTicketPrice},
        {"uma cor do arquivo do clube, -1 a do sistema", Derivation::kColour},
        {"o novo jogo e as contusões a prendem em 100, e o crescimento para nele",
         Derivation::kStrength},
        {"2: um empréstimo que a janela de empréstimos acerta", Derivation::kLoanStatus},
        {"uma vitória de mata-mata sem ganho tira 3 sem piso até o próximo jogo",
         Derivation::kBoard},
        {"uma goleada de sete, a mais rara", Derivation::kHeavyDefeat},
        {"a escolha da janela de escalação, 1 a 3", Derivation::kKit},
    };
    if (key == "players.injured_until") return Derivation::kInjury;
    if (key == "loans.end_date" || key == "stadium_works.end_date") return Derivation::kAgreement;
    for (const ByReason& r : kByReason)
        if (reason == r.reason) return r.derivation;
    return Derivation::kNone;
}

// The lowest and the highest value of an options list.
std::pair<std::int64_t, std::int64_t> ItemsRange(std::span<const OptionItem> items) {
    const auto [lo, hi] = std::minmax_element(
        items.begin(), items.end(),
        [](const OptionItem& a, const OptionItem& b) { return a.value < b.value; });
    return {lo->value, hi->value};
}

// A field whose range the table sets by the kind of its record: a fixture's owner and an archived
// match's group by their competition kind, a team's state by its being a club or a national team.
// Each kind is a slot of its own, whose ends are that kind's writer's (or play's, for a range
// with no reason): a range shared by the kinds would take the widest kind's ends for every kind,
// and a league fixture's owner could name a league past the last.
constexpr int kEveryKind = std::numeric_limits<int>::min();
bool KeyedByKind(Derivation d, const std::string& key) {
    return d == Derivation::kFixtureOwner || d == Derivation::kStateOrNational ||
           key == "match_archive.group";
}
// The kinds of a team, as its state takes them.
constexpr int kClub = 0, kNationalTeam = 1;

// The end (the low one, or the high one) that the writers of the field `key` of records of
// `kind` (kEveryKind where the range is not set by kind) give a range derived by `d`: none where
// the test derives no end.
std::optional<std::int64_t> OwnEnd(Derivation d, const std::string& key, int kind, bool high,
                                   const GameData& g) {
    using End = std::optional<std::int64_t>;
    const auto size = [](const auto& table) { return static_cast<std::int64_t>(table.size()); };
    // An index of `table`, from `least`.
    const auto index = [&](std::int64_t least, std::int64_t entries) -> End {
        return high ? entries - 1 : least;
    };
    const auto between = [high](std::int64_t bottom, std::int64_t top) -> End {
        return high ? top : bottom;
    };
    const t_game_state& s = g.game_state;
    const std::int64_t day = std::clamp(s.calendar_day, 1, kCalendarDays);
    const std::int64_t first_day = static_cast<std::int64_t>(EncodeDate(1, 1, 1));
    const std::int64_t today =
        static_cast<std::int64_t>(
            EncodeDate(std::min(SeasonYear(std::clamp(s.season, 1, kLastSeason)), 9998), 1, 1)) +
        day - 1;
    const SectorSeats ceilings = HighestCeilingsSoFar(kLastSeason);
    const std::int64_t seats = *std::max_element(ceilings.begin(), ceilings.end());
    const std::int64_t groups =
        static_cast<std::int64_t>(std::extent_v<decltype(t_state_league::groups)>);
    switch (d) {
        case Derivation::kNone:
            return std::nullopt;
        case Derivation::kTeam:
            return index(-1, size(g.teams));
        case Derivation::kSomeTeam:
            return index(0, size(g.teams));
        case Derivation::kPlayer:
            return index(-1, size(g.players));
        case Derivation::kCoach:
            return index(-1, size(g.coaches));
        case Derivation::kStateOrNational:
            // A club's, as the club files' reader keeps it (kNoState where it has none); a
            // national team's entry, as the new game sets it.
            if (kind == kNationalTeam) return index(0, size(g.national_team_list));
            return kind == kClub ? between(0, kNoState) : std::nullopt;
        case Derivation::kNationalCoach:
            return index(kNationalTeamCoachBase,
                         kNationalTeamCoachBase + size(g.national_team_list));
        case Derivation::kCompetition:
            return index(-1, size(g.competitions));
        case Derivation::kCountry:
            return index(-1, kCountryCount);
        case Derivation::kPitch:
            return between(0, kLastPositionCode);
        case Derivation::kArchive:
            return index(-1, size(g.match_archive));
        case Derivation::kLeague:
            return index(-1, size(g.league_configs));
        case Derivation::kLeagueOfAMatch:
            return index(0, size(g.league_configs));
        case Derivation::kStateOfAMatch:
            return index(0, kStateCount);
        case Derivation::kNoParty:
            return between(-1, 0);
        case Derivation::kYesOrNo:
            return between(0, 1);
        case Derivation::kOfAMatch:
            return between(0, 2 * kLastTick);
        case Derivation::kRound:
            // The game's counters start at 0 before their competition (the league's at its
            // first round); a fixture's, a match's or a tie's -1 stands for none.
            if (high) return kLastRound;
            if (key == "game_state.league_round") return 1;
            return key.starts_with("game_state.") ? 0 : -1;
        case Derivation::kBooks:
        case Derivation::kUnits:
            return between(0, INT32_MAX);
        case Derivation::kMatchesSoFar:
            return between(0, day);
        case Derivation::kPointsSoFar:
            return between(0, 3 * day);
        case Derivation::kGoalsSoFar:
            return between(0, 2 * kLastTick * day);
        case Derivation::kDate:
            // What has happened is dated today at the latest; an end agreed ahead is no
            // writer's bound, and play must reach it.
            return between(first_day, today);
        case Derivation::kSeasonDate:
            return between(first_day, today - day + kCalendarDays);
        case Derivation::kInjury:
            return between(first_day, today + 7 * kLongestInjuryWeeks + kInjuryDaysAfterWeeks);
        case Derivation::kAgreement:
            return between(first_day, today + field_domain::kLongestAgreementDays);
        case Derivation::kCash:
            return between(-kCashLimit, kCashLimit);
        case Derivation::kWorth:
            return between(0, kCashLimit);
        case Derivation::kAttendance:
            return between(0, kSectorCount * seats);
        case Derivation::kGate:
            return between(0, kSectorCount * seats * kTopTicketPrice);
        case Derivation::kSector:
            return between(0, seats);
        case Derivation::kTeamCount:
            return between(0, size(g.teams));
        case Derivation::kFinanceCount:
            return between(0, size(g.finances));
        case Derivation::kEdition:
            return between(0, kLastSeason);
        case Derivation::kYear:
            return between(1, kLastSeason);
        case Derivation::kSeason:
            return between(1, s.season);
        case Derivation::kSeasonOrNone:
            return between(0, s.season);
        case Derivation::kState:
            // A player's state division is -1 outside the state championships.
            return between(key == "players.division" ? -1 : 0, kStateCount - 1);
        case Derivation::kKind:
            // The calendar's kinds, and the friendlies window's 0.
            return between(ckFriendly, kCompetitionKindCount - 1);
        case Derivation::kNeverPlayed:
            return between(0, 2);
        case Derivation::kMainCountry:
            return between(0, kCustomChampionship);
        case Derivation::kOption: {
            // Each option's own list: the speeds' delays, the items' indexes, a colour's bits.
            std::pair<std::int64_t, std::int64_t> range;
            if (key == "game_state.match_delay")
                range = ItemsRange(kMatchSpeedItems);
            else if (key == "game_state.match_delay_no_humans")
                range = ItemsRange(kNoHumanMatchSpeedItems);
            else if (key == "game_state.autosave_mode")
                range = {0, LastItem(kAutosaveItems)};
            else if (key == "game_state.contract_notices")
                range = {0, LastItem(kContractNoticeItems)};
            else if (key == "game_state.list_colours")
                range = {0, 0xFFFFFF};
            else
                return std::nullopt;
            return between(range.first, range.second);
        }
        case Derivation::kStateGroup:
            // A state league's groups, the last for its further clubs; the groups a state
            // fills are one fewer. A club's group counts from 0, a result's from 1, and an
            // archived match's division is -1 where it has none.
            if (high) return key.ends_with(".group_count") ? groups - 1 : groups;
            if (key.ends_with(".group")) return 1;
            return key.ends_with(".state_division") || key.ends_with(".group_count") ? 0 : -1;
        case Derivation::kDivisions:
            return between(0, static_cast<std::int64_t>(
                                  std::extent_v<decltype(t_league_config::division_clubs)>));
        case Derivation::kFixtureOwner:
            // The key of the fixture's kind: a league's entry for the league and its cup, a
            // state, the regions the cups are drawn in (the second's groups only Europe's, its
            // knock-outs South America's too), the countries that stand for the super cup's two
            // regions; none for a friendly or a national teams' tournament.
            switch (kind) {
                case ckNationalLeague:
                case ckNationalCup:
                    return index(0, size(g.league_configs));
                case ckStateChampionship:
                    return index(0, kStateCount);
                case ckContinentalCup:
                    return between(crSouthAmerica, crAsia);
                case ckSecondContinentalCup:
                    return between(crSouthAmerica, crEurope);
                case ckSuperCup:
                    return between(CupRegionCountry(crEurope), CupRegionCountry(crSouthAmerica));
                case kEveryKind:
                    return std::nullopt;
                default:
                    return between(-1, -1);
            }
        case Derivation::kNewsBody:
            return between(1, size(news_bodies));
        case Derivation::kNewsSubject:
            return between(sjWelcome, sjFriendlyCancelled);
        case Derivation::kNewsSender:
            return between(nsBoard, nsMedical);
        case Derivation::kLowMorale:
            return between(0, kLowMoraleTurns);
        case Derivation::kHumans:
            return between(0, kHumanSlots);
        case Derivation::kReferee:
            return between(0, kRefereeCount);
        case Derivation::kHost: {
            // The most hosts any tournament's list names.
            std::int64_t hosts = 0;
            for (const int kind : {ckWorldCup, ckAmericasNationsCup, ckEuropeanNationsCup}) {
                int slots = 0;
                while (TournamentHostCountry(kind, slots + 1) >= 0) ++slots;
                hosts = std::max<std::int64_t>(hosts, slots);
            }
            return between(0, hosts);
        }
        case Derivation::kCalendarDay:
            return between(1, kCalendarDays);
        case Derivation::kTick:
            return between(1, kLastTick);
        case Derivation::kTally:
            // A decline only accumulates; a morale is spent below nothing.
            return between(key == "players.decline" ? 0 : -kLastTally, kLastTally);
        case Derivation::kCount:
            return between(0, kLastCount);
        case Derivation::kShirt:
            return between(0, kHighestShirtNumber);
        case Derivation::kLoanInterest:
            return between(0, WeeklyLoanInterest(LoanCeiling(1)));
        case Derivation::kClubLevel:
            // A club file's level as written: 0 stands.
            return between(0, kMaxTeamLevel);
        case Derivation::kNationalLevel:
            return between(kMinTeamLevel, kMaxTeamLevel);
        case Derivation::kTicketPrice:
            return between(0, kTopTicketPrice);
        case Derivation::kColour:
            return between(-1, 0xFFFFFF);
        case Derivation::kStrength:
            // The dummy player 0 holds none.
            return between(0, kTopStrength);
        case Derivation::kLoanStatus:
            return between(kOwnClubsPlayer, kOnLoanFromAnotherClub);
        case Derivation::kBoard:
            return between(-kTieWinCost, 100);
        case Derivation::kHeavyDefeat:
            return between(0, kHeaviestDefeat - kHeavyDefeatAtHome + 1);
        case Derivation::kKit:
            return between(0, kLastKit);
    }
    return std::nullopt;
}

// `end` where it is the end the field's writers give it, else none.
std::optional<std::int64_t> WritersEnd(Derivation d, const std::string& key, int kind, bool high,
                                       std::int64_t end, const GameData& g) {
    const std::optional<std::int64_t> own = OwnEnd(d, key, kind, high, g);
    return own == end ? own : std::nullopt;
}

// A field of the table of domains, whatever its record, in one of its domains (a field whose
// domain depends on its record, as a player's morale, is one per domain).
struct Slot {
    std::string key;               // "players.morale", "teams.alltime_record.points"
    int record_kind = kEveryKind;  // where the range is set by the record's kind (KeyedByKind)
    Entry::Kind kind = Entry::Kind::kRange;
    std::int64_t lo = 0, hi = 0;  // the domain, its widest as the game grew
    std::string reason;           // what gives ends play need not reach
    bool spent = false;           // a count play spends again
    double min = std::numeric_limits<double>::infinity();
    double max = -std::numeric_limits<double>::infinity();
    // How the test derives the range's ends from its writers' constants (WritersEnd), and
    // each end so derived: none where a walk that gave the domain that end derived another.
    Derivation derivation = Derivation::kNone;
    std::optional<std::int64_t> derived_lo, derived_hi;
};

// A checker of the field domains that hands each value to `On` with its field's slot. The
// records of a table meet the entries in the same order, so a slot is found by its place in the
// record (checked against the field's name and the record's kind) and only looked for by name
// when the place has another.
template <class On>
class SlotWalk : public RangesAsBetween<SlotWalk<On>> {
  public:
    SlotWalk(const GameData& g, std::vector<Slot>& slots, On on) : g_(g), slots_(slots), on_(on) {}

    void At(const char* table, std::size_t index) {
        table_ = table;
        part_ = nullptr;
        place_ = 0;
        index_ = index;
        record_kind_ = kEveryKind;
    }
    // The kind of the record whose fields come next, for the ranges set by it.
    void AtRecord(const t_fixture& f) { record_kind_ = f.kind; }
    void AtRecord(const t_archived_match& m) { record_kind_ = m.kind; }
    void AtRecord(const t_team&) {
        record_kind_ = IsNationalTeam(g_, static_cast<int>(index_)) ? kNationalTeam : kClub;
    }
    template <class R>
    void AtRecord(const R&) {}
    void AtState() { At("game_state", 0); }
    void AtPart(const char* part, std::size_t) { part_ = part; }
    void Rarely(const char*, const char* why) { why_ = why; }
    void Spent(const char*, const char* why) {
        why_ = why;
        spent_ = true;
    }

    template <class T>
    void Between(const char* field, const T& value, std::int64_t lo, std::int64_t hi) {
        Note(Entry::Kind::kRange, field, value, lo, hi);
    }
    template <class T>
    void OneOf(const char* field, const T& value, std::uint32_t mask) {
        Note(Entry::Kind::kSet, field, value, std::countr_zero(mask), 31 - std::countl_zero(mask));
    }
    template <class T>
    void Counted(const char* field, const T& value) {
        Note(Entry::Kind::kCount, field, value, 0, field_range::kLastCount);
    }
    template <class T>
    void Tallied(const char* field, const T& value) {
        Note(Entry::Kind::kTally, field, value, -field_range::kLastTally, field_range::kLastTally);
    }
    bool ok() const { return true; }

  private:
    struct Known {
        const char* table;
        const char* part;
        const char* field;
        std::int64_t lo;
        const char* why;
        int record_kind;
        std::size_t slot;
    };
    template <class T>
    void Note(Entry::Kind kind, const char* field, const T& value, std::int64_t lo,
              std::int64_t hi) {
        std::vector<std::vector<std::size_t>>& places = places_[table_];
        if (place_ >= places.size()) places.resize(place_ + 1);
        std::size_t at = known_.size();
        for (const std::size_t k : places[place_])
            if (known_[k].field == field && known_[k].part == part_ && known_[k].lo == lo &&
                known_[k].why == why_ && known_[k].record_kind == record_kind_)
                at = k;
        if (at == known_.size()) {
            Slot s;
            s.key = std::string(table_) + (part_ ? "." + std::string(part_) : "") + "." + field;
            s.kind = kind;
            s.lo = lo;
            s.hi = hi;
            s.reason = why_;
            s.spent = spent_;
            s.derivation = DerivationOf(s.key, s.reason);
            if (KeyedByKind(s.derivation, s.key)) s.record_kind = record_kind_;
            s.derived_lo = WritersEnd(s.derivation, s.key, s.record_kind, false, lo, g_);
            s.derived_hi = WritersEnd(s.derivation, s.key, s.record_kind, true, hi, g_);
            std::size_t slot = slots_.size();
            for (std::size_t i = 0; i < slots_.size(); ++i)
                if (slots_[i].key == s.key && slots_[i].lo == lo && slots_[i].reason == s.reason &&
                    slots_[i].record_kind == s.record_kind)
                    slot = i;
            if (slot == slots_.size()) slots_.push_back(s);
            known_.push_back({table_, part_, field, lo, why_, record_kind_, slot});
            places[place_].push_back(at);
        }
        ++place_;
        why_ = "";
        spent_ = false;
        Slot& s = slots_[known_[at].slot];
        if (s.derivation != Derivation::kNone) {
            if (s.derived_lo &&
                WritersEnd(s.derivation, s.key, s.record_kind, false, lo, g_) != s.derived_lo)
                s.derived_lo.reset();
            if (hi > s.hi)
                s.derived_hi = WritersEnd(s.derivation, s.key, s.record_kind, true, hi, g_);
            else if (hi == s.hi && s.derived_hi &&
                     WritersEnd(s.derivation, s.key, s.record_kind, true, hi, g_) != s.derived_hi)
                s.derived_hi.reset();
        }
        s.hi = std::max(s.hi, hi);
        on_(s, const_cast<T&>(value));
    }

    const GameData& g_;
    std::vector<Slot>& slots_;
    On on_;
    const char* table_ = "";
    const char* part_ = nullptr;
    const char* why_ = "";
    bool spent_ = false;
    std::size_t place_ = 0;
    std::size_t index_ = 0;
    int record_kind_ = kEveryKind;
    std::vector<Known> known_;
    std::map<const char*, std::vector<std::vector<std::size_t>>> places_;
};

template <class On>
void WalkSlots(GameData& g, std::vector<Slot>& slots, On on) {
    RangeCheck<SlotWalk<On>> walk(g, g, slots, on);
    EverySavedField(g, walk);
}

// The keys of the fields a Held entry names: they answer to a check of the whole game.
const std::set<std::string>& HeldKeys() {
    static const std::set<std::string> held = [] {
        GameData world;
        FillWorld(world, true);
        std::set<std::string> keys;
        for (const auto& rec : DomainEntries(world, false))
            for (const Entry& e : rec.entries)
                if (e.kind == Entry::Kind::kHeld) keys.insert(e.Key());
        return keys;
    }();
    return held;
}

// A saved game to play on from: on the first day and on the last of a competition kind, or near a
// season's end.
struct StartPoint {
    std::string name;
    std::string bytes;
};

struct PlayedGames {
    std::vector<Slot> slots;  // with the values play gave each
    std::vector<StartPoint> starts;
    int saves_loaded = 0;
    std::vector<std::string> refused;  // saves of ordinary play the load refused
    std::string broken;                // the first invariant play broke
};

// Two coaches in three leagues of twenty-club divisions, one leading a national team, over three
// seasons; three coaches in two leagues of ten-club divisions over one: every competition of
// the game is played.
PlayedGames Play() {
    PlayedGames out;
    struct Setup {
        HeadlessSetup setup;
        int seasons;
        bool starts;
    };
    const Setup setups[] = {
        {{.teams_folder = KORVANEL_SAMPLE_TEAMS,
          .seed = kSeed,
          .countries = {kHomeCountry, 3, 11},
          .league_format = kDivisionsOf20,
          .state_championships = true,
          .humans = 2,
          .coach_countries = {kHomeCountry, 3},
          .national_team_coach = true},
         3,
         true},
        {{.teams_folder = KORVANEL_SAMPLE_TEAMS,
          .seed = kSeed + 1,
          .countries = {kHomeCountry, 104},
          .humans = 3,
          .coach_countries = {}},
         1,
         false},
    };
    const auto note = [](Slot& s, const auto& value) {
        EachElement(value, [&s](const auto& v) {
            s.min = std::min(s.min, static_cast<double>(v));
            s.max = std::max(s.max, static_cast<double>(v));
        });
    };
    for (const Setup& setup : setups) {
        HeadlessGame game;
        if (std::string error = game.StartNewGame(setup.setup); !error.empty()) {
            out.broken = error;
            return out;
        }
        game.set_auction_bids(true);
        // The coaches take the decisions the windows give them, so that every range is also
        // reached by what players do.
        game.set_human_decisions(true, setup.setup.seed);
        game.set_checking(true);
        std::set<int> kinds_started;
        bool building_started = false;
        std::map<int, std::string> last_of_kind;  // in the first season
        std::vector<std::string> recent;          // the last rounds' saves, for a season's end
        int round = 0;
        while (Game().game_state.season <= setup.seasons) {
            game.PlayRound();
            if (!game.broken_invariant().empty()) {
                out.broken = game.broken_invariant();
                return out;
            }
            if (game.season_finished()) {
                if (setup.starts && recent.size() == 3)
                    out.starts.push_back(
                        {"fim da temporada " + std::to_string(Game().game_state.season),
                         recent.front()});
                for (auto& [kind, bytes] : last_of_kind)
                    out.starts.push_back(
                        {"último dia do tipo " + std::to_string(kind), std::move(bytes)});
                last_of_kind.clear();
                recent.clear();
                continue;
            }
            const int kind = Game().game_state.match_kind;
            const bool start = setup.starts && kinds_started.insert(kind).second;
            // The stadium works' check looks at a work under way only, which the days above
            // need not find: the first round one is under way is a start of its own.
            const bool building =
                setup.starts && !building_started &&
                std::any_of(Game().stadium_works.begin(), Game().stadium_works.end(),
                            [](const t_stadium_work& w) { return w.in_progress != 0; });
            building_started = building_started || building;
            ++round;
            if (start || round % 3 == 0) WalkSlots(Game(), out.slots, note);
            if (!start && !setup.starts && round % 10 != 0) continue;
            std::string bytes = WriteSavedGame(Game());
            if (setup.starts) {
                recent.push_back(bytes);
                if (recent.size() > 3) recent.erase(recent.begin());
            }
            if (start) out.starts.push_back({"dia do tipo " + std::to_string(kind), bytes});
            if (building) out.starts.push_back({"obra em andamento", bytes});
            if (setup.starts && Game().game_state.season == 1) last_of_kind[kind] = bytes;
            if (!start && round % 10 != 0) continue;
            // The game goes on from its save.
            const LoadOutcome loaded = LoadGameFromBytes(bytes, "jogo.s14");
            if (!loaded.loaded) out.refused.push_back(loaded.message);
            ++out.saves_loaded;
        }
    }
    return out;
}

const PlayedGames& Played() {
    static const PlayedGames played = Play();
    return played;
}

// Plays `rounds` rounds on from `bytes` under the game's checks, from the seed, and saves the
// game played into `saved`: empty, else the broken invariant or the load's message.
std::string PlayOn(const std::string& bytes, int rounds, std::string& saved) {
    // A folder of the test's own: the tests of this file may run at once, each in its process,
    // and each beside its run through the lanes of four words (KORVANEL_LANES).
    const char* lanes = std::getenv("KORVANEL_LANES");
    const std::string dir = std::string(KORVANEL_TEST_OUTPUT_DIR) + "/domains_play/" +
                            ::testing::UnitTest::GetInstance()->current_test_info()->name() +
                            (lanes != nullptr ? std::string("_lanes") + lanes : "");
    std::filesystem::create_directories(dir);
    const std::string path = dir + "/jogo.s14";
    {
        std::FILE* f = std::fopen(path.c_str(), "wb");
        if (!f) return "não gravou " + path;
        std::fwrite(bytes.data(), 1, bytes.size(), f);
        std::fclose(f);
    }
    HeadlessGame game;
    if (std::string error = game.LoadGame(path); !error.empty()) return "carga: " + error;
    SeedRandom(kSeed);
    game.set_national_team_coach(true);
    game.set_human_decisions(true, kSeed);
    game.set_checking(true);
    for (int r = 0; r < rounds; ++r) {
        game.PlayRound();
        if (!game.broken_invariant().empty()) return "jogo: " + game.broken_invariant();
    }
    if (std::string error = game.SaveGame(path); !error.empty()) return error;
    const LoadOutcome again = LoadGameFromFile(path);
    std::filesystem::remove(path);
    if (!again.loaded) return "carga do jogo jogado: " + again.message;
    saved = WriteSavedGame(Game());
    return {};
}

TEST(SavedDomainsInPlay, OrdinaryPlayIsNeverRefusedAndPlaysEveryCompetition) {
    const PlayedGames& played = Played();
    ASSERT_EQ(played.broken, "");
    EXPECT_TRUE(played.refused.empty()) << played.refused.front();
    EXPECT_GT(played.saves_loaded, 20);
    std::set<std::string> kinds;
    for (const StartPoint& s : played.starts) kinds.insert(s.name);
    for (int kind = ckNationalLeague; kind < kCompetitionKindCount; ++kind)
        EXPECT_TRUE(kinds.contains("dia do tipo " + std::to_string(kind))) << kind;
}

// The ranges play does not hold, each with the values play gave: a range with no reason whose
// ends play does not both reach; one with a reason with an end that play does not reach and its
// writers do not give; a count play never leaves at 0, a tally play never takes below it. A field
// a check of the whole game holds, whose range the test does not derive, keeps that range only
// against overflow.
std::vector<std::string> RangesWiderThanPlay(const std::vector<Slot>& slots) {
    std::vector<std::string> faults;
    for (const Slot& o : slots) {
        const std::string where =
            o.key +
            (o.record_kind == kEveryKind ? "" : " do tipo " + std::to_string(o.record_kind)) +
            " [" + std::to_string(o.lo) + ".." + std::to_string(o.hi) + "], play gave " +
            std::to_string(o.min) + ".." + std::to_string(o.max);
        // Ordinary play stays inside (or the load would refuse its saves).
        if (o.min < static_cast<double>(o.lo) || o.max > static_cast<double>(o.hi))
            faults.push_back(where + ": play went past it");
        const bool lo_given = o.min == static_cast<double>(o.lo) || o.derived_lo == o.lo;
        const bool hi_given = o.max == static_cast<double>(o.hi) || o.derived_hi == o.hi;
        switch (o.kind) {
            case Entry::Kind::kRange:
            case Entry::Kind::kSet:
                if (o.reason.empty()) {
                    if (o.min != static_cast<double>(o.lo) || o.max != static_cast<double>(o.hi))
                        faults.push_back(where +
                                         ": narrow it to what play gives, or say what gives its "
                                         "ends");
                } else if ((!lo_given || !hi_given) &&
                           !(o.derivation == Derivation::kNone && HeldKeys().contains(o.key))) {
                    faults.push_back(where + ": neither play nor the writers give its " +
                                     (lo_given ? "top" : "bottom") + " (" + o.reason + ")");
                }
                break;
            case Entry::Kind::kCount:
                // Its top is held by AddToCount, which the tests below play; a count whose record
                // is made by the first of what it counts says so.
                if (o.min != 0.0 && o.reason.empty())
                    faults.push_back(where + ": a count play never leaves at 0");
                break;
            case Entry::Kind::kTally:
                if (!(o.min < 0.0) && o.reason.empty())
                    faults.push_back(where + ": a tally play never takes below 0 is a count");
                break;
            default:
                break;
        }
    }
    return faults;
}

// Each end of a range is a value play gives: a seeded game of three seasons reaches it, or the
// table names what gives it and the test derives it from the code that writes the field (a
// window's list, a file reader's clamp, the bound of AddToCash or CountUpTo, an entry of a
// table). A range made wider than its writer gives fails here with the values play gave.
TEST(SavedDomainsInPlay, EveryRangeIsNoWiderThanPlayUnlessItsWritersGiveItsEnds) {
    const PlayedGames& played = Played();
    ASSERT_EQ(played.broken, "");
    for (const std::string& fault : RangesWiderThanPlay(played.slots)) ADD_FAILURE() << fault;
}

// A range made one wider at either end, or moved to an end another field's writers give (the
// colour option's top for the contract notices'), its reason kept, is named, and nothing else is:
// an end the writers give (a shirt number, an index of a table, a date, an option) or one play
// reaches. So is a range set by the kind of its record moved to another kind's top: a league's or
// a national cup's fixture owning a league up to the states' last, the second continental cup's
// fixture or match up to Asia (the match's range has no reason: play gives its ends, kind by
// kind), a national team's state up to a club's kNoState.
TEST(SavedDomainsInPlay, ARangeWidenedWithItsReasonKeptIsNamed) {
    const PlayedGames& played = Played();
    ASSERT_EQ(played.broken, "");
    ASSERT_TRUE(RangesWiderThanPlay(played.slots).empty());
    struct Widened {
        const char* key;
        bool high;
        // Where the end is moved to, and derived from as the table would give it: another
        // field's writer's end; none, one step out.
        std::optional<std::int64_t> to;
        int kind = kEveryKind;  // the record's, where the range is set by it
    };
    const Widened cases[] = {
        {"players.shirt_number", true, std::nullopt},
        {"transfer_log.to_team", true, std::nullopt},
        {"players.injured_until", true, std::nullopt},
        {"game_state.match_delay", false, std::nullopt},
        {"teams.board_confidence", false, std::nullopt},
        {"players.loan_status", true, std::nullopt},
        // The colour option's top, which the options' lists also hold.
        {"game_state.contract_notices", true, 0xFFFFFF},
        // The speeds' least delay without a human club.
        {"game_state.match_delay", false, kNoHumanMatchSpeedItems.back().value},
        // The players' table's last entry.
        {"transfer_log.to_team", true, static_cast<std::int64_t>(Game().players.size()) - 1},
        // Another kind's top.
        {"fixtures.owner", true, kStateCount - 1, ckNationalLeague},
        {"fixtures.owner", true, kStateCount - 1, ckNationalCup},
        {"fixtures.owner", true, crAsia, ckSecondContinentalCup},
        {"teams.state", true, kNoState, kNationalTeam},
        {"match_archive.group", true, crAsia, ckSecondContinentalCup},
    };
    for (const Widened& c : cases) {
        const std::string named =
            c.key + (c.kind == kEveryKind ? "" : " do tipo " + std::to_string(c.kind));
        SCOPED_TRACE(named);
        std::vector<Slot> slots = played.slots;
        const auto slot = std::find_if(slots.begin(), slots.end(), [&](const Slot& s) {
            return s.key == c.key && s.record_kind == c.kind &&
                   (!s.reason.empty() || c.kind != kEveryKind);
        });
        ASSERT_NE(slot, slots.end());
        std::int64_t& end = c.high ? slot->hi : slot->lo;
        if (c.to) {
            end = *c.to;
            (c.high ? slot->derived_hi : slot->derived_lo) =
                WritersEnd(slot->derivation, slot->key, slot->record_kind, c.high, end, Game());
        } else {
            end += c.high ? 1 : -1;
        }
        const std::vector<std::string> faults = RangesWiderThanPlay(slots);
        ASSERT_EQ(faults.size(), 1u);
        EXPECT_TRUE(faults[0].starts_with(named + " [")) << faults[0];
    }
}

// Each field held by a check of the whole game is contradicted in a played game until its check
// refuses it, naming the field, and the load refuses it with the check's words: a game on a day
// of each competition kind reaches the checks of every competition.
TEST(SavedDomainsInPlay, EveryFieldHeldByACheckIsRefusedByItInAPlayedGame) {
    const PlayedGames& played = Played();
    ASSERT_EQ(played.broken, "");
    std::set<std::string> held, refused;
    for (const StartPoint& start : played.starts) {
        SCOPED_TRACE(start.name);
        ASSERT_TRUE(LoadGameFromBytes(start.bytes, "jogo.s14").loaded);
        GameData world = Game();
        const HeldContradicted here = ContradictHeldFields(world);
        held.insert(here.held.begin(), here.held.end());
        refused.insert(here.refused.begin(), here.refused.end());
        if (!held.empty() && refused == held) break;
    }
    EXPECT_EQ(refused, held) << "a field its check never refused, contradicted in every record";
}

// Puts the counts and tallies of `g` `steps` below their top in every record: those play spends
// again (`spent`) or the others, but none held by a check of the whole game. The keys moved.
std::set<std::string> StepsBelowTheTop(GameData& g, bool spent, int steps) {
    std::vector<Slot> slots;
    std::set<std::string> moved;
    WalkSlots(g, slots, [&](const Slot& s, auto& value) {
        if ((s.kind != Entry::Kind::kCount && s.kind != Entry::Kind::kTally) || s.spent != spent ||
            HeldKeys().contains(s.key))
            return;
        EachElement(value, [&](auto& v) {
            v = static_cast<std::remove_cvref_t<decltype(v)>>(s.hi - steps);
        });
        moved.insert(s.key);
    });
    return moved;
}

// The counts and tallies of `g` that play added to from two steps below their top in some
// record: one step below it, or at it.
std::set<std::string> AddedToBelowTheTop(GameData& g) {
    std::vector<Slot> slots;
    std::set<std::string> added;
    WalkSlots(g, slots, [&](const Slot& s, const auto& value) {
        if (s.kind != Entry::Kind::kCount && s.kind != Entry::Kind::kTally) return;
        EachElement(value, [&](const auto& v) {
            if (static_cast<std::int64_t>(v) >= s.hi - 1) added.insert(s.key);
        });
    });
    return added;
}

// What four rounds played on from `start`, its counts and tallies `steps` below their top, make
// of them: the keys moved, those play adds to, or what went wrong.
struct FromTheBound {
    std::set<std::string> moved, reached;
    std::string fault;  // a broken invariant, or the load's refusal of the game played
};
FromTheBound PlayFromTheBound(const StartPoint& start, bool spent, int steps) {
    FromTheBound out;
    GameData g;
    std::string message;
    if (!ReadSavedGame(start.bytes, g, message)) {
        out.fault = "carga do início: " + message;
        return out;
    }
    out.moved = StepsBelowTheTop(g, spent, steps);
    std::string saved;
    out.fault = PlayOn(WriteSavedGame(g), 4, saved);
    if (!out.fault.empty() || spent) return out;
    GameData after;
    if (!ReadSavedGame(saved, after, message)) {
        out.fault = "carga do jogo jogado: " + message;
        return out;
    }
    out.reached = AddedToBelowTheTop(after);
    return out;
}

// Every count and tally play adds to, two steps below its top in every record of a save of each
// competition kind's first day and of each season's end: the load takes it, play holds it at the
// top through four rounds under the game's checks and saves a game the load takes, and adds to
// each from there (a count play does not add to is no count). Started at the top itself, each
// stays there: a writer that adds past it, once or more, makes a save the load refuses (below).
// Those play spends again (cards, bans) are played the same way on their own, so that they do
// not keep every player out.
TEST(SavedDomainsInPlay, ACountAtItsBoundPlaysOnIntoASaveTheLoadTakes) {
    const PlayedGames& played = Played();
    ASSERT_EQ(played.broken, "");
    std::set<std::string> counts, reached;
    for (const bool spent : {false, true})
        for (const StartPoint& start : played.starts) {
            SCOPED_TRACE(start.name + (spent ? ", as gastas" : ""));
            const FromTheBound bound = PlayFromTheBound(start, spent, 2);
            EXPECT_EQ(bound.fault, "");
            if (!spent) counts.insert(bound.moved.begin(), bound.moved.end());
            reached.insert(bound.reached.begin(), bound.reached.end());
            EXPECT_EQ(PlayFromTheBound(start, spent, 0).fault, "") << "from the top";
        }
    for (const std::string& key : counts)
        EXPECT_TRUE(reached.contains(key)) << key << ": play never added to it from below its top";
}

// A writer that adds to a count without its bound (a coach's line, while the hook is set) is
// seen, and nothing else is: started at the top, the game played is refused, naming the field,
// whether play adds to it at every match (his games) or once in the rounds played (his titles,
// at a competition's end); a count added to at every match is refused from two steps below too.
TEST(SavedDomainsInPlay, AWriterThatPassesItsBoundIsNamed) {
    const PlayedGames& played = Played();
    ASSERT_EQ(played.broken, "");
    struct Plant {
        const char* key;  // of AddCoachSeasonStat
        const char* field;
        bool often;  // added to at every match
    };
    const Plant plants[] = {{"j", "games", true}, {"tit", "titles", false}};
    for (const Plant& plant : plants) {
        SCOPED_TRACE(plant.field);
        // A start from which play adds to the count.
        const std::string key = std::string("coach_seasons.") + plant.field;
        const auto start =
            std::find_if(played.starts.begin(), played.starts.end(), [&](const StartPoint& s) {
                const FromTheBound b = PlayFromTheBound(s, false, 2);
                return b.fault.empty() && b.reached.contains(key);
            });
        ASSERT_NE(start, played.starts.end());
        SCOPED_TRACE(start->name);
        for (const int steps : {0, 2}) {
            SCOPED_TRACE(steps);
            if (steps > 0 && !plant.often) continue;
            ASSERT_EQ(PlayFromTheBound(*start, false, steps).fault, "");
            SetCoachLineUnboundedForTest(plant.key);
            const FromTheBound planted = PlayFromTheBound(*start, false, steps);
            SetCoachLineUnboundedForTest("");
            EXPECT_NE(planted.fault.find("coach_seasons["), std::string::npos) << planted.fault;
            EXPECT_NE(planted.fault.find(std::string("].") + plant.field + " vale"),
                      std::string::npos)
                << planted.fault;
        }
    }
}

// Plays `start` on four rounds, its harmless fields (those of `only`, all where it is null; and
// those of `also`, as if they were harmless) set by `pick`: empty when play makes the game it
// makes from the save as it was (`before`, played so), but for those fields themselves; else the
// first field it makes otherwise, or what went wrong. The keys met go to `keys`.
template <class Pick>
std::string PlayedOtherwise(const StartPoint& start, const std::string& before, Pick pick,
                            const std::set<std::string>* only, const std::set<std::string>& also,
                            std::set<std::string>* keys = nullptr) {
    GameData g;
    std::string message;
    if (!ReadSavedGame(start.bytes, g, message)) return "carga do início: " + message;
    SetHarmlessFields(g, pick, only, also, keys);
    std::string after;
    if (std::string fault = PlayOn(WriteSavedGame(g), 4, after); !fault.empty()) return fault;
    // The two games played on, their harmless fields put to 0 alike: the same bytes, or the
    // first field play made otherwise.
    GameData ours, theirs;
    if (!ReadSavedGame(before, ours, message) || !ReadSavedGame(after, theirs, message))
        return "carga: " + message;
    const auto zero = [](auto v) { return static_cast<decltype(v)>(0); };
    for (GameData* game : {&ours, &theirs}) {
        SetHarmlessFields(*game, zero, nullptr, also);
    }
    const std::string a = WriteSavedGame(ours), b = WriteSavedGame(theirs);
    const auto at = std::mismatch(a.begin(), a.end(), b.begin(), b.end()).first;
    if (at == a.end() && a.size() == b.size()) return {};
    return "o jogo jogado difere em " +
           SavedGameFieldAt(theirs, static_cast<std::size_t>(at - a.begin()));
}

// The fields among `keys` whose values, set by `pick`, change what play makes, each with what it
// changed: the keys are halved until each group that changes play is one field (or a group whose
// fields change it only together).
template <class Pick>
std::vector<std::string> HarmlessCulprits(const StartPoint& start, const std::string& before,
                                          Pick pick, const std::set<std::string>& keys,
                                          const std::set<std::string>& also) {
    return Culprits(keys, [&](const std::set<std::string>& some) -> std::optional<std::string> {
        std::string fault = PlayedOtherwise(start, before, pick, &some, also);
        if (fault.empty()) return std::nullopt;
        return fault;
    });
}

// The fields called harmless (and those of `also`, as if they were) whose values at `pick` change
// what play makes of `start`, each named.
template <class Pick>
std::vector<std::string> HarmfulHarmlessFields(const StartPoint& start, Pick pick,
                                               const std::set<std::string>& also = {}) {
    std::string before;
    if (std::string fault = PlayOn(start.bytes, 4, before); !fault.empty()) return {fault};
    std::set<std::string> keys;
    const std::string fault = PlayedOtherwise(start, before, pick, nullptr, also, &keys);
    if (fault.empty()) return {};
    return HarmlessCulprits(start, before, pick, keys, also);
}

// Every field called harmless, set to the extremes of its type (and -1, and 0) in every record of
// a save of a league day and of a national-team tournament's day: the load takes the game, four
// rounds play on under the game's checks, and the game they make is the one they make from the
// save as it was, but for the harmless fields themselves. A field play reads (a strength called
// harmless, say) changes the matches and is named here.
TEST(SavedDomainsInPlay, HarmlessFieldsAtTheirTypesExtremesChangeNothingPlayMakes) {
    const PlayedGames& played = Played();
    ASSERT_EQ(played.broken, "");
    const auto max = [](auto v) {
        using T = decltype(v);
        return std::is_floating_point_v<T> ? static_cast<T>(std::numeric_limits<float>::max())
                                           : std::numeric_limits<T>::max();
    };
    const auto min = [](auto v) {
        using T = decltype(v);
        return std::is_floating_point_v<T> ? static_cast<T>(-std::numeric_limits<float>::max())
                                           : std::numeric_limits<T>::lowest();
    };
    const auto minus_one = [](auto v) { return static_cast<decltype(v)>(-1); };
    const auto zero = [](auto v) { return static_cast<decltype(v)>(0); };
    int compared = 0;
    for (const StartPoint& start : played.starts) {
        if (start.name != "dia do tipo 1" && start.name != "dia do tipo 7") continue;
        const auto plant = [&](const char* what, auto pick) {
            for (const std::string& culprit : HarmfulHarmlessFields(start, pick))
                ADD_FAILURE() << start.name << ", " << what << ": " << culprit;
            ++compared;
        };
        plant("o máximo do tipo", max);
        plant("o mínimo do tipo", min);
        plant("-1", minus_one);
        plant("0", zero);
    }
    EXPECT_EQ(compared, 8);
}

// A field play reads, called harmless (a player's energy), is named by the play it changes, and
// nothing else is.
TEST(SavedDomainsInPlay, AHarmlessFieldThatIsNotIsNamed) {
    const PlayedGames& played = Played();
    ASSERT_EQ(played.broken, "");
    const auto start = std::find_if(played.starts.begin(), played.starts.end(),
                                    [](const StartPoint& s) { return s.name == "dia do tipo 1"; });
    ASSERT_NE(start, played.starts.end());
    const auto zero = [](auto v) { return static_cast<decltype(v)>(0); };
    const std::vector<std::string> named = HarmfulHarmlessFields(*start, zero, {"players.energy"});
    ASSERT_EQ(named.size(), 1u);
    EXPECT_TRUE(named[0].starts_with("players.energy: ")) << named[0];
}

}  // namespace
}  // namespace kv::test
