// The round results' match detail as it is painted, on a league day of a game played headless
// from the sample database: the goals' box under the line-ups and the cards beside it.

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "core/game_data.h"
#include "core/picture_paths.h"
#include "core/screen_size.h"
#include "game/headless_game.h"
#include "platform/gfx/colors.h"
#include "platform/gfx/text_layout.h"
#include "platform/window/classic_look.h"
#include "platform/window/scroll_box.h"
#include "platform/window/test_driver.h"
#include "screens/main/round_results_window.h"
#include "screens/start/game_pictures.h"
#include "screens/start/program_pictures.h"
#include "tests/screens/painted_texts.h"
#include "tests/screens/widest_sample_names.h"
#include "ui/controls/smooth_panel.h"
#include "ui/grid/report_grid.h"

namespace kv {
namespace {

class RoundResultsDetail : public ::testing::Test {
  protected:
    void SetUp() override {
        SetGameFolder(std::filesystem::path(KORVANEL_SAMPLE_TEAMS).parent_path().string());
        LoadFlagPictures(ProgramPicture("bandeira"));
        LoadBackgroundBitmap();
        HeadlessSetup setup;
        setup.teams_folder = KORVANEL_SAMPLE_TEAMS;
        setup.seed = 35;
        setup.countries = {29};
        setup.tournaments = false;
        game_ = std::make_unique<HeadlessGame>();
        ASSERT_EQ(game_->StartNewGame(setup), "");
        for (int day = 0; day < 40; ++day) {
            game_->PlayToResults();
            if (Game().game_state.match_kind == ckNationalLeague) return;
            game_->PlayRound();
        }
        FAIL() << "no league day";
    }
    void TearDown() override {
        driver_.reset();
        game_.reset();
        SetScreenSize({800, 600});
        SetGameFolder("");
        Game().Reset();
    }
    TForm67& Open(int width, int height) {
        SetScreenSize({width, height});
        driver_.reset();  // one screen at a time
        driver_ = std::make_unique<TestDriver>(width, height);
        TForm67& form = driver_->screen().Create<TForm67>();
        form.Show();
        driver_->Pump();
        return form;
    }
    // Chooses the grid's row as a player does; false when its match is not the one shown.
    bool Choose(TForm67& form, int row) {
        auto& grid = driver_->Get<TReportGrid>("grid1");
        const Rect r = grid.GetRowRect(row);
        driver_->ClickAt(grid, {r.left + 60, (r.top + r.bottom) / 2});
        driver_->Pump();
        return form.shown_match() == form.rows()[row].match;
    }

    std::unique_ptr<HeadlessGame> game_;
    std::unique_ptr<TestDriver> driver_;
};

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
TEST_F(RoundResultsDetail, TheGoalsBoxShowsWholeLinesAndItsBarOnlyWhileTheGoalsScroll) {
    const TColor bar_colours[] = {ColorToRGB(clBtnFace), ColorToRGB(cl3DLight)};
    for (const auto& [width, height] : test::kPitchScreenSizes) {
        SCOPED_TRACE(::testing::Message() << width << "x" << height);
        TForm67& form = Open(width, height);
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
                    ASSERT_TRUE(Choose(form, row));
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
TEST_F(RoundResultsDetail, TheHeadingDrawsTheLongestClubNamesWhole) {
    GameData& data = Game();
    Open(800, 600);
    const Font font = driver_->Get("Label30").font();
    std::vector<std::pair<int, std::string>> widest;
    for (const t_team& team : data.teams)
        widest.push_back({MeasureTextWidth(font, team.name.str()), team.name.str()});
    std::sort(widest.rbegin(), widest.rend());
    ASSERT_GE(widest.size(), 2u);
    for (const auto& [width, height] : test::kPitchScreenSizes) {
        SCOPED_TRACE(::testing::Message() << width << "x" << height);
        TForm67& form = Open(width, height);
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
        driver_->SavePng("round_results_longest_names_" + std::to_string(width) + ".png");
        driver_.reset();
    }
}

}  // namespace
}  // namespace kv
