// The drawing of the program icon: a glider seen from above with the balance
// mark at its centre of gravity, in colours of the classic sixteen-colour
// palette. Only the icon generator uses it; the program loads the rendered
// pictures from its resources.
#pragma once

#include <QImage>

class QPainter;

namespace trimmora::app {

// Paints the icon into the square (0, 0, size, size).
void PaintProgramIcon(QPainter& painter, double size);
// The picture at `size` × `size` pixels.
QImage RenderProgramIcon(int size);

}  // namespace trimmora::app
