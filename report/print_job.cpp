/*
 * Sends the report page to a printer or into a PDF file. Both ways require a QGuiApplication,
 * build the texts with BuildResultPrintout and draw them with PaintReportPage, so paper and file
 * share one layout. Printing paints straight into the job, while the PDF is completed in memory
 * before SaveFileSafely receives it.
 */
#include "report/print_job.h"

#include <QBuffer>
#include <QByteArray>
#include <QGuiApplication>
#include <QMarginsF>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QPrinter>
#include <QPrinterInfo>
#include <string_view>

#include "common/errors.h"
#include "common/translatable.h"
#include "report/page_painter.h"
#include "report/result_printout.h"

namespace trimmora {

namespace {

void RequireGuiApplication() {
  // qobject_cast passes null through, so having no application object fails here just as a plain
  // QCoreApplication does.
  if (qobject_cast<QGuiApplication*>(QCoreApplication::instance()) == nullptr) {
    throw MessageError(
        Translated(QT_TRANSLATE_NOOP("Trimmora", "Der Bericht braucht eine laufende Qt-Oberfläche (QGuiApplication)")));
  }
}

// The page as the bytes of a one-page A4 PDF without margins.
QByteArray PdfPage(const std::vector<ReportText>& page) {
  QByteArray bytes;
  {
    // The writer and its buffer are gone before the bytes are handed on.
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QPdfWriter pdf(&buffer);
    pdf.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(0, 0, 0, 0)));
    pdf.setResolution(1200);
    pdf.setTitle(QString());
    pdf.setCreator(QStringLiteral("Trimmora"));
    QPainter painter;
    if (!painter.begin(&pdf)) {
      throw MessageError(Translated(QT_TRANSLATE_NOOP("Trimmora", "Die PDF-Seite konnte nicht erzeugt werden")));
    }
    PaintReportPage(painter, page);
    painter.end();
  }
  return bytes;
}

}  // namespace

bool HasDefaultPrinter() { return !QPrinterInfo::defaultPrinter().isNull(); }

bool HasUsablePrinter(const QPrinter& printer) {
  // PDF output is judged by its file name alone, so it works without any installed printer.
  if (printer.outputFormat() == QPrinter::PdfFormat) return !printer.outputFileName().isEmpty();
  const QString name = printer.printerName();
  // A named printer the platform does not know is refused; the default printer does not stand in
  // for it.
  if (!name.isEmpty()) return !QPrinterInfo::printerInfo(name).isNull();
  return HasDefaultPrinter();
}

void PrintResultReport(QPrinter& printer, const SheetTexts& sheets, const CalcResult& result) {
  RequireGuiApplication();
  if (!HasUsablePrinter(printer)) throw MessageError(Translated(kNoDefaultPrinterMessage));
  // The page is built before the job begins: a job is never left half open.
  const std::vector<ReportText> page = BuildResultPrintout(sheets, result);
  // Orientation and document name are set before begin() so that they apply to this job and its
  // first page.
  printer.setPageOrientation(QPageLayout::Portrait);
  printer.setDocName(QString());
  QPainter painter;
  if (!painter.begin(&printer)) throw MessageError(Translated(kPrinterUnavailableMessage));
  PaintReportPage(painter, page);
  painter.end();
}

void WriteReportPdf(const std::string& path, const SheetTexts& sheets, const CalcResult& result,
                    const ChunkWriter& writer) {
  RequireGuiApplication();
  const QByteArray bytes = PdfPage(BuildResultPrintout(sheets, result));
  // The size is passed explicitly because PDF data can contain zero bytes; the view borrows from
  // `bytes`, which outlives the save.
  SaveFileSafely(path, std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())), writer);
}

}  // namespace trimmora
