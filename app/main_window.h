// The main window "Schwerpunkt und Einstellwinkel berechnen". It builds the
// controls from the layout and the menu, and joins the rooms that do the
// work: the sheets on the widgets (WidgetSheet), the entry rules
// (EntryRules), the commands (WindowCommands) and what the dialogs keep
// (DialogState).
#pragma once

#include <QLabel>
#include <QMainWindow>
#include <memory>

#include "app/control_table.h"
#include "app/dialog_state.h"
#include "app/edit_field.h"
#include "app/model_setup_store.h"
#include "app/entry_rules.h"
#include "app/mouse_down_button.h"
#include "app/string_grid.h"
#include "app/widget_sheet.h"
#include "calc/calc_result.h"

class QAction;
class QScrollArea;

namespace trimmora::app {

class TAboutBox1;
class UiPrompts;
class WindowCommands;

class TForm1 : public QMainWindow {
  Q_OBJECT
 public:
  explicit TForm1(UiPrompts& prompts, QWidget* parent = nullptr);
  ~TForm1() override;

  // Shows the window centred on the screen.
  void ShowCentred();

  // Opens a model file (".dam" or ".trimmora") named from outside as
  // "Öffnen" would after its dialog; errors go to the error box.
  void OpenModelFile(const QString& path);

  // The sheets, as the core sees them.
  WidgetSheet& Sheet() { return sheet_; }
  const ControlTable& Controls() const { return controls_; }

  // The controls by the numbers of their object names ("Edit1", ...).
  EditField* Edit(int n) const;
  StringGrid* Grid(int n) const;
  QLabel* Label(int n) const;
  MouseDownButton* Button1() const;
  MouseDownButton* Button2() const;
  QAction* MenuAction(const QString& name) const;
  // The About box once "Info" has shown it, else null.
  TAboutBox1* AboutBox() const;
  QScrollArea* ClientArea() const { return client_area_; }
  // The result of the last press on "Rechnen" (numbers of a run that
  // stopped early included, see calc/calc_result.h); "Drucken" prints it.
  const CalcResult& LastResult() const { return result_; }
  // The model's values beyond the sheet, shared by every window that edits
  // them.
  ModelSetupStore& SetupStore() { return setup_; }
  QPrinter& Printer() { return dialogs_.Printer(); }

  // The model-file dialogs and the names they keep.
  const FileDialogSettings& OpenDialog1() const { return dialogs_.OpenDialog1; }
  const FileDialogSettings& SaveDialog1() const { return dialogs_.SaveDialog1; }

 protected:
  void closeEvent(QCloseEvent* event) override;
  // A model file dragged onto any control of the window is opened; other
  // drags go where they went before.
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  QWidget* BuildClientArea();
  void ConnectButtons();

  UiPrompts& prompts_;
  CalcResult result_;
  ModelSetupStore setup_;
  DialogState dialogs_;
  ControlTable controls_;
  WidgetSheet sheet_;
  EntryRules rules_;
  QScrollArea* client_area_ = nullptr;
  std::unique_ptr<WindowCommands> commands_;
  QMetaObject::Connection focus_connection_;
};

}  // namespace trimmora::app
