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

namespace kv {
namespace {

// The rounds of a continental cup's groups and of a state championship's; the knock-out rounds
// and the state finals come after them.
constexpr int kContinentalGroupRounds = 3;
constexpr int kStateGroupRounds = 5;
constexpr int kStateFinalRound = 8;

// One table: rows of `size` slots, -1 an empty slot, and the fixtures drawn from it.
struct GroupTable {
    std::string field;
    int kind;
    int owner;
    std::span<const std::int32_t> slots;
    int size;
    int last_round;
    bool divisions = false;  // a league's: its rows are divisions, not groups
};

// The first `rows` rows of a table, its groups or divisions in play.
template <std::size_t Rows, std::size_t Size>
std::span<const std::int32_t> FirstRows(const std::int32_t (&table)[Rows][Size], int rows) {
    return {&table[0][0], static_cast<std::size_t>(std::clamp<int>(rows, 0, Rows)) * Size};
}

// The season's fixtures of each kind.
using FixturesByKind = std::array<std::vector<const t_fixture*>, kCompetitionKindCount>;

std::string CheckGroupTable(const GameData& g, const FixturesByKind& fixtures,
                            const GroupTable& t) {
    std::vector<int> group_of(g.teams.size(), -1);
    std::vector<int> mates(t.slots.size() / t.size, 0);
    for (std::size_t slot = 0; slot < t.slots.size(); ++slot) {
        const int team = t.slots[slot];
        if (team < 0) continue;
        if (!InTable(g.teams, team)) return Says(t.field, ": o time ", team, ", que não existe");
        if (group_of[team] >= 0) return Says(t.field, ": ", TeamName(g, team), " está duas vezes");
        group_of[team] = static_cast<int>(slot / t.size);
        ++mates[group_of[team]];
    }
    std::vector<bool> plays(g.teams.size(), false);
    bool drawn = false;
    for (const t_fixture* f : fixtures[t.kind]) {
        if (f->owner != t.owner || f->round > t.last_round || f->home < 0 || f->away < 0) continue;
        if (!InTable(g.teams, f->home) || !InTable(g.teams, f->away) || group_of[f->home] < 0 ||
            group_of[f->home] != group_of[f->away])
            return Says(t.field, ": o jogo ", TeamName(g, f->home), " x ", TeamName(g, f->away),
                        " (rodada ", f->round, ") não é entre dois times de ",
                        t.divisions ? "uma mesma divisão" : "um mesmo grupo");
        plays[f->home] = plays[f->away] = true;
        drawn = true;
    }
    // A table whose fixtures are still to be drawn plays none yet.
    if (!drawn) return {};
    for (const std::int32_t team : t.slots)
        if (team >= 0 && mates[group_of[team]] > 1 && !plays[team])
            return Says(t.field, ": ", TeamName(g, team),
                        t.divisions ? " está na divisão " : " está no grupo ", group_of[team] + 1,
                        t.divisions ? " e não tem os jogos dela" : " e não tem os jogos dele");
    return {};
}

// A state's final: the group's winner (finalist_a) away in the first leg and at home in the
// second, the scores kept as each finalist's goals.
std::string CheckStateFinal(const GameData& g, const FixturesByKind& fixtures, int state) {
    const t_state_league& s = g.state_leagues[state];
    for (const t_fixture* f : fixtures[ckStateChampionship]) {
        if (f->owner != state || f->round != kStateFinalRound) continue;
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

bool Scheduled(const GameData& g, int kind) {
    return std::any_of(g.calendar.begin(), g.calendar.end(),
                       [kind](const t_calendar_day& d) { return d.day_type == kind; });
}

}  // namespace

std::string GroupTablesFault(const GameData& game) {
    FixturesByKind fixtures;
    for (const t_fixture& f : game.fixtures)
        if (f.kind >= 0 && f.kind < kCompetitionKindCount) fixtures[f.kind].push_back(&f);
    std::vector<GroupTable> tables;
    for (std::size_t l = 0; l < game.league_configs.size(); ++l) {
        const t_league_config& league = game.league_configs[l];
        tables.push_back({Says("division_clubs da liga de ", CountryName(league.country)),
                          ckNationalLeague, static_cast<int>(l),
                          FirstRows(league.division_clubs, league.division_count), 20, kLastRound,
                          true});
    }
    for (int state = 0; state < kStateCount; ++state) {
        const t_state_league& s = game.state_leagues[state];
        if (!s.active) continue;
        tables.push_back({Says("state_leagues: groups do estadual de ", state_codes[state]),
                          ckStateChampionship, state, FirstRows(s.groups, s.group_count), 6,
                          kStateGroupRounds});
    }
    const t_game_state& gs = game.game_state;
    if (Scheduled(game, ckContinentalCup)) {
        const std::pair<const char*, std::span<const std::int32_t>> cups[] = {
            {"continental_groups_south_america", FirstRows(gs.continental_groups_south_america, 8)},
            {"continental_groups_europe", FirstRows(gs.continental_groups_europe, 8)},
            {"continental_groups_africa", FirstRows(gs.continental_groups_africa, 8)},
            {"continental_groups_asia", FirstRows(gs.continental_groups_asia, 8)},
        };
        for (int region = crSouthAmerica; region <= crAsia; ++region) {
            const auto& [field, groups] = cups[region - crSouthAmerica];
            tables.push_back({field, ckContinentalCup, region, groups, 4, kContinentalGroupRounds});
        }
    }
    // The second cup plays groups in Europe only; South America's table names the entrants of
    // its preliminary ties.
    if (Scheduled(game, ckSecondContinentalCup))
        tables.push_back({"second_cup_groups_europe", ckSecondContinentalCup, crEurope,
                          FirstRows(gs.second_cup_groups_europe, 8), 4, kContinentalGroupRounds});
    for (const GroupTable& t : tables)
        if (std::string fault = CheckGroupTable(game, fixtures, t); !fault.empty()) return fault;
    for (int state = 0; state < kStateCount; ++state)
        if (game.state_leagues[state].active)
            if (std::string fault = CheckStateFinal(game, fixtures, state); !fault.empty())
                return fault;
    return {};
}

}  // namespace kv
