#include "airfoil/airfoil_coefficients.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "common/errors.h"

namespace trimmora::testing {
namespace {

// A contour in percent with LastIndex and SplitIndex as the reader sets them.
AirfoilContour Contour(const std::vector<std::pair<float, float>>& points) {
  AirfoilContour c;
  for (const auto& [x, y] : points) {
    c.X.push_back(x);
    c.Y.push_back(y);
  }
  c.LastIndex = static_cast<std::int32_t>(points.size()) - 1;
  for (std::size_t k = 0; k < points.size(); ++k) {
    if (c.X[k] < 10 && c.Y[k] >= 0) c.SplitIndex = static_cast<std::int32_t>(k);
  }
  return c;
}

// Station values are single precision (98.3 is 98.3000030...), so the
// ordinates differ from the decimal values in the last places.
const AirfoilContour kFive = Contour({{100, 0}, {50, 2}, {0, 0}, {50, -1}, {100, 0}});

float Station(int row) { return static_cast<float>(AirfoilStationTable[row].Station); }

TEST(AirfoilCoefficients, FivePointContour) {
  AirfoilWalks walks(kFive);
  EXPECT_EQ(walks.UpperIndex, 0);
  EXPECT_EQ(walks.LowerIndex, 3);
  // 98.3: both walks stay.
  EXPECT_NEAR(walks.UpperOrdinate(98.3f), 0.068f, 1e-6);
  EXPECT_NEAR(walks.LowerOrdinate(98.3f), -0.034f, 1e-6);
  EXPECT_EQ(walks.UpperIndex, 0);
  EXPECT_EQ(walks.LowerIndex, 3);
  walks.UpperOrdinate(Station(1));
  walks.LowerOrdinate(Station(1));
  walks.UpperOrdinate(Station(2));
  walks.LowerOrdinate(Station(2));
  // 37.06: the upper segment reaches the nose, the lower walk is on it; both
  // take the line through the origin.
  EXPECT_NEAR(walks.UpperOrdinate(37.06f), 1.4824f, 1e-6);
  EXPECT_NEAR(walks.LowerOrdinate(37.06f), -0.7412f, 1e-6);
  EXPECT_EQ(walks.UpperIndex, 1);
  EXPECT_EQ(walks.LowerIndex, 2);

  EXPECT_NEAR(AirfoilSweepSum(kFive, 6, 15), -0.0049418, 5e-8);
  EXPECT_NEAR(AirfoilSweepSum(kFive, 0, 5), -0.0031462, 5e-8);
  EXPECT_EQ(ComputeMomentCoefficient(kFive), "-0.0099");
  EXPECT_EQ(ComputeZeroLiftAngle(kFive), "-0.361");
}

// The line through the origin belongs to the nose. A lower side that rises
// above the chord line near the trailing edge, or an upper side that dips
// below it, is interpolated like any other segment.
TEST(AirfoilCoefficients, NoseRuleOnlyAtTheNose) {
  const AirfoilContour lower_rises = Contour({{100, 0}, {50, 2}, {0, 0}, {50, -1}, {90, 0.5f}, {100, 0}});
  AirfoilWalks a(lower_rises);
  EXPECT_NEAR(a.LowerOrdinate(98.3f), 0.5f + (-0.5f / 10) * 8.3f, 1e-6);
  EXPECT_EQ(a.LowerIndex, 4);

  const AirfoilContour upper_dips = Contour({{100, 0}, {95, -0.2f}, {50, 2}, {0, 0}, {50, -1}, {100, 0}});
  AirfoilWalks b(upper_dips);
  EXPECT_NEAR(b.UpperOrdinate(98.3f), -0.068f, 1e-6);
  EXPECT_EQ(b.UpperIndex, 0);
}

TEST(AirfoilCoefficients, PointsNearTheNoseBehindTheLastStation) {
  // The last upper point before the nose and the first lower one after it
  // lie behind the station 1.7.
  const AirfoilContour c = Contour({{100, 0}, {50, 2}, {5, 1}, {0, 0}, {5, -0.8f}, {50, -1}, {100, 0}});
  AirfoilWalks walks(c);
  for (int row = 0; row < 5; ++row) {
    walks.UpperOrdinate(Station(row));
    walks.LowerOrdinate(Station(row));
  }
  EXPECT_NEAR(walks.UpperOrdinate(1.7f), 1.0f * 1.7f / 5, 1e-6);
  EXPECT_NEAR(walks.LowerOrdinate(1.7f), -0.8f * 1.7f / 5, 1e-6);
  EXPECT_EQ(walks.UpperIndex, 2);  // the segment that reaches the nose point
  EXPECT_EQ(walks.LowerIndex, 3);  // the nose point
}

TEST(AirfoilCoefficients, WalksSeeZeroBehindTheLastPoint) {
  // Ordered the wrong way round; its last point is the split point. The
  // upper walk ends there and finds x = 0 behind it: the line through the
  // origin.
  const AirfoilContour c = Contour({{0, 0}, {50, 2}, {100, 0}, {50, -1}, {5, 0.5f}});
  ASSERT_EQ(c.SplitIndex, c.LastIndex);
  AirfoilWalks walks(c);
  for (int row = 0; row < 5; ++row) walks.UpperOrdinate(Station(row));
  EXPECT_NEAR(walks.UpperOrdinate(1.7f), 0.5f * 1.7f / 5, 1e-6);
  EXPECT_EQ(walks.UpperIndex, 4);
  EXPECT_NO_THROW(ComputeMomentCoefficient(c));
  EXPECT_NO_THROW(ComputeZeroLiftAngle(c));
}

TEST(AirfoilCoefficients, ZeroDivisorsAreFloatingPointFaults) {
  struct Case {
    AirfoilContour contour;
    const char* message;
  };
  const Case cases[] = {
      // A vertical segment at the station 98.3.
      {Contour({{98.3f, 0}, {98.3f, 1}, {0, 0}, {50, -1}, {100, 0}}), "Gleitkommadivision durch Null"},
      // Two equal points: 0 / 0.
      {Contour({{98.3f, 0}, {98.3f, 0}, {0, 0}, {50, -1}, {100, 0}}), "Ungültige Gleitkommaoperation"},
      // The line through the origin and a point at x = 0.
      {Contour({{0, 1}, {0, 0}, {50, -1}, {100, 0}}), "Gleitkommadivision durch Null"},
  };
  for (const auto& c : cases) {
    try {
      ComputeMomentCoefficient(c.contour);
      ADD_FAILURE() << "no fault, expected " << c.message;
    } catch (const FloatError& e) {
      EXPECT_STREQ(e.what(), c.message);
    }
  }
}

TEST(AirfoilCoefficients, TooFewPoints) {
  for (const auto& points : {std::vector<std::pair<float, float>>{}, {{100, 0}}}) {
    try {
      ComputeZeroLiftAngle(Contour(points));
      ADD_FAILURE();
    } catch (const MessageError& e) {
      EXPECT_EQ(ErrorBoxText(e), "Die Profildatei enthält weniger als zwei Punkte.");
    }
  }
  // Two points are enough for the walks to stay inside them.
  EXPECT_NO_THROW(AirfoilSweepSum(Contour({{100, 0.5f}, {50, -1}}), 6, 15));
}

}  // namespace
}  // namespace trimmora::testing
