// The commands of the window: the menu "Datei" with the model-file commands,
// printing and "Ende", "Info" and "Hilfe" in the menu bar, and the two buttons
// "Rechnen" and "Profildatei".
#pragma once

#include <QPointer>
#include <QString>
#include <string>
#include <vector>

#include "app/window_layout.h"

class QMainWindow;

namespace trimmora {
struct CalcState;
}

namespace trimmora::app {

class ModelSetupStore;
class PlanWindow;
class TAboutBox1;
class UiPrompts;
class WidgetSheet;
struct DialogState;

class WindowCommands {
 public:
  // The entries as they stand count as saved.
  WindowCommands(QMainWindow& window, WidgetSheet& sheet, CalcState& state, DialogState& dialogs,
                 UiPrompts& prompts, const ModelSetupStore& setup);

  // Runs a menu command; an error goes to the error box.
  void Run(MenuCommand command);

  void OnRun();          // "Rechnen"
  void OnAirfoilFile();  // "Profildatei"

  void OnNew();
  void OnOpen();
  void OnSave();
  void OnSaveAs();
  void OnExport();  // "Exportieren…"
  void OnPrint();
  void OnPrinterSetup();
  void OnExit();
  void OnPlanView();  // "Ansicht" → "Grundriss…"
  void OnAbout();
  void OnHelp();

  // Opens a model named from outside (the command line, a dropped file) as
  // "Öffnen" does after its dialog.
  void OpenFile(const QString& path);

  // Before the entries are replaced or the program ends: when they differ
  // from what was last opened or saved, asks whether to save them. False
  // when the user cancels or the save fails; then everything stays.
  bool MayDiscardEntries();

  // The window "Grundriss" once it has been opened, else null.
  PlanWindow* PlanView() const { return plan_window_; }
  // The About box once "Info" has shown it, else null: it is made on first
  // use, so that start-up does not build it.
  TAboutBox1* AboutBox() const { return about_box_; }

 private:
  void LoadOpenedFile();
  // The save steps of "Speichern" and "Speichern unter"; the latter returns
  // false when its dialog is cancelled.
  void SaveToOpenedFile();
  bool SaveWithDialog();
  void MarkSaved();

  QMainWindow& window_;
  WidgetSheet& sheet_;
  CalcState& state_;
  DialogState& dialogs_;
  UiPrompts& prompts_;
  const ModelSetupStore& setup_;
  // The texts of the entries as last opened, saved or emptied by "Neu".
  std::vector<std::string> saved_entries_;
  // The file the entries were last opened from or saved to; empty for a
  // model begun with "Neu".
  QString current_file_;
  QPointer<PlanWindow> plan_window_;
  QPointer<TAboutBox1> about_box_;
};

}  // namespace trimmora::app
