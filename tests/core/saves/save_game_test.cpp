#include "core/save_game.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <deque>
#include <filesystem>
#include <fstream>

#include "core/game_data.h"
#include "core/record_domains.h"
#include "core/saved_game.h"
#include "core/saved_game_files.h"
#include "platform/base/files.h"
#include "season/load_game.h"
#include "tests/core/saves/saves_world.h"

namespace kv {
namespace {

namespace fs = std::filesystem;

// Answers the save questions from a script and records every question and message.
class ScriptedDialogs : public SaveGameDialogs {
  public:
    std::deque<std::string> names;
    std::deque<bool> overwrite_answers;
    std::vector<std::string> log;

    std::string AskSaveName() override {
        log.push_back("name?");
        if (names.empty()) return {};
        std::string n = names.front();
        names.pop_front();
        return n;
    }
    bool ConfirmOverwrite(std::string_view question) override {
        log.push_back(std::string(question));
        const bool yes = !overwrite_answers.empty() && overwrite_answers.front();
        if (!overwrite_answers.empty()) overwrite_answers.pop_front();
        return yes;
    }
    void ShowError(std::string_view message) override { log.push_back(std::string(message)); }
};

std::string FileBytes(const std::string& path) {
    return ReadFile(path).value_or("<missing>");
}

class SaveGameTest : public ::testing::Test {
  protected:
    void SetUp() override {
        test::FillWorld(Game(), true);
        Game().game_state.save_name.clear();
    }
    void TearDown() override { Game().Reset(); }
    test::SavesFolder folder_;
    ScriptedDialogs dialogs_;
};

TEST_F(SaveGameTest, TheFirstSaveAsksForANameAndLaterSavesReuseIt) {
    dialogs_.names = {"campanha"};
    ASSERT_TRUE(SaveGame(dialogs_));
    EXPECT_EQ(dialogs_.log, std::vector<std::string>{"name?"});
    EXPECT_EQ(Game().game_state.save_name.str(), "campanha.s14");
    const std::string first = FileBytes(folder_.sav("campanha.s14"));
    EXPECT_TRUE(first == WriteSavedGame(Game()));

    Game().game_state.calendar_day = 200;
    ASSERT_TRUE(SaveGame(dialogs_));
    EXPECT_EQ(dialogs_.log.size(), 1u) << "no second question";
    EXPECT_FALSE(FileBytes(folder_.sav("campanha.s14")) == first);
    EXPECT_EQ(ListSavedGames(), std::vector<std::string>{"campanha.s14"}) << "no temporary left";
}

TEST_F(SaveGameTest, AnExistingNameAsksBeforeOverwriting) {
    std::ofstream(folder_.sav("velho.s14")) << "old";
    std::ofstream(folder_.sav("velho2.s14")) << "old";
    struct Case {
        std::deque<std::string> names;
        std::deque<bool> answers;
        std::vector<std::string> log;
        std::string saved_as;
    };
    const std::string q(kOverwriteQuestion);
    const Case cases[] = {
        {{"velho"}, {true}, {"name?", q}, "velho.s14"},
        {{"velho", "novo"}, {false}, {"name?", q, "name?"}, "novo.s14"},
        {{"VELHO2"}, {true}, {"name?", q}, "VELHO2.s14"},  // names ignore case, as on Windows
        {{"velh"}, {}, {"name?"}, "velh.s14"},             // the beginning of a name is not it
    };
    for (const Case& c : cases) {
        Game().game_state.save_name.clear();
        dialogs_.log.clear();
        dialogs_.names = c.names;
        dialogs_.overwrite_answers = c.answers;
        EXPECT_TRUE(SaveGame(dialogs_)) << c.saved_as;
        EXPECT_EQ(dialogs_.log, c.log) << c.saved_as;
        EXPECT_EQ(Game().game_state.save_name.str(), c.saved_as);
    }
    EXPECT_EQ(ListSavedGames(),
              (std::vector<std::string>{"novo.s14", "velh.s14", "velho.s14", "velho2.s14"}))
        << "VELHO2 replaced velho2.s14 under its own name";
}

TEST_F(SaveGameTest, NamesTheFileSystemCannotHoldAreRefused) {
    const std::string refused[] = {"a/b", "a\\b", "..",  "x..y", "c:d",
                                   "a*",  "que?", "<a>", "a|b",  "aspas\""};
    for (const std::string& name : refused) {
        Game().game_state.save_name.clear();
        dialogs_.log.clear();
        fs::remove(folder_.sav("ok.s14"));
        dialogs_.names = {name, "ok"};
        EXPECT_TRUE(SaveGame(dialogs_)) << name;
        EXPECT_EQ(dialogs_.log,
                  (std::vector<std::string>{"name?", std::string(kBadSaveNameMessage), "name?"}))
            << name;
    }
    for (const std::string name : {"Campeão de 2015", "a.b", "  espaço"})
        EXPECT_TRUE(IsAcceptableSaveName(name)) << name;
    EXPECT_EQ(ListSavedGames(), std::vector<std::string>{"ok.s14"});
}

// A control character, the code page's undefined characters among them, is refused with the
// names' message for it, which says what is wrong, not the file names' message for "..", "\",
// "/" and ":"; nothing is written under it.
TEST_F(SaveGameTest, ControlAndUndefinedCharactersAreRefusedWithTheirOwnMessage) {
    const std::string refused[] = {"tab\there", "\x01",   "Ana\u0081", "\u008D",
                                   "x\u008Fy",  "\u0090", "a\u009D"};
    for (const std::string& name : refused) {
        SCOPED_TRACE(name);
        Game().game_state.save_name.clear();
        dialogs_.log.clear();
        fs::remove(folder_.sav("ok.s14"));
        dialogs_.names = {name, "ok"};
        EXPECT_TRUE(SaveGame(dialogs_));
        EXPECT_EQ(dialogs_.log, (std::vector<std::string>{
                                    "name?", std::string(kNameControlCharactersMessage), "name?"}));
        EXPECT_FALSE(IsAcceptableSaveName(name));
    }
    EXPECT_EQ(ListSavedGames(), std::vector<std::string>{"ok.s14"});
}

// A soft hyphen shows nothing in the load window's list: the file's name leaves it out, as the
// game's names do.
TEST_F(SaveGameTest, ASoftHyphenIsLeftOutOfTheFileName) {
    dialogs_.names = {"\u00ADCam\u00ADpeão\u00AD 2015"};
    ASSERT_TRUE(SaveGame(dialogs_));
    EXPECT_EQ(dialogs_.log, std::vector<std::string>{"name?"});
    EXPECT_EQ(Game().game_state.save_name.str(), "Campeão 2015.s14");
    EXPECT_EQ(ListSavedGames(), std::vector<std::string>{"Campeão 2015.s14"});
}

// A save's name is a typed name like any other: a character the game cannot keep is refused
// with the names' message, a letter the code page lacks is kept as its plain letter, and the
// blanks around the name are dropped; the file takes the name the game keeps.
TEST_F(SaveGameTest, ANameIsKeptInPlainLettersAndACharacterWithoutOneIsRefused) {
    dialogs_.names = {"日本", "  Đorđe Čolić  "};
    ASSERT_TRUE(SaveGame(dialogs_));
    EXPECT_EQ(dialogs_.log, (std::vector<std::string>{
                                "name?", std::string(kNameOutsideCodePageMessage), "name?"}));
    EXPECT_EQ(Game().game_state.save_name.str(), "Dorde Colic.s14");
    EXPECT_EQ(ListSavedGames(), std::vector<std::string>{"Dorde Colic.s14"});
}

// A name of blanks alone would be listed as nothing by the load window: refused with its own
// message, and the window asks again; nothing is written under it.
TEST_F(SaveGameTest, NamesOfBlanksAloneAreRefused) {
    for (const std::string& name :
         {std::string(" "), std::string("   "), std::string("\u00A0"), std::string(" \u00A0 ")}) {
        Game().game_state.save_name.clear();
        dialogs_.log.clear();
        fs::remove(folder_.sav("ok.s14"));
        dialogs_.names = {name, "ok"};
        EXPECT_TRUE(SaveGame(dialogs_)) << '"' << name << '"';
        EXPECT_EQ(dialogs_.log,
                  (std::vector<std::string>{"name?", std::string(kBlankSaveNameMessage), "name?"}))
            << '"' << name << '"';
        EXPECT_FALSE(IsAcceptableSaveName(name)) << '"' << name << '"';
    }
    EXPECT_EQ(ListSavedGames(), std::vector<std::string>{"ok.s14"});
}

// A name longer than the field is refused, never saved cut under another name; one of 30
// characters (30 bytes in the files' code page) is kept whole.
TEST_F(SaveGameTest, ANameLongerThanItsFieldIsRefusedNotCut) {
    const std::string accented = "çã" + std::string(28, 'x');
    dialogs_.names = {std::string(31, 'x'), accented};
    ASSERT_TRUE(SaveGame(dialogs_));
    EXPECT_EQ(dialogs_.log[1], kLongSaveNameMessage);
    EXPECT_EQ(Game().game_state.save_name.str(), accented + ".s14");
    EXPECT_EQ(ListSavedGames(), std::vector<std::string>{accented + ".s14"});
}

TEST_F(SaveGameTest, NoNameSavesNothing) {
    EXPECT_FALSE(SaveGame(dialogs_));
    EXPECT_TRUE(ListSavedGames().empty());
    EXPECT_TRUE(Game().game_state.save_name.empty());
}

TEST_F(SaveGameTest, AFailedSaveKeepsTheOldFileAndTheGame) {
    dialogs_.names = {"carreira"};
    ASSERT_TRUE(SaveGame(dialogs_));
    const std::string good = FileBytes(folder_.sav("carreira.s14"));
    Game().game_state.calendar_day = 300;
    const std::string game_before = WriteSavedGame(Game());
    {
        const test::FileSizeLimit full_disk(4096);
        EXPECT_FALSE(SaveGame(dialogs_));
    }
    EXPECT_EQ(dialogs_.log.back(), kSaveErrorMessage);
    EXPECT_TRUE(FileBytes(folder_.sav("carreira.s14")) == good);
    EXPECT_TRUE(WriteSavedGame(Game()) == game_before);
    EXPECT_EQ(Game().game_state.save_name.str(), "carreira.s14") << "a kept name stays";
    EXPECT_EQ(ListSavedGames(), std::vector<std::string>{"carreira.s14"});
}

TEST_F(SaveGameTest, AFailedFirstSaveAsksForTheNameAgain) {
    fs::remove_all(folder_.root() + "/sav");
    std::ofstream(folder_.root() + "/sav") << "a file where the folder should be";
    dialogs_.names = {"primeiro"};
    EXPECT_FALSE(SaveGame(dialogs_));
    EXPECT_EQ(dialogs_.log, (std::vector<std::string>{"name?", std::string(kSaveErrorMessage)}));
    EXPECT_TRUE(Game().game_state.save_name.empty());

    fs::remove(folder_.root() + "/sav");
    fs::create_directory(folder_.root() + "/sav");
    dialogs_.log.clear();
    dialogs_.names = {"segundo"};
    EXPECT_TRUE(SaveGame(dialogs_));
    EXPECT_EQ(dialogs_.log, std::vector<std::string>{"name?"});
}

TEST_F(SaveGameTest, AReadOnlySaveIsRefusedAndALinkIsSavedThrough) {
    dialogs_.names = {"guardado"};
    ASSERT_TRUE(SaveGame(dialogs_));
    const std::string path = folder_.sav("guardado.s14");
    const std::string good = FileBytes(path);
    fs::permissions(path, fs::perms(0444));
    Game().game_state.calendar_day = 300;
    EXPECT_FALSE(SaveGame(dialogs_));
    EXPECT_EQ(dialogs_.log.back(), kSaveErrorMessage);
    EXPECT_TRUE(FileBytes(path) == good);
    EXPECT_EQ(fs::status(path).permissions(), fs::perms(0444));

    fs::permissions(path, fs::perms(0640));
    fs::create_symlink("guardado.s14", folder_.sav("atalho.s14"));
    ASSERT_TRUE(SaveGameToFile(folder_.sav("atalho.s14")));
    EXPECT_TRUE(fs::is_symlink(folder_.sav("atalho.s14")));
    EXPECT_TRUE(FileBytes(path) == WriteSavedGame(Game()));
    EXPECT_EQ(fs::status(path).permissions(), fs::perms(0640));

    std::string error;
    EXPECT_FALSE(SaveGameToFile("", &error));
    EXPECT_FALSE(error.empty());
}

// A game grown past what the load takes is told so and never written: the last good save
// stays, in the save window's path and the headless runner's alike. The bound is lowered to
// stand in for a game of two hundred seasons.
TEST_F(SaveGameTest, AGameTooLargeToLoadAgainIsNotSavedAndTheLastGoodSaveStays) {
    dialogs_.names = {"longa"};
    ASSERT_TRUE(SaveGame(dialogs_));
    const std::string path = folder_.sav("longa.s14");
    const std::string good = FileBytes(path);
    ASSERT_EQ(SavedGameSize(Game()), good.size()) << "the size counted is the size written";

    Game().game_state.calendar_day = 300;
    const SavedGameSizeLimitForTest limit(good.size() - 1);
    EXPECT_FALSE(SaveGame(dialogs_));
    EXPECT_EQ(dialogs_.log.back(), kSaveTooLargeMessage);
    std::string error;
    EXPECT_FALSE(SaveGameToFile(path, &error));
    EXPECT_EQ(error, kSaveTooLargeMessage);
    EXPECT_TRUE(FileBytes(path) == good);
    EXPECT_EQ(ListSavedGames(), std::vector<std::string>{"longa.s14"});
    // The reader holds the same bound: what was refused would not have loaded.
    GameData scratch;
    std::string message;
    EXPECT_FALSE(ReadSavedGame(WriteSavedGame(Game()), scratch, message));
}

// A save the load would refuse replaces no saved game: the old file stays byte for byte, the new
// one is kept beside it under a name the load window does not list, the player is told the
// load's words with the field, and the game goes on as it was. Once the load takes it, the save
// replaces the file as before.
TEST_F(SaveGameTest, ASaveTheLoadWouldRefuseReplacesNoSavedGameAndIsKeptApart) {
    LoadReadBack read_back;
    dialogs_.names = {"carreira"};
    ASSERT_TRUE(SaveGame(dialogs_, &read_back));
    const std::string path = folder_.sav("carreira.s14");
    const std::string good = FileBytes(path);
    Game().game_state.autosave_mode = 2;
    const std::string game_before = WriteSavedGame(Game());
    {
        const test::DayNarrowedLoad narrowed(Game());
        EXPECT_FALSE(SaveGame(dialogs_, &read_back));
        const std::string message = dialogs_.log.back();
        EXPECT_TRUE(message.starts_with(kSaveRefusedMessage)) << message;
        EXPECT_NE(message.find("carreira.s14.recusado"), std::string::npos) << message;
        EXPECT_TRUE(message.ends_with(std::string(kInvalidSaveMessage) + ": " +
                                      test::DayNarrowedLoad::Fault(Game())))
            << message;
        EXPECT_TRUE(FileBytes(path) == good);
        EXPECT_TRUE(WriteSavedGame(Game()) == game_before);
        EXPECT_EQ(Game().game_state.save_name.str(), "carreira.s14");
        EXPECT_EQ(ListSavedGames(), std::vector<std::string>{"carreira.s14"});

        // A first save refused leaves no file of its name, and asks for the name again.
        Game().game_state.save_name.clear();
        dialogs_.names = {"nova"};
        EXPECT_FALSE(SaveGame(dialogs_, &read_back));
        EXPECT_FALSE(fs::exists(folder_.sav("nova.s14")));
        EXPECT_TRUE(fs::exists(folder_.sav("nova.s14.recusado")));
        EXPECT_TRUE(Game().game_state.save_name.empty());
        Game().game_state.save_name.set("carreira.s14");
    }
    // What was kept apart is the game the refused save wrote: without the narrower check it loads.
    const LoadOutcome kept = LoadGameFromFile(folder_.sav("carreira.s14.recusado"));
    ASSERT_TRUE(kept.loaded) << kept.message;
    EXPECT_EQ(Game().game_state.autosave_mode, 2);

    // Loaded under a name that is no saved game's, it would ask for one: the game's is kept.
    Game().game_state.save_name.set("carreira.s14");
    EXPECT_TRUE(SaveGame(dialogs_, &read_back));
    EXPECT_TRUE(FileBytes(path) != good);
    const LoadOutcome replaced = LoadGameFromFile(path);
    ASSERT_TRUE(replaced.loaded) << replaced.message;
    EXPECT_EQ(Game().game_state.autosave_mode, 2);
    EXPECT_EQ(ListSavedGames(), std::vector<std::string>{"carreira.s14"});
}

// The read-back of a save that fails half-way is given no end, and the next save reads its own.
TEST_F(SaveGameTest, AReadBackOutlivesASaveThatFailedHalfWay) {
    LoadReadBack read_back;
    const std::string path = folder_.sav("meio.s14");
    {
        const test::FileSizeLimit full_disk(4096);
        EXPECT_FALSE(SaveGameToFile(path, nullptr, &read_back));
    }
    EXPECT_FALSE(fs::exists(path));
    std::string error;
    EXPECT_TRUE(SaveGameToFile(path, &error, &read_back)) << error;
    EXPECT_TRUE(FileBytes(path) == WriteSavedGame(Game()));
}

// The read-back reads each piece where the save lends it, with no copy: the save writes over its
// buffer as soon as Settle returns, and the verdict is still the load's own, for a game it takes
// and one it refuses, whatever the size of the pieces.
TEST_F(SaveGameTest, AReadBackReadsThePiecesWhereTheyAreLentAndGivesTheLoadsVerdict) {
    const std::string good = WriteSavedGame(Game());
    std::string bad_count = good;
    const std::int32_t huge = 1 << 30;
    std::memcpy(bad_count.data() + kSavedGameHeadSize, &huge, 4);  // the players' count
    const LoadOutcome refused = LoadGameFromBytes(bad_count, "lido.s14");
    ASSERT_FALSE(refused.loaded);
    struct Case {
        const char* what;
        const std::string& bytes;
        std::string verdict;
    };
    const Case cases[] = {{"a game the load takes", good, ""},
                          {"a count past the end", bad_count, refused.message}};
    LoadReadBack read_back;
    for (const Case& c : cases) {
        for (const std::size_t piece :
             {std::size_t{100}, std::size_t{4096}, std::size_t{1} << 16}) {
            std::string buffer(piece, '\0');
            read_back.Begin(c.bytes.size(), "lido.s14");
            for (std::size_t at = 0; at < c.bytes.size(); at += piece) {
                const std::size_t n = std::min(piece, c.bytes.size() - at);
                std::memcpy(buffer.data(), c.bytes.data() + at, n);
                read_back.Piece(std::string_view(buffer.data(), n));
                read_back.Settle();
                std::fill(buffer.begin(), buffer.end(), '\xA5');
            }
            EXPECT_EQ(read_back.End(), c.verdict) << c.what << ", pieces of " << piece;
        }
    }
}

// The cause of a failed write is said in Portuguese, never in the system's English.
TEST_F(SaveGameTest, AFailedWriteSaysItsCauseInPortuguese) {
    struct Case {
        int error_number;
        const char* text;
    };
    const Case cases[] = {
        {EACCES, "sem permissão"},
        {EPERM, "sem permissão"},
        {ENOSPC, "disco cheio"},
        {EDQUOT, "disco cheio"},
        {EROFS, "disco ou pasta somente leitura"},
        {ENOTDIR, "o caminho passa por um arquivo que não é uma pasta"},
    };
    for (const Case& c : cases) EXPECT_EQ(FileErrorText(c.error_number), c.text) << c.error_number;
    EXPECT_EQ(FileErrorText(EXDEV), std::strerror(EXDEV)) << "no Portuguese text fits";

    // A folder nobody may write in, not even root: the message says so in Portuguese.
    std::string error;
    ASSERT_FALSE(SaveGameToFile("/sys/novo.s14", &error));
    EXPECT_EQ(error.find(std::strerror(EACCES)), std::string::npos) << error;
    EXPECT_EQ(error.find(std::strerror(EROFS)), std::string::npos) << error;
    EXPECT_TRUE(error.find("sem permissão") != std::string::npos ||
                error.find("somente leitura") != std::string::npos)
        << error;
}

// A saved game whose file name the save name cannot hold exactly is loaded, and its first save
// asks for a name instead of writing another file under a cut or altered name.
TEST_F(SaveGameTest, ALoadedFileWhoseNameDoesNotFitAsksForANameAtItsFirstSave) {
    const std::string names[] = {std::string(51, 'a') + ".s14", "partida ŝ.s14"};
    for (const std::string& name : names) {
        SCOPED_TRACE(name);
        fs::remove_all(folder_.root() + "/sav");
        fs::create_directory(folder_.root() + "/sav");
        test::FillWorld(Game(), true);
        {
            std::ofstream out(folder_.sav(name), std::ios::binary);
            out << WriteSavedGame(Game());
        }
        const LoadOutcome out = LoadSelectedGame(name);
        ASSERT_TRUE(out.loaded) << out.message;
        EXPECT_TRUE(Game().game_state.save_name.empty());

        dialogs_.log.clear();
        dialogs_.names = {"outra"};
        ASSERT_TRUE(SaveGame(dialogs_));
        EXPECT_EQ(dialogs_.log, std::vector<std::string>{"name?"});
        std::vector<std::string> listed{name, "outra.s14"};
        std::sort(listed.begin(), listed.end());
        EXPECT_EQ(ListSavedGames(), listed) << "the name typed, never a cut one";
    }
    // A name that fits is kept: the next save writes back without asking.
    ASSERT_TRUE(LoadSelectedGame("outra.s14").loaded);
    EXPECT_EQ(Game().game_state.save_name.str(), "outra.s14");
}

// Whatever stands in a saved game's place in the folder, the preview and the load answer at
// once, nothing is read past what a saved game can hold, and the load says why it could not
// read: the system's cause, in words (a read the system fails, from /proc/self/mem, whose
// first page is never mapped).
TEST_F(SaveGameTest, APipeOrADeviceNamedLikeASaveIsNotRead) {
    ASSERT_EQ(::mkfifo(folder_.sav("cano.s14").c_str(), 0644), 0);
    fs::create_symlink("/dev/zero", folder_.sav("zeros.s14"));
    fs::create_symlink("/proc/self/mem", folder_.sav("memoria.s14"));
    fs::create_directory(folder_.sav("pasta.s14"));
    const struct {
        const char* name;
        const char* cause;
    } cases[] = {
        {"cano.s14", "não é um arquivo comum"},
        {"zeros.s14", "não é um arquivo comum"},
        {"pasta.s14", "não é um arquivo comum"},
        {"memoria.s14", "erro de leitura ou gravação no disco"},
    };
    for (const auto& c : cases) {
        EXPECT_FALSE(ReadSavedGamePreview(c.name).readable) << c.name;
        const LoadOutcome out = LoadSelectedGame(c.name);
        EXPECT_FALSE(out.loaded) << c.name;
        EXPECT_EQ(out.message, std::string(kLoadOpenErrorMessage) + ": " + c.cause) << c.name;
    }
}

// Bytes this process has read from files so far.
long long BytesReadSoFar() {
    std::ifstream io("/proc/self/io");
    std::string key;
    long long value = 0;
    while (io >> key >> value)
        if (key == "rchar:") return value;
    return -1;
}

// A file with a good head but larger than any saved game is refused from its size alone: its
// body is never read (a sparse file, so the test writes nothing of it either).
TEST_F(SaveGameTest, AFileLargerThanAnySaveIsRefusedUnread) {
    dialogs_.names = {"enorme"};
    ASSERT_TRUE(SaveGame(dialogs_));
    const std::string path = folder_.sav("enorme.s14");
    fs::resize_file(path, kMaxSavedGameSize + 1);
    const std::string running = WriteSavedGame(Game());
    const long long before = BytesReadSoFar();
    const LoadOutcome out = LoadSelectedGame("enorme.s14");
    const long long read = BytesReadSoFar() - before;
    EXPECT_FALSE(out.loaded);
    EXPECT_EQ(out.message, kCorruptSaveMessage);
    ASSERT_GE(before, 0) << "/proc/self/io";
    EXPECT_LT(read, 1 << 20) << "bytes read";
    EXPECT_TRUE(WriteSavedGame(Game()) == running);
}

TEST_F(SaveGameTest, SavedGamesLoadBackFromTheFolder) {
    dialogs_.names = {"ida"};
    ASSERT_TRUE(SaveGame(dialogs_));
    const std::string saved = FileBytes(folder_.sav("ida.s14"));
    Game().Reset();

    EXPECT_EQ(LoadSelectedGame("").message, "") << "nothing selected, nothing happens";
    EXPECT_EQ(LoadSelectedGame("nenhum.s14").message,
              std::string(kLoadOpenErrorMessage) + ": o arquivo não existe");
    const LoadOutcome out = LoadSelectedGame("ida.s14");
    ASSERT_TRUE(out.loaded) << out.message;
    ASSERT_TRUE(SaveGameToFile(folder_.sav("volta.s14")));
    EXPECT_TRUE(FileBytes(folder_.sav("volta.s14")) == saved);

    std::ofstream(folder_.sav("de fora..s14")) << "a name the game would not give";
    EXPECT_TRUE(DeleteSavedGame("de fora..s14"));
    EXPECT_TRUE(DeleteSavedGame("ida.s14"));
    EXPECT_FALSE(DeleteSavedGame("ida.s14"));
    EXPECT_FALSE(DeleteSavedGame("../sav/volta.s14"));
    EXPECT_EQ(ListSavedGames(), std::vector<std::string>{"volta.s14"});
}

TEST_F(SaveGameTest, ThePreviewNamesTheCoachAndTheClub) {
    GameData& g = Game();
    g.teams[3].name.set("Sociedade Esportiva X");
    g.coaches[3].name.set("Técnico Três");
    g.teams[26].name.set("Seleção do Brasil");
    g.teams[26].coach = 3;  // the coach of club 3 leads it in the tournament
    struct Case {
        int match_kind;
        const char* club;
    };
    const Case cases[] = {
        {1, "Sociedade Esportiva X"},
        {10, "Sociedade Esportiva X"},
        {7, "Seleção do Brasil (Socied"},  // cut to 25 characters
        {9, "Seleção do Brasil (Socied"},
    };
    for (const Case& c : cases) {
        g.game_state.match_kind = c.match_kind;
        RefreshPreviewNames(g);
        EXPECT_EQ(g.game_state.preview_club_name.str(), c.club) << c.match_kind;
        EXPECT_EQ(g.game_state.preview_coach_name.str(), "Técnico Três");
    }
    g.game_state.preview_club_name.set("antes");
    g.game_state.match_kind = ckNationalLeague;
    g.game_state.user_club = -1;
    RefreshPreviewNames(g);
    EXPECT_EQ(g.game_state.preview_club_name.str(), "antes") << "no club: the field stays";
}

// Two hot-seat coaches in a tournament: the hub hands the turn to a national team's coach
// (national_team, current_coach) and leaves user_club as the last club turn or line-up left it.
// Whatever it names, the preview is the turn's coach, his national team and his own club.
TEST_F(SaveGameTest, ThePreviewOfANationalTeamTurnNamesOneCoachHisClubAndHisTeam) {
    GameData& g = Game();
    g.teams[3].name.set("Ferroviário Paulista");
    g.coaches[3].name.set("Paulo Mendes");
    g.teams[5].name.set("Atlético Sul");
    g.coaches[5].name.set("Rui Dantas");
    g.teams[26].name.set("Uruguai");
    g.teams[27].name.set("Brasil");
    g.teams[26].coach = 5;
    g.teams[27].coach = 3;
    g.game_state.match_kind = ckWorldCup;
    struct Case {
        const char* what;
        int user_club, national_team;
        const char* coach;
        const char* club;
    };
    const Case cases[] = {
        // The first turn of the day after a day of club turns that coach 3 ended.
        {"a club turn before", 3, 26, "Rui Dantas", "Uruguai (Atlético Sul)"},
        // The second turn, after the first coach lined his national team up.
        {"a line-up before", 26, 27, "Paulo Mendes", "Brasil (Ferroviário Pauli"},
        {"his own club", 3, 27, "Paulo Mendes", "Brasil (Ferroviário Pauli"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        g.game_state.user_club = c.user_club;
        g.game_state.national_team = c.national_team;
        RefreshPreviewNames(g);
        EXPECT_EQ(g.game_state.preview_coach_name.str(), c.coach);
        EXPECT_EQ(g.game_state.preview_club_name.str(), c.club);
    }
    // A coach between clubs leads his national team alone; a national team nobody leads is no
    // one's turn, and the user's club is named.
    g.coaches[5].club = -1;
    g.game_state.national_team = 26;
    RefreshPreviewNames(g);
    EXPECT_EQ(g.game_state.preview_coach_name.str(), "Rui Dantas");
    EXPECT_EQ(g.game_state.preview_club_name.str(), "Uruguai");
    g.teams[26].coach = -1;
    g.game_state.user_club = 3;
    RefreshPreviewNames(g);
    EXPECT_EQ(g.game_state.preview_coach_name.str(), "Paulo Mendes");
    EXPECT_EQ(g.game_state.preview_club_name.str(), "Ferroviário Paulista");
}

TEST_F(SaveGameTest, ThePreviewShowsTheNextMatch) {
    t_game_state s;
    s.league_round = 12;
    s.league_turn = 2;
    const std::pair<int, const char*> texts[] = {
        {0, "Amistoso"},
        {1, "Campeonato Nacional 12ª rodada - 2º turno"},
        {2, "Copa Nacional"},
        {3, "Campeonato estadual"},
        {4, "Libertadores/Liga Campeões"},
        {5, "Mundial Interclubes"},
        {6, "Sul-Americana/Liga Europa"},
        {7, "Copa do Mundo"},
        {8, "Copa América"},
        {9, "Eurocopa"},
        {10, "Recopa"},
        {11, ""},
        {-1, ""},
    };
    for (const auto& [kind, text] : texts) {
        s.match_kind = kind;
        EXPECT_EQ(NextMatchText(s), text) << kind;
    }
}

TEST_F(SaveGameTest, ThePreviewReadsOnlyTheHead) {
    Game().game_state.match_kind = 7;
    Game().teams[Game().game_state.national_team].coach = 3;  // the user's coach leads it
    Game().game_state.season = 3;
    dialogs_.names = {"copa"};
    ASSERT_TRUE(SaveGame(dialogs_));
    const std::string saved = FileBytes(folder_.sav("copa.s14"));

    SavedGamePreview p = ReadSavedGamePreview("copa.s14");
    EXPECT_TRUE(p.readable && p.valid);
    EXPECT_EQ(p.coach, Game().coaches[3].name.str());
    EXPECT_EQ(p.club, Game().game_state.preview_club_name.str());
    EXPECT_EQ(p.year, "2016");
    EXPECT_EQ(p.next_match, "Copa do Mundo");

    p = PreviewSavedGameHead(saved.substr(0, kSavedGameHeadSize));
    EXPECT_TRUE(p.valid) << "the tables are not needed";
    std::string v13 = saved;
    v13[8] = 13;
    p = PreviewSavedGameHead(v13);
    EXPECT_TRUE(p.readable && !p.valid);
    EXPECT_EQ(p.next_match, "arquivo inválido");
    EXPECT_EQ(p.coach, "");
    EXPECT_FALSE(PreviewSavedGameHead(saved.substr(0, 100)).readable);
    EXPECT_FALSE(ReadSavedGamePreview("sumiu.s14").readable);
}

}  // namespace
}  // namespace kv
