// The sheets on the widgets: the entry fields, tables and result labels of
// the window as the core sees them, through the interfaces of the
// calculation, the model file, the printed page and the airfoil operation.
// Every widget is found in the control table by its sheet name. Texts are
// UTF-8.
#pragma once

#include "airfoil/airfoil_operation.h"
#include "calc/sheet_access.h"

class QLabel;

namespace trimmora::app {

class ControlTable;
class EditField;
class StringGrid;
class UiPrompts;

class WidgetSheet : public SheetAccess, public InputSheetAccess, public SheetTexts, public AirfoilSheet {
 public:
  WidgetSheet(const ControlTable& controls, UiPrompts& prompts) : controls_(controls), prompts_(prompts) {}

  std::string EditText(int edit) const override;
  void SetEditText(int edit, std::string_view text) override;
  std::string InputCell(int grid, int col, int row) const override;
  void SetInputCell(int grid, int col, int row, std::string_view text) override;
  void SetRowVisible(int grid, int row, bool visible) override;
  void SetResultCell(int grid, int col, int row, std::string_view text) override;
  void SetLabel(int label, std::string_view text) override;
  void SetCgHighlight(int first_col, int last_col) override;
  void ClearCgHighlight() override;
  void ShowMessage(std::string_view text) override;
  std::string CellText(int grid, int col, int row) const override;
  void ShowAirfoilWarning() override;

 private:
  EditField* EditWidget(int edit) const;
  StringGrid* GridWidget(int grid) const;
  QLabel* LabelWidget(int label) const;

  const ControlTable& controls_;
  UiPrompts& prompts_;
};

}  // namespace trimmora::app
