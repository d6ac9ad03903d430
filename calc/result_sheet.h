// The one writer of the result sheet: it turns a calculation's result into
// the texts of the geometry table, the neutral point block and the table over
// ca. The run calls it after each of its steps, so that a step that fails
// leaves on the sheet what the steps before wrote, and nothing of its own.
// Every other reader of a result (the trim's tables, the printed page, the
// companion) formats a value with the same texts from here.
#pragma once

#include <string>

#include "calc/calc_result.h"
#include "calc/sheet_access.h"

namespace trimmora {

// A value of the geometry table and of the table over ca: fixed 6:2.
std::string ResultCellText(float value);

// The geometry table's wing column.
void WriteWingGeometry(const CalcResult& result, SheetAccess& sheet);
// The tailplane's column for a model with a tailplane; for a flying wing
// the column and the relative area emptied.
void WriteTailplaneGeometry(const CalcResult& result, SheetAccess& sheet);
// The tailplane's area relative to the wing's, for a model with a tailplane.
void WriteRelativeTailArea(const CalcResult& result, SheetAccess& sheet);
// The neutral point block (headings, rows, the flying wing's flag); for a
// flying wing also the emptied table over ca.
void WriteNpBlock(const CalcResult& result, SheetAccess& sheet);
// Column `col` (1 to 12) of the table over ca.
void WriteCaColumn(const CalcResult& result, int col, SheetAccess& sheet);
// The highlight of the table over ca, or none.
void WriteCaHighlight(const CalcResult& result, SheetAccess& sheet);

}  // namespace trimmora
