// The vortex-lattice estimate of the neutral point: wing and tailplane as
// thin flat surfaces of horseshoe vortices, linear in the angle of attack.
// Positions are in mm behind the wing root leading edge, as everywhere on the
// sheet.
#pragma once

#include <array>
#include <optional>
#include <string>

#include "calc/model_planform.h"

namespace trimmora::aero {

// Strips per half span and panels along the chord of one surface.
struct LatticeSize {
  int strips_per_half = 0;
  int chordwise = 0;
};

struct LatticeOptions {
  // Zero sizes mean the default lattice, which meets the accuracy target.
  LatticeSize wing{};
  LatticeSize tailplane{};
  double tail_height = 0;  // mm, tailplane above the wing plane
};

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
  double neutral_point = 0;      // mm behind the wing root leading edge
  double cl_alpha = 0;           // per radian, on the wing area
  double downwash_gradient = 0;  // dε/dα at the tailplane; 0 for a flying wing
  std::array<CgPosition, 2> cg{};  // NP - margin · wing MAC, margins 8/16 or 4/8 %
};

struct LatticeAnalysis {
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

// Wing alone, tailplane alone and both together. An unusable planform or a
// singular system gives the error text and no numbers; never NaN.
LatticeOutcome AnalyseModel(const ModelPlanform& model, const LatticeOptions& options = {});

}  // namespace trimmora::aero
