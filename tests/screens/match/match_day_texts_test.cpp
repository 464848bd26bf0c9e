// The match day's windows as a coach reads them: long names that fit their rows and headers, the
// coach line of a national team, the keys and the pauses of the match-day window, the crests of
// the penalty windows and the small match windows at every screen size.
#include <gtest/gtest.h>

#include <cairo.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <set>
#include <span>
#include <string>
#include <vector>

#include "core/game_data.h"
#include "core/money_text.h"
#include "core/picture_paths.h"
#include "core/random.h"
#include "core/screen_size.h"
#include "match/computer_lineups.h"
#include "match/match_day.h"
#include "match/match_events.h"
#include "match/match_tables.h"
#include "match/match_view_texts.h"
#include "platform/gfx/drawn_text.h"
#include "platform/gfx/text_layout.h"
#include "platform/window/image.h"
#include "platform/window/keys.h"
#include "platform/window/label.h"
#include "platform/window/screen.h"
#include "platform/window/test_driver.h"
#include "platform/window/timer.h"
#include "screens/match/fitted_text.h"
#include "screens/match/injury_window.h"
#include "screens/match/match_day_window.h"
#include "screens/match/match_decision_windows.h"
#include "screens/match/match_lineup_window.h"
#include "screens/match/match_view_window.h"
#include "screens/match/penalty_faced_window.h"
#include "screens/match/penalty_window.h"
#include "screens/match/shootout_order_window.h"
#include "screens/match/shootout_window.h"
#include "tests/match/match_day_world.h"
#include "tests/screens/match/match_windows_world.h"
#include "tests/screens/painted_texts.h"
#include "tests/screens/sample_club_names.h"
#include "tests/screens/sample_game_day.h"
#include "tools/gallery/pitch_names_check.h"
#include "ui/controls/smooth_label.h"
#include "ui/controls/smooth_panel.h"
#include "ui/markup/encoded_picture.h"
#include "ui/markup/markup_control_classes.h"
#include "ui/markup/markup_label.h"

