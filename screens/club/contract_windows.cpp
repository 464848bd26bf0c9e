/*
 * Holds the contract windows. In the offer window (TForm24) the coach types a new wage for one
 * player and picks one of three lengths. A FigureGate keeps "Oferecer" disabled while the wage is
 * no valid figure, and Label6 says why. On an offer, ContractDemand gives the player's demand and
 * AnswerContractOffer decides the outcome. An offer above the ceiling shows a message and keeps
 * the window open; an accepted offer signs at the offered wage; a counter demand opens TForm25
 * modally, which signs at the demanded wage if the coach accepts. ShowContractWindow reports
 * whether either window signed.
 */
#include "screens/club/contract_windows.h"

#include <string>

#include "core/dates.h"
#include "core/field_readers.h"
#include "core/game_data.h"
#include "core/money_text.h"
#include "platform/window/button.h"
#include "platform/window/combo_box.h"
#include "platform/window/edit.h"
#include "platform/window/message_box.h"
#include "platform/window/screen.h"
#include "screens/club/club_window_parts.h"
#include "screens/start/figure_edit.h"
#include "screens/start/window_background.h"
#include "screens/start/window_keys.h"
#include "screens/start/window_layout.h"
#include "season/contracts.h"
#include "ui/controls/control_classes.h"
#include "ui/controls/glow_button.h"
#include "ui/markup/markup_control_classes.h"
#include "ui/markup/markup_label.h"

