// Names of what the sheets hold. The core reads and writes entries, cells and
// result labels by these names; the window maps each name to its widget in
// one table.
#pragma once

namespace trimmora {

// The entry fields of the input sheet.
enum class Entry {
  WingCount,  // trapezoids of the wing, 1 to 4
  TailCount,  // trapezoids of the tailplane, 1 or 2
  LeverArm,   // wing root leading edge to tailplane root leading edge, mm; 0: flying wing
  AirfoilName,
  Cm0,            // airfoil moment coefficient
  ZeroLiftAngle,  // airfoil zero-lift angle a0, degrees
  ModelName,
};
inline constexpr Entry kAllEntries[] = {Entry::WingCount, Entry::TailCount,     Entry::LeverArm, Entry::AirfoilName,
                                        Entry::Cm0,       Entry::ZeroLiftAngle, Entry::ModelName};

// The four tables. Cells are addressed by column and row in the table's own
// numbering; row 0 and column 0 are headings.
enum class Grid {
  WingPlanform,  // stations of the wing: span, chord, sweep
  TailPlanform,  // stations of the tailplane
  Geometry,      // area, mean chord, aspect ratio, neutral point of both surfaces
  CgTable,       // CG, decalage and margin over ca
};
inline constexpr Grid kAllGrids[] = {Grid::WingPlanform, Grid::TailPlanform, Grid::Geometry, Grid::CgTable};
inline constexpr Grid kPlanformGrids[] = {Grid::WingPlanform, Grid::TailPlanform};

// Columns of the planform tables.
enum PlanformColumn : int { kSpanColumn = 1, kChordColumn = 2, kSweepColumn = 3 };
// Rows of the planform tables: the root, the tip, then the kinks outward.
enum StationRow : int { kRootRow = 1, kTipRow = 2, kKink1Row = 3, kKink2Row = 4, kKink3Row = 5 };
// Columns of the geometry table.
enum GeometryColumn : int { kWingColumn = 2, kTailColumn = 3 };
// Rows of the geometry table.
enum GeometryRow : int { kAreaRow = 1, kMacRow = 2, kAspectRatioRow = 3, kNeutralPointRow = 4 };
// Rows of the table over ca; its columns 1 to 12 are ca = 0.1 to 1.2.
enum CgTableRow : int { kSpRow = 1, kEwdRow = 2, kStabiRow = 3 };
inline constexpr int kCaColumns = 12;

// The labels the calculation writes.
enum class ResultLabel {
  NpSchenk,
  NpAltenkirch,
  NpRussow,
  CgFirstSchenk,  // CG for the smaller margin, beside each neutral point
  CgFirstAltenkirch,
  CgFirstRussow,
  CgFirstHeading,  // "Schwerpkt bei 8%" (4 % for a flying wing)
  CgSecondHeading,
  CgSecondSchenk,  // CG for the larger margin
  CgSecondAltenkirch,
  CgSecondRussow,
  RelativeTailArea,  // "Relative Fläche HLW = ..."
  FlyingWingFlag,    // "( Nurflügel )"
};
inline constexpr ResultLabel kAllResultLabels[] = {
    ResultLabel::NpSchenk,           ResultLabel::NpAltenkirch,      ResultLabel::NpRussow,
    ResultLabel::CgFirstSchenk,      ResultLabel::CgFirstAltenkirch, ResultLabel::CgFirstRussow,
    ResultLabel::CgFirstHeading,     ResultLabel::CgSecondHeading,   ResultLabel::CgSecondSchenk,
    ResultLabel::CgSecondAltenkirch, ResultLabel::CgSecondRussow,    ResultLabel::RelativeTailArea,
    ResultLabel::FlyingWingFlag};
// The labels of the three estimates, in the order Schenk, Altenkirch, Russow.
inline constexpr ResultLabel kNpLabels[] = {ResultLabel::NpSchenk, ResultLabel::NpAltenkirch, ResultLabel::NpRussow};
inline constexpr ResultLabel kCgFirstLabels[] = {ResultLabel::CgFirstSchenk, ResultLabel::CgFirstAltenkirch,
                                                 ResultLabel::CgFirstRussow};
inline constexpr ResultLabel kCgSecondLabels[] = {ResultLabel::CgSecondSchenk, ResultLabel::CgSecondAltenkirch,
                                                  ResultLabel::CgSecondRussow};

}  // namespace trimmora
