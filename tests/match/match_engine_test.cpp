#include "match/match_engine.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <climits>
#include <cstring>
#include <cstdlib>
#include <new>
#include <set>
#include <string_view>
#include <utility>
#include <vector>

#include "core/random.h"
#include "match/automatic_decisions.h"
#include "match/discipline.h"
#include "match/match_events.h"
#include "match/match_tables.h"
#include "match/position_codes.h"
#include "match/foul_kicks.h"
#include "match/substitutions.h"
#include "match/usual_range.h"
#include "match/zone_engine.h"
#include "match_world.h"

// Counts allocations while a test asks for it, to show that a tick allocates nothing.
// The address sanitizer owns operator new itself, so the count is left out there.
#if defined(__SANITIZE_ADDRESS__)
#define KV_COUNTS_ALLOCATIONS 0
#else
#define KV_COUNTS_ALLOCATIONS 1
#endif

namespace {
bool counting_allocations = false;
long allocations = 0;
}  // namespace

#if KV_COUNTS_ALLOCATIONS
void* operator new(std::size_t n) {
    if (counting_allocations) ++allocations;
    if (void* p = std::malloc(n ? n : 1)) return p;
    throw std::bad_alloc();
}
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
#endif

namespace kv {
namespace {

using testing::PlayWholeMatch;
using testing::SetUpMatchDay;

struct SideTally {
    int goals = 0;
    int yellows = 0;
    int reds = 0;
    int injuries = 0;
    int substitutions = 0;
    int injury_substitutions = 0;
};

SideTally TallyEvents(int match, int team) {
    SideTally t;
    for (const t_match_event& e : Game().match_events) {
        if (e.match != match || e.team != team) continue;
        if (IsGoalEvent(e.kind)) ++t.goals;
        if (e.kind == meCard && e.value == 1) ++t.yellows;
        if (e.kind == meCard && (e.value == 2 || e.value == 3)) ++t.reds;
        if (e.kind == meInjury) ++t.injuries;
        if (e.kind == meSubstitution || e.kind == meInjurySubstitution) ++t.substitutions;
        if (e.kind == meInjurySubstitution) ++t.injury_substitutions;
    }
    return t;
}

// What must hold after every tick of a match.
void CheckInvariants(int match, int subs_at_start) {
    const jogos& m = Game().day_matches[match];
    std::set<int> on_pitch;
    for (int side = 0; side < 2; ++side) {
        const SideTally t = TallyEvents(match, m.team[side]);
        ASSERT_EQ(m.goals[side], t.goals) << "tick " << m.tick;
        ASSERT_EQ(m.yellow_cards[side], t.yellows) << "tick " << m.tick;
        ASSERT_EQ(m.red_cards[side], t.reds) << "tick " << m.tick;
        ASSERT_EQ(m.injuries[side], t.injuries) << "tick " << m.tick;
        ASSERT_GE(m.subs_left[side], 0);
        ASSERT_EQ(t.substitutions, subs_at_start - m.subs_left[side]) << "tick " << m.tick;

        const t_match_strength& s = Game().match_strengths[m.strength_slot[side]];
        int fielded = 0;
        for (int p : s.players) {
            if (p <= 0 || !Game().players[p].on_pitch) continue;
            ASSERT_TRUE(on_pitch.insert(p).second) << "player " << p << " twice on the pitch";
            ASSERT_TRUE(Game().players[p].played_match);
            ASSERT_EQ(Game().players[p].team, m.team[side]);
            ++fielded;
        }
        // Only a sending-off or an injury nobody replaced leaves a side short.
        ASSERT_EQ(fielded, 11 - t.reds - (t.injuries - t.injury_substitutions)) << "tick " << m.tick;
        for (int p : s.bench) {
            if (p > 0) {
                ASSERT_FALSE(Game().players[p].on_pitch) << "bench player " << p;
            }
        }
    }
    // Nobody of either team is on the pitch outside its line-up.
    for (std::size_t i = 1; i < Game().players.size(); ++i) {
        const t_player& p = Game().players[i];
        if (p.on_pitch && (p.team == m.team[0] || p.team == m.team[1])) {
            ASSERT_TRUE(on_pitch.count(static_cast<int>(i))) << "player " << i;
        }
    }
}

TEST(MatchEngine, InvariantsHoldAfterEveryTick) {
    constexpr int kMatches = 120;
    SetUpMatchDay(kMatches);
    AutomaticDecisions decisions;
    // A quarter of the home sides are human clubs with a single central defender: an irregular
    // line-up, so the engine's own goals count in those matches.
    for (int i = 1; i <= kMatches; i += 4) {
        jogos& m = Game().day_matches[i];
        Game().teams[m.team[0]].human = 1;
        t_match_strength& s = Game().match_strengths[m.strength_slot[0]];
        for (int& code : s.slot_positions) {
            if (IsCentralDefenceCode(code)) {
                code = 20;
                break;
            }
        }
        ComputeLineupStrength(m.strength_slot[0]);
    }
    SeedRandom(2024);
    int engine_goals = 0;
    for (int match = 1; match <= kMatches; ++match) {
        MatchDecisions* d = match % 2 ? &decisions : nullptr;
        PlayWholeMatch(match, d, [&] { CheckInvariants(match, 3); });
        const jogos& m = Game().day_matches[match];
        EXPECT_GE(m.last_tick, 184);
        EXPECT_LE(m.last_tick, kLastTick);
        EXPECT_EQ(m.tick, m.last_tick);
        EXPECT_EQ(m.possession[0] + m.possession[1], m.tick);
        if (match % 4 == 1) engine_goals += m.goals[0] + m.goals[1];
    }
    // With both line-ups regular the engine's own goals never count: only set pieces score.
    for (const t_match_event& e : Game().match_events) {
        if (e.match % 4 != 1) {
            ASSERT_NE(e.kind, meGoal);
            ASSERT_NE(e.kind, meOwnGoal);
        }
    }
    for (const t_match_event& e : Game().match_events) {
        ASSERT_GE(e.tick, 1);
        ASSERT_LE(e.tick, kLastTick);
        if (e.kind == meSubstitution || e.kind == meInjurySubstitution) {
            ASSERT_TRUE(Game().players[e.value].played_match);
        }
    }
    EXPECT_GT(engine_goals, kMatches / 4);
}

// A coach who takes no penalty and brings nobody on, and counts how often he was asked.
class CountingDecisions : public MatchDecisions {
public:
    int asked = 0;
    PenaltyKick TakePenaltyKick(int, int, bool) override {
        ++asked;
        return {-1, 0};
    }
    int ReplaceInjuredPlayer(int, int, int) override {
        ++asked;
        return 0;
    }
    void ChangeLineup(int, int) override { ++asked; }
};

// A group played without display asks nobody, though decisions are given and every home side is
// a human club, and plays exactly as with no decisions at all; shown, the same day asks the coach.
TEST(MatchEngine, QuickGroupAsksNobody) {
    constexpr int kMatches = 60;
    SetUpMatchDay(kMatches);
    for (int i = 1; i <= kMatches; ++i) Game().teams[Game().day_matches[i].team[0]].human = 1;
    const testing::SavedMatchDay day;
    auto play = [&](MatchDecisions* decisions, bool quick) {
        day.Restore();
        Game().quick_mode = quick ? 1 : 0;
        SeedRandom(57);
        for (int i = 1; i <= kMatches; ++i) PlayWholeMatch(i, decisions);
        return std::make_pair(Game().day_matches, Game().match_events);
    };
    CountingDecisions coach;
    const auto unasked = play(nullptr, true);
    const auto quick = play(&coach, true);
    EXPECT_EQ(coach.asked, 0);
    ASSERT_EQ(quick.first.size(), unasked.first.size());
    EXPECT_EQ(std::memcmp(quick.first.data(), unasked.first.data(),
                          quick.first.size() * sizeof(jogos)),
              0);
    ASSERT_EQ(quick.second.size(), unasked.second.size());
    EXPECT_EQ(std::memcmp(quick.second.data(), unasked.second.data(),
                          quick.second.size() * sizeof(t_match_event)),
              0);
    play(&coach, false);
    EXPECT_GT(coach.asked, 0);
    Game().quick_mode = 0;
}

// Whether both held strengths of the match are what a fresh computation gives; reports the tick
// of any that is not.
bool HeldStrengthsFresh(int match) {
    bool fresh = true;
    for (const int slot : Game().day_matches[match].strength_slot) {
        const t_match_strength held = Game().match_strengths[slot];
        ComputeLineupStrength(slot);
        if (std::memcmp(&held, &Game().match_strengths[slot], sizeof held) != 0) {
            ADD_FAILURE() << "match " << match << " tick " << Game().day_matches[match].tick;
            fresh = false;
        }
    }
    return fresh;
}

// The engine works a line-up's strength out again only on the ticks that can change it; after
// every tick of a batch of matches, with its goals, bookings, sendings-off, injuries and
// substitutions, each held strength is the one a fresh computation gives.
TEST(MatchEngine, HeldStrengthsAreFreshAfterEveryTick) {
    constexpr int kMatches = 150;
    SetUpMatchDay(kMatches);
    SeedRandom(99);
    int stale = 0;
    for (int match = 1; match <= kMatches; ++match) {
        PlayWholeMatch(match, nullptr, [&] { stale += !HeldStrengthsFresh(match); });
        ASSERT_EQ(stale, 0);
    }
    int sent_off = 0, injuries = 0, substitutions = 0, goals = 0;
    for (const t_match_event& e : Game().match_events) {
        sent_off += e.kind == meCard && (e.value == 2 || e.value == 3);
        injuries += e.kind == meInjury;
        substitutions += e.kind == meSubstitution;
        goals += e.kind == meFreeKickGoal || e.kind == mePenaltyGoal;
    }
    EXPECT_GT(sent_off, 0);
    EXPECT_GT(injuries, 0);
    EXPECT_GT(substitutions, 0);
    EXPECT_GT(goals, 0);
}

// A zone move's counts are booked where the move ends. After every tick that books no event and
// leaves a zone outcome behind, exactly the count that outcome calls for has moved, on the side it
// belongs to (`next` the side in possession after the move, `other` the one without the ball).
TEST(MatchEngine, ZoneMovesCountTheirOutcomesForTheRightSide) {
    enum Counter { kTackles, kPasses, kShots, kFouls, kWrongPasses, kCounters };
    auto counts = [](const jogos& m, int side) {
        return std::array<int, kCounters>{m.tackles[side], m.passes[side], m.shots[side],
                                          m.fouls[side], m.wrong_passes[side]};
    };
    struct Expected {
        int outcome;
        Counter counter;
        bool for_next;  // else for the other side
        int change;
        Counter second = kCounters;  // a second change, for the same side, when not kCounters
        int second_change = 0;
    };
    const Expected expected[] = {
        {zoTackled, kTackles, true, 1},    {zoPass, kPasses, true, 1},
        {zoShotWide, kShots, false, 1},    {fuFoul, kFouls, false, 1},
        {zoCorner, kShots, true, 1},       {zoWrongPass, kWrongPasses, false, 1},
        {zoPassIntoEmptyZone, kWrongPasses, false, 1, kPasses, -1},
    };
    constexpr int kMatches = 40;
    SetUpMatchDay(kMatches);
    SeedRandom(31);
    int seen[std::size(expected)] = {};
    for (int match = 1; match <= kMatches; ++match) {
        const jogos& m = Game().day_matches[match];
        for (int tick = 1; tick <= kSecondHalfLastTick; ++tick) {
            const jogos before = m;
            if (PlayTick(match) >= 0) continue;
            const int next = m.ball_side - 1;
            for (std::size_t i = 0; i < std::size(expected); ++i) {
                const Expected& e = expected[i];
                if (m.last_outcome != e.outcome) continue;
                ++seen[i];
                const int side = e.for_next ? next : 1 - next;
                std::array<int, kCounters> change[2];
                for (int t = 0; t < 2; ++t) {
                    const auto after = counts(m, t), was = counts(before, t);
                    for (int c = 0; c < kCounters; ++c) change[t][c] = after[c] - was[c];
                }
                std::array<int, kCounters> want[2] = {};
                want[side][e.counter] = e.change;
                if (e.second != kCounters) want[side][e.second] = e.second_change;
                ASSERT_EQ(change[0], want[0]) << "outcome " << e.outcome << " tick " << m.tick;
                ASSERT_EQ(change[1], want[1]) << "outcome " << e.outcome << " tick " << m.tick;
            }
        }
    }
    for (std::size_t i = 0; i < std::size(expected); ++i)
        EXPECT_GT(seen[i], 0) << "outcome " << expected[i].outcome;
}

// A damaged record lists players of one line-up in the other: the away side fields two of the
// home side's starters and holds three of its bench players in empty-looking slots. A sending-off,
// an injury or a substitution on the home side then changes the away side too, which must be
// worked out again on that tick.
TEST(MatchEngine, HeldStrengthsAreFreshWhenBothLineUpsListAPlayer) {
    constexpr int kMatches = 150;
    SetUpMatchDay(kMatches);
    for (int match = 1; match <= kMatches; ++match) {
        const jogos& m = Game().day_matches[match];
        const t_match_strength& home = Game().match_strengths[m.strength_slot[0]];
        t_match_strength& away = Game().match_strengths[m.strength_slot[1]];
        for (int i = 0; i < 3; ++i) away.players[2 + i] = home.bench[i];
        for (const int slot : {6, 8}) away.players[slot] = home.players[slot];
        ComputeLineupStrength(m.strength_slot[1]);
    }
    SeedRandom(99);
    int stale = 0, shared_changes = 0;
    for (int match = 1; match <= kMatches; ++match) {
        PlayWholeMatch(match, nullptr, [&] { stale += !HeldStrengthsFresh(match); });
        ASSERT_EQ(stale, 0);
    }
    // The batch must really have moved shared players off and on.
    for (const t_match_event& e : Game().match_events) {
        if (e.kind != meSubstitution && e.kind != meInjury && e.kind != meCard) continue;
        const jogos& m = Game().day_matches[e.match];
        const int other = m.strength_slot[e.team == m.team[0] ? 1 : 0];
        const auto& players = Game().match_strengths[other].players;
        const bool shared = std::find(std::begin(players), std::end(players), e.player) != std::end(players) ||
                            (e.kind != meCard && e.value > 0 &&
                             std::find(std::begin(players), std::end(players), e.value) != std::end(players));
        shared_changes += shared;
    }
    EXPECT_GT(shared_changes, 0);
}

// A watched group: every match is played with the watching coach's decisions, tick by tick across
// the group as the match day plays it. Only a human club's match is worked out on every tick; the
// others must still hold, after every tick, the strength a fresh computation gives. The human
// coach changes his line-up between ticks the way his window does (a substitution, two players
// swapping places without a strength worked out), which his match's next tick must pick up.
TEST(MatchEngine, HeldStrengthsAreFreshInAWatchedGroup) {
    constexpr int kMatches = 120;
    SetUpMatchDay(kMatches);
    for (int i = 1; i <= kMatches; i += 5)
        Game().teams[Game().day_matches[i].team[i % 2]].human = 1;
    AutomaticDecisions decisions;
    SeedRandom(7);
    int stale = 0, coach_changes = 0;
    auto check = [&](int match) {
        for (const int slot : Game().day_matches[match].strength_slot) {
            const t_match_strength held = Game().match_strengths[slot];
            ComputeLineupStrength(slot);
            if (std::memcmp(&held, &Game().match_strengths[slot], sizeof held) != 0) {
                ADD_FAILURE() << "match " << match << " tick " << Game().day_matches[match].tick;
                ++stale;
            }
        }
    };
    for (int tick = 1; tick <= kLastTick; ++tick) {
        for (int match = 1; match <= kMatches; ++match) {
            const jogos& m = Game().day_matches[match];
            if (tick > kSecondHalfLastTick && tick > m.last_tick) continue;
            PlayTick(match, &decisions);
            check(match);
            const int side = IsHumanTeam(m.team[0]) ? 1 : IsHumanTeam(m.team[1]) ? 2 : 0;
            if (side == 0 || tick % 40 != 0) continue;
            t_match_strength& s = Game().match_strengths[m.strength_slot[side - 1]];
            if (tick == 80) {
                coach_changes += MakeSubstitution(match, side, 7, 4, tick / 2).event >= 0;
            } else {
                std::swap(s.slot_positions[2], s.slot_positions[8]);
                ++coach_changes;
            }
        }
        ASSERT_EQ(stale, 0);
    }
    EXPECT_GT(coach_changes, kMatches / 5);
    int substitutions = 0, injuries = 0;
    for (const t_match_event& e : Game().match_events) {
        substitutions += e.kind == meSubstitution;
        injuries += e.kind == meInjury;
    }
    EXPECT_GT(substitutions, 0);
    EXPECT_GT(injuries, 0);
}

}  // namespace
}  // namespace kv

