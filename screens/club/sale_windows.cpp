/*
 * Builds two modal windows from layout tables. The sale window lets the coach choose between an
 * auction with a starting price and a listing at a fixed asking price for one player; it only
 * records that choice in its fields. ShowSaleWindow reads those fields after the modal loop,
 * releases the form, and opens the auction window when an auction was chosen. The auction window
 * owns an Auction and moves it forward on a 250 ms timer and after each bid. Step maps the
 * auction's phase onto the panel on show. Each window's main button is lit through a FigureGate
 * that asks a problem function about the typed figure.
 */
#include "screens/club/sale_windows.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "core/field_readers.h"
#include "core/game_data.h"
#include "core/markup_escape.h"
#include "core/money.h"
#include "core/money_text.h"
#include "core/picture_paths.h"
#include "core/text_tables.h"
#include "platform/base/utf8.h"
#include "platform/window/edit.h"
#include "platform/window/image.h"
#include "platform/window/message_box.h"
#include "platform/window/screen.h"
#include "platform/window/timer.h"
#include "screens/club/club_window_parts.h"
#include "screens/main/main_window.h"
#include "screens/match/fitted_text.h"
#include "screens/start/figure_edit.h"
#include "screens/start/game_pictures.h"
#include "screens/start/window_background.h"
#include "screens/start/window_keys.h"
#include "screens/start/window_layout.h"
#include "season/purchase_negotiation.h"
#include "season/transfers.h"
#include "ui/controls/control_classes.h"
#include "ui/controls/glow_button.h"
#include "ui/markup/markup_control_classes.h"
#include "ui/markup/markup_label.h"
#include "ui/markup/markup_radio_button.h"

