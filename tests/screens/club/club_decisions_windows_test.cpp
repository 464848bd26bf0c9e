// A coach's decision taken through its window and the same choice taken as the game without
// windows takes it (game/club_decisions.h), each on the same game: the two saves agree byte for
// byte, and the decision changed the game.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include <unistd.h>

#include "core/game_data.h"
#include "core/money.h"
#include "core/picture_paths.h"
#include "core/random.h"
#include "core/saved_game.h"
#include "core/types.h"
#include "game/callup_selection.h"
#include "game/club_decisions.h"
#include "game/coach_turn.h"
#include "game/headless_game.h"
#include "game/national_team_turn.h"
#include "game/season_rollover.h"
#include "match/human_lineup.h"
#include "platform/window/combo_box.h"
#include "platform/window/edit.h"
#include "platform/window/popup_menu.h"
#include "screens/career/job_offer_window.h"
#include "screens/club/club_colours_window.h"
#include "screens/club/friendlies_window.h"
#include "screens/club/lineup_window.h"
#include "screens/club/national_callup_window.h"
#include "screens/club/shirt_number_window.h"
#include "screens/main/national_invitation_window.h"
#include "screens/routes/game_event_windows.h"
#include "season/club_finances.h"
#include "season/friendlies.h"
#include "season/national_tournaments.h"
#include "season/shirt_numbers.h"
#include "season/stadium_works.h"
#include "tests/screens/club/club_windows_world.h"
#include "tests/screens/sample_game_world.h"
#include "ui/controls/ui_combo_box.h"
#include "ui/grid/report_grid.h"

namespace kv {
namespace {

namespace fs = std::filesystem;

// Walks both strings while their bytes match and returns the first index where they differ. When
// one string is a prefix of the other, it returns the shorter length. For example, "abc" against
// "abd" gives 2, and "ab" against "abc" gives 2 as well.
std::size_t FirstDifference(const std::string& a, const std::string& b) {
    std::size_t at = 0;
    while (at < a.size() && at < b.size() && a[at] == b[at]) ++at;
    return at;
}

// The first row of the list the line-up window (and the game without it) would drop on the
// outfield starter's shirt: a player neither starting nor unavailable whose position is not
// the one the shirt's pitch position asks for.
int Misfit(const GameData& data, const HumanLineup& lineup, int shirt) {
    // The shirt's pitch position is turned into the player-position code it asks for, and each
    // row's player is compared with that code.
    const int wanted = PitchPositionInfo(lineup.shirt(shirt).position).position;
    // Rows are scanned in list order and the first qualifying row wins, so the window's line-up
    // and the headless one pick the same player whenever their lists agree.
    for (const LineupRow& row : lineup.rows()) {
        // A player whose position is 0 is never taken, whatever the shirt asks for.
        const int position = data.players[row.player].position;
        if ((row.state == LineupRowState::kFree || row.state == LineupRowState::kSubstitute) &&
            position != wanted && position != 0)
            return row.player;
    }
    // -1 means no free or substitute row holds a player with a different, nonzero position. The
    // window side asserts the result is above zero, and the headless side asserts the drop
    // succeeds.
    return -1;
}

// Adds to the club-windows fixture the coach and the two main-window hooks. The hooks are copied
// in SetUp and put back in TearDown, because the resignation case replaces both.
class ClubDecisionsWindows : public testing::ClubWindowsTest {
  protected:
    void SetUp() override {
        // The base SetUp runs first so that Game() is built before the coach is read from it.
        ClubWindowsTest::SetUp();
        // The club's kits lie beside the sample's teams.
        SetGameFolder(fs::path(KORVANEL_SAMPLE_TEAMS).parent_path().string());
        // The first human coach, passed by the job-offer and invitation cases.
        coach_ = Game().game_state.human_coaches[0];
        // The hook is copied here so TearDown can restore it after the last case installs a stub.
        next_screen_ = MainWindowNextScreen();
        resignation_ = MainWindowResignationQuestion();
    }
    void TearDown() override {
        MainWindowNextScreen() = next_screen_;
        MainWindowResignationQuestion() = resignation_;
        // The folder is cleared only after both hooks are back, and before the base fixture tears
        // down.
        SetGameFolder("");
        ClubWindowsTest::TearDown();
    }
    // Sets the item, then runs the change handler when one is attached, as a user's pick would.
    // With no handler, only the index moves.
    void Choose(std::string_view combo, int item) {
        ComboBox& c = d_.Get<ComboBox>(combo);
        c.SetItemIndex(item);
        if (c.on_change) c.on_change();
    }
    // The same as Choose, for the combo boxes of the ui layer that the line-up window uses.
    void ChooseUi(std::string_view combo, int item) {
        auto& c = d_.Get<TUiComboBox>(combo);
        c.SetItemIndex(item);
        if (c.on_change) c.on_change();
    }
    // A reference dynamic_cast: if the top form is not a TForm87, it throws std::bad_cast instead
    // of returning null.
    TForm87& Lineup() { return dynamic_cast<TForm87&>(*d_.screen().TopForm()); }
    // The line-up window's list row of the player chosen, then dropped on the shirt.
    void DropOnShirt(int player, int shirt) {
        // Rows are matched on the text of their "id" column against the player's number. Column 1
        // of that row is selected, then the window's drop handler gets the shirt.
        auto& grid = d_.Get<TReportGrid>("gridview1");
        for (int row = 0; row < grid.GetRowCount(); ++row)
            if (grid.GetCellTextByVariant("id", row) == std::to_string(player)) {
                grid.SelectCell(1, row);
                Lineup().GridDropOnShirt(shirt);
                return;
            }
        // Not finding the player fails the test, but the steps after it still run.
        ADD_FAILURE() << "player " << player << " is not in the list";
    }
    // A club of the coach's country other than his own, by name order of the booking window.
    int Opponent(int day) {
        // Keeps FriendlyOpponents' order and takes the first computer-run club of the same country
        // whose answer for that day is kAsk.
        for (const int t : FriendlyOpponents(Game(), club_))
            if (!Game().teams[t].human && Game().teams[t].country == Club().country &&
                RequestFriendly(Game(), club_, t, true, day) == FriendlyAnswer::kAsk)
                return t;
        // -1 when no candidate qualifies; the booking case asserts against it.
        return -1;
    }

