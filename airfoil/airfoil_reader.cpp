#include "airfoil/airfoil_reader.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <optional>
#include <vector>

#include "common/float_ops.h"
#include "common/number_reading.h"
#include "common/text_file.h"
#include "common/translatable.h"
#include "common/utf8_text.h"

namespace trimmora {

namespace {

// Byte offsets of the starts of the UTF-8 characters of `text`.
std::vector<std::size_t> CharacterStarts(std::string_view text) {
  std::vector<std::size_t> starts;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (StartsUtf8Character(text[i])) starts.push_back(i);
  }
  return starts;
}

std::string WithoutBlanks(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (const char c : text) {
    if (c != ' ') out += c;
  }
  return out;
}

// Empty, or nothing but blanks and tabs.
bool IsBlankLine(std::string_view line) {
  return std::all_of(line.begin(), line.end(), [](char c) { return c == ' ' || c == '\t'; });
}

// Powers of ten that long double holds exactly (5^27 < 2^64).
constexpr int kExactPowers = 28;
constexpr auto kPowersOfTen = [] {
  std::array<long double, kExactPowers> p{};
  p[0] = 1;
  for (int k = 1; k < kExactPowers; ++k) p[k] = p[k - 1] * 10;
  return p;
}();

// A point field with its blanks removed, read as the lenient real reading
// reads it. Plain decimals ("-0.001234", "61.", ".5") of up to 19
// significant digits take a short way: the digits as an exact whole number
// divided by an exact power of ten is one correctly rounded operation, which
// is what the general reading gives for them too. Everything else (exponents,
// long digit runs, malformed text) goes the general way.
long double ReadPointField(std::string_view field) {
  std::size_t i = 0;
  auto skip_blanks = [&] {
    while (i < field.size() && field[i] == ' ') ++i;
  };
  skip_blanks();
  if (i == field.size()) return 0;
  bool negative = false;
  if (field[i] == '+' || field[i] == '-') {
    negative = field[i] == '-';
    ++i;
  }
  std::uint64_t mantissa = 0;
  int significant = 0;
  int decimals = 0;
  bool any_digit = false;
  bool in_fraction = false;
  bool plain = true;
  for (; i < field.size(); ++i) {
    const char c = field[i];
    if (c == ' ') continue;
    if (c >= '0' && c <= '9') {
      any_digit = true;
      if (mantissa != 0 || c != '0') {
        if (++significant > 19) {
          plain = false;
          break;
        }
        mantissa = mantissa * 10 + static_cast<std::uint64_t>(c - '0');
      }
      if (in_fraction && ++decimals >= kExactPowers) {
        plain = false;
        break;
      }
    } else if (c == '.' && !in_fraction) {
      in_fraction = true;
    } else {
      plain = false;
      break;
    }
  }
  if (plain && any_digit) {
    const long double value = static_cast<long double>(mantissa) / kPowersOfTen[decimals];
    return negative ? -value : value;
  }
  return ReadLenientReal(WithoutBlanks(field));
}

// The points as read, before the units are settled.
struct RawPoints {
  std::vector<float> x;
  std::vector<float> y;

