/*
 * Checks the competition screens' row and text builders against small game worlds built by hand:
 * table positions and colour bands, the knockout bracket walk and tie scores, the round lists and
 * result headings, a match's line-up markup and the season review's prize rows. Each test starts
 * from FreshGame, adds clubs or leagues through the test world's helpers, writes only the fields
 * the screen reads, then compares the returned rows or text. The expected strings are the
 * Portuguese the screens show, so any change to a screen's wording has to be matched here.
 */
#include "game/competition_screens.h"

#include <gtest/gtest.h>

#include "core/lookups.h"
#include "core/types.h"
#include "core/wording_check.h"
#include "game_world.h"
#include "season/histories.h"
#include "season/league_entrants.h"

namespace kv {
namespace {

using test::AddLeague;
using test::FreshGame;
using test::SetTally;

// The goal difference is derived from the goals, so rows level on goals are level on difference
// too; for example, 8 for and 4 against gives 4.
TableRow Row(int team, int points, int wins, int goals_for, int goals_against) {
    TableRow row{};
    row.team = team;
    row.points = points;
    row.wins = wins;
    row.goals_for = goals_for;
    row.goals_against = goals_against;
    row.goal_difference = goals_for - goals_against;
    return row;
}

// A position counts the rows above, not the distinct ranks. Row 3 has the same points and wins as
// rows 0 to 2, and the same difference, but fewer goals scored, so it is 4º. A team of -1 is an
// empty place and gets no text.
TEST(TablePositions, OnlyTheFirstOfRowsLevelOnEveryKeyCarriesAPosition) {
    const TableRow rows[] = {Row(0, 10, 3, 8, 4), Row(1, 10, 3, 8, 4), Row(2, 10, 3, 8, 4),
                             Row(3, 10, 3, 7, 3), Row(4, 9, 3, 7, 3),  Row(-1, 0, 0, 0, 0)};
    EXPECT_EQ(ShownPositions(rows), (std::vector<std::string>{"1º", "", "", "4º", "5º", ""}));
}

// Swapping the first and last clubs makes the standings' order differ from club order. The table
// must keep that order and the empty place at index 5, rather than sort anything.
TEST(TablePositions, DivisionTableKeepsTheRoundCloseOrderAndEmptyPlaces) {
    GameData& data = FreshGame(kDivisionsOf10);
    const int c = AddLeague(data, kHomeCountry, 1, 10);
    auto& standings = data.league_configs[c].standings[0];
    std::swap(standings[0], standings[9]);
    standings[5] = -1;
    // Only the club now first gets a tally, and it must come back as 3 points on row 0. This shows
    // the row reads the competition's tally for that club.
    SetTally(data, standings[0], ckNationalLeague, 1, 0, 0, 2, 0);
    const auto rows = DivisionTable(data, c, 1);
    ASSERT_EQ(rows.size(), 10u);
    EXPECT_EQ(rows[0].team, standings[0]);
    EXPECT_EQ(rows[0].points, 3);
    EXPECT_EQ(rows[5].team, -1);
}

// Each case gives the league's format, its count of divisions, whether the home league is
// regional, a 1-based division and row, and the band expected. For example, row 17 of a lone
// 20-club division is plain, but it is already a relegation row when a second division lies below.
TEST(TableBands, RelegationAndPromotionRowsByLeagueShape) {
    struct Case {
        int format, divisions;
        bool regional;
        int division, row, band;
    };
    const Case cases[] = {
        {kDivisionsOf20, 1, false, 1, 17, kBandPlain},
        {kDivisionsOf20, 1, false, 1, 19, kBandDown},
        {kDivisionsOf20, 2, false, 1, 17, kBandDown},
        {kDivisionsOf20, 2, false, 2, 4, kBandUp},
        {kDivisionsOf20, 4, false, 3, 17, kBandDown},
        {kDivisionsOf20, 4, false, 4, 18, kBandPlain},
        {kDivisionsOf20, 4, false, 4, 19, kBandDown},
        {kDivisionsOf20, 3, true, 3, 17, kBandDown},
        {kDivisionsOf20, 4, true, 4, 20, kBandPlain},
        {kDivisionsOf10, 2, false, 1, 9, kBandDown},
        {kDivisionsOf10, 2, false, 2, 2, kBandUp},
        {kDivisionsOf10, 2, false, 2, 3, kBandPlain},
    };
    for (const Case& c : cases) {
        GameData& data = FreshGame(c.format);
        // Oceania: no continental places to paint.
        const int country = CountriesOfContinent(ctOceania)[0];
        // The regional cases use the home country, the one home_regional_division speaks for. The
        // others use an Oceania country.
        const int config = AddLeague(data, c.regional ? kHomeCountry : country, c.divisions,
                                     c.format == kDivisionsOf10 ? 10 : 20);
        data.game_state.home_regional_division = c.regional;
        // The bands are indexed from zero by division and row, hence the minus ones on the 1-based
        // cases.
        EXPECT_EQ(LeagueTableBands(data, config)[c.division - 1][c.row - 1], c.band)
            << c.format << " " << c.divisions << " " << c.division << "/" << c.row;
    }
}

TEST(TableBands, ContinentalPlacesOfTheFirstDivision) {
    GameData& data = FreshGame(kDivisionsOf20);
    const int country = CountriesOfContinent(ctEurope)[0];
    const int config = AddLeague(data, country, 1, 20);
    data.game_state.continental_cup_on = 1;
    data.game_state.second_continental_cup_on = 1;
    int p1 = ContinentalCupPlaces(country, ckContinentalCup, crEurope);
    const int p2 = ContinentalCupPlaces(country, ckSecondContinentalCup, crEurope);
    // The expected first-cup rows are one fewer than ContinentalCupPlaces gives whenever it gives
    // more than one.
    if (p1 > 1) --p1;
    const LeagueBands bands = LeagueTableBands(data, config);
    // Of the top eight rows, the first p1 take the first cup's band, the next p2 the second cup's,
    // and the rest are plain.
    for (int r = 1; r <= 8; ++r) {
        const int expected = r <= p1 ? kBandFirstCup : r <= p1 + p2 ? kBandSecondCup : kBandPlain;
        EXPECT_EQ(bands[0][r - 1], expected) << r;
    }
}

// Builds one leg of a tie. The owner is the league config the competition belongs to. Goals
// default to 0 and the leg to unplayed.
t_fixture Leg(int home, int away, int kind, int owner, int hg = 0, int ag = 0,
              bool played = false) {
    t_fixture f{};
    f.home = home;
    f.away = away;
    f.kind = kind;
    f.owner = owner;
    f.home_goals = hg;
    f.away_goals = ag;
    f.played = played;
    return f;
}

// An unplayed second leg leaves only the first leg's score. Two played legs are joined by "-",
// each written from its own home side, so the return leg reads "0x3". Penalties on the first leg
// add ";P:". An unplayed first leg gives empty text even if the second was played.
TEST(BracketScore, TextOfATieByLegsPlayed) {
    t_fixture first = Leg(1, 2, ckNationalCup, 0, 3, 0, true);
    t_fixture second = Leg(2, 1, ckNationalCup, 0, 0, 0, false);
    EXPECT_EQ(TieScoreText(first, &second), "3x0");
    second = Leg(2, 1, ckNationalCup, 0, 3, 0, true);
    EXPECT_EQ(TieScoreText(first, &second), "3x0-0x3");
    first = Leg(1, 2, ckNationalCup, 0, 1, 0, true);
    second = Leg(2, 1, ckNationalCup, 0, 1, 0, true);
    EXPECT_EQ(TieScoreText(first, &second), "1x0-0x1");
    first.home_penalties = 4;
    first.away_penalties = 2;
    EXPECT_EQ(TieScoreText(first, &second), "1x0-0x1;P:4x2");
    first.played = 0;
    EXPECT_EQ(TieScoreText(first, &second), "");
}

// The walk reads two legs per tie and stops where the kind or the owner changes. From index 0 it
// takes league 0's two cup ties and stops at league 1's. Starting at 6 still gives one tie, which
// ends with the list. Starting past the end gives none.
TEST(BracketWalk, NeverReadsAnotherCompetitionsTies) {
    GameData& data = FreshGame(kDivisionsOf10);
    for (int t = 0; t < 8; ++t) test::AddClub(data, kHomeCountry);
    // Two ties of league 0's cup, then the cup of league 1 and a league fixture.
    data.fixtures = {Leg(0, 1, ckNationalCup, 0),    Leg(1, 0, ckNationalCup, 0),
                     Leg(2, 3, ckNationalCup, 0),    Leg(3, 2, ckNationalCup, 0),
                     Leg(4, 5, ckNationalCup, 1),    Leg(5, 4, ckNationalCup, 1),
                     Leg(6, 7, ckNationalLeague, 1), Leg(7, 6, ckNationalLeague, 1)};
    const auto ties = WalkBracket(data, 0, 15);
    ASSERT_EQ(ties.size(), 2u);
    EXPECT_EQ(ties[0].team1, 0);  // the first club is a real club, not an undrawn place
    EXPECT_EQ(ties[1].team2, 3);
    EXPECT_EQ(WalkBracket(data, 4, 15).size(), 1u);  // the kind changes after league 1's tie
    EXPECT_EQ(WalkBracket(data, 6, 15).size(), 1u);  // the list ends
    EXPECT_TRUE(WalkBracket(data, 8, 15).empty());
}

// The second pair holds an undrawn side (-1), so the walk stops after the first tie, though a
// fully drawn tie follows it.
TEST(BracketWalk, TheFirstUndrawnTieEndsTheFilling) {
    GameData& data = FreshGame(kDivisionsOf10);
    for (int t = 0; t < 6; ++t) test::AddClub(data, kHomeCountry);
    data.fixtures = {Leg(1, 2, ckContinentalCup, 2),  Leg(2, 1, ckContinentalCup, 2),
                     Leg(3, -1, ckContinentalCup, 2), Leg(-1, 3, ckContinentalCup, 2),
                     Leg(4, 5, ckContinentalCup, 2),  Leg(5, 4, ckContinentalCup, 2)};
    EXPECT_EQ(WalkBracket(data, 0, 15).size(), 1u);
    // Both -1 and an index past the clubs added count as unknown; club 0 does not.
    EXPECT_TRUE(UnknownKnockoutTeam(data, -1));
    EXPECT_TRUE(UnknownKnockoutTeam(data, 99));
    EXPECT_FALSE(UnknownKnockoutTeam(data, 0));
}

// With 19 rounds to a turn, round 7 of the second turn is entry 19 + 7 - 1 = 25, and round 1 of
// that turn is entry 19. Entry 18 is the first turn's last. Five rounds give two turns of five,
// ten entries.
TEST(RoundList, EntriesAndTheEntryOfARoundCounter) {
    EXPECT_EQ(RoundEntryIndex(19, 7, 2), 25);
    EXPECT_EQ(RoundEntryText(RoundEntries(19)[25]), "7ª rodada - 2º turno");
    EXPECT_EQ(RoundEntryIndex(19, 1, 2), 19);
    EXPECT_EQ(RoundEntryText(RoundEntries(19)[18]), "19ª rodada - 1º turno");
    EXPECT_EQ(RoundEntries(5).size(), 10u);
}

// Ten round-3 fixtures of a two-division league of ten: five to a division. Each block gets a
// title row, giving 1 + 5 + 1 + 5 = 12 rows, with the second title at row 6.
TEST(RoundList, ATitleRowBeforeEachDivisionOnlyWhereItsFixturesFollow) {
    GameData& data = FreshGame(kDivisionsOf10);
    AddLeague(data, kHomeCountry, 2, 10);
    for (int m = 0; m < 10; ++m) {
        t_fixture f = Leg(2 * m, 2 * m + 1, ckNationalLeague, 0);
        f.round = 3;
        f.leg = 1;
        data.fixtures.push_back(f);
    }
    const auto rows = RoundFixtureRows(data, 0, ckNationalLeague, 3, 1);
    ASSERT_EQ(rows.size(), 12u);
    EXPECT_EQ(rows[0].title, "1ª divisão");
    EXPECT_EQ(rows[6].title, "2ª divisão");
    EXPECT_EQ(rows.back().fixture, 9);
    // Round 4 has no fixtures, so no title row is written either.
    EXPECT_TRUE(RoundFixtureRows(data, 0, ckNationalLeague, 4, 1).empty());
}

// At round 1 of the first turn nothing has been played, so there are no entries. At round 4 of the
// second turn the list ends at the round before, round 3, so the nine entries before it cover the
// first turn.
TEST(BestElevenRounds, TheRoundsPlayedSoFar) {
    GameData& data = FreshGame(kDivisionsOf10);
    data.game_state.league_round = 1;
    data.game_state.league_turn = 1;
    EXPECT_TRUE(BestElevenRoundEntries(data).empty());
    data.game_state.league_round = 4;
    data.game_state.league_turn = 2;
    const auto entries = BestElevenRoundEntries(data);
    ASSERT_EQ(entries.size(), 12u);
    EXPECT_EQ(entries.back(), "3ª R - 2º T");
}

TEST(RoundResults, HeadingRowsByCompetition) {
    GameData& data = FreshGame(kDivisionsOf20);
    AddLeague(data, kHomeCountry, 2, 20);
    std::vector<int> matches(20);
    for (int m = 0; m < 20; ++m) matches[m] = m;
    // Twenty matches of a two-division league of twenty are ten per division. Each ten follows a
    // heading, so the rows number 22, the second heading is at row 11, and row 1 is match 0.
    auto rows = ResultsRows(data, ckNationalLeague, 0, matches);
    ASSERT_EQ(rows.size(), 22u);
    EXPECT_EQ(rows[0].heading, "1ª divisão");
    EXPECT_EQ(rows[11].heading, "2ª divisão");
    EXPECT_EQ(rows[1].match, 0);

    data.game_state.tournament_round = 1;
    matches.resize(16);
    // Sixteen World Cup matches in the first round fall as two per group over eight groups. A
    // heading plus two rows each makes 24, with a heading on every third row.
    rows = ResultsRows(data, ckWorldCup, 0, matches);
    ASSERT_EQ(rows.size(), 24u);
    for (int g = 0; g < 8; ++g)
        EXPECT_EQ(rows[3 * g].heading, std::string("Grupo ") + char('A' + g));
}

// Player 2 comes on for player 1. The markup must name the substitute, then the substitution
// picture, then the replaced starter. It must also show the substitute's rating as written here
// and the fixed fragments checked below.
TEST(RoundResults, AReplacedStarterShowsAfterHisSubstitute) {
    GameData& data = FreshGame(kDivisionsOf10);
    const int club = test::AddClub(data, kHomeCountry);
    data.match_archive.resize(1);
    data.match_archive[0].team[0] = club;
    for (const char* name : {"Titular", "Reserva"}) {
        t_player& p = data.players.emplace_back();
        p.name.set(name);
        p.team = club;
    }
    t_player_rating starter{};
    starter.player = 1;
    starter.team = club;
    starter.position = 18;
    starter.rating = 0;
    data.player_ratings.push_back(starter);
    t_substitute_rating sub{};
    sub.player = 2;
    sub.replaced = 1;
    sub.tick = 150;
    sub.rating = 7.5f;
    data.substitute_ratings.push_back(sub);
    const std::string markup = LineupMarkup(data, 0, club);
    const auto reserve = markup.find("Reserva");
    const auto picture = markup.find("i_sub");
    const auto starter_at = markup.find("Titular");
    ASSERT_NE(reserve, std::string::npos);
    EXPECT_LT(reserve, picture);
    EXPECT_LT(picture, starter_at);
    EXPECT_NE(markup.find("A<IND x=\"12\"> - Reserva"), std::string::npos);
    EXPECT_NE(markup.find("7.5"), std::string::npos);
    EXPECT_NE(markup.find("/2º "), std::string::npos);
    EXPECT_NE(markup.find("s/n"), std::string::npos);
}

}  // namespace
}  // namespace kv