    // The options windows write the options file too: a folder of its own keeps it, and the
    // sample's kits are looked up again afterwards.
    void InOwnOptionsFolder(const std::function<void()>& inside) {
        // The process id in the name keeps parallel test processes out of each other's folders.
        const fs::path folder =
            fs::temp_directory_path() / ("kv_club_decision_options_" + std::to_string(getpid()));
        fs::create_directories(folder);
        SetGameFolder(folder.string());
        inside();
        // The sample's folder is set back before the temporary one is removed, so kit lookups in
        // later cases find the sample again.
        SetGameFolder(fs::path(KORVANEL_SAMPLE_TEAMS).parent_path().string());
        fs::remove_all(folder);
    }

    // Set in SetUp from the first human coach.
    int coach_ = -1;
    std::function<void(NextScreen)> next_screen_;
    std::function<bool()> resignation_;
};

// One decision, seen from both sides. The three callables capture the test's locals by reference,
// so values that the window side reads back reach the headless side.
struct DecisionCase {
    const char* name;
    std::function<void()> prepare;   // on the game both sides start from
    std::function<void()> window;    // the decision through its window
    std::function<void()> headless;  // the same choice without it
};

TEST_F(ClubDecisionsWindows, EachDecisionReachesTheSameGameThroughItsWindowAndWithout) {
    GameData& data = Game();
    // Shared by the cases. prepare fills day, opponent, player and national, and window fills
    // back, text and called for the headless step to replay.
    int day = 0, opponent = -1, player = -1, national = -1;
    std::int32_t back = 0, text = 0;
    std::vector<int> called;
    const std::vector<DecisionCase> cases = {
        {"a friendly booked in season, at home",
         [&] {
             Club().cash = MoneyFromUnits(5'000'000);
             // The first free day is the one both sides book on: the window through item 0 of its
             // date list, the headless side through day.
             const FriendlyDays free = FreeFriendlyDays(data, club_, false);
             ASSERT_FALSE(free.days.empty());
             day = free.days[0];
             opponent = Opponent(day);
             ASSERT_GE(opponent, 0);
         },
         [&] {
             // The queued steps work the booking window that the call below opens, and the call
             // returns once they have closed it.
             d_.Then([&] {
                 Choose("combo1", 0);
                 auto& opponents = d_.Get<ComboBox>("ComboBox1");
                 const auto& names = opponents.Items();
                 // The opponent is looked up by name, since the combo's item order is the window's
                 // own.
                 const auto it =
                     std::find(names.begin(), names.end(), data.teams[opponent].name.str());
                 ASSERT_NE(it, names.end());
                 Choose("ComboBox1", static_cast<int>(it - names.begin()));
                 Choose("combo3", 1);
                 // This inner step is queued for the window that the click on bt1 opens, and it is
                 // answered before the last click here.
                 d_.Then([&] { d_.Click("SchemeButton1"); });
                 d_.Click("bt1");
                 d_.Click("SchemeButton1");
             });
             ShowFriendlyBookingWindow(false);
         },
         [&] { ASSERT_TRUE(TakeFriendlyBooking(data, club_, opponent, true, day, true)); }},
        {"a stadium work",
         [&] {
             // Division, sector capacity, cash and an empty works list are fixed, so both sides
             // judge the same 2000-seat work from the same start.
             Club().cash = MoneyFromUnits(1'000'000);
             Club().division = 1;
             Club().sector_capacity[0] = 12'000;
             data.stadium_works.clear();
         },
         [&] {
             OpenThrough("TForm8", [&] {
                 d_.Then([&] {
                     d_.Get<Edit>("Editg").SetText("2000");
                     d_.Click("SchemeButton1");
                     d_.Click("btconstruir");
                 });
                 d_.Click("bt1");
                 d_.Click("bt3");
             });
         },
         [&] {
             // The four sizes put 2000 in the first slot and none in the others, matching the 2000
             // typed into Editg.
             ASSERT_TRUE(TakeStadiumWork(data, club_, {2000, 0, 0, 0}));
         }},
        {"ticket prices up and down",
         [&] {
             // Each click below is matched by one StepTicketPrice call, in the same order: two
             // steps up on sector 0 and one step down on sector 3.
             Club().ticket_prices[0] = 5;
             Club().ticket_prices[3] = 7;
         },
         [&] {
             OpenThrough("TForm8", [&] {
                 d_.Click("upg_mais");
                 d_.Click("upg_mais");
                 d_.Click("upcm_menos");
                 d_.Click("bt3");
             });
         },
         [&] {
             StepTicketPrice(data, club_, 0, +1);
             StepTicketPrice(data, club_, 0, +1);
             StepTicketPrice(data, club_, 3, -1);
         }},
        {"the bank loan taken twice and paid once", [&] { data.finances[club_].loan = 0; },
         [&] {
             OpenThrough("TForm28", [&] {
                 d_.Click("bt1");
                 d_.Click("bt1");
                 d_.Click("bt2");
                 d_.Click("bt3");
             });
         },
         [&] {
             ASSERT_TRUE(BorrowLoanStep(data, club_));
             ASSERT_TRUE(BorrowLoanStep(data, club_));
             ASSERT_TRUE(RepayLoanStep(data, club_));
         }},
        {"a shirt number",
         [&] {
             // The club's third player. His number is cleared, so item 7 of combo1, set as number
             // 7 on the headless side, is a change.
             player = data.PlayersOf(club_)[2];
             data.players[player].shirt_number = 0;
         },
         [&] {
             d_.Then([&] {
                 Choose("combo1", 7);
                 d_.Click("button1");
             });
             ShowShirtNumberWindow(player);
         },
         [&] { ASSERT_TRUE(SetShirtNumber(data, player, 7)); }},
        {"the club's colours",
         [&] {
             // Known starting colours, so the pick in the window shows up as a change in the save.
             Club().back_colour = 0x00123456;
             Club().text_colour = 0x00654321;
         },
         [&] {
             d_.Then([&] {
                 d_.Then([&] {
                     d_.Click("cor4");
                     d_.Click("ok");
                 });
                 d_.Click("Shape1");
                 d_.Click("SchemeButton1");
             });
             ShowClubColoursWindow();
             // The colours the window stored are read back and handed to TakeClubColours. The
             // headless side thus needs no knowledge of the window's palette.
             back = Club().back_colour;
             text = Club().text_colour;
         },
         [&] { ASSERT_TRUE(TakeClubColours(data, club_, back, text)); }},
        // The lists beside the shirts, a formation, and a player dropped out of his position.
        {"a line-up by hand with its tactics, captain, set-piece taker and kit",
         [&] { ASSERT_TRUE(ShirtPictureExists(club_, 2)); },
         [&] {
             d_.Then([&] {
                 // The tactic combos at 1, 2 and 1 are replayed as TakeTactics(1, 2, 1). Captain
                 // item 3 and set-piece item 5 are replayed as rows 3 and 5, and rd2 as kit 2.
                 ChooseUi("comboej", 1);
                 ChooseUi("combomarc", 2);
                 ChooseUi("combo_cataq", 1);
                 ChooseUi("combo1", 3);
                 ChooseUi("combo2", 5);
                 d_.Click("rd2");
                 // Formation item 2 is replayed as AutoSelect(3). The window's items sit one below
                 // AutoSelect's argument, as with items 8 and 0 in the next case, which become 9
                 // and 1.
                 ChooseUi("combtat", 2);
                 // The misfit is taken from the window's own line-up after the formation change,
                 // so it is found in the same list the headless side searches.
                 const int misfit = Misfit(data, Lineup().lineup(), 6);
                 ASSERT_GT(misfit, 0);
                 DropOnShirt(misfit, 6);
                 d_.Click("bt_irprojogo");
             });
             ASSERT_TRUE(ShowLineupWindow(false, -1));
         },
         [&] {
             HumanLineup lineup(data, club_, false);
             // The headless line-up is built fresh and, when keep_lineup is set, loads the stored
             // default before any choice is made.
             if (data.game_state.keep_lineup) lineup.LoadDefault();
             TakeTactics(data, club_, 1, 2, 1);
             data.teams[club_].captain = lineup.rows()[3].player;
             data.teams[club_].set_piece_taker = lineup.rows()[5].player;
             data.teams[club_].kit = 2;
             // The formation is picked after captain, taker and kit, and before the drop on shirt
             // 6, as in the window.
             lineup.AutoSelect(3);
             ASSERT_TRUE(lineup.DropPlayer(Misfit(data, lineup, 6), 6));
             lineup.KeepIfAsked();
             // The line-up must be ready to play before Commit writes it into the game.
             ASSERT_TRUE(lineup.ReadyToPlay());
             lineup.Commit();
         }},
        {"saved tactics stored, one deleted and the other used",
         [&] { data.saved_tactics.clear(); },
         [&] {
             d_.Then([&] {
                 ChooseUi("combtat", 8);
                 d_.Then([&] {
                     d_.Click("Edit1");
                     d_.Type("Três zagueiros");
                     d_.Click("UiGlowButton3");
                     d_.Click("UiGlowButton4");
                 });
                 d_.Click("UiGlowButton1");
                 ChooseUi("combtat", 0);
                 d_.Then([&] {
                     d_.Click("Edit1");
                     d_.Type("Outra");
                     d_.Click("UiGlowButton3");
                     // Row 0 is selected, deleted, then selected again and used. On the headless
                     // side this becomes deleting tactic 0 and loading tactic 1, the index
                     // SaveTactic gave "Outra".
                     auto& grid = d_.Get<TReportGrid>("grid1");
                     grid.SelectCell(1, 0);
                     d_.Click("UiGlowButton2");
                     grid.SelectCell(1, 0);
                     d_.Click("UiGlowButton1");
                 });
                 d_.Click("UiGlowButton1");
                 d_.Click("bt_irprojogo");
             });
             ASSERT_TRUE(ShowLineupWindow(false, -1));
         },
         [&] {
             HumanLineup lineup(data, club_, false);
             if (data.game_state.keep_lineup) lineup.LoadDefault();
             lineup.AutoSelect(9);
             ASSERT_EQ(lineup.SaveTactic("Três zagueiros"), 0);
             lineup.AutoSelect(1);
             ASSERT_EQ(lineup.SaveTactic("Outra"), 1);
             ASSERT_TRUE(DeleteSavedTactic(data, club_, 0));
             ASSERT_TRUE(lineup.LoadSavedTactic(1));
             lineup.KeepIfAsked();
             lineup.Commit();
         }},
        {"the options a game saves",
         [&] {
             // A game saved once: an automatic save asks no name.
             data.game_state.save_name.set("Carreira");
             // Starting values from which each check box click flips the option: sound goes from 1
             // to 0, and automatic renewal from 0 to 1.
             data.game_state.autosave_mode = 0;
             data.game_state.sound_on = 1;
             data.game_state.auto_renew_contracts = 0;
         },
         [&] {
             InOwnOptionsFolder([&] {
                 OpenThrough("TForm32", [&] {
                     // Each combo's item is replayed as the value of one SavedOption, in the same
                     // order below.
                     Choose("ComboBox1", 3);
                     Choose("ComboBox4", 6);
                     Choose("ComboBox2", 2);
                     Choose("ComboBox7", 1);
                     Choose("ComboBox3", 1);
                     Choose("combo42", 1);
                     d_.Click("cksom");
                     d_.Click("ckcontrato");
                     // The click on the list's cell (1, 0) is replayed as kLeagueMatchesShown 0.
                     d_.Get<TReportGrid>("list1").on_cell_click(1, 0);
                     d_.Click("SchemeButton2");
                 });
             });
         },
         [&] {
             ASSERT_TRUE(TakeOption(data, SavedOption::kMatchSpeed, 3));
             ASSERT_TRUE(TakeOption(data, SavedOption::kNoHumanMatchSpeed, 6));
             ASSERT_TRUE(TakeOption(data, SavedOption::kAutosave, 2));
             ASSERT_TRUE(TakeOption(data, SavedOption::kContractNotices, 1));
             ASSERT_TRUE(TakeOption(data, SavedOption::kAiShootouts, 1));
             // Item 1 of combo42 is replayed as 1 * 2 + 1, which is 3.
             ASSERT_TRUE(TakeOption(data, SavedOption::kContinentalMatches, 1 * 2 + 1));
             ASSERT_TRUE(TakeOption(data, SavedOption::kSound, 0));
             ASSERT_TRUE(TakeOption(data, SavedOption::kAutoRenewContracts, 1));
             ASSERT_TRUE(TakeOption(data, SavedOption::kLeagueMatchesShown, 0));
         }},
        {"a list colour picked in the colours window behind the options",
         [&] { data.game_state.list_colours[2] = 255; },
         [&] {
             InOwnOptionsFolder([&] {
                 OpenThrough("TForm32", [&] {
                     d_.Then([&] {
                         d_.Then([&] {
                             d_.Click("cor4");
                             d_.Click("ok");
                         });
                         d_.Click("Shape3");
                         d_.Click("SchemeButton2");
                     });
                     d_.Click("Image1");
                     d_.Click("SchemeButton2");
                 });
             });
             // back is reused here to carry the list colour that the window stored over to
             // TakeListColour.
             back = data.game_state.list_colours[2];
         },
         [&] { ASSERT_TRUE(TakeListColour(data, 2, back)); }},
        {"a job offer taken",
         [&] {
             // All four offer slots are cleared. The first two computer-run league clubs of the
             // coach's country then fill slots 0 and 1, and r2 is replayed as offer 1.
             data.job_offers = {-1, -1, -1, -1};
             int place = 0;
             for (int t = 0; t < data.game_state.league_club_count && place < 2; ++t)
                 if (!data.teams[t].human && data.teams[t].country == Club().country)
                     data.job_offers[static_cast<std::size_t>(place++)] = t;
             // The current coach is the one the headless side passes to TakeJobOffer.
             data.game_state.current_coach = coach_;
         },
         [&] {
             d_.Then([&] {
                 d_.Click("r2");
                 d_.Click("bt3");
             });
             ASSERT_TRUE(ShowJobOfferWindow());
         },
         [&] { ASSERT_TRUE(TakeJobOffer(data, coach_, 1)); }},
        {"a national team's invitation taken",
         [&] {
             // With every ranking slot at -1 and only the country's national team at [0][0], the
             // first invitation offer is that team, which the headless side asserts.
             for (auto& level : data.game_state.tournament_ranking)
                 std::fill(std::begin(level), std::end(level), -1);
             national = FindNationalTeam(data, Club().country);
             ASSERT_GT(national, 0);
             data.game_state.tournament_ranking[0][0] = national;
         },
         [&] {
             d_.Then([&] {
                 d_.Click("r1");
                 d_.Click("btfechar");
             });
             ShowNationalTeamInvitation(ckWorldCup, 1, coach_);
         },
         [&] {
             ASSERT_EQ(InvitationOffers(data, 1)[0].team, national);
             ASSERT_TRUE(AcceptInvitation(data, national, coach_));
         }},
        {"a call-up chosen by hand",
         [&] {
             national = FindNationalTeam(data, Club().country);
             ASSERT_GT(national, 0);
         },
         [&] {
             // The list is filled only by the window side, and the headless side calls up exactly
             // these players.
             called.clear();
             d_.Then([&] {
                 d_.Click("SchemeButton3");
                 auto& found = d_.Get<TReportGrid>("gfind");
                 // Every other player, from the bottom of the list up, as long as he may join.
                 for (int row = found.GetRowCount() - 1; row >= 0; row -= 2) {
                     found.SelectCell(1, row);
                     // A row whose selection leaves SchemeButton1 disabled is skipped and not
                     // recorded.
                     if (!d_.Get("SchemeButton1").Enabled()) continue;
                     // The id is read before the click that calls the player up.
                     called.push_back(std::stoi(found.GetCellTextByVariant("gcid", row)));
                     d_.Click("SchemeButton1");
                 }
                 // bt2 must be enabled before it is pressed, or the case stops here.
                 ASSERT_TRUE(d_.Get("bt2").Enabled());
                 d_.Click("bt2");
             });
             ASSERT_TRUE(ShowNationalCallUpWindow(national));
         },
         [&] { ASSERT_TRUE(TakeCallUp(data, national, called)); }},
        // Last: the main window hands the turn on and goes.
        {"a resignation, the turn handed on",
         [&] {
             // Stubs that answer the resignation question yes and drop the next screen, so the
             // main window neither asks nor leaves. TearDown restores the originals.
             MainWindowResignationQuestion() = [] { return true; };
             MainWindowNextScreen() = [](NextScreen) {};
         },
         [&] {
             d_.Then([&] { d_.Click("schemebutton2"); });
             // on_popup runs before the item's on_click, as when the menu opens, and Pump then
             // lets the queued step run.
             auto& menu = *static_cast<PopupMenu*>(main_->FindComponent("PopupMenu2"));
             menu.on_popup();
             menu.items.Find("Sedemitir1")->on_click();
             d_.Pump();
         },
         [&] {
             AutomaticWindows windows;
             CoachTurn turn;
             // The turn counter starts at 1 and drops to 0 after the resignation, before the next
             // human turn or the play is chosen.
             turn.human_turn = 1;
             TakeResignation(data, club_, windows);
             --turn.human_turn;
             NextHumanTurnOrPlay(data, turn, windows);
         }},
    };
    for (const DecisionCase& decision : cases) {
        SCOPED_TRACE(decision.name);
        decision.prepare();
        // An ASSERT inside a case's lambda only leaves that lambda, so the loop checks for a fatal
        // failure and ends the test.
        if (::testing::Test::HasFatalFailure()) return;
        // The game's own draws (a new contract, a successor's pick) come again on the second
        // side from where the first took them.
        const GameData before = data;
        const std::uint64_t drawn = RandomState();
        const std::string unchanged = WriteSavedGame(data);
        decision.window();
        if (::testing::Test::HasFatalFailure()) return;
        const std::string through_window = WriteSavedGame(data);
        const std::uint64_t drawn_through_window = RandomState();
        // Game and random state are reset, so the headless side starts exactly where the window
        // side did.
        data = before;
        SetRandomState(drawn);
        decision.headless();
        if (::testing::Test::HasFatalFailure()) return;
        const std::string without_window = WriteSavedGame(data);
        // Both sides must have made the same number of draws, ending on the same state.
        EXPECT_EQ(RandomState(), drawn_through_window) << "the game's draws parted";
        EXPECT_NE(through_window, unchanged) << "the decision changed nothing";
        // The sizes are compared on their own, so a length mismatch is reported next to the first
        // differing byte.
        EXPECT_EQ(through_window.size(), without_window.size());
        if (through_window != without_window) {
            const std::size_t at = FirstDifference(through_window, without_window);
            // The field is looked up in the headless game's save layout at the first differing
            // byte.
            ADD_FAILURE() << "first difference at byte " << at << ": "
                          << SavedGameFieldAt(data, at);
        }
        // Each case starts from the same game, so no case builds on an earlier one.
        data = before;
    }
}

// The pre-season question at the season's change answered "Sim" and a friendly booked in the
// pre-season window, and the same answers given without windows: the same new season.
class PreseasonAnswers : public GameWindows {
  public:
    // The club to book against, chosen by the test.
    explicit PreseasonAnswers(int opponent) : opponent_(opponent) {}
    // Answers the preseason question with true. At the booking window it books on the first free
    // day and returns false. Every other window also gets false.
    bool Show(const WindowRequest& request) override {
        if (request.window == GameWindow::kPreseasonFriendlies) return true;
        if (request.window != GameWindow::kFriendlyBooking) return false;
        // Called with true here, where the in-season case passes false.
        const FriendlyDays free = FreeFriendlyDays(Game(), request.club, true);
        // booked_ is false when no day is free or the booking is refused.
        booked_ = !free.days.empty() &&
                  TakeFriendlyBooking(Game(), request.club, opponent_, true, free.days[0], true);
        return false;
    }
    bool booked() const { return booked_; }