  void Add(std::string_view line) {
    const auto [px, py] = ReadPointLine(line);
    x.push_back(Store(px));
    y.push_back(Store(py));
  }
};

// A whole number of at least 2 written as a point count of a Lednicer file:
// digits, optionally followed by "." and zeros ("61", "61.", "61.0").
std::optional<std::int64_t> ReadPointCount(std::string_view token) {
  std::size_t i = 0;
  std::int64_t value = 0;
  while (i < token.size() && token[i] >= '0' && token[i] <= '9') {
    if (i >= 9) return std::nullopt;  // no file holds a thousand million points
    value = value * 10 + (token[i] - '0');
    ++i;
  }
  if (i == 0) return std::nullopt;
  if (i < token.size() && token[i] == '.') {
    ++i;
    while (i < token.size() && token[i] == '0') ++i;
  }
  if (i != token.size() || value < 2) return std::nullopt;
  return value;
}

// The two counts of line 2 of a Lednicer file, separated by blanks or tabs.
std::optional<std::pair<std::int64_t, std::int64_t>> ReadPointCounts(std::string_view line) {
  std::vector<std::string_view> tokens;
  std::size_t i = 0;
  while (i < line.size()) {
    while (i < line.size() && (line[i] == ' ' || line[i] == '\t')) ++i;
    const std::size_t start = i;
    while (i < line.size() && line[i] != ' ' && line[i] != '\t') ++i;
    if (i > start) {
      if (tokens.size() == 2) return std::nullopt;
      tokens.push_back(line.substr(start, i - start));
    }
  }
  if (tokens.size() != 2) return std::nullopt;
  const auto upper = ReadPointCount(tokens[0]);
  const auto lower = ReadPointCount(tokens[1]);
  if (!upper || !lower) return std::nullopt;
  return std::make_pair(*upper, *lower);
}

// Recognises exactly the Lednicer layout: name, the two counts, an empty
// line, the upper points, one or more empty lines, the lower points, nothing
// but empty lines after them. Gives the two counts, or nothing for every other
// file, which is then read line by line as it stands.
std::optional<std::pair<std::int64_t, std::int64_t>> LednicerCounts(TextLineReader& reader) {
  reader.Rewind();
  reader.ReadLine();
  const auto counts = ReadPointCounts(reader.ReadLine());
  if (!counts || reader.AtEnd() || !IsBlankLine(reader.ReadLine())) return std::nullopt;
  for (std::int64_t k = 0; k < counts->first; ++k) {
    if (reader.AtEnd() || IsBlankLine(reader.ReadLine())) return std::nullopt;
  }
  std::string line;
  int gaps = 0;
  while (!reader.AtEnd()) {
    line = reader.ReadLine();
    if (!IsBlankLine(line)) break;
    ++gaps;
  }
  if (gaps == 0 || IsBlankLine(line)) return std::nullopt;
  for (std::int64_t k = 1; k < counts->second; ++k) {
    if (reader.AtEnd() || IsBlankLine(reader.ReadLine())) return std::nullopt;
  }
  while (!reader.AtEnd()) {
    if (!IsBlankLine(reader.ReadLine())) return std::nullopt;
  }
  return counts;
}

// Reads a recognised Lednicer file and puts its points into the order the
// coefficient walks expect: the upper side reversed (trailing edge to nose),
// then the lower side, without its first point when that repeats the nose.
RawPoints ReadLednicerPoints(TextLineReader& reader, std::int64_t upper_count, std::int64_t lower_count) {
  reader.Rewind();
  for (int k = 0; k < 3; ++k) reader.ReadLine();
  RawPoints upper;
  upper.x.reserve(static_cast<std::size_t>(upper_count));
  upper.y.reserve(static_cast<std::size_t>(upper_count));
  for (std::int64_t k = 0; k < upper_count; ++k) upper.Add(reader.ReadLine());
  std::string line = reader.ReadLine();
  while (IsBlankLine(line)) line = reader.ReadLine();
  RawPoints lower;
  lower.Add(line);
  for (std::int64_t k = 1; k < lower_count; ++k) lower.Add(reader.ReadLine());

  RawPoints points;
  points.x.assign(upper.x.rbegin(), upper.x.rend());
  points.y.assign(upper.y.rbegin(), upper.y.rend());
  const bool repeats_nose = lower.x.front() == upper.x.front() && lower.y.front() == upper.y.front();
  const std::size_t first = repeats_nose ? 1 : 0;
  points.x.insert(points.x.end(), lower.x.begin() + first, lower.x.end());
  points.y.insert(points.y.end(), lower.y.begin() + first, lower.y.end());
  return points;
}

// A ".koo" or ".pro" file: the index of the last point in line 1 (after a
// comma, if there is one), then one point per line.
RawPoints ReadNumberedPoints(TextLineReader& reader, std::int32_t& last_index) {
  RawPoints points;
  const std::string header = reader.ReadLine();
  const std::size_t comma = header.find(',');
  last_index = ReadStrictInteger(WithoutBlanks(comma == std::string::npos ? header : header.substr(comma + 1)));
  // Lines missing at the end of the file would read as empty and give the
  // points (0, 0); they are left unstored (see AirfoilContour::XAt).
  const std::int64_t wanted = static_cast<std::int64_t>(last_index) + 1;
  for (std::int64_t k = 0; k < wanted && !reader.AtEnd(); ++k) points.Add(reader.ReadLine());
  return points;
}

// A ".dat" file in the Selig order: the name in line 1, then every line is a
// point, an empty one included, except for the empty lines at the end of the
// file: those are held back until a filled line follows.
RawPoints ReadSeligPoints(TextLineReader& reader, std::int32_t& last_index) {
  RawPoints points;
  reader.Rewind();
  const bool empty_file = reader.AtEnd();
  reader.ReadLine();
  std::int64_t held_back = 0;
  while (!reader.AtEnd()) {
    const std::string line = reader.ReadLine();
    if (IsBlankLine(line)) {
      ++held_back;
      continue;
    }
    // A line of blanks and tabs gives the point (0, 0).
    points.x.insert(points.x.end(), static_cast<std::size_t>(held_back), 0.0f);
    points.y.insert(points.y.end(), static_cast<std::size_t>(held_back), 0.0f);
    held_back = 0;
    points.Add(line);
  }
  // LastIndex is the count of lines minus 2: -2 for a file without any.
  const std::int64_t last = empty_file ? -2 : static_cast<std::int64_t>(points.x.size()) - 1;
  if (last > INT32_MAX)
    throw MessageError(Translated(QT_TRANSLATE_NOOP("Trimmora", "Die Profildatei enthält zu viele Punkte")));
  last_index = static_cast<std::int32_t>(last);
  return points;
}

RawPoints ReadDatPoints(TextLineReader& reader, std::int32_t& last_index) {
  if (const auto counts = LednicerCounts(reader)) {
    RawPoints points = ReadLednicerPoints(reader, counts->first, counts->second);
    last_index = static_cast<std::int32_t>(points.x.size()) - 1;
    return points;
  }
  return ReadSeligPoints(reader, last_index);
}

// Units: fractions of the chord when the first x is exactly 1 or no x
// exceeds 1.5 (real files begin at 0.999998 or 1.00001); percent otherwise.
void ScaleToPercent(RawPoints& points) {
  const bool first_is_one = !points.x.empty() && points.x.front() == 1.0f;
  const bool all_small = std::none_of(points.x.begin(), points.x.end(), [](float x) { return x > 1.5f; });
  if (first_is_one || all_small) {
    for (float& x : points.x) x = Store(Ext{x} * 100);
    for (float& y : points.y) y = Store(Ext{y} * 100);
  }
}

// Points ahead of this x (per cent of the chord) count as the nose region.
constexpr float kNoseRegionX = 10;

// The nose: the last point, in file order, in the nose region and on or
// above the chord line.
std::int32_t FindSplitIndex(const AirfoilContour& contour) {
  std::int32_t split = 0;
  for (std::size_t k = 0; k < contour.X.size(); ++k) {
    if (contour.X[k] < kNoseRegionX && contour.Y[k] >= 0) split = static_cast<std::int32_t>(k);
  }
  // The unstored missing points are (0, 0), and the last of them qualifies.
  if (static_cast<std::int64_t>(contour.X.size()) < static_cast<std::int64_t>(contour.LastIndex) + 1) {
    split = contour.LastIndex;
  }
  return split;
}

}  // namespace

