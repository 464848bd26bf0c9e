// The squad sizes the load holds (a human coach's 28 at most, a league club's 11 at least) kept
// by every move a player can make at the bound itself, in the seeded game of two coaches: each
// move either is refused with nothing moved, or leaves a game whose save loads and plays a round
// with every invariant checked.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <tuple>
#include <vector>

#include <unistd.h>

#include "core/club_file.h"
#include "core/field_readers.h"
#include "core/game_data.h"
#include "core/money.h"
#include "core/saved_game.h"
#include "game/club_offers.h"
#include "game/coach_turn.h"
#include "game/game_windows.h"
#include "game/headless_game.h"
#include "season/auction.h"
#include "season/contract_dates.h"
#include "season/load_game.h"
#include "season/loans.h"
#include "season/player_economy.h"
#include "season/purchase_negotiation.h"
#include "season/squad_bounds.h"
#include "season/transfers.h"
#include "tests/game/refused_saves.h"

namespace kv {
namespace {

namespace fs = std::filesystem;

// The two coaches' game, saved once after its first round.
const std::string& StartedGame() {
    static const std::string bytes =
        test::TwoCoachesGame([rounds = 0](const GameData&) mutable { return rounds++ == 1; }, 1,
                             "limites.sav");
    return bytes;
}

// A file of this process's own: the tests run side by side.
fs::path TempSave(const char* name) {
    return fs::temp_directory_path() /
           ("kv_squad_bounds_" + std::to_string(getpid()) + "_" + name + ".sav");
}

// Empty when the running game saves (the save reading it back through the load), loads again
// and plays a round with every invariant checked; else what went wrong. The running game is
// left as it was.
std::string SavesLoadsAndPlays(const char* name) {
    const fs::path file = TempSave(name);
    HeadlessGame saver;
    if (std::string fault = saver.SaveGame(file.string()); !fault.empty()) return fault;
    GameData running;
    SwapInGame(running);
    HeadlessGame game;
    std::string fault = game.LoadGame(file.string());
    if (fault.empty()) {
        game.set_checking(true);
        game.PlayRound();
        fault = game.broken_invariant();
    }
    SwapInGame(running);
    fs::remove(file);
    return fault;
}

// What a move changes: who plays where, in what loan state, and the open loans.
using Placement = std::vector<std::tuple<int, int>>;
Placement Placed(const GameData& data) {
    Placement out;
    for (const t_player& p : data.players) out.emplace_back(p.team, p.loan_status);
    for (const t_loan& loan : data.loans) out.emplace_back(loan.player, loan.owner);
    return out;
}

// The club's own players (none borrowed, none lent or offered), in record order.
std::vector<int> OwnPlayers(const GameData& data, int club, bool keepers) {
    std::vector<int> out;
    for (const int p : data.PlayersOf(club))
        if (data.players[p].loan_status == 0 && !data.players[p].on_sale &&
            (data.players[p].position == posGoalkeeper) == keepers)
            out.push_back(p);
    return out;
}

// Brings the club to `size` players with at least `keepers` goalkeepers, moving players to and
// from `sink`, a computer club that has no bound above.
void ShapeSquad(GameData& data, int club, int size, int keepers, int sink) {
    // A transfer of no fee: the player's history then names the club he moved to.
    const auto move = [&](int p, int to) { TransferPlayer(data, p, to, 0); };
    while (static_cast<int>(data.teams[club].position_counts[posGoalkeeper]) < keepers)
        move(OwnPlayers(data, sink, true).front(), club);
    while (data.teams[club].squad_size > size) {
        std::vector<int> out = OwnPlayers(data, club, false);
        if (out.empty() || data.teams[club].position_counts[posGoalkeeper] > keepers)
            for (const int k : OwnPlayers(data, club, true)) out.push_back(k);
        move(out.front(), sink);
    }
    while (data.teams[club].squad_size < size) move(OwnPlayers(data, sink, false).front(), club);
}

struct Clubs {
    int lender = -1;  // the human club whose squad is at the bound (the larger division number)
    int other = -1;   // the other human club
    int computer = -1;
    int sink = -1;
};

Clubs FindClubs(GameData& data) {
    Clubs c;
    // The coaches' clubs (a dismissed coach's place holds none).
    std::vector<int> humans;
    for (const int club : data.game_state.human_clubs)
        if (InTable(data.teams, club)) humans.push_back(club);
    if (humans.empty()) return c;
    int a = humans.front(), b = humans.back();
    // A player lends down a division or across, never up (AcceptsLoan): the lender is the one
    // whose division number is larger.
    if (data.teams[a].division < data.teams[b].division) std::swap(a, b);
    c.lender = a;
    c.other = b;
    for (int club = 0; club < data.game_state.league_club_count; ++club) {
        if (data.teams[club].human || data.teams[club].division < 1) continue;
        if (c.computer < 0 && data.teams[club].division == data.teams[a].division)
            c.computer = club;
        else if (c.sink < 0 && club != c.computer)
            c.sink = club;
    }
    return c;
}

// The windows of a coach who answers "Sim" to every question, as the loan request's window
// does on its "Sim".
class YesWindows : public GameWindows {
  public:
    explicit YesWindows(GameData& data) : data_(data) {}
    bool Show(const WindowRequest& request) override {
        if (request.window == GameWindow::kLoanRequest)
            return AcceptLoanRequest(data_, request.player, request.club);
        return true;
    }

