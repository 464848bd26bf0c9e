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
//   Held     a value held against other tables after the read, by the check of the whole game
//            its LoadCheck names (season/saved_game_consistency.h: LoadCheckFunction);
//   Harmless any value does no harm, for the reason given (bytes kept as read and never
//            interpreted, a count the load recomputes).

#include <algorithm>
#include <cstdint>
#include <optional>
#include <type_traits>
#include <utility>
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

// The checks of a whole game, after the read, that hold a field no range can (it must agree with
// other fields or tables). Each is a function the load runs (LoadCheckFunction gives it); a Held
// entry names its own.
enum class LoadCheck {
    kVersion,              // the format's version: the reader's first check
    kRecords,              // CheckRecords: the players', teams' and coaches' own fields
    kLeagueCounts,         // CheckLeagueCounts: the leagues' clubs add up to league_club_count
    kMainCountry,          // CheckMainCountry: the setup the main country's new game gives
    kStadiumWorks,         // CheckStadiumWorks: the works the stadium window orders
    kStandings,            // CheckStandings: the tables add up, the league's to its fixtures
    kCompetitionProgress,  // CompetitionProgressFault: the counters count the days played
    kHistories,            // HistoriesFault: the histories agree with the competitions decided
    kCompetitionKeys,      // CompetitionKeysFault: each competition's key once, of its kind
    kFixtureOwners,        // FixtureOwnersFault: a fixture's competition is one its clubs play
    kArchivedMatches,      // ArchivedMatchesFault: the archive is the played fixtures' and results'
    kMatchEventValues,     // MatchEventValuesFault: an event's value is what its kind writes
    kRatingTotals,         // RatingTotalsFault: the ratings counted are the matches played
    kPlayerRecords,        // PlayerRecordsFault: the records name players of the clubs they name
    kTablePositions,       // TablePositionsFault: a place within its table's rows
    kBankLoan,             // BankLoanFault: a loan in the bank's steps
    kCareerRecords,        // CareerRecordsFault: the careers are the moves the logs hold
};

