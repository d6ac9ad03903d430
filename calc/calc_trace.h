// The intermediate values of a calculation run, for the tests that follow a
// formula step by step. A run fills the trace it is given; each value is the
// float the step stored, as the step left it. A step that fails keeps its
// part of the trace as it was.
#pragma once

#include "calc/planform.h"

namespace trimmora {

struct SurfaceTrace {
  Planform planform;  // as read from its table
  float area_mm2 = 0;
  float mac_integral = 0;
  float np_integral = 0;
};

struct SchenkTrace {
  float area_ratio = 0;
  float slope_ratio = 0;
  float span_factor = 0;
  float lever_ratio = 0;
  float downwash_k = 0;
  float downwash_factor = 0;
};

struct AltenkirchTrace {
  float downwash_gradient = 0;
  float wing_slope = 0;
  float tail_volume = 0;
  float tail_term = 0;
  float np_fraction = 0;
};

struct RussowTrace {
  float wing_root = 0;
  float tail_root = 0;
  float wing_slope = 0;
  float tail_slope = 0;
  float downwash_factor = 0;
  float denominator = 0;
};

struct CgTableTrace {
  float cm0 = 0;
  float zero_lift_angle = 0;   // a0, degrees
  float mac_leading_edge = 0;  // mm behind the wing root leading edge
};

struct CalcTrace {
  SurfaceTrace wing;
  SurfaceTrace tailplane;
  float np_distance = 0;  // mm, wing to tailplane neutral point
  SchenkTrace schenk;
  AltenkirchTrace altenkirch;
  RussowTrace russow;
  CgTableTrace cg_table;
};

}  // namespace trimmora
