#include "common/fixed_format.h"

#include <gtest/gtest.h>

namespace trimmora::testing {
namespace {

struct FormatCase {
  long double value;
  int width;
  int decimals;
  const char* expected;
};

TEST(FixedFormatting, RoundsPadsAndNeverCuts) {
  const FormatCase cases[] = {
      {40.0L, 6, 2, " 40.00"},
      {-0.001L, 0, 2, "-0.00"},  // negative stays negative when it rounds to zero
      {-0.001L, 6, 2, " -0.00"},
      {0.0L, 6, 2, "  0.00"},
      {0.125L, 0, 2, "0.13"},  // half away from zero
      {-0.125L, 0, 2, "-0.13"},
      {2.5L, 0, 0, "3"},
      {0.05L, 4, 1, " 0.1"},
      {18.0L, 4, 1, "18.0"},
      {1234.5678L, 6, 2, "1234.57"},  // wider than 6: written in full
      {99.996L, 6, 2, "100.00"},
      {0.1L, 0, 1, "0.1"},
      {1.2L, 0, 1, "1.2"},
      {5e-7L, 6, 2, "  0.00"},
      {-9.87654321e20L, 0, 2, "-987654321000000000000.00"},
      {123456789.0L, 3, 0, "123456789"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(FormatFixed(c.value, c.width, c.decimals), c.expected)
        << static_cast<double>(c.value) << " " << c.width << ":" << c.decimals;
  }
}

TEST(FixedFormatting, DigitsComeFromTheFirst18SignificantDigits) {
  // 0.12499999999999999999 has 18 significant digits 0.125000000000000000,
  // which round half away to 0.13; the exact value would give 0.12.
  EXPECT_EQ(FormatFixed(0.12499999999999999999L, 0, 2), "0.13");
  // A float stored value below the half: 2.675f is 2.67499995...
  EXPECT_EQ(FormatFixed(2.675f, 0, 2), "2.67");
  // 19 significant digits: the 19th decides the 18th.
  EXPECT_EQ(FormatFixed(1000000000000000005.0L, 0, 0), "1000000000000000010");
  EXPECT_EQ(FormatFixed(1000000000000000004.0L, 0, 0), "1000000000000000000");
}

TEST(FixedFormatting, HugeMagnitudesUseTheExponentForm) {
  EXPECT_EQ(FormatFixed(1e36L, 0, 2), "1.00000000000000000E+0036");
  EXPECT_EQ(FormatFixed(-3.4e38L, 28, 2), "  -3.40000000000000000E+0038");
  EXPECT_EQ(FormatFixed(9.9e35L, 0, 0), "990000000000000000000000000000000000");
}

TEST(FixedFormatting, TinyValuesOutsideTheFastPath) {
  EXPECT_EQ(FormatFixed(1e-30L, 6, 2), "  0.00");
  EXPECT_EQ(FormatFixed(-1e-30L, 6, 2), " -0.00");
  EXPECT_EQ(FormatFixed(1e-300L, 0, 4), "0.0000");
}

}  // namespace
}  // namespace trimmora::testing
