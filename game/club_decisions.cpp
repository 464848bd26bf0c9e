/*
 * Draws a headless human coach's choices from a DecisionSource and takes each one through a public
 * Take function that checks its input and writes GameData as the window would. TakeClubDecisions
 * runs once per turn: per-mille draws gate most main-window decisions, the bank loan is weighed
 * every turn, the edge temperament may push the loan or the friendly calendar to its limit, and a
 * last draw may end the turn in a resignation. CommitHumanLineup builds a HumanLineup, applies
 * settings and saved tactics, fills the shirts and commits them, or hands the team to the
 * computer's line-up. AnswerClubWindow answers the windows it knows and reports the rest as
 * unanswered. Every helper draws from the one source in a fixed order.
 */
#include "game/club_decisions.h"

#include <algorithm>
#include <string>
#include <vector>

#include "core/game_data.h"
#include "core/money.h"
#include "core/options.h"
#include "core/picture_paths.h"
#include "game/callup_selection.h"
#include "game/decision_source.h"
#include "game/edge_coaches.h"
#include "game/national_team_turn.h"
#include "match/human_lineup.h"
#include "season/club_finances.h"
#include "season/coach_dismissals.h"
#include "season/friendlies.h"
#include "season/job_offers.h"
#include "season/shirt_numbers.h"
#include "season/stadium_works.h"

