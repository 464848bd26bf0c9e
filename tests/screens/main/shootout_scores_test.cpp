// A shoot-out's score as the windows show it: each count beside the name of the side that
// scored it, so the side that went through shows the higher one, whichever side of the match
// it played on.

#include <gtest/gtest.h>

#include <cstdio>
#include <optional>
#include <string>
#include <vector>

#include "core/game_data.h"
#include "core/random.h"
#include "core/screen_size.h"
#include "match/automatic_decisions.h"
#include "match/booking.h"
#include "match/brackets.h"
#include "match/day_setup.h"
#include "match/knockout.h"
#include "platform/window/combo_box.h"
#include "platform/window/test_driver.h"
#include "screens/main/cup_bracket_window.h"
#include "screens/main/round_results_window.h"
#include "screens/main/second_phase_window.h"
#include "tests/match/match_world.h"
#include "tests/screens/painted_texts.h"
#include "ui/grid/report_grid.h"

namespace kv {
namespace {

// Each pair plays one tie: clubs 0 and 1, then 2 and 3; the first of a pair is team A.
const char* const kNames[] = {"Famalicão", "Penafiel", "Tondela", "Chaves"};

// The scores the shoot-out windows hand back, one a shoot-out, team A's goals first.
struct WatchedShootouts : AutomaticDecisions {
    std::optional<ShootoutScore> PlayShootout(int, int) override {
        return next < scores.size() ? std::optional(scores[next++]) : std::nullopt;
    }
    std::vector<ShootoutScore> scores;
    std::size_t next = 0;
};

void AddClubs() {
    GameData& gd = Game();
    for (const char* name : kNames) {
        const int team = testing::AddTeam();
        gd.teams[team].name.set(name);
        gd.teams[team].country = 3;
        gd.teams[team].in_national_cup = 1;
        gd.teams[team].in_continental_cup = 1;
        gd.teams[team].in_second_continental_cup = 1;
        AppendRecord(gd.finances);
    }
    gd.game_state.league_club_count = static_cast<int>(gd.teams.size());
}

// A day's competition: its kind and, for the continental cups, the region whose cup plays.
struct Cup {
    int kind;
    int region = 0;
};

// Today's second legs of two ties, each won 1-0 by its home side: level on everything. The
// national cup's ties are its first round, the continental cups' their first knock-out round,
// the super cup's its two cups.
void SetUpSecondLegs(Cup cup) {
    const int kind = cup.kind;
    testing::StartMatchDay();
    GameData& gd = Game();
    t_game_state& gs = gd.game_state;
    gs.match_kind = kind;
    gs.national_cup_round = 1;
    gs.national_cup_leg = 2;
    gs.continental_cup_phase = gs.second_cup_phase = 2;
    gs.continental_cup_round = gs.second_cup_round = gd.second_cup_south_round = 4;
    gs.continental_cup_leg = gs.second_cup_leg = 2;
    gd.south_second_cup_played = cup.region == crSouthAmerica;
    gd.match_day_group = cup.region;
    gd.league_configs.emplace_back().country = 3;
    AddClubs();
    for (int tie = 0; tie < 2; ++tie) {
        const int a = 2 * tie;
        const int b = a + 1;
        const int owner = kind == ckSuperCup ? (tie == 0 ? 3 : 29) : gd.match_day_group;
        auto leg = [&](int round, int home, int away) {
            t_fixture& f = testing::AddFixture(kind, round, home, away);
            f.owner = owner;
            f.home_goals = 1;
            f.played = 1;
        };
        const int round = kind == ckContinentalCup || kind == ckSecondContinentalCup ? 4 : 1;
        leg(round, a, b);
        leg(kind == ckSuperCup ? 2 : round, b, a);
        const int m = testing::AddDayMatch(b, a);
        gd.day_matches[m].goals[0] = 1;
        gd.day_matches[m].fixture = 2 * tie + 1;
    }
    gd.day_match_count = 2;
}

// A day of two single-match ties level after the match: the club world cup's first round, or a
// world cup's semi-finals (ties 13 and 14 of its bracket).
constexpr int kWorldCupSemiFinalBase = 12;
void SetUpBracketDay(int kind) {
    testing::StartMatchDay();
    GameData& gd = Game();
    gd.game_state.match_kind = kind;
    gd.game_state.club_world_cup_stage = 1;
    gd.game_state.tournament_round = 6;
    AddClubs();
    t_bracket_tie* ties = kind == ckWorldCup
                              ? &gd.national_tournament_bracket[kWorldCupSemiFinalBase]
                              : &gd.club_world_cup_bracket[0];
    for (int tie = 0; tie < 2; ++tie) {
        ties[tie].team_a = 2 * tie;
        ties[tie].team_b = 2 * tie + 1;
    }
    SetUpGroupOfKind(kind);
    for (int i = 1; i <= gd.day_match_count; ++i)
        gd.day_matches[i].goals[0] = gd.day_matches[i].goals[1] = 1;
}

// Sets the day up, plays its shoot-outs and archives it in the order the match day does.
void PlayShootoutDay(Cup cup, MatchDecisions* decisions) {
    const int kind = cup.kind;
    GameData& gd = Game();
    if (kind == ckClubWorldCup || kind == ckWorldCup) {
        SetUpBracketDay(kind);
        gd.game_state.show_ai_shootouts = decisions != nullptr;
        ArchiveDayMatches();
        if (kind == ckWorldCup)
            FinishWorldCupDay(decisions);
        else
            FinishClubWorldCupDay(decisions);
        return;
    }
    SetUpSecondLegs(cup);
    gd.game_state.show_ai_shootouts = decisions != nullptr;
    if (kind != ckSuperCup) {
        DecideTwoLeggedTies(decisions);
        ArchiveDayMatches();
    } else {
        ArchiveDayMatches();
        FinishSuperCup(decisions);
    }
}

// The club of the pair (team A, team A + 1) that went through, by what the competition did.
int WentThrough(int kind, int a) {
    const GameData& gd = Game();
    switch (kind) {
        case ckNationalCup:
            return gd.teams[a].in_national_cup ? a : a + 1;
        case ckContinentalCup:
            return gd.teams[a].in_continental_cup ? a : a + 1;
        case ckSecondContinentalCup:
            return gd.teams[a].in_second_continental_cup ? a : a + 1;
        case ckSuperCup:
            return gd.teams[a].ranking_points[ckSuperCup - 1] > 0 ? a : a + 1;
        case ckWorldCup:
            return gd.national_tournament_bracket[kWorldCupSemiFinalBase + a / 2].winner;
        default:
            return gd.club_world_cup_bracket[a / 2].winner;
    }
}

// Of the texts drawn that read `text` exactly, the nearest to `near`; null when none is.
const DrawnText* DrawnNear(const std::vector<DrawnText>& texts, const std::string& text,
                           const DrawnText& near) {
    const DrawnText* best = nullptr;
    long best_distance = 0;
    for (const DrawnText& t : texts) {
        if (t.text != text) continue;
        const long dx = (t.left + t.width / 2) - (near.left + near.width / 2);
        const long dy = (t.top + t.height / 2) - (near.top + near.height / 2);
        if (!best || dx * dx + dy * dy < best_distance)
            best = &t, best_distance = dx * dx + dy * dy;
    }
    return best;
}

// A shoot-out's drawn score "(P:4x2)" or "P:4x2": the two counts, left one first.
bool ReadShootout(const DrawnText& t, int& left, int& right) {
    const std::size_t at = t.text.find("P:");
    return at != std::string::npos &&
           std::sscanf(t.text.c_str() + at, "P:%dx%d", &left, &right) == 2;
}

// The count drawn for `team` and the other's: a score's first count belongs to the name drawn
// first in reading order (above, or left of, the other), of the two names nearest the score.
std::pair<int, int> CountsOf(const std::vector<DrawnText>& texts, const DrawnText& score, int team,
                             int other) {
    const DrawnText* own = DrawnNear(texts, kNames[team], score);
    const DrawnText* theirs = DrawnNear(texts, kNames[other], score);
    int first = 0;
    int second = 0;
    EXPECT_TRUE(own && theirs && ReadShootout(score, first, second)) << score.text;
    if (!own || !theirs) return {0, 0};
    const bool own_first = own->top + own->height <= theirs->top ||
                           (own->top < theirs->top + theirs->height && own->left < theirs->left);
    return own_first ? std::pair{first, second} : std::pair{second, first};
}

class ShootoutScores : public ::testing::Test {
  protected:
    void TearDown() override {
        driver_.reset();
        SetScreenSize({800, 600});
        Game().Reset();
    }
    // Plays the day of `kind` through the windows' hand-back, or drawn at once until each tie's
    // team A has gone through once; false when no seed gives that.
    bool PlayDayWonByEachSide(Cup cup, bool watched) {
        const int kind = cup.kind;
        WatchedShootouts windows;
        windows.scores = {{4, 2}, {3, 5}};
        for (int seed = 1; seed < 100; ++seed) {
            SeedRandom(seed);
            windows.next = 0;
            PlayShootoutDay(cup, watched ? &windows : nullptr);
            if (WentThrough(kind, 0) == 0 && WentThrough(kind, 2) == 3) return true;
            if (WentThrough(kind, 0) == 1 && WentThrough(kind, 2) == 2) return true;
        }
        return false;
    }
    // The round results of each of the day's two matches as painted: the winner's count and
    // the loser's, beside their names.
    void ExpectRoundResultsShowTheWinnersCountHigher(int kind) {
        driver_ = std::make_unique<TestDriver>(800, 600);
        TForm67& form = driver_->screen().Create<TForm67>();
        form.Show();
        driver_->Pump();
        auto& grid = driver_->Get<TReportGrid>("grid1");
        int shown = 0;
        for (int row = 0; row < static_cast<int>(form.rows().size()); ++row) {
            const int match = form.rows()[row].match;
            if (match < 0) continue;
            const Rect r = grid.GetRowRect(row);
            driver_->ClickAt(grid, {r.left + 60, (r.top + r.bottom) / 2});
            ASSERT_EQ(form.shown_match(), match);
            const t_archived_match& m = Game().match_archive[match];
            const int a = std::min(m.team[0], m.team[1]);
            const int winner = WentThrough(kind, a);
            const int loser = winner == a ? a + 1 : a;
            const std::vector<DrawnText> texts = testing::PaintedScreenTexts(driver_->screen());
            const DrawnText* score = nullptr;
            for (const DrawnText& t : texts)
                if (t.text.starts_with("(P:")) score = &t;
            ASSERT_NE(score, nullptr) << kNames[winner];
            const auto [won, lost] = CountsOf(texts, *score, winner, loser);
            EXPECT_GT(won, lost) << score->text << ": " << kNames[winner]
                                 << " went through against " << kNames[loser] << " ("
                                 << kNames[m.team[0]] << " at home)";
            ++shown;
        }
        EXPECT_EQ(shown, 2);
        driver_.reset();
    }

