// The lattice of one lifting surface: its right half split into strips along
// the span and panels along the chord, each panel carrying one horseshoe
// vortex. The left half is the mirror image and is never stored.
#pragma once

#include <Eigen/Core>
#include <vector>

#include "aero/lattice_analysis.h"
#include "calc/model_planform.h"

namespace trimmora::aero {

// One panel of the right half. Points (x, y, z) in mm; x downstream from the
// wing root leading edge, y outward from the plane of symmetry, z up. A flat
// surface lies at the height of its root; a folded one (dihedral, V-tail)
// rises panel by panel, each trapezoid turned up about its inner rib.
struct LatticePanel {
  Eigen::Vector3d a = Eigen::Vector3d::Zero();        // inboard end of the bound vortex (quarter chord of the panel)
  Eigen::Vector3d b = Eigen::Vector3d::Zero();        // outboard end
  Eigen::Vector3d control = Eigen::Vector3d::Zero();  // control point (three-quarter chord, mid-strip)
  // Up from the panel, square to its span: (0, -sin Γ, cos Γ) for a
  // trapezoid turned up by Γ.
  Eigen::Vector3d normal = Eigen::Vector3d::UnitZ();
  // The core radius of this panel's vortices where they act on the other
  // surface (see InfluenceMatrix): a quarter of its strip's chord, or half
  // its bound vortex's length where that is more, as AVL sizes it.
  double core = 0;
  double XMid() const { return 0.5 * (a.x() + b.x()); }
  // The width the panel shows from above: its share of the span in lift.
  double Width() const { return b.y() - a.y(); }
};

// Each trapezoid's angle above the horizontal, from the root outward, in
// degrees (missing ones 0). The spans of the planform are those laid flat:
// a trapezoid of flat span s turned up by Γ spans s cos Γ and rises s sin Γ.
using FoldAngles = std::vector<double>;

// A panel's core radius between surfaces: this share of its strip's chord,
// or this share of its bound vortex's length where that is more.
inline constexpr double kCoreOfChord = 0.25;
inline constexpr double kCoreOfWidth = 0.5;

// Area and mean aerodynamic chord of a whole surface (both halves), from the
// trapezoids exactly.
struct SurfaceShape {
  double area = 0;  // mm²
  double mac = 0;   // mm
};
SurfaceShape ShapeOf(const SurfacePlanform& surface);

// One strip of the right half: its edges, the spanwise place of its control
// points, the trapezoid it lies in and its chord at both edges. Strips never
// cross a kink.
struct LatticeStrip {
  int trapezoid = 0;
  double inner = 0;    // y of the inboard edge, mm
  double outer = 0;    // y of the outboard edge
  double control = 0;  // y of the control points
  double inner_chord = 0;
  double outer_chord = 0;
  double Width() const { return outer - inner; }
  double Middle() const { return 0.5 * (inner + outer); }
  // The integral of the chord squared across the strip (the chord runs
  // linearly between its edges).
  double ChordSquaredIntegral() const {
    return Width() * (inner_chord * inner_chord + inner_chord * outer_chord + outer_chord * outer_chord) / 3;
  }
};

// `strips` strips along the half span from the root outward, shared among
// the trapezoids in proportion to their spans, at least one each. With
// cosine spacing the control point sits at the cosine of the middle angle of
// its strip, which makes the lattice converge markedly faster than the
// middle of the strip does.
std::vector<LatticeStrip> LayStrips(const SurfacePlanform& surface, int strips, StripSpacing spacing);

// The panels of the right half, strip by strip from the root (the strips of
// LayStrips), `size.chordwise` per strip, leading edge first within each
// strip. x0 shifts the surface downstream, z lifts its root; `fold` turns
// its trapezoids up.
std::vector<LatticePanel> BuildPanels(const SurfacePlanform& surface, LatticeSize size, StripSpacing spacing, double x0,
                                      double z, const FoldAngles& fold = {});

// Where each station (rib) of a surface lies once its trapezoids are folded
// by `fold`: y outward and z up from its root, in mm, root first.
struct RibPlace {
  double y = 0;
  double z = 0;
};
std::vector<RibPlace> FoldedRibs(const SurfacePlanform& surface, const FoldAngles& fold);

// The right-hand side of a unit angle of attack on `panels`, which is also
// that of a unit incidence of the whole surface: every control point sees no
// normal velocity, A Γ = -n_z (-1 on a flat panel, -cos Γ on one turned up
// by Γ).
Eigen::VectorXd UnitIncidence(const std::vector<LatticePanel>& panels);

// The fold of a V-tail: every trapezoid of `tail` turned up by `v_angle`.
FoldAngles VTailFold(const SurfacePlanform& tail, double v_angle);

// The cosine of trapezoid k's angle in `fold`: the share of its flat span
// that shows from above.
double FoldCosine(const FoldAngles& fold, int k);

}  // namespace trimmora::aero