namespace kv {
namespace {

bool Has(const std::string& text, const std::string& piece) {
    return text.find(piece) != std::string::npos;
}

std::string Markup(TestDriver& d, std::string_view name) {
    std::string s;
    for (const std::string& line : d.Get<TMarkupLabel>(name).HTMLLines()) s += line;
    return s;
}

// Whether a mark-up label shows its whole text inside its bounds, as the gallery measures it.
std::string Misfit(TestDriver& d, std::string_view name) {
    auto& label = d.Get<TMarkupLabel>(name);
    return CheckMarkupFits(label.GetDisplayText(), label.font(),
                           {0, 0, label.Width(), label.Height()}, label.ShadowOffset());
}

// The screen size the windows scale for, for the life of a test's driver.
struct ScreenSizeFor {
    ScreenSizeFor(int w, int h) { SetScreenSize({w, h}); }
    ~ScreenSizeFor() { SetScreenSize({800, 600}); }
};

// The texts on screen, painted afresh (the smooth panels too, not from their cached pictures),
// in screen pixels.
std::vector<DrawnText> PaintedTexts(TestDriver& d, std::initializer_list<const char*> panels) {
    for (const char* name : panels) d.Get<TUiSmoothPanel>(name).Changed();
    return testing::PaintedScreenTexts(d.screen());
}

// The texts a window draws, painted on its own (what lies under it on the screen does not show
// through), in screen pixels.
std::vector<DrawnText> PaintedTextsOf(Form& window) {
    Picture shot(window.Width(), window.Height());
    std::vector<DrawnText> recorded;
    {
        Canvas canvas(shot);
        TextRecorder recorder;
        window.PaintTree(canvas, {0, 0, window.Width(), window.Height()});
        recorded = recorder.Texts();
    }
    const void* pixels = cairo_image_surface_get_data(shot.surface());
    std::vector<DrawnText> texts;
    for (DrawnText& t : recorded) {
        if (t.surface != pixels) continue;
        t.left += window.Left();
        t.top += window.Top();
        texts.push_back(std::move(t));
    }
    return texts;
}

Rect OnScreen(const Control& c) {
    const Point at = c.ClientToScreen({0, 0});
    return {at.x, at.y, at.x + c.Width(), at.y + c.Height()};
}

// The runs of text drawn over a control's column of the screen (their middle within its left and
// right edges), and whether each lies whole inside the control.
std::vector<const DrawnText*> DrawnOver(const std::vector<DrawnText>& texts, const Rect& r) {
    std::vector<const DrawnText*> over;
    for (const DrawnText& t : texts) {
        const int middle = t.left + t.width / 2;
        if (middle >= r.left && middle < r.right && t.top + t.height > r.top) over.push_back(&t);
    }
    return over;
}

// The words drawn inside a box of the screen (their middle inside it), in the order drawn,
// each once: a shadowed text is drawn twice.
std::string DrawnIn(const std::vector<DrawnText>& texts, const Rect& r) {
    std::string shown;
    const DrawnText* last = nullptr;
    for (const DrawnText& t : texts) {
        if (!r.contains(Point{t.left + t.width / 2, t.top + t.height / 2})) continue;
        if (last && last->text == t.text && std::abs(last->left - t.left) <= 3 &&
            std::abs(last->top - t.top) <= 3)
            continue;
        shown += t.text;
        last = &t;
    }
    return shown;
}

// Whether the text a control shows on screen is drawn whole: reaching as far down as when the
// control has room to spare below it.
bool DrawnWhole(Control& c, const std::vector<DrawnText>& on_screen) {
    const Rect r = OnScreen(c);
    int shown = -1;
    for (const DrawnText& t : on_screen)
        if (r.contains(Point{t.left + t.width / 2, t.top + t.height / 2}))
            shown = std::max(shown, t.top + t.height - r.top);
    const Rect bounds = c.BoundsRect();
    c.SetBounds(bounds.left, bounds.top, bounds.width(), bounds.height() + 40);
    int whole = -1;
    {
        Picture picture(c.Width(), c.Height());
        Canvas canvas(picture);
        TextRecorder recorder;
        c.PaintTree(canvas, {0, 0, c.Width(), c.Height()});
        for (const DrawnText& t : recorder.Texts()) whole = std::max(whole, t.top + t.height);
    }
    c.SetBounds(bounds.left, bounds.top, bounds.width(), bounds.height());
    return shown >= 0 && shown >= whole;
}

// The five screen sizes players have.
const std::pair<int, int> kScreenSizes[] = {
    {800, 600}, {1024, 768}, {1280, 800}, {1366, 768}, {1920, 1080}};

// The longest kind of names the teams databases hold.
const char* const kLongNames[] = {"Rodrigo Cavalcanti de Albuquerque", "Marcelo Vasconcelos Júnior",
                                  "Anderson Bittencourt Figueiredo"};

// A world-cup final day: the final between teams 0 and 1 and the third place between 2 and 3,
// national teams of the computer with squads and line-ups, the first without a coach of its
// own.
void BuildWorldCupFinalDay() {
    testing::StartMatchDay();
    GameData& gd = Game();
    t_game_state& gs = gd.game_state;
    gs.match_kind = ckWorldCup;
    gs.tournament_round = 7;
    gs.match_delay = 300;
    gs.match_delay_no_humans = 50;
    ResizeTable(gd.national_team_list, 4);
    const char* const names[] = {"União Belo Horizonte", "Ferroviário Passo Fundo", "Brasil",
                                 "Portugal"};
    for (int t = 0; t < 4; ++t) {
        const int team = testing::AddTeam();
        t_team& nation = gd.teams[team];
        nation.name.set(names[t]);
        nation.country = 29 + t;
        nation.in_tournament = 1;
        nation.state = t;
        gd.national_team_list[t].coach_name.set("Seleção Técnico " + std::to_string(t));
        testing::AddSquad(team, 70 + t);
        ChooseComputerLineup(team);
    }
    for (std::size_t p = 1; p < gd.players.size(); ++p)
        gd.players[p].name.set("Jogador Número " + std::to_string(p));
    gd.national_tournament_bracket[14].team_a = 0;
    gd.national_tournament_bracket[14].team_b = 1;
    gd.national_tournament_bracket[15].team_a = 2;
    gd.national_tournament_bracket[15].team_b = 3;
}

// The last event of a row shows whole, or cut short with the minute kept and the whole text as
// its hint, in the row's frame at the smallest and a wide screen.
TEST(MatchDayRowEvents, LongNamesFitTheEventColumnWithTheirMinute) {
    for (const auto& [w, h] : {std::pair{800, 600}, std::pair{1280, 800}}) {
        SCOPED_TRACE(w);
        SeedRandom(5);
        testing::BuildLeagueWorld(1, 1, 1);
        GameData& gd = Game();
        gd.game_state.halftime_window = 0;
        const ScreenSizeFor size(w, h);
        TestDriver d(w, h);
        ShowMatchDayWindow();
        d.Pump();
        d.Advance(1 + 300 * 4);
        auto player = [&](int row, int side, int slot) {
            const jogos& m = gd.day_matches[row];
            return gd.match_strengths[m.strength_slot[side]].players[slot];
        };
        for (int row = 1; row <= 3; ++row)
            for (int side = 0; side < 2; ++side)
                for (int slot = 0; slot < 3; ++slot)
                    gd.players[player(row, side, slot)].name.set(kLongNames[slot]);
        const jogos& m1 = gd.day_matches[1];
        const int bench = gd.match_strengths[m1.strength_slot[1]].bench[0];
        gd.players[bench].name.set(kLongNames[1]);
        auto* form = static_cast<TForm46*>(d.screen().FindForm("Form46"));
        ASSERT_NE(form, nullptr);
        struct Case {
            int row;
            t_match_event event;
        };
        const Case cases[] = {
            {1, {meSubstitution, m1.team[1], player(1, 1, 0), bench, 9, 1}},
            {2, {meFreeKickGoal, gd.day_matches[2].team[0], player(2, 0, 2), 0, 7, 2}},
            {3, {meCard, gd.day_matches[3].team[1], player(3, 1, 1), 2, 8, 3}},
        };
        for (const Case& c : cases) {
            gd.match_events.push_back(c.event);
            form->EventHappened(static_cast<int>(gd.match_events.size()) - 1);
        }
        d.Pump();
        d.SavePng("match_day_long_events_" + std::to_string(w) + ".png");
        for (const Case& c : cases) {
            const std::string name = "labeven_n" + std::to_string(c.row);
            SCOPED_TRACE(name);
            EXPECT_EQ(Misfit(d, name), "");
            const std::string shown = Markup(d, name);
            EXPECT_TRUE(Has(shown, std::to_string(TickToMinute(c.event.tick)) + "'")) << shown;
            EXPECT_EQ(d.Get(name).hint, EventRowText(c.event));
            // Who came on stays readable: the player going off gives way first.
            if (c.event.kind == meSubstitution) {
                EXPECT_TRUE(Has(shown, ") Marcelo Vasconcelos")) << shown;
            }
        }
        form->Release();
        d.Pump();
        Game().Reset();
    }
}

// The letters' width of a text drawn whole in `font`, nothing cutting it (with the two pixels of
// room the recorder keeps round them).
int DrawnWidthIn(const std::string& text, const Font& font) {
    Picture picture(1200, 120);
    Canvas canvas(picture);
    canvas.font = font;
    TextRecorder recorder;
    canvas.TextOut(0, 0, text);
    return recorder.Texts().empty() ? 0 : recorder.Texts().front().width;
}

// The letters' width of a word drawn in plain Arial at `size` points.
int DrawnWidthAt(const std::string& word, int size) {
    return DrawnWidthIn(word, {"Arial", size, 0, clBlack});
}

// The days whose eight groups of two matches close the rows up on short wide screens: a
// continental cup's group day and the world cup's. Through the match-day window, at every
// screen size, the last event of a row shows the first word of each of its names, its minute,
// at no smaller size than the game's smallest texts, and inside its row's frame: a substitution
// of the two longest names, a free-kick goal and a red card.
TEST(MatchDayRowEvents, EightGroupDaysShowTheirNamesAtEverySize) {
    const char* const names[] = {"Wellington Rodrigues", "Cristiano Nascimento",
                                 "Sebastián Fernández", "Fernando Albuquerque"};
    for (const int kind : {ckContinentalCup, ckWorldCup})
        for (const auto& [w, h] : kScreenSizes) {
            SCOPED_TRACE(::testing::Message() << "kind " << kind << ", " << w << "x" << h);
            SeedRandom(8);
            testing::SetUpMatchDay(16);
            GameData& gd = Game();
            gd.game_state.match_kind = kind;
            gd.game_state.continental_cup_round = 1;
            gd.game_state.tournament_round = 1;
            gd.day_match_count = 16;
            for (std::size_t t = 0; t < gd.teams.size(); ++t) {
                gd.teams[t].name.set("Seleção " + std::to_string(t));
                gd.teams[t].back_colour = 0x006000;
                gd.teams[t].text_colour = clWhite;
            }
            for (int m = 1; m <= 16; ++m) gd.day_matches[m].venue.set("Estádio Municipal");
            int player[4];
            for (int n = 0; n < 4; ++n) {
                player[n] = gd.match_strengths[gd.teams[n].match_strength_index].players[5];
                gd.players[player[n]].name.set(names[n]);
            }
            const ScreenSizeFor size(w, h);
            TestDriver d(w, h);
            TForm46& form = d.screen().Create<TForm46>();
            form.GroupStarted(kind == ckWorldCup ? "Copa do Mundo - 1ª rodada" : "Taça - 1ª rodada",
                              true);
            form.Show();
            d.Pump();
            struct Row {
                t_match_event event;
                std::vector<std::string> words;
            };
            const Row rows[] = {
                {{meSubstitution, gd.day_matches[1].team[1], player[1], player[0], 170, 1},
                 {"(Cristiano", "Wellington", "39'"}},
                {{meFreeKickGoal, gd.day_matches[2].team[0], player[2], 0, 150, 2},
                 {"Sebastián", "29'"}},
                {{meCard, gd.day_matches[3].team[1], player[3], 2, 160, 3}, {"Fernando", "34'"}},
            };
            for (const Row& row : rows) {
                gd.match_events.push_back(row.event);
                form.EventHappened(static_cast<int>(gd.match_events.size()) - 1);
            }
            const std::vector<DrawnText> texts = PaintedTexts(d, {});
            for (const Row& row : rows) {
                const std::string name = "labeven_n" + std::to_string(row.event.match);
                SCOPED_TRACE(name);
                const Rect label = OnScreen(d.Get(name));
                const int group = (row.event.match + 1) / 2;
                const Rect frame = OnScreen(d.Get("shap_main" + std::to_string(group)));
                const std::string shown = DrawnIn(texts, label);
                for (const std::string& word : row.words)
                    EXPECT_TRUE(Has(shown, word)) << word << " in \"" << shown << "\"";
                const int smallest = DrawnWidthAt(row.words.front(), kSmallestTextSize);
                for (const DrawnText& t : texts) {
                    const int middle = t.top + t.height / 2;
                    if (t.left + t.width <= label.left || middle < label.top ||
                        middle >= label.bottom)
                        continue;
                    EXPECT_GE(t.left, label.left) << t.text;
                    EXPECT_LE(t.left + t.width, std::min(label.right, frame.right)) << t.text;
                    EXPECT_GE(t.top, frame.top) << t.text;
                    EXPECT_LE(t.top + t.height, frame.bottom) << t.text;
                    if (t.text.starts_with(row.words.front())) {
                        EXPECT_GE(t.width, smallest) << t.text;
                    }
                }
            }
            // The groups' headings, the rows' scores and events, closed up with the rows, are
            // drawn whole: none is cut by its label's edge.
            std::vector<std::string> labels = {"labeven_n1", "labeven_n2", "labeven_n3"};
            for (int g = 1; g <= 8; ++g) labels.push_back("lab_div" + std::to_string(g));
            for (int r = 1; r <= 16; ++r)
                for (const char* side : {"labp1", "labp2"})
                    labels.push_back(side + std::to_string(r));
            for (const std::string& name : labels)
                EXPECT_TRUE(DrawnWhole(d.Get(name), texts)) << name;
            if (w == 800 || w >= 1366)
                d.SavePng("match_day_eight_groups_" + std::to_string(kind) + "_" +
                          std::to_string(w) + ".png");
            form.Release();
            d.Pump();
            Game().Reset();
        }
}

// A league day of two countries, both watched, played through the match-day window at every
// screen size: the first group's heading stands 12 pixels in, the second's at the label's edge;
// when the day's last group is over the half label reads "Fim de jogo", whole.
TEST(MatchDayHeader, TheLaterGroupsHeadingAndTheEndOfTheDay) {
    for (const auto& [w, h] : kScreenSizes) {
        SCOPED_TRACE(::testing::Message() << w << "x" << h);
        SeedRandom(2);
        testing::BuildLeagueWorld(2, 1, 0);
        GameData& gd = Game();
        for (t_league_config& league : gd.league_configs) league.show_matches = 1;
        MatchDayHandOver() = [] {};
        const ScreenSizeFor size(w, h);
        TestDriver d(w, h);
        TForm46* form = ShowMatchDayWindow();
        d.Pump();
        auto heading_left = [&] {
            const Rect label = OnScreen(d.Get("MarkupLabel3"));
            int left = label.right;
            for (const DrawnText& t : PaintedTexts(d, {}))
                if (label.contains(Point{t.left + t.width / 2, t.top + t.height / 2}))
                    left = std::min(left, t.left);
            return left - label.left;
        };
        auto play_until = [&](const std::function<bool()>& done) {
            for (int step = 0; step < 1000 && !done(); ++step) d.Advance(50);
        };
        d.Advance(1 + 50);
        ASSERT_EQ(gd.match_day_group, 0);
        const int first = heading_left();
        play_until([&] { return gd.match_day_group == 1 && gd.clock_tick > 0; });
        ASSERT_EQ(gd.match_day_group, 1) << "the second country's group is on";
        EXPECT_EQ(first - heading_left(), 12);
        play_until([&] { return form->day().finished(); });
        ASSERT_TRUE(form->day().finished());
        const Rect half = OnScreen(d.Get("labtempo"));
        std::string shown;
        for (const DrawnText& t : PaintedTexts(d, {})) {
            if (!half.contains(Point{t.left + t.width / 2, t.top + t.height / 2})) continue;
            shown += t.text;
            EXPECT_LE(t.left + t.width, half.right) << t.text;
        }
        EXPECT_EQ(shown, "Fim de jogo");
        if (w == 800 || w >= 1366) d.SavePng("match_day_end_" + std::to_string(w) + ".png");
        form->Release();
        d.Pump();
        MatchDayHandOver() = nullptr;
        Game().Reset();
    }
}

// Every key but the swallowed Alt+F4 sets the group's clock to the game's match speed, also a
// group that ran at the speed of days without human clubs; F1..F6 set that speed first.
TEST(MatchDayKeys, AnyKeyPutsTheGroupAtTheMatchSpeed) {
    struct Case {
        int key;
        ShiftState shift;
        int interval;
    };
    const Case cases[] = {
        {VK_SPACE, 0, 300}, {VK_RETURN, 0, 300}, {'A', 0, 300},      {VK_F1, 0, 3000},
        {VK_F3, 0, 600},    {VK_F6, 0, 50},      {VK_F4, ssAlt, 50},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        SeedRandom(2);
        testing::BuildLeagueWorld(1, 1, 0);
        Game().league_configs[0].show_matches = 1;
        TestDriver d;
        TForm46* form = ShowMatchDayWindow();
        d.Pump();
        d.Advance(1 + 50 * 3);
        ASSERT_GT(Game().clock_tick, 0);
        ASSERT_EQ(form->match_timer().Interval(), 50) << "no human club: the faster speed";
        d.Press(c.key, c.shift);
        EXPECT_EQ(form->match_timer().Interval(), c.interval);
        EXPECT_EQ(form->day().interval(), c.interval);
        form->Release();
        d.Pump();
        Game().Reset();
    }
}

// Plays a bracket day on the match-day window's clock (no human club) up to its last tick, every
// match level and nothing left to score in that tick: its ties go to shoot-outs at the whistle.
void PlayToALevelLastTick(TestDriver& d) {
    GameData& gd = Game();
    d.Advance(1 + 50 * (kLastTick - 1));
    ASSERT_EQ(gd.clock_tick, kLastTick - 1);
    for (int i = 1; i <= gd.day_match_count; ++i) {
        jogos& m = gd.day_matches[i];
        m.goals[1] = m.goals[0];
        m.last_tick = 0;
    }
    std::erase_if(gd.goal_schedule, [](const t_scheduled_goal& g) { return g.tick == kLastTick; });
}

// A level computer tie on a single-match bracket day is settled by a shoot-out; the day holds
// "Desempate por Pênaltis" for three seconds before the round results.
TEST(MatchDayShootoutPause, ABracketDayHoldsItsShootoutsThreeSeconds) {
    SeedRandom(4);
    BuildWorldCupFinalDay();
    int hand_overs = 0;
    MatchDayHandOver() = [&] { ++hand_overs; };
    TestDriver d;
    TForm46* form = ShowMatchDayWindow();
    d.Pump();
    PlayToALevelLastTick(d);
    GameData& gd = Game();
    ASSERT_EQ(gd.day_match_count, 2);
    d.Advance(50);
    ASSERT_EQ(gd.game_state.tournament_round, 8);
    EXPECT_TRUE(gd.day_matches[1].on_penalties);
    EXPECT_EQ(d.Text("Label1"), "Desempate por Pênaltis");
    d.Advance(2900);
    EXPECT_EQ(hand_overs, 0);
    EXPECT_EQ(d.Text("Label1"), "Desempate por Pênaltis");
    d.Advance(200);
    EXPECT_EQ(hand_overs, 1);
    (void)form;
    MatchDayHandOver() = nullptr;
    Game().Reset();
}

// After a bracket day's level ties went to shoot-outs, at every screen size: the header's line
// "Desempate por Pênaltis" is drawn whole inside its label, which stays on the screen, and each
// row's venue is written no smaller than the smallest size the windows' fitted texts take.
TEST(MatchDayShootoutPause, TheShootoutsLineAndTheVenuesReadAtEverySize) {
    for (const auto& [w, h] : kScreenSizes) {
        SCOPED_TRACE(::testing::Message() << w << "x" << h);
        SeedRandom(4);
        BuildWorldCupFinalDay();
        GameData& gd = Game();
        gd.game_state.tournament_host_number = 1;  // the final's venues are the host's
        MatchDayHandOver() = [] {};
        const ScreenSizeFor size(w, h);
        TestDriver d(w, h);
        TForm46* form = ShowMatchDayWindow();
        d.Pump();
        PlayToALevelLastTick(d);
        d.Advance(50);
        ASSERT_TRUE(gd.day_matches[1].on_penalties);
        const std::vector<DrawnText> texts = PaintedTexts(d, {});
        const Label& label = d.Get<Label>("Label1");
        const Rect clock = OnScreen(label);
        EXPECT_LE(clock.right, w);
        std::string shown;
        for (const DrawnText& t : texts) {
            if (t.left + t.width <= clock.left || t.left >= clock.right ||
                t.top >= clock.bottom + 20 || t.top + t.height <= clock.top)
                continue;
            shown += t.text;
            EXPECT_GE(t.width, DrawnWidthIn(t.text, label.font()) - 1) << t.text << " cut short";
            EXPECT_GE(t.left, clock.left) << t.text;
            EXPECT_LE(t.left + t.width, clock.right) << t.text;
            EXPECT_LE(t.top + t.height, clock.bottom) << t.text;
        }
        EXPECT_EQ(shown, "Desempate por Pênaltis");
        // The venues: as wide as their text written at the smallest size, or wider.
        int venues = 0;
        for (int row = 1; row <= gd.day_match_count; ++row) {
            const Rect venue = OnScreen(d.Get("est" + std::to_string(row)));
            for (const DrawnText& t : texts) {
                if (!venue.contains(Point{t.left + t.width / 2, t.top + t.height / 2})) continue;
                ++venues;
                EXPECT_GE(t.width, DrawnWidthAt(t.text, kSmallestTextSize) - 1) << t.text;
            }
        }
        EXPECT_EQ(venues, gd.day_match_count);
        if (w == 800 || w >= 1366) d.SavePng("match_day_shootouts_" + std::to_string(w) + ".png");
        form->Release();
        d.Pump();
        MatchDayHandOver() = nullptr;
        Game().Reset();
    }
}

// The header of a bracket day whose level final goes to a shoot-out of a human national team, at
// the smallest and the widest screen: the end of the match is said once, "Fim de jogo", while
// the taker window is open; then "Desempate por Pênaltis" alone.
TEST(MatchDayShootoutPause, TheHeaderSaysTheEndOnceThenTheShootouts) {
    for (const auto& [w, h] : {std::pair{800, 600}, std::pair{1920, 1080}}) {
        SCOPED_TRACE(w);
        SeedRandom(4);
        BuildWorldCupFinalDay();
        GameData& gd = Game();
        MatchDayHandOver() = [] {};
        const ScreenSizeFor size(w, h);
        TestDriver d(w, h);
        TForm46* form = ShowMatchDayWindow();
        d.Pump();
        PlayToALevelLastTick(d);
        // The final's first team is a coach's from its last minute: his taker window opens.
        gd.teams[0].human = 1;
        // The header: the half's label and what stands right of it, above the gauge.
        const Rect half = OnScreen(d.Get("labtempo"));
        const Rect header = {half.left, 0, w, OnScreen(d.Get("g1")).top};
        std::string at_the_takers;
        bool takers = false;
        d.Then([&] {
            takers = d.screen().TopForm()->Name() == "Form37";
            at_the_takers = DrawnIn(PaintedTextsOf(*form), header);
            if (w == 800) d.SavePng("match_day_shootout_takers.png");
            d.screen().TopForm()->Close();
        });
        d.Advance(50);
        EXPECT_TRUE(takers);
        EXPECT_EQ(at_the_takers, "Fim de jogo");
        ASSERT_TRUE(gd.day_matches[1].on_penalties);
        EXPECT_EQ(DrawnIn(PaintedTexts(d, {}), header), "Desempate por Pênaltis");
        form->Release();
        d.Pump();
        MatchDayHandOver() = nullptr;
        Game().Reset();
    }
}

// Names fitted together into rooms too narrow for them: each fits its room, a name that fits is
// whole, and different names never read alike: cut in the middle where their ends cut them alike,
// at their start where no word tells them apart.
TEST(FittedTextsApart, DifferentNamesNeverReadAlike) {
    const Font font{"Arial", 8, fsBold, clBlack};
    const std::vector<std::vector<std::string>> cases = {
        {"Independente Limeira", "Independente Varginha", "Independente Limeira", "Bahia"},
        {"Atlético São José A", "Atlético São José B", "Atlético São José"},
        {"Associaçãoatléticadonorte", "Associaçãoatléticadosul"},
    };
    for (const std::vector<std::string>& names : cases)
        for (const int room : {60, 90}) {
            SCOPED_TRACE(::testing::Message() << names[0] << ", " << room);
            std::vector<TextInRoom> texts;
            for (const std::string& name : names) texts.push_back({name, room});
            const std::vector<FittedText> fitted = FitPlainTextsApart(font, texts, 1);
            ASSERT_EQ(fitted.size(), names.size());
            for (std::size_t i = 0; i < names.size(); ++i) {
                EXPECT_LE(MeasureTextWidth(fitted[i].font, fitted[i].shown), room)
                    << fitted[i].shown;
                EXPECT_GE(fitted[i].font.size, kSmallestTextSize);
                if (MeasureTextWidth({"Arial", 7, fsBold, clBlack}, names[i]) <= room) {
                    EXPECT_EQ(fitted[i].shown, names[i]);
                }
                for (std::size_t j = 0; j < names.size(); ++j)
                    EXPECT_EQ(fitted[i].shown == fitted[j].shown, names[i] == names[j])
                        << fitted[i].shown << " / " << fitted[j].shown;
            }
        }
}

// The widest club names of the sample database through the match-day window at every screen
// size, on a national cup day and on a league day of four divisions of 20 (whose links to the
// lower divisions stand right of the frames): above 800x600 every club's label draws its whole
// name, no smaller than the smallest size texts take; at 800x600 a name is whole or cut with
// "…", inside its label either way.
TEST(MatchDayClubNames, TheWidestNamesReadWholeAboveTheSmallestScreen) {
    for (const auto& [kind, format] :
         {std::pair{ckNationalCup, kDivisionsOf10}, std::pair{ckNationalLeague, kDivisionsOf20}}) {
        SCOPED_TRACE(kind);
        testing::StartSampleGameOnAHumanDay(1, 3, kind, format);
        GameData& gd = Game();
        ASSERT_EQ(gd.game_state.match_kind, kind);
        const Font bold{"Arial", 8, fsBold, clBlack};
        std::vector<std::pair<int, std::string>> widest;
        for (const t_team& t : gd.teams)
            widest.emplace_back(MeasureTextWidth(bold, t.name.str()), t.name.str());
        std::sort(widest.rbegin(), widest.rend());
        // Every club takes one of the four widest names in turn.
        for (std::size_t t = 0; t < gd.teams.size(); ++t)
            gd.teams[t].name.set(widest[t % 4].second);
        const GameData kept = gd;
        for (const auto& [w, h] : kScreenSizes) {
            SCOPED_TRACE(::testing::Message() << w << "x" << h);
            Game() = kept;
            const ScreenSizeFor size(w, h);
            TestDriver d(w, h);
            TForm46* form = ShowMatchDayWindow();
            d.Pump();
            d.Advance(1);
            const std::vector<DrawnText> texts = PaintedTexts(d, {});
            int widest_shown = 0;
            for (int r = 1; r <= std::min(Game().day_match_count, 40); ++r)
                for (const char* side : {"labt1", "labt2"}) {
                    const auto& label = d.Get<Label>(side + std::to_string(r));
                    if (!label.Visible()) continue;
                    SCOPED_TRACE(label.Name() + ": " + label.hint);
                    widest_shown += label.hint == " " + widest[0].second;
                    const Rect box = OnScreen(label);
                    const std::string drawn = DrawnIn(texts, box);
                    for (const DrawnText& t : texts) {
                        if (box.contains(Point{t.left + t.width / 2, t.top + t.height / 2})) {
                            EXPECT_LE(t.left + t.width, box.right + 1) << t.text;
                        }
                    }
                    if (w > 800) {
                        EXPECT_EQ(drawn, label.hint);
                        EXPECT_GE(label.font().size, kSmallestTextSize);
                    } else if (drawn != label.hint) {
                        EXPECT_TRUE(drawn.ends_with("…")) << drawn;
                    }
                }
            EXPECT_GT(widest_shown, 0);
            if (w == 800 || w == 1024 || w == 1920)
                d.SavePng("match_day_widest_clubs_" + std::to_string(kind) + "_" +
                          std::to_string(w) + ".png");
            form->Release();
            d.Pump();
        }
        Game().Reset();
    }
}

// On a league day of divisions of 20 the division links stand beside the frames, and the
// event column, already narrower for the clubs' names, gives the stadiums' names no room: at
// 800x600 most of them end in "…", the whole name their hint; on the larger screens every
// stadium of the sample database reads whole. Four such days of the sample database.
TEST(MatchDayVenues, OnALeagueDayOfDivisionsOf20TheNamesReadWholeAboveTheSmallestScreen) {
    for (const std::uint64_t seed : {3, 4, 5, 6}) {
        testing::StartSampleGameOnAHumanDay(1, seed, ckNationalLeague, kDivisionsOf20);
        const GameData kept = Game();
        ASSERT_EQ(kept.game_state.match_kind, ckNationalLeague);
        for (const auto& [w, h] : {std::pair{800, 600}, std::pair{1024, 768}, std::pair{1280, 800},
                                   std::pair{1366, 768}}) {
            SCOPED_TRACE(::testing::Message() << "seed " << seed << ", " << w << "x" << h);
            Game() = kept;
            const ScreenSizeFor size(w, h);
            TestDriver d(w, h);
            TForm46* form = ShowMatchDayWindow();
            d.Pump();
            d.Advance(1);
            int shown = 0, cut = 0;
            for (int r = 1; r <= std::min(Game().day_match_count, 40); ++r) {
                const auto& venue = d.Get<Label>("est" + std::to_string(r));
                if (!venue.Visible() || venue.hint.empty()) continue;
                ++shown;
                if (venue.Caption() == venue.hint) continue;
                ++cut;
                EXPECT_TRUE(venue.Caption().ends_with("…")) << venue.Caption();
            }
            EXPECT_EQ(shown, 20);
            if (w > 800) {
                EXPECT_EQ(cut, 0);
            }
            form->Release();
            d.Pump();
        }
        Game().Reset();
    }
}

// The in-match line-up of a world-cup match names the coach of a national team without one of
// its own by its national-team list entry, at the smallest and a wide screen; the names of both
// teams and the clock fit the window's header.
TEST(MatchLineupNationalTeams, TheCoachLineNamesTheNationalTeamsCoach) {
    for (const auto& [w, h] : {std::pair{800, 600}, std::pair{1280, 800}}) {
        SCOPED_TRACE(w);
        SeedRandom(6);
        BuildWorldCupFinalDay();
        GameData& gd = Game();
        gd.coaches.emplace_back().name.set("Técnico Contratado");
        gd.teams[1].coach = 0;
        const int match = testing::AddDayMatch(0, 1);
        gd.day_match_count = 1;
        gd.clock_tick = 185;
        gd.half = 2;
        // A defender right in front of the goalkeeper: his name hangs above the keeper's shirt.
        t_match_strength& eleven = gd.match_strengths[gd.teams[0].match_strength_index];
        const auto codes = std::span(eleven.slot_positions, 10);
        if (std::ranges::find(codes, 4) == codes.end()) eleven.slot_positions[0] = 4;
        ASSERT_EQ(eleven.slot_positions[10], 1);
        const ScreenSizeFor size(w, h);
        TestDriver d(w, h);
        TForm88& form = d.screen().Create<TForm88>(match, 1);
        form.Show();
        d.Pump();
        EXPECT_TRUE(Has(Markup(d, "lb_tec1"), "Téc.: Seleção Técnico 0")) << Markup(d, "lb_tec1");
        EXPECT_TRUE(Has(Markup(d, "lb_tec2"), "Téc.: Técnico Contratado"));
        for (const char* line : {"lb_tec1", "lb_tec2"}) EXPECT_EQ(Misfit(d, line), "") << line;
        // Stoppage time reads as the match day's clock does.
        EXPECT_TRUE(Has(Markup(d, "lb_tempo"), "Acréscimos 2º")) << Markup(d, "lb_tempo");
        for (const char* name : {"nometime1", "nometime2"}) {
            auto& label = d.Get<TUiSmoothLabel>(name);
            EXPECT_LE(MeasureTextWidth(label.font(), label.Caption().Text()), label.Width())
                << name << " " << label.Caption().Text();
        }
        // No name comes near the goalkeeper's shirt as drawn, and names are drawn over shirts.
        std::string faults;
        for (const std::string& fault : PitchNameFaults(form)) faults += fault + "\n";
        EXPECT_EQ(faults, "");
        Control& keeper = d.Get("camisa11");
        const auto& drawn = keeper.Parent()->Children();
        auto order = [&](const Control& c) {
            for (std::size_t i = 0; i < drawn.size(); ++i)
                if (drawn[i].get() == &c) return i;
            return drawn.size();
        };
        for (int n = 1; n <= 10; ++n) {
            Control& label = d.Get("labescal" + std::to_string(n));
            if (!label.Visible()) continue;
            EXPECT_GT(order(label), order(keeper)) << n;
        }
        d.SavePng("match_lineup_world_cup_" + std::to_string(w) + ".png");
        form.Release();
        d.Pump();
        // The same national team in a friendly shows no coach line.
        gd.game_state.match_kind = ckFriendly;
        TForm88& friendly = d.screen().Create<TForm88>(match, 1);
        friendly.Show();
        d.Pump();
        EXPECT_EQ(Markup(d, "lb_tec1"), "");
        friendly.Release();
        d.Pump();
        Game().Reset();
    }
}

// At half time, with the option on, the match day opens the human club's in-match line-up: its
// clock reads "Intervalo" whole, without a half, at every screen size.
TEST(MatchLineupHalfTime, TheClockReadsIntervaloWhole) {
    for (const auto& [w, h] : kScreenSizes) {
        SCOPED_TRACE(::testing::Message() << w << "x" << h);
        SeedRandom(5);
        testing::BuildLeagueWorld(1, 1, 1);
        Game().game_state.halftime_window = 1;
        MatchDayHandOver() = [] {};
        const ScreenSizeFor size(w, h);
        TestDriver d(w, h);
        TForm46* day = ShowMatchDayWindow();
        d.Pump();
        d.Advance(1);
        d.Press(VK_F6);
        std::string clock;
        bool inside = false;
        d.Then([&] {
            const Rect label = OnScreen(d.Get("lb_tempo"));
            // The match day's rows lie under the line-up, out of sight.
            const std::vector<DrawnText> texts = PaintedTextsOf(*d.screen().TopForm());
            clock = DrawnIn(texts, label);
            inside = true;
            for (const DrawnText* t : DrawnOver(texts, label))
                if (t->top < label.bottom)
                    inside = inside && t->left >= label.left && t->left + t->width <= label.right;
            if (w == 800 || w >= 1366)
                d.SavePng("match_lineup_half_time_" + std::to_string(w) + ".png");
            d.Click("bt_irprojogo");
        });
        d.Advance(50 * 92);
        EXPECT_EQ(Game().half, 2) << "the half-time line-up was shown and closed";
        while (clock.ends_with(' ')) clock.pop_back();
        EXPECT_EQ(clock, "Intervalo");
        EXPECT_TRUE(inside);
        day->Release();
        d.Pump();
        MatchDayHandOver() = nullptr;
        Game().Reset();
    }
}

// The half-time line-up's header: every club name of the sample database
// reads whole beside the widest of them, on either side, at every size, its letters inside its
// label and clear of the other name's.
TEST(MatchHeaders, EveryClubNameOfTheSampleReadsWholeBesideTheWidest) {
    const Font design{"Tahoma", 10, fsBold, clBlack};
    const std::vector<std::string> names = testing::SampleClubNamesWidestFirst(design);
    ASSERT_GT(names.size(), 100u);
    // The names a label of the half-time header cannot hold at its size (116 pixels) need the
    // room of the other; every narrower one reads whole in its own.
    std::vector<std::string> long_names;
    for (const std::string& n : names)
        if (MeasureTextWidth(design, n) + 6 > 116) long_names.push_back(n);
    for (const auto& [w, h] : kScreenSizes) {
        SCOPED_TRACE(::testing::Message() << w << "x" << h);
        const ScreenSizeFor size(w, h);
        for (const std::string& name : long_names)
            for (const bool home : {true, false}) {
                SCOPED_TRACE(name);
                const std::string other = name == names[0] ? names[1] : names[0];
                const auto world = testing::BuildHumanAgainstComputerMatch(home ? name : other,
                                                                           home ? other : name);
                TestDriver d(w, h);
                TForm88& form = d.screen().Create<TForm88>(world.match, 1);
                form.Show();
                d.Pump();
                const std::vector<DrawnText> texts = PaintedTextsOf(form);
                Rect letters[2];
                for (int s = 0; s < 2; ++s) {
                    const auto& label = d.Get<TUiSmoothLabel>("nometime" + std::to_string(s + 1));
                    EXPECT_EQ(label.Caption().Text(), (s == 0) == home ? name : other);
                    const Rect box = OnScreen(label);
                    letters[s] = {1 << 20, 1 << 20, -1, -1};
                    for (const DrawnText* t : DrawnOver(texts, box)) {
                        if (t->top >= box.bottom || t->text != label.Caption().Text()) continue;
                        EXPECT_GE(t->left, box.left - 1);
                        EXPECT_LE(t->left + t->width, box.right + 1);
                        letters[s] = letters[s].unite(
                            {t->left, t->top, t->left + t->width, t->top + t->height});
                    }
                    EXPECT_FALSE(letters[s].empty());
                }
                EXPECT_LE(letters[0].right, letters[1].left);
                if (name == names[0] && home && (w == 800 || w == 1366))
                    d.SavePng("match_lineup_widest_names_" + std::to_string(w) + ".png");
                form.Release();
                d.Pump();
                Game().Reset();
            }
    }
}

// The statistics come up in a dialog of their own over the in-match line-up, until its "Ok".
TEST(MatchLineupStatistics, AreShownInTheirOwnDialog) {
    BuildWorldCupFinalDay();
    const int match = testing::AddDayMatch(0, 1);
    Game().day_match_count = 1;
    Game().day_matches[match].shots[0] = 7;
    TestDriver d;
    TForm88& form = d.screen().Create<TForm88>(match, 1);
    form.Show();
    d.Pump();
    EXPECT_FALSE(d.Exists("labstats"));
    d.AnswerModal(mrOk);
    d.Click("Image4");
    ASSERT_EQ(d.Messages().size(), 1u);
    EXPECT_TRUE(Has(d.Messages()[0], "Posse de Bola")) << d.Messages()[0];
    EXPECT_TRUE(Has(d.Messages()[0], "Finalizações"));
    EXPECT_TRUE(d.screen().FindForm("Form88") != nullptr) << "the window stays open";
    form.Release();
    d.Pump();
    Game().Reset();
}

// The first leg's score of a second leg stands clear of the longer name, however long.
TEST(MatchLineupFirstLeg, TheScoreStandsClearOfTheLongestName) {
    for (const auto& [w, h] : {std::pair{800, 600}, std::pair{1280, 800}}) {
        SCOPED_TRACE(w);
        testing::StartMatchDay();
        GameData& gd = Game();
        const int home = testing::AddTeam(true);
        const int away = testing::AddTeam();
        for (const int team : {home, away}) {
            testing::AddSquad(team, 70);
            ChooseComputerLineup(team);
        }
        gd.teams[home].name.set("Ferroviário Passo Fundo");
        gd.teams[away].name.set("União Belo Horizonte");
        const int match = testing::AddDayMatch(home, away);
        gd.game_state.match_kind = ckStateChampionship;
        gd.game_state.state_league_round = 7;
        gd.state_position = 4;
        t_state_league& state = gd.state_leagues[4];
        state.finalist_a = home;
        state.finalist_b = away;
        state.final_goals_a1 = 0;
        state.final_goals_b1 = 2;
        const ScreenSizeFor size(w, h);
        TestDriver d(w, h);
        TForm88& form = d.screen().Create<TForm88>(match, 1);
        form.Show();
        d.Pump();
        auto& label = d.Get<TMarkupLabel>("lb_primeiro");
        const std::string markup = Markup(d, "lb_primeiro");
        const std::size_t at = markup.find("<IND x=\"");
        ASSERT_NE(at, std::string::npos) << markup;
        const int stop = std::stoi(markup.substr(at + 8));
        for (const int team : {home, away})
            EXPECT_LT(MeasureTextWidth(label.font(), gd.teams[team].name.str()), stop);
        EXPECT_EQ(Misfit(d, "lb_primeiro"), "");
        d.SavePng("match_lineup_first_leg_" + std::to_string(w) + ".png");
        form.Release();
        d.Pump();
        Game().Reset();
    }
}

// The events of a match of ordinary names, one for every kind of line, each at a minute of its
// own: goals of both sides, cards, an injury, substitutions, a penalty scored and one missed.
std::vector<t_match_event> OrdinaryEvents(const testing::HumanAgainstComputer& world, int count) {
    GameData& gd = Game();
    const t_match_strength& h = gd.match_strengths[gd.teams[world.home].match_strength_index];
    const t_match_strength& a = gd.match_strengths[gd.teams[world.away].match_strength_index];
    const char* const names[] = {"Anderson Cardoso",  "Mateus Dias",     "Gabriel Oliveira",
                                 "Anderson Ferreira", "Diego Díaz",      "Sergio Fernández",
                                 "Everton Campos",    "Lucas Nogueira",  "Alex Martins",
                                 "Carlos Rojas",      "Thiago Gomes",    "Bruno Almeida",
                                 "Felipe Barros",     "Rafael Souza",    "Marcos Pereira",
                                 "Wellington Vieira", "Leandro Ribeiro", "Jorge Castillo"};
    int n = 0;
    for (const t_match_strength* s : {&h, &a}) {
        for (const int p : s->players) gd.players[p].name.set(names[n++ % 18]);
        for (const int p : s->bench)
            if (p > 0) gd.players[p].name.set(names[n++ % 18]);
    }
    const int home = world.home, away = world.away;
    const std::vector<t_match_event> all = {
        {meGoal, home, h.players[9], 0, 20, world.match},
        {meCard, away, a.players[3], 1, 30, world.match},
        {meGoal, away, a.players[8], 0, 50, world.match},
        {meCard, home, h.players[4], 1, 60, world.match},
        {meSubstitution, away, a.players[5], a.bench[0], 100, world.match},
        {meFreeKickGoal, home, h.players[10], 0, 110, world.match},
        {meCard, away, a.players[2], 2, 120, world.match},
        {meSubstitution, home, h.players[6], h.bench[0], 130, world.match},
        {meInjury, away, a.players[7], 0, 135, world.match},
        {meInjurySubstitution, away, a.players[7], a.bench[1], 136, world.match},
        {mePenaltyGoal, home, h.players[9], 0, 140, world.match},
        {meCard, home, h.players[1], 1, 150, world.match},
        {meSubstitution, home, h.players[7], h.bench[1], 160, world.match},
        {meOwnGoal, away, a.players[2], 0, 170, world.match},
        {mePenaltyMissed, home, h.players[8], 0, 180, world.match},
        {meCard, away, a.players[4], 1, 182, world.match},
        {meGoal, home, h.players[3], 0, 184, world.match},
        {meCard, home, h.players[2], 3, 186, world.match},
        {meSubstitution, away, a.players[1], a.bench[2], 188, world.match},
        {meGoal, away, a.players[9], 0, 190, world.match},
    };
    return {all.begin(), all.begin() + std::min<std::ptrdiff_t>(count, std::ssize(all))};
}

// The events panels of the in-match line-up (the match being played) and of the match view (the
// same match archived), at every screen size: fifteen events of ordinary names are listed and
// drawn whole inside the panel; a longer list marks what it leaves out, the line-up keeping its
// newest event in view. The lines grow with the window once: their drawn height follows the
// window's scale. The clubs' long names keep their first word.
TEST(MatchWindowsEventsPanels, GrowWithTheWindowAndKeepLongNamesWhole) {
    std::map<std::string, Size> letters_at_800;  // of a name in the list, by window
    for (const auto& [w, h] : kScreenSizes)
        for (const int count : {15, 20}) {
            SCOPED_TRACE(::testing::Message() << w << "x" << h << ", " << count << " events");
            const testing::HumanAgainstComputer world = testing::BuildHumanAgainstComputerMatch(
                "Desportivo Covilhã", "Desportivo Famalicão");
            GameData& gd = Game();
            gd.teams[world.home].stadium.set("Estádio Municipal da Covilhã");
            gd.day_matches[world.match].venue.set("Estádio Municipal da Covilhã");
            const std::vector<t_match_event> events = OrdinaryEvents(world, count);
            t_archived_match& archived = AppendRecord(gd.match_archive);
            archived.team[0] = world.home;
            archived.team[1] = world.away;
            for (t_match_event e : events) {
                gd.match_events.push_back(e);
                e.match = 0;
                gd.match_event_archive.push_back(e);
            }
            const ScreenSizeFor size(w, h);
            const WindowScale scale = WindowScaleForScreen();
            TestDriver d(w, h);
            Screen& screen = d.screen();
            for (const bool live : {true, false}) {
                // One window at a time: the controls of both are looked up by the same names.
                Form* form = live ? static_cast<Form*>(&screen.Create<TForm88>(world.match, 1))
                                  : static_cast<Form*>(&screen.Create<TForm52>(0, 1));
                SCOPED_TRACE(form->Name());
                form->Show();
                d.Pump();
                const std::vector<DrawnText> texts = PaintedTexts(d, {"teste"});
                for (const char* name : {"nometime1", "nometime2"}) {
                    const Rect label = OnScreen(d.Get(name));
                    std::string shown;
                    for (const DrawnText* t : DrawnOver(texts, label))
                        if (t->top < label.bottom) shown += t->text;
                    EXPECT_TRUE(shown.starts_with("Desportivo")) << name << ": " << shown;
                }
                auto& panel = d.Get<TUiSmoothPanel>("teste");
                const Rect box = OnScreen(panel);
                // Every line drawn in the panel's column lies whole inside it, above its border.
                std::set<std::string> words;
                for (const DrawnText* t : DrawnOver(texts, box)) {
                    if (t->top >= box.bottom) continue;
                    std::string word = t->text;
                    while (word.ends_with(' ')) word.pop_back();
                    words.insert(word);
                    EXPECT_GE(t->left, box.left) << t->text;
                    EXPECT_LE(t->left + t->width, box.right) << t->text;
                    EXPECT_GE(t->top, box.top) << t->text;
                    EXPECT_LT(t->top + t->height, box.bottom) << t->text;
                }
                // Which events show, by their minutes.
                auto shows = [&](const t_match_event& e) {
                    return words.count(std::to_string(TickToMinute(e.tick)) + "'") > 0;
                };
                const bool whole = count <= 15;
                EXPECT_EQ(words.count("...") > 0, !whole);
                for (std::size_t i = 0; i < events.size(); ++i) {
                    // All of fifteen; of more, the newest while the match is played, else the
                    // first.
                    const bool expected = whole || (live ? i + 1 == events.size() : i == 0);
                    if (expected) {
                        EXPECT_TRUE(shows(events[i])) << "event " << i + 1;
                    }
                }
                // The lines grow with the window as everything else does, and only as much:
                // the first scorer's name, drawn, is as much taller and wider than at 800x600
                // as the window is (the letters' box has two pixels of room round them).
                if (count == 15) {
                    const DrawnText* name = nullptr;
                    for (const DrawnText* t : DrawnOver(texts, box))
                        if (t->text.starts_with("Rojas")) name = t;
                    ASSERT_NE(name, nullptr);
                    const Size letters{name->width - 4, name->height - 4};
                    if (w == 800) letters_at_800[form->Name()] = letters;
                    const Size base = letters_at_800[form->Name()];
                    const double grown = double(scale.numerator) / scale.denominator;
                    EXPECT_NEAR(letters.cx, base.cx * grown, 0.1 * base.cx * grown);
                    EXPECT_NEAR(letters.cy, base.cy * grown, 1 + 0.1 * base.cy * grown);
                }
                // The window's other texts are drawn whole too.
                for (const char* name : {"p1", "p2", "lb_estadio", "lb_pub", "lb_renda", "info1",
                                         "lb_tat1", "lb_tat2", "lb_tat3"})
                    if (d.Get(name).Visible() && !Markup(d, name).empty()) {
                        EXPECT_TRUE(DrawnWhole(d.Get(name), texts)) << name;
                    }
                // The icons grow with the lines; the away lines' icons end as far from the
                // right edge as the home lines start.
                const EncodedPicture* sub_icon = panel.PictureContainer()->FindEncoded("i_sub");
                ASSERT_NE(sub_icon, nullptr);
                EXPECT_EQ(sub_icon->Width(), MulDiv(14, scale.numerator, scale.denominator));
                EXPECT_LE(panel.MarkupRect().right, panel.Width() - 6);
                if (w == 800 || w >= 1366)
                    d.SavePng("events_panel_" + form->Name() + "_" + std::to_string(count) + "_" +
                              std::to_string(w) + ".png");
                form->Release();
                d.Pump();
            }
            Game().Reset();
        }
}

// One match between a human club (home) and a computer club with crests of their own, line-ups
// chosen and on the pitch: where the small match windows open.
class SmallMatchWindowsTest : public ::testing::Test {
  protected:
    void SetUp() override {
        const testing::HumanAgainstComputer w = testing::BuildHumanAgainstComputerMatch(
            "Ferroviário Passo Fundo", "Académico Portimonense");
        home_ = w.home;
        away_ = w.away;
        match_ = w.match;
        Game().teams[home_].picture_name.set("casa");
        Game().teams[away_].picture_name.set("fora");
        const std::filesystem::path& folder = folder_.path();
        ASSERT_FALSE(folder.empty());
        for (const auto& [name, colour] :
             {std::pair{"casa", 0xFF00A000u}, std::pair{"fora", 0xFFA00000u}}) {
            const std::filesystem::path file =
                folder / "teams" / "escudos" / (std::string(name) + ".png");
            std::filesystem::create_directories(file.parent_path());
            Picture crest(20, 20);
            for (int y = 0; y < 20; ++y)
                for (int x = 0; x < 20; ++x) crest.SetPixelARGB(x, y, colour);
            ASSERT_EQ(cairo_surface_write_to_png(crest.surface(), file.c_str()),
                      CAIRO_STATUS_SUCCESS);
        }
        SetGameFolder(folder.string());
    }
    void TearDown() override {
        SetGameFolder("");
        Game().Reset();
    }
    int Injured() const {
        return Game().match_strengths[Game().teams[home_].match_strength_index].players[6];
    }

