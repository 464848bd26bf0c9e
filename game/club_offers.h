#pragma once
// What the user club answers to a computer club's bid for one of its players or to a request
// to borrow one: the price a bid names, whether the deal can still be shown, and the deal
// itself when the coach says yes.

#include <cstdint>

namespace kv {

class GameData;

// The price a bidder offers for the player, in whole units: his value and a premium of 25 to
// 60 %; a listed player whose asking price the bid reaches goes for that price less 20 %. Kept
// in 64 bits: the premium on a value near the bound of a stored amount is far beyond an int32.
std::int64_t OfferPrice(const GameData& data, int player);
// The same with the premium's draw r of 100 given.
std::int64_t OfferPriceFor(std::int64_t value, bool on_sale, std::int64_t asking, int r);

// Whether a bid or a loan request for the player can still be put to the club: a player who
// has left it, died or retired since the request was made is not asked about.
bool DealPlayerAtClub(const GameData& data, int player, int club);

// The bid is taken: the player goes to the bidder for the price, with no release penalty and
// no sale message. False, and nothing changes, unless the deal can still be put to the user
// club (DealPlayerAtClub) for a player of its own (not one on loan to it) and another club, and
// the club keeps a league club's 11 players without him (CanLose).
bool AcceptPlayerOffer(GameData& data, int player, int bidder, std::int64_t price);
// The request is taken: the player goes on loan to the borrower for 180 days, owned by the
// user club. False, and nothing changes, unless the deal can still be put to the user club for
// a player it offers for loan and another club, and the club keeps 11 players without him.
bool AcceptLoanRequest(GameData& data, int player, int borrower);

}  // namespace kv
