// Keeping labels apart: labels stacked in a column move as little as they
// must so that no two overlap, and free labels step aside from those placed.
#pragma once

#include <vector>

#include "plan/plan_drawing.h"

namespace trimmora::plan {

// Heights for labels of one column that want to sit at `wanted` (y, up
// positive): each at least `spacing` from the next, in the order of their
// wishes, and otherwise as close to them as possible (least squares). The
// result is in the order of `wanted`.
std::vector<double> StaggerLabels(const std::vector<double>& wanted, double spacing);

// Moves `text` down until its box overlaps none of `taken`, each time to
// `gap` below the box it met.
void StepClear(Text& text, const std::vector<Box>& taken, double gap);

}  // namespace trimmora::plan