namespace field_domain {

inline constexpr int kLastPitchCode = 25;
// Honours and placings of a national team without a coach name the team's list entry so.
inline constexpr std::int32_t kNationalCoachBase = 50000;
// A player's age comes from a byte of his file and grows by one a season until he retires; the
// load holds it to the season (IsPlayerAgeOfSeason), this only against overflow.
inline constexpr std::int64_t kLastAge = 1000;
// A player's strength: 1..100 as every writer holds it (the new game, the injuries, the growth
// that stops at 100, a youth player's draw), 0 for the dummy player 0.
inline constexpr std::int64_t kLastStrength = 100;
// The stadium window steps a ticket price within 0..100 (the default prices are within it), and
// the stadium works never take a sector past 125,000 seats (nor does a club file's capacity): a
// gate above them would overflow the season's receipts.
inline constexpr std::int64_t kLastTicketPrice = 100;
inline constexpr std::int64_t kLastSectorSeats = 125'000;
// A player's mark: 0 where he is not rated, else 2 to 10.
inline constexpr std::int64_t kBestMark = 10;
// The match speeds the options window and the options file give, in ms per tick.
inline constexpr std::int32_t kSlowestTick = 3000;
inline constexpr std::int32_t kFastestTick = 50;
inline constexpr std::int32_t kFastestTickWithoutHumans = 5;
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
// The shirts the line-up window numbers (SetShirtNumber), 0: none.
inline constexpr std::int32_t kLastShirt = 28;
// A club's state: 0..26 from its file, 255 (the editor's "no state") otherwise; a national
// team's is its entry in the national-team list (the new game sets it).
inline constexpr std::int32_t kNoState = 255;
// A club's or national team's level: 0..25 as its file gives it (a club's above 25 reads as 10,
// a national team's is clamped to 1..25); play never moves it.
inline constexpr std::int32_t kLastTeamLevel = 25;
inline constexpr std::int32_t kFirstNationalTeamLevel = 1;
// The draws number the groups of a cup or tournament 1..8 (0: not drawn), a slot 1..4.
inline constexpr std::int32_t kLastGroup = 8;
inline constexpr std::int32_t kLastGroupSlot = 4;
// A state championship deals its clubs into at most five groups.
inline constexpr std::int32_t kLastStateGroup = 5;
// The line-up windows' choices: a style 0..2 (balanced, all-out attack, counter), a marking
// 0..2, a route 0..1. The computer picks within them (ChooseComputerTactics), a new game leaves
// 0, and the window's lists take only an item of theirs: no game leaves a list with nothing
// chosen.
inline constexpr std::int32_t kLastStyle = 2;
inline constexpr std::int32_t kLastMarking = 2;
inline constexpr std::int32_t kLastRoute = 1;
// The kit colour class a club file gives (the reader keeps it within 0..6).
inline constexpr std::int32_t kLastKitColour = 6;
// A human club's kit: 1..3 from the line-up window, 0 for a team never given one.
inline constexpr std::int32_t kLastKit = 3;
// A heavy defeat's grade, 1..4 (a margin of four at home, five away, up to seven), 0: none.
inline constexpr std::int32_t kLastDefeatGrade = 4;
// A dismissed coach waits five seasons, one less each season, before a club hires him again.
inline constexpr std::int32_t kLastHireLock = 5;
// A match lasts at most 190 ticks (the engine's kLastTick); a tick books one move of the engine
// and one scheduled goal at most: no count of a match (its goals, shots, passes, its shoot-out)
// comes near twice the ticks.
inline constexpr std::int32_t kLastMatchTick = 190;
inline constexpr std::int32_t kMostInAMatch = 2 * kLastMatchTick;
// The most a bank lends a club: the first division's ceiling (LoanCeiling).
inline constexpr std::int32_t kLastLoan = 5'000'000;
// A knock-out win of a stage that brings no gain takes 3 from the board's confidence with no
// floor (ApplyTieConfidence) until the club's next match clamps it to 0..100.
inline constexpr std::int32_t kLowestBoardConfidence = -3;
// The best-ratings groups RatingGroupOf gives a slot: 0 the goalkeepers .. 7 the holding
// midfielders.
inline constexpr std::int32_t kLastRatingGroup = 7;
// A player's role in his position as ChooseRole gives it: a full-back's or a midfielder's 0..1,
// a forward's 0..2, anyone else's 0. A youth player takes his predecessor's.
inline constexpr std::int32_t kLastRole = 2;
// The characteristics a teams file gives (one above 13 is read as 0) and a youth player draws.
inline constexpr std::int32_t kLastCharacteristic = 13;
// A player's morale: 1 low, 2, 3 high (every change holds it there); the dummy player 0 keeps
// the 0 it was made with.
inline constexpr std::int32_t kLastMorale = 3;
// The kinds of event the match day records (the engine's other outcomes are never recorded).
inline constexpr std::uint32_t kMatchEventKinds =
    1u << meGoal | 1u << meOwnGoal | 1u << meCard | 1u << meFreeKickGoal | 1u << mePenaltyGoal |
    1u << mePenaltyMissed | 1u << meInjury | 1u << meSubstitution | 1u << meInjurySubstitution;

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
    // `base` builds the checker underneath (a test's recorder takes where to note).
    template <class... BaseArgs>
    explicit RangeCheck(const GameData& g, BaseArgs&&... base)
        : Base(std::forward<BaseArgs>(base)...),
          teams_(TableSize(g.teams)),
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
        day_ = day;
        const auto first =
            static_cast<std::int64_t>(EncodeDate(std::min(SeasonYear(season_), 9998), 1, 1));
        today_ = first + (day - 1);
        season_end_ = first + (kCalendarDays - 1);
    }

    using Base::Between;
    // A range whose ends a season of play need not reach (a rare event, a window's choice, an
    // entry of a table): `why` names what gives them, for the test that plays a game and holds
    // every other range to the values play reaches. The load compares alone.
    template <class A>
    void Between(const char* field, const A& v, std::int64_t lo, std::int64_t hi, const char* why) {
        if constexpr (requires(Base & b) { b.Rarely(field, why); }) Base::Rarely(field, why);
        Base::Between(field, v, lo, hi);
    }

    template <class A>
    void Team(const char* field, const A& v) {
        Between(field, v, -1, std::int64_t{teams_} - 1, kTeamEntry);
    }
    // A team the record cannot be without.
    template <class A>
    void SomeTeam(const char* field, const A& v) {
        Between(field, v, 0, std::int64_t{teams_} - 1, kSomeTeamEntry);
    }
    template <class A>
    void Player(const char* field, const A& v) {
        Between(field, v, -1, std::int64_t{players_} - 1, kPlayerEntry);
    }
    template <class A>
    void Coach(const char* field, const A& v) {
        Between(field, v, -1, std::int64_t{coaches_} - 1, kCoachEntry);
    }
    // A club's state (kNoState the last), or a national team's entry in the national-team list.
    void StateOrNationalEntry(const char* field, const std::int32_t& v, bool national) {
        Between(field, v, 0,
                national ? std::int64_t{national_teams_} - 1 : std::int64_t{field_domain::kNoState},
                kStateOrNationalEntry);
    }
    void CoachOrNationalTeam(const char* field, const std::int32_t& v) {
        if (v >= field_domain::kNationalCoachBase)
            Between(field, v, field_domain::kNationalCoachBase,
                    field_domain::kNationalCoachBase + std::int64_t{national_teams_} - 1,
                    kNationalCoachEntry);
        else
            Coach(field, v);
    }
    template <class A>
    void Competition(const char* field, const A& v) {
        Between(field, v, -1, std::int64_t{competitions_} - 1, kCompetitionEntry);
    }
    template <class A>
    void Kind(const char* field, const A& v) {
        this->Between(field, v, 0, kCompetitionKindCount - 1);
    }
    template <class A>
    void Country(const char* field, const A& v) {
        Between(field, v, -1, kCountryCount - 1, kCountryEntry);
    }
    // One of the pitch's positions 1..25; 0 an empty slot.
    template <class A>
    void PitchCode(const char* field, const A& v) {
        Between(field, v, 0, field_domain::kLastPitchCode, kPitchEntry);
    }
    void ArchivedMatch(const char* field, const std::int32_t& v) {
        Between(field, v, -1, std::int64_t{archived_} - 1, kArchiveEntry);
    }
    void League(const char* field, const std::int32_t& v) {
        Between(field, v, -1, std::int64_t{leagues_} - 1, kLeagueEntry);
    }
    // The group an archived match of `kind` was played in, as the match day numbers its groups:
    // a league's (the league and the national cup), a state's, a cup region's 1..4 (the second
    // cup's Europe, whose groups it plays, and South America, which joins its knock-outs); 0 for
    // the kinds played as one group.
    void ArchiveGroup(const char* field, const std::int32_t& v, std::int32_t kind) {
        switch (kind) {
            case ckNationalLeague:
            case ckNationalCup:
                return Between(field, v, 0, std::int64_t{leagues_} - 1, kLeagueGroupEntry);
            case ckStateChampionship:
                return Between(field, v, 0, kStateCount - 1, kStateGroupEntry);
            case ckContinentalCup:
                return this->Between(field, v, crSouthAmerica, crAsia);
            case ckSecondContinentalCup:
                return this->Between(field, v, crSouthAmerica, crEurope);
            default:
                return this->Between(field, v, 0, 0);
        }
    }
    // 0 or 1: the game writes its flags as a bool.
    template <class A>
    void Flag(const char* field, const A& v) {
        if constexpr (requires(Base & b) { b.Rarely(field, ""); }) Base::Rarely(field, kYesOrNo);
        if constexpr (std::is_same_v<std::remove_all_extents_t<A>, std::uint8_t>)
            this->Bit(field, v);
        else
            this->Between(field, v, 0, 1);
    }
    // A tally play moves both ways, held within its bound by AddToTally (core/tallies.h).
    template <class A>
    void Tally(const char* field, const A& v) {
        this->Tallied(field, v);
    }
    // A count that only grows from 0, by a few a match, held within its bound by AddToCount.
    template <class A>
    void Count(const char* field, const A& v) {
        this->Counted(field, v);
    }
    // A club's matches of one kind this season: one a day at most, so no more than the days
    // the season has had (the season's change puts them back to 0). Play cannot pass it.
    template <class A>
    void MatchesSoFar(const char* field, const A& v) {
        Between(field, v, 0, day_, kOneMatchADay);
    }
    // The points of those matches: three a win.
    template <class A>
    void PointsSoFar(const char* field, const A& v) {
        Between(field, v, 0, std::int64_t{3} * day_, kThreePointsADay);
    }
    // The goals of those matches: kMostInAMatch a match at most.
    template <class A>
    void GoalsSoFar(const char* field, const A& v) {
        Between(field, v, 0, std::int64_t{day_} * field_domain::kMostInAMatch, kGoalsOfAMatchADay);
    }
    // A count of one match (its goals, shots, shoot-out), written whole when it is booked.
    template <class A>
    void InAMatch(const char* field, const A& v) {
        Between(field, v, 0, field_domain::kMostInAMatch, kOfAMatch);
    }
    // A round of the season: one a day at most (CountUpTo holds the counters at kLastRound).
    template <class A>
    void Round(const char* field, const A& v, std::int64_t first) {
        Between(field, v, first, kLastRound, kRoundOfTheCalendar);
    }
    // A count whose record is made by the first of what it counts: play never leaves it at 0.
    template <class A>
    void CountFromOne(const char* field, const A& v) {
        if constexpr (requires(Base & b) { b.Rarely(field, ""); })
            Base::Rarely(field, kMadeByTheFirst);
        this->Counted(field, v);
    }
    // A count play adds to (AddToCount) and spends again (a card, a ban, a mood that wears off):
    // `why` says how, for the test that plays a game on from its bound.
    template <class A>
    void SpentCount(const char* field, const A& v, const char* why) {
        if constexpr (requires(Base & b) { b.Spent(field, why); }) Base::Spent(field, why);
        this->Counted(field, v);
    }
    // A tally play moves both ways and does not only add to.
    template <class A>
    void SpentTally(const char* field, const A& v, const char* why) {
        if constexpr (requires(Base & b) { b.Spent(field, why); }) Base::Spent(field, why);
        this->Tallied(field, v);
    }
    // A season of the game up to the one it stands on.
    template <class A>
    void Season(const char* field, const A& v) {
        Between(field, v, 1, std::int64_t{season_}, kSeasonOfTheGame);
    }
    // The same, or 0 for a record filed before the first season counts.
    template <class A>
    void SeasonOrNone(const char* field, const A& v) {
        Between(field, v, 0, std::int64_t{season_}, kSeasonOfTheGameOrNone);
    }
    // An amount of money held as cash is: within the bound no sum the game makes overflows.
    void Money(const char* field, const kv::Money& v) {
        Between(field, v, -kCashLimit, kCashLimit, kHeldAsCash);
    }
    // A price or worth, never below nothing.
    void Worth(const char* field, const kv::Money& v) {
        Between(field, v, 0, kCashLimit, kWorthAsCash);
    }
    // An amount of whole units in an int32 (a fee, a prize, a line of the books): any value the
    // type holds sums safely, only its sign is the domain.
    template <class A>
    void Units(const char* field, const A& v) {
        this->Between(field, v, 0, INT32_MAX);
    }
    template <class A>
    void Units(const char* field, const A& v, const char* why) {
        Between(field, v, 0, INT32_MAX, why);
    }
    // A match's paying crowd: no more than a stadium holds, every sector full.
    template <class A>
    void Attendance(const char* field, const A& v) {
        Between(field, v, 0, kStadiumSectors * field_domain::kLastSectorSeats, kFullStadium);
    }
    // Its gate: that crowd at the top prices.
    template <class A>
    void Gate(const char* field, const A& v) {
        Between(field, v, 0,
                kStadiumSectors * field_domain::kLastSectorSeats * field_domain::kLastTicketPrice,
                kFullStadiumsGate);
    }
    // A date of what has happened, or is dated from today: any day before `days` after today.
    void DateUpTo(const char* field, const TDateTime& v, std::int64_t days) {
        Between(field, v, kFirstSavedDate, today_ + days, kDayOfTheGame);
    }
    // A date of the season the game stands on, or before.
    void SeasonDate(const char* field, const TDateTime& v) {
        Between(field, v, kFirstSavedDate, season_end_, kDayOfTheSeason);
    }

  private:
    // Why the named domains' ends need not come up in a season: play gives any of their values.
    // An index: an entry of the table the field points into, with the least value its writers
    // give (-1 for none).
    static constexpr const char* kTeamEntry = "um time da tabela de times, -1 nenhum";
    static constexpr const char* kSomeTeamEntry = "um time da tabela de times";
    static constexpr const char* kPlayerEntry = "um jogador da tabela de jogadores, -1 nenhum";
    static constexpr const char* kCoachEntry = "um técnico da tabela de técnicos, -1 nenhum";
    static constexpr const char* kStateOrNationalEntry =
        "um estado, ou uma seleção da lista de seleções";
    static constexpr const char* kNationalCoachEntry = "o técnico de uma seleção da lista";
    static constexpr const char* kCompetitionEntry =
        "uma competição da tabela de competições, -1 nenhuma";
    static constexpr const char* kCountryEntry = "um país da lista de países, -1 nenhum";
    static constexpr const char* kPitchEntry = "uma posição do campo, 0 vaga";
    static constexpr const char* kArchiveEntry = "uma partida do arquivo, -1 nenhuma";
    static constexpr const char* kLeagueEntry = "uma liga da tabela de ligas, -1 nenhuma";
    static constexpr const char* kLeagueGroupEntry = "a liga da partida";
    static constexpr const char* kStateGroupEntry = "o estado da partida";
    static constexpr const char* kYesOrNo = "sim ou não";
    static constexpr const char* kSeasonOfTheGame = "uma temporada do jogo até a atual";
    static constexpr const char* kSeasonOfTheGameOrNone =
        "uma temporada do jogo até a atual, 0 antes da primeira";
    static constexpr const char* kDayOfTheGame = "um dia do jogo";
    static constexpr const char* kDayOfTheSeason = "um dia da temporada do jogo";
    static constexpr const char* kHeldAsCash = "dinheiro, mantido no limite por AddToCash";
    static constexpr const char* kWorthAsCash =
        "um preço, nunca abaixo de nada, mantido no limite por AddToCash";
    static constexpr const char* kOneMatchADay = "um jogo por dia no máximo";
    static constexpr const char* kThreePointsADay = "um jogo por dia no máximo, três pontos cada";
    static constexpr const char* kGoalsOfAMatchADay =
        "um jogo por dia no máximo, kMostInAMatch gols cada";
    static constexpr const char* kMadeByTheFirst = "a linha nasce do primeiro que conta";
    static constexpr const char* kFullStadium = "um estádio cheio, aos preços mais altos";
    static constexpr const char* kFullStadiumsGate =
        "a renda de um estádio cheio, aos preços mais altos";
    static constexpr const char* kOfAMatch = "de uma partida: kMostInAMatch";
    static constexpr const char* kRoundOfTheCalendar =
        "uma rodada do calendário, no máximo uma por dia";
    // Day counts of the saved dates start at 1 Jan 0001: a date long past only reads as past.
    static constexpr std::int64_t kFirstSavedDate = -693593;

    std::uint32_t teams_, players_, coaches_, competitions_, national_teams_, archived_, leagues_;
    std::int32_t season_;
    std::int32_t day_ = 1;
    std::int64_t today_ = 0, season_end_ = 0;
};

