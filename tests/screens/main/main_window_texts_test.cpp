/*
 * Checks the Portuguese tagged strings the main window draws, and a few lookups behind them:
 * opponent, referee, availability picture and board dismissal reason. Each test builds a game with
 * test::FreshGame, adds clubs with test::AddClub and sets team, player and game_state fields
 * directly. It then compares each returned string or pair with a literal, or with text built from
 * the same name tables the code reads. Two tests also check side effects: counting news marks old
 * items read, and drawing a characteristics cell leaves the saved game unchanged.
 */
#include "screens/main/main_window_texts.h"
#include "season/news.h"

#include <gtest/gtest.h>

#include <utility>

#include "core/dates.h"
#include "core/display_names.h"
#include "core/field_readers.h"
#include "core/money.h"
#include "core/money_text.h"
#include "core/saved_game.h"
#include "core/text_tables.h"
#include "tests/game/game_world.h"

namespace kv {
namespace {

// The cases sit on ContractHint's band edges: a negative day count reads as expired, 0 to 7 as one
// week, 8 to 20 as under three weeks, and 21 gives the empty string. UnreadNewsText has separate
// wordings for zero, one and several.
TEST(MainWindowTexts, CountsAndLines) {
    EXPECT_EQ(SquadCountText(23), "<shad>23 jogadores</shad>");
    EXPECT_EQ(UnreadNewsText(0), "<shad>Sem novas notícias</shad>");
    EXPECT_EQ(UnreadNewsText(1), "<shad>1 notícia não lida</shad>");
    EXPECT_EQ(UnreadNewsText(3), "<shad>3 notícias não lidas</shad>");
    EXPECT_EQ(CoachText("Zé Lima"), "<shad><b>Téc.:</b> <u>Zé Lima</u></shad>");
    struct Case {
        double days;
        const char* hint;
    } cases[] = {{-1, "Contrato expirado"},
                 {0, "Contrato expira em 1 semana"},
                 {7, "Contrato expira em 1 semana"},
                 {8, "Contrato expira em menos de 3 semanas"},
                 {20, "Contrato expira em menos de 3 semanas"},
                 {21, ""}};
    // Streaming the day count names the failing case, since several cases expect the same hint.
    for (const Case& c : cases) EXPECT_EQ(ContractHint(c.days), c.hint) << c.days;
}

// A squad of one reads in the singular.
TEST(MainWindowTexts, SquadCountAgreesWithTheNumber) {
    // Only exactly one player takes the singular; zero reads in the plural, as two does.
    const std::pair<int, const char*> cases[] = {{0, "<shad>0 jogadores</shad>"},
                                                 {1, "<shad>1 jogador</shad>"},
                                                 {2, "<shad>2 jogadores</shad>"}};
    for (const auto& [players, text] : cases) EXPECT_EQ(SquadCountText(players), text) << players;
}

// The third argument is the match kind, which picks the national line for kind 1 and the state
// line for kind 3.
TEST(MainWindowTexts, DivisionLineAndOldNewsReadAfterTwoWeeks) {
    GameData& data = test::FreshGame(kDivisionsOf10);
    const int club = test::AddClub(data, 1);
    // The two divisions differ, so the expected text shows which field the line used.
    data.teams[club].division = 2;
    data.teams[club].state_division = 1;
    // table_position[1] is still zero here, so no position follows the division.
    EXPECT_EQ(DivisionLineText(data, club, 1), "<shad>2ª divisão</shad>");
    data.teams[club].table_position[1] = 4;
    EXPECT_EQ(DivisionLineText(data, club, 1), "<shad>2ª divisão - 4º colocado</shad>");
    EXPECT_EQ(DivisionLineText(data, club, 3), "<shad>1ª divisão estadual</shad>");

    // News dates are day numbers, so subtracting an age from today gives items 15, 3 and 1 days
    // old.
    const double today = TodayDate(data);
    for (double age : {15.0, 3.0, 1.0}) {
        t_news_item& item = data.inbox.emplace_back();
        item.club = club;
        item.date = today - age;
    }
    // Another club's item must not be counted; its date stays at the default.
    data.inbox.emplace_back().club = club + 1;  // another club's
    // Only the 3- and 1-day items count for the club: the 15-day one is excluded and marked read
    // as a side effect, while a counted item stays unread.
    EXPECT_EQ(CountUnreadNews(data, club), 2);
    EXPECT_EQ(data.inbox[0].read, 1);  // 15 days old: read without being counted
    EXPECT_EQ(data.inbox[1].read, 0);
}

// A cup day after five league rounds: the club leads its continental group, tops no table of
// the national cup and is 17th of its league. The line after the division is the league's.
TEST(MainWindowTexts, DivisionLineNamesTheLeaguePositionOnEveryKindOfDay) {
    // The club holds 1st, 2nd and 3rd places in other competitions so that any of them leaking
    // into the line would change the expected text.
    GameData& data = test::FreshGame(kDivisionsOf10);
    const int club = test::AddClub(data, 1);
    t_team& t = data.teams[club];
    t.division = 1;
    t.state_division = 2;
    t.table_position[ckNationalLeague] = 17;
    t.table_position[ckContinentalCup] = 1;
    t.table_position[ckSecondContinentalCup] = 2;
    t.table_position[ckClubWorldCup] = 3;
    // Every kind but the state championship shows the national division with the league position,
    // even on a continental or cup day.
    for (const int kind : {ckFriendly, ckNationalLeague, ckNationalCup, ckContinentalCup,
                           ckClubWorldCup, ckSecondContinentalCup, ckSuperCup})
        EXPECT_EQ(DivisionLineText(data, club, kind), "<shad>1ª divisão - 17º colocado</shad>")
            << kind;
    // The state line carries no position because table_position for the state championship is left
    // at zero.
    EXPECT_EQ(DivisionLineText(data, club, ckStateChampionship),
              "<shad>2ª divisão estadual</shad>");
    // Before the league's first round there is no position to show, whatever the day.
    t.table_position[ckNationalLeague] = 0;
    // A league position of zero drops the suffix, leaving only the division.
    EXPECT_EQ(DivisionLineText(data, club, ckContinentalCup), "<shad>1ª divisão</shad>");
}

TEST(MainWindowTexts, AClubWithNoMatchTodayHasNoOpponent) {
    GameData& data = test::FreshGame(kDivisionsOf10);
    const int club = test::AddClub(data, 1);
    // A match kind is set, but no fixture exists for the club, so there is no opponent to find.
    data.game_state.match_kind = 1;
    // away starts true so the test can see the function reset it to false when there is no
    // opponent.
    bool away = true;
    EXPECT_EQ(TodaysOpponentOf(data, club, away), -1);
    EXPECT_FALSE(away);
    // An invalid club index also yields -1.
    EXPECT_EQ(TodaysOpponentOf(data, -1, away), -1);
}

// A characteristic outside the table is shown as the position's, and the record drawn is left as
// it is: drawing a list changes nothing in the game.
TEST(MainWindowTexts, CharacteristicsOutOfRangeAreShownPutRightAndLeftAsTheyAre) {
    // The fresh game already holds player 0, so the two players added here are indices 1 and 2.
    GameData& data = test::FreshGame(kDivisionsOf10);
    data.players.emplace_back().position = 2;
    // Both of player 1's characteristics are outside the table; player 2 has one bad value and one
    // good one.
    data.players[1].characteristic1 = 20;
    data.players[1].characteristic2 = -3;
    data.players.emplace_back().characteristic1 = 20;
    data.players[2].characteristic2 = 1;
    // The whole game is serialised before drawing, so any write through data would show up as a
    // difference.
    const std::string before = WriteSavedGame(data);
    // Player 1, at position 2, shows names 13 and 11 instead of its stored 20 and -3.
    EXPECT_EQ(CharacteristicsCell(data, 1).second,
              std::string(characteristic_names[13]) + "/" + std::string(characteristic_names[11]));
    // Player 2, at the default position, shows names 0 and 1; its second value, 1, is in range.
    EXPECT_EQ(CharacteristicsCell(data, 2).second,
              std::string(characteristic_names[0]) + "/" + std::string(characteristic_names[1]));
    // The saved form and the raw fields both match what they were before drawing.
    EXPECT_TRUE(WriteSavedGame(data) == before);
    EXPECT_EQ(data.players[1].characteristic1, 20);
    EXPECT_EQ(data.players[1].characteristic2, -3);
}

// The pair is the picture index and a flag. The flag is false only in the first two cases, where
// the player has no injury, suspension or cards.
TEST(MainWindowTexts, AvailabilityPictures) {
    GameData& data = test::FreshGame(kDivisionsOf10);
    t_player& p = data.players.emplace_back();
    // Arguments are the player index (1, the one added here) and the match kind.
    EXPECT_EQ(AvailabilityPicture(data, 1, 1), std::make_pair(0, false));
    p.star = 1;
    EXPECT_EQ(AvailabilityPicture(data, 1, 1), std::make_pair(12, false));
    p.injured_until = TodayDate(data) + 3;
    // An injury three days ahead overrides the star picture 12 and gives 7.
    EXPECT_EQ(AvailabilityPicture(data, 1, 1), std::make_pair(7, true));
    p.suspension[1] = 1;
    // A suspension in kind 1 gives 5 while the injury and star still hold.
    EXPECT_EQ(AvailabilityPicture(data, 1, 1), std::make_pair(5, true));
    p.yellow_cards[1] = 3;
    p.star = 0;
    // Three yellow cards, with the star cleared, give 4 although the suspension and injury are
    // still set.
    EXPECT_EQ(AvailabilityPicture(data, 1, 1), std::make_pair(4, true));
    // Cards and suspension are kept per kind, so kind 2 sees only the injury and gives 3.
    EXPECT_EQ(AvailabilityPicture(data, 1, 2), std::make_pair(3, true));  // other kind: injured
}

// The lead is shared by every case: the coach's name as the fresh game sets it, then the club's
// name.
TEST(MainWindowTexts, DismissalReasons) {
    GameData& data = test::FreshGame(kDivisionsOf10);
    const int club = test::AddClub(data, 1);
    t_team& t = data.teams[club];
    t.name.set("Porto Claro");
    t.division = 1;
    const int coach = t.coach;
    const std::string lead = "Técnico 0, Porto Claro resolveu lhe demitir, ";
    // The board's reason comes from the club: the supporters first, then the debts, then the
    // results; a club out of the national league says so whatever else holds.
    struct Case {
        int supporters;
        long long cash;
        int division;
        DismissalReason reason;
        std::string text;
    } cases[] = {
        {14, -100, 1, DismissalReason::kSupporters,
         "porque a pressão da torcida foi grande pois seus resultados não estavam sendo bons."},
        {15, -100, 1, DismissalReason::kDebts,
         "pois você estava levando nosso clube para um pântano de dívidas sem fim."},
        {15, 0, 1, DismissalReason::kResults,
         "você não foi aprovado como treinador de nosso clube, da próxima vez tente ter "
         "melhores resultados."},
        {14, -100, 0, DismissalReason::kOutOfLeague,
         "nosso time está fora do próximo campeonato nacional. Boa sorte em um novo clube."},
    };
    for (const Case& c : cases) {
        // The boundary is between 14 and 15 supporter confidence: 14 triggers the supporters
        // reason, 15 passes on to cash.
        t.supporter_confidence = c.supporters;
        // MoneyFromUnits turns whole units into the money type; -100 is a debt, while 0 is not.
        t.cash = MoneyFromUnits(c.cash);
        // Division 0 yields the out-of-league reason even though the supporters and debts cases
        // also hold.
        t.division = c.division;
        EXPECT_EQ(BoardDismissalReason(t), c.reason) << c.text;
        EXPECT_EQ(DismissalText(data, club, coach, c.reason), lead + c.text);
    }
    // kOwnRequest is never chosen by BoardDismissalReason here; it is only passed straight to
    // DismissalText.
    EXPECT_EQ(DismissalText(data, club, coach, DismissalReason::kOwnRequest),
              lead + "conforme você solicitou, boa sorte no próximo clube.");
}

// Today's match against an opponent in each kind of competition: the opponent's place, the
// competition and the round, at home or away.
TEST(MainWindowTexts, NextMatchByCompetition) {
    // Both clubs share the home country, so the friendly reads as a plain friendly until the
    // opponent's country changes below.
    GameData& data = test::FreshGame(kDivisionsOf20);
    const int club = test::AddClub(data, kHomeCountry);
    const int other = test::AddClub(data, kHomeCountry);
    data.teams[club].name.set("Porto Claro");
    // State 0 makes the state championship's name come from state_adjectives[0].
    data.teams[club].state = 0;
    data.teams[other].name.set("Vila Nova");
    // Positions appear only on the league and state lines, after the name's trailing space, hence
    // the double space in the expected text.
    data.teams[other].table_position[ckNationalLeague] = 4;
    data.teams[other].table_position[ckStateChampionship] = 2;
    // Traced from the cases: league round 7, turn 2 reads "7ª rodada/2º turno"; cup round 2, leg 1
    // reads the round of sixteen, first game; state round 7 reads the final's second game;
    // continental round 5, leg 2 reads the quarter-finals, second game.
    t_game_state& gs = data.game_state;
    gs.league_round = 7;
    gs.league_turn = 2;
    gs.national_cup_round = 2;
    gs.national_cup_leg = 1;
    gs.state_league_round = 7;
    gs.continental_cup_round = 5;
    gs.continental_cup_leg = 2;
    gs.second_cup_round = 2;
    gs.second_cup_phase = 1;
    // Competition names are built from the same country and name tables the code uses, so the test
    // does not fix a country's wording.
    const std::string league = "Campeonato " + NationalityAdjective(kHomeCountry);
    const std::string cup = "Copa " + CountryWithArticle(kHomeCountry);
    const std::string state = "Camp. " + std::string(state_adjectives[0]);
    const std::string libertadores(continental_cup_names[0]);
    struct Case {
        int kind;
        bool away;
        std::string text;
    } cases[] = {
        {ckFriendly, false,
         "<shad>Vila Nova </shad><br><shad>Amistoso</shad><br><shad>Casa</shad>"},
        {ckNationalLeague, true,
         "<shad>Vila Nova  - 4º colocado</shad><br><shad>" + league +
             "</shad><br><shad>Fora - 7ª rodada/2º turno</shad>"},
        {ckNationalCup, false,
         "<shad>Vila Nova </shad><br><shad>" + cup +
             "</shad><br><shad>Casa - Oitavas de final - 1º jogo</shad>"},
        // The second leg of the final says once where it is played.
        {ckStateChampionship, true,
         "<shad>Vila Nova  - 2º colocado</shad><br><shad>" + state +
             "</shad><br><shad>Fora - Final - 2º jogo</shad>"},
        {ckContinentalCup, false,
         "<shad>Vila Nova </shad><br><shad>" + libertadores +
             "</shad><br><shad>Casa - quartas de final - 2º jogo</shad>"},
        {ckClubWorldCup, false,
         "<shad>Vila Nova </shad><br><shad>Mundial Interclubes</shad><br><shad>Japão</shad>"},
        {ckSecondContinentalCup, true,
         "<shad>Vila Nova </shad><br><shad>Copa Sul-Americana</shad><br><shad>Fora - 2ª "
         "rodada/1º turno</shad>"},
        {ckSuperCup, false,
         "<shad>Vila Nova </shad><br><shad>Recopa Sul-Americana</shad><br><shad>Casa - 2º "
         "jogo</shad>"},
    };
    for (const Case& c : cases) {
        gs.match_kind = c.kind;
        EXPECT_EQ(NextMatchText(data, club, other, c.away), c.text) << c.kind;
    }
    // Before the league's first round nobody has a place; a foreign friendly is international.
    gs.match_kind = ckNationalLeague;
    // Round 1, turn 1 counts as before the first round, so the 4th place set above is not shown.
    gs.league_round = 1;
    gs.league_turn = 1;
    EXPECT_EQ(NextMatchText(data, club, other, false).find("colocado"), std::string::npos);
    gs.match_kind = ckFriendly;
    // Country 0 differs from kHomeCountry, which turns the friendly into an international one.
    data.teams[other].country = 0;
    EXPECT_NE(NextMatchText(data, club, other, true).find("Amistoso Internacional"),
              std::string::npos);
}

TEST(MainWindowTexts, RefereeOfTheTurnByTheClubsCountry) {
    GameData& data = test::FreshGame(kDivisionsOf20);
    const int home = test::AddClub(data, kHomeCountry);
    const int foreign = test::AddClub(data, 0);
    data.referees[4].name.set("Paulo Reis");
    data.referees[9].name.set("Hans Berg");
    // round_referees holds twelve slots: from the cases, slots 0 to 5 serve the home country per
    // coach and slots 6 to 11 serve foreign clubs.
    for (int i = 0; i < 12; ++i) data.game_state.round_referees[i] = 0;
    data.game_state.round_referees[1] = 5;   // the second coach's home referee
    data.game_state.round_referees[7] = 10;  // his international one
    // Coach 2 reads slot 1 for a home club and slot 7 for a foreign one.
    EXPECT_EQ(TurnReferee(data, home, 2), 5);
    EXPECT_EQ(TurnReferee(data, foreign, 2), 10);
    EXPECT_EQ(TurnReferee(data, home, 1), 0);
    // Referee numbers count from 1, so 5 names referees[4] and 10 names referees[9]; 0 names
    // nobody and gives an empty hint.
    EXPECT_EQ(RefereeHint(data, 5), "Árbitro: Paulo Reis");
    EXPECT_EQ(RefereeHint(data, 10), "Árbitro: Hans Berg");
    EXPECT_EQ(RefereeHint(data, 0), "");
    data.game_state.round_referees[0] = 99;  // a number outside the table names nobody
    EXPECT_EQ(TurnReferee(data, home, 1), 0);
}

TEST(MainWindowTexts, HeadToHeadPanel) {
    GameData& data = test::FreshGame(kDivisionsOf20);
    const int club = test::AddClub(data, kHomeCountry);
    const int other = test::AddClub(data, kHomeCountry);
    data.teams[club].name.set("Porto Claro");
    data.teams[other].name.set("Vila Nova");
    // With no history the title counts zero games in the plural, and the last-meeting line says it
    // is the first game.
    HeadToHeadTexts first = HeadToHeadPanelTexts(data, club, other);
    EXPECT_EQ(first.title, "<shad>Histórico de Confrontos  0 jogos (0 empates)</shad>");
    EXPECT_EQ(first.last_meeting,
              "<shad><b>Último jogo</b></shad><br><shad>Este é o primeiro jogo entre estes "
              "times</shad>");
    // The third and fourth fields are home and away goals: a 2-1 win for club, then a 1-1 draw at
    // the other club's ground, giving club 3 scored and 2 conceded.
    data.result_history.push_back({club, other, 2, 1, 1, 1});
    data.result_history.push_back({other, club, 1, 1, 2, 1});
    const HeadToHeadTexts h = HeadToHeadPanelTexts(data, club, other);
    EXPECT_EQ(h.title, "<shad>Histórico de Confrontos  2 jogos (1 empate)</shad>");
    EXPECT_EQ(h.records,
              "<shad>Porto Claro</shad><br><shad><IND x=\"20\">1V<IND x=\"70\">0D<IND "
              "x=\"120\">3GP<IND x=\"175\">2GC</shad><br><shad>Vila Nova</shad><br><shad><IND "
              "x=\"20\">0V<IND x=\"70\">1D<IND x=\"120\">2GP<IND x=\"175\">3GC</shad>");
    // The last meeting shown is the entry pushed last, written home side first, with a link to all
    // meetings.
    EXPECT_EQ(h.last_meeting,
              "<shad><b>Último jogo</b></shad><br><shad>2015 - Vila Nova 1 x 1 Porto "
              "Claro<br><shad><u>(ver todos os confrontos)</u></shad></shad>");
    EXPECT_EQ(h.club, "<shad><u>Porto Claro</u></shad>");
    EXPECT_EQ(h.opponent, "<shad><u>Vila Nova</u></shad>");
    EXPECT_EQ(h.heading, "<shad><b>Últimas temporadas</b></shad>");
}

TEST(MainWindowTexts, PlayerPanel) {
    GameData& data = test::FreshGame(kDivisionsOf20);
    data.game_state.match_kind = ckNationalLeague;
    const double today = TodayDate(data);
    // The new player is index 1, after the fresh game's player 0.
    t_player& p = data.players.emplace_back();
    p.name.set("Caio Lima");
    p.position = 3;
    p.strength = 61;
    p.age = 24;
    p.value = MoneyFromUnits(1250000);
    p.wage = MoneyFromUnits(18500);
    p.characteristic1 = 2;
    p.characteristic2 = 2;
    p.yellow_cards[ckNationalLeague] = 2;
    p.contract_end = today + 100;
    const std::string name(characteristic_names[2]);
    // PlayerCardColumn(false) indents the position letter at 150; the letter is the first
    // character of the position's name.
    EXPECT_EQ(PlayerNameLine(data, 1, PlayerCardColumn(false)),
              "<B><SHAD>Caio Lima<IND x=\"150\">" + std::string(position_names[3].substr(0, 1)) +
                  "</SHAD></B>");
    p.shirt_number = 8;
    // Once a shirt number is set it prefixes the name, and PlayerCardColumn(true) moves the indent
    // to 200.
    EXPECT_EQ(PlayerNameLine(data, 1, PlayerCardColumn(true)).substr(0, 33),
              "<B><SHAD>8 - Caio Lima<IND x=\"200");
    // Games and goals come from the arguments (9 and 3); C.A. is the yellow cards for today's
    // match kind; equal characteristics show one name. The trailing empty bold tag is the
    // situation line, which is blank here.
    EXPECT_EQ(PlayerDetailsText(data, 1, false, 150, 9, 3),
              "<SHAD><B>Força:</B> 61<IND x=\"150\"><B>Idade</B>: 24<BR><B>Valor Passe:</B> $" +
                  FormatDigitGroups(1250000) + "<IND x=\"150\"><B>Salário</B>: $" +
                  FormatDigitGroups(18500) +
                  "<BR><B>Jogos:</B> 9 <B>Gols:</B> 3 <B>C.A.:</B> 2<BR><B>Características:</B> " +
                  name + "<BR><B>Contrato:</B> Contrato até " + FormatDate(today + 100) +
                  "<BR></shad><shad><B></B></SHAD>");
    // The situation line: three yellow cards before a suspension before an injury; the
    // contract line of a loanee and of a player who arrived this round.
    struct Case {
        int yellows, suspension;
        double injured, contract;
        int loan, moved;
        std::string situation, contract_text;
    } cases[] = {
        {3, 2, 5, 100, 0, 0, "Suspenso por 1 jogo: 3 cartões amarelos",
         "Contrato até " + FormatDate(today + 100)},
        {0, 2, 5, -1, 0, 0, "Suspenso por 2 jogo(s)", "Jogador com contrato expirado"},
        {0, 0, 5, 30, 2, 0, "Contundido até " + FormatDate(today + 5),
         "Emprestado até " + FormatDate(today + 30)},
        {0, 0, 0, 30, 2, 1, "", "Jogador só disponível no próximo jogo"},
    };
    for (const Case& c : cases) {
        p.yellow_cards[ckNationalLeague] = c.yellows;
        p.suspension[ckNationalLeague] = c.suspension;
        p.injured_until = today + c.injured;
        p.contract_end = today + c.contract;
        p.loan_status = c.loan;
        p.moved_this_round = static_cast<std::uint8_t>(c.moved);
        // With true as the third argument, a "<br>" follows the contract line, which is why the
        // search includes it.
        const std::string text = PlayerDetailsText(data, 1, true, 200, 0, 0);
        EXPECT_NE(text.find("<B>Contrato:</B> " + c.contract_text + "<BR><br>"), std::string::npos)
            << text;
        // Only the contract part and the closing situation are checked; the lines between them
        // were compared in full above.
        EXPECT_TRUE(text.ends_with("<shad><B>" + c.situation + "</B></SHAD>")) << text;
    }
}

}  // namespace
}  // namespace kv
