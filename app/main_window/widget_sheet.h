// The sheets on the widgets: the entry fields, tables and result labels of
// the window as the core sees them, through the interfaces of the
// calculation, the model file, the printed page and the airfoil operation.
// Every widget is found in the control table by its sheet name. Texts are
// UTF-8.
#pragma once

#include "airfoil/airfoil_operation.h"
#include "calc/sheet_access.h"

namespace trimmora::app {

class ControlTable;
class UiPrompts;

class WidgetSheet : public SheetAccess, public InputSheetAccess, public SheetTexts, public AirfoilSheet {
 public:
  WidgetSheet(const ControlTable& controls, UiPrompts& prompts) : controls_(controls), prompts_(prompts) {}

  std::string EntryText(Entry entry) const override;
  void SetEntryText(Entry entry, std::string_view text) override;
  std::string InputCell(Grid grid, int col, int row) const override;
  void SetInputCell(Grid grid, int col, int row, std::string_view text) override;
  void SetRowVisible(Grid grid, int row, bool visible) override;
  void SetResultCell(Grid grid, int col, int row, std::string_view text) override;
  void SetLabel(ResultLabel label, std::string_view text) override;
  void SetCgHighlight(int first_col, int last_col) override;
  void ClearCgHighlight() override;
  void ShowMessage(std::string_view text) override;
  std::string CellText(Grid grid, int col, int row) const override;
  void ShowAirfoilWarning() override;

 private:
  const ControlTable& controls_;
  UiPrompts& prompts_;
};

}  // namespace trimmora::app
