#include "season/loans.h"

#include <cmath>
#include <utility>

#include "core/field_readers.h"
#include "core/game_data.h"
#include "core/money.h"
#include "season/human_involvement.h"
#include "season/news.h"
#include "season/purchase_negotiation.h"
#include "season/squad_bounds.h"
#include "season/transfers.h"

namespace kv {
namespace {

// A loan moves its player only while he is still out on it; a player who has since died,
// retired or been sold away has nothing to come back from.
bool StillOnLoan(const GameData& data, int player) {
    return player >= 1 && InTable(data.players, player) && data.players[player].loan_status == 2 &&
           data.players[player].team >= 0;
}

void BringHome(GameData& data, t_loan& loan, int contract_days, bool todays_move = true) {
    const int player = loan.player;
    loan.player = -1;
    if (!StillOnLoan(data, player) || !InTable(data.teams, loan.owner)) return;
    MovePlayerOnLoan(data, player, loan.owner, TodayDate(data) + contract_days);
    data.players[player].loan_status = 0;
    // The day's opening cleared every mark before the loans come home: only this move's is left.
    if (!todays_move) data.players[player].moved_this_round = 0;
}

// A player away with his national team is still on loan: he comes home when the call-up ends.
bool CalledUp(const GameData& data, int player) {
    for (const t_callup& entry : data.callups)
        if (entry.player == player) return true;
    return false;
}

bool LoanDue(const GameData& data, const t_loan& loan, TDateTime date) {
    return loan.player >= 0 && !(loan.end_date > date) && !CalledUp(data, loan.player);
}

// A loan held open by a borrower at its floor is told once to each human club of it: the
// borrower's coach may take long to sign another player, and a message at every turn until
// then would bury the rest of his inbox.
void TellHeldByBorrower(GameData& data, const t_loan& loan) {
    const int borrower = data.players[loan.player].team;
    for (const auto& [club, variant] : {std::pair{loan.owner, 1}, std::pair{borrower, 2}})
        if (IsHumanManaged(data, club) &&
            !HasNewsItemSince(data, club, neLoanEnded, variant, loan.player, loan.end_date))
            AddNewsItem(data, club, neLoanEnded, variant, loan.player, 0, 0);
}

void EndDueLoan(GameData& data, std::size_t entry, bool tell, bool todays_move = true) {
    t_loan& loan = data.loans[entry];
    if (!StillOnLoan(data, loan.player)) {
        loan.player = -1;
        return;
    }
    // A borrower left with the fewest players a league club plays with keeps him until it has
    // another: the loan stays open and ends on the first day it can.
    if (!CanLose(data, data.players[loan.player].team)) {
        if (tell) TellHeldByBorrower(data, loan);
        return;
    }
    if (InTable(data.teams, loan.owner) && !HasRoomFor(data, loan.owner)) {
        // No sum and no other party to name: a fee below nothing is a field the load refuses.
        if (tell) AddNewsItem(data, loan.owner, neLoanEnded, 0, loan.player, -1, 0);
        return;
    }
    BringHome(data, loan, 120, todays_move);
}

}  // namespace

void AddLoan(GameData& data, int player, int owner, TDateTime end_date) {
    t_loan& loan = AppendRecord(data.loans);
    loan.player = player;
    loan.end_date = end_date;
    loan.owner = owner;
}

void CloseLoansOf(GameData& data, int player) {
    if (player < 0) return;
    for (t_loan& loan : data.loans)
        if (loan.player == player) loan.player = -1;
}

int FindOpenLoan(const GameData& data, int player) {
    if (player < 0) return -1;
    for (std::size_t i = 0; i < data.loans.size(); ++i)
        if (data.loans[i].player == player) return static_cast<int>(i);
    return -1;
}

void ReturnLoanedPlayers(GameData& data, TDateTime date, bool tell) {
    for (std::size_t i = 0; i < data.loans.size(); ++i)
        if (LoanDue(data, data.loans[i], date)) EndDueLoan(data, i, tell);
}

bool LoanEndIsTodaysMove(TDateTime end_date, TDateTime last_visited, TDateTime today) {
    const double due = std::floor(end_date);
    return !(due > std::floor(last_visited) && due < std::floor(today));
}

void ReturnLoansAtDaysOpening(GameData& data, TDateTime last_visited) {
    const TDateTime today = TodayDate(data);
    for (std::size_t i = 0; i < data.loans.size(); ++i)
        if (LoanDue(data, data.loans[i], today))
            EndDueLoan(data, i, true,
                       LoanEndIsTodaysMove(data.loans[i].end_date, last_visited, today));
}

void ReturnLoanedPlayer(GameData& data, int player, TDateTime date) {
    const int entry = FindOpenLoan(data, player);
    if (entry >= 0 && LoanDue(data, data.loans[entry], date))
        EndDueLoan(data, static_cast<std::size_t>(entry), true);
}

CancelLoanCheck CheckCancelLoan(const GameData& data, int player) {
    const int entry = FindOpenLoan(data, player);
    if (entry < 0 || !StillOnLoan(data, player)) return CancelLoanCheck::kNotOnLoan;
    const int owner = data.loans[entry].owner;
    if (InTable(data.teams, owner) && !HasRoomFor(data, owner)) return CancelLoanCheck::kOwnerFull;
    if (!CanLose(data, data.players[player].team)) return CancelLoanCheck::kBorrowerShort;
    return CancelLoanCheck::kAllowed;
}

std::string CancelLoanRefusal(const GameData& data, int player) {
    switch (CheckCancelLoan(data, player)) {
        case CancelLoanCheck::kOwnerFull:
            return "O clube dono do jogador já tem o limite de " + std::to_string(kMaxHumanSquad) +
                   " jogadores: ele só poderá voltar quando o clube tiver um lugar no elenco.";
        case CancelLoanCheck::kBorrowerShort:
            return SquadFloorMessage(data, data.players[player].team);
        case CancelLoanCheck::kNotOnLoan:
            return "O jogador não está emprestado ao clube.";
        case CancelLoanCheck::kAllowed:
            break;
    }
    return {};
}

bool CancelLoan(GameData& data, int player) {
    const int entry = FindOpenLoan(data, player);
    if (entry < 0) return false;
    const CancelLoanCheck check = CheckCancelLoan(data, player);
    const bool out = check != CancelLoanCheck::kNotOnLoan;
    if (out && check != CancelLoanCheck::kAllowed) return false;
    // A loan whose player is no longer out on it is closed all the same.
    BringHome(data, data.loans[entry], 180);
    return out;
}

std::int64_t LoanedPlayerPrice(const GameData& data, int player) {
    return InTable(data.players, player) ? MoneyToUnits(data.players[player].value) : 0;
}

bool CanBuyLoanedPlayer(const GameData& data, int player) {
    if (!StillOnLoan(data, player)) return false;
    const int borrower = data.players[player].team;
    return InTable(data.teams, borrower) &&
           data.teams[borrower].cash >= MoneyFromUnits(LoanedPlayerPrice(data, player));
}

bool BuyLoanedPlayer(GameData& data, int player) {
    const int entry = FindOpenLoan(data, player);
    if (entry < 0) return false;
    const int owner = data.loans[entry].owner;
    if (!StillOnLoan(data, player) || !InTable(data.teams, owner)) {
        data.loans[entry].player = -1;
        return false;
    }
    if (!CanBuyLoanedPlayer(data, player)) return false;
    t_player& p = data.players[player];
    const int borrower = p.team;
    data.SetPlayerTeam(player, owner);
    TransferPlayer(data, player, borrower, LoanedPlayerPrice(data, player));
    data.players[player].loan_status = 0;
    data.loans[entry].player = -1;
    return true;
}

bool OfferForLoan(GameData& data, int player) {
    if (!InTable(data.players, player) || player == 0) return false;
    const int club = data.players[player].team;
    if (!InTable(data.teams, club) || data.players[player].loan_status != 0) return false;
    if (CountLoanedOut(data, club) + CountOfferedForLoan(data, club) >= kMaxLoanedOutOrOffered)
        return false;
    data.players[player].loan_status = 1;
    return true;
}

bool WithdrawLoanOffer(GameData& data, int player) {
    if (!InTable(data.players, player) || player == 0 || data.players[player].loan_status != 1)
        return false;
    data.players[player].loan_status = 0;
    return true;
}

BorrowAnswer BorrowPlayer(GameData& data, int player, int borrower) {
    if (!CanTakePlayer(data, player, borrower) || data.players[player].loan_status != 1)
        return BorrowAnswer::kNotOffered;
    if (CountLoanedIn(data, borrower) >= kMaxLoanedIn) return BorrowAnswer::kTooManyOnLoan;
    if (!AcceptsLoan(data, player, borrower)) return BorrowAnswer::kRefused;
    const TDateTime end = TodayDate(data) + 180;
    AddLoan(data, player, data.players[player].team, end);
    MovePlayerOnLoan(data, player, borrower, end);
    return BorrowAnswer::kBorrowed;
}

int CountLoanedOut(const GameData& data, int team) {
    int n = 0;
    for (const t_loan& loan : data.loans)
        if (loan.player >= 0 && loan.owner == team) ++n;
    return n;
}

int CountLoanedIn(const GameData& data, int team) {
    int n = 0;
    for (const t_loan& loan : data.loans)
        if (loan.player >= 0 && InTable(data.players, loan.player) &&
            data.players[loan.player].team == team)
            ++n;
    return n;
}

int CountOfferedForLoan(const GameData& data, int team) {
    int n = 0;
    for (const int i : data.PlayersOf(team))
        if (data.players[i].loan_status == 1) ++n;
    return n;
}

}  // namespace kv
