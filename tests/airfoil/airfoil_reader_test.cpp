#include "airfoil/airfoil_reader.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "common/errors.h"
#include "common/number_reading.h"

namespace trimmora::testing {
namespace {

std::string Lines(const std::vector<std::string>& lines, const std::string& eol = "\r\n") {
  std::string out;
  for (const auto& line : lines) out += line + eol;
  return out;
}

void ExpectPoints(const AirfoilContour& c, const std::vector<std::pair<float, float>>& points) {
  ASSERT_EQ(c.X.size(), points.size());
  for (std::size_t k = 0; k < points.size(); ++k) {
    EXPECT_FLOAT_EQ(c.X[k], points[k].first) << "point " << k;
    EXPECT_FLOAT_EQ(c.Y[k], points[k].second) << "point " << k;
  }
}

const std::vector<std::pair<float, float>> kFivePoints = {{100, 0}, {50, 2}, {0, 0}, {50, -1}, {100, 0}};
const std::vector<std::string> kFiveLines = {"test", "1.0 0.0", "0.5 0.02", "0.0 0.0", "0.5 -0.01", "1.0 0.0"};

TEST(AirfoilReader, FivePointDatFileInEveryLineEnd) {
  for (const std::string eol : {"\r\n", "\n", "\r"}) {
    const AirfoilContour c = ReadAirfoilContour(Lines(kFiveLines, eol), "dat");
    EXPECT_EQ(c.LastIndex, 4);
    EXPECT_EQ(c.SplitIndex, 2);
    EXPECT_FALSE(AirfoilWarningDue(c));
    ExpectPoints(c, kFivePoints);
  }
  // Without a line end after the last point, and with the text ended by 0x1A.
  std::string bytes = Lines(kFiveLines);
  bytes.resize(bytes.size() - 2);
  EXPECT_EQ(ReadAirfoilContour(bytes, "dat").LastIndex, 4);
  EXPECT_EQ(ReadAirfoilContour(Lines(kFiveLines) + "\x1A" + "0.3 0.3\r\n", "dat").LastIndex, 4);
}

TEST(AirfoilReader, TrailingEmptyLinesOfADatFileAreNoPoints) {
  const AirfoilContour c = ReadAirfoilContour(Lines(kFiveLines) + "\r\n  \r\n\t\n \r\n", "dat");
  EXPECT_EQ(c.LastIndex, 4);
  ExpectPoints(c, kFivePoints);
  // An empty line between points is the point (0, 0).
  std::vector<std::string> gap = kFiveLines;
  gap.insert(gap.begin() + 3, "");
  const AirfoilContour g = ReadAirfoilContour(Lines(gap), "dat");
  EXPECT_EQ(g.LastIndex, 5);
  EXPECT_FLOAT_EQ(g.X[2], 0);
  EXPECT_FLOAT_EQ(g.Y[2], 0);
  EXPECT_EQ(g.SplitIndex, 3);
}

TEST(AirfoilReader, Units) {
  struct Case {
    std::vector<std::string> points;
    std::vector<std::pair<float, float>> expected;
  };
  const Case cases[] = {
      // Percent as it stands.
      {{"100 0", "50 2", "0 0", "50 -1", "100 0"}, kFivePoints},
      // "1.00000" is 1: fractions.
      {{"1.00000 0", "0.5 0.02", "0 0", "0.5 -0.01", "1 0"}, kFivePoints},
      // Real files begin just below 1; fractions since no x exceeds 1.5.
      {{"0.999 0", "0.5 0.02", "0 0", "0.5 -0.01", "1.00001 0"},
       {{99.9f, 0}, {50, 2}, {0, 0}, {50, -1}, {100.001f, 0}}},
      // A first x of 0.999 in a percent file stays percent.
      {{"0.999 0", "50 2", "0 0", "50 -1", "100 0"}, {{0.999f, 0}, {50, 2}, {0, 0}, {50, -1}, {100, 0}}},
      // A first x of exactly 1 scales the whole file, whatever follows.
      {{"1 0", "50 2"}, {{100, 0}, {5000, 200}}},
  };
  for (const auto& c : cases) {
    std::vector<std::string> lines = {"name"};
    lines.insert(lines.end(), c.points.begin(), c.points.end());
    ExpectPoints(ReadAirfoilContour(Lines(lines), "dat"), c.expected);
  }
}

TEST(AirfoilReader, PointLineForms) {
  struct Case {
    const char* line;
    long double x, y;
  };
  const Case cases[] = {
      {"  0.5, -1.2", 0.5L, -1.2L},
      {"0.5 -1.2", 0.5L, -1.2L},
      {"0.5,-1.2", 0.5L, -1.2L},
      {"0.5   - 1.2", 0.5L, -1.2L},
      {"  0.000500  0.002339", 0.0005L, 0.002339L},
      {"0.5", 0, 0.5L},     // no separator: the whole line is y
      {"", 0, 0},           // an empty line is (0, 0)
      {"1.0\t0.0", 0, 10},  // a tab separates nothing and is not removed
      {"1,2,3", 1, 2},      // the second field "2,3" stops at the comma
      {"1.2.3 4", 12, 4},   // malformed: the digits read so far
      {"1 2 3", 1, 23},     // blanks inside a field are removed
      {"5e-1 -2E+1", 0.5L, -20},
  };
  for (const auto& c : cases) {
    const auto [x, y] = ReadPointLine(c.line);
    EXPECT_EQ(x, c.x) << "'" << c.line << "'";
    EXPECT_EQ(y, c.y) << "'" << c.line << "'";
  }
}

// Point fields are read exactly as the lenient real reading reads them, bit
// for bit, whichever way the reader takes.
TEST(AirfoilReader, PointFieldsReadAsTheLenientReading) {
  // clang-format off
  const char* fields[] = {
      "0.1",        "0.3",        "1.000084",  "-0.000027",  "99.9834",   "0.0013339",
      ".5",         "61.",        "-.7",       "+2.5",       "0",         "-0.0",
      "1234567890123456789",      "12345678901234567890",    "0.1234567890123456789",
      "9999999999999999999",      "18446744073709551615",    "18446744073709551616",
      "0.000000000000000000000000001",     "0.0000000000000000000000000001",
      "0.00000000000000000000000000123",  "3.4028235e38", "1e39", "1e-50",
      "7.0E+00",    "1..2",       "-",          ".",          "1-2",        "0x10",
      "12345678.901234567",       "0.30000000000000000000000001",
  };
  // clang-format on
  for (const char* field : fields) {
    const std::string line = std::string("7 ") + field;
    EXPECT_EQ(ReadPointLine(line).second, ReadLenientReal(field)) << field;
    const std::string first = std::string(field) + " 7";
    EXPECT_EQ(ReadPointLine(first).first, ReadLenientReal(field)) << field;
  }
  // Every number of a fine grid, as coordinate files write them.
  for (int k = -20000; k <= 20000; k += 7) {
    char text[32];
    std::snprintf(text, sizeof text, "%.6f", k / 19999.0);
    EXPECT_EQ(ReadPointLine(std::string("0 ") + text).second, ReadLenientReal(text)) << text;
  }
}

TEST(AirfoilReader, KooAndProHeaders) {
  std::vector<std::string> points;
  for (int k = 0; k < 18; ++k) points.push_back(std::to_string(100 - k) + ", " + (k < 9 ? "1" : "-1"));
  for (const char* kind : {"koo", "pro"}) {
    for (const char* header : {"test, 17", "17", " 1 7 ", "NACA 0012 ,+17", "x, $11"}) {
      std::vector<std::string> lines = {header};
      lines.insert(lines.end(), points.begin(), points.end());
      lines.push_back("1 1");  // behind LastIndex: not read
      const AirfoilContour c = ReadAirfoilContour(Lines(lines), kind);
      EXPECT_EQ(c.LastIndex, 17) << header;
      EXPECT_EQ(c.X.size(), 18u) << header;
      EXPECT_FLOAT_EQ(c.X[17], 83);
      EXPECT_FALSE(AirfoilWarningDue(c));
    }
  }
  // One point line short: the 18th point is (0, 0), it qualifies as split
  // point, and the warning is due.
  std::vector<std::string> lines = {"test, 17"};
  lines.insert(lines.end(), points.begin(), points.end() - 1);
  const AirfoilContour c = ReadAirfoilContour(Lines(lines), "koo");
  EXPECT_EQ(c.LastIndex, 17);
  EXPECT_EQ(c.XAt(17), 0);
  EXPECT_EQ(c.YAt(17), 0);
  EXPECT_EQ(c.SplitIndex, 17);
  EXPECT_TRUE(AirfoilWarningDue(c));
}

TEST(AirfoilReader, FailuresWithTheirMessages) {
  struct Case {
    std::string bytes;
    const char* kind;
    const char* message;
  };
  const Case cases[] = {
      {Lines(kFiveLines), "DAT", "'' ist kein gültiger Integerwert"},
      {Lines(kFiveLines), "Dat", "'' ist kein gültiger Integerwert"},
      {Lines(kFiveLines), "txt", "'' ist kein gültiger Integerwert"},
      {Lines(kFiveLines), "KOO", "'' ist kein gültiger Integerwert"},
      {Lines({"test, abc", "1 0"}), "koo", "'abc' ist kein gültiger Integerwert"},
      {Lines({"a, 1 7x", "1 0"}), "pro", "'17x' ist kein gültiger Integerwert"},
      {Lines({"NACA 0012", "1 0"}), "koo", "'NACA0012' ist kein gültiger Integerwert"},
      {Lines({"test,", "1 0"}), "koo", "'' ist kein gültiger Integerwert"},
      {"", "koo", "'' ist kein gültiger Integerwert"},
      {Lines({"x, 9999999999"}), "koo", "'9999999999' ist kein gültiger Integerwert"},
  };
  for (const auto& c : cases) {
    try {
      ReadAirfoilContour(c.bytes, c.kind);
      ADD_FAILURE() << "no error for kind " << c.kind;
    } catch (const ConversionError& e) {
      EXPECT_STREQ(e.what(), c.message);
    }
  }
}

TEST(AirfoilReader, FewPointsAndTheWarning) {
  // The name alone: no point, LastIndex -1, no warning.
  for (const std::string bytes : {"NACA 0012", "NACA 0012\r\n", "NACA 0012\n\n  \n"}) {
    const AirfoilContour c = ReadAirfoilContour(bytes, "dat");
    EXPECT_EQ(c.LastIndex, -1);
    EXPECT_TRUE(c.X.empty());
    EXPECT_FALSE(AirfoilWarningDue(c));
  }
  EXPECT_EQ(ReadAirfoilContour("", "dat").LastIndex, -2);
  // One point: the warning.
  const AirfoilContour one = ReadAirfoilContour(Lines({"x", "1 0"}), "dat");
  EXPECT_EQ(one.LastIndex, 0);
  EXPECT_TRUE(AirfoilWarningDue(one));
  // From the nose over the upper side and back: ends on the nose, the warning.
  const AirfoilContour wrong = ReadAirfoilContour(Lines({"x", "0 0", "0.5 0.02", "1 0", "0.5 -0.01", "0 0"}), "dat");
  EXPECT_EQ(wrong.SplitIndex, 4);
  EXPECT_TRUE(AirfoilWarningDue(wrong));
  // A negative point count reads nothing.
  const AirfoilContour none = ReadAirfoilContour(Lines({"x, -1", "1 0"}), "koo");
  EXPECT_EQ(none.LastIndex, -1);
  EXPECT_TRUE(none.X.empty());
}

TEST(AirfoilReader, SplitIndexIsTheLastQualifyingPoint) {
  // The lower side runs on the chord line up to x = 5: those points qualify
  // too, the last of them is the split point.
  const AirfoilContour c =
      ReadAirfoilContour(Lines({"x", "100 0", "50 2", "5 1", "0 0", "2 0", "5 0", "50 -1", "100 0"}), "dat");
  EXPECT_EQ(c.SplitIndex, 5);
}

std::string Lednicer(const std::string& counts, const std::string& gap = "") {
  return Lines({"test", counts, gap, "0.0 0.0", "0.5 0.02", "1.0 0.0", "", "0.0 0.0", "0.5 -0.01", "1.0 0.0"});
}

TEST(AirfoilReader, LednicerLayoutIsReordered) {
  for (const std::string counts : {"3. 3.", "       3.       3.", "3 3", "3.0\t3.00"}) {
    const AirfoilContour c = ReadAirfoilContour(Lednicer(counts), "dat");
    EXPECT_EQ(c.LastIndex, 4) << counts;
    EXPECT_EQ(c.SplitIndex, 2) << counts;
    ExpectPoints(c, kFivePoints);
  }
  // Line ends of every kind, several empty lines between the sides, blanks
  // in the empty lines and empty lines at the end.
  const std::string loose =
      Lines({"test", "3. 3.", "  ", "0 0", "0.5 0.02", "1 0", "", " \t", "0 0", "0.5 -0.01", "1 0", "", ""}, "\n");
  ExpectPoints(ReadAirfoilContour(loose, "dat"), kFivePoints);
  // A lower side that does not repeat the nose point keeps all its points.
  const AirfoilContour d =
      ReadAirfoilContour(Lines({"test", "3. 2.", "", "0 0", "0.5 0.02", "1 0", "", "0.5 -0.01", "1 0"}), "dat");
  ExpectPoints(d, kFivePoints);
}

TEST(AirfoilReader, FilesNotExactlyInLednicerLayoutAreReadLineByLine) {
  // Read line by line, every line after the name is a point.
  const std::pair<std::string, int> cases[] = {
      {Lednicer("3. 3.", "0 0"), 8},  // line 3 not empty
      {Lednicer("3. 4."), 8},         // lower count does not match
      {Lednicer("4. 3."), 8},         // upper count does not match
      {Lednicer("1. 3."), 8},         // a count below 2
      {Lednicer("3.5 3."), 8},        // not whole
      {Lednicer("3. 3. 3."), 8},      // three numbers
      {Lines({"test", "3. 3.", "", "0 0", "0.5 0.02", "1 0", "0 0", "0.5 -0.01", "1 0"}), 7},  // no gap
      {Lednicer("3. 3.") + "1 1\r\n", 9},  // more after the lower side
  };
  for (const auto& [bytes, last] : cases) {
    EXPECT_EQ(ReadAirfoilContour(bytes, "dat").LastIndex, last) << bytes;
  }
}

TEST(AirfoilReader, HostileInputNeitherCrashesNorHangs) {
  // A number too large for single precision is an overflow, also when the
  // scaling to percent makes it one.
  for (const std::string& bytes :
       {Lines({"x", "1e39 0"}), Lines({"x", "1 0", "0 1e37"}), Lines({"x", "1 0", std::string(1000000, '7') + " 0"}),
        Lines({"x", "1 0", "1e999999 0"})}) {
    try {
      ReadAirfoilContour(bytes, "dat");
      ADD_FAILURE() << "no overflow";
    } catch (const FloatError& e) {
      EXPECT_EQ(e.fault(), FloatFault::Overflow);
      EXPECT_STREQ(e.what(), "Gleitkommaüberlauf");
    }
  }
  // NUL bytes and other control bytes are just malformed text.
  const char nul_bytes[] = "x\r\n1\0 0\r\n\0\0\0\r\n0.5 \0-0.01\r\n";
  const std::string nul(nul_bytes, sizeof nul_bytes - 1);
  const AirfoilContour n = ReadAirfoilContour(nul, "dat");
  EXPECT_EQ(n.LastIndex, 2);
  // A header promising two thousand million points costs nothing.
  const AirfoilContour big = ReadAirfoilContour(Lines({"x, 2147483647", "1 0", "0.5 0.1"}), "koo");
  EXPECT_EQ(big.LastIndex, 2147483647);
  EXPECT_EQ(big.SplitIndex, 2147483647);
  EXPECT_EQ(big.X.size(), 2u);
  EXPECT_EQ(big.XAt(2147483647), 0);
  // A long line of digits after a point is an ordinary fraction.
  const AirfoilContour longline = ReadAirfoilContour(Lines({"x", "0." + std::string(1000000, '1') + " 0"}), "dat");
  EXPECT_FLOAT_EQ(longline.X[0], 100.0f / 9);
  // Many empty lines before a last point are points; many after it are not.
  const std::string blanks(5000000, '\n');
  EXPECT_EQ(ReadAirfoilContour("x\n" + blanks + "1 0\n", "dat").LastIndex, 5000000);
  EXPECT_EQ(ReadAirfoilContour("x\n1 0\n0 0\n" + blanks, "dat").LastIndex, 1);
}

TEST(AirfoilFileName, NameKindAndEditText) {
  struct Case {
    const char* path;
    const char* name;
    const char* kind;
    const char* edit;
  };
  const Case cases[] = {
      {"/home/pilot/Profile/naca2412.dat", "naca2412.dat", "dat", "naca2412.dat"},
      {"clarky.koo", "clarky.koo", "koo", "clarky.koo"},
      {"/tmp/TEST.DAT", "TEST.DAT", "DAT", "TEST.DAT"},
      {"/a/b/Flügel.pro", "Flügel.pro", "pro", "Flügel.pro"},
      {"/a/profil.dat.bak", "profil.dat.bak", "bak", "profil.dat.bak"},
      {"/a/naca2412dat", "naca2412dat", "dat", "naca241.dat"},  // no extension: one character less
      {"/a/xdat", "xdat", "dat", ".dat"},
      {"/a/ab", "ab", "ab", ".ab"},
      {"/a/prüf", "prüf", "rüf", ".rüf"},
      {"/a/Profile\\c:d.dat", "Profile\\c:d.dat", "dat", "Profile\\c:d.dat"},  // "\" and ":" are name characters
  };
  for (const auto& c : cases) {
    const AirfoilFileName n = SplitAirfoilFileName(c.path);
    EXPECT_EQ(n.name, c.name);
    EXPECT_EQ(n.kind, c.kind) << c.path;
    EXPECT_EQ(n.edit_text, c.edit) << c.path;
  }
}

}  // namespace
}  // namespace trimmora::testing
