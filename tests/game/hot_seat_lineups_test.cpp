// The hot seat's line-ups: a coach sends out his side ("Jogar"), then a coach whose turn comes
// later that day buys, or borrows, one of its players. The first side kicks off without him and
// with everybody else; the buyer does not field him that day; nobody plays for a club he has
// left or in two sides. Played on a seeded game of three coaches of the sample database, on a
// league, a cup and a friendly day, through the functions the windows call.

#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <set>
#include <span>
#include <string>
#include <vector>

#include "core/field_readers.h"
#include "core/game_data.h"
#include "core/money.h"
#include "core/saved_game.h"
#include "game/coach_turn.h"
#include "game/game_checks.h"
#include "game/headless_game.h"
#include "match/automatic_decisions.h"
#include "match/human_lineup.h"
#include "match/match_day.h"
#include "match/match_tables.h"
#include "season/auction.h"
#include "season/coach_dismissals.h"
#include "season/friendlies.h"
#include "season/load_game.h"
#include "season/loans.h"
#include "season/purchase_negotiation.h"
#include "season/squad_bounds.h"
#include "season/transfers.h"
#include "tests/match/match_world.h"

namespace kv {
namespace {

constexpr char kName[] = "banco.sav";

// The game at the opening of each kind of day on which the first two coaches' clubs play (and
// whether the third's plays too).
struct Day {
    std::string bytes;
    bool third_plays = false;
};
using Days = std::map<int, Day>;

bool Plays(const GameData& data, int club) {
    return HumanClubPlaysToday(data, data.game_state.match_kind, club);
}

Days FindDays() {
    HeadlessSetup setup;
    setup.teams_folder = KORVANEL_SAMPLE_TEAMS;
    setup.seed = 5;
    setup.humans = 3;
    HeadlessGame game;
    Days days;
    if (const std::string refused = game.StartNewGame(setup); !refused.empty()) {
        ADD_FAILURE() << refused;
        return days;
    }
    GameData& data = Game();
    const int a = data.game_state.human_clubs[0];
    const int b = data.game_state.human_clubs[1];
    // A friendly between the first two coaches' clubs on the first day they can play one.
    for (const int day : FreeFriendlyDays(data, a, false).days)
        if (BookFriendly(data, a, b, true, day)) break;
    for (int round = 0; round < 120 && days.size() < 3 && data.game_state.season == 1; ++round) {
        const int kind = data.game_state.match_kind;
        if ((kind == ckFriendly || kind == ckNationalLeague || kind == ckNationalCup) &&
            !days.count(kind) && Plays(data, a) && Plays(data, b)) {
            data.game_state.save_name.set(kName);
            days[kind] = {WriteSavedGame(data), Plays(data, data.game_state.human_clubs[2])};
        }
        game.PlayRound();
    }
    return days;
}

enum class Move { kPurchase, kListedPurchase, kBorrow };
enum class Place { kStarter, kGoalkeeper, kReserve };

struct Case {
    const char* what;
    int kind;
    Move move;
    Place place;
    bool chain = false;  // the third coach then buys a starter of the second's side
};

// Each side of the coaches' clubs as it kicked off.
struct KickedOff : MatchDayView {
    std::vector<int> clubs;
    std::vector<CommittedSide> committed;
    std::set<int> moved;  // marked as moved between the coaches' clubs before a line-up
    std::map<int, std::vector<int>> starters, bench;
    std::string check;
    // The club's line-up just sent out, and what the day's turns have left so far.
    void Sent(const GameData& data, int club) {
        committed.push_back({club, data.match_strengths[data.teams[club].match_strength_index]});
        NoteTurnTaken(data, committed, moved);
    }
    void SidesKickedOff() override {
        const GameData& data = Game();
        for (int i = 1; i <= data.day_match_count; ++i) {
            const jogos& m = data.day_matches[i];
            for (int side = 0; side < 2; ++side) {
                if (std::find(clubs.begin(), clubs.end(), m.team[side]) == clubs.end()) continue;
                for (const int p : m.lineup[side])
                    if (p > 0) starters[m.team[side]].push_back(p);
                if (const t_match_strength* s = StrengthAt(m.strength_slot[side]))
                    for (const int p : s->bench)
                        if (p > 0) bench[m.team[side]].push_back(p);
            }
        }
        if (check.empty()) check = CheckKickOffSides(data, committed, moved);
    }
};

bool Holds(const std::vector<int>& players, int player) {
    return std::find(players.begin(), players.end(), player) != players.end();
}

// A suite of cases played on the seeded game's days, found once for the suite.
template <class Param>
class OnTheSeededDays : public ::testing::TestWithParam<Param> {
  protected:
    static void SetUpTestSuite() { days_ = new Days(FindDays()); }
    static void TearDownTestSuite() {
        delete days_;
        days_ = nullptr;
    }
    static inline Days* days_ = nullptr;

