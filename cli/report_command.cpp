// trimmora-cli report MODEL.dam -o REPORT.pdf
//
// Loads the model as "Öffnen" does into a fresh program, runs one calculation
// as "Rechnen" does and writes the page "Drucken" would print as a one-page
// A4 PDF. Runs without a display: Qt's offscreen platform is used unless
// QT_QPA_PLATFORM says otherwise.
#include <cstdio>
#include <exception>
#include <memory>
#include <optional>
#include <string>

#include "cli/command_line.h"
#include "cli/commands.h"
#include "cli/companion_language.h"
#include "cli/model_run.h"
#include "common/translatable.h"

#ifdef TRIMMORA_HAVE_REPORT
#include "cli/headless_qt.h"
#include "common/errors.h"
#include "common/output_target.h"
#include "report/print_job.h"
#endif

namespace trimmora::cli {

#ifdef TRIMMORA_HAVE_REPORT

int RunReport(const Args& args) {
  const std::optional<CommandLine> line = CommandLine::Read("report", args, {kOutputOption});
  std::string model, output;
  if (!line || !line->ModelAndOutput(model, output)) return 2;
  auto run = std::make_unique<ModelRun>();
  LoadAndRun(model, *run);
  if (run->open_error)
    std::fprintf(stderr, Localized(QT_TRANSLATE_NOOP("Trimmora", "Fehler beim Öffnen: %s\n")),
                 run->open_error->c_str());
  if (run->result.message)
    std::fprintf(stderr, Localized(QT_TRANSLATE_NOOP("Trimmora", "Meldung: %s\n")),
                 Translated(run->result.message->c_str()).c_str());

  // Fonts and the PDF writer need a GUI application; without a display the
  // offscreen platform serves.
  const auto app = StartHeadlessGui();
  try {
    CheckOutputTarget(output, {model});
    WriteReportPdf(output, run->sheet, run->result);
  } catch (const std::exception& e) {
    std::fprintf(stderr, Localized(QT_TRANSLATE_NOOP("Trimmora", "Bericht nicht geschrieben: %s\n")),
                 ErrorBoxText(e).c_str());
    return 1;
  }
  return run->open_error || run->result.message ? 1 : 0;
}

#else

int RunReport(const Args&) {
  std::fputs(Localized(QT_TRANSLATE_NOOP("Trimmora",
                                         "trimmora-cli report: in diesem Build nicht verfügbar (ohne Qt gebaut)\n")),
             stderr);
  return 2;
}

#endif

}  // namespace trimmora::cli
