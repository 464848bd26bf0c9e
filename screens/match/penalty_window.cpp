/*
 * Runs the penalty window in which the user picks the taker. The constructor builds the window
 * from kForm34Layout and lists the players returned by AvailableTakers in a list view. The "Bater"
 * button is enabled only while a row is selected. A click reads the player index from the hidden
 * column, swaps the list and button for the markup label, and starts the base class's timed kick.
 * The lead-in, run-up and result texts are drawn at random from fixed tables and shown as markup.
 * The keeper is chosen with any_in_goal_slot false.
 */
#include "screens/match/penalty_window.h"

#include <array>
#include <string_view>

#include "core/markup_escape.h"
#include "core/random.h"
#include "core/sound_effects.h"
#include "core/text_tables.h"
#include "match/match_tables.h"
#include "match/shootout_kicks.h"
#include "platform/window/label.h"
#include "platform/window/list_view.h"
#include "screens/match/match_pictures.h"
#include "screens/match/pitch_lineup.h"
#include "screens/start/window_layout.h"
#include "ui/controls/scheme_button.h"
#include "ui/markup/markup_label.h"

namespace kv {
namespace {

// MarkupLabel1 lies over the list view's area and starts hidden. It is shown only after the list
// has been hidden.
const LayoutControl kControls[] = {
    {.name = "esc", .class_name = "TImage", .bounds = {10, 6, 36, 36}},
    {.name = "Label1",
     .class_name = "TLabel",
     .bounds = {52, 8, 336, 18},
     .caption = "Pênalti!",
     .font = {"Arial", 11, fsBold, clWhite},
     .properties = {{"AutoSize", "False"}, {"Alignment", "taCenter"}, {"Transparent", "True"}}},
    {.name = "Label2",
     .class_name = "TLabel",
     .bounds = {52, 30, 378, 14},
     .caption = "Escolha o batedor:",
     .font = {"Arial", 8, fsBold, clWhite},
     .properties = {{"AutoSize", "False"}, {"Transparent", "True"}}},
    {.name = "ListView1",
     .class_name = "TListView",
     .bounds = {10, 48, 420, 214},
     .properties = {{"TabOrder", "0"}}},
    {.name = "MarkupLabel1",
     .class_name = "TMarkupLabel",
     .bounds = {10, 96, 420, 80},
     .font = {"Arial", 11, fsBold, clWhite},
     .properties = {{"Transparent", "True"}, {"Visible", "False"}}},
    {.name = "bt1",
     .class_name = "TSchemeButton",
     .bounds = {170, 268, 100, 26},
     .caption = "Bater",
     .properties = {{"TabOrder", "1"}}},
};

// Each line is appended to an escaped player name. The last one holds a line-break tag that the
// markup label renders.
constexpr std::array<std::string_view, 5> kLeadIns = {
    " coloca a bola na marca.", " prepara para bater.", " ajeita com carinho.",
    " se concentra para chutar.", " parece um pouco nervoso,<br> mas mesmo assim vai bater."};
constexpr std::array<std::string_view, 4> kRunUps = {"Corre pra bola, bate o penalty e...",
                                                     "Enfia um bicudo na bola e...",
                                                     "Bate com força e...", "Manda uma bomba e..."};
// The count passed to RandomWording for each table matches that table's size: 5, 4 and 11.
constexpr std::array<std::string_view, 11> kMisses = {
    "O goleiro defendeu!",
    "Explode no travessão!",
    "Pra fora, longe do gol!",
    "A bola bate na trave e sai!",
    "O goleiro fez grande defesa!",
    "Chuta a bola por cima!",
    "Isola a bola na arquibancada!",
    "Mas o que é isso? Escorregou e chutou fraquinho nas mãos do goleiro!",
    "Perde bisonhamente o pênalti, chutando na arquibancada!",
    "Bola no cantinho! O goleiro defende!!!",
    "Fraquinho, fraquinho. O goleiro até riu do batedor!"};

// The name is escaped so that markup characters in it are shown as text. An unknown player index
// gives an empty string.
std::string NameOf(int player) {
    const t_player* p = PlayerAt(player);
    return p ? EscapeMarkupText(p->name.str()) : std::string();
}

}  // namespace

const WindowLayout kForm34Layout = {
    .name = "Form34",
    .class_name = "TForm34",
    .client_width = 440,
    .client_height = 304,
    .font = {"Arial", 8, 0, clWindowText},
    .color = 0x204010,
    .properties = {{"BorderStyle", "bsNone"}, {"Position", "poScreenCenter"}},
    .controls = kControls,
    .register_classes = RegisterMatchWindowClasses,
};

TForm34::TForm34(int match, int taking_side)
    : PenaltyKickForm("Form34", match, taking_side, false) {
    BuildWindowLayout(*this, kForm34Layout);
    ShowTakingTeam("Label1");
    auto& list = ControlNamed<ListView>(*this, "ListView1");
    list.row_select = true;
    stars_.Add(MatchPicture("estrela"));
    list.small_images = &stars_;
    // Column 0 ("P") holds the item caption, the slot letter. The cells from PlayerRowCells fill
    // columns 1 to 4, and the characteristics fill column 5. "id" has width 0, so the player index
    // is stored there but not seen.
    list.AddColumn("P", ScaledToScreen(40));
    list.AddColumn("Jogador", ScaledToScreen(150));
    list.AddColumn("F", ScaledToScreen(40), taRightJustify);
    list.AddColumn("Energia", ScaledToScreen(60), taRightJustify);
    list.AddColumn("id", 0);
    list.AddColumn("Característ.", ScaledToScreen(110));
    // A characteristic outside the table gives an empty abbreviation, so such a row can show a
    // bare "/".
    auto abbrev = [](int c) {
        return c >= 0 && c < static_cast<int>(characteristic_abbrevs.size())
                   ? std::string(characteristic_abbrevs[c])
                   : std::string();
    };
    for (int player : AvailableTakers(taking_strength())) {
        const t_player& p = Game().players[player];
        std::vector<std::string> cells = PlayerRowCells(player);
        cells.push_back(abbrev(p.characteristic1) + "/" + abbrev(p.characteristic2));
        // Image 0, the star picture, marks star players. -1 leaves the row without an image.
        list.AddItem(SlotLetterOf(taking_strength(), player), cells, p.star ? 0 : -1);
    }
    auto& bater = ControlNamed<Control>(*this, "bt1");
    bater.SetEnabled(false);
    bater.on_click = [this] { Bt1Click(); };
    // The button's enabled state follows the selection, so Bt1Click is reached only with a row
    // chosen.
    list.on_select_item = [this, &list](int, bool) {
        ControlNamed<Control>(*this, "bt1").SetEnabled(list.ItemIndex() >= 0);
    };
    if (Game().game_state.sound_on) PlaySoundAlias("penalty");
    FitListsToWholeRows(*this);
    DoCreate();
}

void TForm34::Bt1Click() {
    auto& list = ControlNamed<ListView>(*this, "ListView1");
    // The click does nothing without a selection or once taker_ holds a positive index set by
    // StartKick.
    if (list.ItemIndex() < 0 || taker_ > 0) return;
    // Column 4 is the hidden "id" column, the fourth cell from PlayerRowCells.
    const int player = std::stoi(list.CellText(list.ItemIndex(), 4));
    ControlNamed<Control>(*this, "bt1").SetVisible(false);
    list.SetVisible(false);
    ControlNamed<Control>(*this, "Label2").SetVisible(false);
    ControlNamed<Control>(*this, "MarkupLabel1").SetVisible(true);
    StartKick(player);
}

std::string TForm34::LeadIn(int taker) {
    return NameOf(taker) + std::string(kLeadIns[RandomWording(5)]);
}

std::string TForm34::RunUp() {
    return std::string(kRunUps[RandomWording(4)]);
}

std::string TForm34::Result(bool scored) {
    // The sound plays when the result text is built, which is the moment timer2 decides the kick.
    if (Game().game_state.sound_on) PlaySoundAlias(scored ? "gol" : "goladv");
    if (!scored) return std::string(kMisses[RandomWording(11)]);
    const std::string t = NameOf(taker_);
    // The table is built on each call because two of its lines hold the taker's name.
    const std::string goals[11] = {"Golaço! O goleiro nem saiu na foto!",
                                   "Bola no cantinho! Gol!!!",
                                   "A torcida vibra, é gol!!!",
                                   "Bola no fundo das redes! Gol!!!",
                                   "O goleiro nem viu a bola! É gol!!!",
                                   "Cobrança perfeita de " + t + "! Gol!!!",
                                   t + " não titubeou <br> e mandou a bola no fundo das redes!!!",
                                   "Bola pra um lado goleiro pro outro, gol!!!",
                                   "Cobrança magnífica! Gol!!!",
                                   "Vibração no estádio! Gol!!!",
                                   "Quase perdeu! Mas é gol!!!"};
    return goals[RandomWording(11)];
}

// Names in the text are already escaped, and tags such as the line break inside it pass through
// unescaped.
void TForm34::ShowText(const std::string& text) {
    ControlNamed<TMarkupLabel>(*this, "MarkupLabel1")
        .SetHTMLText("<SHAD><B><FONT color=\"#FFFFFF\"><P align=\"center\">" + text +
                     "</P></FONT></B></SHAD>");
}

}  // namespace kv
