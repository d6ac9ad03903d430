// Models for the planform drawing's tests: examples loaded as "Öffnen" loads
// them, and hand-made inputs with neutral points where a test wants them.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "calc/memory_sheet.h"
#include "modelfile/model_file.h"
#include "plan/plan_evaluation.h"
#include "plan/plan_layout.h"
#include "tests/aero/test_planforms.h"
#include "tests/support/examples.h"

namespace trimmora::plan::testing {

using trimmora::testing::ExamplePath;

inline PlanEvaluation EvaluateExample(const std::string& name, double tail_height = 0) {
  MemorySheet sheet;
  LoadModelFile(sheet, ExamplePath(name));
  ModelSetup setup;
  setup.tail_height = tail_height;
  return PlanOf(ModelEvaluation(sheet, setup));
}

using aero::test::Surface;

// A lattice result with the model's neutral point at `np` and the CG positions
// for the given margins of a mean chord `mac`.
inline aero::LatticeAnalysis LatticeAt(double np, double mac, bool flying_wing) {
  aero::LatticeAnalysis a;
  a.wing.mac = mac;
  a.model.neutral_point = np;
  a.model.cl_alpha = 4.8;
  a.model.downwash_gradient = flying_wing ? 0 : 0.4;
  const int m0 = flying_wing ? 4 : 8, m1 = flying_wing ? 8 : 16;
  a.model.cg = {aero::CgPosition{m0, np - m0 / 100.0 * mac}, aero::CgPosition{m1, np - m1 / 100.0 * mac}};
  return a;
}

// The rectangular example (wing 2000 × 200, tailplane 600 × 120 at 800 mm)
// with the sheet's estimates and a lattice neutral point as given.
inline PlanInputs RectangularInputs(double schenk, double altenkirch, double russow, double lattice) {
  PlanInputs in;
  in.model.name = "Rechteck";
  in.model.wing = Surface({{0, 200, 0}, {2000, 200, 0}});
  in.model.tailplane = Surface({{0, 120, 0}, {600, 120, 0}});
  in.model.lever_arm = 800;
  const auto row = [](NpMethod method, double np) {
    return SheetNeutralPoint{method, np, {np - 0.08 * 200, np - 0.16 * 200}};
  };
  in.sheet = SheetResults{
      50, 200, {row(NpMethod::Schenk, schenk), row(NpMethod::Altenkirch, altenkirch), row(NpMethod::Russow, russow)}};
  in.lattice = LatticeAt(lattice, 200, false);
  in.warnings = CheckSheetCgs(*in.sheet, in.lattice->model, false);
  return in;
}

}  // namespace trimmora::plan::testing