// Why the reserved bytes of the records may hold anything.
inline constexpr const char* kKeptAsRead = "reservado: guardado como lido, nunca interpretado";
// A match's mark: the rating rules give 2 to 10, 0 where a player is not rated.
inline constexpr const char* kMark = "uma nota de 2 a 10, 0 sem nota: a mais alta é rara";

// --- the game state

template <class C>
void FieldDomains(const t_game_state& s, C& c, std::int64_t team_count) {
    namespace d = field_domain;
    c.Harmless("reserved_0", s.reserved_0, kKeptAsRead);
    c.Held("version", s.version, LoadCheck::kVersion);
    c.Team("user_club", s.user_club);
    c.Harmless("reserved_12", s.reserved_12, kKeptAsRead);
    c.Coach("current_coach", s.current_coach);
    c.Coach("human_coaches", s.human_coaches);
    // Counts of the teams' table: the new game's leagues and the clubs behind them.
    constexpr const char* kCountOfTheTeams = "uma contagem da tabela de times";
    c.Between("league_club_count", s.league_club_count, 0, team_count, kCountOfTheTeams);
    c.Between("background_club_count", s.background_club_count, 0, team_count, kCountOfTheTeams);
    c.Between("league_club_count + background_club_count",
              std::int64_t{s.league_club_count} + s.background_club_count, 0, team_count,
              kCountOfTheTeams);
    c.Harmless("reserved_52", s.reserved_52, kKeptAsRead);
    c.Harmless("reserved_56", s.reserved_56, kKeptAsRead);
    c.Round("league_round", s.league_round, 1);
    c.Held("league_round", s.league_round, LoadCheck::kCompetitionProgress);
    c.Between("league_turn", s.league_turn, 1, 2);
    c.Harmless("reserved_68", s.reserved_68, kKeptAsRead);
    c.Between("match_kind", s.match_kind, 0, kCompetitionKindCount - 1,
              "0 no último dia da temporada, guardado como dia de amistosos até a virada");
    c.Harmless("save_name", s.save_name, "a carga o troca pelo nome do arquivo carregado");
    c.Harmless("reserved_175", s.reserved_175, kKeptAsRead);
    c.Between("season", s.season, 1, kLastSeason,
              "uma a mais a cada ano, mantida em kLastSeason (CountUpTo)");
    // A real country's game, or the custom championship, each with the setup its new game gives.
    c.Between("main_country", s.main_country, 0, kCustomChampionship,
              "a escolha do novo jogo: um país listado, ou 202");
    c.Held("main_country", s.main_country, LoadCheck::kMainCountry);
    constexpr const char* kOptions = "a janela de opções e o arquivo de opções (LoadOptions)";
    c.Between("match_delay", s.match_delay, d::kFastestTick, d::kSlowestTick, kOptions);
    c.Between("match_delay_no_humans", s.match_delay_no_humans, d::kFastestTickWithoutHumans,
              d::kSlowestTick, kOptions);
    c.Between("autosave_mode", s.autosave_mode, 0, d::kLastAutosaveMode, kOptions);
    c.Flag("show_coach_changes", s.show_coach_changes);
    c.Flag("halftime_window", s.halftime_window);
    c.Flag("show_ai_shootouts", s.show_ai_shootouts);
    c.Flag("list_colours_on", s.list_colours_on);
    c.Flag("sound_on", s.sound_on);
    c.Flag("bold_home_events", s.bold_home_events);
    c.Flag("keep_lineup", s.keep_lineup);
    c.Harmless("reserved_203", s.reserved_203, kKeptAsRead);
    c.Between("contract_notices", s.contract_notices, 0, d::kLastContractNotices, kOptions);
    c.Between("list_colours", s.list_colours, 0, d::kLastColour, kOptions);
    c.Harmless("reserved_228", s.reserved_228, kKeptAsRead);
    c.Flag("auto_renew_contracts", s.auto_renew_contracts);
    c.Flag("national_cup_on", s.national_cup_on);
    c.Harmless("reserved_250", s.reserved_250, kKeptAsRead);
    // Zero where a competition was never played (its counters are set when it starts).
    constexpr const char* kNeverPlayed = "0 onde a competição nunca foi jogada";
    c.Round("national_cup_round", s.national_cup_round, 0);
    c.Held("national_cup_round", s.national_cup_round, LoadCheck::kCompetitionProgress);
    c.Round("national_cup_match_round", s.national_cup_match_round, 0);
    c.Between("national_cup_leg", s.national_cup_leg, 0, 2, kNeverPlayed);
    c.Text("national_cup_name", s.national_cup_name);
    c.Harmless("reserved_295", s.reserved_295, kKeptAsRead);
    c.Between("human_count", s.human_count, 0, kHumanSlots,
              "os técnicos humanos do novo jogo, 1 a 6; 0 quando todos deixaram seus clubes");
    c.Team("human_clubs", s.human_clubs);
    c.Between("league_format", s.league_format, kDivisionsOf20, kDivisionsOf10);
    c.Between("calendar_day", s.calendar_day, 1, kCalendarDays, "um dia do calendário");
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
    c.Between("state_league_phase", s.state_league_phase, 0, 2, kNeverPlayed);
    c.Round("state_league_round", s.state_league_round, 0);
    c.Held("state_league_round", s.state_league_round, LoadCheck::kCompetitionProgress);
    c.Harmless("reserved_360", s.reserved_360, kKeptAsRead);
    c.Between("continental_cup_phase", s.continental_cup_phase, 0, 2, kNeverPlayed);
    c.Round("continental_cup_round", s.continental_cup_round, 0);
    c.Between("continental_cup_leg", s.continental_cup_leg, 0, 2, kNeverPlayed);
    c.Between("second_cup_phase", s.second_cup_phase, 0, 2, kNeverPlayed);
    c.Round("second_cup_round", s.second_cup_round, 0);
    c.Between("second_cup_leg", s.second_cup_leg, 0, 2, kNeverPlayed);
    c.Round("club_world_cup_stage", s.club_world_cup_stage, 0);
    c.Held("club_world_cup_stage", s.club_world_cup_stage, LoadCheck::kCompetitionProgress);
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
    c.Between("tournament_human_count", s.tournament_human_count, 0, kHumanSlots,
              "as seleções que os técnicos humanos aceitam, uma cada no máximo");
    c.Team("national_team", s.national_team);
    c.Team("tournament_human_teams", s.tournament_human_teams);
    c.Round("tournament_round", s.tournament_round, 0);
    c.Held("tournament_round", s.tournament_round, LoadCheck::kCompetitionProgress);
    c.Between("tournament_leg", s.tournament_leg, 0, 2, kNeverPlayed);
    constexpr const char* kEdition =
        "uma a mais a cada torneio, mantida em kLastSeason (CountUpTo)";
    c.Between("world_cup_edition", s.world_cup_edition, 0, kLastSeason, kEdition);
    c.Between("americas_cup_edition", s.americas_cup_edition, 0, kLastSeason, kEdition);
    c.Between("european_cup_edition", s.european_cup_edition, 0, kLastSeason, kEdition);
    c.Flag("tournament_over", s.tournament_over);
    c.Harmless("reserved_5329", s.reserved_5329, kKeptAsRead);
    c.Between("tournament_host_number", s.tournament_host_number, 0, d::kLastHostNumber,
              "a sede da edição (WorldCupHost: 1 a 11), 0 antes do primeiro torneio");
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
    c.Between("round_referees", s.round_referees, 0, kRefereeCount,
              "um dos 42 árbitros (DrawRoundReferees), 0 antes do primeiro sorteio");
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
    c.Between("age", p.age, 0, d::kLastAge, "presa à temporada (IsPlayerAgeOfSeason)");
    c.Held("age", p.age, LoadCheck::kRecords);
    c.Country("nationality", p.nationality);
    c.Team("team", p.team);
    c.Between("position", p.position, 0, kPositionCount - 1);
    c.Between("strength", p.strength, 0, d::kLastStrength,
              "o novo jogo e as contusões a prendem em 100, e o crescimento para nele");
    c.Between("side", p.side, 0, 1);
    c.Harmless("file_extra", p.file_extra, "copiado do arquivo de times, nunca interpretado");
    c.Harmless("reserved_52", p.reserved_52, kKeptAsRead);
    c.Worth("wage", p.wage);
    c.Worth("value", p.value);
    c.Worth("asking_price", p.asking_price);
    c.Between("squad_role", p.squad_role, 0, 2);
    c.Between("shirt_number", p.shirt_number, 0, d::kLastShirt,
              "a numeração da janela de escalação (SetShirtNumber)");
    c.Between("role", p.role, 0, d::kLastRole);
    c.Between("characteristic1", p.characteristic1, 0, d::kLastCharacteristic);
    c.Between("characteristic2", p.characteristic2, 0, d::kLastCharacteristic);
    c.Harmless("reserved_100", p.reserved_100, kKeptAsRead);
    c.DateUpTo("injured_until", p.injured_until, d::kLongestInjuryDays);
    // Between the game's first day and the longest contract given today.
    c.Held("contract_end", p.contract_end, LoadCheck::kRecords);
    c.Between("energy", p.energy, 0, d::kFull);
    c.Flag("played_match", p.played_match);
    c.Flag("on_sale", p.on_sale);
    c.Harmless("reserved_126", p.reserved_126, kKeptAsRead);
    // A fraction of a strength point carried to the next change; it may pile up where the
    // strength is at its floor or ceiling. Only added to and compared with 1.
    c.Between(
        "decline", p.decline, 0, kLastTally,
        "acumula onde a força está presa, mantida em kLastTally (DeclineBy, GrowYoungPlayer)");
    c.Harmless("reserved_132", p.reserved_132, kKeptAsRead);
    c.Flag("moved_this_round", p.moved_this_round);
    c.Flag("on_pitch", p.on_pitch);
    c.Harmless("reserved_135", p.reserved_135, kKeptAsRead);
    // No play sets it: the rounds only put it back to 0.
    c.Between("fielded_exhausted", p.fielded_exhausted, 0, 0);
    c.SpentCount(
        "yellow_cards", p.yellow_cards,
        "um a cada jogo, de volta a 0 passados dois na limpeza do dia (CleanUpAllButStrength)");
    c.SpentCount("suspension", p.suspension, "cumprida um jogo por dia (CleanUpAllButStrength)");
    c.Between("morale", p.morale, p.team < 0 ? 0 : 1, d::kLastMorale);
    c.Harmless("mood_counter", p.mood_counter, "posto em 0 pelo jogo e lido por nada");
    c.Flag("complaint_sent", p.complaint_sent);
    c.Harmless("reserved_237", p.reserved_237, kKeptAsRead);
    c.Harmless("reserved_240", p.reserved_240, kKeptAsRead);
    c.Flag("renewal_pleases", p.renewal_pleases);
    c.Harmless("reserved_245", p.reserved_245, kKeptAsRead);
    c.Harmless("reserved_246", p.reserved_246, kKeptAsRead);
    // The turns a low morale lasts: 4 after a fight, one less a turn.
    c.Between("morale_recovery", p.morale_recovery, 0, kLowMoraleTurns,
              "os turnos de moral baixo que uma briga ou a ira da torcida deixam");
    c.Between("contract_notice", p.contract_notice, 0, 2);
    c.Between("loan_status", p.loan_status, 0, d::kLastLoanStatus,
              "2: um empréstimo que a janela de empréstimos acerta");
    // The career's figures: the sums of his season lines, which the career page totals.
    c.Count("goals", p.goals);
    c.Held("goals", p.goals, LoadCheck::kCareerRecords);
    c.Count("cards", p.cards);
    c.Held("cards", p.cards, LoadCheck::kCareerRecords);
    c.Count("games", p.games);
    c.Held("games", p.games, LoadCheck::kCareerRecords);
    c.Flag("bought_by_computer", p.bought_by_computer);
    c.Harmless("reserved_273", p.reserved_273, kKeptAsRead);
    c.Flag("bought_this_window", p.bought_this_window);
    // The day's goals, put back to 0 when the round closes.
    c.InAMatch("match_goals", p.match_goals);
    c.Harmless("reserved_284", p.reserved_284, kKeptAsRead);
}