    // The seeded game at the opening of the day of `kind`, its coaches' clubs given the money to
    // buy whom they want. `opened` stays false when there is no such day (a failure) or the
    // third coach's club is wanted and does not play that day (the case is skipped).
    static void OpenDay(int kind, bool third, bool& opened) {
        ASSERT_NE(days_, nullptr);
        ASSERT_TRUE(days_->count(kind)) << "no such day in the seeded game";
        const Day& day = days_->at(kind);
        if (third && !day.third_plays) GTEST_SKIP() << "the third club does not play that day";
        ASSERT_TRUE(LoadGameFromBytes(day.bytes, kName).loaded);
        GameData& data = Game();
        for (const int club : data.game_state.human_clubs)
            if (club >= 0) data.teams[club].cash = MoneyFromUnits(500'000'000);
        opened = true;
    }
};

class HotSeatLineups : public OnTheSeededDays<Case> {};

// The coach sends out the automatic 4-4-2, as "Jogar" does after a formation is chosen.
int SendOut(GameData& data, int club, KickedOff& sides) {
    HumanLineup lineup(data, club, false);
    lineup.AutoSelect(4);
    const int index = lineup.Commit();
    sides.Sent(data, club);
    return index;
}

int Chosen(const t_match_strength& r, Place place) {
    switch (place) {
        case Place::kGoalkeeper:
            return r.players[10];
        case Place::kReserve:
            return r.bench[0];
        case Place::kStarter:
            break;
    }
    return r.players[4];
}

TEST_P(HotSeatLineups, ASideLosesOnlyWhoLeftAndTheBuyerDoesNotFieldHim) {
    const Case& c = GetParam();
    bool opened = false;
    OpenDay(c.kind, c.chain, opened);
    if (!opened) return;
    GameData& data = Game();

    AutomaticWindows windows;
    CoachTurn turn;
    ASSERT_TRUE(OpenMainWindow(data, turn, windows, data.opening_main_window != 0));
    KickedOff sides;
    const int a = data.game_state.user_club;
    // The first coach chooses his side, lists or offers one of its players, and plays.
    HumanLineup choice(data, a, false);
    choice.AutoSelect(4);
    t_match_strength chosen{};
    for (int s = 1; s <= kStarterShirts; ++s)
        chosen.players[s == 1 ? 10 : s - 2] = choice.shirt(s).player;
    for (int s = kStarterShirts + 1; s <= kShirtCount; ++s)
        chosen.bench[s - kStarterShirts - 1] = choice.shirt(s).player;
    const int victim = Chosen(chosen, c.place);
    ASSERT_GT(victim, 0);
    if (c.move == Move::kListedPurchase) {
        const auto asking = static_cast<std::int32_t>(MoneyToUnits(data.players[victim].value));
        ASSERT_TRUE(ListForSale(data, victim, asking));
    }
    if (c.move == Move::kBorrow) {
        ASSERT_TRUE(OfferForLoan(data, victim));
    }
    const int a_index = choice.Commit();
    sides.Sent(data, a);

    // A later coach takes him.
    ASSERT_FALSE(NextHumanTurnOrPlay(data, turn, windows));
    const int b = data.game_state.user_club;
    ASSERT_NE(b, a);
    if (c.move == Move::kBorrow) {
        ASSERT_EQ(BorrowPlayer(data, victim, b), BorrowAnswer::kBorrowed);
    } else {
        const auto fee = static_cast<std::int32_t>(MoneyToUnits(data.players[victim].value));
        ASSERT_TRUE(CompletePurchase(data, victim, b, fee, -1, false, 0));
    }
    ASSERT_EQ(data.players[victim].team, b);
    EXPECT_EQ(HumanLineup(data, b, false).StateOf(victim), LineupRowState::kNotSelectable);
    EXPECT_TRUE(data.players[victim].moved_this_round);
    // The headless coach fields the computer's choice, which knows nothing of today's move.
    CommitComputerLineup(data, b, false);
    sides.Sent(data, b);

    int second_victim = -1;
    int c_club = -1;
    bool done = NextHumanTurnOrPlay(data, turn, windows);
    if (c.chain) {
        ASSERT_FALSE(done);
        c_club = data.game_state.user_club;
        const t_match_strength& rb = data.match_strengths[data.teams[b].match_strength_index];
        second_victim = rb.players[5];
        ASSERT_GT(second_victim, 0);
        const auto fee = static_cast<std::int32_t>(MoneyToUnits(data.players[second_victim].value));
        ASSERT_TRUE(CompletePurchase(data, second_victim, c_club, fee, -1, false, 0));
        SendOut(data, c_club, sides);
        done = NextHumanTurnOrPlay(data, turn, windows);
    }
    while (!done) {
        const int club = data.game_state.user_club;
        CommitComputerLineup(data, club, false);
        sides.Sent(data, club);
        done = NextHumanTurnOrPlay(data, turn, windows);
    }

    sides.clubs = {a, b, c_club};
    AutomaticDecisions decisions;
    const t_match_strength a_sent = sides.committed.front().record;
    ASSERT_EQ(data.teams[a].match_strength_index, a_index);
    PlayWholeMatchDay(decisions, &sides);

    EXPECT_EQ(sides.check, "");
    // The first side: eleven, everybody it sent out but him, and him nowhere.
    const std::vector<int>& a_on = sides.starters[a];
    EXPECT_EQ(a_on.size(), 11u);
    EXPECT_FALSE(Holds(a_on, victim));
    EXPECT_FALSE(Holds(sides.bench[a], victim));
    int kept = 0;
    for (const int p : a_sent.players) kept += p > 0 && p != victim && Holds(a_on, p) ? 1 : 0;
    const int sent_others =
        static_cast<int>(std::count_if(std::begin(a_sent.players), std::end(a_sent.players),
                                       [&](int p) { return p > 0 && p != victim; }));
    EXPECT_EQ(kept, sent_others);
    for (const int p : a_on) EXPECT_EQ(data.players[p].team, a) << p;
    // The buyer does not field him on the day he came.
    EXPECT_FALSE(Holds(sides.starters[b], victim));
    EXPECT_FALSE(Holds(sides.bench[b], victim));
    if (c.chain) {
        EXPECT_EQ(sides.starters[b].size(), 11u);
        EXPECT_FALSE(Holds(sides.starters[b], second_victim));
        EXPECT_FALSE(Holds(sides.starters[c_club], second_victim));
        EXPECT_FALSE(Holds(sides.bench[c_club], second_victim));
    }
}

INSTANTIATE_TEST_SUITE_P(
    Moves, HotSeatLineups,
    ::testing::Values(
        Case{"league_purchase_starter", ckNationalLeague, Move::kPurchase, Place::kStarter},
        Case{"league_purchase_goalkeeper", ckNationalLeague, Move::kPurchase, Place::kGoalkeeper},
        Case{"league_purchase_reserve", ckNationalLeague, Move::kPurchase, Place::kReserve},
        Case{"league_listed_starter", ckNationalLeague, Move::kListedPurchase, Place::kStarter},
        Case{"league_borrow_starter", ckNationalLeague, Move::kBorrow, Place::kStarter},
        Case{"league_chain_of_three", ckNationalLeague, Move::kPurchase, Place::kStarter, true},
        Case{"cup_purchase_goalkeeper", ckNationalCup, Move::kPurchase, Place::kGoalkeeper},
        Case{"cup_borrow_reserve", ckNationalCup, Move::kBorrow, Place::kReserve},
        Case{"cup_chain_of_three", ckNationalCup, Move::kListedPurchase, Place::kStarter, true},
        Case{"friendly_purchase_starter", ckFriendly, Move::kPurchase, Place::kStarter},
        Case{"friendly_borrow_goalkeeper", ckFriendly, Move::kBorrow, Place::kGoalkeeper},
        Case{"friendly_listed_reserve", ckFriendly, Move::kListedPurchase, Place::kReserve}),
    [](const ::testing::TestParamInfo<Case>& info) { return std::string(info.param.what); });

// A day of the hot seat on which the first coach sends out his side and the later coaches'
// moves reach it: his squad's players bought, borrowed and brought back the same day. Whatever
// they do, the side kicks off with eleven while the club has eleven a coach could choose,
// nobody who moved between two coaches' clubs that day plays, and the kick-off's check, which
// sees every turn, is silent.
struct Scene {
    GameData& data;
    AutomaticWindows windows;
    CoachTurn turn;
    KickedOff sides;
    int a = -1;                  // the first coach's club
    std::vector<int> not_for_a;  // players who must not play for him that day
    std::vector<int> starts_for_a;
    bool done = false;

