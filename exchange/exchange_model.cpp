/*
 * Supplies the pieces the exported files are built from: numbers and the title as text, and the
 * count of lattice strips in each trapezoid.
 */
#include "exchange/exchange_model.h"

#include <charconv>
#include <cmath>

#include "aero/lattice_geometry.h"

namespace trimmora::exchange {

std::string DecimalText(double value, int decimals) {
  char text[64];
  const auto result = std::to_chars(text, text + sizeof text, value, std::chars_format::fixed, decimals);
  std::string out(text, result.ptr);
  // Drops the sign only if no other digit is left: -0.0004 at 3 decimals gives "-0.000", then
  // "0.000".
  if (out.find_first_not_of("-0.") == std::string::npos && out.front() == '-') out.erase(0, 1);
  return out;
}

std::string TitleOf(const ExchangeModel& m) { return m.model.name.empty() ? "Modell" : m.model.name; }

std::vector<int> StripsPerTrapezoid(const SurfacePlanform& surface, int strips) {
  std::vector<int> counts(surface.TrapezoidCount(), 0);
  for (const aero::LatticeStrip& strip : aero::LayStrips(surface, strips, aero::StripSpacing::Cosine)) {
    ++counts[strip.trapezoid];
  }
  return counts;
}

}  // namespace trimmora::exchange