namespace kv {
namespace {

// Registers the smooth, markup and figure-edit classes that both contract layouts name.
void RegisterContractClasses() {
    RegisterSmoothControlClasses();
    RegisterMarkupControlClasses();
    RegisterFigureEditClass();
}

constexpr LayoutFont kText = {"Arial", 9, fsBold, clWhite};
const std::initializer_list<LayoutProperty> kMarkup = {{"Transparent", "True"}};

// Makes a transparent bold white markup label. The caption is empty unless one is given, for
// labels filled in at run time.
LayoutControl Text(const char* name, LayoutBounds bounds, const char* caption = "") {
    return {.name = name,
            .class_name = "TMarkupLabel",
            .bounds = bounds,
            .caption = caption,
            .font = kText,
            .properties = kMarkup};
}

// The tab order runs wage box, +, −, length, "Oferecer", "Cancelar". "Oferecer" starts disabled
// until the gate judges the wage.
const LayoutControl kOfferControls[] = {
    {.name = "Label1",
     .class_name = "TMarkupLabel",
     .bounds = {16, 14, 324, 22},
     .font = {"Arial", 12, fsBold, clYellow},
     .properties = kMarkup},
    Text("Label7", {16, 46, 324, 18}),
    Text("Label2", {16, 86, 110, 18}, "<SHAD>Salário atual:</SHAD>"),
    Text("Label3", {130, 86, 200, 18}),
    Text("Label4", {16, 124, 110, 18}, "<SHAD>Novo salário:</SHAD>"),
    {.name = "Edit1",
     .class_name = "TFigureEdit",
     .bounds = {130, 120, 90, 21},
     .properties = {{"MaxLength", "7"}, {"TabOrder", "0"}}},
    {.name = "UpDown1Up",
     .class_name = "TButton",
     .bounds = {224, 120, 22, 21},
     .caption = "+",
     .properties = {{"TabOrder", "1"}}},
    {.name = "UpDown1Down",
     .class_name = "TButton",
     .bounds = {248, 120, 22, 21},
     .caption = "-",
     .properties = {{"TabOrder", "2"}}},
    Text("Label5", {16, 164, 110, 18}, "<SHAD>Contrato por:</SHAD>"),
    {.name = "combom",
     .class_name = "TComboBox",
     .bounds = {130, 160, 140, 21},
     .properties = {{"TabOrder", "3"}}},
    // Why "Oferecer" is grey while the new wage is no figure to offer.
    {.name = "Label6",
     .class_name = "TMarkupLabel",
     .bounds = {16, 196, 324, 18},
     .font = {"Arial", 9, fsBold, kRefusedFigureColour},
     .properties = kMarkup},
    {.name = "bt3",
     .class_name = "TUiGlowButton",
     .bounds = {90, 236, 120, 28},
     .caption = "Cancelar",
     .properties = {{"TabOrder", "5"}}},
    {.name = "CHButton1",
     .class_name = "TUiGlowButton",
     .bounds = {220, 236, 120, 28},
     .caption = "Oferecer",
     .properties = {{"TabOrder", "4"}, {"Enabled", "False"}}},
};

// Label2 gets the demanded wage at run time, and "Aceitar" takes the first tab stop.
const LayoutControl kCounterControls[] = {
    Text("Label1", {16, 24, 260, 18}, "<SHAD>Jogador recusou, exige um mínimo de: </SHAD>"),
    {.name = "Label2",
     .class_name = "TMarkupLabel",
     .bounds = {276, 24, 96, 18},
     .font = {"Arial", 9, fsBold, clYellow},
     .properties = kMarkup},
    {.name = "button2",
     .class_name = "TUiGlowButton",
     .bounds = {70, 104, 110, 28},
     .caption = "Recusar",
     .properties = {{"TabOrder", "1"}}},
    {.name = "button1",
     .class_name = "TUiGlowButton",
     .bounds = {198, 104, 110, 28},
     .caption = "Aceitar",
     .properties = {{"TabOrder", "0"}}},
};

// Wraps text in the shadow markup used by every label of these windows.
std::string Shad(const std::string& text) {
    return "<SHAD>" + text + "</SHAD>";
}

}  // namespace

const WindowLayout kForm24Layout = {
    .name = "Form24",
    .class_name = "TForm24",
    .client_width = 356,
    .client_height = 283,
    .font = {"Arial", 8, 0, clWindowText},
    .color = static_cast<TColor>(0x3A5A2A),
    .properties = {{"BorderStyle", "bsNone"}, {"Position", "poScreenCenter"}},
    .controls = kOfferControls,
    .register_classes = RegisterContractClasses,
};

const WindowLayout kForm25Layout = {
    .name = "Form25",
    .class_name = "TForm25",
    .client_width = 378,
    .client_height = 155,
    .font = {"Arial", 8, 0, clWindowText},
    .color = static_cast<TColor>(0x3A5A2A),
    .properties = {{"BorderStyle", "bsNone"}, {"Position", "poScreenCenter"}},
    .controls = kCounterControls,
    .register_classes = RegisterContractClasses,
};

// Order matters here: the gate guards the button and watches Edit1 before the current wage is
// written into Edit1. Edit1Change is then called directly, so Label6 matches the first text
// whether or not SetText fires on_change.
TForm24::TForm24(int player) : Form("Form24"), player_(player) {
    BuildWindowLayout(*this, kForm24Layout);
    TileGameBackground(*this);
    AnswerWindowKeys(
        *this, {.escape = [this] { Close(); }, .before_controls = true, .pass_keys_on = true});
    const GameData& data = Game();
    const t_player& p = data.players[player];
    auto markup = [this](const char* name, const std::string& text) {
        ControlNamed<TMarkupLabel>(*this, name).SetHTMLText(text);
    };
    markup("Label1", Shad(p.name.str()));
    // A contract that ended before today reads "expirado" instead of a past date.
    markup("Label7", Shad("Contrato termina em: " + (p.contract_end < TodayDate(data)
                                                         ? std::string("expirado")
                                                         : FormatDate(p.contract_end))));
    // The current wage, in whole units, appears digit-grouped in Label3 and as plain digits in the
    // wage box.
    const std::int32_t wage = MoneyToWholeUnits(p.wage);
    markup("Label3", Shad(FormatDigitGroups(wage)));
    auto& combo = ControlNamed<ComboBox>(*this, "combom");
    combo.SetItems({"6 meses", "1 ano", "2 anos"});
    // The first length is selected, so months() has a valid index from the start.
    combo.SetItemIndex(0);
    auto& edit = ControlNamed<Edit>(*this, "Edit1");
    edit.on_change = [this] { Edit1Change(); };
    offer_gate_.Guard(ControlNamed<Control>(*this, "CHButton1"), [this] { return OfferProblem(); });
    offer_gate_.Watch(edit);
    edit.SetText(std::to_string(wage));
    Edit1Change();
    ControlNamed<Button>(*this, "UpDown1Up").on_click = [this] { UpDownClick(true); };
    ControlNamed<Button>(*this, "UpDown1Down").on_click = [this] { UpDownClick(false); };
    ControlNamed<TUiGlowButton>(*this, "bt3").on_click = [this] { Close(); };
    ControlNamed<TUiGlowButton>(*this, "CHButton1").on_click = [this] { OfferClick(); };
    DoCreate();
}

// Looks up the selected index in kContractLengths. A missing or out-of-range index, such as -1,
// falls back to entry 0, so the lookup never leaves the first three entries.
int TForm24::months() {
    const int index = ControlNamed<ComboBox>(*this, "combom").ItemIndex();
    return kContractLengths[index >= 0 && index < 3 ? index : 0];
}

// Zero passes the general figure check, so it is refused here first. An empty result means the
// wage can be offered.
std::string TForm24::OfferProblem() {
    const TypedFigure wage = ControlNamed<TFigureEdit>(*this, "Edit1").Figure();
    if (wage.ok() && wage.value == 0) return "O salário deve ser maior que zero";
    return TypedFigureProblem(wage, "Digite o novo salário", kMaxTypedWage);
}

// Shows the current problem in red, or clears Label6 when the wage is valid.
void TForm24::Edit1Change() {
    const std::string problem = OfferProblem();
    ControlNamed<TMarkupLabel>(*this, "Label6").SetHTMLText(problem.empty() ? "" : Shad(problem));
}

// Steps the wage by 500 only while the box holds a figure no larger than kMaxTypedWage. Up stops
// at 9,999,499, which gives at most 9,999,999 and fits the box's seven digits; 9,999,500 stays
// where it is. Down needs more than 500, so 600 becomes 100 but 500 stays.
void TForm24::UpDownClick(bool up) {
    auto& edit = ControlNamed<TFigureEdit>(*this, "Edit1");
    const TypedFigure wage = edit.Figure();
    if (!wage.ok() || wage.value > kMaxTypedWage) return;
    auto value = static_cast<std::int32_t>(wage.value);
    if (up && value <= 9'999'499) value += 500;
    if (!up && value > 500) value -= 500;
    edit.SetText(std::to_string(value));
}

void TForm24::OfferClick() {
    // Nothing happens unless the gate lets the offer through, so the figure read next is one
    // OfferProblem accepted.
    if (!offer_gate_.Ask()) return;
    const auto offer =
        static_cast<std::int32_t>(ControlNamed<TFigureEdit>(*this, "Edit1").Figure().value);
    GameData& data = Game();
    // The player's demand depends on the length chosen.
    const std::int32_t demand = ContractDemand(data, player_, months());
    switch (AnswerContractOffer(offer, demand)) {
        case ContractAnswer::kAboveCeiling:
            // The window stays open so that a lower wage can be offered.
            ShowMessage("Salário maior que o limite para este jogador que é $" +
                        FormatDigitGroups(ContractCeiling(demand)));
            return;
        case ContractAnswer::kAccepted:
            // signed_ takes SignNewContract's result, and the window closes either way.
            signed_ = SignNewContract(data, player_, offer, months());
            Close();
            return;
        case ContractAnswer::kCounterDemand: {
            // The counter window opens modally with the demand and length. Its answer is read
            // before Release frees it.
            TForm25& counter = Screen::Get().Create<TForm25>(player_, demand, months());
            counter.ShowModal();
            const bool accepted = counter.accepted();
            counter.Release();
            // A refused demand leaves the offer window open for another try.
            if (accepted) {
                signed_ = true;
                Close();
            }
            return;
        }
    }
}

// "Aceitar" signs at the demanded wage, not the offer, and keeps the result in accepted_.
// "Recusar" closes with accepted_ still false.
TForm25::TForm25(int player, std::int32_t demand, int months) : Form("Form25") {
    BuildWindowLayout(*this, kForm25Layout);
    TileGameBackground(*this);
    ControlNamed<TMarkupLabel>(*this, "Label2").SetHTMLText(Shad("$" + FormatDigitGroups(demand)));
    ControlNamed<TUiGlowButton>(*this, "button1").on_click = [this, player, demand, months] {
        accepted_ = SignNewContract(Game(), player, demand, months);
        Close();
    };
    ControlNamed<TUiGlowButton>(*this, "button2").on_click = [this] { Close(); };
    DoCreate();
}

// Player 0 and indices outside the player table get no window and return false. The result is read
// before Release frees the form.
bool ShowContractWindow(int player) {
    if (!InTable(Game().players, player) || player == 0) return false;
    TForm24& form = Screen::Get().Create<TForm24>(player);
    form.ShowModal();
    const bool done = form.signed_contract();
    form.Release();
    return done;
}

}  // namespace kv
