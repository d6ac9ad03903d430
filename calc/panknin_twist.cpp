/*
 * Evaluates Panknin's formula in long double and narrows to double only on return.
 * QuarterChordSweep gives its angle in degrees, the unit the other two functions expect.
 */
#include "calc/panknin_twist.h"

#include <cmath>
#include <numbers>

namespace trimmora {

namespace {

// The constants of Panknin's fit of the washout's moment.
constexpr long double kMomentPerDegree = 1.4e-5L;
constexpr long double kAspectRatioPower = 1.43L;

}  // namespace

double PankninCm0PerDegree(double aspect_ratio, double sweep) {
  return static_cast<double>(kMomentPerDegree * std::pow(static_cast<long double>(aspect_ratio), kAspectRatioPower) *
                             sweep);
}

std::optional<PankninTwist> PankninWashout(const PankninInputs& in) {
  // Written as a negation so that a NaN sweep is turned away along with 0 and less.
  if (!(in.sweep > 0)) return std::nullopt;
  const long double l = in.taper;
  // K1 is the root's share: a taper of 1 gives 6/12, equal weights, and a taper of 0 gives 3/4.
  const long double k1 = (3 + 2 * l + l * l) / (4 * (1 + l + l * l));
  const long double k2 = 1 - k1;
  const long double denominator =
      kMomentPerDegree * std::pow(static_cast<long double>(in.aspect_ratio), kAspectRatioPower) * in.sweep;
  const long double total =
      (k1 * in.root_cm0 + k2 * in.tip_cm0 - static_cast<long double>(in.ca) * in.margin) / denominator;
  const long double geometric = total - (static_cast<long double>(in.root_a0) - in.tip_a0);
  // Catches a denominator of 0, as from an aspect ratio of 0, and any NaN among the inputs.
  if (!std::isfinite(total) || !std::isfinite(geometric)) return std::nullopt;
  return PankninTwist{static_cast<double>(total), static_cast<double>(geometric)};
}

double QuarterChordSweep(const SurfacePlanform& surface) {
  const PlanformStation& root = surface.stations.front();
  const PlanformStation& tip = surface.stations.back();
  // Station spans cover both halves, hence the half span below. Chords of 200 and 120 with a tip
  // sweep of 100 put the tip's quarter point 80 mm back.
  const double back = tip.sweep + tip.chord / 4 - root.chord / 4;
  return std::atan2(back, tip.span / 2) * 180 / std::numbers::pi;
}

}  // namespace trimmora
