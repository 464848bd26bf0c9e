/*
 * Draws the continental club cups and the club world cup. For each draw it builds one ranked list
 * of clubs per country (DrawLists), appends cup places rank by rank with Take, fills places left
 * empty from the rest of the draw, then shuffles eight seeds and twenty-four others into eight
 * groups of four and flags every club drawn on its team record. ClearContinentalEntries, run by
 * the South American draw, resets the continental group fields and flags of every club, so that
 * draw must come before the European one for the European flags to survive. The switch-off
 * functions turn a cup off when none of its groups got a draw, and the club world cup pairs six
 * continental clubs into a bracket.
 */
#include "season/continental_draws.h"

#include <array>
#include <initializer_list>
#include <set>
#include <vector>

#include "core/club_file.h"
#include "core/game_data.h"
#include "core/lookups.h"
#include "core/random.h"
#include "season/draw_helpers.h"
#include "season/game_messages.h"
#include "season/histories.h"
#include "season/league_entrants.h"

namespace kv {
namespace {

// The countries of each draw, in list order; the enumerations name their positions.
// clang-format off
constexpr int kSouthAmericanCountries[] = {29, 11, 195, 150, 42, 46, 131, 60, 151, 26, 198};
enum { Brasil, Argentina, Uruguai, Paraguai, Chile, Colombia, Mexico, Equador, Peru, Bolivia,
       Venezuela };

constexpr int kEuropeanCountries[] = {97, 65, 3, 104, 72, 85, 154, 162, 193, 78, 160, 62, 21, 159,
                                      192, 15, 52, 31, 88, 171, 179, 152, 180, 76, 142, 27, 54, 44};
enum { Inglaterra, Espanha, Alemanha, Italia, Franca, Holanda, Portugal, Russia, Ucrania, Grecia,
       Romenia, Escocia, Belgica, RepTcheca, Turquia, Austria, Croacia, Bulgaria, Hungria, Servia,
       Suecia, Polonia, Suica, Georgia, Noruega, Bosnia, Dinamarca, Chipre };

constexpr int kAfricanCountries[] = {57, 129, 190, 1, 47, 50, 75, 10, 141, 127, 67, 36, 5, 157,
                                     178, 201, 200, 81};
enum { Egito, Marrocos, Tunisia, AfricaDoSul, Congo, CostaDoMarfim, Gana, Argelia, Nigeria, Mali,
       Etiopia, Camaroes, Angola, RepDemCongo, Sudao, Zimbabue, Zambia, Guine };

constexpr int kAsianCountries[] = {9, 43, 107, 49, 39, 98, 59, 196, 14, 183};
enum { ArabiaSaudita, China, Japao, CoreiaDoSul, Catar, Ira, Emirados, Uzbequistao, Australia,
       Tailandia };

constexpr int kClubWorldCupCountries[] = {107, 9, 43, 49, 57, 129, 1, 190, 51, 38, 68, 14, 143,
                                          131, 157, 59, 148, 39};
enum { cwJapao, cwArabiaSaudita, cwChina, cwCoreiaDoSul, cwEgito, cwMarrocos, cwAfricaDoSul,
       cwTunisia, cwCostaRica, cwCanada, cwEUA, cwAustralia, cwNovaZelandia, cwMexico,
       cwRepDemCongo, cwEmirados, cwPapuaNovaGuine, cwCatar };
// clang-format on

constexpr int kListLength = 11;

// One ranked list of clubs per country of a draw (entry 1 the best).
class DrawLists {
  public:
    // With `fresh` set, or when the league has no stored list, the clubs come from PickTopClubs
    // instead of data.top_club_lists.
    DrawLists(const GameData& data, std::span<const int> countries, bool fresh)
        : lists_(countries.size()) {
        for (std::size_t k = 0; k < countries.size(); ++k) {
            lists_[k].fill(-1);
            const int config = FindLeagueConfig(data, countries[k]);
            t_top_clubs picked;
            const t_top_clubs* source = nullptr;
            if (!fresh && InTable(data.top_club_lists, config)) {
                source = &data.top_club_lists[config];
            } else {
                PickTopClubs(data, countries[k], picked);
                source = &picked;
            }
            // Only the first ten ranks are copied, so rank 11 always starts empty; a listed club
            // outside the teams table also leaves its rank at -1.
            for (int i = 0; i < 10; ++i)
                if (InTable(data.teams, source->clubs[i])) lists_[k][i] = source->clubs[i];
        }
    }

