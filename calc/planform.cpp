#include <algorithm>

#include "calc/calculation_run.h"
#include "common/errors.h"
#include "common/float_ops.h"
#include "common/number_reading.h"

namespace trimmora {

namespace {

void ZeroStations(CalcState& s) {
  std::fill(std::begin(s.StationSpan), std::end(s.StationSpan), 0.0f);
  std::fill(std::begin(s.StationChord), std::end(s.StationChord), 0.0f);
  std::fill(std::begin(s.StationSweep), std::end(s.StationSweep), 0.0f);
}

// The count of a surface; a count outside the Planform ends the run before
// anything is computed with it.
std::int32_t ReadCount(const SheetAccess& sheet, Entry entry, int max) {
  const std::int32_t n = ReadStrictInteger(sheet.EntryText(entry));
  if (n < 0 || n > max) throw MessageError("Anzahl der Trapeze außerhalb des Bereichs");
  return n;
}

float ReadCell(const SheetAccess& sheet, Grid grid, int col, int row) {
  return Store(ReadLenientReal(sheet.InputCell(grid, col, row)));
}

// The tip is read into slot 4 and copied to slot N.
constexpr int kTipSlot = 4;

void CopyTipToSlotN(CalcState& s) {
  const int n = s.TrapezoidCount;
  s.StationSpan[n] = s.StationSpan[kTipSlot];
  s.StationChord[n] = s.StationChord[kTipSlot];
  s.StationSweep[n] = s.StationSweep[kTipSlot];
}

}  // namespace

void Calculation::ReadWingPlanform() {
  constexpr Grid kWing = Grid::WingPlanform;
  ZeroStations(s_);
  s_.SurfaceMode = 1;
  s_.TrapezoidCount = ReadCount(sheet_, Entry::WingCount, kMaxWingTrapezoids);
  // Slot of each row from the tip row on: the tip, then the kinks outward.
  constexpr int kSlots[] = {kTipSlot, 1, 2, 3};  // rows 2, 3, 4, 5
  for (int r = 0; r < 4; ++r) s_.StationSpan[kSlots[r]] = ReadCell(sheet_, kWing, kSpanColumn, kTipRow + r);
  s_.StationChord[0] = ReadCell(sheet_, kWing, kChordColumn, kRootRow);
  for (int r = 0; r < 4; ++r) s_.StationChord[kSlots[r]] = ReadCell(sheet_, kWing, kChordColumn, kTipRow + r);
  for (int r = 0; r < 4; ++r) s_.StationSweep[kSlots[r]] = ReadCell(sheet_, kWing, kSweepColumn, kTipRow + r);
  s_.WingSpan = s_.StationSpan[kTipSlot];
  CopyTipToSlotN(s_);
}

void Calculation::ReadTailplanePlanform() {
  constexpr Grid kTail = Grid::TailPlanform;
  ZeroStations(s_);
  // The one reading of the tail lever in a run; the later steps use LeverArm.
  s_.LeverArm = Store(ReadLenientReal(sheet_.EntryText(Entry::LeverArm)));
  if (s_.LeverArm == 0) {
    s_.SurfaceMode = 1;
    return;
  }
  s_.SurfaceMode = 0;
  s_.TrapezoidCount = ReadCount(sheet_, Entry::TailCount, kMaxTailTrapezoids);
  s_.StationSpan[kTipSlot] = ReadCell(sheet_, kTail, kSpanColumn, kTipRow);
  s_.StationSpan[1] = ReadCell(sheet_, kTail, kSpanColumn, kKink1Row);
  s_.StationChord[0] = ReadCell(sheet_, kTail, kChordColumn, kRootRow);
  s_.StationChord[kTipSlot] = ReadCell(sheet_, kTail, kChordColumn, kTipRow);
  s_.StationChord[1] = ReadCell(sheet_, kTail, kChordColumn, kKink1Row);
  s_.StationSweep[kTipSlot] = ReadCell(sheet_, kTail, kSweepColumn, kTipRow);
  s_.StationSweep[1] = ReadCell(sheet_, kTail, kSweepColumn, kKink1Row);
  s_.TailSpan = s_.StationSpan[kTipSlot];
  CopyTipToSlotN(s_);
}

}  // namespace trimmora
