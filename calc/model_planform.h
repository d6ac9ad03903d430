// A model as the user entered it, as plain numbers: each surface as its
// stations from the root outward, the tail lever, the airfoil. The vortex
// lattice and the planform drawing work on this; the calculation keeps its own
// reading steps, which round every value where the result sheet's formulas
// store it.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "calc/sheet_access.h"

namespace trimmora {

// One station (rib) of a surface. Lengths in mm.
struct PlanformStation {
  double span = 0;  // across both halves: 0 at the root, the surface's span at the tip
  double chord = 0;
  double sweep = 0;  // leading edge behind the surface's root leading edge
};

// Stations from the root (first) to the tip (last); a surface of N
// trapezoids has N + 1 stations.
struct SurfacePlanform {
  std::vector<PlanformStation> stations;
  int TrapezoidCount() const { return static_cast<int>(stations.size()) - 1; }
  double Span() const { return stations.back().span; }
};

struct ModelPlanform {
  std::string name;
  SurfacePlanform wing;
  // None for a flying wing (a tail lever of 0 or less).
  std::optional<SurfacePlanform> tailplane;
  double lever_arm = 0;  // mm, wing root leading edge to tailplane root leading edge
  std::string airfoil_name;
  double cm0 = 0;
  double zero_lift_angle = 0;  // a0, degrees
  bool IsFlyingWing() const { return !tailplane.has_value(); }
};

// Which entry keeps the sheet from being a planform, and why, in German for
// the user ("Flügel, Knick1: Die Spannweite muss größer sein als die der
// Station davor.").
struct PlanformProblem {
  enum class Where { Count, Span, Chord, Sweep, LeverArm };
  Where where = Where::Count;
  bool tailplane = false;  // the entry belongs to the tailplane
  int station = 0;         // 0 root, 1 to N-1 the kinks, N the tip
  int row = 0;             // the planform table's row of the station (Span, Chord, Sweep)
  std::string message;
};

// The entry of the input sheet a value comes from: an entry field, or a cell
// (col, row) of a planform table.
struct SheetField {
  std::optional<Entry> entry;
  Grid grid = Grid::WingPlanform;
  int col = 0;
  int row = 0;
  bool operator==(const SheetField&) const = default;
};

// The entry a planform problem points at, so that a window can select it.
SheetField FieldOf(const PlanformProblem& problem);

struct PlanformReading {
  std::optional<ModelPlanform> model;
  std::optional<PlanformProblem> problem;  // set exactly when model is not
};

// The planform table row of station `station` (0 root, `count` tip, the
// kinks between) of a surface of `count` trapezoids.
int StationRowOf(int station, int count);

// Reads the input sheet with the readings of the calculation (strict counts,
// lenient numbers) and checks the result; never shows a message box.
PlanformReading ReadModelPlanform(const InputSheetAccess& sheet);

// The checks of a planform built elsewhere: counts (wing 1 to 4, tailplane 1
// or 2), every value finite and of sensible size, spans growing outward from
// the root, chords above 0. Empty when the model is usable.
std::optional<PlanformProblem> CheckModelPlanform(const ModelPlanform& model);

}  // namespace trimmora
