/*
 * Runs the purchase of another club's player through three borderless modal windows.
 * ShowPurchaseProposal opens TForm60, where the offer is typed in thousands and checked on every
 * change against the user club's cash. Its "Propor compra" first asks a human-managed seller
 * through ShowSellerAnswer (TForm49), then passes the offer to AnswerProposal. A player's refusal
 * shows in the form's message dialog, a refused deal goes to ShowPurchaseOutcome (TForm61), and an
 * accepted deal completes at once. Each Show function creates its form, runs it modally, reads the
 * form's result and only then releases it.
 */
#include "screens/club/purchase_windows.h"

#include <string>

#include "core/game_data.h"
#include "core/markup_escape.h"
#include "core/money.h"
#include "core/money_text.h"
#include "platform/window/edit.h"
#include "platform/window/image.h"
#include "platform/window/screen.h"
#include "screens/club/club_window_parts.h"
#include "screens/match/fitted_text.h"
#include "screens/start/figure_edit.h"
#include "screens/start/window_background.h"
#include "screens/start/window_keys.h"
#include "screens/start/window_layout.h"
#include "season/human_involvement.h"
#include "season/transfers.h"
#include "ui/controls/control_classes.h"
#include "ui/controls/glow_button.h"
#include "ui/controls/smooth_message_dialog.h"
#include "ui/markup/markup_control_classes.h"
#include "ui/markup/markup_label.h"

