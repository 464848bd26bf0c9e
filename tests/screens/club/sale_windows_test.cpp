#include "screens/club/sale_windows.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "core/field_readers.h"
#include "core/game_data.h"
#include "core/money.h"
#include "core/money_text.h"
#include "game/game_windows.h"
#include "platform/window/edit.h"
#include "platform/window/image.h"
#include "platform/window/keys.h"
#include "platform/window/layout_builder.h"
#include "platform/window/screen.h"
#include "platform/window/test_driver.h"
#include "platform/window/window_report.h"
#include "screens/main/main_window.h"
#include "screens/main/round_results_window.h"
#include "screens/routes/window_routes.h"
#include "screens/start/game_pictures.h"
#include "season/human_involvement.h"
#include "tests/platform/window/report_lines.h"
#include "tests/screens/computer_auction.h"
#include "tests/screens/drawn_letters.h"
#include "tests/screens/painted_texts.h"
#include "tests/screens/panel_texts.h"
#include "tests/screens/sample_club_names.h"
#include "tests/screens/sample_game_day.h"
#include "ui/controls/smooth_panel.h"
#include "ui/markup/markup_label.h"
#include "ui/markup/markup_radio_button.h"

namespace kv {
namespace {

std::string Html(TestDriver& d, const char* name) {
    std::string s;
    for (const std::string& line : d.Get<TMarkupLabel>(name).HTMLLines()) s += line;
    return s;
}

class SaleWindowTest : public ::testing::Test {
  protected:
    void Start(int humans, std::pair<int, int> screen = {1024, 768}) {
        testing::StartSampleGameOnAHumanDay(humans, 33);
        GameData& data = Game();
        user_ = data.game_state.user_club = data.game_state.human_clubs[0];
        for (std::size_t i = 1; i < data.players.size(); ++i)
            if (data.players[i].team == user_ && data.players[i].loan_status == 0)
                player_ = static_cast<int>(i);
        ASSERT_GT(player_, 0);
        driver_ = std::make_unique<TestDriver>(screen.first, screen.second);
    }
    void TearDown() override {
        driver_.reset();
        Game().Reset();
    }
    TForm44& OpenSale() {
        TForm44& form = driver_->screen().Create<TForm44>(player_);
        form.Show();
        driver_->Pump();
        return form;
    }
    t_player& p() { return Game().players[player_]; }

