#include "game/market_decisions.h"

#include "core/game_data.h"
#include "game/decision_source.h"

namespace kv {

void TakeMarketDecisions(GameData&, DecisionSource&) {}

bool AnswerMarketWindow(GameData&, const WindowRequest&, DecisionSource&, bool& answered) {
    answered = false;
    return false;
}

}  // namespace kv
