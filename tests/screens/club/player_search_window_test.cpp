/*
 * Tests drive the player search window, opened through OpenThrough, whose lambda runs while the
 * window is open and ends once Escape or bt3 closes it. Each test sets combo indexes, clicks
 * button2 to search, then reads grid cells back into Game() to check filters, counts, sorting and
 * flags. A double click on a hit reaches the team view either through the PlayerSearchTeamView
 * hook or, after ConnectGameWindows, through the real Form14. Callbacks queued with Then are
 * registered before the action that opens the next window, and they run inside it.
 */
#include "screens/club/player_search_window.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "core/money.h"
#include "platform/window/combo_box.h"
#include "platform/window/edit.h"
#include "platform/window/list_box.h"
#include "screens/club/team_view_window.h"
#include "tests/screens/club/club_windows_world.h"
#include "tests/screens/club/searching_shown.h"
#include "tests/screens/test_flags.h"
#include "ui/grid/report_grid.h"
#include "ui/markup/markup_check_box.h"

namespace kv {
namespace {

class PlayerSearchWindow : public testing::ClubWindowsTest {
  protected:
    void TearDown() override {
        // The hook's lambda captures locals by reference, so clearing it here keeps a later test
        // from calling into a finished test's stack.
        PlayerSearchTeamView() = nullptr;
        ClubWindowsTest::TearDown();
    }
    // Sets the item index directly by the combo's name instead of opening the list with the mouse.
    void Choose(const char* combo, int item) { d_.Get<ComboBox>(combo).SetItemIndex(item); }
};

TEST_F(PlayerSearchWindow, ForwardsByValueAndTheTeamViewOfAHitsClub) {
    // The values -1 and -2 differ, so the check after the window closes fails unless the hook
    // really ran with the hit's team.
    int opened = -1;
    PlayerSearchTeamView() = [&](int team, int) { opened = team; };
    int hit_team = -2;
    OpenThrough("TForm27", [&] {
        auto& grid = d_.Get<TReportGrid>("gfind");
        // The first search keeps the weak players' band of the list's start.
        d_.Click("button2");
        // After a search with the starting filters, every row's gcforca must parse to 10 or less.
        for (int r = 0; r < grid.GetRowCount(); ++r)
            EXPECT_LE(std::stoi(grid.GetCellTextByVariant("gcforca", r)), 10);

        Choose("c2", posForward);
        Choose("c1", 4);  // Qualquer
        Choose("c4", 3);  // 1 milhão => 3 milhões
        d_.Click("button2");
        ASSERT_GT(grid.GetRowCount(), 0);
        // The plural count line must match the grid's row count exactly, for example 7 rows gives
        // "7 jogadores encontrados".
        EXPECT_EQ(d_.Text("Label9"), std::to_string(grid.GetRowCount()) + " jogadores encontrados");
        for (int r = 0; r < grid.GetRowCount(); ++r) {
            // The gcid cell holds the index into Game().players that each later check reads.
            const t_player& p = Game().players[std::stoi(grid.GetCellTextByVariant("gcid", r))];
            EXPECT_EQ(p.position, posForward);
            // The value band is open below and closed above: exactly 1 000 000 is excluded and 3
            // 000 000 is included.
            EXPECT_GT(p.value, MoneyFromUnits(1'000'000));
            EXPECT_LE(p.value, MoneyFromUnits(3'000'000));
            EXPECT_EQ(Game().teams[p.team].country, 29);
            // gcavenda reads "2" for a player on sale and "3" otherwise, and gcimg reads "1" only
            // for a star.
            EXPECT_EQ(grid.GetCellTextByVariant("gcavenda", r), p.on_sale ? "2" : "3");
            EXPECT_EQ(grid.GetCellTextByVariant("gcimg", r), p.star ? "1" : "0");
        }
        d_.SavePng("player_search_window.png");
        d_.DoubleClick(grid);
        const int row = grid.SelectedRow();
        ASSERT_GE(row, 0);
        // The hit's club is recorded now so it can be compared once the window has closed and the
        // hook has fired.
        hit_team = Game().players[std::stoi(grid.GetCellTextByVariant("gcid", row))].team;

        // A name only one player has: the line speaks of one player.
        Game().players[std::stoi(grid.GetCellTextByVariant("gcid", row))].name.set("Xyzunico");
        // The selected player was just renamed, so this search should find that one row and use
        // the singular wording.
        d_.Get<Edit>("Edit1").SetText("Xyzunico");
        d_.Click("button2");
        EXPECT_EQ(grid.GetRowCount(), 1);
        EXPECT_EQ(d_.Text("Label9"), "1 jogador encontrado");

        // A name no player has.
        d_.Get<Edit>("Edit1").SetText("Zzzz");
        d_.Click("button2");
        EXPECT_EQ(grid.GetRowCount(), 0);
        EXPECT_EQ(d_.Text("Label9"), "Nenhum jogador encontrado");
        // Escape ends OpenThrough, and only then are the forwarded team and the main window's
        // viewed_team checked.
        d_.Press(VK_ESCAPE);
    });
    EXPECT_EQ(opened, hit_team);
    EXPECT_EQ(MainWindowSelections().viewed_team, hit_team);
}

// A double click on a found player opens his club's team view on his own row; a purchase there
// shows in the search's list as soon as the team view closes.
TEST_F(PlayerSearchWindow, TheTeamViewOpensOnTheClickedPlayerAndHisPurchaseShows) {
    // Wires in the real game windows, so the double click opens the actual team view instead of a
    // hook.
    ConnectGameWindows();
    GameData& data = Game();
    // Cash far above the asking price set below, so the purchase cannot fail for lack of funds.
    data.teams[club_].cash = MoneyFromUnits(50'000'000);
    int bought = -1, selected_in_view = -1;
    OpenThrough("TForm27", [&] {
        Choose("c2", posForward);
        Choose("c1", 4);  // Qualquer
        d_.Click("button2");
        auto& grid = d_.Get<TReportGrid>("gfind");
        // A forward of another club: never the first row of his club's squad, goalkeepers first.
        int row = -1;
        // The `row < 0` condition stops the scan at the first forward of another club who is not
        // on loan.
        for (int r = 0; r < grid.GetRowCount() && row < 0; ++r) {
            const int p = std::stoi(grid.GetCellTextByVariant("gcid", r));
            if (data.players[p].team != club_ && data.players[p].loan_status == 0) row = r;
        }
        ASSERT_GE(row, 0);
        bought = std::stoi(grid.GetCellTextByVariant("gcid", row));
        t_player& player = data.players[bought];
        const int seller = player.team;
        // Putting him on sale cheaply and zeroing his club's reputation makes the purchase in the
        // team view go through.
        player.on_sale = 1;
        player.asking_price = MoneyFromUnits(100'000);
        data.teams[seller].reputation = 0;  // his club lets him go, he is willing
        // The club cell must differ before the purchase, so the later equality proves the row was
        // refreshed.
        ASSERT_NE(grid.GetCellTextByVariant("gcclube", row), data.teams[club_].name.str());
        // Queued before the clicks, this runs once the team view shows: it records the selected
        // player, buys with bt1, then closes with bt3.
        d_.Then([&] {
            auto* view = static_cast<TForm14*>(Screen::Get().FindForm("Form14"));
            ASSERT_NE(view, nullptr);
            selected_in_view = view->SelectedPlayer();
            d_.Click("bt1");  // "Comprar"
            d_.Click("bt3");
        });
        // Scrolling first keeps the cell's rectangle on screen, and two clicks at its centre make
        // the double click.
        grid.ScrollToRow(row);
        const Rect cell = grid.GetCellRect(grid.Columns().ColumnByName("gcnome")->GetIndex(), row);
        const Point at{(cell.left + cell.right) / 2, (cell.top + cell.bottom) / 2};
        d_.ClickAt(grid, at);
        d_.ClickAt(grid, at);
        // Pumping lets the team view close and the grid refresh before its cells are read.
        d_.Pump();
        EXPECT_EQ(data.players[bought].team, club_);
        EXPECT_EQ(grid.GetCellTextByVariant("gcclube", row), data.teams[club_].name.str());
        // Once he belongs to the user's club, he is shown as not on sale.
        EXPECT_EQ(grid.GetCellTextByVariant("gcavenda", row), "3");
        d_.Press(VK_ESCAPE);
    });
    EXPECT_EQ(selected_in_view, bought);
}

TEST_F(PlayerSearchWindow, TheCountryListsShowEachCountrysFlag) {
    // FillTestFlags gives each country's flag its own colour, so painted pixels show which flag
    // was drawn; flag_pictures is cleared at the end so later tests do not inherit these flags.
    testing::FillTestFlags();
    OpenThrough("TForm27", [&] {
        auto& nationalities = d_.Get<ComboBox>("c7");
        // One item per country plus a final "Qualquer" item, which carries no image (-1).
        ASSERT_EQ(nationalities.Count(), kCustomChampionship + 1);
        EXPECT_EQ(nationalities.ItemImage(0), 0);
        EXPECT_EQ(nationalities.ItemImage(29), 29);
        EXPECT_EQ(nationalities.ItemImage(kCustomChampionship), -1);  // "Qualquer"
        Choose("c7", 29);
        EXPECT_GT(testing::PaintedPixels(nationalities, testing::TestFlagColour(29)), 100);
        // The dropped list draws the flags beside the names.
        Choose("c7", 0);
        // Stays 0 if the dropped list never appears, which fails the check after DropDown returns.
        int dropped_flag = 0;
        d_.Then([&] {
            if (ListBox* list = nationalities.DropDownList())
                dropped_flag = testing::PaintedPixels(*list, testing::TestFlagColour(1));
            d_.SavePng("player_search_window_countries.png");
            // Escape closes the dropped list so that DropDown returns to the test.
            d_.Press(VK_ESCAPE);
        });
        nationalities.DropDown();
        EXPECT_GT(dropped_flag, 100);

        auto& leagues = d_.Get<ComboBox>("combopais");
        // Each league item's image is its league config's country, so the flag follows the league.
        ASSERT_EQ(leagues.Count(), static_cast<int>(Game().league_configs.size()));
        for (int i = 0; i < leagues.Count(); ++i)
            EXPECT_EQ(leagues.ItemImage(i), Game().league_configs[i].country);
        EXPECT_GT(testing::PaintedPixels(
                      leagues, testing::TestFlagColour(
                                   Game().league_configs[leagues.ItemIndex()].country)),
                  100);
        d_.Click("bt3");
    });
    flag_pictures().clear();
}

TEST_F(PlayerSearchWindow, ThePasseHeaderSortsByTheAmountBothWays) {
    OpenThrough("TForm27", [&] {
        Choose("c1", 4);
        d_.Click("button2");
        auto& grid = d_.Get<TReportGrid>("gfind");
        ASSERT_GT(grid.GetRowCount(), 2);
        auto value = [&](int r) { return std::stoll(grid.GetCellTextByVariant("gcvalortmp", r)); };
        const int passe = grid.Columns().ColumnByName("gcpasse")->GetIndex();
        for (const bool ascending : {true, false}) {
            bool sort = true;
            // Called twice: the first call must leave the rows ascending, the second descending,
            // and each call must clear sort.
            grid.on_header_click(passe, sort);
            EXPECT_FALSE(sort);
            for (int r = 1; r < grid.GetRowCount(); ++r)
                EXPECT_TRUE(ascending ? value(r - 1) <= value(r) : value(r - 1) >= value(r)) << r;
        }
        d_.Press(VK_ESCAPE);
    });
}

// A search shows "Procurando ..." over an emptied list before it runs, never the last search's
// rows and count; its own count replaces it once it has run.
TEST_F(PlayerSearchWindow, ProcurandoShowsOverAnEmptiedListBeforeTheSearch) {
    OpenThrough("TForm27", [&] {
        Choose("c1", 4);
        d_.Click("button2");
        auto& grid = d_.Get<TReportGrid>("gfind");
        ASSERT_GT(grid.GetRowCount(), 0);
        // Yields the row count at the moment "Procurando ..." is drawn, or nothing if it never
        // appears.
        const std::optional<int> rows =
            testing::RowsWhenSearchingShows(d_, "button2", grid, d_.Get("Label9"));
        EXPECT_EQ(rows.value_or(-1), 0) << "-1: \"Procurando ...\" was never drawn";
        EXPECT_EQ(d_.Text("Label9"), std::to_string(grid.GetRowCount()) + " jogadores encontrados");
        d_.Press(VK_ESCAPE);
    });
}

}  // namespace
}  // namespace kv
