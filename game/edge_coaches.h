#pragma once
// The headless coaches who go to the edges of what the windows allow, as a player may: a squad
// filled to the most a human club holds, two players borrowed and two lent, a rival computer
// club bought from until the windows stop it, the bank loan to its ceiling; or a squad sold and
// lent down to the least, its veterans lent, an out-of-contract keeper sold and a friendly on
// every free day; and either way the widest wage the contract window takes. Each move goes
// through the rule its window calls, asked only while the window offers it.

#include <string_view>

namespace kv {

class GameData;
class DecisionSource;

enum class EdgeTemperament {
    kOrdinary,  // keeps well inside the limits
    kFills,     // goes to the top of the squad and of the bank loan
    kThins,     // goes to the bottom of the squad
};

// The temperament of the coach whose turn it is (`game_state.user_club`) in the season under
// way: fixed by the decisions' seed, the season and the coach's slot, and turning with the
// seasons, so that a loaded game keeps it and every career meets both edges within its first
// three seasons (two coaches meet them within two).
EdgeTemperament EdgeTemperamentOf(const GameData& data, const DecisionSource& source);

// The tally of the edges: "<edge> tried" for each move asked of its rule, "<edge> refused" when
// the rule turned it down, and "<edge> reached" when the window offered the move no longer.
void CountEdgeMove(DecisionSource& source, std::string_view edge, bool done);
void CountEdgeReached(DecisionSource& source, std::string_view edge);
// An edge that one move done reaches (a keeper sold, a contract at the widest wage): counted as
// CountEdgeMove does, and "reached" too when the move was done.
void CountOneMoveEdge(DecisionSource& source, std::string_view edge, bool done);

}  // namespace kv
