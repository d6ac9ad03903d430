/*
 * Turns circulations solved for one radian of incidence into lift slopes, neutral point, downwash
 * gradient and centre-of-gravity positions. AnalyseModel factorises a lattice and hands it to
 * AnalyseLattice, which solves the wing alone first and lets those figures stand for the whole
 * model. With a tailplane, AddTailplane then replaces them by figures for both surfaces together.
 * The CG positions come last because they hang on the final neutral point. An outcome carries
 * either a full analysis or an error text, not partial numbers.
 */
#include "aero/lattice_analysis.h"

#include <Eigen/Dense>
#include <algorithm>
#include <cmath>
#include <vector>

#include "aero/lattice_solver.h"
#include "calc/stability_margins.h"
#include "common/translatable.h"

namespace trimmora::aero {

namespace {

// Lift (per unit ρ V² and angle of attack, right half) and its first moment
// about x of one surface's panels, whose circulations start at `offset`.
struct LiftSums {
  double lift = 0;
  double moment = 0;
  // Zero lift gives an infinity or NaN here, which AllFinite later turns into a failure.
  double Centroid() const { return moment / lift; }
};

LiftSums SumLift(const Eigen::VectorXd& gamma, const std::vector<LatticePanel>& panels, Eigen::Index offset) {
  LiftSums s;
  for (std::size_t j = 0; j < panels.size(); ++j) {
    // Width is measured from above, so a panel turned up by 60° counts half its own span: only the
    // vertical part of its force is lift.
    const double l = gamma(offset + static_cast<Eigen::Index>(j)) * panels[j].Width();
    s.lift += l;
    s.moment += l * panels[j].XMid();
  }
  return s;
}

// The circulations of a solve (one column), none where the solve gave
// numbers that are not finite.
std::optional<Eigen::VectorXd> FiniteCirculations(const Eigen::MatrixXd& gamma) {
  if (!gamma.allFinite()) return std::nullopt;
  return Eigen::VectorXd(gamma.col(0));
}
// Lift slope on `area` (both halves) from the right half's lift.
double LiftSlope(const LiftSums& s, double area) { return 4 * s.lift / area; }

bool AllFinite(const LatticeAnalysis& r) {
  const double values[] = {
      r.wing.area,           r.wing.mac,       r.wing.cl_alpha,           r.wing.aerodynamic_centre,
      r.model.neutral_point, r.model.cl_alpha, r.model.downwash_gradient, r.model.cg[0].position,
      r.model.cg[1].position};
  bool finite = std::all_of(std::begin(values), std::end(values), [](double v) { return std::isfinite(v); });
  if (r.tailplane) {
    const SurfaceLatticeResult& t = *r.tailplane;
    finite = finite && std::isfinite(t.area) && std::isfinite(t.mac) && std::isfinite(t.cl_alpha) &&
             std::isfinite(t.aerodynamic_centre);
  }
  return finite;
}

// The tailplane alone and the model of both surfaces, into r; false when a
// solve gives no numbers.
bool AddTailplane(const SurfacePlanform& tailplane, double wing_area, const SolvedLattice& lattice,
                  LatticeAnalysis& r) {
  const LatticeSystem& system = lattice.system;
  const Eigen::Index nw = system.WingPanels();
  const Eigen::Index nt = system.TailPanels();
  Eigen::VectorXd both(nw + nt);
  both << UnitIncidence(system.wing), UnitIncidence(system.tail);
  const auto tail_gamma = FiniteCirculations(lattice.solver.SolveTail(UnitIncidence(system.tail)));
  const auto both_gamma = FiniteCirculations(lattice.solver.SolveModel(both));
  if (!tail_gamma || !both_gamma) return false;
  const SurfaceShape tail_shape = ShapeOf(tailplane);
  const LiftSums tail_alone = SumLift(*tail_gamma, system.tail, 0);
  const LiftSums wing_in_model = SumLift(*both_gamma, system.wing, 0);
  // The tailplane's circulations follow the wing's nw entries, so the offset is nw here but 0 for
  // the tailplane alone.
  const LiftSums tail_in_model = SumLift(*both_gamma, system.tail, nw);
  // The area is reported in dm² (300000 mm² becomes 30), but the slope needs mm² because the panel
  // widths are in mm.
  r.tailplane = SurfaceLatticeResult{tail_shape.area / 1e4, tail_shape.mac, LiftSlope(tail_alone, tail_shape.area),
                                     tail_alone.Centroid()};
  const LiftSums all{wing_in_model.lift + tail_in_model.lift, wing_in_model.moment + tail_in_model.moment};
  r.model.neutral_point = all.Centroid();
  r.model.cl_alpha = LiftSlope(all, wing_area);
  // Both lifts belong to the same angle of attack, so their ratio is the share of it the tailplane
  // still feels: 0.6 of its lone lift means a gradient of 0.4.
  r.model.downwash_gradient = 1 - tail_in_model.lift / tail_alone.lift;
  return true;
}

LatticeOutcome Failure(std::string text) {
  LatticeOutcome out;
  out.error = std::move(text);
  return out;
}

}  // namespace

LatticeOutcome AnalyseLattice(const ModelPlanform& model, const SolvedLattice& lattice) {
  const LatticeSystem& system = lattice.system;
  LatticeAnalysis r;
  r.wing_lattice = system.wing_lattice;
  r.tail_lattice = system.tail_lattice;
  r.tail_height = system.tail_height;
  const SurfaceShape& wing_shape = system.wing_shape;
  const auto wing_gamma = FiniteCirculations(lattice.solver.SolveWing(UnitIncidence(system.wing)));
  if (!wing_gamma) return Failure(Translated(kLatticeUnsolvable));
  const LiftSums wing_alone = SumLift(*wing_gamma, system.wing, 0);
  r.wing = {wing_shape.area / 1e4, wing_shape.mac, LiftSlope(wing_alone, wing_shape.area), wing_alone.Centroid()};
  r.model.neutral_point = r.wing.aerodynamic_centre;
  r.model.cl_alpha = r.wing.cl_alpha;

  // The tailplane's presence is read from model and its panels from lattice, so both must come
  // from the same planform.
  if (model.tailplane && !AddTailplane(*model.tailplane, wing_shape.area, lattice, r)) {
    return Failure(Translated(kLatticeUnsolvable));
  }
  const auto& margins = CgMargins(model.IsFlyingWing());
  for (std::size_t i = 0; i < margins.size(); ++i) {
    // With the neutral point at 100 mm, a mean chord of 200 mm and a margin of 8 %, the CG lies at
    // 84 mm.
    r.model.cg[i] = {margins[i], CgForMargin<double>(r.model.neutral_point, margins[i], r.wing.mac)};
  }
  // Numbers can be finite and still mean nothing: lift that does not grow with the angle of attack
  // counts as unsolvable.
  if (!AllFinite(r) || !(r.wing.cl_alpha > 0) || !(r.model.cl_alpha > 0) ||
      (r.tailplane && !(r.tailplane->cl_alpha > 0))) {
    return Failure(Translated(kLatticeUnsolvable));
  }
  LatticeOutcome out;
  out.analysis = r;
  return out;
}

LatticeOutcome AnalyseModel(const ModelPlanform& model, const LatticeOptions& options) {
  const SolvedLatticeOutcome solved = SolveLattice(model, options);
  if (!solved.lattice) return Failure(solved.error);
  return AnalyseLattice(model, *solved.lattice);
}

}  // namespace trimmora::aero
