/*
 * Sets up the home country's state championships in data.state_leagues and marks each placed
 * club's state division. It also answers two questions: whether the playing groups can form a
 * regional division, and who wins a two-legged final.
 */
#include "season/state_championships.h"

#include <vector>

#include "core/game_data.h"
#include "core/random.h"
#include "season/draw_helpers.h"

namespace kv {
namespace {

constexpr int kGroupSize = 6;
constexpr int kGroupRows = 5;

// Six clubs to a group: 20 clubs make 3 groups, while fewer than 6 make none and leave the state
// inactive.
int GroupCountFor(int clubs) {
    if (clubs >= 24) return 4;
    if (clubs >= 18) return 3;
    if (clubs >= 12) return 2;
    if (clubs >= 6) return 1;
    return 0;
}

bool IsStateClub(const t_team& team) {
    return team.country == kHomeCountry && team.state >= 0 && team.state < kStateCount;
}

}  // namespace

void BuildStateLeagues(GameData& data) {
    const int end = ClubLimit(data);
    std::vector<std::vector<int>> clubs_of_state(kStateCount);
    for (int team = 0; team < end; ++team) {
        t_team& t = data.teams[team];
        if (t.country != kHomeCountry) continue;
        t.state_division = 0;
        t.in_state_league = 0;
        if (IsStateClub(t)) clubs_of_state[t.state].push_back(team);
    }

    bool any_active = false;
    for (int s = 0; s < kStateCount; ++s) {
        t_state_league& state = data.state_leagues[s];
        for (auto& group : state.groups) std::fill(std::begin(group), std::end(group), -1);
        state.group_count = GroupCountFor(static_cast<int>(clubs_of_state[s].size()));
        state.active = state.group_count > 0;
        state.has_human_club = 0;
        if (!state.active) continue;
        any_active = true;

        std::vector<RankedEntry> ranked;
        for (const int team : clubs_of_state[s])
            ranked.push_back({team, data.teams[team].level, RandInt(100)});
        SortRanked(ranked, Ties::LowestFirst);
        // One block more than the playing groups, at most five. With 20 clubs, 4 blocks take all
        // 20 and the last holds 2. With 40 clubs, 5 blocks take the first 30 in ranked order, and
        // the rest get no state division.
        const int groups = std::min(state.group_count + 1, kGroupRows);
        const int dealt = std::min<int>(static_cast<int>(ranked.size()), groups * kGroupSize);
        for (int i = 0; i < dealt; ++i)
            state.groups[i / kGroupSize][i % kGroupSize] = ranked[i].team;
        for (int g = 0; g < groups; ++g) ShuffleSlots(state.groups[g], true);
        for (int g = 0; g < groups; ++g)
            for (const int team : state.groups[g]) {
                if (team < 0) continue;
                // Clubs of the extra block also get state_division and in_state_league set.
                data.teams[team].state_division = g + 1;
                data.teams[team].in_state_league = 1;
                if (data.teams[team].human) state.has_human_club = 1;
            }
    }
    // Only switches the flag off; when some state is active the flag is left as it was.
    if (data.game_state.state_leagues_on && !any_active) data.game_state.state_leagues_on = 0;
}

bool EnoughClubsForRegionalDivision(const GameData& data) {
    int clubs = 0;
    for (const t_state_league& state : data.state_leagues) {
        if (!state.active) continue;
        const int groups = std::clamp(state.group_count, 0, kGroupRows);
        // Counts only the first group_count blocks, so the extra block's clubs do not count toward
        // the 32.
        for (int g = 0; g < groups; ++g)
            for (const int team : state.groups[g])
                if (InTable(data.teams, team) && data.teams[team].division == 0) ++clubs;
    }
    return clubs >= 32;
}

int StateFinalWinner(int finalist_a, int finalist_b, int a1, int b1, int a2, int b2) {
    const int wins_a = (a1 > b1) + (a2 > b2);
    const int wins_b = (b1 > a1) + (b2 > a2);
    if (wins_a != wins_b) return wins_a > wins_b ? finalist_a : finalist_b;
    // Equal wins go to the aggregate, and an equal aggregate to A: 2-1 then 0-2 is a win each,
    // with 2 against 3 on aggregate, so B.
    return b1 + b2 > a1 + a2 ? finalist_b : finalist_a;
}

}  // namespace kv
