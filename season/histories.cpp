/*
 * Records the season's history: honours, placing records, top scorers and each coach's season line
 * per club, and answers which team a past honour went to. AddHonour resolves the competition
 * through the registry, fills the coach and, for a top-two finish that counts, feeds
 * RaiseReputation, which turns accumulated points into a reputation level that only goes up. Coach
 * lines are found through an index of the current season's lines, so each append must be reported
 * to it. Champion look-ups read the honours list, the newest first or the oldest first depending
 * on the query.
 */
#include "season/histories.h"

#include <array>
#include <string>

#include "core/game_data.h"
#include "core/lookups.h"
#include "core/tallies.h"
#include "season/season_lines.h"

namespace kv {
namespace {

// The index key pairs coach and team, so a coach who changes club in a season gets a separate line
// for each club.
struct CoachLineKey {
    std::uint64_t operator()(const t_coach_season& s) const { return PairKey(s.coach, s.team); }
};
// Every match adds to both coaches' lines of the season.
CurrentSeasonIndex<t_coach_season, CoachLineKey> coach_lines_index;

// The key whose count a test has the writer add without its bound; empty for none.
std::string unbounded_key;

// Every key goes through AddToCount except the one SetCoachLineUnboundedForTest names, which gets
// the plain sum cast back to 32 bits.
void AddToLine(std::int32_t& count, std::string_view key, std::int64_t amount) {
    if (!unbounded_key.empty() && key == unbounded_key)
        count = static_cast<std::int32_t>(count + amount);
    else
        AddToCount(count, amount);
}

// [placing - 1][kind - 1] for kinds 1..10.
constexpr std::array<std::array<int, 10>, 2> kReputationPoints = {{
    {500, 200, 10, 5000, 40000, 1000, 0, 0, 0, 1000},
    {90, 50, 5, 1000, 1000, 500, 0, 0, 0, 500},
}};

// A national-team tournament whose team has no coach records kNationalTeamCoachBase plus the
// team's state. Club kinds from friendly to second cup, and the super cup, record the team's
// coach. Any other kind records -1.
int HonourCoach(const GameData& data, int kind, int team) {
    const t_team& t = data.teams[static_cast<std::size_t>(team)];
    if (IsNationalTeamTournament(kind))
        return t.coach >= 0 ? t.coach : kNationalTeamCoachBase + t.state;
    if ((kind >= ckFriendly && kind <= ckSecondContinentalCup) || kind == ckSuperCup)
        return t.coach;
    return -1;
}

// For example, a league winner of division 2 earns nothing, while a national-cup runner-up
// (placing 2) does.
bool EarnsReputation(int kind, int division, int state_division, int placing) {
    if (placing != 1 && placing != 2) return false;
    // Only the top flight counts: the first division of a league and the first group of a
    // state championship (the state titles are closed with the group in state_division).
    if (kind == ckNationalLeague) return division == 1;
    if (kind == ckStateChampionship) return state_division == 1;
    return (kind >= ckFriendly && kind <= ckSecondContinentalCup) || kind == ckSuperCup;
}

// The registry id of a competition, 0 when it is not registered; honours of an unregistered
// competition name no competition, so no look-up may match them.
int RegisteredCompetition(const GameData& data, int kind, int country, int division) {
    return FindCompetitionId(data, kind, country, division, -1, -1);
}

// Scanning from the back makes the most recently appended honour win. any_season drops the season
// test, and competition 0 returns -1 without a scan.
int NewestHonourTeam(const GameData& data, int competition, int season, bool any_season) {
    if (competition == 0) return -1;
    for (auto h = data.honours.rbegin(); h != data.honours.rend(); ++h)
        if (h->competition == competition && h->placing == 1 && (any_season || h->season == season))
            return h->team;
    return -1;
}

}  // namespace

void AddHonour(GameData& data, int kind, int team, int country, int division, int state,
               int state_division, int placing) {
    // A team outside the table records no honour and raises no reputation.
    if (!InTable(data.teams, team)) return;
    t_honour& h = AppendRecord(data.honours);
    h.season = data.game_state.season;
    h.competition = FindCompetitionId(data, kind, country, division, state, state_division);
    h.team = team;
    h.placing = placing;
    h.coach = HonourCoach(data, kind, team);
    if (EarnsReputation(kind, division, state_division, placing))
        RaiseReputation(data, team, kind, placing);
}

void AddPlacingRecord(GameData& data, int kind, int team, int coach, int division, int placing,
                      int area) {
    // Continental cups file the current match-day group as their area, whatever area was passed
    // in.
    if (kind == ckContinentalCup || kind == ckSecondContinentalCup) area = data.match_day_group;
    data.placing_records.push_back(
        {data.game_state.season, kind, team, coach, division, placing, area});
}

void AddTopScorer(GameData& data, int competition, int team, int player, int goals) {
    t_top_scorer& s = AppendRecord(data.top_scorers);
    s.season = data.game_state.season;
    s.competition = competition;
    s.team = team;
    s.player = player;
    s.goals = goals;
}

void AddCoachSeasonStat(GameData& data, int coach, int team, int amount, std::string_view key) {
    if (!InTable(data.coaches, coach)) return;
    const int season = data.game_state.season;
    const int at = coach_lines_index.Find(data.coach_seasons, season, PairKey(coach, team));
    // A missing line is created with one game, whatever the key. Appended must follow the
    // push_back so later Find calls in the season see the new line.
    if (at < 0) {
        // A coach's first event at a club in a season is always a game, so the new line's
        // one game is that event and nothing else is counted.
        data.coach_seasons.push_back({coach, 1, 0, 0, 0, 0, team, season});
        coach_lines_index.Appended(data.coach_seasons);
        return;
    }
    t_coach_season* line = &data.coach_seasons[static_cast<std::size_t>(at)];
    // Only the keys "j", "v", "d", "tit" and "pr" change the line; any other key leaves it as it
    // is.
    if (key == "j") {
        AddToLine(line->games, key, 1);
    } else if (key == "v") {
        AddToLine(line->wins, key, 1);
    } else if (key == "d") {
        AddToLine(line->losses, key, 1);
    } else if (key == "tit") {
        AddToLine(line->titles, key, 1);
    } else if (key == "pr") {
        AddToLine(line->points, key, amount);
        t_coach& c = data.coaches[static_cast<std::size_t>(coach)];
        AddToCount(c.ranking_points, amount);
        // State-championship points count toward the coach's ranking but not toward the world
        // ranking.
        if (data.game_state.match_kind != ckStateChampionship)
            AddToCount(c.world_ranking_points, amount);
    }
}

void SetCoachLineUnboundedForTest(std::string_view key) {
    unbounded_key = key;
}

// For example, kind 5 with placing 1 reads row 0, column 4, giving 40000. Kinds 7 to 9 give 0, as
// do kinds and placings outside the range.
int ReputationPointsFor(int kind, int placing) {
    if (kind < ckNationalLeague || kind > ckSuperCup || placing < 1 || placing > 2) return 0;
    return kReputationPoints[static_cast<std::size_t>(placing - 1)]
                            [static_cast<std::size_t>(kind - 1)];
}

// 40000 points give level 4. Exactly 100 gives level 1, because level 2 needs more than 100.
int ReputationLevel(int points) {
    if (points >= 100000) return 5;
    if (points >= 10000) return 4;
    if (points >= 1000) return 3;
    if (points > 100) return 2;
    if (points > 10) return 1;
    return 0;
}

void RaiseReputation(GameData& data, int team, int kind, int placing) {
    if (!InTable(data.teams, team)) return;
    t_team& t = data.teams[static_cast<std::size_t>(team)];
    // Level 5 is the top level, so a team there stops gathering points. Below it, a lower computed
    // level never lowers the reputation.
    if (t.reputation == 5) return;
    AddToCount(t.reputation_points, ReputationPointsFor(kind, placing));
    const int level = ReputationLevel(t.reputation_points);
    if (level > t.reputation) t.reputation = level;
}

// any_season is true, so the 0 passed as season is ignored and the newest first-division title of
// any season counts.
int LatestLeagueChampion(const GameData& data, int country) {
    return NewestHonourTeam(data, RegisteredCompetition(data, ckNationalLeague, country, 1), 0,
                            true);
}

int FindHonourTeam(const GameData& data, int country, int placing, int season, int kind,
                   int division) {
    const int competition = RegisteredCompetition(data, kind, country, division);
    if (competition == 0) return -1;
    // Unlike NewestHonourTeam, this scan returns the oldest matching honour.
    for (const t_honour& h : data.honours)
        if (h.season == season && h.competition == competition && h.placing == placing)
            return h.team;
    return -1;
}

int FindPlacingCoach(const GameData& data, int area, int placing, int season, int kind,
                     int division) {
    for (const t_placing_record& r : data.placing_records)
        if (r.season == season && r.kind == kind && r.area == area && r.placing == placing &&
            r.division == division)
            return r.coach;
    return -1;
}

// Only division 1 of the kind and country is looked up, limited to the given season.
int FindChampion(const GameData& data, int kind, int country, int season) {
    return NewestHonourTeam(data, RegisteredCompetition(data, kind, country, 1), season, false);
}

}  // namespace kv
