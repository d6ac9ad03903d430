/*
 * Lays one surface's right half out as strips and panels for the influence matrix. ShareStrips
 * deals the strips out to the trapezoids, LayStrips places their edges and control points on the
 * flat planform, and BuildPanels folds those places into space and cuts each strip along the
 * chord. Chords and sweeps are looked up at the flat distance from the root, so folding moves a
 * section sideways and up but leaves its shape alone. ShapeOf works on the flat planform too.
 */
#include "aero/lattice_geometry.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace trimmora::aero {

namespace {

// Leading edge and chord at half-span position y inside trapezoid k.
struct Section {
  double le = 0;
  double chord = 0;
};

Section SectionAt(const SurfacePlanform& surface, int k, double y) {
  const PlanformStation& a = surface.stations[k];
  const PlanformStation& b = surface.stations[k + 1];
  const double y0 = 0.5 * a.span;
  const double y1 = 0.5 * b.span;
  // Stations store full spans, so y is compared with half of them. With half spans 0 and 500, y =
  // 125 gives t = 0.25, and chords 200 and 100 give 175. The clamp keeps rounding at a rib from
  // extrapolating.
  const double t = std::clamp((y - y0) / (y1 - y0), 0.0, 1.0);
  return {a.sweep + t * (b.sweep - a.sweep), a.chord + t * (b.chord - a.chord)};
}

// Strips per trapezoid: proportional to its span by largest remainders, at
// least one each.
std::vector<int> ShareStrips(const SurfacePlanform& surface, int strips) {
  const int n = surface.TrapezoidCount();
  const double total = surface.Span();
  std::vector<int> share(n, 1);
  std::vector<double> remainder(n, 0);
  // Starts at n because every share already holds one strip; the loop adds just what goes beyond
  // it.
  int given = n;
  for (int k = 0; k < n; ++k) {
    const double fraction = (surface.stations[k + 1].span - surface.stations[k].span) / total;
    const double exact = strips * std::clamp(fraction, 0.0, 1.0);
    // Raising a narrow trapezoid to one strip can take the total above `strips`: 3 strips over
    // span shares 0.1, 0.1 and 0.8 become 1, 1 and 2. The remainder is then negative, which puts
    // that trapezoid last in line for extra strips.
    const int whole = std::max(1, static_cast<int>(std::floor(exact)));
    given += whole - 1;
    share[k] = whole;
    remainder[k] = exact - whole;
  }
  // For 24 strips over shares 0.55 and 0.45, the exact counts 13.2 and 10.8 give 13 and 10; the
  // one left over goes to the larger remainder, making 13 and 11.
  while (given < strips) {
    const int k = static_cast<int>(std::max_element(remainder.begin(), remainder.end()) - remainder.begin());
    ++share[k];
    // Sends the next spare strip to another trapezoid unless this one still has the largest
    // remainder.
    remainder[k] -= 1;
    ++given;
  }
  return share;
}

// Trapezoid k's angle in `fold`, in radians; 0 where none is given.
double FoldRadians(const FoldAngles& fold, int k) {
  const std::size_t i = static_cast<std::size_t>(k);
  return i < fold.size() ? fold[i] * std::numbers::pi / 180 : 0.0;
}

}  // namespace

SurfaceShape ShapeOf(const SurfacePlanform& surface) {
  double area = 0;
  double chord_squared = 0;
  for (int k = 0; k < surface.TrapezoidCount(); ++k) {
    // Full span differences, so area and chord integral cover both halves without doubling.
    const double b = surface.stations[k + 1].span - surface.stations[k].span;
    const double c0 = surface.stations[k].chord;
    const double c1 = surface.stations[k + 1].chord;
    area += 0.5 * b * (c0 + c1);
    // The exact integral of the square of a linear chord. For b = 1000 and chords 200 and 100 the
    // area is 150000 and the mean chord about 155.6, more than the plain average of 150.
    chord_squared += b * (c0 * c0 + c0 * c1 + c1 * c1) / 3;
  }
  return {area, chord_squared / area};
}

