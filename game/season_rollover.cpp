/*
 * Closes a finished season and opens the next. EndSeason runs only when the round close has left
 * the next day's kind at -1: it records each national division's best eleven and best player from
 * the season's rating totals, then calls RunSeasonRollover, which resets finances, tables and
 * player figures, runs PromoteAndRelegate for every league and RolloverStateChampionships for the
 * state groups, ages and retires players, runs the computer transfer window, starts the year's
 * national tournaments, builds the new calendar, fixtures and cup draws, and pays the season's
 * money last. StartNewSeason then deals with human coaches left without a division, offers state
 * jobs and hands over to the first play day.
 */
#include "game/season_rollover.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <span>
#include <vector>

#ifdef __GLIBC__
#include <malloc.h>
#endif

#include "core/game_data.h"
#include "core/lookups.h"
#include "core/money.h"
#include "core/random.h"
#include "core/record_sort.h"
#include "game/round_close.h"
#include "match/computer_lineups.h"
#include "match/lineup_strength.h"
#include "match/match_day_helpers.h"
#include "season/calendar.h"
#include "season/calendar_advance.h"
#include "season/coach_dismissals.h"
#include "season/coaches.h"
#include "season/computer_market.h"
#include "season/draw_helpers.h"
#include "season/human_involvement.h"
#include "season/league_entrants.h"
#include "season/loans.h"
#include "season/national_cup_draw.h"
#include "season/national_tournaments.h"
#include "season/player_economy.h"
#include "season/retirement.h"
#include "season/schedule_generator.h"
#include "season/squad_bounds.h"

