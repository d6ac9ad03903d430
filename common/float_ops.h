// The arithmetic of the calculation and the airfoil analysis: formulas are
// evaluated in long double (x87 extended on x86-64) from stored float values,
// and every fault is raised where it happens instead of yielding an infinity
// or a NaN.
#pragma once

#include <cfloat>
#include <cmath>

#include "common/errors.h"

namespace trimmora {

using Ext = long double;

// a / b; b = 0 is a division by zero, 0 / 0 an invalid operation.
inline Ext Div(Ext a, Ext b) {
  if (b == 0) throw FloatError(a == 0 || std::isnan(a) ? FloatFault::Invalid : FloatFault::DivideByZero);
  return a / b;
}

// Square root; a negative operand is an invalid operation.
inline Ext Sqrt(Ext v) {
  if (v < 0 || std::isnan(v)) throw FloatError(FloatFault::Invalid);
  return std::sqrt(v);
}

// Rounds an extended value to single precision where a value is stored; a
// result beyond the float range is an overflow, a NaN an invalid operation.
// Underflow to zero or a denormal passes silently.
inline float Store(Ext v) {
  if (std::isnan(v)) throw FloatError(FloatFault::Invalid);
  const float f = static_cast<float>(v);
  if (std::isinf(f)) throw FloatError(FloatFault::Overflow);
  return f;
}

}  // namespace trimmora
