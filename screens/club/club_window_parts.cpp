/*
 * Provides small helpers for the user club's windows: loading a club's crest, adding the shared
 * "info1" dialog, wrapping text in the refused red, and redrawing the main window's squad and cash
 * after a deal.
 */
#include "screens/club/club_window_parts.h"

#include "core/game_data.h"
#include "core/picture_paths.h"
#include "platform/window/image.h"
#include "screens/club/club_money_window_parts.h"
#include "screens/main/main_window.h"
#include "ui/controls/smooth_message_dialog.h"

namespace kv {

void ShowClubCrest(Image& image, int club) {
    const GameData& data = Game();
    // An index outside the team table leaves the image untouched, and so does an empty crest path.
    if (club < 0 || club >= static_cast<int>(data.teams.size())) return;
    const std::string path = BuildCrestPath(data, club);
    if (!path.empty()) image.LoadFromFile(path);
}

TUiSmoothMessageDialog& AddClubMessageDialog(Form& form) {
    return AddGameMessageDialog(form, "info1");
}

std::string InRefusedColour(const std::string& text) {
    // "#FF4040" is the same red as kRefusedFigureColour, whose TColor value is written with blue
    // first and red last.
    return "<FONT color=\"#FF4040\">" + text + "</FONT>";
}

void RefreshMainWindowSquad() {
    TForm13* window = MainWindow();
    // The squad and cash are only redrawn while the main window is open.
    if (window == nullptr) return;
    window->RefreshSquadGrid();
    ShowCashOnMainWindow();
}

}  // namespace kv
