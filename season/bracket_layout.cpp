/*
 * Holds the bracket tables for each tournament kind, plus small lookups over them. Each stage
 * lists its range of ties. Each feed names the two earlier ties whose winners, or losers for a
 * third place, fill a tie.
 */
#include "season/bracket_layout.h"

#include "core/records_match.h"
#include "core/types.h"

namespace kv {
namespace {

constexpr BracketStage kWorldCupStages[] = {{4, 1, 8}, {5, 9, 4}, {6, 13, 2}, {7, 15, 2}};
// World cup: ties 1 to 8 feed ties 9 to 12 crosswise (tie 10 takes ties 5 and 6), and those feed
// 13 and 14. Tie 15 takes the winners of 13 and 14, and tie 16 takes their losers.
constexpr BracketFeed kWorldCupFeeds[] = {
    {5, 9, 1, 2, false},   {5, 10, 5, 6, false},   {5, 11, 3, 4, false},   {5, 12, 7, 8, false},
    {6, 13, 9, 10, false}, {6, 14, 11, 12, false}, {7, 15, 13, 14, false}, {7, 16, 13, 14, true},
};

constexpr BracketStage kNationsCupStages[] = {{4, 1, 4}, {5, 5, 2}, {6, 7, 2}};
constexpr BracketFeed kNationsCupFeeds[] = {
    {5, 5, 1, 2, false},
    {5, 6, 3, 4, false},
    {6, 7, 5, 6, false},
    {6, 8, 5, 6, true},
};

// The semi-finals' team A are the continental champions the draw placed.
constexpr BracketStage kClubWorldCupStages[] = {{1, 1, 2}, {2, 3, 2}, {3, 5, 2}};
// Stage 2's ties 3 and 4 keep their drawn team A and take the winner of tie 1 or tie 2 as team B.
constexpr BracketFeed kClubWorldCupFeeds[] = {
    {2, 3, 0, 1, false},
    {2, 4, 0, 2, false},
    {3, 5, 3, 4, false},
    {3, 6, 3, 4, true},
};

constexpr BracketLayout kWorldCup{kWorldCupStages, kWorldCupFeeds};
constexpr BracketLayout kNationsCup{kNationsCupStages, kNationsCupFeeds};
constexpr BracketLayout kClubWorldCup{kClubWorldCupStages, kClubWorldCupFeeds};
constexpr BracketLayout kNone{};

}  // namespace

const BracketLayout& BracketLayoutOf(int kind) {
    switch (kind) {
        case ckWorldCup:
            return kWorldCup;
        case ckAmericasNationsCup:
        case ckEuropeanNationsCup:
            return kNationsCup;
        case ckClubWorldCup:
            return kClubWorldCup;
        // Other kinds get empty spans, so FindBracketStage returns null for every stage.
        default:
            return kNone;
    }
}

const BracketStage* FindBracketStage(const BracketLayout& layout, int stage) {
    for (const BracketStage& s : layout.stages)
        if (s.stage == stage) return &s;
    return nullptr;
}

int LoserOf(const t_bracket_tie& tie) {
    // Any winner other than team A yields team A.
    return tie.winner == tie.team_a ? tie.team_b : tie.team_a;
}

int FedTeam(const t_bracket_tie& from, bool losers) {
    return losers ? LoserOf(from) : from.winner;
}

}  // namespace kv
