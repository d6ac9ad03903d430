#include "common/number_reading.h"

#include <gtest/gtest.h>

#include <clocale>
#include <cstdlib>
#include <limits>
#include <string>

#include "common/errors.h"
#include "tests/support/test_files.h"

namespace trimmora::testing {
namespace {

struct LenientCase {
  const char* text;
  long double expected;
};

TEST(LenientRealReading, WellFormedAndMalformedTexts) {
  // clang-format off
  const LenientCase cases[] = {
      {"", 0},           {"   ", 0},          {"800", 800},      {"  -0.05", -0.05L},
      {"-0.05 ", -0.05L},  // a trailing blank must not turn cm0 into +5
      {"+2.5", 2.5L},    {"1e3", 1000},      {"1.5E-2", 0.015L}, {".5", 0.5L},
      {"-.0013339", -0.0013339L},            {"61.", 61},        {"1.2.3", 12},
      {"-5x", 5},        {"12,5", 12},       {"abc", 0},        {"1e", 1},
      {"-", 0},          {".", 0},           {"1 2", 1},       {"\t5", 0},
  };
  // clang-format on
  for (const auto& c : cases) {
    EXPECT_EQ(ReadLenientReal(c.text), c.expected) << "'" << c.text << "'";
  }
}

TEST(LenientRealReading, EndlessDigitRunGivesInfinityNotACrash) {
  const std::string digits(5000, '9');
  EXPECT_EQ(ReadLenientReal(digits + "x"), std::numeric_limits<long double>::infinity());
}

TEST(StrictIntegerReading, AcceptsDecimalAndHexForms) {
  // clang-format off
  const std::pair<const char*, int> cases[] = {
      {"4", 4},     {"  2", 2},     {"+3", 3},    {"-1", -1},          {"$10", 16},
      {"x1F", 31},  {"X1f", 31},    {"0x10", 16}, {"0X7fffffff", 2147483647},
      {"-2147483648", -2147483647 - 1},           {"-$10", -16},       {"007", 7},
  };
  // clang-format on
  for (const auto& [text, value] : cases) EXPECT_EQ(ReadStrictInteger(text), value) << text;
}

TEST(StrictIntegerReading, RefusesEverythingElseWithTheConversionMessage) {
  const char* cases[] = {"",   " ",  "1.5",        "2 ",        "1a",          "--1",
                         "$",  "0x", "2147483648", "$FFFFFFFF", "-2147483649", "99999999999999999999",
                         "\t1"};
  for (const char* text : cases) {
    try {
      ReadStrictInteger(text);
      ADD_FAILURE() << "accepted '" << text << "'";
    } catch (const ConversionError& e) {
      EXPECT_EQ(std::string(e.what()), std::string("'") + text + "' ist kein gültiger Integerwert");
    }
  }
}

// The sheet's grammar: every well-formed text the sheet reads as a number is
// the same number here, and the malformed ones are no number.
TEST(OptionNumber, TheSheetsGrammar) {
  for (const char* text : {"40", "+20", " -12.5 ", "61.", ".5", "1e3", "-2.5E-1", "+.5e+2"}) {
    EXPECT_EQ(ReadOptionNumber(text), static_cast<double>(ReadLenientReal(text))) << text;
  }
  EXPECT_EQ(ReadOptionNumber("40"), 40.0);
  EXPECT_EQ(ReadOptionNumber(" -12.5 "), -12.5);
  EXPECT_EQ(ReadOptionNumber("1e3"), 1000.0);
  for (const char* text : {"", " ", "1,5", "4x", "nan", "inf", "1e999", "0x10", "- 1", "+", ".", "1e", "1.2.3"}) {
    EXPECT_FALSE(ReadOptionNumber(text)) << text;
  }
}

// The window runs under the desktop's locale, whose decimal point may be a
// comma; the readings keep ".". A German locale is built for the test where
// the system has the locale sources (Debian package "locales").
TEST(Readings, KeepThePointUnderACommaLocale) {
  const TempDir dir;
  const std::string make = "localedef -i de_DE -f UTF-8 " + dir / "de_DE.UTF-8" + " >/dev/null 2>&1";
  if (std::system(make.c_str()) != 0) GTEST_SKIP() << "no locale sources to build de_DE from";
  ::setenv("LOCPATH", dir.path().c_str(), 1);
  const bool german = std::setlocale(LC_NUMERIC, "de_DE.UTF-8") != nullptr;
  ::unsetenv("LOCPATH");
  if (!german) GTEST_SKIP() << "de_DE could not be loaded";
  const std::string point = std::localeconv()->decimal_point;
  const long double lenient = ReadLenientReal("123.5");
  const long double small = ReadLenientReal("-0.05");
  const std::optional<double> option = ReadOptionNumber("1.5");
  std::setlocale(LC_NUMERIC, "C");
  ASSERT_EQ(point, ",");  // the locale took effect
  EXPECT_EQ(lenient, 123.5L);
  EXPECT_EQ(small, -0.05L);
  EXPECT_EQ(option, 1.5);
}

TEST(ErrorBox, AddsAPeriodOnlyAfterCharactersSortingAfterIt) {
  EXPECT_EQ(ErrorBoxText(std::string("Datei nicht gefunden")), "Datei nicht gefunden.");
  EXPECT_EQ(ErrorBoxText(std::string("'' ist kein gültiger Integerwert")), "'' ist kein gültiger Integerwert.");
  EXPECT_EQ(ErrorBoxText(std::string("Fehler!")), "Fehler!");
  EXPECT_EQ(ErrorBoxText(std::string("Ende.")), "Ende.");
  EXPECT_EQ(ErrorBoxText(std::string("Wert 1")), "Wert 1.");
  EXPECT_EQ(ErrorBoxText(std::string("Gleitkommaüberlauf")), "Gleitkommaüberlauf.");
}

}  // namespace
}  // namespace trimmora::testing
