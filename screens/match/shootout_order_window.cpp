/*
 * Lets a coach put his penalty takers in order before a shoot-out, then runs the shoot-out window.
 * The constructor fills the left list with the takers of the team that chooses first. The ">>"
 * button or "Automático" moves rows into the right list, and "Próximo" is enabled once the left
 * list is empty. Each row carries its player index in a zero-width fifth column, which BtpClick
 * reads back in row order into that side's slot of ShootoutTakerLists(). With two human coaches
 * the window refills once for the second team; after that it opens TForm38 modally and closes
 * itself.
 */
#include "screens/match/shootout_order_window.h"

#include <vector>

#include "core/picture_paths.h"
#include "core/text_tables.h"
#include "match/match_tables.h"
#include "match/shootout_kicks.h"
#include "platform/window/image.h"
#include "platform/window/keys.h"
#include "platform/window/label.h"
#include "platform/window/list_view.h"
#include "platform/window/screen.h"
#include "screens/match/match_pictures.h"
#include "screens/match/pitch_lineup.h"
#include "screens/match/shootout_window.h"
#include "screens/start/window_layout.h"
#include "ui/controls/scheme_button.h"

namespace kv {
namespace {

const std::initializer_list<LayoutProperty> kPlain = {{"AutoSize", "False"},
                                                      {"Transparent", "True"}};

const LayoutControl kControls[] = {
    {.name = "Label1",
     .class_name = "TLabel",
     .bounds = {70, 8, 480, 20},
     .caption = "Desempate por Pênaltis - Seleção dos batedores",
     .font = {"Arial", 11, fsBold, clWhite},
     .properties = kPlain},
    {.name = "esc", .class_name = "TImage", .bounds = {10, 6, 50, 50}},
    {.name = "nometime",
     .class_name = "TLabel",
     .bounds = {70, 32, 480, 18},
     .font = {"Arial", 10, fsBold, clYellow},
     .properties = kPlain},
    {.name = "Label2",
     .class_name = "TLabel",
     .bounds = {10, 62, 250, 14},
     .caption = "Jogadores disponíveis:",
     .font = {"Arial", 8, fsBold, clWhite},
     .properties = kPlain},
    {.name = "Label3",
     .class_name = "TLabel",
     .bounds = {330, 62, 250, 14},
     .caption = "Batedores na ordem:",
     .font = {"Arial", 8, fsBold, clWhite},
     .properties = kPlain},
    {.name = "ListView1",
     .class_name = "TListView",
     .bounds = {10, 80, 270, 240},
     .properties = {{"TabOrder", "0"}}},
    {.name = "SchemeButton2",
     .class_name = "TSchemeButton",
     .bounds = {288, 180, 34, 26},
     .caption = ">>",
     .properties = {{"TabOrder", "1"}}},
    {.name = "ListView2",
     .class_name = "TListView",
     .bounds = {330, 80, 270, 240},
     .properties = {{"TabOrder", "2"}}},
    {.name = "bt1",
     .class_name = "TSchemeButton",
     .bounds = {10, 330, 110, 26},
     .caption = "Automático",
     .properties = {{"TabOrder", "3"}}},
    {.name = "btp",
     .class_name = "TSchemeButton",
     .bounds = {490, 330, 110, 26},
     .caption = "Próximo >>",
     .properties = {{"TabOrder", "4"}}},
};

// Both lists get the same columns, so MoveRow can copy cells 1 to 4 of a row across by position;
// with_index adds the zero-width column whose cell 4 holds the player index that MoveRow and
// BtpClick parse with std::stoi.
void SetUpColumns(ListView& list, bool with_index) {
    list.row_select = true;
    // Together no wider than the list inside its border: the eleven on the pitch fit its height,
    // so no column needs a sideways scroll to be read.
    list.AddColumn("P", ScaledToScreen(40));
    list.AddColumn("Jogador", ScaledToScreen(140));
    list.AddColumn("F", ScaledToScreen(35), taRightJustify);
    list.AddColumn("Energia", ScaledToScreen(50), taRightJustify);
    if (with_index) list.AddColumn("", 0);
}

}  // namespace

const WindowLayout kForm37Layout = {
    .name = "Form37",
    .class_name = "TForm37",
    .client_width = 610,
    .client_height = 366,
    .font = {"Arial", 8, 0, clWindowText},
    .color = 0x204010,
    .properties = {{"BorderStyle", "bsNone"}, {"Position", "poScreenCenter"}},
    .controls = kControls,
    .register_classes = RegisterMatchWindowClasses,
};

TForm37::TForm37(int team_a, int team_b) : Form("Form37"), teams_{team_a, team_b} {
    BuildWindowLayout(*this, kForm37Layout);
    key_preview = true;
    on_key_down = [](int& key, ShiftState shift) {
        // Alt+F4 is swallowed by zeroing the key, so it cannot close the window.
        if (key == VK_F4 && shift == ssAlt) key = 0;
    };
    // caFree frees the window once it closes.
    on_close = [](CloseAction& action) { action = caFree; };
    // The star picture is image 0 of stars_; FillAvailable gives star players image 0 and the rest
    // -1, no picture.
    stars_.Add(MatchPicture("estrela"));
    SetUpColumns(ControlNamed<ListView>(*this, "ListView1"), true);
    SetUpColumns(ControlNamed<ListView>(*this, "ListView2"), true);
    ControlNamed<ListView>(*this, "ListView1").small_images = &stars_;
    ControlNamed<ListView>(*this, "ListView2").small_images = &stars_;
    const bool a_human = IsHumanTeam(team_a);
    // 2 only when both teams are human; BtpClick then runs once per team before the shoot-out.
    humans_ = a_human && IsHumanTeam(team_b) ? 2 : 1;
    ControlNamed<Control>(*this, "SchemeButton2").on_click = [this] { SchemeButton2Click(); };
    ControlNamed<Control>(*this, "bt1").on_click = [this] { Bt1Click(); };
    ControlNamed<Control>(*this, "btp").on_click = [this] { BtpClick(); };
    // With two humans, or when team_a is human, team_a chooses first; otherwise team_b does.
    FillAvailable(humans_ == 2 || a_human ? team_a : team_b);
    FitListsToWholeRows(*this);
    DoCreate();
}

// Resets both lists for team and records it in choosing_, which BtpClick turns into a side. A team
// TeamAt does not find gets a blank name and passes strength -1 to AvailableTakers.
void TForm37::FillAvailable(int team) {
    choosing_ = team;
    const t_team* t = TeamAt(team);
    ControlNamed<Label>(*this, "nometime").SetCaption(t ? t->name.str() : std::string());
    auto& crest = ControlNamed<Image>(*this, "esc");
    crest.stretch = crest.proportional = true;
    const std::string path = BuildCrestPath(team);
    // An empty path or a failed load shows an empty picture rather than the previous team's crest.
    if (path.empty() || !crest.LoadFromFile(path)) crest.SetPicture(Picture());
    auto& available = ControlNamed<ListView>(*this, "ListView1");
    available.Clear();
    ControlNamed<ListView>(*this, "ListView2").Clear();
    const int strength = t ? t->match_strength_index : -1;
    for (int player : AvailableTakers(strength))
        available.AddItem(SlotLetterOf(strength, player), PlayerRowCells(player),
                          Game().players[player].star ? 0 : -1);
    // Próximo stays off while any taker is left to order; a team with no takers enables it at
    // once.
    ControlNamed<Control>(*this, "btp").SetEnabled(available.Count() == 0);
}

// Moves one row from the available list to the end of the order list, keeping its cells and star
// image; an out-of-range row, such as -1 when nothing is selected, does nothing.
void TForm37::MoveRow(int row) {
    auto& available = ControlNamed<ListView>(*this, "ListView1");
    auto& order = ControlNamed<ListView>(*this, "ListView2");
    if (row < 0 || row >= available.Count()) return;
    const int player = std::stoi(available.CellText(row, 4));
    const t_player& p = Game().players[player];
    // The first column shows the first letter of the player's position name, worked out again from
    // the player; a position outside 0 to 4 gets no letter.
    const std::string letter = p.position >= 0 && p.position < 5
                                   ? std::string(position_names[p.position].substr(0, 1))
                                   : "";
    order.AddItem(letter,
                  {available.CellText(row, 1), available.CellText(row, 2),
                   available.CellText(row, 3), available.CellText(row, 4)},
                  available.Item(row).image_index);
    available.DeleteItem(row);
    if (available.Count() == 0) ControlNamed<Control>(*this, "btp").SetEnabled(true);
}

void TForm37::SchemeButton2Click() {
    MoveRow(ControlNamed<ListView>(*this, "ListView1").ItemIndex());
}

void TForm37::Bt1Click() {
    auto& available = ControlNamed<ListView>(*this, "ListView1");
    while (available.Count() > 0) MoveRow(available.Count() - 1);
}

void TForm37::BtpClick() {
    auto& order = ControlNamed<ListView>(*this, "ListView2");
    std::vector<int> players;
    for (int row = 0; row < order.Count(); ++row)
        players.push_back(std::stoi(order.CellText(row, 4)));
    // choosing_ equal to teams_[0] is side 0; any other team is side 1.
    const int side = choosing_ == teams_[0] ? 0 : 1;
    // TForm38's constructor reads this slot, so it must be filled before the shoot-out window is
    // made.
    ShootoutTakerLists()[side] = TakerOrderOf(players);
    // With two humans, the first press stores team A's order and refills the window for teams_[1];
    // the second press falls through to the shoot-out.
    if (humans_ == 2 && !second_turn_) {
        second_turn_ = true;
        Game().shootout_order_turn = 2;
        FillAvailable(teams_[1]);
        return;
    }
    // The shoot-out itself; this window goes with it.
    TForm38& shootout = Screen::Get().Create<TForm38>(teams_[0], teams_[1]);
    shootout.ShowModal();
    score_ = shootout.score();
    Close();
}

}  // namespace kv
