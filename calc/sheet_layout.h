// The sheets as a freshly started program shows them: the size of each
// table, its headings, the station names, the fixed texts of the root row,
// which kink rows a trapezoid count shows, and what "Neu" empties. The window,
// MemorySheet, the model file and the printed page take these from here.
#pragma once

#include <string>
#include <vector>

#include "calc/sheet_access.h"
#include "calc/sheet_names.h"

namespace trimmora {

// Columns and rows of a table, heading column and heading row included.
struct GridSize {
  int cols;
  int rows;
};
constexpr GridSize SizeOf(Grid grid) {
  switch (grid) {
    case Grid::WingPlanform:
      return {4, 6};
    case Grid::TailPlanform:
      return {4, 4};
    case Grid::Geometry:
      return {4, 5};
    case Grid::CgTable:
      break;
  }
  return {kCaColumns + 1, 4};
}

// The last station row of a planform table: Knick3 for the wing, Knick1 for
// the tailplane.
constexpr int LastStationRow(Grid grid) { return SizeOf(grid).rows - 1; }

// "Wurzel", "Endrippe", "Knick1" ... for the rows 1, 2, 3 ... of a planform
// table.
std::string StationName(int row);

// The heading of column `col` (1 to 12) of the table over ca: "0.1" to "1.2".
std::string CaHeading(int col);

// One text of a fresh sheet's tables.
struct FixedCell {
  Grid grid;
  int col;
  int row;
  std::string text;
  // A preset the user types over and a model file replaces (the root's
  // sweep "0"); every other text stays until "Neu".
  bool preset = false;
};

// Every text a fresh sheet shows in its tables: the headings, the station
// names, the units and the root row's "-----" and "0". Every other cell, every
// entry and every result label starts empty.
const std::vector<FixedCell>& FreshSheetCells();

// A cell of one of the tables.
struct CellPlace {
  Grid grid;
  int col;
  int row;
};

// The cells a calculation run writes: the values of both surfaces in the
// geometry table and rows 1 to 3 of the table over ca.
const std::vector<CellPlace>& ResultCells();

// Whether a row of a planform table shows for a trapezoid count: the root
// and tip rows for any count of at least 1, and the kink rows in use
// (count 1 none, count 2 Knick1, ...).
constexpr bool StationRowShown(int count, int row) { return row <= count + 1; }

// "Neu": empties every entry, every cell of the planform tables (the root
// row's fixed texts too) and the result values of both result tables, takes
// the highlight away and empties the three neutral points. The CG labels,
// their headings and the row visibility stay as they were.
void EmptySheetsForNewModel(InputSheetAccess& inputs, SheetAccess& results);

}  // namespace trimmora
