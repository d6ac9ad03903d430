// The drawing's inputs from the model's one evaluation: the typed planform,
// the calculation's neutral points and the vortex lattice's.
#pragma once

#include <optional>
#include <string>

#include "evaluation/model_evaluation.h"
#include "plan/plan_inputs.h"

namespace trimmora::plan {

struct PlanEvaluation {
  std::optional<PlanInputs> inputs;  // none while the entries form no planform
  std::string problem;               // why not: which entry is missing or unusable
  std::string run_message;           // the calculation's message, if it showed one
  std::string lattice_error;         // the lattice's error, if it failed
};

PlanEvaluation PlanOf(const ModelEvaluation& evaluation);

}  // namespace trimmora::plan
