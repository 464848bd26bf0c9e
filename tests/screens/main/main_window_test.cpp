#include "screens/main/main_window.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "core/field_readers.h"
#include "core/game_data.h"
#include "core/money.h"
#include "core/money_text.h"
#include "core/picture_paths.h"
#include "core/random.h"
#include "core/text_tables.h"
#include "game/coach_turn.h"
#include "game/headless_game.h"
#include "match/computer_lineups.h"
#include "match/lineup_strength.h"
#include "platform/gfx/canvas.h"
#include "platform/gfx/colour_contrast.h"
#include "platform/gfx/drawn_text.h"
#include "platform/gfx/picture.h"
#include "platform/gfx/text_layout.h"
#include "platform/window/image.h"
#include "platform/window/image_list.h"
#include "platform/window/keys.h"
#include "platform/window/popup_menu.h"
#include "platform/window/screen.h"
#include "platform/window/shape.h"
#include "platform/window/shell.h"
#include "platform/window/test_driver.h"
#include "platform/window/window_report.h"
#include "screens/main/cup_bracket_window.h"
#include "screens/main/fixtures_window.h"
#include "screens/main/main_window_texts.h"
#include "screens/main/save_game_window.h"
#include "screens/main/tables_window.h"
#include "screens/start/game_pictures.h"
#include "screens/start/title_window.h"
#include "season/loans.h"
#include "tests/core/saves/saves_world.h"
#include "tests/platform/window/report_lines.h"
#include "tests/screens/drawn_letters.h"
#include "tests/screens/main/team_colours.h"
#include "tests/screens/painted_texts.h"
#include "tests/screens/sample_club_names.h"
#include "tests/screens/sample_game_day.h"
#include "tests/screens/widest_sample_names.h"
#include "ui/controls/glow_button_appearance.h"
#include "ui/controls/smooth_label.h"
#include "ui/controls/smooth_panel.h"
#include "ui/controls/smooth_progress_bar.h"
#include "ui/grid/column_classes.h"
#include "ui/grid/report_grid.h"
#include "ui/markup/markup_label.h"

namespace kv {
namespace {

// The texts of those columns show whole: the columns that leave width unused give it to them.
void ExpectShownWhole(TReportGrid& grid, std::initializer_list<const char*> names) {
    grid.FitColumnsToWidth();
    for (const char* name : names) {
        TGrCustomColumn* column = grid.Columns().ColumnByName(name);
        ASSERT_NE(column, nullptr) << name;
        const int col = column->GetIndex();
        for (int row = 0; row < grid.GetRowCount(); ++row) {
            std::string text;
            grid.GetDrawText(col, row, text);
            EXPECT_LE(MeasureTextWidth(column->GetFont(), text) + 5 + 2 * column->Padding(),
                      column->Width())

                << name << ": " << text;
        }
    }
}

// A new game from the sample database with one or two human coaches, at its first day.
void NewGame(int humans, int kind = -1) {
    testing::StartSampleGameOnAHumanDay(humans, 2014, kind);
}

// What the game without windows does for the day's human turns.
void HeadlessTurns() {
    GameData& data = Game();
    AutomaticWindows windows;
    CoachTurn turn;
    if (!OpenMainWindow(data, turn, windows, data.opening_main_window != 0)) {
        PrepareComputerLineups();
        return;
    }
    do ChooseComputerLineup(data.game_state.user_club);
    while (!kv::NextHumanTurnOrPlay(data, turn, windows));
}

void ExpectSameGame(const GameData& a, const GameData& b) {
    ASSERT_EQ(a.players.size(), b.players.size());
    for (std::size_t p = 0; p < a.players.size(); ++p)
        EXPECT_EQ(std::memcmp(&a.players[p], &b.players[p], sizeof(t_player)), 0) << p;
    ASSERT_EQ(a.teams.size(), b.teams.size());
    for (std::size_t t = 0; t < a.teams.size(); ++t)
        EXPECT_EQ(std::memcmp(&a.teams[t], &b.teams[t], sizeof(t_team)), 0) << t;
    ASSERT_EQ(a.match_strengths.size(), b.match_strengths.size());
    for (std::size_t s = 0; s < a.match_strengths.size(); ++s)
        EXPECT_EQ(
            std::memcmp(&a.match_strengths[s], &b.match_strengths[s], sizeof(t_match_strength)), 0)
            << s;
    EXPECT_EQ(a.game_state.user_club, b.game_state.user_club);
    EXPECT_EQ(a.inbox.size(), b.inbox.size());
}

class MainWindowTest : public ::testing::Test {
  protected:
    void TearDown() override {
        MainWindowNextScreen() = nullptr;
        MainWindowOpener("TForm87") = nullptr;
        MainWindowResignationQuestion() = nullptr;
        MainWindowEventWindow() = nullptr;
        driver_.reset();
        Game().Reset();
    }
    void Open(int width, int height) {
        driver_ = std::make_unique<TestDriver>(width, height);
        MainWindowNextScreen() = [this](NextScreen next) { next_.push_back(next); };
    }
    // The window on a screen of its own of that size, on screen.
    TForm13* ShowOn(int width, int height) {
        driver_.reset();
        Open(width, height);
        TForm13* window = ShowMainWindow();
        if (window) driver_->Pump();
        return window;
    }
    TReportGrid& Grid() { return driver_->Get<TReportGrid>("gridview1"); }
    std::string Markup(std::string_view name) {
        std::string s;
        for (const std::string& line : driver_->Get<TMarkupLabel>(name).HTMLLines()) s += line;
        return s;
    }
    PopupMenu& Menu(const char* name) {
        return *static_cast<PopupMenu*>(MainWindow()->FindComponent(name));
    }

