// Paints the planform drawing with Qt on any paint device: a widget, a
// printer, a PDF or SVG writer, an image.
#pragma once

#include <QRectF>

#include "plan/plan_drawing.h"

class QPainter;

namespace trimmora::plan {

// Draws the whole drawing scaled to fit `target` (device coordinates of the
// painter), centred, anti-aliased. Colours are told apart in black and white
// too: line widths and dash patterns differ as well as hues. Paints no
// background.
void PaintPlan(QPainter& painter, const PlanDrawing& drawing, const QRectF& target);

}  // namespace trimmora::plan
