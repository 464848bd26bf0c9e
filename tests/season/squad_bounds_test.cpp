#include "season/squad_bounds.h"

#include <gtest/gtest.h>

#include "economy_world.h"
#include "season/saved_game_consistency.h"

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

}  // namespace
}  // namespace kv
