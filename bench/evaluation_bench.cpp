// One evaluation of the model as every window and command makes it: the
// four-trapezoid glider of examples/thermik4.dam with washout per station,
// read from its entries: planform, calculation run, lattice built and
// factorised once, its neutral point and the trim. Beside it a change of the
// values beyond the sheet alone (a twist typed), which solves only the trim
// again, and, for comparison, what one change cost before: the neutral point
// and the trim each building and factorising the lattice for themselves.
#include <benchmark/benchmark.h>

#include <string>

#include "aero/lattice_analysis.h"
#include "aero/trim_analysis.h"
#include "calc/memory_sheet.h"
#include "evaluation/model_evaluation.h"
#include "modelfile/model_file.h"

namespace {

using namespace trimmora;

MemorySheet& Glider() {
  static MemorySheet sheet = [] {
    MemorySheet s;
    LoadModelFile(s, std::string(TRIMMORA_EXAMPLES) + "/thermik4.dam");
    return s;
  }();
  return sheet;
}

ModelSetup Washout(double tip) {
  ModelSetup setup;
  setup.tail_height = 30;
  setup.wing_stations[kKink1Row].twist = tip / 4;
  setup.wing_stations[kTipRow].twist = tip;
  return setup;
}

void BM_EvaluateGlider(benchmark::State& st) {
  const ModelSetup setup = Washout(-2);
  for (auto _ : st) {
    const ModelEvaluation e(Glider(), setup);
    benchmark::DoNotOptimize(e.Trim()->table[0].cg);
  }
}
BENCHMARK(BM_EvaluateGlider)->Unit(benchmark::kMillisecond);

void BM_GliderTwistTyped(benchmark::State& st) {
  ModelEvaluation e(Glider(), Washout(-2));
  double tip = -2;
  for (auto _ : st) {
    tip = tip < -3 ? -2 : tip - 0.1;
    e.SetSetup(Washout(tip));
    benchmark::DoNotOptimize(e.Trim()->table[0].cg);
  }
}
BENCHMARK(BM_GliderTwistTyped)->Unit(benchmark::kMillisecond);

// The lattice's part of one change before the one evaluation: the neutral
// point and the trim each from a lattice of their own.
void BM_GliderLatticeTwiceAsBefore(benchmark::State& st) {
  const ModelEvaluation e(Glider(), Washout(-2));
  std::vector<StationAirfoil> stations;
  for (const StationInUse& s : e.Stations()) stations.push_back(s.values);
  aero::TrimOptions options;
  options.lattice.tail_height = 30;
  for (auto _ : st) {
    const aero::LatticeOutcome np = aero::AnalyseModel(*e.Model(), options.lattice);
    const aero::TrimOutcome trim = aero::TrimModel(*e.Model(), stations, options);
    benchmark::DoNotOptimize(np.analysis->model.neutral_point + trim.analysis->table[0].cg);
  }
}
BENCHMARK(BM_GliderLatticeTwiceAsBefore)->Unit(benchmark::kMillisecond);

}  // namespace
