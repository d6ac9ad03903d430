// Models for the report tests, entered as a user types them into a freshly
// started window.
#pragma once

#include "calc/calc_state.h"
#include "calc/calculation_run.h"
#include "calc/memory_sheet.h"

namespace trimmora::test {

// Rectangular wing 2000 by 200 and tailplane 600 by 120, lever 800 mm,
// cm0 -0.05, a0 -2.5.
inline void EnterFullExample(MemorySheet& s) {
  s.SetEditText(1, "1");
  s.SetEditText(2, "1");
  s.SetEditText(3, "800");
  s.SetEditText(4, "E 205");
  s.SetEditText(5, "-0.05");
  s.SetEditText(6, "-2.5");
  s.SetEditText(7, "Vollbeispiel");
  s.SetInputCell(1, 2, 1, "200");
  s.SetInputCell(1, 1, 2, "2000");
  s.SetInputCell(1, 2, 2, "200");
  s.SetInputCell(1, 3, 2, "0");
  s.SetInputCell(2, 2, 1, "120");
  s.SetInputCell(2, 1, 2, "600");
  s.SetInputCell(2, 2, 2, "120");
  s.SetInputCell(2, 3, 2, "0");
}

// A swept flying wing with two trapezoids.
inline void EnterFlyingWing(MemorySheet& s) {
  s.SetEditText(1, "2");
  s.SetEditText(2, "1");
  s.SetEditText(3, "0");
  s.SetEditText(4, "EH 2.0/10");
  s.SetEditText(5, "0.01");
  s.SetEditText(6, "-1.1");
  s.SetEditText(7, "Nurflügel Brettchen");
  s.SetInputCell(1, 2, 1, "260");
  s.SetInputCell(1, 1, 2, "1600");
  s.SetInputCell(1, 2, 2, "140");
  s.SetInputCell(1, 3, 2, "320");
  s.SetInputCell(1, 1, 3, "500");
  s.SetInputCell(1, 2, 3, "230");
  s.SetInputCell(1, 3, 3, "60");
}

// One press on "Rechnen".
inline void RunCalculation(CalcState& state, MemorySheet& s) { Calculation(state, s).Button1MouseDown(); }

// "Neu": empties the input sheet and the result values; CalcState stays.
inline void ApplyNeu(MemorySheet& s) {
  for (int e = 1; e <= 7; ++e) s.SetEditText(e, "");
  for (int col = 1; col <= 3; ++col) {
    for (int row = 1; row <= 5; ++row) s.SetInputCell(1, col, row, "");
    for (int row = 1; row <= 3; ++row) s.SetInputCell(2, col, row, "");
  }
  for (int col = 2; col <= 3; ++col) {
    for (int row = 1; row <= 4; ++row) s.SetResultCell(3, col, row, "");
  }
  for (int col = 1; col <= 12; ++col) {
    for (int row = 1; row <= 3; ++row) s.SetResultCell(4, col, row, "");
  }
  s.ClearCgHighlight();
  for (int label = 18; label <= 20; ++label) s.SetLabel(label, "");
}

}  // namespace trimmora::test
