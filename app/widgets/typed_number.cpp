/*
 * Reads an entry's text as a number; blank and unreadable text both give no value, and only
 * `valid` tells them apart.
 */
#include "app/widgets/typed_number.h"

#include <algorithm>
#include <string>

#include "common/number_reading.h"

namespace trimmora::app {

std::optional<double> ReadTypedNumber(const QString& text, bool& valid) {
  std::string s = text.trimmed().toStdString();
  valid = true;
  if (s.empty()) return std::nullopt;
  // Each comma counts as a decimal point, so "1,250" is read as 1.250.
  std::replace(s.begin(), s.end(), ',', '.');
  const std::optional<double> value = ReadOptionNumber(s);
  valid = value.has_value();
  return value;
}

}  // namespace trimmora::app
