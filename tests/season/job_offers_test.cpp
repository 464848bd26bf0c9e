/*
 * Tests how job offers are generated for an unemployed coach, at season end and in mid-season, and
 * how accepting an offer moves coaches between clubs. OfferWorld extends the shared economy world
 * with a home league and a one-division foreign league, plus helpers that read a club from a
 * standings table, locate an offered club, and create human coaches with or without a club.
 * Generator tests seed the random source just before each call and repeat over many seeds, so
 * their expectations are bounds that must hold for every draw. Acceptance tests write job_offers
 * by hand and check both the coach swap and ExpectOneCoachEach afterwards.
 */
#include "season/job_offers.h"

#include <gtest/gtest.h>

#include <set>

#include "core/random.h"
#include "economy_world.h"
#include "season/coaches.h"
#include "season/loans.h"
#include "season/squad_bounds.h"
#include "season/transfers.h"

namespace kv {
namespace {

struct OfferWorld : test::EconomyWorld {
    // Indices into league_configs; abroad has a single division with as many clubs as each home
    // division.
    int home, abroad;
    OfferWorld(int format, int home_divisions, int per_division) {
        data().game_state.league_format = format;
        home = AddLeague(kHomeCountry, home_divisions, per_division);
        abroad = AddLeague(3, 1, per_division);
    }
    // division and place are 1-based here and converted for the 0-based standings arrays; data()
    // is reached through a const_cast so that Club can stay const.
    int Club(int league, int division, int place) const {
        return const_cast<OfferWorld*>(this)->data().league_configs[league].standings[division - 1][place - 1];
    }
    // Any club outside kHomeCountry is taken to be in abroad, which holds only because this world
    // creates just those two leagues.
    int League(int club) { return data().teams[club].country == kHomeCountry ? home : abroad; }
    // Where an offered club stands: {league, division, place}.
    std::tuple<int, int, int> Where(int club) {
        // The place comes from the club's own national-league table_position, not from its slot in
        // standings.
        const t_team& t = data().teams[club];
        return {League(club), t.division, t.table_position[ckNationalLeague]};
    }
    // Creates a human coach with no club in the home country; division is the level his offers
    // start from, and 0 is the "no division" case the first test uses.
    int Unemployed(int division) {
        const int coach = AddCoach("Humano", -1, true);
        data().coaches[coach].division = division;
        data().coaches[coach].country = kHomeCountry;
        return coach;
    }
    std::vector<int> Offers() {
        // Empty places in job_offers are negative, so only filled places are collected, in order.
        std::vector<int> clubs;
        for (int club : data().job_offers)
            if (club >= 0) clubs.push_back(club);
        return clubs;
    }
    // The club's current coach is released before the new human coach is hired, so the club ends
    // with one coach; the board confidence set last is what the offer generators compare against
    // their thresholds.
    int HumanClub(int league, int division, int place, int confidence) {
        const int club = Club(league, division, place);
        const int coach = AddCoach("Humano", -1, true);
        ReleaseCoach(data(), club, data().teams[club].coach);
        HireCoach(data(), club, coach);
        data().teams[club].board_confidence = confidence;
        return club;
    }
};

// For every seed, a coach of division 0 gets his first offer from the home league's bottom
// division (4 of 4), placed 4th to 10th, in the first place of job_offers, with at most four
// offers and no club repeated.
TEST(JobOffers, UnemployedCoachOfNoDivisionStartsAtTheBottomOfHisLeague) {
    for (std::uint64_t seed = 1; seed <= 40; ++seed) {
        OfferWorld w(kDivisionsOf10, 4, 10);
        const int coach = w.Unemployed(0);
        SeedRandom(seed);
        FindJobOffersForUnemployed(w.data(), kHomeCountry, coach);
        const std::vector<int> offers = w.Offers();
        ASSERT_FALSE(offers.empty());
        ASSERT_EQ(w.data().job_offers[0], offers[0]);
        const auto [league, division, place] = w.Where(offers[0]);
        EXPECT_EQ(league, w.home);
        EXPECT_EQ(division, 4);
        EXPECT_GE(place, 4);
        EXPECT_LE(place, 10);
        EXPECT_LE(offers.size(), 4u);
        std::set<int> distinct(offers.begin(), offers.end());
        EXPECT_EQ(distinct.size(), offers.size());
    }
}

// With divisions of twenty clubs, a fourth-division coach gets at most two offers for every seed,
// all of them from the home league.
TEST(JobOffers, DivisionsOfTwentyKeepALowCoachAtHomeWithTwoOffersAtMost) {
    for (std::uint64_t seed = 1; seed <= 40; ++seed) {
        OfferWorld w(kDivisionsOf20, 4, 20);
        const int coach = w.Unemployed(4);
        SeedRandom(seed);
        FindJobOffersForUnemployed(w.data(), kHomeCountry, coach);
        EXPECT_LE(w.Offers().size(), 2u);
        for (int club : w.Offers()) EXPECT_EQ(w.League(club), w.home);
    }
}

// On a state championship day only clubs flagged in_state_league are offered; here those are the
// second-division clubs at places 4, 6, 8 and 10, and every seed yields one or two of them.
TEST(JobOffers, StateChampionshipDayOffersOnlyItsPlayersOnceOrTwice) {
    for (std::uint64_t seed = 1; seed <= 30; ++seed) {
        OfferWorld w(kDivisionsOf10, 4, 10);
        w.data().game_state.match_kind = ckStateChampionship;
        for (int place = 4; place <= 10; place += 2)
            w.data().teams[w.Club(w.home, 2, place)].in_state_league = 1;
        const int coach = w.Unemployed(2);
        SeedRandom(seed);
        FindJobOffersForUnemployed(w.data(), kHomeCountry, coach);
        const std::vector<int> offers = w.Offers();
        EXPECT_GE(offers.size(), 1u);
        EXPECT_LE(offers.size(), 2u);
        for (int club : offers) EXPECT_TRUE(w.data().teams[club].in_state_league);
    }
}

// Every club of both leagues is flagged human, so no club qualifies and no offer place is filled.
TEST(JobOffers, NothingToOfferLeavesThePlacesEmpty) {
    OfferWorld w(kDivisionsOf10, 1, 10);
    for (int place = 1; place <= 10; ++place) w.data().teams[w.Club(w.home, 1, place)].human = 1;
    for (int place = 1; place <= 10; ++place) w.data().teams[w.Club(w.abroad, 1, place)].human = 1;
    const int coach = w.Unemployed(1);
    FindJobOffersForUnemployed(w.data(), kHomeCountry, coach);
    EXPECT_TRUE(w.Offers().empty());
}

// With a board confidence of 85, the home leader is offered clubs from the top ten of the foreign
// first division in most seeds (about 178 offers over 200 seeds, within 20); at 80 none come, so
// the threshold lies above 80 and at or below 85.
TEST(JobOffers, SeasonEndLeaderIsCourtedFromAbroadWhenTheBoardIsHappy) {
    for (int confidence : {85, 80}) {
        int foreign = 0;
        for (std::uint64_t seed = 1; seed <= 200; ++seed) {
            OfferWorld w(kDivisionsOf20, 1, 20);
            const int club = w.HumanClub(w.home, 1, 1, confidence);
            SeedRandom(seed);
            FindSeasonEndJobOffers(w.data(), club);
            for (int offered : w.Offers()) {
                const auto [league, division, place] = w.Where(offered);
                if (league != w.abroad) continue;
                ++foreign;
                EXPECT_EQ(division, 1);
                EXPECT_LE(place, 10);
            }
        }
        if (confidence == 80) EXPECT_EQ(foreign, 0);
        else EXPECT_NEAR(foreign, 178, 20);
    }
}

// At confidence 50, the first-division leader's first offer comes from the bottom home division,
// placed 4th to 14th of 20, and any further offers come from the first division.
TEST(JobOffers, SeasonEndHomeOffersComeFromTheLowerAndTheFirstDivision) {
    for (std::uint64_t seed = 1; seed <= 40; ++seed) {
        OfferWorld w(kDivisionsOf20, 4, 20);
        const int club = w.HumanClub(w.home, 1, 1, 50);
        SeedRandom(seed);
        FindSeasonEndJobOffers(w.data(), club);
        const std::vector<int> offers = w.Offers();
        ASSERT_FALSE(offers.empty());
        const auto [league, division, place] = w.Where(offers[0]);
        EXPECT_EQ(std::tuple(league, division), std::tuple(w.home, 4));
        EXPECT_GE(place, 4);
        EXPECT_LE(place, 14);
        for (std::size_t k = 1; k < offers.size(); ++k) EXPECT_EQ(w.data().teams[offers[k]].division, 1);
    }
}

// The season-end search spends one league draw it never uses before the foreign offer's draw,
// so a seeded game draws the same numbers after it as the game it follows.
TEST(JobOffers, SeasonEndSearchSpendsOneLeagueDrawBeforeItsOwn) {
    // After re-seeding, making the two draws by hand, Random(leagues) and then Random(100), must
    // leave the generator at the same point the search left it, which shows the search consumed
    // exactly those two draws even though it made no offer.
    for (std::uint64_t seed = 1; seed <= 20; ++seed) {
        OfferWorld w(kDivisionsOf20, 2, 20);
        const int club = w.HumanClub(w.home, 2, 1, 90);  // a second division: no offer at all
        const int leagues = static_cast<int>(w.data().league_configs.size());
        SeedRandom(seed);
        FindSeasonEndJobOffers(w.data(), club);
        // Drawn right after the search, before anything else can advance the generator.
        const int next = Random(1 << 20);
        EXPECT_TRUE(w.Offers().empty());
        SeedRandom(seed);
        Random(leagues);
        Random(100);
        EXPECT_EQ(Random(1 << 20), next) << seed;
    }
}

// In the second division, place 3 with confidence 90 yields exactly one first-division offer;
// place 4 with 90, or place 3 with 80, yields none for every seed.
TEST(JobOffers, MidSeasonSecondDivisionNeedsThirdPlaceAndAConfidentBoard) {
    struct Case {
        int place;
        int confidence;
        bool offer;
    };
    for (const Case c : {Case{4, 90, false}, Case{3, 80, false}, Case{3, 90, true}}) {
        for (std::uint64_t seed = 1; seed <= 20; ++seed) {
            OfferWorld w(kDivisionsOf10, 2, 10);
            const int club = w.HumanClub(w.home, 2, c.place, c.confidence);
            SeedRandom(seed);
            FindMidSeasonJobOffers(w.data(), club);
            const std::vector<int> offers = w.Offers();
            ASSERT_EQ(offers.size(), c.offer ? 1u : 0u) << c.place << "/" << c.confidence;
            if (!c.offer) continue;
            const auto [league, division, place] = w.Where(offers[0]);
            EXPECT_EQ(division, 1);
            EXPECT_EQ(place, 5);  // the first place searched holds a club
        }
    }
}

// The human takes the offered club and its former coach takes the club he left; the human flag
// moves with him, the inbox ends with a message about the new club, and every offer place is reset
// to -1.
TEST(JobOffers, AcceptingSwapsTheTwoCoachesAndWelcomesTheNewOne) {
    OfferWorld w(kDivisionsOf20, 1, 20);
    const int left = w.HumanClub(w.home, 1, 2, 90);
    const int human = w.data().teams[left].coach;
    const int offered = w.Club(w.abroad, 1, 3);
    const int former = w.data().teams[offered].coach;
    w.data().job_offers = {offered, -1, -1, -1};
    // Every player of the new club gets a new contract, but one borrowed keeps his loan's end.
    const int borrowed = w.AddPlayer(offered);
    w.data().players[borrowed].loan_status = 2;
    w.data().players[borrowed].contract_end = w.today() + 33;
    const int own = w.AddPlayer(offered);
    w.data().players[own].contract_end = w.today() + 2;
    AcceptJobOffer(w.data(), human, offered);
    EXPECT_EQ(w.data().players[borrowed].contract_end, w.today() + 33);
    // Own players get a new contract at least 70 days away, while the borrowed player (loan_status
    // 2) keeps the end date of his loan.
    EXPECT_GE(w.data().players[own].contract_end, w.today() + 70);
    EXPECT_EQ(w.data().teams[offered].coach, human);
    EXPECT_EQ(w.data().teams[left].coach, former);
    EXPECT_EQ(w.data().teams[offered].human, 1);
    EXPECT_EQ(w.data().teams[left].human, 0);
    ASSERT_FALSE(w.data().inbox.empty());
    EXPECT_EQ(w.data().inbox.back().club, offered);
    EXPECT_EQ(w.data().inbox.back().body, 1);
    EXPECT_EQ(w.data().job_offers, (std::array<std::int32_t, 4>{-1, -1, -1, -1}));
    test::ExpectOneCoachEach(w.data());
}

// An unemployed coach leaves no club behind, so the displaced coach is left with employed 0 rather
// than taking a club in a swap.
TEST(JobOffers, UnemployedCoachTakesTheClubAndItsCoachBecomesFree) {
    OfferWorld w(kDivisionsOf20, 1, 20);
    const int coach = w.Unemployed(1);
    const int offered = w.Club(w.home, 1, 12);
    const int former = w.data().teams[offered].coach;
    w.data().job_offers = {offered, -1, -1, -1};
    ASSERT_TRUE(AcceptJobOffer(w.data(), coach, offered));
    EXPECT_EQ(w.data().teams[offered].coach, coach);
    EXPECT_EQ(w.data().coaches[former].employed, 0);
    test::ExpectOneCoachEach(w.data());
}

// A computer club may buy past what a human coach keeps: an offer of it, however it was made
// (the re-offer after a state dismissal writes the place itself), is not taken, and nobody
// changes club; at the limit it is.
TEST(JobOffers, AClubAboveAHumanSquadIsNotTakenAtItsLimitItIs) {
    // The offer is written directly into job_offers, so the squad limit has to be enforced by
    // AcceptJobOffer itself and not by a generator; one player over kMaxHumanSquad is refused,
    // exactly at it is accepted.
    for (const int squad : {kMaxHumanSquad + 1, kMaxHumanSquad}) {
        SCOPED_TRACE(squad);
        OfferWorld w(kDivisionsOf20, 1, 20);
        const int left = w.HumanClub(w.home, 1, 2, 90);
        const int human = w.data().teams[left].coach;
        const int offered = w.Club(w.home, 1, 3);
        w.data().teams[offered].squad_size = squad;
        w.data().job_offers = {offered, -1, -1, -1};
        const bool taken = AcceptJobOffer(w.data(), human, offered);
        EXPECT_EQ(taken, squad <= kMaxHumanSquad);
        EXPECT_EQ(w.data().teams[left].coach == human, !taken);
        EXPECT_EQ(w.data().teams[offered].human != 0, taken);
    }
}

// The loans a computer club holds run on when a coach takes it over (its offers for loan are
// withdrawn): a club borrowing or lending more than a coach keeps is offered to none, and an
// offer of it, however it was made, is not taken.
struct LoanWorld : OfferWorld {
    int lender;  // a club of no league's table, which no generator offers
    LoanWorld() : OfferWorld(kDivisionsOf20, 1, 20) { lender = AddClub(); }
    // The player starts at lender, is registered as lender's loan and is then moved to club, all
    // with the same end date 30 days ahead, so he counts as loaned in at club.
    void Borrow(int club, int n) {
        for (int k = 0; k < n; ++k) {
            const int p = AddPlayer(lender);
            AddLoan(data(), p, lender, today() + 30);
            MovePlayerOnLoan(data(), p, club, today() + 30);
        }
    }
    // Mirror of Borrow: the club's own players go out to lender and count as loaned out from club.
    void Lend(int club, int n) {
        for (int k = 0; k < n; ++k) {
            const int p = AddPlayer(club);
            AddLoan(data(), p, club, today() + 30);
            MovePlayerOnLoan(data(), p, lender, today() + 30);
        }
    }
    // Sets loan_status 1 directly, bypassing OfferForLoan and its cap, so a club can hold more
    // players offered for loan than the rules otherwise allow.
    void Offer(int club, int n) {
        for (int k = 0; k < n; ++k) data().players[AddPlayer(club)].loan_status = 1;
    }
};

TEST(JobOffers, AClubBorrowingOrLendingMoreThanACoachKeepsIsNotTaken) {
    struct Case {
        int borrowed, lent, offered;
        bool taken;
    };
    // One above kMaxLoanedIn borrowed or kMaxLoanedOutOrOffered lent is refused; at the limits the
    // club is taken. In the last case more than the limit are also offered for loan, yet the club
    // is still taken because the takeover withdraws those offers, which CountOfferedForLoan then
    // confirms.
    const Case cases[] = {{kMaxLoanedIn + 1, 0, 0, false},
                          {kMaxLoanedIn, 0, 0, true},
                          {0, kMaxLoanedOutOrOffered + 1, 0, false},
                          {0, kMaxLoanedOutOrOffered, kMaxLoanedOutOrOffered + 1, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.borrowed << " borrowed, " << c.lent << " lent, "
                                        << c.offered << " offered");
        LoanWorld w;
        const int left = w.HumanClub(w.home, 1, 2, 90);
        const int human = w.data().teams[left].coach;
        const int offered = w.Club(w.home, 1, 3);
        w.Borrow(offered, c.borrowed);
        w.Lend(offered, c.lent);
        w.Offer(offered, c.offered);
        w.data().job_offers = {offered, -1, -1, -1};
        EXPECT_EQ(AcceptJobOffer(w.data(), human, offered), c.taken);
        EXPECT_EQ(w.data().teams[left].coach == human, !c.taken);
        EXPECT_EQ(w.data().teams[offered].human != 0, c.taken);
        if (c.taken) {
            EXPECT_EQ(CountOfferedForLoan(w.data(), offered), 0);
        }
    }
    // Every club of both leagues borrows one player too many: no offer at all; at the bound,
    // offers come.
    for (const int borrowed : {kMaxLoanedIn + 1, kMaxLoanedIn}) {
        SCOPED_TRACE(borrowed);
        LoanWorld w;
        // All forty clubs of the two leagues borrow the same count, so above the bound no club is
        // left to offer, while at the bound seed 5 must still produce offers.
        for (const int league : {w.home, w.abroad})
            for (int place = 1; place <= 20; ++place) w.Borrow(w.Club(league, 1, place), borrowed);
        const int coach = w.Unemployed(1);
        SeedRandom(5);
        FindJobOffersForUnemployed(w.data(), kHomeCountry, coach);
        EXPECT_EQ(w.Offers().empty(), borrowed > kMaxLoanedIn);
    }
}

// A club another human coach holds is offered by no generator; an offer of it, however it was
// made, is not taken: the two coaches would swap clubs.
TEST(JobOffers, AClubAnotherHumanCoachHoldsIsNotTaken) {
    // Both clubs are held by human coaches; the acceptance is refused, both coaches stay put, and
    // job_offers keeps the refused club.
    OfferWorld w(kDivisionsOf20, 1, 20);
    const int left = w.HumanClub(w.home, 1, 2, 90);
    const int human = w.data().teams[left].coach;
    const int other = w.HumanClub(w.home, 1, 3, 90);
    const int other_coach = w.data().teams[other].coach;
    w.data().job_offers = {other, -1, -1, -1};
    EXPECT_FALSE(AcceptJobOffer(w.data(), human, other));
    EXPECT_EQ(w.data().teams[left].coach, human);
    EXPECT_EQ(w.data().teams[other].coach, other_coach);
    EXPECT_EQ(w.data().job_offers[0], other);
    test::ExpectOneCoachEach(w.data());
}

// The window lists only the places JobOfferShown shows: a club of no such place, another
// human coach's among them, is not taken, and nobody changes club.
TEST(JobOffers, AClubNoShownPlaceOffersIsNotTaken) {
    // A club absent from job_offers (another club, the coach's own club, or -1) is refused and
    // leaves the offers untouched; once every place is -1, even the formerly offered club is
    // refused.
    OfferWorld w(kDivisionsOf20, 1, 20);
    const int left = w.HumanClub(w.home, 1, 2, 90);
    const int human = w.data().teams[left].coach;
    const int offered = w.Club(w.home, 1, 3);
    const int other = w.Club(w.home, 1, 4);
    w.data().job_offers = {offered, -1, -1, -1};
    for (const int club : {other, left, -1}) {
        EXPECT_FALSE(AcceptJobOffer(w.data(), human, club)) << club;
        EXPECT_EQ(w.data().teams[left].coach, human);
        EXPECT_EQ(w.data().job_offers[0], offered);
    }
    w.data().job_offers = {-1, -1, -1, -1};
    EXPECT_FALSE(AcceptJobOffer(w.data(), human, offered)) << "the offers cleared";
    test::ExpectOneCoachEach(w.data());
}

// The caption joins the club name, the country in parentheses and the division as an ordinal;
// division 0 reads as a regional division.
TEST(JobOffers, CaptionNamesClubCountryAndDivision) {
    OfferWorld w(kDivisionsOf20, 2, 20);
    const int club = w.Club(w.home, 2, 1);
    w.data().teams[club].name.set("Tupi");
    EXPECT_EQ(JobOfferCaption(w.data(), club), "Tupi (Brasil) - 2ª divisão");
    w.data().teams[club].division = 0;
    EXPECT_EQ(JobOfferCaption(w.data(), club), "Tupi (Brasil) - Divisão regional");
}

}  // namespace
}  // namespace kv
