/*
 * Lays out a season's calendar. BuildSeasonCalendar gives each calendar entry a date from the
 * first of January and marks it free. AssignCompetitionDays then walks the slot table of the
 * league format and gives each slot the next free day of its weekday. KindsOfSeason uses the game
 * options, the season number and the year to decide which competition each slot kind writes this
 * season, or whether it is skipped. Slots are placed in table order, so the days must be reset to
 * free before they are laid out again.
 */
#include "season/calendar.h"

#include <iterator>

#include "core/calendar_slots.h"
#include "core/dates.h"
#include "core/game_data.h"
#include "core/lookups.h"

namespace kv {
namespace {

// Days 1 to 4 are never laid out: the season opens on the first slot's weekday from the 5th.
constexpr int kFirstSlotDay = 5;

using namespace calendar_slots;

int YearOf(const GameData& data) {
    return SeasonYear(data.game_state.season);
}

// A season's calendar runs from the first of January of its year, one entry a day.
TDateTime CalendarStart(int year) {
    return EncodeDate(year, 1, 1);
}

int YearRemainder(const GameData& data) {
    // Adding 4 keeps the remainder in 0 to 3 for negative years; -2 gives 2, a world cup year.
    return ((YearOf(data) % 4) + 4) % 4;
}

// The day type each kind writes this season: its own kind when played, else dtSkipped.
struct SeasonKinds {
    int tournament = dtSkipped;  // 7, 8 or 9 when one is played
    int of[T7orF + 1] = {};
    bool extra_round = false;
};

SeasonKinds KindsOfSeason(const GameData& data) {
    const t_game_state& gs = data.game_state;
    const int season = gs.season;
    const auto when = [](bool played, int kind) { return played ? kind : int(dtSkipped); };

    SeasonKinds k;
    // At most one tournament is chosen a season, in this order of precedence.
    if (gs.world_cup_on && IsWorldCupYear(data)) {
        k.tournament = ckWorldCup;
    } else if (gs.copa_america_on && IsAmericasNationsCupYear(data)) {
        k.tournament = ckAmericasNationsCup;
    } else if (gs.euro_on && IsEuropeanNationsCupYear(data)) {
        k.tournament = ckEuropeanNationsCup;
    }
    const bool first_cup =
        gs.continental_cup_on && (season >= 2 || (season == 1 && gs.continental_cup_first_season));
    k.extra_round = NationalCupHasExtraRound(data);
    k.of[F] = ckFriendly;
    k.of[L] = ckNationalLeague;
    k.of[N] = when(gs.national_cup_on, ckNationalCup);
    k.of[S] = when(gs.state_leagues_on, ckStateChampionship);
    k.of[C1] = when(first_cup, ckContinentalCup);
    k.of[W] = when(first_cup, ckClubWorldCup);
    k.of[C2] = when(gs.second_continental_cup_on && season >= 2, ckSecondContinentalCup);
    k.of[P] =
        when(gs.continental_cup_on && gs.second_continental_cup_on && season >= 3, ckSuperCup);
    k.of[T] = k.tournament;
    // Slots that change by season: the extra national-cup round or a friendly, and the world cup's
    // own date or a friendly.
    k.of[NorF] = k.extra_round ? k.of[N] : k.of[F];
    k.of[NExtra] = k.of[N];
    k.of[RExtra] = dtRestDay;
    k.of[T7orF] = k.tournament == ckWorldCup ? k.of[T] : k.of[F];
    return k;
}

bool SlotExists(SlotKind kind, const SeasonKinds& k) {
    // The extra national-cup round and the tournament rest day are left out entirely in seasons
    // without them, rather than written as skipped.
    if (kind == NExtra) return k.extra_round;
    if (kind == RExtra) return k.tournament != dtSkipped;
    return true;
}

bool IsUsedDay(int day_type) {
    // A skipped slot still claims its day, so the slots after it keep their order.
    return day_type >= 0 || day_type == dtSkipped;
}

}  // namespace

bool IsWorldCupYear(const GameData& data) {
    return YearRemainder(data) == 2;
}

bool IsAmericasNationsCupYear(const GameData& data) {
    return YearRemainder(data) == 3;
}

bool IsEuropeanNationsCupYear(const GameData& data) {
    return YearRemainder(data) == 0;
}

bool NationalCupHasExtraRound(const GameData& data) {
    const int home = FindLeagueConfig(data, kHomeCountry);
    return home >= 0 && LeagueCupHasExtraRound(data, data.league_configs[home]);
}

bool LeagueCupHasExtraRound(const GameData& data, const t_league_config& config) {
    return data.game_state.league_format == kDivisionsOf20 && config.country == kHomeCountry &&
           config.club_count > 80;
}

void BuildSeasonCalendar(GameData& data) {
    const double first = CalendarStart(YearOf(data));
    for (int d = 1; d <= kCalendarDays; ++d) {
        t_calendar_day& day = data.calendar[d - 1];
        day.day = d;
        day.date = first + (d - 1);
        // Every day is reset to dtFree first, because AssignCalendarDay starts from the last used
        // day.
        day.day_type = dtFree;
    }
    AssignCompetitionDays(data);
}

int AssignCalendarDay(GameData& data, int weekday, int day_type) {
    int start = kFirstSlotDay;
    // A slot goes after the last used day, keeping table order; when no day is used, the search
    // begins on day 5.
    for (int d = kCalendarDays; d >= kFirstSlotDay; --d) {
        if (IsUsedDay(data.calendar[d - 1].day_type)) {
            start = d;
            break;
        }
    }
    // Takes the first free day of the weekday from there, or returns -1 when the year has none
    // left.
    for (int d = start; d <= kCalendarDays; ++d) {
        t_calendar_day& day = data.calendar[d - 1];
        if (day.day_type == dtFree && DayOfWeek(day.date) == weekday) {
            day.day_type = day_type;
            return d;
        }
    }
    return -1;
}

void AssignCompetitionDays(GameData& data) {
    const SeasonKinds kinds = KindsOfSeason(data);
    const auto lay_out = [&](const auto& slots) {
        for (const Slot& slot : slots)
            if (SlotExists(slot.kind, kinds))
                AssignCalendarDay(data, slot.weekday, kinds.of[slot.kind]);
    };
    if (data.game_state.league_format == kDivisionsOf20) {
        lay_out(kSlots20);
    } else {
        lay_out(kSlots10);
    }
}

TDateTime PreviousSeasonLastDate(const GameData& data) {
    // The last calendar entry of the previous season: its first of January plus kCalendarDays - 1
    // days.
    return CalendarStart(SeasonYear(data.game_state.season - 1)) + (kCalendarDays - 1);
}

}  // namespace kv
