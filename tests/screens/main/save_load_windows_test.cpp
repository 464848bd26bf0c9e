/*
 * Drives the save, load, options, colours and about windows through a test driver, against a saves
 * folder and a filled game world. Each test checks what the window writes to disk, what it tells
 * in message boxes and which screen comes next. The fixture sets up pictures, the world and a hook
 * that records the screen a loaded game continues to, and TearDown resets each of these shared
 * globals. Callbacks queued with Then run in order whenever a window waits, and AnswerModal
 * answers the next message box. Because of that, each test queues its answers first and only then
 * calls the function that shows the window.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstring>
#include <filesystem>
#include <fstream>

#include "core/game_data.h"
#include "core/options.h"
#include "core/record_domains.h"
#include "core/save_game.h"
#include "core/saved_game.h"
#include "core/saved_game_files.h"
#include "core/wording_check.h"
#include "platform/base/files.h"
#include "platform/window/button.h"
#include "platform/window/check_box.h"
#include "platform/window/combo_box.h"
#include "platform/window/edit.h"
#include "platform/window/keys.h"
#include "platform/window/label.h"
#include "platform/window/shape.h"
#include "platform/window/shell.h"
#include "platform/window/test_driver.h"
#include "screens/main/about_window.h"
#include "screens/main/colours_window.h"
#include "screens/main/load_game_window.h"
#include "screens/main/options_window.h"
#include "screens/main/save_game_window.h"
#include "screens/start/game_pictures.h"
#include "screens/start/program_pictures.h"
#include "screens/start/title_menu.h"
#include "screens/start/title_window.h"
#include "screens/start/window_layout.h"
#include "tests/core/saves/saves_world.h"
#include "ui/grid/report_grid.h"

namespace kv {
namespace {

namespace fs = std::filesystem;

// A missing file reads as a marker text rather than an empty string, so an absent file never
// passes as equal to expected content.
std::string Bytes(const std::string& path) {
    return ReadFile(path).value_or("<missing>");
}

class SaveLoadWindowsTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // The game's pictures, so the windows show their backgrounds.
        fs::create_directory_symlink(fs::path(KORVANEL_SAMPLE_TEAMS).parent_path() / "img",
                                     folder_.root() + "/img");
        // Runs after the img link is made under the folder root; the background test later asserts
        // this picture is not empty.
        LoadBackgroundBitmap();
        LoadFlagPictures(ProgramPicture("bandeira"));
        // A world worth saving. Clearing the save name afterwards makes the first save of each
        // test open the name window, which the tests that queue AnswerSaveName rely on.
        test::FillWorld(Game(), true);
        Game().game_state.save_name.clear();
        // Records each next screen instead of switching to it, so tests compare continued_ with
        // the screens they expect.
        LoadedGameContinues() = [this](NextScreen next) { continued_.push_back(next); };
    }
    // Clears every global SetUp touched: pictures, the continuation hook, the title menu and the
    // game.
    void TearDown() override {
        background_bitmap().Clear();
        flag_pictures().clear();
        LoadedGameContinues() = nullptr;
        TitleMenu() = {};
        Game().Reset();
    }

    // The first-save window: types the name and presses "Salvar" when it waits.
    void AnswerSaveName(const std::string& name, const std::string& png = {}) {
        // Queued, not run now: the callback fires when the name window waits. bt1 starts disabled
        // and must enable once text is typed. The screenshot is taken only when a file name is
        // given.
        d_.Then([this, name, png] {
            EXPECT_FALSE(d_.Get("bt1").Enabled()) << "nothing typed yet";
            d_.Type(name);
            EXPECT_TRUE(d_.Get("bt1").Enabled());
            if (!png.empty()) d_.SavePng(png);
            d_.Click("bt1");
        });
    }

    // Rows of the load window's list, by file name.
    std::vector<std::string> Listed(TForm21& form) {
        // Reads the gcarquivo column row by row, so the order returned is the order the list
        // shows.
        std::vector<std::string> names;
        for (int r = 0; r < form.Grid().GetRowCount(); ++r)
            names.push_back(form.Grid().GetCellTextByVariant("gcarquivo", r));
        return names;
    }
    int RowOf(TForm21& form, const std::string& name) {
        const auto names = Listed(form);
        // A name not listed gives the row count, one past the last row.
        return static_cast<int>(std::find(names.begin(), names.end(), name) - names.begin());
    }

    // Gives the root and the path of each save, via sav(name).
    test::SavesFolder folder_;
    TestDriver d_;
    std::vector<NextScreen> continued_;
};

// The typed name gains ".s14". The first file's bytes equal a fresh WriteSavedGame of the same
// game.
TEST_F(SaveLoadWindowsTest, FirstSaveAsksForANameThenOverwritesOnlyAfterYes) {
    AnswerSaveName("Carreira", "save_game_window.png");
    ASSERT_TRUE(ShowSaveGameWindow());
    EXPECT_EQ(Game().game_state.save_name.str(), "Carreira.s14");
    const std::string first = Bytes(folder_.sav("Carreira.s14"));
    EXPECT_EQ(first, WriteSavedGame(Game()));

    // A second game named the same asks before overwriting: "Não" goes back to the name,
    // where another name is typed; a later "Sim" overwrites.
    // Another game, changed only where the load still takes it: a save is read back first.
    Game().game_state.save_name.clear();
    // Steps the autosave mode round 0..3 (3 goes back to 0), so this game's bytes differ from the
    // first file's and any overwrite would show.
    Game().game_state.autosave_mode = (Game().game_state.autosave_mode + 1) % 4;
    AnswerSaveName("Carreira");
    // Queued after the name answer, so it meets the overwrite question. BitBtn2 declines it, and
    // the next queued name answer fills the window that returns.
    d_.Then([this] {
        EXPECT_EQ(d_.Text("Label1"), "O arquivo já existe, sobrescrevê-lo?");
        d_.SavePng("overwrite_window.png");
        d_.Click("BitBtn2");
    });
    AnswerSaveName("Carreira 2");
    ASSERT_TRUE(ShowSaveGameWindow());
    // Declining left the first file byte for byte as it was.
    EXPECT_EQ(Bytes(folder_.sav("Carreira.s14")), first);
    EXPECT_EQ(Game().game_state.save_name.str(), "Carreira 2.s14");

    Game().game_state.save_name.clear();
    AnswerSaveName("Carreira");
    // BitBtn1 accepts the overwrite question for the same name.
    d_.Then([this] { d_.Click("BitBtn1"); });
    ASSERT_TRUE(ShowSaveGameWindow());
    EXPECT_EQ(Bytes(folder_.sav("Carreira.s14")), WriteSavedGame(Game()));

    // Later saves write back without asking.
    Game().game_state.autosave_mode = (Game().game_state.autosave_mode + 1) % 4;
    // The game now has a save name, so nothing is queued: the window writes with no name window
    // and no question.
    ASSERT_TRUE(ShowSaveGameWindow());
    EXPECT_EQ(Bytes(folder_.sav("Carreira.s14")), WriteSavedGame(Game()));
}

TEST_F(SaveLoadWindowsTest, BadNamesAreRefusedWithAMessageAndNothingWritten) {
    const struct {
        std::string name;
        std::string_view message;
    } cases[] = {{"../fora", kBadSaveNameMessage},
                 {"a/b", kBadSaveNameMessage},
                 {"dois:pontos", kBadSaveNameMessage},
                 {"emoji \xF0\x9F\x98\x80", kNameOutsideCodePageMessage}};
    // Parent-folder steps, slashes and colons share one message. A character outside the code page
    // gets its own message.
    for (const auto& [bad, message] : cases) {
        Game().game_state.save_name.clear();
        AnswerSaveName(bad);
        // Answers the refusal box before the name window returns.
        d_.AnswerModal(mrOk);
        // The name window comes back; leaving it with no name saves nothing.
        d_.Then([this] { d_.Get<Form>("Form40").SetModalResult(mrCancel); });
        // False because nothing was saved. The last message names the fault of this case.
        EXPECT_FALSE(ShowSaveGameWindow()) << bad;
        EXPECT_EQ(d_.Messages().back(), message) << bad;
    }
    // After every refused case the folder lists no saves.
    EXPECT_TRUE(ListSavedGames().empty());
}

// A name of blanks would list as nothing in the load window, and a control character (which
// the field drops when typed or pasted, set here as one that reached it otherwise, or one of the
// code page's undefined characters, which it takes) cannot name a file: each is refused with
// the message that names its fault before anything is written.
TEST_F(SaveLoadWindowsTest, NamesOfBlanksOrControlCharactersAreRefusedBeforeAnythingIsWritten) {
    // typed cases go through the field's own typing. The others are set straight into the field,
    // reaching the check with characters typing would drop.
    const struct {
        bool typed;
        std::string name;
        std::string_view message;
    } cases[] = {
        {true, "   ", kBlankSaveNameMessage},
        {true, "\u00A0 \u00A0", kBlankSaveNameMessage},
        {false, "Ana\tSilva", kNameControlCharactersMessage},
        {false, "\x01", kNameControlCharactersMessage},
        {true, "Ana\u0081", kNameControlCharactersMessage},  // undefined in the code page
        {true, "\u009D", kNameControlCharactersMessage},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Game().game_state.save_name.clear();
        d_.Then([&] {
            if (c.typed)
                d_.Type(c.name);
            else
                d_.Get<Edit>("Edit1").SetText(c.name);
            // Proves the field still holds the exact name, so the refusal comes from the save
            // check and not from the field's filtering.
            ASSERT_EQ(d_.Get<Edit>("Edit1").Text(), c.name);
            ASSERT_TRUE(d_.Get("bt1").Enabled());
            d_.Click("bt1");
        });
        d_.AnswerModal(mrOk);
        // The name window comes back; leaving it with no name saves nothing.
        d_.Then([this] { d_.Get<Form>("Form40").SetModalResult(mrCancel); });
        EXPECT_FALSE(ShowSaveGameWindow());
        ASSERT_FALSE(d_.Messages().empty());
        EXPECT_EQ(d_.Messages().back(), c.message);
        // A refused name is never kept as the game's save name.
        EXPECT_TRUE(Game().game_state.save_name.empty());
    }
    EXPECT_TRUE(ListSavedGames().empty());
}

// Typed by hand, blanks before the name and a soft hyphen inside it take none of the field's
// 30 characters, and neither reaches the file's name.
TEST_F(SaveLoadWindowsTest, BlanksBeforeTheNameTakeNoneOfTheFieldsCharacters) {
    // The leading blanks are dropped and the soft hyphen removed, while the stroke and caron
    // letters become plain letters in the expected file name.
    AnswerSaveName("   Copa do Mundo Đor\u00ADđe Čolić 2014");
    ASSERT_TRUE(ShowSaveGameWindow());
    EXPECT_EQ(Game().game_state.save_name.str(), "Copa do Mundo Dorde Colic 2014.s14");
    EXPECT_EQ(ListSavedGames(), std::vector<std::string>{"Copa do Mundo Dorde Colic 2014.s14"});
}

// Season 5 makes the second save differ from the first.
TEST_F(SaveLoadWindowsTest, FailedSaveOntoAFullDiskKeepsTheOldFile) {
    AnswerSaveName("Carreira");
    ASSERT_TRUE(ShowSaveGameWindow());
    const std::string old = Bytes(folder_.sav("Carreira.s14"));
    Game().game_state.season = 5;
    d_.AnswerModal(mrOk);
    {
        // The limit holds only inside this block, so the reads after it run unlimited.
        test::FileSizeLimit full_disk(1000);
        EXPECT_FALSE(ShowSaveGameWindow());
    }
    EXPECT_EQ(d_.Messages().back(), kSaveErrorMessage);
    // The error text must also pass the wording check.
    EXPECT_TRUE(WordingFaults(d_.Messages().back()).empty()) << d_.Messages().back();
    // The failed write left the earlier file untouched, and no second file is listed.
    EXPECT_EQ(Bytes(folder_.sav("Carreira.s14")), old);
    EXPECT_EQ(ListSavedGames(), std::vector<std::string>{"Carreira.s14"});
}

// F2, "Salvar" and the autosave write through this window: a save the load would refuse is told
// in the error box with the field, the old file stays and the new one is kept apart; the game
// goes on, and its next save the load takes replaces the file.
TEST_F(SaveLoadWindowsTest, ASaveTheLoadWouldRefuseIsToldAndKeepsTheOldFile) {
    // The mode is set to 2 only so the new save differs from the old file.
    AnswerSaveName("Carreira");
    ASSERT_TRUE(ShowSaveGameWindow());
    const std::string old = Bytes(folder_.sav("Carreira.s14"));
    Game().game_state.autosave_mode = 2;
    d_.AnswerModal(mrOk);
    {
        // Makes the load refuse this game while in scope. The refused bytes go to a ".recusado"
        // file beside the old one.
        const test::DayNarrowedLoad narrowed(Game());
        EXPECT_FALSE(ShowSaveGameWindow());
    }
    const std::string told = d_.Messages().back();
    EXPECT_TRUE(told.starts_with(kSaveRefusedMessage)) << told;
    EXPECT_NE(told.find("Carreira.s14.recusado"), std::string::npos) << told;
    // The message quotes the fault the narrowed load reports for this game.
    EXPECT_NE(told.find(test::DayNarrowedLoad::Fault(Game())), std::string::npos) << told;
    EXPECT_TRUE(WordingFaults(told).empty()) << told;
    EXPECT_EQ(Bytes(folder_.sav("Carreira.s14")), old);
    EXPECT_TRUE(fs::exists(folder_.sav("Carreira.s14.recusado")));
    // The refused file sits in the folder but is left out of the list of saves.
    EXPECT_EQ(ListSavedGames(), std::vector<std::string>{"Carreira.s14"});

    // With the narrowing gone, the same game saves and replaces the file.
    ASSERT_TRUE(ShowSaveGameWindow());
    EXPECT_EQ(Bytes(folder_.sav("Carreira.s14")), WriteSavedGame(Game()));
}

TEST_F(SaveLoadWindowsTest, FailedSaveOntoAReadOnlyFolderKeepsTheOldFile) {
    // Permission bits do not stop root, so the read-only folder would not fail the save.
    if (::geteuid() == 0) GTEST_SKIP() << "root writes into read-only folders";
    AnswerSaveName("Carreira");
    ASSERT_TRUE(ShowSaveGameWindow());
    const std::string old = Bytes(folder_.sav("Carreira.s14"));
    // Season 5 makes the attempted save differ from the kept file.
    Game().game_state.season = 5;
    ::chmod((folder_.root() + "/sav").c_str(), 0555);
    d_.AnswerModal(mrOk);
    // EXPECT, not ASSERT, so the chmod below always runs and restores write access for cleanup.
    EXPECT_FALSE(ShowSaveGameWindow());
    ::chmod((folder_.root() + "/sav").c_str(), 0755);
    EXPECT_EQ(d_.Messages().back(), kSaveErrorMessage);
    EXPECT_EQ(Bytes(folder_.sav("Carreira.s14")), old);
    EXPECT_EQ(ListSavedGames(), std::vector<std::string>{"Carreira.s14"});
}

TEST_F(SaveLoadWindowsTest, MissingSavFolderIsMadeOnTheFirstSave) {
    // With the folder gone, the first save must create it before writing.
    fs::remove_all(folder_.root() + "/sav");
    AnswerSaveName("Primeiro");
    ASSERT_TRUE(ShowSaveGameWindow());
    EXPECT_TRUE(FileExists(folder_.sav("Primeiro.s14")));
}

TEST_F(SaveLoadWindowsTest, TitleWindowLoadsTheSavedGameIntoTheMainWindow) {
    // Written once without a name, then again with the game holding "Bravo.s14", so the kept bytes
    // carry that name as the load will set it.
    ASSERT_TRUE(SaveGameToFile(folder_.sav("Bravo.s14")));
    Game().game_state.save_name.set("Bravo.s14");
    ASSERT_TRUE(SaveGameToFile(folder_.sav("Bravo.s14")));
    const std::string saved = Bytes(folder_.sav("Bravo.s14"));
    ASSERT_TRUE(SaveGameToFile(folder_.sav("Alfa.s14")));
    // The running game is changed, so a matching result after loading can only come from the file.
    test::FillWorld(Game(), false, 99);  // the running game differs from the saved one

    // Registers the load window so the title's button can open it.
    RegisterLoadGameWindow();
    TForm1& title = d_.screen().Create<TForm1>();
    title.Show();
    d_.Pump();
    // First queued step: rows are listed Alfa then Bravo. No preview shows until a row is chosen,
    // and choosing Bravo fills the labels from its file's preview.
    d_.Then([this] {
        auto& form = d_.Get<TForm21>("Form21");
        EXPECT_EQ(Listed(form), (std::vector<std::string>{"Alfa.s14", "Bravo.s14"}));
        EXPECT_FALSE(d_.Get("Label1").Visible()) << "no preview before a row is chosen";
        form.Grid().SelectCell(1, RowOf(form, "Bravo.s14"));
        EXPECT_TRUE(d_.Get("Label2").Visible());
        const SavedGamePreview preview = ReadSavedGamePreview("Bravo.s14");
        EXPECT_EQ(d_.Text("Label2"), preview.coach);
        EXPECT_EQ(d_.Text("Label4"), preview.club);
        EXPECT_EQ(d_.Text("Label5"), preview.year);
        EXPECT_EQ(d_.Text("Label8"), preview.next_match);
    });
    // Second step: the load button loads the chosen row and closes the window.
    d_.Then([this] {
        d_.SavePng("load_game_window.png");
        d_.Click("BitBtn1");
    });
    // Opens the load window from the title, which runs the queued steps.
    d_.Click("botoes2");
    // After loading, the game writes exactly the chosen file's bytes, takes its name, continues to
    // the main window, and the title is hidden.
    EXPECT_EQ(WriteSavedGame(Game()), saved) << "the loaded game is the saved one";
    EXPECT_EQ(Game().game_state.save_name.str(), "Bravo.s14");
    EXPECT_EQ(continued_, std::vector<NextScreen>{NextScreen::kMainWindow});
    EXPECT_FALSE(title.Visible());
}

TEST_F(SaveLoadWindowsTest, DamagedFilesAreRefusedWithTheirMessageAndTheGameStays) {
    ASSERT_TRUE(SaveGameToFile(folder_.sav("Bom.s14")));
    const std::string good = Bytes(folder_.sav("Bom.s14"));
    std::string other_version = good;
    // Puts a different game state version in the copy, which the load turns away.
    other_version[4 + 4] = 13;  // the game state's version, after the lead word
    // Cut after the tenth player.
    constexpr std::size_t kPlayersCount = 4 + 5616;
    // Keeps the count word and ten records of 288 bytes each, while the count still says the full
    // number.
    std::ofstream(folder_.sav("Cortado.s14"), std::ios::binary)
        << good.substr(0, kPlayersCount + 4 + 10 * 288);
    std::int32_t players = 0;
    // The real player count, read at the same offset, so the expected message can quote it.
    std::memcpy(&players, good.data() + kPlayersCount, 4);
    std::ofstream(folder_.sav("Versao.s14"), std::ios::binary) << other_version;
    test::FillWorld(Game(), false, 99);
    // The running game's bytes before the tries, compared after them.
    const std::string running = WriteSavedGame(Game());

    d_.Then([this] {
        auto& form = d_.Get<TForm21>("Form21");
        // For each damaged file: choose its row, answer the error box, press load; each refusal
        // leaves the window open.
        for (const char* name : {"Cortado.s14", "Versao.s14"}) {
            form.Grid().SelectCell(1, RowOf(form, name));
            d_.AnswerModal(mrOk);
            d_.Click("BitBtn1");
            EXPECT_TRUE(form.Visible()) << "the load window stays for another choice";
        }
        // The last choice is unreadable for its preview, so the coach label stays hidden.
        EXPECT_EQ(d_.Text("Label8"), "arquivo inválido");
        EXPECT_FALSE(d_.Get("Label2").Visible());
        // BitBtn2 leaves without loading.
        d_.Click("BitBtn2");
    });
    ShowLoadGameWindow();
    // The message says where the cut file ends.
    EXPECT_EQ(d_.Messages(),
              (std::vector<std::string>{std::string(kInvalidSaveMessage) +
                                            ": players: a contagem diz " + std::to_string(players) +
                                            " registros, e o resto do arquivo só tem bytes para 10",
                                        std::string(kCorruptSaveMessage)}));
    // Neither refusal touched the running game, and no next screen was chosen.
    EXPECT_EQ(WriteSavedGame(Game()), running);
    EXPECT_TRUE(continued_.empty());
}

TEST_F(SaveLoadWindowsTest, GameMenuLoadOfANationalTeamDayOpensTheHub) {
    // Puts the game on a World Cup day before saving, so the file is of a national team's day.
    test::StandOnDayOf(Game(), ckWorldCup);
    ASSERT_EQ(Game().game_state.match_kind, ckWorldCup);
    ASSERT_TRUE(SaveGameToFile(folder_.sav("Copa.s14")));
    const std::string saved = Bytes(folder_.sav("Copa.s14"));
    test::FillWorld(Game(), false, 99);
    d_.Then([this] {
        auto& form = d_.Get<TForm21>("Form21");
        form.Grid().SelectCell(1, RowOf(form, "Copa.s14"));
        // The preview's next-match label names the competition.
        EXPECT_EQ(d_.Text("Label8"), "Copa do Mundo");
        d_.Click("BitBtn1");
    });
    ShowLoadGameWindow();
    Game().game_state.save_name.clear();  // the file was written before it had a name
    EXPECT_EQ(WriteSavedGame(Game()), saved);
    // Such a day continues to the national team hub, not the main window.
    EXPECT_EQ(continued_, std::vector<NextScreen>{NextScreen::kNationalTeamHub});
}

TEST_F(SaveLoadWindowsTest, DeletesTheListedGameOnlyAfterYes) {
    ASSERT_TRUE(SaveGameToFile(folder_.sav("Velho.s14")));
    ASSERT_TRUE(SaveGameToFile(folder_.sav("Novo.s14")));
    d_.Then([this] {
        auto& form = d_.Get<TForm21>("Form21");
        form.Grid().SelectCell(1, RowOf(form, "Velho.s14"));
        // "Não" leaves both files listed; the delete button asks first.
        d_.AnswerModal(mrNo);
        d_.Click("BitBtn3");
        EXPECT_EQ(d_.Messages().back(), "Deseja apagar mesmo o arquivo?");
        EXPECT_EQ(Listed(form).size(), 2u);
        // "Sim" deletes and drops the row from the list.
        d_.AnswerModal(mrYes);
        d_.Click("BitBtn3");
        EXPECT_EQ(Listed(form), std::vector<std::string>{"Novo.s14"});
        // The row the highlight moved to is chosen: "Carregar" loads it at once.
        EXPECT_EQ(form.SelectedFileName(), "Novo.s14");
        d_.Click("BitBtn1");
    });
    // The load after the delete goes on to the main window, and only the kept file remains.
    ShowLoadGameWindow();
    EXPECT_EQ(ListSavedGames(), std::vector<std::string>{"Novo.s14"});
    EXPECT_EQ(continued_, std::vector<NextScreen>{NextScreen::kMainWindow});
}

std::string IniText(const test::SavesFolder& folder) {
    // An absent ini reads as empty, which the league test uses to show nothing was written.
    return ReadFile(folder.root() + "/korvanel.ini").value_or("");
}

TEST_F(SaveLoadWindowsTest, OptionsAndColoursGoToTheGameAndTheFileAndShowNextTime) {
    t_game_state& s = Game().game_state;
    s.match_delay = 2000;
    s.sound_on = 1;
    s.autosave_mode = 0;
    s.list_colours[2] = 255;
    auto& form = d_.screen().Create<TForm32>();
    form.Show();
    d_.Pump();
    // A delay of 2000 shows as "Normal".
    EXPECT_EQ(d_.Get<ComboBox>("ComboBox1").Text(), "Normal");
    // Each league shows its country's flag.
    for (int row = 0; row < form.Leagues().GetRowCount(); ++row)
        EXPECT_EQ(form.Leagues().GetCellByVariant("bandeira", row).ObjectReference,
                  &flag_pictures()[Game().league_configs[row].country]);
    d_.SavePng("options_window.png");

    // A choice the player makes: the list's item, then its change.
    auto choose = [this](std::string_view combo, int item) {
        ComboBox& c = d_.Get<ComboBox>(combo);
        c.SetItemIndex(item);
        c.on_change();
    };
    // Item 6 sets a delay of 50, while the ini stores the item as opvelocidade=6.
    choose("ComboBox1", 6);
    EXPECT_EQ(s.match_delay, 50);
    // Item 1 of combo41 turns off the first continental shows, written as ver41=0.
    choose("combo41", 1);
    EXPECT_EQ(s.show_continental_matches[0], 0);
    d_.Click("cksom");
    EXPECT_EQ(s.sound_on, 0);

    // The colours window: the third swatch through the colour dialog.
    d_.Then([this] {
        EXPECT_EQ(d_.Get<Shape>("Shape3").brush.color, 255);
        d_.SavePng("colours_window.png");
        d_.Then([this] {
            d_.Click("cor4");  // a swatch of the dialog's grid
            d_.Click("ok");
        });
        d_.Click("Shape3");
        d_.Click("SchemeButton2");
    });
    // Image1 opens the colours window, which runs the step above.
    d_.Click("Image1");
    const std::int32_t chosen = s.list_colours[2];
    EXPECT_NE(chosen, 255);
    // After this click the ini holds every chosen line checked below, and ReadOptionsFile reads
    // them back the same way.
    d_.Click("SchemeButton2");

    const std::string ini = IniText(folder_);
    for (const std::string& line : {std::string("opvelocidade=6"), std::string("ver41=0"),
                                    std::string("opsom=0"), "cor2=" + ColourToText(chosen)})
        EXPECT_NE(ini.find(line), std::string::npos) << line << " in\n" << ini;
    const LoadedOptions read = ReadOptionsFile();
    EXPECT_EQ(read.match_delay, 50);
    EXPECT_FALSE(read.sound_on);

    // The next options window shows the changes.
    auto& next = d_.screen().Create<TForm32>();
    // A new window reads the game again: item 6 shows "Hiper rápido", and sound is unticked.
    next.Show();
    d_.Pump();
    EXPECT_EQ(ControlNamed<ComboBox>(next, "ComboBox1").Text(), "Hiper rápido");
    EXPECT_EQ(ControlNamed<ComboBox>(next, "combo41").Text(), "Só resultados");
    EXPECT_FALSE(ControlNamed<CheckBox>(next, "cksom").Checked());
}

// A loaded game may hold values no list item stands for: each list still shows an item.
TEST_F(SaveLoadWindowsTest, ValuesWithoutAnItemShowTheListsDefaults) {
    // Values no item stands for. Showing the window rewrites a delay of 0 to 600 in the game
    // itself, while the others only show each list's default text.
    t_game_state& s = Game().game_state;
    s.match_delay = 0;
    s.match_delay_no_humans = 777;
    s.autosave_mode = -1;
    s.contract_notices = 9;
    auto& form = d_.screen().Create<TForm32>();
    form.Show();
    EXPECT_EQ(s.match_delay, 600) << "no delay at all becomes the usual one";
    const std::pair<const char*, const char*> shown[] = {{"ComboBox1", "Bem rápido"},
                                                         {"ComboBox4", "Ultra rápido"},
                                                         {"ComboBox2", "Não salvar"},
                                                         {"ComboBox7", "Sim"}};
    for (const auto& [combo, text] : shown)
        EXPECT_EQ(d_.Get<ComboBox>(combo).Text(), text) << combo;
}

TEST_F(SaveLoadWindowsTest, LeagueTicksLiveInTheGameOnly) {
    // Two leagues, the first unticked, so flips show up on a known row.
    Game().league_configs.resize(2);
    Game().league_configs[0].show_matches = 0;
    auto& form = d_.screen().Create<TForm32>();
    form.Show();
    d_.Pump();
    TReportGrid& leagues = form.Leagues();
    // A click anywhere on a row flips it, also on the row already selected.
    auto click_row = [&](int col, int row) {
        // Clicks the middle of the cell, through the grid as a mouse click would.
        const Rect cell = leagues.GetCellRect(col, row);
        d_.ClickAt(leagues, {(cell.left + cell.right) / 2, (cell.top + cell.bottom) / 2});
    };
    // Column 2 and then column 0 of the same row each flip the tick: 0 to 1 and back to 0. The
    // cell text follows the game's value.
    click_row(2, 0);
    EXPECT_EQ(Game().league_configs[0].show_matches, 1);
    EXPECT_EQ(leagues.GetCellTextByVariant("marcado", 0), "1");
    click_row(0, 0);
    EXPECT_EQ(Game().league_configs[0].show_matches, 0);
    // Moving through the list with the keys flips nothing.
    const std::uint8_t second = Game().league_configs[1].show_matches;
    d_.Press(VK_DOWN);
    EXPECT_EQ(Game().league_configs[1].show_matches, second);
    EXPECT_TRUE(IniText(folder_).empty());
}

TEST_F(SaveLoadWindowsTest, ClosingWithAutosaveOnAGameNeverSavedAsksForAName) {
    Game().game_state.autosave_mode = 1;
    auto& form = d_.screen().Create<TForm32>();
    form.Show();
    // The name window is queued before Escape, since closing with autosave on and no save name
    // opens it.
    AnswerSaveName("Automatico");
    d_.Press(VK_ESCAPE);
    EXPECT_EQ(Game().game_state.save_name.str(), "Automatico.s14");
    EXPECT_TRUE(FileExists(folder_.sav("Automatico.s14")));
    // The save took the typed name plus ".s14", and the options window closed.
    EXPECT_FALSE(form.Visible());
}

TEST_F(SaveLoadWindowsTest, AboutWindowOpensTheWebSite) {
    std::vector<std::string> opened;
    // Stands in for starting a process and records its last argument, so no browser opens.
    g_spawn_for_tests = [&](const std::vector<std::string>& argv) {
        opened.push_back(argv.back());
        return true;
    };
    auto& form = d_.screen().Create<TForm45>();
    form.Show();
    d_.Pump();
    d_.SavePng("about_window.png");
    d_.Click("Label4");
    d_.Click("Label2");
    // Cleared before the test returns, because the hook holds a reference to the local vector.
    g_spawn_for_tests = nullptr;
    // Both labels open the same address once each.
    EXPECT_EQ(opened, (std::vector<std::string>{kWebSiteAddress, kWebSiteAddress}));
    d_.Press(VK_ESCAPE);
    EXPECT_FALSE(form.Visible());
}

}  // namespace
}  // namespace kv

namespace kv {
namespace {

// Which picture each window tiles beneath its controls: the shared background, the load
// window's own, or none for the options window.
TEST_F(SaveLoadWindowsTest, EachWindowTilesItsBackgroundPicture) {
    // The shared background must be loaded, or the tile checks below would prove nothing.
    ASSERT_FALSE(background_bitmap().empty());
    struct Case {
        const char* name;
        Form& (*create)();
        int tiles;  // 0 none, 1 the shared background, 2 its own
    };
    const Case cases[] = {
        {"Form40", []() -> Form& { return Screen::Get().Create<TForm40>(); }, 1},
        {"Form41", []() -> Form& { return Screen::Get().Create<TForm41>(); }, 1},
        {"Form64", []() -> Form& { return Screen::Get().Create<TForm64>(); }, 1},
        {"Form45", []() -> Form& { return Screen::Get().Create<TForm45>(); }, 1},
        {"Form21", []() -> Form& { return Screen::Get().Create<TForm21>(); }, 2},
        {"Form32", []() -> Form& { return Screen::Get().Create<TForm32>(); }, 0},
    };
    // Each window is shown alone, checked, then released and pumped away before the next one
    // opens.
    for (const Case& c : cases) {
        Form& form = c.create();
        form.Show();
        d_.Pump();
        const Picture* tile = form.background_picture;
        if (c.tiles == 0) {
            // With no tiling, the picture may be absent or empty.
            EXPECT_TRUE(tile == nullptr || tile->empty()) << c.name;
        } else {
            ASSERT_NE(tile, nullptr) << c.name;
            // Only windows with a tiles value of 1 point at the shared background; the load window
            // must hold a picture of its own.
            EXPECT_EQ(tile == &background_bitmap(), c.tiles == 1) << c.name;
            EXPECT_FALSE(tile->empty()) << c.name;
            // The screen pixel at client point (2,2) must equal the tile's pixel (2,2), showing
            // the tile is drawn from the window's top-left corner.
            const Point at = form.ClientToScreen({2, 2});
            EXPECT_EQ(d_.screen().PixelAt(at.x, at.y), ARGBToColor(tile->PixelARGB(2, 2)))
                << c.name;
        }
        d_.SavePng(std::string("background_") + c.name + ".png");
        form.Release();
        d_.Pump();
    }
}

}  // namespace
}  // namespace kv
