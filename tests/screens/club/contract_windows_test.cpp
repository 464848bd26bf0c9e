/*
 * Drives the contract-renewal window (TForm24) and the retirement window (TForm48) through a
 * TestDriver on a sample game day. The fixture picks a non-loaned player of the human club and
 * backdates his contract so his demand is the computed wage. Each test then creates a window,
 * types into Edit1 and presses its buttons. Answers to dialogs are queued with Then or AnswerModal
 * before the click that raises them, because they must run while the dialog is up. Results are
 * read from the game data and from the driver's message log.
 */
#include "screens/club/contract_windows.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <string_view>

#include "core/field_readers.h"
#include "core/game_data.h"
#include "core/money_text.h"
#include "core/record_domains.h"
#include "platform/window/combo_box.h"
#include "platform/window/edit.h"
#include "platform/window/keys.h"
#include "platform/window/screen.h"
#include "platform/window/test_driver.h"
#include "screens/club/retirement_window.h"
#include "season/contracts.h"
#include "tests/screens/sample_game_day.h"
#include "ui/markup/markup_label.h"

namespace kv {
namespace {

class ContractWindowTest : public ::testing::Test {
  protected:
    void SetUp() override {
        testing::StartSampleGameOnAHumanDay(1, 33);
        GameData& data = Game();
        user_ = data.game_state.user_club = data.game_state.human_clubs[0];
        // The loop keeps the last match, so player_ ends as the highest-numbered such player;
        // index 0 is skipped.
        for (std::size_t i = 1; i < data.players.size(); ++i)
            if (data.players[i].team == user_ && data.players[i].loan_status == 0)
                player_ = static_cast<int>(i);
        // Stops the test if the club has no player outside a loan, which would leave player_ at
        // -1.
        ASSERT_GT(player_, 0);
        // An expired contract: the demand is the computed wage, whatever he earns now.
        data.players[player_].contract_end = TodayDate(data) - 1;
        driver_ = std::make_unique<TestDriver>(1024, 768);
    }
    void TearDown() override {
        // The driver and its windows go first, while the game still holds the data they show.
        driver_.reset();
        Game().Reset();
    }
    TForm24& Open() {
        // Showing and pumping lets the window lay out before a test looks up its controls.
        TForm24& form = driver_->screen().Create<TForm24>(player_);
        form.Show();
        driver_->Pump();
        return form;
    }
    void Offer(std::int32_t wage) {
        // Replaces the box's text with the wage in whole units; the pump lets the window react,
        // for example by enabling or disabling CHButton1.
        driver_->Get<Edit>("Edit1").SetText(std::to_string(wage));
        driver_->Pump();
    }
    t_player& p() { return Game().players[player_]; }

