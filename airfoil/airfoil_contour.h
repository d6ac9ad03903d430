// The points of one airfoil as read from a coordinate file, kept for one
// airfoil operation only.
#pragma once

#include <cstdint>
#include <vector>

namespace trimmora {

// Expected order: from the trailing edge over the upper side to the nose
// (points 0 to SplitIndex, x falling), then along the lower side back to the
// trailing edge (points SplitIndex + 1 to LastIndex, x rising). x and y are in
// percent of the chord, y positive above the chord line.
struct AirfoilContour {
  // The points read from lines of the file. There is no fixed capacity. A
  // "koo" or "pro" header may promise more points than the file has lines;
  // those missing points are (0, 0) and are not stored, so X and Y can be
  // shorter than LastIndex + 1. Use XAt and YAt to read a point.
  std::vector<float> X;
  std::vector<float> Y;
  // Index of the last point; the points are 0 to LastIndex. Negative when the
  // file holds no point.
  std::int32_t LastIndex = 0;
  // Index of the last point, in file order, with x below 10 and y of 0 or
  // more: the nose, in a contour in the expected order.
  std::int32_t SplitIndex = 0;

  // x and y of point k; 0 for every index without a stored point (the missing
  // points of a short file and the entries behind the last point).
  float XAt(std::int64_t k) const {
    return k >= 0 && k < static_cast<std::int64_t>(X.size()) ? X[static_cast<std::size_t>(k)] : 0.0f;
  }
  float YAt(std::int64_t k) const {
    return k >= 0 && k < static_cast<std::int64_t>(Y.size()) ? Y[static_cast<std::size_t>(k)] : 0.0f;
  }
};

}  // namespace trimmora
