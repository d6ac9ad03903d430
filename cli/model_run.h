// A model loaded as "Öffnen" loads it into a freshly started program, then
// one calculation run as a press on "Rechnen" starts it.
#pragma once

#include <optional>
#include <string>

#include "calc/calc_result.h"
#include "calc/memory_sheet.h"
#include "calc/model_setup.h"

namespace trimmora::cli {

struct ModelRun {
  MemorySheet sheet;
  ModelSetup setup;  // values beyond the sheet; defaults for a ".dam" file
  // The run's numbers; result.message is the message the run showed.
  CalcResult result;
  std::optional<std::string> open_error;  // error-box text of the loading
};

// Loads a model file of either kind (".dam" or ".trimmora"). Loading errors
// are kept in open_error and the run goes on with what was loaded, as a user
// pressing "Rechnen" after closing the error box.
void LoadAndRun(const std::string& path, ModelRun& run);

}  // namespace trimmora::cli
