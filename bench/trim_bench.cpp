// The whole trim of the example thermal glider at the default lattice: one
// factorisation, the right-hand sides for α, twist and airfoils and the tail
// incidence, the table over ca. The flying wing adds the twist solve.
#include <benchmark/benchmark.h>

#include "aero/trim_analysis.h"

namespace {

using namespace trimmora;
using namespace trimmora::aero;

// The four-trapezoid glider of examples/thermik4.dam, with washout and a
// flatter airfoil towards the tip; tailplane 30 mm above the wing plane.
void BM_TrimGlider(benchmark::State& st) {
  ModelPlanform m;
  m.wing.stations = {{0, 240, 0}, {1400, 232, 3}, {2200, 210, 10}, {2900, 170, 25}, {3400, 110, 55}};
  m.tailplane = SurfacePlanform{{{0, 140, 0}, {400, 130, 8}, {640, 90, 30}}};
  m.lever_arm = 900;
  const std::vector<StationAirfoil> stations = {
      {0, -0.041, -1.8}, {-0.5, -0.038, -1.7}, {-1, -0.035, -1.6}, {-1.5, -0.03, -1.4}, {-2, -0.025, -1.2}};
  TrimOptions options;
  options.lattice.tail_height = 30;
  for (auto _ : st) {
    const TrimOutcome out = TrimModel(m, stations, options);
    benchmark::DoNotOptimize(out.analysis->table[0].cg);
  }
}
BENCHMARK(BM_TrimGlider)->Unit(benchmark::kMillisecond);

// The three-trapezoid flying wing of examples/nurfluegel.dam.
void BM_TrimFlyingWing(benchmark::State& st) {
  ModelPlanform m;
  m.wing.stations = {{0, 300, 0}, {600, 260, 120}, {1400, 200, 330}, {1800, 160, 430}};
  const std::vector<StationAirfoil> stations(4, StationAirfoil{0, 0.0047, -0.712});
  for (auto _ : st) {
    const TrimOutcome out = TrimModel(m, stations);
    benchmark::DoNotOptimize(out.analysis->flying_wing->margins[0].tip_twist);
  }
}
BENCHMARK(BM_TrimFlyingWing)->Unit(benchmark::kMillisecond);

}  // namespace
