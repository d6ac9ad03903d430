// Builds the planform drawing: top view as built (each station where its
// folded rib lies seen from above), nose up, both halves, and below it the
// front view in the same scale.
#pragma once

#include "plan/plan_drawing.h"
#include "plan/plan_inputs.h"

namespace trimmora::plan {

// The outlines of wing and tailplane, the centre line, the mean chords at
// their stations on both halves, the wing's own neutral point, the model's
// neutral points as labelled ticks across the centre line, the CG band of the
// lattice with the CG symbol, the sheet's CG positions the lattice warns
// about, the front view (dihedral, V-tail, tail height, with the angles
// written beside their panels), a scale bar and the model name. Texts never overlap. Texts are a
// fixed share of the model's size, or `min_text_size` (mm) where that is
// larger: a small window asks for it so that its labels stay readable.
PlanDrawing BuildPlanDrawing(const PlanInputs& inputs, double min_text_size = 0);

}  // namespace trimmora::plan
