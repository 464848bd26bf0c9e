#include <cstddef>
#include <cstdint>
#include <iterator>
#include <string>

#include "core/field_range_check.h"
#include "core/game_data.h"
#include "core/money.h"
#include "core/saved_game.h"
#include "core/types.h"

namespace kv {
namespace {

// The slowest clock the match day and the options can set, in ms per tick.
constexpr std::int32_t kSlowestTick = 3000;
constexpr std::int32_t kLastAutosaveMode = 3;
constexpr std::int32_t kLastContractNotices = 3;
constexpr std::int32_t kLastColour = 0xFFFFFF;
// The world cup's hosts: the tournament's venues are kept for eleven of them.
constexpr std::int32_t kLastHostNumber = 11;

// Tallies of goals, points, matches, cards and titles grow by a few a match: a billion is beyond
// any game, and a season's play on top of it stays far from the type's limit.
constexpr std::int64_t kLastTally = 1'000'000'000;
// A player's age comes from a byte of his file and grows by one a season until he retires.
constexpr std::int64_t kLastAge = 1000;

// A player's strength comes from his file's level and grows with play to about a hundred; far
// above it his value's arithmetic would overflow.
constexpr std::int64_t kLastStrength = 1000;
// The stadium window steps a ticket price within 0..100 (the default prices are within it), and
// the stadium works never take a sector past 125,000 seats (nor does a club file's capacity): a
// gate above them would overflow the season's receipts.
constexpr std::int64_t kLastTicketPrice = 100;
constexpr std::int64_t kLastSectorSeats = 125'000;

template <class C, class T>
void Tally(C& c, const char* field, const T& value) {
    c.Between(field, value, -kLastTally, kLastTally);
}

// The tallies play adds to in the teams, players and coaches, and the values of theirs it
// multiplies by.
template <class C>
void CheckRecordTallies(const GameData& game, C& c) {
    EachRecord(c, "teams", game.teams, [&](const t_team& t) {
        Tally(c, "points", t.points);
        Tally(c, "played", t.played);
        Tally(c, "wins", t.wins);
        Tally(c, "losses", t.losses);
        Tally(c, "goals_for", t.goals_for);
        Tally(c, "goals_against", t.goals_against);
        Tally(c, "ranking_points", t.ranking_points);
        Tally(c, "reputation_points", t.reputation_points);
        Tally(c, "state_titles", t.state_titles);
        Tally(c, "heavy_defeat", t.heavy_defeat);
        c.Between("cash", t.cash, -kCashLimit, kCashLimit);
        c.Between("ticket_prices", t.ticket_prices, 0, kLastTicketPrice);
        c.Between("sector_capacity", t.sector_capacity, 0, kLastSectorSeats);
        for (std::size_t a = 0; a < std::size(t.alltime_record); ++a) {
            c.AtPart("alltime_record", a);
            Tally(c, "points", t.alltime_record[a].points);
            Tally(c, "goals_for", t.alltime_record[a].goals_for);
            Tally(c, "goals_against", t.alltime_record[a].goals_against);
        }
    });
    EachRecord(c, "players", game.players, [&](const t_player& p) {
        c.Between("age", p.age, 0, kLastAge);
        c.Between("strength", p.strength, 0, kLastStrength);
        Tally(c, "yellow_cards", p.yellow_cards);
        Tally(c, "suspension", p.suspension);
        Tally(c, "goals", p.goals);
        Tally(c, "cards", p.cards);
        Tally(c, "games", p.games);
        Tally(c, "match_goals", p.match_goals);
        Tally(c, "mood_counter", p.mood_counter);
    });
    EachRecord(c, "coaches", game.coaches, [&](const t_coach& k) {
        Tally(c, "titles", k.titles);
        Tally(c, "division_titles", k.division_titles);
        Tally(c, "ranking_points", k.ranking_points);
        Tally(c, "world_ranking_points", k.world_ranking_points);
    });
}

// The counters and settings of the game state.
template <class C>
void CheckStateCounters(const GameData& game, C& c) {
    const t_game_state& s = game.game_state;
    c.AtState();
    c.Between("league_round", s.league_round, 1, kLastRound);
    // Zero where a competition was never played (its counters are set when it starts).
    c.Between("national_cup_round", s.national_cup_round, 0, kLastRound);
    c.Between("national_cup_match_round", s.national_cup_match_round, 0, kLastRound);
    c.Between("state_league_round", s.state_league_round, 0, kLastRound);
    c.Between("continental_cup_round", s.continental_cup_round, 0, kLastRound);
    c.Between("second_cup_round", s.second_cup_round, 0, kLastRound);
    c.Between("club_world_cup_stage", s.club_world_cup_stage, 0, kLastRound);
    c.Between("tournament_round", s.tournament_round, 0, kLastRound);
    c.Between("league_turn", s.league_turn, 1, 2);
    c.Between("national_cup_leg", s.national_cup_leg, 0, 2);
    c.Between("state_league_phase", s.state_league_phase, 0, 2);
    c.Between("continental_cup_phase", s.continental_cup_phase, 0, 2);
    c.Between("continental_cup_leg", s.continental_cup_leg, 0, 2);
    c.Between("second_cup_phase", s.second_cup_phase, 0, 2);
    c.Between("second_cup_leg", s.second_cup_leg, 0, 2);
    c.Between("tournament_leg", s.tournament_leg, 0, 2);
    c.Between("world_cup_edition", s.world_cup_edition, 0, kLastSeason);
    c.Between("americas_cup_edition", s.americas_cup_edition, 0, kLastSeason);
    c.Between("european_cup_edition", s.european_cup_edition, 0, kLastSeason);
    c.Between("tournament_host_number", s.tournament_host_number, 0, kLastHostNumber);
    c.Between("match_delay", s.match_delay, 0, kSlowestTick);
    c.Between("match_delay_no_humans", s.match_delay_no_humans, 0, kSlowestTick);
    c.Between("autosave_mode", s.autosave_mode, -1, kLastAutosaveMode);
    c.Between("contract_notices", s.contract_notices, 0, kLastContractNotices);
    c.Between("list_colours", s.list_colours, 0, kLastColour);
    c.Between("tournament_callups_done", s.tournament_callups_done, 0, 1);
    c.Between("midseason_revaluation_done", s.midseason_revaluation_done, 0, 1);
    c.Between("ticket_prices", game.ticket_prices, 0, kLastTicketPrice);
}

}  // namespace

std::string SavedGameCounterFault(const GameData& game) {
    const t_game_state& s = game.game_state;
    if (std::string fault = FirstOutOfRange([&game](auto& c) { CheckStateCounters(game, c); });
        !fault.empty())
        return fault;
    if (s.league_format != kDivisionsOf10 && s.league_format != kDivisionsOf20)
        return "league_format vale " + std::to_string(s.league_format) + ", nem " +
               std::to_string(kDivisionsOf10) + " nem " + std::to_string(kDivisionsOf20);
    return FirstOutOfRange([&game](auto& c) { CheckRecordTallies(game, c); });
}

}  // namespace kv
