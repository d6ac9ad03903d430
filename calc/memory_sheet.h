// The input and result sheets in memory, set up as a freshly started window
// shows them: the tests and the command-line companion run on it.
#pragma once

#include <array>
#include <iterator>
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
  std::string EntryText(Entry entry) const override;
  void SetEntryText(Entry entry, std::string_view text) override;
  std::string InputCell(Grid grid, int col, int row) const override;
  void SetInputCell(Grid grid, int col, int row, std::string_view text) override;
  void SetRowVisible(Grid grid, int row, bool visible) override;
  bool RowVisible(Grid grid, int row) const;

  // Result sheet.
  void SetResultCell(Grid grid, int col, int row, std::string_view text) override;
  void SetLabel(ResultLabel label, std::string_view text) override;
  void SetCgHighlight(int first_col, int last_col) override;
  void ClearCgHighlight() override;
  void ShowMessage(std::string_view text) override;

  // Any cell of the four tables, headings included.
  std::string Cell(Grid grid, int col, int row) const { return CellRef(grid, col, row); }
  std::string CellText(Grid grid, int col, int row) const override { return Cell(grid, col, row); }
  std::string Label(ResultLabel label) const;
  // First and last highlighted column of the table over ca, if any.
  std::optional<std::pair<int, int>> CgHighlight() const { return highlight_; }
  // Every text a calculation run writes (the result cells of
  // calc/sheet_layout.h, then every result label) and the highlight as
  // "first:last" or "-".
  std::vector<std::string> ResultTexts() const;
  // The texts of the cells a fresh sheet fills (calc/sheet_layout.h), as
  // they stand now; the presets a model file replaces left out.
  std::vector<std::string> FixedTexts() const;
  // Messages shown so far, oldest first.
  const std::vector<std::string>& Messages() const { return messages_; }

 private:
  std::string& CellRef(Grid grid, int col, int row);
  const std::string& CellRef(Grid grid, int col, int row) const;

  std::array<std::string, std::size(kAllEntries)> entries_;
  std::array<std::vector<std::vector<std::string>>, 4> grids_;  // [grid][col][row]
  std::array<std::vector<bool>, 2> row_visible_;                // the planform tables
  std::array<std::string, std::size(kAllResultLabels)> labels_;
  std::optional<std::pair<int, int>> highlight_;
  std::vector<std::string> messages_;
};

}  // namespace trimmora