    std::unique_ptr<TestDriver> driver_;
};

// A second leg has team B at home: the shoot-out won by either side, drawn at once or through
// the shoot-out windows, shows the winner's count beside its name in the round results: the
// national cup's, both continental cups' (the second one in Europe and in South America) and the
// super cup's. A single match, the club world cup's or the world cup's, has team A at home and
// stays as right.
TEST_F(ShootoutScores, TheRoundResultsShowTheCountOfTheSideThatWentThroughBesideItsName) {
    for (const Cup cup :
         {Cup{ckNationalCup}, Cup{ckContinentalCup, crSouthAmerica},
          Cup{ckSecondContinentalCup, crEurope}, Cup{ckSecondContinentalCup, crSouthAmerica},
          Cup{ckSuperCup}, Cup{ckClubWorldCup}, Cup{ckWorldCup}})
        for (const bool watched : {false, true}) {
            SCOPED_TRACE(::testing::Message() << "kind " << cup.kind << ", region " << cup.region
                                              << (watched ? ", watched" : ", drawn at once"));
            ASSERT_TRUE(PlayDayWonByEachSide(cup, watched));
            ExpectRoundResultsShowTheWinnersCountHigher(cup.kind);
        }
}

// The brackets of the national cup and of the continental cups' second phase (each region's
// second cup chosen in its selector) write each tie as its first leg, team A above team B, the
// shoot-out's counts in that order.
TEST_F(ShootoutScores, TheCupBracketsShowTheCountOfTheSideThatWentThroughBesideItsName) {
    for (const Cup cup :
         {Cup{ckNationalCup}, Cup{ckContinentalCup, crSouthAmerica},
          Cup{ckSecondContinentalCup, crSouthAmerica}, Cup{ckSecondContinentalCup, crEurope}}) {
        const int kind = cup.kind;
        SCOPED_TRACE(::testing::Message() << "kind " << kind << ", region " << cup.region);
        ASSERT_TRUE(PlayDayWonByEachSide(cup, false));
        Game().game_state.second_continental_cup_on = 1;
        Game().game_state.season = 2;
        driver_ = std::make_unique<TestDriver>(1024, 768);
        Form& form = kind == ckNationalCup
                         ? static_cast<Form&>(driver_->screen().Create<TForm35>(kind))
                         : driver_->screen().Create<TForm69>(kind);
        form.Show();
        if (cup.region == crEurope) {
            auto& cups = driver_->Get<ComboBox>("combo1");
            cups.SetItemIndex(cups.Count() - 1);
            cups.on_change();
        }
        driver_->Pump();
        const std::vector<DrawnText> texts = testing::PaintedScreenTexts(driver_->screen());
        std::vector<const DrawnText*> scores;
        for (const DrawnText& t : texts)
            if (t.text.starts_with("P:")) scores.push_back(&t);
        ASSERT_EQ(scores.size(), 2u);
        for (int tie = 0; tie < 2; ++tie) {
            const int a = 2 * tie;
            const int winner = WentThrough(kind, a);
            const auto [won, lost] = CountsOf(texts, *scores[tie], winner, winner == a ? a + 1 : a);
            EXPECT_GT(won, lost) << scores[tie]->text << ": " << kNames[winner] << " went through";
        }
        driver_.reset();
    }
}

}  // namespace
}  // namespace kv
