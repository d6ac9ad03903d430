// Models typed into an in-memory sheet, as a user would type them.
#pragma once

#include <string>

#include "calc/calc_state.h"
#include "calc/calculation_run.h"
#include "calc/memory_sheet.h"

namespace trimmora::testing {

struct Station {
  std::string span, chord, sweep;
};

// Sets a planform table: root chord, then the tip row and the kink rows.
inline void SetPlanform(MemorySheet& sheet, int grid, const std::string& count, const std::string& root_chord,
                        const Station& tip, std::initializer_list<Station> kinks = {}) {
  sheet.SetEditText(grid, count);
  sheet.SetInputCell(grid, 2, 1, root_chord);
  sheet.SetInputCell(grid, 1, 2, tip.span);
  sheet.SetInputCell(grid, 2, 2, tip.chord);
  sheet.SetInputCell(grid, 3, 2, tip.sweep);
  int row = 3;
  for (const Station& k : kinks) {
    sheet.SetInputCell(grid, 1, row, k.span);
    sheet.SetInputCell(grid, 2, row, k.chord);
    sheet.SetInputCell(grid, 3, row, k.sweep);
    ++row;
  }
}

// The rectangular wing 2000 by 200 and tailplane 600 by 120 of the worked
// example, lever arm 800, cm0 -0.05, a0 -2.5.
inline void SetRectangularExample(MemorySheet& sheet, const std::string& lever = "800") {
  SetPlanform(sheet, 1, "1", "200", {"2000", "200", "0"});
  SetPlanform(sheet, 2, "1", "120", {"600", "120", "0"});
  sheet.SetEditText(3, lever);
  sheet.SetEditText(5, "-0.05");
  sheet.SetEditText(6, "-2.5");
}

// The two-trapezoid wing of the geometry examples.
inline void SetTwoTrapezoidWing(MemorySheet& sheet) {
  SetPlanform(sheet, 1, "2", "220", {"2400", "140", "50"}, {{"1200", "200", "10"}});
}

struct ModelRun {
  MemorySheet sheet;
  CalcState state;
  void Press() { Calculation(state, sheet).Button1MouseDown(); }
  std::string Col(int grid, int col, int row) const { return sheet.Cell(grid, col, row); }
  std::string LastMessage() const { return sheet.Messages().empty() ? "" : sheet.Messages().back(); }
};

}  // namespace trimmora::testing
