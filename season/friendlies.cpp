/*
 * Arranges friendlies for a club: the fee, whether the opponent agrees, and which days are free.
 * RequestFriendly runs its checks in a fixed order and returns the first reason that stops the
 * booking. BookFriendly books only when that answer is kAsk. It charges the fee unless the
 * opponent is human-managed, then records the match both in the friendlies list and, with round,
 * owner, leg and cup tie -1, in the fixture list.
 */
#include "season/friendlies.h"

#include <algorithm>
#include <string>
#include <utility>

#include "core/dates.h"
#include "core/field_readers.h"
#include "core/game_data.h"
#include "core/money.h"
#include "core/types.h"
#include "season/fixture_list.h"
#include "season/human_involvement.h"

namespace kv {
namespace {

bool ValidTeam(const GameData& data, int team) {
    return team >= 0 && team < static_cast<int>(data.teams.size());
}

// The clubs of the leagues and of the background.
int OpponentLimit(const GameData& data) {
    // Opponents are the first league_club_count + background_club_count teams, capped by the
    // table's size.
    return std::min<int>(data.game_state.league_club_count + data.game_state.background_club_count,
                         static_cast<int>(data.teams.size()));
}

}  // namespace

int FriendlyFee(const GameData& data, int club, int opponent, bool at_home) {
    if (!ValidTeam(data, club) || !ValidTeam(data, opponent)) return 0;
    const t_team& o = data.teams[opponent];
    auto fee = [at_home](int away, int home) { return at_home ? home : away; };
    // Against a club of the same country the fee follows the opponent's division, e.g. division 1
    // costs 150000 at home and 50000 away. Against other countries it follows the opponent's
    // level. Divisions outside 0–4 and levels outside 1–25 cost 0.
    if (o.country == data.teams[club].country) {
        switch (o.division) {
            case 0:
                return fee(10'000, 20'000);
            case 1:
                return fee(50'000, 150'000);
            case 2:
                return fee(40'000, 100'000);
            case 3:
                return fee(20'000, 40'000);
            case 4:
                return fee(10'000, 15'000);
            default:
                return 0;
        }
    }
    if (o.level >= 1 && o.level <= 10) return fee(20'000, 60'000);
    if (o.level >= 11 && o.level <= 15) return fee(20'000, 80'000);
    if (o.level >= 16 && o.level <= 20) return fee(80'000, 200'000);
    if (o.level >= 21 && o.level <= 25) return fee(100'000, 300'000);
    return 0;
}

bool FriendlyRefusedByReputation(const GameData& data, int club, int opponent) {
    if (!ValidTeam(data, club) || !ValidTeam(data, opponent)) return true;
    const int theirs = data.teams[opponent].reputation;
    const int ours = data.teams[club].reputation;
    // An opponent of reputation 5 refuses clubs below 3, and one of reputation 4 refuses clubs
    // below 2. A club of reputation 2 is refused by a 5 but accepted by a 4.
    return (theirs == 5 && ours < 3) || (theirs == 4 && ours < 2);
}

bool HasFriendlyOn(const GameData& data, int team, double date) {
    for (const t_friendly& f : data.friendlies)
        if (f.date == date && (f.home == team || f.away == team)) return true;
    return false;
}

bool FriendlyOpponentOffered(const GameData& data, int club, int opponent) {
    return opponent >= 0 && opponent < OpponentLimit(data) && opponent != club;
}

std::vector<int> FriendlyOpponents(const GameData& data, int club) {
    // Plain byte order of the names' UTF-8, equal names by index. Each name is converted once:
    // the headless coaches ask for this list on every free day.
    std::vector<std::pair<std::string, int>> named;
    for (int t = 0; t < OpponentLimit(data); ++t)
        if (FriendlyOpponentOffered(data, club, t)) named.emplace_back(data.teams[t].name.str(), t);
    // Pairs sort by name first and then by index.
    std::sort(named.begin(), named.end());
    std::vector<int> opponents;
    opponents.reserve(named.size());
    for (const auto& [name, t] : named) opponents.push_back(t);
    return opponents;
}

FriendlyDays FreeFriendlyDays(const GameData& data, int club, bool preseason) {
    FriendlyDays result;
    // Without a preseason limit, every day up to the calendar's last counts.
    double limit = data.calendar[kCalendarDays - 1].date;
    // In preseason the limit is the first national or state championship day, and start_text
    // announces it. Days dated on that limit itself still qualify.
    if (preseason)
        for (const t_calendar_day& day : data.calendar)
            if (day.day_type == ckNationalLeague || day.day_type == ckStateChampionship) {
                limit = day.date;
                result.start_text =
                    (day.day_type == ckNationalLeague ? "Camp. nacional se inicia em "
                                                      : "Camp. estadual se inicia em ") +
                    FormatDate(day.date);
                break;
            }
    for (int d = 1; d <= kCalendarDays; ++d)
        if (data.calendar[d - 1].date <= limit && FriendlyDayFree(data, club, d))
            result.days.push_back(d);
    return result;
}

bool FriendlyDayFree(const GameData& data, int club, int day) {
    if (day < 1 || day > kCalendarDays) return false;
    const t_calendar_day& d = data.calendar[day - 1];
    // Only friendly-type days strictly after today qualify.
    if (d.day_type != ckFriendly || d.date <= TodayDate(data)) return false;
    for (const t_friendly& f : data.friendlies)
        if (!f.taken && f.date == d.date && (f.home == club || f.away == club)) return false;
    return true;
}

FriendlyAnswer RequestFriendly(const GameData& data, int club, int opponent, bool at_home,
                               int day) {
    if (!ValidTeam(data, club) || !FriendlyOpponentOffered(data, club, opponent) ||
        !FriendlyDayFree(data, club, day))
        return FriendlyAnswer::kNotOffered;
    if (HasFriendlyOn(data, opponent, data.calendar[day - 1].date)) return FriendlyAnswer::kEngaged;
    if (FriendlyRefusedByReputation(data, club, opponent)) return FriendlyAnswer::kRefused;
    // The club's cash is compared in units with the fee for the side it would play.
    if (MoneyToUnits(data.teams[club].cash) < FriendlyFee(data, club, opponent, at_home))
        return FriendlyAnswer::kCashShort;
    return FriendlyAnswer::kAsk;
}

bool BookFriendly(GameData& data, int club, int opponent, bool at_home, int day) {
    if (RequestFriendly(data, club, opponent, at_home, day) != FriendlyAnswer::kAsk) return false;
    // A human-managed opponent means no fee is taken here.
    if (!IsHumanManaged(data, opponent))
        data.teams[club].cash = AddToCash(
            data.teams[club].cash, -MoneyFromUnits(FriendlyFee(data, club, opponent, at_home)));
    const double date = data.calendar[day - 1].date;
    t_friendly& f = data.friendlies.emplace_back();
    f.home = at_home ? club : opponent;
    f.away = at_home ? opponent : club;
    f.date = date;
    AppendFixture(data, f.home, f.away, -1, ckFriendly, -1, -1, -1, date);
    return true;
}

}  // namespace kv
