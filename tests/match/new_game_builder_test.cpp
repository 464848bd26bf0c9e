/*
 * Tests how a new game is built from club and national-team files: each club's stadium, cash and
 * division, players' starting strengths, human coaches replacing club coaches, which background
 * clubs and national teams are taken, and which window opens first. FileOf and TwoClubs make a
 * bare two-club world and call BuildClubs on it directly. The SmallGame fixture instead writes
 * files into a TeamsFolder, points the game folder at it, and runs the whole path: scan, choices,
 * club choice, then BuildNewGame. Failed builds must leave the running Game() as it was, and
 * damaged or blank file contents must be skipped and named in the setup's notice.
 */
#include "match/new_game_builder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "core/game_data.h"
#include "core/picture_paths.h"
#include "core/random.h"
#include "core/record_domains.h"
#include "core/text_tables.h"
#include "season/new_game_setup.h"
#include "tests/match/new_game_world.h"
#include "tests/season/teams_folder.h"

namespace kv {
namespace {

using test::ClubOptions;
using test::TeamsFolder;

// Builds an in-memory club file with the current version and a complete squad. Both names end in
// the level, so clubs of different levels have different names. The default capacity of 0 makes
// BuildClubs use the division's stadium, as the first test shows.
ClubFile FileOf(int country, int level, int capacity = 0) {
    ClubFile file;
    file.club.country = static_cast<std::uint8_t>(country);
    file.club.level = static_cast<std::uint8_t>(level);
    file.club.capacity = capacity;
    file.club.version = kClubFileVersion;
    file.club.squad_complete = 1;
    file.club.short_name.set("Clube " + std::to_string(level));
    file.club.coach_name.set("Treinador " + std::to_string(level));
    return file;
}

// One league club (team 0, in the division given) and one background club (team 1).
struct TwoClubs {
    std::unique_ptr<GameData> data = std::make_unique<GameData>();
    std::vector<ClubFile> files;
    // Team 0 is the only league club and team 1 the only background club. Filling human_clubs with
    // -1 leaves the world with no human club. The files are passed in team order, so files[0]
    // describes team 0.
    TwoClubs(int league_format, int division, ClubFile league, ClubFile background) {
        data->game_state.league_format = league_format;
        data->game_state.league_club_count = 1;
        data->game_state.background_club_count = 1;
        for (int& club : data->game_state.human_clubs) club = -1;
        data->teams.resize(2);
        data->teams[0].division = division;
        files = {std::move(league), std::move(background)};
        BuildClubs(*data, files);
    }
    // Players start as 25-year-old midfielders, so only squad_role and star differ between cases.
    // The caller must set the team index to the league or background club it tests.
    t_player& AddPlayer(int team, int squad_role, bool star) {
        t_player& p = AppendRecord(data->players);
        p.team = team;
        p.position = posMidfielder;
        p.age = 25;
        p.squad_role = squad_role;
        p.star = star ? 1 : 0;
        return p;
    }
};

// A positive capacity below 120,000 is split into sectors of 15%, 75% and 9%, each rounded down,
// with the rest in the last sector. For 119,999 that gives 17,999, 89,999 and 10,799, leaving
// 1,202. A capacity of 120,000 or more, zero or a negative one gets division 2's default sectors.
TEST(BuildClubsTest, StadiumFromTheFileOrTheDivisionDefaults) {
    struct Case {
        int capacity;
        std::array<std::int32_t, 4> sectors;
    };
    const Case cases[] = {
        {1000, {150, 750, 90, 10}},
        {119'999, {17999, 89999, 10799, 1202}},
        {120'000, {7000, 30000, 3000, 300}},
        {0, {7000, 30000, 3000, 300}},
        {-5, {7000, 30000, 3000, 300}},
    };
    for (const Case& c : cases) {
        TwoClubs world(kDivisionsOf10, 2, FileOf(3, 12, c.capacity), FileOf(11, 12));
        const t_team& team = world.data->teams[0];
        EXPECT_EQ(std::to_array(team.sector_capacity), c.sectors) << c.capacity;
        EXPECT_EQ(std::to_array(team.ticket_prices), (std::array<std::int32_t, 4>{7, 13, 20, 70}));
        EXPECT_EQ(team.kit, 1);
        EXPECT_EQ(team.board_confidence, 100);
        // Cash is ten million whole units plus a random amount between 1 and 99 hundredths of a
        // unit.
        EXPECT_GE(team.cash, MoneyFromUnits(10'000'000) + kMoneyScale / 100);
        EXPECT_LE(team.cash, MoneyFromUnits(10'000'000) + kMoneyScale * 99 / 100);
    }
}

// Expected bands: level 11 or lower goes to division 4 with two million; 12 to 16 to division 3
// with seven million; 17 and 18 to division 2 with ten million; 19 to 25 to division 1 with twelve
// million. Level 40 gets division 0 with two million and the small stadium checked below.
TEST(BuildClubsTest, BackgroundClubsTakeTheirDivisionFromTheirLevel) {
    struct Case {
        int level;
        int division;
        std::int32_t cash_units;
    };
    const Case cases[] = {
        {1, 4, 2'000'000},  {11, 4, 2'000'000},  {12, 3, 7'000'000}, {16, 3, 7'000'000},
        {17, 2, 10'000'000}, {18, 2, 10'000'000}, {19, 1, 12'000'000}, {25, 1, 12'000'000},
        {40, 0, 2'000'000},
    };
    for (const Case& c : cases) {
        TwoClubs world(kDivisionsOf10, 1, FileOf(3, 12), FileOf(11, c.level));
        const t_team& team = world.data->teams[1];
        EXPECT_EQ(team.division, c.division) << c.level;
        // Dividing by kMoneyScale drops the fraction, so any random hundredths added to the cash
        // do not affect the check.
        EXPECT_EQ(team.cash / kMoneyScale, c.cash_units) << c.level;
        if (c.division == 0) {
            EXPECT_EQ(std::to_array(team.sector_capacity),
                      (std::array<std::int32_t, 4>{2000, 9000, 700, 30}));
        }
    }
}

// A league club's strength range depends on its division and the league format. In kDivisionsOf20,
// division 0 uses the same range as division 4. A background club's range depends on its level,
// which is clamped first: level 40 is stored as 9 and level 0 as 1.
TEST(StartingStrengthTest, LeagueClubsByDivisionOthersByLevel) {
    struct Case {
        int league_format;
        int division;       // of the league club
        int level;          // of the club the players belong to
        bool background;
        int squad_role;
        bool star;
        int low, high;
        int level_after;
    };
    const Case cases[] = {
        {kDivisionsOf20, 2, 12, false, 0, false, 27, 32, 12},
        {kDivisionsOf20, 2, 12, false, 1, false, 35, 41, 12},
        {kDivisionsOf20, 2, 12, false, 0, true, 34, 43, 12},
        {kDivisionsOf20, 3, 10, false, 0, false, 15, 20, 10},
        {kDivisionsOf20, 4, 10, false, 0, false, 11, 16, 10},
        {kDivisionsOf20, 0, 10, false, 0, false, 11, 16, 10},
        {kDivisionsOf10, 3, 10, false, 0, false, 20, 25, 10},
        {kDivisionsOf10, 4, 10, false, 0, false, 10, 15, 10},
        {kDivisionsOf10, 1, 25, false, 1, true, 60, 70, 25},
        {kDivisionsOf10, 1, 40, true, 0, false, 12, 17, 9},  // read as level 9
        {kDivisionsOf10, 1, 0, true, 0, false, 7, 12, 1},
        {kDivisionsOf10, 1, 25, true, 1, true, 80, 90, 25},
    };
    // A fixed seed makes the random strengths repeatable, so the bounds hold on every run.
    SeedRandom(7);
    for (const Case& c : cases) {
        // Only the tested club gets the case's level. The other club gets level 10, which only
        // matters as a placeholder.
        TwoClubs world(c.league_format, c.division, FileOf(3, c.background ? 10 : c.level),
                       FileOf(11, c.background ? c.level : 10));
        const int team = c.background ? 1 : 0;
        // Set again after the build so SetStartingStrength sees the case's division for the league
        // club.
        world.data->teams[0].division = c.division;
        for (int i = 0; i < 40; ++i) world.AddPlayer(team, c.squad_role, c.star);
        SetStartingStrength(*world.data, team);
        EXPECT_EQ(world.data->teams[team].level, c.level_after);
        // Starts from the opposite ends of the range, so the first player's strength sets both
        // bounds.
        int low = 100, high = 0;
        for (const t_player& p : world.data->players) {
            if (p.team != team) continue;
            low = std::min(low, p.strength);
            high = std::max(high, p.strength);
            EXPECT_GT(p.value, 0);
            EXPECT_GE(p.wage, MoneyFromUnits(500));
        }
        EXPECT_GE(low, c.low) << "division " << c.division << " level " << c.level;
        EXPECT_LE(high, c.high) << "division " << c.division << " level " << c.level;
    }
}

// Twenty clubs: clubs 0 to 9 are in division 1 and 10 to 19 in division 2. Coach names match the
// club numbers, so the tests can follow where each coach ends up after the humans take clubs 17
// and 5.
TEST(BuildCoachesTest, HumanCoachesDisplaceTheClubCoachesIntoTheSpareRecords) {
    auto data = std::make_unique<GameData>();
    const int n = 20;
    std::vector<ClubFile> files;
    for (int j = 0; j < n; ++j) {
        files.push_back(FileOf(3, 10));
        files.back().club.coach_name.set("Coach " + std::to_string(j));
        t_team& team = AppendRecord(data->teams);
        team.country = 3;
        team.division = 1 + j / 10;
    }
    t_game_state& gs = data->game_state;
    gs.league_club_count = n;
    gs.human_count = 2;
    std::fill(std::begin(gs.human_clubs), std::end(gs.human_clubs), -1);
    std::fill(std::begin(gs.human_coaches), std::end(gs.human_coaches), -1);
    gs.human_clubs[0] = 17;
    gs.human_clubs[1] = 5;
    data->teams[17].human = 1;
    data->teams[5].human = 1;
    data->human_coach_names[0].set("Ana");
    data->human_coach_names[1].set("Bia");
    data->human_coach_nationalities[0] = 65;
    data->human_coach_nationalities[1] = 11;

    BuildCoaches(*data, files);
    // The coach table holds one record per club plus six spare records at the end.
    ASSERT_EQ(data->coaches.size(), static_cast<std::size_t>(n + 6));
    // Human coach indices are listed as 5 then 17, not in human_clubs order (17 then 5). Unused
    // slots stay -1.
    EXPECT_EQ(std::to_array(gs.human_coaches), (std::array<std::int32_t, 6>{5, 17, -1, -1, -1, -1}));
    const t_coach& bia = data->coaches[5];
    EXPECT_EQ(bia.name.str(), "Bia");
    // Bia's nationality (11) becomes her league_country.
    EXPECT_EQ(bia.league_country, 11);
    EXPECT_EQ(bia.human, 1);
    EXPECT_EQ(data->coaches[17].name.str(), "Ana");
    // The displaced coaches go into the first spare records in club order: club 5's coach at 20,
    // club 17's at 21. Both are unemployed and keep the club's division and country.
    for (const auto& [spare, club] : {std::pair{n, 5}, std::pair{n + 1, 17}}) {
        const t_coach& coach = data->coaches[spare];
        EXPECT_EQ(coach.name.str(), "Coach " + std::to_string(club));
        EXPECT_EQ(coach.club, -1);
        EXPECT_EQ(coach.employed, 0);
        EXPECT_EQ(coach.division, club < 10 ? 1 : 2);
        EXPECT_EQ(coach.country, 3);
    }
    // Only two coaches were displaced, so the third spare record stays without a name.
    EXPECT_TRUE(data->coaches[n + 2].name.empty());
    for (int j = 0; j < n; ++j) {
        EXPECT_EQ(data->teams[j].coach, j);
        EXPECT_EQ(data->coaches[j].club, j);
        EXPECT_EQ(data->coaches[j].employed, 1);
    }
    EXPECT_EQ(data->coaches[3].name.str(), "Coach 3");
}

// Country 3 has a league and country 100 is not a background country, so neither sends clubs.
// Seventeen clubs come in: fourteen of the sixteen from country 29 and three of the four from
// country 11, since the incomplete one is left out.
TEST(BackgroundClubsTest, EachListedCountryWithoutALeagueSendsItsMostPrestigiousClubs) {
    TeamsFolder folder;
    for (int i = 0; i < 16; ++i)
        folder.AddClub(29, ClubOptions().SortKey(i).Level(10).Name("Casa " + std::to_string(i)));
    folder.AddClub(11, ClubOptions().SortKey(5).Level(3).Name("Arg baixo"));
    folder.AddClub(11, ClubOptions().SortKey(5).Level(9).Name("Arg alto"));
    folder.AddClub(11, ClubOptions().SortKey(9).Level(1).Incomplete().Name("Arg incompleto"));
    // This club has no name set, so the checks follow its file name instead.
    folder.AddClub(11, ClubOptions().SortKey(1).FileName("um_nome_de_arquivo_bem_comprido.b14"));
    folder.AddClubs(3, 5);    // has a league
    folder.AddClubs(100, 5);  // not a background country
    auto data = std::make_unique<GameData>();
    data->league_configs.emplace_back().country = 3;
    std::vector<ClubFile> files;

    AddBackgroundClubs(*data, folder.teams(), files);
    ASSERT_EQ(data->teams.size(), 17u);
    EXPECT_EQ(data->game_state.background_club_count, 17);
    EXPECT_EQ(files.size(), 17u);
    // Country 29's clubs come in descending sort-key order (15 down to 2), so the clubs with keys
    // 0 and 1 are left out.
    for (int i = 0; i < 14; ++i) {
        EXPECT_EQ(data->teams[i].name.str(), "Casa " + std::to_string(15 - i));
        EXPECT_EQ(data->teams[i].country, 29);
    }
    // Both of these clubs have sort key 5, so the higher level (9) comes before 3. The club with
    // sort key 1 comes last.
    EXPECT_EQ(data->teams[14].name.str(), "Arg alto");
    EXPECT_EQ(data->teams[15].name.str(), "Arg baixo");
    EXPECT_EQ(data->team_file_names[16], "um_nome_de_arquivo_bem_comprido.b14");
    EXPECT_EQ(files[16].real_name, data->team_file_names[16]);
}

// One human club in state 18. Without a human club playing, a cup day opens the match-day window
// and records which group or state is showing. The national league, or a day the human club plays,
// opens the main window and leaves both fields at -9.
TEST(FirstWindowTest, TheMainWindowWhenAHumanClubPlaysTheFirstDay) {
    struct Case {
        int match_kind;
        bool human_plays;
        FirstWindow window;
        int match_day_group;
        int state_position;
    };
    const Case cases[] = {
        {ckNationalLeague, false, FirstWindow::kMainWindow, -9, -9},
        {ckNationalCup, false, FirstWindow::kMatchDay, 0, -9},
        {ckStateChampionship, false, FirstWindow::kMatchDay, -9, 18},
        {ckStateChampionship, true, FirstWindow::kMainWindow, -9, -9},
        {ckContinentalCup, false, FirstWindow::kMatchDay, 1, -9},
        {ckContinentalCup, true, FirstWindow::kMainWindow, -9, -9},
    };
    for (const Case& c : cases) {
        auto data = std::make_unique<GameData>();
        t_game_state& gs = data->game_state;
        gs.match_kind = c.match_kind;
        gs.human_count = 1;
        std::fill(std::begin(gs.human_clubs), std::end(gs.human_clubs), -1);
        gs.human_clubs[0] = 0;
        t_team& club = AppendRecord(data->teams);
        club.human = 1;
        club.state = 18;
        club.in_state_league = c.human_plays;
        club.in_continental_cup = c.human_plays;
        // State 10's league is also active, but only the human club's own state (18) is recorded.
        data->state_leagues[18].active = 1;
        data->state_leagues[10].active = 1;
        data->match_day_group = -9;
        data->state_position = -9;
        EXPECT_EQ(ChooseFirstWindow(*data), c.window) << c.match_kind;
        EXPECT_EQ(data->match_day_group, c.match_day_group) << c.match_kind;
        EXPECT_EQ(data->state_position, c.state_position) << c.match_kind;
    }
}

// A small game: one league of 22 clubs of Alemanha, one human coach.
struct SmallGame : ::testing::Test {
    TeamsFolder folder;
    NewGameSetup setup;
    // Each test runs against its own folder and a cleared game. A fixed seed makes random choices
    // repeatable. TearDown undoes both so later tests start clean.
    void SetUp() override {
        SetGameFolder(folder.root());
        Game().Reset();
        SeedRandom(11);
    }
    void TearDown() override {
        SetGameFolder("");
        Game().Reset();
    }
    // Runs the setup in the order the build needs: scan, league 3 as main country, tournaments on
    // or off, start, open club choice, then give the first coach (Ana) a club. Any error message
    // stops the test.
    void Prepare(bool tournaments) {
        setup.scan = ScanClubFiles(folder.teams());
        NewGameChoices choices = DefaultChoices(ListedCountries(setup.scan));
        choices.leagues = {3};
        choices.main_country = 3;
        choices.world_cup = choices.euro = choices.copa_america = tournaments;
        ASSERT_EQ(StartRealCountriesGame(setup, choices), "");
        OpenClubChoice(setup);
        ASSERT_EQ(ChooseHumanClub(setup, 0, "Ana", 3), "");
    }
};

TEST_F(SmallGame, AChosenClubFileThatVanishedStopsTheBuildAndKeepsTheRunningGame) {
    folder.AddClubs(3, 22);
    Prepare(false);
    // Resizing to three teams stands in for a game already running, which a failed build must
    // leave alone.
    Game().teams.resize(3);
    const std::string gone = setup.world->team_file_names[5];
    std::filesystem::remove(folder.teams() + "/" + gone);

    const NewGameOutcome outcome = BuildNewGame(setup, folder.teams());
    EXPECT_FALSE(outcome.ok());
    EXPECT_NE(outcome.message.find(gone), std::string::npos) << outcome.message;
    // The build fails before anything is replaced: the team count stays at three and no coaches
    // are created.
    EXPECT_EQ(Game().teams.size(), 3u);
    EXPECT_TRUE(Game().coaches.empty());
}

// A chosen club whose file is damaged after the setup read it stops the build as a vanished
// one does, saying why; a damaged national team is left out of the tournaments.
TEST_F(SmallGame, ADamagedChosenClubFileStopsTheBuild) {
    folder.AddClubs(3, 22);
    Prepare(false);
    Game().teams.resize(3);
    // The file passed the scan, then was cut to 1000 bytes before the build. The message must give
    // the file name, the bytes found and the bytes expected.
    const std::string cut = setup.world->team_file_names[7];
    folder.Cut(cut, 1000);

    const NewGameOutcome outcome = BuildNewGame(setup, folder.teams());
    EXPECT_FALSE(outcome.ok());
    EXPECT_NE(outcome.message.find(cut + "): arquivo incompleto (1000 de 1333 bytes)"),
              std::string::npos)
        << outcome.message;
    EXPECT_EQ(Game().teams.size(), 3u);
}

// Of three national teams, only country 3's stays. Country 11's file is given 10 players, too few
// to field a team. Country 29's file is cut short.
TEST_F(SmallGame, NationalTeamsThatCannotFieldATeamStayOut) {
    folder.AddClubs(3, 22);
    folder.AddNationalTeam(3);
    folder.AddNationalTeam(11, 12, 10);
    folder.Cut(folder.AddNationalTeam(29), 1000);
    Prepare(true);
    const NewGameOutcome outcome = BuildNewGame(setup, folder.teams());
    ASSERT_TRUE(outcome.ok()) << outcome.message;
    ASSERT_EQ(Game().national_team_list.size(), 1u);
    EXPECT_EQ(Game().national_team_list[0].country, 3);
}

// Before any scan, the build stops with kNoLeagueChosen. With two coaches and only one club
// chosen, it stops with kCoachClubMissing. Both failures keep the three-team game. Once the second
// coach has a club, the build succeeds.
TEST_F(SmallGame, NothingIsBuiltBeforeEveryCoachHasAClub) {
    folder.AddClubs(3, 22);
    Game().teams.resize(3);
    EXPECT_EQ(BuildNewGame(setup, folder.teams()).message, kNoLeagueChosen);
    setup.scan = ScanClubFiles(folder.teams());
    NewGameChoices choices = DefaultChoices(ListedCountries(setup.scan));
    choices.leagues = {3};
    choices.main_country = 3;
    choices.human_count = 2;
    ASSERT_EQ(StartRealCountriesGame(setup, choices), "");
    OpenClubChoice(setup);
    ASSERT_EQ(ChooseHumanClub(setup, 0, "Ana", 3), "");
    EXPECT_EQ(BuildNewGame(setup, folder.teams()).message, kCoachClubMissing);
    EXPECT_EQ(Game().teams.size(), 3u);
    ASSERT_EQ(ChooseHumanClub(setup, 1, "Bia", 3), "");
    EXPECT_TRUE(BuildNewGame(setup, folder.teams()).ok());
    EXPECT_EQ(Game().game_state.human_coaches[1], 1);
}

TEST_F(SmallGame, NationalTeamFilesAreReadOnlyForATournament) {
    folder.AddClubs(3, 22);
    folder.AddClubs(11, 3);
    for (const int country : {3, 11, 29}) folder.AddNationalTeam(country);
    for (const bool tournaments : {false, true}) {
        // The setup is reset for each pass, so the pass with tournaments does not start from the
        // first pass's choices.
        setup = NewGameSetup();
        Prepare(tournaments);
        const NewGameOutcome outcome = BuildNewGame(setup, folder.teams());
        ASSERT_TRUE(outcome.ok()) << outcome.message;
        const GameData& game = Game();
        test::ExpectNewGameInvariants(game);
        EXPECT_EQ(game.national_team_list.size(), tournaments ? 3u : 0u);
        // The three country 11 clubs are the only background clubs, since country 3 has its own
        // league.
        EXPECT_EQ(game.game_state.background_club_count, 3);
        // Three national teams cannot fill a world cup: it is switched off before the calendar
        // and the registry are made, so neither keeps a world cup day or id.
        EXPECT_EQ(game.game_state.world_cup_on, 0);
        for (const t_calendar_day& day : game.calendar) EXPECT_NE(day.day_type, ckWorldCup);
        for (const t_competition& c : game.competitions) EXPECT_NE(c.kind, ckWorldCup);
        for (const t_national_team_entry& entry : game.national_team_list) {
            const t_team& team = game.teams[entry.team];
            EXPECT_EQ(team.country, entry.country);
            EXPECT_EQ(team.coach, -1);
            EXPECT_EQ(team.name.str(), CountryName(entry.country));
            // Each national team's state field indexes back into the national-team list at its own
            // entry.
            EXPECT_EQ(game.national_team_list[team.state].team, entry.team);
        }
    }
}

// A country has one national team: a copy of its file under another name is skipped, the
// notice naming the copy and the file played, and the game plays the first file listed. A copy
// of a file the game cannot use takes nothing away from a good file of the country.
TEST_F(SmallGame, ASecondFileOfACountryIsSkippedAndNamed) {
    // zz_copia.s11 is a byte-for-byte copy of 3.s11 and is listed after it, so it is the one
    // skipped as a repeat.
    folder.AddClubs(3, 22);
    const std::string first = folder.AddNationalTeam(3, 14);
    const std::filesystem::path selecoes = std::filesystem::path(folder.teams()) / "selecoes";
    std::filesystem::copy_file(std::filesystem::path(folder.teams()) / first,
                               selecoes / "zz_copia.s11");
    // Listed before 11.s11, of the same country, without a coach: skipped for that alone.
    folder.AddNationalTeam(11, 12, 18,
                           [](t_national_team_file_record& r) { r.coach_name.clear(); });
    // The coachless copy is listed before 11.s11 but skipped for having no coach. Country 11 still
    // gets its level-20 file.
    std::filesystem::rename(selecoes / "11.s11", selecoes / "0_sem_tecnico.s11");
    folder.AddNationalTeam(11, 20);
    Prepare(true);

    const std::string notice = SkippedFilesNotice(setup.scan);
    EXPECT_NE(notice.find("selecoes/zz_copia.s11: seleção repetida: " +
                          std::string(CountryName(3)) + " já vem de 3.s11"),
              std::string::npos)
        << notice;
    EXPECT_NE(notice.find("selecoes/0_sem_tecnico.s11: seleção sem técnico"), std::string::npos)
        << notice;
    EXPECT_EQ(setup.scan.skipped.size(), 2u) << notice;

    const NewGameOutcome outcome = BuildNewGame(setup, folder.teams());
    ASSERT_TRUE(outcome.ok()) << outcome.message;
    const GameData& game = Game();
    test::ExpectNewGameInvariants(game);
    ASSERT_EQ(game.national_team_list.size(), 2u);
    // The expected list has country 11 (level 20) first and country 3 (level 14) second, not in
    // the order the files were added.
    EXPECT_EQ(game.national_team_list[0].country, 11);
    EXPECT_EQ(game.national_team_list[0].level, 20);
    EXPECT_EQ(game.national_team_list[1].country, 3);
    EXPECT_EQ(game.national_team_list[1].level, 14);
}

// A name of nothing but blanks once its control bytes are cleaned is no name: a club so named
// is skipped by the setup (the notice names its file), and a player slot so named, in a club
// or a national team, is an empty slot. What the game keeps of a name (its first twenty
// characters) must show something too.
TEST_F(SmallGame, NamesOfBlanksAndControlBytesAreNoNames) {
    struct Row {
        std::string raw;  // 1252 bytes, as the file holds them
        bool club_skipped;
        bool slot_skipped;
    };
    // The first four names are all blank after cleaning, so both the club and the player slot are
    // skipped. Twenty spaces then a name keeps the club but empties the slot, because the first
    // twenty characters the game keeps are blank. Nineteen control bytes then a name keeps both.
    const std::vector<Row> rows = {
        {"\x01\x02\x03", true, true},
        {"   ", true, true},
        {"\t\n\r\x7F", true, true},
        {"\xA0 \xA0", true, true},  // non-breaking spaces
        {std::string(20, ' ') + "Silva", false, true},
        {std::string(19, '\x01') + "Silva", false, false},
        {" Z\x01", false, false},
    };
    folder.AddClubs(3, 21);
    std::vector<std::string> club_files;
    for (const Row& row : rows)
        club_files.push_back(
            folder.AddClub(3, ClubOptions().Edit([&](t_club_file_record& c, t_squad_file_record&) {
                c.short_name.set_raw(row.raw);
            })));
    const auto name_slots = [&](auto& names) {
        // Slot 0 is left alone, so row i fills player slot i + 1.
        for (std::size_t i = 0; i < rows.size(); ++i) names[i + 1].set_raw(rows[i].raw);
    };
    folder.AddClub(
        3, ClubOptions().Name("Xis").Players(20).Edit(
               [&](t_club_file_record&, t_squad_file_record& s) { name_slots(s.player_names); }));
    folder.AddNationalTeam(3, 12, 24,
                           [&](t_national_team_file_record& r) { name_slots(r.player_names); });
    // This coach name is only control bytes and spaces, so country 11's team is skipped as
    // coachless. Only country 3's team remains.
    folder.AddNationalTeam(
        11, 12, 18, [](t_national_team_file_record& r) { r.coach_name.set_raw("\x02  \x03"); });
    Prepare(true);

    for (std::size_t i = 0; i < rows.size(); ++i) {
        const bool skipped = std::any_of(setup.scan.skipped.begin(), setup.scan.skipped.end(),
                                         [&](const SkippedFile& f) {
                                             return f.name.ends_with("/" + club_files[i]) &&
                                                    f.reason == "time sem nome abreviado";
                                         });
        EXPECT_EQ(skipped, rows[i].club_skipped) << "row " << i;
    }
    EXPECT_NE(SkippedFilesNotice(setup.scan).find("selecoes/11.s11: seleção sem técnico"),
              std::string::npos)
        << SkippedFilesNotice(setup.scan);

    const NewGameOutcome outcome = BuildNewGame(setup, folder.teams());
    ASSERT_TRUE(outcome.ok()) << outcome.message;
    const GameData& game = Game();
    int slots_skipped = 0;
    // Five rows empty their slot, so club Xis keeps 20 − 5 = 15 players and the national team 24 −
    // 5 = 19.
    for (const Row& row : rows) slots_skipped += row.slot_skipped;
    std::vector<int> squad(game.teams.size());
    for (std::size_t p = 1; p < game.players.size(); ++p) {
        EXPECT_FALSE(IsBlankText(game.players[p].name.raw())) << "player " << p;
        ++squad[game.players[p].team];
    }
    for (std::size_t t = 0; t < game.teams.size(); ++t) {
        EXPECT_FALSE(IsBlankText(game.teams[t].name.raw())) << "team " << t;
        if (game.teams[t].name.str() == "Xis") {
            EXPECT_EQ(squad[t], 20 - slots_skipped);
        }
    }
    ASSERT_EQ(game.national_team_list.size(), 1u);
    EXPECT_EQ(squad[game.national_team_list[0].team], 24 - slots_skipped);
}

// A national-team file's starter flag is an int32 a damaged file can hold anything in; it
// reaches the game as the club file's byte does: non-zero a regular starter, zero not.
// A club whose stadium name the reader mends away (control and undefined bytes, blanks, soft
// hyphens) has no ground to name on its match days: the setup leaves it out and says why, as it
// does a club with no name. A stadium with something left to show plays.
TEST_F(SmallGame, AClubWhoseStadiumNameIsMendedAwayIsLeftOutAndNamed) {
    // Only the last row keeps enough after cleaning to be a stadium name. Each of the other four
    // must be named in the notice with the no-stadium reason.
    folder.AddClubs(3, 22);
    const struct {
        std::string raw;
        bool skipped;
    } rows[] = {{"", true},
                {"\r\n", true},
                {"\x81\x8D \x9D", true},
                {"\xAD\xAD\xA0", true},
                {"Arena\x90\xAD", false}};
    std::vector<std::string> files;
    for (const auto& row : rows)
        files.push_back(
            folder.AddClub(3, ClubOptions().Edit([&](t_club_file_record& c, t_squad_file_record&) {
                c.stadium.set_raw(row.raw);
            })));
    Prepare(false);
    const std::string notice = SkippedFilesNotice(setup.scan);
    for (std::size_t i = 0; i < files.size(); ++i)
        EXPECT_EQ(notice.find(files[i] + ": time sem estádio") != std::string::npos,
                  rows[i].skipped)
            << "row " << i << notice;
    const NewGameOutcome outcome = BuildNewGame(setup, folder.teams());
    ASSERT_TRUE(outcome.ok()) << outcome.message;
    for (const t_team& team : Game().teams) {
        // Every stadium that survives must pass IsWritableName, whatever bytes its file held.
        if (!team.stadium.empty()) {
            EXPECT_TRUE(IsWritableName(team.stadium.raw())) << team.name.str();
        }
    }
}

// The same seven flags go into both files. The club file stores each as a byte, so −1, INT_MAX and
// 255 become 255, and INT_MIN becomes 0. The national-team file keeps each full int32 value.
TEST_F(SmallGame, AnyStarterFlagOfAFileIsAStarterOrNot) {
    const std::vector<std::int32_t> flags = {0, 1, 7, -1, INT_MIN, INT_MAX, 255};
    folder.AddClubs(3, 21);
    folder.AddClub(3,
                   ClubOptions().Name("Xis").Edit([&](t_club_file_record&, t_squad_file_record& s) {
                       for (std::size_t i = 0; i < flags.size(); ++i)
                           s.starter[i] = static_cast<std::uint8_t>(flags[i]);
                   }));
    folder.AddNationalTeam(3, 12, 18, [&](t_national_team_file_record& r) {
        for (std::size_t i = 0; i < flags.size(); ++i) r.starter[i] = flags[i];
    });
    Prepare(true);
    const NewGameOutcome outcome = BuildNewGame(setup, folder.teams());
    ASSERT_TRUE(outcome.ok()) << outcome.message;
    const GameData& game = Game();
    ASSERT_EQ(game.national_team_list.size(), 1u);
    // Collects roles in player-table order, which the comparisons below treat as the file's slot
    // order.
    const auto roles_of = [&](auto belongs) {
        std::vector<int> roles;
        for (std::size_t p = 1; p < game.players.size(); ++p)
            if (belongs(game.teams[game.players[p].team]))
                roles.push_back(game.players[p].squad_role);
        return roles;
    };
    const int national = game.national_team_list[0].team;
    const std::vector<int> club = roles_of([](const t_team& t) { return t.name.str() == "Xis"; });
    const std::vector<int> country =
        roles_of([&](const t_team& t) { return &t == &game.teams[national]; });
    ASSERT_GE(club.size(), flags.size());
    ASSERT_GE(country.size(), flags.size());
    for (std::size_t i = 0; i < flags.size(); ++i) {
        // INT_MIN shows the difference: its club byte is 0, so that club player is not a starter,
        // while the national-team player with the same flag is.
        EXPECT_EQ(club[i], static_cast<std::uint8_t>(flags[i]) != 0 ? 1 : 0) << flags[i];
        EXPECT_EQ(country[i], flags[i] != 0 ? 1 : 0) << flags[i];
    }
}

}  // namespace
}  // namespace kv
