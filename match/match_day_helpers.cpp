/*
 * Keeps each player's rating totals per competition and ranks them, and holds small lookups the
 * match day uses: a fixture's score, a formation's text, the round's referees and whether a
 * country can field a squad. AddPlayerRating finds a total through a key index, helped by a
 * per-player hint, and appends a new total when there is none. The ranking functions keep the
 * totals with enough rated matches for the league format, turn and round, then sort them into
 * Game().ranked_ratings.
 */
#include "match/match_day_helpers.h"

#include <algorithm>
#include <cstdint>
#include <vector>

#include "core/random.h"
#include "core/record_sort.h"
#include "core/table_index.h"
#include "core/text_tables.h"
#include "match/match_tables.h"
#include "match/position_codes.h"

namespace kv {
namespace {

struct RatingTotalKey {
    std::uint64_t operator()(const t_rating_total& t) const { return PairKey(t.player, t.competition); }
};

// A match day adds thousands of ratings to a table of tens of thousands of totals.
TableIndex<t_rating_total, RatingTotalKey> rating_totals_index(TableIndex<t_rating_total, RatingTotalKey>::Keep::kFirst);

// One referee in a round's draw; number is his index into the referees plus one.
struct RefereeDraw {
    std::int32_t number;
    std::int32_t random_key;
    std::int32_t technique;
};

// Higher technique first; equal technique is ordered by the random key, so the draw decides
// between equals.
std::int32_t CompareRefereeDraw(const RefereeDraw& a, const RefereeDraw& b) {
    if (a.technique != b.technique) return a.technique > b.technique ? -1 : 1;
    if (a.random_key != b.random_key) return a.random_key < b.random_key ? -1 : 1;
    return 0;
}

}  // namespace

std::vector<t_ranked_rating>& ranked_ratings() {
    return Game().ranked_ratings;
}

// Scans every fixture of the current match kind; the first with this round and these sides gives
// the score, and {-1, -1} means none was found.
FixtureScore FixtureScoreOfRound(int round, int home, int away) {
    const GameData& gd = Game();
    for (const t_fixture& f : gd.fixtures)
        if (f.kind == gd.game_state.match_kind && f.round == round && f.home == home && f.away == away)
            return {f.home_goals, f.away_goals};
    return {-1, -1};
}

// The order of the tests matters: codes 2 and 10 are taken before the ranges below, so code 10
// rates in group 5, not with codes 11..13. A code outside them all gives -1.
int RatingGroupOf(int code) {
    if (code == 1) return 0;
    if (code == 2 || code == 10) return 5;
    if (IsCentralDefenceCode(code)) return 2;
    if (code == 9 || code == 17) return 1;
    if (code >= 11 && code <= 13) return 7;
    if (code >= 14 && code <= 16) return 3;
    if (code >= 18 && code <= 25) return 4;
    return -1;
}

namespace {

// A full back's side picks his codes; position 3 fits every code 10..17, wing-back codes included.
bool FitsCode(const t_player& p, int code) {
    switch (p.position) {
        case 0: return code == 1;
        case 1:
            if (p.side == 0) return code == 9 || code == 17;
            if (p.side == 1) return code == 2 || code == 10;
            return false;
        case 2: return IsCentralDefenceCode(code);
        case 3: return code >= 10 && code <= 17;
        case 4: return code >= 18 && code <= 25;
        default: return false;
    }
}

}  // namespace

// An unknown player is false.
bool FitsRatingCode(int player, int code) {
    const t_player* p = PlayerAt(player);
    return p && FitsCode(*p, code);
}

void AddPlayerRating(int player, int competition, int code, float rating) {
    if (const t_player* p = PlayerAt(player)) AddPlayerRating(player, *p, competition, code, rating);
}

// A rating under a code the player does not fit is dropped without a trace.
void AddPlayerRating(int player, const t_player& p, int competition, int code, float rating) {
    if (!FitsCode(p, code)) return;
    auto& totals = Game().rating_totals;
    // He is rated match after match in the same competition, and the index's slots are spread
    // over megabytes once the table holds every total of thirty seasons.
    std::int32_t& hint = player_tally_hints[player].rating_total;
    const int at = rating_totals_index.Find(totals, PairKey(player, competition), hint);
    // A pair that stands twice (only in a damaged saved game) has every copy counted.
    const bool linear = rating_totals_index.has_duplicates();
    // With no duplicates in the index, the found row is the only one for the pair.
    if (at >= 0 && !linear) {
        hint = at;
        totals[static_cast<std::size_t>(at)].rating_sum += rating;
        totals[static_cast<std::size_t>(at)].rating_count += 1;
        return;
    }
    if (linear) {
        bool found = false;
        for (t_rating_total& t : totals) {
            if (t.player == player && t.competition == competition) {
                t.rating_sum += rating;
                t.rating_count += 1;
                found = true;
            }
        }
        if (found) return;
    }
    // The group is fixed when the total is created; later ratings under other codes do not change
    // it. Example: a midfielder (position 3) first rated at code 10 gets group 5, then 3; a role 0
    // player at code 14 gets group 3, then 7.
    int group = RatingGroupOf(code);
    // A holding player in an attacking midfield slot rates as a holding midfielder; a midfielder
    // on a wing-back code as an attacking one.
    if (group == 3 && p.role == 0) group = 7;
    else if ((group == 5 || group == 1) && p.position == 3) group = 3;
    t_rating_total t{};
    t.player = player;
    t.team = p.team;
    t.competition = competition;
    t.rating_sum = rating;
    t.rating_count = 1;
    t.group = group;
    totals.push_back(t);
    // The index must learn of the new row before the next Find, and the hint then points at that
    // last row.
    rating_totals_index.Appended(totals);
    hint = static_cast<std::int32_t>(totals.size()) - 1;
}

// Counts the ten outfield slots: codes 1..9 defend, 10..17 midfield, 18..25 attack. Four, four and
// two give "4-4-2"; an unknown strength gives "0-0-0".
std::string FormationText(int strength) {
    const t_match_strength* s = StrengthAt(strength);
    int defenders = 0, midfielders = 0, forwards = 0;
    if (s) {
        for (int slot = 0; slot < 10; ++slot) {
            const int c = s->slot_positions[slot];
            if (c >= 1 && c <= 9) ++defenders;
            else if (c >= 10 && c <= 17) ++midfielders;
            else if (c >= 18 && c <= 25) ++forwards;
        }
    }
    return std::to_string(defenders) + "-" + std::to_string(midfielders) + "-" +
           std::to_string(forwards);
}

// Example: format 2, turn 2, round 12 passes limit 10, so 16 matches; format 1, turn 1, round 3 is
// early, so 0. Any turn other than 2 takes the last line.
int MinimumRatedMatches(int league_format, int league_turn, int round) {
    const int limit = league_format == 2 ? 10 : 5;
    const bool late = round >= limit;
    if (league_turn == 2) return league_format == 2 ? (late ? 16 : 10) : (late ? 9 : 5);
    return late ? (league_format == 2 ? 5 : 3) : 0;
}

namespace {

template <class Each>
void GatherTotals(int competition, int round, Each each, std::vector<t_ranked_rating>& ranked) {
    GameData& gd = Game();
    ranked.clear();
    const int minimum =
        MinimumRatedMatches(gd.game_state.league_format, gd.game_state.league_turn, round);
    each([&](const t_rating_total& t) {
        if (t.competition != competition || t.rating_count < minimum || t.rating_count <= 0) return;
        t_ranked_rating r{};
        r.player = t.player;
        r.average = t.rating_sum / t.rating_count;
        r.matches = t.rating_count;
        r.competition = t.competition;
        r.group = t.group;
        r.team = t.team;
        ranked.push_back(r);
    });
}

}  // namespace

void RankPlayerRatings(int competition, int round) {
    auto& ranked = ranked_ratings();
    GatherTotals(competition, round, [](auto take) {
        for (const t_rating_total& t : Game().rating_totals) take(t);
    }, ranked);
    QuickSortRecords(ranked, CompareRankedRatings);
}

// Only the listed indices are read; those outside the table are skipped.
void GatherPlayerRatings(int competition, int round, std::span<const int> totals,
                         std::vector<t_ranked_rating>& rows) {
    GatherTotals(competition, round, [totals](auto take) {
        const auto& table = Game().rating_totals;
        for (const int i : totals)
            if (InTable(table, i)) take(table[static_cast<std::size_t>(i)]);
    }, rows);
}

void RankPlayerRatings(int competition, int round, std::span<const int> totals) {
    auto& ranked = ranked_ratings();
    GatherPlayerRatings(competition, round, totals, ranked);
    QuickSortRecords(ranked, CompareRankedRatings);
}

// Competition ascending first, so each competition's players stay together, then average, then
// matches.
std::int32_t CompareRankedRatings(const t_ranked_rating& a, const t_ranked_rating& b) {
    if (a.competition != b.competition) return a.competition < b.competition ? -1 : 1;
    if (a.average != b.average) return Descending(a.average, b.average);
    return Descending(a.matches, b.matches);
}

// Equal goals put fewer games first.
std::int32_t CompareScorerTally(const t_scorer_tally& a, const t_scorer_tally& b) {
    if (a.goals != b.goals) return Descending(a.goals, b.goals);
    return a.games < b.games ? -1 : a.games > b.games ? 1 : 0;
}

// Each referee draws a Random(50) key and the draw is sorted; fill then walks it once per origin
// and takes up to six matching referees, the home ones into slots 0..5 and the international ones
// into 6..11. With fewer than six of an origin, the remaining slots keep what they held.
void DrawRoundReferees() {
    GameData& gd = Game();
    std::vector<RefereeDraw> draw;
    draw.reserve(std::size(gd.referees));
    for (int i = 0; i < static_cast<int>(std::size(gd.referees)); ++i)
        draw.push_back({i + 1, Random(50), gd.referees[i].technique});
    QuickSortRecords(draw, CompareRefereeDraw);
    auto fill = [&](int origin, int first_place) {
        int place = first_place;
        for (const RefereeDraw& r : draw) {
            if (place >= first_place + 6) break;
            if (gd.referees[r.number - 1].origin == origin) gd.game_state.round_referees[place++] = r.number;
        }
    };
    fill(kHomeRefereeOrigin, 0);
    fill(kInternationalRefereeOrigin, 6);
}

// A player counts only at a club below ClubLimit, with this nationality and not injured past
// today; two keepers and eighteen others are needed.
bool HasNationalSquad(int country, std::span<const int> players) {
    const GameData& gd = Game();
    const double today = TodaysDate();
    const int clubs = ClubLimit(gd);
    int keepers = 0, others = 0;
    for (const int i : players) {
        if (!InTable(gd.players, i)) continue;
        const t_player& p = gd.players[static_cast<std::size_t>(i)];
        if (p.team < 0 || p.team >= clubs || p.nationality != country || p.injured_until > today)
            continue;
        (p.position == 0 ? keepers : others) += 1;
    }
    return keepers >= 2 && others >= 18;
}

// Collects the country's players from every club, then checks them as above.
bool HasNationalSquad(int country) {
    const GameData& gd = Game();
    std::vector<int> players;
    const int clubs = ClubLimit(gd);
    for (int club = 0; club < clubs; ++club)
        for (const int i : gd.PlayersOf(club))
            if (gd.players[static_cast<std::size_t>(i)].nationality == country) players.push_back(i);
    return HasNationalSquad(country, players);
}

}  // namespace kv
