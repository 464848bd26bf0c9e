#include "tools/gallery/widest_names.h"

#include <algorithm>
#include <cstddef>
#include <numeric>
#include <set>
#include <string>
#include <vector>

#include "core/field_readers.h"
#include "core/game_data.h"
#include "platform/gfx/text_layout.h"

namespace kv::gallery {
namespace {

// The windows write names in many fonts; widths in one of them order the names alike.
int Width(const std::string& name) {
    static const Font font{"Tahoma", 8, fsBold, clBlack};
    return MeasureTextWidth(font, name);
}

// Gives the records in `seen` (most seen first) the names `name_of` reaches in them, widest
// first: the names are those records' own, dealt out again.
template <class Record, class Name>
void DealWidestFirst(std::vector<Record>& records, const std::vector<int>& seen, Name name_of) {
    std::vector<std::pair<int, std::string>> names;
    names.reserve(seen.size());
    for (const int r : seen) {
        const std::string name = name_of(records[static_cast<std::size_t>(r)]).str();
        names.emplace_back(-Width(name), name);
    }
    std::stable_sort(names.begin(), names.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    for (std::size_t i = 0; i < seen.size(); ++i)
        name_of(records[static_cast<std::size_t>(seen[i])]).set(names[i].second);
}

// Every index of `count` records, those `first` lists first (in its order), the rest after.
std::vector<int> FirstThenRest(const std::vector<int>& first, int count) {
    std::vector<int> order;
    std::set<int> taken;
    for (const int i : first)
        if (i >= 0 && i < count && taken.insert(i).second) order.push_back(i);
    for (int i = 0; i < count; ++i)
        if (!taken.count(i)) order.push_back(i);
    return order;
}

}  // namespace

void GiveWidestNames(GameData& data) {
    const t_game_state& gs = data.game_state;
    const int clubs = std::min(ClubLimit(data), static_cast<int>(data.teams.size()));
    if (clubs <= 0) return;

    // The teams a player sees most: the human coaches' clubs and national teams, the clubs of
    // the first one's division, of its league, the other leagues' first divisions, the rest.
    std::vector<int> humans;
    for (const int t : gs.human_clubs)
        if (t >= 0) humans.push_back(t);
    for (const int t : gs.tournament_human_teams)
        if (t >= 0) humans.push_back(t);
    const int home = humans.empty() || humans.front() >= clubs ? -1 : humans.front();
    auto rank = [&](int t) {
        if (std::find(humans.begin(), humans.end(), t) != humans.end()) return 0;
        const t_team& team = data.teams[static_cast<std::size_t>(t)];
        const bool league = t < gs.league_club_count;
        if (home >= 0 && team.country == data.teams[static_cast<std::size_t>(home)].country) {
            if (league && team.division == data.teams[static_cast<std::size_t>(home)].division)
                return 1;
            if (league) return 2 + team.division;
            return 8;
        }
        if (league && team.division == 1) return 7;
        return league ? 9 : 10;
    };
    std::vector<int> seen_clubs(static_cast<std::size_t>(clubs));
    std::iota(seen_clubs.begin(), seen_clubs.end(), 0);
    std::stable_sort(seen_clubs.begin(), seen_clubs.end(),
                     [&](int a, int b) { return rank(a) < rank(b); });
    DealWidestFirst(
        data.teams, seen_clubs, [](t_team & t) -> auto& { return t.name; });
    DealWidestFirst(
        data.teams, seen_clubs, [](t_team & t) -> auto& { return t.stadium; });

    // Coaches: the human coaches', then those of the clubs in the same order.
    std::vector<int> coaches_first;
    for (const int c : gs.human_coaches)
        if (c >= 0) coaches_first.push_back(c);
    for (const int t : seen_clubs)
        coaches_first.push_back(data.teams[static_cast<std::size_t>(t)].coach);
    DealWidestFirst(
        data.coaches, FirstThenRest(coaches_first, static_cast<int>(data.coaches.size())),
        [](t_coach & c) -> auto& { return c.name; });
    for (std::size_t slot = 0; slot < data.human_coach_names.size(); ++slot) {
        const int coach = gs.human_coaches[slot];
        if (coach >= 0 && coach < static_cast<int>(data.coaches.size()))
            data.human_coach_names[slot] = data.coaches[static_cast<std::size_t>(coach)].name;
    }

    // Players: the human teams' squads, then the clubs' in the same order (record 0 is none).
    std::vector<int> team_rank(data.teams.size(), static_cast<int>(data.teams.size()) + 1);
    for (std::size_t i = 0; i < seen_clubs.size(); ++i)
        team_rank[static_cast<std::size_t>(seen_clubs[i])] = static_cast<int>(i) + 1;
    for (const int t : humans)
        if (t >= 0 && t < static_cast<int>(team_rank.size()))
            team_rank[static_cast<std::size_t>(t)] = 0;
    std::vector<int> seen_players;
    for (int p = 1; p < static_cast<int>(data.players.size()); ++p) seen_players.push_back(p);
    auto player_rank = [&](int p) {
        const int team = data.players[static_cast<std::size_t>(p)].team;
        return team >= 0 && team < static_cast<int>(team_rank.size())
                   ? team_rank[static_cast<std::size_t>(team)]
                   : static_cast<int>(team_rank.size()) + 2;
    };
    std::stable_sort(seen_players.begin(), seen_players.end(),
                     [&](int a, int b) { return player_rank(a) < player_rank(b); });
    DealWidestFirst(
        data.players, seen_players, [](t_player & p) -> auto& { return p.name; });
}

}  // namespace kv::gallery