namespace kv {
namespace {

// How often, in a thousand turns of a coach, he takes each decision of the main window: often
// enough that two seasons see each one, seldom enough that the game stays playable.
constexpr int kFriendlyPerMille = 30;
constexpr int kStadiumWorkPerMille = 30;
constexpr int kTicketPricePerMille = 60;
constexpr int kShirtNumberPerMille = 50;
constexpr int kClubColoursPerMille = 10;
constexpr int kOptionPerMille = 25;
// Four per mille is about one resignation in 250 turns.
constexpr int kResignationPerMille = 4;

// Below(n) serves as an index in PickFrom, so it yields 0..n-1; a chance of 30 passes for 30 of
// the 1000 values.
bool PerMille(DecisionSource& source, int chance) {
    return source.Below(1000) < chance;
}

// The item count must not be zero; the callers test for an empty list first.
template <class Items>
auto PickFrom(DecisionSource& source, const Items& items) {
    return items[static_cast<std::size_t>(source.Below(static_cast<int>(items.size())))];
}

// Cash in whole units, the scale that fees, quotes and loan steps are compared on here.
std::int64_t CashOf(const GameData& data, int club) {
    return MoneyToUnits(data.teams[club].cash);
}

// One friendly asked for in the booking window: a free day, any opponent, either place; the
// fee is paid when the cash bears it well, and now and then turned down all the same.
void DrawFriendly(GameData& data, int club, DecisionSource& source, bool preseason) {
    const FriendlyDays free = FreeFriendlyDays(data, club, preseason);
    const std::vector<int> opponents = FriendlyOpponents(data, club);
    if (free.days.empty() || opponents.empty()) return;
    const int day = PickFrom(source, free.days);
    const int opponent = PickFrom(source, opponents);
    // The place is an even draw between home and away.
    const bool at_home = source.Chance(50);
    const std::int64_t fee = FriendlyFee(data, club, opponent, at_home);
    // The fee is confirmed only with at least four fees in cash, e.g. a fee of 50,000 needs
    // 200,000, and then in 85 of 100 draws; an unconfirmed request is still made and counted as
    // not booked.
    const bool confirm = CashOf(data, club) >= 4 * fee && source.Chance(85);
    if (TakeFriendlyBooking(data, club, opponent, at_home, day, confirm))
        source.Count(preseason ? "pre-season friendly booked" : "friendly booked");
    else
        source.Count("friendly not booked");
}

// A work on one sector, within its ceiling, ordered when the cash bears it twice over.
void DrawStadiumWork(GameData& data, int club, DecisionSource& source) {
    // One work at a time: a club with a work running draws nothing.
    if (WorkInProgress(data, club)) return;
    const SectorSeats ceilings = ExpansionCeilings(data, club);
    const int sector = source.Below(kSectorCount);
    // Room is the sector's ceiling less its present capacity; a full sector gives up the draw.
    const int room = ceilings[sector] - data.teams[club].sector_capacity[sector];
    if (room <= 0) return;
    SectorSeats seats{};
    // At most 5000 seats at once: a room of 1200 gives 1..1200, a room of 9000 gives 1..5000.
    seats[sector] = 1 + source.Below(std::min(room, 5000));
    const ExpansionQuote quote = QuoteExpansion(data, club, seats);
    // The cash must cover twice the cost, e.g. 800,000 for a quote of 400,000; TakeStadiumWork
    // quotes again before ordering.
    if (quote.status != ExpansionQuote::kQuoted || 2LL * quote.cost > CashOf(data, club)) return;
    if (TakeStadiumWork(data, club, seats)) source.Count("stadium work");
}

void DrawTicketPrice(GameData& data, int club, DecisionSource& source) {
    // One sector and one direction for every press of this turn.
    const int sector = source.Below(kSectorCount);
    const int step = source.Chance(50) ? 1 : -1;
    bool moved = false;
    for (int presses = 1 + source.Below(5); presses > 0; --presses)
        moved = StepTicketPrice(data, club, sector, step) || moved;
    if (moved) source.Count("ticket price");
}

// A club short of money borrows; one with plenty pays a step back.
void DrawBankLoan(GameData& data, int club, DecisionSource& source) {
    if (!InTable(data.finances, club)) return;
    const std::int64_t cash = CashOf(data, club);
    // Repaying needs a loan and more than three loan steps in cash, then a 25% draw; when any of
    // that fails, borrowing is weighed instead.
    if (data.finances[club].loan > 0 && cash > 3LL * kLoanStep && source.Chance(25)) {
        if (RepayLoanStep(data, club)) source.Count("bank loan repaid");
    } else if (CanBorrow(data, club) && source.Chance(cash < kLoanStep ? 20 : 1)) {
        if (BorrowLoanStep(data, club)) source.Count("bank loan taken");
    }
}

// These names key the edge counts of the two pushes to a limit.
constexpr std::string_view kBankLoanCeiling = "edge: bank loan to its ceiling";
constexpr std::string_view kEveryFreeDay = "edge: friendly on every free day";

// The bank loan window's "Pegar empréstimo" pressed while it is on: the loan up to its ceiling.
void BorrowToCeiling(GameData& data, int club, DecisionSource& source) {
    if (!InTable(data.finances, club) || !CanBorrow(data, club)) return;
    // At most 100 steps, so the loop ends even if CanBorrow stays true.
    for (int step = 0; step < 100 && CanBorrow(data, club); ++step)
        CountEdgeMove(source, kBankLoanCeiling, BorrowLoanStep(data, club));
    // Counted as reached only when the bank allows no further step.
    if (!CanBorrow(data, club)) CountEdgeReached(source, kBankLoanCeiling);
}

// A friendly asked for on every free day the booking window offers, each fee paid: a few
// opponents tried for a day until one is booked.
void BookEveryFreeDay(GameData& data, int club, DecisionSource& source, bool preseason) {
    const FriendlyDays free = FreeFriendlyDays(data, club, preseason);
    const std::vector<int> opponents = FriendlyOpponents(data, club);
    if (free.days.empty() || opponents.empty()) return;
    // Each free day gets up to three opponent draws, each with the fee confirmed; the first
    // booking ends that day's tries.
    for (const int day : free.days)
        for (int tries = 0; tries < 3; ++tries) {
            const bool booked = TakeFriendlyBooking(data, club, PickFrom(source, opponents),
                                                    source.Chance(50), day, true);
            CountEdgeMove(source, kEveryFreeDay, booked);
            if (booked) break;
        }
    // The edge is reached when the window offers no free day afterwards.
    if (FreeFriendlyDays(data, club, preseason).days.empty())
        CountEdgeReached(source, kEveryFreeDay);
}

void DrawShirtNumber(GameData& data, int club, DecisionSource& source) {
    const auto squad = data.PlayersOf(club);
    if (squad.empty()) return;
    const int player = PickFrom(source, squad);
    // The number is drawn from 0..kHighestShirtNumber; SetShirtNumber decides whether the player
    // may take it.
    if (SetShirtNumber(data, player, source.Below(kHighestShirtNumber + 1)))
        source.Count("shirt number");
}

// The colours window: the back and the text colour each picked in the colour dialog.
void DrawClubColours(GameData& data, int club, DecisionSource& source) {
    // Below(0x1000000) covers every 24-bit colour, 0..0xFFFFFF.
    const std::int32_t back = source.Below(0x1000000);
    const std::int32_t text = source.Below(0x1000000);
    if (TakeClubColours(data, club, back, text)) source.Count("club colours");
}

// The number of items of an option's list.
int OptionItems(const GameData& data, SavedOption option) {
    switch (option) {
        case SavedOption::kMatchSpeed:
            return static_cast<int>(kMatchSpeedItems.size());
        case SavedOption::kNoHumanMatchSpeed:
            return static_cast<int>(kNoHumanMatchSpeedItems.size());
        case SavedOption::kAutosave:
            return static_cast<int>(kAutosaveItems.size());
        case SavedOption::kContractNotices:
            return static_cast<int>(kContractNoticeItems.size());
        case SavedOption::kContinentalMatches:
            return 8;
        case SavedOption::kLeagueMatchesShown:
            return static_cast<int>(data.league_configs.size());
        default:
            return 2;
    }
}

void DrawOption(GameData& data, DecisionSource& source) {
    // Now and then the colours window behind the options window's picture.
    if (source.Chance(10)) {
        // The row kind is drawn from 0..4, the range TakeListColour accepts here.
        if (TakeListColour(data, source.Below(5), source.Below(0x1000000)))
            source.Count("list colour");
        return;
    }
    // The line-up window's box is drawn with the line-up.
    const auto option = static_cast<SavedOption>(source.Below(kSavedOptionCount - 1));
    if (TakeOption(data, option, source.Below(OptionItems(data, option)))) source.Count("option");
}

// The lists and buttons of the line-up window beside the shirts: tactics, captain, set-piece
// taker, kit and "Manter escalação".
void DrawLineupSettings(GameData& data, const HumanLineup& lineup, DecisionSource& source) {
    const int team = lineup.team();
    // Style and marking are drawn from three items, the route from two, matching TakeTactics's
    // bounds.
    if (source.Chance(8) &&
        TakeTactics(data, team, source.Below(3), source.Below(3), source.Below(2)))
        source.Count("tactics");
    if (!lineup.rows().empty()) {
        if (source.Chance(5) &&
            TakeCaptain(data, team, PickFrom(source, lineup.rows()).player, false))
            source.Count("captain");
        if (source.Chance(5) &&
            TakeCaptain(data, team, PickFrom(source, lineup.rows()).player, true))
            source.Count("set-piece taker");
    }
    // A kit is offered only where the club has its picture.
    if (source.Chance(5) && TakeKit(data, team, 1 + source.Below(3))) source.Count("kit");
    // Item 0 when the box is ticked and 1 when not, so a taken draw always flips it.
    if (source.Chance(2) &&
        TakeOption(data, SavedOption::kKeepLineup, data.game_state.keep_lineup ? 0 : 1))
        source.Count("option");
}

// The saved tactics window: a tactic used, stored or deleted. True when one was used.
bool DrawSavedTactics(GameData& data, HumanLineup& lineup, DecisionSource& source) {
    // The list holds the values passed to DeleteSavedTactic and LoadSavedTactic as indexes.
    std::vector<int> saved = SavedTacticsOf(data, lineup.team());
    if (!saved.empty() && source.Chance(4)) {
        const int index = PickFrom(source, saved);
        if (DeleteSavedTactic(data, lineup.team(), index)) {
            source.Count("saved tactic deleted");
            // A deleted tactic leaves the local list too, so the next draw cannot load it.
            saved.erase(std::find(saved.begin(), saved.end(), index));
        }
    }
    if (!saved.empty() && source.Chance(15) && lineup.LoadSavedTactic(PickFrom(source, saved))) {
        source.Count("saved tactic used");
        return true;
    }
    return false;
}

void DrawSavedTacticStored(const GameData& data, const HumanLineup& lineup,
                           DecisionSource& source) {
    // No storing once six tactics are saved; the name carries the formation text and a number
    // 1..99.
    if (!source.Chance(4) || SavedTacticsOf(data, lineup.team()).size() >= 6) return;
    const std::string name =
        "Tática " + lineup.FormationText() + " " + std::to_string(1 + source.Below(99));
    if (lineup.SaveTactic(name) >= 0) source.Count("saved tactic stored");
}

// A player of the list dropped on an outfield starter's shirt whose pitch position asks for
// another kind of player.
void DrawPlayerOutOfPosition(GameData& data, HumanLineup& lineup, DecisionSource& source) {
    // Shirts 2..kStarterShirts: the draw of 0..kStarterShirts-2 plus two skips shirt 1.
    const int shirt = 2 + source.Below(kStarterShirts - 1);
    const int wanted = PitchPositionInfo(lineup.shirt(shirt).position).position;
    std::vector<int> misfits;
    for (const LineupRow& row : lineup.rows()) {
        const bool chosen_or_free =
            row.state == LineupRowState::kFree || row.state == LineupRowState::kSubstitute;
        const int position = data.players[row.player].position;
        // Only free or bench players whose position differs from the shirt's and is not 0 qualify.
        if (chosen_or_free && position != wanted && position != 0) misfits.push_back(row.player);
    }
    if (misfits.empty()) return;
    if (lineup.DropPlayer(PickFrom(source, misfits), shirt)) source.Count("player out of position");
}

// The starter shirts a formation left empty, where nobody fits their positions, filled by hand:
// whoever is free, then whoever sits on the bench.
void FillStarterShirtsByHand(HumanLineup& lineup) {
    // Free players are tried before bench players; the loop stops as soon as the line-up is ready.
    for (const LineupRowState wanted : {LineupRowState::kFree, LineupRowState::kSubstitute})
        for (int shirt = 1; shirt <= kStarterShirts && !lineup.ReadyToPlay(); ++shirt) {
            if (!lineup.shirt(shirt).empty()) continue;
            for (const LineupRow& row : lineup.rows())
                if (row.state == wanted && lineup.DropPlayer(row.player, shirt)) break;
        }
}

}  // namespace

bool TakeFriendlyBooking(GameData& data, int club, int opponent, bool at_home, int day,
                         bool confirm) {
    // The request is made even when confirm is false; only an answer of kAsk with confirm true
    // goes on to booking.
    if (RequestFriendly(data, club, opponent, at_home, day) != FriendlyAnswer::kAsk || !confirm)
        return false;
    return BookFriendly(data, club, opponent, at_home, day);
}

bool TakeStadiumWork(GameData& data, int club, const std::array<std::int32_t, 4>& seats) {
    const ExpansionQuote quote = QuoteExpansion(data, club, seats);
    // Only a kQuoted quote reaches OrderExpansion.
    return quote.status == ExpansionQuote::kQuoted && OrderExpansion(data, club, quote);
}

bool TakeClubColours(GameData& data, int club, std::int32_t back, std::int32_t text) {
    if (!InTable(data.teams, club)) return false;
    t_team& team = data.teams[club];
    // A colour the club keeps may be the teams file's "none" (-1); a new one is a real colour.
    const auto colour = [](std::int32_t c, std::int32_t now) {
        // A kept value passes even if negative; a changed one must lie in 0..0xFFFFFF, e.g. back
        // -1 kept with text 0x0000FF new is taken.
        return c == now || (c >= 0 && c <= 0xFFFFFF);
    };
    if (!colour(back, team.back_colour) || !colour(text, team.text_colour)) return false;
    // Both colours unchanged counts as no change and returns false.
    if (back == team.back_colour && text == team.text_colour) return false;
    team.back_colour = back;
    team.text_colour = text;
    return true;
}

bool TakeTactics(GameData& data, int team, int style, int marking, int route) {
    const auto item = [](int chosen, int items) { return chosen >= 0 && chosen < items; };
    // Every bound is checked before anything is written, so a bad item leaves all three fields as
    // they were.
    if (!InTable(data.teams, team) || !item(style, 3) || !item(marking, 3) || !item(route, 2))
        return false;
    t_team& t = data.teams[team];
    t.playing_style = style;
    t.marking = marking;
    t.attack_route = route;
    return true;
}

bool TakeCaptain(GameData& data, int team, int player, bool set_piece) {
    // Player 0 is refused even when his record names the team.
    if (!InTable(data.teams, team) || !InTable(data.players, player) || player == 0 ||
        data.players[player].team != team)
        return false;
    (set_piece ? data.teams[team].set_piece_taker : data.teams[team].captain) = player;
    return true;
}

bool TakeKit(GameData& data, int team, int kit) {
    // The kit's bounds and its picture are checked before writing.
    if (!InTable(data.teams, team) || kit < 1 || kit > 3 || !ShirtPictureExists(team, kit))
        return false;
    data.teams[team].kit = kit;
    return true;
}

bool TakeOption(GameData& data, SavedOption option, int item) {
    // The range check comes first, so an out-of-range item leaves even match_delay untouched.
    if (item < 0 || item >= OptionItems(data, option)) return false;
    t_game_state& s = data.game_state;
    // The window, opening, gives a game with no speed the default one.
    if (option != SavedOption::kKeepLineup && s.match_delay == 0) s.match_delay = 600;
    const auto at = static_cast<std::size_t>(item);
    switch (option) {
        case SavedOption::kMatchSpeed:
            s.match_delay = kMatchSpeedItems[at].value;
            break;
        case SavedOption::kNoHumanMatchSpeed:
            s.match_delay_no_humans = kNoHumanMatchSpeedItems[at].value;
            break;
        case SavedOption::kAutosave:
            s.autosave_mode = kAutosaveItems[at].value;
            break;
        case SavedOption::kContractNotices:
            s.contract_notices = kContractNoticeItems[at].value;
            break;
        case SavedOption::kAiShootouts:
            s.show_ai_shootouts = item > 0;
            break;
        case SavedOption::kCoachChanges:
            s.show_coach_changes = item > 0;
            break;
        case SavedOption::kHalftimeWindow:
            s.halftime_window = item > 0;
            break;
        case SavedOption::kContinentalMatches:
            // Item halved gives the list and its parity the choice: item 5 is list 2 set to false,
            // "Só resultados".
            s.show_continental_matches[at / 2] = item % 2 == 0;
            break;
        case SavedOption::kSound:
            s.sound_on = item > 0;
            break;
        case SavedOption::kBoldHomeEvents:
            s.bold_home_events = item > 0;
            break;
        case SavedOption::kListColours:
            s.list_colours_on = item > 0;
            break;
        case SavedOption::kAutoRenewContracts:
            s.auto_renew_contracts = item > 0;
            break;
        case SavedOption::kLeagueMatchesShown: {
            // The item only selects the league row; the tick flips whatever it was.
            std::uint8_t& shown = data.league_configs[at].show_matches;
            shown = !shown;
            break;
        }
        case SavedOption::kKeepLineup:
            s.keep_lineup = item > 0;
            break;
    }
    return true;
}

bool TakeListColour(GameData& data, int row_kind, std::int32_t colour) {
    auto& colours = data.game_state.list_colours;
    // The row kind is bounded by the size of the list-colour array.
    if (row_kind < 0 || row_kind >= static_cast<int>(std::size(colours)) || colour < 0 ||
        colour > 0xFFFFFF)
        return false;
    colours[static_cast<std::size_t>(row_kind)] = colour;
    return true;
}

bool TakeCallUp(GameData& data, int national_team, const std::vector<int>& players) {
    CallUpList list(data, national_team);
    // Add's refusals are ignored, so a duplicate or a player of a full group is simply skipped.
    for (const int player : players) list.Add(player);
    // Confirming needs at least 2 goalkeepers and 15 outfield players.
    if (!list.CanConfirm()) return false;
    ConfirmCallUp(data, national_team, list.players());
    return true;
}

bool TakeJobOffer(GameData& data, int coach, int place) {
    const bool taken =
        JobOfferShown(data, place) && AcceptJobOffer(data, coach, data.job_offers[place]);
    // The offers are cleared whether or not one was taken.
    ClearJobOffers(data);
    return taken;
}

void TakeResignation(GameData& data, int club, GameWindows& windows) {
    ShowDismissal(windows, DismissHumanCoach(data, club, true));
}

bool TakeClubDecisions(GameData& data, DecisionSource& source, GameWindows& windows) {
    const int club = data.game_state.user_club;
    if (!InTable(data.teams, club)) return false;
    // The decisions run in a fixed order, each with its own draw, so several can happen in one
    // turn.
    if (PerMille(source, kFriendlyPerMille)) DrawFriendly(data, club, source, false);
    if (PerMille(source, kStadiumWorkPerMille)) DrawStadiumWork(data, club, source);
    if (PerMille(source, kTicketPricePerMille)) DrawTicketPrice(data, club, source);
    // The loan is weighed every turn; its own draws keep it rare.
    DrawBankLoan(data, club, source);
    switch (EdgeTemperamentOf(data, source)) {
        case EdgeTemperament::kFills:
            BorrowToCeiling(data, club, source);
            break;
        case EdgeTemperament::kThins:
            BookEveryFreeDay(data, club, source, false);
            break;
        case EdgeTemperament::kOrdinary:
            break;
    }
    if (PerMille(source, kShirtNumberPerMille)) DrawShirtNumber(data, club, source);
    if (PerMille(source, kClubColoursPerMille)) DrawClubColours(data, club, source);
    if (PerMille(source, kOptionPerMille)) DrawOption(data, source);
    // The resignation comes last, after this turn's other decisions were taken.
    if (!PerMille(source, kResignationPerMille)) return false;
    TakeResignation(data, club, windows);
    source.Count("resignation");
    return true;
}

void CommitHumanLineup(GameData& data, int team, bool national, DecisionSource& source) {
    HumanLineup lineup(data, team, national);
    // With keep_lineup on, the saved line-up is loaded before any change.
    if (data.game_state.keep_lineup) lineup.LoadDefault();
    DrawLineupSettings(data, lineup, source);
    const bool used = DrawSavedTactics(data, lineup, source);
    // A formation chosen from its list fills the shirts afresh; the window opens on empty
    // shirts unless it keeps the standard line-up.
    if (!used && (!lineup.ReadyToPlay() || source.Chance(30)))
        lineup.AutoSelect(source.Chance(60) ? 4 : 1 + source.Below(kFormationCount));
    // The misfit drop and the tactic store run only on a full set of starters.
    if (lineup.StarterCount() >= kStarterShirts && source.Chance(20))
        DrawPlayerOutOfPosition(data, lineup, source);
    if (lineup.StarterCount() >= kStarterShirts) DrawSavedTacticStored(data, lineup, source);
    // "Jogar" with too few starters only asks for more: the coach then takes a formation.
    if (!lineup.ReadyToPlay()) lineup.AutoSelect(4);
    FillStarterShirtsByHand(lineup);
    lineup.KeepIfAsked();
    // A line-up still not ready goes to the computer, counted apart from line-ups chosen by hand.
    if (!lineup.ReadyToPlay()) {
        CommitComputerLineup(data, team, national);
        source.Count("line-up by the computer");
        return;
    }
    lineup.Commit();
    source.Count(national ? "national line-up by hand" : "line-up by hand");
}

bool AnswerClubWindow(GameData& data, const WindowRequest& request, DecisionSource& source,
                      bool& answered) {
    answered = true;
    switch (request.window) {
        case GameWindow::kPreseasonFriendlies:
            // The thinning temperament always accepts; otherwise 60 of 100 draws do.
            return EdgeTemperamentOf(data, source) == EdgeTemperament::kThins ||
                   source.Chance(60);
        case GameWindow::kFriendlyBooking: {
            if (!InTable(data.teams, request.club)) return false;
            if (EdgeTemperamentOf(data, source) == EdgeTemperament::kThins) {
                BookEveryFreeDay(data, request.club, source, true);
                // Both paths book inside the window and return false.
                return false;
            }
            // One to three booking attempts.
            for (int tries = 1 + source.Below(3); tries > 0; --tries)
                DrawFriendly(data, request.club, source, true);
            return false;
        }
        case GameWindow::kNationalTeamInvitation: {
            const auto offers = InvitationOffers(data, request.tier);
            // A list with nothing to take is not shown.
            if (!AnyInvitationOpen(offers)) return false;
            std::vector<int> open;
            for (const InvitationOffer& offer : offers)
                if (offer.enabled) open.push_back(offer.team);
            if (source.Chance(50) && AcceptInvitation(data, PickFrom(source, open), request.coach))
                source.Count("invitation taken");
            else
                source.Count("invitation refused");
            return false;
        }
        case GameWindow::kNationalTeamCallUp: {
            if (!InTable(data.teams, request.team)) break;
            // The stronger players first, a few of them passed over; whoever is still missing
            // is added from the top until the squad is whole.
            std::vector<int> found =
                SearchCallUpPlayers(data, data.teams[request.team].country, CallUpFilter{});
            // stable_sort keeps record order among players of equal strength.
            std::stable_sort(found.begin(), found.end(), [&](int a, int b) {
                return data.players[a].strength > data.players[b].strength;
            });
            std::vector<int> chosen;
            for (const int p : found)
                if (source.Chance(75)) chosen.push_back(p);
            // The whole list goes on after the 75% picks; Add refuses those already listed, so the
            // second pass fills the gaps from the strongest down, e.g. picks A, C then A, B, C
            // adds B only.
            chosen.insert(chosen.end(), found.begin(), found.end());
            if (TakeCallUp(data, request.team, chosen)) source.Count("call-up by hand");
            return false;
        }
        case GameWindow::kJobOffer: {
            const int coach = data.game_state.current_coach;
            std::vector<int> shown;
            // Up to four places, each kept only if shown.
            for (int place = 0; place < 4; ++place)
                if (JobOfferShown(data, place)) shown.push_back(place);
            // A coach not in the table, or with club below 0, counts as unemployed and takes an
            // offer in 60 of 100 draws instead of 15.
            const bool unemployed = !InTable(data.coaches, coach) || data.coaches[coach].club < 0;
            const bool take = !shown.empty() && source.Chance(unemployed ? 60 : 15);
            // Place -1 refuses; TakeJobOffer still clears the offers.
            const bool taken = TakeJobOffer(data, coach, take ? PickFrom(source, shown) : -1);
            source.Count(taken ? "job taken" : "job refused");
            return taken;
        }
        default:
            break;
    }
    // Windows not handled here, and a call-up for a team not in the table, fall through as
    // unanswered.
    answered = false;
    return false;
}

}  // namespace kv
