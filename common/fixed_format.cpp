#include "common/fixed_format.h"

#include <cfenv>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>

namespace trimmora {

namespace {

constexpr int kSignificant = 18;

// The first 19 significant decimal digits of |value| (value > 0), cut off,
// not rounded, and the decimal exponent of the first one: value is
// d0.d1d2... * 10^exponent.
struct Digits {
  char d[20];
  int exponent;
};

// Exact digit generation from the 64-bit mantissa with 128-bit integers;
// covers about 4e-19 to 1e38, i.e. every value the program formats in
// practice. Returns false outside that range.
bool CutDigitsExact(long double value, Digits& out) {
  int ex = 0;
  const long double f = std::frexp(value, &ex);  // value = f * 2^ex, f in [0.5, 1)
  const auto m = static_cast<std::uint64_t>(std::ldexp(f, 64));
  const int e = ex - 64;  // value = m * 2^e exactly
  using u128 = unsigned __int128;
  u128 integer = 0;
  u128 frac = 0;
  int shift = 0;
  if (e >= 0) {
    if (ex > 126) return false;
    integer = static_cast<u128>(m) << e;
  } else {
    shift = -e;
    if (shift > 124) return false;
    integer = shift >= 64 ? u128{0} : static_cast<u128>(m) >> shift;
    frac = static_cast<u128>(m) & ((u128{1} << shift) - 1);
  }
  char buf[64];
  int n = 0;
  int exponent = -1;
  if (integer != 0) {
    char rev[48];
    int k = 0;
    while (integer != 0) {
      rev[k++] = static_cast<char>('0' + static_cast<int>(integer % 10));
      integer /= 10;
    }
    exponent = k - 1;
    for (int i = k - 1; i >= 0 && n < 19; --i) buf[n++] = rev[i];
  }
  const u128 mask = shift == 0 ? u128{0} : ((u128{1} << shift) - 1);
  while (n < 19) {
    if (frac == 0) {
      if (n == 0) return false;  // cannot happen for value > 0
      buf[n++] = '0';
      continue;
    }
    frac *= 10;
    const int digit = static_cast<int>(frac >> shift);
    frac &= mask;
    if (n == 0 && digit == 0) {
      --exponent;
      continue;
    }
    buf[n++] = static_cast<char>('0' + digit);
  }
  std::memcpy(out.d, buf, 19);
  out.d[19] = '\0';
  out.exponent = exponent;
  return true;
}

// The same through the C library, truncating in the current rounding mode.
void CutDigitsPrintf(long double value, Digits& out) {
  const int saved = std::fegetround();
  std::fesetround(FE_TOWARDZERO);
  char buf[64];
  std::snprintf(buf, sizeof buf, "%.18Le", value);
  std::fesetround(saved);
  // buf: d.dddddddddddddddddde[+-]xx
  int n = 0;
  out.d[n++] = buf[0];
  for (int i = 2; n < 19; ++i) out.d[n++] = buf[i];
  out.d[19] = '\0';
  out.exponent = std::atoi(std::strchr(buf, 'e') + 1);
}

// First 18 significant digits of |value|, rounded half away from zero.
Digits SignificantDigits(long double magnitude) {
  Digits dg;
  if (!CutDigitsExact(magnitude, dg)) CutDigitsPrintf(magnitude, dg);
  const bool up = dg.d[kSignificant] >= '5';
  dg.d[kSignificant] = '\0';
  if (up) {
    int i = kSignificant - 1;
    while (i >= 0 && dg.d[i] == '9') dg.d[i--] = '0';
    if (i >= 0) {
      ++dg.d[i];
    } else {
      dg.d[0] = '1';
      ++dg.exponent;
    }
  }
  return dg;
}

std::string Pad(std::string text, int width) {
  if (static_cast<int>(text.size()) < width) text.insert(0, width - text.size(), ' ');
  return text;
}

std::string ExponentForm(const Digits& dg, bool negative) {
  std::string s;
  if (negative) s += '-';
  s += dg.d[0];
  s += '.';
  s.append(dg.d + 1, kSignificant - 1);
  char exp[16];
  std::snprintf(exp, sizeof exp, "E%c%04d", dg.exponent < 0 ? '-' : '+', std::abs(dg.exponent));
  s += exp;
  return s;
}

}  // namespace

std::string FormatFixed(long double value, int width, int decimals) {
  if (decimals < 0) decimals = 0;
  if (std::isnan(value)) return Pad("NAN", width);
  const bool negative = value < 0;
  if (std::isinf(value)) return Pad(negative ? "-INF" : "INF", width);
  const long double magnitude = std::fabs(value);

  std::string number;  // digits of round(|value| * 10^decimals)
  if (magnitude == 0) {
    number = "0";
  } else {
    const Digits dg = SignificantDigits(magnitude);
    if (dg.exponent >= 36) return Pad(ExponentForm(dg, negative), width);
    // Digits of dg before the rounding position.
    const int p = dg.exponent + 1 + decimals;
    if (p <= 0) {
      number.assign(1, (p == 0 && dg.d[0] >= '5') ? '1' : '0');
    } else if (p >= kSignificant) {
      number.assign(dg.d, kSignificant);
      number.append(p - kSignificant, '0');
    } else {
      number.assign(dg.d, p);
      if (dg.d[p] >= '5') {
        int i = p - 1;
        while (i >= 0 && number[i] == '9') number[i--] = '0';
        if (i >= 0) {
          ++number[i];
        } else {
          number.insert(number.begin(), '1');
        }
      }
    }
  }
  if (static_cast<int>(number.size()) < decimals + 1) number.insert(0, decimals + 1 - number.size(), '0');
  std::string text;
  if (negative) text += '-';
  text.append(number, 0, number.size() - decimals);
  if (decimals > 0) {
    text += '.';
    text.append(number, number.size() - decimals, decimals);
  }
  return Pad(std::move(text), width);
}

std::string ShortestText(double value) {
  char text[32];
  // Plain digits for the magnitudes people type; an exponent beyond them.
  const auto format = std::fabs(value) < 1e15 ? std::chars_format::fixed : std::chars_format::general;
  const auto end = std::to_chars(text, text + sizeof text, value, format).ptr;
  return std::string(text, end);
}

}  // namespace trimmora
