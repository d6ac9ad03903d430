// Paints the planform drawing with Qt on any paint device: a widget, a
// printer, a PDF or SVG writer, an image.
#pragma once

#include <QRectF>

#include "plan/plan_drawing.h"
#include "plan/plan_tiling.h"

class QPainter;

namespace trimmora::plan {

// Draws the whole drawing scaled to fit `target` (device coordinates of the
// painter), centred, anti-aliased. Colours are told apart in black and white
// too: line widths and dash patterns differ as well as hues. Paints no
// background.
void PaintPlan(QPainter& painter, const PlanDrawing& drawing, const QRectF& target);

// Line widths of the plan at full size, mm: the base width each role draws a
// multiple of, and the widest line, thin enough to cut along.
inline constexpr double kFullSizeLineWidth = 0.12;
inline constexpr double kFullSizeMaxLineWidth = 0.3;

// One page of the tiled plan at true scale: the plan inside the page's
// window, outlines not filled, then the page's marks. The painter's origin is
// the paper's top-left corner, in `device_per_mm` units per millimetre.
void PaintPlanPage(QPainter& painter, const TiledPlan& plan, const PlanPage& page, double device_per_mm);

}  // namespace trimmora::plan
