// A model's lattice ready to be solved: the sizes chosen, both surfaces'
// panels and the influence matrix. The neutral-point analysis and the trim
// both start from here.
#pragma once

#include <Eigen/Dense>
#include <optional>
#include <string>
#include <vector>

#include "aero/lattice_analysis.h"
#include "aero/lattice_geometry.h"
#include "calc/model_planform.h"

namespace trimmora::aero {

struct LatticeSystem {
  LatticeSize wing_lattice;                 // at least one strip per trapezoid
  std::optional<LatticeSize> tail_lattice;  // none for a flying wing
  double tail_height = 0;                   // mm
  StripSpacing spacing = StripSpacing::Cosine;
  FoldAngles wing_fold;  // each wing trapezoid's dihedral, degrees
  double tail_v_angle = 0;
  SurfaceShape wing_shape;
  std::vector<LatticePanel> wing;
  std::vector<LatticePanel> tail;  // empty for a flying wing
  // Wing panels first, then the tailplane's (see InfluenceMatrix).
  Eigen::MatrixXd matrix;
  Eigen::Index WingPanels() const { return static_cast<Eigen::Index>(wing.size()); }
  Eigen::Index TailPanels() const { return static_cast<Eigen::Index>(tail.size()); }
};

struct LatticeSystemOutcome {
  std::optional<LatticeSystem> system;
  std::string error;  // German, set exactly when system is not
};

// Checks the planform, the tail height and the lattice sizes, and builds the
// lattice.
LatticeSystemOutcome BuildLatticeSystem(const ModelPlanform& model, const LatticeOptions& options);

// Below this estimate of the reciprocal condition number a solve means
// nothing: the planform is too degenerate for the lattice.
inline constexpr double kMinRcond = 1e-13;

// The message when a system cannot be solved.
extern const char* const kLatticeUnsolvable;

}  // namespace trimmora::aero
