#include "season/friendlies.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/field_readers.h"
#include "core/game_data.h"
#include "core/money.h"
#include "game/headless_game.h"
#include "game/season_rollover.h"
#include "season/human_involvement.h"
#include "tests/core/saves/saves_world.h"
#include "tests/game/game_world.h"
#include "tests/game/refused_saves.h"

namespace kv {
namespace {

TEST(Friendlies, FeeByDivisionAtHomeByLevelAbroadAndRefusalsByReputation) {
    GameData& data = test::FreshGame(kDivisionsOf20);
    const int club = test::AddClub(data, 29);
    const int home_first = test::AddClub(data, 29);
    data.teams[home_first].division = 1;
    const int home_regional = test::AddClub(data, 29);
    const int foreign = test::AddClub(data, 10, 18);
    const int foreign_top = test::AddClub(data, 10, 25);
    struct Case {
        int opponent;
        bool at_home;
        int fee;
    };
    for (const Case c : {Case{home_first, true, 150'000}, Case{home_first, false, 50'000},
                         Case{home_regional, true, 20'000}, Case{foreign, false, 80'000},
                         Case{foreign, true, 200'000}, Case{foreign_top, true, 300'000}})
        EXPECT_EQ(FriendlyFee(data, club, c.opponent, c.at_home), c.fee) << c.opponent;

    struct Reputation {
        int ours, theirs;
        bool refused;
    };
    for (const Reputation r :
         {Reputation{1, 4, true}, Reputation{2, 5, true}, Reputation{2, 4, false},
          Reputation{3, 5, false}, Reputation{0, 3, false}}) {
        data.teams[club].reputation = r.ours;
        data.teams[foreign].reputation = r.theirs;
        EXPECT_EQ(FriendlyRefusedByReputation(data, club, foreign), r.refused)
            << r.ours << " vs " << r.theirs;
    }
}

TEST(Friendlies, FreeDaysSkipTodayBookedDatesAndInPreseasonTheChampionship) {
    GameData& data = test::FreshGame(kDivisionsOf20);
    const int club = test::AddClub(data, 29);
    const int other = test::AddClub(data, 29);
    data.teams[club].cash = MoneyFromUnits(1'000'000);
    for (int d = 1; d <= kCalendarDays; ++d) {
        data.calendar[d - 1].date = 41640 + d;
        data.calendar[d - 1].day_type = d == 10 ? ckNationalLeague : ckFriendly;
    }
    data.game_state.calendar_day = 2;
    const FriendlyDays pre = FreeFriendlyDays(data, club, true);
    EXPECT_EQ(pre.days, (std::vector<int>{3, 4, 5, 6, 7, 8, 9}));
    EXPECT_EQ(pre.start_text.rfind("Camp. nacional se inicia em ", 0), 0u);
    EXPECT_EQ(FreeFriendlyDays(data, club, false).days.size(), kCalendarDays - 3u);

    ASSERT_EQ(RequestFriendly(data, club, other, true, 4), FriendlyAnswer::kAsk);
    const std::size_t fixtures = data.fixtures.size();
    BookFriendly(data, club, other, true, 4);
    EXPECT_EQ(MoneyToUnits(data.teams[club].cash),
              1'000'000 - FriendlyFee(data, club, other, true));
    EXPECT_EQ(data.fixtures.size(), fixtures + 1);
    EXPECT_EQ(data.fixtures.back().kind, ckFriendly);
    const std::vector<int> after = FreeFriendlyDays(data, club, true).days;
    EXPECT_EQ(std::count(after.begin(), after.end(), 4), 0);
    EXPECT_EQ(RequestFriendly(data, test::AddClub(data, 29), other, true, 4),
              FriendlyAnswer::kEngaged);
    data.teams[club].cash = 0;
    EXPECT_EQ(RequestFriendly(data, club, other, true, 5), FriendlyAnswer::kCashShort);
}

// The booking window lists only the club's free friendly days and the clubs of the leagues and
// the background; a request outside them is refused, and the booking itself books only what the
// request asks a fee for, with the game as it was otherwise.
TEST(Friendlies, ABookingTheListsNeverOfferIsRefusedAndBooksNothing) {
    GameData& data = test::FreshGame(kDivisionsOf20);
    const int club = test::AddClub(data, 29);
    const int other = test::AddClub(data, 29);
    const int third = test::AddClub(data, 29);
    const int beyond = static_cast<int>(data.teams.size());
    data.teams.emplace_back();  // a national team: no club of the leagues or the background
    data.teams[club].cash = MoneyFromUnits(1'000'000);
    for (int d = 1; d <= kCalendarDays; ++d) {
        data.calendar[d - 1].date = 41640 + d;
        data.calendar[d - 1].day_type = d == 10 ? ckNationalLeague : ckFriendly;
    }
    data.game_state.calendar_day = 2;
    ASSERT_TRUE(BookFriendly(data, club, other, true, 4));
    struct Case {
        const char* what;
        int opponent, day;
    };
    const Case cases[] = {{"the club's own booked day", third, 4},
                          {"a league day", third, 10},
                          {"today", third, 2},
                          {"a day gone", third, 1},
                          {"no day", third, 0},
                          {"past the calendar", third, kCalendarDays + 1},
                          {"the club itself", club, 5},
                          {"no club of the leagues", beyond, 5},
                          {"no team", -1, 5}};
    for (const Case& c : cases) {
        const Money cash = data.teams[club].cash;
        const std::size_t friendlies = data.friendlies.size(), fixtures = data.fixtures.size();
        EXPECT_EQ(RequestFriendly(data, club, c.opponent, true, c.day), FriendlyAnswer::kNotOffered)
            << c.what;
        EXPECT_FALSE(BookFriendly(data, club, c.opponent, true, c.day)) << c.what;
        EXPECT_EQ(data.friendlies.size(), friendlies) << c.what;
        EXPECT_EQ(data.fixtures.size(), fixtures) << c.what;
        EXPECT_EQ(data.teams[club].cash, cash) << c.what;
    }
    // The opponent engaged and the fee beyond the cash are refused by the booking too.
    EXPECT_FALSE(BookFriendly(data, third, other, true, 4));
    data.teams[third].cash = 0;
    EXPECT_FALSE(BookFriendly(data, third, club, true, 5));
    EXPECT_EQ(data.friendlies.size(), 1u);
    EXPECT_TRUE(BookFriendly(data, club, third, true, 5));
}

// The booking window lists its opponents by the byte order of their names' UTF-8, equal names by
// index: accented capitals after every plain letter, and "Œ" (a low byte in the file) after "É".
TEST(Friendlies, OpponentsAreListedByTheirNamesUtf8BytesEqualNamesByIndex) {
    GameData& data = test::FreshGame(kDivisionsOf20);
    const char* names[] = {"Vasco", "Éden", "Santos", "Œste", "ABC", "Ávila", "Santos", "Atlético"};
    std::vector<int> teams;
    for (const char* name : names) {
        teams.push_back(test::AddClub(data, 29));
        data.teams[teams.back()].name.set(name);
    }
    const int club = test::AddClub(data, 29);
    data.teams[club].name.set("Aaa");
    data.teams.emplace_back().name.set("AA");  // a national team: never offered
    std::vector<std::string> listed;
    for (const int t : FriendlyOpponents(data, club))
        listed.push_back(data.teams[t].name.str() + " " + std::to_string(t));
    const auto at = [&](int i) { return std::string(names[i]) + " " + std::to_string(teams[i]); };
    EXPECT_EQ(listed,
              (std::vector<std::string>{at(4), at(7), at(2), at(6), at(0), at(5), at(1), at(3)}));
}

// Books a friendly as the booking window does: the first day it offers on which the opponent
// asks for his fee, then the fee confirmed. The day booked, -1 when none was.
int BookAsTheWindowDoes(GameData& data, int club, int opponent, bool at_home, bool preseason) {
    for (const int day : FreeFriendlyDays(data, club, preseason).days)
        if (RequestFriendly(data, club, opponent, at_home, day) == FriendlyAnswer::kAsk) {
            BookFriendly(data, club, opponent, at_home, day);
            return day;
        }
    return -1;
}

// The first computer club of the clubs the window offers, at home in the country or abroad.
int OpponentOf(const GameData& data, int club, bool abroad) {
    const int offered =
        std::min<int>(data.game_state.league_club_count + data.game_state.background_club_count,
                      static_cast<int>(data.teams.size()));
    for (int t = 0; t < offered; ++t)
        if (t != club && !IsHumanManaged(data, t) &&
            (data.teams[t].country != data.teams[club].country) == abroad &&
            !FriendlyRefusedByReputation(data, club, t))
            return t;
    return -1;
}

// The season change with the pre-season question answered yes and the booking window's rules
// taken: a friendly at home against a club abroad, and one away in the country.
class PreseasonBooking : public GameWindows {
  public:
    bool Show(const WindowRequest& request) override {
        if (request.window == GameWindow::kPreseasonFriendlies) return true;
        if (request.window != GameWindow::kFriendlyBooking) return automatic_.Show(request);
        GameData& data = Game();
        for (const bool abroad : {true, false})
            booked.push_back(BookAsTheWindowDoes(
                data, request.club, OpponentOf(data, request.club, abroad), abroad, true));
        return false;
    }
    std::vector<int> booked;