    std::unique_ptr<TestDriver> driver_;
    int user_ = -1, player_ = -1;
};

TEST_F(SaleWindowTest, ListsThePlayerAtAFixedPrice) {
    Start(1);
    p().contract_end = TodayDate(Game()) + 200;
    TForm44& form = OpenSale();
    EXPECT_EQ(Html(*driver_, "Label13"), "<SHAD>25% do valor total</SHAD>");
    // Its two buttons, side by side, share one size.
    EXPECT_EQ(driver_->Get("SchemeButton1").Width(), driver_->Get("bt1").Width());
    EXPECT_EQ(driver_->Get("SchemeButton1").Height(), driver_->Get("bt1").Height());
    driver_->SavePng("sale_window.png");
    driver_->Get<TMarkupRadioButton>("ck2").SetChecked(true);
    form.OptionClick(false);
    EXPECT_EQ(driver_->Get("bt1").Caption(), "Colocar à venda");
    driver_->Get<Edit>("Edit2").SetText("0");  // replaced by 1000
    EXPECT_EQ(driver_->Get<Edit>("Edit2").Text(), "1000");
    driver_->Get<Edit>("Edit2").SetText("750");
    form.Bt1Click();
    EXPECT_EQ(p().on_sale, 1);
    EXPECT_EQ(p().asking_price, MoneyFromUnits(750'000));
}

// Whichever box was changed last, the button acts on the chosen option's box alone: a price
// refused there leaves it grey with the reason drawn in red beside the box, and a click starts
// no auction and lists nothing, though the other box holds a good price.
TEST_F(SaleWindowTest, ARefusedPriceIsNeverTakenWhicheverBoxChangedLast) {
    const struct {
        const char *refused_option, *refused_box, *words, *other_option, *other_box, *caption;
    } orders[] = {
        {"ck1", "Edit1", "Label6", "ck2", "Edit2", "Iniciar Leilão"},
        {"ck2", "Edit2", "Label10", "ck1", "Edit1", "Colocar à venda"},
    };
    const struct {
        const char* typed;
        const char* reason;
    } refusals[] = {
        {"12 00", "Espaço só entre os milhares: 1 200"},
        {"", "Digite o preço em milhares de $"},
        {"1,5", "Digite apenas algarismos"},
    };
    const std::pair<int, int> screens[] = {
        {800, 600}, {1024, 768}, {1280, 800}, {1366, 768}, {1920, 1080}};
    for (const auto& order : orders)
        for (const auto& refusal : refusals)
            for (const auto& [width, height] : screens) {
                SCOPED_TRACE(std::string(order.refused_box) + " \"" + refusal.typed + "\" at " +
                             std::to_string(width) + "x" + std::to_string(height));
                Start(1, {width, height});
                p().on_sale = 0;
                TForm44& form = OpenSale();
                auto type = [this](const char* box, const char* text) {
                    driver_->Get<Edit>(box).SetText("");
                    driver_->Click(box);
                    driver_->Type(text);
                };
                driver_->Click(order.refused_option);
                type(order.refused_box, refusal.typed);
                driver_->Click(order.other_option);
                type(order.other_box, "500");
                ASSERT_TRUE(driver_->Get("bt1").Enabled());  // the good price, chosen
                driver_->Click(order.refused_option);
                const std::string_view reason = refusal.reason;
                EXPECT_EQ(driver_->Get("bt1").Caption(), order.caption);
                EXPECT_FALSE(driver_->Get("bt1").Enabled());
                EXPECT_NE(Html(*driver_, order.words).find(reason), std::string::npos);
                // The reason is drawn in red, word by word, every letter inside the label
                // beside the box.
                const Control& label = driver_->Get(order.words);
                const Rect room = testing::ScreenRect(label);
                std::string red;
                for (const DrawnText& t : testing::TextsOnScreen(driver_->screen())) {
                    if (t.painter != &label || t.colour != 0x4040FF) continue;
                    red += t.text;
                    const Rect ink = testing::LettersBox(t);
                    EXPECT_TRUE(ink.left >= room.left && ink.top >= room.top &&
                                ink.right <= room.right && ink.bottom <= room.bottom)
                        << t.text << ": letters " << ink.left << "," << ink.top << "-" << ink.right
                        << "," << ink.bottom << ", label " << room.left << "," << room.top << "-"
                        << room.right << "," << room.bottom;
                }
                EXPECT_EQ(red, reason);
                if (width == 1024 && refusal.typed == refusals[0].typed)
                    driver_->SavePng(std::string("sale_refused_") + order.refused_box + ".png");
                // Neither a click on the grey button nor its handler called directly takes a
                // price.
                const Money asking = p().asking_price;
                driver_->Click("bt1");
                form.Bt1Click();
                EXPECT_FALSE(form.sale_chosen());
                EXPECT_EQ(form.start_price(), 0);
                EXPECT_EQ(p().on_sale, 0);
                EXPECT_EQ(p().asking_price, asking);
                EXPECT_TRUE(form.Showing());
                form.Release();
                driver_->Pump();
                TearDown();
            }
}

TEST_F(SaleWindowTest, NoRunningContractHidesThePenaltyAndShrinksTheWindow) {
    Start(1);
    p().contract_end = TodayDate(Game()) - 1;
    TForm44& form = OpenSale();
    EXPECT_FALSE(driver_->Get<TMarkupLabel>("Label13").Visible());
    EXPECT_LT(form.ClientHeight(), kForm44Layout.client_height);
}

TEST_F(SaleWindowTest, ListingStopsAtTheSquadFloor) {
    Start(1);
    GameData& data = Game();
    int unlisted = 0;
    for (std::size_t i = 1; i < data.players.size(); ++i) {
        t_player& q = data.players[i];
        if (q.team != user_ || static_cast<int>(i) == player_) continue;
        // Ten others stay unlisted: listing him would leave ten, fewer than a sale leaves.
        if (unlisted < 10) {
            q.on_sale = 0;
            ++unlisted;
        } else {
            q.on_sale = 1;
        }
    }
    p().on_sale = 0;
    TForm44& form = OpenSale();
    driver_->Get<TMarkupRadioButton>("ck2").SetChecked(true);
    form.OptionClick(false);
    driver_->Get<Edit>("Edit2").SetText("500");
    driver_->AnswerModal(mrOk);
    form.Bt1Click();
    EXPECT_EQ(p().on_sale, 0);
    ASSERT_FALSE(driver_->Messages().empty());
}

TEST_F(SaleWindowTest, TwoHumanCoachesBidAndTheAuctionRunsToItsEnd) {
    Start(2);
    GameData& data = Game();
    const int seller = testing::OneComputerSeller();
    ASSERT_GE(seller, 0);
    const int first = data.game_state.human_clubs[0], second = data.game_state.human_clubs[1];
    for (int h : {first, second}) data.teams[h].cash = MoneyFromUnits(90'000'000);

    TForm23& form = driver_->screen().Create<TForm23>(AuctionStart{.count = 1});
    Auction& auction = form.auction();
    ASSERT_EQ(auction.phase(), AuctionPhase::kHumanBids);
    const int player = auction.player();
    EXPECT_EQ(data.players[player].team, seller);
    EXPECT_EQ(auction.bidding_club(), first);
    form.Show();
    driver_->Pump();
    EXPECT_NE(Html(*driver_, "Label15").find(data.teams[first].name.str()), std::string::npos);
    driver_->SavePng("auction_window.png");
    driver_->Get<Edit>("Edit1").SetText("1");
    driver_->Click("CHButton1");
    EXPECT_EQ(auction.bidding_club(), second);
    // Above the value and three times the price: the second coach wins outright.
    const std::int32_t value = MoneyToWholeUnits(data.players[player].value);
    const std::int32_t bid =
        (std::max(value, 3 * auction.current_price()) + 1'000) / 1'000 * 1'000 + 1'000;
    driver_->Get<Edit>("Edit1").SetText(std::to_string(bid / 1'000));
    driver_->Click("CHButton1");
    ASSERT_EQ(auction.phase(), AuctionPhase::kResult);
    EXPECT_EQ(auction.buyer(), second);
    EXPECT_EQ(data.players[player].team, second);
    EXPECT_EQ(Html(*driver_, "Label16"), "<SHAD>Vendido ao " + data.teams[second].name.str() +
                                             " por $" + FormatMoneyInWords(bid) + "</SHAD>");
    driver_->SavePng("auction_window_result.png");
    driver_->Advance(2'400);
    EXPECT_EQ(auction.phase(), AuctionPhase::kResult);
    driver_->Advance(400);
    EXPECT_EQ(auction.phase(), AuctionPhase::kFinished);
}

// The auction's card shows the player's nationality by its whole flag, stretched into its corner,
// and its texts dark on the card's light fill, each drawn once, at the small screen and the wide
// one: a bidder reads them.
TEST_F(SaleWindowTest, TheAuctionCardShowsTheWholeFlagAndReadsCleanly) {
    Start(2);
    ASSERT_GE(testing::OneComputerSeller(), 0);
    for (const int h : Game().game_state.human_clubs)
        if (h >= 0) Game().teams[h].cash = MoneyFromUnits(90'000'000);
    // Every flag a picture larger than its place, each quarter of its own colour.
    std::vector<Picture>& flags = flag_pictures();
    const std::vector<Picture> kept = flags;
    Picture quarters(48, 32);
    for (int y = 0; y < 32; ++y)
        for (int x = 0; x < 48; ++x)
            quarters.SetPixelARGB(x, y,
                                  y < 16 ? (x < 24 ? 0xFFC00000u : 0xFF00C000u)
                                         : (x < 24 ? 0xFF0000C0u : 0xFFC0C000u));
    flags.assign(kFlagPictureEntries, quarters);
    for (const auto& [width, height] : {std::pair{800, 600}, std::pair{1920, 1080}}) {
        SCOPED_TRACE(width);
        driver_.reset();  // one screen at a time
        driver_ = std::make_unique<TestDriver>(width, height);
        TForm23& form = driver_->screen().Create<TForm23>(AuctionStart{.count = 1});
        form.Show();
        driver_->Pump();
        for (const char* panel : {"cardpanel", "page0"}) {
            SCOPED_TRACE(panel);
            int judged = 0;
            const auto faults =
                testing::SmearedOrFaintPanelTexts(driver_->screen(), driver_->Get(panel), &judged);
            EXPECT_GE(judged, 2);
            EXPECT_TRUE(faults.empty()) << ::testing::PrintToString(faults);
        }
        // The flag's four quarters show where the picture has them.
        const auto& image = driver_->Get<Image>("Image1");
        const Picture& flag = image.GetPicture();
        ASSERT_FALSE(flag.empty());
        driver_->Pump();
        const Point at = image.ClientToScreen({0, 0});
        for (const auto& [fx, fy] : {std::pair{0.25, 0.25}, std::pair{0.75, 0.75},
                                     std::pair{0.25, 0.75}, std::pair{0.75, 0.25}}) {
            const TColor shown =
                driver_->screen().PixelAt(at.x + static_cast<int>(fx * image.Width()),
                                          at.y + static_cast<int>(fy * image.Height()));
            const TColor drawn = ARGBToColor(flag.PixelARGB(static_cast<int>(fx * flag.width()),
                                                            static_cast<int>(fy * flag.height())));
            for (int shift : {0, 8, 16})
                EXPECT_NEAR((shown >> shift) & 0xFF, (drawn >> shift) & 0xFF, 48)
                    << fx << "," << fy << " of a flag of " << flag.width() << "x" << flag.height();
        }
        form.Release();
        driver_->Pump();
    }
    flags = kept;
}

// The screens players have: the small one, the standard ones and the two wide ones.
constexpr std::pair<int, int> kScreenSizes[] = {
    {800, 600}, {1024, 768}, {1280, 800}, {1366, 768}, {1920, 1080}};

// What a label shows of its text: the lines its letters are drawn on, top to bottom, each the
// runs drawn on it left to right (a shadow's copy once), and the runs whose letters reach past
// the label or are cut at its edge.
struct LabelLines {
    std::vector<std::string> lines;
    std::vector<std::string> outside;
};

LabelLines DrawnLinesOf(Screen& screen, Control& label) {
    ForEachControl(*label.Parent(), [](Control& c) {
        if (auto* panel = dynamic_cast<TUiSmoothPanel*>(&c)) panel->Changed();
    });
    const std::vector<DrawnText> texts = testing::PaintedScreenTexts(screen);
    const Rect box = testing::ScreenRect(label);
    // A run stands on a line when the middle of its letters lies within the line's first run's
    // letters: a dash's letters are the middle of its line.
    struct Line {
        int top, bottom;
        std::vector<const DrawnText*> runs;
    };
    std::vector<Line> lines;
    LabelLines shown;
    for (const DrawnText& t : texts) {
        if (t.painter != &label || t.text.find_first_not_of(' ') == std::string::npos) continue;
        const int middle = t.top + t.height / 2;
        const auto line = std::find_if(lines.begin(), lines.end(), [&](const Line& l) {
            return middle >= l.top && middle < l.bottom;
        });
        Line& on =
            line != lines.end() ? *line : lines.emplace_back(Line{t.top, t.top + t.height, {}});
        if (std::any_of(on.runs.begin(), on.runs.end(), [&](const DrawnText* r) {
                return r->text == t.text && std::abs(r->left - t.left) <= 3;
            }))
            continue;
        on.runs.push_back(&t);
        const Rect ink = testing::LettersBox(t);
        if (ink.left < box.left || ink.top < box.top || ink.right > box.right ||
            ink.bottom > box.bottom || t.cut_left >= 2 || t.cut_right >= 2)
            shown.outside.push_back(t.text);
    }
    std::sort(lines.begin(), lines.end(),
              [](const Line& a, const Line& b) { return a.top < b.top; });
    for (Line& l : lines) {
        std::sort(l.runs.begin(), l.runs.end(),
                  [](const DrawnText* a, const DrawnText* b) { return a->left < b->left; });
        std::string text;
        for (const DrawnText* r : l.runs) text += r->text;
        while (!text.empty() && text.back() == ' ') text.pop_back();
        shown.lines.push_back(text);
    }
    return shown;
}

// The coach asked, his club and his cash, the figure he needs most, read whole on the bidder's
// line at every screen size: with the longest name a coach's record holds (25 characters), the
// widest club name of the database and the most cash a club holds written out to its last
// "mil", the cash goes whole to a second line; a short line stays on one. Its letters stay
// inside the line, and the line clear of the bid below it and the bid's warnings.
TEST_F(SaleWindowTest, TheBiddersLineShowsHisCashWholeAtEveryScreenSize) {
    // Widest in the line's own font; read before the game starts, in a game of its own.
    const std::string widest_club =
        testing::SampleClubNamesWidestFirst(Font{"Arial", 9, fsBold, clBlack}).front();
    Start(1);
    ASSERT_GE(testing::OneComputerSeller(), 0);
    GameData& data = Game();
    t_team& bidder = data.teams[user_];
    const struct {
        const char* what;
        const char* coach;
        std::string club;
        Money cash;
        std::size_t lines;
        bool shortened = false;  // the name gives way, cut short with "…"
    } cases[] = {
        {"the widest", "Wellington Magalhães Gonçalves", widest_club, kCashLimit, 2},
        {"the widest with millions", "Wellington Magalhães Gonçalves", widest_club,
         MoneyFromUnits(12'345'678), 2},
        {"a short line", "Zé", "Ajax", MoneyFromUnits(12'345'678), 1},
        // The widest name a coach can type, 25 of the widest letter, fits beside the widest
        // club of the database; beside a club named so too, the name gives way to the cash.
        {"the widest typed name", "WWWWWWWWWWWWWWWWWWWWWWWWW", widest_club, kCashLimit, 2},
        {"the widest typed name and club", "WWWWWWWWWWWWWWWWWWWWWWWWW", "WWWWWWWWWWWWWWWWWWWWWWWWW",
         kCashLimit, 2, true},
    };
    for (const auto& c : cases) {
        data.coaches[bidder.coach].name.set(c.coach);
        bidder.name.set(c.club);
        bidder.cash = c.cash;
        const std::string figure = "$" + FormatMoneyInWords(MoneyToWholeUnits(c.cash));
        const std::string whole = data.coaches[bidder.coach].name.str() + " (" + bidder.name.str() +
                                  ") - Dinheiro em caixa: " + figure;
        for (const auto& [width, height] : kScreenSizes) {
            SCOPED_TRACE(std::string(c.what) + " at " + std::to_string(width) + "x" +
                         std::to_string(height));
            driver_.reset();  // one screen at a time
            driver_ = std::make_unique<TestDriver>(width, height);
            TForm23& form = driver_->screen().Create<TForm23>(AuctionStart{.count = 1});
            ASSERT_EQ(form.auction().bidding_club(), user_);
            for (const char* warning : {"Label7", "Label17"})
                ControlNamed<Control>(form, warning).SetVisible(true);
            form.Show();
            driver_->Pump();
            Control& line = driver_->Get("Label15");
            const LabelLines shown = DrawnLinesOf(driver_->screen(), line);
            std::string read;
            for (const std::string& l : shown.lines) read += (read.empty() ? "" : " ") + l;
            if (c.shortened) {
                const std::string rest =
                    "… (" + bidder.name.str() + ") - Dinheiro em caixa: " + figure;
                EXPECT_TRUE(read.starts_with("WW") && read.ends_with(rest)) << read;
            } else {
                EXPECT_EQ(read, whole);
            }
            EXPECT_EQ(shown.outside, std::vector<std::string>{});
            EXPECT_EQ(shown.lines.size(), c.lines) << ::testing::PrintToString(shown.lines);
            EXPECT_TRUE(!shown.lines.empty() &&
                        shown.lines.back().find(figure) != std::string::npos)
                << "the cash not whole on the last line: " << ::testing::PrintToString(shown.lines);
            const Rect at = testing::ScreenRect(line);
            for (const char* below :
                 {"Label4", "Edit1", "Label18", "CHButton1", "Label7", "Label17"}) {
                const Rect other = testing::ScreenRect(driver_->Get(below));
                EXPECT_TRUE(at.bottom <= other.top) << below;
                EXPECT_TRUE(testing::ScreenRect(driver_->Get("page0")).encloses(other)) << below;
            }
            if (&c == &cases[0])
                driver_->SavePng("auction_bidder_" + std::to_string(width) + ".png");
            form.Release();
            driver_->Pump();
        }
    }
}

// A script driving the real game finds "Ofertar" where the game's report of the screen says it
// lies: a click in the middle of that place bids (nothing, the box empty) at every screen size,
// and the turn goes to the next coach.
TEST_F(SaleWindowTest, TheScreenReportLeadsAClickToOfertarAtEveryScreenSize) {
    Start(2);
    ASSERT_GE(testing::OneComputerSeller(), 0);
    const int first = Game().game_state.human_clubs[0], second = Game().game_state.human_clubs[1];
    for (const auto& [width, height] : kScreenSizes) {
        SCOPED_TRACE(std::to_string(width) + "x" + std::to_string(height));
        driver_.reset();  // one screen at a time
        driver_ = std::make_unique<TestDriver>(width, height);
        TForm23& form = driver_->screen().Create<TForm23>(AuctionStart{.count = 1});
        form.Show();
        driver_->Pump();
        ASSERT_EQ(form.auction().bidding_club(), first);
        const auto lines = testing::ReadReport(ShownControlsReport(driver_->screen()));
        ASSERT_TRUE(lines.contains("CHButton1"));
        EXPECT_EQ(lines.at("CHButton1").caption, "Ofertar");
        const Point middle = testing::Middle(lines.at("CHButton1").place);
        driver_->MouseMove(middle);
        driver_->MouseDown(middle);
        driver_->MouseUp(middle);
        EXPECT_EQ(form.auction().bidding_club(), second);
        form.Release();
        driver_->Pump();
    }
}

TEST_F(SaleWindowTest, AuctionFromTheSaleWindowIsModal) {
    Start(2);
    p().contract_end = TodayDate(Game()) - 1;
    bool seen = false;
    driver_->Then([this, &seen] {
        driver_->Get<Edit>("Edit1").SetText("100");
        driver_->Then([this, &seen] {
            // The auction window runs in a modal loop of its own: nothing behind it can close.
            Form* top = driver_->screen().ActiveForm();
            ASSERT_NE(top, nullptr);
            EXPECT_EQ(top->Name(), "Form23");
            EXPECT_TRUE(top->Modal());
            seen = true;
            // The other coach passes; the result shows, then the window closes by itself.
            if (driver_->Exists("CHButton1") && driver_->Get("CHButton1").Visible())
                driver_->Click("CHButton1");
            driver_->Advance(3'000);
        });
        driver_->Click("bt1");
    });
    ShowSaleWindow(player_);
    EXPECT_TRUE(seen);
}

TEST_F(SaleWindowTest, SellsThePlayerInAnAuctionToTheOtherCoach) {
    Start(2);
    GameData& data = Game();
    p().contract_end = TodayDate(data) - 1;  // no release penalty
    const int other = data.game_state.human_clubs[1];
    data.teams[other].cash = MoneyFromUnits(90'000'000);
    const Money user_cash = data.teams[user_].cash, other_cash = data.teams[other].cash;
    const int squad = data.teams[user_].squad_size;
    // Above the value and three times the starting price: the other coach wins outright.
    const std::int32_t bid = (MoneyToWholeUnits(p().value) / 1000 + 400) * 1000;
    driver_->Then([this, bid] {
        driver_->Get<Edit>("Edit1").SetText("100");
        driver_->Then([this, bid] {
            EXPECT_NE(Html(*driver_, "Label15")
                          .find(Game().teams[Game().game_state.human_clubs[1]].name.str()),
                      std::string::npos);
            driver_->Get<Edit>("Edit1").SetText(std::to_string(bid / 1000));
            driver_->Click("CHButton1");
            EXPECT_NE(Html(*driver_, "Label16").find("Vendido ao "), std::string::npos);
            driver_->Advance(3'000);
        });
        driver_->Click("bt1");
    });
    ShowSaleWindow(player_);
    EXPECT_EQ(p().team, other);
    EXPECT_EQ(MoneyToWholeUnits(data.teams[user_].cash - user_cash), bid);
    EXPECT_EQ(other_cash - data.teams[other].cash, MoneyFromUnits(bid));
    EXPECT_EQ(data.teams[user_].squad_size, squad - 1);
}

TEST_F(SaleWindowTest, RoundCloseHandOverHoldsAsManyAuctionsAsItAskedFor) {
    Start(1);
    GameData& data = Game();
    ASSERT_GE(testing::OneComputerSeller(), 0);
    data.teams[user_].cash = MoneyFromUnits(90'000'000);
    data.auction_count = 2;
    ConnectGameWindows();
    // The coach passes on every auction; the window moves on after each result.
    int held = 0, asked = 0;
    std::function<void()> pass = [&] {
        auto* form = dynamic_cast<TForm23*>(driver_->screen().ActiveForm());
        if (form == nullptr) return;
        held = form->auction().auctions_held();
        if (form->auction().phase() == AuctionPhase::kHumanBids) {
            ++asked;
            driver_->Click("CHButton1");
        } else {
            driver_->Advance(3'000);
        }
        driver_->Then(pass);
    };
    driver_->Then(pass);
    RoundResultsNextScreen()(NextScreen::kAuction);
    EXPECT_EQ(held, 2);
    EXPECT_EQ(asked, 2);
    EXPECT_NE(MainWindow(), nullptr);
}

}  // namespace
}  // namespace kv
