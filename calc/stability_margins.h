// The stability margins the program proposes CG positions for, in per cent of
// the wing's mean aerodynamic chord, and the margins of the preferred range
// of the table over ca.
#pragma once

#include <array>

namespace trimmora {

// A model with a tailplane: CG for 8 % and 16 %.
inline constexpr std::array<int, 2> kTailedModelMargins = {8, 16};
// A flying wing is far less forgiving: 4 % and 8 %.
inline constexpr std::array<int, 2> kFlyingWingMargins = {4, 8};

inline constexpr const std::array<int, 2>& CgMargins(bool flying_wing) {
  return flying_wing ? kFlyingWingMargins : kTailedModelMargins;
}

// The preferred range of the table over ca: a margin from 7 % up to below 17 %.
inline constexpr int kPreferredMarginLow = 7;
inline constexpr int kPreferredMarginHigh = 17;

}  // namespace trimmora
