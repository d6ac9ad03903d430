/*
 * Works on tables the control table already holds, so the widgets must exist before the call.
 */
#include "app/table_setup.h"

#include "app/control_table.h"
#include "app/string_grid.h"
#include "calc/sheet_layout.h"

namespace trimmora::app {

void SetUpTables(const ControlTable& controls) {
  // The CG table is given no widths here.
  for (const Grid grid : {Grid::WingPlanform, Grid::TailPlanform}) {
    for (int c = 0; c < 4; ++c) controls.Table(grid)->SetColWidth(c, 100);
  }
  StringGrid* geometry = controls.Table(Grid::Geometry);
  geometry->SetColWidth(0, 120);
  geometry->SetColWidth(1, 30);
  geometry->SetColWidth(2, 110);
  geometry->SetColWidth(3, 110);
  // Each cell names its own grid, so one loop serves all the tables.
  for (const FixedCell& cell : FreshSheetCells()) {
    controls.Table(cell.grid)->SetCell(cell.col, cell.row, QString::fromStdString(cell.text));
  }
  // An empty GridRect stands for no selection, as in WidgetSheet::ClearCgHighlight.
  for (const Grid grid : kAllGrids) controls.Table(grid)->SetSelection(GridRect{});
}

}  // namespace trimmora::app
