// cm0 and a0 of an airfoil contour: the mean camber ordinate at fixed chord
// stations, summed with fixed weights, in single precision.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "airfoil/airfoil_contour.h"
#include "common/translatable.h"

namespace trimmora {

struct AirfoilStationRow {
  double Station;  // x in percent of the chord
  double Weight;
};

// Rows 0 to 5 give the zero-lift angle, rows 6 to 15 the moment coefficient;
// in each range the stations fall from the trailing edge to the nose.
inline constexpr std::array<AirfoilStationRow, 16> AirfoilStationTable = {{
    {98.3, -4.8919},
    {85.36, -0.569},
    {62.94, -0.2249},
    {37.06, -0.1324},
    {14.65, -0.0976},
    {1.7, -0.0848},
    {98.3, -7.937},
    {93.3, -0.2267},
    {85.36, -1.079},
    {75.0, -0.1309},
    {62.94, -0.421},
    {37.06, -0.1402},
    {25.0, 0.1309},
    {14.65, 0.0318},
    {6.7, 0.2267},
    {1.7, 0.1197},
}};

// Raised by the sweeps for a contour of fewer than two points.
inline constexpr const char* kTooFewAirfoilPoints =
    QT_TRANSLATE_NOOP("Trimmora", "Die Profildatei enthält weniger als zwei Punkte");

// The two walks over the contour of one sweep. Both only move towards the
// nose, so the stations given to them must fall. The contour must have at
// least two points (LastIndex >= 1).
class AirfoilWalks {
 public:
  explicit AirfoilWalks(const AirfoilContour& contour);

  // y of the upper side at station x (percent of the chord). Moves
  // UpperIndex from the trailing edge towards the nose, never past SplitIndex.
  float UpperOrdinate(float x);
  // y of the lower side at station x. Moves LowerIndex from the trailing
  // edge end towards the nose, never below SplitIndex.
  float LowerOrdinate(float x);

  std::int32_t UpperIndex = 0;  // segment of points i and i + 1
  std::int32_t LowerIndex = 0;  // segment of points j and j + 1

 private:
  const AirfoilContour& c_;
};

// The running weighted sum S of the camber ordinates over the table rows
// `first` to `last`, before the sweep's factor. Throws MessageError for fewer
// than two points and FloatError for a zero divisor in an ordinate.
float AirfoilSweepSum(const AirfoilContour& contour, int first, int last);

// The text for the cm0 entry: S over rows 6 to 15, times 2, fixed 6:4.
std::string ComputeMomentCoefficient(const AirfoilContour& contour);

// The text for the a0 entry: S over rows 0 to 5, times 114.6, fixed 5:3 (degrees).
std::string ComputeZeroLiftAngle(const AirfoilContour& contour);

// The entries' texts of a cm0 and an a0 from elsewhere (XFOIL), in the same
// fixed formats.
std::string Cm0EntryText(long double cm0);
std::string ZeroLiftAngleEntryText(long double a0);

}  // namespace trimmora
