/*
 * Checks the career and history windows against the season functions that build the same lists.
 * Each test opens a window on the test driver's screen, pumps it, and compares grid cells, labels
 * or panel text with what functions such as SeasonScorers, ClubRecord, RollOfHonour or
 * CoachRanking return for the same world. SetUp points the game folder at the sample data, loads
 * the background and flag pictures and the career world, and connects the window routes. TearDown
 * undoes each step and resets the game, so career seasons or switches that a test changes do not
 * reach the next test. Windows opened through MainWindowOpener are checked in a callback queued
 * with Then before the opener is called; the callback closes the window, and the test then
 * confirms it is gone.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "core/game_data.h"
#include "core/lookups.h"
#include "core/picture_paths.h"
#include "core/screen_size.h"
#include "core/text_tables.h"
#include "match/match_day_helpers.h"
#include "platform/gfx/colors.h"
#include "platform/gfx/colour_contrast.h"
#include "platform/gfx/drawn_text.h"
#include "platform/gfx/text_layout.h"
#include "platform/window/combo_box.h"
#include "platform/window/keys.h"
#include "platform/window/label.h"
#include "platform/window/scroll_box.h"
#include "platform/window/test_driver.h"
#include "screens/career/best_ratings_window.h"
#include "screens/career/club_fixtures_window.h"
#include "screens/career/club_ranking_window.h"
#include "screens/career/club_record_window.h"
#include "screens/career/coach_changes_window.h"
#include "screens/career/coach_ranking_window.h"
#include "screens/career/head_to_head_window.h"
#include "screens/career/player_history_window.h"
#include "screens/career/roll_of_honour_window.h"
#include "screens/career/top_scorers_window.h"
#include "screens/career/trophy_cabinet_window.h"
#include "screens/main/main_window.h"
#include "screens/routes/window_routes.h"
#include "screens/start/game_pictures.h"
#include "season/best_ratings_text.h"
#include "season/career_texts.h"
#include "season/club_fixtures.h"
#include "season/club_rankings.h"
#include "season/club_record.h"
#include "season/coach_ranking.h"
#include "season/fixture_list.h"
#include "season/head_to_head_list.h"
#include "season/histories.h"
#include "season/player_match_ratings.h"
#include "season/player_stats.h"
#include "season/roll_of_honour.h"
#include "season/scorer_rankings.h"
#include "tests/screens/career/career_world.h"
#include "tests/screens/drawn_letters.h"
#include "tests/screens/event_pictures.h"
#include "tests/screens/test_flags.h"
#include "ui/controls/smooth_panel.h"
#include "ui/grid/report_grid.h"
#include "ui/markup/markup_label.h"
#include "ui/markup/picture_container.h"

namespace kv {
namespace {

// Each test gets its own 800x600 driver. Tests that need other screen sizes call SetScreenSize,
// build their own TestDriver and set 800x600 back when they finish.
class CareerWindowsTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // Kept so TearDown can put the folder back for the tests that follow.
        previous_folder_ = GameFolder();
        // The folder is the parent of KORVANEL_SAMPLE_TEAMS: a path ending in sample/teams gives
        // the folder ending in sample.
        SetGameFolder(std::filesystem::path(KORVANEL_SAMPLE_TEAMS).parent_path().string());
        LoadBackgroundBitmap();
        LoadFlagPictures(Picture());
        // The assertions below depend on this world: one finished season (2014), some rounds of
        // the second (2015) already played, and a user club with a country league.
        testing::LoadCareerWorld();
        // Fills the routes that MainWindowOpener looks up by form name. Several tests call those
        // openers, and some replace one entry for the length of a test and then set it back to
        // nullptr.
        ConnectGameWindows();
    }
    void TearDown() override {
        // Undone in the reverse order of SetUp, with Game().Reset() last.
        background_bitmap().Clear();
        flag_pictures().clear();
        SetGameFolder(previous_folder_);
        Game().Reset();
    }

    // A grid column's cells, top to bottom.
    static std::vector<std::string> Column(TReportGrid& grid, const char* column) {
        // Reads rows 0 to GetRowCount()-1 of the column named by its variant. An empty grid gives
        // an empty vector, so a caller that takes front() must already know the grid has rows.
        std::vector<std::string> cells;
        for (int r = 0; r < grid.GetRowCount(); ++r)
            cells.push_back(grid.GetCellTextByVariant(column, r));
        return cells;
    }
    // The item of the combo box with that text, chosen as the player would.
    void Choose(ComboBox& combo, const std::string& item) {
        // Items are matched by their exact text. The index is set first and on_change is called
        // only if it is set, so the handler sees the new item.
        for (int i = 0; i < combo.Count(); ++i)
            if (combo.Items()[i] == item) {
                combo.SetItemIndex(i);
                if (combo.on_change) combo.on_change();
                return;
            }
        // FAIL returns only from this helper. The calling test goes on, so the expectations after
        // it may fail too.
        FAIL() << "no item " << item;
    }

    // The folder as it was before SetUp, put back by TearDown.
    std::string previous_folder_;
    TestDriver d_{800, 600};
};

// The league is found through the user club's country, so the helper follows whatever club the
// career world gives the user. Division 1 is the top division.
int HomeLeagueCompetition(int division) {
    const GameData& data = Game();
    const int country = data.teams[data.game_state.user_club].country;
    return FindCompetitionId(data, ckNationalLeague, country, division, -1, -1);
}

// The country box of every history and ranking window: one item per league, each with its
// country's flag, "Internacional" (where there is one) without.
TEST_F(CareerWindowsTest, TheCountryBoxesShowTheLeaguesFlags) {
    // One colour per country replaces the loaded flags, so a flag's pixels can be counted by
    // TestFlagColour.
    testing::FillTestFlags();
    const GameData& data = Game();
    // Each of these windows has its country box under the same name, combopais, so one loop checks
    // them all.
    const std::pair<const char*, std::function<Form&()>> windows[] = {
        {"TForm20", [&]() -> Form& { return d_.screen().Create<TForm20>(); }},
        {"TForm29", [&]() -> Form& { return d_.screen().Create<TForm29>(); }},
        {"TForm71", [&]() -> Form& { return d_.screen().Create<TForm71>(); }},
        {"TForm47", [&]() -> Form& { return d_.screen().Create<TForm47>(-1); }},
        {"TForm83", [&]() -> Form& { return d_.screen().Create<TForm83>(); }},
    };
    for (const auto& [name, create] : windows) {
        SCOPED_TRACE(name);
        Form& form = create();
        form.Show();
        d_.Pump();
        auto& combo = d_.Get<ComboBox>("combopais");
        // With no image list the box could draw no flag at all.
        ASSERT_NE(combo.images, nullptr);
        const int leagues = static_cast<int>(data.league_configs.size());
        ASSERT_GE(combo.Count(), leagues);
        for (int i = 0; i < leagues; ++i)
            EXPECT_EQ(combo.ItemImage(i), data.league_configs[i].country);
        // An item past the leagues exists only in some windows, and it must carry no flag (-1).
        if (combo.Count() > leagues) {
            EXPECT_EQ(combo.ItemImage(leagues), -1);
        }
        // The preselected item must be a league, and its flag must show in the closed box with
        // more than 100 pixels of that country's test colour.
        const int chosen = combo.ItemIndex();
        ASSERT_TRUE(chosen >= 0 && chosen < leagues);
        EXPECT_GT(testing::PaintedPixels(
                      combo, testing::TestFlagColour(data.league_configs[chosen].country)),
                  100);
        if (std::string(name) == "TForm29") d_.SavePng("roll_of_honour_country_flags.png");
        // Each window is closed and pumped before the next one is created and its box is looked up
        // by the same name.
        form.Close();
        d_.Pump();
    }
}

TEST_F(CareerWindowsTest, TopScorersListWhatTheSeasonTalliesHold) {
    auto& form = d_.screen().Create<TForm20>();
    form.Show();
    d_.Pump();
    d_.SavePng("top_scorers_window.png");
    TReportGrid& grid = form.Grid();
    // The grid opens on the first division of the user's league.
    const auto expected = SeasonScorers(Game(), HomeLeagueCompetition(1));
    // More than three scorers makes the last row (index 3 or higher) differ from rows 0 and 1, so
    // the three compared rows are distinct.
    ASSERT_GT(expected.size(), 3u) << "the world has played rounds of its second season";
    ASSERT_EQ(grid.GetRowCount(), static_cast<int>(expected.size()));
    for (int r : {0, 1, static_cast<int>(expected.size()) - 1}) {
        EXPECT_EQ(grid.GetCellTextByVariant("gcjogador", r),
                  Game().players[expected[r].player].name.str());
        EXPECT_EQ(grid.GetCellTextByVariant("gcgols", r), std::to_string(expected[r].goals));
        EXPECT_EQ(grid.GetCellTextByVariant("gcjogos", r), std::to_string(expected[r].games));
    }
    // Positions are counted from 1.
    EXPECT_EQ(Column(grid, "ncpos").front(), "1");

    // Only the divisions the league has, whatever the division size.
    const int league = FindLeagueConfig(Game(), Game().teams[Game().game_state.user_club].country);
    const int divisions = Game().league_configs[league].division_count;
    int offered = 0;
    // One item per division starts with "Nacional - ". A league of two divisions offers exactly
    // two such items, whatever the size of each division.
    for (const std::string& item : form.Competitions().Items())
        if (item.starts_with("Nacional - ")) ++offered;
    EXPECT_EQ(offered, divisions);

    // Choosing through the combo must change the shown competition and refill the grid with that
    // division's own scorers.
    Choose(form.Competitions(), "Nacional - 2ª divisão");
    EXPECT_EQ(form.ShownCompetition(), HomeLeagueCompetition(2));
    EXPECT_EQ(grid.GetRowCount(),
              static_cast<int>(SeasonScorers(Game(), HomeLeagueCompetition(2)).size()));
}

TEST_F(CareerWindowsTest, AllTimeScorersStopAtAHundredUntilAsked) {
    auto& form = d_.screen().Create<TForm20>();
    form.Show();
    // The list is chosen before the first Pump, so the screenshot shows the all-time list.
    Choose(form.Competitions(), "Melhores de Sempre");
    d_.Pump();
    d_.SavePng("top_scorers_all_time.png");
    TReportGrid& grid = form.Grid();
    const auto all = AllTimeScorers(Game());
    // The data must hold more than 100 scorers for the 100-row cap to be visible.
    ASSERT_GT(all.size(), 100u);
    EXPECT_EQ(grid.GetRowCount(), 100);
    // Label1 is the link that lifts the cap. The country box is hidden while this list is shown.
    EXPECT_TRUE(d_.Get("Label1").Visible());
    EXPECT_FALSE(form.Countries().Visible());
    EXPECT_EQ(grid.GetCellTextByVariant("gcgolst", 0), std::to_string(all[0].goals));
    // After the click every scorer is listed and the link is hidden.
    d_.Click("Label1");
    EXPECT_EQ(grid.GetRowCount(), static_cast<int>(all.size()));
    EXPECT_FALSE(form.Find("Label1")->Visible());
    // A retired scorer shows "Aposentado".
    for (int r = 0; r < grid.GetRowCount(); ++r)
        if (Game().players[all[r].player].team < 0) {
            EXPECT_EQ(grid.GetCellTextByVariant("gcclube", r), "Aposentado");
            break;
        }
}

TEST_F(CareerWindowsTest, TopScorersDoubleClickOpensThePlayersHistory) {
    int opened = -1;
    // The player-history opener is replaced by one that records career_subject. The double click's
    // choice is then seen without the window opening, and the opener is cleared at the end.
    MainWindowOpener("TForm16") = [&] { opened = MainWindowSelections().career_subject; };
    auto& form = d_.screen().Create<TForm20>();
    form.Show();
    d_.Pump();
    TReportGrid& grid = form.Grid();
    ASSERT_GT(grid.GetRowCount(), 1);
    grid.SetSelectedRow(1);
    form.t1DblClick();
    // The subject passed on must be the player id in the selected row's gcjogid cell.
    EXPECT_EQ(std::to_string(opened), grid.GetCellTextByVariant("gcjogid", 1));
    MainWindowOpener("TForm16") = nullptr;
}

// The champion of the first season's first division of the user's country.
int FirstChampion() {
    // FindChampion's result is returned as it is; callers that need a club assert it is not
    // negative.
    const GameData& data = Game();
    return FindChampion(data, ckNationalLeague, data.teams[data.game_state.user_club].country, 1);
}

TEST_F(CareerWindowsTest, ClubRecordShowsTheChampionsSeasonsAndTitles) {
    const int club = FirstChampion();
    ASSERT_GE(club, 0);
    // The window reads its club from MainWindowSelections, so the selection must be set before the
    // opener runs.
    MainWindowSelections().history_club = club;
    TForm55* form = nullptr;
    // Queued before the opener is called and run while its window is up. The Escape at the end
    // closes the window, which the test checks once the opener returns.
    d_.Then([&] {
        form = dynamic_cast<TForm55*>(&d_.Get("Form55"));
        d_.SavePng("club_record_window.png");
        TReportGrid& grid = form->Grid();
        const auto lines = ClubRecord(Game(), club);
        ASSERT_EQ(grid.GetRowCount(), static_cast<int>(lines.size()));
        // Seasons run newest first, so 2015 is on row 0 and 2014 further down.
        EXPECT_EQ(grid.GetCellTextByVariant("Ano", 0), "2015") << "the running season first";
        // Ends as the last row whose year reads 2014. The competition rows after it are the ones
        // searched.
        int first_season_row = -1;
        for (int r = 0; r < grid.GetRowCount(); ++r)
            if (grid.GetCellTextByVariant("Ano", r) == "2014") first_season_row = r;
        ASSERT_GT(first_season_row, 0);
        bool champion_line = false;
        // Each "Camp." row overwrites champion_line, so the last such row decides the result.
        for (int r = first_season_row + 1; r < grid.GetRowCount(); ++r)
            if (grid.GetCellTextByVariant("Campeonato", r).starts_with("Camp."))
                champion_line = grid.GetCellTextByVariant("Colocação", r) == "1º - 1ª divisão";
        EXPECT_TRUE(champion_line);
        EXPECT_EQ(d_.Text("Label1"), "Títulos");
        // The titles line counts the first season's league title as "Nacional: 1;".
        EXPECT_NE(d_.Text("Label2").find("Nacional: 1;"), std::string::npos);
        d_.Press(VK_ESCAPE);
    });
    MainWindowOpener("TForm55")();
    EXPECT_FALSE(d_.Exists("Form55"));
}

TEST_F(CareerWindowsTest, TrophyCabinetShowsTheTitlesOrSaysItIsEmpty) {
    const int champion = FirstChampion();
    auto& form = d_.screen().Create<TForm74>(champion);
    form.Show();
    d_.Pump();
    d_.SavePng("trophy_cabinet_window.png");
    ASSERT_FALSE(form.Trophies().empty());
    // The national league trophy is the one whose picture name starts with tr_nac. Its slot number
    // is its index plus one: index 0 gives labc1.
    const auto national =
        std::find_if(form.Trophies().begin(), form.Trophies().end(),
                     [](const std::string& t) { return t.starts_with("tr_nac"); });
    ASSERT_NE(national, form.Trophies().end());
    const std::string slot = std::to_string(national - form.Trophies().begin() + 1);
    // The count is shown in brackets and must equal the first counter of CountTitles for that
    // club.
    EXPECT_EQ(d_.Text("labc" + slot), "[" + std::to_string(CountTitles(Game(), champion)[0]) + "]");
    // Label2, the empty-cabinet notice, stays hidden while there are trophies.
    EXPECT_FALSE(form.Find("Label2")->Visible());
    form.Release();
    d_.Pump();

    // A club with no title and no state title.
    int plain = -1;
    // Stops at the first league club whose title counters are all zero and that has no state
    // title.
    for (int t = 0; t < Game().game_state.league_club_count && plain < 0; ++t) {
        const TitleCounters c = CountTitles(Game(), t);
        if (std::all_of(c.begin(), c.end(), [](int n) { return n == 0; }) &&
            Game().teams[t].state_titles == 0)
            plain = t;
    }
    ASSERT_GE(plain, 0);
    auto& empty = d_.screen().Create<TForm74>(plain);
    empty.Show();
    d_.Pump();
    EXPECT_TRUE(empty.Trophies().empty());
    // With no trophies, Label2 is shown instead.
    EXPECT_TRUE(empty.Find("Label2")->Visible());
    empty.Release();
}

// On every screen each trophy stands between its name above and its count below, all three
// from the same left edge, as the cabinet was designed at 800x600.
TEST_F(CareerWindowsTest, TrophyCabinetKeepsEachNameAboveItsTrophyAndTheCountBelow) {
    const int champion = FirstChampion();
    for (const ScreenSize size :
         {ScreenSize{800, 600}, ScreenSize{1024, 768}, ScreenSize{1280, 800}}) {
        SCOPED_TRACE(size.width);
        // Set before the driver and window are made, since the window takes its scale from it.
        // 800x600 is set back after the loop.
        SetScreenSize(size);
        TestDriver driver(size.width, size.height);
        auto& form = driver.screen().Create<TForm74>(champion);
        form.Show();
        driver.Pump();
        ASSERT_FALSE(form.Trophies().empty());
        // Slots are numbered from 1 to the trophy count; lab, trofeu and labc with the same number
        // belong together.
        for (std::size_t slot = 1; slot <= form.Trophies().size(); ++slot) {
            const std::string n = std::to_string(slot);
            const Control& name = driver.Get("lab" + n);
            const Control& trophy = driver.Get("trofeu" + n);
            const Control& count = driver.Get("labc" + n);
            // Touching edges pass: the name's bottom may equal the trophy's top.
            EXPECT_LE(name.Top() + name.Height(), trophy.Top());
            EXPECT_LE(trophy.Top() + trophy.Height(), count.Top());
            EXPECT_EQ(name.Left(), trophy.Left());
            EXPECT_EQ(count.Left(), trophy.Left());
        }
        form.Release();
        driver.Pump();
    }
    SetScreenSize({800, 600});
}

TEST_F(CareerWindowsTest, PlayerHistoryListsHisRatedMatchesNewestFirst) {
    // The top scorer of the first division is expected to have more than one rated match, as
    // asserted next.
    const int player = SeasonScorers(Game(), HomeLeagueCompetition(1)).front().player;
    const auto rated = PlayerSeasonRatings(Game(), player);
    ASSERT_GT(rated.size(), 1u);
    auto& form = d_.screen().Create<TForm16>(player);
    form.Show();
    d_.Pump();
    d_.SavePng("player_history_window.png");
    TReportGrid& grid = form.Grid();
    // One row per rated match, with rated[0] as the newest.
    ASSERT_EQ(grid.GetRowCount(), static_cast<int>(rated.size()));
    // Row 0 reads as home name, home goals, "x", away goals and away name, taken from the archived
    // match of the first rating.
    const t_archived_match& newest = Game().match_archive[rated[0].archived_match];
    EXPECT_EQ(grid.GetCellTextByVariant("gcjogo", 0),
              Game().teams[newest.team[0]].name.str() + " " + std::to_string(newest.goals[0]) +
                  " x " + std::to_string(newest.goals[1]) + " " +
                  Game().teams[newest.team[1]].name.str());
    EXPECT_EQ(grid.GetCellTextByVariant("gcnota", 0), RatingText(rated[0].rating));
    EXPECT_EQ(form.CareerText(), PlayerCareerPage(Game(), player, 0).text);
    // SchemeButton2 steps to the next page, and it is shown only when there is a next page.
    EXPECT_FALSE(d_.Get("SchemeButton2").Visible()) << "a short career has one page";
    // The career's column titles are pictures: goals, the two cards, injuries.
    const MarkupPictureSource* icons = d_.Get<TMarkupLabel>("lbcarreira").PictureContainer();
    ASSERT_NE(icons, nullptr);
    for (const char* icon : {"i_gol", "i_ca", "i_cv", "i_ct"}) {
        EXPECT_NE(form.CareerText().find(std::string("src=\"") + icon + "\""), std::string::npos)
            << icon;
        EXPECT_NE(icons->FindEncoded(icon), nullptr) << icon;
    }

    int viewed = -1;
    // The view hook is replaced to record the archived match that a double click asks for. It is
    // cleared afterwards.
    PlayerHistoryMatchView() = [&](int match) { viewed = match; };
    grid.SetSelectedRow(1);
    form.gridview1DblClick();
    EXPECT_EQ(viewed, rated[1].archived_match);
    PlayerHistoryMatchView() = nullptr;
}

// The career's club column keeps room for the longest club name of the game on every screen:
// its stops move out as its font grows.
TEST_F(CareerWindowsTest, PlayerHistoryClubColumnFitsTheLongestClubOnEveryScreen) {
    const int player = SeasonScorers(Game(), HomeLeagueCompetition(1)).front().player;
    std::string longest;
    for (const auto& team : Game().teams)
        if (team.name.str().size() > longest.size()) longest = team.name.str();
    struct Size {
        int width, height;
    };
    for (const Size size : {Size{800, 600}, Size{1024, 768}, Size{1280, 800}}) {
        SCOPED_TRACE(std::to_string(size.width) + "x" + std::to_string(size.height));
        // The window scales by the screen size the game was given.
        SetScreenSize({size.width, size.height});
        auto& form = d_.screen().Create<TForm16>(player);
        form.Show();
        d_.Pump();
        const auto& label = d_.Get<TMarkupLabel>("lbcarreira");
        std::string html;
        for (const std::string& line : label.HTMLLines()) html += line;
        // The header's stops: the club's column, then the games'.
        std::vector<int> stops;
        // Each IND tag gives one stop. The number is read by stoi just past its 8-character
        // opening, so x="140" gives 140.
        for (std::size_t at = 0; (at = html.find("<IND x=\"", at)) != std::string::npos; ++at)
            stops.push_back(std::stoi(html.substr(at + 8)));
        ASSERT_GE(stops.size(), 3u);
        // The club column runs from stops[1] to stops[2]. The longest name, measured in the
        // label's own font, must fit in it.
        EXPECT_LE(MeasureTextWidth(label.font(), longest), stops[2] - stops[1]) << longest;
        form.Release();
        d_.Pump();
    }
    SetScreenSize({800, 600});
}

// The career's column titles are pictures, drawn as much larger as their text on a larger
// screen (the window grows by 133/100 at 1280x800).
TEST_F(CareerWindowsTest, PlayerHistoryTitlePicturesGrowWithTheirText) {
    const int player = SeasonScorers(Game(), HomeLeagueCompetition(1)).front().player;
    int card[2] = {};
    const ScreenSize sizes[] = {{800, 600}, {1280, 800}};
    // Each size gets its own driver, so the screen matches the size the window scales to.
    for (int k = 0; k < 2; ++k) {
        SetScreenSize(sizes[k]);
        TestDriver driver(sizes[k].width, sizes[k].height);
        auto& form = driver.screen().Create<TForm16>(player);
        form.Show();
        driver.Pump();
        card[k] = testing::YellowCardRows(driver.screen(), driver.Get("lbcarreira"));
        form.Release();
        driver.Pump();
    }
    SetScreenSize({800, 600});
    EXPECT_GT(card[0], 0);
    // The larger picture must be at least 125/100 of the smaller one, a little below the window's
    // 133/100 to allow for rounding. A card 12 rows high at 800x600 must be at least 15 rows at
    // 1280x800.
    EXPECT_GE(card[1] * 100, card[0] * 125);
}

// A long career pages forwards and backwards by the rows a page shows.
TEST_F(CareerWindowsTest, PlayerHistoryPagesStepByTheRowsShown) {
    GameData& data = Game();
    const int player = 1;
    // 45 made-up seasons, numbered -45 to -1, fall before the real ones. They make the career long
    // enough for a third page.
    for (int s = 0; s < 45; ++s) {
        t_player_season line{};
        line.player = player;
        line.season = -45 + s;
        line.club = data.players[player].team;
        line.games = 10;
        data.player_seasons.push_back(line);
    }
    auto& form = d_.screen().Create<TForm16>(player);
    form.Show();
    d_.Pump();
    // On the first page there is no page to go back to.
    EXPECT_FALSE(d_.Get("SchemeButton3").Visible());
    d_.Click("SchemeButton2");
    d_.Click("SchemeButton2");
    // Two clicks forward leave the first shown row two pages in.
    EXPECT_EQ(form.FirstRowShown(), 2 * kPlayerCareerPageRows);
    d_.SavePng("player_history_third_page.png");
    d_.Click("SchemeButton3");
    EXPECT_EQ(form.FirstRowShown(), kPlayerCareerPageRows);
    EXPECT_EQ(form.CareerText(), PlayerCareerPage(data, player, kPlayerCareerPageRows).text);
    d_.Click("SchemeButton3");
    EXPECT_EQ(form.FirstRowShown(), 0);
    EXPECT_EQ(form.CareerText(), PlayerCareerPage(data, player, 0).text);
    EXPECT_FALSE(d_.Get("SchemeButton3").Visible());
}

TEST_F(CareerWindowsTest, PlayerHistoryOfNoPlayerIsEmpty) {
    // With player 0 the window shows no rows and no career text.
    auto& form = d_.screen().Create<TForm16>(0);
    form.Show();
    d_.Pump();
    EXPECT_EQ(form.Grid().GetRowCount(), 0);
    EXPECT_EQ(form.CareerText(), "");
}

TEST_F(CareerWindowsTest, HeadToHeadListsTheMeetingsAndEachSidesTotals) {
    const GameData& data = Game();
    const int user = data.game_state.user_club;
    // The opponent the user club met most often.
    int rival = -1, most = 0;
    for (int t = 0; t < data.game_state.league_club_count; ++t) {
        const int n = t == user ? 0 : static_cast<int>(HeadToHeadMeetings(data, user, t).size());
        if (n > most) most = n, rival = t;
    }
    // At least two meetings, so the list has more than one row.
    ASSERT_GE(most, 2);
    // From the menu: nothing chosen, nothing shown until both lists are.
    auto& form = d_.screen().Create<TForm15>(-1, -1);
    form.Show();
    d_.Pump();
    EXPECT_EQ(form.Grid().GetRowCount(), 0);
    EXPECT_EQ(d_.Text("Label1"), "");
    form.ChooseTeam(0, user);
    // Both bt3 and Return ask for the list. With only one side chosen, nothing is shown.
    d_.Click("bt3");
    EXPECT_EQ(form.Grid().GetRowCount(), 0) << "one team chosen only";
    form.ChooseTeam(1, user);
    d_.Press(VK_RETURN);
    EXPECT_EQ(form.Grid().GetRowCount(), 0) << "the same team twice";
    form.ChooseTeam(1, rival);
    d_.Press(VK_RETURN);
    d_.SavePng("head_to_head_window.png");
    const auto meetings = HeadToHeadMeetings(data, user, rival);
    ASSERT_EQ(form.Grid().GetRowCount(), static_cast<int>(meetings.size()));
    // meetings holds indexes into result_history, and row 0 shows the first of them.
    const t_result_entry& first = data.result_history[meetings[0]];
    EXPECT_EQ(form.Grid().GetCellTextByVariant("gct1", 0), data.teams[first.home].name.str());
    EXPECT_EQ(form.Grid().GetCellTextByVariant("gcp", 0),
              std::to_string(first.home_goals) + "x" + std::to_string(first.away_goals));
    EXPECT_EQ(d_.Text("Label4"), std::to_string(most) + " jogos");
    const t_head_to_head h = HeadToHead(data, user, rival);
    EXPECT_EQ(d_.Text("Label5"),
              HeadToHeadSideLine(h.wins, h.losses, h.goals_for, h.goals_against));
    // The rival's line uses the same totals with the two sides swapped.
    EXPECT_EQ(d_.Text("Label6"),
              HeadToHeadSideLine(h.losses, h.wins, h.goals_against, h.goals_for));
    form.Release();
    d_.Pump();

    // From the main window's panel: both clubs chosen, the meetings shown at once.
    MainWindowSelections().head_to_head_clubs[0] = rival;
    MainWindowSelections().head_to_head_clubs[1] = user;
    d_.Then([&] {
        auto& shown = dynamic_cast<TForm15&>(d_.Get("Form15"));
        EXPECT_EQ(shown.Grid().GetRowCount(), most);
        d_.Press(VK_ESCAPE);
    });
    MainWindowOpener("TForm15")();
}

TEST_F(CareerWindowsTest, RollOfHonourListsEachCompetitionsChampions) {
    auto& form = d_.screen().Create<TForm29>();
    form.Show();
    d_.Pump();
    d_.SavePng("roll_of_honour_window.png");
    // The window opens on the first division of the home league.
    EXPECT_EQ(form.ShownCompetition(), HomeLeagueCompetition(1));
    const auto lines = RollOfHonour(Game(), HomeLeagueCompetition(1));
    ASSERT_EQ(lines.size(), 1u) << "one season finished";
    EXPECT_EQ(lines[0].champion, FirstChampion());
    EXPECT_NE(form.RollText().find(Game().teams[lines[0].champion].name.str()), std::string::npos);
    EXPECT_NE(form.RollText().find(Game().teams[lines[0].runner_up].name.str()), std::string::npos);
    EXPECT_NE(form.RollText().find("2014"), std::string::npos);

    // The cup: its own champion; back to the league after a change of country.
    Choose(form.Competitions(), "Copa");
    const int cup = form.ShownCompetition();
    const auto cup_lines = RollOfHonour(Game(), cup);
    ASSERT_EQ(cup_lines.size(), 1u);
    EXPECT_NE(form.RollText().find(Game().teams[cup_lines[0].champion].name.str()),
              std::string::npos);
    d_.SavePng("roll_of_honour_cup.png");
}

// A national-team roll shows each finalist's flag before his name in the crests' square: the
// flag drawn, no larger than that square, and the name's letters clear of it, on the smallest
// screen and a wide one. The game's flags are larger than the square.
TEST_F(CareerWindowsTest, WorldCupRollDrawsEachFlagSmallBeforeItsName) {
    // 36x24 flags, larger than the square of 18 pixels checked below.
    testing::FillTestFlags(36, 24);
    const GameData& data = Game();
    const auto lines = RollOfHonour(data, FindCompetitionId(data, ckWorldCup, -1, -1, -1, -1));
    ASSERT_EQ(lines.size(), 1u) << "the world cup of the first season";
    const t_honour_line& cup_final = lines[0];
    ASSERT_GE(cup_final.runner_up, 0);
    for (const ScreenSize size : {ScreenSize{800, 600}, ScreenSize{1920, 1080}}) {
        SCOPED_TRACE(size.width);
        SetScreenSize(size);
        TestDriver driver(size.width, size.height);
        auto& form = driver.screen().Create<TForm29>();
        form.Show();
        driver.Pump();
        Choose(form.Competitions(), "Copa do Mundo");
        driver.Pump();
        // The rows drawn afresh, not copied from the panel's buffer: their texts are seen.
        dynamic_cast<TUiSmoothPanel&>(driver.Get("p_camp")).Changed();
        const std::vector<DrawnText> texts = testing::TextsOnScreen(driver.screen());
        driver.SavePng("roll_of_honour_world_cup_" + std::to_string(size.width) + ".png");
        const Rect panel = testing::ScreenRect(driver.Get("p_camp"));
        for (const int team : {cup_final.champion, cup_final.runner_up}) {
            const t_team& t = data.teams[team];
            SCOPED_TRACE(t.name.str());
            // The flag: where its colour is, inside the panel.
            Rect flag{panel.right, panel.bottom, panel.left, panel.top};
            for (int y = panel.top; y < panel.bottom; ++y)
                for (int x = panel.left; x < panel.right; ++x)
                    if (ColorToOpaqueARGB(driver.screen().PixelAt(x, y)) ==
                        testing::TestFlagColour(t.country))
                        flag = {std::min(flag.left, x), std::min(flag.top, y),
                                std::max(flag.right, x + 1), std::max(flag.bottom, y + 1)};
            ASSERT_LT(flag.left, flag.right) << "no flag drawn";
            EXPECT_LE(flag.width(), 18);
            EXPECT_LE(flag.height(), 18);
            const DrawnText* name = testing::TextDrawnIn(texts, t.name.str(), panel);
            ASSERT_NE(name, nullptr) << "name not drawn";
            // Before the name's letters, on their line, with a clear column between them.
            const Rect letters = testing::LettersBox(*name);
            // The flag must end before the letters begin and must overlap them vertically, so it
            // sits on their line.
            EXPECT_LT(flag.right, letters.left);
            EXPECT_LT(flag.top, letters.bottom);
            EXPECT_GT(flag.bottom, letters.top);
        }
        form.Release();
        driver.Pump();
    }
    SetScreenSize({800, 600});
}

// The lists drawn as a panel's mark-up inside a scroll box (the roll of honour, the round's
// coach changes) start at the panel's top left, under their header's columns, however few their
// rows, and the panel leaves no bare strip of its box beside or under it.
TEST_F(CareerWindowsTest, PanelListsStartUnderTheirHeaderAndFillTheirBox) {
    const int club = Game().game_state.user_club;
    const std::vector<std::function<Form&()>> windows = {
        [&]() -> Form& { return d_.screen().Create<TForm29>(); },
        [&]() -> Form& {
            // A single dismissal gives the coach-changes window exactly one row.
            return d_.screen().Create<TForm57>(std::vector<t_coach_dismissal>{{club, 0, 1, 2}});
        },
    };
    for (const auto& open : windows) {
        Form& form = open();
        SCOPED_TRACE(form.Name());
        form.Show();
        d_.Pump();
        auto& box = dynamic_cast<ScrollBox&>(d_.Get("ScrollBox1"));
        auto& rows = dynamic_cast<TUiSmoothPanel&>(d_.Get("p_camp"));
        // As wide as the box's client area and at least as tall, so no bare strip of the box shows
        // beside or under the panel.
        EXPECT_EQ(rows.Width(), box.ClientArea().width());
        EXPECT_GE(rows.Height(), box.ClientArea().height());
        const Rect drawn = rows.MarkupRect();
        ASSERT_GT(drawn.height(), 0);
        // A margin of up to 4 pixels is allowed at the top left.
        EXPECT_LE(drawn.top, 4) << "one row, drawn at the top";
        EXPECT_LE(drawn.left, 4);
        // The rows' green reads on the panel from its top to its bottom (beside the rows, past
        // the last column's text).
        constexpr std::uint32_t kRowGreen = 0x408000;
        for (const int y : {2, rows.Height() / 2, rows.Height() - 3}) {
            // Sampled 4 pixels in from the panel's right edge at the top, middle and bottom. The
            // background there must reach kReadableContrast against the rows' green.
            const Point at = rows.ClientToScreen({rows.Width() - 4, y});
            EXPECT_GE(ContrastRatio(kRowGreen, d_.screen().PixelAt(at.x, at.y)), kReadableContrast)
                << "at " << y;
        }
        form.Release();
        d_.Pump();
    }
}

TEST_F(CareerWindowsTest, ClubRankingsShowTheRulesOrderInEachRanking) {
    const GameData& data = Game();
    const int league = FindLeagueConfig(data, 29);
    ASSERT_GE(league, 0);
    // With a single league config the clubs are ranked by config 0 instead of the one found.
    const std::vector<int> clubs = RankedClubs(data, data.league_configs.size() > 1 ? league : 0);
    auto& form = d_.screen().Create<TForm71>();
    form.Show();
    d_.Pump();
    d_.SavePng("club_ranking_window.png");
    // Compares rows 0, 1 and the last by club id, and first checks that the row count matches the
    // ranking.
    auto expect_order = [&](TReportGrid& grid, const char* id,
                            const std::vector<t_club_ranking>& ranking) {
        ASSERT_EQ(grid.GetRowCount(), static_cast<int>(ranking.size()));
        for (int r : {0, 1, static_cast<int>(ranking.size()) - 1})
            EXPECT_EQ(grid.GetCellTextByVariant(id, r), std::to_string(ranking[r].team));
    };
    const auto placements = PlacementRanking(data, clubs, false);
    expect_order(form.Placements(), "gcid1", placements);
    EXPECT_GT(placements[0].value, 0) << "the first season's placings earned points";
    EXPECT_EQ(form.Placements().GetCellTextByVariant("gctotal1", 0),
              std::to_string(placements[0].value));

    // bt2 switches to the points grid and its Label2.
    d_.Click("bt2");
    EXPECT_TRUE(form.Points().Visible());
    EXPECT_TRUE(d_.Get("Label2").Visible());
    const auto points = PointsRanking(data, clubs, false);
    expect_order(form.Points(), "gcid2", points);
    d_.SavePng("club_ranking_points.png");

    // bt4 reuses the placements grid for reputation. The gcnacional1 header becomes Reputação and
    // its cells hold reputation names.
    d_.Click("bt4");
    EXPECT_EQ(form.Placements().Columns().ColumnByName("gcnacional1")->Header().Caption(),
              "Reputação");
    expect_order(form.Placements(), "gcid1", ReputationRanking(data, clubs));
    const int top = ReputationRanking(data, clubs)[0].team;
    EXPECT_EQ(form.Placements().GetCellTextByVariant("gcnacional1", 0),
              std::string(reputation_names[data.teams[top].reputation]));
}

// The club rankings show no column of a competition the game does not play, on opening and
// after each switch between the rankings rebuilt the lists.
TEST_F(CareerWindowsTest, ClubRankingsShowOnlyTheColumnsOfCompetitionsPlayed) {
    GameData& data = Game();
    ASSERT_TRUE(data.game_state.continental_cup_on);
    // Cup only, neither, and states only. The continental cup stays on throughout, so
    // gclibertadores shows in every ranking except reputation.
    const struct { bool cup, states; } games[] = {{true, false}, {false, false}, {false, true}};
    for (const auto& game : games) {
        SCOPED_TRACE(std::string("copa ") + (game.cup ? "sim" : "não") + ", estaduais " +
                     (game.states ? "sim" : "não"));
        data.game_state.national_cup_on = game.cup;
        data.game_state.state_leagues_on = game.states;
        auto& form = d_.screen().Create<TForm71>();
        form.Show();
        d_.Pump();
        // Each switch in turn; the placing ranking after the others is a rebuilt one.
        for (const char* button : {"", "bt2", "bt1", "bt4", "bt2", "bt1"}) {
            SCOPED_TRACE(*button ? button : "ao abrir");
            if (*button) d_.Click(button);
            // Ranking 2 uses the points grid with suffix 2; rankings 1 and 3 share the placements
            // grid with suffix 1.
            TReportGrid& shown = form.Ranking() == 2 ? form.Points() : form.Placements();
            const std::string n = form.Ranking() == 2 ? "2" : "1";
            auto visible = [&](const char* name) {
                // Columns are named by base plus suffix, for example gccopa1 or gccopa2.
                return shown.Columns().ColumnByName(name + n)->Visible();
            };
            const bool reputation = form.Ranking() == 3;
            EXPECT_EQ(visible("gccopa"), game.cup && !reputation);
            EXPECT_EQ(visible("gcestadual"), game.states && !reputation);
            EXPECT_EQ(visible("gclibertadores"), !reputation);
        }
        form.Release();
        d_.Pump();
    }
}

TEST_F(CareerWindowsTest, ClubFixturesListTheSeasonAndFilterByCompetition) {
    const GameData& data = Game();
    const int club = data.game_state.user_club;
    MainWindowSelections().fixtures_team = club;
    TForm18* form = nullptr;
    d_.Then([&] {
        form = &dynamic_cast<TForm18&>(d_.Get("Form18"));
        d_.SavePng("club_fixtures_window.png");
        TReportGrid& grid = form->Grid();
        const auto all = ClubFixtures(data, club, -1);
        ASSERT_EQ(grid.GetRowCount(), static_cast<int>(all.size()));
        int played_row = -1, open_row = -1;
        for (int r = 0; r < grid.GetRowCount(); ++r) {
            const t_fixture& fx = data.fixtures[all[r]];
            // C marks the club's home fixtures and F the others.
            EXPECT_EQ(grid.GetCellTextByVariant("gcforacasa", r), fx.home == club ? "C" : "F");
            // The first played row and the first open row are kept.
            if (fx.played && played_row < 0) played_row = r;
            if (!fx.played && open_row < 0) open_row = r;
        }
        ASSERT_GE(played_row, 0);
        ASSERT_GE(open_row, 0);
        const t_fixture& played = data.fixtures[all[played_row]];
        EXPECT_EQ(grid.GetCellTextByVariant("gcx", played_row),
                  std::to_string(played.home_goals) + "x" + std::to_string(played.away_goals));
        // An open fixture shows a bare x and an empty crowd cell.
        EXPECT_EQ(grid.GetCellTextByVariant("gcx", open_row), "x");
        EXPECT_EQ(grid.GetCellTextByVariant("gcpublico", open_row), "");

        int viewed = -1;
        ClubFixturesMatchView() = [&](int match) { viewed = match; };
        grid.SetSelectedRow(open_row);
        form->list1DblClick();
        // A double click on an open fixture leaves viewed at -1. On a played one it passes that
        // fixture's archived match.
        EXPECT_EQ(viewed, -1) << "a match to come opens nothing";
        grid.SetSelectedRow(played_row);
        form->list1DblClick();
        EXPECT_EQ(viewed, ArchivedMatchOfFixture(data, all[played_row]));
        ClubFixturesMatchView() = nullptr;

        // The Nacional filter must give the rows of ClubFixtures with filter 1.
        Choose(form->Filter(), "Nacional");
        const auto league = ClubFixtures(data, club, 1);
        ASSERT_EQ(grid.GetRowCount(), static_cast<int>(league.size()));
        for (int r = 0; r < grid.GetRowCount(); ++r)
            EXPECT_EQ(grid.GetCellTextByVariant("gcnomecamp", r), "Campeonato Brasileiro");
        d_.Press(VK_RETURN);
    });
    MainWindowOpener("TForm18")();
    EXPECT_FALSE(d_.Exists("Form18"));
}

TEST_F(CareerWindowsTest, CoachRankingRanksTheCountryAndShowsTheChosenCoach) {
    GameData& data = Game();
    const int country = data.teams[data.game_state.user_club].country;
    const auto ranking = CoachRanking(data, country);
    ASSERT_GT(ranking.size(), 3u);
    // The third coach of the ranking, so the preselection is not simply the top row.
    const int chosen = ranking[2].coach;
    MainWindowSelections().career_subject = chosen;
    d_.Then([&] {
        auto& form = dynamic_cast<TForm47&>(d_.Get("Form47"));
        d_.SavePng("coach_ranking_window.png");
        TReportGrid& grid = form.Grid();
        ASSERT_EQ(grid.GetRowCount(), static_cast<int>(ranking.size()));
        EXPECT_EQ(grid.GetCellTextByVariant("id", 0), std::to_string(ranking[0].coach));
        EXPECT_EQ(grid.GetCellTextByVariant("pontos", 0), std::to_string(ranking[0].points));
        EXPECT_EQ(form.SelectedCoach(), chosen);
        EXPECT_EQ(form.CareerText(), CoachCareerPage(data, chosen, 0).text);
        EXPECT_EQ(d_.Text("Label5"), CoachTitlesText(data, chosen));
        d_.Press(VK_ESCAPE);
    });
    MainWindowOpener("TForm47")();
    // The window sets career_subject back to -1 once it has read it.
    EXPECT_EQ(MainWindowSelections().career_subject, -1) << "used once";
}

TEST_F(CareerWindowsTest, CoachCareerPagesStepByFifteen) {
    GameData& data = Game();
    const int country = data.teams[data.game_state.user_club].country;
    const int coach = CoachRanking(data, country)[0].coach;
    // 40 made-up seasons of 10 games, numbered -40 to -1, fall before the real ones. They make the
    // career long enough for a third page.
    for (int s = 0; s < 40; ++s)
        data.coach_seasons.push_back({coach, 10, 5, 2, 3, 0, data.coaches[coach].club, -40 + s});
    auto& form = d_.screen().Create<TForm47>(coach);
    form.Show();
    d_.Pump();
    EXPECT_TRUE(d_.Get("SchemeButton1").Visible());
    EXPECT_FALSE(d_.Get("SchemeButton3").Visible());
    // In this window SchemeButton1 steps forward and SchemeButton3 steps back.
    d_.Click("SchemeButton1");
    EXPECT_EQ(form.FirstRowShown(), kCoachCareerPageRows);
    EXPECT_TRUE(d_.Get("SchemeButton3").Visible());
    d_.Click("SchemeButton1");
    d_.Click("SchemeButton3");
    EXPECT_EQ(form.FirstRowShown(), kCoachCareerPageRows);
    EXPECT_EQ(form.CareerText(), CoachCareerPage(data, coach, kCoachCareerPageRows).text);
}

TEST_F(CareerWindowsTest, CoachTrophyGalleryGroupsTheChampionsTitles) {
    GameData& data = Game();
    const int club = FirstChampion();
    int coach = -1;
    // The coach in the first-season honour of placing 1 for that club. If several entries match,
    // the last one is kept.
    for (const t_honour& h : data.honours)
        if (h.team == club && h.placing == 1 && h.season == 1) coach = h.coach;
    ASSERT_GE(coach, 0);
    auto& ranking = d_.screen().Create<TForm47>(coach);
    ranking.Show();
    d_.Pump();
    // Queued before Label4 is clicked. The click opens the gallery, and the callback checks it and
    // closes it with Escape.
    d_.Then([&] {
        auto& gallery = dynamic_cast<TForm19&>(d_.Get("Form19"));
        d_.SavePng("coach_trophy_gallery.png");
        const auto rows = CoachTrophyRows(data, coach);
        ASSERT_EQ(gallery.Grid().GetRowCount(), static_cast<int>(rows.size()));
        // Row 0 has an empty year cell; row 1 is the 2014 title.
        EXPECT_EQ(gallery.Grid().GetCellTextByVariant("gcano", 0), "");
        EXPECT_EQ(gallery.Grid().GetCellTextByVariant("gcano", 1), "2014");
        d_.Press(VK_ESCAPE);
    });
    ASSERT_EQ(ranking.SelectedCoach(), coach);
    d_.Click("Label4");
    // The gallery leaves career_subject at -1 after it closes.
    EXPECT_EQ(MainWindowSelections().career_subject, -1);
}

TEST_F(CareerWindowsTest, BestRatingsShowTheDivisionsRankingByRole) {
    GameData& data = Game();
    d_.Then([&] {
        auto& form = dynamic_cast<TForm83&>(d_.Get("Form83"));
        d_.SavePng("best_ratings_window.png");
        EXPECT_EQ(form.ShownCompetition(), HomeLeagueCompetition(1));
        // BestRatingsText reads data.ranked_ratings, so the ranking is computed for the shown
        // division before each comparison.
        RankPlayerRatings(HomeLeagueCompetition(1), data.game_state.league_round);
        ASSERT_FALSE(data.ranked_ratings.empty());
        EXPECT_EQ(form.PanelText("infojt8"), BestRatingsText(data, -1));
        EXPECT_EQ(form.PanelText("infojt"), BestRatingsText(data, 0));
        const t_ranked_rating& best = data.ranked_ratings.front();
        EXPECT_NE(form.PanelText("infojt8").find(data.players[best.player].name.str()),
                  std::string::npos);
        // Only the divisions the league has.
        const int league = FindLeagueConfig(data, data.teams[data.game_state.user_club].country);
        // The division box offers only as many items as the user league has divisions.
        EXPECT_EQ(form.Divisions().Count(), data.league_configs[league].division_count);
        Choose(form.Divisions(), "2ª divisão");
        EXPECT_EQ(form.ShownCompetition(), HomeLeagueCompetition(2));
        RankPlayerRatings(HomeLeagueCompetition(2), data.game_state.league_round);
        EXPECT_EQ(form.PanelText("infojt8"), BestRatingsText(data, -1));
        d_.Press(VK_ESCAPE);
    });
    MainWindowOpener("TForm83")();
}

}  // namespace
}  // namespace kv
