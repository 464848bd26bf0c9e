// The squad commands as the coach meets them: from the main window's player panel and its team
// view, through the windows they open, back to the main window's squad list and cash.
#include <gtest/gtest.h>

#include <string>

#include "core/field_readers.h"
#include "core/game_data.h"
#include "core/money.h"
#include "core/money_text.h"
#include "platform/window/edit.h"
#include "platform/window/popup_menu.h"
#include "screens/main/main_window_texts.h"
#include "season/contracts.h"
#include "season/loans.h"
#include "season/transfers.h"
#include "screens/routes/game_event_windows.h"
#include "tests/screens/club/club_windows_world.h"
#include "ui/grid/report_grid.h"

namespace kv {
namespace {

class SquadCommandsTest : public testing::ClubWindowsTest {
  protected:
    TReportGrid& Squad() { return ControlNamed<TReportGrid>(*main_, "gridview1"); }
    int RowOf(TReportGrid& grid, int player) {
        for (int row = 0; row < grid.GetRowCount(); ++row)
            if (grid.GetCellTextByVariant("id", row) == std::to_string(player)) return row;
        return -1;
    }
    // The club's last player of his own (not on loan), chosen in the main window's list.
    int ChooseLastPlayer() {
        const GameData& data = Game();
        int player = -1;
        for (std::size_t i = 1; i < data.players.size(); ++i)
            if (data.players[i].team == club_ && data.players[i].loan_status == 0)
                player = static_cast<int>(i);
        const int row = RowOf(Squad(), player);
        if (row >= 0) Squad().SelectCell(1, row);
        d_.Pump();
        return player;
    }
    // "Propor contrato" on the chosen row, offering what the player asks for six months.
    std::int32_t RenewAtTheDemand(int player) {
        const std::int32_t demand = ContractDemand(Game(), player, 6);
        d_.Then([this, demand] {
            d_.Get<Edit>("Edit1").SetText(std::to_string(demand));
            d_.Pump();
            d_.Click("CHButton1");
        });
        d_.Click("btalterasal");
        d_.Pump();
        return demand;
    }
    bool Enabled(const char* button) { return ControlNamed<Control>(*main_, button).Enabled(); }
};

TEST_F(SquadCommandsTest, RenewedContractKeepsTheRowAndStopsASaleOrSecondContract) {
    const int player = ChooseLastPlayer();
    ASSERT_GT(player, 0);
    ASSERT_TRUE(Enabled("btalterasal"));
    const std::int32_t demand = RenewAtTheDemand(player);
    EXPECT_EQ(MoneyToWholeUnits(Game().players[player].wage), demand);
    EXPECT_EQ(main_->SelectedPlayer(), player);
    EXPECT_EQ(Squad().GetCellTextByVariant("salario", Squad().SelectedRow()),
              FormatDigitGroups(demand));
    EXPECT_FALSE(Enabled("btvender"));
    EXPECT_FALSE(Enabled("btalterasal"));
    // The next choice of a row applies the panel's own rules again.
    Squad().SelectCell(1, 0);
    d_.Pump();
    EXPECT_TRUE(Enabled("btalterasal"));
}

// A contract ending within the week shows its salary in red; renewed, the row shows it plain as
// soon as another row is chosen, without choosing the player's row again.
TEST_F(SquadCommandsTest, RenewedContractTakesTheExpiringRedOffTheSalary) {
    const int player = ChooseLastPlayer();
    ASSERT_GT(player, 0);
    Game().players[player].contract_end = TodayDate(Game()) + 3;
    main_->RefreshSquadGrid();
    d_.Pump();
    auto salary_colour = [this, player] {
        TReportGrid& grid = Squad();
        const int col = grid.Columns().ColumnByName("salario")->GetIndex();
        TColor colour = clBlack;
        FontStyles style = 0;
        grid.FormatCell(col, RowOf(grid, player), TCellState{}, colour, style);
        return colour;
    };
    constexpr TColor kRed = static_cast<TColor>(0x0000FF);
    ASSERT_EQ(salary_colour(), kRed);
    Squad().SelectCell(1, RowOf(Squad(), player));
    d_.Pump();
    RenewAtTheDemand(player);
    Squad().SelectCell(1, RowOf(Squad(), player) == 0 ? 1 : 0);
    d_.Pump();
    EXPECT_NE(salary_colour(), kRed);
}

// "Comprar jogador" on a player on loan at the club keeps his row chosen once he is the club's.
TEST_F(SquadCommandsTest, BuyingALoanedPlayerKeepsHisRowChosen) {
    GameData& data = Game();
    // A strong forward of a computer club: his row is not the list's first, which is chosen
    // whenever the list is filled again.
    int player = -1;
    for (std::size_t i = 1; i < data.players.size(); ++i) {
        const t_player& p = data.players[i];
        if (p.team < 0 || p.team == club_ || data.teams[p.team].human || p.loan_status != 0 ||
            p.position != posForward)
            continue;
        if (player < 0 || p.strength > data.players[player].strength) player = static_cast<int>(i);
    }
    ASSERT_GT(player, 0);
    const int owner = data.players[player].team;
    const TDateTime end = TodayDate(data) + 180;
    AddLoan(data, player, owner, end);
    MovePlayerOnLoan(data, player, club_, end);
    Club().cash = MoneyFromUnits(50'000'000);
    main_->RefreshSquadGrid();
    const int row = RowOf(Squad(), player);
    ASSERT_GT(row, 0);
    Squad().SelectCell(1, row);
    d_.Pump();
    ASSERT_TRUE(CanBuyLoanedPlayer(data, player));
    PopupMenu& menu = *static_cast<PopupMenu*>(main_->FindComponent("PopupMenu1"));
    menu.on_popup();
    MenuItem* buy = menu.items.Find("Comprarjogador1");
    ASSERT_TRUE(buy && buy->enabled && buy->visible);
    buy->on_click();
    d_.Pump();
    EXPECT_EQ(data.players[player].loan_status, 0);
    EXPECT_EQ(main_->SelectedPlayer(), player);
}

// Whatever the coach does in the sale window, the player he chose stays chosen where he stood in
// the order the coach sorted the list, his price cell and his panel's buttons as they now stand:
// no second sale from the panel after a listing or an auction, "vender" as it was after
// "Cancelar".
TEST_F(SquadCommandsTest, SaleWindowLeavesThePlayerChosenInTheSortedList) {
    enum class Way { kFixedPrice, kUnsoldAuction, kCancel };
    // The turn's events have come and gone before the coach sells.
    d_.Advance(1'000);
    ASSERT_FALSE(main_->RoundEventsPending());
    for (const Way way : {Way::kFixedPrice, Way::kUnsoldAuction, Way::kCancel}) {
        SCOPED_TRACE(static_cast<int>(way));
        main_->HeaderClick("nome");
        d_.Pump();
        const int row = Squad().GetRowCount() / 2;
        const int player = std::stoi(Squad().GetCellTextByVariant("id", row));
        ASSERT_GT(player, 0);
        Squad().SelectCell(1, row);
        d_.Pump();
        ASSERT_TRUE(Enabled("btvender"));
        ASSERT_FALSE(ControlNamed<Control>(*main_, "Button4").Visible());
        d_.Then([this, way] {
            switch (way) {
                case Way::kFixedPrice:
                    d_.Click("ck2");
                    d_.Get<Edit>("Edit2").SetText("750");
                    d_.Click("bt1");
                    break;
                case Way::kUnsoldAuction:
                    // Far above his value: nobody buys him.
                    d_.Get<Edit>("Edit1").SetText("999999");
                    d_.Then([this] { d_.Advance(3'000); });
                    d_.Click("bt1");
                    break;
                case Way::kCancel:
                    d_.Click("SchemeButton1");
                    break;
            }
        });
        d_.Click("btvender");
        d_.Pump();
        const t_player& p = Game().players[player];
        ASSERT_EQ(p.team, club_);
        EXPECT_EQ(main_->SelectedPlayer(), player);
        EXPECT_EQ(Squad().SelectedRow(), row);
        const bool listed = way == Way::kFixedPrice;
        EXPECT_EQ(p.on_sale != 0, listed);
        EXPECT_EQ(Squad().GetCellTextByVariant("passe", row),
                  FormatMoneyShort(listed ? 750'000 : MoneyToWholeUnits(p.value)));
        EXPECT_EQ(ControlNamed<Control>(*main_, "Button4").Visible(), listed);
        EXPECT_EQ(Enabled("btvender"), way == Way::kCancel);
        if (listed) {
            // "Retirar da lista de venda" takes him off the list and keeps his row.
            d_.Click(ControlNamed<Control>(*main_, "Button4"));
            d_.Pump();
            EXPECT_EQ(p.on_sale, 0);
            EXPECT_EQ(Squad().SelectedRow(), row);
            EXPECT_EQ(Squad().GetCellTextByVariant("passe", row),
                      FormatMoneyShort(MoneyToWholeUnits(p.value)));
            EXPECT_FALSE(ControlNamed<Control>(*main_, "Button4").Visible());
        }
        main_->RefreshSquadGrid();
        d_.Pump();
    }
}

TEST_F(SquadCommandsTest, CancelledContractLeavesTheButtonsAsTheyWere) {
    const int player = ChooseLastPlayer();
    const bool could_sell = Enabled("btvender");
    d_.Then([this] { d_.Click("bt3"); });
    d_.Click("btalterasal");
    d_.Pump();
    EXPECT_EQ(main_->SelectedPlayer(), player);
    EXPECT_EQ(Enabled("btvender"), could_sell);
    EXPECT_TRUE(Enabled("btalterasal"));
}

TEST_F(SquadCommandsTest, RetirementChoosesTheSuccessorsRowAndTurnsRetirementOff) {
    const int player = ChooseLastPlayer();
    Game().players[player].age = 33;
    main_->UpdatePlayerButtons();
    ASSERT_TRUE(Enabled("btaposenta"));
    d_.Then([this] { d_.Click("SchemeButton1"); });
    d_.Click("btaposenta");
    d_.Pump();
    const GameData& data = Game();
    EXPECT_NE(data.players[player].team, club_);
    const int successor = static_cast<int>(data.players.size()) - 1;
    EXPECT_EQ(data.players[successor].team, club_);
    EXPECT_EQ(main_->SelectedPlayer(), successor);
    EXPECT_FALSE(Enabled("btaposenta"));
}

TEST_F(SquadCommandsTest, PlayerBoughtInTheTeamViewJoinsTheSquadListAndTheCashGoes) {
    GameData& data = Game();
    int seller = -1, player = -1;
    for (int c = 0; c < ClubCount(data) && seller < 0; ++c)
        if (c != club_ && !data.teams[c].human && data.teams[c].squad_size >= 16) seller = c;
    ASSERT_GE(seller, 0);
    data.teams[seller].reputation = 0;  // his players join anyone
    for (std::size_t i = 1; i < data.players.size(); ++i)
        if (data.players[i].team == seller && data.players[i].loan_status == 0)
            player = static_cast<int>(i);
    data.players[player].on_sale = 1;
    data.players[player].asking_price = MoneyFromUnits(250'000);
    Club().cash = MoneyFromUnits(5'000'000);
    MainWindowSelections().viewed_team = seller;
    OpenThrough("TForm14", [this, player] {
        auto& grid = d_.Get<TReportGrid>("joglist");
        grid.SelectCell(1, RowOf(grid, player));
        d_.Pump();
        d_.SavePng("team_view_window_800x600.png");
        d_.Click("bt1");
        d_.Pump();
        EXPECT_EQ(MainCash(), MoneyText(4'750'000)) << "at once, behind the team view";
        d_.Click("bt3");
    });
    d_.Pump();
    EXPECT_EQ(data.players[player].team, club_);
    EXPECT_GE(RowOf(Squad(), player), 0) << "the main window's list shows him";
    EXPECT_EQ(MoneyToWholeUnits(Club().cash), 4'750'000);
    EXPECT_EQ(MainCash(), MoneyText(4'750'000));
}

// A bid for one of the club's players, accepted in its window between rounds, takes him off the
// squad list of the scaled main window; the refilled list keeps its columns' widths.
TEST(SquadListAfterABid, AcceptedBidKeepsTheColumnsWidths) {
    for (const auto& [width, height] : {std::pair{1024, 768}, std::pair{1280, 800}}) {
        SCOPED_TRACE(width);
        TestDriver d(width, height);
        testing::StartSampleGameOnAHumanDay(1, 33);
        GameData& data = Game();
        const int club = data.game_state.user_club = data.game_state.human_clubs[0];
        ConnectGameWindows();
        TForm13* main = ShowMainWindow();
        ASSERT_NE(main, nullptr);
        d.Pump();
        auto& grid = ControlNamed<TReportGrid>(*main, "gridview1");
        auto widths = [&grid] {
            std::vector<std::pair<std::string, int>> w;
            for (int c = 0; c < grid.Columns().Count(); ++c)
                if (grid.Columns().GetItem(c).Visible())
                    w.emplace_back(grid.Columns().GetItem(c).Name(),
                                   grid.Columns().GetItem(c).Width());
            return w;
        };
        const auto before = widths();
        int sold = -1, bidder = -1;
        for (const int p : data.PlayersOf(club))
            if (data.players[p].loan_status == 0) sold = p;
        for (int t = 0; t < data.game_state.league_club_count && bidder < 0; ++t)
            if (!data.teams[t].human) bidder = t;
        ASSERT_GT(sold, 0);
        ASSERT_GE(bidder, 0);
        const int rows = grid.GetRowCount();
        WindowRequest bid(GameWindow::kPlayerOffer);
        bid.player = sold;
        bid.club = bidder;
        d.Then([&d] { d.Click("bt3"); });
        EXPECT_TRUE(ShowGameEventWindow(bid));
        main->RefreshTurn();
        d.Pump();
        d.SavePng("main_window_after_bid_" + std::to_string(width) + ".png");
        EXPECT_EQ(grid.GetRowCount(), rows - 1);
        EXPECT_EQ(widths(), before);
        main->Release();
        d.Pump();
        Game().Reset();
    }
}

}  // namespace
}  // namespace kv
