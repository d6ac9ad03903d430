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

void Calculation::Run() {
  if (sheet_.EntryText(Entry::WingCount).empty() || sheet_.EntryText(Entry::TailCount).empty()) {
    sheet_.ShowMessage(kCountMissing);
    return;
  }
  try {
    ReadWingPlanform();
    CheckStationSpans();
    ComputeSurfaceGeometry();
    WriteWingGeometry();
    ReadTailplanePlanform();  // sets LeverArm
    if (s_.SurfaceMode == 0) CheckStationSpans();
    if (s_.LeverArm > 0) {
      ComputeSurfaceGeometry();
      // Written before the neutral points are computed: a failure there
      // leaves the tailplane's values on the sheet.
      WriteTailplaneGeometry();
      ComputeNpDistance();
      ComputeNpSchenk();
      ComputeNpAltenkirch();
      ComputeNpRussow();
    } else {
      WriteTailplaneGeometry();
    }
    WriteNpLabels();
    if (s_.LeverArm > 0) FillCgTable();
  } catch (const std::exception&) {
    // Every failure of the steps (a count that is no whole number or out of
    // range, a floating-point fault, a failing sheet) gets the one message;
    // whatever was written before stays.
    sheet_.ShowMessage(kInputError);
  }
}

}  // namespace trimmora
