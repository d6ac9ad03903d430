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
std::int32_t ReadCount(const SheetAccess& sheet, int edit, int max) {
  const std::int32_t n = ReadStrictInteger(sheet.EditText(edit));
  if (n < 0 || n > max) throw MessageError("Anzahl der Trapeze außerhalb des Bereichs");
  return n;
}

float ReadCell(const SheetAccess& sheet, int grid, int col, int row) {
  return Store(ReadLenientReal(sheet.InputCell(grid, col, row)));
}

void CopyTipToSlotN(CalcState& s) {
  const int n = s.TrapezoidCount;
  s.StationSpan[n] = s.StationSpan[4];
  s.StationChord[n] = s.StationChord[4];
  s.StationSweep[n] = s.StationSweep[4];
}

}  // namespace

float Calculation::ReadLeverArm() { return Store(ReadLenientReal(sheet_.EditText(3))); }

void Calculation::ReadWingPlanform() {
  ZeroStations(s_);
  s_.SurfaceMode = 1;
  s_.TrapezoidCount = ReadCount(sheet_, 1, kMaxWingTrapezoids);
  constexpr int kSpanSlots[] = {4, 1, 2, 3};  // rows 2, 3, 4, 5
  for (int r = 0; r < 4; ++r) s_.StationSpan[kSpanSlots[r]] = ReadCell(sheet_, 1, 1, r + 2);
  constexpr int kChordSlots[] = {0, 4, 1, 2, 3};  // rows 1 to 5
  for (int r = 0; r < 5; ++r) s_.StationChord[kChordSlots[r]] = ReadCell(sheet_, 1, 2, r + 1);
  for (int r = 0; r < 4; ++r) s_.StationSweep[kSpanSlots[r]] = ReadCell(sheet_, 1, 3, r + 2);
  s_.WingSpan = s_.StationSpan[4];
  CopyTipToSlotN(s_);
}

void Calculation::ReadTailplanePlanform() {
  ZeroStations(s_);
  s_.LeverArm = ReadLeverArm();
  if (s_.LeverArm == 0) {
    s_.SurfaceMode = 1;
    return;
  }
  s_.SurfaceMode = 0;
  s_.TrapezoidCount = ReadCount(sheet_, 2, kMaxTailTrapezoids);
  s_.StationSpan[4] = ReadCell(sheet_, 2, 1, 2);
  s_.StationSpan[1] = ReadCell(sheet_, 2, 1, 3);
  s_.StationChord[0] = ReadCell(sheet_, 2, 2, 1);
  s_.StationChord[4] = ReadCell(sheet_, 2, 2, 2);
  s_.StationChord[1] = ReadCell(sheet_, 2, 2, 3);
  s_.StationSweep[4] = ReadCell(sheet_, 2, 3, 2);
  s_.StationSweep[1] = ReadCell(sheet_, 2, 3, 3);
  s_.TailSpan = s_.StationSpan[4];
  CopyTipToSlotN(s_);
}

}  // namespace trimmora
