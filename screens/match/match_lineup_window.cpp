/*
 * Builds the in-match line-up window from its layout table and wires its drag-and-drop, tactics
 * boxes, team switching and keys. Nothing of the match is kept in the window but its index and the
 * shown side: each method looks the match up again through DayMatchAt, so the window shows the day
 * as it stands whenever it is refreshed. ShowTeam redraws the shown team's eleven and bench from
 * its strength slot and is called again after every change. Dropped reads the dragged and target
 * controls' tags as places and turns a drop into a move, a swap or a substitution. Each of these
 * writes the strength slot, then redraws.
 */
#include "screens/match/match_lineup_window.h"

#include <span>

#include "core/markup_escape.h"
#include "core/money_text.h"
#include "core/picture_paths.h"
#include "core/screen_size.h"
#include "core/text_tables.h"
#include "game/club_decisions.h"
#include "match/kit_choice.h"
#include "match/lineup_strength.h"
#include "match/match_day_helpers.h"
#include "match/match_engine.h"
#include "match/match_tables.h"
#include "match/match_view_texts.h"
#include "match/substitutions.h"
#include "platform/gfx/text_layout.h"
#include "platform/window/combo_box.h"
#include "platform/window/image.h"
#include "platform/window/keys.h"
#include "platform/window/screen.h"
#include "platform/window/shape.h"
#include "screens/match/fitted_text.h"
#include "screens/match/match_pictures.h"
#include "screens/start/window_background.h"
#include "screens/start/window_layout.h"
#include "ui/controls/smooth_label.h"
#include "ui/controls/smooth_message_dialog.h"
#include "ui/controls/smooth_panel.h"
#include "ui/markup/markup_label.h"

