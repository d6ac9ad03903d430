// Reading of airfoil coordinate files (".dat", ".koo", ".pro") into an
// AirfoilContour. Everything here works on the path text and the file's bytes,
// so it needs no window and no file.
#pragma once

#include <string>
#include <string_view>
#include <utility>

#include "airfoil/airfoil_contour.h"

namespace trimmora {

// The file name part of the chosen path and what follows from it.
struct AirfoilFileName {
  std::string name;       // the text after the last "/" (the whole path without one)
  std::string kind;       // the last three characters of the name: "dat", "koo", "pro" or other
  std::string edit_text;  // the text for the airfoil name entry: the name without its last four characters, ".", kind
};

// Characters are counted as UTF-8 characters, so an umlaut is one.
AirfoilFileName SplitAirfoilFileName(std::string_view path);

// x and y of one point line, as the lenient real reading gives them: leading
// blanks dropped, the fields split at the first "," or else at the first
// blank, every blank inside the fields removed.
std::pair<long double, long double> ReadPointLine(std::string_view line);

// Reads the contour from the bytes of a file of the given kind: LastIndex, the
// points, the units (fractions of the chord scaled to percent) and SplitIndex.
// A Lednicer ".dat" file (two point counts on line 2, an empty line 3, the
// upper and lower side each from the nose to the trailing edge) is reordered
// into the expected order.
// Throws ConversionError for a kind other than "dat", "koo", "pro" ("''") and
// for a "koo"/"pro" header without a whole number, FloatError (overflow) for a
// value too large for single precision.
AirfoilContour ReadAirfoilContour(std::string bytes, std::string_view kind);

// Whether the bytes of a ".dat" file are in the Lednicer layout, which
// ReadAirfoilContour reorders (and other programs may not read).
bool IsLednicerLayout(std::string bytes);

// The contour is in the wrong order (or empty of qualifying points) when its
// split point is its last point; the window then shows the "Problem" box.
inline bool AirfoilWarningDue(const AirfoilContour& contour) { return contour.LastIndex == contour.SplitIndex; }

}  // namespace trimmora
