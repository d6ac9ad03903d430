// The sheets as a freshly started program shows them: the size of each
// table, its headings, the station names, the fixed texts of the root row,
// the captions of the result side, the count rule (which kink rows a
// trapezoid count shows, and the largest count), and what "Neu" empties.
// Each is written here once; the window, its font fitting, MemorySheet, the
// calculation, the model file, the printed page and the companion take them
// from here.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "calc/sheet_access.h"
#include "calc/sheet_names.h"
#include "common/translatable.h"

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

// The count rule. A surface of N trapezoids has a root, a tip and N - 1
// kinks; its table shows the root and tip rows and the kink rows in use
// (count 1 none, count 2 Knick1, ...). The largest count uses every station
// row of the table: 4 for the wing, 2 for the tailplane.
constexpr int MaxTrapezoids(Grid planform) { return LastStationRow(planform) - 1; }
constexpr bool StationRowShown(int count, int row) { return row <= count + 1; }
// The message for a count that is missing or below 1, and for one above
// MaxTrapezoids ("Anzahl der Trapeze max. 4").
inline constexpr const char* kCountTooSmallMessage = QT_TRANSLATE_NOOP("Trimmora", "Anzahl der Trapeze min. 1");
std::string CountTooLargeMessage(Grid planform);

// The longest text an entry of the sheet holds in a native model file, in
// characters: far more than any field shows (the printed page cuts the
// model's name at 68), far less than a file could carry.
inline constexpr std::size_t kMaxSheetTextChars = 255;

// "Wurzel", "Endrippe", "Knick1" ... for the rows 1, 2, 3 ... of a planform
// table.
std::string StationName(int row);

// "Flügel" or "Höhenleitwerk": the geometry table's column headings, and the
// headings of the window's input sections and of the printed page.
constexpr const char* SurfaceName(bool tailplane) {
  return tailplane ? QT_TRANSLATE_NOOP("Trimmora", "Höhenleitwerk") : QT_TRANSLATE_NOOP("Trimmora", "Flügel");
}

// The headings of the planform tables' columns 1 to 3: "Spannweite",
// "Profiltiefe", "Pfeilung".
const char* PlanformColumnHeading(int col);

// The geometry table's row headings ("Fläche", "Mittl. Flächentiefe",
// "Streckung", "Neutralpunkt") and the units beside them ("dm²", "mm", "",
// "mm"), rows 1 to 4.
const char* GeometryRowHeading(int row);
const char* GeometryUnit(int row);

// The row headings of the table over ca: "ca" (row 0), "SP", "EWD", "Stabi".
const char* CgTableRowHeading(int row);
// The same with their units, as the printed pages and the trim's tables
// write them beside their rows: "SP [mm]", "EWD [°]", "Stabi [%]".
std::string CgTableRowLabel(int row);

// The heading of column `col` (1 to 12) of the table over ca: "0.1" to "1.2".
std::string CaHeading(int col);

// The captions of the result side beside its tables, which the companion
// and the printed page repeat.
inline constexpr const char* kResultsCaption = QT_TRANSLATE_NOOP("Trimmora", "Ergebnisse");
inline constexpr const char* kGeometryCaption = QT_TRANSLATE_NOOP("Trimmora", "Geometrische Werte");
inline constexpr const char* kNpBlockCaption =
    QT_TRANSLATE_NOOP("Trimmora", "Neutralpunkt und Schwerpunkt des Modells");
inline constexpr const char* kPositionNote =
    QT_TRANSLATE_NOOP("Trimmora", "Lage an der Wurzelrippe ab Nase gemessen in Millimeter");
inline constexpr const char* kNpColumnCaption = QT_TRANSLATE_NOOP("Trimmora", "Neutralpkt.");
// The rows of the neutral point block, in the order of kNpLabels.
inline constexpr const char* kNpEstimateCaptions[3] = {QT_TRANSLATE_NOOP("Trimmora", "nach Schenk"),
                                                       QT_TRANSLATE_NOOP("Trimmora", "nach Altenkirch"),
                                                       QT_TRANSLATE_NOOP("Trimmora", "nach Russow")};
inline constexpr const char* kCgTableCaption =
    QT_TRANSLATE_NOOP("Trimmora", "Schwerpunkt (Druckpunkt), Einstellwinkeldifferenz, Stabilitätsmass");
inline constexpr const char* kCgTableRangeNote =
    QT_TRANSLATE_NOOP("Trimmora", "(gerechnet für Auftriebsbeiwerte von 0,1 bis 1,2)");
inline constexpr const char* kCgTableUnitsNote =
    QT_TRANSLATE_NOOP("Trimmora", "Dimensionen: SP in [mm], EWD in  [Grad], Stabi in [%]");
inline constexpr const char* kHighlightNote =
    QT_TRANSLATE_NOOP("Trimmora", "Im unterlegten Bereich sollte der bevorzugte Einsatzbereich des Modells liegen");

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

// "Neu": empties every entry, every cell of the planform tables (the root
// row's fixed texts too) and the result values of both result tables, takes
// the highlight away and empties the three neutral points. The CG labels,
// their headings and the row visibility stay as they were.
void EmptySheetsForNewModel(InputSheetAccess& inputs, SheetAccess& results);

}  // namespace trimmora
