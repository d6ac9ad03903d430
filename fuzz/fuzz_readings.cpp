// The lenient and strict readings and the fixed formatting.
//
// Input: byte 0 width (0..40), byte 1 decimals (0..24), the rest a text. The
// text goes through both readings; the value it gives, and the raw bytes taken
// as a float and as a long double, go through the formatting.
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <optional>
#include <string>
#include <string_view>

#include "common/errors.h"
#include "common/fixed_format.h"
#include "common/number_reading.h"
#include "common/utf8_text.h"
#include "fuzz/fuzz_check.h"

namespace {

using trimmora::ConversionError;
using trimmora::FormatFixed;
using trimmora::ReadLenientReal;
using trimmora::ReadStrictInteger;

// The strict integer reading written another way: the digit run is converted
// by std::from_chars, which knows nothing of blanks, signs or prefixes.
std::optional<std::int32_t> ReferenceStrict(std::string_view t) {
  std::size_t i = 0;
  while (i < t.size() && t[i] == ' ') ++i;
  bool negative = false;
  if (i < t.size() && (t[i] == '+' || t[i] == '-')) negative = t[i++] == '-';
  int base = 10;
  const std::string_view rest = t.substr(i);
  if (rest.starts_with("0x") || rest.starts_with("0X")) {
    base = 16;
    i += 2;
  } else if (rest.starts_with("$") || rest.starts_with("x") || rest.starts_with("X")) {
    base = 16;
    i += 1;
  }
  const std::string_view digits = t.substr(i);
  if (digits.empty() || digits[0] == '+' || digits[0] == '-') return std::nullopt;
  std::uint64_t magnitude = 0;
  const auto [end, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), magnitude, base);
  if (ec != std::errc() || end != digits.data() + digits.size()) return std::nullopt;
  if (negative) {
    if (magnitude > 2147483648ULL) return std::nullopt;
    return static_cast<std::int32_t>(-static_cast<std::int64_t>(magnitude));
  }
  if (magnitude > 2147483647ULL) return std::nullopt;
  return static_cast<std::int32_t>(magnitude);
}

void CheckStrict(std::string_view text) {
  const std::optional<std::int32_t> expected = ReferenceStrict(text);
  try {
    const std::int32_t got = ReadStrictInteger(text);
    FUZZ_CHECK(expected && *expected == got, "'%.*s' read as %d", static_cast<int>(text.size()), text.data(), got);
  } catch (const ConversionError& e) {
    FUZZ_CHECK(!expected, "'%.*s' refused, expected %d", static_cast<int>(text.size()), text.data(),
               expected.value_or(0));
    // A NUL byte would cut the message short where it is taken as a C
    // string; it is shown as "?". Beyond 80 characters (UTF-8 lead bytes
    // and single bytes counted) the text is cut and "…" follows.
    std::string shown;
    std::size_t chars = 0;
    for (const char c : text) {
      if (trimmora::StartsUtf8Character(c) && chars++ == 80) {
        shown += "…";
        break;
      }
      shown += c == '\0' ? '?' : c;
    }
    const std::string message = "'" + shown + "' ist kein gültiger Integerwert";
    FUZZ_CHECK(message == e.what(), "message '%s'", e.what());
  }
}

void CheckLenient(std::string_view text) {
  const long double v = ReadLenientReal(text);
  FUZZ_CHECK(!std::isnan(v), "NaN from '%.*s'", static_cast<int>(text.size()), text.data());
  // Only a text that starts with "-" can give a negative value: a malformed
  // one gives its digits without the sign.
  const std::size_t first = text.find_first_not_of(' ');
  if (v < 0) FUZZ_CHECK(first != std::string_view::npos && text[first] == '-', "negative value");
  // A plain run of up to 18 digits is that whole number.
  if (first != std::string_view::npos) {
    const std::size_t last = text.find_last_not_of(' ');
    const std::string_view core = text.substr(first, last - first + 1);
    if (!core.empty() && core.size() <= 18 && core.find_first_not_of("0123456789") == std::string_view::npos) {
      std::uint64_t n = 0;
      std::from_chars(core.data(), core.data() + core.size(), n);
      FUZZ_CHECK(v == static_cast<long double>(n), "'%.*s' gave %Lg", static_cast<int>(core.size()), core.data(), v);
    }
  }
}

bool AllDigits(std::string_view s) { return !s.empty() && s.find_first_not_of("0123456789") == std::string_view::npos; }

