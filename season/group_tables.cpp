#include "season/group_tables.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "core/game_data.h"
#include "core/text_tables.h"
#include "core/types.h"
#include "season/fault_text.h"
#include "season/histories.h"
#include "season/pairing_tables.h"

namespace kv {
namespace {

// The rounds of a continental cup's groups and of a state championship's; the knock-out rounds
// and the state finals come after them.
constexpr int kContinentalGroupRounds = 3;
constexpr int kStateGroupRounds = 5;
constexpr int kStateFinalRound = 8;
constexpr int kContinentalFinalRound = 7;
constexpr int kSuperCupMatches = 2;

// One table: rows of `size` slots, -1 an empty slot, and the fixtures drawn from it, each row's
// by the pairing table of `pairing` positions (PairingOfSlot) over its first slots.
struct GroupTable {
    std::string field;
    int kind;
    int owner;
    std::span<const std::int32_t> slots;
    int size;
    int last_round;
    int pairing;
    bool divisions = false;  // a league's: its rows are divisions, not groups
    // The home regional division's row, drawn by the twenty positions' table in either format.
    int regional_row = -1;
};

// The first `rows` rows of a table, its groups or divisions in play.
template <std::size_t Rows, std::size_t Size>
std::span<const std::int32_t> FirstRows(const std::int32_t (&table)[Rows][Size], int rows) {
    return {&table[0][0], static_cast<std::size_t>(std::clamp<int>(rows, 0, Rows)) * Size};
}

// The season's fixtures of each kind, by owner: a table's are those of its kind and owner. One
// list, ordered by kind and owner (each in the fixtures' order), with where each owner's start.
class FixturesByOwner {
  public:
    explicit FixturesByOwner(const GameData& g)
        // No table has an owner beyond a league's entry, a state or a cup region.
        : owners_(std::max({static_cast<int>(g.league_configs.size()), kStateCount, crAsia + 1})),
          start_(static_cast<std::size_t>(kCompetitionKindCount * owners_) + 1, 0) {
        const auto key = [this](const t_fixture& f) {
            return f.kind >= 0 && f.kind < kCompetitionKindCount && f.owner >= 0 &&
                           f.owner < owners_
                       ? f.kind * owners_ + f.owner
                       : -1;
        };
        for (const t_fixture& f : g.fixtures)
            if (const int k = key(f); k >= 0) ++start_[static_cast<std::size_t>(k) + 1];
        for (std::size_t k = 1; k < start_.size(); ++k) start_[k] += start_[k - 1];
        list_.resize(start_.back());
        std::vector<std::uint32_t> next(start_.begin(), start_.end() - 1);
        for (const t_fixture& f : g.fixtures)
            if (const int k = key(f); k >= 0) list_[next[static_cast<std::size_t>(k)]++] = &f;
    }
    std::span<const t_fixture* const> Of(int kind, int owner) const {
        const auto k = static_cast<std::size_t>(kind * owners_ + owner);
        return {list_.data() + start_[k], list_.data() + start_[k + 1]};
    }

