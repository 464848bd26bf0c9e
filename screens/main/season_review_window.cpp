/*
 * Builds the end-of-season review: a league selector, a national list, an optional international
 * list, and buttons for the team of the year and for continuing. Building the window calls
 * EndSeason, so the season is closed as soon as the window exists, and review_season_ names the
 * season just ended. Both grids are filled from ReviewRow lists computed for that season. Continue
 * starts the new season once, closes the window and passes the resulting NextScreen to the hook
 * from SeasonReviewNextScreen, when one is set.
 */
#include "screens/main/season_review_window.h"

#include <string_view>

#include "core/game_data.h"
#include "core/lookups.h"
#include "core/table_index.h"
#include "game/headless_game.h"
#include "game/season_rollover.h"
#include "platform/gfx/canvas.h"
#include "platform/window/combo_box.h"
#include "platform/window/screen.h"
#include "screens/main/best_eleven_window.h"
#include "screens/main/competition_window_parts.h"
#include "screens/main/main_window.h"
#include "screens/start/window_background.h"
#include "screens/start/window_keys.h"
#include "screens/start/window_layout.h"
#include "ui/grid/column_classes.h"
#include "ui/grid/report_grid.h"

namespace kv {
namespace {

// Positions for the 800x600 client area, with gridi to the right of gridc. When there is no
// international list, the constructor moves gridc, combopais and bttimeano.
const LayoutControl kControls[] = {
    {.name = "lbtitulo",
     .class_name = "TLabel",
     .bounds = {20, 10, 500, 26},
     .caption = "Fim de temporada",
     .font = {"Arial", 16, fsBold, clYellow},
     .properties = {{"AutoSize", "False"}, {"Transparent", "True"}}},
    {.name = "combopais",
     .class_name = "TComboBox",
     .bounds = {20, 48, 200, 21},
     .properties = {{"TabOrder", "2"}}},
    {.name = "gridc",
     .class_name = "TReportGrid",
     .bounds = {20, 76, 375, 456},
     .properties = {{"TabOrder", "0"}, {"Options", "goSelectFullRow"}}},
    {.name = "gridi",
     .class_name = "TReportGrid",
     .bounds = {405, 76, 375, 456},
     .properties = {{"TabOrder", "1"}, {"Options", "goSelectFullRow"}}},
    {.name = "bttimeano",
     .class_name = "TUiGlowButton",
     .bounds = {20, 548, 120, 30},
     .caption = "Time do ano",
     .properties = {{"TabOrder", "3"}}},
    {.name = "bt3",
     .class_name = "TUiGlowButton",
     .bounds = {660, 548, 120, 30},
     .caption = "Continuar >>",
     .properties = {{"TabOrder", "4"}}},
};

// The icons of the rows, drawn here: a gold and a silver medal and a ball.
Picture ReviewIcon(int icon) {
    // Every icon is 18x22 to match ImageList1. Icon 5 is a filled circle with a small dark centre.
    // Icon 1 gets one disc colour and every other icon gets the other, each under a small filled
    // rectangle.
    Picture picture(18, 22);
    Canvas canvas(picture);
    canvas.pen.color = 0x303030;
    if (icon == 5) {
        canvas.brush.color = clWhite;
        canvas.Ellipse({2, 4, 16, 18});
        canvas.brush.color = clBlack;
        canvas.Ellipse({7, 9, 11, 13});
        return picture;
    }
    canvas.brush.color = icon == 1 ? 0x00C8FF : 0xC0C0C0;
    canvas.Ellipse({2, 5, 16, 19});
    canvas.brush.color = 0xC00000;
    canvas.FillRect({6, 0, 12, 6});
    return picture;
}

}  // namespace

const WindowLayout kForm26Layout = {
    .name = "Form26",
    .class_name = "TForm26",
    .client_width = 800,
    .client_height = 600,
    .font = {"Arial", 8, 0, clWindowText},
    .color = 3379527,
    .properties = {{"BorderStyle", "bsNone"}, {"Position", "poScreenCenter"}},
    .controls = kControls,
    .register_classes = RegisterCompetitionScreenClasses,
};

// A function-local static, so one hook is shared by every TForm26. It is created empty on first
// use, and callers assign it to choose what follows the review.
std::function<void(NextScreen)>& SeasonReviewNextScreen() {
    static std::function<void(NextScreen)> next;
    return next;
}

TForm26::TForm26() : Form("Form26") {
    BuildWindowLayout(*this, kForm26Layout);
    TileGameBackground(*this);
    GameData& data = Game();
    const int user = data.game_state.user_club;
    auto& leagues = ControlNamed<ComboBox>(*this, "combopais");
    leagues.images = &FlagImages(*this);
    // A negative index from FillLeagueSelector is raised to 0. The selector starts on the user
    // club's country when the club index is valid, and on kHomeCountry otherwise.
    review_league_ =
        std::max(0, FillLeagueSelector(leagues, InTable(data.teams, user) ? data.teams[user].country
                                                                          : kHomeCountry));
    // The season turns over as the review opens; it shows the season just closed.
    review_season_ = EndSeason(data);

    // Six entries, so icon values 0 to 5 index the list directly. Entry 0 is a blank picture, so
    // rows with icon 0 show no icon.
    ImageList& icons = AddComponent<ImageList>("ImageList1");
    icons.width = 18;
    icons.height = 22;
    for (int icon : {0, 1, 2, 3, 4, 5}) icons.Add(icon == 0 ? Picture(18, 22) : ReviewIcon(icon));
    crests_ = std::make_unique<CrestImages>(AddComponent<ImageList>("ImageListCrests"));
    crests_->list().width = 20;
    crests_->list().height = 20;
    // Both grids get the same three columns: icon index, crest index and text. The formatter reads
    // the icon column by name, so "gcimg1" must stay the icon column's name.
    for (const char* name : {"gridc", "gridi"}) {
        auto& grid = ControlNamed<TReportGrid>(*this, name);
        grid.SetRowSize(ScaledToScreen(22));
        auto icon = std::make_unique<TGrImageColumn>("gcimg1");
        icon->Images = &icons;
        grid.Columns().Add(std::move(icon)).SetWidth(22);
        auto crest = std::make_unique<TGrImageColumn>("gcimg2");
        crest->Images = &crests_->list();
        grid.Columns().Add(std::move(crest)).SetWidth(24);
        grid.Columns().Add("gcinfo1").SetWidth(275);
        grid.on_cell_formating = [&grid](int col, int row, TColor& text, FontStyles& style,
                                         TCellState) {
            // Text in the third column is drawn bold and recoloured for rows whose icon cell holds
            // "0", the rows without an icon.
            if (col == 2 && grid.GetCellTextByVariant("gcimg1", row) == "0") {
                text = 0x800000;
                style = fsBold;
            }
        };
    }
    // A new league refills only the national list. An ItemIndex of -1 is ignored by
    // FillNationalGrid.
    leagues.on_change = [this, &leagues] { FillNationalGrid(leagues.ItemIndex()); };
    // Runs after EndSeason, so the rows are those of review_season_.
    FillNationalGrid(review_league_);
    // With no international list, the national grid is centred: left 160 plus width 480 leaves 160
    // on the right of the 800-wide window. Its text column widens to 410, so the three columns
    // take 22 + 24 + 410 = 456.
    if (ReviewShowsInternational(data, review_season_)) {
        international_ = InternationalReviewRows(data, review_season_);
        Fill(ControlNamed<TReportGrid>(*this, "gridi"), international_);
    } else {
        ControlNamed<Control>(*this, "gridi").SetVisible(false);
        // Alone, the national list takes the middle and room for its longest lines.
        for (const char* name : {"gridc", "combopais", "bttimeano"}) {
            Control& c = ControlNamed<Control>(*this, name);
            c.SetBounds(ScaledToScreen(160), c.Top(),
                        std::string_view(name) == "gridc" ? ScaledToScreen(480) : c.Width(),
                        c.Height());
        }
        ControlNamed<TReportGrid>(*this, "gridc").GetColumnByName("gcinfo1")->SetWidth(410);
    }
    ControlNamed<Control>(*this, "bttimeano").on_click = [] { ShowBestElevenWindow(2); };
    ControlNamed<Control>(*this, "bt3").on_click = [this] { Continue(); };
    AnswerWindowKeys(*this, {.enter = [this] { Continue(); }, .before_controls = true});
    FitListsToWholeRows(*this);
    DoCreate();
}

TForm26::~TForm26() = default;

void TForm26::FillNationalGrid(int config) {
    // A negative config (no selection) leaves both the grid and review_league_ as they were.
    if (config < 0) return;
    review_league_ = config;
    national_ = NationalReviewRows(Game(), config, review_season_);
    Fill(ControlNamed<TReportGrid>(*this, "gridc"), national_);
}

// BeginUpdate and EndUpdate frame the refill so the grid redraws once. The image columns take
// their picture index as cell text.
void TForm26::Fill(TReportGrid& grid, const std::vector<ReviewRow>& rows) {
    grid.BeginUpdate();
    grid.ClearRows();
    for (const ReviewRow& row : rows) {
        const int r = grid.AddRow();
        grid.SetCellTextByVariant("gcimg1", r, std::to_string(row.icon));
        grid.SetCellTextByVariant("gcimg2", r, std::to_string(crests_->Of(row.team)));
        grid.SetCellTextByVariant("gcinfo1", r, row.text);
    }
    grid.EndUpdate();
}

void TForm26::Continue() {
    // Both Enter and the button reach here. The flag makes StartNewSeason run at most once per
    // window.
    if (continued_) return;
    continued_ = true;
    EventHookWindows windows;
    // The new season starts before the window closes, and the hook receives its NextScreen only
    // after Close.
    const NextScreen next = StartNewSeason(Game(), windows);
    SetModalResult(mrOk);
    Close();
    if (const auto& hook = SeasonReviewNextScreen()) hook(next);
}

TForm26* ShowSeasonReviewWindow() {
    // Shown without a modal loop. The pointer lets callers reach the window while it is open.
    auto& form = Screen::Get().Create<TForm26>();
    form.Show();
    return &form;
}

}  // namespace kv