    testing::OwnTempFolder folder_;
    int home_ = -1;
    int away_ = -1;
    int match_ = -1;
};

// Each penalty window shows the crest of the team taking the kick beside its heading.
TEST_F(SmallMatchWindowsTest, ThePenaltyWindowsShowTheCrestOfTheTeamTakingTheKick) {
    for (const int side : {1, 2}) {
        SCOPED_TRACE(side);
        TestDriver d;
        Form& form = side == 1 ? static_cast<Form&>(d.screen().Create<TForm34>(match_, 1))
                               : static_cast<Form&>(d.screen().Create<TForm54>(match_, 2));
        form.Show();
        d.Pump();
        const Picture& crest = d.Get<Image>("esc").GetPicture();
        ASSERT_EQ(crest.width(), 20);
        EXPECT_EQ(crest.PixelARGB(10, 10), side == 1 ? 0xFF00A000u : 0xFFA00000u);
        const std::string heading = d.Text(side == 1 ? "Label1" : "Label2");
        EXPECT_EQ(heading, std::string("Pênalti para o ") +
                               (side == 1 ? "Ferroviário Passo Fundo" : "Académico Portimonense") +
                               "!");
        auto& label = d.Get(side == 1 ? "Label1" : "Label2");
        EXPECT_LE(MeasureTextWidth(label.font(), heading), label.Width());
        d.SavePng(std::string("penalty_crest_") + form.Name() + ".png");
        form.Release();
        d.Pump();
    }
}

// The five small match windows scale by the screen-scaling rule as every window does: their
// design size on 800x600, the screen's width over 800 on a standard screen, 133/100 on a wide
// one, and on a wide one 768 high, too short for 133/100, the screen's height over 600.
TEST_F(SmallMatchWindowsTest, TheSmallMatchWindowsScaleWithTheScreen) {
    struct Size {
        int w, h, numerator, denominator;
    };
    const Size sizes[] = {
        {800, 600, 1, 1}, {1024, 768, 1024, 800}, {1280, 800, 133, 100}, {1366, 768, 768, 600}};
    struct Window {
        const char* name;
        int width, height;  // on the 800x600 design
    };
    const Window windows[] = {{"Form34", 440, 304},
                              {"Form54", 380, 110},
                              {"Form37", 610, 366},
                              {"Form38", 500, 330},
                              {"Form53", 380, 262}};
    for (const Size& s : sizes)
        for (const Window& w : windows) {
            SCOPED_TRACE(std::string(w.name) + " " + std::to_string(s.w));
            const ScreenSizeFor size(s.w, s.h);
            TestDriver d(s.w, s.h);
            Screen& screen = d.screen();
            const std::string name = w.name;
            Form& form = name == "Form34"   ? static_cast<Form&>(screen.Create<TForm34>(match_, 1))
                         : name == "Form54" ? static_cast<Form&>(screen.Create<TForm54>(match_, 2))
                         : name == "Form37"
                             ? static_cast<Form&>(screen.Create<TForm37>(home_, away_))
                         : name == "Form38"
                             ? static_cast<Form&>(screen.Create<TForm38>(home_, away_))
                             : static_cast<Form&>(screen.Create<TForm53>(match_, 1, Injured()));
            form.Show();
            d.Pump();
            EXPECT_EQ(form.ClientWidth(), MulDiv(w.width, s.numerator, s.denominator));
            EXPECT_EQ(form.ClientHeight(), MulDiv(w.height, s.numerator, s.denominator));
            if (s.w == 1280) d.SavePng(name + "_1280x800.png");
            form.Release();
            d.Pump();
        }
}

}  // namespace
}  // namespace kv
