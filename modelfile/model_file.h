// The ".dam" model file: 29 lines of text, one entry of the input sheet each,
// in Windows-1252 with CR LF line ends.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "calc/sheet_access.h"
#include "common/text_file.h"
#include "common/translatable.h"

namespace trimmora {

constexpr int kModelFileLines = 29;

// A model file of either kind holds a few kilobytes; a file beyond this is
// refused before it is read, so that a huge or endless file cannot hold the
// program up or fill its memory.
inline constexpr FileSizeLimit kModelFileLimit{
    1024 * 1024, QT_TRANSLATE_NOOP("Trimmora",
                                   "Die Datei ist größer als 1 MB und damit keine Modelldatei; ein "
                                   "Modell hat nur wenige Kilobyte")};

// Where line k (0-based) of the file comes from: an entry field, or a cell
// (col, row) of a planform table.
struct ModelEntry {
  std::optional<Entry> entry;
  Grid grid = Grid::WingPlanform;
  int col = 0;
  int row = 0;
};
const ModelEntry& ModelFileEntry(int index);

// The 29 texts of the input sheet in file order.
std::vector<std::string> ModelFileLines(const InputSheetAccess& sheet);

// Sets the entries from their 29 texts in file order.
void SetModelFileLines(InputSheetAccess& sheet, const std::vector<std::string>& lines);

// Copies the entries a model file holds from one sheet to another.
void CopyModelEntries(const InputSheetAccess& from, InputSheetAccess& to);

// The save steps: writes the input sheet to `path`. Throws FileError; the
// old file stays intact when the save fails.
void SaveModelFile(const InputSheetAccess& sheet, const std::string& path, const ChunkWriter& writer = {});

// "Öffnen" after the dialog: reads the blocks of 29 lines onto the sheet,
// each entry set as soon as its line is read, then runs the row visibility
// step. Throws FileError while reading (entries read so far keep their
// texts), MessageError for a name that is no file or a file beyond
// kModelFileLimit (nothing read) and ConversionError from the row
// visibility step.
void LoadModelFile(InputSheetAccess& sheet, const std::string& path);

// The blocks of a file already in memory; no row visibility step.
void ReadModelBlocks(InputSheetAccess& sheet, std::string bytes);

// Shows and hides the kink rows for the trapezoid counts of wing and
// tailplane and empties the rows beyond them.
void ApplyRowVisibility(InputSheetAccess& sheet);

}  // namespace trimmora
