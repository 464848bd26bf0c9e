/*
 * Tests the path helpers, the lookup that ignores case, folder listings, whole-file reads and the
 * atomic writes of the platform's file layer against a real temporary folder. FilesTest creates a
 * fresh folder with mkdtemp for each test, fills it with mixed-case names under Teams, and removes
 * it in TearDown, so every test starts from the same layout. The Paths tests work on strings alone
 * and need no folder. The atomic-write tests check the contents, the permissions, symlinks, the
 * error text and leftover temporaries; they look for those temporaries by listing Teams or sav
 * with the pattern ".*".
 */
#include "platform/base/files.h"

#include <gtest/gtest.h>
#include <fcntl.h>
#include <stdlib.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

namespace kv {
namespace {

namespace fs = std::filesystem;

// A folder laid out the way a teams database copied from a case-insensitive disk looks.
class FilesTest : public ::testing::Test {
protected:
    void SetUp() override {
        // mkdtemp replaces the XXXXXX in place, so the template has to be a mutable string; the
        // test stops here if the folder cannot be made.
        std::string templ = (fs::temp_directory_path() / "kvfilesXXXXXX").string();
        ASSERT_NE(::mkdtemp(templ.data()), nullptr);
        root_ = templ;
        fs::create_directories(root_ / "Teams" / "Escudos");
        fs::create_directories(root_ / "Teams" / "selecoes");
        // Names differ in case from how the tests ask for them, and one holds a non-ASCII letter,
        // so lookups must fold case across UTF-8.
        Put("Teams/Escudos/Flamengo.PNG", "png");
        Put("Teams/CLUBE1.B14", "one");
        Put("Teams/clube2.b14", "two");
        Put("Teams/readme.txt", "txt");
        Put("Teams/São.b14", "sao");
        Put("Teams/abc.b14", "abc");
    }
    // remove_all also clears any fifos, links and extra folders a test adds.
    void TearDown() override { fs::remove_all(root_); }

    void Put(const std::string& rel, const std::string& bytes) {
        // Written in binary so the bytes land exactly as given.
        std::ofstream(root_ / rel, std::ios::binary) << bytes;
    }
    // Joins under the root as written, without correcting case; tests compare ResolvePath's answer
    // with At of the real spelling.
    std::string At(const std::string& rel) const { return (root_ / rel).string(); }

