// Readings of outside text that the fuzzing found wanting.
#include <gtest/gtest.h>

#include <cerrno>
#include <string>

#include "common/errors.h"
#include "common/file_error.h"
#include "common/number_reading.h"

namespace trimmora::testing {
namespace {

std::string StrictMessage(const std::string& text) {
  try {
    ReadStrictInteger(text);
  } catch (const ConversionError& e) {
    return ErrorBoxText(e);
  }
  return "no error";
}

// A NUL byte in a count (a damaged file) once cut the message down to "'".
TEST(HostileReadings, NulBytesStayVisibleInTheConversionMessage) {
  using namespace std::string_literals;
  EXPECT_EQ(StrictMessage("\0"s), "'?' ist kein gültiger Integerwert.");
  EXPECT_EQ(StrictMessage("2\0"s), "'2?' ist kein gültiger Integerwert.");
  EXPECT_EQ(StrictMessage("\0\0001.2.3"s), "'??1.2.3' ist kein gültiger Integerwert.");
}

TEST(HostileReadings, CountsBeyondThirtyTwoBits) {
  EXPECT_EQ(StrictMessage("2147483648"), "'2147483648' ist kein gültiger Integerwert.");
  EXPECT_EQ(StrictMessage("$FFFFFFFF"), "'$FFFFFFFF' ist kein gültiger Integerwert.");
  EXPECT_EQ(StrictMessage("-2147483649"), "'-2147483649' ist kein gültiger Integerwert.");
}

// A count line of thousands of characters (a damaged file) is quoted by its
// first 80 characters: the box stays readable and opens at once.
TEST(HostileReadings, VeryLongTextsAreQuotedShort) {
  const std::string eighty(80, '9');
  EXPECT_EQ(StrictMessage(eighty), "'" + eighty + "' ist kein gültiger Integerwert.");
  EXPECT_EQ(StrictMessage(eighty + "9"), "'" + eighty + "…' ist kein gültiger Integerwert.");
  EXPECT_EQ(StrictMessage(std::string(1000000, '9')), "'" + eighty + "…' ist kein gültiger Integerwert.");
  // Umlauts count as one character each and are never cut in half.
  std::string umlauts;
  for (int i = 0; i < 100; ++i) umlauts += "ä";
  std::string first80;
  for (int i = 0; i < 80; ++i) first80 += "ä";
  EXPECT_EQ(StrictMessage(umlauts), "'" + first80 + "…' ist kein gültiger Integerwert.");
  EXPECT_EQ(ReadStrictInteger("$7FFFFFFF"), 2147483647);
  EXPECT_EQ(ReadStrictInteger("-$80000000"), -2147483647 - 1);
}

TEST(HostileReadings, ExtremeRealsReadWithoutFault) {
  EXPECT_EQ(ReadLenientReal("1e39"), 1e39L);
  EXPECT_EQ(ReadLenientReal("1e-50"), 1e-50L);
  EXPECT_TRUE(ReadLenientReal("1e99999") > 1e4000L);
  EXPECT_EQ(ReadLenientReal(std::string(1000000, '7') + "x"), ReadLenientReal(std::string(1000000, '7')));
}

// Host errors whose own number is one of the table's would show a wrong
// text: a failing device is a general I/O error.
TEST(HostileReadings, DeviceErrorIsNoPermissionProblem) {
  EXPECT_EQ(FileError(FileErrorNumberFromErrno(EIO)).what(), std::string("E/A-Fehler 1117"));
  EXPECT_EQ(FileError(FileErrorNumberFromErrno(EACCES)).what(), std::string("Dateizugriff verweigert"));
}

}  // namespace
}  // namespace trimmora::testing
