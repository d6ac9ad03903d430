// What the planform drawing shows besides the planform: the neutral points of
// the result sheet and the vortex lattice's results, and where the two
// disagree in a way that matters.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "aero/lattice_analysis.h"
#include "calc/calc_result.h"
#include "calc/model_planform.h"
#include "calc/np_method.h"

namespace trimmora::plan {

// One neutral point of the model as the result sheet estimates it.
struct SheetNeutralPoint {
  NpMethod method;      // Schenk, Altenkirch, Russow; Wing for a flying wing
  double position = 0;  // mm behind the wing root leading edge
  // The sheet's CG positions beside it for the margins of CgMargins(), mm.
  std::array<double, 2> cg{};
};

struct SheetResults {
  double wing_np = 0;   // mm behind the wing root leading edge
  double wing_mac = 0;  // mm
  // The sheet's neutral points of the model, each with its CG positions:
  // the three estimates, or the wing's own for a flying wing.
  std::vector<SheetNeutralPoint> neutral_points;
};

// The sheet's numbers after a successful calculation run.
SheetResults SheetResultsFromRun(const CalcResult& result);

// A CG position of the sheet that the lattice finds less than half its
// margin ahead of its neutral point, or behind it.
struct CgWarning {
  NpMethod method;
  int margin = 0;             // per cent, the sheet's margin for this CG
  double position = 0;        // mm behind the wing root leading edge
  double lattice_margin = 0;  // per cent of the wing's mean chord by the lattice; <= 0: unstable
};

std::vector<CgWarning> CheckSheetCgs(const SheetResults& sheet, const aero::ModelLatticeResult& lattice,
                                     bool flying_wing);

// The warning in words, for the window and the command line.
std::string WarningText(const CgWarning& warning);

// Everything the drawing is built from.
struct PlanInputs {
  ModelPlanform model;
  std::optional<SheetResults> sheet;             // none when the calculation failed
  std::optional<aero::LatticeAnalysis> lattice;  // none when the lattice failed
  std::vector<CgWarning> warnings;
};

}  // namespace trimmora::plan
