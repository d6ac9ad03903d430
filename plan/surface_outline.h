// The geometry of one surface as drawn: its outline over both halves and its
// mean aerodynamic chord.
#pragma once

#include <string>
#include <vector>

#include "calc/model_planform.h"
#include "plan/plan_drawing.h"

namespace trimmora::plan {

// The mean aerodynamic chord of a chain of trapezoids, over one half:
// length = ∫c² dy / ∫c dy, its spanwise station = ∫c·y dy / ∫c dy, its
// leading edge = ∫c·x_le dy / ∫c dy. For a single trapezoid the chord of that
// length lies exactly at that station on the leading edge.
struct MeanChord {
  double length = 0;        // mm
  double station = 0;       // mm from the centre line (one half)
  double leading_edge = 0;  // mm behind the surface's root leading edge
};
MeanChord SurfaceMeanChord(const SurfacePlanform& surface);

// A mean chord's label in the drawings: "lµ 214.6".
std::string MeanChordLabel(double length);

// The closed outline over both halves, root leading edge `offset` mm behind
// the drawing's origin: the root's leading edge, the right half's leading
// edges outward, its trailing edges inward, the root's trailing edge, then
// the left half's trailing and leading edges. Every station's leading- and
// trailing-edge point is a vertex.
std::vector<Point> SurfaceOutline(const SurfacePlanform& surface, double offset);

}  // namespace trimmora::plan
