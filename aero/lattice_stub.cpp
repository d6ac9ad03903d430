// TEMPORARY stand-in for the vortex lattice: closed formulas (Helmbold's lift
// slope, quarter-chord aerodynamic centres, a simple downwash estimate) with
// the lattice's interface, so that the planform drawing can be built and
// tested before the lattice itself is merged.
#include <cmath>

#include "aero/lattice_analysis.h"
#include "calc/stability_margins.h"

namespace trimmora::aero {

namespace {

constexpr double kPi = 3.14159265358979323846;

// Sums exact integrals over the trapezoids of one half. The mean chord is a ratio of two half
// integrals, so it needs no doubling; area and aspect ratio do.
SurfaceLatticeResult Surface(const SurfacePlanform& s, double offset) {
  double area = 0, c2 = 0, cx = 0;  // half-span integrals
  for (std::size_t i = 1; i < s.stations.size(); ++i) {
    const PlanformStation& a = s.stations[i - 1];
    const PlanformStation& b = s.stations[i];
    const double h = (b.span - a.span) / 2;
    area += h * (a.chord + b.chord) / 2;
    c2 += h * (a.chord * a.chord + a.chord * b.chord + b.chord * b.chord) / 3;
    // Integral of chord times leading-edge position, both linear across the trapezoid; divided by
    // the area it gives the mean leading edge.
    cx += h * (a.chord * a.sweep + (a.chord * b.sweep + b.chord * a.sweep) / 2 + b.chord * b.sweep) / 3;
  }
  SurfaceLatticeResult r;
  r.area = 2 * area / 1e4;
  r.mac = c2 / area;
  const double ar = s.Span() * s.Span() / (2 * area);
  // An aspect ratio of 8 gives about 4.91 per radian, against 2π for an infinite span.
  r.cl_alpha = 2 * kPi * ar / (2 + std::sqrt(ar * ar + 4));
  r.aerodynamic_centre = offset + cx / area + r.mac / 4;
  return r;
}

}  // namespace

// Has the same signature as the function in lattice_analysis.cpp, so a program can link only one
// of the two.
LatticeOutcome AnalyseModel(const ModelPlanform& model, const LatticeOptions& options) {
  LatticeOutcome out;
  if (const auto problem = CheckModelPlanform(model)) {
    out.error = problem->message;
    return out;
  }
  LatticeAnalysis a;
  a.wing_lattice = {20, 6};
  // The one option read here; it is passed on and enters no formula.
  a.tail_height = options.tail_height;
  a.wing = Surface(model.wing, 0);
  a.model.cl_alpha = a.wing.cl_alpha;
  a.model.neutral_point = a.wing.aerodynamic_centre;
  if (model.tailplane) {
    a.tail_lattice = LatticeSize{10, 4};
    a.tailplane = Surface(*model.tailplane, model.lever_arm);
    // The stored area is in dm², so it goes back to mm² to match the span.
    const double wing_ar = model.wing.Span() * model.wing.Span() / (a.wing.area * 1e4);
    a.model.downwash_gradient = 2 * a.wing.cl_alpha / (kPi * wing_ar);
    // The tail's lift as a fraction of the wing's. Area ratio 0.2, slope ratio 0.8 and downwash
    // 0.4 give 0.096; centres at 50 and 800 then put the neutral point near 115.7.
    const double tail = a.tailplane->area / a.wing.area * a.tailplane->cl_alpha / a.wing.cl_alpha *
                        (1 - a.model.downwash_gradient);
    a.model.neutral_point = (a.wing.aerodynamic_centre + tail * a.tailplane->aerodynamic_centre) / (1 + tail);
    a.model.cl_alpha = a.wing.cl_alpha * (1 + tail);
  }
  const auto& margins = CgMargins(model.IsFlyingWing());
  for (int i = 0; i < 2; ++i) {
    // A neutral point at 100, a margin of 8 and a mean chord of 200 give 84.
    a.model.cg[i] = {margins[i], a.model.neutral_point - margins[i] / 100.0 * a.wing.mac};
  }
  out.analysis = a;
  return out;
}

}  // namespace trimmora::aero
