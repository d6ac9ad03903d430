// Weighing the built model on two scales: the total mass and the CG from the
// two readings, the stability margin that CG has against each neutral point
// of the model, and the lead that brings the CG to the target. Positions are
// mm behind the wing root's leading edge (negative ahead of it), masses g.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "calc/model_setup.h"
#include "calc/np_method.h"

namespace trimmora::balance {

// The neutral points the weighed CG is measured against.
struct NeutralPoints {
  bool flying_wing = false;
  double mac = 0;  // mm, the wing's mean aerodynamic chord; 0 when unknown
  std::optional<double> lattice;
  // The calculation's estimates: for a model with tailplane the three, for a
  // flying wing the wing's own. None where the calculation stopped.
  std::optional<double> schenk;
  std::optional<double> altenkirch;
  std::optional<double> russow;
  std::optional<double> wing;
};

enum class Stability { Stable, BarelyStable, Unstable };

// "stabil", and the words the drawing's warnings use: "kaum stabil" (ahead
// of the neutral point by less than half the smaller of the sheet's margins),
// "instabil" (on or behind it).
const char* StabilityWords(Stability stability);

struct Margin {
  NpMethod method;
  double neutral_point = 0;  // mm
  double mm = 0;             // neutral point - CG
  double percent = 0;        // of the mean chord
  Stability stability = Stability::Stable;
};

// The default target: the lattice's neutral point less this share of the
// mean chord.
inline constexpr int kDefaultTargetMargin = 10;
inline constexpr int kDefaultFlyingWingTargetMargin = 6;

// The least a weighed model has, in g; less is scales not zeroed.
inline constexpr double kMinModelMass = 1;
// Lead of more than this many times the model's mass is no model's: the
// weighing says so in words instead of giving the figure.
inline constexpr int kMaxBallastShare = 10;

struct Ballast {
  double position = 0;  // mm
  double mass = 0;      // g
};

struct Weighing {
  // Set together, or neither when `error` says what is missing or wrong.
  std::optional<double> mass;  // g
  std::optional<double> cg;    // mm
  std::string error;
  // Every neutral point the model has, the lattice's first; none without a
  // CG or a mean chord.
  std::vector<Margin> margins;
  std::optional<double> target;  // the entry, else the default
  bool target_is_default = false;
  std::optional<Ballast> ballast;  // none without a position or on the wrong side
  // A ballast position was given on the side of the target that moves the CG
  // away from it.
  bool ballast_wrong_side = false;
  // What the user should know beyond the numbers: a missing target, a
  // ballast position that cannot bring the CG there, a lead no model carries.
  std::vector<std::string> notes;
};

// The default target for these neutral points, none without the lattice's
// neutral point or a mean chord.
std::optional<double> DefaultTarget(const NeutralPoints& points);

// The whole weighing. A missing reading or position, a value outside its
// range (calc/model_setup_limits.h), a reading below 0 g, a total mass under
// kMinModelMass and two supports at the same place give `error` and no
// numbers; so the CG always lies between the supports. The lead mass is
// mass · (target - CG) / (ballast position - target); more than
// kMaxBallastShare times the model's mass is a note, not a figure.
Weighing Weigh(const BalanceEntries& entries, const NeutralPoints& points);

}  // namespace trimmora::balance
