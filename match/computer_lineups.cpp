#include "match/computer_lineups.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <vector>

#include "core/field_readers.h"
#include "core/random.h"
#include "core/record_sort.h"
#include "match/committed_lineups.h"
#include "match/lineup_strength.h"
#include "match/match_tables.h"
#include "match/position_codes.h"
#include "season/fixture_list.h"

namespace kv {
namespace {

constexpr int kFormations[10][11] = {
    {1, 20, 11, 13, 14, 16, 2, 9, 6, 4, 8},   {1, 22, 24, 12, 14, 16, 2, 9, 6, 4, 8},
    {1, 23, 11, 13, 15, 2, 9, 6, 8, 10, 17},  {1, 22, 24, 11, 13, 14, 16, 2, 9, 6, 8},
    {1, 19, 21, 11, 12, 13, 15, 2, 9, 6, 8},  {1, 22, 24, 12, 14, 15, 16, 2, 9, 6, 8},
    {1, 22, 23, 24, 12, 14, 16, 2, 9, 6, 8},  {1, 19, 20, 21, 11, 13, 15, 2, 9, 6, 8},
    {1, 22, 24, 11, 13, 15, 4, 6, 8, 10, 17}, {1, 18, 25, 23, 11, 13, 4, 6, 8, 10, 17},
};

// Bench places want a goalkeeper, a full-back, a centre-back, two midfielders, two forwards.
constexpr int kBenchWants[7] = {0, 1, 2, 3, 3, 4, 4};
// No player has this role, so a bench search always takes the best of the group.
constexpr int kBenchRole = 12;

// The sort key of a candidate: rating, then energy, both descending. Both are never negative
// (the rating is worked out from clamped values, a tired player's energy is refilled to 30..39
// first), so comparing the packed key answers as comparing rating, then energy: the sort takes
// the same steps and leaves ties in the same order. The record is small to move.
struct CandidateKey {
    std::uint64_t key;
    std::int32_t candidate;  // index into lineup_candidates
    std::int32_t unused;
};
std::uint64_t PackedKey(std::int32_t rating, std::int32_t energy) {
    return (static_cast<std::uint64_t>(static_cast<std::uint32_t>(rating)) << 32) |
           static_cast<std::uint32_t>(energy);
}
std::vector<CandidateKey> candidate_keys;

// The candidates of each position group, in their sorted order, with what a search reads of
// them: a search reads only its own group and finds the one a scan of the whole sorted list
// would find. The last list holds the candidates whose position is no group (only a damaged
// record has one), searched by their position. Rebuilt for every team lined up.
//
// A group of up to 64 candidates (every real squad's) is searched through bit masks: bit k
// stands for its k-th candidate, and the first free one of a side and a role is the lowest bit
// of the masks' intersection. A larger group, and the last list, are scanned.
constexpr int kPositionGroups = 5;
constexpr int kMaskedSides = 2;  // the sides a position code asks for: 0 right, 1 left
constexpr int kMaskedRoles = 3;  // every role ChooseRole gives
struct GroupEntry {
    std::int32_t player;
    std::int32_t side;
    std::int32_t role;
    std::int32_t position;
    bool used;
};
struct CandidateGroup {
    std::vector<GroupEntry> entries;
    std::size_t first_free = 0;  // every entry before it is used
    std::size_t free = 0;
    bool masked = false;
    std::uint64_t free_mask = 0;
    std::uint64_t side_masks[kMaskedSides] = {};
    std::uint64_t role_masks[kMaskedRoles] = {};
    // The entries whose side or role is none of the masked ones (only a damaged record's).
    std::uint64_t other_sides = 0;
    std::uint64_t other_roles = 0;
};
CandidateGroup candidate_groups[kPositionGroups + 1];
CandidateGroup& GroupOf(int group) {
    return candidate_groups[group >= 0 && group < kPositionGroups ? group : kPositionGroups];
}

void GroupTheCandidates(const std::vector<t_lineup_candidate>& candidates) {
    for (CandidateGroup& list : candidate_groups) {
        list.entries.clear();
        list.first_free = 0;
    }
    for (const CandidateKey& k : candidate_keys) {
        const t_lineup_candidate& c = candidates[static_cast<std::size_t>(k.candidate)];
        GroupOf(c.position).entries.push_back({c.player, c.side, c.role, c.position, false});
    }
    for (int g = 0; g <= kPositionGroups; ++g) {
        CandidateGroup& list = candidate_groups[g];
        const std::size_t n = list.entries.size();
        list.free = n;
        list.masked = g < kPositionGroups && n <= 64;
        if (!list.masked) continue;
        list.free_mask = n == 64 ? ~std::uint64_t{0} : (std::uint64_t{1} << n) - 1;
        for (auto& m : list.side_masks) m = 0;
        for (auto& m : list.role_masks) m = 0;
        list.other_sides = list.other_roles = 0;
        for (std::size_t k = 0; k < n; ++k) {
            const GroupEntry& e = list.entries[k];
            const std::uint64_t bit = std::uint64_t{1} << k;
            (e.side >= 0 && e.side < kMaskedSides ? list.side_masks[e.side] : list.other_sides) |=
                bit;
            (e.role >= 0 && e.role < kMaskedRoles ? list.role_masks[e.role] : list.other_roles) |=
                bit;
        }
    }
}

// The entries of a masked group whose `field` equals `value`; `others` holds those whose value
// has no mask of its own.
template <std::size_t N>
std::uint64_t EntriesWith(const CandidateGroup& list, const std::uint64_t (&masks)[N],
                          std::uint64_t others, int value, std::int32_t GroupEntry::*field) {
    if (value >= 0 && static_cast<std::size_t>(value) < N) return masks[value];
    std::uint64_t mask = 0;
    for (; others != 0; others &= others - 1) {
        const int k = std::countr_zero(others);
        if (list.entries[static_cast<std::size_t>(k)].*field == value)
            mask |= std::uint64_t{1} << k;
    }
    return mask;
}

int TakeLowest(CandidateGroup& list, std::uint64_t candidates) {
    const int k = std::countr_zero(candidates);
    list.free_mask &= ~(std::uint64_t{1} << k);
    --list.free;
    return list.entries[static_cast<std::size_t>(k)].player;
}

// SearchGroup over a group too large for masks, or the candidates of no group: one pass over
// the entries finds the first of each step.
[[gnu::noinline]] int ScanGroup(CandidateGroup& list, int group, int side, int role, bool want_side,
                                bool want_role, bool first_step_only) {
    const std::size_t none = list.entries.size();
    std::size_t step2 = none;
    std::size_t step3 = none;
    std::size_t found = none;
    for (std::size_t k = list.first_free; k < none; ++k) {
        const GroupEntry& e = list.entries[k];
        if (e.used || e.position != group) continue;
        if (step3 == none) step3 = k;
        if (want_role && e.role != role) continue;
        if (!want_side || e.side == side) {
            found = k;
            break;
        }
        if (step2 == none) step2 = k;
    }
    if (found == none && !first_step_only) found = step2 != none ? step2 : step3;
    if (found == none) return -1;
    list.entries[found].used = true;
    --list.free;
    while (list.first_free < none && list.entries[list.first_free].used) ++list.first_free;
    return list.entries[found].player;
}

// The first unused candidate of the group that has the side and the role (step 1), else, unless
// `first_step_only`, the first with the role (step 2), else the first of all (step 3): what
// three passes over the group, one per step, would take. Flags him used.
inline int SearchGroup(int group, int side, int role, bool test_role, bool first_step_only) {
    CandidateGroup& list = GroupOf(group);
    if (list.free == 0) return -1;
    const bool want_side = side != -1;
    const bool want_role = test_role && role != -1;
    if (!list.masked)
        return ScanGroup(list, group, side, role, want_side, want_role, first_step_only);
    const std::uint64_t free = list.free_mask;
    const std::uint64_t with_role =
        want_role
            ? free & EntriesWith(list, list.role_masks, list.other_roles, role, &GroupEntry::role)
            : free;
    const std::uint64_t with_both =
        want_side ? with_role & EntriesWith(list, list.side_masks, list.other_sides, side,
                                            &GroupEntry::side)
                  : with_role;
    if (with_both != 0) return TakeLowest(list, with_both);
    if (first_step_only) return -1;
    return TakeLowest(list, with_role != 0 ? with_role : free);
}

// The day's clean-up of player `i`, his strength aside: the age clamped, the round's move mark
// cleared, and the suspensions of today's competition `kind` served (the player noted in
// `served`). Written only where a value changes: most players need nothing, and a line left
// clean need not go back to memory.
inline void CleanUpAllButStrength(t_player& p, int i, int kind, std::vector<std::int32_t>& served) {
    if (p.moved_this_round != 0) p.moved_this_round = 0;
    if (static_cast<unsigned>(p.age - 16) > 54u) p.age = std::clamp(p.age, 16, 70);
    if ((p.suspension[kind] > 0) | (p.yellow_cards[kind] > 2)) [[unlikely]] {
        served.push_back(i);
        if (p.suspension[kind] > 0) p.suspension[kind] -= 1;
        if (p.yellow_cards[kind] > 2) p.yellow_cards[kind] = 0;
    }
}

// The day's clean-up of one squad: the attributes clamped and the suspensions of today's
// competition `kind` served.
void CleanUpSquad(GameData& gd, int team, int kind);

// ChooseComputerLineup, the squad cleaned up for today's `kind` in the same visit of each player
// when `clean_up_kind` is 0 or more. A player's availability and rating are read before his
// clean-up, which touches nothing else the line-up reads but the strength: the strength is
// clamped only after the line-up's strength is worked out, as when the clean-up follows the
// line-up.
void LineUpAndMaybeCleanUp(int team, int clean_up_kind);

void LineUpTeam(int team) {
    t_team* t = TeamAt(team);
    if (t && !t->human) ChooseComputerLineup(team);
}

void LineUpAndTactics(int team) {
    t_team* t = TeamAt(team);
    if (t && !t->human) {
        ChooseComputerLineup(team);
        ChooseComputerTactics(team);
    }
}

// LineUpAndTactics, then the squad's clean-up for `kind`; the clean-up draws nothing, so it may
// come before the tactics.
void LineUpTacticsAndCleanUp(int team, int kind) {
    t_team* t = TeamAt(team);
    if (t && !t->human) {
        LineUpAndMaybeCleanUp(team, kind);
        ChooseComputerTactics(team);
    } else if (t) {
        CleanUpSquad(Game(), team, kind);
    }
}

// Appends the teams of the first `group_count` groups, in group order, to `order`.
template <class Groups>
void AddGroupTeams(const Groups& groups, int group_count, std::vector<int>& order) {
    for (int g = 0; g < group_count && g < static_cast<int>(std::size(groups)); ++g)
        for (int team : groups[g]) order.push_back(team);
}

}  // namespace

int LineupRating(int strength, int energy) {
    // A half goes to the even neighbour: x / 2 for an odd x is h + 0.5, and n / 100 with a
    // remainder of 50 is q + 0.5, the only quotients a double holds as an exact half.
    const int h = strength / 2;
    const int s = h + (strength & h & 1);
    const int n = s * energy;
    const int q = n / 100;
    const int r = n % 100;
    return s + q + (r > 50 || (r == 50 && (q & 1)));
}

int FormationForDraw(int x) {
    if (x <= 2) return 1;
    if (x <= 4) return 2;
    if (x == 5) return 4;
    if (x <= 7) return 3;
    if (x <= 38) return 4;
    if (x <= 49) return 5;
    if (x <= 60) return 6;
    if (x <= 65) return 7;
    if (x <= 72) return 8;
    if (x <= 98) return 9;
    return 10;
}

int FormationCode(int formation, int entry) {
    if (formation < 1 || formation > 10 || entry < 0 || entry > 10) return 0;
    return kFormations[formation - 1][entry];
}

int FindLineupCandidate(LineupWant wanted, int code) {
    const int g = wanted.group;
    const int s = wanted.side;
    const int r = wanted.role;
    const bool forward = code >= 18 && code <= 25;
    const bool test_role = !forward;
    int passes[3] = {g, -1, -1};
    if (code == 1)
        passes[1] = 1, passes[2] = 2;
    else if (code == 2 || code == 9)
        passes[1] = 3, passes[2] = 2;
    else if (IsCentralDefenceCode(code))
        passes[1] = 3, passes[2] = 1;
    else if (code == 10 || code == 17)
        passes[1] = 3;
    else if (code >= 14 && code <= 16)
        passes[1] = 1, passes[2] = 4;
    else if (forward)
        passes[1] = 3;

    for (int pass = 0; pass < 3 && passes[pass] != -1; ++pass) {
        int role = r;
        bool first_step_only = false;
        int side = s;
        if ((code == 10 || code == 17) && pass == 1) role = 1;
        if (IsCentralDefenceCode(code) && pass == 1) {
            role = 0;
            side = -1;
            first_step_only = true;
        }
        if (IsCentralDefenceCode(code) && pass == 2) role = -1;
        const int p = SearchGroup(passes[pass], side, role, test_role, first_step_only);
        if (p != -1) return p;
    }
    return -1;
}

void ChooseComputerLineup(int team) {
    LineUpAndMaybeCleanUp(team, -1);
}

namespace {

void LineUpAndMaybeCleanUp(int team, int clean_up_kind) {
    GameData& gd = Game();
    t_team* t = TeamAt(team);
    if (!t) return;
    gd.match_strengths.emplace_back();
    const int record = static_cast<int>(gd.match_strengths.size()) - 1;
    t->match_strength_index = record;

    // The squad's available players are counted in the pass that makes them candidates.
    const int kind = CurrentMatchKind();
    const double today = TodaysDate();
    const bool national = IsNationalTeam(gd, team);
    int available = 0;
    std::vector<t_lineup_candidate>& candidates = gd.lineup_candidates;
    candidates.clear();
    candidate_keys.clear();
    const bool clean_up = clean_up_kind >= 0;
    bool strength_out_of_range = false;
    for (const int i : gd.PlayersOf(team)) {
        t_player& p = gd.players[i];
        const bool is_available = IsPlayerAvailable(p, kind, today);
        // A player who came from one coach's club to another's today plays from the next match
        // on, also for a club whose coach has left it since (its line-up is the computer's).
        const bool moved_today = HeldOutByTodaysMove(p, national);
        if (clean_up) {
            CleanUpAllButStrength(p, i, clean_up_kind, gd.served_bans);
            strength_out_of_range |= static_cast<unsigned>(p.strength - 1) > 99u;
        }
        if (!is_available) continue;
        ++available;
        if (moved_today) continue;
        p.role = ChooseRole(p);
        p.on_pitch = 0;
        if (p.energy < 20) p.energy = 30 + Random(10);
        // Strength and energy are clamped only for the rating: a damaged record cannot overflow it.
        const int rating =
            LineupRating(std::clamp(p.strength, 0, 10000), std::clamp(p.energy, 0, 1000));
        candidate_keys.push_back(
            {PackedKey(rating, p.energy), static_cast<std::int32_t>(candidates.size()), 0});
        candidates.push_back({i, rating, p.energy, p.side, p.role, p.position, 0});
    }
    t->available_players = available;
    // Through a lambda, not the function's address, so the sort inlines the comparison.
    QuickSortRecords(candidate_keys, [](const CandidateKey& a, const CandidateKey& b) {
        return a.key != b.key ? (a.key > b.key ? -1 : 1) : 0;
    });
    GroupTheCandidates(candidates);

    const int formation = FormationForDraw(Random(100) + 1);
    t_match_strength& r = gd.match_strengths[record];
    // The record is new: its bench is empty, so a starter has no bench place to give up.
    auto put_in_slot = [&](int player, int slot) {
        if (player > 0) {
            t_player& p = gd.players[static_cast<std::size_t>(player)];
            p.on_pitch = 1;
            p.played_match = 1;
        }
        r.players[slot - 1] = player;
    };
    for (int entry = 0; entry < 11; ++entry) {
        const int slot = entry == 0 ? 11 : entry;
        const int code = FormationCode(formation, entry);
        r.slot_positions[slot - 1] = code;
        const PositionCode& pc = position_codes(code);
        const int p = FindLineupCandidate({pc.group, pc.side, pc.role}, code);
        if (p != -1) put_in_slot(p, slot);
    }
    for (int slot = 1; slot <= 11; ++slot) {
        if (r.players[slot - 1] > 0) continue;
        const int code = r.slot_positions[slot - 1];
        const PositionCode& pc = position_codes(code);
        for (int group : position_fallbacks(pc.group)) {
            if (group < 0) break;
            const int p = FindLineupCandidate({group, pc.side, pc.role}, code);
            if (p != -1) {
                put_in_slot(p, slot);
                break;
            }
        }
    }
    int place = 0;
    for (int group : kBenchWants) {
        const int p = FindLineupCandidate({group, -1, kBenchRole}, -1);
        if (p != -1) r.bench[place++] = p;
    }
    ComputeLineupStrength(record);
    if (strength_out_of_range)
        for (const int i : gd.PlayersOf(team)) {
            int& strength = gd.players[static_cast<std::size_t>(i)].strength;
            if (static_cast<unsigned>(strength - 1) > 99u)
                strength = std::clamp(strength, 1, kTopStrength);
        }
}

}  // namespace

void ChooseComputerTactics(int team) {
    t_team* t = TeamAt(team);
    if (!t) return;
    const int style = Random(100);
    t->playing_style = style < 70 ? 0 : style < 80 ? 1 : 2;
    const int marking = Random(100);
    t->marking = marking < 5 ? 2 : marking < 70 ? 0 : 1;
    t->attack_route = Random(100) < 70 ? 0 : 1;
}

namespace {

void CleanUpSquad(GameData& gd, int team, int kind) {
    for (const int i : gd.PlayersOf(team)) {
        t_player& p = gd.players[static_cast<std::size_t>(i)];
        if (static_cast<unsigned>(p.strength - 1) > 99u)
            p.strength = std::clamp(p.strength, 1, kTopStrength);
        CleanUpAllButStrength(p, i, kind, gd.served_bans);
    }
}

// The clean-up of every squad not yet cleaned up today (`cleaned`, by team, may be empty or
// short: the teams it does not reach are cleaned up).
void CleanUpSquadsBut(const std::vector<std::uint8_t>& cleaned) {
    const int kind = CurrentMatchKind();
    GameData& gd = Game();
    for (int team = 0; team < static_cast<int>(gd.teams.size()); ++team)
        if (static_cast<std::size_t>(team) >= cleaned.size() ||
            !cleaned[static_cast<std::size_t>(team)])
            CleanUpSquad(gd, team, kind);
}

// Line-ups and tactics of the teams of `order`, in that order. Each squad is cleaned up in the
// line-up's own visit of its players, which reads each record once: a squad's clean-up touches
// nobody another club's line-up reads, so the day ends as if every squad were cleaned up after all
// the line-ups. That holds only when no team stands twice in the order (on a day of groups empty
// places name no team, or team 0 several times): a team lined up again after its clean-up
// would pick from a squad already served, so then every line-up comes first and the clean-up
// after them all.
void LineUpInOrderAndCleanUp(const std::vector<int>& order) {
    GameData& gd = Game();
    const int kind = CurrentMatchKind();
    std::vector<std::uint8_t> cleaned(gd.teams.size(), 0);
    bool twice = false;
    for (const int team : order)
        if (InTable(gd.teams, team)) {
            std::uint8_t& seen = cleaned[static_cast<std::size_t>(team)];
            twice = twice || seen != 0;
            seen = 1;
        }
    if (twice) {
        for (const int team : order) LineUpAndTactics(team);
        CleanUpSquadsBut({});
        return;
    }
    for (const int team : order) LineUpTacticsAndCleanUp(team, kind);
    CleanUpSquadsBut(cleaned);
}

}  // namespace

// The day's clean-up of every player at a team, in one pass through the teams' lists. The
// retired players, a third of the table after ten seasons and most of it later, are never
// read again.
void ClampAndServe() {
    CleanUpSquadsBut({});
}

void PrepareComputerLineups() {
    GameData& gd = Game();
    const t_game_state& gs = gd.game_state;
    // The human coaches' line-ups are all in: whoever left a club since its coach sent his out
    // leaves only his place in it.
    MendCommittedLineups(gd);
    gd.served_bans.clear();
    const int clubs = std::min<int>(gs.league_club_count, static_cast<int>(gd.teams.size()));
    std::vector<int> order;  // the teams playing today, in the order they line up
    switch (gs.match_kind) {
        case 0: {
            // A friendly is today's whatever the time of day its date carries.
            const double today = std::floor(TodaysDate());
            for (std::size_t i = 0; i < gd.friendlies.size(); ++i) {
                const t_friendly f = gd.friendlies[i];
                if (std::floor(f.date) != today || f.taken) continue;
                LineUpTeam(f.home);
                LineUpTeam(f.away);
            }
            break;
        }
        case 1:
            for (int t = 0; t < clubs; ++t)
                if (gd.teams[static_cast<std::size_t>(t)].division > 0) order.push_back(t);
            return LineUpInOrderAndCleanUp(order);
        case 2:
            for (int t = 0; t < clubs; ++t)
                if (gd.teams[static_cast<std::size_t>(t)].in_national_cup) order.push_back(t);
            return LineUpInOrderAndCleanUp(order);
        case 3:
            for (const t_state_league& league : gd.state_leagues)
                if (league.active) AddGroupTeams(league.groups, league.group_count, order);
            return LineUpInOrderAndCleanUp(order);
        case 4:
            AddGroupTeams(gs.continental_groups_south_america, 8, order);
            AddGroupTeams(gs.continental_groups_europe, 8, order);
            if (gs.african_cup_on) AddGroupTeams(gs.continental_groups_africa, 8, order);
            if (gs.asian_cup_on) AddGroupTeams(gs.continental_groups_asia, 8, order);
            return LineUpInOrderAndCleanUp(order);
        case 5: {
            const int stage = gs.club_world_cup_stage;
            const int first = stage == 2 ? 2 : stage == 3 ? 4 : 0;
            for (int tie = first; tie < first + 2; ++tie) {
                LineUpTeam(gd.club_world_cup_bracket[tie].team_a);
                LineUpTeam(gd.club_world_cup_bracket[tie].team_b);
            }
            break;
        }
        case 6:
            AddGroupTeams(gs.second_cup_groups_south_america, 8, order);
            AddGroupTeams(gs.second_cup_groups_europe, 8, order);
            return LineUpInOrderAndCleanUp(order);
        case 7:
            AddGroupTeams(gs.tournament_groups, 8, order);
            return LineUpInOrderAndCleanUp(order);
        case 8:
            AddGroupTeams(gs.tournament_groups, 3, order);
            return LineUpInOrderAndCleanUp(order);
        case 9:
            AddGroupTeams(gs.tournament_groups, 4, order);
            return LineUpInOrderAndCleanUp(order);
        case 10: {
            const int round = NextSuperCupRound(gd);
            for (std::size_t i = 0; i < gd.fixtures.size(); ++i) {
                const t_fixture f = gd.fixtures[i];
                if (f.kind != 10 || f.round != round) continue;
                LineUpAndTactics(f.home);
                LineUpAndTactics(f.away);
            }
            break;
        }
        default:
            break;
    }
    ClampAndServe();
}

}  // namespace kv
