// The main window "Schwerpunkt und Einstellwinkel berechnen": every entry
// field, table and result label at its place, the entry rules, the menu
// commands and the model-file commands. The texts of the controls are the
// model; the window hands them to the core through the sheet interfaces.
#pragma once

#include <QLabel>
#include <QMainWindow>
#include <QPrinter>
#include <functional>
#include <initializer_list>
#include <utility>
#include <map>
#include <memory>

#include "airfoil/airfoil_operation.h"
#include "app/entry_rules.h"
#include "app/string_grid.h"
#include "app/ui_prompts.h"
#include "calc/calc_state.h"
#include "calc/sheet_access.h"

class QAction;
class QMenu;
class QScrollArea;

namespace trimmora::app {

class TAboutBox1;

// The window font at a pixel height: Liberation Sans, or DejaVu Sans,
// standing in for "MS Sans Serif".
QFont WindowFont(int pixel_height, bool bold = false, bool underline = false);

// The horizontal stretch (per cent) that makes `font` write the sample
// texts in the sample widths together.
int CalibratedStretch(QFont font, std::initializer_list<std::pair<const char*, int>> samples);

class TForm1 : public QMainWindow,
               public SheetAccess,
               public InputSheetAccess,
               public SheetTexts,
               public AirfoilSheet {
  Q_OBJECT
 public:
  explicit TForm1(UiPrompts& prompts, QWidget* parent = nullptr);
  ~TForm1() override;

  // Shows the window centred on the screen.
  void ShowCentred();

  // The sheets, as the core sees them. Texts are UTF-8.
  std::string EntryText(Entry entry) const override;
  void SetEntryText(Entry entry, std::string_view text) override;
  std::string InputCell(trimmora::Grid grid, int col, int row) const override;
  void SetInputCell(trimmora::Grid grid, int col, int row, std::string_view text) override;
  void SetRowVisible(trimmora::Grid grid, int row, bool visible) override;
  void SetResultCell(trimmora::Grid grid, int col, int row, std::string_view text) override;
  void SetLabel(ResultLabel label, std::string_view text) override;
  void SetCgHighlight(int first_col, int last_col) override;
  void ClearCgHighlight() override;
  void ShowMessage(std::string_view text) override;
  std::string CellText(trimmora::Grid grid, int col, int row) const override;
  void ShowAirfoilWarning() override;

  // The widget that holds each named value.
  EditField* EntryWidget(Entry entry) const;
  StringGrid* GridWidget(trimmora::Grid grid) const;
  QLabel* LabelWidget(ResultLabel label) const;

  // The controls.
  EditField* Edit(int n) const { return edits_.at(n); }
  StringGrid* Grid(int n) const { return grids_.at(n); }
  QLabel* Label(int n) const { return labels_.at(n); }
  MouseDownButton* Button1() const { return button1_; }
  MouseDownButton* Button2() const { return button2_; }
  QAction* MenuAction(const QString& name) const;
  TAboutBox1* AboutBox() const { return about_box_; }
  QScrollArea* ClientArea() const { return client_area_; }
  const CalcState& State() const { return state_; }
  QPrinter& Printer() { return printer_; }

  // The dialogs and the names they keep.
  const FileDialogSettings& OpenDialog1() const { return open_dialog1_; }
  const FileDialogSettings& SaveDialog1() const { return save_dialog1_; }
  const FileDialogSettings& OpenDialog2() const { return open_dialog2_; }

  // Event handlers.
  void FormCreate();
  void Edit1KeyUp();
  void Edit2KeyUp();
  void Edit1MouseDown();
  void Edit2MouseDown();
  void Edit3MouseDown();
  void EditKeyPress(QChar& key);
  void Edit7KeyPress(QChar& key);
  void StringGrid1KeyPress(QChar& key);
  void StringGrid2KeyPress(QChar& key);
  void StringGrid1Exit();
  void StringGrid2Exit();
  void StringGrid3Exit();
  void StringGrid4Exit();
  void Button1MouseDown();
  void Button2MouseDown();
  void Neu1Click();
  void ffnen1Click();
  void Speichern1Click();
  void Speichernunter1Click();
  void ErgebnisDrucken1Click();
  void N1Click();
  void Ende2Click();
  void Info1Click();
  void Hilfe1Click();

 protected:
  void closeEvent(QCloseEvent* event) override;

 private:
  void BuildControls(QWidget* client);
  void BuildMenu();
  void ConnectHandlers();
  QLabel* MakeLabel(QWidget* parent, int n, int x, int y, const QString& text, const QFont& font);
  void ApplyTrapezoidCount(EditField* edit, StringGrid* grid, int max_count);
  void PlanformKeyPress(StringGrid* grid, QChar& key);
  void SetWindowColour(EditField* edit);
  // Runs a handler; an error it does not catch itself goes to the error box
  // and the program goes on.
  void Guarded(const std::function<void()>& handler);
  void ShowError(const std::exception& error);

  UiPrompts& prompts_;
  CalcState state_;
  QPrinter printer_;
  std::map<int, EditField*> edits_;
  std::map<int, StringGrid*> grids_;
  std::map<int, QLabel*> labels_;
  QLabel* static_text1_ = nullptr;
  QWidget* shape1_ = nullptr;
  MouseDownButton* button1_ = nullptr;
  MouseDownButton* button2_ = nullptr;
  QScrollArea* client_area_ = nullptr;
  std::map<QString, QAction*> actions_;
  TAboutBox1* about_box_ = nullptr;
  FileDialogSettings open_dialog1_;
  FileDialogSettings save_dialog1_;
  FileDialogSettings open_dialog2_;
  QMetaObject::Connection focus_connection_;
};

// Label texts: an empty caption keeps a small box of its own.
void SetLabelCaption(QLabel* label, const QString& text);

}  // namespace trimmora::app