  private:
    int owners_;
    std::vector<std::uint32_t> start_;
    std::vector<const t_fixture*> list_;
};

// Whether both clubs of a drawn fixture are of the country.
bool BetweenClubsOf(const GameData& g, const t_fixture& f, int country) {
    return g.teams[f.home].country == country && g.teams[f.away].country == country;
}

// A fixture whose clubs do not play the competition its owner names, naming its owner.
std::string OwnerClubsFault(const GameData& g, const t_fixture& f) {
    return Says("fixtures[", &f - g.fixtures.data(), "].owner vale ", f.owner, ", e o jogo ",
                TeamName(g, f.home), " x ", TeamName(g, f.away), " (tipo ", f.kind, ", rodada ",
                f.round, ") não é entre dois times dessa competição");
}

// Each team's place in the table being checked, by the table's number: a mark of another table
// is no place in this one, so the marks need no clearing between tables. A team's days are
// cleared as it is placed.
struct TableMarks {
    explicit TableMarks(std::size_t teams)
        : table(teams, -1),
          group(teams, 0),
          slot(teams, 0),
          played(teams, -1),
          days(teams),
          scheduled(teams) {}
    std::vector<int> table, group, slot, played;
    // By the bit of a day of the table's schedule (ScheduleDay): the days the team has a match,
    // and those it has the match the schedule makes.
    std::vector<std::uint64_t> days, scheduled;
};

// A day of a double round robin as a bit: a round of its first or of its second leg. No table
// has more than 19 rounds a leg.
std::uint64_t ScheduleDay(const t_fixture& f) {
    constexpr int kMostRounds = 19;
    return std::uint64_t{1} << ((f.leg - 1) * kMostRounds + f.round - 1);
}

// The positions of the pairing table a table's row is drawn by.
int RowPairing(const GroupTable& t, int row) {
    return row == t.regional_row ? 20 : t.pairing;
}

// A fixture of a drawn table that is not the match the schedule pairs its slots in on its day,
// its round and leg. The schedule has each slot play once a day, so a side moved is the one
// whose place the schedule gives a club left with no match that day; a match moved to another
// day leaves its clubs none on the day the schedule gives it. Else (the sides swapped, or more
// than one field changed) the home side is named.
std::string OffScheduleFault(const GameData& g, const GroupTable& t, const TableMarks& marks,
                             const t_fixture& f) {
    const int row = marks.group[f.home], positions = RowPairing(t, row);
    const int home = marks.slot[f.home] + 1, away = marks.slot[f.away] + 1;
    const SlotPairing of_home = PairingOfSlot(positions, f.round, f.leg, home);
    const SlotPairing of_away = PairingOfSlot(positions, f.round, f.leg, away);
    const auto left_out = [&](int slot) {
        const int team = t.slots[static_cast<std::size_t>(row) * t.size + slot - 1];
        return team >= 0 && !(marks.days[team] & ScheduleDay(f)) ? team : -1;
    };
    const auto text = [&](const char* field, int value) {
        return Says("fixtures[", &f - g.fixtures.data(), "].", field, " vale ", value, ", e ",
                    TeamName(g, f.home), " x ", TeamName(g, f.away), " não é um jogo da rodada ",
                    f.round, f.leg == 1 ? " (ida)" : " (volta)",
                    t.divisions ? " da divisão " : " do grupo ", row + 1);
    };
    if (const int team = of_away.away == away ? left_out(of_away.home) : -1; team >= 0)
        return text("home", f.home) + Says(": o mandante é ", TeamName(g, team));
    if (const int team = of_home.home == home ? left_out(of_home.away) : -1; team >= 0)
        return text("away", f.away) + Says(": o visitante é ", TeamName(g, team));
    for (int leg = 1; leg <= 2; ++leg)
        for (int round = 1; round < positions; ++round) {
            const SlotPairing p = PairingOfSlot(positions, round, leg, home);
            if (p.home != home || p.away != away) continue;
            const t_fixture on_its_day{.round = round, .leg = leg};
            if (marks.days[f.home] & ScheduleDay(on_its_day)) return text("home", f.home);
            return text(leg == f.leg ? "round" : "leg", leg == f.leg ? f.round : f.leg) +
                   Says(": o jogo é da rodada ", round, leg == 1 ? " (ida)" : " (volta)");
        }
    return text("home", f.home);
}

std::string CheckGroupTable(const GameData& g, const FixturesByOwner& fixtures, const GroupTable& t,
                            int number, TableMarks& marks) {
    std::vector<int> mates(t.slots.size() / t.size, 0);
    const auto group_of = [&](int team) {
        return marks.table[team] == number ? marks.group[team] : -1;
    };
    for (std::size_t slot = 0; slot < t.slots.size(); ++slot) {
        const int team = t.slots[slot];
        if (team < 0) continue;
        if (!InTable(g.teams, team)) return Says(t.field, ": o time ", team, ", que não existe");
        if (group_of(team) >= 0) return Says(t.field, ": ", TeamName(g, team), " está duas vezes");
        marks.table[team] = number;
        marks.group[team] = static_cast<int>(slot / t.size);
        marks.slot[team] = static_cast<int>(slot % t.size);
        marks.days[team] = marks.scheduled[team] = 0;
        ++mates[marks.group[team]];
    }
    const char* in_table = t.divisions ? " da divisão " : " do grupo ";
    // The first fixture off the schedule, named once every match of the table is marked, and
    // the first the schedule makes that is there twice.
    const t_fixture* off_schedule = nullptr;
    const t_fixture* repeated = nullptr;
    bool drawn = false;
    for (const t_fixture* f : fixtures.Of(t.kind, t.owner)) {
        if (f->round > t.last_round || f->home < 0 || f->away < 0) continue;
        if (!InTable(g.teams, f->home) || !InTable(g.teams, f->away) || group_of(f->home) < 0 ||
            group_of(f->home) != group_of(f->away)) {
            // A league's match between clubs of another country is filed under the wrong
            // league (a league's divisions hold clubs of its country only).
            if (t.divisions && InTable(g.teams, f->home) && InTable(g.teams, f->away) &&
                !BetweenClubsOf(g, *f, g.league_configs[t.owner].country))
                return OwnerClubsFault(g, *f);
            return Says(t.field, ": o jogo ", TeamName(g, f->home), " x ", TeamName(g, f->away),
                        " (rodada ", f->round, ") não é entre dois times de ",
                        t.divisions ? "uma mesma divisão" : "um mesmo grupo");
        }
        marks.played[f->home] = marks.played[f->away] = number;
        drawn = true;
        const auto field = [&](const char* name, int value) {
            return Says("fixtures[", f - g.fixtures.data(), "].", name, " vale ", value);
        };
        const int row = marks.group[f->home];
        if (f->leg != 1 && f->leg != 2)
            return Says(field("leg", f->leg), ", e os jogos", in_table, "são de ida (1) ou de ",
                        "volta (2)");
        const int home = marks.slot[f->home] + 1, away = marks.slot[f->away] + 1;
        const SlotPairing of_home = PairingOfSlot(RowPairing(t, row), f->round, f->leg, home);
        if (!of_home.valid())
            return Says(field("round", f->round), ", que não é uma rodada", in_table, row + 1);
        const std::uint64_t day = ScheduleDay(*f);
        marks.days[f->home] |= day;
        marks.days[f->away] |= day;
        if (of_home.home != home || of_home.away != away) {
            if (!off_schedule) off_schedule = f;
        } else {
            if ((marks.scheduled[f->home] & day) && !repeated) repeated = f;
            marks.scheduled[f->home] |= day;
        }
    }
    // A table whose fixtures are still to be drawn plays none yet.
    if (!drawn) return {};
    if (off_schedule) return OffScheduleFault(g, t, marks, *off_schedule);
    if (repeated)
        return Says("fixtures[", repeated - g.fixtures.data(), "] repete o jogo ",
                    TeamName(g, repeated->home), " x ", TeamName(g, repeated->away), " da rodada ",
                    repeated->round, repeated->leg == 1 ? " (ida)" : " (volta)", in_table,
                    marks.group[repeated->home] + 1);
    for (const std::int32_t team : t.slots)
        if (team >= 0 && mates[marks.group[team]] > 1 && marks.played[team] != number)
            return Says(t.field, ": ", TeamName(g, team),
                        t.divisions ? " está na divisão " : " está no grupo ",
                        marks.group[team] + 1,
                        t.divisions ? " e não tem os jogos dela" : " e não tem os jogos dele");
    return {};
}

// A state's final: the group's winner (finalist_a) away in the first leg and at home in the
// second, the scores kept as each finalist's goals.
std::string CheckStateFinal(const GameData& g, const FixturesByOwner& fixtures, int state) {
    const t_state_league& s = g.state_leagues[state];
    for (const t_fixture* f : fixtures.Of(ckStateChampionship, state)) {
        if (f->round != kStateFinalRound) continue;
        const bool first = f->leg == 1;
        const int a = first ? f->away : f->home, b = first ? f->home : f->away;
        if (a != s.finalist_a || b != s.finalist_b)
            return Says("state_leagues: finalist_a ", TeamName(g, s.finalist_a), " e finalist_b ",
                        TeamName(g, s.finalist_b), " do estadual de ", state_codes[state],
                        ", e a final é ", TeamName(g, f->home), " x ", TeamName(g, f->away));
        if (!f->played) continue;
        const int goals_a = first ? f->away_goals : f->home_goals;
        const int goals_b = first ? f->home_goals : f->away_goals;
        const bool kept = first ? s.final_goals_a1 == goals_a && s.final_goals_b1 == goals_b
                                : s.final_goals_a2 == goals_a && s.final_goals_b2 == goals_b;
        if (!kept)
            return Says("state_leagues: final_goals do estadual de ", state_codes[state],
                        " não são os do jogo ", f->leg, " da final");
    }
    return {};
}

// The keys of the competitions a season can play as fixtures, from the registry: each league's
// national cup, the states that play a championship, and the regions of each cup kind.
struct RegisteredKeys {
    std::vector<bool> national_cups;  // by league entry
    std::array<bool, kStateCount> states{};
    // By cup region (1..4): the first cup, the second, the super cup.
    std::array<bool, crAsia + 1> first_cups{}, second_cups{}, super_cups{};

