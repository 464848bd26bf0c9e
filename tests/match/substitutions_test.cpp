/*
 * Exercises computer and coach substitutions, injury replacements and the choice of penalty and
 * free-kick takers and goalkeepers on one prepared match day. Each test builds a
 * SubstitutionWorld, which sets up match 1 and points at the home side's strength record. It then
 * alters players, slots, bench places or match counters before calling ComputerSubstitutions,
 * CheckInjury, MakeSubstitution or the penalty helpers. Checks cover both the returned pair or
 * outcome and what is left in the record, the players and the match. Random draws are pinned by
 * seed or by saved state, and one test compares states to count how many draws a call spends.
 */
#include "match/substitutions.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>

#include "core/random.h"
#include "match/automatic_decisions.h"
#include "match/discipline.h"
#include "match/foul_kicks.h"
#include "match/match_events.h"
#include "match/penalty_kick.h"
#include "match/position_codes.h"
#include "match/zone_engine.h"
#include "match_world.h"

namespace kv {
namespace {

// One match between two computer clubs with full benches; the home side's record at hand.
struct SubstitutionWorld {
    // Index into Game().match_strengths of the home side's record, taken from slot 0 of the
    // match's strength slots.
    int strength;
    // Tests that loop over cases build one of these inside the loop, so each case starts from the
    // match day just set up and not from the changes the previous case made.
    SubstitutionWorld() {
        testing::SetUpMatchDay(1);
        strength = Game().day_matches[1].strength_slot[0];
    }
    // These accessors go back to Game() on every call, so they see changes made through any path,
    // including those made by the code under test.
    jogos& match() { return Game().day_matches[1]; }
    t_match_strength& s() { return Game().match_strengths[strength]; }
    t_player& player(int p) { return Game().players[p]; }
    // Searches only the eleven line-up slots and gives -1 when the player holds none of them;
    // several tests use that -1 to check that someone has left the line-up.
    int SlotOf(int p) {
        for (int slot = 0; slot < 11; ++slot)
            if (s().players[slot] == p) return slot;
        return -1;
    }
};

TEST(Substitutions, MissingGoalkeeperIsReplacedFromTheFront) {
    SubstitutionWorld w;
    const int keeper = w.s().players[10];
    const int bench_keeper = w.s().bench[0];
    // The keeper stays in slot 10 but is off the pitch, which is what makes the goal count as
    // unguarded.
    w.player(keeper).on_pitch = 0;
    int front = -1;  // the player of the highest code comes off
    // Walks the position codes down from kLastPositionCode to 10 and stops at the first one
    // PlayerAtPosition finds, since it gives -1 for an empty code; that player is the one expected
    // to make way.
    for (int c = kLastPositionCode; c >= 10 && front == -1; --c) front = PlayerAtPosition(w.s(), c);
    const SubstitutionPair pair = ComputerSubstitutions(w.strength, 1, 1);
    ASSERT_EQ(pair.on, bench_keeper);
    ASSERT_EQ(pair.off, front);
    // The incoming keeper takes slot 10 itself, not the slot of the player who came off.
    EXPECT_EQ(w.s().players[10], bench_keeper);
    EXPECT_EQ(w.SlotOf(pair.off), -1);  // his slot is left empty, coded as the goal's
    EXPECT_TRUE(w.player(bench_keeper).on_pitch && w.player(bench_keeper).played_match);
    EXPECT_FALSE(w.player(pair.off).on_pitch);
    // A bench place that has been used is marked -1.
    EXPECT_EQ(w.s().bench[0], -1);
    // One substitution is spent; an untouched match starts with 3, as the next test confirms.
    EXPECT_EQ(w.match().subs_left[0], 2);
}

TEST(Substitutions, NoFittingBenchPlayerLeavesTheBenchUntouched) {
    SubstitutionWorld w;
    w.player(w.s().players[10]).on_pitch = 0;
    for (int place = 0; place < 5; ++place) w.s().bench[place] = 0;  // two forwards remain
    w.s().bench[2] = 1 << 30;                                        // a damaged place names nobody
    // A copy of the whole bench, taken so that any change over all the ticks shows up.
    const auto bench = std::to_array(w.s().bench);
    // The ticks run from before tick 93 to well after it, so both the early and the late paths are
    // tried; none of them may find anybody.
    for (int tick = 4; tick < 200; tick += 4) {
        w.match().tick = tick;
        const SubstitutionPair pair = ComputerSubstitutions(w.strength, 1, 1);
        EXPECT_EQ(pair.on, -1);
    }
    EXPECT_EQ(std::to_array(w.s().bench), bench);
    EXPECT_EQ(w.match().subs_left[0], 3);
}

TEST(Substitutions, MissingGoalkeeperComesBeforeATiredPlayer) {
    SubstitutionWorld w;
    // Every starter is tired enough to be rested at tick 150, yet the missing keeper must be dealt
    // with first.
    for (int p : w.s().players) w.player(p).energy = 50;
    w.player(w.s().players[10]).on_pitch = 0;
    w.match().tick = 150;
    SeedRandom(1);
    const SubstitutionPair pair = ComputerSubstitutions(w.strength, 1, 1);
    ASSERT_GT(pair.on, 0);
    // The player coming on must have position 0, the goalkeeper's, and he must go into slot 10.
    EXPECT_EQ(w.player(pair.on).position, 0);
    EXPECT_EQ(w.s().players[10], pair.on);
}

TEST(Substitutions, TiredPlayerMakesWayInHisOwnSlot) {
    SubstitutionWorld w;
    // With the others at 95, the player in slot 3 at 40 is the only one tired enough to be rested.
    for (int p : w.s().players) w.player(p).energy = 95;
    const int tired = w.s().players[3];
    w.player(tired).energy = 40;
    const int code = w.s().slot_positions[3];
    w.match().tick = 100;
    SeedRandom(2);
    SubstitutionPair pair{-1, -1, -1};
    // Resting a tired player depends on a draw, so the call is repeated up to 100 times until
    // someone comes on; the fixed seed keeps the run repeatable.
    for (int i = 0; i < 100 && pair.on == -1; ++i) pair = ComputerSubstitutions(w.strength, 1, 1);
    ASSERT_EQ(pair.off, tired);
    EXPECT_EQ(w.s().players[3], pair.on);
    // The substitute inherits the slot's position code unchanged.
    EXPECT_EQ(w.s().slot_positions[3], code);
    EXPECT_FALSE(w.player(tired).on_pitch);
    EXPECT_TRUE(w.player(pair.on).played_match);
    // Before tick 93 nobody is rested.
    w.match().tick = 92;
    // Even a starter at energy 10 must not be rested this early.
    w.player(w.s().players[4]).energy = 10;
    for (int i = 0; i < 100; ++i) ASSERT_EQ(ComputerSubstitutions(w.strength, 1, 1).on, -1);
}

TEST(Substitutions, LostCentralDefenceIsRebuilt) {
    SubstitutionWorld w;
    int kept = 0;
    // Keeps the first central-defence code and recodes every later one to 12, leaving a single
    // central defender.
    for (int& code : w.s().slot_positions) {
        if (IsCentralDefenceCode(code) && kept++ > 0) code = 12;
    }
    // Whether code 6 is still in the line-up decides which code the rebuild should fill: 8 if 6
    // remains, otherwise 6.
    const bool has_six = [&] {
        for (int code : w.s().slot_positions)
            if (code == 6) return true;
        return false;
    }();
    const SubstitutionPair pair = ComputerSubstitutions(w.strength, 1, 1);
    ASSERT_GT(pair.on, 0);
    const int slot = w.SlotOf(pair.on);
    ASSERT_GE(slot, 0);
    EXPECT_EQ(w.s().slot_positions[slot], has_six ? 8 : 6);
    // The player brought on for the rebuilt defence has position 2.
    EXPECT_EQ(w.player(pair.on).position, 2);
    // With no substitutions left, even a defence with no central code at all is not rebuilt.
    w.match().subs_left[0] = 0;
    for (int& code : w.s().slot_positions)
        if (IsCentralDefenceCode(code)) code = 12;
    EXPECT_EQ(ComputerSubstitutions(w.strength, 1, 1).on, -1);
}

// Where the central defenders stand in the line-up does not matter, only whether two different
// central codes are filled.
TEST(Substitutions, CentralDefenceIsJudgedWhereverItStands) {
    struct Case {
        std::array<int, 11> codes;
        bool rebuilt;
    };
    const Case cases[] = {
        {{4, 6, 11, 13, 14, 16, 20, 22, 2, 9, 1}, false},   // at the front
        {{20, 22, 11, 13, 14, 16, 2, 9, 6, 4, 1}, false},   // at the back
        {{6, 20, 11, 13, 14, 16, 2, 9, 22, 8, 1}, false},   // apart
        {{6, 20, 11, 13, 14, 16, 2, 9, 22, 6, 1}, true},    // one code twice
        {{20, 22, 11, 13, 14, 16, 2, 9, 12, 5, 1}, true},   // one alone
        {{20, 22, 11, 13, 14, 16, 2, 9, 12, 10, 1}, true},  // none
    };
    for (const Case& c : cases) {
        SubstitutionWorld w;
        // All eleven codes are overwritten. Tick 40 is before any tired player may be rested, so a
        // substitution can only come from the central-defence rule.
        std::copy(c.codes.begin(), c.codes.end(), w.s().slot_positions);
        w.match().tick = 40;
        // The first code is printed only to tell the cases apart in a failure message.
        EXPECT_EQ(ComputerSubstitutions(w.strength, 1, 1).on > 0, c.rebuilt) << c.codes[0];
    }
}

// A regular line-up's answer, nobody, draws nothing until a tired player may go off (after tick
// 92 with two substitutions left), and then exactly the one number that decides whether to look.
TEST(Substitutions, NobodyNeededDrawsOnlyTheLookForATiredPlayer) {
    struct Case {
        int tick;
        int subs_left;
        int draws;
    };
    // A draw is made only from tick 93 on and with at least two substitutions left: tick 92 or one
    // substitution left makes none.
    const Case cases[] = {{40, 3, 0},  {92, 3, 0},  {93, 3, 1},
                          {180, 2, 1}, {180, 1, 0}, {180, 0, 0}};
    for (const Case& c : cases) {
        SubstitutionWorld w;
        // Nobody is tired, so the look, when it is made, finds nobody and nothing else should
        // draw.
        for (int p : w.s().players) w.player(p).energy = 95;
        w.match().tick = c.tick;
        w.match().subs_left[0] = c.subs_left;
        // The state after c.draws draws of Random(100) from state 77 is what the call must leave
        // behind when started from 77.
        SetRandomState(77);
        for (int i = 0; i < c.draws; ++i) Random(100);
        const std::uint64_t expected = RandomState();
        SetRandomState(77);
        EXPECT_EQ(ComputerSubstitutions(w.strength, 1, 1).on, -1) << c.tick;
        EXPECT_EQ(RandomState(), expected) << c.tick << " " << c.subs_left;
        EXPECT_EQ(w.match().subs_left[0], c.subs_left);
    }
}

// Answers the injury question with a fixed player and counts the questions.
struct FixedDecisions : AutomaticDecisions {
    int answer = -1;
    int asked = 0;
    // Every question is counted, so a test can tell whether a human side was asked at all.
    int ReplaceInjuredPlayer(int, int, int) override {
        ++asked;
        return answer;
    }
};

// Calls CheckInjury up to 5000 times until someone is injured, and gives {-1, -1} if nobody ever
// is.
InjuryResult InjureSomeone(int strength, FixedDecisions* d) {
    for (int i = 0; i < 5000; ++i) {
        const InjuryResult r = CheckInjury(strength, 5, 1, d);
        if (r.injured > 0) return r;
    }
    return {-1, -1};
}

TEST(Substitutions, InjuryReplacements) {
    struct Case {
        const char* what;
        bool human;
        int subs_left;
        int answer_place;  // bench place the human answers with, -1 for a player off the bench
        bool replaced;
        int asked;
    };
    // A computer team is never asked; a human team is asked once, unless it has no substitutions
    // left.
    const Case cases[] = {
        {"computer team", false, 3, 0, true, 0},
        {"human team picks a bench player", true, 3, 3, true, 1},
        {"human team names a player not on the bench", true, 3, -1, false, 1},
        {"human team without substitutions", true, 0, 3, false, 0},
    };
    for (const Case& c : cases) {
        SubstitutionWorld w;
        // The human flag on the home team decides whether the decisions object is asked.
        Game().teams[w.match().team[0]].human = c.human;
        w.match().subs_left[0] = c.subs_left;
        FixedDecisions d;
        // The answer is either the player at the given bench place or the keeper in slot 10, who
        // is on the pitch and not on the bench, so that answer cannot be used.
        d.answer = c.answer_place >= 0 ? w.s().bench[c.answer_place] : w.s().players[10];
        SeedRandom(6);
        const InjuryResult r = InjureSomeone(w.strength, &d);
        ASSERT_GT(r.injured, 0) << c.what;
        EXPECT_FALSE(w.player(r.injured).on_pitch) << c.what;
        EXPECT_EQ(d.asked, c.asked) << c.what;
        EXPECT_EQ(r.replacement > 0, c.replaced) << c.what;
        // Only a replacement that is actually made spends a substitution.
        EXPECT_EQ(w.match().subs_left[0], c.subs_left - (c.replaced ? 1 : 0)) << c.what;
        if (c.replaced) {
            EXPECT_EQ(w.s().players[w.SlotOf(r.replacement)], r.replacement) << c.what;
            EXPECT_TRUE(w.player(r.replacement).played_match) << c.what;
            // The injured player no longer holds any slot.
            EXPECT_EQ(w.SlotOf(r.injured), -1) << c.what;
        }
    }
}

TEST(Substitutions, CoachSubstitutionsUpToTheLimit) {
    SubstitutionWorld w;
    w.match().subs_left[0] = 5;  // a friendly
    // Slot and bench place are passed counting from 1, so call i swaps players[i - 1] for bench[i
    // - 1], at minute 10 * i.
    for (int i = 1; i <= 5; ++i) {
        const int off = w.s().players[i - 1];
        const int on = w.s().bench[i - 1];
        const SubstitutionOutcome made = MakeSubstitution(1, 1, i, i, 10 * i);
        ASSERT_TRUE(made.made());
        const int e = made.event;
        ASSERT_GE(e, 0);
        const t_match_event& ev = Game().match_events[e];
        EXPECT_EQ(ev.kind, meSubstitution);
        EXPECT_EQ(ev.player, off);
        EXPECT_EQ(ev.value, on);
        EXPECT_TRUE(w.player(on).on_pitch && w.player(on).played_match);
        EXPECT_FALSE(w.player(off).on_pitch);
        EXPECT_EQ(w.s().bench[i - 1], -1);
    }
    // Only three substitution entries are kept even though five substitutions were made.
    EXPECT_EQ(w.match().subs_made[0], 3);
    EXPECT_EQ(w.match().substitutions[0][2].minute, 50);  // the fifth replaced the third entry
    EXPECT_EQ(w.match().subs_left[0], 0);
    // With the count at 0, a sixth call is refused for that reason before the slot or the bench
    // place are looked at.
    EXPECT_EQ(MakeSubstitution(1, 1, 6, 6, 60).refusal, SubstitutionRefusal::kNoSubstitutionLeft);
}

TEST(Substitutions, ARefusedCoachSubstitutionSaysWhyAndChangesNothing) {
    using enum SubstitutionRefusal;
    SubstitutionWorld w;
    const int sent_off = w.s().players[1];
    w.player(sent_off).on_pitch = 0;  // sent off: he stays in his slot, off the pitch
    // Slot 3 (counting from 1) now names nobody, and bench place 4 is empty.
    w.s().players[2] = 0;
    w.s().bench[3] = 0;
    w.s().bench[4] = -1;  // brought on already
    // Sold after the line-up was sent out: he may not come on against his new club.
    w.player(w.s().bench[5]).team = w.match().team[1];
    struct Case {
        int slot, bench_place, subs_left;
        SubstitutionRefusal refusal;
    };
    // Counting from 1: slot 2 is the player sent off, slot 3 names nobody, slot 12 lies beyond the
    // eleven, bench places 4 and 5 are emptied, and place 6 holds the sold player. The first case
    // shows that a missing substitution is reported even for an otherwise valid pair.
    const Case cases[] = {
        {1, 1, 0, kNoSubstitutionLeft}, {1, 4, 3, kEmptyBenchPlace},  {1, 5, 3, kEmptyBenchPlace},
        {1, 8, 3, kEmptyBenchPlace},    {2, 1, 3, kPlayerNotOnPitch}, {3, 1, 3, kPlayerNotOnPitch},
        {12, 1, 3, kPlayerNotOnPitch},  {1, 6, 3, kPlayerLeftTeam},
    };
    // A byte copy of the whole record, compared at the end to prove that refusals alter nothing.
    const t_match_strength before = w.s();
    for (const Case& c : cases) {
        w.match().subs_left[0] = c.subs_left;
        const SubstitutionOutcome outcome = MakeSubstitution(1, 1, c.slot, c.bench_place, 30);
        EXPECT_EQ(outcome.refusal, c.refusal) << "slot " << c.slot << " bench " << c.bench_place;
        EXPECT_EQ(outcome.event, -1);
        EXPECT_FALSE(SubstitutionRefusalText(c.refusal).empty());
        EXPECT_EQ(w.match().subs_left[0], c.subs_left);
    }
    EXPECT_EQ(std::memcmp(&before, &w.s(), sizeof before), 0);
    // No refusal records an event.
    EXPECT_TRUE(Game().match_events.empty());
    EXPECT_FALSE(w.player(before.bench[0]).on_pitch);
}

TEST(Substitutions, PenaltyChanceAndTheGoalkeeperFaced) {
    SubstitutionWorld w;
    const int taker = w.s().players[0];
    const int keeper = w.s().players[10];
    struct Case {
        int t1, t2, t_star, g1, g2, g_star, chance;
    };
    const Case cases[] = {
        {9, 9, 1, 0, 0, 0, 90}, {9, 9, 1, 1, 1, 1, 60}, {4, 5, 0, 0, 0, 0, 70},
        {4, 9, 0, 1, 0, 0, 60}, {4, 4, 0, 0, 0, 1, 65},
    };
    for (const Case& c : cases) {
        // Each case sets both characteristics and the star flag for taker and keeper and expects a
        // chance as a whole number.
        w.player(taker).characteristic1 = c.t1;
        w.player(taker).characteristic2 = c.t2;
        w.player(taker).star = c.t_star;
        w.player(keeper).characteristic1 = c.g1;
        w.player(keeper).characteristic2 = c.g2;
        w.player(keeper).star = c.g_star;
        EXPECT_EQ(PenaltyChance(taker, keeper), c.chance);
    }
    // A keeper on the pitch faces the kick.
    EXPECT_EQ(PenaltyGoalkeeper(w.strength, false), keeper);
    w.player(keeper).on_pitch = 0;
    EXPECT_EQ(PenaltyGoalkeeper(w.strength, true), keeper);  // facing a computer's kick
    const int first_on_pitch = w.s().players[0];
    // When the side's kick is not a computer's and its keeper is off, the player in slot 0, who is
    // on the pitch, faces it instead.
    EXPECT_EQ(PenaltyGoalkeeper(w.strength, false), first_on_pitch);
    // Even with slot 10 naming nobody, a computer's kick is faced by the player in slot 0.
    w.s().players[10] = 0;
    EXPECT_EQ(PenaltyGoalkeeper(w.strength, true), first_on_pitch);

    // The team's set-piece taker takes the computer's penalty while he is on the pitch.
    Game().teams[w.match().team[0]].set_piece_taker = w.s().players[2];
    EXPECT_EQ(ComputerPenaltyTaker(w.strength), w.s().players[2]);
    w.player(w.s().players[2]).on_pitch = 0;
    // Once he is off, the kick falls to the player in slot 9.
    EXPECT_EQ(ComputerPenaltyTaker(w.strength), w.s().players[9]);
}

// A taker who has left the club may be on the pitch the same day for his new one (here the other
// side): none of the ways a kick finds its taker gives him the old club's kick.
TEST(Substitutions, ATakerWhoLeftTheClubTakesNoneOfItsKicks) {
    SubstitutionWorld w;
    const int home = w.match().team[0];
    const t_match_strength& away = Game().match_strengths[w.match().strength_slot[1]];
    // A player of the away line-up, and so not of the home club, who is on the pitch.
    const int gone = away.players[3];
    ASSERT_NE(w.player(gone).team, home);
    ASSERT_TRUE(w.player(gone).on_pitch);
    Game().teams[home].set_piece_taker = gone;

    // A taker who is no longer the club's counts as absent, even though he is on the pitch.
    EXPECT_EQ(SetPieceTakerOnPitch(home), -1);
    EXPECT_EQ(ComputerPenaltyTaker(w.strength), w.s().players[9]);
    EXPECT_EQ(ComputerPenaltyKick(w.strength, w.match().strength_slot[1], true).taker,
              w.s().players[9]);
    EXPECT_EQ(TakePenalty(w.strength, 0, -1).taker, w.s().players[9]);
    // The free kick finds the first of his old club on the pitch and makes him its taker.
    SeedRandom(1);
    // Each of 200 free kicks either scores nobody or is scored by the player in slot 0.
    for (int kick = 0; kick < 200; ++kick) {
        const int scorer = TakeFreeKick(w.strength, 0);
        EXPECT_TRUE(scorer == -1 || scorer == w.s().players[0]) << scorer;
    }
    // The free kick's search also overwrites the team's stored taker.
    EXPECT_EQ(Game().teams[home].set_piece_taker, w.s().players[0]);
}

}  // namespace
}  // namespace kv
