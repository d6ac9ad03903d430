// A model's lattice factorised once, serving every solve an evaluation of
// the model needs: the wing alone, the tailplane alone and both together.
// The wing's block and the tailplane's block are factorised; both surfaces
// together go through the Schur complement of the wing's block, so no solve
// factorises anything again.
#pragma once

#include <Eigen/Dense>

#include "aero/lattice_system.h"

namespace trimmora::aero {

class LatticeSolver {
 public:
  // False when a block is singular (the planform is too degenerate).
  bool Factorise(const LatticeSystem& system);

  // One column of circulations per column of `rhs`: the wing alone (wing
  // rows), the tailplane alone (tail rows), both (the wing's rows first).
  Eigen::MatrixXd SolveWing(const Eigen::MatrixXd& rhs) const { return wing_.solve(rhs); }
  Eigen::MatrixXd SolveTail(const Eigen::MatrixXd& rhs) const { return tail_.solve(rhs); }
  Eigen::MatrixXd SolveModel(const Eigen::MatrixXd& rhs) const;

 private:
  Eigen::Index nw_ = 0;
  Eigen::Index nt_ = 0;
  Eigen::PartialPivLU<Eigen::MatrixXd> wing_;
  Eigen::PartialPivLU<Eigen::MatrixXd> tail_;
  Eigen::PartialPivLU<Eigen::MatrixXd> schur_;
  Eigen::MatrixXd tail_on_wing_;  // influence of the wing's vortices on the tail's control points
  Eigen::MatrixXd wing_of_tail_;  // wing block⁻¹ · influence of the tail's vortices on the wing
};

// A lattice built and factorised: what the neutral point and the trim are
// solved from.
struct SolvedLattice {
  LatticeSystem system;
  LatticeSolver solver;
};

struct SolvedLatticeOutcome {
  std::optional<SolvedLattice> lattice;
  std::string error;  // German, set exactly when lattice is not
};

// Builds the lattice of `model` and factorises it.
SolvedLatticeOutcome SolveLattice(const ModelPlanform& model, const LatticeOptions& options);

}  // namespace trimmora::aero
