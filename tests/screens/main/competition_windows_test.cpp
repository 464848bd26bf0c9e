// The competition screens on games played headless from the sample database.

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <memory>
#include <set>
#include <tuple>
#include <utility>

#include "core/game_data.h"
#include "core/lookups.h"
#include "core/picture_paths.h"
#include "core/screen_size.h"
#include "core/table_index.h"
#include "core/text_tables.h"
#include "game/competition_screens.h"
#include "game/headless_game.h"
#include "platform/base/cp1252.h"
#include "platform/gfx/canvas.h"
#include "platform/gfx/colors.h"
#include "platform/gfx/drawn_text.h"
#include "platform/gfx/text_layout.h"
#include "platform/window/classic_look.h"
#include "platform/window/combo_box.h"
#include "platform/window/keys.h"
#include "platform/window/layout_builder.h"
#include "platform/window/scroll_box.h"
#include "platform/window/test_driver.h"
#include "screens/main/best_eleven_window.h"
#include "screens/main/competition_window_parts.h"
#include "screens/main/cup_bracket_window.h"
#include "screens/main/fixtures_window.h"
#include "screens/main/round_results_window.h"
#include "screens/main/season_review_window.h"
#include "screens/main/second_phase_window.h"
#include "screens/main/tables_window.h"
#include "screens/match/match_day_window.h"
#include "screens/start/game_pictures.h"
#include "screens/start/program_pictures.h"
#include "season/calendar.h"
#include "season/fixture_list.h"
#include "tests/screens/drawn_letters.h"
#include "tests/screens/event_pictures.h"
#include "tests/screens/flat_combo_look.h"
#include "tests/screens/list_rows.h"
#include "tests/screens/main/team_colours.h"
#include "tests/screens/painted_texts.h"
#include "tests/screens/widest_sample_names.h"
#include "tools/gallery/contrast_check.h"
#include "tools/gallery/pitch_names_check.h"
#include "ui/controls/smooth_panel.h"
#include "ui/controls/ui_combo_box.h"
#include "ui/grid/report_grid.h"
#include "ui/markup/markup_label.h"
#include "ui/markup/picture_container.h"

namespace kv {
namespace {

class CompetitionWindows : public ::testing::Test {
  protected:
    void SetUp() override {
        SetGameFolder(std::filesystem::path(KORVANEL_SAMPLE_TEAMS).parent_path().string());
        LoadFlagPictures(ProgramPicture("bandeira"));
        LoadBackgroundBitmap();
    }
    void TearDown() override {
        MatchViewOpener() = nullptr;
        MatchDayHandOver() = nullptr;
        RoundResultsNextScreen() = nullptr;
        SeasonReviewNextScreen() = nullptr;
        driver_.reset();
        SetScreenSize({800, 600});
        SetGameFolder("");
        Game().Reset();
    }

    HeadlessGame& NewGame(std::vector<int> countries, bool state_championships = false,
                          bool cups = true, int league_format = kDivisionsOf10) {
        HeadlessSetup setup;
        setup.teams_folder = KORVANEL_SAMPLE_TEAMS;
        setup.seed = 35;
        setup.countries = std::move(countries);
        setup.state_championships = state_championships;
        setup.cups = cups;
        setup.tournaments = false;
        setup.league_format = league_format;
        game_ = std::make_unique<HeadlessGame>();
        EXPECT_EQ(game_->StartNewGame(setup), "");
        return *game_;
    }
    // Plays on to the round results of the next day of that kind; false when none comes.
    bool PlayToResultsOf(int kind, int at_most = 120) {
        for (int round = 0; round < at_most; ++round) {
            game_->PlayToResults();
            if (Game().game_state.match_kind == kind) return true;
            game_->PlayRound();
        }
        return false;
    }
    // The round results of the first league day of a game of one league, opened at a size.
    TForm67& OpenLeagueDayResults(int width, int height) {
        SetScreenSize({width, height});
        if (!game_) {
            NewGame({29});
            EXPECT_TRUE(PlayToResultsOf(ckNationalLeague));
        }
        return Open<TForm67>(width, height);
    }
    template <class T, class... Args>
    T& Open(int width, int height, Args&&... args) {
        driver_ = std::make_unique<TestDriver>(width, height);
        T& form = driver_->screen().Create<T>(std::forward<Args>(args)...);
        form.Show();
        driver_->Pump();
        return form;
    }
    void Snapshot(const std::string& name) {
        driver_->SavePng(name + "_" + std::to_string(driver_->screen().Width()) + ".png");
    }

