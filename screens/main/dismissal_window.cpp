/*
 * Shows a borderless modal notice that a coach has been dismissed from a club. The layout table
 * places a title bar, the club's crest, a framed body of four text lines and a continue button.
 * The constructor then fills the crest, the coach's name, a reason text and the successor's name
 * from the game data. ShowDismissalScreen creates the window, runs it modally and releases it; the
 * button, Escape and Enter all end it with OK.
 */
#include "screens/main/dismissal_window.h"

#include "core/game_data.h"
#include "core/picture_paths.h"
#include "platform/window/image.h"
#include "platform/window/label.h"
#include "platform/window/screen.h"
#include "screens/main/main_window_texts.h"
#include "screens/match/fitted_text.h"
#include "screens/start/window_background.h"
#include "screens/start/window_keys.h"
#include "screens/start/window_layout.h"
#include "ui/controls/control_classes.h"
#include "ui/controls/glow_button.h"

namespace kv {
namespace {

// Labels that share this set keep the size given in their bounds instead of resizing to their
// text, and let the tiled background show through.
const std::initializer_list<LayoutProperty> kWhiteText = {{"AutoSize", "False"},
                                                          {"Transparent", "True"}};
const LayoutFont kBody = {"Arial", 10, fsBold, clWhite};

// Label3 receives the dismissed coach's name, Label4 the word-wrapped reason and Label5 the
// successor's line; Label1 and Label2 keep fixed captions.
const LayoutControl kControls[] = {
    {.name = "Shape5",
     .class_name = "TShape",
     .bounds = {0, 0, 530, 40},
     .properties = {{"BrushColor", "$00000080"}, {"PenColor", "$00000080"}}},
    {.name = "Label2",
     .class_name = "TLabel",
     .bounds = {12, 8, 200, 24},
     .caption = "Demitido!",
     .font = {"Arial", 14, fsBold, clYellow},
     .properties = kWhiteText},
    {.name = "escudo",
     .class_name = "TImage",
     .bounds = {470, 2, 36, 36},
     .properties = {{"Stretch", "True"}, {"Proportional", "True"}, {"Center", "True"}}},
    {.name = "Shape1",
     .class_name = "TShape",
     .bounds = {8, 48, 514, 190},
     .properties = {{"BrushStyle", "bsClear"}, {"PenColor", "$00000080"}, {"PenWidth", "3"}}},
    {.name = "Label3",
     .class_name = "TLabel",
     .bounds = {20, 58, 490, 18},
     .font = kBody,
     .properties = kWhiteText},
    {.name = "Label4",
     .class_name = "TLabel",
     .bounds = {20, 80, 490, 73},
     .font = kBody,
     .properties = {{"AutoSize", "False"}, {"Transparent", "True"}, {"WordWrap", "True"}}},
    {.name = "Label5",
     .class_name = "TLabel",
     .bounds = {20, 160, 490, 18},
     .font = kBody,
     .properties = kWhiteText},
    {.name = "Label1",
     .class_name = "TLabel",
     .bounds = {20, 186, 490, 18},
     .caption = "Espere agora que outro time resolva contratá-lo.",
     .font = kBody,
     .properties = kWhiteText},
    {.name = "schemebutton2",
     .class_name = "TUiGlowButton",
     .bounds = {400, 248, 120, 28},
     .caption = "Continuar >>",
     .properties = {{"TabOrder", "0"}}},
};

}  // namespace

const WindowLayout kForm31Layout = {
    .name = "Form31",
    .class_name = "TForm31",
    .client_width = 530,
    .client_height = 284,
    .font = {"Arial", 8, 0, clWindowText},
    .color = clBlack,
    .properties = {{"BorderStyle", "bsNone"}, {"Position", "poScreenCenter"}},
    .controls = kControls,
    .register_classes = RegisterSmoothControlClasses,
};

// club, coach and successor are indexes into the game's teams and coaches. An index outside those
// tables leaves the matching line blank instead of failing, and a negative successor means Label5
// stays empty.
TForm31::TForm31(int club, int coach, int successor, DismissalReason reason) : Form("Form31") {
    BuildWindowLayout(*this, kForm31Layout);
    TileGameBackground(*this);
    const GameData& data = Game();
    // The crest and the reason text both need the club, so an unknown club skips both.
    const bool known = club >= 0 && club < static_cast<int>(data.teams.size());
    // Gives an empty name for any index outside the coaches table, so the labels never read out of
    // range.
    auto coach_name = [&data](int c) {
        return c >= 0 && c < static_cast<int>(data.coaches.size()) ? data.coaches[c].name.str()
                                                                   : std::string();
    };
    if (known) {
        const std::string crest = BuildCrestPath(club);
        // An empty crest path leaves the image blank rather than loading a missing file.
        if (!crest.empty()) ControlNamed<Image>(*this, "escudo").LoadFromFile(crest);
    }
    ShowFitting(ControlNamed<Label>(*this, "Label3"), coach_name(coach), 0);
    if (known)
        ControlNamed<Label>(*this, "Label4").SetCaption(DismissalText(data, club, coach, reason));
    // The last argument builds the caption from the name, e.g. a successor named "X" shows "Para
    // seu lugar foi contratado X".
    if (successor >= 0)
        ShowFitting(
            ControlNamed<Label>(*this, "Label5"), coach_name(successor), 0,
            [](const std::string& name) { return "Para seu lugar foi contratado " + name; });
    // The modal result ends the ShowModal call in ShowDismissalScreen.
    ControlNamed<TUiGlowButton>(*this, "schemebutton2").on_click = [this] { SetModalResult(mrOk); };
    AnswerWindowKeys(
        *this,
        {.escape = EndWith(*this, mrOk), .enter = EndWith(*this, mrOk), .before_controls = true});
    DoCreate();
}

// The form is released once ShowModal returns, so every call builds a fresh window.
void ShowDismissalScreen(int club, int coach, int successor, DismissalReason reason) {
    TForm31& form = Screen::Get().Create<TForm31>(club, coach, successor, reason);
    form.ShowModal();
    form.Release();
}

}  // namespace kv