    explicit RegisteredKeys(const GameData& g) : national_cups(g.league_configs.size(), false) {
        for (const t_competition& c : g.competitions) {
            const int region = ContinentToCupRegion(c.division);
            switch (c.kind) {
                case ckNationalCup:
                    for (std::size_t l = 0; l < g.league_configs.size(); ++l)
                        if (g.league_configs[l].country == c.area) national_cups[l] = true;
                    break;
                case ckStateChampionship:
                    // A state is registered group by group; its title is its first group's.
                    if (c.area >= 0 && c.area < kStateCount && c.division == 1 &&
                        g.state_leagues[c.area].active)
                        states[c.area] = true;
                    break;
                case ckContinentalCup:
                    if (region > 0) first_cups[region] = true;
                    break;
                case ckSecondContinentalCup:
                    if (region > 0) second_cups[region] = true;
                    break;
                case ckSuperCup:
                    if (region > 0) super_cups[region] = true;
                    break;
                default:
                    break;
            }
        }
    }
};

// The cup region a fixture's owner names for a cup kind; 0 when it names none.
int CupRegionOfOwner(int kind, int owner) {
    if (kind == ckSuperCup)
        return owner == kSouthAmericaCountry ? crSouthAmerica
               : owner == kEuropeCountry     ? crEurope
                                             : 0;
    const int last = kind == ckContinentalCup ? crAsia : crEurope;
    return owner >= crSouthAmerica && owner <= last ? owner : 0;
}

// The bit of a cup's table of a region in the marks of the teams that stand in it.
constexpr std::uint8_t CupBit(int kind, int region) {
    return static_cast<std::uint8_t>(1u << ((kind == ckContinentalCup ? 0 : 4) + region - 1));
}

// Each team's marks of the cup tables it stands in: every club a cup plays comes from its
// region's table (its groups, or the second cup's South American entrants, paired in its
// preliminary round).
std::vector<std::uint8_t> CupEntrants(const GameData& g) {
    const t_game_state& gs = g.game_state;
    std::vector<std::uint8_t> marks(g.teams.size(), 0);
    const auto mark = [&](const std::int32_t(&table)[8][4], std::uint8_t bit) {
        for (const auto& row : table)
            for (const std::int32_t team : row)
                if (InTable(g.teams, team)) marks[team] |= bit;
    };
    mark(gs.continental_groups_south_america, CupBit(ckContinentalCup, crSouthAmerica));
    mark(gs.continental_groups_europe, CupBit(ckContinentalCup, crEurope));
    mark(gs.continental_groups_africa, CupBit(ckContinentalCup, crAfrica));
    mark(gs.continental_groups_asia, CupBit(ckContinentalCup, crAsia));
    mark(gs.second_cup_groups_south_america, CupBit(ckSecondContinentalCup, crSouthAmerica));
    mark(gs.second_cup_groups_europe, CupBit(ckSecondContinentalCup, crEurope));
    return marks;
}

// Whether a cup of the kind plays the round in the region: the groups' rounds 1 to 3 (South
// America's second cup, which has none, its preliminary round 1) and the knock-out rounds 4 to 7.
bool CupPlaysRound(int kind, int region, int round) {
    if (kind == ckSecondContinentalCup && region == crSouthAmerica && round > 1 && round < 4)
        return false;
    return round >= 1 && round <= kContinentalFinalRound;
}

bool Scheduled(const GameData& g, int kind) {
    return std::any_of(g.calendar.begin(), g.calendar.end(),
                       [kind](const t_calendar_day& d) { return d.day_type == kind; });
}

}  // namespace

std::string FixtureOwnersFault(const GameData& game) {
    const RegisteredKeys keys(game);
    std::vector<std::uint8_t> entrants;  // taken at the first cup fixture
    // The super cup of a region pairs last season's champions of its two cups, the first cup's
    // at home in the first match; looked up at the region's first fixture.
    std::array<std::array<int, 2>, crAsia + 1> paired{};
    std::array<bool, crAsia + 1> looked_up{};
    const auto champions = [&](int region) {
        if (!looked_up[region]) {
            const int country = CupRegionCountry(region), last = game.game_state.season - 1;
            paired[region] = {FindChampion(game, ckContinentalCup, country, last),
                              FindChampion(game, ckSecondContinentalCup, country, last)};
            looked_up[region] = true;
        }
        return paired[region];
    };
    const auto owner_fault = [&game](std::size_t i) {
        const t_fixture& f = game.fixtures[i];
        return Says("fixtures[", i, "].owner vale ", f.owner,
                    ", que não é a chave de uma competição registrada do tipo ", f.kind);
    };
    const auto clubs_fault = [&game](std::size_t i) {
        return OwnerClubsFault(game, game.fixtures[i]);
    };
    const auto round_fault = [&game](std::size_t i) {
        const t_fixture& f = game.fixtures[i];
        return Says("fixtures[", i, "].round vale ", f.round,
                    ", que não é uma rodada da competição do tipo ", f.kind, " de chave ", f.owner);
    };
    for (std::size_t i = 0; i < game.fixtures.size(); ++i) {
        const t_fixture& f = game.fixtures[i];
        // The league's fixtures, most of all, are held by the range of their owner and by the
        // division tables, which name the owner of a match between clubs of another country.
        static_assert(ckFriendly == 0 && ckNationalLeague == 1);
        if (static_cast<unsigned>(f.kind) <= ckNationalLeague) continue;
        // A tie still to be drawn has no clubs yet.
        const bool drawn = InTable(game.teams, f.home) && InTable(game.teams, f.away);
        switch (f.kind) {
            case ckNationalCup: {
                if (!InTable(keys.national_cups, f.owner) || !keys.national_cups[f.owner])
                    return owner_fault(i);
                // A cup is played between clubs of its league's country.
                if (drawn && !BetweenClubsOf(game, f, game.league_configs[f.owner].country))
                    return clubs_fault(i);
                break;
            }
            case ckStateChampionship: {
                if (f.owner < 0 || f.owner >= kStateCount || !keys.states[f.owner])
                    return owner_fault(i);
                const auto of_state = [&](int team) {
                    const t_team& t = game.teams[team];
                    return t.country == kHomeCountry && t.state == f.owner;
                };
                if (!(f.round >= 1 && f.round <= kStateGroupRounds) && f.round != kStateFinalRound)
                    return round_fault(i);
                if (drawn && (!of_state(f.home) || !of_state(f.away))) return clubs_fault(i);
                break;
            }
            case ckContinentalCup:
            case ckSecondContinentalCup: {
                const int region = CupRegionOfOwner(f.kind, f.owner);
                const auto& registered =
                    f.kind == ckContinentalCup ? keys.first_cups : keys.second_cups;
                if (region == 0 || !registered[region]) return owner_fault(i);
                if (entrants.empty()) entrants = CupEntrants(game);
                const std::uint8_t bit = CupBit(f.kind, region);
                if (!CupPlaysRound(f.kind, region, f.round)) return round_fault(i);
                if (!drawn || (entrants[f.home] & entrants[f.away] & bit)) break;
                // Two clubs of another region's table have the wrong owner; in no table of the
                // kind, a group match has lost its clubs from its table, which the group tables'
                // check names.
                const std::uint8_t kind_bits =
                    f.kind == ckContinentalCup ? std::uint8_t{0x0F} : std::uint8_t{0xF0};
                if (f.round <= kContinentalGroupRounds &&
                    !(f.kind == ckSecondContinentalCup && region == crSouthAmerica) &&
                    !(entrants[f.home] & entrants[f.away] & kind_bits))
                    break;
                return clubs_fault(i);
            }
            case ckSuperCup: {
                const int region = CupRegionOfOwner(f.kind, f.owner);
                if (region == 0 || !keys.super_cups[region]) return owner_fault(i);
                if (f.round < 1 || f.round > kSuperCupMatches) return round_fault(i);
                const std::array<int, 2> pair = champions(region);
                const bool first_match = f.round == 1;
                if (f.home != pair[first_match ? 0 : 1] || f.away != pair[first_match ? 1 : 0])
                    return clubs_fault(i);
                break;
            }
            default:
                // The club world cup and the national-team tournaments keep their matches in
                // their brackets and groups.
                return Says("fixtures[", i, "].kind vale ", f.kind,
                            ", um tipo de competição que não tem jogos na tabela de jogos");
        }
    }
    return {};
}

std::string GroupTablesFault(const GameData& game) {
    const FixturesByOwner fixtures(game);
    std::vector<GroupTable> tables;
    const t_game_state& gs = game.game_state;
    const int league_pairing = gs.league_format == kDivisionsOf20 ? 20 : 10;
    for (std::size_t l = 0; l < game.league_configs.size(); ++l) {
        const t_league_config& league = game.league_configs[l];
        const bool regional = league.country == kHomeCountry && gs.home_regional_division;
        tables.push_back({Says("division_clubs da liga de ", CountryName(league.country)),
                          ckNationalLeague, static_cast<int>(l),
                          FirstRows(league.division_clubs, league.division_count), 20, kLastRound,
                          league_pairing, true, regional ? 3 : -1});
    }
    for (int state = 0; state < kStateCount; ++state) {
        const t_state_league& s = game.state_leagues[state];
        if (!s.active) continue;
        tables.push_back({Says("state_leagues: groups do estadual de ", state_codes[state]),
                          ckStateChampionship, state, FirstRows(s.groups, s.group_count), 6,
                          kStateGroupRounds, 6});
    }
    if (Scheduled(game, ckContinentalCup)) {
        const std::pair<const char*, std::span<const std::int32_t>> cups[] = {
            {"continental_groups_south_america", FirstRows(gs.continental_groups_south_america, 8)},
            {"continental_groups_europe", FirstRows(gs.continental_groups_europe, 8)},
            {"continental_groups_africa", FirstRows(gs.continental_groups_africa, 8)},
            {"continental_groups_asia", FirstRows(gs.continental_groups_asia, 8)},
        };
        for (int region = crSouthAmerica; region <= crAsia; ++region) {
            const auto& [field, groups] = cups[region - crSouthAmerica];
            tables.push_back(
                {field, ckContinentalCup, region, groups, 4, kContinentalGroupRounds, 4});
        }
    }
    // The second cup plays groups in Europe only; South America's table names the entrants of
    // its preliminary ties.
    if (Scheduled(game, ckSecondContinentalCup))
        tables.push_back({"second_cup_groups_europe", ckSecondContinentalCup, crEurope,
                          FirstRows(gs.second_cup_groups_europe, 8), 4, kContinentalGroupRounds,
                          4});
    TableMarks marks(game.teams.size());
    for (std::size_t n = 0; n < tables.size(); ++n)
        if (std::string fault =
                CheckGroupTable(game, fixtures, tables[n], static_cast<int>(n), marks);
            !fault.empty())
            return fault;
    for (int state = 0; state < kStateCount; ++state)
        if (game.state_leagues[state].active)
            if (std::string fault = CheckStateFinal(game, fixtures, state); !fault.empty())
                return fault;
    return {};
}

}  // namespace kv
