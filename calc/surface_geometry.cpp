// Area, aspect ratio, mean aerodynamic chord and neutral point of one
// surface, from integrals that are exact for chords and leading edges
// varying linearly within each panel. Each formula is written in the order
// in which it is evaluated; Store() marks where a value is rounded to float.
#include "calc/calculation_steps.h"
#include "common/float_ops.h"

namespace trimmora::steps {

namespace {

// The steps of each panel j (1 to N) between stations j - 1 and j, as stored.
struct PanelSteps {
  float chord[kPlanformSlots] = {};  // dc
  float span[kPlanformSlots] = {};   // dy
  float sweep[kPlanformSlots] = {};  // dx
};

// Panel j as the integrals see it: the values at its inner station and its
// steps, in extended precision. The slopes m = dc / dy and p = dx / dy are
// computed anew at each use, as they are not stored.
struct Panel {
  Panel(const Planform& s, const PanelSteps& d, int j)
      : c0(s.chord[j - 1]),
        y0(s.span[j - 1]),
        y1(s.span[j]),
        dc(d.chord[j]),
        dy(d.span[j]),
        x0(s.sweep[j - 1]),
        dx(d.sweep[j]) {}
  Ext m() const { return Div(dc, dy); }
  Ext p() const { return Div(dx, dy); }
  // The running sum of an integral plus this panel's share, with the
  // panel's three terms a, b and c: (y1 - y0) (a / 2) + sum
  // + (y1² - y0²) (b / 8) + (y1³ - y0³) (c / 24), left to right.
  Ext AddHalfIntegral(float a, float sum, float b, float c) const {
    return (y1 - y0) * (Ext{a} / 2) + sum + (y1 * y1 - y0 * y0) * (Ext{b} / 8) +
           (y1 * y1 * y1 - y0 * y0 * y0) * (Ext{c} / 24);
  }

  Ext c0, y0, y1, dc, dy, x0, dx;
};

}  // namespace

void ComputeSurfaceGeometry(const Planform& s, SurfaceResult& out, SurfaceTrace* trace) {
  const int n = s.count;
  out = SurfaceResult{};

  PanelSteps d;
  float chord_sum[kPlanformSlots] = {};
  for (int j = 1; j <= n; ++j) {
    d.chord[j] = Store(Ext{s.chord[j]} - s.chord[j - 1]);
    d.sweep[j] = Store(Ext{s.sweep[j]} - s.sweep[j - 1]);
    d.span[j] = Store(Ext{s.span[j]} - s.span[j - 1]);
    chord_sum[j] = Store(Ext{s.chord[j]} + s.chord[j - 1]);
  }

  float area_mm2 = 0;
  for (int j = 1; j <= n; ++j) area_mm2 = Store(Ext{chord_sum[j]} * d.span[j] / 2 + area_mm2);
  if (trace) trace->area_mm2 = area_mm2;

  out.aspect_ratio = Store(Div(Ext{s.span[n]} * s.span[n], area_mm2));
  out.area = Store(Ext{area_mm2} / 10000);

  float mac_integral = 0;
  for (int j = 1; j <= n; ++j) {
    const Panel q(s, d, j);
    const float a = Store(q.c0 * q.c0 + (q.m() * q.y0) * (q.m() * q.y0 - 2 * q.c0));
    const float b = Store(Div(4 * q.dc, q.dy) * (q.c0 - q.m() * q.y0));
    const float c = Store(Div(q.dc * q.dc * 4, q.dy * q.dy));
    mac_integral = Store(q.AddHalfIntegral(a, mac_integral, b, c));
  }
  if (trace) trace->mac_integral = mac_integral;

  out.mac = Store(Div(2 * Ext{mac_integral}, area_mm2));

  float np_integral = 0;
  for (int j = 1; j <= n; ++j) {
    const Panel q(s, d, j);
    // The quarter-chord line of the panel, offset and twice its slope.
    const float line_offset = Store((q.x0 - q.p() * q.y0) + q.c0 / 4 - q.m() * (q.y0 / 4));
    const float line_slope = Store(Div(2 * q.dx, q.dy) + q.m() / 2);
    const Ext offset = line_offset;
    const Ext slope = line_slope;
    const float a = Store((q.c0 - q.m() * q.y0) * offset);
    const float b = Store((q.c0 - q.m() * q.y0) * slope + Div(2 * offset * q.dc, q.dy));
    const float c = Store(Div(2 * slope * q.dc, q.dy));
    np_integral = Store(q.AddHalfIntegral(a, np_integral, b, c));
  }
  if (trace) trace->np_integral = np_integral;

  out.neutral_point = Store(Div(2 * Ext{np_integral}, area_mm2));
}

void ComputeRelativeTailArea(CalcResult& result) {
  if (result.IsFlyingWing()) {
    result.relative_tail_area.reset();
    return;
  }
  result.relative_tail_area = Div(Ext{result.tailplane.area}, result.wing.area) * 100;
}

}  // namespace trimmora::steps
