// What the core needs of the window: the texts of the input sheet and the
// result sheet. The window implements these on its widgets; MemorySheet
// implements them in memory for the tests and the companion.
#pragma once

#include <string>
#include <string_view>

namespace trimmora {

// Input fields Edit1 to Edit7 and the planform tables StringGrid1 (wing) and
// StringGrid2 (tailplane). Texts are UTF-8.
class InputSheetAccess {
 public:
  virtual ~InputSheetAccess() = default;
  // edit: 1 to 7.
  virtual std::string EditText(int edit) const = 0;
  virtual void SetEditText(int edit, std::string_view text) = 0;
  // grid: 1 or 2; column and row in the table's own numbering.
  virtual std::string InputCell(int grid, int col, int row) const = 0;
  virtual void SetInputCell(int grid, int col, int row, std::string_view text) = 0;
  // Shows (row height 20) or hides a row of StringGrid1 or StringGrid2.
  virtual void SetRowVisible(int grid, int row, bool visible) = 0;
};

// Everything the calculation run reads and writes.
class SheetAccess {
 public:
  virtual ~SheetAccess() = default;
  // Edit1, Edit2, Edit3, Edit5, Edit6 are read by the calculation.
  virtual std::string EditText(int edit) const = 0;
  // Cells of StringGrid1 and StringGrid2.
  virtual std::string InputCell(int grid, int col, int row) const = 0;
  // Cells of StringGrid3 (grid 3) and StringGrid4 (grid 4); "" clears.
  virtual void SetResultCell(int grid, int col, int row, std::string_view text) = 0;
  // Label18 to Label23 and Label30 to Label36; "" clears.
  virtual void SetLabel(int label, std::string_view text) = 0;
  // Highlights rows 1 to 3 of StringGrid4 in columns first to last
  // (1 <= first <= last <= 12).
  virtual void SetCgHighlight(int first_col, int last_col) = 0;
  virtual void ClearCgHighlight() = 0;
  // Shows a message in the message box and returns when it is acknowledged.
  virtual void ShowMessage(std::string_view text) = 0;
};

// Read access to both sheets as they stand, headings included: the printed
// report copies its texts from here.
class SheetTexts {
 public:
  virtual ~SheetTexts() = default;
  virtual std::string EditText(int edit) const = 0;
  // grid 1 to 4, any cell.
  virtual std::string CellText(int grid, int col, int row) const = 0;
};

}  // namespace trimmora