// Formatting never cuts, pads with blanks only up to the width, writes the
// shape w:d asks for, keeps the sign of a negative value and reads back to
// the value within one unit of the last decimal (and the 18 significant
// digits it is taken from).
void CheckFormat(long double value, int width, int decimals) {
  if (!std::isfinite(value)) return;
  const std::string text = FormatFixed(value, width, decimals);
  FUZZ_CHECK(static_cast<int>(text.size()) >= width, "'%s' shorter than %d", text.c_str(), width);
  const std::size_t start = text.find_first_not_of(' ');
  FUZZ_CHECK(start != std::string::npos, "all blank");
  if (start > 0) FUZZ_CHECK(static_cast<int>(text.size()) == width, "'%s' padded beyond %d", text.c_str(), width);
  std::string_view body = std::string_view(text).substr(start);
  const bool negative = value < 0;
  FUZZ_CHECK(body.starts_with('-') == negative, "sign of '%s' for %Lg", text.c_str(), value);
  if (negative) body.remove_prefix(1);

  const long double magnitude = std::fabs(value);
  // Exponent form from 10^36 on, and for a value just below that rounds up
  // to it in its 18 significant digits.
  const bool exponent_form = body.find('E') != std::string_view::npos;
  FUZZ_CHECK(exponent_form == (magnitude >= 1e36L) || (exponent_form && magnitude >= 0.999999999999999999e36L),
             "'%s' for %.21Lg", text.c_str(), value);
  if (exponent_form) {
    // d.ddddddddddddddddd E +dddd
    FUZZ_CHECK(body.size() == 25 && body[1] == '.' && body[19] == 'E' && (body[20] == '+' || body[20] == '-'),
               "exponent form '%s'", text.c_str());
  } else {
    const std::size_t point = body.find('.');
    if (decimals > 0) {
      FUZZ_CHECK(point != std::string_view::npos && body.size() - point - 1 == static_cast<std::size_t>(decimals) &&
                     AllDigits(body.substr(point + 1)),
                 "'%s' for %d decimals", text.c_str(), decimals);
    } else {
      FUZZ_CHECK(point == std::string_view::npos, "'%s' has a point", text.c_str());
    }
    const std::string_view integer = body.substr(0, point);
    FUZZ_CHECK(AllDigits(integer) && (integer.size() == 1 || integer[0] != '0'), "integer part of '%s'", text.c_str());
  }

  const long double back = ReadLenientReal(text);
  // The 18 digits of a value next to the largest long double can round up
  // beyond it; no value of the program comes near.
  if (std::isinf(back)) {
    FUZZ_CHECK(magnitude > 1e4931L, "'%s' reads back as infinity", text.c_str());
    return;
  }
  const long double tolerance = std::pow(10.0L, -decimals) + magnitude * 2e-17L;
  FUZZ_CHECK(std::fabs(back - value) <= tolerance, "%.21Lg (w %d, d %d) gave '%s'", value, width, decimals,
             text.c_str());
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size < 2) return 0;
  const int width = data[0] % 41;
  const int decimals = data[1] % 25;
  const std::string_view text(reinterpret_cast<const char*>(data + 2), size - 2);

  CheckStrict(text);
  CheckLenient(text);
  CheckFormat(ReadLenientReal(text), width, decimals);
  // The values the program formats are floats, or long doubles computed
  // from them; take the bytes as either.
  if (text.size() >= sizeof(float)) {
    float f;
    std::memcpy(&f, text.data(), sizeof f);
    CheckFormat(f, width, decimals);
  }
  if (text.size() >= 10) {
    // x87 extended: 64-bit mantissa with an explicit integer bit, then
    // 15 bits of exponent and the sign. The integer bit is set as the
    // exponent demands, so no invalid (unnormal) encoding is formed, as no
    // computation forms one.
    std::uint64_t mantissa;
    std::uint16_t sign_exponent;
    std::memcpy(&mantissa, text.data(), 8);
    std::memcpy(&sign_exponent, text.data() + 8, 2);
    if ((sign_exponent & 0x7FFF) != 0) {
      mantissa |= 1ULL << 63;
    } else {
      mantissa &= ~(1ULL << 63);
    }
    long double x = 0;
    std::memcpy(&x, &mantissa, 8);
    std::memcpy(reinterpret_cast<char*>(&x) + 8, &sign_exponent, 2);
    CheckFormat(x, width, decimals);
  }
  return 0;
}
