#pragma once
// The players' rating totals, kept per player and competition for the whole game: the best
// ratings are ranked by their averages, and only players with enough matches counted qualify,
// so a total's count is a divisor, an eligibility and a sort key.

#include <string>

namespace kv {

class GameData;

// Empty when every rating total counts no more matches than the seasons played can hold for
// its competition (a day of the competition's kind at most, as the calendar lays them out) and
// sums no more than the best rating, 10, for each; else the first that does not, naming its
// field.
std::string RatingTotalsFault(const GameData& game);

}  // namespace kv
