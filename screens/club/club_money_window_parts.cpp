/*
 * Provides the pieces the club money windows share: registering the control classes their tables
 * name, banding a report grid's rows, writing the user club's cash on the main window, and the
 * common build steps of a club window. BuildClubWindow builds the layout first, then tiles the
 * background over it and wires Esc and the named close button. The other helpers stand alone.
 */
#include "screens/club/club_money_window_parts.h"

#include "core/game_data.h"
#include "core/money_text.h"
#include "platform/window/layout_builder.h"
#include "screens/main/main_window.h"
#include "screens/main/main_window_texts.h"
#include "screens/start/figure_edit.h"
#include "screens/start/window_background.h"
#include "screens/start/window_keys.h"
#include "screens/start/window_layout.h"
#include "ui/controls/control_classes.h"
#include "ui/grid/grid_control_classes.h"
#include "ui/grid/report_grid.h"
#include "ui/markup/markup_control_classes.h"
#include "ui/markup/markup_label.h"

namespace kv {
namespace {

constexpr TColor kOddRow = static_cast<TColor>(0xECFFFF);

}  // namespace

void RegisterClubControlClasses() {
    RegisterSmoothControlClasses();
    RegisterMarkupControlClasses();
    RegisterGridControlClasses();
    RegisterFigureEditClass();
}

void BandReportRows(TReportGrid& grid) {
    // Selected rows keep the colour the grid gave them. Other rows get pale cyan on odd indices
    // and white on even ones, so row 3 is cyan and row 4 is white.
    grid.on_cell_coloring = [](int, int row, TColor& color, TColor&, TCellState state) {
        if (!state.Has(csSelected)) color = row % 2 == 1 ? kOddRow : clWhite;
    };
}

void ShowCashOnMainWindow() {
    TForm13* main = MainWindow();
    const GameData& data = Game();
    // Does nothing when the main window is not open or when the user club index lies outside the
    // team table.
    if (!main || !InTable(data.teams, data.game_state.user_club)) return;
    // Cash is turned into whole units before MoneyText formats it.
    const auto cash = MoneyToWholeUnits(data.teams[data.game_state.user_club].cash);
    ControlNamed<TMarkupLabel>(*main, "labmoney").SetHTMLText(MoneyText(cash));
}

void BuildClubWindow(Form& form, const WindowLayout& layout, std::string_view close_button) {
    BuildWindowLayout(form, layout);
    TileGameBackground(form);
    CloseOnEscape(form);
    // The handler captures the form by reference and closes that same form.
    ControlNamed<Control>(form, close_button).on_click = [&form] { form.Close(); };
}

}  // namespace kv
