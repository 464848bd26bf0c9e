/*
 * Shows a small stay-on-top progress window while the new game is built, then hands control to the
 * window the built game starts in. The constructor lays out a label and a progress bar, swallows
 * close requests and arms a timer set to kBuildDelayMs, so the build runs from the timer event and
 * not inside the constructor. Timer1Timer runs BuildNewGame on the setup in progress, moving the
 * bar through its percent callback. It then drops the setup, closes the opener for good, and
 * either reports the failure and opens a fresh setup window or calls the registered hand-over.
 */
#include "screens/newgame/new_game_builder_window.h"

#include "match/new_game_builder.h"
#include "platform/window/message_box.h"
#include "platform/window/screen.h"
#include "platform/window/timer.h"
#include "screens/newgame/new_game_flow.h"
#include "screens/newgame/new_game_setup_window.h"
#include "screens/start/window_background.h"
#include "screens/start/window_layout.h"
#include "season/new_game_setup.h"
#include "ui/controls/smooth_progress_bar.h"

namespace kv {
namespace {

const LayoutControl kControls[] = {
    {.name = "Label1",
     .class_name = "TLabel",
     .bounds = {16, 16, 326, 18},
     .caption = "Inicializando o jogo...",
     .font = {"Tahoma", 10, fsBold, clWhite},
     .properties = {{"Transparent", "True"}, {"AutoSize", "False"}}},
    {.name = "ProgressBar1",
     .class_name = "TUiSmoothProgressBar",
     .bounds = {16, 48, 326, 22},
     .properties = {{"TabOrder", "0"}}},
};

}  // namespace

const WindowLayout kForm12Layout = {
    .name = "Form12",
    .class_name = "TForm12",
    .client_width = 358,
    .client_height = 94,
    .font = {"Tahoma", 8, 0, clWindowText},
    .color = clSilver,
    .properties = {{"BorderStyle", "bsNone"},
                   {"Position", "poDesktopCenter"},
                   {"FormStyle", "fsStayOnTop"},
                   {"Cursor", "crHourGlass"}},
    .controls = kControls,
    .register_classes = RegisterNewGameControlClasses,
};

// opener is the window that opened this one. Timer1Timer closes it with CloseForGood once the
// build ends, so it must still exist when the timer fires.
TForm12::TForm12(Form& opener) : Form("Form12"), opener_(&opener) {
    BuildWindowLayout(*this, kForm12Layout);
    TileGameBackground(*this);
    bar_ = &ControlNamed<TUiSmoothProgressBar>(*this, "ProgressBar1");
    // The 0–100 range matches the percent values BuildNewGame passes to the callback.
    bar_->SetMinimum(0);
    bar_->SetMaximum(100);
    bar_->SetPosition(0);
    // A blue fill on a white track: the bar's own silver on silver would not show it growing.
    const ProgressPresetColors colours{clWhite,
                                       static_cast<TColor>(0xE0E0E0),
                                       static_cast<TColor>(0x808080),
                                       static_cast<TColor>(0xA05000),
                                       static_cast<TColor>(0x803000),
                                       static_cast<TColor>(0xB06010),
                                       static_cast<TColor>(0xA05000),
                                       static_cast<TColor>(0x602000)};
    ApplyProgressPreset(bar_->Appearance(), colours, true);
    // The timer is added as a component of this window, so this window holds it.
    timer1_ = &AddComponent<Timer>("Timer1");
    timer1_->SetInterval(kBuildDelayMs);
    timer1_->on_timer = [this] { Timer1Timer(); };
    // Alt+F4 is swallowed: the window goes when the build is over.
    on_close_query = [](bool& can_close) { can_close = false; };
    // Enabled only after on_timer is set, so the first tick always finds the handler in place.
    timer1_->SetEnabled(true);
    DoCreate();
}

void TForm12::Timer1Timer() {
    // Turned off first so the build runs only once, however long it takes compared with the
    // interval.
    timer1_->SetEnabled(false);
    NewGameSetup* setup = NewGameInProgress();
    NewGameOutcome outcome;
    // Without a setup, nothing is built and only the message is set.
    if (!setup)
        outcome.message = std::string(kNoLeagueChosen);
    else
        outcome = BuildNewGame(*setup, NewGameTeamsFolder(), [this](int percent) {
            bar_->SetPosition(percent);
            // Repainting on each callback lets the bar move while the build keeps the thread busy.
            bar_->Repaint();
        });
    Screen& screen = Screen::Get();
    // Restores the normal cursor before any message box or next window appears.
    screen.SetScreenCursor(crDefault);
    // The setup is dropped on both paths. A retry gets a new setup when TForm9's constructor runs
    // ScanClubFiles.
    DiscardNewGameSetup();
    // Removes the veto set in the constructor, which would otherwise refuse every close of this
    // window.
    on_close_query = nullptr;
    SetModalResult(outcome.ok() ? mrOk : mrCancel);
    CloseForGood(*opener_);
    if (!outcome.ok()) {
        // Nothing was built: the player sets the game up again from the start. The window
        // stays on top of the others, so it goes before the message comes.
        Hide();
        // The failure text is kept in failure_ as well as shown to the player.
        failure_ = outcome.message;
        ShowMessage(outcome.message);
        // The constructor of the new setup window rescans the teams folder, so the player starts
        // over with fresh lists.
        screen.Create<TForm9>().Show();
        return;
    }
    // Any first window other than kMainWindow leads to the match day.
    const NextScreen next = outcome.first_window == FirstWindow::kMainWindow
                                ? NextScreen::kMainWindow
                                : NextScreen::kMatchDay;
    // If no hand-over has been registered, nothing follows a successful build.
    if (NewGameHandOver()) NewGameHandOver()(next);
}

}  // namespace kv
