/*
 * Draws the three national-team tournaments into game_state.tournament_groups, four places a
 * group. Each Start function clears the last tournament with ResetTournament, then lays places
 * either from fixed country lists (SetFixedGroups) or, for a drawn world cup, from ranked
 * continental pools (DrawWorldCup). A Place keeps the continent it was meant for, so
 * FillEmptyPlaces can give an absent team's place to BestFreeTeam of that continent. FinishDraw
 * then checks the groups in use: a full draw is flagged and ranked by FlagAndRank, and an
 * incomplete one clears the tournament's switch. Host numbers follow from the edition counters and
 * are set after the draw.
 */
#include "season/national_tournaments.h"

#include <algorithm>
#include <array>
#include <initializer_list>
#include <span>
#include <vector>

#include "core/game_data.h"
#include "core/lookups.h"
#include "core/random.h"
#include "core/types.h"
#include "season/draw_helpers.h"

namespace kv {
namespace {

constexpr int kMexico = 131;

// A tournament place: the team and the continent it was drawn for.
struct Place {
    // -1 marks an empty place, which FillEmptyPlaces fills later.
    std::int32_t team = -1;
    int continent = -1;  // TContinent; -1 any
};

// The continent a country's national team plays for (México with North America).
int TeamContinent(int country) {
    return country == kMexico ? ctNorthAmerica : ContinentOfCountry(country);
}

// The national team of the highest level not yet drawn, of one of `continents` (of any
// continent when the list is empty); -1 when none is left.
int BestFreeTeam(const GameData& data, const GroupTable& groups,
                 std::initializer_list<int> continents) {
    // best_level starts at 0, but the best < 0 test takes the first candidate anyway, so teams
    // that are all of level 0 still yield one. Only a strictly higher level replaces the pick, so
    // among equal levels the entry earliest in national_team_list wins.
    int best = -1;
    int best_level = 0;
    for (const t_national_team_entry& entry : data.national_team_list) {
        // Skipping teams already in any group keeps each national team in a single place.
        if (!InTable(data.teams, entry.team) || InGroups(groups, entry.team)) continue;
        if (continents.size() &&
            std::find(continents.begin(), continents.end(), entry.continent) == continents.end())
            continue;
        if (best < 0 || entry.level > best_level) {
            best = entry.team;
            best_level = entry.level;
        }
    }
    return best;
}

// Empty places take the best free team of their continent.
void FillEmptyPlaces(const GameData& data, GroupTable& groups, std::span<const Place> places,
                     int groups_used) {
    // Places are filled in group order, so earlier groups take the strongest free teams first.
    // places is indexed 4 * g + s, the order the callers pushed them in.
    for (int g = 0; g < groups_used; ++g)
        for (int s = 0; s < 4; ++s) {
            if (groups[g][s] >= 0) continue;
            const int continent = places[4 * g + s].continent;
            // A place without a continent (the host's) takes the best free team anywhere. South
            // and North America share one pool, so a missing American country is replaced from
            // either continent.
            if (continent < 0)
                groups[g][s] = BestFreeTeam(data, groups, {});
            else if (continent == ctSouthAmerica || continent == ctNorthAmerica)
                groups[g][s] = BestFreeTeam(data, groups, {ctSouthAmerica, ctNorthAmerica});
            else
                groups[g][s] = BestFreeTeam(data, groups, {continent});
        }
}

// Brings the counters to a first round and leg and sets every group place, ranking cell and
// human-team slot to -1 before any draw writes them.
void ResetTournament(GameData& data) {
    t_game_state& gs = data.game_state;
    gs.tournament_callups_done = 0;
    gs.tournament_notice_done = 0;
    gs.tournament_human_count = 0;
    gs.tournament_round = 1;
    gs.tournament_leg = 1;
    std::fill(std::begin(gs.tournament_human_teams), std::end(gs.tournament_human_teams), -1);
    for (auto& group : gs.tournament_groups) std::fill(std::begin(group), std::end(group), -1);
    for (auto& row : gs.tournament_ranking) std::fill(std::begin(row), std::end(row), -1);
    // A team of the last tournament that is not drawn again must not look as if it played.
    for (const t_national_team_entry& entry : data.national_team_list)
        if (InTable(data.teams, entry.team)) {
            t_team& team = data.teams[entry.team];
            team.in_tournament = 0;
            team.tournament_group = 0;
            team.group_slot = 0;
        }
}

// Stamps each drawn team with its 1-based group and slot and with in_tournament, then orders them
// by level through SortRanked, with a RandInt(100) key for ties. The first 32 fill
// tournament_ranking eight to a row: the eleventh team (i = 10) goes to row 1, column 2. A world
// cup fills four rows.
void FlagAndRank(GameData& data, int groups_used) {
    t_game_state& gs = data.game_state;
    std::vector<RankedEntry> ranked;
    for (int g = 0; g < groups_used; ++g)
        for (int s = 0; s < 4; ++s) {
            const int team = gs.tournament_groups[g][s];
            if (!InTable(data.teams, team)) continue;
            data.teams[team].group_slot = s + 1;
            data.teams[team].tournament_group = g + 1;
            data.teams[team].in_tournament = 1;
            ranked.push_back({team, data.teams[team].level, RandInt(100)});
        }
    SortRanked(ranked, Ties::HighestFirst);
    for (std::size_t i = 0; i < ranked.size() && i < 32; ++i)
        gs.tournament_ranking[i / 8][i % 8] = ranked[i].team;
}

// Fixed groups by country; an absent country's place goes to its continent's best free team.
void SetFixedGroups(GameData& data, std::span<const std::array<int, 4>> groups) {
    t_game_state& gs = data.game_state;
    std::vector<Place> places;
    for (std::size_t g = 0; g < groups.size(); ++g)
        for (int s = 0; s < 4; ++s) {
            // The continent comes from the country even when it has no national team, which is
            // what lets FillEmptyPlaces find it a replacement.
            gs.tournament_groups[g][s] = FindNationalTeam(data, groups[g][s]);
            places.push_back({gs.tournament_groups[g][s], TeamContinent(groups[g][s])});
        }
    FillEmptyPlaces(data, gs.tournament_groups, places, static_cast<int>(groups.size()));
}

// A tournament is played only with every place of its groups filled. One that cannot be is
// switched off, as when the setup leaves it out: nothing stays drawn and no team is flagged.
void FinishDraw(GameData& data, int kind, std::uint8_t t_game_state::*tournament_on) {
    // tournament_on points at the tournament's switch inside t_game_state, so one function serves
    // all three kinds.
    t_game_state& gs = data.game_state;
    const int groups_used = TournamentGroupCount(kind);
    for (int g = 0; g < groups_used; ++g)
        if (!std::all_of(std::begin(gs.tournament_groups[g]), std::end(gs.tournament_groups[g]),
                         [](std::int32_t team) { return team >= 0; })) {
            // ResetTournament has already cleared every team's flags, so clearing the switch and
            // the groups leaves nothing drawn.
            gs.*tournament_on = 0;
            for (auto& group : gs.tournament_groups)
                std::fill(std::begin(group), std::end(group), -1);
            return;
        }
    FlagAndRank(data, groups_used);
}

// The world cup's places that its continents leave empty go to the best teams left anywhere.
void FillFromAnyContinent(const GameData& data, GroupTable& groups) {
    // Runs after FillEmptyPlaces, for places whose continent ran out of free teams. A place stays
    // -1 only when no free national team is left at all, and FinishDraw then catches it.
    for (auto& group : groups)
        for (std::int32_t& team : group)
            if (team < 0) team = BestFreeTeam(data, groups, {});
}

// One continent's teams for the drawn world cup: ranked by level, then mixed the game's
// way, so the quota takes strong teams but not always the strongest.
std::vector<std::int32_t> ContinentPool(const GameData& data, int continent, int host_team) {
    // The host is left out of its continent's pool because it has its own seed place.
    std::vector<RankedEntry> ranked;
    for (const t_national_team_entry& entry : data.national_team_list)
        if (entry.continent == continent && entry.team != host_team &&
            InTable(data.teams, entry.team))
            ranked.push_back({entry.team, entry.level, RandInt(100)});
    SortRanked(ranked, Ties::HighestFirst);
    std::vector<std::int32_t> teams;
    for (const RankedEntry& r : ranked) teams.push_back(r.team);
    const int n = static_cast<int>(teams.size());
    // Oceania's one place takes its strongest team, unmixed.
    if (continent == ctOceania) return teams;
    // Europe first reshuffles its sixth to eleventh teams among themselves. With 20 teams, span is
    // min(20, 11) - 5 = 6, which covers positions 5 to 10. With 8 teams, span is 3, which covers
    // positions 5 to 7.
    if (continent == ctEurope && n > 5) {
        const int span = std::min(n, 11) - 5;
        for (int i = 5; i < 5 + span; ++i) std::swap(teams[i], teams[5 + RandInt(span)]);
    }
    // Then every position from the second on is swapped with the position drawn by RandInt(n - 1).
    for (int i = 1; i < n; ++i) std::swap(teams[i], teams[RandInt(n - 1)]);
    return teams;
}

}  // namespace

// Stops at the country's first entry. If that entry's team is not in the table, the answer is -1
// even when a later entry would have one.
int FindNationalTeam(const GameData& data, int country) {
    for (const t_national_team_entry& entry : data.national_team_list)
        if (entry.country == country) return InTable(data.teams, entry.team) ? entry.team : -1;
    return -1;
}

int TournamentHostCountry(int kind, int slot) {
    static constexpr int kWorldCupHosts[] = {29, 162, 39, 65, 11, 104, 131, 97, 154, 107, 3};
    static constexpr int kAmericasHosts[] = {42, 68, 195, 150, 26, 46, 11};
    static constexpr int kEuropeanHosts[] = {72, 97, 192, 3, 65, 193, 104};
    const std::span<const int> hosts = kind == ckWorldCup             ? std::span(kWorldCupHosts)
                                       : kind == ckAmericasNationsCup ? std::span(kAmericasHosts)
                                       : kind == ckEuropeanNationsCup ? std::span(kEuropeanHosts)
                                                                      : std::span<const int>();
    // slot is 1-based. Slot 0, a slot past the list, or a kind without a list gives -1.
    return slot >= 1 && slot <= static_cast<int>(hosts.size()) ? hosts[slot - 1] : -1;
}

int WorldCupHost(GameData& data) {
    // A negative edition counts as 0. Editions 0 to 10 take host slots 1 to 11 in turn, and later
    // ones cycle through the first ten: edition 23 takes (23 - 11) % 10 + 1 = 3.
    const int edition = std::max(data.game_state.world_cup_edition, 0);
    const int entry = edition <= 10 ? edition : (edition - 11) % 10;
    data.game_state.tournament_host_number = entry + 1;
    return TournamentHostCountry(ckWorldCup, entry + 1);
}

void DrawWorldCup(GameData& data) {
    enum { EU, SA, AF, AS, NA, OC };
    const int host_team = FindNationalTeam(data, WorldCupHost(data));
    // The quotas for Europe, South America, Africa, Asia, North America and Oceania add up to 31,
    // leaving one place for the host. When RandInt(100) comes below 50, Oceania's place goes to a
    // fifth South American team. Without a host national team, Europe takes a fourteenth place.
    int quota[6] = {13, 4, 5, 5, 3, 1};
    if (RandInt(100) < 50) {
        quota[SA] = 5;
        quota[OC] = 0;
    }
    if (host_team < 0) quota[EU] = 14;

    std::array<std::vector<std::int32_t>, 6> pools;
    for (const int continent : {EU, SA, AF, AS, NA}) {
        pools[continent] = ContinentPool(data, continent, host_team);
        // Europe's pool always keeps 14 teams, so its fourteenth exists for the case without a
        // host. A pool that is too short is padded with -1, which at() passes on as an empty
        // place.
        pools[continent].resize(continent == EU ? 14 : quota[continent], -1);
    }
    if (quota[OC] == 1) {
        pools[OC] = ContinentPool(data, OC, host_team);
        pools[OC].resize(1, -1);
    }
    // Reads the position-th team (1-based) of a continent's pool, tagged with that continent; an
    // empty place when the pool has no team there.
    const auto at = [&](int continent, int position) {
        return Place{InTable(pools[continent], position - 1) ? pools[continent][position - 1] : -1,
                     continent};
    };

    // Eight seed places, one per group: Europe's first five, South America's first two, and the
    // host (or Europe's sixth when there is no host).
    const Place seeds[8] = {
        at(EU, 1), at(EU, 2), at(EU, 3), at(EU, 4),
        at(EU, 5), at(SA, 1), at(SA, 2), host_team >= 0 ? Place{host_team, -1} : at(EU, 6)};
    // Each block of three joins its seed in one group. With a host, Europe's positions 1 to 13 are
    // used; without one, 1 to 14, matching quota[EU]. The third block's middle place is Oceania's
    // team or South America's fifth.
    const Place blocks[8][3] = {
        {host_team >= 0 ? at(EU, 6) : at(EU, 14), at(SA, 3), at(AS, 1)},
        {at(EU, 7), at(SA, 4), at(AS, 2)},
        {at(EU, 8), quota[OC] == 1 ? at(OC, 1) : at(SA, 5), at(NA, 1)},
        {at(EU, 9), at(AF, 1), at(AS, 3)},
        {at(EU, 10), at(AF, 2), at(AS, 4)},
        {at(EU, 11), at(AF, 3), at(AS, 5)},
        {at(EU, 12), at(AF, 4), at(NA, 2)},
        {at(EU, 13), at(AF, 5), at(NA, 3)},
    };
    // Seed k and block k stay together; the shuffle only decides which group they land in.
    std::array<std::int32_t, 8> order = {1, 2, 3, 4, 5, 6, 7, 8};
    ShuffleSlots(order);

    t_game_state& gs = data.game_state;
    std::vector<Place> places;
    for (int g = 0; g < 8; ++g) {
        const int k = order[g] - 1;
        places.push_back(seeds[k]);
        for (const Place& p : blocks[k]) places.push_back(p);
        // The seed takes slot 0 and its block takes slots 1 to 3, so places lines up with 4 * g +
        // s.
        for (int s = 0; s < 4; ++s) gs.tournament_groups[g][s] = places[4 * g + s].team;
    }
    FillEmptyPlaces(data, gs.tournament_groups, places, 8);
    FillFromAnyContinent(data, gs.tournament_groups);
}

void SetRealWorldCupGroups(GameData& data) {
    static constexpr std::array<int, 4> kGroups[8] = {
        {29, 52, 131, 36}, {65, 85, 42, 14},  {46, 78, 50, 107}, {195, 51, 97, 104},
        {180, 60, 72, 86}, {11, 27, 98, 141}, {3, 154, 75, 68},  {21, 10, 162, 49},
    };
    SetFixedGroups(data, kGroups);
    FillFromAnyContinent(data, data.game_state.tournament_groups);
    data.game_state.real_world_cup_groups = 0;
    // The real groups are those of the cup Brazil hosted: its venues and flag, not none.
    data.game_state.tournament_host_number = 1;
}

int TournamentGroupCount(int kind) {
    switch (kind) {
        case ckWorldCup:
            return 8;
        case ckAmericasNationsCup:
            return 3;
        case ckEuropeanNationsCup:
            return 4;
        default:
            return 0;
    }
}

// Resetting first matters because BestFreeTeam skips any team already in a group, so leftover
// groups would block teams from this draw.
void StartWorldCup(GameData& data) {
    ResetTournament(data);
    if (data.game_state.real_world_cup_groups)
        SetRealWorldCupGroups(data);
    else
        DrawWorldCup(data);
    FinishDraw(data, ckWorldCup, &t_game_state::world_cup_on);
}

void StartAmericasNationsCup(GameData& data) {
    // Five fixed layouts of three groups by country number; RandInt(5) picks one.
    static constexpr std::array<int, 4> kLayouts[5][3] = {
        {{46, 151, 26, 198}, {11, 131, 195, 60}, {29, 150, 51, 42}},
        {{46, 42, 60, 198}, {29, 131, 151, 150}, {11, 195, 26, 51}},
        {{29, 46, 60, 151}, {195, 150, 131, 198}, {11, 26, 68, 42}},
        {{11, 42, 26, 131}, {29, 151, 68, 60}, {46, 198, 150, 195}},
        {{29, 150, 51, 42}, {46, 151, 26, 198}, {11, 131, 195, 60}},
    };
    ResetTournament(data);
    SetFixedGroups(data, kLayouts[RandInt(5)]);
    FinishDraw(data, ckAmericasNationsCup, &t_game_state::copa_america_on);
    const int edition = std::max(data.game_state.americas_cup_edition, 0);
    // Set even when FinishDraw switched the cup off. Editions from 56 on use host 1, and earlier
    // ones cycle through seven hosts: edition 10 gives 10 % 7 + 1 = 4.
    data.game_state.tournament_host_number = edition >= 56 ? 1 : edition % 7 + 1;
}

void StartEuropeanNationsCup(GameData& data) {
    static constexpr int kPots[3][8] = {
        {3, 97, 65, 104, 72, 85, 154, 159},
        {78, 162, 179, 192, 152, 193, 54, 52},
        {160, 142, 171, 31, 63, 180, 21, 100},
    };
    ResetTournament(data);
    std::array<std::array<int, 8>, 3> pots;
    for (int p = 0; p < 3; ++p) {
        // Each pot in a random order: the countries ranked by a random key.
        std::vector<RankedEntry> order;
        for (const int country : kPots[p]) order.push_back({country, RandInt(100), 0});
        SortRanked(order, Ties::HighestFirst);
        for (int i = 0; i < 8; ++i) pots[p][i] = order[i].team;
    }
    const auto& [p1, p2, p3] = pots;
    // Each group takes two from the first pot (positions i and i + 4). The first two groups take
    // two from the second pot, and the last two take one from the second and one from the third.
    // Only six of the second pot and two of the third are drawn.
    const std::array<int, 4> groups[4] = {
        {p1[0], p1[4], p2[0], p2[4]},
        {p1[1], p1[5], p2[1], p2[5]},
        {p1[2], p1[6], p2[2], p3[0]},
        {p1[3], p1[7], p2[3], p3[1]},
    };
    SetFixedGroups(data, groups);
    FinishDraw(data, ckEuropeanNationsCup, &t_game_state::euro_on);
    const int edition = std::max(data.game_state.european_cup_edition, 0);
    // Seven hosts in turn, whether or not the cup is on: edition 9 gives 9 % 7 + 1 = 3.
    data.game_state.tournament_host_number = edition % 7 + 1;
}

int GeneratedPlayerStrength(const GameData& data, const t_player& player, int level) {
    static constexpr int kEarly[25] = {7,  7,  7,  7,  7,  12, 12, 12, 12, 12, 15, 17, 19,
                                       22, 25, 27, 30, 35, 37, 40, 50, 55, 60, 65, 70};
    static constexpr int kLater[25] = {12, 12, 12, 12, 12, 15, 15, 15, 15, 15, 17, 25, 30,
                                       35, 38, 40, 42, 45, 50, 55, 70, 75, 80, 85, 90};
    int strength = 0;
    // The base comes from the early table in seasons up to 2 and from the later table after; a
    // level outside 1 to 25 starts at 0. A level-21 star of squad role 1 in season 3 gets 70 + 3 +
    // 5 plus RandInt(6).
    if (level >= 1 && level <= 25)
        strength = (data.game_state.season <= 2 ? kEarly : kLater)[level - 1];
    strength += RandInt(6);
    if (player.squad_role == 1) strength += 3;
    if (player.star) strength += 5;
    return strength;
}

}  // namespace kv
