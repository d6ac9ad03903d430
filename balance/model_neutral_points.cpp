#include "balance/model_neutral_points.h"

#include <memory>

#include "aero/lattice_analysis.h"
#include "calc/calculation_run.h"
#include "calc/memory_sheet.h"
#include "calc/model_planform.h"
#include "modelfile/model_file.h"

namespace trimmora::balance {

void ReadEstimates(const CalcResult& result, NeutralPoints& points) {
  if (points.flying_wing) {
    points.wing = result.wing.neutral_point;
  } else {
    points.schenk = result.NeutralPoint(NpEstimate::Schenk);
    points.altenkirch = result.NeutralPoint(NpEstimate::Altenkirch);
    points.russow = result.NeutralPoint(NpEstimate::Russow);
  }
  if (!(points.mac > 0)) points.mac = result.wing.mac;
}

ModelNeutralPoints NeutralPointsOf(const InputSheetAccess& entries, double tail_height) {
  ModelNeutralPoints out;
  auto copy = std::make_unique<MemorySheet>();
  CopyModelEntries(entries, *copy);
  const PlanformReading reading = ReadModelPlanform(*copy);
  if (!reading.model) {
    out.problem = reading.problem->message;
    return out;
  }
  out.points.flying_wing = reading.model->IsFlyingWing();

  aero::LatticeOptions options;
  options.tail_height = tail_height;
  const aero::LatticeOutcome lattice = aero::AnalyseModel(*reading.model, options);
  if (lattice.analysis) {
    out.points.lattice = lattice.analysis->model.neutral_point;
    out.points.mac = lattice.analysis->wing.mac;
  } else {
    out.problem = lattice.error;
  }

  const CalcResult result = RunCalculation(*copy);
  if (!result.message) {
    ReadEstimates(result, out.points);
  } else {
    out.run_message = *result.message;
  }
  return out;
}

}  // namespace trimmora::balance
