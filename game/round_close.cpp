/*
 * Closes a match day and chooses the screen that follows. CloseRound advances the calendar,
 * skipping one non-play day, and returns loans and finishes stadium works. It closes the tables of
 * the kind just played and clears the day's match marks. On league and state days it then runs job
 * offers, dismissals and computer transfers under the closed kind before the next kind is
 * restored. StartNextPlayDay opens the first play day of a new season. Both end on a human turn
 * (main window, auction or national-team hub) or on PrepareNextMatchDay when no human plays.
 */
#include "game/round_close.h"

#include "core/field_readers.h"
#include "core/game_data.h"
#include "core/lookups.h"
#include "core/money.h"
#include "core/random.h"
#include "game/national_callups.h"
#include "game/season_rollover.h"
#include "game/state_finals.h"
#include "game/table_closes.h"
#include "match/computer_lineups.h"
#include "match/lineup_strength.h"
#include "match/match_day_helpers.h"
#include "season/calendar.h"
#include "season/calendar_advance.h"
#include "season/club_upkeep.h"
#include "season/coach_dismissals.h"
#include "season/computer_market.h"
#include "season/continental_draws.h"
#include "season/game_messages.h"
#include "season/human_involvement.h"
#include "season/job_offers.h"
#include "season/loans.h"
#include "season/player_economy.h"
#include "season/transfers.h"

namespace kv {

namespace {

// Stands both for the end of the play days and for a calendar day outside 1..kCalendarDays.
constexpr int kSeasonOver = -1;

int DayType(const GameData& data) {
    const int day = data.game_state.calendar_day;
    return day >= 1 && day <= kCalendarDays ? data.calendar[day - 1].day_type : kSeasonOver;
}

int AdvanceDay(GameData& data) {
    // Moves hold a player out of the day they were made on only: a loan ended at the season's
    // change, or once the day's matches were played, leaves its player free for the next day.
    ClearMoveMarks(data);
    // Any advance result other than kPlayDay counts as the season over.
    return AdvanceToNextPlayDay(data) == AdvanceResult::kPlayDay ? DayType(data) : kSeasonOver;
}

void FullEnergyForAll(GameData& data) {
    data.ResetMatchMarks([](t_player& player) { player.energy = 100; });
}

// Shows each error the club world cup draw reports in a kClubWorldCupDrawError window carrying the
// text.
class WindowMessages : public GameMessages {
  public:
    explicit WindowMessages(GameWindows& windows) : windows_(windows) {}
    void ShowError(std::string_view text) override {
        WindowRequest request{GameWindow::kClubWorldCupDrawError};
        request.text = std::string(text);
        windows_.Show(request);
    }

