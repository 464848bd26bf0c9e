#pragma once
// A headless human coach's decisions on his club and his national team: friendlies, stadium,
// tickets, the bank loan, tactics, captain, set-piece taker, kit, shirt numbers, club colours,
// saved tactics, a line-up chosen by hand, call-ups, job offers, the national-team invitation,
// a resignation and the options a game saves, each drawn from the decisions' source and taken
// through the rule its window calls.
//
// Each decision comes in two halves: what the coach chooses, drawn from the source, and the
// choice taken as its window takes it. The second half is public, so that the same choice can
// be taken through the window and without it and the two games compared.

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "game/game_windows.h"

namespace kv {

class GameData;
class DecisionSource;
class HumanLineup;

// The decisions of the coach whose turn it is (`game_state.user_club`), in the main window
// before he presses "Escalar Time". True when he resigned: his turn is over, the dismissal
// shown through `windows`, and the caller hands the turn on as the main window does after a
// resignation (the slot he left is the next one's).
bool TakeClubDecisions(GameData& data, DecisionSource& source, GameWindows& windows);

// The line-up the coach sends out, chosen by hand, and committed as the line-up window's match
// button commits it. `national`: the national team he leads on a tournament day.
void CommitHumanLineup(GameData& data, int team, bool national, DecisionSource& source);

// The answer of a deciding coach to a window the rules open (a job offer, an invitation, a
// call-up, the pre-season friendlies, ...). `answered` false leaves the window to the automatic
// answer.
bool AnswerClubWindow(GameData& data, const WindowRequest& request, DecisionSource& source,
                      bool& answered);

// ---- the choices taken as their windows take them ----

// The booking window's "Marcar amistoso" with the opponent, the place and the day (1-based
// calendar day) chosen, and the fee's question answered `confirm`. True when it was booked.
bool TakeFriendlyBooking(GameData& data, int club, int opponent, bool at_home, int day,
                         bool confirm);

// The expansion window's budget for `seats` more in each sector, then "Construir". True when
// the work was ordered and paid.
bool TakeStadiumWork(GameData& data, int club, const std::array<std::int32_t, 4>& seats);

// The colours window's "OK" with the back and the text colour (0x00BBGGRR) picked: both are
// written when either changed. True when they were; false, and nothing written, for a new
// colour the colour dialog cannot give (outside 0..0xFFFFFF).
bool TakeClubColours(GameData& data, int club, std::int32_t back, std::int32_t text);

// The line-up window's tactics lists: playing style 0..2, marking 0..2, attack route 0..1.
// False, and nothing written, for an item outside its list.
bool TakeTactics(GameData& data, int team, int style, int marking, int route);
// The line-up window's captain list (or, `set_piece`, its set-piece taker's): one of the team's
// own players. False, and nothing written, for anyone else.
bool TakeCaptain(GameData& data, int team, int player, bool set_piece);
// The line-up window's kit 1..3, offered only where the club has its picture. False, and
// nothing written, otherwise.
bool TakeKit(GameData& data, int team, int kit);

// The options window's lists and boxes whose choice a game saves, and the line-up window's
// "Manter escalação".
enum class SavedOption {
    kMatchSpeed,          // item of kMatchSpeedItems
    kNoHumanMatchSpeed,   // item of kNoHumanMatchSpeedItems
    kAutosave,            // item of kAutosaveItems
    kContractNotices,     // item of kContractNoticeItems
    kAiShootouts,         // 0 "Não", 1 "Sim"
    kCoachChanges,        // 0 "Não", 1 "Sim"
    kHalftimeWindow,      // 0 "Não", 1 "Sim"
    kContinentalMatches,  // item: list 0..3 times 2, plus 0 "Ver jogos" or 1 "Só resultados"
    kSound,               // 0 or 1, the check box
    kBoldHomeEvents,      // 0 or 1
    kListColours,         // 0 or 1
    kAutoRenewContracts,  // 0 or 1
    kLeagueMatchesShown,  // item: the league's row, its tick flipped
    kKeepLineup,          // 0 or 1, the line-up window's check box
};
inline constexpr int kSavedOptionCount = 14;
// One list set to `item` (a box ticked or not) as the window sets it, with the window opened
// first. An item out of its list changes nothing (false). A game never saved, asked for a name
// when an automatic save is chosen, is given none: it keeps its options and no name.
bool TakeOption(GameData& data, SavedOption option, int item);

// The list colours window, opened from the options window: the colour (0x00BBGGRR) picked for
// the list's row kind 0..4. False, and nothing changed, for any other row kind or colour.
bool TakeListColour(GameData& data, int row_kind, std::int32_t colour);

// The call-up window's list built by hand from the country's players: `players` in the order
// added, each one the list refuses left out, then "Confirmar" when the list allows it. True
// when the squad was swapped.
bool TakeCallUp(GameData& data, int national_team, const std::vector<int>& players);

// The job-offer window: place 0..3 taken by `coach`, or -1 for "Recusar"; the offers cleared
// as the window leaves. True when a club was taken.
bool TakeJobOffer(GameData& data, int coach, int place);

// "Se demitir" confirmed in the main window: the club's coach leaves it, and his dismissal is
// shown.
void TakeResignation(GameData& data, int club, GameWindows& windows);

}  // namespace kv
