// Models typed into a sheet as a user types them into a freshly started
// window, and one press on "Rechnen".
#pragma once

#include <initializer_list>
#include <string>
#include <vector>

#include "calc/calculation_run.h"
#include "calc/memory_sheet.h"
#include "cli/model_run.h"

namespace trimmora::testing {

using cli::ModelRun;

struct Station {
  std::string span, chord, sweep;
};

// Sets a planform table and its count: the root chord, the tip row, then the
// kink rows outward.
void SetPlanform(InputSheetAccess& sheet, Grid grid, const std::string& count, const std::string& root_chord,
                 const Station& tip, std::initializer_list<Station> kinks = {});

// The worked example: a rectangular wing 2000 by 200 and a rectangular
// tailplane 600 by 120, lever 800 mm, cm0 -0.05, a0 -2.5, named
// "Vollbeispiel" with the airfoil "E 205".
void EnterWorkedExample(InputSheetAccess& sheet);
// The same with another lever distance.
void EnterWorkedExample(InputSheetAccess& sheet, const std::string& lever);

// The worked example as the 29 lines of its model file.
std::vector<std::string> WorkedExampleLines();

// The wing of two trapezoids of the geometry examples (tailplane and the
// rest as they stand).
void EnterTwoTrapezoidWing(InputSheetAccess& sheet);

// A swept flying wing of two trapezoids.
void EnterSweptFlyingWing(InputSheetAccess& sheet);

// One press on "Rechnen": a run that starts from the result of the press
// before, as the window's does.
inline void Press(CalcResult& result, SheetAccess& sheet) { result = RunCalculation(sheet, result); }
inline void Press(ModelRun& run) { Press(run.result, run.sheet); }
// The same, keeping the run's intermediate values.
inline void Press(ModelRun& run, CalcTrace& trace) { run.result = RunCalculation(run.sheet, run.result, &trace); }

// The last message a sheet showed, "" without one.
inline std::string LastMessage(const MemorySheet& sheet) {
  return sheet.Messages().empty() ? "" : sheet.Messages().back();
}

}  // namespace trimmora::testing
