// The vortex-lattice estimate of the neutral point: wing and tailplane as
// thin flat surfaces of horseshoe vortices, linear in the angle of attack.
// Positions are in mm behind the wing root leading edge, as everywhere on the
// sheet.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "calc/model_planform.h"

namespace trimmora::aero {

// Strips per half span and panels along the chord of one surface.
struct LatticeSize {
  int strips_per_half = 0;
  int chordwise = 0;
};

// How the strips of a trapezoid share its span: cosine spacing crowds them
// towards both ends of each trapezoid (root, kinks, tip), where the loading
// changes fastest; uniform spacing is what the published cases use.
enum class StripSpacing { Cosine, Uniform };

struct LatticeOptions {
  // Zero sizes mean the default lattice, which meets the accuracy target.
  LatticeSize wing{};
  LatticeSize tailplane{};
  double tail_height = 0;  // mm, tailplane above the wing plane
  StripSpacing spacing = StripSpacing::Cosine;
  // Each wing trapezoid's dihedral from the root outward, degrees (missing
  // ones 0), and the tail's V angle: each half turned up about the tail's
  // root chord, 0 for a flat tailplane, negative for an inverted V.
  std::vector<double> wing_dihedral;
  double tail_v_angle = 0;
};

// The default lattice of the wing; the tailplane's follows from it (strips in
// proportion to its span, at least half the wing's; the same chordwise
// count). With cosine spacing it lies within 0.1 % of the mean chord (neutral
// point) and 0.2 % (lift slopes) of the refined lattice.
inline constexpr int kDefaultWingStrips = 24;
inline constexpr int kDefaultChordwise = 4;

// Largest lattice accepted per surface: strips per half span, chordwise
// panels, and panels of the half surface (the dense matrix of two surfaces
// at this size takes about 40 MB).
inline constexpr int kMaxStripsPerHalf = 200;
inline constexpr int kMaxChordwise = 20;
inline constexpr int kMaxPanelsPerSurface = 1200;

struct SurfaceLatticeResult {
  double area = 0;                // dm²
  double mac = 0;                 // mm, mean aerodynamic chord
  double cl_alpha = 0;            // per radian, on the surface's own area
  double aerodynamic_centre = 0;  // mm behind the wing root leading edge
};

struct CgPosition {
  int margin = 0;       // per cent of the wing's mean chord
  double position = 0;  // mm behind the wing root leading edge
};

struct ModelLatticeResult {
  double neutral_point = 0;        // mm behind the wing root leading edge
  double cl_alpha = 0;             // per radian, on the wing area
  double downwash_gradient = 0;    // dε/dα at the tailplane; 0 for a flying wing
  std::array<CgPosition, 2> cg{};  // NP - margin · wing MAC, margins 8/16 or 4/8 %
};

struct LatticeAnalysis {
  // The lattices used; a surface has at least one strip per trapezoid.
  LatticeSize wing_lattice;
  std::optional<LatticeSize> tail_lattice;  // none for a flying wing
  double tail_height = 0;
  SurfaceLatticeResult wing;
  std::optional<SurfaceLatticeResult> tailplane;
  ModelLatticeResult model;
};

struct LatticeOutcome {
  std::optional<LatticeAnalysis> analysis;
  std::string error;  // German, set exactly when analysis is not
};

struct SolvedLattice;

// Wing alone, tailplane alone and both together, from a lattice built and
// factorised (aero/lattice_solver.h). A singular system gives the error text
// and no numbers; never NaN.
LatticeOutcome AnalyseLattice(const ModelPlanform& model, const SolvedLattice& lattice);

// The same from the planform: builds and factorises the lattice first. An
// unusable planform gives the error text.
LatticeOutcome AnalyseModel(const ModelPlanform& model, const LatticeOptions& options = {});

}  // namespace trimmora::aero
