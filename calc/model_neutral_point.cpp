// The neutral point of the whole model by the estimates of Schenk, Altenkirch
// and Russow. The decimal constants are long double literals, as the
// formulas are evaluated in extended precision; 3.14 and 6.28 stand for pi
// and 2 pi at that precision and are used as written.
#include "calc/calculation_run.h"
#include "common/float_ops.h"

namespace trimmora {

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

void Calculation::ComputeNpDistance() { s_.NpDistance = Store((Ext{s_.LeverArm} - s_.WingNp) + s_.TailNp); }

void Calculation::ComputeNpSchenk() {
  CalcState& s = s_;
  s.SchenkAreaRatio = Store(Div(Ext{s.WingArea}, s.TailArea));
  s.SchenkSlopeRatio = Store(Div(Div((Ext{s.TailAspectRatio} + 2) * s.WingAspectRatio, s.TailAspectRatio),
                                 Ext{s.WingAspectRatio} + 2));
  s.SchenkSpanFactor = 1;
  if (s.WingSpan < s.TailSpan) s.SchenkSpanFactor = Store(Div(Ext{s.WingSpan}, s.TailSpan));
  s.SchenkLeverRatio = Store(Div(2 * Ext{s.NpDistance}, s.WingSpan));

  s.SchenkDownwashK = Store(kSchenkDownwashK);
  const Ext r = s.SchenkLeverRatio;
  if (r < kSchenkLongLever) {
    for (const SchenkDownwashStep& step : kSchenkDownwashSteps) {
      if (r >= step.from) {
        s.SchenkDownwashK = Store(step.k0 - step.slope * r);
        break;
      }
    }
  }

  s.SchenkDownwashFactor =
      Store(1 - Div(1, 0.5L * s.WingAspectRatio + 1) * s.SchenkSpanFactor * s.SchenkDownwashK);
  s.NpSchenk = Store(Div(Ext{s.NpDistance},
                         Div(Ext{s.SchenkAreaRatio} * s.SchenkSlopeRatio, s.SchenkDownwashFactor) + 1) +
                     s.WingNp);
}

void Calculation::ComputeNpAltenkirch() {
  CalcState& s = s_;
  s.AltenkirchDownwashGradient = Store(Div(4, Ext{s.WingAspectRatio} + 2));
  s.AltenkirchWingSlope = Store(Div(6.28L * s.WingAspectRatio, Ext{s.WingAspectRatio} + 2));
  s.AltenkirchTailVolume =
      Store(Div(Ext{s.TailArea} * s.NpDistance, Ext{s.WingArea} * s.WingMac));
  const Ext half_tail_ar = Ext{s.TailAspectRatio} / 2;
  s.AltenkirchTailTerm = Store(Div(-0.9L * s.AltenkirchTailVolume * s.TailAspectRatio * 3.14L,
                                   Sqrt(half_tail_ar * half_tail_ar + 1) + 1));
  s.AltenkirchNpFraction = Store(0.25L - Div(Ext{s.AltenkirchTailTerm}, s.AltenkirchWingSlope) *
                                             (1 - Ext{s.AltenkirchDownwashGradient}));
  s.NpAltenkirch = Store((-0.25L * s.WingMac + Ext{s.AltenkirchNpFraction} * s.WingMac) + s.WingNp);
}

void Calculation::ComputeNpRussow() {
  CalcState& s = s_;
  s.RussowWingRoot = Store(Sqrt(Ext{s.WingAspectRatio} * s.WingAspectRatio / 4 + 1));
  s.RussowTailRoot = Store(Sqrt(Ext{s.TailAspectRatio} * s.TailAspectRatio / 4 + 1));
  s.RussowWingSlope = Store(Div(3.14L * s.WingAspectRatio, Ext{s.RussowWingRoot} + 1));
  s.RussowTailSlope = Store(Div(3.14L * s.TailAspectRatio, Ext{s.RussowTailRoot} + 1));
  const Ext t = Div(2 * Ext{s.NpDistance}, s.WingSpan);
  s.RussowDownwashFactor = Store(Div((2 * Ext{s.RussowWingRoot} - 2) - Div(0.5L, t * t),
                                     2 * Ext{s.RussowWingRoot} + 2));
  s.RussowDenominator =
      Store(Div(Ext{s.TailArea}, s.WingArea) * s.RussowTailSlope * s.RussowDownwashFactor + s.RussowWingSlope);
  s.NpRussow = Store((Div(Ext{s.TailArea}, s.WingArea) * s.NpDistance) *
                         Div(Ext{s.RussowTailSlope}, s.RussowDenominator) * s.RussowDownwashFactor +
                     s.WingNp);
}

}  // namespace trimmora