    std::unique_ptr<TestDriver> driver_;
    int user_ = -1, player_ = -1;
};

TEST_F(ContractWindowTest, OfferAtTheDemandRenewsAtOnce) {
    TForm24& form = Open();
    std::string ends;
    for (const std::string& line : driver_->Get<TMarkupLabel>("Label7").HTMLLines()) ends += line;
    EXPECT_NE(ends.find("Contrato termina em: expirado"), std::string::npos);
    driver_->SavePng("contract_window.png");
    // Each test recomputes the demand with the same arguments, so the window and the test agree on
    // it.
    const std::int32_t demand = ContractDemand(Game(), player_, 6);
    Offer(demand);
    ASSERT_TRUE(driver_->Get("CHButton1").Enabled());
    form.OfferClick();
    EXPECT_TRUE(form.signed_contract());
    // The stored wage is Money, so it is compared in whole units.
    EXPECT_EQ(MoneyToWholeUnits(p().wage), demand);
    EXPECT_GT(p().contract_end, TodayDate(Game()) + 150);
}

TEST_F(ContractWindowTest, LowerOfferBringsTheCounterDemandWhichTheCoachAccepts) {
    TForm24& form = Open();
    const std::int32_t demand = ContractDemand(Game(), player_, 6);
    // One unit below the demand brings a counter-demand dialog; the queued click on button1
    // accepts it while the dialog is up.
    Offer(demand - 1);
    driver_->Then([this] {
        driver_->SavePng("contract_counter_demand_window.png");
        driver_->Click("button1");
    });
    form.OfferClick();
    EXPECT_TRUE(form.signed_contract());
    EXPECT_EQ(MoneyToWholeUnits(p().wage), demand);
}

TEST_F(ContractWindowTest, RefusedCounterDemandAndTheCeilingChangeNothing) {
    const Money wage = p().wage;
    TForm24& form = Open();
    const std::int32_t demand = ContractDemand(Game(), player_, 6);
    Offer(demand - 1);
    // button2 turns the counter-demand down, so nothing is signed.
    driver_->Then([this] { driver_->Click("button2"); });
    form.OfferClick();
    EXPECT_FALSE(form.signed_contract());
    // The max makes the offer exceed both 100,000 and five times the demand: a demand of 30,000
    // gives 150,001, and the message names the limit 5 × 30,000.
    Offer(std::max(100'001, 5 * demand + 1));
    driver_->AnswerModal(mrOk);
    form.OfferClick();
    ASSERT_FALSE(driver_->Messages().empty());
    EXPECT_EQ(driver_->Messages().back(), "Salário maior que o limite para este jogador que é $" +
                                              FormatDigitGroups(5 * demand));
    // Neither the refusal nor the rejected ceiling offer touched the wage.
    EXPECT_EQ(p().wage, wage);
    Offer(0);
    // A zero offer leaves the offer button disabled.
    EXPECT_FALSE(driver_->Get("CHButton1").Enabled());
}

TEST_F(ContractWindowTest, RetirementPromotesTheYouthUnderTheChosenName) {
    const int squad = Game().teams[user_].squad_size;
    TForm48& form = driver_->screen().Create<TForm48>(player_);
    form.Show();
    driver_->Pump();
    driver_->SavePng("retirement_window.png");
    const std::size_t players = Game().players.size();
    // No name, or none a saved game could keep: nothing happens and the window stays open; a
    // name with a character no record keeps is refused with a message saying so.
    const struct {
        const char* refused;
        std::string_view message;
    } cases[] = {{"", {}},
                 {"   ", {}},
                 {" \xC2\xA0 ", {}},
                 {"\u00AD", {}},
                 {"Zé\tCarlos", kNameControlCharactersMessage},
                 {"\n", kNameControlCharactersMessage},
                 {"\x01", kNameControlCharactersMessage},
                 {"Жора", kNameOutsideCodePageMessage}};
    for (const auto& [refused, message] : cases) {
        driver_->Get<Edit>("Edit1").SetText(refused);
        const std::size_t messages = driver_->Messages().size();
        // An answer is queued only when a message box is expected, so none is left over for the
        // next case.
        if (!message.empty()) driver_->AnswerModal(mrOk);
        form.RetireClick();
        // The bool adds 1 only when a message is expected, so exactly one box per refused name is
        // required.
        ASSERT_EQ(driver_->Messages().size(), messages + !message.empty()) << refused;
        if (!message.empty()) {
            EXPECT_EQ(driver_->Messages().back(), message);
        }
        EXPECT_EQ(form.successor(), -1) << refused;
        EXPECT_TRUE(form.Visible()) << refused;
        EXPECT_EQ(Game().players.size(), players) << refused;
        EXPECT_EQ(Game().players[player_].team, user_) << refused;
    }
    // The letters the record's code page lacks are kept as their plain letters.
    driver_->Get<Edit>("Edit1").SetText("  Joãozinho Čolić ");
    form.RetireClick();
    const int youth = form.successor();
    // A new youth record, after the retiring player's index, succeeds him.
    ASSERT_GT(youth, player_);
    EXPECT_FALSE(form.Visible());
    EXPECT_EQ(Game().players[youth].name.str(), "Joãozinho Colic");
    EXPECT_EQ(Game().players[youth].team, user_);
    // The youth takes the retiree's place, so the squad keeps its size.
    EXPECT_EQ(Game().teams[user_].squad_size, squad);
}

}  // namespace
}  // namespace kv
