// The modal boxes and dialogs of the window behind one small interface: the
// window asks through it, the program answers with real Qt dialogs, and the
// tests answer without anything modal showing up.
#pragma once

#include <QString>
#include <QStringList>
#include <functional>
#include <optional>
#include <string>

#include "airfoil/airfoil_values.h"

class QPrinter;
class QWidget;

namespace trimmora::app {

// A file dialog that keeps its settings and its file name between uses, as
// the dialogs for model files and airfoil files do. The filter is written as
// pairs of label and pattern separated by "|", the filter index counts
// from 1.
struct FileDialogSettings {
  QString filter;
  int filter_index = 1;
  QString default_ext;  // appended when the chosen name has no extension
  QString file_name;    // the name last confirmed (or set by a command)
};

// The filter of the dialogs that choose an airfoil file.
QString AirfoilFileFilter();

// A name from a dialog as the file system takes it.
std::string LocalPath(const QString& name);

// The Qt name filters of a "label|pattern|label|pattern" filter: each entry
// keeps the label as shown and gets the patterns in Qt's form; "*.*" means
// every file.
QStringList QtNameFilters(const QString& filter);

// The extension of the first pattern of filter entry `index` (from 1):
// "dam" for "Modelldatei(*.dam)|*.dam"; empty for "*.*" or no such entry.
QString FilterExtension(const QString& filter, int index);

// The chosen name with the default extension appended when it has none.
QString WithDefaultExtension(const QString& name, const QString& ext);

// The answers to the question whether to save changed entries.
enum class SaveChangesAnswer { Save, Discard, Cancel };

// The answers when a model with values only the native file keeps is to be
// saved as ".dam": save it as ".trimmora" instead, as ".dam" without those
// values, or not at all.
enum class DamSaveAnswer { SaveNative, SaveDam, Cancel };

class UiPrompts {
 public:
  virtual ~UiPrompts() = default;
  // The message box: caption "Trimmora", the text, one "OK", no icon.
  virtual void ShowMessage(const QString& text) = 0;
  // The error box: caption "Trimmora", stop icon, one "OK"; `text` already
  // carries its final period.
  virtual void ShowError(const QString& text) = 0;
  // The airfoil warning: caption "Problem", warning icon, three lines.
  virtual void ShowAirfoilWarning() = 0;
  // The file dialogs. On confirmation they update `dialog.file_name` and
  // `dialog.filter_index` (the entry the user picked last) and return true;
  // a cancel returns false and changes nothing.
  virtual bool GetOpenFileName(FileDialogSettings& dialog) = 0;
  virtual bool GetSaveFileName(FileDialogSettings& dialog) = 0;
  // The printer set-up dialog on the application's printer; false on cancel.
  virtual bool PrinterSetup(QPrinter& printer) = 0;
  // Before changed entries would be lost: "Speichern", "Nicht speichern" or
  // "Abbrechen".
  virtual SaveChangesAnswer AskSaveChanges() = 0;
  // Before a model is saved as ".dam" that has twist, airfoils per station,
  // a tail height or a target ca, which only the native file keeps.
  virtual DamSaveAnswer AskSaveAsDam() = 0;

  // The window "Grundriss": the name to save its drawing under, from a
  // dialog over `parent` offering `filters` ("SVG-Grafik (*.svg)", ...);
  // `filter` comes in as the one shown first and goes out as the one
  // chosen. None when the user cancels.
  virtual std::optional<QString> GetDrawingFileName(QWidget* parent, const QStringList& filters, QString& filter) = 0;
  // Its error box: caption "Fehler", stop icon, over `parent`.
  virtual void ShowDrawingError(QWidget* parent, const QString& text) = 0;
  // Its "Drucken": the printer chooser over `parent`; false on cancel.
  virtual bool ChooseDrawingPrinter(QWidget* parent, QPrinter& printer) = 0;

  // "Profildatei": XFOIL on the airfoil, off the window's thread, with a
  // progress box and "Abbrechen" while it runs (the window keeps painting).
  // None when the user cancels.
  virtual std::optional<AirfoilAnswer> RunXfoil(const AirfoilQuestion& question) = 0;
  // Then the choice between both values, described by `text`: true for
  // "Viskose Werte" (the default), false for "Dünne Werte".
  virtual bool AskTakeViscous(const QString& text) = 0;

  // Opens a document of the program (the ReadMe) in the desktop's viewer.
  virtual void OpenDocument(const QString& path) = 0;
};

// Runs a handler of the window; an error it does not catch itself goes to
// the error box and the program goes on.
void RunGuarded(UiPrompts& prompts, const std::function<void()>& handler);
// In a catch block: shows the error being handled in the error box.
void ShowCurrentError(UiPrompts& prompts);

// The three lines of the airfoil warning.
QString AirfoilWarningText();

// Qt's print dialog as a chooser of the printer and its settings only (no
// page range, no selection; its OK button says "OK"), modal to `owner`.
// True when the user confirmed.
bool ChoosePrinter(QPrinter& printer, QWidget* owner, const QString& title);

// The real boxes and dialogs.
class QtUiPrompts : public UiPrompts {
 public:
  // `owner` is the main window: dialogs are modal to it.
  void SetOwner(QWidget* owner) { owner_ = owner; }
  void ShowMessage(const QString& text) override;
  void ShowError(const QString& text) override;
  void ShowAirfoilWarning() override;
  bool GetOpenFileName(FileDialogSettings& dialog) override;
  bool GetSaveFileName(FileDialogSettings& dialog) override;
  bool PrinterSetup(QPrinter& printer) override;
  SaveChangesAnswer AskSaveChanges() override;
  DamSaveAnswer AskSaveAsDam() override;
  void OpenDocument(const QString& path) override;
  std::optional<QString> GetDrawingFileName(QWidget* parent, const QStringList& filters, QString& filter) override;
  void ShowDrawingError(QWidget* parent, const QString& text) override;
  bool ChooseDrawingPrinter(QWidget* parent, QPrinter& printer) override;
  std::optional<AirfoilAnswer> RunXfoil(const AirfoilQuestion& question) override;
  bool AskTakeViscous(const QString& text) override;

 private:
  QWidget* owner_ = nullptr;
};

}  // namespace trimmora::app
