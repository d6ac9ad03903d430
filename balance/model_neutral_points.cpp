#include "balance/model_neutral_points.h"

#include <memory>

#include "aero/lattice_analysis.h"
#include "calc/calculation_run.h"
#include "calc/memory_sheet.h"
#include "calc/model_planform.h"
#include "modelfile/model_file.h"

namespace trimmora::balance {

void ReadEstimates(const CalcState& state, NeutralPoints& points) {
  if (points.flying_wing) {
    points.wing = state.WingNp;
  } else {
    points.schenk = state.NpSchenk;
    points.altenkirch = state.NpAltenkirch;
    points.russow = state.NpRussow;
  }
  if (!(points.mac > 0)) points.mac = state.WingMac;
}

ModelNeutralPoints NeutralPointsOf(const InputSheetAccess& entries, double tail_height) {
  ModelNeutralPoints out;
  auto copy = std::make_unique<MemorySheet>();
  CopyModelEntries(entries, *copy);
  const PlanformReading reading = ReadModelPlanform(*copy);
  if (!reading.model) {
    out.problem = reading.problem ? reading.problem->message : "Die Eingaben ergeben keinen Grundriss.";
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

  CalcState state;
  Calculation(state, *copy).Run();
  if (copy->Messages().empty()) {
    ReadEstimates(state, out.points);
  } else {
    out.run_message = copy->Messages().back();
  }
  return out;
}

}  // namespace trimmora::balance
