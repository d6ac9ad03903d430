/*
 * Keeps both sheets as plain strings in arrays indexed by the enum values of table, entry and
 * label. The constructor sizes the tables and fills in the fresh texts. After that, input and
 * result writes share one store, and cell reads and writes pass through CellRef, which throws
 * std::out_of_range for a place outside the table. Messages only accumulate, while the highlight
 * is replaced or cleared.
 */
#include "calc/memory_sheet.h"

#include <stdexcept>

#include "calc/sheet_layout.h"

namespace trimmora {

namespace {
std::size_t Index(Grid grid) { return static_cast<std::size_t>(grid); }
// row_visible_ has two slots indexed by the grid's own number, so the planform tables must keep
// the Grid values 0 and 1.
bool IsPlanform(Grid grid) { return grid == Grid::WingPlanform || grid == Grid::TailPlanform; }
}  // namespace

MemorySheet::MemorySheet() {
  for (const Grid grid : kAllGrids) {
    const GridSize size = SizeOf(grid);
    grids_[Index(grid)].assign(size.cols, std::vector<std::string>(size.rows));
  }
  for (const Grid grid : kPlanformGrids) row_visible_[Index(grid)].assign(SizeOf(grid).rows, true);
  // Needs the tables sized above, as CellRef indexes straight into them.
  for (const FixedCell& cell : FreshSheetCells()) CellRef(cell.grid, cell.col, cell.row) = cell.text;
}

std::string& MemorySheet::CellRef(Grid grid, int col, int row) {
  const GridSize size = SizeOf(grid);
  // Checked here because operator[] on the vectors below does not check.
  if (col < 0 || col >= size.cols || row < 0 || row >= size.rows) throw std::out_of_range("cell outside the table");
  return grids_.at(Index(grid))[col][row];
}

const std::string& MemorySheet::CellRef(Grid grid, int col, int row) const {
  // Casting const away is sound as the other overload only looks the cell up.
  return const_cast<MemorySheet*>(this)->CellRef(grid, col, row);
}

std::string MemorySheet::EntryText(Entry entry) const { return entries_.at(static_cast<std::size_t>(entry)); }
void MemorySheet::SetEntryText(Entry entry, std::string_view text) {
  entries_.at(static_cast<std::size_t>(entry)) = text;
}
std::string MemorySheet::InputCell(Grid grid, int col, int row) const { return CellRef(grid, col, row); }
void MemorySheet::SetInputCell(Grid grid, int col, int row, std::string_view text) { CellRef(grid, col, row) = text; }
// Hiding a row leaves its texts in place, so InputCell still returns them.
void MemorySheet::SetRowVisible(Grid grid, int row, bool visible) {
  if (!IsPlanform(grid) || row < 0 || row >= SizeOf(grid).rows) throw std::out_of_range("row outside the table");
  row_visible_[Index(grid)][row] = visible;
}
bool MemorySheet::RowVisible(Grid grid, int row) const {
  if (!IsPlanform(grid)) throw std::out_of_range("not a planform table");
  return row_visible_[Index(grid)].at(row);
}
void MemorySheet::SetResultCell(Grid grid, int col, int row, std::string_view text) { CellRef(grid, col, row) = text; }
void MemorySheet::SetLabel(ResultLabel label, std::string_view text) {
  labels_.at(static_cast<std::size_t>(label)) = text;
}
void MemorySheet::SetCgHighlight(int first_col, int last_col) { highlight_ = std::make_pair(first_col, last_col); }
void MemorySheet::ClearCgHighlight() { highlight_.reset(); }
void MemorySheet::ShowMessage(std::string_view text) { messages_.emplace_back(text); }
std::string MemorySheet::Label(ResultLabel label) const { return labels_.at(static_cast<std::size_t>(label)); }

std::vector<std::string> MemorySheet::ResultTexts() const {
  std::vector<std::string> texts;
  for (const CellPlace& cell : ResultCells()) texts.push_back(Cell(cell.grid, cell.col, cell.row));
  for (const ResultLabel label : kAllResultLabels) texts.push_back(Label(label));
  // Always adds one last element, such as "3:5" for columns 3 to 5, so the list's length does not
  // depend on the highlight.
  texts.push_back(highlight_ ? std::to_string(highlight_->first) + ":" + std::to_string(highlight_->second) : "-");
  return texts;
}

std::vector<std::string> MemorySheet::FixedTexts() const {
  std::vector<std::string> texts;
  for (const FixedCell& cell : FreshSheetCells()) {
    // Takes the current text, not cell.text, so an overwritten heading shows up in a comparison.
    if (!cell.preset) texts.push_back(Cell(cell.grid, cell.col, cell.row));
  }
  return texts;
}

}  // namespace trimmora
