// The vortex lattice: a whole analysis at the default lattice, the assembly
// of the influence matrix against its solve, and the convergence of the
// neutral point and the lift slope as the strips grow (as counters).
#include <benchmark/benchmark.h>

#include <Eigen/Dense>

#include "aero/lattice_analysis.h"
#include "aero/lattice_geometry.h"
#include "aero/vortex_influence.h"

namespace {

using namespace trimmora;
using namespace trimmora::aero;

// The example thermal glider: four trapezoids, a two-trapezoid tailplane
// 30 mm above the wing plane.
ModelPlanform Glider() {
  ModelPlanform m;
  m.wing.stations = {{0, 240, 0}, {1400, 232, 3}, {2200, 210, 10}, {2900, 170, 25}, {3400, 110, 55}};
  m.tailplane = SurfacePlanform{{{0, 140, 0}, {400, 130, 8}, {640, 90, 30}}};
  m.lever_arm = 900;
  return m;
}

constexpr double kTailHeight = 30;

void BM_LatticeWholeAnalysis(benchmark::State& st) {
  const ModelPlanform model = Glider();
  LatticeOptions options;
  options.tail_height = kTailHeight;
  for (auto _ : st) {
    const LatticeOutcome out = AnalyseModel(model, options);
    benchmark::DoNotOptimize(out.analysis->model.neutral_point);
  }
}
BENCHMARK(BM_LatticeWholeAnalysis)->Unit(benchmark::kMillisecond);

// Both surfaces' panels at `strips` wing strips per half span (the default
// lattice's proportions).
struct Lattice {
  std::vector<LatticePanel> wing, tail;
};

Lattice Build(int strips) {
  const ModelPlanform m = Glider();
  const int tail_strips = (strips + 1) / 2;
  Lattice l;
  l.wing = BuildPanels(m.wing, {strips, kDefaultChordwise}, StripSpacing::Cosine, 0, 0);
  l.tail = BuildPanels(*m.tailplane, {tail_strips, kDefaultChordwise}, StripSpacing::Cosine, m.lever_arm, kTailHeight);
  return l;
}

void BM_LatticeAssembly(benchmark::State& st) {
  const Lattice l = Build(static_cast<int>(st.range(0)));
  for (auto _ : st) {
    Eigen::MatrixXd a = InfluenceMatrix({&l.wing, &l.tail});
    benchmark::DoNotOptimize(a.data());
  }
  st.counters["panels"] = static_cast<double>(l.wing.size() + l.tail.size());
}
BENCHMARK(BM_LatticeAssembly)->Arg(kDefaultWingStrips)->Arg(2 * kDefaultWingStrips)->Unit(benchmark::kMillisecond);

void BM_LatticeSolve(benchmark::State& st) {
  const Lattice l = Build(static_cast<int>(st.range(0)));
  const Eigen::MatrixXd a = InfluenceMatrix({&l.wing, &l.tail});
  const Eigen::VectorXd rhs = Eigen::VectorXd::Constant(a.rows(), -1.0);
  for (auto _ : st) {
    const Eigen::PartialPivLU<Eigen::MatrixXd> lu(a);
    Eigen::VectorXd gamma = lu.solve(rhs);
    benchmark::DoNotOptimize(gamma.data());
  }
  st.counters["panels"] = static_cast<double>(a.rows());
}
BENCHMARK(BM_LatticeSolve)->Arg(kDefaultWingStrips)->Arg(2 * kDefaultWingStrips)->Unit(benchmark::kMillisecond);

// Neutral point and lift slopes as the wing's strips grow (tail strips and
// chordwise panels by the default rule); the last row is the reference.
void BM_LatticeConvergence(benchmark::State& st) {
  const ModelPlanform model = Glider();
  LatticeOptions options;
  options.tail_height = kTailHeight;
  options.wing = {static_cast<int>(st.range(0)), static_cast<int>(st.range(1))};
  LatticeOutcome out;
  for (auto _ : st) out = AnalyseModel(model, options);
  const LatticeAnalysis& a = *out.analysis;
  st.counters["np_mm"] = a.model.neutral_point;
  st.counters["wing_ac_mm"] = a.wing.aerodynamic_centre;
  st.counters["cl_wing"] = a.wing.cl_alpha;
  st.counters["cl_model"] = a.model.cl_alpha;
  st.counters["cl_tail"] = a.tailplane->cl_alpha;
}
BENCHMARK(BM_LatticeConvergence)
    ->ArgsProduct({{4, 8, 12, 16, 24, 48, 96}, {kDefaultChordwise}})
    ->Args({96, 8})
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);

}  // namespace
