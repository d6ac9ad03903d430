#include "app/main_window/application.h"

#include <clocale>

#include "app/dialogs/ui_prompts.h"
#include "app/main_window/command_line.h"
#include "app/main_window/program_icon.h"
#include "app/main_window/translation.h"
#include "app/main_window/window_style.h"

namespace trimmora::app {

TrimmoraApplication::TrimmoraApplication(int& argc, char** argv) : QApplication(argc, argv) { SetUpApplication(*this); }

void SetUpIdentity(QCoreApplication& app) {
  QCoreApplication::setApplicationName(QStringLiteral("Trimmora"));
  QCoreApplication::setApplicationVersion(ProgramVersion());
  UseLanguage(app, Language::German);
}

void SetUpApplication(QApplication& app) {
  // Qt takes the desktop's locale for the C library as well; numbers the
  // program writes through it (the DXF of the drawing) keep "." as their
  // decimal point whatever the desktop's language.
  std::setlocale(LC_NUMERIC, "C");
  SetUpIdentity(app);
  QApplication::setStyle(new WindowStyle);
  // The desktop matches the window to its menu entry (and takes the large
  // icons from the icon theme) by this name.
  QGuiApplication::setDesktopFileName(QStringLiteral("de.trimmora.Trimmora"));
  app.setWindowIcon(ProgramIcon());
}

bool TrimmoraApplication::notify(QObject* receiver, QEvent* event) {
  // Every handler of the window catches its own errors; this is the last
  // net, so that an error never ends the program.
  try {
    return QApplication::notify(receiver, event);
  } catch (...) {
    if (prompts_ != nullptr) ShowCurrentError(*prompts_);
  }
  return false;
}

}  // namespace trimmora::app
