#include "calc/memory_sheet.h"

#include <stdexcept>

#include "common/fixed_format.h"

namespace trimmora {

namespace {
constexpr int kCols[5] = {0, 4, 4, 4, 13};
constexpr int kRows[5] = {0, 6, 4, 5, 4};
}  // namespace

MemorySheet::MemorySheet() {
  for (int g = 1; g <= 4; ++g) {
    grids_[g].assign(kCols[g], std::vector<std::string>(kRows[g]));
  }
  for (int g = 1; g <= 2; ++g) {
    row_visible_[g].assign(kRows[g], true);
    grids_[g][1][0] = "Spannweite";
    grids_[g][2][0] = "Profiltiefe";
    grids_[g][3][0] = "Pfeilung";
    grids_[g][1][1] = "-----";
    grids_[g][3][1] = "0";
  }
  const char* stations[] = {"Wurzel", "Endrippe", "Knick1", "Knick2", "Knick3"};
  for (int r = 1; r < kRows[1]; ++r) grids_[1][0][r] = stations[r - 1];
  for (int r = 1; r < kRows[2]; ++r) grids_[2][0][r] = stations[r - 1];
  grids_[3][2][0] = "Flügel";
  grids_[3][3][0] = "Höhenleitwerk";
  grids_[3][0][1] = "Fläche";
  grids_[3][0][2] = "Mittl. Flächentiefe";
  grids_[3][0][3] = "Streckung";
  grids_[3][0][4] = "Neutralpunkt";
  grids_[3][1][1] = "dm²";
  grids_[3][1][2] = "mm";
  grids_[3][1][4] = "mm";
  grids_[4][0][0] = "ca";
  for (int c = 1; c <= 12; ++c) grids_[4][c][0] = FormatFixed(c / 10.0L, 0, 1);
  grids_[4][0][1] = "SP";
  grids_[4][0][2] = "EWD";
  grids_[4][0][3] = "Stabi";
}

std::string& MemorySheet::CellRef(int grid, int col, int row) {
  if (grid < 1 || grid > 4 || col < 0 || col >= kCols[grid] || row < 0 || row >= kRows[grid]) {
    throw std::out_of_range("cell outside the table");
  }
  return grids_[grid][col][row];
}

const std::string& MemorySheet::CellRef(int grid, int col, int row) const {
  return const_cast<MemorySheet*>(this)->CellRef(grid, col, row);
}

std::string MemorySheet::EditText(int edit) const { return edits_[edit]; }
void MemorySheet::SetEditText(int edit, std::string_view text) { edits_[edit] = text; }
std::string MemorySheet::InputCell(int grid, int col, int row) const { return CellRef(grid, col, row); }
void MemorySheet::SetInputCell(int grid, int col, int row, std::string_view text) {
  CellRef(grid, col, row) = text;
}
void MemorySheet::SetRowVisible(int grid, int row, bool visible) {
  if (grid < 1 || grid > 2 || row < 0 || row >= kRows[grid]) throw std::out_of_range("row outside the table");
  row_visible_[grid][row] = visible;
}
bool MemorySheet::RowVisible(int grid, int row) const { return row_visible_[grid].at(row); }
void MemorySheet::SetResultCell(int grid, int col, int row, std::string_view text) {
  CellRef(grid, col, row) = text;
}
void MemorySheet::SetLabel(int label, std::string_view text) { labels_[label] = text; }
void MemorySheet::SetCgHighlight(int first_col, int last_col) { highlight_ = std::make_pair(first_col, last_col); }
void MemorySheet::ClearCgHighlight() { highlight_.reset(); }
void MemorySheet::ShowMessage(std::string_view text) { messages_.emplace_back(text); }
std::string MemorySheet::Cell(int grid, int col, int row) const { return CellRef(grid, col, row); }
std::string MemorySheet::Label(int label) const { return labels_[label]; }

}  // namespace trimmora
