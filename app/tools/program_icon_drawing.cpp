#include "app/tools/program_icon_drawing.h"

#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <algorithm>

namespace trimmora::app {

namespace {

// The sixteen colours used.
const QColor kBlack(0, 0, 0);
const QColor kNavy(0, 0, 128);
const QColor kTeal(0, 128, 128);
const QColor kGray(128, 128, 128);
const QColor kRed(255, 0, 0);
const QColor kYellow(255, 255, 0);
const QColor kWhite(255, 255, 255);
const QColor kAqua(0, 255, 255);

void DrawGlider(QPainter& p) {
  // Everything in a 32 × 32 grid; the caller scales.
  // Round backdrop of sky.
  p.setPen(QPen(kNavy, 1));
  p.setBrush(kAqua);
  p.drawEllipse(QRectF(0.5, 0.5, 31, 31));

  // Fuselage from the nose to the fin.
  p.setPen(Qt::NoPen);
  p.setBrush(kGray);
  p.drawRoundedRect(QRectF(14.5, 4, 3, 25), 1.5, 1.5);
  p.setBrush(kTeal);
  p.drawEllipse(QRectF(14.8, 5.5, 2.4, 3.5));  // canopy

  // Wing: two tapered halves with a slight sweep, leading edge up.
  QPainterPath wing;
  wing.moveTo(16, 9);
  wing.lineTo(29, 11);
  wing.lineTo(29.5, 13.5);
  wing.lineTo(16, 15);
  wing.lineTo(2.5, 13.5);
  wing.lineTo(3, 11);
  wing.closeSubpath();
  p.setPen(QPen(kBlack, 1));
  p.setBrush(kYellow);
  p.drawPath(wing);

  // Tailplane.
  QPainterPath tail;
  tail.moveTo(16, 24);
  tail.lineTo(22, 25);
  tail.lineTo(22, 26.5);
  tail.lineTo(16, 27);
  tail.lineTo(10, 26.5);
  tail.lineTo(10, 25);
  tail.closeSubpath();
  p.setBrush(kRed);
  p.drawPath(tail);

  // The balance mark: a circle quartered black and white.
  const QRectF cg(12.5, 10.5, 7, 7);
  p.setPen(Qt::NoPen);
  p.setBrush(kWhite);
  p.drawEllipse(cg);
  p.setBrush(kBlack);
  p.drawPie(cg, 0 * 16, 90 * 16);
  p.drawPie(cg, 180 * 16, 90 * 16);
  p.setPen(QPen(kBlack, 0.8));
  p.setBrush(Qt::NoBrush);
  p.drawEllipse(cg);
}

}  // namespace

void PaintProgramIcon(QPainter& painter, double size) {
  painter.save();
  painter.setRenderHint(QPainter::Antialiasing, true);
  painter.scale(size / 32.0, size / 32.0);
  DrawGlider(painter);
  painter.restore();
}

QImage RenderProgramIcon(int size) {
  // Drawn large and smoothed down, so that the small sizes keep clean edges.
  const int canvas = std::max(size, 256);
  QImage image(canvas, canvas, QImage::Format_ARGB32_Premultiplied);
  image.fill(Qt::transparent);
  {
    QPainter painter(&image);
    PaintProgramIcon(painter, canvas);
  }
  if (canvas == size) return image;
  return image.scaled(size, size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

}  // namespace trimmora::app
