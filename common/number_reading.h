// The two ways the system turns text into numbers.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

namespace trimmora {

// Lenient real reading: blanks around the number are skipped, then an
// optional sign, digits with an optional "." and fraction digits (".5" and
// "61." included) and an optional exponent. An empty or all-blank text gives 0.
// Any other text gives the digits read up to the first unexpected character
// as a whole number, without sign, point or exponent ("1.2.3" gives 12).
// Never fails; a digit run too long for long double gives infinity, which
// faults where the value is stored.
long double ReadLenientReal(std::string_view text);

// A number given as an option or typed into an entry beside the sheet: the
// sheet's grammar of a number ("+20", "61.", ".5", "1e3"), the whole text
// apart from blanks around it, "." as the decimal point whatever the locale,
// and finite as a double. Nothing when the text is anything else.
std::optional<double> ReadOptionNumber(std::string_view text);

// The numbers of a line of other programs' files (a polar, a coordinate
// line), separated by blanks, tabs, commas or a CR, each read as
// ReadOptionNumber reads it. Nothing when a word is no such number.
std::optional<std::vector<double>> ReadNumberLine(std::string_view line);

// Strict integer reading: leading blanks, an optional "+" or "-", then
// decimal digits, or hexadecimal digits after "$", "x", "X", "0x" or "0X";
// nothing may follow and the value must fit a signed 32-bit integer.
// Throws ConversionError ("'%s' ist kein gültiger Integerwert") otherwise.
std::int32_t ReadStrictInteger(std::string_view text);

}  // namespace trimmora
