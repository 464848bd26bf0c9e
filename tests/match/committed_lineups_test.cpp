#include "match/committed_lineups.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <iterator>
#include <span>
#include <vector>

#include "core/field_readers.h"
#include "core/game_data.h"
#include "match/human_lineup.h"
#include "match_world.h"

namespace kv {
namespace {

// A human club's line-up sent out as the window's "Jogar" sends it, and a second club to take
// its players.
struct SentOut {
    int club = -1;
    int other = -1;
    int index = -1;
    t_match_strength sent{};
    SentOut() {
        testing::StartMatchDay();
        club = testing::AddTeam(true);
        testing::AddSquad(club, 70);
        other = testing::AddTeam(true);
        testing::AddSquad(other, 60);
        Game().game_state.league_club_count = 2;  // clubs, not national teams
        Game().PlayerTeamsChanged();
        HumanLineup lineup(Game(), club, false);
        lineup.AutoSelect(4);
        index = lineup.Commit();
        sent = Game().match_strengths[index];
    }
    const t_match_strength& now() const { return Game().match_strengths[index]; }
    int Starters() const {
        return static_cast<int>(std::count_if(std::begin(now().players), std::end(now().players),
                                              [](int p) { return p > 0; }));
    }
    bool Holds(int player) const {
        return std::find(std::begin(now().players), std::end(now().players), player) !=
                   std::end(now().players) ||
               std::find(std::begin(now().bench), std::end(now().bench), player) !=
                   std::end(now().bench);
    }
};

TEST(CommittedLineups, NobodyLeftLeavesTheRecordAsItWasSentOut) {
    SentOut s;
    EXPECT_EQ(MendCommittedLineup(Game(), s.club), 0);
    EXPECT_EQ(std::memcmp(&s.sent, &s.now(), sizeof s.sent), 0);
}

TEST(CommittedLineups, ALeaverIsReplacedByTheBestFitAndTheOthersStay) {
    struct Case {
        const char* what;
        int slot;        // 1..11 of the starter who leaves, 0 for a substitute
        int bench;       // 1..7 of the substitute who leaves
        int position;    // the replacement's position group
        int from_bench;  // 1: he was a substitute; -1: either
    };
    const Case cases[] = {
        {"goalkeeper", 11, 0, 0, 1},  // the reserve keeper, not a full-back of the stands
        {"outfield starter", 5, 0, -1, -1},
        {"substitute", 0, 3, -1, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SentOut s;
        const int leaver = c.slot ? s.sent.players[c.slot - 1] : s.sent.bench[c.bench - 1];
        ASSERT_GT(leaver, 0);
        Game().SetPlayerTeam(leaver, s.other);
        EXPECT_EQ(MendCommittedLineup(Game(), s.club), c.slot ? 1 : 0);
        EXPECT_FALSE(s.Holds(leaver));
        EXPECT_FALSE(Game().players[leaver].on_pitch);
        EXPECT_EQ(s.Starters(), 11);
        for (int slot = 1; slot <= 11; ++slot) {
            const int p = s.now().players[slot - 1];
            EXPECT_EQ(Game().players[p].team, s.club);
            EXPECT_TRUE(Game().players[p].on_pitch);
            if (slot != c.slot) {
                EXPECT_EQ(p, s.sent.players[slot - 1]) << slot;
            }
        }
        if (!c.slot) continue;
        const int in = s.now().players[c.slot - 1];
        const bool was_substitute =
            std::find(std::begin(s.sent.bench), std::end(s.sent.bench), in) !=
            std::end(s.sent.bench);
        if (c.from_bench >= 0) {
            EXPECT_EQ(was_substitute, c.from_bench == 1);
        }
        if (c.position >= 0) {
            EXPECT_EQ(Game().players[in].position, c.position);
        }
        // Off the bench he stepped up from.
        EXPECT_EQ(std::count(std::begin(s.now().bench), std::end(s.now().bench), in), 0);
    }
}

// Who may fill a place a leaver left is whom the coach's list lets him choose: a player who moved
// between two coaches' clubs today does not, one the club bought from a computer club today
// does. Everybody the line-up left out goes first, but for that one player.
TEST(CommittedLineups, ThePlaceGoesOnlyToAPlayerTheListWouldLetTheCoachChoose) {
    for (const bool between_coaches : {true, false}) {
        SCOPED_TRACE(between_coaches ? "moved between two coaches' clubs today"
                                     : "bought from a computer club today");
        SentOut s;
        GameData& data = Game();
        std::vector<int> spare;
        for (const int p : data.PlayersOf(s.club))
            if (!s.Holds(p)) spare.push_back(p);
        ASSERT_FALSE(spare.empty());
        for (const int p : spare) data.SetPlayerTeam(p, s.other);
        for (const int p : s.sent.bench)
            if (p > 0) data.SetPlayerTeam(p, s.other);
        const int newcomer = spare.front();
        data.SetPlayerTeam(newcomer, s.club);
        data.players[newcomer].moved_this_round = between_coaches ? 1 : 0;
        // The move is today's in the transfer log, whichever club he came from.
        t_transfer& move = AppendRecord(data.transfer_log);
        move.player = newcomer;
        move.date = TodayDate(data);
        move.from_team = s.other;
        move.to_team = s.club;
        const int leaver = s.sent.players[2];
        data.SetPlayerTeam(leaver, s.other);
        EXPECT_EQ(MendCommittedLineup(data, s.club), 1);
        EXPECT_EQ(s.now().players[2], between_coaches ? 0 : newcomer);
        EXPECT_EQ(s.Starters(), between_coaches ? 10 : 11);
        EXPECT_EQ(s.Holds(newcomer), !between_coaches);
    }
}

// A starter who left and came back the same day (borrowed and the loan cancelled, bought and won
// back at an auction) is at his club, but moved between two coaches' clubs today: his place
// goes to another.
TEST(CommittedLineups, AStarterBackTheSameDayIsReplaced) {
    SentOut s;
    const int back = s.sent.players[6];
    Game().players[back].moved_this_round = 1;
    EXPECT_EQ(MendCommittedLineup(Game(), s.club), 1);
    EXPECT_FALSE(s.Holds(back));
    EXPECT_FALSE(Game().players[back].on_pitch);
    EXPECT_FALSE(Game().players[back].played_match);
    EXPECT_EQ(s.Starters(), 11);
    EXPECT_EQ(Game().players[back].team, s.club);
}

// A record every player of which has left is the club's all the same: the players it still has
// fill it, as for any other leaver; only a club with nobody left plays with nobody.
TEST(CommittedLineups, ASideAllOfWhoseSentOutPlayersLeftIsFilledFromTheRest) {
    for (const bool anybody_left : {true, false}) {
        SCOPED_TRACE(anybody_left ? "the rest of the squad is there" : "nobody is left");
        SentOut s;
        for (const int p : s.sent.players) Game().SetPlayerTeam(p, s.other);
        for (const int p : s.sent.bench)
            if (p > 0) Game().SetPlayerTeam(p, s.other);
        const std::span<const std::int32_t> rest = Game().PlayersOf(s.club);
        const std::vector<int> still(rest.begin(), rest.end());
        if (!anybody_left)
            for (const int p : still) Game().SetPlayerTeam(p, s.other);
        ASSERT_EQ(Game().PlayersOf(s.club).empty(), !anybody_left);
        EXPECT_EQ(MendCommittedLineup(Game(), s.club), 11);
        EXPECT_EQ(s.Starters(), anybody_left ? std::min<int>(11, static_cast<int>(still.size())) : 0);
        for (const int p : s.now().players) {
            if (p > 0) {
                EXPECT_EQ(Game().players[p].team, s.club);
            }
        }
        for (const int p : s.sent.players) EXPECT_FALSE(Game().players[p].on_pitch);
    }
}

}  // namespace
}  // namespace kv
