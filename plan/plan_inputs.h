// What the planform drawing shows besides the planform: the neutral points of
// the result sheet and the vortex lattice's results, and where the two
// disagree in a way that matters.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "aero/lattice_analysis.h"
#include "aero/lattice_geometry.h"
#include "calc/calc_result.h"
#include "calc/model_planform.h"
#include "calc/np_method.h"
#include "calc/v_tail_estimates.h"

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

// The sheet's numbers after a successful calculation run; for a V-tail the
// estimates with its effective area in place of the sheet's.
SheetResults SheetResultsFromRun(const CalcResult& result, const std::optional<VTailEstimates>& v_tail = std::nullopt);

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
  // The model as built: each wing trapezoid's dihedral and the V-tail's
  // angle (degrees), the tailplane's height above the wing (mm).
  aero::FoldAngles wing_dihedral;
  double tail_v_angle = 0;
  double tail_height = 0;
  // Says what the estimates were computed with when they are not the
  // sheet's ("V-Leitwerk 40°: wirksame Höhenleitwerksfläche 3.21 dm²").
  std::string estimates_note;
  std::optional<SheetResults> sheet;             // none when the calculation failed
  std::optional<aero::LatticeAnalysis> lattice;  // none when the lattice failed
  std::vector<CgWarning> warnings;
};

}  // namespace trimmora::plan
