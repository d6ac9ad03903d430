#include "calc/calculation_run.h"

#include <exception>

#include "common/float_ops.h"

namespace trimmora {

namespace {
constexpr const char* kCountMissing = "Anzahl der Trapeze min. 1";
constexpr const char* kInputError = "Fehler bei den Eingabewerten!";
}  // namespace

// Every station of the surface in work needs a span that N can be divided by.
void Calculation::CheckStationSpans() {
  const int n = s_.TrapezoidCount;
  for (int k = 1; k <= n; ++k) Store(Div(Ext{static_cast<Ext>(n)}, s_.StationSpan[k]));
}

void Calculation::Button1MouseDown() {
  if (sheet_.EditText(1).empty() || sheet_.EditText(2).empty()) {
    sheet_.ShowMessage(kCountMissing);
    return;
  }
  try {
    ReadWingPlanform();
    CheckStationSpans();
    ComputeSurfaceGeometry();
    WriteWingGeometry();
    ReadTailplanePlanform();
    if (s_.SurfaceMode == 0) CheckStationSpans();
    s_.LeverArm = ReadLeverArm();
    if (s_.LeverArm > 0) {
      ComputeSurfaceGeometry();
      WriteTailplaneGeometry();
      ComputeNpDistance();
      ComputeNpSchenk();
      ComputeNpAltenkirch();
      ComputeNpRussow();
    }
    WriteTailplaneGeometry();
    WriteNpLabels();
    s_.LeverArm = ReadLeverArm();
    if (s_.LeverArm > 0) FillCgTable();
  } catch (const std::exception&) {
    // Every failure of the steps (a count that is no whole number or out of
    // range, a floating-point fault, a failing sheet) gets the one message;
    // whatever was written before stays.
    sheet_.ShowMessage(kInputError);
  }
}

}  // namespace trimmora
