// A market decision taken by the headless coach (game/market_decisions.h) reaches the game its
// windows reach: each decision is taken once through the real windows, clicked as a coach
// clicks them, and once headless, on copies of one game with the same random draws, and the two
// games are saved and compared byte for byte. Each save must load.

#include "game/market_decisions.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "core/field_readers.h"
#include "core/game_data.h"
#include "core/money.h"
#include "core/money_text.h"
#include "core/random.h"
#include "core/saved_game.h"
#include "platform/window/combo_box.h"
#include "platform/window/edit.h"
#include "platform/window/popup_menu.h"
#include "screens/club/loan_request_window.h"
#include "screens/club/offer_window.h"
#include "screens/club/team_view_window.h"
#include "season/contracts.h"
#include "season/human_involvement.h"
#include "season/load_game.h"
#include "season/loans.h"
#include "season/purchase_negotiation.h"
#include "season/retirement.h"
#include "season/transfers.h"
#include "tests/screens/club/club_windows_world.h"
#include "ui/grid/report_grid.h"

namespace kv {
namespace {

// One decision: the player it is about (the game readied for it), the clicks that take it in
// the windows, and the headless call, which names what came of it.
struct MarketCase {
    // Shown by SCOPED_TRACE, so a failing comparison names its case.
    std::string name;
    // Readies the copy of the game in place and returns the player; ExpectSameGame asserts the
    // result is above 0, so a search that finds no one (-1) fails the case instead of running it.
    std::function<int(GameData&)> ready;
    // Acts on the live Game() through the windows; it returns nothing, so its result is judged
    // only by the saved bytes and the random state.
    std::function<void(int player)> windows;
    // Given Game() itself, so what it changes is what gets saved; its string is checked only when
    // outcome is not empty.
    std::function<std::string(GameData&, int player)> headless;
    std::string outcome;  // what the headless call must name; empty: either of an auction's
};

// Uses the fixture's driver d_, main window main_ and club index club_; base_ and base_draws_ must
// be set by the test body before any case runs.
class MarketDecisionsWindowsTest : public testing::ClubWindowsTest {
  protected:
    void SetUp() override {
        ClubWindowsTest::SetUp();
        // The turn's events (a bid, a loan request) come and go before the coach decides.
        d_.Advance(1'000);
        ASSERT_FALSE(main_->RoundEventsPending());
    }

    // The club's own players (not on loan to it) that pass `keep`; the last one.
    template <class Keep>
    int OwnPlayer(const GameData& data, Keep keep) {
        // Stays -1 when no player passes, which the case's ASSERT_GT then rejects.
        int found = -1;
        for (const int p : data.PlayersOf(club_))
            if (data.players[p].loan_status == 0 && keep(data.players[p], p)) found = p;
        return found;
    }
    // A player of a computer club of the user club's division that passes `keep`.
    template <class Keep>
    int OtherPlayer(const GameData& data, Keep keep) {
        // Starts at 1, so index 0 is never returned; unlike OwnPlayer it returns the first match.
        for (std::size_t i = 1; i < data.players.size(); ++i) {
            const t_player& p = data.players[i];
            // Skipped: teams outside the table, clubs past the league count, human-managed clubs,
            // players on loan, and other divisions.
            if (!InTable(data.teams, p.team) || p.team >= data.game_state.league_club_count ||
                IsHumanManaged(data, p.team) || p.loan_status != 0 ||
                data.teams[p.team].division != Club().division)
                continue;
            if (keep(p, static_cast<int>(i))) return static_cast<int>(i);
        }
        return -1;
    }
    // A computer club of the user's league, other than the player's.
    int Bidder(const GameData& data, int player) {
        // The first club in index order that passes; -1 when none does, so both runs of a case
        // name the same bidder as long as they share the game.
        for (int c = 0; c < data.game_state.league_club_count; ++c)
            if (c != club_ && c != data.players[player].team && !IsHumanManaged(data, c) &&
                data.teams[c].division > 0)
                return c;
        return -1;
    }

    void Choose(int player) {
        auto& grid = ControlNamed<TReportGrid>(*main_, "gridview1");
        // Rows are matched by the "id" variant, not by position, so any sort order of the grid is
        // fine.
        for (int row = 0; row < grid.GetRowCount(); ++row)
            if (grid.GetCellTextByVariant("id", row) == std::to_string(player)) {
                // Column 1 is selected; the Pump lets the selection's handlers run before the next
                // click reads the chosen player.
                grid.SelectCell(1, row);
                d_.Pump();
                return;
            }
        // ADD_FAILURE lets the case go on, so the byte comparison still reports what the unchosen
        // player left unchanged.
        ADD_FAILURE() << "player " << player << " is not in the squad list";
    }
    void Menu(const char* item) {
        // on_popup runs first, as when the menu opens, so the item is checked in the state the
        // chosen player gives it.
        PopupMenu& menu = *static_cast<PopupMenu*>(main_->FindComponent("PopupMenu1"));
        menu.on_popup();
        MenuItem* entry = menu.items.Find(item);
        // A case can only click an item a coach could reach; a disabled or hidden one fails here.
        ASSERT_TRUE(entry && entry->enabled && entry->visible) << item;
        entry->on_click();
        d_.Pump();
    }
    // Each step runs in the next window that waits, in order.
    void Steps(std::vector<std::function<void()>> steps) {
        // The steps must be queued before the call that opens the first window; each step then
        // acts inside one window, in queue order.
        for (auto& step : steps) d_.Then(std::move(step));
    }
    void Type(const char* edit, const std::string& text) {
        // The Pump lets the edit's change handlers run before the following click reads the text.
        d_.Get<Edit>(edit).SetText(text);
        d_.Pump();
    }

    // The contract window from the panel's "contrato": `offer` for the length's item.
    void OfferContract(int player, int item, std::int32_t offer,
                       std::vector<std::function<void()>> then) {
        // The player is chosen before "btalterasal", so the contract window opens on him.
        Choose(player);
        std::vector<std::function<void()>> steps = {[this, item, offer] {
            // The item picks the length: the cases pair item 0 with 6 months, 1 with 12 and 2 with
            // 24 in their headless calls.
            d_.Get<ComboBox>("combom").SetItemIndex(item);
            Type("Edit1", std::to_string(offer));
            d_.Click("CHButton1");
        }};
        // The then steps run in the windows that follow the contract window, such as the answer to
        // a counter-demand.
        for (auto& step : then) steps.push_back(std::move(step));
        Steps(std::move(steps));
        d_.Click("btalterasal");
    }
    // The team view on the player's club, as the player search's double click opens it, then
    // closed by "Fechar" once `steps` have run.
    void InTeamView(int player, std::vector<std::function<void()>> steps) {
        // "bt3" closes the team view last, after every step of the case has run.
        steps.push_back([this] { d_.Click("bt3"); });
        Steps(std::move(steps));
        // Opened on the player's own club with the player passed, so the view's buttons act on
        // him.
        ShowTeamView(Game().players[player].team, player);
    }

    void ExpectSameGame(const MarketCase& c) {
        SCOPED_TRACE(c.name);
        // Every case starts from the same base game and random state, so the order of the cases
        // does not matter.
        Game() = base_;
        random_detail::game_state = base_draws_;
        const int player = c.ready(Game());
        ASSERT_GT(player, 0);
        // Taken after ready, so the windows run starts from exactly the readied game without
        // calling ready a second time.
        const GameData start = Game();
        const std::string outcome = c.headless(Game(), player);
        if (!c.outcome.empty()) {
            EXPECT_EQ(outcome, c.outcome);
        }
        // Kept to check that the windows draw exactly as many random numbers as the headless call.
        const std::uint64_t headless_draws = random_detail::game_state;
        const std::string headless = WriteSavedGame(Game());

        Game() = start;
        // Set back to the base draws rather than to the state ready left, so both runs must begin
        // from the same random point.
        random_detail::game_state = base_draws_;
        // The squad grid is rebuilt from the restored game before any click, so Choose finds rows
        // of the game the windows act on.
        main_->RefreshSquadGrid();
        d_.Pump();
        c.windows(player);
        d_.Pump();
        const std::string windows = WriteSavedGame(Game());
        EXPECT_EQ(random_detail::game_state, headless_draws) << "the draws differ";
        // at becomes the length of the common prefix: saves that first differ at byte 10 give at =
        // 10, and when one save is a prefix of the other it is the shorter size.
        std::size_t at = 0;
        while (at < headless.size() && at < windows.size() && headless[at] == windows[at]) ++at;
        EXPECT_TRUE(headless == windows)
            << "sizes " << headless.size() << " and " << windows.size() << ", first at byte " << at
            << ": " << SavedGameFieldAt(Game(), at);
        // Only the windows' save is loaded; when the comparison passes it is the same bytes as the
        // headless one.
        const LoadOutcome loaded = LoadGameFromBytes(windows, "mercado");
        EXPECT_TRUE(loaded.loaded) << loaded.message;
    }

    // A full copy of the game every case starts from.
    GameData base_;
    std::uint64_t base_draws_ = 0;
};

TEST_F(MarketDecisionsWindowsTest, EachDecisionTakenHeadlessReachesTheGameItsWindowsReach) {
    // Set before the snapshot, so both saves of every case carry the same save name, which also
    // matches the load below.
    Game().game_state.save_name.set("mercado");
    base_ = Game();
    base_draws_ = random_detail::game_state;
    auto last_own = [this](GameData& data) {
        return OwnPlayer(data, [](const t_player&, int) { return true; });
    };
    // Reads Game() at call time; in the headless run data is Game(), so both runs compute the
    // demand from the readied game.
    auto demand = [](int player, int months) { return ContractDemand(Game(), player, months); };
    std::vector<MarketCase> cases;

    // Contracts: the demand met at once, a counter-demand accepted and refused, an offer above
    // the player's ceiling.
    cases.push_back(
        {"contract at the demand", last_own, [&](int p) { OfferContract(p, 1, demand(p, 12), {}); },
         [&](GameData& data, int p) { return RenewContract(data, p, 12, demand(p, 12), false); },
         "contract renewed"});
    // One below the 24-month demand brings a counter-demand; "button1" accepts it, matching true
    // in the headless call.
    cases.push_back(
        {"counter-demand accepted", last_own,
         [&](int p) { OfferContract(p, 2, demand(p, 24) - 1, {[this] { d_.Click("button1"); }}); },
         [&](GameData& data, int p) { return RenewContract(data, p, 24, demand(p, 24) - 1, true); },
         "counter-demand accepted"});
    // "button2" refuses the counter-demand and "bt3" then closes the contract window.
    cases.push_back(
        {"counter-demand refused", last_own,
         [&](int p) {
             OfferContract(p, 0, demand(p, 6) - 1,
                           {[this] { d_.Click("button2"); }, [this] { d_.Click("bt3"); }});
         },
         [&](GameData& data, int p) { return RenewContract(data, p, 6, demand(p, 6) - 1, false); },
         "counter-demand refused"});
    auto above_ceiling = [&](int p) {
        // At least 100,001: a ceiling of 80,000 gives 100,001, one of 150,000 gives 150,001.
        return std::max(ContractCeiling(demand(p, 6)), std::int32_t{100'000}) + 1;
    };
    // The length combo is left as it opens, while the headless call uses 6 months; the modal
    // message box is answered with mrOk before "bt3" closes the window.
    cases.push_back(
        {"contract above the ceiling", last_own,
         [&](int p) {
             Choose(p);
             d_.Then([&, p] {
                 Type("Edit1", std::to_string(above_ceiling(p)));
                 d_.Click("CHButton1");
             });
             d_.AnswerModal(mrOk);
             d_.Then([this] { d_.Click("bt3"); });
             d_.Click("btalterasal");
         },
         [&](GameData& data, int p) { return RenewContract(data, p, 6, above_ceiling(p), false); },
         "contract above the ceiling"});

    // The sale window: a fixed price, an auction; the panel's "Retirar da lista de venda".
    auto sellable = [this](GameData& data) {
        // The last own player for whom the sale button is allowed.
        return OwnPlayer(data, [&](const t_player&, int p) { return SaleButtonAllowed(data, p); });
    };
    cases.push_back(
        {"listed for sale", sellable,
         [&](int p) {
             Choose(p);
             d_.Then([this] {
                 // "ck2", the price in "Edit2" and "bt1" stand for the fixed price of 1234, which
                 // the headless call takes with false for its auction flag.
                 d_.Click("ck2");
                 Type("Edit2", "1234");
                 d_.Click("bt1");
             });
             d_.Click("btvender");
         },
         [](GameData& data, int p) { return SellFromSquad(data, p, false, 1234, nullptr); },
         "listed for sale"});
    auto half_value = [](int p) {
        // The player's value in whole units divided by 2000, at least 1: a value of 3,000,000
        // gives 1500, a value under 2000 gives 1.
        return std::max(MoneyToWholeUnits(Game().players[p].value) / 2000, std::int32_t{1});
    };
    cases.push_back({"auctioned", sellable,
                     [&](int p) {
                         Choose(p);
                         Steps({[&, p] {
                                    Type("Edit1", std::to_string(half_value(p)));
                                    d_.Click("bt1");
                                },
                                [this] { d_.Advance(3'000); }});
                         d_.Click("btvender");
                     },
                     [&](GameData& data, int p) {
                         // true selects the auction, with half_value as its starting figure.
                         return SellFromSquad(data, p, true, half_value(p), nullptr);
                     },
                     ""});
    cases.push_back({"taken off the sale list",
                     [&](GameData& data) {
                         const int p = sellable(data);
                         // The player is listed in ready for both runs, so each starts from a
                         // listed player.
                         EXPECT_TRUE(ListForSale(data, p, 900'000));
                         return p;
                     },
                     [&](int p) {
                         Choose(p);
                         // "Button4" is clicked on the main window itself; no other window opens.
                         d_.Click(ControlNamed<Control>(*main_, "Button4"));
                     },
                     [](GameData& data, int p) {
                         TakeOffSaleList(data, p);
                         return std::string("taken off the sale list");
                     },
                     "taken off the sale list"});

    // Loans from the player menu: offered and withdrawn, a loan cancelled, a loaned player bought.
    cases.push_back({"offered for loan", last_own,
                     [&](int p) {
                         Choose(p);
                         // The menu items are named as the popup menu names them.
                         Menu("Porparaemprstimo1");
                     },
                     [](GameData& data, int p) {
                         return std::string(OfferForLoan(data, p) ? "offered" : "not offered");
                     },
                     "offered"});
    cases.push_back({"loan offer withdrawn",
                     [&](GameData& data) {
                         const int p = last_own(data);
                         // Offered in ready, so both runs start from an offer to withdraw.
                         EXPECT_TRUE(OfferForLoan(data, p));
                         return p;
                     },
                     [&](int p) {
                         Choose(p);
                         Menu("Nopor1");
                     },
                     [](GameData& data, int p) {
                         WithdrawLoanOffer(data, p);
                         return std::string("withdrawn");
                     },
                     "withdrawn"});
    auto borrowed = [this](GameData& data) {
        // A computer-club player of strength above 40 is placed at the user club on loan until 180
        // days from today, with the loan recorded against his own club.
        const int p = OtherPlayer(data, [](const t_player& pl, int) { return pl.strength > 40; });
        const TDateTime end = TodayDate(data) + 180;
        AddLoan(data, p, data.players[p].team, end);
        MovePlayerOnLoan(data, p, club_, end);
        // Cash is set so both runs start with the same 80,000,000 units.
        data.teams[club_].cash = MoneyFromUnits(80'000'000);
        return p;
    };
    cases.push_back({"loan cancelled", borrowed,
                     [&](int p) {
                         Choose(p);
                         Menu("CancelarEmprstimo1");
                     },
                     [](GameData& data, int p) {
                         CancelLoan(data, p);
                         return std::string("cancelled");
                     },
                     "cancelled"});
    cases.push_back({"loaned player bought", borrowed,
                     [&](int p) {
                         Choose(p);
                         Menu("Comprarjogador1");
                     },
                     [](GameData& data, int p) {
                         BuyLoanedPlayer(data, p);
                         return std::string("bought");
                     },
                     "bought"});

    // Retirements: the successor's name as a coach types it, his position kept or changed.
    struct Successor {
        std::string name;
        int position;  // -1: the retiree's own
    };
    for (const Successor& s :
         {Successor{"João Conceição", -1}, Successor{"Francisco Sebastião Magalhães", 4},
          Successor{"  Caio Júnior ", 0}}) {
        auto position = [s](int p) {
            // -1 resolves to the player's current position in Game(), which both runs share.
            return s.position >= 0 ? s.position : Game().players[p].position;
        };
        cases.push_back({"retired as " + s.name,
                         [&](GameData& data) {
                             const int p = last_own(data);
                             // Both runs retire a 34-year-old.
                             data.players[p].age = 34;
                             return p;
                         },
                         [&, s, position](int p) {
                             Choose(p);
                             d_.Then([&, s, position, p] {
                                 Type("Edit1", s.name);
                                 // The combo's item index is the position number itself.
                                 d_.Get<ComboBox>("combopos").SetItemIndex(position(p));
                                 d_.Click("SchemeButton1");
                             });
                             d_.Click("btaposenta");
                         },
                         [s, position](GameData& data, int p) {
                             // A result above 0 from PromoteYouth counts as retired.
                             return std::string(PromoteYouth(data, p, s.name, position(p)) > 0
                                                    ? "retired"
                                                    : "kept");
                         },
                         "retired"});
    }

    // The team view: an offer the club takes, one it refuses, a listed player bought, a player
    // taken on loan.
    auto willing = [this](GameData& data, auto more) {
        // Cash of 200,000,000 units in both runs; the player is the first whose willingness shows
        // neither a refusal nor a salary demand, whose value is above 0 and who passes more.
        data.teams[club_].cash = MoneyFromUnits(200'000'000);
        return OtherPlayer(data, [&](const t_player& pl, int p) {
            const Willingness w = CheckPlayerWillingness(data, p);
            return !w.refuses && !w.salary_demand && pl.value > 0 && more(pl, p);
        });
    };
    auto three_values = [](int p) {
        // Three times the value divided by 1000, at least 1: a value of 2,000,000 gives 6000.
        return std::max(MoneyToWholeUnits(Game().players[p].value) * 3 / 1000, std::int32_t{1});
    };
    auto offer_steps = [&](int p, std::int32_t thousands, std::vector<std::function<void()>> more) {
        // "bt2" opens the offer from the team view, the amount goes into "Edit1" and "bt1" sends
        // it; more then runs in the windows that follow.
        std::vector<std::function<void()>> steps = {[this] { d_.Click("bt2"); },
                                                    [this, thousands] {
                                                        Type("Edit1", std::to_string(thousands));
                                                        d_.Click("bt1");
                                                    }};
        for (auto& step : more) steps.push_back(std::move(step));
        InTeamView(p, std::move(steps));
    };
    cases.push_back(
        {"offer taken",
         [&](GameData& data) { return willing(data, [](const t_player&, int) { return true; }); },
         [&](int p) { offer_steps(p, three_values(p), {}); },
         [&](GameData& data, int p) {
             // The two flags are true in both team-view offer cases; only the offer's size
             // differs.
             return ProposePurchase(data, p, three_values(p), true, true);
         },
         "purchase"});
    cases.push_back(
        {"offer refused",
         [&](GameData& data) { return willing(data, [](const t_player&, int) { return true; }); },
         [&](int p) { offer_steps(p, 1, {[this] { d_.Click("bt2"); }}); },
         [](GameData& data, int p) { return ProposePurchase(data, p, 1, true, true); },
         "offer refused"});
    cases.push_back({"listed player bought",
                     [&](GameData& data) {
                         const int p = willing(data, [](const t_player&, int) { return true; });
                         // Listed in ready at his own value, so "bt1" in the team view buys him at
                         // that price.
                         data.players[p].on_sale = 1;
                         data.players[p].asking_price = data.players[p].value;
                         return p;
                     },
                     [&](int p) { InTeamView(p, {[this] { d_.Click("bt1"); }}); },
                     [](GameData& data, int p) { return BuyListedPlayer(data, p, true); },
                     "purchase"});
    cases.push_back(
        {"loan taken",
         [&](GameData& data) {
             // Only players who accept a loan to the user club pass, and loan_status is set to 1
             // after the search, which required 0.
             const int p =
                 willing(data, [&](const t_player&, int q) { return AcceptsLoan(data, q, club_); });
             data.players[p].loan_status = 1;
             return p;
         },
         [&](int p) { InTeamView(p, {[this] { d_.Click("bt4"); }}); },
         [](GameData& data, int p) { return BorrowOfferedPlayer(data, p); }, "loan taken"});

    // A player of a club of higher reputation asks a rise to join (accepted, refused), or
    // refuses a club far below his own.
    auto of_a_greater_club = [&](GameData& data, int own_reputation, bool listed) {
        const int p = willing(data, [](const t_player&, int) { return true; });
        // The seller's club is set to reputation 5 and the user club to own_reputation: 4 brings a
        // salary demand, 2 a refusal, as the cases' outcomes name.
        data.teams[data.players[p].team].reputation = 5;
        data.teams[club_].reputation = own_reputation;
        if (listed) {
            data.players[p].on_sale = 1;
            data.players[p].asking_price = data.players[p].value;
        }
        return p;
    };
    cases.push_back({"listed player bought with a raise",
                     [&](GameData& data) { return of_a_greater_club(data, 4, true); },
                     [&](int p) {
                         // "bt1" buys and "bt2" accepts the raise the player asks.
                         InTeamView(p, {[this] { d_.Click("bt1"); }, [this] { d_.Click("bt2"); }});
                     },
                     [](GameData& data, int p) { return BuyListedPlayer(data, p, true); },
                     "purchase with a raise"});
    cases.push_back(
        {"salary demand refused", [&](GameData& data) { return of_a_greater_club(data, 4, false); },
         [&](int p) { offer_steps(p, three_values(p), {[this] { d_.Click("btconf"); }}); },
         [&](GameData& data, int p) {
             return ProposePurchase(data, p, three_values(p), true, false);
         },
         "salary demand refused"});
    cases.push_back({"player refused to join",
                     [&](GameData& data) { return of_a_greater_club(data, 2, true); },
                     [&](int p) { InTeamView(p, {[this] { d_.Click("bt1"); }}); },
                     [](GameData& data, int p) { return BuyListedPlayer(data, p, true); },
                     "player refused to join"});

    // The events' windows: a bid taken and turned down, a loan request taken.
    cases.push_back(
        {"bid accepted", last_own,
         [&](int p) {
             d_.Then([this] { d_.Click("bt3"); });
             // The step is queued before the window opens; "bt3" accepts the bid of the first
             // computer club Bidder finds.
             ShowPlayerOfferWindow(p, Bidder(Game(), p));
         },
         [&](GameData& data, int p) { return AnswerBid(data, p, Bidder(data, p), true); },
         "bid accepted"});
    cases.push_back(
        {"bid refused", last_own,
         [&](int p) {
             // "SchemeButton1" refuses the bid, matching false in the headless call.
             d_.Then([this] { d_.Click("SchemeButton1"); });
             ShowPlayerOfferWindow(p, Bidder(Game(), p));
         },
         [&](GameData& data, int p) { return AnswerBid(data, p, Bidder(data, p), false); },
         "bid refused"});
    cases.push_back(
        {"loan request accepted",
         [&](GameData& data) {
             const int p = last_own(data);
             // Offered for loan in ready, so a request can be answered in both runs.
             EXPECT_TRUE(OfferForLoan(data, p));
             return p;
         },
         [&](int p) {
             d_.Then([this] { d_.Click("bt3"); });
             ShowLoanRequestWindow(p, Bidder(Game(), p));
         },
         [&](GameData& data, int p) { return AnswerLoanRequest(data, p, Bidder(data, p), true); },
         "loan request accepted"});

    // Each case restores the base itself, so one failing case does not disturb the others.
    for (const MarketCase& c : cases) ExpectSameGame(c);
}

// With a second human coach, the offer for one of his players is his to answer.
class TwoCoachesMarketWindowsTest : public MarketDecisionsWindowsTest {
  protected:
    // The second human club is human_clubs[1], used by the test below.
    int Humans() const override { return 2; }
};

TEST_F(TwoCoachesMarketWindowsTest, TheOtherCoachsAnswerReachesTheGameItsWindowReaches) {
    Game().game_state.save_name.set("mercado");
    base_ = Game();
    base_draws_ = random_detail::game_state;
    // Reads the second human club and gives the user club cash and the same reputation as that
    // club, then takes the first of its players not on loan with a value above 0.
    auto of_the_other_coach = [](GameData& data) {
        const int other = data.game_state.human_clubs[1];
        data.teams[data.game_state.user_club].cash = MoneyFromUnits(200'000'000);
        // Of a club no greater than the coach's: the player himself does not refuse.
        data.teams[data.game_state.user_club].reputation = data.teams[other].reputation;
        for (const int p : data.PlayersOf(other))
            if (data.players[p].loan_status == 0 && data.players[p].value > 0) return p;
        return -1;
    };
    auto value = [](int p) {
        // The value divided by 1000, at least 1: a value of 500 gives 1.
        return std::max(MoneyToWholeUnits(Game().players[p].value) / 1000, std::int32_t{1});
    };
    // Run once for each answer of the other coach.
    for (const bool sells : {true, false}) {
        ExpectSameGame({sells ? "the other coach sells" : "the other coach keeps him",
                        of_the_other_coach,
                        [&, sells](int p) {
                            // "bt2" opens the offer, the amount is typed and sent with "bt1", and
                            // the last step answers in the other coach's window: "bt1" sells,
                            // "bt2" keeps.
                            InTeamView(p, {[this] { d_.Click("bt2"); },
                                           [&, p] {
                                               Type("Edit1", std::to_string(value(p)));
                                               d_.Click("bt1");
                                           },
                                           [this, sells] { d_.Click(sells ? "bt1" : "bt2"); }});
                        },
                        [&, sells](GameData& data, int p) {
                            // sells is passed as the other coach's answer to the headless call.
                            return ProposePurchase(data, p, value(p), sells, true);
                        },
                        sells ? "purchase" : "offer refused by the seller's coach"});
    }
}

}  // namespace
}  // namespace kv
