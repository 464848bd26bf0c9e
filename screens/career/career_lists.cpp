#include "screens/career/career_lists.h"

#include <cairo.h>

#include <algorithm>
#include <string>
#include <vector>

#include "core/game_data.h"
#include "core/lookups.h"
#include "core/picture_paths.h"
#include "core/text_tables.h"
#include "platform/base/files.h"
#include "platform/gfx/picture.h"
#include "platform/window/combo_box.h"
#include "platform/window/form.h"
#include "platform/window/keys.h"
#include "platform/window/scroll_box.h"
#include "screens/start/game_pictures.h"
#include "screens/start/window_layout.h"
#include "ui/controls/control_classes.h"
#include "ui/controls/smooth_panel.h"
#include "ui/grid/grid_control_classes.h"
#include "ui/grid/report_grid.h"
#include "ui/markup/markup_control_classes.h"

namespace kv {

void RegisterCareerWindowClasses() {
    RegisterSmoothControlClasses();
    RegisterMarkupControlClasses();
    RegisterGridControlClasses();
}

void BandRows(TReportGrid& grid) {
    grid.on_cell_coloring = [](int, int row, TColor& colour, TColor&, TCellState state) {
        if (state.Has(csSelected)) return;
        colour = row % 2 == 1 ? static_cast<TColor>(0x00ECFFFF) : clWhite;
    };
}

int FillLeagueCombo(ComboBox& combo, int country) {
    if (Form* form = combo.ParentForm()) combo.images = &FlagImages(*form);
    return FillLeagueSelector(combo, country);
}

namespace {

// `source` drawn scaled into a square of `size`, `margin` pixels in from its edges: stretched to
// it, or kept in shape and centred.
Picture SquareThumbnail(const Picture& source, int size, bool keep_shape, int margin = 0) {
    if (source.empty() || source.width() <= 0 || source.height() <= 0) return Picture();
    Picture thumb(size, size);
    if (thumb.empty()) return thumb;
    const int room = std::max(1, size - 2 * margin);
    double sx = static_cast<double>(room) / source.width();
    double sy = static_cast<double>(room) / source.height();
    if (keep_shape) sx = sy = std::min(sx, sy);
    thumb.OpenForDrawing();
    cairo_t* cr = cairo_create(thumb.surface());
    cairo_translate(cr, (size - source.width() * sx) / 2, (size - source.height() * sy) / 2);
    cairo_scale(cr, sx, sy);
    cairo_set_source_surface(cr, source.surface(), 0, 0);
    cairo_paint(cr);
    cairo_destroy(cr);
    thumb.CloseForDrawing();
    thumb.MarkDirty();
    return thumb;
}

}  // namespace

Picture StretchedPicture(const Picture& source, int size) {
    return SquareThumbnail(source, size, false);
}

Picture FlagThumbnail(int country, int size) {
    const std::vector<Picture>& flags = flag_pictures();
    if (country < 0 || country >= kFlagCountries || country >= static_cast<int>(flags.size()))
        return Picture();
    return SquareThumbnail(flags[static_cast<std::size_t>(country)], size, true, 1);
}

Picture CrestThumbnail(int team, int size) {
    const std::string path = team >= 0 ? BuildCrestPath(team) : std::string();
    if (path.empty()) return Picture();
    Picture crest;
    if (!crest.LoadFromFile(ResolvePath(path))) return Picture();
    return StretchedPicture(crest, size);
}

std::string IndentTo(int design_x) {
    return "<IND x=\"" + std::to_string(ScaledToScreen(design_x)) + "\">";
}

void FitRowsPanel(TUiSmoothPanel& rows, ScrollBox& box, int height) {
    rows.Caption().SetHTMLLocation(plTopLeft);
    // The rows' dark green reads on the light fill the game's panels carry; the list keeps
    // square corners, so that its box shows no parent colour around its top rows.
    ApplyGamePanelLook(rows);
    rows.Fill().SetRounding(0);
    // The height first: it decides whether the box shows a scroll bar, which takes its width.
    rows.SetBounds(0, 0, rows.Width(), std::max(height, box.ClientArea().height()));
    rows.SetBounds(0, 0, box.ClientArea().width(), rows.Height());
}

}  // namespace kv
