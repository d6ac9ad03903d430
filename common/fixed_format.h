// Fixed formatting "w:d" of every number the program shows or prints.
#pragma once

#include <string>

namespace trimmora {

// The value rounded to `decimals` decimals: its digits are taken from its
// first 18 significant digits, rounded half away from zero, and that text is
// rounded half away from zero again at the last decimal. "." is the decimal
// separator; a negative value keeps its "-" also when it rounds to zero
// ("-0.00"); blanks in front fill up to `width`, a longer text is never cut.
// Magnitudes of 10^36 and more are written in exponent form
// ("1.00000000000000000E+0036"), likewise padded to `width`.
std::string FormatFixed(long double value, int width, int decimals);

// The shortest decimal text that reads back to `value`, "." as separator,
// without exponent below 10^15 ("0.05", "-2000", "1000000", "1e+30"): for
// values quoted in messages.
std::string ShortestText(double value);

}  // namespace trimmora
