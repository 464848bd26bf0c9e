/*
 * Tests when a player's retirement is due and what RetirePlayer and PromoteYouth then do: a youth
 * successor takes his place, names are screened, the retiree sometimes becomes a free coach, and a
 * loan is ended. Each test builds a fresh EconomyWorld and seeds the shared random source with
 * SeedRandom. PeekRandom reads the draw the code under test will take next without taking it. An
 * expectation therefore holds only if that peeked draw is the first one the code takes.
 */
#include "season/retirement.h"

#include <gtest/gtest.h>

#include "core/random.h"
#include "core/record_domains.h"
#include "economy_world.h"
#include "season/loans.h"
#include "season/news.h"

namespace kv {
namespace {

using test::EconomyWorld;

// The next Random(n) the source will give, without taking it.
int PeekRandom(int n) {
    // The state is saved before the draw and restored after it, so the caller's next Random(n)
    // returns this same r.
    const auto state = RandomState();
    const int r = Random(n);
    SetRandomState(state);
    return r;
}

TEST(Retirement, DueWhenTheDrawExceedsTheThresholdOfAgeAndPosition) {
    struct Case {
        int age;
        int position;
        // For example, a threshold of 90 retires a 33-year-old forward only on draws above 90.
        int threshold;  // -1: always
    };
    const Case cases[] = {
        {33, posForward, 90}, {33, posGoalkeeper, 60}, {35, posMidfielder, 50},
        {36, posFullBack, 30}, {37, posGoalkeeper, 40}, {40, posCentreBack, 5},
        {41, posGoalkeeper, 10}, {44, posForward, 2}, {44, posGoalkeeper, 3},
        {48, posForward, 1}, {49, posForward, -1}, {55, posGoalkeeper, -1},
    };
    EconomyWorld w;
    const int club = w.AddClub();
    for (const Case& c : cases) {
        // Every case adds its own player to the one club, so earlier cases' players stay in the
        // squad.
        const int player = w.AddPlayer(club, {.position = c.position, .age = c.age});
        for (std::uint64_t seed = 1; seed <= 40; ++seed) {
            SeedRandom(seed);
            // A threshold of -1 makes retirement certain whatever the draw; otherwise the peeked
            // Random(100) must exceed the threshold.
            const bool expected = c.threshold < 0 || PeekRandom(100) > c.threshold;
            EXPECT_EQ(RetirementDue(w.data(), player), expected) << c.age << "/" << c.position;
        }
    }
}

TEST(Retirement, SuccessorTakesThePlaceWithAFreshYouthRecord) {
    for (std::uint64_t seed = 1; seed <= 60; ++seed) {
        EconomyWorld w;
        const int club = w.AddClub({.level = 10, .division = 5});
        w.AddSquad(club, {2, 2, 2, 2, 2});
        const int old = w.AddPlayer(club, {.position = posCentreBack, .strength = 40, .age = 36});
        t_player& retiree = w.data().players[old];
        retiree.characteristic1 = 7;
        retiree.characteristic2 = 12;
        retiree.goals = 80;
        retiree.yellow_cards[ckNationalLeague] = 2;
        retiree.suspension[ckSuperCup] = 1;
        retiree.moved_this_round = 1;  // bought today from another human club
        w.Refresh(club);
        // The size is taken after Refresh and must match after the retirement, so the successor
        // takes exactly the retiree's place.
        const int squad = w.data().teams[club].squad_size;
        SeedRandom(seed);
        // An empty name and position -1 leave the successor with the retiree's name and position,
        // as the checks below require.
        RetirePlayer(w.data(), old, "", -1);

        // The successor is appended as the last player record.
        const t_player& s = w.data().players.back();
        const int successor = static_cast<int>(w.data().players.size()) - 1;
        EXPECT_EQ(w.data().players[old].team, -1);
        EXPECT_EQ(s.team, club);
        EXPECT_EQ(w.data().teams[club].squad_size, squad);
        EXPECT_EQ(s.name.str(), w.data().players[old].name.str());
        EXPECT_GE(s.age, 17);
        EXPECT_LE(s.age, 20);
        // A star's 10 points are removed first: a non-star's strength must fall in 4..19, and a
        // star's base may reach 28.
        const int base = s.strength - (s.star ? 10 : 0);
        EXPECT_GE(base, 2 + 2);
        EXPECT_LE(base, 14 + 5 + (s.star ? 9 : 0));
        EXPECT_EQ(s.position, posCentreBack);
        EXPECT_EQ(s.characteristic1, 7);
        EXPECT_EQ(s.characteristic2, 12);
        EXPECT_EQ(s.energy, 100);
        EXPECT_EQ(s.morale, 3);
        // Goals and cards start again from zero, but a pending suspension carries over to the
        // successor.
        EXPECT_EQ(s.goals, 0);
        EXPECT_EQ(s.yellow_cards[ckNationalLeague], 0);
        EXPECT_EQ(s.suspension[ckSuperCup], 1);
        EXPECT_EQ(s.moved_this_round, 0);
        // The contract runs 28 days from today, and an injured_until of today means he starts fit.
        EXPECT_EQ(s.contract_end, w.today() + 28);
        EXPECT_EQ(s.injured_until, w.today());
        EXPECT_EQ(s.value, MoneyFromUnits(CalcPlayerValue(w.data(), successor)));
        EXPECT_EQ(s.wage, MoneyFromUnits(CalcPlayerWage(w.data(), successor)));
        // The club's wage bill must still agree with the players' wages once the successor's wage
        // replaces the retiree's.
        EXPECT_TRUE(test::WageBillsTrue(w.data()));
    }
}

TEST(Retirement, ChosenNameAndPositionDrawCharacteristicsForIt) {
    // The only characteristic pairs a successor drawn as a forward may get.
    const std::pair<int, int> forward_pairs[] = {{9, 5}, {13, 9}, {8, 9}};
    for (std::uint64_t seed = 1; seed <= 20; ++seed) {
        EconomyWorld w;
        const int club = w.AddClub({.human = true});
        const int old = w.AddPlayer(club, {.position = posGoalkeeper, .age = 35});
        SeedRandom(seed);
        RetirePlayer(w.data(), old, "Um nome comprido demais para caber", posForward);
        const t_player& s = w.data().players.back();
        // A name longer than the field is cut: the typed name keeps its first 20 characters.
        EXPECT_EQ(s.name.str(), "Um nome comprido dem");
        EXPECT_EQ(s.position, posForward);
        EXPECT_NE(std::find(std::begin(forward_pairs), std::end(forward_pairs),
                            std::pair{s.characteristic1, s.characteristic2}),
                  std::end(forward_pairs));
    }
}

// A name the squad lists could not show, and the load refuses, never reaches a record: the
// coach's promotion does nothing, a retirement keeps the retiree's name; blanks around a name go.
TEST(Retirement, ASuccessorIsNeverNamedWithBlanksOrControlCharacters) {
    struct Case {
        const char* typed;
        const char* kept;  // nullptr: refused
    };
    // Names made only of blanks, and names holding control characters alone or inside, are
    // refused; blanks around a valid name are trimmed.
    const Case cases[] = {{"   ", nullptr}, {"\xC2\xA0 ", nullptr},    {"Zé\tCarlos", nullptr},
                          {"\n", nullptr},  {"\x01", nullptr},         {"Ana\x7F", nullptr},
                          {"  Zé ", "Zé"},  {"Zé Carlos", "Zé Carlos"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        EconomyWorld w;
        const int club = w.AddClub({.human = true});
        const int old = w.AddPlayer(club, {.position = posForward, .age = 35});
        const std::string retiree = w.data().players[old].name.str();
        const std::size_t players = w.data().players.size();
        // PromoteYouth returns -1 on a refused name and otherwise the index of the new record.
        const int youth = PromoteYouth(w.data(), old, c.typed, posForward);
        if (c.kept == nullptr) {
            EXPECT_EQ(youth, -1);
            EXPECT_EQ(w.data().players.size(), players);
            EXPECT_EQ(w.data().players[old].team, club);
            // RetirePlayer does not refuse a bad name; it falls back to the retiree's own name.
            RetirePlayer(w.data(), old, c.typed, -1);
            EXPECT_EQ(w.data().players.back().name.str(), retiree);
        } else {
            ASSERT_GT(youth, old);
            EXPECT_EQ(w.data().players[youth].name.str(), c.kept);
        }
        // Whichever branch ran, the last record's name must pass the drawable-name check.
        EXPECT_TRUE(IsDrawableName(w.data().players.back().name.raw()));
    }
}

TEST(Retirement, SometimesBecomesAFreeCoachOfHisLeagueClub) {
    struct Case {
        const char* what;
        int division;
        bool star;
        bool league_club;
        // For example, 3 means the coach appears only when Random(3) returns 1.
        int one_in;  // 0: never
    };
    const Case cases[] = {
        {"a first-division star", 1, true, true, 3},
        {"a non-star of division 0", 0, false, true, 120},
        {"a non-star of division 3", 3, false, true, 60},
        {"a star of a club outside the leagues", 1, true, false, 0},
    };
    for (const Case& c : cases) {
        for (std::uint64_t seed = 1; seed <= 30; ++seed) {
            EconomyWorld w;
            const int club = w.AddClub({.division = c.division});
            // With no league clubs counted, the club lies outside the leagues and its retiree
            // never becomes a coach.
            if (!c.league_club) w.data().game_state.league_club_count = 0;
            const int old = w.AddPlayer(club, {.age = 36, .star = c.star});
            SeedRandom(seed);
            // The coach decision is the draw peeked here, taken straight after seeding.
            const bool coach = c.one_in > 0 && PeekRandom(c.one_in) == 1;
            RetirePlayer(w.data(), old, "", -1);
            ASSERT_EQ(w.data().coaches.size(), coach ? 1u : 0u) << c.what;
            if (!coach) continue;
            const t_coach& made = w.data().coaches[0];
            EXPECT_EQ(made.name.str(), w.data().players[old].name.str());
            // The new coach is unemployed, with club -1, but remembers his last club and its
            // division.
            EXPECT_EQ(made.club, -1);
            EXPECT_EQ(made.last_club, club);
            EXPECT_EQ(made.division, c.division);
            EXPECT_EQ(made.employed, 0);
        }
    }
}

// A loanee is replaced where he plays, by the borrower's youth team: the lender, whose squad
// may be full at home, is sent nobody, and no squad changes its size.
TEST(Retirement, OfALoaneeEndsTheLoanAndTheBorrowerGetsTheSuccessor) {
    EconomyWorld w;
    const int owner = w.AddClub({.human = true});
    const int borrower = w.AddClub();
    w.AddSquad(owner, {2, 2, 2, 3, 2});
    const int player = w.AddPlayer(borrower, {.age = 38});
    w.data().players[player].loan_status = 2;
    AddLoan(w.data(), player, owner, w.today() + 30);
    // The borrower's squad is refreshed to count the loanee, so it holds exactly one player before
    // and after the retirement.
    w.Refresh(borrower);
    const int owner_squad = w.data().teams[owner].squad_size;
    RetirePlayer(w.data(), player, "", -1);
    // A result of -1 means no open loan remains for the retiree.
    EXPECT_EQ(FindOpenLoan(w.data(), player), -1);
    EXPECT_EQ(w.data().players[player].team, -1);
    EXPECT_EQ(w.data().players.back().team, borrower);
    // The successor belongs to the borrower outright and is not on loan.
    EXPECT_EQ(w.data().players.back().loan_status, 0);
    EXPECT_EQ(w.data().teams[borrower].squad_size, 1);
    EXPECT_EQ(w.data().teams[owner].squad_size, owner_squad);
}

// The lender never sees the borrower's squad: a human one is told that his player retired there,
// as the season change retires the old players of computer clubs.
TEST(Retirement, OfALoaneeIsToldToAHumanLender) {
    for (const bool human : {true, false}) {
        EconomyWorld w;
        const int owner = w.AddClub({.human = human});
        const int borrower = w.AddClub();
        const int player = w.AddPlayer(borrower, {.age = 38});
        w.data().players[player].name.set("Velho");
        w.data().players[player].loan_status = 2;
        AddLoan(w.data(), player, owner, w.today() + 30);
        // Retiring this player first shows that retiring at his own club leaves the inbox empty,
        // so any item that follows comes from the loanee.
        const int own = w.AddPlayer(owner, {.age = 38});  // retires at his own club: no message
        RetirePlayer(w.data(), own, "", -1);
        RetirePlayer(w.data(), player, "", -1);
        if (!human) {
            EXPECT_TRUE(w.data().inbox.empty());
            continue;
        }
        ASSERT_EQ(w.data().inbox.size(), 1u);
        const t_news_item& item = w.data().inbox[0];
        EXPECT_EQ(item.club, owner);
        EXPECT_EQ(item.player, player);
        // The title is built from the retiree's name set above.
        EXPECT_EQ(NewsTitle(w.data(), item), "Velho se aposentou.");
        EXPECT_NE(NewsText(item).find("se aposentou"), std::string::npos);
    }
}

}  // namespace
}  // namespace kv
