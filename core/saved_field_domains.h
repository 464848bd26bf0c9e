#pragma once
// The domain of every field of every record a saved game holds: the values play can give it, or
// why any value is harmless. One table serves the load, which refuses a game with a value
// outside, naming the field (SavedGameIndexFault), and the test that walks every field the
// records' field lists name (core/record_fields.h) and requires each to have its entry here.
//
// The entries are written once for any checker (see core/field_range_check.h) and take the
// checker's words:
//   Between and the named domains below  the value (every element of an array) lies in a range
//            (a count's and a flag's tested by their bits, the cheapest test: the histories
//            hold millions of them);
//   Text     a name or text, held where the texts are read whole (no control byte; a name has
//            something to draw): SavedGameInconsistency;
//   Held     a value held against other tables after the read, by the check named in its reason;
//   Harmless any value does no harm, for the reason given (bytes kept as read and never
//            interpreted, a count the load recomputes).

#include <algorithm>
#include <cstdint>
#include <vector>

#include "core/dates.h"
#include "core/field_range_check.h"
#include "core/game_data.h"
#include "core/money.h"
#include "core/records_club.h"
#include "core/records_coach.h"
#include "core/records_match.h"
#include "core/records_player.h"
#include "core/records_season.h"
#include "core/records_state.h"
#include "core/records_team.h"
#include "core/text_tables.h"
#include "core/types.h"

namespace kv {

namespace field_domain {

inline constexpr int kLastPitchCode = 25;
// Honours and placings of a national team without a coach name the team's list entry so.
inline constexpr std::int32_t kNationalCoachBase = 50000;
// Tallies of goals, points, matches, cards and titles grow by a few a match: a billion is beyond
// any game, and a season's play on top of it stays far from the type's limit. The same bound
// holds the numbers play moves a step at a time (confidences, counters, codes of a few values):
// whatever they hold, no sum the game makes of them can overflow.
inline constexpr std::int64_t kLastTally = 1'000'000'000;
// A player's age comes from a byte of his file and grows by one a season until he retires.
inline constexpr std::int64_t kLastAge = 1000;
// A player's strength comes from his file's level and grows with play to about a hundred; far
// above it his value's arithmetic would overflow.
inline constexpr std::int64_t kLastStrength = 1000;
// The stadium window steps a ticket price within 0..100 (the default prices are within it), and
// the stadium works never take a sector past 125,000 seats (nor does a club file's capacity): a
// gate above them would overflow the season's receipts.
inline constexpr std::int64_t kLastTicketPrice = 100;
inline constexpr std::int64_t kLastSectorSeats = 125'000;
// A match's crowd: each sector's seats at most (its minimums are far below), the gate every seat
// at the highest price.
inline constexpr std::int64_t kLastAttendance = 4 * kLastSectorSeats;
inline constexpr std::int64_t kLastGate = kLastAttendance * kLastTicketPrice;
// The bank lends in steps up to the highest division's ceiling, and charges three hundredths
// of the loan a week (season/club_finances.h).
inline constexpr std::int64_t kLargestLoan = 5'000'000;
inline constexpr std::int64_t kLargestLoanInterest = kLargestLoan * 3 / 100;
// A player's mark: 0 where he is not rated, else 2 to 10.
inline constexpr std::int64_t kBestMark = 10;
// The one message text that writes its amount out in words (a player sold, with his fee).
inline constexpr std::int32_t kAmountNewsBody = 69;
// The slowest clock the match day and the options can set, in ms per tick.
inline constexpr std::int32_t kSlowestTick = 3000;
inline constexpr std::int32_t kLastAutosaveMode = 3;
inline constexpr std::int32_t kLastContractNotices = 3;
inline constexpr std::int32_t kLastColour = 0xFFFFFF;
// The world cup's hosts: the tournament's venues are kept for eleven of them.
inline constexpr std::int32_t kLastHostNumber = 11;
// The longest injury the injury rules give: twenty weeks and two days from the day it happens.
inline constexpr std::int64_t kLongestInjuryDays = 7 * 20 + 2;
// Loans and stadium works end within a season or two of the day they are agreed; three years
// ahead of the season's last day is beyond either.
inline constexpr std::int64_t kLongestAgreementDays = 3 * 366;
// A player's energy and the clubs' confidences are percentages.
inline constexpr std::int32_t kFull = 100;
// Placings: a club's place in a division of 20, or a knock-out stage code.
inline constexpr std::int32_t kLastPlacing = 20;
// An honour is a champion's, a runner-up's or a semi-finalist's.
inline constexpr std::int32_t kLastHonourPlacing = 4;
// t_player::loan_status: 0 his own club's, 1 listed for loan, 2 on loan from another club.
inline constexpr std::int32_t kLastLoanStatus = 2;
// A team's reputation level and a match's stage numbers.
inline constexpr std::int32_t kLastReputation = 5;
// The players of a match's line-up and bench, and the shirts a line-up numbers.
inline constexpr std::int32_t kLastShirt = 99;
// A club's state: 0..26 from its file, 255 (the editor's "no state") otherwise; a national
// team's is its entry in the national-team list (the new game sets it).
inline constexpr std::int32_t kNoState = 255;
// A club's or national team's level: 0..25 as its file gives it (a club's above 25 reads as 10,
// a national team's is clamped to 1..25); play never moves it.
inline constexpr std::int32_t kLastTeamLevel = 25;
// The draws number the groups of a cup or tournament 1..8 (0: not drawn), a slot 1..4.
inline constexpr std::int32_t kLastGroup = 8;
inline constexpr std::int32_t kLastGroupSlot = 4;
// A state championship deals its clubs into at most five groups.
inline constexpr std::int32_t kLastStateGroup = 5;
// The line-up windows' choices: a style 0..2 (balanced, all-out attack, counter), a marking
// 0..2, a route 0..1; the computer picks within them; -1 where a list has nothing chosen.
inline constexpr std::int32_t kLastStyle = 2;
inline constexpr std::int32_t kLastMarking = 2;
inline constexpr std::int32_t kLastRoute = 1;
// A human club's kit: 1..3 from the line-up window, 0 for a team never given one.
inline constexpr std::int32_t kLastKit = 3;
// A heavy defeat's grade, 1..4 (a margin of four at home, five away, up to seven), 0: none.
inline constexpr std::int32_t kLastDefeatGrade = 4;
// A dismissed coach waits five seasons, one less each season, before a club hires him again.
inline constexpr std::int32_t kLastHireLock = 5;

}  // namespace field_domain

// A table's size in 32 bits, which any table a saved game can hold fits: the compiler then knows
// that no range -1..size - 1 is empty, and tests each index with one compare.
template <class T>
std::uint32_t TableSize(const std::vector<T>& t) {
    return static_cast<std::uint32_t>(std::min<std::size_t>(t.size(), UINT32_MAX));
}

// The named domains over a checker Base (FieldRangeTest, FieldRangeCheck, or a test's recorder).
// Every index field may also be -1, "none"; entry 0 of every table is a real index (the dummy
// player 0 stands for "no player" in line-ups).
template <class Base>
class RangeCheck : public Base {
  public:
    explicit RangeCheck(const GameData& g)
        : teams_(TableSize(g.teams)),
          players_(TableSize(g.players)),
          coaches_(TableSize(g.coaches)),
          competitions_(TableSize(g.competitions)),
          national_teams_(TableSize(g.national_team_list)),
          archived_(TableSize(g.match_archive)),
          leagues_(TableSize(g.league_configs)),
          season_(std::clamp<std::int32_t>(g.game_state.season, 1, kLastSeason)) {
        // The day the game stands on, from the season and the day of its calendar (the calendar
        // itself is built after the read); a day outside the calendar is refused on its own.
        const int day = std::clamp(g.game_state.calendar_day, 1, kCalendarDays);
        const auto first = static_cast<std::int64_t>(
            EncodeDate(std::min(SeasonYear(season_), 9998), 1, 1));
        today_ = first + (day - 1);
        season_end_ = first + (kCalendarDays - 1);
    }