    std::unique_ptr<HeadlessGame> game_;
    std::unique_ptr<TestDriver> driver_;
};

double Today() {
    const GameData& data = Game();
    return data.calendar[data.game_state.calendar_day - 1].date;
}

TEST_F(CompetitionWindows, RoundResultsListTheDaysResultsOfEachCompetition) {
    NewGame({29, 3});
    for (const int kind : {ckNationalLeague, ckNationalCup}) {
        SCOPED_TRACE(kind);
        ASSERT_TRUE(PlayToResultsOf(kind));
        TForm67& form = Open<TForm67>(800, 600);
        auto& leagues = driver_->Get<ComboBox>("combopais");
        auto& grid = driver_->Get<TReportGrid>("grid1");
        int shown = 0;
        for (int item = 0; item < std::max(1, leagues.Count()); ++item) {
            if (leagues.Count() > 0) {
                leagues.SetItemIndex(item);
                leagues.on_change();
            }
            const std::vector<int> day = DayResults(Game(), kind, form.group(), Today());
            std::vector<int> listed;
            for (int row = 0; row < grid.GetRowCount(); ++row) {
                const int match = std::stoi(grid.GetCellTextByVariant("id", row));
                if (match < 0) continue;
                listed.push_back(match);
                const t_archived_match& m = Game().match_archive[match];
                EXPECT_EQ(grid.GetCellTextByVariant("casa", row),
                          Game().teams[m.team[0]].name.str());
                EXPECT_EQ(grid.GetCellTextByVariant("placar", row),
                          std::to_string(m.goals[0]) + "x" + std::to_string(m.goals[1]));
            }
            EXPECT_EQ(listed, day);
            shown += static_cast<int>(listed.size());
            if (kind == ckNationalLeague && !listed.empty()) {
                EXPECT_EQ(grid.GetCellTextByVariant("casa", 0), "1ª divisão");
            }
        }
        EXPECT_GT(shown, 0);
        // The first match is shown in detail.
        ASSERT_GE(form.shown_match(), 0);
        const t_archived_match& first = Game().match_archive[form.shown_match()];
        EXPECT_EQ(driver_->Text("Label5"),
                  std::to_string(first.goals[0]) + " x " + std::to_string(first.goals[1]));
        Snapshot(kind == ckNationalLeague ? "round_results_league" : "round_results_cup");

        // A double click on a match row opens the match view of that match.
        std::vector<std::pair<int, int>> opened;
        MatchViewOpener() = [&opened](int match, int side) { opened.emplace_back(match, side); };
        // The last match row, so that the click moves the selection.
        int row = static_cast<int>(form.rows().size()) - 1;
        while (form.rows()[row].match < 0) --row;
        const Rect r = grid.GetRowRect(row);
        // Two clicks on the same place make a double click.
        for (int click = 0; click < 2; ++click)
            driver_->ClickAt(grid, {r.left + 60, (r.top + r.bottom) / 2});
        ASSERT_FALSE(opened.empty());
        EXPECT_EQ(opened.back().second, 1);
        EXPECT_EQ(grid.SelectedRow(), row);
        EXPECT_EQ(opened.back().first, form.rows()[row].match);

        if (kind == ckNationalLeague) {
            driver_.reset();
            continue;
        }
        // "Continuar >>" closes the round and names the next screen.
        std::vector<NextScreen> next;
        RoundResultsNextScreen() = [&next](NextScreen screen) { next.push_back(screen); };
        const int day = Game().game_state.calendar_day;
        driver_->Click("bt3");
        ASSERT_EQ(next.size(), 1u);
        EXPECT_GT(Game().game_state.calendar_day, day);
    }
}

// The results' rows read whichever is chosen, the division headings among them.
TEST_F(CompetitionWindows, RoundResultsRowsReadWhicheverIsChosen) {
    TForm67& form = OpenLeagueDayResults(1280, 800);
    ASSERT_LT(form.rows().front().match, 0) << "a heading first";
    EXPECT_EQ(LowContrastCells(form), std::vector<std::string>{});
}

// Every goal and card of a busy match can be read: each text is as tall as its lines, none
// covers another, and what does not fit the window's space scrolls into view.
TEST_F(CompetitionWindows, RoundResultsShowEveryGoalAndCardOfABusyMatch) {
    GameData& data = Game();
    TForm67& form = OpenLeagueDayResults(800, 600);
    const int a = form.shown_match();
    ASSERT_GE(a, 0);
    const t_archived_match& m = data.match_archive[a];
    auto player_of = [&data](int team) {
        for (int p = 1; p < static_cast<int>(data.players.size()); ++p)
            if (data.players[p].team == team) return p;
        return 0;
    };
    std::erase_if(data.match_event_archive, [a](const t_match_event& e) { return e.match == a; });
    // 4x3 with three cards, two of them the home side's.
    for (const int side : {0, 1, 0, 1, 0, 1, 0})
        data.match_event_archive.push_back(
            {meGoal, m.team[side], player_of(m.team[side]), -1, 20 + 20 * side, a});
    for (const int side : {0, 0, 1})
        data.match_event_archive.push_back(
            {meCard, m.team[side], player_of(m.team[side]), 1, 100, a});
    // Three home starters replaced: the line-up takes three more lines.
    std::vector<int> starters;
    for (const t_player_rating& r : data.player_ratings)
        if (r.archived_match == a && r.team == m.team[0]) starters.push_back(r.player);
    std::vector<int> bench;
    for (int p = 1; p < static_cast<int>(data.players.size()); ++p)
        if (data.players[p].team == m.team[0] &&
            std::find(starters.begin(), starters.end(), p) == starters.end())
            bench.push_back(p);
    ASSERT_GE(starters.size(), 3u);
    ASSERT_GE(bench.size(), 3u);
    std::erase_if(data.substitute_ratings,
                  [a](const t_substitute_rating& r) { return r.archived_match == a; });
    for (int k = 0; k < 3; ++k)
        data.substitute_ratings.push_back({bench[k], starters[k], 120, 6.0f, a, m.team[0], 0, 0});
    form.ShowMatch(a);
    driver_->Pump();
    auto& lineup = driver_->Get<TUiSmoothPanel>("escalacao1");
    EXPECT_LE(lineup.FittingHeight(), lineup.Height());
    EXPECT_EQ(driver_->Get("escalacao2").Height(), lineup.Height());
    EXPECT_GE(driver_->Get("sbgols").Top(), lineup.Top() + lineup.Height());

    constexpr int kLine = 11;  // the least height of a line of 8-point text
    const struct {
        const char* label;
        int lines;
    } texts[] = {{"l_gols", 7}, {"card1", 2}, {"card2", 1}};
    auto& goals = driver_->Get<TUiSmoothPanel>("l_gols");
    auto on_screen = [this](const char* name) {
        const Control& c = driver_->Get(name);
        const Point at = c.ClientToScreen({0, 0});
        return RectOfSize(at.x, at.y, c.Width(), c.Height());
    };
    for (const auto& t : texts) {
        SCOPED_TRACE(t.label);
        auto& label = driver_->Get<TUiSmoothPanel>(t.label);
        EXPECT_GE(label.Height(), t.lines * kLine);
        EXPECT_LT(label.Height(), (t.lines + 1) * kLine * 2) << "no blank line";
        for (const auto& other : texts)
            if (&other != &t) {
                EXPECT_TRUE(on_screen(t.label).intersect(on_screen(other.label)).empty())
                    << other.label;
            }
    }
    // Scrolled to its end, the box shows the last lines; it stays above the buttons, and the
    // cards outside it stand in sight above them too.
    auto* box = dynamic_cast<ScrollBox*>(goals.Parent());
    ASSERT_NE(box, nullptr);
    const int buttons = driver_->Get("bt3").Top();
    EXPECT_LE(box->Top() + box->Height(), buttons);
    EXPECT_EQ(box->ScrollPos(), 0);
    Snapshot("round_results_busy_match");
    box->SetScrollPos(10000);
    driver_->Pump();
    for (const auto& t : texts) {
        const Control& label = driver_->Get(t.label);
        if (label.Parent() == box) {
            EXPECT_LE(label.Top() + label.Height() - box->ScrollPos(), box->ClientArea().height())
                << t.label;
        } else {
            EXPECT_LE(label.Top() + label.Height(), buttons) << t.label;
        }
    }
    // Another match starts at its first goal again.
    form.ShowMatch(a);
    EXPECT_EQ(box->ScrollPos(), 0);
}

// A match's detail, measured as drawn at the smallest screen and the commonest wide one: a side
// with no card has no box of its own, a side's cards stand in sight without scrolling (before
// the goals when not all of them fit), and a rating of 10.0 stays on its player's line.
TEST_F(CompetitionWindows, RoundResultsShowTheCardsInSightAndEveryRatingOnItsPlayersLine) {
    GameData& data = Game();
    for (const auto& [width, height] : {std::pair{800, 600}, std::pair{1920, 1080}}) {
        SCOPED_TRACE(width);
        SetScreenSize({width, height});
        TForm67& form = OpenLeagueDayResults(width, height);
        const int a = form.shown_match();
        ASSERT_GE(a, 0);
        const t_archived_match& m = data.match_archive[a];
        std::vector<int> squad;
        for (int p = 1; p < static_cast<int>(data.players.size()); ++p)
            if (data.players[p].team == m.team[0]) squad.push_back(p);
        ASSERT_GE(squad.size(), 3u);
        std::erase_if(data.match_event_archive,
                      [a](const t_match_event& e) { return e.match == a; });
        // 3x1: four goals, and two cards of the home side alone.
        for (const int side : {0, 1, 0, 0})
            data.match_event_archive.push_back(
                {meGoal, m.team[side], squad[static_cast<std::size_t>(side)], -1, 30, a});
        for (const int k : {1, 2})
            data.match_event_archive.push_back(
                {meCard, m.team[0], squad[static_cast<std::size_t>(k)], 1, 40 * k, a});
        t_player_rating* rated = nullptr;
        for (t_player_rating& r : data.player_ratings)
            if (r.archived_match == a && r.team == m.team[0] && !rated) rated = &r;
        ASSERT_NE(rated, nullptr);
        auto& lineup = driver_->Get<TUiSmoothPanel>("escalacao1");
        rated->rating = 9.0f;
        form.ShowMatch(a);
        const int nine = lineup.FittingHeight();
        rated->rating = 10.0f;
        form.ShowMatch(a);
        driver_->Pump();
        EXPECT_EQ(lineup.FittingHeight(), nine) << "10.0 wrapped onto a line of its own";

        auto& box = driver_->Get<ScrollBox>("sbgols");
        EXPECT_EQ(box.ScrollPos(), 0);
        EXPECT_FALSE(driver_->Get("card2").Visible());
        const Control& cards = driver_->Get("card1");
        ASSERT_TRUE(cards.Visible());
        ASSERT_EQ(cards.Parent(), box.Parent()) << "the cards scroll";
        EXPECT_LE(cards.Top() + cards.Height(), driver_->Get("bt3").Top())
            << "the cards lie below the window's sight";
        Snapshot("round_results_cards_in_sight");
        // With room to spare (a single goal) they stand edge for edge under the line-ups: the
        // goals across both, over the home side's cards under the home side's line-up.
        bool first_goal = true;
        std::erase_if(data.match_event_archive, [&](const t_match_event& e) {
            if (e.match != a || e.kind != meGoal) return false;
            return !std::exchange(first_goal, false);
        });
        form.ShowMatch(a);
        auto columns = [&](const char* name) {
            const Control& c = driver_->Get(name);
            const int left = c.ClientToScreen({0, 0}).x;
            return std::pair{left, left + c.Width()};
        };
        EXPECT_EQ(columns("l_gols"),
                  std::pair(columns("escalacao1").first, columns("escalacao2").second));
        EXPECT_EQ(columns("card1"), columns("escalacao1"));
        EXPECT_GT(cards.ClientToScreen({0, 0}).y, driver_->Get("l_gols").ClientToScreen({0, 0}).y);
        // Without goals no empty goals box either: the cards stand at the top.
        std::erase_if(data.match_event_archive,
                      [a](const t_match_event& e) { return e.match == a && e.kind == meGoal; });
        form.ShowMatch(a);
        EXPECT_FALSE(driver_->Get("l_gols").Visible());
        EXPECT_EQ(cards.ClientToScreen({0, 0}).y, box.ClientToScreen({0, 0}).y);
        driver_.reset();
    }
}

// Each booked player's name, as drawn, stands in the column of his own side's line-up, whether
// the match had goals to show above the cards or none, on the smallest screen and a large one.
TEST_F(CompetitionWindows, RoundResultsShowEachSidesCardsUnderItsOwnLineup) {
    GameData& data = Game();
    for (const auto& [width, height] : {std::pair{800, 600}, std::pair{1920, 1080}}) {
        SCOPED_TRACE(width);
        TForm67& form = OpenLeagueDayResults(width, height);
        const int a = form.shown_match();
        ASSERT_GE(a, 0);
        const t_archived_match& m = data.match_archive[a];
        // Two players of each side whose last names no other of them shares: a scorer and a
        // booked player.
        auto last_name = [&data](int p) {
            const std::string name = data.players[p].name.str();
            return name.substr(name.rfind(' ') + 1);
        };
        std::set<std::string> taken;
        int chosen[2][2] = {{0, 0}, {0, 0}};
        for (int side = 0; side < 2; ++side)
            for (int p = 1, k = 0; p < static_cast<int>(data.players.size()) && k < 2; ++p)
                if (data.players[p].team == m.team[side] && last_name(p).size() >= 3 &&
                    taken.insert(last_name(p)).second)
                    chosen[side][k++] = p;
        for (const auto& side : chosen) ASSERT_GT(side[1], 0);
        for (const bool goals : {true, false}) {
            SCOPED_TRACE(goals ? "with goals" : "without goals");
            std::erase_if(data.match_event_archive,
                          [a](const t_match_event& e) { return e.match == a; });
            if (goals)
                for (const int side : {0, 1, 0})
                    data.match_event_archive.push_back(
                        {meGoal, m.team[side], chosen[side][0], -1, 30 + 40 * side, a});
            // The home side's player booked first, in the first half.
            for (const int side : {0, 1})
                data.match_event_archive.push_back(
                    {meCard, m.team[side], chosen[side][1], 1, 30 + 100 * side, a});
            form.ShowMatch(a);
            driver_->Pump();
            for (const char* name : {"l_gols", "card1", "card2"})
                driver_->Get<TUiSmoothPanel>(name).Changed();
            const std::vector<DrawnText> texts = testing::PaintedScreenTexts(driver_->screen());
            // Under the line-ups, above the buttons.
            const Control& lineups = driver_->Get("escalacao1");
            const int top = lineups.ClientToScreen({0, 0}).y + lineups.Height();
            const int foot = driver_->Get("bt3").ClientToScreen({0, 0}).y;
            for (int side = 0; side < 2; ++side) {
                const Control& lineup = driver_->Get(side == 0 ? "escalacao1" : "escalacao2");
                const int left = lineup.ClientToScreen({0, 0}).x;
                const int right = left + lineup.Width();
                const std::string booked = last_name(chosen[side][1]);
                int found = 0;
                for (const DrawnText& t : texts) {
                    if (t.text.find(booked) == std::string::npos || t.top < top || t.top >= foot)
                        continue;
                    ++found;
                    EXPECT_GE(t.left, left) << booked;
                    EXPECT_LE(t.left + t.width, right) << booked;
                }
                EXPECT_GT(found, 0) << booked << " not drawn under the line-ups";
            }
            Snapshot(goals ? "round_results_cards_by_side" : "round_results_cards_no_goals");
        }
        driver_.reset();
    }
}

// On a state-championship day the heading names the state listed, and follows the selector;
// the list is shorter than on other days.
TEST_F(CompetitionWindows, RoundResultsHeadingNamesTheStateListed) {
    NewGame({29}, true, false);
    ASSERT_TRUE(PlayToResultsOf(ckStateChampionship));
    const GameData& data = Game();
    // The list is laid out 480 pixels tall on these days, on the smallest screen and a wide one,
    // then ends on its last whole row as every list does.
    const auto expect_state_day_height = [](Form& window) {
        auto& grid = ControlNamed<TGrCustomGridControl>(window, "grid1");
        EXPECT_LE(grid.Height(), 480);
        EXPECT_GT(grid.Height(), 480 - grid.RowSize());
        testing::ExpectWholeRows(window);
    };
    TForm67& form = Open<TForm67>(800, 600);
    expect_state_day_height(form);
    auto& states = driver_->Get<ComboBox>("combo1");
    ASSERT_GE(states.Count(), 2);
    std::set<std::string> headings;
    for (int item = states.Count() - 1; item >= 0; --item) {
        states.SetItemIndex(item);
        states.on_change();
        const std::string heading = driver_->Text("lcamp");
        EXPECT_EQ(heading,
                  "Campeonato " + std::string(state_names[form.group()]) + data.results_round_text);
        headings.insert(heading);
    }
    EXPECT_EQ(headings.size(), static_cast<std::size_t>(states.Count()));
    expect_state_day_height(Open<TForm67>(1920, 1080));
}

// On a continental group day the heading is the cup's name and the round, one blank between
// them as on every other day ("Taça Libertadores - 1º turno - 1ª rodada").
TEST_F(CompetitionWindows, RoundResultsHeadingOfAContinentalDay) {
    NewGame({29});
    ASSERT_TRUE(PlayToResultsOf(ckContinentalCup));
    Open<TForm67>(800, 600);
    const std::string heading = driver_->Text("lcamp");
    ASSERT_TRUE(Game().results_round_text.starts_with(" - ")) << Game().results_round_text;
    EXPECT_EQ(heading, "Taça Libertadores" + Game().results_round_text);
    EXPECT_EQ(heading.find("  "), std::string::npos) << heading;
}

}  // namespace
}  // namespace kv

