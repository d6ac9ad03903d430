// The downwash of horseshoe vortices on control points (Biot–Savart), and the
// influence matrix of a lattice of one or more surfaces.
//
// Surfaces may be folded (dihedral, a V-tail): an entry is the induced
// velocity along the normal of the panel it acts on. Vortices of a surface act on
// that surface's own control points with the ordinary singular kernel. Between
// two surfaces a Scully core smooths the kernel: the swirl of a vortex line
// at distance h becomes Γ h / (2π (h² + r²)) instead of Γ / (2π h). A
// tailplane in the wing plane has control points right on the wing's
// trailing legs; the core keeps those entries finite. Its radius is the
// source panel's (LatticePanel::core): a quarter of the strip's chord, which
// does not shrink as the lattice is refined, so the result converges; AVL
// sizes its core the same way, and the neutral points agree with AVL's
// within 0.3 % of the mean chord with it (a fixed tenth of the mean chord
// put the tailed models up to 0.4 % ahead). The Scully core is algebraic (no
// exponential in the inner loop) and agrees with the singular kernel to
// within (r / h)² away from the line.
#pragma once

#include <Eigen/Dense>
#include <vector>

#include "aero/lattice_geometry.h"

namespace trimmora::aero {

// Velocity at p of the horseshoe of unit circulation on `panel` and of its
// mirror image on the left half, without the factor 1 / (4π).
// core_squared = 0 gives the singular kernel.
Eigen::Vector3d HorseshoeVelocity(const LatticePanel& panel, const Eigen::Vector3d& p, double core_squared);

// Influence matrix of all panels of all blocks, in block order: entry (i, j)
// is the velocity along the normal at control point i of a unit horseshoe j
// (with its mirror image). Blocks acting on each other use the core radius `core`.
Eigen::MatrixXd InfluenceMatrix(const std::vector<const std::vector<LatticePanel>*>& blocks);

}  // namespace trimmora::aero
