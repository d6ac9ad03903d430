// The plan at full size, the builder's template: outlines, stations and mean
// chords of one part of the model, in model millimetres as the drawing has
// them, with texts of a fixed size readable on paper.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "calc/model_planform.h"
#include "common/translatable.h"
#include "plan/plan_drawing.h"

namespace trimmora::plan {

enum class PlanPart { All, Wing, HalfWing, Tailplane };

struct PlanPartName {
  PlanPart part;
  const char* option;  // the companion's word
  const char* label;   // the window's
};

inline constexpr PlanPartName kPlanParts[] = {
    {PlanPart::All, "all", QT_TRANSLATE_NOOP("Trimmora", "Ganzes Modell")},
    {PlanPart::Wing, "wing", QT_TRANSLATE_NOOP("Trimmora", "Flügel")},
    {PlanPart::HalfWing, "half-wing", QT_TRANSLATE_NOOP("Trimmora", "Halber Flügel (rechte Hälfte)")},
    {PlanPart::Tailplane, "tailplane", QT_TRANSLATE_NOOP("Trimmora", "Höhenleitwerk")},
};

std::optional<PlanPart> PlanPartOfOption(const std::string& option);

// Height of the plan's texts on paper, mm.
inline constexpr double kFullSizeTextSize = 3.5;

// The angles a model is built with (degrees): each wing trapezoid's
// dihedral from the root, the V-tail's. The plan lays every panel flat.
struct BuiltAngles {
  std::vector<double> wing_dihedral;
  double tail_v_angle = 0;
};

// The part as it is built: the closed outline of each surface in it (the
// half wing is the right half, closed along its root rib), the chord line at
// every station, the mean chord of each surface with its length ("lµ 205.3")
// and, between wing and tailplane, the centre line. `bounds` holds all of it
// with a border. A part with dihedral or a V-tail says below it that each
// trapezoid lies flat, as on the building board, and which angles it is
// built with. Throws MessageError for the tailplane of a flying wing.
PlanDrawing FullSizeDrawing(const ModelPlanform& model, PlanPart part, const BuiltAngles& angles = {});

}  // namespace trimmora::plan
