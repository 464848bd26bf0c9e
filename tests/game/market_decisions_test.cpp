// The headless coaches' market decisions over two seeded seasons: every kind of decision the
// market windows give a coach is taken and counted in the game's tally of decisions (the one
// `korvanel-sim --human-decisions` prints), the game's invariants hold after every round, and the
// game saved after every round is one the load takes.

#include "game/market_decisions.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <string>

#include "core/game_data.h"
#include "game/decision_source.h"
#include "game/headless_game.h"
#include "season/load_game.h"
#include "tests/game/refused_saves.h"

namespace kv {
namespace {

TEST(MarketDecisions, TwoSeasonsOfTwoCoachesTakeEveryKindAndEverySaveLoads) {
    HeadlessGame game;
    // korvanel-sim --seed 78 --state-championships --humans 2 --national-team --auction-bids
    // --human-decisions
    // A computer club bids for a coach's player on about one turn in 25, and never for a squad
    // below 15: the coach who thins his squad (game/edge_coaches.h) takes every bid but draws
    // none once thinned, and the others turn down some by their own draws. Bids are few in two
    // seasons, and in the game of seed 77 the three that came were all turned down; this seed's
    // game meets both answers.
    HeadlessSetup setup = test::TwoCoachesSetup();
    setup.seed = 78;
    ASSERT_EQ(game.StartNewGame(setup), "");
    game.set_auction_bids(true);
    game.set_human_decisions(true, setup.seed);
    game.set_checking(true);
    const std::string file = (std::filesystem::temp_directory_path() /
                              ("kv_market_decisions_" + std::to_string(getpid()) + ".s14"))
                                 .string();
    int refused = 0;
    while (Game().game_state.season <= 2 && game.rounds_played() < 400) {
        game.PlayRound();
        ASSERT_EQ(game.broken_invariant(), "");
        // Saved as the runner saves; the load replaces the running game, and the play goes on
        // with the one it had.
        ASSERT_EQ(game.SaveGame(file), "");
        const GameData kept = Game();
        const LoadOutcome loaded = LoadGameFromFile(file);
        Game() = kept;
        if (!loaded.loaded && ++refused <= 3)
            ADD_FAILURE() << "round " << game.rounds_played() << ": " << loaded.message;
    }
    std::filesystem::remove(file);
    EXPECT_EQ(refused, 0);
    EXPECT_GT(Game().game_state.season, 2) << "two seasons were not played";

    // Both coaches' clubs hold the highest reputation: no player they want refuses them for a
    // weaker club, so that refusal is not among the kinds asked for. The club's own decisions
    // share the tally: the bank loan's kinds are apart from the loans of players.
    const DecisionSource& tally = game.decisions();
    std::string taken;
    for (const auto& [kind, count] : tally.tally())
        taken += kind + " " + std::to_string(count) + "; ";
    for (const char* kind :
         {"contract renewed", "counter-demand accepted", "counter-demand refused",
          "contract above the ceiling", "listed for sale", "taken off the sale list",
          "offered for loan", "loan offer withdrawn", "loan cancelled", "loaned player bought",
          "loan taken", "retired", "purchase", "offer refused", "bid accepted", "bid refused",
          "loan request accepted", "loan request refused", "ticket price"})
        EXPECT_GT(tally.taken(kind), 0) << kind << " never taken: " << taken;
    EXPECT_GT(tally.taken("sold at auction") + tally.taken("auction without a buyer"), 0) << taken;
}

}  // namespace
}  // namespace kv
