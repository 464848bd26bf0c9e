/*
 * Books friendly matches for the user's club in a modal window. The constructor fills the date
 * list from the club's free days, the opponent list from FriendlyOpponents and the venue list with
 * away or home. The lists unlock in order: a date enables the opponent list, and an opponent
 * enables the booking button. Pressing that button asks RequestFriendly, shows any refusal in
 * Label4, asks a yes/no confirmation if the answer is kAsk, then books and refills the dates. The
 * two small windows, the confirmation and the preseason question, share AskYesNo, which shows each
 * one modally and then releases it.
 */
#include "screens/club/friendlies_window.h"

#include <algorithm>
#include <string>

#include "core/dates.h"
#include "core/game_data.h"
#include "core/money_text.h"
#include "platform/window/combo_box.h"
#include "platform/window/label.h"
#include "platform/window/screen.h"
#include "screens/club/club_window_parts.h"
#include "screens/start/window_keys.h"
#include "screens/start/window_layout.h"
#include "season/friendlies.h"
#include "season/human_involvement.h"
#include "ui/controls/control_classes.h"

namespace kv {
namespace {

// Label properties for texts that may run to a second line: the label keeps its laid-out size and
// wraps inside it instead of growing.
const std::initializer_list<LayoutProperty> kWrapped = {
    {"AutoSize", "False"}, {"Transparent", "True"}, {"WordWrap", "True"}};

// Booking window controls. ComboBox1 and bt1 start disabled, and only the on_change handlers set
// in TForm81's constructor enable them, so the user must pick a date, then an opponent, before
// booking. The tab order visits the three lists and the button before the close button.
const LayoutControl kForm81Controls[] = {
    {.name = "Label1",
     .class_name = "TLabel",
     .bounds = {14, 10, 330, 22},
     .caption = "Marcar amistoso",
     .font = kClubWindowTitle,
     .properties = kClubWindowText},
    {.name = "SchemeButton1",
     .class_name = "TUiGlowButton",
     .bounds = {380, 8, 28, 24},
     .caption = "X",
     .properties = {{"TabOrder", "4"}}},
    {.name = "Label6",
     .class_name = "TLabel",
     .bounds = {14, 36, 394, 16},
     .font = kClubWindowBody,
     .properties = kClubWindowText},
    {.name = "Label7",
     .class_name = "TLabel",
     .bounds = {14, 56, 394, 16},
     .font = {"Arial", 9, fsBold, clYellow},
     .properties = kClubWindowText},
    {.name = "Label2",
     .class_name = "TLabel",
     .bounds = {14, 82, 250, 16},
     .caption = "Escolha uma data disponível:",
     .font = kClubWindowBody,
     .properties = kClubWindowText},
    {.name = "combo1",
     .class_name = "TComboBox",
     .bounds = {14, 100, 180, 21},
     .properties = {{"TabOrder", "0"}}},
    {.name = "Label3",
     .class_name = "TLabel",
     .bounds = {14, 130, 250, 16},
     .caption = "Escolha um adversário:",
     .font = kClubWindowBody,
     .properties = kClubWindowText},
    {.name = "ComboBox1",
     .class_name = "TComboBox",
     .bounds = {14, 148, 260, 21},
     .properties = {{"TabOrder", "1"}, {"Enabled", "False"}}},
    {.name = "Label5",
     .class_name = "TLabel",
     .bounds = {290, 130, 118, 16},
     .caption = "Local do jogo:",
     .font = kClubWindowBody,
     .properties = kClubWindowText},
    {.name = "combo3",
     .class_name = "TComboBox",
     .bounds = {290, 148, 118, 21},
     .properties = {{"TabOrder", "2"}}},
    {.name = "Label4",
     .class_name = "TLabel",
     .bounds = {14, 182, 394, 32},
     .font = {"Arial", 9, fsBold, clYellow},
     .properties = kWrapped},
    {.name = "bt1",
     .class_name = "TUiGlowButton",
     .bounds = {278, 222, 130, 28},
     .caption = "Marcar amistoso",
     .properties = {{"TabOrder", "3"}, {"Enabled", "False"}}},
};

// Confirmation window. Label2 is left empty here because TForm84 writes either the fee demand or
// the two-humans notice into it. Label3's charge warning is hidden when no fee applies.
const LayoutControl kForm84Controls[] = {
    {.name = "Label1",
     .class_name = "TLabel",
     .bounds = {14, 10, 330, 22},
     .caption = "Confirmação de amistoso",
     .font = kClubWindowTitle,
     .properties = kClubWindowText},
    {.name = "Label2",
     .class_name = "TLabel",
     .bounds = {14, 42, 332, 36},
     .font = kClubWindowBody,
     .properties = kWrapped},
    {.name = "Label3",
     .class_name = "TLabel",
     .bounds = {14, 82, 332, 36},
     .caption = "O dinheiro será descontado imediatamente. Confirmar o amistoso?",
     .font = kClubWindowBody,
     .properties = kWrapped},
    {.name = "SchemeButton1",
     .class_name = "TUiGlowButton",
     .bounds = {136, 126, 100, 28},
     .caption = "Sim",
     .properties = {{"TabOrder", "0"}}},
    {.name = "SchemeButton2",
     .class_name = "TUiGlowButton",
     .bounds = {246, 126, 100, 28},
     .caption = "Não",
     .properties = {{"TabOrder", "1"}}},
};

// The preseason question window: a fixed question and the two answers that AskYesNo wires up.
const LayoutControl kForm85Controls[] = {
    {.name = "Label1",
     .class_name = "TLabel",
     .bounds = {14, 10, 330, 22},
     .caption = "Amistosos de Pré-temporada",
     .font = kClubWindowTitle,
     .properties = kClubWindowText},
    {.name = "Label2",
     .class_name = "TLabel",
     .bounds = {14, 48, 332, 18},
     .caption = "Deseja marcar amistosos de pré-temporada?",
     .font = kClubWindowBody,
     .properties = kClubWindowText},
    {.name = "SchemeButton1",
     .class_name = "TUiGlowButton",
     .bounds = {136, 86, 100, 28},
     .caption = "Sim",
     .properties = {{"TabOrder", "0"}}},
    {.name = "SchemeButton2",
     .class_name = "TUiGlowButton",
     .bounds = {246, 86, 100, 28},
     .caption = "Não",
     .properties = {{"TabOrder", "1"}}},
};

// Base font shared by all three windows; their labels override it with the club window fonts.
constexpr LayoutFont kFormFont = {"Arial", 8, 0, clWindowText};
constexpr TColor kGreen = TColor(0x00206020);
// Darker, so the confirmation stands out over the booking window.
constexpr TColor kConfirmGreen = TColor(0x00103810);

// A yes/no window whose "Sim" is SchemeButton1 and "Não" SchemeButton2.
bool AskYesNo(Form& form) {
    // Escape ends the window with mrNo, the same result as pressing "Não", so dismissing it counts
    // as a refusal.
    AnswerWindowKeys(form, {.escape = EndWith(form, mrNo), .before_controls = true});
    ControlNamed<Control>(form, "SchemeButton1").on_click = [&form] { form.SetModalResult(mrYes); };
    ControlNamed<Control>(form, "SchemeButton2").on_click = [&form] { form.SetModalResult(mrNo); };
    // The form is created by the caller and released here once its result has been read, so
    // callers must not touch it after AskYesNo returns.
    const bool yes = form.ShowModal() == mrYes;
    form.Release();
    return yes;
}

class TForm84 : public Form {
  public:
    // Builds the confirmation text for one proposed friendly. A human-managed opponent gets a
    // plain notice with no fee; any other club's text names its fee in words.
    TForm84(int opponent, int fee) : Form("Form84") {
        BuildWindowLayout(*this, kForm84Layout);
        const GameData& data = Game();
        auto& text = ControlNamed<Label>(*this, "Label2");
        if (IsHumanManaged(data, opponent)) {
            text.SetCaption(
                "Este será um amistoso entre dois times humanos, clique em sim para que seja "
                "marcado.");
            // No fee is named for a match between two human clubs, so the warning that money will
            // be taken is hidden.
            ControlNamed<Control>(*this, "Label3").SetVisible(false);
        } else {
            text.SetCaption("O clube " + data.teams[opponent].name.str() + " quer uma cota de " +
                            FormatMoneyInWords(fee));
        }
        // DoCreate runs after the captions are set, so the window is complete before it is first
        // shown.
        DoCreate();
    }
};

class TForm85 : public Form {
  public:
    TForm85() : Form("Form85") {
        BuildWindowLayout(*this, kForm85Layout);
        DoCreate();
    }
};

}  // namespace

const WindowLayout kForm81Layout = {
    .name = "Form81",
    .class_name = "TForm81",
    .client_width = 420,
    .client_height = 262,
    .font = kFormFont,
    .color = kGreen,
    .properties = {{"BorderStyle", "bsNone"}, {"Position", "poScreenCenter"}},
    .controls = kForm81Controls,
    .register_classes = RegisterSmoothControlClasses,
};

const WindowLayout kForm84Layout = {
    .name = "Form84",
    .class_name = "TForm84",
    .client_width = 360,
    .client_height = 166,
    .font = kFormFont,
    .color = kConfirmGreen,
    .properties = {{"BorderStyle", "bsNone"}, {"Position", "poScreenCenter"}},
    .controls = kForm84Controls,
    .register_classes = RegisterSmoothControlClasses,
};

const WindowLayout kForm85Layout = {
    .name = "Form85",
    .class_name = "TForm85",
    .client_width = 360,
    .client_height = 126,
    .font = kFormFont,
    .color = kGreen,
    .properties = {{"BorderStyle", "bsNone"}, {"Position", "poScreenCenter"}},
    .controls = kForm85Controls,
    .register_classes = RegisterSmoothControlClasses,
};

// The layout is built first because every ControlNamed lookup below needs its controls to exist.
// opponents_ holds team indices in the same order as ComboBox1's items, and bt1Click relies on
// that order.
TForm81::TForm81(bool preseason) : Form("Form81"), preseason_(preseason) {
    BuildWindowLayout(*this, kForm81Layout);
    // Escape closes the window with mrOk, the same result as the "X" button handler below.
    AnswerWindowKeys(*this, {.escape = EndWith(*this, mrOk), .before_controls = true});
    const GameData& data = Game();
    const int club = data.game_state.user_club;
    // The preseason variant changes only the title; FillDays passes preseason_ on so the free days
    // are chosen accordingly.
    if (preseason_)
        ControlNamed<Label>(*this, "Label1").SetCaption("Marcar amistosos pré-temporada");
    ControlNamed<Label>(*this, "Label6").SetCaption("(" + data.teams[club].name.str() + ")");
    opponents_ = FriendlyOpponents(data, club);
    std::vector<std::string> names;
    for (const int t : opponents_) names.push_back(data.teams[t].name.str());
    auto& opponents = ControlNamed<ComboBox>(*this, "ComboBox1");
    opponents.SetItems(std::move(names));
    auto& place = ControlNamed<ComboBox>(*this, "combo3");
    // Item 0 is "Fora" (away) and item 1 "Em casa" (home). bt1Click treats only index 1 as a home
    // match.
    place.SetItems({"Fora", "Em casa"});
    place.SetItemIndex(0);
    FillDays();
    // A new date clears the last answer in Label4 and opens the opponent list; the button stays as
    // it was until an opponent is chosen.
    ControlNamed<ComboBox>(*this, "combo1").on_change = [this, &opponents] {
        opponents.SetEnabled(true);
        ControlNamed<Label>(*this, "Label4").SetCaption("");
    };
    // Choosing an opponent is the last step needed, so it enables the booking button.
    opponents.on_change = [this] { ControlNamed<Control>(*this, "bt1").SetEnabled(true); };
    ControlNamed<Control>(*this, "bt1").on_click = [this] { bt1Click(); };
    ControlNamed<Control>(*this, "SchemeButton1").on_click = [this] { SetModalResult(mrOk); };
    DoCreate();
}

// Refills the date list and days_ together, keeping them parallel. Days are 1-based into
// data.calendar, so day 5 is shown as the date of calendar[4]. Label7 shows the start text that
// FreeFriendlyDays returns with the days.
void TForm81::FillDays() {
    const GameData& data = Game();
    const FriendlyDays free = FreeFriendlyDays(data, data.game_state.user_club, preseason_);
    days_ = free.days;
    ControlNamed<Label>(*this, "Label7").SetCaption(free.start_text);
    std::vector<std::string> dates;
    for (const int day : days_) dates.push_back(FormatDate(data.calendar[day - 1].date));
    ControlNamed<ComboBox>(*this, "combo1").SetItems(std::move(dates));
}

void TForm81::bt1Click() {
    // ItemIndex is -1 when nothing is chosen. Both indices are range-checked against the parallel
    // vectors before either is used, and a click without a valid choice does nothing.
    const int date_item = ControlNamed<ComboBox>(*this, "combo1").ItemIndex();
    auto& opponents = ControlNamed<ComboBox>(*this, "ComboBox1");
    const int opponent_item = opponents.ItemIndex();
    if (date_item < 0 || date_item >= static_cast<int>(days_.size()) || opponent_item < 0 ||
        opponent_item >= static_cast<int>(opponents_.size()))
        return;
    GameData& data = Game();
    const int club = data.game_state.user_club;
    const int opponent = opponents_[opponent_item];
    const int day = days_[date_item];
    // Only "Em casa" (index 1) counts as home; an unset index counts as away.
    const bool at_home = ControlNamed<ComboBox>(*this, "combo3").ItemIndex() == 1;
    // The fee is worked out before the request so the same figure appears in the cash-short
    // message and in the confirmation window.
    const int fee = FriendlyFee(data, club, opponent, at_home);
    const std::string name = data.teams[opponent].name.str();
    auto& result = ControlNamed<Label>(*this, "Label4");
    // Each answer other than kAsk shows its reason in Label4 and stops. Only kAsk goes on to the
    // confirmation.
    switch (RequestFriendly(data, club, opponent, at_home, day)) {
        case FriendlyAnswer::kEngaged:
            result.SetCaption(name + " já tem amistoso nesta data");
            return;
        case FriendlyAnswer::kRefused:
            result.SetCaption(name + " rejeitou o amistoso.");
            return;
        case FriendlyAnswer::kCashShort:
            result.SetCaption("dinheiro insuficiente para a cota de " + FormatMoneyInWords(fee));
            return;
        case FriendlyAnswer::kNotOffered:  // the lists offer only free days and clubs
            return;
        case FriendlyAnswer::kAsk:
            break;
    }
    // Declining the confirmation leaves everything as it was and says so in Label4.
    if (!ConfirmFriendly(opponent, fee)) {
        result.SetCaption("amistoso rejeitado");
        return;
    }
    // If BookFriendly fails, the window returns without any message and leaves the lists
    // unchanged.
    if (!BookFriendly(data, club, opponent, at_home, day)) return;
    result.SetCaption("amistoso marcado");
    // After a booking, the opponent is cleared and the opponent list and button are disabled
    // again. The dates are then refilled from FreeFriendlyDays, so the next booking starts over
    // from choosing a date.
    RefreshMainWindowSquad();
    ControlNamed<Control>(*this, "bt1").SetEnabled(false);
    opponents.SetItemIndex(-1);
    opponents.SetEnabled(false);
    FillDays();
}

// The window comes from Screen::Create and is handed to AskYesNo, which shows and releases it; the
// result is true only for "Sim".
bool ConfirmFriendly(int opponent, int fee) {
    return AskYesNo(Screen::Get().Create<TForm84>(opponent, fee));
}

bool AskPreseasonFriendlies() {
    return AskYesNo(Screen::Get().Create<TForm85>());
}

// Opens nothing when the user's club index is outside data.teams. Otherwise it shows the booking
// window modally and releases it afterwards.
void ShowFriendlyBookingWindow(bool preseason) {
    const GameData& data = Game();
    const int club = data.game_state.user_club;
    if (club < 0 || club >= static_cast<int>(data.teams.size())) return;
    TForm81& form = Screen::Get().Create<TForm81>(preseason);
    form.ShowModal();
    form.Release();
}

}  // namespace kv
