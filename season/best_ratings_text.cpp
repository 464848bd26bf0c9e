/*
 * Builds the mark-up for the best-rating panels. AverageText formats each average, and
 * BestRatingsText writes a header plus up to kPanelLines lines from data.ranked_ratings, placing
 * every column with an IND tab scaled to the panel's width.
 */
#include "season/best_ratings_text.h"

#include <cmath>
#include <cstdio>

#include "core/game_data.h"
#include "season/player_match_ratings.h"

namespace kv {
namespace {

constexpr int kPanelLines = 10;

std::string Tab(int x) {
    return "<IND x=\"" + std::to_string(x) + "\">";
}

}  // namespace

std::string AverageText(float average) {
    char text[32];
    // Trims the trailing zeros, then a bare point, and swaps the point for a comma, so 7.50 gives
    // 7,5 and 7.00 gives 7.
    std::snprintf(text, sizeof text, "%.2f", static_cast<double>(average));
    std::string shown = text;
    while (!shown.empty() && shown.back() == '0') shown.pop_back();
    if (!shown.empty() && shown.back() == '.') shown.pop_back();
    for (char& c : shown)
        if (c == '.') c = ',';
    return shown;
}

std::string BestRatingsText(const GameData& data, int group, int width, int designed_width) {
    // A non-positive width leaves the columns at their designed places.
    if (width <= 0 || designed_width <= 0) width = designed_width = 1;
    // The columns keep their places across the panel at any width, rounded to the pixel.
    const auto Column = [&](int x) {
        // Rounds to the nearest pixel; for example, x 137 at width 400 of 320 gives (54,800 + 160)
        // / 320 = 171.
        return Tab(static_cast<int>((static_cast<long long>(x) * width + designed_width / 2) /
                                    designed_width));
    };
    std::string text = Column(5) + Column(25) + "Jogador" + Column(137) + "Clube" + Column(252) +
                       "Média" + Column(300) + "J<br>";
    int rank = 0;
    for (const t_ranked_rating& r : data.ranked_ratings) {
        if (group >= 0 && r.group != group) continue;
        // Rank counts only this group's lines, and out-of-range player or club indices print blank
        // names.
        if (++rank > kPanelLines) break;
        const std::string player = r.player >= 0 && r.player < static_cast<int>(data.players.size())
                                       ? data.players[r.player].name.str()
                                       : std::string();
        const std::string club = r.team >= 0 && r.team < static_cast<int>(data.teams.size())
                                     ? data.teams[r.team].name.str()
                                     : std::string();
        text += Column(5) + std::to_string(rank) + Column(25) + player + Column(137) + club +
                Column(252) + AverageText(r.average) + Column(300) + RatingText(r.matches) + "<br>";
    }
    return text;
}

}  // namespace kv
