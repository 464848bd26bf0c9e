/*
 * Builds the competition registry for a new game and checks the keys it rests on.
 * BuildCompetitionRegistry clears the list and appends entries in a fixed order: the friendly
 * placeholder, then each league's divisions, national cups, active state championship groups,
 * continental cups with the club world cup, second continental cups, super cups and the
 * national-team tournaments, each gated by its game-state switch. CompetitionKeysFault first
 * checks that league configs have one country each and that their clubs belong to it. It then
 * walks the registry, matching each entry's area and division against its kind and rejecting
 * repeats, and returns the first disagreement as text.
 */
#include "season/competition_registry.h"

#include <algorithm>
#include <string>

#include "core/game_data.h"
#include "season/fault_text.h"

namespace kv {
namespace {

// The new entry's index in competitions is its id, so the order of calls in
// BuildCompetitionRegistry fixes every id.
void Register(GameData& data, int kind, int area, int division) {
    t_competition& c = data.competitions.emplace_back();
    c.kind = kind;
    c.area = area;
    c.division = division;
}

}  // namespace

void BuildCompetitionRegistry(GameData& data) {
    const t_game_state& gs = data.game_state;
    // Clearing first puts the friendly placeholder at index 0.
    data.competitions.clear();
    Register(data, ckFriendly, -1, -1);

    for (const t_league_config& config : data.league_configs) {
        // The regional fourth division has its id from the start, while it is still empty.
        const int divisions = config.country == kHomeCountry && gs.home_regional_division
                                  ? 4
                                  : std::clamp(config.division_count, 0, 4);
        // A division_count of 6 registers divisions 1 to 4, and 0 or less registers none, except
        // for the home country with its regional division.
        for (int d = 1; d <= divisions; ++d) Register(data, ckNationalLeague, config.country, d);
    }
    if (gs.national_cup_on)
        for (const t_league_config& config : data.league_configs)
            Register(data, ckNationalCup, config.country, -1);
    if (gs.state_leagues_on) {
        for (int s = 0; s < static_cast<int>(std::size(data.state_leagues)); ++s) {
            const t_state_league& state = data.state_leagues[s];
            if (!state.active) continue;
            // A state registers at most four groups, and none when group_count is 0 or less.
            for (int g = 1; g <= std::min(state.group_count, 4); ++g)
                Register(data, ckStateChampionship, s, g);
        }
    }
    if (gs.continental_cup_on) {
        for (int continent = ctEurope; continent <= ctAsia; ++continent)
            Register(data, ckContinentalCup, -1, continent);
        Register(data, ckClubWorldCup, -1, -1);
    }
    // Super cups are registered only when both continental cup switches are on.
    if (gs.second_continental_cup_on)
        for (int continent = ctEurope; continent <= ctSouthAmerica; ++continent)
            Register(data, ckSecondContinentalCup, -1, continent);
    if (gs.continental_cup_on && gs.second_continental_cup_on)
        for (int continent = ctEurope; continent <= ctSouthAmerica; ++continent)
            Register(data, ckSuperCup, -1, continent);
    if (gs.world_cup_on) Register(data, ckWorldCup, -1, -1);
    if (gs.copa_america_on) Register(data, ckAmericasNationsCup, -1, -1);
    if (gs.euro_on) Register(data, ckEuropeanNationsCup, -1, -1);
}

std::string CompetitionKeysFault(const GameData& data) {
    const auto& leagues = data.league_configs;
    const auto has_league = [&leagues](int country) {
        return std::any_of(leagues.begin(), leagues.end(),
                           [country](const t_league_config& l) { return l.country == country; });
    };
    for (std::size_t l = 0; l < leagues.size(); ++l) {
        const t_league_config& league = leagues[l];
        // Only earlier configs are compared, so the report names the later index l and the earlier
        // one.
        for (std::size_t other = 0; other < l; ++other)
            if (leagues[other].country == league.country)
                return Says("league_configs[", l, "].country vale ", league.country,
                            ", o país da liga ", other);
        for (const auto& division : league.division_clubs)
            for (const std::int32_t club : division)
                if (InTable(data.teams, club) && data.teams[club].country != league.country)
                    return Says("league_configs[", l, "].country vale ", league.country, ", e o ",
                                TeamName(data, club), " da sua divisão é do país ",
                                data.teams[club].country);
    }
    const auto& registry = data.competitions;
    if (registry.empty()) return "competitions: falta a entrada 0, dos amistosos";
    for (std::size_t i = 0; i < registry.size(); ++i) {
        const t_competition& c = registry[i];
        const auto fault = [i, &c](const char* field, int value) {
            return Says("competitions[", i, "].", field, " vale ", value,
                        ", que não é uma chave de competição do tipo ", c.kind);
        };
        // Both fields start valid only at -1, and each case overrides just the field it checks.
        // The club world cup and the tournaments must therefore carry -1 in both.
        bool area = c.area == -1, division = c.division == -1;
        switch (c.kind) {
            case ckFriendly:
                if (i > 0) return fault("kind", c.kind);
                break;
            case ckNationalLeague:
                area = has_league(c.area);
                division = c.division >= 1 && c.division <= 4;
                break;
            case ckNationalCup:
                area = has_league(c.area);
                break;
            case ckStateChampionship: {
                const t_state_league* state =
                    c.area >= 0 && c.area < kStateCount ? &data.state_leagues[c.area] : nullptr;
                area = state && state->active;
                // This is the same bound BuildCompetitionRegistry uses, min(group_count, 4).
                division =
                    state && c.division >= 1 && c.division <= std::min(state->group_count, 4);
                break;
            }
            case ckContinentalCup:
                division = c.division >= ctEurope && c.division <= ctAsia;
                break;
            case ckSecondContinentalCup:
            case ckSuperCup:
                division = c.division >= ctEurope && c.division <= ctSouthAmerica;
                break;
            default:  // the club world cup and the national-team tournaments: one of each
                break;
        }
        // Faults are reported in order: kind, then area, then division.
        if (i == 0 && c.kind != ckFriendly) return fault("kind", c.kind);
        if (!area) return fault("area", c.area);
        if (!division) return fault("division", c.division);
        // An entry repeats an earlier one only when kind, area and division all match.
        for (std::size_t other = 0; other < i; ++other)
            if (registry[other].kind == c.kind && registry[other].area == c.area &&
                registry[other].division == c.division)
                return Says("competitions[", i, "] repete a competição ", other);
    }
    // An empty string means every key passed.
    return {};
}

}  // namespace kv
