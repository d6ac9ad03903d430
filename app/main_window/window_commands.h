// The commands of the window: the menu "Datei" with the model-file commands
// (either kind: ".dam" and ".trimmora"), printing and "Ende", the menu
// "Ansicht", "Info" and "Hilfe" in the menu bar, and the two buttons
// "Rechnen" and "Profildatei".
#pragma once

#include <QObject>
#include <QPointer>
#include <QString>
#include <optional>
#include <string>
#include <vector>

#include "app/main_window/control_table.h"
#include "calc/model_setup.h"
#include "common/language.h"
#include "modelfile/model_loader.h"

namespace trimmora {
struct CalcResult;
}

namespace trimmora::app {

class AboutBox;
class MainWindow;
class ModelSetupStore;
class UiPrompts;
class WidgetSheet;
struct DialogState;

// A QObject so that the window's widgets reach it only through connections
// that go with it.
class WindowCommands : public QObject {
  Q_OBJECT
 public:
  // The entries and the values beyond the sheet as they stand count as
  // saved.
  WindowCommands(MainWindow& window, WidgetSheet& sheet, CalcResult& result, DialogState& dialogs, UiPrompts& prompts,
                 ModelSetupStore& setup);

  // The file the model was last opened from or saved to; empty for a model
  // begun with "Neu".
  const QString& CurrentFile() const { return current_file_; }

  // Runs a menu command; an error goes to the error box.
  void Run(MenuCommand command);

  void Calculate();        // "Rechnen"
  void ReadAirfoilFile();  // "Profildatei"

  void NewModel();
  void Open();
  void Save();
  void SaveAs();
  void Export();  // "Exportieren…"
  void Print();
  void SetUpPrinter();
  void Exit();
  void ShowAboutBox();
  void ShowHelp();
  // Keeps the language for the next start and says so.
  void ChooseLanguage(Language language);

  // Opens a model named from outside (the command line, a dropped file) as
  // "Öffnen" does after its dialog.
  void OpenFile(const QString& path);

  // Before the entries are replaced or the program ends: when they or the
  // values beyond the sheet differ from what was last opened or saved, asks
  // whether to save them. False when the user cancels or the save fails;
  // then everything stays.
  bool MayDiscardEntries();

  // The About box once "Info" has shown it, else null: it is made on first
  // use, so that start-up does not build it.
  AboutBox* ShownAboutBox() const;

 private:
  // After "Profildatei" has written the thin values: XFOIL's at the wing's
  // mean chord and the flight speed, and the builder's choice between them.
  void OfferViscousValues(const std::string& path);
  // Loads the file the model open dialog names; `name_before` is the name it held
  // before the dialog.
  void LoadOpenedFile(const QString& name_before);
  // The save steps of "Speichern" and "Speichern unter"; false when a
  // dialog or a question is cancelled.
  bool SaveToOpenedFile();
  bool SaveWithDialog(ModelFileKind picked);
  // Saves to `name` as `kind`. A ".dam" save of values only the native file
  // keeps asks first and may go to a ".trimmora" file instead. The name
  // saved to, or none when the user cancelled.
  std::optional<QString> SaveTo(const QString& name, ModelFileKind kind);
  // The kind "Speichern unter" offers first: the native one for a native
  // model or one with any value beyond the sheet.
  ModelFileKind KindToOffer() const;
  void MarkSaved();
  bool Unchanged() const;
  // The file the model now belongs to; the main window tells its other
  // windows.
  void SetCurrentFile(const QString& path);

  MainWindow& window_;
  WidgetSheet& sheet_;
  CalcResult& result_;  // of the last run
  DialogState& dialogs_;
  UiPrompts& prompts_;
  ModelSetupStore& setup_;
  // The texts of the entries and the values beyond the sheet as last
  // opened, saved or emptied by "Neu".
  std::vector<std::string> saved_entries_;
  ModelSetup saved_setup_;
  // The file the entries were last opened from or saved to and its kind;
  // empty for a model begun with "Neu".
  QString current_file_;
  ModelFileKind current_kind_ = ModelFileKind::Dam;
  // The kind of the file "Speichern" writes to (the one the model open
  // dialog names).
  ModelFileKind opened_kind_ = ModelFileKind::Dam;
  // A child of the window, which deletes it; the pointer clears itself.
  QPointer<AboutBox> about_box_;
  bool xfoil_missing_said_ = false;
};

}  // namespace trimmora::app
