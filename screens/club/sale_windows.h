#pragma once
// Selling a player: the sale window (list him at a fixed price or sell him in an auction) and
// the auction window, which also holds the auctions of computer clubs' listed players that
// the round close starts before the main window.

#include <memory>
#include <string>
#include <vector>

#include "platform/window/form.h"
#include "platform/window/layout_table.h"
#include "screens/start/figure_gate.h"
#include "season/auction.h"

namespace kv {

class GameData;

extern const WindowLayout kForm44Layout;
extern const WindowLayout kForm23Layout;

class TForm44 : public Form {
  public:
    explicit TForm44(int player);
    void Edit1Change();
    void Edit2Change();
    void OptionClick(bool auction);
    void Bt1Click();  // "Iniciar leilão" or "Colocar à venda"
    // The auction the coach chose, started by the caller once this window has closed.
    bool auction_chosen() const { return auction_chosen_; }
    // The coach listed the player or chose an auction; false when he closed the window.
    bool sale_chosen() const { return auction_chosen_ || listed_; }
    std::int32_t start_price() const { return start_price_; }

    // A player under contract, with the release penalty explained, or one without, in a
    // shorter window.
    std::vector<std::string> ShownKinds() const override { return {"com multa", "sem multa"}; }
    std::string ShownKind() const override { return penalty_ ? "com multa" : "sem multa"; }

  private:
    // What stands against a price typed in the box, in the window's words; empty for a price.
    std::string PriceProblem(const char* edit);
    // The box of the option chosen: the starting price or the fixed price.
    const char* ChosenPriceBox();
    void PriceChange(const char* edit, const char* words);
    FigureGate button_gate_;
    int player_;
    bool penalty_ = true;
    bool auction_chosen_ = false;
    bool listed_ = false;
    std::int32_t start_price_ = 0;
};

class TForm23 : public Form {
  public:
    explicit TForm23(const AuctionStart& start);
    void OfferClick();  // "Ofertar"
    Auction& auction() { return *auction_; }

    // The bids, or the result: sold, or no buyer.
    std::vector<std::string> ShownKinds() const override {
        return {"lances", "vendido", "sem compradores"};
    }
    std::string ShownKind() const override;

  private:
    // Why the bid typed is none to make; empty when it is one (an empty box bids nothing).
    std::string BidProblem();
    // The bid in words beside the box, or why it is none.
    void ShowBid();
    void ShowAuction();
    void ShowBidder();
    void ShowResult();
    void Step();

    std::unique_ptr<Auction> auction_;
    FigureGate bid_gate_;
    int shown_auction_ = -1;
    bool result_shown_ = false;
};

// The sale window on a player of the user club, modal; an auction chosen there runs in the
// auction window, modal as well, before this returns. False when the coach cancelled.
bool ShowSaleWindow(int player);
// The auction window, modal, until its last auction ends.
void ShowAuctionWindow(const AuctionStart& start);

// The round close's hand-over: `count` auctions of computer clubs' listed players, then the
// main window.
void ShowRoundCloseAuctions(int count);

// The estimated release penalty text of the sale window ("25% do valor total"); empty when the
// player has no running contract.
std::string ReleasePenaltyNote(const GameData& data, int player);

}  // namespace kv
