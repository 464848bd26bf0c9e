/*
 * Tests the engine test bench window, form89. Each test queues its checks with the driver's Then
 * and then calls OpenEngineTestBench, which returns only after the queued code closes form89 with
 * Close. The fixture builds a two-match day of four named computer clubs with line-ups and a fixed
 * random seed, and TearDown resets the game. The tests cover the window's wording, the batches it
 * runs and the game state they leave untouched, how it refuses bad input, and the line-ups the
 * second way in adds.
 */
#include "screens/match/engine_test_bench_window.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <string_view>
#include <vector>

#include "core/game_data.h"
#include "core/random.h"
#include "platform/window/combo_box.h"
#include "platform/window/edit.h"
#include "platform/window/keys.h"
#include "platform/window/label.h"
#include "platform/window/screen.h"
#include "platform/window/test_driver.h"
#include "tests/match/match_world.h"
#include "tools/gallery/wording_pass.h"
#include "ui/markup/markup_label.h"

namespace kv {
namespace {

// Counts matches that may overlap, because each search resumes one character past the last match
// start: "aaa" holds "aa" twice. An empty piece matches at every position, so it counts
// text.size() + 1.
int CountOf(const std::string& text, const std::string& piece) {
    int n = 0;
    for (std::size_t at = text.find(piece); at != std::string::npos; at = text.find(piece, at + 1))
        ++n;
    return n;
}

class EngineTestBenchWindowTest : public ::testing::Test {
  protected:
    // Today's match day of two matches between computer clubs with their line-ups.
    void SetUp() override {
        // Two matches need four clubs, which are named below; league_club_count must cover all of
        // them.
        testing::SetUpMatchDay(2);
        GameData& gd = Game();
        gd.game_state.league_club_count = static_cast<int>(gd.teams.size());
        const char* names[] = {"Atlético Serrano", "Porto Claro", "União Ribeirinha",
                               "Vila Nova do Sul"};
        for (int t = 0; t < 4; ++t) gd.teams[t].name.set(names[t]);
        // Players are named from index 1, so player 0 keeps whatever name it had.
        for (std::size_t p = 1; p < gd.players.size(); ++p)
            gd.players[p].name.set("Jogador " + std::to_string(p));
        // A fixed seed makes the batches repeatable, and the zone-engine check near the end of the
        // second test depends on that.
        SeedRandom(17);
    }
    void TearDown() override { Game().Reset(); }

    // Joins the label's HTML lines with nothing between them, so a search can match text that
    // spans a line break.
    std::string Markup(std::string_view name) {
        std::string s;
        for (const std::string& line : driver_.Get<TMarkupLabel>(name).HTMLLines()) s += line;
        return s;
    }
    // Item indexes are positions in the combo lists, and -1 leaves a box unchosen. The match count
    // is typed as text, so input that is not a number can reach the window's own checks.
    void Choose(int first, int second, const std::string& matches) {
        driver_.Get<ComboBox>("combo1").SetItemIndex(first);
        driver_.Get<ComboBox>("combo2").SetItemIndex(second);
        driver_.Get<Edit>("Edit1").SetText(matches);
    }
    // Closing form89 ends the window that OpenEngineTestBench opened, which lets that call return
    // to the test.
    void Close() { Screen::Get().FindForm("form89")->Close(); }

