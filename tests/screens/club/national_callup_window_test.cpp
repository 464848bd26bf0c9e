/*
 * Drives the national call-up window through a TestDriver on a headless game started from the
 * sample teams with seed 2014, on the national team of the user club's country. Each test queues
 * its steps with d_.Then before ShowNationalCallUpWindow opens the window; the steps run while the
 * window is up, and the call returns true only when "bt2" confirms the list, false when the form
 * is closed. The tests check the search's "Procurando ..." moment, column widths with a full list,
 * the goalkeeper and outfield counts that enable ">>" and "bt2", header sorting kept across
 * refills, and that a confirmed list replaces the team's squad.
 */
#include "screens/club/national_callup_window.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "core/game_data.h"
#include "core/picture_paths.h"
#include "game/headless_game.h"
#include "platform/window/classic_look.h"
#include "platform/window/combo_box.h"
#include "platform/window/edit.h"
#include "platform/window/keys.h"
#include "platform/window/test_driver.h"
#include "screens/start/game_pictures.h"
#include "screens/start/program_pictures.h"
#include "season/national_tournaments.h"
#include "tests/screens/club/searching_shown.h"
#include "ui/grid/report_grid.h"

namespace kv {
namespace {

class NationalCallUpWindow : public ::testing::Test {
  protected:
    void SetUp() override {
        // The game folder is the parent of the sample teams, so the pictures and background load
        // from there.
        SetGameFolder(std::filesystem::path(KORVANEL_SAMPLE_TEAMS).parent_path().string());
        LoadBackgroundBitmap();
        HeadlessSetup setup;
        setup.teams_folder = KORVANEL_SAMPLE_TEAMS;
        // A fixed seed gives the same players and national team in every run.
        setup.seed = 2014;
        HeadlessGame game;
        ASSERT_EQ(game.StartNewGame(setup), "");
        team_ = FindNationalTeam(Game(), Game().teams[Game().game_state.user_club].country);
        // FindNationalTeam's result must be above 0 for the tests to run.
        ASSERT_GT(team_, 0);
    }
    void TearDown() override {
        SetGameFolder("");
        // Game data and folder are reset, so the next test starts a new game.
        Game().Reset();
    }
    TReportGrid& Found() { return d_.Get<TReportGrid>("gfind"); }
    TReportGrid& Called() { return d_.Get<TReportGrid>("gsel"); }
    int RowPlayer(TReportGrid& grid, const char* column, int row) {
        // Reads a row's player index from the column's variant text.
        return std::stoi(grid.GetCellTextByVariant(column, row));
    }
    // The first found row of a goalkeeper (or of an outfield player) not called up yet.
    int FoundRow(bool goalkeeper, const TForm77& form) {
        for (int r = 0; r < Found().GetRowCount(); ++r) {
            const int p = RowPlayer(Found(), "gcid", r);
            // Matches only players not yet in the form's list; -1 when none is left.
            if ((Game().players[p].position == posGoalkeeper) == goalkeeper &&
                !form.list().Contains(p))
                return r;
        }
        return -1;
    }
    bool Enabled(const char* name) { return d_.Get(name).Enabled(); }
    // Selects the found row of the next such player and presses ">>".
    void AddNext(bool goalkeeper, const TForm77& form) {
        const int row = FoundRow(goalkeeper, form);
        ASSERT_GE(row, 0);
        Found().SelectCell(1, row);
        // Asserted before the click, so a disabled ">>" fails the test instead of being clicked
        // without effect.
        ASSERT_TRUE(Enabled("SchemeButton1"));
        d_.Click("SchemeButton1");
    }

