// The application object: title "Trimmora", the window style, and the error
// box for any error that reaches the event loop.
#pragma once

#include <QApplication>

namespace trimmora::app {

class UiPrompts;

class TrimmoraApplication : public QApplication {
  Q_OBJECT
 public:
  TrimmoraApplication(int& argc, char** argv);
  // Where errors that no handler caught are shown.
  void SetPrompts(UiPrompts* prompts) { prompts_ = prompts; }
  bool notify(QObject* receiver, QEvent* event) override;

 private:
  UiPrompts* prompts_ = nullptr;
};

// Name, version and the German texts (Qt's own translated); needs no
// display.
void SetUpIdentity(QCoreApplication& app);
// The above, and the window style and icon; the tests call it too.
void SetUpApplication(QApplication& app);

}  // namespace trimmora::app
