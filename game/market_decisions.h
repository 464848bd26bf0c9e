#pragma once
// A headless human coach's decisions on the transfer market: purchases, sales and the sale
// list, loans taken and given, contracts renewed, players released and retired, each drawn
// from the decisions' source and taken through the rule its window calls.

#include "game/game_windows.h"

namespace kv {

class GameData;
class DecisionSource;

// The market decisions of the coach whose turn it is (`game_state.user_club`), in the main
// window before he presses "Jogar".
void TakeMarketDecisions(GameData& data, DecisionSource& source);

// The answer of a deciding coach to a market window the rules open (an offer for one of his
// players, a loan request, ...). `answered` false leaves the window to the automatic answer.
bool AnswerMarketWindow(GameData& data, const WindowRequest& request, DecisionSource& source,
                        bool& answered);

}  // namespace kv