    fs::path root_;
};

TEST(Paths, WindowsSeparatorsAndParts) {
    EXPECT_EQ(NativePath("teams\\escudos\\x.png"), "teams/escudos/x.png");
    EXPECT_EQ(JoinPath("sav", "jogo.sav"), "sav/jogo.sav");
    // A separator on both sides of the join collapses to one, and a backslash counts as a
    // separator.
    EXPECT_EQ(JoinPath("sav/", "\\jogo.sav"), "sav/jogo.sav");
    EXPECT_EQ(JoinPath("", "x"), "x");
    EXPECT_EQ(FileNameOf("teams\\escudos\\x.png"), "x.png");
    EXPECT_EQ(FolderOf("sav/jogo1.sav"), "sav");
    EXPECT_EQ(FolderOf("jogo1.sav"), "");
    // The root folder stays "/" rather than becoming empty.
    EXPECT_EQ(FolderOf("/x"), "/");
    EXPECT_EQ(ExtensionOf("a/x.B14"), ".B14");
    // A dot in a folder name is not taken as an extension.
    EXPECT_EQ(ExtensionOf("a.b/x"), "");
}

TEST(Paths, WildcardsIgnoreCase) {
    struct Case {
        const char* pattern;
        const char* name;
        bool match;
    };
    // "*" matches an empty name, "?" needs exactly one character, "*.*" needs a dot, and "a*b*c"
    // must backtrack past the first b. Case folding covers accented letters, but the two distinct
    // symbols × and ÷ never match.
    const Case cases[] = {
        {"*.b14", "CLUBE.B14", true},  {"*.b14", "clube.b14x", false}, {"*.b14", ".b14", true},
        {"*", "", true},               {"?x*", "ax", true},            {"?x*", "x", false},
        {"*.*", "semponto", false},    {"a*b*c", "aXbYbZc", true},     {"a*b*c", "aXbYbZ", false},
        {"SÃO*", "são.b14", true},     {"é", "É", true},               {"×", "÷", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(WildcardMatch(c.pattern, c.name), c.match) << c.pattern << " ~ " << c.name;
}

TEST_F(FilesTest, FindsEveryComponentWhateverItsCase) {
    EXPECT_EQ(ResolvePath(At("teams\\escudos\\flamengo.png")), At("Teams/Escudos/Flamengo.PNG"));
    EXPECT_EQ(ResolvePath(At("TEAMS/SÃO.B14")), At("Teams/São.b14"));
    EXPECT_TRUE(FileExists(At("teams\\clube1.b14")));
    EXPECT_TRUE(DirectoryExists(At("teams/SELECOES")));
    // A folder is not reported as a file, nor a file as a folder.
    EXPECT_FALSE(FileExists(At("teams/selecoes")));
    EXPECT_FALSE(DirectoryExists(At("teams/clube1.b14")));
    EXPECT_FALSE(FileExists(At("teams/nada.b14")));
    // A missing part and what follows it come back as written.
    EXPECT_EQ(ResolvePath(At("teams/Novo/X.b14")), At("Teams/Novo/X.b14"));
    // Written exactly, doubled or ending in a slash: the same file.
    EXPECT_EQ(ResolvePath(At("Teams/Escudos/Flamengo.PNG")), At("Teams/Escudos/Flamengo.PNG"));
    EXPECT_EQ(ResolvePath(At("Teams//Escudos/Flamengo.PNG")), At("Teams/Escudos/Flamengo.PNG"));
    EXPECT_EQ(ResolvePath(At("Teams/Escudos/")), At("Teams/Escudos"));
}

TEST_F(FilesTest, NamesDifferingOnlyInCaseResolveToTheFirstListed) {
    // Created in the order the listing does not put them, so the folder's own order cannot decide.
    Put("Teams/dup.b14", "lower");
    Put("Teams/DUP.b14", "upper");
    Put("Teams/Dup.B14", "mixed");
    // Names equal apart from case are listed in byte order, upper case first.
    const std::vector<std::string> listed = ListFiles(At("teams"), "dup.b14");
    ASSERT_EQ(listed, (std::vector<std::string>{"DUP.b14", "Dup.B14", "dup.b14"}));
    // Whatever case it is asked in, the name resolves to the first one listed.
    for (const char* asked : {"teams/dup.B14", "TEAMS/DUP.B14", "teams/dUp.b14"})
        EXPECT_EQ(ResolvePath(At(asked)), At("Teams/" + listed.front())) << asked;
    EXPECT_FALSE(SameNameIgnoringCase("dup.b14", "dup.b1"));
    // Ignoring case does not ignore accents: São and Sao differ.
    EXPECT_FALSE(SameNameIgnoringCase("São", "Sao"));
    EXPECT_TRUE(SameNameIgnoringCase("SÃO", "são"));
}

TEST_F(FilesTest, ListingsAreSortedAndFiltered) {
    // Sorted ignoring case: abc comes before CLUBE1 although C is a smaller byte than a.
    EXPECT_EQ(ListFiles(At("teams"), "*.B14"),
              (std::vector<std::string>{"abc.b14", "CLUBE1.B14", "clube2.b14", "São.b14"}));
    // With no pattern every file is listed, but folders are not.
    EXPECT_EQ(ListFiles(At("TEAMS")).size(), 5u);
    EXPECT_EQ(ListFolders(At("teams")), (std::vector<std::string>{"Escudos", "selecoes"}));
    // A missing folder gives an empty list, not a failure.
    EXPECT_TRUE(ListFiles(At("ausente"), "*").empty());
}

TEST_F(FilesTest, ReadsWholeFiles) {
    EXPECT_EQ(ReadFile(At("teams/escudos/FLAMENGO.png")), "png");
    EXPECT_EQ(ReadFile(At("teams/nada")), std::nullopt);
    // A file far larger than the others is still read whole.
    const std::string big(200000, 'x');
    Put("big", big);
    EXPECT_EQ(ReadFile(At("big")), big);
}

TEST_F(FilesTest, AtomicWriteReplacesUnderTheExistingNameAndLeavesNoTemporary) {
    // Written under a lower-case spelling, the new bytes replace the existing CLUBE1.B14.
    ASSERT_TRUE(WriteFileAtomic(At("teams/clube1.b14"), "new"));
    EXPECT_EQ(ReadFile(At("Teams/CLUBE1.B14")), "new");
    EXPECT_FALSE(fs::exists(At("Teams/clube1.b14")));  // no second file under another case

    // An embedded NUL byte is written and read back.
    ASSERT_TRUE(WriteFileAtomic(At("teams\\novo.sav"), std::string("a\0b", 3)));
    EXPECT_EQ(ReadFile(At("Teams/novo.sav")), std::string("a\0b", 3));
    // The pattern ".*" matches dot-named temporaries; none may remain.
    EXPECT_EQ(ListFiles(At("teams"), ".*").size(), 0u);
}

TEST_F(FilesTest, FailedAtomicWriteKeepsTheOldFileAndReportsWhy) {
    std::string error;
    // A missing folder makes the write fail and fills in the reason.
    EXPECT_FALSE(WriteFileAtomic(At("semPasta/x.sav"), "x", &error));
    EXPECT_FALSE(error.empty());

    // The rename fails when a folder holds the name: the folder stays, no temporary is left.
    error.clear();
    EXPECT_FALSE(WriteFileAtomic(At("teams/escudos"), "x", &error));
    EXPECT_FALSE(error.empty());
    EXPECT_TRUE(FileExists(At("teams/escudos/flamengo.png")));
    EXPECT_TRUE(ListFiles(At("teams"), ".*").empty());
}

TEST_F(FilesTest, RegularFileReadRefusesWhatIsNoFileWithoutWaitingOnIt) {
    // Reading a fifo would block on its open, and /dev/zero never ends; both must be refused as
    // not being regular files.
    ASSERT_EQ(::mkfifo(At("pipe").c_str(), 0644), 0);
    fs::create_symlink("/dev/zero", At("zeros"));
    // A symlink to a regular file is followed and read.
    fs::create_symlink("Teams/clube2.b14", At("link"));
    Put("grande", std::string(101, 'x'));
    Put("justo", std::string(100, 'y'));
    const struct {
        const char* path;
        ReadLimit limit;
        FileReadStatus status;
        std::string bytes;
    } cases[] = {
        {"teams/CLUBE2.B14", ReadLimit::kWholeFile, FileReadStatus::kRead, "two"},
        {"link", ReadLimit::kWholeFile, FileReadStatus::kRead, "two"},
        {"teams/nada", ReadLimit::kWholeFile, FileReadStatus::kMissing, ""},
        {"pipe", ReadLimit::kWholeFile, FileReadStatus::kNotAFile, ""},
        {"zeros", ReadLimit::kHead, FileReadStatus::kNotAFile, ""},
        {"teams", ReadLimit::kWholeFile, FileReadStatus::kNotAFile, ""},
        {"grande", ReadLimit::kWholeFile, FileReadStatus::kTooLarge, ""},
        {"grande", ReadLimit::kHead, FileReadStatus::kRead, std::string(100, 'x')},
        {"justo", ReadLimit::kWholeFile, FileReadStatus::kRead, std::string(100, 'y')},
        {"justo", ReadLimit::kHead, FileReadStatus::kRead, std::string(100, 'y')},
    };
    for (const auto& c : cases) {
        // With a limit of 100 bytes, kWholeFile refuses the 101-byte file as too large, while
        // kHead returns its first 100; a file of exactly 100 bytes is read whole either way.
        const FileContents got = ReadRegularFile(At(c.path), 100, c.limit);
        EXPECT_EQ(got.status, c.status) << c.path;
        EXPECT_EQ(got.bytes, c.bytes) << c.path;
    }
}

TEST_F(FilesTest, AtomicWriteKeepsPermissionsAndWritesThroughLinks) {
    // The file's 0600 mode must survive its replacement.
    fs::permissions(At("Teams/clube2.b14"), fs::perms(0600));
    ASSERT_TRUE(WriteFileAtomic(At("teams/clube2.b14"), "novo"));
    EXPECT_EQ(fs::status(At("Teams/clube2.b14")).permissions(), fs::perms(0600));

    fs::create_directories(root_ / "sav");
    // Writing through a symlink replaces the file it points at, and the link stays a link.
    fs::create_symlink("../Teams/clube2.b14", root_ / "sav" / "atalho.s14");
    ASSERT_TRUE(WriteFileAtomic(At("sav/atalho.s14"), "pelo link"));
    EXPECT_TRUE(fs::is_symlink(root_ / "sav" / "atalho.s14"));
    EXPECT_EQ(ReadFile(At("Teams/clube2.b14")), "pelo link");
    EXPECT_EQ(fs::status(At("Teams/clube2.b14")).permissions(), fs::perms(0600));
    EXPECT_TRUE(ListFiles(At("sav"), ".*").empty());
}

TEST_F(FilesTest, AtomicWriteRefusesReadOnlyFilesAndWhatIsNoFile) {
    fs::permissions(At("Teams/CLUBE1.B14"), fs::perms(0444));
    ASSERT_EQ(::mkfifo(At("pipe").c_str(), 0644), 0);
    const struct {
        const char* path;
        const char* says;
    } cases[] = {
        {"teams/clube1.b14", "somente leitura"},
        {"pipe", "não é um arquivo comum"},
        {"", "nome de arquivo vazio"},
        {"teams/", "nome de arquivo vazio"},
    };
    for (const auto& c : cases) {
        std::string error;
        // The empty case is passed as an empty string, not as the test's root folder.
        EXPECT_FALSE(WriteFileAtomic(c.path[0] ? At(c.path) : "", "x", &error)) << c.path;
        EXPECT_NE(error.find(c.says), std::string::npos) << c.path << ": " << error;
    }
    // The read-only file keeps its contents, and the fifo is still a fifo.
    EXPECT_EQ(ReadFile(At("Teams/CLUBE1.B14")), "one");
    EXPECT_EQ(fs::status(At("pipe")).type(), fs::file_type::fifo);
}

// A write killed half-way leaves a temporary of the target's own naming; the next write of the
// same file removes it, but not one a write in progress still holds, nor anything else.
TEST_F(FilesTest, AtomicWriteRemovesTheTemporariesOfKilledWrites) {
    // A stale temporary of clube2.b14 that the next write should remove.
    Put("Teams/.clube2.b14.a1B2c3", std::string(1000, 'x'));
    // Named with a suffix of another shape, this one must be left in place.
    Put("Teams/.clube2.b14.zz", "not ours");
    // A temporary of a different target, which must also be left in place.
    Put("Teams/.clube1.b14.a1B2c3", "another file's");
    Put("Teams/.clube2.b14.d4E5f6", "in progress");
    // Holding an exclusive flock on this temporary marks it as belonging to a write still in
    // progress, so it must survive the write below.
    const int held = ::open(At("Teams/.clube2.b14.d4E5f6").c_str(), O_RDONLY);
    ASSERT_GE(held, 0);
    ASSERT_EQ(::flock(held, LOCK_EX), 0);
    ASSERT_TRUE(WriteFileAtomic(At("teams/clube2.b14"), "novo"));
    ::close(held);
    EXPECT_FALSE(fs::exists(At("Teams/.clube2.b14.a1B2c3")));
    EXPECT_TRUE(fs::exists(At("Teams/.clube2.b14.zz")));
    EXPECT_TRUE(fs::exists(At("Teams/.clube1.b14.a1B2c3")));
    EXPECT_TRUE(fs::exists(At("Teams/.clube2.b14.d4E5f6")));
}

// The check is asked once the new bytes are flushed, before they replace the target: a refusal
// leaves the target as it was and keeps the new file beside it (in place of an earlier one kept
// so), and leaves no temporary behind; a consent replaces the target as a plain write does.
TEST_F(FilesTest, AtomicWriteAsksItsCheckBeforeReplacingAndKeepsARefusedFileApart) {
    Put("Teams/clube2.b14.recusado", "an earlier refusal");
    // The producer writes in two pieces and succeeds only if both pieces are accepted.
    const auto produce = [](const FilePieceWriter& write) { return write("no") && write("vo"); };
    bool asked_after_the_bytes = false;
    // When asked, exactly one dot-named file, the flushed temporary, must exist beside the target;
    // returning false refuses the replacement.
    ReplaceCheck check{.accept = [&] {
                           asked_after_the_bytes = ListFiles(At("teams"), ".*").size() == 1;
                           return false;
                       },
                       .refused_suffix = ".recusado",
                       .kept_as = {}};
    std::string error;
    EXPECT_FALSE(WriteFileAtomicFrom(At("teams/clube2.b14"), produce, &error, &check));
    EXPECT_TRUE(asked_after_the_bytes);
    EXPECT_FALSE(error.empty());
    EXPECT_EQ(ReadFile(At("Teams/clube2.b14")), "two");
    // The refused bytes replace the earlier refused copy under the target's name plus the suffix.
    EXPECT_EQ(check.kept_as, At("Teams/clube2.b14.recusado"));
    EXPECT_EQ(ReadFile(check.kept_as), "novo");
    EXPECT_TRUE(ListFiles(At("teams"), ".*").empty()) << "no temporary is left";

    // Consent lets the same write replace the target and leaves nothing beside it.
    check.accept = [] { return true; };
    ASSERT_TRUE(WriteFileAtomicFrom(At("teams/clube2.b14"), produce, &error, &check));
    EXPECT_EQ(ReadFile(At("Teams/clube2.b14")), "novo");
    EXPECT_TRUE(ListFiles(At("teams"), ".*").empty());
}

TEST_F(FilesTest, MakeFoldersCreatesMissingParents) {
    EXPECT_TRUE(MakeFolders(At("teams/escudos/a/b")));
    EXPECT_TRUE(fs::is_directory(At("Teams/Escudos/a/b")));
    EXPECT_TRUE(MakeFolders(At("teams")));
    // Making folders fails when a part of the path is a file.
    EXPECT_FALSE(MakeFolders(At("teams/clube1.b14/x")));
}

}  // namespace
}  // namespace kv
