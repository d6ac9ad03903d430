// The calculation run behind a press on "Rechnen": it reads the input sheet,
// writes the result sheet and returns the result as numbers.
#pragma once

#include "calc/calc_result.h"
#include "calc/calc_trace.h"
#include "calc/sheet_access.h"

namespace trimmora {

// One whole run. It starts from `previous`, the result of the run before,
// and overwrites what it computes (calc/calc_result.h). It shows at most one
// message: "Anzahl der Trapeze min. 1" when a count is empty, and "Fehler bei
// den Eingabewerten!" for every failure of its steps (a count that is no
// whole number or out of range, a floating-point fault), which ends the run
// with whatever was written before. `trace`, when given, gets the
// intermediate values.
CalcResult RunCalculation(SheetAccess& sheet, const CalcResult& previous = {}, CalcTrace* trace = nullptr);

}  // namespace trimmora
