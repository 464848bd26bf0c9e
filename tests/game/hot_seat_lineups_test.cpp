// The hot seat's line-ups: a coach sends out his side ("Jogar"), then a coach whose turn comes
// later that day buys, or borrows, one of its players. The first side kicks off without him and
// with everybody else; the buyer does not field him that day; nobody plays for a club he has
// left or in two sides. Played on a seeded game of three coaches of the sample database, on a
// league, a cup and a friendly day, through the functions the windows call.

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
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
#include "season/coach_dismissals.h"
#include "season/friendlies.h"
#include "season/load_game.h"
#include "season/loans.h"
#include "season/purchase_negotiation.h"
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

class HotSeatLineups : public ::testing::TestWithParam<Case> {
  protected:
    static void SetUpTestSuite() { days_ = new Days(FindDays()); }
    static void TearDownTestSuite() {
        delete days_;
        days_ = nullptr;
    }
    static inline Days* days_ = nullptr;
};

// The coach sends out the automatic 4-4-2, as "Jogar" does after a formation is chosen.
int SendOut(GameData& data, int club, std::vector<CommittedSide>& committed) {
    HumanLineup lineup(data, club, false);
    lineup.AutoSelect(4);
    const int index = lineup.Commit();
    committed.push_back({club, data.match_strengths[index]});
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
    ASSERT_NE(days_, nullptr);
    ASSERT_TRUE(days_->count(c.kind)) << "no such day in the seeded game";
    const Day& day = days_->at(c.kind);
    if (c.chain && !day.third_plays) GTEST_SKIP() << "the third club does not play that day";
    ASSERT_TRUE(LoadGameFromBytes(day.bytes, kName).loaded);
    GameData& data = Game();
    for (const int club : data.game_state.human_clubs)
        if (club >= 0) data.teams[club].cash = MoneyFromUnits(500'000'000);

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
    sides.committed.push_back({a, data.match_strengths[a_index]});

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
    sides.moved.insert(victim);
    // The headless coach fields the computer's choice, which knows nothing of today's move.
    CommitComputerLineup(data, b, false);
    sides.committed.push_back({b, data.match_strengths[data.teams[b].match_strength_index]});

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
        sides.moved.insert(second_victim);
        SendOut(data, c_club, sides.committed);
        done = NextHumanTurnOrPlay(data, turn, windows);
    }
    while (!done) {
        const int club = data.game_state.user_club;
        CommitComputerLineup(data, club, false);
        sides.committed.push_back(
            {club, data.match_strengths[data.teams[club].match_strength_index]});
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
