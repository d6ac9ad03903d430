// One lifting surface as the calculation reads it: stations 0 (root) to N
// (tip), slots 1 to N-1 the kinks from the root outwards. Lengths in mm,
// spans across both halves, every value stored as float.
#pragma once

#include <cstdint>

#include "calc/sheet_layout.h"

namespace trimmora {

inline constexpr int kMaxWingTrapezoids = MaxTrapezoids(Grid::WingPlanform);
inline constexpr int kMaxTailTrapezoids = MaxTrapezoids(Grid::TailPlanform);
// A station for each trapezoid of the widest surface, and its root.
inline constexpr int kPlanformSlots = kMaxWingTrapezoids + 1;
// The tip is read into the last slot and copied to slot N.
inline constexpr int kTipSlot = kPlanformSlots - 1;

struct Planform {
  std::int32_t count = 0;  // N, the trapezoid count
  float span[kPlanformSlots] = {};
  float chord[kPlanformSlots] = {};
  float sweep[kPlanformSlots] = {};
  // The span of the surface: the tip's station span.
  float TipSpan() const { return span[kTipSlot]; }
};

}  // namespace trimmora