    explicit Scene(GameData& d) : data(d) {}
    int user() const { return data.game_state.user_club; }
    // The coach whose turn it is sends out `lineup`, or the computer's choice, and hands on.
    void Send(HumanLineup* lineup) {
        const int club = user();
        if (lineup)
            lineup->Commit();
        else
            CommitComputerLineup(data, club, false);
        sides.Sent(data, club);
        done = NextHumanTurnOrPlay(data, turn, windows);
    }
    std::int32_t Value(int player) const {
        return static_cast<std::int32_t>(MoneyToUnits(data.players[player].value));
    }
    bool Buy(int player, int buyer) {
        return CompletePurchase(data, player, buyer, Value(player), -1, false, 0);
    }
    // Makes room in the club's squad for `n` more: players of its own go to a computer club.
    void MakeRoom(int club, int n) {
        std::vector<int> squad(data.PlayersOf(club).begin(), data.PlayersOf(club).end());
        const int computer = FirstComputerClub();
        for (const int p : squad) {
            if (data.teams[club].squad_size + n <= kMaxHumanSquad) break;
            if (data.players[p].on_pitch || data.players[p].squad_role == 2) continue;
            TransferPlayer(data, p, computer, 0);
        }
        ASSERT_LE(data.teams[club].squad_size + n, kMaxHumanSquad);
    }
    int FirstComputerClub() const {
        for (int t = 0; t < data.game_state.league_club_count; ++t)
            if (!data.teams[t].human && data.PlayersOf(t).size() > 20) return t;
        return -1;
    }
};

struct SameDayCase {
    const char* what;
    int kind;
    bool third;  // the third coach's club must play too
    // The first coach's moves before he opens his line-up (none when null), then the side he
    // sends out, made on `lineup` (the automatic 4-4-2 chosen).
    void (*moves)(Scene&);
    void (*side)(Scene&, HumanLineup& lineup);
    // The later coaches' turns, from the second coach's on.
    void (*later)(Scene&);
};

// The players on the shirts of a line-up, starters (1..11) or substitutes.
std::vector<int> OnShirts(const HumanLineup& lineup, bool starters) {
    std::vector<int> players;
    for (int s = starters ? 1 : kStarterShirts + 1; s <= (starters ? kStarterShirts : kShirtCount);
         ++s)
        if (!lineup.shirt(s).empty()) players.push_back(lineup.shirt(s).player);
    return players;
}

class HotSeatSameDay : public OnTheSeededDays<SameDayCase> {};

TEST_P(HotSeatSameDay, TheFirstSideKicksOffWithElevenAndNobodyWhoMovedThatDay) {
    const SameDayCase& c = GetParam();
    bool opened = false;
    OpenDay(c.kind, c.third, opened);
    if (!opened) return;
    Scene scene(Game());
    GameData& data = scene.data;
    ASSERT_TRUE(OpenMainWindow(data, scene.turn, scene.windows, data.opening_main_window != 0));
    scene.a = scene.user();
    if (c.moves) c.moves(scene);
    if (HasFatalFailure()) return;
    {
        HumanLineup lineup(data, scene.a, false);
        lineup.AutoSelect(4);
        c.side(scene, lineup);
        if (HasFatalFailure()) return;
        ASSERT_TRUE(lineup.ReadyToPlay());
        scene.Send(&lineup);
    }
    ASSERT_FALSE(scene.done);
    c.later(scene);
    if (HasFatalFailure()) return;
    while (!scene.done) scene.Send(nullptr);

    AutomaticDecisions decisions;
    scene.sides.clubs = {scene.a};
    PlayWholeMatchDay(decisions, &scene.sides);
    EXPECT_EQ(scene.sides.check, "");
    const std::vector<int>& on = scene.sides.starters[scene.a];
    const auto could = std::find_if(scene.sides.committed.begin(), scene.sides.committed.end(),
                                    [&](const CommittedSide& s) { return s.team == scene.a; });
    ASSERT_NE(could, scene.sides.committed.end());
    EXPECT_EQ(static_cast<int>(on.size()), std::min(11, could->could_field));
    EXPECT_EQ(on.size(), 11u);
    for (const int p : scene.not_for_a) {
        EXPECT_FALSE(Holds(on, p)) << p;
        EXPECT_FALSE(Holds(scene.sides.bench[scene.a], p)) << p;
    }
    for (const int p : scene.starts_for_a) EXPECT_TRUE(Holds(on, p)) << p;
}

INSTANTIATE_TEST_SUITE_P(
    Moves, HotSeatSameDay,
    ::testing::Values(
        // The second coach borrows a starter and sends him back at once ("Cancelar
        // Empréstimo"): he is at his club again, but came from another coach's club today.
        SameDayCase{"borrowed_and_sent_back", ckNationalLeague, false, nullptr,
                    [](Scene& s, HumanLineup& l) {
                        const int starter = l.shirt(6).player;
                        ASSERT_TRUE(OfferForLoan(s.data, starter));
                        s.not_for_a.push_back(starter);
                    },
                    [](Scene& s) {
                        const int starter = s.not_for_a.front();
                        ASSERT_EQ(BorrowPlayer(s.data, starter, s.user()), BorrowAnswer::kBorrowed);
                        ASSERT_TRUE(CancelLoan(s.data, starter));
                        ASSERT_EQ(s.data.players[starter].team, s.a);
                    }},
        // The second coach buys a starter and sells him in an auction of his own, which the
        // first coach wins.
        SameDayCase{"bought_and_won_back_at_auction", ckNationalLeague, false, nullptr,
                    [](Scene& s, HumanLineup& l) { s.not_for_a.push_back(l.shirt(8).player); },
                    [](Scene& s) {
                        const int starter = s.not_for_a.front();
                        ASSERT_TRUE(s.Buy(starter, s.user()));
                        Auction auction(
                            s.data,
                            {.player = starter, .start_price = 1, .from_sell_window = true});
                        auction.Begin(0);
                        const std::int32_t winning =
                            std::min(10 * s.Value(starter) + 1000, 400'000'000);
                        for (int bids = 0; auction.phase() == AuctionPhase::kHumanBids; ++bids) {
                            ASSERT_LT(bids, 10);
                            auction.Bid(auction.bidding_club() == s.a ? winning : 0, 0);
                        }
                        ASSERT_EQ(auction.buyer(), s.a);
                        ASSERT_EQ(s.data.players[starter].team, s.a);
                    }},
        // The first coach signs a goalkeeper from a computer club and leaves him out; the
        // later coaches take both his other goalkeepers: the signing is the one who fits, and
        // his list would let the coach choose him.
        SameDayCase{"own_computer_signing_the_only_fit", ckNationalLeague, false,
                    [](Scene& s) {
                        // His two best goalkeepers play and sit on the bench; any other is injured.
                        std::vector<int> keepers;
                        for (const int p : s.data.PlayersOf(s.a))
                            if (s.data.players[p].position == 0) keepers.push_back(p);
                        ASSERT_GE(keepers.size(), 2u);
                        std::sort(keepers.begin(), keepers.end(), [&](int x, int y) {
                            return s.data.players[x].strength > s.data.players[y].strength;
                        });
                        for (std::size_t k = 2; k < keepers.size(); ++k)
                            s.data.players[keepers[k]].injured_until = TodayDate(s.data) + 30;
                        const int reserve_strength = s.data.players[keepers[1]].strength;
                        int signing = -1;
                        for (int t = 0; t < s.data.game_state.league_club_count && signing < 0;
                             ++t) {
                            if (s.data.teams[t].human) continue;
                            for (const int p : s.data.PlayersOf(t))
                                if (s.data.players[p].position == 0 &&
                                    s.data.players[p].strength < reserve_strength &&
                                    CanTakePlayer(s.data, p, s.a)) {
                                    signing = p;
                                    break;
                                }
                        }
                        ASSERT_GT(signing, 0);
                        ASSERT_TRUE(s.Buy(signing, s.a));
                        ASSERT_FALSE(s.data.players[signing].moved_this_round);
                        s.not_for_a = {keepers[0], keepers[1]};
                        s.starts_for_a = {signing};
                    },
                    [](Scene& s, HumanLineup& l) {
                        // The line-up leaves the signing out: the two better goalkeepers are
                        // chosen.
                        ASSERT_EQ(l.StateOf(s.starts_for_a[0]), LineupRowState::kFree);
                        ASSERT_EQ(l.shirt(1).player, s.not_for_a[0]);
                        ASSERT_NE(l.FindShirtOfPlayer(s.not_for_a[1]), -1);
                    },
                    [](Scene& s) {
                        s.MakeRoom(s.user(), 2);
                        for (const int p : s.not_for_a) ASSERT_TRUE(s.Buy(p, s.user()));
                    }},
        // The first coach sends out eleven and no bench; the two later coaches buy all eleven.
        SameDayCase{"eleven_without_a_bench_bought_by_two_coaches", ckNationalLeague, true,
                    // A club keeps eleven players: his squad grows to 24 with computer clubs'
                    // reserves first, so that all eleven can go.
                    [](Scene& s) {
                        for (int t = 0; t < s.data.game_state.league_club_count &&
                                        s.data.teams[s.a].squad_size < 24;
                             ++t) {
                            if (s.data.teams[t].human) continue;
                            const std::span<const std::int32_t> squad = s.data.PlayersOf(t);
                            const std::vector<int> players(squad.begin(), squad.end());
                            for (const int p : players)
                                if (CanTakePlayer(s.data, p, s.a) && s.Buy(p, s.a)) break;
                        }
                        ASSERT_GE(s.data.teams[s.a].squad_size, 22);
                    },
                    [](Scene& s, HumanLineup& l) {
                        t_match_strength eleven{};
                        for (int shirt = 1; shirt <= kStarterShirts; ++shirt)
                            eleven.players[shirt == 1 ? 10 : shirt - 2] = l.shirt(shirt).player;
                        for (int shirt = 1; shirt <= kStarterShirts; ++shirt)
                            eleven.slot_positions[shirt == 1 ? 10 : shirt - 2] =
                                l.shirt(shirt).position;
                        l.TakeFrom(eleven);
                        ASSERT_TRUE(OnShirts(l, false).empty());
                        s.not_for_a = OnShirts(l, true);
                    },
                    [](Scene& s) {
                        const std::vector<int> eleven = s.not_for_a;
                        const std::size_t half = eleven.size() / 2;
                        s.MakeRoom(s.user(), static_cast<int>(half));
                        for (std::size_t i = 0; i < half; ++i)
                            ASSERT_TRUE(s.Buy(eleven[i], s.user())) << i;
                        s.Send(nullptr);
                        ASSERT_FALSE(s.done);
                        s.MakeRoom(s.user(), static_cast<int>(eleven.size() - half));
                        for (std::size_t i = half; i < eleven.size(); ++i)
                            ASSERT_TRUE(s.Buy(eleven[i], s.user())) << i;
                    }}),
    [](const ::testing::TestParamInfo<SameDayCase>& info) { return std::string(info.param.what); });

// A loan between two coaches' clubs that runs to the season's close brings the player home at
// the season's change: a move of that day, which holds nobody out of the new season's first
// match. His coach may choose him at his first turn, and the game plays on under its checks.
// The seeded game of two coaches, the second's club holding one of the first's players on loan.
struct LentGame {
    int a = -1, b = -1, lent = -1;
};
void StartLentGame(HeadlessGame& game, LentGame& lent) {
    HeadlessSetup setup;
    setup.teams_folder = KORVANEL_SAMPLE_TEAMS;
    setup.seed = 1;
    setup.humans = 2;
    ASSERT_EQ(game.StartNewGame(setup), "");
    GameData& data = Game();
    lent.a = data.game_state.human_clubs[0];
    lent.b = data.game_state.human_clubs[1];
    const std::span<const std::int32_t> squad = data.PlayersOf(lent.a);
    lent.lent = squad[squad.size() / 2];
    ASSERT_TRUE(OfferForLoan(data, lent.lent));
    ASSERT_EQ(BorrowPlayer(data, lent.lent, lent.b), BorrowAnswer::kBorrowed);
}

TEST(HotSeatSeasonChange, ALoanEndedAtTheSeasonsChangeHoldsNobodyOutOfTheFirstMatch) {
    HeadlessGame game;
    LentGame lent_game;
    ASSERT_NO_FATAL_FAILURE(StartLentGame(game, lent_game));
    game.set_checking(true);
    GameData& data = Game();
    const int a = lent_game.a;
    const int lent = lent_game.lent;
    // Due on the date the season's close reads as today.
    const TDateTime close = data.calendar[kCalendarDays - 1].date;
    data.loans[static_cast<std::size_t>(FindOpenLoan(data, lent))].end_date = close;
    data.players[lent].contract_end = close;
    for (int round = 0; round < 200 && !game.season_finished(); ++round) game.PlayRound();
    ASSERT_TRUE(game.season_finished());
    ASSERT_EQ(game.broken_invariant(), "");
    ASSERT_EQ(data.players[lent].team, a) << "the season's close brings him home";
    ASSERT_EQ(data.game_state.season, 1);

    int turns = 0;
    game.set_after_moves([&](int) {
        if (data.game_state.user_club != a || turns++ > 0) return;
        EXPECT_FALSE(MovedToday(data.players[lent]));
        EXPECT_NE(HumanLineup(data, a, false).StateOf(lent), LineupRowState::kNotSelectable);
    });
    for (int round = 0; round < 20 && turns == 0; ++round) game.PlayRound();
    EXPECT_EQ(data.game_state.season, 2);
    EXPECT_EQ(turns, 1) << "no turn of his in the new season's first days";
    EXPECT_EQ(game.broken_invariant(), "");
}

// A loan between two coaches' clubs due on a day the game passes over, in the break between
// two seasons, brings its player home on that day: free for his club's first match of the new
// season. One due on that first match day itself is a move of the day, as on any other, and so
// is a loan a coach takes in his turn that day.
struct BreakLoan {
    const char* what;
    int after_close;  // the loan's due date in days after the season's last day; -1: the first
                      // match day's eve, 0 with `on_first_day`: the first match day
    bool on_first_day = false;
    bool held_out = false;
};
void PrintTo(const BreakLoan& c, std::ostream* os) {
    *os << c.what;
}

class HotSeatBreakLoans : public ::testing::TestWithParam<BreakLoan> {
  protected:
    // The seeded game of two coaches near its first season's close, the second coach's club
    // holding one of the first's players on a loan that runs well into the next season; and the
    // date of the first club's first match of the next season.
    struct Start {
        std::string file;
        int lent = 0;
        TDateTime close = 0, first_match = 0;
    };
    static void SetUpTestSuite() {
        start_ = new Start;
        start_->file = (std::filesystem::temp_directory_path() /
                        ("kv_break_loans_" + std::to_string(getpid()) + ".s14"))
                           .string();
        HeadlessGame game;
        LentGame lent;
        ASSERT_NO_FATAL_FAILURE(StartLentGame(game, lent));
        GameData& data = Game();
        const int a = lent.a;
        start_->lent = lent.lent;
        start_->close = data.calendar[kCalendarDays - 1].date;
        SetLoanEnd(start_->close + 400);
        while (TodayDate(data) < start_->close - 40 && !game.season_finished()) game.PlayRound();
        ASSERT_FALSE(game.season_finished());
        ASSERT_EQ(game.SaveGame(start_->file), "");
        game.set_after_moves([&](int) {
            if (data.game_state.season == 2 && data.game_state.user_club == a &&
                start_->first_match == 0)
                start_->first_match = TodayDate(data);
        });
        for (int round = 0; round < 200 && start_->first_match == 0; ++round) game.PlayRound();
        ASSERT_GT(start_->first_match, start_->close + 22) << "a break of some weeks";
    }
    static void TearDownTestSuite() {
        std::filesystem::remove(start_->file);
        delete start_;
        start_ = nullptr;
    }
    static void SetLoanEnd(TDateTime end) {
        GameData& data = Game();
        data.loans[static_cast<std::size_t>(FindOpenLoan(data, start_->lent))].end_date = end;
        data.players[start_->lent].contract_end = end;
    }
    static inline Start* start_ = nullptr;
};

TEST_P(HotSeatBreakLoans, ALoanDueInTheBreakHoldsNobodyOutOfTheFirstMatch) {
    const BreakLoan& c = GetParam();
    ASSERT_NE(start_, nullptr);
    ASSERT_GT(start_->first_match, 0);
    HeadlessGame game;
    ASSERT_EQ(game.LoadGame(start_->file), "");
    game.set_checking(true);
    GameData& data = Game();
    const int a = data.game_state.human_clubs[0];
    const int b = data.game_state.human_clubs[1];
    const int lent = start_->lent;
    const TDateTime due = c.on_first_day      ? start_->first_match
                          : c.after_close < 0 ? start_->first_match - 1
                                              : start_->close + c.after_close;
    SetLoanEnd(due);

    // In his first turn of the new season the first coach also borrows one of the second's.
    int borrowed = -1;
    int turns = 0;
    game.set_after_moves([&](int) {
        if (data.game_state.season != 2 || data.game_state.user_club != a || turns++ > 0) return;
        EXPECT_EQ(TodayDate(data), start_->first_match);
        EXPECT_EQ(data.players[lent].team, a) << "the loan has ended";
        EXPECT_EQ(MovedToday(data.players[lent]), c.held_out);
        EXPECT_EQ(HumanLineup(data, a, false).StateOf(lent) == LineupRowState::kNotSelectable,
                  c.held_out);
        for (const int p : data.PlayersOf(b))
            if (OfferForLoan(data, p) && BorrowPlayer(data, p, a) == BorrowAnswer::kBorrowed) {
                borrowed = p;
                break;
            }
        ASSERT_GE(borrowed, 0);
        EXPECT_TRUE(MovedToday(data.players[borrowed]));
        EXPECT_EQ(HumanLineup(data, a, false).StateOf(borrowed), LineupRowState::kNotSelectable);
    });
    for (int round = 0; round < 200 && turns == 0; ++round) game.PlayRound();
    EXPECT_EQ(turns, 1);
    EXPECT_EQ(game.broken_invariant(), "");
}

INSTANTIATE_TEST_SUITE_P(DueDates, HotSeatBreakLoans,
                         ::testing::Values(BreakLoan{"the_seasons_last_day", 0},
                                           BreakLoan{"the_day_after", 1},
                                           BreakLoan{"weeks_into_the_break", 21},
                                           BreakLoan{"the_first_match_days_eve", -1},
                                           BreakLoan{"the_first_match_day", 0, true, true}),
                         [](const ::testing::TestParamInfo<BreakLoan>& info) {
                             return std::string(info.param.what);
                         });

// The kick-off's check names each way a side can be wrong, on a day of two computer clubs.
// A coach who resigns in his turn re-sorts the human slots; the day's turns still go to every
// club that plays, once each. The slots are put out of order first, as the coaches' own order
// leaves them: the second coach resigns, the first is not asked again and the third plays.
TEST_F(HotSeatLineups, AResignationInTheTurnsLeavesNoClubWithoutItsTurn) {
    ASSERT_NE(days_, nullptr);
    ASSERT_TRUE(days_->count(ckNationalLeague));
    const Day& day = days_->at(ckNationalLeague);
    ASSERT_TRUE(day.third_plays);
    ASSERT_TRUE(LoadGameFromBytes(day.bytes, kName).loaded);
    GameData& data = Game();
    std::vector<int> clubs(data.game_state.human_clubs, data.game_state.human_clubs + 3);
    std::sort(clubs.begin(), clubs.end());
    const int low = clubs[0], mid = clubs[1], high = clubs[2];
    data.game_state.human_clubs[0] = mid;
    data.game_state.human_clubs[1] = high;
    data.game_state.human_clubs[2] = low;

    AutomaticWindows windows;
    CoachTurn turn;
    ASSERT_TRUE(OpenMainWindow(data, turn, windows, data.opening_main_window != 0));
    ASSERT_EQ(data.game_state.user_club, mid);
    CommitComputerLineup(data, mid, false);
    ASSERT_FALSE(NextHumanTurnOrPlay(data, turn, windows));
    ASSERT_EQ(data.game_state.user_club, high);
    DismissHumanCoach(data, high, true);  // "Se demitir", as the main window hands on
    --turn.human_turn;
    std::vector<int> turns;
    while (!NextHumanTurnOrPlay(data, turn, windows)) {
        turns.push_back(data.game_state.user_club);
        CommitComputerLineup(data, data.game_state.user_club, false);
    }
    EXPECT_EQ(turns, std::vector<int>{low});

    KickedOff sides;
    sides.clubs = {low, mid};
    AutomaticDecisions decisions;
    PlayWholeMatchDay(decisions, &sides);
    EXPECT_EQ(sides.starters[low].size(), 11u);
    EXPECT_EQ(sides.starters[mid].size(), 11u);
}

TEST(KickOffSides, EachPlantedFaultIsNamed) {
    struct Case {
        const char* what;
        const char* named;
        void (*plant)(GameData&, std::vector<CommittedSide>&, std::set<int>&);
    };
    const Case cases[] = {
        {"as chosen", "", [](GameData&, std::vector<CommittedSide>&, std::set<int>&) {}},
        {"a starter of another club", "sendo do",
         [](GameData& d, std::vector<CommittedSide>&, std::set<int>&) {
             d.SetPlayerTeam(d.day_matches[1].lineup[0][3], d.day_matches[1].team[1]);
         }},
        {"a substitute of another club", "sendo do",
         [](GameData& d, std::vector<CommittedSide>&, std::set<int>&) {
             d.SetPlayerTeam(d.match_strengths[d.day_matches[1].strength_slot[0]].bench[2],
                             d.day_matches[1].team[1]);
         }},
        {"one player in both sides", "em dois times",
         [](GameData& d, std::vector<CommittedSide>&, std::set<int>&) {
             jogos& m = d.day_matches[1];
             m.team[1] = m.team[0];
             m.strength_slot[1] = m.strength_slot[0];
             std::copy(std::begin(m.lineup[0]), std::end(m.lineup[0]), std::begin(m.lineup[1]));
         }},
        {"a player who moved between two human clubs today", "mudou de clube",
         [](GameData& d, std::vector<CommittedSide>&, std::set<int>& moved) {
             moved.insert(d.match_strengths[d.day_matches[1].strength_slot[1]].bench[0]);
         }},
        {"a national side's player who moved between two clubs today", "",
         [](GameData& d, std::vector<CommittedSide>&, std::set<int>& moved) {
             d.game_state.league_club_count = 0;
             moved.insert(d.match_strengths[d.day_matches[1].strength_slot[1]].bench[0]);
         }},
        {"a side of nobody", "começou com 0",
         [](GameData& d, std::vector<CommittedSide>& sent, std::set<int>&) {
             jogos& m = d.day_matches[1];
             sent.push_back({m.team[0], d.match_strengths[m.strength_slot[0]]});
             std::fill(std::begin(m.lineup[0]), std::end(m.lineup[0]), 0);
         }},
        {"a human-led side its coach sent nothing out for", "sem a escalação",
         [](GameData& d, std::vector<CommittedSide>&, std::set<int>&) {
             d.teams[d.day_matches[1].team[1]].human = 1;
         }},
        // Sent out by players who have all left since: the record holds none of the club's,
        // and the club could still field eleven.
        {"a place left empty that the club could fill", "podendo escalar 11",
         [](GameData& d, std::vector<CommittedSide>& sent, std::set<int>&) {
             jogos& m = d.day_matches[1];
             sent.push_back({m.team[1], t_match_strength{}, 20});
             m.lineup[1][4] = 0;
         }},
        {"a starter dropped", "começou com 10",
         [](GameData& d, std::vector<CommittedSide>& sent, std::set<int>&) {
             jogos& m = d.day_matches[1];
             sent.push_back({m.team[1], d.match_strengths[m.strength_slot[1]]});
             m.lineup[1][4] = 0;
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        testing::SetUpMatchDay(1);
        GameData& data = Game();
        data.game_state.league_club_count = 2;  // clubs: a national side fields who moved today
        data.PlayerTeamsChanged();
        data.day_match_count = 1;
        MatchDay::KickOff();
        std::vector<CommittedSide> sent;
        std::set<int> moved;
        c.plant(data, sent, moved);
        const std::string named = CheckKickOffSides(data, sent, moved);
        if (*c.named == '\0')
            EXPECT_EQ(named, "");
        else
            EXPECT_NE(named.find(c.named), std::string::npos) << named;
    }
}

}  // namespace
}  // namespace kv