namespace kv {
namespace {

// Both layouts use this one registration, so smooth, markup and figure-edit classes must all be
// known before either window's controls are built by class name.
void RegisterSaleClasses() {
    RegisterSmoothControlClasses();
    RegisterMarkupControlClasses();
    RegisterFigureEditClass();
}

constexpr LayoutFont kText = {"Arial", 8, fsBold, clWhite};
constexpr LayoutFont kPanelFont = {"Arial", 8, fsBold, kPanelTextColour};
const std::initializer_list<LayoutProperty> kMarkup = {{"Transparent", "True"}};

// The caption defaults to empty for labels that are filled at run time. The parent's first
// character decides both the font and the property set, so a label inside a panel never gets the
// window's transparent-only properties.
LayoutControl Text(const char* name, LayoutBounds bounds, const char* caption = "",
                   const char* parent = "") {
    return {.name = name,
            .class_name = "TMarkupLabel",
            .parent = parent,
            .bounds = bounds,
            .caption = caption,
            // White on the window's dark background, dark on a panel's light fill.
            .font = *parent != '\0' ? kPanelFont : kText,
            .properties = *parent != '\0' ? kPanelText : kMarkup};
}

// Each radio option owns a price box and a label for the price in words: ck1 with Edit1 and
// Label6, ck2 with Edit2 and Label10. Edit2 starts disabled because ck1 starts checked. Label11 to
// Label13 are the penalty notes, which the constructor hides when there is no penalty. In that
// case it moves both buttons up by the same design distance. bt1 takes focus before the cancel
// button, with tab order 4 against 5.
const LayoutControl kSaleControls[] = {
    Text("Label2", {16, 14, 130, 18}, "<SHAD>Venda do jogador:</SHAD>"),
    {.name = "Label3",
     .class_name = "TMarkupLabel",
     .bounds = {146, 12, 230, 20},
     .font = {"Arial", 10, fsBold, clYellow},
     .properties = kMarkup},
    Text("Label7", {16, 44, 300, 18}, "<SHAD>Escolha uma opção:</SHAD>"),
    {.name = "ck1",
     .class_name = "TMarkupRadioButton",
     .bounds = {16, 70, 340, 18},
     .caption = "<SHAD>Vender jogador no leilão</SHAD>",
     .font = kText,
     .properties = {{"TabOrder", "0"}, {"Transparent", "True"}, {"Checked", "True"}}},
    Text("Label5", {40, 98, 100, 18}, "<SHAD>Preço inicial:</SHAD>"),
    {.name = "Edit1",
     .class_name = "TFigureEdit",
     .bounds = {140, 94, 70, 21},
     .properties = {{"MaxLength", "6"}, {"TabOrder", "1"}}},
    Text("Label4", {216, 98, 140, 18}, "<SHAD>(em milhares de $)</SHAD>"),
    Text("Label6", {140, 120, 220, 18}),
    {.name = "ck2",
     .class_name = "TMarkupRadioButton",
     .bounds = {16, 150, 340, 18},
     .caption = "<SHAD>Colocar à venda à espera de um comprador:</SHAD>",
     .font = kText,
     .properties = {{"TabOrder", "2"}, {"Transparent", "True"}}},
    Text("Label8", {40, 178, 100, 18}, "<SHAD>Preço fixado:</SHAD>"),
    {.name = "Edit2",
     .class_name = "TFigureEdit",
     .bounds = {140, 174, 70, 21},
     .properties = {{"MaxLength", "6"}, {"TabOrder", "3"}, {"Enabled", "False"}}},
    Text("Label9", {216, 178, 140, 18}, "<SHAD>(em milhares de $)</SHAD>"),
    Text("Label10", {140, 200, 220, 18}),
    Text("Label11", {16, 228, 350, 32},
         "<SHAD>(jogadores com contrato pagam uma multa de rescisão na venda de acordo com o "
         "tempo de contrato que falta)</SHAD>"),
    Text("Label12", {16, 266, 220, 18}, "<SHAD>Multa estimada para este jogador:</SHAD>"),
    {.name = "Label13",
     .class_name = "TMarkupLabel",
     .bounds = {236, 266, 140, 18},
     .font = {"Arial", 8, fsBold, clYellow},
     .properties = kMarkup},
    // The two buttons side by side share one size.
    {.name = "SchemeButton1",
     .class_name = "TUiGlowButton",
     .bounds = {112, 300, 125, 28},
     .caption = "Cancelar",
     .properties = {{"TabOrder", "5"}}},
    {.name = "bt1",
     .class_name = "TUiGlowButton",
     .bounds = {247, 300, 125, 28},
     .caption = "Iniciar leilão",
     .properties = {{"TabOrder", "4"}}},
};

// The card panel holds the player's details, written by ShowAuction. page0 (bidding) and page1
// (result) share the same bounds, and only one is visible at a time: ShowAuction shows page0 and
// ShowResult shows page1. Label7 and Label17 start hidden; OfferClick shows them for the two
// refused or adjusted bid answers. The bid box allows five digits, one fewer than the sale
// window's price boxes.
const LayoutControl kAuctionControls[] = {
    {.name = "escudo",
     .class_name = "TImage",
     .bounds = {16, 12, 56, 56},
     .properties = {{"Stretch", "True"}, {"Proportional", "True"}, {"Center", "True"}}},
    {.name = "l1",
     .class_name = "TMarkupLabel",
     .bounds = {80, 28, 420, 20},
     .font = {"Arial", 10, fsBold, clYellow},
     .properties = kMarkup},
    {.name = "cardpanel", .class_name = "TUiSmoothPanel", .bounds = {16, 76, 488, 150}},
    {.name = "jlnome",
     .class_name = "TMarkupLabel",
     .parent = "cardpanel",
     .bounds = {10, 8, 300, 20},
     .font = {"Arial", 11, fsBold, kPanelHeadingColour},
     .properties = kPanelText},
    // The nationality's flag, whole, in the card's corner whatever the size of its picture.
    {.name = "Image1",
     .class_name = "TImage",
     .parent = "cardpanel",
     .bounds = {452, 10, 24, 16},
     .properties = {{"Stretch", "True"}}},
    Text("jlpos", {10, 34, 150, 16}, "", "cardpanel"),
    Text("jlforca", {170, 34, 150, 16}, "", "cardpanel"),
    Text("jlage", {330, 34, 150, 16}, "", "cardpanel"),
    Text("Label6", {10, 54, 466, 16}, "", "cardpanel"),
    Text("jlenergia", {10, 74, 150, 16}, "", "cardpanel"),
    Text("jlpais", {170, 74, 150, 16}, "", "cardpanel"),
    Text("jlsalario", {330, 74, 150, 16}, "", "cardpanel"),
    Text("jlj", {10, 94, 150, 16}, "", "cardpanel"),
    Text("jlg", {170, 94, 150, 16}, "", "cardpanel"),
    Text("jlca", {330, 94, 150, 16}, "", "cardpanel"),
    Text("jlstatus", {10, 114, 300, 16}, "", "cardpanel"),
    Text("jlpasse", {10, 130, 466, 16}, "", "cardpanel"),
    {.name = "page0", .class_name = "TUiSmoothPanel", .bounds = {16, 234, 488, 150}},
    Text("Label3", {10, 6, 466, 32},
         "<SHAD>Faça aqui sua oferta em milhares de $, por exemplo: 300 equivale a 300 mil, "
         "1200 a 1 milhão e duzentos etc</SHAD>",
         "page0"),
    // The coach asked, his club and his cash: two lines, so that the longest names leave the
    // cash whole on the second (ShowBidder keeps it from breaking).
    {.name = "Label15",
     .class_name = "TMarkupLabel",
     .parent = "page0",
     .bounds = {10, 42, 466, 34},
     .font = {"Arial", 9, fsBold, kPanelHeadingColour},
     .properties = kPanelText},
    Text("Label4", {10, 86, 80, 18}, "<SHAD>Sua oferta:</SHAD>", "page0"),
    {.name = "Edit1",
     .class_name = "TFigureEdit",
     .parent = "page0",
     .bounds = {90, 82, 80, 21},
     .properties = {{"MaxLength", "5"}, {"TabOrder", "0"}}},
    Text("Label18", {180, 86, 200, 18}, "", "page0"),
    {.name = "CHButton1",
     .class_name = "TUiGlowButton",
     .parent = "page0",
     .bounds = {376, 80, 100, 26},
     .caption = "Ofertar",
     .properties = {{"TabOrder", "1"}}},
    {.name = "Label7",
     .class_name = "TMarkupLabel",
     .parent = "page0",
     .bounds = {10, 110, 466, 18},
     .caption = "<SHAD>Valor maior que seu dinheiro em caixa</SHAD>",
     .font = {"Arial", 8, fsBold, kRefusedFigureColour},
     .properties = {{"Transparent", "True"}, {"Visible", "False"}}},
    {.name = "Label17",
     .class_name = "TMarkupLabel",
     .parent = "page0",
     .bounds = {10, 128, 466, 18},
     .caption = "<SHAD>Saldo negativo, seu lance foi 0.</SHAD>",
     .font = {"Arial", 8, fsBold, kRefusedFigureColour},
     .properties = {{"Transparent", "True"}, {"Visible", "False"}}},
    {.name = "page1",
     .class_name = "TUiSmoothPanel",
     .bounds = {16, 234, 488, 150},
     .properties = {{"Visible", "False"}}},
    {.name = "escudo2",
     .class_name = "TImage",
     .parent = "page1",
     .bounds = {10, 40, 64, 64},
     .properties = {{"Stretch", "True"}, {"Proportional", "True"}, {"Center", "True"}}},
    {.name = "Label16",
     .class_name = "TMarkupLabel",
     .parent = "page1",
     .bounds = {84, 62, 392, 20},
     .font = {"Arial", 10, fsBold, kPanelHeadingColour},
     .properties = kPanelText},
};

// The text goes in as it is, not escaped, so callers pass either markup they built or text they
// have escaped themselves.
std::string Shad(const std::string& text) {
    return "<SHAD>" + text + "</SHAD>";
}

// Mark-up that breaks at none of its blanks: each is written as a non-breaking one.
std::string Unbroken(const std::string& text) {
    std::string markup;
    // Only plain spaces are replaced and every other character is copied unescaped, so "a b c"
    // becomes "a&nbsp;b&nbsp;c".
    for (const char c : text) markup += c == ' ' ? std::string("&nbsp;") : std::string(1, c);
    return markup;
}

// Any of three cases gives an empty Picture, which leaves the image blank: a team outside the
// table (such as a buyer index below zero when nobody bought), an empty crest path, or a failed
// load.
Picture CrestOf(const GameData& data, int team) {
    Picture crest;
    const std::string path = InTable(data.teams, team) ? BuildCrestPath(data, team) : "";
    if (path.empty() || !crest.LoadFromFile(path)) return Picture();
    return crest;
}

}  // namespace

// The days left are rounded to the nearest whole day before the rate is looked up, and the rate is
// shown as a whole percent. For example, a rate of 0.25 becomes "25% do valor total".
std::string ReleasePenaltyNote(const GameData& data, int player) {
    const t_player& p = data.players[player];
    const TDateTime today = TodayDate(data);
    // A contract ending today or earlier counts as not running, so no note is shown.
    if (!(p.contract_end > today)) return {};
    const int days = static_cast<int>(std::nearbyint(p.contract_end - today));
    const double rate = ReleasePenaltyRate(days);
    // A contract with days left can still carry no penalty; a zero or negative rate also gives an
    // empty note, which hides the notes in the window.
    if (rate <= 0) return {};
    return std::to_string(static_cast<int>(std::lround(rate * 100))) + "% do valor total";
}

// These client sizes are the design size. The constructor shrinks the height again when the player
// owes no release penalty.
const WindowLayout kForm44Layout = {
    .name = "Form44",
    .class_name = "TForm44",
    .client_width = 388,
    .client_height = 340,
    .font = {"Arial", 8, 0, clWindowText},
    .color = static_cast<TColor>(0x3A5A2A),
    .properties = {{"BorderStyle", "bsNone"}, {"Position", "poScreenCenter"}},
    .controls = kSaleControls,
    .register_classes = RegisterSaleClasses,
};

const WindowLayout kForm23Layout = {
    .name = "Form23",
    .class_name = "TForm23",
    .client_width = 520,
    .client_height = 396,
    .font = {"Arial", 8, 0, clWindowText},
    .color = static_cast<TColor>(0x3A5A2A),
    .properties = {{"BorderStyle", "bsNone"}, {"Position", "poScreenCenter"}},
    .controls = kAuctionControls,
    .register_classes = RegisterSaleClasses,
};

// The layout must be built first, because every ControlNamed call below looks up a control it
// created. The change and click handlers, and the gate's watch on both boxes, are wired before the
// boxes get their first texts.
TForm44::TForm44(int player) : Form("Form44"), player_(player) {
    BuildWindowLayout(*this, kForm44Layout);
    TileGameBackground(*this);
    AnswerWindowKeys(
        *this, {.escape = [this] { Close(); }, .before_controls = true, .pass_keys_on = true});
    const GameData& data = Game();
    const t_player& p = data.players[player];
    ControlNamed<TMarkupLabel>(*this, "Label3").SetHTMLText(Shad(p.name.str()));
    // The value is taken in whole units and divided by 1000 with integer division, so 1,234,567
    // shows as "1234". Both boxes start from this figure unless the player is already on sale, in
    // which case Edit2 shows his current asking price.
    const std::string thousands = std::to_string(MoneyToWholeUnits(p.value) / 1000);
    auto& edit1 = ControlNamed<Edit>(*this, "Edit1");
    auto& edit2 = ControlNamed<Edit>(*this, "Edit2");
    edit1.on_change = [this] { Edit1Change(); };
    edit2.on_change = [this] { Edit2Change(); };
    auto& ck1 = ControlNamed<TMarkupRadioButton>(*this, "ck1");
    auto& ck2 = ControlNamed<TMarkupRadioButton>(*this, "ck2");
    ck1.on_click = [this] { OptionClick(true); };
    ck2.on_click = [this] { OptionClick(false); };
    // The button acts on the chosen option's box alone, and is lit only while it holds a price.
    button_gate_.Guard(ControlNamed<Control>(*this, "bt1"),
                       [this] { return PriceProblem(ChosenPriceBox()); });
    // Both boxes are watched, so typing in either one asks the gate again, even though only the
    // chosen option's box decides it.
    for (Edit* box : {&edit1, &edit2}) button_gate_.Watch(*box);
    edit1.SetText(thousands);
    edit2.SetText(p.on_sale ? std::to_string(MoneyToWholeUnits(p.asking_price) / 1000) : thousands);
    Edit1Change();
    // A player already on sale opens on the fixed-price option: OptionClick enables Edit2,
    // disables Edit1 and recaptions the button to match.
    if (p.on_sale) {
        ck2.SetChecked(true);
        OptionClick(false);
    }
    const std::string note = ReleasePenaltyNote(data, player);
    // penalty_ decides which of the two kinds ShownKind reports.
    penalty_ = !note.empty();
    if (note.empty()) {
        for (const char* name : {"Label11", "Label12", "Label13"})
            ControlNamed<Control>(*this, name).SetVisible(false);
        // No penalty to explain: the buttons move up into the freed space, as tall on this
        // screen as the notes' 76 design pixels.
        const int freed = ScaledToScreen(76);
        // The window's height shrinks by the same amount as the buttons move, so the margin below
        // them stays the same. At a scale of 1, the 340 design pixels become 264.
        for (const char* name : {"SchemeButton1", "bt1"}) {
            Control& button = ControlNamed<Control>(*this, name);
            button.SetTop(button.Top() - freed);
        }
        SetClientSize(ClientWidth(), ClientHeight() - freed);
    } else {
        ControlNamed<TMarkupLabel>(*this, "Label13").SetHTMLText(Shad(note));
    }
    ControlNamed<TUiGlowButton>(*this, "bt1").on_click = [this] { Bt1Click(); };
    ControlNamed<TUiGlowButton>(*this, "SchemeButton1").on_click = [this] { Close(); };
    // DoCreate runs last, once every control has its text, visibility and position.
    DoCreate();
}

// The box's figure is checked against kMaxTypedThousands, with a prompt for an empty or
// non-numeric entry. An empty result means the box holds a usable price.
std::string TForm44::PriceProblem(const char* edit_name) {
    return TypedFigureProblem(ControlNamed<TFigureEdit>(*this, edit_name).Figure(),
                              "Digite o preço em milhares de $", kMaxTypedThousands);
}

// The gate's check and Bt1Click both go through this choice, so the box of the option not chosen
// never affects the button or the price.
const char* TForm44::ChosenPriceBox() {
    return ControlNamed<TMarkupRadioButton>(*this, "ck1").Checked() ? "Edit1" : "Edit2";
}

// A zero price is replaced by "1000" and the function returns without writing the words. Any other
// valid figure is shown in words after multiplying by 1000, so 1500 becomes the wording of
// 1,500,000. Invalid text keeps the refusal, in the refused colour.
void TForm44::PriceChange(const char* edit_name, const char* words) {
    auto& edit = ControlNamed<TFigureEdit>(*this, edit_name);
    const TypedFigure thousands = edit.Figure();
    if (thousands.ok() && thousands.value == 0) {
        // A price of nothing becomes the usual starting price, which the coach sees in the box.
        edit.SetText("1000");
        return;
    }
    // Any other text that is no price stays as typed, with the reason, while the coach may
    // still be typing a figure in groups ("1 5" on the way to "1 500").
    const std::string problem = PriceProblem(edit_name);
    ControlNamed<TMarkupLabel>(*this, words)
        .SetHTMLText(Shad(
            problem.empty() ? FormatMoneyInWords(static_cast<std::int32_t>(thousands.value * 1000))
                            : InRefusedColour(problem)));
}

// Edit1, the auction's starting price, writes its words under itself in Label6.
void TForm44::Edit1Change() {
    PriceChange("Edit1", "Label6");
}

// Edit2, the fixed asking price, writes its words in Label10.
void TForm44::Edit2Change() {
    PriceChange("Edit2", "Label10");
}

// Only the chosen option's box is enabled. The gate is asked again because the box it reads has
// just changed.
void TForm44::OptionClick(bool auction) {
    ControlNamed<Control>(*this, "Edit1").SetEnabled(auction);
    ControlNamed<Control>(*this, "Edit2").SetEnabled(!auction);
    ControlNamed<Control>(*this, "bt1").SetCaption(auction ? "Iniciar Leilão" : "Colocar à venda");
    button_gate_.Ask();
}

// An auction is only recorded here: the price and the flag are stored and the window closes, and
// ShowSaleWindow starts the auction after releasing this form. A fixed price is listed right away;
// if ListForSale refuses, the window stays open with an explanation and listed_ stays false.
void TForm44::Bt1Click() {
    // The chosen option's box, read again: a price refused there starts nothing and lists
    // nothing, whatever the other box holds.
    if (!button_gate_.Ask()) return;
    GameData& data = Game();
    const bool auction = ControlNamed<TMarkupRadioButton>(*this, "ck1").Checked();
    // The typed figure is in thousands, so 250 becomes a price of 250,000.
    const auto price = static_cast<std::int32_t>(
        ControlNamed<TFigureEdit>(*this, ChosenPriceBox()).Figure().value * 1000);
    if (auction) {
        start_price_ = price;
        auction_chosen_ = true;
        Close();
        return;
    }
    if (!ListForSale(data, player_, price)) {
        ShowMessage(
            "Não é possível colocar este jogador à venda: o elenco ficaria com menos de "
            "11 jogadores fora da lista de venda.");
        return;
    }
    listed_ = true;
    Close();
}

// The Auction is created in the initializer list, before the layout and the timer that use it.
// Each timer tick first advances the auction to the current time, then redraws through Step. Begin
// is called after the timer exists, and Step runs once after DoCreate so the first panel is on
// show before the window is shown. If the auction has already finished by then, ShowAuctionWindow
// never shows the window.
TForm23::TForm23(const AuctionStart& start)
    : Form("Form23"), auction_(std::make_unique<Auction>(Game(), start)) {
    BuildWindowLayout(*this, kForm23Layout);
    TileGameBackground(*this);
    AnswerWindowKeys(*this, {.before_controls = true});
    auto& bid = ControlNamed<TFigureEdit>(*this, "Edit1");
    bid.on_change = [this] { ShowBid(); };
    ControlNamed<TUiGlowButton>(*this, "CHButton1").on_click = [this] { OfferClick(); };
    bid_gate_.Guard(ControlNamed<Control>(*this, "CHButton1"), [this] { return BidProblem(); });
    bid_gate_.Watch(bid);
    // The pause after each result runs on the window's clock.
    Timer& timer = AddComponent<Timer>("Timer1");
    timer.SetInterval(250);
    timer.on_timer = [this] {
        auction_->Tick(Screen::Get().Now());
        Step();
    };
    timer.SetEnabled(true);
    auction_->Begin(Screen::Get().Now());
    DoCreate();
    Step();
}

// The card is redrawn only when the auction number it shows no longer matches. During bidding the
// number on show is auctions_held(); during the result it is auctions_held() - 1, as ShowAuction
// stores it. For example, with three auctions held and a result showing, shown_auction_ must be 2
// for the card to stay. result_shown_ makes each result draw only once.
void TForm23::Step() {
    switch (auction_->phase()) {
        case AuctionPhase::kFinished:
            Close();
            return;
        case AuctionPhase::kHumanBids:
            if (shown_auction_ != auction_->auctions_held()) ShowAuction();
            ShowBidder();
            return;
        case AuctionPhase::kResult:
            if (shown_auction_ != auction_->auctions_held() - 1) ShowAuction();
            if (!result_shown_) ShowResult();
            return;
    }
}

// Clearing result_shown_ here lets the coming result of this auction be drawn. Table indexes are
// clamped to their ranges (kind 0–10, position 0–4, characteristics 0–13), so an out-of-range
// value shows the nearest entry. The method ends by bringing back the bid page with an empty box.
void TForm23::ShowAuction() {
    const GameData& data = Game();
    const int player = auction_->player();
    shown_auction_ = auction_->auctions_held();
    if (auction_->phase() == AuctionPhase::kResult) shown_auction_ -= 1;
    result_shown_ = false;
    const t_player& p = data.players[player];
    const int seller = auction_->seller();
    auto markup = [this](const char* name, const std::string& text) {
        ControlNamed<TMarkupLabel>(*this, name).SetHTMLText(text);
    };
    markup("l1", Shad(data.teams[seller].name.str() + " está leiloando o jogador:"));
    ControlNamed<Image>(*this, "escudo").SetPicture(CrestOf(data, seller));
    const int kind = std::clamp(data.game_state.match_kind, 0, 10);
    const auto position = position_names[static_cast<std::size_t>(std::clamp(p.position, 0, 4))];
    const auto c1 = static_cast<std::size_t>(std::clamp(p.characteristic1, 0, 13));
    const auto c2 = static_cast<std::size_t>(std::clamp(p.characteristic2, 0, 13));
    markup("jlnome", Shad(p.name.str()));
    markup("jlpos",
           Shad(std::string(position.substr(0, 1)) + "(" + (p.side == 1 ? "E" : "D") + ")"));
    markup("jlforca", Shad("<B>Força:</B> " + std::to_string(p.strength)));
    markup("Label6",
           Shad("<B>Principal característica:</B> " + std::string(characteristic_names[c1]) + "/" +
                std::string(characteristic_names[c2])));
    markup("jlage", Shad("<B>Idade:</B> " + std::to_string(p.age)));
    markup("jlenergia", Shad("<B>Energia:</B> " + std::to_string(p.energy) + "%"));
    markup("jlpais", Shad(std::string(CountryName(p.nationality))));
    markup("jlsalario", Shad("<B>Salário:</B> $" + FormatDigitGroups(MoneyToWholeUnits(p.wage))));
    // The second argument picks the count: 1 for the games label, 0 for the goals label.
    markup("jlj", Shad("<B>Jogos:</B> " + std::to_string(PlayerStatCount(player, 1))));
    markup("jlg", Shad("<B>Gols:</B> " + std::to_string(PlayerStatCount(player, 0))));
    markup("jlca", Shad("<B>Cartões:</B> " + std::to_string(p.yellow_cards[kind])));
    const std::string status = AuctionStatusText(data, player);
    markup("jlstatus", status.empty() ? "" : Shad("<B>Status:</B> " + status));
    markup("jlpasse",
           Shad("<B>Preço inicial:</B> " + FormatMoneyInWords(auction_->current_price())));
    const auto& flags = flag_pictures();
    // A nationality outside the flag list leaves the corner image empty instead of indexing past
    // the list.
    ControlNamed<Image>(*this, "Image1")
        .SetPicture(p.nationality >= 0 && p.nationality < static_cast<int>(flags.size())
                        ? flags[static_cast<std::size_t>(p.nationality)]
                        : Picture());
    ControlNamed<Control>(*this, "page0").SetVisible(true);
    ControlNamed<Control>(*this, "page1").SetVisible(false);
    ControlNamed<Edit>(*this, "Edit1").SetText("");
}

// With no bidding club (an index below zero), the label keeps its previous text. A coach outside
// the coaches table shows as an empty name. The club name and the coach name are escaped; the cash
// line is built by the code itself and is only made non-breaking.
void TForm23::ShowBidder() {
    const GameData& data = Game();
    const int club = auction_->bidding_club();
    if (club < 0) return;
    const t_team& t = data.teams[club];
    const std::string coach =
        InTable(data.coaches, t.coach) ? data.coaches[t.coach].name.str() : std::string();
    // Where the names leave no room for the cash on the first line, it goes whole to the second:
    // the figure a bidder needs most is never split, nor parted from what it is.
    const std::string cash =
        Unbroken("Dinheiro em caixa: $" + FormatMoneyInWords(MoneyToWholeUnits(t.cash)));
    const std::string club_name = EscapeMarkupText(t.name.str());
    // A name typed in the widest letters can fill the first line with the club and push the
    // cash below the second: the name gives way, cut short with "…", never the cash.
    ShowFitting(ControlNamed<TMarkupLabel>(*this, "Label15"), coach, 0,
                [&](const std::string& name) {
                    return Shad(EscapeMarkupText(name) + " (" + club_name + ")" + " - " + cash);
                });
}

// The kind follows result_shown_, not the auction's phase, so it names what the window is actually
// showing. A buyer index below zero means nobody bought.
std::string TForm23::ShownKind() const {
    if (!result_shown_) return "lances";
    return auction_->buyer() >= 0 ? "vendido" : "sem compradores";
}

// The result page replaces the bid page. Without a buyer, CrestOf leaves the crest blank.
void TForm23::ShowResult() {
    result_shown_ = true;
    const GameData& data = Game();
    ControlNamed<Control>(*this, "page0").SetVisible(false);
    ControlNamed<Control>(*this, "page1").SetVisible(true);
    ControlNamed<TMarkupLabel>(*this, "Label16")
        .SetHTMLText(Shad(AuctionResultText(data, auction_->buyer(), auction_->price())));
    ControlNamed<Image>(*this, "escudo2").SetPicture(CrestOf(data, auction_->buyer()));
}

std::string TForm23::BidProblem() {
    // An empty box is a bid of nothing.
    return TypedFigureProblem(ControlNamed<TFigureEdit>(*this, "Edit1").Figure(), {},
                              kMaxTypedThousands);
}

// A refusal is shown in the refused colour; otherwise a valid figure is shown in words. An empty
// box produces neither, so the label is cleared.
void TForm23::ShowBid() {
    const TypedFigure thousands = ControlNamed<TFigureEdit>(*this, "Edit1").Figure();
    std::string words;
    if (const std::string problem = BidProblem(); !problem.empty())
        words = InRefusedColour(problem);
    else if (thousands.ok())
        words = FormatMoneyInWords(static_cast<std::int32_t>(thousands.value * 1000));
    ControlNamed<TMarkupLabel>(*this, "Label18").SetHTMLText(words.empty() ? "" : Shad(words));
}

// Both warnings are hidden first, so only the latest answer's warning is on show. An empty box
// bids 0. A bid above the cash keeps the box as typed so the coach can lower it. A negative
// balance shows its warning but goes on, like any accepted bid, to clear the box and call Step.
void TForm23::OfferClick() {
    ControlNamed<Control>(*this, "Label7").SetVisible(false);
    ControlNamed<Control>(*this, "Label17").SetVisible(false);
    auto& edit = ControlNamed<TFigureEdit>(*this, "Edit1");
    if (!bid_gate_.Ask()) {
        ShowBid();  // the reason stays beside the box, and the coach bids again
        return;
    }
    const TypedFigure thousands = edit.Figure();
    const auto bid = static_cast<std::int32_t>(thousands.ok() ? thousands.value * 1000 : 0);
    const BidAnswer answer = auction_->Bid(bid, Screen::Get().Now());
    if (answer == BidAnswer::kAboveCash) {
        ControlNamed<Control>(*this, "Label7").SetVisible(true);
        return;
    }
    if (answer == BidAnswer::kNegativeBalance)
        ControlNamed<Control>(*this, "Label17").SetVisible(true);
    ControlNamed<TMarkupLabel>(*this, "Label18").SetHTMLText("");
    edit.SetText("");
    Step();
}

// The form is released whether or not it was shown. It is not shown when the auction already
// finished during construction.
void ShowAuctionWindow(const AuctionStart& start) {
    TForm23& form = Screen::Get().Create<TForm23>(start);
    if (form.auction().phase() != AuctionPhase::kFinished) form.ShowModal();
    form.Release();
}

// The main window opens only after the auction window's modal loop has returned.
void ShowRoundCloseAuctions(int count) {
    ShowAuctionWindow({.count = count});
    ShowMainWindow();
}

// Player 0 and indexes outside the players table open nothing and count as cancelled. The form's
// results are read before Release, since the form is not used after it.
bool ShowSaleWindow(int player) {
    if (!InTable(Game().players, player) || player == 0) return false;
    TForm44& form = Screen::Get().Create<TForm44>(player);
    form.ShowModal();
    const bool chosen = form.sale_chosen();
    const bool auction = form.auction_chosen();
    const std::int32_t price = form.start_price();
    form.Release();
    // Modal as well, so that nothing behind it closes while the auction runs.
    if (auction)
        ShowAuctionWindow({.player = player, .start_price = price, .from_sell_window = true});
    return chosen;
}

}  // namespace kv