namespace kv {
namespace {

// The pictures of the mark-up, as the panel draws them: the panel painted with its picture
// container differs from the panel painted without it.
int PixelsThePicturesDraw(TUiSmoothPanel& label) {
    auto paint = [&label] {
        Picture shot(label.Width(), label.Height());
        Canvas canvas(shot);
        label.PaintTree(canvas, {0, 0, label.Width(), label.Height()});
        return shot;
    };
    const Picture with = paint();
    const TGDIPPictureContainer* icons = label.PictureContainer();
    label.SetPictureContainer(nullptr);
    const Picture without = paint();
    label.SetPictureContainer(icons);
    int differ = 0;
    for (int y = 0; y < with.height(); ++y)
        for (int x = 0; x < with.width(); ++x)
            if (with.PixelARGB(x, y) != without.PixelARGB(x, y)) ++differ;
    return differ;
}

TEST_F(CompetitionWindows, RoundResultsLineupsAndCardsShowTheirPictures) {
    NewGame({29});
    // A league day with a match that had a card and a substitution on the home side.
    int match = -1;
    for (int day = 0; day < 20 && match < 0; ++day) {
        ASSERT_TRUE(PlayToResultsOf(ckNationalLeague));
        for (const int m : DayResults(Game(), ckNationalLeague, 0, Today())) {
            const int home = Game().match_archive[m].team[0];
            if (CardsMarkup(Game(), m, home).find("<IMG src=\"i_c") != std::string::npos &&
                LineupMarkup(Game(), m, home).find("i_sub") != std::string::npos) {
                match = m;
                break;
            }
        }
        if (match < 0) game_->PlayRound();
    }
    ASSERT_GE(match, 0);
    TForm67& form = Open<TForm67>(1280, 800);
    form.ShowMatch(match);
    driver_->Pump();
    for (const char* name : {"escalacao1", "card1"}) {
        SCOPED_TRACE(name);
        auto& label = driver_->Get<TUiSmoothPanel>(name);
        ASSERT_NE(label.PictureContainer(), nullptr);
        for (const char* icon : {"i_gol", "i_ca", "i_cv", "i_cacv", "i_ct", "i_sub"})
            EXPECT_NE(label.PictureContainer()->FindEncoded(icon), nullptr) << icon;
        EXPECT_GT(PixelsThePicturesDraw(label), 40);
    }
    Snapshot("round_results_pictures");
}

// A national-cup day that none of the game's leagues plays (a small league's cup starts in a
// later round) is played quickly and closes its round without an empty results window.
TEST_F(CompetitionWindows, ACupDayThatPlayedNothingOpensNoEmptyResults) {
    NewGame({154});  // Portugal alone, divisions of 10: its cup has no first round
    GameData& data = Game();
    for (int day = 0; day < 40 && data.game_state.match_kind != ckNationalCup; ++day)
        game_->PlayRound();
    ASSERT_EQ(data.game_state.match_kind, ckNationalCup);
    ASSERT_EQ(FindFixture(data, 0, ckNationalCup, data.game_state.national_cup_round), -1);

    std::vector<NextScreen> next;
    RoundResultsNextScreen() = [&next](NextScreen screen) { next.push_back(screen); };
    MatchDayHandOver() = [] { ShowRoundResultsWindow(); };
    driver_ = std::make_unique<TestDriver>(1280, 800);
    data.game_state.halftime_window = 0;
    const int day = data.game_state.calendar_day;
    const std::size_t archived = data.match_archive.size();
    ShowMatchDayWindow();
    driver_->Pump();
    driver_->Advance(1);
    driver_->Press(VK_F6);
    driver_->Advance(50 * 200);
    MatchDayHandOver() = nullptr;
    EXPECT_EQ(data.match_archive.size(), archived);
    EXPECT_EQ(driver_->screen().FindForm("Form67"), nullptr);
    ASSERT_EQ(next.size(), 1u);
    EXPECT_GT(data.game_state.calendar_day, day);

    // A day with matches still shows them.
    ASSERT_TRUE(PlayToResultsOf(ckNationalLeague));
    EXPECT_NE(ShowRoundResultsWindow(), nullptr);
    driver_->Pump();
    EXPECT_GT(driver_->Get<TReportGrid>("grid1").GetRowCount(), 0);
}

// The line-ups show a name up to its 20th letter, never cut inside one: an accented letter
// counts once and keeps both of its bytes.
TEST_F(CompetitionWindows, RoundResultsLineupsCutNamesByLetters) {
    GameData& data = Game();
    TForm67& form = OpenLeagueDayResults(800, 600);
    const int a = form.shown_match();
    ASSERT_GE(a, 0);
    const int home = data.match_archive[a].team[0];
    int starter = -1;
    for (const t_player_rating& r : data.player_ratings)
        if (r.archived_match == a && r.team == home) {
            starter = r.player;
            break;
        }
    ASSERT_GT(starter, 0);
    const struct {
        const char* name;
        const char* shown;
    } cases[] = {
        {"Sebastián Rodríguez", "Sebastián Rodríguez "},  // 21 bytes: the "z" was lost
        {"Sebastião Conceição", "Sebastião Conceição "},  // byte 20 inside the last "ã"
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        data.players[starter].name.set(c.name);
        form.ShowMatch(a);
        const std::string markup = driver_->Get<TUiSmoothPanel>("escalacao1").Caption().HTMLText();
        EXPECT_NE(markup.find(c.shown), std::string::npos) << markup;
        EXPECT_EQ(Utf8ToCp1252(markup).find('?'), std::string::npos) << markup;
    }
}

// Text that sets its own size grows with the window as the text that does not: a goal line is
// at least 1.3 times as tall at 1280x800 as at 800x600, and as tall as a card line beside it;
// the card's picture grows with its line.
TEST_F(CompetitionWindows, RoundResultsGoalLinesGrowWithTheWindow) {
    GameData& data = Game();
    struct Heights {
        int goal = 0;
        int card = 0;
        int card_picture = 0;
    };
    auto measure = [&](int width, int height) {
        SetScreenSize({width, height});
        TForm67& form = OpenLeagueDayResults(width, height);
        const int a = form.shown_match();
        const t_archived_match& m = data.match_archive[a];
        std::erase_if(data.match_event_archive,
                      [a](const t_match_event& e) { return e.match == a; });
        int scorer = 0;
        for (int p = 1; p < static_cast<int>(data.players.size()) && !scorer; ++p)
            if (data.players[p].team == m.team[0]) scorer = p;
        auto lines_of = [&](const char* name) {
            return driver_->Get<TUiSmoothPanel>(name).FittingHeight();
        };
        Heights h;
        // Each height is that of a text of two lines less that of one line: one line's height.
        data.match_event_archive.push_back({meGoal, m.team[0], scorer, -1, 20, a});
        form.ShowMatch(a);
        const int one_goal = lines_of("l_gols");
        data.match_event_archive.push_back({meGoal, m.team[0], scorer, -1, 30, a});
        data.match_event_archive.push_back({meCard, m.team[0], scorer, 1, 40, a});
        form.ShowMatch(a);
        h.goal = lines_of("l_gols") - one_goal;
        const int one_card = lines_of("card1");
        data.match_event_archive.push_back({meCard, m.team[0], scorer, 1, 50, a});
        form.ShowMatch(a);
        h.card = lines_of("card1") - one_card;
        driver_->Pump();
        h.card_picture = testing::YellowCardRows(driver_->screen(), driver_->Get("card1"));
        std::erase_if(data.match_event_archive,
                      [a](const t_match_event& e) { return e.match == a; });
        driver_.reset();
        return h;
    };
    const Heights small = measure(800, 600);
    const Heights large = measure(1280, 800);
    EXPECT_GT(small.goal, 0);
    EXPECT_GE(large.goal * 10, small.goal * 13);
    EXPECT_GT(large.card, small.card);
    EXPECT_LE(std::abs(large.goal - large.card), 2);
    EXPECT_GT(small.card_picture, 0);
    // The window grows by 133/100 on that screen.
    EXPECT_GE(large.card_picture * 100, small.card_picture * 125);
}

// On a state day the selector names each state beside its flag.
TEST_F(CompetitionWindows, RoundResultsStateSelectorShowsNamesAndFlags) {
    NewGame({29}, true, false);
    ASSERT_TRUE(PlayToResultsOf(ckStateChampionship));
    TForm67& form = Open<TForm67>(1280, 800);
    auto& states = driver_->Get<ComboBox>("combo1");
    ASSERT_TRUE(states.Visible());
    ASSERT_NE(states.images, nullptr);
    ASSERT_GE(states.Count(), 2);
    for (int item = 0; item < states.Count(); ++item) {
        states.SetItemIndex(item);
        states.on_change();
        EXPECT_EQ(states.Text(), state_names[form.group()]);
        EXPECT_EQ(states.ItemImage(item), form.group());
    }
    Snapshot("round_results_states");
}

TEST_F(CompetitionWindows, TablesShowTheSeasonTablesAndSwitchLeagueDivisionAndGroup) {
    NewGame({29, 3});
    for (int round = 0; round < 3; ++round) {
        ASSERT_TRUE(PlayToResultsOf(ckNationalLeague));
        game_->PlayRound();
    }
    TForm36& form = Open<TForm36>(800, 600);
    const GameData& data = Game();
    auto& leagues = driver_->Get<ComboBox>("comboboxd1");
    ASSERT_EQ(leagues.Count(), 2);
    for (int league = 0; league < 2; ++league) {
        leagues.SetItemIndex(league);
        leagues.on_change();
        const t_league_config& config = data.league_configs[league];
        for (int d = 1; d <= config.division_count; ++d) {
            const TableBlockRows& block = form.Block(d - 1);
            EXPECT_EQ(block.title, std::to_string(d) + "ª divisão");
            ASSERT_EQ(block.rows.size(), 10u);
            for (int r = 0; r < 10; ++r) EXPECT_EQ(block.rows[r].team, config.standings[d - 1][r]);
            EXPECT_EQ(block.positions[0], "1º");
        }
        if (league == 0) Snapshot("tables_national");
    }
    driver_.reset();

    // The state groups, each sorted by the table order, one state after the other.
    NewGame({29}, true, false);
    ASSERT_TRUE(PlayToResultsOf(ckStateChampionship));
    game_->PlayRound();
    TForm36& states_form = Open<TForm36>(1024, 768);
    driver_->Click("btestadual");
    EXPECT_EQ(states_form.view(), TForm36::kState);
    auto& states = driver_->Get<ComboBox>("combobox1");
    ASSERT_GE(states.Count(), 2);
    for (int item : {0, states.Count() - 1}) {
        states.SetItemIndex(item);
        states.on_change();
        const TableBlockRows& group = states_form.Block(0);
        ASSERT_TRUE(group.visible);
        for (std::size_t r = 1; r < group.rows.size(); ++r)
            if (group.rows[r].team >= 0) {
                EXPECT_LE(TableOrder(group.rows[r - 1], group.rows[r]), 0);
            }
    }
    // The groups stand where the design puts them: the first two at 92, the others at 260.
    for (int g = 0; g < 4; ++g)
        if (states_form.Block(g).visible) {
            EXPECT_EQ(driver_->Get("bloco" + std::to_string(g + 1)).Top(), g < 2 ? 92 : 260) << g;
        }
    Snapshot("tables_state");
    driver_.reset();

    // Divisions of 20: the right-hand block shows the division its button chose.
    NewGame({29}, false, false, kDivisionsOf20);
    ASSERT_TRUE(PlayToResultsOf(ckNationalLeague));
    game_->PlayRound();
    TForm36& wide = Open<TForm36>(1024, 768);
    const t_league_config& home = Game().league_configs[0];
    ASSERT_GE(home.division_count, 3);
    EXPECT_EQ(wide.Block(1).title, "2ª divisão");
    driver_->Click("labeltt2");
    EXPECT_EQ(wide.Block(1).title, "3ª divisão");
    for (int r = 0; r < 20; ++r) EXPECT_EQ(wide.Block(1).rows[r].team, home.standings[2][r]);
    EXPECT_EQ(wide.Block(0).rows.size(), 20u);
    Snapshot("tables_divisions_of_20");
}

// The links the player clicks to change a view show the hand under the pointer: the tables'
// "Ver 2ª divisão" to "Ver 4ª divisão" and the cup bracket's "<< Fase Preliminar" and, in the
// preliminary view, "Próxima fase >>".
TEST_F(CompetitionWindows, ViewLinksShowTheHandUnderThePointer) {
    NewGame({29}, false, true, kDivisionsOf20);
    for (int round = 0; round < 120 && Game().game_state.league_round < 4; ++round)
        game_->PlayRound();
    game_->PlayToResults();
    ASSERT_GT(Game().game_state.national_cup_round, 0);
    auto expect_hand = [this](const char* link) {
        Control& control = driver_->Get(link);
        ASSERT_TRUE(control.Showing()) << link;
        driver_->MoveTo(control);
        EXPECT_EQ(driver_->screen().ShownCursor(), crHandPoint) << control.Caption();
    };
    Open<TForm36>(800, 600);
    for (const char* link : {"labeltt", "labeltt2", "labeltt3"}) expect_hand(link);
    driver_.reset();
    Open<TForm35>(800, 600, ckNationalCup);
    expect_hand("Label3");
    driver_->Click("Label3");
    ASSERT_EQ(driver_->Get("Label3").Caption(), "Próxima fase >>");
    expect_hand("Label3");
}

// Each block's title stands above its own header in the space left for it: no title's letters
// fall on a row (header or club) of any block, with four divisions of 10 two by two and with
// divisions of 20, each lower division beside the first, at every screen size.
TEST_F(CompetitionWindows, TablesTitlesStayOffEveryRow) {
    for (const int format : {kDivisionsOf10, kDivisionsOf20}) {
        NewGame({29}, false, false, format);
        ASSERT_TRUE(PlayToResultsOf(ckNationalLeague));
        game_->PlayRound();
        ASSERT_EQ(Game().league_configs[0].division_count, 4);
        const std::vector<std::string> buttons =
            format == kDivisionsOf10 ? std::vector<std::string>{""}
                                     : std::vector<std::string>{"labeltt", "labeltt2", "labeltt3"};
        for (const auto& [w, h] : test::kPitchScreenSizes) {
            driver_.reset();
            TForm36& form = Open<TForm36>(w, h);
            for (const std::string& button : buttons) {
                if (!button.empty()) driver_->Click(button);
                SCOPED_TRACE(std::to_string(format) + " " + button + " " + std::to_string(w));
                const std::vector<DrawnText> texts = testing::PaintedScreenTexts(driver_->screen());
                std::vector<Rect> rows;
                for (int b = 0; b < 8; ++b) {
                    if (!form.Block(b).visible) continue;
                    const Rect block = testing::ScreenRect(
                        ControlNamed<Control>(form, "bloco" + std::to_string(b + 1)));
                    for (std::size_t r = 0; r <= form.Block(b).rows.size(); ++r) {
                        const int top = block.top + 16 + 19 * static_cast<int>(r);
                        rows.push_back({block.left, top, block.right, top + 18});
                    }
                }
                int titles = 0;
                for (int b = 0; b < 8; ++b) {
                    if (!form.Block(b).visible) continue;
                    const Rect block = testing::ScreenRect(
                        ControlNamed<Control>(form, "bloco" + std::to_string(b + 1)));
                    const DrawnText* title =
                        testing::TextDrawnIn(texts, form.Block(b).title, block);
                    ASSERT_NE(title, nullptr) << form.Block(b).title;
                    ++titles;
                    const Rect letters = testing::LettersBox(*title);
                    EXPECT_TRUE(testing::ScreenRect(ControlNamed<Control>(form, "painel"))
                                    .encloses(letters));
                    for (const Rect& row : rows)
                        EXPECT_FALSE(
                            std::max(letters.top, row.top) < std::min(letters.bottom, row.bottom) &&
                            std::max(letters.left, row.left) < std::min(letters.right, row.right))
                            << form.Block(b).title << " sobre a linha em " << row.top;
                }
                EXPECT_EQ(titles, format == kDivisionsOf10 ? 4 : 2);
            }
            if (format == kDivisionsOf10) Snapshot("tables_ten_titles");
        }
    }
}

// The hints the mouse finds over a table: the headers' meanings, a continental club's country.
TEST_F(CompetitionWindows, TablesHintTheHeadersAndTheContinentalClubsCountries) {
    NewGame({29, 3});
    ASSERT_TRUE(PlayToResultsOf(ckContinentalCup));
    game_->PlayRound();
    TForm36& form = Open<TForm36>(800, 600);
    Screen& screen = driver_->screen();
    auto hint_at = [&](Control& block, Point p) {
        driver_->MoveTo(block, p);
        driver_->Advance(screen.hint_pause_ms + 10);
        return screen.HintShowing() ? screen.HintText() : std::string();
    };
    driver_->Click("btnacional");
    ASSERT_EQ(form.view(), TForm36::kNational);
    Control& first = driver_->Get("bloco1");
    // Header cells: 16 pixels of title, then the header row; numbers start after the name.
    const std::pair<int, const char*> headers[] = {
        {161 + 10, "Pontos ganhos"}, {161 + 90, "Derrotas"}, {161 + 100 + 65, "Saldo gols"}};
    for (const auto& [x, hint] : headers) EXPECT_EQ(hint_at(first, {x, 20}), hint);
    EXPECT_EQ(hint_at(first, {60, 20}), "");  // over no header
    // The national view names no country.
    EXPECT_EQ(hint_at(first, {60, 16 + 19 + 5}), "");

    // Every competition button shows its name with room either side of it.
    for (const char* name : {"btnacional", "btestadual", "btlib", "btcampeoes", "bteuropa",
                             "btafricana", "btasiatica"}) {
        const Control& button = driver_->Get(name);
        if (!button.Visible()) continue;
        EXPECT_GE(button.Width() - MeasureTextWidth(button.font(), button.Caption()), 2 * 5)
            << name;
    }
    driver_->Click("btcampeoes");
    ASSERT_EQ(form.view(), TForm36::kContinental);
    Control& group = driver_->Get("bloco1");
    const int team = form.Block(0).rows[0].team;
    ASSERT_TRUE(InTable(Game().teams, team));
    EXPECT_EQ(hint_at(group, {60, 16 + 19 + 5}), CountryName(Game().teams[team].country));
    // The continental name column is 136 pixels wide (123 in the other views): its numbers
    // start 13 pixels further right, and the block is as much wider.
    EXPECT_EQ(hint_at(group, {174 + 25, 20}), "Jogos");
    EXPECT_EQ(hint_at(group, {174 + 90, 20}), "Derrotas");
    EXPECT_EQ(form.BlockHint(0, {165, 20}), "");
    EXPECT_EQ(group.Width(), 20 + 18 + 136 + 5 * 20 + 3 * 25);
    EXPECT_EQ(form.BlockHint(0, {5, 16 + 19 + 5}), "");  // the position cell has none
    driver_->SavePng("tables_continental_hint.png");
}

// A club whose own colours hardly differ (grey on grey) gets its name in a colour that reads;
// a club whose colours read keeps them.
TEST_F(CompetitionWindows, BracketNamesReadOnEveryClubsColours) {
    NewGame({29});
    t_team& club = Game().teams[1];
    auto text_pixels = [&club](std::uint32_t text, std::uint32_t back) {
        club.text_colour = static_cast<std::int32_t>(text);
        club.back_colour = static_cast<std::int32_t>(back);
        Picture shot(96, 14);
        Canvas canvas(shot);
        PaintTeamBox(canvas, {0, 0, 96, 14}, 1, true);
        std::set<std::uint32_t> colours;
        for (int y = 0; y < shot.height(); ++y)
            for (int x = 0; x < shot.width(); ++x) colours.insert(shot.PixelARGB(x, y) & 0xFFFFFF);
        return colours;
    };
    EXPECT_EQ(text_pixels(0x808080, 0x7F7F7F).count(0x000000), 1u);  // black on mid grey
    EXPECT_EQ(text_pixels(0xFFFFFF, 0x800000).count(0xFFFFFF), 1u);  // white on navy kept
}

TEST(BracketHint, NamesTheTeamWhoseHalfOfATieHoldsThePointer) {
    const std::vector<BracketBox> boxes = {
        {{27, 8, 123, 36}, 5, 9, "", false},
        {{173, 24, 269, 52}, 7, -1, "", true},
    };
    const struct {
        Point at;
        int team;
    } cases[] = {{{30, 9}, 5},   {{122, 21}, 5}, {{30, 22}, 9},   {{122, 35}, 9}, {{123, 20}, -1},
                 {{26, 20}, -1}, {{180, 30}, 7}, {{180, 45}, -1}, {{150, 20}, -1}};
    for (const auto& c : cases)
        EXPECT_EQ(BracketTeamAt(boxes, c.at), c.team) << c.at.x << "," << c.at.y;
}

// The brackets paint each club's name on its club colours: every name reads at 3 to 1 in the
// colours of every team of the game, by the brackets' own choice of colours (the rescuing rings
// are off), the national cup's and the continental second phase's alike.
TEST_F(CompetitionWindows, BracketNamesReadInTheColoursOfEveryTeam) {
    NewGame({29, 3});
    ASSERT_TRUE(PlayToResultsOf(ckNationalCup));
    game_->PlayRound();
    std::vector<t_team*> teams;
    for (t_team& t : Game().teams) teams.push_back(&t);
    const auto pairs = testing::TeamColourPairs(Game());
    for (const bool second_phase : {false, true}) {
        SCOPED_TRACE(second_phase ? "TForm69" : "TForm35");
        driver_.reset();
        Form& form = second_phase ? static_cast<Form&>(Open<TForm69>(800, 600, ckContinentalCup))
                                  : static_cast<Form&>(Open<TForm35>(800, 600, ckNationalCup));
        testing::ExpectReadableInEveryTeamsColours(
            driver_->screen(), form, teams,
            [&] {
                driver_->Get("chave").Invalidate();
                driver_->Pump();
            },
            testing::Rings::kOff, pairs);
        form.Release();
        driver_->Pump();
    }
}

// The words drawn with their middle inside a box of the screen, in the order drawn.
std::string DrawnIn(const std::vector<DrawnText>& texts, const Rect& r) {
    std::string shown;
    for (const DrawnText& t : texts)
        if (r.contains(Point{t.left + t.width / 2, t.top + t.height / 2})) shown += t.text;
    return shown;
}

// Two clubs of the sample database whose names start alike ("Independente Limeira" and
// "Independente Varginha") in one tie, and two planted names alike but for their last words in
// the next, on the national cup's bracket and on the continental second phase's, at the small
// screen and the wide one: each name as the board draws it is whole, or cut with "…" inside its
// box, and reads unlike every other club's on the board.
TEST_F(CompetitionWindows, BracketNamesOfClubsThatStartAlikeReadApart) {
    NewGame({29, 3});
    ASSERT_TRUE(PlayToResultsOf(ckNationalCup));
    game_->PlayRound();
    GameData& data = Game();
    auto team_named = [&](const std::string& name) {
        for (std::size_t t = 0; t < data.teams.size(); ++t)
            if (data.teams[t].name.str() == name) return static_cast<int>(t);
        return -1;
    };
    const int limeira = team_named("Independente Limeira");
    const int varginha = team_named("Independente Varginha");
    ASSERT_GE(limeira, 0);
    ASSERT_GE(varginha, 0);
    // Two other clubs get names alike up to their last words.
    std::vector<int> others;
    for (int t = 0; others.size() < 2; ++t)
        if (t != limeira && t != varginha) others.push_back(t);
    const int norte = others[0];
    const int leste = others[1];
    data.teams[norte].name.set("Atlético São José Norte");
    data.teams[leste].name.set("Atlético São José Leste");
    // Each bracket's first two ties, both legs.
    auto draw = [&](int first_leg, int a, int b) {
        ASSERT_GE(first_leg, 0);
        t_fixture* legs = &data.fixtures[static_cast<std::size_t>(first_leg)];
        legs[0].home = legs[1].away = a;
        legs[0].away = legs[1].home = b;
    };
    const int league = FindLeagueConfig(data, kHomeCountry);
    int cup = FindFixture(data, league, ckNationalCup, 1);
    if (cup < 0) cup = FindFixture(data, league, ckNationalCup, 2);
    const int second_phase = FindFixture(data, crSouthAmerica, ckContinentalCup, 4);
    for (const int first : {cup, second_phase}) {
        draw(first, limeira, varginha);
        draw(first + 2, norte, leste);
    }
    for (const auto& [width, height] : {std::pair{800, 600}, std::pair{1920, 1080}})
        for (const bool phase : {false, true}) {
            SCOPED_TRACE(::testing::Message() << (phase ? "TForm69 " : "TForm35 ") << width);
            driver_.reset();
            SetScreenSize({width, height});
            Form& form = phase ? static_cast<Form&>(Open<TForm69>(width, height, ckContinentalCup))
                               : static_cast<Form&>(Open<TForm35>(width, height, ckNationalCup));
            auto slot = [&](int s) {
                return phase ? static_cast<TForm69&>(form).Slot(s)
                             : static_cast<TForm35&>(form).Slot(s);
            };
            const int slots = phase ? 15 : 31;
            const std::vector<Rect> places =
                phase ? BracketPlaces(8, {27, 173, 316, 460}, 10, 60, 100)
                      : BracketPlaces(16, {27, 173, 316, 460, 606}, 8, 33, 96);
            ASSERT_EQ(slot(1).team1, limeira);
            ASSERT_EQ(slot(2).team2, leste);
            const Control& board = driver_->Get("chave");
            const std::vector<DrawnText> texts = testing::PaintedScreenTexts(driver_->screen());
            std::map<int, std::set<std::string>> read;  // by club, as the board draws it
            for (int s = 1; s <= slots; ++s) {
                const BracketTie tie = slot(s);
                const Rect& r = places[static_cast<std::size_t>(s - 1)];
                const int mid = (r.top + r.bottom) / 2;
                for (const auto& [team, top, bottom] : {std::tuple{tie.team1, r.top, mid - 1},
                                                        std::tuple{tie.team2, mid + 1, r.bottom}}) {
                    if (team < 0) continue;
                    const Point at = board.ClientToScreen({r.left, top});
                    const Rect box = {at.x, at.y, at.x + r.width(), at.y + bottom - top};
                    const std::string name = data.teams[team].name.str();
                    const std::string drawn = DrawnIn(texts, box);
                    SCOPED_TRACE(name + " drawn as " + drawn);
                    EXPECT_TRUE(drawn == name || drawn.find("…") != std::string::npos);
                    for (const DrawnText& t : texts) {
                        if (box.contains(Point{t.left + t.width / 2, t.top + t.height / 2})) {
                            EXPECT_LE(t.left + t.width, box.right);
                        }
                    }
                    read[team].insert(drawn);
                }
            }
            std::map<std::string, int> club_of;
            for (const auto& [team, drawn] : read)
                for (const std::string& text : drawn) {
                    const auto [it, first] = club_of.emplace(text, team);
                    EXPECT_TRUE(first || it->second == team)
                        << "\"" << text
                        << "\" reads as two clubs: " << data.teams[it->second].name.str() << " and "
                        << data.teams[team].name.str();
                }
            EXPECT_NE(*read[limeira].begin(), *read[varginha].begin());
            EXPECT_NE(*read[norte].begin(), *read[leste].begin());
            if (width == 800)
                Snapshot(phase ? "second_phase_alike_names" : "cup_bracket_alike_names");
            form.Release();
            driver_->Pump();
        }
}

TEST_F(CompetitionWindows, NationalCupBracketAfterItsFirstRound) {
    NewGame({29, 3});
    ASSERT_TRUE(PlayToResultsOf(ckNationalCup));
    game_->PlayRound();
    TForm35& form = Open<TForm35>(800, 600, ckNationalCup);
    const GameData& data = Game();
    const int league = form.league();
    int first = FindFixture(data, league, ckNationalCup, 1);
    int slot = 1;
    if (first < 0) {
        first = FindFixture(data, league, ckNationalCup, 2);
        slot = 17;
    }
    ASSERT_GE(first, 0);
    const t_fixture& leg1 = data.fixtures[first];
    EXPECT_EQ(form.Slot(slot).team1, leg1.home);
    EXPECT_EQ(form.Slot(slot).team2, leg1.away);
    EXPECT_EQ(form.Slot(slot).score, TieScoreText(leg1, &data.fixtures[first + 1]));
    EXPECT_FALSE(form.Slot(slot).score.empty());
    // Every tie shown belongs to this league's cup.
    for (int s = 1; s <= 31; ++s)
        if (form.Slot(s).fixture >= 0) {
            EXPECT_EQ(data.fixtures[form.Slot(s).fixture].owner, league);
            EXPECT_EQ(data.fixtures[form.Slot(s).fixture].kind, ckNationalCup);
        }
    EXPECT_EQ(form.champion(), -1);
    Snapshot("cup_bracket");
}

// The Copa do Brasil's preliminary view, its phase-1 ties drawn, at the small screen and the
// wide one: its two halves face each other, the right one mirrored (its ties at 647, the phase-1
// ties they feed at 499, its scores on their left, inside the window); a crest stands beside
// each club of every preliminary tie (at 10 on the left, 756 on the right); and from each phase-1
// tie a line runs to the two preliminary ties that feed it, and to no other.
TEST_F(CompetitionWindows, PreliminaryBracketShowsTheCrestsAndLinksEachTieToTheTwoThatFeedIt) {
    NewGame({29}, false, true, kDivisionsOf20);
    ASSERT_TRUE(NationalCupHasExtraRound(Game()));
    for (int day = 0; day < 200 && Game().game_state.national_cup_round < 1; ++day)
        game_->PlayRound();
    ASSERT_GE(Game().game_state.national_cup_round, 1);
    for (const auto& [width, height] : {std::pair{800, 600}, std::pair{1920, 1080}}) {
        SCOPED_TRACE(width);
        driver_.reset();
        SetScreenSize({width, height});
        TForm35& form = Open<TForm35>(width, height, ckNationalCup);
        ASSERT_FALSE(form.preliminary());
        driver_->Click("Label3");
        ASSERT_TRUE(form.preliminary());
        EXPECT_TRUE(driver_->Get("Label2").Visible());
        driver_->screen().Paint();
        const Control& board = driver_->Get("chave");
        const std::vector<BracketBox> boxes = form.Boxes();
        ASSERT_EQ(boxes.size(), 48u);
        const Screen& screen = driver_->screen();
        auto pixel = [&](int x, int y) {
            const Point at = board.ClientToScreen({x, y});
            return screen.PixelAt(at.x, at.y);
        };
        const TColor green = pixel(1, 1);
        // Each half: 16 preliminary ties, then the 8 phase-1 ties they feed.
        for (int half = 0; half < 2; ++half) {
            const bool right = half == 1;
            SCOPED_TRACE(right ? "right" : "left");
            const auto first = boxes.begin() + half * 24;
            const std::vector<BracketBox> ties(first, first + 16), fed(first + 16, first + 24);
            for (const BracketBox& tie : ties) EXPECT_EQ(tie.rect.left, right ? 647 : 27);
            for (const BracketBox& tie : fed) EXPECT_EQ(tie.rect.left, right ? 499 : 173);
            // A crest beside each club: where it goes, the board's green gives way.
            const int crest_left = right ? 756 : 10;
            for (int s = 0; s < 16; ++s) {
                const BracketBox& tie = ties[static_cast<std::size_t>(s)];
                EXPECT_EQ(tie.team1, form.Slot(half * 16 + s + 1).team1);
                const int mid = (tie.rect.top + tie.rect.bottom) / 2;
                for (const auto& [team, top] :
                     {std::pair{tie.team1, tie.rect.top}, std::pair{tie.team2, mid + 1}}) {
                    ASSERT_GE(team, 0);
                    int coloured = 0;
                    for (int y = top; y < top + 14; ++y)
                        for (int x = crest_left; x < crest_left + 14; ++x)
                            coloured += pixel(x, y) != green;
                    EXPECT_GT(coloured, 30)
                        << "tie " << s + 1 << ", " << Game().teams[team].name.str();
                }
            }
            // The white line pixels reached from beside each phase-1 tie's middle, on the side
            // its ties lie, never crossing a box: they reach its two ties and no other.
            auto in_a_box = [&](Point p) {
                return std::any_of(boxes.begin(), boxes.end(),
                                   [&](const BracketBox& b) { return b.rect.contains(p); });
            };
            for (int k = 0; k < 8; ++k) {
                const Rect& to = fed[static_cast<std::size_t>(k)].rect;
                const Point seed{right ? to.right + 1 : to.left - 1, (to.top + to.bottom) / 2};
                std::set<std::pair<int, int>> line;
                std::vector<Point> todo;
                if (pixel(seed.x, seed.y) == clWhite) todo.push_back(seed);
                while (!todo.empty()) {
                    const Point p = todo.back();
                    todo.pop_back();
                    if (p.x < 0 || p.y < 0 || p.x >= board.Width() || p.y >= board.Height() ||
                        in_a_box(p) || pixel(p.x, p.y) != clWhite ||
                        !line.insert({p.x, p.y}).second)
                        continue;
                    for (const Point step : {Point{1, 0}, {-1, 0}, {0, 1}, {0, -1}})
                        todo.push_back({p.x + step.x, p.y + step.y});
                }
                std::set<int> reached;
                for (int s = 0; s < 16; ++s) {
                    const Rect& r = ties[static_cast<std::size_t>(s)].rect;
                    const int edge = right ? r.left : r.right;
                    for (const auto& [x, y] : line)
                        if (std::abs(x - edge) <= 3 && y >= r.top && y < r.bottom)
                            reached.insert(s);
                }
                EXPECT_EQ(reached, (std::set<int>{2 * k, 2 * k + 1})) << "phase-1 tie " << k + 1;
            }
        }
        // The scores inside the window: the right half's on the left of their ties.
        const std::vector<DrawnText> texts = testing::PaintedScreenTexts(driver_->screen());
        const Point origin = board.ClientToScreen({0, 0});
        int right_scores = 0;
        for (int s = 0; s < 16; ++s) {
            const BracketBox& tie = boxes[static_cast<std::size_t>(24 + s)];
            if (tie.score.empty()) continue;
            const std::string goals = tie.score.substr(0, tie.score.find(';'));
            const int mid = origin.y + (tie.rect.top + tie.rect.bottom) / 2;
            for (const DrawnText& t : texts) {
                if (t.text != goals || t.top > mid || t.top + t.height < tie.rect.top + origin.y ||
                    t.left + t.width / 2 < origin.x + 400)
                    continue;
                ++right_scores;
                EXPECT_LE(t.left + t.width, origin.x + tie.rect.left) << goals;
                EXPECT_GE(t.left, origin.x + 595) << goals;
            }
        }
        EXPECT_GT(right_scores, 0) << "the preliminary ties are played";
        if (width == 800) Snapshot("cup_bracket_preliminary");
        form.Release();
        driver_->Pump();
    }
}

TEST_F(CompetitionWindows, FixturesByRoundOfALeagueAndACup) {
    NewGame({29, 3});
    for (int round = 0; round < 2; ++round) {
        ASSERT_TRUE(PlayToResultsOf(ckNationalLeague));
        game_->PlayRound();
    }
    std::vector<int> opened;
    MatchViewOpener() = [&opened](int match, int) { opened.push_back(match); };
    TForm63& form = Open<TForm63>(800, 600);
    EXPECT_EQ(form.kind(), ckNationalLeague);
    // Back to the first round, played: its fixtures with their results.
    while (form.entry() > 0) driver_->Click("bt3");
    const auto expected = RoundFixtureRows(Game(), form.owner(), ckNationalLeague, 1, 1);
    ASSERT_EQ(form.rows().size(), expected.size());
    auto& grid = driver_->Get<TReportGrid>("t1");
    EXPECT_EQ(grid.GetCellTextByVariant("fora", 0), "1ª divisão");
    const t_fixture& f = Game().fixtures[form.rows()[1].fixture];
    ASSERT_TRUE(f.played);
    EXPECT_EQ(grid.GetCellTextByVariant("placar", 1),
              std::to_string(f.home_goals) + " x " + std::to_string(f.away_goals));
    const Rect r = grid.GetRowRect(1);
    for (int click = 0; click < 2; ++click)
        driver_->ClickAt(grid, {r.left + 80, (r.top + r.bottom) / 2});
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_EQ(opened[0], ArchivedMatchOfFixture(Game(), form.rows()[1].fixture));
    driver_->Click("bt3");  // nothing before the first round
    EXPECT_EQ(form.entry(), 0);
    driver_->Click("SchemeButton3");
    EXPECT_EQ(form.entry(), 1);
    Snapshot("fixtures_league");

    // The groups of the first continental cup, when this game plays them this season.
    if (driver_->Get("btlib").Visible()) {
        driver_->Click("btlib");
        EXPECT_EQ(form.kind(), ckContinentalCup);
        EXPECT_EQ(form.owner(), crSouthAmerica);
        const auto cup = RoundFixtureRows(Game(), crSouthAmerica, ckContinentalCup,
                                          RoundEntries(3)[form.entry()].round,
                                          RoundEntries(3)[form.entry()].half);
        EXPECT_EQ(form.rows().size(), cup.size());
        if (!cup.empty()) {
            EXPECT_EQ(cup[0].title, "Grupo 1");
        }
        Snapshot("fixtures_cup");
    }
}

// The league, state and round selectors are the game's flat combos at every screen size, in the
// national and the state view, also while one holds the focus.
TEST_F(CompetitionWindows, FixturesByRoundSelectorsAreFlatDarkGreenCombos) {
    NewGame({29, 3}, true);
    for (const auto& [width, height] : {std::pair{800, 600}, std::pair{1280, 800}}) {
        SCOPED_TRACE(width);
        driver_.reset();
        TForm63& form = Open<TForm63>(width, height);
        for (const auto& [view, selector] :
             {std::pair{"btestadual", "combo1"}, std::pair{"btnac", "combopais"}}) {
            driver_->Click(view);
            for (const char* name : {selector, "c1"})
                testing::ExpectFlatGameCombo(driver_->Get<TUiComboBox>(name));
        }
        auto& rounds = driver_->Get<TUiComboBox>("c1");
        rounds.SetFocus();
        driver_->Pump();
        EXPECT_EQ(rounds.Color(), static_cast<TColor>(0x006000));
        testing::ExpectFlatGameCombo(rounds);
        Snapshot("fixtures_flat_combos");
        form.Release();
        driver_->Pump();
    }
}

TEST_F(CompetitionWindows, BestElevenOfTheLastRound) {
    NewGame({29});
    for (int round = 0; round < 2; ++round) {
        ASSERT_TRUE(PlayToResultsOf(ckNationalLeague));
        game_->PlayRound();
    }
    TForm70& form = Open<TForm70>(800, 600, 0);
    const GameData& data = Game();
    const auto& rounds = driver_->Get<ComboBox>("ComboBox1");
    ASSERT_GE(rounds.Count(), 1);
    const t_round_best_eleven* eleven = FindRoundBestEleven(
        data, form.competition(), data.game_state.season, rounds.ItemIndex() + 1);
    ASSERT_NE(eleven, nullptr);
    for (int slot = 1; slot <= 11; ++slot)
        EXPECT_EQ(form.SlotPlayer(slot), std::max(0, eleven->players[slot - 1])) << slot;
    Snapshot("best_eleven");

    // With the widest player names of the sample database and its widest club names, at every
    // screen size, no name comes near another shirt or name or crosses the side and end lines,
    // the goalkeeper's beside the end line neither, measured where they are drawn.
    GameData& game = Game();
    const std::vector<std::string> names = test::WidestSampleNames(
        11, Font{"Arial", 7, fsBold, clWhite}, [](const std::string& name) { return name; });
    std::vector<std::pair<int, std::string>> clubs;
    for (const t_team& team : game.teams)
        clubs.emplace_back(MeasureTextWidth(Font{"Arial", 7, fsBold, clWhite}, team.name.str()),
                           team.name.str());
    std::sort(clubs.rbegin(), clubs.rend());
    for (int slot = 1; slot <= 11; ++slot) {
        game.players[eleven->players[slot - 1]].name.set(names[slot - 1]);
        game.teams[eleven->teams[slot - 1]].name.set(clubs[slot - 1].second);
    }
    for (const auto& [width, height] : testing::kScreenSizes) {
        SetScreenSize({width, height});
        driver_.reset();
        TForm70& sized = Open<TForm70>(width, height, 0);
        std::string faults;
        for (const std::string& fault : PitchNameFaults(sized)) faults += fault + "\n";
        EXPECT_EQ(faults, "") << width << "x" << height;
        Snapshot("best_eleven_widest_names");
    }
}

TEST_F(CompetitionWindows, SeasonReviewShowsTheRolloversChampionsPromotionsAndRelegations) {
    NewGame({29}, false, false);
    for (int round = 0; round < 400 && !game_->season_finished(); ++round) game_->PlayRound();
    ASSERT_TRUE(game_->season_finished());
    const GameData& data = Game();
    const t_league_config before = data.league_configs[0];
    const int last = 9;
    std::vector<NextScreen> next;
    SeasonReviewNextScreen() = [&next](NextScreen screen) { next.push_back(screen); };
    TForm26& form = Open<TForm26>(800, 600);
    EXPECT_EQ(form.review_season(), 1);
    EXPECT_EQ(data.game_state.season, 2);
    auto team_after = [&form](const std::string& heading, int icon) {
        const auto& rows = form.national_rows();
        auto it = std::find_if(rows.begin(), rows.end(), [&](const ReviewRow& r) {
            return r.icon == 0 && r.text == heading;
        });
        for (++it; it != rows.end() && it->icon != 0; ++it)
            if (it->icon == icon) return it->team;
        return -1;
    };
    EXPECT_EQ(team_after("1ª Divisão", 1), before.standings[0][0]);
    EXPECT_EQ(team_after("1ª Divisão", 2), before.standings[0][1]);
    if (before.division_count >= 2) {
        // The top two of division 2 went up, the last two of division 1 down.
        for (int icon : {1, 2}) EXPECT_EQ(data.teams[team_after("2ª Divisão", icon)].division, 1);
        EXPECT_EQ(team_after("2ª Divisão", 1), before.standings[1][0]);
        for (int r : {last - 1, last}) EXPECT_EQ(data.teams[before.standings[0][r]].division, 2);
    }
    EXPECT_FALSE(driver_->Get("gridi").Visible());
    Snapshot("season_review");
    driver_->Press(VK_RETURN);
    EXPECT_EQ(next.size(), 1u);
}

}  // namespace
}  // namespace kv

