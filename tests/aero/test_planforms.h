// Planforms the lattice and trim tests share, each station written as
// {span, chord, sweep} in mm as the planform takes it (calc/model_planform.h).
#pragma once

#include <initializer_list>
#include <utility>

#include "calc/model_planform.h"

namespace trimmora::aero::test {

inline SurfacePlanform Surface(std::initializer_list<PlanformStation> stations) {
  SurfacePlanform s;
  s.stations = stations;
  return s;
}

inline ModelPlanform WingOnly(SurfacePlanform wing) {
  ModelPlanform m;
  m.wing = std::move(wing);
  return m;
}

// A thermal glider: four trapezoids, tapered and swept outward, and a
// two-trapezoid tailplane.
inline ModelPlanform KinkedGlider() {
  ModelPlanform m =
      WingOnly(Surface({{0, 260, 0}, {800, 245, 12}, {1800, 215, 40}, {2800, 170, 85}, {3400, 110, 130}}));
  m.tailplane = Surface({{0, 150, 0}, {400, 130, 15}, {700, 80, 45}});
  m.lever_arm = 950;
  return m;
}

}  // namespace trimmora::aero::test
