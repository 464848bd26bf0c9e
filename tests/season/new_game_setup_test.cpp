/*
 * Checks the new-game setup. It covers the teams-folder scan into usable and skipped files, the
 * notices built from that scan, the automatic setup's error messages, default choices, starting
 * real-country and custom games, and the coaches' club choices. SetupFixture points the game
 * folder at a temporary TeamsFolder, so any options the setup writes land there. Scan must run
 * before ListedCountries, DefaultChoices or a Start call reads setup.scan. A successful Start
 * fills setup.world, which OpenClubChoice, ShowLeagueClubs and ChooseHumanClub then work on in
 * that order.
 */
#include "season/new_game_setup.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "core/options.h"
#include "core/picture_paths.h"
#include "core/record_domains.h"
#include "tests/season/teams_folder.h"

namespace kv {
namespace {

using test::ClubOptions;
using test::TeamsFolder;

// Keeps the listing order, so the comparison also checks the order ListedCountries returns.
std::vector<int> CountriesOf(const std::vector<CountryClubs>& listed) {
    std::vector<int> countries;
    for (const CountryClubs& c : listed) countries.push_back(c.country);
    return countries;
}

// A setup whose options file lives in the test's folder.
struct SetupFixture : ::testing::Test {
    TeamsFolder folder;
    NewGameSetup setup;
    // The game folder is reset to "" after each test, so option files do not carry over to the
    // next one.
    void SetUp() override { SetGameFolder(folder.root()); }
    void TearDown() override { SetGameFolder(""); }
    // Each call replaces the whole previous scan result.
    void Scan() { setup.scan = ScanClubFiles(folder.teams()); }
};

using ClubFileScanTest = SetupFixture;

TEST_F(ClubFileScanTest, CountsOnlyClubsTheBuilderCanUseAndListsFrom22) {
    // Countries 3 and 11 get 22 good clubs each; the four broken files follow.
    folder.AddClubs(3, 22);
    folder.AddClubs(11, 22);
    folder.AddClub(11, ClubOptions().Incomplete());
    folder.AddClub(11, ClubOptions().Version(13));
    folder.AddClub(11, ClubOptions().Name(" "));  // a name of blanks is no name
    folder.AddClub(65, ClubOptions().NoName());
    Scan();

    // files holds only the 44 usable files; the four broken ones go to skipped instead.
    EXPECT_EQ(setup.scan.files.size(), 22u + 22u);
    EXPECT_EQ(setup.scan.skipped.size(), 4u);
    EXPECT_EQ(setup.scan.usable_clubs[3], 22);
    EXPECT_EQ(setup.scan.usable_clubs[11], 22);
    // A country is listed only with 22 usable clubs. Country 65 has none, and 11's broken files do
    // not add to its 22.
    EXPECT_EQ(CountriesOf(ListedCountries(setup.scan)), (std::vector<int>{3, 11}));
}

TEST_F(ClubFileScanTest, TwentyOneUsableClubsAreNotEnough) {
    // 21 good files plus two skipped ones: the skipped files do not count towards the 22.
    folder.AddClubs(3, 21);
    folder.AddClub(3, ClubOptions().Incomplete());
    folder.AddClub(3, ClubOptions().Version(13));
    Scan();
    EXPECT_EQ(setup.scan.usable_clubs[3], 21);
    EXPECT_TRUE(ListedCountries(setup.scan).empty());
    // Too few clubs for a listed league, but the country is still offered for a custom
    // championship.
    EXPECT_EQ(CountriesOf(CustomChampionshipCountries(setup.scan)), (std::vector<int>{3}));
}

// A damaged file is left out where the clubs are counted, so no club that cannot play reaches
// a league, and the setup can say which files it left out and why.
TEST_F(ClubFileScanTest, DamagedFilesAreSkippedWithTheirReason) {
    folder.AddClubs(3, 22);
    const struct {
        std::string file;
        std::string reason;
    } cases[] = {
        {folder.AddClub(3), "arquivo incompleto (208 de 1333 bytes)"},
        {folder.AddClub(3), "arquivo incompleto (1000 de 1333 bytes)"},
        // The header says the squad is complete; the squad says otherwise.
        {folder.AddClub(3, ClubOptions().Players(11)),
         "o elenco não forma um time (1 goleiro(s) e 10 jogador(es) de linha; são precisos 1 e "
         "11)"},
        {folder.AddClub(3, ClubOptions().Incomplete()), "o elenco está marcado como incompleto"},
        {folder.AddClub(3, ClubOptions().Version(13)),
         "versão 13 do arquivo; o jogo lê a versão 14"},
        {folder.AddNationalTeam(11, 12, 10),
         "o elenco não forma um time (1 goleiro(s) e 9 jogador(es) de linha; são precisos 1 e 10)"},
        {folder.AddNationalTeam(29), "arquivo incompleto (1000 de 1752 bytes)"},
    };
    // Two clubs are cut to 208 and 1000 bytes and the last national team to 1000 bytes. Each
    // reason quotes the bytes read against the full size: 1333 for a club file, 1752 for a
    // national-team file.
    folder.Cut(cases[0].file, 208);
    folder.Cut(cases[1].file, 1000);
    folder.Cut(cases[6].file, 1000);
    folder.AddNationalTeam(3, 12, 11);  // can field a team, though the editor would want more
    Scan();

    EXPECT_EQ(setup.scan.usable_clubs[3], 22);
    // files holds clubs only, the 22 good files of country 3; a usable national-team file is not
    // counted here.
    EXPECT_EQ(setup.scan.files.size(), 22u);
    // Skipped entries keep the order in which the files were added to cases.
    ASSERT_EQ(setup.scan.skipped.size(), std::size(cases));
    // Each file by its real path; the notice shows the first five and counts the rest.
    std::string notice = "7 arquivos ignorados da pasta de times:";
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        const std::string path = folder.teams() + "/" + cases[i].file;
        EXPECT_EQ(setup.scan.skipped[i].name, path);
        EXPECT_EQ(setup.scan.skipped[i].reason, cases[i].reason);
        // Only the first kSkippedFilesShown entries get a line of their own in the notice.
        if (i < kSkippedFilesShown) notice += "\n" + path + ": " + cases[i].reason;
    }
    EXPECT_EQ(SkippedFilesNotice(setup.scan), notice + "\n... e mais 2");
}

// A national-team folder that gives no national team to play (none there, none in it, none it
// holds usable, or one the system cannot list) would give a game without tournaments: the setup
// says so first, before the files it left out. A folder with one national team to play, or no
// teams folder at all, says nothing of it.
TEST(NationalTeamFolderNoticeTest, AFolderThatGivesNoNationalTeamIsNamedFirst) {
    using std::filesystem::create_directory_symlink;
    // The opening words shared by the folder's own problems.
    const std::string there = "A pasta de seleções ";
    const struct {
        const char* what;
        std::function<void(TeamsFolder&, const std::string&)> make;
        std::string said;                  // before ", e o jogo fica sem seleções: <folder>"
        std::vector<std::string> skipped;  // national-team files, besides the club file
    } cases[] = {
        {"missing",
         [](TeamsFolder&, const std::string& national) { std::filesystem::remove(national); },
         there + "não foi encontrada",
         {}},
        {"empty",
         [](TeamsFolder&, const std::string&) {},
         there + "não tem nenhum arquivo de seleção (.s11)",
         {}},
        {"holding no national-team file",
         [](TeamsFolder&, const std::string& national) {
             // Neither a text file nor a directory named like a national-team file counts as a
             // national-team file.
             std::ofstream(national + "/leia-me.txt") << "x";
             std::filesystem::create_directory(national + "/antigas.s11");
         },
         there + "não tem nenhum arquivo de seleção (.s11)",
         {}},
        {"holding none usable",
         [](TeamsFolder& folder, const std::string&) {
             folder.Cut(folder.AddNationalTeam(29), 1000);
             // The record's coach name is cleared before it is written, which gives the second
             // reason in the list below.
             folder.AddNationalTeam(3, 12, 18,
                                    [](t_national_team_file_record& r) { r.coach_name.clear(); });
         },
         "Nenhum arquivo da pasta de seleções pode ser usado",
         {"29.s11: arquivo incompleto (1000 de 1752 bytes)", "3.s11: seleção sem técnico"}},
        // Links that lead round in a circle.
        {"unreadable",
         [](TeamsFolder& folder, const std::string& national) {
             std::filesystem::remove(national);
             // The national-team folder becomes a link to selecoes2, which links back to it, so
             // the path can never be resolved.
             create_directory_symlink("selecoes2", national);
             create_directory_symlink("selecoes", folder.teams() + "/selecoes2");
         },
         there + "não pode ser lida (links demais)",
         {}},
        {"a file in its place",
         [](TeamsFolder&, const std::string& national) {
             std::filesystem::remove(national);
             // A plain file now stands where the national-team folder should be.
             std::ofstream(national) << "x";
         },
         there + "não pode ser lida (o caminho passa por um arquivo que não é uma pasta)",
         {}},
        {"one national team to play",
         [](TeamsFolder& folder, const std::string&) {
             folder.Cut(folder.AddNationalTeam(29), 1000);
             folder.AddNationalTeam(3);
         },
         "",
         {"29.s11: arquivo incompleto (1000 de 1752 bytes)"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        TeamsFolder folder;
        folder.AddClubs(3, 22);
        const std::string national = folder.teams() + "/selecoes";
        c.make(folder, national);
        // The folder's problem line with the national-team folder path; it stays empty when the
        // case expects no problem.
        const std::string first =
            c.said.empty() ? "" : c.said + ", e o jogo fica sem seleções: " + national;
        // With no national-team file skipped, the notice before any bad club file is just the
        // problem line, or nothing at all.
        if (c.skipped.empty()) {
            EXPECT_EQ(SkippedFilesNotice(ScanClubFiles(folder.teams())), first);
        }

        // A bad club file gives every case a skipped list. The folder problem, if any, comes first
        // on its own line, and then the skipped club and national-team files.
        const std::string club = folder.AddClub(3, ClubOptions().Version(13));
        std::string rest =
            "\n" + folder.teams() + "/" + club + ": versão 13 do arquivo; o jogo lê a versão 14";
        for (const std::string& file : c.skipped) rest += "\n" + national + "/" + file;
        // The count includes the club file; a count of one uses the singular wording.
        const std::size_t count = 1 + c.skipped.size();
        EXPECT_EQ(SkippedFilesNotice(ScanClubFiles(folder.teams())),
                  first + (first.empty() ? "" : "\n") + std::to_string(count) +
                      (count == 1 ? " arquivo ignorado" : " arquivos ignorados") +
                      " da pasta de times:" + rest);
    }

    // Without a teams folder the setup names that, and nothing of national teams.
    TeamsFolder folder;
    // With the whole teams folder removed, no problem is reported for the national-team folder.
    std::filesystem::remove_all(folder.teams());
    EXPECT_EQ(ScanClubFiles(folder.teams()).national_folder_problem, "");
}

// With nothing to play, the setup says what is wrong with the folder rather than asking a
// coach to choose among no clubs.
TEST_F(ClubFileScanTest, AFolderWithNoClubToPlaySaysSo) {
    // A path under the test's root that does not exist.
    const std::string missing = folder.root() + "/nada";
    NewGameSetup none;
    EXPECT_EQ(RunAutomaticSetup(none, missing, {}),
              "A pasta de times não foi encontrada: " + missing);
    NewGameSetup empty;
    EXPECT_EQ(RunAutomaticSetup(empty, folder.teams(), {}),
              "A pasta de times não tem nenhum arquivo de time (.b14): " + folder.teams());

    // Three clubs cut to 208 bytes: every file is skipped, and the message gives their count.
    for (int i = 0; i < 3; ++i) folder.Cut(folder.AddClub(29), 208);
    NewGameSetup damaged;
    EXPECT_EQ(RunAutomaticSetup(damaged, folder.teams(), {}),
              "Nenhum arquivo de time da pasta pode ser usado (3 ignorados): " + folder.teams());

    // Country 3 now has 22 usable clubs but country 29 has none. Asking for country 29 alone
    // reports 0 of 22.
    folder.AddClubs(3, 22);
    AutomaticSetup brasil;
    brasil.countries = {29};
    NewGameSetup few;
    EXPECT_EQ(RunAutomaticSetup(few, folder.teams(), brasil),
              "O país Brasil não tem times suficientes para uma liga (0 de 22)");
    NewGameSetup playable;
    // The default AutomaticSetup succeeds with country 3's 22 clubs and returns an empty message.
    EXPECT_EQ(RunAutomaticSetup(playable, folder.teams(), {}), "");
}

TEST(MainCountryTest, HomeCountryWhenListedElseTheLowest) {
    struct Case {
        std::vector<CountryClubs> listed;
        int main_country;
    };
    // Country 29 is chosen when listed, even if it is not the lowest. Otherwise the lowest number
    // is chosen, here 65 of 65 and 97. An empty list gives -1.
    const Case cases[] = {
        {{{3, 22}, {29, 40}, {65, 22}}, 29},
        {{{65, 22}, {97, 22}}, 65},
        {{}, -1},
    };
    for (const Case& c : cases) EXPECT_EQ(DefaultMainCountry(c.listed), c.main_country);
}

TEST(ContinentalSwitchTest, TheSecondCupIsPlayedOnlyBesideTheFirst) {
    NewGameChoices choices;
    // Turning the first cup off also turns the second off.
    SetContinentalCup(choices, false);
    EXPECT_FALSE(choices.second_continental_cup);
    // Turning the second cup on also turns the first on.
    SetSecondContinentalCup(choices, true);
    EXPECT_TRUE(choices.continental_cup);
    EXPECT_TRUE(choices.second_continental_cup);
    // Turning the second cup off leaves the first on.
    SetSecondContinentalCup(choices, false);
    EXPECT_TRUE(choices.continental_cup);
}

using StoreChoicesTest = SetupFixture;

TEST_F(StoreChoicesTest, NoLeagueTickedStoresNothing) {
    folder.AddClubs(29, 22);
    Scan();
    NewGameChoices choices = DefaultChoices(ListedCountries(setup.scan));
    // With no league ticked the start refuses with kNoLeagueChosen, and setup.world keeps no
    // league and no team.
    choices.leagues.clear();
    EXPECT_EQ(StartRealCountriesGame(setup, choices), kNoLeagueChosen);
    EXPECT_TRUE(setup.world->league_configs.empty());
    EXPECT_TRUE(setup.world->teams.empty());
}

TEST_F(StoreChoicesTest, MainCountryAndSwitchesFollowTheRulesNotTheTicks) {
    folder.AddClubs(3, 22);
    folder.AddClubs(29, 22);
    Scan();
    struct Case {
        std::vector<int> leagues;
        int main_country;
        bool state_leagues;
        bool first_cup, first_season_groups, second_cup;
        int format;
        std::string cup_name;
        bool state_leagues_on, first_season_on, second_cup_on;
    };
    // State leagues are asked for in the first two cases but are on only in the first, where
    // country 29 is main and divisions are of 10. In the third case the first cup is off, which
    // forces its first-season groups and the second cup off despite their ticks.
    const Case cases[] = {
        // Brasil listed but unticked is still the main country.
        {{3}, 29, true, true, true, true, kDivisionsOf10, "Copa do Brasil", true, true, true},
        {{3, 29}, 3, true, true, true, true, kDivisionsOf20, "Copa Alemanha", false, true, true},
        {{29}, 29, false, false, true, true, kDivisionsOf10, "Copa do Brasil", false, false, false},
    };
    for (const Case& c : cases) {
        NewGameChoices choices = DefaultChoices(ListedCountries(setup.scan));
        // Before the edits, the defaults are main country 29 with only 29 ticked, though country 3
        // is listed too.
        EXPECT_EQ(choices.main_country, 29);
        EXPECT_EQ(choices.leagues, (std::vector<int>{29}));
        choices.leagues = c.leagues;
        choices.main_country = c.main_country;
        choices.state_leagues = c.state_leagues;
        choices.continental_cup = c.first_cup;
        choices.continental_cup_first_season = c.first_season_groups;
        choices.second_continental_cup = c.second_cup;
        choices.league_format = c.format;
        choices.human_count = 2;
        ASSERT_EQ(StartRealCountriesGame(setup, choices), "");

        const GameData& world = *setup.world;
        const t_game_state& gs = world.game_state;
        EXPECT_EQ(gs.main_country, c.main_country);
        EXPECT_EQ(gs.national_cup_name.str(), c.cup_name);
        EXPECT_EQ(gs.state_leagues_on != 0, c.state_leagues_on);
        EXPECT_EQ(gs.continental_cup_first_season != 0, c.first_season_on);
        EXPECT_EQ(gs.second_continental_cup_on != 0, c.second_cup_on);
        EXPECT_EQ(gs.league_format, c.format);
        EXPECT_EQ(gs.human_count, 2);
        ASSERT_EQ(world.league_configs.size(), c.leagues.size());
        for (std::size_t i = 0; i < c.leagues.size(); ++i)
            EXPECT_EQ(world.league_configs[i].country, c.leagues[i]);
        // 22 clubs are taken for each chosen league.
        EXPECT_EQ(gs.league_club_count, 22 * static_cast<int>(c.leagues.size()));
        // One team file name is kept for each team.
        EXPECT_EQ(world.team_file_names.size(), world.teams.size());
    }
}

TEST_F(StoreChoicesTest, TheShownMatchesOfEachContinentAreRememberedInTheOptions) {
    folder.AddClubs(29, 22);
    Scan();
    // Index i of show_continental_matches pairs with option ver4(i+1). ver41 "0" reads false and
    // ver43 "1" reads true; the expected array shows that the unreadable ver42 reads true and the
    // missing ver44 reads false.
    WriteOption(kOptionsSection, "ver43", "1");
    WriteOption(kOptionsSection, "ver41", "0");
    WriteOption(kOptionsSection, "ver42", "x");
    NewGameChoices choices = DefaultChoices(ListedCountries(setup.scan));
    EXPECT_EQ(choices.show_continental_matches, (std::array<bool, 4>{false, true, true, false}));

    choices.show_continental_matches = {true, false, false, true};
    ASSERT_EQ(StartRealCountriesGame(setup, choices), "");
    // The start writes the new choices back to the options.
    EXPECT_EQ(ReadOption(kOptionsSection, "ver41"), "1");
    EXPECT_EQ(ReadOption(kOptionsSection, "ver43"), "0");
    EXPECT_EQ(setup.world->game_state.show_continental_matches[3], 1);
}

using CustomChampionshipTest = SetupFixture;

TEST_F(CustomChampionshipTest, GoesOnFrom42ClubsAndRewritesThemIntoOneCountry) {
    // Countries 3 and 11 give 20 + 21 = 41 clubs. Country 65 has one usable club and one
    // incomplete one, and country 97 is never chosen.
    folder.AddClubs(3, 20);
    folder.AddClubs(11, 21);
    folder.AddClubs(65, 1);
    folder.AddClub(65, ClubOptions().Incomplete());
    folder.AddClubs(97, 5);
    Scan();
    // Only the usable clubs of the chosen countries are counted.
    EXPECT_EQ(SelectedCustomClubs(setup.scan, std::vector<int>{3, 11}), 41);
    CustomChoices choices{{3, 11}, kDivisionsOf10, true};
    // 41 clubs are below the 42 needed, so the start refuses and builds no teams.
    EXPECT_EQ(StartCustomChampionship(setup, choices, 1), kTooFewCustomClubs);
    EXPECT_TRUE(setup.world->teams.empty());

    choices.countries = {3, 11, 65};
    // Country 65's one usable club brings the count to 42.
    EXPECT_EQ(SelectedCustomClubs(setup.scan, choices.countries), 42);
    ASSERT_EQ(StartCustomChampionship(setup, choices, 3), "");
    const GameData& world = *setup.world;
    const t_game_state& gs = world.game_state;
    EXPECT_EQ(gs.main_country, kCustomChampionship);
    EXPECT_EQ(gs.national_cup_name.str(), "Copa Internacional");
    EXPECT_EQ(gs.league_format, kDivisionsOf10);
    EXPECT_EQ(gs.human_count, 3);
    EXPECT_EQ(gs.national_cup_on, 1);
    // Every competition except the national cup is off in a custom championship.
    for (const std::uint8_t off :
         {gs.world_cup_on, gs.copa_america_on, gs.euro_on, gs.state_leagues_on,
          gs.continental_cup_on, gs.second_continental_cup_on})
        EXPECT_EQ(off, 0);
    ASSERT_EQ(world.league_configs.size(), 1u);
    EXPECT_EQ(world.league_configs[0].country, kCustomChampionship);
    EXPECT_EQ(world.league_configs[0].has_human_club, 1);
    // 42 clubs in divisions of 10 give four divisions.
    EXPECT_EQ(world.league_configs[0].division_count, 4);
    EXPECT_EQ(gs.league_club_count, 42);
    // Every club is moved to the single country kCustomChampionship.
    for (const t_team& team : world.teams) EXPECT_EQ(team.country, kCustomChampionship);
}

using ClubChoiceTest = SetupFixture;

TEST_F(ClubChoiceTest, EachCoachTakesAFreeClubWithHisNameAndNationality) {
    // Country 29 gets 32 clubs and country 3 gets 22.
    folder.AddClubs(29, 32);
    folder.AddClubs(3, 22);
    Scan();
    NewGameChoices choices = DefaultChoices(ListedCountries(setup.scan));
    choices.leagues = {3, 29};
    choices.human_count = 2;
    ASSERT_EQ(StartRealCountriesGame(setup, choices), "");
    // Returns the index of the league config shown first, here the one for country 29.
    const int shown = OpenClubChoice(setup);
    GameData& world = *setup.world;
    EXPECT_EQ(world.league_configs[shown].country, 29);

    const std::vector<ClubChoiceList> lists = ShowLeagueClubs(setup, shown);
    // Country 29's clubs come as three lists, the first and the third with ten clubs each.
    ASSERT_EQ(lists.size(), 3u);
    EXPECT_EQ(lists[0].heading, "1ª divisão");
    EXPECT_EQ(lists[0].clubs.size(), 10u);
    EXPECT_EQ(lists[2].clubs.size(), 10u);
    const int club = lists[0].clubs[3];

    // Coaches are numbered from 1; an empty name is refused and coach 1 stays the one choosing.
    EXPECT_EQ(CoachChoosing(setup), 1);
    EXPECT_EQ(ChooseHumanClub(setup, club, "", 29), kCoachNameMissing);
    ASSERT_EQ(ChooseHumanClub(setup, club, "Ana", 65), "");
    EXPECT_EQ(CoachChoosing(setup), 2);
    // A club another coach holds is refused, and coach 2 is still the one choosing.
    EXPECT_EQ(ChooseHumanClub(setup, club, "Bia", 29), kClubAlreadyHuman);
    EXPECT_EQ(CoachChoosing(setup), 2);
    const int other = world.league_configs[0].division_clubs[1][0];
    // Coach 2 may reuse coach 1's name. The unknown nationality -7 is stored as 29.
    ASSERT_EQ(ChooseHumanClub(setup, other, "Ana", -7), "");
    EXPECT_EQ(CoachChoosing(setup), 3);
    // Every coach has his club: a further choice is refused and stores nothing.
    const int third = world.league_configs[0].division_clubs[1][1];
    // With both coaches placed, CoachChoosing reads 3, and any further choice returns
    // kNoCoachLeftToChoose.
    EXPECT_EQ(ChooseHumanClub(setup, third, "Caio", 29), kNoCoachLeftToChoose);
    EXPECT_EQ(world.teams[third].human, 0);

    const t_game_state& gs = world.game_state;
    EXPECT_EQ(gs.human_clubs[0], club);
    EXPECT_EQ(gs.human_clubs[1], other);
    EXPECT_EQ(gs.human_clubs[2], -1);
    // user_club is the last club chosen.
    EXPECT_EQ(gs.user_club, other);
    EXPECT_EQ(world.teams[club].human, 1);
    EXPECT_EQ(world.human_coach_names[0].str(), "Ana");
    EXPECT_EQ(world.human_coach_names[1].str(), "Ana");
    EXPECT_EQ(world.human_coach_nationalities[0], 65);
    EXPECT_EQ(world.human_coach_nationalities[1], 29);  // an unknown nationality reads Brasil
    EXPECT_EQ(world.human_coach_nationalities[2], -1);
    // Both leagues now hold a human club.
    EXPECT_EQ(world.league_configs[0].has_human_club, 1);
    EXPECT_EQ(world.league_configs[1].has_human_club, 1);
}

// A coach's name the load would refuse (blanks alone, a control character) is refused as an
// empty one is, and the choice stores nothing: every save of the game would be refused.
TEST_F(ClubChoiceTest, ANameTheLoadRefusesIsRefusedAndNothingStored) {
    folder.AddClubs(29, 22);
    Scan();
    NewGameChoices choices = DefaultChoices(ListedCountries(setup.scan));
    choices.leagues = {29};
    ASSERT_EQ(StartRealCountriesGame(setup, choices), "");
    const int shown = OpenClubChoice(setup);
    const GameData& world = *setup.world;
    const int club = ShowLeagueClubs(setup, shown)[0].clubs[0];
    const struct {
        std::string name;
        std::string_view message;
    } cases[] = {
        {"   ", kCoachNameMissing},
        {"\u00A0\u00A0", kCoachNameMissing},
        {"\u00AD \u00AD", kCoachNameMissing},  // soft hyphens show nothing either
        {"Жора", kNameOutsideCodePageMessage},
        {"Ana\tSilva", kNameControlCharactersMessage},
        {"\x01", kNameControlCharactersMessage},
        {"Ana\n", kNameControlCharactersMessage},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ChooseHumanClub(setup, club, c.name, 29), c.message) << '"' << c.name << '"';
        EXPECT_EQ(CoachChoosing(setup), 1);
        EXPECT_EQ(world.game_state.human_clubs[0], -1);
        EXPECT_EQ(world.teams[club].human, 0);
        EXPECT_TRUE(world.human_coach_names[0].empty());
        EXPECT_EQ(world.human_coach_nationalities[0], -1);
    }
    // Blanks as far as the name is kept, before it, are dropped with the rest around it.
    ASSERT_EQ(ChooseHumanClub(setup, club, std::string(25, ' ') + "Ana Čolić ", 29), "");
    EXPECT_EQ(world.human_coach_names[0].str(), "Ana Colic");
}

TEST_F(ClubChoiceTest, DivisionsOfTwentyAreListedByNameAndTheFourthCanBeRegional) {
    // Four national divisions of strong clubs without a state, and 40 weaker clubs of two
    // states whose championship groups can form the regional division.
    for (int i = 0; i < 80; ++i)
        folder.AddClub(29, ClubOptions().Level(20).Name("Clube " + std::to_string(200 - i)));
    for (int i = 0; i < 40; ++i)
        folder.AddClub(29,
                       ClubOptions().Level(5).Name("Regional " + std::to_string(i)).State(i % 2));
    Scan();
    NewGameChoices choices = DefaultChoices(ListedCountries(setup.scan));
    choices.league_format = kDivisionsOf20;
    choices.state_leagues = true;
    ASSERT_EQ(StartRealCountriesGame(setup, choices), "");
    const int shown = OpenClubChoice(setup);
    GameData& world = *setup.world;
    // The 80 strong clubs make four divisions of 20.
    ASSERT_EQ(world.league_configs[shown].division_count, 4);
    // The fourth division's first four slots are copied before any showing, for comparison with
    // regional_cup_entrants afterwards.
    const std::vector<int> fourth(world.league_configs[shown].division_clubs[3],
                                  world.league_configs[shown].division_clubs[3] + 4);

    // The league is shown twice, and the second showing must give the same result as the first.
    for (int pass = 0; pass < 2; ++pass) {
        const std::vector<ClubChoiceList> lists = ShowLeagueClubs(setup, shown);
        ASSERT_EQ(lists.size(), 4u);
        for (const ClubChoiceList& list : lists)
            EXPECT_TRUE(std::is_sorted(list.clubs.begin(), list.clubs.end(), [&](int a, int b) {
                // Names are compared by their raw bytes.
                return world.teams[a].name.raw() < world.teams[b].name.raw();
            }));
        EXPECT_EQ(lists[3].heading, "Divisão regional");
        // The regional list holds at least 32 clubs, each with division 0.
        EXPECT_GE(lists[3].clubs.size(), 32u);
        for (const int team : lists[3].clubs) EXPECT_EQ(world.teams[team].division, 0);
        // Showing the league again keeps the regional cup's entrants.
        EXPECT_EQ(std::vector<int>(world.regional_cup_entrants.begin(),
                                   world.regional_cup_entrants.end()),
                  fourth);
    }
    EXPECT_EQ(world.game_state.home_regional_division, 1);
    // After the showings, home_regional_division is 1 and every slot of the fourth division in the
    // config is -1.
    for (const int slot : world.league_configs[shown].division_clubs[3]) EXPECT_EQ(slot, -1);
}

}  // namespace
}  // namespace kv