namespace kv {

namespace {

// Marks no club, player, row or slot throughout this file.
constexpr int kNone = -1;

// The rating groups of the season's eleven after its goalkeeper: one right back, two centre
// backs, one left back, two defensive and two attacking midfielders, two forwards.
constexpr std::array<int, 10> kElevenGroups{1, 2, 2, 5, 7, 7, 3, 3, 4, 4};

// The list is in ranking order, so the first untaken row of the group is its best one left; it is
// marked taken so that a group named twice in kElevenGroups yields its first and then its second
// row. `taken` must be at least as long as `list`.
int TakeFirstOfGroup(std::vector<t_ranked_rating>& list, std::vector<bool>& taken, int group) {
    for (std::size_t i = 0; i < list.size(); ++i)
        if (!taken[i] && list[i].group == group) {
            taken[i] = true;
            return static_cast<int>(i);
        }
    return kNone;
}

// How many players of each rating group the eleven takes: its goalkeeper and kElevenGroups.
constexpr int kRatingGroups = 8;
// Built at compile time: the goalkeeper gives group 0 one place and kElevenGroups adds the rest,
// giving {1, 1, 2, 2, 2, 1, 0, 2}. Group 6 takes none, and the counts add up to eleven.
constexpr std::array<int, kRatingGroups> kTakenOfGroup = [] {
    std::array<int, kRatingGroups> taken{};
    taken[0] = 1;
    for (const int group : kElevenGroups) ++taken[static_cast<std::size_t>(group)];
    return taken;
}();

// True when `a` ranks ahead of `b`: the ranking puts rows that compare below others first.
bool IsLess(const t_ranked_rating& a, const t_ranked_rating& b) {
    return CompareRankedRatings(a, b) < 0;
}

// The rows the eleven and the season's best player are read from, in the order the ranking
// sorts them: the best of all and the best kTakenOfGroup of each group. The ranking's sort is
// not stable, so where one of those rows ties with another row its group or the best place
// could also hold, or a figure is not a number, only the whole sort tells which comes first:
// false then.
bool PickBestRows(const std::vector<t_ranked_rating>& rows, std::vector<t_ranked_rating>& picked) {
    // Two, the largest count in kTakenOfGroup, so each group's buffer holds at most two row
    // indices.
    constexpr int kMostOfGroup = *std::max_element(kTakenOfGroup.begin(), kTakenOfGroup.end());
    // For each group, the indices of its best rows so far, best first; kept_count tells how many
    // are filled.
    std::array<std::array<int, kMostOfGroup>, kRatingGroups> kept{};
    std::array<int, kRatingGroups> kept_count{};
    // The group of a row the eleven may take, kNone for any other.
    auto group_of = [](const t_ranked_rating& r) {
        return r.group >= 0 && r.group < kRatingGroups && kTakenOfGroup[static_cast<std::size_t>(r.group)] > 0
                   ? r.group
                   : kNone;
    };
    // Index of the best row seen so far; a later row that only ties with it does not replace it,
    // and the check below turns such a tie into false.
    int best = kNone;
    for (int i = 0; i < static_cast<int>(rows.size()); ++i) {
        const t_ranked_rating& r = rows[static_cast<std::size_t>(i)];
        // Comparisons with a NaN figure are unordered, so no partial pick could match what the
        // full sort would do.
        if (std::isnan(r.average) || std::isnan(r.matches)) return false;
        if (best == kNone || IsLess(r, rows[static_cast<std::size_t>(best)])) best = i;
        const int g = group_of(r);
        if (g == kNone) continue;
        auto& group = kept[static_cast<std::size_t>(g)];
        int& count = kept_count[static_cast<std::size_t>(g)];
        const int room = kTakenOfGroup[static_cast<std::size_t>(g)];
        // Walk back past every kept row that `r` ranks ahead of; `at` ends as `r`'s place. For a
        // full group of two [x, y] with `r` ahead of y only, `at` is 1, `r` replaces y and y drops
        // out; ahead of both, x moves to place 1 and `r` takes place 0.
        int at = count;
        while (at > 0 && IsLess(r, rows[static_cast<std::size_t>(group[at - 1])])) --at;
        // `r` ranks behind every row of an already full group.
        if (at >= room) continue;
        for (int k = std::min(count, room - 1); k > at; --k) group[k] = group[k - 1];
        group[at] = i;
        count = std::min(count + 1, room);
    }
    // No row but the picked ones may reach the best place or a group's last picked place, and
    // a group's picked rows follow one another strictly.
    for (int g = 0; g < kRatingGroups; ++g)
        for (int k = 1; k < kept_count[static_cast<std::size_t>(g)]; ++k)
            if (!IsLess(rows[static_cast<std::size_t>(kept[g][k - 1])], rows[static_cast<std::size_t>(kept[g][k])]))
                return false;
    // Any row of a group made its count at least one when it was met, so `group[count - 1]` is
    // always in range here. An unpicked row that only ties with the last picked row, or a row that
    // ties with the best, could land on either side in the unstable sort.
    for (int i = 0; i < static_cast<int>(rows.size()); ++i) {
        const t_ranked_rating& r = rows[static_cast<std::size_t>(i)];
        if (i != best && !IsLess(rows[static_cast<std::size_t>(best)], r)) return false;
        const int g = group_of(r);
        if (g == kNone) continue;
        const auto& group = kept[static_cast<std::size_t>(g)];
        const int count = kept_count[static_cast<std::size_t>(g)];
        const auto picked_end = group.begin() + count;
        if (std::find(group.begin(), picked_end, i) == picked_end &&
            !IsLess(rows[static_cast<std::size_t>(group[count - 1])], r))
            return false;
    }
    // The best row may itself be one of its group's kept rows; it is added once, at the front.
    picked.clear();
    if (best != kNone) picked.push_back(rows[static_cast<std::size_t>(best)]);
    for (int g = 0; g < kRatingGroups; ++g)
        for (int k = 0; k < kept_count[static_cast<std::size_t>(g)]; ++k) {
            const int i = kept[static_cast<std::size_t>(g)][static_cast<std::size_t>(k)];
            if (i != best) picked.push_back(rows[static_cast<std::size_t>(i)]);
        }
    // The best row first, each group's rows in their order: all the eleven reads of the list.
    std::stable_sort(picked.begin() + (picked.empty() ? 0 : 1), picked.end(), IsLess);
    return true;
}

// The list the ranking of `competition` gives, as far as the eleven reads it (see PickBestRows):
// the few best rows where they are sure, else the whole sorted list.
void RankForEleven(int competition, std::span<const int> totals,
                   std::vector<t_ranked_rating>& rows, std::vector<t_ranked_rating>& list) {
    // Fills `rows` from the given rating totals of the competition.
    GatherPlayerRatings(competition, 19, totals, rows);
    // The short list is enough when every place the eleven reads is settled.
    if (PickBestRows(rows, list)) return;
    // The whole ranking: the rows gathered as it gathers them, sorted as it sorts them.
    QuickSortRecords(rows, CompareRankedRatings);
    list.swap(rows);
}

// Coaches with no name are passed over by every hire and release in this file.
bool HasName(const t_coach& coach) {
    return !coach.name.empty();
}

}  // namespace

// The competitions vector is filled in the same order, league config by league config and division
// by division up to four, as the second loop walks it with `next`, so the two loops must stay in
// step.
void RecordSeasonBestElevens(GameData& data) {
    // The rating totals keep every season's: the divisions' totals are gathered in one pass
    // over them, each in table order, instead of one pass for every division.
    std::vector<int> competitions;
    for (const t_league_config& config : data.league_configs)
        for (int d = 1; d <= std::min(config.division_count, 4); ++d)
            competitions.push_back(FindCompetitionId(data, ckNationalLeague, config.country, d, -1, -1));
    // A competition is its place in the registry: the divisions' lists are looked up by it.
    std::vector<std::vector<int>> totals_of(data.competitions.size());
    // Marks the wanted competitions; ids outside the registry are dropped, so their totals are
    // never collected.
    std::vector<bool> gathered(data.competitions.size(), false);
    for (const int competition : competitions)
        if (InTable(gathered, competition)) gathered[static_cast<std::size_t>(competition)] = true;
    // A single pass over all rating totals hands each wanted competition the indices of its own
    // totals, in table order.
    for (int i = 0; i < static_cast<int>(data.rating_totals.size()); ++i) {
        const int competition = data.rating_totals[static_cast<std::size_t>(i)].competition;
        if (InTable(gathered, competition) && gathered[static_cast<std::size_t>(competition)])
            totals_of[static_cast<std::size_t>(competition)].push_back(i);
    }
    std::size_t next = 0;
    std::vector<t_ranked_rating> rows;
    std::vector<t_ranked_rating> list;
    for (const t_league_config& config : data.league_configs) {
        for (int d = 1; d <= std::min(config.division_count, 4); ++d) {
            const int competition = competitions[next++];
            // Ids of zero or below get no record, yet `next` has already moved on, keeping the two
            // loops aligned.
            if (competition <= 0) continue;
            RankForEleven(competition, totals_of[static_cast<std::size_t>(competition)], rows, list);
            t_season_best_eleven& eleven = AppendRecord(data.season_best_elevens);
            eleven.season = data.game_state.season;
            eleven.competition = competition;
            eleven.best_player = kNone;
            eleven.best_player_team = kNone;
            if (!list.empty()) {
                eleven.best_player = list[0].player;
                eleven.best_player_team = list[0].team;
                // Only the first division's best player is made a star, and only when his id is in
                // the players table.
                if (d == 1 && InTable(data.players, list[0].player))
                    data.players[list[0].player].star = 1;
            }
            // A group with no untaken row leaves its place out: later picks move up and the last
            // slots are not written.
            std::vector<bool> taken(list.size(), false);
            int slot = 0;
            const int keeper = TakeFirstOfGroup(list, taken, 0);
            if (keeper >= 0) {
                eleven.players[slot] = list[keeper].player;
                eleven.teams[slot++] = list[keeper].team;
            }
            for (const int group : kElevenGroups) {
                const int i = TakeFirstOfGroup(list, taken, group);
                if (i < 0 || slot >= 11) continue;
                eleven.players[slot] = list[i].player;
                eleven.teams[slot++] = list[i].team;
            }
        }
    }
    ranked_ratings().clear();
}

void PromoteAndRelegate(GameData& data, int c) {
    t_league_config& config = data.league_configs[c];
    // Clubs with ids below this limit are the ones scanned for outside clubs and coaches.
    const int clubs = ClubLimit(data);
    // A club outside the divisions, with its level and a random tie-break drawn once for the sort.
    struct Candidate {
        std::uint8_t level;
        std::int32_t club;
        std::uint8_t random;
    };
    std::vector<Candidate> outside;
    for (int club = 0; club < clubs; ++club) {
        const t_team& team = data.teams[club];
        if (team.division == 0 && team.country == config.country)
            outside.push_back({static_cast<std::uint8_t>(team.level), club,
                               static_cast<std::uint8_t>(Random(100))});
    }
    // Higher level first; on equal level the higher random number first, since `a.random <
    // b.random` gives 1 and puts `a` after `b`.
    QuickSortRecords(outside, [](const Candidate& a, const Candidate& b) {
        if (a.level != b.level) return a.level > b.level ? -1 : 1;
        return (a.random < b.random) - (a.random > b.random);
    });
    // The ten best outside clubs; places beyond the clubs found stay kNone.
    std::array<int, 10> candidates;
    candidates.fill(kNone);
    for (std::size_t i = 0; i < outside.size() && i < candidates.size(); ++i)
        candidates[i] = outside[i].club;
    // Each place is swapped with a randomly chosen one, but only when both hold a club id above 0,
    // so empty places and club 0 stay where they are.
    for (int k = 0; k < 10; ++k) {
        const int r = Random(10);
        if (candidates[r] > 0 && candidates[k] > 0) std::swap(candidates[r], candidates[k]);
    }
    // The two outside clubs that come up; either is kNone when the country has too few outside
    // clubs.
    const int a = candidates[0];
    const int b = candidates[1];
    for (const int club : {a, b})
        if (club >= 0) {
            data.teams[club].board_confidence = 100;
            data.teams[club].supporter_confidence = 100;
        }

    // Divisions beyond four are not handled by the table below.
    const int dc = std::clamp(config.division_count, 0, 4);
    // Last season's final table, 1-based: standings of the division and place.
    auto pos = [&config](int division, int position) {
        return config.standings[division - 1][position - 1];
    };
    auto leave = [&data](int club) {
        if (InTable(data.teams, club)) data.teams[club].division = 0;
    };
    // The new line-up of each division, 20 places each, kNone where no club is set.
    std::array<std::array<int, 20>, 4> slots;
    for (auto& row : slots) row.fill(kNone);
    auto slot = [&slots](int division, int s) -> int& { return slots[division - 1][s - 1]; };

    const bool of20 = data.game_state.league_format == kDivisionsOf20;
    // Divisions of 20: the top 16 of the first division stay; every other division takes the
    // higher division's 17th to 20th in places 1 to 4 and keeps its own 5th to 16th. Each division
    // but the lowest sends its 17th to 20th down and takes the next division's top four. The
    // lowest keeps its 17th and 18th, while its 19th and 20th leave for clubs `a` and `b`.
    if (of20) {
        for (int d = 1; d <= dc; ++d) {
            if (d == 1) {
                for (int s = 1; s <= 16; ++s) slot(1, s) = pos(1, s);
            } else {
                for (int s = 1; s <= 4; ++s) slot(d, s) = pos(d - 1, 16 + s);
                for (int s = 5; s <= 16; ++s) slot(d, s) = pos(d, s);
            }
            if (d < dc) {
                for (int s = 17; s <= 20; ++s) slot(d, s) = pos(d + 1, s - 16);
            } else {
                slot(d, 17) = pos(d, 17);
                slot(d, 18) = pos(d, 18);
                slot(d, 19) = a;
                slot(d, 20) = b;
                leave(pos(d, 19));
                leave(pos(d, 20));
            }
        }
    } else if (dc >= 1) {
        // The lowest division trades its last two with the two outside clubs.
        auto exchange_last_two = [&](int d) {
            for (int s = 9; s <= 10; ++s) {
                const int incoming = s == 9 ? a : b;
                if (incoming >= 0 || dc == 2) {
                    slot(d, s) = incoming;
                    leave(pos(d, s));
                } else {
                    slot(d, s) = pos(d, s);
                }
            }
        };
        // Divisions of 10: the first division's top eight stay and its 9th and 10th swap with the
        // second division's top two, and so on down.
        for (int s = 1; s <= 8; ++s) slot(1, s) = pos(1, s);
        if (dc == 1) {
            exchange_last_two(1);
        } else {
            for (int s = 9; s <= 10; ++s) slot(1, s) = pos(2, s - 8);
            for (int d = 2; d <= dc; ++d) {
                for (int s = 1; s <= 2; ++s) slot(d, s) = pos(d - 1, 8 + s);
                for (int s = 3; s <= 8; ++s) slot(d, s) = pos(d, s);
                if (d < dc)
                    for (int s = 9; s <= 10; ++s) slot(d, s) = pos(d + 1, s - 8);
                else
                    exchange_last_two(d);
            }
        }
    }
    // All 20 places of each division are written; those past the format's size become kNone. Clubs
    // that left are in no slot, so their division stays 0.
    const int size = of20 ? 20 : 10;
    for (int d = 1; d <= dc; ++d)
        for (int s = 1; s <= 20; ++s) {
            const int club = s <= size ? slot(d, s) : kNone;
            config.division_clubs[d - 1][s - 1] = club;
            config.standings[d - 1][s - 1] = club;
            if (InTable(data.teams, club)) data.teams[club].division = d;
        }
    data.game_state.league_round = 1;
    data.game_state.league_turn = 1;
    // The promoted clubs take the ticket prices of their new division, clamped to the rows of the
    // price table.
    for (const int club : {a, b}) {
        if (!InTable(data.teams, club)) continue;
        const int division = std::clamp(data.teams[club].division, 0, kTicketPriceRows - 1);
        for (int s = 0; s < kStadiumSectors; ++s)
            data.teams[club].ticket_prices[s] = data.ticket_prices[division][s];
    }
    // With the home country's regional division on, the fourth division is dissolved: its clubs in
    // places 5 to 8 become the regional cup entrants, every club of it leaves for division 0 and
    // the config keeps three divisions.
    if (config.country == kHomeCountry && data.game_state.home_regional_division && dc == 4) {
        for (int i = 0; i < 4; ++i) data.regional_cup_entrants[i] = config.division_clubs[3][4 + i];
        for (int s = 0; s < 20; ++s) {
            leave(config.division_clubs[3][s]);
            config.division_clubs[3][s] = kNone;
            config.standings[3][s] = kNone;
        }
        config.division_count = 3;
    }
    // A promoted club with no coach takes the named coach of the first computer-run outside club,
    // which is released first.
    for (const int club : {a, b}) {
        if (!InTable(data.teams, club) || data.teams[club].coach != kNone) continue;
        for (int other = 0; other < clubs; ++other) {
            const t_team& team = data.teams[other];
            if (team.division != 0 || team.human || team.coach <= 0 ||
                !InTable(data.coaches, team.coach) || !HasName(data.coaches[team.coach]))
                continue;
            const int coach = team.coach;
            ReleaseCoach(data, other, coach);
            HireCoach(data, club, coach);
            break;
        }
    }
    // A computer coach whose club does not list him as its coach, or whose club is not in the
    // table, is marked free. His index comes from his place in the coaches vector.
    for (t_coach& coach : data.coaches)
        if (coach.club >= 0 && HasName(coach) && !coach.human &&
            (!InTable(data.teams, coach.club) ||
             data.teams[coach.club].coach != static_cast<int>(&coach - data.coaches.data()))) {
            coach.employed = 0;
            coach.club = kNone;
        }
}

namespace {

// The group of a state's further clubs has no table: its first listed club goes up.
int FirstListedClub(const t_state_league& league, int group) {
    for (const int club : league.groups[group - 1])
        if (club >= 0) return club;
    return kNone;
}

// Reads the state championship table position each club holds; kNone when no club of the group has
// that place.
int ClubAtPosition(const GameData& data, const t_state_league& league, int group, int position) {
    for (const int club : league.groups[group - 1])
        if (InTable(data.teams, club) && data.teams[club].table_position[ckStateChampionship] == position)
            return club;
    return kNone;
}

// A group holds six slots; kNone when the club is not in it.
int SlotOf(const t_state_league& league, int group, int club) {
    for (int s = 0; s < 6; ++s)
        if (league.groups[group - 1][s] == club) return s;
    return kNone;
}

}  // namespace

void RolloverStateChampionships(GameData& data) {
    for (t_state_league& league : data.state_leagues) {
        if (!league.active) continue;
        const int groups = std::clamp(league.group_count, 0, 4);
        // Group k's sixth swaps places with the winner of group k+1. For the last group, group k+1
        // is the extra group and its first listed club comes up. league.groups is 0-based, so
        // groups[k - 1] is group k and groups[k] is group k+1.
        for (int k = 1; k <= groups; ++k) {
            const int w = k + 1 <= groups ? ClubAtPosition(data, league, k + 1, 1)
                                          : FirstListedClub(league, k + 1);
            const int l = ClubAtPosition(data, league, k, 6);
            const int l_slot = SlotOf(league, k, l);
            const int w_slot = SlotOf(league, k + 1, w);
            if (w < 0 || l < 0 || l_slot < 0 || w_slot < 0) continue;
            league.groups[k - 1][l_slot] = w;
            // The moved clubs lose their table position; the sixth sent down to group k+1 would
            // otherwise be found again as that group's sixth on the next turn and sent down a
            // second time.
            data.teams[w].table_position[ckStateChampionship] = 0;
            league.groups[k][w_slot] = l;
            data.teams[l].table_position[ckStateChampionship] = 0;
        }
    }
    for (t_state_league& league : data.state_leagues) {
        league.has_human_club = 0;
        league.round_played = 0;
    }
    const int league_clubs = std::min<int>(data.game_state.league_club_count, data.teams.size());
    for (int club = 0; club < league_clubs; ++club) data.teams[club].in_state_league = 0;
    for (t_state_league& league : data.state_leagues) {
        if (!league.active) continue;
        // Shuffles every group, the extra one included: indices 0 to group_count.
        for (int g = 0; g <= std::clamp(league.group_count, 0, 4); ++g)
            ShuffleSlots(league.groups[g], true);
    }
    // Groups are numbered from 1 in state_division, the extra group being group_count + 1.
    for (t_state_league& league : data.state_leagues)
        for (int g = 1; g <= std::clamp(league.group_count, 0, 4) + 1; ++g)
            for (const int club : league.groups[g - 1]) {
                if (!InTable(data.teams, club)) continue;
                t_team& team = data.teams[club];
                team.state_division = g;
                team.in_state_league = 1;
                if (team.human) league.has_human_club = 1;
            }
    // A club in a state league with no coach gets the last free, named computer coach in the table
    // whose division is above 2.
    for (int club = 0; club < league_clubs; ++club) {
        const t_team& team = data.teams[club];
        if (team.coach != kNone || !team.in_state_league) continue;
        for (int coach = static_cast<int>(data.coaches.size()) - 1; coach >= 0; --coach) {
            const t_coach& c = data.coaches[coach];
            if (c.employed || c.human || c.club != kNone || c.division <= 2 || !HasName(c))
                continue;
            HireCoach(data, club, coach);
            break;
        }
    }
}

void PaySeasonMoney(GameData& data) {
    const bool states = data.game_state.state_leagues_on != 0;
    const int clubs = ClubLimit(data);
    for (int club = 0; club < clubs; ++club) {
        t_team& team = data.teams[club];
        // Human clubs get a fixed sponsorship by division, added to their cash and to their books;
        // outside a division they get nothing.
        if (team.human) {
            static constexpr std::array<int, 5> kSponsorship{0, 3'000'000, 1'500'000, 1'000'000,
                                                             800'000};
            if (team.division < 1 || team.division > 4) continue;
            const int amount = kSponsorship[team.division];
            team.cash = AddToCash(team.cash, MoneyFromUnits(amount));
            if (InTable(data.finances, club)) AddToBooks(data.finances[club].sponsorship, amount);
            continue;
        }
        // Computer clubs' cash is replaced, not added to: base plus Random(spread). For example,
        // division 2 with state leagues on gives 9,000,000 plus Random(1,000,000). Clubs of any
        // other division keep their cash.
        int base = 0;
        int spread = 1'000'000;
        switch (team.division) {
            case 0:
                base = 200'000;
                spread = 200'000;
                break;
            case 1:
                base = states ? 12'000'000 : 10'000'000;
                break;
            case 2:
                base = states ? 9'000'000 : 5'000'000;
                break;
            case 3:
                base = states ? 4'000'000 : 2'000'000;
                break;
            case 4:
                base = states ? 1'000'000 : 500'000;
                spread = 500'000;
                break;
            default:
                continue;
        }
        team.cash = MoneyFromUnits(base + Random(spread));
    }
}

void RunSeasonRollover(GameData& data, int review_season) {
    t_game_state& gs = data.game_state;
    gs.midseason_revaluation_done = 0;
    // Each club's season books start again; only the loan and the wage bill carry over.
    for (t_finance& f : data.finances) {
        const std::int32_t loan = f.loan;
        const std::int32_t wage_bill = f.wage_bill;
        f = t_finance{};
        f.loan = loan;
        f.wage_bill = wage_bill;
    }
    // Board and supporter confidence start the season at no less than 80.
    for (t_team& team : data.teams) {
        team.board_confidence = std::max(team.board_confidence, 80);
        team.supporter_confidence = std::max(team.supporter_confidence, 80);
    }
    // Only the home league sets them: the other leagues' turns must not clear them again.
    data.regional_cup_entrants.fill(kNone);
    // Uses last season's standings, which must still be intact here.
    for (int c = 0; c < static_cast<int>(data.league_configs.size()); ++c)
        PromoteAndRelegate(data, c);
    gs.national_cup_match_round = 1;
    data.match_archive.clear();
    data.season_goals.clear();
    data.season_appearances.clear();
    data.player_ratings.clear();
    data.substitute_ratings.clear();
    ClearMatchStrengths(data);
    data.day_matches.clear();
    data.fixtures.clear();

    const int last_day = kCalendarDays;
    // Read before BuildSeasonCalendar replaces the calendar: the date of the closing season's last
    // day.
    const double season_end = data.calendar[last_day - 1].date;
    // Every player on a team, read from the teams' lists rather than from the whole table and
    // its retirees: each player's figures read only him and his club, in any order.
    for (int team = 0; team < static_cast<int>(data.teams.size()); ++team)
        for (const int p : data.PlayersOf(team)) {
            t_player& player = data.players[static_cast<std::size_t>(p)];
            // Cards and suspensions at indices 1 to 9 are cleared; index 0 is not touched.
            for (int k = 1; k <= 9; ++k) {
                player.yellow_cards[k] = 0;
                player.suspension[k] = 0;
            }
            player.energy = 100;
            player.value = MoneyFromUnits(CalcPlayerValue(data, p));
            // Human clubs keep agreed wages; only a contract ending before the season's last day
            // has its wage reset.
            if (!data.teams[player.team].human || player.contract_end < season_end)
                player.wage = MoneyFromUnits(CalcPlayerWage(data, p));
        }
    const int clubs = ClubLimit(data);
    // Runs after every wage above has been set.
    for (int club = 0; club < clubs; ++club) CalcWageBill(data, club);
    if (gs.continental_cup_on)
        for (t_bracket_tie& tie : data.club_world_cup_bracket) {
            tie.team_a = kNone;
            tie.team_b = kNone;
            tie.winner = kNone;
        }
    if (gs.state_leagues_on) {
        // Must run before the table reset below, since it reads the state championship positions
        // that the reset clears.
        RolloverStateChampionships(data);
        gs.state_league_round = 1;
        gs.state_league_phase = 1;
        const int league_clubs = std::min<int>(gs.league_club_count, data.teams.size());
        for (int club = 0; club < league_clubs; ++club)
            data.teams[club].table_position[ckStateChampionship] = 0;
    }
    // A national cup with an extra round starts from round 0.
    gs.national_cup_round = NationalCupHasExtraRound(data) ? 0 : 1;
    gs.national_cup_leg = 1;
    for (t_team& team : data.teams)
        for (int k = 0; k < kTableKindCount; ++k) {
            team.points[k] = 0;
            team.played[k] = 0;
            team.wins[k] = 0;
            team.losses[k] = 0;
            team.goals_for[k] = 0;
            team.goals_against[k] = 0;
            team.table_position[k] = 0;
        }
    SetLeagueSeasonOver(data, false);

    const int player_count = static_cast<int>(data.players.size());
    // Player 0 is skipped. Players of human clubs only age; those of computer clubs also come off
    // sale, have any loan status but 2 cleared and, past 31, may retire.
    for (int p = 1; p < player_count; ++p) {
        if (!InTable(data.teams, data.players[p].team)) continue;
        t_player& player = data.players[p];
        ++player.age;
        if (data.teams[player.team].human) continue;
        player.on_sale = 0;
        if (player.loan_status != 2) player.loan_status = 0;
        if (player.age > 31 && RetirementDue(data, p)) RetirePlayer(data, p, "", player.position);
    }
    // Squad counts are taken after the retirements and before the transfer window.
    for (int club = 0; club < clubs; ++club) {
        CountSquad(data, club);
        ListSurplusPlayers(data, club);
    }
    RunComputerTransferWindow(data);

    CountUpTo(gs.season, kLastSeason);
    for (auto& level : gs.tournament_ranking) std::fill(std::begin(level), std::end(level), kNone);
    // A coach newly hired is safe from other clubs' approaches for five seasons.
    for (t_coach& coach : data.coaches) {
        coach.national_team_job = 0;
        coach.hire_lock = std::max(coach.hire_lock - 1, 0);
    }
    // Runs after the season count has moved on, so the year tests read the new season.
    if (gs.world_cup_on && IsWorldCupYear(data)) {
        gs.tournament_notice_done = 0;
        StartWorldCup(data);
    }
    if (gs.copa_america_on && IsAmericasNationsCupYear(data)) {
        gs.tournament_notice_done = 0;
        StartAmericasNationsCup(data);
    }
    if (gs.euro_on && IsEuropeanNationsCupYear(data)) {
        gs.tournament_notice_done = 0;
        StartEuropeanNationsCup(data);
    }
    BuildSeasonCalendar(data);
    // The calendar is the new season's from here on: the game stands on its first day. Left on
    // the last day, whatever the change dates (news, moves, a coach's new job) would lie a year
    // ahead, in the future of the whole new season.
    gs.calendar_day = 1;
    BuildDomesticFixtures(data);
    // The continental cups are prepared from the season just reviewed.
    if (gs.continental_cup_on) PrepareContinentalCups(data, review_season, 1);
    if (gs.national_cup_on) DrawNationalCups(data);
    // Last, so the transfer window's spending does not carry into computer clubs' new cash.
    PaySeasonMoney(data);
}

int EndSeason(GameData& data) {
    // Only once per season: the round close leaves the kind of the next day "none" (-1) when
    // the season is over, and the rollover leaves a friendly day behind it.
    if (data.game_state.match_kind != -1) return data.game_state.season - 1;
    // The closing season's number, taken before the rollover moves the season on.
    const int review_season = data.game_state.season;
    data.game_state.tournament_over = 0;
    data.game_state.national_team = 0;
    // Read from the closing season's figures before the rollover resets them.
    RecordSeasonBestElevens(data);
    RunSeasonRollover(data, review_season);
    data.game_state.match_kind = ckFriendly;
    return review_season;
}

// Whether a human club or team takes part in the kind of match the current day holds; friendlies
// always count, kinds not listed never do.
bool HumanPlaysOnFirstDay(const GameData& data) {
    switch (data.game_state.match_kind) {
        case ckFriendly:
            return true;
        case ckNationalLeague:
            return HumanClubInLeague(data);
        case ckNationalCup:
            return HumanClubInCupFirstRound(data);
        case ckStateChampionship:
            return HumanClubInStateLeague(data);
        case ckContinentalCup:
            return HumanClubInContinentalCup(data);
        case ckSecondContinentalCup:
            return HumanClubInSecondCup(data);
        case ckWorldCup:
            return HumanTeamInNationalTournament(data);
        default:
            return false;
    }
}

NextScreen StartNewSeason(GameData& data, GameWindows& windows) {
    t_game_state& gs = data.game_state;
    const int league_clubs = std::min<int>(gs.league_club_count, data.teams.size());
    // A human club left outside the divisions loses its coach, unless it plays the home regional
    // division through an active state league.
    for (int club = 0; club < league_clubs; ++club) {
        const t_team& team = data.teams[club];
        if (!team.human || team.division != 0) continue;
        const bool plays_regional = team.country == kHomeCountry && gs.home_regional_division &&
                                    gs.state_leagues_on && team.state_division > 0 &&
                                    team.state >= 0 && team.state < kStateCount &&
                                    data.state_leagues[team.state].active;
        if (plays_regional) continue;
        ShowDismissal(windows, DismissHumanCoach(data, club));
    }
    // Runs over a copy, so windows shown here can change the list without disturbing the loop.
    for (const t_state_dismissal entry : std::vector<t_state_dismissal>(data.state_dismissals)) {
        if (!InTable(data.coaches, entry.coach) || !data.coaches[entry.coach].human) continue;
        if (!InTable(data.teams, entry.club)) continue;
        data.job_offers = {entry.club, kNone, kNone, kNone};
        gs.current_coach = entry.coach;
        const t_team& club = data.teams[entry.club];
        // The extra group is numbered group_count + 1, so a club there is not in a playing group.
        const bool in_playing_group =
            club.state >= 0 && club.state < kStateCount &&
            data.state_leagues[club.state].group_count >= club.state_division;
        // The offer is shown only for a computer-run club in a state league's playing group with
        // room in its squad; job_offers and current_coach are set either way.
        if (!club.human && club.in_state_league && in_playing_group &&
            HasRoomFor(data, entry.club, 0)) {
            WindowRequest request{GameWindow::kJobOffer};
            request.coach = entry.coach;
            windows.Show(request);
        }
    }
    data.state_dismissals.clear();
    gs.calendar_day = 1;
    data.friendlies.clear();
    data.match_event_archive.clear();
#ifdef __GLIBC__
    // A season leaves behind the old buffers of every table that grew by copying; the allocator
    // keeps such holes for itself, and over a long game they add up to several megabytes. Every
    // other season is enough to keep them down: each trim hands back every free page, and the
    // next season takes most of them back page by page.
    if (gs.season % 2 == 0) malloc_trim(0);
#endif
    // Only when the friendlies window returns true does each human club, in turn, become the user
    // club and get its booking window.
    if (gs.human_count > 0 && windows.Show(WindowRequest{GameWindow::kPreseasonFriendlies}))
        for (int i = 0; i < gs.human_count && i < kHumanSlots; ++i) {
            if (gs.human_clubs[i] < 0) continue;
            gs.user_club = gs.human_clubs[i];
            WindowRequest booking(GameWindow::kFriendlyBooking);
            booking.club = gs.user_club;
            windows.Show(booking);
        }
    return StartNextPlayDay(data);
}

}  // namespace kv