    TestDriver driver_{1024, 768};
};

// The window's words as the gallery's wording pass reads them: after each experiment has filled
// its labels, not one slip; the summary and the captions as they were once written, without
// their accents and with "Penaltys", are each found.
TEST_F(EngineTestBenchWindowTest, ItsWordsReadWithoutSlips) {
    driver_.Then([&] {
        Form& form = *Screen::Get().FindForm("form89");
        Choose(0, 1, "2");
        for (const char* button :
             {"Button12", "Button6", "Button1", "Button2", "Button3", "Button8", "Button9"}) {
            driver_.Click(button);
            EXPECT_EQ(WordingSlips(Screen::Get(), form), std::vector<std::string>{}) << button;
        }
        driver_.Get<TMarkupLabel>("MarkupLabel9")
            .SetHTMLText("Cartoes t1=ca:1 cv:0<br>Contusao t1=0 t2=1<br>Penaltys t1=1 t2=0<br>");
        driver_.Get("Button7").SetCaption("penaltis");
        driver_.Get("Button4").SetCaption("escalacao");
        // The slips are joined into one text so each old spelling can be searched for anywhere in
        // it.
        std::string faults;
        for (const std::string& f : WordingSlips(Screen::Get(), form)) faults += f + "\n";
        for (const char* old : {"Cartoes", "Contusao", "Penaltys", "penaltis", "escalacao"})
            EXPECT_NE(faults.find(old), std::string::npos) << old << "\n" << faults;
        Close();
    });
    OpenEngineTestBench(false);
}

TEST_F(EngineTestBenchWindowTest, PlaysEachBatchOnTheRunningGameAndLeavesItAsItWas) {
    // A full copy of the game and the random state taken before the window opens, compared after
    // it closes to show the batches touched neither.
    const GameData before = Game();
    const std::uint64_t random_before = RandomState();
    driver_.Then([&] {
        EXPECT_EQ(driver_.Get<ComboBox>("combo1").Items(),
                  (std::vector<std::string>{"Atlético Serrano", "Porto Claro", "União Ribeirinha",
                                            "Vila Nova do Sul"}));
        Choose(0, 1, "500");
        driver_.Click("Button3");
        const std::string model = Markup("MarkupLabel9");
        EXPECT_EQ(model.rfind("vitória time 1=", 0), 0u) << model;
        EXPECT_NE(Markup("MarkupLabel12").find("vitória do mandante"), std::string::npos);
        EXPECT_EQ(CountOf(Markup("MarkupLabel1"), "-------------"), 100);  // the first 100 listed
        EXPECT_NE(driver_.Text("Label5").find("Atlético Serrano Porto Claro"), std::string::npos);

        Choose(2, 3, "40");
        driver_.Click("Button12");
        EXPECT_NE(Markup("MarkupLabel9").find("Cartões t1=ca:"), std::string::npos);
        // Forty matches give forty lines, each ending in one <br>.
        EXPECT_EQ(CountOf(Markup("MarkupLabel1"), "<br>"), 40);
        EXPECT_NE(driver_.Text("placar").find("x"), std::string::npos);
        EXPECT_EQ(Markup("MarkupLabel2").rfind("chutes ", 0), 0u);

        // "nsr" is the engine alone: one match of its ticks, its score and counts as it ends.
        Choose(2, 3, "1");
        driver_.Click("Button6");
        // The expected labels come from running the same engine-alone batch directly, so they
        // agree only if the window played that batch with the same inputs.
        const BenchResult alone = RunBenchBatch(BenchMode::kEngineAlone, {2, 3}, 1, 1);
        EXPECT_EQ(alone.last_match.tick, kEngineBenchTicks);
        EXPECT_EQ(driver_.Text("placar"), std::to_string(alone.last_match.goals[0]) + "x" +
                                              std::to_string(alone.last_match.goals[1]));
        EXPECT_EQ(Markup("MarkupLabel2"), "chutes " + std::to_string(alone.last_match.shots[0]) +
                                              "x" + std::to_string(alone.last_match.shots[1]));
        EXPECT_EQ(Markup("MarkupLabel7").rfind("pênaltis ", 0), 0u) << Markup("MarkupLabel7");
        EXPECT_EQ(Markup("MarkupLabel14"), BenchEventsMarkup(alone.last_events));
        EXPECT_EQ(Markup("MarkupLabel9"), BenchSummaryMarkup(BenchMode::kEngineAlone, alone.tally));

        driver_.Click("Button1");
        EXPECT_EQ(Markup("MarkupLabel10").rfind("posse bola:", 0), 0u);
        EXPECT_EQ(CountOf(Markup("MarkupLabel11"), " q"), 12);
        driver_.Click("Button1");
        // Kept so the same zone-engine run can be repeated after the other batches and compared.
        const std::string zone = Markup("MarkupLabel1");

        driver_.Click("Button8");
        EXPECT_EQ(driver_.Text("Label1"), "2");
        EXPECT_FALSE(driver_.Text("Label3").empty());
        driver_.Click("Button9");
        EXPECT_EQ(CountOf(Markup("MarkupLabel15"), "<br>"), 61);

        // Back to whole matches for the picture: their summary, table, score and events.
        driver_.Get<Edit>("Edit1").SetText("200");
        driver_.Click("Button12");
        EXPECT_FALSE(driver_.SavePng("engine_test_bench_window.png").empty());
        // The same seed plays the same zone-engine matches again.
        driver_.Click("Button1");
        EXPECT_EQ(Markup("MarkupLabel1"), zone);
        Close();
    });
    OpenEngineTestBench(false);

    const GameData& after = Game();
    EXPECT_EQ(RandomState(), random_before);
    EXPECT_FALSE(TestBenchActive());
    EXPECT_EQ(after.quick_mode, before.quick_mode);
    ASSERT_EQ(after.players.size(), before.players.size());
    // Each player and team is compared byte for byte with its copy from before.
    for (std::size_t p = 0; p < after.players.size(); ++p)
        EXPECT_EQ(std::memcmp(&after.players[p], &before.players[p], sizeof(t_player)), 0) << p;
    for (std::size_t t = 0; t < after.teams.size(); ++t)
        EXPECT_EQ(std::memcmp(&after.teams[t], &before.teams[t], sizeof(t_team)), 0) << t;
    EXPECT_EQ(after.day_matches.size(), before.day_matches.size());
    // The batches leave no events of their own in the running game.
    EXPECT_TRUE(after.match_events.empty());
}

TEST_F(EngineTestBenchWindowTest, BadInputSaysWhyAndRunsNothing) {
    struct Case {
        int first, second;
        const char* matches;
        const char* message;  // part of what the player is told
    };
    // Only the count "10" is valid, so the other rows test the count's checks and the first three
    // test the club pair, which is judged only when a run starts.
    const Case cases[] = {
        {-1, 1, "10", "Escolha os dois times."},
        {0, -1, "10", "Escolha os dois times."},
        {1, 1, "10", "Escolha dois times diferentes."},
        {0, 1, "abc", "número inteiro"},
        {0, 1, "", "número inteiro"},
        {0, 1, "0", "entre 1 e 100000"},
        {0, 1, "100001", "entre 1 e 100000"},
        {0, 1, "-3", "entre 1 e 100000"},
    };
    driver_.Then([&] {
        for (const Case& c : cases) {
            SCOPED_TRACE(c.matches);
            Choose(c.first, c.second, c.matches);
            for (const char* button : {"Button3", "Button6"}) {
                // A count that is none greys the runs, with the reason beside the boxes; a pair
                // that cannot play is told when a run is asked for.
                EXPECT_EQ(driver_.Get(button).Enabled(), std::string_view(c.matches) == "10");
                const std::size_t shown = driver_.Messages().size();
                std::string said;
                if (driver_.Get(button).Enabled()) {
                    // The answer is queued before the click so the message box the click opens is
                    // closed without blocking.
                    driver_.AnswerModal(mrOk);
                    driver_.Click(button);
                    ASSERT_EQ(driver_.Messages().size(), shown + 1);
                    said = driver_.Messages().back();
                } else {
                    driver_.Click(button);
                    EXPECT_EQ(driver_.Messages().size(), shown);
                    said = driver_.Text("Label8");
                }
                EXPECT_NE(said.find(c.message), std::string::npos) << said;
                // An empty summary label shows that no batch ran.
                EXPECT_TRUE(Markup("MarkupLabel9").empty());
            }
        }
        // A seed that is no number stops the run as well.
        Choose(0, 1, "10");
        driver_.Get<Edit>("Edit2").SetText("x");
        EXPECT_FALSE(driver_.Get("Button3").Enabled());
        driver_.Click("Button3");
        EXPECT_NE(driver_.Text("Label8").find("semente"), std::string::npos);
        EXPECT_TRUE(Markup("MarkupLabel9").empty());
        // The in-match line-up opens on day match 1 with its home side shown.
        bool lineup_shown = false;
        // Queued for the line-up window (Form88) that Button4 opens: it records that the window
        // appeared and leaves through bt_irprojogo so the click returns.
        driver_.Then([&] {
            lineup_shown = Screen::Get().FindForm("Form88") != nullptr;
            driver_.Click("bt_irprojogo");
        });
        driver_.Click("Button4");
        EXPECT_TRUE(lineup_shown);
        // Once the taker order window is there, it opens on the two teams as a shoot-out.
        auto& form = dynamic_cast<Tform89&>(*Screen::Get().FindForm("form89"));
        int opened = 0;
        // Replacing the hook counts the requests to open the taker order window instead of opening
        // it.
        form.open_penalty_order = [&] { ++opened; };
        Choose(2, 3, "1");
        driver_.Click("Button7");
        EXPECT_EQ(opened, 1);
        // The chosen pair is set up as a shoot-out: club 2 as team A and club 3 as the away side
        // of day match 1.
        EXPECT_EQ(Game().shootout_team_a, 2);
        EXPECT_EQ(Game().day_matches[1].team[1], 3);
        Close();
    });
    OpenEngineTestBench(false);
}

// AddTeam(true) makes the human club. Both new clubs get squads but no line-up, so only the
// computer club should get one when the window opens with true.
TEST_F(EngineTestBenchWindowTest, TheSecondWayInGivesEveryComputerTeamWithoutALineupOne) {
    GameData& gd = Game();
    const int computer = testing::AddTeam();
    gd.teams[computer].name.set("Sem Escalação");
    testing::AddSquad(computer, 60);
    const int human = testing::AddTeam(true);
    testing::AddSquad(human, 60);
    // The number of line-ups before the window opens. The computer club's new line-up must take an
    // index at or past this count.
    const std::size_t lineups = gd.match_strengths.size();
    driver_.Then([&] {
        // combo1 lists every club that had a line-up plus the one computer club given a line-up.
        // The human club stays out, and its index stays -1.
        EXPECT_EQ(driver_.Get<ComboBox>("combo1").Count(), static_cast<int>(lineups) + 1);
        EXPECT_EQ(driver_.Get<ComboBox>("combo2").Items().back(), "Sem Escalação");
        Close();
    });
    OpenEngineTestBench(true);
    EXPECT_GE(gd.teams[computer].match_strength_index, static_cast<int>(lineups));
    EXPECT_EQ(gd.teams[human].match_strength_index, -1);
}

}  // namespace
}  // namespace kv
