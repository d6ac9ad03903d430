/*
 * Turns a tiled plan into paper pages at true scale. TiledPlanPdf sets a PDF writer to the paper
 * and orientation from TiledPlanPageLayout, then hands it to PaintTiledPlan, which accepts other
 * paged devices as well. The caller must set the device's page layout first, since the painting
 * takes only the resolution from it.
 */
#include "plan_qt/full_size_output.h"

#include <QBuffer>
#include <QPageSize>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QPdfWriter>

#include "common/errors.h"
#include "common/translatable.h"
#include "plan_qt/plan_painter.h"

namespace trimmora::plan {

namespace {

// Dots per inch of the PDF: fine enough that rounding to its dots stays far
// below what a printer shows.
constexpr int kPdfResolution = 1200;

}  // namespace

QPageSize PaperPageSize(Paper paper) {
  switch (paper) {
    case Paper::A4:
      return QPageSize(QPageSize::A4);
    case Paper::A3:
      return QPageSize(QPageSize::A3);
    case Paper::Letter:
      return QPageSize(QPageSize::Letter);
  }
  return QPageSize(QPageSize::A4);
}

QPageLayout TiledPlanPageLayout(const TiledPlan& plan) {
  return QPageLayout(PaperPageSize(plan.paper), plan.landscape ? QPageLayout::Landscape : QPageLayout::Portrait,
                     QMarginsF(0, 0, 0, 0), QPageLayout::Millimeter);
}

void PaintTiledPlan(QPagedPaintDevice& device, const TiledPlan& plan) {
  QPainter painter;
  if (!painter.begin(&device)) {
    throw MessageError(Translated(QT_TRANSLATE_NOOP("Trimmora", "Der Drucker lässt sich nicht öffnen")));
  }
  // Device dots per millimetre, from the horizontal resolution alone: 1200 dpi gives 1200 / 25.4,
  // about 47.24.
  const double device_per_mm = device.logicalDpiX() / 25.4;
  for (std::size_t i = 0; i < plan.pages.size(); ++i) {
    // begin() has already opened the first page, so a plan of three pages calls newPage() twice.
    if (i > 0 && !device.newPage()) {
      throw MessageError(Translated(QT_TRANSLATE_NOOP("Trimmora", "Der Drucker nimmt keine weitere Seite an")));
    }
    PaintPlanPage(painter, plan, plan.pages[i], device_per_mm);
  }
  painter.end();
}

std::string TiledPlanPdf(const TiledPlan& plan, const std::string& title) {
  QBuffer buffer;
  buffer.open(QIODevice::WriteOnly);
  {
    // The inner scope destroys the writer before the buffer is read, so the bytes are those of a
    // finished document.
    QPdfWriter pdf(&buffer);
    pdf.setTitle(QString::fromStdString(title));
    pdf.setCreator(QStringLiteral("Trimmora"));
    pdf.setResolution(kPdfResolution);
    pdf.setPageLayout(TiledPlanPageLayout(plan));
    PaintTiledPlan(pdf, plan);
  }
  return std::string(buffer.data().constData(), static_cast<std::size_t>(buffer.data().size()));
}

}  // namespace trimmora::plan
