#pragma once
// A headless human coach's decisions on his club and his national team: friendlies, stadium,
// tickets, the bank loan, tactics, captain, set-piece taker, kit, shirt numbers, saved tactics,
// a line-up chosen by hand, call-ups, job offers, a resignation and the options a game saves,
// each drawn from the decisions' source and taken through the rule its window calls.

#include "game/game_windows.h"

namespace kv {

class GameData;
class DecisionSource;

// The decisions of the coach whose turn it is (`game_state.user_club`), in the main window
// before he presses "Jogar".
void TakeClubDecisions(GameData& data, DecisionSource& source);

// The line-up the coach sends out, chosen by hand, and committed as the line-up window's match
// button commits it. `national`: the national team he leads on a tournament day.
void CommitHumanLineup(GameData& data, int team, bool national, DecisionSource& source);

// The answer of a deciding coach to a window the rules open (a job offer, an invitation, a
// call-up, the pre-season friendlies, ...). `answered` false leaves the window to the automatic
// answer.
bool AnswerClubWindow(GameData& data, const WindowRequest& request, DecisionSource& source,
                      bool& answered);

}  // namespace kv
