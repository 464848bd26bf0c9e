#include "match/match_engine.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <type_traits>
#include <vector>

#include "core/random.h"
#include "match/discipline.h"
#include "match/lineup_strength.h"
#include "match/match_decisions.h"
#include "match/match_events.h"
#include "match/match_tables.h"
#include "match/position_codes.h"
#include "match/foul_kicks.h"
#include "match/substitutions.h"
#include "match/usual_range.h"
#include "match/zone_engine.h"
#include "match/zone_move.h"

namespace kv {

bool ZoneGoalThinnedOut(int goals, int tick) {
    if (goals > 100) return false;
    if (tick < kFirstHalfLastTick) {
        if (goals < 2) return false;
        const int keep_at_most = goals == 2 ? 80 : goals == 3 ? 70 : goals == 4 ? 30 : 1;
        return Random(100) > keep_at_most;
    }
    if (goals < 4) return false;
    const int keep_at_most = goals == 4 ? 80 : goals == 5 ? 50 : goals == 6 ? 3 : goals <= 8 ? 1 : 0;
    return Random(100) > keep_at_most;
}

namespace {

// Returns the event index, or -1.
int BookZoneGoal(jogos& m, int match, int side, int scorer, const t_match_strength& home,
                 const t_match_strength& away) {
    if (ZoneGoalThinnedOut(m.goals[side - 1], m.tick)) return -1;
    // Goals of ordinary play are scheduled at kick-off; the engine's own count only while a line-up
    // is irregular, and never without a scorer on the pitch.
    if (!home.irregular_lineup && !away.irregular_lineup) return -1;
    if (scorer <= 0) return -1;
    m.shots[side - 1] += 1;
    m.goals[side - 1] += 1;
    return RecordMatchEvent(side, scorer, match, -1, meGoal);
}

// The kind a tick's move returns for a zone move whose counts it booked as the move ended.
constexpr int kMoveBooked = 0;

// Counts a zone move's outcome as the move reaches it. `next` is the side in possession after the
// move, always 1 or 2 in a tick; a goal is booked with its scorer once the move is done.
struct BookAsReached {
    GameData& gd;
    int match;

