/*
 * Tests the club's stadium windows: ticket prices changed from the one opened with F6, and seat
 * expansions quoted, checked and built through the window opened from "TForm8". Each test starts
 * from the fixture's club with a known stand, known prices and no works under way, then drives the
 * windows through the driver's queued "Then" steps, which run once the next window is up. Results
 * are read back from the game data, the club's books and the main window's cash text.
 */
#include <gtest/gtest.h>

#include "core/dates.h"
#include "core/field_readers.h"
#include "core/money.h"
#include "core/money_text.h"
#include "core/wording_check.h"
#include "platform/window/edit.h"
#include "screens/club/expansion_window.h"
#include "season/stadium_works.h"
#include "tests/screens/club/club_windows_world.h"
#include "tests/screens/painted_texts.h"

namespace kv {
namespace {

class StadiumWindows : public testing::ClubWindowsTest {
  protected:
    // Fixes the club's stand and prices so the quotes and price steps below have known starting
    // points.
    void SetUp() override {
        ClubWindowsTest::SetUp();
        Club().division = 1;
        Club().sector_capacity[0] = 12'000;
        // The geral starts at 2 and the camarotes at 0: two steps down and two steps up then reach
        // both ends of their ranges.
        Club().ticket_prices[0] = 2;
        Club().ticket_prices[3] = 0;
        // Cleared so the counts of works asserted below start from none.
        Game().stadium_works.clear();
    }
    // Every text the window paints now, run after run.
    std::string Painted() {
        std::string all;
        // The "|" after each text keeps a search from matching across two neighbouring texts.
        for (const DrawnText& t : testing::PaintedScreenTexts(d_.screen())) all += t.text + "|";
        return all;
    }
    // Fills both seat boxes and asks for a quote; the camarotes box is left empty unless given.
    void Ask(const char* geral, const char* camarotes = "") {
        d_.Get<Edit>("Editg").SetText(geral);
        d_.Get<Edit>("Editcm").SetText(camarotes);
        d_.Click("SchemeButton1");
    }
};

TEST_F(StadiumWindows, TicketPricesMoveByOneWithinTheirRange) {
    d_.Then([this] {
        d_.Click("upg_menos");
        d_.Click("upg_menos");
        EXPECT_EQ(d_.Text("precog"), "$1") << "the geral stops at 1";
        d_.Click("upcm_menos");
        EXPECT_EQ(d_.Text("precocm"), "$0");
        d_.Click("upcm_mais");
        d_.Click("upcm_mais");
        EXPECT_EQ(d_.Text("precocm"), "$2");
        d_.SavePng("stadium_window.png");
        // The changed prices stay with the club after Escape closes the window, as the checks
        // below show.
        d_.Press(VK_ESCAPE);
    });
    d_.Press(VK_F6);
    EXPECT_EQ(Club().ticket_prices[0], 1);
    EXPECT_EQ(Club().ticket_prices[3], 2);
}

TEST_F(StadiumWindows, AnExpansionIsQuotedPaidAndShownInProgress) {
    Club().cash = MoneyFromUnits(1'000'000);
    const TDateTime today = TodayDate(Game());
    OpenThrough("TForm8", [this, today] {
        d_.Then([this, today] {
            EXPECT_EQ(d_.Text("maxg"), "(máximo + " + FormatDigitGroups(6'000) + ")");
            // One seat past the shown maximum of 6,000 brings the engineers' message and no
            // "Construir".
            Ask("6001");
            EXPECT_NE(d_.Text("Label1").find("Nossos engenheiros"), std::string::npos);
            EXPECT_FALSE(d_.Get("btconstruir").Visible());
            Ask("", "");
            EXPECT_EQ(d_.Text("Label1"), "");
            EXPECT_FALSE(d_.Get("btconstruir").Visible()) << "nothing asked, no budget";
            // A box that holds no figure is named, not taken for no seats.
            Ask("2000", "-3");
            EXPECT_EQ(d_.Text("Label1"), "Camarotes: Digite apenas algarismos");
            EXPECT_FALSE(d_.Get("btconstruir").Visible());
            Ask("2000");
            ASSERT_TRUE(d_.Get("btconstruir").Visible());
            // The budget and the date the work ends, a blank after each colon.
            std::string budget;
            for (const std::string& line : d_.Get<TMarkupLabel>("Label2").HTMLLines())
                budget += line;
            EXPECT_NE(budget.find("fim da obra: " + FormatDate(today + 5)), std::string::npos)
                << budget;
            EXPECT_TRUE(WordingFaults(budget).empty()) << budget;
            d_.SavePng("expansion_window.png");
            // Other seats typed after the budget put it away with its "Construir": neither
            // is drawn, and the press itself builds nothing. A figure written otherwise that
            // asks for the same seats keeps it.
            for (const char* other : {"10", "", "2001"}) {
                d_.Get<Edit>("Editg").SetText(other);
                EXPECT_EQ(d_.Text("Label1"), "Os lugares pedidos mudaram: peça um novo orçamento.")
                    << other;
                const std::string painted = Painted();
                EXPECT_EQ(painted.find("Custo "), std::string::npos) << other << painted;
                EXPECT_EQ(painted.find("Construir"), std::string::npos) << other << painted;
                EXPECT_NE(painted.find("peça um novo orçamento"), std::string::npos) << painted;
                // Called on the form directly, since the hidden button cannot be clicked.
                dynamic_cast<TForm10&>(*d_.screen().FindForm("Form10")).btconstruirClick();
                EXPECT_TRUE(Game().stadium_works.empty()) << other;
            }
            // The leading blank still reads as 2,000 seats, the same as the quote, so the message
            // clears and the budget comes back.
            d_.Get<Edit>("Editg").SetText(" 2000");
            EXPECT_EQ(d_.Text("Label1"), "");
            const std::string painted = Painted();
            EXPECT_NE(painted.find("Custo "), std::string::npos) << painted;
            EXPECT_NE(painted.find("Construir"), std::string::npos) << painted;
            d_.Click("btconstruir");
        });
        d_.Click("bt1");
        EXPECT_TRUE(d_.Get("lbobra").Visible());
        EXPECT_EQ(d_.Text("lbobra"),
                  "Expansão em andamento, previsão de término: " + FormatDate(today + 5));
        // With a work under way the button that opens the expansion window is hidden.
        EXPECT_FALSE(d_.Get("bt1").Visible()) << "one work at a time";
        d_.SavePng("stadium_window_works.png");
        d_.Click("bt3");
    });
    ASSERT_EQ(Game().stadium_works.size(), 1u);
    EXPECT_EQ(Game().stadium_works[0].added_seats[0], 2'000);
    // From 1,000,000 the 2,000 seats cost 740,000, leaving 260,000; the cost is booked under
    // stadium works.
    EXPECT_EQ(MoneyToWholeUnits(Club().cash), 260'000);
    EXPECT_EQ(Books().stadium_works, 740'000);
    EXPECT_NE(MainCash().find(FormatMoneyInWords(260'000)), std::string::npos);
}

TEST_F(StadiumWindows, ShortCashIsToldAndPaysNothing) {
    // One unit short of the 740,000 that 2,000 seats cost, so the build is refused, the cash stays
    // as it was and the window stays open for another try.
    Club().cash = MoneyFromUnits(739'999);
    OpenThrough("TForm8", [this] {
        d_.Then([this] {
            Ask("2000");
            d_.Click("btconstruir");
            EXPECT_EQ(d_.Text("Label1"), "Dinheiro insuficiente para esta obra.");
            d_.Click("bt3");
        });
        d_.Click("bt1");
        EXPECT_TRUE(d_.Get("bt1").Visible());
        d_.Click("bt3");
    });
    EXPECT_TRUE(Game().stadium_works.empty());
    EXPECT_EQ(MoneyToWholeUnits(Club().cash), 739'999);
}

}  // namespace
}  // namespace kv
