/*
 * Builds the stadium window from a fixed control table and fills it from the user club's team
 * record. The constructor wires each sector's minus and plus buttons to PriceArrowClick with a
 * step of -1 or +1, wires the expand button, then calls Refresh before DoCreate. Refresh rewrites
 * the captions from Game(): the title with total seats, each sector's capacity, price and the
 * division's reference price, and the work-in-progress line, which also sets working_ for
 * ShownKind. A price click redraws only its own sector's price, while a return from the expansion
 * window refreshes everything.
 */
#include "screens/club/stadium_window.h"

#include <numeric>
#include <string>

#include "core/dates.h"
#include "core/game_data.h"
#include "core/money_text.h"
#include "platform/window/label.h"
#include "platform/window/layout_builder.h"
#include "platform/window/screen.h"
#include "screens/club/club_money_window_parts.h"
#include "screens/club/expansion_window.h"
#include "season/stadium_works.h"
#include "ui/markup/markup_label.h"

namespace kv {
namespace {

// The sectors' control names end in these, in the game's order of sectors.
constexpr const char* kSectorKeys[kSectorCount] = {"g", "a", "c", "cm"};

// Joins a prefix, the sector's key and a suffix: Named("up", 0, "_menos") gives "upg_menos" and
// Named("preco", 3) gives "precocm". The sector indexes kSectorKeys directly, so it must lie in
// 0..kSectorCount-1.
std::string Named(const char* prefix, int sector, const char* suffix = "") {
    return std::string(prefix) + kSectorKeys[sector] + suffix;
}

// The sector controls' names must match what Named builds for each sector, since the constructor
// and Refresh find them only by those names. lbobra and bt1 share one spot, and Refresh shows
// exactly one of them.
const LayoutControl kControls[] = {
    {.name = "label1",
     .class_name = "TMarkupLabel",
     .bounds = {16, 12, 380, 18},
     .font = {"Tahoma", 10, fsBold, clWhite},
     .properties = kClubMarkup},
    ClubLabel("Label2", 16, 44, 110, "Setor", kClubHeadingFont),
    ClubLabel("Label3", 130, 44, 80, "Lugares", kClubHeadingFont),
    ClubLabel("Label4", 230, 44, 80, "Ingresso", kClubHeadingFont),
    ClubLabel("lbg", 16, 73, 110, "Geral:"),
    ClubFigure("capg", 130, 73, 70),
    ClubFigure("precog", 220, 73, 40),
    {.name = "upg_menos",
     .class_name = "TSchemeButton",
     .bounds = {270, 70, 22, 20},
     .caption = "-",
     .properties = {{"TabOrder", "0"}}},
    {.name = "upg_mais",
     .class_name = "TSchemeButton",
     .bounds = {296, 70, 22, 20},
     .caption = "+",
     .properties = {{"TabOrder", "1"}}},
    ClubLabel("lba", 16, 99, 110, "Arquibancada:"),
    ClubFigure("capa", 130, 99, 70),
    ClubFigure("precoa", 220, 99, 40),
    {.name = "upa_menos",
     .class_name = "TSchemeButton",
     .bounds = {270, 96, 22, 20},
     .caption = "-",
     .properties = {{"TabOrder", "2"}}},
    {.name = "upa_mais",
     .class_name = "TSchemeButton",
     .bounds = {296, 96, 22, 20},
     .caption = "+",
     .properties = {{"TabOrder", "3"}}},
    ClubLabel("lbc", 16, 125, 110, "Cadeiras:"),
    ClubFigure("capc", 130, 125, 70),
    ClubFigure("precoc", 220, 125, 40),
    {.name = "upc_menos",
     .class_name = "TSchemeButton",
     .bounds = {270, 122, 22, 20},
     .caption = "-",
     .properties = {{"TabOrder", "4"}}},
    {.name = "upc_mais",
     .class_name = "TSchemeButton",
     .bounds = {296, 122, 22, 20},
     .caption = "+",
     .properties = {{"TabOrder", "5"}}},
    ClubLabel("lbcm", 16, 151, 110, "Camarotes:"),
    ClubFigure("capcm", 130, 151, 70),
    ClubFigure("precocm", 220, 151, 40),
    {.name = "upcm_menos",
     .class_name = "TSchemeButton",
     .bounds = {270, 148, 22, 20},
     .caption = "-",
     .properties = {{"TabOrder", "6"}}},
    {.name = "upcm_mais",
     .class_name = "TSchemeButton",
     .bounds = {296, 148, 22, 20},
     .caption = "+",
     .properties = {{"TabOrder", "7"}}},
    ClubLabel("Label5", 16, 182, 220, "Preços de referência da divisão:", kClubHeadingFont),
    ClubLabel("Label6", 16, 200, 34, "Ger.:"),
    ClubLabel("refg", 50, 200, 56, "$0"),
    ClubLabel("Label7", 112, 200, 34, "Arq.:"),
    ClubLabel("refa", 146, 200, 56, "$0"),
    ClubLabel("Label8", 208, 200, 34, "Cad.:"),
    ClubLabel("refc", 242, 200, 56, "$0"),
    ClubLabel("Label9", 304, 200, 34, "Cam.:"),
    ClubLabel("refcm", 338, 200, 56, "$0"),
    {.name = "lbobra",
     .class_name = "TLabel",
     .bounds = {16, 224, 390, 14},
     .font = {"Tahoma", 8, fsBold, static_cast<TColor>(0x80FFFF)},
     .properties = {{"AutoSize", "False"}, {"Transparent", "True"}, {"Visible", "False"}}},
    {.name = "bt1",
     .class_name = "TUiGlowButton",
     .bounds = {16, 222, 140, 26},
     .caption = "Expandir Estádio",
     .properties = {{"TabOrder", "8"}}},
    {.name = "bt3",
     .class_name = "TSchemeButton",
     .bounds = {390, 6, 24, 22},
     .caption = "X",
     .properties = {{"TabOrder", "9"}}},
};

}  // namespace

const WindowLayout kForm8Layout =
    ClubWindowLayout("Form8", "TForm8", 420, 258, "Estádio", kControls);

TForm8::TForm8() : Form("Form8") {
    BuildClubWindow(*this, kForm8Layout, "bt3");
    // Each lambda captures s by value, so every pair of buttons keeps its own sector after the
    // loop ends.
    for (int s = 0; s < kSectorCount; ++s) {
        ControlNamed<Control>(*this, Named("up", s, "_menos")).on_click = [this, s] {
            PriceArrowClick(s, -1);
        };
        ControlNamed<Control>(*this, Named("up", s, "_mais")).on_click = [this, s] {
            PriceArrowClick(s, +1);
        };
    }
    ControlNamed<Control>(*this, "bt1").on_click = [this] { bt1Click(); };
    // Refresh runs before DoCreate so the window first appears with the game's figures and not the
    // table's "$0" placeholders.
    Refresh();
    DoCreate();
}

void TForm8::Refresh() {
    const GameData& data = Game();
    const int club = data.game_state.user_club;
    // Without a valid user club every caption keeps what the layout gave it.
    if (!InTable(data.teams, club)) return;
    const t_team& t = data.teams[club];
    // Total seats are the sum of every sector's capacity, e.g. 10000, 5000, 2000 and 200 give
    // 17200 for the title.
    const int seats =
        std::accumulate(std::begin(t.sector_capacity), std::end(t.sector_capacity), 0);
    ControlNamed<TMarkupLabel>(*this, "label1")
        .SetHTMLText("<SHAD><B>" + t.stadium.str() + " - " + FormatDigitGroups(seats) +
                     " lugares</b></shad>");
    // A division outside the reference table falls back to row 0, so a negative division reads the
    // first row of data.ticket_prices instead of indexing outside it.
    const int division = t.division >= 0 && t.division < kTicketPriceRows ? t.division : 0;
    for (int s = 0; s < kSectorCount; ++s) {
        ControlNamed<Label>(*this, Named("cap", s))
            .SetCaption(FormatDigitGroups(t.sector_capacity[s]));
        ControlNamed<Label>(*this, Named("preco", s))
            .SetCaption("$" + std::to_string(t.ticket_prices[s]));
        ControlNamed<Label>(*this, Named("ref", s))
            .SetCaption("$" + std::to_string(data.ticket_prices[division][s]));
    }
    const t_stadium_work* work = WorkInProgress(data, club);
    auto& line = ControlNamed<Label>(*this, "lbobra");
    // Stored on each Refresh, so ShownKind reports whichever of the two states the last refresh
    // saw.
    working_ = work != nullptr;
    line.SetVisible(work != nullptr);
    if (work)
        line.SetCaption("Expansão em andamento, previsão de término: " +
                        FormatDate(work->end_date));
    // The button is shown exactly when the work line is hidden, so the two never overlap on
    // screen.
    ControlNamed<Control>(*this, "bt1").SetVisible(work == nullptr);
}

// Only this sector's label is rewritten, and only when StepTicketPrice returns true; when it
// returns false the shown price stays as it was.
void TForm8::PriceArrowClick(int sector, int step) {
    GameData& data = Game();
    if (StepTicketPrice(data, data.game_state.user_club, sector, step))
        ControlNamed<Label>(*this, Named("preco", sector))
            .SetCaption(
                "$" + std::to_string(data.teams[data.game_state.user_club].ticket_prices[sector]));
}

void TForm8::bt1Click() {
    // The same test Refresh uses to hide the button, so a click while a work exists opens nothing.
    if (WorkInProgress(Game(), Game().game_state.user_club)) return;
    ShowExpansionWindow();
    // Refreshing afterwards picks up any work the expansion window started, swapping the button
    // for the line with its end date.
    Refresh();
}

void ShowStadiumWindow() {
    ShowClubWindow<TForm8>();
}

}  // namespace kv
