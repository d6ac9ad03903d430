// The entry of the input sheet a planform problem points at, as the
// companion's JSON gives it beside the message ("error_field"):
// {"entry": "wing_count" | "tail_count" | "lever_arm"}, or {"table":
// "wing" | "tailplane", "station": "Wurzel" ... "Endrippe", "column": "span" |
// "chord" | "sweep"}; null where the error is no planform problem.
#pragma once

#include <nlohmann/json.hpp>
#include <optional>

#include "calc/model_planform.h"
#include "calc/sheet_layout.h"

namespace trimmora::cli {

inline nlohmann::ordered_json FieldJson(const std::optional<PlanformProblem>& problem) {
  using Json = nlohmann::ordered_json;
  if (!problem) return Json();
  const SheetField field = FieldOf(*problem);
  if (field.entry) {
    const char* name = *field.entry == Entry::LeverArm    ? "lever_arm"
                       : *field.entry == Entry::TailCount ? "tail_count"
                                                          : "wing_count";
    return Json{{"entry", name}};
  }
  const char* column = field.col == kSpanColumn ? "span" : field.col == kChordColumn ? "chord" : "sweep";
  return Json{{"table", field.grid == Grid::TailPlanform ? "tailplane" : "wing"},
              {"station", StationName(field.row)},
              {"column", column}};
}

}  // namespace trimmora::cli