  private:
    AutomaticWindows automatic_;
};

class FriendlySavesTest : public ::testing::Test {
  protected:
    void SetUp() override {
        HeadlessSetup setup;
        setup.teams_folder = KORVANEL_SAMPLE_TEAMS;
        setup.seed = 2014;
        game_ = std::make_unique<HeadlessGame>();
        ASSERT_EQ(game_->StartNewGame(setup), "");
        club_ = Game().game_state.human_clubs[0];
    }
    void TearDown() override { Game().Reset(); }

    // Saves the game as the runner does, quits and loads the file into a game of its own, which
    // plays on: the load must take it.
    void SaveAndLoad(const std::string& when) {
        const std::string path = folder_.sav("amistosos.s14");
        ASSERT_EQ(game_->SaveGame(path), "") << when;
        game_ = std::make_unique<HeadlessGame>();
        ASSERT_EQ(game_->LoadGame(path), "") << when;
    }
    void GiveMeans() {
        Game().teams[club_].cash = MoneyFromUnits(5'000'000);
        Game().teams[club_].reputation = 3;
    }
    // Plays until the days are behind, each friendly of them archived as played.
    void PlayPast(const std::vector<int>& days) {
        GameData& data = Game();
        const double last = data.calendar[*std::max_element(days.begin(), days.end()) - 1].date;
        for (int round = 0; round < 100 && TodayDate(Game()) <= last; ++round) game_->PlayRound();
        for (const int day : days) {
            const double date = Game().calendar[day - 1].date;
            EXPECT_TRUE(std::any_of(Game().match_archive.begin(), Game().match_archive.end(),
                                    [&](const t_archived_match& m) {
                                        return m.kind == ckFriendly && m.date == date &&
                                               (m.team[0] == club_ || m.team[1] == club_);
                                    }))
                << "day " << day;
        }
    }