  private:
    GameData& data_;
};

// The death event with only `player` of the club old enough to die; the ages are then given
// back (none of a first season's players is old enough, and the load holds every age to it).
void DeathOfOnly(GameData& data, int club, int player) {
    std::vector<std::pair<int, int>> ages;
    for (const int p : data.PlayersOf(club)) {
        ages.emplace_back(p, data.players[p].age);
        data.players[p].age = std::min(data.players[p].age, 30);
    }
    data.players[player].age = 70;
    YesWindows windows(data);
    PlayerDeathEvent(data, windows);
    for (const auto& [p, age] : ages) data.players[p].age = age;
}

// One of the moves: `prepare` sets up what the window needs before the coach's answer
// (the offer for loan, a borrowed player), `move` is the function the answer calls, true when
// it moved the player.
struct Move {
    const char* name;
    // The squad at the bound: the lender's own, or the computer club's.
    bool computer_at_bound = false;
    int keepers = 2;
    // A player brought in on loan from the computer club before the squad is shaped.
    bool borrowed = false;
    std::function<void(GameData&, const Clubs&, int player)> prepare;
    std::function<bool(GameData&, const Clubs&, int player)> move;
};

void Lend(GameData& data, int player, int owner, int borrower) {
    const TDateTime end = TodayDate(data) + 180;
    AddLoan(data, player, owner, end);
    MovePlayerOnLoan(data, player, borrower, end);
}

const Move kMoves[] = {
    {.name = "lent to a computer club's request",
     .prepare = [](GameData& data, const Clubs&, int p) { ASSERT_TRUE(OfferForLoan(data, p)); },
     .move =
         [](GameData& data, const Clubs& c, int p) {
             data.game_state.user_club = c.lender;
             return AcceptLoanRequest(data, p, c.computer);
         }},
    {.name = "borrowed by the other coach",
     .prepare = [](GameData& data, const Clubs&, int p) { ASSERT_TRUE(OfferForLoan(data, p)); },
     .move =
         [](GameData& data, const Clubs& c, int p) {
             data.game_state.user_club = c.other;
             return BorrowPlayer(data, p, c.other) == BorrowAnswer::kBorrowed;
         }},
    {.name = "bought by the other coach",
     .prepare = nullptr,
     .move =
         [](GameData& data, const Clubs& c, int p) {
             data.game_state.user_club = c.other;
             return CompletePurchase(data, p, c.other, 1, -1, false, 0);
         }},
    {.name = "a borrowed player's loan cancelled",
     .borrowed = true,
     .prepare = nullptr,
     .move = [](GameData& data, const Clubs&, int p) { return CancelLoan(data, p); }},
    {.name = "a borrowed player's loan running out",
     .borrowed = true,
     .prepare = nullptr,
     .move =
         [](GameData& data, const Clubs&, int p) {
             data.loans[FindOpenLoan(data, p)].end_date = TodayDate(data);
             ReturnLoanedPlayers(data, TodayDate(data));
             return data.players[p].loan_status != 2;
         }},
    {.name = "a goalkeeper out of contract sold by the panel's button",
     .keepers = 4,
     .prepare =
         [](GameData& data, const Clubs&, int p) {
             data.players[p].contract_end = TodayDate(data);
         },
     .move =
         [](GameData& data, const Clubs& c, int p) {
             if (!SaleButtonAllowed(data, p)) return false;
             SellPlayer(data, p, c.computer, 1, false, false);
             return true;
         }},
    {.name = "sold at the coach's own auction",
     .prepare = nullptr,
     .move =
         [](GameData& data, const Clubs& c, int p) {
             data.game_state.user_club = c.lender;
             Auction auction(data, {.player = p, .start_price = 1, .from_sell_window = true});
             std::int64_t now = 0;
             auction.Begin(now);
             for (int step = 0; step < 50 && auction.phase() != AuctionPhase::kFinished; ++step)
                 if (auction.phase() == AuctionPhase::kHumanBids)
                     auction.Bid(auction.current_price() + 1'000, now);
                 else
                     auction.Tick(now += kAuctionResultPauseMs);
             return data.players[p].team != c.lender;
         }},
    {.name = "bought from a computer club by an offer",
     .computer_at_bound = true,
     .prepare = nullptr,
     .move =
         [](GameData& data, const Clubs& c, int p) {
             data.game_state.user_club = c.lender;
             return CompletePurchase(data, p, c.lender, 1, -1, false, 0);
         }},
    {.name = "a computer club's loan request put to the coach and answered",
     .prepare = [](GameData& data, const Clubs&, int p) { ASSERT_TRUE(OfferForLoan(data, p)); },
     .move =
         [](GameData& data, const Clubs& c, int p) {
             data.game_state.user_club = c.lender;
             YesWindows windows(data);
             LoanRequestEvent(data, windows);
             return data.players[p].team != c.lender;
         }},
    {.name = "an old player's death",
     .prepare = nullptr,
     .move =
         [](GameData& data, const Clubs& c, int p) {
             data.game_state.user_club = c.lender;
             DeathOfOnly(data, c.lender, p);
             return data.players[p].team != c.lender;
         }},
    {.name = "a computer club's bid accepted",
     .prepare = nullptr,
     .move =
         [](GameData& data, const Clubs& c, int p) {
             data.game_state.user_club = c.lender;
             return AcceptPlayerOffer(data, p, c.computer, 1);
         }},
};

TEST(SquadFloor, EveryMoveAtElevenIsRefusedAndAtTwelveTheFirstOfTwoLeavesAGameThatLoadsAndPlays) {
    const std::string& good = StartedGame();
    ASSERT_FALSE(good.empty());
    int saves = 0;
    for (const Move& m : kMoves)
        for (const int size : {kMinLeagueSquad, kMinLeagueSquad + 1}) {
            SCOPED_TRACE(std::string(m.name) + " at " + std::to_string(size));
            ASSERT_TRUE(LoadGameFromBytes(good, "limites.sav").loaded);
            GameData& data = Game();
            const Clubs c = FindClubs(data);
            ASSERT_NE(c.lender, c.other);
            ASSERT_GE(c.computer, 0);
            ASSERT_GE(c.sink, 0);
            const int club = m.computer_at_bound ? c.computer : c.lender;
            std::vector<int> players;
            if (m.borrowed)
                for (int k = 0; k < 2; ++k) {
                    const int p = OwnPlayers(data, c.computer, false)[static_cast<std::size_t>(k)];
                    Lend(data, p, c.computer, c.lender);
                    players.push_back(p);
                }
            ShapeSquad(data, club, size, m.keepers, c.sink);
            ASSERT_EQ(data.teams[club].squad_size, size);
            if (!m.borrowed) {
                players = OwnPlayers(data, club, m.keepers > 2);
                players.resize(2);
            }
            // At 11 the one move; at 12 two, the second of them at 11.
            for (int k = 0; k < size - kMinLeagueSquad + 1; ++k) {
                const int p = players[static_cast<std::size_t>(k)];
                if (m.prepare) m.prepare(data, c, p);
                const Placement before = Placed(data);
                const int squad_before = data.teams[club].squad_size;
                const bool moved = m.move(data, c, p);
                if (squad_before == kMinLeagueSquad) {
                    EXPECT_FALSE(moved);
                    EXPECT_TRUE(Placed(data) == before) << "refused, yet something moved";
                    continue;
                }
                ASSERT_TRUE(moved) << "the move itself is refused above the floor";
                EXPECT_EQ(data.teams[club].squad_size, kMinLeagueSquad);
                EXPECT_EQ(SavesLoadsAndPlays("floor"), "");
                ++saves;
            }
        }
    EXPECT_EQ(saves, static_cast<int>(std::size(kMoves)));
}

// The two coaches' game at the end of its first season, saved by the game's own save.
const fs::path& SeasonEndSave() {
    static const fs::path file = [] {
        const fs::path f = TempSave("season_end");
        HeadlessGame game;
        if (const std::string refused = game.StartNewGame(test::TwoCoachesSetup());
            !refused.empty()) {
            ADD_FAILURE() << refused;
            return fs::path();
        }
        while (!game.season_finished()) game.PlayRound();
        if (const std::string fault = game.SaveGame(f.string()); !fault.empty()) {
            ADD_FAILURE() << fault;
            return fs::path();
        }
        return f;
    }();
    return file;
}

// A veteran a human club lends to a computer club retires there at the season's change, and
// his successor comes from the borrower's youth team: the lender, full at home, is sent no
// player it has no room for, and every save of the new season loads.
TEST(SquadCeiling, ALentVeteransSuccessorJoinsTheBorrowerAndTheFullLenderStillSaves) {
    ASSERT_FALSE(SeasonEndSave().empty());
    struct Case {
        int at_home;
        int lent;
    };
    for (const Case k : {Case{kMaxHumanSquad, 1}, Case{kMaxHumanSquad, 2},
                         Case{kMaxHumanSquad - 1, 1}}) {
        SCOPED_TRACE(std::to_string(k.at_home) + " at home, " + std::to_string(k.lent) + " lent");
        HeadlessGame game;
        ASSERT_EQ(game.LoadGame(SeasonEndSave().string()), "");
        GameData& data = Game();
        const Clubs c = FindClubs(data);
        ASSERT_GE(c.lender, 0);
        ASSERT_GE(c.computer, 0);
        std::vector<int> veterans = OwnPlayers(data, c.lender, false);
        veterans.resize(static_cast<std::size_t>(k.lent));
        for (const int p : veterans) {
            // The oldest a player of the first season may be: at 43 he retires 97 times in
            // 100, and this seed's draws retire him.
            data.players[p].age = kMaxPlayerAge;
            Lend(data, p, c.lender, c.computer);
        }
        ShapeSquad(data, c.lender, k.at_home, 2, c.sink);
        const std::size_t records = data.players.size();
        game.PlayRound();  // the season's change
        ASSERT_EQ(data.game_state.season, 2);
        for (const int p : veterans) EXPECT_EQ(data.players[p].team, -1) << "he retired";
        int at_borrower = 0;
        for (std::size_t s = records; s < data.players.size(); ++s) {
            EXPECT_NE(data.players[s].team, c.lender) << "a successor sent to the lender";
            at_borrower += data.players[s].team == c.computer ? 1 : 0;
        }
        EXPECT_GE(at_borrower, k.lent);
        for (const int club : data.game_state.human_clubs)
            if (club >= 0) {
                EXPECT_LE(data.teams[club].squad_size, kMaxHumanSquad);
            }
        EXPECT_EQ(FindOpenLoan(data, veterans.front()), -1);
        EXPECT_EQ(game.SaveGame(TempSave("new_season").string()), "");
        fs::remove(TempSave("new_season"));
    }
}

// The loans a coach keeps, held by the load with the bounds his moves keep: a human club that
// borrows, or lends and offers, one player more is refused, naming what it holds too many of;
// at the bounds it loads, and a computer club, which borrows from several coaches, loads past
// them.
TEST(LoanBounds, AHumanClubPastTheLoansACoachKeepsIsRefusedAtTheBoundsItLoads) {
    const std::string& good = StartedGame();
    ASSERT_FALSE(good.empty());
    struct Case {
        bool human;
        int borrowed, lent, offered;
        const char* refusal;  // empty: the game loads
    };
    const Case cases[] = {
        {true, kMaxLoanedIn + 1, 0, 0, "emprestados por outros clubes"},
        {true, kMaxLoanedIn, 0, 0, ""},
        {true, 0, kMaxLoanedOutOrOffered, 1, "oferecidos para empréstimo"},
        {true, 0, kMaxLoanedOutOrOffered + 1, 0, "oferecidos para empréstimo"},
        {true, 0, kMaxLoanedOutOrOffered - 1, 1, ""},
        {false, kMaxLoanedIn + 1, 0, 0, ""},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(testing::Message()
                     << (k.human ? "human " : "computer ") << k.borrowed << " borrowed, " << k.lent
                     << " lent, " << k.offered << " offered");
        const auto change = [&](GameData& data) {
            const Clubs c = FindClubs(data);
            ASSERT_GE(c.computer, 0);
            ASSERT_GE(c.sink, 0);
            const int club = k.human ? c.lender : c.computer;
            const int other = k.human ? c.computer : c.sink;
            ShapeSquad(data, club, 20, 2, c.sink);
            std::vector<int> from_other = OwnPlayers(data, other, false);
            std::vector<int> own = OwnPlayers(data, club, false);
            ASSERT_GE(from_other.size(), static_cast<std::size_t>(k.borrowed));
            ASSERT_GE(own.size(), static_cast<std::size_t>(k.lent + k.offered));
            for (int i = 0; i < k.borrowed; ++i) Lend(data, from_other[i], other, club);
            for (int i = 0; i < k.lent; ++i) Lend(data, own[i], club, other);
            for (int i = 0; i < k.offered; ++i) data.players[own[k.lent + i]].loan_status = 1;
        };
        if (*k.refusal) {
            test::ExpectChangeRefused(good, "limites.sav", k.refusal, change);
            continue;
        }
        ASSERT_TRUE(LoadGameFromBytes(good, "limites.sav").loaded);
        change(Game());
        const LoadOutcome out = LoadGameFromBytes(WriteSavedGame(Game()), "limites.sav");
        EXPECT_TRUE(out.loaded) << out.message;
    }
}

}  // namespace
}  // namespace kv
