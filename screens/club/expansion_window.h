#pragma once
// The stadium expansion: the seats wanted per sector priced by the engineers, and the work paid
// for and started.

#include <string>
#include <vector>

#include "platform/window/form.h"
#include "platform/window/layout_table.h"
#include "screens/start/figure_gate.h"
#include "season/stadium_works.h"

namespace kv {

extern const WindowLayout kForm10Layout;

class TForm10 : public Form {
  public:
    TForm10();

    void SchemeButton1Click();  // "Pedir orçamento"
    void btconstruirClick();    // "Construir"

    // True once a work was paid for.
    bool built() const { return built_; }

    // The seats to ask for; the engineers' quote with "Construir"; why there is none; or a
    // budget put away because the boxes no longer ask for its seats.
    std::vector<std::string> ShownKinds() const override {
        return {"pedido", "orçamento", "sem tecnologia", "dinheiro insuficiente",
                "lugares mudados"};
    }
    std::string ShownKind() const override { return ShownKinds()[stale_ ? 4 : shown_]; }

  private:
    // The first sector whose box holds no figure of seats, named with the reason; empty when
    // every box holds one (an empty box asks for none).
    std::string SeatsProblem();
    // The seats the boxes ask for now; only meaningful while SeatsProblem() is empty.
    SectorSeats AskedSeats();
    // Beneath the boxes: why one holds no figure, or else the last answer to a request.
    void ShowAnswer();

    FigureGate seats_gate_;
    ExpansionQuote quote_;
    std::string answer_;  // the engineers' or the treasurer's, empty for none
    bool built_ = false;
    int shown_ = 0;  // of ShownKinds()
    bool stale_ = false;  // a budget is held, but the boxes ask for other seats
};

// Modal; true when a work was ordered.
bool ShowExpansionWindow();

}  // namespace kv
