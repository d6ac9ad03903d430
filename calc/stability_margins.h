// The stability margins the program proposes CG positions for, in per cent of
// the wing's mean aerodynamic chord, and the margins of the preferred range
// of the table over ca.
#pragma once

#include <array>
#include <string>
#include <type_traits>

#include "common/fixed_format.h"
#include "common/translatable.h"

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
// A flying wing's preferred range: from 4 % up to below 8 %.
inline constexpr int kFlyingWingPreferredLow = 4;
inline constexpr int kFlyingWingPreferredHigh = 8;

// The preferred range [low, high) of a model with tailplane or a flying wing.
struct MarginRange {
  int low = 0;
  int high = 0;
  bool Holds(double margin) const { return margin >= low && margin < high; }
};
inline constexpr MarginRange PreferredMargins(bool flying_wing) {
  return flying_wing ? MarginRange{kFlyingWingPreferredLow, kFlyingWingPreferredHigh}
                     : MarginRange{kPreferredMarginLow, kPreferredMarginHigh};
}

// The words for a CG too far back: behind the neutral point (a margin of 0 or
// less), or ahead of it by less than half the margin asked for.
inline constexpr const char* kUnstableWords = QT_TRANSLATE_NOOP("Trimmora", "instabil");
inline constexpr const char* kBarelyStableWords = QT_TRANSLATE_NOOP("Trimmora", "kaum stabil");

// The CG position for a margin of `percent` % of the wing's mean chord `mac`
// ahead of the neutral point `np`, in mm behind the wing root leading edge:
// the one formula of every CG position in the program. The caller names the
// precision: the result sheet and the printed page evaluate it in long
// double from stored floats, the lattice and the drawing in double.
template <class Real>
constexpr Real CgForMargin(std::type_identity_t<Real> np, int percent, std::type_identity_t<Real> mac) {
  return np - percent / Real{100} * mac;
}

// The margin of a CG at `cg` ahead of the neutral point `np`, in per cent of
// the wing's mean chord `mac`: CgForMargin the other way round, for the
// lattice's table, the drawing's warnings and the weighing.
constexpr double MarginOfCg(double np, double cg, double mac) { return (np - cg) / mac * 100; }

// A CG position as the result sheet and the printed page show it: mm with one
// decimal, from the extended value without storing it first.
inline std::string CgPositionText(long double position) { return FormatFixed(position, 6, 1); }

// "8%".
inline std::string PercentText(int percent) { return std::to_string(percent) + "%"; }

}  // namespace trimmora
