/*
 * Selects players for a national team's call-up. A player can be called up only if they are at a
 * club and their nationality is the team's country. SearchCallUpPlayers scans every player from
 * index 1 and keeps the eligible ones that pass the filter's position, strength, age, value,
 * name-prefix, star and characteristic tests. CallUpList records picked players once each, within
 * separate goalkeeper and outfield limits. ConfirmCallUp sends the team's current players off it,
 * then moves each eligible chosen player onto it, recording in data.callups the team each player
 * left.
 */
#include "game/callup_selection.h"

#include <algorithm>
#include <cstdint>
#include <span>
#include <vector>

#include "core/field_readers.h"
#include "core/game_data.h"
#include "core/money.h"
#include "core/pstring.h"

namespace kv {

namespace {

// An inclusive range; for example, {11, 30} holds both 11 and 30.
struct Band {
    long long low;
    long long high;
};

constexpr Band kStrengthBands[] = {{1, 10}, {11, 30}, {31, 50}, {51, 101}};
constexpr Band kAgeBands[] = {{0, 25}, {26, 36}, {37, 999}};

// A band index outside 0..count-1 matches any value. For example, strength 45 with band 2 falls in
// 31..50 and passes.
bool InBand(const Band* bands, int count, int band, long long value) {
    if (band < 0 || band >= count) return true;  // "Qualquer"
    return value >= bands[band].low && value <= bands[band].high;
}

// Case folding for the names as stored (one byte a letter, accented capitals included).
unsigned char Fold(unsigned char c) {
    // ASCII capitals move up 32 to their lower-case letters, so 'A' becomes 'a'. Capitals in
    // 0xC0..0xDE move the same way, except 0xD7, which is left as it is.
    if (c >= 'A' && c <= 'Z') return static_cast<unsigned char>(c + 32);
    if (c >= 0xC0 && c <= 0xDE && c != 0xD7) return static_cast<unsigned char>(c + 32);
    return c;
}

// Both sides are folded byte by byte, and a prefix longer than the name never matches. An empty
// prefix matches every name.
bool NameBegins(std::string_view name, std::string_view prefix) {
    if (prefix.size() > name.size()) return false;
    for (std::size_t i = 0; i < prefix.size(); ++i)
        if (Fold(static_cast<unsigned char>(name[i])) !=
            Fold(static_cast<unsigned char>(prefix[i])))
            return false;
    return true;
}

// A negative filter value means any; otherwise the value must be equal.
bool Matches(int wanted, int actual) {
    return wanted < 0 || wanted == actual;
}

}  // namespace

// Returns how many limits the value exceeds, giving bands 0 to 6. For example, 750,000 passes
// 100,000 and 500,000 but not 1,000,000, so it is band 2. Anything above 10,000,000 is band 6.
int CallUpValueBand(long long units) {
    constexpr long long kLimits[] = {100'000, 500'000, 1'000'000, 3'000'000, 5'000'000, 10'000'000};
    int band = 0;
    for (const long long limit : kLimits) {
        if (units <= limit) return band;
        ++band;
    }
    return band;
}

bool CallUpEligible(const GameData& data, int country, int player) {
    // Index 0 and indexes outside the table are rejected. The player must also be at a club (team
    // in 0..ClubLimit) with the given nationality.
    if (player <= 0 || !InTable(data.players, player)) return false;
    const t_player& p = data.players[player];
    return p.team >= 0 && p.team < ClubLimit(data) && p.nationality == country;
}

std::vector<int> SearchCallUpPlayers(const GameData& data, int country,
                                     const CallUpFilter& filter) {
    std::vector<int> found;
    // The typed name is converted to the stored single-byte form so NameBegins can compare bytes.
    const std::string prefix = Utf8ToCp1252(filter.name);
    const int count = static_cast<int>(data.players.size());
    for (int p = 1; p < count; ++p) {
        const t_player& player = data.players[p];
        if (!CallUpEligible(data, country, p)) continue;
        if (!Matches(filter.position, player.position)) continue;
        if (!InBand(kStrengthBands, 4, filter.strength_band, player.strength)) continue;
        if (!InBand(kAgeBands, 3, filter.age_band, player.age)) continue;
        // A value band outside 0..6 applies no value test.
        if (filter.value_band >= 0 && filter.value_band < 7 &&
            CallUpValueBand(MoneyToUnits(player.value)) != filter.value_band)
            continue;
        const std::string_view name = player.name.raw();
        if (name.empty() || !NameBegins(name, prefix)) continue;
        if (filter.stars_only && !player.star) continue;
        if (!Matches(filter.characteristic1, player.characteristic1) ||
            !Matches(filter.characteristic2, player.characteristic2))
            continue;
        found.push_back(p);
    }
    return found;
}

CallUpList::CallUpList(const GameData& data, int national_team)
    : data_(data), country_(InTable(data.teams, national_team) ? data.teams[national_team].country : -1) {}

bool CallUpList::Contains(int player) const {
    return std::find(players_.begin(), players_.end(), player) != players_.end();
}

bool CallUpList::CanAdd(int player) const {
    if (!CallUpEligible(data_, country_, player) || Contains(player)) return false;
    // Each position has its own quota: goalkeepers count toward kCallUpGoalkeepers and every other
    // position toward kCallUpOutfield.
    return data_.players[player].position == posGoalkeeper ? goalkeepers_ < kCallUpGoalkeepers
                                                           : outfield_ < kCallUpOutfield;
}

bool CallUpList::Add(int player) {
    if (!CanAdd(player)) return false;
    players_.push_back(player);
    // The count raised is chosen by the same goalkeeper test as in CanAdd, so Remove can lower the
    // same count.
    ++(data_.players[player].position == posGoalkeeper ? goalkeepers_ : outfield_);
    return true;
}

bool CallUpList::Remove(int player) {
    const auto it = std::find(players_.begin(), players_.end(), player);
    if (it == players_.end()) return false;
    players_.erase(it);
    --(data_.players[player].position == posGoalkeeper ? goalkeepers_ : outfield_);
    return true;
}

void ConfirmCallUp(GameData& data, int national_team, const std::vector<int>& players) {
    // Each departing player is recorded with the national team as the team they left, then taken
    // off any team.
    if (!InTable(data.teams, national_team)) return;
    // A copy: taking a player off the team changes the team's list.
    const std::span<const std::int32_t> listed = data.PlayersOf(national_team);
    for (const int p : std::vector<int>(listed.begin(), listed.end())) {
        data.callups.push_back({p, national_team});
        data.SetPlayerTeam(p, -1);
    }
    const int country = data.teams[national_team].country;
    for (const int p : players) {
        if (!CallUpEligible(data, country, p)) continue;
        // The club the player leaves is recorded before the move, and players who are not eligible
        // are skipped.
        data.callups.push_back({p, data.players[p].team});
        data.SetPlayerTeam(p, national_team);
    }
}

}  // namespace kv
