// The headless coaches at the edges of what the windows allow (game/edge_coaches.h): every
// coach meets each temperament within three seasons, a loaded game keeps the coach's, and a
// short seeded game of two coaches asks every edge's rule.

#include "game/edge_coaches.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "core/game_data.h"
#include "game/decision_source.h"
#include "game/headless_game.h"
#include "tests/game/refused_saves.h"

namespace kv {
namespace {

TEST(EdgeCoaches, EachSlotMeetsEveryTemperamentInThreeSeasonsWhateverTheSeed) {
    GameData data;
    data.game_state.human_count = 6;
    for (int slot = 0; slot < 6; ++slot) data.game_state.human_clubs[slot] = 10 + slot;
    for (const std::uint64_t seed : {1ULL, 24ULL, 77ULL, 2014ULL}) {
        const DecisionSource source(seed);
        for (int slot = 0; slot < 6; ++slot) {
            data.game_state.user_club = 10 + slot;
            std::set<EdgeTemperament> met;
            for (int season = 1; season <= 3; ++season) {
                data.game_state.season = season;
                const EdgeTemperament temperament = EdgeTemperamentOf(data, source);
                met.insert(temperament);
                // Asked again, and of a fresh source of the seed (a loaded game), it is the same.
                EXPECT_EQ(EdgeTemperamentOf(data, source), temperament);
                EXPECT_EQ(EdgeTemperamentOf(data, DecisionSource(seed)), temperament);
            }
            EXPECT_EQ(met.size(), 3u) << "seed " << seed << ", slot " << slot;
        }
    }
    // A club no human coach holds is an ordinary one's.
    data.game_state.user_club = 3;
    EXPECT_EQ(EdgeTemperamentOf(data, DecisionSource(1)), EdgeTemperament::kOrdinary);
}

// korvanel-sim --seed 77 --state-championships --humans 2 --national-team --auction-bids
// --human-decisions --seasons 2: the tally counts each edge's moves, and both ends of the squad
// are reached. Whether the game the edges leave holds its invariants is the bounds' business,
// checked by the games that play with checks on.
TEST(EdgeCoaches, TwoSeasonsOfTwoCoachesAskEveryEdgesRule) {
    HeadlessGame game;
    const HeadlessSetup setup = test::TwoCoachesSetup();
    ASSERT_EQ(game.StartNewGame(setup), "");
    game.set_auction_bids(true);
    game.set_national_team_coach(true);
    game.set_human_decisions(true, setup.seed);
    while (Game().game_state.season <= 2 && game.rounds_played() < 600) game.PlayRound();
    ASSERT_GT(Game().game_state.season, 2) << "two seasons were not played";
    const DecisionSource& tally = game.decisions();
    std::string taken;
    for (const auto& [kind, count] : tally.tally())
        taken += kind + " " + std::to_string(count) + "; ";
    for (const char* edge :
         {"squad filled to 28", "rival club bought from", "two borrowed", "two lent",
          "bank loan to its ceiling", "squad sold and lent down", "veterans lent",
          "out-of-contract keeper sold", "widest wage", "friendly on every free day"})
        EXPECT_GT(tally.taken("edge: " + std::string(edge) + " tried"), 0) << edge << ": " << taken;
    for (const char* edge : {"squad filled to 28", "squad sold and lent down", "two lent",
                             "bank loan to its ceiling", "friendly on every free day"})
        EXPECT_GT(tally.taken("edge: " + std::string(edge) + " reached"), 0)
            << edge << ": " << taken;
    // One move done is the whole of these edges: each one done reaches it.
    for (const char* edge : {"out-of-contract keeper sold", "widest wage"}) {
        const std::string name = "edge: " + std::string(edge);
        const int done = tally.taken(name + " tried") - tally.taken(name + " refused");
        EXPECT_GT(done, 0) << edge << ": " << taken;
        EXPECT_EQ(tally.taken(name + " reached"), done) << edge << ": " << taken;
    }
    Game().Reset();
}

}  // namespace
}  // namespace kv
