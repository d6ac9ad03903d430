// "Drucken": the report page as one print job, and the same page as an A4
// PDF file for the command-line companion.
//
// The printer is the application's current QPrinter: the one "Drucker
// einstellen" chose, or the platform's default. On Linux the printer set-up
// dialog for "Drucker einstellen" should be a QPrintDialog on that QPrinter:
// its printer list always holds "Print to File (PDF)" (Qt's own PDF output),
// so a builder without any installed printer still gets the page as a PDF
// file. QPageSetupDialog sets paper and margins only and offers no choice of
// printer or file. Whatever the dialog chose stays in the QPrinter; the
// report changes only its orientation (always portrait) and document name.
// A QPrinter made with QPrinter::HighResolution keeps the glyphs crisp; the
// page looks the same at any resolution.
#pragma once

#include <string>

#include "calc/calc_result.h"
#include "calc/sheet_access.h"
#include "common/safe_save.h"
#include "common/translatable.h"

class QPrinter;

namespace trimmora {

// The message when there is no printer to print on (the error box adds ".").
inline constexpr const char* kNoDefaultPrinterMessage =
    QT_TRANSLATE_NOOP("Trimmora", "Zur Zeit ist kein Standard-Drucker gewählt");
// The message when the chosen printer cannot take the job.
inline constexpr const char* kPrinterUnavailableMessage =
    QT_TRANSLATE_NOOP("Trimmora", "Operation auf ausgewähltem Drucker nicht verfügbar");

// True when the platform has a default printer.
bool HasDefaultPrinter();

// True when `printer` can take a job: it writes a PDF file, or it names a
// printer the platform knows, or (no name chosen) the platform has a default
// printer. The window checks this before "Drucken" and shows
// kNoDefaultPrinterMessage when it is false.
bool HasUsablePrinter(const QPrinter& printer);

// ErgebnisDrucken1Click without the window: sets portrait, begins one job
// with an empty document name, draws the page and ends the job. Throws
// MessageError with kNoDefaultPrinterMessage when HasUsablePrinter is false
// and with kPrinterUnavailableMessage when the printer refuses the job;
// nothing is printed then. Needs a QGuiApplication.
void PrintResultReport(QPrinter& printer, const SheetTexts& sheets, const CalcResult& result);

// The same page as a one-page A4 portrait PDF without margins, so the report
// coordinates are page coordinates. The page is made in memory first and
// saved with SaveFileSafely when it is complete, so a failed write leaves an
// existing file as it was. `writer` is for tests. Throws FileError when the
// file cannot be written, MessageError when no QGuiApplication exists.
void WriteReportPdf(const std::string& path, const SheetTexts& sheets, const CalcResult& result,
                    const ChunkWriter& writer = {});

}  // namespace trimmora
