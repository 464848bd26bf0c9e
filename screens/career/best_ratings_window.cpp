/*
 * Lays out and runs the "Bola de Ouro" window: a country box, a division box, eight panels in a
 * two-column grid and a close button. Each panel holds a bold title over a mark-up label. The
 * constructor builds the layout, wires both boxes, selects the league of kBrazil and shows
 * division 1. Choosing a country refills the division box and goes back to division 1, while
 * choosing a division shows that division. ShowDivision turns league_ and the division into
 * competition_, and ShowBestRatings ranks that competition and rewrites every panel's text for its
 * role group.
 */
#include "screens/career/best_ratings_window.h"

#include <algorithm>

#include "core/game_data.h"
#include "core/lookups.h"
#include "match/match_day_helpers.h"
#include "platform/window/busy_cursor.h"
#include "platform/window/combo_box.h"
#include "platform/window/screen.h"
#include "screens/career/career_lists.h"
#include "screens/start/window_background.h"
#include "screens/start/window_keys.h"
#include "screens/start/window_layout.h"
#include "season/best_ratings_text.h"
#include "season/scorer_rankings.h"
#include "ui/markup/markup_label.h"

namespace kv {
namespace {

constexpr int kBrazil = 29;

// panel names a mark-up label from kControls; group is what BestRatingsText receives for that
// panel.
struct RolePanel {
    const char* panel;
    const char* title;
    int group;  // -1: everyone
};
// The n-th entry belongs to Panel n+1: its panel is the label inside it, and its title goes to
// "lbt" n+1. Groups are not in panel order.
constexpr RolePanel kPanels[] = {{"infojt", "GOLEIRO", 0},   {"infojt2", "LATERAL-DIREITO", 1},
                                 {"infojt3", "ZAGUEIRO", 2}, {"infojt4", "LATERAL-ESQUERDO", 5},
                                 {"infojt5", "VOLANTE", 7},  {"infojt6", "MEIA OFENSIVO", 3},
                                 {"infojt7", "ATACANTE", 4}, {"infojt8", "BOLA DE OURO", -1}};

constexpr int kPanelWidth = 382;
// A pixel short of the step between the rows of panels: grown with the window, panels that
// touched would overlap where the scaling rounds, the one below hiding the edge of the one above.
constexpr int kPanelHeight = 141;
// This leaves two pixels each side: the label starts at x 2 and is 378 wide.
constexpr int kPanelTextWidth = kPanelWidth - 4;

// Each panel expands to three controls: the panel, its title label along the top, and the mark-up
// label from y 14, 15 pixels shorter than the panel (126 high). Panel 1's text label is "infojt"
// rather than "infojt1", to match kPanels.
#define KV_RATING_PANEL(n, x, y)                                                     \
    {.name = "Panel" #n,                                                             \
     .class_name = "TUiSmoothPanel",                                                 \
     .bounds = {x, y, kPanelWidth, kPanelHeight}},                                   \
        {.name = "lbt" #n,                                                           \
         .class_name = "TLabel",                                                     \
         .parent = "Panel" #n,                                                       \
         .bounds = {6, 1, 200, 14},                                                  \
         .font = {"Tahoma", 8, fsBold, clNavy},                                      \
         .properties = {{"AutoSize", "False"}, {"Transparent", "True"}}},            \
    {                                                                                \
        .name = n == 1 ? "infojt" : "infojt" #n, .class_name = "TMarkupLabel",       \
        .parent = "Panel" #n, .bounds = {2, 14, kPanelTextWidth, kPanelHeight - 15}, \
        .font = {"Tahoma", 7, 0, clBlack}, .properties = {                           \
            {"Transparent", "True"}                                                  \
        }                                                                            \
    }

// Panels sit at x 10 and 400, with rows 142 apart from y 28: 28, 170, 312, 454. The last row ends
// at y 595, inside the 598-pixel client height.
const LayoutControl kControls[] = {
    {.name = "Label1",
     .class_name = "TLabel",
     .bounds = {10, 5, 200, 18},
     .caption = "Bola de Ouro",
     .font = kCareerTitleFont,
     .properties = {{"AutoSize", "False"}, {"Transparent", "True"}}},
    {.name = "combopais",
     .class_name = "TComboBox",
     .bounds = {220, 3, 180, 21},
     .properties = {{"TabOrder", "0"}}},
    {.name = "combo1",
     .class_name = "TComboBox",
     .bounds = {408, 3, 140, 21},
     .properties = {{"TabOrder", "1"}}},
    KV_RATING_PANEL(1, 10, 28),
    KV_RATING_PANEL(2, 400, 28),
    KV_RATING_PANEL(3, 10, 170),
    KV_RATING_PANEL(4, 400, 170),
    KV_RATING_PANEL(5, 10, 312),
    KV_RATING_PANEL(6, 400, 312),
    KV_RATING_PANEL(7, 10, 454),
    KV_RATING_PANEL(8, 400, 454),
    {.name = "bt3",
     .class_name = "TSchemeButton",
     .bounds = {758, 3, 24, 22},
     .caption = "X",
     .properties = {{"TabOrder", "2"}}},
};
#undef KV_RATING_PANEL

}  // namespace

const WindowLayout kForm83Layout = {
    .name = "Form83",
    .class_name = "TForm83",
    .client_width = 792,
    .client_height = 598,
    .caption = "Bola de Ouro",
    .font = {"Tahoma", 8, 0, clWindowText},
    .color = kCareerBackground,
    .properties = {{"Position", "poScreenCenter"}, {"BorderStyle", "bsNone"}},
    .controls = kControls,
    .register_classes = RegisterCareerWindowClasses,
};

// The layout must be built first, because every ControlNamed call below looks up a control it
// created.
TForm83::TForm83() : Form("Form83") {
    BuildWindowLayout(*this, kForm83Layout);
    TileGameBackground(*this);
    CloseOnEscape(*this);
    ControlNamed<Control>(*this, "bt3").on_click = [this] { Close(); };
    for (int n = 0; n < 8; ++n) {
        ControlNamed<Control>(*this, "lbt" + std::to_string(n + 1)).SetCaption(kPanels[n].title);
        // Eleven lines to a panel: no extra space between them.
        ControlNamed<TMarkupLabel>(*this, kPanels[n].panel).SetLineSpacing(0);
    }
    Countries().on_change = [this] { combopaisChange(); };
    Divisions().on_change = [this] { combo1Change(); };
    // A negative result from FillLeagueCombo falls back to league 0.
    league_ = std::max(0, FillLeagueCombo(Countries(), kBrazil));
    FillDivisions();
    ShowDivision(1);
}

ComboBox& TForm83::Countries() {
    return ControlNamed<ComboBox>(*this, "combopais");
}
ComboBox& TForm83::Divisions() {
    return ControlNamed<ComboBox>(*this, "combo1");
}

// Joins the label's mark-up lines with nothing between them.
std::string TForm83::PanelText(const std::string& panel) {
    const auto lines = ControlNamed<TMarkupLabel>(*this, panel).HTMLLines();
    std::string text;
    for (const std::string& line : lines) text += line;
    return text;
}

// Only the divisions the league has: a division it lacks has no competition to rank.
void TForm83::FillDivisions() {
    Divisions().Clear();
    // One item per division the league offers, named from 1. The selection is then reset to the
    // first item.
    for (int d = 1; d <= OfferedDivisions(Game(), league_); ++d)
        Divisions().AddItem(std::to_string(d) + "ª divisão");
    Divisions().SetItemIndex(0);
}

void TForm83::combopaisChange() {
    // With no country selected (index -1), league 0 is used.
    league_ = std::max(0, Countries().ItemIndex());
    FillDivisions();
    ShowDivision(1);
}

void TForm83::combo1Change() {
    // Item index 0 is division 1.
    ShowDivision(Divisions().ItemIndex() + 1);
}

void TForm83::ShowDivision(int division) {
    const GameData& data = Game();
    // A league_ past the end of league_configs gives country -1, so competition_ becomes 0.
    const int country = league_ < static_cast<int>(data.league_configs.size())
                            ? data.league_configs[league_].country
                            : -1;
    competition_ =
        country >= 0 ? FindCompetitionId(data, ckNationalLeague, country, division, -1, -1) : 0;
    ShowBestRatings();
}

void TForm83::ShowBestRatings() {
    // The cursor stays busy until busy is destroyed at the end of this method, covering both the
    // ranking and the panel refill.
    BusyCursor busy;
    GameData& data = Game();
    // An unknown division ranks nobody rather than the friendlies.
    if (competition_ > 0)
        RankPlayerRatings(competition_, data.game_state.league_round);
    else
        data.ranked_ratings.clear();
    for (const RolePanel& p : kPanels) {
        auto& panel = ControlNamed<TMarkupLabel>(*this, p.panel);
        // Each panel gets its own group's text, laid out for the label's current width and its
        // design width.
        panel.SetHTMLText(BestRatingsText(data, p.group, panel.Width(), kPanelTextWidth));
    }
}

// The form is released only after ShowModal returns.
void ShowBestRatingsWindow() {
    auto& form = Screen::Get().Create<TForm83>();
    form.ShowModal();
    form.Release();
}

}  // namespace kv
