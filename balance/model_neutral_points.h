// The neutral points the weighing measures the CG against, from the model's
// one evaluation: the vortex lattice's with the model's tail height, and the
// calculation's estimates.
#pragma once

#include <string>

#include "balance/weighing.h"
#include "calc/calc_result.h"
#include "evaluation/model_evaluation.h"

namespace trimmora::balance {

struct ModelNeutralPoints {
  NeutralPoints points;
  // Why the lattice has no neutral point: the entry that keeps the sheet from
  // being a planform, or the lattice's error (German); "" when it ran.
  std::string problem;
  std::string run_message;  // the calculation's message, if it showed one
};

ModelNeutralPoints NeutralPointsOf(const ModelEvaluation& evaluation);

// The calculation's estimates after a run that showed no message: the
// three of a model with tailplane, the wing's own for a flying wing.
void ReadEstimates(const CalcResult& result, NeutralPoints& points);

}  // namespace trimmora::balance
