/*
 * Builds the marked-up texts the main window shows from the game data: header lines (squad count,
 * unread news, coach, division, cash), squad-grid cells and hints, today's opponent and the
 * next-match lines, the referee hint, the head-to-head panel and the player card. Each function
 * only reads `GameData` and its arguments and returns a string, a pair or a number, keeping no
 * state of its own, so they can be called in any order. Most results come wrapped in `<shad>`
 * tags, with `<br>` between lines and `<IND x=...>` for column indents. Indices into teams,
 * coaches, fixtures and name tables are range-checked in most places and fall back to empty text,
 * -1 or 0.
 */
#include "screens/main/main_window_texts.h"

#include <algorithm>
#include <array>

#include "core/dates.h"
#include "core/display_names.h"
#include "core/field_readers.h"
#include "core/game_data.h"
#include "core/lookups.h"
#include "core/markup_escape.h"
#include "core/money.h"
#include "core/money_text.h"
#include "core/text_tables.h"
#include "season/fixture_list.h"
#include "season/player_stats.h"

namespace kv {

std::string SquadCountText(int players) {
    return "<shad>" + CountText(players, "jogador", "jogadores") + "</shad>";
}

// A count of zero or less gives the "no new news" line instead of a count.
std::string UnreadNewsText(int unread) {
    if (unread >= 1)
        return "<shad>" + CountText(unread, "notícia não lida", "notícias não lidas") + "</shad>";
    return "<shad>Sem novas notícias</shad>";
}

// The coach's name is escaped before it goes between the tags; only the label and the underline
// are markup.
std::string CoachText(const std::string& coach_name) {
    return "<shad><b>Téc.:</b> <u>" + EscapeMarkupText(coach_name) + "</u></shad>";
}

// The state championship shows the state division with no position. Any other kind shows the
// national division, and the league position only when it is at least 1: division 2 at position 5
// gives "2ª divisão - 5º colocado", and at position 0 just "2ª divisão".
std::string DivisionLineText(const GameData& data, int club, int kind) {
    const t_team& t = data.teams[club];
    if (kind == ckStateChampionship)
        return "<shad>" + std::to_string(t.state_division) + "ª divisão estadual</shad>";
    // The division is the league's, so the position beside it is the league's on every other
    // day: a cup group's position there would read as a place in the league.
    std::string line = std::to_string(t.division) + "ª divisão";
    if (const int position = t.table_position[ckNationalLeague]; position >= 1)
        line += " - " + std::to_string(position) + "º colocado";
    return "<shad>" + line + "</shad>";
}

std::string MoneyText(long long cash_units) {
    return "<shad>" + FormatMoneyInWords(static_cast<std::int32_t>(cash_units)) + "</shad>";
}

// The bands are: below 0 expired, 0 up to under 8 one week, 8 up to under 21 under three weeks,
// and 21 or more no hint. For example, 10 days gives "menos de 3 semanas".
std::string ContractHint(double days_left) {
    if (days_left < 0) return "Contrato expirado";
    if (days_left < 8) return "Contrato expira em 1 semana";
    if (days_left < 21) return "Contrato expira em menos de 3 semanas";
    return {};
}

// Gives the cell text and its hint. Normally that is the two abbreviations joined by "/", with the
// two full names as the hint; when both characteristics are the same, the full name alone with an
// empty hint.
std::pair<std::string, std::string> CharacteristicsCell(const GameData& data, int player) {
    const t_player& p = data.players[player];
    const bool keeper = p.position == 0;
    // Drawing a list changes nothing in the game: a value outside the table is only shown as
    // the one its position would have.
    const auto shown = [](int c, int fallback) {
        // Values below 0 or above 13 are replaced by the position's fallback: 0 and 1 for a
        // keeper, 13 and 11 for anyone else. An outfield player with -1 and 13 thus gets 13 twice,
        // which shows as one full name.
        return static_cast<std::size_t>(c < 0 || c > 13 ? fallback : c);
    };
    const std::size_t c1 = shown(p.characteristic1, keeper ? 0 : 13);
    const std::size_t c2 = shown(p.characteristic2, keeper ? 1 : 11);
    if (c1 == c2) return {std::string(characteristic_names[c1]), {}};
    return {std::string(characteristic_abbrevs[c1]) + "/" + std::string(characteristic_abbrevs[c2]),
            std::string(characteristic_names[c1]) + "/" + std::string(characteristic_names[c2])};
}

// The second value is false for pictures 0 and 12 and true for any other picture.
std::pair<int, bool> AvailabilityPicture(const GameData& data, int player, int kind) {
    const int picture = ConditionPicture(data.players[player], kind, TodayDate(data));
    return {picture, picture != 0 && picture != 12};
}

int TodaysOpponentOf(const GameData& data, int club, bool& away) {
    // `away` is reset first, so on every -1 return it reads false.
    away = false;
    if (club < 0) return -1;
    TodaysOpponent today;
    // `FindTodaysOpponent` is asked first. Only when it finds nothing does the fixture on today's
    // date decide, where the club is away when it is that fixture's away side.
    if (FindTodaysOpponent(data, club, today)) {
        away = today.away != 0;
        return today.opponent;
    }
    const int f = FindFixtureOnDate(data, club, TodayDate(data));
    // A fixture index outside the list counts as no match today.
    if (f < 0 || f >= static_cast<int>(data.fixtures.size())) return -1;
    const t_fixture& fixture = data.fixtures[static_cast<std::size_t>(f)];
    away = fixture.away == club;
    return away ? fixture.home : fixture.away;
}

// The text reads "<coach>, <club> resolveu lhe demitir, <reason>." Each reason supplies only the
// clause after the comma.
std::string DismissalText(const GameData& data, int club, int coach, DismissalReason reason) {
    std::string text;
    switch (reason) {
        case DismissalReason::kSupporters:
            text =
                "porque a pressão da torcida foi grande pois seus resultados não estavam "
                "sendo bons";
            break;
        case DismissalReason::kDebts:
            text = "pois você estava levando nosso clube para um pântano de dívidas sem fim";
            break;
        case DismissalReason::kResults:
            text =
                "você não foi aprovado como treinador de nosso clube, da próxima vez tente ter "
                "melhores resultados";
            break;
        case DismissalReason::kOutOfLeague:
            text =
                "nosso time está fora do próximo campeonato nacional. Boa sorte em um novo "
                "clube.";
            break;
        case DismissalReason::kOwnRequest:
            text = "conforme você solicitou, boa sorte no próximo clube";
            break;
    }
    // A coach or club index outside its list gives an empty name rather than a lookup.
    const std::string coach_name = coach >= 0 && coach < static_cast<int>(data.coaches.size())
                                       ? data.coaches[coach].name.str()
                                       : std::string();
    const std::string club_name = club >= 0 && club < static_cast<int>(data.teams.size())
                                      ? data.teams[club].name.str()
                                      : std::string();
    // The out-of-the-league reason ends its own sentence: no second full stop.
    if (!text.ends_with('.')) text += '.';
    return coach_name + ", " + club_name + " resolveu lhe demitir, " + text;
}

namespace {

// An index outside the teams gives an empty name, as for a missing last-meeting team.
std::string TeamName(const GameData& data, int team) {
    return team >= 0 && team < static_cast<int>(data.teams.size()) ? data.teams[team].name.str()
                                                                   : std::string();
}

// "3ª rodada/1º turno" in a group stage; the knock-out round with its leg after it.
std::string ContinentalRoundText(int round, int phase, int leg) {
    // Rounds 3 and below are group rounds, with the phase as the turn. Round 4 is the round of
    // sixteen, 5 the quarter-finals, 6 the semi-final, and 7 or more the final. Leg 2 reads "2º
    // jogo" and any other leg "1º jogo", so round 5 leg 2 gives "quartas de final - 2º jogo".
    if (round <= 3) return std::to_string(round) + "ª rodada/" + std::to_string(phase) + "º turno";
    std::string stage;
    if (round == 4)
        stage = "oitavas de final";
    else if (round == 5)
        stage = "quartas de final";
    else if (round == 6)
        stage = "semi-final";
    else
        stage = "final";
    return stage + (leg == 2 ? " - 2º jogo" : " - 1º jogo");
}

}  // namespace

// Three lines: the opponent's name with its table position, the competition, and home or away with
// the round. `game_state.match_kind` picks which parts are filled; a kind outside the switch
// leaves only the name and the home or away text.
std::string NextMatchText(const GameData& data, int club, int opponent, bool away) {
    const t_game_state& gs = data.game_state;
    const int kind = gs.match_kind;
    const t_team& team = data.teams[club];
    const t_team& other = data.teams[opponent];
    const TContinent continent = ContinentOfCountry(team.country);
    std::string position, competition, round;
    // The trailing dash separates the side from the round. Friendlies drop it because they have no
    // round, and the club world cup drops the side altogether.
    std::string where = away ? "Fora - " : "Casa - ";
    switch (kind) {
        case ckFriendly:
            where = away ? "Fora" : "Casa";
            competition = team.country == other.country ? "Amistoso" : "Amistoso Internacional";
            break;
        case ckNationalLeague:
            // Before the first round nobody has a place in the table.
            if (!(gs.league_round == 1 && gs.league_turn == 1) &&
                other.table_position[ckNationalLeague] >= 1)
                position =
                    " - " + std::to_string(other.table_position[ckNationalLeague]) + "º colocado";
            competition = "Campeonato " + NationalityAdjective(team.country);
            round = std::to_string(gs.league_round) + "ª rodada/" + std::to_string(gs.league_turn) +
                    "º turno";
            break;
        case ckNationalCup: {
            // Cup rounds 0 to 5 pick a stage prefix. Any other round shows only the leg, for
            // example "2º jogo".
            static constexpr std::array<const char*, 6> kStages = {
                "Fase preliminar - ",  "1ª fase - ",    "Oitavas de final - ",
                "Quartas de final - ", "Semi-final - ", "Final - "};
            competition = "Copa " + CountryWithArticle(team.country);
            if (gs.national_cup_round >= 0 && gs.national_cup_round <= 5)
                round = kStages[static_cast<std::size_t>(gs.national_cup_round)];
            round += std::to_string(gs.national_cup_leg) + "º jogo";
            break;
        }
        case ckStateChampionship:
            // In the state championship, any nonzero position is shown. Rounds up to 5 are group
            // rounds, 6 and 7 are the two final legs, and a round above 7 leaves the round text
            // empty.
            if (other.table_position[ckStateChampionship] != 0)
                position = " - " + std::to_string(other.table_position[ckStateChampionship]) +
                           "º colocado";
            // A state index outside `state_adjectives` leaves the competition empty.
            if (team.state >= 0 && team.state < static_cast<int>(state_adjectives.size()))
                competition =
                    "Camp. " + std::string(state_adjectives[static_cast<std::size_t>(team.state)]);
            if (gs.state_league_round <= 5)
                round = std::to_string(gs.state_league_round) + "ª rodada/" +
                        std::to_string(gs.state_league_phase) + "º turno";
            else if (gs.state_league_round == 6)
                round = "Final - 1º jogo";
            else if (gs.state_league_round == 7)
                // The home or away text already stands before it.
                round = "Final - 2º jogo";
            break;
        case ckContinentalCup: {
            // The continent value indexes `continental_cup_names` through this map: continent 0
            // takes name 1, continent 1 name 0, and 2 and 3 keep their own. A continent outside 0
            // to 3 leaves the competition empty.
            static constexpr std::array<int, 4> kCupOfContinent = {1, 0, 2, 3};
            if (continent >= 0 && continent < 4)
                competition = continental_cup_names[static_cast<std::size_t>(
                    kCupOfContinent[static_cast<std::size_t>(continent)])];
            round = ContinentalRoundText(gs.continental_cup_round, gs.continental_cup_phase,
                                         gs.continental_cup_leg);
            break;
        }
        case ckClubWorldCup:
            where.clear();
            competition = "Mundial Interclubes";
            round = "Japão";
            break;
        case ckSecondContinentalCup:
            // South America has its own name; any other continent gets the European one.
            competition =
                continent == ctSouthAmerica ? "Copa Sul-Americana" : "Liga Europa da UEFA";
            round =
                ContinentalRoundText(gs.second_cup_round, gs.second_cup_phase, gs.second_cup_leg);
            break;
        case ckSuperCup: {
            competition = continent == ctSouthAmerica ? "Recopa Sul-Americana" : "Recopa Europeia";
            // Only a fixture today whose round is 1 counts as the first leg. A missing fixture
            // reads as the second leg.
            const int f = FindFixtureOnDate(data, club, TodayDate(data));
            const bool first = f >= 0 && f < static_cast<int>(data.fixtures.size()) &&
                               data.fixtures[static_cast<std::size_t>(f)].round == 1;
            round = first ? "1º jogo" : "2º jogo";
            break;
        }
        default:
            break;
    }
    return "<shad>" + other.name.str() + " " + position + "</shad><br><shad>" + competition +
           "</shad><br><shad>" + where + round + "</shad>";
}

int TurnReferee(const GameData& data, int club, int human_turn) {
    // Human turns run from 1 to 6. Anything else, or no club, gives 0, meaning no referee.
    if (club < 0 || human_turn < 1 || human_turn > 6) return 0;
    // Home-country clubs use slots 0 to 5 and all others slots 6 to 11. A foreign club on turn 2
    // reads slot 7.
    const int slot = (data.teams[club].country == kHomeCountry ? 0 : 6) + human_turn - 1;
    const int referee = data.game_state.round_referees[slot];
    // A stored referee outside 1 to `kRefereeCount` also gives 0.
    return referee >= 1 && referee <= kRefereeCount ? referee : 0;
}

std::string RefereeHint(const GameData& data, int referee) {
    // Referees are 1-based, hence the index `referee - 1`. Zero or out-of-range values give an
    // empty hint.
    if (referee < 1 || referee > kRefereeCount) return {};
    return "Árbitro: " + data.referees[static_cast<std::size_t>(referee - 1)].name.str();
}

HeadToHeadTexts HeadToHeadPanelTexts(const GameData& data, int club, int opponent) {
    // The record is kept from `club`'s side: its wins, losses and goals.
    const t_head_to_head h = HeadToHead(data, club, opponent);
    const std::string ours = TeamName(data, club), theirs = TeamName(data, opponent);
    HeadToHeadTexts t;
    t.club = "<shad><u>" + ours + "</u></shad>";
    t.opponent = "<shad><u>" + theirs + "</u></shad>";
    t.title = "<shad>Histórico de Confrontos  " + CountText(h.matches, "jogo", "jogos") + " (" +
              CountText(h.draws, "empate", "empates") + ")</shad>";
    // Each club's record under its name: beside it, a long name and the four columns would not
    // fit the panel.
    auto line = [](const std::string& name, int wins, int losses, int scored, int conceded) {
        return "<shad>" + name + "</shad><br><shad><IND x=\"20\">" + std::to_string(wins) + "V" +
               "<IND x=\"70\">" + std::to_string(losses) + "D" + "<IND x=\"120\">" +
               std::to_string(scored) + "GP" + "<IND x=\"175\">" + std::to_string(conceded) +
               "GC</shad>";
    };
    // The opponent's line swaps wins with losses and goals for with goals against. A club record
    // of 3 wins and 1 loss reads 1V 3D under the opponent.
    t.records = line(ours, h.wins, h.losses, h.goals_for, h.goals_against) + "<br>" +
                line(theirs, h.losses, h.wins, h.goals_against, h.goals_for);
    // With no matches, a first-meeting sentence stands alone. Otherwise the year is 2013 plus the
    // last season, so season 2 reads 2015, and the link line to all meetings is added.
    const std::string last =
        h.matches <= 0
            ? std::string("Este é o primeiro jogo entre estes times")
            : std::to_string(2013 + h.last_season) + " - " + TeamName(data, h.last_home) + " " +
                  std::to_string(h.last_home_goals) + " x " + std::to_string(h.last_away_goals) +
                  " " + TeamName(data, h.last_away) +
                  "<br><shad><u>(ver todos os confrontos)</u></shad>";
    t.last_meeting = "<shad><b>Último jogo</b></shad><br><shad>" + last + "</shad>";
    t.heading = "<shad><b>Últimas temporadas</b></shad>";
    return t;
}

int PlayerCardColumn(bool tall) {
    return tall ? 200 : 150;
}

// The shirt number is prefixed only when it is 1 or more. The position is clamped to 0 to 4, and
// only the first letter of its name stands at the column's indent.
std::string PlayerNameLine(const GameData& data, int player, int column) {
    const t_player& p = data.players[player];
    const std::string name =
        p.shirt_number >= 1 ? std::to_string(p.shirt_number) + " - " + p.name.str() : p.name.str();
    const std::size_t position = static_cast<std::size_t>(std::clamp(p.position, 0, 4));
    return "<B><SHAD>" + name + "<IND x=\"" + std::to_string(column) + "\">" +
           std::string(position_names[position].substr(0, 1)) + "</SHAD></B>";
}

namespace {

// The wage is turned into whole units and written with digit groups.
std::string WageText(Money wage) {
    return "<B>Salário</B>: $" + FormatDigitGroups(static_cast<std::int32_t>(MoneyToUnits(wage)));
}

}  // namespace

// The wage line at `kMaxTypedWage`, in the same shadow markup the card's lines use.
std::string PlayerCardWidestWage() {
    return "<SHAD>" + WageText(MoneyFromUnits(kMaxTypedWage)) + "</SHAD>";
}

std::string PlayerDetailsText(const GameData& data, int player, bool tall, int column, int games,
                              int goals) {
    const t_player& p = data.players[player];
    const double today = TodayDate(data);
    // The match kind is clamped to 0 to 10 because it indexes the per-competition yellow-card and
    // suspension counts.
    const int k = std::clamp(data.game_state.match_kind, 0, 10);
    // On a tall card each line break gets a second `<br>`, spreading the lines out.
    const std::string b = tall ? "<br>" : "";
    const std::string x = std::to_string(column);
    // The squad grid has already put a value outside the table right.
    auto characteristic = [](int c) {
        return c >= 0 && c < static_cast<int>(characteristic_names.size())
                   ? std::string(characteristic_names[static_cast<std::size_t>(c)])
                   : std::string();
    };
    std::string characteristics = characteristic(p.characteristic1);
    if (p.characteristic2 != p.characteristic1)
        characteristics += "/" + characteristic(p.characteristic2);
    std::string situation;
    // Only the first matching situation is shown: three or more yellow cards, then a suspension,
    // then an injury lasting past today. Otherwise the bold situation line stays empty.
    if (p.yellow_cards[k] >= 3)
        situation = "Suspenso por 1 jogo: 3 cartões amarelos";
    else if (p.suspension[k] >= 1)
        situation = "Suspenso por " + std::to_string(p.suspension[k]) + " jogo(s)";
    else if (p.injured_until > today)
        situation = "Contundido até " + FormatDate(p.injured_until);
    std::string contract;
    // The contract line also takes the first case that holds: moved today, on loan (status 2), a
    // contract ending today or later, and otherwise expired.
    if (MovedToday(p))
        contract = "Jogador só disponível no próximo jogo";
    else if (p.loan_status == 2)
        contract = "Emprestado até " + FormatDate(p.contract_end);
    else if (p.contract_end >= today)
        contract = "Contrato até " + FormatDate(p.contract_end);
    else
        contract = "Jogador com contrato expirado";
    const auto units = [](Money m) { return static_cast<std::int32_t>(MoneyToUnits(m)); };
    return "<SHAD><B>Força:</B> " + std::to_string(p.strength) + "<IND x=\"" + x +
           "\"><B>Idade</B>: " + std::to_string(p.age) + "<BR>" + b + "<B>Valor Passe:</B> $" +
           FormatDigitGroups(units(p.value)) + "<IND x=\"" + x + "\">" + WageText(p.wage) + "<BR>" +
           b + "<B>Jogos:</B> " + std::to_string(games) + " " + "<B>Gols:</B> " +
           std::to_string(goals) + " " + "<B>C.A.:</B> " + std::to_string(p.yellow_cards[k]) +
           "<BR>" + b + "<B>Características:</B> " + characteristics + "<BR>" + b +
           "<B>Contrato:</B> " + contract + "<BR>" + b + "</shad><shad><B>" + situation +
           "</B></SHAD>";
}

}  // namespace kv
