#include "cli/headless_qt.h"

#include <QString>
#include <QtGlobal>
#include <clocale>
#include <cstdio>

namespace trimmora::cli {

namespace {

// Qt's notes about the headless session (a missing XDG_RUNTIME_DIR and the
// like) are no concern of the user; real warnings still reach stderr.
void QuietQtMessages(QtMsgType type, const QMessageLogContext&, const QString& message) {
  if (type == QtDebugMsg || type == QtInfoMsg) return;
  if (type == QtWarningMsg && message.startsWith(QStringLiteral("QStandardPaths:"))) return;
  std::fprintf(stderr, "%s\n", message.toLocal8Bit().constData());
}

}  // namespace

std::unique_ptr<QGuiApplication> StartHeadlessGui() {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  qInstallMessageHandler(QuietQtMessages);
  if (QCoreApplication::instance() != nullptr) return nullptr;
  static int argc = 1;
  static char name[] = "trimmora-cli";
  static char* argv[] = {name, nullptr};
  auto app = std::make_unique<QGuiApplication>(argc, argv);
  // Qt has taken the user's locale for the C library; the files written next
  // (the DXF through dxflib) keep "." as their decimal point.
  std::setlocale(LC_NUMERIC, "C");
  return app;
}

}  // namespace trimmora::cli
