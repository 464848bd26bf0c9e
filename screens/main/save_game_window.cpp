/*
 * Builds the two save dialogs from layout tables and answers the save routine's questions through
 * SaveWindows, its implementation of SaveGameDialogs. ShowSaveGameWindow makes the answers object
 * and a LoadReadBack, and SaveGame then drives the calls. AskSaveName runs TForm40 modally and
 * returns the name, ConfirmOverwrite runs TForm41 and turns "Sim" into true, and ShowError shows a
 * message box. Each form is created on the screen and released once its modal loop ends, and
 * neither closes until one of its buttons has set a modal result.
 */
#include "screens/main/save_game_window.h"

#include "core/save_game.h"
#include "core/saved_game_files.h"
#include "platform/window/button.h"
#include "platform/window/edit.h"
#include "platform/window/keys.h"
#include "platform/window/message_box.h"
#include "platform/window/screen.h"
#include "screens/start/window_background.h"
#include "screens/start/window_layout.h"
#include "season/load_game.h"
#include "ui/controls/control_classes.h"

namespace kv {
namespace {

// Light text straight on the dark background picture the windows tile.
constexpr TColor kBackgroundColour = 0x00203A0E;
// The label font shared by both windows, on their common background colour.
constexpr LayoutFont kTextFont = {"Tahoma", 8, 0, clWhite};

// The layout's MaxLength of 30 is overridden in the constructor. The button starts disabled, and
// the edit's change handler enables it.
const LayoutControl kForm40Controls[] = {
    {.name = "Label1",
     .class_name = "TLabel",
     .bounds = {12, 12, 296, 42},
     .caption = "Como é a primeira vez que vai salvar você tem que escolher um nome para o "
                "arquivo a ser salvo:",
     .font = kTextFont,
     .properties = {{"AutoSize", "False"}, {"WordWrap", "True"}, {"Transparent", "True"}}},
    {.name = "Edit1",
     .class_name = "TEdit",
     .bounds = {12, 60, 296, 21},
     .properties = {{"TabOrder", "0"}, {"MaxLength", "30"}}},
    {.name = "bt1",
     .class_name = "TSchemeButton",
     .bounds = {118, 92, 84, 25},
     .caption = "Salvar",
     .properties = {{"TabOrder", "1"}, {"Enabled", "False"}}},
};

// "Sim" and "Não" carry mrYes and mrNo as their ModalResult, so a click on either ends ShowModal
// with that value without a handler of its own.
const LayoutControl kForm41Controls[] = {
    {.name = "Label1",
     .class_name = "TLabel",
     .bounds = {12, 16, 236, 16},
     .caption = kOverwriteQuestion,
     .font = kTextFont,
     .properties = {{"AutoSize", "False"}, {"Alignment", "taCenter"}, {"Transparent", "True"}}},
    {.name = "BitBtn1",
     .class_name = "TButton",
     .bounds = {40, 44, 80, 25},
     .caption = "Sim",
     .properties = {{"TabOrder", "0"}, {"ModalResult", "mrYes"}}},
    {.name = "BitBtn2",
     .class_name = "TButton",
     .bounds = {140, 44, 80, 25},
     .caption = "Não",
     .properties = {{"TabOrder", "1"}, {"ModalResult", "mrNo"}}},
};

// Alt+F4 does not close these windows: only their buttons do.
void SwallowAltF4(Form& form) {
    // key_preview lets the form see a key before the focused control does, so clearing the key
    // here keeps it from going further.
    form.key_preview = true;
    form.on_key_down = [](int& key, ShiftState shift) {
        if (key == VK_F4 && (shift & ssAlt)) key = 0;
    };
    // Any close attempt, such as the title bar or the system menu, is refused while the modal
    // result is still mrNone. Only a button that sets a result lets the window close.
    form.on_close_query = [&form](bool& can_close) { can_close = form.ModalResult() != mrNone; };
}

// The save questions answered by the save windows.
class SaveWindows : public SaveGameDialogs {
  public:
    std::string AskSaveName() override {
        auto& form = Screen::Get().Create<TForm40>();
        // Returns only after bt1Click has set mrOk, because the close query holds the window open
        // until then.
        form.ShowModal();
        std::string name = form.ChosenName();
        // The name is copied out before Release, which disposes of the form.
        form.Release();
        return name;
    }
    bool ConfirmOverwrite(std::string_view) override {
        auto& form = Screen::Get().Create<TForm41>();
        // mrNo, or any other result, counts as a refusal.
        const bool yes = form.ShowModal() == mrYes;
        form.Release();
        return yes;
    }
    void ShowError(std::string_view message) override {
        MessageDlg(std::string(message), mtError, {mbOK});
    }
};

}  // namespace

const WindowLayout kForm40Layout = {
    .name = "Form40",
    .class_name = "TForm40",
    .client_width = 320,
    .client_height = 128,
    .caption = "Salvar",
    .font = {"Tahoma", 8, 0, clWindowText},
    .color = kBackgroundColour,
    .properties = {{"Position", "poScreenCenter"}, {"BorderStyle", "bsDialog"}},
    .controls = kForm40Controls,
    .register_classes = RegisterSmoothControlClasses,
};

const WindowLayout kForm41Layout = {
    .name = "Form41",
    .class_name = "TForm41",
    .client_width = 260,
    .client_height = 80,
    .caption = "Confirmação",
    .font = {"Tahoma", 8, 0, clWindowText},
    .color = kBackgroundColour,
    .properties = {{"Position", "poScreenCenter"}, {"BorderStyle", "bsDialog"}},
    .controls = kForm41Controls,
};

TForm40::TForm40() : Form("Form40") {
    BuildWindowLayout(*this, kForm40Layout);
    TileGameBackground(*this);
    auto& edit = ControlNamed<Edit>(*this, "Edit1");
    auto& button = ControlNamed<Control>(*this, "bt1");
    // The limit comes from kMaxSaveNameLength, not from the layout's 30, so the field accepts
    // exactly what the save code allows.
    edit.max_length = static_cast<int>(kMaxSaveNameLength);
    // Both edit and button are controls of this form, so the references the handler captures live
    // as long as the handler does.
    edit.on_change = [&] { button.SetEnabled(!edit.Text().empty()); };
    button.on_click = [this] { bt1Click(); };
    // Focus goes to the field when the window appears, so typing starts at once.
    on_show = [&edit] { edit.SetFocus(); };
    SwallowAltF4(*this);
}

// The name goes back to the save, which checks it and asks about an existing file.
void TForm40::bt1Click() {
    const std::string& name = ControlNamed<Edit>(*this, "Edit1").Text();
    // Keeps chosen_ from ever holding an empty name, even if the click arrives while the field is
    // empty.
    if (name.empty()) return;
    chosen_ = name;
    SetModalResult(mrOk);
}

TForm41::TForm41() : Form("Form41") {
    BuildWindowLayout(*this, kForm41Layout);
    TileGameBackground(*this);
    SwallowAltF4(*this);
}

bool ShowSaveGameWindow() {
    SaveWindows windows;
    // windows and read_back live on this frame for the whole SaveGame call. The result is
    // SaveGame's own.
    LoadReadBack read_back;
    return SaveGame(windows, &read_back);
}

}  // namespace kv
