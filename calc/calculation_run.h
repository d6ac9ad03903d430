// The calculation: the steps that turn the input sheet into the result sheet,
// and the run behind a press on "Rechnen" that calls them in order.
#pragma once

#include "calc/calc_state.h"
#include "calc/sheet_access.h"

namespace trimmora {

class Calculation {
 public:
  Calculation(CalcState& state, SheetAccess& sheet) : s_(state), sheet_(sheet) {}

  // One whole calculation run, as a press on "Rechnen" starts it. Every
  // failure of the steps ends the run with the message "Fehler bei den
  // Eingabewerten!"; what was written before it stays.
  void Run();

  // Planform reading (planform.cpp). The tailplane's reading also reads the
  // tail lever into LeverArm, which the later steps of the run use.
  void ReadWingPlanform();
  void ReadTailplanePlanform();
  // Surface geometry and the geometric result table (surface_geometry.cpp).
  void ComputeSurfaceGeometry();
  void WriteWingGeometry();
  // The tailplane's column and the relative area for a model with a
  // tailplane; both emptied for a flying wing.
  void WriteTailplaneGeometry();
  // Model neutral point (model_neutral_point.cpp).
  void ComputeNpDistance();
  void ComputeNpSchenk();
  void ComputeNpAltenkirch();
  void ComputeNpRussow();
  // CG labels and the table over ca (cg_table.cpp).
  void WriteNpLabels();
  void FillCgTable();

 private:
  void CheckStationSpans();

  CalcState& s_;
  SheetAccess& sheet_;
};

}  // namespace trimmora
