// The careers' tally of the sides that kicked off short: each player of the club left out of the
// eleven is filed under the one cause that kept him out, and a side counts a cause once.

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <span>
#include <vector>

#include "core/game_data.h"
#include "game/game_checks.h"
#include "match/match_day.h"
#include "tests/match/match_world.h"

namespace kv {
namespace {

enum class Cause { kInjured, kSuspended, kServedToday, kContractOver, kMovedToday, kFitLeftOut };

// Gives the player the cause, as the kick-off finds him after the day's clean-up.
void Give(GameData& data, int player, Cause cause, std::set<int>& moved_today) {
    t_player& p = data.players[static_cast<std::size_t>(player)];
    const int kind = data.game_state.match_kind;
    switch (cause) {
        case Cause::kInjured:
            p.injured_until = 30;
            break;
        case Cause::kSuspended:
            p.suspension[kind] = 1;
            break;
        case Cause::kServedToday:  // the clean-up served his ban: available again, out today
            data.served_bans.push_back(player);
            break;
        case Cause::kContractOver:
            p.contract_end = -1;
            break;
        case Cause::kMovedToday:
            moved_today.insert(player);
            break;
        case Cause::kFitLeftOut:
            break;
    }
}

struct Expected {
    long long injured = 0, suspended = 0, contract_over = 0, moved_today = 0, left_out = 0;
};

struct Case {
    const char* what;
    std::vector<Cause> causes;  // one player left out of the eleven for each
    bool human_led = true;
    bool national = false;
    Expected counted;
};

// Side 0 of a computer-chosen match day keeps ten starters; every other player of its club is
// sent away but one for each cause of the case, who is left out with it.
ShortSides Tally(const Case& c) {
    testing::SetUpMatchDay(1);
    GameData& data = Game();
    data.game_state.league_club_count = c.national ? 0 : 2;
    data.day_match_count = 1;
    MatchDay::KickOff();
    jogos& m = data.day_matches[1];
    const int team = m.team[0];
    data.teams[static_cast<std::size_t>(team)].human = c.human_led ? 1 : 0;
    for (t_player& p : data.players) p.contract_end = 100'000;
    const int dropped = m.lineup[0][10];
    m.lineup[0][10] = 0;
    std::vector<int> out{dropped};
    const std::span<const std::int32_t> squad = data.PlayersOf(team);
    for (const int p : squad)
        if (p != dropped &&
            std::find(std::begin(m.lineup[0]), std::end(m.lineup[0]), p) == std::end(m.lineup[0]))
            out.push_back(p);
    EXPECT_GE(out.size(), c.causes.size());
    std::set<int> moved_today;
    for (std::size_t i = 0; i < out.size(); ++i) {
        if (i < c.causes.size())
            Give(data, out[i], c.causes[i], moved_today);
        else
            data.SetPlayerTeam(out[i], -1);
    }
    ShortSides tally;
    CountShortSides(data, moved_today, tally);
    return tally;
}

TEST(ShortSidesTally, EachPlayerLeftOutIsCountedOnceUnderHisOwnCause) {
    using enum Cause;
    const Case cases[] = {
        {"injured", {kInjured}, true, false, {.injured = 1}},
        {"suspended", {kSuspended}, true, false, {.suspended = 1}},
        {"ban served by the day's clean-up", {kServedToday}, true, false, {.suspended = 1}},
        {"contract run out", {kContractOver}, true, false, {.contract_over = 1}},
        {"moved between two coaches' clubs today", {kMovedToday}, true, false, {.moved_today = 1}},
        {"fit and left out", {kFitLeftOut}, true, false, {.left_out = 1}},
        // The computer's line-up does not ask for a contract, nor a national side's for one.
        {"a computer club's player out of contract",
         {kContractOver},
         false,
         false,
         {.left_out = 1}},
        {"a national side's player out of contract", {kContractOver}, true, true, {.left_out = 1}},
        {"a national side's player who moved today", {kMovedToday}, true, true, {.left_out = 1}},
        // A side counts each cause it met once, however many players it kept out.
        {"one of each",
         {kInjured, kSuspended, kServedToday, kContractOver, kMovedToday, kFitLeftOut},
         true,
         false,
         {1, 1, 1, 1, 1}},
        {"two injured", {kInjured, kInjured}, true, false, {.injured = 1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const ShortSides t = Tally(c);
        EXPECT_EQ(t.sides, 1);
        EXPECT_EQ(t.nobody, 0);
        EXPECT_EQ(t.too_few_players, 0);
        EXPECT_EQ(t.injured, c.counted.injured);
        EXPECT_EQ(t.suspended, c.counted.suspended);
        EXPECT_EQ(t.contract_over, c.counted.contract_over);
        EXPECT_EQ(t.moved_today, c.counted.moved_today);
        EXPECT_EQ(t.left_out, c.counted.left_out);
    }
}

// A side of nobody whose club has fewer than eleven players counts both.
TEST(ShortSidesTally, ASideOfNobodyFromASquadUnderElevenCountsBoth) {
    testing::SetUpMatchDay(1);
    GameData& data = Game();
    data.game_state.league_club_count = 2;
    data.day_match_count = 1;
    MatchDay::KickOff();
    jogos& m = data.day_matches[1];
    const std::vector<std::int32_t> squad(data.PlayersOf(m.team[0]).begin(),
                                          data.PlayersOf(m.team[0]).end());
    for (std::size_t i = 10; i < squad.size(); ++i) data.SetPlayerTeam(squad[i], -1);
    std::fill(std::begin(m.lineup[0]), std::end(m.lineup[0]), 0);
    ShortSides tally;
    CountShortSides(data, {}, tally);
    EXPECT_EQ(tally.sides, 1);
    EXPECT_EQ(tally.nobody, 1);
    EXPECT_EQ(tally.too_few_players, 1);
    EXPECT_EQ(tally.left_out, 1) << "ten fit players who did not play";
}

}  // namespace
}  // namespace kv
