// Friendlies booked through their windows on a game from the sample database.

#include <gtest/gtest.h>

#include <algorithm>

#include "core/field_readers.h"
#include "core/game_data.h"
#include "core/money.h"
#include "game/season_rollover.h"
#include "platform/window/combo_box.h"
#include "platform/window/screen.h"
#include "screens/club/friendlies_window.h"
#include "screens/routes/game_event_windows.h"
#include "season/friendlies.h"
#include "tests/game/play_day.h"
#include "tests/screens/sample_game_world.h"

namespace kv {
namespace {

// Builds on the sample-game fixture, which supplies driver_, club_ and ComputerClub().
class FriendliesWindowTest : public test::SampleGameTest {
  protected:
    // Chooses the date and the opponent in the booking window and presses "Marcar amistoso";
    // the confirmation is answered `confirm`.
    void Book(int date_item, int opponent, bool confirm, const char* png = nullptr) {
        auto& dates = driver_->Get<ComboBox>("combo1");
        dates.SetItemIndex(date_item);
        // on_change is called by hand so the window refreshes the opponents for the chosen date,
        // as after a user's choice.
        dates.on_change();
        auto& opponents = driver_->Get<ComboBox>("ComboBox1");
        const auto& names = opponents.Items();
        // The opponent is found by his name in the list; the test stops if he is not offered.
        const auto it = std::find(names.begin(), names.end(), Game().teams[opponent].name.str());
        ASSERT_NE(it, names.end());
        opponents.SetItemIndex(static_cast<int>(it - names.begin()));
        opponents.on_change();
        // The confirmation is answered by a queued step, because clicking bt1 raises it and it
        // must be answered while it is up.
        driver_->Then([this, confirm, png] {
            if (png != nullptr) driver_->SavePng(png);
            driver_->Click(confirm ? "SchemeButton1" : "SchemeButton2");
        });
        driver_->Click("bt1");
    }
};

TEST_F(FriendliesWindowTest, ConfirmedFriendlyIsPaidAndItsDateLeavesTheList) {
    GameData& data = Game();
    const int opponent = ComputerClub();
    // A known cash sum lets the test check the fee to the unit.
    data.teams[club_].cash = MoneyFromUnits(5'000'000);
    data.teams[club_].reputation = 3;
    // The whole booking runs in a queued step, since ShowFriendlyBookingWindow stays open until
    // SchemeButton1 closes it.
    driver_->Then([&] {
        const int offered = driver_->Get<ComboBox>("combo1").Count();
        ASSERT_GT(offered, 0);
        EXPECT_EQ(driver_->Text("Label6"), "(" + data.teams[club_].name.str() + ")");
        Book(0, opponent, false);
        EXPECT_EQ(driver_->Text("Label4"), "amistoso rejeitado");
        EXPECT_TRUE(data.friendlies.empty());
        Book(0, opponent, true, "friendly_confirmation_window.png");
        EXPECT_EQ(driver_->Text("Label4"), "amistoso marcado");
        // The booked date leaves the date list, so the count drops by one.
        EXPECT_EQ(driver_->Get<ComboBox>("combo1").Count(), offered - 1);
        EXPECT_FALSE(driver_->Get("bt1").Enabled());
        driver_->SavePng("friendly_booking_window.png");
        driver_->Click("SchemeButton1");
    });
    ShowFriendlyBookingWindow(false);
    ASSERT_EQ(data.friendlies.size(), 1u);
    EXPECT_EQ(data.friendlies[0].away, club_);
    // The club plays away, and exactly FriendlyFee for that pairing is taken from its cash.
    EXPECT_EQ(MoneyToUnits(data.teams[club_].cash),
              5'000'000 - FriendlyFee(data, club_, opponent, false));
}

TEST_F(FriendliesWindowTest, PreseasonFriendliesBookedAtTheSeasonChangeArePlayed) {
    HeadlessGame game;
    ASSERT_EQ(test::PlaySampleGameToItsSecondPreseason(game), "");
    GameData& data = Game();
    club_ = data.game_state.human_clubs[0];
    const int opponent = ComputerClub();
    data.teams[club_].cash = MoneyFromUnits(5'000'000);
    data.teams[club_].reputation = 3;

    // Queued steps run in order: the first closes the first window StartNewSeason shows, the
    // second books in the preseason window.
    driver_->Then([&] {
        driver_->SavePng("preseason_friendlies_window.png");
        driver_->Click("SchemeButton1");
    });
    driver_->Then([&] {
        EXPECT_EQ(driver_->Text("Label1"), "Marcar amistosos pré-temporada");
        EXPECT_NE(driver_->Text("Label7").find("se inicia em"), std::string::npos);
        Book(0, opponent, true);
        driver_->Click("SchemeButton1");
    });
    ScreenGameWindows windows;
    StartNewSeason(data, windows);
    ASSERT_EQ(data.friendlies.size(), 1u);
    const double date = data.friendlies[0].date;
    EXPECT_TRUE(std::any_of(data.fixtures.begin(), data.fixtures.end(), [&](const t_fixture& f) {
        // The booked friendly becomes a fixture on the same date with the opponent at home.
        return f.kind == ckFriendly && f.date == date && f.home == opponent;
    }));

    // The calendar stops on the friendly's day and the match is played there.
    AutomaticWindows none;
    // Plays at most 60 days, stopping once the friendly's date has passed.
    for (int day = 0; day < 60 && TodayDate(data) <= date; ++day) test::PlayDay(none);
    const auto played = std::find_if(
        data.match_archive.begin(), data.match_archive.end(),
        [&](const t_archived_match& m) { return m.kind == ckFriendly && m.date == date; });
    ASSERT_NE(played, data.match_archive.end());
    // team[0] is the home side, the opponent; team[1] is the human club.
    EXPECT_EQ(played->team[0], opponent);
    EXPECT_EQ(played->team[1], club_);
}

}  // namespace
}  // namespace kv
