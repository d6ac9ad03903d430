/*
 * Writes the fixed cells into the tables and resets their selections. Tr() translates at the
 * moment of the call, so UseLanguage() has to come first.
 */
#include "app/main_window/table_setup.h"

#include "app/main_window/control_table.h"
#include "app/main_window/translation.h"
#include "app/widgets/string_grid.h"
#include "calc/sheet_layout.h"

namespace trimmora::app {

void SetUpTables(const ControlTable& controls) {
  for (const FixedCell& cell : FreshSheetCells()) {
    controls.Table(cell.grid)->SetCell(cell.col, cell.row, Tr(cell.text.c_str()));
  }
  for (const Grid grid : kAllGrids) controls.Table(grid)->SetSelection(GridRect{});
}

}  // namespace trimmora::app
