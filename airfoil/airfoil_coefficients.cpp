#include "airfoil/airfoil_coefficients.h"

#include "common/errors.h"
#include "common/fixed_format.h"
#include "common/float_ops.h"
#include "common/translatable.h"

namespace trimmora {

AirfoilWalks::AirfoilWalks(const AirfoilContour& contour) : c_(contour) {
  if (contour.LastIndex < 1) throw MessageError(Translated(kTooFewAirfoilPoints));
  UpperIndex = 0;
  LowerIndex = contour.LastIndex - 1;
}

float AirfoilWalks::UpperOrdinate(float x) {
  std::int64_t i = UpperIndex;
  const std::int64_t split = c_.SplitIndex;
  if (!(x >= c_.XAt(i + 1) || i >= split)) {
    do {
      ++i;
    } while (!(x > c_.XAt(i + 1) || i >= split));
  }
  UpperIndex = static_cast<std::int32_t>(i);
  const Ext xi = c_.XAt(i);
  const Ext yi = c_.YAt(i);
  const Ext xn = c_.XAt(i + 1);
  const Ext yn = c_.YAt(i + 1);
  // At the nose the segment would run to the nose point or over it onto the
  // lower side: the line through the origin and point i stands in for it. A
  // lower side that rises above the chord line near the trailing edge is an
  // ordinary segment, so the sign of y only counts past the split point.
  if (xn == 0 || (yn < 0 && i + 1 > split)) return Store(Div(yi * x, xi));
  return Store(yi + Div(yn - yi, xn - xi) * (Ext{x} - xi));
}

float AirfoilWalks::LowerOrdinate(float x) {
  std::int64_t j = LowerIndex;
  const std::int64_t split = c_.SplitIndex;
  if (!(x >= c_.XAt(j) || j <= split)) {
    do {
      --j;
    } while (!(x > c_.XAt(j) || j <= split));
  }
  LowerIndex = static_cast<std::int32_t>(j);
  const Ext xj = c_.XAt(j);
  const Ext yj = c_.YAt(j);
  const Ext xn = c_.XAt(j + 1);
  const Ext yn = c_.YAt(j + 1);
  // Mirror of the upper walk: the segment starting at the nose point or on
  // the upper side gives way to the line through the origin and point j + 1.
  if (xj == 0 || (yj > 0 && j <= split)) return Store(Div(yn * x, xn));
  return Store(yj + Div(yn - yj, xn - xj) * (Ext{x} - xj));
}

float AirfoilSweepSum(const AirfoilContour& contour, int first, int last) {
  float sum = 0;
  AirfoilWalks walks(contour);
  for (int row = first; row <= last; ++row) {
    const float x = static_cast<float>(AirfoilStationTable[row].Station);
    const float w = static_cast<float>(AirfoilStationTable[row].Weight);
    const float u = walks.UpperOrdinate(x);
    const float l = walks.LowerOrdinate(x);
    const float z = Store((Ext{l} + u) / 200);
    sum = Store(Ext{z} * w + sum);
  }
  return sum;
}

std::string ComputeMomentCoefficient(const AirfoilContour& contour) {
  return Cm0EntryText(Ext{AirfoilSweepSum(contour, 6, 15)} * 2);
}

std::string Cm0EntryText(long double cm0) { return FormatFixed(cm0, 6, 4); }

std::string ZeroLiftAngleEntryText(long double a0) { return FormatFixed(a0, 5, 3); }

// The zero-lift angle in degrees: twice the sum is the angle in radians,
// times 57.3 degrees per radian.
constexpr long double kZeroLiftDegreesPerSum = 114.6L;

std::string ComputeZeroLiftAngle(const AirfoilContour& contour) {
  return ZeroLiftAngleEntryText(Ext{AirfoilSweepSum(contour, 0, 5)} * kZeroLiftDegreesPerSum);
}

}  // namespace trimmora
