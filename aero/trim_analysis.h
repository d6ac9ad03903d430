// How to set the model up, from the vortex lattice with each wing station's
// twist and airfoil: the wing's zero-lift angle and moment, the table over ca
// with the CG, angle of attack and decalage (EWD) at which the model flies
// each ca, and for a flying wing the ca it trims at and the washout it needs,
// beside Panknin's hand estimate.
//
// Each wing strip's incidence is shifted by its twist minus its airfoil's
// zero-lift angle a0, and its airfoil's cm0 adds the section moment
// q · cm0 · c² across the strip (nose up positive); twist, cm0 and a0 run
// linearly in span inside each trapezoid and each strip takes the values at
// its middle. The tailplane is flat and symmetric. Everything is linear in
// the angle of attack α (of the wing root chord) and in the tail incidence:
// one factorisation of the lattice serves every right-hand side.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "aero/lattice_analysis.h"
#include "calc/model_planform.h"
#include "calc/model_setup.h"
#include "calc/panknin_twist.h"
#include "calc/sheet_names.h"

namespace trimmora::aero {

struct TrimOptions {
  LatticeOptions lattice;
  double target_ca = kDefaultTargetCa;  // flying wing: the ca its washout is sized for
};

// A linear twist that needs more than this to trim the wing counts as none,
// and so does Panknin's estimate beyond it.
inline constexpr double kMaxTrimTwist = 15;  // degrees
// A flying wing that trims only above this ca counts as one that does not
// trim: no model flies there.
inline constexpr double kMaxTrimCa = 1.5;

// One column of the table over ca: the tailplane carries no lift, the model
// flies at lift coefficient ca.
struct TrimColumn {
  double ca = 0;
  double alpha = 0;           // degrees, angle of attack of the wing root chord
  double cg = 0;              // mm behind the wing root leading edge: no pitching moment about it
  std::optional<double> ewd;  // degrees, wing root incidence minus tail incidence; none for a flying wing
  double margin = 0;          // (neutral point - CG) / mean chord · 100
  bool highlighted = false;   // the margin lies in the preferred range
};

// A flying wing with the CG `margin` per cent of the mean chord ahead of its
// neutral point.
struct MarginTrim {
  int margin = 0;
  std::optional<double> ca;         // the ca it trims at with its twist as entered
  std::optional<double> tip_twist;  // degrees: the linear twist that trims it at the target ca
  std::optional<PankninTwist> panknin;
};

struct FlyingWingTrim {
  std::array<MarginTrim, 2> margins;  // 4 % and 8 %
  // Cm0 of the wing with its airfoils and no twist, and what each degree of
  // linear washout (tip leading edge down) adds to it.
  double untwisted_cm0 = 0;
  double cm0_per_degree_washout = 0;
  double sweep = 0;  // degrees, of the quarter-chord line between root and tip
  // Why a value is missing, in German; empty where every value is there.
  std::string ca_note;
  std::string twist_note;
  std::string panknin_note;
};

// A model with tailplane flying at the target ca with its CG at the first of
// the margins (8 %) ahead of the lattice's neutral point: the tail incidence
// that makes the pitching moment about that CG vanish there (the tailplane
// may carry lift). The exports set the tailplane to it, so that the model
// flies at the target ca in the other program with the elevator neutral.
struct TargetTrim {
  double ca = 0;
  double cg = 0;              // mm behind the wing root leading edge
  int margin = 0;             // per cent of the mean chord
  double alpha = 0;           // degrees, of the wing root chord
  double tail_incidence = 0;  // degrees, leading edge up positive, against the wing root chord
  double ewd = 0;             // degrees, wing root incidence minus tail incidence: -tail_incidence
};

struct TrimAnalysis {
  LatticeSize wing_lattice;
  std::optional<LatticeSize> tail_lattice;
  double tail_height = 0;  // mm
  double target_ca = 0;
  double neutral_point = 0;         // mm, the model's lattice neutral point
  double mac = 0;                   // mm, the wing's mean chord
  double wing_zero_lift_angle = 0;  // degrees of α at which the wing alone carries no lift
  // The wing's zero-lift pitching moment about its own lattice neutral point
  // (reference: wing area and mean chord), nose up positive.
  double wing_cm0 = 0;
  std::array<TrimColumn, kCaColumns> table;
  // The first and last ca of the highlighted columns; none where no column is.
  std::optional<std::pair<double, double>> highlight;
  std::optional<FlyingWingTrim> flying_wing;
  std::optional<TargetTrim> target;  // a model with tailplane only
};

struct TrimOutcome {
  std::optional<TrimAnalysis> analysis;
  std::string error;  // German, set exactly when analysis is not
};

struct SolvedLattice;

// `stations` holds one entry per wing station from the root to the tip (see
// ResolveWingStations), from a lattice built and factorised
// (aero/lattice_solver.h). A singular system or values that are not finite
// give the error and no numbers; never NaN.
TrimOutcome TrimLattice(const ModelPlanform& model, const SolvedLattice& lattice,
                        const std::vector<StationAirfoil>& stations, double target_ca);

// The same from the planform: builds and factorises the lattice first. An
// unusable planform gives the error.
TrimOutcome TrimModel(const ModelPlanform& model, const std::vector<StationAirfoil>& stations,
                      const TrimOptions& options = {});

}  // namespace trimmora::aero