namespace kv {
namespace {

TEST_F(CompetitionWindows, SecondPhaseBracketOpensOnTheCupAsked) {
    NewGame({29, 3});
    ASSERT_TRUE(PlayToResultsOf(ckNationalLeague));
    TForm69& form = Open<TForm69>(1024, 768, ckContinentalCup);
    EXPECT_EQ(driver_->Text("Label1"), "Libertadores - 2ª Fase");
    // Every tie shown is one of the South American cup's knock-out.
    for (int slot = 1; slot <= 15; ++slot) {
        const int f = form.Slot(slot).fixture;
        if (f < 0) continue;
        EXPECT_EQ(Game().fixtures[f].kind, ckContinentalCup);
        EXPECT_EQ(Game().fixtures[f].owner, crSouthAmerica);
        EXPECT_GE(Game().fixtures[f].round, 4);
    }
    // Each cup of the selector is named as the title it brings up names it.
    auto& cups = driver_->Get<ComboBox>("combo1");
    for (int i = 0; i < std::min(cups.Count(), 4); ++i) {
        cups.SetItemIndex(i);
        cups.on_change();
        EXPECT_EQ(driver_->Text("Label1"), cups.Items()[i] + " - 2ª Fase");
    }
    Snapshot("second_phase");
}

// The round of 16 shows each club's crest beside its name, at the small screen and the wide one:
// where a crest goes, the board's green gives way to the crest's colours.
TEST_F(CompetitionWindows, SecondPhaseShowsTheCrestsOfTheRoundOf16) {
    NewGame({29, 3});
    ASSERT_TRUE(PlayToResultsOf(ckNationalLeague));
    for (const auto& [width, height] : {std::pair{800, 600}, std::pair{1920, 1080}}) {
        SCOPED_TRACE(width);
        driver_.reset();  // one screen at a time
        TForm69& form = Open<TForm69>(width, height, ckContinentalCup);
        const Control& board = driver_->Get("chave");
        const TColor green = board.Color();
        const std::vector<Rect> places = BracketPlaces(8, {27, 173, 316, 460}, 10, 60, 100);
        int crests = 0;
        for (int slot = 1; slot <= 8; ++slot) {
            const BracketTie tie = form.Slot(slot);
            const Rect& r = places[static_cast<std::size_t>(slot - 1)];
            const int mid = (r.top + r.bottom) / 2;
            for (const auto& [team, top] :
                 {std::pair{tie.team1, r.top}, std::pair{tie.team2, mid + 1}}) {
                if (team < 0) continue;
                int coloured = 0;
                for (int y = top; y < top + 14; ++y)
                    for (int x = 10; x < 24; ++x) {
                        const Point at = board.ClientToScreen({x, y});
                        coloured += driver_->screen().PixelAt(at.x, at.y) != green;
                    }
                EXPECT_GT(coloured, 30) << "slot " << slot << ", team " << team;
                ++crests;
            }
        }
        EXPECT_EQ(crests, 16) << "the round of 16 is drawn";
        form.Release();
        driver_->Pump();
    }
}

TEST_F(CompetitionWindows, StateSelectorListsTheActiveStatesAndSelectsTheHumanClubsOne) {
    NewGame({29}, true, false);
    GameData& data = Game();
    driver_ = std::make_unique<TestDriver>(800, 600);
    ComboBox& combo = driver_->screen().Create<Form>("Form").Add<ComboBox>("combo1");
    std::vector<int> states;
    const int chosen = FillStateSelector(combo, states);
    ASSERT_FALSE(states.empty());
    EXPECT_EQ(combo.Count(), static_cast<int>(states.size()));
    for (const int s : states) EXPECT_TRUE(data.state_leagues[s].active) << s;
    const auto human = std::find_if(states.begin(), states.end(),
                                    [&](int s) { return data.state_leagues[s].has_human_club; });
    EXPECT_EQ(chosen, human != states.end() ? *human : data.state_position);
    ASSERT_GE(combo.ItemIndex(), 0);
    EXPECT_EQ(states[combo.ItemIndex()], chosen);

    // Without a human club in any state the game's own state is chosen.
    for (const int s : states) data.state_leagues[s].has_human_club = false;
    data.state_position = states.back();
    std::vector<int> again;
    EXPECT_EQ(FillStateSelector(combo, again), states.back());
    EXPECT_EQ(combo.ItemIndex(), combo.Count() - 1);
}

// Chooses the grid's row as a player does; false when its match is not the one shown.
bool ChooseRow(TestDriver& driver, TForm67& form, int row) {
    auto& grid = driver.Get<TReportGrid>("grid1");
    const Rect r = grid.GetRowRect(row);
    driver.ClickAt(grid, {r.left + 60, (r.top + r.bottom) / 2});
    driver.Pump();
    return form.shown_match() == form.rows()[row].match;
}

// The squad of a club, in the database's order.
std::vector<int> SquadOf(int team) {
    std::vector<int> squad;
    const GameData& data = Game();
    for (int p = 1; p < static_cast<int>(data.players.size()); ++p)
        if (data.players[p].team == team) squad.push_back(p);
    return squad;
}

// Three substitutions for one side of a match: its line-up takes three more lines.
void SubstituteThree(int match, int side) {
    GameData& data = Game();
    const int team = data.match_archive[match].team[side];
    std::vector<int> starters;
    for (const t_player_rating& r : data.player_ratings)
        if (r.archived_match == match && r.team == team) starters.push_back(r.player);
    std::vector<int> bench;
    for (const int p : SquadOf(team))
        if (std::find(starters.begin(), starters.end(), p) == starters.end()) bench.push_back(p);
    ASSERT_GE(starters.size(), 3u);
    ASSERT_GE(bench.size(), 3u);
    std::erase_if(data.substitute_ratings, [&](const t_substitute_rating& r) {
        return r.archived_match == match && r.team == team;
    });
    for (int k = 0; k < 3; ++k)
        data.substitute_ratings.push_back(
            {bench[k], starters[k], 100 + 20 * k, 6.0f, match, team, 0, 0});
}

// A match's goals and cards: the home side scores first and they take turns, a penalty, a free
// kick or an own goal now and then, in both halves; each card of its own colour.
void SetGoalsAndCards(int match, int goals, int home_cards, int away_cards) {
    GameData& data = Game();
    const t_archived_match& m = data.match_archive[match];
    std::erase_if(data.match_event_archive,
                  [match](const t_match_event& e) { return e.match == match; });
    const std::vector<int> squads[2] = {SquadOf(m.team[0]), SquadOf(m.team[1])};
    static constexpr int kKinds[] = {mePenaltyGoal, meGoal, meFreeKickGoal, meOwnGoal};
    for (int g = 0; g < goals; ++g) {
        const int side = g % 2;
        data.match_event_archive.push_back({kKinds[g % 4], m.team[side],
                                            squads[side][static_cast<std::size_t>(g) % 11], -1,
                                            10 + 20 * g, match});
    }
    const int cards[2] = {home_cards, away_cards};
    for (int side = 0; side < 2; ++side)
        for (int c = 0; c < cards[side]; ++c)
            data.match_event_archive.push_back({meCard, m.team[side],
                                                squads[side][static_cast<std::size_t>(c) + 3],
                                                1 + c % 3, 30 + 40 * c, match});
}

// The rows of a run of text's letters on the screen: from its first row with ink to its last.
std::pair<int, int> InkRows(const DrawnText& t) {
    int first = -1, last = -1;
    for (int y = 0; y < t.height; ++y)
        for (int x = 0; x < t.width; ++x)
            if (t.coverage[static_cast<std::size_t>(y) * t.width + x] > 0) {
                if (first < 0) first = t.top + y;
                last = t.top + y;
                break;
            }
    return {first, last};
}

Rect OnScreen(const Control& c) {
    const Point at = c.ClientToScreen({0, 0});
    return RectOfSize(at.x, at.y, c.Width(), c.Height());
}

bool Inside(const DrawnText& t, const Rect& r) {
    const int x = t.left + t.width / 2;
    const int y = t.top + t.height / 2;
    return x >= r.left && x < r.right && y >= r.top && y < r.bottom;
}

// The detail under the line-ups as a player sees it after a change: the pixels painted bit by bit
// as the change invalidated them, and every run of text of a fresh paint of the whole screen.
struct PaintedDetail {
    Rect area;  // from under the line-ups to the buttons, across both line-ups
    std::vector<TColor> seen;
    std::vector<DrawnText> texts;
    int stale = 0;  // pixels of the area a fresh paint changes
    TColor SeenAt(int x, int y) const {
        return seen[static_cast<std::size_t>(y - area.top) * area.width() + (x - area.left)];
    }
};

PaintedDetail PaintDetail(TestDriver& driver) {
    PaintedDetail p;
    p.area =
        Rect{OnScreen(driver.Get("escalacao1")).left, OnScreen(driver.Get("escalacao1")).bottom,
             OnScreen(driver.Get("escalacao2")).right, driver.Get("bt3").ClientToScreen({0, 0}).y};
    Screen& screen = driver.screen();
    for (int y = p.area.top; y < p.area.bottom; ++y)
        for (int x = p.area.left; x < p.area.right; ++x) p.seen.push_back(screen.PixelAt(x, y));
    // The panels keep their drawn pictures: drawn afresh, their texts are recorded.
    for (const char* name : {"l_gols", "card1", "card2"})
        driver.Get<TUiSmoothPanel>(name).Changed();
    p.texts = testing::PaintedScreenTexts(screen);
    for (int y = p.area.top; y < p.area.bottom; ++y)
        for (int x = p.area.left; x < p.area.right; ++x)
            p.stale += screen.PixelAt(x, y) != p.SeenAt(x, y);
    return p;
}

// The goal lines drawn whole in the goals' box; every text the box draws stands whole inside it
// and every card outside it whole above the buttons.
int WholeGoalLines(TestDriver& driver, const PaintedDetail& painted) {
    auto& box = driver.Get<ScrollBox>("sbgols");
    const Rect goals = OnScreen(driver.Get("l_gols"));
    const bool cards_in_box = driver.Get("card1").Parent() == &box;
    const Point at = box.ClientToScreen({0, 0});
    const Rect client = RectOfSize(at.x, at.y, box.ClientArea().width(), box.ClientArea().height());
    int whole = 0;
    for (const DrawnText& t : painted.texts) {
        const auto [ink_top, ink_bottom] = InkRows(t);
        if (ink_top < 0 || !Inside(t, painted.area)) continue;
        const bool in_box =
            Inside(t, goals) || (cards_in_box && (Inside(t, OnScreen(driver.Get("card1"))) ||
                                                  Inside(t, OnScreen(driver.Get("card2")))));
        if (!in_box) {
            EXPECT_LT(ink_bottom, painted.area.bottom) << t.text << " cut by the buttons";
            continue;
        }
        // Lines the box clips away entirely are not drawn.
        if (ink_bottom < client.top || ink_top >= client.bottom) continue;
        EXPECT_GE(ink_top, client.top) << t.text << " cut at the box's top";
        EXPECT_LT(ink_bottom, client.bottom) << t.text << " cut at the box's foot";
        // A goal line begins with the score.
        if (Inside(t, goals) && std::isdigit(static_cast<unsigned char>(t.text[0])) &&
            t.text.find('x') != std::string::npos)
            ++whole;
    }
    return whole;
}

// A table of goal and card counts, shown one match after another in one window, on every screen:
// as painted, every goal line drawn in the goals' box stands whole inside it, the cards stand
// whole above the buttons, and the box's scroll bar is drawn, beside the goals, exactly when not
// all of them show; nothing of an earlier match's box stays on the screen. Moved by its bar, the
// box still shows whole lines.
TEST_F(CompetitionWindows, RoundResultsGoalsBoxShowsWholeLinesAndItsBarOnlyWhileTheGoalsScroll) {
    const TColor bar_colours[] = {ColorToRGB(clBtnFace), ColorToRGB(cl3DLight)};
    for (const auto& [width, height] : test::kPitchScreenSizes) {
        SCOPED_TRACE(::testing::Message() << width << "x" << height);
        TForm67& form = OpenLeagueDayResults(width, height);
        // The first division's matches, every other one with a side that made three
        // substitutions: the least room under the line-ups.
        std::vector<int> rows;
        for (int row = 1; row < static_cast<int>(form.rows().size()) && form.rows()[row].match >= 0;
             ++row)
            rows.push_back(row);
        ASSERT_GE(rows.size(), 4u);
        for (std::size_t i = 0; i < rows.size(); i += 2)
            SubstituteThree(form.rows()[rows[i]].match, static_cast<int>(i / 2) % 2);
        auto& box = driver_->Get<ScrollBox>("sbgols");
        const Control& goals = driver_->Get("l_gols");
        int shown = 0;
        int scrolling = 0;
        int cards_scrolling = 0;
        for (int goal_count = 0; goal_count <= 8; ++goal_count)
            for (int home_cards = 0; home_cards <= 4; ++home_cards)
                for (int away_cards = 0; away_cards <= 4; ++away_cards) {
                    SCOPED_TRACE(::testing::Message() << goal_count << " goals, cards "
                                                      << home_cards << " and " << away_cards);
                    const int row = rows[static_cast<std::size_t>(shown++) % rows.size()];
                    SetGoalsAndCards(form.rows()[row].match, goal_count, home_cards, away_cards);
                    ASSERT_TRUE(ChooseRow(*driver_, form, row));
                    const PaintedDetail painted = PaintDetail(*driver_);
                    // The case that was found: three goals and three cards of one side.
                    if (goal_count == 3 && home_cards == 3 && away_cards == 0)
                        driver_->SavePng("round_results_goals_box_" + std::to_string(width) +
                                         ".png");
                    EXPECT_EQ(painted.stale, 0) << "pixels left from an earlier match";
                    const int whole = WholeGoalLines(*driver_, painted);
                    // Where the cards leave no room for a goal line, they scroll above the goals.
                    const bool cards_in_box = driver_->Get("card1").Parent() == &box;
                    cards_scrolling += cards_in_box;
                    if (goal_count > 0 && !cards_in_box) {
                        EXPECT_GE(whole, 1) << "no goal line in sight";
                    }
                    const bool scrolls = whole < goal_count;
                    EXPECT_EQ(box.VertBarShown(), scrolls) << whole << " goal lines shown";
                    // The bar as painted, in the strip on the box's right.
                    int bar_pixels = 0;
                    for (int y = painted.area.top; y < painted.area.bottom; ++y)
                        for (int x = painted.area.right - kScrollBarWidth; x < painted.area.right;
                             ++x) {
                            const TColor c = painted.SeenAt(x, y);
                            bar_pixels += c == bar_colours[0] || c == bar_colours[1];
                        }
                    if (!scrolls) {
                        EXPECT_EQ(bar_pixels, 0) << "a scroll bar beside nothing";
                        continue;
                    }
                    ++scrolling;
                    const Rect bar = OnScreen(box);
                    EXPECT_GE(bar_pixels, kScrollBarWidth * bar.height() / 3);
                    EXPECT_EQ(box.ClientToScreen({0, 0}).x + box.ClientArea().width(),
                              bar.right - kScrollBarWidth);
                    // Beside the goals: their right edge near it, their top its top.
                    EXPECT_LE(OnScreen(goals).right, bar.right - kScrollBarWidth);
                    EXPECT_GE(OnScreen(goals).right, bar.right - kScrollBarWidth - 8);
                    if (cards_in_box) continue;
                    EXPECT_EQ(OnScreen(goals).top, bar.top) << "the bar beside the cards";
                    // Its thumb dragged a third of a line on from the second line.
                    box.SetScrollPos(box.line_step * 4 / 3);
                    driver_->Pump();
                    EXPECT_GE(WholeGoalLines(*driver_, PaintDetail(*driver_)), 1);
                }
        EXPECT_GT(scrolling, 0);
        EXPECT_GT(cards_scrolling, 0);
        driver_.reset();
    }
}

// The detail's heading with the two club names of the sample database that take the most room
// in it, on every screen: each name is drawn whole, every word of it, inside its own label, and
// clear of the score and the crests beside it.
TEST_F(CompetitionWindows, RoundResultsHeadingDrawsTheLongestClubNamesWhole) {
    GameData& data = Game();
    OpenLeagueDayResults(800, 600);
    const Font font = driver_->Get("Label30").font();
    driver_.reset();
    std::vector<std::pair<int, std::string>> widest;
    for (const t_team& team : data.teams)
        widest.push_back({MeasureTextWidth(font, team.name.str()), team.name.str()});
    std::sort(widest.rbegin(), widest.rend());
    ASSERT_GE(widest.size(), 2u);
    for (const auto& [width, height] : test::kPitchScreenSizes) {
        SCOPED_TRACE(::testing::Message() << width << "x" << height);
        TForm67& form = OpenLeagueDayResults(width, height);
        const t_archived_match& m = data.match_archive[form.shown_match()];
        data.teams[m.team[0]].name.set(widest[0].second);
        data.teams[m.team[1]].name.set(widest[1].second);
        form.ShowMatch(form.shown_match());
        driver_->Pump();
        const std::vector<DrawnText> texts = testing::PaintedScreenTexts(driver_->screen());
        std::vector<Rect> others;
        for (const char* name : {"Label5", "escudo", "escudo2"})
            others.push_back(OnScreen(driver_->Get(name)));
        for (int side = 0; side < 2; ++side) {
            const std::string& name = widest[static_cast<std::size_t>(side)].second;
            SCOPED_TRACE(name);
            const Control& shown = driver_->Get(side == 0 ? "Label30" : "Label31");
            const Rect label = OnScreen(shown);
            std::string drawn;
            for (const DrawnText& t : texts) {
                if (!Inside(t, label)) continue;
                const auto [ink_top, ink_bottom] = InkRows(t);
                EXPECT_GE(ink_top, label.top) << t.text;
                EXPECT_LT(ink_bottom, label.bottom) << t.text;
                // The letters' box is two pixels wider than their ink on each side, unless the
                // label cut them.
                EXPECT_GE(t.width + 4, MeasureTextWidth(shown.font(), t.text)) << t.text << " cut";
                EXPECT_GE(t.left, label.left - 2) << t.text;
                EXPECT_LE(t.left + t.width, label.right + 2) << t.text;
                for (const Rect& other : others)
                    EXPECT_TRUE(
                        RectOfSize(t.left + 2, ink_top, t.width - 4, ink_bottom - ink_top + 1)
                            .intersect(other)
                            .empty())
                        << t.text;
                drawn += (drawn.empty() ? "" : " ") + t.text;
            }
            // The words as drawn, one blank between them.
            std::string words;
            for (const char c : drawn)
                if (c != ' ' || (!words.empty() && words.back() != ' ')) words += c;
            while (!words.empty() && words.back() == ' ') words.pop_back();
            EXPECT_EQ(words, name);
        }
        Snapshot("round_results_longest_names");
        driver_.reset();
    }
}

}  // namespace
}  // namespace kv
