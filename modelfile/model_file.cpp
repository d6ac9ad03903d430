#include "modelfile/model_file.h"

#include <algorithm>

#include "common/number_reading.h"

namespace trimmora {

namespace {

// File order: name, wing count, wing spans, chords and sweeps, tailplane
// count, tailplane spans, chords and sweeps, lever arm, airfoil. The root
// span cells ("-----") are not stored.
constexpr ModelEntry kEntries[kModelFileLines] = {
    {7, 0, 0, 0}, {1, 0, 0, 0},
    {0, 1, 1, 2}, {0, 1, 1, 3}, {0, 1, 1, 4}, {0, 1, 1, 5},
    {0, 1, 2, 1}, {0, 1, 2, 2}, {0, 1, 2, 3}, {0, 1, 2, 4}, {0, 1, 2, 5},
    {0, 1, 3, 1}, {0, 1, 3, 2}, {0, 1, 3, 3}, {0, 1, 3, 4}, {0, 1, 3, 5},
    {2, 0, 0, 0},
    {0, 2, 1, 2}, {0, 2, 1, 3},
    {0, 2, 2, 1}, {0, 2, 2, 2}, {0, 2, 2, 3},
    {0, 2, 3, 1}, {0, 2, 3, 2}, {0, 2, 3, 3},
    {3, 0, 0, 0}, {4, 0, 0, 0}, {5, 0, 0, 0}, {6, 0, 0, 0}};

std::string EntryText(const InputSheetAccess& sheet, const ModelEntry& e) {
  return e.edit > 0 ? sheet.EditText(e.edit) : sheet.InputCell(e.grid, e.col, e.row);
}

void SetEntryText(InputSheetAccess& sheet, const ModelEntry& e, const std::string& text) {
  if (e.edit > 0) {
    sheet.SetEditText(e.edit, text);
  } else {
    sheet.SetInputCell(e.grid, e.col, e.row, text);
  }
}

void EmptyRow(InputSheetAccess& sheet, int grid, int row) {
  for (int col = 1; col <= 3; ++col) sheet.SetInputCell(grid, col, row, "");
}

}  // namespace

const ModelEntry& ModelFileEntry(int index) { return kEntries[index]; }

std::vector<std::string> ModelFileLines(const InputSheetAccess& sheet) {
  std::vector<std::string> lines;
  lines.reserve(kModelFileLines);
  for (const ModelEntry& e : kEntries) lines.push_back(EntryText(sheet, e));
  return lines;
}

void SaveModelFile(const InputSheetAccess& sheet, const std::string& path, const ChunkWriter& writer) {
  WriteTextFileLines(path, ModelFileLines(sheet), writer);
}

void ReadModelBlocks(InputSheetAccess& sheet, std::string bytes) {
  TextLineReader reader(std::move(bytes));
  while (!reader.AtEnd()) {
    for (const ModelEntry& e : kEntries) SetEntryText(sheet, e, reader.ReadLine());
    // Line ends alone after a block (a trailing empty line, as many editors
    // leave one) do not start a second, empty block.
    if (reader.OnlyLineEndsLeft()) break;
  }
}

void LoadModelFile(InputSheetAccess& sheet, const std::string& path) {
  ReadModelBlocks(sheet, ReadFileBytes(path));
  ApplyRowVisibility(sheet);
}

void ApplyRowVisibility(InputSheetAccess& sheet) {
  // A negative count is taken as 0, so that the step never reaches the root
  // row, the heading row or rows that do not exist; counts above the table
  // act as the largest one.
  const int n = std::clamp(ReadStrictInteger(sheet.EditText(1)), 0, 5);
  for (int row = 3; row <= 5; ++row) sheet.SetRowVisible(1, row, true);
  for (int row = n + 2; row <= 5; ++row) EmptyRow(sheet, 1, row);
  if (n < 4) {
    for (int row = 5; row >= n + 2; --row) sheet.SetRowVisible(1, row, false);
  }

  const int m = std::clamp(ReadStrictInteger(sheet.EditText(2)), 0, 3);
  sheet.SetRowVisible(2, 3, true);
  if (m + 2 <= 3) EmptyRow(sheet, 2, m + 2);
  if (m < 2) sheet.SetRowVisible(2, 3, false);
}

}  // namespace trimmora