    // L[list, i], i from 1; -1 when the list has no such club.
    int At(int list, int i) const {
        // Out-of-range lists and ranks give -1, so a Take past a list's end adds an empty place
        // rather than reading outside the row.
        if (list < 0 || list >= count() || i < 1 || i > kListLength) return -1;
        return lists_[list][i - 1];
    }

    int count() const { return static_cast<int>(lists_.size()); }

    // Takes the team out of one list; the clubs after it move up.
    void RemoveFromTopClubs(int list, int team) {
        if (list < 0 || list >= count()) return;
        auto& row = lists_[list];
        std::array<std::int32_t, kListLength> kept;
        kept.fill(-1);
        // Empty ranks are dropped too, so the list closes up completely: {5, -1, 7, holder, 9}
        // becomes {5, 7, 9, -1, -1}. At most kListLength clubs are kept, so `kept` cannot
        // overflow.
        int n = 0;
        for (const int club : row)
            if (club != team && club != -1) kept[n++] = club;
        row = kept;
    }

  private:
    std::vector<std::array<std::int32_t, kListLength>> lists_;
};

// A place in a cup: the club and the list (country) the place belongs to, -1 for none.
struct Place {
    std::int32_t team;
    // -1 for the South American holder's place; At(-1, i) gives -1, so such a place never searches
    // a country list of its own.
    int list;
};
using Places = std::vector<Place>;

// One place per rank from `from` to `to` inclusive, whether or not the rank holds a club, so each
// cup always gets the same number of places. Take(seeds1, lists, Brasil, 1, 4) always adds four.
void Take(Places& places, const DrawLists& lists, int list, int from, int to) {
    for (int i = from; i <= to; ++i) places.push_back({lists.At(list, i), list});
}

// Every place the lists left empty takes a club of the draw no other place holds: first
// one further down the place's own country's list, then the best free club of the draw,
// rank by rank in country order.
void FillEmptyPlaces(const DrawLists& lists, std::initializer_list<Places*> parts) {
    // Every club already holding a place in any of the parts is collected first, so a fill never
    // draws a club twice.
    std::set<int> used;
    for (const Places* part : parts)
        for (const Place& p : *part)
            if (p.team >= 0) used.insert(p.team);
    const auto free_club = [&](int list, int i) {
        const int team = lists.At(list, i);
        return team >= 0 && !used.count(team) ? team : -1;
    };
    for (Places* part : parts)
        for (Place& p : *part) {
            if (p.team >= 0) continue;
            // The place's own list is searched from rank 1, skipping clubs already placed, so it
            // takes the first free club of its own country.
            for (int i = 1; i <= kListLength && p.team < 0; ++i) p.team = free_club(p.list, i);
            // Then rank by rank across all lists: every list's rank-1 club in country order, then
            // every rank-2 club, and so on.
            for (int i = 1; i <= kListLength && p.team < 0; ++i)
                for (int list = 0; list < lists.count() && p.team < 0; ++list)
                    p.team = free_club(list, i);
            // Marked as used at once, so the next empty place cannot take the same club.
            if (p.team >= 0) used.insert(p.team);
        }
}

// The places of a continent with two cups. When its clubs are too few for both, the first
// cup takes them: the second gives up the clubs its own places held and is not started.
void FillBothCups(const DrawLists& lists, Places& seeds1, Places& others1, Places& seeds2,
                  Places& others2) {
    // Both cups are filled together first, so the second cup fills only from what the first left
    // free.
    FillEmptyPlaces(lists, {&seeds1, &others1, &seeds2, &others2});
    const auto filled = [](const Places& places) {
        return std::all_of(places.begin(), places.end(),
                           [](const Place& p) { return p.team >= 0; });
    };
    if (filled(seeds1) && filled(others1)) return;
    // The first cup still has a hole: the second cup's places are all cleared, so WriteGroups
    // leaves its groups empty. The refill below rebuilds `used` from the first cup alone, so the
    // clubs the second cup held can now fill the first.
    for (Places* part : {&seeds2, &others2})
        for (Place& p : *part) p.team = -1;
    FillEmptyPlaces(lists, {&seeds1, &others1});
}

// Copies the first N places' clubs; missing places stay -1 and extra places are dropped.
template <std::size_t N>
std::array<std::int32_t, N> Teams(const Places& places) {
    std::array<std::int32_t, N> teams;
    teams.fill(-1);
    for (std::size_t i = 0; i < N && i < places.size(); ++i) teams[i] = places[i].team;
    return teams;
}

// Group g: seed g in slot 1 and others 3g - 2 .. 3g in slots 2 to 4. A cup is played only
// with every place filled: one the draw could not fill is not started this season, and its
// groups stay empty, so none of its clubs is flagged and none of its matches is played.
void WriteGroups(GroupTable& groups, const std::array<std::int32_t, 8>& seeds,
                 const std::array<std::int32_t, 24>& others) {
    // Slot indices from 0: group g takes others[3g], [3g+1] and [3g+2]. For g = 2 these are others
    // 6, 7 and 8.
    const auto empty = [](std::int32_t team) { return team < 0; };
    const bool filled = std::none_of(seeds.begin(), seeds.end(), empty) &&
                        std::none_of(others.begin(), others.end(), empty);
    for (int g = 0; g < 8; ++g) {
        groups[g][0] = filled ? seeds[g] : -1;
        for (int s = 1; s < 4; ++s) groups[g][s] = filled ? others[3 * g + s - 1] : -1;
    }
}

// Writes group numbers 1 to 8 through the member pointers and sets the flag. It clears nothing, so
// a club drawn earlier keeps its values unless the caller reset them first.
void FlagGroups(GameData& data, const GroupTable& groups, std::int32_t t_team::*group_field,
                std::uint8_t t_team::*flag) {
    for (int g = 0; g < 8; ++g)
        for (const int team : groups[g])
            if (InTable(data.teams, team)) {
                data.teams[team].*group_field = g + 1;
                data.teams[team].*flag = 1;
            }
}

std::int32_t* SlotOf(GroupTable& groups, int team) {
    // Empty slots hold -1, so without this check a search for -1 would return the first empty
    // slot.
    if (team < 0) return nullptr;
    for (auto& group : groups)
        for (std::int32_t& slot : group)
            if (slot == team) return &slot;
    return nullptr;
}

// A human coach's league whose champion-to-be is left out of the first cup gets its
// leader in: it takes the place of the draw's wild card, unless a human coaches that
// club. At most one change per draw. A leader already drawn for the second cup leaves
// that place to the club it displaced, so no club plays both cups.
void ApplyHumanLeagueRule(GameData& data, int continent, GroupTable& first_cup, int wild_card,
                          GroupTable* second_cup) {
    const t_game_state& gs = data.game_state;
    // The count is clamped to the size of human_clubs, so a stored count out of range cannot index
    // past the array.
    const int humans = std::clamp(gs.human_count, 0, static_cast<int>(std::size(gs.human_clubs)));
    for (int k = 0; k < humans; ++k) {
        const int club = gs.human_clubs[k];
        if (!InTable(data.teams, club) || ContinentOfCountry(data.teams[club].country) != continent)
            continue;
        const int config = FindLeagueConfig(data, data.teams[club].country);
        if (!InTable(data.league_configs, config) || !data.league_configs[config].has_human_club)
            continue;
        // The leader is the first entry of the league's first standings row.
        const int leader = data.league_configs[config].standings[0][0];
        if (!InTable(data.teams, leader) || InGroups(first_cup, leader)) continue;
        std::int32_t* slot = SlotOf(first_cup, wild_card);
        // With no wild card in the groups (the cup was not started, or the wild card place is
        // empty), this human's league gets no change; the next human is tried.
        if (!slot) continue;
        // A human-coached wild card club keeps its place, but the return below still ends the
        // rule, so at most one league is checked past this point.
        if (!IsHumanTeam(data, *slot)) {
            const int displaced = *slot;
            *slot = leader;
            if (second_cup) {
                // The displaced club takes over the leader's second-cup place. If the leader was
                // not in the second cup, the displaced club plays in neither cup.
                if (std::int32_t* second = SlotOf(*second_cup, leader)) *second = displaced;
            }
        }
        return;
    }
}

// A continent with one cup: its eight seeds and twenty-four others shuffled into eight groups.
// The cup's switch says whether it could be drawn this season.
void DrawSingleCupGroups(GameData& data, int continent, GroupTable& groups,
                         std::int32_t t_team::*group_field, std::uint8_t t_game_state::*cup_on,
                         const Places& seeds, const Places& others, int wild_card) {
    // Every club's group number for this cup is cleared before the new groups are flagged.
    for (t_team& team : data.teams) team.*group_field = 0;
    auto seed_teams = Teams<8>(seeds);
    auto other_teams = Teams<24>(others);
    ShuffleSlots(seed_teams);
    ShuffleSlots(other_teams);
    WriteGroups(groups, seed_teams, other_teams);
    ApplyHumanLeagueRule(data, continent, groups, wild_card, nullptr);
    FlagGroups(data, groups, group_field, &t_team::in_continental_cup);
    // The switch is set from GroupsDrawn on the groups just written, so a cup that WriteGroups
    // left empty is switched off.
    data.game_state.*cup_on = GroupsDrawn(groups) ? 1 : 0;
}

void ClearContinentalEntries(GameData& data) {
    for (t_team& team : data.teams) {
        team.continental_group = 0;
        team.second_continental_group = 0;
    }
    // The group numbers are reset for every club in the table, but the cup flags only for clubs
    // below ClubLimit.
    const int end = ClubLimit(data);
    for (int team = 0; team < end; ++team) {
        data.teams[team].in_continental_cup = 0;
        data.teams[team].in_second_continental_cup = 0;
    }
    t_game_state& gs = data.game_state;
    // Phase, round and leg of both cups restart at 1, and so does the club world cup stage.
    gs.continental_cup_phase = gs.continental_cup_round = gs.continental_cup_leg = 1;
    gs.second_cup_phase = gs.second_cup_round = gs.second_cup_leg = 1;
    gs.club_world_cup_stage = 1;
}

// Draws one list among `candidates`: the first a human coaches, else a random one with
// a club (up to 50 tries).
int PickAmong(const GameData& data, const DrawLists& lists, std::initializer_list<int> candidates) {
    // A list whose top club a human coaches wins outright; among several, the first in
    // `candidates` order.
    for (const int list : candidates)
        if (IsHumanTeam(data, lists.At(list, 1))) return list;
    const int n = static_cast<int>(candidates.size());
    int list = -1;
    // When all 50 tries hit empty lists, the last one tried is returned; Take then adds an empty
    // place that FillEmptyPlaces fills later.
    for (int tries = 0; tries < 50; ++tries) {
        list = candidates.begin()[RandInt(n)];
        if (lists.At(list, 1) >= 0) break;
    }
    return list;
}

// The club of a weighted country draw: r picks the first row whose bound r is below,
// then the fallback order when that country has no club.
struct WeightedCountry {
    int below;
    int list;
};

int WeightedPick(const DrawLists& lists, std::initializer_list<WeightedCountry> weights,
                 std::initializer_list<int> fallback) {
    // The bounds are cumulative. With the Asian weights {20, 45, 50, 75, 85, 100} and r = 47, the
    // first bound above 47 is 50, so China is chosen; if China's list is empty, the loop breaks
    // and the fallback order decides.
    const int r = RandInt(100);
    for (const WeightedCountry& w : weights)
        if (r < w.below) {
            if (lists.At(w.list, 1) >= 0) return lists.At(w.list, 1);
            break;
        }
    // The fallback may retry the list that just failed; it simply gives -1 again.
    for (const int list : fallback)
        if (lists.At(list, 1) >= 0) return lists.At(list, 1);
    return -1;
}

// The best club by level of a continent that is not yet drawn; -1 when none.
int BestClubOfContinent(const GameData& data, int continent, std::initializer_list<int> drawn) {
    int best = -1;
    const int end = ClubLimit(data);
    for (int team = 0; team < end; ++team) {
        if (ContinentOfCountry(data.teams[team].country) != continent) continue;
        if (std::find(drawn.begin(), drawn.end(), team) != drawn.end()) continue;
        // Strictly greater level is needed to replace the best, so on equal levels the club with
        // the lowest index wins. Entries of -1 in `drawn` match no club.
        if (best < 0 || data.teams[team].level > data.teams[best].level) best = team;
    }
    return best;
}

int HolderOfSouthAmericanCup(const GameData& data) {
    const t_game_state& gs = data.game_state;
    // A holder exists from season 3 on, or from season 2 when the cup already ran in the first
    // season. It is last season's champion.
    const bool holder_known = gs.season >= 3 || (gs.season >= 2 && gs.continental_cup_first_season);
    if (!holder_known) return -1;
    const int holder = FindChampion(data, ckContinentalCup, kSouthAmericaCountry, gs.season - 1);
    return InTable(data.teams, holder) ? holder : -1;
}

}  // namespace

void DrawSouthAmericanCups(GameData& data, bool at_new_game) {
    DrawLists lists(data, kSouthAmericanCountries, at_new_game);
    const int holder = HolderOfSouthAmericanCup(data);
    // The holder leaves its own country's list and the clubs below move up: a holder at Brasil
    // rank 2 lets rank 3 become rank 2.
    if (holder >= 0) {
        for (int list = 0; list < lists.count(); ++list)
            if (kSouthAmericanCountries[list] == data.teams[holder].country)
                lists.RemoveFromTopClubs(list, holder);
    }
    ClearContinentalEntries(data);
    t_game_state& gs = data.game_state;
    // When the second cup is off, its places are never taken, so FillBothCups finds them empty and
    // fills none.
    const bool second = gs.second_continental_cup_on;

    Places seeds1, others1, seeds2, others2;
    Take(seeds1, lists, Brasil, 1, 4);
    Take(seeds1, lists, Argentina, 1, 4);
    for (const int list : {Uruguai, Paraguai, Chile, Colombia, Mexico})
        Take(others1, lists, list, 1, 3);
    Take(others1, lists, Equador, 1, 2);
    // The holder takes Equador's third place in the first cup. In the second cup Equador then
    // gives ranks 3 to 5 instead of 4 to 6, so its third club moves there.
    if (holder >= 0)
        others1.push_back({holder, -1});
    else
        Take(others1, lists, Equador, 3, 3);
    for (const int list : {Peru, Bolivia, Venezuela}) Take(others1, lists, list, 1, 2);
    if (second) {
        Take(seeds2, lists, Brasil, 5, 8);
        Take(seeds2, lists, Argentina, 5, 8);
        for (const int list : {Uruguai, Paraguai, Chile, Colombia, Mexico})
            Take(others2, lists, list, 4, 6);
        if (holder >= 0)
            Take(others2, lists, Equador, 3, 5);
        else
            Take(others2, lists, Equador, 4, 6);
        for (const int list : {Peru, Bolivia, Venezuela}) Take(others2, lists, list, 3, 4);
    }
    FillBothCups(lists, seeds1, others1, seeds2, others2);

    auto first_seeds = Teams<8>(seeds1);
    auto second_seeds = Teams<8>(seeds2);
    auto first_others = Teams<24>(others1);
    ShuffleSlots(first_seeds);
    if (second) ShuffleSlots(second_seeds);
    ShuffleSlots(first_others);
    // The South American first cup has no human-league rule; its groups are flagged as drawn.
    WriteGroups(gs.continental_groups_south_america, first_seeds, first_others);
    FlagGroups(data, gs.continental_groups_south_america, &t_team::continental_group,
               &t_team::in_continental_cup);
    if (!second) return;
    auto second_others = Teams<24>(others2);
    ShuffleSlots(second_others);
    WriteGroups(gs.second_cup_groups_south_america, second_seeds, second_others);
    FlagGroups(data, gs.second_cup_groups_south_america, &t_team::second_continental_group,
               &t_team::in_second_continental_cup);
    // The preliminary ties pair slot 1 with slot 2 and slot 3 with slot 4 of each group.
    for (int g = 0; g < 8; ++g)
        for (int s = 0; s < 4; ++s)
            data.second_cup_prelim_teams[4 * g + s] = gs.second_cup_groups_south_america[g][s];
}

void DrawEuropeanCups(GameData& data, bool at_new_game) {
    DrawLists lists(data, kEuropeanCountries, at_new_game);
    t_game_state& gs = data.game_state;
    const bool second = gs.second_continental_cup_on;

    Places seeds1, others1, seeds2, others2;
    for (const int list : {Inglaterra, Espanha, Alemanha, Italia}) Take(seeds1, lists, list, 1, 2);
    if (second) {
        for (const int list : {Inglaterra, Espanha, Alemanha}) Take(seeds2, lists, list, 5, 6);
        Take(seeds2, lists, Italia, 4, 5);
    }
    for (const int list : {Inglaterra, Espanha, Alemanha}) Take(others1, lists, list, 3, 4);
    Take(others1, lists, Italia, 3, 3);
    Take(others1, lists, Franca, 1, 3);
    Take(others1, lists, Holanda, 1, 2);
    Take(others1, lists, Portugal, 1, 2);
    for (const int list : {Russia, Ucrania, Grecia, Romenia, Escocia, Belgica, Turquia})
        Take(others1, lists, list, 1, 1);
    // The Austrian club gets the wild card place when RandInt(10) falls below 7 and Austria's list
    // has a club; otherwise it goes to RepTcheca.
    const bool austria = RandInt(10) < 7 && lists.At(Austria, 1) >= 0;
    // The index is taken before the Take, so it names that place: index 21 of the 24 others.
    const int wild_card_place = static_cast<int>(others1.size());
    Take(others1, lists, austria ? Austria : RepTcheca, 1, 1);
    Take(others1, lists, PickAmong(data, lists, {Dinamarca, Croacia, Bulgaria}), 1, 1);
    Take(others1, lists, PickAmong(data, lists, {Hungria, Servia, Suecia, Chipre}), 1, 1);
    if (second) {
        for (const int list : {Inglaterra, Espanha, Alemanha}) Take(others2, lists, list, 7, 7);
        Take(others2, lists, Franca, 4, 5);
        Take(others2, lists, Holanda, 3, 3);
        Take(others2, lists, Portugal, 3, 4);
        Take(others2, lists, Russia, 2, 3);
        for (const int list : {Ucrania, Grecia, Romenia, Escocia, Belgica, Turquia})
            Take(others2, lists, list, 2, 2);
        for (const int list : {Polonia, Suica, Georgia, Noruega, Bosnia})
            Take(others2, lists, list, 1, 1);
        Take(others2, lists, Holanda, 4, 4);
        Take(others2, lists, Italia, 7, 7);
        Take(others2, lists, Turquia, 3, 3);
    }
    FillBothCups(lists, seeds1, others1, seeds2, others2);
    // Read after filling, so the wild card may be a club that FillEmptyPlaces put into that place.
    const int wild_card = others1[wild_card_place].team;

    auto first_seeds = Teams<8>(seeds1);
    auto second_seeds = Teams<8>(seeds2);
    ShuffleSlots(first_seeds);
    if (second) ShuffleSlots(second_seeds);
    auto first_others = Teams<24>(others1);
    ShuffleSlots(first_others);
    WriteGroups(gs.continental_groups_europe, first_seeds, first_others);
    if (second) {
        auto second_others = Teams<24>(others2);
        ShuffleSlots(second_others);
        WriteGroups(gs.second_cup_groups_europe, second_seeds, second_others);
    }
    // The rule runs after both cups are written, so the leader can be taken out of the second cup,
    // and before flagging, so the flags match the final groups.
    ApplyHumanLeagueRule(data, ctEurope, gs.continental_groups_europe, wild_card,
                         second ? &gs.second_cup_groups_europe : nullptr);
    FlagGroups(data, gs.continental_groups_europe, &t_team::continental_group,
               &t_team::in_continental_cup);
    if (second)
        FlagGroups(data, gs.second_cup_groups_europe, &t_team::second_continental_group,
                   &t_team::in_second_continental_cup);
}

void DrawAfricanCup(GameData& data, bool at_new_game) {
    DrawLists lists(data, kAfricanCountries, at_new_game);
    Places seeds, others;
    Take(seeds, lists, Egito, 1, 3);
    Take(seeds, lists, Marrocos, 1, 3);
    Take(seeds, lists, Tunisia, 1, 2);
    Take(others, lists, Tunisia, 3, 3);
    Take(others, lists, AfricaDoSul, 1, 3);
    for (const int list : {Congo, CostaDoMarfim, Gana}) Take(others, lists, list, 1, 1);
    Take(others, lists, Argelia, 1, 3);
    Take(others, lists, Nigeria, 1, 2);
    for (const int list : {Mali, Etiopia}) Take(others, lists, list, 1, 1);
    for (const int list : {Camaroes, Angola}) Take(others, lists, list, 1, 2);
    Take(others, lists, RepDemCongo, 1, 1);
    Take(others, lists, Sudao, 1, 2);
    for (const int list : {Zimbabue, Zambia, Guine}) Take(others, lists, list, 1, 1);
    FillEmptyPlaces(lists, {&seeds, &others});
    // The last place: Guine's top club, or whichever club filled that place.
    const int wild_card = others.back().team;

    DrawSingleCupGroups(data, ctAfrica, data.game_state.continental_groups_africa,
                        &t_team::african_group, &t_game_state::african_cup_on, seeds, others,
                        wild_card);
}

void DrawAsianCup(GameData& data, bool at_new_game) {
    DrawLists lists(data, kAsianCountries, at_new_game);
    Places seeds, others;
    for (const int list : {ArabiaSaudita, China, Japao, CoreiaDoSul})
        Take(seeds, lists, list, 1, 2);
    for (const int list : {ArabiaSaudita, China, Japao, CoreiaDoSul})
        Take(others, lists, list, 3, 4);
    Take(others, lists, Catar, 1, 4);
    Take(others, lists, Ira, 1, 3);
    // Fifteen places come before Emirados, so the wild card is index 18, Emirados' fourth-ranked
    // club.
    const int wild_card_place = static_cast<int>(others.size()) + 3;
    Take(others, lists, Emirados, 1, 4);
    Take(others, lists, Uzbequistao, 1, 2);
    Take(others, lists, Australia, 1, 2);
    Take(others, lists, Tailandia, 1, 1);
    FillEmptyPlaces(lists, {&seeds, &others});
    const int wild_card = others[wild_card_place].team;

    DrawSingleCupGroups(data, ctAsia, data.game_state.continental_groups_asia, &t_team::asian_group,
                        &t_game_state::asian_cup_on, seeds, others, wild_card);
}

bool SwitchOffUndrawnContinentalCups(t_game_state& gs) {
    // The first cup, and with it the second, is switched off only when none of the four
    // continents' first-cup groups got a draw. It returns whether it switched them off.
    if (!gs.continental_cup_on) return false;
    for (const GroupTable* groups :
         {&gs.continental_groups_south_america, &gs.continental_groups_europe,
          &gs.continental_groups_africa, &gs.continental_groups_asia})
        if (GroupsDrawn(*groups)) return false;
    gs.continental_cup_on = 0;
    gs.second_continental_cup_on = 0;
    gs.continental_cup_first_season = 0;
    return true;
}

bool SwitchOffUndrawnSecondCup(t_game_state& gs) {
    // The second cup stays on as long as either the South American or the European second-cup
    // groups got a draw.
    if (!gs.second_continental_cup_on || GroupsDrawn(gs.second_cup_groups_south_america) ||
        GroupsDrawn(gs.second_cup_groups_europe))
        return false;
    gs.second_continental_cup_on = 0;
    return true;
}

bool SetFirstSeasonContinentalGroups(GameData& data, std::span<const std::int32_t> club_ids) {
    // club_ids runs parallel to data.teams; the loop stops at the shorter of the two, and a
    // repeated id resolves to the last matching team.
    const auto team_of = [&](std::int32_t id) {
        int found = -1;
        const int end =
            std::min<int>(static_cast<int>(club_ids.size()), static_cast<int>(data.teams.size()));
        for (int team = 0; team < end; ++team)
            if (club_ids[team] == id) found = team;
        return found;
    };
    t_game_state& gs = data.game_state;
    bool all_found = true;
    for (int g = 0; g < 8; ++g)
        for (int s = 0; s < 4; ++s) {
            gs.continental_groups_south_america[g][s] =
                team_of(kFirstSeasonSouthAmericanGroupIds[g][s]);
            gs.continental_groups_europe[g][s] = team_of(kFirstSeasonEuropeanGroupIds[g][s]);
            all_found = all_found && gs.continental_groups_south_america[g][s] >= 0 &&
                        gs.continental_groups_europe[g][s] >= 0;
        }
    // Any id not found makes both cups be drawn normally with fresh lists, overwriting the groups
    // written so far. The first-season marker is cleared during those draws, so the holder check
    // sees no earlier cup, and then set again; false means the fixed groups were not used.
    if (!all_found) {
        gs.continental_cup_first_season = 0;
        DrawSouthAmericanCups(data, true);
        DrawEuropeanCups(data, true);
        gs.continental_cup_first_season = 1;
        return false;
    }
    FlagGroups(data, gs.continental_groups_south_america, &t_team::continental_group,
               &t_team::in_continental_cup);
    FlagGroups(data, gs.continental_groups_europe, &t_team::continental_group,
               &t_team::in_continental_cup);
    // Only the first cup's counters and the club world cup stage restart here.
    gs.continental_cup_phase = gs.continental_cup_round = gs.continental_cup_leg = 1;
    gs.club_world_cup_stage = 1;
    return true;
}

bool DrawClubWorldCup(GameData& data, GameMessages& messages) {
    const int season = data.game_state.season;
    PrepareContinentalCups(data, season, -1);
    // Uses the stored top-club lists, as `fresh` is false.
    const DrawLists lists(data, kClubWorldCupCountries, false);

    const auto champion = [&](int country) {
        const int team = FindChampion(data, ckContinentalCup, country, season);
        return InTable(data.teams, team) ? team : -1;
    };
    const int south_america = champion(kSouthAmericaCountry);
    const int europe = champion(kEuropeCountry);
    int africa = champion(kAfricaCountry);
    int asia = champion(kAsiaCountry);
    // Asia and Africa fall back to a weighted country pick, then to the continent's best club by
    // level not yet drawn, only when their cup produced no champion this season.
    if (asia < 0) {
        asia =
            WeightedPick(lists,
                         {{20, cwJapao},
                          {45, cwArabiaSaudita},
                          {50, cwChina},
                          {75, cwCoreiaDoSul},
                          {85, cwEmirados},
                          {100, cwCatar}},
                         {cwJapao, cwArabiaSaudita, cwChina, cwCoreiaDoSul, cwEmirados, cwCatar});
        if (asia < 0) asia = BestClubOfContinent(data, ctAsia, {south_america, europe, africa});
    }
    if (africa < 0) {
        africa = WeightedPick(lists,
                              {{20, cwEgito},
                               {40, cwMarrocos},
                               {50, cwAfricaDoSul},
                               {80, cwRepDemCongo},
                               {100, cwTunisia}},
                              {cwRepDemCongo, cwEgito, cwMarrocos, cwAfricaDoSul, cwTunisia});
        if (africa < 0) africa = BestClubOfContinent(data, ctAfrica, {south_america, europe, asia});
    }
    // With a Mexican South American champion, Mexico drops out of the North American pick.
    // Otherwise Mexico's club is chosen for r from 35 to 99, though it is not in the fallback
    // order.
    const bool mexican_champion =
        south_america >= 0 && data.teams[south_america].country == kSouthAmericanCountries[Mexico];
    int north =
        mexican_champion
            ? WeightedPick(lists, {{50, cwCostaRica}, {55, cwCanada}, {100, cwEUA}},
                           {cwCostaRica, cwCanada, cwEUA})
            : WeightedPick(lists, {{20, cwCostaRica}, {25, cwCanada}, {35, cwEUA}, {100, cwMexico}},
                           {cwCostaRica, cwCanada, cwEUA});
    if (north < 0)
        north = BestClubOfContinent(data, ctNorthAmerica, {south_america, europe, africa, asia});
    int oceania = WeightedPick(lists, {{80, cwNovaZelandia}, {100, cwPapuaNovaGuine}},
                               {cwNovaZelandia, cwPapuaNovaGuine});
    if (oceania < 0)
        oceania =
            BestClubOfContinent(data, ctOceania, {south_america, europe, africa, asia, north});

    // All six clubs are needed; one missing shows an error and leaves the bracket and the flags
    // untouched.
    if (south_america < 0 || europe < 0 || africa < 0 || asia < 0 || north < 0 || oceania < 0) {
        messages.ShowError(kClubWorldCupDrawError);
        return false;
    }

    auto& bracket = data.club_world_cup_bracket;
    // Asia always opens tie 0, facing either Africa or North America; the other of those two meets
    // Oceania in tie 1.
    const bool asia_meets_africa = RandInt(2) == 1;
    bracket[0].team_a = asia;
    bracket[0].team_b = asia_meets_africa ? africa : north;
    bracket[1].team_a = asia_meets_africa ? north : africa;
    bracket[1].team_b = oceania;
    // South America and Europe each wait in ties 2 and 3 as team_a, in random order.
    const bool south_america_third = RandInt(2) == 1;
    bracket[2].team_a = south_america_third ? south_america : europe;
    bracket[3].team_a = south_america_third ? europe : south_america;
    const int end = ClubLimit(data);
    // Flags are cleared below ClubLimit before the six clubs are set, so only this draw's clubs
    // stay flagged within that range.
    for (int team = 0; team < end; ++team) data.teams[team].in_club_world_cup = 0;
    for (const int team : {south_america, europe, africa, asia, north, oceania})
        data.teams[team].in_club_world_cup = 1;
    return true;
}

}  // namespace kv