namespace kv {
namespace {

// The shadowed, transparent markup properties shared by most of the window's markup labels.
const std::initializer_list<LayoutProperty>& kMarkup = kMatchMarkup;

// The window's controls in design pixels of the 800 by 600 client: the pitch on the left, the
// bench panel beside it, and the column on the right. Each lb_tat label lies under its combo box,
// two pixels lower; ShowTeam shows the boxes for a human team and the labels otherwise.
const LayoutControl kControls[] = {
    {.name = "Image1", .class_name = "TImage", .bounds = {0, 0, 380, 600}},
    {.name = "banco",
     .class_name = "TPanel",
     .bounds = {388, 0, 160, 500},
     .color = 0x183010,
     .properties = {{"BevelOuter", "bvNone"}}},
    {.name = "lb_banco",
     .class_name = "TMarkupLabel",
     .parent = "banco",
     .bounds = {4, 20, 150, 18},
     .caption = "<shad><B>Reservas</B></shad>",
     .properties = kMarkup},
    // The frame round the team that can be switched to: its name, coach, crest and score.
    {.name = "sh1",
     .class_name = "TShape",
     .bounds = {552, 1, 124, 73},
     .properties = {{"Visible", "False"}, {"Cursor", "crHandPoint"}}},
    {.name = "sh2",
     .class_name = "TShape",
     .bounds = {676, 1, 124, 73},
     .properties = {{"Visible", "False"}, {"Cursor", "crHandPoint"}}},
    {.name = "nometime_s1",
     .class_name = "TUiSmoothLabel",
     .bounds = {557, 5, 116, 20},
     .font = {"Tahoma", 10, fsBold, clBlack},
     .properties = {{"Caption.Location", "plCenterLeft"}}},
    {.name = "nometime1",
     .class_name = "TUiSmoothLabel",
     .bounds = {556, 4, 116, 20},
     .font = {"Tahoma", 10, fsBold, clWhite},
     .properties = {{"Caption.Location", "plCenterLeft"}, {"Cursor", "crHandPoint"}}},
    {.name = "nometime_s2",
     .class_name = "TUiSmoothLabel",
     .bounds = {681, 5, 116, 20},
     .font = {"Tahoma", 10, fsBold, clBlack},
     .properties = {{"Caption.Location", "plCenterRight"}}},
    {.name = "nometime2",
     .class_name = "TUiSmoothLabel",
     .bounds = {680, 4, 116, 20},
     .font = {"Tahoma", 10, fsBold, clWhite},
     .properties = {{"Caption.Location", "plCenterRight"}, {"Cursor", "crHandPoint"}}},
    {.name = "lb_tec1",
     .class_name = "TMarkupLabel",
     .bounds = {556, 26, 116, 16},
     .properties = kMarkup},
    {.name = "lb_tec2",
     .class_name = "TMarkupLabel",
     .bounds = {680, 26, 116, 16},
     .properties = kMarkup},
    {.name = "esc1",
     .class_name = "TImage",
     .bounds = {590, 44, 28, 28},
     .properties = {{"Cursor", "crHandPoint"}}},
    {.name = "p1",
     .class_name = "TMarkupLabel",
     .bounds = {636, 46, 30, 24},
     .font = {"Arial", 16, fsBold, clWhite},
     .properties = kMarkup},
    {.name = "p2",
     .class_name = "TMarkupLabel",
     .bounds = {690, 46, 30, 24},
     .font = {"Arial", 16, fsBold, clWhite},
     .properties = kMarkup},
    {.name = "esc2",
     .class_name = "TImage",
     .bounds = {734, 44, 28, 28},
     .properties = {{"Cursor", "crHandPoint"}}},
    {.name = "lb_tempo",
     .class_name = "TMarkupLabel",
     .bounds = {600, 74, 150, 16},
     .font = {"Arial", 9, fsBold, clWhite},
     .properties = kMarkup},
    {.name = "lb_estadio",
     .class_name = "TMarkupLabel",
     .bounds = {556, 92, 240, 16},
     .properties = kMarkup},
    {.name = "lb_pub",
     .class_name = "TMarkupLabel",
     .bounds = {556, 108, 140, 16},
     .properties = {{"Transparent", "True"},
                    {"ShadowColor", "clBlack"},
                    {"ShadowOffset", "1"},
                    {"ShowHint", "True"}}},
    {.name = "lb_renda",
     .class_name = "TMarkupLabel",
     .bounds = {700, 108, 96, 16},
     .properties = kMarkup},
    {.name = "lb_primeiro",
     .class_name = "TMarkupLabel",
     .bounds = {556, 126, 240, 48},
     .properties = {{"Transparent", "True"},
                    {"ShadowColor", "clBlack"},
                    {"ShadowOffset", "1"},
                    {"Visible", "False"}}},
    {.name = "teste",
     .class_name = "TUiSmoothPanel",
     .bounds = {556, 176, 240, 284},
     .font = {"Arial", 8, 0, clWhite}},
    {.name = "Image4",
     .class_name = "TMarkupLabel",
     .bounds = {556, 464, 100, 16},
     .caption = "<shad><u>Estatísticas</u></shad>",
     .properties = {{"Transparent", "True"},
                    {"ShadowColor", "clBlack"},
                    {"ShadowOffset", "1"},
                    {"Cursor", "crHandPoint"}}},
    {.name = "info1",
     .class_name = "TMarkupLabel",
     .bounds = {388, 506, 408, 16},
     .font = {"Arial", 9, fsBold, clWhite},
     .properties = kMarkup},
    {.name = "comboej",
     .class_name = "TUiComboBox",
     .bounds = {388, 528, 132, 21},
     .font = {"Arial", 8, 0, clYellow},
     .color = static_cast<TColor>(0x004000),
     .properties = {{"TabOrder", "0"},
                    {"Flat", "True"},
                    {"FlatParentColor", "False"},
                    {"FlatLineColor", "clYellow"},
                    {"FocusColor", "$00006000"},
                    {"FocusFontColor", "clYellow"}}},
    {.name = "combomarc",
     .class_name = "TUiComboBox",
     .bounds = {526, 528, 100, 21},
     .font = {"Arial", 8, 0, clYellow},
     .color = static_cast<TColor>(0x004000),
     .properties = {{"TabOrder", "1"},
                    {"Flat", "True"},
                    {"FlatParentColor", "False"},
                    {"FlatLineColor", "clYellow"},
                    {"FocusColor", "$00006000"},
                    {"FocusFontColor", "clYellow"}}},
    {.name = "combo_cataq",
     .class_name = "TUiComboBox",
     .bounds = {632, 528, 110, 21},
     .font = {"Arial", 8, 0, clYellow},
     .color = static_cast<TColor>(0x004000),
     .properties = {{"TabOrder", "2"},
                    {"Flat", "True"},
                    {"FlatParentColor", "False"},
                    {"FlatLineColor", "clYellow"},
                    {"FocusColor", "$00006000"},
                    {"FocusFontColor", "clYellow"}}},
    {.name = "lb_tat1",
     .class_name = "TMarkupLabel",
     .bounds = {388, 530, 132, 16},
     .properties = kMarkup},
    {.name = "lb_tat2",
     .class_name = "TMarkupLabel",
     .bounds = {526, 530, 100, 16},
     .properties = kMarkup},
    {.name = "lb_tat3",
     .class_name = "TMarkupLabel",
     .bounds = {632, 530, 110, 16},
     .properties = kMarkup},
    {.name = "bt_irprojogo",
     .class_name = "TUiGlowButton",
     .bounds = {646, 564, 146, 28},
     .caption = "Voltar ao jogo >>",
     .font = {"Arial", 8, fsBold, clWindowText},
     .properties = {{"TabOrder", "3"}}},
};

// Looks the label up by name at every call, so it can be used before or after any other lookup.
void SetMarkup(Form& form, std::string_view name, const std::string& text) {
    ControlNamed<TMarkupLabel>(form, name).SetHTMLText(text);
}

// The text goes in as markup unescaped, so callers escape names first, as RefreshTeamTexts does
// with the venue.
std::string Gold(const std::string& text) {
    return "<SHAD><FONT color=\"#C1C100\">" + text + "</font></shad>";
}

}  // namespace

// A borderless window centred on the screen, in the same green as the ground the team names are
// drawn on.
const WindowLayout kForm88Layout = {
    .name = "Form88",
    .class_name = "TForm88",
    .client_width = 800,
    .client_height = 600,
    .font = {"Arial", 8, 0, clWhite},
    .color = 0x204010,
    .properties = {{"BorderStyle", "bsNone"}, {"Position", "poScreenCenter"}},
    .controls = kControls,
    .register_classes = RegisterMatchWindowClasses,
};

// The layout must be built before any ControlNamed lookup below. The texts and the first team are
// shown last, once every handler is in place.
TForm88::TForm88(int match, int side) : Form("Form88"), match_(match), side_(side) {
    BuildWindowLayout(*this, kForm88Layout);
    TileGameBackground(*this);
    key_preview = true;
    RegisterMatchCursors();
    // The events panel's lines and icons grow with the window.
    AddEventIcons(icons_);
    auto& events = ControlNamed<TUiSmoothPanel>(*this, "teste");
    ShowAsEventsPanel(events);
    events.SetPictureContainer(&icons_);
    // The plain dialog carries the substitution refusals.
    AddGameMessageDialog(*this, "dialog");
    // The statistics come up in a dialog of their own, over the window, until its "Ok".
    AddGameMessageDialog(*this, "dialog_stats");
    auto& pitch = ControlNamed<Image>(*this, "Image1");
    pitch.SetPicture(MatchPicture("campogrande"));
    pitch.stretch = true;
    // The eleven are children of the window, over the pitch picture at its top-left corner.
    const WindowScale scale = WindowScaleForScreen();
    // The places are created over the pitch and the bench panel at the screen's scale.
    pitch_.Create(*this, ControlNamed<Control>(*this, "banco"), scale.numerator, scale.denominator);
    // Each place's shirt and name take drops only while a human team is shown and only from
    // controls of this window.
    for (int n = 1; n <= PitchLineup::kPlaces; ++n) {
        for (Control* c :
             {static_cast<Control*>(&pitch_.shirt(n)), static_cast<Control*>(&pitch_.label(n))}) {
            c->on_drag_over = [this](Control& source, int, int, bool& accept) {
                accept = HumanShown() && source.ParentForm() == this;
            };
            // The place that was dropped on is captured, so Dropped knows its tag.
            c->on_drag_drop = [this, c](Control& source, int x, int y) {
                Dropped(source, *c, x, y);
            };
            // Only outfield places (1 to 10) can move to a new position, so only their drags light
            // the pitch with the cursor that marks a place that takes the shirt. Dropped puts the
            // default cursor back.
            c->on_start_drag = [this, n] {
                if (n <= 10 && HumanShown())
                    ControlNamed<Control>(*this, "Image1").cursor = kMatchCursor + 1;
            };
        }
    }
    // The pitch itself takes only outfield players, tags 1 to 10. The goalkeeper and the bench
    // cannot be given a position code.
    pitch.on_drag_over = [this](Control& source, int, int, bool& accept) {
        accept = HumanShown() && source.ParentForm() == this && source.tag >= 1 && source.tag <= 10;
    };
    pitch.on_drag_drop = [this, &pitch](Control& source, int x, int y) {
        Dropped(source, pitch, x, y);
    };
    // One handler serves all three boxes. It copies the team, overwrites only the chosen field
    // with the box's item index and passes all three tactics on, so the other two keep their
    // values. The statistics are redone because their figures depend on the playing style.
    auto combo = [this](std::string_view name, std::vector<std::string> items,
                        std::int32_t t_team::*field) {
        auto& box = ControlNamed<ComboBox>(*this, name);
        box.SetItems(std::move(items));
        box.on_change = [this, &box, field] {
            // The match is looked up when the box changes, not when it was built.
            const jogos* m = DayMatchAt(match_);
            if (const t_team* team = m ? TeamAt(m->team[side_ - 1]) : nullptr) {
                t_team chosen = *team;
                chosen.*field = box.ItemIndex();
                TakeTactics(Game(), m->team[side_ - 1], chosen.playing_style, chosen.marking,
                            chosen.attack_route);
            }
            ShowStatistics();
        };
    };
    // The items' order is the stored value: 0 balanced, 1 all-out attack, 2 counter-attack.
    combo("comboej", {"Jogo equilibrado", "Ataque total", "Contra-ataque (retranca)"},
          &t_team::playing_style);
    combo("combomarc", {"Leve", "Pesada", "Muito pesada"}, &t_team::marking);
    combo("combo_cataq", {"Pelo meio", "Pelas laterais"}, &t_team::attack_route);
    // A click on a team's name, crest or frame shows that team.
    for (int side = 1; side <= 2; ++side) {
        for (const char* prefix : {"nometime", "esc", "sh"})
            ControlNamed<Control>(*this, prefix + std::to_string(side)).on_click = [this, side] {
                ShowTeam(side);
            };
        // The frames in the match view's colours.
        auto& frame = ControlNamed<Shape>(*this, "sh" + std::to_string(side));
        // A clear brush leaves the frame hollow, so the name and crest inside stay visible.
        frame.brush.style = bsClear;
        frame.pen.color = 0x40A040;
    }
    ControlNamed<Control>(*this, "Image4").on_click = [this] {
        static_cast<TUiSmoothMessageDialog*>(FindComponent("dialog_stats"))->ShowDialog();
    };
    ControlNamed<Control>(*this, "bt_irprojogo").on_click = [this] { Close(); };
    // Alt+F4 is swallowed, so the window closes only through Return, Space, Escape or the button.
    on_key_down = [this](int& key, ShiftState shift) {
        if (key == VK_F4 && shift == ssAlt) {
            key = 0;
            return;
        }
        if (key == VK_RETURN || key == VK_SPACE || key == VK_ESCAPE) {
            key = 0;
            Close();
        }
    };
    // The window is freed when it closes.
    on_close = [](CloseAction& action) { action = caFree; };
    RefreshTeamTexts();
    ShowTeam(side_);
}

// False when the match index no longer finds a match.
bool TForm88::HumanShown() const {
    const jogos* m = DayMatchAt(match_);
    return m && IsHumanTeam(m->team[side_ - 1]);
}

// -1 without a match. ShowTeam and the editing methods only act on a strength that StrengthAt
// actually returns.
int TForm88::Strength() const {
    const jogos* m = DayMatchAt(match_);
    return m ? m->strength_slot[side_ - 1] : -1;
}

// Falls back to the drawn "camisa1" shirt when there is no kit path or the file will not load.
Picture TForm88::ShirtOf(int side) const {
    const jogos* m = DayMatchAt(match_);
    const std::string path = m ? BuildKitShirtPath(m->team[side - 1], ShownKit(side)) : "";
    Picture p;
    if (!path.empty() && p.LoadFromFile(path)) return p;
    return MatchPicture("camisa1");
}

// Kit 1 whenever the team is missing. A computer home team always wears kit 1, and so does a
// computer away team when the home team is not found. Otherwise the away kit is chosen from both
// teams' colours and whether its second and third shirt pictures exist.
int TForm88::ShownKit(int side) const {
    const jogos* m = DayMatchAt(match_);
    const t_team* team = m ? TeamAt(m->team[side - 1]) : nullptr;
    if (!team) return 1;
    if (IsHumanTeam(m->team[side - 1])) return team->kit;
    const t_team* home = TeamAt(m->team[0]);
    if (side != 2 || !home) return 1;
    const int away = m->team[1];
    return ComputerAwayKit(home->kit_colour, team->kit_colour, ShirtPictureExists(away, 2),
                           ShirtPictureExists(away, 3));
}

void TForm88::RefreshTeamTexts() {
    const GameData& gd = Game();
    const jogos* m = DayMatchAt(match_);
    if (!m) return;
    // The names are drawn on the layout's own ground colour.
    ShowTeamNames(*this, m->team[0], m->team[1], static_cast<TColor>(0x204010));
    for (int s = 0; s < 2; ++s) {
        const std::string n = std::to_string(s + 1);
        auto& crest = ControlNamed<Image>(*this, "esc" + n);
        crest.stretch = crest.proportional = true;
        const std::string path = MatchCrestPath(m->team[s]);
        // Without a crest path, the crest keeps whatever picture it had.
        if (!path.empty()) crest.LoadFromFile(path);
        const std::string coach = CoachLineName(m->team[s]);
        auto& coach_line = ControlNamed<TMarkupLabel>(*this, s == 0 ? "lb_tec1" : "lb_tec2");
        if (coach.empty())
            coach_line.SetHTMLText("");
        else
            ShowFitting(coach_line, coach, 2, [](const std::string& name) {
                return "<SHAD><FONT color=\"#C1C100\">Téc.: " + EscapeMarkupText(name) +
                       "</font></shad>";
            });
        SetMarkup(*this, s == 0 ? "p1" : "p2", "<shad>" + std::to_string(m->goals[s]) + "</shad>");
    }
    SetMarkup(*this, "lb_estadio", Gold(EscapeMarkupText(m->venue.str())));
    const int kind = gd.game_state.match_kind;
    // Attendance is written only for kinds below ckWorldCup, other than the club world cup.
    // Otherwise the label keeps its earlier text.
    if (kind < ckWorldCup && kind != ckClubWorldCup) {
        SetMarkup(*this, "lb_pub", Gold(FormatThousands(m->attendance) + " pagantes"));
        ControlNamed<Control>(*this, "lb_pub").hint = AttendanceHint(m->sector_attendance);
    }
    // The gate income is written for every match kind.
    SetMarkup(*this, "lb_renda", Gold("$" + FormatThousands(m->gate_income)));
    // The first leg's goals stand clear of the longer of the two names.
    auto& first_leg_label = ControlNamed<TMarkupLabel>(*this, "lb_primeiro");
    // Where the first-leg line puts its score: at least 120 scaled pixels, or past the wider team
    // name plus 8, but never beyond the label's width less 24. At scale 1, with a 240-pixel label
    // and names 90 and 140 wide, stop is 148. With a name 230 wide it would be 238, capped at 216.
    int stop = ScaledToScreen(120);
    for (const int team : m->team)
        if (const t_team* t = TeamAt(team))
            stop = std::max(
                stop, MeasureTextWidth(first_leg_label.font(), t->name.str()) + ScaledToScreen(8));
    stop = std::min(stop, first_leg_label.Width() - ScaledToScreen(24));
    const std::string first_leg = FirstLegMarkup(match_, stop);
    SetMarkup(*this, "lb_primeiro", first_leg);
    // The label is hidden when there is no first leg to show.
    ControlNamed<Control>(*this, "lb_primeiro").SetVisible(!first_leg.empty());
    // The clock reads as the match day's; at half time "Intervalo", without the half.
    const std::string time =
        gd.half_time        ? MatchClockText(kFirstHalfLastTick)
        : gd.clock_tick > 0 ? MatchClockText(gd.clock_tick) + " " + (gd.half == 1 ? "1º" : "2º")
                            : "0'";
    SetMarkup(*this, "lb_tempo", "<SHAD><P align=\"center\">" + time + "</p></SHAD>");
    ShowStatistics();
    ShowEvents();
}

// The dialog's text is rewritten even while the dialog is hidden, so it is current whenever
// "Estatísticas" opens it. A missing team counts as playing style 0.
void TForm88::ShowStatistics() {
    const jogos* m = DayMatchAt(match_);
    if (!m) return;
    const t_team* home = TeamAt(m->team[0]);
    const t_team* away = TeamAt(m->team[1]);
    static_cast<TUiSmoothMessageDialog*>(FindComponent("dialog_stats"))
        ->HTMLText()
        .SetText(StatisticsMarkup(
            LiveMatchFigures(*m, home ? home->playing_style : 0, away ? away->playing_style : 0)));
}

// Only events of this match whose team is one of its two clubs are listed.
void TForm88::ShowEvents() {
    const GameData& gd = Game();
    const jogos* m = DayMatchAt(match_);
    if (!m) return;
    std::vector<t_match_event> events;
    for (const t_match_event& e : gd.match_events)
        if (e.match == match_ && (e.team == m->team[0] || e.team == m->team[1]))
            events.push_back(e);
    // Fifteen lines at most; the match is still being played, so a list that leaves events out
    // leaves out the oldest.
    ShowEventList(ControlNamed<TUiSmoothPanel>(*this, "teste"), events, m->team[0], 15, true);
    // The scores are rewritten here too, so a refresh of the events alone also brings the score up
    // to date.
    SetMarkup(*this, "p1", "<shad>" + std::to_string(m->goals[0]) + "</shad>");
    SetMarkup(*this, "p2", "<shad>" + std::to_string(m->goals[1]) + "</shad>");
}

// Side numbers other than 1 and 2 are ignored, and side_ keeps its value.
void TForm88::ShowTeam(int side) {
    const jogos* m = DayMatchAt(match_);
    if (!m || (side != 1 && side != 2)) return;
    // side_ must be set before Strength() and HumanShown() are read below, since both index the
    // match by it.
    side_ = side;
    const t_match_strength* s = StrengthAt(Strength());
    const t_team* team = TeamAt(m->team[side - 1]);
    const Picture shirt = ShirtOf(side);
    // Every place is hidden first, so nothing of the team shown before is left over.
    for (int n = 1; n <= PitchLineup::kPlaces; ++n) pitch_.HidePlace(n);
    if (s) {
        for (int slot = 1; slot <= 11; ++slot) {
            const int p = s->players[slot - 1];
            // Only a player who has left the pitch is skipped. An empty slot (player 0) is still
            // drawn.
            if (p > 0 && !IsOnPitch(p)) continue;  // sent off or carried off
            // Slot 11 is the goalkeeper's and wears the "camisa2" shirt. The other ten wear the
            // team's kit.
            pitch_.ShowPlace(slot, p, s->slot_positions[slot - 1],
                             slot == 11 ? MatchPicture("camisa2") : shirt, true);
        }
        // Bench places 1 to 7 become places 12 to 18, and only filled ones are shown.
        for (int b = 1; b <= 7; ++b)
            if (s->bench[b - 1] > 0)
                pitch_.ShowPlace(11 + b, s->bench[b - 1], 0, MatchPicture("camisa3"), false);
        // The bench is packed before the names are placed against the shirts.
        pitch_.PackBench();
        pitch_.PlaceLabels();
    }
    const bool human = HumanShown();
    for (int n = 1; n <= PitchLineup::kPlaces; ++n) {
        // Every place but the goalkeeper's can be dragged when the team is human, including the
        // bench places.
        const bool draggable = human && n != 11;
        pitch_.shirt(n).drag_mode = draggable ? dmAutomatic : dmManual;
        pitch_.shirt(n).cursor = draggable ? crHandPoint : crDefault;
        pitch_.shirt(n).drag_cursor = kMatchCursor;
    }
    const char* combos[] = {"comboej", "combomarc", "combo_cataq"};
    const int values[] = {team ? team->playing_style : 0, team ? team->marking : 0,
                          team ? team->attack_route : 0};
    // Offsets into tactic_names: styles start at 0, routes at 3, markings at 6. For example, a
    // "Pesada" marking of 1 reads name 7. Indices outside the table leave the label unchanged.
    const int names[] = {values[0], values[1] + 6, values[2] + 3};
    for (int i = 0; i < 3; ++i) {
        auto& box = ControlNamed<ComboBox>(*this, combos[i]);
        box.SetVisible(human);
        box.SetItemIndex(values[i]);
        auto& text = ControlNamed<TMarkupLabel>(*this, "lb_tat" + std::to_string(i + 1));
        text.SetVisible(!human);
        if (names[i] >= 0 && names[i] < static_cast<int>(tactic_names.size()))
            text.SetHTMLText("<shad>" + std::string(tactic_names[names[i]]) + "</shad>");
    }
    // The frame and the hand show which team can be switched to.
    for (int s2 = 1; s2 <= 2; ++s2) {
        for (const char* prefix : {"nometime", "esc"})
            ControlNamed<Control>(*this, prefix + std::to_string(s2)).cursor =
                s2 == side ? crDefault : crHandPoint;
        ControlNamed<Control>(*this, "sh" + std::to_string(s2)).SetVisible(s2 != side);
    }
    // The line under the bench names the shown team and its formation.
    SetMarkup(*this, "info1",
              "<shad><P align=\"center\">" + EscapeMarkupText(team ? team->name.str() : "") + " " +
                  FormationText(Strength()) + "</p></shad>");
    Invalidate();
}

// The substitution is made at the minute given for the coach's substitutions, for the shown side.
bool TForm88::Substitute(int slot, int bench_place) {
    const SubstitutionOutcome out =
        MakeSubstitution(match_, side_, slot, bench_place, CoachSubstitutionMinute());
    // Only two refusals are told to the coach. Every other refusal returns false silently.
    if (!out.made()) {
        // The other refusals are of a row the window does not show; one that is shown but
        // has left the team since is told too.
        if (out.refusal == SubstitutionRefusal::kNoSubstitutionLeft ||
            out.refusal == SubstitutionRefusal::kPlayerLeftTeam) {
            auto& dialog = *static_cast<TUiSmoothMessageDialog*>(FindComponent("dialog"));
            dialog.HTMLText().SetText(std::string(SubstitutionRefusalText(out.refusal)));
            dialog.ShowDialog();
        }
        return false;
    }
    // The eleven, bench and events are redrawn before the match-day window is told of the event.
    ShowTeam(side_);
    ShowEvents();
    if (auto& shown = MatchLineupEventShown()) shown(out.event);
    return true;
}

// Out-of-range or equal slots do nothing. Only the players change places, so each slot keeps its
// position code, and the line-up's strength is computed again.
void TForm88::SwapSlots(int a, int b) {
    t_match_strength* s = StrengthAt(Strength());
    if (!s || a < 1 || a > 11 || b < 1 || b > 11 || a == b) return;
    std::swap(s->players[a - 1], s->players[b - 1]);
    ComputeLineupStrength(Strength());
    ShowTeam(side_);
}

// Only outfield slots, with position codes 1 to 25, are taken. The strength is then recomputed.
void TForm88::MoveSlot(int slot, int code) {
    t_match_strength* s = StrengthAt(Strength());
    if (!s || slot < 1 || slot > 10 || code < 1 || code > 25) return;
    s->slot_positions[slot - 1] = code;
    ComputeLineupStrength(Strength());
    ShowTeam(side_);
}

// The pitch cursor set when the drag started is put back before anything else, even when the drop
// is refused.
void TForm88::Dropped(Control& source, Control& target, int x, int y) {
    ControlNamed<Control>(*this, "Image1").cursor = crDefault;
    if (!HumanShown()) return;
    const int from = source.tag;
    // A drop on the pitch moves an outfield player to the position code under the drop point.
    // Anything else dropped there is ignored.
    if (&target == &ControlNamed<Control>(*this, "Image1")) {
        if (from >= 1 && from <= 10) MoveSlot(from, pitch_.CodeAt(x, y));
        return;
    }
    const int to = target.tag;
    if (from < 1 || to < 1 || from == to) return;
    // Two places of the eleven swap players. Slot 11 can take part here as a target even though it
    // cannot be dragged.
    if (from <= 11 && to <= 11) return SwapSlots(from, to);
    // A bench place dropped on another bench place does nothing.
    if (from > 11 && to > 11) return;
    // Whichever end is in the eleven gives the slot, and the other end's tag less 11 gives the
    // bench place. For example, dragging tag 14 onto tag 3 calls Substitute(3, 3).
    const int slot = from <= 11 ? from : to;
    Substitute(slot, (from <= 11 ? to : from) - 11);
}

// One function shared by every line-up window, empty until it is set. Substitute calls it only
// when it holds a target.
std::function<void(int)>& MatchLineupEventShown() {
    static std::function<void(int)> shown;
    return shown;
}

}  // namespace kv
