/*
 * Makes the grid columns that country lists use for flags and tick boxes, plus the picture lists
 * behind them. Flag cells store the address of a picture in flag_pictures() or StateFlagPicture in
 * the cell's ObjectReference, so those pictures must stay where they are while a grid shows them.
 * Tick columns draw from one shared two-image list that is built on first use.
 */
#include "screens/start/country_columns.h"

#include <memory>

#include "platform/gfx/canvas.h"
#include "platform/window/classic_look.h"
#include "platform/window/image_list.h"
#include "screens/start/game_pictures.h"
#include "screens/start/program_pictures.h"
#include "screens/start/title_window.h"
#include "ui/grid/column_classes.h"
#include "ui/grid/report_grid.h"

namespace kv {
namespace {

// Pixel side of each tick-box image, used for both the list's size and the pictures drawn into it.
constexpr int kBoxSide = 13;

// Image 0 the empty box, image 1 the ticked one, drawn once for the whole run.
ImageList& TickImages() {
    // The lambda runs once, on the first call; every tick column then shares this one list.
    static ImageList images = [] {
        ImageList list(kBoxSide, kBoxSide);
        for (const bool ticked : {false, true}) {
            Picture box(kBoxSide, kBoxSide);
            {
                Canvas canvas(box);
                DrawClassicButtonBox(canvas, 0, 0, false, ticked, false, false);
            }
            list.Add(box);
        }
        return list;
    }();
    return images;
}

}  // namespace

ImageList& CountryFlagImages() {
    // While the title window exists its list is returned, and the local list is left as it is.
    if (TForm1* title = Form1()) return title->ImageList1();
    static ImageList list(18, 18);
    const std::vector<Picture>& flags = flag_pictures();
    // The local list stays empty until enough flags have been read. Once it holds kFlagCountries
    // images it is not rebuilt.
    if (list.Count() != kFlagCountries && static_cast<int>(flags.size()) >= kFlagCountries) {
        list.Clear();
        for (int n = 0; n < kFlagCountries; ++n) list.Add(flags[static_cast<std::size_t>(n)]);
    }
    return list;
}

ImageList& StateFlagImages() {
    static ImageList images = [] {
        ImageList list(kStateFlagWidth, kStateFlagHeight);
        for (int state = 0; state < kStateFlagCount; ++state) list.Add(StateFlagPicture(state));
        return list;
    }();
    return images;
}

TGrCustomColumn& AddFlagColumn(TReportGrid& grid, std::string name) {
    auto column = std::make_unique<TGrGraphicColumn>(std::move(name));
    column->SetBorderWidth(0);
    column->SetMargin(2);
    TGrCustomColumn& added = grid.Columns().Add(std::move(column));
    added.SetWidth(28);
    return added;
}

void SetFlagCell(TReportGrid& grid, std::string_view column, int row, int country) {
    const std::vector<Picture>& flags = flag_pictures();
    // The index must fall within both kFlagCountries and the pictures actually read. A country of
    // -1, or any index before the flags are read, leaves the cell with a null reference and no
    // picture.
    const bool known =
        country >= 0 && country < kFlagCountries && country < static_cast<int>(flags.size());
    grid.GetCellByVariant(std::string(column), row).ObjectReference =
        known ? &flags[static_cast<std::size_t>(country)] : nullptr;
}

void SetStateFlagCell(TReportGrid& grid, std::string_view column, int row, int state) {
    const Picture& flag = StateFlagPicture(state);
    // An empty state picture gives a null reference, so the cell draws nothing instead of a blank
    // image.
    grid.GetCellByVariant(std::string(column), row).ObjectReference =
        flag.empty() ? nullptr : &flag;
}

TGrCustomColumn& AddTickColumn(TReportGrid& grid, std::string name) {
    auto column = std::make_unique<TGrImageColumn>(std::move(name));
    // Every tick column points at the same static list, so no column owns or frees it.
    column->Images = &TickImages();
    TGrCustomColumn& added = grid.Columns().Add(std::move(column));
    added.SetWidth(24);
    return added;
}

}  // namespace kv