namespace kv {
namespace {

// The class registration each of the three layouts below names, run before their controls are
// built.
void RegisterPurchaseClasses() {
    RegisterSmoothControlClasses();
    RegisterMarkupControlClasses();
    RegisterFigureEditClass();
}

constexpr LayoutFont kText = {"Arial", 9, fsBold, clWhite};
const std::initializer_list<LayoutProperty> kMarkup = {{"Transparent", "True"}};

// Label1 gets the player's name, Label5 his transfer value in words, Edit1 the offer in thousands
// (at most six digits) and Label6 the offer in words or what stands against it. bt1 starts
// disabled, and the offer gate set up in the constructor then governs it.
const LayoutControl kProposalControls[] = {
    {.name = "Label3",
     .class_name = "TMarkupLabel",
     .bounds = {12, 10, 336, 20},
     .caption = "<SHAD>Fazer proposta pelo jogador</SHAD>",
     .font = {"Arial", 11, fsBold, clYellow},
     .properties = kMarkup},
    {.name = "Label1",
     .class_name = "TMarkupLabel",
     .bounds = {12, 36, 336, 18},
     .font = kText,
     .properties = kMarkup},
    {.name = "Label2",
     .class_name = "TMarkupLabel",
     .bounds = {12, 62, 110, 18},
     .caption = "<SHAD>Valor do passe:</SHAD>",
     .font = kText,
     .properties = kMarkup},
    {.name = "Label5",
     .class_name = "TMarkupLabel",
     .bounds = {124, 62, 224, 18},
     .font = kText,
     .properties = kMarkup},
    {.name = "Label4",
     .class_name = "TMarkupLabel",
     .bounds = {12, 92, 110, 18},
     .caption = "<SHAD>Sua proposta:</SHAD>",
     .font = kText,
     .properties = kMarkup},
    {.name = "Edit1",
     .class_name = "TFigureEdit",
     .bounds = {124, 88, 80, 21},
     .properties = {{"MaxLength", "6"}, {"TabOrder", "0"}}},
    {.name = "Label7",
     .class_name = "TMarkupLabel",
     .bounds = {210, 92, 140, 18},
     .caption = "<SHAD>(em milhares de $)</SHAD>",
     .font = {"Arial", 8, 0, clWhite},
     .properties = kMarkup},
    {.name = "Label6",
     .class_name = "TMarkupLabel",
     .bounds = {124, 116, 224, 18},
     .font = kText,
     .properties = kMarkup},
    {.name = "bt2",
     .class_name = "TUiGlowButton",
     .bounds = {120, 146, 110, 26},
     .caption = "Cancelar",
     .properties = {{"TabOrder", "2"}}},
    {.name = "bt1",
     .class_name = "TUiGlowButton",
     .bounds = {238, 146, 110, 26},
     .caption = "Propor compra",
     .properties = {{"TabOrder", "1"}, {"Enabled", "False"}}},
};

// btconf stays hidden unless the deal carries a salary demand; the constructor then shows it as
// "Recusar" and renames bt2 "Aceitar".
const LayoutControl kOutcomeControls[] = {
    {.name = "Label1",
     .class_name = "TMarkupLabel",
     .bounds = {14, 14, 332, 72},
     .caption = "<SHAD>Sua proposta não foi aceita</SHAD>",
     .font = kText,
     .properties = kMarkup},
    {.name = "btconf",
     .class_name = "TUiGlowButton",
     .bounds = {120, 94, 110, 26},
     .caption = "Cancelar",
     .properties = {{"TabOrder", "1"}, {"Visible", "False"}}},
    {.name = "bt2",
     .class_name = "TUiGlowButton",
     .bounds = {238, 94, 110, 26},
     .caption = "OK",
     .properties = {{"TabOrder", "0"}}},
};

// The crest, the seller's coach name (or club name), the buyer's proposal and the offer in words
// fill these labels from the TForm49 constructor.
const LayoutControl kSellerAnswerControls[] = {
    {.name = "escudo",
     .class_name = "TImage",
     .bounds = {14, 14, 64, 64},
     .properties = {{"Stretch", "True"}, {"Proportional", "True"}, {"Center", "True"}}},
    {.name = "Label2",
     .class_name = "TMarkupLabel",
     .bounds = {90, 14, 296, 20},
     .font = {"Arial", 11, fsBold, clYellow},
     .properties = kMarkup},
    {.name = "Label3",
     .class_name = "TMarkupLabel",
     .bounds = {90, 40, 296, 36},
     .font = kText,
     .properties = kMarkup},
    {.name = "Label5",
     .class_name = "TMarkupLabel",
     .bounds = {90, 82, 296, 18},
     .font = {"Arial", 9, fsBold, clYellow},
     .properties = kMarkup},
    {.name = "Label4",
     .class_name = "TMarkupLabel",
     .bounds = {14, 116, 372, 18},
     .caption = "<SHAD>Deseja vendê-lo por este preço?</SHAD>",
     .font = kText,
     .properties = kMarkup},
    {.name = "bt1",
     .class_name = "TUiGlowButton",
     .bounds = {176, 146, 100, 28},
     .caption = "Sim",
     .properties = {{"TabOrder", "0"}}},
    {.name = "bt2",
     .class_name = "TUiGlowButton",
     .bounds = {286, 146, 100, 28},
     .caption = "Não",
     .properties = {{"TabOrder", "1"}}},
};

std::string Shad(const std::string& text) {
    return "<SHAD>" + text + "</SHAD>";
}

// The text is set as markup just as it is passed in.
void SetMarkup(Form& form, const char* name, const std::string& text) {
    ControlNamed<TMarkupLabel>(form, name).SetHTMLText(text);
}

}  // namespace

// The three layouts share colour, borderless style and screen centring, and differ only in size
// and controls.
const WindowLayout kForm60Layout = {
    .name = "Form60",
    .class_name = "TForm60",
    .client_width = 360,
    .client_height = 184,
    .font = {"Arial", 8, 0, clWindowText},
    .color = static_cast<TColor>(0x3A5A2A),
    .properties = {{"BorderStyle", "bsNone"}, {"Position", "poScreenCenter"}},
    .controls = kProposalControls,
    .register_classes = RegisterPurchaseClasses,
};

const WindowLayout kForm61Layout = {
    .name = "Form61",
    .class_name = "TForm61",
    .client_width = 360,
    .client_height = 132,
    .font = {"Arial", 8, 0, clWindowText},
    .color = static_cast<TColor>(0x3A5A2A),
    .properties = {{"BorderStyle", "bsNone"}, {"Position", "poScreenCenter"}},
    .controls = kOutcomeControls,
    .register_classes = RegisterPurchaseClasses,
};

const WindowLayout kForm49Layout = {
    .name = "Form49",
    .class_name = "TForm49",
    .client_width = 400,
    .client_height = 186,
    .font = {"Arial", 8, 0, clWindowText},
    .color = static_cast<TColor>(0x3A5A2A),
    .properties = {{"BorderStyle", "bsNone"}, {"Position", "poScreenCenter"}},
    .controls = kSellerAnswerControls,
    .register_classes = RegisterPurchaseClasses,
};

TForm60::TForm60(int player) : Form("Form60"), player_(player) {
    BuildWindowLayout(*this, kForm60Layout);
    TileGameBackground(*this);
    AnswerWindowKeys(
        *this, {.escape = [this] { Close(); }, .before_controls = true, .pass_keys_on = true});
    const t_player& p = Game().players[player];
    // The edit shows the value in whole thousands, truncated: a value of 1,250,750 starts the edit
    // at 1250.
    const std::int32_t value = MoneyToWholeUnits(p.value);
    SetMarkup(*this, "Label1", Shad(p.name.str()));
    SetMarkup(*this, "Label5", Shad(FormatMoneyInWords(value)));
    auto& edit = ControlNamed<Edit>(*this, "Edit1");
    edit.on_change = [this] { Edit1Change(); };
    // The gate ties bt1 to OfferProblem and watches the edit; Bt1Click asks the gate again before
    // making the offer. Both are set up before SetText, so the starting text already passes
    // through them.
    offer_gate_.Guard(ControlNamed<Control>(*this, "bt1"), [this] { return OfferProblem(); });
    offer_gate_.Watch(edit);
    edit.SetText(std::to_string(value / 1000));
    ControlNamed<TUiGlowButton>(*this, "bt1").on_click = [this] { Bt1Click(); };
    ControlNamed<TUiGlowButton>(*this, "bt2").on_click = [this] { Close(); };
    AddClubMessageDialog(*this);
    // Filling Label6 here makes it show the starting offer whether or not SetText raises a change.
    Edit1Change();
    DoCreate();
}

// The typed thousands scaled to whole units: 1250 becomes 1,250,000. With at most six digits,
// 999999 thousands is 999,999,000, which fits an int32.
std::int32_t TForm60::Offer() {
    return static_cast<std::int32_t>(ControlNamed<TFigureEdit>(*this, "Edit1").Figure().value *
                                     1000);
}

// Zero is refused first with its own text, then any other fault of the typed figure, then an offer
// the club can't pay. Example: with cash of 800,000, typing 1000 returns the words for 1,000,000.
// Because that text is non-empty, the gate blocks the offer and Edit1Change shows it in the
// refused colour.
std::string TForm60::OfferProblem() {
    const TypedFigure thousands = ControlNamed<TFigureEdit>(*this, "Edit1").Figure();
    if (thousands.ok() && thousands.value == 0) return "A proposta deve ser maior que zero";
    std::string problem =
        TypedFigureProblem(thousands, "Digite sua proposta em milhares de $", kMaxTypedThousands);
    if (!problem.empty()) return problem;
    // An offer beyond the club's cash is its figure in words, in the colour of a refusal.
    const GameData& data = Game();
    if (data.teams[data.game_state.user_club].cash < MoneyFromUnits(Offer()))
        return FormatMoneyInWords(Offer());
    return {};
}

// Label6 shows the offer in words when nothing stands against it; otherwise it shows the problem
// in the refused colour.
void TForm60::Edit1Change() {
    const std::string problem = OfferProblem();
    SetMarkup(*this, "Label6",
              Shad(problem.empty() ? FormatMoneyInWords(Offer()) : InRefusedColour(problem)));
}

void TForm60::Bt1Click() {
    // Nothing happens unless the gate lets the offer through.
    if (!offer_gate_.Ask()) return;
    const std::int32_t offer = Offer();
    GameData& data = Game();
    const int user = data.game_state.user_club;
    const int seller = data.players[player_].team;
    const std::string name = data.players[player_].name.str();
    // The other human coach answers for his club; his "Não" ends the proposal.
    if (IsHumanManaged(data, seller) && !ShowSellerAnswer(player_, offer)) {
        Close();
        return;
    }
    // The answer carries both whether the player refuses and the selling club's decision on the
    // fee.
    const ProposalAnswer answer = AnswerProposal(data, player_, user, offer, true);
    const OfferDecision& deal = answer.deal;
    // The proposal goes out of sight before the outcome or the player's answer shows.
    Close();
    Hide();
    // When the player refuses, result_ still takes the refusal text, so the team view's message
    // line reports it as well.
    if (answer.player_refuses) {
        result_ = name + " se recusou a transferir para o seu time.";
        // The refusal shows at once in the dialog found as info1, in white, centred text.
        auto& dialog = *static_cast<TUiSmoothMessageDialog*>(FindComponent("info1"));
        dialog.HTMLText().SetText(
            "<BR><FONT size=\"10\"><FONT face=\"Arial Black\"><FONT color=\"#FFFFFF\"><SHAD>"
            "<P align=\"center\">" +
            name + " se recusou a transferir para o seu time.</p></SHAD></FONT></FONT></FONT>");
        dialog.ShowDialog();
    } else if (!deal.accepted) {
        // A refused deal goes to the outcome window. result_ is set only when that window ends in
        // a purchase (a salary demand accepted), so a plain refusal or "Recusar" leaves the
        // message line empty.
        if (ShowPurchaseOutcome(player_, offer, deal)) result_ = "Jogador comprado com sucesso.";
    } else if (CompletePurchase(data, player_, user, offer, -1, deal.replacement_needed,
                                deal.replacement_position)) {
        result_ = "Jogador comprado com sucesso.";
    }
}

TForm61::TForm61(int player, std::int32_t fee, const OfferDecision& deal)
    : Form("Form61"), player_(player), fee_(fee), deal_(deal) {
    BuildWindowLayout(*this, kForm61Layout);
    TileGameBackground(*this);
    // Escape does what bt2 does, so when there is a salary demand, Escape accepts it and completes
    // the purchase. Alt+F4 is not swallowed.
    AnswerWindowKeys(*this, {.escape = [this] { Bt2Click(); },
                             .swallow_alt_f4 = false,
                             .before_controls = true,
                             .pass_keys_on = true});
    std::string message = deal.message;
    // The demanded wage is the player's current wage raised by the deal's factor. Bt2Click
    // computes it again from the same data when the demand is accepted.
    if (deal.salary_demand) {
        const t_player& p = Game().players[player];
        const std::int32_t wage = RaisedWage(MoneyToWholeUnits(p.wage), deal.salary_demand_factor);
        message = SalaryDemandText(p.name.str(), deal.salary_demand_factor, wage);
        ControlNamed<Control>(*this, "bt2").SetCaption("Aceitar");
        auto& refuse = ControlNamed<Control>(*this, "btconf");
        refuse.SetCaption("Recusar");
        refuse.SetVisible(true);
    }
    SetMarkup(*this, "Label1", Shad(message));
    ControlNamed<TUiGlowButton>(*this, "bt2").on_click = [this] { Bt2Click(); };
    // "Recusar" only closes the window, so bought_ stays false.
    ControlNamed<TUiGlowButton>(*this, "btconf").on_click = [this] { Close(); };
    DoCreate();
}

// Without a salary demand, this only closes the window and bought_ stays false, because the deal
// was refused. With one, the purchase completes at the agreed fee and the raised wage, and bought_
// is CompletePurchase's result.
void TForm61::Bt2Click() {
    if (deal_.salary_demand) {
        GameData& data = Game();
        const std::int32_t wage =
            RaisedWage(MoneyToWholeUnits(data.players[player_].wage), deal_.salary_demand_factor);
        bought_ = CompletePurchase(data, player_, data.game_state.user_club, fee_, wage,
                                   deal_.replacement_needed, deal_.replacement_position);
    }
    Close();
}

TForm49::TForm49(int player, std::int32_t offer) : Form("Form49") {
    BuildWindowLayout(*this, kForm49Layout);
    TileGameBackground(*this);
    AnswerWindowKeys(*this, {.before_controls = true});
    const GameData& data = Game();
    const int seller = data.players[player].team;
    const int user = data.game_state.user_club;
    ShowClubCrest(ControlNamed<Image>(*this, "escudo"), seller);
    // The crest is shown in any case, but the name label is filled only when the seller is in the
    // team table. It takes the coach's name, or the club's name when the coach index is not in the
    // coaches table, and escapes it before wrapping.
    if (InTable(data.teams, seller)) {
        const int coach = data.teams[seller].coach;
        ShowFitting(ControlNamed<TMarkupLabel>(*this, "Label2"),
                    InTable(data.coaches, coach) ? data.coaches[coach].name.str()
                                                 : data.teams[seller].name.str(),
                    0, [](const std::string& name) { return Shad(EscapeMarkupText(name)); });
    }
    SetMarkup(*this, "Label3",
              Shad((InTable(data.teams, user) ? data.teams[user].name.str() : std::string()) +
                   " está querendo comprar o jogador: " + data.players[player].name.str()));
    SetMarkup(*this, "Label5", Shad(FormatMoneyInWords(offer)));
    // Only "Sim" sets accepted_, so "Não" and any other way out of the window count as a refusal.
    ControlNamed<TUiGlowButton>(*this, "bt1").on_click = [this] {
        accepted_ = true;
        SetModalResult(mrYes);
    };
    ControlNamed<TUiGlowButton>(*this, "bt2").on_click = [this] { SetModalResult(mrNo); };
    DoCreate();
}

bool ShowSellerAnswer(int player, std::int32_t offer) {
    // Player 0, or one outside the table, opens no window and counts as a refusal.
    if (!InTable(Game().players, player) || player == 0) return false;
    TForm49& form = Screen::Get().Create<TForm49>(player, offer);
    form.ShowModal();
    const bool accepted = form.accepted();
    form.Release();
    return accepted;
}

std::string ShowPurchaseProposal(int player) {
    TForm60& form = Screen::Get().Create<TForm60>(player);
    form.ShowModal();
    // The result is copied before Release. It is empty when the window closed with no offer, when
    // the seller said no, or when the offer came to nothing.
    const std::string result = form.result();
    form.Release();
    return result;
}

bool ShowPurchaseOutcome(int player, std::int32_t fee, const OfferDecision& deal) {
    TForm61& form = Screen::Get().Create<TForm61>(player, fee, deal);
    form.ShowModal();
    const bool bought = form.bought();
    form.Release();
    return bought;
}

}  // namespace kv
