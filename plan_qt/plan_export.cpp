/*
 * Renders a plan drawing into the bytes of an SVG, PNG, PDF or DXF file and saves them.
 * SavePlanFile takes the format from the path and throws before any rendering if there is none;
 * PlanFileBytes then picks the function for that format. The three Qt formats share PaintPlan and
 * differ in device and target rectangle, while DXF needs no painter. The trim tables reach only
 * the PDF.
 */
#include "plan_qt/plan_export.h"

#include <QBuffer>
#include <QImage>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QSvgGenerator>
#include <algorithm>
#include <cmath>

#include "common/errors.h"
#include "common/safe_save.h"
#include "common/translatable.h"
#include "plan/plan_dxf.h"
#include "plan_qt/plan_painter.h"
#include "plan_qt/trim_page_painter.h"

namespace trimmora::plan {

namespace {

// Pixels of the longer side of a PNG and of an SVG's canvas.
constexpr int kImageSide = 2400;

// The longer side gets kImageSide pixels and the other follows the aspect: bounds 2000 wide and
// 500 high give 2400 x 600. The 1e-9 avoids a division by zero for a drawing without width, and
// the minimum of 1 keeps a very flat or narrow one from rounding to an empty canvas.
QSize CanvasSize(const PlanDrawing& d) {
  const double aspect = d.bounds.Height() / std::max(d.bounds.Width(), 1e-9);
  if (aspect <= 1) return {kImageSide, std::max(1, static_cast<int>(std::lround(kImageSide * aspect)))};
  return {std::max(1, static_cast<int>(std::lround(kImageSide / aspect))), kImageSide};
}

std::string Bytes(const QByteArray& a) { return std::string(a.constData(), static_cast<std::size_t>(a.size())); }

std::string SvgBytes(const PlanDrawing& d, const QString& title) {
  QBuffer buffer;
  buffer.open(QIODevice::WriteOnly);
  QSvgGenerator svg;
  svg.setOutputDevice(&buffer);
  const QSize size = CanvasSize(d);
  svg.setSize(size);
  svg.setViewBox(QRect(QPoint(0, 0), size));
  svg.setTitle(title);
  svg.setDescription(QString::fromStdString(Translated(QT_TRANSLATE_NOOP("Trimmora", "Grundriss"))));
  QPainter painter(&svg);
  painter.fillRect(QRect(QPoint(0, 0), size), Qt::white);
  PaintPlan(painter, d, QRectF(QPointF(0, 0), size));
  // The generator writes the document out when painting ends, so the buffer must not be read
  // before this.
  painter.end();
  return Bytes(buffer.data());
}

std::string PngBytes(const PlanDrawing& d) {
  QImage image(CanvasSize(d), QImage::Format_RGB32);
  // A new QImage has uninitialised pixels, and PaintPlan does not paint the background.
  image.fill(Qt::white);
  QPainter painter(&image);
  PaintPlan(painter, d, QRectF(image.rect()));
  painter.end();
  QBuffer buffer;
  buffer.open(QIODevice::WriteOnly);
  if (!image.save(&buffer, "PNG")) {
    throw TrimmoraError(Translated(QT_TRANSLATE_NOOP("Trimmora", "Das PNG-Bild konnte nicht erzeugt werden.")));
  }
  return Bytes(buffer.data());
}

std::string PdfBytes(const PlanDrawing& d, const QString& title, const trim::TrimTables* tables) {
  QBuffer buffer;
  buffer.open(QIODevice::WriteOnly);
  {
    QPdfWriter pdf(&buffer);
    pdf.setTitle(title);
    pdf.setCreator(QStringLiteral("Trimmora"));
    pdf.setResolution(600);
    pdf.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Landscape, QMarginsF(10, 10, 10, 10),
                                  QPageLayout::Millimeter));
    // Declared after the writer, the painter is destroyed first and ends the document while the
    // writer still exists.
    QPainter painter(&pdf);
    // Width and height cover the area inside the margins, 277 x 190 mm or roughly 6540 x 4490
    // dots, and the painter's origin is that area's corner.
    PaintPlan(painter, d, QRectF(0, 0, pdf.width(), pdf.height()));
    if (tables) {
      pdf.newPage();
      PaintTrimPage(painter, *tables, title, QRectF(0, 0, pdf.width(), pdf.height()));
    }
  }
  return Bytes(buffer.data());
}

}  // namespace

std::string PlanFileBytes(const PlanDrawing& d, PlanFormat format, const std::string& title,
                          const trim::TrimTables* tables) {
  const QString t = QString::fromStdString(title);
  switch (format) {
    case PlanFormat::Svg:
      return SvgBytes(d, t);
    case PlanFormat::Png:
      return PngBytes(d);
    case PlanFormat::Pdf:
      return PdfBytes(d, t, tables);
    case PlanFormat::Dxf:
      return PlanDxf(d);
  }
  return {};
}

void SavePlanFile(const std::string& path, const PlanDrawing& d, const std::string& title,
                  const trim::TrimTables* tables) {
  const std::optional<PlanFormat> format = PlanFormatOf(path);
  if (!format) {
    throw TrimmoraError(Translated(
        QT_TRANSLATE_NOOP("Trimmora", "Unbekanntes Dateiformat: Der Name muss auf .svg, .png, .pdf oder .dxf enden.")));
  }
  SaveFileSafely(path, PlanFileBytes(d, *format, title, tables));
}

}  // namespace trimmora::plan