    [[gnu::always_inline]] void operator()(int outcome, int next) const {
        jogos& m = gd.day_matches[static_cast<std::size_t>(match)];
        const int other = OtherSide(next);
        switch (outcome) {
            case zoTackled:
                m.tackles[next - 1] += 1;
                break;
            case zoPass:
                m.passes[next - 1] += 1;
                break;
            case zoShotWide:
                m.shots[other - 1] += 1;
                break;
            case zoFouled:
                m.fouls[other - 1] += 1;
                break;
            case zoCorner:
                m.shots[next - 1] += 1;
                break;
            case zoWrongPass:
                m.wrong_passes[other - 1] += 1;
                break;
            case zoPassIntoEmptyZone:
                m.wrong_passes[other - 1] += 1;
                m.passes[other - 1] -= 1;
                break;
            default:
                break;
        }
    }
};

// Books what a zone move booked as it ended leaves: a zone goal and the kinds beyond the zone
// engine's.
int Book(jogos& m, int match, const MoveResult& r, const t_match_strength& home,
         const t_match_strength& away) {
    const int e = r.event_side;
    if (e != 1 && e != 2) return -1;
    switch (r.kind) {
        case zoGoal:
            return BookZoneGoal(m, match, e, r.player, home, away);
        case mkCard:
            if (r.value == 1) m.yellow_cards[e - 1] += 1;
            if (r.value == 2 || r.value == 3) m.red_cards[e - 1] += 1;
            return RecordMatchEvent(e, r.player, match, r.value, meCard);
        case mkFreeKickGoal:
            m.goals[e - 1] += 1;
            m.shots[e - 1] += 1;
            return RecordMatchEvent(e, r.player, match, -1, meFreeKickGoal);
        case mkPenaltyGoal:
            m.goals[e - 1] += 1;
            m.shots[e - 1] += 1;
            m.penalties_taken[e - 1] += 1;
            return RecordMatchEvent(e, r.player, match, -1, mePenaltyGoal);
        case mkPenaltyMissed:
            m.shots[e - 1] += 1;
            m.penalties_taken[e - 1] += 1;
            return RecordMatchEvent(e, r.player, match, -1, mePenaltyMissed);
        case mkInjury:
            m.injuries[e - 1] += 1;
            return RecordMatchEvent(e, r.player, match, r.value, meInjury);
        case mkSubstitution:
            return RecordMatchEvent(e, r.player, match, r.value, meSubstitution);
        default:
            return -1;
    }
}

// The penalty of side `s`; kind 1 scored, 2 or more missed, anything else nothing.
PenaltyKick AwardPenalty(const jogos& m, int match, int s, int taking, int keeper,
                         MatchDecisions* decisions) {
    if (decisions) {
        if (IsHumanTeam(m.team[s - 1])) return decisions->TakePenaltyKick(match, s, true);
        if (IsHumanTeam(m.team[OtherSide(s) - 1])) return decisions->TakePenaltyKick(match, s, false);
    }
    return TakePenalty(taking, keeper, -1);
}

}  // namespace

void ReserveMatchDayLists() {
    // Up to 40 matches a group; a busy match writes a few dozen events.
    Game().match_events.reserve(40 * 64);
    booked_players().reserve(40 * 16);
}

void SetStoppageTime(int match) {
    jogos* m = DayMatchAt(match);
    if (!m) return;
    m->last_tick = std::min(kLastTick, 184 + Random(4) + 2 * (m->red_cards[0] + m->red_cards[1]));
}

namespace {

constexpr int LossByAge(int age) {
    if (age < 1 || age > 1000) return 0;
    if (age <= 26) return 1;
    if (age <= 33) return 2;
    if (age <= 36) return 3;
    if (age <= 42) return 4;
    if (age <= 55) return 5;
    if (age <= 60) return 6;
    if (age <= 70) return 7;
    if (age <= 80) return 8;
    if (age <= 90) return 9;
    return 10;
}

// The loss for every age a player really has, read at each drain of 22 players.
constexpr int kTabledAges = 100;
constexpr auto kLossByAge = [] {
    std::array<std::int8_t, kTabledAges + 1> table{};
    for (int age = 0; age <= kTabledAges; ++age) table[age] = static_cast<std::int8_t>(LossByAge(age));
    return table;
}();

}  // namespace

int EnergyLossByAge(int age) {
    if (age >= 0 && age <= kTabledAges) return kLossByAge[static_cast<std::size_t>(age)];
    return LossByAge(age);
}

namespace {

void DrainEnergyIn(GameData& gd, int team, int tick) {
    const t_team* t = TableEntry(gd.teams, team);
    const t_match_strength* s =
        t ? TableEntry(gd.match_strengths, t->match_strength_index) : nullptr;
    if (!s) return;
    // The players table is read once: a tick drains 22 players. The energy is worked out in a
    // local and stored once.
    std::vector<t_player>& players = gd.players;
    // Slots hold 1..size-1: one unsigned comparison of index - 1 (an empty table holds nobody).
    const std::size_t slot_bound = players.empty() ? 0 : players.size() - 1;
    // A goalkeeper tires only in the second half.
    const bool keeper_tires = tick > 90;
    for (int slot = 0; slot < 11; ++slot) {
        const int index = s->players[slot];
        if (static_cast<std::size_t>(static_cast<unsigned>(index) - 1u) >= slot_bound) continue;
        t_player& p = players[static_cast<std::size_t>(index)];
        // A damaged value cannot overflow below.
        int energy = ClampUsuallyInRange(p.energy, 0, 1000);
        if (p.on_pitch && (keeper_tires || s->slot_positions[slot] != 1))
            energy -= EnergyLossByAge(p.age);
        if (p.star && p.age >= 34) energy += 1;
        p.energy = ClampUsuallyInRange(energy, 1, 100);
    }
}

// IsHumanTeam with the teams table checked on byte offsets (no division by the record's size).
bool HumanTeamIn(const GameData& gd, int team) {
    const t_team* t = TableEntry(gd.teams, team);
    return t && t->human;
}

// Whether player a or b stands in one of the line-up's eleven slots.
bool LineupHolds(const t_match_strength& lineup, int a, int b) {
    bool held = false;
    for (const int player : lineup.players) held |= player > 0 && (player == a || player == b);
    return held;
}

}  // namespace

void DrainEnergy(int team, int tick) {
    DrainEnergyIn(Game(), team, tick);
}

namespace {

// The coach asked about a rare move, or nobody: the tick asks nobody in a group played without
// display (the mode is read only when a move would ask).
template <bool kQuickModeAsksNobody>
MatchDecisions* Asked(const GameData& gd, MatchDecisions* decisions) {
    return kQuickModeAsksNobody && gd.quick_mode ? nullptr : decisions;
}

// The move of a match whose record and line-ups the caller has found and checked: the tick looks
// them up once for everything it does. Inlined into the tick, so the move's result is built where
// the tick books it rather than handed back through memory.
// `book` counts a zone move's outcome as the move reaches it (the tick's BookAsReached, whose
// moves come back as kMoveBooked), or not at all (zone_detail::NoBooking).
template <bool kQuickModeAsksNobody, class Booker>
[[gnu::always_inline]] inline MoveResult PlayCheckedMove(
    GameData& gd, jogos* m, int zone, int side, int follow_up, int match, int away_strength,
    int home_strength, const t_match_strength* home, const t_match_strength* away,
    MatchDecisions* decisions, const Booker& book) {
    constexpr bool kBooks = !std::is_same_v<Booker, zone_detail::NoBooking>;
    const int s = side;
    const int other = OtherSide(s);
    const int own = s == 1 ? home_strength : away_strength;
    const int opponent = s == 1 ? away_strength : home_strength;
    const int z = zone;
    const int k = follow_up;

    // The clock first: the team's record is only worth reaching on every fourth tick.
    if (m->tick % 4 == 0 && !HumanTeamIn(gd, m->team[s - 1])) {
        t_match_strength& lineup = gd.match_strengths[static_cast<std::size_t>(own)];
        const SubstitutionPair pair = ComputerSubstitutions(lineup, *m, own, s);
        if (pair.off > 0 && pair.on > 0) return {z, s, k, mkSubstitution, s, pair.off, pair.on};
    }
    // The follow-ups of a foul are the only ones from fuFoul up: the usual tick tests once.
    static_assert(fuFoul < fuCard && fuCard < fuInjury && int{zoPassIntoEmptyZone} < int{fuFoul});
    if (k >= fuFoul) [[unlikely]] {
        if (k == fuFoul) {
            // The fouling side's line-up is the one the tick has found already.
            const CardShown card = CardAfterFoul(s == 1 ? *away : *home, opponent, -1, m->tick);
            if (card.player > 0) return {z, s, fuCard, mkCard, other, card.player, card.card};
        }
        if (k == fuCard) {
            const InjuryResult injury =
                CheckInjury(own, z, match, Asked<kQuickModeAsksNobody>(gd, decisions));
            if (injury.injured > 0)
                return {z, s, fuInjury, mkInjury, s, injury.injured, injury.replacement};
        }
        if (k == fuInjury || k == fuCard) {
            const int keeper = (s == 1 ? away : home)->goalkeeper_value;
            constexpr std::uint64_t kFreeKick = DrawBound(91, 100);  // Random(100) <= 90
            if (RandomBelow(kFreeKick)) {
                const int scorer = TakeFreeKick(own, keeper);
                if (scorer > 0)
                    return {KickOffZone(other), other, fuNone, mkFreeKickGoal, s, scorer};
            } else {
                const PenaltyKick kick = AwardPenalty(*m, match, s, own, keeper,
                                                      Asked<kQuickModeAsksNobody>(gd, decisions));
                // Without a taker there is no kick to book.
                if (kick.taker > 0 && kick.kind == 1)
                    return {KickOffZone(other), other, fuNone, mkPenaltyGoal, s, kick.taker};
                if (kick.taker > 0 && kick.kind >= 2)
                    return {SideZone(2, other), other,    fuNone, mkPenaltyMissed, s,
                            kick.taker,         kick.kind};
            }
        }
    }

    const ZoneMove move = zone_detail::ZoneMoveOf(z, s, k, *home, *away, book);
    if (move.outcome == zoGoal) {
        const int conceding = move.side;
        const int scoring = OtherSide(conceding);
        const t_match_strength& scoring_side = scoring == 1 ? *home : *away;
        const t_match_strength& conceding_side = conceding == 1 ? *home : *away;
        // One draw in a hundred (Random(100) == 0) gives the goal to the conceding side.
        constexpr std::uint64_t kOwnGoal = DrawBound(1, 100);
        const int scorer = !RandomBelow(kOwnGoal) ? ChooseScorer(scoring_side, -1, -1)
                                                  : ChooseScorer(conceding_side, -1, -2);
        return {KickOffZone(conceding), conceding, fuNone, zoGoal, scoring, scorer};
    }
    if (move.outcome == zoFouled)
        return {move.zone, move.side, fuFoul, kBooks ? kMoveBooked : zoFouled, OtherSide(move.side),
                -1};
    return {move.zone, move.side, move.outcome, kBooks ? kMoveBooked : move.outcome, move.side, -1};
}

}  // namespace

MoveResult PlayMove(int zone, int side, int follow_up, int match, int away_strength,
                    int home_strength, MatchDecisions* decisions) {
    jogos* m = DayMatchAt(match);
    const t_match_strength* home = StrengthAt(home_strength);
    const t_match_strength* away = StrengthAt(away_strength);
    if (!m || !home || !away || (side != 1 && side != 2)) return {};
    return PlayCheckedMove<false>(Game(), m, zone, side, follow_up, match, away_strength,
                                  home_strength, home, away, decisions, zone_detail::NoBooking{});
}

int PlayTick(int match, MatchDecisions* decisions) {
    // The game is looked up once for the whole tick.
    GameData& gd = Game();
    jogos* m = match > 0 ? TableEntry(gd.day_matches, match) : nullptr;
    if (!m) return -1;
    int s = m->ball_side;
    int z = m->ball_zone;
    const int k = m->last_outcome;
    if (s != 1 && s != 2) s = Random(2) + 1;
    if (z < 1 || z > kZoneCount) z = KickOffZone(s);

    // Only the tick itself moves its clock: it is kept in a register rather than read again after
    // every call that might, for all the compiler knows, have written the match.
    const int tick = m->tick + 1;
    m->tick = tick;
    if (tick == kStoppageTimeTick) SetStoppageTime(match);
    const bool drained = tick % 15 == 0;
    if (drained) {
        DrainEnergyIn(gd, m->team[0], tick);
        DrainEnergyIn(gd, m->team[1], tick);
    }
    m->possession[s - 1] += 1;

    const int home_strength = m->strength_slot[0];
    const int away_strength = m->strength_slot[1];
    const t_match_strength* home = TableEntry(gd.match_strengths, home_strength);
    const t_match_strength* away = TableEntry(gd.match_strengths, away_strength);
    if (!home || !away) return -1;  // a match without both line-ups only runs its clock

    // A zone move's counts are booked as the move ends (the side in possession is 1 or 2 here).
    // A group played without display asks nobody: the rare moves that ask look at the mode
    // themselves, so the usual tick does not.
    const MoveResult r = PlayCheckedMove<true>(gd, m, z, s, k, match, away_strength, home_strength,
                                               home, away, decisions, BookAsReached{gd, match});
    // The move may have moved the tables' storage (events), never the line-ups; re-read the match.
    m = &gd.day_matches[static_cast<std::size_t>(match)];
    m->ball_zone = r.zone;
    m->ball_side = r.side;
    m->last_outcome = r.follow_up;
    const int event = r.kind == kMoveBooked ? -1 : Book(*m, match, r, *home, *away);

    // A line-up's strength changes only with the energy drain, a player brought on (for an
    // injured one or in a substitution) or a decision of the coach watching; on any other tick
    // the line-ups are as the last tick left them and are not looked at again. A sending-off
    // works out its side's strength as the player leaves, and a goal, a booking or a set piece
    // moves nobody. The first tick takes whatever was changed before the kick-off. A watching
    // coach decides only for his own club, so in a watched group only the matches of a human
    // club are worked out on every tick; the others go as a quick group's.
    if (tick == 1 || drained ||
        (decisions && !gd.quick_mode &&
         (HumanTeamIn(gd, m->team[0]) || HumanTeamIn(gd, m->team[1])))) {
        ComputeLineupStrength(home_strength);
        ComputeLineupStrength(away_strength);
    } else if (r.kind >= mkCard) {  // one comparison on the usual tick: every such kind is rare
        // An injury or a substitution changes the line-up of the side it happened to (a
        // sending-off has already worked that side out), and the other side's only where a player
        // concerned also stands in the other line-up, as only a damaged record lists a player in
        // both.
        const bool sent_off = r.kind == mkCard && r.value >= 2;
        if (sent_off || r.kind == mkInjury || r.kind == mkSubstitution) {
            const int changed = r.event_side == 1 ? home_strength : away_strength;
            const int other = changed == home_strength ? away_strength : home_strength;
            if (!sent_off) ComputeLineupStrength(changed);
            // A card's value is its colour, not a player.
            const int brought_on = sent_off ? -1 : r.value;
            if (LineupHolds(gd.match_strengths[static_cast<std::size_t>(other)], r.player,
                            brought_on))
                ComputeLineupStrength(other);
        }
    }
    return event;
}

}  // namespace kv
