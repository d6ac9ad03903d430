/*
 * Solves the coupled equations of wing and tailplane by block elimination, from LU factorisations
 * of the separate blocks. SolveLattice builds the system and calls Factorise, whose stored blocks
 * SolveModel later combines. The solver keeps its own copies of what it needs, so it does not
 * depend on the system's matrix staying in place.
 */
#include "aero/lattice_solver.h"

#include "common/translatable.h"
#include "common/work_counters.h"

namespace trimmora::aero {

namespace {

bool Usable(const Eigen::PartialPivLU<Eigen::MatrixXd>& lu) { return lu.rcond() > kMinRcond; }

}  // namespace

bool LatticeSolver::Factorise(const LatticeSystem& system) {
  const Eigen::MatrixXd& a = system.matrix;
  nw_ = system.WingPanels();
  nt_ = system.TailPanels();
  ++Work().lattice_factorisations;
  wing_.compute(a.topLeftCorner(nw_, nw_));
  if (!Usable(wing_)) return false;
  // Without a tailplane, tail_ and schur_ are not computed, so SolveTail and SolveModel must not
  // be called.
  if (nt_ == 0) return true;
  ++Work().lattice_factorisations;
  tail_.compute(a.bottomRightCorner(nt_, nt_));
  if (!Usable(tail_)) return false;
  tail_on_wing_ = a.bottomLeftCorner(nt_, nw_);
  wing_of_tail_ = wing_.solve(a.topRightCorner(nw_, nt_));
  ++Work().lattice_factorisations;
  schur_.compute(a.bottomRightCorner(nt_, nt_) - tail_on_wing_ * wing_of_tail_);
  return Usable(schur_) && wing_of_tail_.allFinite();
}

Eigen::MatrixXd LatticeSolver::SolveModel(const Eigen::MatrixXd& rhs) const {
  const Eigen::MatrixXd y = wing_.solve(rhs.topRows(nw_));
  Eigen::MatrixXd x(nw_ + nt_, rhs.cols());
  // The tailplane comes first because the wing's rows need it. With single-number blocks 2, 1 over
  // 1, 3 and a right side of 5, 5: y = 2.5, tailplane (5 - 2.5) / 2.5 = 1, wing 2.5 - 0.5 · 1 = 2.
  x.bottomRows(nt_) = schur_.solve(rhs.bottomRows(nt_) - tail_on_wing_ * y);
  x.topRows(nw_) = y - wing_of_tail_ * x.bottomRows(nt_);
  return x;
}

SolvedLatticeOutcome SolveLattice(const ModelPlanform& model, const LatticeOptions& options) {
  SolvedLatticeOutcome out;
  LatticeSystemOutcome built = BuildLatticeSystem(model, options);
  if (!built.system) {
    out.error = built.error;
    return out;
  }
  SolvedLattice solved{std::move(*built.system), {}};
  if (!solved.solver.Factorise(solved.system)) {
    out.error = Translated(kLatticeUnsolvable);
    return out;
  }
  out.lattice = std::move(solved);
  return out;
}

}  // namespace trimmora::aero
