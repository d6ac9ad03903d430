#include "calc/planform.h"

#include "calc/calculation_steps.h"
#include "common/errors.h"
#include "common/float_ops.h"
#include "common/number_reading.h"
#include "common/translatable.h"

namespace trimmora::steps {

namespace {

// The count of a surface; a count outside the Planform ends the run before
// anything is computed with it.
std::int32_t ReadCount(const SheetAccess& sheet, Entry entry, int max) {
  const std::int32_t n = ReadStrictInteger(sheet.EntryText(entry));
  if (n < 0 || n > max)
    throw MessageError(Translated(QT_TRANSLATE_NOOP("Trimmora", "Anzahl der Trapeze außerhalb des Bereichs")));
  return n;
}

float ReadCell(const SheetAccess& sheet, Grid grid, int col, int row) {
  return Store(ReadLenientReal(sheet.InputCell(grid, col, row)));
}

// The slot of a station row: the tip's own slot, then the kinks outward.
int SlotOf(int row) { return row == kTipRow ? kTipSlot : row - kTipRow; }

// Every station row of the table is read, whatever the count; the root's
// span and sweep are 0 by definition and not read. The tip is then copied
// to slot N, where the geometry expects it.
Planform ReadPlanform(const SheetAccess& sheet, Grid grid, Entry count) {
  Planform p;
  p.count = ReadCount(sheet, count, MaxTrapezoids(grid));
  const int last = LastStationRow(grid);
  for (int row = kTipRow; row <= last; ++row) p.span[SlotOf(row)] = ReadCell(sheet, grid, kSpanColumn, row);
  p.chord[0] = ReadCell(sheet, grid, kChordColumn, kRootRow);
  for (int row = kTipRow; row <= last; ++row) p.chord[SlotOf(row)] = ReadCell(sheet, grid, kChordColumn, row);
  for (int row = kTipRow; row <= last; ++row) p.sweep[SlotOf(row)] = ReadCell(sheet, grid, kSweepColumn, row);
  p.span[p.count] = p.span[kTipSlot];
  p.chord[p.count] = p.chord[kTipSlot];
  p.sweep[p.count] = p.sweep[kTipSlot];
  return p;
}

}  // namespace

Planform ReadWingPlanform(const SheetAccess& sheet) {
  return ReadPlanform(sheet, Grid::WingPlanform, Entry::WingCount);
}

Planform ReadTailplanePlanform(const SheetAccess& sheet) {
  return ReadPlanform(sheet, Grid::TailPlanform, Entry::TailCount);
}

// The one reading of the tail lever in a run; the later steps use the value.
float ReadLeverArm(const SheetAccess& sheet) { return Store(ReadLenientReal(sheet.EntryText(Entry::LeverArm))); }

void CheckStationSpans(const Planform& planform) {
  const int n = planform.count;
  for (int k = 1; k <= n; ++k) Store(Div(Ext{static_cast<Ext>(n)}, planform.span[k]));
}

}  // namespace trimmora::steps
