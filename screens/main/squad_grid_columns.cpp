/*
 * Builds report-grid columns from SquadColumn descriptions and chooses which visible columns share
 * the grid's spare width. AddSquadColumn maps each ColumnClass to its column type, adds the column
 * to the grid and applies header, width and visibility. FitSquadColumns rebuilds the grid's
 * FitSpareTo list from the same descriptions.
 */
#include "screens/main/squad_grid_columns.h"

#include <memory>
#include <utility>

#include "ui/grid/column_classes.h"
#include "ui/grid/progress_column.h"
#include "ui/grid/report_grid.h"

namespace kv {

TGrCustomColumn& AddSquadColumn(TReportGrid& grid, const SquadColumn& c, ImageList* images) {
    std::unique_ptr<TGrCustomColumn> made;
    switch (c.kind) {
        case ColumnClass::kText:
            made = std::make_unique<TGrTextColumn>(c.name);
            break;
        case ColumnClass::kNumber:
            made = std::make_unique<TGrNumberColumn>(c.name);
            break;
        case ColumnClass::kImage: {
            auto image = std::make_unique<TGrImageColumn>(c.name);
            // The image list is passed through unchanged, so the column draws from whatever list
            // the caller gives.
            image->Images = images;
            made = std::move(image);
            break;
        }
        case ColumnClass::kProgress: {
            auto bar = std::make_unique<TGrProgressColumn>(c.name);
            bar->SetProgressStyle(TProgressStyle::psGradient);
            bar->SetRoundCorners(true);
            bar->SetShowText(true);
            bar->SetLowValueColor(clBlack);
            bar->SetTextPosition(tpInside);
            made = std::move(bar);
            break;
        }
    }
    TGrCustomColumn& column = grid.Columns().Add(std::move(made));
    // Image and progress columns hold integers: a picture index and a bar value.
    if (c.kind == ColumnClass::kImage || c.kind == ColumnClass::kProgress)
        column.SetColumnKind(ckInteger);
    column.Header().SetCaption(c.header);
    column.SetWidth(c.width);
    column.SetVisible(c.visible);
    return column;
}

void FitSquadColumns(TReportGrid& grid, std::span<const SquadColumn> columns,
                     const std::function<bool(std::string_view)>& fixed) {
    // Cleared first, so repeated calls do not add names twice. Hidden columns and those the fixed
    // predicate accepts never get spare width.
    grid.FitSpareTo.clear();
    for (const SquadColumn& c : columns)
        if (c.visible && !fixed(c.name)) grid.FitSpareTo.emplace_back(c.name);
}

}  // namespace kv
