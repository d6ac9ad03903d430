// The input and result sheets in memory, set up as a freshly started window
// shows them: the tests and the command-line companion run on it.
#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "calc/sheet_access.h"

namespace trimmora {

class MemorySheet : public SheetAccess, public InputSheetAccess, public SheetTexts {
 public:
  MemorySheet();

  // Input sheet.
  std::string EditText(int edit) const override;
  void SetEditText(int edit, std::string_view text) override;
  std::string InputCell(int grid, int col, int row) const override;
  void SetInputCell(int grid, int col, int row, std::string_view text) override;
  void SetRowVisible(int grid, int row, bool visible) override;
  bool RowVisible(int grid, int row) const;

  // Result sheet.
  void SetResultCell(int grid, int col, int row, std::string_view text) override;
  void SetLabel(int label, std::string_view text) override;
  void SetCgHighlight(int first_col, int last_col) override;
  void ClearCgHighlight() override;
  void ShowMessage(std::string_view text) override;

  // Any cell of the four tables (grid 1 to 4), headings included.
  std::string Cell(int grid, int col, int row) const;
  std::string CellText(int grid, int col, int row) const override { return Cell(grid, col, row); }
  std::string Label(int label) const;
  // First and last highlighted column of StringGrid4, if any.
  std::optional<std::pair<int, int>> CgHighlight() const { return highlight_; }
  // Messages shown so far, oldest first.
  const std::vector<std::string>& Messages() const { return messages_; }

 private:
  std::string& CellRef(int grid, int col, int row);
  const std::string& CellRef(int grid, int col, int row) const;

  std::string edits_[8];
  std::vector<std::vector<std::string>> grids_[5];  // [grid][col][row], grids 1 to 4
  std::vector<bool> row_visible_[3];                // grids 1 and 2
  std::string labels_[37];
  std::optional<std::pair<int, int>> highlight_;
  std::vector<std::string> messages_;
};

}  // namespace trimmora