AirfoilFileName SplitAirfoilFileName(std::string_view path) {
  // The folder separator of the host is "/"; a backslash or a colon is an
  // ordinary character of a file name here.
  const std::size_t slash = path.rfind('/');
  AirfoilFileName out;
  out.name = std::string(slash == std::string_view::npos ? path : path.substr(slash + 1));
  const std::vector<std::size_t> starts = CharacterStarts(out.name);
  const std::size_t n = starts.size();
  const std::size_t kind_start = n >= 3 ? starts[n - 3] : 0;
  out.kind = out.name.substr(kind_start);
  const std::size_t stem_end = n >= 4 ? starts[n - 4] : 0;
  out.edit_text = out.name.substr(0, stem_end) + "." + out.kind;
  return out;
}

std::pair<long double, long double> ReadPointLine(std::string_view line) {
  const std::size_t begin = line.find_first_not_of(' ');
  line = begin == std::string_view::npos ? std::string_view() : line.substr(begin);
  std::string_view first;
  std::string_view second;
  if (const std::size_t comma = line.find(','); comma != std::string_view::npos) {
    first = line.substr(0, comma);
    second = line.substr(comma + 1);
  } else if (const std::size_t blank = line.find(' '); blank != std::string_view::npos) {
    first = line.substr(0, blank);
    second = line.substr(blank);
  } else {
    second = line;
  }
  return {ReadPointField(first), ReadPointField(second)};
}

bool IsLednicerLayout(std::string bytes) {
  TextLineReader reader(std::move(bytes));
  return LednicerCounts(reader).has_value();
}

AirfoilContour ReadAirfoilContour(std::string bytes, std::string_view kind) {
  TextLineReader reader(std::move(bytes));
  AirfoilContour contour;
  RawPoints points;
  if (kind == "koo" || kind == "pro") {
    points = ReadNumberedPoints(reader, contour.LastIndex);
  } else if (kind == "dat") {
    points = ReadDatPoints(reader, contour.LastIndex);
  } else {
    // No kind gives no number text to convert.
    ReadStrictInteger("");
  }
  ScaleToPercent(points);
  contour.X = std::move(points.x);
  contour.Y = std::move(points.y);
  contour.SplitIndex = FindSplitIndex(contour);
  return contour;
}

}  // namespace trimmora