std::vector<LatticeStrip> LayStrips(const SurfacePlanform& surface, int strips, StripSpacing spacing) {
  const std::vector<int> share = ShareStrips(surface, strips);
  const auto place = [spacing](double u) {
    return spacing == StripSpacing::Cosine ? 0.5 * (1 - std::cos(std::numbers::pi * u)) : u;
  };
  std::vector<LatticeStrip> out;
  // Carried across trapezoids, so each strip begins exactly where the last one ended.
  double inner = 0;
  for (int k = 0; k < surface.TrapezoidCount(); ++k) {
    const double y0 = 0.5 * surface.stations[k].span;
    const double y1 = 0.5 * surface.stations[k + 1].span;
    for (int i = 1; i <= share[k]; ++i) {
      const double u = static_cast<double>(i) / share[k];
      LatticeStrip strip;
      strip.trapezoid = k;
      strip.inner = inner;
      // The last edge is set to the rib itself, so rounding in the cosine leaves no gap or overlap
      // at a kink.
      strip.outer = i == share[k] ? y1 : y0 + place(u) * (y1 - y0);
      // Half a step back in u, before the spacing is applied. With four cosine strips the first
      // ends at 14.6 % of the trapezoid and has its control point at 3.8 %, not at the middle, 7.3
      // %.
      strip.control = y0 + place(u - 0.5 / share[k]) * (y1 - y0);
      strip.inner_chord = SectionAt(surface, k, strip.inner).chord;
      strip.outer_chord = SectionAt(surface, k, strip.outer).chord;
      out.push_back(strip);
      inner = strip.outer;
    }
  }
  return out;
}

std::vector<RibPlace> FoldedRibs(const SurfacePlanform& surface, const FoldAngles& fold) {
  const int n = surface.TrapezoidCount();
  std::vector<RibPlace> ribs(static_cast<std::size_t>(n) + 1);
  for (int k = 0; k < n; ++k) {
    const double angle = FoldRadians(fold, k);
    const double flat = 0.5 * (surface.stations[k + 1].span - surface.stations[k].span);
    // Each angle is measured from the horizontal, not from the trapezoid before it; only the
    // positions add up. A flat width of 100 at 60° moves the rib out by 50 and up by 86.6.
    ribs[k + 1] = {ribs[k].y + flat * std::cos(angle), ribs[k].z + flat * std::sin(angle)};
  }
  return ribs;
}

Eigen::VectorXd UnitIncidence(const std::vector<LatticePanel>& panels) {
  Eigen::VectorXd rhs(static_cast<Eigen::Index>(panels.size()));
  for (std::size_t j = 0; j < panels.size(); ++j) rhs(static_cast<Eigen::Index>(j)) = -panels[j].normal.z();
  return rhs;
}

FoldAngles VTailFold(const SurfacePlanform& tail, double v_angle) {
  return FoldAngles(static_cast<std::size_t>(tail.TrapezoidCount()), v_angle);
}

double FoldCosine(const FoldAngles& fold, int k) { return std::cos(FoldRadians(fold, k)); }

std::vector<LatticePanel> BuildPanels(const SurfacePlanform& surface, LatticeSize size, StripSpacing spacing, double x0,
                                      double z, const FoldAngles& fold) {
  // A point at flat distance s from the root inside trapezoid k, folded.
  const std::vector<RibPlace> ribs = FoldedRibs(surface, fold);
  const auto place = [&](int k, double s) -> std::pair<double, double> {
    const double angle = FoldRadians(fold, k);
    // Distance from the trapezoid's inner rib, about which it is turned.
    const double along = s - 0.5 * surface.stations[k].span;
    return {ribs[k].y + along * std::cos(angle), z + ribs[k].z + along * std::sin(angle)};
  };
  const std::vector<LatticeStrip> strips = LayStrips(surface, size.strips_per_half, spacing);
  std::vector<LatticePanel> panels;
  panels.reserve(strips.size() * size.chordwise);
  for (const LatticeStrip& strip : strips) {
    const int k = strip.trapezoid;
    const Section a = SectionAt(surface, k, strip.inner);
    const Section b = SectionAt(surface, k, strip.outer);
    const Section c = SectionAt(surface, k, strip.control);
    const auto [ya, za] = place(k, strip.inner);
    const auto [yb, zb] = place(k, strip.outer);
    const auto [yc, zc] = place(k, strip.control);
    const double angle = FoldRadians(fold, k);
    const Eigen::Vector3d normal(0, -std::sin(angle), std::cos(angle));
    // One core for the whole strip: with a chord of 200 at the control point and a bound vortex 40
    // long it is 50, the larger of 50 and 20.
    const double core = std::max(kCoreOfChord * c.chord, kCoreOfWidth * std::hypot(yb - ya, zb - za));
    for (int j = 0; j < size.chordwise; ++j) {
      // With four panels along the chord the first has its vortex at 1/16 of the strip's chord and
      // its control point at 3/16.
      const double quarter = (j + 0.25) / size.chordwise;
      const double three_quarter = (j + 0.75) / size.chordwise;
      panels.push_back({{x0 + a.le + quarter * a.chord, ya, za},
                        {x0 + b.le + quarter * b.chord, yb, zb},
                        {x0 + c.le + three_quarter * c.chord, yc, zc},
                        normal,
                        core});
    }
  }
  return panels;
}

}  // namespace trimmora::aero
