// Models typed into a sheet as a user types them into a freshly started
// window, and one press on "Rechnen". The worked example is written once,
// as the texts a user enters; its other forms (a sheet filled with it, the
// lines and the bytes of its model file, the keys typed into the window)
// are made from those texts.
#pragma once

#include <initializer_list>
#include <string>
#include <vector>

#include "calc/calculation_run.h"
#include "calc/memory_sheet.h"
#include "cli/model_run.h"

namespace trimmora::testing {

using cli::ModelRun;

// The texts of a model as a user enters them: into entry fields and into
// cells of the planform tables, in the order they are typed (each count
// before its table's cells).
struct TypedEntry {
  Entry entry;
  std::string text;
};
struct TypedCell {
  Grid grid;
  int col;
  int row;
  std::string text;
};
struct TypedModel {
  std::vector<TypedEntry> entries;
  std::vector<TypedCell> cells;
};

// Enters the texts into a sheet.
void Enter(InputSheetAccess& sheet, const TypedModel& model);

struct Station {
  std::string span, chord, sweep;
};

// A planform table and its count: the root chord, the tip row, then the
// kink rows outward.
TypedModel PlanformTexts(Grid grid, const std::string& count, const std::string& root_chord, const Station& tip,
                         std::initializer_list<Station> kinks = {});
// The same, entered into a sheet.
void SetPlanform(InputSheetAccess& sheet, Grid grid, const std::string& count, const std::string& root_chord,
                 const Station& tip, std::initializer_list<Station> kinks = {});

// The worked example: a rectangular wing 2000 by 200 and a rectangular
// tailplane 600 by 120, lever 800 mm (or `lever`), cm0 -0.05, a0 -2.5, named
// "Vollbeispiel" with the airfoil "E 205".
TypedModel WorkedExample(const std::string& lever = "800");
// The worked example entered into a sheet.
void EnterWorkedExample(InputSheetAccess& sheet);
// The same with another lever distance.
void EnterWorkedExample(InputSheetAccess& sheet, const std::string& lever);

// The worked example as the 29 lines of its model file.
std::vector<std::string> WorkedExampleLines();
// The bytes of its model file under the model name `name`.
std::string WorkedExampleFile(const std::string& name);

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