template <class C>
void FieldDomains(const t_alltime_tally& a, C& c) {
    c.Count("points", a.points);
    c.Count("goals_for", a.goals_for);
    c.Count("goals_against", a.goals_against);
}

// `national`: a national team's record (those past the clubs), whose state is its entry in the
// national-team list.
template <class C>
void FieldDomains(const t_team& t, C& c, bool national) {
    namespace d = field_domain;
    c.Text("name", t.name);
    c.Text("picture_name", t.picture_name);
    c.Flag("human", t.human);
    c.Harmless("reserved_58", t.reserved_58, kKeptAsRead);
    c.Country("country", t.country);
    c.StateOrNationalEntry("state", t.state, national);
    c.Coach("coach", t.coach);
    c.Money("cash", t.cash);
    // Kept within 0..100 by every match but a knock-out win of a stage that brings no gain,
    // which takes 3 with no floor until the next match clamps it: the bound holds it, and it is
    // only compared and drawn as a bar (which takes it from 0).
    c.Between("board_confidence", t.board_confidence, d::kLowestBoardConfidence, d::kFull,
              "uma vitória de mata-mata sem ganho tira 3 sem piso até o próximo jogo");
    // Clamped to 0..100 by every change (the match, the knock-outs, a new coach, a new season).
    c.Between("supporter_confidence", t.supporter_confidence, 0, d::kFull);
    c.Between("reputation", t.reputation, 0, d::kLastReputation);
    c.Between("group_slot", t.group_slot, 0, d::kLastGroupSlot);
    c.Harmless("match_strength_index", t.match_strength_index,
               "a carga o põe em -1: as escalações do dia não são salvas");
    c.Harmless("squad_size", t.squad_size, "contado de novo a cada carga");
    // Players by position, counted from 0 by CountSquad.
    c.Between("position_counts", t.position_counts, 0, kLastCount,
              "contados do elenco (CountSquad)");
    c.Between("division", t.division, 0, kTicketPriceRows - 1);
    c.Between("state_division", t.state_division, 0, d::kLastStateGroup,
              "um grupo do estadual: cinco no máximo (BuildStateLeagues)");
    c.Between("continental_group", t.continental_group, 0, d::kLastGroup);
    c.Between("second_continental_group", t.second_continental_group, 0, d::kLastGroup);
    c.Between("asian_group", t.asian_group, 0, d::kLastGroup);
    c.Between("african_group", t.african_group, 0, d::kLastGroup);
    c.Between("tournament_group", t.tournament_group, 0, d::kLastGroup);
    c.Between("level", t.level, 0, d::kLastTeamLevel, "o nível do arquivo do clube");
    c.Harmless("reserved_156", t.reserved_156, kKeptAsRead);
    // Counted from 0 with the squad (CountSquad, the line-ups).
    c.Between("available_players", t.available_players, 0, kLastCount,
              "contados do elenco (CountSquad, as escalações)");
    c.Player("captain", t.captain);
    c.Player("set_piece_taker", t.set_piece_taker);
    constexpr const char* kFileColour = "uma cor do arquivo do clube, -1 a do sistema";
    c.Between("back_colour", t.back_colour, -1, d::kLastColour, kFileColour);
    c.Between("text_colour", t.text_colour, -1, d::kLastColour, kFileColour);
    // The tallies (here, the all-time record's, the titles and ranking points below): only
    // summed, compared and shown, never an index, so the overflow bound is their domain.
    // The season's tables: the matches are the days', the points the results' less the points
    // the league took away (TallyFault), the league's matches and goals the fixtures' (the
    // standings' check). None can pass its bound in a season, and the season's change puts them
    // back to 0.
    c.Between("points", t.points, -kLastTally, std::int64_t{3} * kCalendarDays,
              "3 por vitória, menos os que a liga tira por morte (TallyFault)");
    c.Held("points", t.points, LoadCheck::kStandings);
    c.MatchesSoFar("played", t.played);
    c.MatchesSoFar("wins", t.wins);
    c.MatchesSoFar("losses", t.losses);
    c.GoalsSoFar("goals_for", t.goals_for);
    c.GoalsSoFar("goals_against", t.goals_against);
    // A place 1..the rows of the table it closed (0: none): only compared with bands of places
    // and shown, never an index; the rows of a table are not held here, so the bound stays.
    c.Between("table_position", t.table_position, 0, d::kLastPlacing,
              "um lugar numa tabela de até 20 clubes, 0 nenhum");
    c.Held("table_position", t.table_position, LoadCheck::kTablePositions);
    c.Between("last_result", t.last_result, 0, 2);
    c.Text("stadium", t.stadium);
    c.Harmless("reserved_495", t.reserved_495, kKeptAsRead);
    c.Between("ticket_prices", t.ticket_prices, 0, d::kLastTicketPrice,
              "os passos da janela do estádio (StepTicketPrice)");
    c.Between("sector_capacity", t.sector_capacity, 0, d::kLastSectorSeats,
              "a lotação do arquivo e as obras até o teto (SectorCeilings)");
    c.Flag("in_national_cup", t.in_national_cup);
    c.Flag("in_tournament", t.in_tournament);
    c.Flag("in_state_league", t.in_state_league);
    c.Flag("in_continental_cup", t.in_continental_cup);
    c.Flag("in_second_continental_cup", t.in_second_continental_cup);
    c.Harmless("reserved_537", t.reserved_537, kKeptAsRead);
    c.Flag("in_club_world_cup", t.in_club_world_cup);
    c.Harmless("reserved_540", t.reserved_540, kKeptAsRead);
    c.Between("playing_style", t.playing_style, 0, d::kLastStyle);
    c.Between("marking", t.marking, 0, d::kLastMarking);
    c.Between("attack_route", t.attack_route, 0, d::kLastRoute);
    // 1..3 after the coach's turn, but each purchase takes one with no floor until the next
    // turn clamps it; morale_recovery grows by up to 5 a turn of heavy defeats. Both are only
    // stepped and compared, never an index.
    c.Between("morale", t.morale, -kLastTally, d::kLastMorale,
              "cada craque comprado tira um (AddToTally), sem piso até a próxima vez do técnico");
    c.SpentCount("morale_recovery", t.morale_recovery,
                 "até 5 a mais depois de uma goleada, um a menos a cada vez do técnico");
    c.Harmless("reserved_564", t.reserved_564, kKeptAsRead);
    c.Between("heavy_defeat", t.heavy_defeat, 0, d::kLastDefeatGrade,
              "uma goleada de sete, a mais rara");
    c.Count("state_titles", t.state_titles);
    c.Held("state_titles", t.state_titles, LoadCheck::kHistories);
    c.Count("ranking_points", t.ranking_points);
    // Its level is held to the reputation (HistoriesFault).
    c.Count("reputation_points", t.reputation_points);
    c.Held("reputation_points", t.reputation_points, LoadCheck::kHistories);
    c.Between("kit_colour", t.kit_colour, 0, d::kLastKitColour);
    c.Between("kit", t.kit, 0, d::kLastKit, "a escolha da janela de escalação, 1 a 3");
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
    c.Count("ranking_points", k.ranking_points);
    c.Held("ranking_points", k.ranking_points, LoadCheck::kHistories);
    // Never more than his ranking points (HistoriesFault).
    c.Count("world_ranking_points", k.world_ranking_points);
    c.Held("world_ranking_points", k.world_ranking_points, LoadCheck::kHistories);
    c.Flag("offer_flag", k.offer_flag);
    c.Flag("human", k.human);
    c.Harmless("reserved_50", k.reserved_50, kKeptAsRead);
    c.Between("hire_lock", k.hire_lock, 0, field_domain::kLastHireLock);
    c.Flag("national_team_job", k.national_team_job);
    c.Harmless("reserved_57", k.reserved_57, kKeptAsRead);
    c.Country("country", k.country);
    c.Flag("employed", k.employed);
    c.Harmless("reserved_65", k.reserved_65, kKeptAsRead);
    // The league titles the roll of honour gives him.
    c.Count("titles", k.titles);
    c.Held("titles", k.titles, LoadCheck::kHistories);
    c.Count("division_titles", k.division_titles);
    c.Held("division_titles", k.division_titles, LoadCheck::kHistories);
    c.Country("league_country", k.league_country);
}

