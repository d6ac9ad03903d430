// The neutral point of the whole model by the estimates of Schenk, Altenkirch
// and Russow. The decimal constants are long double literals, as the
// formulas are evaluated in extended precision; 3.14 and 6.28 stand for pi
// and 2 pi at that precision and are used as written.
#include "calc/calculation_steps.h"
#include "common/float_ops.h"

namespace trimmora::steps {

namespace {

// Schenk's downwash factor k over the lever ratio r = 2 l / b (distance of
// the neutral points over the half span): 1.65 for a long lever (r from 1.6
// up) and for a very short one (r below 0.2); in between, from each lower
// bound up to the next, the straight line k = k0 - slope r.
constexpr long double kSchenkDownwashK = 1.65L;
constexpr long double kSchenkLongLever = 1.6L;
struct SchenkDownwashStep {
  long double from;
  long double k0;
  long double slope;
};
constexpr SchenkDownwashStep kSchenkDownwashSteps[] = {
    {1.0L, 2.05L, 0.25L},
    {0.6L, 2.92L, 1.12L},
    {0.4L, 4.05L, 3},
    {0.2L, 6.15L, 8.25L},
};

}  // namespace

float ComputeNpDistance(float lever_arm, const SurfaceResult& wing, const SurfaceResult& tailplane) {
  return Store((Ext{lever_arm} - wing.neutral_point) + tailplane.neutral_point);
}

float ComputeNpSchenk(const ModelGeometry& m, SchenkTrace* trace) {
  const SurfaceResult& w = m.wing;
  const SurfaceResult& t = m.tailplane;
  SchenkTrace v;
  v.area_ratio = Store(Div(Ext{w.area}, t.area));
  v.slope_ratio = Store(Div(Div((Ext{t.aspect_ratio} + 2) * w.aspect_ratio, t.aspect_ratio), Ext{w.aspect_ratio} + 2));
  v.span_factor = 1;
  if (m.wing_span < m.tail_span) v.span_factor = Store(Div(Ext{m.wing_span}, m.tail_span));
  v.lever_ratio = Store(Div(2 * Ext{m.np_distance}, m.wing_span));

  v.downwash_k = Store(kSchenkDownwashK);
  const Ext r = v.lever_ratio;
  if (r < kSchenkLongLever) {
    for (const SchenkDownwashStep& step : kSchenkDownwashSteps) {
      if (r >= step.from) {
        v.downwash_k = Store(step.k0 - step.slope * r);
        break;
      }
    }
  }

  v.downwash_factor = Store(1 - Div(1, 0.5L * w.aspect_ratio + 1) * v.span_factor * v.downwash_k);
  const float np =
      Store(Div(Ext{m.np_distance}, Div(Ext{v.area_ratio} * v.slope_ratio, v.downwash_factor) + 1) + w.neutral_point);
  if (trace) *trace = v;
  return np;
}

float ComputeNpAltenkirch(const ModelGeometry& m, AltenkirchTrace* trace) {
  const SurfaceResult& w = m.wing;
  const SurfaceResult& t = m.tailplane;
  AltenkirchTrace v;
  v.downwash_gradient = Store(Div(4, Ext{w.aspect_ratio} + 2));
  v.wing_slope = Store(Div(6.28L * w.aspect_ratio, Ext{w.aspect_ratio} + 2));
  v.tail_volume = Store(Div(Ext{t.area} * m.np_distance, Ext{w.area} * w.mac));
  const Ext half_tail_ar = Ext{t.aspect_ratio} / 2;
  v.tail_term = Store(Div(-0.9L * v.tail_volume * t.aspect_ratio * 3.14L, Sqrt(half_tail_ar * half_tail_ar + 1) + 1));
  v.np_fraction = Store(0.25L - Div(Ext{v.tail_term}, v.wing_slope) * (1 - Ext{v.downwash_gradient}));
  const float np = Store((-0.25L * w.mac + Ext{v.np_fraction} * w.mac) + w.neutral_point);
  if (trace) *trace = v;
  return np;
}

float ComputeNpRussow(const ModelGeometry& m, RussowTrace* trace) {
  const SurfaceResult& w = m.wing;
  const SurfaceResult& t = m.tailplane;
  RussowTrace v;
  v.wing_root = Store(Sqrt(Ext{w.aspect_ratio} * w.aspect_ratio / 4 + 1));
  v.tail_root = Store(Sqrt(Ext{t.aspect_ratio} * t.aspect_ratio / 4 + 1));
  v.wing_slope = Store(Div(3.14L * w.aspect_ratio, Ext{v.wing_root} + 1));
  v.tail_slope = Store(Div(3.14L * t.aspect_ratio, Ext{v.tail_root} + 1));
  const Ext r = Div(2 * Ext{m.np_distance}, m.wing_span);
  v.downwash_factor = Store(Div((2 * Ext{v.wing_root} - 2) - Div(0.5L, r * r), 2 * Ext{v.wing_root} + 2));
  v.denominator = Store(Div(Ext{t.area}, w.area) * v.tail_slope * v.downwash_factor + v.wing_slope);
  const float np =
      Store((Div(Ext{t.area}, w.area) * m.np_distance) * Div(Ext{v.tail_slope}, v.denominator) * v.downwash_factor +
            w.neutral_point);
  if (trace) *trace = v;
  return np;
}

}  // namespace trimmora::steps
