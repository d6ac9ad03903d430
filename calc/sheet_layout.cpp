#include "calc/sheet_layout.h"

#include "common/fixed_format.h"

namespace trimmora {

std::string StationName(int row) {
  if (row == kRootRow) return "Wurzel";
  if (row == kTipRow) return "Endrippe";
  return "Knick" + std::to_string(row - kTipRow);
}

std::string CaHeading(int col) { return FormatFixed(col / 10.0L, 0, 1); }

namespace {

std::vector<FixedCell> MakeFreshSheetCells() {
  std::vector<FixedCell> cells;
  for (const Grid grid : kPlanformGrids) {
    cells.push_back({grid, kSpanColumn, 0, "Spannweite"});
    cells.push_back({grid, kChordColumn, 0, "Profiltiefe"});
    cells.push_back({grid, kSweepColumn, 0, "Pfeilung"});
    for (int row = kRootRow; row <= LastStationRow(grid); ++row) cells.push_back({grid, 0, row, StationName(row)});
    // The root's span is 0 by definition and its leading edge the origin.
    cells.push_back({grid, kSpanColumn, kRootRow, "-----"});
    cells.push_back({grid, kSweepColumn, kRootRow, "0", true});
  }
  const Grid g = Grid::Geometry;
  cells.push_back({g, kWingColumn, 0, "Flügel"});
  cells.push_back({g, kTailColumn, 0, "Höhenleitwerk"});
  cells.push_back({g, 0, kAreaRow, "Fläche"});
  cells.push_back({g, 0, kMacRow, "Mittl. Flächentiefe"});
  cells.push_back({g, 0, kAspectRatioRow, "Streckung"});
  cells.push_back({g, 0, kNeutralPointRow, "Neutralpunkt"});
  constexpr int kUnitColumn = 1;
  cells.push_back({g, kUnitColumn, kAreaRow, "dm²"});
  cells.push_back({g, kUnitColumn, kMacRow, "mm"});
  cells.push_back({g, kUnitColumn, kNeutralPointRow, "mm"});
  const Grid t = Grid::CgTable;
  cells.push_back({t, 0, 0, "ca"});
  for (int col = 1; col <= kCaColumns; ++col) cells.push_back({t, col, 0, CaHeading(col)});
  cells.push_back({t, 0, kSpRow, "SP"});
  cells.push_back({t, 0, kEwdRow, "EWD"});
  cells.push_back({t, 0, kStabiRow, "Stabi"});
  return cells;
}

std::vector<CellPlace> MakeResultCells() {
  std::vector<CellPlace> cells;
  for (int col = kWingColumn; col <= kTailColumn; ++col) {
    for (int row = kAreaRow; row <= kNeutralPointRow; ++row) cells.push_back({Grid::Geometry, col, row});
  }
  for (int col = 1; col <= kCaColumns; ++col) {
    for (int row = kSpRow; row <= kStabiRow; ++row) cells.push_back({Grid::CgTable, col, row});
  }
  return cells;
}

}  // namespace

const std::vector<CellPlace>& ResultCells() {
  static const std::vector<CellPlace> cells = MakeResultCells();
  return cells;
}

const std::vector<FixedCell>& FreshSheetCells() {
  static const std::vector<FixedCell> cells = MakeFreshSheetCells();
  return cells;
}

void EmptySheetsForNewModel(InputSheetAccess& inputs, SheetAccess& results) {
  for (const Entry entry : kAllEntries) inputs.SetEntryText(entry, "");
  for (const Grid grid : kPlanformGrids) {
    for (int row = kRootRow; row <= LastStationRow(grid); ++row) {
      for (int col = kSpanColumn; col <= kSweepColumn; ++col) inputs.SetInputCell(grid, col, row, "");
    }
  }
  for (const CellPlace& cell : ResultCells()) results.SetResultCell(cell.grid, cell.col, cell.row, "");
  results.ClearCgHighlight();
  for (const ResultLabel label : {ResultLabel::NpSchenk, ResultLabel::NpAltenkirch, ResultLabel::NpRussow}) {
    results.SetLabel(label, "");
  }
}

}  // namespace trimmora
