#pragma once
// The loan register. A loan is open while its `player` is 0 or more; while it runs the
// player's team is the borrowing club, his loan_status is 2 and his contract_end is the
// loan's end. Entries are never removed: a closed loan keeps player -1.

#include <cstdint>
#include <string>

#include "core/dates.h"

namespace kv {

class GameData;

void AddLoan(GameData& data, int player, int owner, TDateTime end_date);

// Every open loan of the player closes; nobody moves. A transfer, a retirement or a death
// ends the loan this way.
void CloseLoansOf(GameData& data, int player);

// The open loan of the player, -1 when he has none.
int FindOpenLoan(const GameData& data, int player);

// Loans due by the date bring their players home (with a contract of 120 days), unless the
// owner already has 28 players: then the owner is told and the loan stays open until there
// is room. A borrower that would be left with fewer than a league club's 11 players keeps him
// the same way, the loan open, until it has another; a human owner and a human borrower are
// told of that once for the loan. A player away with his national team is left out until his
// call-up ends. `tell` false keeps the messages back: a turn spared its updates (a loaded
// game's first) has told them already that day.
void ReturnLoanedPlayers(GameData& data, TDateTime date, bool tell = true);

// The same for one player: the end of a call-up brings him home when his loan ran out.
void ReturnLoanedPlayer(GameData& data, int player, TDateTime date);

// Whether a loan ended at a day's opening, before any coach's turn, is a move of today, which
// holds its player out of his club's side until its next match day (MovedToday). One that fell
// due on a day the game passed over, after `last_visited` (the last day whose due loans were
// ended) and before today, brought him home on that day: a day of the break between two seasons,
// or one without matches. One due today, or held past its end by a squad, comes home today.
bool LoanEndIsTodaysMove(TDateTime end_date, TDateTime last_visited, TDateTime today);

// ReturnLoanedPlayers at the opening of today, the day after `last_visited`'s matches.
void ReturnLoansAtDaysOpening(GameData& data, TDateTime last_visited);

// Whether the player's loan may end at once: he is out on one, his owner has room for him and
// the borrower keeps a league club's 11 players without him.
enum class CancelLoanCheck { kAllowed, kNotOnLoan, kOwnerFull, kBorrowerShort };
CancelLoanCheck CheckCancelLoan(const GameData& data, int player);
// The words "Cancelar Empréstimo" shows for a refusal; empty when CheckCancelLoan allows it.
std::string CancelLoanRefusal(const GameData& data, int player);

// Ends the player's loan at once: he goes home with a contract of 180 days. False, and he
// stays, when CheckCancelLoan refuses (the owner already has 28 players, as at the loan's end,
// or the borrower would be left short); false when he is out on no loan (a loan whose player
// has since left it is closed).
bool CancelLoan(GameData& data, int player);

// What the borrowing club pays to keep a loaned player for good, in whole units; the
// main window's check and the purchase use this one amount.
std::int64_t LoanedPlayerPrice(const GameData& data, int player);
bool CanBuyLoanedPlayer(const GameData& data, int player);

// The borrowing club buys the player from the lender. False, and nothing paid, when
// CanBuyLoanedPlayer refuses; a loan whose player is no longer out on it is closed.
bool BuyLoanedPlayer(GameData& data, int player);

// A coach offers one of his players for loan, at most two of them out or offered at a time;
// false (nothing changes) at that limit, and for a player already offered or on loan to the
// club.
bool OfferForLoan(GameData& data, int player);
// The offer is withdrawn. False, and nothing changes, for a player not offered for loan.
bool WithdrawLoanOffer(GameData& data, int player);

// The borrower asks to take a player another club offers for loan (the team view's "Pegar por
// empréstimo"): a player offered for loan whom CanTakePlayer lets the club take at all; he holds
// at most two players on loan, the player may find the club too modest, and otherwise he comes
// for 180 days, his club keeping him.
enum class BorrowAnswer { kBorrowed, kTooManyOnLoan, kRefused, kNotOffered };
BorrowAnswer BorrowPlayer(GameData& data, int player, int borrower);

int CountLoanedOut(const GameData& data, int team);
int CountLoanedIn(const GameData& data, int team);
int CountOfferedForLoan(const GameData& data, int team);

}  // namespace kv
