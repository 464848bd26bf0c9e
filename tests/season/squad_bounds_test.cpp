#include "season/squad_bounds.h"

#include <gtest/gtest.h>

#include <functional>

#include "economy_world.h"
#include "season/purchase_negotiation.h"
#include "season/saved_game_consistency.h"
#include "season/transfers.h"

namespace kv {
namespace {

// The rule the moves ask and the load's check meet at the same count: a move the rule lets
// through leaves a squad the load takes, and the first one past it is refused by both.
TEST(SquadBounds, TheMovesRuleAndTheLoadsCheckMeetAtTheSameCount) {
    test::EconomyWorld w;
    const int human = w.AddClub({.human = true});
    const int league = w.AddClub();
    const int outside = w.AddClub();
    --w.data().game_state.league_club_count;  // the last club plays in no league
    for (const int size : {10, 11, 12, 13}) {
        SCOPED_TRACE(size);
        for (const int club : {human, league, outside}) {
            w.data().teams[club].squad_size = size;
            EXPECT_EQ(CanLose(w.data(), club), SquadSizeFault(w.data(), club, size - 1).empty());
            EXPECT_EQ(CanLose(w.data(), club, 2),
                      SquadSizeFault(w.data(), club, size - 2).empty());
        }
    }
    EXPECT_TRUE(CanLose(w.data(), outside, 13));
    for (const int size : {26, 27, 28, 29}) {
        SCOPED_TRACE(size);
        w.data().teams[human].squad_size = size;
        EXPECT_EQ(HasRoomFor(w.data(), human), SquadSizeFault(w.data(), human, size + 1).empty());
        EXPECT_EQ(HasRoomFor(w.data(), human, 2),
                  SquadSizeFault(w.data(), human, size + 2).empty());
    }
    // A computer club is held to the same room, though the load bounds it only once a coach
    // takes it over: then it must already fit.
    w.data().teams[league].squad_size = kMaxHumanSquad;
    EXPECT_FALSE(HasRoomFor(w.data(), league));
    EXPECT_TRUE(HasRoomFor(w.data(), league, 0));
}

// A club outside the leagues plays the continental cups and the club world cup: while it has a
// match to play, a coach's purchase and the computer's replacement purchase take it no lower
// than a league club's 11, and once it has none they may.
TEST(SquadBounds, AClubOutsideTheLeaguesKeepsElevenWhileItHasAMatchToPlay) {
    struct Case {
        const char* what;
        std::function<void(GameData&, int club, int other)> set_up;
        bool held;
    };
    const Case cases[] = {
        {"in the continental cup",
         [](GameData& d, int club, int) { d.teams[club].in_continental_cup = 1; }, true},
        {"in the second continental cup",
         [](GameData& d, int club, int) { d.teams[club].in_second_continental_cup = 1; }, true},
        {"in the club world cup",
         [](GameData& d, int club, int) { d.teams[club].in_club_world_cup = 1; }, true},
        {"a fixture to play",
         [](GameData& d, int club, int other) {
             d.fixtures.push_back({.home = other, .away = club});
         },
         true},
        {"a friendly to play",
         [](GameData& d, int club, int other) {
             d.friendlies.push_back({.home = club, .away = other});
         },
         true},
        {"its fixture played",
         [](GameData& d, int club, int other) {
             d.fixtures.push_back({.home = club, .away = other, .played = 1});
         },
         false},
        {"out of every competition", [](GameData&, int, int) {}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        test::EconomyWorld w;
        const int user = w.AddClub({.human = true, .cash_units = 50'000'000});
        w.AddSquad(user, {2, 2, 2, 3, 2});
        const int buyer = w.AddClub();  // a computer club that has sold a forward
        w.AddSquad(buyer, {2, 2, 2, 3, 2});
        const int outside = w.AddClub();
        --w.data().game_state.league_club_count;
        w.data().game_state.background_club_count = 1;
        w.AddSquad(outside, {2, 2, 2, 3, 2});
        c.set_up(w.data(), outside, buyer);
        const int forward = w.data().PlayersOf(outside).back();
        ASSERT_EQ(w.data().players[forward].position, posForward);

        EXPECT_EQ(CanLose(w.data(), outside), !c.held);
        EXPECT_TRUE(CanLose(w.data(), outside, 0));
        EXPECT_EQ(BuyReplacementPlayer(w.data(), buyer, posForward, 50, 100'000'000) >= 0, !c.held);
        if (c.held) {
            EXPECT_FALSE(CompletePurchase(w.data(), forward, user, 1'000, -1, false, 0));
            EXPECT_EQ(w.data().teams[outside].squad_size, kMinLeagueSquad);
        } else {
            EXPECT_EQ(w.data().teams[outside].squad_size, kMinLeagueSquad - 1);
        }
    }
}

}  // namespace
}  // namespace kv
