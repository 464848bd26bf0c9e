/*
 * Runs a modal dialog where the coach picks the user club's two colours. It offers two colour
 * squares, each opening the colour dialog when clicked, and an OK button. The constructor builds
 * the window from kForm86Layout and fills the squares from the club's stored back and text
 * colours. OK compares the squares with the stored colours and calls TakeClubColours only when one
 * of them changed; if that call succeeds, the main window's club panel and squad grid are redrawn.
 * Esc ends the window with mrCancel and stores nothing.
 */
#include "screens/club/club_colours_window.h"

#include "core/game_data.h"
#include "game/club_decisions.h"
#include "platform/window/color_dialog.h"
#include "platform/window/screen.h"
#include "platform/window/shape.h"
#include "screens/club/club_window_parts.h"
#include "screens/main/main_window.h"
#include "screens/start/window_keys.h"
#include "screens/start/window_layout.h"
#include "ui/controls/control_classes.h"

namespace kv {
namespace {

const LayoutControl kControls[] = {
    {.name = "Label1",
     .class_name = "TLabel",
     .bounds = {14, 10, 280, 22},
     .caption = "Cores do time",
     .font = kClubWindowTitle,
     .properties = kClubWindowText},
    {.name = "Label2",
     .class_name = "TLabel",
     .bounds = {14, 56, 130, 16},
     .caption = "Cor principal:",
     .font = kClubWindowBody,
     .properties = kClubWindowText},
    {.name = "Shape1", .class_name = "TShape", .bounds = {150, 46, 140, 36}},
    {.name = "Label3",
     .class_name = "TLabel",
     .bounds = {14, 116, 130, 16},
     .caption = "Cor secundária:",
     .font = kClubWindowBody,
     .properties = kClubWindowText},
    {.name = "Shape2", .class_name = "TShape", .bounds = {150, 106, 140, 36}},
    {.name = "SchemeButton1",
     .class_name = "TUiGlowButton",
     .bounds = {190, 212, 100, 28},
     .caption = "OK",
     .properties = {{"TabOrder", "0"}}},
};

// Gives the user club's stored back colour when back is true, otherwise its text colour. Returns
// black when user_club lies outside the team table, for example a negative index.
TColor ClubColour(bool back) {
    const GameData& data = Game();
    const int club = data.game_state.user_club;
    if (club < 0 || club >= static_cast<int>(data.teams.size())) return clBlack;
    return static_cast<TColor>(back ? data.teams[club].back_colour : data.teams[club].text_colour);
}

}  // namespace

const WindowLayout kForm86Layout = {
    .name = "Form86",
    .class_name = "TForm86",
    .client_width = 314,
    .client_height = 259,
    .font = {"Arial", 8, 0, clWindowText},
    .color = TColor(0x00206020),
    .properties = {{"BorderStyle", "bsDialog"}, {"Position", "poScreenCenter"}},
    .controls = kControls,
    .register_classes = RegisterSmoothControlClasses,
};

TForm86::TForm86() : Form("Form86") {
    BuildWindowLayout(*this, kForm86Layout);
    // Esc is answered before the controls see it, and it ends the window with mrCancel. Because
    // SchemeButton1Click never runs on that path, the squares' colours are dropped.
    AnswerWindowKeys(*this, {.escape = EndWith(*this, mrCancel), .before_controls = true});
    // Shape1 carries the back colour and Shape2 the text colour, and SchemeButton1Click reads them
    // back in the same pairing.
    ControlNamed<Shape>(*this, "Shape1").brush.color = ClubColour(true);
    ControlNamed<Shape>(*this, "Shape2").brush.color = ClubColour(false);
    // Both squares share one handler, which finds its square again by the name it is given.
    ControlNamed<Control>(*this, "Shape1").on_click = [this] { ShapeMouseDown("Shape1"); };
    ControlNamed<Control>(*this, "Shape2").on_click = [this] { ShapeMouseDown("Shape2"); };
    // A click on a colour square opens the colour dialog.
    for (const char* name : {"Shape1", "Shape2"})
        ControlNamed<Control>(*this, name).cursor = crHandPoint;
    ControlNamed<Control>(*this, "SchemeButton1").on_click = [this] { SchemeButton1Click(); };
    DoCreate();
}

// Opens the colour dialog on the square's current colour. A cancelled dialog leaves the square as
// it was; otherwise the square takes the chosen colour and is repainted. Nothing reaches the game
// data until OK.
void TForm86::ShapeMouseDown(const char* shape) {
    Shape& square = ControlNamed<Shape>(*this, shape);
    ColorDialog dialog;
    dialog.color = square.brush.color;
    if (!dialog.Execute()) return;
    square.brush.color = dialog.color;
    square.Invalidate();
}

void TForm86::SchemeButton1Click() {
    GameData& data = Game();
    const int club = data.game_state.user_club;
    const TColor back = ControlNamed<Shape>(*this, "Shape1").brush.color;
    const TColor text = ControlNamed<Shape>(*this, "Shape2").brush.color;
    // The short-circuit skips TakeClubColours when both squares still match the stored colours.
    // When TakeClubColours returns false the main window is not refreshed. In every case the
    // window then closes with mrOk.
    if ((back != ClubColour(true) || text != ClubColour(false)) &&
        TakeClubColours(data, club, static_cast<std::int32_t>(back),
                        static_cast<std::int32_t>(text))) {
        // MainWindow may return null, and then there is nothing to refresh.
        if (TForm13* main = MainWindow()) {
            main->RefreshClubPanel();
            main->RefreshSquadGrid();
        }
    }
    SetModalResult(mrOk);
}

// Creates the window through the screen, runs it modally and releases it once ShowModal returns.
void ShowClubColoursWindow() {
    TForm86& form = Screen::Get().Create<TForm86>();
    form.ShowModal();
    form.Release();
}

}  // namespace kv