template <class C>
void FieldDomains(const t_finance& f, C& c) {
    c.Harmless("reserved_0", f.reserved_0, kKeptAsRead);
    c.Harmless("wage_bill", f.wage_bill, "somado de novo dos salários a cada carga");
    // The season's books in whole units: each head adds amounts never below 0 and is held at
    // the type's limit as it grows (AddToBooks), so any value of 0 up is one play can reach.
    constexpr const char* kBooks = "somado com limite (AddToBooks), nunca abaixo de 0";
    c.Units("wages_paid", f.wages_paid, kBooks);
    c.Harmless("reserved_12", f.reserved_12, kKeptAsRead);
    c.Units("gate_receipts", f.gate_receipts, kBooks);
    c.Units("stadium_works", f.stadium_works, kBooks);
    c.Units("player_sales", f.player_sales, kBooks);
    c.Units("player_purchases", f.player_purchases, kBooks);
    // A bank loan of kLoanStep steps: the bank lends up to the division's ceiling (LoanCeiling),
    // the first division's the highest, and charges three hundredths of it a week.
    c.Between("loan", f.loan, 0, field_domain::kLastLoan,
              "os passos do banco até o teto da 1ª divisão (LoanCeiling)");
    c.Held("loan", f.loan, LoadCheck::kBankLoan);
    c.Units("prizes", f.prizes, kBooks);
    c.Between("loan_interest", f.loan_interest, 0, field_domain::kLastLoan * 3 / 100,
              "três centésimos do maior empréstimo, cobrados por semana");
    c.Units("sponsorship", f.sponsorship, kBooks);
    // No expense is ever booked under this head.
    c.Between("other_expenses", f.other_expenses, 0, 0);
    c.Units("release_penalties", f.release_penalties, kBooks);
}

template <class C>
void FieldDomains(const t_national_team_entry& n, C& c) {
    c.Country("country", n.country);
    c.Between("continent", n.continent, 0, ctOceania);
    c.Text("coach_name", n.coach_name);
    c.Harmless("reserved_39", n.reserved_39, kKeptAsRead);
    c.Between("level", n.level, field_domain::kFirstNationalTeamLevel, field_domain::kLastTeamLevel,
              "o nível do arquivo da seleção");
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
    c.Between("division", k.division, -1, field_domain::kLastStateGroup,
              "uma divisão 1..4, um grupo do estadual (até cinco) ou um continente até a Ásia");
    c.Held("area", k.area, LoadCheck::kCompetitionKeys);
    c.Held("division", k.division, LoadCheck::kCompetitionKeys);
}

