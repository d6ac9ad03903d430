#include "common/number_reading.h"

#include <locale.h>

#include <charconv>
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
}  // namespace

long double ReadLenientReal(std::string_view text) {
  std::size_t begin = 0;
  while (begin < text.size() && text[begin] == ' ') ++begin;
  std::size_t end = text.size();
  while (end > begin && text[end - 1] == ' ') --end;
  const std::string_view s = text.substr(begin, end - begin);
  if (s.empty()) return 0.0L;

  // Digits read so far, as the whole number a malformed text gives.
  long double digits = 0.0L;
  std::size_t i = 0;
  auto fallback = [&] { return digits; };

  if (s[i] == '+' || s[i] == '-') ++i;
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
  if (!any_mantissa_digit) return fallback();
  if (i < s.size() && (s[i] == 'e' || s[i] == 'E')) {
    ++i;
    if (i < s.size() && (s[i] == '+' || s[i] == '-')) ++i;
    if (i >= s.size() || !IsDigit(s[i])) return fallback();
    while (i < s.size() && IsDigit(s[i])) ++i;
  }
  if (i != s.size()) return fallback();

  // A well-formed number: the correctly rounded extended value, read in the
  // C locale whatever the user's locale says the decimal point is (the window
  // runs under the desktop's locale); the text has been checked to hold
  // nothing else.
  const std::string copy(s);
  return strtold_l(copy.c_str(), nullptr, CLocale());
}

std::optional<double> ReadOptionNumber(std::string_view text) {
  std::size_t begin = 0;
  while (begin < text.size() && text[begin] == ' ') ++begin;
  std::size_t end = text.size();
  while (end > begin && text[end - 1] == ' ') --end;
  const std::string_view s = text.substr(begin, end - begin);
  double value = 0;
  const auto [stop, ec] = std::from_chars(s.data(), s.data() + s.size(), value);
  if (s.empty() || ec != std::errc() || stop != s.data() + s.size() || !std::isfinite(value)) return std::nullopt;
  return value;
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
