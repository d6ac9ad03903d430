/*
 * Turns one model evaluation into the plan's inputs: without a planform it returns the problem
 * text alone, while a failed calculation or lattice leaves just its own part empty.
 */
#include "plan/plan_evaluation.h"

namespace trimmora::plan {

PlanEvaluation PlanOf(const ModelEvaluation& e) {
  PlanEvaluation out;
  if (!e.Model()) {
    out.problem = e.ProblemText();
    return out;
  }
  PlanInputs inputs;
  inputs.model = *e.Model();
  inputs.wing_dihedral = e.Setup().wing_dihedral;
  inputs.tail_v_angle = inputs.model.IsFlyingWing() ? 0 : e.Setup().TailVAngleOrDefault();
  inputs.tail_height = e.Setup().TailHeightOrDefault();
  if (e.RunWentThrough()) inputs.sheet = SheetResultsFromRun(e.Result(), e.VTail());
  if (e.VTail()) inputs.estimates_note = VTailEstimatesCaption(*e.VTail());
  out.run_message = e.RunMessage();
  if (e.Lattice()) {
    inputs.lattice = *e.Lattice();
    // The check sets the sheet's CGs against the lattice, so it needs both, and the sheet must be
    // filled before.
    if (inputs.sheet)
      inputs.warnings = CheckSheetCgs(*inputs.sheet, inputs.lattice->model, inputs.model.IsFlyingWing());
  } else {
    out.lattice_error = e.LatticeError();
  }
  out.inputs = std::move(inputs);
  return out;
}

}  // namespace trimmora::plan
