#include "calc/calculation_run.h"

#include <exception>
#include <optional>

#include "calc/calculation_steps.h"
#include "calc/result_sheet.h"
#include "calc/sheet_layout.h"
#include "common/translatable.h"
#include "common/work_counters.h"

namespace trimmora {

namespace {

constexpr const char* kInputError = QT_TRANSLATE_NOOP("Trimmora", "Fehler bei den Eingabewerten!");

void Show(CalcResult& result, SheetAccess& sheet, const char* message) {
  result.message = message;
  sheet.ShowMessage(Translated(message));
}

}  // namespace

CalcResult RunCalculation(SheetAccess& sheet, const CalcResult& previous, CalcTrace* trace) {
  using namespace steps;
  ++Work().calculation_runs;
  CalcResult r = previous;
  r.message.reset();
  if (sheet.EntryText(Entry::WingCount).empty() || sheet.EntryText(Entry::TailCount).empty()) {
    Show(r, sheet, kCountTooSmallMessage);
    return r;
  }
  try {
    const Planform wing = ReadWingPlanform(sheet);
    if (trace) trace->wing.planform = wing;
    CheckStationSpans(wing);
    ComputeSurfaceGeometry(wing, r.wing, trace ? &trace->wing : nullptr);
    WriteWingGeometry(r, sheet);
    r.lever_arm = ReadLeverArm(sheet);
    std::optional<Planform> tail;
    if (r.lever_arm != 0) {
      tail = ReadTailplanePlanform(sheet);
      if (trace) trace->tailplane.planform = *tail;
      CheckStationSpans(*tail);
    }
    if (r.lever_arm > 0) {
      ComputeSurfaceGeometry(*tail, r.tailplane, trace ? &trace->tailplane : nullptr);
      // Written before the neutral points are computed: a failure there
      // leaves the tailplane's values on the sheet.
      WriteTailplaneGeometry(r, sheet);
      ComputeRelativeTailArea(r);
      WriteRelativeTailArea(r, sheet);
      const ModelGeometry model{r.wing, r.tailplane, wing.TipSpan(), tail->TipSpan(),
                                ComputeNpDistance(r.lever_arm, r.wing, r.tailplane)};
      if (trace) trace->np_distance = model.np_distance;
      r.neutral_points[static_cast<int>(NpEstimate::Schenk)] = ComputeNpSchenk(model, trace ? &trace->schenk : nullptr);
      r.neutral_points[static_cast<int>(NpEstimate::Altenkirch)] =
          ComputeNpAltenkirch(model, trace ? &trace->altenkirch : nullptr);
      r.neutral_points[static_cast<int>(NpEstimate::Russow)] = ComputeNpRussow(model, trace ? &trace->russow : nullptr);
      ComputeNpBlock(r);
      WriteNpBlock(r, sheet);
      // Column by column: a fault in one leaves the columns before it.
      const CgTableInputs inputs = PrepareCgTable(model, sheet, trace ? &trace->cg_table : nullptr);
      for (int c = 1; c <= kCaColumns; ++c) {
        ComputeCaColumn(model, inputs, c, r);
        WriteCaColumn(r, c, sheet);
      }
      ComputeCaHighlight(r);
      WriteCaHighlight(r, sheet);
    } else {
      ComputeRelativeTailArea(r);
      WriteTailplaneGeometry(r, sheet);
      ComputeNpBlock(r);
      WriteNpBlock(r, sheet);
    }
  } catch (const std::exception&) {
    // Every failure of the steps (a count that is no whole number or out of
    // range, a floating-point fault, a failing sheet) gets the one message;
    // whatever was written before stays.
    Show(r, sheet, kInputError);
  }
  return r;
}

}  // namespace trimmora
