#include "season/player_development.h"

#include <numeric>

#include "core/field_readers.h"
#include "core/game_data.h"
#include "core/tallies.h"

namespace kv {
namespace {

constexpr int kOldAge = 32;

const t_player& PlayerAt(const GameData& data, int player) {
    return data.players[static_cast<std::size_t>(player)];
}

// The player's club, or null for a player who is in no club.
const t_team* ClubOf(const GameData& data, int player) {
    if (!InTable(data.players, player)) return nullptr;
    const int team = PlayerAt(data, player).team;
    return IsClub(data, team) ? &data.teams[static_cast<std::size_t>(team)] : nullptr;
}

bool DivisionsOf20(const GameData& data) {
    return data.game_state.league_format == kDivisionsOf20;
}

// The divisors of growth: bigger clubs and the shorter seasons of divisions of 10 grow their
// players faster; with state championships there are more rounds to share it. A human club
// counts as the smallest. [state championships on][band][divisions of 20, of 10]
constexpr int kGrowthDivisors[2][3][2] = {
    {{28, 15}, {30, 18}, {35, 20}},
    {{35, 22}, {37, 24}, {43, 25}},
};
constexpr int kDivisorCount = 12;
constexpr int kNumeratorCount = 12;  // GrowthNumerator gives 0 .. 11

// The club's divisor, as an index into kGrowthDivisors taken flat.
int GrowthDivisorIndex(const GameData& data, const t_team& club) {
    const bool big = !club.human && club.level >= 21;
    const bool middle = !club.human && (club.level == 19 || club.level == 20);
    const int band = big ? 0 : middle ? 1 : 2;
    return ((data.game_state.state_leagues_on ? 1 : 0) * 3 + band) * 2 +
           (DivisionsOf20(data) ? 0 : 1);
}

// Every numerator over every divisor, divided once: a player's day of growth looks its quotient
// up instead of dividing, and the quotient is the division's own, bit for bit.
struct GrowthQuotientTable {
    double q[kNumeratorCount][kDivisorCount];
};
constexpr GrowthQuotientTable kGrowthQuotients = [] {
    GrowthQuotientTable t{};
    for (int n = 0; n < kNumeratorCount; ++n)
        for (int d = 0; d < kDivisorCount; ++d)
            t.q[n][d] = n / static_cast<double>(kGrowthDivisors[d / 6][d / 2 % 3][d % 2]);
    return t;
}();

constexpr int GrowthNumerator(int level, int age) {
    if (age < 17 || age > 31) return 0;
    if (level >= 18) {
        constexpr int kByAge[] = {11, 10, 9, 8, 7, 6};  // 17 .. 22
        return age <= 22 ? kByAge[age - 17] : age <= 28 ? 5 : 4;
    }
    if (level >= 15) {
        constexpr int kByAge[] = {10, 9, 7};  // 17 .. 19
        return age <= 19 ? kByAge[age - 17] : age <= 24 ? 6 : 5;
    }
    if (level >= 11) {
        constexpr int kByAge[] = {9, 8, 7};  // 17 .. 19
        return age <= 19 ? kByAge[age - 17] : age <= 25 ? 6 : 5;
    }
    constexpr int kByAge[] = {4, 3, 2};  // 17 .. 19
    return age <= 19 ? kByAge[age - 17] : 1;
}

// The numerator of every age below kOldAge by band of club level (18 up, 15 up, 11 up, the
// rest): a young player's day reads it instead of walking the bands.
int LevelBand(int level) {
    return level >= 18 ? 0 : level >= 15 ? 1 : level >= 11 ? 2 : 3;
}
struct NumeratorTable {
    int n[4][kOldAge];
};
constexpr NumeratorTable kNumerators = [] {
    constexpr int kBandLevel[4] = {18, 15, 11, 0};
    NumeratorTable t{};
    for (int band = 0; band < 4; ++band)
        for (int age = 0; age < kOldAge; ++age)
            t.n[band][age] = GrowthNumerator(kBandLevel[band], age);
    return t;
}();

double StrongPlayerBrake(int strength) {
    if (strength >= 30 && strength <= 40) return 0.02;
    if (strength >= 41 && strength <= 50) return 0.03;
    if (strength >= 51 && strength <= 70) return 0.04;
    if (strength >= 71 && strength <= 100) return 0.05;
    return 0;
}

double AgeingFactor(int strength) {
    if (strength >= 1 && strength <= 50) return 0.8;
    if (strength >= 51 && strength <= 70) return 1.2;
    if (strength >= 71 && strength <= 100) return 1.5;
    return 0;
}

// A top-flight club keeps its weakest veterans as they are; so do the lower divisions below
// their own floors.
bool HeldByDivision(int division, int strength) {
    return (division == 1 && strength <= 30) || (division == 2 && strength <= 20) ||
           (division == 3 && strength <= 10);
}

double AgeingDivisor(const GameData& data) {
    const bool states = data.game_state.state_leagues_on;
    switch (data.game_state.league_format) {
        case kDivisionsOf20:
            return states ? 70 : 60;
        case kDivisionsOf10:
            return states ? 50 : 30;
        default:
            return 0;
    }
}

bool CanImproveIn(int division, int strength) {
    switch (division) {
        case 2:
            return strength <= 80;
        case 3:
            return strength <= 60;
        case 4:
            return strength <= 40;
        case 5:
            return strength <= 30;
        default:
            return true;
    }
}

// The day's gain from the quotient the player's age gives at his club.
double GainFrom(double quotient, const t_player& p) {
    double gain = quotient;
    if (p.played_match) gain += 0.05;
    if (p.morale == 3) gain += 0.01;
    gain -= StrongPlayerBrake(p.strength);
    return gain > 0 ? gain : 0.01;
}

double GainAt(const t_team& club, int divisor, const t_player& p) {
    return GainFrom(kGrowthQuotients.q[GrowthNumerator(club.level, p.age)][divisor], p);
}

double LossAt(const t_team& club, double divisor, const t_player& p) {
    if (HeldByDivision(club.division, p.strength)) return 0;
    const double d = (p.age - 31) * AgeingFactor(p.strength);
    if (d < 1 || divisor == 0) return 0;
    return d / divisor;
}

// The fraction piles up where the strength is held at its floor or ceiling: it is held at the
// load's bound.
void AddToDecline(t_player& p, double step) {
    p.decline = std::min(p.decline + static_cast<float>(step), static_cast<float>(kLastTally));
}

void DeclineBy(t_player& p, double loss) {
    if (loss <= 0) return;
    AddToDecline(p, loss);
    if (p.decline >= 1.0f && p.strength > 1) {
        --p.strength;
        p.decline -= 1.0f;
    }
    if (p.strength < 1) p.strength = 1;
}

void GrowYoungPlayer(t_player& p, int division, double gain) {
    AddToDecline(p, gain);
    if (p.decline >= 1.0f && p.strength < kTopStrength && CanImproveIn(division, p.strength)) {
        ++p.strength;
        p.decline -= 1.0f;
    }
    if (p.strength < 1) p.strength = 1;
}

}  // namespace

bool CanImprove(const GameData& data, int player) {
    const t_team* club = ClubOf(data, player);
    return club == nullptr || CanImproveIn(club->division, PlayerAt(data, player).strength);
}

double DevelopmentGain(const GameData& data, int player) {
    const t_team* club = ClubOf(data, player);
    if (club == nullptr) return 0;
    return GainAt(*club, GrowthDivisorIndex(data, *club), PlayerAt(data, player));
}

void DevelopYoungPlayer(GameData& data, int player) {
    const t_team* club = ClubOf(data, player);
    if (club == nullptr) return;
    GrowYoungPlayer(data.players[static_cast<std::size_t>(player)], club->division,
                    DevelopmentGain(data, player));
}

double DeclineLoss(const GameData& data, int player) {
    const t_team* club = ClubOf(data, player);
    if (club == nullptr) return 0;
    return LossAt(*club, AgeingDivisor(data), PlayerAt(data, player));
}

void DeclineAgeingPlayer(GameData& data, int player) {
    const double loss = DeclineLoss(data, player);
    if (loss <= 0) return;
    DeclineBy(data.players[static_cast<std::size_t>(player)], loss);
}

namespace {

// Whether the team's squad develops today: a club's does, on a league day only a club's in a
// division.
bool DevelopsToday(const GameData& data, int team) {
    if (!IsClub(data, team)) return false;
    return data.game_state.match_kind != ckNationalLeague ||
           data.teams[static_cast<std::size_t>(team)].division > 0;
}

// One squad's day, through the squad's list: a player's growth reads only him and his club, and
// the retired players, most of the table after some seasons, are not read at all. A squad's
// players are all at its club, so the club's figures are taken once for them all.
template <bool kClearMarks>
void DevelopSquad(GameData& data, int team, double ageing_divisor) {
    const t_team& club = data.teams[static_cast<std::size_t>(team)];
    const auto& quotients = kGrowthQuotients.q;
    const int divisor = GrowthDivisorIndex(data, club);
    const int(&numerators)[kOldAge] = kNumerators.n[LevelBand(club.level)];
    for (const int i : data.PlayersOf(team)) {
        t_player& p = data.players[static_cast<std::size_t>(i)];
        if (p.age < kOldAge) {
            const int numerator = p.age >= 0 ? numerators[p.age] : 0;
            GrowYoungPlayer(p, club.division, GainFrom(quotients[numerator][divisor], p));
        } else {
            DeclineBy(p, LossAt(club, ageing_divisor, p));
        }
        if constexpr (kClearMarks)
            if (p.played_match != 0) p.played_match = 0;
    }
}

// The squads that develop today and are not marked in `visited` yet, each once, marked as they
// are developed. A squad's day reads and writes only its own players and its club, so the
// squads may go in any order and at any time of the day after their matches are booked.
void DevelopUnvisited(GameData& data, std::span<const int> teams,
                      std::vector<std::uint8_t>& visited) {
    const double ageing_divisor = AgeingDivisor(data);
    if (visited.size() < data.teams.size()) visited.resize(data.teams.size(), 0);
    for (const int team : teams) {
        if (!DevelopsToday(data, team) || visited[static_cast<std::size_t>(team)]) continue;
        DevelopSquad<true>(data, team, ageing_divisor);
        visited[static_cast<std::size_t>(team)] = 1;
    }
}

}  // namespace

void DevelopPlayers(GameData& data) {
    const double ageing_divisor = AgeingDivisor(data);
    for (int team = 0; team < static_cast<int>(data.teams.size()); ++team)
        if (DevelopsToday(data, team)) DevelopSquad<false>(data, team, ageing_divisor);
}

void DevelopPlayersClearingMarks(GameData& data, std::vector<std::uint8_t>& visited) {
    std::vector<int> teams(data.teams.size());
    std::iota(teams.begin(), teams.end(), 0);
    DevelopUnvisited(data, teams, visited);
}

void DevelopSquadsClearingMarks(GameData& data, std::span<const int> teams,
                                std::vector<std::uint8_t>& visited) {
    DevelopUnvisited(data, teams, visited);
}

}  // namespace kv
