/*
 * Turns a surface's chain of stations into its mean chord and into a polygon mirrored across the
 * centre line. A station's span counts both halves, so it is halved wherever a distance from the
 * centre line is needed. The drawing's y grows toward the nose, so everything behind the origin
 * comes out negative.
 */
#include "plan/surface_outline.h"

#include "common/fixed_format.h"
#include "common/translatable.h"

namespace trimmora::plan {

namespace {

// ∫₀¹ (a0 + (a1 - a0)t)(b0 + (b1 - b0)t) dt for two quantities linear over a trapezoid.
double ProductIntegral(double a0, double a1, double b0, double b1) {
  // Exact for linear factors: chords 200 and 100, each multiplied by itself, give (80000 + 20000 +
  // 20000 + 20000) / 6 = 23333.3, where squaring their mean would give 22500.
  return (2 * a0 * b0 + a0 * b1 + a1 * b0 + 2 * a1 * b1) / 6;
}

}  // namespace

std::string MeanChordLabel(double length) {
  return TranslatedFormat(QT_TRANSLATE_NOOP("Trimmora", "lµ %1"), {FormatFixed(length, 0, 1)});
}

MeanChord SurfaceMeanChord(const SurfacePlanform& surface) {
  double area = 0, chord_sq = 0, chord_y = 0, chord_x = 0;
  for (std::size_t i = 1; i < surface.stations.size(); ++i) {
    const PlanformStation& a = surface.stations[i - 1];
    const PlanformStation& b = surface.stations[i];
    const double width = (b.span - a.span) / 2;
    area += width * (a.chord + b.chord) / 2;
    chord_sq += width * ProductIntegral(a.chord, b.chord, a.chord, b.chord);
    chord_y += width * ProductIntegral(a.chord, b.chord, a.span / 2, b.span / 2);
    chord_x += width * ProductIntegral(a.chord, b.chord, a.sweep, b.sweep);
  }
  // Fewer than two stations leave the area at zero, and the result is then all zeros instead of a
  // division by zero.
  if (area <= 0) return {};
  return {chord_sq / area, chord_y / area, chord_x / area};
}

std::vector<Point> SurfaceOutline(const SurfacePlanform& surface, double offset) {
  const std::vector<PlanformStation>& st = surface.stations;
  std::vector<Point> right;  // leading edges outward, then trailing edges inward
  for (std::size_t i = 1; i < st.size(); ++i) right.push_back({st[i].span / 2, -(offset + st[i].sweep)});
  // Counts down to station 1; the root lies on the centre line and would appear twice once
  // mirrored.
  for (std::size_t i = st.size(); i-- > 1;) right.push_back({st[i].span / 2, -(offset + st[i].sweep + st[i].chord)});

  std::vector<Point> outline;
  outline.push_back({0, -(offset + st[0].sweep)});
  outline.insert(outline.end(), right.begin(), right.end());
  outline.push_back({0, -(offset + st[0].sweep + st[0].chord)});
  // Read backwards, the mirrored points run from the root's trailing edge out to the tip and back
  // along the leading edge, so the outline closes without crossing itself.
  for (std::size_t i = right.size(); i-- > 0;) outline.push_back({-right[i].x, right[i].y});
  return outline;
}

}  // namespace trimmora::plan