template <class C>
void FieldDomains(const t_league_config& l, C& c) {
    c.Team("division_clubs", l.division_clubs);
    // The league and its cup are found by it: each league's own, its clubs'.
    c.Country("country", l.country);
    c.Held("country", l.country, LoadCheck::kCompetitionKeys);
    c.Between("division_count", l.division_count, 0, 4, "as divisões que os clubes do país enchem");
    c.Held("club_count", l.club_count, LoadCheck::kLeagueCounts);
    c.Flag("has_human_club", l.has_human_club);
    c.Harmless("reserved_333", l.reserved_333, kKeptAsRead);
    c.Team("standings", l.standings);
    c.Flag("show_matches", l.show_matches);
    c.Harmless("reserved_657", l.reserved_657, kKeptAsRead);
}

template <class C>
void FieldDomains(const t_state_league& s, C& c) {
    c.Team("groups", s.groups);
    // Group group_count + 1 must still exist.
    c.Between("group_count", s.group_count, 0, 4, "os grupos que os clubes do estado enchem");
    c.InAMatch("final_goals_a1", s.final_goals_a1);
    c.InAMatch("final_goals_b1", s.final_goals_b1);
    c.InAMatch("final_goals_a2", s.final_goals_a2);
    c.InAMatch("final_goals_b2", s.final_goals_b2);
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
    c.InAMatch("home_goals", f.home_goals);
    c.InAMatch("away_goals", f.away_goals);
    c.InAMatch("home_penalties", f.home_penalties);
    c.InAMatch("away_penalties", f.away_penalties);
    // A shoot-out's, which no league match has.
    c.Held("home_penalties", f.home_penalties, LoadCheck::kArchivedMatches);
    c.Held("away_penalties", f.away_penalties, LoadCheck::kArchivedMatches);
    // A friendly's (0) is booked in the friendlies window; its other fields are held to what
    // booking writes (FriendlyFixtureFault).
    c.Between("kind", f.kind, ckFriendly, kCompetitionKindCount - 1, "amistosos: os da janela");
    c.Round("round", f.round, -1);
    // A tie's leg, or the match's number in its group's schedule.
    c.Round("leg", f.leg, -1);
    c.Harmless("cup_tie", f.cup_tie, "escrito com o jogo e lido por nada");
    c.Harmless("reserved_40", f.reserved_40, kKeptAsRead);
    c.Flag("played", f.played);
    c.Harmless("reserved_45", f.reserved_45, kKeptAsRead);
    c.SeasonDate("date", f.date);
    // Which competition of its kind the fixture is: a league's entry for the league and the
    // national cup, a state, a cup region, the country that stands for the super cup's region;
    // none for a friendly. The match days, the group tables and the brackets take a fixture by
    // it, so it is held to a competition the game registered and plays, with the fixture's clubs.
    constexpr const char* kOwnerKey = "a chave da competição do tipo";
    switch (f.kind) {
        case ckNationalLeague:
        case ckNationalCup:
            c.Between("owner", f.owner, 0, leagues - 1, kOwnerKey);
            break;
        case ckStateChampionship:
            c.Between("owner", f.owner, 0, kStateCount - 1, kOwnerKey);
            break;
        case ckContinentalCup:
            c.Between("owner", f.owner, crSouthAmerica, crAsia, kOwnerKey);
            break;
        case ckSecondContinentalCup:
            c.Between("owner", f.owner, crSouthAmerica, crEurope, kOwnerKey);
            break;
        case ckSuperCup:
            c.Between("owner", f.owner, kEuropeCountry, kSouthAmericaCountry, kOwnerKey);
            break;
        default:
            c.Between("owner", f.owner, -1, -1, kOwnerKey);
            break;
    }
    c.Held("owner", f.owner, LoadCheck::kFixtureOwners);
    // A played fixture's are its archived match's (ArchivedMatchesFault).
    c.Gate("gate_income", f.gate_income);
    c.Attendance("attendance", f.attendance);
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
    c.InAMatch("home_goals", r.home_goals);
    c.InAMatch("away_goals", r.away_goals);
    c.Season("season", r.season);
    // Friendlies (0) are a human coach's, booked in the friendlies window.
    c.Between("kind", r.kind, ckFriendly, kCompetitionKindCount - 1, "amistosos: os da janela");
}

template <class C>
void FieldDomains(const t_bracket_tie& t, C& c) {
    c.Team("team_a", t.team_a);
    c.Team("team_b", t.team_b);
    c.InAMatch("goals_a", t.goals_a);
    c.InAMatch("goals_b", t.goals_b);
    c.Harmless("reserved_16", t.reserved_16, kKeptAsRead);
    c.Team("winner", t.winner);
    c.Text("score_text", t.score_text);
    c.Harmless("reserved_46", t.reserved_46, kKeptAsRead);
}

// --- matches

template <class C>
void FieldDomains(const t_archived_match& m, C& c) {
    c.Team("team", m.team);
    c.InAMatch("goals", m.goals);
    // The score of its fixture and of its row of the result history, or the tournament's.
    c.Held("goals", m.goals, LoadCheck::kArchivedMatches);
    // The sectors' crowds sum to the attendance, and a fixture's are its archived match's.
    c.Gate("gate_income", m.gate_income);
    c.Attendance("attendance", m.attendance);
    c.Between("sector_attendance", m.sector_attendance, 0, field_domain::kLastSectorSeats,
              "um setor cheio: kLastSectorSeats");
    c.Harmless("reserved_40", m.reserved_40, kKeptAsRead);
    c.Between("kind", m.kind, ckFriendly, kCompetitionKindCount - 1, "amistosos: os da janela");
    c.Round("round", m.round, -1);
    // league_turn at the time, for every kind.
    c.Between("leg", m.leg, 1, 2);
    c.ArchiveGroup("group", m.group, m.kind);
    c.SeasonDate("date", m.date);
    c.Flag("on_penalties", m.on_penalties);
    c.Harmless("reserved_73", m.reserved_73, kKeptAsRead);
    c.InAMatch("shootout_goals", m.shootout_goals);
    // No league match goes to a shoot-out.
    c.Held("on_penalties", m.on_penalties, LoadCheck::kArchivedMatches);
    c.Held("shootout_goals", m.shootout_goals, LoadCheck::kArchivedMatches);
    // Players of the side's club, or who played for it this season (player_seasons).
    c.Player("lineup", m.lineup);
    c.Held("lineup", m.lineup, LoadCheck::kPlayerRecords);
    c.PitchCode("positions", m.positions);
    c.InAMatch("stats", m.stats);
    // The clubs' tactics as they stood at archiving.
    c.Between("style", m.style, 0, field_domain::kLastStyle);
    c.Between("route", m.route, 0, field_domain::kLastRoute);
    c.Between("marking", m.marking, 0, field_domain::kLastMarking);
    c.Harmless("reserved_596", m.reserved_596, kKeptAsRead);
}

template <class C>
void FieldDomains(const t_match_event& e, C& c) {
    c.OneOf("kind", e.kind, field_domain::kMatchEventKinds);
    c.Team("team", e.team);
    c.Player("player", e.player);
    // By the kind: a card, the player who came on (the match view names him, his rating as a
    // substitute hangs on him), -1 for what has no value.
    c.Held("value", e.value, LoadCheck::kMatchEventValues);
    c.Between("tick", e.tick, 1, field_domain::kLastMatchTick, "um tique da partida");
    c.ArchivedMatch("match", e.match);
}

template <class C>
void FieldDomains(const t_player_rating& r, C& c) {
    c.ArchivedMatch("archived_match", r.archived_match);
    c.Player("player", r.player);
    c.PitchCode("position", r.position);
    c.Between("rating", r.rating, 0, field_domain::kBestMark, kMark);
    c.Flag("on_pitch", r.on_pitch);
    c.Harmless("reserved_17", r.reserved_17, kKeptAsRead);
    c.Team("team", r.team);
    c.Harmless("card_mark", r.card_mark, "escrito com a nota, lido por nada");
    // Hurt in the match or not.
    c.Between("injuries", r.injuries, 0, 1);
}

template <class C>
void FieldDomains(const t_substitute_rating& r, C& c) {
    c.Player("player", r.player);
    c.Player("replaced", r.replaced);
    c.Between("tick", r.tick, 1, field_domain::kLastMatchTick, "o tique da substituição");
    c.Between("rating", r.rating, 0, field_domain::kBestMark, kMark);
    c.ArchivedMatch("archived_match", r.archived_match);
    c.Team("team", r.team);
    c.Harmless("card_mark", r.card_mark, "escrito com a nota, lido por nada");
    // Hurt in the match or not.
    c.Between("injuries", r.injuries, 0, 1);
}

