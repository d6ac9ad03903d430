// Trimmora: centre of gravity and decalage of a model aircraft.
#include <QTimer>

#include "app/dialogs/ui_prompts.h"
#include "app/main_window/application.h"
#include "app/main_window/command_line.h"
#include "app/main_window/main_window.h"
#include "app/main_window/translation.h"

int main(int argc, char** argv) {
  // Help, version and usage errors are answered before anything needs a
  // display.
  trimmora::app::CommandLine line;
  if (const int status = trimmora::app::AnswerCommandLine(argc, argv, line); line.exit_now) return status;

  trimmora::app::TrimmoraApplication app(argc, argv);
  trimmora::app::UseLanguage(app, trimmora::app::ChosenLanguage(line.language));
  trimmora::app::QtUiPrompts prompts;
  app.SetPrompts(&prompts);
  trimmora::app::MainWindow window(prompts);
  prompts.SetOwner(&window);
  window.ShowCentred();
  // A model named on the command line opens as "Öffnen" would, once the
  // window is up.
  if (!line.model_file.isEmpty()) {
    QTimer::singleShot(0, &window, [&window, &line] { window.OpenModelFile(line.model_file); });
  }
  return app.exec();
}