namespace kv {
namespace {

// Rates over a large seeded batch of the same match played again and again. Each tolerance is
// about six standard deviations of its batch; the faults they guard against move a rate by more.
TEST(MatchEngine, CardInjuryAndSetPieceRatesOverABatch) {
    SetUpMatchDay(1);
    const testing::SavedMatchDay saved;
    SeedRandom(77);
    long fouls = 0, bookings = 0, straight_reds = 0, cards = 0, injuries = 0, penalties = 0;
    for (int i = 0; i < 4000; ++i) {
        saved.Restore();
        PlayWholeMatch(1);
        const jogos& m = Game().day_matches[1];
        fouls += m.fouls[0] + m.fouls[1];
        injuries += m.injuries[0] + m.injuries[1];
        penalties += m.penalties_taken[0] + m.penalties_taken[1];
        for (const t_match_event& e : Game().match_events) {
            if (e.kind != meCard) continue;
            ++cards;
            bookings += e.value == 1 || e.value == 3;
            straight_reds += e.value == 2;
        }
    }
    ASSERT_GT(fouls, 100000);
    EXPECT_NEAR(bookings / double(fouls), 0.06, 0.005);
    EXPECT_GT(straight_reds / double(fouls), 0.0010);
    EXPECT_LT(straight_reds / double(fouls), 0.0030);
    // 1 in 19 to 1 in 26 by the player's energy; only a few thousand cards, so a wide band that
    // still tells an injury check per card from one per foul or none at all.
    EXPECT_GT(injuries / double(cards), 1 / 40.0);
    EXPECT_LT(injuries / double(cards), 1 / 15.0);
    // Every card leads to a set piece; 9 in 100 are penalties.
    EXPECT_NEAR(penalties / double(cards), 0.09, 0.02);
}

// Every goal, card and injury the match books for a club is of a player of that club.
struct BookedEvent {
    int player, club;
};
std::vector<BookedEvent> booked_events;
void KeepBookedEvent(int player, int club, int /*competition*/, std::string_view /*key*/) {
    booked_events.push_back({player, club});
}

// A club whose set-piece taker has left it plays a human club while he is on the pitch for his
// new one the same day: the kicks the computer takes against the human club are never his, and
// nothing he does is booked for the club he left.
TEST(MatchEngine, NothingIsBookedForAClubOfAPlayerWhoLeftIt) {
    SetUpMatchDay(2);
    AutomaticDecisions decisions;
    const jogos& m = Game().day_matches[1];
    Game().teams[m.team[0]].human = 1;
    const int left_club = m.team[1];
    const int gone = Game().match_strengths[Game().day_matches[2].strength_slot[0]].players[2];
    ASSERT_NE(Game().players[gone].team, left_club);
    ASSERT_TRUE(Game().players[gone].on_pitch);
    Game().teams[left_club].set_piece_taker = gone;
    const testing::SavedMatchDay saved;
    SetPlayerEventRecorder(KeepBookedEvent);
    SeedRandom(105);
    int penalties = 0;
    for (int i = 0; i < 400; ++i) {
        saved.Restore();
        booked_events.clear();
        PlayWholeMatch(1, &decisions);
        penalties += Game().day_matches[1].penalties_taken[1];
        for (const BookedEvent& e : booked_events)
            ASSERT_EQ(Game().players[e.player].team, e.club) << "jogador " << e.player;
    }
    SetPlayerEventRecorder(nullptr);
    EXPECT_GT(penalties, 10);
}

TEST(MatchEngine, PenaltyAndFreeKickOdds) {
    testing::SetUpMatchDay(1);
    const int strength = Game().day_matches[1].strength_slot[0];
    SeedRandom(31);
    constexpr int kKicks = 400000;
    struct Case {
        int keeper;
        double penalty;
        double free_kick;
    };
    for (const Case c : {Case{0, 0.86, 0.13}, Case{1000, 0.76, 0.03}}) {
        int scored = 0, free_kick_goals = 0;
        for (int i = 0; i < kKicks; ++i) {
            scored += TakePenalty(strength, c.keeper, -1).kind == 1;
            free_kick_goals += TakeFreeKick(strength, c.keeper) > 0;
        }
        EXPECT_NEAR(scored / double(kKicks), c.penalty, 0.005) << c.keeper;
        EXPECT_NEAR(free_kick_goals / double(kKicks), c.free_kick, 0.004) << c.keeper;
    }
}

TEST(MatchEngine, ATickAllocatesNothing) {
    if (!KV_COUNTS_ALLOCATIONS) GTEST_SKIP() << "allocations are not counted under the address sanitizer";
    SetUpMatchDay(2);
    const testing::SavedMatchDay saved;
    ReserveMatchDayLists();
    AutomaticDecisions decisions;
    SeedRandom(5);
    for (int i = 0; i < 50; ++i) {
        saved.Restore();
        counting_allocations = true;
        PlayWholeMatch(1, &decisions);
        PlayWholeMatch(2);
        counting_allocations = false;
    }
    EXPECT_EQ(allocations, 0);
}

TEST(MatchEngine, DamagedMatchRecordsPlayWithoutReadingPastTheTables) {
    SetUpMatchDay(3);
    auto& strengths = Game().match_strengths;
    t_match_strength& a = strengths[Game().day_matches[1].strength_slot[0]];
    a.players[0] = 1 << 30;
    a.players[10] = -7;
    a.slot_positions[3] = 99;
    a.slot_positions[4] = 0;
    a.bench[0] = 1 << 29;
    a.bench[1] = -5;
    Game().players[a.players[1]].energy = INT_MAX;
    Game().players[a.players[2]].energy = INT_MIN;
    Game().players[a.players[3]].strength = INT_MIN;
    Game().players[a.players[5]].age = INT_MIN;
    Game().day_matches[1].ball_zone = 77;
    Game().day_matches[1].ball_side = 9;
    Game().day_matches[1].last_outcome = 42;
    Game().day_matches[2].strength_slot[1] = 500;
    Game().day_matches[3].team[0] = -4;
    Game().day_matches[3].subs_left[1] = -2;
    SeedRandom(8);
    for (int match = 1; match <= 3; ++match) PlayWholeMatch(match);
    EXPECT_EQ(Game().day_matches[2].tick, Game().day_matches[2].last_tick);  // its clock still ran
    EXPECT_EQ(PlayTick(0), -1);
    EXPECT_EQ(PlayTick(40), -1);
}

// The inner loops' clamp takes the usual path on one comparison; at and past the ends of the
// range, and at the ends of an int, it gives what std::clamp gives.
TEST(MatchEngine, UsualRangeClampIsStdClamp) {
    const int ranges[][2] = {{0, 1000}, {1, 100}, {0, 10000}, {-5, 5}, {INT_MIN, INT_MAX}};
    const long long values[] = {INT_MIN, INT_MIN + 1LL, -1,     0,   1,    50,
                                99,      100,           101,    999, 1000, 1001,
                                10001,   INT_MAX - 1LL, INT_MAX};
    auto check = [](long long v, int lo, int hi) {
        if (v < INT_MIN || v > INT_MAX) return;
        const int x = static_cast<int>(v);
        EXPECT_EQ(ClampUsuallyInRange(x, lo, hi), std::clamp(x, lo, hi))
            << x << " in " << lo << ".." << hi;
    };
    for (const auto& [lo, hi] : ranges) {
        for (const long long v : values) check(v, lo, hi);
        for (const long long v : {lo - 1LL, lo + 0LL, hi + 0LL, hi + 1LL}) check(v, lo, hi);
    }
}

TEST(MatchEngine, EnergyDrainsByAgeAndPlace) {
    const int bands[][2] = {{0, 0},  {1, 1},  {26, 1},  {27, 2},  {33, 2},   {34, 3},  {36, 3},
                            {37, 4}, {42, 4}, {43, 5},  {55, 5},  {56, 6},   {60, 6},  {61, 7},
                            {70, 7}, {71, 8}, {81, 9},  {90, 9},  {91, 10},  {1000, 10}, {1001, 0}};
    for (const auto& b : bands) EXPECT_EQ(EnergyLossByAge(b[0]), b[1]) << b[0];

    SetUpMatchDay(1);
    const int team = Game().day_matches[1].team[0];
    t_match_strength& s = Game().match_strengths[Game().teams[team].match_strength_index];
    t_player& keeper = Game().players[s.players[10]];
    t_player& outfield = Game().players[s.players[0]];
    keeper.age = 30;
    outfield.age = 30;
    keeper.energy = outfield.energy = 90;
    DrainEnergy(team, 90);
    EXPECT_EQ(keeper.energy, 90);
    EXPECT_EQ(outfield.energy, 88);
    DrainEnergy(team, 105);
    EXPECT_EQ(keeper.energy, 88);
    keeper.star = 1;
    keeper.age = 36;
    DrainEnergy(team, 45);
    EXPECT_EQ(keeper.energy, 89);  // no loss in goal before the second half, the star's point
    DrainEnergy(team, 120);
    EXPECT_EQ(keeper.energy, 87);
    outfield.energy = 1;
    DrainEnergy(team, 15);
    EXPECT_EQ(outfield.energy, 1);
}

TEST(MatchEngine, InjuryChanceByEnergy) {
    const int cases[][2] = {{0, 19},  {10, 19}, {11, 20}, {20, 20}, {21, 21}, {30, 21},
                            {31, 22}, {41, 23}, {51, 24}, {60, 24}, {61, 25}, {80, 25},
                            {81, 26}, {100, 26}, {101, 550}, {-1, 550}};
    for (const auto& c : cases) EXPECT_EQ(InjuryChanceOneIn(c[0]), c[1]) << c[0];
}

// The day's bookings are read in blocks of eight and then one by one: a player is found at every
// place of lists around the block's length, and one never booked is found in none.
TEST(MatchEngine, BookedTodayFindsEveryPlaceOfTheList) {
    for (const int length : {0, 1, 7, 8, 9, 16, 17, 23}) {
        booked_players().clear();
        for (int i = 0; i < length; ++i) booked_players().push_back(100 + i);
        for (int i = 0; i < length; ++i) EXPECT_TRUE(IsBookedToday(100 + i)) << length << " " << i;
        EXPECT_FALSE(IsBookedToday(99)) << length;
        EXPECT_FALSE(IsBookedToday(100 + length)) << length;
    }
    booked_players().clear();
}

TEST(MatchEngine, StoppageTimeGrowsWithRedCards) {
    SetUpMatchDay(1);
    jogos& m = Game().day_matches[1];
    SeedRandom(3);
    for (int i = 0; i < 200; ++i) {
        m.red_cards[0] = m.red_cards[1] = 0;
        SetStoppageTime(1);
        ASSERT_GE(m.last_tick, 184);
        ASSERT_LE(m.last_tick, 187);
        m.red_cards[0] = m.red_cards[1] = 1;
        SetStoppageTime(1);
        ASSERT_GE(m.last_tick, 188);
        ASSERT_LE(m.last_tick, 190);
    }
}

TEST(MatchEngine, ZoneGoalsThinOutForSidesThatScoredSeveral) {
    struct Case {
        int goals;
        int tick;
        double kept;
    };
    const Case cases[] = {
        {1, 50, 1.0},   {2, 50, 0.81},  {3, 50, 0.71},  {4, 91, 0.31},  {5, 50, 0.02},
        {60, 50, 0.02}, {3, 92, 1.0},   {4, 92, 0.81},  {5, 120, 0.51}, {6, 120, 0.04},
        {8, 120, 0.02}, {9, 190, 0.01}, {100, 190, 0.01},
    };
    SeedRandom(23);
    constexpr int kDraws = 200000;
    for (const Case& c : cases) {
        int kept = 0;
        for (int i = 0; i < kDraws; ++i) kept += !ZoneGoalThinnedOut(c.goals, c.tick);
        EXPECT_NEAR(kept / double(kDraws), c.kept, 0.006) << c.goals << " goals, tick " << c.tick;
    }
}

// One move of the set piece after a booked foul, played until the kind wanted comes up.
MoveResult SetPieceOfKind(int side, int kind) {
    const jogos& m = Game().day_matches[1];
    for (int i = 0; i < 100000; ++i) {
        const MoveResult r = PlayMove(6, side, fuInjury, 1, m.strength_slot[1], m.strength_slot[0], nullptr);
        if (r.kind == kind) return r;
    }
    return {};
}

TEST(MatchEngine, SetPiecesRestartWhereTheRulesSay) {
    SetUpMatchDay(1);
    Game().day_matches[1].tick = 1;  // no computer substitution on this tick
    SeedRandom(29);
    struct Case {
        int side;
        int kind;
        int zone;
        int next_side;
    };
    const Case cases[] = {
        {1, mkFreeKickGoal, 8, 2}, {1, mkPenaltyGoal, 8, 2}, {1, mkPenaltyMissed, 11, 2},
        {2, mkFreeKickGoal, 5, 1}, {2, mkPenaltyGoal, 5, 1}, {2, mkPenaltyMissed, 2, 1},
    };
    for (const Case& c : cases) {
        const MoveResult r = SetPieceOfKind(c.side, c.kind);
        ASSERT_EQ(r.kind, c.kind) << c.side;
        EXPECT_EQ(r.zone, c.zone) << c.side << " " << c.kind;
        EXPECT_EQ(r.side, c.next_side) << c.side << " " << c.kind;
        EXPECT_EQ(r.follow_up, fuNone);
        EXPECT_EQ(r.event_side, c.side);
        EXPECT_EQ(Game().players[r.player].team, Game().day_matches[1].team[c.side - 1]);
    }
    // A booked foul: the card is the fouling side's and the injury check comes next.
    const jogos& m = Game().day_matches[1];
    MoveResult card;
    for (int i = 0; i < 100000 && card.kind != mkCard; ++i)
        card = PlayMove(6, 1, fuFoul, 1, m.strength_slot[1], m.strength_slot[0], nullptr);
    ASSERT_EQ(card.kind, mkCard);
    EXPECT_EQ(card.event_side, 2);
    EXPECT_EQ(card.side, 1);
    EXPECT_EQ(card.follow_up, fuCard);
    EXPECT_EQ(Game().players[card.player].team, m.team[1]);
}

}  // namespace
}  // namespace kv