    template <class A>
    void Team(const char* field, const A& v) {
        this->Between(field, v, -1, std::int64_t{teams_} - 1);
    }
    // A team the record cannot be without.
    template <class A>
    void SomeTeam(const char* field, const A& v) {
        this->Between(field, v, 0, std::int64_t{teams_} - 1);
    }
    template <class A>
    void Player(const char* field, const A& v) {
        this->Between(field, v, -1, std::int64_t{players_} - 1);
    }
    template <class A>
    void Coach(const char* field, const A& v) {
        this->Between(field, v, -1, std::int64_t{coaches_} - 1);
    }
    // A team's state, or a national team's entry in the national-team list.
    void StateOrNationalEntry(const char* field, const std::int32_t& v) {
        this->Between(field, v, 0,
                      std::max<std::int64_t>(field_domain::kNoState, std::int64_t{national_teams_} - 1));
    }
    void CoachOrNationalTeam(const char* field, const std::int32_t& v) {
        if (v >= field_domain::kNationalCoachBase)
            this->Between(field, v, field_domain::kNationalCoachBase,
                          field_domain::kNationalCoachBase + std::int64_t{national_teams_} - 1);
        else
            Coach(field, v);
    }
    template <class A>
    void Competition(const char* field, const A& v) {
        this->Between(field, v, -1, std::int64_t{competitions_} - 1);
    }
    template <class A>
    void Kind(const char* field, const A& v) {
        this->Between(field, v, 0, kCompetitionKindCount - 1);
    }
    template <class A>
    void Country(const char* field, const A& v) {
        this->Between(field, v, -1, kCountryCount - 1);
    }
    // Codes below 1 are empty slots.
    template <class A>
    void PitchCode(const char* field, const A& v) {
        this->Between(field, v, -1, field_domain::kLastPitchCode);
    }
    void ArchivedMatch(const char* field, const std::int32_t& v) {
        this->Between(field, v, -1, std::int64_t{archived_} - 1);
    }
    void League(const char* field, const std::int32_t& v) {
        this->Between(field, v, -1, std::int64_t{leagues_} - 1);
    }
    // 0 or 1: the game writes its flags as a bool.
    template <class A>
    void Flag(const char* field, const A& v) {
        if constexpr (std::is_same_v<std::remove_all_extents_t<A>, std::uint8_t>)
            this->Bit(field, v);
        else
            this->Between(field, v, 0, 1);
    }
    template <class A>
    void Tally(const char* field, const A& v) {
        this->Between(field, v, -field_domain::kLastTally, field_domain::kLastTally);
    }
    // A sum of what play only adds (goals, points, ranking points): nothing below 0, the overflow
    // bound above.
    template <class A>
    void GrownTally(const char* field, const A& v) {
        this->Between(field, v, 0, field_domain::kLastTally);
    }
    // A tally that only grows from 0, by a few a match: field_range::kLastCount is beyond any
    // game.
    template <class A>
    void Count(const char* field, const A& v) {
        this->Counted(field, v);
    }
    // A season of the game up to the one it stands on.
    template <class A>
    void Season(const char* field, const A& v) {
        this->Between(field, v, 1, std::int64_t{season_});
    }
    // The same, or 0 for a record filed before the first season counts.
    template <class A>
    void SeasonOrNone(const char* field, const A& v) {
        this->Between(field, v, 0, std::int64_t{season_});
    }
    // An amount of money held as cash is: within the bound no sum the game makes overflows.
    void Money(const char* field, const kv::Money& v) {
        this->Between(field, v, -kCashLimit, kCashLimit);
    }
    // A price or worth, never below nothing.
    void Worth(const char* field, const kv::Money& v) {
        this->Between(field, v, 0, kCashLimit);
    }
    // An amount of whole units in an int32 (a fee, a prize, a line of the books): any value the
    // type holds sums safely, only its sign is the domain.
    template <class A>
    void Units(const char* field, const A& v) {
        this->Between(field, v, 0, INT32_MAX);
    }
    // A date of what has happened, or is dated from today: any day before `days` after today.
    void DateUpTo(const char* field, const TDateTime& v, std::int64_t days) {
        this->Between(field, v, kFirstSavedDate, today_ + days);
    }
    // A date of the season the game stands on, or before.
    void SeasonDate(const char* field, const TDateTime& v) {
        this->Between(field, v, kFirstSavedDate, season_end_);
    }

  private:
    // Day counts of the saved dates start at 1 Jan 0001: a date long past only reads as past.
    static constexpr std::int64_t kFirstSavedDate = -693593;

