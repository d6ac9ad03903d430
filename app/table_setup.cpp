#include "app/table_setup.h"

#include "app/control_table.h"
#include "app/string_grid.h"
#include "common/fixed_format.h"

namespace trimmora::app {

namespace {

void SetUpPlanformTable(StringGrid* grid) {
  const char* stations[] = {"Wurzel", "Endrippe", "Knick1", "Knick2", "Knick3"};
  for (int c = 0; c < 4; ++c) grid->SetColWidth(c, 100);
  grid->SetCell(1, 0, QStringLiteral("Spannweite"));
  grid->SetCell(2, 0, QStringLiteral("Profiltiefe"));
  grid->SetCell(3, 0, QStringLiteral("Pfeilung"));
  for (int r = 1; r < grid->rowCount(); ++r) grid->SetCell(0, r, QString::fromUtf8(stations[r - 1]));
  grid->SetCell(1, 1, QStringLiteral("-----"));
  grid->SetCell(3, 1, QStringLiteral("0"));
  grid->SetSelection(GridRect{});
}

void SetUpGeometryTable(StringGrid* grid) {
  grid->SetColWidth(0, 120);
  grid->SetColWidth(1, 30);
  grid->SetColWidth(2, 110);
  grid->SetColWidth(3, 110);
  grid->SetCell(2, 0, QStringLiteral("Flügel"));
  grid->SetCell(3, 0, QStringLiteral("Höhenleitwerk"));
  grid->SetCell(0, 1, QStringLiteral("Fläche"));
  grid->SetCell(0, 2, QStringLiteral("Mittl. Flächentiefe"));
  grid->SetCell(0, 3, QStringLiteral("Streckung"));
  grid->SetCell(0, 4, QStringLiteral("Neutralpunkt"));
  grid->SetCell(1, 1, QStringLiteral("dm²"));
  grid->SetCell(1, 2, QStringLiteral("mm"));
  grid->SetCell(1, 4, QStringLiteral("mm"));
  grid->SetSelection(GridRect{});
}

void SetUpCgTable(StringGrid* grid) {
  for (int k = 1; k < grid->columnCount(); ++k) {
    grid->SetCell(k, 0, QString::fromStdString(FormatFixed(k * 0.1L, 0, 1).substr(0, 3)));
  }
  grid->SetCell(0, 0, QStringLiteral("ca"));
  grid->SetCell(0, 1, QStringLiteral("SP"));
  grid->SetCell(0, 2, QStringLiteral("EWD"));
  grid->SetCell(0, 3, QStringLiteral("Stabi"));
  grid->SetSelection(GridRect{});
}

}  // namespace

void SetUpTables(const ControlTable& controls) {
  SetUpPlanformTable(controls.Table(Grid::WingPlanform));
  SetUpPlanformTable(controls.Table(Grid::TailPlanform));
  SetUpGeometryTable(controls.Table(Grid::Geometry));
  SetUpCgTable(controls.Table(Grid::CgTable));
}

}  // namespace trimmora::app
