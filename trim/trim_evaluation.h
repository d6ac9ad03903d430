// The trim of a model from its entries and its values beyond the sheet: the
// planform, each wing station in use with its twist and airfoil, the trim
// from the lattice, and for comparison the result sheet's table over ca from
// a calculation run on a copy of the entries (the caller's sheet and
// results stay as they are).
#pragma once

#include <array>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "aero/trim_analysis.h"
#include "calc/model_planform.h"
#include "calc/model_setup.h"
#include "calc/sheet_access.h"
#include "calc/sheet_names.h"

namespace trimmora::trim {

// A wing station in use: its row in the wing planform table, its name and
// its values with the defaults filled in.
struct StationInUse {
  int row = 0;
  std::string name;  // "Wurzel", "Knick1", ..., "Endrippe"
  StationAirfoil values;
};

// The result sheet's table over ca as it shows it: the texts of the columns
// 0.1 to 1.2 and its highlight.
struct SheetCaTable {
  std::array<std::string, kCaColumns> sp;
  std::array<std::string, kCaColumns> ewd;
  std::array<std::string, kCaColumns> stabi;
  std::optional<std::pair<int, int>> highlight;  // first and last column, 1 to 12
};

struct TrimEvaluation {
  std::optional<ModelPlanform> model;  // none while the entries form no planform
  std::string problem;                 // why not: which entry is missing or unusable
  std::vector<StationInUse> stations;  // root to tip
  std::optional<aero::TrimAnalysis> trim;
  std::string trim_error;             // why there is no trim: a station value out of range, the lattice's error
  std::optional<SheetCaTable> sheet;  // none for a flying wing or when the run stopped with a message
};

// The tail height and the target ca come from `setup`.
TrimEvaluation EvaluateTrim(const InputSheetAccess& entries, const ModelSetup& setup);

}  // namespace trimmora::trim
