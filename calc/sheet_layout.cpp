/*
 * Builds the fixed texts of the tables and the lists of cells that are filled or emptied as a
 * group. The heading functions hand out German source texts that are only marked for translation,
 * while CountTooLargeMessage and CgTableRowLabel return text that is already translated.
 * MakeFreshSheetCells collects the headings into one list and MakeResultCells lists the value
 * cells. Both run once, behind FreshSheetCells and ResultCells, and EmptySheetsForNewModel walks
 * the second list to clear the result tables.
 */
#include "calc/sheet_layout.h"

#include <iterator>

#include "common/fixed_format.h"
#include "common/translatable.h"

namespace trimmora {

std::string StationName(int row) {
  // By row: the root, the tip, then the kinks.
  static constexpr const char* kNames[] = {
      QT_TRANSLATE_NOOP("Trimmora", "Wurzel"), QT_TRANSLATE_NOOP("Trimmora", "Endrippe"),
      QT_TRANSLATE_NOOP("Trimmora", "Knick1"), QT_TRANSLATE_NOOP("Trimmora", "Knick2"),
      QT_TRANSLATE_NOOP("Trimmora", "Knick3")};
  // The bounds check protects the array index. A row past the named ones gets a computed name: row
  // 6 gives 6 - 2, so "Knick4".
  if (row >= 1 && row <= static_cast<int>(std::size(kNames))) return kNames[row - 1];
  return "Knick" + std::to_string(row - kTipRow);
}

// The number is appended after translation, so one translated text serves both tables. Its
// trailing space is part of the lookup key and separates the words from the number.
std::string CountTooLargeMessage(Grid planform) {
  return Translated(QT_TRANSLATE_NOOP("Trimmora", "Anzahl der Trapeze max. ")) +
         std::to_string(MaxTrapezoids(planform));
}

const char* PlanformColumnHeading(int col) {
  switch (col) {
    case kSpanColumn:
      return QT_TRANSLATE_NOOP("Trimmora", "Spannweite");
    case kChordColumn:
      return QT_TRANSLATE_NOOP("Trimmora", "Profiltiefe");
    case kSweepColumn:
      return QT_TRANSLATE_NOOP("Trimmora", "Pfeilung");
  }
  return "";
}

const char* GeometryRowHeading(int row) {
  switch (row) {
    case kAreaRow:
      return QT_TRANSLATE_NOOP("Trimmora", "Fläche");
    case kMacRow:
      return QT_TRANSLATE_NOOP("Trimmora", "Mittl. Flächentiefe");
    case kAspectRatioRow:
      return QT_TRANSLATE_NOOP("Trimmora", "Streckung");
    case kNeutralPointRow:
      return QT_TRANSLATE_NOOP("Trimmora", "Neutralpunkt");
  }
  return "";
}

// Must return "" and not null for a row without a unit, because MakeFreshSheetCells reads the
// first character unchecked.
const char* GeometryUnit(int row) {
  switch (row) {
    case kAreaRow:
      return "dm²";
    case kMacRow:
    case kNeutralPointRow:
      return "mm";
  }
  return "";  // the aspect ratio has none
}

const char* CgTableRowHeading(int row) {
  switch (row) {
    case 0:
      return "ca";
    case kSpRow:
      return QT_TRANSLATE_NOOP("Trimmora", "SP");
    case kEwdRow:
      return QT_TRANSLATE_NOOP("Trimmora", "EWD");
    case kStabiRow:
      return QT_TRANSLATE_NOOP("Trimmora", "Stabi");
  }
  return "";
}

// Meant for rows 1 to 3, as every row other than SP and EWD gets "%". Only the heading is
// translated, not the unit.
std::string CgTableRowLabel(int row) {
  const char* unit = row == kSpRow ? "mm" : row == kEwdRow ? "°" : "%";
  return Translated(CgTableRowHeading(row)) + " [" + unit + "]";
}

// The long double divisor keeps the division from being an integer one: column 12 gives 1.2, not
// 1.
std::string CaHeading(int col) { return FormatFixed(col / 10.0L, 0, 1); }

namespace {

// Yields 43 cells: 10 for the wing table, 8 for the tailplane's, 9 for the geometry table and 16
// for the table over ca.
std::vector<FixedCell> MakeFreshSheetCells() {
  std::vector<FixedCell> cells;
  for (const Grid grid : kPlanformGrids) {
    for (int col = kSpanColumn; col <= kSweepColumn; ++col) cells.push_back({grid, col, 0, PlanformColumnHeading(col)});
    for (int row = kRootRow; row <= LastStationRow(grid); ++row) cells.push_back({grid, 0, row, StationName(row)});
    // The root's span is 0 by definition and its leading edge the origin.
    cells.push_back({grid, kSpanColumn, kRootRow, "-----"});
    // The only cell flagged as a preset; the "-----" beside it keeps the default false.
    cells.push_back({grid, kSweepColumn, kRootRow, "0", true});
  }
  const Grid g = Grid::Geometry;
  cells.push_back({g, kWingColumn, 0, SurfaceName(false)});
  cells.push_back({g, kTailColumn, 0, SurfaceName(true)});
  for (int row = kAreaRow; row <= kNeutralPointRow; ++row) cells.push_back({g, 0, row, GeometryRowHeading(row)});
  constexpr int kUnitColumn = 1;
  for (int row = kAreaRow; row <= kNeutralPointRow; ++row) {
    // The aspect ratio's unit cell stays empty, as every other cell.
    if (*GeometryUnit(row) != '\0') cells.push_back({g, kUnitColumn, row, GeometryUnit(row)});
  }
  const Grid t = Grid::CgTable;
  cells.push_back({t, 0, 0, CgTableRowHeading(0)});
  for (int col = 1; col <= kCaColumns; ++col) cells.push_back({t, col, 0, CaHeading(col)});
  for (int row = kSpRow; row <= kStabiRow; ++row) cells.push_back({t, 0, row, CgTableRowHeading(row)});
  return cells;
}

// Yields 2 x 4 + 12 x 3 = 44 cells. Starting at the wing column leaves out the units in column 1,
// so clearing these cells keeps them.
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
  // Built on the first call and kept until the program ends, so callers may hold on to the
  // reference.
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
    // Runs to the table's last row whatever the trapezoid count shows, so a hidden kink row cannot
    // reappear with old values.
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