    // Every window in these tests is drawn on an 800 by 600 screen.
    TestDriver d_{800, 600};
    int team_ = -1;
};

// The call-up's search, like the player search, shows "Procurando ..." over an emptied list
// before it runs.
TEST_F(NationalCallUpWindow, ProcurandoShowsOverAnEmptiedListBeforeTheSearch) {
    // Stays empty when "Procurando ..." is never drawn, so value_or(-1) reports that case apart.
    std::optional<int> rows;
    d_.Then([&] {
        // A first search fills the list, so an emptied list can only come from the second search.
        d_.Click("SchemeButton3");
        ASSERT_GT(Found().GetRowCount(), 0);
        rows = testing::RowsWhenSearchingShows(d_, "SchemeButton3", Found(), d_.Get("Label9"));
        EXPECT_EQ(d_.Text("Label9"),
                  std::to_string(Found().GetRowCount()) + " jogadores encontrados");
        // Closing the form rather than confirming makes ShowNationalCallUpWindow return false.
        d_.screen().TopForm()->Close();
    });
    EXPECT_FALSE(ShowNationalCallUpWindow(team_));
    EXPECT_EQ(rows.value_or(-1), 0) << "-1: \"Procurando ...\" was never drawn";
}

TEST_F(NationalCallUpWindow, AFullCallUpListShowsEveryColumnBesideItsScrollBar) {
    d_.Then([&] {
        auto& form = dynamic_cast<TForm77&>(*d_.screen().TopForm());
        d_.Click("SchemeButton3");
        // 3 goalkeepers and 20 outfield players, 23 rows, more than the box shows.
        for (int k = 0; k < 3; ++k) AddNext(true, form);
        for (int k = 0; k < 20; ++k) AddNext(false, form);
        d_.SavePng("national_callup_window_full.png");
        // The list is longer than its box: the scroll bar takes its width from the columns.
        Called().FitColumnsToWidth();
        // The client area is narrower than the width less a scroll bar, so the scroll bar is
        // shown.
        ASSERT_LT(Called().ClientWidth(), Called().Width() - kScrollBarWidth);
        int shown = 0;
        for (int c = 0; c < Called().Columns().Count(); ++c)
            if (const auto& column = Called().Columns().GetItem(c); column.Visible())
                shown += column.Width();
        // The visible columns fit the width left beside the scroll bar.
        EXPECT_LE(shown, Called().Columns().available_width());
        d_.screen().TopForm()->Close();
    });
    EXPECT_FALSE(ShowNationalCallUpWindow(team_));
}

TEST_F(NationalCallUpWindow, TheListFollowsOneRuleAndBecomesTheSquad) {
    const int country = Game().teams[team_].country;
    std::vector<int> former;
    // The team's squad before the call-up, checked at the end to have left the team.
    for (int p = 1; p < static_cast<int>(Game().players.size()); ++p)
        if (Game().players[p].team == team_) former.push_back(p);
    std::vector<int> called;
    d_.Then([&] {
        auto& form = dynamic_cast<TForm77&>(*d_.screen().TopForm());
        EXPECT_EQ(d_.Text("Label16"), Game().teams[team_].name.str());
        EXPECT_FALSE(Enabled("SchemeButton1"));
        EXPECT_FALSE(Enabled("SchemeButton2"));
        EXPECT_FALSE(Enabled("bt2"));
        // Every list at "Qualquer": every player of the country at a club.
        d_.Click("SchemeButton3");
        // The default filter is the "Qualquer" search, whose result count the grid and label must
        // show.
        const auto all = SearchCallUpPlayers(Game(), country, CallUpFilter{});
        ASSERT_EQ(Found().GetRowCount(), static_cast<int>(all.size()));
        EXPECT_EQ(d_.Text("Label9"), std::to_string(all.size()) + " jogadores encontrados");

        for (int k = 0; k < 3; ++k) AddNext(true, form);
        // A fourth goalkeeper cannot join; an outfield player can.
        const int fourth = FoundRow(true, form);
        if (fourth >= 0) {
            Found().SelectCell(1, fourth);
            // With 3 goalkeepers called, ">>" is disabled on a fourth, as "3 / 3" shows.
            EXPECT_FALSE(Enabled("SchemeButton1"));
        }
        // 14 outfield players with 3 goalkeepers are not enough; the 15th enables "bt2".
        for (int k = 0; k < 14; ++k) AddNext(false, form);
        EXPECT_FALSE(Enabled("bt2"));
        AddNext(false, form);  // the 15th
        EXPECT_TRUE(Enabled("bt2"));
        EXPECT_EQ(d_.Text("Label10"), "3 / 3");
        EXPECT_EQ(d_.Text("Label15"), "15 / 20");
        for (int k = 0; k < 3; ++k) AddNext(false, form);
        // Removing one of 18 keeps the list confirmable: the same rule as after an addition.
        Called().SelectCell(1, Called().GetRowCount() - 1);
        EXPECT_TRUE(Enabled("SchemeButton2"));
        d_.Click("SchemeButton2");
        EXPECT_EQ(form.list().outfield(), 17);
        EXPECT_EQ(Called().GetRowCount(), 20);
        EXPECT_TRUE(Enabled("bt2"));
        // Down to one goalkeeper it is not.
        for (int removed = 0; removed < 2; ++removed) {
            // Row 0 is removed twice, leaving one goalkeeper, so the goalkeepers stand first in
            // the list.
            Called().SelectCell(1, 0);
            d_.Click("SchemeButton2");
        }
        EXPECT_EQ(form.list().goalkeepers(), 1);
        EXPECT_FALSE(Enabled("bt2"));
        // Back to 2 goalkeepers and 17 outfield players: 19 rows, the size asserted after
        // confirming.
        AddNext(true, form);
        EXPECT_TRUE(Enabled("bt2"));

        // A name no player has.
        d_.Get<Edit>("Edit1").SetText("Zzzz");
        d_.Click("SchemeButton3");
        EXPECT_EQ(d_.Text("Label9"), "Nenhum jogador encontrado");
        d_.Get<Edit>("Edit1").SetText("");
        d_.Get<ComboBox>("c2").SetItemIndex(posForward);
        d_.Click("SchemeButton3");
        for (int r = 0; r < Found().GetRowCount(); ++r)
            EXPECT_EQ(Game().players[RowPlayer(Found(), "gcid", r)].position, posForward);
        d_.SavePng("national_callup_window.png");
        // The called list is read before "bt2" closes the form.
        for (int r = 0; r < Called().GetRowCount(); ++r)
            called.push_back(RowPlayer(Called(), "gcid2", r));
        d_.Click("bt2");
    });
    EXPECT_TRUE(ShowNationalCallUpWindow(team_));
    ASSERT_EQ(called.size(), 19u);
    std::vector<int> squad;
    for (int p = 1; p < static_cast<int>(Game().players.size()); ++p)
        if (Game().players[p].team == team_) squad.push_back(p);
    // Sorted to match squad, which is gathered in player index order.
    std::sort(called.begin(), called.end());
    EXPECT_EQ(squad, called);
    // Every former squad player is left with team -1.
    for (const int p : former) EXPECT_EQ(Game().players[p].team, -1);
    // callups holds one entry for each former and each called player.
    EXPECT_EQ(Game().callups.size(), former.size() + called.size());
}

// A coach who sorted the lists by strength finds them so after each new search and each call-up:
// the header's mark never stands over rows in another order.
TEST_F(NationalCallUpWindow, TheListsKeepTheOrderTheirHeadersMarkAfterARefill) {
    d_.Then([&] {
        auto& form = dynamic_cast<TForm77&>(*d_.screen().TopForm());
        auto click_header = [&](TReportGrid& grid, const char* column) {
            const Rect cell = grid.GetHeaderCellRect(*grid.GetColumnByName(column));
            d_.ClickAt(grid, {(cell.left + cell.right) / 2, (cell.top + cell.bottom) / 2});
        };
        auto strengths = [&](TReportGrid& grid, const char* column) {
            std::vector<int> s;
            for (int r = 0; r < grid.GetRowCount(); ++r)
                s.push_back(std::stoi(grid.GetCellTextByVariant(column, r)));
            return s;
        };
        auto descending = [](std::vector<int> s) {
            return std::is_sorted(s.rbegin(), s.rend()) && !s.empty();
        };
        d_.Click("SchemeButton3");
        // Two clicks on the strength header must leave the column marked sorted with the strongest
        // first.
        click_header(Found(), "gcforca");
        click_header(Found(), "gcforca");
        ASSERT_TRUE(Found().GetColumnByName("gcforca")->Sorted());
        ASSERT_TRUE(descending(strengths(Found(), "gcforca")));
        // A new search: the strongest first again, under the same mark.
        d_.Get<ComboBox>("c2").SetItemIndex(posMidfielder);
        d_.Click("SchemeButton3");
        EXPECT_TRUE(Found().GetColumnByName("gcforca")->Sorted());
        EXPECT_TRUE(descending(strengths(Found(), "gcforca")));
        // The refill shows only midfielders, the strongest first.
        EXPECT_EQ(Game().players[RowPlayer(Found(), "gcid", 0)].position, posMidfielder);

        // The called-up list sorted likewise takes each new player in his place.
        AddNext(false, form);
        click_header(Called(), "gcforca2");
        click_header(Called(), "gcforca2");
        for (int k = 0; k < 4; ++k) AddNext(false, form);
        EXPECT_TRUE(Called().GetColumnByName("gcforca2")->Sorted());
        EXPECT_TRUE(descending(strengths(Called(), "gcforca2")));
        d_.screen().TopForm()->Close();
    });
    EXPECT_FALSE(ShowNationalCallUpWindow(team_));
}

TEST_F(NationalCallUpWindow, ClosingWithoutContinuingChangesNoSquad) {
    const auto callups = Game().callups.size();
    d_.Then([&] {
        // Alt+F4 does not close the window; the steps go on in it.
        d_.Press(VK_F4, ssAlt);  // swallowed
        d_.Click("SchemeButton3");
        Found().SelectCell(1, 0);
        // A player is added to the list, but closing without "bt2" must leave the call-ups as they
        // were.
        d_.Click("SchemeButton1");
        d_.screen().TopForm()->Close();
    });
    EXPECT_FALSE(ShowNationalCallUpWindow(team_));
    EXPECT_EQ(Game().callups.size(), callups);
}

}  // namespace
}  // namespace kv
