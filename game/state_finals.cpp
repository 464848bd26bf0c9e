/*
 * Ends each active state's championship once its two-leg final is played. Group top scorers are
 * awarded first, then each final is decided and its champion and runner-up get honours, results,
 * ranking points, coach stats and prize money, with a row added to the returned table. When the
 * home country's fourth division is regional, the clubs recorded as candidates at the end of the
 * group stage are ranked and the first twenty fill that division, which then gets its fixtures.
 * The dismissal step runs later, for human clubs still without a division after that.
 */
#include "game/state_finals.h"

#include <algorithm>

#include "core/game_data.h"
#include "core/lookups.h"
#include "core/record_sort.h"
#include "core/tallies.h"
#include "core/text_tables.h"
#include "match/confidence.h"
#include "match/match_events.h"
#include "match/ratings.h"
#include "season/coach_dismissals.h"
#include "season/fixture_list.h"
#include "season/histories.h"
#include "season/prize_money.h"
#include "season/schedule_generator.h"

namespace kv {

namespace {

// The division is written through index kRegionalDivision - 1 of the league configuration's tables
// and becomes its new division count.
constexpr int kRegionalDivision = 4;
constexpr int kRegionalClubs = 20;

// Linear search: returns the first candidate record for the team, or null when the team was never
// recorded.
t_regional_candidate* CandidateOf(GameData& data, int team) {
    for (t_regional_candidate& c : data.regional_division_candidates)
        if (c.team == team) return &c;
    return nullptr;
}

// Human clubs first, then more points, then more goals.
int CompareCandidateStrength(const t_regional_candidate& a, const t_regional_candidate& b) {
    // Returning -1 puts a first, so a human club outranks any computer club whatever its points.
    if (a.human != b.human) return a.human ? -1 : 1;
    if (a.points != b.points) return Descending(a.points, b.points);
    return Descending(a.goals_for, b.goals_for);
}

// Records are scanned in their current order, so the sort done before the first call decides which
// club of a state comes out. A taken record keeps its place but gets team -1, so later calls and
// the final fill skip it. Returns -1 when the state has nothing left.
int TakeStateCandidate(GameData& data, int state) {
    for (t_regional_candidate& c : data.regional_division_candidates)
        if (c.team >= 0 && c.state == state && InTable(data.teams, c.team) &&
            data.teams[c.team].division == 0) {
            const int team = c.team;
            c.team = -1;
            return team;
        }
    return -1;
}

// Clubs are chosen in order: one from each of the four listed states, then two passes taking one
// club per active state, then the rest of the sorted candidates until twenty. Fewer than twenty,
// or no home league configuration, leaves every division untouched.
void FormRegionalDivision(GameData& data) {
    auto& candidates = data.regional_division_candidates;
    // Group, then group position, then strength: group 1 champions come before group 1 runners-up,
    // and these before any group 2 clubs.
    QuickSortRecords(candidates, [](const t_regional_candidate& a, const t_regional_candidate& b) {
        if (a.group != b.group) return a.group < b.group ? -1 : 1;
        if (a.group_position != b.group_position)
            return a.group_position < b.group_position ? -1 : 1;
        return CompareCandidateStrength(a, b);
    });
    std::vector<int> chosen;
    for (const int state : {25, 18, 10, 22}) {
        const int team = TakeStateCandidate(data, state);
        if (team >= 0) chosen.push_back(team);
    }
    // In each pass every active state gives at most one club, and those clubs are ordered among
    // themselves by strength, so a state's second club only comes in the second pass.
    for (int pass = 0; pass < 2; ++pass) {
        std::vector<t_regional_candidate> found;
        for (int state = 0; state < kStateCount; ++state) {
            if (!data.state_leagues[state].active) continue;
            // Taking marks the record, so keep a copy of it for the ordering.
            t_regional_candidate copy{};
            for (const t_regional_candidate& c : candidates)
                if (c.team >= 0 && c.state == state && data.teams[c.team].division == 0) {
                    copy = c;
                    break;
                }
            const int team = TakeStateCandidate(data, state);
            if (team < 0) continue;
            copy.team = team;
            found.push_back(copy);
        }
        QuickSortRecords(found, CompareCandidateStrength);
        for (const t_regional_candidate& c : found) chosen.push_back(c.team);
    }
    // Candidates left after the passes are taken in the sorted order until twenty are chosen.
    for (t_regional_candidate& c : candidates)
        if (static_cast<int>(chosen.size()) < kRegionalClubs && c.team >= 0) {
            chosen.push_back(c.team);
            c.team = -1;
        }
    if (static_cast<int>(chosen.size()) < kRegionalClubs) return;
    const int config = FindLeagueConfig(data, kHomeCountry);
    if (config < 0) return;
    t_league_config& league = data.league_configs[config];
    // Each club is placed both in the division's club list and as its starting standings, in the
    // same order.
    for (int slot = 0; slot < kRegionalClubs; ++slot) {
        league.division_clubs[kRegionalDivision - 1][slot] = chosen[slot];
        league.standings[kRegionalDivision - 1][slot] = chosen[slot];
        data.teams[chosen[slot]].division = kRegionalDivision;
    }
    league.division_count = kRegionalDivision;
    BuildRegionalDivisionFixtures(data, config);
}

// Looks only at the top scorer of group 1 for the current season; an empty string comes back when
// there is no entry or its player or club is out of the tables.
std::string TopScorerText(const GameData& data, int state) {
    const int competition = FindCompetitionId(data, ckStateChampionship, -1, -1, state, 1);
    const int entry = FindTopScorerEntry(data, competition, data.game_state.season);
    if (!InTable(data.top_scorers, entry)) return {};
    const t_top_scorer& s = data.top_scorers[entry];
    if (!InTable(data.players, s.player) || !InTable(data.teams, s.team)) return {};
    return StateTopScorerText(data.players[s.player].name.str(), data.teams[s.team].name.str(),
                              s.goals);
}

}  // namespace

// With goals = 12 the text ends " - 12 gols"; the counts are not pluralised by value.
std::string StateTopScorerText(const std::string& player, const std::string& club, int goals) {
    return player + " (" + club + ") - " + std::to_string(goals) + " gols";
}

StateChampionsTable CloseStateChampionships(GameData& data) {
    StateChampionsTable table;
    table.title = "Campeões Estaduais " + std::to_string(SeasonYear(data.game_state.season));
    // Every group of every active state gets its top scorer awarded before any final is settled.
    for (int state = 0; state < kStateCount; ++state) {
        const t_state_league& league = data.state_leagues[state];
        if (!league.active) continue;
        for (int g = 1; g <= league.group_count; ++g)
            AwardTopScorer(ckStateChampionship, -1, -1, state, g);
    }
    for (int state = 0; state < kStateCount; ++state) {
        // A copy of the league record, so nothing done below writes to the state's finals data.
        const t_state_league league = data.state_leagues[state];
        if (!league.active) continue;
        if (!InTable(data.teams, league.finalist_a) || !InTable(data.teams, league.finalist_b))
            continue;
        // The winner is worked out from both legs' scores; the runner-up is simply the other
        // finalist.
        const int champion =
            StateFinalWinner(league.finalist_a, league.finalist_b, league.final_goals_a1,
                             league.final_goals_b1, league.final_goals_a2, league.final_goals_b2);
        const int runner_up = champion == league.finalist_a ? league.finalist_b : league.finalist_a;
        const int coach = data.teams[champion].coach;
        AddHonour(data, ckStateChampionship, champion, -1, -1, state, 1, 1);
        AddHonour(data, ckStateChampionship, runner_up, -1, -1, state, 1, 2);
        AddPlacingRecord(data, ckStateChampionship, champion, coach, state, 1, kHomeCountry);
        // The final overrides the group standing: a group runner-up that wins the final gets
        // position 1, so it sorts ahead of the group winner when the division is formed.
        if (data.game_state.home_regional_division) {
            if (t_regional_candidate* c = CandidateOf(data, champion)) c->group_position = 1;
            if (t_regional_candidate* c = CandidateOf(data, runner_up)) c->group_position = 2;
        }
        StateChampionRow row;
        row.state = state;
        row.code = std::string(state_codes[state]);
        row.champion = champion;
        row.runner_up = runner_up;
        row.top_scorer = TopScorerText(data, state);
        table.rows.push_back(row);
        AddCoachSeasonStat(data, coach, champion, 1, "tit");
        AddToCount(data.teams[champion].state_titles, 1);
        RecordCompetitionResult(champion, 1, ckStateChampionship, 1);
        RecordCompetitionResult(runner_up, 2, ckStateChampionship, 1);
        // The 15 "pr" points go only to a champion whose coach is in the coach table.
        if (InTable(data.coaches, coach)) AddCoachSeasonStat(data, coach, champion, 15, "pr");
        AddToCount(data.teams[champion].ranking_points[ckStateChampionship - 1], 5);
        AddToCount(data.teams[runner_up].ranking_points[ckStateChampionship - 1], 3);
        PayPrize(data, champion, 1'000'000);
        PayPrize(data, runner_up, 500'000);
    }
    // The candidates are cleared after forming the division, so a later close starts from the list
    // rebuilt at the next group stage.
    if (data.game_state.home_regional_division) {
        FormRegionalDivision(data);
        data.regional_division_candidates.clear();
    }
    return table;
}

// The dismissal list is rebuilt from empty on each call.
void ReleaseCoachesWithoutDivision(GameData& data, GameWindows& windows) {
    data.state_dismissals.clear();
    // Only the first league_club_count clubs are checked, capped at the size of the team table.
    const int clubs = std::min<int>(data.game_state.league_club_count, data.teams.size());
    for (int club = 0; club < clubs; ++club) {
        const t_team& team = data.teams[club];
        if (team.division != 0 || !team.human) continue;
        // The coach is stored before DismissHumanCoach runs, so the list keeps the coach the club
        // had.
        data.state_dismissals.push_back({team.coach, club});
        ShowDismissal(windows, DismissHumanCoach(data, club));
    }
}

}  // namespace kv
