// The main window "Schwerpunkt und Einstellwinkel berechnen". It builds the
// controls from the layout and the menu, and joins the rooms that do the
// work: the sheets on the widgets (WidgetSheet), the entry rules
// (EntryRules), the commands (WindowCommands) and what the dialogs keep
// (DialogState). It owns the windows "Grundriss" and "Auswiegen" once they
// are opened.
//
// Teardown needs no order: the rooms are members and go before the
// widgets, and every call from a widget into a room runs through a Qt
// connection made with the room as its context, which Qt removes when the
// room goes.
#pragma once

#include <QMainWindow>
#include <QPointer>
#include <memory>

#include "app/main_window/control_table.h"
#include "app/main_window/dialog_state.h"
#include "app/main_window/entry_rules.h"
#include "app/main_window/model_evaluator.h"
#include "app/main_window/model_setup_store.h"
#include "app/main_window/widget_sheet.h"
#include "calc/calc_result.h"

class QScrollArea;

namespace trimmora::app {

class AboutBox;
class BalanceWindow;
class PlanWindow;
class UiPrompts;
class WindowCommands;

class MainWindow : public QMainWindow {
  Q_OBJECT
 public:
  explicit MainWindow(UiPrompts& prompts, QWidget* parent = nullptr);
  ~MainWindow() override;

  // Shows the window centred on the screen.
  void ShowCentred();

  // Opens a model file (".dam" or ".trimmora") named from outside as
  // "Öffnen" would after its dialog; errors go to the error box.
  void OpenModelFile(const QString& path);

  // "Ansicht" → "Grundriss…" and "Auswiegen…": make the window on first
  // use and show and raise it.
  void ShowPlanWindow();
  void ShowBalanceWindow();

  // Raises the window and puts the focus on the entry: a field with its
  // text selected, or a cell of a planform table.
  void SelectField(const SheetField& field);

  // The sheets, as the core sees them.
  WidgetSheet& Sheet() { return sheet_; }
  // Every control and menu item, by what it is to the program.
  const ControlTable& Controls() const { return controls_; }

  // The About box once "Info" has shown it, else null.
  AboutBox* ShownAboutBox() const;
  // The windows "Grundriss" and "Auswiegen" once they have been opened,
  // else null.
  PlanWindow* ShownPlanWindow() const;
  BalanceWindow* ShownBalanceWindow() const;
  QScrollArea* ClientArea() const;
  // The result of the last press on "Rechnen" (numbers of a run that
  // stopped early included, see calc/calc_result.h); "Drucken" prints it.
  const CalcResult& LastResult() const { return result_; }
  // The model's values beyond the sheet, shared by every window that edits
  // them.
  ModelSetupStore& SetupStore() { return setup_; }
  // The model's one evaluation, shared by the windows beside this one and
  // the export.
  ModelEvaluator& Evaluator() { return evaluator_; }
  QPrinter& Printer() { return dialogs_.Printer(); }

  // The model-file dialogs and the names they keep.
  const FileDialogSettings& ModelOpenDialog() const { return dialogs_.model_open; }
  const FileDialogSettings& ModelSaveDialog() const { return dialogs_.model_save; }

 signals:
  // An entry of the input sheet changed: a field or a cell of a planform
  // table.
  void EntriesChanged();
  // The model now belongs to this file (empty for a model begun with "Neu");
  // no drawing or export is written over it.
  void ModelFileChanged(const QString& path);

 protected:
  void closeEvent(QCloseEvent* event) override;
  // A model file dragged onto any control of the window is opened; other
  // drags go where they went before.
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void ConnectCommands();

  UiPrompts& prompts_;
  CalcResult result_;
  ModelSetupStore setup_;
  DialogState dialogs_;
  ControlTable controls_;
  WidgetSheet sheet_;
  // The model's one evaluation for the windows beside this one. A member, so
  // it goes before the entries it reads; the windows, children of this one,
  // go after it and hold it and the store by QPointer.
  ModelEvaluator evaluator_;
  EntryRules rules_;
  std::unique_ptr<WindowCommands> commands_;
  // Children of this window, which deletes them; the pointers clear
  // themselves.
  QPointer<PlanWindow> plan_window_;
  QPointer<BalanceWindow> balance_window_;
};

}  // namespace trimmora::app
