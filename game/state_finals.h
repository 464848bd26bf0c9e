#pragma once
// The end of the state championships: the top scorers of every group paid, each state's
// final decided, the champions and runners-up recorded, counted and paid, and, when the
// home country's fourth division is regional, that division formed from the candidates.

#include <string>
#include <vector>

#include "game/game_windows.h"
#include "season/state_championships.h"

namespace kv {

class GameData;

struct StateChampionRow {
    int state = -1;
    std::string code;
    int champion = -1;
    int runner_up = -1;
    std::string top_scorer;  // empty when the first group has none
};

struct StateChampionsTable {
    std::string title;  // "Campeões Estaduais 2014"
    std::vector<StateChampionRow> rows;
};

// A state's top-scorer line: "Name (Club) - N gols".
std::string StateTopScorerText(const std::string& player, const std::string& club, int goals);

// Closes the championships (once, when both final legs are played).
StateChampionsTable CloseStateChampionships(GameData& data);

// "Continuar >>": the human coaches of league clubs left without a division lose them (a
// dismissal window each) and are listed for the job offers of the season change.
void ReleaseCoachesWithoutDivision(GameData& data, GameWindows& windows);

}  // namespace kv