template <class C>
void FieldDomains(const t_rating_total& r, C& c) {
    c.Player("player", r.player);
    c.Team("team", r.team);
    c.Competition("competition", r.competition);
    // The count is the divisor of the average, the eligibility of the best ratings and a sort
    // key of them (the best elevens are chosen by it).
    c.Held("rating_sum", r.rating_sum, LoadCheck::kRatingTotals);
    c.Held("rating_count", r.rating_count, LoadCheck::kRatingTotals);
    // The best-ratings group of his slot (RatingGroupOf; a holding player in an attacking slot 7).
    c.Between("group", r.group, 0, field_domain::kLastRatingGroup);
}

// A national-team tournament's team of the round may be filed before the first season counts:
// season 0.
template <class C>
void FieldDomains(const t_round_best_eleven& b, C& c) {
    c.SeasonOrNone("season", b.season);
    c.Round("round", b.round, -1);
    c.Competition("competition", b.competition);
    // This season's: players who played for the club of teams (player_seasons); a past
    // season's are kept and never read.
    c.Player("players", b.players);
    c.Held("players", b.players, LoadCheck::kPlayerRecords);
    c.Team("teams", b.teams);
}

template <class C>
void FieldDomains(const t_season_best_eleven& b, C& c) {
    c.SeasonOrNone("season", b.season);
    c.Competition("competition", b.competition);
    // The players named by the totals of ratings the team was picked from; the best player is
    // the first of his group among them.
    c.Player("players", b.players);
    c.Held("players", b.players, LoadCheck::kPlayerRecords);
    c.Team("teams", b.teams);
    c.Player("best_player", b.best_player);
    c.Held("best_player", b.best_player, LoadCheck::kPlayerRecords);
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
    c.Between("kind", p.kind, ckNationalLeague, kCompetitionKindCount - 1);
    // Each record is a row of the roll of honour, of the same season, team, placing and coach.
    c.SomeTeam("team", p.team);
    c.Held("team", p.team, LoadCheck::kHistories);
    c.CoachOrNationalTeam("coach", p.coach);
    c.Held("coach", p.coach, LoadCheck::kHistories);
    // A league's division 1..4, or a state championship's state 0..26.
    c.Between("division", p.division, -1, kStateCount - 1, "um estado da tabela de estados");
    // A champion's or a runner-up's (AddPlacingRecord).
    c.Between("placing", p.placing, 1, 2);
    c.Country("area", p.area);
    c.Held("area", p.area, LoadCheck::kHistories);
}

template <class C>
void FieldDomains(const t_top_scorer& t, C& c) {
    c.Season("season", t.season);
    c.Competition("competition", t.competition);
    // This season's: the top of season_goals, with his goals and club; a past season's: a player
    // of the game, his goals within his career's.
    c.Team("team", t.team);
    c.Player("player", t.player);
    c.Held("player", t.player, LoadCheck::kPlayerRecords);
    c.Harmless("reserved_16", t.reserved_16, kKeptAsRead);
    // A season's goals in the competition, counted by AddToCount.
    c.Between("goals", t.goals, 1, kLastCount, "os gols da temporada de quem marcou");
    c.Held("goals", t.goals, LoadCheck::kPlayerRecords);
    c.Harmless("reserved_24", t.reserved_24, kKeptAsRead);
}

template <class C>
void FieldDomains(const t_coach_season& s, C& c) {
    c.Coach("coach", s.coach);
    c.CountFromOne("games", s.games);
    c.Count("wins", s.wins);
    c.Count("losses", s.losses);
    c.Count("points", s.points);
    c.Held("points", s.points, LoadCheck::kHistories);
    c.Count("titles", s.titles);
    // A club he was appointed to in a stretch that holds the season, or a national team a
    // human coach led.
    c.Team("team", s.team);
    c.Held("team", s.team, LoadCheck::kCareerRecords);
    c.Season("season", s.season);
}

template <class C>
void FieldDomains(const t_player_season& s, C& c) {
    c.Player("player", s.player);
    // With his other lines, the player's career figures; this season's games, those of the
    // season's games by competition (season_appearances).
    c.Count("goals", s.goals);
    c.Held("goals", s.goals, LoadCheck::kCareerRecords);
    c.Count("yellow_cards", s.yellow_cards);
    c.Held("yellow_cards", s.yellow_cards, LoadCheck::kCareerRecords);
    c.Count("red_cards", s.red_cards);
    c.Held("red_cards", s.red_cards, LoadCheck::kCareerRecords);
    c.CountFromOne("games", s.games);
    c.Held("games", s.games, LoadCheck::kCareerRecords);
    c.Count("injuries", s.injuries);
    c.Season("season", s.season);
    // A club his transfers took him to that season, or his country's national team.
    c.Team("club", s.club);
    c.Held("club", s.club, LoadCheck::kCareerRecords);
}

template <class C>
void FieldDomains(const t_competition_tally& t, C& c, bool goals = false) {
    c.Player("player", t.player);
    c.CountFromOne("count", t.count);
    c.Competition("competition", t.competition);
    c.Team("club", t.club);
    // A goal's count is the top scorers' of this season, its club the side the scorer played
    // for, which the scorers' lists show; the games of a club's season line are its games'
    // counts, each within the club's matches of the competition's kind.
    if (goals) {
        c.Held("count", t.count, LoadCheck::kPlayerRecords);
        c.Held("club", t.club, LoadCheck::kPlayerRecords);
    } else {
        c.Held("count", t.count, LoadCheck::kCareerRecords);
        c.Held("club", t.club, LoadCheck::kCareerRecords);
    }
}

template <class C>
void FieldDomains(const t_club_result& r, C& c) {
    // A club of the competition's, leaving it once a season.
    c.SomeTeam("team", r.team);
    c.Held("team", r.team, LoadCheck::kHistories);
    c.Season("season", r.season);
    c.Between("kind", r.kind, ckNationalLeague, kCompetitionKindCount - 1);
    // 0 where a stage has no place to give.
    c.Between("placing", r.placing, 0, field_domain::kLastPlacing);
    c.Round("extra", r.extra, -1);
}

// --- the clubs' affairs

template <class C>
void FieldDomains(const t_news_item& n, C& c) {
    c.Team("club", n.club);
    c.Harmless("reserved_4", n.reserved_4, kKeptAsRead);
    c.DateUpTo("date", n.date, 0);
    // A news item's text is the body'th of the table of message texts.
    c.Between("body", n.body, 1, static_cast<std::int64_t>(news_bodies.size()),
              "uma entrada da tabela de mensagens");
    c.Between("sender", n.sender, nsBoard, nsMedical,
              "o remetente de cada mensagem: da diretoria ao departamento médico");
    c.Between("subject", n.subject, sjWelcome, sjFriendlyCancelled,
              "o assunto de cada mensagem; o último, o do amistoso cancelado");
    c.Player("player", n.player);
    // A team or a player by the subject, named in the item's title (a club buying, the club of a
    // cancelled friendly, a player in a fight); elsewhere read by nothing, and no message of
    // another subject keeps one (0 as the item is made, -1 where its sender has none).
    if (n.subject == sjTransferRumour || n.subject == sjPlayerSold ||
        n.subject == sjFriendlyCancelled)
        c.Team("second_party", n.second_party);
    else if (n.subject == sjPlayersFight)
        c.Player("second_party", n.second_party);
    else
        c.Between("second_party", n.second_party, -1, 0, "nenhum: 0 como nasce, -1 sem quem dar");
    // A sale's fee, written out in words by its text; elsewhere read by nothing.
    c.Units("amount", n.amount, "um valor em unidades inteiras, só escrito por extenso");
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
    // The seller of his next transfer, or the club he is at.
    c.Team("to_team", t.to_team);
    c.Held("to_team", t.to_team, LoadCheck::kCareerRecords);
    c.Units("fee", t.fee, "um preço que o mercado ou uma janela acerta");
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
    c.Between("added_seats", w.added_seats, 0, field_domain::kLastSectorSeats,
              "a lotação do arquivo e as obras até o teto (SectorCeilings)");
    // No further than its sector's ceiling, one work in progress a club.
    c.Held("added_seats", w.added_seats, LoadCheck::kStadiumWorks);
    c.Flag("in_progress", w.in_progress);
    c.Harmless("reserved_33", w.reserved_33, kKeptAsRead);
}

