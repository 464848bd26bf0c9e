/*
 * Plays a match day group by group: MatchDay picks the groups of today's competition, plays the
 * unwatched ones at once and drives the watched ones tick by tick from a MatchClock, books each
 * group's results, then moves the season's counters on. Goals are drawn before kick-off into
 * Game().goal_schedule by ScheduleGoals, and ScheduledGoalsByTick indexes that schedule by tick so
 * each tick releases only its own goals, and only into matches whose line-ups are regular. The
 * day's state lives in the shared GameData (group, tick, half, quick mode), so Begin must come
 * first and OnClockFired is then called on each firing until finished(). PlayWholeMatchDay runs a
 * whole day on a clock that fires at once.
 */
#include "match/match_day.h"

#include <algorithm>
#include <string_view>

#include "core/field_readers.h"
#include "core/random.h"
#include "core/types.h"
#include "match/automatic_decisions.h"
#include "match/booking.h"
#include "match/brackets.h"
#include "match/day_setup.h"
#include "match/discipline.h"
#include "match/knockout.h"
#include "match/match_engine.h"
#include "match/match_events.h"
#include "match/match_tables.h"
#include "match/result_model.h"
#include "match/zone_engine.h"
#include "season/competition_progress.h"
#include "season/fixture_list.h"
#include "season/human_involvement.h"
#include "season/player_development.h"
#include "season/player_stats.h"

