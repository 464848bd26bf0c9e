/*
 * Books a finished group of matches of one kind: results go to fixtures, all-time records, table
 * tallies, coach season stats, the result history and club cash, and then every player of the
 * playing clubs recovers energy. BookGroupMatches drives this match by match and calls
 * RecoverTeamsOfGroup once at the end. ArchiveDayMatches then copies each match and its events
 * into the season archives and notes where the group starts, so ArchiveShootout can later add
 * shootout scores to those records. ReserveSeasonArchives sizes those archives ahead of the
 * season. All functions reach the game through Game() and read the day's matches from day_matches,
 * numbered from 1.
 */
#include "match/booking.h"

#include <algorithm>
#include <bit>
#include <cstdint>
#include <vector>

#include "core/dates.h"
#include "core/lookups.h"
#include "core/money.h"
#include "core/random.h"
#include "core/tallies.h"
#include "core/types.h"
#include "match/match_tables.h"
#include "match/ratings.h"
#include "match/round_even.h"
#include "platform/base/fresh_memory.h"
#include "season/club_finances.h"
#include "season/histories.h"
#include "season/news.h"

namespace kv {
namespace {

t_finance* FinanceOf(int team) {
    return TableEntry(Game().finances, team);
}

// Stats go only to a club that has a coach; CoachOfTeam returning a negative index skips the call.
void CoachStat(int team, int amount, const char* key) {
    const int coach = CoachOfTeam(team);
    if (coach >= 0) AddCoachSeasonStat(Game(), coach, team, amount, key);
}

// Picks the value for a 1-based division from the list, or 0 when the division is past the list's
// end. ByDivision(2, {5, 4, 3, 2}) gives 4, while ByDivision(4, {3, 2, 1}) gives 0.
int ByDivision(int division, std::initializer_list<int> points) {
    int d = 1;
    for (int p : points) {
        if (d == division) return p;
        ++d;
    }
    return 0;
}

// Table tallies are booked for every league match but in the other competitions only while their
// group stage runs: state rounds below 6, cup and tournament rounds below 4.
bool TallyRound(int kind) {
    const t_game_state& gs = Game().game_state;
    switch (kind) {
        case ckNationalLeague:
            return true;
        case ckStateChampionship:
            return gs.state_league_round < 6;
        case ckContinentalCup:
            return gs.continental_cup_round < 4;
        case ckSecondContinentalCup:
            return gs.second_cup_round < 4;
        case ckWorldCup:
        case ckAmericasNationsCup:
        case ckEuropeanNationsCup:
            return gs.tournament_round < 4;
        // The super cup has no table, and the per-kind tallies stop at kind 9.
        default:
            return false;
    }
}

// Only human clubs losing by at least first_class_margin react. The news item is posted and
// heavy_defeat set to the excess plus one, capped at kHeaviestDefeat - first_class_margin + 1; a
// margin of 5 over a threshold of 3 stores 3.
void HeavyDefeat(int loser, int margin, int first_class_margin) {
    t_team* t = TeamAt(loser);
    if (!t || !t->human || margin < first_class_margin) return;
    AddNewsItem(Game(), loser, neFansProtest, 0, 0, 0, 0);
    t->heavy_defeat =
        std::min(margin - first_class_margin + 1, kHeaviestDefeat - first_class_margin + 1);
}

// With sign_test a wage bill of zero or below is added to cash as it stands; in every other case
// the bill's value is taken from cash. Either way the bill is also added to the wages paid in the
// books.
void PayWages(int team, bool sign_test) {
    t_team* t = TeamAt(team);
    t_finance* f = FinanceOf(team);
    if (!t || !f) return;
    if (sign_test && f->wage_bill <= 0)
        t->cash = AddToCash(t->cash, MoneyFromUnits(f->wage_bill));
    else
        t->cash = AddToCash(t->cash, -MoneyFromUnits(f->wage_bill));
    AddToBooks(f->wages_paid, f->wage_bill);
}

// The amount goes to cash after MoneyFromUnits conversion; the books record it in units, and only
// when the club has a finance record.
void ReceiveGate(int team, int amount) {
    t_team* t = TeamAt(team);
    if (!t) return;
    t->cash = AddToCash(t->cash, MoneyFromUnits(amount));
    if (t_finance* f = FinanceOf(team)) AddToBooks(f->gate_receipts, amount);
}

void PayLoanInterest(int team) {
    ChargeLoanInterest(Game(), team);
}

// Indexed by kind - 1, so kind must be at least 1. A win gives 3 points and a draw 1 to each side,
// and goals are added from both sides' view.
void BookAllTimeRecord(int kind, int home, int away, int gh, int ga) {
    t_team* h = TeamAt(home);
    t_team* a = TeamAt(away);
    if (!h || !a) return;
    t_alltime_tally& rh = h->alltime_record[kind - 1];
    t_alltime_tally& ra = a->alltime_record[kind - 1];
    // Held at the load's bound: a club at it plays on and saves a game the load takes.
    if (gh > ga)
        AddToCount(rh.points, 3);
    else if (ga > gh)
        AddToCount(ra.points, 3);
    else
        AddToCount(rh.points, 1), AddToCount(ra.points, 1);
    AddToCount(rh.goals_for, gh);
    AddToCount(rh.goals_against, ga);
    AddToCount(ra.goals_for, ga);
    AddToCount(ra.goals_against, gh);
}

// Clubs without a match-strength record keep their bench as it is.
void ClearBench(int team) {
    const t_team* t = TeamAt(team);
    if (t_match_strength* s = t ? StrengthAt(t->match_strength_index) : nullptr)
        std::fill(std::begin(s->bench), std::end(s->bench), 0);
}

// Shots are raised to at least 1 on each side. A loser's possession is cut to 90% (60 becomes 54)
// before a style-2 side is cut to 70%, so a losing style-2 side keeps 63% of its figure.
void AdjustStatistics(jogos& m) {
    for (int s = 0; s < 2; ++s)
        if (m.shots[s] == 0) m.shots[s] = 1;
    if (m.goals[0] != m.goals[1]) {
        const int loser = m.goals[0] < m.goals[1] ? 0 : 1;
        m.possession[loser] = RoundEven(0.9 * m.possession[loser]);
    }
    for (int s = 0; s < 2; ++s) {
        const t_team* t = TeamAt(m.team[s]);
        if (t && t->playing_style == 2) m.possession[s] = RoundEven(0.7 * m.possession[s]);
    }
}

}  // namespace

// Attendance on the fixture is the sum of the four sectors; the fixture is marked played even when
// goals are 0-0.
void WriteResultToFixture(int fixture, int match) {
    GameData& gd = Game();
    const jogos* m = DayMatchAt(match);
    if (!m || !InTable(gd.fixtures, fixture)) return;
    t_fixture& f = gd.fixtures[fixture];
    f.home_goals = m->goals[0];
    f.away_goals = m->goals[1];
    f.attendance = m->sector_attendance[0] + m->sector_attendance[1] + m->sector_attendance[2] +
                   m->sector_attendance[3];
    f.gate_income = m->gate_income;
    f.played = 1;
}

void BookTeamTallies(int kind, int home, int away, int gh, int ga) {
    t_team* h = TeamAt(home);
    t_team* a = TeamAt(away);
    // Kinds outside 1..kCompetitionKindCount - 1 are ignored, as is a match with a club out of the
    // table.
    if (!h || !a || kind < 1 || kind >= kCompetitionKindCount) return;
    // On a draw winner and loser still hold away and home but are only used when decided is true.
    const bool decided = gh != ga;
    const int winner = gh > ga ? home : away;
    const int loser = gh > ga ? away : home;
    t_team* w = gh > ga ? h : a;
    t_team* l = gh > ga ? a : h;

    CoachStat(home, 1, "j");
    CoachStat(away, 1, "j");
    // National-team tournaments book their win and loss stats here; the club competitions do it
    // after the switch below.
    if (IsNationalTeamTournament(kind)) {
        if (decided) {
            CoachStat(winner, 5, "pr");
            CoachStat(winner, 1, "v");
            CoachStat(loser, 1, "d");
        } else {
            CoachStat(home, 2, "pr");
            CoachStat(away, 2, "pr");
        }
    }
    // last_result is 1 for a win, 2 for a loss, 0 for a draw.
    if (TallyRound(kind)) {
        const int k = kind;
        if (decided) {
            w->points[k] += 3, w->wins[k] += 1, w->played[k] += 1;
            l->losses[k] += 1, l->played[k] += 1;
            w->last_result = 1;
            l->last_result = 2;
        } else {
            h->points[k] += 1, h->played[k] += 1;
            a->points[k] += 1, a->played[k] += 1;
            h->last_result = a->last_result = 0;
        }
        h->goals_for[k] += gh, h->goals_against[k] += ga;
        a->goals_for[k] += ga, a->goals_against[k] += gh;
    }

    // Coach points depend on the division. A first-division winner gets 5 and a fourth-division
    // winner 2; a draw gives the home coach nothing past the third division but the away coach 1
    // in the fourth.
    switch (kind) {
        case ckNationalLeague:
            if (decided) {
                CoachStat(winner, ByDivision(w->division, {5, 4, 3, 2}), "pr");
            } else {
                CoachStat(home, ByDivision(h->division, {3, 2, 1}), "pr");
                CoachStat(away, ByDivision(a->division, {4, 3, 2, 1}), "pr");
            }
            break;
        case ckNationalCup:
            if (decided) {
                // A national-cup winner earns points only when the loser is in divisions 1 to 4.
                if (l->division >= 1 && l->division <= 4) CoachStat(winner, 5, "pr");
            } else {
                CoachStat(home, 2, "pr");
                CoachStat(away, 2, "pr");
            }
            break;
        case ckStateChampionship:
            if (decided) {
                CoachStat(winner, ByDivision(w->state_division, {3, 2, 1, 1}), "pr");
            } else {
                CoachStat(home, ByDivision(h->state_division, {2, 1}), "pr");
                CoachStat(away, ByDivision(a->state_division, {2, 1}), "pr");
            }
            break;
        case ckContinentalCup:
        case ckSecondContinentalCup: {
            const bool first = kind == ckContinentalCup;
            if (decided) {
                // Set here as well so knockout matches, which get no table tally, still update
                // last_result.
                w->last_result = 1;
                l->last_result = 2;
                CoachStat(winner, first ? 5 : 4, "pr");
            } else {
                h->last_result = a->last_result = 0;
                CoachStat(home, 3, "pr");
                CoachStat(away, first ? 4 : 2, "pr");
            }
            break;
        }
        default:
            break;
    }
    const bool wins_and_losses = kind == ckNationalLeague || kind == ckNationalCup ||
                                 kind == ckStateChampionship || kind == ckContinentalCup ||
                                 kind == ckSecondContinentalCup;
    if (decided && wins_and_losses) {
        CoachStat(winner, 1, "v");
        CoachStat(loser, 1, "d");
    }
    // Margins are taken from each side's point of view, so the winner's negative margin never
    // reaches the threshold.
    HeavyDefeat(home, ga - gh, kHeavyDefeatAtHome);
    HeavyDefeat(away, gh - ga, kHeavyDefeatAway);
}

namespace {

// Recovery depends on age and on whether the player played. An outfield player of 30 who played
// gains 20, a keeper of that age 10, and a rested 25-year-old 55. Stars gain 3 more.
void Recover(t_player* p) {
    const int age = p->age;
    int gain;
    if (p->played_match) {
        static constexpr int kOutfield[] = {10, 20, 30, 40, 50};
        static constexpr int kKeeper[] = {5, 10, 14, 18, 20};
        const int band = age < 27 ? 0 : age <= 33 ? 1 : age <= 45 ? 2 : age <= 55 ? 3 : 4;
        gain = p->position == posGoalkeeper ? kKeeper[band] : kOutfield[band];
    } else {
        static constexpr int kRested[] = {55, 40, 30, 20, 10, 5};
        const int band = age < 26    ? 0
                         : age <= 35 ? 1
                         : age <= 45 ? 2
                         : age <= 55 ? 3
                         : age <= 70 ? 4
                                     : 5;
        gain = kRested[band];
    }
    p->energy += gain;
    if (p->star) p->energy += 3;
    // Below 30, a computer club's player is given 20 + RandInt(20) in place of his computed
    // energy; a human club's player keeps it.
    if (p->energy < 30) {
        const t_team* club = TeamAt(p->team);
        if (club && !club->human) p->energy = 20 + RandInt(20);
    }
    // The result is held within 0..100, with a negative value becoming 5 rather than 0.
    if (p->energy > 100) p->energy = 100;
    if (p->energy < 0) p->energy = 5;
}

}  // namespace

void RecoverPlayerAfterMatch(int player) {
    if (t_player* p = PlayerAt(player)) Recover(p);
}

void RecoverTeamsOfGroup() {
    GameData& gd = Game();
    // The players of every team of the group, each once, in the order of the players table:
    // a computer club's tired player draws his energy at random. Marked in a bitmap of the
    // table and read back word by word, they come out in that order without sorting the group,
    // whose squads lie scattered over the table after some seasons.
    static std::vector<std::uint64_t> marked;
    // The bitmap is static and every word read is zeroed, so each call starts from an all-clear
    // map without clearing it whole.
    marked.resize(gd.players.size() / 64 + 1);
    // A club playing twice in the day's matches has its players marked once.
    std::vector<std::uint8_t> plays(gd.teams.size(), 0);
    // Only words between the lowest and highest marked word are read; with no club marked, low
    // stays above high and the loop below reads nothing.
    std::size_t low = marked.size();
    std::size_t high = 0;
    for (int i = 1; i <= gd.day_match_count; ++i)
        for (int team : gd.day_matches[i].team)
            if (InTable(gd.teams, team) && !plays[team]) {
                plays[team] = 1;
                for (const int p : gd.PlayersOf(team)) {
                    const std::size_t word = static_cast<std::size_t>(p) / 64;
                    marked[word] |= std::uint64_t{1} << (p % 64);
                    low = std::min(low, word);
                    high = std::max(high, word);
                }
            }
    for (std::size_t word = low; word <= high && word < marked.size(); ++word) {
        const std::uint64_t bits = marked[word];
        marked[word] = 0;
        // rest &= rest - 1 clears the lowest set bit, so each marked player is read once in
        // ascending index order.
        for (std::uint64_t rest = bits; rest != 0; rest &= rest - 1) {
            const std::size_t p = word * 64 + static_cast<std::size_t>(std::countr_zero(rest));
            // Index 0 is never recovered, even when marked.
            if (p > 0 && p < gd.players.size()) Recover(&gd.players[p]);
        }
    }
}

// Booking order: fixture result, all-time record, benches cleared, tallies, result history, wages,
// gate, loan interest, and then statistic adjustment. The adjustment comes last, so every step
// before it sees the raw statistics.
void BookGroupMatches() {
    GameData& gd = Game();
    const t_game_state& gs = gd.game_state;
    const int k = gs.match_kind;
    // Weekly wages and loan interest fall on days where DayOfWeek returns 1, and only for league
    // and state matches.
    const bool sunday = DayOfWeek(TodaysDate()) == 1;
    for (int i = 1; i <= gd.day_match_count; ++i) {
        jogos& m = gd.day_matches[i];
        const int home = m.team[0];
        const int away = m.team[1];
        const int gh = m.goals[0];
        const int ga = m.goals[1];
        WriteResultToFixture(m.fixture, i);
        if ((k >= 1 && k <= 6) || k == ckSuperCup) BookAllTimeRecord(k, home, away, gh, ga);
        ClearBench(home);
        ClearBench(away);
        if (k > 0) BookTeamTallies(k, home, away, gh, ga);
        if ((k >= 0 && k <= 6) || k == ckSuperCup)
            gd.result_history.push_back({home, away, gh, ga, gs.season, k});
        const bool weekly = (k == ckNationalLeague || k == ckStateChampionship) && sunday;
        if (weekly) {
            PayWages(home, true);
            PayWages(away, true);
        }
        // Friendlies cost wages only in the first nine calendar days; there sign_test is off, so
        // the bill is always deducted.
        if (k == ckFriendly && gs.calendar_day <= 9) {
            PayWages(home, false);
            PayWages(away, false);
        }
        // National-cup gates are halved between the clubs, with integer division dropping an odd
        // unit (1001 gives 500 each). National-team tournaments pay no gate, and in every other
        // kind the home club takes it all.
        if (k == ckNationalCup) {
            ReceiveGate(home, m.gate_income / 2);
            ReceiveGate(away, m.gate_income / 2);
        } else if (!IsNationalTeamTournament(k)) {
            ReceiveGate(home, m.gate_income);
        }
        if (weekly) {
            PayLoanInterest(home);
            PayLoanInterest(away);
        }
        AdjustStatistics(m);
    }
    // Recovery waits until every match of the group is booked.
    RecoverTeamsOfGroup();
}

// Second-turn league matches are numbered after the first turn: with format 2 the second turn's
// round 3 becomes 22, with format 4 it becomes 12. Second-phase state rounds add 5, and
// second-phase cup rounds add 3.
int ArchiveRound() {
    const GameData& gd = Game();
    const t_game_state& gs = gd.game_state;
    switch (gs.match_kind) {
        case ckNationalLeague:
            if (gs.league_turn == 1) return gs.league_round;
            return gs.league_format == 2   ? gs.league_round + 19
                   : gs.league_format == 4 ? gs.league_round + 9
                                           : 0;
        case ckNationalCup:
            return gs.national_cup_match_round;
        case ckStateChampionship:
            return gs.state_league_round + (gs.state_league_phase == 2 ? 5 : 0);
        case ckContinentalCup:
            return gs.continental_cup_round + (gs.continental_cup_phase == 2 ? 3 : 0);
        case ckClubWorldCup:
            return 1;
        case ckSecondContinentalCup:
            return gs.second_cup_round + (gs.second_cup_phase == 2 ? 3 : 0);
        case ckWorldCup:
        case ckAmericasNationsCup:
        case ckEuropeanNationsCup:
            return gs.tournament_round;
        default:
            return 0;
    }
}

// The copies keep their event data but point at the archive index, not at the day match.
void ArchiveMatchEvents(int archived, int match) {
    GameData& gd = Game();
    for (const std::int32_t i : DayMatchEvents(match)) {
        t_match_event copy = gd.match_events[static_cast<std::size_t>(i)];
        copy.match = archived;
        gd.match_event_archive.push_back(copy);
    }
}

void ArchiveDayMatches() {
    GameData& gd = Game();
    const t_game_state& gs = gd.game_state;
    const int k = gs.match_kind;
    const int round = ArchiveRound();
    // Club league and cup matches keep match_day_group and state matches state_position; every
    // other kind stores 0.
    const int group = k == ckNationalLeague || k == ckNationalCup || k == ckContinentalCup ||
                              k == ckSecondContinentalCup
                          ? gd.match_day_group
                      : k == ckStateChampionship ? gd.state_position
                                                 : 0;
    round_ratings().clear();
    const DayEventsIndexed indexed;
    // Lets ArchiveShootout find this group's records: day match i is stored at this index plus i -
    // 1.
    gd.archived_group_first = static_cast<int>(gd.match_archive.size());
    for (int i = 1; i <= gd.day_match_count; ++i) {
        const int a = static_cast<int>(gd.match_archive.size());
        gd.match_archive.emplace_back();
        ArchiveMatchEvents(a, i);
        const jogos& m = gd.day_matches[i];
        {
            t_archived_match& r = gd.match_archive[a];
            r.kind = k;
            r.round = round;
            r.leg = gs.league_turn;
            r.date = TodaysDate();
            r.group = group;
            r.on_penalties = m.on_penalties;
            r.shootout_goals[0] = m.shootout_goals[0];
            r.shootout_goals[1] = m.shootout_goals[1];
            r.gate_income = m.gate_income;
        }
        // The record is looked up again after the rating calls, because a reference held across
        // them would dangle if they grew match_archive.
        RateSubstitutes(a, i);
        RateStarters(a, i);
        t_archived_match& r = gd.match_archive[a];
        for (int s = 0; s < 2; ++s) {
            r.team[s] = m.team[s];
            r.goals[s] = m.goals[s];
            if (const t_team* t = TeamAt(m.team[s])) {
                r.style[s] = t->playing_style;
                r.route[s] = t->attack_route;
                r.marking[s] = t->marking;
            }
            const int stats[6] = {m.possession[s],   m.tackles[s], m.shots[s],
                                  m.wrong_passes[s], m.fouls[s],   m.passes[s]};
            std::copy(std::begin(stats), std::end(stats), r.stats[s]);
            std::copy(std::begin(m.lineup[s]), std::end(m.lineup[s]), r.lineup[s]);
            std::copy(std::begin(m.positions[s]), std::end(m.positions[s]), r.positions[s]);
        }
        r.attendance = m.attendance;
        std::copy(std::begin(m.sector_attendance), std::end(m.sector_attendance),
                  r.sector_attendance);
    }
    // The round's best eleven is built only for league days, from the configuration of the first
    // match's competition area.
    if (k == ckNationalLeague && gd.day_match_count > 0) {
        const t_competition* c = TableEntry(gd.competitions, gd.day_matches[1].competition);
        const int config = c ? FindLeagueConfig(gd, c->area) : -1;
        if (config >= 0) BuildRoundBestEleven(config);
    }
}

namespace {

// Huge pages only over the room a season is sure to fill, `per_match` records for each of its
// fixtures: a huge page is held whole once written to, and past what a season writes that would
// be memory held for nothing. The room before the first huge page is written first, by the first
// match days of any game, so it is mapped at once rather than fault by fault.
template <class Record>
void AdviseReservedRoom(std::vector<Record>& table, std::size_t fixtures, std::size_t per_match) {
    // Covers the smaller of the reserved capacity and the expected fill: with 400 fixtures and 22
    // records each, 8800 records' worth of bytes are advised.
    PrepareForGrowth(table.data(),
                     std::min(table.capacity(), fixtures * per_match) * sizeof(Record));
}

}  // namespace

// The reserves must come before the advice, which reads each table's capacity and data pointer.
// With 1000 teams, 30000 matches are reserved, which makes 660000 ratings, 180000 substitute
// ratings and 1.2 million events.
void ReserveSeasonArchives(GameData& data) {
    // Generous on purpose: room not written to takes address space, not memory. A club plays
    // fewer than 60 matches a season, each with two clubs, 22 starters, a few substitutes and
    // a few dozen events.
    const std::size_t matches = data.teams.size() * 30;
    data.match_archive.reserve(matches);
    data.player_ratings.reserve(matches * 22);
    data.substitute_ratings.reserve(matches * 6);
    data.match_event_archive.reserve(matches * 40);
    // Every match day writes into this room for the first time: huge pages spare the thousands
    // of faults of 4 KiB pages that would otherwise come with the first season's archives. The
    // counts per match are on the low side of what a season shows (22 starters, about four
    // substitutes and eight events a match), and the fixtures drawn so far leave out cup rounds.
    const std::size_t fixtures = data.fixtures.size();
    AdviseReservedRoom(data.match_archive, fixtures, 1);
    AdviseReservedRoom(data.player_ratings, fixtures, 22);
    AdviseReservedRoom(data.substitute_ratings, fixtures, 3);
    AdviseReservedRoom(data.match_event_archive, fixtures, 7);
}

// Only runs after ArchiveDayMatches has stored the group. A negative start, an index out of the
// archive, or a record whose clubs differ from the day match leaves the archive as it was.
void ArchiveShootout(int match) {
    GameData& gd = Game();
    const jogos* m = DayMatchAt(match);
    if (!m || gd.archived_group_first < 0) return;
    const int a = gd.archived_group_first + match - 1;
    if (!InTable(gd.match_archive, a)) return;
    t_archived_match& r = gd.match_archive[a];
    if (r.team[0] != m->team[0] || r.team[1] != m->team[1]) return;
    r.on_penalties = m->on_penalties;
    r.shootout_goals[0] = m->shootout_goals[0];
    r.shootout_goals[1] = m->shootout_goals[1];
}

}  // namespace kv
