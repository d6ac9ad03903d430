#include "modelfile/model_file.h"

#include <algorithm>

#include "calc/sheet_layout.h"
#include "common/number_reading.h"

namespace trimmora {

namespace {

constexpr ModelEntry Field(Entry entry) { return {entry, Grid::WingPlanform, 0, 0}; }
constexpr ModelEntry Wing(int col, int row) { return {std::nullopt, Grid::WingPlanform, col, row}; }
constexpr ModelEntry Tail(int col, int row) { return {std::nullopt, Grid::TailPlanform, col, row}; }

// File order: name, wing count, wing spans, chords and sweeps, tailplane
// count, tailplane spans, chords and sweeps, lever arm, airfoil. Within each
// column the tip comes first, then the kinks outward; the root span cells
// ("-----") are not stored.
// clang-format off
const ModelEntry kEntries[kModelFileLines] = {
    Field(Entry::ModelName),
    Field(Entry::WingCount),
    Wing(kSpanColumn, kTipRow), Wing(kSpanColumn, kKink1Row), Wing(kSpanColumn, kKink2Row),
    Wing(kSpanColumn, kKink3Row),
    Wing(kChordColumn, kRootRow), Wing(kChordColumn, kTipRow), Wing(kChordColumn, kKink1Row),
    Wing(kChordColumn, kKink2Row), Wing(kChordColumn, kKink3Row),
    Wing(kSweepColumn, kRootRow), Wing(kSweepColumn, kTipRow), Wing(kSweepColumn, kKink1Row),
    Wing(kSweepColumn, kKink2Row), Wing(kSweepColumn, kKink3Row),
    Field(Entry::TailCount),
    Tail(kSpanColumn, kTipRow), Tail(kSpanColumn, kKink1Row),
    Tail(kChordColumn, kRootRow), Tail(kChordColumn, kTipRow), Tail(kChordColumn, kKink1Row),
    Tail(kSweepColumn, kRootRow), Tail(kSweepColumn, kTipRow), Tail(kSweepColumn, kKink1Row),
    Field(Entry::LeverArm),
    Field(Entry::AirfoilName),
    Field(Entry::Cm0),
    Field(Entry::ZeroLiftAngle),
};
// clang-format on

std::string EntryText(const InputSheetAccess& sheet, const ModelEntry& e) {
  return e.entry ? sheet.EntryText(*e.entry) : sheet.InputCell(e.grid, e.col, e.row);
}

void SetEntryText(InputSheetAccess& sheet, const ModelEntry& e, const std::string& text) {
  if (e.entry) {
    sheet.SetEntryText(*e.entry, text);
  } else {
    sheet.SetInputCell(e.grid, e.col, e.row, text);
  }
}

void EmptyRow(InputSheetAccess& sheet, Grid grid, int row) {
  for (int col = kSpanColumn; col <= kSweepColumn; ++col) sheet.SetInputCell(grid, col, row, "");
}

// A negative count is taken as 0, so that the step never reaches the root
// row, the heading row or rows that do not exist; counts above the table act
// as the largest one.
int ClampedCount(const InputSheetAccess& sheet, Entry entry, Grid grid) {
  return std::clamp(ReadStrictInteger(sheet.EntryText(entry)), 0, LastStationRow(grid));
}

}  // namespace

const ModelEntry& ModelFileEntry(int index) { return kEntries[index]; }

std::vector<std::string> ModelFileLines(const InputSheetAccess& sheet) {
  std::vector<std::string> lines;
  lines.reserve(kModelFileLines);
  for (const ModelEntry& e : kEntries) lines.push_back(EntryText(sheet, e));
  return lines;
}

void SetModelFileLines(InputSheetAccess& sheet, const std::vector<std::string>& lines) {
  for (int i = 0; i < kModelFileLines; ++i) SetEntryText(sheet, kEntries[i], lines.at(static_cast<std::size_t>(i)));
}

void CopyModelEntries(const InputSheetAccess& from, InputSheetAccess& to) {
  for (const ModelEntry& e : kEntries) SetEntryText(to, e, EntryText(from, e));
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
  ReadModelBlocks(sheet, ReadFileBytes(path, &kModelFileLimit));
  ApplyRowVisibility(sheet);
}

void ApplyRowVisibility(InputSheetAccess& sheet) {
  constexpr Grid kWing = Grid::WingPlanform;
  const int n = ClampedCount(sheet, Entry::WingCount, kWing);
  const int last = LastStationRow(kWing);
  for (int row = kKink1Row; row <= last; ++row) sheet.SetRowVisible(kWing, row, true);
  // A count below 1 takes the tip row away too.
  for (int row = kTipRow; row <= last; ++row) {
    if (!StationRowShown(n, row)) EmptyRow(sheet, kWing, row);
  }
  for (int row = last; row >= kTipRow; --row) {
    if (!StationRowShown(n, row)) sheet.SetRowVisible(kWing, row, false);
  }

  // The tailplane's step empties only the first row beyond the count (the
  // tip row for a count below 1) and shows or hides only its kink row.
  constexpr Grid kTail = Grid::TailPlanform;
  const int m = ClampedCount(sheet, Entry::TailCount, kTail);
  sheet.SetRowVisible(kTail, kKink1Row, true);
  if (m + 2 <= LastStationRow(kTail)) EmptyRow(sheet, kTail, m + 2);
  if (!StationRowShown(m, kKink1Row)) sheet.SetRowVisible(kTail, kKink1Row, false);
}

}  // namespace trimmora