namespace kv {
namespace {

// How long "Desempate por Pênaltis" stays up after the shoot-outs of a day: a glance after a
// two-legged tie or a super cup, long enough to read after a bracket day of single matches,
// whose level ties end the day.
constexpr int kTwoLeggedShootoutPause = 30;
constexpr int kBracketShootoutPause = 3000;

// Handed to SetPlayerEventRecorder while a MatchDay lives, so goals, cards and injuries recorded
// during play reach the season statistics in Game().
void RecordEventOfPlayer(int player, int club, int competition, std::string_view key) {
    RecordPlayerEvent(Game(), player, club, competition, key);
}

// True when record `strength` exists and was flagged irregular; a missing record counts as
// regular.
bool LineupIrregular(int strength) {
    const t_match_strength* s = StrengthAt(strength);
    return s && s->irregular_lineup;
}

// Scans every fixture for one of this kind and owner that falls today; used to skip the second
// continental cup's South American group when it has nothing to play.
bool HasUnplayedFixtureToday(int kind, int owner) {
    const GameData& gd = Game();
    for (int f = 0; f < static_cast<int>(gd.fixtures.size()); ++f)
        if (gd.fixtures[f].kind == kind && gd.fixtures[f].owner == owner && IsFixtureOfToday(f))
            return true;
    return false;
}

// How many groups StartNextGroup walks through for the kind: one per league configuration for the
// national competitions, a fixed count for each continental cup, and 0 for kinds played as one
// group.
int GroupCount(int kind) {
    switch (kind) {
        case ckNationalLeague:
        case ckNationalCup:
            return static_cast<int>(Game().league_configs.size());
        case ckContinentalCup:
            return 5;
        case ckSecondContinentalCup:
            return 3;
        default:
            return 0;
    }
}

// Maps a continental cup's match-day group number to its continent; any other number gives -1,
// which the human-involvement checks receive as it is.
int ContinentOfRegion(int region) {
    switch (region) {
        case crSouthAmerica:
            return ctSouthAmerica;
        case crEurope:
            return ctEurope;
        case crAfrica:
            return ctAfrica;
        case crAsia:
            return ctAsia;
        default:
            return -1;
    }
}

// A clock that never fires by itself: Start only marks it running, so PlayWholeMatchDay can call
// OnClockFired in a loop for as long as the day asks for the clock, with no delay between ticks.
class VirtualClock : public MatchClock {
  public:
    void Start(int) override { running = true; }
    void Stop() override { running = false; }
    bool running = false;
};

}  // namespace

MatchDay::MatchDay(MatchClock& clock, MatchDecisions& decisions, MatchDayView* view)
    : clock_(clock), decisions_(decisions), view_(view) {
    // The day's goals, cards and injuries reach the season statistics while a day is played.
    SetPlayerEventRecorder(RecordEventOfPlayer);
}

// Detaches the recorder, so events recorded after this day no longer reach the statistics hook it
// set.
MatchDay::~MatchDay() {
    SetPlayerEventRecorder(nullptr);
}

// Resets the shared per-day state (first match, first half, watched mode, tick 0) before the first
// group; every later step reads these fields from Game().
void MatchDay::Begin() {
    GameData& gd = Game();
    ReserveMatchDayLists();
    gd.current_match = 1;
    gd.south_second_cup_played = 1;
    gd.substitution_minute = 0;
    gd.half_time = 0;
    gd.half = 1;
    gd.quick_mode = 0;
    gd.clock_tick = 0;
    gd.match_day_calendar_day = gd.game_state.calendar_day;
    gd.results_round_text.clear();
    finished_ = false;
    ClearDayMatches();
    StartFirstGroup();
}

// Empties what one group leaves behind: events, booked players, and the day-match records,
// refilled with kDayMatchRecords blank entries so that matches can be addressed from 1.
void MatchDay::ClearDayMatches() {
    GameData& gd = Game();
    gd.match_events.clear();
    gd.archived_group_first = -1;
    booked_players().clear();
    gd.day_matches.assign(kDayMatchRecords, jogos{});
    gd.day_match_count = 0;
    gd.human_match_count = 0;
    gd.human_match_rows.fill(0);
}

// National competitions start at group 0 and continental cups at group 1, and all four go through
// StartNextGroup; any other kind is set up here as one group, watched on the clock when it has
// matches, otherwise booked straight away.
void MatchDay::StartFirstGroup() {
    GameData& gd = Game();
    const int kind = gd.game_state.match_kind;
    switch (kind) {
        case ckNationalLeague:
        case ckNationalCup:
            gd.match_day_group = 0;
            return StartNextGroup();
        case ckContinentalCup:
        case ckSecondContinentalCup:
            gd.match_day_group = 1;
            return StartNextGroup();
        default:
            break;
    }
    // The other kinds are one group that the window shows (the state championship: its first
    // state).
    SetUpGroupOfKind(kind);
    heading_ = GroupHeading(kind);
    if (gd.day_match_count > 0) return StartOnClock();
    BookGroupResults();
    ContinueAfterGroup();
}

// Decides whether the current group is watched, and may first move match_day_group on: cup rounds
// 0 and 1 skip groups with no fixture in that round, and an idle South American group of the
// second continental cup is skipped with south_second_cup_played cleared. A league group is
// watched for a human club, its show_matches setting or being the fallback league; a fallback
// below the current group is dropped. The group may end up past group_count, which the caller
// checks.
bool MatchDay::ShowsGroup(int group_count) {
    GameData& gd = Game();
    const t_game_state& gs = gd.game_state;
    const int kind = gs.match_kind;
    int& group = gd.match_day_group;
    bool show = false;
    if (kind == ckNationalCup && (gs.national_cup_round == 0 || gs.national_cup_round == 1))
        while (group < group_count &&
               FindFixture(gd, group, ckNationalCup, gs.national_cup_round) == -1)
            ++group;
    if (kind == ckNationalLeague || kind == ckNationalCup) {
        int fallback = kind == ckNationalCup ? NationalCupLeagueToShow(gd) : LeagueToShow(gd);
        if (fallback < group) fallback = -1;
        if (group < group_count) {
            const t_league_config& config = gd.league_configs[group];
            show = config.has_human_club || config.show_matches || group == fallback;
            if (kind == ckNationalCup && gs.national_cup_round == 0 &&
                config.country == kHomeCountry)
                show = true;
        }
    }
    if (kind == ckContinentalCup || kind == ckSecondContinentalCup) show = true;
    if (kind == ckSecondContinentalCup && group == crSouthAmerica &&
        !HasUnplayedFixtureToday(ckSecondContinentalCup, crSouthAmerica)) {
        ++group;
        gd.south_second_cup_played = 0;
    }
    // Continental groups 1 to 4 are watched only when their setting asks for it or a human club
    // plays in that continent's cup; any other continental group keeps the earlier true.
    if (kind == ckContinentalCup && group >= 1 && group <= 4) {
        show = gs.show_continental_matches[group - 1] != 0 ||
               HumanClubInContinentalCupOf(gd, ContinentOfRegion(group));
    }
    return show;
}

// Loops over groups until one is watched with matches, which returns to the clock, or until the
// groups run out, which advances the counters and ends the day. ShowsGroup runs before the bound
// check because it can move the group on itself.
void MatchDay::StartNextGroup() {
    GameData& gd = Game();
    const int kind = gd.game_state.match_kind;
    const int group_count = GroupCount(kind);
    // Quick groups are played here one after the other; a watched group returns to the clock.
    for (;;) {
        const bool show = ShowsGroup(group_count);
        if (gd.match_day_group >= group_count) {
            AdvanceCounters();
            return FinishDay();
        }
        ClearDayMatches();
        gd.substitution_minute = 0;
        gd.half_time = 0;
        gd.half = 1;
        gd.quick_mode = show ? 0 : 1;
        SetUpGroup(kind);
        heading_ = GroupHeading(kind);
        // A group with nothing to play today is booked at once rather than shown empty.
        if (show && gd.day_match_count > 0) return StartOnClock();
        // A watched group with no matches is played quickly as well, so it is booked like any
        // other before the next group.
        gd.quick_mode = 1;
        PlayGroupQuickly();
        ++gd.match_day_group;
    }
}

// Hands a watched group to the clock: for the four competitions that draw referees, the first
// twelve day matches take the round's referees in order. KickOff waits for the first firing, at
// tick 0.
void MatchDay::StartOnClock() {
    GameData& gd = Game();
    const int kind = gd.game_state.match_kind;
    gd.quick_mode = 0;
    gd.clock_tick = 0;
    if (kind == ckNationalLeague || kind == ckNationalCup || kind == ckContinentalCup ||
        kind == ckSecondContinentalCup) {
        // Only twelve referees are drawn for a round; later matches have none of their own.
        for (int i = 1; i <= gd.day_match_count; ++i)
            gd.day_matches[i].referee = i <= 12 ? gd.game_state.round_referees[i - 1] : 0;
    }
    interval_ = GroupInterval();
    if (view_) view_->GroupStarted(heading_, true);
    StartClock();
}

// Chooses the clock delay: match_delay when a human team takes part in the current competition,
// match_delay_no_humans otherwise. Friendlies always count as human, and so do continental cup
// groups from 3 on, whatever their clubs.
int MatchDay::GroupInterval() const {
    const GameData& gd = Game();
    const t_game_state& gs = gd.game_state;
    bool human = false;
    switch (gs.match_kind) {
        case ckFriendly:
            human = true;
            break;
        case ckNationalLeague:
            human = HumanClubInLeague(gd);
            break;
        case ckNationalCup:
            human = HumanClubInNationalCup(gd);
            break;
        case ckStateChampionship:
            human = HumanClubInStateLeague(gd);
            break;
        case ckContinentalCup:
            human = gd.match_day_group >= 3 ||
                    HumanClubInContinentalCupOf(gd, ContinentOfRegion(gd.match_day_group));
            break;
        case ckClubWorldCup:
            human = HumanClubInClubWorldCup(gd);
            break;
        case ckSecondContinentalCup:
            human = HumanClubInSecondCupOf(gd, ContinentOfRegion(gd.match_day_group));
            break;
        case ckWorldCup:
        case ckAmericasNationsCup:
        case ckEuropeanNationsCup:
            human = HumanTeamInNationalTournament(gd);
            break;
        case ckSuperCup:
            human = HumanClubInSuperCup(gd);
            break;
        default:
            break;
    }
    return human ? gs.match_delay : gs.match_delay_no_humans;
}

void MatchDay::StartClock() {
    clock_running_ = true;
    clock_.Start(interval_);
}

void MatchDay::StopClock() {
    clock_running_ = false;
    clock_.Stop();
}

// Copies each side's eleven players and position codes from its strength record into the day
// match, with zeros when the record is missing, and draws the match's goals; the schedule is
// cleared first so it holds only this group's goals.
void MatchDay::KickOff() {
    GameData& gd = Game();
    gd.goal_schedule.clear();
    for (int i = 1; i <= gd.day_match_count; ++i) {
        jogos& m = gd.day_matches[i];
        for (int side = 0; side < 2; ++side) {
            const t_match_strength* s = StrengthAt(m.strength_slot[side]);
            for (int slot = 0; slot < 11; ++slot) {
                m.lineup[side][slot] = s ? s->players[slot] : 0;
                m.positions[side][slot] = s ? s->slot_positions[slot] : 0;
            }
        }
        ScheduleGoals(i);
    }
}

// Draws a match's result before it is played and spreads its goals over distinct ticks. The rating
// difference of the two line-ups plus home minus away reputation is clamped to
// ±kMaxRatingDifference; a home team whose index lies past the clubs, or any Club World Cup match,
// counts as neutral. Goals beyond kLastTick are dropped so each goal can take its own tick.
void MatchDay::ScheduleGoals(int match) {
    GameData& gd = Game();
    const jogos* m = DayMatchAt(match);
    if (!m) return;
    const t_team* h = TeamAt(m->team[0]);
    const t_team* a = TeamAt(m->team[1]);
    const int kind = gd.game_state.match_kind;
    int r = RatingDifference(m->strength_slot[0], m->strength_slot[1]);
    r += (h ? h->reputation : 0) - (a ? a->reputation : 0);
    r = std::clamp(r, -kMaxRatingDifference, kMaxRatingDifference);
    const bool neutral = m->team[0] >= ClubCount(gd) || kind == ckClubWorldCup;
    const bool cup = kind == ckNationalCup || kind == ckContinentalCup ||
                     kind == ckSecondContinentalCup || kind == ckSuperCup;
    const PreMatchOutcome result = PreMatchResult(r, neutral, cup);
    ReseedFromClockMidPlay();
    const int goals =
        std::clamp(result.home_goals, 0, kLastTick) + std::clamp(result.away_goals, 0, kLastTick);
    const int total = std::min(goals, kLastTick);
    int ticks[kLastTick];
    for (int g = 0; g < total; ++g) {
        int t;
        // Each tick is redrawn until no earlier goal of this match holds it; capping total at
        // kLastTick leaves enough distinct ticks.
        do t = RandInt(kLastTick) + 1;
        while (std::find(ticks, ticks + g, t) != ticks + g);
        ticks[g] = t;
        // The side follows the draw order, not the tick: with a 2–1 result, goals 0 and 1 go to
        // side 1 and goal 2 to side 2.
        const int side = g < result.home_goals ? 1 : 2;
        gd.goal_schedule.push_back({match, side, t});
    }
}

// Plays a group with no clock: kicks off, indexes the fresh schedule once, then runs every tick
// for every match, releasing each tick's goals after that match's play, and books the group. Ticks
// past the second half are played only by matches whose last_tick reaches them.
void MatchDay::PlayGroupQuickly() {
    GameData& gd = Game();
    gd.substitution_minute = 0;
    gd.half_time = 0;
    KickOff();
    if (view_) view_->SidesKickedOff();
    gd.clock_tick = 0;
    const int count = gd.day_match_count;
    goals_by_tick_.Index();
    for (int tick = 1; tick <= kLastTick; ++tick) {
        const bool goals = goals_by_tick_.Any(tick);
        for (int i = 1; i <= count; ++i) {
            jogos& m = gd.day_matches[i];
            if (tick <= kSecondHalfLastTick || tick <= m.last_tick) PlayTick(i, nullptr);
            if (goals) goals_by_tick_.Release(tick, i, nullptr);
        }
    }
    BookGroupResults();
}

// The side a human coach edits: 2 only when the away team is human and the home team is not, so a
// match between two humans, or between none, gives side 1.
int MatchDay::LineupSideOf(int match) const {
    const jogos* m = DayMatchAt(match);
    if (!m) return 1;
    return IsHumanTeam(m->team[1]) && !IsHumanTeam(m->team[0]) ? 2 : 1;
}

void MatchDay::ChangeLineup(int match, int side) {
    GameData& gd = Game();
    gd.current_match = match;
    gd.lineup_side = side;
    decisions_.ChangeLineup(match, side);
}

// One tick of the watched group. in_tick_ blocks a nested call while decisions are asked for, and
// the clock stays stopped for the whole tick. Tick 0 means the group has not kicked off yet. After
// kFirstHalfLastTick human coaches may rearrange at half time; after kLastTick the group is booked
// and the day goes on, otherwise the clock restarts.
void MatchDay::OnClockFired() {
    if (in_tick_ || finished_) return;
    GameData& gd = Game();
    in_tick_ = true;
    StopClock();
    // The kick-off writes a new schedule, indexed at once; one that grew or moved since it was
    // indexed is indexed again.
    if (gd.clock_tick == 0) {
        KickOff();
        if (view_) view_->SidesKickedOff();
        goals_by_tick_.Index();
    } else {
        goals_by_tick_.IndexIfChanged();
    }
    const int tick = ++gd.clock_tick;
    if (tick == 1) gd.half = 1;
    if (tick == kFirstHalfLastTick + 1 && view_) view_->SecondHalfKicksOff();
    const bool goals = goals_by_tick_.Any(tick);
    for (int i = 1; i <= gd.day_match_count; ++i) {
        jogos& m = gd.day_matches[i];
        int e = -1;
        // Regulation ticks are played by every match, later ticks only by a match whose last_tick
        // reaches them; PlayTick gives the index of an event it recorded, or a negative value.
        if (tick <= kSecondHalfLastTick || m.last_tick >= tick) e = PlayTick(i, &decisions_);
        // Scheduled goals are released after the match's own play for the tick, whether or not it
        // played.
        if (goals) goals_by_tick_.Release(tick, i, view_);
        if (e < 0) continue;
        if (view_) view_->EventHappened(e);
        const t_match_event ev = gd.match_events[e];
        // A human club's player sent off: its coach rearranges the team at once.
        if (ev.kind == meCard && ev.value > 1 && IsHumanTeam(ev.team))
            ChangeLineup(i, ev.team == m.team[0] ? 1 : 2);
    }
    if (view_) view_->ClockTicked(tick);
    // Half time happens inside this tick: with the halftime window on and any human coach, each
    // human match is offered a line-up change, then the second half is set before the next firing.
    if (tick == kFirstHalfLastTick) {
        gd.lineup_side = 1;
        gd.half_time = 1;
        if (gd.game_state.halftime_window && gd.game_state.human_count > 0)
            for (int r = 0; r < gd.human_match_count; ++r) {
                const int match = gd.human_match_rows[r];
                ChangeLineup(match, LineupSideOf(match));
            }
        gd.half = 2;
        gd.half_time = 0;
        if (view_) view_->SecondHalfStarts();
    }
    // The tick counter is reset before booking so the next group kicks off afresh, and in_tick_ is
    // cleared because booking and the next group may ask decisions and start the clock again.
    if (tick == kLastTick) {
        gd.clock_tick = 0;
        in_tick_ = false;
        BookGroupResults();
        return ContinueAfterGroup();
    }
    in_tick_ = false;
    StartClock();
}

// Keys 1 to 6 set match_delay from slow to fast, for example key 3 gives 600; any other key
// changes nothing.
void MatchDay::SetSpeedKey(int key) {
    static constexpr int kDelays[] = {3000, 2000, 600, 300, 100, 50};
    if (key < 1 || key > 6) return;
    GameData& gd = Game();
    gd.game_state.match_delay = kDelays[key - 1];
    KeyPressed();
}

// Takes match_delay as the interval, whatever GroupInterval chose. Between ticks the clock
// restarts with it at once; during a tick it is stopped, and StartClock at the tick's end uses the
// new interval_.
void MatchDay::KeyPressed() {
    interval_ = Game().game_state.match_delay;
    if (clock_running_ && !in_tick_) StartClock();
}

// Lets a human coach stop a watched match for a line-up change; ignored once the day is over or
// for a match number past today's matches. The clock restarts only if it was running and it is not
// half time.
void MatchDay::PauseForLineup(int match) {
    if (finished_ || !DayMatchAt(match) || match > Game().day_match_count) return;
    // Inside a tick the clock is already stopped; the tick starts it again when it ends.
    const bool restart = clock_running_;
    StopClock();
    ChangeLineup(match, LineupSideOf(match));
    if (restart && !Game().half_time) StartClock();
}

// Books the group's matches, then settles the two-legged ties that today's legs complete, showing
// the shoot-out notice briefly and only for a watched group. The archive runs after booking so
// that its failure cannot undo the results; league squads develop last.
void MatchDay::BookGroupResults() {
    GameData& gd = Game();
    gd.results_heading = heading_;
    StopClock();
    BookGroupMatches();
    const bool shown = !gd.quick_mode;
    const bool shootouts = CompletesTwoLeggedTies() && DecideTwoLeggedTies(&decisions_);
    if (shootouts && shown && view_) view_->ShootoutsDecided(kTwoLeggedShootoutPause);
    try {
        ArchiveDayMatches();
    } catch (...) {
        // Only the archive is guarded: a failure there leaves the day's results booked.
    }
    if (gd.game_state.match_kind == ckNationalLeague) DevelopGroupSquads();
    if (view_) view_->GroupBooked(shown);
}

void MatchDay::DevelopGroupSquads() {
    // The squads of a league group are not read again today once it is booked and archived,
    // and its recovery has just read their records: they develop now rather than in the pass
    // over every club after the last group, which takes the clubs without a match today.
    GameData& gd = Game();
    std::vector<int> teams;
    teams.reserve(static_cast<std::size_t>(gd.day_match_count) * 2);
    for (int i = 1; i <= gd.day_match_count; ++i)
        for (const int team : gd.day_matches[static_cast<std::size_t>(i)].team)
            teams.push_back(team);
    // The squads are noted in marks_cleared_, which FinishDay passes to ResetMatchMarksBut and
    // then empties.
    DevelopSquadsClearingMarks(gd, teams, marks_cleared_);
}

// After a group: the grouped competitions move to their next group, the state championship to its
// next state, and the single-group kinds settle their day's knock-outs; a super cup's shoot-out
// notice gets the short pause, any other the long one.
void MatchDay::ContinueAfterGroup() {
    GameData& gd = Game();
    bool shootouts = false;
    switch (gd.game_state.match_kind) {
        case ckNationalLeague:
        case ckNationalCup:
        case ckContinentalCup:
        case ckSecondContinentalCup:
            ++gd.match_day_group;
            return StartNextGroup();
        case ckStateChampionship:
            return FinishStateRound();
        case ckClubWorldCup:
            shootouts = FinishClubWorldCupDay(&decisions_);
            break;
        case ckWorldCup:
            shootouts = FinishWorldCupDay(&decisions_);
            break;
        case ckAmericasNationsCup:
        case ckEuropeanNationsCup:
            shootouts = FinishNationsCupDay(&decisions_);
            break;
        case ckSuperCup:
            shootouts = FinishSuperCup(&decisions_);
            break;
        default:
            break;
    }
    if (shootouts && view_)
        view_->ShootoutsDecided(gd.game_state.match_kind == ckSuperCup ? kTwoLeggedShootoutPause
                                                                       : kBracketShootoutPause);
    FinishDay();
}

// Keeps the state final's score for the two-legged decision: in round 6 of phase 2 the first leg
// is stored with the sides swapped, so team A's goals are the away side's, and in round 7 A is at
// home. Only day match 1 is read.
void MatchDay::StoreStateFinals() {
    GameData& gd = Game();
    const t_game_state& gs = gd.game_state;
    if (gs.state_league_phase != 2 || gd.day_match_count < 1) return;
    if (gd.state_position < 0 || gd.state_position >= kStateCount) return;
    t_state_league& s = gd.state_leagues[gd.state_position];
    const jogos& m = gd.day_matches[1];
    if (gs.state_league_round == 6) {
        s.final_goals_a1 = m.goals[1];
        s.final_goals_b1 = m.goals[0];
    } else if (gs.state_league_round == 7) {
        s.final_goals_a2 = m.goals[0];
        s.final_goals_b2 = m.goals[1];
    }
}

// Plays the remaining states one after another: each active state whose round is not played yet is
// set up in turn, one with a human club on the clock and the rest at once. Finals are stored at
// the top of every pass, so the state just played, quickly or on the clock, keeps its final's
// score.
void MatchDay::FinishStateRound() {
    GameData& gd = Game();
    for (;;) {
        StoreStateFinals();
        int next = -1;
        for (int s = 0; s < kStateCount && next < 0; ++s)
            if (gd.state_leagues[s].active && !gd.state_leagues[s].round_played) next = s;
        if (next < 0) break;
        gd.state_position = next;
        gd.half = 1;
        ClearDayMatches();
        gd.substitution_minute = 0;
        gd.half_time = 0;
        const bool shown = gd.state_leagues[next].has_human_club;
        gd.quick_mode = shown ? 0 : 1;
        SetUpStateGroup();
        heading_ = GroupHeading(ckStateChampionship);
        if (shown && gd.day_match_count > 0) return StartOnClock();
        gd.quick_mode = 1;
        PlayGroupQuickly();
    }
    AdvanceCounters();
    FinishDay();
}

// Moves the season on once the day's groups are done. The league counts its round up to
// kLastRound; a turn ends after 10 rounds in format 4 and after 20 otherwise, the first turn
// restarting at round 1 of the second, the second ending the season.
void MatchDay::AdvanceCounters() {
    GameData& gd = Game();
    t_game_state& gs = gd.game_state;
    switch (gs.match_kind) {
        case ckNationalLeague: {
            DevelopPlayersClearingMarks(gd, marks_cleared_);
            CountUpTo(gs.league_round, kLastRound);
            const int last = gs.league_format == 4 ? 10 : 20;
            if (gs.league_round >= last) {
                if (gs.league_turn == 1) {
                    gs.league_turn = 2;
                    gs.league_round = 1;
                } else {
                    gd.league_season_over = 1;
                }
            }
            break;
        }
        case ckNationalCup:
            AdvanceNationalCupCounters(gs.national_cup_round, gs.national_cup_leg);
            break;
        case ckContinentalCup:
            AdvanceContinentalCupCounters(false, gs.continental_cup_phase, gs.continental_cup_round,
                                          gs.continental_cup_leg);
            break;
        case ckSecondContinentalCup:
            AdvanceContinentalCupCounters(true, gs.second_cup_phase, gs.second_cup_round,
                                          gs.second_cup_leg);
            break;
        case ckStateChampionship: {
            // After round 6 of phase 1 the state championship starts phase 2 at round 1. Without a
            // human club, the shown state becomes the first active one of the three listed, else
            // the first active state.
            CountUpTo(gs.state_league_round, kLastRound);
            if (gs.state_league_round == 6 && gs.state_league_phase == 1) {
                gs.state_league_phase = 2;
                gs.state_league_round = 1;
            }
            if (!HumanClubInStateLeague(gd)) {
                int shown = -1;
                for (int s : {25, 18, 10})
                    if (shown < 0 && gd.state_leagues[s].active) shown = s;
                for (int s = 0; shown < 0 && s < kStateCount; ++s)
                    if (gd.state_leagues[s].active) shown = s;
                if (shown >= 0) gd.state_position = shown;
            }
            DevelopPlayersClearingMarks(gd, marks_cleared_);
            break;
        }
        default:
            break;
    }
}

// Closes the day: clears played_match on every player outside marks_cleared_, whose squads were
// cleared during development, and marks the day finished so that later clock firings are ignored.
void MatchDay::FinishDay() {
    GameData& gd = Game();
    StopClock();
    // The "took part" mark has served the day's development; the next day sets it afresh. The
    // squads the development visited had theirs cleared there.
    gd.ResetMatchMarksBut([](t_player& p) { p.played_match = 0; }, marks_cleared_);
    marks_cleared_.clear();
    finished_ = true;
    if (view_) view_->DayFinished();
}

// Scheduled goals count only in a match whose two line-ups are both regular; a missing day match
// counts none.
bool ScheduledGoalsCount(int match) {
    const jogos* m = DayMatchAt(match);
    return m && !LineupIrregular(m->strength_slot[0]) && !LineupIrregular(m->strength_slot[1]);
}

namespace {

// Books one scheduled goal of day match `match` (whose scheduled goals count) as a goal event,
// now and then an own goal, and shows it in `view` when given; false when it is not booked.
bool ReleaseGoal(const t_scheduled_goal g, int match, jogos& m, MatchDayView* view) {
    // Side 1 is the home team and 2 the away team; any other value is dropped. An own goal, when
    // RandInt(40) falls below 2, takes its scorer from the other side's record while the goal
    // still counts for g.side. Without a scorer nothing is booked, so the final score can fall
    // short of the drawn one.
    if (g.side != 1 && g.side != 2) return false;
    const int own = g.side - 1;
    const bool own_goal = RandInt(40) < 2;
    const t_match_strength* s = StrengthAt(m.strength_slot[own_goal ? 1 - own : own]);
    const int scorer = s ? ChooseScorer(*s, -1, own_goal ? -2 : -1) : -1;
    if (scorer <= 0) return false;
    const int e = RecordMatchEvent(g.side, scorer, match, -1, meGoal);
    m.goals[own] += 1;
    m.shots[own] += 1;
    if (e >= 0 && view) view->EventHappened(e);
    return true;
}

}  // namespace

// Releases one match's goals at one tick by scanning the whole schedule;
// ScheduledGoalsByTick::Release does the same from its index.
int ReleaseScheduledGoals(int tick, int match, MatchDayView* view) {
    GameData& gd = Game();
    if (!ScheduledGoalsCount(match)) return 0;
    jogos& m = gd.day_matches[match];
    int released = 0;
    for (std::size_t i = 0; i < gd.goal_schedule.size(); ++i) {
        const t_scheduled_goal g = gd.goal_schedule[i];
        if (g.tick == tick && g.match == match) released += ReleaseGoal(g, match, m, view) ? 1 : 0;
    }
    return released;
}

// Indexes again when never indexed, or when the schedule's storage or size differs from what the
// last Index saw.
void ScheduledGoalsByTick::IndexIfChanged() {
    const std::vector<t_scheduled_goal>& schedule = Game().goal_schedule;
    if (first_.empty() || schedule.data() != table_ || schedule.size() != size_) Index();
}

void ScheduledGoalsByTick::Index() {
    const std::vector<t_scheduled_goal>& schedule = Game().goal_schedule;
    table_ = schedule.data();
    size_ = schedule.size();
    // A counting sort by tick, which keeps the schedule's order within a tick; a goal at no
    // tick of a match is left out, as no tick asks for it.
    first_.assign(kLastTick + 2, 0);
    for (const t_scheduled_goal& g : schedule)
        if (g.tick >= 1 && g.tick <= kLastTick) ++first_[static_cast<std::size_t>(g.tick) + 1];
    for (std::size_t t = 1; t < first_.size(); ++t) first_[t] += first_[t - 1];
    goals_.resize(static_cast<std::size_t>(first_.back()));
    // next holds each tick's next free place in goals_, starting at the tick's first.
    std::vector<std::int32_t> next(first_.begin(), first_.end() - 1);
    for (std::size_t i = 0; i < schedule.size(); ++i) {
        const int tick = schedule[i].tick;
        if (tick >= 1 && tick <= kLastTick)
            goals_[static_cast<std::size_t>(next[static_cast<std::size_t>(tick)]++)] =
                static_cast<std::int32_t>(i);
    }
}

// The number of goals indexed at the tick; 0 outside 1..kLastTick or before any Index.
std::int32_t ScheduledGoalsByTick::Count(int tick) const {
    if (tick < 1 || tick > kLastTick || first_.empty()) return 0;
    return first_[static_cast<std::size_t>(tick) + 1] - first_[static_cast<std::size_t>(tick)];
}

// Finds the match's first goal within the tick's slice before checking regularity, so a tick
// holding only other matches' goals costs just the search; goals are booked in schedule order.
int ScheduledGoalsByTick::Release(int tick, int match, MatchDayView* view) const {
    if (!Any(tick)) return 0;
    GameData& gd = Game();
    const auto begin = goals_.begin() + first_[static_cast<std::size_t>(tick)];
    const auto end = goals_.begin() + first_[static_cast<std::size_t>(tick) + 1];
    auto at = std::find_if(begin, end, [&](std::int32_t i) {
        return gd.goal_schedule[static_cast<std::size_t>(i)].match == match;
    });
    if (at == end || !ScheduledGoalsCount(match)) return 0;
    jogos& m = gd.day_matches[match];
    int released = 0;
    for (; at != end; ++at) {
        const t_scheduled_goal g = gd.goal_schedule[static_cast<std::size_t>(*at)];
        if (g.match == match) released += ReleaseGoal(g, match, m, view) ? 1 : 0;
    }
    return released;
}

// Runs a day without real time: Begin plays quick groups at once, and each time a group is handed
// to the clock the loop fires it until the day finishes or no longer asks for the clock.
void PlayWholeMatchDay(MatchDecisions& decisions, MatchDayView* view) {
    VirtualClock clock;
    MatchDay day(clock, decisions, view);
    day.Begin();
    while (!day.finished() && clock.running) day.OnClockFired();
}

// The same with AutomaticDecisions for every coach and the view parameter left at its default.
void PlayWholeMatchDay() {
    AutomaticDecisions decisions;
    PlayWholeMatchDay(decisions);
}

}  // namespace kv
