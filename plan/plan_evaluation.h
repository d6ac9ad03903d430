// The drawing's inputs from the entries of the input sheet: the typed
// planform, one calculation run and the vortex lattice, all on a copy of the
// entries, so that the caller's sheet and results stay as they are.
#pragma once

#include <optional>
#include <string>

#include "calc/sheet_access.h"
#include "plan/plan_inputs.h"

namespace trimmora::plan {

struct PlanEvaluation {
  std::optional<PlanInputs> inputs;  // none while the entries form no planform
  std::string problem;               // why not: which entry is missing or unusable
  std::string run_message;           // the calculation's message, if it showed one
  std::string lattice_error;         // the lattice's error, if it failed
};

PlanEvaluation EvaluatePlan(const InputSheetAccess& entries, double tail_height);

}  // namespace trimmora::plan
