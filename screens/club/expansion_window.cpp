#include "screens/club/expansion_window.h"

#include <cstdint>
#include <limits>
#include <string>

#include "core/dates.h"
#include "core/game_data.h"
#include "core/money_text.h"
#include "platform/window/label.h"
#include "platform/window/layout_builder.h"
#include "platform/window/screen.h"
#include "screens/club/club_money_window_parts.h"
#include "screens/start/figure_edit.h"
#include "ui/markup/markup_label.h"

namespace kv {
namespace {

constexpr const char* kSectorKeys[kSectorCount] = {"g", "a", "c", "cm"};

// The hint under a sector's box: one line a point smaller than the window's text and narrower
// than the 100 pixels between the boxes, so that the hints of large figures keep apart.
LayoutControl MaximumHint(std::string_view name, int x) {
    LayoutControl hint =
        ClubLabel(name, x, 108, 94, "(máximo + 0)",
                  {kClubTextFont.name, 7, kClubTextFont.style, kClubTextFont.color});
    return hint;
}

std::string Named(const char* prefix, int sector) {
    return std::string(prefix) + kSectorKeys[sector];
}

const LayoutControl kControls[] = {
    ClubLabel("Label3", 16, 12, 300, "Expansão do estádio", kClubHeadingFont),
    ClubLabel("lbatual", 16, 38, 390, "Capacidade atual:"),
    ClubLabel("lbg", 16, 64, 96, "Geral:"),
    {.name = "Editg",
     .class_name = "TFigureEdit",
     .bounds = {16, 82, 80, 21},
     .properties = {{"MaxLength", "6"}, {"TabOrder", "0"}}},
    MaximumHint("maxg", 16),
    ClubLabel("lba", 116, 64, 96, "Arquibancada:"),
    {.name = "Edita",
     .class_name = "TFigureEdit",
     .bounds = {116, 82, 80, 21},
     .properties = {{"MaxLength", "6"}, {"TabOrder", "1"}}},
    MaximumHint("maxa", 116),
    ClubLabel("lbc", 216, 64, 96, "Cadeiras:"),
    {.name = "Editc",
     .class_name = "TFigureEdit",
     .bounds = {216, 82, 80, 21},
     .properties = {{"MaxLength", "6"}, {"TabOrder", "2"}}},
    MaximumHint("maxc", 216),
    ClubLabel("lbcm", 316, 64, 96, "Camarotes:"),
    {.name = "Editcm",
     .class_name = "TFigureEdit",
     .bounds = {316, 82, 80, 21},
     .properties = {{"MaxLength", "4"}, {"TabOrder", "3"}}},
    MaximumHint("maxcm", 316),
    {.name = "SchemeButton1",
     .class_name = "TSchemeButton",
     .bounds = {16, 134, 130, 26},
     .caption = "Pedir orçamento",
     .properties = {{"TabOrder", "4"}}},
    {.name = "Label1",
     .class_name = "TLabel",
     .bounds = {16, 168, 390, 30},
     .font = {"Tahoma", 8, fsBold, static_cast<TColor>(0x80FFFF)},
     .properties = {{"AutoSize", "False"}, {"Transparent", "True"}, {"WordWrap", "True"}}},
    {.name = "Label2",
     .class_name = "TMarkupLabel",
     .bounds = {16, 168, 390, 34},
     .font = {"Tahoma", 8, 0, clWhite},
     .properties = kClubMarkup},
    {.name = "btconstruir",
     .class_name = "TUiGlowButton",
     .bounds = {16, 208, 120, 26},
     .caption = "Construir",
     .properties = {{"TabOrder", "5"}, {"Visible", "False"}}},
    {.name = "bt3",
     .class_name = "TSchemeButton",
     .bounds = {390, 6, 24, 22},
     .caption = "X",
     .properties = {{"TabOrder", "6"}}},
};

}  // namespace

const WindowLayout kForm10Layout =
    ClubWindowLayout("Form10", "TForm10", 420, 246, "Expansão", kControls);

TForm10::TForm10() : Form("Form10") {
    BuildClubWindow(*this, kForm10Layout, "bt3");
    ControlNamed<Control>(*this, "SchemeButton1").on_click = [this] { SchemeButton1Click(); };
    ControlNamed<Control>(*this, "btconstruir").on_click = [this] { btconstruirClick(); };
    seats_gate_.Guard(ControlNamed<Control>(*this, "SchemeButton1"),
                      [this] { return SeatsProblem(); });
    for (int s = 0; s < kSectorCount; ++s) {
        auto& box = ControlNamed<Edit>(*this, Named("Edit", s));
        box.on_change = [this] { ShowAnswer(); };
        seats_gate_.Watch(box);
    }
    const GameData& data = Game();
    const int club = data.game_state.user_club;
    if (InTable(data.teams, club)) {
        const t_team& t = data.teams[club];
        const SectorSeats ceilings = ExpansionCeilings(data, club);
        const auto& c = t.sector_capacity;
        ControlNamed<Label>(*this, "lbatual")
            .SetCaption("Capacidade atual: G: " + std::to_string(c[0]) +
                        " A: " + std::to_string(c[1]) + " C: " + std::to_string(c[2]) +
                        " Cm: " + std::to_string(c[3]));
        for (int s = 0; s < kSectorCount; ++s)
            ControlNamed<Label>(*this, Named("max", s))
                .SetCaption("(máximo + " + FormatDigitGroups(ceilings[s] - c[s]) + ")");
    }
    DoCreate();
}

std::string TForm10::SeatsProblem() {
    for (int s = 0; s < kSectorCount; ++s) {
        // An empty box asks for no seats in its sector; a text that is no figure is named with
        // its sector rather than taken for none.
        const std::string problem =
            TypedFigureProblem(ControlNamed<TFigureEdit>(*this, Named("Edit", s)).Figure(), {},
                               std::numeric_limits<std::int32_t>::max());
        if (!problem.empty())
            return ControlNamed<Label>(*this, Named("lb", s)).Caption() + " " + problem;
    }
    return {};
}

SectorSeats TForm10::AskedSeats() {
    SectorSeats seats{};
    for (int s = 0; s < kSectorCount; ++s)
        seats[s] = static_cast<std::int32_t>(
            ControlNamed<TFigureEdit>(*this, Named("Edit", s)).Figure().value);
    return seats;
}

void TForm10::ShowAnswer() {
    // A box that holds no figure is named in the place of the last answer. A budget, with its
    // "Construir" (which carries out the last request), is shown only while the boxes ask for
    // the seats it priced: a coach who types other seats after a budget would otherwise pay for
    // the figures he has just replaced. Either comes back as it was when the boxes hold the
    // quoted seats again.
    const std::string problem = SeatsProblem();
    stale_ = problem.empty() && quote_.status == ExpansionQuote::kQuoted &&
             AskedSeats() != quote_.seats;
    std::string line = problem;
    if (stale_)
        line = "Os lugares pedidos mudaram: peça um novo orçamento.";
    else if (problem.empty())
        line = answer_;
    ControlNamed<Label>(*this, "Label1").SetCaption(line);
    ControlNamed<Control>(*this, "Label2").SetVisible(problem.empty() && !stale_);
    ControlNamed<Control>(*this, "btconstruir")
        .SetVisible(problem.empty() && !stale_ && quote_.status == ExpansionQuote::kQuoted);
}

void TForm10::SchemeButton1Click() {
    if (!seats_gate_.Ask()) return;
    const GameData& data = Game();
    quote_ = QuoteExpansion(data, data.game_state.user_club, AskedSeats());
    answer_.clear();
    std::string budget;
    shown_ = 0;
    switch (quote_.status) {
        case ExpansionQuote::kBeyondCeiling:
            shown_ = 2;
            answer_ =
                "Nossos engenheiros informaram que ainda não existe tecnologia suficiente para "
                "expandir o estádio com o número solicitado.";
            break;
        case ExpansionQuote::kNothingAsked:
            break;
        case ExpansionQuote::kQuoted:
            shown_ = 1;
            budget = "Custo total da obra, incluindo o custo do projeto inicial: $" +
                     FormatDigitGroups(quote_.cost) +
                     "<BR>Data prevista para o fim da obra: " + FormatDate(quote_.end_date);
            break;
    }
    ControlNamed<TMarkupLabel>(*this, "Label2").SetHTMLText(budget);
    ShowAnswer();
}

void TForm10::btconstruirClick() {
    // Asked again on the press: the budget stands only while the boxes ask for its seats.
    ShowAnswer();
    if (!ControlNamed<Control>(*this, "btconstruir").Visible()) return;
    GameData& data = Game();
    if (OrderExpansion(data, data.game_state.user_club, quote_)) {
        built_ = true;
        ShowCashOnMainWindow();
        Close();
        return;
    }
    ControlNamed<TMarkupLabel>(*this, "Label2").SetHTMLText("");
    answer_ = "Dinheiro insuficiente para esta obra.";
    shown_ = 3;
    ShowAnswer();
    ShowCashOnMainWindow();
}

bool ShowExpansionWindow() {
    auto& form = Screen::Get().Create<TForm10>();
    form.ShowModal();
    const bool built = form.built();
    form.Release();
    return built;
}

}  // namespace kv