    std::uint32_t teams_, players_, coaches_, competitions_, national_teams_, archived_, leagues_;
    std::int32_t season_;
    std::int64_t today_ = 0, season_end_ = 0;
};

// Why the reserved bytes of the records may hold anything.
inline constexpr const char* kKeptAsRead = "reservado: guardado como lido, nunca interpretado";
// Why a match's marks may: a number only averaged (a sum over a count, both floating) and drawn,
// never an index nor a sum in a whole type; the reader takes finite ones only.
inline constexpr const char* kMarkShown = "nota: só somada em ponto flutuante e mostrada";

// --- the game state

template <class C>
void FieldDomains(const t_game_state& s, C& c, std::int64_t team_count) {
    namespace d = field_domain;
    c.Harmless("reserved_0", s.reserved_0, kKeptAsRead);
    c.Held("version", s.version,
           "a leitura recusa outra versão com a mensagem de arquivo corrompido");
    c.Team("user_club", s.user_club);
    c.Harmless("reserved_12", s.reserved_12, kKeptAsRead);
    c.Coach("current_coach", s.current_coach);
    c.Coach("human_coaches", s.human_coaches);
    c.Between("league_club_count", s.league_club_count, 0, team_count);
    c.Between("background_club_count", s.background_club_count, 0, team_count);
    c.Between("league_club_count + background_club_count",
              std::int64_t{s.league_club_count} + s.background_club_count, 0, team_count);
    c.Harmless("reserved_52", s.reserved_52, kKeptAsRead);
    c.Harmless("reserved_56", s.reserved_56, kKeptAsRead);
    c.Between("league_round", s.league_round, 1, kLastRound);
    c.Between("league_turn", s.league_turn, 1, 2);
    c.Harmless("reserved_68", s.reserved_68, kKeptAsRead);
    c.Kind("match_kind", s.match_kind);
    c.Harmless("save_name", s.save_name, "a carga o troca pelo nome do arquivo carregado");
    c.Harmless("reserved_175", s.reserved_175, kKeptAsRead);
    c.Between("season", s.season, 1, kLastSeason);
    c.Country("main_country", s.main_country);
    c.Between("match_delay", s.match_delay, 0, d::kSlowestTick);
    c.Between("match_delay_no_humans", s.match_delay_no_humans, 0, d::kSlowestTick);
    c.Between("autosave_mode", s.autosave_mode, -1, d::kLastAutosaveMode);
    c.Flag("show_coach_changes", s.show_coach_changes);
    c.Flag("halftime_window", s.halftime_window);
    c.Flag("show_ai_shootouts", s.show_ai_shootouts);
    c.Flag("list_colours_on", s.list_colours_on);
    c.Flag("sound_on", s.sound_on);
    c.Flag("bold_home_events", s.bold_home_events);
    c.Flag("keep_lineup", s.keep_lineup);
    c.Harmless("reserved_203", s.reserved_203, kKeptAsRead);
    c.Between("contract_notices", s.contract_notices, 0, d::kLastContractNotices);
    c.Between("list_colours", s.list_colours, 0, d::kLastColour);
    c.Harmless("reserved_228", s.reserved_228, kKeptAsRead);
    c.Flag("auto_renew_contracts", s.auto_renew_contracts);
    c.Flag("national_cup_on", s.national_cup_on);
    c.Harmless("reserved_250", s.reserved_250, kKeptAsRead);
    // Zero where a competition was never played (its counters are set when it starts).
    c.Between("national_cup_round", s.national_cup_round, 0, kLastRound);
    c.Between("national_cup_match_round", s.national_cup_match_round, 0, kLastRound);
    c.Between("national_cup_leg", s.national_cup_leg, 0, 2);
    c.Text("national_cup_name", s.national_cup_name);
    c.Harmless("reserved_295", s.reserved_295, kKeptAsRead);
    c.Between("human_count", s.human_count, 0, kHumanSlots);
    c.Team("human_clubs", s.human_clubs);
    c.Between("league_format", s.league_format, kDivisionsOf20, kDivisionsOf10);
    c.Between("calendar_day", s.calendar_day, 1, kCalendarDays);
    c.Flag("state_leagues_on", s.state_leagues_on);
    c.Flag("continental_cup_on", s.continental_cup_on);
    c.Flag("second_continental_cup_on", s.second_continental_cup_on);
    c.Flag("african_cup_on", s.african_cup_on);
    c.Flag("asian_cup_on", s.asian_cup_on);
    c.Flag("show_continental_matches", s.show_continental_matches);
    c.Harmless("reserved_341", s.reserved_341, kKeptAsRead);
    c.Flag("world_cup_on", s.world_cup_on);
    c.Flag("euro_on", s.euro_on);
    c.Flag("copa_america_on", s.copa_america_on);
    c.Harmless("reserved_350", s.reserved_350, kKeptAsRead);
    c.Between("state_league_phase", s.state_league_phase, 0, 2);
    c.Between("state_league_round", s.state_league_round, 0, kLastRound);
    c.Harmless("reserved_360", s.reserved_360, kKeptAsRead);
    c.Between("continental_cup_phase", s.continental_cup_phase, 0, 2);
    c.Between("continental_cup_round", s.continental_cup_round, 0, kLastRound);
    c.Between("continental_cup_leg", s.continental_cup_leg, 0, 2);
    c.Between("second_cup_phase", s.second_cup_phase, 0, 2);
    c.Between("second_cup_round", s.second_cup_round, 0, kLastRound);
    c.Between("second_cup_leg", s.second_cup_leg, 0, 2);
    c.Between("club_world_cup_stage", s.club_world_cup_stage, 0, kLastRound);
    c.Harmless("reserved_392", s.reserved_392, kKeptAsRead);
    c.Team("continental_groups_south_america", s.continental_groups_south_america);
    c.Team("continental_groups_europe", s.continental_groups_europe);
    c.Team("second_cup_groups_south_america", s.second_cup_groups_south_america);
    c.Team("second_cup_groups_europe", s.second_cup_groups_europe);
    c.Team("continental_groups_africa", s.continental_groups_africa);
    c.Team("continental_groups_asia", s.continental_groups_asia);
    c.Harmless("reserved_4940", s.reserved_4940, kKeptAsRead);
    c.Team("tournament_groups", s.tournament_groups);
    c.Harmless("reserved_5084", s.reserved_5084, kKeptAsRead);
    c.Between("tournament_human_count", s.tournament_human_count, 0, kHumanSlots);
    c.Team("national_team", s.national_team);
    c.Team("tournament_human_teams", s.tournament_human_teams);
    c.Between("tournament_round", s.tournament_round, 0, kLastRound);
    c.Between("tournament_leg", s.tournament_leg, 0, 2);
    c.Between("world_cup_edition", s.world_cup_edition, 0, kLastSeason);
    c.Between("americas_cup_edition", s.americas_cup_edition, 0, kLastSeason);
    c.Between("european_cup_edition", s.european_cup_edition, 0, kLastSeason);
    c.Flag("tournament_over", s.tournament_over);
    c.Harmless("reserved_5329", s.reserved_5329, kKeptAsRead);
    c.Between("tournament_host_number", s.tournament_host_number, 0, d::kLastHostNumber);
    c.Team("tournament_ranking", s.tournament_ranking);
    c.Harmless("reserved_5464", s.reserved_5464, kKeptAsRead);
    c.Text("preview_coach_name", s.preview_coach_name);
    c.Text("preview_club_name", s.preview_club_name);
    c.Harmless("reserved_5517", s.reserved_5517, kKeptAsRead);
    c.Flag("tournament_callups_done", s.tournament_callups_done);
    c.Flag("midseason_revaluation_done", s.midseason_revaluation_done);
    c.Flag("tournament_notice_done", s.tournament_notice_done);
    c.Flag("real_world_cup_groups", s.real_world_cup_groups);
    c.Harmless("reserved_5530", s.reserved_5530, kKeptAsRead);
    c.Between("round_referees", s.round_referees, -1, kRefereeCount);
    c.Harmless("reserved_5580", s.reserved_5580, kKeptAsRead);
    c.Flag("home_regional_division", s.home_regional_division);
    c.Flag("continental_cup_first_season", s.continental_cup_first_season);
    c.Harmless("reserved_5614", s.reserved_5614, kKeptAsRead);
}

// --- people

template <class C>
void FieldDomains(const t_player& p, C& c) {
    namespace d = field_domain;
    c.Text("name", p.name);
    c.Flag("star", p.star);
    c.Harmless("reserved_22", p.reserved_22, kKeptAsRead);
    c.Between("age", p.age, 0, d::kLastAge);
    c.Country("nationality", p.nationality);
    c.Team("team", p.team);
    c.Between("position", p.position, 0, kPositionCount - 1);
    c.Between("strength", p.strength, 0, d::kLastStrength);
    c.Between("side", p.side, 0, 1);
    c.Harmless("file_extra", p.file_extra, "copiado do arquivo de times, nunca interpretado");
    c.Harmless("reserved_52", p.reserved_52, kKeptAsRead);
    c.Worth("wage", p.wage);
    c.Worth("value", p.value);
    c.Worth("asking_price", p.asking_price);
    c.Between("squad_role", p.squad_role, 0, 2);
    c.Between("shirt_number", p.shirt_number, 0, d::kLastShirt);
    c.Count("role", p.role);
    c.Count("characteristic1", p.characteristic1);
    c.Count("characteristic2", p.characteristic2);
    c.Harmless("reserved_100", p.reserved_100, kKeptAsRead);
    c.DateUpTo("injured_until", p.injured_until, d::kLongestInjuryDays);
    c.Held("contract_end", p.contract_end,
           "entre o primeiro dia do jogo e o contrato mais longo dado hoje: "
           "SavedGameInconsistency");
    c.Between("energy", p.energy, 0, d::kFull);
    c.Flag("played_match", p.played_match);
    c.Flag("on_sale", p.on_sale);
    c.Harmless("reserved_126", p.reserved_126, kKeptAsRead);
    // A fraction of a strength point carried to the next change; it may pile up where the
    // strength is at its floor or ceiling. Only added to and compared with 1.
    c.Tally("decline", p.decline);
    c.Harmless("reserved_132", p.reserved_132, kKeptAsRead);
    c.Flag("moved_this_round", p.moved_this_round);
    c.Flag("on_pitch", p.on_pitch);
    c.Harmless("reserved_135", p.reserved_135, kKeptAsRead);
    c.Count("fielded_exhausted", p.fielded_exhausted);
    c.Count("yellow_cards", p.yellow_cards);
    c.Count("suspension", p.suspension);
    c.Count("morale", p.morale);
    c.Count("mood_counter", p.mood_counter);
    c.Flag("complaint_sent", p.complaint_sent);
    c.Harmless("reserved_237", p.reserved_237, kKeptAsRead);
    c.Harmless("reserved_240", p.reserved_240, kKeptAsRead);
    c.Flag("renewal_pleases", p.renewal_pleases);
    c.Harmless("reserved_245", p.reserved_245, kKeptAsRead);
    c.Harmless("reserved_246", p.reserved_246, kKeptAsRead);
    c.Count("morale_recovery", p.morale_recovery);
    c.Between("contract_notice", p.contract_notice, 0, 2);
    c.Between("loan_status", p.loan_status, 0, d::kLastLoanStatus);
    c.Count("goals", p.goals);
    c.Count("cards", p.cards);
    c.Count("games", p.games);
    c.Flag("bought_by_computer", p.bought_by_computer);
    c.Harmless("reserved_273", p.reserved_273, kKeptAsRead);
    c.Flag("bought_this_window", p.bought_this_window);
    c.Count("match_goals", p.match_goals);
    c.Harmless("reserved_284", p.reserved_284, kKeptAsRead);
}

template <class C>
void FieldDomains(const t_alltime_tally& a, C& c) {
    c.GrownTally("points", a.points);
    c.GrownTally("goals_for", a.goals_for);
    c.GrownTally("goals_against", a.goals_against);
}

template <class C>
void FieldDomains(const t_team& t, C& c) {
    namespace d = field_domain;
    c.Text("name", t.name);
    c.Text("picture_name", t.picture_name);
    c.Flag("human", t.human);
    c.Harmless("reserved_58", t.reserved_58, kKeptAsRead);
    c.Country("country", t.country);
    c.StateOrNationalEntry("state", t.state);
    c.Coach("coach", t.coach);
    c.Money("cash", t.cash);
    // Kept within 0..100 by every match but a knock-out win of a stage that brings no gain,
    // which takes 3 with no floor until the next match clamps it: the bound holds it, and it is
    // only compared and drawn as a bar (which takes it from 0).
    c.Tally("board_confidence", t.board_confidence);
    // Clamped to 0..100 by every change (the match, the knock-outs, a new coach, a new season).
    c.Between("supporter_confidence", t.supporter_confidence, 0, d::kFull);
    c.Between("reputation", t.reputation, 0, d::kLastReputation);
    c.Between("group_slot", t.group_slot, 0, d::kLastGroupSlot);
    c.Harmless("match_strength_index", t.match_strength_index,
               "a carga o põe em -1: as escalações do dia não são salvas");
    c.Harmless("squad_size", t.squad_size, "contado de novo a cada carga");
    // Players by position, counted from 0 by CountSquad.
    c.Count("position_counts", t.position_counts);
    c.Between("division", t.division, 0, kTicketPriceRows - 1);
    c.Between("state_division", t.state_division, 0, d::kLastStateGroup);
    c.Between("continental_group", t.continental_group, 0, d::kLastGroup);
    c.Between("second_continental_group", t.second_continental_group, 0, d::kLastGroup);
    c.Between("asian_group", t.asian_group, 0, d::kLastGroup);
    c.Between("african_group", t.african_group, 0, d::kLastGroup);
    c.Between("tournament_group", t.tournament_group, 0, d::kLastGroup);
    c.Between("level", t.level, 0, d::kLastTeamLevel);
    c.Harmless("reserved_156", t.reserved_156, kKeptAsRead);
    // Counted from 0 with the squad (CountSquad, the line-ups).
    c.Count("available_players", t.available_players);
    c.Player("captain", t.captain);
    c.Player("set_piece_taker", t.set_piece_taker);
    c.Between("back_colour", t.back_colour, -1, d::kLastColour);
    c.Between("text_colour", t.text_colour, -1, d::kLastColour);
    // The tallies (here, the all-time record's, the titles and ranking points below): only
    // summed, compared and shown, never an index, so the overflow bound is their domain, and
    // none below 0 but the league's points, which the league may take away. The matches add up
    // (TallyFault); the league's count its fixtures, a tournament's its archived group matches.
    c.Tally("points", t.points);
    c.Tally("played", t.played);
    c.Tally("wins", t.wins);
    c.Tally("losses", t.losses);
    c.GrownTally("goals_for", t.goals_for);
    c.GrownTally("goals_against", t.goals_against);
    // A place 1..the rows of the table it closed, 0 for none.
    c.Between("table_position", t.table_position, 0, d::kLastPlacing);
    c.Held("table_position", t.table_position,
           "dentro das linhas da tabela em que o time está: TablePositionsFault");
    c.Between("last_result", t.last_result, 0, 2);
    c.Text("stadium", t.stadium);
    c.Harmless("reserved_495", t.reserved_495, kKeptAsRead);
    c.Between("ticket_prices", t.ticket_prices, 0, d::kLastTicketPrice);
    c.Between("sector_capacity", t.sector_capacity, 0, d::kLastSectorSeats);
    c.Flag("in_national_cup", t.in_national_cup);
    c.Flag("in_tournament", t.in_tournament);
    c.Flag("in_state_league", t.in_state_league);
    c.Flag("in_continental_cup", t.in_continental_cup);
    c.Flag("in_second_continental_cup", t.in_second_continental_cup);
    c.Harmless("reserved_537", t.reserved_537, kKeptAsRead);
    c.Flag("in_club_world_cup", t.in_club_world_cup);
    c.Harmless("reserved_540", t.reserved_540, kKeptAsRead);
    c.Between("playing_style", t.playing_style, -1, d::kLastStyle);
    c.Between("marking", t.marking, -1, d::kLastMarking);
    c.Between("attack_route", t.attack_route, -1, d::kLastRoute);
    // 1..3 after the coach's turn, but each purchase takes one with no floor until the next
    // turn clamps it; morale_recovery grows by up to 5 a turn of heavy defeats. Both are only
    // stepped and compared, never an index.
    c.Tally("morale", t.morale);
    c.Tally("morale_recovery", t.morale_recovery);
    c.Harmless("reserved_564", t.reserved_564, kKeptAsRead);
    c.Between("heavy_defeat", t.heavy_defeat, 0, d::kLastDefeatGrade);
    c.GrownTally("state_titles", t.state_titles);
    c.Held("state_titles", t.state_titles, "os títulos estaduais do time nos títulos: HistoriesFault");
    c.GrownTally("ranking_points", t.ranking_points);
    // Never below 0; its level is held to the reputation (HistoriesFault).
    c.GrownTally("reputation_points", t.reputation_points);
    c.Between("kit_colour", t.kit_colour, -1, d::kLastColour);
    c.Between("kit", t.kit, 0, d::kLastKit);
    c.Harmless("reserved_748", t.reserved_748, kKeptAsRead);
    // Last: the fields named after a part are the part's until the next record.
    for (std::size_t a = 0; a < std::size(t.alltime_record); ++a) {
        c.AtPart("alltime_record", a);
        FieldDomains(t.alltime_record[a], c);
    }
}

template <class C>
void FieldDomains(const t_coach& k, C& c) {
    c.Text("name", k.name);
    c.Harmless("reserved_26", k.reserved_26, kKeptAsRead);
    c.Team("club", k.club);
    c.Team("last_club", k.last_club);
    // His club's division when he took or left it (a team's, below), or 2/4 for a new human coach.
    c.Between("division", k.division, 0, kTicketPriceRows - 1);
    c.GrownTally("ranking_points", k.ranking_points);
    c.Held("ranking_points", k.ranking_points,
           "os pontos das linhas de temporada dele (coach_seasons): HistoriesFault");
    // Never more than his ranking points (HistoriesFault).
    c.GrownTally("world_ranking_points", k.world_ranking_points);
    c.Flag("offer_flag", k.offer_flag);
    c.Flag("human", k.human);
    c.Harmless("reserved_50", k.reserved_50, kKeptAsRead);
    c.Between("hire_lock", k.hire_lock, 0, field_domain::kLastHireLock);
    c.Flag("national_team_job", k.national_team_job);
    c.Harmless("reserved_57", k.reserved_57, kKeptAsRead);
    c.Country("country", k.country);
    c.Flag("employed", k.employed);
    c.Harmless("reserved_65", k.reserved_65, kKeptAsRead);
    c.Count("titles", k.titles);
    c.Count("division_titles", k.division_titles);
    c.Country("league_country", k.league_country);
}

template <class C>
void FieldDomains(const t_finance& f, C& c) {
    c.Harmless("reserved_0", f.reserved_0, kKeptAsRead);
    c.Harmless("wage_bill", f.wage_bill, "somado de novo dos salários a cada carga");
    // The season's books in whole units: each head adds amounts never below 0 and is held at
    // the type's limit as it grows (AddToBooks), so any value of 0 up is one play can reach.
    c.Units("wages_paid", f.wages_paid);
    c.Harmless("reserved_12", f.reserved_12, kKeptAsRead);
    c.Units("gate_receipts", f.gate_receipts);
    c.Units("stadium_works", f.stadium_works);
    c.Units("player_sales", f.player_sales);
    c.Units("player_purchases", f.player_purchases);
    // The bank's loan, taken and paid back a step at a time (BankLoanFault), and the last
    // week's interest on it.
    c.Between("loan", f.loan, 0, field_domain::kLargestLoan);
    c.Held("loan", f.loan, "em passos do banco: BankLoanFault");
    c.Units("prizes", f.prizes);
    c.Between("loan_interest", f.loan_interest, 0, field_domain::kLargestLoanInterest);
    c.Units("sponsorship", f.sponsorship);
    // No expense is ever booked under this head.
    c.Between("other_expenses", f.other_expenses, 0, 0);
    c.Units("release_penalties", f.release_penalties);
}

template <class C>
void FieldDomains(const t_national_team_entry& n, C& c) {
    c.Country("country", n.country);
    c.Between("continent", n.continent, 0, ctOceania);
    c.Text("coach_name", n.coach_name);
    c.Harmless("reserved_39", n.reserved_39, kKeptAsRead);
    c.Between("level", n.level, 0, field_domain::kLastTeamLevel);
    c.Team("team", n.team);
}

// --- the season

template <class C>
void FieldDomains(const t_competition& k, C& c) {
    c.Kind("kind", k.kind);
    // The registry's key: a league's or cup's country, a state championship's state 0..26, or
    // -1; a league's division 1..4, a state's group 1..4, a continent, or -1. Competitions are
    // found by it, so it is held to the keys of its kind, each once.
    c.Country("area", k.area);
    c.Between("division", k.division, -1, ctOceania);
    c.Held("area", k.area, "a chave do tipo, uma vez só: CompetitionKeysFault");
    c.Held("division", k.division, "a chave do tipo, uma vez só: CompetitionKeysFault");
}

template <class C>
void FieldDomains(const t_league_config& l, C& c) {
    c.Team("division_clubs", l.division_clubs);
    // The league and its cup are found by it: each league's own, its clubs'.
    c.Country("country", l.country);
    c.Held("country", l.country,
           "o país dos clubes das divisões, de uma liga só: CompetitionKeysFault");
    c.Between("division_count", l.division_count, 0, 4);
    c.Held("club_count", l.club_count, "somados, dão league_club_count: SavedGameInconsistency");
    c.Flag("has_human_club", l.has_human_club);
    c.Harmless("reserved_333", l.reserved_333, kKeptAsRead);
    c.Team("standings", l.standings);
    c.Flag("show_matches", l.show_matches);
    c.Harmless("reserved_657", l.reserved_657, kKeptAsRead);
}

template <class C>
void FieldDomains(const t_state_league& s, C& c) {
    c.Team("groups", s.groups);
    c.Between("group_count", s.group_count, 0, 4);  // group group_count + 1 must still exist
    c.Count("final_goals_a1", s.final_goals_a1);
    c.Count("final_goals_b1", s.final_goals_b1);
    c.Count("final_goals_a2", s.final_goals_a2);
    c.Count("final_goals_b2", s.final_goals_b2);
    c.Team("finalist_a", s.finalist_a);
    c.Team("finalist_b", s.finalist_b);
    c.Flag("has_human_club", s.has_human_club);
    c.Flag("active", s.active);
    c.Flag("round_played", s.round_played);
    c.Harmless("reserved_151", s.reserved_151, kKeptAsRead);
}

template <class C>
void FieldDomains(const t_fixture& f, C& c, const std::int64_t leagues) {
    c.Team("home", f.home);
    c.Team("away", f.away);
    c.Count("home_goals", f.home_goals);
    c.Count("away_goals", f.away_goals);
    c.Count("home_penalties", f.home_penalties);
    c.Count("away_penalties", f.away_penalties);
    c.Kind("kind", f.kind);
    c.Between("round", f.round, -1, kLastRound);
    // A tie's leg, or the match's number in its group's schedule.
    c.Between("leg", f.leg, -1, kLastRound);
    // Written with the fixture and read by nothing.
    c.Tally("cup_tie", f.cup_tie);
    c.Harmless("reserved_40", f.reserved_40, kKeptAsRead);
    c.Flag("played", f.played);
    c.Harmless("reserved_45", f.reserved_45, kKeptAsRead);
    c.SeasonDate("date", f.date);
    // Which competition of its kind the fixture is: a league's entry for the league and the
    // national cup, a state, a cup region, the country that stands for the super cup's region;
    // none for a friendly. The match days, the group tables and the brackets take a fixture by
    // it, so it is held to a competition the game registered and plays, with the fixture's clubs.
    switch (f.kind) {
        case ckNationalLeague:
        case ckNationalCup:
            c.Between("owner", f.owner, 0, leagues - 1);
            break;
        case ckStateChampionship:
            c.Between("owner", f.owner, 0, kStateCount - 1);
            break;
        case ckContinentalCup:
            c.Between("owner", f.owner, crSouthAmerica, crAsia);
            break;
        case ckSecondContinentalCup:
            c.Between("owner", f.owner, crSouthAmerica, crEurope);
            break;
        case ckSuperCup:
            c.Between("owner", f.owner, kEuropeCountry, kSouthAmericaCountry);
            break;
        default:
            c.Between("owner", f.owner, -1, -1);
            break;
    }
    c.Held("owner", f.owner,
           "a chave de uma competição registrada do tipo, que os dois times jogam: "
           "FixtureOwnersFault");
    // A played fixture's are its archived match's (ArchivedMatchesFault).
    c.Between("gate_income", f.gate_income, 0, field_domain::kLastGate);
    c.Between("attendance", f.attendance, 0, field_domain::kLastAttendance);
    c.Harmless("reserved_68", f.reserved_68, kKeptAsRead);
}

template <class C>
void FieldDomains(const t_friendly& f, C& c) {
    c.Team("home", f.home);
    c.Team("away", f.away);
    c.Flag("taken", f.taken);
    c.Harmless("reserved_9", f.reserved_9, kKeptAsRead);
    c.SeasonDate("date", f.date);
}

template <class C>
void FieldDomains(const t_result_entry& r, C& c) {
    c.Team("home", r.home);
    c.Team("away", r.away);
    c.Count("home_goals", r.home_goals);
    c.Count("away_goals", r.away_goals);
    c.Season("season", r.season);
    c.Kind("kind", r.kind);
}

template <class C>
void FieldDomains(const t_bracket_tie& t, C& c) {
    c.Team("team_a", t.team_a);
    c.Team("team_b", t.team_b);
    c.Count("goals_a", t.goals_a);
    c.Count("goals_b", t.goals_b);
    c.Harmless("reserved_16", t.reserved_16, kKeptAsRead);
    c.Team("winner", t.winner);
    c.Text("score_text", t.score_text);
    c.Harmless("reserved_46", t.reserved_46, kKeptAsRead);
}

// --- matches

template <class C>
void FieldDomains(const t_archived_match& m, C& c) {
    c.Team("team", m.team);
    c.Count("goals", m.goals);
    c.Held("goals", m.goals,
           "o placar do jogo na tabela de jogos e no histórico de resultados, ou na tabela do "
           "grupo ou na chave do torneio: ArchivedMatchesFault, CompetitionProgressFault");
    // The sectors' crowds sum to the attendance, and a fixture's are its archived match's
    // (ArchivedMatchesFault).
    c.Between("gate_income", m.gate_income, 0, field_domain::kLastGate);
    c.Between("attendance", m.attendance, 0, field_domain::kLastAttendance);
    c.Between("sector_attendance", m.sector_attendance, 0, field_domain::kLastSectorSeats);
    c.Harmless("reserved_40", m.reserved_40, kKeptAsRead);
    c.Kind("kind", m.kind);
    c.Between("round", m.round, -1, kLastRound);
    c.Between("leg", m.leg, 0, 2);
    c.Count("group", m.group);
    c.SeasonDate("date", m.date);
    c.Flag("on_penalties", m.on_penalties);
    c.Harmless("reserved_73", m.reserved_73, kKeptAsRead);
    c.Count("shootout_goals", m.shootout_goals);
    // Players of the side's club, or who played for it this season (player_seasons).
    c.Player("lineup", m.lineup);
    c.Held("lineup", m.lineup, "do time do lado, ou que jogou por ele: PlayerRecordsFault");
    c.PitchCode("positions", m.positions);
    c.Count("stats", m.stats);
    c.Count("style", m.style);
    c.Count("route", m.route);
    c.Count("marking", m.marking);
    c.Harmless("reserved_596", m.reserved_596, kKeptAsRead);
}

template <class C>
void FieldDomains(const t_match_event& e, C& c) {
    c.Count("kind", e.kind);
    c.Team("team", e.team);
    c.Player("player", e.player);
    // By the kind: a card, the player who came on (the match view names him, his rating as a
    // substitute hangs on him), -1 for what has no value.
    c.Held("value", e.value,
           "o que o jogo escreve para o tipo do evento, numa substituição o jogador que entrou "
           "pelo time do evento, o da nota de reserva da partida: MatchEventValuesFault");
    c.Count("tick", e.tick);
    c.ArchivedMatch("match", e.match);
}

template <class C>
void FieldDomains(const t_player_rating& r, C& c) {
    c.ArchivedMatch("archived_match", r.archived_match);
    c.Player("player", r.player);
    c.PitchCode("position", r.position);
    c.Between("rating", r.rating, 0, field_domain::kBestMark);
    c.Flag("on_pitch", r.on_pitch);
    c.Harmless("reserved_17", r.reserved_17, kKeptAsRead);
    c.Team("team", r.team);
    c.Harmless("card_mark", r.card_mark, "escrito com a nota, lido por nada");
    c.Count("injuries", r.injuries);
}

template <class C>
void FieldDomains(const t_substitute_rating& r, C& c) {
    c.Player("player", r.player);
    c.Player("replaced", r.replaced);
    c.Count("tick", r.tick);
    c.Between("rating", r.rating, 0, field_domain::kBestMark);
    c.ArchivedMatch("archived_match", r.archived_match);
    c.Team("team", r.team);
    c.Harmless("card_mark", r.card_mark, "escrito com a nota, lido por nada");
    c.Count("injuries", r.injuries);
}

template <class C>
void FieldDomains(const t_rating_total& r, C& c) {
    c.Player("player", r.player);
    c.Team("team", r.team);
    c.Competition("competition", r.competition);
    // The count is the divisor of the average, the eligibility of the best ratings and a sort
    // key of them (the best elevens are chosen by it).
    c.Held("rating_sum", r.rating_sum, "de 0 a 10 por jogo contado: RatingTotalsFault");
    c.Held("rating_count", r.rating_count,
           "de 0 aos jogos que o calendário das temporadas jogadas dá ao tipo da competição: "
           "RatingTotalsFault");
    c.Count("group", r.group);
}

// A national-team tournament's team of the round may be filed before the first season counts:
// season 0.
template <class C>
void FieldDomains(const t_round_best_eleven& b, C& c) {
    c.SeasonOrNone("season", b.season);
    c.Between("round", b.round, -1, kLastRound);
    c.Competition("competition", b.competition);
    // This season's: players who played for the club of teams (player_seasons); a past
    // season's are kept and never read.
    c.Player("players", b.players);
    c.Held("players", b.players, "os da temporada atual, do time de teams: PlayerRecordsFault");
    c.Team("teams", b.teams);
}

template <class C>
void FieldDomains(const t_season_best_eleven& b, C& c) {
    c.SeasonOrNone("season", b.season);
    c.Competition("competition", b.competition);
    // The players named by the totals of ratings the team was picked from.
    c.Player("players", b.players);
    c.Held("players", b.players, "com notas pelo time de teams (rating_totals): PlayerRecordsFault");
    c.Team("teams", b.teams);
    c.Player("best_player", b.best_player);
    c.Held("best_player", b.best_player,
           "com notas pelo best_player_team (rating_totals): PlayerRecordsFault");
    c.Team("best_player_team", b.best_player_team);
}

// --- histories

template <class C>
void FieldDomains(const t_honour& h, C& c) {
    c.Season("season", h.season);
    c.Competition("competition", h.competition);
    c.SomeTeam("team", h.team);
    c.Between("placing", h.placing, 1, field_domain::kLastHonourPlacing);
    c.CoachOrNationalTeam("coach", h.coach);
}

template <class C>
void FieldDomains(const t_placing_record& p, C& c) {
    c.Season("season", p.season);
    c.Kind("kind", p.kind);
    // Each record is a row of the roll of honour, of the same season, team, placing and coach.
    c.SomeTeam("team", p.team);
    c.Held("team", p.team, "o time de uma linha dos títulos (honours): HistoriesFault");
    c.CoachOrNationalTeam("coach", p.coach);
    c.Held("coach", p.coach, "o técnico da linha dos títulos: HistoriesFault");
    // A league's division 1..4, or a state championship's state 0..26.
    c.Between("division", p.division, -1, kStateCount - 1);
    c.Between("placing", p.placing, 1, field_domain::kLastHonourPlacing);
    c.Country("area", p.area);
    c.Held("area", p.area,
           "pelo tipo: o país do time, a região da copa, o número da supercopa: HistoriesFault");
}

template <class C>
void FieldDomains(const t_top_scorer& t, C& c) {
    c.Season("season", t.season);
    c.Competition("competition", t.competition);
    // This season's: the top of season_goals, with his goals and club; a past season's: a player
    // of the game, his goals within his career's.
    c.Team("team", t.team);
    c.Player("player", t.player);
    c.Held("player", t.player, "o artilheiro, ou um jogador do jogo: PlayerRecordsFault");
    c.Harmless("reserved_16", t.reserved_16, kKeptAsRead);
    c.Count("goals", t.goals);
    c.Held("goals", t.goals, "os dele na competição, ou até os da carreira: PlayerRecordsFault");
    c.Harmless("reserved_24", t.reserved_24, kKeptAsRead);
}

template <class C>
void FieldDomains(const t_coach_season& s, C& c) {
    c.Coach("coach", s.coach);
    c.Count("games", s.games);
    c.Count("wins", s.wins);
    c.Count("losses", s.losses);
    c.GrownTally("points", s.points);
    c.Count("titles", s.titles);
    c.Team("team", s.team);
    c.Season("season", s.season);
}

template <class C>
void FieldDomains(const t_player_season& s, C& c) {
    c.Player("player", s.player);
    c.Count("goals", s.goals);
    c.Count("yellow_cards", s.yellow_cards);
    c.Count("red_cards", s.red_cards);
    c.Count("games", s.games);
    c.Count("injuries", s.injuries);
    c.Season("season", s.season);
    c.Team("club", s.club);
}

template <class C>
void FieldDomains(const t_competition_tally& t, C& c, bool goals = false) {
    c.Player("player", t.player);
    c.Count("count", t.count);
    c.Competition("competition", t.competition);
    c.Team("club", t.club);
    // A goal's is the side the scorer played for, which the scorers' lists show.
    if (goals) c.Held("club", t.club, "um time pelo qual o jogador jogou: PlayerRecordsFault");
}

template <class C>
void FieldDomains(const t_club_result& r, C& c) {
    c.SomeTeam("team", r.team);
    c.Season("season", r.season);
    c.Kind("kind", r.kind);
    // 0 where a stage has no place to give.
    c.Between("placing", r.placing, 0, field_domain::kLastPlacing);
    c.Between("extra", r.extra, -1, kLastRound);
}

// --- the clubs' affairs

template <class C>
void FieldDomains(const t_news_item& n, C& c) {
    c.Team("club", n.club);
    c.Harmless("reserved_4", n.reserved_4, kKeptAsRead);
    c.DateUpTo("date", n.date, 0);
    // A news item's text is the body'th of the table of message texts.
    c.Between("body", n.body, 1, static_cast<std::int64_t>(news_bodies.size()));
    c.Between("sender", n.sender, nsBoard, nsMedical);
    c.Between("subject", n.subject, sjWelcome, sjLoanCannotReturn);
    c.Player("player", n.player);
    // A team or a player by the subject, named in the item's title (a club buying, a player in
    // a fight); elsewhere read by nothing.
    if (n.subject == sjTransferRumour || n.subject == sjPlayerSold)
        c.Team("second_party", n.second_party);
    else if (n.subject == sjPlayersFight)
        c.Player("second_party", n.second_party);
    else
        c.Tally("second_party", n.second_party);
    // A sale's fee, written out in words by its text; elsewhere read by nothing.
    if (n.body == field_domain::kAmountNewsBody)
        c.Units("amount", n.amount);
    else
        c.Tally("amount", n.amount);
    c.Flag("read", n.read);
    c.Flag("answer_wanted", n.answer_wanted);
    c.Harmless("reserved_42", n.reserved_42, kKeptAsRead);
}

template <class C>
void FieldDomains(const t_transfer& t, C& c) {
    c.Player("player", t.player);
    c.Harmless("reserved_4", t.reserved_4, kKeptAsRead);
    c.DateUpTo("date", t.date, 0);
    c.Team("from_team", t.from_team);
    c.Team("to_team", t.to_team);
    c.Units("fee", t.fee);
    c.Harmless("reserved_28", t.reserved_28, kKeptAsRead);
}

template <class C>
void FieldDomains(const t_loan& l, C& c) {
    c.Player("player", l.player);
    c.Harmless("reserved_4", l.reserved_4, kKeptAsRead);
    c.DateUpTo("end_date", l.end_date, field_domain::kLongestAgreementDays);
    c.Team("owner", l.owner);
    c.Harmless("reserved_20", l.reserved_20, kKeptAsRead);
}

template <class C>
void FieldDomains(const t_stadium_work& w, C& c) {
    c.Team("team", w.team);
    c.Harmless("reserved_4", w.reserved_4, kKeptAsRead);
    c.DateUpTo("end_date", w.end_date, field_domain::kLongestAgreementDays);
    c.Between("added_seats", w.added_seats, 0, field_domain::kLastSectorSeats);
    c.Flag("in_progress", w.in_progress);
    c.Harmless("reserved_33", w.reserved_33, kKeptAsRead);
}

template <class C>
void FieldDomains(const t_coach_appointment& a, C& c) {
    c.Coach("coach", a.coach);
    c.Season("season", a.season);
    c.Team("team", a.team);
}

template <class C>
void FieldDomains(const t_default_lineup& l, C& c) {
    c.Team("team", l.team);
    c.PitchCode("positions", l.positions);
    c.Player("players", l.players);
}

template <class C>
void FieldDomains(const t_saved_tactic& t, C& c) {
    c.Team("team", t.team);
    c.Coach("coach", t.coach);
    c.PitchCode("positions", t.positions);
    c.Player("players", t.players);
    c.Text("name", t.name);
    c.Text("formation", t.formation);
}

template <class C>
void FieldDomains(const t_callup& k, C& c) {
    c.Player("player", k.player);
    c.Team("return_team", k.return_team);
}

template <class C>
void FieldDomains(const t_state_dismissal& d, C& c) {
    c.Coach("coach", d.coach);
    c.Team("club", d.club);
}

template <class C>
void FieldDomains(const t_regional_candidate& r, C& c) {
    c.Team("team", r.team);
    c.Between("state", r.state, 0, kStateCount - 1);
    c.Between("group_position", r.group_position, 1, 6);
    c.Between("group", r.group, 1, 5);
    c.GrownTally("points", r.points);
    c.GrownTally("goals_for", r.goals_for);
    c.Flag("human", r.human);
    c.Harmless("reserved_25", r.reserved_25, kKeptAsRead);
}

// Every record of `g` a saved game holds, each table's under its block's name, the game state's
// first.
template <class C>
void EverySavedField(const GameData& g, C& c) {
    c.AtState();
    NoteRecord(c, g.game_state);
    FieldDomains(g.game_state, c, static_cast<std::int64_t>(g.teams.size()));
    // Finances are kept per club and reached by team index.
    c.Between("league_club_count + background_club_count (finances)",
              std::int64_t{g.game_state.league_club_count} + g.game_state.background_club_count, 0,
              static_cast<std::int64_t>(g.finances.size()));
    c.Between("ticket_prices", g.ticket_prices, 0, field_domain::kLastTicketPrice);
    const auto each = [&c](const char* name, const auto& table) {
        EachRecord(c, name, table, [&c](const auto& r) { FieldDomains(r, c); });
    };
    each("players", g.players);
    each("teams", g.teams);
    each("national_team_list", g.national_team_list);
    each("coaches", g.coaches);
    each("finances", g.finances);
    each("result_history", g.result_history);
    each("national_tournament_bracket", g.national_tournament_bracket);
    each("club_world_cup_bracket", g.club_world_cup_bracket);
    each("state_leagues", g.state_leagues);
    each("match_archive", g.match_archive);
    each("callups", g.callups);
    each("inbox", g.inbox);
    each("friendlies", g.friendlies);
    each("league_configs", g.league_configs);
    const auto leagues = static_cast<std::int64_t>(g.league_configs.size());
    EachRecord(c, "fixtures", g.fixtures, [&](const t_fixture& f) { FieldDomains(f, c, leagues); });
    each("match_event_archive", g.match_event_archive);
    each("honours", g.honours);
    each("placing_records", g.placing_records);
    each("top_scorers", g.top_scorers);
    each("club_competition_history", g.club_competition_history);
    each("transfer_log", g.transfer_log);
    each("coach_appointment_log", g.coach_appointment_log);
    each("stadium_works", g.stadium_works);
    each("loans", g.loans);
    each("regional_division_candidates", g.regional_division_candidates);
    each("player_ratings", g.player_ratings);
    each("substitute_ratings", g.substitute_ratings);
    each("player_seasons", g.player_seasons);
    each("season_goals", g.season_goals);
    each("season_appearances", g.season_appearances);
    each("competitions", g.competitions);
    each("coach_seasons", g.coach_seasons);
    each("default_lineups", g.default_lineups);
    each("state_dismissals", g.state_dismissals);
    each("round_best_elevens", g.round_best_elevens);
    each("rating_totals", g.rating_totals);
    each("season_best_elevens", g.season_best_elevens);
    each("saved_tactics", g.saved_tactics);
}

}  // namespace kv
