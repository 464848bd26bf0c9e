/*
 * Checks the editor's database against real folders of team files: loading, editing, writing back,
 * refusing bad input, and the game's own setup reading what the editor wrote. Each test builds a
 * folder with EditorFolder, loads an EditorDatabase from it, and runs commands that return a
 * message, where an empty one means the command was taken or, for a club or team that is not
 * there, ignored. Results are then checked in the tables, in the bytes on disk, or in a second
 * database loaded from the same folder. Each command writes its own file at once, so no test calls
 * a separate save step. Helpers near the top and in the middle (Player, ValidNewClub,
 * NameCommands, RefusedNamesFolder, FileBytes) are shared by several tests.
 */
#include "editor/editor_database.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "core/record_domains.h"
#include "core/text_tables.h"
#include "core/typed_figure.h"
#include "game/headless_game.h"
#include "platform/base/files.h"
#include "season/new_game_setup.h"
#include "tests/editor/editor_folder.h"

namespace kv {
namespace {

using test::EditorFolder;

// Builds the fields of a player that every add and edit command accepts. Position 0 gets
// characteristics 2 and 3, and any other position gets 9 and 12, so a field player never carries a
// goalkeeper's pair. The default nationality 29 is the one CountryText shows as "Brasil".
PlayerFields Player(std::string name, int position = 1, int nationality = 29) {
    PlayerFields f;
    f.name = std::move(name);
    f.position = position;
    f.nationality = nationality;
    f.characteristic1 = position == 0 ? 2 : 9;
    f.characteristic2 = position == 0 ? 3 : 12;
    f.age = 23;
    f.side = 1;
    f.star = true;
    return f;
}

// Returns the 1-based slot that holds the name, or 0 when no slot does. player_names is 0-based,
// hence s - 1: a name stored at player_names[4] gives 5.
int SlotNamed(const EditorDatabase& db, int club, std::string_view name) {
    for (int s = 1; s <= kClubSquadSlots; ++s)
        if (db.clubs()[club].squad.player_names[s - 1].str() == name) return s;
    return 0;
}

// Finds a club's index in clubs() by short name, or -1 when none matches. This way the tests do
// not depend on the order the clubs were loaded in.
int ClubNamed(const EditorDatabase& db, std::string_view short_name) {
    for (int i = 0; i < static_cast<int>(db.clubs().size()); ++i)
        if (db.clubs()[i].club.short_name.str() == short_name) return i;
    return -1;
}

TEST(EditorSample, EditsOfClubsNationalTeamsAndPlayersSurviveAReloadAndTheGameTakesThem) {
    EditorFolder folder;
    folder.CopySample();
    EditorDatabase db;
    // Load returns one line per file it could not read cleanly; an empty list means the whole
    // sample was taken.
    EXPECT_TRUE(db.Load(folder.teams()).empty());
    const std::vector<int> clubs = db.ListedClubs();
    ASSERT_GE(clubs.size(), 100u);
    ASSERT_FALSE(db.ListedNationalTeams().empty());
    // Counted before any edit, so the last check can show that edits rewrote existing files and
    // created none.
    const std::size_t files_before = ListClubFiles(folder.teams()).size();

    // A club of the home country: new names, stadium and capacity; one of its players edited.
    int home = -1;
    int other = -1;
    // Picks the first and the second club of the home country, in listing order.
    for (int c : clubs) {
        if (db.clubs()[c].club.country == kHomeCountry && home < 0)
            home = c;
        else if (db.clubs()[c].club.country == kHomeCountry && other < 0)
            other = c;
    }
    // Only other is checked: it is set only once home already is, so other >= 0 implies home >= 0.
    ASSERT_GE(other, 0);
    ClubChanges changes;
    changes.short_name = "Ipê Verde";
    changes.full_name = "Esporte Clube Ipê Verde";
    changes.stadium = "Estádio do Ipê";
    // Capacity is passed as typed text and read the way a figure box reads its figure.
    changes.capacity = "45000";
    changes.reputation = 4;
    ASSERT_EQ(db.EditClub(home, changes), "");
    // Slots are 1-based here: slot 2 is player_names[1].
    ASSERT_EQ(db.EditClubPlayer(home, 2, Player("Zé Ipê", 3)), "");

    // A player moves to another club; another one is copied into his national team.
    const int country = db.ListedNationalTeams().front();
    // player_names[4] is slot 5, the player MovePlayer(5, ...) takes away. His name is kept before
    // the move so that it can be looked for after the reload.
    const std::string moved = db.clubs()[home].squad.player_names[4].str();
    // With no free slot the move would be refused with the full-squad message instead of being
    // made.
    const int room = kClubSquadSlots - db.ClubPlayerCount(other);
    ASSERT_GT(room, 0);
    ASSERT_EQ(db.MovePlayer(5, home, other), "");
    PlayerFields called = db.ClubPlayer(home, 6);
    // CopyPlayerToNationalTeam picks the team by the player's nationality. Setting it to a listed
    // country sends the copy to that team.
    called.nationality = country;
    ASSERT_EQ(db.EditClubPlayer(home, 6, called), "");
    db.DeleteNationalPlayer(country, 27);  // make room whatever the sample holds
    db.DeleteNationalPlayer(country, 28);
    // Slot 6's name is read from player_names[5] for the same reason as moved above.
    const std::string copied = db.clubs()[home].squad.player_names[5].str();
    ASSERT_EQ(db.CopyPlayerToNationalTeam(home, 6), "");

    // A national team's coach and a new player of it.
    NationalTeamFields national;
    national.coach_name = "Seu Ipê";
    national.level = 20;
    national.back_colour = 0x00FF00;
    national.text_colour = 0xFFFFFF;
    ASSERT_EQ(db.EditNationalTeam(country, national), "");
    ASSERT_EQ(db.AddNationalPlayer(country, Player("Novato", 2)), "");

    // A second database read from disk shows that every edit above reached its file, not only the
    // first database's tables.
    EditorDatabase reloaded;
    EXPECT_TRUE(reloaded.Load(folder.teams()).empty());
    ASSERT_EQ(reloaded.clubs().size(), db.clubs().size());
    for (std::size_t i = 0; i < db.clubs().size(); ++i) {
        // Comparing whole encoded records catches any field that changed on the way to disk, even
        // one not checked by name below.
        EXPECT_TRUE(EncodeClubFile(reloaded.clubs()[i].club, reloaded.clubs()[i].squad) ==
                    EncodeClubFile(db.clubs()[i].club, db.clubs()[i].squad))
            << db.clubs()[i].path;
        EXPECT_EQ(reloaded.clubs()[i].path, db.clubs()[i].path);
    }
    // All kEditorNationalTeams entries are compared, including unlisted ones, so both loads must
    // also agree on the empty ones.
    for (int c = 0; c < kEditorNationalTeams; ++c)
        EXPECT_TRUE(EncodeNationalTeamFile(reloaded.national_team(c)) ==
                    EncodeNationalTeamFile(db.national_team(c)))
            << c;
    const EditorClub& edited = reloaded.clubs()[home];
    EXPECT_EQ(edited.club.short_name.str(), "Ipê Verde");
    EXPECT_EQ(edited.club.capacity, 45000);
    EXPECT_EQ(edited.club.reputation, 4);
    EXPECT_EQ(reloaded.ClubPlayer(home, 2).name, "Zé Ipê");
    EXPECT_EQ(reloaded.ClubPlayer(home, 2).position, 3);
    // The moved player is gone from his old club and present in the new one.
    EXPECT_EQ(SlotNamed(reloaded, home, moved), 0);
    EXPECT_NE(SlotNamed(reloaded, other, moved), 0);
    EXPECT_EQ(reloaded.national_team(country).coach_name.str(), "Seu Ipê");
    EXPECT_EQ(reloaded.national_team(country).level, 20);
    bool found = false;
    for (const auto& name : reloaded.national_team(country).player_names)
        found = found || name.str() == copied;
    EXPECT_TRUE(found);
    EXPECT_EQ(ListClubFiles(folder.teams()).size(), files_before);

    // The game's setup lists the edited club and builds a game from the edited files.
    const ClubFileScan scan = ScanClubFiles(folder.teams());
    EXPECT_EQ(SkippedFilesNotice(scan), "");
    EXPECT_TRUE(std::any_of(scan.files.begin(), scan.files.end(), [](const ClubFile& f) {
        return f.club.short_name.str() == "Ipê Verde";
    }));
    HeadlessSetup setup;
    setup.teams_folder = folder.teams();
    HeadlessGame game;
    // StartNewGame returns an empty message when a game could be built from the folder.
    EXPECT_EQ(game.StartNewGame(setup), "");
}

TEST(EditorSample, ANewClubWithAFullSquadIsOfferedByTheGamesSetup) {
    EditorFolder folder;
    folder.CopySample();
    EditorDatabase db;
    db.Load(folder.teams());
    NewClubFields f;
    f.full_name = "Sociedade Esportiva Jacarandá";
    f.short_name = "Jacarandá";
    f.coach_name = "Dona Flor";
    f.stadium = "Arena Jacarandá";
    f.file_name = "jacaranda";
    f.capacity = "12000";
    f.state = 24;
    // Borrows the picture name of a club from the sample, so the new club points at a crest the
    // sample has.
    f.picture_name = db.clubs()[0].club.picture_name.str();
    int club = -1;
    // On success, AddClub stores the new club's index in club.
    ASSERT_EQ(db.AddClub(f, &club), "");
    ASSERT_EQ(db.AddClubPlayer(club, Player("Goleirão", 0)), "");
    // One goalkeeper and eleven more with positions cycling 1 to 4 give twelve players. The next
    // check shows the squad is then marked complete.
    for (int i = 0; i < 11; ++i)
        ASSERT_EQ(db.AddClubPlayer(club, Player("Jogador " + std::to_string(i), 1 + i % 4)), "");
    EXPECT_EQ(db.clubs()[club].club.squad_complete, 1);
    // The sample's clubs already carry ids, so the id given to the new club lies above NewClubId's
    // starting value of 1000.
    EXPECT_GT(db.clubs()[club].club.club_id, 1000);

    const ClubFileScan scan = ScanClubFiles(folder.teams());
    EXPECT_EQ(SkippedFilesNotice(scan), "");
    EXPECT_TRUE(std::any_of(scan.files.begin(), scan.files.end(), [](const ClubFile& file) {
        // The typed file name "jacaranda" gets the .b14 extension on disk, and the game's scan
        // reports that real name.
        return file.club.short_name.str() == "Jacarandá" && file.real_name == "jacaranda.b14";
    }));
}

TEST(EditorLoad, EachClubIsWrittenBackToTheFileItCameFromAndNoOtherFile) {
    EditorFolder folder;
    folder.WriteClub("CAPITAL.B14", "Capital");
    // The file name is longer than 25 characters. The check below shows that each club goes back
    // to its own path, whatever its record's file_name field holds.
    folder.WriteClub("um_nome_de_arquivo_bem_mais_longo_que_25.b14", "Longo");
    folder.WriteClub("outro.b14", "Outro");
    EditorDatabase db;
    ASSERT_TRUE(db.Load(folder.teams()).empty());
    ASSERT_EQ(db.clubs().size(), 3u);
    for (int i = 0; i < 3; ++i) {
        ClubChanges changes;
        changes.coach_name = "Novo técnico";
        ASSERT_EQ(db.EditClub(i, changes), "");
    }
    // Three edits still leave exactly three files, and CAPITAL.B14 keeps its upper-case name
    // instead of being written again under another one.
    const std::vector<std::string> files = ListClubFiles(folder.teams());
    EXPECT_EQ(files.size(), 3u);
    EXPECT_TRUE(std::find(files.begin(), files.end(), "CAPITAL.B14") != files.end());
    // A record's file_name holds the name without its extension.
    EXPECT_EQ(db.clubs()[ClubNamed(db, "Capital")].club.file_name.str(), "CAPITAL");
    EditorDatabase reloaded;
    reloaded.Load(folder.teams());
    // Every club's edit reached its own file, the long-named one included.
    for (const EditorClub& c : reloaded.clubs()) EXPECT_EQ(c.club.coach_name.str(), "Novo técnico");
}

TEST(EditorLoad, AShortFileIsReportedAndReadIntoAZeroedEntry) {
    EditorFolder folder;
    folder.WriteClub("cheio.b14", "Cheio");
    t_club_file_record club;
    t_squad_file_record squad;
    EditorFolder::MakeClub(club, squad, "Curto");
    // Keeps 200 of the 1333 bytes a club file has, as the expected message states.
    folder.WriteBytes("curto.b14", EncodeClubFile(club, squad).substr(0, 200));
    auto national = EditorFolder::MakeNationalTeam(10, 20);
    folder.WriteNationalTeam("10.s11", national);
    // Keeps 100 of the 1752 bytes of a national team file.
    folder.WriteBytes(
        "selecoes/11.s11",
        EncodeNationalTeamFile(EditorFolder::MakeNationalTeam(11, 20)).substr(0, 100));
    // Country 500 is outside the table of countries, so the loader names the file and lists no
    // team for it.
    national.country = 500;
    folder.WriteNationalTeam("500.s11", national);

    EditorDatabase db;
    const std::vector<std::string> problems = db.Load(folder.teams());
    // One line per faulty file in this order: the short club file first, then the two national
    // team files. The full 10.s11 adds no line.
    ASSERT_EQ(problems.size(), 3u);
    // Paths are given relative to the folder's parent with backslash separators, followed by the
    // bytes read and the bytes expected.
    EXPECT_EQ(problems[0], "teams\\curto.b14: arquivo incompleto (200 de 1333 bytes)");
    EXPECT_EQ(problems[1], "teams\\selecoes\\11.s11: arquivo incompleto (100 de 1752 bytes)");
    EXPECT_EQ(problems[2], "teams\\selecoes\\500.s11: país desconhecido (500)");
    const int shorter = ClubNamed(db, "Curto");
    ASSERT_GE(shorter, 0);
    // The squad lies past the bytes read: nothing of the neighbour's squad leaks into it.
    EXPECT_EQ(db.ClubPlayerCount(shorter), 0);
    // The complete national team file of country 10 is listed next to the faulty ones.
    EXPECT_TRUE(db.IsListedNationalTeam(10));

    // A second loading starts from empty tables: a file removed meanwhile leaves nothing behind.
    std::filesystem::remove(folder.Path("selecoes/10.s11"));
    db.Load(folder.teams());
    EXPECT_FALSE(db.IsListedNationalTeam(10));
    // The team's entry reads as zeroed, down to an empty coach name, not only as unlisted.
    EXPECT_EQ(db.national_team(10).coach_name.str(), "");
}

// Of several files of one country the editor opens the one the game plays (the first it can
// play, else the first read, to be put right) and names the others as the game's setup does;
// an edit goes to the file opened and to no other.
TEST(EditorLoad, ACountrysNationalTeamIsEditedInTheFileTheGamePlays) {
    // One national team file to write: its name, its level, how many players MakeNationalTeam
    // gives it, and whether its coach is kept.
    struct File {
        const char* name;
        int level;
        int players;
        bool coach;
    };
    struct Case {
        const char* what;
        std::vector<File> files;  // of country 1, in listing order
        const char* opened;
        std::string skipped;  // the line naming the file left alone
    };
    // The expected message names the country as CountryName spells it.
    const std::string country(CountryName(1));
    const Case cases[] = {
        {"a copy under a later name",
         {{"1.s11", 20, 20, true}, {"zz_copia.s11", 12, 20, true}},
         "1.s11",
         "teams\\selecoes\\zz_copia.s11: seleção repetida: " + country + " já vem de 1.s11"},
        {"a file without a coach listed first",
         {{"0_sem_tecnico.s11", 12, 20, false}, {"1.s11", 20, 20, true}},
         "1.s11",
         "teams\\selecoes\\0_sem_tecnico.s11: seleção sem técnico"},
        {"no file the game can play",
         {{"1.s11", 20, 5, true}, {"zz_copia.s11", 12, 5, true}},
         "1.s11",
         "teams\\selecoes\\zz_copia.s11: o elenco não forma um time (1 goleiro(s) e 4 jogador(es) "
         "de linha; são precisos 1 e 10)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EditorFolder folder;
        for (const File& f : c.files) {
            // Every file of a case belongs to country 1; only the level, the player count and the
            // coach differ.
            t_national_team_file_record n = EditorFolder::MakeNationalTeam(1, f.players);
            n.level = static_cast<std::uint8_t>(f.level);
            // A file without a coach is one the game does not play, so the loader passes it over
            // in favour of the next one.
            if (!f.coach) n.coach_name.clear();
            folder.WriteNationalTeam(f.name, n);
        }
        EditorDatabase db;
        // Each case yields exactly one problem line, naming the file left alone.
        EXPECT_EQ(db.Load(folder.teams()), std::vector<std::string>{c.skipped});
        // In every case the opened file is the one of level 20, so the level shows which file was
        // read.
        EXPECT_EQ(db.national_team(1).level, 20);
        NationalTeamFields edit;
        edit.coach_name = "Técnico Editado";
        edit.level = 22;
        ASSERT_EQ(db.EditNationalTeam(1, edit), "");
        // Only the opened file carries the edited coach; the file left alone keeps its bytes.
        for (const File& f : c.files) {
            const auto read = ReadNationalTeamFile(folder.Path("selecoes"), f.name);
            ASSERT_TRUE(read);
            EXPECT_EQ(read->record.coach_name.str() == "Técnico Editado",
                      std::string(f.name) == c.opened)
                << f.name;
        }
    }
}

// Index-to-text helpers answer "?" outside their tables instead of reading past them. StateText
// gives an empty string for kNoState, since a club abroad shows no state. CharacteristicsText
// joins the two names with a slash, gives "?" for an unknown half, and collapses to a single "?"
// when both are unknown.
TEST(EditorLoad, IndexesOutsideTheirTablesShowAsQuestionMarks) {
    EXPECT_EQ(CountryText(29), "Brasil");
    EXPECT_EQ(CountryText(250), "?");
    EXPECT_EQ(CountryText(-1), "?");
    EXPECT_EQ(PositionText(9), "?");
    EXPECT_EQ(ReputationText(6), "?");
    EXPECT_EQ(StateText(kNoState), "");
    EXPECT_EQ(StateText(0), "AC");
    EXPECT_EQ(CharacteristicsText(40, 40), "?");
    EXPECT_EQ(CharacteristicsText(4, 99), "Arm/?");
}

TEST(EditorWriters, DerivedFieldsAreFixedOnEveryWrite) {
    EditorFolder folder;
    t_club_file_record club;
    t_squad_file_record squad;
    // The file's level of 30 and its id of 0 are values the writer does not keep, as the checks
    // after WriteClub show.
    EditorFolder::MakeClub(club, squad, "Nivel", 1, 10);
    club.level = 30;
    // With no other club id in the folder, the id given on write is 1000, the value NewClubId
    // gives for an empty table.
    club.club_id = 0;
    club.version = 14;
    club.squad_complete = 1;             // the file says so; its squad does not
    squad.player_names[20].set_raw("");  // an unnamed slot is no player
    squad.position[20] = 1;
    folder.WriteClub("nivel.b14", club, squad);
    EditorDatabase db;
    db.Load(folder.teams());
    // A plain write with no change still fixes the level, the complete flag and the id.
    ASSERT_EQ(db.WriteClub(0), "");
    EXPECT_EQ(db.clubs()[0].club.level, 10);
    EXPECT_EQ(db.clubs()[0].club.squad_complete, 0);
    const std::int32_t id = db.clubs()[0].club.club_id;
    EXPECT_EQ(id, 1000);
    // One more named player completes the squad, and the id given on the first write is kept, not
    // drawn again.
    ASSERT_EQ(db.AddClubPlayer(0, Player("Décimo primeiro")), "");
    EXPECT_EQ(db.clubs()[0].club.squad_complete, 1);
    EXPECT_EQ(db.clubs()[0].club.club_id, id);

    // The national team's stored count follows its named slots, whatever it held.
    auto national = EditorFolder::MakeNationalTeam(7, 16);
    national.reserved1 = 27;
    folder.WriteNationalTeam("7.s11", national);
    db.Load(folder.teams());
    ASSERT_EQ(db.WriteNationalTeam(7), "");
    EXPECT_EQ(db.national_team(7).reserved1, 16);
    EXPECT_EQ(db.national_team(7).squad_complete, 1);
    // One deletion drops the count to 15 and clears the complete flag, both redone on that write.
    ASSERT_EQ(db.DeleteNationalPlayer(7, 2), "");
    EXPECT_EQ(db.national_team(7).reserved1, 15);
    EXPECT_EQ(db.national_team(7).squad_complete, 0);
}

TEST(EditorWriters, NewClubIdsFollowTheTableOrder) {
    struct Case {
        std::vector<int> ids;
        int expected;
    };
    // The same ids in another order give another result: {1000, 1001} gives 2001 and {1001, 1000}
    // gives 2002. Ids of 0 count as none.
    for (const Case& c : std::vector<Case>{
             {{}, 1000}, {{0, 0}, 1000}, {{1000, 1001}, 2001}, {{1001, 1000}, 2002}}) {
        EditorFolder folder;
        for (std::size_t i = 0; i < c.ids.size(); ++i) {
            t_club_file_record club;
            t_squad_file_record squad;
            EditorFolder::MakeClub(club, squad, "Id" + std::to_string(i));
            club.club_id = c.ids[i];
            folder.WriteClub("id" + std::to_string(i) + ".b14", club, squad);
        }
        EditorDatabase db;
        db.Load(folder.teams());
        EXPECT_EQ(db.NewClubId(), c.expected);
    }
}

// A new club that every check in AddClub accepts. Each case of the test below changes one field of
// it, so the message names that field alone.
NewClubFields ValidNewClub() {
    NewClubFields f;
    f.full_name = "Clube Novo";
    f.short_name = "Novo";
    f.coach_name = "Técnico";
    f.stadium = "Estádio";
    f.file_name = "novo";
    f.capacity = "1000";
    f.state = 3;
    return f;
}

TEST(EditorClubs, ANewClubIsCheckedFieldByField) {
    EditorFolder folder;
    folder.WriteClub("existe.b14", "Existe");
    const std::string range = "Capacidade mínima: 1000, máxima: 119999;";
    struct Case {
        std::function<void(NewClubFields&)> change;
        std::string message;
    };
    // An empty expected message stands for the file-name refusal, whose text begins "Nome do
    // arquivo: use apenas". " 1 200 000 " is a well-grouped 1,200,000 and fails on the range, not
    // on its blanks. "EXISTE" clashes with existe.b14 whatever its case.
    const std::vector<Case> cases = {
        {[](NewClubFields& f) { f.full_name = ""; }, "Nome completo não informado"},
        {[](NewClubFields& f) { f.coach_name = " "; }, "Técnico não informado"},
        {[](NewClubFields& f) { f.file_name = ""; }, "Nome arquivo não informado"},
        {[](NewClubFields& f) { f.file_name = "../fora"; }, ""},
        {[](NewClubFields& f) { f.file_name = "pasta/time"; }, ""},
        {[](NewClubFields& f) { f.file_name = "c:\\time"; }, ""},
        {[](NewClubFields& f) { f.capacity = "12a00"; }, "Coloque apenas números na capacidade"},
        {[](NewClubFields& f) { f.capacity = "-5000"; }, "Coloque apenas números na capacidade"},
        {[](NewClubFields& f) { f.capacity = "999"; }, range},
        {[](NewClubFields& f) { f.capacity = "120000"; }, range},
        {[](NewClubFields& f) { f.capacity = "99999999999999"; }, range},
        {[](NewClubFields& f) { f.capacity = " 1 200 000 "; }, range},
        {[](NewClubFields& f) { f.capacity = "12 00"; }, std::string(kFigureMisgroupedMessage)},
        {[](NewClubFields& f) { f.capacity = "   "; }, "Capacidade do estádio não informada"},
        {[](NewClubFields& f) { f.state = kNoState; }, "Estado não informado"},
        {[](NewClubFields& f) { f.file_name = "EXISTE"; }, "Arquivo já existe, escolha outro nome"},
    };
    for (const Case& c : cases) {
        // A fresh database for each case, so no refused add can leave anything behind for the next
        // one.
        EditorDatabase db;
        db.Load(folder.teams());
        NewClubFields f = ValidNewClub();
        c.change(f);
        const std::string message = db.AddClub(f);
        if (c.message.empty())
            EXPECT_TRUE(message.starts_with("Nome do arquivo: use apenas")) << f.file_name;
        else
            EXPECT_EQ(message, c.message) << f.file_name << " " << f.capacity;
        // Every refusal leaves the table with its single loaded club.
        EXPECT_EQ(db.clubs().size(), 1u);
    }
    // No refused add wrote a file, not even outside the folder for "../fora".
    EXPECT_EQ(ListClubFiles(folder.teams()).size(), 1u);
    EXPECT_FALSE(std::filesystem::exists(folder.teams() + "/../fora.b14"));

    // Both ends of the range are taken; a club abroad needs no state and is stored with none.
    for (const char* capacity : {"1000", "119999"}) {
        EditorDatabase db;
        db.Load(folder.teams());
        NewClubFields f = ValidNewClub();
        f.capacity = capacity;
        // Each accepted club needs its own file name, or the second add would be refused as an
        // existing file.
        f.file_name = std::string("cap") + capacity;
        EXPECT_EQ(db.AddClub(f), "") << capacity;
    }
    EditorDatabase db;
    db.Load(folder.teams());
    NewClubFields abroad = ValidNewClub();
    // Country 10 is not the home country, so the state check does not apply.
    abroad.country = 10;
    abroad.state = kNoState;
    int club = -1;
    ASSERT_EQ(db.AddClub(abroad, &club), "");
    EXPECT_EQ(db.clubs()[club].club.state, kNoState);
    EXPECT_EQ(db.ClubPlayerCount(club), 0);
    // A new club's unused slots hold kEmptySlotName, the marker of a free slot; the last one, slot
    // 25, is checked.
    EXPECT_EQ(db.clubs()[club].squad.player_names[24].raw(), kEmptySlotName);
}

// Every command of the editor that takes a typed name, with its words for a name left out.
struct NameCommand {
    // What the command edits, printed when a check fails.
    const char* what;
    // Runs one command with the typed name placed in its field and returns the command's message.
    std::function<std::string(EditorDatabase&, const std::string&)> command;
    // The message that command gives when its name is left out.
    std::string missing;
    bool blanks_keep_the_name = false;  // an edit that takes a blank field as left alone
};

// Every command edits club 0, national team 3 at slot 2, or adds national team 8, matching the
// files RefusedNamesFolder writes. The list is rebuilt on each call.
std::vector<NameCommand> NameCommands() {
    return {
        {"new club's name",
         [](EditorDatabase& db, const std::string& name) {
             NewClubFields f = ValidNewClub();
             f.full_name = name;
             return db.AddClub(f);
         },
         "Nome completo não informado"},
        {"new club's short name",
         [](EditorDatabase& db, const std::string& name) {
             NewClubFields f = ValidNewClub();
             f.short_name = name;
             return db.AddClub(f);
         },
         "Nome abreviado não informado"},
        {"new club's coach",
         [](EditorDatabase& db, const std::string& name) {
             NewClubFields f = ValidNewClub();
             f.coach_name = name;
             return db.AddClub(f);
         },
         "Técnico não informado"},
        {"new club's stadium",
         [](EditorDatabase& db, const std::string& name) {
             NewClubFields f = ValidNewClub();
             f.stadium = name;
             return db.AddClub(f);
         },
         "Estádio não informado"},
        {"club's name",
         [](EditorDatabase& db, const std::string& name) {
             ClubChanges c;
             c.full_name = name;
             return db.EditClub(0, c);
         },
         "Nome completo não informado"},
        {"club's short name",
         [](EditorDatabase& db, const std::string& name) {
             ClubChanges c;
             c.short_name = name;
             return db.EditClub(0, c);
         },
         "Nome abreviado não informado"},
        {"club's coach",
         [](EditorDatabase& db, const std::string& name) {
             ClubChanges c;
             c.coach_name = name;
             return db.EditClub(0, c);
         },
         "Técnico não informado"},
        {"club's stadium",
         [](EditorDatabase& db, const std::string& name) {
             ClubChanges c;
             c.stadium = name;
             return db.EditClub(0, c);
         },
         "Estádio não informado"},
        {"new national team's coach",
         [](EditorDatabase& db, const std::string& name) {
             NationalTeamFields f;
             // Country 8 has no team in the folder, so the add cannot be refused as a duplicate
             // before its name is looked at.
             f.country = 8;
             f.coach_name = name;
             return db.AddNationalTeam(f);
         },
         "Nome do técnico não inserido"},
        {"national team's coach",
         [](EditorDatabase& db, const std::string& name) {
             NationalTeamFields f;
             f.coach_name = name;
             // Only the coach is set, so the name is the field the edit is checked on.
             return db.EditNationalTeam(3, f);
         },
         "Nome do técnico não inserido"},
        {"new club player",
         [](EditorDatabase& db, const std::string& name) {
             return db.AddClubPlayer(0, Player(name));
         },
         "Nome do jogador em Branco"},
        {"club player",
         [](EditorDatabase& db, const std::string& name) {
             return db.EditClubPlayer(0, 2, Player(name));
         },
         "Nome do jogador em Branco", true},
        {"new national player",
         [](EditorDatabase& db, const std::string& name) {
             return db.AddNationalPlayer(3, Player(name));
         },
         "Nome do jogador em Branco"},
        {"national player",
         [](EditorDatabase& db, const std::string& name) {
             return db.EditNationalPlayer(3, 2, Player(name));
         },
         "Nome do jogador em Branco", true},
    };
}

// A name the editor refuses leaves the files as they were and writes no other.
class RefusedNamesFolder {
  public:
    // Writes one club and national team 3 with 16 players, and keeps their bytes for
    // ExpectNothingWritten to compare.
    RefusedNamesFolder() {
        folder_.WriteClub("a.b14", "Alfa");
        folder_.WriteNationalTeam("3.s11", EditorFolder::MakeNationalTeam(3, 16));
        club_file_ = ReadFile(folder_.Path("a.b14")).value_or("");
        national_file_ = ReadFile(folder_.Path("selecoes/3.s11")).value_or("");
    }
    const EditorFolder& folder() const { return folder_; }
    // Fails if either file changed, if a second club file appeared, or if 8.s11 exists, which a
    // national team add for country 8 would create.
    void ExpectNothingWritten() const {
        EXPECT_EQ(ReadFile(folder_.Path("a.b14")).value_or(""), club_file_);
        EXPECT_EQ(ReadFile(folder_.Path("selecoes/3.s11")).value_or(""), national_file_);
        EXPECT_EQ(ListClubFiles(folder_.teams()).size(), 1u);
        EXPECT_FALSE(FileExists(folder_.Path("selecoes/8.s11")));
    }

  private:
    EditorFolder folder_;
    std::string club_file_;
    std::string national_file_;
};

// A tab, a line break or any other control byte in a name would reach the game's lists and the
// files: every command that takes a name refuses it, and nothing is written.
TEST(EditorFields, NamesWithControlCharactersAreRefused) {
    RefusedNamesFolder folder;
    // The NUL name is built with an explicit length of 4, or the string would stop at the NUL.
    // Each name also holds a tab, a line break, DEL, an escape sequence or a lone control byte.
    const std::vector<std::string> bad_names = {"Nome\tcom tab",         "Nome\ncom linha",
                                                std::string("Nu\0l", 4), "Apagar\x7F",
                                                "\x1B[31mCor",           "\x01"};
    for (const std::string& bad : bad_names) {
        for (const NameCommand& c : NameCommands()) {
            EditorDatabase db;
            db.Load(folder.folder().teams());
            // Every command gives the same message, whichever field held the name.
            EXPECT_EQ(c.command(db, bad), kNameControlCharactersMessage) << c.what;
        }
    }
    // Checked before the accepted add below, which does write a.b14.
    folder.ExpectNothingWritten();
    // Accented letters are no control characters.
    EditorDatabase db;
    db.Load(folder.folder().teams());
    // Accented letters pass the control-character check and reach the file.
    EXPECT_EQ(db.AddClubPlayer(0, Player("João Müller")), "");
}

// A name that shows nothing once the game keeps it (blanks, no-break spaces, or blanks as far
// as the game keeps of it) reads as no name in the new game and is refused as an empty one:
// the game would otherwise lose the club, the player or the national team, or a load refuse
// the saves of every game made from the file.
TEST(EditorFields, NamesOfBlanksAreRefusedAsEmptyOnes) {
    RefusedNamesFolder folder;
    for (const std::string& blank : {std::string("   "), std::string("\u00A0\u00A0"),
                                     std::string(" \u00A0 "), std::string("\u00AD \u00AD")}) {
        for (const NameCommand& c : NameCommands()) {
            // A player's edit takes a field of plain blanks as one left alone.
            if (c.blanks_keep_the_name && blank == "   ") continue;
            EditorDatabase db;
            db.Load(folder.folder().teams());
            // Each command gives its own message for a missing name, as if nothing had been typed.
            EXPECT_EQ(c.command(db, blank), c.missing) << c.what << " '" << blank << "'";
        }
        // Checked after each blank name, so the first blank that slips through names itself.
        folder.ExpectNothingWritten();
    }
}

TEST(EditorClubs, EditingKeepsEmptiedFieldsAndChecksCapacityAndState) {
    EditorFolder folder;
    folder.WriteClub("a.b14", "Alfa");
    EditorDatabase db;
    db.Load(folder.teams());
    const std::string range = "Capacidade mínima: 1000, máxima: 119999;";
    ClubChanges c;
    c.capacity = "1000";
    // The lower bound of 1000 is taken.
    EXPECT_EQ(db.EditClub(0, c), "");
    EXPECT_EQ(db.clubs()[0].club.capacity, 1000);
    for (const char* bad : {"999", "120000"}) {
        c.capacity = bad;
        // A refusal names the whole range, and the capacity keeps its last good value.
        EXPECT_EQ(db.EditClub(0, c), range);
    }
    EXPECT_EQ(db.clubs()[0].club.capacity, 1000);
    // A capacity is read as every figure box reads its figure: blanks around the digits and
    // between its thousands are left out, and a box of blanks leaves the capacity as it was.
    c.capacity = " 45 000 ";
    EXPECT_EQ(db.EditClub(0, c), "");
    EXPECT_EQ(db.clubs()[0].club.capacity, 45'000);
    c.capacity = "   ";
    EXPECT_EQ(db.EditClub(0, c), "");
    EXPECT_EQ(db.clubs()[0].club.capacity, 45'000);
    c.capacity = "45 00";
    EXPECT_EQ(db.EditClub(0, c), kFigureMisgroupedMessage);
    EXPECT_EQ(db.clubs()[0].club.capacity, 45'000);

    ClubChanges none;  // emptied boxes leave the club as it was
    // Encoded before the edit so that the whole record can be compared afterwards, not only the
    // capacity.
    const std::string before = EncodeClubFile(db.clubs()[0].club, db.clubs()[0].squad);
    EXPECT_EQ(db.EditClub(0, none), "");
    EXPECT_EQ(EncodeClubFile(db.clubs()[0].club, db.clubs()[0].squad), before);

    ClubChanges no_state;  // a Brazilian club cannot lose its state
    no_state.state = kNoState;
    no_state.coach_name = "Outro";
    // A refused edit changes nothing: the coach typed with it is dropped as well.
    EXPECT_EQ(db.EditClub(0, no_state), "Estado não informado");
    EXPECT_EQ(db.clubs()[0].club.coach_name.str(), "Técnico Alfa");
    ClubChanges abroad;  // a club moved abroad leaves its state behind
    abroad.country = 10;
    // Moving the club abroad clears its state to kNoState.
    EXPECT_EQ(db.EditClub(0, abroad), "");
    EXPECT_EQ(db.clubs()[0].club.state, kNoState);
    ClubChanges home;  // coming home without a state is refused too
    home.country = kHomeCountry;
    // The refused move home keeps country 10.
    EXPECT_EQ(db.EditClub(0, home), "Estado não informado");
    EXPECT_EQ(db.clubs()[0].club.country, 10);
}

TEST(EditorClubs, ADeletedClubIsNeverWrittenAndNoClubMeansNoCommand) {
    EditorFolder folder;
    t_club_file_record club;
    t_squad_file_record squad;
    EditorFolder::MakeClub(club, squad, "Some");
    // Id 1500 is what NewClubId still counts after the club is gone.
    club.club_id = 1500;
    folder.WriteClub("some.b14", club, squad);
    const std::string path = folder.Path("some.b14");
    folder.WriteClub("fica.b14", "Fica");
    EditorDatabase db;
    db.Load(folder.teams());
    const int gone = ClubNamed(db, "Some");
    ASSERT_EQ(db.DeleteClub(gone), "");
    EXPECT_FALSE(std::filesystem::exists(path));
    // Commands on a deleted club return an empty message and must not write its file again.
    EXPECT_EQ(db.WriteClub(gone), "");
    EXPECT_EQ(db.AddClubPlayer(gone, Player("Fantasma")), "");
    EXPECT_EQ(db.SetClubKit(gone, 3), "");
    EXPECT_FALSE(std::filesystem::exists(path));
    EXPECT_FALSE(db.IsListedClub(gone));
    // 2501 follows from the deleted club's 1500, so a new club can never reuse its id.
    EXPECT_EQ(db.NewClubId(), 2501);  // the deleted club's id still counts
    ClubChanges changes;
    changes.coach_name = "x";
    // -1 and 99 both lie outside the table. Every command answers as if for a deleted club: an
    // empty message or false.
    for (int none : {-1, 99}) {
        EXPECT_EQ(db.EditClub(none, changes), "");
        EXPECT_EQ(db.DeleteClub(none), "");
        EXPECT_FALSE(db.ToggleClubStarter(none, 1));
        EXPECT_EQ(db.MovePlayer(1, none, 0), "");
    }
    // Only the kept club's file remains.
    EXPECT_EQ(ListClubFiles(folder.teams()), std::vector<std::string>{"fica.b14"});
}

TEST(EditorClubs, ACrestThatFailsToLoadKeepsThePreviousName) {
    EditorFolder folder;
    folder.WriteClub("a.b14", "Alfa");
    // The crest's bytes do not matter here: loads alone decides which crest fails.
    folder.WriteBytes("escudos/quebrado.png", "not a picture");
    folder.WriteBytes("escudos/bom.png", "fine");
    EditorDatabase db;
    db.Load(folder.teams());
    // SetClubPicture passes the crest's path to loads; it fails only for quebrado.png.
    const auto loads = [](const std::string& path) { return !path.ends_with("quebrado.png"); };
    // On a failed load the message names the crest file, and the old name stays.
    EXPECT_EQ(db.SetClubPicture(0, "quebrado", loads),
              "Não foi possível carregar o escudo quebrado.png");
    EXPECT_EQ(db.clubs()[0].club.picture_name.str(), "Alfa");
    EXPECT_EQ(db.SetClubPicture(0, "bom", loads), "");
    EXPECT_EQ(db.SetClubPicture(0, "so_gif", loads), "");  // no .png to load: the name is taken
    EditorDatabase reloaded;
    reloaded.Load(folder.teams());
    // The last name taken is the one on disk.
    EXPECT_EQ(reloaded.clubs()[0].club.picture_name.str(), "so_gif");
}

std::string FileBytes(const std::string& path) {
    // Reads at most 1 << 20 = 1,048,576 bytes, well above either file's size.
    return ReadRegularFile(path, 1 << 20).bytes;
}

// A write the system refuses (here a file marked read-only, which the writer refuses whoever
// runs it) leaves the tables as the file on disk, so the next good write of that team cannot
// carry the refused change with it.
TEST(EditorWriters, ARefusedWriteLeavesTablesAndFileAsTheyWere) {
    EditorFolder folder;
    t_club_file_record club;
    t_squad_file_record squad;
    // Level 30, id 0 and the starter flag are values a write would change. A refusal must not
    // leave those changes in the tables either.
    EditorFolder::MakeClub(club, squad, "Travado", 1, 15);
    club.level = 30;  // the writer's own fixes must not stay behind either
    club.club_id = 0;
    squad.starter[1] = 1;
    folder.WriteClub("travado.b14", club, squad);
    EditorFolder::MakeClub(club, squad, "Livre", 1, 10);
    club.club_id = 1200;  // written back byte for byte when a move is undone
    club.file_name.set("livre");
    folder.WriteClub("livre.b14", club, squad);
    folder.WriteNationalTeam("29.s11", EditorFolder::MakeNationalTeam(29, 18));
    const std::string club_path = folder.Path("travado.b14");
    const std::string national_path = folder.Path("selecoes/29.s11");
    namespace fs = std::filesystem;
    // Read-only permissions make every write of these two files fail, while livre.b14 stays
    // writable.
    for (const std::string& path : {club_path, national_path})
        fs::permissions(path,
                        fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
    ClubChanges changes;
    changes.coach_name = "Outro";
    // A country other than the home one lets the club edit pass the state check and reach the
    // write.
    changes.country = 5;
    NationalTeamFields national;
    national.coach_name = "Outro";
    national.level = 3;

    struct Case {
        const char* edit;
        std::function<std::string(EditorDatabase&, int club, int free_club)> run;
    };
    // Wraps the commands that answer with a bool: the answer must be false, and the error is
    // passed on so that every case is checked alike.
    const auto flag = [](bool changed, const std::string& error) {
        EXPECT_FALSE(changed);
        return error;
    };
    // One case per command that writes Travado or 29.s11. The moves go both ways, so Livre's file
    // is written too and must go back to its old bytes.
    const std::vector<Case> cases = {
        {"write", [](EditorDatabase& db, int c, int) { return db.WriteClub(c); }},
        {"edit club", [&](EditorDatabase& db, int c, int) { return db.EditClub(c, changes); }},
        {"kit", [](EditorDatabase& db, int c, int) { return db.SetClubKit(c, 4); }},
        {"picture",
         [](EditorDatabase& db, int c, int) { return db.SetClubPicture(c, "novo", {}); }},
        {"add player",
         [](EditorDatabase& db, int c, int) { return db.AddClubPlayer(c, Player("Novo")); }},
        {"edit player",
         [](EditorDatabase& db, int c, int) { return db.EditClubPlayer(c, 3, Player("Outro")); }},
        {"delete player", [](EditorDatabase& db, int c, int) { return db.DeleteClubPlayer(c, 3); }},
        {"starter",
         [&](EditorDatabase& db, int c, int) {
             std::string error;
             return flag(db.ToggleClubStarter(c, 2, &error), error);
         }},
        {"age (F5)",
         [&](EditorDatabase& db, int c, int) {
             std::string error;
             return flag(db.AgeClubPlayer(c, 3, &error), error);
         }},
        {"side (F8)",
         [&](EditorDatabase& db, int c, int) {
             std::string error;
             return flag(db.SetClubPlayerSide(c, 3, 1, &error), error);
         }},
        {"move out", [](EditorDatabase& db, int c, int f) { return db.MovePlayer(3, c, f); }},
        {"move in", [](EditorDatabase& db, int c, int f) { return db.MovePlayer(3, f, c); }},
        {"edit national team",
         [&](EditorDatabase& db, int, int) { return db.EditNationalTeam(29, national); }},
        {"national picture",
         [](EditorDatabase& db, int, int) { return db.SetNationalTeamPicture(29, "nova"); }},
        {"add national player",
         [](EditorDatabase& db, int, int) { return db.AddNationalPlayer(29, Player("Novo")); }},
        {"edit national player", [](EditorDatabase& db, int,
                                    int) { return db.EditNationalPlayer(29, 2, Player("Outro")); }},
        {"delete national player",
         [](EditorDatabase& db, int, int) { return db.DeleteNationalPlayer(29, 2); }},
        {"national starter",
         [&](EditorDatabase& db, int, int) {
             std::string error;
             return flag(db.ToggleNationalStarter(29, 2, &error), error);
         }},
        {"call up",
         [](EditorDatabase& db, int c, int) { return db.CopyPlayerToNationalTeam(c, 3); }},
    };
    // Taken once; no case may change these bytes, so every case compares against the same ones.
    const std::string club_file = FileBytes(club_path);
    const std::string national_file = FileBytes(national_path);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.edit);
        EditorDatabase db;
        // A fresh load per case starts each command from the files on disk.
        db.Load(folder.teams());
        const int locked = ClubNamed(db, "Travado");
        const int free_club = ClubNamed(db, "Livre");
        // The tables of all three teams as loaded, to compare after the refused command.
        const std::string tables =
            EncodeClubFile(db.clubs()[locked].club, db.clubs()[locked].squad);
        const std::string free_tables =
            EncodeClubFile(db.clubs()[free_club].club, db.clubs()[free_club].squad);
        const std::string free_file = FileBytes(folder.Path("livre.b14"));
        const std::string national_tables = EncodeNationalTeamFile(db.national_team(29));
        const std::string error = c.run(db, locked, free_club);
        // The message says the write failed and that the file is read-only.
        EXPECT_TRUE(error.starts_with("Não foi possível gravar o arquivo ")) << error;
        EXPECT_NE(error.find("somente leitura"), std::string::npos) << error;
        // Tables and files of all three teams match what was loaded: nothing of the refused change
        // stays in memory or on disk.
        EXPECT_EQ(EncodeClubFile(db.clubs()[locked].club, db.clubs()[locked].squad), tables);
        EXPECT_EQ(EncodeClubFile(db.clubs()[free_club].club, db.clubs()[free_club].squad),
                  free_tables);
        EXPECT_EQ(EncodeNationalTeamFile(db.national_team(29)), national_tables);
        EXPECT_EQ(FileBytes(club_path), club_file);
        EXPECT_EQ(FileBytes(national_path), national_file);
        EXPECT_EQ(FileBytes(folder.Path("livre.b14")), free_file);
    }
}

TEST(EditorPlayers, AddingDeletingAndStartersFollowTheSquadRules) {
    EditorFolder folder;
    folder.WriteClub("cheio.b14", "Cheio", 1, 23);
    EditorDatabase db;
    db.Load(folder.teams());
    // An empty name is refused before the squad's size is looked at.
    EXPECT_EQ(db.AddClubPlayer(0, Player("")), "Nome do jogador em Branco");
    int slot = 0;
    // The club holds 24 players, so the new one takes slot 25 and the squad is full. The database
    // remembers his nationality, 12, as the last one used.
    ASSERT_EQ(db.AddClubPlayer(0, Player("Vigésimo quinto", 1, 12), &slot), "");
    EXPECT_EQ(slot, 25);
    EXPECT_EQ(db.last_nationality(), 12);
    EXPECT_FALSE(db.CanAddClubPlayer(0));
    EXPECT_EQ(db.AddClubPlayer(0, Player("Sobra")), "Você já tem 25 jogadores no time");

    // Eleven starters at most; a deleted starter frees his place and never returns as one.
    for (int s = 1; s <= 11; ++s) EXPECT_TRUE(db.ToggleClubStarter(0, s));
    // An eleventh starter already stands, so a twelfth is refused.
    EXPECT_FALSE(db.ToggleClubStarter(0, 12));
    EXPECT_EQ(db.ClubStarterCount(0), 11);
    // Slot 3 is player_names[2]; deleting him clears his starter flag, so ten starters remain.
    ASSERT_EQ(db.DeleteClubPlayer(0, 3), "");
    EXPECT_EQ(db.clubs()[0].squad.starter[2], 0);
    EXPECT_EQ(db.ClubStarterCount(0), 10);
    // The freed slot 3 is the first free one, and its newcomer comes in as a reserve.
    ASSERT_EQ(db.AddClubPlayer(0, Player("Reposição"), &slot), "");
    EXPECT_EQ(slot, 3);
    EXPECT_EQ(db.clubs()[0].squad.starter[2], 0);

    // A goalkeeper edited into a forward takes outfield characteristics.
    PlayerFields forward = db.ClubPlayer(0, 1);
    forward.position = 4;
    forward.characteristic1 = 2;  // a goalkeeper's, not offered to a forward
    forward.characteristic2 = 13;
    // An empty name in an edit keeps the player's name, as the last check shows.
    forward.name = "";
    ASSERT_EQ(db.EditClubPlayer(0, 1, forward), "");
    // The goalkeeper's characteristic 2 is replaced with 4, and characteristic 13, open to a
    // forward, is kept.
    EXPECT_EQ(db.clubs()[0].squad.characteristic1[0], 4);
    EXPECT_EQ(db.clubs()[0].squad.characteristic2[0], 13);
    EXPECT_EQ(db.ClubPlayer(0, 1).name, "Cheio 1");

    // The age is set straight in the tables; one AgeClubPlayer takes 41 to 42, and a second one is
    // refused at 42.
    db.clubs()[0].squad.age[4] = 41;
    EXPECT_TRUE(db.AgeClubPlayer(0, 5));
    EXPECT_FALSE(db.AgeClubPlayer(0, 5));
    EXPECT_EQ(db.clubs()[0].squad.age[4], 42);
}

TEST(EditorPlayers, FreeSlotsWithEmptyNamesTakePlayers) {
    EditorFolder folder;
    t_club_file_record club;
    t_squad_file_record squad;
    EditorFolder::MakeClub(club, squad, "Vazio", 1, 11);
    // Slots 13 to 25 get empty raw names instead of kEmptySlotName; the checks show they count as
    // free.
    for (int i = 12; i < kClubSquadSlots; ++i) squad.player_names[i].set_raw("");
    folder.WriteClub("vazio.b14", club, squad);
    folder.WriteClub("origem.b14", "Origem");
    EditorDatabase db;
    db.Load(folder.teams());
    const int vazio = ClubNamed(db, "Vazio");
    const int origem = ClubNamed(db, "Origem");
    int slot = 0;
    ASSERT_EQ(db.AddClubPlayer(vazio, Player("Chegou"), &slot), "");
    // Slot 13 is the first one with an empty name.
    EXPECT_EQ(slot, 13);
    EXPECT_TRUE(db.CanMovePlayerTo(vazio));
    // The moved player takes the next free slot, 14.
    ASSERT_EQ(db.MovePlayer(2, origem, vazio), "");
    EXPECT_EQ(db.ClubPlayer(vazio, 14).name, "Origem 2");
}

// The add dialog fills a national team up to 25 players, as a club's; only copies from clubs
// take it on to the 28 slots its file holds.
TEST(EditorPlayers, NationalTeamsTakeTwentyFivePlayersAddedAndTwentyEightCopied) {
    EditorFolder folder;
    // Team 5 has 24 players and team 7 has 27.
    folder.WriteNationalTeam("5.s11", EditorFolder::MakeNationalTeam(5, 24));
    folder.WriteNationalTeam("7.s11", EditorFolder::MakeNationalTeam(7, 27));
    folder.WriteClub("a.b14", "Alfa");
    EditorDatabase db;
    db.Load(folder.teams());
    EXPECT_TRUE(db.CanAddNationalPlayer(5));
    ASSERT_EQ(db.AddNationalPlayer(5, Player("Último", 2)), "");
    EXPECT_EQ(db.NationalPlayerCount(5), 25);
    // The stored count follows the add to 25.
    EXPECT_EQ(db.national_team(5).reserved1, 25);
    // Team 5 now at 25 and team 7 at 27 are both refused by the add command.
    for (const int country : {5, 7}) {
        SCOPED_TRACE(country);
        EXPECT_FALSE(db.CanAddNationalPlayer(country));
        const int before = db.NationalPlayerCount(country);
        EXPECT_EQ(db.AddNationalPlayer(country, Player("Sobra", 2)),
                  "Você já tem 25 jogadores no time");
        EXPECT_EQ(db.NationalPlayerCount(country), before);
    }
    // player_names index 2 is slot 3. Giving him nationality 5 sends his copies to team 5, three
    // times over, up to 28.
    db.clubs()[0].squad.nationality[2] = 5;
    for (int copied = 26; copied <= 28; ++copied) {
        ASSERT_EQ(db.CopyPlayerToNationalTeam(0, 3), "");
        EXPECT_EQ(db.NationalPlayerCount(5), copied);
    }
    EXPECT_EQ(db.CopyPlayerToNationalTeam(0, 3), "A seleção já tem 28 jogadores");
    // Country 6 has no team: the add answers with an empty message and lists nothing.
    EXPECT_EQ(db.AddNationalPlayer(6, Player("Sem seleção")), "");  // no such team: nothing
    EXPECT_FALSE(db.IsListedNationalTeam(6));
}

TEST(EditorMoves, MovesArriveAsReservesAndFullSquadsAreRefused) {
    EditorFolder folder;
    folder.WriteClub("a.b14", "Alfa", 1, 15);
    folder.WriteClub("b.b14", "Beta", 1, 23);
    folder.WriteClub("c.b14", "Cheio", 1, 24);
    EditorDatabase db;
    db.Load(folder.teams());
    const int a = ClubNamed(db, "Alfa");
    const int b = ClubNamed(db, "Beta");
    const int full = ClubNamed(db, "Cheio");
    // Slot 2 is made a starter, so the move can show that his old flag is cleared.
    db.clubs()[a].squad.starter[1] = 1;
    EXPECT_FALSE(db.CanMovePlayerTo(full));
    // The full club is refused, and the player stays where he was.
    EXPECT_EQ(db.MovePlayer(2, a, full), "O time de destino já tem 25 jogadores");
    EXPECT_EQ(db.ClubPlayer(a, 2).name, "Alfa 2");

    ASSERT_EQ(db.MovePlayer(2, a, b), "");
    // Beta holds 24 players, so he arrives at slot 25 as a reserve.
    EXPECT_EQ(db.ClubPlayer(b, 25).name, "Alfa 2");
    EXPECT_EQ(db.clubs()[b].squad.starter[24], 0);
    EXPECT_EQ(db.clubs()[a].squad.player_names[1].raw(), kEmptySlotName);
    EXPECT_EQ(db.clubs()[a].squad.starter[1], 0);
    EXPECT_FALSE(db.CanMovePlayerTo(b));

    // To his own club: the first free slot, and the old one freed.
    ASSERT_EQ(db.MovePlayer(5, a, a), "");
    // Slot 2, freed by the move above, is Alfa's first free slot.
    EXPECT_EQ(db.ClubPlayer(a, 2).name, "Alfa 5");
    EXPECT_EQ(db.clubs()[a].squad.player_names[4].raw(), kEmptySlotName);

    EditorDatabase reloaded;
    reloaded.Load(folder.teams());
    EXPECT_EQ(reloaded.ClubPlayer(b, 25).name, "Alfa 2");
    // Alfa had 16 players and lost one; the move within the club left the count as it was.
    EXPECT_EQ(reloaded.ClubPlayerCount(a), 15);
}

TEST(EditorMoves, ACopiedPlayerJoinsHisNationalTeamAsAReserve) {
    EditorFolder folder;
    folder.WriteClub("a.b14", "Alfa");
    auto national = EditorFolder::MakeNationalTeam(29, 20);
    for (auto& s : national.starter) s = 1;  // free slots that once held starters
    folder.WriteNationalTeam("29.s11", national);
    folder.WriteNationalTeam("30.s11", EditorFolder::MakeNationalTeam(30, 28));
    EditorDatabase db;
    db.Load(folder.teams());
    ASSERT_EQ(db.CopyPlayerToNationalTeam(0, 3), "");
    // Team 29 holds 20 players, so the copy takes slot 21 (starter index 20) with its old starter
    // flag cleared.
    EXPECT_EQ(db.NationalPlayer(29, 21).name, "Alfa 3");
    EXPECT_EQ(db.national_team(29).starter[20], 0);
    EXPECT_EQ(db.ClubPlayer(0, 3).name, "Alfa 3");  // the club keeps him

    // Index 3 is slot 4. Team 30 is full at 28, team 31 has no file, and 240 has no listed team.
    db.clubs()[0].squad.nationality[3] = 30;
    EXPECT_EQ(db.CopyPlayerToNationalTeam(0, 4), "A seleção já tem 28 jogadores");
    db.clubs()[0].squad.nationality[3] = 31;
    EXPECT_EQ(db.CopyPlayerToNationalTeam(0, 4), "O país do jogador não tem seleção");
    db.clubs()[0].squad.nationality[3] = 240;
    EXPECT_EQ(db.CopyPlayerToNationalTeam(0, 4), "O país do jogador não tem seleção");
}

TEST(EditorNationalTeams, AddingAndEditingANationalTeam) {
    EditorFolder folder;
    folder.WriteNationalTeam("3.s11", EditorFolder::MakeNationalTeam(3, 16));
    auto old = EditorFolder::MakeNationalTeam(4, 16);
    old.version = 10;  // of another version: not listed, and may be added
    folder.WriteNationalTeam("quatro.s11", old);
    EditorDatabase db;
    db.Load(folder.teams());
    NationalTeamFields f;
    f.coach_name = "Treinador";
    // No country is set yet, so the add is refused before the coach is looked at.
    EXPECT_EQ(db.AddNationalTeam(f), "Escolha o país da seleção");
    f.country = 3;
    EXPECT_EQ(db.AddNationalTeam(f),
              "Esta seleção já existe, você pode edita-la clicando em editar");
    f.country = 8;
    f.coach_name = "";
    EXPECT_EQ(db.AddNationalTeam(f), "Nome do técnico não inserido");
    f.coach_name = "Treinador";
    f.picture_name = "simbolo";
    ASSERT_EQ(db.AddNationalTeam(f), "");
    EXPECT_TRUE(db.IsListedNationalTeam(8));
    // A new team has no players, so its squad is not complete.
    EXPECT_EQ(db.national_team(8).squad_complete, 0);
    EXPECT_TRUE(FileExists(folder.Path("selecoes/8.s11")));

    f.country = 4;  // written back to the file it came from, with its old players
    ASSERT_EQ(db.AddNationalTeam(f), "");
    EXPECT_EQ(db.national_team(4).squad_complete, 1);
    // The team stays in quatro.s11; no 4.s11 is created.
    EXPECT_FALSE(FileExists(folder.Path("selecoes/4.s11")));

    f.coach_name = "";
    EXPECT_EQ(db.EditNationalTeam(3, f), "Nome do técnico não inserido");
    f.coach_name = "Outro";
    f.level = 22;
    ASSERT_EQ(db.EditNationalTeam(3, f), "");
    EditorDatabase reloaded;
    reloaded.Load(folder.teams());
    EXPECT_EQ(reloaded.national_team(3).coach_name.str(), "Outro");
    EXPECT_EQ(reloaded.national_team(3).level, 22);
    // The team read from a file of version 10 is stored back with the current version.
    EXPECT_EQ(reloaded.national_team(4).version, kNationalTeamFileVersion);
    EXPECT_EQ(reloaded.national_team(8).picture_name.str(), "simbolo");
}

TEST(EditorClubs, ALetterInACountryListGoesToTheFirstCountryWithIt) {
    struct Case {
        char32_t key;
        int current;
        int expected;
    };
    for (const Case& c : std::vector<Case>{
             {'A', 29, 0},
             {'b', 0, 17},   // either case
             {'E', 29, 57},  // the first with the letter, not the next after the current
             {'M', 0, 121},  // "Ma...", not the first "M..." (Montenegro)
             {'m', 0, 121},
             {'W', 29, 29},  // no country: the choice stays
             {'7', 29, 29},  // no letter
             {U'Á', 29, 29}}) {
        // The key is printed as a number, so a failing case names its character whatever the
        // terminal shows.
        EXPECT_EQ(CountryForKey(c.key, c.current), c.expected) << static_cast<int>(c.key);
    }
}

TEST(EditorClubs, SafeFileNames) {
    // Letters, digits, underscores, hyphens and inner blanks are taken.
    for (const char* ok : {"clube", "Clube_Novo-2", "sao paulo", "a"})
        EXPECT_TRUE(IsSafeClubFileName(ok)) << ok;
    // Refused: empty names, path separators, dots, blanks at either end, non-ASCII letters, a
    // colon, and a name of 22 letters.
    for (const char* bad :
         {"", "a/b", "a\\b", "..", "a.b", " lead", "trail ", "é", "a:b", "abcdefghijklmnopqrstuv"})
        EXPECT_FALSE(IsSafeClubFileName(bad)) << bad;
}

}  // namespace
}  // namespace kv
