/*
 * Keeps the state that the new-game windows share, behind free functions: one setup object owned
 * by a function-local static, one hand-over callback, and helpers that find the setup window by
 * its form name "Form9" to close it or show it again. StartNewGameSetup replaces any earlier
 * setup. A pointer from NewGameInProgress is invalid after DiscardNewGameSetup or a new start.
 */
#include "screens/newgame/new_game_flow.h"

#include <memory>

#include "core/picture_paths.h"
#include "platform/window/screen.h"
#include "screens/newgame/new_game_setup_window.h"
#include "screens/start/title_menu.h"
#include "season/new_game_setup.h"
#include "ui/controls/control_classes.h"
#include "ui/grid/grid_control_classes.h"
#include "ui/markup/markup_control_classes.h"

namespace kv {
namespace {

// Constructed on the first call and held for the life of the program. It is empty until
// StartNewGameSetup runs.
std::unique_ptr<NewGameSetup>& Current() {
    static std::unique_ptr<NewGameSetup> setup;
    return setup;
}

}  // namespace

NewGameSetup* NewGameInProgress() {
    return Current().get();
}

NewGameSetup& StartNewGameSetup() {
    // Assigning the new object destroys any setup already held.
    Current() = std::make_unique<NewGameSetup>();
    return *Current();
}

void DiscardNewGameSetup() {
    Current().reset();
}

std::string NewGameTeamsFolder() {
    return GamePath("teams");
}

// Empty until another module assigns it, so callers must test it before calling.
std::function<void(NextScreen)>& NewGameHandOver() {
    static std::function<void(NextScreen)> hand_over;
    return hand_over;
}

void CloseForGood(Form& form) {
    // The close query is cleared first, so windows that veto every close are closed anyway. caFree
    // then frees them.
    form.on_close_query = nullptr;
    form.on_close = [](CloseAction& action) { action = caFree; };
    form.Close();
}

void CloseSetupWindow() {
    // Matches by form name, so every open window named Form9 is closed.
    for (Form* form : Screen::Get().Forms())
        if (form->Name() == "Form9") CloseForGood(*form);
}

void ShowSetupWindowAgain() {
    // Freed windows are skipped, so a setup window already closed for good stays closed.
    for (Form* form : Screen::Get().Forms())
        if (form->Name() == "Form9" && !form->Freed()) form->Show();
}

void RegisterNewGameWindows() {
    TitleMenu().new_game = []() -> Form& { return Screen::Get().Create<TForm9>(); };
}

// All three class groups are registered, because the layout tables mix smooth, markup and grid
// controls.
void RegisterNewGameControlClasses() {
    RegisterSmoothControlClasses();
    RegisterMarkupControlClasses();
    RegisterGridControlClasses();
}

}  // namespace kv
