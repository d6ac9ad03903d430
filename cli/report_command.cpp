// trimmora-cli report MODEL.dam -o REPORT.pdf
//
// Loads the model as "Öffnen" does into a fresh program, runs one calculation
// as "Rechnen" does and writes the page "Drucken" would print as a one-page
// A4 PDF. Runs without a display: Qt's offscreen platform is used unless
// QT_QPA_PLATFORM says otherwise.
#include <cstdio>
#include <exception>
#include <memory>
#include <string>

#include "cli/commands.h"
#include "cli/model_run.h"

#ifdef TRIMMORA_HAVE_REPORT
#include <QGuiApplication>
#include <QString>
#include <QtGlobal>

#include "common/errors.h"
#include "report/print_job.h"
#endif

namespace trimmora::cli {

#ifdef TRIMMORA_HAVE_REPORT

namespace {

struct ReportArgs {
  std::string model;
  std::string output;
};

// Qt's notes about the headless session (a missing XDG_RUNTIME_DIR and the
// like) are no concern of the user; real warnings still reach stderr.
void QuietQtMessages(QtMsgType type, const QMessageLogContext&, const QString& message) {
  if (type == QtDebugMsg || type == QtInfoMsg) return;
  if (type == QtWarningMsg && message.startsWith(QStringLiteral("QStandardPaths:"))) return;
  std::fprintf(stderr, "%s\n", message.toLocal8Bit().constData());
}

bool ParseReportArgs(const Args& args, ReportArgs& out) {
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& a = args[i];
    if (a == "-o") {
      if (i + 1 >= args.size() || !out.output.empty() || args[i + 1].empty()) return false;
      out.output = args[++i];
    } else if (!a.empty() && a[0] == '-' && a != "-") {
      return false;
    } else if (out.model.empty() && !a.empty()) {
      out.model = a;
    } else {
      return false;
    }
  }
  return !out.model.empty() && !out.output.empty();
}

}  // namespace

int RunReport(const Args& args) {
  ReportArgs parsed;
  if (!ParseReportArgs(args, parsed)) {
    std::fputs(kUsage, stderr);
    return 2;
  }
  auto run = std::make_unique<ModelRun>();
  LoadAndRun(parsed.model, *run);
  if (run->open_error) std::fprintf(stderr, "Fehler beim Öffnen: %s\n", run->open_error->c_str());
  if (run->message) std::fprintf(stderr, "Meldung: %s\n", run->message->c_str());

  // Fonts and the PDF writer need a GUI application; without a display the
  // offscreen platform serves.
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  qInstallMessageHandler(QuietQtMessages);
  std::unique_ptr<QGuiApplication> app;
  if (QCoreApplication::instance() == nullptr) {
    static int argc = 1;
    static char name[] = "trimmora-cli";
    static char* argv[] = {name, nullptr};
    app = std::make_unique<QGuiApplication>(argc, argv);
  }
  try {
    WriteReportPdf(parsed.output, run->sheet, run->state);
  } catch (const std::exception& e) {
    std::fprintf(stderr, "Bericht nicht geschrieben: %s\n", ErrorBoxText(e).c_str());
    return 1;
  }
  return run->open_error || run->message ? 1 : 0;
}

#else

int RunReport(const Args&) {
  std::fputs("trimmora-cli report: in diesem Build nicht verfügbar (ohne Qt gebaut)\n", stderr);
  return 2;
}

#endif

}  // namespace trimmora::cli
