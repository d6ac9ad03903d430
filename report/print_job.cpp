#include "report/print_job.h"

#include <fcntl.h>
#include <unistd.h>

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
#include <cerrno>

#include "common/errors.h"
#include "common/file_error.h"
#include "report/page_painter.h"
#include "report/result_printout.h"

namespace trimmora {

namespace {

void RequireGuiApplication() {
  if (qobject_cast<QGuiApplication*>(QCoreApplication::instance()) == nullptr) {
    throw MessageError("Der Bericht braucht eine laufende Qt-Oberfläche (QGuiApplication)");
  }
}

void WriteBytes(const std::string& path, const QByteArray& bytes) {
  const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
  if (fd < 0) ThrowFileError(errno);
  const char* data = bytes.constData();
  std::size_t left = static_cast<std::size_t>(bytes.size());
  while (left > 0) {
    const ssize_t n = ::write(fd, data, left);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) {
      const int err = n < 0 ? errno : ENOSPC;
      ::close(fd);
      ThrowFileError(err);
    }
    data += n;
    left -= static_cast<std::size_t>(n);
  }
  if (::close(fd) != 0) ThrowFileError(errno);
}

}  // namespace

bool HasDefaultPrinter() { return !QPrinterInfo::defaultPrinter().isNull(); }

bool HasUsablePrinter(const QPrinter& printer) {
  if (printer.outputFormat() == QPrinter::PdfFormat) return !printer.outputFileName().isEmpty();
  const QString name = printer.printerName();
  if (!name.isEmpty()) return !QPrinterInfo::printerInfo(name).isNull();
  return HasDefaultPrinter();
}

void PrintResultReport(QPrinter& printer, const SheetTexts& sheets, const CalcState& state) {
  RequireGuiApplication();
  if (!HasUsablePrinter(printer)) throw MessageError(kNoDefaultPrinterMessage);
  // The page is built before the job begins: a job is never left half open.
  const std::vector<ReportText> page = BuildResultPrintout(sheets, state);
  printer.setPageOrientation(QPageLayout::Portrait);
  printer.setDocName(QString());
  QPainter painter;
  if (!painter.begin(&printer)) throw MessageError(kPrinterUnavailableMessage);
  PaintReportPage(painter, page);
  painter.end();
}

void WriteReportPdf(const std::string& path, const SheetTexts& sheets, const CalcState& state) {
  RequireGuiApplication();
  const std::vector<ReportText> page = BuildResultPrintout(sheets, state);
  QByteArray bytes;
  {
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QPdfWriter writer(&buffer);
    writer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(0, 0, 0, 0)));
    writer.setResolution(1200);
    writer.setTitle(QString());
    writer.setCreator(QStringLiteral("Trimmora"));
    QPainter painter;
    if (!painter.begin(&writer)) throw MessageError("Die PDF-Seite konnte nicht erzeugt werden");
    PaintReportPage(painter, page);
    painter.end();
  }
  WriteBytes(path, bytes);
}

}  // namespace trimmora