  private:
    GameWindows& windows_;
};

void ShowJobOffer(GameWindows& windows, int coach) {
    WindowRequest request{GameWindow::kJobOffer};
    request.coach = coach;
    windows.Show(request);
}

bool OfferedClubHasLeague(const GameData& data) {
    // Only the first entry of job_offers is checked. It counts when the club is a team and its
    // country has a league config.
    const int club = data.job_offers[0];
    return InTable(data.teams, club) && FindLeagueConfig(data, data.teams[club].country) >= 0;
}

// The human coaches with a club, each asked by `find` in turn.
template <class Find>
void OfferJobsToEmployed(GameData& data, GameWindows& windows, Find find, bool clear_flag) {
    for (int slot = 0; slot < kHumanSlots; ++slot) {
        const int coach = data.game_state.human_coaches[slot];
        // Set before the skip check, so after the loop current_coach holds the last slot's coach,
        // whether or not he was asked.
        data.game_state.current_coach = coach;
        if (!InTable(data.coaches, coach) || data.coaches[coach].club < 0) continue;
        find(data, data.coaches[coach].club);
        if (!OfferedClubHasLeague(data)) continue;
        if (clear_flag) data.coaches[coach].offer_flag = 0;
        ShowJobOffer(windows, coach);
    }
}

void OfferMidSeasonJobs(GameData& data, GameWindows& windows) {
    const t_game_state& gs = data.game_state;
    // Offers come only after season 1, on league_turn 2 and on even league rounds 4 to 16: round 6
    // qualifies, rounds 7 and 18 do not.
    if (gs.season <= 1 || gs.league_turn != 2 || gs.league_round % 2 != 0 ||
        gs.league_round < 4 || gs.league_round > 16)
        return;
    OfferJobsToEmployed(data, windows, FindMidSeasonJobOffers, true);
}

void OfferJobsToUnemployed(GameData& data, GameWindows& windows) {
    // When Random(3) returns 0, no unemployed coach is asked this day.
    if (Random(3) == 0) return;
    for (int slot = 0; slot < kHumanSlots; ++slot) {
        const int coach = data.game_state.human_coaches[slot];
        data.game_state.current_coach = coach;
        // Only coaches whose club is exactly -1 are asked.
        if (!InTable(data.coaches, coach) || data.coaches[coach].club != -1) continue;
        FindJobOffersForUnemployed(data, data.coaches[coach].country, coach);
        if (OfferedClubHasLeague(data)) ShowJobOffer(windows, coach);
    }
}

void ShowDismissals(GameWindows& windows, const DismissalRound& round) {
    for (const HumanDismissal& d : round.human) ShowDismissal(windows, d);
    if (round.show_changes) {
        WindowRequest request{GameWindow::kCoachChanges};
        request.coach_changes = &round.changes;
        windows.Show(request);
    }
}

bool HumanSquadShort(const GameData& data) {
    const t_game_state& gs = data.game_state;
    for (int i = 0; i < gs.human_count && i < kHumanSlots; ++i) {
        const int club = gs.human_clubs[i];
        // A human club with fewer than 25 players counts as short.
        if (InTable(data.teams, club) && data.teams[club].squad_size < 25) return true;
    }
    return false;
}

// The first human national team whose country can field a squad, as a 1-based position;
// asked once per tournament.
int CallUpNoticeDue(GameData& data) {
    t_game_state& gs = data.game_state;
    // The flag is set before the search, so the notice is asked once per tournament even when no
    // team qualifies.
    if (gs.tournament_notice_done) return 0;
    gs.tournament_notice_done = 1;
    for (int i = 0; i < gs.tournament_human_count && i < kHumanSlots; ++i) {
        const int team = gs.tournament_human_teams[i];
        if (InTable(data.teams, team) && HasNationalSquad(data.teams[team].country)) return i + 1;
    }
    return 0;
}

RoundCloseResult OpenHumanTurn(GameData& data, GameWindows& windows) {
    t_game_state& gs = data.game_state;
    RoundCloseResult result;
    if (!IsNationalTeamTournament(gs.match_kind)) {
        // Auctions happen only on national league days with a short human squad. Random(3) may
        // give 0, which leads to the main window.
        if (gs.match_kind == ckNationalLeague && HumanSquadShort(data)) result.auctions = Random(3);
        // auction_count is stored even when 0, overwriting an earlier count.
        data.auction_count = result.auctions;
        result.next = result.auctions > 0 ? NextScreen::kAuction : NextScreen::kMainWindow;
        return result;
    }
    // Once due, every qualifying human team gets its call-up window with its 1-based turn, not
    // only the first one found.
    if (CallUpNoticeDue(data) > 0)
        for (int i = 0; i < gs.tournament_human_count && i < kHumanSlots; ++i) {
            const int team = gs.tournament_human_teams[i];
            if (!InTable(data.teams, team) || !HasNationalSquad(data.teams[team].country)) continue;
            WindowRequest request{GameWindow::kNationalTeamCallUp};
            request.team = team;
            request.turn = i + 1;
            windows.Show(request);
        }
    result.next = NextScreen::kNationalTeamHub;
    return result;
}

RoundCloseResult NextTurnOrMatchDay(GameData& data, GameWindows& windows, bool human_plays) {
    if (human_plays) return OpenHumanTurn(data, windows);
    PrepareNextMatchDay(data);
    // With no human turn, the match day is prepared here and no auctions are counted.
    return {NextScreen::kMatchDay, 0};
}

}  // namespace

bool LeagueSeasonOver(const GameData& data) {
    return data.league_season_over != 0;
}

void SetLeagueSeasonOver(GameData& data, bool over) {
    data.league_season_over = over ? 1 : 0;
}

// Maps the next day's kind to its human-participation check. Friendlies are checked on
// calendar_day, and any other kind, kSeasonOver among them, gives false.
bool HumanPlaysNextDay(const GameData& data, int kind) {
    switch (kind) {
        case ckFriendly:
            return HumanClubHasFriendly(data, data.game_state.calendar_day);
        case ckNationalLeague:
            return HumanClubInLeague(data);
        case ckNationalCup:
            return HumanClubInNationalCup(data);
        case ckStateChampionship:
            return HumanClubInStateLeague(data);
        case ckContinentalCup:
            return HumanClubInContinentalCup(data);
        case ckClubWorldCup:
            return HumanClubInClubWorldCup(data);
        case ckSecondContinentalCup:
            return HumanClubInSecondCup(data);
        case ckWorldCup:
        case ckAmericasNationsCup:
        case ckEuropeanNationsCup:
            return HumanTeamInNationalTournament(data);
        case ckSuperCup:
            return HumanClubInSuperCup(data);
        default:
            return false;
    }
}

// Example: kDivisionsOf10 on day 95 gives 1 + Random(3). In season 6 or later every count gains 3,
// so day 50 gives 6.
int RandomTransfersAfterLeagueDay(int league_format, int day, int season) {
    int n = 0;
    if (league_format == kDivisionsOf10) {
        if (day < 60)
            n = 3;
        else if (day <= 92)
            n = 1;
        else if (day <= 101)
            n = 1 + Random(3);
        else
            n = 3 + Random(3);
    } else {
        if (day < 63)
            n = 3;
        else if (day <= 119)
            n = 1;
        else if (day <= 135)
            n = Random(2);
        else
            n = 2 + Random(2);
    }
    return season > 5 ? n + 3 : n;
}

void OpenRoundResults(GameData& data) {
    const int kind = data.game_state.match_kind;
    // League tables and world cup groups are closed here; the other kinds' tables are closed in
    // CloseRound.
    if (kind == ckNationalLeague) CloseLeagueTables(data, LeagueSeasonOver(data));
    if (kind == ckWorldCup) CloseNationalTeamGroups(data, ckWorldCup);
}

void PrepareNextMatchDay(GameData& data) {
    t_game_state& gs = data.game_state;
    const int kind = gs.match_kind;
    // Continental cups start on the crSouthAmerica group; every other kind starts on 0.
    data.match_day_group =
        kind == ckContinentalCup || kind == ckSecondContinentalCup ? crSouthAmerica : 0;
    if (kind == ckStateChampionship) {
        data.state_position = 0;
        for (int s = 0; s < kStateCount; ++s)
            if (data.state_leagues[s].active && data.state_leagues[s].has_human_club) {
                data.state_position = s;
                break;
            }
        // Position 0 is also the result when state 0 itself holds a human club. So the fallback
        // (states 25, 18 and 10, then the first active state) runs only while state 0 has no
        // groups.
        if (data.state_position == 0 && data.state_leagues[0].group_count == 0) {
            for (const int s : {25, 18, 10})
                if (data.state_leagues[s].active) {
                    data.state_position = s;
                    break;
                }
            if (data.state_position == 0)
                for (int s = 0; s < kStateCount; ++s)
                    if (data.state_leagues[s].active) {
                        data.state_position = s;
                        break;
                    }
        }
    }
    PrepareComputerLineups();
}

NextScreen StartNextPlayDay(GameData& data) {
    t_game_state& gs = data.game_state;
    gs.match_kind = AdvanceDay(data);
    if (gs.match_kind == kSeasonOver) return NextScreen::kSeasonReview;
    // Loans are returned as of the previous season's last date.
    ReturnLoansAtDaysOpening(data, PreviousSeasonLastDate(data));
    CompleteStadiumWorks(data);
    // The season change counted every squad with no kind set, so nobody was available.
    for (int club = 0; club < ClubLimit(data); ++club) CountSquad(data, club);
    // Asked before the referees are drawn. A human turn goes to the main window without
    // PrepareNextMatchDay.
    const bool human_plays = HumanPlaysOnFirstDay(data);
    DrawRoundReferees();
    if (human_plays) return NextScreen::kMainWindow;
    PrepareNextMatchDay(data);
    return NextScreen::kMatchDay;
}

RoundCloseResult CloseRound(GameData& data, GameWindows& windows) {
    t_game_state& gs = data.game_state;
    const int closed_kind = gs.match_kind;
    // Taken before the calendar moves, so loans ending on the day just played are returned.
    const TDateTime closed_date = TodayDate(data);
    int next_kind = AdvanceDay(data);
    // Only one day of type 1000 or more is skipped, and only a rest day refills energy.
    if (next_kind >= 1000) {
        if (next_kind == dtRestDay) FullEnergyForAll(data);
        next_kind = AdvanceDay(data);
    }
    ReturnLoansAtDaysOpening(data, closed_date);
    CompleteStadiumWorks(data);
    switch (closed_kind) {
        case ckStateChampionship:
            CloseStateTables(data);
            break;
        case ckContinentalCup:
        case ckSecondContinentalCup:
            CloseContinentalGroups(data, closed_kind);
            break;
        case ckAmericasNationsCup:
        case ckEuropeanNationsCup:
            CloseNationalTeamGroups(data, closed_kind);
            break;
        default:
            break;
    }
    // The club world cup draw runs at stage 1; a failed draw ends the season.
    if (next_kind == ckClubWorldCup && gs.club_world_cup_stage == 1) {
        WindowMessages messages(windows);
        if (!DrawClubWorldCup(data, messages)) next_kind = kSeasonOver;
    }
    // Asked before call-ups are released; league and state closes ask again later.
    bool human_plays = HumanPlaysNextDay(data, next_kind);
    gs.match_kind = next_kind;
    if (data.tournament_just_ended) ReleaseCallUps(data);
    data.ResetMatchMarks([](t_player& player) {
        player.on_pitch = 0;
        player.fielded_exhausted = 0;
        player.match_goals = 0;
    });
    ClearMatchStrengths(data);
    data.day_matches.clear();
    DrawRoundReferees();
    // Computer call-ups run once per tournament, when the next day is a national-team
    // tournament's, and everyone's energy is refilled with them.
    if (gs.tournament_callups_done == 0 && IsNationalTeamTournament(next_kind)) {
        CallUpComputerNationalTeams(data);
        FullEnergyForAll(data);
    }
    if (gs.midseason_revaluation_done == 0 && gs.league_round == 1 && gs.league_turn == 2) {
        // Every player on a team, read from the teams' lists: the retired players of every
        // season are never visited. A value reads only its player and his club, so the order
        // the players are valued in does not matter.
        for (int team = 0; team < static_cast<int>(data.teams.size()); ++team)
            for (const int p : data.PlayersOf(team))
                data.players[static_cast<std::size_t>(p)].value =
                    MoneyFromUnits(CalcPlayerValue(data, p));
        gs.midseason_revaluation_done = 1;
    }
    if (next_kind == kSeasonOver) {
        // Season-end job offers go out only in the kDivisionsOf20 format; the screen is then the
        // season review.
        if (gs.league_format == kDivisionsOf20)
            OfferJobsToEmployed(data, windows, FindSeasonEndJobOffers, true);
        return {NextScreen::kSeasonReview, 0};
    }
    // Dismissals, job offers and the state titles belong to the day just closed and read its
    // kind; the next day's kind is back for the screen that follows.
    gs.match_kind = closed_kind;
    if (closed_kind == ckNationalLeague) {
        OfferMidSeasonJobs(data, windows);
        OfferJobsToUnemployed(data, windows);
        ShowDismissals(windows, ProcessCoachDismissals(data));
        // Asked again once the offers and dismissals have run.
        human_plays = HumanPlaysNextDay(data, next_kind);
        const int transfers =
            RandomTransfersAfterLeagueDay(gs.league_format, gs.calendar_day, gs.season);
        for (int i = 0; i < transfers; ++i) MakeRandomComputerTransfer(data, -1);
    } else if (closed_kind == ckStateChampionship) {
        // Every state league's round_played is reset, active or not.
        for (t_state_league& league : data.state_leagues) league.round_played = 0;
        OfferJobsToUnemployed(data, windows);
        ShowDismissals(windows, ProcessCoachDismissals(data));
        if (gs.state_league_round == 8) {
            const StateChampionsTable champions = CloseStateChampionships(data);
            WindowRequest request{GameWindow::kStateChampions};
            // The window reads champions through a pointer to this local, which lives until the
            // block ends.
            request.champions = &champions;
            windows.Show(request);
            ReleaseCoachesWithoutDivision(data, windows);
        }
        human_plays = HumanPlaysNextDay(data, next_kind);
    }
    // The next day's kind is restored before the turn or the match day is opened.
    gs.match_kind = next_kind;
    return NextTurnOrMatchDay(data, windows, human_plays);
}

}  // namespace kv
