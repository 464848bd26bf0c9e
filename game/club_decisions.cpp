#include "game/club_decisions.h"

#include "core/game_data.h"
#include "game/decision_source.h"
#include "match/human_lineup.h"

namespace kv {

void TakeClubDecisions(GameData&, DecisionSource&) {}

void CommitHumanLineup(GameData& data, int team, bool national, DecisionSource&) {
    CommitComputerLineup(data, team, national);
}

bool AnswerClubWindow(GameData&, const WindowRequest&, DecisionSource&, bool& answered) {
    answered = false;
    return false;
}

}  // namespace kv
