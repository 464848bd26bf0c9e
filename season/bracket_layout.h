#pragma once
// The layout of the single-match knock-out brackets (the national-team tournaments' and the club
// world cup's): which ties each stage plays and which ties of the stage before fill each tie of
// the next. The match day advances the brackets by it and the saved-game checks hold a saved
// bracket to it.

#include <span>

namespace kv {

struct t_bracket_tie;

struct BracketStage {
    int stage;      // tournament_round or club_world_cup_stage on the day it is played
    int first_tie;  // 1-based
    int ties;
};

// Tie `tie` of `stage` takes the winners (the losers for a third place) of ties `from_a` and
// `from_b`; a `from_a` of 0 leaves team A as the draw placed it.
struct BracketFeed {
    int stage;
    int tie;
    int from_a;
    int from_b;
    bool losers;
};

struct BracketLayout {
    std::span<const BracketStage> stages;
    std::span<const BracketFeed> feeds;
};

// The world cup (kind 7), the nations cups (kinds 8 and 9) and the club world cup (kind 5).
const BracketLayout& BracketLayoutOf(int kind);

// The stage `stage` of a layout; null when the layout plays no knock-out match at that stage.
const BracketStage* FindBracketStage(const BracketLayout& layout, int stage);

// The loser of a played tie.
int LoserOf(const t_bracket_tie& tie);
// The team a played tie feeds into the next stage's: its winner, or its loser for a third place.
int FedTeam(const t_bracket_tie& from, bool losers);

}  // namespace kv
