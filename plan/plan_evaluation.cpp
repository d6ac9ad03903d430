#include "plan/plan_evaluation.h"

#include <memory>

#include "calc/calculation_run.h"
#include "calc/memory_sheet.h"
#include "modelfile/model_file.h"

namespace trimmora::plan {

PlanEvaluation EvaluatePlan(const InputSheetAccess& entries, double tail_height) {
  PlanEvaluation out;
  auto copy = std::make_unique<MemorySheet>();
  CopyModelEntries(entries, *copy);
  PlanformReading reading = ReadModelPlanform(*copy);
  if (!reading.model) {
    out.problem = reading.problem->message;
    return out;
  }
  PlanInputs inputs;
  inputs.model = std::move(*reading.model);

  const CalcResult result = RunCalculation(*copy);
  if (!result.message) {
    inputs.sheet = SheetResultsFromRun(result, inputs.model.IsFlyingWing());
  } else {
    out.run_message = *result.message;
  }

  aero::LatticeOptions options;
  options.tail_height = tail_height;
  aero::LatticeOutcome lattice = aero::AnalyseModel(inputs.model, options);
  if (lattice.analysis) {
    inputs.lattice = std::move(*lattice.analysis);
    if (inputs.sheet)
      inputs.warnings = CheckSheetCgs(*inputs.sheet, inputs.lattice->model, inputs.model.IsFlyingWing());
  } else {
    out.lattice_error = lattice.error;
  }
  out.inputs = std::move(inputs);
  return out;
}

}  // namespace trimmora::plan