  private:
    int opponent_;
    bool booked_ = false;
};

TEST(ClubDecisionsPreseason, AFriendlyBookedInThePreseasonWindowIsTheOneBookedWithout) {
    SetGameFolder(fs::path(KORVANEL_SAMPLE_TEAMS).parent_path().string());
    HeadlessGame game;
    // An empty string means the sample game reached its second preseason.
    ASSERT_EQ(test::PlaySampleGameToItsSecondPreseason(game), "");
    GameData& data = Game();
    const int club = data.game_state.human_clubs[0];
    data.teams[club].cash = MoneyFromUnits(5'000'000);
    data.teams[club].reputation = 3;
    int opponent = -1;
    // The first computer-run club of the same country. Unlike Opponent in the fixture, its answer
    // for a day is not checked first.
    for (const int t : FriendlyOpponents(data, club))
        if (!data.teams[t].human && data.teams[t].country == data.teams[club].country) {
            opponent = t;
            break;
        }
    ASSERT_GE(opponent, 0);
    const GameData before = data;
    const std::uint64_t drawn = RandomState();

    {
        // The driver lives only in this block, so its windows are gone before the headless side
        // runs.
        TestDriver d(1024, 768);
        // The first queued step answers the preseason question, and the second works the booking
        // window that follows.
        d.Then([&] { d.Click("SchemeButton1"); });
        d.Then([&] {
            auto& dates = d.Get<ComboBox>("combo1");
            ASSERT_GT(dates.Count(), 0);
            dates.SetItemIndex(0);
            dates.on_change();
            auto& opponents = d.Get<ComboBox>("ComboBox1");
            const auto& names = opponents.Items();
            const auto it = std::find(names.begin(), names.end(), data.teams[opponent].name.str());
            ASSERT_NE(it, names.end());
            opponents.SetItemIndex(static_cast<int>(it - names.begin()));
            opponents.on_change();
            d.Get<ComboBox>("combo3").SetItemIndex(1);
            d.Then([&] { d.Click("SchemeButton1"); });
            d.Click("bt1");
            d.Click("SchemeButton1");
        });
        ScreenGameWindows windows;
        StartNewSeason(data, windows);
    }
    // Exactly one friendly must have been booked through the window.
    ASSERT_EQ(data.friendlies.size(), 1u);
    const std::string through_window = WriteSavedGame(data);
    const std::uint64_t drawn_through_window = RandomState();

    data = before;
    SetRandomState(drawn);
    PreseasonAnswers answers(opponent);
    StartNewSeason(data, answers);
    EXPECT_TRUE(answers.booked());
    const std::string without_window = WriteSavedGame(data);
    // The two new seasons must have drawn the same numbers.
    EXPECT_EQ(RandomState(), drawn_through_window);
    if (through_window != without_window) {
        const std::size_t at = FirstDifference(through_window, without_window);
        ADD_FAILURE() << "first difference at byte " << at << ": " << SavedGameFieldAt(data, at);
    }
    // The game folder and the game are reset, since this test runs without a fixture.
    SetGameFolder("");
    Game().Reset();
}

}  // namespace
}  // namespace kv
