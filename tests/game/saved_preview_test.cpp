// The load preview of a game saved by two hot-seat coaches on a world cup day: the hub gives the
// turn to a national team's coach, and the preview names him, his national team and his own
// club, whatever club the last club turn left as the user's.

#include <gtest/gtest.h>

#include <string>

#include "core/field_readers.h"
#include "core/game_data.h"
#include "core/pstring.h"
#include "core/save_game.h"
#include "core/saved_game.h"
#include "core/saved_game_files.h"
#include "game/headless_game.h"
#include "game/national_team_turn.h"
#include "tests/game/refused_saves.h"

namespace kv {
namespace {

TEST(SavedPreview, AWorldCupTurnSavedNamesItsCoachHisNationalTeamAndHisClub) {
    HeadlessGame game;
    ASSERT_EQ(game.StartNewGame(test::TwoCoachesSetup()), "");
    game.set_auction_bids(true);
    while (Game().game_state.match_kind != ckWorldCup && Game().game_state.season == 1)
        game.PlayRound();
    GameData& g = Game();
    ASSERT_EQ(g.game_state.match_kind, ckWorldCup);
    ASSERT_EQ(g.game_state.tournament_human_count, 2);
    // Each turn of the day as the hub hands it on, the game saved during it.
    int turns = 0;
    for (int slot = OpenNationalTeamTurn(g); slot > 0; slot = NextNationalTeamTurn(g, slot)) {
        RefreshNationalTeamTurn(g);
        const int team = g.game_state.national_team;
        SCOPED_TRACE(g.teams[team].name.str());
        ASSERT_TRUE(InTable(g.coaches, g.teams[team].coach));
        const t_coach& coach = g.coaches[g.teams[team].coach];
        RefreshPreviewNames(g);
        const SavedGamePreview preview = PreviewSavedGameHead(WriteSavedGame(g));
        EXPECT_EQ(preview.coach, coach.name.str());
        std::string club = g.teams[team].name.str();
        if (IsClub(g, coach.club)) club += " (" + g.teams[coach.club].name.str() + ")";
        PString<25> cut;  // as the game state holds it
        cut.set(club);
        EXPECT_EQ(preview.club, cut.str());
        ++turns;
        // "Escalar Time": his national team becomes the user's club for the line-up.
        StartNationalTeamLineup(g);
    }
    EXPECT_EQ(turns, 2);
}

}  // namespace
}  // namespace kv