namespace kv {
namespace {

// The prizes of the season review are written as the game writes money, with a decimal comma,
// and stand apart from the name before them on the cup's rows as on the league's.
TEST(SeasonReviewRows, PrizesTakeTheDecimalCommaAndABlankBeforeTheirBracket) {
    GameData& data = test::FreshGame(kDivisionsOf10);
    const int c = test::AddLeague(data, kHomeCountry, 3, 10);
    data.game_state.national_cup_on = 1;
    // The competitions list starts with an empty entry, then the three league divisions and the
    // cup.
    data.competitions = {t_competition{},
                         {ckNationalLeague, kHomeCountry, 1},
                         {ckNationalLeague, kHomeCountry, 2},
                         {ckNationalLeague, kHomeCountry, 3},
                         {ckNationalCup, kHomeCountry, 1}};
    for (int d = 1; d <= 3; ++d)
        for (int placing = 1; placing <= 2; ++placing)
            AddHonour(data, ckNationalLeague, data.league_configs[c].standings[d - 1][placing - 1],
                      kHomeCountry, d, -1, -1, placing);
    // The cup's winner and runner-up are the clubs at the third and fourth places of the first
    // division, apart from the league's honoured top two.
    for (int placing = 1; placing <= 2; ++placing)
        AddHonour(data, ckNationalCup, data.league_configs[c].standings[0][placing + 1],
                  kHomeCountry, 1, -1, -1, placing);
    if (data.players.empty()) data.players.emplace_back();  // index 0 is nobody
    t_player& scorer = data.players.emplace_back();
    scorer.name.set("Gonçalo Pires");
    scorer.team = data.league_configs[c].standings[0][0];
    AddTopScorer(data, 1, scorer.team, static_cast<int>(data.players.size()) - 1, 21);

    std::string all;
    // Each row is checked for wording faults on its own. The rows are then joined so that the
    // prize checks below can search the whole review.
    for (const ReviewRow& row : NationalReviewRows(data, c, 1)) {
        all += row.text + "\n";
        EXPECT_TRUE(WordingFaults(row.text).empty()) << row.text;
    }
    for (const char* prize :
         {"($5 milhões)", "($3,5 milhões)", "($2,5 milhões)", "($1,5 milhão)",
          "21 gols - $1,5 milhão)", "Técnico 2 ($4 milhões)", "Técnico 3 ($2 milhões)"})
        EXPECT_NE(all.find(prize), std::string::npos) << prize << " in\n" << all;
    // No prize may be written with a decimal point; the review must use the comma.
    for (const char* point : {"1.5", "2.5", "3.5"}) EXPECT_EQ(all.find(point), std::string::npos);
}

}  // namespace
}  // namespace kv
