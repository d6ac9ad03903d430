/*
 * Writes a CalcResult into the cells and labels of the sheet as formatted text, one function for
 * each block of it. For a flying wing the tailplane's places are blanked instead of skipped, so
 * that no value of an earlier run stays on show. The result is only read here; values that are
 * optional in it must be set before the function that writes them is called.
 */
#include "calc/result_sheet.h"

#include "calc/sheet_layout.h"
#include "calc/stability_margins.h"
#include "common/fixed_format.h"
#include "common/translatable.h"

namespace trimmora {

namespace {

std::string CgHeading(int percent) {
  return Translated(QT_TRANSLATE_NOOP("Trimmora", "Schwerpkt bei ")) + PercentText(percent);
}

void WriteColumn(const SurfaceResult& s, int col, SheetAccess& sheet) {
  // The order must match the rows from kAreaRow to kNeutralPointRow, since the row's distance from
  // kAreaRow is the index.
  const float values[] = {s.area, s.mac, s.aspect_ratio, s.neutral_point};
  for (int row = kAreaRow; row <= kNeutralPointRow; ++row) {
    sheet.SetResultCell(Grid::Geometry, col, row, ResultCellText(values[row - kAreaRow]));
  }
}

}  // namespace

// The geometry cells and the ca table share this format, so a change here shows in both.
std::string ResultCellText(float value) { return FormatFixed(value, 6, 2); }

void WriteWingGeometry(const CalcResult& result, SheetAccess& sheet) { WriteColumn(result.wing, kWingColumn, sheet); }

void WriteTailplaneGeometry(const CalcResult& result, SheetAccess& sheet) {
  if (!result.IsFlyingWing()) {
    WriteColumn(result.tailplane, kTailColumn, sheet);
    return;
  }
  for (int row = kAreaRow; row <= kNeutralPointRow; ++row) sheet.SetResultCell(Grid::Geometry, kTailColumn, row, "");
  sheet.SetLabel(ResultLabel::RelativeTailArea, "");
}

// Needs relative_tail_area to be set. For a flying wing WriteTailplaneGeometry empties the same
// label.
void WriteRelativeTailArea(const CalcResult& result, SheetAccess& sheet) {
  sheet.SetLabel(ResultLabel::RelativeTailArea, Translated(QT_TRANSLATE_NOOP("Trimmora", "Relative Fläche HLW = ")) +
                                                    FormatFixed(*result.relative_tail_area, 4, 1) + "%");
}

void WriteNpBlock(const CalcResult& r, SheetAccess& sheet) {
  const CgBlock& block = r.cg;
  sheet.SetLabel(ResultLabel::CgFirstHeading, CgHeading(block.margins[0]));
  sheet.SetLabel(ResultLabel::CgSecondHeading, CgHeading(block.margins[1]));
  if (!r.IsFlyingWing()) {
    // Clears the note that a flying wing would have left here.
    sheet.SetLabel(ResultLabel::FlyingWingFlag, "");
    for (int i = 0; i < 3; ++i) {
      const CgRow& row = block.rows[i];
      sheet.SetLabel(kNpLabels[i], FormatFixed(row.neutral_point, 6, 1));
      sheet.SetLabel(kCgFirstLabels[i], CgPositionText(row.position[0]));
      sheet.SetLabel(kCgSecondLabels[i], CgPositionText(row.position[1]));
    }
    return;
  }
  // A flying wing: the wing's own neutral point, the CG beside it only.
  const CgRow& row = block.rows[0];
  sheet.SetLabel(ResultLabel::FlyingWingFlag, Translated(QT_TRANSLATE_NOOP("Trimmora", "( Nurflügel )")));
  sheet.SetLabel(ResultLabel::NpSchenk, FormatFixed(row.neutral_point, 6, 2));
  sheet.SetLabel(ResultLabel::CgFirstSchenk, CgPositionText(row.position[0]));
  sheet.SetLabel(ResultLabel::CgSecondSchenk, CgPositionText(row.position[1]));
  // The first row's labels are written by name above, so only those of the second and third rows
  // are blanked.
  for (int i = 1; i < 3; ++i) {
    for (const ResultLabel label : {kNpLabels[i], kCgFirstLabels[i], kCgSecondLabels[i]}) sheet.SetLabel(label, " ");
  }
  sheet.ClearCgHighlight();
  // Columns count from 1; column 0 is left as it is.
  for (int col = 1; col <= kCaColumns; ++col) {
    for (int row_number = kSpRow; row_number <= kStabiRow; ++row_number) {
      sheet.SetResultCell(Grid::CgTable, col, row_number, "");
    }
  }
}

// Here c is the sheet's column, counted from 1, while the result's columns count from 0: c = 1
// writes columns[0], which must hold a computed column.
void WriteCaColumn(const CalcResult& result, int c, SheetAccess& sheet) {
  const CaColumn& col = *result.table.columns[c - 1];
  sheet.SetResultCell(Grid::CgTable, c, kSpRow, ResultCellText(col.sp));
  sheet.SetResultCell(Grid::CgTable, c, kEwdRow, ResultCellText(col.ewd));
  sheet.SetResultCell(Grid::CgTable, c, kStabiRow, ResultCellText(col.stabi));
}

void WriteCaHighlight(const CalcResult& result, SheetAccess& sheet) {
  // Without a highlight the old one is removed, or the mark of an earlier run would stay.
  if (result.table.highlight) {
    sheet.SetCgHighlight(result.table.highlight->first, result.table.highlight->second);
  } else {
    sheet.ClearCgHighlight();
  }
}

}  // namespace trimmora
