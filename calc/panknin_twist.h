// Panknin's hand formula for the twist of a swept flying wing: the washout
// that makes the wing trim at a lift coefficient ca with the CG a margin σ
// ahead of its neutral point, from the root's and the tip's airfoils.
//
//   total twist = (K1 · cm0_root + K2 · cm0_tip - ca · σ) / (1.4e-5 · A^1.43 · φ)
//   K1 = (3 + 2λ + λ²) / (4 (1 + λ + λ²)),  K2 = 1 - K1
//   geometric twist = total twist - (a0_root - a0_tip)
//
// λ = tip chord / root chord, A = aspect ratio, φ = sweep of the quarter-chord
// line between root and tip in degrees. The total twist is aerodynamic (from
// zero-lift line to zero-lift line); the geometric one is what the builder
// sets between the root's and the tip's chords. Negative = washout. The
// denominator is the wing's zero-lift moment coefficient per degree of
// washout; the formula holds for swept wings only.
#pragma once

#include <optional>

#include "calc/model_planform.h"

namespace trimmora {

struct PankninInputs {
  double taper = 0;         // λ
  double aspect_ratio = 0;  // A
  double sweep = 0;         // φ, degrees
  double root_cm0 = 0;
  double tip_cm0 = 0;
  double root_a0 = 0;  // degrees
  double tip_a0 = 0;   // degrees
  double ca = 0;
  double margin = 0;  // σ as a fraction: 0.05 for 5 %
};

struct PankninTwist {
  double total = 0;      // degrees
  double geometric = 0;  // degrees
};

// The denominator 1.4e-5 · A^1.43 · φ: Cm0 per degree of washout.
double PankninCm0PerDegree(double aspect_ratio, double sweep);

// None for a sweep of 0 or less, or inputs that give no finite twist.
std::optional<PankninTwist> PankninWashout(const PankninInputs& in);

// The sweep of the line through the root's and the tip's quarter-chord
// points, in degrees (backward positive).
double QuarterChordSweep(const SurfacePlanform& surface);

}  // namespace trimmora
