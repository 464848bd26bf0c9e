/*
 * Checks two texts. AverageText prints at most two decimals with a comma and drops a zero
 * fraction. BestRatingsText lays out up to ten <IND>-tabbed lines of ranked ratings for one group
 * (or every group with -1), and rescales its column stops when the panel is wider than its base.
 */
#include "season/best_ratings_text.h"

#include <gtest/gtest.h>

#include "core/game_data.h"

namespace kv {
namespace {

TEST(AverageText, TwoDecimalsAtMostWithTheComma) {
    EXPECT_EQ(AverageText(7.456f), "7,46");
    EXPECT_EQ(AverageText(7.0f), "7");
    EXPECT_EQ(AverageText(7.5f), "7,5");
    EXPECT_EQ(AverageText(10.0f), "10");
}

TEST(BestRatingsText, TenLinesOfTheGroupRankedWithinThePanel) {
    GameData& data = Game();
    data.Reset();
    data.teams.resize(1);
    data.teams[0].name.set("Clube");
    data.players.resize(15);
    for (int p = 1; p < 15; ++p) {
        data.players[p].name.set("J" + std::to_string(p));
        // Player p is rated 9.0 - 0.1p, so J1 ranks first at 8,9. The field p % 2 puts odd players
        // in group 1 and even ones in group 0, which makes J13 the seventh of group 1.
        data.ranked_ratings.push_back({p, 9.0f - p * 0.1f, 5, 3, p % 2, 0});
    }
    const std::string header = BestRatingsText(data, 5);
    EXPECT_EQ(header.find("<IND x=\"5\">1"), std::string::npos) << "no one of group 5";
    const std::string odd = BestRatingsText(data, 1);
    EXPECT_NE(odd.find("<IND x=\"5\">1<IND x=\"25\">J1<IND x=\"137\">Clube<IND x=\"252\">8,9"
                       "<IND x=\"300\">5<br>"),
              std::string::npos);
    EXPECT_NE(odd.find("<IND x=\"5\">7<IND x=\"25\">J13<"), std::string::npos);
    const std::string all = BestRatingsText(data, -1);
    EXPECT_NE(all.find(">10<IND x=\"25\">J10<"), std::string::npos);
    EXPECT_EQ(all.find("J11<"), std::string::npos) << "ten lines at most";
    // A panel grown with its window keeps its columns in proportion, so a long club name does
    // not run into the average beside it.
    const std::string wide = BestRatingsText(data, 1, 504, 378);
    EXPECT_NE(wide.find("<IND x=\"7\">1<IND x=\"33\">J1<IND x=\"183\">Clube<IND x=\"336\">8,9"
                        "<IND x=\"400\">5<br>"),
              std::string::npos);
    EXPECT_EQ(BestRatingsText(data, 1, 378, 378), odd);
    EXPECT_EQ(BestRatingsText(data, 1, 0, 378), odd) << "a panel of no width changes nothing";
}

}  // namespace
}  // namespace kv
