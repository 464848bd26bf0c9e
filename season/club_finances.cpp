/*
 * Keeps each club's bank loan and season books in step with its cash: borrowing, repaying and the
 * weekly interest each change both the finances entry and the team's cash, through Books and
 * PayIn. A club index is used only when both the teams and finances tables hold it. BankLoanFault
 * checks loaded loans against the same step and ceiling rules that play keeps. AccountsOf reads
 * the books into the totals the accounts window shows.
 */
#include "season/club_finances.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "core/game_data.h"
#include "core/money.h"
#include "core/money_text.h"

namespace kv {
namespace {

// Indexed by division, with 0 for no division; the largest entry bounds every loan BankLoanFault
// accepts.
constexpr std::int32_t kCeilings[] = {1'500'000, 5'000'000, 3'000'000, 2'000'000, 1'500'000};

t_finance* Books(GameData& data, int club) {
    if (!InTable(data.teams, club) || !InTable(data.finances, club)) return nullptr;
    return &data.finances[static_cast<std::size_t>(club)];
}

void PayIn(GameData& data, int club, Money amount) {
    Money& cash = data.teams[static_cast<std::size_t>(club)].cash;
    cash = AddToCash(cash, amount);
}

}  // namespace

// Any division outside 0..4 gets the ceiling of index 0.
std::int32_t LoanCeiling(int division) {
    if (division < 0 || division > 4) return kCeilings[0];
    return kCeilings[division];
}

std::int32_t WeeklyLoanInterest(std::int32_t loan) {
    if (loan <= 0) return 0;
    // Three percent, rounded to a whole unit: a loan of 1,500,000 costs 45,000 a week.
    return static_cast<std::int32_t>(std::nearbyint(loan * 0.03));
}

bool CanBorrow(const GameData& data, int club) {
    if (!InTable(data.teams, club) || !InTable(data.finances, club)) return false;
    const auto c = static_cast<std::size_t>(club);
    // Strictly below, so a step may take the loan exactly up to the ceiling: at 4,500,000 under a
    // 5,000,000 ceiling one more step is allowed, and at 5,000,000 none is.
    return data.finances[c].loan < LoanCeiling(data.teams[c].division);
}

bool BorrowLoanStep(GameData& data, int club) {
    if (!CanBorrow(data, club)) return false;
    Books(data, club)->loan += kLoanStep;
    PayIn(data, club, MoneyFromUnits(kLoanStep));
    return true;
}

bool RepayLoanStep(GameData& data, int club) {
    t_finance* books = Books(data, club);
    if (!books || books->loan <= 0) return false;
    books->loan -= kLoanStep;
    PayIn(data, club, -MoneyFromUnits(kLoanStep));
    return true;
}

void ChargeLoanInterest(GameData& data, int club) {
    t_finance* books = Books(data, club);
    if (!books || books->loan <= 0) return;
    const std::int32_t interest = WeeklyLoanInterest(books->loan);
    PayIn(data, club, -MoneyFromUnits(interest));
    // Stored after the charge, so the accounts list the last week's interest among the expenses.
    books->loan_interest = interest;
}

std::string BankLoanFault(const GameData& data) {
    std::int32_t highest = 0;
    for (const std::int32_t ceiling : kCeilings) highest = std::max(highest, ceiling);
    for (std::size_t club = 0; club < data.finances.size(); ++club) {
        const std::int32_t loan = data.finances[club].loan;
        // A loan of 750,000 fails here, because it is not a whole number of 500,000 steps.
        if (loan >= 0 && loan <= highest && loan % kLoanStep == 0) continue;
        return "finances[" + std::to_string(club) + "].loan vale " + std::to_string(loan) +
               ", e o banco empresta em passos de " + std::to_string(kLoanStep) + " até " +
               std::to_string(highest);
    }
    return {};
}

ClubAccounts AccountsOf(const GameData& data, int club) {
    ClubAccounts a;
    if (!InTable(data.teams, club) || !InTable(data.finances, club)) return a;
    const t_finance& f = data.finances[static_cast<std::size_t>(club)];
    a.income = {f.gate_receipts, f.player_sales, f.prizes, f.loan, f.sponsorship};
    a.expenses = {f.player_purchases, f.stadium_works,     f.wages_paid,
                  f.loan_interest,    f.release_penalties, f.other_expenses};
    // The lines are summed into 64-bit totals, so adding the int32 lines cannot overflow.
    for (const std::int32_t v : a.income) a.income_total += v;
    for (const std::int32_t v : a.expenses) a.expense_total += v;
    a.balance = a.income_total - a.expense_total;
    a.weekly_interest = WeeklyLoanInterest(f.loan);
    a.wage_bill = f.wage_bill;
    a.cash = MoneyToWholeUnits(data.teams[static_cast<std::size_t>(club)].cash);
    return a;
}

}  // namespace kv
