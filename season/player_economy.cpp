/*
 * Computes a player's market value and wage from his club, and keeps a club's wage bill and squad
 * counts in step with national-team call-ups. Value and wage are worked out in 64-bit integers and
 * clamped to 32 bits only at the end. CalledUpFromClubs maps each called-up player to the club he
 * returns to. CalcWageBill and CountSquad then add players listed elsewhere and subtract those
 * listed here who belong to another club. ListSurplusPlayers reads position_counts, so a
 * CountSquad of the same club must come first, and its shuffle uses Random.
 */
#include "season/player_economy.h"

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

#include "core/field_readers.h"
#include "core/game_data.h"
#include "core/lookups.h"
#include "core/money_text.h"
#include "core/random.h"

namespace kv {
namespace {

// std::nearbyint follows the current rounding mode, by default to nearest with ties to even, so
// 2.5 becomes 2.
std::int64_t Round(double x) {
    return static_cast<std::int64_t>(std::nearbyint(x));
}

const t_team* ClubOf(const GameData& data, int player) {
    if (!InTable(data.players, player)) return nullptr;
    const int team = data.players[player].team;
    return InTable(data.teams, team) ? &data.teams[team] : nullptr;
}

// For example, level 19 falls through to 500 and level 11 to 366.
std::int64_t EuropeanBase(int level) {
    if (level >= 21) return 750;
    if (level == 20) return 600;
    if (level >= 18) return 500;
    if (level >= 12) return 400;
    return 366;
}

// Europe alone depends on level; continents not listed get 366.
std::int64_t ContinentBase(TContinent continent, int level) {
    switch (continent) {
        case ctEurope:
            return EuropeanBase(level);
        case ctAfrica:
        case ctAsia:
            return 326;
        case ctNorthAmerica:
        case ctOceania:
            return 300;
        default:
            return 366;
    }
}

// Traced with base 500: age 18 gives 500 + 14*27 = 878, European age 23 gives 500 + 9*28 = 752,
// age 33 gives 500 + 2*50 = 600, and age 36 gives 500 - 2*200 = 100. Any result at or below 0
// becomes 100.
std::int64_t AgedBase(std::int64_t base, int age, bool europe) {
    const int k = europe ? 28 : 20;
    if (age < 20) return base + (32 - age) * 27;
    if (age <= 25) return base + (32 - age) * k;
    if (age <= 31) return base + (32 - age) * 15;
    if (age <= 33) return base + (35 - age) * 50;
    base -= static_cast<std::int64_t>(age - 34) * 200;
    return base <= 0 ? 100 : base;
}

// Clubs of these countries pay more at every level.
bool PaysHighWages(int country) {
    return country == 3 || country == 65 || country == 72 || country == 97 || country == 104;
}

// Clamping before the narrowing cast keeps an oversized 64-bit figure from wrapping.
std::int32_t ClampToInt32(std::int64_t x) {
    return static_cast<std::int32_t>(std::clamp<std::int64_t>(x, INT32_MIN, INT32_MAX));
}

}  // namespace

// The value is (2*strength)^2 * base, raised by the player's goals per season taken as a
// percentage, capped at 100, so it at most doubles.
std::int32_t CalcPlayerValue(const GameData& data, int player) {
    const t_team* club = ClubOf(data, player);
    if (!club) return 0;
    const t_player& p = data.players[player];
    const TContinent continent = ContinentOfCountry(club->country);
    const bool europe = continent == ctEurope;
    std::int64_t base = ContinentBase(continent, club->level);
    // A star triples the base at a European club of level 22 or above and doubles it at level 21;
    // anywhere else he adds 60%, rounded.
    if (p.star) {
        if (europe && club->level >= 22)
            base *= 3;
        else if (europe && club->level == 21)
            base *= 2;
        else
            base += Round(base * 0.6);
    }
    if (p.squad_role == 1) base += Round(base * 0.2);
    base = AgedBase(base, p.age, europe);

    const int season = data.game_state.season;
    // With no season counted yet there is no goal bonus, which avoids a division by zero.
    std::int64_t goal_bonus = season >= 1 ? Round(static_cast<double>(p.goals) / season) : 0;
    goal_bonus = std::min<std::int64_t>(goal_bonus, 100);
    const std::int64_t doubled = 2 * static_cast<std::int64_t>(p.strength);
    // For example, strength 50 and base 600 give 100*100*600 = 6,000,000; a goal bonus of 10
    // raises that to 6,600,000.
    std::int64_t value = doubled * doubled * base;
    if (goal_bonus > 0) value += Round(static_cast<double>(value) * goal_bonus / 100.0);
    return ClampToInt32(value);
}

std::int32_t CalcPlayerWage(const GameData& data, int player) {
    constexpr std::int32_t kMinimumWage = 500;
    const t_team* club = ClubOf(data, player);
    if (!club) return kMinimumWage;
    const t_player& p = data.players[player];
    static constexpr std::int64_t kHighBases[6] = {450, 750, 550, 500, 450, 450};
    static constexpr std::int64_t kBases[6] = {400, 600, 500, 450, 400, 400};
    // A division outside 0..5 falls back to the column of division 0.
    const int division = club->division >= 0 && club->division <= 5 ? club->division : 0;
    std::int64_t base = PaysHighWages(club->country) ? kHighBases[division] : kBases[division];
    // Only one of the cash raises applies: more than 20,000,000 adds 100, more than 10,000,000
    // adds 50.
    if (club->cash > MoneyFromUnits(20'000'000))
        base += 100;
    else if (club->cash > MoneyFromUnits(10'000'000))
        base += 50;
    if (club->level > 20) base += 50;
    static constexpr std::int64_t kPositionTerms[5] = {-70, -30, -40, 0, 50};
    // Positions outside 0..4 add no term.
    if (p.position >= 0 && p.position < 5) base += kPositionTerms[p.position];

    // For example, strength 60 at base 500 gives 30,000; age 35 takes off 900, giving 29,100, and
    // a star adds 60*250 = 15,000.
    std::int64_t wage = p.strength * base;
    if (p.age >= 32) wage -= static_cast<std::int64_t>(p.age - 32) * 300;
    if (p.star) wage += static_cast<std::int64_t>(p.strength) * 250;
    return ClampToInt32(std::max<std::int64_t>(wage, kMinimumWage));
}

// Each kept call-up sets map[player]; a player in several call-ups keeps the return team of the
// last one.
std::map<int, int> CalledUpFromClubs(const GameData& data) {
    const int clubs = ClubLimit(data);
    std::map<int, int> away;
    for (const t_callup& c : data.callups)
        if (c.return_team >= 0 && c.return_team < clubs && InTable(data.players, c.player))
            away[c.player] = c.return_team;
    return away;
}

void CalcWageBill(GameData& data, int club) {
    if (!InTable(data.finances, club)) return;
    std::int64_t bill = 0;
    // Each wage is turned into whole units before it is summed.
    auto wage = [&](int player) { return MoneyToWholeUnits(data.players[player].wage); };
    for (const int i : data.PlayersOf(club)) bill += wage(i);
    // A transfer or a new contract during a tournament recounts the club while some of its
    // players are listed with their national team; the club keeps paying them all the same.
    if (!data.callups.empty())
        for (const auto& [player, from] : CalledUpFromClubs(data)) {
            // A player of this club listed elsewhere is added, and one listed here who returns to
            // another club is taken off, so each called-up player is paid once, by his own club.
            const bool listed_here = data.players[player].team == club;
            if (from == club && !listed_here) bill += wage(player);
            if (from != club && listed_here) bill -= wage(player);
        }
    data.finances[club].wage_bill = ClampToInt32(bill);
}

void CountSquad(GameData& data, int club) {
    if (!InTable(data.teams, club)) return;
    t_team& team = data.teams[club];
    const int kind = data.game_state.match_kind;
    const TDateTime today = TodayDate(data);
    // The counts are reset and rebuilt from the list, so repeated calls do not add up.
    team.squad_size = 0;
    std::fill(std::begin(team.position_counts), std::end(team.position_counts), 0);
    int available = 0;
    for (const int i : data.PlayersOf(club)) {
        const t_player& p = data.players[i];
        ++team.squad_size;
        if (p.position >= 0 && p.position < 5) ++team.position_counts[p.position];
        // available_players counts only the players listed here; the call-up pass below changes
        // squad_size alone.
        if (IsPlayerAvailable(p, kind, today)) ++available;
    }
    team.available_players = available;
    // As with the wage bill, a player away with his national team is still the club's: the squad
    // he returns to counts him, as the load's recount does, so that a count taken during a
    // tournament (a move, the team view) is the one a loaded game holds.
    if (!data.callups.empty())
        for (const auto& [player, from] : CalledUpFromClubs(data)) {
            const bool listed_here = data.players[player].team == club;
            if (from == club && !listed_here) ++team.squad_size;
            if (from != club && listed_here) --team.squad_size;
        }
}

void ListSurplusPlayers(GameData& data, int club) {
    // Human clubs are never touched.
    if (!InTable(data.teams, club) || data.teams[club].human) return;
    std::vector<int> listed;
    // Only players with loan_status below 2 are candidates.
    for (const int i : data.PlayersOf(club))
        if (data.players[i].loan_status < 2) listed.push_back(i);
    const int n = static_cast<int>(listed.size());
    // The shuffle keeps the player picked for a position from always being the first in the squad
    // list.
    if (n >= 2)
        for (int i = 0; i < n; ++i) std::swap(listed[i], listed[Random(n - 1)]);

    struct SurplusRule {
        int position;
        int more_than;      // listed only when the club has more of the position than this
        int loan_chance;    // offered for loan too when Random(100) exceeds it ...
        int loan_strength;  // ... and the player is weaker than this; 0: never
    };
    // A goalkeeper's loan_strength of 0 means no goalkeeper is ever offered for loan.
    static constexpr SurplusRule kRules[] = {
        {posGoalkeeper, 2, 0, 0},   {posFullBack, 3, 30, 40}, {posCentreBack, 3, 30, 40},
        {posMidfielder, 5, 40, 45}, {posForward, 3, 30, 40},
    };
    const t_team& team = data.teams[club];
    for (const SurplusRule& rule : kRules) {
        // For example, 4 full backs exceed 3, so one of them is listed; 3 would list none.
        if (team.position_counts[rule.position] <= rule.more_than) continue;
        for (int index : listed) {
            t_player& p = data.players[index];
            // Stars and players with a nonzero squad_role are never listed.
            if (p.position != rule.position || p.star || p.squad_role != 0) continue;
            p.on_sale = 1;
            // The asking price is the stored value, not a fresh CalcPlayerValue.
            p.asking_price = p.value;
            if (rule.loan_strength > 0 && Random(100) > rule.loan_chance &&
                p.strength < rule.loan_strength)
                p.loan_status = 1;
            // Only the first eligible player per rule is listed.
            break;
        }
    }
}

}  // namespace kv
