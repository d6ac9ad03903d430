// What the core needs of the window: the texts of the input sheet and the
// result sheet, addressed by the names of calc/sheet_names.h. The window
// implements these on its widgets; MemorySheet implements them in memory for
// the tests and the companion.
#pragma once

#include <string>
#include <string_view>

#include "calc/sheet_names.h"

namespace trimmora {

// The entry fields and the two planform tables. Texts are UTF-8.
class InputSheetAccess {
 public:
  virtual ~InputSheetAccess() = default;
  virtual std::string EntryText(Entry entry) const = 0;
  virtual void SetEntryText(Entry entry, std::string_view text) = 0;
  // grid: WingPlanform or TailPlanform; column and row in the table's own
  // numbering.
  virtual std::string InputCell(Grid grid, int col, int row) const = 0;
  virtual void SetInputCell(Grid grid, int col, int row, std::string_view text) = 0;
  // Shows (row height 20) or hides a row of a planform table.
  virtual void SetRowVisible(Grid grid, int row, bool visible) = 0;
};

// Everything the calculation run reads and writes.
class SheetAccess {
 public:
  virtual ~SheetAccess() = default;
  virtual std::string EntryText(Entry entry) const = 0;
  // Cells of the planform tables.
  virtual std::string InputCell(Grid grid, int col, int row) const = 0;
  // Cells of the geometry table and the table over ca; "" clears.
  virtual void SetResultCell(Grid grid, int col, int row, std::string_view text) = 0;
  // "" clears.
  virtual void SetLabel(ResultLabel label, std::string_view text) = 0;
  // Highlights rows 1 to 3 of the table over ca in columns first to last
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
  virtual std::string EntryText(Entry entry) const = 0;
  // Any cell of any of the four tables.
  virtual std::string CellText(Grid grid, int col, int row) const = 0;
};

}  // namespace trimmora