    test::SavesFolder folder_;
    std::unique_ptr<HeadlessGame> game_;
    int club_ = -1;
};

TEST_F(FriendlySavesTest, BookedAndPlayedFriendliesSaveAndLoadInPreseasonAndInSeason) {
    for (int round = 0; round < 400 && !game_->season_finished(); ++round) game_->PlayRound();
    ASSERT_TRUE(game_->season_finished());
    EndSeason(Game());
    club_ = Game().game_state.human_clubs[0];
    ASSERT_GE(club_, 0);
    GiveMeans();
    PreseasonBooking windows;
    StartNewSeason(Game(), windows);
    ASSERT_EQ(windows.booked.size(), 2u);
    for (const int day : windows.booked) ASSERT_GT(day, 0);
    SaveAndLoad("booked in pre-season");
    const std::string booked = WriteSavedGame(Game());
    PlayPast(windows.booked);
    SaveAndLoad("played in pre-season");

    // In season, from the main window: at home in the country, away abroad.
    GiveMeans();
    std::vector<int> days;
    for (const bool abroad : {false, true}) {
        const int opponent = OpponentOf(Game(), club_, abroad);
        ASSERT_GE(opponent, 0);
        days.push_back(BookAsTheWindowDoes(Game(), club_, opponent, !abroad, false));
        ASSERT_GT(days.back(), 0);
    }
    SaveAndLoad("booked in season");
    PlayPast(days);
    SaveAndLoad("played in season");

    // A fixture of a friendly's kind is still held to what booking writes.
    const auto friendly = [](const GameData& g) {
        for (std::size_t i = 0; i < g.fixtures.size(); ++i)
            if (g.fixtures[i].kind == ckFriendly) return i;
        return g.fixtures.size();
    };
    ASSERT_TRUE(LoadGameFromBytes(booked, "amistosos.s14").loaded);
    const std::size_t i = friendly(Game());
    ASSERT_LT(i, Game().fixtures.size());
    const std::string at = "fixtures[" + std::to_string(i) + "].";
    const int league_day = [] {
        for (int d = 1; d <= kCalendarDays; ++d)
            if (Game().calendar[d - 1].day_type == ckNationalLeague) return d;
        return 1;
    }();
    const struct {
        std::string field;
        std::function<void(GameData&)> change;
    } cases[] = {
        {at + "round", [i](GameData& g) { g.fixtures[i].round = 1; }},
        {at + "leg", [i](GameData& g) { g.fixtures[i].leg = 1; }},
        {at + "owner", [i](GameData& g) { g.fixtures[i].owner = 0; }},
        {at + "away", [i](GameData& g) { g.fixtures[i].away = g.fixtures[i].home; }},
        {at + "home", [i](GameData& g) { g.fixtures[i].home = -1; }},
        {at + "date",
         [i, league_day](GameData& g) { g.fixtures[i].date = g.calendar[league_day - 1].date; }},
    };
    for (const auto& c : cases)
        test::ExpectChangeRefused(booked, "amistosos.s14", c.field, c.change);
}

}  // namespace
}  // namespace kv
