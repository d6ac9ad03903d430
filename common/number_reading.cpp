#include "common/number_reading.h"

#include <locale.h>

#include <cmath>
#include <cstdlib>
#include <string>

#include "common/errors.h"

namespace trimmora {

namespace {
bool IsDigit(char c) { return c >= '0' && c <= '9'; }

locale_t CLocale() {
  static const locale_t c_locale = newlocale(LC_ALL_MASK, "C", static_cast<locale_t>(nullptr));
  return c_locale;
}

// The text without the blanks around it.
std::string_view Unpadded(std::string_view text) {
  std::size_t begin = 0;
  while (begin < text.size() && text[begin] == ' ') ++begin;
  std::size_t end = text.size();
  while (end > begin && text[end - 1] == ' ') --end;
  return text.substr(begin, end - begin);
}

// The sheet's grammar of a number, on a text without blanks around it: an
// optional sign, digits with an optional "." and fraction digits (".5" and
// "61." included) and an optional exponent. `digits` gets the digits read,
// as the whole number a malformed text gives.
bool WellFormed(std::string_view s, long double& digits) {
  digits = 0.0L;
  std::size_t i = 0;
  if (i < s.size() && (s[i] == '+' || s[i] == '-')) ++i;
  bool any_mantissa_digit = false;
  while (i < s.size() && IsDigit(s[i])) {
    digits = digits * 10.0L + (s[i] - '0');
    any_mantissa_digit = true;
    ++i;
  }
  if (i < s.size() && s[i] == '.') {
    ++i;
    while (i < s.size() && IsDigit(s[i])) {
      digits = digits * 10.0L + (s[i] - '0');
      any_mantissa_digit = true;
      ++i;
    }
  }
  if (!any_mantissa_digit) return false;
  if (i < s.size() && (s[i] == 'e' || s[i] == 'E')) {
    ++i;
    if (i < s.size() && (s[i] == '+' || s[i] == '-')) ++i;
    if (i >= s.size() || !IsDigit(s[i])) return false;
    while (i < s.size() && IsDigit(s[i])) ++i;
  }
  return i == s.size();
}

// A well-formed number's correctly rounded extended value, read in the C
// locale whatever the user's locale says the decimal point is (the window
// runs under the desktop's locale).
long double WellFormedValue(std::string_view s) {
  const std::string copy(s);
  return strtold_l(copy.c_str(), nullptr, CLocale());
}

}  // namespace

long double ReadLenientReal(std::string_view text) {
  const std::string_view s = Unpadded(text);
  if (s.empty()) return 0.0L;
  long double digits = 0.0L;
  if (!WellFormed(s, digits)) return digits;
  return WellFormedValue(s);
}

std::optional<double> ReadOptionNumber(std::string_view text) {
  const std::string_view s = Unpadded(text);
  long double digits = 0.0L;
  if (!WellFormed(s, digits)) return std::nullopt;
  const std::string copy(s);
  const double value = strtod_l(copy.c_str(), nullptr, CLocale());
  if (!std::isfinite(value)) return std::nullopt;
  return value;
}

std::optional<std::vector<double>> ReadNumberLine(std::string_view line) {
  const auto separator = [](char c) { return c == ' ' || c == '\t' || c == ',' || c == '\r'; };
  std::vector<double> numbers;
  std::size_t i = 0;
  while (i < line.size()) {
    while (i < line.size() && separator(line[i])) ++i;
    std::size_t j = i;
    while (j < line.size() && !separator(line[j])) ++j;
    if (j == i) break;
    const std::optional<double> value = ReadOptionNumber(line.substr(i, j - i));
    if (!value) return std::nullopt;
    numbers.push_back(*value);
    i = j;
  }
  return numbers;
}

std::int32_t ReadStrictInteger(std::string_view text) {
  auto fail = [&]() -> std::int32_t { throw ConversionError(std::string(text)); };
  std::size_t i = 0;
  while (i < text.size() && text[i] == ' ') ++i;
  bool negative = false;
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
    negative = text[i] == '-';
    ++i;
  }
  int base = 10;
  if (i < text.size() && (text[i] == '$' || text[i] == 'x' || text[i] == 'X')) {
    base = 16;
    ++i;
  } else if (i + 1 < text.size() && text[i] == '0' && (text[i + 1] == 'x' || text[i + 1] == 'X')) {
    base = 16;
    i += 2;
  }
  if (i >= text.size()) return fail();
  std::int64_t value = 0;
  for (; i < text.size(); ++i) {
    const char c = text[i];
    int d;
    if (IsDigit(c)) {
      d = c - '0';
    } else if (base == 16 && c >= 'a' && c <= 'f') {
      d = c - 'a' + 10;
    } else if (base == 16 && c >= 'A' && c <= 'F') {
      d = c - 'A' + 10;
    } else {
      return fail();
    }
    value = value * base + d;
    if (value > 2147483648LL) return fail();
  }
  if (negative) value = -value;
  if (value > 2147483647LL || value < -2147483648LL) return fail();
  return static_cast<std::int32_t>(value);
}

}  // namespace trimmora
