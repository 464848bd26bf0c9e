/*
 * Prices a computer club's bid for a user-club player and carries out the sale or loan the user
 * club accepts. OfferPrice draws the premium and passes it to OfferPriceFor, which does the
 * arithmetic. Both accept functions first check through DealStands that the deal still holds, and
 * only then call the transfer or loan routines, so a refused check changes nothing.
 */
#include "game/club_offers.h"

#include <cmath>

#include "core/field_readers.h"
#include "core/game_data.h"
#include "core/money.h"
#include "core/random.h"
#include "season/loans.h"
#include "season/squad_bounds.h"
#include "season/transfers.h"

namespace kv {
namespace {

constexpr int kLoanDays = 180;

// Maps a draw to a premium percent: r up to 40 gives 25, 41 to 70 gives 35, 71 to 85 gives 45, 86
// to 95 gives 50, and above 95 gives 60.
int PremiumPercent(int r) {
    if (r <= 40) return 25;
    if (r <= 70) return 35;
    if (r <= 85) return 45;
    if (r <= 95) return 50;
    return 60;
}

}  // namespace

std::int64_t OfferPriceFor(std::int64_t value, bool on_sale, std::int64_t asking, int r) {
    std::int64_t price = value + std::llround(static_cast<double>(value) * PremiumPercent(r) / 100.0);
    // Example: value 1000 with r = 50 gives 1000 + 350 = 1350; if the player is listed at 1200,
    // which is at most 1350, the price becomes 1200 - 240 = 960. A zero result falls back to the
    // plain value.
    if (on_sale && asking <= price) price = asking - std::llround(static_cast<double>(asking) * 0.2);
    if (price == 0) price = value;
    return price;
}

std::int64_t OfferPrice(const GameData& data, int player) {
    // The draw comes before the bounds check, so every call uses exactly one draw, whatever player
    // it is given.
    const int r = Random(100);
    if (player <= 0 || player >= static_cast<int>(data.players.size())) return 0;
    const t_player& p = data.players[player];
    return OfferPriceFor(MoneyToUnits(p.value), p.on_sale != 0, MoneyToUnits(p.asking_price), r);
}

bool DealPlayerAtClub(const GameData& data, int player, int club) {
    return player > 0 && player < static_cast<int>(data.players.size()) && club >= 0 &&
           data.players[player].team == club;
}

namespace {

// The deal is still one the user club's window puts: its own player, wanted by another club,
// in the loan state the request was made for.
bool DealStands(const GameData& data, int player, int club, bool loan_request) {
    const int user = data.game_state.user_club;
    if (!DealPlayerAtClub(data, player, user) || !InTable(data.teams, club) || club == user)
        return false;
    const int loan_status = data.players[player].loan_status;
    // Sold or lent, the player leaves the squad: never below a league club's 11.
    if (!CanLose(data, user)) return false;
    // A loan request needs loan_status 1; a sale accepts any status except 2.
    return loan_request ? loan_status == 1 : loan_status != 2;
}

}  // namespace

bool AcceptPlayerOffer(GameData& data, int player, int bidder, std::int64_t price) {
    if (!DealStands(data, player, bidder, false)) return false;
    SellPlayer(data, player, bidder, price, false, false);
    return true;
}

bool AcceptLoanRequest(GameData& data, int player, int borrower) {
    if (!DealStands(data, player, borrower, true)) return false;
    // The same end date goes both to the loan record and to the player's move, so the two agree.
    const TDateTime end = TodayDate(data) + kLoanDays;
    AddLoan(data, player, data.game_state.user_club, end);
    MovePlayerOnLoan(data, player, borrower, end);
    return true;
}

}  // namespace kv