    std::unique_ptr<TestDriver> driver_;
    std::vector<NextScreen> next_;
};

// Each row of the squad grid holds one of the club's players, goalkeepers first and the
// weakest first within a position.
void ExpectGridMatchesSquad(TReportGrid& grid) {
    const GameData& data = Game();
    const int club = data.game_state.user_club;
    int squad = 0;
    for (const t_player& p : data.players) squad += p.team == club ? 1 : 0;
    ASSERT_EQ(grid.GetRowCount(), squad);
    int last_strength = -1, last_key = -1;
    for (int row = 0; row < grid.GetRowCount(); ++row) {
        const int id = std::stoi(grid.GetCellTextByVariant("id", row));
        const t_player& p = data.players[id];
        EXPECT_EQ(p.team, club);
        EXPECT_EQ(grid.GetCellTextByVariant("nome", row), p.name.str());
        EXPECT_EQ(grid.GetCellTextByVariant("forca", row), std::to_string(p.strength));
        EXPECT_EQ(grid.GetCellTextByVariant("posicaojog", row),
                  std::string(position_letters[static_cast<std::size_t>(p.position)]));
        EXPECT_EQ(grid.GetCellTextByVariant("funcaojog", row), p.side ? "E" : "D");
        EXPECT_EQ(grid.GetCellTextByVariant("idade", row), std::to_string(p.age));
        EXPECT_EQ(grid.GetCellTextByVariant("status", row), std::to_string(p.shirt_number));
        EXPECT_EQ(grid.GetCellTextByVariant("moral", row), std::to_string(p.morale + 7));
        const auto price =
            static_cast<std::int32_t>(MoneyToUnits(p.on_sale ? p.asking_price : p.value));
        EXPECT_EQ(grid.GetCellTextByVariant("passe", row), FormatMoneyShort(price));
        const int key = PositionSortKey(id);
        EXPECT_GE(key, last_key) << row;
        if (key == last_key) {
            EXPECT_GE(p.strength, last_strength) << row;
        }
        last_key = key;
        last_strength = p.strength;
    }
}

TEST_F(MainWindowTest, TwoCoachesHandOverAndTheDayMatchesTheGameWithoutWindows) {
    NewGame(2);
    const GameData start = Game();
    const std::uint64_t random = RandomState();
    HeadlessTurns();
    const GameData headless = Game();
    const std::uint64_t random_after = RandomState();

    Game() = start;
    SetRandomState(random);
    Open(1024, 768);
    TForm13* window = ShowMainWindow();
    ASSERT_NE(window, nullptr);
    driver_->Pump();
    const GameData& data = Game();
    EXPECT_EQ(data.game_state.user_club, data.game_state.human_clubs[0]);
    ExpectGridMatchesSquad(Grid());
    EXPECT_EQ(Markup("lb_total"),
              "<shad>" + std::to_string(Grid().GetRowCount()) + " jogadores</shad>");
    EXPECT_NE(
        Markup("lb_tec").find(data.coaches[data.teams[data.game_state.user_club].coach].name.str()),
        std::string::npos);
    EXPECT_EQ(driver_->Text("nometime"), data.teams[data.game_state.user_club].name.str());
    EXPECT_EQ(driver_->Get<TUiSmoothProgressBar>("bar1").Position(),
              data.teams[data.game_state.user_club].board_confidence);
    EXPECT_GE(window->lineup_opponent(), 0);
    EXPECT_EQ(Grid().SelectedRow(), 0);
    driver_->SavePng("main_window_1024x768.png");
    ExpectShownWhole(Grid(), {"nome", "habilidades"});
    EXPECT_EQ(Grid().Columns().ColumnByName("energia")->Width(), 80);

    driver_->Click("btjogar");
    driver_->Pump();
    EXPECT_TRUE(next_.empty()) << "the second coach's turn comes first";
    ASSERT_EQ(MainWindow(), window);
    EXPECT_EQ(data.game_state.user_club, data.game_state.human_clubs[1]);
    ExpectGridMatchesSquad(Grid());

    driver_->Click("btjogar");
    driver_->Pump();
    EXPECT_EQ(next_, std::vector<NextScreen>{NextScreen::kMatchDay});
    EXPECT_EQ(MainWindow(), nullptr);  // freed once its handler was over
    ExpectSameGame(Game(), headless);
    EXPECT_EQ(RandomState(), random_after);
}

TEST_F(MainWindowTest, PlayerCommandsKeysAndTheResignationOfTheOnlyCoach) {
    NewGame(1);
    Open(1280, 800);
    std::vector<std::string> opened;
    for (const char* window : {"TForm36", "TForm22", "TForm18"})
        MainWindowOpener(window) = [&opened, window] { opened.push_back(window); };
    TForm13* window = ShowMainWindow();
    ASSERT_NE(window, nullptr);
    driver_->Pump();
    GameData& data = Game();
    const int club = data.game_state.user_club;
    ExpectGridMatchesSquad(Grid());
    driver_->SavePng("main_window_1280x800.png");

    // Hot keys reach the windows whose openers are set; Alt+F4 does not close the window.
    driver_->Press(VK_F5);
    driver_->Press('F', ssCtrl);
    driver_->Press(VK_F4);
    driver_->Press(VK_F4, ssAlt);
    driver_->Pump();
    EXPECT_EQ(opened, (std::vector<std::string>{"TForm36", "TForm22", "TForm18"}));
    EXPECT_EQ(MainWindow(), window);

    // The tool bar's zones are in the picture's pixels, whatever the bar's width on screen.
    Control& bar = driver_->Get("nova_barra");
    const Point tables{256 * bar.Width() / 1129, 20};
    driver_->MoveTo(bar, tables);
    EXPECT_EQ(bar.hint, "Tabela de classificação - F5");
    EXPECT_EQ(bar.cursor, crHandPoint);
    driver_->ClickAt(bar, tables);
    driver_->MoveTo(bar, {2, 2});
    EXPECT_EQ(bar.hint, "");
    EXPECT_EQ(opened.back(), "TForm36");
    EXPECT_EQ(opened.size(), 4u);
    MainWindowOpener("TForm14") = [&opened] { opened.push_back("TForm14"); };
    driver_->Click("lb_infonext");
    EXPECT_EQ(opened.back(), "TForm14");
    EXPECT_EQ(MainWindowSelections().viewed_team, window->lineup_opponent());
    MainWindowOpener("TForm14") = nullptr;

    // Header clicks: salary sorts by the amount, again the other way; position restores the
    // standard order.
    auto wages = [this] {
        std::vector<long long> w;
        for (int row = 0; row < Grid().GetRowCount(); ++row)
            w.push_back(std::stoll(Grid().GetCellTextByVariant("salariot", row)));
        return w;
    };
    const std::vector<std::string> standard = [this] {
        std::vector<std::string> ids;
        for (int row = 0; row < Grid().GetRowCount(); ++row)
            ids.push_back(Grid().GetCellTextByVariant("id", row));
        return ids;
    }();
    window->HeaderClick("salario");
    const std::vector<long long> up = wages();
    EXPECT_TRUE(std::is_sorted(up.begin(), up.end()));
    window->HeaderClick("salario");
    const std::vector<long long> down = wages();
    EXPECT_TRUE(std::is_sorted(down.rbegin(), down.rend()));
    EXPECT_NE(up, down);
    window->HeaderClick("posicaojog");
    ExpectGridMatchesSquad(Grid());
    EXPECT_EQ(Grid().GetCellTextByVariant("id", 0), standard[0]);

    // The player panel's buttons: a short squad cannot sell, except an out-of-contract
    // goalkeeper when a second one stays; "aposentar" from 32.
    {
        t_team& team = data.teams[club];
        t_player& p = data.players[window->SelectedPlayer()];
        const t_team kept = team;
        const t_player kept_player = p;
        auto sell = [this] { return driver_->Get("btvender").Enabled(); };
        team.squad_size = 12;
        team.available_players = 10;
        p.position = 1;
        window->UpdatePlayerButtons();
        EXPECT_FALSE(sell());
        p.position = 0;
        p.contract_end = TodayDate(data);
        team.position_counts[0] = 1;
        window->UpdatePlayerButtons();
        EXPECT_FALSE(sell());
        team.position_counts[0] = 2;
        window->UpdatePlayerButtons();
        EXPECT_TRUE(sell());
        p.age = 31;
        window->UpdatePlayerButtons();
        EXPECT_FALSE(driver_->Get("btaposenta").Enabled());
        p.age = 32;
        window->UpdatePlayerButtons();
        EXPECT_TRUE(driver_->Get("btaposenta").Enabled());
        team = kept;
        p = kept_player;
    }

    // Offered for loan and back, from the player menu of the selected player; each command
    // leaves his row selected, wherever it is in the list.
    Grid().SelectCell(1, 3);
    const int player = window->SelectedPlayer();
    ASSERT_GT(player, 0);
    PopupMenu& menu = Menu("PopupMenu1");
    window->PopupMenu1Popup();
    MenuItem& lend = *menu.items.Find("Porparaemprstimo1");
    EXPECT_EQ(lend.enabled, CountLoanedOut(data, club) + CountOfferedForLoan(data, club) < 2);
    EXPECT_FALSE(menu.items.Find("Comprarjogador1")->visible);
    EXPECT_FALSE(menu.items.Find("Propor contrato") != nullptr);
    EXPECT_FALSE(menu.items.Find("Proporcontrato1")->enabled) << "no contract window yet";
    lend.on_click();
    EXPECT_EQ(data.players[player].loan_status, 1);
    EXPECT_EQ(window->SelectedPlayer(), player);
    window->PopupMenu1Popup();
    EXPECT_FALSE(menu.items.Find("Porparaemprstimo1")->visible);
    EXPECT_TRUE(menu.items.Find("Nopor1")->visible);
    menu.items.Find("Nopor1")->on_click();
    EXPECT_EQ(data.players[player].loan_status, 0);
    EXPECT_EQ(window->SelectedPlayer(), player);

    // A listed player comes off the list with "Retirar da lista de venda".
    data.players[player].on_sale = 1;
    data.players[player].asking_price = MoneyFromUnits(5000000);
    window->RefreshSquadGrid();
    Grid().SelectCell(1, 3);
    EXPECT_EQ(window->SelectedPlayer(), player);
    EXPECT_EQ(Grid().GetCellTextByVariant("passe", 3), FormatMoneyShort(5000000));
    EXPECT_TRUE(driver_->Get("Button4").Visible());
    driver_->Click("Button4");
    EXPECT_EQ(data.players[player].on_sale, 0);
    EXPECT_EQ(data.players[player].asking_price, 0);
    EXPECT_EQ(window->SelectedPlayer(), player);

    // A player on loan to the club: "Comprar jogador" is offered when the club can pay the
    // price the purchase charges, and buying him takes exactly that price.
    int loaned = -1;
    for (std::size_t p = 1; p < data.players.size() && loaned < 0; ++p)
        if (data.players[p].team >= 0 && data.players[p].team != club) loaned = static_cast<int>(p);
    ASSERT_GT(loaned, 0);
    const int owner = data.players[loaned].team;
    data.SetPlayerTeam(loaned, club);
    data.players[loaned].loan_status = 2;
    data.players[loaned].value = MoneyFromUnits(800000);
    data.loans.push_back({.player = loaned, .end_date = TodayDate(data) + 60, .owner = owner});
    window->RefreshSquadGrid();
    int row = 0;
    while (row < Grid().GetRowCount() &&
           Grid().GetCellTextByVariant("id", row) != std::to_string(loaned))
        ++row;
    Grid().SelectCell(1, row);
    ASSERT_EQ(window->SelectedPlayer(), loaned);
    data.teams[club].cash = MoneyFromUnits(799999);
    window->PopupMenu1Popup();
    MenuItem& buy = *menu.items.Find("Comprarjogador1");
    EXPECT_TRUE(buy.visible);
    EXPECT_FALSE(buy.enabled);
    EXPECT_FALSE(menu.items.Find("Venderjogador1")->enabled);
    EXPECT_FALSE(menu.items.Find("Porparaemprstimo1")->visible);
    data.teams[club].cash = MoneyFromUnits(800000);
    window->PopupMenu1Popup();
    ASSERT_TRUE(buy.enabled);
    buy.on_click();
    EXPECT_EQ(data.teams[club].cash, 0);
    EXPECT_EQ(data.players[loaned].team, club);
    EXPECT_EQ(data.players[loaned].loan_status, 0);

    // "Se demitir": the dismissal screen tells the coach who follows him; with no other human
    // coach the match day comes.
    MainWindowResignationQuestion() = [] { return true; };
    const int coach = data.teams[club].coach;
    driver_->Then([&] {
        EXPECT_NE(driver_->Text("Label4").find("conforme você solicitou, boa sorte no próximo "
                                               "clube."),
                  std::string::npos);
        EXPECT_EQ(driver_->Text("Label3"), data.coaches[coach].name.str());
        driver_->SavePng("dismissal_window.png");
        driver_->Click("schemebutton2");
    });
    Menu("PopupMenu2").on_popup();
    ASSERT_TRUE(Menu("PopupMenu2").items.Find("Sedemitir1")->enabled);
    Menu("PopupMenu2").items.Find("Sedemitir1")->on_click();
    driver_->Pump();
    EXPECT_NE(data.teams[club].coach, coach);
    EXPECT_EQ(Screen::Get().FindForm("Form31"), nullptr);
    EXPECT_EQ(next_, std::vector<NextScreen>{NextScreen::kMatchDay});
    EXPECT_EQ(MainWindow(), nullptr);
}

// Each tool-bar menu opens at the bar's foot under its own icon, at every screen size (the bar
// and its icons stretch with the window's width), wherever in the icon the click was.
TEST_F(MainWindowTest, ToolBarMenusOpenUnderTheirIcons) {
    NewGame(1);
    struct Case {
        const char* menu;
        const char* item;
        int x0, x1;  // the icon's columns in the bar's picture
    };
    const Case cases[] = {{"PopupMenu2", "Salvarjogo1", 77, 108},
                          {"PopupMenu7", "Jogosdoseutime1", 132, 161},
                          {"PopupMenu6", "FinanasdoTime1", 181, 218},
                          {"PopupMenu3", "RankingdeTcnicos1", 493, 516},
                          {"PopupMenu4", "Rankingdeclubes1", 625, 655}};
    for (const auto& [width, height] :
         {std::pair{800, 600}, std::pair{1024, 768}, std::pair{1280, 800}, std::pair{1366, 768},
          std::pair{1920, 1080}}) {
        SCOPED_TRACE(width);
        driver_.reset();  // one screen at a time
        Open(width, height);
        TForm13* window = ShowMainWindow();
        ASSERT_NE(window, nullptr);
        driver_->Pump();
        Control& bar = driver_->Get("nova_barra");
        const Point bar_at = bar.ClientToScreen({0, 0});
        const int foot = bar_at.y + bar.Height();
        for (const Case& c : cases) {
            SCOPED_TRACE(c.menu);
            const int icon_left = bar_at.x + c.x0 * bar.Width() / 1129;
            const int icon_right = bar_at.x + (c.x1 + 1) * bar.Width() / 1129;
            for (const int px : {c.x0 + 3, c.x1 - 3}) {
                Rect shown{};
                driver_->Then([&] {
                    Form* menu = driver_->Get(c.item).ParentForm();
                    shown = {menu->Left(), menu->Top(), menu->Left() + menu->Width(),
                             menu->Top() + menu->Height()};
                    if (&c == &cases[4])
                        driver_->SavePng("main_window_rankings_menu_" + std::to_string(width) +
                                         ".png");
                    driver_->Press(VK_ESCAPE);
                });
                driver_->ClickAt(bar, {px * bar.Width() / 1129, 20 * bar.Height() / 65});
                EXPECT_GE(shown.left, icon_left);
                EXPECT_LT(shown.left, icon_right);
                EXPECT_EQ(shown.top, foot);
                EXPECT_LE(shown.right, width);
                EXPECT_LE(shown.bottom, height);
            }
        }
        window->Release();
        driver_->Pump();
    }
}

// The tool bar is one control with a hint for each icon: each icon's hint shows when the
// pointer comes onto it, from another icon or from a gap between icons.
TEST_F(MainWindowTest, ToolBarShowsTheHintOfEachIconThePointerMovesOnto) {
    NewGame(1);
    Open(1024, 768);
    ASSERT_NE(ShowMainWindow(), nullptr);
    driver_->Pump();
    Control& bar = driver_->Get("nova_barra");
    Screen& screen = driver_->screen();
    auto at = [&bar](int px) { return Point{px * bar.Width() / 1129, 25 * bar.Height() / 65}; };
    const Point coins = at(200), gap = at(229), tables = at(256);

    driver_->MoveTo(bar, coins);
    driver_->Advance(600);
    ASSERT_TRUE(screen.HintShowing());
    EXPECT_EQ(screen.HintText(), "Finanças");
    driver_->MoveTo(bar, tables);
    EXPECT_FALSE(screen.HintShowing()) << "the coins' hint does not stay over the tables";
    driver_->Advance(600);
    ASSERT_TRUE(screen.HintShowing());
    EXPECT_EQ(screen.HintText(), "Tabela de classificação - F5");

    // Into the bar between two icons, a pause there, then onto an icon.
    driver_->MoveTo(driver_->Get("gridview1"), {5, 5});
    driver_->MoveTo(bar, gap);
    driver_->Advance(600);
    EXPECT_FALSE(screen.HintShowing());
    driver_->MoveTo(bar, coins);
    driver_->Advance(600);
    ASSERT_TRUE(screen.HintShowing());
    EXPECT_EQ(screen.HintText(), "Finanças");
    // Within one icon the hint is shown once, as over any control.
    driver_->Advance(10000);
    driver_->MoveTo(bar, {coins.x + 2, coins.y});
    driver_->Advance(600);
    EXPECT_FALSE(screen.HintShowing());
}

// A script driving the real game finds each tool bar icon where the game's report of the screen
// says it lies: every pixel of the place reported, and none beside it, is the icon's (the pointer
// there shows its hint), at every screen size.
TEST_F(MainWindowTest, TheScreenReportPlacesEachToolBarIconWhereItsClickLands) {
    NewGame(1);
    for (const auto& [width, height] :
         {std::pair{800, 600}, std::pair{1024, 768}, std::pair{1280, 800}, std::pair{1366, 768},
          std::pair{1920, 1080}}) {
        SCOPED_TRACE(width);
        TForm13* window = ShowOn(width, height);
        ASSERT_NE(window, nullptr);
        Control& bar = driver_->Get("nova_barra");
        const auto lines = testing::ReadReport(ShownControlsReport(driver_->screen()));
        int icons = 0;
        for (; lines.contains("nova_barra:" + std::to_string(icons)); ++icons) {
            const testing::ReportLine& icon = lines.at("nova_barra:" + std::to_string(icons));
            SCOPED_TRACE(icon.caption);
            const Rect r = icon.place;
            auto hint_at = [&](int x, int y) {
                driver_->MouseMove({x, y});
                return bar.hint;
            };
            for (const Point p :
                 {Point{r.left, r.top}, Point{r.right - 1, r.bottom - 1}, testing::Middle(r)})
                EXPECT_EQ(hint_at(p.x, p.y), icon.caption) << p.x << "," << p.y;
            for (const Point p : {Point{r.left - 1, r.top}, Point{r.right, r.top},
                                  Point{r.left, r.top - 1}, Point{r.left, r.bottom}})
                EXPECT_NE(hint_at(p.x, p.y), icon.caption) << p.x << "," << p.y;
        }
        EXPECT_EQ(icons, 11);
        // The game menu's icon opens the menu, whose report holds its way out.
        std::map<std::string, testing::ReportLine> menu;
        driver_->Then([&] {
            menu = testing::ReadReport(ShownControlsReport(driver_->screen()));
            driver_->Press(VK_ESCAPE);
        });
        driver_->ClickAt(bar, bar.ScreenToClient(testing::Middle(lines.at("nova_barra:0").place)));
        EXPECT_TRUE(menu.contains("Sairdojogo1"));
        window->Release();
        driver_->Pump();
    }
}

// The squad list's goals and ages sort by their figures: as text, 10 would come before 9.
TEST_F(MainWindowTest, GoalsAndAgesSortByTheirFigures) {
    NewGame(1);
    GameData& data = Game();
    const int club = data.game_state.user_club;
    std::vector<int> squad;
    for (int p = 1; p < static_cast<int>(data.players.size()); ++p)
        if (data.players[p].team == club) squad.push_back(p);
    ASSERT_GE(squad.size(), 3u);
    const int figures[] = {9, 10, 100};
    for (int i = 0; i < 3; ++i) {
        data.players[squad[i]].age = figures[i];
        data.season_goals.push_back({squad[i], figures[i], ckNationalLeague, club});
    }
    TForm13* window = ShowOn(800, 600);
    ASSERT_NE(window, nullptr);
    for (const char* column : {"gols", "idade"}) {
        window->HeaderClick(column);
        std::vector<int> shown;
        for (int row = 0; row < Grid().GetRowCount(); ++row)
            shown.push_back(std::stoi(Grid().GetCellTextByVariant(column, row)));
        EXPECT_TRUE(std::is_sorted(shown.begin(), shown.end())) << column;
        EXPECT_EQ(shown.back(), 100) << column;
    }
}

// The confidence figures inside the two bars grow with the window and read on the bar, over
// the fill, over the empty track and across the fill's end.
TEST_F(MainWindowTest, ConfidenceFiguresGrowWithTheWindowAndRead) {
    NewGame(1);
    t_team& club = Game().teams[Game().game_state.user_club];
    club.back_colour = 0x800080;  // a purple club with purple text
    club.text_colour = 0x600060;
    std::vector<int> heights;
    for (const auto& [width, height] : {std::pair{800, 600}, std::pair{1280, 800}}) {
        SCOPED_TRACE(width);
        TForm13* window = ShowOn(width, height);
        ASSERT_NE(window, nullptr);
        auto& bar = driver_->Get<TUiSmoothProgressBar>("bar1");
        int tallest = 0;
        for (const int position : {100, 55, 45, 5}) {
            SCOPED_TRACE(position);
            bar.SetPosition(position);
            TextRecorder recorder;
            Picture shot(bar.Width(), bar.Height());
            {
                Canvas canvas(shot);
                bar.PaintTree(canvas, {0, 0, bar.Width(), bar.Height()});
            }
            const std::string figure = std::to_string(position) + "%";
            const DrawnText* shown = nullptr;
            for (const DrawnText& t : recorder.Texts())
                if (t.text == figure) shown = &t;
            ASSERT_NE(shown, nullptr);
            EXPECT_GE(DrawnTextContrast(*shown), kReadableContrast);
            tallest = std::max(tallest, shown->height);
        }
        heights.push_back(tallest);
        window->Release();
        driver_->Pump();
    }
    EXPECT_GE(heights[0], 11) << "at 800x600";
    EXPECT_GE(heights[1] * 4, heights[0] * 5) << "at 1280x800";
}

// Every letter of the confidence figures and of the squad's energy figures reads on the pixels
// under it, in the colours of every team of the sample game and at every value from 0 to 100 %,
// the figures the fill's end cuts among them: a club with a black fill drew the "4" of "42%"
// black on black, the rest of the figure beside the fill.
TEST_F(MainWindowTest, EveryLetterOfTheBarsFiguresReadsOnWhatLiesUnderIt) {
    NewGame(1);
    TForm13* window = ShowOn(800, 600);
    ASSERT_NE(window, nullptr);
    t_team& club = Game().teams[Game().game_state.user_club];
    const auto pairs = testing::TeamColourPairs(Game());
    auto& bar = driver_->Get<TUiSmoothProgressBar>("bar1");
    TReportGrid& grid = Grid();
    const int energy = grid.Columns().ColumnByName("energia")->GetIndex();
    const Rect cell = grid.GetCellRect(energy, 0);
    const Point cell_at = grid.ClientToScreen({cell.left, cell.top});
    const Rect areas[] = {testing::ScreenRect(bar),
                          RectOfSize(cell_at.x, cell_at.y, cell.width(), cell.height())};
    Screen& screen = driver_->screen();
    std::vector<std::string> faults;
    int cut = 0;
    int unseen[2] = {0, 0};  // figures not drawn where the bar and the cell are
    for (const auto& [back, text] : pairs) {
        club.back_colour = static_cast<std::int32_t>(back);
        club.text_colour = static_cast<std::int32_t>(text);
        window->RefreshClubPanel();
        for (int value = 0; value <= 100; ++value) {
            bar.SetPosition(value);
            grid.SetCellTextByVariant("energia", 0, std::to_string(value));
            const std::string figure = std::to_string(value) + "%";
            TextRecorder recorder;
            for (const Rect& area : areas) screen.Invalidate(area);
            screen.Paint();
            for (int a = 0; a < 2; ++a) {
                const Rect& area = areas[a];
                int parts = 0;
                for (const DrawnText& t : recorder.Texts()) {
                    if (t.text != figure || !area.contains({t.left + t.width / 2, t.top})) continue;
                    ++parts;
                    const DrawnLetter* letter = nullptr;
                    const double worst = WorstLetterContrast(t, &letter);
                    if (worst >= kReadableContrast) continue;
                    char line[128];
                    std::snprintf(line, sizeof line,
                                  "fundo %06X, texto %06X, %s %s: \"%s\" %.1f:1 (%06X)", back, text,
                                  a == 0 ? "na barra" : "no elenco", figure.c_str(),
                                  letter->letter.c_str(), worst, t.colour);
                    faults.push_back(line);
                }
                unseen[a] += parts == 0;
                cut += parts > 1;
            }
        }
    }
    EXPECT_EQ(unseen[0], 0) << "figures of the confidence bar not drawn";
    EXPECT_EQ(unseen[1], 0) << "energy figures not drawn";
    EXPECT_GT(cut, 0) << "no fill cut a figure";
    std::string shown;
    for (std::size_t i = 0; i < faults.size() && i < 30; ++i) shown += faults[i] + "\n";
    EXPECT_TRUE(faults.empty()) << faults.size() << " letras ilegíveis em " << pairs.size()
                                << " pares de cores:\n"
                                << shown;
}

// The club's name runs from its back colour to its text colour while that shading reads on the
// background; an end colour is replaced by black or white only where it does not, and a start
// colour that does not (the club's back colour on the window's own) by the shading's middle.
TEST_F(MainWindowTest, TheClubsNameKeepsItsShadingWhereItReads) {
    NewGame(1);
    struct Case {
        std::uint32_t back, text;
        TColor start, end;
    };
    const Case cases[] = {
        {0x000000, 0xFFFFFF, BlendColor(0x000000, 0xFFFFFF, 50), 0xFFFFFF},  // from grey
        {0x00FFFF, 0xFFFFFF, clBlack, clBlack},  // white on yellow, nor its middle, reads
        {0x808080, 0x909090, clWhite, clWhite},  // grey to grey: neither end nor middle reads
        {0x808080, 0xFFFFFF, clWhite, clWhite},  // the middle of grey to white does not read
    };
    for (const auto& [width, height] : {std::pair{800, 600}, std::pair{1280, 800}}) {
        SCOPED_TRACE(width);
        TForm13* window = ShowOn(width, height);
        ASSERT_NE(window, nullptr);
        t_team& club = Game().teams[Game().game_state.user_club];
        for (const Case& c : cases) {
            SCOPED_TRACE(c.back);
            club.back_colour = static_cast<std::int32_t>(c.back);
            club.text_colour = static_cast<std::int32_t>(c.text);
            window->RefreshClubPanel();
            const auto& name = driver_->Get<TUiSmoothLabel>("nometime").Caption();
            EXPECT_EQ(name.ColorStart(), c.start);
            EXPECT_EQ(name.ColorEnd(), c.end);
        }
        window->Release();
        driver_->Pump();
    }
}

// The window draws in the club's colours: every text of it, the player panel and the
// head-to-head panel, the squad grid's selected row and the confidence figures, reads at 3 to 1
// in the colours of every club and national team of the sample database.
TEST_F(MainWindowTest, EveryTextReadsInTheColoursOfEveryTeam) {
    NewGame(1);
    Open(800, 600);
    TForm13* window = ShowMainWindow();
    ASSERT_NE(window, nullptr);
    driver_->Pump();
    ASSERT_TRUE(driver_->Get("Image13").Visible()) << "a day with an opponent";
    t_team& club = Game().teams[Game().game_state.user_club];
    testing::ExpectReadableInEveryTeamsColours(driver_->screen(), *window, club, [&] {
        window->RefreshTurn();
        driver_->Pump();
    });
    window->ShowHeadToHead();
    testing::ExpectReadableInEveryTeamsColours(driver_->screen(), *window, club, [&] {
        window->RefreshClubPanel();
        driver_->Pump();
    });
}

// The windows slow to build show the hourglass while they are built and the normal pointer
// once they are on screen.
TEST_F(MainWindowTest, SlowWindowsAreBuiltUnderTheHourglass) {
    NewGame(1);
    Open(800, 600);
    const std::pair<const char*, void (*)()> windows[] = {
        {"TForm36", [] { ShowTablesWindow(); }},
        {"TForm63", [] { ShowFixturesWindow(); }},
        {"TForm35", [] { ShowCupBracketWindow(ckNationalCup); }},
    };
    for (const auto& [name, show] : windows) {
        SCOPED_TRACE(name);
        std::vector<int>& history = driver_->backend().cursor_history();
        history.clear();
        int on_screen = -1;
        driver_->Then([&] {
            on_screen = driver_->screen().ScreenCursor();
            driver_->Press(VK_ESCAPE);
        });
        show();
        EXPECT_NE(std::find(history.begin(), history.end(), crHourGlass), history.end());
        EXPECT_NE(on_screen, crHourGlass);
        EXPECT_NE(driver_->screen().ScreenCursor(), crHourGlass);
    }
}

// On the small screen the names and characteristics show whole: the columns that leave width
// unused give it to them.
TEST_F(MainWindowTest, SmallScreenShowsTheNamesWhole) {
    NewGame(1);
    Open(800, 600);
    ASSERT_NE(ShowMainWindow(), nullptr);
    driver_->Pump();
    ExpectShownWhole(Grid(), {"nome", "habilidades"});
    EXPECT_EQ(MainWindow()->Width(), 800);
    driver_->SavePng("main_window_800x600.png");
    MainWindow()->Release();
    driver_->Pump();
}

// Every club name of the sample database reads whole in the header at every size: at its size
// where the label holds it, in the room the confidences leave (they move over on a wide screen),
// then smaller. Drawn, the widest name's letters stay inside the label, clear of the
// confidences.
TEST_F(MainWindowTest, EveryClubNameOfTheSampleReadsWholeInTheHeader) {
    const std::vector<std::string> names =
        testing::SampleClubNamesWidestFirst({"Tahoma", 18, fsBold, clBlack});
    ASSERT_GT(names.size(), 100u);
    NewGame(1);
    t_team& club = Game().teams[Game().game_state.user_club];
    const std::string own = club.name.str();
    for (const auto& [w, h] : kv::test::kPitchScreenSizes) {
        SCOPED_TRACE(::testing::Message() << w << "x" << h);
        club.name.set(own);
        TForm13* window = ShowOn(w, h);
        ASSERT_NE(window, nullptr);
        const auto& label = driver_->Get<TUiSmoothLabel>("nometime");
        const int designed_size = label.font().size;
        for (const std::string& name : names) {
            club.name.set(name);
            window->RefreshClubPanel();
            ASSERT_EQ(label.Caption().Text(), name);
            const RectF box = label.CaptionBox();
            EXPECT_GE(box.x, 0) << name;
            EXPECT_LE(box.x + box.width, label.Width()) << name;
            for (const char* right : {"lb_cd", "bar1", "Image9", "labmoney"})
                EXPECT_LE(label.Left() + label.Width(), driver_->Get(right).Left()) << name;
            if (name != names.front()) continue;
            // The widest name as drawn, written smaller only where the screen leaves no room.
            // The name's labels: the shaded letters and their black copy two pixels lower right.
            const Rect on = testing::ScreenRect(label).unite(
                testing::ScreenRect(driver_->Get("nometime_shad")));
            const Rect confidences = testing::ScreenRect(driver_->Get("lb_cd"));
            int drawn = 0;
            for (const DrawnText& t : testing::PaintedScreenTexts(driver_->screen())) {
                if (t.text != name) continue;
                const Rect letters = testing::LettersBox(t);
                EXPECT_GE(letters.left, on.left);
                EXPECT_LE(letters.right, std::min(on.right, confidences.left));
                ++drawn;
            }
            EXPECT_GE(drawn, 1);
            if (w == 1920) {
                EXPECT_EQ(label.font().size, designed_size);
            }
            driver_->SavePng("main_window_widest_name_" + std::to_string(w) + ".png");
        }
        window->Release();
        driver_->Pump();
    }
}

// 1920x1080 keeps the designed size: the squad grid takes the screen's height, every row of the
// squad shows above its bottom, the lines under it sit at the screen's bottom, and the player
// panel keeps the short layout that fits its designed width.
TEST_F(MainWindowTest, TallUnscaledScreenGivesTheGridTheHeight) {
    NewGame(1);
    Open(1920, 1080);
    ASSERT_NE(ShowMainWindow(), nullptr);
    driver_->Pump();
    TReportGrid& grid = Grid();
    EXPECT_GT(grid.Top() + grid.Height(), 1000);
    const int last = grid.GetRowCount() - 1;
    ASSERT_GT(last, 0);
    EXPECT_LE(grid.GetCellRect(0, last).bottom, grid.ClientHeight());
    const Control& total = driver_->Get<Control>("lb_total");
    EXPECT_GE(total.Top(), grid.Top() + grid.Height());
    EXPECT_LE(total.Top() + total.Height(), 1080);
    EXPECT_EQ(Markup("lb_infojog").find("<br>"), std::string::npos);
    MainWindow()->Release();
    driver_->Pump();
}

// The player card with the widest figures a coach's player reaches, the largest wage the
// contract window takes and a value set by a sale at the largest price typed: at every screen
// size each figure is drawn whole on the line of its caption, and every line inside the card.
TEST_F(MainWindowTest, PlayerCardDrawsTheWidestFiguresOnTheirCaptionsLines) {
    NewGame(1);
    for (const auto& [w, h] : kv::test::kPitchScreenSizes) {
        SCOPED_TRACE(::testing::Message() << w << "x" << h);
        TForm13* window = ShowOn(w, h);
        ASSERT_NE(window, nullptr);
        const int player = window->SelectedPlayer();
        ASSERT_GT(player, 0);
        t_player& p = Game().players[player];
        p.value = MoneyFromUnits(kMaxTypedPrice);
        p.wage = MoneyFromUnits(kMaxTypedWage);
        window->RefreshSquadGrid();  // the first row again: his card
        ASSERT_EQ(window->SelectedPlayer(), player);
        driver_->Pump();
        const Rect card = testing::ScreenRect(driver_->Get("lb_infojog"));
        std::vector<DrawnText> drawn = testing::PaintedScreenTexts(driver_->screen());
        std::erase_if(drawn, [&card](const DrawnText& t) {
            return !card.contains({t.left + t.width / 2, t.top + t.height / 2});
        });
        for (const DrawnText& t : drawn) {
            EXPECT_GE(t.left, card.left) << t.text;
            EXPECT_LE(t.left + t.width, card.right) << t.text;
            EXPECT_LE(t.top + t.height, card.bottom) << t.text;
            EXPECT_EQ(t.cut_left + t.cut_right, 0) << t.text;
            EXPECT_EQ(t.text.find("…"), std::string::npos) << t.text;
        }
        // The words from a caption to the next caption stand on the caption's line.
        auto on_line_of = [&drawn](const std::string& caption,
                                   const std::string& next) -> std::string {
            const auto first = std::find_if(drawn.begin(), drawn.end(),
                                            [&](const DrawnText& t) { return t.text == caption; });
            const auto last = std::find_if(first, drawn.end(),
                                           [&](const DrawnText& t) { return t.text == next; });
            if (first == drawn.end() || last == drawn.end()) {
                ADD_FAILURE() << caption << " or " << next << " not drawn";
                return {};
            }
            std::string words;
            for (auto t = first; t != last; ++t) {
                words += t->text;
                EXPECT_LE(std::abs(t->top - first->top), first->height / 2)
                    << t->text << " after " << caption;
            }
            return words;
        };
        const std::string value = FormatDigitGroups(kMaxTypedPrice);
        const std::string wage = FormatDigitGroups(kMaxTypedWage);
        const std::string value_words = on_line_of("Passe:", "Salário");
        EXPECT_NE(value_words.find(value.substr(value.find_first_not_of(' '))), std::string::npos)
            << value_words;
        const std::string wage_words = on_line_of("Salário", "Jogos:");
        EXPECT_NE(wage_words.find(wage.substr(wage.find_first_not_of(' '))), std::string::npos)
            << wage_words;
        EXPECT_NE(std::find_if(drawn.begin(), drawn.end(),
                               [](const DrawnText& t) { return t.text == "Contrato:"; }),
                  drawn.end());
        driver_->SavePng("main_window_widest_figures_" + std::to_string(w) + ".png");
        window->Release();
        driver_->Pump();
    }
}

// An opponent whose name and place take two lines of the next-match panel: at every screen size
// the game is drawn on, every line the panel's text has is drawn inside it, the round's line
// too, and the icons and the button under it stand clear of it.
TEST_F(MainWindowTest, NextMatchPanelKeepsItsRoundLineUnderALongOpponent) {
    NewGame(1, ckNationalLeague);
    GameData& data = Game();
    data.game_state.league_round = 5;  // past the first round the opponent's place shows
    const std::pair<int, int> sizes[] = {
        {800, 600}, {1024, 768}, {1280, 800}, {1366, 768}, {1920, 1080}};
    for (const auto& [width, height] : sizes) {
        SCOPED_TRACE(width);
        TForm13* window = ShowOn(width, height);
        ASSERT_NE(window, nullptr);
        const int opponent = window->lineup_opponent();
        ASSERT_GE(opponent, 0);
        data.teams[opponent].name.set("Deportivo Bahía Blanca");
        data.teams[opponent].table_position[ckNationalLeague] = 20;
        window->RefreshTurn();
        driver_->Pump();
        Control& next = driver_->Get("lb_infonext");
        // What the panel's text draws when it has all the height it wants.
        std::vector<std::string> lines;
        {
            const Rect bounds = next.BoundsRect();
            next.SetBounds(bounds.left, bounds.top, bounds.width(), bounds.height() + 100);
            Picture picture(next.Width(), next.Height());
            Canvas canvas(picture);
            TextRecorder recorder;
            next.PaintTree(canvas, {0, 0, next.Width(), next.Height()});
            for (const DrawnText& t : recorder.Texts()) lines.push_back(t.text);
            next.SetBounds(bounds.left, bounds.top, bounds.width(), bounds.height());
        }
        ASSERT_FALSE(lines.empty());
        EXPECT_NE(std::find_if(lines.begin(), lines.end(),
                               [](const std::string& t) { return t.find("rodada") != t.npos; }),
                  lines.end());
        // What the window draws of it on the screen, inside the panel's text.
        const std::vector<DrawnText> drawn = testing::PaintedScreenTexts(driver_->screen());
        const Point at = next.ClientToScreen({0, 0});
        const Rect box{at.x, at.y, at.x + next.Width(), at.y + next.Height()};
        for (const std::string& line : lines) {
            const bool inside = std::any_of(drawn.begin(), drawn.end(), [&](const DrawnText& t) {
                return t.text == line && t.left >= box.left && t.left + t.width <= box.right &&
                       t.top >= box.top && t.top + t.height <= box.bottom;
            });
            EXPECT_TRUE(inside) << "\"" << line << "\" not drawn whole in the panel";
        }
        for (const char* name : {"Image13", "icon_arbitro", "btjogar"})
            EXPECT_GE(driver_->Get(name).ClientToScreen({0, 0}).y, box.bottom) << name;
        if (width == 800 || width == 1366)
            driver_->SavePng("main_window_long_opponent_" + std::to_string(width) + ".png");
        window->Release();
        driver_->Pump();
    }
}

// The events between rounds come once the window is on screen, from its timer, over the
// squad of the club whose turn it is; a death takes the player off the grid.
TEST_F(MainWindowTest, RoundEventsComeFromTheTimerOnceTheWindowShows) {
    NewGame(1, ckNationalLeague);
    GameData& data = Game();
    ASSERT_EQ(data.game_state.match_kind, ckNationalLeague);
    data.opening_main_window = 0;
    const int club = data.game_state.human_clubs[0];
    int old = -1;
    for (std::size_t p = 1; p < data.players.size() && old < 0; ++p)
        if (data.players[p].team == club) old = static_cast<int>(p);
    ASSERT_GT(old, 0);
    data.players[old].age = 61;  // dies on a league day for certain
    Open(1024, 768);
    std::vector<GameWindow> asked;
    bool shown_when_asked = false;
    MainWindowEventWindow() = [&](const WindowRequest& request) {
        asked.push_back(request.window);
        shown_when_asked = MainWindow() && MainWindow()->Showing();
        return false;
    };
    TForm13* window = ShowMainWindow();
    ASSERT_NE(window, nullptr);
    driver_->Pump();
    EXPECT_TRUE(asked.empty()) << "no event before the timer";
    EXPECT_TRUE(window->RoundEventsPending());
    EXPECT_EQ(data.players[old].team, club);
    driver_->Advance(500);
    driver_->Pump();
    ASSERT_FALSE(asked.empty());
    EXPECT_EQ(asked.back(), GameWindow::kDeathNotice);
    EXPECT_TRUE(shown_when_asked);
    EXPECT_FALSE(window->RoundEventsPending());
    EXPECT_EQ(data.players[old].team, -1);
    for (int row = 0; row < Grid().GetRowCount(); ++row)
        EXPECT_NE(Grid().GetCellTextByVariant("id", row), std::to_string(old));
    // The timer does not come back: the events run once a turn.
    asked.clear();
    driver_->Advance(1000);
    driver_->Pump();
    EXPECT_TRUE(asked.empty());
    window->Release();
    driver_->Pump();
}

// The panels: the head-to-head panel in the player panel's place until the next row is chosen,
// the referee's hint, the links to the opponent's windows and the web site; the grid's
// pictures, row colours and columns filling the grid in one font.
TEST_F(MainWindowTest, PanelsLinksAndTheSquadGridsLook) {
    NewGame(1);
    Open(1280, 800);
    // The sample database's folder, for the crests and flags.
    SetGameFolder(std::filesystem::path(KORVANEL_SAMPLE_TEAMS).parent_path().string());
    LoadFlagPictures(Picture(24, 13));
    std::vector<std::string> opened;
    for (const char* window : {"TForm15", "TForm55", "TForm80"})
        MainWindowOpener(window) = [&opened, window] { opened.push_back(window); };
    TForm13* window = ShowMainWindow();
    ASSERT_NE(window, nullptr);
    driver_->Pump();
    GameData& data = Game();
    const int club = data.game_state.user_club;
    const int opponent = window->lineup_opponent();
    ASSERT_GE(opponent, 0);

    EXPECT_TRUE(driver_->Get("pinfo_panel").Visible());
    EXPECT_FALSE(driver_->Get("p_conf").Visible());
    // Both panels carry the light fill of the game's panels, edged in the club's own colour.
    for (const char* name : {"pinfo_panel", "p_conf"}) {
        const auto& panel = dynamic_cast<const TUiSmoothPanel&>(driver_->Get(name));
        EXPECT_EQ(panel.Fill().Color(), 0xFAF1E9) << name;
        EXPECT_EQ(panel.Fill().BorderColor(), static_cast<TColor>(data.teams[club].back_colour))
            << name;
    }
    // Their dividing lines show on that fill.
    for (const char* name : {"Shape1", "Shape5"})
        EXPECT_GE(ContrastRatio(dynamic_cast<const Shape&>(driver_->Get(name)).pen.color, 0xFAF1E9),
                  kReadableContrast)
            << name;
    driver_->Click("Image13");
    EXPECT_TRUE(driver_->Get("p_conf").Visible());
    EXPECT_FALSE(driver_->Get("pinfo_panel").Visible());
    EXPECT_EQ(Markup("lb_conft2"), "<shad><u>" + data.teams[opponent].name.str() + "</u></shad>");
    driver_->SavePng("main_window_head_to_head_1280x800.png");
    driver_->Click("lb_conf3");
    EXPECT_EQ(opened.back(), "TForm15");
    EXPECT_EQ(MainWindowSelections().head_to_head_clubs[0], club);
    EXPECT_EQ(MainWindowSelections().head_to_head_clubs[1], opponent);
    driver_->Click("lb_conft2");
    EXPECT_EQ(opened.back(), opponent < data.game_state.league_club_count ? "TForm55" : "TForm15");
    Grid().SelectCell(1, 1);
    EXPECT_TRUE(driver_->Get("pinfo_panel").Visible());
    EXPECT_FALSE(driver_->Get("p_conf").Visible());

    const Control& referee = driver_->Get("icon_arbitro");
    const int r = TurnReferee(data, club, window->turn().human_turn);
    EXPECT_EQ(referee.tag, r);
    EXPECT_EQ(referee.hint, RefereeHint(data, r));
    if (r > 0) {
        driver_->Click("icon_arbitro");
        EXPECT_EQ(opened.back(), "TForm80");
        EXPECT_EQ(MainWindowSelections().viewed_referee, r);
    }

    std::vector<std::string> spawned;
    g_spawn_for_tests = [&](const std::vector<std::string>& argv) {
        spawned.push_back(argv.back());
        return true;
    };
    driver_->Click("Label23");
    g_spawn_for_tests = nullptr;
    EXPECT_EQ(spawned, std::vector<std::string>{kWebSiteAddress});
    EXPECT_EQ(Markup("Label23"), "<shad>Korvanel 2014 - www.korvanel.example</shad>");

    // Odd rows banded, even rows white, the selection left to the grid.
    TReportGrid& grid = Grid();
    data.game_state.list_colours_on = 0;
    auto colour_of = [&grid](int row, TCellState state) {
        TColor colour = clFuchsia, grid_colour = clFuchsia;
        grid.on_cell_coloring(4, row, colour, grid_colour, state);
        return colour;
    };
    EXPECT_EQ(colour_of(1, {}), static_cast<TColor>(0x00ECFFFF));
    EXPECT_EQ(colour_of(2, {}), clWhite);
    EXPECT_EQ(colour_of(1, TCellState{csSelected}), clFuchsia);
    data.game_state.list_colours_on = 1;
    const int keeper_row = 0;  // goalkeepers first
    data.game_state.list_colours[0] = 0x123456;
    EXPECT_EQ(colour_of(keeper_row, {}), static_cast<TColor>(0x123456));

    // The shirt, availability and morale columns draw pictures of their lists.
    for (const char* name : {"status", "condicao", "moral"}) {
        auto* column = dynamic_cast<TGrImageColumn*>(grid.Columns().ColumnByName(name));
        ASSERT_NE(column, nullptr) << name;
        ASSERT_NE(column->Images, nullptr) << name;
        EXPECT_GT(column->Images->Count(), 10) << name;
    }
    // The visible columns fill the grid but for its scroll bar, and the header is drawn in
    // the cells' font.
    int widths = 0;
    for (int c = 0; c < grid.Columns().Count(); ++c)
        if (grid.Columns().GetItem(c).Visible()) widths += grid.Columns().GetItem(c).Width();
    EXPECT_GE(widths, grid.ClientWidth() - 24);
    EXPECT_LE(widths, grid.ClientWidth());
    EXPECT_EQ(grid.Columns().ColumnByName("nome")->GetFont().size, grid.font().size);
    ExpectShownWhole(grid, {"nome", "habilidades"});
    EXPECT_FALSE(driver_->Get<Image>("escudo").GetPicture().empty());
    EXPECT_FALSE(driver_->Get<Image>("esc1").GetPicture().empty());
    EXPECT_TRUE(driver_->Get("Image1").Visible());
    driver_->SavePng("main_window_pictures_1280x800.png");
    EXPECT_EQ(Menu("PopupMenu3").items.Find("AdicionarRemover1")->caption,
              "Adicionar/Remover técnicos");
    // "Sair do jogo" ends the program at once, saving nothing.
    Menu("PopupMenu2").on_popup();
    MenuItem& quit = *Menu("PopupMenu2").items.Find("Sairdojogo1");
    EXPECT_TRUE(quit.enabled);
    quit.on_click();
    EXPECT_TRUE(Screen::Get().Terminated());
    SetGameFolder("");
    flag_pictures().clear();
    window->Release();
    driver_->Pump();
}

// The squad grid's coloured texts read on its rows whichever row is chosen: the wage of a
// contract ending within a week (red) or within three weeks (dark yellow), a player on sale, on
// loan to the club or offered for loan, one past 31; each state on a light yellow and a white
// row.
TEST_F(MainWindowTest, SquadGridTextsReadInEveryColourTheyTake) {
    NewGame(1);
    TForm13* window = ShowOn(1280, 800);
    ASSERT_NE(window, nullptr);
    GameData& data = Game();
    data.game_state.list_colours_on = 0;
    const double today = TodayDate(data);
    const std::function<void(t_player&)> states[] = {
        [&](t_player& p) { p.contract_end = today + 3; },
        [&](t_player& p) { p.contract_end = today + 8; },
        [](t_player& p) { p.on_sale = 1; },
        [](t_player& p) { p.loan_status = 2; },
        [](t_player& p) { p.loan_status = 1; },
        [](t_player& p) { p.age = 33; },
    };
    TReportGrid& grid = Grid();
    ASSERT_GE(grid.GetRowCount(), 12);
    for (int row = 0; row < 12; ++row)
        states[row / 2](data.players[std::stoi(grid.GetCellTextByVariant("id", row))]);
    window->RefreshSquadGrid();
    const int salary = grid.Columns().ColumnByName("salario")->GetIndex();
    EXPECT_EQ(grid.CellTextColor(salary, 2, {}), static_cast<TColor>(0x009999));
    EXPECT_EQ(LowContrastCells(*window), std::vector<std::string>{});
    window->Release();
    driver_->Pump();
}

// Autosave on every main window: a game never saved asks for its name as the window opens;
// "Escalar Time" then saves under that name without asking again.
TEST_F(MainWindowTest, AutosaveAsksForTheNameOfAGameNeverSaved) {
    NewGame(1);
    test::SavesFolder folder;
    GameData& data = Game();
    data.opening_main_window = 0;
    data.game_state.autosave_mode = 2;
    data.game_state.save_name.set("");
    Open(1024, 768);
    int saves = 0;
    MainWindowOpener("SaveGame") = [&saves] {
        ++saves;
        ShowSaveGameWindow();
    };
    driver_->Then([this] {
        EXPECT_NE(Screen::Get().FindForm("Form40"), nullptr);
        driver_->Type("Turno");
        driver_->Click("bt1");
    });
    TForm13* window = ShowMainWindow();
    ASSERT_NE(window, nullptr);
    driver_->Pump();
    EXPECT_EQ(saves, 1);
    EXPECT_EQ(data.game_state.save_name.str(), "Turno.s14");
    EXPECT_TRUE(std::filesystem::exists(folder.sav("Turno.s14")));
    MainWindowOpener("TForm87") = [] {};  // the line-up window stays shut
    driver_->Click("btjogar");
    driver_->Pump();
    EXPECT_EQ(saves, 2);
    EXPECT_EQ(Screen::Get().FindForm("Form40"), nullptr);
    EXPECT_EQ(data.autosave_turn_counter, 0);
    MainWindowOpener("SaveGame") = nullptr;
    window->Release();
    driver_->Pump();
}

}  // namespace
}  // namespace kv
