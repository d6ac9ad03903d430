// The commands of the window: the menu "Datei" with the model-file commands,
// printing and "Ende", "Info" and "Hilfe" in the menu bar, and the two buttons
// "Rechnen" and "Profildatei".
#pragma once

#include "app/window_layout.h"

class QMainWindow;

namespace trimmora {
struct CalcState;
}

namespace trimmora::app {

class TAboutBox1;
class UiPrompts;
class WidgetSheet;
struct DialogState;

class WindowCommands {
 public:
  WindowCommands(QMainWindow& window, TAboutBox1& about_box, WidgetSheet& sheet, CalcState& state,
                 DialogState& dialogs, UiPrompts& prompts)
      : window_(window), about_box_(about_box), sheet_(sheet), state_(state), dialogs_(dialogs), prompts_(prompts) {}

  // Runs a menu command; an error goes to the error box.
  void Run(MenuCommand command);

  void OnRun();          // "Rechnen"
  void OnAirfoilFile();  // "Profildatei"

  void OnNew();
  void OnOpen();
  void OnSave();
  void OnSaveAs();
  void OnPrint();
  void OnPrinterSetup();
  void OnExit();
  void OnAbout();
  void OnHelp();

 private:
  QMainWindow& window_;
  TAboutBox1& about_box_;
  WidgetSheet& sheet_;
  CalcState& state_;
  DialogState& dialogs_;
  UiPrompts& prompts_;
};

}  // namespace trimmora::app