template <class C>
void FieldDomains(const t_coach_appointment& a, C& c) {
    c.Coach("coach", a.coach);
    c.Season("season", a.season);
    // A club whose coach he then was: his last one his club now, a club's last one's coach its.
    c.Team("team", a.team);
    c.Held("team", a.team, LoadCheck::kCareerRecords);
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
    // The club he was called up from, or the national team that put him aside.
    c.Team("return_team", k.return_team);
    c.Held("return_team", k.return_team, LoadCheck::kCareerRecords);
}

template <class C>
void FieldDomains(const t_state_dismissal& d, C& c) {
    c.Coach("coach", d.coach);
    c.Team("club", d.club);
}

template <class C>
void FieldDomains(const t_regional_candidate& r, C& c) {
    c.Team("team", r.team);
    c.Between("state", r.state, 0, kStateCount - 1, "um estado da tabela de estados");
    c.Between("group_position", r.group_position, 1, 6);
    c.Between("group", r.group, 1, field_domain::kLastStateGroup,
              "um grupo do estadual: cinco no máximo");
    // The club's state table, copied.
    c.PointsSoFar("points", r.points);
    c.GoalsSoFar("goals_for", r.goals_for);
    c.Flag("human", r.human);
    c.Harmless("reserved_25", r.reserved_25, kKeptAsRead);
}

// The kinds of record whose every record takes the same domains (none hangs on a value of the
// record), the largest tables of a long game: the load tests them word by word (FieldLanes).
template <class R>
inline constexpr bool kDomainsAlike =
    (std::is_same_v<R, t_player_rating> || std::is_same_v<R, t_substitute_rating> ||
     std::is_same_v<R, t_player_season> || std::is_same_v<R, t_rating_total> ||
     std::is_same_v<R, t_result_entry> || std::is_same_v<R, t_match_event> ||
     std::is_same_v<R, t_competition_tally> || std::is_same_v<R, t_coach_season> ||
     std::is_same_v<R, t_round_best_eleven> || std::is_same_v<R, t_transfer>);

// The kinds of record whose domains hang on one value of the record and on nothing else: the
// number of cases that value puts a record in (1: a kind above, or one left to the compare of
// each field), the case of a record (LaneCase) and a record put in a case (PutInCase). The load
// lays the lanes out once a case and tests each record against its own case's (CaseLanes).
template <class R>
inline constexpr std::size_t kLaneCases = 1;
// A player's morale: 0 only for a player without a team.
template <>
inline constexpr std::size_t kLaneCases<t_player> = 2;
inline std::size_t LaneCase(const t_player& p) {
    return p.team < 0 ? 0 : 1;
}
inline void PutInCase(t_player& p, std::size_t k) {
    p.team = k == 0 ? -1 : 0;
}
// An archived match's group and a fixture's owner: by the kind, each kind a case, and one case
// for every kind out of its range.
inline constexpr std::size_t kKindCases = kCompetitionKindCount + 1;
inline std::size_t KindCase(std::int32_t kind) {
    return kind >= 0 && kind < kCompetitionKindCount ? static_cast<std::size_t>(kind)
                                                     : kCompetitionKindCount;
}
inline std::int32_t KindOfCase(std::size_t k) {
    return k < kCompetitionKindCount ? static_cast<std::int32_t>(k) : -1;
}
template <class R>
concept RangesByKind = std::is_same_v<R, t_archived_match> || std::is_same_v<R, t_fixture>;
template <RangesByKind R>
inline constexpr std::size_t kLaneCases<R> = kKindCases;
template <RangesByKind R>
std::size_t LaneCase(const R& r) {
    return KindCase(r.kind);
}
template <RangesByKind R>
void PutInCase(R& r, std::size_t k) {
    r.kind = KindOfCase(k);
}

// The lanes of `Record` laid out over `record`.
template <class Record, class... Args>
RangeCheck<FieldLanes<sizeof(Record) / 4>> LaidOut(const GameData& g, const Record& record,
                                                   const Args&... args) {
    RangeCheck<FieldLanes<sizeof(Record) / 4>> lanes(g);
    lanes.Over(&record);
    FieldDomains(record, lanes, args...);
    return lanes;
}

// Whether `lanes` are those laid out over the last record of `table` and over an empty one.
template <class Record, class Lanes>
[[gnu::noinline]] bool LanesAlike(const GameData& g, const std::vector<Record>& table,
                                  const Lanes& lanes) {
    const Record empty{};
    return lanes.SameLanesAs(LaidOut(g, table.back())) && lanes.SameLanesAs(LaidOut(g, empty));
}

// The lanes of each case of `Record`, laid out over an empty record put in it, where they differ
// in a few words only and the first and the last record of `table` lay out their case's.
template <class Record, class... Args>
[[gnu::noinline]] std::optional<CaseLanes<sizeof(Record) / 4, kLaneCases<Record>>> LaidOutByCase(
    const GameData& g, const std::vector<Record>& table, const Args&... args) {
    std::array<FieldLanes<sizeof(Record) / 4>, kLaneCases<Record>> cases;
    for (std::size_t k = 0; k < cases.size(); ++k) {
        Record r{};
        PutInCase(r, k);
        cases[k] = LaidOut(g, r, args...);
    }
    for (const Record* r : {&table.front(), &table.back()})
        if (!cases[LaneCase(*r)].SameLanesAs(LaidOut(g, *r, args...))) return std::nullopt;
    CaseLanes<sizeof(Record) / 4, kLaneCases<Record>> lanes(cases);
    if (!lanes.ok()) return std::nullopt;
    return lanes;
}

// Tests the records of `table` as lanes of words, the domains laid out from its first record (or
// from each case, for a kind whose domains hang on a value); false where they cannot be (the
// table is then left to the compare of each field). A value outside its range marks `c`'s test
// failed, for the walk that names it. The lists above are kept by hand, so the layout is made
// again over the last record and over an empty one: a kind whose ranges came to hang on a value
// would lay out other lanes there, and is left to the compare.
template <class C, class Record, class... Args>
bool TestAsLanes(C& c, const GameData& g, const std::vector<Record>& table, const Args&... args) {
    static_assert(sizeof(Record) % 4 == 0 && std::is_trivially_copyable_v<Record>);
    if (table.empty()) return true;
    if constexpr (1 < kLaneCases<Record>) {
        const auto lanes = LaidOutByCase(g, table, args...);
        if (!lanes) return false;
        if (!lanes->AllIn(table.data(), table.size(), [](const Record& r) { return LaneCase(r); }))
            c.Refuse();
    } else {
        const auto lanes = LaidOut(g, table.front(), args...);
        if (!lanes.flat() || !LanesAlike(g, table, lanes)) return false;
        if (!lanes.AllIn(table.data(), table.size())) c.Refuse();
    }
    return true;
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
              static_cast<std::int64_t>(g.finances.size()), "uma contagem da tabela de finanças");
    c.Between("ticket_prices", g.ticket_prices, 0, field_domain::kLastTicketPrice,
              "os preços de cada divisão (ResetTicketPrices), nos passos da janela do estádio");
    // `args`: what the record's domains take beside the record (the fixtures, the leagues).
    const auto each = [&c, &g](const char* name, const auto& table, const auto&... args) {
        using Record = std::remove_cvref_t<decltype(table[0])>;
        if constexpr (std::is_base_of_v<FieldRangeTest, C> &&
                      (kDomainsAlike<Record> || 1 < kLaneCases<Record>)) {
            if (TestAsLanes(c, g, table, args...)) return;
        }
        EachRecord(c, name, table, [&](const auto& r) { FieldDomains(r, c, args...); });
    };
    each("players", g.players);
    // A national team's state is its entry in the national-team list: the teams past the clubs
    // that the list names. A team the clubs' counts and the list disagree on takes a club's
    // range, and the checks of the whole game name the count or the entry at fault.
    const std::int64_t clubs =
        std::int64_t{g.game_state.league_club_count} + g.game_state.background_club_count;
    std::vector<bool> national(g.teams.size());
    for (const t_national_team_entry& n : g.national_team_list)
        if (n.team >= clubs && n.team < static_cast<std::int64_t>(national.size()))
            national[static_cast<std::size_t>(n.team)] = true;
    EachRecord(c, "teams", g.teams, [&](const t_team& t) {
        FieldDomains(t, c, national[static_cast<std::size_t>(&t - g.teams.data())]);
    });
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
    each("fixtures", g.fixtures, static_cast<std::int64_t>(g.league_configs.size()));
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
    EachRecord(c, "season_goals", g.season_goals,
               [&](const t_competition_tally& t) { FieldDomains(t, c, true); });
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
